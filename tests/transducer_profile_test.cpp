// The profile transducer block (items 920-1115): the attributes that follow
// current values (the nominal-size unit, the lock-state menus with their
// member entries, the unit relations on members of phy, the number of TOT_1),
// the call sequences its items add, and spot checks of its items as the host
// sees them.
#include <gtest/gtest.h>

#include "section_checks.h"

#include <algorithm>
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

// Checks how the host renders every item of the transducer profile block through the shared
// SectionTest fixture. The tests set stored values with set, read the host's rendering as Json
// with show, and read recorded call lines with journal or the ddsupport journal switches. The
// fixture helpers count and entries turn those journals and menu renderings into numbers and sets.
// Some tests cover the whole id range. Others cover attributes that change with another stored
// value, exact call sequences, or single attributes, and each of those tests sets the values it
// depends on before asking.
constexpr DDLong kFirstId = item::trans1_blk_object;
// Last id of the range passed to idRange and expectRepeatedRequestsKeepNothing, with kFirstId as
// the first, so the view block items close the range.
constexpr DDLong kLastId = item::TOT_2;
// The lock value under which every entry of a lock-state menu is qualified. The tests treat 61955,
// 61956, 61957 and 0 as unlocked, so this value must stay distinct from all of them.
constexpr int kLocked = 61954;

using Lines = std::vector<std::string>;

// A stored text as the inspector shows it.
Json text(const char* bytes) { return bytesToJsonText(bytes); }

// Fixture adding two readers over SectionTest's show and journal results: one counts journal lines
// by prefix, and one flattens a menu's entries into names and qualified positions for direct
// comparison.
class TransducerProfile : public SectionTest {
protected:
    static int count(const Lines& lines, const std::string& prefix)
    {
        // rfind(prefix, 0) matches only at position 0. So "ItemStore::" counts every store call,
        // while "ItemStore::getItemValue(" counts only value reads. An empty prefix counts every
        // line.
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
    }

    // A menu's entries: item names, and the positions (from 1) that carry qualification 1.
    struct Entries {
        // Item names in menu order, one per entry, with duplicates kept, so comparing two of these
        // vectors also checks order.
        std::vector<std::string> items;
        // Positions are 1-based and kept as a set, so tests can compare them with upTo(n) or a
        // literal set regardless of insertion order.
        std::set<int> qualified;
    };
    // Walks show(menu)["entries"] in order and numbers each entry from 1. An entry whose
    // qualification is empty adds only its name. Any other qualification must equal [1]; if not,
    // the failure is tagged with the menu name, but the position is still recorded. A menu without
    // entries yields two empty members.
    Entries entries(const std::string& menu)
    {
        Entries e;
        // Starts at 0 and is incremented before use, so the first entry is position 1, matching
        // upTo.
        int position = 0;
        const Json j = show(menu);
        for (const Json& entry : j["entries"]) {
            ++position;
            e.items.push_back(entry["item"].get<std::string>());
            // Json empty() is true for null and for an empty array, so both forms count as
            // unqualified.
            if (entry["qualification"].empty()) continue;
            // EXPECT rather than ASSERT, so one wrong qualification does not stop the walk over
            // the remaining entries.
            EXPECT_EQ(entry["qualification"], Json::array({1})) << menu;
            e.qualified.insert(position);
        }
        return e;
    }

};

// Builds {1, ..., n}; n of 0 or less gives an empty set. upTo(4) is {1, 2, 3, 4}, the qualified
// set of a four-entry lock-state menu while locked.
std::set<int> upTo(int n)
{
    std::set<int> s;
    for (int i = 1; i <= n; ++i) s.insert(i);
    return s;
}

}  // namespace

// ---- every item ---------------------------------------------------------------------

TEST_F(TransducerProfile, EveryItemAnswersAsItsCatalogueRowDefinesIt)
{
    // Expected counts per object kind over the whole range. They sum to 75 + 74 + 27 + 2 + 2 + 9 +
    // 7 = 196, so adding or removing an item of the range changes one of these numbers.
    expectItemsAnswerAsTheirCatalogueRows(session, idRange(kFirstId, kLastId),
                                          {{DD_OBJ_VARIABLE, 75},
                                           {DD_OBJ_COMMAND, 74},
                                           {DD_OBJ_MENU, 27},
                                           {DD_OBJ_METHOD, 2},
                                           {DD_OBJ_COLLECTION, 2},
                                           {DD_OBJ_BLOCK, 9},
                                           {DD_OBJ_UNIT, 7}});
}

// Sets values that steer the conditional items onto a matching branch before the repeated
// requests: the locked state, 1013 (which yields mm for the nominal size), and selector 1 (which
// yields number 5 for TOT_1).
TEST_F(TransducerProfile, RepeatedRequestsKeepNothing)
{
    set("TRD9_HMISTATELOCKING", kLocked);
    set("TRD8_SYSUNITNOMINALDIAMETER", 1013);
    set("PHY1_IDENT_NUMBER_SELECTOR", 1);
    // Delegates to the shared checker over the same inclusive id pair used by the first test.
    expectRepeatedRequestsKeepNothing(session, kFirstId, kLastId);
}

// ---- values that decide attributes --------------------------------------------------

