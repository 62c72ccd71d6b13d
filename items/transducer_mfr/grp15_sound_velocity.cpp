// Group 15, advanced diagnostics: the sound-velocity record of channel 1;
// values in the system flow-speed unit, the warning level and the deviation
// in percent.
#include "fillers.h"
#include "item_ids.h"
#include "shared/system_units.h"
#include "transducer_mfr/grp15_monitoring_record.h"
#include "transducer_mfr/grp15_section.h"

namespace {

// Values and history follow the selectable system flow-speed unit through selectedUnit rather than
// a constantUnit; only the warning level and actual deviation are fixed in percent. The defaults
// 50.0 and 0.0 match the signal-strength record. With referenceRange null, the reference values
// get no range.
constexpr MonitoringQuantity kSoundVelocity{.valueUnit = selectedUnit(kSystemFlowSpeedUnit),
                                            .historyUnit = selectedUnit(kSystemFlowSpeedUnit),
                                            .deviationUnit = constantUnit(kPercentUnit),
                                            .warningLevelDefault = 50.0,
                                            .actualDeviationDefault = 0.0};

// Both reference roles share kMonitoringReferenceLabel, so the factory and user reference show the
// same label text and differ only in item id. Both are read-only.
const VariableRecord TRD15_MAINTSONICFACREFSOUNDVELCH1 =
    monitoringValue(item::TRD15_MAINTSONICFACREFSOUNDVELCH1, MonitoringRole::FactoryReference, kSoundVelocity);
const VariableRecord TRD15_MAINTSONICUSERREFSOUNDVELCH1 =
    monitoringValue(item::TRD15_MAINTSONICUSERREFSOUNDVELCH1, MonitoringRole::UserReference, kSoundVelocity);
// The actual value gets class bit 9 on top of bit 14, as only the Actual and ActualDeviation roles
// do.
const VariableRecord TRD15_MAINTSONICACTSOUNDVELCH1 =
    monitoringValue(item::TRD15_MAINTSONICACTSOUNDVELCH1, MonitoringRole::Actual, kSoundVelocity);
// Minimum and maximum differ only in label and id. The minimum's format comes from minimumFormat,
// which is left at 5.4f here.
const VariableRecord TRD15_MAINTSONICMINSOUNDVELCH1 =
    monitoringValue(item::TRD15_MAINTSONICMINSOUNDVELCH1, MonitoringRole::Minimum, kSoundVelocity);
const VariableRecord TRD15_MAINTSONICMAXSOUNDVELCH1 =
    monitoringValue(item::TRD15_MAINTSONICMAXSOUNDVELCH1, MonitoringRole::Maximum, kSoundVelocity);
// History values 0 to 9, with label HISTORY n+1, read-only and default 0.0. They are in the system
// flow-speed unit because historyUnit is set the same as valueUnit.
const VariableRecord TRD15_MAINTSONICHISTORYSOUNDVELCH1_HIST0 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYSOUNDVELCH1_HIST0, 0, kSoundVelocity);
const VariableRecord TRD15_MAINTSONICHISTORYSOUNDVELCH1_HIST1 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYSOUNDVELCH1_HIST1, 1, kSoundVelocity);
const VariableRecord TRD15_MAINTSONICHISTORYSOUNDVELCH1_HIST2 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYSOUNDVELCH1_HIST2, 2, kSoundVelocity);
const VariableRecord TRD15_MAINTSONICHISTORYSOUNDVELCH1_HIST3 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYSOUNDVELCH1_HIST3, 3, kSoundVelocity);
const VariableRecord TRD15_MAINTSONICHISTORYSOUNDVELCH1_HIST4 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYSOUNDVELCH1_HIST4, 4, kSoundVelocity);
const VariableRecord TRD15_MAINTSONICHISTORYSOUNDVELCH1_HIST5 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYSOUNDVELCH1_HIST5, 5, kSoundVelocity);
const VariableRecord TRD15_MAINTSONICHISTORYSOUNDVELCH1_HIST6 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYSOUNDVELCH1_HIST6, 6, kSoundVelocity);
const VariableRecord TRD15_MAINTSONICHISTORYSOUNDVELCH1_HIST7 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYSOUNDVELCH1_HIST7, 7, kSoundVelocity);
const VariableRecord TRD15_MAINTSONICHISTORYSOUNDVELCH1_HIST8 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYSOUNDVELCH1_HIST8, 8, kSoundVelocity);
const VariableRecord TRD15_MAINTSONICHISTORYSOUNDVELCH1_HIST9 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYSOUNDVELCH1_HIST9, 9, kSoundVelocity);
// Only the warning level is writable, and only as writeWhen(kLockRule) allows. Its default is
// 50.0, and it is in percent, not in the flow-speed unit of the values it monitors.
const VariableRecord TRD15_MAINTSONICWARNLEVELSOUNDVELCH1 =
    monitoringValue(item::TRD15_MAINTSONICWARNLEVELSOUNDVELCH1, MonitoringRole::WarningLevel, kSoundVelocity);
const VariableRecord TRD15_MAINTSONICACTDEVSOUNDVELCH1 =
    monitoringValue(item::TRD15_MAINTSONICACTDEVSOUNDVELCH1, MonitoringRole::ActualDeviation, kSoundVelocity);

}  // namespace

// Adds the seventeen records: references, actual, minimum, maximum, history 0 to 9, warning level
// and actual deviation.
void registerGrp15SoundVelocity(AttributeTableWriter& w)
{
    w.add(TRD15_MAINTSONICFACREFSOUNDVELCH1);
    w.add(TRD15_MAINTSONICUSERREFSOUNDVELCH1);
    w.add(TRD15_MAINTSONICACTSOUNDVELCH1);
    w.add(TRD15_MAINTSONICMINSOUNDVELCH1);
    w.add(TRD15_MAINTSONICMAXSOUNDVELCH1);
    w.add(TRD15_MAINTSONICHISTORYSOUNDVELCH1_HIST0);
    w.add(TRD15_MAINTSONICHISTORYSOUNDVELCH1_HIST1);
    w.add(TRD15_MAINTSONICHISTORYSOUNDVELCH1_HIST2);
    w.add(TRD15_MAINTSONICHISTORYSOUNDVELCH1_HIST3);
    w.add(TRD15_MAINTSONICHISTORYSOUNDVELCH1_HIST4);
    w.add(TRD15_MAINTSONICHISTORYSOUNDVELCH1_HIST5);
    w.add(TRD15_MAINTSONICHISTORYSOUNDVELCH1_HIST6);
    w.add(TRD15_MAINTSONICHISTORYSOUNDVELCH1_HIST7);
    w.add(TRD15_MAINTSONICHISTORYSOUNDVELCH1_HIST8);
    w.add(TRD15_MAINTSONICHISTORYSOUNDVELCH1_HIST9);
    w.add(TRD15_MAINTSONICWARNLEVELSOUNDVELCH1);
    w.add(TRD15_MAINTSONICACTDEVSOUNDVELCH1);
}
