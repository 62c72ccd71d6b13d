// The item catalogue and build-all: the rows themselves (counts, ids, names,
// type codes and class masks) and what the host's item store receives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "attribute_calculation.h"
#include "catalogue.h"
#include "item_ids.h"
#include "reference_host.h"
#include "relation_order.h"

namespace {

std::string lowered(const char* text)
{
    std::string s(text);
    // The cast to unsigned char keeps std::tolower defined for bytes above 127.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::vector<const CatalogueItem*> allRows()
{
    // The lists are concatenated in a fixed kind order: blocks, arrays, variables, commands,
    // menus, methods, collections, relations. Build-all is checked against exactly this order.
    std::vector<const CatalogueItem*> rows;
    for (auto list : {catalogue::blocks(), catalogue::arrays(), catalogue::variables(), catalogue::commands(),
                      catalogue::menus(), catalogue::methods(), catalogue::collections(), catalogue::relations()})
        for (const CatalogueItem& row : list) rows.push_back(&row);
    return rows;
}

// ---- the rows ------------------------------------------------------------------

// The totals of the catalogue are pinned in the tests of the rows (and in the
// row counts of catalogue_lists.cpp), as a guard: an item added or taken away
// fails them until they count it. Build-all and everything else take their
// totals from the catalogue.
const char* const kPinned = "pinned as a guard: update it for the item added or taken away";

TEST(CatalogueRows, KindByKindInIncreasingIdOrder)
{
    struct ListCase {
        const char* what;
        // A span over the catalogue's own rows, so the pointers taken from it are the ones that
        // find() must return.
        std::span<const CatalogueItem> rows;
        std::size_t count;
        std::set<int> kinds;
    };
    const ListCase cases[] = {
        {"blocks", catalogue::blocks(), 16, {DD_OBJ_BLOCK}},
        {"arrays", catalogue::arrays(), 1, {DD_OBJ_ARRAY}},
        {"variables", catalogue::variables(), 1401, {DD_OBJ_VARIABLE}},
        {"commands", catalogue::commands(), 1194, {DD_OBJ_COMMAND}},
        {"menus", catalogue::menus(), 314, {DD_OBJ_MENU}},
        {"methods", catalogue::methods(), 28, {DD_OBJ_METHOD}},
        {"collections", catalogue::collections(), 10, {DD_OBJ_COLLECTION}},
        {"relations", catalogue::relations(), 37, {DD_OBJ_REFRESH, DD_OBJ_UNIT}},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.rows.size(), c.count) << kPinned;
        // Starting at 0 requires ids to be strictly increasing and the first id of each list to be
        // at least 1.
        DDLong previous = 0;
        for (const CatalogueItem& row : c.rows) {
            EXPECT_GT(row.id, previous) << row.name;
            previous = row.id;
            EXPECT_TRUE(c.kinds.count(row.kind)) << row.name;
            // Only variables carry a type code and a class mask. Every other row has -1 and 0.
            if (row.kind == DD_OBJ_VARIABLE) continue;
            EXPECT_EQ(row.typeCode, -1) << row.name;
            EXPECT_EQ(row.classMask, 0u) << row.name;
        }
    }
    // 16 + 1 + 1401 + 1194 + 314 + 28 + 10 + 37 = 3001, the sum of the list counts above.
    EXPECT_EQ(catalogue::itemCount(), 3001) << kPinned;
    const auto relations = catalogue::relations();
    EXPECT_EQ(std::count_if(relations.begin(), relations.end(), [](const auto& r) { return r.kind == DD_OBJ_REFRESH; }), 16)
        << kPinned;
    EXPECT_EQ(std::count_if(relations.begin(), relations.end(), [](const auto& r) { return r.kind == DD_OBJ_UNIT; }), 21)
        << kPinned;
}

TEST(CatalogueRows, IdsAndNamesAreUniqueAlsoIgnoringCase)
{
    std::set<DDLong> ids;
    // The value keeps the spelling of the first name seen, so a clash reports both spellings.
    std::map<std::string, std::string> names;  // lowered -> as written
    for (const CatalogueItem* row : allRows()) {
        EXPECT_GE(row->id, 1) << row->name;
        EXPECT_LE(row->id, catalogue::kHighestId) << row->name;
        EXPECT_TRUE(ids.insert(row->id).second) << "id " << row->id << " twice";
        const std::string name(row->name);
        EXPECT_FALSE(name.empty()) << row->id;
        // Names may contain only letters, digits and underscores, as C identifiers.
        EXPECT_TRUE(std::all_of(name.begin(), name.end(),
                                [](unsigned char ch) { return std::isalnum(ch) || ch == '_'; }))
            << row->name;
        // The key is the lowered name, so "AI1_Out" and "AI1_OUT" would count as a clash.
        const auto [it, fresh] = names.emplace(lowered(row->name), name);
        EXPECT_TRUE(fresh) << row->name << " clashes with " << it->second;
    }
    EXPECT_EQ(ids.size(), 3001u) << kPinned;
    // The lookups agree with the lists.
    for (const CatalogueItem* row : allRows()) {
        // These compare pointer identity: the lookups must return the rows inside the lists, not
        // copies.
        EXPECT_EQ(catalogue::find(row->id), row);
        EXPECT_EQ(catalogue::findByName(row->name), row);
        EXPECT_EQ(catalogue::kindOf(row->id), row->kind);
    }
    // The ids from 1 to the highest that carry no item (pinned: a new item
    // may take one).
    std::vector<DDLong> unused;
    // Every id from 1 up to kHighestId is either an item or in this list. With 3001 items and
    // seven gaps, kHighestId is 3008.
    for (DDLong id = 1; id <= catalogue::kHighestId; ++id)
        if (!ids.count(id)) unused.push_back(id);
    EXPECT_EQ(unused, (std::vector<DDLong>{2190, 2260, 2552, 2553, 2644, 2645, 2898})) << kPinned;
    // The id space ends at the highest id: the next one carries no item either.
    EXPECT_EQ(catalogue::kTableSize, catalogue::kHighestId + 1);
    // Negative ids, 0, the first id past the end and every gap must answer with no row and kind
    // -1.
    std::vector<DDLong> noItem = {-1, 0, catalogue::kTableSize};
    noItem.insert(noItem.end(), unused.begin(), unused.end());
    for (DDLong id : noItem) {
        EXPECT_EQ(catalogue::find(id), nullptr) << id;
        EXPECT_EQ(catalogue::kindOf(id), -1) << id;
    }
    EXPECT_EQ(catalogue::findByName("no_such_item"), nullptr);
}

TEST(CatalogueRows, EdgeRowsOfEveryList)
{
    struct Row {
        DDLong id;
        int kind;
        int typeCode;
        std::uint32_t mask;
    };
    // Every row is checked by id, kind, type code and class mask. The type code and mask apply to
    // variables only.
    const Row rows[] = {
        // first and last variable of each half, the array's element variable
        {item::__VRX__phys_device_man_id, DD_OBJ_VARIABLE, 2, 0x4000},
        {item::TOT2_MODE_TOT, DD_OBJ_VARIABLE, 4, 0x4200},
        {item::TOT2_FAIL_TOT, DD_OBJ_VARIABLE, 4, 0x4200},
        {item::_VRXGSD_C2_Timeout, DD_OBJ_VARIABLE, 2, 0x1000},
        {item::TRD13_SUPERVISIONSTATECONTROLBUFFER_HIST, DD_OBJ_VARIABLE, 2, 0x4000},
        {item::ActualSystemCondition, DD_OBJ_VARIABLE, 3, 0x204},
        {item::func1_ai_OUT, DD_OBJ_VARIABLE, 0, 0x200},
        {item::TRD9_HMISTATELOCKING, DD_OBJ_VARIABLE, 4, 0x4000},
        {item::TOT2_UNIT_TOT, DD_OBJ_VARIABLE, 4, 0x4000},
        {item::TOT2_CHANNEL, DD_OBJ_VARIABLE, 4, 0x4000},
        {item::PHY1_PHY_FEATURE, DD_OBJ_VARIABLE, 10, 0x4000},
        {item::func1_ai_HI_HI_ALM_TIME_STAMP, DD_OBJ_VARIABLE, 18, 0x4200},
        {item::AI1_HI_HI_ALMTimeStamp, DD_OBJ_VARIABLE, 15, 0x4200},
        // commands: the ends of both halves and the irregular names
        {item::read__VRX__phys_device_man_id, DD_OBJ_COMMAND, -1, 0},
        {item::read__VRX__software_rev, DD_OBJ_COMMAND, -1, 0},
        {item::write_TRD15_MAINTSONICACTVALSYM, DD_OBJ_COMMAND, -1, 0},
        {item::read_TRD15_MAINTSONICMINVALSYM, DD_OBJ_COMMAND, -1, 0},
        {item::write_TRD14_VERSIONINFOINPOUTPPRODID, DD_OBJ_COMMAND, -1, 0},
        {item::read_func1_ai_PV_SCALE, DD_OBJ_COMMAND, -1, 0},
        {item::write_func1_ai_pv, DD_OBJ_COMMAND, -1, 0},
        {item::read_func1_ai_out_scale, DD_OBJ_COMMAND, -1, 0},
        {item::write_func1_ai_OUT_SCALE, DD_OBJ_COMMAND, -1, 0},
        {item::write_func2_ai_pv, DD_OBJ_COMMAND, -1, 0},
        {item::write_func4_ai_OUT_SCALE, DD_OBJ_COMMAND, -1, 0},
        {item::write_func4_ai_OUT_UNIT_TEXT, DD_OBJ_COMMAND, -1, 0},
        {item::write_func2_tot_overflow, DD_OBJ_COMMAND, -1, 0},
        {item::write_TOT2_LO_LO_ALM, DD_OBJ_COMMAND, -1, 0},
        {item::write_AI4_OUT_UNIT_TEXT, DD_OBJ_COMMAND, -1, 0},
        {item::read_PHY1_DEVICE_INSTAL_DATE, DD_OBJ_COMMAND, -1, 0},
        {item::write_PHY1_PHY_HW_SW_BUS_ADRESSING, DD_OBJ_COMMAND, -1, 0},
        {item::read_TRD1_SOUND_VELOCITY_LO_LI, DD_OBJ_COMMAND, -1, 0},
        {item::write_TRD1_SOUND_VELOCITY_HI_LI, DD_OBJ_COMMAND, -1, 0},
        {item::read_TRD15_MAINSONICHEADEREEPROMERROR, DD_OBJ_COMMAND, -1, 0},
        {item::read_TRD15_MAINTSONICACQUSIITIONMODECH1, DD_OBJ_COMMAND, -1, 0},
        {item::write_TRD15_MAINTSONICACQUSITIONPERIODECH1, DD_OBJ_COMMAND, -1, 0},
        {item::read_TRD20_SERVICEESONICEPROMERROR, DD_OBJ_COMMAND, -1, 0},
        {item::write_TRD24_AMPSONICEEPROMERROR, DD_OBJ_COMMAND, -1, 0},
        {item::read_TRD13_SUPERVISIONASSIGNDIAGCODE, DD_OBJ_COMMAND, -1, 0},
        {item::read_ActualSystemCondition, DD_OBJ_COMMAND, -1, 0},
        // menus: the ends and the host's standard roles
        {item::Page_diagnosis_phys_block, DD_OBJ_MENU, -1, 0},
        {item::_VRXGSD_channel_module_setup, DD_OBJ_MENU, -1, 0},
        {item::menu_Online, DD_OBJ_MENU, -1, 0},
        {item::menu_Offline, DD_OBJ_MENU, -1, 0},
        {item::menu_Diagnosis, DD_OBJ_MENU, -1, 0},
        {item::menu_Simulation, DD_OBJ_MENU, -1, 0},
        {item::menuObserve, DD_OBJ_MENU, -1, 0},
        {item::menuObserveTrend, DD_OBJ_MENU, -1, 0},
        {item::upload_variables, DD_OBJ_MENU, -1, 0},
        {item::download_variables, DD_OBJ_MENU, -1, 0},
        {item::TOT2, DD_OBJ_MENU, -1, 0},
        {item::DTM_DIAGNOSIS_MENU, DD_OBJ_MENU, -1, 0},
        // the other kinds
        {item::physical_block, DD_OBJ_BLOCK, -1, 0},
        {item::TOT_2, DD_OBJ_BLOCK, -1, 0},
        {item::TRD13_SUPERVISIONSTATECONTROLBUFFER, DD_OBJ_ARRAY, -1, 0},
        {item::method_change_channel4_offline, DD_OBJ_METHOD, -1, 0},
        {item::phy, DD_OBJ_COLLECTION, -1, 0},
        {item::TRD15_MAINTSONICFACREFVALVOLFLOWCH1_UnitRel, DD_OBJ_UNIT, -1, 0},
        {item::SysUnitVolFlow, DD_OBJ_REFRESH, -1, 0},
        {item::UnitRefr_TRDZERO_POINT_UNIT_Unit_Relation, DD_OBJ_UNIT, -1, 0},
    };
    // Each row is looked up by id and then by its own name, so both lookups must reach the same
    // row.
    for (const Row& r : rows) {
        const CatalogueItem* row = catalogue::find(r.id);
        ASSERT_NE(row, nullptr) << r.id;
        SCOPED_TRACE(row->name);
        EXPECT_EQ(catalogue::findByName(row->name), row);
        EXPECT_EQ(row->kind, r.kind);
        EXPECT_EQ(row->typeCode, r.typeCode);
        EXPECT_EQ(row->classMask, r.mask);
    }
    // The first and last row of the lists (pinned: an item of the kind with a
    // lower or higher id than these is the new first or last).
    EXPECT_EQ(catalogue::commands().front().id, item::read__VRX__phys_device_man_id) << kPinned;
    EXPECT_EQ(catalogue::commands().back().id, item::write_TRD14_VERSIONINFOINPOUTPPRODID) << kPinned;
    EXPECT_EQ(catalogue::variables().front().id, item::__VRX__phys_device_man_id) << kPinned;
    EXPECT_EQ(catalogue::variables().back().id, item::_VRXGSD_C2_Timeout) << kPinned;
    EXPECT_EQ(catalogue::menus().front().id, item::Page_diagnosis_phys_block) << kPinned;
    EXPECT_EQ(catalogue::menus().back().id, item::_VRXGSD_channel_module_setup) << kPinned;
    // The variables up to TOT2_MODE_TOT and the commands up to
    // write_TRD15_MAINTSONICACTVALSYM, the first part of each list (pinned).
    const auto vars = catalogue::variables();
    const auto cmds = catalogue::commands();
    // The first 1000 variables and 998 commands lie up to these two items, which leaves 401
    // variables and 196 commands after them.
    EXPECT_EQ(std::count_if(vars.begin(), vars.end(), [](const auto& r) { return r.id <= item::TOT2_MODE_TOT; }), 1000)
        << kPinned;
    EXPECT_EQ(std::count_if(cmds.begin(), cmds.end(), [](const auto& r) { return r.id <= item::write_TRD15_MAINTSONICACTVALSYM; }), 998)
        << kPinned;
}

TEST(CatalogueRows, VariablesPerTypeCodeAndClassMask)
{
    // Keyed by (type code, class mask). The counts add up to the 1401 variables.
    const std::map<std::pair<int, std::uint32_t>, int> expected = {
        {{0, 0x4000}, 241}, {{0, 0x4200}, 117}, {{0, 0x200}, 13},   {{0, 0x4800}, 8},   {{0, 0x1200}, 2},
        {{2, 0x1000}, 22},  {{2, 0x4000}, 16},  {{3, 0x4000}, 244}, {{3, 0x4200}, 103}, {{3, 0x1000}, 5},
        {{3, 0x4600}, 1},   {{3, 0x204}, 1},    {{4, 0x4000}, 225}, {{4, 0x4200}, 83},  {{4, 0x1000}, 70},
        {{4, 0x200}, 26},   {{4, 0x4800}, 12},  {{4, 0x4400}, 4},   {{4, 0x4600}, 2},   {{5, 0x4200}, 78},
        {{5, 0x4000}, 14},  {{7, 0x4000}, 58},  {{7, 0x1000}, 4},   {{7, 0x4200}, 2},   {{10, 0x4000}, 2},
        {{15, 0x4200}, 24}, {{18, 0x4200}, 24},
    };
    std::map<std::pair<int, std::uint32_t>, int> counted;
    // The totals per mask are checked as well, so a variable that moves from one type code to
    // another under the same mask fails only the map above.
    std::map<std::uint32_t, int> perMask;
    std::map<int, std::vector<std::string>> perBit;
    for (const CatalogueItem& row : catalogue::variables()) {
        ++counted[{row.typeCode, row.classMask}];
        ++perMask[row.classMask];
        // Each set bit of the mask adds the name to that bit's list, in catalogue order. That
        // order is the order of the name lists compared below.
        for (int bit = 0; bit < 32; ++bit)
            if ((row.classMask >> bit) & 1u) perBit[bit].push_back(row.name);
    }
    EXPECT_EQ(counted, expected) << kPinned;
    // 800 + 431 + 101 + 39 + 20 + 4 + 3 + 2 + 1 = 1401.
    const std::map<std::uint32_t, int> masks = {{0x4000, 800}, {0x4200, 431}, {0x1000, 101}, {0x200, 39}, {0x4800, 20},
                                                {0x4400, 4},   {0x4600, 3},   {0x1200, 2},   {0x204, 1}};
    EXPECT_EQ(perMask, masks) << kPinned;
    // Only bits 2, 9, 10, 11, 12 and 14 occur; bits 2 and 10 mark a few named variables.
    std::set<int> bits;
    for (const auto& [bit, names] : perBit) bits.insert(bit);
    // 0x4 is bit 2, 0x200 is bit 9, 0x400 is bit 10, 0x800 is bit 11, 0x1000 is bit 12 and 0x4000
    // is bit 14.
    EXPECT_EQ(bits, (std::set<int>{2, 9, 10, 11, 12, 14}));
    EXPECT_EQ(perBit[2], std::vector<std::string>{"ActualSystemCondition"});
    const std::vector<std::string> bit10 = {"AI1_OUTStatusQuality",
                                            "AI2_OUTStatusQuality",
                                            "AI3_OUTStatusQuality",
                                            "AI4_OUTStatusQuality",
                                            "TRD13_SUPERVISIONOPERATIONHOURSSINCERESET",
                                            "TRD13_SUPERVISIONPRESENTSYSCONDINDEX",
                                            "TRD13_SUPERVISIONPREVIOUSSYSCONDINDEX"};
    // Bit 10 is set by masks 0x4400 and 0x4600 only, so the list holds their 4 + 3 = 7 variables.
    EXPECT_EQ(perBit[10], bit10);
}

// Each variable gets its relation set from its one place in the relation
// order: a variable that no run covers would get none, one that two runs
// cover would get two. Both are named.
TEST(CatalogueRows, EveryVariableHasOnePlaceInTheRelationOrder)
{
    std::map<DDLong, int> places;
    // Counts how often each id occurs in the relation order. Ids that occur once are accepted
    // silently.
    for (DDLong id : catalogue::variableRelationOrder()) ++places[id];
    std::vector<std::string> inNoRun, inSeveral, notAVariable;
    for (const CatalogueItem& row : catalogue::variables())
        if (!places.count(row.id)) inNoRun.push_back(row.name);
    for (const auto& [id, count] : places) {
        const CatalogueItem* row = catalogue::find(id);
        // An id without a row is reported together with non-variable ids, so a stale id in the
        // order fails as well.
        if (row == nullptr || row->kind != DD_OBJ_VARIABLE)
            notAVariable.push_back(std::to_string(id));
        else if (count > 1)
            inSeveral.push_back(std::string(row->name) + " (" + std::to_string(count) + " times)");
    }
    EXPECT_EQ(inNoRun, std::vector<std::string>{}) << "variables that no run of catalogue/relation_order.cpp covers";
    EXPECT_EQ(inSeveral, std::vector<std::string>{}) << "variables that more than one run covers";
    EXPECT_EQ(notAVariable, std::vector<std::string>{}) << "ids in the relation order that are no variable";
}

TEST(CatalogueRows, CommandSectionsAndReadWritePairs)
{
    struct Section {
        // A section matches on the start of the command name after "read_" or "write_".
        const char* prefix;  // of the read command's name after "read_"
        // Both ends are inclusive, so the single-command section 2228 to 2228 still counts its
        // read.
        DDLong first, last;
        int reads, writes;
    };
    const Section sections[] = {
        {"phys_", 83, 119, 26, 11},          {"func1_ai_", 131, 241, 28, 20},   {"func2_ai_", 267, 377, 28, 20},
        {"func3_ai_", 403, 513, 28, 20},     {"func4_ai_", 539, 649, 28, 20},   {"func1_tot_", 675, 790, 26, 18},
        {"func2_tot_", 803, 918, 26, 18},    {"trans1_", 930, 1073, 43, 31},    {"PHY1_", 1590, 1673, 42, 42},
        {"AI1_", 1674, 1729, 28, 28},        {"AI2_", 1730, 1785, 28, 28},      {"AI3_", 1786, 1841, 28, 28},
        {"AI4_", 1842, 1897, 28, 28},        {"TOT1_", 1898, 1947, 25, 25},     {"TOT2_", 1948, 1997, 25, 25},
        {"DIAG_", 2093, 2094, 2, 0},         {"ActualSystemCondition", 2228, 2228, 1, 0},
        {"TRD", 2440, 2821, 189, 189},       {"TRD", 2918, 2931, 5, 5},
    };
    int reads = 0, writes = 0, inSections = 0;
    for (const CatalogueItem& row : catalogue::commands()) {
        const std::string name(row.name);
        // rfind with position 0 checks only for a match at the start, which acts as a starts-with
        // test.
        if (name.rfind("read_", 0) == 0) ++reads;
        else if (name.rfind("write_", 0) == 0) ++writes;
        else ADD_FAILURE() << name;
    }
    // 638 reads and 556 writes make up all 1194 commands. Any other prefix has already failed
    // above.
    EXPECT_EQ(reads, 638);
    EXPECT_EQ(writes, 556);
    // The sections cover 1190 commands together. Adding the four identification reads gives 1194.
    for (const Section& s : sections) {
        SCOPED_TRACE(s.prefix);
        int r = 0, w = 0;
        for (const CatalogueItem& row : catalogue::commands()) {
            if (row.id < s.first || row.id > s.last) continue;
            const std::string name(row.name);
            const bool isRead = name.rfind("read_", 0) == 0;
            // Offsets 5 and 6 are the lengths of "read_" and "write_".
            const std::string rest = name.substr(isRead ? 5 : 6);
            EXPECT_EQ(rest.rfind(s.prefix, 0), 0u) << name;
            (isRead ? r : w)++;
            ++inSections;
        }
        EXPECT_EQ(r, s.reads);
        EXPECT_EQ(w, s.writes);
    }
    // Besides the sections: the four identification reads.
    EXPECT_EQ(inSections + 4, 1194) << kPinned;

    // Every write follows its read partner; the names agree but for the
    // scaling pairs of the analog-input blocks.
    std::map<std::string, std::string> irregular;
    // For the analog-input blocks, the scaling write names differ from their reads in case and
    // wording. For example, write_func1_ai_pv pairs with read_func1_ai_PV_SCALE.
    for (const char* n : {"1", "2", "3", "4"}) {
        const std::string block = std::string("func") + n + "_ai_";
        irregular["write_" + block + "pv"] = "read_" + block + "PV_SCALE";
        irregular["write_" + block + "OUT_SCALE"] = "read_" + block + "out_scale";
    }
    int partnered = 0;
    for (const CatalogueItem& row : catalogue::commands()) {
        const std::string name(row.name);
        if (name.rfind("write_", 0) != 0) continue;
        // A write's partner is the command at id - 1. A write whose read is missing or is not a
        // command stops the test.
        const CatalogueItem* read = catalogue::find(row.id - 1);
        ASSERT_NE(read, nullptr) << name;
        ASSERT_EQ(read->kind, DD_OBJ_COMMAND) << name;
        ++partnered;
        const auto odd = irregular.find(name);
        EXPECT_STREQ(read->name, odd != irregular.end() ? odd->second.c_str() : ("read_" + name.substr(6)).c_str());
    }
    // Each of the 556 writes has a partner, so 638 - 556 = 82 reads have no write.
    EXPECT_EQ(partnered, 556);
    EXPECT_EQ(reads - partnered, 82);
}

// ---- build-all ---------------------------------------------------------------

// A store that keeps nothing and notes what it was given: the item's identity,
// kind, class and parts, and how many support-library objects were alive.
struct SeenItem {
    DDLong id;
    std::string name;
    int kind;
    // Points to one of the string literals returned by className.
    const char* cls;
    // Stays -1 unless the object is a CDDBlock.
    int blockKind = -1;
    // Stays -1 for objects that are not variables, and becomes -2 for a variable that holds no
    // type.
    int typeCode = -1;
    std::vector<int> classBits;
    // The ddsupport live-object count at the moment addItem ran, including the object being handed
    // over.
    long long liveAtCall;
};

// Counts every call of the three set methods. addAfterSet flags any addItem that comes after the
// first set call.
class ProbeStore : public ItemStore {
public:
    void addItem(CDDObject* item) override
    {
        ASSERT_NE(item, nullptr);
        SeenItem seen{item->getcDefinition()->getID(), item->getcDefinition()->getName().str(),
                      item->getcDefinition()->getKind(), className(item), -1, -1, {}, ddsupport::liveObjects()};
        // Block kind, type code and class bits are read during the call, while the item object
        // still exists.
        if (auto* b = dynamic_cast<CDDBlock*>(item)) seen.blockKind = b->blockKind();
        if (auto* v = dynamic_cast<CDDVariable*>(item)) {
            seen.typeCode = v->type() ? v->type()->code() : -2;
            seen.classBits = v->varClass().setBits();
        }
        items.push_back(std::move(seen));
        if (setCalls > 0) addAfterSet = true;
    }
    // The request and reply set calls count only toward setCalls. Subtracting relationCalls from
    // setCalls therefore gives the commands' set calls.
    void setRequestItems(CDDTransactionRef*, CDDDefinitionSet*) override { ++setCalls; }
    void setReplyItems(CDDTransactionRef*, CDDDefinitionSet*) override { ++setCalls; }
    void setVariableRelations(const CDDDefinition*, CDDDefinitionSet*) override
    {
        ++setCalls;
        ++relationCalls;
    }
    // These lookups find nothing, so any calculation that needs a value or collection gets null.
    CDDCommonVariant* getItemValue(int, const CDDDefinition*) override { return nullptr; }
    CDDBlock* getBlockObject(int, const CDDDefinition*) override { return nullptr; }
    CDDCollection* getCollectionObject(int, const CDDDefinition*) override { return nullptr; }
    CDDObject* getCollectionMember(int, CDDCollection*, CStrPP) override { return nullptr; }

