// Totalizer block 1: its menus, its mode refresh relation and the collection
// of the totalizer view's variables its menus show.
#include "fillers.h"
#include "shared/lock_rules.h"
#include "totalizer/tot1_section.h"

namespace {

// tot1phy: the totalizer view's unit, channel and mode under names of their own.
constexpr ItemId kTot1phy = 791;

const MemberRow kTot1phyMembers[] = {
    {"copyTOT1_UNIT_TOT", 1497, "Totalizer Unit  |de|Summenzähler Einheit"},  // TOT1_UNIT_TOT
    {"copyTOT1_CHANNEL", 1498, "Channel  |de|Kanal"},  // TOT1_CHANNEL
    {"copyTOT1_MODE_TOT", 1500, "Totalizer mode  |de|Zählermodus"},  // TOT1_MODE_TOT
};
const CollectionRecord tot1phy{.id = 791, .name = "tot1phy", .members = kTot1phyMembers};

// A change of the target mode rereads the actual mode and the total.
const ItemId kSimRefreshReread[] = {671, 711, 712};  // func1_tot_actual_mode, func1_tot_TOTAL, func1_tot_TOTAL_STATUS_QUALITY
const ItemId kSimRefreshChanged[] = {670};  // func1_tot_target_mode
const RefreshRecord func1_sim_refresh{
    .id = 787, .name = "func1_sim_refresh", .reread = kSimRefreshReread, .changed = kSimRefreshChanged};

// ---- menus ----

const MenuEntry kTopEntries[] = {
    {.item = 782},  // MENU_func1_tot__Std_par
    {.item = 775},  // MENU_func1_tot_value
    {.item = 773},  // MENU_func1_tot_simulation
    {.item = 786},  // MENU_func1_tot_warnings_and_alarms
    {.item = 780},  // MENU_func1_tot_configuration
};
const MenuRecord MENU_func1_tot{
    .id = 771,
    .name = "MENU_func1_tot",
    .label = "Totalizer 1  |de|Summenzähler 1",
    .entries = kTopEntries};

const MenuEntry kOfflineEntries[] = {
    {.item = 783},  // MENU_func1_tot__Std_par_OFFLINE
    {.item = 775},  // MENU_func1_tot_value
    {.item = 774},  // MENU_func1_tot_simulation_OFFLINE
    {.item = 786},  // MENU_func1_tot_warnings_and_alarms
    {.item = 781},  // MENU_func1_tot_configuration_OFFLINE
};
const MenuRecord MENU_func1_tot_OFFLINE{
    .id = 772,
    .name = "MENU_func1_tot_OFFLINE",
    .label = "Totalizer 1  |de|Summenzähler 1",
    .entries = kOfflineEntries};

const MenuEntry kSimulationEntries[] = {
    {.item = 670, .qualify = Qualify::WhenLocked},  // func1_tot_target_mode
    {.item = 671, .qualify = Qualify::WhenLocked},  // func1_tot_actual_mode
    {.item = 711, .qualify = Qualify::WhenLocked},  // func1_tot_TOTAL
    {.item = 712, .qualify = Qualify::WhenLocked},  // func1_tot_TOTAL_STATUS_QUALITY
};
const MenuRecord MENU_func1_tot_simulation{
    .id = 773,
    .name = "MENU_func1_tot_simulation",
    .label = "Simulation Totalizer 1  |de|Simulation Summenzähler 1",
    .unlockedWhen = &kLockRule,
    .entries = kSimulationEntries};

const MenuEntry kSimulationOfflineEntries[] = {
    {.item = 670, .qualify = Qualify::Always},  // func1_tot_target_mode
    {.item = 671, .qualify = Qualify::Always},  // func1_tot_actual_mode
    {.item = 711, .qualify = Qualify::Always},  // func1_tot_TOTAL
    {.item = 712, .qualify = Qualify::Always},  // func1_tot_TOTAL_STATUS_QUALITY
};
const MenuRecord MENU_func1_tot_simulation_OFFLINE{
    .id = 774,
    .name = "MENU_func1_tot_simulation_OFFLINE",
    .label = "Simulation Totalizer 1  |de|Simulation Summenzähler 1",
    .entries = kSimulationOfflineEntries};

const MenuEntry kValueEntries[] = {
    {.item = 711, .qualify = Qualify::WhenLocked},  // func1_tot_TOTAL
    {.item = 712, .qualify = Qualify::WhenLocked},  // func1_tot_TOTAL_STATUS_QUALITY
    {.item = 713, .qualify = Qualify::WhenLocked},  // func1_tot_TOTAL_STATUS_LIMIT
    {.collection = kTot1phy, .member = "copyTOT1_UNIT_TOT", .qualify = Qualify::WhenLocked, .when = &kTot1ChannelSet},  // TOT1_UNIT_TOT
};
const MenuRecord MENU_func1_tot_value{
    .id = 775,
    .name = "MENU_func1_tot_value",
    .label = "Value  |de|Wert",
    .unlockedWhen = &kLockRule,
    .entries = kValueEntries};

const MenuEntry kHiHiLimEntries[] = {
    {.item = 737, .qualify = Qualify::WhenLocked},  // func1_tot_HI_HI_LIM
    {.item = 748, .qualify = Qualify::WhenLocked},  // func1_tot_HI_HI_ALM_UNACKNOWLEDGED
    {.item = 749, .qualify = Qualify::WhenLocked},  // func1_tot_HI_HI_ALM_STATE
    {.item = 750, .qualify = Qualify::WhenLocked},  // func1_tot_HI_HI_ALM_TIME_STAMP
    {.item = 751, .qualify = Qualify::WhenLocked},  // func1_tot_HI_HI_ALM_SUBCODE
    {.item = 752, .qualify = Qualify::WhenLocked},  // func1_tot_HI_HI_ALM_VALUE
};
const MenuRecord MENU_func1_tot_HI_HI_LIM{
    .id = 776,
    .name = "MENU_func1_tot_HI_HI_LIM",
    .label = "Upper alarm limit  |de|Obere Alarmgrenze",
    .unlockedWhen = &kLockRule,
    .entries = kHiHiLimEntries};

const MenuEntry kHiLimEntries[] = {
    {.item = 740, .qualify = Qualify::WhenLocked},  // func1_tot_HI_LIM
    {.item = 754, .qualify = Qualify::WhenLocked},  // func1_tot_HI_ALM_UNACKNOWLEDGED
    {.item = 755, .qualify = Qualify::WhenLocked},  // func1_tot_HI_ALM_STATE
    {.item = 756, .qualify = Qualify::WhenLocked},  // func1_tot_HI_ALM_TIME_STAMP
    {.item = 757, .qualify = Qualify::WhenLocked},  // func1_tot_HI_ALM_SUBCODE
    {.item = 758, .qualify = Qualify::WhenLocked},  // func1_tot_HI_ALM_VALUE
};
const MenuRecord MENU_func1_tot_HI_LIM{
    .id = 777,
    .name = "MENU_func1_tot_HI_LIM",
    .label = "Upper warning limit  |de|Obere Warngrenze",
    .unlockedWhen = &kLockRule,
    .entries = kHiLimEntries};

const MenuEntry kLoLimEntries[] = {
    {.item = 743, .qualify = Qualify::WhenLocked},  // func1_tot_LO_LIM
    {.item = 760, .qualify = Qualify::WhenLocked},  // func1_tot_LO_ALM_UNACKNOWLEDGED
    {.item = 761, .qualify = Qualify::WhenLocked},  // func1_tot_LO_ALM_STATE
    {.item = 762, .qualify = Qualify::WhenLocked},  // func1_tot_LO_ALM_TIME_STAMP
    {.item = 763, .qualify = Qualify::WhenLocked},  // func1_tot_LO_ALM_SUBCODE
    {.item = 764, .qualify = Qualify::WhenLocked},  // func1_tot_LO_ALM_VALUE
};
const MenuRecord MENU_func1_tot_LO_LIM{
    .id = 778,
    .name = "MENU_func1_tot_LO_LIM",
    .label = "Lower warning limit  |de|Untere Warngrenze",
    .unlockedWhen = &kLockRule,
    .entries = kLoLimEntries};

const MenuEntry kLoLoLimEntries[] = {
    {.item = 746, .qualify = Qualify::WhenLocked},  // func1_tot_LO_LO_LIM
    {.item = 766, .qualify = Qualify::WhenLocked},  // func1_tot_LO_LO_ALM_UNACKNOWLEDGED
    {.item = 767, .qualify = Qualify::WhenLocked},  // func1_tot_LO_LO_ALM_STATE
    {.item = 768, .qualify = Qualify::WhenLocked},  // func1_tot_LO_LO_ALM_TIME_STAMP
    {.item = 769, .qualify = Qualify::WhenLocked},  // func1_tot_LO_LO_ALM_SUBCODE
    {.item = 770, .qualify = Qualify::WhenLocked},  // func1_tot_LO_LO_ALM_VALUE
};
const MenuRecord MENU_func1_tot_LO_LO_LIM{
    .id = 779,
    .name = "MENU_func1_tot_LO_LO_LIM",
    .label = "Lower alarm limit  |de|Untere Alarmgrenze",
    .unlockedWhen = &kLockRule,
    .entries = kLoLoLimEntries};

const MenuEntry kConfigurationEntries[] = {
    {.item = 711, .qualify = Qualify::WhenLocked},  // func1_tot_TOTAL
    {.item = 712, .qualify = Qualify::WhenLocked},  // func1_tot_TOTAL_STATUS_QUALITY
    {.item = 713, .qualify = Qualify::WhenLocked},  // func1_tot_TOTAL_STATUS_LIMIT
    {.collection = kTot1phy, .member = "copyTOT1_UNIT_TOT", .qualify = Qualify::WhenLocked, .when = &kTot1ChannelSet},  // TOT1_UNIT_TOT
    {.collection = kTot1phy, .member = "copyTOT1_CHANNEL", .qualify = Qualify::WhenLocked},  // TOT1_CHANNEL
    {.item = 722, .qualify = Qualify::WhenLocked},  // func1_tot_SET_TOT
    {.collection = kTot1phy, .member = "copyTOT1_MODE_TOT", .qualify = Qualify::WhenLocked, .when = &kTot1ChannelSet},  // TOT1_MODE_TOT
    {.item = 728, .qualify = Qualify::WhenLocked},  // func1_tot_FAIL_TOT
    {.item = 731, .qualify = Qualify::WhenLocked},  // func1_tot_PRESET_TOT
    {.item = 734, .qualify = Qualify::WhenLocked},  // func1_tot_ALARM_HYS
};
const MenuRecord MENU_func1_tot_configuration{
    .id = 780,
    .name = "MENU_func1_tot_configuration",
    .label = "Configuration  |de|Konfigurieren",
    .unlockedWhen = &kLockRule,
    .entries = kConfigurationEntries};

const MenuEntry kConfigurationOfflineEntries[] = {
    {.item = 711, .qualify = Qualify::WhenLocked},  // func1_tot_TOTAL
    {.item = 712, .qualify = Qualify::WhenLocked},  // func1_tot_TOTAL_STATUS_QUALITY
    {.item = 713, .qualify = Qualify::WhenLocked},  // func1_tot_TOTAL_STATUS_LIMIT
    {.collection = kTot1phy, .member = "copyTOT1_UNIT_TOT", .qualify = Qualify::WhenLocked, .when = &kTot1ChannelSet},  // TOT1_UNIT_TOT
    {.collection = kTot1phy, .member = "copyTOT1_CHANNEL", .qualify = Qualify::WhenLocked},  // TOT1_CHANNEL
    {.item = 722, .qualify = Qualify::Always},  // func1_tot_SET_TOT
    {.collection = kTot1phy, .member = "copyTOT1_MODE_TOT", .qualify = Qualify::WhenLocked, .when = &kTot1ChannelSet},  // TOT1_MODE_TOT
    {.item = 728, .qualify = Qualify::WhenLocked},  // func1_tot_FAIL_TOT
    {.item = 731, .qualify = Qualify::Always},  // func1_tot_PRESET_TOT
    {.item = 734, .qualify = Qualify::WhenLocked},  // func1_tot_ALARM_HYS
};
const MenuRecord MENU_func1_tot_configuration_OFFLINE{
    .id = 781,
    .name = "MENU_func1_tot_configuration_OFFLINE",
    .label = "Configuration  |de|Konfigurieren",
    .unlockedWhen = &kLockRule,
    .entries = kConfigurationOfflineEntries};

const MenuEntry kStdParEntries[] = {
    {.item = 665, .qualify = Qualify::WhenLocked},  // func1_tot_blk_object
    {.item = 666, .qualify = Qualify::WhenLocked},  // func1_tot_st_rev
    {.item = 667, .qualify = Qualify::WhenLocked},  // func1_tot_tag_desc
    {.item = 668, .qualify = Qualify::WhenLocked},  // func1_tot_strategy
    {.item = 669, .qualify = Qualify::WhenLocked},  // func1_tot_alert_key
    {.item = 670, .qualify = Qualify::WhenLocked},  // func1_tot_target_mode
    {.item = 671, .qualify = Qualify::WhenLocked},  // func1_tot_actual_mode
    {.item = 672, .qualify = Qualify::WhenLocked},  // func1_tot_permitted_mode
    {.item = 673, .qualify = Qualify::WhenLocked},  // func1_tot_normal_mode
    {.item = 702},  // func1_tot_current_state_alarm_sum
    {.item = 784},  // MENU_func1_tot_block_par
    {.item = 785},  // MENU_func1_tot_batch
};
const MenuRecord MENU_func1_tot__Std_par{
    .id = 782,
    .name = "MENU_func1_tot__Std_par",
    .label = "Standard Parameters  |de|Standard Parameter",
    .unlockedWhen = &kLockRule,
    .entries = kStdParEntries};

const MenuEntry kStdParOfflineEntries[] = {
    {.item = 665, .qualify = Qualify::WhenLocked},  // func1_tot_blk_object
    {.item = 666, .qualify = Qualify::WhenLocked},  // func1_tot_st_rev
    {.item = 667, .qualify = Qualify::WhenLocked},  // func1_tot_tag_desc
    {.item = 668, .qualify = Qualify::WhenLocked},  // func1_tot_strategy
    {.item = 669, .qualify = Qualify::WhenLocked},  // func1_tot_alert_key
    {.item = 670, .qualify = Qualify::Always},  // func1_tot_target_mode
    {.item = 671, .qualify = Qualify::WhenLocked},  // func1_tot_actual_mode
    {.item = 672, .qualify = Qualify::WhenLocked},  // func1_tot_permitted_mode
    {.item = 673, .qualify = Qualify::WhenLocked},  // func1_tot_normal_mode
    {.item = 702},  // func1_tot_current_state_alarm_sum
    {.item = 784},  // MENU_func1_tot_block_par
    {.item = 785},  // MENU_func1_tot_batch
};
const MenuRecord MENU_func1_tot__Std_par_OFFLINE{
    .id = 783,
    .name = "MENU_func1_tot__Std_par_OFFLINE",
    .label = "Standard Parameters  |de|Standard Parameter",
    .unlockedWhen = &kLockRule,
    .entries = kStdParOfflineEntries};

const MenuEntry kBlockParEntries[] = {
    {.item = 687, .qualify = Qualify::WhenLocked},  // func1_tot_blk_reserve
    {.item = 665, .qualify = Qualify::WhenLocked},  // func1_tot_blk_object
    {.item = 697, .qualify = Qualify::WhenLocked},  // func1_tot_blk_parent_class
    {.item = 698, .qualify = Qualify::WhenLocked},  // func1_tot_blk_class
    {.item = 688, .qualify = Qualify::WhenLocked},  // func1_tot_blk_dd_reference
    {.item = 689, .qualify = Qualify::WhenLocked},  // func1_tot_blk_dd_rev
    {.item = 690, .qualify = Qualify::WhenLocked},  // func1_tot_blk_profile
    {.item = 691, .qualify = Qualify::WhenLocked},  // func1_tot_blk_profile_rev
    {.item = 692, .qualify = Qualify::WhenLocked},  // func1_tot_blk_execution_time
};
const MenuRecord MENU_func1_tot_block_par{
    .id = 784,
    .name = "MENU_func1_tot_block_par",
    .label = "Block Parameters  |de|Block Parameter",
    .unlockedWhen = &kLockRule,
    .entries = kBlockParEntries};

const MenuEntry kBatchEntries[] = {
    {.item = 703, .qualify = Qualify::WhenLocked},  // func1_tot_batch_id
    {.item = 704, .qualify = Qualify::WhenLocked},  // func1_tot_batch_unit
    {.item = 705, .qualify = Qualify::WhenLocked},  // func1_tot_batch_operation
    {.item = 706, .qualify = Qualify::WhenLocked},  // func1_tot_batch_phase
};
const MenuRecord MENU_func1_tot_batch{
    .id = 785,
    .name = "MENU_func1_tot_batch",
    .label = "Batch",
    .unlockedWhen = &kLockRule,
    .entries = kBatchEntries};

const MenuEntry kWarningsAndAlarmsEntries[] = {
    {.item = 737, .qualify = Qualify::WhenLocked},  // func1_tot_HI_HI_LIM
    {.item = 749, .qualify = Qualify::WhenLocked},  // func1_tot_HI_HI_ALM_STATE
    {.item = 752, .qualify = Qualify::WhenLocked},  // func1_tot_HI_HI_ALM_VALUE
    {.item = 740, .qualify = Qualify::WhenLocked},  // func1_tot_HI_LIM
    {.item = 755, .qualify = Qualify::WhenLocked},  // func1_tot_HI_ALM_STATE
    {.item = 758, .qualify = Qualify::WhenLocked},  // func1_tot_HI_ALM_VALUE
    {.item = 743, .qualify = Qualify::WhenLocked},  // func1_tot_LO_LIM
    {.item = 761, .qualify = Qualify::WhenLocked},  // func1_tot_LO_ALM_STATE
    {.item = 764, .qualify = Qualify::WhenLocked},  // func1_tot_LO_ALM_VALUE
    {.item = 746, .qualify = Qualify::WhenLocked},  // func1_tot_LO_LO_LIM
    {.item = 767, .qualify = Qualify::WhenLocked},  // func1_tot_LO_LO_ALM_STATE
    {.item = 770, .qualify = Qualify::WhenLocked},  // func1_tot_LO_LO_ALM_VALUE
    {.item = 734, .qualify = Qualify::WhenLocked},  // func1_tot_ALARM_HYS
};
const MenuRecord MENU_func1_tot_warnings_and_alarms{
    .id = 786,
    .name = "MENU_func1_tot_warnings_and_alarms",
    .label = "Warnings and Alarms Tot1|de|Warnungen und Alarme Sum1",
    .unlockedWhen = &kLockRule,
    .entries = kWarningsAndAlarmsEntries};

}  // namespace

void registerTot1Menus(AttributeTableWriter& w)
{
    w.add(tot1phy);
    w.add(func1_sim_refresh);
    w.add(MENU_func1_tot);
    w.add(MENU_func1_tot_OFFLINE);
    w.add(MENU_func1_tot_simulation);
    w.add(MENU_func1_tot_simulation_OFFLINE);
    w.add(MENU_func1_tot_value);
    w.add(MENU_func1_tot_HI_HI_LIM);
    w.add(MENU_func1_tot_HI_LIM);
    w.add(MENU_func1_tot_LO_LIM);
    w.add(MENU_func1_tot_LO_LO_LIM);
    w.add(MENU_func1_tot_configuration);
    w.add(MENU_func1_tot_configuration_OFFLINE);
    w.add(MENU_func1_tot__Std_par);
    w.add(MENU_func1_tot__Std_par_OFFLINE);
    w.add(MENU_func1_tot_block_par);
    w.add(MENU_func1_tot_batch);
    w.add(MENU_func1_tot_warnings_and_alarms);
}
