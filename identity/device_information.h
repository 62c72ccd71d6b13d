// DeviceInformation: the device's and the module's identity as
// the host reads it. No data of its own; every text is a new copy.
#pragma once

#include "module_interfaces.h"

// Implements DeviceInformationInterface through overrides only and adds no members of its own.
// Construction and destruction do nothing beyond the defaults, and an object is used where it was
// made.
class DeviceInformation final : public DeviceInformationInterface {
public:
    DeviceInformation() = default;
    ~DeviceInformation() override = default;
    // With the copy operations deleted and no move declared, the class can be neither copied nor
    // moved, because a move falls back to the deleted copy.
    DeviceInformation(const DeviceInformation&) = delete;
    DeviceInformation& operator=(const DeviceInformation&) = delete;

    int getNumberA() override;
    int getManufacturerId() override;
    int getNumberB() override;
    int getNumberC() override;
    CStrPP getManufacturerName() override;
    int getIdentNumber() override;
    int getNumberD() override;
    int getNumberE() override;
    CStrPP getDeviceName() override;
    CStrPP getDescription() override;
    int getNumberF() override;
    CStrPP getHelpFileName() override;
    CStrPP getMenuName(int role) override;
    CStrPP getPropertyNames() override;
    CStrPP getPropertyValue(const CStrPP& name) override;
    CStrPP getSpecialItemName(int which) override;
    CStrPP getModulePathWithoutExtension() override;
    CStrPP getModulePath() override;
    CStrPP getVersionLabel() override;
    CStrPP getFileVersion() override;
    CStrPP getPackageVersion() override;
    CStrPP getTechnicalDescription() override;
    CStrPP getBuildDate() override;
};
