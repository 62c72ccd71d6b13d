// libFuzzer target: turns each input into a sequence of requests on the
// package, loaded as a host loads it and served by the reference host.
//
// Requests: attach, build-all and detach of new attribute-calculation
// objects (also with a host whose store is missing or throws at any call of
// build-all; a call that meets no fault hands over every item and set once),
// the 18 attribute operations, the three validity operations and method runs,
// on item objects of any class with ids over the whole int range; current
// values of every kind (NaN, infinities and huge numbers among them);
// scripted method services with any prompt answers, abort requests, device
// values, refused writes and faults; host services that answer null; the
// device-information object. After each input every support-library object
// the input made must be gone again.
//
// Run it with scripts/fuzz.sh (see the README).
#include <fuzzer/FuzzedDataProvider.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "package_library.h"
#include "reference_host.h"

namespace {

// The ids of the catalogue's rows (catalogue/items.def): all of them, the
// commands' and the variables'. A whole build-all hands over an item object
// of each row, a request and a reply set of each command and a relation set
// of each variable.
constexpr DDLong kItemIds[] = {
#define DD_BLOCK(id, name) id,
#define DD_ARRAY(id, name) id,
#define DD_VARIABLE(id, name, typeCode, classMask) id,
#define DD_COMMAND(id, name) id,
#define DD_MENU(id, name) id,
#define DD_METHOD(id, name) id,
#define DD_COLLECTION(id, name) id,
#define DD_REFRESH(id, name) id,
#define DD_UNIT_RELATION(id, name) id,
#include "items.def"
};
constexpr DDLong kCommandIds[] = {
#define DD_COMMAND(id, name) id,
#include "items.def"
};
constexpr DDLong kVariableIds[] = {
#define DD_VARIABLE(id, name, typeCode, classMask) id,
#include "items.def"
};
constexpr int kItems = static_cast<int>(std::size(kItemIds));
constexpr int kCommands = static_cast<int>(std::size(kCommandIds));
constexpr int kVariables = static_cast<int>(std::size(kVariableIds));

// The store the package sees: the reference store, with answers that can be
// null and build-all calls that can throw (the n-th call of a kind, counted
// from 1 over the store's life; the call is not received).
class GateStore : public ItemStore {
public:
    enum Call { kAddItem, kRequest, kReply, kRelations, kCalls };

    explicit GateStore(ReferenceStore& inner) : inner_(inner) {}

    void addItem(CDDObject* item) override
    {
        gate(kAddItem);
        inner_.addItem(item);
    }
    void setRequestItems(CDDTransactionRef* t, CDDDefinitionSet* v) override
    {
        gate(kRequest);
        inner_.setRequestItems(t, v);
    }
    void setReplyItems(CDDTransactionRef* t, CDDDefinitionSet* v) override
    {
        gate(kReply);
        inner_.setReplyItems(t, v);
    }
    void setVariableRelations(const CDDDefinition* d, CDDDefinitionSet* r) override
    {
        gate(kRelations);
        inner_.setVariableRelations(d, r);
    }
    CDDCommonVariant* getItemValue(int ctx, const CDDDefinition* v) override
    {
        return nullValues ? nullptr : inner_.getItemValue(ctx, v);
    }
    CDDBlock* getBlockObject(int ctx, const CDDDefinition* b) override
    {
        return nullBlocks ? nullptr : inner_.getBlockObject(ctx, b);
    }
    CDDCollection* getCollectionObject(int ctx, const CDDDefinition* c) override
    {
        return nullCollections ? nullptr : inner_.getCollectionObject(ctx, c);
    }
    CDDObject* getCollectionMember(int ctx, CDDCollection* c, CStrPP name) override
    {
        return nullMembers ? nullptr : inner_.getCollectionMember(ctx, c, name);
    }

    bool nullValues = false, nullBlocks = false, nullCollections = false, nullMembers = false;
    int throwAt[kCalls] = {};  // 0: never
    int faults = 0;            // throws so far

private:
    void gate(Call call)
    {
        if (throwAt[call] > 0 && ++calls_[call] == throwAt[call]) {
            ++faults;
            throw std::runtime_error("store failed");
        }
    }
    ReferenceStore& inner_;
    int calls_[kCalls] = {};
};

class FuzzHost : public ReferenceHost {
public:
    FuzzHost() : gate(store()) {}
    // Null while noStore is set, and at the fetches from missingFrom on
    // (counted from 1) up to missingUntil.
    ItemStore* getItemStore() override
    {
        ++fetches;
        if (noStore || (missingFrom > 0 && fetches >= missingFrom && fetches <= missingUntil)) {
            ++missing;
            return nullptr;
        }
        return &gate;
    }
    ErrorReporter* getErrorReporter() override { return noReporter ? nullptr : ReferenceHost::getErrorReporter(); }

