/*
 * Emulates part of the Windows registry API in memory: two predefined roots, each a tree of Nodes
 * whose children and values are matched by name without regard to ASCII case. connect, createKey
 * and openKey record numbered handles in handles_; createKey, openKey, setValue and deleteKey
 * resolve their key first as a predefined root, then as an open handle. Every public call other
 * than construction and destruction holds mutex_ for its whole body, and writeDenied_ makes the
 * write paths return kErrorAccessDenied. keyExists, values, subKeys and openHandles read the tree
 * from a root by path, needing no handle.
 */
#include "memory_registry.h"

#include <algorithm>

namespace ddos {

// Parents own children by shared_ptr and children point back by weak_ptr, so the tree has no
// ownership cycle; a handle's shared_ptr keeps a removed node alive, and deleted tells resolve to
// refuse it.
struct MemoryRegistry::Node {
    std::string name;
    std::weak_ptr<Node> parent;
    std::vector<std::shared_ptr<Node>> children;  // in order of creation
    std::vector<Value> values;                    // in order of first writing
    bool deleted = false;
};

// One open key: the number given to the caller, the node it names and the access mask requested
// when it was opened or created.
struct MemoryRegistry::Handle {
    RegKey key;
    std::shared_ptr<Node> node;
    Dword access;
};

namespace {

// Given to the predefined roots and to connect handles, so they pass every access check.
constexpr Dword kAllAccess = 0xF003F;  // KEY_ALL_ACCESS

// Case-insensitive only for ASCII letters, so "Software" matches "SOFTWARE"; every other byte must
// match exactly.
bool sameName(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

// Splits a subkey path at backslashes. A leading backslash or an empty
// component inside the path is an error; one trailing backslash is allowed.
bool splitPath(const char* subKey, std::vector<std::string>& parts)
{
    parts.clear();
    const std::string path = subKey != nullptr ? subKey : "";
    // A null or empty path has no components and so names the starting key itself.
    if (path.empty()) return true;
    if (path.front() == '\\') return false;
    std::size_t start = 0;
    while (start < path.size()) {
        const std::size_t cut = path.find('\\', start);
        const std::size_t end = cut == std::string::npos ? path.size() : cut;
        if (end == start) return false;
        parts.push_back(path.substr(start, end - start));
        if (cut == std::string::npos) break;
        start = cut + 1;
    }
    return true;
}

template <class NodePtr>
NodePtr findChild(const NodePtr& node, const std::string& name)
{
    for (const auto& c : node->children)
        if (sameName(c->name, name)) return c;
    return nullptr;
}

}  // namespace

// The two roots have no parent, which deleteKey relies on to refuse deleting them.
MemoryRegistry::MemoryRegistry()
    : localMachine_(std::make_shared<Node>()), currentUser_(std::make_shared<Node>())
{
    localMachine_->name = "HKEY_LOCAL_MACHINE";
    currentUser_->name = "HKEY_CURRENT_USER";
}

MemoryRegistry::~MemoryRegistry() = default;

std::shared_ptr<MemoryRegistry::Node> MemoryRegistry::rootNode(RegKey root) const
{
    if (root == kHkeyLocalMachine) return localMachine_;
    if (root == kHkeyCurrentUser) return currentUser_;
    return nullptr;
}

// Predefined roots resolve with full access; any other key must be an open handle, whose stored
// access is reported, and a handle to a deleted key gives kErrorKeyDeleted instead of the node.
Long MemoryRegistry::resolve(RegKey key, std::shared_ptr<Node>& node, Dword* access) const
{
    node = rootNode(key);
    if (node) {
        if (access != nullptr) *access = kAllAccess;
        return kErrorSuccess;
    }
    for (const Handle& h : handles_) {
        if (h.key != key) continue;
        if (h.node->deleted) return kErrorKeyDeleted;
        node = h.node;
        if (access != nullptr) *access = h.access;
        return kErrorSuccess;
    }
    return kErrorInvalidHandle;
}

// Handle numbers step by four from nextHandle_, which only grows here, so a closed handle's number
// is not handed out again.
RegKey MemoryRegistry::newHandle(const std::shared_ptr<Node>& node, Dword access)
{
    const RegKey key = nextHandle_;
    nextHandle_ += 4;
    handles_.push_back(Handle{key, node, access});
    return key;
}

Long MemoryRegistry::connect(const char* machine, RegKey root, RegKey* result)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (result == nullptr) return kErrorInvalidParameter;
    // Only the local machine is served, named by a null or empty machine string.
    if (machine != nullptr && machine[0] != '\0') return kErrorBadNetPath;
    std::shared_ptr<Node> node = rootNode(root);
    if (!node) return kErrorInvalidHandle;
    *result = newHandle(node, kAllAccess);
    return kErrorSuccess;
}

Long MemoryRegistry::createKey(RegKey key, const char* subKey, Dword /*options*/, Dword access, RegKey* result)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (result == nullptr) return kErrorInvalidParameter;
    std::shared_ptr<Node> node;
    Dword parentAccess = 0;
    if (Long rc = resolve(key, node, &parentAccess); rc != kErrorSuccess) return rc;
    std::vector<std::string> parts;
    if (!splitPath(subKey, parts)) return kErrorBadPathName;
    if (writeDenied_) return kErrorAccessDenied;
    // Check first, then create: a refused call leaves nothing behind.
    std::shared_ptr<Node> walk = node;
    std::size_t existing = 0;
    for (; existing < parts.size(); ++existing) {
        std::shared_ptr<Node> next = findChild(walk, parts[existing]);
        if (!next) break;
        walk = next;
    }
    // The create-subkey right is needed only when something must be made. Example: with A
    // existing, A\B walks one level, creates B under A and returns a handle to B carrying the
    // access the caller asked for, not the parent's.
    if (existing < parts.size() && (parentAccess & kKeyCreateSubKey) == 0) return kErrorAccessDenied;
    for (std::size_t i = existing; i < parts.size(); ++i) {
        auto child = std::make_shared<Node>();
        child->name = parts[i];
        child->parent = walk;
        walk->children.push_back(child);
        walk = child;
    }
    *result = newHandle(walk, access);
    return kErrorSuccess;
}

