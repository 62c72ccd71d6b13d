// The host's services, as the package calls them. The host implements these
// interfaces; the package only calls them.
#pragma once

#include "ddobjects.h"

class ItemStore;
class ErrorReporter;
class MethodBuiltins;

class CalculationHost {
public:
    virtual ~CalculationHost() = default;
    // A new services object for one method run; the caller deletes it.
    virtual MethodBuiltins* createMethodBuiltins(int ctx) = 0;
    // Owned by the host; fetched anew before every store call.
    virtual ItemStore* getItemStore() = 0;
    // Owned by the host.
    virtual ErrorReporter* getErrorReporter() = 0;
};

class ItemStore {
public:
    virtual ~ItemStore() = default;
    // The store copies the object during the call; the caller deletes its own.
    virtual void addItem(CDDObject* item) = 0;
    virtual void setRequestItems(CDDTransactionRef* transaction, CDDDefinitionSet* variables) = 0;
    virtual void setReplyItems(CDDTransactionRef* transaction, CDDDefinitionSet* variables) = 0;
    virtual void setVariableRelations(const CDDDefinition* variable, CDDDefinitionSet* relations) = 0;
    // Each answer is a new object the caller owns.
    virtual CDDCommonVariant* getItemValue(int ctx, const CDDDefinition* variable) = 0;
    virtual CDDBlock* getBlockObject(int ctx, const CDDDefinition* block) = 0;
    virtual CDDCollection* getCollectionObject(int ctx, const CDDDefinition* collection) = 0;
    virtual CDDObject* getCollectionMember(int ctx, CDDCollection* collection, CStrPP memberName) = 0;
};

class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;
    virtual void reportError(const CStrPP& message) = 0;
};

// One method run's services. Variables and commands are named by item name.
class MethodBuiltins {
public:
    virtual ~MethodBuiltins() = default;
    virtual void bindMethod(int ctx, CalculationHost* host, const CDDDefinition* method, int arg) = 0;
    // Takes the collection (not the values in it).
    virtual void setLocalVariables(CVBCollection* locals) = 0;
    virtual int getReturnCode() = 0;
    virtual void setReturnCode(int code) = 0;
    virtual bool isAbortRequested() = 0;
    virtual void abortMethod(int reason) = 0;
    virtual int showMessage(const CStrPP& text, int flags) = 0;
    virtual bool putFloatValue(const CStrPP& variable, float value) = 0;
    virtual int promptVariableValue(const CStrPP& prompt, int flags, const CStrPP& variable) = 0;
    virtual bool putIntValue(const CStrPP& variable, int value) = 0;
    virtual int getIntValue(const CStrPP& variable) = 0;
    virtual bool putLongValue(const CStrPP& variable, DDLong value) = 0;
    virtual DDLong setAccess(int access) = 0;
    virtual DDLong getLongValue(const CStrPP& variable) = 0;
    virtual void saveValues() = 0;
    virtual bool assignVariable(const CStrPP& destination, const CStrPP& source) = 0;
    virtual void sendReadCommand(const CStrPP& command) = 0;
    virtual void sendWriteCommand(const CStrPP& command) = 0;
};
