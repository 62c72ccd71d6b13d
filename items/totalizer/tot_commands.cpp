// A totalizer block: the read and write commands of its parameters, each
// addressing the block item with the parameter's relative index, made from the
// block's parameter rows (TOT_PARAMETERS, tot_block.h).
#include "fillers.h"
#include "totalizer/tot_blocks.h"

namespace {

TOT_PARAMETERS(FB_COMMANDS, TotBlockData)

}  // namespace

template <const TotBlockData& B>
void registerTotCommands(AttributeTableWriter& w)
{
    TOT_PARAMETERS(FB_REGISTER_COMMANDS, _)
}
template void registerTotCommands<kTot1Block>(AttributeTableWriter& w);
template void registerTotCommands<kTot2Block>(AttributeTableWriter& w);
