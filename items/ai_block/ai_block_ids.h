// The items of one analog-input block, named after their role in the block.
//
// The four analog-input blocks carry the same 136 items, each block's under
// its own number: func1_ai_OUT, func2_ai_OUT, ... The lists below name every
// member once; AI_BLOCK_IDS(N) gathers block N's items into an AiBlockIds by
// their catalogue names.
#pragma once

#include "records.h"

// clang-format off
// Variables (and the refresh relation), item::funcN_ai_<member>.
#define AI_BLOCK_VARIABLES(X, N) \
    X(N, validity) X(N, blk_object) X(N, st_rev) X(N, tag_desc) X(N, strategy) X(N, alert_key) \
    X(N, target_mode) X(N, actual_mode) X(N, permitted_mode) X(N, normal_mode) X(N, blk_reserve) \
    X(N, blk_dd_reference) X(N, blk_dd_rev) X(N, blk_profile) X(N, blk_profile_rev) \
    X(N, blk_execution_time) X(N, blk_num_parameters) X(N, blk_index_view_1) X(N, blk_num_view_lists) \
    X(N, blk_parent_class) X(N, blk_class) X(N, disabled_state_alarm_sum) \
    X(N, unreported_state_alarm_sum) X(N, unacknowledged_state_alarm_sum) X(N, current_state_alarm_sum) \
    X(N, batch_id) X(N, batch_unit) X(N, batch_operation) X(N, batch_phase) X(N, OUT) \
    X(N, OUT_STATUS_QUALITY) X(N, OUT_STATUS_LIMIT) X(N, PV_SCALE_UPPER_RANGE_VALUE) \
    X(N, PV_SCALE_LOWER_RANGE_VALUE) X(N, OUT_SCALE_upper_range_value) X(N, OUT_SCALE_lower_range_value) \
    X(N, OUT_SCALE_unit) X(N, OUT_SCALE_decimal_point) X(N, LIN_TYPE) X(N, CHANNEL) X(N, PV_FTIME) \
    X(N, FSAFE_TYPE) X(N, FSAFE_VALUE) X(N, ALARM_HYS) X(N, HI_HI_LIM) X(N, HI_LIM) X(N, LO_LIM) \
    X(N, LO_LO_LIM) X(N, HI_HI_ALM_UNACKNOWLEDGED) X(N, HI_HI_ALM_STATE) X(N, HI_HI_ALM_TIME_STAMP) \
    X(N, HI_HI_ALM_SUBCODE) X(N, HI_HI_ALM_VALUE) X(N, HI_ALM_UNACKNOWLEDGED) X(N, HI_ALM_STATE) \
    X(N, HI_ALM_TIME_STAMP) X(N, HI_ALM_SUBCODE) X(N, HI_ALM_VALUE) X(N, LO_ALM_UNACKNOWLEDGED) \
    X(N, LO_ALM_STATE) X(N, LO_ALM_TIME_STAMP) X(N, LO_ALM_SUBCODE) X(N, LO_ALM_VALUE) \
    X(N, LO_LO_ALM_UNACKNOWLEDGED) X(N, LO_LO_ALM_STATE) X(N, LO_LO_ALM_TIME_STAMP) \
    X(N, LO_LO_ALM_SUBCODE) X(N, LO_LO_ALM_VALUE) X(N, SIMULATE_value) X(N, SIMULATE_status_quality) \
    X(N, SIMULATE_status_limit) X(N, SIMULATE_simulation_enabled) X(N, OUT_UNIT_TEXT) X(N, refresh)

