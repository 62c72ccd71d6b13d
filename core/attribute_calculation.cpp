/*
 * Implements the object the host drives: it owns the item definitions by id, rebuilds the
 * attribute-function table from the item sections on every attach, and routes each host request by
 * the item's id. Attribute requests go to the table's filler, validity requests to
 * calculateValidity, and method runs to the body from findMethodBody. Each attribute or validity
 * request runs inside a Request scope. Items that neededDefinition or readCurrentValue find
 * undefined are noted during the request and reported once, through the host's error reporter,
 * when the outermost request ends.
 */
#include "attribute_calculation.h"

#include <algorithm>
#include <string>

#include "catalogue.h"
#include "item_codes.h"
#include "item_sections.h"
#include "methods.h"
#include "validity.h"

namespace {

// The id of an item object; -1 for a null object or one without a definition.
DDLong idOf(const CDDObject* item)
{
    // A null object or one without a definition yields -1, so every request entry point returns
    // early on it without reporting.
    if (item == nullptr) return -1;
    const CDDDefinition* def = item->getcDefinition();
    return def ? def->getID() : -1;
}

// Gives the name of the item's definition, or a default-constructed CStrPP for a null object or
// one without a definition; every report ends with it.
CStrPP nameOf(const CDDObject* item)
{
    const CDDDefinition* def = item ? item->getcDefinition() : nullptr;
    return def ? def->getName() : CStrPP();
}

}  // namespace

// Copies left and appends right, so neither argument is changed.
CStrPP concatStrings(const CStrPP& left, const CStrPP& right)
{
    CStrPP tmp(left);
    tmp.AddStr(right);
    CStrPP result(tmp);
    return result;
}

CStrPP concatStrings(const CStrPP& left, const char* right)
{
    CStrPP tmp(left);
    tmp.AddStr(right);
    return tmp;
}

CStrPP concatStrings(const char* left, const CStrPP& right)
{
    CStrPP tmp(left);
    tmp.AddStr(right);
    return tmp;
}

AttributeCalculation::AttributeCalculation() = default;

AttributeCalculation::~AttributeCalculation()
{
    for (CDDDefinition*& def : definitions_) {
        delete def;
        def = nullptr;
    }
    host_ = nullptr;
}

// Until the first attach the table is empty, so every attribute request reports an illegal object
// ID.
void AttributeCalculation::attachHost(CalculationHost* host)
{
    host_ = host;
    fillCallbackTable();
}

bool AttributeCalculation::isReady() { return true; }

void AttributeCalculation::detachHost() { host_ = nullptr; }

void AttributeCalculation::fillCallbackTable()
{
    // Filled anew on every attach, so a second attach finds no record twice.
    attributeTable_ = {};
    // Refusals are cleared as well, so a second attach does not list the same refusals twice.
    refusedRecords_.clear();
    AttributeTableWriter writer(attributeTable_, refusedRecords_);
    // The sections register in array order; the writer keeps the first record under an id, so an
    // earlier section wins a shared id.
    for (std::size_t i = 0; i < kItemSectionCount; ++i) kItemSections[i](writer);
}

const CDDDefinition* AttributeCalculation::definition(DDLong id) const
{
    // Ids outside 0 to kAttributeTableSize-1 answer null instead of indexing past the array.
    if (id < 0 || id >= kAttributeTableSize) return nullptr;
    return definitions_[static_cast<std::size_t>(id)];
}

void AttributeCalculation::storeDefinition(CDDDefinition* def)
{
    // Ownership passes even when the id is out of range: the definition is deleted at once, so the
    // caller must not use it after this call.
    const DDLong id = def->getID();
    if (id < 0 || id >= kAttributeTableSize) {
        delete def;
        return;
    }
    CDDDefinition*& slot = definitions_[static_cast<std::size_t>(id)];
    // Storing the same pointer again keeps it; a different one deletes the old one first.
    if (slot != def) delete slot;
    slot = def;
}

void AttributeCalculation::report(const CStrPP& message)
{
    // With no host or no reporter the message is dropped.
    if (host_ == nullptr) return;
    if (ErrorReporter* reporter = host_->getErrorReporter()) reporter->reportError(message);
}

const CDDDefinition& AttributeCalculation::neededDefinition(DDLong id)
{
    // Answers a reference, so item functions need no null check.
    if (const CDDDefinition* d = definition(id)) return *d;
    noteUndefined(id);
    // Made once and shared by every later miss; it lives as long as the object, so the references
    // handed out stay valid.
    if (!standIn_) {
        ddsupport::JournalPause pause;
        standIn_ = std::make_unique<CDDDefinition>();  // goes with the object, as the definitions do
    }
    return *standIn_;
}

