// Manufacturer transducer groups 12-14, 16 and 20-24: the handling of every
// variable under each lock state, the choices that follow current values
// (system reset, troubleshooting, simulated measurand, nominal diameter), the
// unit chains of the simulated value, the cable length and the channel values,
// and spot checks of the items as the host sees them.
#include <gtest/gtest.h>

#include "section_checks.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue.h"
#include "item_json.h"
#include "journal.h"
#include "session.h"

namespace {

// Lock-state values that setLock writes to TRD9_HMISTATELOCKING; the tests also use 0, a value
// outside these four, which the expectations treat like customer access.
constexpr int kLocked = 61954;
constexpr int kCustomer = 61955;
constexpr int kService = 61956;
constexpr int kAdministrator = 61957;

using Lines = std::vector<std::string>;
using Values = std::vector<int>;

// The section's id ranges; the unit-code selection variables and the health
// header's items that lie in them belong to other sections.
struct IdRange {
    DDLong first;
    DDLong last;
};
// Inclusive id ranges that sectionItems walks from first to last; an id with no catalogue row is
// skipped, so widening a range brings in whatever rows exist there.
constexpr IdRange kRanges[] = {{2202, 2241}, {2403, 2439}, {2917, 2931}};

// Membership goes by name, not by id: any row whose name ends in "_UNIT", and the four header rows
// listed, are dropped even when their id lies inside a range. Every other row in a range counts.
bool inSection(const CatalogueItem& row)
{
    const std::string_view name = row.name;
    if (name.ends_with("_UNIT")) return false;
    for (std::string_view other : {"header_status", "DTM_DIAGNOSIS_MENU", "read_ActualSystemCondition",
                                   "ActualSystemCondition"})
        if (name == other) return false;
    return true;
}

// Rebuilt on each call, in range order and then ascending id; rows are kept only where
// catalogue::find returns non-null and inSection accepts them.
std::vector<const CatalogueItem*> sectionItems()
{
    std::vector<const CatalogueItem*> items;
    for (const IdRange r : kRanges)
        for (DDLong i = r.first; i <= r.last; ++i)
            if (const CatalogueItem* row = catalogue::find(i); row != nullptr && inSection(*row)) items.push_back(row);
    return items;
}

// Expected texts go through the same bytesToJsonText conversion as stored texts, so a comparison
// sees both in the form the host is shown.
Json text(const char* bytes) { return bytesToJsonText(bytes); }

class TransducerMfrGroups12To24 : public SectionTest {
protected:
    // Sets both values on every call, because both lock rules depend on the pair; leaving the
    // upload flag from an earlier case would change the expected handling.
    void setLock(int lock, int upload)
    {
        set("TRD9_HMISTATELOCKING", lock);
        set("onUpload", upload);
    }
    // Each enumerator is a [value, text] pair and only the value is kept, in the order shown; an
    // item without enumerators gives an empty vector. Each call makes a fresh show request.
    Values enumeratorValues(const std::string& name)
    {
        Values v;
        const Json j = show(name);
        for (const Json& e : j["type"]["enumerators"]) v.push_back(e[0].get<int>());
        return v;
    }
    // rfind(prefix, 0) == 0 is a starts-with test, so with "ItemStore::getItemValue(" this counts
    // every store read a journalled request made.
    static int count(const Lines& lines, const std::string& prefix)
    {
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
    }
};

}  // namespace

// ---- every item ---------------------------------------------------------------------

TEST_F(TransducerMfrGroups12To24, EveryItemAnswersAsItsCatalogueRowDefinesIt)
{
    // The kind counts fix the section's size at 78 items (62 + 10 + 5 + 1) once inSection has
    // dropped the excluded names.
    expectItemsAnswerAsTheirCatalogueRows(
        session, idsOf(sectionItems()),
        {{DD_OBJ_VARIABLE, 62}, {DD_OBJ_COMMAND, 10}, {DD_OBJ_METHOD, 5}, {DD_OBJ_ARRAY, 1}});
}

TEST_F(TransducerMfrGroups12To24, RepeatedRequestsKeepNothing)
{
    // Administrator access with uploading, the sensor type 62098, a measurand with a unit chain, a
    // data-module state of 2 and a group in error, so the conditional entries and unit lookups are
    // all taken.
    setLock(kAdministrator, 1);
    set("TRD16_SENSSONICPARASENSORTYPE", 62098);
    set("TRD13_SUPERVISIONSIMMEASVAR", 61476);
    set("TRD8_SYSUNITTEMPERATURE", 1003);
    set("TRD8_SYSUNITFLOWSPEED", 1067);
    set("TRD8_SYSUNITNOMINALDIAMETER", 1019);
    set("TRD10_QUICKSETUPPMEMSTATE", 2);
    set("TRD12_SYSPARAEEPROMERROR", 1);
    // Run per range, since the helper takes one first and last id.
    for (const IdRange r : kRanges) expectRepeatedRequestsKeepNothing(session, r.first, r.last);
}

// ---- handling under the lock rules --------------------------------------------------

