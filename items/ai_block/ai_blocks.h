// The four analog-input blocks: one description (ai_block_template.h), four
// sets of data. Everything in their records that sets one block apart from the
// others stands here. Their validity does not: which items follow the block's
// validity variable and which the ident-number selection is in the validity
// table, validity/validity_rules.cpp (rows funcN_ai_* and MENU_funcN_ai_*;
// block 1 differs from blocks 2 to 4 there).
#pragma once

#include "ai_block/ai_block_data.h"

// How the output-scaled values of the first block make their selector; the
// third and fourth blocks do the same.
inline constexpr AiOutScaleSelectors kAiOutScaleSelectors{
    .outputValue = SelectorAt::AfterRead,
    .rangeValues = SelectorAt::AfterRead,
    .failSafeAndHysteresis = SelectorAt::AfterRead,
    .highLimits = SelectorAt::AfterRead,
    .lowLimits = SelectorAt::BeforeRead,
    .alarmValues = SelectorAt::BeforeRead,
    .simulationValue = SelectorAt::BeforeRead,
    .decimalPoint = SelectorAt::BeforeRead,
};

inline constexpr AiBlockData kAiBlock1{
    .ids = AI_BLOCK_IDS(1),
    .number = 1,
    .tagDefault = "ANALOG INPUT 1 BLOCK ",
    .outLabel = "|en|Out value AI1|de|Ausgangswert AE1",
    .menuLabel = "Analog Input 1  |de|Analog Eingang 1",
    .simulationMenuLabel = "Simulation Function Block 1  |de|Simulation Funktionsblock 1",
    .warningsMenuLabel = "Warnings and Alarms AI1|de|Warnungen und Alarme AE1",
    .outScaleUnitDefault = 1351,  // l/s
    .channelDefault = 273,        // volume flow
    .outUnitTextDefault = "l/s",
    .selectors = kAiOutScaleSelectors,
};

inline constexpr AiBlockData kAiBlock2{
    .ids = AI_BLOCK_IDS(2),
    .number = 2,
    .tagDefault = "ANALOG INPUT 2 BLOCK ",
    .outLabel = "|en|Out value AI2|de|Ausgangswert AE2",
    .menuLabel = "Analog Input 2  |de|Analog Eingang 2",
    .simulationMenuLabel = "Simulation Function Block 2  |de|Simulation Funktionsblock 2",
    .warningsMenuLabel = "Warnings and Alarms AI2|de|Warnungen und Alarme AE2",
    .outScaleUnitDefault = 1061,  // m/s
    .channelDefault = 293,        // sound velocity
    .outUnitTextDefault = "m/s",
    // The output value and all eleven scaled values (fail-safe value,
    // hysteresis, limits, alarm values, simulation value) make their selector
    // before the read.
    .selectors = {.outputValue = SelectorAt::BeforeRead,
                  .rangeValues = SelectorAt::AfterRead,
                  .failSafeAndHysteresis = SelectorAt::BeforeRead,
                  .highLimits = SelectorAt::BeforeRead,
                  .lowLimits = SelectorAt::BeforeRead,
                  .alarmValues = SelectorAt::BeforeRead,
                  .simulationValue = SelectorAt::BeforeRead,
                  .decimalPoint = SelectorAt::BeforeRead},
};

inline constexpr AiBlockData kAiBlock3{
    .ids = AI_BLOCK_IDS(3),
    .number = 3,
    .tagDefault = "ANALOG INPUT 3 BLOCK ",
    .outLabel = "|en|Out value AI3|de|Ausgangswert AE3",
    .menuLabel = "Analog Input 3  |de|Analog Eingang 3",
    .simulationMenuLabel = "Simulation Function Block 3  |de|Simulation Funktionsblock 3",
    .warningsMenuLabel = "Warnings and Alarms AI3|de|Warnungen und Alarme AE3",
    .outScaleUnitDefault = 1383,  // dB
    .channelDefault = 310,        // signal strength
    .outUnitTextDefault = "dB",
    .selectors = kAiOutScaleSelectors,
    .decimalPointUnit = true,  // this block's own: the decimal point shows the output-scale unit
};

inline constexpr AiBlockData kAiBlock4{
    .ids = AI_BLOCK_IDS(4),
    .number = 4,
    .tagDefault = "ANALOG INPUT 4 BLOCK ",
    .outLabel = "|en|Out value AI4|de|Ausgangswert AE4",
    .menuLabel = "Analog Input 4  |de|Analog Eingang 4",
    .simulationMenuLabel = "Simulation Function Block 4  |de|Simulation Funktionsblock 4",
    .warningsMenuLabel = "Warnings and Alarms AI4|de|Warnungen und Alarme AE4",
    .outScaleUnitDefault = 1061,  // m/s
    .channelDefault = 315,        // flow velocity
    .outUnitTextDefault = "m/s",
    .selectors = kAiOutScaleSelectors,
};