    // The first cast that succeeds wins. A class derived from one listed earlier would be reported
    // under the earlier name.
    static const char* className(CDDObject* item)
    {
        if (dynamic_cast<CDDVariable*>(item)) return "variable";
        if (dynamic_cast<CDDCommand*>(item)) return "command";
        if (dynamic_cast<CDDMenu*>(item)) return "menu";
        if (dynamic_cast<CDDMethod*>(item)) return "method";
        if (dynamic_cast<CDDRefresh*>(item)) return "refresh";
        if (dynamic_cast<CDDUnit*>(item)) return "unit";
        if (dynamic_cast<CDDArray*>(item)) return "array";
        if (dynamic_cast<CDDCollection*>(item)) return "collection";
        if (dynamic_cast<CDDBlock*>(item)) return "block";
        return "other";
    }

    std::vector<SeenItem> items;
    int setCalls = 0;
    int relationCalls = 0;
    bool addAfterSet = false;
};

class ProbeHost : public CalculationHost {
public:
    MethodBuiltins* createMethodBuiltins(int) override { return nullptr; }
    // Each call is counted, so the test can tell how often build-all fetches the store.
    ItemStore* getItemStore() override
    {
        ++storeFetches;
        return &store;
    }
    ErrorReporter* getErrorReporter() override { return nullptr; }

