// Group 15, advanced diagnostics: the acceptance-rate record of channel 1,
// every value in percent; the minimum value shows no decimals.
#include "fillers.h"
#include "item_ids.h"
#include "transducer_mfr/grp15_monitoring_record.h"
#include "transducer_mfr/grp15_section.h"

namespace {

// All three units are the constant percent unit, so unlike the flow-velocity record nothing here
// follows a system unit. Unlike kFlowVelocity, it sets minimumFormat, to 2.0f. It gives 50.0 as
// the warning-level default and 0.0 as the actual-deviation default.
constexpr MonitoringQuantity kAcceptanceRate{.valueUnit = constantUnit(kPercentUnit),
                                             .historyUnit = constantUnit(kPercentUnit),
                                             .deviationUnit = constantUnit(kPercentUnit),
                                             .minimumFormat = "2.0f",
                                             .warningLevelDefault = 50.0,
                                             .actualDeviationDefault = 0.0};

// Every value record passes the same kAcceptanceRate and differs only in id and MonitoringRole.
// The roles are factory reference, user reference, actual, minimum and maximum here, then warning
// level and actual deviation after the history.
const VariableRecord TRD15_MAINTSONICFACREFVALACCEPTRATECH1 =
    monitoringValue(item::TRD15_MAINTSONICFACREFVALACCEPTRATECH1, MonitoringRole::FactoryReference, kAcceptanceRate);
const VariableRecord TRD15_MAINTSONICUSERREFVALACCEPTRATECH1 =
    monitoringValue(item::TRD15_MAINTSONICUSERREFVALACCEPTRATECH1, MonitoringRole::UserReference, kAcceptanceRate);
const VariableRecord TRD15_MAINTSONICACTVALACCEPTRATECH1 =
    monitoringValue(item::TRD15_MAINTSONICACTVALACCEPTRATECH1, MonitoringRole::Actual, kAcceptanceRate);
// Minimum role; kAcceptanceRate supplies a minimumFormat field named for it.
const VariableRecord TRD15_MAINTSONICMINVALACCEPTRATECH1 =
    monitoringValue(item::TRD15_MAINTSONICMINVALACCEPTRATECH1, MonitoringRole::Minimum, kAcceptanceRate);
const VariableRecord TRD15_MAINTSONICMAXVALACCEPTRATECH1 =
    monitoringValue(item::TRD15_MAINTSONICMAXVALACCEPTRATECH1, MonitoringRole::Maximum, kAcceptanceRate);
// Ten history entries, HIST0 to HIST9, each pass their own position 0 to 9 to monitoringHistory
// with the same quantity. Adding an entry needs a new id, a new record and a new add call.
const VariableRecord TRD15_MAINTSONICHISTORYACCEPTRATECH1_HIST0 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYACCEPTRATECH1_HIST0, 0, kAcceptanceRate);
const VariableRecord TRD15_MAINTSONICHISTORYACCEPTRATECH1_HIST1 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYACCEPTRATECH1_HIST1, 1, kAcceptanceRate);
const VariableRecord TRD15_MAINTSONICHISTORYACCEPTRATECH1_HIST2 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYACCEPTRATECH1_HIST2, 2, kAcceptanceRate);
const VariableRecord TRD15_MAINTSONICHISTORYACCEPTRATECH1_HIST3 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYACCEPTRATECH1_HIST3, 3, kAcceptanceRate);
const VariableRecord TRD15_MAINTSONICHISTORYACCEPTRATECH1_HIST4 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYACCEPTRATECH1_HIST4, 4, kAcceptanceRate);
const VariableRecord TRD15_MAINTSONICHISTORYACCEPTRATECH1_HIST5 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYACCEPTRATECH1_HIST5, 5, kAcceptanceRate);
const VariableRecord TRD15_MAINTSONICHISTORYACCEPTRATECH1_HIST6 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYACCEPTRATECH1_HIST6, 6, kAcceptanceRate);
const VariableRecord TRD15_MAINTSONICHISTORYACCEPTRATECH1_HIST7 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYACCEPTRATECH1_HIST7, 7, kAcceptanceRate);
const VariableRecord TRD15_MAINTSONICHISTORYACCEPTRATECH1_HIST8 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYACCEPTRATECH1_HIST8, 8, kAcceptanceRate);
const VariableRecord TRD15_MAINTSONICHISTORYACCEPTRATECH1_HIST9 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYACCEPTRATECH1_HIST9, 9, kAcceptanceRate);
// Warning level. kAcceptanceRate gives it a default of 50.0, against 0.5 for flow velocity.
const VariableRecord TRD15_MAINTSONICWARNLEVELACCEPTRATECH1 =
    monitoringValue(item::TRD15_MAINTSONICWARNLEVELACCEPTRATECH1, MonitoringRole::WarningLevel, kAcceptanceRate);
// Actual deviation, with 0.0 as its default; this is the last record of the set.
const VariableRecord TRD15_MAINTSONICACTDEVACCEPTRATECH1 =
    monitoringValue(item::TRD15_MAINTSONICACTDEVACCEPTRATECH1, MonitoringRole::ActualDeviation, kAcceptanceRate);

}  // namespace

// Adds seventeen records: the five role values, the ten history entries in order 0 to 9, then the
// warning level and the actual deviation.
void registerGrp15AcceptanceRate(AttributeTableWriter& w)
{
    w.add(TRD15_MAINTSONICFACREFVALACCEPTRATECH1);
    w.add(TRD15_MAINTSONICUSERREFVALACCEPTRATECH1);
    w.add(TRD15_MAINTSONICACTVALACCEPTRATECH1);
    w.add(TRD15_MAINTSONICMINVALACCEPTRATECH1);
    w.add(TRD15_MAINTSONICMAXVALACCEPTRATECH1);
    w.add(TRD15_MAINTSONICHISTORYACCEPTRATECH1_HIST0);
    w.add(TRD15_MAINTSONICHISTORYACCEPTRATECH1_HIST1);
    w.add(TRD15_MAINTSONICHISTORYACCEPTRATECH1_HIST2);
    w.add(TRD15_MAINTSONICHISTORYACCEPTRATECH1_HIST3);
    w.add(TRD15_MAINTSONICHISTORYACCEPTRATECH1_HIST4);
    w.add(TRD15_MAINTSONICHISTORYACCEPTRATECH1_HIST5);
    w.add(TRD15_MAINTSONICHISTORYACCEPTRATECH1_HIST6);
    w.add(TRD15_MAINTSONICHISTORYACCEPTRATECH1_HIST7);
    w.add(TRD15_MAINTSONICHISTORYACCEPTRATECH1_HIST8);
    w.add(TRD15_MAINTSONICHISTORYACCEPTRATECH1_HIST9);
    w.add(TRD15_MAINTSONICWARNLEVELACCEPTRATECH1);
    w.add(TRD15_MAINTSONICACTDEVACCEPTRATECH1);
}
