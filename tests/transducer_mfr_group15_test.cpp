// Manufacturer transducer group 15, advanced diagnostics: the handling of every
// item under each lock state, the units of the eight monitoring records under
// the system units (chains hit and missed, and the values that make no unit
// call), the choice of the reference condition, the unit relation, and spot
// checks of the records' deviations as the host sees them.
#include <gtest/gtest.h>

#include "section_checks.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue.h"
#include "item_json.h"
#include "journal.h"
#include "session.h"

namespace {

// The section's catalogue ids, both ends inclusive; sectionItems skips the ids without a catalogue
// row and the _UNIT selection variables among them.
constexpr DDLong kFirstId = 2242;
constexpr DDLong kLastId = 2402;
// Values that setLock writes to TRD9_HMISTATELOCKING; the handling test expects write access for
// ruled items under every one of them except kLocked, and also under 0, which is none of them.
constexpr int kLocked = 61954;
constexpr int kCustomer = 61955;
constexpr int kService = 61956;
constexpr int kAdministrator = 61957;

using Lines = std::vector<std::string>;
using Values = std::vector<int>;

// The unit-code selection variables among the group's ids belong to another section.
std::vector<const CatalogueItem*> sectionItems()
{
    // Filled in id order, which record() keeps, so a record's members come out in catalogue order.
    std::vector<const CatalogueItem*> items;
    for (DDLong i = kFirstId; i <= kLastId; ++i)
        if (const CatalogueItem* row = catalogue::find(i);
            row != nullptr && !std::string_view(row->name).ends_with("_UNIT"))
            items.push_back(row);
    return items;
}

// Expected units are given as byte strings and compared with what show() returns only after this
// conversion; an empty unit is compared as the plain string "" instead.
Json text(const char* bytes) { return bytesToJsonText(bytes); }

// The quantity parts of the monitoring records that use the shared roles.
const char* const kQuantities[] = {"SYM", "REYSTAT", "VOLFLOWCH1", "FLOWVELCH1", "SIGSTRCH1", "SOUNDVELCH1",
                                   "ACCEPTRATECH1"};

class TransducerMfrGroup15 : public SectionTest {
protected:
    // The lock and the upload flag are set together; the handling and reference-condition tests
    // run each lock value with the flag given explicitly.
    void setLock(int lock, int upload = 0)
    {
        set("TRD9_HMISTATELOCKING", lock);
        set("onUpload", upload);
    }
    static int count(const Lines& lines, const std::string& prefix)
    {
        // rfind(prefix, 0) == 0 is a prefix test: it only looks for a match starting at position
        // 0.
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
    }
    // Counts the value reads from the store that calculating one item makes, taken from its
    // journal.
    int storeReads(const std::string& name) { return count(journal(name), "ItemStore::getItemValue("); }
    // The record's members in id order: 17 names.
    std::vector<std::string> record(const std::string& quantity)
    {
        std::vector<std::string> names;
        for (const CatalogueItem* row : sectionItems()) {
            const std::string_view n = row->name;
            if (row->kind != DD_OBJ_VARIABLE || !n.starts_with("TRD15_MAINTSONIC")) continue;
            // The tail is what follows the quantity in the name: empty for
            // "TRD15_MAINTSONICFACREFVALSYM", "_HIST3" for "TRD15_MAINTSONICHISTORYSYM_HIST3".
            const std::string_view tail = n.substr(n.find(quantity) + quantity.size());
            // A name counts only if the quantity ends it or is followed by _HIST, so
            // "TRD15_MAINTSONICFACREFVALVOLFLOWCH1_UnitRel" (tail "_UnitRel") is not a member of
            // VOLFLOWCH1.
            if (n.find(quantity) == std::string_view::npos || !(tail.empty() || tail.starts_with("_HIST"))) continue;
            names.emplace_back(n);
        }
        return names;
    }
};

}  // namespace

// ---- every item ---------------------------------------------------------------------

TEST_F(TransducerMfrGroup15, EveryItemAnswersAsItsCatalogueRowDefinesIt)
{
    // Besides the per-item checks, the section must hold exactly 132 variables and one unit
    // relation.
    expectItemsAnswerAsTheirCatalogueRows(session, idsOf(sectionItems()), {{DD_OBJ_VARIABLE, 132}, {DD_OBJ_UNIT, 1}});
    for (const char* quantity : kQuantities) EXPECT_EQ(record(quantity).size(), 17u) << quantity;
}

