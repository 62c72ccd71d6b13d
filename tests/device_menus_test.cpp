// The device-level menus and what stands beside them (the items of
// items/device_menus/, without the upload and download lists): the entries
// that follow the lock state, the upload flag, the identification-number
// selector, the totalizer channels and the slot protections; the items that
// never ask the store; the call sequences of their families; and spot checks
// of items as the host sees them.
#include <gtest/gtest.h>

#include "section_checks.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "attribute_calculation.h"
#include "catalogue.h"
#include "item_json.h"
#include "journal.h"
#include "session.h"

namespace {

using Lines = std::vector<std::string>;

// Of the lock-state values these tests use, this is the one under which the lock menu drops the
// private code, the group selection never offers service analysis, and the operation-unit tabs
// qualify their entries.
constexpr int kLocked = 61954;

// The section's items: the first bus-slave parameter, then the menus from the
// measured values on to the last offline channel change, less the two lists.
std::vector<DDLong> sectionItems()
{
    // The first bus-slave parameter lies outside the menu range walked below, so it is added by
    // itself at the front.
    std::vector<DDLong> ids{item::_VRXGSD_C1_Timeout};
    // The range is inclusive at both ends, so method_change_channel4_offline is itself included.
    for (DDLong i = item::Menu_measVarGroup1; i <= item::method_change_channel4_offline; ++i) {
        if (i == item::upload_variables || i == item::download_variables) continue;
        // Ids in the range with no catalogue row are gaps in the numbering and are skipped rather
        // than requested.
        const CatalogueItem* row = catalogue::find(i);
        if (row == nullptr) continue;
        // items 2917-2931 belong to the supervision and version groups
        if (i >= item::TRD13_SUPERVISIONASSIGNDIAGCODE && i <= item::write_TRD14_VERSIONINFOINPOUTPPRODID) continue;
        ids.push_back(i);
    }
    // The result feeds the count check on kinds, where the per-kind counts sum to 170.
    return ids;
}

// The fixture builds on SectionTest's show, journal, set and id to read a menu's entries, the
// store reads one request makes, and how many store answers a request takes.
class DeviceMenus : public SectionTest {
protected:
    // A menu's entry names, and the qualification of each ("" for none).
    struct Entries {
        // This vector runs parallel to qualifications: index k of each describes the same entry.
        Lines items;
        std::vector<std::string> qualifications;
    };
    // A qualification that is present is kept as its JSON dump, for example [1] becomes "[1]". An
    // empty one becomes "", so two lists of strings can be compared directly.
    Entries entries(const std::string& menu)
    {
        Entries e;
        const Json j = show(menu);
        for (const Json& entry : j["entries"]) {
            e.items.push_back(entry["item"].get<std::string>());
            e.qualifications.push_back(entry["qualification"].empty() ? "" : entry["qualification"].dump());
        }
        return e;
    }
    Lines items(const std::string& menu) { return entries(menu).items; }

    // The variables whose current values one request reads, in order.
    Lines reads(const std::string& name)
    {
        // Only journal lines that begin with the store-read prefix are kept. rfind(prefix, 0) == 0
        // is a starts-with test.
        Lines out;
        const std::string prefix = "ItemStore::getItemValue(0, ";
        for (const std::string& l : journal(name))
            if (l.rfind(prefix, 0) == 0) out.push_back(l.substr(prefix.size(), l.size() - prefix.size() - 1));
        return out;
    }

