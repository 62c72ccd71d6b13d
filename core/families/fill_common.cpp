/*
 * Fills the smaller item families (method, block, collection, refresh, unit relation and array).
 * Each filler casts the host's object to its class, puts the record's attributes and marks them
 * available. Referenced items are turned into definitions by neededDefinition, and objects read
 * from the store go into a local OwnedObjectList. The file also provides the action-list builder
 * and the store lookup that the other family fillers share.
 */
#include <memory>

#include "current_value.h"
#include "fillers.h"

CDDDefinitionList* actionList(AttributeCalculation& ac, std::span<const ItemId> ids)
{
    // The list is the function's until the item takes it.
    std::unique_ptr<CDDDefinitionList> l(new CDDDefinitionList);
    // Appends each id's definition in the order of ids; the shown callers call this only for
    // non-empty spans.
    for (ItemId id : ids) l->Add(ac.neededDefinition(id), -1, -1);
    return l.release();
}

ItemStore* itemStoreOf(const AttributeCalculation& ac)
{
    // The host is looked up on every call, so null comes back whenever no host is attached, even
    // if an earlier store call succeeded.
    CalculationHost* host = ac.host();
    return host != nullptr ? host->getItemStore() : nullptr;
}

CDDObject* fillAttributes(AttributeCalculation& ac, int ctx, CDDObject* item, const MethodItemRecord& r)
{
    auto* m = dynamic_cast<CDDMethod*>(item);
    if (m == nullptr) return item;
    using At = MethodItemRecord::AccessAt;
    // Access goes in one of three places around the class reset and the label; since accessAt has
    // three values, exactly one of the three ifs fires.
    if (r.accessAt == At::First) m->putAccess(r.access);
    // The class is reset before class bit 14 is put, so bit 14 is the only bit this filler sets.
    ac.resetMethodClass(m->getClass());
    m->getClass()->putClassInfo(14, true);
    if (r.accessAt == At::BeforeLabel) m->putAccess(r.access);
    m->putLabel(CStrPP(r.label));
    if (r.accessAt == At::AfterLabel) m->putAccess(r.access);
    m->putValidity(ac.calculateMethodValidity(ctx, item));
    m->putAttributesAvailable(true);
    return item;
}

CDDObject* fillAttributes(AttributeCalculation& ac, int ctx, CDDObject* item, const BlockRecord& r)
{
    auto* b = dynamic_cast<CDDBlock*>(item);
    if (b == nullptr) return item;
    OwnedObjectList list;
    b->putType(static_cast<enumDDBlockType>(r.blockType));
    // Example: number 3 and numberIfTrue 5 give 5 while numberWhen holds, and 3 when it fails or
    // is absent.
    int number = r.number;
    if (r.numberWhen != nullptr && evaluate(ac, ctx, list, *r.numberWhen)) number = r.numberIfTrue;
    b->putNumber(number);
    b->putBlockKind(0);
    b->putAttributesAvailable(true);
    return item;
}

CDDObject* fillAttributes(AttributeCalculation& ac, int, CDDObject* item, const CollectionRecord& r)
{
    auto* c = dynamic_cast<CDDCollection*>(item);
    if (c == nullptr) return item;
    // The label is always empty; members keep the order of r.members, each with empty help.
    c->putLabel(CStrPP(""));
    c->setMemberSet(new CDDMemberSet);
    for (const MemberRow& row : r.members) {
        std::unique_ptr<CDDMember> m(new CDDMember(CStrPP(row.name)));
        m->putDefinition(ac.neededDefinition(row.item));
        m->putDescription(CStrPP(row.description));
        m->putHelp(CStrPP(""));
        c->getMemberSet()->Add(*m);
    }
    c->putAttributesAvailable(true);
    return item;
}

CDDObject* fillAttributes(AttributeCalculation& ac, int, CDDObject* item, const RefreshRecord& r)
{
    auto* rel = dynamic_cast<CDDRefresh*>(item);
    if (rel == nullptr) return item;
    // Both sets are created even when their spans are empty.
    rel->setReread(new CDDVariableDefinitionSet);
    for (ItemId id : r.reread) rel->getReread()->Insert(ac.neededDefinition(id));
    rel->setChanged(new CDDVariableDefinitionSet);
    for (ItemId id : r.changed) rel->getChanged()->Insert(ac.neededDefinition(id));
    rel->putAttributesAvailable(true);
    return item;
}

CDDObject* fillAttributes(AttributeCalculation& ac, int ctx, CDDObject* item, const UnitRelationRecord& r)
{
    auto* rel = dynamic_cast<CDDUnit*>(item);
    if (rel == nullptr) return item;
    OwnedObjectList list;
    // The unit comes from two store reads, the collection and then its member; if there is no
    // store or either read gives null, putUnit is skipped and only the reread set is filled.
    if (r.member != nullptr) {
        // The unit variable is a member of a collection: ask the store for it.
        CDDCollection* c = nullptr;
        if (ItemStore* store = itemStoreOf(ac))
            c = list.add(store->getCollectionObject(ctx, &ac.neededDefinition(r.collection)));
        CDDObject* o = nullptr;
        if (c != nullptr)
            if (ItemStore* store = itemStoreOf(ac)) o = list.add(store->getCollectionMember(ctx, c, CStrPP(r.member)));
        if (o != nullptr) rel->putUnit(*o->getDefinition());
    } else {
        rel->putUnit(ac.neededDefinition(r.unit));
    }
    rel->setReread(new CDDVariableDefinitionSet);
    for (ItemId id : r.reread) rel->getReread()->Insert(ac.neededDefinition(id));
    rel->putAttributesAvailable(true);
    return item;
}

CDDObject* fillAttributes(AttributeCalculation& ac, int, CDDObject* item, const ArrayRecord& r)
{
    auto* a = dynamic_cast<CDDArray*>(item);
    if (a == nullptr) return item;
    // The label is empty; the element type is the definition of r.element, and the count is put as
    // given.
    a->putLabel(CStrPP(""));
    a->putType(ac.neededDefinition(r.element));
    a->putNumberOfElements(r.count);
    a->putAttributesAvailable(true);
    return item;
}
