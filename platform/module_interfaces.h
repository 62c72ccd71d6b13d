// The two interfaces the host declares and the package implements, and the
// signatures of the package's exports. The order of the virtual operations
// is fixed: the host calls them by position.
#pragma once

#include <cstdint>

#include "host_services.h"

// Declares the two abstract interfaces a device package implements for its host, and the
// function-pointer types of the package's plain C exports. One factory export hands out
// AttributeCalculationInterface, which is given a CalculationHost through attachHost and taken
// from it by detachHost, and offers attribute calculators, validity checks and method execution.
// Another hands out DeviceInformationInterface, which answers identity, name and file questions.
// Because the host binds each operation by its slot position, adding, removing or reordering any
// virtual function changes the layout the host relies on.
class AttributeCalculationInterface {
public:
    virtual ~AttributeCalculationInterface() = default;
    virtual void attachHost(CalculationHost* host) = 0;
    virtual bool isReady() = 0;
    virtual void detachHost() = 0;
    virtual void buildAllItems() = 0;
    virtual CDDObject* calculateItemAttributes1(int ctx, CDDObject* item) = 0;
    virtual CDDObject* calculateItemAttributes2(int ctx, CDDObject* item) = 0;
    virtual CDDObject* calculateItemAttributes3(int ctx, CDDObject* item) = 0;
    virtual CDDObject* calculateItemAttributes4(int ctx, CDDObject* item) = 0;
    virtual CDDObject* calculateItemAttributes5(int ctx, CDDObject* item) = 0;
    virtual CDDObject* calculateItemAttributes6(int ctx, CDDObject* item) = 0;
    virtual CDDObject* calculateItemAttributes7(int ctx, CDDObject* item) = 0;
    virtual CDDObject* calculateItemAttributes8(int ctx, CDDObject* item) = 0;
    virtual CDDObject* calculateItemAttributes9(int ctx, CDDObject* item) = 0;
    // Sits between the ninth and tenth attribute calculators; since the host calls by position, it
    // must stay in this slot, as must every other operation here.
    virtual bool calculateMenuValidity(int ctx, CDDObject* menu) = 0;
    virtual CDDObject* calculateItemAttributes10(int ctx, CDDObject* item) = 0;
    virtual bool calculateMethodValidity(int ctx, CDDObject* method) = 0;
    virtual int executeMethod(int ctx, CDDObject* method, int arg, bool continueOnAbort) = 0;
    virtual CDDObject* calculateItemAttributes11(int ctx, CDDObject* item) = 0;
    virtual CDDObject* calculateItemAttributes12(int ctx, CDDObject* item) = 0;
    virtual CDDObject* calculateItemAttributes13(int ctx, CDDObject* item) = 0;
    virtual CDDObject* calculateItemAttributes14(int ctx, CDDObject* item) = 0;
    virtual CDDObject* calculateItemAttributes15(int ctx, CDDObject* item) = 0;
    virtual bool calculateVariableValidity(int ctx, CDDObject* variable) = 0;
    virtual CDDObject* calculateItemAttributes16(int ctx, CDDObject* item) = 0;
    virtual CDDObject* calculateItemAttributes17(int ctx, CDDObject* item) = 0;
    virtual CDDObject* calculateItemAttributes18(int ctx, CDDObject* item) = 0;
};

// Every answer comes back by value, as an int or a CStrPP text; getMenuName and getSpecialItemName
// select by an integer argument.
class DeviceInformationInterface {
public:
    virtual ~DeviceInformationInterface() = default;
    virtual int getNumberA() = 0;
    virtual int getManufacturerId() = 0;
    virtual int getNumberB() = 0;
    virtual int getNumberC() = 0;
    virtual CStrPP getManufacturerName() = 0;
    virtual int getIdentNumber() = 0;
    virtual int getNumberD() = 0;
    virtual int getNumberE() = 0;
    virtual CStrPP getDeviceName() = 0;
    virtual CStrPP getDescription() = 0;
    virtual int getNumberF() = 0;
    virtual CStrPP getHelpFileName() = 0;
    virtual CStrPP getMenuName(int role) = 0;
    virtual CStrPP getPropertyNames() = 0;
    virtual CStrPP getPropertyValue(const CStrPP& name) = 0;
    virtual CStrPP getSpecialItemName(int which) = 0;
    virtual CStrPP getModulePathWithoutExtension() = 0;
    virtual CStrPP getModulePath() = 0;
    virtual CStrPP getVersionLabel() = 0;
    virtual CStrPP getFileVersion() = 0;
    virtual CStrPP getPackageVersion() = 0;
    virtual CStrPP getTechnicalDescription() = 0;
    virtual CStrPP getBuildDate() = 0;
};

// Export signatures (plain, undecorated names).
#if defined(_WIN32)
#  define DDPACKAGE_CALL __cdecl
// Only the registration exports use the stdcall convention on Windows; on other platforms both
// macros are empty, leaving the default convention.
#  define DDPACKAGE_REGCALL __stdcall
#else
#  define DDPACKAGE_CALL
#  define DDPACKAGE_REGCALL
#endif

extern "C" {
// C linkage keeps these function types free of name mangling, matching exports looked up by their
// plain names.
typedef AttributeCalculationInterface* (DDPACKAGE_CALL *GetAttributeCalculationFn)();
// Hands back, through its out-parameters, a pointer to an array of 16-bit values and the number of
// entries in it.
typedef void (DDPACKAGE_CALL *GetAttributeCalcDataCategoryFn)(const std::uint16_t** table, int* count);
typedef DeviceInformationInterface* (DDPACKAGE_CALL *GetInformationFn)();
// Both registration exports return a 32-bit status code.
typedef std::int32_t (DDPACKAGE_REGCALL *DllRegisterServerFn)();
typedef std::int32_t (DDPACKAGE_REGCALL *DllUnregisterServerFn)();
}
