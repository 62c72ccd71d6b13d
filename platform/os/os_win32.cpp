// Windows defaults of the operating-system services: the real API.
#if defined(_WIN32)

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstring>

#include "os_services.h"

namespace ddos {
namespace {

// RegKey is std::uintptr_t, so an HKEY passes through both casts unchanged. The roots in
// os_services.h are built by sign-extending the 32-bit constant, which gives the same pointer
// values the Windows headers use for HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE on 64-bit builds.
HKEY toHkey(RegKey key) { return reinterpret_cast<HKEY>(key); }
RegKey fromHkey(HKEY key) { return reinterpret_cast<RegKey>(key); }

// The interface copies GetModuleFileNameA's contract, including returning size when the path is
// cut, so the call is forwarded without changes.
class Win32ModuleFileName final : public ModuleFileName {
public:
    Dword get(ModuleHandle module, char* buffer, Dword size) override
    {
        return GetModuleFileNameA(static_cast<HMODULE>(module), buffer, size);
    }
};

class Win32FileFinder final : public FileFinder {
public:
    SearchHandle findFirst(const char* path, FindData* data) override
    {
        // The find data is zeroed before the call. The static_assert keeps the memcpy exactly
        // MAX_PATH bytes on both sides. The last byte is forced to zero so the copied name always
        // ends, even if the source filled the whole array.
        WIN32_FIND_DATAA found;
        std::memset(&found, 0, sizeof found);
        HANDLE h = FindFirstFileA(path, &found);
        // INVALID_HANDLE_VALUE is mapped before the cast, so kInvalidSearchHandle stays the only
        // failure value a caller has to test.
        if (h == INVALID_HANDLE_VALUE) return kInvalidSearchHandle;
        static_assert(sizeof found.cFileName == sizeof data->cFileName);
        std::memcpy(data->cFileName, found.cFileName, sizeof data->cFileName);
        data->cFileName[sizeof data->cFileName - 1] = '\0';
        return reinterpret_cast<SearchHandle>(h);
    }
    bool findClose(SearchHandle handle) override { return FindClose(reinterpret_cast<HANDLE>(handle)) != FALSE; }
};

class Win32Registry final : public Registry {
public:
    // The result is written only on ERROR_SUCCESS, so the caller's variable is left as it was on
    // failure. The Windows code is returned as is, because LONG and Long are both 32-bit.
    Long connect(const char* machine, RegKey root, RegKey* result) override
    {
        HKEY h = nullptr;
        const LONG rc = RegConnectRegistryA(machine, toHkey(root), &h);
        if (rc == ERROR_SUCCESS) *result = fromHkey(h);
        return rc;
    }
    Long createKey(RegKey key, const char* subKey, Dword options, Dword access, RegKey* result) override
    {
        HKEY h = nullptr;
        // No disposition is asked for, so a caller cannot tell a newly created key from an
        // existing one that was opened.
        const LONG rc = RegCreateKeyExA(toHkey(key), subKey, 0, nullptr, options, access, nullptr, &h, nullptr);
        if (rc == ERROR_SUCCESS) *result = fromHkey(h);
        return rc;
    }
    Long openKey(RegKey key, const char* subKey, Dword access, RegKey* result) override
    {
        HKEY h = nullptr;
        const LONG rc = RegOpenKeyExA(toHkey(key), subKey, 0, access, &h);
        if (rc == ERROR_SUCCESS) *result = fromHkey(h);
        return rc;
    }
    Long setValue(RegKey key, const char* name, Dword type, const unsigned char* data, Dword size) override
    {
        return RegSetValueExA(toHkey(key), name, 0, type, data, size);
    }
    Long deleteKey(RegKey key, const char* subKey) override { return RegDeleteKeyA(toHkey(key), subKey); }
    Long closeKey(RegKey key) override { return RegCloseKey(toHkey(key)); }
};

// Any address inside this module.
void moduleAnchor() {}

}  // namespace

// GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS finds the module that holds moduleAnchor: the DLL or EXE
// this code was linked into, not necessarily the process's main program. UNCHANGED_REFCOUNT means
// the handle needs no FreeLibrary. On failure the result is nullptr.
ModuleHandle currentModule()
{
    HMODULE module = nullptr;
    if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCSTR>(&moduleAnchor), &module))
        return nullptr;
    return module;
}

// Function-local statics are built on first use, and C++11 makes that initialisation thread-safe,
// so the defaults can be fetched from any thread or static constructor.
ModuleFileName& defaultModuleFileName()
{
    static Win32ModuleFileName service;
    return service;
}

FileFinder& defaultFileFinder()
{
    static Win32FileFinder service;
    return service;
}

Registry& defaultRegistry()
{
    static Win32Registry service;
    return service;
}

}  // namespace ddos

#endif  // _WIN32
