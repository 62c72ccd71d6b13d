// Analog-input blocks 2, 3 and 4 (items 256-663): copies of block 1 under
// their own ids. Each answers as block 1 does, with its own names, except
// where its data says otherwise; each follows its own current values; and the
// unit selectors are made where each block's items make them.
#include <gtest/gtest.h>

#include "section_checks.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalogue.h"
#include "item_json.h"
#include "session.h"

namespace {

using Lines = std::vector<std::string>;

// Block n's copy of a block-1 item sits kBlockSpan * (n - 1) ids above it, so every test here
// assumes the four blocks are laid out evenly. The per-kind counts checked below add up to 136
// items per block, and blocks 2 to 4 cover items 256 to 663, which is 3 * 136.
constexpr DDLong kBlockSpan = item::func2_ai_validity - item::func1_ai_validity;
// Set into TRD9_HMISTATELOCKING by several tests. The states table varies the lock with this
// value, 61955 and 0, and the spot checks use 61956.
constexpr int kLocked = 61954;

std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, at + to.size(), so a replacement that contains
    // `from` is not scanned again. For example, "func1_" becomes "func2_" only once per match.
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

// Block 1's name of an item in block n's.
std::string inBlock(const std::string& name, int n) {
    const std::string b = std::to_string(n);
    std::string s = replaceAll(name, "func1_", "func" + b + "_");
    s = replaceAll(s, "function_block_1", "function_block_" + b);
    return replaceAll(s, "method_change_channel1_offline", "method_change_channel" + b + "_offline");
}

// Renames every string value at any depth, but leaves object keys, numbers, booleans and null as
// they are. Strings that carry the block number without "func1_", such as "Analog Input 1", stay
// unrenamed, which is why the deviations table lists them.
Json jsonInBlock(const Json& j, int n) {
    if (j.is_string()) return inBlock(j.get<std::string>(), n);
    if (j.is_array() || j.is_object()) {
        Json out = j;
        // For an array, items() yields index keys, so the same loop rewrites both array elements
        // and object values in place on the copy.
        for (auto& [key, value] : out.items()) value = jsonInBlock(value, n);
        return out;
    }
    return j;
}

class AiBlocks : public SectionTest {
protected:
    // The same current values in every block.
    void setInEveryBlock(const std::string& block1Name, int value) {
        // Block 1 is included, so the reference answers and the copies are calculated under
        // identical values.
        for (int n = 1; n <= 4; ++n) set(inBlock(block1Name, n), value);
    }
};

}  // namespace

TEST_F(AiBlocks, EveryItemAnswersAsItsCatalogueRowDefinesIt)
{
    for (int n = 2; n <= 4; ++n) {
        SCOPED_TRACE(n);
        // For example, n = 3 gives a shift of 2 * kBlockSpan, which maps func3_ai_validity back to
        // func1_ai_validity.
        const DDLong shift = kBlockSpan * (n - 1);
        // Block n's item carries block 1's name with the block's number, and its commands block n.
        const auto likeBlock1 = [&](const CatalogueItem& row, const Json& j) {
            // A failed ASSERT inside the lambda leaves only the lambda, and the row's remaining
            // checks are skipped.
            const CatalogueItem* original = catalogue::find(row.id - shift);
            ASSERT_NE(original, nullptr);
            EXPECT_EQ(row.name, inBlock(original->name, n));
            EXPECT_EQ(row.kind, original->kind);
            // A command must name its own block. The catalogue name alone would not show whether
            // the command still addresses function_block_1.
            if (row.kind == DD_OBJ_COMMAND) {
                EXPECT_EQ(j["block"], "function_block_" + std::to_string(n));
            }
        };
        // The range runs from the block's validity variable to its refresh relation, so it spans
        // every item of block n and nothing of its neighbours.
        expectItemsAnswerAsTheirCatalogueRows(session, idRange(item::func1_ai_validity + shift, item::func1_ai_refresh + shift),
                                              {{DD_OBJ_VARIABLE, 73},
                                               {DD_OBJ_COMMAND, 48},
                                               {DD_OBJ_MENU, 12},
                                               {DD_OBJ_COLLECTION, 1},
                                               {DD_OBJ_BLOCK, 1},
                                               {DD_OBJ_REFRESH, 1}},
                                              likeBlock1);
    }
}

