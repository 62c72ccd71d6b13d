/*
 * Defines the object model's constructors and its put, set, get, Add and Insert members so that
 * each writes a line to the support library's journal before it stores or hands out state. Calls
 * that build a line from arguments test on() first, so a disabled journal costs no string work,
 * while bare literals go to the const char* overload of rec, which makes that test itself. Strings
 * are quoted through ddsupport::quoted, definitions print as their names and doubles print with 17
 * significant digits. Pointers passed to set members go into Owned members, which take them; Add
 * and Insert append copies in call order; the readers setBits and qualifications record nothing.
 */
#include "ddobjects.h"

#include <cstdio>
#include <string>

using ddsupport::quoted;

namespace {

// Whether the journal is recording; each caller that formats arguments asks this before building
// the string.
bool on() { return ddsupport::journalEnabled(); }

// Records without testing on(), so every call with a built string is wrapped in an on() check.
void rec(const std::string& line) { ddsupport::journalRecord(line); }

// String literals pick this overload over the std::string one, because a pointer conversion beats
// a user-defined conversion. The check here lets getters and default constructors journal with a
// bare call.
void rec(const char* line)
{
    if (on()) ddsupport::journalRecord(line);
}

// Journal form of a string argument: its text, quoted by the support library.
std::string q(const CStrPP& s) { return quoted(s.getText()); }

std::string num(long long v) { return std::to_string(v); }

std::string flag(bool b) { return b ? "true" : "false"; }

std::string real(double d)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", d);
    return buf;
}

}  // namespace

std::string describeDefinition(const CDDDefinition& d)
{
    if (d.isEmpty()) return "<none>";
    return d.getName().str();
}

// ---- definitions and objects -------------------------------------------------

CDDDefinition::CDDDefinition() { rec("CDDDefinition()"); }

// The only constructor that sets empty_ to false; copies carry the flag along, so isEmpty()
// separates a real item from a default one.
CDDDefinition::CDDDefinition(DDLong id, const CStrPP& name, enumDDObjectKind kind)
    : id_(id), name_(name), kind_(kind), empty_(false)
{
    if (on()) rec("CDDDefinition(" + num(id) + ", " + q(name) + ", " + num(kind) + ")");
}

void CDDObject::putAttributesAvailable(bool available)
{
    if (on()) rec("CDDObject::putAttributesAvailable(" + flag(available) + ")");
    available_ = available;
}

// Collects the indices of set bits in ascending order, e.g. bits 0 and 5 set give {0, 5}; with no
// bit set the vector is empty.
std::vector<int> CDDClassBits::setBits() const
{
    std::vector<int> out;
    for (int i = 0; i < kClassBits; ++i)
        if (bits_[static_cast<std::size_t>(i)]) out.push_back(i);
    return out;
}

// who is the name of the calling class, so variable and method class bits journal under their own
// names. An index outside 0 to kClassBits - 1 is journaled but changes nothing, e.g. bit 19 or -1
// leaves all bits as they were.
void CDDClassBits::put(const char* who, int bit, bool value)
{
    if (on()) rec(std::string(who) + "::putClassInfo(" + num(bit) + ", " + flag(value) + ")");
    if (bit >= 0 && bit < kClassBits) bits_[static_cast<std::size_t>(bit)] = value;
}

// ---- types and enumerators ---------------------------------------------------

CDDEnumerator::CDDEnumerator() { rec("CDDEnumerator()"); }
void CDDEnumerator::putValue(DDLong value)
{
    if (on()) rec("CDDEnumerator::putValue(" + num(value) + ")");
    value_ = value;
}
void CDDEnumerator::putDescription(const CStrPP& text)
{
    if (on()) rec("CDDEnumerator::putDescription(" + q(text) + ")");
    description_ = text;
}
void CDDEnumerator::putHelp(const CStrPP& text)
{
    if (on()) rec("CDDEnumerator::putHelp(" + q(text) + ")");
    help_ = text;
}
// Appends a copy even if an enumerator with the same value is already there; the journal line
// shows only the value, not the texts.
void CDDEnumeratorSet::Add(const CDDEnumerator& e)
{
    if (on()) rec("CDDEnumeratorSet::Add(" + num(e.value()) + ")");
    items_.push_back(e);
}

