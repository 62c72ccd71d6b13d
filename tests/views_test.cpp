// Manufacturer views (items 1116-1589): the physical-block view, the four
// analog-input views and the two totalizer views. The rules over current
// values that decide their handling, class and enumerators, the copies that
// answer as the first view, and spot checks of items as the host sees them.
#include <gtest/gtest.h>

#include "section_checks.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "attribute_calculation.h"
#include "catalogue.h"
#include "item_json.h"
#include "journal.h"
#include "session.h"

namespace {

// The inclusive id range, together with kLastId, that writable() walks and that the repeat check
// covers. Ids in it with no catalogue row are skipped.
constexpr DDLong kFirstId = item::PHY1_BLOCK_OBJECTReserved;
constexpr DDLong kLastId = item::TOT2_LO_LO_ALMValue;
// Under this lock value only the five always-writable physical-block items stay writable. Every
// other lock value the tests use (0, 61955, 61956, 61957) satisfies the lock rule.
constexpr int kLocked = 61954;

using Lines = std::vector<std::string>;

// The helpers build on set, show, journal and session from SectionTest, so each answer reflects
// whatever values the test last set.
class Views : public SectionTest {
protected:
    // The items of the views that answer write handling now.
    std::vector<std::string> writable()
    {
        // Collected in id order, which is the order the locked case below compares against.
        std::vector<std::string> names;
        for (DDLong i = kFirstId; i <= kLastId; ++i) {
            const CatalogueItem* row = catalogue::find(i);
            // Gaps in the range and non-variable rows, such as the two method items, are skipped,
            // so only view variables are counted.
            if (row == nullptr || row->kind != DD_OBJ_VARIABLE) continue;
            const Json j = describeItem(*session.attributes(i));
            // Comparing with true means a missing or null write flag counts as not writable.
            if (j["handling"]["write"] == true) names.push_back(row->name);
        }
        return names;
    }
    // The same true comparison as in writable(), applied to one named item.
    bool writes(const std::string& name) { return show(name)["handling"]["write"] == true; }
    // The store reads one request makes, in order.
    Lines reads(const std::string& name)
    {
        // Lines keep their journal order, so tests can check which value is looked up first.
        Lines out;
        // A line is kept only when it begins with the store-read prefix; rfind at position 0 is a
        // prefix test. This separates value lookups from the attribute-building calls around them.
        for (const std::string& l : journal(name))
            if (l.rfind("ItemStore::getItemValue", 0) == 0) out.push_back(l);
        return out;
    }
    // An item's answer without its id and name.
    Json answer(const std::string& name)
    {
        Json j = show(name);
        // A view and its copy always differ in id and name, so these two keys are dropped before
        // comparing the rest.
        j.erase("id");
        j.erase("name");
        return j;
    }
};

}  // namespace

// ---- every item ---------------------------------------------------------------------

TEST_F(Views, EveryItemAnswersAsItsCatalogueRowDefinesIt)
{
    set("PHY1_IDENT_NUMBER_SELECTOR", 1);  // the second totalizer's unit and channel carry their catalogue class
    // No view variable has help or a unit; every one is readable.
    const auto plainReadable = [](const CatalogueItem& row, const Json& j) {
        // Method rows have no help, unit or read handling to check, so only variables are tested.
        if (row.kind != DD_OBJ_VARIABLE) return;
        EXPECT_EQ(j["help"], nullptr);
        EXPECT_EQ(j["unit"], nullptr);
        // Total: 60 + 288 + 124 = 472 variables, plus the two methods.
        EXPECT_EQ(j["handling"]["read"], true);
    };
    // 60 physical-block, 4 x 72 analog-input and 2 x 62 totalizer view variables; two method items.
    expectItemsAnswerAsTheirCatalogueRows(session, idRange(kFirstId, kLastId),
                                          {{DD_OBJ_VARIABLE, 60 + 288 + 124}, {DD_OBJ_METHOD, 2}}, plainReadable);
}

// The values set beforehand put the lock, the AI2 output rule, the TOT1 empty-unit rule and the
// selector class into defined states before the whole range is requested repeatedly.
TEST_F(Views, RepeatedRequestsKeepNothing)
{
    set("TRD9_HMISTATELOCKING", 61955);
    set("AI2_TARGET_MODE", 16);
    set("TOT1_CHANNEL", 0);
    set("PHY1_IDENT_NUMBER_SELECTOR", 0);
    // Walks every id from the first physical-block item to the last totalizer item.
    expectRepeatedRequestsKeepNothing(session, kFirstId, kLastId);
}

