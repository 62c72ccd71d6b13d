// A totalizer block: its menus, its mode refresh relation and the collection
// of the totalizer view's variables its menus show.
#include "fillers.h"
#include "shared/lock_rules.h"
#include "totalizer/tot_blocks.h"

namespace {

// Every table below is a static constexpr member built from the block data B, so each block gets
// its own instantiation with its own ids and labels. As a reference template argument, B has to
// name an object with static storage duration, as kTot1Block and kTot2Block do in the explicit
// instantiations at the end of the file.
template <const TotBlockData& B>
struct Menus {
    // The totalizer view's unit, channel and mode under names of their own.
    static constexpr MemberRow kViewMembers[] = {
        {B.viewUnit.member, B.viewUnit.item, "Totalizer Unit  |de|Summenzähler Einheit"},
        {B.viewChannel.member, B.viewChannel.item, "Channel  |de|Kanal"},
        {B.viewMode.member, B.viewMode.item, "Totalizer mode  |de|Zählermodus"},
    };
    // The collection is keyed by B.ids.view. The three entries below address its members by that
    // same id plus a member id, so a member renamed or dropped here has to change in those entries
    // too.
    static constexpr CollectionRecord view{.id = B.ids.view, .members = kViewMembers};

    // The view's entries in the value and configuration menus; unit and mode
    // follow the view's channel.
    static constexpr MenuEntry kViewUnitEntry{.collection = B.ids.view,
                                              .member = B.viewUnit.member,
                                              .qualify = Qualify::WhenLocked,
                                              .when = B.viewEntryWhen,
                                              .plainWhen = B.viewEntryPlainWhen};
    // Channel sets neither when nor plainWhen, so it is the only one of the three view entries
    // that is not gated by B.viewEntryWhen and B.viewEntryPlainWhen.
    static constexpr MenuEntry kViewChannelEntry{
        .collection = B.ids.view, .member = B.viewChannel.member, .qualify = Qualify::WhenLocked};
    // Unit and mode share the same two block rules, so changing viewEntryWhen or
    // viewEntryPlainWhen in a block's data moves both entries together.
    static constexpr MenuEntry kViewModeEntry{.collection = B.ids.view,
                                              .member = B.viewMode.member,
                                              .qualify = Qualify::WhenLocked,
                                              .when = B.viewEntryWhen,
                                              .plainWhen = B.viewEntryPlainWhen};

    // A change of the target mode rereads the actual mode and the total.
    static constexpr ItemId kSimRefreshReread[] = {B.ids.actual_mode, B.ids.TOTAL, B.ids.TOTAL_STATUS_QUALITY};
    // Only target_mode sits on the changed side. TOTAL_STATUS_LIMIT is shown next to the total in
    // the value and configuration menus, but it is not in the reread list.
    static constexpr ItemId kSimRefreshChanged[] = {B.ids.target_mode};
    // The refresh record is written under its own id, B.ids.refresh, and is not part of any menu.
    // Its two lists together name exactly the four items that the simulation menus show.
    static constexpr RefreshRecord sim_refresh{
        .id = B.ids.refresh, .reread = kSimRefreshReread, .changed = kSimRefreshChanged};

    // ---- menus ----

    static constexpr MenuEntry kTopEntries[] = {
        {.item = B.ids.menu.Std_par},
        {.item = B.ids.menu.value},
        {.item = B.ids.menu.simulation},
        {.item = B.ids.menu.warnings_and_alarms},
        {.item = B.ids.menu.configuration},
    };
    // Entries name submenus by item id only, with no qualifier. Each of the five ids is the id of
    // a MenuRecord that add() below writes.
    static constexpr MenuRecord MENU_top{
        .id = B.ids.menu.top,
        .label = B.menuLabel,
        .entries = kTopEntries};

    // This has the same five slots as the top menu. Std_par, simulation and configuration point to
    // their offline variants, while value and warnings_and_alarms are shared by both trees.
    static constexpr MenuEntry kOfflineEntries[] = {
        {.item = B.ids.menu.Std_par_OFFLINE},
        {.item = B.ids.menu.value},
        {.item = B.ids.menu.simulation_OFFLINE},
        {.item = B.ids.menu.warnings_and_alarms},
        {.item = B.ids.menu.configuration_OFFLINE},
    };
    // Shares B.menuLabel with MENU_top, so the two roots differ only in their id and in the three
    // swapped submenus.
    static constexpr MenuRecord MENU_OFFLINE{
        .id = B.ids.menu.OFFLINE,
        .label = B.menuLabel,
        .entries = kOfflineEntries};

