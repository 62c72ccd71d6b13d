/*
 * Owns one loaded package, its attribute-calculation object and the reference host that object
 * serves. open loads the library, takes the object from GetAttributeCalculation, links host and
 * object, and runs buildAllItems to fill the store. resolve, attributes and validity use calc_ and
 * that store, so they need a successful open first.
 */
#include "session.h"


PackageSession::~PackageSession()
{
    // The body runs before the members are destroyed, so calc_ is deleted while library_ still
    // keeps the package loaded.
    if (calc_ != nullptr) {
        calc_->detachHost();
        delete calc_;
    }
}

bool PackageSession::open(const std::string& path)
{
    if (!library_.load(path)) {
        error_ = library_.error();
        return false;
    }
    calc_ = library_.getAttributeCalculation();
    if (calc_ == nullptr) {
        error_ = "the package created no attribute-calculation object";
        return false;
    }
    host_.setCalculation(calc_);
    calc_->attachHost(&host_);
    // The store holds items only after this call; resolve and newItemObject find nothing before
    // it.
    calc_->buildAllItems();
    return true;
}

DDLong PackageSession::resolve(const std::string& nameOrId) const
{
    const DDLong byName = host_.store().idOf(nameOrId);
    if (byName >= 0) return byName;
    // An id is a plain decimal number: digits only, without a sign, blanks or
    // leading zeros, within 32 bits.
    const bool plain = !nameOrId.empty() && (nameOrId[0] != '0' || nameOrId.size() == 1) &&
                       nameOrId.find_first_not_of("0123456789") == std::string::npos;
    // "007", "+7" and " 7" stop here even though parseInteger would accept them.
    if (!plain) return -1;
    const std::optional<int> id = parseInteger(nameOrId);
    // A well-formed id is still refused unless the store holds an item with it.
    if (!id || *id < 0 || host_.store().item(*id) == nullptr) return -1;
    return *id;
}

std::unique_ptr<CDDObject> PackageSession::attributes(DDLong id, int ctx)
{
    std::unique_ptr<CDDObject> item = host_.newItemObject(id);
    // The package fills the fresh copy for the given ctx; the stored item is left unchanged.
    if (item) calc_->calculateItemAttributes1(ctx, item.get());
    return item;
}

std::optional<bool> PackageSession::validity(DDLong id, int ctx)
{
    std::unique_ptr<CDDObject> item = host_.newItemObject(id);
    if (!item) return std::nullopt;
    // The item's kind picks the package call; blocks, collections and other kinds answer nullopt.
    switch (item->getcDefinition()->getKind()) {
    case DD_OBJ_VARIABLE: return calc_->calculateVariableValidity(ctx, item.get());
    case DD_OBJ_MENU: return calc_->calculateMenuValidity(ctx, item.get());
    case DD_OBJ_METHOD: return calc_->calculateMethodValidity(ctx, item.get());
    default: return std::nullopt;
    }
}