TEST_F(AiBlocks, RepeatedRequestsKeepNothing) {
    // These values put the conditional paths into effect (available, mode 16, a unit code with a
    // unit, a channel) before the repeated requests are compared.
    setInEveryBlock("func1_ai_validity", 1);
    setInEveryBlock("func1_ai_actual_mode", 16);
    setInEveryBlock("func1_ai_OUT_SCALE_unit", 1383);
    setInEveryBlock("func1_ai_CHANNEL", 311);
    set("TRD8_SYSUNITTEMPERATURE", 1001);
    set("TRD9_HMISTATELOCKING", kLocked);
    // The range starts at block 2, so block 1 is left to its own tests.
    expectRepeatedRequestsKeepNothing(session, item::func2_ai_validity, item::func4_ai_refresh);
}

// Under the same current values, every item of blocks 2 to 4 answers as its
// block-1 counterpart with the block's own names, but for the points listed.
TEST_F(AiBlocks, CopiesDifferFromBlock1OnlyWhereTheirDataSays) {
    struct Deviation {
        // Matched against the block-1 name of the item being walked, not against the copy's name.
        const char* item;  // block 1's name
        const char* pointer;
        // Indexed by n - 2: byBlock[0] is block 2 and byBlock[2] is block 4.
        Json byBlock[3];  // blocks 2, 3, 4
    };
    const Deviation deviations[] = {
        {"func1_ai_tag_desc",
         "/type/default",
         {"ANALOG INPUT 2 BLOCK ", "ANALOG INPUT 3 BLOCK ", "ANALOG INPUT 4 BLOCK "}},
        {"func1_ai_OUT",
         "/label",
         {"|en|Out value AI2|de|Ausgangswert AE2", "|en|Out value AI3|de|Ausgangswert AE3",
          "|en|Out value AI4|de|Ausgangswert AE4"}},
        {"func1_ai_OUT_SCALE_unit", "/type/default", {1061, 1383, 1061}},
        {"func1_ai_CHANNEL", "/type/default", {293, 310, 315}},
        {"func1_ai_OUT_UNIT_TEXT", "/type/default", {"m/s", "dB", "m/s"}},
        {"function_block_1", "/number", {2, 3, 4}},
        {"MENU_func1_ai",
         "/label",
         {"Analog Input 2  |de|Analog Eingang 2", "Analog Input 3  |de|Analog Eingang 3",
          "Analog Input 4  |de|Analog Eingang 4"}},
        {"MENU_func1_ai_OFFLINE",
         "/label",
         {"Analog Input 2  |de|Analog Eingang 2", "Analog Input 3  |de|Analog Eingang 3",
          "Analog Input 4  |de|Analog Eingang 4"}},
        {"MENU_func1_ai_simulation",
         "/label",
         {"Simulation Function Block 2  |de|Simulation Funktionsblock 2",
          "Simulation Function Block 3  |de|Simulation Funktionsblock 3",
          "Simulation Function Block 4  |de|Simulation Funktionsblock 4"}},
        {"MENU_func1_ai_simulation_OFFLINE",
         "/label",
         {"Simulation Function Block 2  |de|Simulation Funktionsblock 2",
          "Simulation Function Block 3  |de|Simulation Funktionsblock 3",
          "Simulation Function Block 4  |de|Simulation Funktionsblock 4"}},
        {"MENU_func1_ai_warnings_and_alarms",
         "/label",
         {"Warnings and Alarms AI2|de|Warnungen und Alarme AE2", "Warnings and Alarms AI3|de|Warnungen und Alarme AE3",
          "Warnings and Alarms AI4|de|Warnungen und Alarme AE4"}},
    };
    // Current values that take the rules and chains both ways.
    struct State {
        // Each field is applied to all four blocks, except lock, which goes to the single
        // TRD9_HMISTATELOCKING.
        int validity, mode, unitCode, channel, lock;
        // An empty string means block 3's decimal point carries an empty unit at that code. Only
        // the first state, code 1001, gives "°C", which agrees with the cases of the decimal-point
        // test.
        const char* decimalPointUnit;  // block 3's decimal point at that unit code
    };
    const State states[] = {
        {1, 16, 1001, 311, 61955, "°C"}, {0, 8, 57364, 273, kLocked, ""}, {1, 8, 1000, 312, 0, ""}};
    set("TRD8_SYSUNITTEMPERATURE", 1000);
    set("TRD8_SYSUNITVOLFLOW", 1351);
    // Every item is compared under each of the three states. A difference that shows only under
    // one set of values therefore still fails.
    for (const State& s : states) {
        SCOPED_TRACE("unit code " + std::to_string(s.unitCode));
        setInEveryBlock("func1_ai_validity", s.validity);
        setInEveryBlock("func1_ai_actual_mode", s.mode);
        setInEveryBlock("func1_ai_OUT_SCALE_unit", s.unitCode);
        setInEveryBlock("func1_ai_CHANNEL", s.channel);
        set("TRD9_HMISTATELOCKING", s.lock);
        // Block 1's own answer serves as the reference, so only the listed deviations and block
        // 3's decimal-point unit are pinned explicitly.
        for (DDLong i = item::func1_ai_validity; i <= item::func1_ai_refresh; ++i) {
            const std::string name = catalogue::find(i)->name;
            const Json original = show(name);
            for (int n = 2; n <= 4; ++n) {
                SCOPED_TRACE(inBlock(name, n));
                // The expected answer is block 1's answer with its names renamed and its id
                // shifted. For example, block 4's id is block 1's id plus 3 * kBlockSpan.
                Json expected = jsonInBlock(original, n);
                expected["id"] = original["id"].get<DDLong>() + kBlockSpan * (n - 1);
                for (const Deviation& d : deviations)
                    if (name == d.item) expected[Json::json_pointer(d.pointer)] = d.byBlock[n - 2];
                // Block 3's decimal point reports the output-scale unit, so its expected unit is
                // taken from the state and not from block 1.
                if (n == 3 && name == "func1_ai_OUT_SCALE_decimal_point")
                    expected["unit"] = bytesToJsonText(s.decimalPointUnit);
                EXPECT_EQ(show(inBlock(name, n)), expected);
            }
        }
    }
}

