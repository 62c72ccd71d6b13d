// The registration exports: the device package's registry entry
// under HKEY_LOCAL_MACHINE, written and deleted through the registry in use
// (ddos::registry: the real one on Windows, the stand-in on Linux).
#include <cstdint>
#include <new>

#include "attribute_calculation.h"  // concatStrings
#include "module_objects.h"
#include "package_export.h"

using namespace identity;

namespace {

const char* const kParentKey = "SOFTWARE\\Vrxforge\\PB\\DTMs\\E15";
const char* const kParentKeyWithSeparator = "SOFTWARE\\Vrxforge\\PB\\DTMs\\E15\\";

// Closes an obtained key when its scope is left (also on an exception); a
// close() before that closes it once.
class KeyCloser {
public:
    KeyCloser(ddos::Registry& registry, ddos::RegKey key) : registry_(registry), key_(key) {}
    KeyCloser(const KeyCloser&) = delete;
    KeyCloser& operator=(const KeyCloser&) = delete;
    ~KeyCloser() { close(); }
    void close()
    {
        if (open_) {
            open_ = false;
            registry_.closeKey(key_);
        }
    }

private:
    ddos::Registry& registry_;
    ddos::RegKey key_;
    bool open_ = true;
};

bool setText(ddos::Registry& registry, ddos::RegKey key, const char* name, const CStrPP& text)
{
    return registry.setValue(key, name, ddos::kRegSz, reinterpret_cast<const unsigned char*>(text.ptr()),
                      static_cast<ddos::Dword>(text.Length() + 1)) == ddos::kErrorSuccess;
}

bool setNumber(ddos::Registry& registry, ddos::RegKey key, const char* name, std::uint32_t number)
{
    // REG_DWORD: the four bytes of the number, least significant first.
    const unsigned char data[4] = {static_cast<unsigned char>(number), static_cast<unsigned char>(number >> 8),
                                   static_cast<unsigned char>(number >> 16),
                                   static_cast<unsigned char>(number >> 24)};
    return registry.setValue(key, name, ddos::kRegDword, data, sizeof data) == ddos::kErrorSuccess;
}

// Each returns true when the entry is as asked: written whole, or gone.
bool registerPackage()
{
    ddos::Registry& registry = ddos::registry();
    ddos::RegKey root = 0;
    if (registry.connect(nullptr, ddos::kHkeyLocalMachine, &root) != ddos::kErrorSuccess) return false;
    KeyCloser rootCloser(registry, root);
    ddos::RegKey key = 0;
    ddos::Long created;
    {
        const CStrPP keyName = concatStrings(kParentKeyWithSeparator, deviceName);
        created = registry.createKey(root, keyName.ptr(), ddos::kRegOptionNonVolatile, ddos::kKeyWrite, &key);
    }
    bool written = false;
    if (created == ddos::kErrorSuccess) {
        KeyCloser keyCloser(registry, key);
        // A value that cannot be written is skipped (the others are still
        // written) and makes the registration fail.
        written = setText(registry, key, "DLLPATH", modulePath);
        written = setText(registry, key, "Description", deviceDescription) && written;
        written = setText(registry, key, "TechnicalDescription", technicalDescription) && written;
        written = setNumber(registry, key, "BottomBarStyle", 1) && written;
        written = setNumber(registry, key, "WriteNotAvailableVariablesToDevice", 1) && written;
        keyCloser.close();
    }
    rootCloser.close();
    return written;
}

// An entry that is not there (nor its parent key) counts as removed.
bool unregisterPackage()
{
    ddos::Registry& registry = ddos::registry();
    ddos::RegKey root = 0;
    if (registry.connect(nullptr, ddos::kHkeyLocalMachine, &root) != ddos::kErrorSuccess) return false;
    KeyCloser rootCloser(registry, root);
    ddos::RegKey parent = 0;
    const ddos::Long opened = registry.openKey(root, kParentKey, ddos::kKeyWrite, &parent);
    bool removed = opened == ddos::kErrorFileNotFound;
    if (opened == ddos::kErrorSuccess) {
        KeyCloser parentCloser(registry, parent);
        const ddos::Long deleted = registry.deleteKey(parent, deviceName.ptr());
        removed = deleted == ddos::kErrorSuccess || deleted == ddos::kErrorFileNotFound;
        parentCloser.close();
    }
    rootCloser.close();
    return removed;
}

// The export's result of a registration step.
std::int32_t selfRegistrationResult(bool (*step)())
{
    try {
        return step() ? ddos::kSOk : ddos::kSelfRegEClass;
    } catch (const std::bad_alloc&) {
        return ddos::kEOutOfMemory;
    } catch (...) {
        return ddos::kEUnexpected;
    }
}

}  // namespace

extern "C" {

// Writes the registry entry: 0 (S_OK) when every value was written;
// SELFREG_E_CLASS when the registry or the key could not be reached or a
// value not written; E_OUTOFMEMORY or E_UNEXPECTED when the work failed.
DDPACKAGE_EXPORT std::int32_t DDPACKAGE_REGCALL DllRegisterServer() { return selfRegistrationResult(&registerPackage); }

// Deletes the registry entry: 0 (S_OK) when it is gone, also when there was
// none; else as DllRegisterServer.
DDPACKAGE_EXPORT std::int32_t DDPACKAGE_REGCALL DllUnregisterServer()
{
    return selfRegistrationResult(&unregisterPackage);
}

}  // extern "C"
