// The channel module setup: per slot of the bus configuration a host-local
// choice of the module it holds, writable only while the slot's host-local
// protection value is 0, and the menu that lists the eight choices.
#include "device_menus/device_menus_section.h"
#include "shared/gsd_modules.h"

namespace {

// ---- the modules a slot offers ----------------------------------------------

const EnumRow kAiSlotModules[] = {kModuleEmpty, kModuleAi};
// Every slot kind offers kModuleEmpty first; the totalizer slots offer four modules, the others
// two.
const EnumRow kTotalizerSlotModules[] = {kModuleEmpty, kModuleTotal, kModuleSetTotTotal, kModuleSetTotModeTotTotal};
const EnumRow kDisplaySlotModules[] = {kModuleEmpty, kModuleDisplayValue};
const EnumRow kControlSlotModules[] = {kModuleEmpty, kModuleControlBlock};

// One TypeSpec per slot kind, each one byte wide; slots of one kind share it, so changing kAiSlot
// changes setups 01 to 04 together and kTotalizerSlot changes 05 and 06.
constexpr TypeSpec kAiSlot{.code = TypeCode::Enumerated, .size = 1, .maxIndex = 2, .rows = kAiSlotModules, .def = intValue(2)};
constexpr TypeSpec kTotalizerSlot{
    .code = TypeCode::Enumerated, .size = 1, .maxIndex = 5, .rows = kTotalizerSlotModules, .def = intValue(3)};
constexpr TypeSpec kDisplaySlot{.code = TypeCode::Enumerated, .size = 1, .maxIndex = 6, .rows = kDisplaySlotModules, .def = intValue(6)};
constexpr TypeSpec kControlSlot{.code = TypeCode::Enumerated, .size = 1, .maxIndex = 7, .rows = kControlSlotModules, .def = intValue(7)};

// ---- protection: a slot's choice is writable while its value is 0 ------------

constexpr Cond kSlot01Open = test(item::_VRXGSD_ChannelProtectionSlot01, Op::Eq, 0);
// Each slot has its own test on its own protection value: with Protection 02 at 0 kSlot02Open
// holds and ChannelSetup02 is writable, with it at 1 that setup is not.
constexpr Cond kSlot02Open = test(item::_VRXGSD_ChannelProtectionSlot02, Op::Eq, 0);
constexpr Cond kSlot03Open = test(item::_VRXGSD_ChannelProtectionSlot03, Op::Eq, 0);
constexpr Cond kSlot04Open = test(item::_VRXGSD_ChannelProtectionSlot04, Op::Eq, 0);
constexpr Cond kSlot05Open = test(item::_VRXGSD_ChannelProtectionSlot05, Op::Eq, 0);
constexpr Cond kSlot06Open = test(item::_VRXGSD_ChannelProtectionSlot06, Op::Eq, 0);
constexpr Cond kSlot07Open = test(item::_VRXGSD_ChannelProtectionSlot07, Op::Eq, 0);
// Slot 08 guards the Control Block setup; the numbers of protection values, tests and setups must
// stay matched one to one.
constexpr Cond kSlot08Open = test(item::_VRXGSD_ChannelProtectionSlot08, Op::Eq, 0);

// ---- channel setups ---------------------------------------------------------

const VariableRecord _VRXGSD_ChannelSetup01{
    .id = item::_VRXGSD_ChannelSetup01, .order = VarOrder::HandlingFirst, .label = "AI 1 (Default: Volume Flow)",
    .classMask = bit(12), .type = kAiSlot, .handling = writeWhen(kSlot01Open)};
// Slots 01 to 04 use kAiSlot; each setup names its own slot's condition in writeWhen, so a copied
// record whose kSlotNNOpen is not renumbered would follow the wrong protection value.
const VariableRecord _VRXGSD_ChannelSetup02{
    .id = item::_VRXGSD_ChannelSetup02, .order = VarOrder::HandlingFirst, .label = "AI 2 (Default: Sound Velocity)",
    .classMask = bit(12), .type = kAiSlot, .handling = writeWhen(kSlot02Open)};
const VariableRecord _VRXGSD_ChannelSetup03{
    .id = item::_VRXGSD_ChannelSetup03, .order = VarOrder::HandlingFirst, .label = "AI 3 (Default: Flow Velocity)",
    .classMask = bit(12), .type = kAiSlot, .handling = writeWhen(kSlot03Open)};
const VariableRecord _VRXGSD_ChannelSetup04{
    .id = item::_VRXGSD_ChannelSetup04, .order = VarOrder::HandlingFirst, .label = "AI 4 (Default: Signal Strength)",
    .classMask = bit(12), .type = kAiSlot, .handling = writeWhen(kSlot04Open)};
// Slots 05 and 06 are the two totalizers and share kTotalizerSlot with its four module rows.
const VariableRecord _VRXGSD_ChannelSetup05{
    .id = item::_VRXGSD_ChannelSetup05, .order = VarOrder::HandlingFirst, .label = "Totalizer 1(Default:Volume Flow)",
    .classMask = bit(12), .type = kTotalizerSlot, .handling = writeWhen(kSlot05Open)};
const VariableRecord _VRXGSD_ChannelSetup06{
    .id = item::_VRXGSD_ChannelSetup06, .order = VarOrder::HandlingFirst, .label = "Totalizer 2(Default:Volume Flow)",
    .classMask = bit(12), .type = kTotalizerSlot, .handling = writeWhen(kSlot06Open)};
// Slot 07 takes kDisplaySlot and slot 08 kControlSlot, each offering the empty choice or a single
// module.
const VariableRecord _VRXGSD_ChannelSetup07{
    .id = item::_VRXGSD_ChannelSetup07, .order = VarOrder::HandlingFirst, .label = "Display Value",
    .classMask = bit(12), .type = kDisplaySlot, .handling = writeWhen(kSlot07Open)};
const VariableRecord _VRXGSD_ChannelSetup08{
    .id = item::_VRXGSD_ChannelSetup08, .order = VarOrder::HandlingFirst, .label = "Control Block",
    .classMask = bit(12), .type = kControlSlot, .handling = writeWhen(kSlot08Open)};

// ---- protection values (handling left as the host's object brings it) -------

constexpr TypeSpec kProtection{.code = TypeCode::Signed, .size = 1, .def = intValue(0)};

// With kProtection's default of 0 every kSlotNNOpen test holds, so all eight setups are writable
// until a protection value is set non-zero.
const VariableRecord _VRXGSD_ChannelProtectionSlot01{
    .id = item::_VRXGSD_ChannelProtectionSlot01, .label = "Protection 01",
    .classMask = bit(12), .type = kProtection};
const VariableRecord _VRXGSD_ChannelProtectionSlot02{
    .id = item::_VRXGSD_ChannelProtectionSlot02, .label = "Protection 02",
    .classMask = bit(12), .type = kProtection};
const VariableRecord _VRXGSD_ChannelProtectionSlot03{
    .id = item::_VRXGSD_ChannelProtectionSlot03, .label = "Protection 03",
    .classMask = bit(12), .type = kProtection};
const VariableRecord _VRXGSD_ChannelProtectionSlot04{
    .id = item::_VRXGSD_ChannelProtectionSlot04, .label = "Protection 04",
    .classMask = bit(12), .type = kProtection};
const VariableRecord _VRXGSD_ChannelProtectionSlot05{
    .id = item::_VRXGSD_ChannelProtectionSlot05, .label = "Protection 05",
    .classMask = bit(12), .type = kProtection};
const VariableRecord _VRXGSD_ChannelProtectionSlot06{
    .id = item::_VRXGSD_ChannelProtectionSlot06, .label = "Protection 06",
    .classMask = bit(12), .type = kProtection};
const VariableRecord _VRXGSD_ChannelProtectionSlot07{
    .id = item::_VRXGSD_ChannelProtectionSlot07, .label = "Protection 07",
    .classMask = bit(12), .type = kProtection};
const VariableRecord _VRXGSD_ChannelProtectionSlot08{
    .id = item::_VRXGSD_ChannelProtectionSlot08, .label = "Protection 08",
    .classMask = bit(12), .type = kProtection};

// ---- menu -------------------------------------------------------------------

const MenuEntry kChannelModuleSetupEntries[] = {
    {.item = item::_VRXGSD_ChannelSetup01},
    {.item = item::_VRXGSD_ChannelSetup02},
    {.item = item::_VRXGSD_ChannelSetup03},
    {.item = item::_VRXGSD_ChannelSetup04},
    {.item = item::_VRXGSD_ChannelSetup05},
    {.item = item::_VRXGSD_ChannelSetup06},
    {.item = item::_VRXGSD_ChannelSetup07},
    {.item = item::_VRXGSD_ChannelSetup08},
};
// Lists only the eight setups; the protection values are registered but not listed here, and each
// setup's write guard comes from its own record, not from this menu; access is 1 here and placed
// after the label.
const MenuRecord _VRXGSD_channel_module_setup{
    .id = item::_VRXGSD_channel_module_setup,
    .access = 1,
    .accessAfterLabel = true,
    .label = "Channel Module Setup",
    .entries = kChannelModuleSetupEntries};

}  // namespace

