/*
 * Implements the reference host's item store, its collecting error reporter and decimal number
 * parsing. The package hands items and definition sets to the store through its four building
 * calls. The store keeps copies of them and appends each call to buildCalls_, where tests read
 * them. Its getters answer with new heap objects that the caller owns, and each answer counts in
 * answersGiven_. Committed values sit in values_, and a variable without one reads as int 0.
 */
#include "reference_host.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// Lets the journal line record a null argument before the caller's own null check returns.
std::string nameOrNone(const CDDDefinition* d) { return d ? describeDefinition(*d) : std::string("<null>"); }

void journal(const std::string& line) { ddsupport::journalRecord(line); }

ReferenceStore::Member memberOf(const CDDDefinition& d) { return {d.getID(), d.getName().str()}; }

std::vector<ReferenceStore::Member> membersOf(const CDDDefinitionSet& set)
{
    std::vector<ReferenceStore::Member> members;
    for (const CDDDefinition& d : set.items()) members.push_back(memberOf(d));
    return members;
}

}  // namespace

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Skips a run of decimal digits from position i; returns how many there were.
std::size_t digits(const std::string& text, std::size_t& i)
{
    const std::size_t start = i;
    while (i < text.size() && isDigit(text[i])) ++i;
    return i - start;
}

}  // namespace

// The text is scanned by hand first, so strtoll and strtod only ever see text already of the
// accepted shape. That scan is what rejects "0x10", " 5" and "nan". For example "-12" gives int
// -12, "1." and ".5" give floats, and "." gives nullopt.
std::optional<CDDCommonVariant> parseNumber(const std::string& text)
{
    ddsupport::JournalPause pause;
    // Decimal only: an optional sign, digits, and for a float a fraction
    // and/or an exponent. No base prefixes, no blanks, no nan or inf.
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t whole = digits(text, i);
    // The text is all sign and digits, so it is an integer. A lone "+" or "-" has no digits and is
    // refused.
    if (i == text.size()) {
        if (whole == 0) return std::nullopt;
        errno = 0;
        const long long v = std::strtoll(text.c_str(), nullptr, 10);
        // errno catches text beyond long long; the range admits both signed and unsigned 32-bit
        // values, so "4294967295" becomes int -1 and "4294967296" is refused.
        if (errno != 0 || v < -2147483648LL || v > 4294967295LL) return std::nullopt;
        // Unsigned 32-bit values keep their bit pattern.
        return CDDCommonVariant(static_cast<int>(static_cast<std::int32_t>(static_cast<std::uint32_t>(v))));
    }
    std::size_t fraction = 0;
    if (text[i] == '.') {
        ++i;
        fraction = digits(text, i);
    }
    // Neither side of the point has a digit, as in "." or "-.".
    if (whole == 0 && fraction == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        // An exponent needs digits: "1e" and "1e+" are refused.
        if (digits(text, i) == 0) return std::nullopt;
    }
    // Any other trailing character, as in "1.5x" or "1 ", refuses the whole text.
    if (i != text.size()) return std::nullopt;
    const double d = std::strtod(text.c_str(), nullptr);
    // An overflowing exponent such as "1e999" makes strtod answer infinity, which is refused.
    if (!std::isfinite(d)) return std::nullopt;
    return CDDCommonVariant(d);
}

std::optional<int> parseInteger(const std::string& text)
{
    const std::optional<CDDCommonVariant> v = parseNumber(text);
    // A float is refused even when whole, so "3.0" gives nullopt, while "3000000000" gives
    // -1294967296.
    if (!v || v->kind() != CDDCommonVariant::Kind::Int) return std::nullopt;
    ddsupport::JournalPause pause;
    return v->getInt();
}

// ---- store -------------------------------------------------------------------

void ReferenceStore::addItem(CDDObject* item)
{
    if (item == nullptr) return;
    const CDDDefinition* def = item->getcDefinition();
    // An item without a definition is dropped without a journal line or a recorded call.
    if (def == nullptr) return;
    journal("ItemStore::addItem(" + describeDefinition(*def) + ")");
    ddsupport::JournalPause pause;
    const DDLong id = def->getID();
    // Adding an id again replaces the stored clone but appends another addOrder_ and buildCalls_
    // entry, and a former name of that id still maps to it.
    items_[id].reset(item->clone());
    names_[def->getName().str()] = id;
    addOrder_.push_back(id);
    buildCalls_.push_back({BuildCall::Op::AddItem, memberOf(*def), def->getKind(), -1, {}});
}

void ReferenceStore::setRequestItems(CDDTransactionRef* transaction, CDDDefinitionSet* variables)
{
    if (transaction == nullptr || variables == nullptr) return;
    journal("ItemStore::setRequestItems(" + describeDefinition(transaction->command()) + ")");
    ddsupport::JournalPause pause;
    // A later call for the same command id and number replaces only the request side; the reply
    // stays unset or as it was.
    transactions_[{transaction->command().getID(), transaction->number()}].request = variables->items();
    buildCalls_.push_back({BuildCall::Op::SetRequestItems, memberOf(transaction->command()), -1, transaction->number(),
                           membersOf(*variables)});
}

void ReferenceStore::setReplyItems(CDDTransactionRef* transaction, CDDDefinitionSet* variables)
{
    if (transaction == nullptr || variables == nullptr) return;
    journal("ItemStore::setReplyItems(" + describeDefinition(transaction->command()) + ")");
    ddsupport::JournalPause pause;
    transactions_[{transaction->command().getID(), transaction->number()}].reply = variables->items();
    buildCalls_.push_back({BuildCall::Op::SetReplyItems, memberOf(transaction->command()), -1, transaction->number(),
                           membersOf(*variables)});
}

