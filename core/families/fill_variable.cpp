// The variable family: label, help, class bits, data type with formats,
// enumerators and default, handling, unit and actions, in one of four orders.
#include <memory>
#include <vector>

#include "current_value.h"
#include "fillers.h"

namespace {

// Holds one variable fill: the calculation, the context, the target variable and the record, plus
// one OwnedObjectList shared by every evaluate and selectCase call and by each bit enumerator's
// method definition. The list lives as long as this object.
class VariableFill {
public:
    VariableFill(AttributeCalculation& ac, int ctx, CDDVariable& v, const VariableRecord& r)
        : ac_(ac), ctx_(ctx), v_(v), r_(r)
    {
    }

    // Each order calls every step exactly once, and only the sequence differs. For example,
    // Manufacturer puts the class bits before the label and the unit before the type, while
    // Profile puts the type before the handling.
    void run()
    {
        switch (r_.order) {
        case VarOrder::Profile:
            label();
            help();
            classBits();
            type();
            handling();
            actions();
            unit();
            break;
        case VarOrder::HandlingFirst:
            label();
            help();
            classBits();
            handling();
            type();
            actions();
            unit();
            break;
        case VarOrder::Manufacturer:
            classBits();
            label();
            help();
            handling();
            unit();
            type();
            actions();
            break;
        case VarOrder::ManufacturerUnitAfterType:
            classBits();
            label();
            help();
            handling();
            type();
            unit();
            actions();
            break;
        }
        // Availability is marked after every step, whichever order ran.
        v_.putAttributesAvailable(true);
    }

private:
    void label()
    {
        // The empty label is always put first and then replaced when r_.label is present.
        v_.putLabel(CStrPP(""));
        if (r_.label != nullptr) v_.putLabel(CStrPP(r_.label));
    }

    void help()
    {
        // A null help means no help call at all; otherwise the empty help precedes the real one.
        if (r_.help == nullptr) return;
        v_.putHelp(CStrPP(""));
        v_.putHelp(CStrPP(r_.help));
    }

    void classBits()
    {
        // The class is reset first, so only the chosen mask's bits remain. Example: classMask 0x5
        // sets bits 0 and 2 while classWhen holds; with classWhen failing and classMaskOtherwise
        // 0x2, only bit 1 is set. Bits at or above kClassBits are ignored.
        ac_.resetVariableClass(v_.getClass());
        std::uint32_t mask = r_.classMask;
        if (r_.classWhen != nullptr && !evaluate(ac_, ctx_, list_, *r_.classWhen)) mask = r_.classMaskOtherwise;
        for (int b = 0; b < kClassBits; ++b)
            if ((mask >> b) & 1u) v_.getClass()->putClassInfo(b, true);
    }

    void handling()
    {
        const Handling& h = r_.handling;
        // Kind None returns before resetHandling, so the earlier handling is left untouched.
        if (h.kind == Handling::Kind::None) return;
        ac_.resetHandling(&v_);
        switch (h.kind) {
        case Handling::Kind::Read: v_.putHandling(kHandlingRead, true); break;
        case Handling::Kind::ReadWrite:
            v_.putHandling(kHandlingRead, true);
            v_.putHandling(kHandlingWrite, true);
            break;
        case Handling::Kind::Rule:
            // For a rule, write is put first, and only while writeWhen holds; read is put in both
            // cases.
            if (h.writeWhen != nullptr && evaluate(ac_, ctx_, list_, *h.writeWhen)) v_.putHandling(kHandlingWrite, true);
            v_.putHandling(kHandlingRead, true);
            break;
        case Handling::Kind::None: break;
        }
    }

    // put is a CDDType member, so type() must already have set the type info; a value of kind None
    // puts nothing.
    void putValue(void (CDDType::*put)(const CDDCommonVariant&), const Value& value)
    {
        std::unique_ptr<CDDCommonVariant> v = makeValue(value);
        if (v) (v_.getTypeInfo()->*put)(*v);
    }

