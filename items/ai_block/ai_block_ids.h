// The items of one analog-input block, named after their role in the block.
//
// The four analog-input blocks carry the same items, each block's under
// its own number: func1_ai_OUT, func2_ai_OUT, ... The lists below name every
// member once (the commands by the parameter each moves, with its index and
// data items); AI_BLOCK_IDS(N) gathers block N's items into an AiBlockIds by
// their catalogue names, and the block's records are registered by the same
// lists.
#pragma once

#include "records.h"
#include "shared/function_block_commands.h"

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

// The parameters, one row each (shared/function_block_commands.h): the read
// command item::read_funcN_ai_<READ>, the write command
// item::write_funcN_ai_<WRITE> (two of them named otherwise than their read).
// The block header, then the block's own parameters from index 10 (the alarm
// records read only).
#define AI_BLOCK_PARAMETERS(X, N) \
    FB_HEADER_PARAMETERS(X, N) \
    X(N, READ_WRITE, OUT,           OUT,           10, VALUE_STATUS, FAILURE) \
    X(N, READ_WRITE, PV_SCALE,      pv,            11, PV_SCALE,     FAILURE) \
    X(N, READ_WRITE, out_scale,     OUT_SCALE,     12, OUT_SCALE,    FAILURE) \
    X(N, READ_WRITE, LIN_TYPE,      LIN_TYPE,      13, ONE,          FAILURE) \
    X(N, READ_WRITE, CHANNEL,       CHANNEL,       14, ONE,          FAILURE) \
    X(N, READ_WRITE, PV_FTIME,      PV_FTIME,      16, ONE,          FAILURE) \
    X(N, READ_WRITE, FSAFE_TYPE,    FSAFE_TYPE,    17, ONE,          FAILURE) \
    X(N, READ_WRITE, FSAFE_VALUE,   FSAFE_VALUE,   18, ONE,          FAILURE) \
    X(N, READ_WRITE, ALARM_HYS,     ALARM_HYS,     19, ONE,          FAILURE) \
    X(N, READ_WRITE, HI_HI_LIM,     HI_HI_LIM,     21, ONE,          FAILURE) \
    X(N, READ_WRITE, HI_LIM,        HI_LIM,        23, ONE,          FAILURE) \
    X(N, READ_WRITE, LO_LIM,        LO_LIM,        25, ONE,          FAILURE) \
    X(N, READ_WRITE, LO_LO_LIM,     LO_LO_LIM,     27, ONE,          FAILURE) \
    X(N, READ_ONLY,  HI_HI_ALM,     ,              30, ALARM,        FAILURE) \
    X(N, READ_ONLY,  HI_ALM,        ,              31, ALARM,        FAILURE) \
    X(N, READ_ONLY,  LO_ALM,        ,              32, ALARM,        FAILURE) \
    X(N, READ_ONLY,  LO_LO_ALM,     ,              33, ALARM,        FAILURE) \
    X(N, READ_WRITE, SIMULATE,      SIMULATE,      34, SIMULATE,     FAILURE) \
    X(N, READ_WRITE, OUT_UNIT_TEXT, OUT_UNIT_TEXT, 35, ONE,          FAILURE)

// The block's own record kinds, M(member, mask): the two scales, an alarm
// record's five elements (P_UNACKNOWLEDGED ...), and the simulation record,
// its status before its value.
#define FB_ITEMS_PV_SCALE(M, P) M(PV_SCALE_UPPER_RANGE_VALUE, 0) M(PV_SCALE_LOWER_RANGE_VALUE, 0)
#define FB_ITEMS_OUT_SCALE(M, P) \
    M(OUT_SCALE_upper_range_value, 0) M(OUT_SCALE_lower_range_value, 0) M(OUT_SCALE_unit, 0) \
    M(OUT_SCALE_decimal_point, 0)
#define FB_ITEMS_ALARM(M, P) \
    M(P##_UNACKNOWLEDGED, 0) M(P##_STATE, 0) M(P##_TIME_STAMP, 0) M(P##_SUBCODE, 0) M(P##_VALUE, 0)
#define FB_ITEMS_SIMULATE(M, P) \
    M(SIMULATE_status_quality, kStatusQualityMask) M(SIMULATE_status_limit, kStatusLimitMask) \
    M(SIMULATE_value, 0) M(SIMULATE_simulation_enabled, 0)

// Menus, item::MENU_funcN_ai<suffix> (the top menu has none).
#define AI_BLOCK_MENUS(X, N) \
    X(N, ) X(N, _OFFLINE) X(N, _out_and_simulation) X(N, _configuration) X(N, _config_scaling) \
    X(N, _simulation) X(N, _simulation_OFFLINE) X(N, __Std_par) X(N, __Std_par_OFFLINE) \
    X(N, _warnings_and_alarms) X(N, _block_par) X(N, _batch)


// One block's item ids: a variable under its member name, a command as
// read_<READ> or write_<WRITE>, a menu as MENU<suffix>; the collection, the
// block item and the block's offline channel-change method.
#define AI_BLOCK_FIELD(N, m) ItemId m;
#define AI_BLOCK_MENU_FIELD(N, m) ItemId MENU##m;
struct AiBlockIds {
    AI_BLOCK_VARIABLES(AI_BLOCK_FIELD, _)
    AI_BLOCK_PARAMETERS(FB_COMMAND_ID_FIELDS, _)
    AI_BLOCK_MENUS(AI_BLOCK_MENU_FIELD, _)
    ItemId collection;
    ItemId block;
    ItemId changeChannelOffline;
};
#undef AI_BLOCK_FIELD
#undef AI_BLOCK_MENU_FIELD

// Block N's ids, by the catalogue names of its items.
#define AI_BLOCK_ID(N, m) .m = item::func##N##_ai_##m,
#define AI_BLOCK_COMMAND_IDS(N, ACCESS, READ, WRITE, INDEX, ITEMS, CODES) \
    .read_##READ = item::read_func##N##_ai_##READ, \
    FB_WRITE_PART_##ACCESS(.write_##WRITE = item::write_func##N##_ai_##WRITE, )
#define AI_BLOCK_MENU_ID(N, m) .MENU##m = item::MENU_func##N##_ai##m,
#define AI_BLOCK_IDS(N)                                                        \
    AiBlockIds {                                                               \
        AI_BLOCK_VARIABLES(AI_BLOCK_ID, N)                                     \
        AI_BLOCK_PARAMETERS(AI_BLOCK_COMMAND_IDS, N)                           \
        AI_BLOCK_MENUS(AI_BLOCK_MENU_ID, N)                                    \
        .collection = item::func##N##_ai,                                      \
        .block = item::function_block_##N,                                     \
        .changeChannelOffline = item::method_change_channel##N##_offline,      \
    }
// clang-format on
