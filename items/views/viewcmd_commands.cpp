// The read and write commands of the manufacturer views: the physical-block
// view, the four analog-input views and the two totalizer views. Each pair
// moves one parameter, with the parameter's view variables as its data items
// (the read command in its reply, the write command in its request); the
// pairs of every view come from the view's parameter list (viewcmd_lists.h).
#include "attribute_table.h"
#include "fillers.h"
#include "views/viewcmd_lists.h"

namespace {

constexpr int kRead = 2;
constexpr int kWrite = 3;

constexpr CommandRecord viewCommand(ItemId id, views::ViewAddress at, int operation,
                                    std::span<const DataItemRow> items)
{
    return {.id = id, .block = at.block, .slot = at.slot, .index = at.index, .operation = operation, .items = items};
}

// A parameter's data items, in transfer order: k<V>_<P>Items.
#define VIEW_DATA_ITEM(V, P, S, MASK) {item::V##_##P##S, MASK},
#define VIEW_DATA_ITEMS(V, P, KIND, AT, LABEL) \
    constexpr DataItemRow k##V##_##P##Items[] = {VIEW_MEMBERS_##KIND(VIEW_DATA_ITEM, V, P)};
// A parameter's read and write command.
#define VIEW_COMMAND_PAIR(V, P, KIND, AT, LABEL)                                  \
    viewCommand(item::read_##V##_##P, (AT).read, kRead, k##V##_##P##Items),      \
        viewCommand(item::write_##V##_##P, (AT).write, kWrite, k##V##_##P##Items),

VIEW_PHY_PARAMETERS(VIEW_DATA_ITEMS, PHY1)
VIEW_AI_PARAMETERS(VIEW_DATA_ITEMS, AI1)
VIEW_AI_PARAMETERS(VIEW_DATA_ITEMS, AI2)
VIEW_AI_PARAMETERS(VIEW_DATA_ITEMS, AI3)
VIEW_AI_PARAMETERS(VIEW_DATA_ITEMS, AI4)
VIEW_TOT_PARAMETERS(VIEW_DATA_ITEMS, TOT1)
VIEW_TOT_PARAMETERS(VIEW_DATA_ITEMS, TOT2)

constexpr CommandRecord kPhy1Commands[] = {VIEW_PHY_PARAMETERS(VIEW_COMMAND_PAIR, PHY1)};
constexpr CommandRecord kAi1Commands[] = {VIEW_AI_PARAMETERS(VIEW_COMMAND_PAIR, AI1)};
constexpr CommandRecord kAi2Commands[] = {VIEW_AI_PARAMETERS(VIEW_COMMAND_PAIR, AI2)};
constexpr CommandRecord kAi3Commands[] = {VIEW_AI_PARAMETERS(VIEW_COMMAND_PAIR, AI3)};
constexpr CommandRecord kAi4Commands[] = {VIEW_AI_PARAMETERS(VIEW_COMMAND_PAIR, AI4)};
constexpr CommandRecord kTot1Commands[] = {VIEW_TOT_PARAMETERS(VIEW_COMMAND_PAIR, TOT1)};
constexpr CommandRecord kTot2Commands[] = {VIEW_TOT_PARAMETERS(VIEW_COMMAND_PAIR, TOT2)};

#undef VIEW_DATA_ITEM
#undef VIEW_DATA_ITEMS
#undef VIEW_COMMAND_PAIR

}  // namespace

void registerViewCommands(AttributeTableWriter& w)
{
    w.addAll(kPhy1Commands);
    w.addAll(kAi1Commands);
    w.addAll(kAi2Commands);
    w.addAll(kAi3Commands);
    w.addAll(kAi4Commands);
    w.addAll(kTot1Commands);
    w.addAll(kTot2Commands);
}