// ---- values that decide attributes --------------------------------------------------

TEST_F(Views, WriteHandlingFollowsTheLockTargetModesAndAddressing)
{
    // Physical-block view: 13 items under the lock rule, the bus address behind
    // software addressing, 5 writable at all times. Each analog-input view: 29
    // under the lock rule, 3 output fields under the output rule. Each
    // totalizer view: 20 under the lock rule.
    const char* const targetModes[] = {"AI1_TARGET_MODE", "AI2_TARGET_MODE", "AI3_TARGET_MODE", "AI4_TARGET_MODE"};
    // Each count sums the physical block, four analog-input views and two totalizer views. For
    // example, lock 61955, mode 16 and addressing 0 give 19 (13 lock-ruled, the bus address, 5
    // constant), plus 4 x 32 (29 lock-ruled and 3 output fields), plus 2 x 20, which is 187.
    struct Case {
        int lock, targetMode, addressing;
        std::size_t count;
    };
    // Mode 8 or 128 drops the three output fields per view, giving 4 x 29. Addressing 1 drops the
    // bus address, giving 18. The locked case leaves only the constant five.
    for (const Case c : {Case{61955, 16, 0, 19 + 4 * 32 + 40}, Case{61956, 8, 0, 19 + 4 * 29 + 40},
                         Case{61957, 16, 1, 18 + 4 * 32 + 40}, Case{0, 128, 0, 19 + 4 * 29 + 40},
                         Case{kLocked, 16, 0, 5}}) {
        // Each case has a distinct lock value, so the trace identifies the failing case.
        SCOPED_TRACE(c.lock);
        set("TRD9_HMISTATELOCKING", c.lock);
        // All four views get the same target mode, so the analog-input share is always a multiple
        // of four.
        for (const char* mode : targetModes) set(mode, c.targetMode);
        set("PHY1_PHY_HW_SW_BUS_ADRESSING", c.addressing);
        const std::vector<std::string> names = writable();
        EXPECT_EQ(names.size(), c.count);
        // Only in the locked case is the exact list checked. It is in id order because writable()
        // walks ids upward.
        if (c.lock == kLocked) {
            EXPECT_EQ(names, (std::vector<std::string>{"PHY1_PHY_CLEAR_LAST_ERROR", "PHY1_VERSIONINFOORDERCODE",
                                                       "PHY1_PHY_DEV_BUS_ADDR_CONFIG", "PHY1_PHY_DEVICETYPESTORED",
                                                       "PHY1_PHY_ACCESSCODE"}));
        }
    }
}

// Each view's output fields are writable only when its own target mode is 16, regardless of what
// the other views hold.
TEST_F(Views, OutputFieldsFollowTheirOwnViewsTargetMode)
{
    set("TRD9_HMISTATELOCKING", 61955);
    set("AI1_TARGET_MODE", 8);
    set("AI2_TARGET_MODE", 8);
    set("AI3_TARGET_MODE", 16);
    set("AI4_TARGET_MODE", 128);
    // All three output fields follow the same rule.
    for (const char* field : {"OUTValue", "OUTStatusQuality", "OUTStatusLimit"}) {
        SCOPED_TRACE(field);
        const std::string f = field;
        // Mode 8 is not 16, so not writable even though the lock allows it.
        EXPECT_FALSE(writes("AI1_" + f));
        EXPECT_FALSE(writes("AI2_" + f));
        // Only AI3 holds 16, so only its fields pass.
        EXPECT_TRUE(writes("AI3_" + f));
        EXPECT_FALSE(writes("AI4_" + f));
    }
    // Not manual: the target mode alone is read; manual: then the lock.
    EXPECT_EQ(reads("AI4_OUTValue"), Lines{"ItemStore::getItemValue(0, AI4_TARGET_MODE)"});
    // When the target mode passes, the lock is read as the second value.
    EXPECT_EQ(reads("AI3_OUTStatusLimit"), (Lines{"ItemStore::getItemValue(0, AI3_TARGET_MODE)",
                                                  "ItemStore::getItemValue(0, TRD9_HMISTATELOCKING)"}));
    set("TRD9_HMISTATELOCKING", kLocked);
    // A matching target mode alone is not enough; the lock must also allow writing.
    EXPECT_FALSE(writes("AI3_OUTValue"));
    // The scale values ignore the target mode.
    set("TRD9_HMISTATELOCKING", 61955);
    // Scale fields fall under the lock rule only, so AI1 and AI4 stay writable despite their
    // modes.
    EXPECT_TRUE(writes("AI1_PV_SCALEValueEU100"));
    EXPECT_TRUE(writes("AI4_OUT_SCALEEU0"));
}

