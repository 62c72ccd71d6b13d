// The family fillers: for each variant of each family one journal of the calls
// it makes, in order, with the store's answers set beforehand; and a check of
// every registered record against the catalogue.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "attribute_calculation.h"
#include "catalogue.h"
#include "fillers.h"
#include "reference_host.h"

namespace {

using Lines = std::vector<std::string>;

// Concatenates two journals and keeps their order, so an expected journal can be written as a sum
// of step helpers. The left operand is taken by value, so summing onto a shared constant such as
// kStandard leaves that constant unchanged. For example, {"a"} + {"b", "c"} gives {"a", "b", "c"}.
Lines operator+(Lines a, const Lines& b)
{
    // Appending at the end puts every line of b after every line of a, which matches the order the
    // filler writes them.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// This is the context handed to every fill. The expected lines spell it literally as
// "ItemStore::getItemValue(7, ...)", "getBlockObject(7, ...)" and "getCollectionObject(7, ...)".
// Changing the value here means changing those strings too.
constexpr int kCtx = 7;

// Wraps the text in double quotes without escaping anything inside it. For example, quoted("l/s")
// gives "l/s" with its quotes, and an empty text gives just the two quote marks, as in
// putHelp("").
std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// ---- the journal lines of the family steps ------------------------------------

Lines available() { return {"CDDObject::putAttributesAvailable(true)"}; }

// The label is always reset to the empty text first. A second put follows only when a text is
// given. So varLabel() is one line and varLabel("L") is two, which is why records without a label
// still start with one putLabel line.
Lines varLabel(const std::string& text = {})
{
    Lines l{"CDDVariable::putLabel(\"\")"};
    if (!text.empty())
        l.push_back("CDDVariable::putLabel(" + quoted(text) + ")");
    return l;
}

// Unlike varLabel, this always gives both the reset and the put. It is only used for records that
// carry a help text; a record without help has no help lines at all.
Lines varHelp(const std::string& text)
{
    return {"CDDVariable::putHelp(\"\")", "CDDVariable::putHelp(" + quoted(text) + ")"};
}

// Fetches the class once and then clears ten class bits in a fixed order. That order has to match
// the filler's exactly, because the journal is compared line by line. The owner and class names
// are parameters so that the method-item cases can reuse the same sequence with CDDMethod and
// CDDMethodClass.
Lines classReset(const std::string& owner = "CDDVariable", const std::string& cls = "CDDVariableClass")
{
    Lines l{owner + "::getClass()"};
    // This order is not sorted. Reordering these numbers changes the expected journal of every
    // variable and method case.
    for (int b : {2, 15, 14, 9, 10, 11, 16, 13, 18, 12})
        l.push_back(cls + "::putClassInfo(" + std::to_string(b) + ", false)");
    return l;
}

// Unlike the reset, each bit fetches the class anew before setting it. For example, classSet({9,
// 14}) gives four lines: getClass, putClassInfo(9, true), getClass, putClassInfo(14, true).
Lines classSet(std::initializer_list<int> bits, const std::string& owner = "CDDVariable",
               const std::string& cls = "CDDVariableClass")
{
    Lines l;
    for (int b : bits) {
        l.push_back(owner + "::getClass()");
        l.push_back(cls + "::putClassInfo(" + std::to_string(b) + ", true)");
    }
    return l;
}

// This is the full class step of a variable: every bit cleared, then the record's bits set in the
// order given.
Lines varClass(std::initializer_list<int> bits) { return classReset() + classSet(bits); }

// Constructs the type with its numeric code and attaches it to the variable. For example,
// newType(7) gives "CDDType(7)" and "CDDVariable::setTypeInfo(type 7)".
Lines newType(int code)
{
    return {"CDDType(" + std::to_string(code) + ")", "CDDVariable::setTypeInfo(type " + std::to_string(code) + ")"};
}

// One call on the variable's type, fetched anew.
Lines onType(const std::string& call) { return {"CDDVariable::getTypeInfo()", "CDDType::" + call}; }

// These are the numeric type puts, in the filler's order: size, scaling factor 1, the same format
// for display and edit, then the range number. A negative size leaves out the size put, which the
// float cases rely on. maxRange stays -1 unless the record has a range, in which case the cases
// pass 0.
Lines numeric(int size, const std::string& format, int maxRange = -1)
{
    Lines l;
    // Float records pass -1 here, so their journal starts directly at putScalingFactor.
    if (size >= 0)
        l = onType("putSize(" + std::to_string(size) + ")");
    return l + onType("putScalingFactor(1)") + onType("putDisplayFormat(" + quoted(format) + ")") +
           onType("putEditFormat(" + quoted(format) + ")") + onType("putMaxRangeNo(" + std::to_string(maxRange) + ")");
}

// A value built for the call and the put that takes it ("int 8", "double 0.5", "text \"1\"").
Lines defaultValue(const std::string& value)
{
    // The variant is built first, then handed to the type's default put. Both lines carry the same
    // value text, for example "int 0" or "text \" \"".
    return Lines{"CDDCommonVariant(" + value + ")"} + onType("putDefaultValue(" + value + ")");
}

// Builds an enumerator, puts its value, description and help (an empty help when none is given),
// fetches the set through the type, then adds the value. Each enumerator fetches the type again,
// so two rows give two getTypeInfo lines.
Lines enumerator(long value, const std::string& text, const std::string& help = {})
{
    // The value is rendered as a signed decimal. This is the same text used in putValue and in
    // Add.
    const std::string v = std::to_string(value);
    return Lines{"CDDEnumerator()", "CDDEnumerator::putValue(" + v + ")",
                 "CDDEnumerator::putDescription(" + quoted(text) + ")",
                 "CDDEnumerator::putHelp(" + quoted(help) + ")"} +
           onType("getEnumeratorSet()") + Lines{"CDDEnumeratorSet::Add(" + v + ")"};
}

// A bit enumerator takes its value in the constructor rather than through putValue. It also gets
// an empty definition and a putMethod with no method before it is added. The top bit is passed as
// -2147483648L, so its lines read as the long of the 32-bit pattern.
Lines bitEnumerator(long value, const std::string& text, const std::string& help = {})
{
    const std::string v = std::to_string(value);
    return Lines{"CDDBitEnumerator(" + v + ")", "CDDBitEnumerator::putDescription(" + quoted(text) + ")",
                 "CDDBitEnumerator::putHelp(" + quoted(help) + ")", "CDDDefinition()",
                 "CDDBitEnumerator::putMethod(<none>)"} +
           onType("getBitEnumeratorSet()") + Lines{"CDDBitEnumeratorSet::Add(" + v + ")"};
}

// Both handling flags are cleared first, flag 0 then flag 1, before any flag is set.
Lines handlingReset() { return {"CDDVariable::putHandling(0, false)", "CDDVariable::putHandling(1, false)"}; }
// The read flag is flag 1 and the write flag is flag 0. The order in which the two are set differs
// between a plain read-write record and a rule that holds.
Lines readable() { return {"CDDVariable::putHandling(1, true)"}; }
Lines writable() { return {"CDDVariable::putHandling(0, true)"}; }

// A single put of the unit text. A variable with any unit gets unit("") first, then possibly one
// put of the chosen text.
Lines unit(const std::string& text) { return {"CDDVariable::putConstantUnit(" + quoted(text) + ")"}; }

// A test of a current value: the constant first, then the read, then the
// comparison with the value on the left.
Lines valueTest(const std::string& variable, int value, const std::string& op, int constant)
{
    // The constant's variant is made before the store is read. The operator then receives the read
    // value on the left and the constant on the right. `value` only feeds the expected text; the
    // store's answer is set through JournalCase::values. For example, valueTest("onUpload", 2,
    // ">=", 1) gives CDDCommonVariant(int 1), getItemValue(7, onUpload), operator>=(int 2, int 1).
    const std::string k = "int " + std::to_string(constant);
    return {"CDDCommonVariant(" + k + ")", "ItemStore::getItemValue(7, " + variable + ")",
            "operator" + op + "(int " + std::to_string(value) + ", " + k + ")"};
}

// A selection's read: the selector, then the value copied into it.
Lines selectorRead(const std::string& variable, int value, bool selectorFirst = true)
{
    // The empty selector variant is made either before or after the store read, depending on
    // selectorFirst. The copy of the read value into it is always last. For example,
    // selectorRead("x", 1001, false) gives the read, then CDDCommonVariant(), then operator=(int
    // 1001).
    const Lines sel{"CDDCommonVariant()"};
    const Lines read{"ItemStore::getItemValue(7, " + variable + ")"};
    const Lines copy{"CDDCommonVariant::operator=(int " + std::to_string(value) + ")"};
    return (selectorFirst ? sel + read : read + sel) + copy;
}

// This is one row of a selection: the row's code becomes a variant and is compared with the
// selector value on the left. A selection gives one of these per row tried, up to and including
// the row that matches.
Lines caseCompare(int selector, int code)
{
    return {"CDDCommonVariant(int " + std::to_string(code) + ")",
            "operator==(int " + std::to_string(selector) + ", int " + std::to_string(code) + ")"};
}

// One data item: kind 1, a reference to the variable, its mask (0 for rows without one), then a
// fetch of the request or the reply list, depending on which list the item goes to, and the Add.
Lines dataItem(const std::string& variable, long mask, bool reply)
{
    return {"CDDDataItem()",
            "CDDDataItem::putKind(1)",
            "CDDDataItem::getReference()",
            "CDDReference::putDefinition(" + variable + ")",
            "CDDDataItem::putMask(" + std::to_string(mask) + ")",
            reply ? "CDDTransaction::getReply()" : "CDDTransaction::getRequest()",
            "CDDDataItemList::Add(" + variable + ", -1, -1)"};
}

// One response code: kind 2, its description, always an empty help, then a fetch of the command's
// specifier and its set before the Add. The code is written as a decimal, so 0x80C300 appears in
// its decimal form.
Lines responseCode(int code, const std::string& text)
{
    const std::string c = std::to_string(code);
    return {"CDDResponseCode(" + c + ")",
            "CDDResponseCode::putKind(2)",
            "CDDResponseCode::putDescription(" + quoted(text) + ")",
            "CDDResponseCode::putHelp(\"\")",
            "CDDCommand::getResponseCodes()",
            "CDDResponseCodeSpecifier::getResponseCodeSet()",
            "CDDResponseCodeSet::Add(" + c + ")"};
}

// A menu entry adds a qualification put only when the qualification is nonzero. It then fetches
// the item list and adds itself. For example, menuEntry("phys_message", 3) has putQualification(3,
// true), while menuEntry("phys_message") has none.
Lines menuEntry(const std::string& item, int qualification = 0)
{
    Lines l{"CDDMenuItem(" + item + ")"};
    if (qualification != 0)
        l.push_back("CDDMenuItem::putQualification(" + std::to_string(qualification) + ", true)");
    return l + Lines{"CDDMenu::getMenuItems()", "CDDMenuItemList::Add(" + item + ", -1, -1)"};
}

// ---- a host whose collections carry the members of the test's own record -------

const MemberRow kTestMembers[] = {
    {"copyCHANNEL", item::func1_ai_CHANNEL, "Channel of AI 1"},
    {"copyLOCK", item::TRD9_HMISTATELOCKING},
};
// TestStore fills every collection object it hands out from this record, whatever collection was
// asked for. The "collection" case also fills with it directly. copyLOCK has no description, so
// its journal shows putDescription("").
const CollectionRecord kTestCollection{.id = item::tot1phy, .members = kTestMembers};

// An item store that answers collection requests from kTestCollection and can be made to throw on
// a chosen read of a current value. Everything else comes from ReferenceStore.
class TestStore : public ReferenceStore {
public:
    // The calculation is held by reference, so it must outlive the store. The Families fixture
    // ensures this by declaring ac before host.
    TestStore(ReferenceHost& host, AttributeCalculation& ac) : ReferenceStore(host), ac_(ac) {}

    // Writes one journal line for the request, then builds and fills a new collection. The caller
    // receives the new object, and the leak checks count it like any other object made during a
    // fill.
    CDDCollection* getCollectionObject(int ctx, const CDDDefinition* collection) override
    {
        ddsupport::journalRecord("ItemStore::getCollectionObject(" + std::to_string(ctx) + ", " +
                                 describeDefinition(*collection) + ")");
        // While this pause is alive, the member lines of the inner fill stay out of the journal.
        // Without it, the menu and unit-relation cases would see the collection's own fill lines
        // between getCollectionObject and getCollectionMember.
        ddsupport::JournalPause pause;
        // The new collection copies the requested definition, so its journal name is the one that
        // was asked for (tot1phy in these cases).
        auto* c = new CDDCollection(*collection);
        fillAttributes(ac_, ctx, c, kTestCollection);
        return c;
    }

    CDDCommonVariant* getItemValue(int ctx, const CDDDefinition* variable) override
    {
        // The counter goes up before the comparison, so reads count from 1. With failAtValueRead
        // at 0 no read ever matches. For example, with failAtValueRead = 2 the first read passes
        // and the second throws.
        if (++valueReads == failAtValueRead)
            throw std::runtime_error("store failure");
        return ReferenceStore::getItemValue(ctx, variable);
    }

    // The store never resets this counter. A test that fails on a chosen read must set it back to
    // 0 before each round.
    int valueReads = 0;
    int failAtValueRead = 0;  // 0: never

private:
    // Used only to fill the collections built in getCollectionObject.
    AttributeCalculation& ac_;
};

// A reference host whose item store is the TestStore, so fills through this host see the
// overridden collection and value calls.
class TestHost : public ReferenceHost {
public:
    explicit TestHost(AttributeCalculation& ac) : store_(*this, ac) {}
    // Returns the member store itself, so values set through testStore() are the ones the fill
    // reads.
    ItemStore* getItemStore() override { return &store_; }
    TestStore& testStore() { return store_; }

private:
    TestStore store_;
};

// ---- the records of the cases ---------------------------------------------------

using Fill = std::function<CDDObject*(AttributeCalculation&, int, CDDObject*)>;

// Turns a record into a Fill that calls the fillAttributes overload for that record's type. The
// record is captured by reference, so it must outlive the Fill; every record passed here is a
// namespace-scope constant.
template <class R> Fill with(const R& record)
{
    return
        [&record](AttributeCalculation& ac, int ctx, CDDObject* item) { return fillAttributes(ac, ctx, item, record); };
}

// The order here is the order of the journal's Add lines: set_isOnline, then
// backup_TRD9_HMISTATELOCKING.
const ItemId kTwoActions[] = {item::set_isOnline, item::backup_TRD9_HMISTATELOCKING};

// With no order set, this record gives the step order named in the first VariableStepOrders case:
// label, help, class, type and default, handling, actions, unit. Its class bits 9 and 14 are set
// in that order after the reset.
constexpr VariableRecord profileOrder{.id = item::phys_strategy,
                                      .label = "L",
                                      .help = "H",
                                      .classMask = bit(9) | bit(14),
                                      .type = {.code = TypeCode::Unsigned, .size = 2, .def = intValue(0)},
                                      .handling = readWrite(),
                                      .unit = constantUnit("s"),
                                      .postEdit = kTwoActions};
// A copy of profileOrder that differs only in the order, so any change in the journal comes from
// the order alone. It is evaluated at compile time, like the other lambda-built records.
constexpr VariableRecord handlingFirst = [] {
    VariableRecord r = profileOrder;
    r.order = VarOrder::HandlingFirst;
    return r;
}();
// The help is removed as well as the order changed, and the manufacturer expectations accordingly
// contain no help lines.
constexpr VariableRecord manufacturerOrder = [] {
    VariableRecord r = profileOrder;
    r.order = VarOrder::Manufacturer;
    r.help = nullptr;
    return r;
}();
// Identical to manufacturerOrder apart from the order, which moves the unit after the type and
// default.
constexpr VariableRecord manufacturerUnitAfterType = [] {
    VariableRecord r = manufacturerOrder;
    r.order = VarOrder::ManufacturerUnitAfterType;
    return r;
}();

// Records that differ only in their data type.
constexpr VariableRecord typed(TypeSpec t)
{
    return {.id = item::phys_strategy, .classMask = bit(14), .type = t};
}

// Expected with code 0, no size put, "%G" formats and a double default.
constexpr VariableRecord floatType = typed({.code = TypeCode::Float, .def = doubleValue(0.5)});
constexpr VariableRecord signedType = typed({.code = TypeCode::Signed, .size = 1, .def = intValue(-3)});
constexpr VariableRecord unsignedNoDefault = typed({.code = TypeCode::Unsigned, .size = 4});
// A string type gives only the code and a size put, with no scaling or formats, then the text
// default.
constexpr VariableRecord stringText = typed({.code = TypeCode::String, .size = 16, .def = textValue("1")});
// An empty text is still a default and gives a putDefaultValue, unlike stringNoDefault, which
// gives none.
constexpr VariableRecord stringEmpty = typed({.code = TypeCode::String, .size = 32, .def = textValue("")});
constexpr VariableRecord stringBlank = typed({.code = TypeCode::String, .size = 32, .def = textValue(" ")});
constexpr VariableRecord stringNoDefault = typed({.code = TypeCode::String, .size = 6});
// The journal shows code 10 with only a size put.
constexpr VariableRecord sizeOnly10 = typed({.code = TypeCode::SizeOnly, .size = 68});
constexpr VariableRecord sizeOnly15 = typed({.code = TypeCode::ViewTimeStamp, .size = 1});
// With no size, this type gives nothing after setTypeInfo.
constexpr VariableRecord timeStamp18 = typed({.code = TypeCode::AlarmTimeStamp});

// The first row has no help and so gets putHelp(""); the second carries its own help.
const EnumRow kRows[] = {{1, "One"}, {2, "Two", "Help two"}};
// In the default-first layout, the default is put before the enumerators and the maximum index
// must be 0; checkVariable reports anything else.
constexpr VariableRecord enumDefaultFirst =
    typed({.code = TypeCode::Enumerated, .size = 1, .maxIndex = 0, .layout = EnumLayout::DefaultFirst, .rows = kRows, .def = intValue(2)});
// In the default-last layout, the default follows the enumerators, and the maximum index 2 equals
// the largest row value, as checkVariable requires.
constexpr VariableRecord enumDefaultLast =
    typed({.code = TypeCode::Enumerated, .size = 2, .maxIndex = 2, .rows = kRows, .def = intValue(1)});
constexpr VariableRecord enumNoDefault = typed({.code = TypeCode::Enumerated, .size = 2, .maxIndex = 2, .rows = kRows});

// The top row is built from the unsigned pattern 0x80000000, which the journal shows as
// -2147483648. largestValue compares bit rows as 32-bit unsigned values, so this row is the
// largest of the three.
const EnumRow kBits[] = {{0, "None"}, {0x8000, "Low"}, {bitValue(0x80000000), "Top", "Help top"}};
constexpr VariableRecord bitsDefaultFirst =
    typed({.code = TypeCode::BitEnumerated, .size = 4, .maxIndex = 0, .layout = EnumLayout::DefaultFirst, .rows = kBits, .def = intValue(0)});
// A default-last bit type carries no default here, because checkVariable reports bits with a
// default after them. Its maximum index is the same pattern as the top row.
constexpr VariableRecord bitsDefaultLast =
    typed({.code = TypeCode::BitEnumerated, .size = 4, .maxIndex = bitValue(0x80000000), .rows = kBits});

const DedicatedRow kDedicated[] = {{0, "0"}, {1, "1"}};
// The dedicated values are put after the default, each with its own variant, dedicated value,
// description, empty help, a fresh fetch of the set, and an Add.
constexpr VariableRecord dedicatedValues = typed({.code = TypeCode::Signed, .size = 1, .def = intValue(0), .dedicated = kDedicated});

// The own format is put on both display and edit after the standard "%G" ones, and before the
// default.
constexpr VariableRecord ownFormat = typed({.code = TypeCode::Float, .format = "5.4f", .def = doubleValue(0)});
// With formatDisplayOnly set, only the display format is put a second time; the edit format stays
// "%u".
constexpr VariableRecord ownDisplayFormat = typed({.code = TypeCode::Unsigned, .size = 2, .format = "7.2f", .formatDisplayOnly = true});
constexpr Range kRangeBoth{.min = intValue(0), .max = intValue(100)};
constexpr Range kRangeLow{.min = doubleValue(-1000.5)};
// A range turns the range number from -1 to 0. Both limits are put as range 0, each with its
// variant first, before the default.
constexpr VariableRecord oneRange = typed({.code = TypeCode::Float, .format = "3.0f", .range = &kRangeBoth, .def = doubleValue(50)});
// With only a lower limit, only putMinValues follows, and no default follows since the record has
// none.
constexpr VariableRecord oneRangeLowOnly = typed({.code = TypeCode::Unsigned, .size = 2, .range = &kRangeLow});

// Handling.
constexpr VariableRecord handled(Handling h)
{
    // A string of size 1 with the given handling, so the handling cases share one head and differ
    // only in their handling lines.
    return {.id = item::phys_strategy, .classMask = bit(14), .type = {.code = TypeCode::String, .size = 1}, .handling = h};
}
// Both tests must hold. The journal shows the second is not read once the first fails.
const Cond kWriteByModeTests[] = {test(item::func1_ai_validity, Op::Eq, 1),
                                  test(item::func1_ai_actual_mode, Op::Eq, 16)};  // func1_ai_validity, func1_ai_actual_mode
constexpr Cond kWriteByMode = allOf(kWriteByModeTests);
// Any one test suffices. The journal shows evaluation stops at the first that holds and reads
// every test when none holds.
const Cond kServiceTests[] = {test(item::TRD9_HMISTATELOCKING, Op::Eq, 61957), test(item::TRD9_HMISTATELOCKING, Op::Eq, 61956), test(item::onUpload, Op::Eq, 1)};
constexpr Cond kService = anyOf(kServiceTests);
// The any-of is copied in as the first part, so the lock test is only read after the any-of has
// held.
const Cond kServiceAndUnlocked[] = {kService, test(item::TRD9_HMISTATELOCKING, Op::Ne, 61954)};
constexpr Cond kStrictWithLockTest = allOf(kServiceAndUnlocked);
constexpr Cond kAtLeastOne = test(item::onUpload, Op::Ge, 1);
// An empty handling gives no lines at all, not even the reset of the two flags.
constexpr VariableRecord noHandling = handled({});
constexpr VariableRecord readHandling = handled(readOnly());
constexpr VariableRecord readWriteHandling = handled(readWrite());
// Under a rule, the journal shows the write flag, then the read flag, when the rule holds, and
// only the read flag when it fails.
constexpr VariableRecord byMode = handled(writeWhen(kWriteByMode));
constexpr VariableRecord strictWithLockTest = handled(writeWhen(kStrictWithLockTest));
constexpr VariableRecord atLeast = handled(writeWhen(kAtLeastOne));

// Units.
constexpr VariableRecord united(Unit u)
{
    // A string of size 1 with the given unit, so the unit cases share one head.
    return {.id = item::phys_strategy, .classMask = bit(14), .type = {.code = TypeCode::String, .size = 1}, .unit = u};
}
// The last row's text is empty. A match on it still gives a put of the empty text, while a value
// matching no row gives no put after the initial reset.
const UnitCase kScaleRows[] = {{1001, "C"}, {1351, "l/s"}, {57364, ""}};
constexpr UnitSelect kScaleChain{.selector = item::func1_ai_OUT_SCALE_unit, .cases = kScaleRows};
// The same rows, with the selector variant made after the store read instead of before it.
constexpr UnitSelect kScaleChainReadFirst{.selector = item::func1_ai_OUT_SCALE_unit, .cases = kScaleRows, .selectorAt = SelectorAt::AfterRead};
const UnitCase kFlowRows[] = {{1347, "m3/s"}, {1351, "l/s"}};
constexpr UnitSelect kFlowChain{.selector = item::TRD8_SYSUNITVOLFLOW, .cases = kFlowRows};
// The 273 row has no text, only a nested selection, which then reads its own selector. The 310 row
// ends the search with a text and no further read.
const UnitCase kChannelCases[] = {{273, nullptr, &kFlowChain}, {310, "dB"}};
constexpr UnitSelect kByChannel{.selector = item::func1_ai_CHANNEL, .cases = kChannelCases};
constexpr Cond kOnVolumeFlow = test(item::TRD11_PROCPARAASSIGNLOWFLOW, Op::Eq, 61457);
constexpr Cond kOnFlowVelocity = test(item::TRD11_PROCPARAASSIGNLOWFLOW, Op::Eq, 61580);
// The rows are tried in order, each condition read anew. The last row has no condition and gives
// its text when neither test holds.
const UnitChoice kAssignChoices[] = {
    {.when = &kOnVolumeFlow, .nested = &kFlowChain}, {.when = &kOnFlowVelocity, .text = "m/s"}, {.text = " "}};
// With no unconditional last row, a case where no condition holds leaves only the initial empty
// unit.
const UnitChoice kAssignChoicesNoOtherwise[] = {{.when = &kOnVolumeFlow, .nested = &kFlowChain}};
constexpr VariableRecord noUnit = united({});
constexpr VariableRecord fixedUnit = united(constantUnit("s"));
constexpr VariableRecord chainUnit = united(selectedUnit(kScaleChain));
constexpr VariableRecord chainUnitReadFirst = united(selectedUnit(kScaleChainReadFirst));
constexpr VariableRecord nestedUnit = united(selectedUnit(kByChannel));
constexpr VariableRecord chosen = united(chosenUnit(kAssignChoices));
constexpr VariableRecord chosenNoOtherwise = united(chosenUnit(kAssignChoicesNoOtherwise));

// Actions, conditional enumerators, a class chosen by a test.
const ItemId kOneAction[] = {item::set_isOnline};
// The actions are added in the list's order and then set as post-read actions, instead of
// post-edit.
constexpr VariableRecord postRead{
    .id = item::phys_strategy, .classMask = bit(14), .type = {.code = TypeCode::String, .size = 1}, .postRead = kTwoActions};
constexpr VariableRecord postEdit{
    .id = item::phys_strategy, .classMask = bit(14), .type = {.code = TypeCode::String, .size = 1}, .postEdit = kOneAction};
// Guards the middle row of kConditionalRows: that row is offered only while the channel is
// nonzero.
constexpr Cond kChannelSet = test(item::func1_ai_CHANNEL, Op::Ne, 0);
// The conditional row is tested at its position among the rows. When it fails, only that row is
// left out and the third row still follows.
const EnumRow kConditionalRows[] = {{1, "One"}, {57364, "", nullptr, &kChannelSet}, {3, "Three"}};
// The maximum index is the largest value over all rows, including the conditional one, since
// largestValue does not skip conditional rows.
constexpr VariableRecord conditionalRows = typed({.code = TypeCode::Enumerated, .size = 2, .maxIndex = 57364, .rows = kConditionalRows});
constexpr Cond kNotUploading = test(item::onUpload, Op::Eq, 0);
// Bit 14 is set when the test holds, and bit 12 when it fails. The reset comes before the test is
// read, and the set follows it.
constexpr VariableRecord classByTest{.id = item::phys_strategy,
                                     .classMask = bit(14),
                                     .classWhen = &kNotUploading,
                                     .classMaskOtherwise = bit(12),
                                     .type = {.code = TypeCode::String, .size = 1}};

// Commands.
const DataItemRow kOutRecord[] = {{item::func1_ai_OUT}, {item::func1_ai_OUT_STATUS_QUALITY, 0xFC}, {item::func1_ai_OUT_STATUS_LIMIT, 0x03}};  // func1_ai_OUT and its status
// Both codes share the text "Fail". Each is added in the list's order after the specifier and its
// set are made.
const ResponseCodeRow kTwoCodes[] = {{0x80C300, "Fail"}, {0x80B000, "Fail"}};
// This command is addressed by block and index; the Read operation shows in the journal as
// putOperation(2).
constexpr CommandRecord blockRead{.id = item::read_func1_ai_OUT,
                                  .block = item::function_block_1,
                                  .index = 10,
                                  .operation = CommandOperation::Read,
                                  .items = kOutRecord,
                                  .responseCodes = kTwoCodes};
// Same addressing as blockRead, with the Write operation (putOperation(3)) and no response codes,
// so no specifier lines appear.
constexpr CommandRecord blockWrite{
    .id = item::write_func1_ai_OUT, .block = item::function_block_1, .index = 10, .operation = CommandOperation::Write, .items = kOutRecord};
const DataItemRow kOneItem[] = {{item::TRD8_SYSUNITVOLFLOW}};
// This command is addressed by slot and index, with no block; the journal makes slot and index
// directly, without asking the store.
constexpr CommandRecord slotRead{.id = item::read_func1_ai_OUT, .slot = 8, .index = 113, .operation = CommandOperation::Read, .items = kOneItem};
constexpr CommandRecord slotWrite{
    .id = item::write_func1_ai_OUT, .slot = 8, .index = 113, .operation = CommandOperation::Write, .items = kOneItem};
// A block item the store has no block object for.
constexpr CommandRecord noBlock{.id = item::read_func1_ai_OUT, .block = item::phys_strategy, .index = 3, .operation = CommandOperation::Read, .items = kOneItem};

// Menus.
const MenuEntry kPlainEntries[] = {{.item = item::phys_tag_desc},
                                   {.item = item::phys_descriptor, .qualify = Qualify::Always},
                                   {.item = item::phys_message, .qualify = Qualify::Always, .qualification = 3}};
// Access 1 is put before the label. A menu record that sets no access still shows putAccess(1)
// first in the journal.
constexpr MenuRecord accessFirst{
    .id = item::Page_diagnosis_general, .access = 1, .label = "L", .help = "H", .entries = kPlainEntries};
// With accessAfterLabel, the access put follows the two label lines.
constexpr MenuRecord accessAfterLabel{
    .id = item::Page_diagnosis_general, .access = 0, .accessAfterLabel = true, .label = "L", .entries = kPlainEntries};
// True for any lock value other than 61954. The menus read it once, right after the item list is
// made.
constexpr Cond kUnlocked = test(item::TRD9_HMISTATELOCKING, Op::Ne, 61954);
// WhenLocked entries are qualified only while kUnlocked fails, Always entries are always qualified
// with 1, and the third entry is never qualified.
const MenuEntry kTwinEntries[] = {
    {.item = item::phys_tag_desc, .qualify = Qualify::WhenLocked}, {.item = item::phys_descriptor, .qualify = Qualify::Always}, {.item = item::phys_message}};
// The record's unlock test is read once and then decides the qualification of every WhenLocked
// entry.
constexpr MenuRecord lockTwin{.id = item::Page_diagnosis_general, .label = "L", .unlockedWhen = &kUnlocked, .entries = kTwinEntries};
const MenuEntry kMemberEntries[] = {{.collection = item::tot1phy, .member = "copyCHANNEL", .qualify = Qualify::Always},
                                    {.item = item::phys_message}};
// The first entry names a member of tot1phy instead of an item. Its item, description and help
// come from the collection that TestStore builds.
constexpr MenuRecord memberEntry{.id = item::Page_diagnosis_general, .label = "L", .entries = kMemberEntries};
// A member name that kTestCollection does not hold. The journal stops after getCollectionMember,
// and the menu goes on with the next entry.
const MenuEntry kMissingMemberEntries[] = {{.collection = item::tot1phy, .member = "copyNONE"}, {.item = item::phys_message}};
constexpr MenuRecord missingMember{.id = item::Page_diagnosis_general, .label = "L", .entries = kMissingMemberEntries};
constexpr Cond kSelectorIsOne = test(item::PHY1_IDENT_NUMBER_SELECTOR, Op::Eq, 1);
// The first two entries form one guarded run tested once. The third is unguarded. The fourth has
// its own guard, tested again, and takes elseItem when that guard fails.
const MenuEntry kGuardedEntries[] = {
    {.item = item::phys_tag_desc, .when = &kSelectorIsOne},
    {.item = item::phys_descriptor, .sameGuardAsPrevious = true},
    {.item = item::phys_message},
    {.item = item::phys_install_date, .when = &kSelectorIsOne, .elseItem = item::phys_local_operation_enable},
};
// Entries qualified, while the lock leaves them plain, unless a test holds.
constexpr Cond kSelectorIsSet = test(item::PHY1_IDENT_NUMBER_SELECTOR, Op::Ne, 0);
// Unlike kTwinEntries, a qualified entry becomes plain when kSelectorIsSet holds. The journal
// reads that test only while unlocked, once, after the lock test.
const MenuEntry kPlainWhenEntries[] = {
    {.item = item::phys_tag_desc, .qualify = Qualify::WhenLocked, .plainWhen = &kSelectorIsSet},
    {.item = item::phys_descriptor, .qualify = Qualify::Always, .plainWhen = &kSelectorIsSet},
    {.item = item::phys_message, .qualify = Qualify::WhenLocked},
};
constexpr MenuRecord plainWhenEntries{
    .id = item::Page_diagnosis_general, .label = "L", .unlockedWhen = &kUnlocked, .entries = kPlainWhenEntries};
constexpr MenuRecord guardedEntries{.id = item::Page_diagnosis_general, .label = "L", .entries = kGuardedEntries};
// Guards phys_descriptor alone within the run that kSelectorIsOne opens.
constexpr Cond kChannelOn = test(item::TOT2_CHANNEL, Op::Ne, 0);
// The second entry continues the run and adds its own test. The third continues the run without
// that test, so it is listed even when TOT2_CHANNEL is 0. When the run's guard fails, neither
// inner test is read.
const MenuEntry kNestedEntries[] = {
    {.item = item::phys_tag_desc, .when = &kSelectorIsOne},
    {.item = item::phys_descriptor, .when = &kChannelOn, .sameGuardAsPrevious = true},
    {.item = item::phys_message, .sameGuardAsPrevious = true},
};
constexpr MenuRecord nestedEntries{.id = item::Page_diagnosis_general, .label = "L", .entries = kNestedEntries};
const ItemId kPre[] = {item::set_isOnline};
const ItemId kPost[] = {item::backup_TRD9_HMISTATELOCKING};
// The four action lists are written after the menu entries, in the order pre-read, post-read,
// pre-write, post-write, each list followed by its set call.
constexpr MenuRecord actionLists{.id = item::Page_diagnosis_general,
                                 .access = 0,
                                 .accessAfterLabel = true,
                                 .label = "L",
                                 .preRead = kPre,
                                 .postRead = kPost,
                                 .preWrite = kPre,
                                 .postWrite = kPost};

// The small kinds.
constexpr MethodItemRecord methodFirst{
    .id = item::GetNumericSoftwareRevision, .access = 1, .accessAt = MethodItemRecord::AccessAt::First, .label = "M"};
// Access 0 placed between the class step and the label.
constexpr MethodItemRecord methodBeforeLabel{
    .id = item::method_phys_factory_reset_params, .access = 0, .accessAt = MethodItemRecord::AccessAt::BeforeLabel, .label = "M"};
constexpr MethodItemRecord methodAfterLabel{
    .id = item::method_phys_factory_reset_params, .access = 0, .accessAt = MethodItemRecord::AccessAt::AfterLabel, .label = "M"};
// The journal shows type 0, number 1 and block kind 0 for this record.
constexpr BlockRecord fixedBlock{.id = item::physical_block, .blockType = BlockType::Physical, .number = 1};
// The number is 5 when the test holds and 2 otherwise. The test is read between the type put and
// the number put.
constexpr BlockRecord testedBlock{
    .id = item::function_block_1_tot, .blockType = BlockType::Function, .number = 2, .numberWhen = &kSelectorIsOne, .numberIfTrue = 5};
const ItemId kReread[] = {item::func1_ai_actual_mode, item::func1_ai_OUT_SCALE_unit};
const ItemId kChanged[] = {item::func1_ai_target_mode};
// The reread set is made and filled before the changed set. Each insert fetches its set anew.
constexpr RefreshRecord refresh{.id = item::func1_ai_refresh, .reread = kReread, .changed = kChanged};
// The unit variable is put first, then the reread set is filled in order.
constexpr UnitRelationRecord unitRelation{.id = item::UNIT_trans1_VOLUME_FLOW_UNITS, .unit = item::func1_ai_OUT_SCALE_unit, .reread = kReread};
// The unit comes from the copyCHANNEL member that TestStore resolves to func1_ai_CHANNEL, after a
// collection request and a member request.
constexpr UnitRelationRecord memberUnitRelation{
    .id = item::UNIT_trans1_VOLUME_FLOW_UNITS, .collection = item::tot1phy, .member = "copyCHANNEL", .reread = kChanged};
// The journal shows an empty label, the element type, and a count of 53.
constexpr ArrayRecord valueArray{.id = item::TRD13_SUPERVISIONSTATECONTROLBUFFER, .element = item::TRD13_SUPERVISIONSTATECONTROLBUFFER_HIST, .count = 53};

// A current value the store answers during a case.
struct Current {
    // An item id together with the integer the store returns for it while a case runs.
    DDLong id;
    int value;
};

// One fill to journal. `variant` labels the failure trace, `values` are set before the fill and
// cleared after it, and `expected` is compared line by line with the journal.
struct JournalCase {
    const char* variant;
    // The store's object for this id is cloned and handed to the fill, so the id must have a host
    // object in the store.
    DDLong item;  // the item whose host object is filled
    Fill fill;
    // May be empty. An item read without an entry here gives whatever the store holds by default,
    // as in the onUpload reads of kServiceTests.
    std::vector<Current> values;
    Lines expected;
};

// Each case gets a calculation with every item built and a host whose store is a TestStore.
// Journalling stays off except around the fill itself.
class Families : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The host and the calculation are wired to each other before buildAllItems, which fills
        // the calculation's table of records.
        host.setCalculation(&ac);
        ac.attachHost(&host);
        ac.buildAllItems();
    }
    // Turns journalling off even when a case stopped early, so it cannot carry over into the next
    // test.
    void TearDown() override { ddsupport::journalEnable(false); }

