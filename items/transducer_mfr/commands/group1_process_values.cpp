// Transducer group 1, process values and measurement diagnostics: read and
// write commands addressing the transducer block with a relative index.
#include "transducer_mfr/commands/command_rows.h"

namespace {

// clang-format off
#define TRD_GROUP1_PROCESS_VALUES(X) \
    X(TRD1_VOLUME_FLOW,                VALUE_STATUS, onBlock(item::TRD_1, 17)) \
    X(TRD1_VOLUME_FLOW_UNITS,          ONE,          onBlock(item::TRD_1, 18)) \
    X(TRD1_VOLUME_FLOW_LO_LIMIT,       ONE,          onBlock(item::TRD_1, 19)) \
    X(TRD1_VOLUME_FLOW_HI_LIMIT,       ONE,          onBlock(item::TRD_1, 20)) \
    X(TRD1_SOUND_VELOCITY,             VALUE_STATUS, onBlock(item::TRD_1, 37)) \
    X(TRD1_SOUND_VELOCITY_UNITS,       ONE,          onBlock(item::TRD_1, 38)) \
    X(TRD1_SOUND_VELOCITY_LO_LI,       ONE,          onBlock(item::TRD_1, 39)) \
    X(TRD1_SOUND_VELOCITY_HI_LI,       ONE,          onBlock(item::TRD_1, 40)) \
    X(TRD1_TRD_SIGNAL_STRENGTH,        ONE,          onBlock(item::TRD_1, 54)) \
    X(TRD1_TRD_ELECTRONIC_TEMPERATURE, ONE,          onBlock(item::TRD_1, 55)) \
    X(TRD1_TRD_ACCEPTANCE_RATE,        ONE,          onBlock(item::TRD_1, 56)) \
    X(TRD1_TRD_SYMMETRY,               ONE,          onBlock(item::TRD_1, 57)) \
    X(TRD1_TRD_REYNOLDS_STATUS,        ONE,          onBlock(item::TRD_1, 58)) \
    X(TRD1_TRD_FLOW_VELOCITY,          ONE,          onBlock(item::TRD_1, 59))
// clang-format on

TRD_GROUP1_PROCESS_VALUES(TRD_COMMAND_PAIR)

}  // namespace

// Registers 14 rows as 28 commands on item::TRD_1, at relative indices 17 to 20, 37 to 40 and 54
// to 59. No row covers 21 to 36 or 41 to 53, so this part sends no command there. VOLUME_FLOW (17)
// and SOUND_VELOCITY (37) are VALUE_STATUS records, each followed by its units and its low and
// high limits as single variables.
void registerTransducerMfrCommandsGroup1ProcessValues(AttributeTableWriter& w)
{
    // Read before write for each row, in list order.
    TRD_GROUP1_PROCESS_VALUES(TRD_REGISTER_PAIR)
}