    ProbeStore store;
    int storeFetches = 0;
};

// Uses the same names as className, so a row's kind and the class of the object made for it can be
// compared as strings.
const char* classOfKind(int kind)
{
    switch (kind) {
    case DD_OBJ_VARIABLE: return "variable";
    case DD_OBJ_COMMAND: return "command";
    case DD_OBJ_MENU: return "menu";
    case DD_OBJ_METHOD: return "method";
    case DD_OBJ_REFRESH: return "refresh";
    case DD_OBJ_UNIT: return "unit";
    case DD_OBJ_ARRAY: return "array";
    case DD_OBJ_COLLECTION: return "collection";
    case DD_OBJ_BLOCK: return "block";
    default: return "?";
    }
}

std::vector<int> bitsOf(std::uint32_t mask)
{
    std::vector<int> bits;
    // Only bits below kClassBits are listed, matching how many class bits a variable is given.
    for (int bit = 0; bit < kClassBits; ++bit)
        if ((mask >> bit) & 1u) bits.push_back(bit);
    return bits;
}

TEST(BuildAll, StoreReceivesEveryItemKindByKindInIdOrder)
{
    ProbeHost host;
    auto ac = std::make_unique<AttributeCalculation>();
    ac->attachHost(&host);
    ac->buildAllItems();

    const auto& seen = host.store.items;
    const std::vector<const CatalogueItem*> rows = allRows();
    // One addItem call per catalogue row is expected.
    ASSERT_EQ(seen.size(), rows.size());
    EXPECT_EQ(seen[0].id, item::physical_block);
    EXPECT_EQ(seen[0].name, "physical_block");
    const std::size_t blocks = catalogue::blocks().size();
    // The single array follows the blocks, and the first variable comes right after it.
    EXPECT_EQ(seen[blocks].id, item::TRD13_SUPERVISIONSTATECONTROLBUFFER);
    EXPECT_EQ(seen[blocks + 1].id, item::__VRX__phys_device_man_id);
    EXPECT_EQ(seen[blocks + 1].name, "__VRX__phys_device_man_id");
    EXPECT_EQ(seen.back().id, item::UnitRefr_TRDZERO_POINT_UNIT_Unit_Relation);
    EXPECT_EQ(seen.back().name, "UnitRefr_TRDZERO_POINT_UNIT_Unit_Relation");
    // The store is fetched anew for every item and every command's set; the
    // relation sets ask for it once per run of two. The neighbours' calls
    // follow the items.
    EXPECT_EQ(host.store.relationCalls, static_cast<int>(catalogue::variables().size()));
    // The count is pinned as items plus command set calls plus 2. Relation calls are left out of
    // it.
    EXPECT_EQ(host.storeFetches,
              static_cast<int>(rows.size()) + (host.store.setCalls - host.store.relationCalls) + 2);
    // Every addItem came before the first set call, so all items reached the store before any set
    // was given.
    EXPECT_FALSE(host.store.addAfterSet);

    std::map<std::string, int> perClass;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const CatalogueItem& row = *rows[k];
        const SeenItem& s = seen[k];
        SCOPED_TRACE(row.name);
        ASSERT_EQ(s.id, row.id);
        EXPECT_EQ(s.name, row.name);
        EXPECT_EQ(s.kind, row.kind);
        EXPECT_STREQ(s.cls, classOfKind(row.kind));
        ++perClass[s.cls];
        if (row.kind == DD_OBJ_BLOCK) {
            // Every block object is handed over with block kind 0.
            EXPECT_EQ(s.blockKind, 0);
        }
        if (row.kind == DD_OBJ_VARIABLE) {
            EXPECT_EQ(s.typeCode, row.typeCode);  // the variable holds its type
            EXPECT_EQ(s.classBits, bitsOf(row.classMask));
        }
    }
    // Each kind's object class as often as the catalogue has rows of the kind.
    std::map<std::string, int> expected;
    for (const CatalogueItem* row : rows) ++expected[classOfKind(row->kind)];
    EXPECT_EQ(perClass, expected);
    // Nine classes, one for each kind the catalogue uses.
    EXPECT_EQ(expected.size(), 9u);
}