// Read commands, item::read_funcN_ai_<member>.
#define AI_BLOCK_READS(X, N) \
    X(N, blk) X(N, st_rev) X(N, tag_desc) X(N, strategy) X(N, alert_key) X(N, target_mode) X(N, mode) \
    X(N, alarm) X(N, batch) X(N, OUT) X(N, PV_SCALE) X(N, out_scale) X(N, LIN_TYPE) X(N, CHANNEL) \
    X(N, PV_FTIME) X(N, FSAFE_TYPE) X(N, FSAFE_VALUE) X(N, ALARM_HYS) X(N, HI_HI_LIM) X(N, HI_LIM) \
    X(N, LO_LIM) X(N, LO_LO_LIM) X(N, HI_HI_ALM) X(N, HI_ALM) X(N, LO_ALM) X(N, LO_LO_ALM) \
    X(N, SIMULATE) X(N, OUT_UNIT_TEXT)

// Write commands, item::write_funcN_ai_<member>.
#define AI_BLOCK_WRITES(X, N) \
    X(N, tag_desc) X(N, strategy) X(N, alert_key) X(N, target_mode) X(N, batch) X(N, OUT) X(N, pv) \
    X(N, OUT_SCALE) X(N, LIN_TYPE) X(N, CHANNEL) X(N, PV_FTIME) X(N, FSAFE_TYPE) X(N, FSAFE_VALUE) \
    X(N, ALARM_HYS) X(N, HI_HI_LIM) X(N, HI_LIM) X(N, LO_LIM) X(N, LO_LO_LIM) X(N, SIMULATE) \
    X(N, OUT_UNIT_TEXT)

// Menus, item::MENU_funcN_ai<suffix> (the top menu has none).
#define AI_BLOCK_MENUS(X, N) \
    X(N, ) X(N, _OFFLINE) X(N, _out_and_simulation) X(N, _configuration) X(N, _config_scaling) \
    X(N, _simulation) X(N, _simulation_OFFLINE) X(N, __Std_par) X(N, __Std_par_OFFLINE) \
    X(N, _warnings_and_alarms) X(N, _block_par) X(N, _batch)


// One block's item ids: a variable under its member name, a command as
// read_<member> or write_<member>, a menu as MENU<suffix>; the collection, the
// block item and the block's offline channel-change method.
#define AI_BLOCK_FIELD(N, m) ItemId m;
#define AI_BLOCK_READ_FIELD(N, m) ItemId read_##m;
#define AI_BLOCK_WRITE_FIELD(N, m) ItemId write_##m;
#define AI_BLOCK_MENU_FIELD(N, m) ItemId MENU##m;
struct AiBlockIds {
    AI_BLOCK_VARIABLES(AI_BLOCK_FIELD, _)
    AI_BLOCK_READS(AI_BLOCK_READ_FIELD, _)
    AI_BLOCK_WRITES(AI_BLOCK_WRITE_FIELD, _)
    AI_BLOCK_MENUS(AI_BLOCK_MENU_FIELD, _)
    ItemId collection;
    ItemId block;
    ItemId changeChannelOffline;
};
#undef AI_BLOCK_FIELD
#undef AI_BLOCK_READ_FIELD
#undef AI_BLOCK_WRITE_FIELD
#undef AI_BLOCK_MENU_FIELD

// Block N's ids, by the catalogue names of its items.
#define AI_BLOCK_ID(N, m) .m = item::func##N##_ai_##m,
#define AI_BLOCK_READ_ID(N, m) .read_##m = item::read_func##N##_ai_##m,
#define AI_BLOCK_WRITE_ID(N, m) .write_##m = item::write_func##N##_ai_##m,
#define AI_BLOCK_MENU_ID(N, m) .MENU##m = item::MENU_func##N##_ai##m,
#define AI_BLOCK_IDS(N)                                                        \
    AiBlockIds {                                                               \
        AI_BLOCK_VARIABLES(AI_BLOCK_ID, N)                                     \
        AI_BLOCK_READS(AI_BLOCK_READ_ID, N)                                    \
        AI_BLOCK_WRITES(AI_BLOCK_WRITE_ID, N)                                  \
        AI_BLOCK_MENUS(AI_BLOCK_MENU_ID, N)                                    \
        .collection = item::func##N##_ai,                                      \
        .block = item::function_block_##N,                                     \
        .changeChannelOffline = item::method_change_channel##N##_offline,      \
    }
// clang-format on
