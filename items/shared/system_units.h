// The transducer's system units (group 8) and the unit-text chains over them.
// Every value shown in a system unit takes its unit text from one of these
// selections: the selector read once, copied, compared row by row; the first
// equal row puts its text, no equal row leaves the unit empty.
#pragma once

#include "records.h"
#include "shared/unit_tables.h"

// Volume flow: the rows of kVolumeFlowUnitTexts.
inline constexpr UnitSelect kSystemVolumeFlowUnit{.selector = item::TRD8_SYSUNITVOLFLOW, .cases = kVolumeFlowUnitTexts};
// Flow speed (sound and flow velocities).
inline constexpr UnitSelect kSystemFlowSpeedUnit{.selector = item::TRD8_SYSUNITFLOWSPEED, .cases = kFlowSpeedUnitTexts};
// Temperature of the transducer values (short texts, Kelvin first).
inline constexpr UnitSelect kSystemTemperatureUnit{.selector = item::TRD8_SYSUNITTEMPERATURE,
                                                   .cases = kTransducerTemperatureUnitTexts};
// Temperature as the analog-input blocks show it (long texts, Celsius first).
inline constexpr UnitSelect kSystemAiTemperatureUnit{.selector = item::TRD8_SYSUNITTEMPERATURE,
                                                     .cases = kAiTemperatureUnitTexts};
// Nominal diameter and other lengths.
inline constexpr UnitSelect kSystemNominalDiameterUnit{.selector = item::TRD8_SYSUNITNOMINALDIAMETER,
                                                       .cases = kNominalDiameterUnitTexts};