    // A new host object of an item, as the store holds it.
    std::unique_ptr<CDDObject> newItem(DDLong id)
    {
        // Returns a clone, so the fill works on a private object and the store's copy stays
        // untouched. It returns null when the store has no object for the id.
        const CDDObject* stored = host.testStore().item(id);
        return std::unique_ptr<CDDObject>(stored ? stored->clone() : nullptr);
    }

    Lines journalOf(const JournalCase& c)
    {
        // The values are set before the live count is taken, so the stored variants count in the
        // baseline and not as leaks.
        for (const Current& v : c.values)
            host.testStore().setValue(v.id, CDDCommonVariant(v.value));
        const long long live = ddsupport::liveObjects();
        std::unique_ptr<CDDObject> item = newItem(c.item);
        // On a missing item, an empty journal is returned, and the comparison in run then reports
        // the case as failing.
        EXPECT_NE(item, nullptr);
        if (!item)
            return {};
        // Journalling covers only the fill, so neither the clone nor the store setup appears in
        // the journal.
        ddsupport::journalEnable(true);
        CDDObject* answer = c.fill(ac, kCtx, item.get());
        Lines journal = ddsupport::journalTake();
        ddsupport::journalEnable(false);
        // Each fill must return the same object it was given.
        EXPECT_EQ(answer, item.get());
        // Whatever the function received or made is gone or held by the item.
        item.reset();
        // Destroying the item frees whatever it holds. A count above the baseline therefore means
        // the fill left an object alive that nothing owns.
        EXPECT_EQ(ddsupport::liveObjects(), live);
        // Clearing the values keeps one case's answers from reaching the next case in the same
        // run.
        for (const Current& v : c.values)
            host.testStore().clearValue(v.id);
        return journal;
    }