    // The store's answers to one request, and that none of them outlives it
    // (asked a second time on the same object, which then holds as much as before).
    int storeAnswers(const std::string& name)
    {
        // The first calculation brings the object to its settled state. Only the second
        // calculation is measured, so answers given while first filling the object are not
        // counted.
        std::unique_ptr<CDDObject> item = session.host().newItemObject(id(name));
        session.calculation().calculateItemAttributes1(0, item.get());
        const int before = session.host().store().answersGiven();
        // The live-object count before and after the second calculation must match. Any store
        // answer or helper object still alive after the request would raise it.
        const long long live = ddsupport::liveObjects();
        session.calculation().calculateItemAttributes1(0, item.get());
        EXPECT_EQ(ddsupport::liveObjects(), live) << name;
        // The result is the number of store answers given during the second calculation alone.
        return session.host().store().answersGiven() - before;
    }
};

// The left list is taken by value and extended, so expected menu lists can be built from a shared
// head plus a tail without changing the head.
Lines operator+(Lines a, const Lines& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

// ---- every item ---------------------------------------------------------------------

TEST_F(DeviceMenus, EveryItemAnswersAsItsCatalogueRowDefinesIt)
{
    // The section's variables carry class bit 12 alone.
    const auto classBit12 = [](const CatalogueItem& row, const Json&) {
        // Only variables are checked, and the mask must be exactly 1u << 12 (4096), so any other
        // bit set alongside would fail.
        if (row.kind == DD_OBJ_VARIABLE) {
            EXPECT_EQ(row.classMask, 1u << 12);
        }
    };
    // The per-kind counts 33 + 110 + 9 + 5 + 13 add up to 170. That is the same total the
    // constant-items test starts from before subtracting the items that ask the store.
    expectItemsAnswerAsTheirCatalogueRows(
        session, sectionItems(),
        {{DD_OBJ_VARIABLE, 33}, {DD_OBJ_MENU, 110}, {DD_OBJ_METHOD, 9}, {DD_OBJ_REFRESH, 5}, {DD_OBJ_UNIT, 13}},
        classBit12);
}

// Selector 1, channels 273 and lock 61956 are values under which the tests below show extra
// entries. Each repeated request is therefore also checked along those longer paths.
TEST_F(DeviceMenus, RepeatedRequestsKeepNothing)
{
    set("PHY1_IDENT_NUMBER_SELECTOR", 1);
    set("TOT1_CHANNEL", 273);
    set("TOT2_CHANNEL", 273);
    set("TRD9_HMISTATELOCKING", 61956);
    for (DDLong i : sectionItems()) expectRepeatedRequestsKeepNothing(session, i, i);
}

// ---- root menus ---------------------------------------------------------------------

TEST_F(DeviceMenus, DiagnosisAndSimulationOfferTheFurtherBlocksByTheSelector)
{
    // These head entries appear for every selector value. Only the tail differs.
    const Lines diagnosisHead = {"TRD13_SUPERVISIONPRESENTSYSCONDINDEX", "TRD13_SUPERVISIONPREVIOUSSYSCONDINDEX",
                                 "DIAG_STD1", "DIAG_STD2", "DIAG_EXT1", "DIAG_EXT2", "DIAG_EXT3", "DIAG_EXT4",
                                 "DIAG_EXT5", "DIAG_EXT6", "TRD1ALARM_SUM", "MENU_func1_ai_warnings_and_alarms"};
    const Lines simulationHead = {"TRD13_SUPERVISIONSIMMEASVAR", "TRD13_SUPERVISIONSIMVAL", "MENU_func1_ai_simulation"};
    set("PHY1_IDENT_NUMBER_SELECTOR", 1);
    // With selector 1, the further analog-input and second-totalizer blocks follow the head in
    // this order.
    EXPECT_EQ(items("menu_Diagnosis"),
              (diagnosisHead + Lines{"MENU_func2_ai_warnings_and_alarms", "MENU_func3_ai_warnings_and_alarms",
                                     "MENU_func4_ai_warnings_and_alarms", "MENU_func1_tot_warnings_and_alarms",
                                     "MENU_func2_tot_warnings_and_alarms"}));
    EXPECT_EQ(items("menu_Simulation"),
              (simulationHead + Lines{"MENU_func2_ai_simulation", "MENU_func3_ai_simulation", "MENU_func4_ai_simulation",
                                      "MENU_func1_tot_simulation", "MENU_func2_tot_simulation"}));
    // Any value other than 1 gives the short form, including 0, 2 and -1. Only equality with 1
    // selects the further blocks.
    for (int selector : {0, 2, -1}) {
        set("PHY1_IDENT_NUMBER_SELECTOR", selector);
        EXPECT_EQ(items("menu_Diagnosis"), diagnosisHead + Lines{"MENU_func1_tot_warnings_and_alarms"}) << selector;
        EXPECT_EQ(items("menu_Simulation"), simulationHead + Lines{"MENU_func1_tot_simulation"}) << selector;
    }
    // One read for the run of blocks, one for the totalizer, both released.
    for (int selector : {0, 1}) {
        set("PHY1_IDENT_NUMBER_SELECTOR", selector);
        for (const char* menu : {"menu_Diagnosis", "menu_Simulation"}) {
            // Both menus read the selector twice whatever its value: once for the run of blocks
            // and once for the totalizer block.
            EXPECT_EQ(reads(menu), (Lines{"PHY1_IDENT_NUMBER_SELECTOR", "PHY1_IDENT_NUMBER_SELECTOR"})) << menu;
            // Each of the two reads gives one store answer, and storeAnswers also confirms neither
            // outlives the request.
            EXPECT_EQ(storeAnswers(menu), 2) << menu;
        }
    }
}

// Among the tested lock values, only kLocked removes the private code. Every other value,
// including 0, lists it between the access code and the lock state.
TEST_F(DeviceMenus, LockMenuWithholdsThePrivateCodeWhileLocked)
{
    set("TRD9_HMISTATELOCKING", kLocked);
    EXPECT_EQ(items("menu_Lock"), (Lines{"TRD9_HMIACCESSCODE_online_local", "TRD9_HMISTATELOCKING"}));
    for (int lock : {61955, 61956, 61957, 0}) {
        set("TRD9_HMISTATELOCKING", lock);
        EXPECT_EQ(items("menu_Lock"),
                  (Lines{"TRD9_HMIACCESSCODE_online_local", "TRD9_HMIPRIVATECODE", "TRD9_HMISTATELOCKING"}))
            << lock;
    }
}

// ---- group selection ----------------------------------------------------------------

TEST_F(DeviceMenus, GroupSelectionOffersServiceAnalysisByAccessOrUpload)
{
    // Each case gives the lock and upload values, whether service analysis should be offered, and
    // the exact store reads expected for them.
    struct Case {
        int lock, upload;
        bool service;
        Lines reads;
    };
    const std::string lock = "TRD9_HMISTATELOCKING", upload = "onUpload";
    // The reads show the order of the tests. The lock is compared with 61956 first: on a match it
    // is read once and the search stops. Otherwise it is compared with 61957, and only if both
    // fail is the upload flag read. So 61956 gives one read, 61957 gives two, and every other lock
    // gives two lock reads followed by the upload flag.
    const Case cases[] = {
        {kLocked, 0, false, {lock, lock, upload}}, {61955, 0, false, {lock, lock, upload}},
        {61956, 0, true, {lock}},                  {61957, 0, true, {lock, lock}},
        {61955, 1, true, {lock, lock, upload}},    {kLocked, 2, false, {lock, lock, upload}},
    };
    // The online and offline menus share one list of names that differ only by suffix. Service
    // analysis, when offered, sits just before the advanced-diagnostic and amplifier-version
    // groups.
    const auto expected = [](bool service, const std::string& suffix) {
        Lines l;
        for (const char* name : {"Menu_measVarGroup1", "Menu_sysUnitGroup1", "Menu_operationGroup1", "Menu_displayGroup1",
                                 "Menu_totPB", "Menu_processVarGroup1", "Menu_sysVarGroup1", "Menu_sensorData1",
                                 "Menu_supervisionGroup1", "Menu_simSysGroup1", "Menu_sensVersionGroup1"})
            l.push_back(name + suffix);
        if (service) l.push_back("Menu_ServiceAnalysis1" + suffix);
        return l + Lines{"Menu_AdvDiagnostic1" + suffix, "Menu_ampVersionGroup1" + suffix};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lock) + " upload " + std::to_string(c.upload));
        set(lock, c.lock);
        set(upload, c.upload);
        EXPECT_EQ(items("Menu_GroupSelect1"), expected(c.service, ""));
        EXPECT_EQ(items("Menu_GroupSelect1_OFFLINE"), expected(c.service, "_OFFLINE"));
        EXPECT_EQ(reads("Menu_GroupSelect1"), c.reads);
        // The offline menu makes the same reads as the online one for each case.
        EXPECT_EQ(reads("Menu_GroupSelect1_OFFLINE"), c.reads);
    }
    // The two group-selection menus differ in access: 0 online and 1 offline.
    EXPECT_EQ(show("Menu_GroupSelect1")["access"], 0);
    EXPECT_EQ(show("Menu_GroupSelect1_OFFLINE")["access"], 1);
}

// ---- operation group ----------------------------------------------------------------