    // These are the four items the refresh record ties together: target_mode, which triggers it,
    // and the three items it rereads.
    static constexpr MenuEntry kSimulationEntries[] = {
        {.item = B.ids.target_mode, .qualify = Qualify::WhenLocked},
        {.item = B.ids.actual_mode, .qualify = Qualify::WhenLocked},
        {.item = B.ids.TOTAL, .qualify = Qualify::WhenLocked},
        {.item = B.ids.TOTAL_STATUS_QUALITY, .qualify = Qualify::WhenLocked},
    };
    // kLockRule comes from shared/lock_rules.h. Every menu in this struct names it except
    // MENU_top, MENU_OFFLINE and MENU_simulation_OFFLINE.
    static constexpr MenuRecord MENU_simulation{
        .id = B.ids.menu.simulation,
        .label = B.simulationLabel,
        .unlockedWhen = &kLockRule,
        .entries = kSimulationEntries};

    // Each item here is qualified Always instead of WhenLocked, and the record below sets no
    // unlockedWhen.
    static constexpr MenuEntry kSimulationOfflineEntries[] = {
        {.item = B.ids.target_mode, .qualify = Qualify::Always},
        {.item = B.ids.actual_mode, .qualify = Qualify::Always},
        {.item = B.ids.TOTAL, .qualify = Qualify::Always},
        {.item = B.ids.TOTAL_STATUS_QUALITY, .qualify = Qualify::Always},
    };
    // Shares B.simulationLabel with the online simulation menu, so both appear under the block's
    // own simulation name.
    static constexpr MenuRecord MENU_simulation_OFFLINE{
        .id = B.ids.menu.simulation_OFFLINE,
        .label = B.simulationLabel,
        .entries = kSimulationOfflineEntries};

    // The unit is reached through kViewUnitEntry, the view collection member, rather than by
    // UNIT_TOT's item id. It therefore also takes on that entry's when and plainWhen rules.
    static constexpr MenuEntry kValueEntries[] = {
        {.item = B.ids.TOTAL, .qualify = Qualify::WhenLocked},
        {.item = B.ids.TOTAL_STATUS_QUALITY, .qualify = Qualify::WhenLocked},
        {.item = B.ids.TOTAL_STATUS_LIMIT, .qualify = Qualify::WhenLocked},
        kViewUnitEntry,
    };
    // Labels use the form "English  |de|German". A literal label like this one is the same for
    // both blocks, unlike the B.* labels.
    static constexpr MenuRecord MENU_value{
        .id = B.ids.menu.value,
        .label = "Value  |de|Wert",
        .unlockedWhen = &kLockRule,
        .entries = kValueEntries};

    // Each limit menu lists the limit first, then the five fields of its alarm record in the order
    // unacknowledged, state, timeStamp, subcode, value. That is the same order in which
    // registerTotVariables adds those records.
    static constexpr MenuEntry kHiHiLimEntries[] = {
        {.item = B.ids.HI_HI_LIM, .qualify = Qualify::WhenLocked},
        {.item = B.ids.alarm.HI_HI_ALM.unacknowledged, .qualify = Qualify::WhenLocked},
        {.item = B.ids.alarm.HI_HI_ALM.state, .qualify = Qualify::WhenLocked},
        {.item = B.ids.alarm.HI_HI_ALM.timeStamp, .qualify = Qualify::WhenLocked},
        {.item = B.ids.alarm.HI_HI_ALM.subcode, .qualify = Qualify::WhenLocked},
        {.item = B.ids.alarm.HI_HI_ALM.value, .qualify = Qualify::WhenLocked},
    };
    // Double-letter limits carry alarm labels and single-letter limits carry warning labels.
    static constexpr MenuRecord MENU_HI_HI_LIM{
        .id = B.ids.menu.HI_HI_LIM,
        .label = "Upper alarm limit  |de|Obere Alarmgrenze",
        .unlockedWhen = &kLockRule,
        .entries = kHiHiLimEntries};

    // This has the same six-slot layout as the HI_HI list, built on HI_LIM and the fields of
    // HI_ALM.
    static constexpr MenuEntry kHiLimEntries[] = {
        {.item = B.ids.HI_LIM, .qualify = Qualify::WhenLocked},
        {.item = B.ids.alarm.HI_ALM.unacknowledged, .qualify = Qualify::WhenLocked},
        {.item = B.ids.alarm.HI_ALM.state, .qualify = Qualify::WhenLocked},
        {.item = B.ids.alarm.HI_ALM.timeStamp, .qualify = Qualify::WhenLocked},
        {.item = B.ids.alarm.HI_ALM.subcode, .qualify = Qualify::WhenLocked},
        {.item = B.ids.alarm.HI_ALM.value, .qualify = Qualify::WhenLocked},
    };
    static constexpr MenuRecord MENU_HI_LIM{
        .id = B.ids.menu.HI_LIM,
        .label = "Upper warning limit  |de|Obere Warngrenze",
        .unlockedWhen = &kLockRule,
        .entries = kHiLimEntries};