// Each block's items follow the current values of that block alone.
TEST_F(AiBlocks, EachBlockFollowsItsOwnValues) {
    // The arrays are indexed by n - 1. Each block gets a different unit code and channel, so a
    // block that read another block's values would show the wrong unit.
    const int codes[] = {1351, 1061, 1383, 1001};
    const char* const units[] = {"l/s", "m/s", "dB", "°C"};
    const int channels[] = {310, 312, 273, 311};
    set("TRD8_SYSUNITVOLFLOW", 1351);
    set("TRD8_SYSUNITTEMPERATURE", 1002);
    // The PV-scale lower range unit follows none of the four output units. Its expected text per
    // block is pinned here as it stands.
    const char* const pvUnits[] = {"dB", " ", "|en|l/s", "|en|°F (FAHRENHEIT)"};
    for (int n = 1; n <= 4; ++n) {
        set(inBlock("func1_ai_OUT_SCALE_unit", n), codes[n - 1]);
        set(inBlock("func1_ai_CHANNEL", n), channels[n - 1]);
        // Only block 3 is available and in manual mode.
        set(inBlock("func1_ai_validity", n), 1);
        set(inBlock("func1_ai_actual_mode", n), n == 3 ? 16 : 8);
    }
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        for (const char* name :
             {"func1_ai_OUT", "func1_ai_FSAFE_VALUE", "func1_ai_HI_LIM", "func1_ai_LO_LO_LIM", "func1_ai_LO_ALM_VALUE",
              "func1_ai_SIMULATE_value", "func1_ai_OUT_SCALE_upper_range_value"})
            EXPECT_EQ(show(inBlock(name, n))["unit"], bytesToJsonText(units[n - 1])) << name;
        EXPECT_EQ(show(inBlock("func1_ai_PV_SCALE_LOWER_RANGE_VALUE", n))["unit"], bytesToJsonText(pvUnits[n - 1]));
        for (const char* name : {"func1_ai_OUT", "func1_ai_OUT_STATUS_QUALITY", "func1_ai_OUT_STATUS_LIMIT"})
            EXPECT_EQ(show(inBlock(name, n))["handling"], (Json{{"read", true}, {"write", n == 3}})) << name;
        // The channel's post-edit action must call the block's own method, for example
        // method_change_channel2_offline for block 2.
        EXPECT_EQ(show(inBlock("func1_ai_CHANNEL", n))["actions"],
                  (Json{{"postEdit", Json::array({inBlock("method_change_channel1_offline", n)})}}));
    }
}

