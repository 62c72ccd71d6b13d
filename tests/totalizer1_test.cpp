// Totalizer block 1 (items 664-791): the attributes that follow current
// values (block number, write-by-mode, the conditional unit, lock-state menus
// with member and conditional entries), the call sequences its items add, and
// spot checks of its items as the host sees them.
#include <gtest/gtest.h>

#include "section_checks.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "attribute_calculation.h"
#include "catalogue.h"
#include "item_json.h"
#include "journal.h"
#include "session.h"

namespace {

// Checks one contiguous range of item ids against the host through the shared fixture. set()
// stores a value that other items depend on, show() and entries() read an item's description back
// as JSON, and journal() records the calls one item's calculation makes. Attributes are worked out
// when they are asked for, so each test sets the deciding values first and asks afterwards. The
// checks on object and answer counts compare counters read before and after a second calculation
// on the same object.
constexpr DDLong kFirstId = item::func1_tot_validity;
// Together with kFirstId this bounds the block that is handed to idRange and to
// expectRepeatedRequestsKeepNothing.
constexpr DDLong kLastId = item::tot1phy;
// The tests treat this lock value as locked. MenuEntriesAndQualificationsByLockState checks that
// 61953, 61955, 61956, 61957 and 0 all give the other layout.
constexpr int kLocked = 61954;

// Adds entries() on top of SectionTest, whose set() and show() the tests here call without
// defining them.
class Totalizer1 : public SectionTest {
protected:
    // Entry names of a menu, and the names of the entries that carry a qualification.
    struct Entries {
        // Both lists keep the menu's order, and qualified is a subsequence of all. Tests that
        // compare these vectors directly therefore also check order.
        std::vector<std::string> all, qualified;
    };
    // Walks the "entries" array of the menu's JSON description. Each entry's "item" name must be a
    // string.
    Entries entries(const std::string& menu)
    {
        Entries e;
        const Json j = show(menu);
        for (const Json& entry : j["entries"]) {
            e.all.push_back(entry["item"].get<std::string>());
            // An entry counts as qualified when its qualification is non-empty. The check below
            // fails the test unless that qualification is exactly [1], but the entry is recorded
            // as qualified either way.
            if (!entry["qualification"].empty()) {
                EXPECT_EQ(entry["qualification"], Json::array({1})) << menu;
                e.qualified.push_back(entry["item"].get<std::string>());
            }
        }
        return e;
    }

};

using Lines = std::vector<std::string>;

}  // namespace

// ---- every item ---------------------------------------------------------------------

TEST_F(Totalizer1, EveryItemAnswersAsItsCatalogueRowDefinesIt)
{
    // The expected kinds add up to 64 + 44 + 16 + 2 + 1 + 1 = 128 items, which is the count of ids
    // from 664 to 791.
    expectItemsAnswerAsTheirCatalogueRows(session, idRange(kFirstId, kLastId),
                                          {{DD_OBJ_VARIABLE, 64},
                                           {DD_OBJ_COMMAND, 44},
                                           {DD_OBJ_MENU, 16},
                                           {DD_OBJ_COLLECTION, 2},
                                           {DD_OBJ_BLOCK, 1},
                                           {DD_OBJ_REFRESH, 1}});
}

// A non-zero view channel and the locked state are set first, so the repeats run through the
// member-entry lookups and the locked qualifications as well as the plain paths.
TEST_F(Totalizer1, RepeatedRequestsKeepNothing)
{
    set("TOT1_CHANNEL", 273);
    set("TRD9_HMISTATELOCKING", kLocked);
    // This is run over the whole id range with the values set above.
    expectRepeatedRequestsKeepNothing(session, kFirstId, kLastId);
}

// ---- values that decide attributes --------------------------------------------------

TEST_F(Totalizer1, BlockNumberFollowsTheIdentNumberSelector)
{
    // Each case pairs a selector value with the block number expected for it.
    struct Case {
        int selector;
        int number;
    };
    // Selector 1 gives 5, and both 0 and 2 give 2. The list returns to 1 at the end, so a number
    // left over from an earlier request would show up as a failure.
    for (const Case c : {Case{1, 5}, Case{0, 2}, Case{2, 2}, Case{1, 5}}) {
        set("PHY1_IDENT_NUMBER_SELECTOR", c.selector);
        const Json j = show("function_block_1_tot");
        EXPECT_EQ(j["number"], c.number) << c.selector;
        EXPECT_EQ(j["blockType"], 2);
        EXPECT_EQ(j["blockKind"], 0);
    }
}

