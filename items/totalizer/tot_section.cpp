// The totalizer blocks: every item from 664 to 791 (block 1) and from 792 to
// 919 (block 2), one description over each block's data.
#include "totalizer/tot_blocks.h"

namespace {

template <const TotBlockData& B>
void registerTotalizerBlock(AttributeTableWriter& w)
{
    registerTotHeader<B>(w);
    registerTotVariables<B>(w);
    registerTotCommands<B>(w);
    registerTotMenus<B>(w);
}

}  // namespace

void registerTotalizerBlocksSection(AttributeTableWriter& w)
{
    registerTotalizerBlock<kTot1Block>(w);
    registerTotalizerBlock<kTot2Block>(w);
}
