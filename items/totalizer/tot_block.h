// A totalizer block: the ids of its items and the data by which one block
// differs from the other. The records of both blocks are made from one
// description (tot_header.cpp, tot_variables.cpp, tot_commands.cpp,
// tot_menus.cpp) over a block's data (tot_blocks.h).
#pragma once

#include "attribute_table.h"
#include "records.h"
#include "shared/function_block_commands.h"

// ---- the items of a block, by the name they carry after the block's prefix ----

// Variables: func<N>_tot_<member>.
#define TOT_VARIABLES(X, N)                                                                                          \
    X(N, validity) X(N, blk_object) X(N, st_rev) X(N, tag_desc) X(N, strategy) X(N, alert_key) X(N, target_mode)    \
    X(N, actual_mode) X(N, permitted_mode) X(N, normal_mode) X(N, blk_reserve) X(N, blk_dd_reference)               \
    X(N, blk_dd_rev) X(N, blk_profile) X(N, blk_profile_rev) X(N, blk_execution_time) X(N, blk_num_parameters)      \
    X(N, blk_index_view_1) X(N, blk_num_view_lists) X(N, blk_parent_class) X(N, blk_class)                         \
    X(N, disabled_state_alarm_sum) X(N, unreported_state_alarm_sum) X(N, unacknowledged_state_alarm_sum)           \
    X(N, current_state_alarm_sum) X(N, batch_id) X(N, batch_unit) X(N, batch_operation) X(N, batch_phase)          \
    X(N, TOTAL) X(N, TOTAL_STATUS_QUALITY) X(N, TOTAL_STATUS_LIMIT) X(N, UNIT_TOT) X(N, CHANNEL) X(N, overflow)    \
    X(N, SET_TOT) X(N, MODE_TOT) X(N, FAIL_TOT) X(N, PRESET_TOT) X(N, ALARM_HYS) X(N, HI_HI_LIM) X(N, HI_LIM)      \
    X(N, LO_LIM) X(N, LO_LO_LIM)

// The parameters, one row each (shared/function_block_commands.h): the read
// command read_func<N>_tot_<READ>, the write command write_func<N>_tot_<WRITE>.
// The block header, then the totalizer's own parameters from index 10 (the
// alarm records read only); the overflow flag alone carries no response codes.
// clang-format off
#define TOT_PARAMETERS(X, N) \
    FB_HEADER_PARAMETERS(X, N) \
    X(N, READ_WRITE, TOTAL,      TOTAL,      10, VALUE_STATUS, FAILURE) \
    X(N, READ_WRITE, UNIT_TOT,   UNIT_TOT,   11, ONE,          FAILURE) \
    X(N, READ_WRITE, CHANNEL,    CHANNEL,    12, ONE,          FAILURE) \
    X(N, READ_WRITE, SET_TOT,    SET_TOT,    13, ONE,          FAILURE) \
    X(N, READ_WRITE, MODE_TOT,   MODE_TOT,   14, ONE,          FAILURE) \
    X(N, READ_WRITE, FAIL_TOT,   FAIL_TOT,   15, ONE,          FAILURE) \
    X(N, READ_WRITE, PRESET_TOT, PRESET_TOT, 16, ONE,          FAILURE) \
    X(N, READ_WRITE, ALARM_HYS,  ALARM_HYS,  17, ONE,          FAILURE) \
    X(N, READ_WRITE, HI_HI_LIM,  HI_HI_LIM,  18, ONE,          FAILURE) \
    X(N, READ_WRITE, HI_LIM,     HI_LIM,     19, ONE,          FAILURE) \
    X(N, READ_WRITE, LO_LIM,     LO_LIM,     20, ONE,          FAILURE) \
    X(N, READ_WRITE, LO_LO_LIM,  LO_LO_LIM,  21, ONE,          FAILURE) \
    X(N, READ_ONLY,  HI_HI_ALM,  ,           22, ALARM_RECORD, FAILURE) \
    X(N, READ_ONLY,  HI_ALM,     ,           23, ALARM_RECORD, FAILURE) \
    X(N, READ_ONLY,  LO_ALM,     ,           24, ALARM_RECORD, FAILURE) \
    X(N, READ_ONLY,  LO_LO_ALM,  ,           25, ALARM_RECORD, FAILURE) \
    X(N, READ_WRITE, overflow,   overflow,   37, ONE,          NONE)
// An alarm record's five elements, B.ids.alarm.<P>.
#define FB_ITEMS_ALARM_RECORD(M, P) \
    M(alarm.P.unacknowledged, 0) M(alarm.P.state, 0) M(alarm.P.timeStamp, 0) M(alarm.P.subcode, 0) \
    M(alarm.P.value, 0)
// clang-format on

// Menus: MENU_func<N>_tot_<member>. The block's top menu (MENU_func<N>_tot) and
// its standard-parameter menus (MENU_func<N>_tot__Std_par...) do not follow
// the pattern and are named in TOT_BLOCK_IDS.
#define TOT_MENUS(X, N)                                                                                              \
    X(N, OFFLINE) X(N, simulation) X(N, simulation_OFFLINE) X(N, value) X(N, HI_HI_LIM) X(N, HI_LIM) X(N, LO_LIM)  \
    X(N, LO_LO_LIM) X(N, configuration) X(N, configuration_OFFLINE) X(N, block_par) X(N, batch)                    \
    X(N, warnings_and_alarms)

