// Selection of the services in use: a test's replacement, else the default.
#include <atomic>

#include "os_services.h"

namespace ddos {
namespace {
// Constant-initialised: usable from any static constructor.
std::atomic<ModuleFileName*> installedModuleFileName{nullptr};
std::atomic<FileFinder*> installedFileFinder{nullptr};
std::atomic<Registry*> installedRegistry{nullptr};
}  // namespace

ModuleFileName& moduleFileName()
{
    ModuleFileName* s = installedModuleFileName.load();
    return s != nullptr ? *s : defaultModuleFileName();
}

FileFinder& fileFinder()
{
    FileFinder* s = installedFileFinder.load();
    return s != nullptr ? *s : defaultFileFinder();
}

Registry& registry()
{
    Registry* s = installedRegistry.load();
    return s != nullptr ? *s : defaultRegistry();
}

ModuleFileName* setModuleFileName(ModuleFileName* service) { return installedModuleFileName.exchange(service); }
FileFinder* setFileFinder(FileFinder* service) { return installedFileFinder.exchange(service); }
Registry* setRegistry(Registry* service) { return installedRegistry.exchange(service); }

}  // namespace ddos
