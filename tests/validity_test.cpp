// Validity of variables, menus and methods: the calls each rule form makes
// (order, short-circuits, reads, release of the values), the answers of the
// items under the values that decide them, the agreement of the rule table
// with the catalogue, and the three validity operations over every id.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "attribute_calculation.h"
#include "catalogue.h"
#include "reference_host.h"
#include "validity.h"
#include "validity_rules.h"

namespace {

// The context value of the requests of the evaluator tests.
constexpr int kContext = 7;

// ---- a host whose store journals its fetches and the deletion of its values ----

// A value that journals its own deletion ("delete value N", N counting the
// reads of the store from 1).
class TrackedValue : public CDDCommonVariant {
public:
    // The base copy keeps the value the store answered, and the serial names it in the deletion
    // line, so a test can see which read's value was released and when.
    TrackedValue(const CDDCommonVariant& v, int serial) : CDDCommonVariant(v), serial_(serial) {}
    // Each deletion leaves one journal line. The tests compare the tail of the journal with
    // "delete value N" lines counting down, so a value released too early, twice or never changes
    // that tail.
    ~TrackedValue() override { ddsupport::journalRecord("delete value " + std::to_string(serial_)); }

private:
    int serial_;
};

// Counts every value read, can make one chosen read throw, and can answer no value while the read
// is still counted. Each value it returns is a new TrackedValue.
class TrackingStore : public ReferenceStore {
public:
    using ReferenceStore::ReferenceStore;

    // The read is counted before anything else, so serials run 1, 2, 3 within a request once the
    // tests reset reads. A thrown read is counted too, but it never reaches the base store, so it
    // records no read line.
    CDDCommonVariant* getItemValue(int ctx, const CDDDefinition* variable) override
    {
        ++reads;
        // failAtRead is compared after the increment, so the default 0 never matches. With 2, the
        // first read answers and the second throws.
        if (reads == failAtRead) throw std::runtime_error("store failure");
        // Owning the base answer here releases it on every return path: when nothing is answered,
        // and after it has been copied into the tracked value.
        std::unique_ptr<CDDCommonVariant> value(ReferenceStore::getItemValue(ctx, variable));
        // A null base answer and answerNothing both give the caller null. The read still counts,
        // so the next tracked value still gets the next serial.
        if (!value || answerNothing) return nullptr;
        // The caller owns the copy, and its serial is the read count. For example, the second read
        // of a request is deleted as "delete value 2".
        return new TrackedValue(*value, reads);
    }

    // Tests reset this to 0 before each request, so serials and the expected deletion lines start
    // from 1.
    int reads = 0;
    int failAtRead = 0;       // the read (counted from 1) that throws; 0: none
    bool answerNothing = false;
};

// Journals every fetch of the store before handing out the tracking store. The call tests
// therefore expect one "CalculationHost::getItemStore()" line for each value read.
class TrackingHost : public ReferenceHost {
public:
    ItemStore* getItemStore() override
    {
        ddsupport::journalRecord("CalculationHost::getItemStore()");
        return &values;
    }
    // The store is given the host itself as it is built.
    TrackingStore values{*this};
};

// The variables a condition tests, added to ids.
void collectTested(const Cond& c, std::set<ItemId>& ids)
{
    // Walks the whole tree depth first. Only Test nodes add a variable, and nested any-of and
    // all-of parts are searched to any depth.
    if (c.kind == Cond::Kind::Test) ids.insert(c.var);
    for (const Cond& p : c.parts) collectTested(p, ids);
}

// The variables any rule tests, in id order.
std::set<ItemId> testedVariables()
{
    // A set drops the same variable tested by several rules and keeps ids in ascending order.
    std::set<ItemId> ids;
    for (const RuledItem& item : validity::ruledItems()) collectTested(*item.rule, ids);
    return ids;
}

// The evaluator on its own: an attribute-calculation object with the
// definitions of the tested variables only (no build-all), asked through
// calculateValidity with a null item object, which it must not read.
class ValidityRuleCalls : public ::testing::Test {
protected:
    // Only the tested variables are defined, so the evaluator can read them by definition without
    // building every item. The journal is switched on last, so none of the setup calls appear in
    // it.
    void SetUp() override
    {
        ac.attachHost(&host);
        for (ItemId id : testedVariables())
            ac.storeDefinition(new CDDDefinition(id, CStrPP(catalogue::find(id)->name), DD_OBJ_VARIABLE));
        ddsupport::journalEnable(true);
    }
    void TearDown() override { ddsupport::journalEnable(false); }

    // Overwrites the stored value for that variable. Values set by earlier rows of a table stay in
    // place until a later row changes them.
    void set(ItemId variable, int value) { host.values.setValue(variable, CDDCommonVariant(value)); }
    // A null item object is passed on purpose. A rule evaluation that touched the object would
    // crash here instead of passing.
    bool validity(DDLong id) { return calculateValidity(ac, kContext, nullptr, id); }

