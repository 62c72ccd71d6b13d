// Device identity and module registration: the
// device-information object, the long-path walk and its mends, and the
// registry entry, on the registry layer of either build and (Windows build,
// under wine) on the real registry.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

#include "catalogue.h"
#include "device_information.h"
#include "memory_registry.h"
#include "module_interfaces.h"
#include "module_objects.h"
#include "os_services.h"
#include "package_library.h"

#if defined(_WIN32)
#  define WIN32_LEAN_AND_MEAN
#  include <windows.h>
// The registration results are the system's own codes (SELFREG_E_CLASS of
// olectl.h, which declares the exports with another result type, is
// SELFREG_E_FIRST + 1: MAKE_HRESULT(SEVERITY_ERROR, FACILITY_ITF, 0x0201)).
static_assert(ddos::kSelfRegEClass == MAKE_HRESULT(SEVERITY_ERROR, FACILITY_ITF, 0x0201));
// Compile-time checks that the result codes the registration exports return have the same values
// as the system's own constants, so a host that tests the Windows names sees matching numbers.
static_assert(ddos::kEOutOfMemory == E_OUTOFMEMORY);
static_assert(ddos::kEUnexpected == E_UNEXPECTED);
static_assert(ddos::kSOk == S_OK);
#endif

extern "C" {
// The exports are declared here and linked from the package objects built into this test program,
// so the tests call them directly, without loading a library.
DeviceInformationInterface* DDPACKAGE_CALL GetInformation();
std::int32_t DDPACKAGE_REGCALL DllRegisterServer();
std::int32_t DDPACKAGE_REGCALL DllUnregisterServer();
}

namespace {

// The parent key under the local machine root that registration writes below; kDeviceKey joins it
// and the device name with one backslash, and the slashes inside the device name stay part of that
// single key name (KeyNameWithSlashesIsOneKey checks this).
const char* const kParentKey = "SOFTWARE\\Vrxforge\\PB\\DTMs\\E15";
const char* const kDeviceName = "Marvanta Flow / 47 / PA / V1.00.xx";
const std::string kDeviceKey = std::string(kParentKey) + "\\" + kDeviceName;

// Converts a CStrPP to std::string through str(), so every expectation compares standard strings
// and gtest prints both sides on failure.
std::string text(const CStrPP& s) { return s.str(); }

// Lowers ASCII letters only and leaves every other byte as it is; used for the finder's case-free
// keys and for comparing paths whose drive letter may be spelled differently.
std::string lower(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// ---- fakes of the operating-system services ---------------------------------------

// A file system of Windows-style paths: each known path (compared without
// case, like Windows) lists its last component under the stored long name.
class FakeFinder final : public ddos::FileFinder {
public:
    // The key is stored lowered, so a later findFirst with any mix of case finds it; adding the
    // same path again replaces the long name.
    void add(const std::string& path, const std::string& longName) { names_[lower(path)] = longName; }

    // Every call is logged, failed ones too, so tests can compare the exact sequence of look-ups.
    // If a handle from an earlier success is still open, lookupsWhileOpen counts it, and tests
    // expect zero to show that each search is closed before the next starts. Successful finds get
    // handles 100, 101, and so on, so a stale handle differs from the current one.
    ddos::SearchHandle findFirst(const char* path, ddos::FindData* data) override
    {
        if (open_ != ddos::kInvalidSearchHandle) ++lookupsWhileOpen;
        lookups.push_back(path);
        auto it = names_.find(lower(path));
        if (it == names_.end()) return ddos::kInvalidSearchHandle;
        std::strncpy(data->cFileName, it->second.c_str(), sizeof data->cFileName - 1);
        open_ = nextHandle_++;
        return open_;
    }
    // Each close is logged; only the handle currently open is accepted and clears the open state.
    // Any other handle returns false and leaves the open handle as it was.
    bool findClose(ddos::SearchHandle handle) override
    {
        closes.push_back(handle);
        if (handle != open_) return false;
        open_ = ddos::kInvalidSearchHandle;
        return true;
    }
    // True when no successful find is still waiting for its close.
    bool allClosed() const { return open_ == ddos::kInvalidSearchHandle; }

    std::vector<std::string> lookups;
    std::vector<ddos::SearchHandle> closes;
    // Incremented by findFirst whenever it is called while a handle is open.
    int lookupsWhileOpen = 0;

private:
    std::map<std::string, std::string> names_;
    ddos::SearchHandle open_ = ddos::kInvalidSearchHandle;
    ddos::SearchHandle nextHandle_ = 100;
};

// GetModuleFileNameA with a given answer: the path (cut like Windows when the
// buffer is too small), or a failure that leaves rubbish in the buffer.
class FakeModuleFileName final : public ddos::ModuleFileName {
public:
    // Path behaves like the system call, Fail returns 0 after filling the buffer with 'x',
    // AlwaysCut claims a cut for every buffer size, and CutWithoutZero copies a cut text with no
    // terminating zero.
    enum class Mode { Path, Fail, AlwaysCut, CutWithoutZero };
    explicit FakeModuleFileName(std::string path, Mode mode = Mode::Path) : path_(std::move(path)), mode_(mode) {}

    // Records the module handle and buffer size of every call, so tests can check the sequence of
    // growing buffers. Example in Path mode: a 328-character path with size 260 copies 259
    // characters plus a zero and returns 260 (a cut). With size 520 it falls through to the full
    // copy and returns 328.
    ddos::Dword get(ddos::ModuleHandle module, char* buffer, ddos::Dword size) override
    {
        modules.push_back(module);
        sizes.push_back(size);
        switch (mode_) {
        case Mode::Fail:
            std::memset(buffer, 'x', size);
            return 0;
        case Mode::AlwaysCut:
            // Fills the whole buffer and starts it with "C:", with no zero anywhere, and returns
            // the size for any size asked. The caller never gets a text that fits and must stop on
            // its own limit.
            std::memset(buffer, 'y', size);
            buffer[0] = 'C';
            buffer[1] = ':';
            return size;
        case Mode::CutWithoutZero:  // Windows XP: a cut text has no zero
            // Returns the size with exactly size bytes copied and no zero, so a caller that trusts
            // the buffer to be terminated would read past it.
            if (path_.size() >= size) {
                std::memcpy(buffer, path_.data(), size);
                return size;
            }
            break;
        case Mode::Path:
            if (path_.size() >= size) {
                std::memcpy(buffer, path_.data(), size - 1);
                buffer[size - 1] = '\0';
                return size;
            }
            break;
        }
        // Reached whenever the path fits: copies it with its zero and returns the length without
        // the zero, which is always less than size here.
        std::memcpy(buffer, path_.c_str(), path_.size() + 1);
        return static_cast<ddos::Dword>(path_.size());
    }

    std::vector<ddos::ModuleHandle> modules;
    std::vector<ddos::Dword> sizes;

private:
    std::string path_;
    Mode mode_;
};

// Installs fakes for the duration of a test and runs the start-up again with
// the real services afterwards, so the module paths are as the module found
// them at load.
class ServiceScope {
public:
    ServiceScope() = default;
    ServiceScope(const ServiceScope&) = delete;
    ServiceScope& operator=(const ServiceScope&) = delete;
    // The fakes in each test are declared after the scope and are destroyed before this runs, so
    // the service pointers are cleared first. The rerun of InitInstance then uses the services
    // selected by nullptr, never a destroyed fake, and leaves the module paths for later tests as
    // start-up recorded them.
    ~ServiceScope()
    {
        ddos::setModuleFileName(nullptr);
        ddos::setFileFinder(nullptr);
        ddos::setRegistry(nullptr);
        if (restartApp_) identity::theApp.InitInstance();
    }
    // Replacing the module-name service marks the scope for a restart, because InitInstance
    // computes the recorded paths from it.
    void moduleFileName(ddos::ModuleFileName* s)
    {
        ddos::setModuleFileName(s);
        restartApp_ = true;
    }
    void fileFinder(ddos::FileFinder* s)
    {
        ddos::setFileFinder(s);
        restartApp_ = true;
    }
    // The registry does not feed the start-up paths, so installing one does not mark the scope for
    // a restart.
    void registry(ddos::Registry* s) { ddos::setRegistry(s); }

private:
    bool restartApp_ = false;
};

struct Paths {
    std::string longPath;
    std::string withoutExtension;
};

// Both outputs start as "unset", so a case where computeModulePaths leaves an output untouched
// shows up as "unset" instead of an empty text; no case below expects "unset".
Paths walk(const std::string& fileName, ddos::FileFinder& finder)
{
    CStrPP longPath("unset");
    CStrPP withoutExtension("unset");
    identity::computeModulePaths(fileName.c_str(), finder, longPath, withoutExtension);
    return {text(longPath), text(withoutExtension)};
}

// ---- DeviceInformation -------------------------------------------------

TEST(DeviceInformation, Numbers)
{
    DeviceInformation info;
    EXPECT_EQ(info.getNumberA(), 1);
    EXPECT_EQ(info.getManufacturerId(), 17);
    EXPECT_EQ(info.getNumberB(), 101);
    EXPECT_EQ(info.getNumberC(), 103);
    // The same ident number is checked in decimal and in hexadecimal, so either spelling can be
    // searched for.
    EXPECT_EQ(info.getIdentNumber(), 5452);
    EXPECT_EQ(info.getIdentNumber(), 0x154C);
    EXPECT_EQ(info.getNumberD(), 102);
    EXPECT_EQ(info.getNumberE(), 104);
    EXPECT_EQ(info.getNumberF(), 11);
}

TEST(DeviceInformation, IdentityTextsByteForByte)
{
    DeviceInformation info;
    EXPECT_EQ(text(info.getManufacturerName()), "Brenholt");
    EXPECT_EQ(text(info.getDeviceName()), "Marvanta Flow / 47 / PA / V1.00.xx");
    EXPECT_EQ(text(info.getDescription()), "Flow (Sonic)");
    EXPECT_EQ(text(info.getHelpFileName()), "VRX11_154V_0101.html");
    EXPECT_EQ(text(info.getVersionLabel()), "Version:");
    EXPECT_EQ(text(info.getFileVersion()), "1.5.153.348");
    EXPECT_EQ(text(info.getPackageVersion()), "1.0.1");
    EXPECT_EQ(text(info.getTechnicalDescription()), "1:17;5452,1,1");
    EXPECT_EQ(text(info.getBuildDate()), "Wed Oct 21 17:40:03 2015");
}

TEST(DeviceInformation, TechnicalDescriptionCarriesTheNumbers)
{
    DeviceInformation info;
    // Builds the text from the numeric getters. With 1, 17 and 5452 it gives "1:17;5452,1,1", so
    // the text and the numbers cannot drift apart.
    const std::string expected = std::to_string(info.getNumberA()) + ":" + std::to_string(info.getManufacturerId()) +
                                 ";" + std::to_string(info.getIdentNumber()) + ",1,1";
    EXPECT_EQ(text(info.getTechnicalDescription()), expected);
}

TEST(DeviceInformation, MenuNamesByRole)
{
    // Roles 0 to 16 and 10000 to 10008 are listed one by one, along with negative and extreme
    // values. Role 10007 answers the same name as role 14, and every unlisted role answers an
    // empty text.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "upload_variables"},
        {1, "download_variables"},
        {2, "menu_Online"},
        {3, ""},
        {4, "menu_Offline"},
        {5, ""},
        {6, "menuObserve"},
        {7, ""},
        {8, "menu_Simulation"},
        {9, "menu_Diagnosis"},
        {10, ""},
        {11, ""},
        {12, ""},
        {13, ""},
        {14, "menuObserveTrend"},
        {15, "__VRX__CommunicationMenu"},
        {16, ""},
        {10000, ""},
        {10001, ""},
        {10002, ""},
        {10003, ""},
        {10004, ""},
        {10005, ""},
        {10006, ""},
        {10007, "menuObserveTrend"},
        {10008, ""},
        {-1, ""},
        {-10007, ""},
        {INT_MIN, ""},
        {INT_MAX, ""},
    };
    DeviceInformation info;
    for (const auto& [role, expected] : cases) {
        EXPECT_EQ(text(info.getMenuName(role)), expected) << "role " << role;
        // Every name but the communication menu's is a menu of the catalogue.
        if (expected.empty() || expected == "__VRX__CommunicationMenu") continue;
        // A name that is not empty must exist in the catalogue as a menu, so a renamed menu in the
        // catalogue breaks this test instead of leaving a dangling name.
        const CatalogueItem* row = catalogue::findByName(expected);
        ASSERT_NE(row, nullptr) << expected;
        EXPECT_EQ(row->kind, DD_OBJ_MENU) << expected;
    }
}

TEST(DeviceInformation, SpecialItemNames)
{
    // Only 0, 1 and 2 name items; 3, -1 and INT_MAX answer empty.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "__VRX__CommunicationMenu"}, {1, "__VRX__BusAddress"}, {2, "phys_tag_desc"},
        {3, ""},                         {-1, ""},                 {INT_MAX, ""},
    };
    DeviceInformation info;
    for (const auto& [which, expected] : cases)
        EXPECT_EQ(text(info.getSpecialItemName(which)), expected) << "which " << which;
}

