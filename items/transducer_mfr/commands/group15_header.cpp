// Transducer group 15, advanced diagnostics: the header, the symmetry record,
// the electronics temperature and the Reynolds-status record; read and write
// commands at slot 15.
#include "fillers.h"
#include "transducer_mfr/commands/commands.h"

namespace {

// What each parameter transfers, in transfer order; a history its ten values,
// _HIST0 to _HIST9.
const DataItemRow TRD15_MAINSONICHEADEREEPROMERROR_items[] = {{item::TRD15_MAINSONICHEADEREEPROMERROR}};
const DataItemRow TRD15_MAINTSONICFACREFVALSYM_items[] = {{item::TRD15_MAINTSONICFACREFVALSYM}};
const DataItemRow TRD15_MAINTSONICUSERREFVALSYM_items[] = {{item::TRD15_MAINTSONICUSERREFVALSYM}};
const DataItemRow TRD15_MAINTSONICACTVALSYM_items[] = {{item::TRD15_MAINTSONICACTVALSYM}};
const DataItemRow TRD15_MAINTSONICMINVALSYM_items[] = {{item::TRD15_MAINTSONICMINVALSYM}};
const DataItemRow TRD15_MAINTSONICMAXVALSYM_items[] = {{item::TRD15_MAINTSONICMAXVALSYM}};
const DataItemRow TRD15_MAINTSONICHISTORYSYM_items[] = {
    {item::TRD15_MAINTSONICHISTORYSYM_HIST0}, {item::TRD15_MAINTSONICHISTORYSYM_HIST1},
    {item::TRD15_MAINTSONICHISTORYSYM_HIST2}, {item::TRD15_MAINTSONICHISTORYSYM_HIST3},
    {item::TRD15_MAINTSONICHISTORYSYM_HIST4}, {item::TRD15_MAINTSONICHISTORYSYM_HIST5},
    {item::TRD15_MAINTSONICHISTORYSYM_HIST6}, {item::TRD15_MAINTSONICHISTORYSYM_HIST7},
    {item::TRD15_MAINTSONICHISTORYSYM_HIST8}, {item::TRD15_MAINTSONICHISTORYSYM_HIST9}
};
const DataItemRow TRD15_MAINTSONICWARNLEVELSYM_items[] = {{item::TRD15_MAINTSONICWARNLEVELSYM}};
const DataItemRow TRD15_MAINTSONICACTDEVSYM_items[] = {{item::TRD15_MAINTSONICACTDEVSYM}};
const DataItemRow TRD15_MAINTSONICACTTEMPELECT_items[] = {{item::TRD15_MAINTSONICACTTEMPELECT}};
const DataItemRow TRD15_MAINTSONICMINTEMPELECT_items[] = {{item::TRD15_MAINTSONICMINTEMPELECT}};
const DataItemRow TRD15_MAINTSONICMAXTEMPELECT_items[] = {{item::TRD15_MAINTSONICMAXTEMPELECT}};
const DataItemRow TRD15_MAINTSONICWARNLOWETEMPELECT_items[] = {{item::TRD15_MAINTSONICWARNLOWETEMPELECT}};
const DataItemRow TRD15_MAINTSONICWARNHIGHTEMPELECT_items[] = {{item::TRD15_MAINTSONICWARNHIGHTEMPELECT}};
const DataItemRow TRD15_MAINTSONICFACREFVALREYSTAT_items[] = {{item::TRD15_MAINTSONICFACREFVALREYSTAT}};
const DataItemRow TRD15_MAINTSONICUSERREFVALREYSTAT_items[] = {{item::TRD15_MAINTSONICUSERREFVALREYSTAT}};
const DataItemRow TRD15_MAINTSONICACTVALREYSTAT_items[] = {{item::TRD15_MAINTSONICACTVALREYSTAT}};
const DataItemRow TRD15_MAINTSONICMINVALREYSTAT_items[] = {{item::TRD15_MAINTSONICMINVALREYSTAT}};
const DataItemRow TRD15_MAINTSONICMAXVALREYSTAT_items[] = {{item::TRD15_MAINTSONICMAXVALREYSTAT}};
const DataItemRow TRD15_MAINTSONICHISTORYREYSTAT_items[] = {
    {item::TRD15_MAINTSONICHISTORYREYSTAT_HIST0}, {item::TRD15_MAINTSONICHISTORYREYSTAT_HIST1},
    {item::TRD15_MAINTSONICHISTORYREYSTAT_HIST2}, {item::TRD15_MAINTSONICHISTORYREYSTAT_HIST3},
    {item::TRD15_MAINTSONICHISTORYREYSTAT_HIST4}, {item::TRD15_MAINTSONICHISTORYREYSTAT_HIST5},
    {item::TRD15_MAINTSONICHISTORYREYSTAT_HIST6}, {item::TRD15_MAINTSONICHISTORYREYSTAT_HIST7},
    {item::TRD15_MAINTSONICHISTORYREYSTAT_HIST8}, {item::TRD15_MAINTSONICHISTORYREYSTAT_HIST9}
};
const DataItemRow TRD15_MAINTSONICWARNLEVELREYSTAT_items[] = {{item::TRD15_MAINTSONICWARNLEVELREYSTAT}};
const DataItemRow TRD15_MAINTSONICACTDEVREYSTAT_items[] = {{item::TRD15_MAINTSONICACTDEVREYSTAT}};

const CommandRecord read_TRD15_MAINSONICHEADEREEPROMERROR{
    .id = item::read_TRD15_MAINSONICHEADEREEPROMERROR, .slot = 15, .index = 18, .operation = CommandOperation::Read,
    .items = TRD15_MAINSONICHEADEREEPROMERROR_items};
const CommandRecord write_TRD15_MAINSONICHEADEREEPROMERROR{
    .id = item::write_TRD15_MAINSONICHEADEREEPROMERROR, .slot = 15, .index = 18, .operation = CommandOperation::Write,
    .items = TRD15_MAINSONICHEADEREEPROMERROR_items};
const CommandRecord read_TRD15_MAINTSONICFACREFVALSYM{
    .id = item::read_TRD15_MAINTSONICFACREFVALSYM, .slot = 15, .index = 87, .operation = CommandOperation::Read,
    .items = TRD15_MAINTSONICFACREFVALSYM_items};
const CommandRecord write_TRD15_MAINTSONICFACREFVALSYM{
    .id = item::write_TRD15_MAINTSONICFACREFVALSYM, .slot = 15, .index = 87, .operation = CommandOperation::Write,
    .items = TRD15_MAINTSONICFACREFVALSYM_items};
const CommandRecord read_TRD15_MAINTSONICUSERREFVALSYM{
    .id = item::read_TRD15_MAINTSONICUSERREFVALSYM, .slot = 15, .index = 88, .operation = CommandOperation::Read,
    .items = TRD15_MAINTSONICUSERREFVALSYM_items};
const CommandRecord write_TRD15_MAINTSONICUSERREFVALSYM{
    .id = item::write_TRD15_MAINTSONICUSERREFVALSYM, .slot = 15, .index = 88, .operation = CommandOperation::Write,
    .items = TRD15_MAINTSONICUSERREFVALSYM_items};
const CommandRecord read_TRD15_MAINTSONICACTVALSYM{
    .id = item::read_TRD15_MAINTSONICACTVALSYM, .slot = 15, .index = 89, .operation = CommandOperation::Read,
    .items = TRD15_MAINTSONICACTVALSYM_items};
const CommandRecord write_TRD15_MAINTSONICACTVALSYM{
    .id = item::write_TRD15_MAINTSONICACTVALSYM, .slot = 15, .index = 89, .operation = CommandOperation::Write,
    .items = TRD15_MAINTSONICACTVALSYM_items};
const CommandRecord read_TRD15_MAINTSONICMINVALSYM{
    .id = item::read_TRD15_MAINTSONICMINVALSYM, .slot = 15, .index = 90, .operation = CommandOperation::Read,
    .items = TRD15_MAINTSONICMINVALSYM_items};
const CommandRecord write_TRD15_MAINTSONICMINVALSYM{
    .id = item::write_TRD15_MAINTSONICMINVALSYM, .slot = 15, .index = 90, .operation = CommandOperation::Write,
    .items = TRD15_MAINTSONICMINVALSYM_items};
const CommandRecord read_TRD15_MAINTSONICMAXVALSYM{
    .id = item::read_TRD15_MAINTSONICMAXVALSYM, .slot = 15, .index = 91, .operation = CommandOperation::Read,
    .items = TRD15_MAINTSONICMAXVALSYM_items};
const CommandRecord write_TRD15_MAINTSONICMAXVALSYM{
    .id = item::write_TRD15_MAINTSONICMAXVALSYM, .slot = 15, .index = 91, .operation = CommandOperation::Write,
    .items = TRD15_MAINTSONICMAXVALSYM_items};
const CommandRecord read_TRD15_MAINTSONICHISTORYSYM{
    .id = item::read_TRD15_MAINTSONICHISTORYSYM, .slot = 15, .index = 92, .operation = CommandOperation::Read,
    .items = TRD15_MAINTSONICHISTORYSYM_items};
const CommandRecord write_TRD15_MAINTSONICHISTORYSYM{
    .id = item::write_TRD15_MAINTSONICHISTORYSYM, .slot = 15, .index = 92, .operation = CommandOperation::Write,
    .items = TRD15_MAINTSONICHISTORYSYM_items};
const CommandRecord read_TRD15_MAINTSONICWARNLEVELSYM{
    .id = item::read_TRD15_MAINTSONICWARNLEVELSYM, .slot = 15, .index = 93, .operation = CommandOperation::Read,
    .items = TRD15_MAINTSONICWARNLEVELSYM_items};
const CommandRecord write_TRD15_MAINTSONICWARNLEVELSYM{
    .id = item::write_TRD15_MAINTSONICWARNLEVELSYM, .slot = 15, .index = 93, .operation = CommandOperation::Write,
    .items = TRD15_MAINTSONICWARNLEVELSYM_items};
const CommandRecord read_TRD15_MAINTSONICACTDEVSYM{
    .id = item::read_TRD15_MAINTSONICACTDEVSYM, .slot = 15, .index = 94, .operation = CommandOperation::Read,
    .items = TRD15_MAINTSONICACTDEVSYM_items};
const CommandRecord write_TRD15_MAINTSONICACTDEVSYM{
    .id = item::write_TRD15_MAINTSONICACTDEVSYM, .slot = 15, .index = 94, .operation = CommandOperation::Write,
    .items = TRD15_MAINTSONICACTDEVSYM_items};
const CommandRecord read_TRD15_MAINTSONICACTTEMPELECT{
    .id = item::read_TRD15_MAINTSONICACTTEMPELECT, .slot = 15, .index = 96, .operation = CommandOperation::Read,
    .items = TRD15_MAINTSONICACTTEMPELECT_items};
const CommandRecord write_TRD15_MAINTSONICACTTEMPELECT{
    .id = item::write_TRD15_MAINTSONICACTTEMPELECT, .slot = 15, .index = 96, .operation = CommandOperation::Write,
    .items = TRD15_MAINTSONICACTTEMPELECT_items};
const CommandRecord read_TRD15_MAINTSONICMINTEMPELECT{
    .id = item::read_TRD15_MAINTSONICMINTEMPELECT, .slot = 15, .index = 97, .operation = CommandOperation::Read,
    .items = TRD15_MAINTSONICMINTEMPELECT_items};
const CommandRecord write_TRD15_MAINTSONICMINTEMPELECT{
    .id = item::write_TRD15_MAINTSONICMINTEMPELECT, .slot = 15, .index = 97, .operation = CommandOperation::Write,
    .items = TRD15_MAINTSONICMINTEMPELECT_items};
const CommandRecord read_TRD15_MAINTSONICMAXTEMPELECT{
    .id = item::read_TRD15_MAINTSONICMAXTEMPELECT, .slot = 15, .index = 98, .operation = CommandOperation::Read,
    .items = TRD15_MAINTSONICMAXTEMPELECT_items};
const CommandRecord write_TRD15_MAINTSONICMAXTEMPELECT{
    .id = item::write_TRD15_MAINTSONICMAXTEMPELECT, .slot = 15, .index = 98, .operation = CommandOperation::Write,
    .items = TRD15_MAINTSONICMAXTEMPELECT_items};
const CommandRecord read_TRD15_MAINTSONICWARNLOWETEMPELECT{
    .id = item::read_TRD15_MAINTSONICWARNLOWETEMPELECT, .slot = 15, .index = 100, .operation = CommandOperation::Read,
    .items = TRD15_MAINTSONICWARNLOWETEMPELECT_items};
const CommandRecord write_TRD15_MAINTSONICWARNLOWETEMPELECT{
    .id = item::write_TRD15_MAINTSONICWARNLOWETEMPELECT, .slot = 15, .index = 100, .operation = CommandOperation::Write,
    .items = TRD15_MAINTSONICWARNLOWETEMPELECT_items};
const CommandRecord read_TRD15_MAINTSONICWARNHIGHTEMPELECT{
    .id = item::read_TRD15_MAINTSONICWARNHIGHTEMPELECT, .slot = 15, .index = 101, .operation = CommandOperation::Read,
    .items = TRD15_MAINTSONICWARNHIGHTEMPELECT_items};
const CommandRecord write_TRD15_MAINTSONICWARNHIGHTEMPELECT{
    .id = item::write_TRD15_MAINTSONICWARNHIGHTEMPELECT, .slot = 15, .index = 101, .operation = CommandOperation::Write,
    .items = TRD15_MAINTSONICWARNHIGHTEMPELECT_items};
const CommandRecord read_TRD15_MAINTSONICFACREFVALREYSTAT{
    .id = item::read_TRD15_MAINTSONICFACREFVALREYSTAT, .slot = 15, .index = 102, .operation = CommandOperation::Read,
    .items = TRD15_MAINTSONICFACREFVALREYSTAT_items};
const CommandRecord write_TRD15_MAINTSONICFACREFVALREYSTAT{
    .id = item::write_TRD15_MAINTSONICFACREFVALREYSTAT, .slot = 15, .index = 102, .operation = CommandOperation::Write,
    .items = TRD15_MAINTSONICFACREFVALREYSTAT_items};
const CommandRecord read_TRD15_MAINTSONICUSERREFVALREYSTAT{
    .id = item::read_TRD15_MAINTSONICUSERREFVALREYSTAT, .slot = 15, .index = 103, .operation = CommandOperation::Read,
    .items = TRD15_MAINTSONICUSERREFVALREYSTAT_items};
const CommandRecord write_TRD15_MAINTSONICUSERREFVALREYSTAT{
    .id = item::write_TRD15_MAINTSONICUSERREFVALREYSTAT, .slot = 15, .index = 103, .operation = CommandOperation::Write,
    .items = TRD15_MAINTSONICUSERREFVALREYSTAT_items};
const CommandRecord read_TRD15_MAINTSONICACTVALREYSTAT{
    .id = item::read_TRD15_MAINTSONICACTVALREYSTAT, .slot = 15, .index = 104, .operation = CommandOperation::Read,
    .items = TRD15_MAINTSONICACTVALREYSTAT_items};
const CommandRecord write_TRD15_MAINTSONICACTVALREYSTAT{
    .id = item::write_TRD15_MAINTSONICACTVALREYSTAT, .slot = 15, .index = 104, .operation = CommandOperation::Write,
    .items = TRD15_MAINTSONICACTVALREYSTAT_items};
const CommandRecord read_TRD15_MAINTSONICMINVALREYSTAT{
    .id = item::read_TRD15_MAINTSONICMINVALREYSTAT, .slot = 15, .index = 105, .operation = CommandOperation::Read,
    .items = TRD15_MAINTSONICMINVALREYSTAT_items};
const CommandRecord write_TRD15_MAINTSONICMINVALREYSTAT{
    .id = item::write_TRD15_MAINTSONICMINVALREYSTAT, .slot = 15, .index = 105, .operation = CommandOperation::Write,
    .items = TRD15_MAINTSONICMINVALREYSTAT_items};
const CommandRecord read_TRD15_MAINTSONICMAXVALREYSTAT{
    .id = item::read_TRD15_MAINTSONICMAXVALREYSTAT, .slot = 15, .index = 106, .operation = CommandOperation::Read,
    .items = TRD15_MAINTSONICMAXVALREYSTAT_items};
const CommandRecord write_TRD15_MAINTSONICMAXVALREYSTAT{
    .id = item::write_TRD15_MAINTSONICMAXVALREYSTAT, .slot = 15, .index = 106, .operation = CommandOperation::Write,
    .items = TRD15_MAINTSONICMAXVALREYSTAT_items};
const CommandRecord read_TRD15_MAINTSONICHISTORYREYSTAT{
    .id = item::read_TRD15_MAINTSONICHISTORYREYSTAT, .slot = 15, .index = 107, .operation = CommandOperation::Read,
    .items = TRD15_MAINTSONICHISTORYREYSTAT_items};
const CommandRecord write_TRD15_MAINTSONICHISTORYREYSTAT{
    .id = item::write_TRD15_MAINTSONICHISTORYREYSTAT, .slot = 15, .index = 107, .operation = CommandOperation::Write,
    .items = TRD15_MAINTSONICHISTORYREYSTAT_items};
const CommandRecord read_TRD15_MAINTSONICWARNLEVELREYSTAT{
    .id = item::read_TRD15_MAINTSONICWARNLEVELREYSTAT, .slot = 15, .index = 108, .operation = CommandOperation::Read,
    .items = TRD15_MAINTSONICWARNLEVELREYSTAT_items};
const CommandRecord write_TRD15_MAINTSONICWARNLEVELREYSTAT{
    .id = item::write_TRD15_MAINTSONICWARNLEVELREYSTAT, .slot = 15, .index = 108, .operation = CommandOperation::Write,
    .items = TRD15_MAINTSONICWARNLEVELREYSTAT_items};
const CommandRecord read_TRD15_MAINTSONICACTDEVREYSTAT{
    .id = item::read_TRD15_MAINTSONICACTDEVREYSTAT, .slot = 15, .index = 109, .operation = CommandOperation::Read,
    .items = TRD15_MAINTSONICACTDEVREYSTAT_items};
const CommandRecord write_TRD15_MAINTSONICACTDEVREYSTAT{
    .id = item::write_TRD15_MAINTSONICACTDEVREYSTAT, .slot = 15, .index = 109, .operation = CommandOperation::Write,
    .items = TRD15_MAINTSONICACTDEVREYSTAT_items};

}  // namespace

