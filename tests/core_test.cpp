// The attribute-calculation core: dispatch, validity and method dispatch,
// the shared helpers and the exported entry points.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "attribute_calculation.h"
#include "catalogue.h"
#include "item_ids.h"
#include "current_value.h"
#include "owned_object_list.h"
#include "package_library.h"
#include "reference_host.h"

namespace {

// An object whose destruction is recorded.
struct Marked : CDDPersistent {
    Marked(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    ~Marked() override { log_.push_back(name_); }
    std::vector<std::string>& log_;
    std::string name_;
};

// An item object that answers no definition.
struct NoDefinition : CDDVariable {
    NoDefinition() : CDDVariable(CDDDefinition(5, "x", DD_OBJ_VARIABLE)) {}
    const CDDDefinition* getcDefinition() const override { return nullptr; }
};

std::unique_ptr<CDDVariable> itemWithId(DDLong id, const char* name = "probe", int kind = DD_OBJ_VARIABLE)
{
    return std::make_unique<CDDVariable>(CDDDefinition(id, name, static_cast<enumDDObjectKind>(kind)));
}

std::vector<std::string> journalLines(const std::vector<std::string>& all, const std::string& prefix)
{
    std::vector<std::string> out;
    for (const auto& l : all)
        if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
}

// The 18 attribute operations of the interface, by position.
using CalcOp = CDDObject* (AttributeCalculationInterface::*)(int, CDDObject*);
const CalcOp kCalcOps[] = {
    &AttributeCalculationInterface::calculateItemAttributes1,  &AttributeCalculationInterface::calculateItemAttributes2,
    &AttributeCalculationInterface::calculateItemAttributes3,  &AttributeCalculationInterface::calculateItemAttributes4,
    &AttributeCalculationInterface::calculateItemAttributes5,  &AttributeCalculationInterface::calculateItemAttributes6,
    &AttributeCalculationInterface::calculateItemAttributes7,  &AttributeCalculationInterface::calculateItemAttributes8,
    &AttributeCalculationInterface::calculateItemAttributes9,  &AttributeCalculationInterface::calculateItemAttributes10,
    &AttributeCalculationInterface::calculateItemAttributes11, &AttributeCalculationInterface::calculateItemAttributes12,
    &AttributeCalculationInterface::calculateItemAttributes13, &AttributeCalculationInterface::calculateItemAttributes14,
    &AttributeCalculationInterface::calculateItemAttributes15, &AttributeCalculationInterface::calculateItemAttributes16,
    &AttributeCalculationInterface::calculateItemAttributes17, &AttributeCalculationInterface::calculateItemAttributes18,
};

class Core : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.setCalculation(&ac);
        ac.attachHost(&host);
        ac.buildAllItems();
    }
    void TearDown() override { ddsupport::journalEnable(false); }

    ReferenceHost host;
    AttributeCalculation ac;
};

}  // namespace

// ---- OwnedObjectList -------------------------------------------------------------

TEST(OwnedObjectList, DeletesNewestFirstAndSkipsNull)
{
    // log is declared outside the inner block so the destructors that run when the list goes out
    // of scope can still append to it; every Marked holds a reference to this vector.
    std::vector<std::string> log;
    {
        OwnedObjectList list;
        auto* a = new Marked(log, "A");
        // add returns the pointer it was given, so an object can be created and registered in one
        // expression.
        EXPECT_EQ(list.add(a), a);
        list.add(new Marked(log, "B"));
        // A null entry is accepted and must be skipped when the list is destroyed; the expected
        // log below has only three names.
        list.add(static_cast<Marked*>(nullptr));
        list.add(new Marked(log, "C"));
    }
    // The log reads C, B, A, the reverse of add order, so the list deletes newest first.
    EXPECT_EQ(log, (std::vector<std::string>{"C", "B", "A"}));

    // The live-object counter must read the same after an empty list is created and destroyed.
    const long long before = ddsupport::liveObjects();
    { OwnedObjectList empty; }
    EXPECT_EQ(ddsupport::liveObjects(), before);
}