TEST(DeviceInformation, NoProperties)
{
    DeviceInformation info;
    EXPECT_EQ(text(info.getPropertyNames()), "");
    // The names cover an empty name, a separator character and names used as registry values
    // elsewhere, and all of them answer empty.
    for (const char* name : {"", "DLLPATH", "Description", "x", ","})
        EXPECT_EQ(text(info.getPropertyValue(CStrPP(name))), "") << "name '" << name << "'";
}

TEST(DeviceInformation, EveryTextIsANewCopy)
{
    DeviceInformation info;
    using Op = CStrPP (DeviceInformation::*)();
    const std::vector<std::pair<Op, const CStrPP*>> ops = {
        {&DeviceInformation::getManufacturerName, &identity::manufacturerName},
        {&DeviceInformation::getDeviceName, &identity::deviceName},
        {&DeviceInformation::getDescription, &identity::deviceDescription},
        {&DeviceInformation::getHelpFileName, &identity::helpFileName},
        {&DeviceInformation::getModulePathWithoutExtension, &identity::modulePathWithoutExtension},
        {&DeviceInformation::getModulePath, &identity::modulePath},
        {&DeviceInformation::getVersionLabel, &identity::versionLabel},
        {&DeviceInformation::getFileVersion, &identity::fileVersion},
        {&DeviceInformation::getPackageVersion, &identity::packageVersion},
        {&DeviceInformation::getTechnicalDescription, &identity::technicalDescription},
        {&DeviceInformation::getBuildDate, &identity::buildDate},
    };
    // Each getter is called twice and compared with its module-level string. The AddStr on the
    // first copy then shows that neither the second copy nor the module string shares its storage.
    for (const auto& [op, moduleString] : ops) {
        CStrPP a = (info.*op)();
        CStrPP b = (info.*op)();
        EXPECT_EQ(text(a), text(b));
        EXPECT_EQ(text(a), text(*moduleString));
        EXPECT_NE(&a, &b);
        EXPECT_NE(&a, moduleString);
        // Changing a copy changes neither the other copy nor the module string.
        const std::string before = text(*moduleString);
        a.AddStr("changed");
        EXPECT_EQ(text(b), before);
        EXPECT_EQ(text(*moduleString), before);
    }
}

TEST(DeviceInformation, GetInformationGivesIndependentObjects)
{
    // GetInformation hands each caller a new object that the caller owns. The unique_ptr deletes
    // it through the interface pointer, and the second object must still answer afterwards.
    std::unique_ptr<DeviceInformationInterface> a(GetInformation());
    std::unique_ptr<DeviceInformationInterface> b(GetInformation());
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(text(a->getDeviceName()), text(b->getDeviceName()));
    EXPECT_EQ(text(a->getMenuName(14)), "menuObserveTrend");
    a.reset();  // destroyed through the interface; b still answers
    EXPECT_EQ(b->getIdentNumber(), 5452);
}

// ---- long-path walk -----------------------------------------------------------

TEST(ModulePaths, ShortNamesBecomeLongNames)
{
    // Every prefix after the drive is looked up, and each answer replaces only its last component.
    // The drive "C:" itself is never searched.
    FakeFinder finder;
    finder.add("C:\\PROGRA~1", "Program Files");
    finder.add("C:\\PROGRA~1\\VRXFOR~1", "Vrxforge DTMs");
    finder.add("C:\\PROGRA~1\\VRXFOR~1\\VRX11_~1.DLL", "VRX11_154V_0101.dll");
    const Paths p = walk("C:\\PROGRA~1\\VRXFOR~1\\VRX11_~1.DLL", finder);
    EXPECT_EQ(p.longPath, "C:\\Program Files\\Vrxforge DTMs\\VRX11_154V_0101.dll");
    EXPECT_EQ(p.withoutExtension, "C:\\Program Files\\Vrxforge DTMs\\VRX11_154V_0101");
    const std::vector<std::string> lookups = {"C:\\PROGRA~1", "C:\\PROGRA~1\\VRXFOR~1",
                                              "C:\\PROGRA~1\\VRXFOR~1\\VRX11_~1.DLL"};
    // Exactly three look-ups, in order from the shortest prefix to the full file path.
    EXPECT_EQ(finder.lookups, lookups);
    // Every handle closed, each before the next look-up.
    EXPECT_EQ(finder.closes.size(), 3u);
    EXPECT_EQ(finder.lookupsWhileOpen, 0);
    EXPECT_TRUE(finder.allClosed());
}

