// The identification and physical-block items (ids 1 to 119) as the host sees
// them through the package: spot checks of every kind against the device
// description, and what every one of them does with the store.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "item_json.h"
#include "records.h"
#include "session.h"

namespace {

// Each test opens its own package session. When the library does not open, SetUp stops the test
// before its body runs and prints the session's error. Every test shares the helpers below, which
// fetch items by name, journal one request, or keep an object alive for its type.
class PhysicalBlock : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(session.open(PackageLibrary::defaultPath())) << session.error(); }
    // The journal is switched off again here as well, so a test stopped between
    // journalEnable(true) and journalEnable(false) does not leave journaling on for the next test.
    void TearDown() override { ddsupport::journalEnable(false); }

    // A name the session cannot resolve records a non-fatal failure naming it. The negative id is
    // still returned, so the test goes on with it.
    DDLong id(const std::string& name)
    {
        const DDLong i = session.resolve(name);
        EXPECT_GE(i, 0) << name;
        return i;
    }

    // Goes through the session's attribute request under context ctx and turns the object into
    // Json with describeItem. When no object comes back, the result is an empty Json value, so the
    // comparisons that follow fail on it.
    Json item(const std::string& name, int ctx = 0)
    {
        std::unique_ptr<CDDObject> o = session.attributes(id(name), ctx);
        return o ? describeItem(*o) : Json();
    }

    // The journal of one attribute request on a fresh object of the item.
    std::vector<std::string> journal(DDLong item, int ctx = 0)
    {
        // The object comes from the host's factory rather than from session.attributes. The
        // journal then holds only what one calculateItemAttributes1 call does to an untouched
        // object.
        std::unique_ptr<CDDObject> o = session.host().newItemObject(item);
        // No object for the id gives an empty journal. The caller's ASSERT_FALSE(lines.empty())
        // turns that into a failure.
        if (!o)
            return {};
        // Journaling is on only around the one calculation. It is off again before o goes out of
        // scope, so destroying the object adds no lines.
        ddsupport::journalEnable(true);
        session.calculation().calculateItemAttributes1(ctx, o.get());
        std::vector<std::string> lines = ddsupport::journalTake();
        ddsupport::journalEnable(false);
        return lines;
    }

    // The type pointer is taken from the object, so the object is held in object_ rather than in a
    // local. The pointer stays usable until the next typeOf call replaces object_.
    const CDDType* typeOf(const std::string& name)
    {
        object_ = session.attributes(id(name));
        // An item that is not a variable gives nullptr, which callers assert against.
        const auto* v = dynamic_cast<const CDDVariable*>(object_.get());
        return v ? v->type() : nullptr;
    }

    PackageSession session;
    // Holds the object behind the last typeOf result; it is replaced at every call.
    std::unique_ptr<CDDObject> object_;
};

// Each enumerator is a [value, text] pair. The values are collected in the order the item lists
// them, so the comparisons also check their order.
std::vector<long long> enumValues(const Json& item)
{
    std::vector<long long> out;
    for (const auto& e : item["type"]["enumerators"])
        out.push_back(e[0].get<long long>());
    return out;
}

std::string enumText(const Json& item, long long value)
{
    for (const auto& e : item["type"]["enumerators"])
        if (e[0].get<long long>() == value)
            return e[1].get<std::string>();
    return "<none>";
}

// With start 0, substr never throws. An n beyond the length returns the whole string, so a short
// text simply compares unequal.
std::string startOf(const std::string& s, std::size_t n) { return s.substr(0, n); }

// rfind(prefix, 0) only tries position 0, so this counts the lines that start with prefix. For
// example, "ItemStore::" counts "ItemStore::getBlockObject(42, physical_block)".
long count(const std::vector<std::string>& lines, const std::string& prefix)
{
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

}  // namespace

// ---- every item of the section ------------------------------------------------

