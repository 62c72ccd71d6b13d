// Totalizer block 1: every item from 664 to 791.
#include "totalizer/tot1_section.h"

void registerTotalizer1(AttributeTableWriter& w)
{
    registerTot1Header(w);
    registerTot1Variables(w);
    registerTot1Commands(w);
    registerTot1Menus(w);
}