    static std::unique_ptr<CDDCommonVariant> makeValue(const Value& value)
    {
        switch (value.kind) {
        case Value::Kind::None: return nullptr;
        case Value::Kind::Int: return std::make_unique<CDDCommonVariant>(static_cast<int>(value.i));
        case Value::Kind::Double: return std::make_unique<CDDCommonVariant>(value.d);
        case Value::Kind::Text: return std::make_unique<CDDCommonVariant>(value.s);
        }
        return nullptr;
    }

    void defaultValue() { putValue(&CDDType::putDefaultValue, r_.type.def); }

    // Scaling factor, standard formats, range number, own format, limits.
    void numeric(const char* standardFormat)
    {
        const TypeSpec& t = r_.type;
        // The standard format goes into both the display and edit formats. The record's own format
        // then overwrites the display format, and the edit format too unless formatDisplayOnly is
        // set.
        v_.getTypeInfo()->putScalingFactor(1.0);
        v_.getTypeInfo()->putDisplayFormat(CStrPP(standardFormat));
        v_.getTypeInfo()->putEditFormat(CStrPP(standardFormat));
        // 0 announces the one range that follows; -1 means there is none.
        v_.getTypeInfo()->putMaxRangeNo(t.range != nullptr ? 0 : -1);
        if (t.format != nullptr) {
            CStrPP working;
            working.assign(t.format);
            v_.getTypeInfo()->putDisplayFormat(working);
            if (!t.formatDisplayOnly) {
                working.assign(t.format);
                v_.getTypeInfo()->putEditFormat(working);
            }
        }
        if (t.range != nullptr) {
            // Limits go on range 0; a limit of kind None is skipped, so a range may carry only a
            // min or only a max.
            const auto put = [this](void (CDDType::*fn)(int, const CDDCommonVariant&), const Value& limit) {
                std::unique_ptr<CDDCommonVariant> v = makeValue(limit);
                if (v) (v_.getTypeInfo()->*fn)(0, *v);
            };
            put(&CDDType::putMinValues, t.range->min);
            put(&CDDType::putMaxValues, t.range->max);
        }
    }

    void enumerators(bool bits)
    {
        for (const EnumRow& row : r_.type.rows) {
            // A conditional row is tested at its own place in the row order and is left out when
            // its condition fails.
            if (row.when != nullptr && !evaluate(ac_, ctx_, list_, *row.when)) continue;
            const char* help = row.help != nullptr ? row.help : "";
            if (bits) {
                std::unique_ptr<CDDBitEnumerator> e(new CDDBitEnumerator(row.value));
                e->putDescription(CStrPP(row.text));
                e->putHelp(CStrPP(help));
                // Each bit enumerator gets a fresh empty definition as its method, added to list_.
                CDDDefinition* method = list_.add(new CDDDefinition);
                e->putMethod(*method);
                v_.getTypeInfo()->getBitEnumeratorSet()->Add(*e);
            } else {
                std::unique_ptr<CDDEnumerator> e(new CDDEnumerator);
                e->putValue(row.value);
                e->putDescription(CStrPP(row.text));
                e->putHelp(CStrPP(help));
                v_.getTypeInfo()->getEnumeratorSet()->Add(*e);
            }
        }
    }

    void dedicated()
    {
        for (const DedicatedRow& row : r_.type.dedicated) {
            std::unique_ptr<CDDDedicatedValue> d;
            {
                const CDDCommonVariant value(row.value);
                d.reset(new CDDDedicatedValue(value));
            }
            d->putDescription(CStrPP(row.text));
            d->putHelp(CStrPP(""));
            v_.getTypeInfo()->getDedicatedValues()->Add(*d);
        }
    }

