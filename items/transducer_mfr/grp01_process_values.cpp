// Group 1: the process values. The volume-flow and sound-velocity records
// (value, status quality, status limit) with their unit selectors and limits,
// and six sensor values. Only the two unit selectors can be written, under
// the lock rule; the records' units come from unit relations on the selectors.
#include "transducer_mfr/grp01_to_11_section.h"
#include "shared/lock_rules.h"
#include "shared/mfr_header_tables.h"
#include "shared/system_units.h"
#include "shared/unit_tables.h"

namespace {

// A measured float: "%G", then the own format "5.4f".
constexpr TypeSpec kMeasuredFloat{.code = TypeCode::Float, .format = "5.4f"};
// A float shown "%G" alone.
constexpr TypeSpec kPlainFloat{.code = TypeCode::Float};
// Shared by both status-quality records: a one-byte enumeration over kMfrStatusQualityTable with
// maxIndex 41, so a change here alters the volume-flow and sound-velocity status alike.
constexpr TypeSpec kStatusQualityType{.code = TypeCode::Enumerated, .size = 1, .maxIndex = 41, .rows = kMfrStatusQualityTable};
// The status-limit counterpart: one byte over kMfrStatusLimitTable with maxIndex 3, likewise used
// by both limit-status records.
constexpr TypeSpec kStatusLimitType{.code = TypeCode::Enumerated, .size = 1, .maxIndex = 3, .rows = kMfrStatusLimitTable};

// ---- volume flow ----

const VariableRecord TRD1_VOLUME_FLOWValue{
    .id = item::TRD1_VOLUME_FLOWValue,
    .order = VarOrder::Manufacturer,
    .label = "|en|VALUE",
    .classMask = bit(9) | bit(14),
    .type = kMeasuredFloat,
    .handling = readOnly(),
};
// Carries the same class bits 9 and 14 as the value it qualifies, and is read only like it.
const VariableRecord TRD1_VOLUME_FLOWStatusQuality{
    .id = item::TRD1_VOLUME_FLOWStatusQuality,
    .order = VarOrder::Manufacturer,
    .label = "|en|STATUS",
    .classMask = bit(9) | bit(14),
    .type = kStatusQualityType,
    .handling = readOnly(),
};
// Here the limit status, not the value, carries the quantity's name as its label; its class mask
// keeps bit 9, unlike the sound-velocity limit status.
const VariableRecord TRD1_VOLUME_FLOWStatusLimit{
    .id = item::TRD1_VOLUME_FLOWStatusLimit,
    .order = VarOrder::Manufacturer,
    .label = "|en|VOLUME FLOW",
    .classMask = bit(9) | bit(14),
    .type = kStatusLimitType,
    .handling = readOnly(),
};
// The only writable record of the volume-flow block, under kLockRule; its type matches
// TRD8_SYSUNITVOLFLOW in group 8 exactly: the same enumerator table, maxIndex 32814 and default
// 1351 for l/s.
const VariableRecord TRD1_VOLUME_FLOW_UNITS{
    .id = item::TRD1_VOLUME_FLOW_UNITS,
    .order = VarOrder::Manufacturer,
    .label = "|en|VOLUME FLOW UNITS",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 32814, .rows = kVolumeFlowUnitEnumerators, .def = intValue(1351 /* l/s */)},
    .handling = writeWhen(kLockRule),
};
// The limits are plain floats with class bit 11 added to 14, read only, with no default and no
// unit of their own.
const VariableRecord TRD1_VOLUME_FLOW_LO_LIMIT{
    .id = item::TRD1_VOLUME_FLOW_LO_LIMIT,
    .order = VarOrder::Manufacturer,
    .label = "|en|VOLUME FLOW LO LIMIT",
    .classMask = bit(11) | bit(14),
    .type = kPlainFloat,
    .handling = readOnly(),
};
// Mirrors the low limit in every field but id and label.
const VariableRecord TRD1_VOLUME_FLOW_HI_LIMIT{
    .id = item::TRD1_VOLUME_FLOW_HI_LIMIT,
    .order = VarOrder::Manufacturer,
    .label = "|en|VOLUME FLOW HI LIMIT",
    .classMask = bit(11) | bit(14),
    .type = kPlainFloat,
    .handling = readOnly(),
};