// Mode 16 must leave write true, and modes 8, 128 and 0 must clear it. The sequence 16, 8, 16
// proves that write comes back on the same object after it was cleared.
TEST_F(Totalizer1, TotalAndStatusAreWritableOnlyInManualMode)
{
    // These three items are the ones whose write handling follows func1_tot_actual_mode.
    const char* const names[] = {"func1_tot_TOTAL", "func1_tot_TOTAL_STATUS_QUALITY", "func1_tot_TOTAL_STATUS_LIMIT"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        // One object asked again after the mode changed: write is cleared first.
        std::unique_ptr<CDDObject> item = session.host().newItemObject(id(name));
        // Each pair gives a mode and the write flag expected under it. Read stays true in every
        // case.
        for (const auto& [mode, write] : {std::pair{16, true}, std::pair{8, false}, std::pair{16, true},
                                          std::pair{128, false}, std::pair{0, false}}) {
            set("func1_tot_actual_mode", mode);
            // The same object is recalculated in place and not rebuilt, so any leftover handling
            // from the previous mode would be visible here.
            session.calculation().calculateItemAttributes1(0, item.get());
            EXPECT_EQ(describeItem(*item)["handling"], (Json{{"read", true}, {"write", write}})) << mode;
        }
    }
    // The unit, channel and controls stay writable whatever the mode.
    set("func1_tot_actual_mode", 128);
    // Mode 128 makes TOTAL read-only, yet these four items must stay read and write.
    for (const char* name : {"func1_tot_UNIT_TOT", "func1_tot_CHANNEL", "func1_tot_SET_TOT", "func1_tot_PRESET_TOT"})
        EXPECT_EQ(show(name)["handling"], (Json{{"read", true}, {"write", true}})) << name;
}

// Channel 0 gives 23 enumerators, with 57364 last at index 22. Channels 273 and 1 give only the 22
// fixed ones. maxEnumIndex is 57364 in every case.
TEST_F(Totalizer1, UnitOffersTheEmptyUnitOnlyWhileTheViewChannelIsOff)
{
    // Each pair gives a view channel value and the enumerator count expected with it.
    for (const auto& [channel, count] : {std::pair{0, 23u}, std::pair{273, 22u}, std::pair{1, 22u}}) {
        set("TOT1_CHANNEL", channel);
        const Json t = show("func1_tot_UNIT_TOT")["type"];
        SCOPED_TRACE(channel);
        // This is an ASSERT so that the fixed indexes 0, 21 and 22 below are only read when the
        // size is right.
        ASSERT_EQ(t["enumerators"].size(), count);
        // The expected text is built from raw bytes with bytesToJsonText and not written as a
        // plain string.
        EXPECT_EQ(t["enumerators"][0], Json::array({1036, bytesToJsonText("|en|cm\xB3")}));
        EXPECT_EQ(t["enumerators"][21], Json::array({33546, "|en|imp.bbl PETROCH."}));
        if (count == 23u) {
            EXPECT_EQ(t["enumerators"][22], Json::array({57364, "|en|"}));
        }
        // maxEnumIndex stays 57364 even when that enumerator is left out (channel 273 or 1).
        EXPECT_EQ(t["maxEnumIndex"], 57364);
        EXPECT_EQ(t["default"], nullptr);
    }
}

// ---- menus --------------------------------------------------------------------------

