// The advanced diagnostics menus: the root and its ten groups, online and
// offline. The offline groups carry the labels and entries of their online
// groups; the configuration and acquisition twins qualify entries of their
// own, the others are the same as online.
#include <array>

#include "device_menus/device_menus_section.h"

namespace {

// ---- roots ------------------------------------------------------------------

constexpr const char* kAdvDiagnosticLabel = "|en|ADV. DIAGNOSTIC|de|ERWEIT. DIAGNOSE|fr|DIAGNOSTIQUE AV.|it|DIAGNOST. AVANZ.";
// The root menu's ten entries, in the order the root shows them. Each entry names a group menu by
// its online id, and each of those ids has a record further down in this file.
const MenuEntry kAdvDiagnosticEntries[] = {
    {.item = item::Menu_advDiagSysGroup1},
    {.item = item::Menu_advDiagConfigGroup1},
    {.item = item::Menu_advDiagAcquisitionGroup1},
    {.item = item::Menu_advDiagVolFlowGroup1},
    {.item = item::Menu_advDiagFlowSpeedGroup1},
    {.item = item::Menu_advDiagSignalGainGroup1},
    {.item = item::Menu_advDiagSoundVelGroup1},
    {.item = item::Menu_advDiagAcceptRateGroup1},
    {.item = item::Menu_advDiagSymGroup1},
    {.item = item::Menu_advDiagStateReyGroup1},
};
// The online root uses the shared label and the online entry list. Its offline twin keeps the same
// label, so both roots show the same text in every language.
const MenuRecord Menu_AdvDiagnostic1{
    .id = item::Menu_AdvDiagnostic1, .label = kAdvDiagnosticLabel, .entries = kAdvDiagnosticEntries};
// The offline root lists the _OFFLINE ids in the same order as kAdvDiagnosticEntries. A group
// added to one list needs its twin at the same position in the other, plus both records registered
// below.
const MenuEntry kAdvDiagnosticOfflineEntries[] = {
    {.item = item::Menu_advDiagSysGroup1_OFFLINE},
    {.item = item::Menu_advDiagConfigGroup1_OFFLINE},
    {.item = item::Menu_advDiagAcquisitionGroup1_OFFLINE},
    {.item = item::Menu_advDiagVolFlowGroup1_OFFLINE},
    {.item = item::Menu_advDiagFlowSpeedGroup1_OFFLINE},
    {.item = item::Menu_advDiagSignalGainGroup1_OFFLINE},
    {.item = item::Menu_advDiagSoundVelGroup1_OFFLINE},
    {.item = item::Menu_advDiagAcceptRateGroup1_OFFLINE},
    {.item = item::Menu_advDiagSymGroup1_OFFLINE},
    {.item = item::Menu_advDiagStateReyGroup1_OFFLINE},
};
// Only the id and the entry list differ from Menu_AdvDiagnostic1.
const MenuRecord Menu_AdvDiagnostic1_OFFLINE{
    .id = item::Menu_AdvDiagnostic1_OFFLINE, .label = kAdvDiagnosticLabel, .entries = kAdvDiagnosticOfflineEntries};

// ---- electronics temperature, configuration, acquisition --------------------

constexpr const char* kSysLabel = "|en|SYSTEM|de|SYSTEM|fr|SYSTEME|it|SISTEMA";
// Five electronics-temperature items with no qualify set. Both the online and the offline system
// group point at this one array, so an edit here changes both menus.
const MenuEntry kSysEntries[] = {
    {.item = item::TRD15_MAINTSONICACTTEMPELECT},
    {.item = item::TRD15_MAINTSONICMINTEMPELECT},
    {.item = item::TRD15_MAINTSONICMAXTEMPELECT},
    {.item = item::TRD15_MAINTSONICWARNLOWETEMPELECT},
    {.item = item::TRD15_MAINTSONICWARNHIGHTEMPELECT},
};
// Both system records use kSysLabel and kSysEntries and differ only in id.
const MenuRecord Menu_advDiagSysGroup1{.id = item::Menu_advDiagSysGroup1, .label = kSysLabel, .entries = kSysEntries};
const MenuRecord Menu_advDiagSysGroup1_OFFLINE{
    .id = item::Menu_advDiagSysGroup1_OFFLINE, .label = kSysLabel, .entries = kSysEntries};

// Like every label in this file, the text is split into sections marked |en|, |de|, |fr| and |it|.
constexpr const char* kConfigLabel = "|en|CONFIGURATION|de|EINSTELLUNGEN|fr|CONFIGURATION|it|CONFIGURAZIONE";
// The online configuration entries are all plain. The offline list below keeps the same items in
// the same order.
const MenuEntry kConfigEntries[] = {
    {.item = item::TRD15_MAINTSONICREFCONDUSERCH1},
    {.item = item::TRD15_MAINTSONICSELECTREFCONDCH1},
    {.item = item::TRD15_MAINTSONICWARNINGMODECH1},
};
// The online record uses the plain list, while its offline twin uses kConfigOfflineEntries.
const MenuRecord Menu_advDiagConfigGroup1{
    .id = item::Menu_advDiagConfigGroup1, .label = kConfigLabel, .entries = kConfigEntries};
// Only the first entry, the user reference, carries Qualify::Always offline. The other two match
// the online list, so the two lists must keep the same three items in the same order.
const MenuEntry kConfigOfflineEntries[] = {
    {.item = item::TRD15_MAINTSONICREFCONDUSERCH1, .qualify = Qualify::Always},
    {.item = item::TRD15_MAINTSONICSELECTREFCONDCH1},
    {.item = item::TRD15_MAINTSONICWARNINGMODECH1},
};
// This is one of two offline records, along with acquisition, whose entry array differs from its
// online twin's.
const MenuRecord Menu_advDiagConfigGroup1_OFFLINE{
    .id = item::Menu_advDiagConfigGroup1_OFFLINE, .label = kConfigLabel, .entries = kConfigOfflineEntries};

constexpr const char* kAcquisitionLabel = "|en|ACQUISITION|de|AKQUISITION|fr|ACQUISITION|it|ACQUISIZIONE";
// The four acquisition items, plain online. The ids are written exactly as the item namespace
// spells them.
const MenuEntry kAcquisitionEntries[] = {
    {.item = item::TRD15_MAINTSONICACQUSIITIONMODECH1},
    {.item = item::TRD15_MAINTSONICACQUSITIONPERIODECH1},
    {.item = item::TRD15_MAINTSONICDOACQUISITIONCH1},
    {.item = item::TRD15_MAINTSONICRESETHISTORYCH1},
};
// The online acquisition record uses the plain list, and the offline record below uses the fully
// qualified list.
const MenuRecord Menu_advDiagAcquisitionGroup1{
    .id = item::Menu_advDiagAcquisitionGroup1, .label = kAcquisitionLabel, .entries = kAcquisitionEntries};
// Unlike configuration, every one of the four offline entries carries Qualify::Always, in the same
// order as the online list.
const MenuEntry kAcquisitionOfflineEntries[] = {
    {.item = item::TRD15_MAINTSONICACQUSIITIONMODECH1, .qualify = Qualify::Always},
    {.item = item::TRD15_MAINTSONICACQUSITIONPERIODECH1, .qualify = Qualify::Always},
    {.item = item::TRD15_MAINTSONICDOACQUISITIONCH1, .qualify = Qualify::Always},
    {.item = item::TRD15_MAINTSONICRESETHISTORYCH1, .qualify = Qualify::Always},
};
// The offline acquisition twin shares kAcquisitionLabel with the online record.
const MenuRecord Menu_advDiagAcquisitionGroup1_OFFLINE{
    .id = item::Menu_advDiagAcquisitionGroup1_OFFLINE,
    .label = kAcquisitionLabel,
    .entries = kAcquisitionOfflineEntries};

// ---- monitored quantities ---------------------------------------------------

// The variables of one monitored quantity, in the order its menu lists them.
struct QuantityItems {
    // These five ids fill slots 0 to 4 of the menu, in this order.
    ItemId factoryReference, userReference, actual, minimum, maximum;
    // Exactly ten history ids; quantityEntries writes them to slots 5 to 14.
    std::array<ItemId, 10> history;  // _HIST0 to _HIST9
    // These two fill the last slots, 15 and 16, after the history.
    ItemId actualDeviation, warningLevel;
};

// A quantity's menu: the ten history values qualified, the rest plain. The
// online menu and its offline twin list the same.
constexpr std::array<MenuEntry, 17> quantityEntries(const QuantityItems& q)
{
    // The 17 slots come from 5 + 10 + 2 and are all overwritten below. If the history size
    // changes, the array size 17 and the fixed indices 15 and 16 must change with it.
    std::array<MenuEntry, 17> e{};
    // Slots 0 to 4 take the reference, actual, minimum and maximum ids, with no qualify set.
    e[0] = {.item = q.factoryReference};
    e[1] = {.item = q.userReference};
    e[2] = {.item = q.actual};
    e[3] = {.item = q.minimum};
    e[4] = {.item = q.maximum};
    // Each history id is copied with Qualify::Always. For example, i = 0 puts _HIST0 in e[5], and
    // i = 9 puts _HIST9 in e[14], which leaves e[15] free for the deviation.
    for (std::size_t i = 0; i < q.history.size(); ++i) e[5 + i] = {.item = q.history[i], .qualify = Qualify::Always};
    // The deviation and the warning level come after the ten history values, so they sit at the
    // end of the menu.
    e[15] = {.item = q.actualDeviation};
    e[16] = {.item = q.warningLevel};
    // The array is returned by value, so each kXEntries constant below is its own 17-entry array,
    // built at compile time.
    return e;
}

// Volume flow uses the ...VOLFLOWCH1 items. The designated initializers must follow the member
// order of QuantityItems, which C++20 requires for designated initialization.
constexpr auto kVolFlowEntries = quantityEntries({
    .factoryReference = item::TRD15_MAINTSONICFACREFVALVOLFLOWCH1,
    .userReference = item::TRD15_MAINTSONICUSERREFVALVOLFLOWCH1,
    .actual = item::TRD15_MAINTSONICACTVALVOLFLOWCH1,
    .minimum = item::TRD15_MAINTSONICMINVALVOLFLOWCH1,
    .maximum = item::TRD15_MAINTSONICMAXVALVOLFLOWCH1,
    .history = {item::TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST0, item::TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST1,
                item::TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST2, item::TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST3,
                item::TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST4, item::TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST5,
                item::TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST6, item::TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST7,
                item::TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST8, item::TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST9},
    .actualDeviation = item::TRD15_MAINTSONICACTDEVVOLFLOWCH1,
    .warningLevel = item::TRD15_MAINTSONICWARNLEVELVOLFLOWCH1});

// Flow velocity uses the FLOWVEL items, with the same layout and qualify pattern as volume flow.
constexpr auto kFlowSpeedEntries = quantityEntries({
    .factoryReference = item::TRD15_MAINTSONICFACREFFLOWVELCH1,
    .userReference = item::TRD15_MAINTSONICUSERREFFLOWVELCH1,
    .actual = item::TRD15_MAINTSONICACTFLOWVELCH1,
    .minimum = item::TRD15_MAINTSONICMINFLOWVELCH1,
    .maximum = item::TRD15_MAINTSONICMAXFLOWVELCH1,
    .history = {item::TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST0, item::TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST1,
                item::TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST2, item::TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST3,
                item::TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST4, item::TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST5,
                item::TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST6, item::TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST7,
                item::TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST8, item::TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST9},
    .actualDeviation = item::TRD15_MAINTSONICACTDEVFLOWVELCH1,
    .warningLevel = item::TRD15_MAINTSONICWARNLEVELFLOWVELCH1});

// The signal-strength group draws on the SIGSTR items; it is the group the root lists as
// Menu_advDiagSignalGainGroup1.
constexpr auto kSignalGainEntries = quantityEntries({
    .factoryReference = item::TRD15_MAINTSONICFACREFVALSIGSTRCH1,
    .userReference = item::TRD15_MAINTSONICUSERREFVALSIGSTRCH1,
    .actual = item::TRD15_MAINTSONICACTVALSIGSTRCH1,
    .minimum = item::TRD15_MAINTSONICMINVALSIGSTRCH1,
    .maximum = item::TRD15_MAINTSONICMAXVALSIGSTRCH1,
    .history = {item::TRD15_MAINTSONICHISTORYSIGSTRCH1_HIST0, item::TRD15_MAINTSONICHISTORYSIGSTRCH1_HIST1,
                item::TRD15_MAINTSONICHISTORYSIGSTRCH1_HIST2, item::TRD15_MAINTSONICHISTORYSIGSTRCH1_HIST3,
                item::TRD15_MAINTSONICHISTORYSIGSTRCH1_HIST4, item::TRD15_MAINTSONICHISTORYSIGSTRCH1_HIST5,
                item::TRD15_MAINTSONICHISTORYSIGSTRCH1_HIST6, item::TRD15_MAINTSONICHISTORYSIGSTRCH1_HIST7,
                item::TRD15_MAINTSONICHISTORYSIGSTRCH1_HIST8, item::TRD15_MAINTSONICHISTORYSIGSTRCH1_HIST9},
    .actualDeviation = item::TRD15_MAINTSONICACTDEVSIGSTRCH1,
    .warningLevel = item::TRD15_MAINTSONICWARNLEVELSIGSTRCH1});

// Sound velocity uses the SOUNDVEL items, 17 entries built the same way.
constexpr auto kSoundVelEntries = quantityEntries({
    .factoryReference = item::TRD15_MAINTSONICFACREFSOUNDVELCH1,
    .userReference = item::TRD15_MAINTSONICUSERREFSOUNDVELCH1,
    .actual = item::TRD15_MAINTSONICACTSOUNDVELCH1,
    .minimum = item::TRD15_MAINTSONICMINSOUNDVELCH1,
    .maximum = item::TRD15_MAINTSONICMAXSOUNDVELCH1,
    .history = {item::TRD15_MAINTSONICHISTORYSOUNDVELCH1_HIST0, item::TRD15_MAINTSONICHISTORYSOUNDVELCH1_HIST1,
                item::TRD15_MAINTSONICHISTORYSOUNDVELCH1_HIST2, item::TRD15_MAINTSONICHISTORYSOUNDVELCH1_HIST3,
                item::TRD15_MAINTSONICHISTORYSOUNDVELCH1_HIST4, item::TRD15_MAINTSONICHISTORYSOUNDVELCH1_HIST5,
                item::TRD15_MAINTSONICHISTORYSOUNDVELCH1_HIST6, item::TRD15_MAINTSONICHISTORYSOUNDVELCH1_HIST7,
                item::TRD15_MAINTSONICHISTORYSOUNDVELCH1_HIST8, item::TRD15_MAINTSONICHISTORYSOUNDVELCH1_HIST9},
    .actualDeviation = item::TRD15_MAINTSONICACTDEVSOUNDVELCH1,
    .warningLevel = item::TRD15_MAINTSONICWARNLEVELSOUNDVELCH1});

// Acceptance rate uses the ACCEPTRATE items, 17 entries built the same way.
constexpr auto kAcceptRateEntries = quantityEntries({
    .factoryReference = item::TRD15_MAINTSONICFACREFVALACCEPTRATECH1,
    .userReference = item::TRD15_MAINTSONICUSERREFVALACCEPTRATECH1,
    .actual = item::TRD15_MAINTSONICACTVALACCEPTRATECH1,
    .minimum = item::TRD15_MAINTSONICMINVALACCEPTRATECH1,
    .maximum = item::TRD15_MAINTSONICMAXVALACCEPTRATECH1,
    .history = {item::TRD15_MAINTSONICHISTORYACCEPTRATECH1_HIST0, item::TRD15_MAINTSONICHISTORYACCEPTRATECH1_HIST1,
                item::TRD15_MAINTSONICHISTORYACCEPTRATECH1_HIST2, item::TRD15_MAINTSONICHISTORYACCEPTRATECH1_HIST3,
                item::TRD15_MAINTSONICHISTORYACCEPTRATECH1_HIST4, item::TRD15_MAINTSONICHISTORYACCEPTRATECH1_HIST5,
                item::TRD15_MAINTSONICHISTORYACCEPTRATECH1_HIST6, item::TRD15_MAINTSONICHISTORYACCEPTRATECH1_HIST7,
                item::TRD15_MAINTSONICHISTORYACCEPTRATECH1_HIST8, item::TRD15_MAINTSONICHISTORYACCEPTRATECH1_HIST9},
    .actualDeviation = item::TRD15_MAINTSONICACTDEVACCEPTRATECH1,
    .warningLevel = item::TRD15_MAINTSONICWARNLEVELACCEPTRATECH1});

// Symmetry and Reynolds status: names without the channel suffix.
constexpr auto kSymEntries = quantityEntries({
    .factoryReference = item::TRD15_MAINTSONICFACREFVALSYM,
    .userReference = item::TRD15_MAINTSONICUSERREFVALSYM,
    .actual = item::TRD15_MAINTSONICACTVALSYM,
    .minimum = item::TRD15_MAINTSONICMINVALSYM,
    .maximum = item::TRD15_MAINTSONICMAXVALSYM,
    .history = {item::TRD15_MAINTSONICHISTORYSYM_HIST0, item::TRD15_MAINTSONICHISTORYSYM_HIST1,
                item::TRD15_MAINTSONICHISTORYSYM_HIST2, item::TRD15_MAINTSONICHISTORYSYM_HIST3,
                item::TRD15_MAINTSONICHISTORYSYM_HIST4, item::TRD15_MAINTSONICHISTORYSYM_HIST5,
                item::TRD15_MAINTSONICHISTORYSYM_HIST6, item::TRD15_MAINTSONICHISTORYSYM_HIST7,
                item::TRD15_MAINTSONICHISTORYSYM_HIST8, item::TRD15_MAINTSONICHISTORYSYM_HIST9},
    .actualDeviation = item::TRD15_MAINTSONICACTDEVSYM,
    .warningLevel = item::TRD15_MAINTSONICWARNLEVELSYM});

// Reynolds status, like symmetry, uses ids without the CH1 suffix, but still fills all 17 slots
// the same way.
constexpr auto kStateReyEntries = quantityEntries({
    .factoryReference = item::TRD15_MAINTSONICFACREFVALREYSTAT,
    .userReference = item::TRD15_MAINTSONICUSERREFVALREYSTAT,
    .actual = item::TRD15_MAINTSONICACTVALREYSTAT,
    .minimum = item::TRD15_MAINTSONICMINVALREYSTAT,
    .maximum = item::TRD15_MAINTSONICMAXVALREYSTAT,
    .history = {item::TRD15_MAINTSONICHISTORYREYSTAT_HIST0, item::TRD15_MAINTSONICHISTORYREYSTAT_HIST1,
                item::TRD15_MAINTSONICHISTORYREYSTAT_HIST2, item::TRD15_MAINTSONICHISTORYREYSTAT_HIST3,
                item::TRD15_MAINTSONICHISTORYREYSTAT_HIST4, item::TRD15_MAINTSONICHISTORYREYSTAT_HIST5,
                item::TRD15_MAINTSONICHISTORYREYSTAT_HIST6, item::TRD15_MAINTSONICHISTORYREYSTAT_HIST7,
                item::TRD15_MAINTSONICHISTORYREYSTAT_HIST8, item::TRD15_MAINTSONICHISTORYREYSTAT_HIST9},
    .actualDeviation = item::TRD15_MAINTSONICACTDEVREYSTAT,
    .warningLevel = item::TRD15_MAINTSONICWARNLEVELREYSTAT});

// There is one label per monitored quantity, and each is shared by that quantity's online and
// offline records.
constexpr const char* kVolFlowLabel = "|en|VOLUME FLOW|de|VOLUMENFLUSS|fr|DEBIT VOLUMIQUE|it|PORTATA VOLUMETR";
constexpr const char* kFlowSpeedLabel = "|en|FLOW VELOCITY|de|DURCHFL.GESCHW.|fr|VITESSE ECOUL.|it|VELOC. DEFLUSSO";
constexpr const char* kSignalGainLabel = "|en|SIGNAL STRENGTH|de|SIGNALSTÄRKE|fr|AMPL. SIGNAL|it|INTENSIT.SEGNALE";
constexpr const char* kSoundVelLabel = "|en|SOUND VELOCITY|de|SCHALLGESCH.KEIT|fr|SOUND VELOCITY|it|VELOCITA' SUONO";
constexpr const char* kAcceptRateLabel = "|en|ACCEPTANCE RATE|de|AKZEPTANZRATE|fr|ACCEPTANCE RATE|it|ACCEPTANCE RATE";
constexpr const char* kSymLabel = "|en|SYMMETRY|de|SYMMETRIE|fr|SYMETRIQUE|it|SIMMETRICO";
constexpr const char* kStateReyLabel = "|en|REYNOLDS STATUS|de|REYNOLDS STATUS|fr|REYNOLDS STATUS|it|REYNOLDS STATUS";

// Each quantity's online and offline records share both label and entry array and differ only in
// id. Qualify::Always on the history entries therefore applies to both twins.
const MenuRecord Menu_advDiagVolFlowGroup1{
    .id = item::Menu_advDiagVolFlowGroup1, .label = kVolFlowLabel, .entries = kVolFlowEntries};
// This is the volume-flow twin, listed in the root's offline entries at the same position as its
// online record.
const MenuRecord Menu_advDiagVolFlowGroup1_OFFLINE{
    .id = item::Menu_advDiagVolFlowGroup1_OFFLINE, .label = kVolFlowLabel, .entries = kVolFlowEntries};
const MenuRecord Menu_advDiagFlowSpeedGroup1{
    .id = item::Menu_advDiagFlowSpeedGroup1, .label = kFlowSpeedLabel, .entries = kFlowSpeedEntries};
const MenuRecord Menu_advDiagFlowSpeedGroup1_OFFLINE{
    .id = item::Menu_advDiagFlowSpeedGroup1_OFFLINE, .label = kFlowSpeedLabel, .entries = kFlowSpeedEntries};
// The signal-strength pair is built from kSignalGainEntries and kSignalGainLabel.
const MenuRecord Menu_advDiagSignalGainGroup1{
    .id = item::Menu_advDiagSignalGainGroup1, .label = kSignalGainLabel, .entries = kSignalGainEntries};
const MenuRecord Menu_advDiagSignalGainGroup1_OFFLINE{
    .id = item::Menu_advDiagSignalGainGroup1_OFFLINE, .label = kSignalGainLabel, .entries = kSignalGainEntries};
const MenuRecord Menu_advDiagSoundVelGroup1{
    .id = item::Menu_advDiagSoundVelGroup1, .label = kSoundVelLabel, .entries = kSoundVelEntries};
const MenuRecord Menu_advDiagSoundVelGroup1_OFFLINE{
    .id = item::Menu_advDiagSoundVelGroup1_OFFLINE, .label = kSoundVelLabel, .entries = kSoundVelEntries};
const MenuRecord Menu_advDiagAcceptRateGroup1{
    .id = item::Menu_advDiagAcceptRateGroup1, .label = kAcceptRateLabel, .entries = kAcceptRateEntries};
const MenuRecord Menu_advDiagAcceptRateGroup1_OFFLINE{
    .id = item::Menu_advDiagAcceptRateGroup1_OFFLINE, .label = kAcceptRateLabel, .entries = kAcceptRateEntries};
// The symmetry pair shares kSymEntries and kSymLabel.
const MenuRecord Menu_advDiagSymGroup1{.id = item::Menu_advDiagSymGroup1, .label = kSymLabel, .entries = kSymEntries};
const MenuRecord Menu_advDiagSymGroup1_OFFLINE{
    .id = item::Menu_advDiagSymGroup1_OFFLINE, .label = kSymLabel, .entries = kSymEntries};
// This is the last pair in the root's order, Reynolds status, and the last pair registered.
const MenuRecord Menu_advDiagStateReyGroup1{
    .id = item::Menu_advDiagStateReyGroup1, .label = kStateReyLabel, .entries = kStateReyEntries};
const MenuRecord Menu_advDiagStateReyGroup1_OFFLINE{
    .id = item::Menu_advDiagStateReyGroup1_OFFLINE, .label = kStateReyLabel, .entries = kStateReyEntries};

}  // namespace