TEST_F(TransducerMfrGroup15, RepeatedRequestsKeepNothing)
{
    // The administrator lock and known system unit codes are set first, so the repeated requests
    // run with write access granted and with codes that the unit test below resolves to units.
    setLock(kAdministrator);
    set("TRD8_SYSUNITVOLFLOW", 1349);
    set("TRD8_SYSUNITFLOWSPEED", 1067);
    set("TRD8_SYSUNITTEMPERATURE", 1003);
    expectRepeatedRequestsKeepNothing(session, kFirstId, kLastId);
}

// ---- handling -----------------------------------------------------------------------

TEST_F(TransducerMfrGroup15, WarningLevelsLimitsAndControlsAreWritableUnlessLocked)
{
    // The seven channel-1 controls; with the seven WARNLEVEL variables and the two electronics
    // temperature warnings they make the 16 ruled items counted below.
    const std::set<std::string_view> controls = {
        "TRD15_MAINTSONICREFCONDUSERCH1",      "TRD15_MAINTSONICSELECTREFCONDCH1",
        "TRD15_MAINTSONICWARNINGMODECH1",      "TRD15_MAINTSONICACQUSIITIONMODECH1",
        "TRD15_MAINTSONICACQUSITIONPERIODECH1", "TRD15_MAINTSONICDOACQUISITIONCH1",
        "TRD15_MAINTSONICRESETHISTORYCH1"};
    const auto underLockRule = [&](std::string_view n) {
        return n.find("WARNLEVEL") != std::string_view::npos || n == "TRD15_MAINTSONICWARNLOWETEMPELECT" ||
               n == "TRD15_MAINTSONICWARNHIGHTEMPELECT" || controls.contains(n);
    };
    // Lock 0 is included so that a value outside the four named states is covered too.
    for (const int lock : {kLocked, kCustomer, kService, kAdministrator, 0}) {
        for (const int upload : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "lock " << lock << ", upload " << upload);
            setLock(lock, upload);
            int writable = 0;
            for (const CatalogueItem* row : sectionItems()) {
                if (row->kind != DD_OBJ_VARIABLE) continue;
                SCOPED_TRACE(row->name);
                const bool ruled = underLockRule(row->name);
                writable += ruled;
                // Every variable stays readable; only ruled ones become writable, and then under
                // any lock except kLocked, whatever the upload flag.
                EXPECT_EQ(show(row->name)["handling"], (Json{{"read", true}, {"write", ruled && lock != kLocked}}));
            }
            EXPECT_EQ(writable, 7 + 2 + 7);
        }
    }
}

// ---- units --------------------------------------------------------------------------

