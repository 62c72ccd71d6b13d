// The device-description methods, run through the reference host's scripted
// method services: each method's branches with their effects, every abort
// point with and without continue-on-abort, the run frame, the service
// access code setting, and the ways a run can fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "attribute_calculation.h"
#include "catalogue.h"
#include "item_ids.h"
#include "methods.h"
#include "reference_host.h"
#include "service_access_code.h"

namespace {

using Op = MethodEvent::Op;

// ---- environment -------------------------------------------------------------

void setEnv(const char* name, const char* value)
{
#if defined(_WIN32)
    _putenv_s(name, value ? value : "");
#else
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
#endif
}

// Sets the service access code setting for a scope (null: not set) and
// restores what was there.
class AccessCodeSetting {
public:
    explicit AccessCodeSetting(const char* value)
    {
        if (const char* old = std::getenv(kServiceAccessCodeVariable)) old_ = old;
        setEnv(kServiceAccessCodeVariable, value);
    }
    ~AccessCodeSetting() { setEnv(kServiceAccessCodeVariable, old_ ? old_->c_str() : nullptr); }
    AccessCodeSetting(const AccessCodeSetting&) = delete;
    AccessCodeSetting& operator=(const AccessCodeSetting&) = delete;

private:
    std::optional<std::string> old_;
};

// ---- a host with the built package ---------------------------------------------

// A value of a script: an integer or a float.
struct Value {
    Value(int v) : value(v) {}
    Value(double v) : value(v) {}
    CDDCommonVariant value;
};
using Values = std::vector<std::pair<std::string, Value>>;

// What each command the methods send transfers (the device model).
const std::map<std::string, std::vector<std::string>>& deviceCommands()
{
    static const std::map<std::string, std::vector<std::string>> commands = {
        {"read_phys_software_rev_numeric",
         {"phys_software_rev_000", "phys_software_rev_001", "phys_software_rev_002", "phys_software_rev_003",
          "phys_software_rev_004", "phys_software_rev_005"}},
        {"write_phys_factory_reset", {"phys_factory_reset"}},
        {"read_trans1_CALIBR_FACTOR", {"trans1_CALIBR_FACTOR"}},
        {"read_trans1_NOMINAL_SIZE", {"trans1_NOMINAL_SIZE"}},
        {"write_PHY1_PHY_SET_UNIT_TO_BUS", {"PHY1_PHY_SET_UNIT_TO_BUS"}},
        {"read_PHY1_IDENT_NUMBER_SELECTOR", {"PHY1_IDENT_NUMBER_SELECTOR"}},
        {"write_TRD9_HMIACCESSCODE", {"TRD9_HMIACCESSCODE"}},
        {"read_TRD9_HMIPRIVATECODE", {"TRD9_HMIPRIVATECODE"}},
        {"read_TRD9_HMISTATELOCKING", {"TRD9_HMISTATELOCKING"}},
        {"read_TRD13_SUPERVISIONOPERATIONHOURS", {"TRD13_SUPERVISIONOPERATIONHOURS"}},
        {"read_TRD13_SUPERVISIONOPERATIONHOURSSINCERESET", {"TRD13_SUPERVISIONOPERATIONHOURSSINCERESET"}},
    };
    return commands;
}

// The reference host with the package's attribute-calculation object
// attached and every item built.
struct Bench {
    ReferenceHost host;
    AttributeCalculation ac;

    Bench()
    {
        host.setCalculation(&ac);
        ac.attachHost(&host);
        ac.buildAllItems();
        host.script().commandVariables = deviceCommands();
    }
    ~Bench() { ac.detachHost(); }
    Bench(const Bench&) = delete;
    Bench& operator=(const Bench&) = delete;

    void set(const std::string& name, const Value& v)
    {
        const DDLong id = host.store().idOf(name);
        ASSERT_GE(id, 0) << "unknown item " << name;
        host.store().setValue(id, v.value);
    }
    CDDCommonVariant value(const std::string& name) { return host.store().value(host.store().idOf(name)); }