TEST(ModulePaths, DriveKeepsItsCaseAndLongNamesTakeTheFileSystemsSpelling)
{
    // The drive keeps the caller's lower case, and each looked-up component takes the spelling the
    // finder returns.
    FakeFinder finder;
    finder.add("c:\\program files", "Program Files");
    finder.add("c:\\program files\\pkg.dll", "Pkg.dll");
    const Paths p = walk("c:\\program files\\pkg.dll", finder);
    EXPECT_EQ(p.longPath, "c:\\Program Files\\Pkg.dll");
    EXPECT_EQ(p.withoutExtension, "c:\\Program Files\\Pkg");
}

TEST(ModulePaths, FailedLookupOfTheFileGivesTheWholePathAsReturned)
{
    // Both directories are found, but the file is not. The result is then the whole input
    // unchanged, not a mix of long directories and a short file name. There are three look-ups but
    // only two closes, because the failed look-up opened no handle.
    FakeFinder finder;
    finder.add("C:\\PROGRA~1", "Program Files");
    finder.add("C:\\PROGRA~1\\VRXFOR~1", "Vrxforge DTMs");
    const Paths p = walk("C:\\PROGRA~1\\VRXFOR~1\\VRX11_~1.DLL", finder);
    EXPECT_EQ(p.longPath, "C:\\PROGRA~1\\VRXFOR~1\\VRX11_~1.DLL");
    EXPECT_EQ(p.withoutExtension, "C:\\PROGRA~1\\VRXFOR~1\\VRX11_~1");
    EXPECT_EQ(finder.lookups.size(), 3u);
    EXPECT_EQ(finder.closes.size(), 2u);
    EXPECT_TRUE(finder.allClosed());
}

TEST(ModulePaths, FailedLookupOfADirectoryEndsTheWalk)
{
    // The failure at "D:\A\B" stops the walk: the file is never looked up, and even the found
    // "Alpha" is dropped from the result.
    FakeFinder finder;
    finder.add("D:\\A", "Alpha");
    const Paths p = walk("D:\\A\\B\\C.DLL", finder);
    EXPECT_EQ(p.longPath, "D:\\A\\B\\C.DLL");
    EXPECT_EQ(finder.lookups, (std::vector<std::string>{"D:\\A", "D:\\A\\B"}));
}

TEST(ModulePaths, ServerShare)
{
    {
        FakeFinder finder;  // the share cannot be looked up
        const Paths p = walk("\\\\server\\share\\dir\\pkg.dll", finder);
        EXPECT_EQ(p.longPath, "\\\\server\\share\\dir\\pkg.dll");
        EXPECT_EQ(p.withoutExtension, "\\\\server\\share\\dir\\pkg");
        ASSERT_FALSE(finder.lookups.empty());
        EXPECT_EQ(finder.lookups.front(), "\\\\server\\share");
        EXPECT_EQ(finder.lookups.size(), 1u);
    }
    {
        // When the share is found, the "\\server" piece stays as written and the share, directory
        // and file take the listed spellings.
        FakeFinder finder;  // a finder that lists the share: the first piece is "\\server"
        finder.add("\\\\server\\share", "Share");
        finder.add("\\\\server\\share\\dir", "Dir");
        finder.add("\\\\server\\share\\dir\\pkg.dll", "Pkg.dll");
        const Paths p = walk("\\\\server\\share\\dir\\pkg.dll", finder);
        EXPECT_EQ(p.longPath, "\\\\server\\Share\\Dir\\Pkg.dll");
    }
}

TEST(ModulePaths, DotInADirectoryOnlyCutsThere)
{
    // The extension is cut at the last dot of the whole long path. Here the file has no dot, so
    // "C:\Vrx.dir\Module" loses everything from the directory's dot on and becomes "C:\Vrx".
    FakeFinder finder;
    finder.add("C:\\VRX.DIR", "Vrx.dir");
    finder.add("C:\\VRX.DIR\\MODULE", "Module");
    const Paths p = walk("C:\\VRX.DIR\\MODULE", finder);
    EXPECT_EQ(p.longPath, "C:\\Vrx.dir\\Module");
    EXPECT_EQ(p.withoutExtension, "C:\\Vrx");  // as specified: the last "." of the whole path
}

TEST(ModulePaths, NoDotKeepsTheWholePath)  // a path without a dot
{
    // With no dot anywhere, the path without extension is the same as the long path.
    FakeFinder finder;
    finder.add("C:\\DIR", "Dir");
    finder.add("C:\\DIR\\MODULE", "Module");
    const Paths p = walk("C:\\DIR\\MODULE", finder);
    EXPECT_EQ(p.longPath, "C:\\Dir\\Module");
    EXPECT_EQ(p.withoutExtension, "C:\\Dir\\Module");
}

TEST(ModulePaths, PathWithoutBackslashIsKeptAndNeverSearched)
{
    FakeFinder finder;
    // A path with no backslash has no component to search, so the finder is never called and only
    // the extension is cut.
    const Paths p = walk("/opt/dd/VRX11_154V_0101.so", finder);
    EXPECT_EQ(p.longPath, "/opt/dd/VRX11_154V_0101.so");
    EXPECT_EQ(p.withoutExtension, "/opt/dd/VRX11_154V_0101");
    EXPECT_TRUE(finder.lookups.empty());
}

TEST(ModulePaths, ShortAndOddTexts)
{
    // Inputs too short to hold a component come back unchanged. "." loses everything from its dot
    // at index 0 and gives an empty text. "C:\" is looked up and not found, so the whole path is
    // kept.
    const std::vector<std::pair<std::string, Paths>> cases = {
        {"", {"", ""}},
        {"C", {"C", "C"}},
        {"C:", {"C:", "C:"}},
        {"\\", {"\\", "\\"}},
        {".", {".", ""}},
        {"C:\\", {"C:\\", "C:\\"}},  // the look-up of "C:\" fails: whole path
    };
    for (const auto& [fileName, expected] : cases) {
        FakeFinder finder;
        const Paths p = walk(fileName, finder);
        EXPECT_EQ(p.longPath, expected.longPath) << "'" << fileName << "'";
        EXPECT_EQ(p.withoutExtension, expected.withoutExtension) << "'" << fileName << "'";
    }
}

// ---- the start-up hook and its mends -------------------------------------------------------

TEST(ModuleStartUp, InitInstanceRecordsTheLongPath)
{
    // The scope is declared before the fakes, so it outlives them and clears the service pointers
    // before it runs start-up again.
    ServiceScope scope;
    FakeModuleFileName name("C:\\PROGRA~1\\VRX11_~1.DLL");
    FakeFinder finder;
    finder.add("C:\\PROGRA~1", "Program Files");
    finder.add("C:\\PROGRA~1\\VRX11_~1.DLL", "VRX11_154V_0101.dll");
    scope.moduleFileName(&name);
    scope.fileFinder(&finder);
    // InitInstance answers 1 here and in every start-up case below, even when the paths cannot be
    // found.
    EXPECT_EQ(identity::theApp.InitInstance(), 1);
    EXPECT_EQ(text(identity::modulePath), "C:\\Program Files\\VRX11_154V_0101.dll");
    EXPECT_EQ(text(identity::modulePathWithoutExtension), "C:\\Program Files\\VRX11_154V_0101");
    // The system is asked for the application's own module, with the path limit.
    ASSERT_EQ(name.modules.size(), 1u);
    EXPECT_EQ(name.modules[0], identity::theApp.instanceHandle());
    // The first request always uses a 260-byte buffer.
    EXPECT_EQ(name.sizes[0], 260u);
    // The information object answers what start-up recorded.
    std::unique_ptr<DeviceInformationInterface> info(GetInformation());
    EXPECT_EQ(text(info->getModulePath()), "C:\\Program Files\\VRX11_154V_0101.dll");
    EXPECT_EQ(text(info->getModulePathWithoutExtension()), "C:\\Program Files\\VRX11_154V_0101");
}

TEST(ModuleStartUp, FailedModuleNameLeavesBothPathsEmpty)  // mend
{
    ServiceScope scope;
    // A result of 0 is treated as failure, so the 'x' bytes left in the buffer never reach the
    // walk and both paths stay empty.
    FakeModuleFileName name("", FakeModuleFileName::Mode::Fail);
    FakeFinder finder;
    scope.moduleFileName(&name);
    scope.fileFinder(&finder);
    EXPECT_EQ(identity::theApp.InitInstance(), 1);
    EXPECT_EQ(text(identity::modulePath), "");
    EXPECT_EQ(text(identity::modulePathWithoutExtension), "");
    EXPECT_TRUE(finder.lookups.empty());  // the rubbish in the buffer is never read
}

