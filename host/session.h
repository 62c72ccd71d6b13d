// A host session on the package: loads it, creates the attribute-calculation
// object, attaches the reference host and runs build-all.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "package_library.h"
#include "reference_host.h"

class PackageSession {
public:
    PackageSession() = default;
    ~PackageSession();
    PackageSession(const PackageSession&) = delete;
    PackageSession& operator=(const PackageSession&) = delete;

    // Loads the package at path and builds every item; false with error().
    bool open(const std::string& path);
    const std::string& error() const { return error_; }

    PackageLibrary& library() { return library_; }
    ReferenceHost& host() { return host_; }
    AttributeCalculationInterface& calculation() { return *calc_; }

    // The id of an item given by name or by its id as a plain decimal number
    // (digits only, no leading zeros, within 32 bits), or -1.
    DDLong resolve(const std::string& nameOrId) const;
    // A new object of the item, filled by the package (null for an unknown id).
    std::unique_ptr<CDDObject> attributes(DDLong id, int ctx = 0);
    // The validity of a variable, menu or method (nullopt for other kinds).
    std::optional<bool> validity(DDLong id, int ctx = 0);

private:
    PackageLibrary library_;
    ReferenceHost host_;
    AttributeCalculationInterface* calc_ = nullptr;
    std::string error_;
};
