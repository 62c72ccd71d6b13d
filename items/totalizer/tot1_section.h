// Totalizer block 1 (items 664-791): its records register in four parts; the
// rules over current values that its items share.
#pragma once

#include "attribute_table.h"
#include "records.h"

// The block's actual mode (func1_tot_actual_mode) is MAN: the total and its
// status may be written.
inline constexpr Cond kTot1WriteByMode = test(item::func1_tot_actual_mode, Op::Eq, 16);

// The totalizer view's channel (TOT1_CHANNEL): off (0) or set.
inline constexpr Cond kTot1ChannelOff = test(item::TOT1_CHANNEL, Op::Eq, 0);
inline constexpr Cond kTot1ChannelSet = test(item::TOT1_CHANNEL, Op::Ne, 0);

// The section's registration (listed in items/sections.cpp).
void registerTotalizer1(AttributeTableWriter& w);

void registerTot1Header(AttributeTableWriter& w);
void registerTot1Variables(AttributeTableWriter& w);
void registerTot1Commands(AttributeTableWriter& w);
void registerTot1Menus(AttributeTableWriter& w);
