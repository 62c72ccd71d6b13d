/*
 * Builds analog-input block 1's section by calling its six part registrars in order, header first
 * and menus last.
 */
#include "ai_block/ai1_section.h"

void registerAiBlock1(AttributeTableWriter& w)
{
    registerAi1Header(w);
    registerAi1Scaling(w);
    registerAi1Limits(w);
    registerAi1AlarmsAndSimulation(w);
    registerAi1Commands(w);
    registerAi1Menus(w);
}