    void resetAnswers()
    {
        noStore = noReporter = false;
        gate.nullValues = gate.nullBlocks = gate.nullCollections = gate.nullMembers = false;
        for (int& at : gate.throwAt) at = 0;
        missingFrom = missingUntil = 0;
    }

    GateStore gate;
    bool noStore = false;
    bool noReporter = false;
    int fetches = 0, missingFrom = 0, missingUntil = 0;
    int missing = 0;  // null answers so far
};

struct Fixture {
    PackageLibrary library;
    FuzzHost host;
    AttributeCalculationInterface* calc = nullptr;
    std::vector<DDLong> items;    // every item id the store holds
    std::vector<DDLong> methods;  // the method ids
    std::vector<std::string> variableNames, commandNames;
    // What the store receives from one build-all that meets no fault: the
    // call and the item or command, in order.
    std::vector<std::pair<ReferenceStore::BuildCall::Op, DDLong>> wholeRun;
    std::chrono::steady_clock::time_point start;
    unsigned long long requests = 0;
    unsigned long long inputs = 0;
    unsigned long long freshBuilds = 0;
    // The inputs of the seed corpus (fuzz/corpus), by content.
    std::set<std::string, std::less<>> seeds;

    ~Fixture()
    {
        if (calc != nullptr) {
            calc->detachHost();
            delete calc;
        }
    }
};

Fixture* fixture = nullptr;

void printRate()
{
    if (fixture == nullptr) return;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - fixture->start).count();
    std::fprintf(stderr, "package requests: %llu in %llu inputs, %.1f s: %.0f requests/s\n", fixture->requests,
                 fixture->inputs, seconds, seconds > 0 ? static_cast<double>(fixture->requests) / seconds : 0.0);
}

[[noreturn]] void die(const char* what)
{
    std::fprintf(stderr, "package_fuzzer: %s\n", what);
    std::abort();
}

// ---- values and objects from the input -------------------------------------------------

double anyDouble(FuzzedDataProvider& in)
{
    static const double special[] = {std::numeric_limits<double>::quiet_NaN(),
                                     -std::numeric_limits<double>::quiet_NaN(),
                                     std::numeric_limits<double>::infinity(),
                                     -std::numeric_limits<double>::infinity(),
                                     std::numeric_limits<double>::max(),
                                     std::numeric_limits<double>::lowest(),
                                     std::numeric_limits<double>::denorm_min(),
                                     2147483648.0,
                                     -2147483649.0,
                                     4294967296.0,
                                     9.3e18,
                                     -0.0,
                                     0.5};
    if (in.ConsumeBool()) return special[in.ConsumeIntegralInRange<std::size_t>(0, std::size(special) - 1)];
    return in.ConsumeFloatingPoint<double>();
}

CDDCommonVariant anyValue(FuzzedDataProvider& in)
{
    switch (in.ConsumeIntegralInRange<int>(0, 6)) {
    case 0: return CDDCommonVariant();
    case 1: return CDDCommonVariant(in.ConsumeIntegral<int>());
    case 2: return CDDCommonVariant(in.ConsumeIntegral<long long>());
    case 3: return CDDCommonVariant(in.ConsumeBool());
    case 4: return CDDCommonVariant(in.ConsumeRandomLengthString(16).c_str());
    case 5: return CDDCommonVariant(in.ConsumeIntegralInRange<int>(-2, 300));  // the codes enumerations use
    default: return CDDCommonVariant(anyDouble(in));
    }
}

// An id: mostly one of the store's items, else any int.
DDLong anyId(FuzzedDataProvider& in)
{
    const auto& items = fixture->items;
    if (!items.empty() && in.ConsumeIntegralInRange<int>(0, 3) != 0)
        return items[in.ConsumeIntegralInRange<std::size_t>(0, items.size() - 1)];
    return in.ConsumeIntegral<DDLong>();
}