// Per menu: its entries (device unlocked, view channel set), the entries
// qualified while unlocked and the entries left plain while locked.
TEST_F(Totalizer1, MenuEntriesAndQualificationsByLockState)
{
    // count must hold in both lock states. unlockedQualified names the entries that carry a
    // qualification while unlocked. lockedPlain names the entries that carry none while locked.
    struct MenuCase {
        const char* menu;
        std::size_t count;
        std::set<std::string> unlockedQualified;
        std::set<std::string> lockedPlain;
    };
    const std::set<std::string> none;
    // Compared by value in among(): a set holding only "*" stands for every entry of the menu.
    const std::set<std::string> all = {"*"};
    // For example, MENU_func1_tot has no qualified entries in either state.
    // MENU_func1_tot_simulation_OFFLINE has all four qualified in both states. _Std_par has 12 − 3
    // = 9 qualified while locked and none while unlocked.
    const MenuCase cases[] = {
        {"MENU_func1_tot", 5, none, all},
        {"MENU_func1_tot_OFFLINE", 5, none, all},
        {"MENU_func1_tot_simulation", 4, none, none},
        {"MENU_func1_tot_simulation_OFFLINE", 4, all, none},
        {"MENU_func1_tot_value", 4, none, none},
        {"MENU_func1_tot_HI_HI_LIM", 6, none, none},
        {"MENU_func1_tot_HI_LIM", 6, none, none},
        {"MENU_func1_tot_LO_LIM", 6, none, none},
        {"MENU_func1_tot_LO_LO_LIM", 6, none, none},
        {"MENU_func1_tot_configuration", 10, none, none},
        {"MENU_func1_tot_configuration_OFFLINE", 10, {"func1_tot_SET_TOT", "func1_tot_PRESET_TOT"}, none},
        {"MENU_func1_tot__Std_par", 12, none,
         {"func1_tot_current_state_alarm_sum", "MENU_func1_tot_block_par", "MENU_func1_tot_batch"}},
        {"MENU_func1_tot__Std_par_OFFLINE", 12, {"func1_tot_target_mode"},
         {"func1_tot_current_state_alarm_sum", "MENU_func1_tot_block_par", "MENU_func1_tot_batch"}},
        {"MENU_func1_tot_block_par", 9, none, none},
        {"MENU_func1_tot_batch", 4, none, none},
        {"MENU_func1_tot_warnings_and_alarms", 13, none, none},
    };
    // The names a set stands for among a menu's entries ("*": all of them).
    const auto among = [&](const std::set<std::string>& which, const Lines& names) {
        // Keeps only names that are really entries, so a listed name missing from the menu shows
        // up as a failure instead of being ignored.
        std::set<std::string> out;
        for (const std::string& n : names)
            if (which == all || which.count(n) != 0) out.insert(n);
        return out;
    };
    // Turned into a set, so qualifications are compared without regard to order.
    const auto qualified = [](const Entries& e) { return std::set<std::string>(e.qualified.begin(), e.qualified.end()); };
    set("TOT1_CHANNEL", 273);
    // The view channel is 273 for every case, so the conditional entries are present in each
    // count.
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.menu);
        set("TRD9_HMISTATELOCKING", kLocked);
        const Entries locked = entries(c.menu);
        ASSERT_EQ(locked.all.size(), c.count);
        // The locked expectation is every entry minus the lockedPlain ones. For _Std_par that is
        // 12 entries less 3, leaving 9.
        std::set<std::string> lockedQualified(locked.all.begin(), locked.all.end());
        for (const std::string& n : among(c.lockedPlain, locked.all)) lockedQualified.erase(n);
        EXPECT_EQ(qualified(locked), lockedQualified);
        // These are five values other than kLocked, including 0 and its neighbours on both sides.
        // Each must give the same entry list as the locked state; only the qualifications may
        // differ.
        for (int unlocked : {61955, 61956, 61957, 0, 61953}) {
            set("TRD9_HMISTATELOCKING", unlocked);
            const Entries e = entries(c.menu);
            EXPECT_EQ(e.all, locked.all) << unlocked;
            EXPECT_EQ(qualified(e), among(c.unlockedQualified, e.all)) << unlocked;
        }
    }
}