TEST(ModuleStartUp, PathLongerThanThePathLimitIsReadWhole)  // mend
{
    // The text starts at 3 characters and grows by 18 until it reaches 300: 3 + 17·18 = 309. The
    // path is then 328 characters, so the 260-byte request comes back cut (260) and the doubled
    // 520-byte request holds it whole.
    std::string dir = "C:\\";
    while (dir.size() < 300) dir += "LONGDIRECTORYNAME\\";
    const std::string path = dir + "VRX11_154V_0101.dll";
    ServiceScope scope;
    FakeModuleFileName name(path);
    FakeFinder finder;  // nothing found: the whole path as returned
    scope.moduleFileName(&name);
    scope.fileFinder(&finder);
    EXPECT_EQ(identity::theApp.InitInstance(), 1);
    EXPECT_EQ(text(identity::modulePath), path);
    EXPECT_EQ(text(identity::modulePathWithoutExtension), dir + "VRX11_154V_0101");
    EXPECT_EQ(name.sizes, (std::vector<ddos::Dword>{260, 520}));
}

TEST(ModuleStartUp, CutTextWithoutZeroIsEndedAndAskedAgain)  // mend
{
    // 3 + 400 + 4 = 407 characters. The 260-byte answer has no zero; the next, larger request
    // fits, and the recorded path must be the whole one with no stray bytes from the cut answer.
    const std::string path = "C:\\" + std::string(400, 'A') + ".dll";
    ServiceScope scope;
    FakeModuleFileName name(path, FakeModuleFileName::Mode::CutWithoutZero);
    FakeFinder finder;
    scope.moduleFileName(&name);
    scope.fileFinder(&finder);
    identity::theApp.InitInstance();
    EXPECT_EQ(text(identity::modulePath), path);
}

TEST(ModuleStartUp, ANameThatNeverFitsIsTakenAsReturned)  // mend
{
    ServiceScope scope;
    // Every answer claims a cut, so the buffer grows until kLongestModulePath, where the text is
    // kept as returned. Its length is one byte less than that limit, so the last byte of the final
    // buffer is not part of the path.
    FakeModuleFileName name("", FakeModuleFileName::Mode::AlwaysCut);
    FakeFinder finder;
    scope.moduleFileName(&name);
    scope.fileFinder(&finder);
    EXPECT_EQ(identity::theApp.InitInstance(), 1);
    EXPECT_EQ(identity::modulePath.Length(), static_cast<int>(identity::kLongestModulePath) - 1);
    EXPECT_EQ(name.sizes.back(), identity::kLongestModulePath);
}

TEST(ModuleStartUp, FinderThatThrowsLeavesThePathsEmptyAndStartUpSucceeds)
{
    // A finder that throws from every look-up. Start-up still answers 1 and records an empty path,
    // so the exception never leaves InitInstance.
    class ThrowingFinder final : public ddos::FileFinder {
    public:
        ddos::SearchHandle findFirst(const char*, ddos::FindData*) override { throw std::runtime_error("boom"); }
        bool findClose(ddos::SearchHandle) override { return true; }
    };
    ServiceScope scope;
    FakeModuleFileName name("C:\\DIR\\PKG.DLL");
    ThrowingFinder finder;
    scope.moduleFileName(&name);
    scope.fileFinder(&finder);
    EXPECT_EQ(identity::theApp.InitInstance(), 1);
    EXPECT_EQ(text(identity::modulePath), "");
}

TEST(ModuleStartUp, LoadedModuleKnowsItsOwnPath)
{
    // This program carries the package's objects too: its start-up (Linux)
    // or a call of the hook with the real services (Windows, where no DllMain
    // runs for a program) records this program's own path.
#if defined(_WIN32)
    identity::theApp.InitInstance();
#endif
    // On Linux the path was recorded when this program started. On Windows it comes from the
    // explicit InitInstance above.
    const std::string path = text(identity::modulePath);
    ASSERT_FALSE(path.empty());
#if defined(_WIN32)
    EXPECT_NE(lower(path).find("package_tests.exe"), std::string::npos) << path;
    // The path without extension plus ".exe" must give the full path back, compared without case.
    EXPECT_EQ(lower(text(identity::modulePathWithoutExtension)) + ".exe", lower(path));
#else
    EXPECT_EQ(path.front(), '/');
    EXPECT_NE(path.find("package_tests"), std::string::npos) << path;
#endif
}

// The real package, loaded as the host loads it.
TEST(ModuleStartUp, LoadedPackageAnswersItsOwnPaths)
{
    // Loads the built package from its default location, the way a host would, and keeps the
    // resolved entry points. error() explains a failed load.
    PackageLibrary lib;
    ASSERT_TRUE(lib.load(PackageLibrary::defaultPath())) << lib.error();
    ASSERT_NE(lib.getInformation, nullptr);
    std::unique_ptr<DeviceInformationInterface> info(lib.getInformation());
    ASSERT_TRUE(info);
    EXPECT_EQ(text(info->getDeviceName()), kDeviceName);
    EXPECT_EQ(text(info->getMenuName(0)), "upload_variables");
    const std::string path = text(info->getModulePath());
    const std::string withoutExtension = text(info->getModulePathWithoutExtension());
#if defined(_WIN32)
    // Wine's own spelling of the drive; every component as the file system lists it.
    EXPECT_EQ(lower(path), lower(PackageLibrary::defaultPath()));
    EXPECT_EQ(withoutExtension + ".dll", path);
#else
    EXPECT_EQ(path, PackageLibrary::defaultPath());
    EXPECT_EQ(withoutExtension + ".so", path);
#endif
}

TEST(ModuleStartUp, LoadedPackageExportsTheFiveNames)
{
    PackageLibrary lib;
    ASSERT_TRUE(lib.load(PackageLibrary::defaultPath())) << lib.error();
    EXPECT_NE(lib.getAttributeCalculation, nullptr);
    EXPECT_NE(lib.getAttributeCalcDataCategory, nullptr);
    EXPECT_NE(lib.getInformation, nullptr);
    EXPECT_NE(lib.dllRegisterServer, nullptr);
    EXPECT_NE(lib.dllUnregisterServer, nullptr);
#if defined(_WIN32)
    // By ordinal: 3 to 7 in alphabetical order of the names.
    HMODULE module = LoadLibraryA(PackageLibrary::defaultPath().c_str());
    ASSERT_NE(module, nullptr);
    const char* names[] = {"DllRegisterServer", "DllUnregisterServer", "GetAttributeCalcDataCategory",
                           "GetAttributeCalculation", "GetInformation"};
    // Ordinals 3 to 7 must resolve to the same addresses as the five names, taken in alphabetical
    // order.
    for (int ordinal = 3; ordinal <= 7; ++ordinal) {
        FARPROC byOrdinal = GetProcAddress(module, reinterpret_cast<LPCSTR>(static_cast<ULONG_PTR>(ordinal)));
        EXPECT_NE(byOrdinal, nullptr) << ordinal;
        EXPECT_EQ(byOrdinal, GetProcAddress(module, names[ordinal - 3])) << ordinal;
    }
    // Nothing else: no decorated names, no further ordinals.
    EXPECT_EQ(GetProcAddress(module, "DllRegisterServer@0"), nullptr);
    EXPECT_EQ(GetProcAddress(module, "_DllRegisterServer@0"), nullptr);
    EXPECT_EQ(GetProcAddress(module, reinterpret_cast<LPCSTR>(static_cast<ULONG_PTR>(8))), nullptr);
    EXPECT_EQ(GetProcAddress(module, reinterpret_cast<LPCSTR>(static_cast<ULONG_PTR>(2))), nullptr);
    FreeLibrary(module);
#endif
}

// ---- the registry stand-in ------------------------------------------------------------------

