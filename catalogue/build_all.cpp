// Build-all: defines every item of the catalogue, hands an item object of each
// to the host's item store, then the command transactions and the variable
// relation sets.
#include "attribute_calculation.h"
#include "build_all.h"
#include "catalogue.h"

namespace {

// What a definer does for one item: the definition goes to the table, a new
// item object of the kind's class goes to the store and is deleted right after.
class Definer {
public:
    explicit Definer(AttributeCalculation& ac) : ac_(ac) {}

    void define(const CatalogueItem& row)
    {
        CStrPP name(row.name);  // by value: owned by this call, released at its end
        auto* def = new CDDDefinition(row.id, name, static_cast<enumDDObjectKind>(row.kind));
        ac_.storeDefinition(def);
        CDDObject* item = makeItem(row, *def);
        if (item == nullptr) return;
        ac_.host()->getItemStore()->addItem(item);
        delete item;
    }

private:
    static CDDObject* makeItem(const CatalogueItem& row, const CDDDefinition& def)
    {
        switch (row.kind) {
        case DD_OBJ_VARIABLE: {
            auto* v = new CDDVariable(def);
            v->setTypeInfo(new CDDType(row.typeCode));
            for (int bit = 0; bit < kClassBits; ++bit)
                v->getClass()->putClassInfo(bit, (row.classMask >> bit) & 1u);
            return v;
        }
        case DD_OBJ_COMMAND: return new CDDCommand(def);
        case DD_OBJ_MENU: return new CDDMenu(def);
        case DD_OBJ_METHOD: return new CDDMethod(def);
        case DD_OBJ_REFRESH: return new CDDRefresh(def);
        case DD_OBJ_UNIT: return new CDDUnit(def);
        case DD_OBJ_ARRAY: return new CDDArray(def);
        case DD_OBJ_COLLECTION: return new CDDCollection(def);
        case DD_OBJ_BLOCK: return new CDDBlock(def, 0);
        default: return nullptr;
        }
    }

    AttributeCalculation& ac_;
};

void defineAll(Definer& definer, std::span<const CatalogueItem> rows)
{
    for (const CatalogueItem& row : rows) definer.define(row);
}

}  // namespace

void AttributeCalculation::buildAllItems()
{
    // Build-all needs the host's store. It runs once per object: the
    // definitions, once made, stay until the object is destroyed, and the
    // host already holds its items (a second call would only duplicate them).
    if (host_ == nullptr || built_) return;
    built_ = true;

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
    defineCommandTransactions(*this);
    defineVariableRelationSets(*this);
}
