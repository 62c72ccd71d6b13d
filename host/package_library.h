// Loads the package library and finds its exports.
#pragma once

#include <string>

#include "module_interfaces.h"

class PackageLibrary {
public:
    PackageLibrary() = default;
    ~PackageLibrary();
    PackageLibrary(const PackageLibrary&) = delete;
    PackageLibrary& operator=(const PackageLibrary&) = delete;

    // Loads the library file at path (a bare file name: the file in the
    // current folder; the system's library search is never used); false
    // (with error()) for an empty path, or when the file cannot be loaded or
    // lacks GetAttributeCalculation.
    bool load(const std::string& path);
    const std::string& error() const { return error_; }

    GetAttributeCalculationFn getAttributeCalculation = nullptr;
    GetAttributeCalcDataCategoryFn getAttributeCalcDataCategory = nullptr;
    GetInformationFn getInformation = nullptr;            // null when not exported
    DllRegisterServerFn dllRegisterServer = nullptr;      // null when not exported
    DllUnregisterServerFn dllUnregisterServer = nullptr;  // null when not exported

    // The package built beside the running program.
    static std::string defaultPath();

private:
    void* symbol(const char* name);
    void* handle_ = nullptr;
    std::string error_;
};
