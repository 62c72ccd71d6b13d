// The command family: the block (fetched from the store) or the absolute slot,
// the index, the operation, one transaction with its data items, and the
// response codes.
#include <memory>

#include "fillers.h"

CDDObject* fillAttributes(AttributeCalculation& ac, int ctx, CDDObject* item, const CommandRecord& r)
{
    auto* c = dynamic_cast<CDDCommand*>(item);
    if (c == nullptr) return item;
    // Takes the block object fetched from the store; only putBlock receives it from here.
    OwnedObjectList list;
    if (r.block != 0) {
        // Without an answer from the store the command names no block.
        CDDBlock* block = nullptr;
        if (ItemStore* store = itemStoreOf(ac)) block = list.add(store->getBlockObject(ctx, &ac.neededDefinition(r.block)));
        if (block != nullptr) c->putBlock(*block);
    } else {
        c->setSlot(new CDDSlot(r.slot));
    }
    c->setIndex(new CDDIndex(r.index));
    c->putOperation(static_cast<enumDDCommandOperationType>(r.operation));
    c->setTransactionSet(new CDDTransactionSet);

    // A read puts its data items in the reply and any other operation puts them in the request;
    // the other list is made empty, and for a non-read the empty reply is set only after the loop.
    const bool read = r.operation == CommandOperation::Read;
    // Each data item and the transaction live in a unique_ptr and are deleted right after Add or
    // Insert, which receive them by reference.
    std::unique_ptr<CDDTransaction> t(new CDDTransaction(0));
    t->setRequest(new CDDDataItemList);
    if (read) t->setReply(new CDDDataItemList);
    for (const DataItemRow& row : r.items) {
        std::unique_ptr<CDDDataItem> d(new CDDDataItem);
        d->putKind(1);
        d->getReference()->putDefinition(ac.neededDefinition(row.var));
        d->putMask(row.mask);
        (read ? t->getReply() : t->getRequest())->Add(*d, -1, -1);
    }
    if (!read) t->setReply(new CDDDataItemList);
    c->getTransactionSet()->Insert(*t);
    t.reset();

    // With no response-code rows, setResponseCodes is never called.
    if (!r.responseCodes.empty()) {
        std::unique_ptr<CDDResponseCodeSpecifier> spec(new CDDResponseCodeSpecifier);
        spec->setResponseCodeSet(new CDDResponseCodeSet);
        // The specifier is handed over before it is filled, and each code is then added through
        // getResponseCodes; every code gets kind 2 and empty help.
        c->setResponseCodes(spec.release());
        for (const ResponseCodeRow& row : r.responseCodes) {
            std::unique_ptr<CDDResponseCode> rc(new CDDResponseCode(row.code));
            rc->putKind(2);
            rc->putDescription(CStrPP(row.text));
            rc->putHelp(CStrPP(""));
            c->getResponseCodes()->getResponseCodeSet()->Add(*rc);
        }
    }
    c->putAttributesAvailable(true);
    return item;
}
