// Analog-input block 1: its menus and the mode refresh relation.
//
// The lock-twin menus read the operating-state lock once per request: while
// the device is locked every entry marked WhenLocked is qualified.
#include "ai_block/ai1_section.h"
#include "shared/lock_rules.h"
#include "fillers.h"

namespace {

constexpr MenuEntry kEntries_MENU_func1_ai[] = {
    {.item = 250},  // MENU_func1_ai__Std_par
    {.item = 245},  // MENU_func1_ai_out_and_simulation
    {.item = 248},  // MENU_func1_ai_simulation
    {.item = 252},  // MENU_func1_ai_warnings_and_alarms
    {.item = 246},  // MENU_func1_ai_configuration
    {.item = 247},  // MENU_func1_ai_config_scaling
};
constexpr MenuRecord MENU_func1_ai{
    .id = 243,
    .name = "MENU_func1_ai",
    .label = "Analog Input 1  |de|Analog Eingang 1",
    .entries = kEntries_MENU_func1_ai,
};

constexpr MenuEntry kEntries_MENU_func1_ai_OFFLINE[] = {
    {.item = 251},  // MENU_func1_ai__Std_par_OFFLINE
    {.item = 245},  // MENU_func1_ai_out_and_simulation
    {.item = 249},  // MENU_func1_ai_simulation_OFFLINE
    {.item = 252},  // MENU_func1_ai_warnings_and_alarms
    {.item = 246},  // MENU_func1_ai_configuration
    {.item = 247},  // MENU_func1_ai_config_scaling
};
constexpr MenuRecord MENU_func1_ai_OFFLINE{
    .id = 244,
    .name = "MENU_func1_ai_OFFLINE",
    .label = "Analog Input 1  |de|Analog Eingang 1",
    .entries = kEntries_MENU_func1_ai_OFFLINE,
};

constexpr MenuEntry kEntries_MENU_func1_ai_out_and_simulation[] = {
    {.item = 167, .qualify = Qualify::WhenLocked},  // func1_ai_OUT
    {.item = 168, .qualify = Qualify::WhenLocked},  // func1_ai_OUT_STATUS_QUALITY
    {.item = 169, .qualify = Qualify::WhenLocked},  // func1_ai_OUT_STATUS_LIMIT
};
constexpr MenuRecord MENU_func1_ai_out_and_simulation{
    .id = 245,
    .name = "MENU_func1_ai_out_and_simulation",
    .label = "Out value  |de|Ausgangswert",
    .unlockedWhen = &kLockRule,
    .entries = kEntries_MENU_func1_ai_out_and_simulation,
};

constexpr MenuEntry kEntries_MENU_func1_ai_configuration[] = {
    {.item = 182, .qualify = Qualify::WhenLocked},  // func1_ai_LIN_TYPE
    {.item = 185, .qualify = Qualify::WhenLocked},  // func1_ai_CHANNEL
    {.item = 188, .qualify = Qualify::WhenLocked},  // func1_ai_PV_FTIME
    {.item = 191, .qualify = Qualify::WhenLocked},  // func1_ai_FSAFE_TYPE
    {.item = 194, .qualify = Qualify::WhenLocked},  // func1_ai_FSAFE_VALUE
    {.item = 197, .qualify = Qualify::WhenLocked},  // func1_ai_ALARM_HYS
};
constexpr MenuRecord MENU_func1_ai_configuration{
    .id = 246,
    .name = "MENU_func1_ai_configuration",
    .label = "Configuration  |de|Konfigurieren",
    .unlockedWhen = &kLockRule,
    .entries = kEntries_MENU_func1_ai_configuration,
};

constexpr MenuEntry kEntries_MENU_func1_ai_config_scaling[] = {
    {.item = 172, .qualify = Qualify::WhenLocked},  // func1_ai_PV_SCALE_UPPER_RANGE_VALUE
    {.item = 173, .qualify = Qualify::WhenLocked},  // func1_ai_PV_SCALE_LOWER_RANGE_VALUE
    {.item = 176, .qualify = Qualify::WhenLocked},  // func1_ai_OUT_SCALE_upper_range_value
    {.item = 177, .qualify = Qualify::WhenLocked},  // func1_ai_OUT_SCALE_lower_range_value
    {.item = 178, .qualify = Qualify::WhenLocked},  // func1_ai_OUT_SCALE_unit
    {.item = 242, .qualify = Qualify::WhenLocked},  // func1_ai_OUT_UNIT_TEXT
    {.item = 179, .qualify = Qualify::WhenLocked},  // func1_ai_OUT_SCALE_decimal_point
};
constexpr MenuRecord MENU_func1_ai_config_scaling{
    .id = 247,
    .name = "MENU_func1_ai_config_scaling",
    .label = "Scaling  |de|Skalierung",
    .unlockedWhen = &kLockRule,
    .entries = kEntries_MENU_func1_ai_config_scaling,
};

constexpr MenuEntry kEntries_MENU_func1_ai_simulation[] = {
    {.item = 126, .qualify = Qualify::WhenLocked},  // func1_ai_target_mode
    {.item = 127, .qualify = Qualify::WhenLocked},  // func1_ai_actual_mode
    {.item = 191, .qualify = Qualify::WhenLocked},  // func1_ai_FSAFE_TYPE
    {.item = 194, .qualify = Qualify::WhenLocked},  // func1_ai_FSAFE_VALUE
    {.item = 236, .qualify = Qualify::WhenLocked},  // func1_ai_SIMULATE_value
    {.item = 237, .qualify = Qualify::WhenLocked},  // func1_ai_SIMULATE_status_quality
    {.item = 239, .qualify = Qualify::WhenLocked},  // func1_ai_SIMULATE_simulation_enabled
    {.item = 167, .qualify = Qualify::WhenLocked},  // func1_ai_OUT
    {.item = 168, .qualify = Qualify::WhenLocked},  // func1_ai_OUT_STATUS_QUALITY
};
constexpr MenuRecord MENU_func1_ai_simulation{
    .id = 248,
    .name = "MENU_func1_ai_simulation",
    .label = "Simulation Function Block 1  |de|Simulation Funktionsblock 1",
    .unlockedWhen = &kLockRule,
    .entries = kEntries_MENU_func1_ai_simulation,
};

constexpr MenuEntry kEntries_MENU_func1_ai_simulation_OFFLINE[] = {
    {.item = 126, .qualify = Qualify::Always},  // func1_ai_target_mode
    {.item = 127, .qualify = Qualify::Always},  // func1_ai_actual_mode
    {.item = 191, .qualify = Qualify::Always},  // func1_ai_FSAFE_TYPE
    {.item = 194, .qualify = Qualify::Always},  // func1_ai_FSAFE_VALUE
    {.item = 236, .qualify = Qualify::Always},  // func1_ai_SIMULATE_value
    {.item = 237, .qualify = Qualify::Always},  // func1_ai_SIMULATE_status_quality
    {.item = 239, .qualify = Qualify::Always},  // func1_ai_SIMULATE_simulation_enabled
    {.item = 167, .qualify = Qualify::Always},  // func1_ai_OUT
    {.item = 168, .qualify = Qualify::Always},  // func1_ai_OUT_STATUS_QUALITY
};
constexpr MenuRecord MENU_func1_ai_simulation_OFFLINE{
    .id = 249,
    .name = "MENU_func1_ai_simulation_OFFLINE",
    .label = "Simulation Function Block 1  |de|Simulation Funktionsblock 1",
    .entries = kEntries_MENU_func1_ai_simulation_OFFLINE,
};

constexpr MenuEntry kEntries_MENU_func1_ai__Std_par[] = {
    {.item = 121, .qualify = Qualify::WhenLocked},  // func1_ai_blk_object
    {.item = 122, .qualify = Qualify::WhenLocked},  // func1_ai_st_rev
    {.item = 123, .qualify = Qualify::WhenLocked},  // func1_ai_tag_desc
    {.item = 124, .qualify = Qualify::WhenLocked},  // func1_ai_strategy
    {.item = 125, .qualify = Qualify::WhenLocked},  // func1_ai_alert_key
    {.item = 126, .qualify = Qualify::WhenLocked},  // func1_ai_target_mode
    {.item = 127, .qualify = Qualify::WhenLocked},  // func1_ai_actual_mode
    {.item = 128, .qualify = Qualify::WhenLocked},  // func1_ai_permitted_mode
    {.item = 129, .qualify = Qualify::WhenLocked},  // func1_ai_normal_mode
    {.item = 158, .qualify = Qualify::WhenLocked},  // func1_ai_current_state_alarm_sum
    {.item = 253},  // MENU_func1_ai_block_par
    {.item = 254},  // MENU_func1_ai_batch
};
constexpr MenuRecord MENU_func1_ai__Std_par{
    .id = 250,
    .name = "MENU_func1_ai__Std_par",
    .label = "Standard Parameters  |de|Standard Parameter",
    .unlockedWhen = &kLockRule,
    .entries = kEntries_MENU_func1_ai__Std_par,
};

constexpr MenuEntry kEntries_MENU_func1_ai__Std_par_OFFLINE[] = {
    {.item = 121, .qualify = Qualify::WhenLocked},  // func1_ai_blk_object
    {.item = 122, .qualify = Qualify::WhenLocked},  // func1_ai_st_rev
    {.item = 123, .qualify = Qualify::WhenLocked},  // func1_ai_tag_desc
    {.item = 124, .qualify = Qualify::WhenLocked},  // func1_ai_strategy
    {.item = 125, .qualify = Qualify::WhenLocked},  // func1_ai_alert_key
    {.item = 126, .qualify = Qualify::Always},  // func1_ai_target_mode
    {.item = 127, .qualify = Qualify::WhenLocked},  // func1_ai_actual_mode
    {.item = 128, .qualify = Qualify::WhenLocked},  // func1_ai_permitted_mode
    {.item = 129, .qualify = Qualify::WhenLocked},  // func1_ai_normal_mode
    {.item = 158, .qualify = Qualify::WhenLocked},  // func1_ai_current_state_alarm_sum
    {.item = 253},  // MENU_func1_ai_block_par
    {.item = 254},  // MENU_func1_ai_batch
};
constexpr MenuRecord MENU_func1_ai__Std_par_OFFLINE{
    .id = 251,
    .name = "MENU_func1_ai__Std_par_OFFLINE",
    .label = "Standard Parameters  |de|Standard Parameter",
    .unlockedWhen = &kLockRule,
    .entries = kEntries_MENU_func1_ai__Std_par_OFFLINE,
};

constexpr MenuEntry kEntries_MENU_func1_ai_warnings_and_alarms[] = {
    {.item = 200, .qualify = Qualify::WhenLocked},  // func1_ai_HI_HI_LIM
    {.item = 212, .qualify = Qualify::WhenLocked},  // func1_ai_HI_HI_ALM_STATE
    {.item = 215, .qualify = Qualify::WhenLocked},  // func1_ai_HI_HI_ALM_VALUE
    {.item = 203, .qualify = Qualify::WhenLocked},  // func1_ai_HI_LIM
    {.item = 218, .qualify = Qualify::WhenLocked},  // func1_ai_HI_ALM_STATE
    {.item = 221, .qualify = Qualify::WhenLocked},  // func1_ai_HI_ALM_VALUE
    {.item = 206, .qualify = Qualify::WhenLocked},  // func1_ai_LO_LIM
    {.item = 224, .qualify = Qualify::WhenLocked},  // func1_ai_LO_ALM_STATE
    {.item = 227, .qualify = Qualify::WhenLocked},  // func1_ai_LO_ALM_VALUE
    {.item = 209, .qualify = Qualify::WhenLocked},  // func1_ai_LO_LO_LIM
    {.item = 230, .qualify = Qualify::WhenLocked},  // func1_ai_LO_LO_ALM_STATE
    {.item = 233, .qualify = Qualify::WhenLocked},  // func1_ai_LO_LO_ALM_VALUE
    {.item = 197, .qualify = Qualify::WhenLocked},  // func1_ai_ALARM_HYS
};
constexpr MenuRecord MENU_func1_ai_warnings_and_alarms{
    .id = 252,
    .name = "MENU_func1_ai_warnings_and_alarms",
    .label = "Warnings and Alarms AI1|de|Warnungen und Alarme AE1",
    .unlockedWhen = &kLockRule,
    .entries = kEntries_MENU_func1_ai_warnings_and_alarms,
};

constexpr MenuEntry kEntries_MENU_func1_ai_block_par[] = {
    {.item = 143, .qualify = Qualify::WhenLocked},  // func1_ai_blk_reserve
    {.item = 121, .qualify = Qualify::WhenLocked},  // func1_ai_blk_object
    {.item = 153, .qualify = Qualify::WhenLocked},  // func1_ai_blk_parent_class
    {.item = 154, .qualify = Qualify::WhenLocked},  // func1_ai_blk_class
    {.item = 144, .qualify = Qualify::WhenLocked},  // func1_ai_blk_dd_reference
    {.item = 145, .qualify = Qualify::WhenLocked},  // func1_ai_blk_dd_rev
    {.item = 146, .qualify = Qualify::WhenLocked},  // func1_ai_blk_profile
    {.item = 147, .qualify = Qualify::WhenLocked},  // func1_ai_blk_profile_rev
    {.item = 148, .qualify = Qualify::WhenLocked},  // func1_ai_blk_execution_time
};
constexpr MenuRecord MENU_func1_ai_block_par{
    .id = 253,
    .name = "MENU_func1_ai_block_par",
    .label = "Block Parameters  |de|Block Parameter",
    .unlockedWhen = &kLockRule,
    .entries = kEntries_MENU_func1_ai_block_par,
};

constexpr MenuEntry kEntries_MENU_func1_ai_batch[] = {
    {.item = 159, .qualify = Qualify::WhenLocked},  // func1_ai_batch_id
    {.item = 160, .qualify = Qualify::WhenLocked},  // func1_ai_batch_unit
    {.item = 161, .qualify = Qualify::WhenLocked},  // func1_ai_batch_operation
    {.item = 162, .qualify = Qualify::WhenLocked},  // func1_ai_batch_phase
};
constexpr MenuRecord MENU_func1_ai_batch{
    .id = 254,
    .name = "MENU_func1_ai_batch",
    .label = "Batch",
    .unlockedWhen = &kLockRule,
    .entries = kEntries_MENU_func1_ai_batch,
};

constexpr ItemId kRefreshReread[] = {127};   // func1_ai_actual_mode
constexpr ItemId kRefreshChanged[] = {126};  // func1_ai_target_mode
constexpr RefreshRecord func1_ai_refresh{.id = 255, .name = "func1_ai_refresh", .reread = kRefreshReread,
                                         .changed = kRefreshChanged};

}  // namespace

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