TEST(BuildAll, DefinitionTableHoldsEveryItemAndNothingElse)
{
    ProbeHost host;
    AttributeCalculation ac;
    // Before a host is attached, nothing is defined.
    EXPECT_EQ(ac.definition(item::physical_block), nullptr);
    ac.attachHost(&host);
    ac.buildAllItems();

    struct Expect {
        DDLong id;
        int kind;
        const char* name;
    };
    // The kinds are given as raw numbers, so the stored kind values themselves are pinned.
    for (const Expect& e : {Expect{item::physical_block, 12, "physical_block"},
                            Expect{item::TRD13_SUPERVISIONSTATECONTROLBUFFER, 8, "TRD13_SUPERVISIONSTATECONTROLBUFFER"},
                            Expect{item::__VRX__phys_device_man_id, 0, "__VRX__phys_device_man_id"},
                            Expect{item::UnitRefr_TRDZERO_POINT_UNIT_Unit_Relation, 6,
                                   "UnitRefr_TRDZERO_POINT_UNIT_Unit_Relation"}}) {
        const CDDDefinition* def = ac.definition(e.id);
        ASSERT_NE(def, nullptr) << e.id;
        EXPECT_EQ(def->getID(), e.id);
        EXPECT_EQ(def->getKind(), e.kind);
        EXPECT_EQ(def->getName().str(), e.name);
    }
    int defined = 0;
    // Starts at 0 so that id 0 is checked too. Every gap must stay undefined.
    for (DDLong id = 0; id <= catalogue::kHighestId; ++id) {
        const CatalogueItem* row = catalogue::find(id);
        const CDDDefinition* def = ac.definition(id);
        if (row == nullptr) {
            EXPECT_EQ(def, nullptr) << "id " << id << " carries no item";
            continue;
        }
        ++defined;
        ASSERT_NE(def, nullptr) << row->name;
        EXPECT_EQ(def->getID(), id);
        EXPECT_EQ(def->getName().str(), row->name);
        EXPECT_EQ(def->getKind(), row->kind);
    }
    // Equal to the number of rows, which confirms there is exactly one definition per item.
    EXPECT_EQ(defined, catalogue::itemCount());
    EXPECT_EQ(ac.definition(0), nullptr);
    EXPECT_EQ(ac.definition(catalogue::kTableSize), nullptr);
}

