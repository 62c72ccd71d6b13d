// Transducer groups 10 to 14 (quick setup, process and system parameters,
// supervision, version information): read and write commands at an absolute
// slot and index.
#include "transducer_mfr/commands/command_rows.h"

namespace {

// The state-control buffer (TRD13_SUPERVISIONSTATECONTROLBUFFER) travels whole:
// its one data item names the value array, not an element.
// clang-format off
#define TRD_GROUPS_10_TO_14(X) \
    X(TRD10_QUICKSETUPKMEMXFER,                  ONE, onSlot(10, 110)) \
    X(TRD10_QUICKSETUPKMEMSTATE,                 ONE, onSlot(10, 149)) \
    X(TRD10_QUICKSETUPPMEMSTATE,                 ONE, onSlot(10, 150)) \
    X(TRD11_PROCPARAEEPROMERROR,                 ONE, onSlot(11, 18))  \
    X(TRD11_PROCPARAASSIGNLOWFLOW,               ONE, onSlot(11, 110)) \
    X(TRD11_PROCPARALOWFLOWCUTHYST,              ONE, onSlot(11, 112)) \
    X(TRD11_PROCPARAZEROPOINTADJ,                ONE, onSlot(11, 125)) \
    X(TRD11_PROCPARAREFERENCETEMP,               ONE, onSlot(11, 136)) \
    X(TRD11_PROCPARALOWFLOWCUTONVAL,             ONE, onSlot(11, 137)) \
    X(TRD12_SYSPARAEEPROMERROR,                  ONE, onSlot(12, 18))  \
    X(TRD12_SYSPARAINSTALLEDDIRECTION,           ONE, onSlot(12, 110)) \
    X(TRD12_SYSPARAPOSITIVEZERORETURN,           ONE, onSlot(12, 112)) \
    X(TRD12_SYSPARAFLOWDAMPING,                  ONE, onSlot(12, 117)) \
    X(TRD12_SYSPARAPBMEASURINGMODE,              ONE, onSlot(12, 118)) \
    X(TRD13_SUPERVISIONEEPROMERROR,              ONE, onSlot(13, 18))  \
    X(TRD13_SUPERVISIONALARMDELAY,               ONE, onSlot(13, 117)) \
    X(TRD13_SUPERVISIONOPERATIONHOURS,           ONE, onSlot(13, 118)) \
    X(TRD13_SUPERVISIONSIMMEASVAR,               ONE, onSlot(13, 120)) \
    X(TRD13_SUPERVISIONSIMVAL,                   ONE, onSlot(13, 121)) \
    X(TRD13_SUPERVISIONRST,                      ONE, onSlot(13, 123)) \
    X(TRD13_SUPERVISIONRSTFCTBLOCKFAILURE,       ONE, onSlot(13, 124)) \
    X(TRD13_SUPERVISIONSTATECONTROLBUFFER,       ONE, onSlot(13, 133)) \
    X(TRD13_SUPERVISIONOPERATIONHOURSSINCERESET, ONE, onSlot(13, 134)) \
    X(TRD13_SUPERVISIONPOWERDOWNEEPROMERROR,     ONE, onSlot(13, 143)) \
    X(TRD13_SUPERVISIONPRESENTSYSCONDINDEX,      ONE, onSlot(13, 148)) \
    X(TRD13_SUPERVISIONPREVIOUSSYSCONDINDEX,     ONE, onSlot(13, 149)) \
    X(TRD14_VERSIONINFOEEPROMERROR,              ONE, onSlot(14, 18))  \
    X(TRD14_VERSIONINFODEVICEPRODID,             ONE, onSlot(14, 113)) \
    X(TRD14_VERSIONINFOSENSPRODID,               ONE, onSlot(14, 117)) \
    X(TRD14_VERSIONINFOAMPHWREV,                 ONE, onSlot(14, 120)) \
    X(TRD14_VERSIONINFOAMPHWID,                  ONE, onSlot(14, 121)) \
    X(TRD14_VERSIONINFOAMPSWREV,                 ONE, onSlot(14, 122)) \
    X(TRD14_VERSIONINFOAMPSWID,                  ONE, onSlot(14, 123)) \
    X(TRD14_VERSIONINFOAMPPRODID,                ONE, onSlot(14, 124)) \
    X(TRD14_VERSIONINFOINPOUTPTYPE,              ONE, onSlot(14, 140)) \
    X(TRD14_VERSIONINFOINPOUTPHWREV,             ONE, onSlot(14, 141))
// clang-format on

TRD_GROUPS_10_TO_14(TRD_COMMAND_PAIR)

}  // namespace

// Registers 36 rows as 72 commands: 3 in slot 10, 6 in slot 11, 5 in slot 12, 12 in slot 13 and 10
// in slot 14. Every row is of kind ONE. Index 18 appears in slots 11, 12, 13 and 14 as four
// different parameters. A command is addressed by its slot and index together, so the same index
// in another slot does not collide. Within each slot the indices rise, so the registration order
// also follows the address.
void registerTransducerMfrCommandsGroups10To14(AttributeTableWriter& w)
{
    // Expands to 72 w.add calls, read before write for each of the 36 rows.
    TRD_GROUPS_10_TO_14(TRD_REGISTER_PAIR)
}
