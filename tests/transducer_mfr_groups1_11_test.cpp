// Manufacturer transducer groups 1 and 7-11: which items each lock rule
// governs, the lock state, the system-unit chains and the units that follow
// assignments, the choices offered by I/O type, GSD selection, access state
// and K-MEM state, and spot checks of items as the host sees them.
#include <gtest/gtest.h>

#include "section_checks.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "catalogue.h"
#include "item_json.h"
#include "journal.h"
#include "session.h"

namespace {

using Lines = std::vector<std::string>;

// The same lock-state values as the group 12-24 tests; 0 is used as a state outside the
// enumeration.
constexpr int kLocked = 61954;
constexpr int kCustomer = 61955;
constexpr int kService = 61956;
constexpr int kAdministrator = 61957;

// The items of these groups that other sections answer for: the unit-code
// selection variables between them and one bus-slave parameter.
const std::set<std::string> kOtherSections = {
    "_VRXGSD_C1_Timeout",
    "TRD1_LOW_FLOW_CUTOFF_UNIT",
    "TRD1_TRD_ELECTRONIC_TEMPERATURE_UNIT",
    "TRD7_MEASVARVOLFLOW_UNIT",
    "TRD7_MEASVARSOUNDVELOCITY_UNIT",
    "TRD7_MEASVARFLOWVELOCITY_UNIT",
    "TRD9_HMIHUNDREDPERCENTVAL_UNIT",
    "TRD9_HMIHUNDREDPERCENTVALLINE2_UNIT",
    "TRD11_PROCPARAREFERENCETEMP_UNIT",
};

// A stored text as the inspector shows it.
Json text(const char* bytes) { return bytesToJsonText(bytes); }

// Read is always expected true; only write varies between items and states.
Json handling(bool write) { return Json{{"read", true}, {"write", write}}; }

class TransducerMfrGroups1To11 : public SectionTest {
protected:
    // Every item of these groups, in id order.
    std::vector<const CatalogueItem*> items()
    {
        std::vector<const CatalogueItem*> out;
        // Inclusive id span from the group 1 block object to the last group 11 item; gaps with no
        // catalogue row are skipped, and so is any name in kOtherSections.
        for (DDLong i = item::TRD1_BLOCK_OBJECTReserved; i <= item::TRD11_PROCPARALOWFLOWCUTONVAL; ++i) {
            const CatalogueItem* row = catalogue::find(i);
            if (row != nullptr && kOtherSections.count(row->name) == 0) out.push_back(row);
        }
        return out;
    }

    // The names of the variables that are writable now.
    std::set<std::string> writable()
    {
        // Issues one show request per variable on every call, so the result reflects the lock
        // state and upload flag set just before.
        std::set<std::string> out;
        for (const CatalogueItem* row : items()) {
            if (row->kind != DD_OBJ_VARIABLE) continue;
            if (show(row->name)["handling"]["write"] == true) out.insert(row->name);
        }
        return out;
    }

    // The enumerator values an item offers now.
    std::vector<long> values(const std::string& name)
    {
        std::vector<long> out;
        const Json j = show(name);
        for (const Json& e : j["type"]["enumerators"]) out.push_back(e[0].get<long>());
        return out;
    }

    // The store reads of one request, by variable name.
    std::vector<std::string> reads(const std::string& name)
    {
        std::vector<std::string> out;
        // Only reads whose first argument is 0 count. The prefix and the closing parenthesis are
        // cut off, so "ItemStore::getItemValue(0, onUpload)" yields "onUpload".
        const std::string prefix = "ItemStore::getItemValue(0, ";
        for (const std::string& line : journal(name))
            if (line.rfind(prefix, 0) == 0) out.push_back(line.substr(prefix.size(), line.size() - prefix.size() - 1));
        return out;
    }
};

}  // namespace

// ---- every item ---------------------------------------------------------------------