// Every item answers, ends with the attributes marked available, reads no
// current value, leaves nothing behind and answers the same twice.
TEST_F(PhysicalBlock, EveryItemAnswersAlikeWithoutCurrentValues)
{
    // The loop runs from the section's first id to its last. The final count of 119 pins both ends
    // of that range.
    int answered = 0;
    for (DDLong i = item::__VRX__phys_device_man_id; i <= item::read_phys_hw_write_protection; ++i) {
        SCOPED_TRACE(i);
        // The kind comes from the item the store received at build-all. An id the store lacks
        // yields -1, which the ASSERT reports for that id.
        const int kind =
            session.host().store().item(i) ? session.host().store().item(i)->getcDefinition()->getKind() : -1;
        ASSERT_GE(kind, 0);
        // The live-object count is taken before and after the journaled request, so every object
        // the request creates must be gone by the time it returns.
        const long long live = ddsupport::liveObjects();
        // Context 42 is an arbitrary value. Commands must hand it to getBlockObject unchanged.
        const std::vector<std::string> lines = journal(i, 42);
        EXPECT_EQ(ddsupport::liveObjects(), live);
        ASSERT_FALSE(lines.empty());
        // putAttributesAvailable(true) has to be the last call, and the count below makes it the
        // only one of its kind.
        EXPECT_EQ(lines.back(), "CDDObject::putAttributesAvailable(true)");
        EXPECT_EQ(count(lines, "CDDObject::putAttributesAvailable"), 1);
        // Only methods may read current values from the store; every other kind must not.
        if (kind != DD_OBJ_METHOD) {
            EXPECT_EQ(count(lines, "ItemStore::getItemValue"), 0);
        }
        if (kind == DD_OBJ_COMMAND) {
            // One store request, the first call, with the context value unchanged.
            EXPECT_EQ(lines.front(), "ItemStore::getBlockObject(42, physical_block)");
            EXPECT_EQ(count(lines, "ItemStore::"), 1);
        }
        // A variable's first call clears its label to an empty string.
        if (kind == DD_OBJ_VARIABLE) {
            EXPECT_EQ(lines.front(), "CDDVariable::putLabel(\"\")");
        }
        // Two separate requests are compared through describeItem, so an answer may not depend on
        // an earlier request.
        std::unique_ptr<CDDObject> first = session.attributes(i);
        std::unique_ptr<CDDObject> second = session.attributes(i);
        EXPECT_EQ(describeItem(*first), describeItem(*second));
        ++answered;
    }
    EXPECT_EQ(answered, 119);
}

// ---- header variables (41-56) ----------------------------------------------------

TEST_F(PhysicalBlock, HeaderVariables)
{
    // The tag is type code 7 with size 32, no enumerators and no default. Its label holds
    // non-ASCII text, which is passed through bytesToJsonText before the comparison.
    const Json tag = item("phys_tag_desc");
    EXPECT_EQ(tag["type"], Json::parse(R"({"code":7,"size":32,"enumerators":[],"default":null})"));
    EXPECT_EQ(tag["handling"], Json::parse(R"({"read":true,"write":true})"));
    EXPECT_EQ(tag["label"], bytesToJsonText("TAG  |fr|Repère de l'appareil  |it|TAG  |es|TAG"));

    const Json rev = item("phys_blk_profile_rev");
    // The default 768 is itself one of the enumerators, and its text is checked below.
    // maxEnumIndex is compared as the package gives it, 0 here and 16514 for phys_blk_profile.
    EXPECT_EQ(rev["type"]["default"], 768);
    EXPECT_EQ(rev["type"]["maxEnumIndex"], 0);
    EXPECT_EQ(enumValues(rev), (std::vector<long long>{602, 603, 604, 605, 606, 607, 608, 609, 610, 611, 768}));
    EXPECT_EQ(enumText(rev, 768), "3.0");

    const Json cls = item("phys_blk_class");
    EXPECT_EQ(cls["type"]["default"], 250);
    EXPECT_EQ(enumValues(cls), std::vector<long long>{250});

    const Json profile = item("phys_blk_profile");
    EXPECT_EQ(profile["type"]["maxEnumIndex"], 16514);
    EXPECT_EQ(profile["type"]["default"], nullptr);
    EXPECT_EQ(enumValues(profile), (std::vector<long long>{16385, 16386, 16513, 16514}));

    // The label of phys_blk_dd_rev must keep its trailing space; it is not trimmed.
    EXPECT_EQ(item("phys_blk_dd_rev")["label"].get<std::string>().back(), ' ');
    const Json reserve = item("phys_blk_reserve");
    EXPECT_EQ(reserve["type"]["display"], "%u");
    EXPECT_EQ(reserve["type"]["edit"], "%u");
    EXPECT_EQ(reserve["type"]["size"], 1);
    EXPECT_EQ(reserve["class"], Json::array({14}));
    EXPECT_EQ(item("phys_st_rev")["type"]["default"], 0);

    // Of the header only the tag, the strategy and the alert key are written.
    for (DDLong i = item::phys_blk_reserve; i <= item::phys_alert_key; ++i) {
        std::unique_ptr<CDDObject> o = session.attributes(i);
        const Json j = describeItem(*o);
        // This relies on the header ids being consecutive. Ids from 54 up to the alert key are
        // writable, and the ids below them are read-only.
        EXPECT_EQ(j["handling"]["write"], i >= 54) << j["name"];
        EXPECT_EQ(j["unit"], nullptr) << j["name"];
        EXPECT_EQ(j["actions"], Json::object()) << j["name"];
    }
}