    int run(DDLong method, bool continueOnAbort = false, int ctx = 0, int arg = 0)
    {
        std::unique_ptr<CDDObject> object = host.newItemObject(method);
        EXPECT_NE(object, nullptr) << "no method item " << method;
        const int result = ac.executeMethod(ctx, object.get(), arg, continueOnAbort);
        EXPECT_EQ(host.livingMethodServices(), 0) << "services object left alive";
        return result;
    }
};

// ---- the branches of every method ----------------------------------------------

// One branch: the method, what the host and the device hold and the prompt
// answers; the effects of the run (without the frame's create, bind and
// getReturnCode) and the number of abort checks it makes.
struct Branch {
    const char* label;
    DDLong method;
    Values host;
    Values device;
    std::vector<std::string> answers;
    std::vector<std::string> effects;
    int checks;
};

const char* const kT17 =
    "Factory Reset  |de|Rücksetzen in Auslieferzustand  |fr|Remise à l'état de livraison  |it|Reset allo stato d "
    "fornitura  |es|Reposición al estado original de suministro";
const char* const kT18 = "Warm start|de|Warmstart|fr|Démarrage à chaud|it|Avvio a caldo|sp|Arranque en caliente";
const char* const kT20 = "Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  |es|Reset";
const char* const kT2971 =
    "|en|Download abort: different ident numbers online and offline|de|Download abgebrochen: verschiedene GSD "
    "Modi Online und Offline";

std::string q(const char* text) { return std::string("\"") + text + "\""; }

// Channel change of block 1 with the unit statement given (or none) and a range.
std::vector<std::string> channel1(const std::string& unitLine, const std::string& saveUnit, const char* upper,
                                  const char* lower)
{
    std::vector<std::string> e;
    if (!unitLine.empty()) e.push_back(unitLine);
    std::string save = "save(";
    if (upper) {
        e.push_back(std::string("putFloat(func1_ai_OUT_SCALE_upper_range_value, ") + upper + ")");
        e.push_back(std::string("putFloat(func1_ai_OUT_SCALE_lower_range_value, ") + lower + ")");
        save += std::string("func1_ai_OUT_SCALE_lower_range_value=") + lower;
    }
    if (!saveUnit.empty()) save += std::string(upper ? ", " : "") + "func1_ai_OUT_SCALE_unit=" + saveUnit;
    if (upper) save += std::string(", func1_ai_OUT_SCALE_upper_range_value=") + upper;
    e.push_back(save + ")");
    e.push_back("destroyed()");
    return e;
}

const std::vector<Branch>& branches()
{
    static const std::vector<Branch> rows = {
        // ---- physical-block resets ----
        {"factory reset", 17, {}, {}, {},
         {"locals()", "message(" + q(kT17) + ")", "putInt(phys_factory_reset, 1)",
          "writeCommand(write_phys_factory_reset: phys_factory_reset=1)", "save(phys_factory_reset=1)", "save()",
          "destroyed()"},
         2},
        {"warm start", 18, {}, {}, {},
         {"locals(sz=" + q(kT18) + ", iLen=512)", "message(" + q(kT18) + ")", "putInt(phys_factory_reset, 2506)",
          "writeCommand(write_phys_factory_reset: phys_factory_reset=2506)", "save(phys_factory_reset=2506)",
          "save()", "destroyed()"},
         2},
        {"reset address", 19, {}, {}, {},
         {"putInt(phys_factory_reset, 2712)", "writeCommand(write_phys_factory_reset: phys_factory_reset=2712)",
          "save(phys_factory_reset=2712)", "save()", "destroyed()"},
         1},
        {"device-specific reset", 20, {}, {}, {"4711"},
         {"locals(sz=\"\")", "prompt(" + q(kT20) + ", phys_factory_reset) <- 4711",
          "writeCommand(write_phys_factory_reset: phys_factory_reset=4711)", "save(phys_factory_reset=4711)", "save()",
          "destroyed()"},
         2},
        // ---- numeric software revision: "V1.02." ----
        {"software revision 1.02", 35, {},
         {{"phys_software_rev_000", 'V'}, {"phys_software_rev_001", '1'}, {"phys_software_rev_002", '.'},
          {"phys_software_rev_003", '0'}, {"phys_software_rev_004", '2'}, {"phys_software_rev_005", '.'}},
         {},
         {"readCommand(read_phys_software_rev_numeric: phys_software_rev_000=86, phys_software_rev_001=49, "
          "phys_software_rev_002=46, phys_software_rev_003=48, phys_software_rev_004=50, phys_software_rev_005=46)",
          "putInt(phys_software_rev_numeric, 102)",
          "save(phys_software_rev_000=86, phys_software_rev_001=49, phys_software_rev_002=46, "
          "phys_software_rev_003=48, phys_software_rev_004=50, phys_software_rev_005=46, "
          "phys_software_rev_numeric=102)",
          "destroyed()"},
         1},
        {"software revision without digits", 35, {},
         {{"phys_software_rev_000", '7'}, {"phys_software_rev_001", '/'}, {"phys_software_rev_002", ':'},
          {"phys_software_rev_003", 'A'}, {"phys_software_rev_004", ' '}, {"phys_software_rev_005", 0}},
         {},
         {"readCommand(read_phys_software_rev_numeric: phys_software_rev_000=55, phys_software_rev_001=47, "
          "phys_software_rev_002=58, phys_software_rev_003=65, phys_software_rev_004=32, phys_software_rev_005=0)",
          "putInt(phys_software_rev_numeric, 0)",
          "save(phys_software_rev_000=55, phys_software_rev_001=47, phys_software_rev_002=58, "
          "phys_software_rev_003=65, phys_software_rev_004=32, phys_software_rev_005=0, phys_software_rev_numeric=0)",
          "destroyed()"},
         1},
        {"software revision of five nines", 35, {},
         {{"phys_software_rev_001", '9'}, {"phys_software_rev_002", '9'}, {"phys_software_rev_003", '9'},
          {"phys_software_rev_004", '9'}, {"phys_software_rev_005", '9'}},
         {},
         {"readCommand(read_phys_software_rev_numeric: phys_software_rev_001=57, phys_software_rev_002=57, "
          "phys_software_rev_003=57, phys_software_rev_004=57, phys_software_rev_005=57)",
          "putInt(phys_software_rev_numeric, 99999)",
          "save(phys_software_rev_001=57, phys_software_rev_002=57, phys_software_rev_003=57, "
          "phys_software_rev_004=57, phys_software_rev_005=57, phys_software_rev_numeric=99999)",
          "destroyed()"},
         1},
        // ---- rereads ----
        {"reread calibration factor", 965, {}, {{"trans1_CALIBR_FACTOR", 1.25}}, {},
         {"readCommand(read_trans1_CALIBR_FACTOR: trans1_CALIBR_FACTOR=1.25)", "save(trans1_CALIBR_FACTOR=1.25)",
          "destroyed()"},
         1},
        {"reread nominal size", 986, {}, {{"trans1_NOMINAL_SIZE", 80}}, {},
         {"readCommand(read_trans1_NOMINAL_SIZE: trans1_NOMINAL_SIZE=80)", "save(trans1_NOMINAL_SIZE=80)",
          "destroyed()"},
         1},
        // ---- unit to bus ----
        {"unit to bus online requested", 1164, {{"PHY1_PHY_SET_UNIT_TO_BUS_ONLINE", 1}}, {}, {},
         {"putInt(PHY1_PHY_SET_UNIT_TO_BUS, 1)", "save(PHY1_PHY_SET_UNIT_TO_BUS=1)",
          "writeCommand(write_PHY1_PHY_SET_UNIT_TO_BUS: PHY1_PHY_SET_UNIT_TO_BUS=1)",
          "putInt(PHY1_PHY_SET_UNIT_TO_BUS_ONLINE, 0)", "save(PHY1_PHY_SET_UNIT_TO_BUS_ONLINE=0)", "destroyed()"},
         1},
        {"unit to bus online off", 1164, {{"PHY1_PHY_SET_UNIT_TO_BUS_ONLINE", 0}}, {}, {}, {"destroyed()"}, 0},
        {"unit to bus online other value", 1164, {{"PHY1_PHY_SET_UNIT_TO_BUS_ONLINE", 2}}, {}, {}, {"destroyed()"}, 0},
        {"unit to bus offline, manufacturer GSD", 1166,
         {{"PHY1_PHY_SET_UNIT_TO_BUS_OFFLINE", 1}, {"PHY1_IDENT_NUMBER_SELECTOR", 1}, {"TRD8_SYSUNITVOLFLOW", 1349},
          {"TRD8_SYSUNITFLOWSPEED", 1061}, {"func1_ai_PV_SCALE_UPPER_RANGE_VALUE", 10.5},
          {"func1_ai_PV_SCALE_LOWER_RANGE_VALUE", -1.5}, {"func2_ai_PV_SCALE_UPPER_RANGE_VALUE", 20.5},
          {"func2_ai_PV_SCALE_LOWER_RANGE_VALUE", -2.5}, {"func3_ai_PV_SCALE_UPPER_RANGE_VALUE", 30.5},
          {"func3_ai_PV_SCALE_LOWER_RANGE_VALUE", -3.5}, {"func4_ai_PV_SCALE_UPPER_RANGE_VALUE", 40.5},
          {"func4_ai_PV_SCALE_LOWER_RANGE_VALUE", -4.5}},
         {}, {},
         {"putLong(func1_ai_OUT_SCALE_unit, 1349)", "putLong(func2_ai_OUT_SCALE_unit, 1061)",
          "putLong(func3_ai_OUT_SCALE_unit, 1383)", "putLong(func4_ai_OUT_SCALE_unit, 1349)",
          "assign(func1_ai_OUT_SCALE_upper_range_value, func1_ai_PV_SCALE_UPPER_RANGE_VALUE) = 10.5",
          "assign(func1_ai_OUT_SCALE_lower_range_value, func1_ai_PV_SCALE_LOWER_RANGE_VALUE) = -1.5",
          "assign(func2_ai_OUT_SCALE_upper_range_value, func2_ai_PV_SCALE_UPPER_RANGE_VALUE) = 20.5",
          "assign(func2_ai_OUT_SCALE_lower_range_value, func2_ai_PV_SCALE_LOWER_RANGE_VALUE) = -2.5",
          "assign(func3_ai_OUT_SCALE_upper_range_value, func3_ai_PV_SCALE_UPPER_RANGE_VALUE) = 30.5",
          "assign(func3_ai_OUT_SCALE_lower_range_value, func3_ai_PV_SCALE_LOWER_RANGE_VALUE) = -3.5",
          "assign(func4_ai_OUT_SCALE_upper_range_value, func4_ai_PV_SCALE_UPPER_RANGE_VALUE) = 40.5",
          "assign(func4_ai_OUT_SCALE_lower_range_value, func4_ai_PV_SCALE_LOWER_RANGE_VALUE) = -4.5",
          "putInt(PHY1_PHY_SET_UNIT_TO_BUS_OFFLINE, 0)",
          "save(PHY1_PHY_SET_UNIT_TO_BUS_OFFLINE=0, func1_ai_OUT_SCALE_lower_range_value=-1.5, "
          "func1_ai_OUT_SCALE_unit=1349, func1_ai_OUT_SCALE_upper_range_value=10.5, "
          "func2_ai_OUT_SCALE_lower_range_value=-2.5, func2_ai_OUT_SCALE_unit=1061, "
          "func2_ai_OUT_SCALE_upper_range_value=20.5, func3_ai_OUT_SCALE_lower_range_value=-3.5, "
          "func3_ai_OUT_SCALE_unit=1383, func3_ai_OUT_SCALE_upper_range_value=30.5, "
          "func4_ai_OUT_SCALE_lower_range_value=-4.5, func4_ai_OUT_SCALE_unit=1349, "
          "func4_ai_OUT_SCALE_upper_range_value=40.5)",
          "destroyed()"},
         0},
        {"unit to bus offline, profile GSD", 1166,
         {{"PHY1_PHY_SET_UNIT_TO_BUS_OFFLINE", 0}, {"PHY1_IDENT_NUMBER_SELECTOR", 0}, {"TRD8_SYSUNITVOLFLOW", 1351},
          {"TRD8_SYSUNITFLOWSPEED", 1067}, {"func1_ai_PV_SCALE_UPPER_RANGE_VALUE", 10.5},
          {"func1_ai_PV_SCALE_LOWER_RANGE_VALUE", -1.5}, {"func2_ai_PV_SCALE_UPPER_RANGE_VALUE", 20.5}},
         {}, {},
         {"putLong(func1_ai_OUT_SCALE_unit, 1351)",
          "assign(func1_ai_OUT_SCALE_upper_range_value, func1_ai_PV_SCALE_UPPER_RANGE_VALUE) = 10.5",
          "assign(func1_ai_OUT_SCALE_lower_range_value, func1_ai_PV_SCALE_LOWER_RANGE_VALUE) = -1.5",
          "putInt(PHY1_PHY_SET_UNIT_TO_BUS_OFFLINE, 0)",
          "save(PHY1_PHY_SET_UNIT_TO_BUS_OFFLINE=0, func1_ai_OUT_SCALE_lower_range_value=-1.5, "
          "func1_ai_OUT_SCALE_unit=1351, func1_ai_OUT_SCALE_upper_range_value=10.5)",
          "destroyed()"},
         0},
        // ---- access code online (service code 8290 as delivered) ----
        {"access online, service code", 2172, {{"TRD9_HMIACCESSCODE_online_local", 8290}},
         {{"TRD9_HMISTATELOCKING", 61956}}, {},
         {"assign(TRD9_HMIACCESSCODE, TRD9_HMIACCESSCODE_online_local) = 8290",
          "writeCommand(write_TRD9_HMIACCESSCODE: TRD9_HMIACCESSCODE=8290)",
          "readCommand(read_TRD9_HMISTATELOCKING: TRD9_HMISTATELOCKING=61956)",
          "putLong(TRD9_HMIACCESSCODE_online_local, 0)",
          "save(TRD9_HMIACCESSCODE=8290, TRD9_HMIACCESSCODE_online_local=0, TRD9_HMISTATELOCKING=61956)",
          "destroyed()"},
         2},
        {"access online, private code", 2172, {{"TRD9_HMIACCESSCODE_online_local", 4711}},
         {{"TRD9_HMIPRIVATECODE", 4711}, {"TRD9_HMISTATELOCKING", 61955}}, {},
         {"readCommand(read_TRD9_HMIPRIVATECODE: TRD9_HMIPRIVATECODE=4711)",
          "assign(TRD9_HMIACCESSCODE, TRD9_HMIACCESSCODE_online_local) = 4711",
          "writeCommand(write_TRD9_HMIACCESSCODE: TRD9_HMIACCESSCODE=4711)",
          "readCommand(read_TRD9_HMISTATELOCKING: TRD9_HMISTATELOCKING=61955)",
          "putLong(TRD9_HMIACCESSCODE_online_local, 0)",
          "save(TRD9_HMIACCESSCODE=4711, TRD9_HMIACCESSCODE_online_local=0, TRD9_HMIPRIVATECODE=4711, "
          "TRD9_HMISTATELOCKING=61955)",
          "destroyed()"},
         3},
        {"access online, wrong code", 2172, {{"TRD9_HMIACCESSCODE_online_local", 1234}},
         {{"TRD9_HMIPRIVATECODE", 4711}, {"TRD9_HMISTATELOCKING", 61954}}, {},
         {"readCommand(read_TRD9_HMIPRIVATECODE: TRD9_HMIPRIVATECODE=4711)",
          "putLong(TRD9_HMIACCESSCODE_online_local, 0)",
          "assign(TRD9_HMIACCESSCODE, TRD9_HMIACCESSCODE_online_local) = 0",
          "writeCommand(write_TRD9_HMIACCESSCODE: TRD9_HMIACCESSCODE=0)",
          "readCommand(read_TRD9_HMISTATELOCKING: TRD9_HMISTATELOCKING=61954)",
          "putLong(TRD9_HMIACCESSCODE_online_local, 0)",
          "save(TRD9_HMIACCESSCODE=0, TRD9_HMIACCESSCODE_online_local=0, TRD9_HMIPRIVATECODE=4711, "
          "TRD9_HMISTATELOCKING=61954)",
          "destroyed()"},
         3},
        // ---- access code offline ----
        {"access offline, service code", 2173,
         {{"TRD9_HMIACCESSCODE_offline_local", 8290}, {"TRD9_HMIPRIVATECODE", 8290}}, {}, {},
         {"assign(TRD9_HMIACCESSCODE, TRD9_HMIACCESSCODE_offline_local) = 8290", "save(TRD9_HMIACCESSCODE=8290)",
          "putLong(TRD9_HMISTATELOCKING, 61956)", "putLong(TRD9_HMIACCESSCODE_offline_local, 0)",
          "save(TRD9_HMIACCESSCODE_offline_local=0, TRD9_HMISTATELOCKING=61956)", "destroyed()"},
         0},
        {"access offline, private code", 2173,
         {{"TRD9_HMIACCESSCODE_offline_local", 4711}, {"TRD9_HMIPRIVATECODE", 4711}}, {}, {},
         {"assign(TRD9_HMIACCESSCODE, TRD9_HMIACCESSCODE_offline_local) = 4711", "save(TRD9_HMIACCESSCODE=4711)",
          "putLong(TRD9_HMISTATELOCKING, 61955)", "putLong(TRD9_HMIACCESSCODE_offline_local, 0)",
          "save(TRD9_HMIACCESSCODE_offline_local=0, TRD9_HMISTATELOCKING=61955)", "destroyed()"},
         0},
        {"access offline, wrong code", 2173,
         {{"TRD9_HMIACCESSCODE_offline_local", 1234}, {"TRD9_HMIPRIVATECODE", 4711}}, {}, {},
         {"assign(TRD9_HMIACCESSCODE, TRD9_HMIACCESSCODE_offline_local) = 1234", "save(TRD9_HMIACCESSCODE=1234)",
          "putLong(TRD9_HMISTATELOCKING, 61954)", "putLong(TRD9_HMIACCESSCODE_offline_local, 0)",
          "save(TRD9_HMIACCESSCODE_offline_local=0, TRD9_HMISTATELOCKING=61954)", "destroyed()"},
         0},
        {"set access", 2174, {}, {}, {}, {"setAccess(1)", "save()", "destroyed()"}, 0},
        {"set online", 2178, {}, {}, {}, {"putInt(isOnline, 1)", "save(isOnline=1)", "destroyed()"}, 0},
        {"lock-state backup online", 2179, {{"isOnline", 1}, {"TRD9_HMISTATELOCKING", 61955}}, {}, {},
         {"assign(TRD9_HMISTATELOCKING_backup, TRD9_HMISTATELOCKING) = 61955",
          "save(TRD9_HMISTATELOCKING_backup=61955)", "destroyed()"},
         0},
        {"lock-state backup offline", 2179, {{"isOnline", 0}, {"TRD9_HMISTATELOCKING", 61955}}, {}, {},
         {"destroyed()"}, 0},
        // ---- supervision ----
        {"hours of count 0", 2211, {{"TRD13_SUPERVISIONOPERATIONHOURS", 0}}, {}, {},
         {"putFloat(TRD13_SUPERVISIONOPERATIONHOURS_local, 0.0)", "save(TRD13_SUPERVISIONOPERATIONHOURS_local=0.0)",
          "destroyed()"},
         0},
        {"hours of count 3600", 2211, {{"TRD13_SUPERVISIONOPERATIONHOURS", 3600}}, {}, {},
         {"putFloat(TRD13_SUPERVISIONOPERATIONHOURS_local, 1.00000799)",
          "save(TRD13_SUPERVISIONOPERATIONHOURS_local=1.00000799)", "destroyed()"},
         0},
        {"hours of count 86400", 2211, {{"TRD13_SUPERVISIONOPERATIONHOURS", 86400}}, {}, {},
         {"putFloat(TRD13_SUPERVISIONOPERATIONHOURS_local, 24.0001926)",
          "save(TRD13_SUPERVISIONOPERATIONHOURS_local=24.0001926)", "destroyed()"},
         0},
        {"hours of a negative count", 2211, {{"TRD13_SUPERVISIONOPERATIONHOURS", -3600}}, {}, {},
         {"putFloat(TRD13_SUPERVISIONOPERATIONHOURS_local, -1.00000799)",
          "save(TRD13_SUPERVISIONOPERATIONHOURS_local=-1.00000799)", "destroyed()"},
         0},
        {"hours since reset of 36000", 2223, {{"TRD13_SUPERVISIONOPERATIONHOURSSINCERESET", 36000}}, {}, {},
         {"putFloat(TRD13_SUPERVISIONOPERATIONHOURSSINCERESET_local, 10.0000801)",
          "save(TRD13_SUPERVISIONOPERATIONHOURSSINCERESET_local=10.0000801)", "destroyed()"},
         0},
        {"reread hours", 2212, {}, {{"TRD13_SUPERVISIONOPERATIONHOURS", 1234}}, {},
         {"readCommand(read_TRD13_SUPERVISIONOPERATIONHOURS: TRD13_SUPERVISIONOPERATIONHOURS=1234)",
          "destroyed(TRD13_SUPERVISIONOPERATIONHOURS=1234)"},
         1},
        {"reread hours since reset, locked", 2213, {{"TRD9_HMISTATELOCKING", 61954}},
         {{"TRD13_SUPERVISIONOPERATIONHOURSSINCERESET", 99}}, {}, {"destroyed()"}, 0},
        {"reread hours since reset, customer", 2213, {{"TRD9_HMISTATELOCKING", 61955}},
         {{"TRD13_SUPERVISIONOPERATIONHOURSSINCERESET", 99}}, {}, {"destroyed()"}, 0},
        {"reread hours since reset, service", 2213, {{"TRD9_HMISTATELOCKING", 61956}},
         {{"TRD13_SUPERVISIONOPERATIONHOURSSINCERESET", 99}}, {},
         {"readCommand(read_TRD13_SUPERVISIONOPERATIONHOURSSINCERESET: TRD13_SUPERVISIONOPERATIONHOURSSINCERESET=99)",
          "destroyed(TRD13_SUPERVISIONOPERATIONHOURSSINCERESET=99)"},
         1},
        {"reread hours since reset, administrator", 2213, {{"TRD9_HMISTATELOCKING", 61957}},
         {{"TRD13_SUPERVISIONOPERATIONHOURSSINCERESET", 99}}, {},
         {"readCommand(read_TRD13_SUPERVISIONOPERATIONHOURSSINCERESET: TRD13_SUPERVISIONOPERATIONHOURSSINCERESET=99)",
          "destroyed(TRD13_SUPERVISIONOPERATIONHOURSSINCERESET=99)"},
         1},
        {"header status, system OK", 2230, {{"TRD13_SUPERVISIONPRESENTSYSCONDINDEX", 60418}}, {}, {},
         {"putInt(header_status, 0)", "save(header_status=0)", "destroyed()"}, 0},
        {"header status, condition 0", 2230, {{"TRD13_SUPERVISIONPRESENTSYSCONDINDEX", 0}}, {}, {},
         {"putInt(header_status, 1)", "save(header_status=1)", "destroyed()"}, 0},
        {"header status, other condition", 2230, {{"TRD13_SUPERVISIONPRESENTSYSCONDINDEX", 60419}}, {}, {},
         {"putInt(header_status, 1)", "save(header_status=1)", "destroyed()"}, 0},
        // ---- upload and download ----
        {"pre upload", 2968, {}, {}, {}, {"putInt(onUpload, 1)", "save(onUpload=1)", "destroyed()"}, 0},
        {"post upload", 2969, {{"onUpload", 0}}, {}, {}, {"putInt(onUpload, 0)", "save(onUpload=0)", "destroyed()"}, 0},
        {"ident numbers equal", 2971, {{"PHY1_IDENT_NUMBER_SELECTOR", 1}}, {{"PHY1_IDENT_NUMBER_SELECTOR", 1}}, {},
         {"readCommand(read_PHY1_IDENT_NUMBER_SELECTOR: PHY1_IDENT_NUMBER_SELECTOR=1)",
          "destroyed(PHY1_IDENT_NUMBER_SELECTOR=1)"},
         1},
        {"ident numbers differ", 2971, {{"PHY1_IDENT_NUMBER_SELECTOR", 0}}, {{"PHY1_IDENT_NUMBER_SELECTOR", 1}}, {},
         {"readCommand(read_PHY1_IDENT_NUMBER_SELECTOR: PHY1_IDENT_NUMBER_SELECTOR=1)", "locals(offline=0, online=1)",
          "message(" + q(kT2971) + ")", "abortMethod(0)", "setReturnCode(-2)",
          "destroyed(PHY1_IDENT_NUMBER_SELECTOR=1)"},
         2},
        {"pre download", 2972, {}, {{"TRD9_HMIPRIVATECODE", 4711}}, {},
         {"putInt(onUpload, 1)", "save(onUpload=1)", "putLong(TRD9_HMIACCESSCODE, 8290)",
          "save(TRD9_HMIACCESSCODE=8290)", "writeCommand(write_TRD9_HMIACCESSCODE: TRD9_HMIACCESSCODE=8290)",
          "readCommand(read_TRD9_HMIPRIVATECODE: TRD9_HMIPRIVATECODE=4711)",
          "assign(TRD9_HMIACCESSCODE, TRD9_HMIPRIVATECODE) = 4711",
          "save(TRD9_HMIACCESSCODE=4711, TRD9_HMIPRIVATECODE=4711)",
          "writeCommand(write_TRD9_HMIACCESSCODE: TRD9_HMIACCESSCODE=4711)",
          "assign(TRD9_HMIPRIVATECODE_backup, TRD9_HMIPRIVATECODE) = 4711", "save(TRD9_HMIPRIVATECODE_backup=4711)",
          "destroyed()"},
         3},
        {"post download, customer", 2973,
         {{"TRD9_HMIPRIVATECODE_backup", 4711}, {"TRD9_HMISTATELOCKING_backup", 61955}, {"onUpload", 1}}, {}, {},
         {"putInt(onUpload, 0)", "save(onUpload=0)", "putLong(TRD9_HMIACCESSCODE, 0)",
          "putLong(TRD9_HMIACCESSCODE, 4711)", "save(TRD9_HMIACCESSCODE=4711)",
          "writeCommand(write_TRD9_HMIACCESSCODE: TRD9_HMIACCESSCODE=4711)", "destroyed()"},
         1},
        {"post download, customer with private code 0", 2973,
         {{"TRD9_HMIPRIVATECODE_backup", 0}, {"TRD9_HMISTATELOCKING_backup", 61955}}, {}, {},
         {"putInt(onUpload, 0)", "save(onUpload=0)", "putLong(TRD9_HMIACCESSCODE, 1)",
          "putLong(TRD9_HMIACCESSCODE, 0)", "save(TRD9_HMIACCESSCODE=0)",
          "writeCommand(write_TRD9_HMIACCESSCODE: TRD9_HMIACCESSCODE=0)", "destroyed()"},
         1},
        {"post download, service", 2973,
         {{"TRD9_HMIPRIVATECODE_backup", 4711}, {"TRD9_HMISTATELOCKING_backup", 61956}}, {}, {},
         {"putInt(onUpload, 0)", "save(onUpload=0)", "putLong(TRD9_HMIACCESSCODE, 0)",
          "putLong(TRD9_HMIACCESSCODE, 8290)", "save(TRD9_HMIACCESSCODE=8290)",
          "writeCommand(write_TRD9_HMIACCESSCODE: TRD9_HMIACCESSCODE=8290)", "destroyed()"},
         1},
        {"post download, administrator", 2973,
         {{"TRD9_HMIPRIVATECODE_backup", 0}, {"TRD9_HMISTATELOCKING_backup", 61957}}, {}, {},
         {"putInt(onUpload, 0)", "save(onUpload=0)", "putLong(TRD9_HMIACCESSCODE, 1)",
          "putLong(TRD9_HMIACCESSCODE, 8290)", "save(TRD9_HMIACCESSCODE=8290)",
          "writeCommand(write_TRD9_HMIACCESSCODE: TRD9_HMIACCESSCODE=8290)", "destroyed()"},
         1},
        {"post download, locked with private code 0", 2973,
         {{"TRD9_HMIPRIVATECODE_backup", 0}, {"TRD9_HMISTATELOCKING_backup", 61954}}, {}, {},
         {"putInt(onUpload, 0)", "save(onUpload=0)", "putLong(TRD9_HMIACCESSCODE, 1)", "save(TRD9_HMIACCESSCODE=1)",
          "writeCommand(write_TRD9_HMIACCESSCODE: TRD9_HMIACCESSCODE=1)", "destroyed()"},
         1},
        {"post download, locked with a private code", 2973,
         {{"TRD9_HMIPRIVATECODE_backup", 4711}, {"TRD9_HMISTATELOCKING_backup", 61954}}, {}, {},
         {"putInt(onUpload, 0)", "save(onUpload=0)", "putLong(TRD9_HMIACCESSCODE, 0)", "save(TRD9_HMIACCESSCODE=0)",
          "writeCommand(write_TRD9_HMIACCESSCODE: TRD9_HMIACCESSCODE=0)", "destroyed()"},
         1},
        {"post download, unknown lock state", 2973,
         {{"TRD9_HMIPRIVATECODE_backup", 4711}, {"TRD9_HMISTATELOCKING_backup", 7}}, {}, {},
         {"putInt(onUpload, 0)", "save(onUpload=0)", "putLong(TRD9_HMIACCESSCODE, 0)", "save(TRD9_HMIACCESSCODE=0)",
          "writeCommand(write_TRD9_HMIACCESSCODE: TRD9_HMIACCESSCODE=0)", "destroyed()"},
         1},
        // ---- offline channel change, block 1 ----
        {"channel change online", 3005, {{"isOnline", 1}, {"func1_ai_CHANNEL", 273}}, {}, {}, {"destroyed()"}, 0},
        {"channel change with isOnline -1", 3005, {{"isOnline", -1}, {"func1_ai_CHANNEL", 273}}, {}, {},
         {"destroyed()"}, 0},
        {"channel volume flow", 3005, {{"func1_ai_CHANNEL", 273}, {"TRD8_SYSUNITVOLFLOW", 1349}}, {}, {},
         channel1("assign(func1_ai_OUT_SCALE_unit, TRD8_SYSUNITVOLFLOW) = 1349", "1349", "100.0", "0.0"), 0},
        {"channel sound velocity", 3005, {{"func1_ai_CHANNEL", 293}, {"TRD8_SYSUNITFLOWSPEED", 1061}}, {}, {},
         channel1("assign(func1_ai_OUT_SCALE_unit, TRD8_SYSUNITFLOWSPEED) = 1061", "1061", "100.0", "0.0"), 0},
        {"channel flow velocity", 3005, {{"func1_ai_CHANNEL", 315}, {"TRD8_SYSUNITFLOWSPEED", 1067}}, {}, {},
         channel1("assign(func1_ai_OUT_SCALE_unit, TRD8_SYSUNITFLOWSPEED) = 1067", "1067", "100.0", "0.0"), 0},
        {"channel signal strength", 3005, {{"func1_ai_CHANNEL", 310}}, {}, {},
         channel1("putLong(func1_ai_OUT_SCALE_unit, 1383)", "1383", "100.0", "0.0"), 0},
        {"channel temperature in K", 3005, {{"func1_ai_CHANNEL", 311}, {"TRD8_SYSUNITTEMPERATURE", 1000}}, {}, {},
         channel1("assign(func1_ai_OUT_SCALE_unit, TRD8_SYSUNITTEMPERATURE) = 1000", "1000", "100.0", "0.0"), 0},
        {"channel temperature in °C", 3005, {{"func1_ai_CHANNEL", 311}, {"TRD8_SYSUNITTEMPERATURE", 1001}}, {}, {},
         channel1("assign(func1_ai_OUT_SCALE_unit, TRD8_SYSUNITTEMPERATURE) = 1001", "1001", "-173.149994",
                  "-273.149994"),
         0},
        {"channel temperature in °F", 3005, {{"func1_ai_CHANNEL", 311}, {"TRD8_SYSUNITTEMPERATURE", 1002}}, {}, {},
         channel1("assign(func1_ai_OUT_SCALE_unit, TRD8_SYSUNITTEMPERATURE) = 1002", "1002", "-279.670013",
                  "-459.670013"),
         0},
        {"channel temperature in °R", 3005, {{"func1_ai_CHANNEL", 311}, {"TRD8_SYSUNITTEMPERATURE", 1003}}, {}, {},
         channel1("assign(func1_ai_OUT_SCALE_unit, TRD8_SYSUNITTEMPERATURE) = 1003", "1003", "180.0", "0.0"), 0},
        {"channel temperature in another unit", 3005,
         {{"func1_ai_CHANNEL", 311}, {"TRD8_SYSUNITTEMPERATURE", 1004}}, {}, {},
         channel1("assign(func1_ai_OUT_SCALE_unit, TRD8_SYSUNITTEMPERATURE) = 1004", "1004", nullptr, nullptr), 0},
        {"channel acceptance rate", 3005, {{"func1_ai_CHANNEL", 312}}, {}, {},
         channel1("putLong(func1_ai_OUT_SCALE_unit, 57364)", "57364", "100.0", "0.0"), 0},
        {"channel symmetry", 3005, {{"func1_ai_CHANNEL", 313}}, {}, {},
         channel1("putLong(func1_ai_OUT_SCALE_unit, 57364)", "57364", "100.0", "0.0"), 0},
        {"channel Reynolds value", 3005, {{"func1_ai_CHANNEL", 314}}, {}, {},
         channel1("putLong(func1_ai_OUT_SCALE_unit, 57364)", "57364", "100.0", "0.0"), 0},
        {"channel unknown", 3005, {{"func1_ai_CHANNEL", 999}}, {}, {}, channel1("", "", "100.0", "0.0"), 0},
        // ---- the other three blocks touch only their own items ----
        {"block 2 channel signal strength", 3006, {{"func2_ai_CHANNEL", 310}, {"func1_ai_CHANNEL", 273}}, {}, {},
         {"putLong(func2_ai_OUT_SCALE_unit, 1383)", "putFloat(func2_ai_OUT_SCALE_upper_range_value, 100.0)",
          "putFloat(func2_ai_OUT_SCALE_lower_range_value, 0.0)",
          "save(func2_ai_OUT_SCALE_lower_range_value=0.0, func2_ai_OUT_SCALE_unit=1383, "
          "func2_ai_OUT_SCALE_upper_range_value=100.0)",
          "destroyed()"},
         0},
        {"block 3 channel volume flow", 3007, {{"func3_ai_CHANNEL", 273}, {"TRD8_SYSUNITVOLFLOW", 1351}}, {}, {},
         {"assign(func3_ai_OUT_SCALE_unit, TRD8_SYSUNITVOLFLOW) = 1351",
          "putFloat(func3_ai_OUT_SCALE_upper_range_value, 100.0)",
          "putFloat(func3_ai_OUT_SCALE_lower_range_value, 0.0)",
          "save(func3_ai_OUT_SCALE_lower_range_value=0.0, func3_ai_OUT_SCALE_unit=1351, "
          "func3_ai_OUT_SCALE_upper_range_value=100.0)",
          "destroyed()"},
         0},
        {"block 4 channel temperature in °C", 3008, {{"func4_ai_CHANNEL", 311}, {"TRD8_SYSUNITTEMPERATURE", 1001}},
         {}, {},
         {"assign(func4_ai_OUT_SCALE_unit, TRD8_SYSUNITTEMPERATURE) = 1001",
          "putFloat(func4_ai_OUT_SCALE_upper_range_value, -173.149994)",
          "putFloat(func4_ai_OUT_SCALE_lower_range_value, -273.149994)",
          "save(func4_ai_OUT_SCALE_lower_range_value=-273.149994, func4_ai_OUT_SCALE_unit=1001, "
          "func4_ai_OUT_SCALE_upper_range_value=-173.149994)",
          "destroyed()"},
         0},
    };
    return rows;
}

// The frame's own events, which every run has.
bool isFrameEvent(const MethodEvent& e) { return e.op == Op::Create || e.op == Op::Bind || e.op == Op::GetReturnCode; }

std::vector<std::string> statementEffects(const MethodScript& script)
{
    std::vector<std::string> out;
    for (const MethodEvent& e : script.events)
        if (e.isEffect() && !isFrameEvent(e)) out.push_back(e.text);
    return out;
}

// One run of a branch on a fresh host; checks that the run leaves no
// services object and no support-library object behind.
struct Outcome {
    int result = 0;
    std::vector<MethodEvent> events;
    std::vector<std::string> effects;  // of the statements
    std::vector<std::string> errors;
};

constexpr int kScriptedReturnCode = 7;

Outcome runBranch(const Branch& b, const AbortPlan& plan, bool continueOnAbort)
{
    Outcome out;
    const long long before = ddsupport::liveObjects();
    {
        Bench bench;
        for (const auto& [name, v] : b.host) bench.set(name, v);
        for (const auto& [name, v] : b.device) bench.host.script().device.insert_or_assign(name, v.value);
        for (const std::string& a : b.answers) bench.host.script().promptAnswers.push_back(a);
        bench.host.script().abortPlan = plan;
        bench.host.script().returnCode = kScriptedReturnCode;
        out.result = bench.run(b.method, continueOnAbort);
        out.events = bench.host.script().events;
        out.effects = statementEffects(bench.host.script());
        out.errors = bench.host.script().errors;
    }
    EXPECT_EQ(ddsupport::liveObjects(), before) << b.label << ": support-library objects leaked";
    return out;
}

class MethodBranches : public ::testing::Test {
protected:
    AccessCodeSetting delivered_{nullptr};
};

TEST_F(MethodBranches, EachBranchHasItsEffectsAndResult)
{
    for (const Branch& b : branches()) {
        SCOPED_TRACE(b.label);
        const Outcome o = runBranch(b, AbortPlan::never(), false);
        EXPECT_EQ(o.effects, b.effects);
        // A method that ends by its own abort answers -2, the others what the services report.
        const bool ownAbort = std::find(b.effects.begin(), b.effects.end(), "abortMethod(0)") != b.effects.end();
        EXPECT_EQ(o.result, ownAbort ? -2 : kScriptedReturnCode);
        EXPECT_EQ(o.errors, std::vector<std::string>{});
    }
}

// Every abort point of every branch: with the flag off the run ends right
// after the k-th abort query; with the flag on it runs as if nothing had been
// requested.
TEST_F(MethodBranches, EveryAbortPointEndsTheRunOrIsIgnored)
{
    for (const Branch& b : branches()) {
        SCOPED_TRACE(b.label);
        const Outcome base = runBranch(b, AbortPlan::never(), false);
        int queries = 0;
        for (const MethodEvent& e : base.events) queries += e.op == Op::AbortQuery ? 1 : 0;
        ASSERT_EQ(queries, b.checks) << "abort checks of the uninterrupted run";

        for (int k = 1; k <= queries; ++k) {
            SCOPED_TRACE("abort at query " + std::to_string(k));
            const Outcome stopped = runBranch(b, AbortPlan::atQuery(k), false);
            EXPECT_EQ(stopped.result, -2);
            EXPECT_EQ(stopped.errors, std::vector<std::string>{});
            // Up to the k-th query the run is the uninterrupted one ...
            std::size_t at = 0;
            for (int seen = 0; at < base.events.size(); ++at)
                if (base.events[at].op == Op::AbortQuery && ++seen == k) break;
            ASSERT_LT(at, base.events.size());
            ASSERT_GT(stopped.events.size(), at + 1);
            for (std::size_t i = 0; i < at; ++i) EXPECT_EQ(stopped.events[i].text, base.events[i].text);
            EXPECT_EQ(stopped.events[at].text, "abortQuery() = true");
            // ... then it leaves by the abort handler and the end.
            std::vector<std::string> tail;
            for (std::size_t i = at + 1; i < stopped.events.size(); ++i) tail.push_back(stopped.events[i].text);
            ASSERT_EQ(tail.size(), 4u);
            EXPECT_EQ(tail[0], "abortMethod(0)");
            EXPECT_EQ(tail[1], "setReturnCode(-2)");
            EXPECT_EQ(tail[2], "getReturnCode() = -2");
            EXPECT_EQ(stopped.events.back().op, Op::Destroyed);

            const Outcome ignored = runBranch(b, AbortPlan::atQuery(k), true);
            EXPECT_EQ(ignored.effects, base.effects);
            EXPECT_EQ(ignored.result, base.result);
        }
        const Outcome always = runBranch(b, AbortPlan::always(), true);
        EXPECT_EQ(always.effects, base.effects);
        EXPECT_EQ(always.result, base.result);
    }
}

// ---- read counts ---------------------------------------------------------------

TEST_F(MethodBranches, ValuesAreReadAsOftenAsTheMethodsTestThem)
{
    struct Reads {
        const char* label;
        DDLong method;
        Values host;
        Values device;
        std::vector<std::pair<std::string, int>> counts;  // getInt/getLong calls per variable
    };
    const std::vector<Reads> rows = {
        // a digit costs three reads, a character below "0" one, one above "9" two
        {"software revision", 35, {},
         {{"phys_software_rev_000", '9'}, {"phys_software_rev_001", '1'}, {"phys_software_rev_002", '.'},
          {"phys_software_rev_003", 'A'}, {"phys_software_rev_004", '2'}, {"phys_software_rev_005", '9'}},
         {{"phys_software_rev_000", 0}, {"phys_software_rev_001", 3}, {"phys_software_rev_002", 1},
          {"phys_software_rev_003", 2}, {"phys_software_rev_004", 3}, {"phys_software_rev_005", 3}}},
        {"hours since reset at service access", 2213, {{"TRD9_HMISTATELOCKING", 61956}}, {},
         {{"TRD9_HMISTATELOCKING", 1}}},
        {"hours since reset at administrator access", 2213, {{"TRD9_HMISTATELOCKING", 61957}}, {},
         {{"TRD9_HMISTATELOCKING", 2}}},
        {"hours since reset when locked", 2213, {{"TRD9_HMISTATELOCKING", 61954}}, {}, {{"TRD9_HMISTATELOCKING", 2}}},
        {"unit to bus offline", 1166, {{"PHY1_IDENT_NUMBER_SELECTOR", 1}}, {},
         {{"TRD8_SYSUNITVOLFLOW", 2}, {"TRD8_SYSUNITFLOWSPEED", 1}, {"PHY1_IDENT_NUMBER_SELECTOR", 2},
          {"PHY1_PHY_SET_UNIT_TO_BUS_OFFLINE", 0}}},
        {"channel change online", 3005, {{"isOnline", 1}}, {}, {{"isOnline", 1}, {"func1_ai_CHANNEL", 0}}},
        {"channel change, temperature", 3005, {{"func1_ai_CHANNEL", 311}}, {},
         {{"func1_ai_CHANNEL", 2}, {"TRD8_SYSUNITTEMPERATURE", 1}}},
        {"channel change, other channel", 3005, {{"func1_ai_CHANNEL", 273}}, {},
         {{"func1_ai_CHANNEL", 2}, {"TRD8_SYSUNITTEMPERATURE", 0}}},
        {"online access, service code", 2172, {{"TRD9_HMIACCESSCODE_online_local", 8290}}, {},
         {{"TRD9_HMIACCESSCODE_online_local", 1}, {"TRD9_HMIPRIVATECODE", 0}}},
        {"online access, other code", 2172, {{"TRD9_HMIACCESSCODE_online_local", 1}}, {},
         {{"TRD9_HMIACCESSCODE_online_local", 2}, {"TRD9_HMIPRIVATECODE", 1}}},
    };
    for (const Reads& r : rows) {
        SCOPED_TRACE(r.label);
        Branch b{r.label, r.method, r.host, r.device, {}, {}, 0};
        const Outcome o = runBranch(b, AbortPlan::never(), false);
        for (const auto& [variable, expected] : r.counts) {
            int n = 0;
            for (const MethodEvent& e : o.events)
                if ((e.op == Op::GetInt || e.op == Op::GetLong) &&
                    (e.text.rfind("getInt(" + variable + ")", 0) == 0 ||
                     e.text.rfind("getLong(" + variable + ")", 0) == 0))
                    ++n;
            EXPECT_EQ(n, expected) << variable;
        }
    }
}

// ---- refused writes --------------------------------------------------------------

TEST_F(MethodBranches, RefusedWritesDoNotChangeTheCourse)
{
    Bench bench;
    bench.set("TRD13_SUPERVISIONOPERATIONHOURS", 3600);
    bench.set("func1_ai_CHANNEL", 310);
    bench.host.script().refusedWrites = {"TRD13_SUPERVISIONOPERATIONHOURS_local", "func1_ai_OUT_SCALE_unit"};
    EXPECT_EQ(bench.run(2211), 0);
    EXPECT_EQ(bench.run(3005), 0);
    EXPECT_EQ(statementEffects(bench.host.script()),
              (std::vector<std::string>{"putFloat(TRD13_SUPERVISIONOPERATIONHOURS_local, 1.00000799) refused", "save()",
                                        "destroyed()", "putLong(func1_ai_OUT_SCALE_unit, 1383) refused",
                                        "putFloat(func1_ai_OUT_SCALE_upper_range_value, 100.0)",
                                        "putFloat(func1_ai_OUT_SCALE_lower_range_value, 0.0)",
                                        "save(func1_ai_OUT_SCALE_lower_range_value=0.0, "
                                        "func1_ai_OUT_SCALE_upper_range_value=100.0)",
                                        "destroyed()"}));
}

// ---- the run frame ---------------------------------------------------------------

TEST(MethodFrame, BindsFirstAndAnswersTheServicesReturnCode)
{
    Bench bench;
    bench.host.script().returnCode = 13;
    EXPECT_EQ(bench.run(17, false, 42, 9), 13);
    const std::vector<std::string> calls = bench.host.script().calls();
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(calls[0], "create(ctx 42)");
    EXPECT_EQ(calls[1], "bind(ctx 42, method_phys_factory_reset_params #17, arg 9)");
    EXPECT_EQ(calls[2], "locals()");
    EXPECT_EQ(calls[calls.size() - 2], "getReturnCode() = 13");
    EXPECT_EQ(calls.back(), "destroyed()");
}

TEST(MethodFrame, EveryMethodItemHasABody)
{
    int methods = 0;
    for (const CatalogueItem& row : catalogue::methods()) {
        EXPECT_NE(findMethodBody(row.id), nullptr) << row.name;
        ++methods;
    }
    EXPECT_EQ(methods, 28);
    for (DDLong id : {0, 1, 16, 21, 34, 3004, item::kIdSpaceSize}) EXPECT_EQ(findMethodBody(id), nullptr) << id;
}

TEST(MethodFrame, DispatchAnswersMinusOneForWhatIsNoMethod)
{
    Bench bench;
    struct Row {
        DDLong id;
        bool reported;
    };
    for (const Row& r : {Row{-1, false}, Row{-5, false}, Row{0, true}, Row{1, true}, Row{14, true}, Row{83, true},
                         Row{item::kIdSpaceSize, true}}) {
        bench.host.reporter().messages.clear();
        CDDMethod method(CDDDefinition(r.id, "m", DD_OBJ_METHOD));
        EXPECT_EQ(bench.ac.executeMethod(0, &method, 0, false), -1) << r.id;
        std::vector<std::string> expected;
        if (r.reported) expected.push_back(":   0,  0 : illegal method ID (execute)");
        EXPECT_EQ(bench.host.reporter().messages, expected) << r.id;
    }
    EXPECT_TRUE(bench.host.script().events.empty());
}

// Without a host, a method object or a services object no run starts.
TEST(MethodFrame, MissingHostMethodOrServicesGiveMinusOne)
{
    const long long before = ddsupport::liveObjects();
    {
        Bench bench;
        std::unique_ptr<CDDObject> method = bench.host.newItemObject(item::method_phys_factory_reset_params);
        const MethodBody body = findMethodBody(17);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body(bench.ac, 0, method.get(), 0, false, nullptr), -1);
        EXPECT_EQ(body(bench.ac, 0, nullptr, 0, false, &bench.host), -1);
        EXPECT_EQ(bench.ac.executeMethod(0, nullptr, 0, false), -1);
        EXPECT_TRUE(bench.host.script().events.empty());

        bench.host.script().createReturnsNull = true;
        for (const CatalogueItem& row : catalogue::methods()) {
            bench.host.script().events.clear();
            EXPECT_EQ(bench.run(row.id), -1) << row.name;
            EXPECT_EQ(bench.host.script().calls(), std::vector<std::string>{"create(ctx 0) = null"}) << row.name;
        }

        bench.ac.detachHost();
        bench.host.script().events.clear();
        EXPECT_EQ(bench.ac.executeMethod(0, method.get(), 0, false), -1);
        EXPECT_TRUE(bench.host.script().events.empty());
        bench.ac.attachHost(&bench.host);
    }
    EXPECT_EQ(ddsupport::liveObjects(), before);
}

