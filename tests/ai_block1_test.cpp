// Analog-input block 1 (items 120-255): the attributes that follow current
// values (the write-by-mode rule, the output-scale unit chain, the
// process-value unit rule, the lock-twin menus), the call sequences its items
// make, and spot checks of its items as the host sees them.
#include <gtest/gtest.h>

#include "section_checks.h"

#include <cfloat>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "catalogue.h"
#include "item_json.h"
#include "journal.h"
#include "session.h"

namespace {

using Lines = std::vector<std::string>;

// The inclusive id range of the block. 136 items (120 to 255) is the total of the kind counts
// checked in the first test.
constexpr DDLong kFirstId = item::func1_ai_validity;
constexpr DDLong kLastId = item::func1_ai_refresh;
// The lock value that makes the menus qualify their entries. The tests use 0, 61953 and 61955 to
// 61957 as unlocked values on both sides of it.
constexpr int kLocked = 61954;

// Helpers on top of SectionTest's session. Each one builds its own item object, so requests made
// in one helper do not affect another.
class AiBlock1 : public SectionTest {
protected:
    // One request on a fresh object: the attributes and how many values the
    // store answered for it.
    struct Answer {
        Json item;
        int storeAnswers;
    };
    // A new object is made for each call, so no attribute from an earlier request can carry over.
    // storeAnswers is the change in answersGiven across one calculateItemAttributes1 call, which
    // counts the values the rules read. For example, channel 273 gives 2: the channel, then a
    // system unit.
    Answer ask(const std::string& name)
    {
        std::unique_ptr<CDDObject> item = session.host().newItemObject(id(name));
        const int before = session.host().store().answersGiven();
        session.calculation().calculateItemAttributes1(0, item.get());
        return {describeItem(*item), session.host().store().answersGiven() - before};
    }

