// MemoryRegistry: a process-local registry in memory with the behaviour and
// the return codes of the Windows registry calls the package makes. It is the
// Linux build's registry, and tests of either build install one (or a
// subclass that refuses a call) in place of the real one.
//
// Like Windows: key and value names compare without regard to ASCII case;
// subkey paths are split at backslashes only (a '/' is part of a name); a key
// with subkeys cannot be deleted; a handle of a deleted key answers
// kErrorKeyDeleted; values keep the order in which they were first written.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "os_services.h"

namespace ddos {

class MemoryRegistry : public Registry {
public:
    struct Value {
        std::string name;
        Dword type = kRegNone;
        std::vector<unsigned char> data;
    };

    MemoryRegistry();
    ~MemoryRegistry() override;
    MemoryRegistry(const MemoryRegistry&) = delete;
    MemoryRegistry& operator=(const MemoryRegistry&) = delete;

    Long connect(const char* machine, RegKey root, RegKey* result) override;
    Long createKey(RegKey key, const char* subKey, Dword options, Dword access, RegKey* result) override;
    Long openKey(RegKey key, const char* subKey, Dword access, RegKey* result) override;
    Long setValue(RegKey key, const char* name, Dword type, const unsigned char* data, Dword size) override;
    Long deleteKey(RegKey key, const char* subKey) override;
    Long closeKey(RegKey key) override;

    // Simulates an account without write access to the registry: creating,
    // opening with write access, writing and deleting answer kErrorAccessDenied.
    void setWriteDenied(bool denied);

    // ---- inspection (path below the predefined root, backslash-separated) ----
    bool keyExists(const std::string& path, RegKey root = kHkeyLocalMachine) const;
    // The key's values in the order they were first written (empty when the
    // key does not exist).
    std::vector<Value> values(const std::string& path, RegKey root = kHkeyLocalMachine) const;
    // The names of the key's subkeys in the order they were created.
    std::vector<std::string> subKeys(const std::string& path, RegKey root = kHkeyLocalMachine) const;
    // Handles given out by connect / createKey / openKey and not yet closed.
    std::size_t openHandles() const;

private:
    struct Node;
    struct Handle;
    Long resolve(RegKey key, std::shared_ptr<Node>& node, Dword* access) const;
    std::shared_ptr<Node> rootNode(RegKey root) const;
    RegKey newHandle(const std::shared_ptr<Node>& node, Dword access);

    mutable std::mutex mutex_;
    std::shared_ptr<Node> localMachine_;
    std::shared_ptr<Node> currentUser_;
    std::vector<Handle> handles_;
    RegKey nextHandle_ = 0x1000;
    bool writeDenied_ = false;
};

}  // namespace ddos