TEST_F(TransducerMfrGroups1To11, EveryItemAnswersAsItsCatalogueRowDefinesIt)
{
    // Methods must carry class 14 and the validity attribute; every other item, all of them
    // variables here, must have a null help.
    const auto variablesAndMethods = [](const CatalogueItem& row, const Json& j) {
        if (row.kind == DD_OBJ_METHOD) {
            EXPECT_EQ(j["class"], Json::array({14}));
            EXPECT_EQ(j["validityAttribute"], true);
            return;
        }
        EXPECT_EQ(j["help"], nullptr);  // manufacturer items carry no help
    };
    // 91 variables and 5 methods; any other kind in the span would fail the count.
    expectItemsAnswerAsTheirCatalogueRows(session, idsOf(items()), {{DD_OBJ_VARIABLE, 91}, {DD_OBJ_METHOD, 5}},
                                          variablesAndMethods);
}

TEST_F(TransducerMfrGroups1To11, RepeatedRequestsKeepNothing)
{
    // States that take the longest paths: conditional entries present and
    // nested unit chains taken.
    set("TRD9_HMISTATELOCKING", kAdministrator);
    set("TRD14_VERSIONINFOINPOUTPTYPE", 63320);
    set("PHY1_IDENT_NUMBER_SELECTOR", 1);
    set("TRD10_QUICKSETUPKMEMSTATE", 2);
    set("TRD11_PROCPARAASSIGNLOWFLOW", 61580);
    set("TRD9_HMIASSIGNLINE", 61959);
    set("TRD9_HMIASSIGNLINE2", 61964);
    set("TRD8_SYSUNITVOLFLOW", 32814);
    set("TRD8_SYSUNITFLOWSPEED", 1067);
    expectRepeatedRequestsKeepNothing(session, item::TRD1_BLOCK_OBJECTReserved, item::TRD11_PROCPARALOWFLOWCUTONVAL);
}

// ---- handling ----------------------------------------------------------------------

TEST_F(TransducerMfrGroups1To11, WriteHandlingFollowsEachItemsRule)
{
    // Writable in every state: the access codes, the host-local lock-state
    // copies and the reference temperature.
    const std::set<std::string> always = {
        "TRD9_HMIACCESSCODE",          "TRD9_HMIACCESSCODE_online_local", "TRD9_HMIACCESSCODE_offline_local",
        "TRD9_HMIACCESSCODE_backup",   "TRD9_HMIPRIVATECODE",             "TRD9_HMIPRIVATECODE_backup",
        "TRD9_HMISTATELOCKING_backup", "TRD9_HMISTATELOCKING_read_once",  "TRD11_PROCPARAREFERENCETEMP",
    };
    // Items under the stricter rule: writable with service or administrator access, and also while
    // uploading even when locked.
    const std::set<std::string> strict = {"TRD8_SYSUNITTEMPERATURE", "TRD8_SYSUNITCINVISCOSITY"};

    set("TRD9_HMISTATELOCKING", kLocked);
    // Locked without uploading: only the always-writable items.
    EXPECT_EQ(writable(), always);
    set("onUpload", 1);
    std::set<std::string> expected = always;
    expected.insert(strict.begin(), strict.end());
    // Locked while uploading adds the two strict items but none of the lock rule's items.
    EXPECT_EQ(writable(), expected);

    // Customer access: the lock rule's items besides, the strict ones not.
    set("onUpload", 0);
    set("TRD9_HMISTATELOCKING", kCustomer);
    const std::set<std::string> customer = writable();
    std::set<std::string> lockRule;
    std::set_difference(customer.begin(), customer.end(), always.begin(), always.end(),
                        std::inserter(lockRule, lockRule.end()));
    // Customer access adds exactly 33 lock-rule items on top of the always-writable set; the three
    // named ones are spot checks of its membership.
    EXPECT_EQ(lockRule.size(), 33u);
    for (const std::string& s : strict) EXPECT_EQ(lockRule.count(s), 0u) << s;
    EXPECT_EQ(lockRule.count("TRD1_TAG_DESC"), 1u);
    EXPECT_EQ(lockRule.count("TRD1_NOMINAL_SIZE_UNITS"), 1u);
    EXPECT_EQ(lockRule.count("TRD10_QUICKSETUPKMEMXFER"), 1u);

    // Service access, and a state outside the enumeration (counts as not locked).
    expected = customer;
    expected.insert(strict.begin(), strict.end());
    set("TRD9_HMISTATELOCKING", kService);
    EXPECT_EQ(writable(), expected);
    set("TRD9_HMISTATELOCKING", 0);
    // The out-of-enumeration state 0 gives the customer set exactly, without the strict items.
    EXPECT_EQ(writable(), customer);
}

