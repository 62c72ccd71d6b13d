// Group 11: the process parameters. What the low-flow cut-off works on, its
// switch-on value (in the unit of that quantity) and switch-off hysteresis,
// the zero-point adjustment request (three more requests at the administrator
// access level) and the reference temperature (writable in every lock state).
#include "transducer_mfr/grp01_to_11_section.h"
#include "shared/eeprom_error.h"
#include "shared/lock_rules.h"
#include "shared/system_units.h"

namespace {

const VariableRecord TRD11_PROCPARAEEPROMERROR = eepromErrorVariable(item::TRD11_PROCPARAEEPROMERROR);

const EnumRow TRD11_PROCPARAASSIGNLOWFLOW_rows[] = {
    {61440, "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO / A"},
    {61457, "|en|VOLUME FLOW|de|VOLUMENFLUSS|fr|DEBIT VOLUMIQUE|it|PORTATA VOLUMETR"},
    {61580, "|en|FLOW VELOCITY|de|DURCHFL.GESCHW.|fr|VITESSE ECOUL.|it|VELOC. DEFLUSSO"},
};
const VariableRecord TRD11_PROCPARAASSIGNLOWFLOW{
    .id = item::TRD11_PROCPARAASSIGNLOWFLOW,
    .order = VarOrder::Manufacturer,
    .label = "|en|ASSIGN LF-CUTOFF|de|ZUORD.SCHLEICHM.|fr|AFFEC.DEBI.FUITE|it|ASS.TAG.BAS.POR.",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated,
             .size = 2,
             .maxIndex = 61580,
             .rows = TRD11_PROCPARAASSIGNLOWFLOW_rows,
             .def = intValue(61457 /* VOLUME FLOW */)},
    .handling = writeWhen(kLockRule),
};

// Integer limits, floating default.
const Range kHysteresisRange{.min = intValue(0), .max = intValue(100)};
const VariableRecord TRD11_PROCPARALOWFLOWCUTHYST{
    .id = item::TRD11_PROCPARALOWFLOWCUTHYST,
    .order = VarOrder::Manufacturer,
    .label = "|en|OFFVAL.LF-CUTOFF|de|AUSPKT SCHLEICHM|fr|VAL.OFF DEBI.FUI|it|VAL.DISEC.T.B.P.",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .format = "5.3f", .range = &kHysteresisRange, .def = doubleValue(50.0)},
    .handling = writeWhen(kLockRule),
    .unit = constantUnit("|en|%"),
};

const EnumRow TRD11_PROCPARAZEROPOINTADJ_rows[] = {
    {61442, "|en|CANCEL|de|ABBRECHEN|fr|ANNULER|it|ANNULLA"},
    {61443, "|en|START|de|START|fr|DEPART|it|AVVIO"},
    {.value = 62496,
     .text = "|en|START PATH ZERO|de|START PFAD NULL|fr|START PATH ZERO|it|START PATH ZERO",
     .when = &kAdministratorAccess},
    {.value = 65282, .text = "|en|START ZERO CHANN", .when = &kAdministratorAccess},
    {.value = 65483, .text = "|en|START TEMPL. ACQ", .when = &kAdministratorAccess},
};
const VariableRecord TRD11_PROCPARAZEROPOINTADJ{
    .id = item::TRD11_PROCPARAZEROPOINTADJ,
    .order = VarOrder::Manufacturer,
    .label = "|en|ZEROPOINT ADJUST|de|NULLPUNKT ABGL.|fr|AJUSTEMENT ZERO|it|CORR.STATIC.ZERO",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 65483, .rows = TRD11_PROCPARAZEROPOINTADJ_rows, .def = intValue(61442)},  // 61442: CANCEL
    .handling = writeWhen(kLockRule),
};

const VariableRecord TRD11_PROCPARAREFERENCETEMP{
    .id = item::TRD11_PROCPARAREFERENCETEMP,
    .order = VarOrder::Manufacturer,
    .label = "|en|REFERENCE TEMP.|de|REFERENZTEMP.|fr|REFERENCE TEMP.|it|TEMP.RIFERIMENTO",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .format = "5.2f", .def = doubleValue(0.0)},
    .handling = readWrite(),
    .unit = selectedUnit(kSystemTemperatureUnit),
};

// The switch-on value shows the unit of the quantity the cut-off is assigned
// to, the assignment read anew for each test; a cut-off that is off (or any
// other assignment) shows one blank.
constexpr Cond kCutoffOnVolumeFlow = test(item::TRD11_PROCPARAASSIGNLOWFLOW, Op::Eq, 61457 /* VOLUME FLOW */);
constexpr Cond kCutoffOnFlowVelocity = test(item::TRD11_PROCPARAASSIGNLOWFLOW, Op::Eq, 61580 /* FLOW VELOCITY */);
const UnitChoice kSwitchOnUnit[] = {
    {.when = &kCutoffOnVolumeFlow, .nested = &kSystemVolumeFlowUnit},
    {.when = &kCutoffOnFlowVelocity, .nested = &kSystemFlowSpeedUnit},
    {.text = " "},
};
const VariableRecord TRD11_PROCPARALOWFLOWCUTONVAL{
    .id = item::TRD11_PROCPARALOWFLOWCUTONVAL,
    .order = VarOrder::Manufacturer,
    .label = "|en|ON-VAL.LF-CUTOFF|de|EINPKT SCHLEICHM|fr|VAL.ON.DEBI.FUIT|it|VAL.ECC.T.B.PORT",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .format = "5.3f", .def = doubleValue(0.0)},
    .handling = writeWhen(kLockRule),
    .unit = chosenUnit(kSwitchOnUnit),
};

}  // namespace

void registerGrp11ProcessParameters(AttributeTableWriter& w)
{
    w.add(TRD11_PROCPARAEEPROMERROR);
    w.add(TRD11_PROCPARAASSIGNLOWFLOW);
    w.add(TRD11_PROCPARALOWFLOWCUTHYST);
    w.add(TRD11_PROCPARAZEROPOINTADJ);
    w.add(TRD11_PROCPARAREFERENCETEMP);
    w.add(TRD11_PROCPARALOWFLOWCUTONVAL);
}