// The bit passed here is what value() returns and what CDDBitEnumeratorSet::Add journals.
CDDBitEnumerator::CDDBitEnumerator(DDLong bit) : bit_(bit)
{
    if (on()) rec("CDDBitEnumerator(" + num(bit) + ")");
}
void CDDBitEnumerator::putDescription(const CStrPP& text)
{
    if (on()) rec("CDDBitEnumerator::putDescription(" + q(text) + ")");
    description_ = text;
}
void CDDBitEnumerator::putHelp(const CStrPP& text)
{
    if (on()) rec("CDDBitEnumerator::putHelp(" + q(text) + ")");
    help_ = text;
}
void CDDBitEnumerator::putMethod(const CDDDefinition& method)
{
    if (on()) rec("CDDBitEnumerator::putMethod(" + describeDefinition(method) + ")");
    method_ = method;
}
void CDDBitEnumeratorSet::Add(const CDDBitEnumerator& e)
{
    if (on()) rec("CDDBitEnumeratorSet::Add(" + num(e.value()) + ")");
    items_.push_back(e);
}

CDDDedicatedValue::CDDDedicatedValue(const CDDCommonVariant& value) : value_(value)
{
    if (on()) rec("CDDDedicatedValue(" + value.describe() + ")");
}
void CDDDedicatedValue::putDescription(const CStrPP& text)
{
    if (on()) rec("CDDDedicatedValue::putDescription(" + q(text) + ")");
    description_ = text;
}
void CDDDedicatedValue::putHelp(const CStrPP& text)
{
    if (on()) rec("CDDDedicatedValue::putHelp(" + q(text) + ")");
    help_ = text;
}
void CDDDedicatedValueSet::Add(const CDDDedicatedValue& v)
{
    if (on()) rec("CDDDedicatedValueSet::Add(" + v.value().describe() + ")");
    items_.push_back(v);
}

// code is the variable type number; every optional field stays empty until its own put is called.
CDDType::CDDType(enumDDVariableType code) : code_(code)
{
    if (on()) rec("CDDType(" + num(code) + ")");
}
void CDDType::putSize(int size)
{
    if (on()) rec("CDDType::putSize(" + num(size) + ")");
    size_ = size;
}
void CDDType::putScalingFactor(double factor)
{
    if (on()) rec("CDDType::putScalingFactor(" + real(factor) + ")");
    // The factor is stored as given; nothing here checks for zero or sign.
    scaling_ = factor;
}
void CDDType::putDisplayFormat(const CStrPP& format)
{
    if (on()) rec("CDDType::putDisplayFormat(" + q(format) + ")");
    display_ = format;
}
void CDDType::putEditFormat(const CStrPP& format)
{
    if (on()) rec("CDDType::putEditFormat(" + q(format) + ")");
    edit_ = format;
}
void CDDType::putMaxRangeNo(int n)
{
    if (on()) rec("CDDType::putMaxRangeNo(" + num(n) + ")");
    maxRange_ = n;
}
// Kept per range number: a second put for the same range replaces the first value. Range numbers
// are not checked against putMaxRangeNo.
void CDDType::putMinValues(int range, const CDDCommonVariant& v)
{
    if (on()) rec("CDDType::putMinValues(" + num(range) + ", " + v.describe() + ")");
    min_.insert_or_assign(range, v);
}
void CDDType::putMaxValues(int range, const CDDCommonVariant& v)
{
    if (on()) rec("CDDType::putMaxValues(" + num(range) + ", " + v.describe() + ")");
    max_.insert_or_assign(range, v);
}
void CDDType::putMaxEnumIndex(DDLong i)
{
    if (on()) rec("CDDType::putMaxEnumIndex(" + num(i) + ")");
    maxEnum_ = i;
}
void CDDType::putMaxBitEnumIndex(DDLong i)
{
    if (on()) rec("CDDType::putMaxBitEnumIndex(" + num(i) + ")");
    maxBitEnum_ = i;
}
void CDDType::putDefaultValue(const CDDCommonVariant& v)
{
    if (on()) rec("CDDType::putDefaultValue(" + v.describe() + ")");
    default_ = v;
}
// Returns the type's own embedded set for the caller to fill in place; the pointer stays valid as
// long as this CDDType lives.
CDDEnumeratorSet* CDDType::getEnumeratorSet()
{
    rec("CDDType::getEnumeratorSet()");
    return &enums_;
}
CDDBitEnumeratorSet* CDDType::getBitEnumeratorSet()
{
    rec("CDDType::getBitEnumeratorSet()");
    return &bitEnums_;
}
CDDDedicatedValueSet* CDDType::getDedicatedValues()
{
    rec("CDDType::getDedicatedValues()");
    return &dedicated_;
}