TEST_F(TransducerMfrGroups1To11, LockStateIsReadOnlyAndHostLocalDuringUploads)
{
    struct Case {
        int upload;
        int bit;
    };
    for (const int lock : {kLocked, kCustomer, kAdministrator}) {
        set("TRD9_HMISTATELOCKING", lock);
        // Class bit 14 only when the upload flag is 0; any other value, including 2 and -1, gives
        // 12. The lock state itself stays read-only in every case, while its backup stays
        // writable.
        for (const Case c : {Case{0, 14}, Case{1, 12}, Case{2, 12}, Case{-1, 12}}) {
            SCOPED_TRACE(std::to_string(lock) + " upload " + std::to_string(c.upload));
            set("onUpload", c.upload);
            const Json j = show("TRD9_HMISTATELOCKING");
            EXPECT_EQ(j["class"], Json::array({c.bit}));
            EXPECT_EQ(j["handling"], handling(false));
            EXPECT_EQ(show("TRD9_HMISTATELOCKING_backup")["handling"], handling(true));
        }
    }
    // Class first, from onUpload; the post-read action is the backup alone.
    const Lines calls = journal("TRD9_HMISTATELOCKING");
    // Index of the first matching journal line, or the line count if it is absent, so a missing
    // onUpload read fails the ordering check.
    const auto at = [&](const std::string& line) { return std::find(calls.begin(), calls.end(), line) - calls.begin(); };
    EXPECT_LT(at("ItemStore::getItemValue(0, onUpload)"), at("CDDVariable::putLabel(\"\")"));
    EXPECT_EQ(show("TRD9_HMISTATELOCKING")["actions"], Json::parse(R"({"postRead":["backup_TRD9_HMISTATELOCKING"]})"));
    EXPECT_EQ(show("TRD9_HMISTATELOCKING_backup")["actions"], Json::object());
    EXPECT_EQ(show("TRD9_HMISTATELOCKING_read_once")["type"]["enumerators"],
              Json::parse(R"([[0,"not yet read -> contained"],[1,"already read -> local"]])"));
}

// ---- units --------------------------------------------------------------------------

TEST_F(TransducerMfrGroups1To11, SystemUnitsChooseTheUnitTexts)
{
    struct Case {
        const char* item;
        const char* selector;
        int code;
        Json unit;
    };
    // A null unit means no constant unit is shown, because the unit comes from a unit relation. A
    // selector code outside the selector's list, such as 1004 for temperature, gives an empty
    // unit.
    const Case cases[] = {
        {"TRD1_TRD_ELECTRONIC_TEMPERATURE", "TRD8_SYSUNITTEMPERATURE", 1000, "|en|K"},
        {"TRD1_TRD_ELECTRONIC_TEMPERATURE", "TRD8_SYSUNITTEMPERATURE", 1003, text("|en|\xB0R")},
        {"TRD1_TRD_ELECTRONIC_TEMPERATURE", "TRD8_SYSUNITTEMPERATURE", 0, ""},
        {"TRD1_TRD_ELECTRONIC_TEMPERATURE", "TRD8_SYSUNITTEMPERATURE", 1004, ""},
        {"TRD11_PROCPARAREFERENCETEMP", "TRD8_SYSUNITTEMPERATURE", 1001, text("|en|\xB0" "C")},
        {"TRD11_PROCPARAREFERENCETEMP", "TRD8_SYSUNITTEMPERATURE", 999, ""},
        {"TRD7_MEASVARSOUNDVELOCITY", "TRD8_SYSUNITFLOWSPEED", 1061, "|en|m/s"},
        {"TRD7_MEASVARFLOWVELOCITY", "TRD8_SYSUNITFLOWSPEED", 1067, "|en|ft/s"},
        {"TRD7_MEASVARFLOWVELOCITY", "TRD8_SYSUNITFLOWSPEED", 65535, ""},
        {"TRD1_NOMINAL_SIZE", "TRD8_SYSUNITNOMINALDIAMETER", 1013, "|en|mm"},
        {"TRD1_NOMINAL_SIZE", "TRD8_SYSUNITNOMINALDIAMETER", 1019, "|en|inch"},
        {"TRD1_NOMINAL_SIZE", "TRD8_SYSUNITNOMINALDIAMETER", 1010, ""},
        // Constant units, and values whose unit comes from a unit relation.
        {"TRD7_MEASVARSIGNALSTRENGTH", "TRD8_SYSUNITFLOWSPEED", 1061, "|en|dB"},
        {"TRD1_TRD_SIGNAL_STRENGTH", "TRD8_SYSUNITTEMPERATURE", 1001, "|en|dB"},
        {"TRD7_MEASVARVOLFLOW", "TRD8_SYSUNITVOLFLOW", 1349, nullptr},
        {"TRD1_VOLUME_FLOWValue", "TRD1_VOLUME_FLOW_UNITS", 1349, nullptr},
        {"TRD1_ZERO_POINT", "TRD1_ZERO_POINT_UNIT", 1062, nullptr},
    };
    // Selector values carry over between cases; each case writes its own selector before the
    // request.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + std::to_string(c.code));
        set(c.selector, c.code);
        EXPECT_EQ(show(c.item)["unit"], c.unit);
    }
    // The nominal size puts its unit last: after its default.
    const Lines calls = journal("TRD1_NOMINAL_SIZE");
    const auto at = [&](const std::string& line) { return std::find(calls.begin(), calls.end(), line) - calls.begin(); };
    // The default is put before the constant unit.
    EXPECT_LT(at("CDDType::putDefaultValue(double 0)"), at("CDDVariable::putConstantUnit(\"\")"));
}