TEST_F(TransducerMfrGroups12To24, EveryVariableIsWritableExactlyAsItsRuleAllows)
{
    // ReadOnly applies to every section variable missing from the map; ReadWrite is writable in
    // all states; the other two follow the lockRule and strictWithLockTest columns of State.
    enum class Rule { ReadOnly, ReadWrite, Lock, StrictWithLockTest };
    // Twenty-four variables have a rule; adding a variable to a range without an entry here makes
    // the test expect it read-only in every state.
    const std::map<std::string, Rule> rules = {
        {"TRD12_SYSPARAINSTALLEDDIRECTION", Rule::Lock},
        {"TRD12_SYSPARAPOSITIVEZERORETURN", Rule::Lock},
        {"TRD12_SYSPARAFLOWDAMPING", Rule::Lock},
        {"TRD12_SYSPARAPBMEASURINGMODE", Rule::Lock},
        {"TRD13_SUPERVISIONALARMDELAY", Rule::Lock},
        {"TRD13_SUPERVISIONSIMMEASVAR", Rule::Lock},
        {"TRD13_SUPERVISIONSIMVAL", Rule::Lock},
        {"TRD13_SUPERVISIONSIMFAILSAFEMODE", Rule::Lock},
        {"TRD13_SUPERVISIONRST", Rule::Lock},
        {"TRD13_SUPERVISIONRSTFCTBLOCKFAILURE", Rule::Lock},
        {"TRD13_SUPERVISIONASSIGNDIAGCODE", Rule::Lock},
        {"TRD13_SUPERVISIONERRORCLASS", Rule::Lock},
        {"TRD14_VERSIONINFOINPOUTPHWID", Rule::Lock},
        {"TRD16_SENSSONICEEPROMERROR", Rule::ReadWrite},
        {"TRD16_SENSSONICPARAZEROPOINT", Rule::StrictWithLockTest},
        {"TRD16_SENSSONICPARASENSORTYPE", Rule::ReadWrite},
        {"TRD16_SENSSONICPARASENSORCABLE", Rule::Lock},
        {"TRD16_SENSSONICPARACALIBRATIONFACTOR", Rule::StrictWithLockTest},
        {"TRD16_SENSSONICPARACORRFACTOR", Rule::Lock},
        {"TRD16_SENSSONICNOMINALDIAMETER", Rule::ReadWrite},
        {"TRD16_SENSSONICZEROPOINTSTAT", Rule::Lock},
        {"TRD16_SENSSONICPIPESTANDARD", Rule::ReadWrite},
        {"TRD16_SENSSONICCABLELENGTH", Rule::Lock},
        {"TRD24_AMPSONICEEPROMERROR", Rule::ReadWrite},
    };
    // The outcomes of the two lock rules by lock state and upload flag.
    struct State {
        int lock;
        int upload;
        // Rule::Lock outcome: writable in every tested state except kLocked, with or without
        // uploading.
        bool lockRule;
        // Stricter outcome: service or administrator access alone suffices, customer access and 0
        // need the upload flag, and locked stays read-only even while uploading.
        bool strictWithLockTest;
    };
    // All four named lock states plus 0, each with the upload flag where it changes an outcome; 0
    // gives the same columns as kCustomer.
    for (const State s : {State{kLocked, 0, false, false}, State{kLocked, 1, false, false},
                          State{kCustomer, 0, true, false}, State{kCustomer, 1, true, true},
                          State{kService, 0, true, true}, State{kAdministrator, 0, true, true},
                          State{0, 0, true, false}, State{0, 1, true, true}}) {
        SCOPED_TRACE(testing::Message() << "lock " << s.lock << ", upload " << s.upload);
        setLock(s.lock, s.upload);
        int variables = 0;
        // Variables only; commands, methods and the array carry no handling to check here.
        for (const CatalogueItem* row : sectionItems()) {
            if (row->kind != DD_OBJ_VARIABLE) continue;
            SCOPED_TRACE(row->name);
            ++variables;
            const auto it = rules.find(row->name);
            const Rule rule = it != rules.end() ? it->second : Rule::ReadOnly;
            // Example: TRD16_SENSSONICPARAZEROPOINT under kCustomer with upload 0 gives lockRule
            // true but strictWithLockTest false, so write is false.
            const bool write = rule == Rule::ReadWrite || (rule == Rule::Lock && s.lockRule) ||
                               (rule == Rule::StrictWithLockTest && s.strictWithLockTest);
            // Read is expected true for every variable in every state; only the write flag varies.
            EXPECT_EQ(show(row->name)["handling"], (Json{{"read", true}, {"write", write}}));
        }
        // Matches the variable count in the every-item test, so a variable dropped from or added
        // to the ranges fails here as well.
        EXPECT_EQ(variables, 62);
    }
}

// ---- choices that follow current values ---------------------------------------------