    // Entry names of a menu, and the names of the entries that carry a qualification.
    struct Entries {
        Lines all;
        std::set<std::string> qualified;
    };
    // Any qualification present must be exactly [1]; the EXPECT checks this for each entry, so the
    // returned set only records which entries carry one.
    Entries entries(const std::string& menu)
    {
        Entries e;
        const Json j = show(menu);
        for (const Json& entry : j["entries"]) {
            e.all.push_back(entry["item"].get<std::string>());
            // A null or empty "qualification" counts as none, because nlohmann::json's empty() is
            // true for null.
            if (!entry["qualification"].empty()) {
                EXPECT_EQ(entry["qualification"], Json::array({1})) << menu;
                e.qualified.insert(entry["item"].get<std::string>());
            }
        }
        return e;
    }

};

// ---- pieces of call journals ------------------------------------------------------------

Lines operator+(Lines a, const Lines& b)
{
    // The left side is taken by value and appended to, so chains such as a + b + c build one
    // expected journal.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Each text attribute is first cleared with "" and then set, so both calls appear. A null help
// means the item writes no help calls at all.
Lines labelAndHelp(const std::string& label, const char* help)
{
    Lines l = {"CDDVariable::putLabel(\"\")", "CDDVariable::putLabel(\"" + label + "\")"};
    if (help != nullptr)
        l = l + Lines{"CDDVariable::putHelp(\"\")", "CDDVariable::putHelp(\"" + std::string(help) + "\")"};
    return l;
}

// The item first clears the ten class bits in this fixed order, then sets each given bit with its
// own getClass call. classBits({9}) gives 1 + 10 + 2 = 13 lines.
Lines classBits(std::initializer_list<int> bits)
{
    Lines l = {"CDDVariable::getClass()"};
    for (int b : {2, 15, 14, 9, 10, 11, 16, 13, 18, 12})
        l.push_back("CDDVariableClass::putClassInfo(" + std::to_string(b) + ", false)");
    for (int b : bits)
        l = l + Lines{"CDDVariable::getClass()", "CDDVariableClass::putClassInfo(" + std::to_string(b) + ", true)"};
    return l;
}

// The journal of a float type: scaling 1, %G display and edit formats, range number -1, and then
// the default, built as a variant and stored. def is the describe() text of the double, for
// example "0" or "-3.4028200000000001e+38".
Lines floatType(const std::string& def)
{
    return {"CDDType(0)",
            "CDDVariable::setTypeInfo(type 0)",
            "CDDVariable::getTypeInfo()",
            "CDDType::putScalingFactor(1)",
            "CDDVariable::getTypeInfo()",
            "CDDType::putDisplayFormat(\"%G\")",
            "CDDVariable::getTypeInfo()",
            "CDDType::putEditFormat(\"%G\")",
            "CDDVariable::getTypeInfo()",
            "CDDType::putMaxRangeNo(-1)",
            "CDDCommonVariant(double " + def + ")",
            "CDDVariable::getTypeInfo()",
            "CDDType::putDefaultValue(double " + def + ")"};
}

// Handling whose bits do not depend on current values: both cleared, then both set. From the
// validity-0 journal below, bit 1 is read and bit 0 is write.
const Lines kReadAndWrite = {"CDDVariable::putHandling(0, false)", "CDDVariable::putHandling(1, false)",
                             "CDDVariable::putHandling(1, true)", "CDDVariable::putHandling(0, true)"};

// The output-scale unit code 1001 found at the first row, its selector made
// before or after the read.
Lines outScaleUnitAt1001(bool selectorFirst)
{
    // The unit is cleared first, then the stored code is read into an empty selector variant,
    // which is compared against constant variants. A single operator== line is expected because
    // 1001 matches at the first row. selectorFirst says whether the empty variant is built before
    // or after the store read.
    const Lines read = {"ItemStore::getItemValue(0, func1_ai_OUT_SCALE_unit)"};
    const Lines selector = {"CDDCommonVariant()"};
    return Lines{"CDDVariable::putConstantUnit(\"\")"} + (selectorFirst ? selector + read : read + selector) +
           Lines{"CDDCommonVariant::operator=(int 1001)", "CDDCommonVariant(int 1001)",
                 "operator==(int 1001, int 1001)", "CDDVariable::putConstantUnit(\"°C\")"};
}

// The last journal line of every item request checked here.
const std::string kAvailable = "CDDObject::putAttributesAvailable(true)";

}  // namespace

// ---- every item -------------------------------------------------------------------------

TEST_F(AiBlock1, EveryItemAnswersAsItsCatalogueRowDefinesIt)
{
    int reads = 0;
    int writes = 0;
    // Called for each item with its catalogue row and its JSON; anything that is not a command
    // returns early.
    const auto commands = [&](const CatalogueItem& row, const Json& j) {
        if (row.kind != DD_OBJ_COMMAND) return;
        // Every command: the block, one transaction, the five read-failure codes.
        EXPECT_EQ(j["block"], "function_block_1");
        EXPECT_EQ(j["slot"], nullptr);
        ASSERT_EQ(j["transactions"].size(), 1u);
        const Json& t = j["transactions"][0];
        EXPECT_EQ(t["number"], 0);
        // Operation 2 is a read, with an empty request and a non-empty reply. Operation 3 is a
        // write, the other way round. The 28 reads and 20 writes add up to the 48 commands counted
        // below.
        const bool read = j["operation"] == 2;
        (read ? reads : writes) += 1;
        EXPECT_TRUE(read || j["operation"] == 3);
        EXPECT_TRUE((read ? t["request"] : t["reply"]).empty());
        EXPECT_FALSE((read ? t["reply"] : t["request"]).empty());
        EXPECT_EQ(j["responseCodes"].size(), 5u);
    };
    expectItemsAnswerAsTheirCatalogueRows(session, idRange(kFirstId, kLastId),
                                          {{DD_OBJ_VARIABLE, 73},
                                           {DD_OBJ_COMMAND, 48},
                                           {DD_OBJ_MENU, 12},
                                           {DD_OBJ_COLLECTION, 1},
                                           {DD_OBJ_BLOCK, 1},
                                           {DD_OBJ_REFRESH, 1}},
                                          commands);
    EXPECT_EQ(reads, 28);
    EXPECT_EQ(writes, 20);
}

// Values that decide attributes set so that every rule and chain takes a case;
// a second request on the same object gives the same and leaves nothing alive.
TEST_F(AiBlock1, RepeatedRequestsKeepNothing)
{
    set("func1_ai_validity", 1);
    set("func1_ai_actual_mode", 16);
    set("func1_ai_OUT_SCALE_unit", 1351);
    set("func1_ai_CHANNEL", 273);
    set("TRD8_SYSUNITVOLFLOW", 1351);
    set("TRD9_HMISTATELOCKING", kLocked);
    // The values set above send every rule down a non-default branch: validity 1 with mode 16
    // makes the output writable, channel 273 reads the volume-flow unit, and kLocked qualifies the
    // lock-twin menus.
    expectRepeatedRequestsKeepNothing(session, kFirstId, kLastId);
}

// ---- the write-by-mode rule ---------------------------------------------------------------

TEST_F(AiBlock1, OutputAndStatusAreWritableOnlyWhileValidAndManual)
{
    // Only validity 1 together with mode 16 allows writing. Validity 0 or 2 fails before the mode
    // is read, so modeReads is 0 for those cases.
    struct Case {
        int validity;
        int mode;
        bool write;
        int modeReads;  // the mode is not read once the validity fails
    };
    // The last case repeats the first, which shows the same object becomes writable again after
    // read-only rounds: handling is rebuilt on every request, not only added to.
    const Case cases[] = {{1, 16, true, 1},   {1, 8, false, 1},  {0, 16, false, 0}, {0, 8, false, 0},
                          {1, 128, false, 1}, {2, 16, false, 0}, {1, 16, true, 1}};
    const struct {
        const char* name;
        // func1_ai_OUT also runs the output-scale unit chain, which reads one more value; the
        // status items do not.
        int otherReads;  // the unit code of the output value
    } items[] = {{"func1_ai_OUT", 1}, {"func1_ai_OUT_STATUS_QUALITY", 0}, {"func1_ai_OUT_STATUS_LIMIT", 0}};
    set("func1_ai_OUT_SCALE_unit", 1351);
    for (const auto& item : items) {
        SCOPED_TRACE(item.name);
        // One object asked again after the values changed: write is cleared first.
        std::unique_ptr<CDDObject> object = session.host().newItemObject(id(item.name));
        for (const Case& c : cases) {
            set("func1_ai_validity", c.validity);
            set("func1_ai_actual_mode", c.mode);
            const int before = session.host().store().answersGiven();
            session.calculation().calculateItemAttributes1(0, object.get());
            SCOPED_TRACE(std::to_string(c.validity) + "/" + std::to_string(c.mode));
            EXPECT_EQ(describeItem(*object)["handling"], (Json{{"read", true}, {"write", c.write}}));
            // One validity read, plus the mode read if validity passed, plus the unit read. OUT
            // with 1/16 expects 3; a status item with 0/16 expects 1.
            EXPECT_EQ(session.host().store().answersGiven() - before, 1 + c.modeReads + item.otherReads);
        }
    }
    // No other item of the block follows the mode.
    set("func1_ai_validity", 0);
    set("func1_ai_actual_mode", 128);
    // Validity 0 with mode 128 would make OUT read-only, yet these items still answer read and
    // write.
    for (const char* name : {"func1_ai_target_mode", "func1_ai_OUT_SCALE_unit", "func1_ai_SIMULATE_value",
                             "func1_ai_SIMULATE_status_quality", "func1_ai_CHANNEL", "func1_ai_LO_LO_LIM"})
        EXPECT_EQ(show(name)["handling"], (Json{{"read", true}, {"write", true}})) << name;
}

// ---- the output-scale unit chain ----------------------------------------------------------

TEST_F(AiBlock1, OutputScaledValuesTakeTheirUnitFromTheOutputScaleUnitCode)
{
    // The items whose unit follows func1_ai_OUT_SCALE_unit through the unit chain.
    const char* const users[] = {"func1_ai_OUT",
                                 "func1_ai_OUT_SCALE_upper_range_value",
                                 "func1_ai_OUT_SCALE_lower_range_value",
                                 "func1_ai_FSAFE_VALUE",
                                 "func1_ai_ALARM_HYS",
                                 "func1_ai_HI_HI_LIM",
                                 "func1_ai_HI_LIM",
                                 "func1_ai_LO_LIM",
                                 "func1_ai_LO_LO_LIM",
                                 "func1_ai_HI_HI_ALM_VALUE",
                                 "func1_ai_HI_ALM_VALUE",
                                 "func1_ai_LO_ALM_VALUE",
                                 "func1_ai_LO_LO_ALM_VALUE",
                                 "func1_ai_SIMULATE_value"};
    struct Case {
        int code;
        const char* unit;
    };
    // Each code is paired with the unit text expected for it. Some codes, such as 1048 and 1049,
    // share a text. The codes that expect "" (251, 1000, 57364, 0) leave the unit blank.
    const Case cases[] = {
        {1351, "l/s"},   {1001, "°C"},  {63259, "ns"}, {63258, "°"},     {1019, "\""}, {36866, "E7 m³"},
        {33539, "oz f"}, {1048, "gal"}, {1049, "gal"}, {32811, "bbl/s"}, {1383, "dB"}, {251, ""},
        {1000, ""},      {57364, ""},   {0, ""},       {1061, "m/s"},
    };
    for (const char* name : users) {
        SCOPED_TRACE(name);
        // One object through every code: the unit is reset before each chain.
        std::unique_ptr<CDDObject> object = session.host().newItemObject(id(name));
        for (const Case& c : cases) {
            set("func1_ai_OUT_SCALE_unit", c.code);
            session.calculation().calculateItemAttributes1(0, object.get());
            // Compared as text: GCC 12 at -O3 sees a false out-of-bounds
            // access in the JSON library's own comparison.
            const Json unit = describeItem(*object)["unit"];
            // A non-string unit is compared by its dump, so a null unit would become the text null
            // and fail against "".
            EXPECT_EQ(unit.is_string() ? unit.get<std::string>() : unit.dump(), bytesToJsonText(c.unit)) << c.code;
        }
    }
    // Items of the block outside the output scale carry no unit of it.
    set("func1_ai_OUT_SCALE_unit", 1351);
    for (const char* name :
         {"func1_ai_OUT_STATUS_QUALITY", "func1_ai_OUT_SCALE_unit", "func1_ai_OUT_SCALE_decimal_point",
          "func1_ai_SIMULATE_status_quality", "func1_ai_HI_HI_ALM_STATE", "func1_ai_OUT_UNIT_TEXT"})
        EXPECT_EQ(show(name)["unit"], nullptr) << name;
    // The filter time carries its own fixed unit, separate from the output-scale chain.
    EXPECT_EQ(show("func1_ai_PV_FTIME")["unit"], "s");
}

// ---- ProcessValueUnitRule -------------------------------------------------------------------

TEST_F(AiBlock1, ProcessValueScaleTakesItsUnitFromTheChannelAndTheSystemUnits)
{
    // System units that tell apart which one a channel reads.
    set("TRD8_SYSUNITVOLFLOW", 32814);
    set("TRD8_SYSUNITFLOWSPEED", 1067);
    set("TRD8_SYSUNITTEMPERATURE", 1000);
    // storeAnswers 2 means the channel and one system unit were read. 1 means only the channel was
    // read: either it has a fixed unit (310 "dB", 312 to 314 " "), or it matches nothing (0 and
    // 274 give "").
    struct Case {
        int channel;
        const char* unit;
        int storeAnswers;
    };
    // With the units set above, channel 273 reads volume flow 32814, channels 293 and 315 read
    // flow speed 1067, and channel 311 reads temperature 1000. Each gives the text shown.
    const Case cases[] = {
        {273, "|en|imp.bbl/d PETR.", 2},
        {293, "|en|ft/s", 2},
        {315, "|en|ft/s", 2},
        {310, "dB", 1},
        {311, "|en|K (KELVIN)", 2},
        {312, " ", 1},
        {313, " ", 1},
        {314, " ", 1},
        {0, "", 1},
        {274, "", 1},
    };
    for (const char* name : {"func1_ai_PV_SCALE_UPPER_RANGE_VALUE", "func1_ai_PV_SCALE_LOWER_RANGE_VALUE"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(name) + " channel " + std::to_string(c.channel));
            set("func1_ai_CHANNEL", c.channel);
            const Answer a = ask(name);
            EXPECT_EQ(a.item["unit"], bytesToJsonText(c.unit));
            EXPECT_EQ(a.storeAnswers, c.storeAnswers);
            // The unit rule never changes handling.
            EXPECT_EQ(a.item["handling"], (Json{{"read", true}, {"write", true}}));
        }
    }