TEST_F(DeviceMenus, OperationGroupOffersThePrivateCodeByLockAndUpload)
{
    // In the cases, the online private code is hidden at kLocked and at 61956 with upload 1. The
    // offline private code is hidden only at kLocked. Online, the upload flag is read after the
    // lock except at kLocked. Offline, only the lock is read.
    struct Case {
        int lock, upload;
        bool online, offline;  // the private code present
        Lines onlineReads;
    };
    const std::string lock = "TRD9_HMISTATELOCKING", upload = "onUpload";
    const Case cases[] = {
        {kLocked, 0, false, false, {lock}},       {kLocked, 1, false, false, {lock}},
        {61955, 0, true, true, {lock, upload}},   {61956, 1, false, true, {lock, upload}},
        {61957, 2, true, true, {lock, upload}},   {61957, 0, true, true, {lock, upload}},
    };
    // The access-code entry differs between the online and offline menus. The rest of the list has
    // the same shape.
    const auto expected = [](bool privateCode, const char* accessCode) {
        Lines l{"TRD9_HMILANGUAGE", accessCode};
        if (privateCode) l.push_back("TRD9_HMIPRIVATECODE");
        l.push_back("TRD9_HMISTATELOCKING");
        return l;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lock) + " upload " + std::to_string(c.upload));
        set(lock, c.lock);
        set(upload, c.upload);
        EXPECT_EQ(items("Menu_operationGroup1"), expected(c.online, "TRD9_HMIACCESSCODE_online_local"));
        EXPECT_EQ(items("Menu_operationGroup1_OFFLINE"), expected(c.offline, "TRD9_HMIACCESSCODE_offline_local"));
        EXPECT_EQ(reads("Menu_operationGroup1"), c.onlineReads);
        // The offline menu reads only the lock for every case, so its private code depends on the
        // lock alone.
        EXPECT_EQ(reads("Menu_operationGroup1_OFFLINE"), Lines{lock});
    }
}

// ---- totalizer group menus ----------------------------------------------------------

TEST_F(DeviceMenus, TotalizerMenusFollowSelectorAndChannels)
{
    // A group shows either its first entry, the channel, or all four. The cases give the count,
    // which is used as a prefix length.
    const Lines tot1 = {"TOT1_CHANNEL", "func1_tot_TOTAL", "TOT1_UNIT_TOT", "TOT1_MODE_TOT"};
    const Lines tot2 = {"TOT2_CHANNEL", "func2_tot_TOTAL", "TOT2_UNIT_TOT", "TOT2_MODE_TOT"};
    struct Case {
        int selector, channel1, channel2;
        std::size_t group1, group2Online, group2Offline;  // entries shown
        Lines group2OnlineReads;
    };
    const std::string selector = "PHY1_IDENT_NUMBER_SELECTOR";
    // In these cases, group 1 shows one entry only when TOT1_CHANNEL is 0. Online group 2 shows
    // all four only with selector 1 and a non-zero channel. Offline group 2 follows TOT2_CHANNEL
    // alone, showing four for 273 and for 5. Online group 2 reads TOT2_CHANNEL only after the
    // selector matched 1.
    const Case cases[] = {
        {0, 0, 273, 1, 1, 4, {selector}},
        {0, 273, 0, 4, 1, 1, {selector}},
        {1, 273, 273, 4, 4, 4, {selector, "TOT2_CHANNEL"}},
        {1, 1, 0, 4, 1, 1, {selector, "TOT2_CHANNEL"}},
        {2, -1, 5, 4, 1, 4, {selector}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.selector) + " " + std::to_string(c.channel1) + " " + std::to_string(c.channel2));
        set(selector, c.selector);
        set("TOT1_CHANNEL", c.channel1);
        set("TOT2_CHANNEL", c.channel2);
        // Lines(begin, begin + n) takes the first n entries, so a count of 1 expects the channel
        // alone.
        EXPECT_EQ(items("Menu_totPBGroup1"), Lines(tot1.begin(), tot1.begin() + c.group1));
        EXPECT_EQ(items("Menu_totPBGroup1_OFFLINE"), Lines(tot1.begin(), tot1.begin() + c.group1));
        EXPECT_EQ(items("Menu_totPBGroup2"), Lines(tot2.begin(), tot2.begin() + c.group2Online));
        EXPECT_EQ(items("Menu_totPBGroup2_OFFLINE"), Lines(tot2.begin(), tot2.begin() + c.group2Offline));
        EXPECT_EQ(reads("Menu_totPBGroup2"), c.group2OnlineReads);
        EXPECT_EQ(reads("Menu_totPBGroup2_OFFLINE"), Lines{"TOT2_CHANNEL"});
        // The totalizer menus list the second group only with selector 1, matching when online
        // group 2 reads its channel.
        const bool second = c.selector == 1;
        const Lines totPB = second ? Lines{"Menu_totPBGroup1", "Menu_totPBGroup2"} : Lines{"Menu_totPBGroup1"};
        const Lines totPBOffline = second ? Lines{"Menu_totPBGroup1_OFFLINE", "Menu_totPBGroup2_OFFLINE"}
                                          : Lines{"Menu_totPBGroup1_OFFLINE"};
        EXPECT_EQ(items("Menu_totPB"), totPB);
        EXPECT_EQ(items("Menu_totPB_OFFLINE"), totPBOffline);
    }
}

// ---- profile menus and tabs ---------------------------------------------------------

TEST_F(DeviceMenus, ProfileMenusShowOneOutputTabBySelector)
{
    // Only selector 1 picks the manufacturer output tab. Values 0 and 2 both pick the profile tab.
    for (int selector : {1, 0, 2}) {
        SCOPED_TRACE(selector);
        set("PHY1_IDENT_NUMBER_SELECTOR", selector);
        const bool manufacturer = selector == 1;
        EXPECT_EQ(items("Menu_Profile"),
                  (Lines{"Tab_s_ident_Online", "Tab_s_input_Online",
                         manufacturer ? "Tab_s_output_manu_Online" : "Tab_s_output_profile_Online",
                         "Tab_s_certificates_Online"}));
        // The offline profile lists the certificates tab under the same name as the online one.
        EXPECT_EQ(items("Menu_Profile_OFFLINE"),
                  (Lines{"Tab_s_ident_Offline", "Tab_s_input_OFFLINE",
                         manufacturer ? "Tab_s_output_manu_OFFLINE" : "Tab_s_output_profile_OFFLINE",
                         "Tab_s_certificates_Online"}));
        // Both profile menus get one store answer per request: the single selector test.
        EXPECT_EQ(storeAnswers("Menu_Profile"), 1);
        EXPECT_EQ(storeAnswers("Menu_Profile_OFFLINE"), 1);
    }
}

// At kLocked, every entry of both tabs carries qualification [1]. At each other tested value, none
// does. The tab reads only the lock, once.
TEST_F(DeviceMenus, OperationUnitTabsQualifyTheirEntriesWhileLocked)
{
    const Lines names = {"phys_tag_desc", "PHY1_DESCRIPTOR", "PHY1_DEVICE_MESSAGE"};
    for (const char* tab : {"Tab_s_ident_opunit_Online", "Tab_s_ident_opunit_Offline"}) {
        SCOPED_TRACE(tab);
        set("TRD9_HMISTATELOCKING", kLocked);
        Entries e = entries(tab);
        EXPECT_EQ(e.items, names);
        EXPECT_EQ(e.qualifications, (std::vector<std::string>{"[1]", "[1]", "[1]"}));
        EXPECT_EQ(reads(tab), Lines{"TRD9_HMISTATELOCKING"});
        for (int lock : {61955, 61956, 61957, 0}) {
            set("TRD9_HMISTATELOCKING", lock);
            e = entries(tab);
            EXPECT_EQ(e.items, names) << lock;
            EXPECT_EQ(e.qualifications, (std::vector<std::string>{"", "", ""})) << lock;
        }
    }
}

