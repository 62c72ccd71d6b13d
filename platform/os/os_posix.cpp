// Linux defaults of the operating-system services: the module file name from
// the dynamic loader (dladdr), a file finder that finds nothing, and the
// process-local registry stand-in.
#if !defined(_WIN32)

#include <dlfcn.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "memory_registry.h"
#include "os_services.h"

namespace ddos {
namespace {

// Any address inside this module: the module's "instance handle".
void moduleAnchor() {}

// The running program's own path.
std::string programPath()
{
    std::vector<char> buf(4096);
    const ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    return n > 0 ? std::string(buf.data(), static_cast<std::size_t>(n)) : std::string();
}

// An absolute form of a path that the loader knows relative to the working
// directory at load time, made like Windows makes a full path: "." dropped,
// ".." taking back the component before it (by the text, not the links).
std::string absolutePath(const std::string& name)
{
    if (!name.empty() && name.front() == '/') return name;
    std::vector<char> cwd(4096);
    if (getcwd(cwd.data(), cwd.size()) == nullptr) return name;
    std::string result = cwd.data();
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t cut = name.find('/', start);
        if (cut == std::string::npos) cut = name.size();
        const std::string part = name.substr(start, cut - start);
        if (part == "..") {
            const std::size_t last = result.find_last_of('/');
            result.erase(last == 0 || last == std::string::npos ? 1 : last);
        } else if (!part.empty() && part != ".") {
            if (result.empty() || result.back() != '/') result += '/';
            result += part;
        }
        start = cut + 1;
    }
    return result;
}

class LoaderModuleFileName final : public ModuleFileName {
public:
    Dword get(ModuleHandle module, char* buffer, Dword size) override
    {
        if (buffer == nullptr || size == 0) return 0;
        Dl_info info{};
        if (module == nullptr || dladdr(module, &info) == 0) {
            buffer[0] = '\0';
            return 0;
        }
        // The main program's entry carries the name it was started by (maybe
        // none): take its real path instead.
        const bool mainProgram = info.dli_fname == nullptr || std::strchr(info.dli_fname, '/') == nullptr;
        const std::string path = mainProgram ? programPath() : absolutePath(info.dli_fname);
        if (path.empty()) {
            buffer[0] = '\0';
            return 0;
        }
        if (path.size() >= size) {  // cut like GetModuleFileNameA
            std::memcpy(buffer, path.data(), size - 1);
            buffer[size - 1] = '\0';
            return size;
        }
        std::memcpy(buffer, path.c_str(), path.size() + 1);
        return static_cast<Dword>(path.size());
    }
};

// Linux paths hold no backslash, so the long-path walk never searches; a
// search that is made anyway finds nothing.
class NoFileFinder final : public FileFinder {
public:
    SearchHandle findFirst(const char*, FindData*) override { return kInvalidSearchHandle; }
    bool findClose(SearchHandle) override { return false; }
};

}  // namespace

ModuleHandle currentModule() { return reinterpret_cast<ModuleHandle>(&moduleAnchor); }

ModuleFileName& defaultModuleFileName()
{
    static LoaderModuleFileName service;
    return service;
}

FileFinder& defaultFileFinder()
{
    static NoFileFinder service;
    return service;
}

Registry& defaultRegistry()
{
    static MemoryRegistry service;
    return service;
}

}  // namespace ddos

#endif  // !_WIN32