TEST_F(Views, BusAddressIsWritableOnlyUnderSoftwareAddressingWhileUnlocked)
{
    struct Case {
        int addressing, lock;
        bool write;
        std::size_t reads;
    };
    // Addressing 0 leads to a second read, of the lock. Any non-zero addressing (1 or 2) stops
    // after the first read and is never writable.
    for (const Case c : {Case{0, 61955, true, 2}, Case{0, kLocked, false, 2}, Case{1, 61955, false, 1},
                         Case{2, kLocked, false, 1}}) {
        SCOPED_TRACE(c.addressing);
        set("PHY1_PHY_HW_SW_BUS_ADRESSING", c.addressing);
        set("TRD9_HMISTATELOCKING", c.lock);
        EXPECT_EQ(writes("PHY1_PHY_DEV_BUS_ADDR"), c.write);
        const Lines r = reads("PHY1_PHY_DEV_BUS_ADDR");
        // Asserted rather than expected, so r[0] is never read from an empty list.
        ASSERT_EQ(r.size(), c.reads);
        EXPECT_EQ(r[0], "ItemStore::getItemValue(0, PHY1_PHY_HW_SW_BUS_ADRESSING)");
    }
    // The items of constant handling read nothing.
    EXPECT_TRUE(reads("PHY1_PHY_ACCESSCODE").empty());
    EXPECT_TRUE(reads("PHY1_PHY_ACTUAL_ERROR_CODE").empty());
    EXPECT_TRUE(reads("AI2_HI_ALMTimeStamp").empty());
}

TEST_F(Views, TotalizerUnitOffersTheEmptyUnitWhileItsOwnChannelIsOff)
{
    struct Case {
        int channel1, channel2;
        std::size_t count1, count2;
    };
    // Each unit has 23 enumerators while its own channel is 0, otherwise 22. The other totalizer's
    // channel has no effect.
    for (const Case c : {Case{0, 273, 23, 22}, Case{273, 0, 22, 23}, Case{5, 5, 22, 22}}) {
        set("TOT1_CHANNEL", c.channel1);
        set("TOT2_CHANNEL", c.channel2);
        const Json unit1 = show("TOT1_UNIT_TOT");
        const Json unit2 = show("TOT2_UNIT_TOT");
        EXPECT_EQ(unit1["type"]["enumerators"].size(), c.count1);
        EXPECT_EQ(unit2["type"]["enumerators"].size(), c.count2);
        // The maximum index stays at the empty unit's value even when that enumerator is left out.
        EXPECT_EQ(unit1["type"]["maxEnumIndex"], 57364);
        EXPECT_EQ(unit2["type"]["maxEnumIndex"], 57364);
        if (c.count1 == 23) {
            // The extra enumerator is appended last and has an empty text.
            EXPECT_EQ(unit1["type"]["enumerators"].back(), Json::array({57364, "|en|"}));
        }
    }
    // After the loop TOT2_CHANNEL holds 5. The unit reads the selector, then the lock, then its
    // own channel, in that order.
    EXPECT_EQ(reads("TOT2_UNIT_TOT"), (Lines{"ItemStore::getItemValue(0, PHY1_IDENT_NUMBER_SELECTOR)",
                                             "ItemStore::getItemValue(0, TRD9_HMISTATELOCKING)",
                                             "ItemStore::getItemValue(0, TOT2_CHANNEL)"}));
}