TEST(MemoryRegistry, BehavesLikeTheWindowsRegistry)
{
    ddos::MemoryRegistry reg;
    ddos::RegKey root = 0;
    // Only the local machine (a null name) and the known root are accepted. A remote name and an
    // unknown root handle fail with distinct codes.
    EXPECT_EQ(reg.connect("otherhost", ddos::kHkeyLocalMachine, &root), ddos::kErrorBadNetPath);
    EXPECT_EQ(reg.connect(nullptr, 12345, &root), ddos::kErrorInvalidHandle);
    ASSERT_EQ(reg.connect(nullptr, ddos::kHkeyLocalMachine, &root), ddos::kErrorSuccess);

    ddos::RegKey key = 0;
    EXPECT_EQ(reg.openKey(root, "SOFTWARE\\A", ddos::kKeyRead, &key), ddos::kErrorFileNotFound);
    // A leading backslash is rejected. A slash inside a name is kept as part of one key, so "B/C"
    // is a single subkey of A.
    EXPECT_EQ(reg.createKey(root, "\\SOFTWARE", 0, ddos::kKeyWrite, &key), ddos::kErrorBadPathName);
    ASSERT_EQ(reg.createKey(root, "SOFTWARE\\A\\B/C", 0, ddos::kKeyWrite, &key), ddos::kErrorSuccess);
    EXPECT_TRUE(reg.keyExists("software\\a\\b/c"));  // names without case
    EXPECT_EQ(reg.subKeys("SOFTWARE\\A"), std::vector<std::string>{"B/C"});

    // A key with subkeys cannot be deleted; a deleted key's handle answers so.
    ddos::RegKey a = 0;
    ASSERT_EQ(reg.openKey(root, "SOFTWARE\\A", ddos::kKeyWrite, &a), ddos::kErrorSuccess);
    // A key that still has subkeys cannot be deleted. A missing subkey gives file-not-found, and
    // names are matched without case.
    EXPECT_EQ(reg.deleteKey(root, "SOFTWARE"), ddos::kErrorAccessDenied);
    EXPECT_EQ(reg.deleteKey(a, "missing"), ddos::kErrorFileNotFound);
    EXPECT_EQ(reg.deleteKey(a, "b/c"), ddos::kErrorSuccess);
    const unsigned char one[4] = {1, 0, 0, 0};
    // The handle to the deleted key is still open, but every write through it reports the key as
    // deleted.
    EXPECT_EQ(reg.setValue(key, "x", ddos::kRegDword, one, 4), ddos::kErrorKeyDeleted);

    // Values: a second write replaces the first in place.
    EXPECT_EQ(reg.setValue(a, "v", ddos::kRegDword, one, 4), ddos::kErrorSuccess);
    EXPECT_EQ(reg.setValue(a, "w", ddos::kRegDword, one, 4), ddos::kErrorSuccess);
    // "V" matches "v" without case, so it replaces that value in place: the entry keeps the name
    // "v" and its first position but takes the new string type, and "w" stays second.
    EXPECT_EQ(reg.setValue(a, "V", ddos::kRegSz, reinterpret_cast<const unsigned char*>("t"), 2),
              ddos::kErrorSuccess);
    const auto values = reg.values("SOFTWARE\\A");
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0].name, "v");
    EXPECT_EQ(values[0].type, ddos::kRegSz);
    EXPECT_EQ(values[1].name, "w");

    // A handle opened for reading cannot write.
    ddos::RegKey readOnly = 0;
    ASSERT_EQ(reg.openKey(root, "SOFTWARE\\A", ddos::kKeyRead, &readOnly), ddos::kErrorSuccess);
    EXPECT_EQ(reg.setValue(readOnly, "z", ddos::kRegDword, one, 4), ddos::kErrorAccessDenied);

    // A handle closes only once. The second close is an invalid handle, and after every close the
    // count of open handles is zero.
    EXPECT_EQ(reg.closeKey(readOnly), ddos::kErrorSuccess);
    EXPECT_EQ(reg.closeKey(readOnly), ddos::kErrorInvalidHandle);
    EXPECT_EQ(reg.closeKey(a), ddos::kErrorSuccess);
    EXPECT_EQ(reg.closeKey(key), ddos::kErrorSuccess);
    EXPECT_EQ(reg.closeKey(root), ddos::kErrorSuccess);
    EXPECT_EQ(reg.openHandles(), 0u);
}

TEST(MemoryRegistry, WithoutWriteAccessNothingChanges)
{
    ddos::MemoryRegistry reg;
    ddos::RegKey root = 0;
    ASSERT_EQ(reg.connect(nullptr, ddos::kHkeyLocalMachine, &root), ddos::kErrorSuccess);
    ddos::RegKey key = 0;
    ASSERT_EQ(reg.createKey(root, "SOFTWARE\\A", 0, ddos::kKeyWrite, &key), ddos::kErrorSuccess);
    reg.closeKey(key);
    // With writes denied, creating a key, opening a key for writing and deleting a key all fail.
    // Opening for reading still works, and nothing in the tree changes.
    reg.setWriteDenied(true);
    EXPECT_EQ(reg.createKey(root, "SOFTWARE\\B", 0, ddos::kKeyWrite, &key), ddos::kErrorAccessDenied);
    EXPECT_EQ(reg.openKey(root, "SOFTWARE\\A", ddos::kKeyWrite, &key), ddos::kErrorAccessDenied);
    EXPECT_EQ(reg.deleteKey(root, "SOFTWARE\\A"), ddos::kErrorAccessDenied);
    ASSERT_EQ(reg.openKey(root, "SOFTWARE\\A", ddos::kKeyRead, &key), ddos::kErrorSuccess);
    reg.closeKey(key);
    reg.closeKey(root);
    EXPECT_TRUE(reg.keyExists("SOFTWARE\\A"));
    EXPECT_FALSE(reg.keyExists("SOFTWARE\\B"));
}

// ---- registration on the registry layer ------------------------------------

// Passes every call on to a MemoryRegistry and records it; single calls can
// be refused or made to throw.
class RecordingRegistry : public ddos::MemoryRegistry {
public:
    // One record per registry call: the operation, the name passed to it, the handle, the options
    // or value type, the access, any value data and the result.
    struct Call {
        std::string op;
        std::string name;  // machine, subkey or value name
        ddos::RegKey key = 0;
        ddos::Dword type = 0;  // value type; createKey: options
        ddos::Dword access = 0;
        std::vector<unsigned char> data;
        ddos::Long result = 0;
    };
    // A null name is recorded as "(null)", which is how ops() shows a connect to the local
    // machine.
    static Call call(const char* op, const char* name, ddos::RegKey key, ddos::Dword type = 0, ddos::Dword access = 0)
    {
        Call c;
        c.op = op;
        c.name = name != nullptr ? name : "(null)";
        c.key = key;
        c.type = type;
        c.access = access;
        return c;
    }

    // A nonzero refuse code is returned in place of the real call, so the memory registry is left
    // untouched by that call.
    ddos::Long refuseConnect = 0;
    ddos::Long refuseCreate = 0;
    ddos::Long refuseOpen = 0;
    ddos::Long refuseDelete = 0;
    std::string refuseValue;  // a value name whose writing fails
    std::string throwOnValue;  // a value name whose writing throws

    ddos::Long connect(const char* machine, ddos::RegKey root, ddos::RegKey* result) override
    {
        Call c = call("connect", machine, root);
        c.result = refuseConnect ? refuseConnect : MemoryRegistry::connect(machine, root, result);
        calls.push_back(c);
        return c.result;
    }
    ddos::Long createKey(ddos::RegKey key, const char* subKey, ddos::Dword options, ddos::Dword access,
                         ddos::RegKey* result) override
    {
        Call c = call("createKey", subKey, key, options, access);
        c.result = refuseCreate ? refuseCreate : MemoryRegistry::createKey(key, subKey, options, access, result);
        calls.push_back(c);
        return c.result;
    }
    ddos::Long openKey(ddos::RegKey key, const char* subKey, ddos::Dword access, ddos::RegKey* result) override
    {
        Call c = call("openKey", subKey, key, 0, access);
        c.result = refuseOpen ? refuseOpen : MemoryRegistry::openKey(key, subKey, access, result);
        calls.push_back(c);
        return c.result;
    }
    ddos::Long setValue(ddos::RegKey key, const char* name, ddos::Dword type, const unsigned char* data,
                        ddos::Dword size) override
    {
        Call c = call("setValue", name, key, type);
        // The data is copied before the throw check. The throwing call returns before push_back,
        // so it never appears in calls.
        c.data.assign(data, data + size);
        if (throwOnValue == name) throw std::runtime_error("refused");
        // A refused value answers access-denied without being written. Other values with the same
        // key still pass through.
        c.result = refuseValue == name ? ddos::kErrorAccessDenied : MemoryRegistry::setValue(key, name, type, data, size);
        calls.push_back(c);
        return c.result;
    }
    ddos::Long deleteKey(ddos::RegKey key, const char* subKey) override
    {
        Call c = call("deleteKey", subKey, key);
        c.result = refuseDelete ? refuseDelete : MemoryRegistry::deleteKey(key, subKey);
        calls.push_back(c);
        return c.result;
    }
    ddos::Long closeKey(ddos::RegKey key) override
    {
        // The name is empty, so ops() shows a bare "closeKey".
        Call c = call("closeKey", "", key);
        c.result = MemoryRegistry::closeKey(key);
        calls.push_back(c);
        return c.result;
    }

    std::vector<std::string> ops() const
    {
        std::vector<std::string> r;
        // Joins the operation with its name, for example "openKey SOFTWARE\..." or just
        // "closeKey".
        for (const Call& c : calls) r.push_back(c.op + (c.name.empty() ? "" : " " + c.name));
        return r;
    }