    void run(const std::vector<JournalCase>& cases)
    {
        for (const JournalCase& c : cases) {
            // Each case's variant text is attached to any failure inside this iteration.
            SCOPED_TRACE(c.variant);
            EXPECT_EQ(journalOf(c), c.expected);
        }
    }

    // Members are built in declaration order. ac must come before host, because the host's store
    // binds a reference to it at construction.
    AttributeCalculation ac;
    TestHost host{ac};
};

// The head of every record built by typed(): the label reset alone and class bit 14.
const Lines kStandard = varLabel() + varClass({14});

}  // namespace

// ---- variables -------------------------------------------------------------------

TEST_F(Families, VariableStepOrders)
{
    // The type part of profileOrder: unsigned code 3, size 2, "%u" formats, and default int 0.
    const Lines type = newType(3) + numeric(2, "%u") + defaultValue("int 0");
    // For read-write, the read flag is set before the write flag.
    const Lines handling = handlingReset() + readable() + writable();
    const Lines actions{"CDDDefinitionList::Add(set_isOnline, -1, -1)",
                        "CDDDefinitionList::Add(backup_TRD9_HMISTATELOCKING, -1, -1)",
                        "CDDVariable::setPostEditActions()"};
    // The constant unit is reset to the empty text first, then given "s".
    const Lines units = unit("") + unit("s");
    run({
        {"profile: label, help, class, type and default, handling, actions, unit",
         item::phys_strategy,
         with(profileOrder),
         {},
         varLabel("L") + varHelp("H") + varClass({9, 14}) + type + handling + actions + units + available()},
        {"handling first: label, help, class, handling, type and default, actions, unit",
         item::phys_strategy,
         with(handlingFirst),
         {},
         varLabel("L") + varHelp("H") + varClass({9, 14}) + handling + type + actions + units + available()},
        {"manufacturer: class, label, handling, unit, type and default, actions",
         item::phys_strategy,
         with(manufacturerOrder),
         {},
         varClass({9, 14}) + varLabel("L") + handling + units + type + actions + available()},
        {"manufacturer, unit after the type: class, label, handling, type and default, unit, actions",
         item::phys_strategy,
         with(manufacturerUnitAfterType),
         {},
         varClass({9, 14}) + varLabel("L") + handling + type + units + actions + available()},
    });
}

