// Analog-input block 1: its menus and the mode refresh relation.
//
// The lock-twin menus read the operating-state lock once per request: while
// the device is locked every entry marked WhenLocked is qualified.
#include "ai_block/ai1_section.h"
#include "shared/lock_rules.h"
#include "fillers.h"

namespace {

// The top menu sets neither qualify nor unlockedWhen; each of the six submenus it lists carries
// kLockRule itself.
constexpr MenuEntry kEntries_MENU_func1_ai[] = {
    {.item = item::MENU_func1_ai__Std_par},
    {.item = item::MENU_func1_ai_out_and_simulation},
    {.item = item::MENU_func1_ai_simulation},
    {.item = item::MENU_func1_ai_warnings_and_alarms},
    {.item = item::MENU_func1_ai_configuration},
    {.item = item::MENU_func1_ai_config_scaling},
};
constexpr MenuRecord MENU_func1_ai{
    .id = item::MENU_func1_ai,
    .label = "Analog Input 1  |de|Analog Eingang 1",
    .entries = kEntries_MENU_func1_ai,
};

// Differs from kEntries_MENU_func1_ai only in the first and third entries, which point at the
// _OFFLINE twins of the standard-parameter and simulation menus; the other four submenus are
// shared by both top menus, so editing one of them changes both.
constexpr MenuEntry kEntries_MENU_func1_ai_OFFLINE[] = {
    {.item = item::MENU_func1_ai__Std_par_OFFLINE},
    {.item = item::MENU_func1_ai_out_and_simulation},
    {.item = item::MENU_func1_ai_simulation_OFFLINE},
    {.item = item::MENU_func1_ai_warnings_and_alarms},
    {.item = item::MENU_func1_ai_configuration},
    {.item = item::MENU_func1_ai_config_scaling},
};
constexpr MenuRecord MENU_func1_ai_OFFLINE{
    .id = item::MENU_func1_ai_OFFLINE,
    .label = "Analog Input 1  |de|Analog Eingang 1",
    .entries = kEntries_MENU_func1_ai_OFFLINE,
};

// Lists the three items of kOutRecord in record order, including both status parts.
constexpr MenuEntry kEntries_MENU_func1_ai_out_and_simulation[] = {
    {.item = item::func1_ai_OUT, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_OUT_STATUS_QUALITY, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_OUT_STATUS_LIMIT, .qualify = Qualify::WhenLocked},
};
constexpr MenuRecord MENU_func1_ai_out_and_simulation{
    .id = item::MENU_func1_ai_out_and_simulation,
    .label = "Out value  |de|Ausgangswert",
    .unlockedWhen = &kLockRule,
    .entries = kEntries_MENU_func1_ai_out_and_simulation,
};

// Holds six of the ten variables of ai1_limits.cpp; the four limits sit in the warnings-and-alarms
// menu instead, and ALARM_HYS appears in both menus.
constexpr MenuEntry kEntries_MENU_func1_ai_configuration[] = {
    {.item = item::func1_ai_LIN_TYPE, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_CHANNEL, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_PV_FTIME, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_FSAFE_TYPE, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_FSAFE_VALUE, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_ALARM_HYS, .qualify = Qualify::WhenLocked},
};
constexpr MenuRecord MENU_func1_ai_configuration{
    .id = item::MENU_func1_ai_configuration,
    .label = "Configuration  |de|Konfigurieren",
    .unlockedWhen = &kLockRule,
    .entries = kEntries_MENU_func1_ai_configuration,
};

// Entries do not follow kOutScaleRecord's order: OUT_UNIT_TEXT, a separate parameter at index 35,
// sits between the unit and the decimal point.
constexpr MenuEntry kEntries_MENU_func1_ai_config_scaling[] = {
    {.item = item::func1_ai_PV_SCALE_UPPER_RANGE_VALUE, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_PV_SCALE_LOWER_RANGE_VALUE, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_OUT_SCALE_upper_range_value, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_OUT_SCALE_lower_range_value, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_OUT_SCALE_unit, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_OUT_UNIT_TEXT, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_OUT_SCALE_decimal_point, .qualify = Qualify::WhenLocked},
};
constexpr MenuRecord MENU_func1_ai_config_scaling{
    .id = item::MENU_func1_ai_config_scaling,
    .label = "Scaling  |de|Skalierung",
    .unlockedWhen = &kLockRule,
    .entries = kEntries_MENU_func1_ai_config_scaling,
};

// Same nine items, in the same order, as the offline twin below, but each is qualified only while
// locked under kLockRule. Of the status parts of OUT and SIMULATE only the quality part is listed.
constexpr MenuEntry kEntries_MENU_func1_ai_simulation[] = {
    {.item = item::func1_ai_target_mode, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_actual_mode, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_FSAFE_TYPE, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_FSAFE_VALUE, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_SIMULATE_value, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_SIMULATE_status_quality, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_SIMULATE_simulation_enabled, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_OUT, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_OUT_STATUS_QUALITY, .qualify = Qualify::WhenLocked},
};
constexpr MenuRecord MENU_func1_ai_simulation{
    .id = item::MENU_func1_ai_simulation,
    .label = "Simulation Function Block 1  |de|Simulation Funktionsblock 1",
    .unlockedWhen = &kLockRule,
    .entries = kEntries_MENU_func1_ai_simulation,
};

// Every entry is Always and the record has no unlockedWhen, so these items are qualified whatever
// the lock state; the item list has to be kept in step with kEntries_MENU_func1_ai_simulation by
// hand.
constexpr MenuEntry kEntries_MENU_func1_ai_simulation_OFFLINE[] = {
    {.item = item::func1_ai_target_mode, .qualify = Qualify::Always},
    {.item = item::func1_ai_actual_mode, .qualify = Qualify::Always},
    {.item = item::func1_ai_FSAFE_TYPE, .qualify = Qualify::Always},
    {.item = item::func1_ai_FSAFE_VALUE, .qualify = Qualify::Always},
    {.item = item::func1_ai_SIMULATE_value, .qualify = Qualify::Always},
    {.item = item::func1_ai_SIMULATE_status_quality, .qualify = Qualify::Always},
    {.item = item::func1_ai_SIMULATE_simulation_enabled, .qualify = Qualify::Always},
    {.item = item::func1_ai_OUT, .qualify = Qualify::Always},
    {.item = item::func1_ai_OUT_STATUS_QUALITY, .qualify = Qualify::Always},
};
constexpr MenuRecord MENU_func1_ai_simulation_OFFLINE{
    .id = item::MENU_func1_ai_simulation_OFFLINE,
    .label = "Simulation Function Block 1  |de|Simulation Funktionsblock 1",
    .entries = kEntries_MENU_func1_ai_simulation_OFFLINE,
};

// The last two entries are submenus and carry no qualify; their items are qualified inside
// MENU_func1_ai_block_par and MENU_func1_ai_batch. Of the four alarm-sum items only the current
// state is listed.
constexpr MenuEntry kEntries_MENU_func1_ai__Std_par[] = {
    {.item = item::func1_ai_blk_object, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_st_rev, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_tag_desc, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_strategy, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_alert_key, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_target_mode, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_actual_mode, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_permitted_mode, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_normal_mode, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_current_state_alarm_sum, .qualify = Qualify::WhenLocked},
    {.item = item::MENU_func1_ai_block_par},
    {.item = item::MENU_func1_ai_batch},
};
constexpr MenuRecord MENU_func1_ai__Std_par{
    .id = item::MENU_func1_ai__Std_par,
    .label = "Standard Parameters  |de|Standard Parameter",
    .unlockedWhen = &kLockRule,
    .entries = kEntries_MENU_func1_ai__Std_par,
};

// Matches kEntries_MENU_func1_ai__Std_par entry for entry except target_mode, which is Always
// here; unlike the simulation twin this record keeps kLockRule, so its other entries still depend
// on the lock.
constexpr MenuEntry kEntries_MENU_func1_ai__Std_par_OFFLINE[] = {
    {.item = item::func1_ai_blk_object, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_st_rev, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_tag_desc, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_strategy, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_alert_key, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_target_mode, .qualify = Qualify::Always},
    {.item = item::func1_ai_actual_mode, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_permitted_mode, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_normal_mode, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_current_state_alarm_sum, .qualify = Qualify::WhenLocked},
    {.item = item::MENU_func1_ai_block_par},
    {.item = item::MENU_func1_ai_batch},
};
constexpr MenuRecord MENU_func1_ai__Std_par_OFFLINE{
    .id = item::MENU_func1_ai__Std_par_OFFLINE,
    .label = "Standard Parameters  |de|Standard Parameter",
    .unlockedWhen = &kLockRule,
    .entries = kEntries_MENU_func1_ai__Std_par_OFFLINE,
};

// Each limit is followed by the state and value of its own alarm record, from the upper alarm
// limit down to the lower, with ALARM_HYS last; the unacknowledged, time stamp and subcode items
// of those records have no entry.
constexpr MenuEntry kEntries_MENU_func1_ai_warnings_and_alarms[] = {
    {.item = item::func1_ai_HI_HI_LIM, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_HI_HI_ALM_STATE, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_HI_HI_ALM_VALUE, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_HI_LIM, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_HI_ALM_STATE, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_HI_ALM_VALUE, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_LO_LIM, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_LO_ALM_STATE, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_LO_ALM_VALUE, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_LO_LO_LIM, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_LO_LO_ALM_STATE, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_LO_LO_ALM_VALUE, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_ALARM_HYS, .qualify = Qualify::WhenLocked},
};
constexpr MenuRecord MENU_func1_ai_warnings_and_alarms{
    .id = item::MENU_func1_ai_warnings_and_alarms,
    .label = "Warnings and Alarms AI1|de|Warnungen und Alarme AE1",
    .unlockedWhen = &kLockRule,
    .entries = kEntries_MENU_func1_ai_warnings_and_alarms,
};

// Lists the first nine items of kBlockObjectRecord in record order; num_parameters, index_view_1
// and num_view_lists are read by the index-0 command but have no entry here.
constexpr MenuEntry kEntries_MENU_func1_ai_block_par[] = {
    {.item = item::func1_ai_blk_reserve, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_blk_object, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_blk_parent_class, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_blk_class, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_blk_dd_reference, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_blk_dd_rev, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_blk_profile, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_blk_profile_rev, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_blk_execution_time, .qualify = Qualify::WhenLocked},
};
constexpr MenuRecord MENU_func1_ai_block_par{
    .id = item::MENU_func1_ai_block_par,
    .label = "Block Parameters  |de|Block Parameter",
    .unlockedWhen = &kLockRule,
    .entries = kEntries_MENU_func1_ai_block_par,
};

// All four items of kBatchRecord, in record order, so this menu shows exactly what the index-8
// read and write carry.
constexpr MenuEntry kEntries_MENU_func1_ai_batch[] = {
    {.item = item::func1_ai_batch_id, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_batch_unit, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_batch_operation, .qualify = Qualify::WhenLocked},
    {.item = item::func1_ai_batch_phase, .qualify = Qualify::WhenLocked},
};
constexpr MenuRecord MENU_func1_ai_batch{
    .id = item::MENU_func1_ai_batch,
    .label = "Batch",
    .unlockedWhen = &kLockRule,
    .entries = kEntries_MENU_func1_ai_batch,
};

// The refresh record pairs the target mode, under changed, with the actual mode, under reread; the
// target mode is its own parameter at index 5 while the actual mode is one item of the index-6
// mode record.
constexpr ItemId kRefreshReread[] = {item::func1_ai_actual_mode};
constexpr ItemId kRefreshChanged[] = {item::func1_ai_target_mode};
constexpr RefreshRecord func1_ai_refresh{.id = item::func1_ai_refresh, .reread = kRefreshReread,
                                         .changed = kRefreshChanged};

}  // namespace

// Adds all twelve menus and the refresh record once each; the top menus name their submenus only
// by ItemId, and each of those submenus is added here as a record of its own.
void registerAi1Menus(AttributeTableWriter& w)
{
    w.add(MENU_func1_ai);
    w.add(MENU_func1_ai_OFFLINE);
    w.add(MENU_func1_ai_out_and_simulation);
    w.add(MENU_func1_ai_configuration);
    w.add(MENU_func1_ai_config_scaling);
    w.add(MENU_func1_ai_simulation);
    w.add(MENU_func1_ai_simulation_OFFLINE);
    w.add(MENU_func1_ai__Std_par);
    w.add(MENU_func1_ai__Std_par_OFFLINE);
    w.add(MENU_func1_ai_warnings_and_alarms);
    w.add(MENU_func1_ai_block_par);
    w.add(MENU_func1_ai_batch);
    w.add(func1_ai_refresh);
}