    TrackingHost host;
    AttributeCalculation ac;
};

// The names of the variables read, in order, from a journal.
std::vector<std::string> readsIn(const std::vector<std::string>& journal)
{
    // With kContext 7 the prefix is "ItemStore::getItemValue(7, ", so reads made under any other
    // context are not counted.
    const std::string prefix = "ItemStore::getItemValue(" + std::to_string(kContext) + ", ";
    std::vector<std::string> names;
    for (const std::string& line : journal)
        if (line.rfind(prefix, 0) == 0) names.push_back(line.substr(prefix.size(), line.size() - prefix.size() - 1));
    return names;
}

// rfind with position 0 only matches at the start, so this counts the lines that begin with the
// given text.
std::size_t countLines(const std::vector<std::string>& journal, const std::string& start)
{
    std::size_t n = 0;
    // Each line that begins with the given text adds exactly one to the count.
    for (const std::string& line : journal) n += line.rfind(start, 0) == 0 ? 1 : 0;
    return n;
}

// ---- the calls of one test -------------------------------------------------------

TEST_F(ValidityRuleCalls, EachTestBuildsItsConstantThenFetchesTheStoreThenReadsAndComparesValueFirst)
{
    // The journal lists the whole call order for one request. The constant is built first, then
    // the store is fetched and the variable read, then the comparison runs with the read value on
    // the left, and the value is deleted last.
    struct CallCase {
        const char* form;
        DDLong item;
        std::vector<std::pair<ItemId, int>> values;
        bool valid;
        std::vector<std::string> journal;
    };
    // In the two-test rows, both values are deleted only after the last comparison, newest first.
    // The second read of TRD9_HMIASSIGNLINE shows that a variable tested twice is fetched and read
    // anew each time.
    const CallCase cases[] = {
        {"equality", item::func1_ai_blk_object, {{item::func1_ai_validity, 1}}, true,
         {"CDDCommonVariant(int 1)", "CalculationHost::getItemStore()", "ItemStore::getItemValue(7, func1_ai_validity)",
          "operator==(int 1, int 1)", "delete value 1"}},
        {"exclusion: == and its negation, never !=", item::func2_ai_blk_object,
         {{item::PHY1_IDENT_NUMBER_SELECTOR, 0}}, false,
         {"CDDCommonVariant(int 0)", "CalculationHost::getItemStore()",
          "ItemStore::getItemValue(7, PHY1_IDENT_NUMBER_SELECTOR)", "operator==(int 0, int 0)", "delete value 1"}},
        {"inequality: != itself", item::func1_tot_UNIT_TOT, {{item::TOT1_CHANNEL, 273}}, true,
         {"CDDCommonVariant(int 0)", "CalculationHost::getItemStore()", "ItemStore::getItemValue(7, TOT1_CHANNEL)",
          "operator!=(int 273, int 0)", "delete value 1"}},
        {"exclusion then inequality", item::TOT2_UNIT_TOT,
         {{item::PHY1_IDENT_NUMBER_SELECTOR, 1}, {item::TOT2_CHANNEL, 0}}, false,
         {"CDDCommonVariant(int 0)", "CalculationHost::getItemStore()",
          "ItemStore::getItemValue(7, PHY1_IDENT_NUMBER_SELECTOR)", "operator==(int 1, int 0)",
          "CDDCommonVariant(int 0)", "CalculationHost::getItemStore()", "ItemStore::getItemValue(7, TOT2_CHANNEL)",
          "operator!=(int 0, int 0)", "delete value 2", "delete value 1"}},
        {"any-of, one variable read twice, the second test holds", item::TRD9_HMIHUNDREDPERCENTVAL,
         {{item::TRD9_HMIASSIGNLINE, 61964}}, true,
         {"CDDCommonVariant(int 61959)", "CalculationHost::getItemStore()",
          "ItemStore::getItemValue(7, TRD9_HMIASSIGNLINE)", "operator==(int 61964, int 61959)",
          "CDDCommonVariant(int 61964)", "CalculationHost::getItemStore()",
          "ItemStore::getItemValue(7, TRD9_HMIASSIGNLINE)", "operator==(int 61964, int 61964)", "delete value 2",
          "delete value 1"}},
        {"always valid: no call at all", item::func1_ai_validity, {}, true, {}},
    };
    // The journal is emptied and the read count reset after the values are set. That way only the
    // request's own calls are compared, and serials start at 1 for every row.
    for (const CallCase& c : cases) {
        SCOPED_TRACE(c.form);
        for (const auto& [variable, value] : c.values) set(variable, value);
        ddsupport::journalTake();
        host.values.reads = 0;
        // Every object the request creates must be gone once it answers, so the live count before
        // and after must be equal.
        const long long live = ddsupport::liveObjects();
        EXPECT_EQ(validity(c.item), c.valid);
        EXPECT_EQ(ddsupport::journalTake(), c.journal);
        EXPECT_EQ(ddsupport::liveObjects(), live);
    }
}

// ---- forms: answers, short-circuits and reads ------------------------------------

TEST_F(ValidityRuleCalls, FormsStopAsSoonAsTheAnswerIsDecidedAndReadEachTestAnew)
{
    using V = std::vector<std::pair<ItemId, int>>;
    using N = std::vector<std::string>;
    // These are the names readsIn reports for each variable, used to spell the expected read
    // orders below.
    const std::string lock = "TRD9_HMISTATELOCKING", upload = "onUpload", block = "trans1_validity",
                      flowClass = "trans1_lcl_flow_class", selector = "PHY1_IDENT_NUMBER_SELECTOR",
                      channel = "TOT2_CHANNEL", line2 = "TRD9_HMIASSIGNLINE2";
    struct FormCase {
        const char* what;
        DDLong item;
        V values;
        bool valid;
        N reads;
    };
    // The rows run one after the other on the same object: each request
    // answers from the values of that moment.
    const FormCase cases[] = {
        {"equality holds", 121, {{item::func1_ai_validity, 1}}, true, {"func1_ai_validity"}},
        {"equality fails", 121, {{item::func1_ai_validity, 0}}, false, {"func1_ai_validity"}},
        {"equality, value outside the enumeration", 121, {{item::func1_ai_validity, 2}}, false, {"func1_ai_validity"}},
        {"exclusion, excluded value", 257, {{item::PHY1_IDENT_NUMBER_SELECTOR, 0}}, false, {selector}},
        {"exclusion, other value", 257, {{item::PHY1_IDENT_NUMBER_SELECTOR, 5}}, true, {selector}},
        {"inequality, the value", 844, {{item::TOT2_CHANNEL, 0}}, false, {channel}},
        {"inequality, another value", 844, {{item::TOT2_CHANNEL, 7}}, true, {channel}},
        {"any-of, first test holds", 1141, {{item::TRD9_HMISTATELOCKING, 61956}, {item::onUpload, 1}}, true, {lock}},
        {"any-of, second test holds", 1141, {{item::TRD9_HMISTATELOCKING, 61957}}, true, {lock, lock}},
        {"any-of, third test holds", 1141, {{item::TRD9_HMISTATELOCKING, 61954}, {item::onUpload, 1}}, true,
         {lock, lock, upload}},
        {"any-of, none holds", 1141, {{item::TRD9_HMISTATELOCKING, 61955}, {item::onUpload, 0}}, false,
         {lock, lock, upload}},
        {"any-of, flag outside 1", 2926, {{item::onUpload, 2}}, false, {lock, lock, upload}},
        {"any-of of three tests on one variable", 2188, {{item::TRD9_HMIASSIGNLINE2, 61613}}, true,
         {line2, line2, line2}},
        {"any-of of two tests, none holds", 2187, {{item::TRD9_HMIASSIGNLINE, 61959 + 1}}, false,
         {"TRD9_HMIASSIGNLINE", "TRD9_HMIASSIGNLINE"}},
        {"block-and-class, block not valid", 1091, {{item::trans1_validity, 0}, {item::trans1_lcl_flow_class, 5}},
         false, {block}},
        {"block-and-class, the principle's class", 1091, {{item::trans1_validity, 1}}, true, {block, flowClass}},
        {"block-and-class, class unknown", 1091, {{item::trans1_lcl_flow_class, 0}}, true,
         {block, flowClass, flowClass}},
        {"block-and-class, another class", 1091, {{item::trans1_lcl_flow_class, 3}}, false,
         {block, flowClass, flowClass}},
        {"block-and-class, class outside 0 to 6", 1076, {{item::trans1_lcl_flow_class, 7}}, false,
         {block, flowClass, flowClass}},
        {"exclusion-then-inequality, excluded", 1559, {{item::PHY1_IDENT_NUMBER_SELECTOR, 0}}, false, {selector}},
        {"exclusion-then-inequality, channel on", 1559,
         {{item::PHY1_IDENT_NUMBER_SELECTOR, 1}, {item::TOT2_CHANNEL, 273}}, true, {selector, channel}},
        {"exclusion-then-inequality, channel off", 1559, {{item::TOT2_CHANNEL, 0}}, false, {selector, channel}},
        {"always valid whatever the values", item::TRD9_HMISTATELOCKING, {{item::TRD9_HMISTATELOCKING, 61954}},
         true, {}},
        {"method: always valid", item::pre_upload, {}, true, {}},
    };
    // Rows depend on earlier rows' values. For example, "block-and-class, class unknown" finds
    // trans1_validity still 1 from the row before, so both the block and the class are read.
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& [variable, value] : c.values) set(variable, value);
        ddsupport::journalTake();
        // Resetting the count makes the tracked values of this request number 1 upward, which the
        // deletion lines built below rely on.
        host.values.reads = 0;
        const long long live = ddsupport::liveObjects();