void ReferenceStore::setVariableRelations(const CDDDefinition* variable, CDDDefinitionSet* relations)
{
    if (variable == nullptr || relations == nullptr) return;
    journal("ItemStore::setVariableRelations(" + describeDefinition(*variable) + ")");
    ddsupport::JournalPause pause;
    // Appended rather than keyed, so repeated calls for one variable are all kept.
    relationSets_.emplace_back(variable->getID(), relations->items());
    buildCalls_.push_back({BuildCall::Op::SetVariableRelations, memberOf(*variable), -1, -1, membersOf(*relations)});
}

CDDCommonVariant* ReferenceStore::getItemValue(int ctx, const CDDDefinition* variable)
{
    journal("ItemStore::getItemValue(" + std::to_string(ctx) + ", " + nameOrNone(variable) + ")");
    ddsupport::JournalPause pause;
    if (variable == nullptr) return nullptr;
    ++answersGiven_;
    // Answers for any non-null variable, stored or not, with int 0 when nothing is committed; the
    // caller owns the new variant.
    return new CDDCommonVariant(value(variable->getID()));
}

CDDBlock* ReferenceStore::getBlockObject(int ctx, const CDDDefinition* block)
{
    journal("ItemStore::getBlockObject(" + std::to_string(ctx) + ", " + nameOrNone(block) + ")");
    ddsupport::JournalPause pause;
    if (block == nullptr) return nullptr;
    // The cast refuses a stored item of another kind, so that case answers null and is not
    // counted.
    const auto* stored = dynamic_cast<const CDDBlock*>(item(block->getID()));
    if (stored == nullptr) return nullptr;
    ++answersGiven_;
    return new CDDBlock(*stored);
}

CDDCollection* ReferenceStore::getCollectionObject(int ctx, const CDDDefinition* collection)
{
    journal("ItemStore::getCollectionObject(" + std::to_string(ctx) + ", " + nameOrNone(collection) + ")");
    ddsupport::JournalPause pause;
    if (collection == nullptr) return nullptr;
    const auto* stored = dynamic_cast<const CDDCollection*>(item(collection->getID()));
    if (stored == nullptr) return nullptr;
    ++answersGiven_;
    auto* answer = new CDDCollection(*stored);
    // The store's collection carries its members: the package's own
    // collection function fills them.
    if (host_.calculation() != nullptr) host_.calculation()->calculateItemAttributes1(ctx, answer);
    return answer;
}

CDDObject* ReferenceStore::getCollectionMember(int ctx, CDDCollection* collection, CStrPP memberName)
{
    journal("ItemStore::getCollectionMember(" + std::to_string(ctx) + ", " + ddsupport::quoted(memberName.getText()) +
            ")");
    ddsupport::JournalPause pause;
    if (collection == nullptr || collection->memberSet() == nullptr) return nullptr;
    for (const CDDMember& m : collection->memberSet()->items()) {
        // The first member whose name matches and has a definition decides; if its item is not
        // stored, the search ends with null instead of trying later members.
        if (m.name().str() != memberName.str() || !m.definition()) continue;
        const CDDObject* stored = item(m.definition()->getID());
        if (stored == nullptr) return nullptr;
        ++answersGiven_;
        return stored->clone();
    }
    return nullptr;
}

const CDDObject* ReferenceStore::item(DDLong id) const
{
    const auto it = items_.find(id);
    return it == items_.end() ? nullptr : it->second.get();
}

DDLong ReferenceStore::idOf(const std::string& name) const
{
    const auto it = names_.find(name);
    // -1 serves as "not found"; callers test for a negative id.
    return it == names_.end() ? -1 : it->second;
}

std::vector<DDLong> ReferenceStore::ids() const
{
    std::vector<DDLong> out;
    out.reserve(items_.size());
    // The map keeps ids ordered, so the result is ascending.
    for (const auto& [id, obj] : items_) out.push_back(id);
    return out;
}

void ReferenceStore::setValue(DDLong id, const CDDCommonVariant& value)
{
    ddsupport::JournalPause pause;
    values_.insert_or_assign(id, value);
}

void ReferenceStore::clearValue(DDLong id) { values_.erase(id); }

CDDCommonVariant ReferenceStore::value(DDLong id) const
{
    ddsupport::JournalPause pause;
    const auto it = values_.find(id);
    // A missing value reads as int 0, which getItemValue then hands out.
    return it == values_.end() ? CDDCommonVariant(0) : it->second;
}

// ---- reporter ----------------------------------------------------------------

void CollectingReporter::reportError(const CStrPP& message)
{
    journal("ErrorReporter::reportError(" + ddsupport::quoted(message.getText()) + ")");
    // Messages are kept in arrival order.
    messages.push_back(message.str());
}

// ---- host --------------------------------------------------------------------

ReferenceHost::ReferenceHost() : store_(*this) {}
ReferenceHost::~ReferenceHost() = default;

std::unique_ptr<CDDObject> ReferenceHost::newItemObject(DDLong id) const
{
    ddsupport::JournalPause pause;
    const CDDObject* stored = store_.item(id);
    return std::unique_ptr<CDDObject>(stored ? stored->clone() : nullptr);
}

bool ReferenceHost::setValueFromText(const std::string& name, const std::string& text)
{
    const DDLong id = store_.idOf(name);
    // An unknown name is refused before the text is parsed; a parsed value is committed at once,
    // so getItemValue sees it.
    if (id < 0) return false;
    const auto v = parseNumber(text);
    if (!v) return false;
    store_.setValue(id, *v);
    return true;
}
