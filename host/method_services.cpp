// Scripted method services of the reference host: prompts are answered, abort
// requests made and a device simulated from the host's MethodScript, and
// every call is written to its transcript.
#include <cstdio>
#include <stdexcept>

#include "reference_host.h"

namespace {

using Op = MethodEvent::Op;

// Gives each op the name that transcript and journal lines start with; an op outside the listed
// ones shows as ?.
const char* opName(Op op)
{
    switch (op) {
    case Op::Create: return "create";
    case Op::Bind: return "bind";
    case Op::Locals: return "locals";
    case Op::Message: return "message";
    case Op::Prompt: return "prompt";
    case Op::GetInt: return "getInt";
    case Op::GetLong: return "getLong";
    case Op::PutInt: return "putInt";
    case Op::PutLong: return "putLong";
    case Op::PutFloat: return "putFloat";
    case Op::Assign: return "assign";
    case Op::Save: return "save";
    case Op::ReadCommand: return "readCommand";
    case Op::WriteCommand: return "writeCommand";
    case Op::SetAccess: return "setAccess";
    case Op::AbortQuery: return "abortQuery";
    case Op::AbortMethod: return "abortMethod";
    case Op::SetReturnCode: return "setReturnCode";
    case Op::GetReturnCode: return "getReturnCode";
    case Op::Destroyed: return "destroyed";
    }
    return "?";
}

std::string floatText(double v)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.9g", v);
    std::string s = buf;
    // The %.9g format drops the point from whole numbers, so one is added: 3.0 prints as 3 and
    // becomes 3.0, while 1e+20, nan and inf already contain e, n or i and stay as they are.
    if (s.find_first_of(".eni") == std::string::npos) s += ".0";
    return s;
}

// A value as the transcript shows it: integers plain, floats with a point,
// texts quoted.
std::string show(const CDDCommonVariant& v)
{
    switch (v.kind()) {
    case CDDCommonVariant::Kind::Empty: return "empty";
    case CDDCommonVariant::Kind::Double: return floatText(v.getDouble());
    case CDDCommonVariant::Kind::Text: return ddsupport::quoted(v.getText().getText());
    case CDDCommonVariant::Kind::Bool: return v.getBool() ? "true" : "false";
    // Int and Long both fall here and print through getLong.
    default: return std::to_string(v.getLong());
    }
}

using NamedValues = std::vector<std::pair<std::string, CDDCommonVariant>>;

std::string list(const NamedValues& values)
{
    std::string s;
    // Joins pairs as name=value with commas, for example a=1, b=2.5; an empty list gives an empty
    // string.
    for (const auto& [name, value] : values) s += (s.empty() ? "" : ", ") + name + "=" + show(value);
    return s;
}

}  // namespace

std::vector<std::string> MethodScript::calls() const
{
    std::vector<std::string> out;
    // Every event in order, including the create lines that createMethodBuiltins records.
    for (const MethodEvent& e : events) out.push_back(e.text);
    return out;
}

std::vector<std::string> MethodScript::effects() const
{
    std::vector<std::string> out;
    for (const MethodEvent& e : events)
        if (e.isEffect()) out.push_back(e.text);
    return out;
}

class ScriptedMethodBuiltins : public MethodBuiltins {
public:
    // Each service object counts itself in the host's livingServices_ until destroyed and starts
    // from the script's return code.
    ScriptedMethodBuiltins(ReferenceHost& host, int ctx) : host_(host), script_(host.script_), ctx_(ctx)
    {
        ++host_.livingServices_;
        returnCode_ = script_.returnCode;
    }
    ~ScriptedMethodBuiltins() override
    {
        // Writes still pending at destruction were never saved, and the destroyed event lists them
        // so a transcript shows which values were lost.
        NamedValues unsaved(pending_.begin(), pending_.end());
        say(Op::Destroyed, list(unsaved));
        delete locals_;
        --host_.livingServices_;
    }
    ScriptedMethodBuiltins(const ScriptedMethodBuiltins&) = delete;
    ScriptedMethodBuiltins& operator=(const ScriptedMethodBuiltins&) = delete;

