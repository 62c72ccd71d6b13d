// The four analog-input blocks, each the one description with its own data.
#include "ai_block/ai_block_template.h"
#include "ai_block/ai_blocks.h"

void registerAiBlocksSection(AttributeTableWriter& w)
{
    ai_block::registerAiBlock<kAiBlock1>(w);
    ai_block::registerAiBlock<kAiBlock2>(w);
    ai_block::registerAiBlock<kAiBlock3>(w);
    ai_block::registerAiBlock<kAiBlock4>(w);
}