TEST(OwnedObjectList, ReleasesOnException)
{
    std::vector<std::string> log;
    // The throw unwinds out of the try block, destroying list during unwinding; the log then shows
    // both objects were deleted, newest first, with no explicit cleanup.
    try {
        OwnedObjectList list;
        list.add(new Marked(log, "first"));
        list.add(new Marked(log, "second"));
        throw std::runtime_error("host failure");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(log, (std::vector<std::string>{"second", "first"}));
}

// ---- resets and strings ----------------------------------------------------------

TEST(Helpers, ResetsClearTheirBitsInOrder)
{
    AttributeCalculation ac;
    CDDVariable v(CDDDefinition(1, "v", DD_OBJ_VARIABLE));
    // Every class bit is set first, so the results below show both which bits the reset clears and
    // which it leaves alone.
    for (int b = 0; b < kClassBits; ++b) v.getClass()->putClassInfo(b, true);
    CDDVariableClass* cls = v.getClass();
    // The journal is switched on only around the two reset calls, so the setup writes above are
    // not recorded.
    ddsupport::journalEnable(true);
    ac.resetVariableClass(cls);
    ac.resetHandling(&v);
    const auto lines = ddsupport::journalTake();
    ddsupport::journalEnable(false);

    std::vector<std::string> expected;
    // The journal is compared by position, so this list fixes both which ten bits
    // resetVariableClass clears and the order of its putClassInfo calls.
    for (int b : {2, 15, 14, 9, 10, 11, 16, 13, 18, 12})
        expected.push_back("CDDVariableClass::putClassInfo(" + std::to_string(b) + ", false)");
    // resetHandling runs after the class reset and clears handling bits 0 and 1, one call each.
    expected.push_back("CDDVariable::putHandling(0, false)");
    expected.push_back("CDDVariable::putHandling(1, false)");
    EXPECT_EQ(lines, expected);
    // The bits left set are exactly those the reset did not clear: 0, 1, 3 to 8 and 17.
    EXPECT_EQ(v.varClass().setBits(), (std::vector<int>{0, 1, 3, 4, 5, 6, 7, 8, 17}));

    CDDMethod m(CDDDefinition(17, "m", DD_OBJ_METHOD));
    for (int b = 0; b < kClassBits; ++b) m.getClass()->putClassInfo(b, true);
    ac.resetMethodClass(m.getClass());
    // resetMethodClass leaves the same bits set on a method class as the variable-class reset
    // does.
    EXPECT_EQ(m.methodClass().setBits(), (std::vector<int>{0, 1, 3, 4, 5, 6, 7, 8, 17}));
}

TEST(Helpers, ConcatStrings)
{
    // empty is default-constructed; concatenating it on either side yields the other operand's
    // text.
    const CStrPP left("ab"), right("cd"), empty;
    EXPECT_EQ(concatStrings(left, right).str(), "abcd");
    EXPECT_EQ(concatStrings(empty, right).str(), "cd");
    EXPECT_EQ(concatStrings(left, empty).str(), "ab");
    // Overloads accept a C string on either side.
    EXPECT_EQ(concatStrings(left, "x").str(), "abx");
    EXPECT_EQ(concatStrings("x", right).str(), "xcd");
    // The operands are checked afterwards to show that concatenation leaves both inputs unchanged.
    EXPECT_EQ(left.str(), "ab");
    EXPECT_EQ(right.str(), "cd");
}

// ---- current values ----------------------------------------------------------------

TEST_F(Core, EveryTestReadsAnewAndConditionsShortCircuit)
{
    // The stored value is 1, so Eq 1 is true, Ne 1 is false, Excluded 1 is false and Ge 0 is true.
    host.store().setValue(item::func1_ai_validity, CDDCommonVariant(1));
    ddsupport::journalEnable(true);
    {
        OwnedObjectList list;
        // Arguments: the calculation, the context value 7, the list that owns the temporaries, the
        // item id 120 to read, the operator and the constant.
        EXPECT_TRUE(testCurrentValue(ac, 7, list, 120, Op::Eq, 1));
        EXPECT_FALSE(testCurrentValue(ac, 7, list, 120, Op::Ne, 1));
        EXPECT_FALSE(testCurrentValue(ac, 7, list, 120, Op::Excluded, 1));
        // All four tests share one list, so every temporary they create is released together when
        // the block ends, before the journal is taken.
        EXPECT_TRUE(testCurrentValue(ac, 7, list, 120, Op::Ge, 0));
    }
    const auto lines = ddsupport::journalTake();
    // Each test: constant first, then the read with the context value unchanged.
    EXPECT_EQ(lines[0], "CDDCommonVariant(int 1)");
    // Each test builds its constant first, then reads the store with the context 7 passed
    // unchanged as getItemValue's first argument.
    EXPECT_EQ(lines[1].rfind("ItemStore::getItemValue(7, ", 0), 0u);
    EXPECT_EQ(lines[2], "operator==(int 1, int 1)");
    // Four tests give four reads: no value is cached from one test to the next.
    EXPECT_EQ(journalLines(lines, "ItemStore::getItemValue").size(), 4u);
    EXPECT_EQ(journalLines(lines, "operator!=").size(), 1u);
    // Two operator== lines: one from Eq and one from Excluded, which is journaled as an equality
    // comparison.
    EXPECT_EQ(journalLines(lines, "operator==").size(), 2u);  // equality and exclusion
}

TEST_F(Core, SelectionReadsOnceAndTakesTheFirstEqualCase)
{
    // With the value 5 and cases {3, 5, 5, 9}, index 0 compares false and index 1 matches, so the
    // duplicate 5 at index 2 is never compared: two operator== lines and an answer of 1.
    host.store().setValue(item::func1_ai_validity, CDDCommonVariant(5));
    const int cases[] = {3, 5, 5, 9};
    ddsupport::journalEnable(true);
    int taken = -1;
    {
        OwnedObjectList list;
        // selectCase reads the value once, then compares it with each case in order and returns
        // the index of the first equal one.
        taken = selectCase(ac, 0, list, 120, cases, std::size(cases));
    }
    const auto lines = ddsupport::journalTake();
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(journalLines(lines, "ItemStore::getItemValue").size(), 1u);
    EXPECT_EQ(journalLines(lines, "operator==").size(), 2u);
    // With the default placement the selector is constructed before the read, so its construction
    // is the first journal line.
    EXPECT_EQ(lines.front(), "CDDCommonVariant()");  // the selector is made before the read

    OwnedObjectList list;
    const int none[] = {1, 2};
    // When no case is equal the answer is -1; the AfterRead placement gives the same answer.
    EXPECT_EQ(selectCase(ac, 0, list, 120, none, 2, SelectorAt::AfterRead), -1);
}

TEST_F(Core, MissingValuesMatchNoConstant)
{
    // No host (after detach) or no definition: the read gives an empty value.
    ac.detachHost();
    OwnedObjectList list;
    // With no host the read gives an empty value, which equals no constant: Eq is false and Ne is
    // true.
    EXPECT_FALSE(testCurrentValue(ac, 0, list, 120, Op::Eq, 0));
    EXPECT_TRUE(testCurrentValue(ac, 0, list, 120, Op::Ne, 0));
    const int cases[] = {0};
    // The empty value also matches no case, so selection gives -1.
    EXPECT_EQ(selectCase(ac, 0, list, 120, cases, 1), -1);
    ac.attachHost(&host);
    // Even with a host attached again, item id 0 reads as empty.
    EXPECT_FALSE(testCurrentValue(ac, 0, list, 0, Op::Eq, 0));  // id 0 names no variable
}

// ---- attribute dispatch ------------------------------------------------------------

TEST_F(Core, NegativeIdsAreAnsweredUnchangedThroughEveryOperation)
{
    // The operations are called through the interface reference, so the member pointers in
    // kCalcOps dispatch to AttributeCalculation's overrides.
    AttributeCalculationInterface& calc = ac;
    auto item = itemWithId(-1);
    ddsupport::journalEnable(true);
    // Each of the 18 operations returns the object it was given when the id is -1.
    for (CalcOp op : kCalcOps) EXPECT_EQ((calc.*op)(0, item.get()), item.get());
    // Nothing is journaled: a negative id is answered before any store access, attributes stay
    // unavailable and nothing is reported.
    EXPECT_TRUE(ddsupport::journalTake().empty());
    EXPECT_FALSE(item->attributesAvailable());
    EXPECT_TRUE(host.reporter().messages.empty());
}

TEST_F(Core, UnservedIdsAndBadObjectsAreReportedNotCrashed)
{
    // Each of the three ids gives exactly one report with the same text, and the name in it is the
    // object's own name, "stranger".
    for (DDLong id : {0, kAttributeTableSize, 100000}) {  // no item; the first id past the id space; far past
        auto object = itemWithId(id, "stranger");
        host.reporter().messages.clear();
        EXPECT_EQ(ac.calculateItemAttributes3(0, object.get()), object.get());
        EXPECT_FALSE(object->attributesAvailable());
        // ASSERT stops the test before messages[0] is read if the count is wrong; the streamed id
        // names the failing case.
        ASSERT_EQ(host.reporter().messages.size(), 1u) << id;
        EXPECT_EQ(host.reporter().messages[0],
                  ":   0,  0 : illegal object ID (calculate attributes) for object stranger");
    }
    NoDefinition noDef;
    // An object without a definition is returned unchanged; null gives null, null validity is
    // false and executeMethod answers -1.
    EXPECT_EQ(ac.calculateItemAttributes1(0, &noDef), &noDef);
    EXPECT_EQ(ac.calculateItemAttributes1(0, nullptr), nullptr);
    EXPECT_FALSE(ac.calculateVariableValidity(0, nullptr));
    EXPECT_EQ(ac.executeMethod(0, &noDef, 0, false), -1);

    // Before any host is attached nothing is reported and nothing breaks.
    AttributeCalculation fresh;
    // A calculation that was never attached reports ready and still answers a request, returning
    // the object it was given.
    EXPECT_TRUE(fresh.isReady());
    auto block = itemWithId(item::physical_block, "physical_block", DD_OBJ_BLOCK);
    EXPECT_EQ(fresh.calculateItemAttributes1(0, block.get()), block.get());
}

TEST_F(Core, AnyTwoOperationsFillAlikeAndTheContextReachesTheItem)
{
    // The table is indexed by item id; an id counts as served when its entry is non-empty, and
    // entry 0 must be empty.
    const auto& table = ac.attributeTable();
    std::vector<DDLong> served;
    for (DDLong id = 1; id < kAttributeTableSize; ++id)
        if (table[static_cast<std::size_t>(id)]) served.push_back(id);
    ASSERT_FALSE(served.empty());
    EXPECT_FALSE(table[0]);
    for (DDLong id : served) {
        // Every served id must also have a catalogue row.
        const CatalogueItem* row = catalogue::find(id);
        ASSERT_NE(row, nullptr) << id;
    }
    const DDLong id = served.front();
    auto a = host.newItemObject(id);
    auto b = host.newItemObject(id);
    ASSERT_TRUE(a && b);
    ddsupport::journalEnable(true);
    // 4711 is a recognisable context value: each ItemStore line must contain "(4711", showing that
    // the context reaches every item read.
    ac.calculateItemAttributes1(4711, a.get());
    const auto first = ddsupport::journalTake();
    ac.calculateItemAttributes18(4711, b.get());
    const auto second = ddsupport::journalTake();
    // Operations 1 and 18 on two fresh objects with the same id must produce identical journals.
    EXPECT_EQ(first, second);
    EXPECT_TRUE(a->attributesAvailable());
    for (const auto& line : journalLines(first, "ItemStore::"))
        EXPECT_NE(line.find("(4711"), std::string::npos) << line;
}

// ---- registration ------------------------------------------------------------------

namespace {

// A record type for the writer alone: its filler only marks the item.
struct ProbeRecord {
    DDLong id;
    const char* label;
};

// The filler casts item to CDDVariable; the test passes it only variables. It writes the record's
// label so the test can see which record was used.
CDDObject* fillAttributes(AttributeCalculation&, int, CDDObject* item, const ProbeRecord& record)
{
    static_cast<CDDVariable*>(item)->putLabel(CStrPP(record.label));
    return item;
}

}  // namespace

TEST(AttributeTableWriter, RefusesASecondRecordForAnIdAndIdsOutOfRange)
{
    // first and records are static, so the record pointers kept in the table stay valid; the test
    // compares them by address.
    static const ProbeRecord first{7, "first"};
    static const ProbeRecord records[] = {{7, "second"}, {0, "zero"}, {-1, "negative"},
                                          {kAttributeTableSize, "past the end"}, {kAttributeTableSize - 1, "last"}};
    auto table = std::make_unique<AttributeTable>();
    std::vector<RefusedRecord> refused;
    // The writer fills table and appends each record it refuses to refused, in the order the
    // records are offered.
    AttributeTableWriter writer(*table, refused);
    writer.add(first);
    // The records offered, in order: a second record for 7, then 0, -1, the size itself, and size
    // - 1, the last valid index.
    writer.addAll(records);

    // The first record for id 7 stays; the last id of the table takes one.
    EXPECT_EQ((*table)[7].recordAs<ProbeRecord>(), &first);
    EXPECT_EQ((*table)[kAttributeTableSize - 1].recordAs<ProbeRecord>(), &records[4]);
    EXPECT_FALSE((*table)[0]);
    using Reason = RefusedRecord::Reason;
    // Four records are refused: the duplicate for 7 and the three ids outside 1 to size - 1, in
    // the order they were offered.
    ASSERT_EQ(refused.size(), 4u);
    const std::pair<DDLong, Reason> expected[] = {
        {7, Reason::SecondRecord}, {0, Reason::IdOutOfRange}, {-1, Reason::IdOutOfRange},
        {kAttributeTableSize, Reason::IdOutOfRange}};
    for (std::size_t i = 0; i < refused.size(); ++i) {
        EXPECT_EQ(refused[i].id, expected[i].first) << i;
        EXPECT_EQ(refused[i].reason, expected[i].second) << i;
        // recordType holds the typeid of the refused record's type.
        EXPECT_EQ(refused[i].recordType, &typeid(ProbeRecord)) << i;
    }

    // The entry that stayed fills with its own record.
    AttributeCalculation ac;
    auto object = itemWithId(7);
    (*table)[7].fill(ac, 0, object.get(), (*table)[7].record);
    ASSERT_TRUE(object->label().has_value());
    EXPECT_EQ(object->label()->str(), "first");
}

TEST_F(Core, RegistrationRefusesNoRecordAlsoOnASecondAttach)
{
    // Collects the ids of all records refused during registration.
    const auto refusedIds = [this] {
        std::vector<DDLong> ids;
        for (const RefusedRecord& r : ac.refusedRecords()) ids.push_back(r.id);
        return ids;
    };
    EXPECT_EQ(refusedIds(), std::vector<DDLong>{});
    // The entry is copied before the second attach so its record pointer can be compared
    // afterwards.
    const AttributeEntry before = ac.attributeTable()[item::func1_ai_OUT];
    // Attaching the same host again refuses no record and leaves the entry pointing at the same
    // record.
    ac.attachHost(&host);
    EXPECT_EQ(refusedIds(), std::vector<DDLong>{});
    EXPECT_EQ(ac.attributeTable()[item::func1_ai_OUT].record, before.record);
}

// The kind a request checks is the catalogue's kind of the object's id, not the
// object's class: an object of another class is left as it was, and the
// validity requests answer by the id's rule; neither is reported.
TEST_F(Core, AnObjectOfAnotherClassIsLeftAsItWasAndNotReported)
{
    // The menu object carries a variable id and a DD_OBJ_VARIABLE definition; the request checks
    // the catalogue kind of the id.
    CDDMenu menu(CDDDefinition(item::trans1_tag_desc, "trans1_tag_desc", DD_OBJ_VARIABLE));
    EXPECT_EQ(ac.calculateItemAttributes1(0, &menu), &menu);
    EXPECT_FALSE(menu.attributesAvailable());
    EXPECT_EQ(menu.menuItems(), nullptr);
    // Validity follows the stored trans1_validity value in both directions, even though the object
    // is a menu.
    for (bool valid : {true, false}) {
        host.store().setValue(item::trans1_validity, CDDCommonVariant(valid ? 1 : 0));
        EXPECT_EQ(ac.calculateVariableValidity(0, &menu), valid);
    }
    EXPECT_TRUE(host.reporter().messages.empty());
}

// ---- validity and method dispatch ---------------------------------------------------

TEST_F(Core, ValidityServesEachKindAndReportsTheRest)
{
    struct Case {
        DDLong id;
        int op;  // 0 variable, 1 menu, 2 method
        bool served;
    };
    // Served cases only have to produce no report; unserved ones must answer false with exactly
    // one report whose text depends on the operation.
    const Case cases[] = {
        {1, 0, true},     {3003, 0, true},  {14, 0, false},  {17, 0, false}, {83, 0, false},
        {40, 0, false},   {3004, 0, false}, {kAttributeTableSize, 0, false}, {0, 0, false},  {3004, 1, true},
        {14, 1, true},    {3003, 1, false}, {17, 2, true},    {3008, 2, true}, {1, 2, false},
        {14, 2, false},
    };
    // Indexed by Case::op, so each operation's report names its own request kind.
    const char* texts[] = {"illegal object ID (calculate Variable validity) for object ",
                           "illegal object ID (calculate Menu validity) for object ",
                           "illegal object ID (calculate Method validity) for object "};
    for (const Case& c : cases) {
        host.reporter().messages.clear();
        // The name in a report is the passed object's own.
        auto item = itemWithId(c.id, "passed_name");
        bool answer = false;
        switch (c.op) {
        case 0: answer = ac.calculateVariableValidity(0, item.get()); break;
        case 1: answer = ac.calculateMenuValidity(0, item.get()); break;
        default: answer = ac.calculateMethodValidity(0, item.get()); break;
        }
        if (c.served) {
            EXPECT_TRUE(host.reporter().messages.empty()) << c.id;
        } else {
            EXPECT_FALSE(answer) << c.id;
            ASSERT_EQ(host.reporter().messages.size(), 1u) << c.id;
            EXPECT_EQ(host.reporter().messages[0], std::string(":   0,  0 : ") + texts[c.op] + "passed_name");
        }
    }
    // Every method is valid; a negative id is false without a report or a name read.
    for (const CatalogueItem& m : catalogue::methods()) {
        auto item = itemWithId(m.id, m.name, DD_OBJ_METHOD);
        EXPECT_TRUE(ac.calculateMethodValidity(0, item.get())) << m.name;
    }
    host.reporter().messages.clear();
    // A negative id gives false from all three validity requests with no report.
    auto negative = itemWithId(-5);
    EXPECT_FALSE(ac.calculateVariableValidity(0, negative.get()));
    EXPECT_FALSE(ac.calculateMenuValidity(0, negative.get()));
    EXPECT_FALSE(ac.calculateMethodValidity(0, negative.get()));
    EXPECT_TRUE(host.reporter().messages.empty());
}

TEST_F(Core, MethodDispatchReportsIdsThatAreNoMethods)
{
    auto negative = itemWithId(-1);
    // A negative id gives -1 from executeMethod without a report.
    EXPECT_EQ(ac.executeMethod(0, negative.get(), 0, false), -1);
    EXPECT_TRUE(host.reporter().messages.empty());
    for (DDLong id : {0, 1, 14, 83, kAttributeTableSize}) {
        host.reporter().messages.clear();
        auto item = itemWithId(id, "not_a_method");
        EXPECT_EQ(ac.executeMethod(0, item.get(), 0, false), -1);
        // For ids that are not methods, executeMethod answers -1 with a report that has no object
        // name.
        EXPECT_EQ(host.reporter().messages, (std::vector<std::string>{":   0,  0 : illegal method ID (execute)"}));
    }
}

TEST_F(Core, AfterDetachRequestsAnswerWithoutAHost)
{
    // After detach no request reports anything: an unknown id answers false or -1, and even a
    // catalogued method gives -1.
    ac.detachHost();
    auto variable = itemWithId(0);
    EXPECT_FALSE(ac.calculateVariableValidity(0, variable.get()));
    EXPECT_EQ(ac.executeMethod(0, variable.get(), 0, false), -1);
    auto method = itemWithId(item::method_phys_factory_reset_params, "method_phys_factory_reset_params", DD_OBJ_METHOD);
    EXPECT_EQ(ac.executeMethod(0, method.get(), 0, false), -1);
    EXPECT_TRUE(host.reporter().messages.empty());
}

TEST(Lifecycle, DefinitionsLiveAsLongAsTheObject)
{
    const long long before = ddsupport::liveObjects();
    {
        ReferenceHost host;
        // The calculation is created with new so that it can be detached and deleted at a chosen
        // point while both hosts are still alive.
        auto* ac = new AttributeCalculation;
        ac->attachHost(&host);
        ac->buildAllItems();
        EXPECT_EQ(ac->definition(40)->getName().str(), "physical_block");
        // A second host: later requests use it.
        ReferenceHost other;
        // Attaching another host replaces the first: the report for id 0 goes only to other's
        // reporter.
        ac->attachHost(&other);
        auto item = itemWithId(0, "late");
        ac->calculateVariableValidity(0, item.get());
        EXPECT_TRUE(host.reporter().messages.empty());
        EXPECT_EQ(other.reporter().messages.size(), 1u);
        ac->detachHost();
        // Detach comes before delete, while other still exists.
        delete ac;  // detached, then destroyed: the definitions go too
    }
    // The counter returns to its starting value, so the definitions built by buildAllItems were
    // released with the calculation.
    EXPECT_EQ(ddsupport::liveObjects(), before);
}

TEST(Lifecycle, AHostExceptionLeavesThroughTheFunctionWithoutLeaks)
{
    struct ThrowingStore : ReferenceStore {
        using ReferenceStore::ReferenceStore;
        // Every read from this store throws.
        CDDCommonVariant* getItemValue(int, const CDDDefinition*) override { throw std::runtime_error("store down"); }
    };
    struct ThrowingHost : ReferenceHost {
        // The store is built with a reference to this host, and getItemStore returns it, so all of
        // the calculation's item reads go to the throwing store.
        ThrowingHost() : store(*this) {}
        ItemStore* getItemStore() override { return &store; }
        ThrowingStore store;
    };
    const long long before = ddsupport::liveObjects();
    {
        ThrowingHost host;
        AttributeCalculation ac;
        ac.attachHost(&host);
        OwnedObjectList list;
        // The exception passes out of testCurrentValue unchanged; the list's destructor runs
        // during unwinding, and the counter check after the block shows nothing leaked.
        EXPECT_THROW(testCurrentValue(ac, 0, list, 120, Op::Eq, 1), std::runtime_error);
    }
    EXPECT_EQ(ddsupport::liveObjects(), before);
}

// ---- the support library's value ------------------------------------------------

TEST(CommonVariant, DoublesGiveTheirIntegerPartHeldAtTheLimits)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        int expected;
    };
    // Doubles truncate toward zero and clamp to the 32-bit range: 2147483647.9 truncates to
    // 2147483647, 2147483648.0 clamps to it, -2147483648.9 clamps to the minimum, and NaN of
    // either sign gives 0.
    const Case cases[] = {
        {1.9, 1},
        {-1.9, -1},
        {2147483647.0, 2147483647},
        {2147483647.9, 2147483647},
        {2147483648.0, 2147483647},
        {99999999999.0, 2147483647},
        {1e300, 2147483647},
        {inf, 2147483647},
        {-2147483648.0, -2147483647 - 1},
        {-2147483648.9, -2147483647 - 1},
        {-1e10, -2147483647 - 1},
        {-inf, -2147483647 - 1},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {-std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        // The value is printed with any failure in this iteration.
        SCOPED_TRACE(c.value);
        const CDDCommonVariant v(c.value);
        EXPECT_EQ(v.getInt(), c.expected);
        // getLong gives the same result as getInt for every case.
        EXPECT_EQ(v.getLong(), c.expected);
    }
    // Integer values are unchanged.
    EXPECT_EQ(CDDCommonVariant(-2147483647 - 1).getInt(), -2147483647 - 1);
    EXPECT_EQ(CDDCommonVariant(2147483647).getLong(), 2147483647);
}