std::unique_ptr<CDDObject> objectOfKind(int kind, const CDDDefinition& def)
{
    switch (kind) {
    case DD_OBJ_VARIABLE: return std::make_unique<CDDVariable>(def);
    case DD_OBJ_COMMAND: return std::make_unique<CDDCommand>(def);
    case DD_OBJ_MENU: return std::make_unique<CDDMenu>(def);
    case DD_OBJ_METHOD: return std::make_unique<CDDMethod>(def);
    case DD_OBJ_REFRESH: return std::make_unique<CDDRefresh>(def);
    case DD_OBJ_UNIT: return std::make_unique<CDDUnit>(def);
    case DD_OBJ_ARRAY: return std::make_unique<CDDArray>(def);
    case DD_OBJ_COLLECTION: return std::make_unique<CDDCollection>(def);
    default: return std::make_unique<CDDBlock>(def, 0);
    }
}

// The object a request is made on: the host's copy of the item, or an
// object of any class on any id and kind, or none at all.
std::unique_ptr<CDDObject> anyObject(FuzzedDataProvider& in, const ReferenceHost& host)
{
    const int how = in.ConsumeIntegralInRange<int>(0, 7);
    const DDLong id = anyId(in);
    if (how == 0) return nullptr;
    if (how <= 4) {
        if (auto stored = host.newItemObject(id)) return stored;
    }
    const int kind = in.ConsumeIntegralInRange<int>(-1, 19);
    const CDDDefinition def(id, CStrPP(in.ConsumeRandomLengthString(12).c_str()), static_cast<enumDDObjectKind>(kind));
    return objectOfKind(in.ConsumeIntegralInRange<int>(0, 12), def);
}

using CalcOp = CDDObject* (AttributeCalculationInterface::*)(int, CDDObject*);
const CalcOp kAttributeOps[] = {
    &AttributeCalculationInterface::calculateItemAttributes1,  &AttributeCalculationInterface::calculateItemAttributes2,
    &AttributeCalculationInterface::calculateItemAttributes3,  &AttributeCalculationInterface::calculateItemAttributes4,
    &AttributeCalculationInterface::calculateItemAttributes5,  &AttributeCalculationInterface::calculateItemAttributes6,
    &AttributeCalculationInterface::calculateItemAttributes7,  &AttributeCalculationInterface::calculateItemAttributes8,
    &AttributeCalculationInterface::calculateItemAttributes9,  &AttributeCalculationInterface::calculateItemAttributes10,
    &AttributeCalculationInterface::calculateItemAttributes11, &AttributeCalculationInterface::calculateItemAttributes12,
    &AttributeCalculationInterface::calculateItemAttributes13, &AttributeCalculationInterface::calculateItemAttributes14,
    &AttributeCalculationInterface::calculateItemAttributes15, &AttributeCalculationInterface::calculateItemAttributes16,
    &AttributeCalculationInterface::calculateItemAttributes17, &AttributeCalculationInterface::calculateItemAttributes18,
};

// ---- requests --------------------------------------------------------------------------

void attributeRequest(FuzzedDataProvider& in, AttributeCalculationInterface& calc, const ReferenceHost& host, int ctx)
{
    const CalcOp op = kAttributeOps[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kAttributeOps) - 1)];
    std::unique_ptr<CDDObject> item = anyObject(in, host);
    ++fixture->requests;
    CDDObject* answer = (calc.*op)(ctx, item.get());
    if (answer != item.get()) die("an attribute request answered another object");
    if (item && in.ConsumeBool()) {  // asked again on the filled object
        ++fixture->requests;
        (calc.*op)(ctx, item.get());
    }
}

void validityRequest(FuzzedDataProvider& in, AttributeCalculationInterface& calc, const ReferenceHost& host, int ctx)
{
    std::unique_ptr<CDDObject> item = anyObject(in, host);
    ++fixture->requests;
    switch (in.ConsumeIntegralInRange<int>(0, 2)) {
    case 0: calc.calculateVariableValidity(ctx, item.get()); break;
    case 1: calc.calculateMenuValidity(ctx, item.get()); break;
    default: calc.calculateMethodValidity(ctx, item.get()); break;
    }
}

std::string anyAnswer(FuzzedDataProvider& in)
{
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
    case 0: return std::to_string(in.ConsumeIntegral<int>());
    case 1: return std::to_string(in.ConsumeIntegralInRange<int>(-1, 10000));
    case 2: {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.17g", anyDouble(in));
        return buf;
    }
    default: return in.ConsumeRandomLengthString(12);
    }
}