TEST_F(TransducerMfrGroups12To24, SystemResetOffersItsEntriesByAccessDataModuleAndUpload)
{
    // Entry values of the reset choice, named by the entries they stand for in the cases below.
    constexpr int kCancel = 61442, kRestart = 62336, kTubeData = 62382, kSaveTubeData = 62383,
                  kErrorHistory = 62355, kDelivery = 62354, kFactory = 62356, kAmpEeprom = 62352,
                  kComEeprom = 62357, kXmem = 62371;
    struct Case {
        int lock;
        int dataModule;
        int upload;
        Values entries;
    };
    // Derived from the rows: cancel, restart and delivery are always offered; tube data where the
    // data-module state is 2; error history and factory with service or administrator access, or
    // while uploading even when locked; save tube data and the three memory resets only with
    // administrator access.
    const Case cases[] = {
        {kLocked, 0, 0, {kCancel, kRestart, kDelivery}},
        {kCustomer, 0, 0, {kCancel, kRestart, kDelivery}},
        {kCustomer, 2, 0, {kCancel, kRestart, kTubeData, kDelivery}},
        {kService, 0, 0, {kCancel, kRestart, kErrorHistory, kDelivery, kFactory}},
        {kService, 2, 0, {kCancel, kRestart, kTubeData, kErrorHistory, kDelivery, kFactory}},
        {kLocked, 0, 1, {kCancel, kRestart, kErrorHistory, kDelivery, kFactory}},
        {kAdministrator, 0, 0,
         {kCancel, kRestart, kSaveTubeData, kErrorHistory, kDelivery, kFactory, kAmpEeprom, kComEeprom, kXmem}},
        {kAdministrator, 2, 0,
         {kCancel, kRestart, kTubeData, kSaveTubeData, kErrorHistory, kDelivery, kFactory, kAmpEeprom, kComEeprom,
          kXmem}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "lock " << c.lock << ", data module " << c.dataModule << ", upload "
                                        << c.upload);
        setLock(c.lock, c.upload);
        set("TRD10_QUICKSETUPPMEMSTATE", c.dataModule);
        // Fetched apart from enumeratorValues, which makes its own request; both see the same
        // state.
        const Json j = show("TRD13_SUPERVISIONRST");
        EXPECT_EQ(enumeratorValues("TRD13_SUPERVISIONRST"), c.entries);
        // The maximum index stays at 62383, the largest value of the full list, however many
        // entries are offered.
        EXPECT_EQ(j["type"]["maxEnumIndex"], 62383);
        EXPECT_EQ(j["type"]["default"], kCancel);
    }
}

TEST_F(TransducerMfrGroups12To24, TroubleshootingOffersOneEntryPerGroupInError)
{
    struct Entry {
        const char* errorByte;
        int value;
    };
    // In the order of the enumeration.
    const Entry entries[] = {
        {"TRD7_MEASVAREEPROMERROR", 62358},       {"TRD8_SYSUNITEEPROMERROR", 62340},
        {"TRD9_HMIEEPROMERROR", 62341},           {"TRD11_PROCPARAEEPROMERROR", 62344},
        {"TRD12_SYSPARAEEPROMERROR", 62345},      {"TRD16_SENSSONICEEPROMERROR", 62346},
        {"TRD24_AMPSONICEEPROMERROR", 65481},     {"TRD13_SUPERVISIONEEPROMERROR", 62348},
        {"TRD14_VERSIONINFOEEPROMERROR", 62349},  {"TRD20_SERVICEESONICEPROMERROR", 62350},
        {"TRD15_MAINSONICHEADEREEPROMERROR", 62368}, {"TRD13_SUPERVISIONPOWERDOWNEEPROMERROR", 62308},
    };
    constexpr int kCancel = 61442, kPhysicalBlock = 65477;
    // Zeroes every error byte and the physical block's last error, so each case starts from a list
    // holding only cancel.
    const auto clearAll = [&] {
        for (const Entry& e : entries) set(e.errorByte, 0);
        set("PHY1_PHY_CLEAR_LAST_ERROR", 0);
    };
    set("TRD14_VERSIONINFOINPOUTPTYPE", 63320);
    // With nothing in error, only cancel is offered, while maximum index and default stay those of
    // the full enumeration.
    clearAll();
    const Json j = show("TRD13_SUPERVISIONRSTFCTBLOCKFAILURE");
    EXPECT_EQ(enumeratorValues("TRD13_SUPERVISIONRSTFCTBLOCKFAILURE"), Values{kCancel});
    EXPECT_EQ(j["type"]["maxEnumIndex"], 65481);
    EXPECT_EQ(j["type"]["default"], kCancel);

    for (const Entry& e : entries) {
        // Any nonzero byte counts as an error, including 255 and -1.
        for (int value : {1, 255, -1}) {
            SCOPED_TRACE(testing::Message() << e.errorByte << " " << value);
            clearAll();
            set(e.errorByte, value);
            EXPECT_EQ(enumeratorValues("TRD13_SUPERVISIONRSTFCTBLOCKFAILURE"), (Values{kCancel, e.value}));
        }
    }

    // The physical block's entry needs its last error set and a PROFIBUS PA device.
    struct PhysicalBlock {
        int clearLastError;
        int ioType;
        bool offered;
    };
    // The physical block's entry needs both a nonzero last error and the I/O type 63320; zero last
    // error, or the types 63318 and 61987, leave only cancel.
    for (const PhysicalBlock p : {PhysicalBlock{1, 63320, true}, PhysicalBlock{255, 63320, true},
                                  PhysicalBlock{0, 63320, false}, PhysicalBlock{1, 63318, false},
                                  PhysicalBlock{1, 61987, false}}) {
        SCOPED_TRACE(testing::Message() << "clear last error " << p.clearLastError << ", I/O type " << p.ioType);
        clearAll();
        set("PHY1_PHY_CLEAR_LAST_ERROR", p.clearLastError);
        set("TRD14_VERSIONINFOINPOUTPTYPE", p.ioType);
        EXPECT_EQ(enumeratorValues("TRD13_SUPERVISIONRSTFCTBLOCKFAILURE"),
                  (p.offered ? Values{kCancel, kPhysicalBlock} : Values{kCancel}));
    }
    // The I/O type is not read while the physical block has no error to clear.
    clearAll();
    const Lines calls = journal("TRD13_SUPERVISIONRSTFCTBLOCKFAILURE");
    // Fourteen store reads: the twelve error bytes plus two more. Reading the I/O type even when
    // the last error is zero would make it fifteen.
    EXPECT_EQ(count(calls, "ItemStore::getItemValue("), 1 + 12 + 1);

    // Every group in error at once: the entries keep the enumeration's order.
    Values all{kCancel};
    // Each group's entry is appended in array order, and the physical block's entry comes last.
    for (const Entry& e : entries) {
        set(e.errorByte, 1);
        all.push_back(e.value);
    }
    set("PHY1_PHY_CLEAR_LAST_ERROR", 1);
    set("TRD14_VERSIONINFOINPOUTPTYPE", 63320);
    all.push_back(kPhysicalBlock);
    EXPECT_EQ(enumeratorValues("TRD13_SUPERVISIONRSTFCTBLOCKFAILURE"), all);
}