// Any non-zero channel (273, 1, −1) must give the 10-entry list with TOT1_UNIT_TOT and
// TOT1_MODE_TOT. Channel 0 drops those two and leaves 8. The rule holds both locked and unlocked,
// online and offline.
TEST_F(Totalizer1, ViewEntriesFollowTheViewChannel)
{
    // The order is checked exactly, so the conditional entries must appear at these positions.
    const Lines withChannel = {"func1_tot_TOTAL", "func1_tot_TOTAL_STATUS_QUALITY", "func1_tot_TOTAL_STATUS_LIMIT",
                               "TOT1_UNIT_TOT", "TOT1_CHANNEL", "func1_tot_SET_TOT", "TOT1_MODE_TOT",
                               "func1_tot_FAIL_TOT", "func1_tot_PRESET_TOT", "func1_tot_ALARM_HYS"};
    const Lines withoutChannel = {"func1_tot_TOTAL", "func1_tot_TOTAL_STATUS_QUALITY", "func1_tot_TOTAL_STATUS_LIMIT",
                                  "TOT1_CHANNEL", "func1_tot_SET_TOT", "func1_tot_FAIL_TOT", "func1_tot_PRESET_TOT",
                                  "func1_tot_ALARM_HYS"};
    // 61955 is one of the values that gives the unlocked layout; kLocked is the locked one.
    for (int lock : {61955, kLocked}) {
        set("TRD9_HMISTATELOCKING", lock);
        for (const char* menu : {"MENU_func1_tot_configuration", "MENU_func1_tot_configuration_OFFLINE"}) {
            SCOPED_TRACE(std::string(menu) + " lock " + std::to_string(lock));
            for (int channel : {273, 1, -1}) {
                set("TOT1_CHANNEL", channel);
                EXPECT_EQ(entries(menu).all, withChannel) << channel;
            }
            set("TOT1_CHANNEL", 0);
            const Entries e = entries(menu);
            EXPECT_EQ(e.all, withoutChannel);
            // Only in the locked state must every remaining entry carry a qualification. The
            // unlocked qualifications are covered by the lock-state test.
            if (lock == kLocked) {
                EXPECT_EQ(e.qualified, withoutChannel);
            }
        }
        set("TOT1_CHANNEL", 273);
        // The value menu shows the unit entry only while the channel is non-zero: 4 entries at 273
        // and 3 at 0.
        EXPECT_EQ(entries("MENU_func1_tot_value").all,
                  (Lines{"func1_tot_TOTAL", "func1_tot_TOTAL_STATUS_QUALITY", "func1_tot_TOTAL_STATUS_LIMIT", "TOT1_UNIT_TOT"}));
        set("TOT1_CHANNEL", 0);
        EXPECT_EQ(entries("MENU_func1_tot_value").all,
                  (Lines{"func1_tot_TOTAL", "func1_tot_TOTAL_STATUS_QUALITY", "func1_tot_TOTAL_STATUS_LIMIT"}));
    }

    // A member entry shows the view's variable with the member's description.
    set("TOT1_CHANNEL", 273);
    set("TRD9_HMISTATELOCKING", 61955);
    // Index 4 is TOT1_CHANNEL. Its description comes from the copyTOT1_CHANNEL member of tot1phy,
    // and its qualification is empty because 61955 does not lock.
    const Json entry = show("MENU_func1_tot_configuration")["entries"][4];
    EXPECT_EQ(entry, (Json{{"item", "TOT1_CHANNEL"}, {"qualification", Json::array()},
                           {"description", "Channel  |de|Kanal"}, {"help", ""}}));

    // The lock value, two channel values, and two collections and a member per
    // member entry: twelve answers, none left alive.
    std::unique_ptr<CDDObject> menu = session.host().newItemObject(id("MENU_func1_tot_configuration"));
    // The first calculation goes uncounted. The counters are read only around the second one.
    session.calculation().calculateItemAttributes1(0, menu.get());
    // answersGiven is a running total, so the difference taken below counts only the second
    // calculation's answers.
    const int answers = session.host().store().answersGiven();
    const long long before = ddsupport::liveObjects();
    session.calculation().calculateItemAttributes1(0, menu.get());
    // There is 1 lock read and 2 channel reads, one each for the unit and mode entries. Then each
    // of the three member entries adds 3 lookups: the collection twice and the member once. That
    // gives 1 + 2 + 3 × 3 = 12.
    EXPECT_EQ(session.host().store().answersGiven() - answers, 12);
    // An unchanged live-object count means every object made during the second calculation is gone
    // by the time it returns.
    EXPECT_EQ(ddsupport::liveObjects(), before);
}

// ---- the items as the host sees them ------------------------------------------------

