// Group 8: the system units. Six selectors say in which unit the device shows
// volume flow, volume, temperature, flow velocity, kinematic viscosity and
// lengths; the chains over them are in shared/system_units.h.
#include "transducer_mfr/grp01_to_11_section.h"
#include "shared/eeprom_error.h"
#include "shared/lock_rules.h"
#include "shared/unit_tables.h"

namespace {

// The group's EEPROM-error byte, built by the shared eepromErrorVariable helper and registered
// before the selectors.
const VariableRecord TRD8_SYSUNITEEPROMERROR = eepromErrorVariable(item::TRD8_SYSUNITEEPROMERROR);

// Same type as TRD1_VOLUME_FLOW_UNITS: both offer kVolumeFlowUnitEnumerators with maxIndex 32814
// and default 1351 for l/s, writable under kLockRule.
const VariableRecord TRD8_SYSUNITVOLFLOW{
    .id = item::TRD8_SYSUNITVOLFLOW,
    .order = VarOrder::Manufacturer,
    .label = "|en|UNIT VOLUME FLOW|de|EINHT.VOL.FLUSS|fr|UNITE DEBIT VOL.|it|UNITA' PORT.VOL.",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 32814, .rows = kVolumeFlowUnitEnumerators, .def = intValue(1351 /* l/s */)},
    .handling = writeWhen(kLockRule),
};
// A two-byte selector over kVolumeUnitEnumerators with maxIndex 57364.
const VariableRecord TRD8_SYSUNITVOL{
    .id = item::TRD8_SYSUNITVOL,
    .order = VarOrder::Manufacturer,
    .label = "|en|UNIT VOLUME|de|EINHT.VOLUMEN|fr|UNITE VOL.|it|UNITA' VOL.",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 57364, .rows = kVolumeUnitEnumerators, .def = intValue(1034)},  // 1034: m³
    .handling = writeWhen(kLockRule),
};
// Writable under kStrictLockRule rather than kLockRule, as is the kinematic-viscosity selector;
// the other four selectors use kLockRule. Codes run up to maxIndex 1003, default 1001.
const VariableRecord TRD8_SYSUNITTEMPERATURE{
    .id = item::TRD8_SYSUNITTEMPERATURE,
    .order = VarOrder::Manufacturer,
    .label = "|en|UNIT TEMPERATURE|de|EINHT.TEMPERATUR|fr|UNITE TEMP.|it|UNITA' TEMPERAT.",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 1003, .rows = kAiTemperatureUnitEnumerators, .def = intValue(1001 /* °C */)},
    .handling = writeWhen(kStrictLockRule),
};
// Matches TRD1_SOUND_VELOCITY_UNITS in table, maxIndex 1067 and default 1061 (m/s).
const VariableRecord TRD8_SYSUNITFLOWSPEED{
    .id = item::TRD8_SYSUNITFLOWSPEED,
    .order = VarOrder::Manufacturer,
    .label = "|en|UNIT VELOCITY|de|EINHEIT GESCHW.|fr|UNITE VITESSE|it|UNITA' VELOCITA'",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 1067, .rows = kFlowSpeedUnitEnumerators, .def = intValue(1061 /* m/s */)},
    .handling = writeWhen(kLockRule),
};
// The default 36096 (mm²/s) equals maxIndex, so it is the highest code this selector declares.
const VariableRecord TRD8_SYSUNITCINVISCOSITY{
    .id = item::TRD8_SYSUNITCINVISCOSITY,
    .order = VarOrder::Manufacturer,
    .label = "|en|UNIT KIN.VISC|de|EINHEIT KIN.VISK|fr|UNIT.VISC.CINEM.|it|UNITA'VISC.CINEM",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated,
             .size = 2,
             .maxIndex = 36096,
             .rows = kKinematicViscosityUnitEnumerators,
             .def = intValue(36096 /* mm²/s */)},
    .handling = writeWhen(kStrictLockRule),
};
// Its default 1013 (mm) is also the default of TRD1_NOMINAL_SIZE_UNITS in group 1.
const VariableRecord TRD8_SYSUNITNOMINALDIAMETER{
    .id = item::TRD8_SYSUNITNOMINALDIAMETER,
    .order = VarOrder::Manufacturer,
    .label = "|en|UNIT LENGTH|de|EINHEIT LÄNGE|fr|UNITE LONGUEUR|it|UNITA' LUNGHEZZA",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 1019, .rows = kLengthUnitEnumerators, .def = intValue(1013)},  // 1013: mm
    .handling = writeWhen(kLockRule),
};

}  // namespace

// Registers the error byte first, then the six unit selectors in declaration order.
void registerGrp08SystemUnits(AttributeTableWriter& w)
{
    w.add(TRD8_SYSUNITEEPROMERROR);
    w.add(TRD8_SYSUNITVOLFLOW);
    w.add(TRD8_SYSUNITVOL);
    w.add(TRD8_SYSUNITTEMPERATURE);
    w.add(TRD8_SYSUNITFLOWSPEED);
    w.add(TRD8_SYSUNITCINVISCOSITY);
    w.add(TRD8_SYSUNITNOMINALDIAMETER);
}
