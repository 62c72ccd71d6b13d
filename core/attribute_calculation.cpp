#include "attribute_calculation.h"

#include "catalogue.h"
#include "item_codes.h"
#include "item_sections.h"
#include "methods.h"
#include "validity.h"

namespace {

// The id of an item object; -1 for a null object or one without a definition.
DDLong idOf(const CDDObject* item)
{
    if (item == nullptr) return -1;
    const CDDDefinition* def = item->getcDefinition();
    return def ? def->getID() : -1;
}

CStrPP nameOf(const CDDObject* item)
{
    const CDDDefinition* def = item ? item->getcDefinition() : nullptr;
    return def ? def->getName() : CStrPP();
}

}  // namespace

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

void AttributeCalculation::attachHost(CalculationHost* host)
{
    host_ = host;
    // A host attached anew may bring another store: the next build-all hands
    // it everything, even where a run for the host before did not finish.
    clearHandOvers();
    fillCallbackTable();
}

bool AttributeCalculation::isReady() { return true; }

void AttributeCalculation::detachHost() { host_ = nullptr; }

void AttributeCalculation::fillCallbackTable()
{
    // Filled anew on every attach, so a second attach finds no record twice.
    attributeTable_ = {};
    refusedRecords_.clear();
    AttributeTableWriter writer(attributeTable_, refusedRecords_);
    for (std::size_t i = 0; i < kItemSectionCount; ++i) kItemSections[i](writer);
}

const CDDDefinition* AttributeCalculation::definition(DDLong id) const
{
    if (id < 0 || id >= kAttributeTableSize) return nullptr;
    return definitions_[static_cast<std::size_t>(id)];
}

void AttributeCalculation::storeDefinition(CDDDefinition* def)
{
    const DDLong id = def->getID();
    if (id < 0 || id >= kAttributeTableSize) {
        delete def;
        return;
    }
    CDDDefinition*& slot = definitions_[static_cast<std::size_t>(id)];
    if (slot != def) delete slot;
    slot = def;
}

void AttributeCalculation::report(const CStrPP& message)
{
    if (host_ == nullptr) return;
    if (ErrorReporter* reporter = host_->getErrorReporter()) reporter->reportError(message);
}

CDDCommonVariant* AttributeCalculation::readCurrentValue(int ctx, DDLong variableId, OwnedObjectList& list)
{
    CDDCommonVariant* value = nullptr;
    if (host_ != nullptr) {
        if (ItemStore* store = host_->getItemStore()) value = store->getItemValue(ctx, definition(variableId));
    }
    if (value == nullptr) value = new CDDCommonVariant;
    return list.add(value);
}

namespace {

// Clears the class bits an item function may set, in the order of the resets.
template <class ClassBits>
void resetClassBits(ClassBits* cls)
{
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
    if (id < 0) return item;
    if (id < kAttributeTableSize) {
        const AttributeEntry& entry = attributeTable_[static_cast<std::size_t>(id)];
        if (entry) return entry.fill(*this, ctx, item, entry.record);
    }
    report(concatStrings(concatStrings(CStrPP(kReportPrefix), "illegal object ID (calculate attributes) for object "),
                         nameOf(item)));
    return item;
}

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

namespace {

bool validityOf(AttributeCalculation& ac, int ctx, CDDObject* item, int kind, const char* text)
{
    const DDLong id = idOf(item);
    if (id < 0) return false;
    if (catalogue::kindOf(id) == kind) return calculateValidity(ac, ctx, item, id);
    ac.report(concatStrings(concatStrings(CStrPP(kReportPrefix), CStrPP(text)), nameOf(item)));
    return false;
}

}  // namespace

bool AttributeCalculation::calculateVariableValidity(int ctx, CDDObject* variable)
{
    return validityOf(*this, ctx, variable, DD_OBJ_VARIABLE, "illegal object ID (calculate Variable validity) for object ");
}

bool AttributeCalculation::calculateMenuValidity(int ctx, CDDObject* menu)
{
    return validityOf(*this, ctx, menu, DD_OBJ_MENU, "illegal object ID (calculate Menu validity) for object ");
}

bool AttributeCalculation::calculateMethodValidity(int ctx, CDDObject* method)
{
    return validityOf(*this, ctx, method, DD_OBJ_METHOD, "illegal object ID (calculate Method validity) for object ");
}

// ---- method dispatch ---------------------------------------------------------

int AttributeCalculation::executeMethod(int ctx, CDDObject* method, int arg, bool continueOnAbort)
{
    const DDLong id = idOf(method);
    if (id < 0) return -1;
    if (catalogue::kindOf(id) == DD_OBJ_METHOD) {
        if (MethodBody body = findMethodBody(id)) {
            // A run needs the host's method services.
            if (host_ == nullptr) return -1;
            return body(*this, ctx, method, arg, continueOnAbort, host_);
        }
    }
    report(CStrPP(":   0,  0 : illegal method ID (execute)"));
    return -1;
}