// ---- modes, alarm sums, diagnosis (57-64, 70-73) -----------------------------------

TEST_F(PhysicalBlock, ModesAlarmSumsAndDiagnosis)
{
    // The four mode variables share their enumerators, default and maxEnumIndex. Only the
    // permitted mode has type code 5 instead of 4, and only the target mode is writable.
    for (const char* name : {"phys_target_mode", "phys_actual_mode", "phys_permitted_mode", "phys_normal_mode"}) {
        SCOPED_TRACE(name);
        const Json m = item(name);
        EXPECT_EQ(m["type"]["code"], std::string(name) == "phys_permitted_mode" ? 5 : 4);
        EXPECT_EQ(m["type"]["default"], 8);
        EXPECT_EQ(m["type"]["maxEnumIndex"], 0);
        EXPECT_EQ(enumValues(m), (std::vector<long long>{2, 8, 16, 32, 128}));
        // The text of mode value 2 ends in a space, which is kept.
        EXPECT_EQ(enumText(m, 2).back(), ' ');
        EXPECT_EQ(m["handling"]["write"], std::string(name) == "phys_target_mode");
    }
    // The actual mode alone carries class 9 besides 14.
    EXPECT_EQ(item("phys_actual_mode")["class"], Json::array({9, 14}));

    for (const char* name : {"phys_current_state_alarm_sum", "phys_unacknowledged_state_alarm_sum",
                             "phys_unreported_state_alarm_sum", "phys_disabled_state_alarm_sum"}) {
        const Json a = item(name);
        EXPECT_EQ(a["type"]["size"], 2) << name;
        // Each alarm sum has exactly two values, 0 and 0x8000, with 0 listed first.
        EXPECT_EQ(enumValues(a), (std::vector<long long>{0, 0x8000})) << name;
        EXPECT_EQ(startOf(enumText(a, 0), 8), "No Alarm") << name;
        EXPECT_EQ(a["handling"]["write"], false) << name;
    }

    const Json diagnosis = item("phys_diagnosis");
    // The top bit appears as -2147483648 because enumValues reads the values as signed long long.
    // The list starts with 0 and then gives the bits in the package's order.
    const std::vector<long long> bits{0,          0x01000000, 0x02000000,    0x04000000, 0x08000000, 0x10000000,
                                      0x20000000, 0x40000000, -2147483648LL, 0x00010000, 0x00020000, 0x00040000,
                                      0x00080000, 0x00100000, 0x00200000,    0x00400000, 0x00800000, 0x00000080};
    EXPECT_EQ(enumValues(diagnosis), bits);
    EXPECT_EQ(diagnosis["type"]["default"], 0);
    EXPECT_EQ(diagnosis["type"]["maxEnumIndex"], 0);
    EXPECT_EQ(startOf(enumText(diagnosis, 0), 9), "Status OK");
    EXPECT_EQ(
        diagnosis["label"],
        "Diagnosis  |de|Diagnose  |fr|Diagnostic de l'appareil   |it|Stato del dispositivo  |es|Estado del aparato");

    const Json mask = item("phys_diagnosis_mask");
    // The mask lists the same bits without the leading 0.
    EXPECT_EQ(enumValues(mask), std::vector<long long>(bits.begin() + 1, bits.end()));
    EXPECT_EQ(mask["type"]["default"], nullptr);
    // The mask has no default, and its maxEnumIndex is the same negative top-bit value.
    EXPECT_EQ(mask["type"]["maxEnumIndex"], -2147483648LL);
    EXPECT_EQ(mask["class"], Json::array({14}));

    // The helps of the bits, the same in both variables; the others are empty.
    const std::map<DDLong, std::string> helps{
        {0x20000000, "  |es|Error de medición. "},
        {bitValue(0x80000000), "  |it|Autocompensazione errata.  |es|Error en la autocompensación."},
        {0x00040000, "  |es|Configuración no válida. "},
        {0x00080000, "  |es|Ejecutado reinicio (arranque en caliente)"},
        {0x00800000, "Ident Number Violation: Message during cyclical operation"},  // the start of a long help
    };
    for (const char* name : {"phys_diagnosis", "phys_diagnosis_mask"}) {
        SCOPED_TRACE(name);
        // typeOf replaces object_, so t is only used within this iteration.
        const CDDType* t = typeOf(name);
        ASSERT_NE(t, nullptr);
        for (const CDDBitEnumerator& b : t->bitEnumerators().items()) {
            // Every bit enumerator carries both a help and a method, and the method is always
            // empty.
            ASSERT_TRUE(b.help().has_value());
            ASSERT_TRUE(b.method().has_value());
            EXPECT_TRUE(b.method()->isEmpty());
            const std::string help = b.help()->str();
            const auto expected = helps.find(b.value());
            // Any bit absent from the map must have an empty help, in both variables.
            if (expected == helps.end()) {
                EXPECT_EQ(help, "") << b.value();
            } else {
                // The help of 0x00800000 is long, so only its start is compared. Every other
                // listed help must match whole.
                const bool whole = expected->first != 0x00800000;
                EXPECT_EQ(whole ? help : startOf(help, expected->second.size()), expected->second) << b.value();
            }
        }
    }

    const Json extension = item("phys_diagnosis_extension");
    // The extension, like the tag, is type code 7 with no enumerators, but with size 6.
    EXPECT_EQ(extension["type"], Json::parse(R"({"code":7,"size":6,"enumerators":[],"default":null})"));
    EXPECT_EQ(extension["class"], Json::array({9, 14}));
    EXPECT_EQ(item("phys_diagnosis_extension_mask")["class"], Json::array({14}));
}

