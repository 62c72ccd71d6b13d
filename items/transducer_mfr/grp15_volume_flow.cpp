// Group 15, advanced diagnostics: the volume-flow record of channel 1. Its
// reference, actual and extreme values make no unit call; the history values,
// the warning level and the deviation take the system volume-flow unit. The
// group's one unit relation names the factory reference value's unit code.
#include "fillers.h"
#include "item_ids.h"
#include "shared/system_units.h"
#include "transducer_mfr/grp15_monitoring_record.h"
#include "transducer_mfr/grp15_section.h"

namespace {

// valueUnit is left empty, so the reference, actual, minimum and maximum values get an empty Unit.
// History, warning level and deviation follow the selectable system volume-flow unit. The warning
// level default is 0.5 in that unit, not 50 percent as in the other records here, and the actual
// deviation defaults to 0.0.
constexpr MonitoringQuantity kVolumeFlow{.historyUnit = selectedUnit(kSystemVolumeFlowUnit),
                                         .deviationUnit = selectedUnit(kSystemVolumeFlowUnit),
                                         .warningLevelDefault = 0.5,
                                         .actualDeviationDefault = 0.0};

// Factory reference value. The unit relation below names its unit item and lists this value for
// reread.
const VariableRecord TRD15_MAINTSONICFACREFVALVOLFLOWCH1 =
    monitoringValue(item::TRD15_MAINTSONICFACREFVALVOLFLOWCH1, MonitoringRole::FactoryReference, kVolumeFlow);
const VariableRecord TRD15_MAINTSONICUSERREFVALVOLFLOWCH1 =
    monitoringValue(item::TRD15_MAINTSONICUSERREFVALVOLFLOWCH1, MonitoringRole::UserReference, kVolumeFlow);
// The actual value and the actual deviation are the two records here with class bit 9 set.
const VariableRecord TRD15_MAINTSONICACTVALVOLFLOWCH1 =
    monitoringValue(item::TRD15_MAINTSONICACTVALVOLFLOWCH1, MonitoringRole::Actual, kVolumeFlow);
const VariableRecord TRD15_MAINTSONICMINVALVOLFLOWCH1 =
    monitoringValue(item::TRD15_MAINTSONICMINVALVOLFLOWCH1, MonitoringRole::Minimum, kVolumeFlow);
const VariableRecord TRD15_MAINTSONICMAXVALVOLFLOWCH1 =
    monitoringValue(item::TRD15_MAINTSONICMAXVALVOLFLOWCH1, MonitoringRole::Maximum, kVolumeFlow);
// History values HIST0 to HIST9 are read-only, labelled HISTORY 1 to HISTORY 10, and each is in
// the system volume-flow unit.
const VariableRecord TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST0 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST0, 0, kVolumeFlow);
const VariableRecord TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST1 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST1, 1, kVolumeFlow);
const VariableRecord TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST2 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST2, 2, kVolumeFlow);
const VariableRecord TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST3 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST3, 3, kVolumeFlow);
const VariableRecord TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST4 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST4, 4, kVolumeFlow);
const VariableRecord TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST5 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST5, 5, kVolumeFlow);
const VariableRecord TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST6 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST6, 6, kVolumeFlow);
const VariableRecord TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST7 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST7, 7, kVolumeFlow);
const VariableRecord TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST8 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST8, 8, kVolumeFlow);
const VariableRecord TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST9 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST9, 9, kVolumeFlow);
// The one writable record in this part, under kLockRule, with default 0.5 in the system
// volume-flow unit.
const VariableRecord TRD15_MAINTSONICWARNLEVELVOLFLOWCH1 =
    monitoringValue(item::TRD15_MAINTSONICWARNLEVELVOLFLOWCH1, MonitoringRole::WarningLevel, kVolumeFlow);
const VariableRecord TRD15_MAINTSONICACTDEVVOLFLOWCH1 =
    monitoringValue(item::TRD15_MAINTSONICACTDEVVOLFLOWCH1, MonitoringRole::ActualDeviation, kVolumeFlow);

// One-entry reread list for the unit relation. It holds only the factory reference value, so the
// user reference, actual and extreme values are not in it.
constexpr ItemId kFactoryReferenceReread[] = {item::TRD15_MAINTSONICFACREFVALVOLFLOWCH1};
// Pairs the unit item TRD15_MAINTSONICFACREFVALVOLFLOWCH1_UNIT with the reread list above, under
// its own id TRD15_MAINTSONICFACREFVALVOLFLOWCH1_UnitRel.
const UnitRelationRecord TRD15_MAINTSONICFACREFVALVOLFLOWCH1_UnitRel{
    .id = item::TRD15_MAINTSONICFACREFVALVOLFLOWCH1_UnitRel,
    .unit = item::TRD15_MAINTSONICFACREFVALVOLFLOWCH1_UNIT,
    .reread = kFactoryReferenceReread};

}  // namespace

// Adds the seventeen volume-flow records, then the unit relation last, after the factory reference
// value it names.
void registerGrp15VolumeFlow(AttributeTableWriter& w)
{
    w.add(TRD15_MAINTSONICFACREFVALVOLFLOWCH1);
    w.add(TRD15_MAINTSONICUSERREFVALVOLFLOWCH1);
    w.add(TRD15_MAINTSONICACTVALVOLFLOWCH1);
    w.add(TRD15_MAINTSONICMINVALVOLFLOWCH1);
    w.add(TRD15_MAINTSONICMAXVALVOLFLOWCH1);
    w.add(TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST0);
    w.add(TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST1);
    w.add(TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST2);
    w.add(TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST3);
    w.add(TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST4);
    w.add(TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST5);
    w.add(TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST6);
    w.add(TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST7);
    w.add(TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST8);
    w.add(TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST9);
    w.add(TRD15_MAINTSONICWARNLEVELVOLFLOWCH1);
    w.add(TRD15_MAINTSONICACTDEVVOLFLOWCH1);
    w.add(TRD15_MAINTSONICFACREFVALVOLFLOWCH1_UnitRel);
}