// Alarm records: the five elements func<N>_tot_<record>_UNACKNOWLEDGED ...
// _VALUE (the record's read command is among the parameters).
#define TOT_ALARM_RECORDS(X, N) X(N, HI_HI_ALM) X(N, HI_ALM) X(N, LO_ALM) X(N, LO_LO_ALM)

#define TOT_ID_MEMBER(N, m) ItemId m;
#define TOT_ALARM_ID_MEMBER(N, r) TotAlarmRecordIds r;

struct TotAlarmRecordIds {
    ItemId unacknowledged, state, timeStamp, subcode, value;
};

struct TotBlockIds {
    TOT_VARIABLES(TOT_ID_MEMBER, )
    TOT_PARAMETERS(FB_COMMAND_ID_FIELDS, )
    struct {
        ItemId top;
        TOT_MENUS(TOT_ID_MEMBER, )
        ItemId Std_par, Std_par_OFFLINE;
    } menu;
    struct {
        TOT_ALARM_RECORDS(TOT_ALARM_ID_MEMBER, )
    } alarm;
    ItemId block;       // function_block_<N>_tot
    ItemId collection;  // func<N>_tot
    ItemId refresh;     // func<N>_sim_refresh
    ItemId view;        // tot<N>phy, the collection of the totalizer view's variables
};

#define TOT_VARIABLE_ID(N, m) .m = item::func##N##_tot_##m,
#define TOT_COMMAND_IDS(N, ACCESS, READ, WRITE, INDEX, ITEMS, CODES)                                                \
    .read_##READ = item::read_func##N##_tot_##READ,                                                                  \
    FB_WRITE_PART_##ACCESS(.write_##WRITE = item::write_func##N##_tot_##WRITE, )
#define TOT_MENU_ID(N, m) .m = item::MENU_func##N##_tot_##m,
#define TOT_ALARM_ID(N, r)                                                                                           \
    .r = {item::func##N##_tot_##r##_UNACKNOWLEDGED, item::func##N##_tot_##r##_STATE,                             \
          item::func##N##_tot_##r##_TIME_STAMP, item::func##N##_tot_##r##_SUBCODE, item::func##N##_tot_##r##_VALUE},

// The ids of totalizer block N.
#define TOT_BLOCK_IDS(N)                                                                                             \
    {                                                                                                                \
        TOT_VARIABLES(TOT_VARIABLE_ID, N)                                                                            \
        TOT_PARAMETERS(TOT_COMMAND_IDS, N)                                                                           \
        .menu = {.top = item::MENU_func##N##_tot, TOT_MENUS(TOT_MENU_ID, N).Std_par = item::MENU_func##N##_tot__Std_par,   \
                 .Std_par_OFFLINE = item::MENU_func##N##_tot__Std_par_OFFLINE},                                      \
        .alarm = {TOT_ALARM_RECORDS(TOT_ALARM_ID, N)},                                                               \
        .block = item::function_block_##N##_tot, .collection = item::func##N##_tot,                                  \
        .refresh = item::func##N##_sim_refresh, .view = item::tot##N##phy,                                           \
    }

// ---- what differs between the blocks ----------------------------------------

// A variable of the totalizer view that the block's menus show through the
// view collection, under a member name of its own.
struct TotViewMember {
    const char* member;
    ItemId item;
};

struct TotBlockData {
    TotBlockIds ids;

    // The block item's number: `number`, or `numberIfTrue` while `numberWhen` holds.
    int number;
    const Cond* numberWhen = nullptr;
    int numberIfTrue = 0;

    // Texts of the block's own.
    const char* tagDefault;       // default of the tag
    const char* totalLabel;       // label of the total
    const char* menuLabel;        // the two top menus
    const char* simulationLabel;  // the two simulation menus
    const char* warningsLabel;    // the warnings-and-alarms menu

    // The total and its status may be written while this holds.
    const Cond* totalWritable;
    // The unit offers the empty unit after its fixed units while this holds.
    const Cond* emptyUnitWhen;

    // The view collection's members: unit, channel and totalizer mode.
    TotViewMember viewUnit, viewChannel, viewMode;
    // The value and configuration menus' unit and mode entries (not the
    // channel's) follow the view's channel: present only while `viewEntryWhen`
    // holds, or (while unlocked) qualified unless `viewEntryPlainWhen` holds.
    const Cond* viewEntryWhen = nullptr;
    const Cond* viewEntryPlainWhen = nullptr;

    // The standard-parameter menus' alarm-sum entry: plain, or qualified while locked.
    Qualify stdParAlarmSum;
    // The offline configuration menu's preset entry: always qualified, or while locked.
    Qualify offlinePreset;
};

// The section's registration (listed in items/sections.cpp): both blocks.
void registerTotalizerBlocksSection(AttributeTableWriter& w);

// The four parts of a block's records.
template <const TotBlockData& B>
void registerTotHeader(AttributeTableWriter& w);
template <const TotBlockData& B>
void registerTotVariables(AttributeTableWriter& w);
template <const TotBlockData& B>
void registerTotCommands(AttributeTableWriter& w);
template <const TotBlockData& B>
void registerTotMenus(AttributeTableWriter& w);