void AttributeCalculation::noteUndefined(DDLong id)
{
    // Each id is noted once per request, so the report names it once, in the order it was first
    // needed.
    if (std::find(undefinedInRequest_.begin(), undefinedInRequest_.end(), id) == undefinedInRequest_.end())
        undefinedInRequest_.push_back(id);
}

// One request of the host (attributes or validity of one item). Where it needed
// items that build-all has not defined, it reports them once, by name, when it
// ends; a request made while another is running reports within that one. A
// request that ends in an exception reports nothing.
class AttributeCalculation::Request {
public:
    // Only a request started at depth 0 is outermost; an inner request shares the list, so its
    // misses appear in the outer report. Clearing here drops ids left by a request that ended in
    // an exception.
    explicit Request(AttributeCalculation& ac) : ac_(ac), outermost_(ac.requestDepth_++ == 0)
    {
        if (outermost_) ac_.undefinedInRequest_.clear();
    }
    // Lowers the depth even when an exception skips end(), so the next request is outermost again.
    ~Request() { --ac_.requestDepth_; }
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    void end(const char* request, const CDDObject* item)
    {
        if (!outermost_ || ac_.undefinedInRequest_.empty()) return;
        // The list is taken and emptied before the text is built.
        const std::vector<DDLong> undefined = std::move(ac_.undefinedInRequest_);
        ac_.undefinedInRequest_.clear();
        CStrPP text(kReportPrefix);
        // With ids 5 and 9, where only 5 has a catalogue row, named A, the text reads prefix,
        // "items A, 9 not defined (calculate attributes) for object ", then the item's name.
        text.AddStr(undefined.size() == 1 ? "item " : "items ");
        for (std::size_t k = 0; k < undefined.size(); ++k) {
            if (k > 0) text.AddStr(", ");
            const CatalogueItem* row = catalogue::find(undefined[k]);
            text.AddStr(row != nullptr ? row->name : std::to_string(undefined[k]).c_str());
        }
        text.AddStr(" not defined (");
        text.AddStr(request);
        text.AddStr(") for object ");
        ac_.report(concatStrings(text, nameOf(item)));
    }

private:
    AttributeCalculation& ac_;
    const bool outermost_;
};

CDDCommonVariant* AttributeCalculation::readCurrentValue(int ctx, DDLong variableId, OwnedObjectList& list)
{
    CDDCommonVariant* value = nullptr;
    if (host_ != nullptr) {
        const CDDDefinition* variable = definition(variableId);
        if (variable == nullptr) noteUndefined(variableId);
        if (ItemStore* store = host_->getItemStore()) value = store->getItemValue(ctx, variable);
    }
    // Missing answers become an empty value; list takes ownership and returns the pointer, so the
    // caller never deletes it.
    if (value == nullptr) value = new CDDCommonVariant;
    return list.add(value);
}

namespace {

// Clears the class bits an item function may set, in the order of the resets.
template <class ClassBits>
void resetClassBits(ClassBits* cls)
{
    // Variable and method classes share this one list, so a change to the bits or their order
    // applies to both.
    for (int bit : {2, 15, 14, 9, 10, 11, 16, 13, 18, 12}) cls->putClassInfo(bit, false);
}

}  // namespace

void AttributeCalculation::resetVariableClass(CDDVariableClass* cls) { resetClassBits(cls); }

void AttributeCalculation::resetMethodClass(CDDMethodClass* cls) { resetClassBits(cls); }

void AttributeCalculation::resetHandling(CDDVariable* variable)
{
    variable->putHandling(kHandlingWrite, false);
    variable->putHandling(kHandlingRead, false);
}

// ---- attribute dispatch ------------------------------------------------------

CDDObject* AttributeCalculation::dispatchAttributes(int ctx, CDDObject* item)
{
    const DDLong id = idOf(item);
    // A null object or one without a definition comes back unchanged, with no report.
    if (id < 0) return item;
    if (id < kAttributeTableSize) {
        const AttributeEntry& entry = attributeTable_[static_cast<std::size_t>(id)];
        if (entry) {
            Request request(*this);
            // The filler is the writer's thunk for the record's type: it casts the record back and
            // calls that type's fillAttributes.
            CDDObject* answer = entry.fill(*this, ctx, item, entry.record);
            // Reached only when the filler returns; after an exception the destructor still
            // restores the depth, but nothing is reported.
            request.end("calculate attributes", item);
            return answer;
        }
    }
    // Reached for an id at or beyond the table size or with no registered filler; the item comes
    // back unchanged.
    report(concatStrings(concatStrings(CStrPP(kReportPrefix), "illegal object ID (calculate attributes) for object "),
                         nameOf(item)));
    return item;
}