// ---- sound velocity: no own format on the value, class bit 14 alone on the limit status ----

const VariableRecord TRD1_SOUND_VELOCITYValue{
    .id = item::TRD1_SOUND_VELOCITYValue,
    .order = VarOrder::Manufacturer,
    .label = "|en|VALUE",
    .classMask = bit(9) | bit(14),
    .type = kPlainFloat,
    .handling = readOnly(),
};
// Same type and class mask as the volume-flow status quality.
const VariableRecord TRD1_SOUND_VELOCITYStatusQuality{
    .id = item::TRD1_SOUND_VELOCITYStatusQuality,
    .order = VarOrder::Manufacturer,
    .label = "|en|STATUS",
    .classMask = bit(9) | bit(14),
    .type = kStatusQualityType,
    .handling = readOnly(),
};
// Class bit 14 alone: bit 9 is dropped here, though the value and status quality of sound velocity
// keep it.
const VariableRecord TRD1_SOUND_VELOCITYStatusLimit{
    .id = item::TRD1_SOUND_VELOCITYStatusLimit,
    .order = VarOrder::Manufacturer,
    .label = "|en|SOUND VELOCITY",
    .classMask = bit(14),
    .type = kStatusLimitType,
    .handling = readOnly(),
};
// Writable under kLockRule; same type as TRD8_SYSUNITFLOWSPEED, with maxIndex 1067 and default
// 1061 for m/s.
const VariableRecord TRD1_SOUND_VELOCITY_UNITS{
    .id = item::TRD1_SOUND_VELOCITY_UNITS,
    .order = VarOrder::Manufacturer,
    .label = "|en|SOUND VELOCITY UNITS",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 1067, .rows = kFlowSpeedUnitEnumerators, .def = intValue(1061 /* m/s */)},
    .handling = writeWhen(kLockRule),
};
// The low and high limits follow the same pattern as the volume-flow ones.
const VariableRecord TRD1_SOUND_VELOCITY_LO_LI{
    .id = item::TRD1_SOUND_VELOCITY_LO_LI,
    .order = VarOrder::Manufacturer,
    .label = "|en|SOUND VELOCITY LO LIMIT",
    .classMask = bit(11) | bit(14),
    .type = kPlainFloat,
    .handling = readOnly(),
};
const VariableRecord TRD1_SOUND_VELOCITY_HI_LI{
    .id = item::TRD1_SOUND_VELOCITY_HI_LI,
    .order = VarOrder::Manufacturer,
    .label = "|en|SOUND VELOCITY HI LIMIT",
    .classMask = bit(11) | bit(14),
    .type = kPlainFloat,
    .handling = readOnly(),
};

// ---- sensor values ----