    // The same layout again, for LO_LIM and the fields of LO_ALM.
    static constexpr MenuEntry kLoLimEntries[] = {
        {.item = B.ids.LO_LIM, .qualify = Qualify::WhenLocked},
        {.item = B.ids.alarm.LO_ALM.unacknowledged, .qualify = Qualify::WhenLocked},
        {.item = B.ids.alarm.LO_ALM.state, .qualify = Qualify::WhenLocked},
        {.item = B.ids.alarm.LO_ALM.timeStamp, .qualify = Qualify::WhenLocked},
        {.item = B.ids.alarm.LO_ALM.subcode, .qualify = Qualify::WhenLocked},
        {.item = B.ids.alarm.LO_ALM.value, .qualify = Qualify::WhenLocked},
    };
    static constexpr MenuRecord MENU_LO_LIM{
        .id = B.ids.menu.LO_LIM,
        .label = "Lower warning limit  |de|Untere Warngrenze",
        .unlockedWhen = &kLockRule,
        .entries = kLoLimEntries};

    // The same layout again, for LO_LO_LIM and the fields of LO_LO_ALM.
    static constexpr MenuEntry kLoLoLimEntries[] = {
        {.item = B.ids.LO_LO_LIM, .qualify = Qualify::WhenLocked},
        {.item = B.ids.alarm.LO_LO_ALM.unacknowledged, .qualify = Qualify::WhenLocked},
        {.item = B.ids.alarm.LO_LO_ALM.state, .qualify = Qualify::WhenLocked},
        {.item = B.ids.alarm.LO_LO_ALM.timeStamp, .qualify = Qualify::WhenLocked},
        {.item = B.ids.alarm.LO_LO_ALM.subcode, .qualify = Qualify::WhenLocked},
        {.item = B.ids.alarm.LO_LO_ALM.value, .qualify = Qualify::WhenLocked},
    };
    static constexpr MenuRecord MENU_LO_LO_LIM{
        .id = B.ids.menu.LO_LO_LIM,
        .label = "Lower alarm limit  |de|Untere Alarmgrenze",
        .unlockedWhen = &kLockRule,
        .entries = kLoLoLimEntries};

    // These ten entries mix direct items with the view entries. Unit and channel sit before
    // SET_TOT, and mode sits between SET_TOT and FAIL_TOT, so reordering this list moves the view
    // members within the menu.
    static constexpr MenuEntry kConfigurationEntries[] = {
        {.item = B.ids.TOTAL, .qualify = Qualify::WhenLocked},
        {.item = B.ids.TOTAL_STATUS_QUALITY, .qualify = Qualify::WhenLocked},
        {.item = B.ids.TOTAL_STATUS_LIMIT, .qualify = Qualify::WhenLocked},
        kViewUnitEntry,
        kViewChannelEntry,
        {.item = B.ids.SET_TOT, .qualify = Qualify::WhenLocked},
        kViewModeEntry,
        {.item = B.ids.FAIL_TOT, .qualify = Qualify::WhenLocked},
        {.item = B.ids.PRESET_TOT, .qualify = Qualify::WhenLocked},
        {.item = B.ids.ALARM_HYS, .qualify = Qualify::WhenLocked},
    };
    // The online and offline configuration menus share this label and kLockRule. Only two
    // qualifiers in their entry lists tell them apart.
    static constexpr MenuRecord MENU_configuration{
        .id = B.ids.menu.configuration,
        .label = "Configuration  |de|Konfigurieren",
        .unlockedWhen = &kLockRule,
        .entries = kConfigurationEntries};

    // This differs from the online list in two slots. SET_TOT is qualified Always, and PRESET_TOT
    // takes its qualifier from B.offlinePreset, so the two blocks may differ there.
    static constexpr MenuEntry kConfigurationOfflineEntries[] = {
        {.item = B.ids.TOTAL, .qualify = Qualify::WhenLocked},
        {.item = B.ids.TOTAL_STATUS_QUALITY, .qualify = Qualify::WhenLocked},
        {.item = B.ids.TOTAL_STATUS_LIMIT, .qualify = Qualify::WhenLocked},
        kViewUnitEntry,
        kViewChannelEntry,
        {.item = B.ids.SET_TOT, .qualify = Qualify::Always},
        kViewModeEntry,
        {.item = B.ids.FAIL_TOT, .qualify = Qualify::WhenLocked},
        {.item = B.ids.PRESET_TOT, .qualify = B.offlinePreset},
        {.item = B.ids.ALARM_HYS, .qualify = Qualify::WhenLocked},
    };
    // Keeps kLockRule, although the offline simulation menu carries no rule.
    static constexpr MenuRecord MENU_configuration_OFFLINE{
        .id = B.ids.menu.configuration_OFFLINE,
        .label = "Configuration  |de|Konfigurieren",
        .unlockedWhen = &kLockRule,
        .entries = kConfigurationOfflineEntries};