TEST_F(Families, VariableDataTypes)
{
    // Each case differs only after kStandard. Numeric types go through numeric(), while strings
    // and codes 10 and 15 get a bare size put, and code 18 gets nothing after its code.
    run({
        {"float: no size, %G, double default",
         item::phys_strategy,
         with(floatType),
         {},
         kStandard + newType(0) + numeric(-1, "%G") + defaultValue("double 0.5") + available()},
        {"signed: size, %d, int default",
         item::phys_strategy,
         with(signedType),
         {},
         kStandard + newType(2) + numeric(1, "%d") + defaultValue("int -3") + available()},
        {"unsigned without default",
         item::phys_strategy,
         with(unsignedNoDefault),
         {},
         kStandard + newType(3) + numeric(4, "%u") + available()},
        {"string with a text default",
         item::phys_strategy,
         with(stringText),
         {},
         kStandard + newType(7) + onType("putSize(16)") + defaultValue("text \"1\"") + available()},
        {"string with the empty text as default",
         item::phys_strategy,
         with(stringEmpty),
         {},
         kStandard + newType(7) + onType("putSize(32)") + defaultValue("text \"\"") + available()},
        {"string with one blank as default",
         item::phys_strategy,
         with(stringBlank),
         {},
         kStandard + newType(7) + onType("putSize(32)") + defaultValue("text \" \"") + available()},
        {"string without default",
         item::phys_strategy,
         with(stringNoDefault),
         {},
         kStandard + newType(7) + onType("putSize(6)") + available()},
        {"code 10: size only", item::phys_strategy, with(sizeOnly10), {}, kStandard + newType(10) + onType("putSize(68)") + available()},
        {"code 15: size only", item::phys_strategy, with(sizeOnly15), {}, kStandard + newType(15) + onType("putSize(1)") + available()},
        {"code 18: the code alone", item::phys_strategy, with(timeStamp18), {}, kStandard + newType(18) + available()},
        {"dedicated values after the default",
         item::phys_strategy,
         with(dedicatedValues),
         {},
         kStandard + newType(2) + numeric(1, "%d") + defaultValue("int 0") +
             Lines{"CDDCommonVariant(int 0)", "CDDDedicatedValue(int 0)", "CDDDedicatedValue::putDescription(\"0\")",
                   "CDDDedicatedValue::putHelp(\"\")"} +
             onType("getDedicatedValues()") +
             Lines{"CDDDedicatedValueSet::Add(int 0)", "CDDCommonVariant(int 1)", "CDDDedicatedValue(int 1)",
                   "CDDDedicatedValue::putDescription(\"1\")", "CDDDedicatedValue::putHelp(\"\")"} +
             onType("getDedicatedValues()") + Lines{"CDDDedicatedValueSet::Add(int 1)"} + available()},
        {"own display and edit format after the standard ones",
         item::phys_strategy,
         with(ownFormat),
         {},
         kStandard + newType(0) + numeric(-1, "%G") + onType("putDisplayFormat(\"5.4f\")") +
             onType("putEditFormat(\"5.4f\")") + defaultValue("double 0") + available()},
        {"own display format alone",
         item::phys_strategy,
         with(ownDisplayFormat),
         {},
         kStandard + newType(3) + numeric(2, "%u") + onType("putDisplayFormat(\"7.2f\")") + available()},
        {"one range: range number 0, own format, limits, default",
         item::phys_strategy,
         with(oneRange),
         {},
         kStandard + newType(0) + numeric(-1, "%G", 0) + onType("putDisplayFormat(\"3.0f\")") +
             onType("putEditFormat(\"3.0f\")") + Lines{"CDDCommonVariant(int 0)"} + onType("putMinValues(0, int 0)") +
             Lines{"CDDCommonVariant(int 100)"} + onType("putMaxValues(0, int 100)") + defaultValue("double 50") +
             available()},
        {"one range with a lower limit alone",
         item::phys_strategy,
         with(oneRangeLowOnly),
         {},
         kStandard + newType(3) + numeric(2, "%u", 0) + Lines{"CDDCommonVariant(double -1000.5)"} +
             onType("putMinValues(0, double -1000.5)") + available()},
    });
}