const VariableRecord TRD1_TRD_SIGNAL_STRENGTH{
    .id = item::TRD1_TRD_SIGNAL_STRENGTH,
    .order = VarOrder::Manufacturer,
    .label = "|en|SIG.STRENGTH CH1|de|SIGNALSTÄRKE  K1|fr|AMPL.SIGNAL  CH1|it|AMPIEZZA SEGNCH1",
    .classMask = bit(14),
    .type = kMeasuredFloat,
    .handling = readOnly(),
    .unit = constantUnit("|en|dB"),
};
// Its unit follows kSystemTemperatureUnit from shared/system_units.h rather than a constant text
// like the dB of the signal strength above.
const VariableRecord TRD1_TRD_ELECTRONIC_TEMPERATURE{
    .id = item::TRD1_TRD_ELECTRONIC_TEMPERATURE,
    .order = VarOrder::Manufacturer,
    .label = "|en|TEMPRTRE ELECTR.|de|ELEKTRONIK-TEMP.|fr|TEMPRTRE ELECTR.|it|TEMPER. ELETTR.",
    .classMask = bit(14),
    .type = kMeasuredFloat,
    .handling = readOnly(),
    .unit = selectedUnit(kSystemTemperatureUnit),
};
// Sets no unit; the French and Italian labels repeat the English text.
const VariableRecord TRD1_TRD_ACCEPTANCE_RATE{
    .id = item::TRD1_TRD_ACCEPTANCE_RATE,
    .order = VarOrder::Manufacturer,
    .label = "|en|ACCEPTANCE RATE|de|AKZEPTANZRATE|fr|ACCEPTANCE RATE|it|ACCEPTANCE RATE",
    .classMask = bit(14),
    .type = kMeasuredFloat,
    .handling = readOnly(),
};
// The label is a bare text without the |en| language tag that the other labels carry.
const VariableRecord TRD1_TRD_SYMMETRY{
    .id = item::TRD1_TRD_SYMMETRY,
    .order = VarOrder::Manufacturer,
    .label = "SYMMETRY",
    .classMask = bit(14),
    .type = kMeasuredFloat,
    .handling = readOnly(),
};
// A read-only measured float like the other sensor values, with no unit.
const VariableRecord TRD1_TRD_REYNOLDS_STATUS{
    .id = item::TRD1_TRD_REYNOLDS_STATUS,
    .order = VarOrder::Manufacturer,
    .label = "|en|REYNOLDS-NO.|de|REYNOLDS-ZAHL|fr|REYNOLDS-NO.|it|NUMERO REYNOLDS",
    .classMask = bit(14),
    .type = kMeasuredFloat,
    .handling = readOnly(),
};
// No unit is set here, whereas group 7's flow velocity takes kSystemFlowSpeedUnit.
const VariableRecord TRD1_TRD_FLOW_VELOCITY{
    .id = item::TRD1_TRD_FLOW_VELOCITY,
    .order = VarOrder::Manufacturer,
    .label = "|en|VELOCITY|de|GESCHWINDIGKEIT|fr|VITESSE|it|VELOCITA'",
    .classMask = bit(14),
    .type = kMeasuredFloat,
    .handling = readOnly(),
};

}  // namespace

// Hands each record of this file to the writer once, in three blocks: volume flow, sound velocity,
// then the six sensor values.
void registerGrp01ProcessValues(AttributeTableWriter& w)
{
    w.add(TRD1_VOLUME_FLOWValue);
    w.add(TRD1_VOLUME_FLOWStatusQuality);
    w.add(TRD1_VOLUME_FLOWStatusLimit);
    // Each unit selector sits between its record's status fields and its limits.
    w.add(TRD1_VOLUME_FLOW_UNITS);
    w.add(TRD1_VOLUME_FLOW_LO_LIMIT);
    w.add(TRD1_VOLUME_FLOW_HI_LIMIT);
    // The sound-velocity block starts here, in the same six-record order as volume flow.
    w.add(TRD1_SOUND_VELOCITYValue);
    w.add(TRD1_SOUND_VELOCITYStatusQuality);
    w.add(TRD1_SOUND_VELOCITYStatusLimit);
    w.add(TRD1_SOUND_VELOCITY_UNITS);
    w.add(TRD1_SOUND_VELOCITY_LO_LI);
    w.add(TRD1_SOUND_VELOCITY_HI_LI);
    w.add(TRD1_TRD_SIGNAL_STRENGTH);
    w.add(TRD1_TRD_ELECTRONIC_TEMPERATURE);
    w.add(TRD1_TRD_ACCEPTANCE_RATE);
    w.add(TRD1_TRD_SYMMETRY);
    w.add(TRD1_TRD_REYNOLDS_STATUS);
    w.add(TRD1_TRD_FLOW_VELOCITY);
}
