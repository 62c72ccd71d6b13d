// Group 15, advanced diagnostics: the Reynolds-statistics record. Its values
// carry no unit at all (no unit call); the warning level and the deviation
// are in percent.
#include "fillers.h"
#include "item_ids.h"
#include "transducer_mfr/grp15_monitoring_record.h"
#include "transducer_mfr/grp15_section.h"

namespace {

// Only the deviation unit and the two defaults are set here. valueUnit and historyUnit stay empty
// Unit values and referenceRange stays null, so the factory and user reference values get no
// range. minimumFormat keeps its default, so the minimum prints as 5.4f like every other value.
constexpr MonitoringQuantity kReynoldsStatistics{.deviationUnit = constantUnit(kPercentUnit),
                                                 .warningLevelDefault = 50.0,
                                                 .actualDeviationDefault = 50.0};

// Both reference roles map to kMonitoringReferenceLabel, so the factory and user reference values
// differ only in item id. Each is read-only, has default 0.0, class bit 14 alone and the empty
// value unit.
const VariableRecord TRD15_MAINTSONICFACREFVALREYSTAT =
    monitoringValue(item::TRD15_MAINTSONICFACREFVALREYSTAT, MonitoringRole::FactoryReference, kReynoldsStatistics);
const VariableRecord TRD15_MAINTSONICUSERREFVALREYSTAT =
    monitoringValue(item::TRD15_MAINTSONICUSERREFVALREYSTAT, MonitoringRole::UserReference, kReynoldsStatistics);
// The actual value also carries class bit 9. monitoringValue sets that bit only for the Actual and
// ActualDeviation roles.
const VariableRecord TRD15_MAINTSONICACTVALREYSTAT =
    monitoringValue(item::TRD15_MAINTSONICACTVALREYSTAT, MonitoringRole::Actual, kReynoldsStatistics);
const VariableRecord TRD15_MAINTSONICMINVALREYSTAT =
    monitoringValue(item::TRD15_MAINTSONICMINVALREYSTAT, MonitoringRole::Minimum, kReynoldsStatistics);
const VariableRecord TRD15_MAINTSONICMAXVALREYSTAT =
    monitoringValue(item::TRD15_MAINTSONICMAXVALREYSTAT, MonitoringRole::Maximum, kReynoldsStatistics);
// Index n selects kMonitoringHistoryLabels[n], so the ten calls must pass 0 to 9. HIST0 shows the
// HISTORY 1 label and HIST9 the HISTORY 10 label. Each history value is read-only, with default
// 0.0 and the empty history unit.
const VariableRecord TRD15_MAINTSONICHISTORYREYSTAT_HIST0 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYREYSTAT_HIST0, 0, kReynoldsStatistics);
const VariableRecord TRD15_MAINTSONICHISTORYREYSTAT_HIST1 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYREYSTAT_HIST1, 1, kReynoldsStatistics);
const VariableRecord TRD15_MAINTSONICHISTORYREYSTAT_HIST2 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYREYSTAT_HIST2, 2, kReynoldsStatistics);
const VariableRecord TRD15_MAINTSONICHISTORYREYSTAT_HIST3 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYREYSTAT_HIST3, 3, kReynoldsStatistics);
const VariableRecord TRD15_MAINTSONICHISTORYREYSTAT_HIST4 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYREYSTAT_HIST4, 4, kReynoldsStatistics);
const VariableRecord TRD15_MAINTSONICHISTORYREYSTAT_HIST5 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYREYSTAT_HIST5, 5, kReynoldsStatistics);
const VariableRecord TRD15_MAINTSONICHISTORYREYSTAT_HIST6 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYREYSTAT_HIST6, 6, kReynoldsStatistics);
const VariableRecord TRD15_MAINTSONICHISTORYREYSTAT_HIST7 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYREYSTAT_HIST7, 7, kReynoldsStatistics);
const VariableRecord TRD15_MAINTSONICHISTORYREYSTAT_HIST8 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYREYSTAT_HIST8, 8, kReynoldsStatistics);
const VariableRecord TRD15_MAINTSONICHISTORYREYSTAT_HIST9 =
    monitoringHistory(item::TRD15_MAINTSONICHISTORYREYSTAT_HIST9, 9, kReynoldsStatistics);
// Traced through monitoringValue, the WarningLevel role takes default 50.0, the percent deviation
// unit, no range, class bit 14 only and writeWhen(kLockRule). That makes it the one writable value
// of this record.
const VariableRecord TRD15_MAINTSONICWARNLEVELREYSTAT =
    monitoringValue(item::TRD15_MAINTSONICWARNLEVELREYSTAT, MonitoringRole::WarningLevel, kReynoldsStatistics);
// The actual deviation also defaults to 50.0 in percent, but it stays read-only and carries class
// bits 9 and 14.
const VariableRecord TRD15_MAINTSONICACTDEVREYSTAT =
    monitoringValue(item::TRD15_MAINTSONICACTDEVREYSTAT, MonitoringRole::ActualDeviation, kReynoldsStatistics);

}  // namespace

// Adds the seventeen records in declaration order: both references, actual, minimum, maximum,
// history 0 to 9, then warning level and actual deviation.
void registerGrp15ReynoldsStatistics(AttributeTableWriter& w)
{
    w.add(TRD15_MAINTSONICFACREFVALREYSTAT);
    w.add(TRD15_MAINTSONICUSERREFVALREYSTAT);
    w.add(TRD15_MAINTSONICACTVALREYSTAT);
    w.add(TRD15_MAINTSONICMINVALREYSTAT);
    w.add(TRD15_MAINTSONICMAXVALREYSTAT);
    w.add(TRD15_MAINTSONICHISTORYREYSTAT_HIST0);
    w.add(TRD15_MAINTSONICHISTORYREYSTAT_HIST1);
    w.add(TRD15_MAINTSONICHISTORYREYSTAT_HIST2);
    w.add(TRD15_MAINTSONICHISTORYREYSTAT_HIST3);
    w.add(TRD15_MAINTSONICHISTORYREYSTAT_HIST4);
    w.add(TRD15_MAINTSONICHISTORYREYSTAT_HIST5);
    w.add(TRD15_MAINTSONICHISTORYREYSTAT_HIST6);
    w.add(TRD15_MAINTSONICHISTORYREYSTAT_HIST7);
    w.add(TRD15_MAINTSONICHISTORYREYSTAT_HIST8);
    w.add(TRD15_MAINTSONICHISTORYREYSTAT_HIST9);
    w.add(TRD15_MAINTSONICWARNLEVELREYSTAT);
    w.add(TRD15_MAINTSONICACTDEVREYSTAT);
}
