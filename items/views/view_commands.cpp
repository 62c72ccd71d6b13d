// The read and write commands of the manufacturer views: the physical-block
// view, the four analog-input views and the two totalizer views. Each pair
// moves one parameter, with the parameter's view variables as its data items
// (the read command in its reply, the write command in its request); the
// pairs of every view come from the view's parameter list (viewcmd_lists.h).
#include "attribute_table.h"
#include "fillers.h"
#include "views/viewcmd_lists.h"

namespace {

// A parameter's data items in transfer order (k<V>_<P>Items), and its read
// and write command, each named after its item.
#define VIEW_DATA_ITEM(V, P, S, MASK) {item::V##_##P##S, MASK},
#define VIEW_COMMAND_PAIR(V, P, KIND, AT, LABEL)                                                         \
    constexpr DataItemRow k##V##_##P##Items[] = {VIEW_MEMBERS_##KIND(VIEW_DATA_ITEM, V, P)};             \
    constexpr CommandRecord read_##V##_##P =                                                             \
        parameterCommand(item::read_##V##_##P, CommandOperation::Read, (AT).read, k##V##_##P##Items);    \
    constexpr CommandRecord write_##V##_##P =                                                            \
        parameterCommand(item::write_##V##_##P, CommandOperation::Write, (AT).write, k##V##_##P##Items);
#define VIEW_REGISTER_PAIR(V, P, KIND, AT, LABEL) \
    w.add(read_##V##_##P);                        \
    w.add(write_##V##_##P);

VIEW_PHY_PARAMETERS(VIEW_COMMAND_PAIR, PHY1)
VIEW_AI_PARAMETERS(VIEW_COMMAND_PAIR, AI1)
VIEW_AI_PARAMETERS(VIEW_COMMAND_PAIR, AI2)
VIEW_AI_PARAMETERS(VIEW_COMMAND_PAIR, AI3)
VIEW_AI_PARAMETERS(VIEW_COMMAND_PAIR, AI4)
VIEW_TOT_PARAMETERS(VIEW_COMMAND_PAIR, TOT1)
VIEW_TOT_PARAMETERS(VIEW_COMMAND_PAIR, TOT2)

}  // namespace

void registerViewCommandsSection(AttributeTableWriter& w)
{
    VIEW_PHY_PARAMETERS(VIEW_REGISTER_PAIR, PHY1)
    VIEW_AI_PARAMETERS(VIEW_REGISTER_PAIR, AI1)
    VIEW_AI_PARAMETERS(VIEW_REGISTER_PAIR, AI2)
    VIEW_AI_PARAMETERS(VIEW_REGISTER_PAIR, AI3)
    VIEW_AI_PARAMETERS(VIEW_REGISTER_PAIR, AI4)
    VIEW_TOT_PARAMETERS(VIEW_REGISTER_PAIR, TOT1)
    VIEW_TOT_PARAMETERS(VIEW_REGISTER_PAIR, TOT2)
}
