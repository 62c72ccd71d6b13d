// Transducer groups 16 and 20 to 24 (sensor data, service values of channels
// 1 to 4, amplifier): read and write commands at an absolute slot and index.
#include "transducer_mfr/commands/command_rows.h"

namespace {

// clang-format off
#define TRD_GROUPS_16_TO_24(X) \
    X(TRD16_SENSSONICEEPROMERROR,           ONE, onSlot(16, 18))  \
    X(TRD16_SENSSONICPARAZEROPOINT,         ONE, onSlot(16, 110)) \
    X(TRD16_SENSSONICPARASENSORTYPE,        ONE, onSlot(16, 113)) \
    X(TRD16_SENSSONICPARASENSORCABLE,       ONE, onSlot(16, 115)) \
    X(TRD16_SENSSONICPARACALIBRATIONFACTOR, ONE, onSlot(16, 121)) \
    X(TRD16_SENSSONICPARACORRFACTOR,        ONE, onSlot(16, 123)) \
    X(TRD16_SENSSONICNOMINALDIAMETER,       ONE, onSlot(16, 128)) \
    X(TRD16_SENSSONICZEROPOINTSTAT,         ONE, onSlot(16, 139)) \
    X(TRD16_SENSSONICPIPESTANDARD,          ONE, onSlot(16, 148)) \
    X(TRD16_SENSSONICCABLELENGTH,           ONE, onSlot(16, 151)) \
    X(TRD20_SERVICEESONICEPROMERROR,        ONE, onSlot(20, 18))  \
    X(TRD20_SERVICESONICDELTAT,             ONE, onSlot(20, 110)) \
    X(TRD20_SERVICESONICSOUNDVELOCITY,      ONE, onSlot(20, 125)) \
    X(TRD20_SERVICESONICFLOWSPEED,          ONE, onSlot(20, 127)) \
    X(TRD20_SERVICESONICSIGNALGAIN,         ONE, onSlot(20, 128)) \
    X(TRD21_SERVICESONICDELTAT,             ONE, onSlot(21, 110)) \
    X(TRD21_SERVICESONICSOUNDVELOCITY,      ONE, onSlot(21, 125)) \
    X(TRD21_SERVICESONICFLOWSPEED,          ONE, onSlot(21, 127)) \
    X(TRD21_SERVICESONICSIGNALGAIN,         ONE, onSlot(21, 128)) \
    X(TRD22_SERVICESONICDELTAT,             ONE, onSlot(22, 110)) \
    X(TRD22_SERVICESONICSOUNDVELOCITY,      ONE, onSlot(22, 125)) \
    X(TRD22_SERVICESONICFLOWSPEED,          ONE, onSlot(22, 127)) \
    X(TRD22_SERVICESONICSIGNALGAIN,         ONE, onSlot(22, 128)) \
    X(TRD23_SERVICESONICDELTAT,             ONE, onSlot(23, 110)) \
    X(TRD23_SERVICESONICSOUNDVELOCITY,      ONE, onSlot(23, 125)) \
    X(TRD23_SERVICESONICFLOWSPEED,          ONE, onSlot(23, 127)) \
    X(TRD23_SERVICESONICSIGNALGAIN,         ONE, onSlot(23, 128)) \
    X(TRD24_AMPSONICEEPROMERROR,            ONE, onSlot(24, 18))
// clang-format on

TRD_GROUPS_16_TO_24(TRD_COMMAND_PAIR)

}  // namespace

// Registers 28 rows as 56 commands: 10 in slot 16, 5 in slot 20, 4 each in slots 21, 22 and 23,
// and 1 in slot 24. After its index-18 row, slot 20 uses indices 110, 125, 127 and 128, and slots
// 21 to 23 reuse exactly those four. Only the slot tells these commands apart, so a copied row
// must have its slot changed along with its name.
void registerTransducerMfrCommandsGroups16To24(AttributeTableWriter& w)
{
    // Read before write for each row, in list order.
    TRD_GROUPS_16_TO_24(TRD_REGISTER_PAIR)
}
