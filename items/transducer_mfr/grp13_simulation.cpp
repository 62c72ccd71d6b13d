// Group 13, simulation: the simulated measurand, its value (whose unit follows
// the measurand and that measurand's system unit) and the simulation of the
// fail-safe mode with its slot-addressed commands. Four measurands are offered
// only with administrator access.
#include "fillers.h"
#include "item_ids.h"
#include "shared/lock_rules.h"
#include "shared/system_units.h"
#include "transducer_mfr/grp12_to_24_section.h"

namespace {

// Rows are not in value order: SOUND VELOCITY (61581) comes before FLOW VELOCITY (61580). The last
// four rows carry .when = &kAdministratorAccess, so they are offered only when that condition
// holds. The largest value, 61698 for SYMMETRY, is the maxIndex of the measurand variable, and
// that maxIndex must follow if a row with a larger value is added.
constexpr EnumRow kSimMeasurandRows[] = {
    {.value = 61440, .text = "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO / A"},
    {.value = 61457, .text = "|en|VOLUME FLOW|de|VOLUMENFLUSS|fr|DEBIT VOLUMIQUE|it|PORTATA VOLUMETR"},
    {.value = 61581, .text = "|en|SOUND VELOCITY|de|SCHALLGESCH.KEIT|fr|SOUND VELOCITY|it|VELOCITA' SUONO"},
    {.value = 61580, .text = "|en|FLOW VELOCITY|de|DURCHFL.GESCHW.|fr|VITESSE ECOUL.|it|VELOC. DEFLUSSO"},
    {.value = 61582, .text = "|en|SIGNAL STRENGTH|de|SIGNALSTÄRKE|fr|AMPL. SIGNAL|it|INTENSIT.SEGNALE"},
    {.value = 61421, .text = "|en|ACCEPTANCE RATE|de|AKZEPTANZRATE|fr|ACCEPTANCE RATE|it|ACCEPTANCE RATE", .when = &kAdministratorAccess},
    {.value = 61698, .text = "|en|SYMMETRY|de|SYMMETRIE|fr|SYMETRIQUE|it|SIMMETRICO", .when = &kAdministratorAccess},
    {.value = 61422, .text = "|en|REYNOLDS STATUS|de|REYNOLDS STATUS|fr|REYNOLDS STATUS|it|REYNOLDS STATUS", .when = &kAdministratorAccess},
    {.value = 61476, .text = "|en|TEMPRTRE ELECTR.|de|ELEKTRONIK-TEMP.|fr|TEMPRTRE ELECTR.|it|TEMPER. ELETTR.", .when = &kAdministratorAccess},
};
// OFF shares the value 61440 with the measurand's OFF row. ON, at 61441, is the largest value and
// is used as the fail-safe mode's maxIndex.
constexpr EnumRow kSimFailsafeModeRows[] = {
    {.value = 61440, .text = "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO / A"},
    {.value = 61441, .text = "|en|ON|de|EIN|fr|MARCHE|it|ATTIVO / A"},
};

// The unit of the simulated value: by the measurand, the system unit of that
// measurand. OFF, acceptance rate, symmetry and Reynolds status have none.
constexpr UnitCase kSimValueUnitRule[] = {
    {61457, nullptr, &kSystemVolumeFlowUnit},   // VOLUME FLOW
    {61581, nullptr, &kSystemFlowSpeedUnit},    // SOUND VELOCITY
    {61580, nullptr, &kSystemFlowSpeedUnit},    // FLOW VELOCITY
    {61582, "|en|dB"},                          // SIGNAL STRENGTH
    {61476, nullptr, &kSystemTemperatureUnit},  // TEMPRTRE ELECTR.
};
// The selector is the measurand variable itself, and the case keys are the values from
// kSimMeasurandRows, so a changed row value must be changed here as well. Example: a measurand of
// 61580 (FLOW VELOCITY) selects kSystemFlowSpeedUnit, and 61582 (SIGNAL STRENGTH) selects the
// fixed text dB. The values 61440, 61421, 61698 and 61422 match no case.
constexpr UnitSelect kSimValueUnit{.selector = item::TRD13_SUPERVISIONSIMMEASVAR, .cases = kSimValueUnitRule};

// A lower limit alone.
constexpr Range kSimValueRange{.min = doubleValue(-1e21)};

// This list has a single row, so both commands at slot 13, index 119 carry the fail-safe mode and
// nothing else.
constexpr DataItemRow kSimFailsafeModeItems[] = {{item::TRD13_SUPERVISIONSIMFAILSAFEMODE}};

// Starts at OFF (61440). Writing another measurand changes the unit that kSimValueUnit gives the
// simulated value.
const VariableRecord TRD13_SUPERVISIONSIMMEASVAR{
    .id = item::TRD13_SUPERVISIONSIMMEASVAR,
    .order = VarOrder::Manufacturer,
    .label = "|en|SIM. MEASURAND|de|SIM.MESSGRÖSSE|fr|SIM.GRAND.MES.|it|SIMULAZ.MISURA",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 61698, .rows = kSimMeasurandRows, .def = intValue(61440)},
    .handling = writeWhen(kLockRule)};
