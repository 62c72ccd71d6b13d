// The channel assignment of the four analog-input blocks and the totalizer
// settings, online and offline. The second totalizer is offered only with the
// manufacturer's identification number; a totalizer's total, unit and mode
// only while its channel is not off.
#include "device_menus/device_menus_section.h"
#include "shared/ident_number_selector.h"

namespace {

// ---- analog inputs (online and offline show the same channel) ---------------

constexpr const char* kAnalogInput1Label = "|en|ANALOG INPUT 1|de|ANALOG EINGANG 1|fr|ENTREE ANALOG. 1|it|INGRESSO ANALOG1";
constexpr const char* kAnalogInput2Label = "|en|ANALOG INPUT 2|de|ANALOG EINGANG 2|fr|ENTREE ANALOG. 2|it|INGRESSO ANALOG2";
constexpr const char* kAnalogInput3Label = "|en|ANALOG INPUT 3|de|ANALOG EINGANG 3|fr|ENTREE ANALOG. 3|it|INGRESSO ANALOG3";
constexpr const char* kAnalogInput4Label = "|en|ANALOG INPUT 4|de|ANALOG EINGANG 4|fr|ENTREE ANALOG. 4|it|INGRESSO ANALOG4";
// Each block's menu holds a single entry, its channel item; the same array serves the online and
// the offline record of that block, so an entry added here shows in both.
const MenuEntry kAnalogInput1Entries[] = {{.item = item::AI1_CHANNEL}};
const MenuEntry kAnalogInput2Entries[] = {{.item = item::AI2_CHANNEL}};
const MenuEntry kAnalogInput3Entries[] = {{.item = item::AI3_CHANNEL}};
const MenuEntry kAnalogInput4Entries[] = {{.item = item::AI4_CHANNEL}};

const MenuRecord Menu_AnalogInputX1{
    .id = item::Menu_AnalogInputX1, .label = kAnalogInput1Label, .entries = kAnalogInput1Entries};
const MenuRecord Menu_AnalogInputX2{
    .id = item::Menu_AnalogInputX2, .label = kAnalogInput2Label, .entries = kAnalogInput2Entries};
const MenuRecord Menu_AnalogInputX3{
    .id = item::Menu_AnalogInputX3, .label = kAnalogInput3Label, .entries = kAnalogInput3Entries};
const MenuRecord Menu_AnalogInputX4{
    .id = item::Menu_AnalogInputX4, .label = kAnalogInput4Label, .entries = kAnalogInput4Entries};
const MenuRecord Menu_AnalogInputX1_OFFLINE{
    .id = item::Menu_AnalogInputX1_OFFLINE, .label = kAnalogInput1Label, .entries = kAnalogInput1Entries};
const MenuRecord Menu_AnalogInputX2_OFFLINE{
    .id = item::Menu_AnalogInputX2_OFFLINE, .label = kAnalogInput2Label, .entries = kAnalogInput2Entries};
const MenuRecord Menu_AnalogInputX3_OFFLINE{
    .id = item::Menu_AnalogInputX3_OFFLINE, .label = kAnalogInput3Label, .entries = kAnalogInput3Entries};
const MenuRecord Menu_AnalogInputX4_OFFLINE{
    .id = item::Menu_AnalogInputX4_OFFLINE, .label = kAnalogInput4Label, .entries = kAnalogInput4Entries};

// ---- totalizers -------------------------------------------------------------

// A totalizer's channel (TOTn_CHANNEL) is not off.
constexpr Cond kTot1Counting = test(item::TOT1_CHANNEL, Op::Ne, 0);
// Zero is the off value for TOT2_CHANNEL as for TOT1_CHANNEL; any non-zero channel, for example 3,
// makes kTot2Counting true.
constexpr Cond kTot2Counting = test(item::TOT2_CHANNEL, Op::Ne, 0);
// Online the second totalizer's settings need the manufacturer's
// identification number first; its channel is read only then.
constexpr Cond kTot2OnlineTests[] = {kManufacturerIdentNumber, kTot2Counting};
// allOf needs both tests: with TOT2_CHANNEL = 3 and the ident test false, the online total, unit
// and mode are hidden, and with the ident test true and TOT2_CHANNEL = 0 they are hidden as well.
constexpr Cond kTot2CountingOnline = allOf(kTot2OnlineTests);

constexpr const char* kTotPBLabel = "|en|TOTALIZER|de|SUMMENZÄHLER|fr|TOTALISATEUR|it|TOTALIZZATORE";
// The online totalizer menu; its second group appears only under kManufacturerIdentNumber, and
// that group tests the same condition again for its guarded entries.
const MenuEntry kTotPBEntries[] = {
    {.item = item::Menu_totPBGroup1},
    {.item = item::Menu_totPBGroup2, .when = &kManufacturerIdentNumber},
};
const MenuRecord Menu_totPB{.id = item::Menu_totPB, .label = kTotPBLabel, .entries = kTotPBEntries};
// Offline twin of kTotPBEntries: same order and the same ident guard on group 2, pointing to the
// _OFFLINE group records.
const MenuEntry kTotPBOfflineEntries[] = {
    {.item = item::Menu_totPBGroup1_OFFLINE},
    {.item = item::Menu_totPBGroup2_OFFLINE, .when = &kManufacturerIdentNumber},
};
const MenuRecord Menu_totPB_OFFLINE{
    .id = item::Menu_totPB_OFFLINE,
    .label = kTotPBLabel,
    .entries = kTotPBOfflineEntries};

// The first totalizer: online and offline the same.
constexpr const char* kTotPBGroup1Label = "|en|TOTALIZER 1|de|SUMMENZÄHLER 1|fr|TOTALISATEUR 1|it|TOTALIZZATORE 1";
// TOT1_CHANNEL carries no guard, so it stays reachable when it is 0 and the totalizer can be
// switched on again; the total carries kTot1Counting and the two entries after it take that guard
// through sameGuardAsPrevious, so reordering them changes which guard they inherit.
const MenuEntry kTotPBGroup1Entries[] = {
    {.item = item::TOT1_CHANNEL},
    {.item = item::func1_tot_TOTAL, .when = &kTot1Counting},
    {.item = item::TOT1_UNIT_TOT, .sameGuardAsPrevious = true},
    {.item = item::TOT1_MODE_TOT, .sameGuardAsPrevious = true},
};
// Group 1 online and offline share label and entries; kTot1Counting holds no ident test, so
// nothing needs to differ between them.
const MenuRecord Menu_totPBGroup1{
    .id = item::Menu_totPBGroup1, .label = kTotPBGroup1Label, .entries = kTotPBGroup1Entries};
const MenuRecord Menu_totPBGroup1_OFFLINE{
    .id = item::Menu_totPBGroup1_OFFLINE, .label = kTotPBGroup1Label, .entries = kTotPBGroup1Entries};

// The second totalizer: offline by its channel alone.
constexpr const char* kTotPBGroup2Label = "|en|TOTALIZER 2|de|SUMMENZÄHLER 2|fr|TOTALISATEUR 2|it|TOTALIZZATORE 2";
// Online group 2 lists the same items as group 1 for totalizer 2, guarded by kTot2CountingOnline,
// which puts the ident test before the channel test.
const MenuEntry kTotPBGroup2Entries[] = {
    {.item = item::TOT2_CHANNEL},
    {.item = item::func2_tot_TOTAL, .when = &kTot2CountingOnline},
    {.item = item::TOT2_UNIT_TOT, .sameGuardAsPrevious = true},
    {.item = item::TOT2_MODE_TOT, .sameGuardAsPrevious = true},
};
const MenuRecord Menu_totPBGroup2{
    .id = item::Menu_totPBGroup2, .label = kTotPBGroup2Label, .entries = kTotPBGroup2Entries};
// Keep this array in step with kTotPBGroup2Entries item by item; only the guard on func2_tot_TOTAL
// differs.
const MenuEntry kTotPBGroup2OfflineEntries[] = {
    {.item = item::TOT2_CHANNEL},
    {.item = item::func2_tot_TOTAL, .when = &kTot2Counting},
    {.item = item::TOT2_UNIT_TOT, .sameGuardAsPrevious = true},
    {.item = item::TOT2_MODE_TOT, .sameGuardAsPrevious = true},
};
const MenuRecord Menu_totPBGroup2_OFFLINE{
    .id = item::Menu_totPBGroup2_OFFLINE, .label = kTotPBGroup2Label, .entries = kTotPBGroup2OfflineEntries};

}  // namespace

// Adds the fourteen menu records of this file; entry arrays and conditions are not added on their
// own but reached through the records, and the conditions taken by address live at namespace scope
// for the whole run.
void registerAiTotalizerGroupMenus(AttributeTableWriter& w)
{
    // A record defined above but left out of this list is not registered; the list runs the eight
    // analog-input records first, then online and offline in pairs per totalizer menu.
    for (const MenuRecord* r :
         {&Menu_AnalogInputX1, &Menu_AnalogInputX2, &Menu_AnalogInputX3, &Menu_AnalogInputX4,
          &Menu_AnalogInputX1_OFFLINE, &Menu_AnalogInputX2_OFFLINE, &Menu_AnalogInputX3_OFFLINE,
          &Menu_AnalogInputX4_OFFLINE, &Menu_totPB, &Menu_totPB_OFFLINE, &Menu_totPBGroup1, &Menu_totPBGroup1_OFFLINE,
          &Menu_totPBGroup2, &Menu_totPBGroup2_OFFLINE})
        w.add(*r);
}
