// Build-all: defines every item of the catalogue, hands an item object of each
// to the host's item store, then the command transactions and the variable
// relation sets.
#include <memory>

#include "attribute_calculation.h"
#include "build_all.h"
#include "catalogue.h"
#include "fillers.h"

namespace {

// What a definer does for one item: the definition goes to the table, a new
// item object of the kind's class goes to the store and is deleted right after.
// The item object is owned here until the store has taken its copy, so an
// exception from the store leaks nothing.
//
// A definition the table already holds at the item's id (from an earlier
// call) is used again as it is, so a host's pointers to it stay valid: the
// check is only that the entry is not empty. The table is filled here alone,
// from the same catalogue rows, so that definition carries the row's id, name
// and kind.
class Definer {
public:
    explicit Definer(AttributeCalculation& ac) : ac_(ac) {}

    // False when the host offered no store: the run stops there.
    bool define(const CatalogueItem& row)
    {
        CStrPP name(row.name);  // by value: owned by this call, released at its end
        const CDDDefinition* def = ac_.definition(row.id);
        if (def == nullptr) {
            auto* made = new CDDDefinition(row.id, name, static_cast<enumDDObjectKind>(row.kind));
            ac_.storeDefinition(made);
            def = made;
        }
        std::unique_ptr<CDDObject> item = makeItem(row, *def);
        if (!item) return true;
        ItemStore* store = itemStoreOf(ac_);
        if (store == nullptr) return false;
        store->addItem(item.get());
        return true;
    }

private:
    static std::unique_ptr<CDDObject> makeItem(const CatalogueItem& row, const CDDDefinition& def)
    {
        switch (row.kind) {
        case DD_OBJ_VARIABLE: {
            auto v = std::make_unique<CDDVariable>(def);
            v->setTypeInfo(new CDDType(row.typeCode));
            for (int bit = 0; bit < kClassBits; ++bit)
                v->getClass()->putClassInfo(bit, (row.classMask >> bit) & 1u);
            return v;
        }
        case DD_OBJ_COMMAND: return std::make_unique<CDDCommand>(def);
        case DD_OBJ_MENU: return std::make_unique<CDDMenu>(def);
        case DD_OBJ_METHOD: return std::make_unique<CDDMethod>(def);
        case DD_OBJ_REFRESH: return std::make_unique<CDDRefresh>(def);
        case DD_OBJ_UNIT: return std::make_unique<CDDUnit>(def);
        case DD_OBJ_ARRAY: return std::make_unique<CDDArray>(def);
        case DD_OBJ_COLLECTION: return std::make_unique<CDDCollection>(def);
        case DD_OBJ_BLOCK: return std::make_unique<CDDBlock>(def, 0);
        default: return nullptr;
        }
    }

    AttributeCalculation& ac_;
};

bool defineAll(Definer& definer, std::span<const CatalogueItem> rows)
{
    for (const CatalogueItem& row : rows)
        if (!definer.define(row)) return false;
    return true;
}

}  // namespace

void AttributeCalculation::buildAllItems()
{
    // Build-all needs the host's store, fetched anew for every item and set.
    // A call stops at the first fault: a store call that throws (the
    // exception passes to the host) or a fetch of the store that answers
    // null. Nothing is kept of what a call handed over: every call is a whole
    // run, so a host that calls again after a fault (with the same store or
    // another) receives every item and set again, in the same order.
    if (host_ == nullptr) return;

    Definer definer(*this);
    // Variable lists, connections, item arrays, records and response-code
    // sets: the device description has none.
    for (const auto rows : {catalogue::blocks(), catalogue::arrays(), catalogue::variables(), catalogue::commands(),
                            catalogue::menus(), catalogue::methods(), catalogue::collections(), catalogue::relations()})
        if (!defineAll(definer, rows)) return;
    // The sets need every command and variable defined.
    if (!defineCommandTransactions(*this)) return;
    defineVariableRelationSets(*this);
}