// position and count reach only the journal: the item is always appended at the end, whatever
// values they have.
void CDDDefinitionList::Add(const CDDDefinition& item, DDLong position, DDLong count)
{
    if (on())
        rec("CDDDefinitionList::Add(" + describeDefinition(item) + ", " + num(position) + ", " + num(count) + ")");
    items_.push_back(item);
}

// ---- variables ---------------------------------------------------------------

CDDVariableClass* CDDVariable::getClass()
{
    // Hands out the embedded class bits for putClassInfo calls; the variable keeps owning them.
    rec("CDDVariable::getClass()");
    return &class_;
}
void CDDVariable::putLabel(const CStrPP& text)
{
    if (on()) rec("CDDVariable::putLabel(" + q(text) + ")");
    label_ = text;
}
void CDDVariable::putHelp(const CStrPP& text)
{
    if (on()) rec("CDDVariable::putHelp(" + q(text) + ")");
    help_ = text;
}
void CDDVariable::putConstantUnit(const CStrPP& text)
{
    if (on()) rec("CDDVariable::putConstantUnit(" + q(text) + ")");
    unit_ = text;
}
// Entry 1 sets the read flag (first) and entry 0 the write flag (second). The first call creates
// the pair as (false, false), so putHandling(1, true) alone gives (true, false). Any other entry
// number still creates the pair but changes neither flag.
void CDDVariable::putHandling(enumDDVariableHandlingType entry, bool value)
{
    if (on()) rec("CDDVariable::putHandling(" + num(entry) + ", " + flag(value) + ")");
    if (!handling_) handling_ = std::make_pair(false, false);
    if (entry == 1) handling_->first = value;
    if (entry == 0) handling_->second = value;
}
// Takes ownership of type and deletes the type held before; null clears it, and passing the
// pointer already held keeps it. The journal line shows only the type code.
void CDDVariable::setTypeInfo(CDDType* type)
{
    if (on()) rec("CDDVariable::setTypeInfo(" + (type ? "type " + num(type->code()) : std::string("null")) + ")");
    type_.reset(type);
}
CDDType* CDDVariable::getTypeInfo()
{
    // Returns null until a type has been set; the variable keeps ownership.
    rec("CDDVariable::getTypeInfo()");
    return type_.get();
}
void CDDVariable::setPostEditActions(CDDDefinitionList* list)
{
    // Action lists are handed over the same way as the type; the journal shows the call but not
    // the list's contents.
    rec("CDDVariable::setPostEditActions()");
    postEdit_.reset(list);
}
void CDDVariable::setPostReadActions(CDDDefinitionList* list)
{
    rec("CDDVariable::setPostReadActions()");
    postRead_.reset(list);
}

// ---- blocks and commands -----------------------------------------------------

CDDBlock::CDDBlock(const CDDDefinition& def, enumDDBlockKind kind) : CDDObject(def), kind_(kind)
{
    // kind is set at construction and can be changed later by putBlockKind; type and number stay
    // empty until put.
    if (on()) rec("CDDBlock(" + describeDefinition(def) + ", " + num(kind) + ")");
}
void CDDBlock::putType(enumDDBlockType type)
{
    if (on()) rec("CDDBlock::putType(" + num(type) + ")");
    type_ = type;
}
void CDDBlock::putNumber(int number)
{
    if (on()) rec("CDDBlock::putNumber(" + num(number) + ")");
    number_ = number;
}
void CDDBlock::putBlockKind(enumDDBlockKind kind)
{
    if (on()) rec("CDDBlock::putBlockKind(" + num(kind) + ")");
    kind_ = kind;
}