TEST_F(Views, SecondTotalizersUnitAndChannelTakeTheirClassFromTheSelector)
{
    // Both of the second totalizer's items follow the selector rule.
    for (const char* name : {"TOT2_UNIT_TOT", "TOT2_CHANNEL"}) {
        SCOPED_TRACE(name);
        // One object asked again after the selector changed: the other bit is cleared.
        std::unique_ptr<CDDObject> item = session.host().newItemObject(id(name));
        // Selector 1 gives class 14; 0 and 2 give 12. Switching back and forth checks that the
        // rule works in both directions.
        for (const auto& [selector, bit] : {std::pair{1, 14}, std::pair{0, 12}, std::pair{1, 14}, std::pair{2, 12}}) {
            set("PHY1_IDENT_NUMBER_SELECTOR", selector);
            session.calculation().calculateItemAttributes1(0, item.get());
            // Checking for exactly one element proves the previous bit was cleared.
            EXPECT_EQ(describeItem(*item)["class"], Json::array({bit})) << selector;
        }
    }
    set("PHY1_IDENT_NUMBER_SELECTOR", 0);
    // The first totalizer's items keep class 14 at selector 0, where the second totalizer switches
    // to 12.
    EXPECT_EQ(show("TOT1_UNIT_TOT")["class"], Json::array({14}));
    EXPECT_EQ(show("TOT1_CHANNEL")["class"], Json::array({14}));
}

// ---- copies -------------------------------------------------------------------------

TEST_F(Views, CopiesAnswerAsTheFirstViewUnderTheirOwnValues)
{
    set("TRD9_HMISTATELOCKING", 61955);
    set("PHY1_IDENT_NUMBER_SELECTOR", 1);
    // All views get mode 16, and the selector is set to 1, so the output-field handling and the
    // second totalizer's class match the first views'.
    for (int n = 1; n <= 4; ++n) set("AI" + std::to_string(n) + "_TARGET_MODE", 16);
    for (DDLong i = item::AI1_BLOCK_OBJECTReserved; i <= item::AI1_OUT_UNIT_TEXT; ++i) {
        const std::string name = catalogue::find(i)->name;
        const Json first = answer(name);
        for (int n = 2; n <= 4; ++n) {
            // substr(3) drops the "AI1" prefix, so "AI1_OUTValue" becomes "AI2_OUTValue" through
            // "AI4_OUTValue".
            const std::string copy = "AI" + std::to_string(n) + name.substr(3);
            EXPECT_EQ(answer(copy), first) << copy;
        }
    }
    for (DDLong i = item::TOT1_BLOCK_OBJECTReserved; i <= item::TOT1_LO_LO_ALMValue; ++i) {
        const std::string name = catalogue::find(i)->name;
        // substr(4) drops "TOT1", so "TOT1_CHANNEL" pairs with "TOT2_CHANNEL".
        EXPECT_EQ(answer("TOT2" + name.substr(4)), answer(name)) << name;
    }
}

// ---- spot checks --------------------------------------------------------------------

