// The module-level objects of the package: the nine
// identity strings, the two module-path strings and the application object,
// all defined in module_objects.cpp in this order, and the start-up hook that
// fills the two paths.
#pragma once

#include <string>

#include "app_base.h"
#include "os_services.h"
#include "strpp.h"

namespace identity {

// ---- identity strings, created in this order at load ----------
extern const CStrPP manufacturerName;      // "Brenholt"
extern const CStrPP deviceName;            // "Marvanta Flow / 47 / PA / V1.00.xx"
extern const CStrPP deviceDescription;     // "Flow (Sonic)"
extern const CStrPP helpFileName;          // "VRX11_154V_0101.html"
extern const CStrPP versionLabel;          // "Version:"
extern const CStrPP fileVersion;           // "1.5.153.348"
extern const CStrPP packageVersion;        // "1.0.1"
extern const CStrPP technicalDescription;  // "1:17;5452,1,1"
extern const CStrPP buildDate;             // "Wed Oct 21 17:40:03 2015"

// ---- module paths: empty at load, set once by InitInstance ----
extern CStrPP modulePathWithoutExtension;
extern CStrPP modulePath;

// The package's application object; its start-up hook records the module's
// own path in long form and the same path without its extension.
class ModuleApplication final : public ddos::ApplicationBase {
public:
    ModuleApplication() : ApplicationBase(nullptr) {}
    ~ModuleApplication() override = default;
    // Fills modulePath and modulePathWithoutExtension from the module's file
    // name (the services in use: ddos::moduleFileName, ddos::fileFinder).
    // Returns 1 in every case; no exception leaves it.
    int InitInstance() override;
};

extern ModuleApplication theApp;

// ---- the pieces of InitInstance ----------------------------------------------
// The longest path the system hands out (in characters, with the zero).
inline constexpr ddos::Dword kLongestModulePath = 32768;

// The module's file name as the system gives it; empty when the call fails.
// Starts with the system's path limit (260); a name that does not fit is
// asked for again with a doubled buffer, up to kLongestModulePath, beyond
// which the cut text is taken as returned.
std::string readModuleFileName(ddos::ModuleFileName& service, ddos::ModuleHandle module);

// The long-path walk over fileName: longPath
// gets the path with every component after the first piece spelled as the
// finder lists it (or fileName unchanged when a look-up fails),
// withoutExtension the same cut before its last "." (all of it when it holds
// no ".").
void computeModulePaths(const char* fileName, ddos::FileFinder& finder, CStrPP& longPath,
                        CStrPP& withoutExtension);

}  // namespace identity