// An exception other than the abort leaves the run towards the host; the
// services object and the locals go with it.
TEST(MethodFrame, AnExceptionFromTheServicesLeaksNothing)
{
    struct Row {
        DDLong method;
        Op op;
        int call;
    };
    const long long before = ddsupport::liveObjects();
    for (const Row& r : {Row{17, Op::Bind, 1}, Row{17, Op::Locals, 1}, Row{18, Op::Message, 1},
                         Row{20, Op::Prompt, 1}, Row{2971, Op::Locals, 1}, Row{2972, Op::WriteCommand, 2},
                         Row{2172, Op::AbortQuery, 1}, Row{3005, Op::PutFloat, 2}, Row{19, Op::GetReturnCode, 1}}) {
        SCOPED_TRACE("method " + std::to_string(r.method));
        Bench bench;
        bench.set("PHY1_IDENT_NUMBER_SELECTOR", 0);
        bench.host.script().device.insert_or_assign("PHY1_IDENT_NUMBER_SELECTOR", CDDCommonVariant(1));
        bench.host.script().promptAnswers = {"1"};
        bench.host.script().throwAt = MethodScript::Fault{r.op, r.call};
        std::unique_ptr<CDDObject> method = bench.host.newItemObject(r.method);
        EXPECT_THROW(bench.ac.executeMethod(0, method.get(), 0, false), std::runtime_error);
        EXPECT_EQ(bench.host.livingMethodServices(), 0);
        EXPECT_EQ(bench.host.script().events.back().op, Op::Destroyed);
    }
    EXPECT_EQ(ddsupport::liveObjects(), before);
}