TEST_F(Views, PhysicalBlockViewSpotChecks)
{
    // The access code has one range, 0 to 9999, shown and edited as four unsigned digits, with no
    // default.
    const Json access = show("PHY1_PHY_ACCESSCODE")["type"];
    EXPECT_EQ(access["display"], "4u");
    EXPECT_EQ(access["edit"], "4u");
    EXPECT_EQ(access["maxRangeNo"], 0);
    EXPECT_EQ(access["min"], Json::parse("[[0, 0]]"));
    EXPECT_EQ(access["max"], Json::parse("[[0, 9999]]"));
    EXPECT_EQ(access["default"], nullptr);

    const Json diagnosis = show("PHY1_DIAGNOSIS")["type"];
    const Json mask = show("PHY1_DIAGNOSIS_MASK")["type"];
    ASSERT_EQ(diagnosis["enumerators"].size(), 17u);
    EXPECT_EQ(diagnosis["enumerators"][0], Json::array({0, "|en|OK"}));
    ASSERT_EQ(mask["enumerators"].size(), 16u);
    // The mask list is the diagnosis list without its first entry (17 against 16), so the mask's
    // first entry is the diagnosis's second.
    EXPECT_EQ(mask["enumerators"][0], diagnosis["enumerators"][1]);
    EXPECT_EQ(mask["maxEnumIndex"], 0x40000000);

    const Json actual = show("PHY1_PHY_ACTUAL_ERROR_CODE");
    const Json last = show("PHY1_PHY_LAST_ERROR_CODE");
    EXPECT_EQ(actual["label"], "ACTUAL ERROR CODE");
    // The actual and last error codes share one type in full.
    EXPECT_EQ(actual["type"], last["type"]);
    ASSERT_EQ(actual["type"]["enumerators"].size(), 56u);
    EXPECT_EQ(actual["type"]["enumerators"][0], Json::array({57912, "|en|C 284 SW. UPDATE"}));
    EXPECT_EQ(actual["type"]["maxEnumIndex"], 65504);
    EXPECT_EQ(actual["type"]["default"], 0);

    // Four lock states. The default, 61955, is the unlocked value used throughout these tests.
    const Json state = show("PHY1_PHY_STATELOCKING")["type"];
    EXPECT_EQ(state["enumerators"].size(), 4u);
    EXPECT_EQ(state["maxEnumIndex"], 61957);
    EXPECT_EQ(state["default"], 61955);
    EXPECT_EQ(show("PHY1_PHY_PROFILE_REVISION")["type"]["default"], "Profile 3.01 ");
    EXPECT_EQ(show("PHY1_IDENT_NUMBER_SELECTOR")["type"]["default"], 1);
    EXPECT_EQ(show("PHY1_WRITE_LOCKING")["type"]["maxEnumIndex"], 2457);
    // The feature item has only a type code and size, with no enumerators and no default.
    EXPECT_EQ(show("PHY1_PHY_FEATURE")["type"], Json::parse(R"({"code":10,"size":68,"enumerators":[],"default":null})"));

    // Both method items carry one label and differ in the access alone.
    const Json online = show("set_unit_to_bus_online_post_edit");
    const Json offline = show("set_unit_to_bus_offline_post_edit");
    // Both methods are pinned to the same label, so only access (0 against 1) tells them apart.
    EXPECT_EQ(online["label"], "set_unit_to_bus_offline_post_edit");
    EXPECT_EQ(offline["label"], "set_unit_to_bus_offline_post_edit");
    EXPECT_EQ(online["access"], 0);
    EXPECT_EQ(offline["access"], 1);
    EXPECT_EQ(online["validityAttribute"], true);
    EXPECT_EQ(offline["validityAttribute"], true);
}