TEST_F(Families, VariableEnumerations)
{
    // Default-first puts the default before the enumerators and default-last puts it after them. A
    // conditional row's test appears at its place, and the class test sits between the class reset
    // and the class set.
    run({
        {"enumerated, default first",
         item::phys_strategy,
         with(enumDefaultFirst),
         {},
         kStandard + newType(4) + onType("putSize(1)") + onType("putMaxEnumIndex(0)") + defaultValue("int 2") +
             enumerator(1, "One") + enumerator(2, "Two", "Help two") + available()},
        {"enumerated, default last",
         item::phys_strategy,
         with(enumDefaultLast),
         {},
         kStandard + newType(4) + onType("putSize(2)") + onType("putMaxEnumIndex(2)") + enumerator(1, "One") +
             enumerator(2, "Two", "Help two") + defaultValue("int 1") + available()},
        {"enumerated without default",
         item::phys_strategy,
         with(enumNoDefault),
         {},
         kStandard + newType(4) + onType("putSize(2)") + onType("putMaxEnumIndex(2)") + enumerator(1, "One") +
             enumerator(2, "Two", "Help two") + available()},
        {"bits, default first, each with an empty method definition",
         item::phys_strategy,
         with(bitsDefaultFirst),
         {},
         kStandard + newType(5) + onType("putSize(4)") + onType("putMaxBitEnumIndex(0)") + defaultValue("int 0") +
             bitEnumerator(0, "None") + bitEnumerator(0x8000, "Low") + bitEnumerator(-2147483648L, "Top", "Help top") +
             available()},
        {"bits, default last: the top bit as the long of its pattern",
         item::phys_strategy,
         with(bitsDefaultLast),
         {},
         kStandard + newType(5) + onType("putSize(4)") + onType("putMaxBitEnumIndex(-2147483648)") +
             bitEnumerator(0, "None") + bitEnumerator(0x8000, "Low") + bitEnumerator(-2147483648L, "Top", "Help top") +
             available()},
        {"conditional enumerator offered: tested at its place",
         item::phys_strategy,
         with(conditionalRows),
         {{item::func1_ai_CHANNEL, 273}},
         kStandard + newType(4) + onType("putSize(2)") + onType("putMaxEnumIndex(57364)") + enumerator(1, "One") +
             valueTest("func1_ai_CHANNEL", 273, "!=", 0) + enumerator(57364, "") + enumerator(3, "Three") +
             available()},
        {"conditional enumerator left out",
         item::phys_strategy,
         with(conditionalRows),
         {{item::func1_ai_CHANNEL, 0}},
         kStandard + newType(4) + onType("putSize(2)") + onType("putMaxEnumIndex(57364)") + enumerator(1, "One") +
             valueTest("func1_ai_CHANNEL", 0, "!=", 0) + enumerator(3, "Three") + available()},
        {"class chosen by a test: holds",
         item::phys_strategy,
         with(classByTest),
         {{item::onUpload, 0}},
         varLabel() + classReset() + valueTest("onUpload", 0, "==", 0) + classSet({14}) + newType(7) +
             onType("putSize(1)") + available()},
        {"class chosen by a test: fails",
         item::phys_strategy,
         with(classByTest),
         {{item::onUpload, 1}},
         varLabel() + classReset() + valueTest("onUpload", 1, "==", 0) + classSet({12}) + newType(7) +
             onType("putSize(1)") + available()},
    });
}

TEST_F(Families, VariableHandling)
{
    // The shared start of every handling case: kStandard, a string type and its size.
    const Lines head = kStandard + newType(7) + onType("putSize(1)");
    // The first test of kWriteByMode when it holds (validity 1 against 1).
    const Lines validity = valueTest("func1_ai_validity", 1, "==", 1);
    // Where a rule is given, the flags are reset, the rule's tests are read in order, and the
    // journal ends with writable then readable when the rule holds, or readable alone when it
    // fails.
    run({
        {"no handling: not even the reset", item::phys_strategy, with(noHandling), {}, head + available()},
        {"read", item::phys_strategy, with(readHandling), {}, head + handlingReset() + readable() + available()},
        {"read and write: read first",
         item::phys_strategy,
         with(readWriteHandling),
         {},
         head + handlingReset() + readable() + writable() + available()},
        {"rule holds: write, then read",
         item::phys_strategy,
         with(byMode),
         {{item::func1_ai_validity, 1}, {item::func1_ai_actual_mode, 16}},
         head + handlingReset() + validity + valueTest("func1_ai_actual_mode", 16, "==", 16) + writable() + readable() +
             available()},
        {"rule fails at its first test: the second is not read",
         item::phys_strategy,
         with(byMode),
         {{item::func1_ai_validity, 0}, {item::func1_ai_actual_mode, 16}},
         head + handlingReset() + valueTest("func1_ai_validity", 0, "==", 1) + readable() + available()},
        {"rule fails at its second test",
         item::phys_strategy,
         with(byMode),
         {{item::func1_ai_validity, 1}, {item::func1_ai_actual_mode, 8}},
         head + handlingReset() + validity + valueTest("func1_ai_actual_mode", 8, "==", 16) + readable() + available()},
        {"any-of stops at its first true test, then all-of goes on",
         item::phys_strategy,
         with(strictWithLockTest),
         {{item::TRD9_HMISTATELOCKING, 61957}},
         head + handlingReset() + valueTest("TRD9_HMISTATELOCKING", 61957, "==", 61957) +
             valueTest("TRD9_HMISTATELOCKING", 61957, "!=", 61954) + writable() + readable() + available()},
        {"any-of tests every choice when none holds; all-of stops",
         item::phys_strategy,
         with(strictWithLockTest),
         {{item::TRD9_HMISTATELOCKING, 61954}},
         head + handlingReset() + valueTest("TRD9_HMISTATELOCKING", 61954, "==", 61957) +
             valueTest("TRD9_HMISTATELOCKING", 61954, "==", 61956) + valueTest("onUpload", 0, "==", 1) + readable() +
             available()},
        {"at-least test",
         item::phys_strategy,
         with(atLeast),
         {{item::onUpload, 2}},
         head + handlingReset() + valueTest("onUpload", 2, ">=", 1) + writable() + readable() + available()},
    });
}

TEST_F(Families, VariableUnitsAndActions)
{
    // The shared start of every unit and action case: kStandard, a string type and its size.
    const Lines head = kStandard + newType(7) + onType("putSize(1)");
    // A selection reads its selector once and compares row by row until a match. A chain of
    // conditions reads its variable again for each row. A record with no unit gives no unit line
    // at all.
    run({
        {"no unit: no call", item::phys_strategy, with(noUnit), {}, head + available()},
        {"constant unit", item::phys_strategy, with(fixedUnit), {}, head + unit("") + unit("s") + available()},
        {"chain hit: one read, compared row by row",
         item::phys_strategy,
         with(chainUnit),
         {{item::func1_ai_OUT_SCALE_unit, 1351}},
         head + unit("") + selectorRead("func1_ai_OUT_SCALE_unit", 1351) + caseCompare(1351, 1001) +
             caseCompare(1351, 1351) + unit("l/s") + available()},
        {"chain row with the empty text",
         item::phys_strategy,
         with(chainUnit),
         {{item::func1_ai_OUT_SCALE_unit, 57364}},
         head + unit("") + selectorRead("func1_ai_OUT_SCALE_unit", 57364) + caseCompare(57364, 1001) +
             caseCompare(57364, 1351) + caseCompare(57364, 57364) + unit("") + available()},
        {"chain miss: the empty unit stays",
         item::phys_strategy,
         with(chainUnit),
         {{item::func1_ai_OUT_SCALE_unit, 251}},
         head + unit("") + selectorRead("func1_ai_OUT_SCALE_unit", 251) + caseCompare(251, 1001) +
             caseCompare(251, 1351) + caseCompare(251, 57364) + available()},
        {"chain with the selector made after the read",
         item::phys_strategy,
         with(chainUnitReadFirst),
         {{item::func1_ai_OUT_SCALE_unit, 1001}},
         head + unit("") + selectorRead("func1_ai_OUT_SCALE_unit", 1001, false) + caseCompare(1001, 1001) + unit("C") +
             available()},
        {"nested selection: the inner chain reads its own selector",
         item::phys_strategy,
         with(nestedUnit),
         {{item::func1_ai_CHANNEL, 273}, {item::TRD8_SYSUNITVOLFLOW, 1351}},
         head + unit("") + selectorRead("func1_ai_CHANNEL", 273) + caseCompare(273, 273) +
             selectorRead("TRD8_SYSUNITVOLFLOW", 1351) + caseCompare(1351, 1347) + caseCompare(1351, 1351) +
             unit("l/s") + available()},
        {"nested selection, outer text case: no inner read",
         item::phys_strategy,
         with(nestedUnit),
         {{item::func1_ai_CHANNEL, 310}},
         head + unit("") + selectorRead("func1_ai_CHANNEL", 310) + caseCompare(310, 273) + caseCompare(310, 310) +
             unit("dB") + available()},
        {"chain of conditions, each read anew, ending in a text",
         item::phys_strategy,
         with(chosen),
         {{item::TRD11_PROCPARAASSIGNLOWFLOW, 0}},
         head + unit("") + valueTest("TRD11_PROCPARAASSIGNLOWFLOW", 0, "==", 61457) +
             valueTest("TRD11_PROCPARAASSIGNLOWFLOW", 0, "==", 61580) + unit(" ") + available()},
        {"chain of conditions, second row taken",
         item::phys_strategy,
         with(chosen),
         {{item::TRD11_PROCPARAASSIGNLOWFLOW, 61580}},
         head + unit("") + valueTest("TRD11_PROCPARAASSIGNLOWFLOW", 61580, "==", 61457) +
             valueTest("TRD11_PROCPARAASSIGNLOWFLOW", 61580, "==", 61580) + unit("m/s") + available()},
        {"chain of conditions, first row taken: its selection, no further test",
         item::phys_strategy,
         with(chosen),
         {{item::TRD11_PROCPARAASSIGNLOWFLOW, 61457}, {item::TRD8_SYSUNITVOLFLOW, 1347}},
         head + unit("") + valueTest("TRD11_PROCPARAASSIGNLOWFLOW", 61457, "==", 61457) +
             selectorRead("TRD8_SYSUNITVOLFLOW", 1347) + caseCompare(1347, 1347) + unit("m3/s") + available()},
        {"chain of conditions without a final row: no row taken leaves the empty unit",
         item::phys_strategy,
         with(chosenNoOtherwise),
         {{item::TRD11_PROCPARAASSIGNLOWFLOW, 61580}},
         head + unit("") + valueTest("TRD11_PROCPARAASSIGNLOWFLOW", 61580, "==", 61457) + available()},
        {"post-read actions in order",
         item::phys_strategy,
         with(postRead),
         {},
         head +
             Lines{"CDDDefinitionList::Add(set_isOnline, -1, -1)",
                   "CDDDefinitionList::Add(backup_TRD9_HMISTATELOCKING, -1, -1)", "CDDVariable::setPostReadActions()"} +
             available()},
        {"post-edit action",
         item::phys_strategy,
         with(postEdit),
         {},
         head + Lines{"CDDDefinitionList::Add(set_isOnline, -1, -1)", "CDDVariable::setPostEditActions()"} +
             available()},
    });
}

