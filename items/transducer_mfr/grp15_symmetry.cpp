// Group 15, advanced diagnostics: the group's EEPROM-error byte and the
// symmetry record, every value in percent; the reference values have a range.
#include "fillers.h"
#include "item_ids.h"
#include "shared/eeprom_error.h"
#include "transducer_mfr/grp15_monitoring_record.h"
#include "transducer_mfr/grp15_section.h"

namespace {

// Integer bounds 0 and 100. monitoringValue hands this range only to the factory and user
// reference roles, so the actual, minimum, maximum, history, warning level and deviation values
// get none.
constexpr Range kSymmetryReferenceRange{.min = intValue(0), .max = intValue(100)};

// Every unit is the constant percent unit. Unlike the Reynolds, signal-strength, sound-velocity
// and volume-flow quantities, this one sets referenceRange. Warning level and actual deviation
// both default to 50.0.
constexpr MonitoringQuantity kSymmetry{.valueUnit = constantUnit(kPercentUnit),
                                       .historyUnit = constantUnit(kPercentUnit),
                                       .deviationUnit = constantUnit(kPercentUnit),
                                       .referenceRange = &kSymmetryReferenceRange,
                                       .warningLevelDefault = 50.0,
                                       .actualDeviationDefault = 50.0};

// The group's EEPROM-error byte comes from the shared eepromErrorVariable rather than from
// monitoringValue.
const VariableRecord TRD15_MAINSONICHEADEREEPROMERROR =
    eepromErrorVariable(item::TRD15_MAINSONICHEADEREEPROMERROR);

// A factory or user reference may run from 0 to 100, for example 100 at the range's top. The
// default 0.0 sits at the bottom. The range reaches the record through type.range.
const VariableRecord TRD15_MAINTSONICFACREFVALSYM =
    monitoringValue(item::TRD15_MAINTSONICFACREFVALSYM, MonitoringRole::FactoryReference, kSymmetry);
const VariableRecord TRD15_MAINTSONICUSERREFVALSYM =
    monitoringValue(item::TRD15_MAINTSONICUSERREFVALSYM, MonitoringRole::UserReference, kSymmetry);
// Actual value: percent, class bits 9 and 14, read-only, and no range even though the references
// are bounded to 0 to 100.
const VariableRecord TRD15_MAINTSONICACTVALSYM =
    monitoringValue(item::TRD15_MAINTSONICACTVALSYM, MonitoringRole::Actual, kSymmetry);
const VariableRecord TRD15_MAINTSONICMINVALSYM =
    monitoringValue(item::TRD15_MAINTSONICMINVALSYM, MonitoringRole::Minimum, kSymmetry);
const VariableRecord TRD15_MAINTSONICMAXVALSYM =
    monitoringValue(item::TRD15_MAINTSONICMAXVALSYM, MonitoringRole::Maximum, kSymmetry);
// History n gets the label HISTORY n+1; n must stay below 10, the size of
// kMonitoringHistoryLabels.
const VariableRecord TRD15_MAINTSONICHISTORYSYM_HIST0 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYSYM_HIST0, 0, kSymmetry);
const VariableRecord TRD15_MAINTSONICHISTORYSYM_HIST1 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYSYM_HIST1, 1, kSymmetry);
const VariableRecord TRD15_MAINTSONICHISTORYSYM_HIST2 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYSYM_HIST2, 2, kSymmetry);
const VariableRecord TRD15_MAINTSONICHISTORYSYM_HIST3 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYSYM_HIST3, 3, kSymmetry);
const VariableRecord TRD15_MAINTSONICHISTORYSYM_HIST4 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYSYM_HIST4, 4, kSymmetry);
const VariableRecord TRD15_MAINTSONICHISTORYSYM_HIST5 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYSYM_HIST5, 5, kSymmetry);
const VariableRecord TRD15_MAINTSONICHISTORYSYM_HIST6 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYSYM_HIST6, 6, kSymmetry);
const VariableRecord TRD15_MAINTSONICHISTORYSYM_HIST7 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYSYM_HIST7, 7, kSymmetry);
const VariableRecord TRD15_MAINTSONICHISTORYSYM_HIST8 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYSYM_HIST8, 8, kSymmetry);
const VariableRecord TRD15_MAINTSONICHISTORYSYM_HIST9 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYSYM_HIST9, 9, kSymmetry);
// The writable warning level, with default 50.0 percent, is not limited by
// kSymmetryReferenceRange.
const VariableRecord TRD15_MAINTSONICWARNLEVELSYM =
    monitoringValue(item::TRD15_MAINTSONICWARNLEVELSYM, MonitoringRole::WarningLevel, kSymmetry);
const VariableRecord TRD15_MAINTSONICACTDEVSYM =
    monitoringValue(item::TRD15_MAINTSONICACTDEVSYM, MonitoringRole::ActualDeviation, kSymmetry);

}  // namespace

// Adds the EEPROM-error byte first, then the seventeen symmetry records in the common role order.
void registerGrp15Symmetry(AttributeTableWriter& w)
{
    w.add(TRD15_MAINSONICHEADEREEPROMERROR);
    w.add(TRD15_MAINTSONICFACREFVALSYM);
    w.add(TRD15_MAINTSONICUSERREFVALSYM);
    w.add(TRD15_MAINTSONICACTVALSYM);
    w.add(TRD15_MAINTSONICMINVALSYM);
    w.add(TRD15_MAINTSONICMAXVALSYM);
    w.add(TRD15_MAINTSONICHISTORYSYM_HIST0);
    w.add(TRD15_MAINTSONICHISTORYSYM_HIST1);
    w.add(TRD15_MAINTSONICHISTORYSYM_HIST2);
    w.add(TRD15_MAINTSONICHISTORYSYM_HIST3);
    w.add(TRD15_MAINTSONICHISTORYSYM_HIST4);
    w.add(TRD15_MAINTSONICHISTORYSYM_HIST5);
    w.add(TRD15_MAINTSONICHISTORYSYM_HIST6);
    w.add(TRD15_MAINTSONICHISTORYSYM_HIST7);
    w.add(TRD15_MAINTSONICHISTORYSYM_HIST8);
    w.add(TRD15_MAINTSONICHISTORYSYM_HIST9);
    w.add(TRD15_MAINTSONICWARNLEVELSYM);
    w.add(TRD15_MAINTSONICACTDEVSYM);
}