// ---- channel module setup -----------------------------------------------------------

TEST_F(DeviceMenus, ChannelSetupIsWritableWhileItsSlotIsUnprotected)
{
    const Json readWrite = {{"read", true}, {"write", true}};
    const Json readOnly = {{"read", true}, {"write", false}};
    // Slot numbers are padded to two digits: 1 becomes "01" and 8 becomes "08".
    const auto slot = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        const std::string setup = "_VRXGSD_ChannelSetup" + slot(n), protection = "_VRXGSD_ChannelProtectionSlot" + slot(n);
        // The type is captured before the protection changes, so the check below shows that
        // protection affects handling alone.
        const Json type = show(setup)["type"];
        // A setup is writable while its protection reads 0. The values 1, 255 and -1 all make it
        // read-only, since the journal below shows the test is an equality with 0.
        EXPECT_EQ(show(setup)["handling"], readWrite);
        EXPECT_EQ(reads(setup), Lines{protection});
        for (int value : {1, 255, -1}) {
            set(protection, value);
            EXPECT_EQ(show(setup)["handling"], readOnly) << value;
            EXPECT_EQ(show(setup)["type"], type) << value;
            // the other slots read their own protection
            const std::string other = "_VRXGSD_ChannelSetup" + slot(n % 8 + 1);
            EXPECT_EQ(show(other)["handling"], readWrite) << value;
        }
        set(protection, 0);
        EXPECT_EQ(show(setup)["handling"], readWrite);
    }
}

TEST_F(DeviceMenus, ChannelSetupsOfferTheirModulesWithTheirConfigurationIdentifiers)
{
    // value, module name, configuration identifier (the enumerator's help)
    using Module = std::tuple<DDLong, std::string, std::string>;
    const Module empty{1, "EMPTY_MODULE", "00"}, ai{2, "AI", "42840805"}, total{3, "TOTAL", "418485"},
        setTot{4, "SETTOT_TOTAL", "C1808485"}, setTotMode{5, "SETTOT_MODETOT_TOTAL", "C1818485"},
        display{6, "DISPLAY_VALUE", "82840805"}, control{7, "CONTROL_BLOCK", "20"};
    // The four analog-input slots offer an empty module or AI. The two totalizer slots offer four
    // choices. Slots 07 and 08 each pair the empty module with one module of their own.
    const std::vector<Module> aiSlot{empty, ai}, totalizerSlot{empty, total, setTot, setTotMode};
    const std::pair<const char*, std::vector<Module>> slots[] = {
        {"_VRXGSD_ChannelSetup01", aiSlot},        {"_VRXGSD_ChannelSetup02", aiSlot},
        {"_VRXGSD_ChannelSetup03", aiSlot},        {"_VRXGSD_ChannelSetup04", aiSlot},
        {"_VRXGSD_ChannelSetup05", totalizerSlot}, {"_VRXGSD_ChannelSetup06", totalizerSlot},
        {"_VRXGSD_ChannelSetup07", {empty, display}}, {"_VRXGSD_ChannelSetup08", {empty, control}},
    };
    for (const auto& [name, modules] : slots) {
        std::unique_ptr<CDDObject> item = session.attributes(id(name));
        // The cast checks the item is a variable, and ASSERT stops that slot before its
        // enumerators are read through a null pointer.
        auto* v = dynamic_cast<CDDVariable*>(item.get());
        ASSERT_NE(v, nullptr) << name;
        std::vector<Module> offered;
        for (const CDDEnumerator& e : v->getTypeInfo()->enumerators().items())
            offered.emplace_back(e.value(), e.description()->str(), e.help()->str());
        EXPECT_EQ(offered, modules) << name;
    }
}

// ---- items that never ask the store -------------------------------------------------

TEST_F(DeviceMenus, ConstantItemsAskNothingAndAnswerAlikeInAnyState)
{
    // Every item of the section but the menus and variables that test current
    // values and the observe menus of the totalizers.
    const std::set<DDLong> asking = {
        item::menu_Diagnosis,         item::menu_Lock,          item::menu_Simulation,
        item::Menu_GroupSelect1,      item::Menu_GroupSelect1_OFFLINE,
        item::Menu_operationGroup1,   item::Menu_operationGroup1_OFFLINE,
        item::Menu_totPB,             item::Menu_totPB_OFFLINE, item::Menu_totPBGroup1,
        item::Menu_totPBGroup1_OFFLINE, item::Menu_totPBGroup2, item::Menu_totPBGroup2_OFFLINE,
        item::menuObserve_TOT1,       item::menuObserve_TOT2,   item::Menu_Profile,
        item::Menu_Profile_OFFLINE,   item::Tab_s_ident_opunit_Online, item::Tab_s_ident_opunit_Offline,
        item::_VRXGSD_ChannelSetup01, item::_VRXGSD_ChannelSetup02, item::_VRXGSD_ChannelSetup03,
        item::_VRXGSD_ChannelSetup04, item::_VRXGSD_ChannelSetup05, item::_VRXGSD_ChannelSetup06,
        item::_VRXGSD_ChannelSetup07, item::_VRXGSD_ChannelSetup08,
    };
    // Each constant item's first description is kept so it can be compared again after every state
    // input has changed.
    std::map<DDLong, Json> first;
    int constant = 0;
    for (DDLong i : sectionItems()) {
        if (asking.count(i) != 0) continue;
        ++constant;
        const std::string name = catalogue::find(i)->name;
        // Asking nothing means zero store answers on the measured second calculation.
        EXPECT_EQ(storeAnswers(name), 0) << name;
        first[i] = describeItem(*session.attributes(i));
    }
    // There are 27 items in the asking set, so 143 of the 170 section items must be constant. The
    // count fails if an asking item drops out of the section or an unexpected item is added.
    EXPECT_EQ(constant, 170 - 27);
    // This changes every state input the other tests vary: selector, lock, upload, channel, online
    // flag and a slot protection. Any hidden dependence then shows as a changed description.
    for (const auto& [name, value] : {std::pair{"PHY1_IDENT_NUMBER_SELECTOR", 1}, std::pair{"TRD9_HMISTATELOCKING", kLocked},
                                      std::pair{"onUpload", 1}, std::pair{"TOT1_CHANNEL", 273}, std::pair{"isOnline", 1},
                                      std::pair{"_VRXGSD_ChannelProtectionSlot01", 1}})
        set(name, value);
    for (const auto& [i, answer] : first) EXPECT_EQ(describeItem(*session.attributes(i)), answer) << i;
}

// ---- the items as the host sees them ------------------------------------------------