        EXPECT_EQ(validity(c.item), c.valid);

        const std::vector<std::string> journal = ddsupport::journalTake();
        EXPECT_EQ(readsIn(journal), c.reads);
        // Every read goes through its own store fetch and builds its own constant, so both counts
        // equal the number of reads.
        EXPECT_EQ(countLines(journal, "CalculationHost::getItemStore()"), c.reads.size());
        EXPECT_EQ(countLines(journal, "CDDCommonVariant(int "), c.reads.size());
        // Every value read is deleted, newest first, after the last comparison.
        std::vector<std::string> deletions;
        // The expected deletions count down. With three reads they are "delete value 3", "delete
        // value 2", "delete value 1", which is the newest-first order the evaluator must keep.
        for (std::size_t n = c.reads.size(); n > 0; --n) deletions.push_back("delete value " + std::to_string(n));
        // Checked first so that the journal.end() arithmetic on the next line cannot step before
        // the start of the journal.
        ASSERT_GE(journal.size(), deletions.size());
        // Only the tail is compared, so the earlier constructions, reads and comparisons do not
        // matter here, only that the deletions come last and in order.
        EXPECT_EQ(std::vector<std::string>(journal.end() - static_cast<std::ptrdiff_t>(deletions.size()), journal.end()),
                  deletions);
        EXPECT_EQ(ddsupport::liveObjects(), live);
    }
}