void registerTransducerMfrCommandsGroup15Header(AttributeTableWriter& w)
{
    w.add(read_TRD15_MAINSONICHEADEREEPROMERROR);
    w.add(write_TRD15_MAINSONICHEADEREEPROMERROR);
    w.add(read_TRD15_MAINTSONICFACREFVALSYM);
    w.add(write_TRD15_MAINTSONICFACREFVALSYM);
    w.add(read_TRD15_MAINTSONICUSERREFVALSYM);
    w.add(write_TRD15_MAINTSONICUSERREFVALSYM);
    w.add(read_TRD15_MAINTSONICACTVALSYM);
    w.add(write_TRD15_MAINTSONICACTVALSYM);
    w.add(read_TRD15_MAINTSONICMINVALSYM);
    w.add(write_TRD15_MAINTSONICMINVALSYM);
    w.add(read_TRD15_MAINTSONICMAXVALSYM);
    w.add(write_TRD15_MAINTSONICMAXVALSYM);
    w.add(read_TRD15_MAINTSONICHISTORYSYM);
    w.add(write_TRD15_MAINTSONICHISTORYSYM);
    w.add(read_TRD15_MAINTSONICWARNLEVELSYM);
    w.add(write_TRD15_MAINTSONICWARNLEVELSYM);
    w.add(read_TRD15_MAINTSONICACTDEVSYM);
    w.add(write_TRD15_MAINTSONICACTDEVSYM);
    w.add(read_TRD15_MAINTSONICACTTEMPELECT);
    w.add(write_TRD15_MAINTSONICACTTEMPELECT);
    w.add(read_TRD15_MAINTSONICMINTEMPELECT);
    w.add(write_TRD15_MAINTSONICMINTEMPELECT);
    w.add(read_TRD15_MAINTSONICMAXTEMPELECT);
    w.add(write_TRD15_MAINTSONICMAXTEMPELECT);
    w.add(read_TRD15_MAINTSONICWARNLOWETEMPELECT);
    w.add(write_TRD15_MAINTSONICWARNLOWETEMPELECT);
    w.add(read_TRD15_MAINTSONICWARNHIGHTEMPELECT);
    w.add(write_TRD15_MAINTSONICWARNHIGHTEMPELECT);
    w.add(read_TRD15_MAINTSONICFACREFVALREYSTAT);
    w.add(write_TRD15_MAINTSONICFACREFVALREYSTAT);
    w.add(read_TRD15_MAINTSONICUSERREFVALREYSTAT);
    w.add(write_TRD15_MAINTSONICUSERREFVALREYSTAT);
    w.add(read_TRD15_MAINTSONICACTVALREYSTAT);
    w.add(write_TRD15_MAINTSONICACTVALREYSTAT);
    w.add(read_TRD15_MAINTSONICMINVALREYSTAT);
    w.add(write_TRD15_MAINTSONICMINVALREYSTAT);
    w.add(read_TRD15_MAINTSONICMAXVALREYSTAT);
    w.add(write_TRD15_MAINTSONICMAXVALREYSTAT);
    w.add(read_TRD15_MAINTSONICHISTORYREYSTAT);
    w.add(write_TRD15_MAINTSONICHISTORYREYSTAT);
    w.add(read_TRD15_MAINTSONICWARNLEVELREYSTAT);
    w.add(write_TRD15_MAINTSONICWARNLEVELREYSTAT);
    w.add(read_TRD15_MAINTSONICACTDEVREYSTAT);
    w.add(write_TRD15_MAINTSONICACTDEVREYSTAT);
}
