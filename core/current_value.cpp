/*
 * Answers conditions over other variables' current values. Each test reads the value through
 * readCurrentValue, which leaves it owned by the caller's list, and compares it with an integer
 * constant. evaluate combines tests with short-circuiting, and selectCase maps one value to the
 * position of an equal case constant.
 */
#include "current_value.h"

#include <memory>

bool testCurrentValue(AttributeCalculation& ac, int ctx, OwnedObjectList& list, DDLong variableId, Op op,
                      int constant)
{
    const CDDCommonVariant k(constant);
    const CDDCommonVariant& v = *ac.readCurrentValue(ctx, variableId, list);
    switch (op) {
    case Op::Eq: return v == k;
    case Op::Ne: return v != k;
    // Excluded negates ==, so it relies only on the variant's equality.
    case Op::Excluded: return !(v == k);
    case Op::Ge: return v >= k;
    }
    // An Op outside the four cases answers false.
    return false;
}

bool evaluate(AttributeCalculation& ac, int ctx, OwnedObjectList& list, const Cond& c)
{
    switch (c.kind) {
    case Cond::Kind::Test: return testCurrentValue(ac, ctx, list, c.var, c.op, c.k);
    // An All with no parts is true; an Any with no parts is false.
    case Cond::Kind::All:
        for (const Cond& p : c.parts)
            if (!evaluate(ac, ctx, list, p)) return false;
        return true;
    case Cond::Kind::Any:
        for (const Cond& p : c.parts)
            if (evaluate(ac, ctx, list, p)) return true;
        return false;
    }
    return false;
}

int selectCase(AttributeCalculation& ac, int ctx, OwnedObjectList& list, DDLong variableId, const int* cases,
               std::size_t count, SelectorAt at)
{
    std::unique_ptr<CDDCommonVariant> selector;
    // The selector is made before or after the read as at asks; either way it receives a copy, and
    // v stays owned by list.
    if (at == SelectorAt::BeforeRead) selector = std::make_unique<CDDCommonVariant>();
    const CDDCommonVariant* v = ac.readCurrentValue(ctx, variableId, list);
    if (at == SelectorAt::AfterRead) selector = std::make_unique<CDDCommonVariant>();
    *selector = *v;
    // With cases {3, 5, 7} and a value of 5 the answer is 1; a value of 4 gives -1.
    for (std::size_t i = 0; i < count; ++i) {
        const CDDCommonVariant k(cases[i]);
        if (*selector == k) return static_cast<int>(i);
    }
    return -1;
}