TEST_F(TransducerMfrGroups12To24, SimulatedMeasurandOffersFourMoreWithAdministratorAccess)
{
    const Values always{61440, 61457, 61581, 61580, 61582};
    const Values administrator{61440, 61457, 61581, 61580, 61582, 61421, 61698, 61422, 61476};
    // Every access below administrator, each with the upload flag set; uploading does not unlock
    // the four extra entries, unlike the other lock rules.
    for (const int lock : {kLocked, kCustomer, kService, 0}) {
        SCOPED_TRACE(lock);
        setLock(lock, 1);
        EXPECT_EQ(enumeratorValues("TRD13_SUPERVISIONSIMMEASVAR"), always);
    }
    // Administrator access without uploading is enough for the extra entries.
    setLock(kAdministrator, 0);
    const Json j = show("TRD13_SUPERVISIONSIMMEASVAR");
    EXPECT_EQ(enumeratorValues("TRD13_SUPERVISIONSIMMEASVAR"), administrator);
    // The maximum index is 61698, the largest value offered.
    EXPECT_EQ(j["type"]["maxEnumIndex"], 61698);
    EXPECT_EQ(j["type"]["default"], 61440);
}

TEST_F(TransducerMfrGroups12To24, SimulatedValueTakesTheUnitOfItsMeasurand)
{
    set("TRD8_SYSUNITVOLFLOW", 1351);
    set("TRD8_SYSUNITFLOWSPEED", 1061);
    set("TRD8_SYSUNITTEMPERATURE", 1001);
    struct Case {
        int measurand;
        // Where a case names a selector, the unit code is written to it before the request;
        // otherwise the unit comes from the three system units set just above.
        const char* selector;  // null: the system units above
        int unitCode;
        const char* unit;
    };
    // Measurand 61457 follows the volume-flow selector, 61581 and 61580 the flow-speed selector,
    // 61476 the temperature selector, and 61582 has the constant dB. The other measurands, and 0,
    // show no unit. A code a selector does not list, such as 1061 written to TRD8_SYSUNITVOLFLOW,
    // also gives an empty unit.
    const Case cases[] = {
        {61457, nullptr, 0, "|en|l/s"},
        {61457, "TRD8_SYSUNITVOLFLOW", 1511, "|en|cm³/s"},
        {61457, "TRD8_SYSUNITVOLFLOW", 32814, "|en|imp.bbl/d PETR."},
        {61457, "TRD8_SYSUNITVOLFLOW", 1061, ""},
        {61581, nullptr, 0, "|en|m/s"},
        {61581, "TRD8_SYSUNITFLOWSPEED", 1067, "|en|ft/s"},
        {61580, "TRD8_SYSUNITFLOWSPEED", 1067, "|en|ft/s"},
        {61580, "TRD8_SYSUNITFLOWSPEED", 1351, ""},
        {61582, nullptr, 0, "|en|dB"},
        {61476, nullptr, 0, "|en|°C"},
        {61476, "TRD8_SYSUNITTEMPERATURE", 1000, "|en|K"},
        {61476, "TRD8_SYSUNITTEMPERATURE", 1003, "|en|°R"},
        {61476, "TRD8_SYSUNITTEMPERATURE", 1004, ""},
        {61440, nullptr, 0, ""},
        {61421, nullptr, 0, ""},
        {61698, nullptr, 0, ""},
        {61422, nullptr, 0, ""},
        {0, nullptr, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.measurand << " " << (c.selector ? c.selector : "") << " " << c.unitCode);
        set("TRD13_SUPERVISIONSIMMEASVAR", c.measurand);
        if (c.selector != nullptr) set(c.selector, c.unitCode);
        EXPECT_EQ(show("TRD13_SUPERVISIONSIMVAL")["unit"], text(c.unit));
        // The measurand is read once, and a unit code only where it names one.
        const int reads = 1 + 1 /* lock rule */ + (c.measurand == 61457 || c.measurand == 61581 ||
                                                   c.measurand == 61580 || c.measurand == 61476);
        EXPECT_EQ(count(journal("TRD13_SUPERVISIONSIMVAL"), "ItemStore::getItemValue("), reads);
        set("TRD8_SYSUNITVOLFLOW", 1351);
        set("TRD8_SYSUNITFLOWSPEED", 1061);
        set("TRD8_SYSUNITTEMPERATURE", 1001);
    }
}