// ---- the exports --------------------------------------------------------------------

TEST(Exports, DataCategoryTableAndIndependentObjects)
{
    PackageLibrary lib;
    // The package library is loaded from its default path; on failure its error text is printed.
    ASSERT_TRUE(lib.load(PackageLibrary::defaultPath())) << lib.error();
    ASSERT_NE(lib.getAttributeCalcDataCategory, nullptr);
    const std::uint16_t* table = nullptr;
    const std::uint16_t* again = nullptr;
    int count = 0;
    // The table pointer and the count are both optional outputs: later calls pass null for either
    // or both, and each call hands back the same table.
    lib.getAttributeCalcDataCategory(&table, &count);
    lib.getAttributeCalcDataCategory(&again, nullptr);
    lib.getAttributeCalcDataCategory(nullptr, nullptr);
    // The table has one entry per id from 0 to the highest, so it can be indexed directly by id.
    ASSERT_EQ(count, item::kIdSpaceSize);  // one entry per id, 0 to the highest
    EXPECT_EQ(table, again);
    // The test fixes how many entries hold 3, 4 and 1: 31, 6 and 2.
    int threes = 0, fours = 0, ones = 0;
    for (int i = 0; i < count; ++i) {
        threes += table[i] == 3;
        fours += table[i] == 4;
        ones += table[i] == 1;
    }
    EXPECT_EQ(threes, 31);
    EXPECT_EQ(fours, 6);
    EXPECT_EQ(ones, 2);
    // Spot checks of single ids; the ids listed for 0 must have no category.
    for (int id : {2096, 2974, 3003}) EXPECT_EQ(table[id], 3);
    for (int id : {2169, 2170, 2171, 2176, 2181, 2933}) EXPECT_EQ(table[id], 4);
    for (int id : {2180, 2932}) EXPECT_EQ(table[id], 1);
    for (int id : {0, 1, 3004, 3008}) EXPECT_EQ(table[id], 0);

    // Each call returns a new, independent object that the caller must delete.
    AttributeCalculationInterface* a = lib.getAttributeCalculation();
    AttributeCalculationInterface* b = lib.getAttributeCalculation();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->isReady());
    ReferenceHost host;
    a->attachHost(&host);
    a->buildAllItems();
    // buildAllItems adds one item to the store for each catalogue entry.
    EXPECT_EQ(host.store().addOrder().size(), static_cast<std::size_t>(catalogue::itemCount()));
    // b has no host: a request for an unknown id is answered quietly.
    auto item = itemWithId(0);
    // b was never attached: an unknown id is answered false quietly, and a's host receives no
    // report.
    EXPECT_FALSE(b->calculateVariableValidity(0, item.get()));
    EXPECT_TRUE(host.reporter().messages.empty());
    // a is detached before it is deleted; b was never attached and is deleted directly.
    a->detachHost();
    delete a;
    delete b;
}