// ---- device data (65-69, 74-82) ----------------------------------------------------

TEST_F(PhysicalBlock, DeviceDataAndTheManufacturers)
{
    const Json man = item("phys_device_man_id");
    std::vector<long long> codes;
    // The expected manufacturer codes are 1 to 113 followed by 250 to 253, in that order. The
    // default, 252, is one of them.
    for (long long c = 1; c <= 113; ++c)
        codes.push_back(c);
    for (long long c : {250, 251, 252, 253})
        codes.push_back(c);
    EXPECT_EQ(enumValues(man), codes);
    EXPECT_EQ(man["type"]["default"], 252);
    EXPECT_EQ(man["type"]["maxEnumIndex"], 0);
    EXPECT_EQ(startOf(enumText(man, 252), 7), "Unknown");
    // The same text appears for three codes, so enumerator texts are not unique within an item.
    for (long long c : {5, 18, 22})
        EXPECT_EQ(enumText(man, c), "Elsag Bailey");
    EXPECT_EQ(enumText(man, 17), "Brenholt");
    EXPECT_EQ(enumText(man, 1), "Acromag");
    EXPECT_EQ(enumText(man, 113), "Apparatebau Hundsbach");

    const Json locking = item("phys_write_locking");
    // The enumerators are listed as 2457 and then 0. The default is the first of them, and the
    // text of 0 has no |es| part.
    EXPECT_EQ(enumValues(locking), (std::vector<long long>{2457, 0}));
    EXPECT_EQ(locking["type"]["default"], 2457);
    EXPECT_EQ(enumText(locking, 0).find("|es|"), std::string::npos);
    const Json protection = item("phys_hw_write_protection");
    EXPECT_EQ(enumValues(protection), (std::vector<long long>{1, 0}));
    EXPECT_EQ(protection["type"]["default"], 0);
    EXPECT_EQ(protection["handling"], Json::parse(R"({"read":true,"write":false})"));
    for (const char* name : {"phys_write_locking", "phys_local_operation_enable", "phys_ident_number"})
        EXPECT_EQ(item(name)["handling"]["write"], true) << name;
    EXPECT_EQ(item("phys_ident_number")["label"].get<std::string>().find("|de|"), std::string::npos);

    // The three kinds of default are kept apart: no default (null), an empty string, and a single
    // space.
    EXPECT_EQ(item("phys_device_ser_num")["type"]["default"], nullptr);
    EXPECT_EQ(item("phys_device_certification")["type"]["default"], " ");
    EXPECT_EQ(item("phys_descriptor")["type"]["default"], "");
    EXPECT_EQ(item("phys_message")["type"]["default"], "");
    EXPECT_EQ(item("phys_device_id")["type"]["default"], "QUINTAVOR M");
    EXPECT_EQ(item("phys_install_date")["type"]["default"], "01.10.1998");
    EXPECT_EQ(item("phys_software_rev")["type"]["size"], 16);

    // The factory reset is type code 2, with %d for display and edit, no enumerators and no
    // default.
    const Json reset = item("phys_factory_reset");
    EXPECT_EQ(reset["type"]["code"], 2);
    EXPECT_EQ(reset["type"]["display"], "%d");
    EXPECT_EQ(reset["type"]["edit"], "%d");
    EXPECT_EQ(reset["type"]["enumerators"], Json::array());
    EXPECT_EQ(reset["type"]["default"], nullptr);
}