// With 61955 the first test on TRD9_HMISTATELOCKING fails, so a second read is attempted. That
// read throws, and the exception must leave the request only after the first value has been
// deleted.
TEST_F(ValidityRuleCalls, AFailingStoreLeavesTheRequestAfterTheValuesReadSoFarAreDeleted)
{
    set(item::TRD9_HMISTATELOCKING, 61955);
    // The first read answers as tracked value 1, and the second throws before it reaches the base
    // store.
    host.values.failAtRead = 2;
    ddsupport::journalTake();
    const long long live = ddsupport::liveObjects();
    EXPECT_THROW(validity(item::PHY1_HARDWARE_REVISION), std::runtime_error);
    const std::vector<std::string> journal = ddsupport::journalTake();
    // The deletion during unwinding must be the last journal line, after everything else the
    // request did.
    EXPECT_EQ(journal.back(), "delete value 1");
    // The read that threw is not listed, because the throw comes before the base store's read.
    EXPECT_EQ(readsIn(journal), std::vector<std::string>{"TRD9_HMISTATELOCKING"});
    EXPECT_EQ(ddsupport::liveObjects(), live);
}

// A store that answers no value: the missing value matches no constant, so
// each form answers as for a value equal to none of its constants.
TEST_F(ValidityRuleCalls, AMissingValueMatchesNoConstant)
{
    // Besides the answer, the expected read count shows where each form stops when no value
    // matches. Any-of tries all three tests, block-and-class stops after the block test fails, and
    // exclusion-then-inequality goes on to its second test.
    struct MissingCase {
        const char* form;
        DDLong item;
        bool valid;
        std::size_t reads;
    };
    const MissingCase cases[] = {
        {"equality", 121, false, 1},       {"exclusion", 257, true, 1},
        {"inequality", 716, true, 1},      {"any-of", 1141, false, 3},
        {"block-and-class", 1096, false, 1}, {"exclusion-then-inequality", 1559, true, 2},
    };
    // Set once for every row, so each read in this test answers null.
    host.values.answerNothing = true;
    for (const MissingCase& c : cases) {
        SCOPED_TRACE(c.form);
        ddsupport::journalTake();
        const long long live = ddsupport::liveObjects();
        EXPECT_EQ(validity(c.item), c.valid);
        // Only the number of reads is checked here, not which variables were read.
        EXPECT_EQ(readsIn(ddsupport::journalTake()).size(), c.reads);
        EXPECT_EQ(ddsupport::liveObjects(), live);
    }
}

// After detaching, each answer comes from a value that is missing. Equality fails, exclusion
// holds, and id 120, which has no rule, stays valid.
TEST_F(ValidityRuleCalls, WithoutAHostNothingIsReadAndNothingCrashes)
{
    set(item::func1_ai_validity, 1);
    // The store still holds func1_ai_validity = 1. With no host, that value is never read.
    ac.detachHost();
    ddsupport::journalTake();
    const long long live = ddsupport::liveObjects();
    EXPECT_FALSE(validity(121));  // the block's validity variable reads as no value
    EXPECT_TRUE(validity(257));
    EXPECT_TRUE(validity(120));
    EXPECT_TRUE(readsIn(ddsupport::journalTake()).empty());
    EXPECT_EQ(ddsupport::liveObjects(), live);
}

// ---- the rule table --------------------------------------------------------------

TEST(ValidityTable, FormsAndCountsOfTheRuledItems)
{
    // Counts each rule by the form name formOf gives it. Every rule in the table must belong to
    // one of the six forms.
    std::map<std::string, int> forms;
    int anyOfWithThree = 0;
    for (const RuledItem& item : validity::ruledItems()) {
        const char* form = validity::formOf(*item.rule);
        ASSERT_NE(form, nullptr) << item.id;
        ++forms[form];
        if (std::string(form) == "any-of" && item.rule->parts.size() == 3) ++anyOfWithThree;
        // The lookup by id must return the table's own rule object, not an equal copy.
        EXPECT_EQ(validity::ruleOf(item.id), item.rule) << item.id;
    }
    // The counts add up: 411 + 209 + 8 + 42 + 7 + 1 = 678 ruled items.
    EXPECT_EQ(validity::ruledItems().size(), 678u);
    EXPECT_EQ(forms.size(), 6u);
    EXPECT_EQ(forms["equality"], 411);
    EXPECT_EQ(forms["exclusion"], 209);
    EXPECT_EQ(forms["inequality"], 8);
    EXPECT_EQ(forms["any-of"], 42);
    // 40 of the 42 any-of rules have three tests, and the rest have two.
    EXPECT_EQ(anyOfWithThree, 40);
    EXPECT_EQ(forms["block-and-class"], 7);
    EXPECT_EQ(forms["exclusion-then-inequality"], 1);
    // No rule for a negative id, for 0, for an item that is always valid, for a method, or for the
    // first id past the id space.
    for (DDLong id :
         {DDLong{-1}, DDLong{0}, DDLong{120}, item::method_change_channel4_offline, DDLong{catalogue::kTableSize}})
        EXPECT_EQ(validity::ruleOf(id), nullptr) << id;
}