// Adds all 22 records, the two roots and ten group pairs, to the writer, with each online record
// followed by its offline twin.
void registerAdvDiagnosticMenus(AttributeTableWriter& w)
{
    // The loop runs over a braced list of pointers, so a record defined above but missing from
    // this list is never passed to w.add. A new group needs its two records added here as well as
    // its ids in both root entry lists.
    for (const MenuRecord* r :
         {&Menu_AdvDiagnostic1, &Menu_AdvDiagnostic1_OFFLINE, &Menu_advDiagSysGroup1, &Menu_advDiagSysGroup1_OFFLINE,
          &Menu_advDiagConfigGroup1, &Menu_advDiagConfigGroup1_OFFLINE, &Menu_advDiagAcquisitionGroup1,
          &Menu_advDiagAcquisitionGroup1_OFFLINE, &Menu_advDiagVolFlowGroup1, &Menu_advDiagVolFlowGroup1_OFFLINE,
          &Menu_advDiagFlowSpeedGroup1, &Menu_advDiagFlowSpeedGroup1_OFFLINE, &Menu_advDiagSignalGainGroup1,
          &Menu_advDiagSignalGainGroup1_OFFLINE, &Menu_advDiagSoundVelGroup1, &Menu_advDiagSoundVelGroup1_OFFLINE,
          &Menu_advDiagAcceptRateGroup1, &Menu_advDiagAcceptRateGroup1_OFFLINE, &Menu_advDiagSymGroup1,
          &Menu_advDiagSymGroup1_OFFLINE, &Menu_advDiagStateReyGroup1, &Menu_advDiagStateReyGroup1_OFFLINE})
        w.add(*r);
}