// Shown with format 7.4f and starts at 0.0. Values below -1e21 fall outside kSimValueRange, and no
// upper bound is set.
const VariableRecord TRD13_SUPERVISIONSIMVAL{
    .id = item::TRD13_SUPERVISIONSIMVAL,
    .order = VarOrder::Manufacturer,
    .label = "|en|VALUE SIM. MEAS.|de|WERT SIM.MESSGR.|fr|SIM.VALEUR.MESU.|it|VAL.SIMUL.MISURA",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .format = "7.4f", .range = &kSimValueRange, .def = doubleValue(0.0)},
    .handling = writeWhen(kLockRule),
    .unit = selectedUnit(kSimValueUnit)};
// No default value.
const VariableRecord TRD13_SUPERVISIONSIMFAILSAFEMODE{
    .id = item::TRD13_SUPERVISIONSIMFAILSAFEMODE,
    .order = VarOrder::Manufacturer,
    .label = "|en|SIM.FAILSAFEMODE|de|SIM.FEHLERVERHALTEN|fr|SIM.MODE DEFAUT|it|SIM.MODO SICUR|es|SIM.MODO.ALARMA",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 61441, .rows = kSimFailsafeModeRows},
    .handling = writeWhen(kLockRule)};

// The read and write commands differ only in id and operation. Neither the measurand nor the
// simulated value has a command in this file.
const CommandRecord read_TRD13_SUPERVISIONSIMFAILSAFEMODE{.id = item::read_TRD13_SUPERVISIONSIMFAILSAFEMODE,
                                                          .slot = 13,
                                                          .index = 119,
                                                          .operation = CommandOperation::Read,
                                                          .items = kSimFailsafeModeItems};
const CommandRecord write_TRD13_SUPERVISIONSIMFAILSAFEMODE{.id = item::write_TRD13_SUPERVISIONSIMFAILSAFEMODE,
                                                           .slot = 13,
                                                           .index = 119,
                                                           .operation = CommandOperation::Write,
                                                           .items = kSimFailsafeModeItems};

}  // namespace

// Adds the three variables and then the two commands to the writer, each record once.
void registerGrp13Simulation(AttributeTableWriter& w)
{
    w.add(TRD13_SUPERVISIONSIMMEASVAR);
    w.add(TRD13_SUPERVISIONSIMVAL);
    w.add(TRD13_SUPERVISIONSIMFAILSAFEMODE);
    w.add(read_TRD13_SUPERVISIONSIMFAILSAFEMODE);
    w.add(write_TRD13_SUPERVISIONSIMFAILSAFEMODE);
}