Long MemoryRegistry::openKey(RegKey key, const char* subKey, Dword access, RegKey* result)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (result == nullptr) return kErrorInvalidParameter;
    std::shared_ptr<Node> node;
    if (Long rc = resolve(key, node, nullptr); rc != kErrorSuccess) return rc;
    std::vector<std::string> parts;
    if (!splitPath(subKey, parts)) return kErrorBadPathName;
    for (const std::string& part : parts) {
        node = findChild(node, part);
        if (!node) return kErrorFileNotFound;
    }
    // While writes are denied, opening still succeeds for requests without set-value or
    // create-subkey rights; the parent handle's access is not checked.
    if (writeDenied_ && (access & (kKeySetValue | kKeyCreateSubKey)) != 0) return kErrorAccessDenied;
    *result = newHandle(node, access);
    return kErrorSuccess;
}

Long MemoryRegistry::setValue(RegKey key, const char* name, Dword type, const unsigned char* data, Dword size)
{
    std::lock_guard<std::mutex> lock(mutex_);
    std::shared_ptr<Node> node;
    Dword access = 0;
    if (Long rc = resolve(key, node, &access); rc != kErrorSuccess) return rc;
    if ((access & kKeySetValue) == 0 || writeDenied_) return kErrorAccessDenied;
    // Null data is allowed only with size zero, which stores an empty value.
    if (data == nullptr && size != 0) return kErrorInvalidParameter;
    Value v;
    // A null name stands for the empty name; rewriting an existing name keeps its place in values
    // and replaces type and data.
    v.name = name != nullptr ? name : "";
    v.type = type;
    if (size != 0) v.data.assign(data, data + size);
    for (Value& old : node->values) {
        if (sameName(old.name, v.name)) {
            old.type = v.type;
            old.data = std::move(v.data);
            return kErrorSuccess;
        }
    }
    node->values.push_back(std::move(v));
    return kErrorSuccess;
}

Long MemoryRegistry::deleteKey(RegKey key, const char* subKey)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // An empty subKey names the key itself; a null one is refused.
    if (subKey == nullptr) return kErrorInvalidParameter;
    std::shared_ptr<Node> node;
    if (Long rc = resolve(key, node, nullptr); rc != kErrorSuccess) return rc;
    std::vector<std::string> parts;
    if (!splitPath(subKey, parts)) return kErrorBadPathName;
    for (const std::string& part : parts) {
        node = findChild(node, part);
        if (!node) return kErrorFileNotFound;
    }
    std::shared_ptr<Node> parent = node->parent.lock();
    if (!parent) return kErrorAccessDenied;  // a predefined root
    // Only leaf keys can be deleted. Any open handle still holds the deleted node and resolves to
    // kErrorKeyDeleted until it is closed.
    if (!node->children.empty() || writeDenied_) return kErrorAccessDenied;
    node->deleted = true;
    parent->children.erase(std::find(parent->children.begin(), parent->children.end(), node));
    return kErrorSuccess;
}

Long MemoryRegistry::closeKey(RegKey key)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Closing a predefined root does nothing; closing the same handle twice gives
    // kErrorInvalidHandle.
    if (rootNode(key)) return kErrorSuccess;
    auto it = std::find_if(handles_.begin(), handles_.end(), [key](const Handle& h) { return h.key == key; });
    if (it == handles_.end()) return kErrorInvalidHandle;
    handles_.erase(it);
    return kErrorSuccess;
}

void MemoryRegistry::setWriteDenied(bool denied)
{
    std::lock_guard<std::mutex> lock(mutex_);
    writeDenied_ = denied;
}

namespace {
// A missing root, a bad path or a missing component gives null.
template <class NodePtr>
NodePtr findPath(NodePtr node, const std::string& path)
{
    std::vector<std::string> parts;
    if (!node || !splitPath(path.c_str(), parts)) return nullptr;
    for (const std::string& part : parts) {
        node = findChild(node, part);
        if (!node) return nullptr;
    }
    return node;
}
}  // namespace

bool MemoryRegistry::keyExists(const std::string& path, RegKey root) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return findPath(rootNode(root), path) != nullptr;
}

std::vector<MemoryRegistry::Value> MemoryRegistry::values(const std::string& path, RegKey root) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    const std::shared_ptr<Node> node = findPath(rootNode(root), path);
    return node ? node->values : std::vector<Value>{};
}

std::vector<std::string> MemoryRegistry::subKeys(const std::string& path, RegKey root) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> names;
    if (const std::shared_ptr<Node> node = findPath(rootNode(root), path))
        for (const auto& c : node->children) names.push_back(c->name);
    return names;
}

// Counts every handle not yet closed, including ones whose key was deleted.
std::size_t MemoryRegistry::openHandles() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return handles_.size();
}

}  // namespace ddos