TEST_F(TransducerMfrGroup15, RecordsTakeTheirUnitsFromTheSystemUnits)
{
    // Per record: the unit of its values, of its history values and of its
    // warning level and deviation (null: no unit call) while the system units
    // are m³/h, ft/s and °R.
    struct Record {
        // Each unit field is the expected byte string, or null where the item makes no unit call
        // and so shows no unit.
        const char* quantity;
        const char* values;
        const char* history;
        const char* deviation;
    };
    const Record records[] = {
        {"SYM", "|en|%", "|en|%", "|en|%"},
        {"REYSTAT", nullptr, nullptr, "|en|%"},
        {"VOLFLOWCH1", nullptr, "|en|m³/h", "|en|m³/h"},
        {"FLOWVELCH1", "|en|ft/s", "|en|ft/s", "|en|ft/s"},
        {"SIGSTRCH1", "|en|dB", "|en|dB", "|en|%"},
        {"SOUNDVELCH1", "|en|ft/s", "|en|ft/s", "|en|%"},
        {"ACCEPTRATECH1", "|en|%", "|en|%", "|en|%"},
    };
    set("TRD8_SYSUNITVOLFLOW", 1349);
    set("TRD8_SYSUNITFLOWSPEED", 1067);
    set("TRD8_SYSUNITTEMPERATURE", 1003);
    const auto expected = [](const char* unit) { return unit != nullptr ? text(unit) : Json(nullptr); };
    for (const Record& r : records) {
        for (const std::string& name : record(r.quantity)) {
            SCOPED_TRACE(name);
            // A name is classed as deviation first, then history, then plain value; e.g.
            // "TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST4" takes "|en|m³/h", while
            // "TRD15_MAINTSONICACTVALVOLFLOWCH1" takes null.
            const bool deviation = name.find("WARNLEVEL") != std::string::npos || name.find("ACTDEV") != std::string::npos;
            const bool history = name.find("_HIST") != std::string::npos;
            EXPECT_EQ(show(name)["unit"], expected(deviation ? r.deviation : history ? r.history : r.values));
        }
    }
    // The electronics temperature items follow the system temperature unit: code 1003 gives °R.
    for (const char* name : {"TRD15_MAINTSONICACTTEMPELECT", "TRD15_MAINTSONICMINTEMPELECT",
                             "TRD15_MAINTSONICMAXTEMPELECT", "TRD15_MAINTSONICWARNLOWETEMPELECT",
                             "TRD15_MAINTSONICWARNHIGHTEMPELECT"})
        EXPECT_EQ(show(name)["unit"], text("|en|°R")) << name;

    // Codes no chain holds leave the chains' users with the empty unit.
    set("TRD8_SYSUNITVOLFLOW", 1061);
    set("TRD8_SYSUNITFLOWSPEED", 1351);
    set("TRD8_SYSUNITTEMPERATURE", 1004);
    // Each chain misses, so each of these shows ""; 1351 yields l/s as a volume-flow code below,
    // but as a flow-speed code it hits nothing.
    for (const char* name : {"TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST9", "TRD15_MAINTSONICWARNLEVELVOLFLOWCH1",
                             "TRD15_MAINTSONICACTDEVFLOWVELCH1", "TRD15_MAINTSONICUSERREFSOUNDVELCH1",
                             "TRD15_MAINTSONICMAXTEMPELECT"})
        EXPECT_EQ(show(name)["unit"], "") << name;
    // The sound-velocity warning level keeps "%" under the same missing codes, as its deviation
    // unit in the table above is "%" whatever the system units are.
    EXPECT_EQ(show("TRD15_MAINTSONICWARNLEVELSOUNDVELCH1")["unit"], "|en|%");

    // Chain rows hit at both ends and in between.
    for (const auto& [code, unit] : std::vector<std::pair<int, const char*>>{
             {1511, "|en|cm³/s"}, {32814, "|en|imp.bbl/d PETR."}, {1355, "|en|Ml/d MEGA"}, {1351, "|en|l/s"}}) {
        set("TRD8_SYSUNITVOLFLOW", code);
        // Each code below is a row of the volume-flow chain, checked through the deviation of
        // channel-1 volume flow.
        EXPECT_EQ(show("TRD15_MAINTSONICACTDEVVOLFLOWCH1")["unit"], text(unit)) << code;
    }
    for (const auto& [code, unit] : std::vector<std::pair<int, const char*>>{
             {1000, "|en|K"}, {1001, "|en|°C"}, {1002, "|en|°F"}}) {
        set("TRD8_SYSUNITTEMPERATURE", code);
        // Codes 1000 to 1002 give K, °C and °F, besides the 1003 (°R) checked above.
        EXPECT_EQ(show("TRD15_MAINTSONICACTTEMPELECT")["unit"], text(unit)) << code;
    }
}

// Items with a null unit in the table, plus the header EEPROM byte and the warning mode, are
// calculated over a preset unit to show the calculation leaves it as it is.
TEST_F(TransducerMfrGroup15, ValuesWithoutUnitKeepTheUnitTheyCameWith)
{
    for (const char* name : {"TRD15_MAINTSONICACTVALREYSTAT", "TRD15_MAINTSONICFACREFVALVOLFLOWCH1",
                             "TRD15_MAINTSONICMAXVALVOLFLOWCH1", "TRD15_MAINSONICHEADEREEPROMERROR",
                             "TRD15_MAINTSONICWARNINGMODECH1"}) {
        SCOPED_TRACE(name);
        std::unique_ptr<CDDObject> item = session.host().newItemObject(id(name));
        // A null result fails the case at once, since putConstantUnit needs a variable.
        auto* v = dynamic_cast<CDDVariable*>(item.get());
        ASSERT_NE(v, nullptr);
        v->putConstantUnit(CStrPP("kept"));
        // Context value 0 is passed; the unit set just before must survive the calculation.
        session.calculation().calculateItemAttributes1(0, item.get());
        EXPECT_EQ(describeItem(*item)["unit"], "kept");
    }
}

