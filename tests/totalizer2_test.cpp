// Totalizer block 2 (items 792-919): block 1's description over its own data.
// Every answer equals block 1's but where the two blocks differ (labels, tag,
// block number, the total's write rule, the view's channel, the menus' view
// entries and two qualifications); those differences, and the values that
// decide them.
#include <gtest/gtest.h>

#include "section_checks.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "attribute_calculation.h"
#include "catalogue.h"
#include "item_json.h"
#include "journal.h"
#include "session.h"

namespace {

constexpr DDLong kFirstId = 792;
constexpr DDLong kLastId = 919;
// For example, block 2's first item 792 is compared with block 1's item 792 - 128 = 664, and the
// last, 919, with 791.
constexpr DDLong kOffset = 128;  // block 1's item of the same member
// The lock-state value that the menu tests treat as locked; 61955, 61956, 61957 and 0 are each
// treated as unlocked below.
constexpr int kLocked = 61954;

using Lines = std::vector<std::string>;

// The fixture's helpers show, set, journal and id, and its session, come from SectionTest; each
// test changes device values through set and reads the answers back.
class Totalizer2 : public SectionTest {
protected:
    // all keeps every entry's item name in menu order; qualified keeps, in the same order, only
    // the entries that carry a non-empty qualification.
    struct Entries {
        std::vector<std::string> all, qualified;
    };
    // Builds Entries from the described menu. Any non-empty qualification must be exactly [1], or
    // the test fails with the menu named. The entry still counts as qualified either way, so a
    // wrong value fails once and does not also shift the later set comparisons.
    Entries entries(const std::string& menu)
    {
        Entries e;
        const Json j = show(menu);
        for (const Json& entry : j["entries"]) {
            e.all.push_back(entry["item"].get<std::string>());
            if (!entry["qualification"].empty()) {
                EXPECT_EQ(entry["qualification"], Json::array({1})) << menu;
                e.qualified.push_back(entry["item"].get<std::string>());
            }
        }
        return e;
    }

    // Block 1's answer for the same member, written as block 2's would be.
    static Json asBlock2(Json j)
    {
        // The four renames run in this order over every string. The search resumes after the
        // inserted text, so a replacement is never scanned again; for example "MENU_func1_tot"
        // becomes "MENU_func2_tot" and "copyTOT1_UNIT_TOT" becomes "copyTOT2_UNIT_TOT".
        static const std::pair<std::string, std::string> names[] = {
            {"func1_", "func2_"}, {"TOT1", "TOT2"}, {"tot1phy", "tot2phy"}, {"function_block_1_tot", "function_block_2_tot"}};
        if (j.is_string()) {
            std::string s = j.get<std::string>();
            for (const auto& [from, to] : names)
                for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
                    s.replace(at, from.size(), to);
            return s;
        }
        // Only the values of arrays and objects are visited, so object keys stay as they are.
        // Numbers, booleans and null come back unchanged, which is why a numeric difference such
        // as the block number still shows up in the comparison.
        if (j.is_array() || j.is_object())
            for (auto& v : j) v = asBlock2(v);
        return j;
    }

    // The items of block 2 whose answer differs from block 1's, under the
    // current values.
    std::set<std::string> differing()
    {
        // The result is a sorted set of block 2 item names, so it compares directly with each
        // case's expected set.
        std::set<std::string> out;
        for (DDLong i = kFirstId; i <= kLastId; ++i) {
            Json mine = describeItem(*session.attributes(i));
            Json theirs = asBlock2(describeItem(*session.attributes(i - kOffset)));
            // The ids always differ by kOffset and are dropped, as is "valid", so that only the
            // item's own attributes are compared.
            mine.erase("id");
            theirs.erase("id");
            mine.erase("valid");
            theirs.erase("valid");
            // The name is taken from block 2's description, so the set uses block 2 names such as
            // "func2_tot_TOTAL".
            if (mine != theirs) out.insert(mine["name"].get<std::string>());
        }
        return out;
    }
};

}  // namespace

// ---- every item ---------------------------------------------------------------------