TEST_F(TransducerMfrGroups1To11, LowFlowCutoffUnitsFollowTheAssignment)
{
    struct Case {
        int assignment, volumeFlow, flowSpeed;
        Json group1, group11;
        Lines group1Reads, group11Reads;
    };
    const std::string lock = "TRD9_HMISTATELOCKING", assign = "TRD11_PROCPARAASSIGNLOWFLOW";
    const std::string volume = "TRD8_SYSUNITVOLFLOW", speed = "TRD8_SYSUNITFLOWSPEED";
    // Example: with 61580, group 11 reads the assignment twice before the flow-speed selector,
    // while group 1 reads it once. With 61457 both read the volume-flow selector after one
    // assignment read.
    const Case cases[] = {
        {61457, 1349, 1061, text("|en|m\xB3/h"), text("|en|m\xB3/h"), {lock, assign, volume}, {lock, assign, volume}},
        {61457, 1355, 1061, "|en|Ml/d MEGA", "|en|Ml/d MEGA", {lock, assign, volume}, {lock, assign, volume}},
        {61457, 1061, 1061, "", "", {lock, assign, volume}, {lock, assign, volume}},
        {61580, 1349, 1067, "|en|ft/s", "|en|ft/s", {lock, assign, speed}, {lock, assign, assign, speed}},
        {61580, 1349, 0, "", "", {lock, assign, speed}, {lock, assign, assign, speed}},
        // Off, or any other value: the group 1 value shows nothing, the
        // switch-on value one blank; no unit selector is read.
        {61440, 1349, 1061, "", " ", {lock, assign}, {lock, assign, assign}},
        {12345, 1349, 1061, "", " ", {lock, assign}, {lock, assign, assign}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.assignment);
        set("TRD11_PROCPARAASSIGNLOWFLOW", c.assignment);
        set("TRD8_SYSUNITVOLFLOW", c.volumeFlow);
        set("TRD8_SYSUNITFLOWSPEED", c.flowSpeed);
        EXPECT_EQ(show("TRD1_LOW_FLOW_CUTOFF")["unit"], c.group1);
        EXPECT_EQ(show("TRD11_PROCPARALOWFLOWCUTONVAL")["unit"], c.group11);
        EXPECT_EQ(reads("TRD1_LOW_FLOW_CUTOFF"), c.group1Reads);
        EXPECT_EQ(reads("TRD11_PROCPARALOWFLOWCUTONVAL"), c.group11Reads);
    }
}