// Adds the eight setups, then the eight protection values, then the menu that lists the setups:
// sixteen variables and one menu in all.
void registerChannelModuleSetup(AttributeTableWriter& w)
{
    // Each protection variable that a kSlotNNOpen test reads is registered in this same loop;
    // dropping one leaves its test pointing at an item this function never adds.
    for (const VariableRecord* r :
         {&_VRXGSD_ChannelSetup01, &_VRXGSD_ChannelSetup02, &_VRXGSD_ChannelSetup03, &_VRXGSD_ChannelSetup04,
          &_VRXGSD_ChannelSetup05, &_VRXGSD_ChannelSetup06, &_VRXGSD_ChannelSetup07, &_VRXGSD_ChannelSetup08,
          &_VRXGSD_ChannelProtectionSlot01, &_VRXGSD_ChannelProtectionSlot02, &_VRXGSD_ChannelProtectionSlot03,
          &_VRXGSD_ChannelProtectionSlot04, &_VRXGSD_ChannelProtectionSlot05, &_VRXGSD_ChannelProtectionSlot06,
          &_VRXGSD_ChannelProtectionSlot07, &_VRXGSD_ChannelProtectionSlot08})
        w.add(*r);
    // The menu is added outside the loop because it is a MenuRecord, not a VariableRecord.
    w.add(_VRXGSD_channel_module_setup);
}