TEST_F(DeviceMenus, ObserveTotalizerTakesItsUnitFromTheViewCollection)
{
    // The fifth entry of the first totalizer's observe menu is its unit, with qualification [1]
    // and a bilingual description.
    const Json entry = show("menuObserve_TOT1")["entries"][4];
    EXPECT_EQ(entry, (Json{{"item", "TOT1_UNIT_TOT"}, {"qualification", Json::array({1})},
                           {"description", bytesToJsonText("Totalizer Unit  |de|Summenz\xE4hler Einheit")}, {"help", ""}}));
    // Two collections and the member: all deleted when the request returns.
    EXPECT_EQ(storeAnswers("menuObserve_TOT1"), 3);
    // The second totalizer's first four entries refer to it alone.
    const Lines tot2 = items("menuObserve_TOT2");
    // The guard stops the four-entry slice below from running past the end of a shorter menu.
    ASSERT_GE(tot2.size(), 4u);
    EXPECT_EQ(Lines(tot2.begin(), tot2.begin() + 4), (Lines{"func2_tot_TOTAL", "func2_tot_actual_mode",
                                                            "func2_tot_TOTAL_STATUS_QUALITY",
                                                            "func2_tot_TOTAL_STATUS_LIMIT"}));
}

TEST_F(DeviceMenus, TransferMethodItemsAndFlags)
{
    struct Method {
        const char* name;
        const char* label;
        int access;
    };
    // Each method's label and access are checked as the calculation sets them. The channel-change
    // methods are the ones with access 1.
    const Method methods[] = {
        {"pre_upload", "before upload", 0},          {"post_upload", "after upload", 0},
        {"check_ident_number", "check ident number", 0}, {"pre_download", "before upload", 0},
        {"post_download", "after upload", 0},        {"method_change_channel1_offline", "offline", 1},
        {"method_change_channel2_offline", "offline", 1}, {"method_change_channel3_offline", "offline", 1},
        {"method_change_channel4_offline", "offline", 1},
    };
    for (const Method& m : methods) {
        SCOPED_TRACE(m.name);
        // an object that arrives with other class bits leaves with bit 14 alone
        std::unique_ptr<CDDObject> item = session.host().newItemObject(id(m.name));
        auto* method = dynamic_cast<CDDMethod*>(item.get());
        ASSERT_NE(method, nullptr);
        // Bits 2, 9, 13 and 18 are set before the calculation, so the single-bit class below shows
        // the calculation clears bits it did not set.
        for (int b : {2, 9, 13, 18}) method->getClass()->putClassInfo(b, true);
        session.calculation().calculateItemAttributes1(0, item.get());
        const Json j = describeItem(*item);
        EXPECT_EQ(j["label"], m.label);
        EXPECT_EQ(j["access"], m.access);
        EXPECT_EQ(j["class"], Json::array({14}));
        // Every method comes back with the validity attribute present.
        EXPECT_EQ(j["validityAttribute"], true);
    }
    // Both host-local flags are set to 1 first. The type default still comes out 0, so the default
    // does not follow the current value.
    for (const char* flag : {"onUpload", "isOnline"}) {
        SCOPED_TRACE(flag);
        set(flag, 1);
        std::unique_ptr<CDDObject> item = session.host().newItemObject(id(flag));
        auto* v = dynamic_cast<CDDVariable*>(item.get());
        ASSERT_NE(v, nullptr);
        // Nine unrelated class bits are set beforehand, including 14. Only bit 12 survives the
        // calculation.
        for (int b : {2, 9, 10, 11, 13, 14, 15, 16, 18}) v->getClass()->putClassInfo(b, true);
        session.calculation().calculateItemAttributes1(0, item.get());
        const Json j = describeItem(*item);
        EXPECT_EQ(j["label"], "");
        EXPECT_EQ(j["class"], Json::array({12}));
        EXPECT_EQ(j["handling"], (Json{{"read", true}, {"write", true}}));
        EXPECT_EQ(j["type"], (Json{{"code", 2}, {"size", 1}, {"enumerators", Json::array()}, {"default", 0},
                                   {"display", "%d"}, {"edit", "%d"}, {"scaling", 1.0}, {"maxRangeNo", -1}}));
    }
}