    std::vector<Call> calls;
};

// The expected string data includes the terminating zero byte, matching what the writes store.
std::vector<unsigned char> sz(const std::string& s)
{
    std::vector<unsigned char> d(s.begin(), s.end());
    d.push_back(0);
    return d;
}

// The number 1 as four little-endian bytes, the data both number values are written with.
const std::vector<unsigned char> kDwordOne = {1, 0, 0, 0};

// reg is constructed before scope, so scope is destroyed first and clears the registry pointer
// while reg still exists.
class Registration : public ::testing::Test {
protected:
    void SetUp() override { scope.registry(&reg); }
    RecordingRegistry reg;
    ServiceScope scope;
};

TEST_F(Registration, WritesTheFiveValuesInOrder)
{
    // The expected order is one connect and one create of the full device path, then the five
    // values, then the device key closed before the root.
    EXPECT_EQ(DllRegisterServer(), 0);
    const std::vector<std::string> ops = {
        "connect (null)",
        "createKey SOFTWARE\\Vrxforge\\PB\\DTMs\\E15\\Marvanta Flow / 47 / PA / V1.00.xx",
        "setValue DLLPATH",
        "setValue Description",
        "setValue TechnicalDescription",
        "setValue BottomBarStyle",
        "setValue WriteNotAvailableVariablesToDevice",
        "closeKey",
        "closeKey",
    };
    EXPECT_EQ(reg.ops(), ops);
    ASSERT_EQ(reg.calls.size(), ops.size());
    // Connect receives the local machine root, and the create is made relative to the handle
    // connect returned.
    EXPECT_EQ(reg.calls[0].key, ddos::kHkeyLocalMachine);
    const ddos::RegKey root = 0x1000;  // the stand-in's first handle
    EXPECT_EQ(reg.calls[1].key, root);
    EXPECT_EQ(reg.calls[1].type, ddos::kRegOptionNonVolatile);
    // The create asks for non-volatile storage and for this access mask, and the unregister open
    // uses the same mask.
    EXPECT_EQ(reg.calls[1].access, 0x20006u);
    const ddos::RegKey key = reg.calls[2].key;
    EXPECT_NE(key, root);
    EXPECT_EQ(reg.calls[7].key, key);   // the device's key first,
    EXPECT_EQ(reg.calls[8].key, root);  // then the root

    const auto values = reg.values(kDeviceKey);
    ASSERT_EQ(values.size(), 5u);
    // DLLPATH is whatever start-up recorded at the time of the test, so this test holds for any
    // module path.
    const std::vector<std::tuple<std::string, ddos::Dword, std::vector<unsigned char>>> expected = {
        {"DLLPATH", ddos::kRegSz, sz(text(identity::modulePath))},
        {"Description", ddos::kRegSz, sz("Flow (Sonic)")},
        {"TechnicalDescription", ddos::kRegSz, sz("1:17;5452,1,1")},
        {"BottomBarStyle", ddos::kRegDword, kDwordOne},
        {"WriteNotAvailableVariablesToDevice", ddos::kRegDword, kDwordOne},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(values[i].name, std::get<0>(expected[i]));
        EXPECT_EQ(values[i].type, std::get<1>(expected[i])) << values[i].name;
        EXPECT_EQ(values[i].data, std::get<2>(expected[i])) << values[i].name;
    }
    EXPECT_EQ(reg.openHandles(), 0u);
}

TEST_F(Registration, DllPathIsTheLongPathOfStartUp)
{
    // Start-up runs with the fakes, and registration afterwards must write the long form that
    // start-up computed, not the short name the system gave.
    FakeModuleFileName name("C:\\PROGRA~1\\VRX11_~1.DLL");
    FakeFinder finder;
    finder.add("C:\\PROGRA~1", "Program Files");
    finder.add("C:\\PROGRA~1\\VRX11_~1.DLL", "VRX11_154V_0101.dll");
    scope.moduleFileName(&name);
    scope.fileFinder(&finder);
    identity::theApp.InitInstance();
    DllRegisterServer();
    const auto values = reg.values(kDeviceKey);
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values[0].data, sz("C:\\Program Files\\VRX11_154V_0101.dll"));
}

TEST_F(Registration, KeyNameWithSlashesIsOneKey)
{
    DllRegisterServer();
    // The parent has exactly one subkey, the full device name, and no key was created from the
    // part before the first slash.
    EXPECT_EQ(reg.subKeys(kParentKey), std::vector<std::string>{kDeviceName});
    EXPECT_TRUE(reg.subKeys(kDeviceKey).empty());
    EXPECT_FALSE(reg.keyExists(std::string(kParentKey) + "\\Marvanta Flow "));
}

TEST_F(Registration, RegisteringTwiceLeavesOneKeyWithTheSameValues)
{
    DllRegisterServer();
    const auto first = reg.values(kDeviceKey);
    // The second registration succeeds over the existing key: still one subkey, the same five
    // values in the same order, and no handle left open.
    EXPECT_EQ(DllRegisterServer(), 0);
    EXPECT_EQ(reg.subKeys(kParentKey).size(), 1u);
    const auto second = reg.values(kDeviceKey);
    ASSERT_EQ(second.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(second[i].name, first[i].name);
        EXPECT_EQ(second[i].type, first[i].type);
        EXPECT_EQ(second[i].data, first[i].data);
    }
    EXPECT_EQ(reg.openHandles(), 0u);
}

TEST_F(Registration, UnregisterDeletesOnlyTheDevicesKey)
{
    // A sibling device and a value on the parent must survive.
    ddos::RegKey root = 0, other = 0;
    ASSERT_EQ(reg.connect(nullptr, ddos::kHkeyLocalMachine, &root), 0);
    ASSERT_EQ(reg.createKey(root, (std::string(kParentKey) + "\\Other device").c_str(), 0, ddos::kKeyWrite, &other), 0);
    reg.closeKey(other);
    reg.closeKey(root);
    DllRegisterServer();
    reg.calls.clear();

    EXPECT_EQ(DllUnregisterServer(), 0);
    // Unregister opens the parent and deletes the device name as one subkey relative to it, then
    // closes the parent and the root.
    const std::vector<std::string> ops = {"connect (null)", "openKey SOFTWARE\\Vrxforge\\PB\\DTMs\\E15",
                                          "deleteKey Marvanta Flow / 47 / PA / V1.00.xx", "closeKey", "closeKey"};
    EXPECT_EQ(reg.ops(), ops);
    EXPECT_EQ(reg.calls[1].access, 0x20006u);
    EXPECT_EQ(reg.calls[2].result, ddos::kErrorSuccess);
    EXPECT_FALSE(reg.keyExists(kDeviceKey));
    EXPECT_TRUE(reg.keyExists(kParentKey));
    EXPECT_TRUE(reg.keyExists(std::string(kParentKey) + "\\Other device"));
    EXPECT_EQ(reg.openHandles(), 0u);
}

TEST_F(Registration, ParentKeysStayWhenLeftEmpty)
{
    DllRegisterServer();
    DllUnregisterServer();
    EXPECT_FALSE(reg.keyExists(kDeviceKey));
    // Deleting the device key leaves every ancestor key in place, down to the now empty parent.
    for (const char* key : {"SOFTWARE", "SOFTWARE\\Vrxforge", "SOFTWARE\\Vrxforge\\PB", "SOFTWARE\\Vrxforge\\PB\\DTMs",
                            kParentKey})
        EXPECT_TRUE(reg.keyExists(key)) << key;
    EXPECT_TRUE(reg.subKeys(kParentKey).empty());
}

TEST_F(Registration, UnregisterWithoutEntryChangesNothing)
{
    // With no keys at all, opening the parent fails with not-found. Only the root is closed, and
    // the export still answers 0.
    EXPECT_EQ(DllUnregisterServer(), 0);  // nothing at all
    EXPECT_FALSE(reg.keyExists("SOFTWARE"));
    EXPECT_EQ(reg.ops(), (std::vector<std::string>{"connect (null)", "openKey SOFTWARE\\Vrxforge\\PB\\DTMs\\E15",
                                                   "closeKey"}));

    ddos::RegKey root = 0, parent = 0;  // the parent only
    reg.connect(nullptr, ddos::kHkeyLocalMachine, &root);
    reg.createKey(root, kParentKey, 0, ddos::kKeyWrite, &parent);
    reg.closeKey(parent);
    reg.closeKey(root);
    // With only the parent present, the device subkey is missing; the call answers 0, and the last
    // call is a close.
    EXPECT_EQ(DllUnregisterServer(), 0);
    EXPECT_TRUE(reg.keyExists(kParentKey));
    EXPECT_EQ(reg.calls.back().op, "closeKey");
    EXPECT_EQ(reg.openHandles(), 0u);
}