TEST_F(Totalizer2, EveryItemAnswersAsItsCatalogueRowDefinesIt)
{
    // The counts add up to 128, one for each id from 792 to 919.
    expectItemsAnswerAsTheirCatalogueRows(session, idRange(kFirstId, kLastId),
                                          {{DD_OBJ_VARIABLE, 64},
                                           {DD_OBJ_COMMAND, 44},
                                           {DD_OBJ_MENU, 16},
                                           {DD_OBJ_COLLECTION, 2},
                                           {DD_OBJ_BLOCK, 1},
                                           {DD_OBJ_REFRESH, 1}});
}

// Runs once with block 2's view channel at 0 and once more with the lock state locked on top, so
// the channel-off and locked branches of the attribute rules both run.
TEST_F(Totalizer2, RepeatedRequestsKeepNothing)
{
    set("TOT2_CHANNEL", 0);
    expectRepeatedRequestsKeepNothing(session, kFirstId, kLastId);
    set("TRD9_HMISTATELOCKING", kLocked);
    expectRepeatedRequestsKeepNothing(session, kFirstId, kLastId);
}

// Each item counts at most once per call kind, however many times its journal makes that call; 17
// + 44 + 3 = 64 items ask the store and the other 64 never do.
TEST_F(Totalizer2, WhichItemsAskTheStore)
{
    // 17 read current values (the total's write rule, the unit, 13 lock-state
    // menus), 44 fetch their block object, 3 fetch the view collection.
    int values = 0, blocks = 0, collections = 0;
    for (DDLong i = kFirstId; i <= kLastId; ++i) {
        const Lines lines = journal(catalogue::find(i)->name);
        const auto asks = [&](const std::string& call) {
            for (const std::string& l : lines)
                if (l.rfind("ItemStore::" + call + "(", 0) == 0) return 1;
            return 0;
        };
        values += asks("getItemValue");
        blocks += asks("getBlockObject");
        collections += asks("getCollectionObject");
    }
    EXPECT_EQ(values, 17);
    EXPECT_EQ(blocks, 44);
    EXPECT_EQ(collections, 3);
}

// Block 2 answers as block 1 but for the items the blocks' data set apart,
// under the values that decide them.
TEST_F(Totalizer2, AnswersAsBlockOneButWhereTheBlocksDiffer)
{
    // These eight items differ from block 1 in every case below, whatever the values, so each
    // expected set is built on top of them.
    const std::set<std::string> labels = {"MENU_func2_tot", "MENU_func2_tot_OFFLINE", "MENU_func2_tot_simulation",
                                          "MENU_func2_tot_simulation_OFFLINE", "MENU_func2_tot_warnings_and_alarms",
                                          "func2_tot_TOTAL", "func2_tot_tag_desc", "function_block_2_tot"};
    // Takes its argument by value and returns it with the eight always-differing items added.
    const auto plus = [&](std::set<std::string> more) {
        more.insert(labels.begin(), labels.end());
        return more;
    };
    struct Case {
        std::vector<std::pair<const char*, int>> values;
        std::set<std::string> differing;
    };
    // Values carry over from one case to the next, because nothing resets them. The second case
    // keeps the lock at 61955 from the first, and the fifth keeps both channels at 273 from the
    // fourth. Both blocks' channels and modes are set alike, so any difference comes from the
    // blocks' own data, not from different inputs.
    const Case cases[] = {
        // Unlocked, channels set: the offline configuration's preset entry.
        {{{"TOT1_CHANNEL", 273}, {"TOT2_CHANNEL", 273}, {"TRD9_HMISTATELOCKING", 61955}},
         plus({"MENU_func2_tot_configuration_OFFLINE"})},
        // Channels off: the unit and mode entries stay, qualified.
        {{{"TOT1_CHANNEL", 0}, {"TOT2_CHANNEL", 0}},
         plus({"MENU_func2_tot_value", "MENU_func2_tot_configuration", "MENU_func2_tot_configuration_OFFLINE"})},
        // Locked: the alarm-sum entry of the standard-parameter menus.
        {{{"TOT1_CHANNEL", 273}, {"TOT2_CHANNEL", 273}, {"TRD9_HMISTATELOCKING", kLocked}},
         plus({"MENU_func2_tot__Std_par", "MENU_func2_tot__Std_par_OFFLINE"})},
        // Actual mode MAN with the profile's identification number: the total's write rule.
        {{{"TOT1_CHANNEL", 273}, {"TOT2_CHANNEL", 273}, {"TRD9_HMISTATELOCKING", kLocked},
          {"func1_tot_actual_mode", 16}, {"func2_tot_actual_mode", 16}, {"PHY1_IDENT_NUMBER_SELECTOR", 0}},
         plus({"MENU_func2_tot__Std_par", "MENU_func2_tot__Std_par_OFFLINE", "func2_tot_TOTAL_STATUS_QUALITY",
               "func2_tot_TOTAL_STATUS_LIMIT"})},
        // ... and with the manufacturer's: both writable.
        {{{"TRD9_HMISTATELOCKING", 61955}, {"func1_tot_actual_mode", 16}, {"func2_tot_actual_mode", 16},
          {"PHY1_IDENT_NUMBER_SELECTOR", 1}},
         plus({"MENU_func2_tot_configuration_OFFLINE"})},
    };
    for (const Case& c : cases) {
        for (const auto& [name, value] : c.values) set(name, value);
        std::string trace;
        for (const auto& [name, value] : c.values) trace += std::string(name) + "=" + std::to_string(value) + " ";
        // The trace lists only this case's own settings, not the values carried over from earlier
        // cases.
        SCOPED_TRACE(trace);
        EXPECT_EQ(differing(), c.differing);
    }
}

