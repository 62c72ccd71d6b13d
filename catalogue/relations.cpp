// The two build-all steps after the definitions: what every command transfers
// and every variable's relation set, handed to the host's item store.
//
// A command's sets are its data items, read from its record: nothing here
// repeats them. A command whose record is not registered hands over nothing.
//
// The objects handed over (transaction reference, sets) are owned here and
// deleted right after the store took its copy, also when a store call throws.
// Without a host nothing is handed over; a fetch of the store that answers
// null stops the walk there.
#include <memory>
#include <span>

#include "attribute_calculation.h"
#include "build_all.h"
#include "catalogue.h"
#include "fillers.h"
#include "records.h"
#include "relation_order.h"

namespace {

// Transaction 0 of one command, with its request set, then its reply set. The
// command's data items go, in their order and without their masks, into the
// reply set of a read command and into the request set of a write command
// (as the command's own transaction carries them); the other set goes empty.
// The store is fetched anew for each set; false when there is none.
bool handOverTransaction(AttributeCalculation& ac, const CDDDefinition& command, const CommandRecord& record)
{
    const std::unique_ptr<CDDTransactionRef> transaction(new CDDTransactionRef(0, command));
    std::unique_ptr<CDDDefinitionSet> request(new CDDDefinitionSet);
    std::unique_ptr<CDDDefinitionSet> reply(new CDDDefinitionSet);
    CDDDefinitionSet& carrying = record.operation == CommandOperation::Read ? *reply : *request;
    for (const DataItemRow& row : record.items)
        if (const CDDDefinition* item = ac.definition(row.var)) carrying.Insert(*item);

    ItemStore* store = itemStoreOf(ac);
    if (store == nullptr) return false;
    store->setRequestItems(transaction.get(), request.get());
    store = itemStoreOf(ac);
    if (store == nullptr) return false;
    store->setReplyItems(transaction.get(), reply.get());
    return true;
}

// One run of relation sets: the store is asked for once, at its start; false
// when there is none.
bool handOverRelationSets(AttributeCalculation& ac, std::span<const DDLong> variables)
{
    ItemStore* store = itemStoreOf(ac);
    if (store == nullptr) return false;
    for (const DDLong id : variables) {
        const CDDDefinition* variable = ac.definition(id);
        if (variable == nullptr) continue;
        const std::unique_ptr<CDDDefinitionSet> relations(new CDDDefinitionSet);
        store->setVariableRelations(variable, relations.get());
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
    const std::size_t split = catalogue::relationSetsFirstRun();
    return handOverRelationSets(ac, order.first(split)) && handOverRelationSets(ac, order.subspan(split));
}
