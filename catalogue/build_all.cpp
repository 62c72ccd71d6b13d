// Build-all: defines every item of the catalogue, hands an item object of each
// to the host's item store, then the command transactions and the variable
// relation sets.
#include <memory>

#include "attribute_calculation.h"
#include "build_all.h"
#include "catalogue.h"

namespace {

// What a definer does for one item: the definition goes to the table, a new
// item object of the kind's class goes to the store and is deleted right after.
// The item object is owned here until the store has taken its copy, so an
// exception from the store leaks nothing. An item already handed over (by an
// earlier build-all that did not finish) keeps its definition and is not
// handed over again.
class Definer {
public:
    explicit Definer(AttributeCalculation& ac) : ac_(ac) {}

    void define(const CatalogueItem& row)
    {
        if (ac_.handedOver(row.id)) return;
        CStrPP name(row.name);  // by value: owned by this call, released at its end
        const CDDDefinition* def = ac_.definition(row.id);
        if (def == nullptr) {
            auto* made = new CDDDefinition(row.id, name, static_cast<enumDDObjectKind>(row.kind));
            ac_.storeDefinition(made);
            def = made;
        }
        std::unique_ptr<CDDObject> item = makeItem(row, *def);
        if (!item) return;
        // A host without a store gets nothing; a later build-all hands the
        // item over.
        ItemStore* store = ac_.host() != nullptr ? ac_.host()->getItemStore() : nullptr;
        if (store == nullptr) return;
        store->addItem(item.get());
        ac_.markHandedOver(row.id);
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

void defineAll(Definer& definer, std::span<const CatalogueItem> rows)
{
    for (const CatalogueItem& row : rows) definer.define(row);
}

bool allHandedOver(const AttributeCalculation& ac)
{
    for (auto list : {catalogue::blocks(), catalogue::arrays(), catalogue::variables(), catalogue::commands(),
                      catalogue::menus(), catalogue::methods(), catalogue::collections(), catalogue::relations()})
        for (const CatalogueItem& row : list)
            if (!ac.handedOver(row.id)) return false;
    return true;
}

}  // namespace

void AttributeCalculation::buildAllItems()
{
    // Build-all needs the host's store. Once it has finished, it does not run
    // again on this object: the definitions stay until the object is
    // destroyed, and the host already holds its items (a second run would
    // only duplicate them). A run that did not finish (the store threw, or
    // the host had no store) is taken up again by the next call, which hands
    // over only what the store has not received yet.
    if (host_ == nullptr || built_) return;

    Definer definer(*this);
    // Variable lists, connections, item arrays, records and response-code
    // sets: the device description has none.
    defineAll(definer, catalogue::blocks());
    defineAll(definer, catalogue::arrays());
    defineAll(definer, catalogue::variables());
    defineAll(definer, catalogue::commands());
    defineAll(definer, catalogue::menus());
    defineAll(definer, catalogue::methods());
    defineAll(definer, catalogue::collections());
    defineAll(definer, catalogue::relations());
    // The sets need every command and variable in the store.
    if (!allHandedOver(*this)) return;
    defineCommandTransactions(*this);
    defineVariableRelationSets(*this);
    built_ = true;
}