TEST_F(TransducerMfrGroups12To24, NominalDiameterOffersTheSizesOfTheSensorTypeAndAccess)
{
    constexpr int kDn25 = 62465, kDn40 = 62514, kDn50 = 62467, kDn80 = 62468, kDn100 = 62469, kDn150 = 62470,
                  kDn200 = 62471, kDn250 = 62472, kDn300 = 62473, kOthers = 62486;
    struct Case {
        int sensorType;
        int lock;
        int upload;
        Values entries;
    };
    // Derived from the rows: DN25-DN50 for sensor type 62097; DN80-DN150 for 62096 or 62098;
    // DN200-DN300 with administrator access whatever the sensor type; OTHERS with service or
    // administrator access, or while uploading. An unknown type such as 62099 or 0 gets nothing
    // without administrator access.
    const Case cases[] = {
        {62097, kCustomer, 0, {kDn25, kDn40, kDn50}},
        {62098, kAdministrator, 0, {kDn80, kDn100, kDn150, kDn200, kDn250, kDn300, kOthers}},
        {62096, kService, 0, {kDn80, kDn100, kDn150, kOthers}},
        {62097, kLocked, 1, {kDn25, kDn40, kDn50, kOthers}},
        {62096, kLocked, 0, {kDn80, kDn100, kDn150}},
        {0, kLocked, 0, {}},
        {62099, kCustomer, 0, {}},
        {0, kAdministrator, 0, {kDn200, kDn250, kDn300, kOthers}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sensor " << c.sensorType << ", lock " << c.lock << ", upload "
                                        << c.upload);
        setLock(c.lock, c.upload);
        set("TRD16_SENSSONICPARASENSORTYPE", c.sensorType);
        const Json j = show("TRD16_SENSSONICNOMINALDIAMETER");
        EXPECT_EQ(enumeratorValues("TRD16_SENSSONICNOMINALDIAMETER"), c.entries);
        // 62514 is DN40's value, the largest in the enumeration; the maximum index and the OTHERS
        // default stay fixed even when the list offered is empty.
        EXPECT_EQ(j["type"]["maxEnumIndex"], 62514);
        EXPECT_EQ(j["type"]["default"], kOthers);
    }
    // The most reads: the four-path sensor (two tests each for DN80-DN150),
    // and OTHERS granted by the upload flag alone.
    setLock(kLocked, 1);
    set("TRD16_SENSSONICPARASENSORTYPE", 62098);
    EXPECT_EQ(count(journal("TRD16_SENSSONICNOMINALDIAMETER"), "ItemStore::getItemValue("), 15);
}

// ---- unit chains --------------------------------------------------------------------

TEST_F(TransducerMfrGroups12To24, ChannelVelocitiesFollowTheSystemFlowSpeedUnit)
{
    // Codes 1061 and 1067 map to unit texts; 0 and 1013, which the flow-speed selector does not
    // map, give an empty unit.
    for (const auto& [code, unit] : std::vector<std::pair<int, const char*>>{
             {1061, "|en|m/s"}, {1067, "|en|ft/s"}, {0, ""}, {1013, ""}}) {
        SCOPED_TRACE(code);
        set("TRD8_SYSUNITFLOWSPEED", code);
        for (const char* channel : {"TRD20", "TRD21", "TRD22", "TRD23"}) {
            SCOPED_TRACE(channel);
            const std::string g = channel;
            EXPECT_EQ(show(g + "_SERVICESONICSOUNDVELOCITY")["unit"], text(unit));
            EXPECT_EQ(show(g + "_SERVICESONICFLOWSPEED")["unit"], text(unit));
            // Delta-t and signal gain carry constant units that do not depend on the flow-speed
            // selector.
            EXPECT_EQ(show(g + "_SERVICESONICDELTAT")["unit"], "|en|ns");
            EXPECT_EQ(show(g + "_SERVICESONICSIGNALGAIN")["unit"], "|en|dB");
        }
    }
}

