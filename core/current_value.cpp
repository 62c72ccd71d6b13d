#include "current_value.h"

#include <memory>

bool testCurrentValue(AttributeCalculation& ac, int ctx, OwnedObjectList& list, DDLong variableId, Compare op,
                      int constant)
{
    const CDDCommonVariant k(constant);
    const CDDCommonVariant& v = *ac.readCurrentValue(ctx, variableId, list);
    switch (op) {
    case Compare::Equal: return v == k;
    case Compare::NotEqual: return v != k;
    case Compare::Excluded: return !(v == k);
    case Compare::AtLeast: return v >= k;
    }
    return false;
}

int selectCase(AttributeCalculation& ac, int ctx, OwnedObjectList& list, DDLong variableId, const int* cases,
               std::size_t count, SelectorOrder order)
{
    std::unique_ptr<CDDCommonVariant> selector;
    if (order == SelectorOrder::BeforeRead) selector = std::make_unique<CDDCommonVariant>();
    const CDDCommonVariant* v = ac.readCurrentValue(ctx, variableId, list);
    if (order == SelectorOrder::AfterRead) selector = std::make_unique<CDDCommonVariant>();
    *selector = *v;
    for (std::size_t i = 0; i < count; ++i) {
        const CDDCommonVariant k(cases[i]);
        if (*selector == k) return static_cast<int>(i);
    }
    return -1;
}
