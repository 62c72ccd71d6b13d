// The module-level objects, in their fixed order of creation:
// the nine identity strings, the two module paths, the application
// object, and (Linux) the start-up trigger. Objects of one translation unit
// are created in the order of their definitions and destroyed in the reverse
// order, so all of them live here.
#include "module_objects.h"

#if defined(_WIN32)
#  define WIN32_LEAN_AND_MEAN
#  include <windows.h>
#endif

namespace identity {

const CStrPP manufacturerName("Brenholt");
const CStrPP deviceName("Marvanta Flow / 47 / PA / V1.00.xx");
const CStrPP deviceDescription("Flow (Sonic)");
const CStrPP helpFileName("VRX11_154V_0101.html");
const CStrPP versionLabel("Version:");
const CStrPP fileVersion("1.5.153.348");
const CStrPP packageVersion("1.0.1");
const CStrPP technicalDescription("1:17;5452,1,1");
const CStrPP buildDate("Wed Oct 21 17:40:03 2015");

CStrPP modulePathWithoutExtension;
CStrPP modulePath;

ModuleApplication theApp;

int ModuleApplication::InitInstance()
{
    try {
        const std::string fileName = readModuleFileName(ddos::moduleFileName(), instanceHandle());
        if (fileName.empty()) {
            // No module name from the system: both paths stay empty.
            modulePath.assign("");
            modulePathWithoutExtension.assign("");
            return 1;
        }
        CStrPP longPath;
        CStrPP withoutExtension;
        computeModulePaths(fileName.c_str(), ddos::fileFinder(), longPath, withoutExtension);
        modulePath = longPath;
        modulePathWithoutExtension = withoutExtension;
    } catch (...) {
        // Loading never fails here; the paths stay empty.
        modulePath.assign("");
        modulePathWithoutExtension.assign("");
    }
    return 1;
}

}  // namespace identity

#if defined(_WIN32)

// The loader calls this after the static objects above are created (and
// before they are destroyed): the application's start-up runs once, when the
// library is attached to a process.
extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID /*reserved*/)
{
    if (reason == DLL_PROCESS_ATTACH) {
        identity::theApp.setInstanceHandle(instance);
        identity::theApp.InitInstance();
    }
    return TRUE;
}

#else

namespace {
// Created right after the application object (same translation unit): runs
// the start-up hook when the library is loaded.
struct StartUpTrigger {
    StartUpTrigger()
    {
        identity::theApp.setInstanceHandle(ddos::currentModule());
        identity::theApp.InitInstance();
    }
};
StartUpTrigger startUpTrigger;
}  // namespace

#endif