    // Each system unit through its table: hits and misses.
    struct UnitCase {
        int channel;
        const char* systemUnit;
        int code;
        const char* unit;
    };
    // The rows with "" are codes missing from that unit's table: 1000 for volume flow, 1351 for
    // flow speed, and 1061 for temperature. The earlier set() calls carry over between rows.
    const UnitCase units[] = {
        {273, "TRD8_SYSUNITVOLFLOW", 1351, "|en|l/s"},
        {273, "TRD8_SYSUNITVOLFLOW", 1511, "|en|cm³/s"},
        {273, "TRD8_SYSUNITVOLFLOW", 1355, "|en|Ml/d MEGA"},
        {273, "TRD8_SYSUNITVOLFLOW", 1000, ""},
        {293, "TRD8_SYSUNITFLOWSPEED", 1061, "|en|m/s"},
        {315, "TRD8_SYSUNITFLOWSPEED", 1351, ""},
        {311, "TRD8_SYSUNITTEMPERATURE", 1001, "|en|°C (CELSIUS)"},
        {311, "TRD8_SYSUNITTEMPERATURE", 1002, "|en|°F (FAHRENHEIT)"},
        {311, "TRD8_SYSUNITTEMPERATURE", 1003, "|en|°R (RANKINE)"},
        {311, "TRD8_SYSUNITTEMPERATURE", 1061, ""},
    };
    for (const UnitCase& u : units) {
        SCOPED_TRACE(std::string(u.systemUnit) + " " + std::to_string(u.code));
        set("func1_ai_CHANNEL", u.channel);
        set(u.systemUnit, u.code);
        EXPECT_EQ(show("func1_ai_PV_SCALE_UPPER_RANGE_VALUE")["unit"], bytesToJsonText(u.unit));
    }
}

// ---- menus ----------------------------------------------------------------------------------

