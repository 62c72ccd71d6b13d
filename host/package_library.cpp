/*
 * Loads a shared library with the platform loader and resolves five exports by name into the
 * public function pointers. It unloads the library when the object is destroyed. A failed load
 * leaves its message in error_, and every pointer it did not reach stays null. defaultPath builds
 * the library's expected location from the running program's own path.
 */
#include "package_library.h"

#if defined(_WIN32)
#  include <windows.h>
#else
#  include <dlfcn.h>
#  include <unistd.h>
#endif

#include <vector>

PackageLibrary::~PackageLibrary()
{
    // A default-constructed object, or one whose load never opened a file, holds no handle and has
    // nothing to release.
    if (handle_ == nullptr) return;
#if defined(_WIN32)
    FreeLibrary(static_cast<HMODULE>(handle_));
#else
    dlclose(handle_);
#endif
}

// Answers null for a name the library does not export; load stores that null as it is, which is
// how the optional exports read as absent.
void* PackageLibrary::symbol(const char* name)
{
#if defined(_WIN32)
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name));
#else
    return dlsym(handle_, name);
#endif
}

namespace {

// The path of a file name without a folder, in the current folder: the
// loaders search their library path for a bare name.
std::string inCurrentFolder(const std::string& path)
{
#if defined(_WIN32)
    // A backslash, slash or drive colon anywhere means the path already names a folder; "pkg.dll"
    // becomes ".\pkg.dll".
    return path.find_first_of("\\/:") == std::string::npos ? ".\\" + path : path;
#else
    return path.find('/') == std::string::npos ? "./" + path : path;
#endif
}

}  // namespace

bool PackageLibrary::load(const std::string& path)
{
    if (path.empty()) {
        error_ = "cannot load package: no file given";
        return false;
    }
#if defined(_WIN32)
    handle_ = LoadLibraryA(inCurrentFolder(path).c_str());
    if (handle_ == nullptr) {
        error_ = "cannot load package " + path + " (error " + std::to_string(GetLastError()) + ")";
        return false;
    }
#else
    // RTLD_NOW resolves every undefined symbol now, so a missing dependency fails here rather than
    // at a first call; RTLD_LOCAL keeps the package's symbols out of later lookups.
    handle_ = dlopen(inCurrentFolder(path).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        const char* e = dlerror();
        error_ = "cannot load package " + path + ": " + (e ? e : "unknown error");
        return false;
    }
#endif
    // Only GetAttributeCalculation is required. When it is missing the library stays open, and the
    // destructor closes it.
    getAttributeCalculation = reinterpret_cast<GetAttributeCalculationFn>(symbol("GetAttributeCalculation"));
    getAttributeCalcDataCategory =
        reinterpret_cast<GetAttributeCalcDataCategoryFn>(symbol("GetAttributeCalcDataCategory"));
    getInformation = reinterpret_cast<GetInformationFn>(symbol("GetInformation"));
    dllRegisterServer = reinterpret_cast<DllRegisterServerFn>(symbol("DllRegisterServer"));
    dllUnregisterServer = reinterpret_cast<DllUnregisterServerFn>(symbol("DllUnregisterServer"));
    if (getAttributeCalculation == nullptr) {
        error_ = "not a device package (no GetAttributeCalculation): " + path;
        return false;
    }
    return true;
}

std::string PackageLibrary::defaultPath()
{
#if defined(_WIN32)
    std::vector<char> buf(32768);
    // With a null module this gives the running program's path; n is the count of characters
    // written, so the string is built without relying on a terminator.
    const DWORD n = GetModuleFileNameA(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
    std::string self(buf.data(), n);
    const auto cut = self.find_last_of("\\/");
    return (cut == std::string::npos ? std::string() : self.substr(0, cut + 1)) + "VRX11_154V_0101.dll";
#else
    std::vector<char> buf(4096);
    // readlink writes no terminator, hence the explicit length; on failure n is -1, self stays
    // empty, and the name falls back to "./".
    const ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    std::string self = n > 0 ? std::string(buf.data(), static_cast<std::size_t>(n)) : std::string();
    const auto cut = self.find_last_of('/');
    return (cut == std::string::npos ? std::string("./") : self.substr(0, cut + 1)) + "VRX11_154V_0101.so";
#endif
}
