// The operating-system services the package uses, behind small interfaces:
// the module's file name, the file search of the long-path walk and the
// registry. On Windows the defaults call the real API (kernel32, advapi32);
// on Linux the module file name comes from dladdr, the file search finds
// nothing (Linux paths hold no backslash, so the walk never asks) and the
// registry is a process-local stand-in (memory_registry.h). Tests replace any
// of the three with their own object.
//
// The operations keep the shape and the results of their Win32 models
// (GetModuleFileNameA, FindFirstFileA / FindClose, RegConnectRegistryA,
// RegCreateKeyExA, RegOpenKeyExA, RegSetValueExA, RegDeleteKeyA, RegCloseKey):
// 0 (kErrorSuccess) or a Windows error code.
#pragma once

#include <cstdint>

namespace ddos {

using Dword = std::uint32_t;
using Long = std::int32_t;

// ---- Windows constants (values of the Windows headers) ----------------------
inline constexpr Long kErrorSuccess = 0;
inline constexpr Long kErrorFileNotFound = 2;
inline constexpr Long kErrorAccessDenied = 5;
inline constexpr Long kErrorInvalidHandle = 6;
inline constexpr Long kErrorBadNetPath = 53;
inline constexpr Long kErrorInvalidParameter = 87;
inline constexpr Long kErrorBadPathName = 161;
inline constexpr Long kErrorKeyDeleted = 1018;

// Results of the self-registration exports (HRESULT): S_OK, SELFREG_E_CLASS
// (the registration entry could not be written or removed), E_OUTOFMEMORY,
// E_UNEXPECTED.
inline constexpr std::int32_t kSOk = 0;
inline constexpr std::int32_t kSelfRegEClass = static_cast<std::int32_t>(0x80040201u);
inline constexpr std::int32_t kEOutOfMemory = static_cast<std::int32_t>(0x8007000Eu);
inline constexpr std::int32_t kEUnexpected = static_cast<std::int32_t>(0x8000FFFFu);

inline constexpr Dword kRegNone = 0;
inline constexpr Dword kRegSz = 1;
inline constexpr Dword kRegDword = 4;

inline constexpr Dword kRegOptionNonVolatile = 0;
inline constexpr Dword kKeyQueryValue = 0x0001;
inline constexpr Dword kKeySetValue = 0x0002;
inline constexpr Dword kKeyCreateSubKey = 0x0004;
inline constexpr Dword kKeyRead = 0x20019;
inline constexpr Dword kKeyWrite = 0x20006;

// The system's path limit (MAX_PATH).
inline constexpr Dword kMaxPath = 260;

// ---- module file name ---------------------------------------------------------
// A module: the instance handle on Windows; on Linux any address inside the
// module (the application base stores one at start-up).
using ModuleHandle = void*;

class ModuleFileName {
public:
    virtual ~ModuleFileName() = default;
    // GetModuleFileNameA: writes the module's full file path, zero-ended, into
    // buffer (size bytes). Returns the length written without the zero; 0 on
    // failure; size when the path did not fit (then the text is cut to
    // size - 1 bytes and zero-ended).
    virtual Dword get(ModuleHandle module, char* buffer, Dword size) = 0;
};

// The module that contains the calling code (this function lives in it).
ModuleHandle currentModule();

// ---- file search ------------------------------------------------------------------
using SearchHandle = std::intptr_t;
inline constexpr SearchHandle kInvalidSearchHandle = -1;  // INVALID_HANDLE_VALUE

// What the long-path walk reads of WIN32_FIND_DATAA.
struct FindData {
    char cFileName[kMaxPath];
};

class FileFinder {
public:
    virtual ~FileFinder() = default;
    // FindFirstFileA: kInvalidSearchHandle, or a handle with data->cFileName
    // holding the name of the path's last component as the file system lists it.
    virtual SearchHandle findFirst(const char* path, FindData* data) = 0;
    // FindClose: true on success.
    virtual bool findClose(SearchHandle handle) = 0;
};

// ---- registry ---------------------------------------------------------------------
// An open key; the predefined roots carry the Windows values.
using RegKey = std::uintptr_t;
inline constexpr RegKey kHkeyCurrentUser =
    static_cast<RegKey>(static_cast<std::intptr_t>(static_cast<std::int32_t>(0x80000001u)));
inline constexpr RegKey kHkeyLocalMachine =
    static_cast<RegKey>(static_cast<std::intptr_t>(static_cast<std::int32_t>(0x80000002u)));

class Registry {
public:
    virtual ~Registry() = default;
    // RegConnectRegistryA(machine, root, result): machine null or empty for
    // this machine.
    virtual Long connect(const char* machine, RegKey root, RegKey* result) = 0;
    // RegCreateKeyExA(key, subKey, 0, no class, options, access, no security
    // attributes, result, no disposition): creates every missing key of the
    // backslash-separated path, or opens it when it exists.
    virtual Long createKey(RegKey key, const char* subKey, Dword options, Dword access, RegKey* result) = 0;
    // RegOpenKeyExA(key, subKey, 0, access, result).
    virtual Long openKey(RegKey key, const char* subKey, Dword access, RegKey* result) = 0;
    // RegSetValueExA(key, name, 0, type, data, size).
    virtual Long setValue(RegKey key, const char* name, Dword type, const unsigned char* data, Dword size) = 0;
    // RegDeleteKeyA(key, subKey): the subkey must have no subkeys of its own.
    virtual Long deleteKey(RegKey key, const char* subKey) = 0;
    // RegCloseKey.
    virtual Long closeKey(RegKey key) = 0;
};

// ---- the services in use -----------------------------------------------------------
// The service the package calls: the one a test installed, else the
// platform's default.
ModuleFileName& moduleFileName();
FileFinder& fileFinder();
Registry& registry();

// Installs a replacement (not owned; null restores the default). Returns the
// replacement installed before, or null.
ModuleFileName* setModuleFileName(ModuleFileName* service);
FileFinder* setFileFinder(FileFinder* service);
Registry* setRegistry(Registry* service);

// The platform's defaults.
ModuleFileName& defaultModuleFileName();
FileFinder& defaultFileFinder();
Registry& defaultRegistry();

}  // namespace ddos