// ---- commands ----------------------------------------------------------------------

TEST_F(Families, Commands)
{
    // For a block-addressed command, the store is asked for the block object before the command
    // names the block and gets its index.
    const Lines blockHead{"ItemStore::getBlockObject(7, function_block_1)", "CDDCommand::putBlock(function_block_1)",
                          "CDDIndex(10)", "CDDCommand::setIndex(10)"};
    // A slot-addressed command makes its slot and index without any store call.
    const Lines slotHead{"CDDSlot(8)", "CDDCommand::setSlot(8)", "CDDIndex(113)", "CDDCommand::setIndex(113)"};
    // Transaction 0 is made with an empty request list before any data item is added.
    const Lines transaction{"CDDTransactionSet()", "CDDCommand::setTransactionSet()", "CDDTransaction(0)",
                            "CDDDataItemList()", "CDDTransaction::setRequest()"};
    // Read commands make the reply list before their items, since the items go into the reply;
    // write commands make it after the request items.
    const Lines replyList{"CDDDataItemList()", "CDDTransaction::setReply()"};
    // The transaction is inserted into the command's set only after all its items are added.
    const Lines insert{"CDDCommand::getTransactionSet()", "CDDTransactionSet::Insert(0)"};
    // The three rows of kOutRecord with masks 0, 0xFC and 0x03, all sent to the reply or all to
    // the request.
    const auto outRecord = [](bool reply) {
        return dataItem("func1_ai_OUT", 0, reply) + dataItem("func1_ai_OUT_STATUS_QUALITY", 0xFC, reply) +
               dataItem("func1_ai_OUT_STATUS_LIMIT", 0x03, reply);
    };
    // When the store returns no block object (noBlock), the journal skips putBlock and goes
    // straight to the index.
    run({
        {"block-relative read with masks and response codes",
         item::read_func1_ai_OUT,
         with(blockRead),
         {},
         blockHead + Lines{"CDDCommand::putOperation(2)"} + transaction + replyList + outRecord(true) + insert +
             Lines{"CDDResponseCodeSpecifier()", "CDDResponseCodeSet()",
                   "CDDResponseCodeSpecifier::setResponseCodeSet()", "CDDCommand::setResponseCodes()"} +
             responseCode(0x80C300, "Fail") + responseCode(0x80B000, "Fail") + available()},
        {"block-relative write: the reply list is made after the request items",
         item::write_func1_ai_OUT,
         with(blockWrite),
         {},
         blockHead + Lines{"CDDCommand::putOperation(3)"} + transaction + outRecord(false) + replyList + insert +
             available()},
        {"absolute slot and index: no store call",
         item::read_func1_ai_OUT,
         with(slotRead),
         {},
         slotHead + Lines{"CDDCommand::putOperation(2)"} + transaction + replyList +
             dataItem("TRD8_SYSUNITVOLFLOW", 0, true) + insert + available()},
        {"absolute write",
         item::write_func1_ai_OUT,
         with(slotWrite),
         {},
         slotHead + Lines{"CDDCommand::putOperation(3)"} + transaction + dataItem("TRD8_SYSUNITVOLFLOW", 0, false) +
             replyList + insert + available()},
        {"no block object from the store: the command names no block",
         item::read_func1_ai_OUT,
         with(noBlock),
         {},
         Lines{"ItemStore::getBlockObject(7, phys_strategy)", "CDDIndex(3)", "CDDCommand::setIndex(3)",
               "CDDCommand::putOperation(2)"} +
             transaction + replyList + dataItem("TRD8_SYSUNITVOLFLOW", 0, true) + insert + available()},
    });
}

// ---- menus -------------------------------------------------------------------------

TEST_F(Families, Menus)
{
    // The label is reset to the empty text before "L" is put.
    const Lines label{"CDDMenu::putLabel(\"\")", "CDDMenu::putLabel(\"L\")"};
    // The item list is made and set on the menu before any entry is added.
    const Lines list{"CDDMenuItemList()", "CDDMenu::setMenuItems()"};
    // Always entries get qualification 1 unless they give their own, as phys_message does with 3.
    const Lines plain = menuEntry("phys_tag_desc") + menuEntry("phys_descriptor", 1) + menuEntry("phys_message", 3);
    // The member's item comes from getCollectionMember. The collection is then requested a second
    // time to read the member's description and help from its member set, and Always adds
    // qualification 1.
    const Lines member{"CDDMenuItem()",
                       "ItemStore::getCollectionObject(7, tot1phy)",
                       "ItemStore::getCollectionMember(7, \"copyCHANNEL\")",
                       "CDDMenuItem::putDefinition(func1_ai_CHANNEL)",
                       "ItemStore::getCollectionObject(7, tot1phy)",
                       "CDDCollection::getMemberSet()",
                       "CDDMemberSet::getItem(\"copyCHANNEL\")",
                       "CDDMember::getDescription()",
                       "CDDMenuItem::putDescription(\"Channel of AI 1\")",
                       "CDDMember::getHelp()",
                       "CDDMenuItem::putHelp(\"\")",
                       "CDDMenuItem::putQualification(1, true)",
                       "CDDMenu::getMenuItems()",
                       "CDDMenuItemList::Add(func1_ai_CHANNEL, -1, -1)"};
    // Each list's actions are added before that list is set on the menu, in the order pre-read,
    // post-read, pre-write, post-write.
    const Lines actions{"CDDDefinitionList::Add(set_isOnline, -1, -1)",
                        "CDDMenu::setPreReadActions()",
                        "CDDDefinitionList::Add(backup_TRD9_HMISTATELOCKING, -1, -1)",
                        "CDDMenu::setPostReadActions()",
                        "CDDDefinitionList::Add(set_isOnline, -1, -1)",
                        "CDDMenu::setPreWriteActions()",
                        "CDDDefinitionList::Add(backup_TRD9_HMISTATELOCKING, -1, -1)",
                        "CDDMenu::setPostWriteActions()"};
    // Menu cases with a lock test read it once after the list and before the first entry. The
    // guarded cases read their guard once per run and again for an entry with its own guard.
    run({
        {"access before the label, help, qualifications never and always",
         item::Page_diagnosis_general,
         with(accessFirst),
         {},
         Lines{"CDDMenu::putAccess(1)"} + label + Lines{"CDDMenu::putHelp(\"\")", "CDDMenu::putHelp(\"H\")"} + list +
             plain + available()},
        {"access after the label",
         item::Page_diagnosis_general,
         with(accessAfterLabel),
         {},
         label + Lines{"CDDMenu::putAccess(0)"} + list + plain + available()},
        {"lock state read once after the list: locked",
         item::Page_diagnosis_general,
         with(lockTwin),
         {{item::TRD9_HMISTATELOCKING, 61954}},
         Lines{"CDDMenu::putAccess(1)"} + label + list + valueTest("TRD9_HMISTATELOCKING", 61954, "!=", 61954) +
             menuEntry("phys_tag_desc", 1) + menuEntry("phys_descriptor", 1) + menuEntry("phys_message") + available()},
        {"lock state read once after the list: unlocked",
         item::Page_diagnosis_general,
         with(lockTwin),
         {{item::TRD9_HMISTATELOCKING, 61955}},
         Lines{"CDDMenu::putAccess(1)"} + label + list + valueTest("TRD9_HMISTATELOCKING", 61955, "!=", 61954) +
             menuEntry("phys_tag_desc") + menuEntry("phys_descriptor", 1) + menuEntry("phys_message") + available()},
        {"collection-member entry",
         item::Page_diagnosis_general,
         with(memberEntry),
         {},
         Lines{"CDDMenu::putAccess(1)"} + label + list + member + menuEntry("phys_message") + available()},
        {"member the collection does not hold: the entry is left out",
         item::Page_diagnosis_general,
         with(missingMember),
         {},
         Lines{"CDDMenu::putAccess(1)"} + label + list +
             Lines{"CDDMenuItem()", "ItemStore::getCollectionObject(7, tot1phy)",
                   "ItemStore::getCollectionMember(7, \"copyNONE\")"} +
             menuEntry("phys_message") + available()},
        {"guarded entries: run and else entry, guard holds",
         item::Page_diagnosis_general,
         with(guardedEntries),
         {{item::PHY1_IDENT_NUMBER_SELECTOR, 1}},
         Lines{"CDDMenu::putAccess(1)"} + label + list + valueTest("PHY1_IDENT_NUMBER_SELECTOR", 1, "==", 1) +
             menuEntry("phys_tag_desc") + menuEntry("phys_descriptor") + menuEntry("phys_message") +
             valueTest("PHY1_IDENT_NUMBER_SELECTOR", 1, "==", 1) + menuEntry("phys_install_date") + available()},
        {"guarded entries: run left out, else entry taken",
         item::Page_diagnosis_general,
         with(guardedEntries),
         {{item::PHY1_IDENT_NUMBER_SELECTOR, 0}},
         Lines{"CDDMenu::putAccess(1)"} + label + list + valueTest("PHY1_IDENT_NUMBER_SELECTOR", 0, "==", 1) +
             menuEntry("phys_message") + valueTest("PHY1_IDENT_NUMBER_SELECTOR", 0, "==", 1) +
             menuEntry("phys_local_operation_enable") + available()},
        {"a test within a guarded run: asked while the run is listed, deciding its entry alone",
         item::Page_diagnosis_general,
         with(nestedEntries),
         {{item::PHY1_IDENT_NUMBER_SELECTOR, 1}, {item::TOT2_CHANNEL, 0}},
         Lines{"CDDMenu::putAccess(1)"} + label + list + valueTest("PHY1_IDENT_NUMBER_SELECTOR", 1, "==", 1) +
             menuEntry("phys_tag_desc") + valueTest("TOT2_CHANNEL", 0, "!=", 0) + menuEntry("phys_message") +
             available()},
        {"a test within a guarded run: not asked while the run is left out",
         item::Page_diagnosis_general,
         with(nestedEntries),
         {{item::PHY1_IDENT_NUMBER_SELECTOR, 0}, {item::TOT2_CHANNEL, 5}},
         Lines{"CDDMenu::putAccess(1)"} + label + list + valueTest("PHY1_IDENT_NUMBER_SELECTOR", 0, "==", 1) +
             available()},
        {"qualified unless a test holds: unlocked, holds",
         item::Page_diagnosis_general,
         with(plainWhenEntries),
         {{item::TRD9_HMISTATELOCKING, 61955}, {item::PHY1_IDENT_NUMBER_SELECTOR, 1}},
         Lines{"CDDMenu::putAccess(1)"} + label + list + valueTest("TRD9_HMISTATELOCKING", 61955, "!=", 61954) +
             valueTest("PHY1_IDENT_NUMBER_SELECTOR", 1, "!=", 0) + menuEntry("phys_tag_desc") +
             menuEntry("phys_descriptor", 1) + menuEntry("phys_message") + available()},
        {"qualified unless a test holds: unlocked, fails",
         item::Page_diagnosis_general,
         with(plainWhenEntries),
         {{item::TRD9_HMISTATELOCKING, 61955}, {item::PHY1_IDENT_NUMBER_SELECTOR, 0}},
         Lines{"CDDMenu::putAccess(1)"} + label + list + valueTest("TRD9_HMISTATELOCKING", 61955, "!=", 61954) +
             valueTest("PHY1_IDENT_NUMBER_SELECTOR", 0, "!=", 0) + menuEntry("phys_tag_desc", 1) +
             menuEntry("phys_descriptor", 1) + menuEntry("phys_message") + available()},
        {"qualified unless a test holds: locked, no test",
         item::Page_diagnosis_general,
         with(plainWhenEntries),
         {{item::TRD9_HMISTATELOCKING, 61954}, {item::PHY1_IDENT_NUMBER_SELECTOR, 1}},
         Lines{"CDDMenu::putAccess(1)"} + label + list + valueTest("TRD9_HMISTATELOCKING", 61954, "!=", 61954) +
             menuEntry("phys_tag_desc", 1) + menuEntry("phys_descriptor", 1) + menuEntry("phys_message", 1) +
             available()},
        {"action lists after the entries",
         item::Page_diagnosis_general,
         with(actionLists),
         {},
         label + Lines{"CDDMenu::putAccess(0)"} + list + actions + available()},
    });
}

