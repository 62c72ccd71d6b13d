// Transducer group 15, advanced diagnostics of channel 1: the monitoring
// controls and the volume-flow and flow-velocity records; read and write
// commands at slot 15.
#include "transducer_mfr/commands/command_rows.h"

namespace {

// clang-format off
#define TRD_GROUP15_VOLUME_FLOW(X) \
    X(TRD15_MAINTSONICREFCONDUSERCH1,       ONE,     onSlot(15, 111)) \
    X(TRD15_MAINTSONICSELECTREFCONDCH1,     ONE,     onSlot(15, 112)) \
    X(TRD15_MAINTSONICWARNINGMODECH1,       ONE,     onSlot(15, 113)) \
    X(TRD15_MAINTSONICACQUSIITIONMODECH1,   ONE,     onSlot(15, 114)) \
    X(TRD15_MAINTSONICACQUSITIONPERIODECH1, ONE,     onSlot(15, 115)) \
    X(TRD15_MAINTSONICDOACQUISITIONCH1,     ONE,     onSlot(15, 116)) \
    X(TRD15_MAINTSONICRESETHISTORYCH1,      ONE,     onSlot(15, 117)) \
    X(TRD15_MAINTSONICFACREFVALVOLFLOWCH1,  ONE,     onSlot(15, 118)) \
    X(TRD15_MAINTSONICUSERREFVALVOLFLOWCH1, ONE,     onSlot(15, 119)) \
    X(TRD15_MAINTSONICACTVALVOLFLOWCH1,     ONE,     onSlot(15, 120)) \
    X(TRD15_MAINTSONICMINVALVOLFLOWCH1,     ONE,     onSlot(15, 121)) \
    X(TRD15_MAINTSONICMAXVALVOLFLOWCH1,     ONE,     onSlot(15, 122)) \
    X(TRD15_MAINTSONICHISTORYVOLFLOWCH1,    HISTORY, onSlot(15, 123)) \
    X(TRD15_MAINTSONICWARNLEVELVOLFLOWCH1,  ONE,     onSlot(15, 124)) \
    X(TRD15_MAINTSONICACTDEVVOLFLOWCH1,     ONE,     onSlot(15, 125)) \
    X(TRD15_MAINTSONICFACREFFLOWVELCH1,     ONE,     onSlot(15, 126)) \
    X(TRD15_MAINTSONICUSERREFFLOWVELCH1,    ONE,     onSlot(15, 127)) \
    X(TRD15_MAINTSONICACTFLOWVELCH1,        ONE,     onSlot(15, 128)) \
    X(TRD15_MAINTSONICMINFLOWVELCH1,        ONE,     onSlot(15, 129)) \
    X(TRD15_MAINTSONICMAXFLOWVELCH1,        ONE,     onSlot(15, 130)) \
    X(TRD15_MAINTSONICHISTORYFLOWVELCH1,    HISTORY, onSlot(15, 131)) \
    X(TRD15_MAINTSONICWARNLEVELFLOWVELCH1,  ONE,     onSlot(15, 132)) \
    X(TRD15_MAINTSONICACTDEVFLOWVELCH1,     ONE,     onSlot(15, 133))
// clang-format on

TRD_GROUP15_VOLUME_FLOW(TRD_COMMAND_PAIR)

}  // namespace

// Registers 23 rows as 46 commands at slot 15, with indices 111 to 133 and no gap. The first
// seven, 111 to 117, are single control variables. Two runs of eight follow, 118 to 125 and 126 to
// 133, and each has its HISTORY record in sixth place, at 123 and 131.
void registerTransducerMfrCommandsGroup15VolumeFlow(AttributeTableWriter& w)
{
    // The writer must stay named w, because TRD_REGISTER_PAIR refers to that name inside its body;
    // each row expands to two w.add calls.
    TRD_GROUP15_VOLUME_FLOW(TRD_REGISTER_PAIR)
}
