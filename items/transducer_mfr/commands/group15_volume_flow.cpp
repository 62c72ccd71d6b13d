// Transducer group 15, advanced diagnostics of channel 1: the monitoring
// controls and the volume-flow and flow-velocity records; read and write
// commands at slot 15.
#include "fillers.h"
#include "transducer_mfr/commands/commands.h"

namespace {

// What each parameter transfers, in transfer order; a history its ten values,
// _HIST0 to _HIST9.
const DataItemRow TRD15_MAINTSONICREFCONDUSERCH1_items[] = {{item::TRD15_MAINTSONICREFCONDUSERCH1}};
const DataItemRow TRD15_MAINTSONICSELECTREFCONDCH1_items[] = {{item::TRD15_MAINTSONICSELECTREFCONDCH1}};
const DataItemRow TRD15_MAINTSONICWARNINGMODECH1_items[] = {{item::TRD15_MAINTSONICWARNINGMODECH1}};
const DataItemRow TRD15_MAINTSONICACQUSIITIONMODECH1_items[] = {{item::TRD15_MAINTSONICACQUSIITIONMODECH1}};
const DataItemRow TRD15_MAINTSONICACQUSITIONPERIODECH1_items[] = {{item::TRD15_MAINTSONICACQUSITIONPERIODECH1}};
const DataItemRow TRD15_MAINTSONICDOACQUISITIONCH1_items[] = {{item::TRD15_MAINTSONICDOACQUISITIONCH1}};
const DataItemRow TRD15_MAINTSONICRESETHISTORYCH1_items[] = {{item::TRD15_MAINTSONICRESETHISTORYCH1}};
const DataItemRow TRD15_MAINTSONICFACREFVALVOLFLOWCH1_items[] = {{item::TRD15_MAINTSONICFACREFVALVOLFLOWCH1}};
const DataItemRow TRD15_MAINTSONICUSERREFVALVOLFLOWCH1_items[] = {{item::TRD15_MAINTSONICUSERREFVALVOLFLOWCH1}};
const DataItemRow TRD15_MAINTSONICACTVALVOLFLOWCH1_items[] = {{item::TRD15_MAINTSONICACTVALVOLFLOWCH1}};
const DataItemRow TRD15_MAINTSONICMINVALVOLFLOWCH1_items[] = {{item::TRD15_MAINTSONICMINVALVOLFLOWCH1}};
const DataItemRow TRD15_MAINTSONICMAXVALVOLFLOWCH1_items[] = {{item::TRD15_MAINTSONICMAXVALVOLFLOWCH1}};
const DataItemRow TRD15_MAINTSONICHISTORYVOLFLOWCH1_items[] = {
    {item::TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST0}, {item::TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST1},
    {item::TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST2}, {item::TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST3},
    {item::TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST4}, {item::TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST5},
    {item::TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST6}, {item::TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST7},
    {item::TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST8}, {item::TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST9}
};
const DataItemRow TRD15_MAINTSONICWARNLEVELVOLFLOWCH1_items[] = {{item::TRD15_MAINTSONICWARNLEVELVOLFLOWCH1}};
const DataItemRow TRD15_MAINTSONICACTDEVVOLFLOWCH1_items[] = {{item::TRD15_MAINTSONICACTDEVVOLFLOWCH1}};
const DataItemRow TRD15_MAINTSONICFACREFFLOWVELCH1_items[] = {{item::TRD15_MAINTSONICFACREFFLOWVELCH1}};
const DataItemRow TRD15_MAINTSONICUSERREFFLOWVELCH1_items[] = {{item::TRD15_MAINTSONICUSERREFFLOWVELCH1}};
const DataItemRow TRD15_MAINTSONICACTFLOWVELCH1_items[] = {{item::TRD15_MAINTSONICACTFLOWVELCH1}};
const DataItemRow TRD15_MAINTSONICMINFLOWVELCH1_items[] = {{item::TRD15_MAINTSONICMINFLOWVELCH1}};
const DataItemRow TRD15_MAINTSONICMAXFLOWVELCH1_items[] = {{item::TRD15_MAINTSONICMAXFLOWVELCH1}};
const DataItemRow TRD15_MAINTSONICHISTORYFLOWVELCH1_items[] = {
    {item::TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST0}, {item::TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST1},
    {item::TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST2}, {item::TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST3},
    {item::TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST4}, {item::TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST5},
    {item::TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST6}, {item::TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST7},
    {item::TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST8}, {item::TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST9}
};
const DataItemRow TRD15_MAINTSONICWARNLEVELFLOWVELCH1_items[] = {{item::TRD15_MAINTSONICWARNLEVELFLOWVELCH1}};
const DataItemRow TRD15_MAINTSONICACTDEVFLOWVELCH1_items[] = {{item::TRD15_MAINTSONICACTDEVFLOWVELCH1}};

const CommandRecord read_TRD15_MAINTSONICREFCONDUSERCH1{
    .id = item::read_TRD15_MAINTSONICREFCONDUSERCH1, .slot = 15, .index = 111, .operation = CommandOperation::Read,
    .items = TRD15_MAINTSONICREFCONDUSERCH1_items};
const CommandRecord write_TRD15_MAINTSONICREFCONDUSERCH1{
    .id = item::write_TRD15_MAINTSONICREFCONDUSERCH1, .slot = 15, .index = 111, .operation = CommandOperation::Write,
    .items = TRD15_MAINTSONICREFCONDUSERCH1_items};
const CommandRecord read_TRD15_MAINTSONICSELECTREFCONDCH1{
    .id = item::read_TRD15_MAINTSONICSELECTREFCONDCH1, .slot = 15, .index = 112, .operation = CommandOperation::Read,
    .items = TRD15_MAINTSONICSELECTREFCONDCH1_items};
const CommandRecord write_TRD15_MAINTSONICSELECTREFCONDCH1{
    .id = item::write_TRD15_MAINTSONICSELECTREFCONDCH1, .slot = 15, .index = 112, .operation = CommandOperation::Write,
    .items = TRD15_MAINTSONICSELECTREFCONDCH1_items};
const CommandRecord read_TRD15_MAINTSONICWARNINGMODECH1{
    .id = item::read_TRD15_MAINTSONICWARNINGMODECH1, .slot = 15, .index = 113, .operation = CommandOperation::Read,
    .items = TRD15_MAINTSONICWARNINGMODECH1_items};
const CommandRecord write_TRD15_MAINTSONICWARNINGMODECH1{
    .id = item::write_TRD15_MAINTSONICWARNINGMODECH1, .slot = 15, .index = 113, .operation = CommandOperation::Write,
    .items = TRD15_MAINTSONICWARNINGMODECH1_items};
const CommandRecord read_TRD15_MAINTSONICACQUSIITIONMODECH1{
    .id = item::read_TRD15_MAINTSONICACQUSIITIONMODECH1, .slot = 15, .index = 114, .operation = CommandOperation::Read,
    .items = TRD15_MAINTSONICACQUSIITIONMODECH1_items};
const CommandRecord write_TRD15_MAINTSONICACQUSIITIONMODECH1{
    .id = item::write_TRD15_MAINTSONICACQUSIITIONMODECH1, .slot = 15, .index = 114, .operation = CommandOperation::Write,
    .items = TRD15_MAINTSONICACQUSIITIONMODECH1_items};
const CommandRecord read_TRD15_MAINTSONICACQUSITIONPERIODECH1{
    .id = item::read_TRD15_MAINTSONICACQUSITIONPERIODECH1, .slot = 15, .index = 115, .operation = CommandOperation::Read,
    .items = TRD15_MAINTSONICACQUSITIONPERIODECH1_items};
const CommandRecord write_TRD15_MAINTSONICACQUSITIONPERIODECH1{
    .id = item::write_TRD15_MAINTSONICACQUSITIONPERIODECH1, .slot = 15, .index = 115, .operation = CommandOperation::Write,
    .items = TRD15_MAINTSONICACQUSITIONPERIODECH1_items};
const CommandRecord read_TRD15_MAINTSONICDOACQUISITIONCH1{
    .id = item::read_TRD15_MAINTSONICDOACQUISITIONCH1, .slot = 15, .index = 116, .operation = CommandOperation::Read,
    .items = TRD15_MAINTSONICDOACQUISITIONCH1_items};
const CommandRecord write_TRD15_MAINTSONICDOACQUISITIONCH1{
    .id = item::write_TRD15_MAINTSONICDOACQUISITIONCH1, .slot = 15, .index = 116, .operation = CommandOperation::Write,
    .items = TRD15_MAINTSONICDOACQUISITIONCH1_items};
const CommandRecord read_TRD15_MAINTSONICRESETHISTORYCH1{
    .id = item::read_TRD15_MAINTSONICRESETHISTORYCH1, .slot = 15, .index = 117, .operation = CommandOperation::Read,
    .items = TRD15_MAINTSONICRESETHISTORYCH1_items};
const CommandRecord write_TRD15_MAINTSONICRESETHISTORYCH1{
    .id = item::write_TRD15_MAINTSONICRESETHISTORYCH1, .slot = 15, .index = 117, .operation = CommandOperation::Write,
    .items = TRD15_MAINTSONICRESETHISTORYCH1_items};
const CommandRecord read_TRD15_MAINTSONICFACREFVALVOLFLOWCH1{
    .id = item::read_TRD15_MAINTSONICFACREFVALVOLFLOWCH1, .slot = 15, .index = 118, .operation = CommandOperation::Read,
    .items = TRD15_MAINTSONICFACREFVALVOLFLOWCH1_items};
const CommandRecord write_TRD15_MAINTSONICFACREFVALVOLFLOWCH1{
    .id = item::write_TRD15_MAINTSONICFACREFVALVOLFLOWCH1, .slot = 15, .index = 118, .operation = CommandOperation::Write,
    .items = TRD15_MAINTSONICFACREFVALVOLFLOWCH1_items};
const CommandRecord read_TRD15_MAINTSONICUSERREFVALVOLFLOWCH1{
    .id = item::read_TRD15_MAINTSONICUSERREFVALVOLFLOWCH1, .slot = 15, .index = 119, .operation = CommandOperation::Read,
    .items = TRD15_MAINTSONICUSERREFVALVOLFLOWCH1_items};
const CommandRecord write_TRD15_MAINTSONICUSERREFVALVOLFLOWCH1{
    .id = item::write_TRD15_MAINTSONICUSERREFVALVOLFLOWCH1, .slot = 15, .index = 119, .operation = CommandOperation::Write,
    .items = TRD15_MAINTSONICUSERREFVALVOLFLOWCH1_items};
const CommandRecord read_TRD15_MAINTSONICACTVALVOLFLOWCH1{
    .id = item::read_TRD15_MAINTSONICACTVALVOLFLOWCH1, .slot = 15, .index = 120, .operation = CommandOperation::Read,
    .items = TRD15_MAINTSONICACTVALVOLFLOWCH1_items};
const CommandRecord write_TRD15_MAINTSONICACTVALVOLFLOWCH1{
    .id = item::write_TRD15_MAINTSONICACTVALVOLFLOWCH1, .slot = 15, .index = 120, .operation = CommandOperation::Write,
    .items = TRD15_MAINTSONICACTVALVOLFLOWCH1_items};
const CommandRecord read_TRD15_MAINTSONICMINVALVOLFLOWCH1{
    .id = item::read_TRD15_MAINTSONICMINVALVOLFLOWCH1, .slot = 15, .index = 121, .operation = CommandOperation::Read,
    .items = TRD15_MAINTSONICMINVALVOLFLOWCH1_items};
const CommandRecord write_TRD15_MAINTSONICMINVALVOLFLOWCH1{
    .id = item::write_TRD15_MAINTSONICMINVALVOLFLOWCH1, .slot = 15, .index = 121, .operation = CommandOperation::Write,
    .items = TRD15_MAINTSONICMINVALVOLFLOWCH1_items};
const CommandRecord read_TRD15_MAINTSONICMAXVALVOLFLOWCH1{
    .id = item::read_TRD15_MAINTSONICMAXVALVOLFLOWCH1, .slot = 15, .index = 122, .operation = CommandOperation::Read,
    .items = TRD15_MAINTSONICMAXVALVOLFLOWCH1_items};
const CommandRecord write_TRD15_MAINTSONICMAXVALVOLFLOWCH1{
    .id = item::write_TRD15_MAINTSONICMAXVALVOLFLOWCH1, .slot = 15, .index = 122, .operation = CommandOperation::Write,
    .items = TRD15_MAINTSONICMAXVALVOLFLOWCH1_items};
const CommandRecord read_TRD15_MAINTSONICHISTORYVOLFLOWCH1{
    .id = item::read_TRD15_MAINTSONICHISTORYVOLFLOWCH1, .slot = 15, .index = 123, .operation = CommandOperation::Read,
    .items = TRD15_MAINTSONICHISTORYVOLFLOWCH1_items};
const CommandRecord write_TRD15_MAINTSONICHISTORYVOLFLOWCH1{
    .id = item::write_TRD15_MAINTSONICHISTORYVOLFLOWCH1, .slot = 15, .index = 123, .operation = CommandOperation::Write,
    .items = TRD15_MAINTSONICHISTORYVOLFLOWCH1_items};
const CommandRecord read_TRD15_MAINTSONICWARNLEVELVOLFLOWCH1{
    .id = item::read_TRD15_MAINTSONICWARNLEVELVOLFLOWCH1, .slot = 15, .index = 124, .operation = CommandOperation::Read,
    .items = TRD15_MAINTSONICWARNLEVELVOLFLOWCH1_items};
const CommandRecord write_TRD15_MAINTSONICWARNLEVELVOLFLOWCH1{
    .id = item::write_TRD15_MAINTSONICWARNLEVELVOLFLOWCH1, .slot = 15, .index = 124, .operation = CommandOperation::Write,
    .items = TRD15_MAINTSONICWARNLEVELVOLFLOWCH1_items};
const CommandRecord read_TRD15_MAINTSONICACTDEVVOLFLOWCH1{
    .id = item::read_TRD15_MAINTSONICACTDEVVOLFLOWCH1, .slot = 15, .index = 125, .operation = CommandOperation::Read,
    .items = TRD15_MAINTSONICACTDEVVOLFLOWCH1_items};
const CommandRecord write_TRD15_MAINTSONICACTDEVVOLFLOWCH1{
    .id = item::write_TRD15_MAINTSONICACTDEVVOLFLOWCH1, .slot = 15, .index = 125, .operation = CommandOperation::Write,
    .items = TRD15_MAINTSONICACTDEVVOLFLOWCH1_items};
const CommandRecord read_TRD15_MAINTSONICFACREFFLOWVELCH1{
    .id = item::read_TRD15_MAINTSONICFACREFFLOWVELCH1, .slot = 15, .index = 126, .operation = CommandOperation::Read,
    .items = TRD15_MAINTSONICFACREFFLOWVELCH1_items};
const CommandRecord write_TRD15_MAINTSONICFACREFFLOWVELCH1{
    .id = item::write_TRD15_MAINTSONICFACREFFLOWVELCH1, .slot = 15, .index = 126, .operation = CommandOperation::Write,
    .items = TRD15_MAINTSONICFACREFFLOWVELCH1_items};
const CommandRecord read_TRD15_MAINTSONICUSERREFFLOWVELCH1{
    .id = item::read_TRD15_MAINTSONICUSERREFFLOWVELCH1, .slot = 15, .index = 127, .operation = CommandOperation::Read,
    .items = TRD15_MAINTSONICUSERREFFLOWVELCH1_items};
const CommandRecord write_TRD15_MAINTSONICUSERREFFLOWVELCH1{
    .id = item::write_TRD15_MAINTSONICUSERREFFLOWVELCH1, .slot = 15, .index = 127, .operation = CommandOperation::Write,
    .items = TRD15_MAINTSONICUSERREFFLOWVELCH1_items};
const CommandRecord read_TRD15_MAINTSONICACTFLOWVELCH1{
    .id = item::read_TRD15_MAINTSONICACTFLOWVELCH1, .slot = 15, .index = 128, .operation = CommandOperation::Read,
    .items = TRD15_MAINTSONICACTFLOWVELCH1_items};
const CommandRecord write_TRD15_MAINTSONICACTFLOWVELCH1{
    .id = item::write_TRD15_MAINTSONICACTFLOWVELCH1, .slot = 15, .index = 128, .operation = CommandOperation::Write,
    .items = TRD15_MAINTSONICACTFLOWVELCH1_items};
const CommandRecord read_TRD15_MAINTSONICMINFLOWVELCH1{
    .id = item::read_TRD15_MAINTSONICMINFLOWVELCH1, .slot = 15, .index = 129, .operation = CommandOperation::Read,
    .items = TRD15_MAINTSONICMINFLOWVELCH1_items};
const CommandRecord write_TRD15_MAINTSONICMINFLOWVELCH1{
    .id = item::write_TRD15_MAINTSONICMINFLOWVELCH1, .slot = 15, .index = 129, .operation = CommandOperation::Write,
    .items = TRD15_MAINTSONICMINFLOWVELCH1_items};
const CommandRecord read_TRD15_MAINTSONICMAXFLOWVELCH1{
    .id = item::read_TRD15_MAINTSONICMAXFLOWVELCH1, .slot = 15, .index = 130, .operation = CommandOperation::Read,
    .items = TRD15_MAINTSONICMAXFLOWVELCH1_items};
const CommandRecord write_TRD15_MAINTSONICMAXFLOWVELCH1{
    .id = item::write_TRD15_MAINTSONICMAXFLOWVELCH1, .slot = 15, .index = 130, .operation = CommandOperation::Write,
    .items = TRD15_MAINTSONICMAXFLOWVELCH1_items};
const CommandRecord read_TRD15_MAINTSONICHISTORYFLOWVELCH1{
    .id = item::read_TRD15_MAINTSONICHISTORYFLOWVELCH1, .slot = 15, .index = 131, .operation = CommandOperation::Read,
    .items = TRD15_MAINTSONICHISTORYFLOWVELCH1_items};
const CommandRecord write_TRD15_MAINTSONICHISTORYFLOWVELCH1{
    .id = item::write_TRD15_MAINTSONICHISTORYFLOWVELCH1, .slot = 15, .index = 131, .operation = CommandOperation::Write,
    .items = TRD15_MAINTSONICHISTORYFLOWVELCH1_items};
const CommandRecord read_TRD15_MAINTSONICWARNLEVELFLOWVELCH1{
    .id = item::read_TRD15_MAINTSONICWARNLEVELFLOWVELCH1, .slot = 15, .index = 132, .operation = CommandOperation::Read,
    .items = TRD15_MAINTSONICWARNLEVELFLOWVELCH1_items};
const CommandRecord write_TRD15_MAINTSONICWARNLEVELFLOWVELCH1{
    .id = item::write_TRD15_MAINTSONICWARNLEVELFLOWVELCH1, .slot = 15, .index = 132, .operation = CommandOperation::Write,
    .items = TRD15_MAINTSONICWARNLEVELFLOWVELCH1_items};
const CommandRecord read_TRD15_MAINTSONICACTDEVFLOWVELCH1{
    .id = item::read_TRD15_MAINTSONICACTDEVFLOWVELCH1, .slot = 15, .index = 133, .operation = CommandOperation::Read,
    .items = TRD15_MAINTSONICACTDEVFLOWVELCH1_items};
const CommandRecord write_TRD15_MAINTSONICACTDEVFLOWVELCH1{
    .id = item::write_TRD15_MAINTSONICACTDEVFLOWVELCH1, .slot = 15, .index = 133, .operation = CommandOperation::Write,
    .items = TRD15_MAINTSONICACTDEVFLOWVELCH1_items};

}  // namespace