CDDIndex::CDDIndex(DDLong index) : index_(index)
{
    if (on()) rec("CDDIndex(" + num(index) + ")");
}
CDDSlot::CDDSlot(DDLong slot) : slot_(slot)
{
    if (on()) rec("CDDSlot(" + num(slot) + ")");
}

void CDDReference::putDefinition(const CDDDefinition& def)
{
    if (on()) rec("CDDReference::putDefinition(" + describeDefinition(def) + ")");
    def_ = def;
}

// Starts with kind 0, mask 0 and a reference that has no definition.
CDDDataItem::CDDDataItem() { rec("CDDDataItem()"); }
void CDDDataItem::putKind(enumDDDataItemType kind)
{
    if (on()) rec("CDDDataItem::putKind(" + num(kind) + ")");
    kind_ = kind;
}
CDDReference* CDDDataItem::getReference()
{
    // The caller fills the embedded reference through this pointer, typically with putDefinition.
    rec("CDDDataItem::getReference()");
    return &ref_;
}
void CDDDataItem::putMask(DDLong mask)
{
    if (on()) rec("CDDDataItem::putMask(" + num(mask) + ")");
    mask_ = mask;
}

CDDDataItemList::CDDDataItemList() { rec("CDDDataItemList()"); }
void CDDDataItemList::Add(const CDDDataItem& item, DDLong position, DDLong count)
{
    if (on()) {
        const auto& d = item.reference().definition();
        rec("CDDDataItemList::Add(" + (d ? describeDefinition(*d) : std::string("<none>")) + ", " + num(position) +
            ", " + num(count) + ")");
    }
    items_.push_back(item);
}

CDDTransaction::CDDTransaction(int number) : number_(number)
{
    if (on()) rec("CDDTransaction(" + num(number) + ")");
}
// Takes ownership of the list and deletes any request list held before; the reply is handed over
// the same way.
void CDDTransaction::setRequest(CDDDataItemList* list)
{
    rec("CDDTransaction::setRequest()");
    request_.reset(list);
}
void CDDTransaction::setReply(CDDDataItemList* list)
{
    rec("CDDTransaction::setReply()");
    reply_.reset(list);
}
CDDDataItemList* CDDTransaction::getRequest()
{
    rec("CDDTransaction::getRequest()");
    // Null while no request list has been set; the transaction keeps ownership.
    return request_.get();
}
CDDDataItemList* CDDTransaction::getReply()
{
    rec("CDDTransaction::getReply()");
    return reply_.get();
}

CDDTransactionSet::CDDTransactionSet() { rec("CDDTransactionSet()"); }
// Appends a copy of the transaction; its request and reply lists are copied as well through Owned,
// so the caller's transaction stays separate.
void CDDTransactionSet::Insert(const CDDTransaction& t)
{
    if (on()) rec("CDDTransactionSet::Insert(" + num(t.number()) + ")");
    items_.push_back(t);
}

CDDResponseCode::CDDResponseCode(int code) : code_(code)
{
    if (on()) rec("CDDResponseCode(" + num(code) + ")");
}
void CDDResponseCode::putKind(enumDDResponseCodeType kind)
{
    if (on()) rec("CDDResponseCode::putKind(" + num(kind) + ")");
    kind_ = kind;
}
void CDDResponseCode::putDescription(const CStrPP& text)
{
    if (on()) rec("CDDResponseCode::putDescription(" + q(text) + ")");
    description_ = text;
}
void CDDResponseCode::putHelp(const CStrPP& text)
{
    if (on()) rec("CDDResponseCode::putHelp(" + q(text) + ")");
    help_ = text;
}
CDDResponseCodeSet::CDDResponseCodeSet() { rec("CDDResponseCodeSet()"); }
void CDDResponseCodeSet::Add(const CDDResponseCode& code)
{
    if (on()) rec("CDDResponseCodeSet::Add(" + num(code.code()) + ")");
    items_.push_back(code);
}
CDDResponseCodeSpecifier::CDDResponseCodeSpecifier() { rec("CDDResponseCodeSpecifier()"); }
void CDDResponseCodeSpecifier::setResponseCodeSet(CDDResponseCodeSet* set)
{
    rec("CDDResponseCodeSpecifier::setResponseCodeSet()");
    set_.reset(set);
}
CDDResponseCodeSet* CDDResponseCodeSpecifier::getResponseCodeSet()
{
    rec("CDDResponseCodeSpecifier::getResponseCodeSet()");
    return set_.get();
}