// A registration that could not be done answers SELFREG_E_CLASS (mend: the
// exports answered 0 for every failure).
TEST_F(Registration, WithoutWriteAccessNothingIsWrittenAndBothExportsFail)
{
    // The create fails, so no value is written and only the root is closed, and the export answers
    // the class-registration failure code.
    reg.setWriteDenied(true);
    EXPECT_EQ(DllRegisterServer(), ddos::kSelfRegEClass);
    EXPECT_FALSE(reg.keyExists("SOFTWARE"));
    EXPECT_EQ(reg.ops(), (std::vector<std::string>{"connect (null)", std::string("createKey ") + kParentKey + "\\" +
                                                                         kDeviceName,
                                                   "closeKey"}));
    EXPECT_EQ(reg.openHandles(), 0u);

    // The entry is written while writes are allowed. Once writes are denied, unregister fails with
    // the same code and the key survives.
    reg.setWriteDenied(false);  // an entry that a user without write access cannot delete
    DllRegisterServer();
    reg.setWriteDenied(true);
    EXPECT_EQ(DllUnregisterServer(), ddos::kSelfRegEClass);
    EXPECT_TRUE(reg.keyExists(kDeviceKey));
    EXPECT_EQ(reg.openHandles(), 0u);
}

TEST_F(Registration, RefusedCreateWritesNoValueAndFails)
{
    reg.refuseCreate = ddos::kErrorAccessDenied;
    EXPECT_EQ(DllRegisterServer(), ddos::kSelfRegEClass);
    // No value is attempted after the refused create, and the root handle is still closed.
    for (const auto& c : reg.calls) EXPECT_NE(c.op, "setValue");
    EXPECT_EQ(reg.calls.back().op, "closeKey");
    EXPECT_EQ(reg.openHandles(), 0u);
}

TEST_F(Registration, NoConnectionDoesNothingElseAndFails)
{
    reg.refuseConnect = ddos::kErrorBadNetPath;
    EXPECT_EQ(DllRegisterServer(), ddos::kSelfRegEClass);
    EXPECT_EQ(DllUnregisterServer(), ddos::kSelfRegEClass);
    // A refused connect gives no handle, so each export stops right after its connect without any
    // close, and both exports fail.
    EXPECT_EQ(reg.ops(), (std::vector<std::string>{"connect (null)", "connect (null)"}));
}

TEST_F(Registration, RefusedOpenOrDeleteDeletesNothingAndFails)
{
    DllRegisterServer();
    // A refused open and, separately, a refused delete each leave the key in place, and the export
    // answers the failure code.
    reg.refuseOpen = ddos::kErrorAccessDenied;
    EXPECT_EQ(DllUnregisterServer(), ddos::kSelfRegEClass);
    EXPECT_TRUE(reg.keyExists(kDeviceKey));
    reg.refuseOpen = 0;
    reg.refuseDelete = ddos::kErrorAccessDenied;
    EXPECT_EQ(DllUnregisterServer(), ddos::kSelfRegEClass);
    EXPECT_TRUE(reg.keyExists(kDeviceKey));
    EXPECT_EQ(reg.openHandles(), 0u);

    // A parent key or a device key that is not there: nothing to remove.
    reg.refuseDelete = ddos::kErrorFileNotFound;
    EXPECT_EQ(DllUnregisterServer(), 0);
    reg.refuseDelete = 0;
    reg.refuseOpen = ddos::kErrorFileNotFound;
    EXPECT_EQ(DllUnregisterServer(), 0);
    EXPECT_EQ(reg.openHandles(), 0u);
}

TEST_F(Registration, AValueThatCannotBeWrittenIsSkippedAndTheRegistrationFails)
{
    // The refused value is skipped and the four others are still written, in order, but the export
    // reports failure.
    reg.refuseValue = "Description";
    EXPECT_EQ(DllRegisterServer(), ddos::kSelfRegEClass);
    const auto values = reg.values(kDeviceKey);
    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(values[0].name, "DLLPATH");
    EXPECT_EQ(values[1].name, "TechnicalDescription");
    EXPECT_EQ(values[3].name, "WriteNotAvailableVariablesToDevice");
}

TEST_F(Registration, NoExceptionLeavesTheExportsAndEveryHandleIsClosed)
{
    // The exception on the third value is turned into the unexpected-failure code, and every
    // handle is closed. The two values written before it stay in the key.
    reg.throwOnValue = "TechnicalDescription";
    EXPECT_EQ(DllRegisterServer(), ddos::kEUnexpected);
    EXPECT_EQ(reg.openHandles(), 0u);
    EXPECT_EQ(reg.values(kDeviceKey).size(), 2u);
}

// ---- the real registry (Windows build, under wine) ------------------------------------------

#if defined(_WIN32)

struct RegValue {
    // A value as read back from the real registry: its type and its raw bytes.
    DWORD type = 0;
    std::vector<unsigned char> data;
};

// The first query asks only for the size, and the second reads that many bytes into the resized
// buffer. The key is closed whether or not a query succeeded.
bool readValue(const std::string& key, const char* name, RegValue& value)
{
    HKEY h = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ, &h) != ERROR_SUCCESS) return false;
    DWORD size = 0;
    LONG rc = RegQueryValueExA(h, name, nullptr, &value.type, nullptr, &size);
    if (rc == ERROR_SUCCESS) {
        value.data.resize(size);
        rc = RegQueryValueExA(h, name, nullptr, &value.type, value.data.data(), &size);
    }
    RegCloseKey(h);
    return rc == ERROR_SUCCESS;
}

bool realKeyExists(const std::string& key)
{
    HKEY h = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ, &h) != ERROR_SUCCESS) return false;
    RegCloseKey(h);
    return true;
}

// Each of the five values must match in type and bytes. The counts start at 99, so a failed info
// query cannot pass as zero subkeys and five values.
void expectEntry(const std::string& dllPath)
{
    const std::vector<std::tuple<const char*, DWORD, std::vector<unsigned char>>> expected = {
        {"DLLPATH", REG_SZ, sz(dllPath)},
        {"Description", REG_SZ, sz("Flow (Sonic)")},
        {"TechnicalDescription", REG_SZ, sz("1:17;5452,1,1")},
        {"BottomBarStyle", REG_DWORD, kDwordOne},
        {"WriteNotAvailableVariablesToDevice", REG_DWORD, kDwordOne},
    };
    for (const auto& [name, type, data] : expected) {
        RegValue v;
        ASSERT_TRUE(readValue(kDeviceKey, name, v)) << name;
        EXPECT_EQ(v.type, type) << name;
        EXPECT_EQ(v.data, data) << name;
    }
    HKEY h = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, kDeviceKey.c_str(), 0, KEY_READ, &h), ERROR_SUCCESS);
    DWORD subKeys = 99, values = 99;
    RegQueryInfoKeyA(h, nullptr, nullptr, nullptr, &subKeys, nullptr, nullptr, &values, nullptr, nullptr, nullptr,
                     nullptr);
    RegCloseKey(h);
    EXPECT_EQ(subKeys, 0u);
    EXPECT_EQ(values, 5u);
}

TEST(RealRegistry, RegisterAndUnregister)
{
    // Records this program's own path as DLLPATH, then unregisters any entry left by an earlier
    // run, so the test starts from no key.
    identity::theApp.InitInstance();  // this program's path, as the system gives it
    DllUnregisterServer();
    ASSERT_FALSE(realKeyExists(kDeviceKey));
    EXPECT_EQ(DllRegisterServer(), 0);
    EXPECT_EQ(DllRegisterServer(), 0);  // twice: one key, same values
    expectEntry(text(identity::modulePath));
    EXPECT_EQ(DllUnregisterServer(), 0);
    EXPECT_FALSE(realKeyExists(kDeviceKey));
    EXPECT_TRUE(realKeyExists(kParentKey));
    // A second unregister with the key already gone still answers 0.
    EXPECT_EQ(DllUnregisterServer(), 0);  // again: nothing to do
}

TEST(RealRegistry, LoadedPackageRegistersItsOwnPath)
{
    PackageLibrary lib;
    ASSERT_TRUE(lib.load(PackageLibrary::defaultPath())) << lib.error();
    ASSERT_NE(lib.dllRegisterServer, nullptr);
    ASSERT_NE(lib.dllUnregisterServer, nullptr);
    // The package loaded as a library records its own path at load, and registering through it
    // must write that path.
    std::unique_ptr<DeviceInformationInterface> info(lib.getInformation());
    const std::string dllPath = text(info->getModulePath());
    ASSERT_FALSE(dllPath.empty());
    EXPECT_EQ(lib.dllRegisterServer(), 0);
    expectEntry(dllPath);
    EXPECT_EQ(lib.dllUnregisterServer(), 0);
    EXPECT_FALSE(realKeyExists(kDeviceKey));
    EXPECT_TRUE(realKeyExists(kParentKey));
}

