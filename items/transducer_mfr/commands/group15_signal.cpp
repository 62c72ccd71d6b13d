// Transducer group 15, advanced diagnostics of channel 1: the signal-strength,
// sound-velocity and acceptance-rate records; read and write commands at
// slot 15.
#include "transducer_mfr/commands/command_rows.h"

namespace {

// clang-format off
#define TRD_GROUP15_SIGNAL(X) \
    X(TRD15_MAINTSONICFACREFVALSIGSTRCH1,      ONE,     onSlot(15, 134)) \
    X(TRD15_MAINTSONICUSERREFVALSIGSTRCH1,     ONE,     onSlot(15, 135)) \
    X(TRD15_MAINTSONICACTVALSIGSTRCH1,         ONE,     onSlot(15, 136)) \
    X(TRD15_MAINTSONICMINVALSIGSTRCH1,         ONE,     onSlot(15, 137)) \
    X(TRD15_MAINTSONICMAXVALSIGSTRCH1,         ONE,     onSlot(15, 138)) \
    X(TRD15_MAINTSONICHISTORYSIGSTRCH1,        HISTORY, onSlot(15, 139)) \
    X(TRD15_MAINTSONICWARNLEVELSIGSTRCH1,      ONE,     onSlot(15, 140)) \
    X(TRD15_MAINTSONICACTDEVSIGSTRCH1,         ONE,     onSlot(15, 141)) \
    X(TRD15_MAINTSONICFACREFSOUNDVELCH1,       ONE,     onSlot(15, 142)) \
    X(TRD15_MAINTSONICUSERREFSOUNDVELCH1,      ONE,     onSlot(15, 143)) \
    X(TRD15_MAINTSONICACTSOUNDVELCH1,          ONE,     onSlot(15, 144)) \
    X(TRD15_MAINTSONICMINSOUNDVELCH1,          ONE,     onSlot(15, 145)) \
    X(TRD15_MAINTSONICMAXSOUNDVELCH1,          ONE,     onSlot(15, 146)) \
    X(TRD15_MAINTSONICHISTORYSOUNDVELCH1,      HISTORY, onSlot(15, 147)) \
    X(TRD15_MAINTSONICWARNLEVELSOUNDVELCH1,    ONE,     onSlot(15, 148)) \
    X(TRD15_MAINTSONICACTDEVSOUNDVELCH1,       ONE,     onSlot(15, 149)) \
    X(TRD15_MAINTSONICFACREFVALACCEPTRATECH1,  ONE,     onSlot(15, 158)) \
    X(TRD15_MAINTSONICUSERREFVALACCEPTRATECH1, ONE,     onSlot(15, 159)) \
    X(TRD15_MAINTSONICACTVALACCEPTRATECH1,     ONE,     onSlot(15, 160)) \
    X(TRD15_MAINTSONICMINVALACCEPTRATECH1,     ONE,     onSlot(15, 161)) \
    X(TRD15_MAINTSONICMAXVALACCEPTRATECH1,     ONE,     onSlot(15, 162)) \
    X(TRD15_MAINTSONICHISTORYACCEPTRATECH1,    HISTORY, onSlot(15, 163)) \
    X(TRD15_MAINTSONICWARNLEVELACCEPTRATECH1,  ONE,     onSlot(15, 164)) \
    X(TRD15_MAINTSONICACTDEVACCEPTRATECH1,     ONE,     onSlot(15, 165))
// clang-format on

TRD_GROUP15_SIGNAL(TRD_COMMAND_PAIR)

}  // namespace

// Registers 24 rows as 48 commands at slot 15, read then write for each row. The rows fall into
// three runs of eight: 134 to 141, 142 to 149 and 158 to 165. Each run has seven single variables
// and one HISTORY record in sixth place, at 139, 147 and 163. Registration follows the list, which
// here also rises with the index.
void registerTransducerMfrCommandsGroup15Signal(AttributeTableWriter& w)
{
    // Each HISTORY row gives its two commands a ten-item array. For example,
    // read_TRD15_MAINTSONICHISTORYSOUNDVELCH1 carries _HIST0 to _HIST9 in its reply, and the
    // matching write carries the same ten items in its request.
    TRD_GROUP15_SIGNAL(TRD_REGISTER_PAIR)
}
