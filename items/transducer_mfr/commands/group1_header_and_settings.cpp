// Transducer group 1, block header and measurement settings: read and write
// commands addressing the transducer block with a relative index.
#include "transducer_mfr/commands/command_rows.h"

namespace {

// clang-format off
#define TRD_GROUP1_SETTINGS(X) \
    X(TRD1_BLOCK_OBJECT,       BLOCK_OBJECT, onBlock(item::TRD_1, 0))  \
    X(TRD1_ST_REV,             ONE,          onBlock(item::TRD_1, 1))  \
    X(TRD1_TAG_DESC,           ONE,          onBlock(item::TRD_1, 2))  \
    X(TRD1_STRATEGY,           ONE,          onBlock(item::TRD_1, 3))  \
    X(TRD1_ALERT_KEY,          ONE,          onBlock(item::TRD_1, 4))  \
    X(TRD1_TARGET_MODE,        ONE,          onBlock(item::TRD_1, 5))  \
    X(TRD1_MODE_BLK,           MODE,         onBlock(item::TRD_1, 6))  \
    X(TRD1_ALARM_SUM,          ALARM_SUM,    onBlock(item::TRD_1, 7))  \
    X(TRD1_CALIBR_FACTOR,      ONE,          onBlock(item::TRD_1, 8))  \
    X(TRD1_LOW_FLOW_CUTOFF,    ONE,          onBlock(item::TRD_1, 9))  \
    X(TRD1_MEASUREMENT_MODE,   ONE,          onBlock(item::TRD_1, 10)) \
    X(TRD1_FLOW_DIRECTION,     ONE,          onBlock(item::TRD_1, 11)) \
    X(TRD1_ZERO_POINT,         ONE,          onBlock(item::TRD_1, 12)) \
    X(TRD1_ZERO_POINT_ADJUST,  ONE,          onBlock(item::TRD_1, 13)) \
    X(TRD1_ZERO_POINT_UNIT,    ONE,          onBlock(item::TRD_1, 14)) \
    X(TRD1_NOMINAL_SIZE,       ONE,          onBlock(item::TRD_1, 15)) \
    X(TRD1_NOMINAL_SIZE_UNITS, ONE,          onBlock(item::TRD_1, 16))
// clang-format on

TRD_GROUP1_SETTINGS(TRD_COMMAND_PAIR)

}  // namespace

// Registers 17 rows as 34 commands on item::TRD_1, at relative indices 0 to 16 with no gap. Three
// rows are records rather than single variables: index 0 (BLOCK_OBJECT), 6 (MODE) and 7
// (ALARM_SUM). Their member lists come from the views' kinds through TRD_MEMBERS_*, so their data
// items follow the views' member order.
void registerTransducerMfrCommandsGroup1Settings(AttributeTableWriter& w)
{
    // Each row expands to its read command, then its write command, in list order.
    TRD_GROUP1_SETTINGS(TRD_REGISTER_PAIR)
}