// Before build-all the methods cannot name their items: the run is reported
// and answers -1.
TEST(MethodFrame, ARunBeforeBuildAllIsReported)
{
    const long long before = ddsupport::liveObjects();
    {
        ReferenceHost host;
        AttributeCalculation ac;
        ac.attachHost(&host);
        CDDMethod method(CDDDefinition(19, "method_phys_factory_reset_address", DD_OBJ_METHOD));
        EXPECT_EQ(ac.executeMethod(0, &method, 0, false), -1);
        EXPECT_EQ(host.reporter().messages,
                  std::vector<std::string>{
                      ":   0,  0 : item 76 not defined (execute method_phys_factory_reset_address)"});
        EXPECT_EQ(host.livingMethodServices(), 0);
        ac.detachHost();
    }
    EXPECT_EQ(ddsupport::liveObjects(), before);
}

// ---- the service access code ---------------------------------------------------

TEST(ServiceAccessCode, TextOfTheSetting)
{
    struct Row {
        const char* text;
        std::optional<DDLong> code;  // none: the setting gives no code
    };
    for (const Row& r : {Row{nullptr, 8290}, Row{"1234", 1234}, Row{"0042", 42}, Row{"7", 7}, Row{"9999", 9999},
                         Row{"0", std::nullopt}, Row{"0000", std::nullopt}, Row{"", std::nullopt}, Row{"12345", std::nullopt}, Row{"12a4", std::nullopt},
                         Row{"-123", std::nullopt}, Row{"+123", std::nullopt}, Row{" 1234", std::nullopt},
                         Row{"1234 ", std::nullopt}, Row{"0x10", std::nullopt}})
        EXPECT_EQ(serviceAccessCodeFromText(r.text), r.code) << (r.text ? r.text : "(null)");
}