void CDDCommand::putBlock(const CDDBlock& block)
{
    // Unlike the set members, this takes a reference and keeps its own heap copy of the block. The
    // journal line dereferences the block's definition pointer directly.
    if (on()) rec("CDDCommand::putBlock(" + describeDefinition(*block.getcDefinition()) + ")");
    block_.reset(new CDDBlock(block));
}
void CDDCommand::setIndex(CDDIndex* index)
{
    // Null is accepted, journaled as null, and clears any index held before.
    if (on()) rec("CDDCommand::setIndex(" + (index ? num(index->value()) : std::string("null")) + ")");
    index_.reset(index);
}
void CDDCommand::setSlot(CDDSlot* slot)
{
    if (on()) rec("CDDCommand::setSlot(" + (slot ? num(slot->value()) : std::string("null")) + ")");
    slot_.reset(slot);
}
void CDDCommand::putOperation(enumDDCommandOperationType op)
{
    if (on()) rec("CDDCommand::putOperation(" + num(op) + ")");
    operation_ = op;
}
void CDDCommand::setTransactionSet(CDDTransactionSet* set)
{
    rec("CDDCommand::setTransactionSet()");
    transactions_.reset(set);
}
CDDTransactionSet* CDDCommand::getTransactionSet()
{
    rec("CDDCommand::getTransactionSet()");
    return transactions_.get();
}
void CDDCommand::setResponseCodes(CDDResponseCodeSpecifier* codes)
{
    rec("CDDCommand::setResponseCodes()");
    codes_.reset(codes);
}
CDDResponseCodeSpecifier* CDDCommand::getResponseCodes()
{
    rec("CDDCommand::getResponseCodes()");
    return codes_.get();
}

// ---- menus and methods -------------------------------------------------------

CDDMenuItem::CDDMenuItem() { rec("CDDMenuItem()"); }
CDDMenuItem::CDDMenuItem(const CDDDefinition& def) : def_(def)
{
    if (on()) rec("CDDMenuItem(" + describeDefinition(def) + ")");
}
void CDDMenuItem::putDefinition(const CDDDefinition& def)
{
    // Replaces any definition put earlier or given to the constructor.
    if (on()) rec("CDDMenuItem::putDefinition(" + describeDefinition(def) + ")");
    def_ = def;
}
void CDDMenuItem::putDescription(const CStrPP& text)
{
    if (on()) rec("CDDMenuItem::putDescription(" + q(text) + ")");
    description_ = text;
}
void CDDMenuItem::putHelp(const CStrPP& text)
{
    if (on()) rec("CDDMenuItem::putHelp(" + q(text) + ")");
    help_ = text;
}
void CDDMenuItem::putQualification(enumDDMenuItemQualificationType qual, bool value)
{
    if (on()) rec("CDDMenuItem::putQualification(" + num(qual) + ", " + flag(value) + ")");
    // Qualifications are kept in a map keyed by number, so repeating one replaces its flag instead
    // of adding a second entry.
    qualifications_[qual] = value;
}
std::vector<int> CDDMenuItem::qualifications() const
{
    // Lists the qualification numbers whose flag is true, in ascending order because the map is
    // ordered; ones put as false stay in the map but are left out.
    std::vector<int> out;
    for (const auto& [bit, set] : qualifications_)
        if (set) out.push_back(bit);
    return out;
}

