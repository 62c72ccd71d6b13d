// Transducer group 15, advanced diagnostics: the header, the symmetry record,
// the electronics temperature and the Reynolds-status record; read and write
// commands at slot 15.
#include "transducer_mfr/commands/command_rows.h"

namespace {

// clang-format off
#define TRD_GROUP15_HEADER(X) \
    X(TRD15_MAINSONICHEADEREEPROMERROR,  ONE,     onSlot(15, 18))  \
    X(TRD15_MAINTSONICFACREFVALSYM,      ONE,     onSlot(15, 87))  \
    X(TRD15_MAINTSONICUSERREFVALSYM,     ONE,     onSlot(15, 88))  \
    X(TRD15_MAINTSONICACTVALSYM,         ONE,     onSlot(15, 89))  \
    X(TRD15_MAINTSONICMINVALSYM,         ONE,     onSlot(15, 90))  \
    X(TRD15_MAINTSONICMAXVALSYM,         ONE,     onSlot(15, 91))  \
    X(TRD15_MAINTSONICHISTORYSYM,        HISTORY, onSlot(15, 92))  \
    X(TRD15_MAINTSONICWARNLEVELSYM,      ONE,     onSlot(15, 93))  \
    X(TRD15_MAINTSONICACTDEVSYM,         ONE,     onSlot(15, 94))  \
    X(TRD15_MAINTSONICACTTEMPELECT,      ONE,     onSlot(15, 96))  \
    X(TRD15_MAINTSONICMINTEMPELECT,      ONE,     onSlot(15, 97))  \
    X(TRD15_MAINTSONICMAXTEMPELECT,      ONE,     onSlot(15, 98))  \
    X(TRD15_MAINTSONICWARNLOWETEMPELECT, ONE,     onSlot(15, 100)) \
    X(TRD15_MAINTSONICWARNHIGHTEMPELECT, ONE,     onSlot(15, 101)) \
    X(TRD15_MAINTSONICFACREFVALREYSTAT,  ONE,     onSlot(15, 102)) \
    X(TRD15_MAINTSONICUSERREFVALREYSTAT, ONE,     onSlot(15, 103)) \
    X(TRD15_MAINTSONICACTVALREYSTAT,     ONE,     onSlot(15, 104)) \
    X(TRD15_MAINTSONICMINVALREYSTAT,     ONE,     onSlot(15, 105)) \
    X(TRD15_MAINTSONICMAXVALREYSTAT,     ONE,     onSlot(15, 106)) \
    X(TRD15_MAINTSONICHISTORYREYSTAT,    HISTORY, onSlot(15, 107)) \
    X(TRD15_MAINTSONICWARNLEVELREYSTAT,  ONE,     onSlot(15, 108)) \
    X(TRD15_MAINTSONICACTDEVREYSTAT,     ONE,     onSlot(15, 109))
// clang-format on

TRD_GROUP15_HEADER(TRD_COMMAND_PAIR)

}  // namespace

// Registers the 22 rows of TRD_GROUP15_HEADER as 44 commands, read before write for each row, in
// list order. The records it adds are the ones TRD_COMMAND_PAIR defined above from the same list,
// so adding or removing a row changes the definitions and the registrations together. For example,
// the HISTORY row TRD15_MAINTSONICHISTORYSYM at onSlot(15, 92) yields ten data items, _HIST0 to
// _HIST9, each with mask 0, and read_ and write_TRD15_MAINTSONICHISTORYSYM share them.
void registerTransducerMfrCommandsGroup15Header(AttributeTableWriter& w)
{
    // TRD_REGISTER_PAIR names the writer w inside its own body, so this parameter must keep the
    // name w or the expansion no longer compiles.
    TRD_GROUP15_HEADER(TRD_REGISTER_PAIR)
}
