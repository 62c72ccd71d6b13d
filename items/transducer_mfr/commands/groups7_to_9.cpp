// Transducer groups 7 to 9 (measured variables, system units, local display
// and access control): read and write commands at an absolute slot and index.
#include "transducer_mfr/commands/command_rows.h"

namespace {

// clang-format off
#define TRD_GROUPS_7_TO_9(X) \
    X(TRD7_MEASVAREEPROMERROR,        ONE, onSlot(7, 18))  \
    X(TRD7_MEASVARVOLFLOW,            ONE, onSlot(7, 116)) \
    X(TRD7_MEASVARSOUNDVELOCITY,      ONE, onSlot(7, 169)) \
    X(TRD7_MEASVARFLOWVELOCITY,       ONE, onSlot(7, 170)) \
    X(TRD7_MEASVARSIGNALSTRENGTH,     ONE, onSlot(7, 171)) \
    X(TRD8_SYSUNITEEPROMERROR,        ONE, onSlot(8, 18))  \
    X(TRD8_SYSUNITVOLFLOW,            ONE, onSlot(8, 112)) \
    X(TRD8_SYSUNITTEMPERATURE,        ONE, onSlot(8, 119)) \
    X(TRD8_SYSUNITFLOWSPEED,          ONE, onSlot(8, 120)) \
    X(TRD8_SYSUNITCINVISCOSITY,       ONE, onSlot(8, 122)) \
    X(TRD8_SYSUNITNOMINALDIAMETER,    ONE, onSlot(8, 138)) \
    X(TRD8_SYSUNITVOL,                ONE, onSlot(8, 113)) \
    X(TRD9_HMIEEPROMERROR,            ONE, onSlot(9, 18))  \
    X(TRD9_HMILANGUAGE,               ONE, onSlot(9, 110)) \
    X(TRD9_HMIDAMPING,                ONE, onSlot(9, 112)) \
    X(TRD9_HMILCDCONTRAST,            ONE, onSlot(9, 113)) \
    X(TRD9_HMIACCESSCODE,             ONE, onSlot(9, 120)) \
    X(TRD9_HMIPRIVATECODE,            ONE, onSlot(9, 121)) \
    X(TRD9_HMISTATELOCKING,           ONE, onSlot(9, 122)) \
    X(TRD9_HMITST,                    ONE, onSlot(9, 130)) \
    X(TRD9_HMIASSIGNLINE,             ONE, onSlot(9, 140)) \
    X(TRD9_HMIASSIGNLINE2,            ONE, onSlot(9, 141)) \
    X(TRD9_HMIFORMAT,                 ONE, onSlot(9, 143)) \
    X(TRD9_HMIHUNDREDPERCENTVAL,      ONE, onSlot(9, 145)) \
    X(TRD9_HMIHUNDREDPERCENTVALLINE2, ONE, onSlot(9, 185))
// clang-format on

TRD_GROUPS_7_TO_9(TRD_COMMAND_PAIR)

}  // namespace

// Registers 25 rows as 50 commands: 5 in slot 7, 7 in slot 8 and 13 in slot 9. Registration
// follows the list, not the index. In slot 8, TRD8_SYSUNITVOL at index 113 is added after the row
// at index 138, so moving the row changes only the order of the table, not any address.
void registerTransducerMfrCommandsGroups7To9(AttributeTableWriter& w)
{
    // Each row adds its read command, then its write command.
    TRD_GROUPS_7_TO_9(TRD_REGISTER_PAIR)
}
