// The frame every method runs in, and the statements a method body is made of.
//
// A run: the scratch value and the run's object list are created, the host
// gives a new MethodBuiltins object, which is bound to the run; the method's
// statements run, guarded by the abort handler; at the end the return code is
// read from the services, the services are deleted, the list releases what it
// holds and the code is the run's result (-2 after an abort).
//
// An abort leaves the statements as the integer exception 0. It is raised by
// the abort check that follows every message, prompt and command, when the
// host requests an abort and the run does not continue on abort, and by a
// method's own abort statement.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "attribute_calculation.h"
#include "owned_object_list.h"

// One local variable of a method, handed to the services before its first
// message or prompt: an integer or a text.
struct MethodLocal {
    MethodLocal(const char* name, int value) : name(name), number(value) {}
    MethodLocal(const char* name, const char* value) : name(name), text(value) {}

    const char* name;
    int number = 0;
    const char* text = nullptr;  // null for an integer
};

// The statements of one method run. Variables and commands are given by item
// id; each call names them anew by their definition's name. The four
// operations showMessage, promptVariableValue, sendReadCommand and
// sendWriteCommand end with the abort check. Every service result is kept in
// the run's scratch value.
class MethodRun {
public:
    MethodRun(AttributeCalculation& ac, MethodBuiltins& services, OwnedObjectList& list, CDDCommonVariant& scratch,
              bool continueOnAbort)
        : ac_(ac), services_(services), list_(list), scratch_(scratch), continueOnAbort_(continueOnAbort)
    {
    }
    MethodRun(const MethodRun&) = delete;
    MethodRun& operator=(const MethodRun&) = delete;

    // ---- statements followed by the abort check ----
    void showMessage(const char* text);
    void promptVariableValue(const char* prompt, DDLong variable);
    void sendReadCommand(DDLong command);
    void sendWriteCommand(DDLong command);

    // ---- values ----
    int getIntValue(DDLong variable);
    DDLong getLongValue(DDLong variable);
    void putIntValue(DDLong variable, int value);
    void putLongValue(DDLong variable, DDLong value);
    void putFloatValue(DDLong variable, float value);
    void assignVariable(DDLong destination, DDLong source);
    void saveValues();
    void setAccess(int access);

    // Hands the method's local variables over, in the order given.
    void setLocalVariables(std::initializer_list<MethodLocal> locals);

    // Reports a message of the run through the host's error reporter (with
    // the prefix of every report).
    void report(const std::string& message);

    // The method's own abort: leaves the statements whatever the flag.
    [[noreturn]] void abortMethod();

    // Raised when an item the method names has no definition (build-all has
    // not run); the frame reports it and answers -1.
    struct UndefinedItem {
        DDLong id;
    };

private:
    CStrPP nameOf(DDLong id) const;
    void abortCheck();

    AttributeCalculation& ac_;
    MethodBuiltins& services_;
    OwnedObjectList& list_;
    CDDCommonVariant& scratch_;
    const bool continueOnAbort_;
};

using MethodStatements = void (*)(MethodRun& run);

// The body of a method: one run of its statements in the frame.
int runMethodFrame(AttributeCalculation& ac, int ctx, CDDObject* method, int arg, bool continueOnAbort,
                   CalculationHost* host, MethodStatements statements);

// The entry of a method with these statements (the MethodBody the dispatch
// calls).
template <MethodStatements Statements>
int methodEntry(AttributeCalculation& ac, int ctx, CDDObject* method, int arg, bool continueOnAbort,
                CalculationHost* host)
{
    return runMethodFrame(ac, ctx, method, arg, continueOnAbort, host, Statements);
}