// ---- commands (2, 5, 8, 34, 83-119) -----------------------------------------------

TEST_F(PhysicalBlock, Commands)
{
    // The block read has operation 2 and one transaction, number 0, with an empty request. Its
    // reply lists the twelve header variables in order.
    const Json blk = item("read_phys_blk");
    EXPECT_EQ(blk["block"], "physical_block");
    EXPECT_EQ(blk["index"], 0);
    EXPECT_EQ(blk["operation"], 2);
    ASSERT_EQ(blk["transactions"].size(), 1u);
    EXPECT_EQ(blk["transactions"][0]["number"], 0);
    EXPECT_EQ(blk["transactions"][0]["request"], Json::array());
    std::vector<std::string> header;
    for (const auto& d : blk["transactions"][0]["reply"]) {
        // The second element of every reply entry is 0.
        EXPECT_EQ(d[1], 0);
        header.push_back(d[0]);
    }
    EXPECT_EQ(header, (std::vector<std::string>{"phys_blk_reserve", "phys_blk_object", "phys_blk_parent_class",
                                                "phys_blk_class", "phys_blk_dd_reference", "phys_blk_dd_rev",
                                                "phys_blk_profile", "phys_blk_profile_rev", "phys_blk_execution_time",
                                                "phys_blk_num_parameters", "phys_blk_index_view_1",
                                                "phys_blk_num_view_lists"}));

    // The write has operation 3 and mirrors the read: the variable goes in the request, and the
    // reply is empty.
    const Json write = item("write_phys_tag_desc");
    EXPECT_EQ(write["operation"], 3);
    EXPECT_EQ(write["transactions"][0]["request"], Json::parse(R"([["phys_tag_desc",0]])"));
    EXPECT_EQ(write["transactions"][0]["reply"], Json::array());

    EXPECT_EQ(item("read_phys_diagnosis_extension")["index"], 14);
    EXPECT_EQ(item("read_phys_diagnosis_extension")["transactions"][0]["reply"][0][0], "phys_diagnosis_extension");
    EXPECT_EQ(item("read_phys_diagnosis_mask")["index"], 15);
    EXPECT_EQ(item("read_phys_diagnosis_mask")["transactions"][0]["reply"][0][0], "phys_diagnosis_mask");

    // Every write command pairs with the read command one id below it.
    int writes = 0;
    // This pairing relies on each write's id being exactly one above its read's. The first id,
    // read_phys_blk, is a read, so i - 1 never falls below the range.
    for (DDLong i = item::read_phys_blk; i <= item::read_phys_hw_write_protection; ++i) {
        const Json c = describeItem(*session.attributes(i));
        // None of the commands carries a slot or response codes.
        EXPECT_EQ(c["slot"], nullptr);
        EXPECT_EQ(c["responseCodes"], nullptr);
        if (c["operation"] != 3)
            continue;
        ++writes;
        const Json r = describeItem(*session.attributes(i - 1));
        EXPECT_EQ(r["operation"], 2) << c["name"];
        EXPECT_EQ(r["index"], c["index"]) << c["name"];
        EXPECT_EQ(r["transactions"][0]["reply"], c["transactions"][0]["request"]) << c["name"];
    }
    // Eleven writes were found in the command range.
    EXPECT_EQ(writes, 11);

    const Json numeric = item("read_phys_software_rev_numeric");
    EXPECT_EQ(numeric["index"], 8);
    // The numeric revision is read as seven separate variables, six numbered parts and a rest.
    EXPECT_EQ(numeric["transactions"][0]["reply"],
              Json::parse(R"([["phys_software_rev_000",0],["phys_software_rev_001",0],["phys_software_rev_002",0],
                              ["phys_software_rev_003",0],["phys_software_rev_004",0],["phys_software_rev_005",0],
                              ["phys_software_rev_rest",0]])"));
    EXPECT_EQ(item("read__VRX__software_rev")["transactions"][0]["reply"],
              Json::parse(R"([["__VRX__phys_software_rev",0]])"));
    EXPECT_EQ(item("read__VRX__software_rev")["index"], 8);
    EXPECT_EQ(item("read__VRX__phys_device_man_id")["index"], 10);
    EXPECT_EQ(item("read__VRX__phys_device_id")["index"], 11);
}