TEST_F(DeviceMenus, BusSlaveParametersKeepTheHandlingTheyArriveWith)
{
    // A bus-slave parameter shows no handling of its own. Whatever handling the object carries
    // when it arrives is left untouched by the calculation.
    for (const char* name : {"_VRXGSD_identNumber", "_VRXGSD_AddTab", "_VRXGSD_ChannelProtectionSlot03"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(show(name)["handling"], nullptr);
        std::unique_ptr<CDDObject> item = session.host().newItemObject(id(name));
        auto* v = dynamic_cast<CDDVariable*>(item.get());
        ASSERT_NE(v, nullptr);
        // Index 0 is the write flag, as the expected result of write true and read false shows.
        v->putHandling(0, true);
        session.calculation().calculateItemAttributes1(0, item.get());
        EXPECT_EQ(describeItem(*item)["handling"], (Json{{"read", false}, {"write", true}}));
    }
}

// A few attributes of each group of items, by JSON pointer into the item's
// description (texts written in UTF-8).
TEST_F(DeviceMenus, SpotChecks)
{
    // pointer names a place in the item's JSON, where "" means the whole item. json is a UTF-8
    // literal of the expected value there.
    struct Check {
        const char* item;
        const char* pointer;
        const char8_t* json;
    };
    const Check checks[] = {
        // root menus
        {"menu_Online", "", u8R"({"label": "Online", "access": 1, "help": null, "actions": {}})"},
        {"menu_Offline", "/entries/2/item", u8R"("_VRXGSD_channel_module_setup")"},
        {"menu_Header", "/entries/3", u8R"({"item": "TRD1_VOLUME_FLOWValue", "qualification": []})"},
        {"menu_Reset", "/entries/0/item", u8R"("TRD13_SUPERVISIONRST")"},
        {"debug_menu", "/entries/4/item", u8R"("TOT2")"},
        {"debug_menu", "/entries/6/item", u8R"("PHY1")"},
        // group selection and manufacturer groups
        {"Menu_GroupSelect1", "/label", u8R"("|en|> GROUP SELECT.<|de|> GRUPPENWAHL <|fr|>  FONCTIONS   <|it|> SELEZ. GRUPPO<")"},
        {"Menu_sysUnitGroup1_OFFLINE", "/entries/4", u8R"({"item": "TRD8_SYSUNITTEMPERATURE", "qualification": [1]})"},
        {"Menu_sysUnitGroup1", "/entries/4", u8R"({"item": "TRD8_SYSUNITTEMPERATURE", "qualification": []})"},
        {"Menu_quickSetupGroup1_OFFLINE", "/entries", u8R"([{"item": "TRD10_QUICKSETUPKMEMXFER", "qualification": [],
            "description": null, "help": null}])"},
        {"Menu_OperationMode1", "/label", u8R"("|en|OPERATION|de|BETRIEB|fr|FONCTIONNEMENT|it|OPERAZIONE")"},
        {"Menu_displayGroup1_OFFLINE", "/entries/7", u8R"({"item": "TRD9_HMITST", "qualification": [1]})"},
        {"Menu_processVarGroup1_OFFLINE", "/entries/3/qualification", u8R"([1])"},
        {"Menu_Comm1_OFFLINE", "/entries/0/item", u8R"("Menu_OperationMode1_OFFLINE")"},
        {"Menu_sensorData1", "/entries/0/item", u8R"("TRD16_SENSSONICPARACALIBRATIONFACTOR")"},
        {"Menu_sensorData1_OFFLINE", "/entries/6/qualification", u8R"([1])"},
        {"Menu_supervisionGroup1", "/entries/7", u8R"({"item": "TRD13_SUPERVISIONOPERATIONHOURS", "qualification": [3]})"},
        {"Menu_supervisionGroup1", "/entries/6/qualification", u8R"([])"},
        {"Menu_supervisionGroup1_OFFLINE", "/entries/6", u8R"({"item": "TRD13_SUPERVISIONRST", "qualification": [1]})"},
        {"Menu_supervisionGroup1_OFFLINE", "/entries/10", u8R"({"item": "TRD13_SUPERVISIONOPERATIONHOURSSINCERESET_local", "qualification": []})"},
        {"Menu_supervisionGroup1", "/label", u8R"("|en|SUPERVISION|de|ÜBERWACHUNG|fr|SUPERVISION|it|SUPERVISIONE")"},
        {"Menu_ampVersionGroup1_OFFLINE", "/entries/8/item", u8R"("TRD14_VERSIONINFOINPOUTPPRODID")"},
        {"Menu_serviceGroup3", "/entries/3", u8R"({"item": "TRD22_SERVICESONICFLOWSPEED", "qualification": []})"},
        {"Menu_serviceGroup3_OFFLINE", "/entries/3", u8R"({"item": "TRD22_SERVICESONICFLOWSPEED", "qualification": [1]})"},
        {"Menu_ServiceAnalysis1_OFFLINE", "/entries/3/item", u8R"("Menu_serviceGroup4_OFFLINE")"},
        // advanced diagnostics
        {"Menu_AdvDiagnostic1_OFFLINE", "/entries/9/item", u8R"("Menu_advDiagStateReyGroup1_OFFLINE")"},
        {"Menu_advDiagSignalGainGroup1", "/label", u8R"("|en|SIGNAL STRENGTH|de|SIGNALSTÄRKE|fr|AMPL. SIGNAL|it|INTENSIT.SEGNALE")"},
        {"Menu_advDiagConfigGroup1_OFFLINE", "/entries/0/qualification", u8R"([1])"},
        {"Menu_advDiagConfigGroup1_OFFLINE", "/entries/1/qualification", u8R"([])"},
        {"Menu_advDiagAcquisitionGroup1_OFFLINE", "/entries/3", u8R"({"item": "TRD15_MAINTSONICRESETHISTORYCH1", "qualification": [1]})"},
        {"Menu_advDiagVolFlowGroup1", "/entries/4", u8R"({"item": "TRD15_MAINTSONICMAXVALVOLFLOWCH1", "qualification": []})"},
        {"Menu_advDiagVolFlowGroup1", "/entries/5", u8R"({"item": "TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST0", "qualification": [1]})"},
        {"Menu_advDiagFlowSpeedGroup1_OFFLINE", "/entries/14", u8R"({"item": "TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST9", "qualification": [1]})"},
        {"Menu_advDiagSymGroup1", "/entries/15", u8R"({"item": "TRD15_MAINTSONICACTDEVSYM", "qualification": []})"},
        {"Menu_advDiagStateReyGroup1_OFFLINE", "/entries/16", u8R"({"item": "TRD15_MAINTSONICWARNLEVELREYSTAT", "qualification": []})"},
        {"Menu_advDiagSoundVelGroup1", "/entries/0/item", u8R"("TRD15_MAINTSONICFACREFSOUNDVELCH1")"},
        // analog inputs, totalizers
        {"Menu_AnalogInputX3_OFFLINE", "", u8R"({"label": "|en|ANALOG INPUT 3|de|ANALOG EINGANG 3|fr|ENTREE ANALOG. 3|it|INGRESSO ANALOG3",
            "access": 1, "entries": [{"item": "AI3_CHANNEL", "qualification": [], "description": null, "help": null}]})"},
        {"Menu_totPBGroup2", "/label", u8R"("|en|TOTALIZER 2|de|SUMMENZÄHLER 2|fr|TOTALISATEUR 2|it|TOTALIZZATORE 2")"},
        // observe
        {"menuObserve", "/entries/6/item", u8R"("menuObserve_TOT2")"},
        {"menuObserve_MeasuredValue", "/label", u8R"("|en|Measuring Values|de|Messwerte|fr|valeurs messurées|it|valori misurati")"},
        {"menuObserve_AI4", "", u8R"({"label": "Analog Input 4  |de|Analog Eingang 4", "access": 1})"},
        {"menuObserve_AI4", "/entries/4", u8R"({"item": "func4_ai_SIMULATE_simulation_enabled", "qualification": [1]})"},
        {"menuObserveTrend", "", u8R"({"label": "Observe"})"},
        {"menuObserveTrend", "/entries/7", u8R"({"item": "func4_ai_OUT", "qualification": []})"},
        // profile and tabs
        {"Menu_Profile_orig", "", u8R"({"label": "PROFILE DATA", "access": 1})"},
        {"Menu_Profile_orig", "/entries/5/item", u8R"("TOT2")"},
        {"Tab_s_ident_device_Offline", "/entries/9", u8R"({"item": "PHY1_IDENT_NUMBER_SELECTOR", "qualification": [1]})"},
        {"Tab_s_ident_device_Offline", "/entries/10/item", u8R"("PHY1_PHY_SET_UNIT_TO_BUS_OFFLINE")"},
        {"Tab_s_ident_device_Online", "/entries/9/qualification", u8R"([])"},
        {"Tab_s_ident_device_Online", "/label", u8R"("|en|Device|de|Gerät|fr|Appareil|it|Dispositivo|es|Aparato")"},
        {"Tab_s_output_profile_OFFLINE", "", u8R"({"label": "|en|Output|de|Ausgang|fr|Sortie|it|Uscita|es|Salida"})"},
        {"Tab_s_output_manu_Online", "/entries/5/item", u8R"("MENU_func2_tot")"},
        {"Tab_s_certificates_Online", "/entries/0/item", u8R"("PHY1_DEVICE_CERTIFICATION")"},
        {"Tab_s_input_OFFLINE", "/entries/0/item", u8R"("MENU_trans1_flow_ultrasonic_OFFLINE")"},
        // relations
        {"SuperVisionTroubleshooting", "/changed", u8R"(["TRD13_SUPERVISIONRSTFCTBLOCKFAILURE"])"},
        {"SuperVisionTroubleshooting", "/reread/6", u8R"("TRD14_VERSIONINFOEEPROMERROR")"},
        {"SysUnitVolFlow", "", u8R"({"reread": ["TRD9_HMIHUNDREDPERCENTVALLINE2", "TRD9_HMIHUNDREDPERCENTVAL"],
            "changed": ["TRD8_SYSUNITVOLFLOW"]})"},
        {"UnitRefr_AI3OUT_SCALE_UnitsIndex_Unit_Relation", "/unit", u8R"("AI3_OUT_SCALEUnitsIndex")"},
        {"UnitRefr_AI3OUT_SCALE_UnitsIndex_Unit_Relation", "/reread/12", u8R"("AI3_LO_LO_ALMValue")"},
        {"UnitRefr_SYSUNITFLOWSPEED_Unit_Relation", "/reread/12", u8R"("TRD15_MAINTSONICMINSOUNDVELCH1")"},
        {"UnitRefr_TOTUNIT2_TOT_Unit_Relation", "/reread/0", u8R"("func2_tot_TOTAL")"},
        {"UnitRefr_TRDZERO_POINT_UNIT_Unit_Relation", "", u8R"({"unit": "TRD1_ZERO_POINT_UNIT", "reread": ["TRD1_ZERO_POINT"]})"},
        // bus-slave parameters and channel setup
        {"_VRXGSD_C1_Timeout", "", u8R"({"label": "C1_Timeout", "help": null, "unit": null, "class": [12]})"},
        {"_VRXGSD_identNumber", "/type", u8R"({"code": 2, "size": 2, "default": 5452, "display": "%d", "edit": "%d",
            "scaling": 1.0, "maxRangeNo": -1})"},
        {"_VRXGSD_WatchDogZeit", "/type/default", u8R"(29697)"},
        {"_VRXGSD_C2_Timeout", "/type/default", u8R"(300)"},
        {"_VRXGSD_SlaveType", "/label", u8R"("Slave Type")"},
        {"_VRXGSD_OctetReserved", "/type", u8R"({"code": 7, "size": 24, "default": "000000000000000000000000"})"},
        {"_VRXGSD_SlaveUserData", "/type", u8R"({"code": 7, "size": 1, "default": ""})"},
        {"_VRXGSD_userPrm", "/type/default", u8R"("000000")"},
        {"_VRXGSD_ChannelSetup05", "", u8R"j({"label": "Totalizer 1(Default:Volume Flow)", "help": null})j"},
        {"_VRXGSD_ChannelSetup05", "/type", u8R"({"code": 4, "size": 1, "maxEnumIndex": 5, "default": 3,
            "enumerators": [[1, "EMPTY_MODULE"], [3, "TOTAL"], [4, "SETTOT_TOTAL"], [5, "SETTOT_MODETOT_TOTAL"]]})"},
        {"_VRXGSD_ChannelSetup02", "/type", u8R"({"maxEnumIndex": 2, "default": 2,
            "enumerators": [[1, "EMPTY_MODULE"], [2, "AI"]]})"},
        {"_VRXGSD_ChannelSetup07", "/type/enumerators/1", u8R"([6, "DISPLAY_VALUE"])"},
        {"_VRXGSD_ChannelSetup08", "/type", u8R"({"maxEnumIndex": 7, "default": 7,
            "enumerators": [[1, "EMPTY_MODULE"], [7, "CONTROL_BLOCK"]]})"},
        {"_VRXGSD_ChannelProtectionSlot08", "", u8R"({"label": "Protection 08", "type": {"code": 2, "size": 1,
            "enumerators": [], "default": 0, "display": "%d", "edit": "%d", "scaling": 1.0, "maxRangeNo": -1}})"},
        {"_VRXGSD_channel_module_setup", "", u8R"({"label": "Channel Module Setup", "access": 1})"},
        {"_VRXGSD_channel_module_setup", "/entries/7/item", u8R"("_VRXGSD_ChannelSetup08")"},
    };
    for (const Check& c : checks) {
        SCOPED_TRACE(std::string(c.item) + c.pointer);
        const Json item = show(c.item);
        const Json::json_pointer at(c.pointer);
        // ASSERT stops this check when the pointer leads nowhere, so at() below never sees a
        // missing path.
        ASSERT_TRUE(item.contains(at));
        const Json want = Json::parse(reinterpret_cast<const char*>(c.json));
        const Json& got = item.at(at);
        // For an object, only the listed keys are compared, so other keys of the item may vary. A
        // listed key that is missing reads as "<absent>", which differs from null, so an expected
        // null requires the key to be present.
        if (want.is_object()) {
            for (const auto& [key, value] : want.items()) EXPECT_EQ(got.value(key, Json("<absent>")), value) << key;
        } else {
            EXPECT_EQ(got, want);
        }
    }
}

