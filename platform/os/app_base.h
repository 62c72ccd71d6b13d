// The application base of the package (the role MFC's CWinApp plays for the
// original module): it holds the module's instance handle and has the
// start-up hook InitInstance, which the module's start-up calls once when the
// library is attached to a process (DllMain on Windows, a static trigger on
// Linux).
#pragma once

#include "os_services.h"

namespace ddos {

class ApplicationBase {
public:
    // appName: the application's name; the package passes none (null).
    explicit ApplicationBase(const char* appName = nullptr) : appName_(appName) {}
    ApplicationBase(const ApplicationBase&) = delete;
    ApplicationBase& operator=(const ApplicationBase&) = delete;
    virtual ~ApplicationBase() = default;

    // The start-up hook; non-zero for success.
    virtual int InitInstance() { return 1; }

    ModuleHandle instanceHandle() const { return instance_; }
    void setInstanceHandle(ModuleHandle instance) { instance_ = instance; }
    const char* appName() const { return appName_; }

private:
    const char* appName_;
    ModuleHandle instance_ = nullptr;
};

}  // namespace ddos