// ---- values that decide attributes --------------------------------------------------

TEST_F(Totalizer2, BlockNumberIsSixWhateverTheIdentNumberSelector)
{
    // The block is described again after each selector change; id 824 and number 6 must stay the
    // same for all three selectors.
    for (int selector : {1, 0, 2}) {
        set("PHY1_IDENT_NUMBER_SELECTOR", selector);
        EXPECT_EQ(show("function_block_2_tot"), (Json{{"id", 824}, {"name", "function_block_2_tot"}, {"kind", 12},
                                                      {"attributesAvailable", true}, {"blockType", 2},
                                                      {"number", 6}, {"blockKind", 0}}))
            << selector;
    }
    // The block's journal holds only put calls and no store reads, so the selector cannot reach
    // its attributes.
    EXPECT_EQ(journal("function_block_2_tot"),
              (Lines{"CDDBlock::putType(2)", "CDDBlock::putNumber(6)", "CDDBlock::putBlockKind(0)",
                     "CDDObject::putAttributesAvailable(true)"}));
}

// Only selector 1 together with mode 16 makes the three items writable. The last case repeats the
// first after a run of read-only results, which shows that write is set again on the reused
// object.
TEST_F(Totalizer2, TotalAndStatusAreWritableWithTheManufacturersNumberInManualMode)
{
    struct Case {
        int selector, mode;
        bool write;
    };
    const Case cases[] = {{1, 16, true}, {0, 16, false}, {1, 8, false}, {1, 128, false}, {2, 16, false}, {1, 16, true}};
    for (const char* name : {"func2_tot_TOTAL", "func2_tot_TOTAL_STATUS_QUALITY", "func2_tot_TOTAL_STATUS_LIMIT"}) {
        SCOPED_TRACE(name);
        // One object asked again as the values change: write is cleared first.
        std::unique_ptr<CDDObject> item = session.host().newItemObject(id(name));
        for (const Case& c : cases) {
            set("PHY1_IDENT_NUMBER_SELECTOR", c.selector);
            set("func2_tot_actual_mode", c.mode);
            // The first argument is 0, the same value the store calls show in the journals.
            session.calculation().calculateItemAttributes1(0, item.get());
            EXPECT_EQ(describeItem(*item)["handling"], (Json{{"read", true}, {"write", c.write}}))
                << c.selector << " " << c.mode;
        }
    }
    // The selector first; the mode is read only when it holds.
    set("PHY1_IDENT_NUMBER_SELECTOR", 0);
    // Selector 0: both handling flags are cleared, the compare with 1 fails, and only flag 1 is
    // set. The item ends up read but not write, so index 1 is read, index 0 is write, and
    // func2_tot_actual_mode is never asked for.
    const Lines ro = journal("func2_tot_TOTAL");
    // Guards the slice of the last seven lines below against a shorter journal.
    ASSERT_GE(ro.size(), 7u);
    EXPECT_EQ(Lines(ro.end() - 7, ro.end()),
              (Lines{"CDDVariable::putHandling(0, false)", "CDDVariable::putHandling(1, false)",
                     "CDDCommonVariant(int 1)", "ItemStore::getItemValue(0, PHY1_IDENT_NUMBER_SELECTOR)",
                     "operator==(int 0, int 1)", "CDDVariable::putHandling(1, true)",
                     "CDDObject::putAttributesAvailable(true)"}));
    set("PHY1_IDENT_NUMBER_SELECTOR", 1);
    set("func2_tot_actual_mode", 16);
    // Selector 1 and mode 16: both compares hold, so write (index 0) and then read (index 1) are
    // set. The mode is fetched only after the selector compare succeeds.
    const Lines rw = journal("func2_tot_TOTAL_STATUS_LIMIT");
    ASSERT_GE(rw.size(), 11u);
    EXPECT_EQ(Lines(rw.end() - 11, rw.end()),
              (Lines{"CDDVariable::putHandling(0, false)", "CDDVariable::putHandling(1, false)",
                     "CDDCommonVariant(int 1)", "ItemStore::getItemValue(0, PHY1_IDENT_NUMBER_SELECTOR)",
                     "operator==(int 1, int 1)", "CDDCommonVariant(int 16)",
                     "ItemStore::getItemValue(0, func2_tot_actual_mode)", "operator==(int 16, int 16)",
                     "CDDVariable::putHandling(0, true)", "CDDVariable::putHandling(1, true)",
                     "CDDObject::putAttributesAvailable(true)"}));
}

