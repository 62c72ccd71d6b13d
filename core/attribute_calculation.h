// AttributeCalculation: the object through which the host works with the
// device description (attach, build, attribute / validity / method requests).
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "attribute_table.h"
#include "module_interfaces.h"
#include "owned_object_list.h"

class AttributeCalculation final : public AttributeCalculationInterface {
public:
    AttributeCalculation();
    ~AttributeCalculation() override;
    AttributeCalculation(const AttributeCalculation&) = delete;
    AttributeCalculation& operator=(const AttributeCalculation&) = delete;

    // ---- the interface ----
    void attachHost(CalculationHost* host) override;
    bool isReady() override;
    void detachHost() override;
    void buildAllItems() override;
    CDDObject* calculateItemAttributes1(int ctx, CDDObject* item) override;
    CDDObject* calculateItemAttributes2(int ctx, CDDObject* item) override;
    CDDObject* calculateItemAttributes3(int ctx, CDDObject* item) override;
    CDDObject* calculateItemAttributes4(int ctx, CDDObject* item) override;
    CDDObject* calculateItemAttributes5(int ctx, CDDObject* item) override;
    CDDObject* calculateItemAttributes6(int ctx, CDDObject* item) override;
    CDDObject* calculateItemAttributes7(int ctx, CDDObject* item) override;
    CDDObject* calculateItemAttributes8(int ctx, CDDObject* item) override;
    CDDObject* calculateItemAttributes9(int ctx, CDDObject* item) override;
    bool calculateMenuValidity(int ctx, CDDObject* menu) override;
    CDDObject* calculateItemAttributes10(int ctx, CDDObject* item) override;
    bool calculateMethodValidity(int ctx, CDDObject* method) override;
    int executeMethod(int ctx, CDDObject* method, int arg, bool continueOnAbort) override;
    CDDObject* calculateItemAttributes11(int ctx, CDDObject* item) override;
    CDDObject* calculateItemAttributes12(int ctx, CDDObject* item) override;
    CDDObject* calculateItemAttributes13(int ctx, CDDObject* item) override;
    CDDObject* calculateItemAttributes14(int ctx, CDDObject* item) override;
    CDDObject* calculateItemAttributes15(int ctx, CDDObject* item) override;
    bool calculateVariableValidity(int ctx, CDDObject* variable) override;
    CDDObject* calculateItemAttributes16(int ctx, CDDObject* item) override;
    CDDObject* calculateItemAttributes17(int ctx, CDDObject* item) override;
    CDDObject* calculateItemAttributes18(int ctx, CDDObject* item) override;

    // ---- for item functions, validity rules, methods and the catalogue ----
    CalculationHost* host() const { return host_; }
    // The definition of an item id (null before build-all or for an id without item).
    const CDDDefinition* definition(DDLong id) const;
    // The definition of an item a request needs. Where build-all has not
    // defined the item (it has not run, or stopped early) the answer is an
    // empty stand-in (id -1, no name) and the item is noted: the request
    // reports the items it needed undefined, once, when it ends.
    const CDDDefinition& neededDefinition(DDLong id);
    // Stores a definition at its id; the object owns it from now on. A
    // definition already there is deleted first.
    void storeDefinition(CDDDefinition* def);
    const AttributeTable& attributeTable() const { return attributeTable_; }
    // The records the sections' registration refused (none in a sound build).
    const std::vector<RefusedRecord>& refusedRecords() const { return refusedRecords_; }

    // The current value of a variable, owned by list. Never null: a missing
    // answer (no host, no store, or no value) reads as an empty value, which
    // equals no constant.
    CDDCommonVariant* readCurrentValue(int ctx, DDLong variableId, OwnedObjectList& list);
    // Clear the class bits 2, 15, 14, 9, 10, 11, 16, 13, 18 and 12 of a
    // variable's or a method's class, in this order.
    void resetVariableClass(CDDVariableClass* cls);
    void resetMethodClass(CDDMethodClass* cls);
    void resetHandling(CDDVariable* variable);
    // Reports message through the host's error reporter, when one is attached.
    void report(const CStrPP& message);

private:
    class Request;
    CDDObject* dispatchAttributes(int ctx, CDDObject* item);
    bool validityRequest(int ctx, CDDObject* item, int kind, const char* request);
    void noteUndefined(DDLong id);
    void fillCallbackTable();

    CalculationHost* host_ = nullptr;
    AttributeTable attributeTable_{};
    std::vector<RefusedRecord> refusedRecords_;
    std::array<CDDDefinition*, kAttributeTableSize> definitions_{};
    // The empty definition answered for an item build-all has not defined
    // (made when first needed).
    std::unique_ptr<CDDDefinition> standIn_;
    // The request in progress: how deep requests are nested, and the items
    // it needed that build-all has not defined, in the order first needed.
    int requestDepth_ = 0;
    std::vector<DDLong> undefinedInRequest_;
};

// Every report of the attribute-calculation core begins with this prefix.
inline constexpr const char* kReportPrefix = ":   0,  0 : ";

// The joining of two texts into a new string.
CStrPP concatStrings(const CStrPP& left, const CStrPP& right);
CStrPP concatStrings(const CStrPP& left, const char* right);
CStrPP concatStrings(const char* left, const CStrPP& right);