// The access methods, then pre_download and post_download (administrator
// access), with the setting given; what they write and which lock state
// they take.
struct AccessRuns {
    std::vector<std::string> writes;    // the write commands and lock states
    std::vector<std::string> messages;  // what the package reported
    std::vector<std::size_t> reportsAfterRun;
};

AccessRuns runAccessMethods(const char* setting, DDLong entered)
{
    AccessCodeSetting scoped(setting);
    Bench bench;
    bench.set("TRD9_HMIACCESSCODE_online_local", static_cast<int>(entered));
    bench.set("TRD9_HMISTATELOCKING_backup", static_cast<int>(61957));  // administrator access
    AccessRuns out;
    for (DDLong method : {item::access_method_online, item::pre_download, item::post_download}) {
        bench.run(method);
        out.reportsAfterRun.push_back(bench.host.reporter().messages.size());
    }
    bench.set("TRD9_HMIACCESSCODE_offline_local", static_cast<int>(entered));
    bench.run(item::access_method_offline);
    out.reportsAfterRun.push_back(bench.host.reporter().messages.size());
    for (const std::string& c : bench.host.script().calls())
        if (c.rfind("writeCommand(", 0) == 0 || c.rfind("readCommand(read_TRD9_HMIPRIVATECODE", 0) == 0 ||
            c.rfind("putLong(TRD9_HMISTATELOCKING,", 0) == 0)
            out.writes.push_back(c);
    out.messages = bench.host.reporter().messages;
    return out;
}