// Each tuple is block 2's channel, block 1's channel and the expected enumerator count. A 23rd
// enumerator appears only when block 2's channel is 0; channel 1 with block 1's channel at 0 still
// gives 22.
TEST_F(Totalizer2, UnitOffersTheEmptyUnitOnlyWhileItsOwnViewChannelIsOff)
{
    // Block 1's view channel plays no part.
    for (const auto& [channel, other, count] : {std::tuple{0, 273, 23u}, std::tuple{273, 0, 22u}, std::tuple{1, 0, 22u}}) {
        set("TOT2_CHANNEL", channel);
        set("TOT1_CHANNEL", other);
        const Json t = show("func2_tot_UNIT_TOT")["type"];
        SCOPED_TRACE(channel);
        ASSERT_EQ(t["enumerators"].size(), count);
        // Enumerator 21 is the last one shared by both lists, so it must be the same with or
        // without the extra entry.
        EXPECT_EQ(t["enumerators"][21], Json::array({33546, "|en|imp.bbl PETROCH."}));
        if (count == 23u) {
            EXPECT_EQ(t["enumerators"][22], Json::array({57364, "|en|"}));
        }
        // maxEnumIndex stays 57364 even when the enumerator holding that value is absent.
        EXPECT_EQ(t["maxEnumIndex"], 57364);
        // The unit stays readable and writable whatever the channels are.
        EXPECT_EQ(show("func2_tot_UNIT_TOT")["handling"], (Json{{"read", true}, {"write", true}}));
    }
}

// ---- menus --------------------------------------------------------------------------