// The transaction sets the store got at build-all name the same variables as
// the commands' data items.
TEST_F(PhysicalBlock, CommandsAgreeWithTheirTransactionSets)
{
    // The transaction sets are keyed by (item id, transaction number), and only transaction 0 is
    // looked up.
    const auto& sets = session.host().store().transactions();
    // Ids 2, 5, 8 and 34 lie among the identification items but are commands.
    for (DDLong i : {2, 5, 8, 34})
        EXPECT_EQ(session.host().store().item(i)->getcDefinition()->getKind(), DD_OBJ_COMMAND);
    for (DDLong i = item::__VRX__phys_device_man_id; i <= item::read_phys_hw_write_protection; ++i) {
        const auto found = sets.find({i, 0});
        // An id without a transaction set, such as a variable or a menu, is skipped.
        if (found == sets.end())
            continue;
        const Json c = describeItem(*session.attributes(i));
        // An absent list becomes an empty array, the same as a command with no data items. Each
        // name is paired with 0 to match describeItem's [name, 0] layout.
        const auto names = [](const std::optional<std::vector<CDDDefinition>>& defs) {
            Json out = Json::array();
            if (defs)
                for (const CDDDefinition& d : *defs)
                    out.push_back(Json::array({d.getName().str(), 0}));
            return out;
        };
        EXPECT_EQ(names(found->second.request), c["transactions"][0]["request"]) << c["name"];
        EXPECT_EQ(names(found->second.reply), c["transactions"][0]["reply"]) << c["name"];
    }
}

// ---- menus ---------------------------------------------------------------------------