const std::string& anyName(FuzzedDataProvider& in, const std::vector<std::string>& names)
{
    static const std::string none = "no_such_item";
    if (names.empty() || in.ConsumeIntegralInRange<int>(0, 7) == 0) return none;
    return names[in.ConsumeIntegralInRange<std::size_t>(0, names.size() - 1)];
}

void methodRun(FuzzedDataProvider& in, AttributeCalculationInterface& calc, FuzzHost& host, int ctx)
{
    MethodScript& script = host.script();
    script = MethodScript{};
    for (int n = in.ConsumeIntegralInRange<int>(0, 4); n > 0; --n) script.promptAnswers.push_back(anyAnswer(in));
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
    case 0: script.abortPlan = AbortPlan::always(); break;
    case 1: script.abortPlan = AbortPlan::atQuery(in.ConsumeIntegralInRange<int>(1, 8)); break;
    default: break;
    }
    for (int n = in.ConsumeIntegralInRange<int>(0, 3); n > 0; --n)
        script.device.insert_or_assign(anyName(in, fixture->variableNames), anyValue(in));
    for (int n = in.ConsumeIntegralInRange<int>(0, 2); n > 0; --n) {
        std::vector<std::string>& vars = script.commandVariables[anyName(in, fixture->commandNames)];
        for (int k = in.ConsumeIntegralInRange<int>(0, 3); k > 0; --k) vars.push_back(anyName(in, fixture->variableNames));
    }
    for (int n = in.ConsumeIntegralInRange<int>(0, 2); n > 0; --n)
        script.refusedWrites.insert(anyName(in, fixture->variableNames));
    script.returnCode = in.ConsumeBool() ? in.ConsumeIntegral<int>() : 0;
    script.createReturnsNull = in.ConsumeIntegralInRange<int>(0, 15) == 0;
    if (in.ConsumeIntegralInRange<int>(0, 7) == 0)
        script.throwAt = MethodScript::Fault{
            static_cast<MethodEvent::Op>(in.ConsumeIntegralInRange<int>(0, static_cast<int>(MethodEvent::Op::Destroyed))),
            in.ConsumeIntegralInRange<int>(1, 3)};

    std::unique_ptr<CDDObject> method;
    if (!fixture->methods.empty() && in.ConsumeIntegralInRange<int>(0, 3) != 0)
        method = host.newItemObject(
            fixture->methods[in.ConsumeIntegralInRange<std::size_t>(0, fixture->methods.size() - 1)]);
    else
        method = anyObject(in, host);
    const int arg = in.ConsumeIntegral<int>();
    const bool continueOnAbort = in.ConsumeBool();
    ++fixture->requests;
    try {
        calc.executeMethod(ctx, method.get(), arg, continueOnAbort);
    } catch (const std::runtime_error&) {
        // A fault of the scripted services passes through the run.
    }
    if (host.livingMethodServices() != 0) die("a method run left its services object alive");
    script = MethodScript{};
}

void informationRequests(FuzzedDataProvider& in)
{
    PackageLibrary& lib = fixture->library;
    if (lib.getInformation == nullptr) return;
    std::unique_ptr<DeviceInformationInterface> info(lib.getInformation());
    ++fixture->requests;
    if (!info) return;
    info->getMenuName(in.ConsumeIntegral<int>());
    info->getSpecialItemName(in.ConsumeIntegral<int>());
    info->getPropertyValue(CStrPP(in.ConsumeRandomLengthString(16).c_str()));
    info->getPropertyNames();
    info->getModulePath();
    fixture->requests += 5;
    if (lib.getAttributeCalcDataCategory != nullptr) {
        const std::uint16_t* table = nullptr;
        int count = 0;
        lib.getAttributeCalcDataCategory(&table, &count);
        ++fixture->requests;
    }
}

// One request on the given object and host.
void oneRequest(FuzzedDataProvider& in, AttributeCalculationInterface& calc, FuzzHost& host, int& ctx)
{
    switch (in.ConsumeIntegralInRange<int>(0, 11)) {
    case 0:
    case 1: host.store().setValue(anyId(in), anyValue(in)); break;
    case 2: host.store().clearValue(anyId(in)); break;
    case 3:
    case 4:
    case 5: attributeRequest(in, calc, host, ctx); break;
    case 6:
    case 7: validityRequest(in, calc, host, ctx); break;
    case 8: methodRun(in, calc, host, ctx); break;
    case 9:
        // Host answers that are null.
        switch (in.ConsumeIntegralInRange<int>(0, 6)) {
        case 0: host.noStore = !host.noStore; break;
        case 1: host.noReporter = !host.noReporter; break;
        case 2: host.gate.nullValues = !host.gate.nullValues; break;
        case 3: host.gate.nullBlocks = !host.gate.nullBlocks; break;
        case 4: host.gate.nullCollections = !host.gate.nullCollections; break;
        case 5: host.gate.nullMembers = !host.gate.nullMembers; break;
        default: host.resetAnswers(); break;
        }
        break;
    case 10: ctx = in.ConsumeIntegral<int>(); break;
    default: informationRequests(in); break;
    }
}