// The third block's decimal point shows the output-scale unit: a hit, the
// empty row and codes without a row; the other blocks' decimal points carry
// no unit at all.
TEST_F(AiBlocks, OnlyTheThirdBlocksDecimalPointCarriesTheOutputScaleUnit) {
    const struct {
        int code;
        const char* unit;
    } cases[] = {{1383, "dB"}, {1001, "°C"}, {63259, "ns"}, {57364, ""}, {1000, ""}, {251, ""}, {0, ""}};
    // A single object is recalculated for each case through calculateItemAttributes1 with instance
    // 0, so a unit left over from the previous case would show.
    std::unique_ptr<CDDObject> object = session.host().newItemObject(item::func3_ai_OUT_SCALE_decimal_point);
    for (const auto& c : cases) {
        // The code is set in every block, so blocks 1, 2 and 4 are checked under the same code
        // that gives block 3 its unit.
        setInEveryBlock("func1_ai_OUT_SCALE_unit", c.code);
        session.calculation().calculateItemAttributes1(0, object.get());
        EXPECT_EQ(describeItem(*object)["unit"], bytesToJsonText(c.unit)) << c.code;
        // null means the answer has no unit field at all, which differs from an empty unit text.
        for (int n : {1, 2, 4}) EXPECT_EQ(show(inBlock("func1_ai_OUT_SCALE_decimal_point", n))["unit"], nullptr);
    }
    // The unit comes last, after the handling; the selector is made before the read.
    set("func3_ai_OUT_SCALE_unit", 1383);
    const Lines calls = journal("func3_ai_OUT_SCALE_decimal_point");
    // Pinned as a contiguous run: the four handling puts, the empty constant unit, then the
    // selector construction, the unit-code read and the assignment of 1383.
    const Lines tail = {"CDDVariable::putHandling(0, false)",
                        "CDDVariable::putHandling(1, false)",
                        "CDDVariable::putHandling(1, true)",
                        "CDDVariable::putHandling(0, true)",
                        "CDDVariable::putConstantUnit(\"\")",
                        "CDDCommonVariant()",
                        "ItemStore::getItemValue(0, func3_ai_OUT_SCALE_unit)",
                        "CDDCommonVariant::operator=(int 1383)"};
    ASSERT_GE(calls.size(), tail.size());
    // std::search requires the lines in exactly this order with nothing between them. A reordering
    // or an extra call in the run fails the test.
    const auto at = std::search(calls.begin(), calls.end(), tail.begin(), tail.end());
    EXPECT_NE(at, calls.end());
    // Marking the attributes available must come after everything else, including the unit work.
    EXPECT_EQ(calls.back(), "CDDObject::putAttributesAvailable(true)");
}

// Where an output-scaled value makes its unit-code selector: before or after
// the read of the block's unit code. The second block's output value and its
// eleven scaled values make it before; the other blocks keep block 1's order.
TEST_F(AiBlocks, UnitSelectorIsMadeWhereEachBlocksItemsMakeIt) {
    const struct {
        const char* item;  // block 1's name
        // Indexed by n - 1. true means the selector's CDDCommonVariant() comes directly before the
        // unit-code read.
        bool before[4];    // blocks 1 to 4
    } cases[] = {
        {"func1_ai_OUT", {false, true, false, false}},
        {"func1_ai_OUT_SCALE_upper_range_value", {false, false, false, false}},
        {"func1_ai_OUT_SCALE_lower_range_value", {false, false, false, false}},
        {"func1_ai_FSAFE_VALUE", {false, true, false, false}},
        {"func1_ai_ALARM_HYS", {false, true, false, false}},
        {"func1_ai_HI_HI_LIM", {false, true, false, false}},
        {"func1_ai_HI_LIM", {false, true, false, false}},
        {"func1_ai_LO_LIM", {true, true, true, true}},
        {"func1_ai_LO_LO_LIM", {true, true, true, true}},
        {"func1_ai_HI_HI_ALM_VALUE", {true, true, true, true}},
        {"func1_ai_LO_ALM_VALUE", {true, true, true, true}},
        {"func1_ai_SIMULATE_value", {true, true, true, true}},
    };
    // With code 1001, the assignment after the read shows up as operator=(int 1001), which the
    // expected neighbours rely on.
    setInEveryBlock("func1_ai_OUT_SCALE_unit", 1001);
    for (const auto& c : cases) {
        for (int n = 1; n <= 4; ++n) {
            const std::string name = inBlock(c.item, n);
            SCOPED_TRACE(name);
            const Lines calls = journal(name);
            const std::string read = "ItemStore::getItemValue(0, " + inBlock("func1_ai_OUT_SCALE_unit", n) + ")";
            // Only the first read of the block's unit code is examined.
            const auto at = std::find(calls.begin(), calls.end(), read);
            ASSERT_NE(at, calls.end());
            // These guards make *(at - 1) and *(at + 1) valid before the neighbours are taken.
            ASSERT_NE(at, calls.begin());
            ASSERT_NE(at + 1, calls.end());
            const Lines around = {*(at - 1), *(at + 1)};
            // "Before" means the selector is built, then read into and assigned. "After" means the
            // empty constant unit is put just before the read and the selector is built just after
            // it.
            EXPECT_EQ(around, c.before[n - 1] ? (Lines{"CDDCommonVariant()", "CDDCommonVariant::operator=(int 1001)"})
                                              : (Lines{"CDDVariable::putConstantUnit(\"\")", "CDDCommonVariant()"}));
        }
    }
}

