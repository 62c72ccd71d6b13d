// The bus-slave parameters: host-local variables that hold the device's
// PROFIBUS DP slave parameters (its GSD values) for the host. Only their
// label, class, type and default are answered; the handling stays as the
// host's object brings it.
#include "device_menus/device_menus_section.h"

namespace {

// An integer parameter of the given size with its default.
constexpr TypeSpec integerParameter(int size, DDLong def) { return {.code = TypeCode::Signed, .size = size, .def = intValue(def)}; }
// A text of hexadecimal digits of the given size with its default.
constexpr TypeSpec textParameter(int size, const char* def) { return {.code = TypeCode::String, .size = size, .def = textValue(def)}; }

const VariableRecord _VRXGSD_C1_Timeout{
    .id = item::_VRXGSD_C1_Timeout, .label = "C1_Timeout", .classMask = bit(12),
    .type = integerParameter(2, 0)};
const VariableRecord _VRXGSD_SIFlag{
    .id = item::_VRXGSD_SIFlag, .label = "SIFlag", .classMask = bit(12), .type = integerParameter(1, 0)};
const VariableRecord _VRXGSD_SlaveType{
    .id = item::_VRXGSD_SlaveType, .label = "Slave Type", .classMask = bit(12),
    .type = integerParameter(1, 0)};
const VariableRecord _VRXGSD_OctetReserved{
    .id = item::_VRXGSD_OctetReserved, .label = "Reserved", .classMask = bit(12),
    .type = textParameter(24, "000000000000000000000000")};
const VariableRecord _VRXGSD_AddTab{
    .id = item::_VRXGSD_AddTab, .label = "AddTab", .classMask = bit(12),
    .type = textParameter(12, "050000000000")};
const VariableRecord _VRXGSD_SlaveUserData{
    .id = item::_VRXGSD_SlaveUserData, .label = "SlaveUserData", .classMask = bit(12),
    .type = textParameter(1, "")};
const VariableRecord _VRXGSD_ParamFlags{
    .id = item::_VRXGSD_ParamFlags, .label = "ParamFlags", .classMask = bit(12),
    .type = integerParameter(1, 8)};
const VariableRecord _VRXGSD_WatchDogZeit{
    .id = item::_VRXGSD_WatchDogZeit, .label = "WatchDogZeit", .classMask = bit(12),
    .type = integerParameter(2, 0x7401)};
const VariableRecord _VRXGSD_minTsdr{
    .id = item::_VRXGSD_minTsdr, .label = "minTsdr", .classMask = bit(12),
    .type = integerParameter(1, 11)};
const VariableRecord _VRXGSD_groupIdent{
    .id = item::_VRXGSD_groupIdent, .label = "groupIdent", .classMask = bit(12),
    .type = integerParameter(1, 0)};
// The device's ident number.
const VariableRecord _VRXGSD_identNumber{
    .id = item::_VRXGSD_identNumber, .label = "identNumber", .classMask = bit(12),
    .type = integerParameter(2, 0x154C)};
const VariableRecord _VRXGSD_Modular_Station{
    .id = item::_VRXGSD_Modular_Station, .label = "Modular Station", .classMask = bit(12),
    .type = integerParameter(1, 1)};
const VariableRecord _VRXGSD_MaxModule{
    .id = item::_VRXGSD_MaxModule, .label = "Max Module", .classMask = bit(12),
    .type = integerParameter(1, 8)};
const VariableRecord _VRXGSD_userPrm{
    .id = item::_VRXGSD_userPrm, .label = "userPrm", .classMask = bit(12),
    .type = textParameter(6, "000000")};
const VariableRecord _VRXGSD_C2_Timeout{
    .id = item::_VRXGSD_C2_Timeout, .label = "C2_Timeout", .classMask = bit(12),
    .type = integerParameter(2, 300)};

}  // namespace

void registerBusSlaveParameters(AttributeTableWriter& w)
{
    for (const VariableRecord* r :
         {&_VRXGSD_C1_Timeout, &_VRXGSD_SIFlag, &_VRXGSD_SlaveType, &_VRXGSD_OctetReserved, &_VRXGSD_AddTab,
          &_VRXGSD_SlaveUserData, &_VRXGSD_ParamFlags, &_VRXGSD_WatchDogZeit, &_VRXGSD_minTsdr, &_VRXGSD_groupIdent,
          &_VRXGSD_identNumber, &_VRXGSD_Modular_Station, &_VRXGSD_MaxModule, &_VRXGSD_userPrm, &_VRXGSD_C2_Timeout})
        w.add(*r);
}
