// The monitoring record of advanced diagnostics: for a monitored quantity the
// factory and user reference values, the actual, minimum and maximum value,
// ten history values, a warning level (writable while the device is not
// locked) and the actual deviation. One shape makes every record's values;
// a quantity's data holds every way in which its record differs.
#pragma once

#include <cstddef>

#include "records.h"
#include "shared/lock_rules.h"

enum class MonitoringRole : std::uint8_t {
    FactoryReference,
    UserReference,
    Actual,
    Minimum,
    Maximum,
    WarningLevel,
    ActualDeviation,
};

inline constexpr const char* kMonitoringFormat = "5.4f";
inline constexpr const char* kPercentUnit = "|en|%";

// What a quantity makes of the shape.
struct MonitoringQuantity {
    Unit valueUnit = {};        // reference, actual, minimum and maximum value (none: no unit call)
    Unit historyUnit = {};      // the ten history values
    Unit deviationUnit = {};    // warning level and actual deviation
    const Range* referenceRange = nullptr;  // the reference values' one range (null: none)
    const char* minimumFormat = kMonitoringFormat;
    double warningLevelDefault = 0.0;
    double actualDeviationDefault = 0.0;
};

inline constexpr const char* kMonitoringReferenceLabel =
    "|en|REFERENCE VALUE|de|REFERENZWERT|fr|VALEUR REFERENCE|it|VALORE RIFERIMEN";
inline constexpr const char* kMonitoringHistoryLabels[10] = {
    "|en|HISTORY 1|de|HISTORIE 1|fr|HISTORIQUE1|it|STORICO 1",
    "|en|HISTORY 2|de|HISTORIE 2|fr|HISTORIQUE2|it|STORICO 2",
    "|en|HISTORY 3|de|HISTORIE 3|fr|HISTORIQUE3|it|STORICO 3",
    "|en|HISTORY 4|de|HISTORIE 4|fr|HISTORIQUE4|it|STORICO 4",
    "|en|HISTORY 5|de|HISTORIE 5|fr|HISTORIQUE5|it|STORICO 5",
    "|en|HISTORY 6|de|HISTORIE 6|fr|HISTORIQUE6|it|STORICO 6",
    "|en|HISTORY 7|de|HISTORIE 7|fr|HISTORIQUE7|it|STORICO 7",
    "|en|HISTORY 8|de|HISTORIE 8|fr|HISTORIQUE8|it|STORICO 8",
    "|en|HISTORY 9|de|HISTORIE 9|fr|HISTORIQUE9|it|STORICO 9",
    "|en|HISTORY 10|de|HISTORIE 10|fr|HISTORIQUE10|it|STORICO 10",
};

constexpr const char* monitoringLabel(MonitoringRole role)
{
    switch (role) {
    case MonitoringRole::FactoryReference:
    case MonitoringRole::UserReference: return kMonitoringReferenceLabel;
    case MonitoringRole::Actual: return "|en|ACTUAL VALUE|de|AKTUELLER WERT|fr|VAL. INSTANTANEE|it|VALORE ATTUALE";
    case MonitoringRole::Minimum: return "|en|MINIMUM VALUE|de|MINIMALER WERT|fr|VALEUR MINI.|it|VALORE MINIMO";
    case MonitoringRole::Maximum: return "|en|MAXIMUM VALUE|de|MAXIMALER WERT|fr|VALEUR MAXI|it|VALORE MASSIMO";
    case MonitoringRole::WarningLevel: return "|en|WARNING LEVEL|de|WARNUNG|fr|NIVEAU ALARME|it|LIVEL.ATTENZIONE";
    case MonitoringRole::ActualDeviation: return "|en|ACTUAL DEVIATION|de|AKT. ABWEICHUNG|fr|DEVIATION ACTUEL|it|DEVIAZ. ATTUALE";
    }
    return nullptr;
}

// A value of the record in one of its roles but history.
constexpr VariableRecord monitoringValue(ItemId id, MonitoringRole role, const MonitoringQuantity& q)
{
    using R = MonitoringRole;
    const bool reference = role == R::FactoryReference || role == R::UserReference;
    const bool deviation = role == R::WarningLevel || role == R::ActualDeviation;
    double def = 0.0;
    if (role == R::WarningLevel) def = q.warningLevelDefault;
    if (role == R::ActualDeviation) def = q.actualDeviationDefault;
    return {.id = id,
            .order = VarOrder::Manufacturer,
            .label = monitoringLabel(role),
            .classMask = (role == R::Actual || role == R::ActualDeviation ? bit(9) : 0u) | bit(14),
            .type = {.code = TypeCode::Float,
                     .format = role == R::Minimum ? q.minimumFormat : kMonitoringFormat,
                     .range = reference ? q.referenceRange : nullptr,
                     .def = doubleValue(def)},
            .handling = role == R::WarningLevel ? writeWhen(kLockRule) : readOnly(),
            .unit = deviation ? q.deviationUnit : q.valueUnit};
}

// History value n + 1 of the record (the item name ends in _HIST followed by n).
constexpr VariableRecord monitoringHistory(ItemId id, std::size_t n, const MonitoringQuantity& q)
{
    return {.id = id,
            .order = VarOrder::Manufacturer,
            .label = kMonitoringHistoryLabels[n],
            .classMask = bit(14),
            .type = {.code = TypeCode::Float, .format = kMonitoringFormat, .def = doubleValue(0.0)},
            .handling = readOnly(),
            .unit = q.historyUnit};
}