// Per menu: its entries, the entries qualified while unlocked and those left
// plain while locked; whether it reads the lock at all.
TEST_F(AiBlock1, MenuEntriesAndQualificationsByLockState)
{
    // lockedPlain lists the entries left plain while locked; {"*"} stands for all of them. When
    // readsLock is false the lock is never read, so the locked state must show unlockedQualified.
    struct MenuCase {
        const char* menu;
        Lines entries;
        std::set<std::string> unlockedQualified;
        std::set<std::string> lockedPlain;
        bool readsLock;
    };
    const Lines simulation = {"func1_ai_target_mode",
                              "func1_ai_actual_mode",
                              "func1_ai_FSAFE_TYPE",
                              "func1_ai_FSAFE_VALUE",
                              "func1_ai_SIMULATE_value",
                              "func1_ai_SIMULATE_status_quality",
                              "func1_ai_SIMULATE_simulation_enabled",
                              "func1_ai_OUT",
                              "func1_ai_OUT_STATUS_QUALITY"};
    const Lines standard = {"func1_ai_blk_object",     "func1_ai_st_rev",
                            "func1_ai_tag_desc",       "func1_ai_strategy",
                            "func1_ai_alert_key",      "func1_ai_target_mode",
                            "func1_ai_actual_mode",    "func1_ai_permitted_mode",
                            "func1_ai_normal_mode",    "func1_ai_current_state_alarm_sum",
                            "MENU_func1_ai_block_par", "MENU_func1_ai_batch"};
    // The two submenus at the end of the standard menus stay plain while locked; the other ten
    // entries get qualified.
    const std::set<std::string> closing = {"MENU_func1_ai_block_par", "MENU_func1_ai_batch"};
    // The offline simulation menu qualifies all its entries whatever the lock, without reading it.
    const std::set<std::string> all(simulation.begin(), simulation.end());
    const MenuCase cases[] = {
        {"MENU_func1_ai",
         {"MENU_func1_ai__Std_par", "MENU_func1_ai_out_and_simulation", "MENU_func1_ai_simulation",
          "MENU_func1_ai_warnings_and_alarms", "MENU_func1_ai_configuration", "MENU_func1_ai_config_scaling"},
         {},
         {"*"},
         false},
        {"MENU_func1_ai_OFFLINE",
         {"MENU_func1_ai__Std_par_OFFLINE", "MENU_func1_ai_out_and_simulation", "MENU_func1_ai_simulation_OFFLINE",
          "MENU_func1_ai_warnings_and_alarms", "MENU_func1_ai_configuration", "MENU_func1_ai_config_scaling"},
         {},
         {"*"},
         false},
        {"MENU_func1_ai_out_and_simulation",
         {"func1_ai_OUT", "func1_ai_OUT_STATUS_QUALITY", "func1_ai_OUT_STATUS_LIMIT"},
         {},
         {},
         true},
        {"MENU_func1_ai_configuration",
         {"func1_ai_LIN_TYPE", "func1_ai_CHANNEL", "func1_ai_PV_FTIME", "func1_ai_FSAFE_TYPE", "func1_ai_FSAFE_VALUE",
          "func1_ai_ALARM_HYS"},
         {},
         {},
         true},
        {"MENU_func1_ai_config_scaling",
         {"func1_ai_PV_SCALE_UPPER_RANGE_VALUE", "func1_ai_PV_SCALE_LOWER_RANGE_VALUE",
          "func1_ai_OUT_SCALE_upper_range_value", "func1_ai_OUT_SCALE_lower_range_value", "func1_ai_OUT_SCALE_unit",
          "func1_ai_OUT_UNIT_TEXT", "func1_ai_OUT_SCALE_decimal_point"},
         {},
         {},
         true},
        {"MENU_func1_ai_simulation", simulation, {}, {}, true},
        {"MENU_func1_ai_simulation_OFFLINE", simulation, all, {}, false},
        {"MENU_func1_ai__Std_par", standard, {}, closing, true},
        {"MENU_func1_ai__Std_par_OFFLINE", standard, {"func1_ai_target_mode"}, closing, true},
        {"MENU_func1_ai_warnings_and_alarms",
         {"func1_ai_HI_HI_LIM", "func1_ai_HI_HI_ALM_STATE", "func1_ai_HI_HI_ALM_VALUE", "func1_ai_HI_LIM",
          "func1_ai_HI_ALM_STATE", "func1_ai_HI_ALM_VALUE", "func1_ai_LO_LIM", "func1_ai_LO_ALM_STATE",
          "func1_ai_LO_ALM_VALUE", "func1_ai_LO_LO_LIM", "func1_ai_LO_LO_ALM_STATE", "func1_ai_LO_LO_ALM_VALUE",
          "func1_ai_ALARM_HYS"},
         {},
         {},
         true},
        {"MENU_func1_ai_block_par",
         {"func1_ai_blk_reserve", "func1_ai_blk_object", "func1_ai_blk_parent_class", "func1_ai_blk_class",
          "func1_ai_blk_dd_reference", "func1_ai_blk_dd_rev", "func1_ai_blk_profile", "func1_ai_blk_profile_rev",
          "func1_ai_blk_execution_time"},
         {},
         {},
         true},
        {"MENU_func1_ai_batch",
         {"func1_ai_batch_id", "func1_ai_batch_unit", "func1_ai_batch_operation", "func1_ai_batch_phase"},
         {},
         {},
         true},
    };
    // The entries minus lockedPlain, in set form. For MENU_func1_ai__Std_par this gives ten
    // entries, because the closing two are left out.
    const auto qualifiedWhenLocked = [](const MenuCase& c) {
        std::set<std::string> out;
        if (c.lockedPlain.count("*") != 0) return out;
        for (const std::string& n : c.entries)
            if (c.lockedPlain.count(n) == 0) out.insert(n);
        return out;
    };
    const std::map<std::string, std::string> labels = {
        {"MENU_func1_ai", "Analog Input 1  |de|Analog Eingang 1"},
        {"MENU_func1_ai_out_and_simulation", "Out value  |de|Ausgangswert"},
        {"MENU_func1_ai_simulation_OFFLINE", "Simulation Function Block 1  |de|Simulation Funktionsblock 1"},
        {"MENU_func1_ai__Std_par_OFFLINE", "Standard Parameters  |de|Standard Parameter"},
        {"MENU_func1_ai_warnings_and_alarms", "Warnings and Alarms AI1|de|Warnungen und Alarme AE1"},
        {"MENU_func1_ai_batch", "Batch"},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.menu);
        set("TRD9_HMISTATELOCKING", kLocked);
        const Entries locked = entries(c.menu);
        EXPECT_EQ(locked.all, c.entries);
        EXPECT_EQ(locked.qualified, c.readsLock ? qualifiedWhenLocked(c) : c.unlockedQualified);
        for (int unlocked : {61955, 61956, 61957, 0, 61953}) {
            set("TRD9_HMISTATELOCKING", unlocked);
            const Entries e = entries(c.menu);
            EXPECT_EQ(e.all, c.entries) << unlocked;
            EXPECT_EQ(e.qualified, c.unlockedQualified) << unlocked;
        }
        // A request on a new object reads the store once when the menu reads the lock, and not at
        // all otherwise.
        const Answer a = ask(c.menu);
        EXPECT_EQ(a.storeAnswers, c.readsLock ? 1 : 0);
        EXPECT_EQ(a.item["access"], 1);
        EXPECT_EQ(a.item["help"], nullptr);
        EXPECT_EQ(a.item["actions"], Json::object());
        // Labels are checked only for the menus listed in the map above.
        if (labels.count(c.menu) != 0) {
            EXPECT_EQ(a.item["label"], labels.at(c.menu));
        }
    }
}

// ---- call sequences --------------------------------------------------------------------------