// A few attributes of each group of items, by JSON pointer into the item's
// description (texts written in UTF-8).
TEST_F(Totalizer1, SpotChecks)
{
    // pointer is a JSON Pointer into the item's description, and "" selects the whole description.
    struct Check {
        const char* item;
        const char* pointer;
        // This is char8_t so that the u8 literals hold UTF-8. It is reinterpreted as char only
        // when parsed.
        const char8_t* json;
    };
    // An object lists only the keys it cares about. An array, string or number must match whole.
    const Check checks[] = {
        // header variables, collection, block item
        {"func1_tot_validity", "", u8R"({"label": "Validity  |de|Zulassigkeit", "help": null, "class": [12],
            "handling": null})"},
        {"func1_tot_validity", "/type", u8R"({"code": 4, "size": 1, "maxEnumIndex": 1, "default": 1,
            "enumerators": [[0, "Not available  |de|Nicht verfügbar"], [1, "Available  |de|Verfügbar"]]})"},
        {"func1_tot_tag_desc", "/type", u8R"({"code": 7, "size": 32, "default": "TOTALIZER 1 BLOCK "})"},
        {"func1_tot_tag_desc", "/handling", u8R"({"read": true, "write": true})"},
        {"func1_tot_target_mode", "/type", u8R"({"maxEnumIndex": 0, "default": 8})"},
        {"func1_tot_permitted_mode", "/type/enumerators/2", u8R"([16, "MAN"])"},
        {"func1_tot_actual_mode", "/handling", u8R"({"read": true, "write": false})"},
        {"func1_tot_blk_profile", "/type", u8R"({"maxEnumIndex": 16514, "default": 16386})"},
        {"func1_tot_blk_profile_rev", "/type", u8R"({"maxEnumIndex": 0, "default": 769,
            "enumerators": [[768, "3.0"], [769, "3.01"]]})"},
        {"func1_tot_blk_parent_class", "/type", u8R"({"maxEnumIndex": 128, "default": 5})"},
        {"func1_tot_blk_class", "/type", u8R"({"code": 2, "size": 1, "default": 8, "display": "%d"})"},
        {"func1_tot_blk_num_view_lists", "/type", u8R"({"code": 3, "size": 1, "default": null})"},
        {"func1_tot_blk_execution_time", "/type/default", u8R"(0)"},
        {"func1_tot_current_state_alarm_sum", "/type/enumerators/4",
         u8R"([32768, "Parameter modification  |de|Parametersatz-Änderung  |fr|Modification du jeu de paramètres  |it|Modifica set di parametri  |es|Modificación de los parámetros"])"},
        {"func1_tot_batch_phase", "/handling", u8R"({"read": true, "write": true})"},
        {"func1_tot", "/members/9", u8R"(["current_state_alarm_sum", "func1_tot_current_state_alarm_sum", "", ""])"},
        // total, unit, channel, overflow
        {"func1_tot_TOTAL_STATUS_QUALITY", "", u8R"({"help": null, "class": [9]})"},
        {"func1_tot_TOTAL_STATUS_QUALITY", "/type", u8R"({"maxEnumIndex": 0, "default": 32})"},
        {"func1_tot_TOTAL_STATUS_QUALITY", "/type/enumerators/18", u8R"([32, "Good  |de|Gut  |fr|Bon  |it|Buono  |es|Bueno "])"},
        {"func1_tot_TOTAL_STATUS_LIMIT", "/type/enumerators/0", u8R"([0, "OK  |fr|OK  |it|OK  |es|OK"])"},
        {"func1_tot_CHANNEL", "/type", u8R"({"code": 3, "size": 2, "default": null, "display": "%u"})"},
        {"func1_tot_overflow", "", u8R"({"label": "Overflow  |de|Überlauf  |fr|Sur débit  |it|Superamento portata",
            "help": "Overflow", "handling": null, "unit": "E7"})"},
        // controls, limits, alarm records
        {"func1_tot_SET_TOT", "/type", u8R"({"maxEnumIndex": 2, "default": null})"},
        {"func1_tot_FAIL_TOT", "/type", u8R"({"maxEnumIndex": 2, "default": 1})"},
        {"func1_tot_ALARM_HYS", "/help", u8R"("This function block parameter governs the behaviour of the totalization.")"},
        {"func1_tot_HI_HI_LIM", "/type/default", u8R"(3.40282e38)"},
        {"func1_tot_LO_LO_LIM", "/type/default", u8R"(-3.40282e38)"},
        {"func1_tot_HI_LIM", "", u8R"({"label": "Upper warning limit|de|Obere Warngrenze", "unit": null,
            "help": "Value for upper limit of warnings\tUpper limit value for warnings with engineering unit. If the measured variable is equal or higher than the upper limit value, the State Bit in the State Byte of OUT and in the FB parameter ALARM_SUM have to change to 1."})"},
        {"func1_tot_HI_ALM_UNACKNOWLEDGED", "", u8R"({"help": " ", "class": [9, 14],
            "handling": {"read": true, "write": false}})"},
        {"func1_tot_LO_ALM_STATE", "/type", u8R"({"maxEnumIndex": 0, "default": 0, "enumerators": [
            [0, "No Warning  |de|Keine Warnung  |fr|Pas de message  |it|Nessun avviso  |es|No advertencia"],
            [1, "Lower Limit Warning  |de|Unterer Warngrenzwert  |fr|Limite d'avertissement inférieure  |it|Valore limite inferiore avviso   |es|Valor límite inferior de advertencia"]]})"},
        {"func1_tot_LO_ALM_SUBCODE", "/help", u8R"("Cause: The cause of the upper alarm.  |de|Ursache: Die Ursache der Alarmgrenzwert-Überschreitung.  |fr|Cause : cause du dépassement de la valeur limite d'alarme   |it|Causa del superamento verso l'alto del valore limite allarme.  |es|Causa: la causa para haberse sobrepasado el valor límite de alarma   superior.")"},
        {"func1_tot_LO_LO_ALM_SUBCODE", "/help", u8R"("Cause: The cause of the lower alarm.  |de|Ursache: Die Ursache der Alarmgrenzwert-Unterschreitung.  |fr|Cause : cause du non dépassement de la valeur limite d'alarme  |it|Causa del superamento verso il basso del valore limite allarme.  |es|Causa: la causa para haber quedado por debajo del valor límite inferior   de alarma. ")"},
        {"func1_tot_LO_LO_ALM_VALUE", "", u8R"({"label": "Lower alarm output value|de|Ausgangswert unterer Alarm",
            "type": {"code": 0, "size": null, "enumerators": [], "default": 0.0, "display": "%G", "edit": "%G",
                     "scaling": 1.0, "maxRangeNo": -1}})"},
        {"func1_tot_HI_HI_ALM_TIME_STAMP", "/type", u8R"({"code": 18, "size": null, "enumerators": [], "default": null})"},
        // commands
        {"read_func1_tot_blk", "/transactions", u8R"([{"number": 0, "request": [], "reply": [
            ["func1_tot_blk_reserve", 0], ["func1_tot_blk_object", 0], ["func1_tot_blk_parent_class", 0],
            ["func1_tot_blk_class", 0], ["func1_tot_blk_dd_reference", 0], ["func1_tot_blk_dd_rev", 0],
            ["func1_tot_blk_profile", 0], ["func1_tot_blk_profile_rev", 0], ["func1_tot_blk_execution_time", 0],
            ["func1_tot_blk_num_parameters", 0], ["func1_tot_blk_index_view_1", 0], ["func1_tot_blk_num_view_lists", 0]]}])"},
        {"read_func1_tot_alarm", "/transactions/0/reply", u8R"([["func1_tot_current_state_alarm_sum", 0],
            ["func1_tot_unacknowledged_state_alarm_sum", 0], ["func1_tot_unreported_state_alarm_sum", 0],
            ["func1_tot_disabled_state_alarm_sum", 0]])"},
        {"write_func1_tot_batch", "", u8R"({"operation": 3, "block": "function_block_1_tot", "slot": null, "index": 8})"},
        {"write_func1_tot_batch", "/transactions/0/reply", u8R"([])"},
        {"read_func1_tot_TOTAL", "/transactions/0/reply", u8R"([["func1_tot_TOTAL", 0],
            ["func1_tot_TOTAL_STATUS_QUALITY", 252], ["func1_tot_TOTAL_STATUS_LIMIT", 3]])"},
        {"write_func1_tot_PRESET_TOT", "/index", u8R"(16)"},
        {"write_func1_tot_overflow", "", u8R"({"operation": 3, "index": 37, "responseCodes": null,
            "transactions": [{"number": 0, "request": [["func1_tot_overflow", 0]], "reply": []}]})"},
        {"write_func1_tot_HI_LIM", "/responseCodes", u8R"([
            [8438528, 2, "Unable to read! Possibly not supported by device.  |de|Lesen nicht möglich! Wird möglicherweise nicht vom Gerät unterstützt.", ""],
            [8433664, 2, "Unable to read! Possibly not supported by device.  |de|Lesen nicht möglich! Wird möglicherweise nicht vom Gerät unterstützt.", ""],
            [8433920, 2, "Unable to read! Possibly not supported by device.  |de|Lesen nicht möglich! Wird möglicherweise nicht vom Gerät unterstützt.", ""],
            [8436224, 2, "Unable to read! Possibly not supported by device.  |de|Lesen nicht möglich! Wird möglicherweise nicht vom Gerät unterstützt.", ""],
            [8429568, 2, "Unable to read! Possibly not supported by device.  |de|Lesen nicht möglich! Wird möglicherweise nicht vom Gerät unterstützt.", ""]])"},
        {"read_func1_tot_LO_LO_ALM", "", u8R"({"index": 25, "transactions": [{"number": 0, "request": [], "reply": [
            ["func1_tot_LO_LO_ALM_UNACKNOWLEDGED", 0], ["func1_tot_LO_LO_ALM_STATE", 0], ["func1_tot_LO_LO_ALM_TIME_STAMP", 0],
            ["func1_tot_LO_LO_ALM_SUBCODE", 0], ["func1_tot_LO_LO_ALM_VALUE", 0]]}]})"},
        // menus, relation, view collection
        {"MENU_func1_tot_warnings_and_alarms", "", u8R"({"label": "Warnings and Alarms Tot1|de|Warnungen und Alarme Sum1",
            "help": null, "access": 1, "actions": {}})"},
        {"MENU_func1_tot_batch", "/entries/3", u8R"({"item": "func1_tot_batch_phase", "qualification": [],
            "description": null, "help": null})"},
        {"func1_sim_refresh", "", u8R"({"reread": ["func1_tot_actual_mode", "func1_tot_TOTAL", "func1_tot_TOTAL_STATUS_QUALITY"],
            "changed": ["func1_tot_target_mode"]})"},
        {"tot1phy", "", u8R"({"label": "", "members": [
            ["copyTOT1_UNIT_TOT", "TOT1_UNIT_TOT", "Totalizer Unit  |de|Summenzähler Einheit", ""],
            ["copyTOT1_CHANNEL", "TOT1_CHANNEL", "Channel  |de|Kanal", ""],
            ["copyTOT1_MODE_TOT", "TOT1_MODE_TOT", "Totalizer mode  |de|Zählermodus", ""]]})"},
    };
    set("TOT1_CHANNEL", 273);
    // The view channel is non-zero for every check, so the checks read the items in that state.
    for (const Check& c : checks) {
        SCOPED_TRACE(std::string(c.item) + c.pointer);
        const Json item = show(c.item);
        // A malformed pointer string makes the json_pointer constructor throw.
        const Json::json_pointer at(c.pointer);
        // This ASSERT stops the check before at() can throw on a path that is not in the
        // description.
        ASSERT_TRUE(item.contains(at));
        // Parse errors in a literal throw here and fail the test.
        const Json want = Json::parse(reinterpret_cast<const char*>(c.json));
        const Json& got = item.at(at);
        // For an object, value(key, "<absent>") turns a missing key into a readable mismatch and
        // does not throw.
        if (want.is_object()) {
            // the keys given must match; other keys are not checked
            for (const auto& [key, value] : want.items()) EXPECT_EQ(got.value(key, Json("<absent>")), value) << key;
        } else {
            // Enumerator pairs, texts and numbers such as 3.40282e38 must equal the parsed value
            // exactly.
            EXPECT_EQ(got, want);
        }
    }
}