TEST_F(Totalizer2, MenuEntriesAndQualificationsByLockState)
{
    // count is the number of entries. unlockedQualified lists the entries that are qualified under
    // each unlocked value, and lockedPlain lists the entries left unqualified when locked. Every
    // other entry must be qualified when locked, and {"*"} stands for every entry.
    struct MenuCase {
        const char* menu;
        std::size_t count;
        std::set<std::string> unlockedQualified;
        std::set<std::string> lockedPlain;
    };
    const std::set<std::string> none;
    const std::set<std::string> all = {"*"};
    const std::set<std::string> subMenus = {"MENU_func2_tot_block_par", "MENU_func2_tot_batch"};
    const MenuCase cases[] = {
        {"MENU_func2_tot", 5, none, all},
        {"MENU_func2_tot_OFFLINE", 5, none, all},
        {"MENU_func2_tot_simulation", 4, none, none},
        {"MENU_func2_tot_simulation_OFFLINE", 4, all, none},
        {"MENU_func2_tot_value", 4, none, none},
        {"MENU_func2_tot_HI_HI_LIM", 6, none, none},
        {"MENU_func2_tot_HI_LIM", 6, none, none},
        {"MENU_func2_tot_LO_LIM", 6, none, none},
        {"MENU_func2_tot_LO_LO_LIM", 6, none, none},
        {"MENU_func2_tot_configuration", 10, none, none},
        {"MENU_func2_tot_configuration_OFFLINE", 10, {"func2_tot_SET_TOT"}, none},
        {"MENU_func2_tot__Std_par", 12, none, subMenus},
        {"MENU_func2_tot__Std_par_OFFLINE", 12, {"func2_tot_target_mode"}, subMenus},
        {"MENU_func2_tot_block_par", 9, none, none},
        {"MENU_func2_tot_batch", 4, none, none},
        {"MENU_func2_tot_warnings_and_alarms", 13, none, none},
    };
    // Keeps the names that which selects, with the set {"*"} selecting them all; the result is a
    // set, so menu order is not compared here.
    const auto among = [&](const std::set<std::string>& which, const Lines& names) {
        std::set<std::string> out;
        for (const std::string& n : names)
            if (which == all || which.count(n) != 0) out.insert(n);
        return out;
    };
    const auto qualified = [](const Entries& e) { return std::set<std::string>(e.qualified.begin(), e.qualified.end()); };
    set("TOT2_CHANNEL", 273);
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.menu);
        set("TRD9_HMISTATELOCKING", kLocked);
        const Entries locked = entries(c.menu);
        ASSERT_EQ(locked.all.size(), c.count);
        std::set<std::string> lockedQualified(locked.all.begin(), locked.all.end());
        // For example, in MENU_func2_tot__Std_par the two submenus stay plain when locked, so the
        // other 10 of its 12 entries must be qualified.
        for (const std::string& n : among(c.lockedPlain, locked.all)) lockedQualified.erase(n);
        EXPECT_EQ(qualified(locked), lockedQualified);
        // Every unlocked value must give the same entry list as locked; only the qualifications
        // may change.
        for (int unlocked : {61955, 61956, 61957, 0}) {
            set("TRD9_HMISTATELOCKING", unlocked);
            const Entries e = entries(c.menu);
            EXPECT_EQ(e.all, locked.all) << unlocked;
            EXPECT_EQ(qualified(e), among(c.unlockedQualified, e.all)) << unlocked;
        }
    }
}

