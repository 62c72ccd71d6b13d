// Transducer group 1, process values and measurement diagnostics: read and
// write commands addressing the transducer block with a relative index.
#include "fillers.h"
#include "transducer_mfr/commands/commands.h"

namespace {

// Every command of this file addresses the transducer block.
constexpr ItemId kBlock = item::TRD_1;

// What each parameter transfers, in transfer order. Each of the two records
// divides one status byte between its status variables: the quality in bits
// 2-7, the limit in bits 0-1.
const DataItemRow TRD1_VOLUME_FLOW_items[] = {
    {item::TRD1_VOLUME_FLOWValue}, {item::TRD1_VOLUME_FLOWStatusQuality, 0xFC},
    {item::TRD1_VOLUME_FLOWStatusLimit, 0x03}
};
const DataItemRow TRD1_VOLUME_FLOW_UNITS_items[] = {{item::TRD1_VOLUME_FLOW_UNITS}};
const DataItemRow TRD1_VOLUME_FLOW_LO_LIMIT_items[] = {{item::TRD1_VOLUME_FLOW_LO_LIMIT}};
const DataItemRow TRD1_VOLUME_FLOW_HI_LIMIT_items[] = {{item::TRD1_VOLUME_FLOW_HI_LIMIT}};
const DataItemRow TRD1_SOUND_VELOCITY_items[] = {
    {item::TRD1_SOUND_VELOCITYValue}, {item::TRD1_SOUND_VELOCITYStatusQuality, 0xFC},
    {item::TRD1_SOUND_VELOCITYStatusLimit, 0x03}
};
const DataItemRow TRD1_SOUND_VELOCITY_UNITS_items[] = {{item::TRD1_SOUND_VELOCITY_UNITS}};
const DataItemRow TRD1_SOUND_VELOCITY_LO_LI_items[] = {{item::TRD1_SOUND_VELOCITY_LO_LI}};
const DataItemRow TRD1_SOUND_VELOCITY_HI_LI_items[] = {{item::TRD1_SOUND_VELOCITY_HI_LI}};
const DataItemRow TRD1_TRD_SIGNAL_STRENGTH_items[] = {{item::TRD1_TRD_SIGNAL_STRENGTH}};
const DataItemRow TRD1_TRD_ELECTRONIC_TEMPERATURE_items[] = {{item::TRD1_TRD_ELECTRONIC_TEMPERATURE}};
const DataItemRow TRD1_TRD_ACCEPTANCE_RATE_items[] = {{item::TRD1_TRD_ACCEPTANCE_RATE}};
const DataItemRow TRD1_TRD_SYMMETRY_items[] = {{item::TRD1_TRD_SYMMETRY}};
const DataItemRow TRD1_TRD_REYNOLDS_STATUS_items[] = {{item::TRD1_TRD_REYNOLDS_STATUS}};
const DataItemRow TRD1_TRD_FLOW_VELOCITY_items[] = {{item::TRD1_TRD_FLOW_VELOCITY}};

const CommandRecord read_TRD1_VOLUME_FLOW{
    .id = item::read_TRD1_VOLUME_FLOW, .block = kBlock, .index = 17, .operation = CommandOperation::Read, .items = TRD1_VOLUME_FLOW_items};
const CommandRecord write_TRD1_VOLUME_FLOW{
    .id = item::write_TRD1_VOLUME_FLOW, .block = kBlock, .index = 17, .operation = CommandOperation::Write, .items = TRD1_VOLUME_FLOW_items};
const CommandRecord read_TRD1_VOLUME_FLOW_UNITS{
    .id = item::read_TRD1_VOLUME_FLOW_UNITS, .block = kBlock, .index = 18, .operation = CommandOperation::Read,
    .items = TRD1_VOLUME_FLOW_UNITS_items};
const CommandRecord write_TRD1_VOLUME_FLOW_UNITS{
    .id = item::write_TRD1_VOLUME_FLOW_UNITS, .block = kBlock, .index = 18, .operation = CommandOperation::Write,
    .items = TRD1_VOLUME_FLOW_UNITS_items};
const CommandRecord read_TRD1_VOLUME_FLOW_LO_LIMIT{
    .id = item::read_TRD1_VOLUME_FLOW_LO_LIMIT, .block = kBlock, .index = 19, .operation = CommandOperation::Read,
    .items = TRD1_VOLUME_FLOW_LO_LIMIT_items};
const CommandRecord write_TRD1_VOLUME_FLOW_LO_LIMIT{
    .id = item::write_TRD1_VOLUME_FLOW_LO_LIMIT, .block = kBlock, .index = 19, .operation = CommandOperation::Write,
    .items = TRD1_VOLUME_FLOW_LO_LIMIT_items};
const CommandRecord read_TRD1_VOLUME_FLOW_HI_LIMIT{
    .id = item::read_TRD1_VOLUME_FLOW_HI_LIMIT, .block = kBlock, .index = 20, .operation = CommandOperation::Read,
    .items = TRD1_VOLUME_FLOW_HI_LIMIT_items};
const CommandRecord write_TRD1_VOLUME_FLOW_HI_LIMIT{
    .id = item::write_TRD1_VOLUME_FLOW_HI_LIMIT, .block = kBlock, .index = 20, .operation = CommandOperation::Write,
    .items = TRD1_VOLUME_FLOW_HI_LIMIT_items};
const CommandRecord read_TRD1_SOUND_VELOCITY{
    .id = item::read_TRD1_SOUND_VELOCITY, .block = kBlock, .index = 37, .operation = CommandOperation::Read,
    .items = TRD1_SOUND_VELOCITY_items};
const CommandRecord write_TRD1_SOUND_VELOCITY{
    .id = item::write_TRD1_SOUND_VELOCITY, .block = kBlock, .index = 37, .operation = CommandOperation::Write,
    .items = TRD1_SOUND_VELOCITY_items};
const CommandRecord read_TRD1_SOUND_VELOCITY_UNITS{
    .id = item::read_TRD1_SOUND_VELOCITY_UNITS, .block = kBlock, .index = 38, .operation = CommandOperation::Read,
    .items = TRD1_SOUND_VELOCITY_UNITS_items};
const CommandRecord write_TRD1_SOUND_VELOCITY_UNITS{
    .id = item::write_TRD1_SOUND_VELOCITY_UNITS, .block = kBlock, .index = 38, .operation = CommandOperation::Write,
    .items = TRD1_SOUND_VELOCITY_UNITS_items};
const CommandRecord read_TRD1_SOUND_VELOCITY_LO_LI{
    .id = item::read_TRD1_SOUND_VELOCITY_LO_LI, .block = kBlock, .index = 39, .operation = CommandOperation::Read,
    .items = TRD1_SOUND_VELOCITY_LO_LI_items};
const CommandRecord write_TRD1_SOUND_VELOCITY_LO_LI{
    .id = item::write_TRD1_SOUND_VELOCITY_LO_LI, .block = kBlock, .index = 39, .operation = CommandOperation::Write,
    .items = TRD1_SOUND_VELOCITY_LO_LI_items};
const CommandRecord read_TRD1_SOUND_VELOCITY_HI_LI{
    .id = item::read_TRD1_SOUND_VELOCITY_HI_LI, .block = kBlock, .index = 40, .operation = CommandOperation::Read,
    .items = TRD1_SOUND_VELOCITY_HI_LI_items};
const CommandRecord write_TRD1_SOUND_VELOCITY_HI_LI{
    .id = item::write_TRD1_SOUND_VELOCITY_HI_LI, .block = kBlock, .index = 40, .operation = CommandOperation::Write,
    .items = TRD1_SOUND_VELOCITY_HI_LI_items};
const CommandRecord read_TRD1_TRD_SIGNAL_STRENGTH{
    .id = item::read_TRD1_TRD_SIGNAL_STRENGTH, .block = kBlock, .index = 54, .operation = CommandOperation::Read,
    .items = TRD1_TRD_SIGNAL_STRENGTH_items};
const CommandRecord write_TRD1_TRD_SIGNAL_STRENGTH{
    .id = item::write_TRD1_TRD_SIGNAL_STRENGTH, .block = kBlock, .index = 54, .operation = CommandOperation::Write,
    .items = TRD1_TRD_SIGNAL_STRENGTH_items};
const CommandRecord read_TRD1_TRD_ELECTRONIC_TEMPERATURE{
    .id = item::read_TRD1_TRD_ELECTRONIC_TEMPERATURE, .block = kBlock, .index = 55, .operation = CommandOperation::Read,
    .items = TRD1_TRD_ELECTRONIC_TEMPERATURE_items};
const CommandRecord write_TRD1_TRD_ELECTRONIC_TEMPERATURE{
    .id = item::write_TRD1_TRD_ELECTRONIC_TEMPERATURE, .block = kBlock, .index = 55, .operation = CommandOperation::Write,
    .items = TRD1_TRD_ELECTRONIC_TEMPERATURE_items};
const CommandRecord read_TRD1_TRD_ACCEPTANCE_RATE{
    .id = item::read_TRD1_TRD_ACCEPTANCE_RATE, .block = kBlock, .index = 56, .operation = CommandOperation::Read,
    .items = TRD1_TRD_ACCEPTANCE_RATE_items};
const CommandRecord write_TRD1_TRD_ACCEPTANCE_RATE{
    .id = item::write_TRD1_TRD_ACCEPTANCE_RATE, .block = kBlock, .index = 56, .operation = CommandOperation::Write,
    .items = TRD1_TRD_ACCEPTANCE_RATE_items};
const CommandRecord read_TRD1_TRD_SYMMETRY{
    .id = item::read_TRD1_TRD_SYMMETRY, .block = kBlock, .index = 57, .operation = CommandOperation::Read, .items = TRD1_TRD_SYMMETRY_items};
const CommandRecord write_TRD1_TRD_SYMMETRY{
    .id = item::write_TRD1_TRD_SYMMETRY, .block = kBlock, .index = 57, .operation = CommandOperation::Write,
    .items = TRD1_TRD_SYMMETRY_items};
const CommandRecord read_TRD1_TRD_REYNOLDS_STATUS{
    .id = item::read_TRD1_TRD_REYNOLDS_STATUS, .block = kBlock, .index = 58, .operation = CommandOperation::Read,
    .items = TRD1_TRD_REYNOLDS_STATUS_items};
const CommandRecord write_TRD1_TRD_REYNOLDS_STATUS{
    .id = item::write_TRD1_TRD_REYNOLDS_STATUS, .block = kBlock, .index = 58, .operation = CommandOperation::Write,
    .items = TRD1_TRD_REYNOLDS_STATUS_items};
const CommandRecord read_TRD1_TRD_FLOW_VELOCITY{
    .id = item::read_TRD1_TRD_FLOW_VELOCITY, .block = kBlock, .index = 59, .operation = CommandOperation::Read,
    .items = TRD1_TRD_FLOW_VELOCITY_items};
const CommandRecord write_TRD1_TRD_FLOW_VELOCITY{
    .id = item::write_TRD1_TRD_FLOW_VELOCITY, .block = kBlock, .index = 59, .operation = CommandOperation::Write,
    .items = TRD1_TRD_FLOW_VELOCITY_items};

}  // namespace