TEST_F(TransducerMfrGroups1To11, HundredPercentUnitsFollowTheLineAssignment)
{
    struct Case {
        const char* item;
        const char* line;
        int assignment, volumeFlow;
        Json unit;
        bool readsVolumeFlow;
    };
    const Case cases[] = {
        {"TRD9_HMIHUNDREDPERCENTVAL", "TRD9_HMIASSIGNLINE", 61959, 1511, text("|en|cm\xB3/s"), true},
        {"TRD9_HMIHUNDREDPERCENTVAL", "TRD9_HMIASSIGNLINE", 61959, 32814, "|en|imp.bbl/d PETR.", true},
        {"TRD9_HMIHUNDREDPERCENTVAL", "TRD9_HMIASSIGNLINE", 61959, 1061, "", true},
        {"TRD9_HMIHUNDREDPERCENTVAL", "TRD9_HMIASSIGNLINE", 61964, 1351, "", false},
        {"TRD9_HMIHUNDREDPERCENTVAL", "TRD9_HMIASSIGNLINE", 61613, 1351, "", false},
        {"TRD9_HMIHUNDREDPERCENTVAL", "TRD9_HMIASSIGNLINE", 61457, 1351, "", false},
        {"TRD9_HMIHUNDREDPERCENTVALLINE2", "TRD9_HMIASSIGNLINE2", 61959, 1351, "|en|l/s", true},
        {"TRD9_HMIHUNDREDPERCENTVALLINE2", "TRD9_HMIASSIGNLINE2", 61964, 1351, "|en|l/s", true},
        {"TRD9_HMIHUNDREDPERCENTVALLINE2", "TRD9_HMIASSIGNLINE2", 61613, 1351, "|en|dB", false},
        {"TRD9_HMIHUNDREDPERCENTVALLINE2", "TRD9_HMIASSIGNLINE2", 61440, 1351, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + std::to_string(c.assignment));
        set(c.line, c.assignment);
        set("TRD8_SYSUNITVOLFLOW", c.volumeFlow);
        const Json j = show(c.item);
        EXPECT_EQ(j["unit"], c.unit);
        // Type, formats and default do not follow the assignment.
        EXPECT_EQ(j["type"]["display"], "5.4f");
        EXPECT_EQ(j["type"]["default"], 0.0);
        const std::vector<std::string> r = reads(c.item);
        EXPECT_EQ(std::count(r.begin(), r.end(), "TRD8_SYSUNITVOLFLOW"), c.readsVolumeFlow ? 1 : 0);
        // The line assignment is read exactly once, whichever branch the unit takes.
        EXPECT_EQ(std::count(r.begin(), r.end(), c.line), 1);
    }
}

// ---- choices offered by the current values -------------------------------------------