TEST_F(Totalizer2, ViewEntriesAreQualifiedWhileTheViewChannelIsOff)
{
    // The order of the entries matters, because the lists are compared as vectors.
    const Lines configuration = {"func2_tot_TOTAL", "func2_tot_TOTAL_STATUS_QUALITY", "func2_tot_TOTAL_STATUS_LIMIT",
                                 "TOT2_UNIT_TOT", "TOT2_CHANNEL", "func2_tot_SET_TOT", "TOT2_MODE_TOT",
                                 "func2_tot_FAIL_TOT", "func2_tot_PRESET_TOT", "func2_tot_ALARM_HYS"};
    set("TRD9_HMISTATELOCKING", 61955);
    // 273, 1 and -1 are all non-zero, so no entry is qualified because of the channel.
    for (int channel : {273, 1, -1}) {
        set("TOT2_CHANNEL", channel);
        EXPECT_EQ(entries("MENU_func2_tot_configuration").all, configuration) << channel;
        EXPECT_EQ(entries("MENU_func2_tot_configuration").qualified, Lines{}) << channel;
        EXPECT_EQ(entries("MENU_func2_tot_value").qualified, Lines{}) << channel;
    }
    set("TOT2_CHANNEL", 0);
    EXPECT_EQ(entries("MENU_func2_tot_configuration").all, configuration);
    // Channel 0 qualifies the unit and mode entries but not TOT2_CHANNEL itself.
    EXPECT_EQ(entries("MENU_func2_tot_configuration").qualified, (Lines{"TOT2_UNIT_TOT", "TOT2_MODE_TOT"}));
    // The offline menu also qualifies func2_tot_SET_TOT, as it does whenever the device is
    // unlocked.
    EXPECT_EQ(entries("MENU_func2_tot_configuration_OFFLINE").qualified,
              (Lines{"TOT2_UNIT_TOT", "func2_tot_SET_TOT", "TOT2_MODE_TOT"}));
    EXPECT_EQ(entries("MENU_func2_tot_value").qualified, (Lines{"TOT2_UNIT_TOT"}));

    // The store's answers per call: unlocked the lock value, a channel value
    // per view entry that follows it, two collections and a member per member
    // entry; locked the channel is not read. None is left alive.
    struct Count {
        const char* menu;
        int lock, answers;
    };
    // Worked counts: the value menu has one member entry, so unlocked 1 + 1 + 2 + 1 = 5 and locked
    // 1 + 2 + 1 = 4. The configuration menu has three member entries, two of them view entries, so
    // unlocked 1 + 2 + 9 = 12 and offline locked 1 + 9 = 10.
    for (const Count c : {Count{"MENU_func2_tot_value", 61955, 5}, Count{"MENU_func2_tot_value", kLocked, 4},
                          Count{"MENU_func2_tot_configuration", 61955, 12},
                          Count{"MENU_func2_tot_configuration_OFFLINE", kLocked, 10}}) {
        SCOPED_TRACE(c.menu);
        set("TRD9_HMISTATELOCKING", c.lock);
        std::unique_ptr<CDDObject> menu = session.host().newItemObject(id(c.menu));
        // The first calculation fills the object; only the second one is counted, on an object
        // that already holds its attributes.
        session.calculation().calculateItemAttributes1(0, menu.get());
        const int answers = session.host().store().answersGiven();
        const long long before = ddsupport::liveObjects();
        session.calculation().calculateItemAttributes1(0, menu.get());
        EXPECT_EQ(session.host().store().answersGiven() - answers, c.answers);
        // The live-object count must be back at its earlier level after the recalculation.
        EXPECT_EQ(ddsupport::liveObjects(), before);
    }

    // Unlocked, the channel is read before the member entry is made.
    set("TRD9_HMISTATELOCKING", 61955);
    // The channel is still 0 from the earlier set, so operator!= fails and the unit entry is given
    // qualification 1.
    const Lines value = journal("MENU_func2_tot_value");
    const Lines unitEntry{"CDDCommonVariant(int 0)",
                          "ItemStore::getItemValue(0, TOT2_CHANNEL)",
                          "operator!=(int 0, int 0)",
                          "CDDMenuItem()",
                          "ItemStore::getCollectionObject(0, tot2phy)",
                          R"(ItemStore::getCollectionMember(0, "copyTOT2_UNIT_TOT"))",
                          "CDDMenuItem::putDefinition(TOT2_UNIT_TOT)",
                          "ItemStore::getCollectionObject(0, tot2phy)",
                          "CDDCollection::getMemberSet()",
                          R"(CDDMemberSet::getItem("copyTOT2_UNIT_TOT"))",
                          "CDDMember::getDescription()",
                          R"(CDDMenuItem::putDescription("Totalizer Unit  |de|Summenzähler Einheit"))",
                          "CDDMember::getHelp()",
                          R"(CDDMenuItem::putHelp(""))",
                          "CDDMenuItem::putQualification(1, true)",
                          "CDDMenu::getMenuItems()",
                          "CDDMenuItemList::Add(TOT2_UNIT_TOT, -1, -1)",
                          "CDDObject::putAttributesAvailable(true)"};
    // Guards the tail slice of the journal against a shorter one.
    ASSERT_GE(value.size(), unitEntry.size());
    EXPECT_EQ(Lines(value.end() - static_cast<long>(unitEntry.size()), value.end()), unitEntry);
}

// ---- the items as the host sees them ------------------------------------------------