    void bindMethod(int ctx, CalculationHost* host, const CDDDefinition* method, int arg) override
    {
        // The fault check runs before the argument checks, so a scripted fault here throws even
        // when host and context would match.
        fault(Op::Bind);
        std::string m = method ? method->getName().str() + " #" + std::to_string(method->getID()) : "<null>";
        // A wrong host or context is recorded as a script error; the bind is still logged, not
        // refused.
        if (host != &host_) error("bindMethod with another host");
        if (ctx != ctx_) error("bindMethod with another context than createMethodBuiltins");
        say(Op::Bind, "ctx " + std::to_string(ctx) + ", " + m + ", arg " + std::to_string(arg));
    }
    void setLocalVariables(CVBCollection* locals) override
    {
        // The services own the collection (not the values in it) from the
        // call on.
        if (locals != locals_) delete locals_;
        // Passing the same collection again keeps it, while a different one replaces and deletes
        // the old; the destructor deletes the last one held.
        locals_ = locals;
        fault(Op::Locals);
        std::string line;
        if (locals != nullptr) {
            for (const auto& [name, value] : locals->items())
                line += (line.empty() ? "" : ", ") + name.str() + "=" + (value ? show(*value) : "null");
        }
        say(Op::Locals, line);
    }
    int getReturnCode() override
    {
        fault(Op::GetReturnCode);
        say(Op::GetReturnCode, "", " = " + std::to_string(returnCode_));
        return returnCode_;
    }
    void setReturnCode(int code) override
    {
        fault(Op::SetReturnCode);
        say(Op::SetReturnCode, std::to_string(code));
        returnCode_ = code;
    }
    bool isAbortRequested() override
    {
        fault(Op::AbortQuery);
        // The query count is raised first, so the first query asks the abort plan about query 1.
        const bool abort = script_.abortPlan.answer(++script_.abortQueries);
        say(Op::AbortQuery, "", abort ? " = true" : " = false");
        return abort;
    }
    void abortMethod(int reason) override
    {
        fault(Op::AbortMethod);
        say(Op::AbortMethod, std::to_string(reason));
    }
    int showMessage(const CStrPP& text, int flags) override
    {
        fault(Op::Message);
        say(Op::Message, ddsupport::quoted(text.getText()) + flagsText(flags));
        return 0;
    }
    bool putFloatValue(const CStrPP& variable, float value) override
    {
        fault(Op::PutFloat);
        const bool ok = write(variable.str(), CDDCommonVariant(static_cast<double>(value)));
        // The transcript shows the float widened to double, so 0.1f appears as 0.100000001.
        say(Op::PutFloat, variable.str() + ", " + floatText(value), ok ? "" : " refused");
        return ok;
    }
    int promptVariableValue(const CStrPP& prompt, int flags, const CStrPP& variable) override
    {
        fault(Op::Prompt);
        std::string answer = "none";
        auto& answers = script_.promptAnswers;
        // Answers are used in script order, one per prompt; a prompt with none left records an
        // error and logs none.
        if (answers.empty()) {
            error("prompt without an answer for " + variable.str());
        } else {
            const auto v = parseNumber(answers.front());
            // An answer that is not a number is still consumed, so later prompts take the answers
            // after it.
            if (!v) error("prompt answer is no number: " + answers.front());
            answers.pop_front();
            if (v) answer = show(*v) + (write(variable.str(), *v) ? "" : " refused");
        }
        say(Op::Prompt, ddsupport::quoted(prompt.getText()) + flagsText(flags) + ", " + variable.str(),
            " <- " + answer);
        // The prompt returns 0 whatever happened to the answer.
        return 0;
    }
    bool putIntValue(const CStrPP& variable, int value) override
    {
        fault(Op::PutInt);
        const bool ok = write(variable.str(), CDDCommonVariant(value));
        say(Op::PutInt, variable.str() + ", " + std::to_string(value), ok ? "" : " refused");
        return ok;
    }
    int getIntValue(const CStrPP& variable) override
    {
        fault(Op::GetInt);
        const int v = read(variable.str()).getInt();
        say(Op::GetInt, variable.str(), " = " + std::to_string(v));
        return v;
    }
    bool putLongValue(const CStrPP& variable, DDLong value) override
    {
        fault(Op::PutLong);
        const bool ok = write(variable.str(), CDDCommonVariant(static_cast<int>(value)));
        say(Op::PutLong, variable.str() + ", " + std::to_string(value), ok ? "" : " refused");
        return ok;
    }
    DDLong setAccess(int access) override
    {
        fault(Op::SetAccess);
        say(Op::SetAccess, std::to_string(access));
        return 0;
    }
    DDLong getLongValue(const CStrPP& variable) override
    {
        fault(Op::GetLong);
        const DDLong v = read(variable.str()).getLong();
        say(Op::GetLong, variable.str(), " = " + std::to_string(v));
        return v;
    }
    void saveValues() override
    {
        fault(Op::Save);
        NamedValues committed(pending_.begin(), pending_.end());
        // Only here do pending writes reach the store; until then only this object's own reads see
        // them.
        for (const auto& [name, value] : pending_) host_.store_.setValue(host_.store_.idOf(name), value);
        pending_.clear();
        say(Op::Save, list(committed));
    }
    bool assignVariable(const CStrPP& destination, const CStrPP& source) override
    {
        fault(Op::Assign);
        // The source is read through pending writes first, so an assign after an unsaved put
        // copies the new value.
        const CDDCommonVariant value = read(source.str());
        const bool ok = write(destination.str(), value);
        say(Op::Assign, destination.str() + ", " + source.str(),
            std::string(" = ") + show(value) + (ok ? "" : " refused"));
        return ok;
    }
    void sendReadCommand(const CStrPP& command) override
    {
        fault(Op::ReadCommand);
        NamedValues loaded;
        for (const std::string& variable : transferred(command.str(), false)) {
            const auto it = script_.device.find(variable);
            // Variables the simulated device has no value for are skipped and keep their pending
            // or stored value.
            if (it == script_.device.end()) continue;
            // Read results go to pending, not the store, and need saveValues to be kept.
            pending_.insert_or_assign(variable, it->second);
            loaded.emplace_back(variable, it->second);
        }
        say(Op::ReadCommand, command.str() + (loaded.empty() ? "" : ": " + list(loaded)));
    }
    void sendWriteCommand(const CStrPP& command) override
    {
        fault(Op::WriteCommand);
        NamedValues sent;
        for (const std::string& variable : transferred(command.str(), true)) {
            // Each value sent is what this object would read, pending first and then the store; an
            // unknown name sends 0 and records an error.
            const CDDCommonVariant value = read(variable);
            script_.device.insert_or_assign(variable, value);
            sent.emplace_back(variable, value);
        }
        say(Op::WriteCommand, command.str() + (sent.empty() ? "" : ": " + list(sent)));
    }

private:
    static std::string flagsText(int flags) { return flags == 0 ? "" : ", flags " + std::to_string(flags); }