// These are the labels SpotChecks compares as UTF-8, written here as raw single bytes passed
// through bytesToJsonText.
TEST_F(DeviceMenus, LabelsAreStoredAsLatin1)
{
    // The German letters of these labels are single Latin-1 bytes.
    EXPECT_EQ(show("Menu_advDiagSignalGainGroup1")["label"],
              bytesToJsonText("|en|SIGNAL STRENGTH|de|SIGNALST\xC4RKE|fr|AMPL. SIGNAL|it|INTENSIT.SEGNALE"));
    EXPECT_EQ(show("Menu_totPB")["label"],
              bytesToJsonText("|en|TOTALIZER|de|SUMMENZ\xC4HLER|fr|TOTALISATEUR|it|TOTALIZZATORE"));
}

// ---- call sequences -----------------------------------------------------------------

TEST_F(DeviceMenus, GoldenJournals)
{
    // A method item: class, label once, access, validity from the method's rule.
    EXPECT_EQ(journal("check_ident_number"),
              (Lines{R"(CDDMethod::getClass())", R"(CDDMethodClass::putClassInfo(2, false))",
                     R"(CDDMethodClass::putClassInfo(15, false))", R"(CDDMethodClass::putClassInfo(14, false))",
                     R"(CDDMethodClass::putClassInfo(9, false))", R"(CDDMethodClass::putClassInfo(10, false))",
                     R"(CDDMethodClass::putClassInfo(11, false))", R"(CDDMethodClass::putClassInfo(16, false))",
                     R"(CDDMethodClass::putClassInfo(13, false))", R"(CDDMethodClass::putClassInfo(18, false))",
                     R"(CDDMethodClass::putClassInfo(12, false))", R"(CDDMethod::getClass())",
                     R"(CDDMethodClass::putClassInfo(14, true))", R"(CDDMethod::putLabel("check ident number"))",
                     R"(CDDMethod::putAccess(0))", R"(CDDMethod::putValidity(true))",
                     R"(CDDObject::putAttributesAvailable(true))"}));

    // The group selection: label before access; with administrator access
    // the lock is read twice and the upload flag not at all.
    set("TRD9_HMISTATELOCKING", 61957);
    // For the group selection, the journal begins with an empty label, then the real label, then
    // access, then the list that entries are added to.
    const Lines groupSelect = journal("Menu_GroupSelect1");
    ASSERT_GE(groupSelect.size(), 5u);
    EXPECT_EQ(Lines(groupSelect.begin(), groupSelect.begin() + 5),
              (Lines{R"(CDDMenu::putLabel(""))",
                     R"(CDDMenu::putLabel("|en|> GROUP SELECT.<|de|> GRUPPENWAHL <|fr|>  FONCTIONS   <|it|> SELEZ. GRUPPO<"))",
                     R"(CDDMenu::putAccess(0))", R"(CDDMenuItemList())", R"(CDDMenu::setMenuItems())"}));
    // The run must appear contiguously. The lock is compared with 61956 and fails, compared with
    // 61957 and matches, and service analysis is added at once, so the upload flag is never read.
    const Lines serviceTests = {R"(CDDCommonVariant(int 61956))", R"(ItemStore::getItemValue(0, TRD9_HMISTATELOCKING))",
                                R"(operator==(int 61957, int 61956))", R"(CDDCommonVariant(int 61957))",
                                R"(ItemStore::getItemValue(0, TRD9_HMISTATELOCKING))", R"(operator==(int 61957, int 61957))",
                                R"(CDDMenuItem(Menu_ServiceAnalysis1))", R"(CDDMenu::getMenuItems())",
                                R"(CDDMenuItemList::Add(Menu_ServiceAnalysis1, -1, -1))"};
    // std::search finds the run as a contiguous subsequence, so its position in the journal may
    // vary but its inner order may not.
    const auto at = std::search(groupSelect.begin(), groupSelect.end(), serviceTests.begin(), serviceTests.end());
    EXPECT_NE(at, groupSelect.end());

    // The profile menu's output tab: one test with an else entry.
    set("PHY1_IDENT_NUMBER_SELECTOR", 0);
    const Lines profile = journal("Menu_Profile");
    // With selector 0, the comparison with 1 fails right after the input tab is added, and the
    // profile output tab is added as the else entry.
    const Lines outputTab = {R"(CDDMenuItemList::Add(Tab_s_input_Online, -1, -1))", R"(CDDCommonVariant(int 1))",
                             R"(ItemStore::getItemValue(0, PHY1_IDENT_NUMBER_SELECTOR))", R"(operator==(int 0, int 1))",
                             R"(CDDMenuItem(Tab_s_output_profile_Online))", R"(CDDMenu::getMenuItems())",
                             R"(CDDMenuItemList::Add(Tab_s_output_profile_Online, -1, -1))"};
    EXPECT_NE(std::search(profile.begin(), profile.end(), outputTab.begin(), outputTab.end()), profile.end());

    // A channel setup: label, class, handling by its slot's protection (write
    // before read), then type, enumerators and default.
    set("_VRXGSD_ChannelProtectionSlot07", 0);
    const Lines setup = journal("_VRXGSD_ChannelSetup07");
    // Both handling flags are cleared first. The protection is then compared with 0, and only on
    // equality are write and read set, write first.
    const Lines handling = {R"(CDDVariable::putHandling(0, false))", R"(CDDVariable::putHandling(1, false))",
                            R"(CDDCommonVariant(int 0))",
                            R"(ItemStore::getItemValue(0, _VRXGSD_ChannelProtectionSlot07))",
                            R"(operator==(int 0, int 0))", R"(CDDVariable::putHandling(0, true))",
                            R"(CDDVariable::putHandling(1, true))", R"(CDDType(4))"};
    EXPECT_NE(std::search(setup.begin(), setup.end(), handling.begin(), handling.end()), setup.end());
    ASSERT_GE(setup.size(), 4u);
    // The journal ends with the default. 6 is the value of slot 07's display module in its
    // enumerators, followed by the mark that attributes are available.
    EXPECT_EQ(Lines(setup.end() - 4, setup.end()),
              (Lines{R"(CDDCommonVariant(int 6))", R"(CDDVariable::getTypeInfo())", R"(CDDType::putDefaultValue(int 6))",
                     R"(CDDObject::putAttributesAvailable(true))"}));

    // A host-local flag: the empty label alone, class, read then write, then
    // the type with every setting on the type fetched anew.
    set("onUpload", 1);
    // The flag's class is cleared bit by bit before bit 12 is set. Handling sets read before
    // write. getTypeInfo is called again before each setter on the type.
    EXPECT_EQ(journal("onUpload"),
              (Lines{R"(CDDVariable::putLabel(""))", R"(CDDVariable::getClass())",
                     R"(CDDVariableClass::putClassInfo(2, false))", R"(CDDVariableClass::putClassInfo(15, false))",
                     R"(CDDVariableClass::putClassInfo(14, false))", R"(CDDVariableClass::putClassInfo(9, false))",
                     R"(CDDVariableClass::putClassInfo(10, false))", R"(CDDVariableClass::putClassInfo(11, false))",
                     R"(CDDVariableClass::putClassInfo(16, false))", R"(CDDVariableClass::putClassInfo(13, false))",
                     R"(CDDVariableClass::putClassInfo(18, false))", R"(CDDVariableClass::putClassInfo(12, false))",
                     R"(CDDVariable::getClass())", R"(CDDVariableClass::putClassInfo(12, true))",
                     R"(CDDVariable::putHandling(0, false))", R"(CDDVariable::putHandling(1, false))",
                     R"(CDDVariable::putHandling(1, true))", R"(CDDVariable::putHandling(0, true))", R"(CDDType(2))",
                     R"(CDDVariable::setTypeInfo(type 2))", R"(CDDVariable::getTypeInfo())", R"(CDDType::putSize(1))",
                     R"(CDDVariable::getTypeInfo())", R"(CDDType::putScalingFactor(1))", R"(CDDVariable::getTypeInfo())",
                     R"(CDDType::putDisplayFormat("%d"))", R"(CDDVariable::getTypeInfo())",
                     R"(CDDType::putEditFormat("%d"))", R"(CDDVariable::getTypeInfo())", R"(CDDType::putMaxRangeNo(-1))",
                     R"(CDDCommonVariant(int 0))", R"(CDDVariable::getTypeInfo())", R"(CDDType::putDefaultValue(int 0))",
                     R"(CDDObject::putAttributesAvailable(true))"}));

    // A bus-slave parameter makes no handling call.
    for (const std::string& line : journal("_VRXGSD_MaxModule"))
        EXPECT_EQ(line.find("putHandling"), std::string::npos) << line;
}
