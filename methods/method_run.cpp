/*
 * Implements the MethodRun statements and the frame that runs one method body. Each statement
 * turns its item id into a definition name through nameOf, calls the matching MethodBuiltins
 * service and keeps the service's result in the shared scratch value. Aborts leave the statements
 * as a thrown int and undefined items as UndefinedItem. runMethodFrame catches these at two nested
 * levels: an abort still ends with the services' return code, while an undefined item ends with
 * -1.
 */
#include "method_run.h"

#include <string>

// ---- statements --------------------------------------------------------------

CStrPP MethodRun::nameOf(DDLong id) const
{
    const CDDDefinition* def = ac_.definition(id);
    // This is thrown before any service is called, so the statement has no effect. The frame then
    // reports the id and answers -1.
    if (def == nullptr) throw UndefinedItem{id};
    return def->getName();
}

void MethodRun::abortCheck()
{
    // The services are told of the abort before the int is thrown, so the host records it even
    // though the statements stop here.
    if (services_.isAbortRequested() && !continueOnAbort_) {
        services_.abortMethod(0);
        throw 0;
    }
}

void MethodRun::abortMethod()
{
    services_.abortMethod(0);
    throw 0;
}

void MethodRun::showMessage(const char* text)
{
    scratch_ = CDDCommonVariant(services_.showMessage(CStrPP(text), 0));
    abortCheck();
}

void MethodRun::promptVariableValue(const char* prompt, DDLong variable)
{
    scratch_ = CDDCommonVariant(services_.promptVariableValue(CStrPP(prompt), 0, nameOf(variable)));
    abortCheck();
}

void MethodRun::sendReadCommand(DDLong command)
{
    services_.sendReadCommand(nameOf(command));
    abortCheck();
}

void MethodRun::sendWriteCommand(DDLong command)
{
    services_.sendWriteCommand(nameOf(command));
    abortCheck();
}

int MethodRun::getIntValue(DDLong variable)
{
    const int value = services_.getIntValue(nameOf(variable));
    // The value is widened to long for the scratch variant, and the caller gets the int unchanged.
    scratch_ = CDDCommonVariant(static_cast<long>(value));
    return value;
}

DDLong MethodRun::getLongValue(DDLong variable)
{
    const DDLong value = services_.getLongValue(nameOf(variable));
    scratch_ = CDDCommonVariant(static_cast<long>(value));
    return value;
}

void MethodRun::putIntValue(DDLong variable, int value)
{
    scratch_ = CDDCommonVariant(services_.putIntValue(nameOf(variable), value));
}

void MethodRun::putLongValue(DDLong variable, DDLong value)
{
    scratch_ = CDDCommonVariant(services_.putLongValue(nameOf(variable), value));
}

void MethodRun::putFloatValue(DDLong variable, float value)
{
    scratch_ = CDDCommonVariant(services_.putFloatValue(nameOf(variable), value));
}

void MethodRun::assignVariable(DDLong destination, DDLong source)
{
    scratch_ = CDDCommonVariant(services_.assignVariable(nameOf(destination), nameOf(source)));
}

void MethodRun::saveValues() { services_.saveValues(); }

void MethodRun::setAccess(int access)
{
    scratch_ = CDDCommonVariant(static_cast<long>(services_.setAccess(access)));
}

void MethodRun::report(const std::string& message)
{
    ac_.report(CStrPP((std::string(kReportPrefix) + message).c_str()));
}

void MethodRun::setLocalVariables(std::initializer_list<MethodLocal> locals)
{
    // The collection passes to the services with setLocalVariables; the
    // values stay the run's and are released with its list, after the
    // services are gone.
    auto collection = std::make_unique<CVBCollection>();
    for (const MethodLocal& local : locals) {
        // A non-null text picks the text variant; otherwise the number is used.
        CDDCommonVariant* value =
            list_.add(local.text != nullptr ? new CDDCommonVariant(local.text) : new CDDCommonVariant(local.number));
        collection->Add(CStrPP(local.name), value);
    }
    services_.setLocalVariables(collection.release());
}

// ---- the frame ---------------------------------------------------------------

namespace {

// The abort handler: an aborted run answers -2.
void abortHandler(MethodBuiltins& services) { services.setReturnCode(-2); }

}  // namespace

int runMethodFrame(AttributeCalculation& ac, int ctx, CDDObject* method, int arg, bool continueOnAbort,
                   CalculationHost* host, MethodStatements statements)
{
    // Any of these being missing, or a null from createMethodBuiltins below, answers -1 before any
    // statement runs.
    if (host == nullptr || method == nullptr || method->getcDefinition() == nullptr || statements == nullptr)
        return -1;

    CDDCommonVariant scratch;
    // The list is declared before the services so that, on every way out,
    // the services (which hold the locals collection) go before the values.
    OwnedObjectList list;
    std::unique_ptr<MethodBuiltins> services(host->createMethodBuiltins(ctx));
    if (!services) return -1;
    services->bindMethod(ctx, host, method->getcDefinition(), arg);

    MethodRun run(ac, *services, list, scratch, continueOnAbort);
    try {
        try {
            statements(run);
        } catch (int) {
            abortHandler(*services);
        }
    } catch (const MethodRun::UndefinedItem& undefined) {
        services.reset();
        // Example: an undefined id 42 in a method named M is reported as the prefix followed by
        // "item 42 not defined (execute M)". The services are deleted first, and their return code
        // is never read.
        ac.report(CStrPP((std::string(kReportPrefix) + "item " + std::to_string(undefined.id) +
                          " not defined (execute " + method->getcDefinition()->getName().str() + ")")
                             .c_str()));
        return -1;
    }

    // The end.
    const int returnCode = services->getReturnCode();
    services.reset();
    return returnCode;
}