// All eighteen entry points take the same path; the number in the name changes nothing.
CDDObject* AttributeCalculation::calculateItemAttributes1(int ctx, CDDObject* item) { return dispatchAttributes(ctx, item); }
CDDObject* AttributeCalculation::calculateItemAttributes2(int ctx, CDDObject* item) { return dispatchAttributes(ctx, item); }
CDDObject* AttributeCalculation::calculateItemAttributes3(int ctx, CDDObject* item) { return dispatchAttributes(ctx, item); }
CDDObject* AttributeCalculation::calculateItemAttributes4(int ctx, CDDObject* item) { return dispatchAttributes(ctx, item); }
CDDObject* AttributeCalculation::calculateItemAttributes5(int ctx, CDDObject* item) { return dispatchAttributes(ctx, item); }
CDDObject* AttributeCalculation::calculateItemAttributes6(int ctx, CDDObject* item) { return dispatchAttributes(ctx, item); }
CDDObject* AttributeCalculation::calculateItemAttributes7(int ctx, CDDObject* item) { return dispatchAttributes(ctx, item); }
CDDObject* AttributeCalculation::calculateItemAttributes8(int ctx, CDDObject* item) { return dispatchAttributes(ctx, item); }
CDDObject* AttributeCalculation::calculateItemAttributes9(int ctx, CDDObject* item) { return dispatchAttributes(ctx, item); }
CDDObject* AttributeCalculation::calculateItemAttributes10(int ctx, CDDObject* item) { return dispatchAttributes(ctx, item); }
CDDObject* AttributeCalculation::calculateItemAttributes11(int ctx, CDDObject* item) { return dispatchAttributes(ctx, item); }
CDDObject* AttributeCalculation::calculateItemAttributes12(int ctx, CDDObject* item) { return dispatchAttributes(ctx, item); }
CDDObject* AttributeCalculation::calculateItemAttributes13(int ctx, CDDObject* item) { return dispatchAttributes(ctx, item); }
CDDObject* AttributeCalculation::calculateItemAttributes14(int ctx, CDDObject* item) { return dispatchAttributes(ctx, item); }
CDDObject* AttributeCalculation::calculateItemAttributes15(int ctx, CDDObject* item) { return dispatchAttributes(ctx, item); }
CDDObject* AttributeCalculation::calculateItemAttributes16(int ctx, CDDObject* item) { return dispatchAttributes(ctx, item); }
CDDObject* AttributeCalculation::calculateItemAttributes17(int ctx, CDDObject* item) { return dispatchAttributes(ctx, item); }
CDDObject* AttributeCalculation::calculateItemAttributes18(int ctx, CDDObject* item) { return dispatchAttributes(ctx, item); }

// ---- validity dispatch -------------------------------------------------------

bool AttributeCalculation::validityRequest(int ctx, CDDObject* item, int kind, const char* request)
{
    const DDLong id = idOf(item);
    if (id < 0) return false;
    // The catalogue kind must match the entry point: a variable sent to calculateMenuValidity gets
    // the illegal-ID report and false.
    if (catalogue::kindOf(id) == kind) {
        Request scope(*this);
        const bool valid = calculateValidity(*this, ctx, item, id);
        scope.end(request, item);
        return valid;
    }
    CStrPP text(kReportPrefix);
    text.AddStr("illegal object ID (");
    text.AddStr(request);
    text.AddStr(") for object ");
    report(concatStrings(text, nameOf(item)));
    return false;
}

bool AttributeCalculation::calculateVariableValidity(int ctx, CDDObject* variable)
{
    return validityRequest(ctx, variable, DD_OBJ_VARIABLE, "calculate Variable validity");
}

bool AttributeCalculation::calculateMenuValidity(int ctx, CDDObject* menu)
{
    return validityRequest(ctx, menu, DD_OBJ_MENU, "calculate Menu validity");
}

bool AttributeCalculation::calculateMethodValidity(int ctx, CDDObject* method)
{
    return validityRequest(ctx, method, DD_OBJ_METHOD, "calculate Method validity");
}

// ---- method dispatch ---------------------------------------------------------

int AttributeCalculation::executeMethod(int ctx, CDDObject* method, int arg, bool continueOnAbort)
{
    const DDLong id = idOf(method);
    // Every failure answers -1; a missing host is the only one without a report, since an unknown
    // or non-method id reports.
    if (id < 0) return -1;
    if (catalogue::kindOf(id) == DD_OBJ_METHOD) {
        if (MethodBody body = findMethodBody(id)) {
            // A run needs the host's method services.
            if (host_ == nullptr) return -1;
            return body(*this, ctx, method, arg, continueOnAbort, host_);
        }
    }
    // The text is kReportPrefix followed by "illegal method ID (execute)".
    report(CStrPP(":   0,  0 : illegal method ID (execute)"));
    return -1;
}