void registerTransducerMfrCommandsGroup1ProcessValues(AttributeTableWriter& w)
{
    w.add(read_TRD1_VOLUME_FLOW);
    w.add(write_TRD1_VOLUME_FLOW);
    w.add(read_TRD1_VOLUME_FLOW_UNITS);
    w.add(write_TRD1_VOLUME_FLOW_UNITS);
    w.add(read_TRD1_VOLUME_FLOW_LO_LIMIT);
    w.add(write_TRD1_VOLUME_FLOW_LO_LIMIT);
    w.add(read_TRD1_VOLUME_FLOW_HI_LIMIT);
    w.add(write_TRD1_VOLUME_FLOW_HI_LIMIT);
    w.add(read_TRD1_SOUND_VELOCITY);
    w.add(write_TRD1_SOUND_VELOCITY);
    w.add(read_TRD1_SOUND_VELOCITY_UNITS);
    w.add(write_TRD1_SOUND_VELOCITY_UNITS);
    w.add(read_TRD1_SOUND_VELOCITY_LO_LI);
    w.add(write_TRD1_SOUND_VELOCITY_LO_LI);
    w.add(read_TRD1_SOUND_VELOCITY_HI_LI);
    w.add(write_TRD1_SOUND_VELOCITY_HI_LI);
    w.add(read_TRD1_TRD_SIGNAL_STRENGTH);
    w.add(write_TRD1_TRD_SIGNAL_STRENGTH);
    w.add(read_TRD1_TRD_ELECTRONIC_TEMPERATURE);
    w.add(write_TRD1_TRD_ELECTRONIC_TEMPERATURE);
    w.add(read_TRD1_TRD_ACCEPTANCE_RATE);
    w.add(write_TRD1_TRD_ACCEPTANCE_RATE);
    w.add(read_TRD1_TRD_SYMMETRY);
    w.add(write_TRD1_TRD_SYMMETRY);
    w.add(read_TRD1_TRD_REYNOLDS_STATUS);
    w.add(write_TRD1_TRD_REYNOLDS_STATUS);
    w.add(read_TRD1_TRD_FLOW_VELOCITY);
    w.add(write_TRD1_TRD_FLOW_VELOCITY);
}