TEST_F(AiBlocks, SpotChecksOfTheCopies) {
    struct Spot {
        const char* item;
        const char* pointer;
        Json expected;
    };
    const Spot spots[] = {
        {"func2_ai_tag_desc", "/type/size", 32},
        {"func3_ai_validity", "/handling", nullptr},
        {"func4_ai_blk_profile_rev", "/type/default", 769},
        {"func2_ai", "/members/9",
         Json::array({"current_state_alarm_sum", "func2_ai_current_state_alarm_sum", "", ""})},
        {"function_block_4", "/number", 4},
        {"func3_ai_OUT_STATUS_QUALITY", "/type/maxEnumIndex", 41},
        {"func4_ai_PV_SCALE_UPPER_RANGE_VALUE", "/type/default", 100.0},
        {"func2_ai_OUT_SCALE_unit", "/type/default", 1061},
        {"func3_ai_OUT_SCALE_unit", "/type/default", 1383},
        {"func4_ai_CHANNEL", "/type/default", 315},
        {"func2_ai_LIN_TYPE", "/type/maxEnumIndex", 253},
        {"func3_ai_FSAFE_TYPE", "/type/default", 1},
        {"func4_ai_LO_LO_LIM", "/type/default", -3.40282e38},
        {"func2_ai_HI_ALM_SUBCODE", "/type/size", 2},
        {"func4_ai_LO_ALM_STATE", "/label", "Lower warning status|de|Status untere Warnung"},
        {"func3_ai_SIMULATE_status_limit", "/type/default", nullptr},
        {"func3_ai_OUT_UNIT_TEXT", "/type/default", "dB"},
        {"read_func3_ai_out_scale", "/index", 12},
        {"write_func4_ai_pv", "/index", 11},
        {"read_func2_ai_SIMULATE", "/transactions/0/reply",
         Json::array({Json::array({"func2_ai_SIMULATE_status_quality", 252}),
                      Json::array({"func2_ai_SIMULATE_status_limit", 3}), Json::array({"func2_ai_SIMULATE_value", 0}),
                      Json::array({"func2_ai_SIMULATE_simulation_enabled", 0})})},
        {"read_func4_ai_LO_LO_ALM", "/index", 33},
        {"func4_ai_refresh", "/reread", Json::array({"func4_ai_actual_mode"})},
        {"func3_ai_refresh", "/changed", Json::array({"func3_ai_target_mode"})},
    };
    // at() with a JSON pointer fails on a missing field instead of inserting null. A pointer that
    // no longer exists is therefore reported, not read as null.
    for (const Spot& s : spots)
        EXPECT_EQ(show(s.item).at(Json::json_pointer(s.pointer)), s.expected) << s.item << s.pointer;

    // The offline standard parameters qualify the target mode while unlocked.
    set("TRD9_HMISTATELOCKING", 61956);
    const Json menu = show("MENU_func4_ai__Std_par_OFFLINE");
    // Twelve entries are pinned so that indexes 4 and 5 refer to the same entries on every run.
    ASSERT_EQ(menu["entries"].size(), 12u);
    EXPECT_EQ(menu["entries"][5]["item"], "func4_ai_target_mode");
    EXPECT_EQ(menu["entries"][5]["qualification"], Json::array({1}));
    // The entry just before the target mode carries an empty qualification, so the qualification
    // is given per entry and not to the whole menu.
    EXPECT_EQ(menu["entries"][4]["qualification"], Json::array());
}
