// ddhost: loads the device package with the reference host and inspects it.
//
//   ddhost [--package PATH] [--set NAME=VALUE]... COMMAND
//   COMMAND: info | items | show ITEM | validity ITEM | run METHOD | dump | store | register | unregister
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "item_json.h"
#include "session.h"

namespace {

// Prints the message to standard error after the program's name and returns 1, so a caller can end
// with "return fail(...)" as its exit status; the option helpers below use it only for the message
// and drop the 1.
int fail(const std::string& message)
{
    std::cerr << "ddhost: " << message << "\n";
    return 1;
}

// What a number given on the command line may be.
const char* const kNumberRule = "not a decimal number (an integer within 32 bits, or a float)";
const char* const kIntegerRule = "not a decimal integer within 32 bits";

// The value of an integer option; nullopt after the message.
std::optional<int> integerOption(const char* option, const std::string& text, int low = INT_MIN)
{
    // The text must hold a whole decimal integer within 32 bits; anything else is refused here
    // with kIntegerRule.
    const std::optional<int> v = parseInteger(text);
    if (!v) {
        fail(std::string(option) + " " + text + ": " + kIntegerRule);
        return std::nullopt;
    }
    // low defaults to INT_MIN, so only callers that pass a bound meet this check: "--abort-at 0"
    // passes low 1 and is refused as "not from 1 to 2147483647".
    if (*v < low) {
        fail(std::string(option) + " " + text + ": not from " + std::to_string(low) + " to " + std::to_string(INT_MAX));
        return std::nullopt;
    }
    return v;
}

// A NAME=VALUE of --set or --device: the variable's name and its value; nullopt
// after the message.
std::optional<std::pair<std::string, CDDCommonVariant>> variableValue(PackageSession& session, const char* option,
                                                                      const std::string& text)
{
    // Splits at the first '=': "level=1=2" gives the name "level" and the value "1=2", which then
    // fails the number check below.
    const auto eq = text.find('=');
    if (eq == std::string::npos) {
        fail(std::string(option) + " needs NAME=VALUE: " + text);
        return std::nullopt;
    }
    const std::string name = text.substr(0, eq);
    const std::string value = text.substr(eq + 1);
    const DDLong id = session.host().store().idOf(name);
    // A negative id short-circuits the test, so item() is only called on an id the store knows;
    // only variables may take a value.
    if (id < 0 || session.host().store().item(id)->getcDefinition()->getKind() != DD_OBJ_VARIABLE) {
        fail(std::string(option) + " " + text + ": no variable: " + name);
        return std::nullopt;
    }
    std::optional<CDDCommonVariant> v = parseNumber(value);
    if (!v) {
        fail(std::string(option) + " " + text + ": " + kNumberRule + ": " + value);
        return std::nullopt;
    }
    return std::pair{name, *v};
}

// Pretty output is indented by two spaces, else the object is one line; with the replace handler,
// bytes that are not valid UTF-8 are replaced, so the dump does not throw on them.
void print(const Json& j, bool pretty = false)
{
    std::cout << (pretty ? j.dump(2, ' ', false, Json::error_handler_t::replace)
                         : j.dump(-1, ' ', false, Json::error_handler_t::replace))
              << "\n";
}

// Gives an empty (null) Json when the package has no information export or it returns no object;
// the info command then adds its own keys to it.
Json identity(PackageLibrary& lib)
{
    Json j;
    if (lib.getInformation == nullptr) return j;
    std::unique_ptr<DeviceInformationInterface> info(lib.getInformation());
    if (!info) return j;
    auto t = [](const CStrPP& s) { return bytesToJsonText(s.str()); };
    j["manufacturerName"] = t(info->getManufacturerName());
    j["manufacturerId"] = info->getManufacturerId();
    j["identNumber"] = info->getIdentNumber();
    j["deviceName"] = t(info->getDeviceName());
    j["description"] = t(info->getDescription());
    j["helpFileName"] = t(info->getHelpFileName());
    j["numbers"] = Json::array({info->getNumberA(), info->getNumberB(), info->getNumberC(), info->getNumberD(),
                                info->getNumberE(), info->getNumberF()});
    Json menus = Json::object();
    // Asks the package for the menu name of each listed role, keyed by the role's number as text.
    for (int role : {0, 1, 2, 4, 6, 8, 9, 14, 15, 10007}) menus[std::to_string(role)] = t(info->getMenuName(role));
    j["menuNames"] = menus;
    j["specialItemNames"] =
        Json::array({t(info->getSpecialItemName(0)), t(info->getSpecialItemName(1)), t(info->getSpecialItemName(2))});
    j["propertyNames"] = t(info->getPropertyNames());
    j["modulePath"] = t(info->getModulePath());
    j["modulePathWithoutExtension"] = t(info->getModulePathWithoutExtension());
    j["versionLabel"] = t(info->getVersionLabel());
    j["fileVersion"] = t(info->getFileVersion());
    j["packageVersion"] = t(info->getPackageVersion());
    j["technicalDescription"] = t(info->getTechnicalDescription());
    j["buildDate"] = t(info->getBuildDate());
    return j;
}

// One line of the items command: id, name and kind for every item, plus type code and class mask
// for variables.
Json itemLine(const CDDObject& item)
{
    const CDDDefinition* def = item.getcDefinition();
    Json j;
    j["id"] = def->getID();
    j["name"] = bytesToJsonText(def->getName().str());
    j["kind"] = def->getKind();
    if (const auto* v = dynamic_cast<const CDDVariable*>(&item)) {
        // A variable without a type object gets a JSON null rather than a code.
        j["typeCode"] = v->type() ? Json(v->type()->code()) : Json(nullptr);
        std::uint32_t mask = 0;
        // Each set class bit b sets bit b of the mask: bits 0 and 3 give 9.
        for (int b : v->varClass().setBits()) mask |= 1u << b;
        j["classMask"] = mask;
    }
    return j;
}

// Adds "valid" only when the session gives the item a validity, so items without one keep their
// description unchanged.
Json withValidity(PackageSession& s, DDLong id, Json j)
{
    if (const auto valid = s.validity(id)) j["valid"] = *valid;
    return j;
}

}  // namespace