TEST_F(PhysicalBlock, Menus)
{
    // An entry counts as qualified only when its qualification is exactly [1]; any other value,
    // including none, gives false.
    const auto entries = [&](const std::string& name) {
        std::vector<std::pair<std::string, bool>> out;
        const Json menu = item(name);
        for (const auto& e : menu["entries"])
            out.emplace_back(e["item"], e["qualification"] == Json::array({1}));
        return out;
    };
    using E = std::vector<std::pair<std::string, bool>>;
    EXPECT_EQ(entries("Page_diagnosis_general"), (E{{"phys_tag_desc", true},
                                                    {"phys_device_man_id", false},
                                                    {"phys_device_id", false},
                                                    {"phys_device_ser_num", false},
                                                    {"phys_software_rev", false},
                                                    {"phys_hardware_rev", false},
                                                    {"phys_install_date", true},
                                                    {"phys_write_locking", true},
                                                    {"phys_diagnosis", false}}));
    EXPECT_EQ(entries("Tab_s_ident_opunit"),
              (E{{"phys_tag_desc", false}, {"phys_descriptor", false}, {"phys_message", false}}));
    EXPECT_EQ(entries("Tab_m_ident_opunit"),
              (E{{"phys_tag_desc", true}, {"phys_descriptor", false}, {"phys_message", false}}));
    EXPECT_EQ(entries("Page_reset"), (E{{"phys_diagnosis", false},
                                        {"method_phys_factory_reset_params", false},
                                        {"method_phys_factory_reset_warm", false},
                                        {"method_phys_factory_reset_address", false}}));
    const E sDevice = entries("Tab_s_ident_device");
    // The multi-device tab must hold the same entries in the same order as the single-device tab.
    // Only phys_ident_number and phys_install_date are qualified there; every other entry is not.
    E mDevice = sDevice;
    for (auto& [name, q] : mDevice)
        q = name == "phys_ident_number" || name == "phys_install_date";
    EXPECT_EQ(entries("Tab_m_ident_device"), mDevice);
    EXPECT_EQ(entries("Tab_s_certificates"), (E{{"phys_device_certification", true}}));

    const Json dialog = item("OnlineDialog_reset");
    const Json page = item("Page_reset");
    // The reset dialog repeats the label and help of its page.
    EXPECT_EQ(dialog["label"], page["label"]);
    EXPECT_EQ(dialog["help"], page["help"]);
    EXPECT_EQ(startOf(dialog["help"], 25), "Commands the field device");
    EXPECT_EQ(item("OnlineDialog_write_locking")["help"], item("phys_write_locking")["help"]);

    for (DDLong i : {14, 15, 16, 21, 22, 23, 24, 25, 36, 37, 38, 39}) {
        const Json m = describeItem(*session.attributes(i));
        EXPECT_EQ(m["access"], 1) << m["name"];
        // Every one of these menus has access 1. Each has a help except 15, 16 and 39.
        EXPECT_EQ(m["help"].is_null(), i != 15 && i != 16 && i != 39) << m["name"];
        EXPECT_EQ(m["actions"], Json::object()) << m["name"];
    }
}

// ---- method items and the block item ----------------------------------------------

TEST_F(PhysicalBlock, MethodItemsAndTheBlockItem)
{
    for (DDLong i : {17, 18, 19, 20, 35}) {
        SCOPED_TRACE(i);
        // Context 5 is used both for the journal and for the attribute request, and validity is
        // read in that same context.
        const std::vector<std::string> lines = journal(i, 5);
        const Json m = describeItem(*session.attributes(i, 5));
        EXPECT_EQ(m["class"], Json::array({14}));
        EXPECT_EQ(m["access"], i == 35 ? 1 : 0);
        EXPECT_EQ(m["validityAttribute"], session.validity(i, 5).value());
        // Each method item puts its label and its validity exactly once.
        EXPECT_EQ(count(lines, "CDDMethod::putLabel"), 1);
        EXPECT_EQ(count(lines, "CDDMethod::putValidity"), 1);
        // The numeric software revision puts its access first, the resets after the class.
        const auto access = std::find_if(lines.begin(), lines.end(),
                                         [](const std::string& l) { return l.rfind("CDDMethod::putAccess", 0) == 0; });
        const auto label = std::find_if(lines.begin(), lines.end(),
                                        [](const std::string& l) { return l.rfind("CDDMethod::putLabel", 0) == 0; });
        ASSERT_NE(access, lines.end());
        // The iterators are compared in the vector's order. Item 35 begins with putAccess, the
        // others do not, and in all of them the access comes before the label.
        EXPECT_EQ(access == lines.begin(), i == 35);
        EXPECT_LT(access, label);
    }
    EXPECT_EQ(item("method_phys_factory_reset_address")["label"],
              bytesToJsonText("Reset Address to '126'  |de|Rücksetzen der Adresse auf '126'  |fr|Remise de l'adresse à "
                              "'126'  |it|Riportare l'indirizzo su '126'  |es|Reponer dirección a '126'"));
    EXPECT_EQ(item("GetNumericSoftwareRevision")["label"], "GetNumericSoftwareRevision");

    // Type 0, number 1, kind 0 whatever the host's object carried.
    std::unique_ptr<CDDObject> block = session.host().newItemObject(item::physical_block);
    auto* b = dynamic_cast<CDDBlock*>(block.get());
    ASSERT_NE(b, nullptr);
    // Non-default values are set before the calculation, so its overwriting of them is visible.
    b->putType(2);
    b->putNumber(7);
    b->putBlockKind(3);
    session.calculation().calculateItemAttributes1(0, block.get());
    const Json j = describeItem(*block);
    EXPECT_EQ(j["blockType"], 0);
    EXPECT_EQ(j["number"], 1);
    EXPECT_EQ(j["blockKind"], 0);
}