TEST(ServiceAccessCode, DeliveredAndChangedCodeReachTheMethods)
{
    struct Row {
        const char* setting;
        DDLong code;
    };
    for (const Row& r : {Row{nullptr, 8290}, Row{"4321", 4321}, Row{"0042", 42}}) {
        SCOPED_TRACE(r.setting ? r.setting : "(not set)");
        const std::string code = std::to_string(r.code);
        // The service code grants service access: no read of the private code.
        const AccessRuns runs = runAccessMethods(r.setting, r.code);
        EXPECT_EQ(runs.writes, (std::vector<std::string>{
                                   "writeCommand(write_TRD9_HMIACCESSCODE: TRD9_HMIACCESSCODE=" + code + ")",
                                   "writeCommand(write_TRD9_HMIACCESSCODE: TRD9_HMIACCESSCODE=" + code + ")",
                                   "readCommand(read_TRD9_HMIPRIVATECODE)",
                                   "writeCommand(write_TRD9_HMIACCESSCODE: TRD9_HMIACCESSCODE=0)",
                                   "writeCommand(write_TRD9_HMIACCESSCODE: TRD9_HMIACCESSCODE=" + code + ")",
                                   "putLong(TRD9_HMISTATELOCKING, 61956)"}));
        EXPECT_TRUE(runs.messages.empty());

        // Another code is no service code.
        const AccessRuns other = runAccessMethods(r.setting, r.code == 8290 ? 4321 : 8290);
        EXPECT_EQ(other.writes.front(), "readCommand(read_TRD9_HMIPRIVATECODE)");
        EXPECT_EQ(other.writes.back(), "putLong(TRD9_HMISTATELOCKING, 61954)");
    }
}