TEST_F(TransducerMfrGroups12To24, CableLengthFollowsTheSystemLengthUnit)
{
    for (const auto& [code, unit] :
         std::vector<std::pair<int, const char*>>{{1013, "|en|mm"}, {1019, "|en|inch"}, {0, ""}, {1012, ""}}) {
        SCOPED_TRACE(code);
        set("TRD8_SYSUNITNOMINALDIAMETER", code);
        EXPECT_EQ(show("TRD16_SENSSONICCABLELENGTH")["unit"], text(unit));
    }
}

TEST_F(TransducerMfrGroups12To24, ChannelsAnswerAlikeButForTheirNames)
{
    for (const char* kind : {"_SERVICESONICDELTAT", "_SERVICESONICSOUNDVELOCITY", "_SERVICESONICFLOWSPEED",
                             "_SERVICESONICSIGNALGAIN"}) {
        SCOPED_TRACE(kind);
        // Id and name differ by channel and are removed before comparing. Every other field,
        // including unit, type and handling, must match channel TRD20 exactly.
        Json first = show(std::string("TRD20") + kind);
        first.erase("id");
        first.erase("name");
        for (const char* channel : {"TRD21", "TRD22", "TRD23"}) {
            Json other = show(channel + std::string(kind));
            other.erase("id");
            other.erase("name");
            EXPECT_EQ(other, first) << channel;
        }
    }
}

// ---- spot checks --------------------------------------------------------------------

