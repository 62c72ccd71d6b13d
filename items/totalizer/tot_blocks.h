// The two totalizer blocks' data: their ids, and every point where one block
// differs from the other.
#pragma once

#include "shared/ident_number_selector.h"
#include "totalizer/tot_block.h"

// ---- block 1 (items 664-791) --------------------------------------------------

namespace tot1_rules {
// The total and its status may be written while the actual mode is MAN.
inline constexpr Cond kWriteByMode = test(item::func1_tot_actual_mode, Op::Eq, 16);
// The totalizer view's channel (TOT1_CHANNEL): off (0) or set.
inline constexpr Cond kChannelOff = test(item::TOT1_CHANNEL, Op::Eq, 0);
inline constexpr Cond kChannelSet = test(item::TOT1_CHANNEL, Op::Ne, 0);
}  // namespace tot1_rules

inline constexpr TotBlockData kTot1Block{
    .ids = TOT_BLOCK_IDS(1),
    // 5 with the manufacturer's identification number, 2 with the profile's.
    .number = 2,
    .numberWhen = &kManufacturerIdentNumber,
    .numberIfTrue = 5,
    .tagDefault = "TOTALIZER 1 BLOCK ",
    .totalLabel = "|en|Out value TOT1|de|Ausgangswert SUM1",
    .menuLabel = "Totalizer 1  |de|Summenzähler 1",
    .simulationLabel = "Simulation Totalizer 1  |de|Simulation Summenzähler 1",
    .warningsLabel = "Warnings and Alarms Tot1|de|Warnungen und Alarme Sum1",
    .totalWritable = &tot1_rules::kWriteByMode,
    .emptyUnitWhen = &tot1_rules::kChannelOff,
    .viewUnit = {"copyTOT1_UNIT_TOT", item::TOT1_UNIT_TOT},
    .viewChannel = {"copyTOT1_CHANNEL", item::TOT1_CHANNEL},
    .viewMode = {"copyTOT1_MODE_TOT", item::TOT1_MODE_TOT},
    // Unit and mode entries only while the view's channel is set.
    .viewEntryWhen = &tot1_rules::kChannelSet,
    .stdParAlarmSum = Qualify::Never,
    .offlinePreset = Qualify::Always,
};

// ---- block 2 (items 792-919) --------------------------------------------------

namespace tot2_rules {
// The total and its status may be written with the manufacturer's
// identification number selected and the actual mode MAN; the mode is not
// read otherwise.
inline constexpr Cond kWriteTests[] = {kManufacturerIdentNumber, test(item::func2_tot_actual_mode, Op::Eq, 16)};
inline constexpr Cond kWriteByIdentNumberAndMode = allOf(kWriteTests);
// The totalizer view's channel (TOT2_CHANNEL): off (0) or set.
inline constexpr Cond kChannelOff = test(item::TOT2_CHANNEL, Op::Eq, 0);
inline constexpr Cond kChannelSet = test(item::TOT2_CHANNEL, Op::Ne, 0);
}  // namespace tot2_rules

inline constexpr TotBlockData kTot2Block{
    .ids = TOT_BLOCK_IDS(2),
    // Always 6, whatever the identification-number selector.
    .number = 6,
    .tagDefault = "TOTALIZER 2 BLOCK ",
    .totalLabel = "|en|Out value TOT2|de|Ausgangswert SUM2",
    .menuLabel = "Totalizer 2  |de|Summenzähler 2",
    .simulationLabel = "Simulation Totalizer 2  |de|Simulation Summenzähler 2",
    .warningsLabel = "Warnings and Alarms Tot2|de|Warnungen und Alarme Sum2",
    .totalWritable = &tot2_rules::kWriteByIdentNumberAndMode,
    .emptyUnitWhen = &tot2_rules::kChannelOff,
    .viewUnit = {"copyTOT2_UNIT_TOT", item::TOT2_UNIT_TOT},
    .viewChannel = {"copyTOT2_CHANNEL", item::TOT2_CHANNEL},
    .viewMode = {"copyTOT2_MODE_TOT", item::TOT2_MODE_TOT},
    // Unit and mode entries always there; while unlocked, qualified while the
    // view's channel is off.
    .viewEntryPlainWhen = &tot2_rules::kChannelSet,
    // Qualified while locked like the other header entries.
    .stdParAlarmSum = Qualify::WhenLocked,
    // Only the set-totalizer entry is qualified while unlocked.
    .offlinePreset = Qualify::WhenLocked,
};