CDDMenuItemList::CDDMenuItemList() { rec("CDDMenuItemList()"); }
void CDDMenuItemList::Add(const CDDMenuItem& item, DDLong position, DDLong count)
{
    if (on()) {
        const auto& d = item.definition();
        rec("CDDMenuItemList::Add(" + (d ? describeDefinition(*d) : std::string("<none>")) + ", " + num(position) +
            ", " + num(count) + ")");
    }
    items_.push_back(item);
}

void CDDMenu::putAccess(enumDDAccessType access)
{
    if (on()) rec("CDDMenu::putAccess(" + num(access) + ")");
    access_ = access;
}
void CDDMenu::putLabel(const CStrPP& text)
{
    if (on()) rec("CDDMenu::putLabel(" + q(text) + ")");
    label_ = text;
}
void CDDMenu::putHelp(const CStrPP& text)
{
    if (on()) rec("CDDMenu::putHelp(" + q(text) + ")");
    help_ = text;
}
void CDDMenu::setMenuItems(CDDMenuItemList* list)
{
    rec("CDDMenu::setMenuItems()");
    // Takes ownership of the item list; the four action lists below are handed over the same way,
    // each on its own member.
    items_.reset(list);
}
CDDMenuItemList* CDDMenu::getMenuItems()
{
    rec("CDDMenu::getMenuItems()");
    return items_.get();
}
void CDDMenu::setPreReadActions(CDDDefinitionList* list)
{
    rec("CDDMenu::setPreReadActions()");
    preRead_.reset(list);
}
void CDDMenu::setPostReadActions(CDDDefinitionList* list)
{
    rec("CDDMenu::setPostReadActions()");
    postRead_.reset(list);
}
void CDDMenu::setPreWriteActions(CDDDefinitionList* list)
{
    rec("CDDMenu::setPreWriteActions()");
    preWrite_.reset(list);
}
void CDDMenu::setPostWriteActions(CDDDefinitionList* list)
{
    rec("CDDMenu::setPostWriteActions()");
    postWrite_.reset(list);
}

CDDMethodClass* CDDMethod::getClass()
{
    rec("CDDMethod::getClass()");
    return &class_;
}
void CDDMethod::putAccess(enumDDAccessType access)
{
    if (on()) rec("CDDMethod::putAccess(" + num(access) + ")");
    access_ = access;
}
void CDDMethod::putLabel(const CStrPP& text)
{
    if (on()) rec("CDDMethod::putLabel(" + q(text) + ")");
    label_ = text;
}
void CDDMethod::putValidity(bool valid)
{
    if (on()) rec("CDDMethod::putValidity(" + flag(valid) + ")");
    validity_ = valid;
}

// ---- collections, relations, array -------------------------------------------

CDDMember::CDDMember(CStrPP name) : name_(std::move(name))
{
    // Journals name_ and not name, because name has already been moved from.
    if (on()) rec("CDDMember(" + q(name_) + ")");
}
void CDDMember::putDefinition(const CDDDefinition& def)
{
    if (on()) rec("CDDMember::putDefinition(" + describeDefinition(def) + ")");
    def_ = def;
}
void CDDMember::putDescription(const CStrPP& text)
{
    if (on()) rec("CDDMember::putDescription(" + q(text) + ")");
    description_ = text;
}
void CDDMember::putHelp(const CStrPP& text)
{
    if (on()) rec("CDDMember::putHelp(" + q(text) + ")");
    help_ = text;
}
CStrPP CDDMember::getDescription() const
{
    rec("CDDMember::getDescription()");
    // An unset description reads as an empty CStrPP, the same as one put as empty text;
    // description() tells the two apart.
    return description_ ? *description_ : CStrPP();
}
CStrPP CDDMember::getHelp() const
{
    rec("CDDMember::getHelp()");
    return help_ ? *help_ : CStrPP();
}

CDDMemberSet::CDDMemberSet() { rec("CDDMemberSet()"); }
void CDDMemberSet::Add(const CDDMember& member)
{
    // No check for an existing name: a duplicate is appended and getItem finds only the first.
    if (on()) rec("CDDMemberSet::Add(" + q(member.name()) + ")");
    items_.push_back(member);
}
CDDMember* CDDMemberSet::getItem(const CStrPP& name)
{
    if (on()) rec("CDDMemberSet::getItem(" + q(name) + ")");
    // Linear search comparing str() forms, returning the first match. The pointer points into
    // items_, so a later Add that grows the vector can invalidate it.
    for (auto& m : items_)
        if (m.name().str() == name.str()) return &m;
    return nullptr;
}

