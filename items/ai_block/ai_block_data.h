// What one analog-input block's items are built from: its item ids, its
// number, the texts that carry the number, and every point where a block's
// items depart from the others'.
#pragma once

#include "ai_block/ai_block_ids.h"
#include "records.h"

// Where an output-scaled value makes its unit-code selector: before or after
// it reads the block's output-scale unit code. Each group of items says it on
// its own.
struct AiOutScaleSelectors {
    SelectorAt outputValue;            // OUT
    SelectorAt rangeValues;            // OUT_SCALE upper and lower range value
    SelectorAt failSafeAndHysteresis;  // FSAFE_VALUE, ALARM_HYS
    SelectorAt highLimits;             // HI_HI_LIM, HI_LIM
    SelectorAt lowLimits;              // LO_LIM, LO_LO_LIM
    SelectorAt alarmValues;            // the VALUE member of the four alarm records
    SelectorAt simulationValue;        // SIMULATE_value
    SelectorAt decimalPoint;           // OUT_SCALE_decimal_point, where it carries a unit
};

struct AiBlockData {
    AiBlockIds ids;
    int number;  // the block item's number

    // Texts that carry the block's number.
    const char* tagDefault;
    const char* outLabel;
    const char* menuLabel;            // the online and offline top menus
    const char* simulationMenuLabel;  // the online and offline simulation menus
    const char* warningsMenuLabel;

    // Defaults.
    int outScaleUnitDefault;         // OUT_SCALE_unit
    int channelDefault;              // CHANNEL
    const char* outUnitTextDefault;  // OUT_UNIT_TEXT

    AiOutScaleSelectors selectors;
    // The output-scale decimal point shows the output-scale unit as its own.
    bool decimalPointUnit = false;
};