TEST(BuildAll, VariablesGetEveryClassBitInOrder)
{
    struct Case {
        DDLong id;
        std::set<int> trueBits;
    };
    // Bit 9 is 0x200, bit 12 is 0x1000, bit 2 is 0x4 and bit 14 is 0x4000. So 0x4600 gives bits 9,
    // 10 and 14.
    const Case cases[] = {
        {item::func1_ai_HI_HI_ALM_VALUE, {9, 14}},     // func1_ai_HI_HI_ALM_VALUE, mask 0x4200
        {item::__VRX__device_man_id, {12}},          // __VRX__device_man_id, mask 0x1000
        {item::ActualSystemCondition, {2, 9}},     // ActualSystemCondition, mask 0x204
        {item::TRD13_SUPERVISIONOPERATIONHOURSSINCERESET, {9, 10, 14}},  // mask 0x4600
    };
    ReferenceHost host;
    AttributeCalculation ac;
    ac.attachHost(&host);
    // The journal records every support-library call of the whole build, which is searched below
    // item by item.
    ddsupport::journalEnable(true);
    ac.buildAllItems();
    const std::vector<std::string> journal = ddsupport::journalTake();
    ddsupport::journalEnable(false);

    for (const Case& c : cases) {
        const CatalogueItem* row = catalogue::find(c.id);
        ASSERT_NE(row, nullptr);
        SCOPED_TRACE(row->name);
        // A variable's calls run from its definition's construction up to its own addItem.
        const std::string start = "CDDDefinition(" + std::to_string(c.id) + ", \"" + row->name + "\", 0)";
        auto it = std::find(journal.begin(), journal.end(), start);
        ASSERT_NE(it, journal.end());
        const auto end = std::find(it, journal.end(), "ItemStore::addItem(" + std::string(row->name) + ")");
        ASSERT_NE(end, journal.end());
        std::vector<std::string> puts, expected;
        bool typeBeforeClass = false;
        for (auto line = it; line != end; ++line) {
            // True only if the type was set before any class bit was put.
            if (line->find("setTypeInfo(type " + std::to_string(row->typeCode) + ")") != std::string::npos)
                typeBeforeClass = puts.empty();
            if (line->find("::putClassInfo(") != std::string::npos) puts.push_back(line->substr(line->find("putClassInfo")));
        }
        // Every bit from 0 to kClassBits - 1 must be put once, in increasing order, with true
        // exactly for the set bits.
        for (int bit = 0; bit < kClassBits; ++bit)
            expected.push_back("putClassInfo(" + std::to_string(bit) + ", " + (c.trueBits.count(bit) ? "true" : "false") + ")");
        EXPECT_EQ(puts, expected);
        EXPECT_TRUE(typeBeforeClass);
    }
}