// The six forms are told apart by their shape; any other condition is none of
// them (the rule table refuses it while compiling).
TEST(ValidityTable, FormsAreToldApartByTheirShape)
{
    // The arrays are static constexpr so the spans held by the Cond values built from them stay
    // valid for the whole test.
    constexpr ItemId x = item::TRD9_HMIASSIGNLINE, y = item::TRD9_HMIASSIGNLINE2;
    static constexpr Cond eqXY[] = {test(x, Op::Eq, 1), test(y, Op::Eq, 2)};
    static constexpr Cond eqXX[] = {test(y, Op::Eq, 1), test(y, Op::Eq, 2)};
    static constexpr Cond eqNe[] = {test(x, Op::Eq, 1), test(y, Op::Ne, 2)};
    static constexpr Cond fourEq[] = {test(x, Op::Eq, 1), test(x, Op::Eq, 2), test(x, Op::Eq, 3), test(x, Op::Eq, 4)};
    static constexpr Cond blockAndClass[] = {test(x, Op::Eq, 1), anyOf(eqXX)};
    static constexpr Cond blockAndTwoClasses[] = {test(x, Op::Eq, 1), anyOf(eqXY)};
    static constexpr Cond exclusionThenInequality[] = {test(x, Op::Excluded, 0), test(y, Op::Ne, 0)};
    static constexpr Cond inequalityThenExclusion[] = {test(x, Op::Ne, 0), test(y, Op::Excluded, 0)};
    struct FormCase {
        Cond rule;
        const char* form;  // null: none of the six
    };
    // Any-of takes two or three equality tests, on one variable or on several. A single test, four
    // tests, or an inequality among them is none of the six. Block-and-class needs the any-of part
    // to test a single variable. Exclusion-then-inequality is only valid in that order.
    const FormCase cases[] = {
        {test(x, Op::Eq, 1), "equality"},
        {test(x, Op::Excluded, 1), "exclusion"},
        {test(x, Op::Ne, 1), "inequality"},
        {test(x, Op::Ge, 1), nullptr},
        {anyOf(eqXY), "any-of"},
        {anyOf(eqNe), nullptr},
        {anyOf(fourEq), nullptr},
        {anyOf(std::span<const Cond>(eqXY, 1)), nullptr},
        {allOf(eqXY), nullptr},
        {allOf(blockAndClass), "block-and-class"},
        {allOf(blockAndTwoClasses), nullptr},
        {allOf(exclusionThenInequality), "exclusion-then-inequality"},
        {allOf(inequalityThenExclusion), nullptr},
    };
    for (const FormCase& c : cases) {
        // EXPECT_EQ on two const char* compares addresses, so both sides become strings first,
        // with null written as "none".
        const char* form = validity::formOf(c.rule);
        EXPECT_EQ(form == nullptr ? std::string("none") : std::string(form),
                  c.form == nullptr ? std::string("none") : std::string(c.form));
    }
}

