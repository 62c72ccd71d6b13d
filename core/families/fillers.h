// The family fillers: each turns one item record into the calls on the host's
// item object, in the order of its family, and returns the object. An object
// of another class than the record's is returned unchanged.
#pragma once

#include "attribute_calculation.h"
#include "records.h"

CDDObject* fillAttributes(AttributeCalculation& ac, int ctx, CDDObject* item, const VariableRecord& r);
CDDObject* fillAttributes(AttributeCalculation& ac, int ctx, CDDObject* item, const CommandRecord& r);
CDDObject* fillAttributes(AttributeCalculation& ac, int ctx, CDDObject* item, const MenuRecord& r);
CDDObject* fillAttributes(AttributeCalculation& ac, int ctx, CDDObject* item, const MethodItemRecord& r);
CDDObject* fillAttributes(AttributeCalculation& ac, int ctx, CDDObject* item, const BlockRecord& r);
CDDObject* fillAttributes(AttributeCalculation& ac, int ctx, CDDObject* item, const CollectionRecord& r);
CDDObject* fillAttributes(AttributeCalculation& ac, int ctx, CDDObject* item, const RefreshRecord& r);
CDDObject* fillAttributes(AttributeCalculation& ac, int ctx, CDDObject* item, const UnitRelationRecord& r);
CDDObject* fillAttributes(AttributeCalculation& ac, int ctx, CDDObject* item, const ArrayRecord& r);

// A new action list of the methods with these ids, in order. The caller
// hands it to the item object at once, which takes it.
CDDDefinitionList* actionList(AttributeCalculation& ac, std::span<const ItemId> ids);

// The host's item store, fetched anew for one store call; null when no host is
// attached or the host offers no store.
ItemStore* itemStoreOf(const AttributeCalculation& ac);
