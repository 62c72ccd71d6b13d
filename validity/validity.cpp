// The validity of an item: true unless its rule says otherwise. A rule's
// tests run in their order and stop as soon as the answer is decided; each
// test builds its constant, fetches the store anew, reads the value into the
// call's OwnedObjectList and compares with the value on the left.
#include "validity.h"

#include "current_value.h"
#include "validity_rules.h"

namespace {

class RuleEvaluation {
public:
    RuleEvaluation(AttributeCalculation& ac, int ctx, OwnedObjectList& owned) : ac_(ac), ctx_(ctx), owned_(owned) {}

    bool operator()(const ValidityRule& rule)
    {
        const ValidityTest* t = rule.tests;
        switch (rule.form) {
        case ValidityForm::Equality: return test(t[0], Op::Eq);
        case ValidityForm::Exclusion: return test(t[0], Op::Excluded);
        case ValidityForm::Inequality: return test(t[0], Op::Ne);
        case ValidityForm::AnyOf:
            for (int i = 0; i < rule.testCount(); ++i) {
                if (test(t[i], Op::Eq)) return true;
            }
            return false;
        case ValidityForm::BlockAndClass:
            return test(t[0], Op::Eq) && (test(t[1], Op::Eq) || test(t[2], Op::Eq));
        case ValidityForm::ExclusionThenInequality:
            return test(t[0], Op::Excluded) && test(t[1], Op::Ne);
        }
        return false;
    }

private:
    bool test(const ValidityTest& t, Op op)
    {
        return testCurrentValue(ac_, ctx_, owned_, t.variable.id, op, t.constant);
    }

    AttributeCalculation& ac_;
    int ctx_;
    OwnedObjectList& owned_;
};

}  // namespace

bool calculateValidity(AttributeCalculation& ac, int ctx, CDDObject* /*item: the answer depends on values only*/,
                       DDLong id)
{
    OwnedObjectList owned;
    bool valid = true;
    if (const ValidityRule* rule = validity::ruleOf(id)) valid = RuleEvaluation(ac, ctx, owned)(*rule);
    // The values read go with `owned`, newest first, once the answer is final.
    return valid;
}
