#include "device_information.h"

#include <new>

#include "attribute_calculation.h"  // concatStrings
#include "module_objects.h"
#include "package_export.h"

using namespace identity;

namespace {

// The property table: names and values, each list ended by an empty text.
// This device package has no properties.
const char* const kPropertyNames[] = {""};
const char* const kPropertyValues[] = {""};

bool isEmpty(const char* text) { return text == nullptr || text[0] == '\0'; }

}  // namespace

int DeviceInformation::getNumberA() { return 1; }
int DeviceInformation::getManufacturerId() { return 17; }
int DeviceInformation::getNumberB() { return 101; }
int DeviceInformation::getNumberC() { return 103; }
CStrPP DeviceInformation::getManufacturerName() { return manufacturerName; }
int DeviceInformation::getIdentNumber() { return 5452; }
int DeviceInformation::getNumberD() { return 102; }
int DeviceInformation::getNumberE() { return 104; }
CStrPP DeviceInformation::getDeviceName() { return deviceName; }
CStrPP DeviceInformation::getDescription() { return deviceDescription; }
int DeviceInformation::getNumberF() { return 11; }
CStrPP DeviceInformation::getHelpFileName() { return helpFileName; }

// The menus that serve the host's menu roles, by their names in the catalogue
// (role 15 names no item of this package).
CStrPP DeviceInformation::getMenuName(int role)
{
    switch (role) {
    case 0: return CStrPP("upload_variables");
    case 1: return CStrPP("download_variables");
    case 2: return CStrPP("menu_Online");
    case 4: return CStrPP("menu_Offline");
    case 6: return CStrPP("menuObserve");
    case 8: return CStrPP("menu_Simulation");
    case 9: return CStrPP("menu_Diagnosis");
    case 14: return CStrPP("menuObserveTrend");
    case 15: return CStrPP("__VRX__CommunicationMenu");  // no item of this module
    case 10007: return CStrPP("menuObserveTrend");
    default: return CStrPP("");
    }
}

CStrPP DeviceInformation::getPropertyNames()
{
    CStrPP result("");
    for (std::size_t i = 0; !isEmpty(kPropertyNames[i]); ++i) {
        if (isEmpty(kPropertyValues[i])) continue;
        if (CStrPP::strCompare(result.ptr(), "") != 0) result = concatStrings(result, ",");
        result = concatStrings(result, kPropertyNames[i]);
    }
    return result;
}

CStrPP DeviceInformation::getPropertyValue(const CStrPP& name)
{
    CStrPP result("");
    for (std::size_t i = 0; !isEmpty(kPropertyNames[i]); ++i) {
        if (CStrPP::strCompare(kPropertyNames[i], name.ptr()) == 0) {
            result.assign(kPropertyValues[i]);
            break;
        }
    }
    return result;
}

CStrPP DeviceInformation::getSpecialItemName(int which)
{
    switch (which) {
    case 0: return CStrPP("__VRX__CommunicationMenu");  // no item of this module
    case 1: return CStrPP("__VRX__BusAddress");         // no item of this module
    case 2: return CStrPP("phys_tag_desc");             // the physical block's tag description
    default: return CStrPP("");
    }
}

CStrPP DeviceInformation::getModulePathWithoutExtension() { return modulePathWithoutExtension; }
CStrPP DeviceInformation::getModulePath() { return modulePath; }
CStrPP DeviceInformation::getVersionLabel() { return versionLabel; }
CStrPP DeviceInformation::getFileVersion() { return fileVersion; }
CStrPP DeviceInformation::getPackageVersion() { return packageVersion; }
CStrPP DeviceInformation::getTechnicalDescription() { return technicalDescription; }
CStrPP DeviceInformation::getBuildDate() { return buildDate; }

extern "C" {

// A new DeviceInformation, owned by the caller; null when no memory.
DDPACKAGE_EXPORT DeviceInformationInterface* DDPACKAGE_CALL GetInformation()
{
    try {
        return new (std::nothrow) DeviceInformation;
    } catch (...) {
        return nullptr;
    }
}

}  // extern "C"
