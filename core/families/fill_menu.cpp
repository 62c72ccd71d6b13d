// The menu family: access, label, help, the entry list (items, collection
// members, conditional entries) with their qualifications, and action lists.
#include <memory>

#include "current_value.h"
#include "fillers.h"

namespace {

// A collection-member entry: the member's item, description and help, asked
// of the store. The collection read for the description is released at once.
bool memberEntry(AttributeCalculation& ac, int ctx, OwnedObjectList& list, const MenuEntry& e, CDDMenuItem& m)
{
    const CDDDefinition& collection = ac.neededDefinition(e.collection);
    ItemStore* store = itemStoreOf(ac);
    if (store == nullptr) return false;
    CDDCollection* c = list.add(store->getCollectionObject(ctx, &collection));
    if (c == nullptr) return false;
    store = itemStoreOf(ac);
    if (store == nullptr) return false;
    CDDObject* o = list.add(store->getCollectionMember(ctx, c, CStrPP(e.member)));
    if (o == nullptr) return false;
    m.putDefinition(*o->getDefinition());
    store = itemStoreOf(ac);
    std::unique_ptr<CDDCollection> described(store != nullptr ? store->getCollectionObject(ctx, &collection) : nullptr);
    CDDMemberSet* members = described ? described->getMemberSet() : nullptr;
    CDDMember* member = members != nullptr ? members->getItem(CStrPP(e.member)) : nullptr;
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
    const bool locked = r.unlockedWhen != nullptr && !evaluate(ac, ctx, list, *r.unlockedWhen);

    bool guard = true;  // the outcome of the last guard tested
    for (const MenuEntry& e : r.entries) {
        ItemId target = e.item;
        if (e.sameGuardAsPrevious) {
            if (!guard) continue;
            // A test of its own within the run: asked only while the run is
            // listed, and deciding this entry alone.
            if (e.when != nullptr && !evaluate(ac, ctx, list, *e.when)) continue;
        } else if (e.when != nullptr) {
            guard = evaluate(ac, ctx, list, *e.when);
            if (!guard) {
                if (e.elseItem == 0) continue;
                target = e.elseItem;
            }
        }
        bool qualified = e.qualify == Qualify::Always || (e.qualify == Qualify::WhenLocked && locked);
        if (!qualified && e.plainWhen != nullptr) qualified = !evaluate(ac, ctx, list, *e.plainWhen);
        std::unique_ptr<CDDMenuItem> m;
        if (e.member != nullptr && target == e.item) {
            m.reset(new CDDMenuItem);
            if (!memberEntry(ac, ctx, list, e, *m)) continue;
        } else {
            m.reset(new CDDMenuItem(ac.neededDefinition(target)));
        }
        if (qualified) m->putQualification(e.qualification, true);
        menu->getMenuItems()->Add(*m, -1, -1);
    }

    if (!r.preRead.empty()) menu->setPreReadActions(actionList(ac, r.preRead));
    if (!r.postRead.empty()) menu->setPostReadActions(actionList(ac, r.postRead));
    if (!r.preWrite.empty()) menu->setPreWriteActions(actionList(ac, r.preWrite));
    if (!r.postWrite.empty()) menu->setPostWriteActions(actionList(ac, r.postWrite));
    menu->putAttributesAvailable(true);
    return item;
}