TEST_F(Totalizer2, SpotChecks)
{
    // pointer is a JSON pointer into the item's description, where an empty pointer means the
    // whole description; json is the expected value at that place.
    struct Check {
        const char* item;
        const char* pointer;
        const char8_t* json;
    };
    const Check checks[] = {
        {"func2_tot_tag_desc", "/type", u8R"({"code": 7, "size": 32, "default": "TOTALIZER 2 BLOCK "})"},
        {"func2_tot_validity", "", u8R"({"label": "Validity  |de|Zulassigkeit", "help": null, "class": [12],
            "handling": null})"},
        {"func2_tot", "/members/9", u8R"(["current_state_alarm_sum", "func2_tot_current_state_alarm_sum", "", ""])"},
        {"func2_tot_TOTAL", "", u8R"({"label": "|en|Out value TOT2|de|Ausgangswert SUM2", "class": [9], "unit": null})"},
        {"func2_tot_FAIL_TOT", "/type", u8R"({"maxEnumIndex": 2, "default": 1})"},
        {"func2_tot_LO_LO_LIM", "/type/default", u8R"(-3.40282e38)"},
        {"func2_tot_LO_ALM_STATE", "/help", u8R"("Status: The status for the upper alarm.  |de|Status: Der Status für den oberen Alarmgrenzwert.  |fr|Etat : Etat de la valeur d'alarme supérieure  |it|Stato: stato per il valore limite superiore allarme  |es|Status: El status del valor límite superior de la alarma.")"},
        {"func2_tot_overflow", "", u8R"({"help": "Overflow", "handling": null, "unit": "E7", "class": [14]})"},
        {"read_func2_tot_blk", "", u8R"({"block": "function_block_2_tot", "index": 0, "operation": 2})"},
        {"read_func2_tot_alarm", "/transactions/0/reply", u8R"([["func2_tot_current_state_alarm_sum", 0],
            ["func2_tot_unacknowledged_state_alarm_sum", 0], ["func2_tot_unreported_state_alarm_sum", 0],
            ["func2_tot_disabled_state_alarm_sum", 0]])"},
        {"write_func2_tot_TOTAL", "/transactions", u8R"([{"number": 0, "request": [["func2_tot_TOTAL", 0],
            ["func2_tot_TOTAL_STATUS_QUALITY", 252], ["func2_tot_TOTAL_STATUS_LIMIT", 3]], "reply": []}])"},
        {"read_func2_tot_LO_LO_ALM", "", u8R"({"index": 25, "block": "function_block_2_tot"})"},
        {"read_func2_tot_overflow", "", u8R"({"index": 37, "responseCodes": null})"},
        {"MENU_func2_tot_warnings_and_alarms", "/label", u8R"("Warnings and Alarms Tot2|de|Warnungen und Alarme Sum2")"},
        {"MENU_func2_tot", "", u8R"({"label": "Totalizer 2  |de|Summenzähler 2", "access": 1})"},
        {"MENU_func2_tot_simulation_OFFLINE", "/label", u8R"("Simulation Totalizer 2  |de|Simulation Summenzähler 2")"},
        {"func2_sim_refresh", "", u8R"({"reread": ["func2_tot_actual_mode", "func2_tot_TOTAL", "func2_tot_TOTAL_STATUS_QUALITY"],
            "changed": ["func2_tot_target_mode"]})"},
        {"tot2phy", "", u8R"({"label": "", "members": [
            ["copyTOT2_UNIT_TOT", "TOT2_UNIT_TOT", "Totalizer Unit  |de|Summenzähler Einheit", ""],
            ["copyTOT2_CHANNEL", "TOT2_CHANNEL", "Channel  |de|Kanal", ""],
            ["copyTOT2_MODE_TOT", "TOT2_MODE_TOT", "Totalizer mode  |de|Zählermodus", ""]]})"},
    };
    for (const Check& c : checks) {
        SCOPED_TRACE(std::string(c.item) + c.pointer);
        const Json item = show(c.item);
        const Json::json_pointer at(c.pointer);
        ASSERT_TRUE(item.contains(at));
        // The u8 literal is reinterpreted as char so that it can be parsed as UTF-8 text.
        const Json want = Json::parse(reinterpret_cast<const char*>(c.json));
        const Json& got = item.at(at);
        // Expected objects are checked key by key, so keys not listed are ignored. A listed key
        // that is missing reads as "<absent>", which tells an expected null apart from a key that
        // is not there.
        if (want.is_object()) {
            for (const auto& [key, value] : want.items()) EXPECT_EQ(got.value(key, Json("<absent>")), value) << key;
        } else {
            EXPECT_EQ(got, want);
        }
    }
}