TEST_F(TransducerProfile, NominalSizeUnitFollowsTheSystemNominalDiameterUnit)
{
    // systemUnit is the value stored in TRD8_SYSUNITNOMINALDIAMETER; unit is the constant unit
    // expected afterwards, empty when neither compared code matches.
    struct Case {
        int systemUnit;
        const char* unit;
    };
    // The profile's own unit code does not decide the unit: it is set to the
    // other code throughout.
    set("trans1_NOMINAL_SIZE_UNITS", 1019);
    // One object asked again and again: each answer replaces the last.
    std::unique_ptr<CDDObject> item = session.host().newItemObject(id("trans1_NOMINAL_SIZE"));
    // A first calculation before the loop means each pass recalculates an object that already
    // holds attributes. That is where a leaked value or a unit kept from the previous pass would
    // show.
    session.calculation().calculateItemAttributes1(0, item.get());
    // Trace: 1013 gives mm and 1019 gives inch, matching the golden journal's comparisons with
    // 1013 and then 1019. The values 0, 1012 and 1020 match neither, and the unit must become
    // empty rather than keep the previous case's inch. The closing 1013 checks that mm comes back
    // after the empty cases.
    for (const Case c : {Case{1013, "|en|mm"}, Case{1019, "|en|inch"}, Case{0, ""}, Case{1012, ""}, Case{1020, ""},
                         Case{1013, "|en|mm"}}) {
        // Tags every failure inside this pass with the stored unit code being tried.
        SCOPED_TRACE(c.systemUnit);
        set("TRD8_SYSUNITNOMINALDIAMETER", c.systemUnit);
        // Live object count taken before the calculation; every object built during the one
        // calculation must be gone by the check below.
        const long long live = ddsupport::liveObjects();
        ddsupport::journalEnable(true);
        // Discards anything recorded before this pass, so the count below sees only this
        // calculation's calls.
        ddsupport::journalTake();
        session.calculation().calculateItemAttributes1(0, item.get());
        const Lines calls = ddsupport::journalTake();
        ddsupport::journalEnable(false);
        // Exactly one value read per calculation, whether the comparison matches the first code,
        // the second or neither.
        EXPECT_EQ(count(calls, "ItemStore::getItemValue("), 1);
        EXPECT_EQ(ddsupport::liveObjects(), live);  // the value read is released
        // The unit is read from the same object every pass, so an empty expectation also proves
        // the previous unit was overwritten.
        EXPECT_EQ(describeItem(*item)["unit"], c.unit);
    }
}

TEST_F(TransducerProfile, LockStateMenusQualifyEveryEntryOnlyWhileLocked)
{
    // qualifiedWhileUnlocked holds the 1-based positions that stay qualified when unlocked. Only
    // the two OFFLINE calibration menus keep any.
    struct Menu {
        const char* name;
        int entries;
        std::set<int> qualifiedWhileUnlocked;
    };
    // Sixteen lock-state menus with their entry counts; the OFFLINE calibration variants have the
    // same counts as their online ones.
    const Menu menus[] = {
        {"MENU_trans1_flow_electromagnetic_volumeflow", 6, {}},
        {"MENU_trans1_flow_electromagnetic_calibration", 13, {}},
        {"MENU_trans1_flow_electromagnetic_calibration_OFFLINE", 13, {1, 4, 11, 12, 13}},
        {"MENU_trans1_flow_coriolis_calibration", 9, {}},
        {"MENU_trans1_flow_coriolis_density", 4, {}},
        {"MENU_trans1_flow_coriolis_mass_flow", 4, {}},
        {"MENU_trans1_flow_coriolis_temperature", 4, {}},
        {"MENU_trans1_flow_vortex_configuration", 8, {}},
        {"MENU_trans1_flow_vortex_volume_flow", 4, {}},
        {"MENU_trans1_flow_thermal_mass_calibration", 7, {}},
        {"MENU_trans1_flow_thermal_mass_flow", 4, {}},
        {"MENU_trans1_flow_ultrasonic_calibration", 12, {}},
        {"MENU_trans1_flow_ultrasonic_calibration_OFFLINE", 12, {1, 4, 10, 11}},
        {"MENU_trans1_flow_ultrasonic_volume_flow", 4, {}},
        {"MENU_trans1_flow_variable_area_calibration", 7, {}},
        {"MENU_trans1_flow_variable_area_volume_flow", 4, {}},
    };
    // The lock is set back to locked at the start of each menu, because the inner loop leaves it
    // at 0.
    for (const Menu& m : menus) {
        SCOPED_TRACE(m.name);
        set("TRD9_HMISTATELOCKING", kLocked);
        const Entries locked = entries(m.name);
        EXPECT_EQ(locked.items.size(), static_cast<std::size_t>(m.entries));
        // While locked, every position is qualified. A six-entry menu must give {1, 2, 3, 4, 5,
        // 6}.
        EXPECT_EQ(locked.qualified, upTo(m.entries));
        // Every other value counts as unlocked.
        for (int unlocked : {61955, 61956, 61957, 0}) {
            set("TRD9_HMISTATELOCKING", unlocked);
            const Entries e = entries(m.name);
            // The entry list, including member entries resolved through phy, must be identical
            // locked and unlocked; only qualifications may change.
            EXPECT_EQ(e.items, locked.items) << unlocked;
            EXPECT_EQ(e.qualified, m.qualifiedWhileUnlocked) << unlocked;
        }
        // The lock is read once per request, however many entries there are.
        EXPECT_EQ(count(journal(m.name), "ItemStore::getItemValue("), 1);
    }
}

TEST_F(TransducerProfile, PlainMenusNeitherReadTheLockNorQualify)
{
    // Menus that group other menus or plain items; none of them depends on the lock.
    const char* const plain[] = {"MENU_trans1__Std_par",         "MENU_trans1_block_par",
                                 "MENU_trans1",                  "MENU_trans1_flow_electromagnetic",
                                 "MENU_trans1_flow_coriolis",    "MENU_trans1_flow_vortex",
                                 "MENU_trans1_flow_thermal_mass", "MENU_trans1_flow_ultrasonic",
                                 "MENU_trans1_flow_ultrasonic_OFFLINE", "MENU_trans1_flow_variable_area",
                                 "MENU_trans1_measure_principle"};
    set("TRD9_HMISTATELOCKING", kLocked);
    // Locked is set once for all of them, because locked is the state in which a lock-state menu
    // would qualify every entry, and even then these qualify none.
    for (const char* name : plain) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(entries(name).qualified.empty());
        // No store call of any kind: a plain menu reads neither the lock nor any collection.
        EXPECT_EQ(count(journal(name), "ItemStore::"), 0);
    }
}