    // Nine items come first, then current_state_alarm_sum, whose qualifier each block supplies
    // through B.stdParAlarmSum. The list ends with the block_par and batch submenus, given by id
    // with no qualifier.
    static constexpr MenuEntry kStdParEntries[] = {
        {.item = B.ids.blk_object, .qualify = Qualify::WhenLocked},
        {.item = B.ids.st_rev, .qualify = Qualify::WhenLocked},
        {.item = B.ids.tag_desc, .qualify = Qualify::WhenLocked},
        {.item = B.ids.strategy, .qualify = Qualify::WhenLocked},
        {.item = B.ids.alert_key, .qualify = Qualify::WhenLocked},
        {.item = B.ids.target_mode, .qualify = Qualify::WhenLocked},
        {.item = B.ids.actual_mode, .qualify = Qualify::WhenLocked},
        {.item = B.ids.permitted_mode, .qualify = Qualify::WhenLocked},
        {.item = B.ids.normal_mode, .qualify = Qualify::WhenLocked},
        {.item = B.ids.current_state_alarm_sum, .qualify = B.stdParAlarmSum},
        {.item = B.ids.menu.block_par},
        {.item = B.ids.menu.batch},
    };
    // Shares its label with MENU_Std_par_OFFLINE; the two records differ only in their id and
    // entry list.
    static constexpr MenuRecord MENU_Std_par{
        .id = B.ids.menu.Std_par,
        .label = "Standard Parameters  |de|Standard Parameter",
        .unlockedWhen = &kLockRule,
        .entries = kStdParEntries};

    // Identical to kStdParEntries except for target_mode, which is qualified Always here.
    static constexpr MenuEntry kStdParOfflineEntries[] = {
        {.item = B.ids.blk_object, .qualify = Qualify::WhenLocked},
        {.item = B.ids.st_rev, .qualify = Qualify::WhenLocked},
        {.item = B.ids.tag_desc, .qualify = Qualify::WhenLocked},
        {.item = B.ids.strategy, .qualify = Qualify::WhenLocked},
        {.item = B.ids.alert_key, .qualify = Qualify::WhenLocked},
        {.item = B.ids.target_mode, .qualify = Qualify::Always},
        {.item = B.ids.actual_mode, .qualify = Qualify::WhenLocked},
        {.item = B.ids.permitted_mode, .qualify = Qualify::WhenLocked},
        {.item = B.ids.normal_mode, .qualify = Qualify::WhenLocked},
        {.item = B.ids.current_state_alarm_sum, .qualify = B.stdParAlarmSum},
        {.item = B.ids.menu.block_par},
        {.item = B.ids.menu.batch},
    };
    static constexpr MenuRecord MENU_Std_par_OFFLINE{
        .id = B.ids.menu.Std_par_OFFLINE,
        .label = "Standard Parameters  |de|Standard Parameter",
        .unlockedWhen = &kLockRule,
        .entries = kStdParOfflineEntries};

    // blk_object is also listed in both standard parameter menus, so it can be reached from three
    // menus.
    static constexpr MenuEntry kBlockParEntries[] = {
        {.item = B.ids.blk_reserve, .qualify = Qualify::WhenLocked},
        {.item = B.ids.blk_object, .qualify = Qualify::WhenLocked},
        {.item = B.ids.blk_parent_class, .qualify = Qualify::WhenLocked},
        {.item = B.ids.blk_class, .qualify = Qualify::WhenLocked},
        {.item = B.ids.blk_dd_reference, .qualify = Qualify::WhenLocked},
        {.item = B.ids.blk_dd_rev, .qualify = Qualify::WhenLocked},
        {.item = B.ids.blk_profile, .qualify = Qualify::WhenLocked},
        {.item = B.ids.blk_profile_rev, .qualify = Qualify::WhenLocked},
        {.item = B.ids.blk_execution_time, .qualify = Qualify::WhenLocked},
    };
    static constexpr MenuRecord MENU_block_par{
        .id = B.ids.menu.block_par,
        .label = "Block Parameters  |de|Block Parameter",
        .unlockedWhen = &kLockRule,
        .entries = kBlockParEntries};

