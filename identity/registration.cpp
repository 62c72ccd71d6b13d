// The registration exports: the device package's registry entry
// under HKEY_LOCAL_MACHINE, written and deleted through the registry in use
// (ddos::registry: the real one on Windows, the stand-in on Linux).
#include <cstdint>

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

void setText(ddos::Registry& registry, ddos::RegKey key, const char* name, const CStrPP& text)
{
    registry.setValue(key, name, ddos::kRegSz, reinterpret_cast<const unsigned char*>(text.ptr()),
                      static_cast<ddos::Dword>(text.Length() + 1));
}

void setNumber(ddos::Registry& registry, ddos::RegKey key, const char* name, std::uint32_t number)
{
    // REG_DWORD: the four bytes of the number, least significant first.
    const unsigned char data[4] = {static_cast<unsigned char>(number), static_cast<unsigned char>(number >> 8),
                                   static_cast<unsigned char>(number >> 16),
                                   static_cast<unsigned char>(number >> 24)};
    registry.setValue(key, name, ddos::kRegDword, data, sizeof data);
}

void registerPackage()
{
    ddos::Registry& registry = ddos::registry();
    ddos::RegKey root = 0;
    if (registry.connect(nullptr, ddos::kHkeyLocalMachine, &root) != ddos::kErrorSuccess) return;
    KeyCloser rootCloser(registry, root);
    ddos::RegKey key = 0;
    ddos::Long created;
    {
        const CStrPP keyName = concatStrings(kParentKeyWithSeparator, deviceName);
        created = registry.createKey(root, keyName.ptr(), ddos::kRegOptionNonVolatile, ddos::kKeyWrite, &key);
    }
    if (created == ddos::kErrorSuccess) {
        KeyCloser keyCloser(registry, key);
        // A value that cannot be written is skipped.
        setText(registry, key, "DLLPATH", modulePath);
        setText(registry, key, "Description", deviceDescription);
        setText(registry, key, "TechnicalDescription", technicalDescription);
        setNumber(registry, key, "BottomBarStyle", 1);
        setNumber(registry, key, "WriteNotAvailableVariablesToDevice", 1);
        keyCloser.close();
    }
    rootCloser.close();
}

void unregisterPackage()
{
    ddos::Registry& registry = ddos::registry();
    ddos::RegKey root = 0;
    if (registry.connect(nullptr, ddos::kHkeyLocalMachine, &root) != ddos::kErrorSuccess) return;
    KeyCloser rootCloser(registry, root);
    ddos::RegKey parent = 0;
    if (registry.openKey(root, kParentKey, ddos::kKeyWrite, &parent) == ddos::kErrorSuccess) {
        KeyCloser parentCloser(registry, parent);
        registry.deleteKey(parent, deviceName.ptr());
        parentCloser.close();
    }
    rootCloser.close();
}

}  // namespace

extern "C" {

// Writes the registry entry; 0 in every case.
DDPACKAGE_EXPORT std::int32_t DDPACKAGE_REGCALL DllRegisterServer()
{
    try {
        registerPackage();
    } catch (...) {
    }
    return 0;
}

// Deletes the registry entry; 0 in every case.
DDPACKAGE_EXPORT std::int32_t DDPACKAGE_REGCALL DllUnregisterServer()
{
    try {
        unregisterPackage();
    } catch (...) {
    }
    return 0;
}

}  // extern "C"