TEST_F(TransducerProfile, MemberEntriesShowTheVariablesOfPhyWithItsTexts)
{
    set("TRD9_HMISTATELOCKING", 61955);
    // 61955 is one of the unlocked values. Qualifications are not checked here, only the names and
    // texts that member entries take from phy.
    const Json j = show("MENU_trans1_flow_ultrasonic_calibration");
    struct Member {
        std::size_t position;
        const char* item;
        const char* description;
    };
    // Positions are 0-based Json indexes, so position 1 is the menu's second entry. Each
    // description is compared as the inspector shows it, with its spacing and language tags
    // exactly as stored on the member.
    for (const Member m : {Member{1, "TRD12_SYSPARAINSTALLEDDIRECTION", "Flow direction|de|Flussrichtung"},
                           Member{2, "TRD11_PROCPARALOWFLOWCUTONVAL", "Low flow cutoff  |de|Schleichmenge"},
                           Member{4, "TRD8_SYSUNITNOMINALDIAMETER", "Nominal Size unit  |de|Einheit Istwert Durchmesser"},
                           Member{8, "TRD8_SYSUNITFLOWSPEED", "|en|Velocity unit|de|Einheit Geschwindigkeit"}}) {
        SCOPED_TRACE(m.item);
        // A const reference into j, valid for as long as j lives in this test.
        const Json& e = j["entries"][m.position];
        EXPECT_EQ(e["item"], m.item);
        EXPECT_EQ(e["description"], text(m.description));
        // The help comes from the member and is an empty string, not null, unlike the plain item
        // entry checked below.
        EXPECT_EQ(e["help"], "");
    }
    // An item entry carries no texts of its own.
    EXPECT_EQ(j["entries"][0]["item"], "trans1_CALIBR_FACTOR");
    // null rather than empty: a plain item entry gets no description set at all.
    EXPECT_EQ(j["entries"][0]["description"], nullptr);

    // The lock value, then two collection requests and one member request per
    // member entry.
    const int answered = session.host().store().answersGiven();
    show("MENU_trans1_flow_ultrasonic_calibration");
    // 1 + 4 * 3 = 13: one lock read, then for each of the four member entries a
    // getCollectionObject, a getCollectionMember and a second getCollectionObject, the pattern the
    // vortex journal below shows for its single member.
    EXPECT_EQ(session.host().store().answersGiven() - answered, 1 + 4 * 3);
}

TEST_F(TransducerProfile, UnitRelationsOfVolumeFlowAndSoundVelocityTakeTheirUnitFromPhy)
{
    // unit is the expected name of the unit variable; storeRequests is how many store calls the
    // relation makes to find it.
    struct Relation {
        const char* name;
        const char* unit;
        int storeRequests;
    };
    // Volume flow and sound velocity reach their unit variable through phy, costing two store
    // calls (collection, then member). Mass flow and sampling frequency name a variable of this
    // block directly and make none.
    for (const Relation r : {Relation{"UNIT_trans1_VOLUME_FLOW_UNITS", "TRD8_SYSUNITVOLFLOW", 2},
                             Relation{"UNIT_trans1_SOUND_VELOCITY_UNITS", "TRD8_SYSUNITFLOWSPEED", 2},
                             Relation{"UNIT_trans1_MASS_FLOW_UNITS", "trans1_MASS_FLOW_UNITS", 0},
                             Relation{"UNIT_trans1_SAMPLING_FREQ_UNITS", "trans1_SAMPLING_FREQ_UNITS", 0}}) {
        SCOPED_TRACE(r.name);
        // Live objects are compared around show, so any collection object fetched through phy must
        // be released again.
        const long long live = ddsupport::liveObjects();
        EXPECT_EQ(show(r.name)["unit"], r.unit);
        EXPECT_EQ(ddsupport::liveObjects(), live);
        EXPECT_EQ(count(journal(r.name), "ItemStore::"), r.storeRequests);
    }
    // Json array equality is order-sensitive. The volume flow relation lists LO before HI, the
    // mass flow relation HI before LO, and the expectations keep each order.
    EXPECT_EQ(show("UNIT_trans1_VOLUME_FLOW_UNITS")["reread"],
              Json::array({"trans1_VOLUME_FLOW", "trans1_VOLUME_FLOW_LO_LIMIT", "trans1_VOLUME_FLOW_HI_LIMIT"}));
    EXPECT_EQ(show("UNIT_trans1_MASS_FLOW_UNITS")["reread"],
              Json::array({"trans1_MASS_FLOW", "trans1_MASS_FLOW_HI_LIMIT", "trans1_MASS_FLOW_LO_LIMIT"}));
    EXPECT_EQ(show("UNIT_trans1_SAMPLING_FREQ_UNITS")["reread"], Json::array({"trans1_SAMPLING_FREQ"}));
}

TEST_F(TransducerProfile, ViewBlockNumberOfTotalizer1FollowsTheIdentNumberSelector)
{
    // selector is the stored PHY1_IDENT_NUMBER_SELECTOR value; tot1 is the block number TOT_1 must
    // report for it.
    struct Case {
        int selector;
        int tot1;
    };
    // Selector 1 gives 5, while 0 and 2 both give 2, so only 1 takes the other branch. The
    // repeated 1 checks that the number switches back. TOT_2 stays 6 in every case, independent of
    // the selector.
    for (const Case c : {Case{1, 5}, Case{0, 2}, Case{2, 2}, Case{1, 5}}) {
        SCOPED_TRACE(c.selector);
        set("PHY1_IDENT_NUMBER_SELECTOR", c.selector);
        const Json tot1 = show("TOT_1");
        EXPECT_EQ(tot1["blockType"], 2);
        EXPECT_EQ(tot1["number"], c.tot1);
        EXPECT_EQ(tot1["blockKind"], 0);
        EXPECT_EQ(show("TOT_2")["number"], 6);
    }
}

// ---- call sequences -----------------------------------------------------------------