// ---- method items, blocks, collections, relations, the value array ----------------

TEST_F(Families, SmallKinds)
{
    // The method validity is computed beforehand on a separate clone, so the expected tail matches
    // whatever the calculation returns without fixing that value in the test.
    std::unique_ptr<CDDObject> probe = newItem(item::method_phys_factory_reset_params);
    const std::string validity = ac.calculateMethodValidity(kCtx, probe.get()) ? "true" : "false";
    // Method items use the same reset and set sequence as variables, with the method's own class
    // type.
    const Lines methodClass = classReset("CDDMethod", "CDDMethodClass") + classSet({14}, "CDDMethod", "CDDMethodClass");
    const Lines methodTail{"CDDMethod::putValidity(" + validity + ")"};
    const Lines methodLabel{"CDDMethod::putLabel(\"M\")"};
    // The three method cases differ only in where putAccess appears relative to the class step and
    // the label. The validity put always comes last.
    run({
        {"method item, access first",
         item::method_phys_factory_reset_params,
         with(methodFirst),
         {},
         Lines{"CDDMethod::putAccess(1)"} + methodClass + methodLabel + methodTail + available()},
        {"method item, access between class and label",
         item::method_phys_factory_reset_params,
         with(methodBeforeLabel),
         {},
         methodClass + Lines{"CDDMethod::putAccess(0)"} + methodLabel + methodTail + available()},
        {"method item, access after the label",
         item::method_phys_factory_reset_params,
         with(methodAfterLabel),
         {},
         methodClass + methodLabel + Lines{"CDDMethod::putAccess(0)"} + methodTail + available()},
        {"block",
         item::physical_block,
         with(fixedBlock),
         {},
         Lines{"CDDBlock::putType(0)", "CDDBlock::putNumber(1)", "CDDBlock::putBlockKind(0)"} + available()},
        {"block number chosen by a test: holds",
         item::function_block_1_tot,
         with(testedBlock),
         {{item::PHY1_IDENT_NUMBER_SELECTOR, 1}},
         Lines{"CDDBlock::putType(2)"} + valueTest("PHY1_IDENT_NUMBER_SELECTOR", 1, "==", 1) +
             Lines{"CDDBlock::putNumber(5)", "CDDBlock::putBlockKind(0)"} + available()},
        {"block number chosen by a test: fails",
         item::function_block_1_tot,
         with(testedBlock),
         {{item::PHY1_IDENT_NUMBER_SELECTOR, 0}},
         Lines{"CDDBlock::putType(2)"} + valueTest("PHY1_IDENT_NUMBER_SELECTOR", 0, "==", 1) +
             Lines{"CDDBlock::putNumber(2)", "CDDBlock::putBlockKind(0)"} + available()},
        {"collection",
         item::tot1phy,
         with(kTestCollection),
         {},
         Lines{"CDDCollection::putLabel(\"\")", "CDDMemberSet()", "CDDCollection::setMemberSet()",
               "CDDMember(\"copyCHANNEL\")", "CDDMember::putDefinition(func1_ai_CHANNEL)",
               "CDDMember::putDescription(\"Channel of AI 1\")", "CDDMember::putHelp(\"\")",
               "CDDCollection::getMemberSet()", "CDDMemberSet::Add(\"copyCHANNEL\")", "CDDMember(\"copyLOCK\")",
               "CDDMember::putDefinition(TRD9_HMISTATELOCKING)", "CDDMember::putDescription(\"\")",
               "CDDMember::putHelp(\"\")", "CDDCollection::getMemberSet()", "CDDMemberSet::Add(\"copyLOCK\")"} +
             available()},
        {"refresh relation",
         item::func1_ai_refresh,
         with(refresh),
         {},
         Lines{"CDDVariableDefinitionSet()", "CDDRefresh::setReread()", "CDDRefresh::getReread()",
               "CDDVariableDefinitionSet::Insert(func1_ai_actual_mode)", "CDDRefresh::getReread()",
               "CDDVariableDefinitionSet::Insert(func1_ai_OUT_SCALE_unit)", "CDDVariableDefinitionSet()",
               "CDDRefresh::setChanged()", "CDDRefresh::getChanged()",
               "CDDVariableDefinitionSet::Insert(func1_ai_target_mode)"} +
             available()},
        {"unit relation",
         item::UNIT_trans1_VOLUME_FLOW_UNITS,
         with(unitRelation),
         {},
         Lines{"CDDUnit::putUnit(func1_ai_OUT_SCALE_unit)", "CDDVariableDefinitionSet()", "CDDUnit::setReread()",
               "CDDUnit::getReread()", "CDDVariableDefinitionSet::Insert(func1_ai_actual_mode)", "CDDUnit::getReread()",
               "CDDVariableDefinitionSet::Insert(func1_ai_OUT_SCALE_unit)"} +
             available()},
        {"unit relation on a collection member",
         item::UNIT_trans1_VOLUME_FLOW_UNITS,
         with(memberUnitRelation),
         {},
         Lines{"ItemStore::getCollectionObject(7, tot1phy)", "ItemStore::getCollectionMember(7, \"copyCHANNEL\")",
               "CDDUnit::putUnit(func1_ai_CHANNEL)", "CDDVariableDefinitionSet()", "CDDUnit::setReread()",
               "CDDUnit::getReread()", "CDDVariableDefinitionSet::Insert(func1_ai_target_mode)"} +
             available()},
        {"value array",
         item::TRD13_SUPERVISIONSTATECONTROLBUFFER,
         with(valueArray),
         {},
         Lines{"CDDArray::putLabel(\"\")", "CDDArray::putType(TRD13_SUPERVISIONSTATECONTROLBUFFER_HIST)",
               "CDDArray::putNumberOfElements(53)"} +
             available()},
    });
}

// ---- ownership ------------------------------------------------------------------

// A store that fails in the middle of a function: what the function received
// or made up to then is deleted on the way out.
TEST_F(Families, NothingLeaksWhenTheStoreFails)
{
    // Reads: validity and actual mode (handling), then the unit code.
    static constexpr VariableRecord record{.id = item::phys_strategy,
                                           .classMask = bit(14),
                                           .type = {.code = TypeCode::BitEnumerated, .size = 1, .maxIndex = 0, .rows = kBits},
                                           .handling = writeWhen(kWriteByMode),
                                           .unit = selectedUnit(kScaleChain)};
    // These are set once for all rounds, so the rule holds after two reads and a third read, the
    // unit selector, follows. The failing read is stepped from 1 to 3.
    host.testStore().setValue(item::func1_ai_validity, CDDCommonVariant(1));
    host.testStore().setValue(item::func1_ai_actual_mode, CDDCommonVariant(16));
    // Each round throws at a different read: the validity, the actual mode, then the unit
    // selector. Each point in the fill that can fail is checked once.
    for (int failAt = 1; failAt <= 3; ++failAt) {
        SCOPED_TRACE(failAt);
        // The baseline is taken before the clone, so the clone and everything it holds must be
        // gone once the object is reset.
        const long long live = ddsupport::liveObjects();
        std::unique_ptr<CDDObject> object = newItem(item::phys_strategy);
        // The store does not reset its counter, so each round starts it at 0 itself.
        host.testStore().valueReads = 0;
        host.testStore().failAtValueRead = failAt;
        // The exception has to come out of the fill unchanged. Whatever the fill made before the
        // failing read must be deleted or held by the object.
        EXPECT_THROW(fillAttributes(ac, kCtx, object.get(), record), std::runtime_error);
        // Reset to 0 so that no later read in this test throws.
        host.testStore().failAtValueRead = 0;
        object.reset();
        // The object is destroyed above, so any count over the baseline is an object the failed
        // fill left without an owner.
        EXPECT_EQ(ddsupport::liveObjects(), live);
    }
}

// ---- every record against the catalogue ------------------------------------------