// Only variables and menus carry rules, and every variable a rule tests is itself a catalogue
// variable.
TEST(ValidityTable, RuledAndTestedItemsAreOfTheirKind)
{
    for (const RuledItem& item : validity::ruledItems()) {
        const CatalogueItem* row = catalogue::find(item.id);
        ASSERT_NE(row, nullptr) << item.id;
        EXPECT_TRUE(row->kind == DD_OBJ_VARIABLE || row->kind == DD_OBJ_MENU) << row->name;
    }
    for (ItemId id : testedVariables()) {
        const CatalogueItem* row = catalogue::find(id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_EQ(row->kind, DD_OBJ_VARIABLE) << row->name;
        // The tested variables are always valid themselves, but for the second
        // totalizer view's channel, which follows the ident-number selection.
        if (id != item::TOT2_CHANNEL) {
            // Apart from TOT2_CHANNEL, no tested variable has a rule of its own, so a rule never
            // depends on the validity of another ruled variable.
            EXPECT_EQ(validity::ruleOf(id), nullptr) << row->name;
        }
    }
    // The total of the three lists must match this pinned count.
    EXPECT_EQ(catalogue::variables().size() + catalogue::menus().size() + catalogue::methods().size(), 1743u)
        << "the variables, menus and methods together, pinned as a guard: update it for the item added or taken away";
}

// ---- the items under the values that decide them ---------------------------------

// A session on the whole package: every item defined, current values in the
// reference store, requests through the three validity operations.
class ValidityOfItems : public ::testing::Test {
protected:
    // buildAllItems defines every item, so any id in the catalogue can be asked about in these
    // tests.
    void SetUp() override
    {
        ac.attachHost(&host);
        ac.buildAllItems();
    }

    // A failed ASSERT in this void helper only leaves the helper. The test itself carries on and
    // fails at the end.
    void set(const char* name, int value)
    {
        const CatalogueItem* row = catalogue::findByName(name);
        ASSERT_NE(row, nullptr) << name;
        host.store().setValue(row->id, CDDCommonVariant(value));
    }
    void unset(const char* name)
    {
        const CatalogueItem* row = catalogue::findByName(name);
        ASSERT_NE(row, nullptr) << name;
        host.store().clearValue(row->id);
    }

    // The operation is chosen by the row's kind. Every kind other than variable and menu goes to
    // method validity.
    bool ask(const CatalogueItem& row)
    {
        // Each request gets a new item object, which is released when the helper returns.
        std::unique_ptr<CDDObject> item = host.newItemObject(row.id);
        switch (row.kind) {
        case DD_OBJ_VARIABLE: return ac.calculateVariableValidity(0, item.get());
        case DD_OBJ_MENU: return ac.calculateMenuValidity(0, item.get());
        default: return ac.calculateMethodValidity(0, item.get());
        }
    }

    // Every item not valid now, by name.
    std::set<std::string> notValid()
    {
        std::set<std::string> out;
        // All three lists are walked, so the count of items that are not valid covers variables,
        // menus and methods together.
        for (auto list : {catalogue::variables(), catalogue::menus(), catalogue::methods()})
            for (const CatalogueItem& row : list)
                if (!ask(row)) out.insert(row.name);
        return out;
    }

    ReferenceHost host;
    AttributeCalculation ac;
};

// The counts are given relative to the 67 items not valid under the defaults. "service access",
// for example, makes 38 of those valid and leaves 29.
TEST_F(ValidityOfItems, AnswersUnderTheValuesThatDecideThem)
{
    // What the tested variables hold by default (the diagnosis-code assignment
    // has none and is left unset).
    const std::map<std::string, int> defaults = {
        {"func1_ai_validity", 1}, {"func2_ai_validity", 1}, {"func3_ai_validity", 1}, {"func4_ai_validity", 1},
        {"func1_tot_validity", 1}, {"func2_tot_validity", 1}, {"trans1_validity", 1}, {"trans1_lcl_flow_class", 0},
        {"PHY1_IDENT_NUMBER_SELECTOR", 1}, {"TOT1_CHANNEL", 273}, {"TOT2_CHANNEL", 273},
        {"TRD9_HMISTATELOCKING", 61955}, {"onUpload", 0}, {"TRD9_HMIASSIGNLINE", 61457},
        {"TRD9_HMIASSIGNLINE2", 61712}, {"TRD11_PROCPARAASSIGNLOWFLOW", 61457},
        {"TRD13_SUPERVISIONSIMMEASVAR", 61440}, {"TRD14_VERSIONINFOINPOUTPTYPE", 63320},
        {"TRD16_SENSSONICPARASENSORCABLE", 62396}, {"TRD15_MAINTSONICSELECTREFCONDCH1", 65516},
        {"TRD15_MAINTSONICWARNINGMODECH1", 61440}, {"TRD15_MAINTSONICACQUSIITIONMODECH1", 61440},
    };
    struct Scenario {
        const char* what;
        std::map<std::string, int> values;  // on top of the defaults
        std::size_t notValidCount;
        std::vector<const char*> valid, notValid;
    };
    const Scenario scenarios[] = {
        {"defaults",
         {},
         67,
         {"func1_ai_OUT", "func2_tot_UNIT_TOT", "TOT2_UNIT_TOT", "MENU_trans1_flow_ultrasonic",
          "TRD11_PROCPARALOWFLOWCUTONVAL", "TRD12_SYSPARAPBMEASURINGMODE", "TRD13_SUPERVISIONERRORCLASS",
          "TRD14_VERSIONINFODEVICEPRODID", "TRD13_SUPERVISIONOPERATIONHOURS", "TRD20_SERVICEESONICEPROMERROR",
          "TRD15_MAINTSONICUSERREFVALSYM", "TRD15_MAINTSONICWARNHIGHTEMPELECT", "pre_upload"},
         {"PHY1_HARDWARE_REVISION", "TRD14_VERSIONINFOSENSPRODID", "TRD13_SUPERVISIONOPERATIONHOURSSINCERESET_local",
          "TRD20_SERVICESONICDELTAT", "TRD14_VERSIONINFOINPOUTPPRODID", "TRD9_HMIHUNDREDPERCENTVAL_UNIT",
          "TRD9_HMIHUNDREDPERCENTVALLINE2", "TRD13_SUPERVISIONSIMVAL", "TRD16_SENSSONICCABLELENGTH_UNIT",
          "TRD15_MAINTSONICFACREFSOUNDVELCH1_UNIT", "TRD15_MAINTSONICWARNLEVELACCEPTRATECH1",
          "TRD15_MAINTSONICACQUSITIONPERIODECH1", "TRD15_MAINTSONICDOACQUISITIONCH1"}},
        {"profile GSD selected",
         {{"PHY1_IDENT_NUMBER_SELECTOR", 0}},
         67 + 210,
         {"func1_ai_OUT", "func2_ai_HI_ALM_TIME_STAMP", "func3_ai_blk_num_parameters", "MENU_func4_ai",
          "func2_tot_blk_num_parameters", "func2_tot_CHANNEL", "MENU_func2_tot", "func2_tot_UNIT_TOT", "TOT1_UNIT_TOT",
          "TOT1_CHANNEL", "PHY1_IDENT_NUMBER_SELECTOR", "menuObserve_AI1", "menuObserve_TOT1", "menuObserve"},
         {"func2_ai_HI_ALM_STATE", "func3_ai_current_state_alarm_sum", "func4_ai_OUT_UNIT_TEXT", "func2_tot_TOTAL",
          "func2_tot_blk_object", "func2_tot_PRESET_TOT", "TOT2_CHANNEL", "TOT2_MODE_TOT", "TOT2_UNIT_TOT",
          "menuObserve_AI2", "menuObserve_AI3", "menuObserve_AI4", "menuObserve_TOT2"}},
        {"every block not available",
         {{"func1_ai_validity", 0}, {"func2_ai_validity", 0}, {"func3_ai_validity", 0}, {"func4_ai_validity", 0},
          {"func1_tot_validity", 0}, {"func2_tot_validity", 0}, {"trans1_validity", 0}},
         67 + 384,
         {"func1_ai_validity", "func2_ai_OUT", "func1_tot_UNIT_TOT", "func1_tot_overflow",
          "MENU_func1_tot_warnings_and_alarms", "MENU_func2_tot_warnings_and_alarms", "func2_tot_TOTAL",
          "func2_tot_UNIT_TOT", "trans1_lcl_flow_class", "MENU_trans1_measure_principle",
          "method_reread_trans1_CALIBR_FACTOR", "method_reread_trans1_NOMINAL_SIZE"},
         {"func1_ai_OUT", "MENU_func1_ai_batch", "func2_ai_HI_ALM_TIME_STAMP", "MENU_func3_ai", "func1_tot_CHANNEL",
          "func2_tot_MODE_TOT", "MENU_func2_tot_batch", "MENU_trans1", "trans1_CALIBR_FACTOR",
          "MENU_trans1_flow_ultrasonic_OFFLINE"}},
        {"channels of the totalizer views off",
         {{"TOT1_CHANNEL", 0}, {"TOT2_CHANNEL", 0}},
         67 + 3,
         {"func1_tot_CHANNEL", "TOT2_CHANNEL", "TOT2_MODE_TOT"},
         {"func1_tot_UNIT_TOT", "func2_tot_UNIT_TOT", "TOT2_UNIT_TOT"}},
        {"ultrasonic flow class",
         {{"trans1_lcl_flow_class", 5}},
         67 + 5,
         {"MENU_trans1_flow_ultrasonic", "MENU_trans1_flow_ultrasonic_OFFLINE", "MENU_trans1_flow_coriolis_density"},
         {"MENU_trans1_flow_electromagnetic", "MENU_trans1_flow_vortex", "MENU_trans1_flow_coriolis",
          "MENU_trans1_flow_thermal_mass", "MENU_trans1_flow_variable_area"}},
        {"service access", {{"TRD9_HMISTATELOCKING", 61956}}, 67 - 38, {"PHY1_HARDWARE_REVISION", "TRD23_SERVICESONICSIGNALGAIN"}, {}},
        {"a transfer list running, device locked",
         {{"TRD9_HMISTATELOCKING", 61954}, {"onUpload", 1}},
         67 - 38,
         {"PHY1_HARDWARE_REVISION", "TRD16_SENSSONICPIPESTANDARD"},
         {}},
        {"display, simulation, cable and reference settings",
         {{"TRD9_HMIASSIGNLINE", 61964}, {"TRD9_HMIASSIGNLINE2", 61959}, {"TRD13_SUPERVISIONSIMMEASVAR", 61457},
          {"TRD16_SENSSONICPARASENSORCABLE", 62486}, {"TRD15_MAINTSONICSELECTREFCONDCH1", 57433},
          {"TRD15_MAINTSONICWARNINGMODECH1", 61441}, {"TRD15_MAINTSONICACQUSIITIONMODECH1", 65514}},
         38 + 10 + 1,
         {"TRD9_HMIHUNDREDPERCENTVAL", "TRD9_HMIHUNDREDPERCENTVALLINE2_UNIT", "TRD13_SUPERVISIONSIMVAL_UNIT",
          "TRD16_SENSSONICCABLELENGTH", "TRD15_MAINTSONICFACREFVALACCEPTRATECH1",
          "TRD15_MAINTSONICWARNLEVELVOLFLOWCH1_UNIT", "TRD15_MAINTSONICDOACQUISITIONCH1"},
         {"TRD15_MAINTSONICUSERREFVALSYM", "TRD15_MAINTSONICACQUSITIONPERIODECH1"}},
        {"cut-off off, diagnosis code cancelled, other I/O type",
         {{"TRD11_PROCPARAASSIGNLOWFLOW", 61440}, {"TRD13_SUPERVISIONASSIGNDIAGCODE", 61442},
          {"TRD14_VERSIONINFOINPOUTPTYPE", 63318}},
         67 + 5,
         {},
         {"TRD11_PROCPARALOWFLOWCUTHYST", "TRD11_PROCPARALOWFLOWCUTONVAL", "TRD11_PROCPARALOWFLOWCUTONVAL_UNIT",
          "TRD13_SUPERVISIONERRORCLASS", "TRD12_SYSPARAPBMEASURINGMODE"}},
        {"reference condition neither factory nor user",
         {{"TRD15_MAINTSONICSELECTREFCONDCH1", 1}},
         67 + 10,
         {},
         {"TRD15_MAINTSONICFACREFVALSYM", "TRD15_MAINTSONICUSERREFVALSYM"}},
    };
    // The defaults are set again and the diagnosis-code assignment cleared before each scenario.
    // Otherwise values from an earlier scenario would stay in the store and change the counts.
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.what);
        for (const auto& [name, value] : defaults) set(name.c_str(), value);
        unset("TRD13_SUPERVISIONASSIGNDIAGCODE");
        for (const auto& [name, value] : s.values) set(name.c_str(), value);
        const std::set<std::string> off = notValid();
        // Together with the exact count, the named lists check which items change, not only how
        // many.
        EXPECT_EQ(off.size(), s.notValidCount);
        for (const char* name : s.valid) EXPECT_FALSE(off.count(name)) << name << " should be valid";
        for (const char* name : s.notValid) EXPECT_TRUE(off.count(name)) << name << " should not be valid";
        // None of these requests may leave a message with the reporter.
        EXPECT_TRUE(host.reporter().messages.empty());
    }
}