// A setting that is not one to four digits, or is 0, fails closed: no entered code
// grants service access (the delivered code no more than any other), the
// download methods write no access code, and each run that reads the
// setting reports it once.
TEST(ServiceAccessCode, AnInvalidSettingGrantsNoServiceAccessAndIsReportedOncePerRun)
{
    // (On Windows an empty setting is no setting: the runtime removes a
    // variable set to nothing.)
#if defined(_WIN32)
    for (const char* setting : {"0", "0000", "12345", "12a4", "-123", " 1234", "0x10", "8290 "}) {
#else
    for (const char* setting : {"", "0", "0000", "12345", "12a4", "-123", " 1234", "0x10", "8290 "}) {
#endif
        for (DDLong entered : {DDLong{8290}, DDLong{0}, DDLong{-1}, DDLong{12345}}) {
            SCOPED_TRACE(std::string("setting \"") + setting + "\", entered " + std::to_string(entered));
            const AccessRuns runs = runAccessMethods(setting, entered);
            EXPECT_EQ(runs.writes, (std::vector<std::string>{
                                       // online: the private code is read; it does not match
                                       "readCommand(read_TRD9_HMIPRIVATECODE)",
                                       "writeCommand(write_TRD9_HMIACCESSCODE: TRD9_HMIACCESSCODE=0)",
                                       // pre_download: no access code in place of the service code
                                       "writeCommand(write_TRD9_HMIACCESSCODE: TRD9_HMIACCESSCODE=0)",
                                       "readCommand(read_TRD9_HMIPRIVATECODE)",
                                       "writeCommand(write_TRD9_HMIACCESSCODE: TRD9_HMIACCESSCODE=0)",
                                       // post_download, administrator access: no access code
                                       "writeCommand(write_TRD9_HMIACCESSCODE: TRD9_HMIACCESSCODE=0)",
                                       // offline: locked, or customer access for the private code 0
                                       entered == 0 ? "putLong(TRD9_HMISTATELOCKING, 61955)"
                                                    : "putLong(TRD9_HMISTATELOCKING, 61954)"}));
            EXPECT_EQ(runs.reportsAfterRun, (std::vector<std::size_t>{1, 2, 3, 4}));
            for (const std::string& m : runs.messages)
                EXPECT_EQ(m, ":   0,  0 : invalid setting DDPACKAGE_SERVICE_ACCESS_CODE (not one to four digits, or 0): no "
                             "code grants service access");
        }
    }
}

// ---- what the host sees afterwards -----------------------------------------------

TEST(MethodEffects, CommittedValuesReachTheItemStoreAndLaterRuns)
{
    Bench bench;
    bench.set("func1_ai_CHANNEL", 311);
    bench.set("TRD8_SYSUNITTEMPERATURE", 1001);
    EXPECT_EQ(bench.run(3005), 0);
    OwnedObjectList list;
    EXPECT_EQ(bench.ac.readCurrentValue(0, 176, list)->getDouble(), static_cast<double>(-173.15f));
    EXPECT_EQ(bench.ac.readCurrentValue(0, 177, list)->getDouble(), static_cast<double>(-273.15f));
    EXPECT_EQ(bench.ac.readCurrentValue(0, 178, list)->getLong(), 1001);

    // set_isOnline stops later offline channel changes
    EXPECT_EQ(bench.run(2178), 0);
    bench.host.script().events.clear();
    bench.set("func1_ai_CHANNEL", 273);
    EXPECT_EQ(bench.run(3005), 0);
    EXPECT_EQ(statementEffects(bench.host.script()), std::vector<std::string>{"destroyed()"});
    EXPECT_EQ(bench.value("func1_ai_OUT_SCALE_unit").getLong(), 1001);
}

TEST(MethodEffects, AnAbortedRunKeepsWhatWasSavedBeforeIt)
{
    AccessCodeSetting delivered(nullptr);
    Bench bench;
    bench.host.script().device.insert_or_assign("TRD9_HMIPRIVATECODE", CDDCommonVariant(4711));
    bench.host.script().abortPlan = AbortPlan::atQuery(2);  // after the read of the private code
    EXPECT_EQ(bench.run(2972), -2);
    EXPECT_EQ(bench.value("onUpload").getLong(), 1);
    EXPECT_EQ(bench.value("TRD9_HMIACCESSCODE").getLong(), 8290);
    EXPECT_FALSE(bench.host.store().hasValue(bench.host.store().idOf("TRD9_HMIPRIVATECODE_backup")));
    EXPECT_EQ(bench.host.script().events.back().text, "destroyed(TRD9_HMIPRIVATECODE=4711)");
}

TEST(MethodEffects, UploadFlagOpensLockedItemsToTheTransfer)
{
    Bench bench;
    bench.set("TRD9_HMISTATELOCKING", 61954);
    bench.set("onUpload", 0);
    std::unique_ptr<CDDObject> variable = bench.host.newItemObject(item::PHY1_HARDWARE_REVISION);
    ASSERT_NE(variable, nullptr);
    EXPECT_FALSE(bench.ac.calculateVariableValidity(0, variable.get()));
    EXPECT_EQ(bench.run(2968), 0);
    EXPECT_TRUE(bench.ac.calculateVariableValidity(0, variable.get()));
    EXPECT_EQ(bench.run(2969), 0);
    EXPECT_FALSE(bench.ac.calculateVariableValidity(0, variable.get()));
}

}  // namespace
