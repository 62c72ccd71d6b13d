// The two build-all steps after the definitions: what every command transfers
// and every variable's relation set, handed to the host's item store.
//
// A command's sets are its data items, read from its record: nothing here
// repeats them. A command whose record is not registered hands over nothing.
//
// The objects handed over (transaction reference, sets) are owned here and
// deleted right after the store took its copy, also when a store call throws.
// A set the store has received in the run in progress is not handed over
// again (a run resumed after a fault). Without a host, or while the host
// offers no store, nothing is handed over and the walk stops.
#include <algorithm>
#include <memory>
#include <span>

#include "attribute_calculation.h"
#include "build_all.h"
#include "catalogue.h"
#include "fillers.h"
#include "records.h"
#include "relation_order.h"

namespace {

using HandOver = AttributeCalculation::HandOver;

// Transaction 0 of one command, with its request set, then its reply set. The
// command's data items go, in their order and without their masks, into the
// reply set of a read command and into the request set of a write command
// (as the command's own transaction carries them); the other set goes empty.
// The store is fetched anew for each set; false when there is none.
bool handOverTransaction(AttributeCalculation& ac, const CDDDefinition& command, const CommandRecord& record)
{
    const DDLong id = command.getID();
    const bool requestDue = !ac.handedOver(HandOver::RequestSet, id);
    const bool replyDue = !ac.handedOver(HandOver::ReplySet, id);
    if (!requestDue && !replyDue) return true;

    const std::unique_ptr<CDDTransactionRef> transaction(new CDDTransactionRef(0, command));
    std::unique_ptr<CDDDefinitionSet> request(new CDDDefinitionSet);
    std::unique_ptr<CDDDefinitionSet> reply(new CDDDefinitionSet);
    CDDDefinitionSet& carrying = record.operation == CommandOperation::Read ? *reply : *request;
    for (const DataItemRow& row : record.items)
        if (const CDDDefinition* item = ac.definition(row.var)) carrying.Insert(*item);

    if (requestDue) {
        ItemStore* store = itemStoreOf(ac);
        if (store == nullptr) return false;
        store->setRequestItems(transaction.get(), request.get());
        ac.markHandedOver(HandOver::RequestSet, id);
    }
    if (replyDue) {
        ItemStore* store = itemStoreOf(ac);
        if (store == nullptr) return false;
        store->setReplyItems(transaction.get(), reply.get());
        ac.markHandedOver(HandOver::ReplySet, id);
    }
    request.reset();
    reply.reset();
    return true;
}

// One run of relation sets: the store is asked for once, at its start (not at
// all when the store has received every set of the run); false when there is
// none.
bool handOverRelationSets(AttributeCalculation& ac, std::span<const DDLong> variables)
{
    const auto due = [&](DDLong id) {
        return !ac.handedOver(HandOver::RelationSet, id) && ac.definition(id) != nullptr;
    };
    if (std::none_of(variables.begin(), variables.end(), due)) return true;
    ItemStore* store = itemStoreOf(ac);
    if (store == nullptr) return false;
    for (const DDLong id : variables) {
        if (!due(id)) continue;
        const std::unique_ptr<CDDDefinitionSet> relations(new CDDDefinitionSet);
        store->setVariableRelations(ac.definition(id), relations.get());
        ac.markHandedOver(HandOver::RelationSet, id);
    }
    return true;
}

}  // namespace

bool defineCommandTransactions(AttributeCalculation& ac)
{
    if (ac.host() == nullptr) return false;
    // Every command in increasing id, one after the other.
    for (const CatalogueItem& row : catalogue::commands()) {
        const CDDDefinition* command = ac.definition(row.id);
        const CommandRecord* record = ac.attributeTable()[static_cast<std::size_t>(row.id)].recordAs<CommandRecord>();
        if (command == nullptr || record == nullptr) continue;
        if (!handOverTransaction(ac, *command, *record)) return false;
    }
    return true;
}

bool defineVariableRelationSets(AttributeCalculation& ac)
{
    if (ac.host() == nullptr) return false;
    const std::span<const DDLong> order = catalogue::variableRelationOrder();
    const std::size_t split = std::min(order.size(), catalogue::kRelationSetsFirstRun);
    return handOverRelationSets(ac, order.first(split)) && handOverRelationSets(ac, order.subspan(split));
}