void CDDCollection::putLabel(const CStrPP& text)
{
    if (on()) rec("CDDCollection::putLabel(" + q(text) + ")");
    label_ = text;
}
void CDDCollection::setMemberSet(CDDMemberSet* set)
{
    rec("CDDCollection::setMemberSet()");
    // Takes ownership of the member set; getMemberSet returns it, or null before any set.
    members_.reset(set);
}
CDDMemberSet* CDDCollection::getMemberSet()
{
    rec("CDDCollection::getMemberSet()");
    return members_.get();
}

CDDVariableDefinitionSet::CDDVariableDefinitionSet() { rec("CDDVariableDefinitionSet()"); }
void CDDVariableDefinitionSet::Insert(const CDDDefinition& def)
{
    if (on()) rec("CDDVariableDefinitionSet::Insert(" + describeDefinition(def) + ")");
    // Definitions are appended in call order with no check for duplicates.
    items_.push_back(def);
}

void CDDRefresh::setReread(CDDVariableDefinitionSet* set)
{
    rec("CDDRefresh::setReread()");
    reread_.reset(set);
}
CDDVariableDefinitionSet* CDDRefresh::getReread()
{
    rec("CDDRefresh::getReread()");
    return reread_.get();
}
void CDDRefresh::setChanged(CDDVariableDefinitionSet* set)
{
    rec("CDDRefresh::setChanged()");
    changed_.reset(set);
}
CDDVariableDefinitionSet* CDDRefresh::getChanged()
{
    rec("CDDRefresh::getChanged()");
    return changed_.get();
}

void CDDUnit::putUnit(const CDDDefinition& unitVariable)
{
    if (on()) rec("CDDUnit::putUnit(" + describeDefinition(unitVariable) + ")");
    // Stores a copy of the definition of the variable that gives the unit.
    unit_ = unitVariable;
}
void CDDUnit::setReread(CDDVariableDefinitionSet* set)
{
    rec("CDDUnit::setReread()");
    reread_.reset(set);
}
CDDVariableDefinitionSet* CDDUnit::getReread()
{
    rec("CDDUnit::getReread()");
    return reread_.get();
}

void CDDArray::putLabel(const CStrPP& text)
{
    if (on()) rec("CDDArray::putLabel(" + q(text) + ")");
    label_ = text;
}
void CDDArray::putType(const CDDDefinition& element)
{
    if (on()) rec("CDDArray::putType(" + describeDefinition(element) + ")");
    element_ = element;
}
void CDDArray::putNumberOfElements(int count)
{
    if (on()) rec("CDDArray::putNumberOfElements(" + num(count) + ")");
    // The count is stored as given; nothing here relates it to any element data.
    count_ = count;
}

// Both the transaction number and the command definition are fixed at construction.
CDDTransactionRef::CDDTransactionRef(int number, const CDDDefinition& command) : number_(number), command_(command)
{
    if (on()) rec("CDDTransactionRef(" + num(number) + ", " + describeDefinition(command) + ")");
}

CDDDefinitionSet::CDDDefinitionSet() { rec("CDDDefinitionSet()"); }
void CDDDefinitionSet::Insert(const CDDDefinition& def)
{
    if (on()) rec("CDDDefinitionSet::Insert(" + describeDefinition(def) + ")");
    items_.push_back(def);
}

CVBCollection::CVBCollection() { rec("CVBCollection()"); }
void CVBCollection::Add(const CStrPP& name, CDDCommonVariant* value)
{
    // Stores the pointer itself, not a copy of the value; null is accepted and journals as null,
    // and names are not checked for duplicates.
    if (on()) rec("CVBCollection::Add(" + q(name) + ", " + (value ? value->describe() : std::string("null")) + ")");
    items_.emplace_back(name, value);
}