// ---- call sequences -----------------------------------------------------------------

TEST_F(Totalizer1, GoldenJournals)
{
    set("PHY1_IDENT_NUMBER_SELECTOR", 1);
    // With selector 1 the journal shows the type put first, then the selector read and compared
    // with 1. It then puts number 5 and block kind 0.
    EXPECT_EQ(journal("function_block_1_tot"),
              (Lines{R"(CDDBlock::putType(2))", R"(CDDCommonVariant(int 1))",
                     R"(ItemStore::getItemValue(0, PHY1_IDENT_NUMBER_SELECTOR))", R"(operator==(int 1, int 1))",
                     R"(CDDBlock::putNumber(5))", R"(CDDBlock::putBlockKind(0))",
                     R"(CDDObject::putAttributesAvailable(true))"}));

    // The write-by-mode test comes after the handling is cleared; write before read.
    set("func1_tot_actual_mode", 16);
    // A journal is the list of recorded call strings for one calculation, in the order they were
    // made.
    const Lines total = journal("func1_tot_TOTAL");
    // This guards total.end() − 8 against a journal shorter than the tail being compared.
    ASSERT_GE(total.size(), 8u);
    // Both handling flags are cleared before the mode is read, and both are set to true after 16
    // == 16 matches. These eight calls must appear last and in this order.
    EXPECT_EQ(Lines(total.end() - 8, total.end()),
              (Lines{R"(CDDVariable::putHandling(0, false))", R"(CDDVariable::putHandling(1, false))",
                     R"(CDDCommonVariant(int 16))", R"(ItemStore::getItemValue(0, func1_tot_actual_mode))",
                     R"(operator==(int 16, int 16))", R"(CDDVariable::putHandling(0, true))",
                     R"(CDDVariable::putHandling(1, true))", R"(CDDObject::putAttributesAvailable(true))"}));

    // The conditional unit: tested after the 22 fixed units, added last.
    set("TOT1_CHANNEL", 0);
    // Channel 0 is set so that the 0 == 0 test succeeds and enumerator 57364 is built and added.
    const Lines unit = journal("func1_tot_UNIT_TOT");
    ASSERT_GE(unit.size(), 16u);
    // The tail starts at the add of 33546, the last fixed unit. It then shows the channel test,
    // the new enumerator's value, description and help, and its add. Unlike TOTAL, the final
    // handling puts 1 before 0, and that order is compared exactly.
    EXPECT_EQ(Lines(unit.end() - 16, unit.end()),
              (Lines{R"(CDDEnumeratorSet::Add(33546))", R"(CDDCommonVariant(int 0))",
                     R"(ItemStore::getItemValue(0, TOT1_CHANNEL))", R"(operator==(int 0, int 0))",
                     R"(CDDEnumerator())", R"(CDDEnumerator::putValue(57364))", R"(CDDEnumerator::putDescription("|en|"))",
                     R"(CDDEnumerator::putHelp(""))", R"(CDDVariable::getTypeInfo())", R"(CDDType::getEnumeratorSet())",
                     R"(CDDEnumeratorSet::Add(57364))", R"(CDDVariable::putHandling(0, false))",
                     R"(CDDVariable::putHandling(1, false))", R"(CDDVariable::putHandling(1, true))",
                     R"(CDDVariable::putHandling(0, true))", R"(CDDObject::putAttributesAvailable(true))"}));

    // A lock-state menu, locked, with a conditional member entry. (The menu
    // family tests the lock rule, lock != LOCKED.)
    set("TOT1_CHANNEL", 273);
    set("TRD9_HMISTATELOCKING", kLocked);
    // The whole journal is compared. The lock is read once for the menu and tested with !=, and
    // each fixed entry is qualified and added. The channel is then tested against 0, and the unit
    // entry is resolved through tot1phy's copyTOT1_UNIT_TOT. The collection is fetched twice: once
    // for the definition, and once for the description and help.
    EXPECT_EQ(journal("MENU_func1_tot_value"),
              (Lines{R"(CDDMenu::putAccess(1))",
                     R"(CDDMenu::putLabel(""))",
                     R"(CDDMenu::putLabel("Value  |de|Wert"))",
                     R"(CDDMenuItemList())",
                     R"(CDDMenu::setMenuItems())",
                     R"(CDDCommonVariant(int 61954))",
                     R"(ItemStore::getItemValue(0, TRD9_HMISTATELOCKING))",
                     R"(operator!=(int 61954, int 61954))",
                     R"(CDDMenuItem(func1_tot_TOTAL))",
                     R"(CDDMenuItem::putQualification(1, true))",
                     R"(CDDMenu::getMenuItems())",
                     R"(CDDMenuItemList::Add(func1_tot_TOTAL, -1, -1))",
                     R"(CDDMenuItem(func1_tot_TOTAL_STATUS_QUALITY))",
                     R"(CDDMenuItem::putQualification(1, true))",
                     R"(CDDMenu::getMenuItems())",
                     R"(CDDMenuItemList::Add(func1_tot_TOTAL_STATUS_QUALITY, -1, -1))",
                     R"(CDDMenuItem(func1_tot_TOTAL_STATUS_LIMIT))",
                     R"(CDDMenuItem::putQualification(1, true))",
                     R"(CDDMenu::getMenuItems())",
                     R"(CDDMenuItemList::Add(func1_tot_TOTAL_STATUS_LIMIT, -1, -1))",
                     R"(CDDCommonVariant(int 0))",
                     R"(ItemStore::getItemValue(0, TOT1_CHANNEL))",
                     R"(operator!=(int 273, int 0))",
                     R"(CDDMenuItem())",
                     R"(ItemStore::getCollectionObject(0, tot1phy))",
                     R"(ItemStore::getCollectionMember(0, "copyTOT1_UNIT_TOT"))",
                     R"(CDDMenuItem::putDefinition(TOT1_UNIT_TOT))",
                     R"(ItemStore::getCollectionObject(0, tot1phy))",
                     R"(CDDCollection::getMemberSet())",
                     R"(CDDMemberSet::getItem("copyTOT1_UNIT_TOT"))",
                     R"(CDDMember::getDescription())",
                     R"(CDDMenuItem::putDescription("Totalizer Unit  |de|Summenzähler Einheit"))",
                     R"(CDDMember::getHelp())",
                     R"(CDDMenuItem::putHelp(""))",
                     R"(CDDMenuItem::putQualification(1, true))",
                     R"(CDDMenu::getMenuItems())",
                     R"(CDDMenuItemList::Add(TOT1_UNIT_TOT, -1, -1))",
                     R"(CDDObject::putAttributesAvailable(true))"}));
}