    // All four batch items are qualified WhenLocked under the menu's kLockRule.
    static constexpr MenuEntry kBatchEntries[] = {
        {.item = B.ids.batch_id, .qualify = Qualify::WhenLocked},
        {.item = B.ids.batch_unit, .qualify = Qualify::WhenLocked},
        {.item = B.ids.batch_operation, .qualify = Qualify::WhenLocked},
        {.item = B.ids.batch_phase, .qualify = Qualify::WhenLocked},
    };
    // Unlike the other literal labels in this struct, this one carries no |de| part.
    static constexpr MenuRecord MENU_batch{
        .id = B.ids.menu.batch,
        .label = "Batch",
        .unlockedWhen = &kLockRule,
        .entries = kBatchEntries};

    // For each limit, from highest to lowest, only the limit, its alarm state and its alarm value
    // are listed; unacknowledged, time stamp and subcode are left out. ALARM_HYS closes the list.
    static constexpr MenuEntry kWarningsAndAlarmsEntries[] = {
        {.item = B.ids.HI_HI_LIM, .qualify = Qualify::WhenLocked},
        {.item = B.ids.alarm.HI_HI_ALM.state, .qualify = Qualify::WhenLocked},
        {.item = B.ids.alarm.HI_HI_ALM.value, .qualify = Qualify::WhenLocked},
        {.item = B.ids.HI_LIM, .qualify = Qualify::WhenLocked},
        {.item = B.ids.alarm.HI_ALM.state, .qualify = Qualify::WhenLocked},
        {.item = B.ids.alarm.HI_ALM.value, .qualify = Qualify::WhenLocked},
        {.item = B.ids.LO_LIM, .qualify = Qualify::WhenLocked},
        {.item = B.ids.alarm.LO_ALM.state, .qualify = Qualify::WhenLocked},
        {.item = B.ids.alarm.LO_ALM.value, .qualify = Qualify::WhenLocked},
        {.item = B.ids.LO_LO_LIM, .qualify = Qualify::WhenLocked},
        {.item = B.ids.alarm.LO_LO_ALM.state, .qualify = Qualify::WhenLocked},
        {.item = B.ids.alarm.LO_LO_ALM.value, .qualify = Qualify::WhenLocked},
        {.item = B.ids.ALARM_HYS, .qualify = Qualify::WhenLocked},
    };
    // The label comes from B.warningsLabel, so each block supplies its own.
    static constexpr MenuRecord MENU_warnings_and_alarms{
        .id = B.ids.menu.warnings_and_alarms,
        .label = B.warningsLabel,
        .unlockedWhen = &kLockRule,
        .entries = kWarningsAndAlarmsEntries};

    // Writes eighteen records: the view collection, the refresh record and the sixteen menus.
    // Menus lives in an anonymous namespace and only registerTotMenus calls this, so a record
    // defined above reaches the writer only if it is listed here.
    static void add(AttributeTableWriter& w)
    {
        // The view collection goes first, ahead of the menus whose entries name it by B.ids.view.
        w.add(view);
        // The refresh record is written once per block instantiation.
        w.add(sim_refresh);
        // The two roots are written before the submenus they list.
        w.add(MENU_top);
        w.add(MENU_OFFLINE);
        w.add(MENU_simulation);
        w.add(MENU_simulation_OFFLINE);
        w.add(MENU_value);
        w.add(MENU_HI_HI_LIM);
        w.add(MENU_HI_LIM);
        w.add(MENU_LO_LIM);
        w.add(MENU_LO_LO_LIM);
        w.add(MENU_configuration);
        w.add(MENU_configuration_OFFLINE);
        // The standard parameter menus come before block_par and batch, which they list as
        // submenus.
        w.add(MENU_Std_par);
        w.add(MENU_Std_par_OFFLINE);
        w.add(MENU_block_par);
        w.add(MENU_batch);
        w.add(MENU_warnings_and_alarms);
    }
};

}  // namespace

// The body only forwards to Menus<B>::add, so the struct and its tables stay local to this file.
template <const TotBlockData& B>
void registerTotMenus(AttributeTableWriter& w)
{
    Menus<B>::add(w);
}
// tot_section.cpp calls registerTotMenus with kTot1Block and kTot2Block. Because the template body
// exists only in this file, those calls link against these explicit instantiations, and any
// further block needs a line of its own here.
template void registerTotMenus<kTot1Block>(AttributeTableWriter& w);
template void registerTotMenus<kTot2Block>(AttributeTableWriter& w);
