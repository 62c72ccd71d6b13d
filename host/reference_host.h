// The reference host: an item store, current values, an error reporter and
// scripted method services, in place of the host framework. Used by the tests
// and by the inspector ddhost.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "module_interfaces.h"

class ReferenceHost;

class ReferenceStore : public ItemStore {
public:
    explicit ReferenceStore(ReferenceHost& host) : host_(host) {}

    // ---- ItemStore ----
    void addItem(CDDObject* item) override;
    void setRequestItems(CDDTransactionRef* transaction, CDDDefinitionSet* variables) override;
    void setReplyItems(CDDTransactionRef* transaction, CDDDefinitionSet* variables) override;
    void setVariableRelations(const CDDDefinition* variable, CDDDefinitionSet* relations) override;
    CDDCommonVariant* getItemValue(int ctx, const CDDDefinition* variable) override;
    CDDBlock* getBlockObject(int ctx, const CDDDefinition* block) override;
    CDDCollection* getCollectionObject(int ctx, const CDDDefinition* collection) override;
    CDDObject* getCollectionMember(int ctx, CDDCollection* collection, CStrPP memberName) override;

    // ---- what was handed over ----
    // Item ids in the order addItem received them (one entry per call).
    const std::vector<DDLong>& addOrder() const { return addOrder_; }
    // The stored copy of an item, or null.
    const CDDObject* item(DDLong id) const;
    // The id of an item name, or -1.
    DDLong idOf(const std::string& name) const;
    // Item ids in increasing order.
    std::vector<DDLong> ids() const;

    struct TransactionSets {
        std::optional<std::vector<CDDDefinition>> request, reply;
    };
    // Per command id and transaction number.
    const std::map<std::pair<DDLong, int>, TransactionSets>& transactions() const { return transactions_; }
    // setVariableRelations calls in order: variable id and the relation set.
    const std::vector<std::pair<DDLong, std::vector<CDDDefinition>>>& relationSets() const { return relationSets_; }

    // ---- current values (committed) ----
    void setValue(DDLong id, const CDDCommonVariant& value);
    void clearValue(DDLong id);
    // The committed value; a variable without one reads as int 0.
    CDDCommonVariant value(DDLong id) const;
    bool hasValue(DDLong id) const { return values_.count(id) != 0; }

    // Counts of the store's answers (tests check that every one was deleted).
    int answersGiven() const { return answersGiven_; }

private:
    ReferenceHost& host_;
    std::map<DDLong, std::unique_ptr<CDDObject>> items_;
    std::map<std::string, DDLong> names_;
    std::vector<DDLong> addOrder_;
    std::map<std::pair<DDLong, int>, TransactionSets> transactions_;
    std::vector<std::pair<DDLong, std::vector<CDDDefinition>>> relationSets_;
    std::map<DDLong, CDDCommonVariant> values_;
    int answersGiven_ = 0;
};

class CollectingReporter : public ErrorReporter {
public:
    void reportError(const CStrPP& message) override;
    std::vector<std::string> messages;
};

// What the scripted method services do and what they saw.
struct MethodScript {
    // Answers to prompts, in order (a number, as text); when none is left the
    // prompted variable keeps its value.
    std::deque<std::string> promptAnswers;
    // Answers of isAbortRequested, in order; false when none is left.
    std::deque<bool> abortRequests;
    // Values the device holds, by variable id (what read commands fetch).
    std::map<DDLong, CDDCommonVariant> device;
    // One line per service call of every run, in order.
    std::vector<std::string> transcript;
    // The return code a run's services report unless the run sets one.
    int returnCode = 0;
};

class ReferenceHost : public CalculationHost {
public:
    ReferenceHost();
    ~ReferenceHost() override;

    MethodBuiltins* createMethodBuiltins(int ctx) override;
    ItemStore* getItemStore() override { return &store_; }
    ErrorReporter* getErrorReporter() override { return &reporter_; }

    ReferenceStore& store() { return store_; }
    const ReferenceStore& store() const { return store_; }
    CollectingReporter& reporter() { return reporter_; }
    MethodScript& script() { return script_; }

    // The attribute-calculation object this host serves (used to fill the
    // collection objects the store hands out).
    void setCalculation(AttributeCalculationInterface* calc) { calc_ = calc; }
    AttributeCalculationInterface* calculation() const { return calc_; }

    // A new item object for an item (a copy of the stored one), or null.
    std::unique_ptr<CDDObject> newItemObject(DDLong id) const;
    // Sets a current value by item name from text: an integer, else a float.
    // Returns false for an unknown name or a text that is no number.
    bool setValueFromText(const std::string& name, const std::string& text);

    int livingMethodServices() const { return livingServices_; }

private:
    friend class ScriptedMethodBuiltins;
    ReferenceStore store_;
    CollectingReporter reporter_;
    MethodScript script_;
    AttributeCalculationInterface* calc_ = nullptr;
    int livingServices_ = 0;
};

// Parses a number the way --set and prompt answers give it.
std::optional<CDDCommonVariant> parseNumber(const std::string& text);