    // Each line goes both to the journal, prefixed with MethodBuiltins::, and to the script's
    // events behind calls and effects.
    void say(Op op, const std::string& args, const std::string& result = "")
    {
        std::string line = std::string(opName(op)) + "(" + args + ")" + result;
        ddsupport::journalRecord("MethodBuiltins::" + line);
        script_.events.push_back({op, std::move(line)});
    }

    void error(const std::string& what) { script_.errors.push_back(what); }

    void fault(Op op)
    {
        // Counts calls per op, including a call that then throws; throwAt {op, n} throws on the
        // n-th call of that op before it does anything else.
        const int n = ++script_.callCounts[op];
        if (script_.throwAt && script_.throwAt->op == op && script_.throwAt->call == n)
            throw std::runtime_error(std::string("scripted fault in ") + opName(op));
    }

    bool known(const std::string& name)
    {
        if (host_.store_.idOf(name) >= 0) return true;
        error("unknown item: " + name);
        return false;
    }

    bool write(const std::string& variable, const CDDCommonVariant& value)
    {
        ddsupport::JournalPause pause;
        // Unknown names and names the script refuses are not pended, and the caller then logs
        // refused.
        if (!known(variable) || script_.refusedWrites.count(variable) != 0) return false;
        pending_.insert_or_assign(variable, value);
        return true;
    }

    CDDCommonVariant read(const std::string& variable)
    {
        ddsupport::JournalPause pause;
        // An unknown name reads as 0 after the error is recorded.
        if (!known(variable)) return CDDCommonVariant(0);
        const auto it = pending_.find(variable);
        // Pending writes win over the store, so reads see this object's own unsaved writes.
        if (it != pending_.end()) return it->second;
        return host_.store_.value(host_.store_.idOf(variable));
    }

    // The variables a command transfers: from the script, else the store's
    // reply set for a read and request set for a write.
    std::vector<std::string> transferred(const std::string& command, bool request)
    {
        ddsupport::JournalPause pause;
        // An unknown command records an error and transfers nothing.
        if (!known(command)) return {};
        const auto scripted = script_.commandVariables.find(command);
        if (scripted != script_.commandVariables.end()) return scripted->second;
        // Only transaction number 0 of the command is looked up.
        const auto it = host_.store_.transactions().find({host_.store_.idOf(command), 0});
        if (it == host_.store_.transactions().end()) return {};
        const auto& set = request ? it->second.request : it->second.reply;
        std::vector<std::string> names;
        // A transaction without the needed set transfers nothing.
        if (set)
            for (const CDDDefinition& d : *set) names.push_back(d.getName().str());
        return names;
    }

    ReferenceHost& host_;
    MethodScript& script_;
    int ctx_;
    int returnCode_ = 0;
    CVBCollection* locals_ = nullptr;
    // Writes not yet saved, keyed by variable name; a later write to a name replaces the earlier
    // value.
    std::map<std::string, CDDCommonVariant> pending_;
};

MethodBuiltins* ReferenceHost::createMethodBuiltins(int ctx)
{
    ddsupport::journalRecord("CalculationHost::createMethodBuiltins(" + std::to_string(ctx) + ")");
    const bool none = script_.createReturnsNull;
    // The create event is recorded even when the script makes creation return null.
    script_.events.push_back({Op::Create, "create(ctx " + std::to_string(ctx) + ")" + (none ? " = null" : "")});
    if (none) return nullptr;
    // The caller gets the new object and must delete it; its destructor records the destroyed
    // event and releases the locals.
    return new ScriptedMethodBuiltins(*this, ctx);
}
