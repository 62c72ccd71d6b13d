// The menu family: access, label, help, the entry list (items, collection
// members, conditional entries) with their qualifications, and action lists.
#include <memory>

#include "fillers.h"

namespace {

CDDDefinitionList* actionList(AttributeCalculation& ac, std::span<const ItemId> ids)
{
    auto* l = new CDDDefinitionList;
    for (ItemId id : ids) l->Add(definitionOf(ac, id), -1, -1);
    return l;
}

// A collection-member entry: the member's item, description and help, asked
// of the store. The collection read for the description is released at once.
bool memberEntry(AttributeCalculation& ac, int ctx, OwnedObjectList& list, const MenuEntry& e, CDDMenuItem& m)
{
    CalculationHost* host = ac.host();
    if (host == nullptr) return false;
    const CDDDefinition& collection = definitionOf(ac, e.collection);
    CDDCollection* c = list.add(host->getItemStore()->getCollectionObject(ctx, &collection));
    if (c == nullptr) return false;
    CDDObject* o = list.add(host->getItemStore()->getCollectionMember(ctx, c, CStrPP(e.member)));
    if (o == nullptr) return false;
    m.putDefinition(*o->getDefinition());
    std::unique_ptr<CDDCollection> described(host->getItemStore()->getCollectionObject(ctx, &collection));
    CDDMember* member = nullptr;
    if (described && described->getMemberSet() != nullptr) member = described->getMemberSet()->getItem(CStrPP(e.member));
    if (member != nullptr) {
        m.putDescription(member->getDescription());
        m.putHelp(member->getHelp());
    }
    return true;
}

}  // namespace

CDDObject* fillAttributes(AttributeCalculation& ac, int ctx, CDDObject* item, const MenuRecord& r)
{
    auto* menu = dynamic_cast<CDDMenu*>(item);
    if (menu == nullptr) return item;
    OwnedObjectList list;
    if (!r.accessAfterLabel) menu->putAccess(r.access);
    menu->putLabel(CStrPP(""));
    if (r.label != nullptr) menu->putLabel(CStrPP(r.label));
    if (r.accessAfterLabel) menu->putAccess(r.access);
    if (r.help != nullptr) {
        menu->putHelp(CStrPP(""));
        menu->putHelp(CStrPP(r.help));
    }
    menu->setMenuItems(new CDDMenuItemList);
    const bool locked = r.lockedWhen != nullptr && evaluate(ac, ctx, list, *r.lockedWhen);

    for (const MenuEntry& e : r.entries) {
        ItemId target = e.item;
        if (e.when != nullptr && !evaluate(ac, ctx, list, *e.when)) {
            if (e.elseItem == 0) continue;
            target = e.elseItem;
        }
        std::unique_ptr<CDDMenuItem> m;
        if (e.member != nullptr && target == e.item) {
            m.reset(new CDDMenuItem);
            if (!memberEntry(ac, ctx, list, e, *m)) continue;
        } else {
            m.reset(new CDDMenuItem(definitionOf(ac, target)));
        }
        if (e.qualify == Qualify::Always || (e.qualify == Qualify::WhenLocked && locked))
            m->putQualification(e.qualification, true);
        menu->getMenuItems()->Add(*m, -1, -1);
    }

    if (!r.preRead.empty()) menu->setPreReadActions(actionList(ac, r.preRead));
    if (!r.postRead.empty()) menu->setPostReadActions(actionList(ac, r.postRead));
    if (!r.preWrite.empty()) menu->setPreWriteActions(actionList(ac, r.preWrite));
    if (!r.postWrite.empty()) menu->setPostWriteActions(actionList(ac, r.postWrite));
    menu->putAttributesAvailable(true);
    return item;
}