TEST_F(AiBlock1, OutputValueCallsRuleThenUnitWithTheSelectorMadeAfterTheRead)
{
    set("func1_ai_validity", 1);
    set("func1_ai_actual_mode", 16);
    set("func1_ai_OUT_SCALE_unit", 1001);
    // The validity is compared with 1, and only then is the mode compared with 16. Each constant
    // variant is built before its store read, and the store value stands on the left of
    // operator==. Handling is set only after both comparisons pass; the unit chain then builds its
    // selector after the read.
    const Lines expected =
        labelAndHelp("|en|Out value AI1|de|Ausgangswert AE1",
                     "The function block parameter TOTAL contains the integrated quantity of the rate parameter "
                     "provided by CHANNEL and the associated status.") +
        classBits({9}) + floatType("0") +
        Lines{"CDDVariable::putHandling(0, false)",
              "CDDVariable::putHandling(1, false)",
              "CDDCommonVariant(int 1)",
              "ItemStore::getItemValue(0, func1_ai_validity)",
              "operator==(int 1, int 1)",
              "CDDCommonVariant(int 16)",
              "ItemStore::getItemValue(0, func1_ai_actual_mode)",
              "operator==(int 16, int 16)",
              "CDDVariable::putHandling(0, true)",
              "CDDVariable::putHandling(1, true)"} +
        outScaleUnitAt1001(false) + Lines{kAvailable};
    EXPECT_EQ(journal("func1_ai_OUT"), expected);

    // Validity 0: the mode is not read, read alone is set.
    set("func1_ai_validity", 0);
    // With validity 0 the mode is never read, and the status item has no unit, so the journal ends
    // with the handling and kAvailable.
    const Lines calls = journal("func1_ai_OUT_STATUS_LIMIT");
    // The ASSERT keeps the iterator arithmetic of the tail within the journal.
    ASSERT_GE(calls.size(), 7u);
    const Lines tail(calls.end() - 7, calls.end());
    EXPECT_EQ(tail, (Lines{"CDDVariable::putHandling(0, false)", "CDDVariable::putHandling(1, false)",
                           "CDDCommonVariant(int 1)", "ItemStore::getItemValue(0, func1_ai_validity)",
                           "operator==(int 0, int 1)", "CDDVariable::putHandling(1, true)", kAvailable}));
}

TEST_F(AiBlock1, LowLimitSetsHandlingFirstAndMakesTheSelectorBeforeTheRead)
{
    set("func1_ai_OUT_SCALE_unit", 1001);
    // Here handling is written before the type and does not depend on values. The default is the
    // describe() text of -3.40282e38, and the unit selector is built before the read.
    const Lines expected = labelAndHelp("Lower warning limit  |de|Untere Warngrenze", nullptr) + classBits({14}) +
                           kReadAndWrite + floatType("-3.4028200000000001e+38") + outScaleUnitAt1001(true) +
                           Lines{kAvailable};
    EXPECT_EQ(journal("func1_ai_LO_LIM"), expected);

    // The alarm values and the simulation value share the selector order, with
    // the handling after the default.
    const Lines value = journal("func1_ai_SIMULATE_value");
    // 13 lines = 1 default + 4 handling + 7 unit-chain lines + kAvailable.
    ASSERT_GE(value.size(), 13u);
    const Lines tail(value.end() - 13, value.end());
    EXPECT_EQ(tail, Lines{"CDDType::putDefaultValue(double 0)"} + kReadAndWrite + outScaleUnitAt1001(true) +
                        Lines{kAvailable});
}

TEST_F(AiBlock1, ProcessValueRuleReadsTheChannelThenTheSystemUnit)
{
    set("func1_ai_CHANNEL", 273);
    set("TRD8_SYSUNITVOLFLOW", 1511);
    // Each read gets a new empty selector made before it. The channel matches 273 first, then the
    // volume-flow code matches 1511, which gives cm³/s.
    const Lines unit = {"CDDVariable::putConstantUnit(\"\")",
                        "CDDCommonVariant()",
                        "ItemStore::getItemValue(0, func1_ai_CHANNEL)",
                        "CDDCommonVariant::operator=(int 273)",
                        "CDDCommonVariant(int 273)",
                        "operator==(int 273, int 273)",
                        "CDDCommonVariant()",
                        "ItemStore::getItemValue(0, TRD8_SYSUNITVOLFLOW)",
                        "CDDCommonVariant::operator=(int 1511)",
                        "CDDCommonVariant(int 1511)",
                        "operator==(int 1511, int 1511)",
                        "CDDVariable::putConstantUnit(\"|en|cm³/s\")"};
    const Lines calls = journal("func1_ai_PV_SCALE_UPPER_RANGE_VALUE");
    ASSERT_GE(calls.size(), unit.size() + 1);
    // The tail takes 5 lines more than unit: the four handling lines before it and kAvailable
    // after it.
    EXPECT_EQ(Lines(calls.end() - static_cast<long>(unit.size()) - 5, calls.end()),
              kReadAndWrite + unit + Lines{kAvailable});
}

TEST_F(AiBlock1, LockTwinMenuTestsTheLockOnceWithNotEqual)
{
    // The lock is read once, after the entry list is created and before any entry, and is tested
    // with !=, which is false when locked. Each entry then gets a qualification only in the locked
    // case, before it is added.
    const auto expected = [](int lock) {
        const bool locked = lock == kLocked;
        Lines l = {"CDDMenu::putAccess(1)",
                   "CDDMenu::putLabel(\"\")",
                   "CDDMenu::putLabel(\"Batch\")",
                   "CDDMenuItemList()",
                   "CDDMenu::setMenuItems()",
                   "CDDCommonVariant(int 61954)",
                   "ItemStore::getItemValue(0, TRD9_HMISTATELOCKING)",
                   "operator!=(int " + std::to_string(lock) + ", int 61954)"};
        for (const char* e :
             {"func1_ai_batch_id", "func1_ai_batch_unit", "func1_ai_batch_operation", "func1_ai_batch_phase"}) {
            l.push_back(std::string("CDDMenuItem(") + e + ")");
            if (locked) l.push_back("CDDMenuItem::putQualification(1, true)");
            l.push_back("CDDMenu::getMenuItems()");
            l.push_back(std::string("CDDMenuItemList::Add(") + e + ", -1, -1)");
        }
        l.push_back(kAvailable);
        return l;
    };
    // 61955 stands for any unlocked value.
    for (int lock : {kLocked, 61955}) {
        set("TRD9_HMISTATELOCKING", lock);
        EXPECT_EQ(journal("MENU_func1_ai_batch"), expected(lock)) << lock;
    }
}

// ---- spot checks of items as the host sees them ------------------------------------------------

namespace {

// Texts that hold bytes beyond ASCII (ü, é, ³) go through bytesToJsonText; plain ASCII labels are
// compared as literals. row builds the [value, text] pair an enumerator shows.
Json text(const char* s)
{
    return Json(bytesToJsonText(s));
}
Json row(DDLong value, const char* s)
{
    return Json::array({value, bytesToJsonText(s)});
}
const Json kReadOnly = {{"read", true}, {"write", false}};
const Json kReadWrite = {{"read", true}, {"write", true}};

}  // namespace