// ---- the three operations over every id --------------------------------------------

TEST_F(ValidityOfItems, EachOperationServesItsOwnKindAndReportsEveryOtherId)
{
    // Each operation is paired with the item kind it serves and the start of the message it
    // reports for any other id.
    struct Operation {
        int kind;
        const char* text;
        bool (AttributeCalculation::*ask)(int, CDDObject*);
    };
    const Operation operations[] = {
        {DD_OBJ_VARIABLE, "illegal object ID (calculate Variable validity) for object ",
         &AttributeCalculation::calculateVariableValidity},
        {DD_OBJ_MENU, "illegal object ID (calculate Menu validity) for object ",
         &AttributeCalculation::calculateMenuValidity},
        {DD_OBJ_METHOD, "illegal object ID (calculate Method validity) for object ",
         &AttributeCalculation::calculateMethodValidity},
    };
    for (const Operation& op : operations) {
        SCOPED_TRACE(op.text);
        int served = 0;
        // The range is inclusive, so ids -1 and kTableSize, the two ends just outside the id
        // space, are asked as well.
        for (DDLong id = -1; id <= catalogue::kTableSize; ++id) {  // up to the first id past the id space
            const CatalogueItem* row = catalogue::find(id);
            // The name comes from the object asked about, whatever the catalogue holds.
            const std::string name = row ? std::string(row->name) + "_asked" : "unknown_" + std::to_string(id);
            // Every object is built as a variable with a name that differs from the catalogue's.
            // The test expects each operation to decide by the id, not by the object's kind, and
            // to name the object it was given.
            CDDVariable item(CDDDefinition(id, CStrPP(name.c_str()), DD_OBJ_VARIABLE));
            host.reporter().messages.clear();
            const bool valid = (ac.*op.ask)(0, &item);
            // A negative id is refused without a message.
            if (id < 0) {
                EXPECT_FALSE(valid);
                EXPECT_TRUE(host.reporter().messages.empty());
            } else if (row != nullptr && row->kind == op.kind) {
                ++served;
                EXPECT_TRUE(host.reporter().messages.empty()) << row->name;
                if (op.kind == DD_OBJ_METHOD) {
                    EXPECT_TRUE(valid) << row->name;
                }
            } else {
                EXPECT_FALSE(valid) << id;
                // For any other id, including one with no catalogue row, the answer is false and
                // exactly one message is reported, built from the object's "_asked" or "unknown_"
                // name.
                EXPECT_EQ(host.reporter().messages, std::vector<std::string>{":   0,  0 : " + std::string(op.text) + name})
                    << id;
            }
        }
        // Every item of the kind, none other.
        const std::size_t ofKind = op.kind == DD_OBJ_VARIABLE ? catalogue::variables().size()
                                   : op.kind == DD_OBJ_MENU   ? catalogue::menus().size()
                                                              : catalogue::methods().size();
        // The count of served ids equals the size of the kind's catalogue list, so every item of
        // the kind was served.
        EXPECT_EQ(static_cast<std::size_t>(served), ofKind);
    }
}

// The answers are ignored. The test only requires that no request crashes after detaching and that
// none reports a message.
TEST_F(ValidityOfItems, AfterDetachRequestsAnswerWithoutCrashing)
{
    ac.detachHost();
    const CatalogueItem* rows[] = {catalogue::find(item::func1_ai_blk_object), catalogue::find(item::func1_ai_validity), catalogue::find(item::pre_upload)};
    for (const CatalogueItem* row : rows) {
        ASSERT_NE(row, nullptr);
        ask(*row);
    }
    // An object of another kind, asked through variable validity without a host, must answer
    // false.
    CDDVariable unknown(CDDDefinition(83, CStrPP("read_phys_blk"), DD_OBJ_COMMAND));
    EXPECT_FALSE(ac.calculateVariableValidity(0, &unknown));
    // A null object passed to menu validity must answer false without crashing.
    EXPECT_FALSE(ac.calculateMenuValidity(0, nullptr));
    // With the host detached, no refusal above reaches the reporter.
    EXPECT_TRUE(host.reporter().messages.empty());
}

}  // namespace