void registerTransducerMfrCommandsGroup15VolumeFlow(AttributeTableWriter& w)
{
    w.add(read_TRD15_MAINTSONICREFCONDUSERCH1);
    w.add(write_TRD15_MAINTSONICREFCONDUSERCH1);
    w.add(read_TRD15_MAINTSONICSELECTREFCONDCH1);
    w.add(write_TRD15_MAINTSONICSELECTREFCONDCH1);
    w.add(read_TRD15_MAINTSONICWARNINGMODECH1);
    w.add(write_TRD15_MAINTSONICWARNINGMODECH1);
    w.add(read_TRD15_MAINTSONICACQUSIITIONMODECH1);
    w.add(write_TRD15_MAINTSONICACQUSIITIONMODECH1);
    w.add(read_TRD15_MAINTSONICACQUSITIONPERIODECH1);
    w.add(write_TRD15_MAINTSONICACQUSITIONPERIODECH1);
    w.add(read_TRD15_MAINTSONICDOACQUISITIONCH1);
    w.add(write_TRD15_MAINTSONICDOACQUISITIONCH1);
    w.add(read_TRD15_MAINTSONICRESETHISTORYCH1);
    w.add(write_TRD15_MAINTSONICRESETHISTORYCH1);
    w.add(read_TRD15_MAINTSONICFACREFVALVOLFLOWCH1);
    w.add(write_TRD15_MAINTSONICFACREFVALVOLFLOWCH1);
    w.add(read_TRD15_MAINTSONICUSERREFVALVOLFLOWCH1);
    w.add(write_TRD15_MAINTSONICUSERREFVALVOLFLOWCH1);
    w.add(read_TRD15_MAINTSONICACTVALVOLFLOWCH1);
    w.add(write_TRD15_MAINTSONICACTVALVOLFLOWCH1);
    w.add(read_TRD15_MAINTSONICMINVALVOLFLOWCH1);
    w.add(write_TRD15_MAINTSONICMINVALVOLFLOWCH1);
    w.add(read_TRD15_MAINTSONICMAXVALVOLFLOWCH1);
    w.add(write_TRD15_MAINTSONICMAXVALVOLFLOWCH1);
    w.add(read_TRD15_MAINTSONICHISTORYVOLFLOWCH1);
    w.add(write_TRD15_MAINTSONICHISTORYVOLFLOWCH1);
    w.add(read_TRD15_MAINTSONICWARNLEVELVOLFLOWCH1);
    w.add(write_TRD15_MAINTSONICWARNLEVELVOLFLOWCH1);
    w.add(read_TRD15_MAINTSONICACTDEVVOLFLOWCH1);
    w.add(write_TRD15_MAINTSONICACTDEVVOLFLOWCH1);
    w.add(read_TRD15_MAINTSONICFACREFFLOWVELCH1);
    w.add(write_TRD15_MAINTSONICFACREFFLOWVELCH1);
    w.add(read_TRD15_MAINTSONICUSERREFFLOWVELCH1);
    w.add(write_TRD15_MAINTSONICUSERREFFLOWVELCH1);
    w.add(read_TRD15_MAINTSONICACTFLOWVELCH1);
    w.add(write_TRD15_MAINTSONICACTFLOWVELCH1);
    w.add(read_TRD15_MAINTSONICMINFLOWVELCH1);
    w.add(write_TRD15_MAINTSONICMINFLOWVELCH1);
    w.add(read_TRD15_MAINTSONICMAXFLOWVELCH1);
    w.add(write_TRD15_MAINTSONICMAXFLOWVELCH1);
    w.add(read_TRD15_MAINTSONICHISTORYFLOWVELCH1);
    w.add(write_TRD15_MAINTSONICHISTORYFLOWVELCH1);
    w.add(read_TRD15_MAINTSONICWARNLEVELFLOWVELCH1);
    w.add(write_TRD15_MAINTSONICWARNLEVELFLOWVELCH1);
    w.add(read_TRD15_MAINTSONICACTDEVFLOWVELCH1);
    w.add(write_TRD15_MAINTSONICACTDEVFLOWVELCH1);
}