TEST_F(TransducerMfrGroup15, EachMemberReadsOnlyWhatDecidesIt)
{
    // Customer access; the counts below hold for this lock state.
    setLock(kCustomer);
    struct Case {
        const char* name;
        int reads;
    };
    // Expected counts match the rules tested above: the sound-velocity deviation (constant "%",
    // not ruled) reads nothing, its warning level (ruled) reads once, and the volume-flow warning
    // level (ruled, unit from TRD8_SYSUNITVOLFLOW) reads twice.
    for (const Case c : {Case{"TRD15_MAINTSONICACTDEVSOUNDVELCH1", 0}, Case{"TRD15_MAINTSONICWARNLEVELSOUNDVELCH1", 1},
                         Case{"TRD15_MAINTSONICHISTORYSOUNDVELCH1_HIST4", 1}, Case{"TRD15_MAINTSONICWARNLEVELVOLFLOWCH1", 2},
                         Case{"TRD15_MAINTSONICACTVALVOLFLOWCH1", 0}, Case{"TRD15_MAINTSONICWARNHIGHTEMPELECT", 2},
                         Case{"TRD15_MAINTSONICACTTEMPELECT", 1}, Case{"TRD15_MAINTSONICSELECTREFCONDCH1", 2},
                         Case{"TRD15_MAINTSONICFACREFVALSYM", 0}, Case{"TRD15_MAINTSONICFACREFVALVOLFLOWCH1_UnitRel", 0}})
        EXPECT_EQ(storeReads(c.name), c.reads) << c.name;
}

// ---- controls -----------------------------------------------------------------------

TEST_F(TransducerMfrGroup15, ReferenceConditionOffersFactoryOnlyWithAdministratorAccess)
{
    for (const int lock : {kLocked, kCustomer, kService, kAdministrator, 0}) {
        SCOPED_TRACE(lock);
        // Upload is on for every lock; only the lock value changes the enumerators.
        setLock(lock, 1);
        const Json j = show("TRD15_MAINTSONICSELECTREFCONDCH1");
        Values values;
        for (const Json& e : j["type"]["enumerators"]) values.push_back(e[0].get<int>());
        // Only administrator access adds 57433 before 65516; maxEnumIndex and the default stay
        // 65516 in every case.
        EXPECT_EQ(values, lock == kAdministrator ? (Values{57433, 65516}) : Values{65516});
        EXPECT_EQ(j["type"]["maxEnumIndex"], 65516);
        EXPECT_EQ(j["type"]["default"], 65516);
    }
}

// ---- spot checks --------------------------------------------------------------------