// ---- identification items (1-13, 26-33) ---------------------------------------------

TEST_F(PhysicalBlock, IdentificationItems)
{
    // The identification copy of the manufacturer id has an empty label and no help. It is
    // read-only and names one post-read action.
    const Json man = item("__VRX__phys_device_man_id");
    EXPECT_EQ(man["label"], "");
    EXPECT_EQ(man["help"], nullptr);
    EXPECT_EQ(man["handling"], Json::parse(R"({"read":true,"write":false})"));
    EXPECT_EQ(man["actions"], Json::parse(R"({"postRead":["set_isOnline"]})"));
    EXPECT_EQ(man["type"]["code"], 2);

    const Json own = item("__VRX__device_man_id");
    // The device's own manufacturer id has default 17, no handling at all and class 12.
    EXPECT_EQ(own["type"]["default"], 17);
    EXPECT_EQ(own["handling"], nullptr);
    EXPECT_EQ(own["class"], Json::array({12}));

    const Json dd = item("__VRX__DD_device_id");
    EXPECT_EQ(dd["type"]["enumerators"], Json::parse(R"([[0,"MARVANTA 47 PBUS"]])"));
    EXPECT_EQ(dd["type"]["default"], nullptr);
    const Json ident = item("__VRX__ident_number");
    // Here maxEnumIndex equals the item's single enumerator value.
    EXPECT_EQ(ident["type"]["maxEnumIndex"], 5452);
    EXPECT_EQ(ident["type"]["enumerators"], Json::parse(R"([[5452,"Marvanta Flow / 47 / PA / V1.00.xx"]])"));
    EXPECT_EQ(item("__VRX__software_rev")["type"]["enumerators"], Json::parse(R"([[0,"V1.00"]])"));

    // The placeholders get label, class and type alone: what the host's object
    // carried in help, handling and unit stays.
    int size = 1;
    // The placeholders are 1, 2 and 4 bytes, and size doubles after each one.
    for (const char* name : {"__VRX__dummy__8bit", "__VRX__dummy__16bit", "__VRX__dummy__32bit"}) {
        SCOPED_TRACE(name);
        std::unique_ptr<CDDObject> o = session.host().newItemObject(id(name));
        auto* v = dynamic_cast<CDDVariable*>(o.get());
        ASSERT_NE(v, nullptr);
        // Help, unit, handling and classes 0, 17 and 9 are set before the calculation. The
        // expected class [0, 14, 17] shows class 9 cleared and 14 added, while 0 and 17 stay.
        v->putHelp("kept");
        v->putConstantUnit("kept");
        v->putHandling(0, true);
        v->getClass()->putClassInfo(0, true);
        v->getClass()->putClassInfo(17, true);
        v->getClass()->putClassInfo(9, true);
        session.calculation().calculateItemAttributes1(0, o.get());
        const Json j = describeItem(*o);
        EXPECT_EQ(j["help"], "kept");
        EXPECT_EQ(j["unit"], "kept");
        EXPECT_EQ(j["handling"]["write"], true);
        EXPECT_EQ(j["class"], Json::array({0, 14, 17}));
        EXPECT_EQ(j["label"], "");
        EXPECT_EQ(j["type"]["size"], size);
        EXPECT_EQ(j["type"]["display"], "%u");
        size *= 2;
    }

    const std::string softwareRevision = "Software Revision  |de|Software-Revision  |fr|Révision logiciel  "
                                         "|it|Versione software  |es|Revisión de software";
    // Every part from the numeric revision to the rest shares one label and is read-only.
    for (DDLong i = item::phys_software_rev_numeric; i <= item::phys_software_rev_rest; ++i) {
        const Json j = describeItem(*session.attributes(i));
        EXPECT_EQ(j["label"], bytesToJsonText(softwareRevision)) << i;
        EXPECT_EQ(j["handling"], Json::parse(R"({"read":true,"write":false})")) << i;
    }
    EXPECT_EQ(item("phys_software_rev_numeric")["type"]["default"], 0);
    // The rest part is 10 bytes, while the full revision above is 16.
    EXPECT_EQ(item("phys_software_rev_rest")["type"]["size"], 10);
}