TEST_F(TransducerMfrGroups1To11, DisplayLinesOfferWhatTheDeviceCanShow)
{
    struct Case {
        int ioType, gsd, lock;
        std::vector<long> line1, line2;
    };
    const std::vector<long> line2Always = {61440, 61457, 61959, 61964, 61581, 61580, 61582, 61613, 61961};
    const Case cases[] = {
        {61987, 0, kCustomer, {61440, 61457, 61959}, line2Always},
        {61987, 0, kAdministrator,
         {61440, 61457, 61959},
         {61440, 61457, 61959, 61964, 61581, 61580, 62024, 61582, 61613, 61960, 61961}},
        {63320, 0, kLocked,
         {61440, 61457, 61959, 61470, 61712},
         {61440, 61457, 61959, 61964, 61581, 61580, 61582, 61613, 61961, 61470, 61712}},
        {63320, 1, kService,
         {61440, 61457, 61959, 61470, 61471, 61472, 61473, 61712, 61713, 61970},
         {61440, 61457, 61959, 61964, 61581, 61580, 61582, 61613, 61961, 61470, 61471, 61472, 61473, 61712, 61713,
          61970}},
        {63318, 0, kCustomer,
         {61440, 61457, 61959, 61497, 61498},
         {61440, 61457, 61959, 61964, 61581, 61580, 61582, 61613, 61497, 61498, 61961}},
        // The tests do not exclude each other.
        {63318, 1, kAdministrator,
         {61440, 61457, 61959, 61497, 61498, 61471, 61472, 61473, 61713, 61970},
         {61440, 61457, 61959, 61964, 61581, 61580, 62024, 61582, 61613, 61497, 61498, 61960, 61961, 61471, 61472,
          61473, 61713, 61970}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ioType) + " gsd " + std::to_string(c.gsd) + " lock " + std::to_string(c.lock));
        set("TRD14_VERSIONINFOINPOUTPTYPE", c.ioType);
        set("PHY1_IDENT_NUMBER_SELECTOR", c.gsd);
        set("TRD9_HMISTATELOCKING", c.lock);
        EXPECT_EQ(values("TRD9_HMIASSIGNLINE"), c.line1);
        EXPECT_EQ(values("TRD9_HMIASSIGNLINE2"), c.line2);
        const Json line1 = show("TRD9_HMIASSIGNLINE")["type"], line2 = show("TRD9_HMIASSIGNLINE2")["type"];
        // Maximum index and default are fixed for each line, whatever entries are offered.
        EXPECT_EQ(line1["maxEnumIndex"], 61970);
        EXPECT_EQ(line1["default"], 61457);
        EXPECT_EQ(line2["maxEnumIndex"], 62024);
        EXPECT_EQ(line2["default"], 61712);
        EXPECT_EQ(show("TRD9_HMIASSIGNLINE")["handling"], handling(c.lock != kLocked));
    }
    // One read per conditional entry, each anew.
    const std::vector<std::string> r = reads("TRD9_HMIASSIGNLINE2");
    EXPECT_EQ(std::count(r.begin(), r.end(), "TRD9_HMISTATELOCKING"), 3);
    EXPECT_EQ(std::count(r.begin(), r.end(), "TRD14_VERSIONINFOINPOUTPTYPE"), 4);
    EXPECT_EQ(std::count(r.begin(), r.end(), "PHY1_IDENT_NUMBER_SELECTOR"), 5);
    // Line 2's HART totalizers carry a blank before the digit in Italian, line 1's none.
    set("TRD14_VERSIONINFOINPOUTPTYPE", 63318);
    set("PHY1_IDENT_NUMBER_SELECTOR", 0);
    set("TRD9_HMISTATELOCKING", kCustomer);
    EXPECT_EQ(show("TRD9_HMIASSIGNLINE2")["type"]["enumerators"][8][1],
              text("|en|TOTALIZER 1|de|SUMMENZ\xC4HLER 1|fr|TOTALISATEUR 1|it|TOTALIZZATORE 1"));
    EXPECT_EQ(show("TRD9_HMIASSIGNLINE")["type"]["enumerators"][3][1],
              text("|en|TOTALIZER 1|de|SUMMENZ\xC4HLER 1|fr|TOTALISATEUR 1|it|TOTALIZZATORE1"));
}

TEST_F(TransducerMfrGroups1To11, AdministratorAccessAndKmemStateAddChoices)
{
    for (const int lock : {kLocked, kCustomer, kService, kAdministrator, 0}) {
        SCOPED_TRACE(lock);
        set("TRD9_HMISTATELOCKING", lock);
        const bool admin = lock == kAdministrator;
        // Administrator access alone adds 1010 to the nominal-size units and three entries to the
        // zero-point adjustment; upload is not set in this loop.
        const std::vector<long> units = admin ? std::vector<long>{1013, 1019, 1010} : std::vector<long>{1013, 1019};
        const std::vector<long> zeroPoint =
            admin ? std::vector<long>{61442, 61443, 62496, 65282, 65483} : std::vector<long>{61442, 61443};
        EXPECT_EQ(values("TRD1_NOMINAL_SIZE_UNITS"), units);
        EXPECT_EQ(values("TRD11_PROCPARAZEROPOINTADJ"), zeroPoint);
        // The maximum index stays 1019 even when 1010 is offered.
        EXPECT_EQ(show("TRD1_NOMINAL_SIZE_UNITS")["type"]["maxEnumIndex"], 1019);
        EXPECT_EQ(show("TRD1_NOMINAL_SIZE_UNITS")["type"]["default"], 1013);
        EXPECT_EQ(show("TRD11_PROCPARAZEROPOINTADJ")["type"]["maxEnumIndex"], 65483);
    }
    // SAVE from state 1 on, LOAD at exactly 2, CANCEL always; locked or not.
    struct Case {
        int state;
        std::vector<long> offered;
    };
    for (const int lock : {kLocked, kCustomer}) {
        set("TRD9_HMISTATELOCKING", lock);
        // A negative state behaves like 0 and offers cancel only.
        for (const Case& c : {Case{0, {61442}}, Case{-1, {61442}}, Case{1, {60622, 61442}}, Case{2, {60622, 60621, 61442}},
                              Case{3, {60622, 61442}}}) {
            SCOPED_TRACE(std::to_string(lock) + " state " + std::to_string(c.state));
            set("TRD10_QUICKSETUPKMEMSTATE", c.state);
            EXPECT_EQ(values("TRD10_QUICKSETUPKMEMXFER"), c.offered);
            const Json j = show("TRD10_QUICKSETUPKMEMXFER");
            EXPECT_EQ(j["type"]["default"], 61442);
            // Default and maximum index are cancel in every state, and writability follows only
            // the lock state, not the K-MEM state.
            EXPECT_EQ(j["type"]["maxEnumIndex"], 61442);
            EXPECT_EQ(j["handling"], handling(lock != kLocked));
        }
    }
}

