/*
 * Turns item objects into ordered JSON for the inspector, and turns each recorded build-all call
 * on the reference store into one JSON object. describeItem writes the common keys id, name, kind
 * and attributesAvailable, then adds the keys of the first matching item type through the describe
 * helpers. Every text goes through bytesToJsonText, so each stored byte becomes one code point and
 * nlohmann's dump, which rejects invalid UTF-8 by default, accepts any stored bytes. Absent
 * attributes mostly become null, though describeType and the actions objects leave unset keys out.
 */
#include "item_json.h"

namespace {

// Absent text becomes JSON null, while present text, even empty, becomes a string of the same
// bytes as code points.
Json text(const std::optional<CStrPP>& s) { return s ? Json(bytesToJsonText(s->str())) : Json(nullptr); }

Json text(const CStrPP& s) { return Json(bytesToJsonText(s.str())); }

Json defName(const std::optional<CDDDefinition>& d)
{
    // An absent definition and an empty one both give null, so the inspector cannot tell an
    // unresolved reference from no reference.
    if (!d || d->isEmpty()) return Json(nullptr);
    return text(d->getName());
}

Json value(const CDDCommonVariant& v)
{
    using K = CDDCommonVariant::Kind;
    // Int and Long both go through getLong, so either kind appears as a JSON integer; Text is
    // converted byte by byte like every other text.
    switch (v.kind()) {
    case K::Empty: return Json(nullptr);
    case K::Int:
    case K::Long: return Json(v.getLong());
    case K::Bool: return Json(v.getBool());
    case K::Double: return Json(v.getDouble());
    case K::Text: return text(v.getText());
    }
    return Json(nullptr);
}

Json intOrNull(const std::optional<int>& v) { return v ? Json(*v) : Json(nullptr); }

Json definitionNames(const std::vector<CDDDefinition>& defs)
{
    Json out = Json::array();
    // Empty definitions stay in place as null, so the array keeps one entry per definition and
    // positions match the source list.
    for (const auto& d : defs) out.push_back(d.isEmpty() ? Json(nullptr) : text(d.getName()));
    return out;
}

Json actionList(const CDDDefinitionList& list) { return definitionNames(list.items()); }

Json bits(const std::vector<int>& set)
{
    Json out = Json::array();
    for (int b : set) out.push_back(b);
    return out;
}

Json describeType(const CDDType& t)
{
    Json j;
    j["code"] = t.code();
    j["size"] = intOrNull(t.size());
    Json enums = Json::array();
    // Plain and bit enumerators share one array of [value, description] pairs, plain ones first,
    // and the JSON does not mark which list a pair came from.
    for (const auto& e : t.enumerators().items()) enums.push_back(Json::array({e.value(), text(e.description())}));
    for (const auto& e : t.bitEnumerators().items()) enums.push_back(Json::array({e.value(), text(e.description())}));
    j["enumerators"] = enums;
    j["default"] = t.defaultValue() ? value(*t.defaultValue()) : Json(nullptr);
    if (t.maxEnumIndex()) j["maxEnumIndex"] = *t.maxEnumIndex();
    if (t.maxBitEnumIndex()) j["maxEnumIndex"] = *t.maxBitEnumIndex();
    if (t.displayFormat()) j["display"] = text(t.displayFormat());
    if (t.editFormat()) j["edit"] = text(t.editFormat());
    if (t.scalingFactor()) j["scaling"] = *t.scalingFactor();
    if (t.maxRangeNo()) j["maxRangeNo"] = *t.maxRangeNo();
    if (!t.minValues().empty()) {
        Json m = Json::array();
        // Each bound is a [range number, value] pair, for example [[0, -10], [1, 0]] for minimums
        // in ranges 0 and 1; the key is left out when no range has one.
        for (const auto& [range, v] : t.minValues()) m.push_back(Json::array({range, value(v)}));
        j["min"] = m;
    }
    if (!t.maxValues().empty()) {
        Json m = Json::array();
        for (const auto& [range, v] : t.maxValues()) m.push_back(Json::array({range, value(v)}));
        j["max"] = m;
    }
    if (!t.dedicatedValues().items().empty()) {
        Json d = Json::array();
        for (const auto& v : t.dedicatedValues().items()) d.push_back(Json::array({value(v.value()), text(v.description())}));
        j["dedicated"] = d;
    }
    return j;
}

void describeVariable(Json& j, const CDDVariable& v)
{
    j["label"] = text(v.label());
    j["help"] = text(v.help());
    j["class"] = bits(v.varClass().setBits());
    j["type"] = v.type() ? describeType(*v.type()) : Json(nullptr);
    if (v.handling())
        j["handling"] = Json{{"read", v.handling()->first}, {"write", v.handling()->second}};
    else
        j["handling"] = nullptr;
    j["unit"] = text(v.unit());
    // Only the action lists the variable has become keys, so a variable without actions gets an
    // empty object.
    Json actions = Json::object();
    if (v.postReadActions()) actions["postRead"] = actionList(*v.postReadActions());
    if (v.postEditActions()) actions["postEdit"] = actionList(*v.postEditActions());
    j["actions"] = actions;
}

Json dataItems(const CDDDataItemList* list)
{
    Json out = Json::array();
    // A missing list gives an empty array, so request and reply are always arrays of [definition
    // name or null, mask].
    if (list == nullptr) return out;
    for (const auto& item : list->items()) out.push_back(Json::array({defName(item.reference().definition()), item.mask()}));
    return out;
}

void describeCommand(Json& j, const CDDCommand& c)
{
    j["operation"] = intOrNull(c.operation());
    // The block appears by the name of its definition, while slot and index appear by value, each
    // null when unset.
    j["block"] = c.block() ? text(c.block()->getcDefinition()->getName()) : Json(nullptr);
    j["slot"] = c.slot() ? Json(c.slot()->value()) : Json(nullptr);
    j["index"] = c.index() ? Json(c.index()->value()) : Json(nullptr);
    Json transactions = Json::array();
    if (c.transactions() != nullptr) {
        for (const auto& t : c.transactions()->items())
            transactions.push_back(
                Json{{"number", t.number()}, {"request", dataItems(t.request())}, {"reply", dataItems(t.reply())}});
    }
    j["transactions"] = transactions;
    // Response codes need both the list and its code set; either missing gives null, while an
    // existing but empty set gives an empty array.
    if (c.responseCodes() != nullptr && c.responseCodes()->codeSet() != nullptr) {
        Json codes = Json::array();
        // Each code becomes [code, kind, description, help].
        for (const auto& rc : c.responseCodes()->codeSet()->items())
            codes.push_back(Json::array({rc.code(), rc.kind(), text(rc.description()), text(rc.help())}));
        j["responseCodes"] = codes;
    } else {
        j["responseCodes"] = nullptr;
    }
}

void describeMenu(Json& j, const CDDMenu& m)
{
    j["label"] = text(m.label());
    j["help"] = text(m.help());
    j["access"] = intOrNull(m.access());
    Json entries = Json::array();
    if (m.menuItems() != nullptr) {
        for (const auto& e : m.menuItems()->items())
            entries.push_back(Json{{"item", defName(e.definition())},
                                   {"qualification", bits(e.qualifications())},
                                   {"description", text(e.description())},
                                   {"help", text(e.help())}});
    }
    j["entries"] = entries;
    Json actions = Json::object();
    if (m.preReadActions()) actions["preRead"] = actionList(*m.preReadActions());
    if (m.postReadActions()) actions["postRead"] = actionList(*m.postReadActions());
    if (m.preWriteActions()) actions["preWrite"] = actionList(*m.preWriteActions());
    if (m.postWriteActions()) actions["postWrite"] = actionList(*m.postWriteActions());
    j["actions"] = actions;
}

}  // namespace

