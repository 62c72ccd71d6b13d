// Group 15, advanced diagnostics: the flow-velocity record of channel 1, every
// value in the system flow-speed unit, the warning level and the deviation
// included.
#include "fillers.h"
#include "item_ids.h"
#include "shared/system_units.h"
#include "transducer_mfr/grp15_monitoring_record.h"
#include "transducer_mfr/grp15_section.h"

namespace {

// Every unit is selectedUnit(kSystemFlowSpeedUnit), the same system unit the simulated value takes
// for SOUND VELOCITY and FLOW VELOCITY, so all of them follow one selection. Unlike
// kAcceptanceRate, no minimumFormat is set. The warning-level default is 0.5 and the
// actual-deviation default is 0.0.
constexpr MonitoringQuantity kFlowVelocity{.valueUnit = selectedUnit(kSystemFlowSpeedUnit),
                                           .historyUnit = selectedUnit(kSystemFlowSpeedUnit),
                                           .deviationUnit = selectedUnit(kSystemFlowSpeedUnit),
                                           .warningLevelDefault = 0.5,
                                           .actualDeviationDefault = 0.0};

// The factory reference, user reference, actual, minimum and maximum values share kFlowVelocity
// and differ only in id and MonitoringRole.
const VariableRecord TRD15_MAINTSONICFACREFFLOWVELCH1 =
    monitoringValue(item::TRD15_MAINTSONICFACREFFLOWVELCH1, MonitoringRole::FactoryReference, kFlowVelocity);
const VariableRecord TRD15_MAINTSONICUSERREFFLOWVELCH1 =
    monitoringValue(item::TRD15_MAINTSONICUSERREFFLOWVELCH1, MonitoringRole::UserReference, kFlowVelocity);
const VariableRecord TRD15_MAINTSONICACTFLOWVELCH1 =
    monitoringValue(item::TRD15_MAINTSONICACTFLOWVELCH1, MonitoringRole::Actual, kFlowVelocity);
const VariableRecord TRD15_MAINTSONICMINFLOWVELCH1 =
    monitoringValue(item::TRD15_MAINTSONICMINFLOWVELCH1, MonitoringRole::Minimum, kFlowVelocity);
const VariableRecord TRD15_MAINTSONICMAXFLOWVELCH1 =
    monitoringValue(item::TRD15_MAINTSONICMAXFLOWVELCH1, MonitoringRole::Maximum, kFlowVelocity);
// History entries HIST0 to HIST9 pass positions 0 to 9, matching the digit in each id.
const VariableRecord TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST0 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST0, 0, kFlowVelocity);
const VariableRecord TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST1 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST1, 1, kFlowVelocity);
const VariableRecord TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST2 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST2, 2, kFlowVelocity);
const VariableRecord TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST3 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST3, 3, kFlowVelocity);
const VariableRecord TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST4 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST4, 4, kFlowVelocity);
const VariableRecord TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST5 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST5, 5, kFlowVelocity);
const VariableRecord TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST6 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST6, 6, kFlowVelocity);
const VariableRecord TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST7 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST7, 7, kFlowVelocity);
const VariableRecord TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST8 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST8, 8, kFlowVelocity);
const VariableRecord TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST9 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST9, 9, kFlowVelocity);
// Warning level, given a default of 0.5 by kFlowVelocity and shown in the flow-speed unit rather
// than in percent.
const VariableRecord TRD15_MAINTSONICWARNLEVELFLOWVELCH1 =
    monitoringValue(item::TRD15_MAINTSONICWARNLEVELFLOWVELCH1, MonitoringRole::WarningLevel, kFlowVelocity);
// Actual deviation, default 0.0, also in the flow-speed unit through deviationUnit.
const VariableRecord TRD15_MAINTSONICACTDEVFLOWVELCH1 =
    monitoringValue(item::TRD15_MAINTSONICACTDEVFLOWVELCH1, MonitoringRole::ActualDeviation, kFlowVelocity);

}  // namespace

// Adds the seventeen records in the same order as the acceptance-rate group: role values, history
// 0 to 9, warning level, then deviation.
void registerGrp15FlowVelocity(AttributeTableWriter& w)
{
    w.add(TRD15_MAINTSONICFACREFFLOWVELCH1);
    w.add(TRD15_MAINTSONICUSERREFFLOWVELCH1);
    w.add(TRD15_MAINTSONICACTFLOWVELCH1);
    w.add(TRD15_MAINTSONICMINFLOWVELCH1);
    w.add(TRD15_MAINTSONICMAXFLOWVELCH1);
    w.add(TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST0);
    w.add(TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST1);
    w.add(TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST2);
    w.add(TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST3);
    w.add(TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST4);
    w.add(TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST5);
    w.add(TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST6);
    w.add(TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST7);
    w.add(TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST8);
    w.add(TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST9);
    w.add(TRD15_MAINTSONICWARNLEVELFLOWVELCH1);
    w.add(TRD15_MAINTSONICACTDEVFLOWVELCH1);
}
