// AttributeCalculation: the object through which the host works with the
// device description (attach, build, attribute / validity / method requests).
#pragma once

#include <array>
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
    // Stores a definition at its id; the object owns it from now on. A
    // definition already there is deleted first.
    void storeDefinition(CDDDefinition* def);
    const AttributeTable& attributeTable() const { return attributeTable_; }
    // The records the sections' registration refused (none in a sound build).
    const std::vector<RefusedRecord>& refusedRecords() const { return refusedRecords_; }
    // What a build-all run has handed to the host's store, per item id: the
    // item, and a command's request and reply sets, a variable's relation
    // set. A run that met a fault (a store call threw, or the host had no
    // store) keeps the record, and the next call resumes where it stopped; a
    // run that finishes clears it, so the next call is a fresh run, and so
    // does attaching a host.
    enum class HandOver { Item, RequestSet, ReplySet, RelationSet };
    bool handedOver(HandOver what, DDLong id) const
    {
        return id >= 0 && id < kAttributeTableSize && handedOver_[index(what)][static_cast<std::size_t>(id)];
    }
    void markHandedOver(HandOver what, DDLong id)
    {
        if (id >= 0 && id < kAttributeTableSize) handedOver_[index(what)][static_cast<std::size_t>(id)] = true;
    }
    void clearHandOvers() { handedOver_ = {}; }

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
    CDDObject* dispatchAttributes(int ctx, CDDObject* item);
    void fillCallbackTable();
    static std::size_t index(HandOver what) { return static_cast<std::size_t>(what); }

    CalculationHost* host_ = nullptr;
    AttributeTable attributeTable_{};
    std::vector<RefusedRecord> refusedRecords_;
    std::array<CDDDefinition*, kAttributeTableSize> definitions_{};
    std::array<std::array<bool, kAttributeTableSize>, 4> handedOver_{};
};

// Every report of the attribute-calculation core begins with this prefix.
inline constexpr const char* kReportPrefix = ":   0,  0 : ";

// The joining of two texts into a new string.
CStrPP concatStrings(const CStrPP& left, const CStrPP& right);
CStrPP concatStrings(const CStrPP& left, const char* right);
CStrPP concatStrings(const char* left, const CStrPP& right);