// The walk with the real file search: the short form of the package's path
// comes back long, and so does the path of the package loaded by its short
// form.
TEST(RealLongPath, ShortPathOfThePackageBecomesLong)
{
    // The short form comes from the system and must fit within MAX_PATH; it is printed to help
    // when the comparison fails.
    const std::string longPath = PackageLibrary::defaultPath();
    char shortPath[MAX_PATH] = {};
    const DWORD n = GetShortPathNameA(longPath.c_str(), shortPath, MAX_PATH);
    ASSERT_GT(n, 0u);
    ASSERT_LT(n, static_cast<DWORD>(MAX_PATH));
    std::cout << "short form: " << shortPath << "\n";

    const Paths p = walk(shortPath, ddos::defaultFileFinder());
    EXPECT_EQ(lower(p.longPath), lower(longPath));
    // Skips the drive letter and colon, whose case may differ, and compares the rest exactly, so
    // every component must have the spelling the file system lists.
    EXPECT_EQ(p.longPath.substr(2), longPath.substr(2));  // every component spelled as listed

    // Loaded through its short path, the package must still answer the long path it computed at
    // its own start-up.
    HMODULE module = LoadLibraryA(shortPath);
    ASSERT_NE(module, nullptr);
    char loadedAs[MAX_PATH] = {};
    GetModuleFileNameA(module, loadedAs, MAX_PATH);
    std::cout << "loaded as: " << loadedAs << "\n";
    auto getInformation = reinterpret_cast<GetInformationFn>(reinterpret_cast<void*>(GetProcAddress(module, "GetInformation")));
    ASSERT_NE(getInformation, nullptr);
    {
        std::unique_ptr<DeviceInformationInterface> info(getInformation());
        EXPECT_EQ(lower(text(info->getModulePath())), lower(longPath));
        EXPECT_EQ(text(info->getModulePath()).substr(2), longPath.substr(2));
    }
    FreeLibrary(module);
}

// The module's resources, read as Windows reads them.
TEST(Resources, VersionResource)
{
    // version.dll is loaded at run time and its three functions are looked up by name, so the test
    // does not link against it.
    HMODULE version = LoadLibraryA("version.dll");
    ASSERT_NE(version, nullptr);
    using GetSizeFn = DWORD(WINAPI*)(LPCSTR, LPDWORD);
    using GetInfoFn = BOOL(WINAPI*)(LPCSTR, DWORD, DWORD, LPVOID);
    using QueryFn = BOOL(WINAPI*)(LPCVOID, LPCSTR, LPVOID*, PUINT);
    auto getSize = reinterpret_cast<GetSizeFn>(reinterpret_cast<void*>(GetProcAddress(version, "GetFileVersionInfoSizeA")));
    auto getInfo = reinterpret_cast<GetInfoFn>(reinterpret_cast<void*>(GetProcAddress(version, "GetFileVersionInfoA")));
    auto query = reinterpret_cast<QueryFn>(reinterpret_cast<void*>(GetProcAddress(version, "VerQueryValueA")));
    ASSERT_TRUE(getSize && getInfo && query);

    const std::string path = PackageLibrary::defaultPath();
    DWORD ignored = 0;
    const DWORD size = getSize(path.c_str(), &ignored);
    ASSERT_GT(size, 0u);
    std::vector<unsigned char> block(size);
    ASSERT_TRUE(getInfo(path.c_str(), 0, size, block.data()));

    void* p = nullptr;
    UINT len = 0;
    ASSERT_TRUE(query(block.data(), "\\", &p, &len));
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(p);
    EXPECT_EQ(fixed->dwFileVersionMS, (1u << 16) | 5u);
    EXPECT_EQ(fixed->dwFileVersionLS, (153u << 16) | 348u);
    EXPECT_EQ(fixed->dwProductVersionMS, (1u << 16) | 5u);
    EXPECT_EQ(fixed->dwProductVersionLS, (153u << 16) | 348u);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_DLL));

    // Exactly one translation entry: a language word followed by a code page word.
    ASSERT_TRUE(query(block.data(), "\\VarFileInfo\\Translation", &p, &len));
    ASSERT_EQ(len, 4u);
    EXPECT_EQ(static_cast<const WORD*>(p)[0], 0x0407);
    EXPECT_EQ(static_cast<const WORD*>(p)[1], 1200);

    const std::vector<std::pair<const char*, const char*>> strings = {
        {"Comments", ""},
        {"CompanyName", "BRENHOLT"},
        {"FileDescription", "VRXPBAttrCalc"},
        {"FileVersion", "1,5,153,348"},
        {"InternalName", "VRX11_154V_0101"},
        {"LegalTrademarks", ""},
        {"OLESelfRegister", ""},
        {"OriginalFilename", "VRX11_154V_0101.dll"},
        {"PrivateBuild", ""},
        {"ProductName", "Vrxforge generated DTM"},
        {"ProductVersion", "1,5,153,348"},
        {"SpecialBuild", ""},
    };
    for (const auto& [name, expected] : strings) {
        // Every string is read from the same language and code-page block. An empty expected
        // string is accepted when the query returns length 0.
        const std::string key = std::string("\\StringFileInfo\\040704b0\\") + name;
        p = nullptr;
        len = 0;
        ASSERT_TRUE(query(block.data(), key.c_str(), &p, &len)) << name;
        EXPECT_EQ(std::string(len > 0 ? static_cast<const char*>(p) : ""), expected) << name;
    }
    FreeLibrary(version);
}

TEST(Resources, StringTableBitmapsAndIcon)
{
    // Loaded as a data file, so only the resources are mapped and no start-up code of the package
    // runs.
    HMODULE module = LoadLibraryExA(PackageLibrary::defaultPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    char company[64] = {};
    EXPECT_GT(LoadStringA(module, 1000, company, sizeof company), 0);
    EXPECT_STREQ(company, "BRENHOLT");

    // Returns a copy of the resource bytes, or an empty vector when the id is not present, so the
    // size assertion below catches a missing resource.
    auto resource = [module](int id, LPCSTR type) -> std::vector<unsigned char> {
        HRSRC r = FindResourceA(module, MAKEINTRESOURCEA(id), type);
        if (r == nullptr) return {};
        HGLOBAL g = LoadResource(module, r);
        const auto* data = static_cast<const unsigned char*>(LockResource(g));
        return std::vector<unsigned char>(data, data + SizeofResource(module, r));
    };
    // Both bitmaps must be 128 pixels wide with 8 bits per pixel, and bitmaps 103 and 104 are 147
    // and 189 pixels high.
    for (const auto& [id, height] : std::vector<std::pair<int, LONG>>{{103, 147}, {104, 189}}) {
        const std::vector<unsigned char> bmp = resource(id, MAKEINTRESOURCEA(2));  // RT_BITMAP
        ASSERT_GE(bmp.size(), sizeof(BITMAPINFOHEADER)) << id;
        BITMAPINFOHEADER info;
        std::memcpy(&info, bmp.data(), sizeof info);
        EXPECT_EQ(info.biWidth, 128) << id;
        EXPECT_EQ(info.biHeight, height) << id;
        EXPECT_EQ(info.biBitCount, 8) << id;  // 256 colours
    }
    const std::vector<unsigned char> group = resource(102, MAKEINTRESOURCEA(14));  // RT_GROUP_ICON
    // A 6-byte directory header plus one 14-byte entry. Bytes 4–5 hold the image count, bytes 6
    // and 7 the width and height, and bytes 12–13 the bits per pixel.
    ASSERT_EQ(group.size(), 6u + 14u);  // one image
    EXPECT_EQ(group[4] | (group[5] << 8), 1);
    EXPECT_EQ(group[6], 48);   // width
    EXPECT_EQ(group[7], 48);   // height
    EXPECT_EQ(group[12] | (group[13] << 8), 24);  // bits per pixel
    FreeLibrary(module);
}

#else

// The Linux package's registry is its own, in the library: the exports run
// and answer 0.
TEST(LoadedPackage, RegistrationExportsAnswerZero)
{
    // Both exports are called twice each, in register-then-unregister order, and every call must
    // answer 0.
    PackageLibrary lib;
    ASSERT_TRUE(lib.load(PackageLibrary::defaultPath())) << lib.error();
    ASSERT_NE(lib.dllRegisterServer, nullptr);
    EXPECT_EQ(lib.dllRegisterServer(), 0);
    EXPECT_EQ(lib.dllRegisterServer(), 0);
    EXPECT_EQ(lib.dllUnregisterServer(), 0);
    EXPECT_EQ(lib.dllUnregisterServer(), 0);
}

#endif

}  // namespace