// Reads each byte as a Latin-1 code point and writes it as UTF-8, so any byte string becomes valid
// JSON text that maps back one to one.
std::string bytesToJsonText(const std::string& bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char c : bytes) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else {
            // For a high byte, c >> 6 is 2 or 3, giving a lead byte of 0xC2 or 0xC3; for example
            // 0xE9 becomes 0xC3 0xA9, the UTF-8 form of U+00E9.
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

Json describeItem(const CDDObject& item)
{
    ddsupport::JournalPause pause;
    Json j;
    const CDDDefinition* def = item.getcDefinition();
    // Without a definition, id and kind are -1 and name is null, but the type-specific keys are
    // still filled in.
    j["id"] = def ? def->getID() : -1;
    j["name"] = def ? text(def->getName()) : Json(nullptr);
    j["kind"] = def ? def->getKind() : -1;
    j["attributesAvailable"] = item.attributesAvailable();
    // The casts are tried in this order and only the first match is described, so an object of
    // none of these types gets just the four common keys.
    if (const auto* v = dynamic_cast<const CDDVariable*>(&item)) {
        describeVariable(j, *v);
    } else if (const auto* c = dynamic_cast<const CDDCommand*>(&item)) {
        describeCommand(j, *c);
    } else if (const auto* m = dynamic_cast<const CDDMenu*>(&item)) {
        describeMenu(j, *m);
    } else if (const auto* me = dynamic_cast<const CDDMethod*>(&item)) {
        j["label"] = text(me->label());
        j["class"] = bits(me->methodClass().setBits());
        j["access"] = intOrNull(me->access());
        j["validityAttribute"] = me->validity() ? Json(*me->validity()) : Json(nullptr);
    } else if (const auto* b = dynamic_cast<const CDDBlock*>(&item)) {
        j["blockType"] = intOrNull(b->blockType());
        j["number"] = intOrNull(b->number());
        j["blockKind"] = b->blockKind();
    } else if (const auto* co = dynamic_cast<const CDDCollection*>(&item)) {
        j["label"] = text(co->label());
        Json members = Json::array();
        if (co->memberSet() != nullptr) {
            for (const auto& m : co->memberSet()->items())
                members.push_back(
                    Json::array({text(m.name()), defName(m.definition()), text(m.description()), text(m.help())}));
        }
        j["members"] = members;
    } else if (const auto* r = dynamic_cast<const CDDRefresh*>(&item)) {
        // Reread and changed lists are null when absent, otherwise arrays of names with null for
        // empty definitions.
        j["reread"] = r->reread() ? definitionNames(r->reread()->items()) : Json(nullptr);
        j["changed"] = r->changed() ? definitionNames(r->changed()->items()) : Json(nullptr);
    } else if (const auto* u = dynamic_cast<const CDDUnit*>(&item)) {
        j["unit"] = defName(u->unit());
        j["reread"] = u->reread() ? definitionNames(u->reread()->items()) : Json(nullptr);
    } else if (const auto* a = dynamic_cast<const CDDArray*>(&item)) {
        j["label"] = text(a->label());
        j["element"] = defName(a->element());
        j["count"] = intOrNull(a->count());
    }
    return j;
}

Json describeBuildCall(const ReferenceStore::BuildCall& call)
{
    using Op = ReferenceStore::BuildCall::Op;
    // Item names are converted for every call, though an addItem call does not use them.
    Json items = Json::array();
    for (const auto& m : call.items) items.push_back(bytesToJsonText(m.name));
    const Json name = bytesToJsonText(call.item.name);
    switch (call.op) {
    case Op::AddItem: return Json{{"call", "addItem"}, {"id", call.item.id}, {"name", name}, {"kind", call.kind}};
    case Op::SetRequestItems:
    case Op::SetReplyItems:
        // Request and reply calls share one shape and differ only in the call name; the command
        // appears by its converted name.
        return Json{{"call", call.op == Op::SetRequestItems ? "setRequestItems" : "setReplyItems"},
                    {"command", name},
                    {"number", call.number},
                    {"items", items}};
    case Op::SetVariableRelations: return Json{{"call", "setVariableRelations"}, {"variable", name}, {"items", items}};
    }
    // An op outside the listed ones gives null.
    return Json(nullptr);
}