TEST_F(TransducerMfrGroups12To24, SpotChecks)
{
    // Customer access without uploading, the state every check below is written against.
    setLock(kCustomer, 0);
    // System parameters: the flow damping's one range and own format.
    Json j = show("TRD12_SYSPARAFLOWDAMPING");
    EXPECT_EQ(j["label"], text("|en|FLOW DAMPING|de|DURCHFL.DÄMPFUNG|fr|AMORTISS.DEBIT|it|SMORZAM. PORTATA"));
    EXPECT_EQ(j["unit"], "|en|s");
    EXPECT_EQ(j["type"]["display"], "5.0f");
    EXPECT_EQ(j["type"]["edit"], "5.0f");
    // A maxRangeNo of 0 means one range, and min and max hold [range number, limit] pairs for it;
    // items with -1 carry no range.
    EXPECT_EQ(j["type"]["maxRangeNo"], 0);
    EXPECT_EQ(j["type"]["min"], Json::parse("[[0, 0]]"));
    EXPECT_EQ(j["type"]["max"], Json::parse("[[0, 100]]"));
    EXPECT_EQ(j["type"]["default"], 0.0);
    EXPECT_EQ(show("TRD12_SYSPARAPBMEASURINGMODE")["type"]["default"], 65513);

    // Group EEPROM-error bytes: "5u" but where the group keeps "%u".
    for (const auto& [name, format] : std::vector<std::pair<const char*, const char*>>{
             {"TRD12_SYSPARAEEPROMERROR", "5u"},
             {"TRD13_SUPERVISIONEEPROMERROR", "5u"},
             {"TRD14_VERSIONINFOEEPROMERROR", "5u"},
             {"TRD20_SERVICEESONICEPROMERROR", "5u"},
             {"TRD13_SUPERVISIONPOWERDOWNEEPROMERROR", "%u"},
             {"TRD16_SENSSONICEEPROMERROR", "%u"},
             {"TRD24_AMPSONICEEPROMERROR", "%u"}}) {
        SCOPED_TRACE(name);
        j = show(name);
        EXPECT_EQ(j["label"], "|en|");
        EXPECT_EQ(j["type"]["size"], 1);
        EXPECT_EQ(j["type"]["display"], format);
        EXPECT_EQ(j["type"]["edit"], format);
        EXPECT_EQ(j["type"]["maxRangeNo"], -1);
        EXPECT_EQ(j["type"]["default"], 0);
    }

    // Operating hours: the own format on the display alone; the post-read conversions.
    j = show("TRD13_SUPERVISIONOPERATIONHOURS");
    EXPECT_EQ(j["type"]["size"], 4);
    EXPECT_EQ(j["type"]["display"], "7.2f");
    EXPECT_EQ(j["type"]["edit"], "%u");
    EXPECT_EQ(j["actions"]["postRead"], Json::array({"method_INT2FLOAT_a"}));
    j = show("TRD13_SUPERVISIONOPERATIONHOURSSINCERESET");
    EXPECT_EQ(j["type"]["display"], "%u");
    EXPECT_EQ(j["actions"]["postRead"], Json::array({"method_INT2FLOAT_b"}));
    // The host-local copy has its own edit format %G and no actions at all.
    j = show("TRD13_SUPERVISIONOPERATIONHOURS_local");
    EXPECT_EQ(j["type"]["display"], "7.2f");
    EXPECT_EQ(j["type"]["edit"], "%G");
    EXPECT_EQ(j["actions"], Json::object());

    // The read methods put their access first and share a label.
    for (const auto& [name, label, access] : std::vector<std::tuple<const char*, const char*, int>>{
             {"method_INT2FLOAT_a", "method_INT2FLOAT_a", 0},
             {"read_SUPERVISIONOPERATIONHOURS", "read_operationhours", 1},
             {"read_SUPERVISIONOPERATIONHOURSSINCERESET", "read_operationhours", 1},
             {"method_INT2FLOAT_b", "method_INT2FLOAT_b", 0},
             {"actualize_header_status", "actualize_header_status", 0}}) {
        SCOPED_TRACE(name);
        j = show(name);
        EXPECT_EQ(j["label"], label);
        EXPECT_EQ(j["access"], access);
        EXPECT_EQ(j["class"], Json::array({14}));
        EXPECT_EQ(j["validityAttribute"], true);
        const Lines calls = journal(name);
        ASSERT_FALSE(calls.empty());
        // The first journal line is putAccess(1) exactly when access is 1, so access-0 methods
        // must not start with it.
        EXPECT_EQ(calls.front() == "CDDMethod::putAccess(1)", access == 1);
    }

    // Simulation: a lower limit alone; the fail-safe simulation has no default.
    j = show("TRD13_SUPERVISIONSIMVAL");
    EXPECT_EQ(j["type"]["display"], "7.4f");
    // The simulated value has only a lower limit, so the type has no max key at all.
    EXPECT_EQ(j["type"]["min"], Json::parse("[[0, -1e21]]"));
    EXPECT_FALSE(j["type"].contains("max"));
    j = show("TRD13_SUPERVISIONSIMFAILSAFEMODE");
    EXPECT_EQ(j["label"], "|en|SIM.FAILSAFEMODE|de|SIM.FEHLERVERHALTEN|fr|SIM.MODE DEFAUT|it|SIM.MODO SICUR|es|SIM.MODO.ALARMA");
    // A null default means the item sets none.
    EXPECT_EQ(j["type"]["default"], nullptr);

    // The state-control buffer.
    j = show("TRD13_SUPERVISIONSTATECONTROLBUFFER");
    // An array with an empty label, 53 elements of the named history variable.
    EXPECT_EQ(j["label"], "");
    EXPECT_EQ(j["element"], "TRD13_SUPERVISIONSTATECONTROLBUFFER_HIST");
    EXPECT_EQ(j["count"], 53);
    j = show("TRD13_SUPERVISIONSTATECONTROLBUFFER_HIST");
    EXPECT_EQ(j["type"]["display"], "%d");

    // System condition: 56 codes, the present one refreshes the header and the hours.
    j = show("TRD13_SUPERVISIONPRESENTSYSCONDINDEX");
    EXPECT_EQ(j["type"]["enumerators"].size(), 56u);
    // The default 60418 is the value at index 54, SYSTEM OK.
    EXPECT_EQ(j["type"]["enumerators"][0], Json::array({57912, "|en|C 284 SW. UPDATE"}));
    EXPECT_EQ(j["type"]["enumerators"][54], Json::array({60418, "|en|SYSTEM OK|de|SYSTEM OK|fr|SYSTEM OK|it|SISTEMA OK"}));
    EXPECT_EQ(j["type"]["maxEnumIndex"], 65504);
    EXPECT_EQ(j["type"]["default"], 60418);
    // Reading the present condition triggers three post-read methods in this order; the previous
    // condition shares the enumerators but triggers nothing.
    EXPECT_EQ(j["actions"]["postRead"], Json::array({"actualize_header_status", "read_SUPERVISIONOPERATIONHOURS",
                                                     "read_SUPERVISIONOPERATIONHOURSSINCERESET"}));
    const Json previous = show("TRD13_SUPERVISIONPREVIOUSSYSCONDINDEX");
    EXPECT_EQ(previous["type"]["enumerators"], j["type"]["enumerators"]);
    EXPECT_EQ(previous["actions"], Json::object());
    int dataMemory = 0;
    // The same text appears under three different values, so it is counted by text, not by value.
    for (const Json& e : j["type"]["enumerators"]) dataMemory += e[1] == "|en|F 282 DATA MEMORY";
    EXPECT_EQ(dataMemory, 3);
    for (const char* name : {"TRD13_SUPERVISIONASSIGNDIAGCODE", "TRD13_SUPERVISIONERRORCLASS"})
        EXPECT_EQ(show(name)["type"]["default"], nullptr) << name;
    // The diagnostic code assignment offers 11 entries.
    EXPECT_EQ(show("TRD13_SUPERVISIONASSIGNDIAGCODE")["type"]["enumerators"].size(), 11u);

    // Version information.
    EXPECT_EQ(show("TRD14_VERSIONINFOAMPSWREV")["type"]["default"], "V1.00.00");
    EXPECT_EQ(show("TRD14_VERSIONINFODEVICEPRODID")["type"]["default"], "???????????");
    EXPECT_EQ(show("TRD14_VERSIONINFOAMPHWID")["type"]["default"], "500?????");
    j = show("TRD14_VERSIONINFOINPOUTPHWID");
    EXPECT_EQ(j["type"]["size"], 16);
    EXPECT_EQ(j["type"]["default"], nullptr);
    EXPECT_EQ(j["label"], "|en|HW-IDENT. I/O|de|HW-IDENT. A/E|fr|HW-IDENT. E/S|it|HW-IDENT. I/O|es|HW-IDENT. E/S");
    // The I/O type offers the three values the troubleshooting test switches between.
    EXPECT_EQ(enumeratorValues("TRD14_VERSIONINFOINPOUTPTYPE"), (Values{61987, 63320, 63318}));

    // Sensor parameters: ranges from integer and float limits.
    j = show("TRD16_SENSSONICPARAZEROPOINT");
    // An integer lower limit with no upper limit, next to the cable length's float limits 0.0 to
    // 50.
    EXPECT_EQ(j["type"]["min"], Json::parse("[[0, -1000]]"));
    EXPECT_FALSE(j["type"].contains("max"));
    j = show("TRD16_SENSSONICCABLELENGTH");
    EXPECT_EQ(j["type"]["min"], Json::parse("[[0, 0.0]]"));
    EXPECT_EQ(j["type"]["max"], Json::parse("[[0, 50]]"));
    EXPECT_EQ(j["type"]["display"], "5.1f");
    j = show("TRD16_SENSSONICPARACALIBRATIONFACTOR");
    EXPECT_EQ(j["type"]["maxRangeNo"], -1);
    EXPECT_EQ(j["type"]["display"], "%G");
    EXPECT_EQ(j["type"]["default"], 1.0);
    EXPECT_EQ(enumeratorValues("TRD16_SENSSONICPIPESTANDARD"),
              (Values{62486, 62463, 62462, 62461, 62460, 62459, 62458}));

    // Channel values: the signal strength's lower limit alone.
    j = show("TRD22_SERVICESONICSIGNALGAIN");
    // Channel values carry class bits 9 and 14, unlike the other spot-checked items.
    EXPECT_EQ(j["class"], Json::array({9, 14}));
    EXPECT_EQ(j["type"]["display"], "5.1f");
    EXPECT_EQ(j["type"]["min"], Json::parse("[[0, 0.0]]"));
    EXPECT_FALSE(j["type"].contains("max"));
    EXPECT_EQ(show("TRD22_SERVICESONICDELTAT")["type"]["maxRangeNo"], -1);
}

