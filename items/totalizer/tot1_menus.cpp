// Totalizer block 1: its menus, its mode refresh relation and the collection
// of the totalizer view's variables its menus show.
#include "fillers.h"
#include "shared/lock_rules.h"
#include "totalizer/tot1_section.h"

namespace {

// tot1phy: the totalizer view's unit, channel and mode under names of their own.
constexpr ItemId kTot1phy = item::tot1phy;

// Members of tot1phy, each giving a member name, the TOT1_ item it refers to and a label with a
// German part after |de|. The menu entries below pick a member by this name string, so renaming a
// row here means changing every entry that quotes it.
const MemberRow kTot1phyMembers[] = {
    {"copyTOT1_UNIT_TOT", item::TOT1_UNIT_TOT, "Totalizer Unit  |de|Summenzähler Einheit"},
    {"copyTOT1_CHANNEL", item::TOT1_CHANNEL, "Channel  |de|Kanal"},
    {"copyTOT1_MODE_TOT", item::TOT1_MODE_TOT, "Totalizer mode  |de|Zählermodus"},
};
// Registered under item::tot1phy; the menu entries reach it through kTot1phy, which holds the same
// id.
const CollectionRecord tot1phy{.id = item::tot1phy, .members = kTot1phyMembers};

// A change of the target mode rereads the actual mode and the total.
const ItemId kSimRefreshReread[] = {item::func1_tot_actual_mode, item::func1_tot_TOTAL, item::func1_tot_TOTAL_STATUS_QUALITY};
// The target mode is the one item whose change triggers the rereads. Rereading the actual mode
// matters because kTot1WriteByMode, which gates writes to the total and its status, tests that
// item.
const ItemId kSimRefreshChanged[] = {item::func1_tot_target_mode};
// Pairs the two lists: three items to reread, one to watch. TOTAL_STATUS_LIMIT shares the same
// write condition but is not among the rereads.
const RefreshRecord func1_sim_refresh{
    .id = item::func1_sim_refresh, .reread = kSimRefreshReread, .changed = kSimRefreshChanged};

// ---- menus ----

const MenuEntry kTopEntries[] = {
    {.item = item::MENU_func1_tot__Std_par},
    {.item = item::MENU_func1_tot_value},
    {.item = item::MENU_func1_tot_simulation},
    {.item = item::MENU_func1_tot_warnings_and_alarms},
    {.item = item::MENU_func1_tot_configuration},
};
// Online top menu with five submenus and no unlock rule of its own. Value and warnings-and-alarms
// are the only entries it shares with the offline top menu.
const MenuRecord MENU_func1_tot{
    .id = item::MENU_func1_tot,
    .label = "Totalizer 1  |de|Summenzähler 1",
    .entries = kTopEntries};

// Same order as kTopEntries, with the standard-parameters, simulation and configuration submenus
// replaced by their _OFFLINE variants.
const MenuEntry kOfflineEntries[] = {
    {.item = item::MENU_func1_tot__Std_par_OFFLINE},
    {.item = item::MENU_func1_tot_value},
    {.item = item::MENU_func1_tot_simulation_OFFLINE},
    {.item = item::MENU_func1_tot_warnings_and_alarms},
    {.item = item::MENU_func1_tot_configuration_OFFLINE},
};
const MenuRecord MENU_func1_tot_OFFLINE{
    .id = item::MENU_func1_tot_OFFLINE,
    .label = "Totalizer 1  |de|Summenzähler 1",
    .entries = kOfflineEntries};

// The same four items the refresh record names: target mode first, then the three it rereads. Each
// is qualified WhenLocked under kLockRule.
const MenuEntry kSimulationEntries[] = {
    {.item = item::func1_tot_target_mode, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_actual_mode, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_TOTAL, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_TOTAL_STATUS_QUALITY, .qualify = Qualify::WhenLocked},
};
const MenuRecord MENU_func1_tot_simulation{
    .id = item::MENU_func1_tot_simulation,
    .label = "Simulation Totalizer 1  |de|Simulation Summenzähler 1",
    .unlockedWhen = &kLockRule,
    .entries = kSimulationEntries};

// The offline counterparts qualify each entry Always, and their menu record below sets no
// unlockedWhen.
const MenuEntry kSimulationOfflineEntries[] = {
    {.item = item::func1_tot_target_mode, .qualify = Qualify::Always},
    {.item = item::func1_tot_actual_mode, .qualify = Qualify::Always},
    {.item = item::func1_tot_TOTAL, .qualify = Qualify::Always},
    {.item = item::func1_tot_TOTAL_STATUS_QUALITY, .qualify = Qualify::Always},
};
// The only submenu in this file without an unlockedWhen rule.
const MenuRecord MENU_func1_tot_simulation_OFFLINE{
    .id = item::MENU_func1_tot_simulation_OFFLINE,
    .label = "Simulation Totalizer 1  |de|Simulation Summenzähler 1",
    .entries = kSimulationOfflineEntries};

// The total with both status parts, then the unit taken from tot1phy, listed only while
// kTot1ChannelSet holds, that is while TOT1_CHANNEL is not 0. With the channel at 0 the menu has
// three entries.
const MenuEntry kValueEntries[] = {
    {.item = item::func1_tot_TOTAL, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_TOTAL_STATUS_QUALITY, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_TOTAL_STATUS_LIMIT, .qualify = Qualify::WhenLocked},
    {.collection = kTot1phy, .member = "copyTOT1_UNIT_TOT", .qualify = Qualify::WhenLocked, .when = &kTot1ChannelSet},  // TOT1_UNIT_TOT
};
const MenuRecord MENU_func1_tot_value{
    .id = item::MENU_func1_tot_value,
    .label = "Value  |de|Wert",
    .unlockedWhen = &kLockRule,
    .entries = kValueEntries};

// Each limit menu follows one pattern: the limit, then its alarm's unacknowledged flag, state,
// time stamp, subcode and value, all WhenLocked.
const MenuEntry kHiHiLimEntries[] = {
    {.item = item::func1_tot_HI_HI_LIM, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_HI_HI_ALM_UNACKNOWLEDGED, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_HI_HI_ALM_STATE, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_HI_HI_ALM_TIME_STAMP, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_HI_HI_ALM_SUBCODE, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_HI_HI_ALM_VALUE, .qualify = Qualify::WhenLocked},
};
// The HI_HI items carry the upper alarm label. HI_LIM below carries the upper warning label, and
// LO_LIM and LO_LO_LIM mirror the two on the lower side.
const MenuRecord MENU_func1_tot_HI_HI_LIM{
    .id = item::MENU_func1_tot_HI_HI_LIM,
    .label = "Upper alarm limit  |de|Obere Alarmgrenze",
    .unlockedWhen = &kLockRule,
    .entries = kHiHiLimEntries};

const MenuEntry kHiLimEntries[] = {
    {.item = item::func1_tot_HI_LIM, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_HI_ALM_UNACKNOWLEDGED, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_HI_ALM_STATE, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_HI_ALM_TIME_STAMP, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_HI_ALM_SUBCODE, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_HI_ALM_VALUE, .qualify = Qualify::WhenLocked},
};
const MenuRecord MENU_func1_tot_HI_LIM{
    .id = item::MENU_func1_tot_HI_LIM,
    .label = "Upper warning limit  |de|Obere Warngrenze",
    .unlockedWhen = &kLockRule,
    .entries = kHiLimEntries};

const MenuEntry kLoLimEntries[] = {
    {.item = item::func1_tot_LO_LIM, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_LO_ALM_UNACKNOWLEDGED, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_LO_ALM_STATE, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_LO_ALM_TIME_STAMP, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_LO_ALM_SUBCODE, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_LO_ALM_VALUE, .qualify = Qualify::WhenLocked},
};
const MenuRecord MENU_func1_tot_LO_LIM{
    .id = item::MENU_func1_tot_LO_LIM,
    .label = "Lower warning limit  |de|Untere Warngrenze",
    .unlockedWhen = &kLockRule,
    .entries = kLoLimEntries};

const MenuEntry kLoLoLimEntries[] = {
    {.item = item::func1_tot_LO_LO_LIM, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_LO_LO_ALM_UNACKNOWLEDGED, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_LO_LO_ALM_STATE, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_LO_LO_ALM_TIME_STAMP, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_LO_LO_ALM_SUBCODE, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_LO_LO_ALM_VALUE, .qualify = Qualify::WhenLocked},
};
const MenuRecord MENU_func1_tot_LO_LO_LIM{
    .id = item::MENU_func1_tot_LO_LO_LIM,
    .label = "Lower alarm limit  |de|Untere Alarmgrenze",
    .unlockedWhen = &kLockRule,
    .entries = kLoLoLimEntries};

// Adds the channel, the totalizer controls and the hysteresis to the value menu's first four
// entries. The channel has no when, so it stays listed at 0, while unit and totalizer mode depend
// on kTot1ChannelSet. For example, TOT1_CHANNEL 0 leaves eight of the ten entries.
const MenuEntry kConfigurationEntries[] = {
    {.item = item::func1_tot_TOTAL, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_TOTAL_STATUS_QUALITY, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_TOTAL_STATUS_LIMIT, .qualify = Qualify::WhenLocked},
    {.collection = kTot1phy, .member = "copyTOT1_UNIT_TOT", .qualify = Qualify::WhenLocked, .when = &kTot1ChannelSet},  // TOT1_UNIT_TOT
    {.collection = kTot1phy, .member = "copyTOT1_CHANNEL", .qualify = Qualify::WhenLocked},  // TOT1_CHANNEL
    {.item = item::func1_tot_SET_TOT, .qualify = Qualify::WhenLocked},
    {.collection = kTot1phy, .member = "copyTOT1_MODE_TOT", .qualify = Qualify::WhenLocked, .when = &kTot1ChannelSet},  // TOT1_MODE_TOT
    {.item = item::func1_tot_FAIL_TOT, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_PRESET_TOT, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_ALARM_HYS, .qualify = Qualify::WhenLocked},
};
const MenuRecord MENU_func1_tot_configuration{
    .id = item::MENU_func1_tot_configuration,
    .label = "Configuration  |de|Konfigurieren",
    .unlockedWhen = &kLockRule,
    .entries = kConfigurationEntries};

// Matches kConfigurationEntries except that SET_TOT and PRESET_TOT are qualified Always. Unlike
// the offline simulation menu, its record still sets kLockRule.
const MenuEntry kConfigurationOfflineEntries[] = {
    {.item = item::func1_tot_TOTAL, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_TOTAL_STATUS_QUALITY, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_TOTAL_STATUS_LIMIT, .qualify = Qualify::WhenLocked},
    {.collection = kTot1phy, .member = "copyTOT1_UNIT_TOT", .qualify = Qualify::WhenLocked, .when = &kTot1ChannelSet},  // TOT1_UNIT_TOT
    {.collection = kTot1phy, .member = "copyTOT1_CHANNEL", .qualify = Qualify::WhenLocked},  // TOT1_CHANNEL
    {.item = item::func1_tot_SET_TOT, .qualify = Qualify::Always},
    {.collection = kTot1phy, .member = "copyTOT1_MODE_TOT", .qualify = Qualify::WhenLocked, .when = &kTot1ChannelSet},  // TOT1_MODE_TOT
    {.item = item::func1_tot_FAIL_TOT, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_PRESET_TOT, .qualify = Qualify::Always},
    {.item = item::func1_tot_ALARM_HYS, .qualify = Qualify::WhenLocked},
};
const MenuRecord MENU_func1_tot_configuration_OFFLINE{
    .id = item::MENU_func1_tot_configuration_OFFLINE,
    .label = "Configuration  |de|Konfigurieren",
    .unlockedWhen = &kLockRule,
    .entries = kConfigurationOfflineEntries};

// The ten func1_tot collection members in the collection's order, then the block-parameter and
// batch submenus. The alarm sum entry alone carries no qualify.
const MenuEntry kStdParEntries[] = {
    {.item = item::func1_tot_blk_object, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_st_rev, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_tag_desc, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_strategy, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_alert_key, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_target_mode, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_actual_mode, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_permitted_mode, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_normal_mode, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_current_state_alarm_sum},
    {.item = item::MENU_func1_tot_block_par},
    {.item = item::MENU_func1_tot_batch},
};
const MenuRecord MENU_func1_tot__Std_par{
    .id = item::MENU_func1_tot__Std_par,
    .label = "Standard Parameters  |de|Standard Parameter",
    .unlockedWhen = &kLockRule,
    .entries = kStdParEntries};

// Differs from kStdParEntries only in the target mode, which is qualified Always.
const MenuEntry kStdParOfflineEntries[] = {
    {.item = item::func1_tot_blk_object, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_st_rev, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_tag_desc, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_strategy, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_alert_key, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_target_mode, .qualify = Qualify::Always},
    {.item = item::func1_tot_actual_mode, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_permitted_mode, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_normal_mode, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_current_state_alarm_sum},
    {.item = item::MENU_func1_tot_block_par},
    {.item = item::MENU_func1_tot_batch},
};
const MenuRecord MENU_func1_tot__Std_par_OFFLINE{
    .id = item::MENU_func1_tot__Std_par_OFFLINE,
    .label = "Standard Parameters  |de|Standard Parameter",
    .unlockedWhen = &kLockRule,
    .entries = kStdParOfflineEntries};

// Nine block-object fields, starting with the reserve and repeating blk_object from the standard
// parameters. Number of parameters, index view and number of view lists are not among them.
const MenuEntry kBlockParEntries[] = {
    {.item = item::func1_tot_blk_reserve, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_blk_object, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_blk_parent_class, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_blk_class, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_blk_dd_reference, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_blk_dd_rev, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_blk_profile, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_blk_profile_rev, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_blk_execution_time, .qualify = Qualify::WhenLocked},
};
const MenuRecord MENU_func1_tot_block_par{
    .id = item::MENU_func1_tot_block_par,
    .label = "Block Parameters  |de|Block Parameter",
    .unlockedWhen = &kLockRule,
    .entries = kBlockParEntries};

const MenuEntry kBatchEntries[] = {
    {.item = item::func1_tot_batch_id, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_batch_unit, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_batch_operation, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_batch_phase, .qualify = Qualify::WhenLocked},
};
// A label without a |de| part, unlike the other menu labels here.
const MenuRecord MENU_func1_tot_batch{
    .id = item::MENU_func1_tot_batch,
    .label = "Batch",
    .unlockedWhen = &kLockRule,
    .entries = kBatchEntries};

// A shorter overview than the four limit menus: for each limit, from highest to lowest, only the
// limit, its alarm state and its alarm value, followed by the hysteresis.
const MenuEntry kWarningsAndAlarmsEntries[] = {
    {.item = item::func1_tot_HI_HI_LIM, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_HI_HI_ALM_STATE, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_HI_HI_ALM_VALUE, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_HI_LIM, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_HI_ALM_STATE, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_HI_ALM_VALUE, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_LO_LIM, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_LO_ALM_STATE, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_LO_ALM_VALUE, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_LO_LO_LIM, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_LO_LO_ALM_STATE, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_LO_LO_ALM_VALUE, .qualify = Qualify::WhenLocked},
    {.item = item::func1_tot_ALARM_HYS, .qualify = Qualify::WhenLocked},
};
const MenuRecord MENU_func1_tot_warnings_and_alarms{
    .id = item::MENU_func1_tot_warnings_and_alarms,
    .label = "Warnings and Alarms Tot1|de|Warnungen und Alarme Sum1",
    .unlockedWhen = &kLockRule,
    .entries = kWarningsAndAlarmsEntries};

}  // namespace

// Adds all 18 records defined above exactly once: the collection and refresh record first, then
// the menus, with each online menu before its offline variant. registerTotalizer1 calls this last
// of the four parts.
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