TEST(BuildAll, EveryItemObjectIsDeletedRightAfterTheStoreTookIt)
{
    // What one item object holds alive: itself with its parts (a variable,
    // with its type, is the largest).
    const long long before = ddsupport::liveObjects();
    // Measured on a standalone variable with a type. The definition is counted before the
    // variable, so only the object and its parts are counted.
    long long variableFootprint = 0;
    {
        const CDDDefinition def(1, CStrPP("v"), DD_OBJ_VARIABLE);
        const long long withDefinition = ddsupport::liveObjects();
        CDDVariable variable(def);
        variable.setTypeInfo(new CDDType(0));
        variableFootprint = ddsupport::liveObjects() - withDefinition;
    }
    // Leaving the scope must destroy everything it made, or the later counts would not be valid.
    ASSERT_EQ(ddsupport::liveObjects(), before);
    {
        ProbeHost host;  // keeps no copies
        auto ac = std::make_unique<AttributeCalculation>();
        ac->attachHost(&host);
        ac->buildAllItems();
        // At the k-th call: the k definitions made so far and the one item
        // object being handed over; nothing of earlier items.
        for (std::size_t k = 0; k < host.store.items.size(); ++k) {
            const SeenItem& s = host.store.items[k];
            // Subtracts the k + 1 definitions made up to and including this item. For the first
            // item, k = 0, so one definition is subtracted and extra counts only the object being
            // handed over.
            const long long extra = s.liveAtCall - before - static_cast<long long>(k + 1);
            ASSERT_GE(extra, 1) << s.name;
            // Anything above the variable's footprint would mean an earlier item's object was
            // still alive.
            ASSERT_LE(extra, variableFootprint) << s.name;
            if (s.kind == DD_OBJ_VARIABLE) {
                ASSERT_EQ(extra, variableFootprint) << s.name;
            }
        }
        // Afterwards only the definitions live, one per item; destroying the
        // object deletes them.
        EXPECT_EQ(ddsupport::liveObjects(), before + catalogue::itemCount());
        // Detaching leaves the definitions in place, so they can still be read afterwards.
        ac->detachHost();
        EXPECT_EQ(ac->definition(item::physical_block)->getID(), item::physical_block);
        // Destroying the calculation object must take the count back to where it started.
        ac.reset();
        EXPECT_EQ(ddsupport::liveObjects(), before);
    }
    EXPECT_EQ(ddsupport::liveObjects(), before);
}