TEST_F(AiBlock1, SpotChecksOfVariables)
{
    // A JSON pointer into show(item) and the value expected there; nullptr expects JSON null at
    // that pointer.
    struct Spot {
        const char* item;
        const char* pointer;
        Json expected;
    };
    const Spot spots[] = {
        // header and modes
        {"func1_ai_validity", "/help", nullptr},
        {"func1_ai_validity", "/handling", nullptr},
        {"func1_ai_validity", "/class", Json::array({12})},
        {"func1_ai_validity", "/type/enumerators",
         Json::array({row(0, "Not available  |de|Nicht verfügbar"), row(1, "Available  |de|Verfügbar")})},
        {"func1_ai_validity", "/type/default", 1},
        {"func1_ai_blk_object", "/type/maxEnumIndex", 127},
        {"func1_ai_blk_object", "/type/default", 2},
        {"func1_ai_st_rev", "/type/display", "%u"},
        {"func1_ai_tag_desc", "/type/default", "ANALOG INPUT 1 BLOCK "},
        {"func1_ai_tag_desc", "/type/size", 32},
        {"func1_ai_tag_desc", "/label", text("TAG  |fr|Repère de l'appareil  |it|TAG  |es|TAG")},
        {"func1_ai_tag_desc", "/handling", kReadWrite},
        {"func1_ai_target_mode", "/type/maxEnumIndex", 0},
        {"func1_ai_target_mode", "/type/default", 8},
        {"func1_ai_target_mode", "/type/enumerators/2", row(16, "MAN")},
        {"func1_ai_target_mode", "/handling", kReadWrite},
        {"func1_ai_actual_mode", "/class", Json::array({9, 14})},
        {"func1_ai_actual_mode", "/handling", kReadOnly},
        {"func1_ai_permitted_mode", "/type/code", 5},
        {"func1_ai_permitted_mode", "/type/enumerators/4",
         row(128,
             "Out of Service (O/S)  |de|Außer Betrieb  |fr|Hors service  |it|Fuori servizio  |es|Fuera de servicio")},
        // block-object members, alarm sums, batch
        {"func1_ai_blk_profile", "/type/maxEnumIndex", 16514},
        {"func1_ai_blk_profile", "/type/default", 16386},
        {"func1_ai_blk_profile_rev", "/type/maxEnumIndex", 0},
        {"func1_ai_blk_profile_rev", "/type/default", 769},
        {"func1_ai_blk_num_parameters", "/type/default", nullptr},
        {"func1_ai_blk_index_view_1", "/type/default", nullptr},
        {"func1_ai_blk_num_view_lists", "/type/default", nullptr},
        {"func1_ai_blk_parent_class", "/type/default", nullptr},
        {"func1_ai_blk_parent_class", "/type/maxEnumIndex", 128},
        {"func1_ai_blk_parent_class", "/type/enumerators/8", row(128, "reserved")},
        {"func1_ai_blk_class", "/type/code", 2},
        {"func1_ai_blk_class", "/type/display", "%d"},
        {"func1_ai_blk_class", "/type/default", 1},
        {"func1_ai_current_state_alarm_sum", "/type/maxEnumIndex", 0},
        {"func1_ai_current_state_alarm_sum", "/type/default", 0},
        {"func1_ai_disabled_state_alarm_sum", "/type/enumerators/0",
         row(512,
             "Upper Limit Alarm  |de|Oberer Alarmgrenzwert  |fr|Limite d'alarme supérieure  |it|Valore limite "
             "superiore allarme   |es|Valor límite superior de la alarma")},
        {"func1_ai_batch_id", "/type/size", 4},
        {"func1_ai_batch_phase", "/handling", kReadWrite},
        // output, scales, unit code, decimal point
        {"func1_ai_OUT", "/type/default", 0.0},
        {"func1_ai_OUT_STATUS_QUALITY", "/help", nullptr},
        {"func1_ai_OUT_STATUS_QUALITY", "/type/maxEnumIndex", 41},
        {"func1_ai_OUT_STATUS_QUALITY", "/type/default", 32},
        {"func1_ai_OUT_STATUS_QUALITY", "/type/enumerators/0",
         row(32, "Good  |de|Gut  |fr|Bon  |it|Buono  |es|Bueno ")},
        {"func1_ai_OUT_STATUS_QUALITY", "/type/enumerators/9",
         row(16, "Uncertain  |de|Unsicher  |fr|Douteux  |it|Incerto  |es|Inseguro")},
        {"func1_ai_OUT_STATUS_LIMIT", "/type/default", nullptr},
        {"func1_ai_OUT_STATUS_LIMIT", "/type/enumerators/0", row(0, "OK  |fr|OK  |it|OK  |es|OK")},
        {"func1_ai_PV_SCALE_UPPER_RANGE_VALUE", "/type/default", 100.0},
        {"func1_ai_PV_SCALE_LOWER_RANGE_VALUE", "/label", "PV Scale Lower Range Value  |de|PV Messanfang"},
        {"func1_ai_OUT_SCALE_upper_range_value", "/type/default", 100.0},
        {"func1_ai_OUT_SCALE_lower_range_value", "/label", "Out Scale Lower Range Value  |de|Ausgang Unterwert"},
        {"func1_ai_OUT_SCALE_unit", "/class", Json::array({11, 14})},
        {"func1_ai_OUT_SCALE_unit", "/type/maxEnumIndex", 63259},
        {"func1_ai_OUT_SCALE_unit", "/type/default", 1351},
        {"func1_ai_OUT_SCALE_unit", "/type/enumerators/0", row(251, "|en|")},
        {"func1_ai_OUT_SCALE_unit", "/type/enumerators/6", row(1019, "|en|\"")},
        {"func1_ai_OUT_SCALE_unit", "/type/enumerators/152", row(63259, "|en|ns")},
        {"func1_ai_OUT_SCALE_unit", "/label", text("Unit  |de|Einheit  |fr|Unité  |it|Unità  |es|Unidad")},
        {"func1_ai_OUT_SCALE_decimal_point", "/type/dedicated",
         Json::array({Json::array({0, "0"}), Json::array({1, "1"}), Json::array({2, "2"}), Json::array({3, "3"}),
                      Json::array({4, "4"}), Json::array({5, "5"}), Json::array({6, "6"}), Json::array({7, "7"})})},
        {"func1_ai_OUT_SCALE_decimal_point", "/type/default", 0},
        {"func1_ai_OUT_SCALE_decimal_point", "/type/maxRangeNo", -1},
        // linearisation, channel, filter time, fail-safe, limits
        {"func1_ai_LIN_TYPE", "/help", nullptr},
        {"func1_ai_LIN_TYPE", "/handling", kReadOnly},
        {"func1_ai_LIN_TYPE", "/type/default", nullptr},
        {"func1_ai_LIN_TYPE", "/type/maxEnumIndex", 253},
        {"func1_ai_LIN_TYPE", "/type/enumerators/0", row(0, "No Linearisation  |de|Keine Linearisierung")},
        {"func1_ai_LIN_TYPE", "/type/enumerators/56", row(240, "manuf.specific  |de|Herst.spezifisch")},
        {"func1_ai_LIN_TYPE", "/type/enumerators/69", row(253, "Special  |de|Speziell")},
        {"func1_ai_CHANNEL", "/type/maxEnumIndex", 0},
        {"func1_ai_CHANNEL", "/type/default", 273},
        {"func1_ai_CHANNEL", "/type/enumerators/3",
         row(310, "|en|SIGNAL STRENGTH|de|SIGNALSTÄRKE|fr|AMPL. SIGNAL|it|INTENSIT.SEGNALE")},
        {"func1_ai_CHANNEL", "/actions", Json{{"postEdit", Json::array({"method_change_channel1_offline"})}}},
        {"func1_ai_PV_FTIME", "/label", "Filter time|de|Filterzeit"},
        {"func1_ai_PV_FTIME", "/type/default", 0.0},
        {"func1_ai_FSAFE_TYPE", "/type/default", 1},
        {"func1_ai_FSAFE_TYPE", "/type/maxEnumIndex", 2},
        {"func1_ai_FSAFE_TYPE", "/type/enumerators/1", row(1, "last valid  |de|letzter gültige")},
        {"func1_ai_FSAFE_VALUE", "/label", "Failsafe value  |de|Wert Ausfallsicherung"},
        {"func1_ai_ALARM_HYS", "/help", nullptr},
        {"func1_ai_HI_HI_LIM", "/type/default", 3.40282e38},
        {"func1_ai_HI_LIM", "/type/default", 3.40282e38},
        {"func1_ai_LO_LIM", "/type/default", -3.40282e38},
        {"func1_ai_LO_LO_LIM", "/label", "Lower alarm limit  |de|Untere Alarmgrenze"},
        // alarm records
        {"func1_ai_HI_HI_ALM_UNACKNOWLEDGED", "/help", " "},
        {"func1_ai_HI_HI_ALM_UNACKNOWLEDGED", "/type/default", nullptr},
        {"func1_ai_LO_LO_ALM_SUBCODE", "/type/size", 2},
        {"func1_ai_HI_ALM_TIME_STAMP", "/type",
         Json{{"code", 18}, {"size", nullptr}, {"enumerators", Json::array()}, {"default", nullptr}}},
        {"func1_ai_HI_HI_ALM_STATE", "/type/maxEnumIndex", 0},
        {"func1_ai_HI_HI_ALM_STATE", "/type/default", 0},
        {"func1_ai_LO_ALM_STATE", "/label", "Lower warning status|de|Status untere Warnung"},
        {"func1_ai_LO_ALM_STATE", "/type/enumerators",
         Json::array(
             {row(0, "No Warning  |de|Keine Warnung  |fr|Pas de message  |it|Nessun avviso  |es|No advertencia"),
              row(1,
                  "Lower Limit Warning  |de|Unterer Warngrenzwert  |fr|Limite d'avertissement inférieure  |it|"
                  "Valore limite inferiore avviso   |es|Valor límite inferior de advertencia")})},
        {"func1_ai_LO_LO_ALM_STATE", "/type/enumerators/0/1",
         "No Alarm  |de|Kein Alarm  |fr|Pas d'alarme  |it|Nessun allarme  |es|No alarma"},
        {"func1_ai_LO_LO_ALM_VALUE", "/handling", kReadOnly},
        {"func1_ai_LO_LO_ALM_VALUE", "/class", Json::array({9, 14})},
        // simulation and output unit text
        {"func1_ai_SIMULATE_value", "/class", Json::array({11, 14})},
        {"func1_ai_SIMULATE_status_quality", "/type/maxEnumIndex", 0},
        {"func1_ai_SIMULATE_status_quality", "/type/default", 32},
        {"func1_ai_SIMULATE_status_quality", "/type/enumerators/17",
         row(25, "Uncertain: Sensor calibration  |de|Unsicher: Sensorabgleich")},
        {"func1_ai_SIMULATE_status_limit", "/type/default", nullptr},
        {"func1_ai_SIMULATE_status_limit", "/label", "Simulation Status  |de|Simulation Status"},
        {"func1_ai_SIMULATE_simulation_enabled", "/class", Json::array({14})},
        {"func1_ai_SIMULATE_simulation_enabled", "/type/default", 0},
        {"func1_ai_SIMULATE_simulation_enabled", "/type/enumerators/0",
         row(0, "Disabled  |de|Gesperrt  |fr|Inhibé  |it|Disabilitato  |es|Inhibido")},
        {"func1_ai_OUT_UNIT_TEXT", "/type",
         Json{{"code", 7}, {"size", 16}, {"enumerators", Json::array()}, {"default", "l/s"}}},
        {"func1_ai_OUT_UNIT_TEXT", "/handling", kReadWrite},
    };
    // Each item is shown once and cached, however many spots refer to it.
    std::map<std::string, Json> seen;
    for (const Spot& s : spots) {
        if (seen.count(s.item) == 0) seen[s.item] = show(s.item);
        // at() with a json_pointer throws when the path is missing, so a missing attribute fails
        // the test instead of comparing as null.
        EXPECT_EQ(seen[s.item].at(Json::json_pointer(s.pointer)), s.expected) << s.item << s.pointer;
    }

    // Enumeration sizes, and texts with their exact length and blanks.
    EXPECT_EQ(seen["func1_ai_OUT_SCALE_unit"]["type"]["enumerators"].size(), 153u);
    EXPECT_EQ(seen["func1_ai_LIN_TYPE"]["type"]["enumerators"].size(), 70u);
    EXPECT_EQ(seen["func1_ai_OUT_STATUS_QUALITY"]["type"]["enumerators"].size(), 25u);
    EXPECT_EQ(seen["func1_ai_SIMULATE_status_quality"]["type"]["enumerators"].size(), 27u);
    // The stored default is 3.40282e38, which is not FLT_MAX (about 3.4028234663852886e38) widened
    // to double.
    EXPECT_NE(show("func1_ai_HI_HI_LIM")["type"]["default"], static_cast<double>(FLT_MAX));
    // Help is read from the objects themselves, so the sizes count the stored bytes, blanks and
    // non-ASCII bytes included.
    std::unique_ptr<CDDObject> unit = session.attributes(id("func1_ai_OUT_SCALE_unit"));
    std::unique_ptr<CDDObject> decimal = session.attributes(id("func1_ai_OUT_SCALE_decimal_point"));
    std::unique_ptr<CDDObject> upper = session.attributes(id("func1_ai_OUT_SCALE_upper_range_value"));
    std::unique_ptr<CDDObject> stRev = session.attributes(id("func1_ai_st_rev"));
    const auto help = [](const std::unique_ptr<CDDObject>& o) {
        return dynamic_cast<const CDDVariable&>(*o).help()->str();
    };
    EXPECT_EQ(help(unit).size(), 913u);
    EXPECT_EQ(help(decimal).size(), 240u);
    EXPECT_EQ(help(upper).size(), 576u);
    EXPECT_EQ(help(stRev).size(), 661u);
    // rfind with position 0 is a prefix test. The three blanks inside the text and the trailing
    // blank checked next are kept exactly as stored.
    EXPECT_EQ(help(upper).rfind("Upper Value (Output Signal Range): Upper range value of the process   variable (100%) "
                                "in engineering units.  |de|",
                                0),
              0u);
    EXPECT_EQ(help(upper).back(), ' ');
}