// What the store received in one build-all call, from index first of its
// build calls on: every item and set at most once; when whole is true (the
// call met no fault), a whole run: each item of the catalogue, each command's
// request and reply set and each variable's relation set once, in the order of
// a whole run.
void checkBuildCall(const ReferenceStore& store, std::size_t first, bool whole)
{
    using Op = ReferenceStore::BuildCall::Op;
    const auto& calls = store.buildCalls();
    std::map<std::pair<Op, DDLong>, int> count;
    for (std::size_t k = first; k < calls.size(); ++k)
        if (++count[{calls[k].op, calls[k].item.id}] > 1) die("build-all handed an item or a set over twice in one call");
    if (!whole) return;
    std::map<Op, std::size_t> perOp;
    for (const auto& [key, n] : count) ++perOp[key.first];
    if (perOp[Op::AddItem] != kItems || perOp[Op::SetRequestItems] != kCommands ||
        perOp[Op::SetReplyItems] != kCommands || perOp[Op::SetVariableRelations] != kVariables)
        die("a build-all call that met no fault left an item or a set out");
    if (calls.size() - first != fixture->wholeRun.size()) die("a build-all call that met no fault was not a whole run");
    for (std::size_t k = first; k < calls.size(); ++k)
        if (std::pair{calls[k].op, calls[k].item.id} != fixture->wholeRun[k - first])
            die("a build-all call that met no fault handed over out of a whole run's order");
}