TEST_F(TransducerMfrGroup15, SpotChecks)
{
    // Defaults of the warning level and the deviation, record by record.
    struct Defaults {
        const char* quantity;
        double warningLevel;
        double actualDeviation;
    };
    // Per record, the default of its WARNLEVEL and of its ACTDEV member; every other member must
    // default to 0.0.
    for (const Defaults d : {Defaults{"SYM", 50.0, 50.0}, Defaults{"REYSTAT", 50.0, 50.0},
                             Defaults{"VOLFLOWCH1", 0.5, 0.0}, Defaults{"FLOWVELCH1", 0.5, 0.0},
                             Defaults{"SIGSTRCH1", 50.0, 0.0}, Defaults{"SOUNDVELCH1", 50.0, 0.0},
                             Defaults{"ACCEPTRATECH1", 50.0, 0.0}}) {
        SCOPED_TRACE(d.quantity);
        for (const std::string& name : record(d.quantity)) {
            SCOPED_TRACE(name);
            const Json j = show(name);
            double def = 0.0;
            if (name.find("WARNLEVEL") != std::string::npos) def = d.warningLevel;
            if (name.find("ACTDEV") != std::string::npos) def = d.actualDeviation;
            EXPECT_EQ(j["type"]["default"], def);
            EXPECT_EQ(j["type"]["edit"], j["type"]["display"]);
            // Only the symmetry reference values carry a range (maxRangeNo 0 and a min); every
            // other member has maxRangeNo -1 and no min.
            const bool symmetryReference = name.find("REFVALSYM") != std::string::npos;
            EXPECT_EQ(j["type"]["maxRangeNo"], symmetryReference ? 0 : -1);
            EXPECT_EQ(j["type"].contains("min"), symmetryReference);
        }
    }
    Json j = show("TRD15_MAINTSONICUSERREFVALSYM");
    EXPECT_EQ(j["label"], "|en|REFERENCE VALUE|de|REFERENZWERT|fr|VALEUR REFERENCE|it|VALORE RIFERIMEN");
    EXPECT_EQ(j["type"]["min"], Json::parse("[[0, 0]]"));
    // The user symmetry reference is limited to 0 to 100.
    EXPECT_EQ(j["type"]["max"], Json::parse("[[0, 100]]"));
    EXPECT_EQ(show("TRD15_MAINTSONICMINVALACCEPTRATECH1")["type"]["display"], "2.0f");
    EXPECT_EQ(show("TRD15_MAINTSONICMAXVALACCEPTRATECH1")["type"]["display"], "5.4f");
    // _HIST9 is the tenth history slot, so its label reads "HISTORY 10".
    j = show("TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST9");
    EXPECT_EQ(j["label"], "|en|HISTORY 10|de|HISTORIE 10|fr|HISTORIQUE10|it|STORICO 10");
    EXPECT_EQ(j["class"], Json::array({14}));
    EXPECT_EQ(show("TRD15_MAINTSONICACTDEVSIGSTRCH1")["class"], Json::array({9, 14}));
    EXPECT_EQ(show("TRD15_MAINTSONICMINTEMPELECT")["class"], Json::array({9, 14}));
    EXPECT_EQ(show("TRD15_MAINTSONICWARNHIGHTEMPELECT")["type"]["default"], 100.0);
    EXPECT_EQ(show("TRD15_MAINTSONICWARNLOWETEMPELECT")["label"],
              "|en|WARN T ELECTR.LO|de|WARN T ELEKTR.LO|fr|WARN T ELECTR.LO|it|AVV.T ELETT.BASS");

    // The EEPROM-error byte.
    j = show("TRD15_MAINSONICHEADEREEPROMERROR");
    // The EEPROM-error byte has an empty English label and is a one-byte value shown with format
    // "5u".
    EXPECT_EQ(j["label"], "|en|");
    EXPECT_EQ(j["type"]["display"], "5u");
    EXPECT_EQ(j["type"]["size"], 1);

    // Controls.
    const auto values = [&](const char* name) {
        Values v;
        const Json j = show(name);
        for (const Json& e : j["type"]["enumerators"]) v.push_back(e[0].get<int>());
        return v;
    };
    // Enumerator values in the order the type lists them; for the warning mode maxEnumIndex 61441
    // equals the first value.
    EXPECT_EQ(values("TRD15_MAINTSONICWARNINGMODECH1"), (Values{61441, 61440}));
    EXPECT_EQ(show("TRD15_MAINTSONICWARNINGMODECH1")["type"]["maxEnumIndex"], 61441);
    EXPECT_EQ(values("TRD15_MAINTSONICACQUSIITIONMODECH1"), (Values{61440, 65515, 65514}));
    EXPECT_EQ(show("TRD15_MAINTSONICACQUSIITIONMODECH1")["type"]["maxEnumIndex"], 65515);
    EXPECT_EQ(values("TRD15_MAINTSONICRESETHISTORYCH1"), (Values{61444, 61445}));
    Json user = show("TRD15_MAINTSONICREFCONDUSERCH1");
    Json manual = show("TRD15_MAINTSONICDOACQUISITIONCH1");
    // The user reference condition and the manual acquisition share one type.
    EXPECT_EQ(user["type"], manual["type"]);
    j = show("TRD15_MAINTSONICACQUSITIONPERIODECH1");
    EXPECT_EQ(j["unit"], "|en|s");
    EXPECT_EQ(j["type"]["display"], "5.1f");
    EXPECT_EQ(j["type"]["edit"], "5.1f");
    EXPECT_EQ(j["type"]["min"], Json::parse("[[0, 0]]"));
    // The acquisition period has a lower bound of 0 but no upper bound, and defaults to 3600
    // seconds.
    EXPECT_FALSE(j["type"].contains("max"));
    EXPECT_EQ(j["type"]["default"], 3600.0);

    // The unit relation.
    j = show("TRD15_MAINTSONICFACREFVALVOLFLOWCH1_UnitRel");
    // The relation names the record's unit-code variable as its unit, and the reference value as
    // the item to reread.
    EXPECT_EQ(j["unit"], "TRD15_MAINTSONICFACREFVALVOLFLOWCH1_UNIT");
    EXPECT_EQ(j["reread"], Json::array({"TRD15_MAINTSONICFACREFVALVOLFLOWCH1"}));
}