namespace {

// Tries each record type in turn and returns the catalogue kind of the first that matches. -1
// marks an entry filled by a function of its own, and the caller skips the kind check for it.
int kindOfRecord(const AttributeEntry& e)
{
    if (e.recordAs<VariableRecord>())
        return DD_OBJ_VARIABLE;
    if (e.recordAs<CommandRecord>())
        return DD_OBJ_COMMAND;
    if (e.recordAs<MenuRecord>())
        return DD_OBJ_MENU;
    if (e.recordAs<MethodItemRecord>())
        return DD_OBJ_METHOD;
    if (e.recordAs<RefreshRecord>())
        return DD_OBJ_REFRESH;
    if (e.recordAs<UnitRelationRecord>())
        return DD_OBJ_UNIT;
    if (e.recordAs<ArrayRecord>())
        return DD_OBJ_ARRAY;
    if (e.recordAs<CollectionRecord>())
        return DD_OBJ_COLLECTION;
    if (e.recordAs<BlockRecord>())
        return DD_OBJ_BLOCK;
    return -1;  // a function of its own
}

// The largest value a row list can offer, conditional rows included; bits
// count as 32-bit patterns.
std::uint32_t largestValue(std::span<const EnumRow> rows, bool bits)
{
    // Bit rows are compared as 32-bit unsigned patterns. For kBits, the values 0, 0x8000 and
    // bitValue(0x80000000) give 0x80000000, which is the largest even though its long is negative.
    if (bits) {
        std::uint32_t m = 0;
        for (const EnumRow& r : rows)
            m = std::max(m, static_cast<std::uint32_t>(r.value));
        return m;
    }
    // Ordinary rows are compared as signed values, starting from the first row. An empty list
    // gives 0. For kConditionalRows (1, 57364, 3) the result is 57364, with the conditional row
    // included.
    DDLong m = rows.empty() ? 0 : rows.front().value;
    for (const EnumRow& r : rows)
        m = std::max(m, r.value);
    // The signed maximum is cast only at the end, so the caller can compare it with the record's
    // maximum index cast the same way.
    return static_cast<std::uint32_t>(m);
}

// Gathers every disagreement between a variable record and its catalogue entry as one text. An
// empty text means the two agree.
std::string checkVariable(const VariableRecord& r, const CatalogueItem& c)
{
    std::string problems;
    // The record's type code must equal the catalogue's numeric code.
    if (static_cast<int>(r.type.code) != c.typeCode)
        problems += " type code " + std::to_string(static_cast<int>(r.type.code));
    // A record without a class test must have the catalogue's mask. A record with a test passes
    // when either of its two masks is the catalogue's, as in classByTest with bit 14 or bit 12.
    if (r.classWhen == nullptr) {
        if (r.classMask != c.classMask)
            problems += " class mask " + std::to_string(r.classMask);
    } else if (r.classMask != c.classMask && r.classMaskOtherwise != c.classMask) {
        problems += " neither class mask is the catalogue's";
    }
    const bool bits = r.type.code == TypeCode::BitEnumerated;
    if (r.type.code == TypeCode::Enumerated || bits) {
        // Default-first layouts must have a maximum index of 0, whatever their rows hold.
        if (r.type.layout == EnumLayout::DefaultFirst) {
            if (r.type.maxIndex != 0)
                problems += " default-first with maximum index " + std::to_string(r.type.maxIndex);
        } else {
            // Default-last layouts must have a maximum index equal to the largest row value, both
            // taken as 32-bit unsigned. For bitsDefaultLast, both sides are 0x80000000.
            if (static_cast<std::uint32_t>(r.type.maxIndex) != largestValue(r.type.rows, bits))
                problems += " default-last with maximum index " + std::to_string(r.type.maxIndex);
            // A bit type laid out default-last may not carry a default.
            if (bits && r.type.def.kind != Value::Kind::None)
                problems += " bits with a default after them";
        }
    } else if (!r.type.rows.empty()) {
        // Only enumerated and bit-enumerated types may carry rows.
        problems += " enumerators on a type without them";
    }
    return problems;
}

// Every item a record names is an item of the kind it stands for.
class References {
public:
    // Each wrong reference appends its role and id, so one record can report several at once.
    std::string problems;

    // Looks up the catalogue kind of the id and records a problem when that kind is not one of
    // those allowed.
    void item(ItemId id, std::initializer_list<int> kinds, const char* role)
    {
        const int kind = catalogue::kindOf(id);
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
            problems += std::string(" ") + role + " " + std::to_string(id);
    }
    void items(std::span<const ItemId> ids, std::initializer_list<int> kinds, const char* role)
    {
        for (ItemId id : ids)
            item(id, kinds, role);
    }
    // Walks a condition tree. Each test node must name a variable, and the parts of every node are
    // walked recursively. kStrictWithLockTest, for example, leads through an all-of and an any-of
    // to four tests.
    void cond(const Cond* c)
    {
        if (c == nullptr)
            return;
        if (c->kind == Cond::Kind::Test)
            item(c->var, {DD_OBJ_VARIABLE}, "tested");
        for (const Cond& p : c->parts)
            cond(&p);
    }
    // Checks a selection's selector and then every nested selection in its cases. Text-only cases
    // have no nested selection and stop at the null check.
    void select(const UnitSelect* s)
    {
        if (s == nullptr)
            return;
        item(s->selector, {DD_OBJ_VARIABLE}, "selector");
        for (const UnitCase& c : s->cases)
            select(c.nested);
    }
    // Each row of a chain may carry both a condition and a nested selection, and both are checked.
    void choose(std::span<const UnitChoice> chain)
    {
        for (const UnitChoice& row : chain) {
            cond(row.when);
            select(row.nested);
        }
    }
};

// Dispatches on the record type and checks every item the record names against the kinds allowed
// for its role. An empty result means every reference names an item of the right kind.
std::string checkReferences(const AttributeEntry& e)
{
    References r;
    // These named lists stay valid to the end of the function, so they can be passed to several
    // checks.
    const std::initializer_list<int> method{DD_OBJ_METHOD};
    const std::initializer_list<int> variable{DD_OBJ_VARIABLE};
    if (const auto* v = e.recordAs<VariableRecord>()) {
        r.cond(v->classWhen);
        r.cond(v->handling.writeWhen);
        for (const EnumRow& row : v->type.rows)
            r.cond(row.when);
        r.select(v->unit.select);
        r.choose(v->unit.chain);
        r.items(v->postRead, method, "action");
        r.items(v->postEdit, method, "action");
    } else if (const auto* c = e.recordAs<CommandRecord>()) {
        // Commands with block 0, such as the slot-addressed records that set no block, skip the
        // block check.
        if (c->block != 0)
            r.item(c->block, {DD_OBJ_BLOCK}, "block");
        // A data item may be a variable or an array.
        for (const DataItemRow& d : c->items)
            r.item(d.var, {DD_OBJ_VARIABLE, DD_OBJ_ARRAY}, "data item");
    } else if (const auto* m = e.recordAs<MenuRecord>()) {
        r.cond(m->unlockedWhen);
        for (const MenuEntry& entry : m->entries) {
            // An entry naming a member checks only its collection. An entry naming an item may
            // point to any of the listed kinds.
            if (entry.member != nullptr)
                r.item(entry.collection, {DD_OBJ_COLLECTION}, "collection");
            else
                r.item(entry.item, {DD_OBJ_VARIABLE, DD_OBJ_MENU, DD_OBJ_METHOD, DD_OBJ_ARRAY, DD_OBJ_COLLECTION},
                       "entry");
            // An elseItem of 0 means the entry has no else entry.
            if (entry.elseItem != 0)
                r.item(entry.elseItem, {DD_OBJ_VARIABLE, DD_OBJ_MENU, DD_OBJ_METHOD, DD_OBJ_ARRAY, DD_OBJ_COLLECTION},
                       "else entry");
            r.cond(entry.when);
        }
        // All four action lists of a menu must name methods.
        for (auto list : {m->preRead, m->postRead, m->preWrite, m->postWrite})
            r.items(list, method, "action");
    } else if (const auto* b = e.recordAs<BlockRecord>()) {
        r.cond(b->numberWhen);
    } else if (const auto* co = e.recordAs<CollectionRecord>()) {
        for (const MemberRow& member : co->members)
            r.item(member.item, {DD_OBJ_VARIABLE, DD_OBJ_MENU, DD_OBJ_METHOD, DD_OBJ_COLLECTION}, "member");
    } else if (const auto* re = e.recordAs<RefreshRecord>()) {
        r.items(re->reread, variable, "reread");
        r.items(re->changed, variable, "changed");
    } else if (const auto* u = e.recordAs<UnitRelationRecord>()) {
        // A unit relation on a member checks its collection instead of the unit variable.
        if (u->member != nullptr)
            r.item(u->collection, {DD_OBJ_COLLECTION}, "collection");
        else
            r.item(u->unit, variable, "unit");
        r.items(u->reread, variable, "reread");
    } else if (const auto* a = e.recordAs<ArrayRecord>()) {
        r.item(a->element, variable, "element");
    }
    return r.problems;
}

}  // namespace

// Uses a plain ReferenceHost, not TestHost, so the table holds exactly what buildAllItems
// registers. It is then checked against the catalogue in both directions.
TEST(FamilyRecords, EveryRecordAgreesWithTheCatalogue)
{
    ReferenceHost host;
    AttributeCalculation ac;
    host.setCalculation(&ac);
    ac.attachHost(&host);
    ac.buildAllItems();
    int records = 0;
    // Every id of the table is visited, empty slots included.
    for (DDLong id = 0; id < kAttributeTableSize; ++id) {
        const AttributeEntry& e = ac.attributeTable()[static_cast<std::size_t>(id)];
        // An empty slot means no record was registered for that id.
        if (!e)
            continue;
        ++records;
        SCOPED_TRACE(id);
        const CatalogueItem* c = catalogue::find(id);
        // A record for an id the catalogue does not know stops the test here.
        ASSERT_NE(c, nullptr);
        SCOPED_TRACE(c->name);
        const int kind = kindOfRecord(e);
        // Entries filled by their own function have no record kind to compare with the catalogue.
        if (kind >= 0) {
            EXPECT_EQ(kind, c->kind);
        }
        if (const VariableRecord* v = e.recordAs<VariableRecord>()) {
            // A variable record must sit in the slot of its own id.
            EXPECT_EQ(v->id, id);
            EXPECT_EQ(checkVariable(*v, *c), "");
        }
        EXPECT_EQ(checkReferences(e), "");
    }
    // Every item carries attributes, and each has exactly one record: one in
    // the table, and no second one refused.
    for (const RefusedRecord& r : ac.refusedRecords()) {
        const CatalogueItem* c = catalogue::find(r.id);
        ADD_FAILURE() << "a record for id " << r.id << " (" << (c ? c->name : "no item") << ") was refused: "
                      << (r.reason == RefusedRecord::Reason::SecondRecord ? "a second record" : "id out of range");
    }
    // Every item of every catalogue list must have a filled slot.
    for (const auto list : {catalogue::blocks(), catalogue::arrays(), catalogue::variables(), catalogue::commands(),
                            catalogue::menus(), catalogue::methods(), catalogue::collections(), catalogue::relations()})
        for (const CatalogueItem& c : list)
            EXPECT_TRUE(ac.attributeTable()[static_cast<std::size_t>(c.id)]) << c.name << " has no record";
    // The number of filled slots must equal the catalogue's item count.
    EXPECT_EQ(records, catalogue::itemCount());
}
