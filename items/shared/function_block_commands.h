// The read and write commands of a function block's parameters (the
// analog-input and the totalizer blocks), made from one row per parameter over
// a block's data B: a template parameter whose B.ids names the block's items
// by their member names (the item's name less the block's prefix), B.ids.block
// the block item every command addresses.
//
// A row is X(N, ACCESS, READ, WRITE, INDEX, ITEMS, CODES):
//   N       passed through: the block's number where the rows make the ids
//           (the block's item lists), the type of the block's data where they
//           make the records (FB_COMMANDS below);
//   ACCESS  READ_ONLY: a read command alone; READ_WRITE: a read and a write
//           command;
//   READ    the read command B.ids.read_<READ>, record read_<READ><B>;
//   WRITE   the write command B.ids.write_<WRITE>, record write_<WRITE><B>
//           (empty for READ_ONLY);
//   INDEX   the index relative to the block item, for both commands;
//   ITEMS   the data items both commands move, in transfer order:
//           FB_ITEMS_<ITEMS>(M, READ), M(member, mask), below or, for a kind
//           of one block's own, beside its rows (the read carries them in its
//           reply, the write in its request);
//   CODES   FAILURE: the read-failure response codes (shared/response_codes.h);
//           NONE: none.
// clang-format off
#pragma once

#include <span>

#include "shared/parameter_commands.h"
#include "shared/response_codes.h"

// The block header's parameters, alike in every function block.
#define FB_HEADER_PARAMETERS(X, N) \
    X(N, READ_ONLY,  blk,         ,            0, BLOCK_OBJECT, FAILURE) \
    X(N, READ_ONLY,  st_rev,      ,            1, ONE,          FAILURE) \
    X(N, READ_WRITE, tag_desc,    tag_desc,    2, ONE,          FAILURE) \
    X(N, READ_WRITE, strategy,    strategy,    3, ONE,          FAILURE) \
    X(N, READ_WRITE, alert_key,   alert_key,   4, ONE,          FAILURE) \
    X(N, READ_WRITE, target_mode, target_mode, 5, ONE,          FAILURE) \
    X(N, READ_ONLY,  mode,        ,            6, MODE,         FAILURE) \
    X(N, READ_ONLY,  alarm,       ,            7, ALARM_SUM,    FAILURE) \
    X(N, READ_WRITE, batch,       batch,       8, BATCH,        FAILURE)

// ---- data items: M(member, mask); P is the row's READ

// The variable P itself.
#define FB_ITEMS_ONE(M, P) M(P, 0)
// A value and its status: the quality in bits 2-7, the limit in bits 0-1.
#define FB_ITEMS_VALUE_STATUS(M, P) \
    M(P, 0) M(P##_STATUS_QUALITY, kStatusQualityMask) M(P##_STATUS_LIMIT, kStatusLimitMask)
// The block-object record, in its layout (not in id order).
#define FB_ITEMS_BLOCK_OBJECT(M, P) \
    M(blk_reserve, 0) M(blk_object, 0) M(blk_parent_class, 0) M(blk_class, 0) M(blk_dd_reference, 0) \
    M(blk_dd_rev, 0) M(blk_profile, 0) M(blk_profile_rev, 0) M(blk_execution_time, 0) \
    M(blk_num_parameters, 0) M(blk_index_view_1, 0) M(blk_num_view_lists, 0)
#define FB_ITEMS_MODE(M, P) M(actual_mode, 0) M(permitted_mode, 0) M(normal_mode, 0)
#define FB_ITEMS_ALARM_SUM(M, P) \
    M(current_state_alarm_sum, 0) M(unacknowledged_state_alarm_sum, 0) M(unreported_state_alarm_sum, 0) \
    M(disabled_state_alarm_sum, 0)
#define FB_ITEMS_BATCH(M, P) M(batch_id, 0) M(batch_unit, 0) M(batch_operation, 0) M(batch_phase, 0)

#define FB_CODES_FAILURE kReadFailureResponseCodes
#define FB_CODES_NONE std::span<const ResponseCodeRow>{}

// The write command's part of a row: there for READ_WRITE, not for READ_ONLY.
#define FB_WRITE_PART_READ_ONLY(...)
#define FB_WRITE_PART_READ_WRITE(...) __VA_ARGS__

// ---- a row's records (for a block's data of type DATA) and their registration

#define FB_DATA_ITEM(member, mask) {B.ids.member, mask},
// The row's data items READ_items<B>, its read command and (READ_WRITE) its
// write command over them.
#define FB_COMMANDS(DATA, ACCESS, READ, WRITE, INDEX, ITEMS, CODES)                                                 \
    template <const DATA& B>                                                                                        \
    inline constexpr DataItemRow READ##_items[] = {FB_ITEMS_##ITEMS(FB_DATA_ITEM, READ)};                           \
    template <const DATA& B>                                                                                        \
    inline constexpr CommandRecord read_##READ = parameterCommand(                                                  \
        B.ids.read_##READ, CommandOperation::Read, onBlock(B.ids.block, INDEX), READ##_items<B>, FB_CODES_##CODES); \
    FB_WRITE_PART_##ACCESS(                                                                                         \
        template <const DATA& B>                                                                                    \
        inline constexpr CommandRecord write_##WRITE = parameterCommand(                                            \
            B.ids.write_##WRITE, CommandOperation::Write, onBlock(B.ids.block, INDEX), READ##_items<B>,             \
            FB_CODES_##CODES);)
// In a function template over the block's data B, with the table writer w.
#define FB_REGISTER_COMMANDS(N, ACCESS, READ, WRITE, INDEX, ITEMS, CODES) \
    w.add(read_##READ<B>);                                                \
    FB_WRITE_PART_##ACCESS(w.add(write_##WRITE<B>);)

// The id members of a row's commands: ItemId read_<READ>, write_<WRITE>.
#define FB_COMMAND_ID_FIELDS(N, ACCESS, READ, WRITE, INDEX, ITEMS, CODES) \
    ItemId read_##READ;                                                   \
    FB_WRITE_PART_##ACCESS(ItemId write_##WRITE;)
// clang-format on
