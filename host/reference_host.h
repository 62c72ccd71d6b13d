// The reference host: an item store, current values, an error reporter and
// scripted method services, in place of the host framework. Used by the tests
// and by the inspector ddhost.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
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

    // Every addItem, setRequestItems, setReplyItems and setVariableRelations
    // call, in call order, with what it handed over.
    struct Member {
        DDLong id;
        std::string name;
    };
    struct BuildCall {
        enum class Op { AddItem, SetRequestItems, SetReplyItems, SetVariableRelations };
        Op op;
        Member item;      // the item, the command or the variable
        int kind = -1;    // addItem: the item's kind
        int number = -1;  // the sets: the transaction number
        std::vector<Member> items;  // the sets: their members, in order
    };
    const std::vector<BuildCall>& buildCalls() const { return buildCalls_; }

    // ---- current values (committed) ----
    void setValue(DDLong id, const CDDCommonVariant& value);
    void clearValue(DDLong id);
    // Forgets every committed value.
    void clearValues() { values_.clear(); }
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
    std::vector<BuildCall> buildCalls_;
    std::map<DDLong, CDDCommonVariant> values_;
    int answersGiven_ = 0;
};

class CollectingReporter : public ErrorReporter {
public:
    void reportError(const CStrPP& message) override;
    std::vector<std::string> messages;
};

// One call of the scripted method services, as the transcript keeps it.
struct MethodEvent {
    enum class Op {
        Create,         // createMethodBuiltins
        Bind,           // bindMethod
        Locals,         // setLocalVariables, with the values at the call
        Message,        // showMessage
        Prompt,         // promptVariableValue, with the answer written
        GetInt,         // getIntValue
        GetLong,        // getLongValue
        PutInt,         // putIntValue
        PutLong,        // putLongValue
        PutFloat,       // putFloatValue
        Assign,         // assignVariable, with the value taken
        Save,           // saveValues, with the values committed
        ReadCommand,    // sendReadCommand, with the values loaded from the device
        WriteCommand,   // sendWriteCommand, with the values sent
        SetAccess,      // setAccess
        AbortQuery,     // isAbortRequested, with its answer
        AbortMethod,    // abortMethod
        SetReturnCode,  // setReturnCode
        GetReturnCode,  // getReturnCode, with the code answered
        Destroyed,      // the services object deleted, with the values left unsaved
    };
    Op op;
    std::string text;

    // Value reads and abort queries are calls without an effect.
    bool isEffect() const { return op != Op::GetInt && op != Op::GetLong && op != Op::AbortQuery; }
};

// Which isAbortRequested calls answer true (counted from 1 over the script).
struct AbortPlan {
    enum class Mode { Never, AtQueries, Always };
    Mode mode = Mode::Never;
    std::set<int> queries;

    static AbortPlan never() { return {}; }
    static AbortPlan atQuery(int k) { return {Mode::AtQueries, {k}}; }
    static AbortPlan atQueries(std::set<int> ks) { return {Mode::AtQueries, std::move(ks)}; }
    static AbortPlan always() { return {Mode::Always, {}}; }
    bool answer(int query) const
    {
        return mode == Mode::Always || (mode == Mode::AtQueries && queries.count(query) != 0);
    }
};

// What the scripted method services do and what they saw. It outlives the
// runs (each run deletes its services object).
//
// Values: a run's writes, assignments, prompt answers and read commands go
// to the run's pending values; reads see pending values before the store's
// committed ones; saveValues commits the pending values to the store, where
// ItemStore::getItemValue and later runs see them; what is pending when the
// services object is deleted is dropped.
//
// Device: a read command loads the device values of the variables it
// transfers into the pending values; a write command sends the run's current
// values of its variables, and the device keeps them. The variables of a
// command are those of commandVariables, else the reply (read) or request
// (write) set the store got for the command's transaction 0, else none.
struct MethodScript {
    // ---- inputs ----
    // Answers to prompts, in order (a number, as text).
    std::deque<std::string> promptAnswers;
    AbortPlan abortPlan;
    // Values the device holds, by variable name.
    std::map<std::string, CDDCommonVariant> device;
    // Variables a command transfers, by command name.
    std::map<std::string, std::vector<std::string>> commandVariables;
    // Variables whose writes and assignments the host refuses (false, value kept).
    std::set<std::string> refusedWrites;
    // The return code the services report unless the run sets one.
    int returnCode = 0;
    // createMethodBuiltins answers null.
    bool createReturnsNull = false;
    // Throws std::runtime_error from the call-th call (from 1) of an operation.
    struct Fault {
        MethodEvent::Op op;
        int call;
    };
    std::optional<Fault> throwAt;

    // ---- what happened ----
    std::vector<MethodEvent> events;
    // Misuse the services saw: unknown item names, a prompt without an answer.
    std::vector<std::string> errors;
    int abortQueries = 0;
    std::map<MethodEvent::Op, int> callCounts;

    // Every event's text, in order.
    std::vector<std::string> calls() const;
    // The texts of the events with an effect, in order.
    std::vector<std::string> effects() const;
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
    // Sets a current value by item name from text (parseNumber).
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

// Parses a number the way --set, --device and prompt answers give it: a
// decimal integer from -2147483648 to 4294967295 (an int; above 2147483647
// the same 32 bits), or a finite decimal float (a double). Anything else,
// hexadecimal, nan and inf among it, is no number (nullopt).
std::optional<CDDCommonVariant> parseNumber(const std::string& text);
// An integer by the same rule (a float is no integer here).
std::optional<int> parseInteger(const std::string& text);
