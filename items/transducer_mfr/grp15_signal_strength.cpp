// Group 15, advanced diagnostics: the signal-strength record of channel 1;
// values in decibels, the warning level and the deviation in percent.
#include "fillers.h"
#include "item_ids.h"
#include "transducer_mfr/grp15_monitoring_record.h"
#include "transducer_mfr/grp15_section.h"

namespace {

// Unit text in the same language-tagged form as kPercentUnit, with only an English entry. It
// serves as both the value unit and the history unit below.
constexpr const char* kDecibelUnit = "|en|dB";

// Values and history both get decibels, while the warning level and deviation stay in percent. The
// warning level defaults to 50.0 but the actual deviation to 0.0, unlike the Reynolds record's
// 50.0. referenceRange stays null, so the reference values get no range.
constexpr MonitoringQuantity kSignalStrength{.valueUnit = constantUnit(kDecibelUnit),
                                             .historyUnit = constantUnit(kDecibelUnit),
                                             .deviationUnit = constantUnit(kPercentUnit),
                                             .warningLevelDefault = 50.0,
                                             .actualDeviationDefault = 0.0};

// The factory and user reference share one label and, through monitoringValue, the decibel value
// unit with no range. Both are read-only.
const VariableRecord TRD15_MAINTSONICFACREFVALSIGSTRCH1 =
    monitoringValue(item::TRD15_MAINTSONICFACREFVALSIGSTRCH1, MonitoringRole::FactoryReference, kSignalStrength);
const VariableRecord TRD15_MAINTSONICUSERREFVALSIGSTRCH1 =
    monitoringValue(item::TRD15_MAINTSONICUSERREFVALSIGSTRCH1, MonitoringRole::UserReference, kSignalStrength);
// Actual value: class bits 9 and 14, decibels, default 0.0, format 5.4f.
const VariableRecord TRD15_MAINTSONICACTVALSIGSTRCH1 =
    monitoringValue(item::TRD15_MAINTSONICACTVALSIGSTRCH1, MonitoringRole::Actual, kSignalStrength);
// The minimum takes minimumFormat, which kSignalStrength leaves at kMonitoringFormat, so it prints
// as 5.4f like the maximum.
const VariableRecord TRD15_MAINTSONICMINVALSIGSTRCH1 =
    monitoringValue(item::TRD15_MAINTSONICMINVALSIGSTRCH1, MonitoringRole::Minimum, kSignalStrength);
const VariableRecord TRD15_MAINTSONICMAXVALSIGSTRCH1 =
    monitoringValue(item::TRD15_MAINTSONICMAXVALSIGSTRCH1, MonitoringRole::Maximum, kSignalStrength);
// The ten history values run from HIST0 to HIST9, with index n picking the label HISTORY n+1. Each
// is read-only, in decibels, with default 0.0.
const VariableRecord TRD15_MAINTSONICHISTORYSIGSTRCH1_HIST0 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYSIGSTRCH1_HIST0, 0, kSignalStrength);
const VariableRecord TRD15_MAINTSONICHISTORYSIGSTRCH1_HIST1 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYSIGSTRCH1_HIST1, 1, kSignalStrength);
const VariableRecord TRD15_MAINTSONICHISTORYSIGSTRCH1_HIST2 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYSIGSTRCH1_HIST2, 2, kSignalStrength);
const VariableRecord TRD15_MAINTSONICHISTORYSIGSTRCH1_HIST3 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYSIGSTRCH1_HIST3, 3, kSignalStrength);
const VariableRecord TRD15_MAINTSONICHISTORYSIGSTRCH1_HIST4 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYSIGSTRCH1_HIST4, 4, kSignalStrength);
const VariableRecord TRD15_MAINTSONICHISTORYSIGSTRCH1_HIST5 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYSIGSTRCH1_HIST5, 5, kSignalStrength);
const VariableRecord TRD15_MAINTSONICHISTORYSIGSTRCH1_HIST6 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYSIGSTRCH1_HIST6, 6, kSignalStrength);
const VariableRecord TRD15_MAINTSONICHISTORYSIGSTRCH1_HIST7 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYSIGSTRCH1_HIST7, 7, kSignalStrength);
const VariableRecord TRD15_MAINTSONICHISTORYSIGSTRCH1_HIST8 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYSIGSTRCH1_HIST8, 8, kSignalStrength);
const VariableRecord TRD15_MAINTSONICHISTORYSIGSTRCH1_HIST9 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYSIGSTRCH1_HIST9, 9, kSignalStrength);
// Warning level: writable under kLockRule, in percent, default 50.0. The actual deviation after it
// is read-only, with default 0.0 and class bits 9 and 14.
const VariableRecord TRD15_MAINTSONICWARNLEVELSIGSTRCH1 =
    monitoringValue(item::TRD15_MAINTSONICWARNLEVELSIGSTRCH1, MonitoringRole::WarningLevel, kSignalStrength);
const VariableRecord TRD15_MAINTSONICACTDEVSIGSTRCH1 =
    monitoringValue(item::TRD15_MAINTSONICACTDEVSIGSTRCH1, MonitoringRole::ActualDeviation, kSignalStrength);

}  // namespace

// Adds the seventeen channel 1 records in the same role order as the Reynolds, sound-velocity,
// symmetry and volume-flow parts.
void registerGrp15SignalStrength(AttributeTableWriter& w)
{
    w.add(TRD15_MAINTSONICFACREFVALSIGSTRCH1);
    w.add(TRD15_MAINTSONICUSERREFVALSIGSTRCH1);
    w.add(TRD15_MAINTSONICACTVALSIGSTRCH1);
    w.add(TRD15_MAINTSONICMINVALSIGSTRCH1);
    w.add(TRD15_MAINTSONICMAXVALSIGSTRCH1);
    w.add(TRD15_MAINTSONICHISTORYSIGSTRCH1_HIST0);
    w.add(TRD15_MAINTSONICHISTORYSIGSTRCH1_HIST1);
    w.add(TRD15_MAINTSONICHISTORYSIGSTRCH1_HIST2);
    w.add(TRD15_MAINTSONICHISTORYSIGSTRCH1_HIST3);
    w.add(TRD15_MAINTSONICHISTORYSIGSTRCH1_HIST4);
    w.add(TRD15_MAINTSONICHISTORYSIGSTRCH1_HIST5);
    w.add(TRD15_MAINTSONICHISTORYSIGSTRCH1_HIST6);
    w.add(TRD15_MAINTSONICHISTORYSIGSTRCH1_HIST7);
    w.add(TRD15_MAINTSONICHISTORYSIGSTRCH1_HIST8);
    w.add(TRD15_MAINTSONICHISTORYSIGSTRCH1_HIST9);
    w.add(TRD15_MAINTSONICWARNLEVELSIGSTRCH1);
    w.add(TRD15_MAINTSONICACTDEVSIGSTRCH1);
}
