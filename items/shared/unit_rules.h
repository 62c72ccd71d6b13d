// Unit selections shared by the analog-input blocks: the output-scale unit
// chain over a block's unit code, and ProcessValueUnitRule over a block's
// channel.
#pragma once

#include "records.h"
#include "shared/unit_code_table.h"
#include "shared/system_units.h"
#include "shared/unit_tables.h"

// The unit text of a value in a block's output scale: OutScaleUnitTexts over
// the block's output-scale unit code, read once. Most items make their
// selector after the read; the output-scale float variable shape (low limits,
// alarm values, simulation value) makes it before.
constexpr UnitSelect outScaleUnit(ItemId unitCode, SelectorAt selectorAt)
{
    return {.selector = unitCode, .cases = kOutScaleUnitTexts, .selectorAt = selectorAt};
}

// ---- ProcessValueUnitRule ---------------------------------------------------

// The unit of a block's process-value scale by the block's channel: volume
// flow, sound velocity, flow velocity, signal strength, electronics
// temperature, acceptance rate, symmetry, Reynolds value. Any other channel
// leaves the unit empty.
inline constexpr UnitCase kProcessValueUnitRule[] = {
    {273, nullptr, &kSystemVolumeFlowUnit},
    {293, nullptr, &kSystemFlowSpeedUnit},
    {315, nullptr, &kSystemFlowSpeedUnit},
    {310, "dB"},
    {311, nullptr, &kSystemAiTemperatureUnit},
    {312, " "},
    {313, " "},
    {314, " "},
};

constexpr UnitSelect processValueUnit(ItemId channel)
{
    return {.selector = channel, .cases = kProcessValueUnitRule};
}