// Parses the command line, opens the package, applies --set values, runs the single chosen
// subcommand and returns the exit status.
int inspect(int argc, char** argv)
{
    CLI::App app{"ddhost: loads the device package with the reference host and inspects it"};
    app.require_subcommand(1);
    // The global options may follow the command too (the commands made below
    // pass the options they do not know on to the program).
    app.fallthrough();
    std::string package = PackageLibrary::defaultPath();
    std::vector<std::string> sets;
    std::string context = "0";
    app.add_option("--package", package, "the package library to load (a bare file name: in the current folder)");
    app.add_option("--set", sets, "NAME=VALUE: a variable's current value (int or float) set before the command");
    app.add_option("--context", context, "the context value passed with every request (an integer)");

    auto* info = app.add_subcommand("info", "the device's identity and what the package holds");
    auto* items = app.add_subcommand("items", "every defined item, one JSON line each");
    std::string item;
    auto* show = app.add_subcommand("show", "one item's attributes");
    show->add_option("item", item, "item name or id")->required();
    auto* validity = app.add_subcommand("validity", "one variable's, menu's or method's validity");
    validity->add_option("item", item, "item name or id")->required();
    auto* run = app.add_subcommand("run", "run a method with scripted answers");
    run->add_option("method", item, "method name or id")->required();
    std::vector<std::string> answers;
    std::vector<std::string> abortAt;
    std::vector<std::string> deviceValues;
    std::vector<std::string> transfers;
    std::string arg = "0";
    std::string returnCode = "0";
    bool continueOnAbort = false;
    bool abortAlways = false;
    run->add_option("--answer", answers, "an answer to the next prompt (repeatable)");
    run->add_option("--abort-at", abortAt, "the abort checks (counted from 1) that see an abort request");
    run->add_flag("--abort-always", abortAlways, "every abort check sees an abort request");
    run->add_option("--device", deviceValues, "NAME=VALUE: a value the device holds for a variable (int or float)");
    run->add_option("--transfers", transfers,
                    "COMMAND=VAR[,VAR...]: the variables a command transfers (else the command's transaction sets)");
    run->add_option("--arg", arg, "the caller's argument (an integer)");
    run->add_option("--return-code", returnCode, "what the method services report as return code (an integer)");
    run->add_flag("--continue-on-abort", continueOnAbort, "do not act on abort requests");
    auto* dump = app.add_subcommand("dump", "every item's attributes, one JSON line per item in id order");
    auto* storeCalls =
        app.add_subcommand("store", "the package's calls on the item store during build-all, one JSON line each");
    auto* reg = app.add_subcommand("register", "call DllRegisterServer");
    auto* unreg = app.add_subcommand("unregister", "call DllUnregisterServer");

    // The option parser takes "--name=" for the option without a value and
    // reads the next word as its value: an empty value is refused instead.
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        // Words after "--" are plain arguments, so they are not checked for an empty value.
        if (word == "--") break;
        // Only words whose one '=' is the last character are refused: "--set=" is, while
        // "--set=a=" is not, because its first '=' comes earlier; "--=" is too short to count.
        if (word.size() > 3 && word.starts_with("--") && word.find('=') == word.size() - 1)
            return fail(std::string(word) + ": empty value");
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A word where the command belongs is named.
        if (app.get_subcommands().empty() && !app.remaining().empty())
            return fail("unknown command: " + app.remaining().front() + " (see --help)");
        return app.exit(e);
    }

    // An empty path is refused here, before the session tries to load it.
    if (package.empty()) return fail("--package: no file given");
    // --context is checked before the package is loaded, so a bad number fails without loading
    // anything.
    const std::optional<int> ctx = integerOption("--context", context);
    if (!ctx) return 1;

    PackageSession session;
    if (!session.open(package)) return fail(session.error());

    // The values go into the store in the order given, after the package is open and before any
    // command reads them.
    for (const std::string& s : sets) {
        const auto v = variableValue(session, "--set", s);
        if (!v) return 1;
        session.host().store().setValue(session.host().store().idOf(v->first), v->second);
    }

    if (*info) {
        Json j = identity(session.library());
        j["items"] = session.host().store().ids().size();
        // The data-category count is included only when the package has that export; the table
        // itself is not printed.
        if (session.library().getAttributeCalcDataCategory != nullptr) {
            const std::uint16_t* table = nullptr;
            int count = 0;
            session.library().getAttributeCalcDataCategory(&table, &count);
            j["dataCategoryCount"] = count;
        }
        print(j, true);
        return 0;
    }
    if (*items) {
        for (DDLong id : session.host().store().ids()) print(itemLine(*session.host().store().item(id)));
        return 0;
    }
    if (*show || *validity) {
        // Names and ids are both accepted; a negative result means the text matched no item.
        const DDLong id = session.resolve(item);
        if (id < 0) return fail("unknown item: " + item);
        if (*validity) {
            // Only some items have a validity; for the rest the session gives nothing and the
            // command fails.
            const auto v = session.validity(id, *ctx);
            if (!v) return fail("item has no validity: " + item);
            print(Json{{"id", id}, {"name", bytesToJsonText(session.host().store().item(id)->getcDefinition()->getName().str())},
                       {"valid", *v}});
            return 0;
        }
        print(withValidity(session, id, describeItem(*session.attributes(id, *ctx))), true);
        return 0;
    }
    if (*run) {
        const DDLong id = session.resolve(item);
        if (id < 0) return fail("unknown item: " + item);
        // Checked before any script is built, so a non-method is refused without touching the
        // script.
        if (session.host().store().item(id)->getcDefinition()->getKind() != DD_OBJ_METHOD)
            return fail("not a method: " + item);
        auto& script = session.host().script();
        for (const auto& a : answers) {
            // Each answer must read as a number, but the original text is what the script hands to
            // the prompt.
            if (!parseNumber(a)) return fail("--answer " + a + ": " + kNumberRule);
            script.promptAnswers.push_back(a);
        }
        std::set<int> abortQueries;
        for (const std::string& a : abortAt) {
            const std::optional<int> query = integerOption("--abort-at", a, 1);
            if (!query) return 1;
            abortQueries.insert(*query);
        }
        // --abort-always takes precedence: with it, any --abort-at values are checked but not
        // used.
        if (abortAlways)
            script.abortPlan = AbortPlan::always();
        else if (!abortQueries.empty())
            script.abortPlan = AbortPlan::atQueries(abortQueries);
        for (const std::string& s : deviceValues) {
            auto v = variableValue(session, "--device", s);
            if (!v) return 1;
            script.device.insert_or_assign(v->first, v->second);
        }
        const std::optional<int> argument = integerOption("--arg", arg);
        // The return code is parsed only when --arg parsed, so a bad --arg leaves code empty too
        // and the single check below covers both; *argument is then known to hold a value.
        const std::optional<int> code = argument ? integerOption("--return-code", returnCode) : std::nullopt;
        if (!code) return 1;
        for (const std::string& t : transfers) {
            const auto eq = t.find('=');
            if (eq == std::string::npos) return fail("--transfers needs COMMAND=VAR[,VAR...]: " + t);
            const auto isKind = [&](const std::string& name, int kind) {
                const DDLong i = session.host().store().idOf(name);
                return i >= 0 && session.host().store().item(i)->getcDefinition()->getKind() == kind;
            };
            if (!isKind(t.substr(0, eq), DD_OBJ_COMMAND)) return fail("--transfers " + t + ": no command: " + t.substr(0, eq));
            // Repeating --transfers for one command appends to that command's list rather than
            // replacing it.
            std::vector<std::string>& vars = script.commandVariables[t.substr(0, eq)];
            std::string rest = t.substr(eq + 1);
            // Splits at commas and skips empty pieces: "a,,b" gives "a" and "b"; the loop ends
            // once start passes the end, one past the last comma or the string's end.
            for (std::size_t start = 0; start <= rest.size();) {
                const std::size_t comma = std::min(rest.find(',', start), rest.size());
                if (comma > start) vars.push_back(rest.substr(start, comma - start));
                start = comma + 1;
            }
            // Variable names are checked after they are added; a bad one ends the program, so the
            // partly filled list is never used.
            for (const std::string& v : vars)
                if (!isKind(v, DD_OBJ_VARIABLE)) return fail("--transfers " + t + ": no variable: " + v);
        }
        script.returnCode = *code;
        std::unique_ptr<CDDObject> method = session.host().newItemObject(id);
        if (!method) return fail("no item object for: " + item);
        // The run's result is printed even when the run is judged a failure below, after the
        // script's calls, script errors and package reports.
        const int result = session.calculation().executeMethod(*ctx, method.get(), *argument, continueOnAbort);
        for (const auto& line : script.calls()) std::cout << bytesToJsonText(line) << "\n";
        for (const auto& e : script.errors) std::cout << "script error: " << bytesToJsonText(e) << "\n";
        for (const auto& m : session.host().reporter().messages) std::cout << "error: " << bytesToJsonText(m) << "\n";
        std::cout << "result: " << result << "\n";
        // A run the package refused or the script could not serve failed.
        if (!session.host().reporter().messages.empty()) return fail("the package reported an error; the run failed");
        if (!script.errors.empty()) return fail("the script could not serve the run (see the script errors)");
        return 0;
    }
    if (*dump) {
        // Like show for every item in the store's id order, one compact line each.
        for (DDLong id : session.host().store().ids()) print(withValidity(session, id, describeItem(*session.attributes(id, *ctx))));
        return 0;
    }
    if (*storeCalls) {
        // Lists the store calls recorded while the session built all items, one compact line each.
        for (const auto& call : session.host().store().buildCalls()) print(describeBuildCall(call));
        return 0;
    }
    if (*reg || *unreg) {
        // Both commands share the call; the chosen export is absent when the package does not
        // provide it.
        auto fn = *reg ? session.library().dllRegisterServer : session.library().dllUnregisterServer;
        if (fn == nullptr) return fail("the package has no registration export");
        const std::int32_t result = fn();
        std::cout << "result: " << result << "\n";
        // A nonzero result from the export is printed and then turns into exit status 1.
        return result == 0 ? 0 : fail(std::string(*reg ? "register" : "unregister") + " failed");
    }
    return 0;
}

int main(int argc, char** argv)
{
    // The command's own status is kept until the output is known to be written.
    const int status = inspect(argc, argv);
    // The output is the command's work: a failed write of it is a failure.
    errno = 0;
    // The C++ stream is flushed first, then C stdio; errno was cleared above, so a nonzero errno
    // here names the reason a write failed.
    std::cout.flush();
    // A failed stream state, a failed flush or an error flag on stdout all count as an unwritten
    // output, which overrides a successful status.
    const bool written = static_cast<bool>(std::cout) && std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (!written)
        return fail(std::string("cannot write the output") + (errno != 0 ? std::string(": ") + std::strerror(errno) : ""));
    return status;
}