// A call after a finished build-all is a fresh run: every item again, in the
// same order, on the definitions the first run made; nothing leaks.
TEST(BuildAll, SecondRunHandsEverythingOverAgainOnTheSameDefinitions)
{
    ProbeHost host;  // keeps no copies
    auto ac = std::make_unique<AttributeCalculation>();
    ac->attachHost(&host);
    ac->buildAllItems();
    const long long afterFirst = ddsupport::liveObjects();
    // The definition pointer is compared after the second run to show the definitions were reused,
    // not rebuilt.
    const CDDDefinition* first = ac->definition(1);
    std::vector<DDLong> firstOrder;
    for (const SeenItem& s : host.store.items) firstOrder.push_back(s.id);
    ASSERT_EQ(firstOrder.size(), static_cast<std::size_t>(catalogue::itemCount()));

    // Cleared so that the second run's order is collected alone.
    host.store.items.clear();
    ac->buildAllItems();
    // No growth: the second run neither makes new definitions nor keeps item objects.
    EXPECT_EQ(ddsupport::liveObjects(), afterFirst);
    std::vector<DDLong> secondOrder;
    for (const SeenItem& s : host.store.items) secondOrder.push_back(s.id);
    EXPECT_EQ(secondOrder, firstOrder);
    EXPECT_EQ(ac->definition(1), first);

    // So does a run for a host attached anew.
    ProbeHost other;
    // A different host after detach gets every item too, on the same definitions.
    ac->detachHost();
    ac->attachHost(&other);
    ac->buildAllItems();
    EXPECT_EQ(other.store.items.size(), static_cast<std::size_t>(catalogue::itemCount()));
    EXPECT_EQ(ddsupport::liveObjects(), afterFirst);
    EXPECT_EQ(ac->definition(1), first);
}

TEST(BuildAll, WithoutHostDefinesNothing)
{
    const long long before = ddsupport::liveObjects();
    AttributeCalculation ac;
    // Without a host there is no store, and no definition is made for any item.
    ac.buildAllItems();
    EXPECT_EQ(ddsupport::liveObjects(), before);
    for (DDLong id :
         {item::__VRX__phys_device_man_id, item::physical_block, item::UnitRefr_TRDZERO_POINT_UNIT_Unit_Relation}) {
        EXPECT_EQ(ac.definition(id), nullptr);
    }

    // Once a host is attached, build-all still runs.
    ProbeHost host;
    ac.attachHost(&host);
    ac.buildAllItems();
    EXPECT_EQ(host.store.items.size(), static_cast<std::size_t>(catalogue::itemCount()));
    EXPECT_NE(ac.definition(item::physical_block), nullptr);
}

// A reference host whose store can be missing or fail: getItemStore answers
// null while noStore is set; the store's addItem throws at call throwAt
// (counted from 1 over the host's life), else records the item's id and
// keeps no copy.
class FaultyStoreHost : public ReferenceHost {
public:
    // The store is given the host itself, as its ReferenceStore base requires.
    FaultyStoreHost() : faulty(*this) {}
    ItemStore* getItemStore() override { return noStore ? nullptr : &faulty; }

    struct Store : ReferenceStore {
        using ReferenceStore::ReferenceStore;
        void addItem(CDDObject* item) override
        {
            // calls is incremented first, so with throwAt 0 it never matches and the store never
            // throws.
            if (++calls == throwAt) throw std::runtime_error("store full");
            // The id is recorded only after the throw check, so the item whose call failed is not
            // in order.
            order.push_back(item->getcDefinition()->getID());
        }
        std::vector<DDLong> order;
        int calls = 0;
        int throwAt = 0;
    };
    Store faulty;
    bool noStore = false;
};