TEST_F(TransducerProfile, GoldenJournals)
{
    set("TRD8_SYSUNITNOMINALDIAMETER", 1019);
    set("TRD9_HMISTATELOCKING", kLocked);
    set("PHY1_IDENT_NUMBER_SELECTOR", 1);
    // The ten class codes cleared before code 14 is set. The method item's journal repeats the
    // same codes in the same order under CDDMethodClass, written out in full there.
    const Lines classReset = {
        "CDDVariableClass::putClassInfo(2, false)",  "CDDVariableClass::putClassInfo(15, false)",
        "CDDVariableClass::putClassInfo(14, false)", "CDDVariableClass::putClassInfo(9, false)",
        "CDDVariableClass::putClassInfo(10, false)", "CDDVariableClass::putClassInfo(11, false)",
        "CDDVariableClass::putClassInfo(16, false)", "CDDVariableClass::putClassInfo(13, false)",
        "CDDVariableClass::putClassInfo(18, false)", "CDDVariableClass::putClassInfo(12, false)",
    };
    // Concatenates journal pieces in the order given, so shared fragments such as classReset keep
    // their exact place in the expected sequence.
    const auto join = [](std::initializer_list<Lines> parts) {
        Lines all;
        for (const Lines& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };

    // A float with its default, read and write, a post-edit action and then a
    // unit chain: the selector is made before the value is read and copied once.
    EXPECT_EQ(journal("trans1_NOMINAL_SIZE"),
              join({{
                        "CDDVariable::putLabel(\"\")",
                        "CDDVariable::putLabel(\"Nominal size  |de|Istwert Durchmesser\")",
                        "CDDVariable::putHelp(\"\")",
                        "CDDVariable::putHelp(\"Ideal size of the measuring pipe, or process pipe size for "
                        "insertion type flow transmitter.\")",
                        "CDDVariable::getClass()",
                    },
                    classReset,
                    {
                        "CDDVariable::getClass()",
                        "CDDVariableClass::putClassInfo(14, true)",
                        "CDDType(0)",
                        "CDDVariable::setTypeInfo(type 0)",
                        "CDDVariable::getTypeInfo()",
                        "CDDType::putScalingFactor(1)",
                        "CDDVariable::getTypeInfo()",
                        "CDDType::putDisplayFormat(\"%G\")",
                        "CDDVariable::getTypeInfo()",
                        "CDDType::putEditFormat(\"%G\")",
                        "CDDVariable::getTypeInfo()",
                        "CDDType::putMaxRangeNo(-1)",
                        "CDDCommonVariant(double 50)",
                        "CDDVariable::getTypeInfo()",
                        "CDDType::putDefaultValue(double 50)",
                        "CDDVariable::putHandling(0, false)",
                        "CDDVariable::putHandling(1, false)",
                        "CDDVariable::putHandling(1, true)",
                        "CDDVariable::putHandling(0, true)",
                        "CDDDefinitionList::Add(method_reread_trans1_NOMINAL_SIZE, -1, -1)",
                        "CDDVariable::setPostEditActions()",
                        "CDDVariable::putConstantUnit(\"\")",
                        "CDDCommonVariant()",
                        "ItemStore::getItemValue(0, TRD8_SYSUNITNOMINALDIAMETER)",
                        "CDDCommonVariant::operator=(int 1019)",
                        "CDDCommonVariant(int 1013)",
                        "operator==(int 1019, int 1013)",
                        "CDDCommonVariant(int 1019)",
                        "operator==(int 1019, int 1019)",
                        "CDDVariable::putConstantUnit(\"|en|inch\")",
                        "CDDObject::putAttributesAvailable(true)",
                    }}));

    // A lock-state menu, locked: the lock is read once before the first entry;
    // a member entry takes its item from the member object and its texts from
    // a second copy of phy, and is qualified after them.
    EXPECT_EQ(journal("MENU_trans1_flow_vortex_volume_flow"),
              (Lines{
                  "CDDMenu::putAccess(1)",
                  "CDDMenu::putLabel(\"\")",
                  "CDDMenu::putLabel(\"Volume flow|de|Volumenfluss\")",
                  "CDDMenuItemList()",
                  "CDDMenu::setMenuItems()",
                  "CDDCommonVariant(int 61954)",
                  "ItemStore::getItemValue(0, TRD9_HMISTATELOCKING)",
                  "operator!=(int 61954, int 61954)",
                  "CDDMenuItem(trans1_VOLUME_FLOW)",
                  "CDDMenuItem::putQualification(1, true)",
                  "CDDMenu::getMenuItems()",
                  "CDDMenuItemList::Add(trans1_VOLUME_FLOW, -1, -1)",
                  "CDDMenuItem(trans1_VOLUME_FLOW_HI_LIMIT)",
                  "CDDMenuItem::putQualification(1, true)",
                  "CDDMenu::getMenuItems()",
                  "CDDMenuItemList::Add(trans1_VOLUME_FLOW_HI_LIMIT, -1, -1)",
                  "CDDMenuItem(trans1_VOLUME_FLOW_LO_LIMIT)",
                  "CDDMenuItem::putQualification(1, true)",
                  "CDDMenu::getMenuItems()",
                  "CDDMenuItemList::Add(trans1_VOLUME_FLOW_LO_LIMIT, -1, -1)",
                  "CDDMenuItem()",
                  "ItemStore::getCollectionObject(0, phy)",
                  "ItemStore::getCollectionMember(0, \"copyTRD8_SYSUNITVOLFLOW\")",
                  "CDDMenuItem::putDefinition(TRD8_SYSUNITVOLFLOW)",
                  "ItemStore::getCollectionObject(0, phy)",
                  "CDDCollection::getMemberSet()",
                  "CDDMemberSet::getItem(\"copyTRD8_SYSUNITVOLFLOW\")",
                  "CDDMember::getDescription()",
                  "CDDMenuItem::putDescription(\"Volume flow unit|de|Einheit Volumenfluss\")",
                  "CDDMember::getHelp()",
                  "CDDMenuItem::putHelp(\"\")",
                  "CDDMenuItem::putQualification(1, true)",
                  "CDDMenu::getMenuItems()",
                  "CDDMenuItemList::Add(TRD8_SYSUNITVOLFLOW, -1, -1)",
                  "CDDObject::putAttributesAvailable(true)",
              }));

    // A unit relation whose unit variable is a member of phy.
    EXPECT_EQ(journal("UNIT_trans1_VOLUME_FLOW_UNITS"),
              (Lines{
                  "ItemStore::getCollectionObject(0, phy)",
                  "ItemStore::getCollectionMember(0, \"copyTRD8_SYSUNITVOLFLOW\")",
                  "CDDUnit::putUnit(TRD8_SYSUNITVOLFLOW)",
                  "CDDVariableDefinitionSet()",
                  "CDDUnit::setReread()",
                  "CDDUnit::getReread()",
                  "CDDVariableDefinitionSet::Insert(trans1_VOLUME_FLOW)",
                  "CDDUnit::getReread()",
                  "CDDVariableDefinitionSet::Insert(trans1_VOLUME_FLOW_LO_LIMIT)",
                  "CDDUnit::getReread()",
                  "CDDVariableDefinitionSet::Insert(trans1_VOLUME_FLOW_HI_LIMIT)",
                  "CDDObject::putAttributesAvailable(true)",
              }));

    // A view block item whose number is chosen by a test.
    EXPECT_EQ(journal("TOT_1"), (Lines{
                                    "CDDBlock::putType(2)",
                                    "CDDCommonVariant(int 1)",
                                    "ItemStore::getItemValue(0, PHY1_IDENT_NUMBER_SELECTOR)",
                                    "operator==(int 1, int 1)",
                                    "CDDBlock::putNumber(5)",
                                    "CDDBlock::putBlockKind(0)",
                                    "CDDObject::putAttributesAvailable(true)",
                                }));

    // A method item: class, its label once, access after the label, validity.
    EXPECT_EQ(journal("method_reread_trans1_NOMINAL_SIZE"),
              (Lines{
                  "CDDMethod::getClass()",
                  "CDDMethodClass::putClassInfo(2, false)",
                  "CDDMethodClass::putClassInfo(15, false)",
                  "CDDMethodClass::putClassInfo(14, false)",
                  "CDDMethodClass::putClassInfo(9, false)",
                  "CDDMethodClass::putClassInfo(10, false)",
                  "CDDMethodClass::putClassInfo(11, false)",
                  "CDDMethodClass::putClassInfo(16, false)",
                  "CDDMethodClass::putClassInfo(13, false)",
                  "CDDMethodClass::putClassInfo(18, false)",
                  "CDDMethodClass::putClassInfo(12, false)",
                  "CDDMethod::getClass()",
                  "CDDMethodClass::putClassInfo(14, true)",
                  "CDDMethod::putLabel(\"REREAD the variable\")",
                  "CDDMethod::putAccess(0)",
                  "CDDMethod::putValidity(true)",
                  "CDDObject::putAttributesAvailable(true)",
              }));

    // The read command of a process value: value, quality and limit with their
    // masks into the reply list, then the five read-failure codes.
    Lines codes;
    // The five read-failure codes in the order they are added. Each contributes seven lines:
    // construction, kind 2, the description, an empty help, then the add into the command's
    // response code set.
    for (const char* code : {"8438528", "8433664", "8433920", "8436224", "8429568"}) {
        // std::string copy so the code can be joined into the journal lines with +.
        const std::string c = code;
        codes.insert(codes.end(),
                     {"CDDResponseCode(" + c + ")", "CDDResponseCode::putKind(2)",
                      "CDDResponseCode::putDescription(\"Unable to read! Possibly not supported by device.  "
                      "|de|Lesen nicht möglich! Wird möglicherweise nicht vom Gerät unterstützt.\")",
                      "CDDResponseCode::putHelp(\"\")", "CDDCommand::getResponseCodes()",
                      "CDDResponseCodeSpecifier::getResponseCodeSet()", "CDDResponseCodeSet::Add(" + c + ")"});
    }
    // Seven lines per reply item: kind 1, a reference to the variable, its mask, then the append
    // to the reply list. The masks used below are 0 for the value, 0xFC for quality and 0x03 for
    // limit; the last two cover disjoint bits of one byte, since 0xFC | 0x03 = 0xFF.
    const auto dataItem = [](const std::string& var, int mask) {
        return Lines{"CDDDataItem()",
                     "CDDDataItem::putKind(1)",
                     "CDDDataItem::getReference()",
                     "CDDReference::putDefinition(" + var + ")",
                     "CDDDataItem::putMask(" + std::to_string(mask) + ")",
                     "CDDTransaction::getReply()",
                     "CDDDataItemList::Add(" + var + ", -1, -1)"};
    };
    // Block transducer_block_1, index 17, operation 2 (reads use 2 and writes 3 in the command
    // table below). One transaction numbered 0 has an empty request list and a three-item reply;
    // response codes follow, and availability is set last.
    EXPECT_EQ(journal("read_trans1_VOLUME_FLOW"),
              join({{
                        "ItemStore::getBlockObject(0, transducer_block_1)",
                        "CDDCommand::putBlock(transducer_block_1)",
                        "CDDIndex(17)",
                        "CDDCommand::setIndex(17)",
                        "CDDCommand::putOperation(2)",
                        "CDDTransactionSet()",
                        "CDDCommand::setTransactionSet()",
                        "CDDTransaction(0)",
                        "CDDDataItemList()",
                        "CDDTransaction::setRequest()",
                        "CDDDataItemList()",
                        "CDDTransaction::setReply()",
                    },
                    dataItem("trans1_VOLUME_FLOW", 0),
                    dataItem("trans1_VOLUME_FLOW_STATUS_QUALITY", 0xFC),
                    dataItem("trans1_VOLUME_FLOW_STATUS_LIMIT", 0x03),
                    {
                        "CDDCommand::getTransactionSet()",
                        "CDDTransactionSet::Insert(0)",
                        "CDDResponseCodeSpecifier()",
                        "CDDResponseCodeSet()",
                        "CDDResponseCodeSpecifier::setResponseCodeSet()",
                        "CDDCommand::setResponseCodes()",
                    },
                    codes,
                    {"CDDObject::putAttributesAvailable(true)"}}));
}

// ---- spot checks --------------------------------------------------------------------

TEST_F(TransducerProfile, HeaderVariablesCollectionAndBlock)
{
    // The validity variable leaves the handling it came with and has no help.
    const Json validity = show("trans1_validity");
    // Both null: the item never sets handling or help, so they stay absent rather than empty.
    EXPECT_EQ(validity["handling"], nullptr);
    EXPECT_EQ(validity["help"], nullptr);
    EXPECT_EQ(validity["type"]["default"], 1);
    EXPECT_EQ(validity["type"]["maxEnumIndex"], 1);

    // Only the type part of the rendering is kept for the checks that follow.
    const Json parent = show("trans1_blk_parent_class")["type"];
    EXPECT_EQ(parent["maxEnumIndex"], 253);
    EXPECT_EQ(parent["default"], nullptr);
    // ASSERT so that the indexes 7 to 10 below are in range before they are read.
    ASSERT_EQ(parent["enumerators"].size(), 15u);
    EXPECT_EQ(parent["enumerators"][7], Json::array({8, "trans_blk_parent_class_AUXILIARY"}));
    EXPECT_EQ(parent["enumerators"][8], Json::array({9, "trans_blk_parent_class_ALARM"}));
    // The values jump from 10 to 127 between neighbouring entries that both read "reserved", so
    // enumerator positions are not values.
    EXPECT_EQ(parent["enumerators"][9], Json::array({10, "reserved"}));
    EXPECT_EQ(parent["enumerators"][10], Json::array({127, "reserved"}));

    const Json cls = show("trans1_blk_class")["type"];
    // The class type carries code 4 and default 250, both compared as plain integers.
    EXPECT_EQ(cls["code"], 4);
    EXPECT_EQ(cls["default"], 250);

    // The profile revision's maxEnumIndex, default and enumerator count are each compared on their
    // own.
    const Json profileRev = show("trans1_blk_profile_rev")["type"];
    EXPECT_EQ(profileRev["maxEnumIndex"], 0);
    EXPECT_EQ(profileRev["default"], 768);
    EXPECT_EQ(profileRev["enumerators"].size(), 11u);

    const Json alarmSum = show("trans1_unreported_state_alarm_sum")["type"];
    EXPECT_EQ(alarmSum["enumerators"][0],
              Json::array({0, text("No Alarm  |de|Kein Alarm  |fr|Pas d'alarme  |it|Nessun allarme  |es|No alarma")}));
    // The second enumerator's value is 0x8000 = 32768; only the value is checked, not its text.
    EXPECT_EQ(alarmSum["enumerators"][1][0], 0x8000);

    // The trailing space is part of the stored label and must be kept for the comparison to hold.
    EXPECT_EQ(show("trans1_blk_dd_rev")["label"],
              text("DD Revision  |de|DD-Revision  |fr|Révision DD  |it|Revisione DD  |es|Revisión DD "));
    EXPECT_EQ(show("trans1_tag_desc")["type"]["default"], nullptr);
    EXPECT_EQ(show("trans1_strategy")["type"]["default"], 0);
    EXPECT_EQ(show("trans1_blk_dd_reference")["type"]["default"], nullptr);

    const Json members = show("trans1")["members"];
    // ASSERT so that members[9] is in range.
    ASSERT_EQ(members.size(), 10u);
    // A member row reads name, item, description and help; here both texts are empty strings.
    EXPECT_EQ(members[9], Json::array({"current_state_alarm_sum", "trans1_current_state_alarm_sum", "", ""}));

    const Json block = show("transducer_block_1");
    // Header block: type 1, number 1, the same pair the view block TRD_1 reports in the last test.
    EXPECT_EQ(block["blockType"], 1);
    EXPECT_EQ(block["number"], 1);
}

TEST_F(TransducerProfile, HeaderAndSettingCommands)
{
    const Json blk = show("read_trans1_blk");
    EXPECT_EQ(blk["block"], "transducer_block_1");
    // The header read command uses index 0, below every index in the command table further down.
    EXPECT_EQ(blk["index"], 0);
    const Json reply = blk["transactions"][0]["reply"];
    // ASSERT so that the first three reply entries can be indexed; each reply entry pairs a
    // variable with its mask, here 0.
    ASSERT_EQ(reply.size(), 12u);
    EXPECT_EQ(reply[0], Json::array({"trans1_blk_reserve", 0}));
    EXPECT_EQ(reply[1], Json::array({"trans1_blk_object", 0}));
    EXPECT_EQ(reply[2], Json::array({"trans1_blk_parent_class", 0}));

    // The four alarm sums in this order, each with mask 0; parsed from text so the whole reply is
    // compared at once.
    EXPECT_EQ(show("read_trans1_alarm")["transactions"][0]["reply"],
              Json::parse(R"([["trans1_current_state_alarm_sum", 0], ["trans1_unacknowledged_state_alarm_sum", 0],
                             ["trans1_unreported_state_alarm_sum", 0], ["trans1_disabled_state_alarm_sum", 0]])"));

    struct Command {
        const char* name;
        int operation;
        int index;
        const char* variable;
    };
    // Operation 3 is a write and 2 a read. The index values run from 8 to 42 across this table,
    // each paired with the variable the command carries.
    for (const Command c : {Command{"write_trans1_CALIBR_FACTOR", 3, 8, "trans1_CALIBR_FACTOR"},
                            Command{"read_trans1_LOW_FLOW_CUTOFF", 2, 9, "trans1_LOW_FLOW_CUTOFF"},
                            Command{"write_trans1_FLOW_DIRECTION", 3, 11, "trans1_FLOW_DIRECTION"},
                            Command{"read_trans1_ZERO_POINT_UNIT", 2, 14, "trans1_ZERO_POINT_UNIT"},
                            Command{"write_trans1_NOMINAL_SIZE_UNITS", 3, 16, "trans1_NOMINAL_SIZE_UNITS"},
                            Command{"write_trans1_VOLUME_FLOW_HI_LIMIT", 3, 20, "trans1_VOLUME_FLOW_HI_LIMIT"},
                            Command{"write_trans1_DENSITY_LO_LIMIT", 3, 27, "trans1_DENSITY_LO_LIMIT"},
                            Command{"read_trans1_VORTEX_FREQ_UNITS", 2, 34, "trans1_VORTEX_FREQ_UNITS"},
                            Command{"write_trans1_SAMPLING_FREQ_UNITS", 3, 42, "trans1_SAMPLING_FREQ_UNITS"}}) {
        SCOPED_TRACE(c.name);
        const Json j = show(c.name);
        EXPECT_EQ(j["operation"], c.operation);
        EXPECT_EQ(j["index"], c.index);
        const Json item = Json::array({Json::array({c.variable, 0})});
        const Json& t = j["transactions"][0];
        // A write carries its variable in the request and an empty reply; a read is the reverse.
        // The mask is 0 either way.
        EXPECT_EQ(t["request"], c.operation == 3 ? item : Json::array());
        EXPECT_EQ(t["reply"], c.operation == 2 ? item : Json::array());
        ASSERT_EQ(j["responseCodes"].size(), 5u);
        // 0x80A000 = 8429568, the last of the five codes in the golden read journal above, so
        // every command here ends with the same code.
        EXPECT_EQ(j["responseCodes"][4][0], 0x80A000);
    }
}

TEST_F(TransducerProfile, SettingVariablesAndMethodItems)
{
    const Json flowClass = show("trans1_lcl_flow_class");
    // An empty label string but a null help: the label is set to "" while help is never set.
    EXPECT_EQ(flowClass["label"], "");
    EXPECT_EQ(flowClass["help"], nullptr);
    // Read-only: the item reports read true and write false.
    EXPECT_EQ(flowClass["handling"], Json::parse(R"({"read": true, "write": false})"));
    EXPECT_EQ(flowClass["type"]["maxEnumIndex"], 0);
    // The second enumerator has value 1, and its English text is compared exactly as stored.
    EXPECT_EQ(flowClass["type"]["enumerators"][1], Json::array({1, "Elektromagnetic|de|Elektromagnetisch"}));

    const Json calibration = show("trans1_CALIBR_FACTOR");
    EXPECT_EQ(calibration["type"]["default"], nullptr);
    // The same post-edit pattern that the golden journal shows for trans1_NOMINAL_SIZE, with its
    // own reread method.
    EXPECT_EQ(calibration["actions"]["postEdit"], Json::array({"method_reread_trans1_CALIBR_FACTOR"}));

    EXPECT_EQ(show("trans1_FLOW_DIRECTION")["label"], "Flow direction|de|Flussrichtung");
    // null: this variable never gets a constant unit, unlike trans1_NOMINAL_SIZE.
    EXPECT_EQ(show("trans1_LOW_FLOW_CUTOFF")["unit"], nullptr);
    // The default is compared as the double 0.0.
    EXPECT_EQ(show("trans1_ZERO_POINT")["type"]["default"], 0.0);

    const Json zeroUnit = show("trans1_ZERO_POINT_UNIT");
    // A single enumerator, and maxEnumIndex equals its value 1062.
    EXPECT_EQ(zeroUnit["type"]["enumerators"], Json::parse(R"([[1062, "mm/s"]])"));
    EXPECT_EQ(zeroUnit["type"]["maxEnumIndex"], 1062);
    EXPECT_EQ(zeroUnit["handling"]["write"], false);

    // Both reread methods must render identically apart from their names.
    for (const char* method : {"method_reread_trans1_CALIBR_FACTOR", "method_reread_trans1_NOMINAL_SIZE"}) {
        SCOPED_TRACE(method);
        const Json m = show(method);
        EXPECT_EQ(m["label"], "REREAD the variable");
        EXPECT_EQ(m["access"], 0);
        // [14] is the one class code set to true in the method's golden journal; the cleared codes
        // do not appear.
        EXPECT_EQ(m["class"], Json::array({14}));
        EXPECT_EQ(m["validityAttribute"], true);
    }
}

TEST_F(TransducerProfile, ProcessValueGroups)
{
    const Json quality = show("trans1_VOLUME_FLOW_STATUS_QUALITY")["type"];
    // 27 enumerators, yet maxEnumIndex is 41 and the default 32, so the values are not a dense
    // 0..26 range.
    EXPECT_EQ(quality["enumerators"].size(), 27u);
    EXPECT_EQ(quality["maxEnumIndex"], 41);
    EXPECT_EQ(quality["default"], 32);
    EXPECT_EQ(quality["enumerators"][0][0], 0);
    EXPECT_EQ(show("trans1_VOLUME_FLOW")["type"]["default"], 0.0);

    const Json units = show("trans1_VOLUME_FLOW_UNITS")["type"];
    ASSERT_EQ(units["enumerators"].size(), 88u);
    // First and last of the 88 unit enumerators; text() is needed for the stored superscript.
    EXPECT_EQ(units["enumerators"][0], Json::array({1511, text("|en|cm³/s")}));
    EXPECT_EQ(units["enumerators"][87], Json::array({32814, "|en|imp.bbl/d PETR."}));
    EXPECT_EQ(units["maxEnumIndex"], 32814);
    EXPECT_EQ(units["default"], nullptr);

    // def is Json so that a case can expect null as well as a number.
    struct Limit {
        const char* name;
        Json def;
        bool help;
    };
    // Volume flow and sound velocity limits carry a default; mass flow and temperature limits have
    // none. Only the sound velocity limits lack help.
    for (const Limit& l : {Limit{"trans1_VOLUME_FLOW_LO_LIMIT", -3.40282e38, true},
                          Limit{"trans1_VOLUME_FLOW_HI_LIMIT", 3.40282e38, true},
                          Limit{"trans1_MASS_FLOW_LO_LIMIT", nullptr, true},
                          Limit{"trans1_TEMPERATURE_HI_LIMIT", nullptr, true},
                          Limit{"trans1_SOUND_VELOCITY_LO_LIMIT", -3.40282e38, false},
                          Limit{"trans1_SOUND_VELOCITY_HI_LIMIT", 3.40282e38, false}}) {
        SCOPED_TRACE(l.name);
        const Json j = show(l.name);
        EXPECT_EQ(j["type"]["default"], l.def);
        // help must be null exactly when the case says the limit has none.
        EXPECT_EQ(j["help"].is_null(), !l.help);
        EXPECT_EQ(j["handling"], Json::parse(R"({"read": true, "write": true})"));
    }

    // The other groups' qualities: good, uncertain, bad, without 24 and 25, no default.
    for (const char* name : {"trans1_MASS_FLOW_STATUS_QUALITY", "trans1_SAMPLING_FREQ_STATUS_QUALITY"}) {
        SCOPED_TRACE(name);
        const Json t = show(name)["type"];
        // ASSERT so that index 24 is in range.
        ASSERT_EQ(t["enumerators"].size(), 25u);
        EXPECT_EQ(t["enumerators"][0], Json::array({32, "Good  |de|Gut  |fr|Bon  |it|Buono  |es|Bueno "}));
        // The last entry's value is 7 while the first's is 32, so these enumerators are not sorted
        // by value.
        EXPECT_EQ(t["enumerators"][24][0], 7);
        EXPECT_EQ(t["maxEnumIndex"], 41);
        EXPECT_EQ(t["default"], nullptr);
    }
    // Second density unit; text() is needed for the stored superscript.
    EXPECT_EQ(show("trans1_DENSITY_UNITS")["type"]["enumerators"][1], Json::array({1107, text("lb/ft³")}));
    // Exactly three temperature units in the order K, °C, °F.
    EXPECT_EQ(show("trans1_TEMPERATURE_UNITS")["type"]["enumerators"],
              Json::array({Json::array({1000, "K"}), Json::array({1001, text("°C")}), Json::array({1002, text("°F")})}));
    // The label is compared exactly as it is stored, spelling included.
    EXPECT_EQ(show("trans1_TEMPERATURE_LO_LIMIT")["label"], "Temperatue low limit|de|Temperatur Untergrenze");
    EXPECT_EQ(show("trans1_SOUND_VELOCITY")["type"]["default"], 0.0);
    EXPECT_EQ(show("trans1_SAMPLING_FREQ")["type"]["default"], nullptr);
    EXPECT_EQ(show("trans1_MASS_FLOW")["type"]["default"], nullptr);
    // Only maxEnumIndex is checked for the sampling frequency units.
    EXPECT_EQ(show("trans1_SAMPLING_FREQ_UNITS")["type"]["maxEnumIndex"], 1077);
}

TEST_F(TransducerProfile, MenuTreeCollectionPhyAndViewBlocks)
{
    // The top menu holds exactly the standard parameters and the measuring principle menu, in that
    // order.
    EXPECT_EQ(entries("MENU_trans1").items, (std::vector<std::string>{"MENU_trans1__Std_par", "MENU_trans1_measure_principle"}));
    EXPECT_EQ(entries("MENU_trans1_measure_principle").items,
              (std::vector<std::string>{"MENU_trans1_flow_electromagnetic", "MENU_trans1_flow_coriolis",
                                        "MENU_trans1_flow_vortex", "MENU_trans1_flow_thermal_mass",
                                        "MENU_trans1_flow_ultrasonic", "MENU_trans1_flow_variable_area"}));
    // The OFFLINE ultrasonic menu pairs the OFFLINE calibration with the same volume flow menu as
    // the online one.
    EXPECT_EQ(entries("MENU_trans1_flow_ultrasonic_OFFLINE").items,
              (std::vector<std::string>{"MENU_trans1_flow_ultrasonic_calibration_OFFLINE",
                                        "MENU_trans1_flow_ultrasonic_volume_flow"}));
    // back() checks only the last entry of the standard parameter menu.
    EXPECT_EQ(entries("MENU_trans1__Std_par").items.back(), "MENU_trans1_block_par");
    // The vortex configuration menu carries the label stored for it, which reads Calibration.
    EXPECT_EQ(show("MENU_trans1_flow_vortex_configuration")["label"], "Calibration  |de|Abgleich");
    EXPECT_EQ(entries("MENU_trans1_flow_coriolis_temperature").items[1], "trans1_TEMPERATURE_UNITS");

    // phy has five members; their rows follow the same name, item, description, help layout as the
    // members of trans1.
    const Json members = show("phy")["members"];
    ASSERT_EQ(members.size(), 5u);
    // A member's name is its item's name prefixed with "copy", the form journals use in
    // getCollectionMember.
    EXPECT_EQ(members[0], Json::array({"copyTRD12_SYSPARAINSTALLEDDIRECTION", "TRD12_SYSPARAINSTALLEDDIRECTION",
                                       "Flow direction|de|Flussrichtung", ""}));
    EXPECT_EQ(members[4], Json::array({"copyTRD8_SYSUNITVOLFLOW", "TRD8_SYSUNITVOLFLOW",
                                       "Volume flow unit|de|Einheit Volumenfluss", ""}));

    struct Block {
        const char* name;
        int type;
        int number;
    };
    // Fixed view block numbers. TOT_1 is left out because its number depends on
    // PHY1_IDENT_NUMBER_SELECTOR and is tested on its own.
    for (const Block b : {Block{"PHY_1", 0, 1}, Block{"AI_1", 2, 1}, Block{"TRD_1", 1, 1}, Block{"AI_2", 2, 2},
                          Block{"AI_3", 2, 3}, Block{"AI_4", 2, 4}, Block{"TOT_2", 2, 6}}) {
        SCOPED_TRACE(b.name);
        const Json j = show(b.name);
        EXPECT_EQ(j["blockType"], b.type);
        EXPECT_EQ(j["number"], b.number);
        EXPECT_EQ(j["blockKind"], 0);
    }
}
