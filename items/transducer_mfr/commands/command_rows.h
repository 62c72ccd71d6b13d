// The shape of the manufacturer transducer commands: one row per parameter,
// from which the parameter's data items and its read and write command are
// made. Each source file beside this header holds one table of parameters as
// an X-macro list, in the order its commands are registered.
//
// A row is X(P, KIND, AT):
//   P     the parameter's name: the variable P, or the record whose members
//         are the variables P<suffix>. Its commands are read_P and write_P,
//         its data items the array P_items;
//   KIND  ONE for a single variable, or the record kind (TRD_MEMBERS_<KIND>
//         below);
//   AT    where both commands address the parameter: onBlock(item::TRD_1, n)
//         for the transducer block with a relative index (group 1), or
//         onSlot(slot, index) (shared/parameter_commands.h).
//
// The two commands of a row share the address and the data items; the read
// carries them in its reply, the write in its request.
#pragma once

#include "fillers.h"
#include "shared/parameter_commands.h"
#include "transducer_mfr/commands/commands_section.h"
#include "views/viewcmd_lists.h"

// ---- record kinds: the member suffixes in transfer order, M(V, P, suffix, mask)

// A single variable, and the records of group 1, are named as in the views.
#define TRD_MEMBERS_ONE VIEW_MEMBERS_ONE
#define TRD_MEMBERS_BLOCK_OBJECT VIEW_MEMBERS_BLOCK_OBJECT
#define TRD_MEMBERS_MODE VIEW_MEMBERS_MODE
#define TRD_MEMBERS_ALARM_SUM VIEW_MEMBERS_ALARM_SUM
#define TRD_MEMBERS_VALUE_STATUS VIEW_MEMBERS_VALUE_STATUS
// A history: its ten values, _HIST0 to _HIST9.
#define TRD_MEMBERS_HISTORY(M, V, P) \
    M(V, P, _HIST0, 0) M(V, P, _HIST1, 0) M(V, P, _HIST2, 0) M(V, P, _HIST3, 0) M(V, P, _HIST4, 0) \
    M(V, P, _HIST5, 0) M(V, P, _HIST6, 0) M(V, P, _HIST7, 0) M(V, P, _HIST8, 0) M(V, P, _HIST9, 0)

// ---- a row's records and their registration

#define TRD_DATA_ITEM(V, P, S, MASK) {item::P##S, MASK},
#define TRD_COMMAND_PAIR(P, KIND, AT)                                                                              \
    constexpr DataItemRow P##_items[] = {TRD_MEMBERS_##KIND(TRD_DATA_ITEM, _, P)};                                 \
    constexpr CommandRecord read_##P = parameterCommand(item::read_##P, CommandOperation::Read, AT, P##_items);    \
    constexpr CommandRecord write_##P = parameterCommand(item::write_##P, CommandOperation::Write, AT, P##_items);
#define TRD_REGISTER_PAIR(P, KIND, AT) \
    w.add(read_##P);                   \
    w.add(write_##P);