TEST_F(AiBlock1, SpotChecksOfCommandsCollectionBlockAndRelation)
{
    // Builds the [item, mask] pairs in the form transactions list them; mask 0 takes the whole
    // item.
    const auto items = [](std::initializer_list<std::pair<const char*, int>> l) {
        Json out = Json::array();
        for (const auto& [name, mask] : l) out.push_back(Json::array({name, mask}));
        return out;
    };
    Json j = show("read_func1_ai_blk");
    EXPECT_EQ(j["index"], 0);
    EXPECT_EQ(j["transactions"][0]["reply"], items({{"func1_ai_blk_reserve", 0},
                                                    {"func1_ai_blk_object", 0},
                                                    {"func1_ai_blk_parent_class", 0},
                                                    {"func1_ai_blk_class", 0},
                                                    {"func1_ai_blk_dd_reference", 0},
                                                    {"func1_ai_blk_dd_rev", 0},
                                                    {"func1_ai_blk_profile", 0},
                                                    {"func1_ai_blk_profile_rev", 0},
                                                    {"func1_ai_blk_execution_time", 0},
                                                    {"func1_ai_blk_num_parameters", 0},
                                                    {"func1_ai_blk_index_view_1", 0},
                                                    {"func1_ai_blk_num_view_lists", 0}}));
    j = show("read_func1_ai_alarm");
    EXPECT_EQ(j["index"], 7);
    EXPECT_EQ(j["transactions"][0]["reply"], items({{"func1_ai_current_state_alarm_sum", 0},
                                                    {"func1_ai_unacknowledged_state_alarm_sum", 0},
                                                    {"func1_ai_unreported_state_alarm_sum", 0},
                                                    {"func1_ai_disabled_state_alarm_sum", 0}}));
    j = show("write_func1_ai_OUT");
    EXPECT_EQ(j["operation"], 3);
    EXPECT_EQ(j["index"], 10);
    // The masks 0xFC and 0x03 are complementary (0xFC | 0x03 = 0xFF) and divide the output status
    // between quality and limit.
    EXPECT_EQ(j["transactions"], Json::array({Json{{"number", 0},
                                                   {"request", items({{"func1_ai_OUT", 0},
                                                                      {"func1_ai_OUT_STATUS_QUALITY", 0xFC},
                                                                      {"func1_ai_OUT_STATUS_LIMIT", 0x03}})},
                                                   {"reply", Json::array()}}}));
    const Json description = text(
        "Unable to read! Possibly not supported by device.  |de|Lesen nicht möglich! Wird möglicherweise nicht vom "
        "Gerät unterstützt.");
    Json codes = Json::array();
    // Five codes, each with kind 2, the same description and an empty last field, which matches
    // the five codes every command is checked for in the first test.
    for (int code : {0x80C300, 0x80B000, 0x80B100, 0x80BA00, 0x80A000})
        codes.push_back(Json::array({code, 2, description, ""}));
    EXPECT_EQ(j["responseCodes"], codes);
    j = show("read_func1_ai_SIMULATE");
    EXPECT_EQ(j["index"], 34);
    EXPECT_EQ(j["transactions"][0]["reply"], items({{"func1_ai_SIMULATE_status_quality", 0xFC},
                                                    {"func1_ai_SIMULATE_status_limit", 0x03},
                                                    {"func1_ai_SIMULATE_value", 0},
                                                    {"func1_ai_SIMULATE_simulation_enabled", 0}}));
    // Relative indexes of the single-value parameters, read and write alike.
    const std::map<std::string, int> indexes = {
        {"write_func1_ai_pv", 11},          {"read_func1_ai_out_scale", 12},      {"write_func1_ai_LIN_TYPE", 13},
        {"read_func1_ai_CHANNEL", 14},      {"write_func1_ai_PV_FTIME", 16},      {"read_func1_ai_FSAFE_TYPE", 17},
        {"write_func1_ai_FSAFE_VALUE", 18}, {"read_func1_ai_ALARM_HYS", 19},      {"write_func1_ai_HI_HI_LIM", 21},
        {"read_func1_ai_HI_LIM", 23},       {"write_func1_ai_LO_LIM", 25},        {"read_func1_ai_LO_LO_LIM", 27},
        {"read_func1_ai_LO_LO_ALM", 33},    {"write_func1_ai_OUT_UNIT_TEXT", 35}, {"read_func1_ai_batch", 8},
    };
    for (const auto& [name, index] : indexes) EXPECT_EQ(show(name)["index"], index) << name;

    j = show("func1_ai");
    EXPECT_EQ(j["label"], "");
    const char* const members[][2] = {
        {"blk_object", "func1_ai_blk_object"},   {"st_rev", "func1_ai_st_rev"},
        {"tag_desc", "func1_ai_tag_desc"},       {"strategy", "func1_ai_strategy"},
        {"alert_key", "func1_ai_alert_key"},     {"target_mode", "func1_ai_target_mode"},
        {"actual_mode", "func1_ai_actual_mode"}, {"permitted_mode", "func1_ai_permitted_mode"},
        {"normal_mode", "func1_ai_normal_mode"}, {"current_state_alarm_sum", "func1_ai_current_state_alarm_sum"}};
    Json expected = Json::array();
    // Each member appears as [member name, item, "", ""].
    for (const auto& m : members) expected.push_back(Json::array({m[0], m[1], "", ""}));
    EXPECT_EQ(j["members"], expected);

    j = show("function_block_1");
    EXPECT_EQ(j["blockType"], 2);
    EXPECT_EQ(j["number"], 1);
    EXPECT_EQ(j["blockKind"], 0);

    // The refresh relation re-reads the actual mode after the target mode changes.
    j = show("func1_ai_refresh");
    EXPECT_EQ(j["reread"], Json::array({"func1_ai_actual_mode"}));
    EXPECT_EQ(j["changed"], Json::array({"func1_ai_target_mode"}));
}