// ---- spot checks --------------------------------------------------------------------

TEST_F(TransducerMfrGroups1To11, SpotChecks)
{
    // System-unit selectors: the largest value as maximum index.
    Json t = show("TRD8_SYSUNITVOLFLOW")["type"];
    // 88 entries, the last holding the largest value, which is also the maximum index.
    ASSERT_EQ(t["enumerators"].size(), 88u);
    EXPECT_EQ(t["enumerators"][0], Json::array({1511, text("|en|cm\xB3/s")}));
    EXPECT_EQ(t["enumerators"][87], Json::array({32814, "|en|imp.bbl/d PETR."}));
    EXPECT_EQ(t["maxEnumIndex"], 32814);
    EXPECT_EQ(t["default"], 1351);
    t = show("TRD8_SYSUNITVOL")["type"];
    ASSERT_EQ(t["enumerators"].size(), 23u);
    // The last volume entry has the value 57364 and an empty English text.
    EXPECT_EQ(t["enumerators"][22], Json::array({57364, "|en|"}));
    EXPECT_EQ(t["maxEnumIndex"], 57364);
    EXPECT_EQ(values("TRD8_SYSUNITTEMPERATURE"), (std::vector<long>{1001, 1000, 1002, 1003}));
    EXPECT_EQ(show("TRD8_SYSUNITTEMPERATURE")["type"]["enumerators"][0][1], text("|en|\xB0" "C (CELSIUS)"));
    EXPECT_EQ(show("TRD8_SYSUNITNOMINALDIAMETER")["label"], text("|en|UNIT LENGTH|de|EINHEIT L\xC4NGE|fr|UNITE LONGUEUR|it|UNITA' LUNGHEZZA"));

    // The group EEPROM-error byte ends with its own format.
    for (const char* name : {"TRD7_MEASVAREEPROMERROR", "TRD8_SYSUNITEEPROMERROR", "TRD9_HMIEEPROMERROR",
                             "TRD11_PROCPARAEEPROMERROR"}) {
        SCOPED_TRACE(name);
        const Json j = show(name);
        EXPECT_EQ(j["label"], "|en|");
        EXPECT_EQ(j["class"], Json::array({14}));
        EXPECT_EQ(j["handling"], handling(false));
        // The whole type object is compared, so any added or changed type field fails this for all
        // four items.
        EXPECT_EQ(j["type"], Json::parse(R"({"code":3,"size":1,"enumerators":[],"default":0,"display":"5u",
            "edit":"5u","scaling":1.0,"maxRangeNo":-1})"));
    }

    // One range with integer limits, floating defaults.
    const Json contrast = show("TRD9_HMILCDCONTRAST");
    // Integer limits, yet the default is a float, which is_number_float confirms.
    EXPECT_EQ(contrast["type"]["min"], Json::parse("[[0,10]]"));
    EXPECT_EQ(contrast["type"]["max"], Json::parse("[[0,100]]"));
    EXPECT_EQ(contrast["type"]["maxRangeNo"], 0);
    EXPECT_EQ(contrast["type"]["default"], 50.0);
    EXPECT_TRUE(contrast["type"]["default"].is_number_float());
    EXPECT_EQ(contrast["unit"], "|en|%");
    const Json code = show("TRD9_HMIACCESSCODE");
    EXPECT_EQ(code["type"]["display"], "4u");
    EXPECT_EQ(code["type"]["max"], Json::parse("[[0,9999]]"));
    // The access code's default is 31, and it has no actions, while its offline local copy runs a
    // method after an edit.
    EXPECT_EQ(code["type"]["default"], 31);
    EXPECT_EQ(code["actions"], Json::object());
    EXPECT_EQ(show("TRD9_HMIACCESSCODE_offline_local")["actions"],
              Json::parse(R"({"postEdit":["access_method_offline"]})"));
    EXPECT_EQ(show("TRD9_HMIACCESSCODE_backup")["type"]["default"], 0);
    EXPECT_EQ(show("TRD9_HMIPRIVATECODE_backup")["type"]["default"], 31);

    // Signed, without own format or default.
    t = show("TRD10_QUICKSETUPPMEMSTATE")["type"];
    // Type code 2 with the plain %d format and no default.
    EXPECT_EQ(t["code"], 2);
    EXPECT_EQ(t["display"], "%d");
    EXPECT_EQ(t["default"], nullptr);
    EXPECT_EQ(show("TRD10_QUICKSETUPKMEMSTATE")["label"], "QS-Commission");

    // Own format on the volume flow, none on the sound velocity; statuses.
    EXPECT_EQ(show("TRD1_VOLUME_FLOWValue")["type"]["edit"], "5.4f");
    // The volume flow value has its own edit format; the sound velocity falls back to %G.
    EXPECT_EQ(show("TRD1_SOUND_VELOCITYValue")["type"]["edit"], "%G");
    EXPECT_EQ(show("TRD1_SOUND_VELOCITYStatusLimit")["class"], Json::array({14}));
    t = show("TRD1_VOLUME_FLOWStatusQuality")["type"];
    ASSERT_EQ(t["enumerators"].size(), 25u);
    EXPECT_EQ(t["enumerators"][8], Json::array({16, "|en|UNCERTAIN  NON SPECIFIC"}));
    // The quality enumeration's maximum index is 41, with 25 entries.
    EXPECT_EQ(t["maxEnumIndex"], 41);
    EXPECT_EQ(show("TRD1_TRD_SYMMETRY")["label"], "SYMMETRY");

    // Group 1 header: one-row parent class, bit-enumerated permitted modes.
    t = show("TRD1_BLOCK_OBJECTParentClass")["type"];
    // The parent class offers the single value 3.
    EXPECT_EQ(t["enumerators"], Json::parse(R"([[3,"|en|FLOW"]])"));
    EXPECT_EQ(t["maxEnumIndex"], 3);
    // The permitted modes use type code 5.
    EXPECT_EQ(show("TRD1_MODE_BLKPermitted")["type"]["code"], 5);
    EXPECT_EQ(show("TRD1_BLOCK_OBJECTAddressofVIEW_1")["label"], "|en|ADRESS OF VIEW_1");
    EXPECT_EQ(show("TRD1_ZERO_POINT_UNIT")["type"]["enumerators"], Json::parse(R"([[1062,"|en|"]])"));

    // Method items: labels, access, validity.
    for (const auto& [name, label, access] :
         {std::tuple{"set_isOnline", "set_isOnline", 0}, std::tuple{"backup_TRD9_HMISTATELOCKING", "backup_TRD9_HMISTATELOCKING", 0},
          std::tuple{"access_method_online", "set access", 0}, std::tuple{"access_method_offline", "set access", 1},
          std::tuple{"access_method2", "set access", 1}}) {
        const Json m = show(name);
        EXPECT_EQ(m["label"], label) << name;
        EXPECT_EQ(m["access"], access) << name;
        EXPECT_EQ(m["validityAttribute"], true) << name;
    }
    // access_method2 puts its access before its class.
    const Lines calls = journal("access_method2");
    ASSERT_FALSE(calls.empty());
    // The first journal line for access_method2 is its access call, before its class is put.
    EXPECT_EQ(calls.front(), "CDDMethod::putAccess(1)");
}