TEST_F(TransducerMfrGroups12To24, SlotCommandsCarryTheirSlotIndexAndVariable)
{
    struct Command {
        const char* name;
        int slot;
        int index;
        const char* variable;
    };
    for (const Command c : {Command{"TRD13_SUPERVISIONASSIGNDIAGCODE", 13, 174, "TRD13_SUPERVISIONASSIGNDIAGCODE"},
                            Command{"TRD13_SUPERVISIONERRORCLASS", 13, 175, "TRD13_SUPERVISIONERRORCLASS"},
                            Command{"TRD13_SUPERVISIONSIMFAILSAFEMODE", 13, 119, "TRD13_SUPERVISIONSIMFAILSAFEMODE"},
                            Command{"TRD14_VERSIONINFOINPOUTPHWID", 14, 142, "TRD14_VERSIONINFOINPOUTPHWID"},
                            Command{"TRD14_VERSIONINFOINPOUTPPRODID", 14, 145, "TRD14_VERSIONINFOINPOUTPPRODID"}}) {
        // The single [variable, 0] entry that a read carries in its reply and a write in its
        // request.
        const Json item = Json::array({Json::array({c.variable, 0})});
        for (const bool read : {true, false}) {
            // Each command comes as a read_ and a write_ item with the same slot and index.
            const std::string name = (read ? "read_" : "write_") + std::string(c.name);
            SCOPED_TRACE(name);
            const Json j = show(name);
            EXPECT_EQ(j["block"], nullptr);
            EXPECT_EQ(j["slot"], c.slot);
            EXPECT_EQ(j["index"], c.index);
            // Operation 2 for the read and 3 for the write; one transaction numbered 0, with the
            // data item on the reply side for reads and the request side for writes.
            EXPECT_EQ(j["operation"], read ? 2 : 3);
            EXPECT_EQ(j["transactions"],
                      Json::array({Json{{"number", 0},
                                        {"request", read ? Json::array() : item},
                                        {"reply", read ? item : Json::array()}}}));
            EXPECT_EQ(j["responseCodes"], nullptr);
            // No store reads at all: slot, index and transactions do not depend on current values.
            EXPECT_EQ(count(journal(name), "ItemStore::"), 0);
        }
    }
}