// Every item id exactly once, in the order of the rows.
void expectEveryItemOnce(const std::vector<DDLong>& order)
{
    std::vector<DDLong> expected;
    // The expected order is allRows(), that is, kind by kind in increasing id order.
    for (const CatalogueItem* row : allRows()) expected.push_back(row->id);
    EXPECT_EQ(order, expected);
}

TEST(BuildAll, HostWithoutStoreGetsNothingAndALaterRunHandsEverythingOver)
{
    const long long before = ddsupport::liveObjects();
    {
        FaultyStoreHost host;
        AttributeCalculation ac;
        ac.attachHost(&host);
        // The flag is set after attaching, so only build-all meets the missing store.
        host.noStore = true;
        ac.buildAllItems();  // no crash, nothing handed over, no item object left
        EXPECT_TRUE(host.faulty.order.empty());
        // The run stopped at the first item: its definition alone is made.
        EXPECT_EQ(ddsupport::liveObjects(), before + 1);
        const CDDDefinition* first = ac.definition(item::physical_block);
        ASSERT_NE(first, nullptr);
        // The second item's definition was never made, which shows the run stopped after the first
        // item.
        EXPECT_EQ(ac.definition(item::__VRX__phys_device_man_id), nullptr);

        host.noStore = false;
        ac.buildAllItems();
        expectEveryItemOnce(host.faulty.order);
        // The later run reuses the definition the stopped run left behind.
        EXPECT_EQ(ac.definition(item::physical_block), first);
    }
    EXPECT_EQ(ddsupport::liveObjects(), before);
}

TEST(BuildAll, StoreThatThrowsLeaksNothingAndTheBuildCanBeRunAgain)
{
    const long long before = ddsupport::liveObjects();
    // Starts a fresh host and calculation object for each throwAt value.
    for (int throwAt : {1, 5, 17, catalogue::itemCount()}) {  // the last: at the last item
        SCOPED_TRACE(throwAt);
        FaultyStoreHost host;
        AttributeCalculation ac;
        ac.attachHost(&host);
        host.faulty.throwAt = throwAt;
        EXPECT_THROW(ac.buildAllItems(), std::runtime_error);
        // The store kept the items before the failed call; of the item
        // being handed over only its definition is left.
        EXPECT_EQ(host.faulty.order.size(), static_cast<std::size_t>(throwAt - 1));
        // throwAt definitions are alive. For example, throwAt 5 leaves four items in the store and
        // five definitions.
        EXPECT_EQ(ddsupport::liveObjects(), before + throwAt);

        // Called again: a whole run, on the definitions already made.
        host.faulty.order.clear();
        // calls keeps rising over the host's life, so call throwAt does not come again and this
        // run completes.
        ac.buildAllItems();
        expectEveryItemOnce(host.faulty.order);
    }
    // Each round's host and calculation object are destroyed at the end of the loop body, so
    // nothing should remain.
    EXPECT_EQ(ddsupport::liveObjects(), before);
}

// After a build-all that stopped early, a request that needs items build-all
// has not defined answers as before (with empty stand-ins) and reports them
// once per request, by name; once build-all has finished, nothing is reported.
TEST(BuildAll, ARequestNeedingItemsAStoppedBuildDidNotDefineReportsThemOnce)
{
    FaultyStoreHost host;
    AttributeCalculation ac;
    ac.attachHost(&host);
    // phys_diagnosis must lie after the 20th item in build order for the assertion below to hold.
    host.faulty.throwAt = 20;  // the store fails at the 20th item
    EXPECT_THROW(ac.buildAllItems(), std::runtime_error);
    ASSERT_EQ(ac.definition(item::phys_diagnosis), nullptr);

    // Both objects carry their own definitions, so the requests work without build-all having
    // defined them.
    CDDMenu menu(CDDDefinition(item::Page_reset, CStrPP("Page_reset"), DD_OBJ_MENU));
    CDDVariable tagDesc(CDDDefinition(item::trans1_tag_desc, CStrPP("trans1_tag_desc"), DD_OBJ_VARIABLE));
    struct Case {
        const char* what;
        std::function<void()> request;
        std::string report;
    };
    const Case cases[] = {
        {"a menu whose entries are undefined",
         [&] { ac.calculateItemAttributes1(0, &menu); },
         ":   0,  0 : items phys_diagnosis, method_phys_factory_reset_params, method_phys_factory_reset_warm, "
         "method_phys_factory_reset_address not defined (calculate attributes) for object Page_reset"},
        {"a variable whose validity tests an undefined variable",
         [&] { ac.calculateVariableValidity(0, &tagDesc); },
         ":   0,  0 : item trans1_validity not defined (calculate Variable validity) for object trans1_tag_desc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Two rounds show the report is not sent just once: each request reports again.
        for (int round = 0; round < 2; ++round) {  // each request reports anew
            host.reporter().messages.clear();
            c.request();
            EXPECT_EQ(host.reporter().messages, std::vector<std::string>{c.report});
        }
    }
    // Answered as before: the entries on the empty stand-in.
    ASSERT_NE(menu.menuItems(), nullptr);
    ASSERT_EQ(menu.menuItems()->items().size(), 4u);
    // Each entry is still answered, on a definition with id -1.
    EXPECT_EQ(menu.menuItems()->items()[0].definition()->getID(), -1);

    // 0 never matches in the store's count, so this run hands over every item and defines
    // everything the requests need.
    host.faulty.throwAt = 0;
    ac.buildAllItems();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.reporter().messages.clear();
        c.request();
        EXPECT_TRUE(host.reporter().messages.empty());
    }
}

TEST(BuildAll, TheEmptyStandInGoesWithTheObject)
{
    // A host that unloads the package after a request that needed an
    // undefined item loses nothing: what was made for it goes with the object.
    const long long before = ddsupport::liveObjects();
    {
        FaultyStoreHost host;
        AttributeCalculation ac;
        ac.attachHost(&host);
        CDDMenu menu(CDDDefinition(item::Page_reset, CStrPP("Page_reset"), DD_OBJ_MENU));
        // The request needs undefined items, so it reports once. Whatever it made for that must be
        // gone when the host and calculation object leave the scope.
        ac.calculateItemAttributes1(0, &menu);
        ASSERT_EQ(host.reporter().messages.size(), 1u);
    }
    EXPECT_EQ(ddsupport::liveObjects(), before);
}

}  // namespace
