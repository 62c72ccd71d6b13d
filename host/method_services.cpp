// Scripted method services of the reference host: prompts are answered and
// abort requests made from the host's MethodScript, and every call is written
// to its transcript.
#include <cstdio>

#include "reference_host.h"

namespace {

std::string q(const CStrPP& s) { return ddsupport::quoted(s.getText()); }

}  // namespace

class ScriptedMethodBuiltins : public MethodBuiltins {
public:
    explicit ScriptedMethodBuiltins(ReferenceHost& host, int ctx) : host_(host), ctx_(ctx)
    {
        ++host_.livingServices_;
        returnCode_ = host_.script_.returnCode;
    }
    ~ScriptedMethodBuiltins() override
    {
        delete locals_;
        --host_.livingServices_;
    }

    void bindMethod(int ctx, CalculationHost*, const CDDDefinition* method, int arg) override
    {
        say("bindMethod(" + std::to_string(ctx) + ", " + (method ? describeDefinition(*method) : "<null>") + ", " +
            std::to_string(arg) + ")");
    }
    void setLocalVariables(CVBCollection* locals) override
    {
        std::string line = "setLocalVariables(";
        if (locals != nullptr) {
            bool first = true;
            for (const auto& [name, value] : locals->items()) {
                line += (first ? "" : ", ") + name.str() + "=" + (value ? value->describe() : "null");
                first = false;
            }
        }
        say(line + ")");
        if (locals != locals_) delete locals_;
        locals_ = locals;
    }
    int getReturnCode() override
    {
        say("getReturnCode() = " + std::to_string(returnCode_));
        return returnCode_;
    }
    void setReturnCode(int code) override
    {
        say("setReturnCode(" + std::to_string(code) + ")");
        returnCode_ = code;
    }
    bool isAbortRequested() override
    {
        bool abort = false;
        auto& q = host_.script_.abortRequests;
        if (!q.empty()) {
            abort = q.front();
            q.pop_front();
        }
        say(std::string("isAbortRequested() = ") + (abort ? "true" : "false"));
        return abort;
    }
    void abortMethod(int reason) override { say("abortMethod(" + std::to_string(reason) + ")"); }
    int showMessage(const CStrPP& text, int flags) override
    {
        say("showMessage(" + q(text) + ", " + std::to_string(flags) + ")");
        return 0;
    }
    bool putFloatValue(const CStrPP& variable, float value) override
    {
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(value));
        say("putFloatValue(" + variable.str() + ", " + buf + ")");
        ddsupport::JournalPause pause;
        return write(variable, CDDCommonVariant(static_cast<double>(value)));
    }
    int promptVariableValue(const CStrPP& prompt, int flags, const CStrPP& variable) override
    {
        say("promptVariableValue(" + q(prompt) + ", " + std::to_string(flags) + ", " + variable.str() + ")");
        auto& answers = host_.script_.promptAnswers;
        if (!answers.empty()) {
            const auto v = parseNumber(answers.front());
            answers.pop_front();
            ddsupport::JournalPause pause;
            if (v) write(variable, *v);
        }
        return 0;
    }
    bool putIntValue(const CStrPP& variable, int value) override
    {
        say("putIntValue(" + variable.str() + ", " + std::to_string(value) + ")");
        ddsupport::JournalPause pause;
        return write(variable, CDDCommonVariant(value));
    }
    int getIntValue(const CStrPP& variable) override
    {
        const int v = read(variable).getInt();
        say("getIntValue(" + variable.str() + ") = " + std::to_string(v));
        return v;
    }
    bool putLongValue(const CStrPP& variable, DDLong value) override
    {
        say("putLongValue(" + variable.str() + ", " + std::to_string(value) + ")");
        ddsupport::JournalPause pause;
        return write(variable, CDDCommonVariant(static_cast<int>(value)));
    }
    DDLong setAccess(int access) override
    {
        say("setAccess(" + std::to_string(access) + ")");
        return 0;
    }
    DDLong getLongValue(const CStrPP& variable) override
    {
        const DDLong v = read(variable).getLong();
        say("getLongValue(" + variable.str() + ") = " + std::to_string(v));
        return v;
    }
    void saveValues() override
    {
        say("saveValues()");
        for (const auto& [id, value] : pending_) host_.store_.setValue(id, value);
        pending_.clear();
    }
    bool assignVariable(const CStrPP& destination, const CStrPP& source) override
    {
        say("assignVariable(" + destination.str() + ", " + source.str() + ")");
        return write(destination, read(source));
    }
    void sendReadCommand(const CStrPP& command) override
    {
        say("sendReadCommand(" + command.str() + ")");
        ddsupport::JournalPause pause;
        for (const CDDDefinition& v : transferred(command, false)) {
            const auto it = host_.script_.device.find(v.getID());
            if (it != host_.script_.device.end()) pending_.insert_or_assign(v.getID(), it->second);
        }
    }
    void sendWriteCommand(const CStrPP& command) override
    {
        say("sendWriteCommand(" + command.str() + ")");
        ddsupport::JournalPause pause;
        for (const CDDDefinition& v : transferred(command, true))
            host_.script_.device.insert_or_assign(v.getID(), read(v.getName()));
    }

private:
    void say(const std::string& line)
    {
        host_.script_.transcript.push_back(line);
        ddsupport::journalRecord("MethodBuiltins::" + line);
    }

    bool write(const CStrPP& variable, const CDDCommonVariant& value)
    {
        const DDLong id = host_.store_.idOf(variable.str());
        if (id < 0) return false;
        pending_.insert_or_assign(id, value);
        return true;
    }

    CDDCommonVariant read(const CStrPP& variable) const
    {
        ddsupport::JournalPause pause;
        const DDLong id = host_.store_.idOf(variable.str());
        const auto it = pending_.find(id);
        if (it != pending_.end()) return it->second;
        return host_.store_.value(id);
    }

    // The variables a command transfers: its request set for a write, its
    // reply set for a read.
    std::vector<CDDDefinition> transferred(const CStrPP& command, bool request) const
    {
        const DDLong id = host_.store_.idOf(command.str());
        const auto it = host_.store_.transactions().find({id, 0});
        if (it == host_.store_.transactions().end()) return {};
        const auto& set = request ? it->second.request : it->second.reply;
        return set ? *set : std::vector<CDDDefinition>{};
    }

    ReferenceHost& host_;
    int ctx_;
    int returnCode_ = 0;
    CVBCollection* locals_ = nullptr;
    std::map<DDLong, CDDCommonVariant> pending_;
};

MethodBuiltins* ReferenceHost::createMethodBuiltins(int ctx)
{
    ddsupport::journalRecord("CalculationHost::createMethodBuiltins(" + std::to_string(ctx) + ")");
    return new ScriptedMethodBuiltins(*this, ctx);
}