// A new attribute-calculation object on a new host: requests before attach,
// attach, build-all (with a store that may be missing or throw, at any call
// of the items or the sets) until a call meets no fault, maybe once more,
// requests, detach, requests without a host, delete.
void freshObject(FuzzedDataProvider& in)
{
    AttributeCalculationInterface* calc = fixture->library.getAttributeCalculation();
    ++fixture->requests;
    if (calc == nullptr) return;
    std::unique_ptr<AttributeCalculationInterface> owned(calc);
    FuzzHost host;
    host.setCalculation(calc);
    int ctx = 0;
    if (in.ConsumeBool()) {
        attributeRequest(in, *calc, host, ctx);  // nothing attached, nothing built
        calc->buildAllItems();
        fixture->requests += 1;
    }
    calc->attachHost(&host);
    calc->isReady();
    host.noStore = in.ConsumeIntegralInRange<int>(0, 3) == 0;
    static const int kCalls[GateStore::kCalls] = {kItems, kCommands, kCommands, kVariables};
    for (int call = 0; call < GateStore::kCalls; ++call)
        if (in.ConsumeIntegralInRange<int>(0, 3) == 0)
            host.gate.throwAt[call] = in.ConsumeIntegralInRange<int>(1, kCalls[call]);
    // A window of fetches that answer null, counted from the first call's
    // first fetch. A whole run's fetches: one per item, then two per command,
    // then one per run of relation sets (two runs: the last two fetches).
    constexpr int kItemFetches = kItems, kCommandFetches = 2 * kCommands, kFetches = kItemFetches + kCommandFetches + 2;
    host.fetches = 0;
    switch (in.ConsumeIntegralInRange<int>(0, 4)) {
    case 1: host.missingFrom = in.ConsumeIntegralInRange<int>(1, kItemFetches); break;
    case 2: host.missingFrom = in.ConsumeIntegralInRange<int>(kItemFetches + 1, kItemFetches + kCommandFetches); break;
    case 3: host.missingFrom = in.ConsumeIntegralInRange<int>(kFetches - 1, kFetches); break;
    case 4: host.missingFrom = in.ConsumeIntegralInRange<int>(kFetches + 1, 2 * kFetches); break;  // a later call
    default: break;
    }
    if (host.missingFrom > 0) host.missingUntil = host.missingFrom + in.ConsumeIntegralInRange<int>(0, 2);
    // Build-all is called until a call meets no fault, then maybe once more.
    int finished = 0;
    const int wanted = in.ConsumeIntegralInRange<int>(1, 2);
    for (int call = 0; call < 12 && finished < wanted; ++call) {
        const int faults = host.gate.faults + host.missing;
        const std::size_t callStart = host.store().buildCalls().size();
        ++fixture->requests;
        try {
            calc->buildAllItems();
        } catch (const std::runtime_error&) {
        }
        host.noStore = false;
        const bool fault = host.gate.faults + host.missing != faults;
        checkBuildCall(host.store(), callStart, !fault);
        if (!fault) ++finished;
    }
    if (finished == 0) die("build-all did not finish once its store was sound");
    fixture->requests += 2;
    for (int n = in.ConsumeIntegralInRange<int>(0, 8); n > 0 && in.remaining_bytes() > 0; --n)
        oneRequest(in, *calc, host, ctx);
    calc->detachHost();
    if (in.ConsumeBool()) attributeRequest(in, *calc, host, ctx);
    if (in.ConsumeBool()) validityRequest(in, *calc, host, ctx);
    fixture->requests += 2;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fixture = new Fixture;
    fixture->start = std::chrono::steady_clock::now();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(DDPACKAGE_FUZZ_SEEDS, error)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        fixture->seeds.emplace(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    if (!fixture->library.load(PackageLibrary::defaultPath())) {
        std::fprintf(stderr, "package_fuzzer: %s\n", fixture->library.error().c_str());
        std::exit(1);
    }
    fixture->calc = fixture->library.getAttributeCalculation();
    if (fixture->calc == nullptr) die("the package created no attribute-calculation object");
    fixture->host.setCalculation(fixture->calc);
    fixture->calc->attachHost(&fixture->host);
    fixture->calc->buildAllItems();
    const ReferenceStore& store = fixture->host.store();
    for (const auto& call : store.buildCalls()) fixture->wholeRun.emplace_back(call.op, call.item.id);
    fixture->items = store.ids();
    for (DDLong id : fixture->items) {
        const CDDDefinition* def = store.item(id)->getcDefinition();
        switch (def->getKind()) {
        case DD_OBJ_METHOD: fixture->methods.push_back(id); break;
        case DD_OBJ_VARIABLE: fixture->variableNames.push_back(def->getName().str()); break;
        case DD_OBJ_COMMAND: fixture->commandNames.push_back(def->getName().str()); break;
        default: break;
        }
    }
    // Objects the package makes once and keeps for its lifetime (the stand-in
    // definition of an item not defined yet) come to life here, before the
    // counting: every item asked for on an object that has built nothing.
    if (AttributeCalculationInterface* unbuilt = fixture->library.getAttributeCalculation()) {
        unbuilt->attachHost(&fixture->host);
        for (DDLong id : fixture->items) {
            std::unique_ptr<CDDObject> item = fixture->host.newItemObject(id);
            unbuilt->calculateItemAttributes1(0, item.get());
        }
        unbuilt->detachHost();
        delete unbuilt;
        fixture->host.reporter().messages.clear();
    }
    std::atexit(printRate);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const long long live = ddsupport::liveObjects();
    FuzzedDataProvider in(data, size);
    FuzzHost& host = fixture->host;
    int ctx = 0;
    // A new object is built when the input's last byte is 77, in at most one
    // input of 32 (build-all is slow under the sanitizers: more often, it
    // would take most of the time). The first such input always builds, so
    // an input run alone does what it did in the run that found it. So does
    // every seed, outside the count: libFuzzer runs the seeds one after the
    // other at start-up, where the limit would leave all but the first of
    // them without their build.
    const bool seed =
        fixture->seeds.count(std::string_view(reinterpret_cast<const char*>(data), size)) != 0;
    if (in.ConsumeIntegral<std::uint8_t>() == 77 && (seed || fixture->freshBuilds * 32 <= fixture->inputs)) {
        if (!seed) ++fixture->freshBuilds;
        freshObject(in);
    }
    for (int n = 0; n < 64 && in.remaining_bytes() > 0; ++n) oneRequest(in, *fixture->calc, host, ctx);
    // Back to the state before the input: no values, no script, no reports.
    host.resetAnswers();
    host.store().clearValues();
    host.script() = MethodScript{};
    host.reporter().messages.clear();
    ++fixture->inputs;
    if (ddsupport::liveObjects() != live) {
        std::fprintf(stderr, "package_fuzzer: %lld support-library objects before the input, %lld after\n", live,
                     ddsupport::liveObjects());
        die("the input left objects alive");
    }
    return 0;
}