    void type()
    {
        const TypeSpec& t = r_.type;
        // A new type info replaces any earlier one; every later getTypeInfo call in this fill
        // works on it.
        v_.setTypeInfo(new CDDType(static_cast<enumDDVariableType>(t.code)));
        switch (t.code) {
        case TypeCode::Float:
            numeric("%G");
            defaultValue();
            break;
        case TypeCode::Signed:
        case TypeCode::Unsigned:
            // Size -1 means putSize is not called.
            if (t.size >= 0) v_.getTypeInfo()->putSize(t.size);
            numeric(t.code == TypeCode::Signed ? "%d" : "%u");
            defaultValue();
            break;
        case TypeCode::Enumerated:
        case TypeCode::BitEnumerated: {
            const bool bits = t.code == TypeCode::BitEnumerated;
            if (t.size >= 0) v_.getTypeInfo()->putSize(t.size);
            if (bits)
                v_.getTypeInfo()->putMaxBitEnumIndex(t.maxIndex);
            else
                v_.getTypeInfo()->putMaxEnumIndex(t.maxIndex);
            // The maximum index is put first in every layout; the layout decides whether the
            // default comes before or after the rows.
            if (t.layout == EnumLayout::DefaultFirst) defaultValue();
            enumerators(bits);
            if (t.layout == EnumLayout::DefaultLast) defaultValue();
            break;
        }
        case TypeCode::AlarmTimeStamp:  // the code alone
            break;
        case TypeCode::String:
        case TypeCode::SizeOnly:
        case TypeCode::ViewTimeStamp:
            if (t.size >= 0) v_.getTypeInfo()->putSize(t.size);
            defaultValue();
            break;
        }
        // This runs for every code, AlarmTimeStamp included, so dedicated values always follow the
        // default.
        dedicated();
    }

    void actions()
    {
        if (!r_.postRead.empty()) v_.setPostReadActions(actionList(ac_, r_.postRead));
        if (!r_.postEdit.empty()) v_.setPostEditActions(actionList(ac_, r_.postEdit));
    }

    // Puts a unit text, or the unit of a selection of its own.
    void putUnit(const char* text, const UnitSelect* nested)
    {
        // A nested selection takes precedence over text; with neither, no unit is put.
        if (nested != nullptr)
            select(*nested);
        else if (text != nullptr)
            v_.putConstantUnit(CStrPP(text));
    }

    // Puts the unit of the first equal case of a selection (nothing when none is).
    void select(const UnitSelect& s)
    {
        // The codes are copied in case order, so selectCase can return the index of the first
        // equal case, or a negative number when none is equal.
        std::vector<int> codes;
        codes.reserve(s.cases.size());
        for (const UnitCase& c : s.cases) codes.push_back(c.code);
        const int taken = selectCase(ac_, ctx_, list_, s.selector, codes.data(), codes.size(), s.selectorAt);
        if (taken < 0) return;
        // Example: case codes 4, 7, 7 with a current value of 7 give taken 1, the first 7.
        const UnitCase& c = s.cases[static_cast<std::size_t>(taken)];
        putUnit(c.text, c.nested);
    }

    // Puts the unit of the first row of a chain whose condition holds.
    void choose(std::span<const UnitChoice> chain)
    {
        // A row without a condition is always taken, so rows after it are never reached; if every
        // condition fails, nothing is put.
        for (const UnitChoice& row : chain) {
            if (row.when != nullptr && !evaluate(ac_, ctx_, list_, *row.when)) continue;
            putUnit(row.text, row.nested);
            return;
        }
    }

    void unit()
    {
        const Unit& u = r_.unit;
        if (u.kind == Unit::Kind::None) return;
        // For every kind but None, the empty unit is put first, so a selection or chain that
        // matches nothing leaves the unit empty.
        v_.putConstantUnit(CStrPP(""));
        switch (u.kind) {
        case Unit::Kind::Constant: v_.putConstantUnit(CStrPP(u.text)); break;
        case Unit::Kind::Select:
            if (u.select != nullptr) select(*u.select);
            break;
        case Unit::Kind::Chain: choose(u.chain); break;
        case Unit::Kind::None: break;
        }
    }

    AttributeCalculation& ac_;
    int ctx_;
    CDDVariable& v_;
    const VariableRecord& r_;
    OwnedObjectList list_;
};

}  // namespace

CDDObject* fillAttributes(AttributeCalculation& ac, int ctx, CDDObject* item, const VariableRecord& r)
{
    auto* v = dynamic_cast<CDDVariable*>(item);
    if (v == nullptr) return item;
    // The fill object is a temporary, so list_ is destroyed when this statement ends.
    VariableFill(ac, ctx, *v, r).run();
    return item;
}