TEST_F(Views, UnitToBusSwitchesPutTheirDefaultFirstAndNameTheirMethod)
{
    const Lines calls = journal("PHY1_PHY_SET_UNIT_TO_BUS_ONLINE");
    // Returns the first journal line that starts with the prefix, or end() if none does.
    const auto at = [&](const std::string& prefix) {
        return std::find_if(calls.begin(), calls.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    };
    ASSERT_NE(at("CDDType::putDefaultValue"), calls.end());
    ASSERT_NE(at("CDDEnumerator::putValue"), calls.end());
    // Both iterators point into the same vector, so this compares positions: the default is set
    // before any enumerator value.
    EXPECT_LT(at("CDDType::putDefaultValue"), at("CDDEnumerator::putValue"));
    const Json online = show("PHY1_PHY_SET_UNIT_TO_BUS_ONLINE");
    // The switch's class is 12. It has two enumerators, a maximum index of 0, and names its own
    // post-edit method.
    EXPECT_EQ(online["class"], Json::array({12}));
    EXPECT_EQ(online["type"]["maxEnumIndex"], 0);
    EXPECT_EQ(online["type"]["enumerators"].size(), 2u);
    EXPECT_EQ(online["actions"]["postEdit"], Json::array({"set_unit_to_bus_online_post_edit"}));
    EXPECT_EQ(show("PHY1_PHY_SET_UNIT_TO_BUS_OFFLINE")["actions"]["postEdit"],
              Json::array({"set_unit_to_bus_offline_post_edit"}));
    // The plain switch has no default and no actions, unlike the online and offline ones.
    const Json plain = show("PHY1_PHY_SET_UNIT_TO_BUS");
    EXPECT_EQ(plain["type"]["maxEnumIndex"], 1);
    EXPECT_EQ(plain["type"]["default"], nullptr);
    EXPECT_EQ(plain["actions"], Json::object());
}

TEST_F(Views, AnalogInputAndTotalizerViewSpotChecks)
{
    // Texts that keep the first view's name.
    EXPECT_EQ(show("AI3_OUTValue")["label"], "|en|AI 1 - OUT VALUE");
    EXPECT_EQ(show("AI4_OUTStatusQuality")["label"], "|en|AI 1 - OUT STATUS");
    EXPECT_EQ(show("TOT2_TOTALValue")["label"], "|en|SUM 1");
    EXPECT_EQ(show("TOT2_TOTALStatusLimit")["label"], "|en|SUM 1");

    const Json units = show("AI2_OUT_SCALEUnitsIndex")["type"];
    // The units list has 212 entries, starting with an empty-text unit and ending with the largest
    // index.
    ASSERT_EQ(units["enumerators"].size(), 212u);
    EXPECT_EQ(units["enumerators"][0], Json::array({1996, "|en|"}));
    EXPECT_EQ(units["enumerators"][3], Json::array({1000, "|en|K (KELVIN)"}));
    EXPECT_EQ(units["enumerators"].back(), Json::array({63259, "|en|ns"}));
    EXPECT_EQ(units["maxEnumIndex"], 63259);

    const Json quality = show("AI1_OUTStatusQuality");
    // The output quality field carries two class bits.
    EXPECT_EQ(quality["class"], Json::array({10, 14}));
    EXPECT_EQ(quality["type"]["enumerators"].size(), 25u);
    EXPECT_EQ(quality["type"]["maxEnumIndex"], 41);
    EXPECT_EQ(show("AI1_HI_HI_LIM")["type"]["default"], 3.0e38);
    EXPECT_EQ(show("AI4_LO_LO_LIM")["type"]["default"], -3.0e38);
    EXPECT_EQ(show("AI1_FSAFE_TYPE")["type"]["default"], 1);
    EXPECT_EQ(show("AI2_TAG_DESC")["type"]["default"], "ANALOG INPUT BLOCK");
    // Channel texts carry several languages in one string.
    EXPECT_EQ(show("AI3_CHANNEL")["type"]["enumerators"][2], Json::array({315, "|en|FLOW VELOCITY|de|DURCHFL.GESCHW.|fr|VITESSE ECOUL.|it|VELOC. DEFLUSSO"}));
    // The simulate status limit has a single placeholder enumerator.
    EXPECT_EQ(show("AI1_SIMULATESimulateStatusLimit")["type"]["enumerators"], Json::parse(R"([[0, "dummy"]])"));

    // Where the totalizer views differ from the analog-input views.
    EXPECT_EQ(show("AI1_HI_ALMUnacknowledge")["label"], "|en|ALARM STATE");
    EXPECT_EQ(show("TOT1_HI_ALMUnacknowledge")["label"], "|en|UNACKNOWLEDGE");
    EXPECT_EQ(show("TOT1_BLOCK_OBJECTNumberOfViews")["label"], "|en|PROFILE REVISION");
    EXPECT_EQ(show("AI1_BLOCK_OBJECTNumberOfViews")["label"], "|en|NUMBER OF VIEWS");
    EXPECT_EQ(show("TOT1_BLOCK_OBJECTReserved")["type"]["default"], 0);
    EXPECT_EQ(show("AI1_BLOCK_OBJECTReserved")["type"]["default"], nullptr);
    EXPECT_EQ(show("TOT1_TAG_DESC")["type"]["default"], nullptr);
    EXPECT_EQ(show("TOT1_TARGET_MODE")["type"]["default"], nullptr);
    EXPECT_EQ(show("AI4_TARGET_MODE")["type"]["default"], 8);
    EXPECT_EQ(show("TOT1_MODE_BLKNormal")["class"], Json::array({14}));
    EXPECT_EQ(show("AI1_MODE_BLKNormal")["class"], Json::array({9, 14}));

    // The time stamps: size alone; the totalizers' LO_LO record's under the lock rule.
    EXPECT_EQ(show("AI3_LO_LO_ALMTimeStamp")["type"], Json::parse(R"({"code":15,"size":1,"enumerators":[],"default":null})"));
    set("TRD9_HMISTATELOCKING", 61955);
    // Among the time stamps, only the totalizers' LO_LO record falls under the lock rule. The
    // other time stamps stay read-only even when unlocked.
    EXPECT_TRUE(writes("TOT2_LO_LO_ALMTimeStamp"));
    EXPECT_FALSE(writes("TOT2_LO_ALMTimeStamp"));
    EXPECT_FALSE(writes("AI1_LO_LO_ALMTimeStamp"));
    set("TRD9_HMISTATELOCKING", kLocked);
    // Locking removes even that one.
    EXPECT_FALSE(writes("TOT1_LO_LO_ALMTimeStamp"));

    const Json preset = show("TOT1_PRESET_TOT")["type"];
    EXPECT_EQ(preset["maxRangeNo"], 0);
    // The preset has only a lower bound; no max key is produced.
    EXPECT_EQ(preset["min"], Json::parse("[[0, -10000000000000.0]]"));
    EXPECT_FALSE(preset.contains("max"));
    EXPECT_EQ(show("TOT2_HI_HI_LIM")["type"]["default"], 1000000.0);
    EXPECT_EQ(show("TOT1_CHANNEL")["type"]["default"], 273);
}

TEST_F(Views, OutputFieldCallsInTheManufacturerOrder)
{
    // Class bits, the empty label then the label, the handling after the
    // target mode and the lock, then the type with its entries.
    set("AI2_TARGET_MODE", 16);
    set("TRD9_HMISTATELOCKING", 61955);
    const Lines calls = journal("AI2_OUTStatusLimit");
    // The expected prefix: every class bit is cleared before bits 9 and 14 are set. The empty
    // label comes before the real one. Handling is reset to false, then the target mode is
    // compared with 16 and the lock with 61954 before handling is set to true. Then the type is
    // built with its first enumerator.
    const Lines head = {"CDDVariable::getClass()",
                        "CDDVariableClass::putClassInfo(2, false)",
                        "CDDVariableClass::putClassInfo(15, false)",
                        "CDDVariableClass::putClassInfo(14, false)",
                        "CDDVariableClass::putClassInfo(9, false)",
                        "CDDVariableClass::putClassInfo(10, false)",
                        "CDDVariableClass::putClassInfo(11, false)",
                        "CDDVariableClass::putClassInfo(16, false)",
                        "CDDVariableClass::putClassInfo(13, false)",
                        "CDDVariableClass::putClassInfo(18, false)",
                        "CDDVariableClass::putClassInfo(12, false)",
                        "CDDVariable::getClass()",
                        "CDDVariableClass::putClassInfo(9, true)",
                        "CDDVariable::getClass()",
                        "CDDVariableClass::putClassInfo(14, true)",
                        "CDDVariable::putLabel(\"\")",
                        "CDDVariable::putLabel(\"|en|OUT\")",
                        "CDDVariable::putHandling(0, false)",
                        "CDDVariable::putHandling(1, false)",
                        "CDDCommonVariant(int 16)",
                        "ItemStore::getItemValue(0, AI2_TARGET_MODE)",
                        "operator==(int 16, int 16)",
                        "CDDCommonVariant(int 61954)",
                        "ItemStore::getItemValue(0, TRD9_HMISTATELOCKING)",
                        "operator!=(int 61955, int 61954)",
                        "CDDVariable::putHandling(0, true)",
                        "CDDVariable::putHandling(1, true)",
                        "CDDType(4)",
                        "CDDVariable::setTypeInfo(type 4)",
                        "CDDVariable::getTypeInfo()",
                        "CDDType::putSize(1)",
                        "CDDVariable::getTypeInfo()",
                        "CDDType::putMaxEnumIndex(3)",
                        "CDDEnumerator()",
                        "CDDEnumerator::putValue(0)",
                        "CDDEnumerator::putDescription(\"|en|OK\")",
                        "CDDEnumerator::putHelp(\"\")"};
    // A strict inequality keeps the slice below within bounds and ensures calls follow the prefix.
    ASSERT_GT(calls.size(), head.size());
    // Compares only the leading calls; the later enumerators are checked by count and the final
    // call.
    EXPECT_EQ(Lines(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(head.size())), head);
    // Attributes are marked available only as the last step.
    EXPECT_EQ(calls.back(), "CDDObject::putAttributesAvailable(true)");
    // The enumerator set is fetched four times over the whole request.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "CDDType::getEnumeratorSet()"), 4);
}
