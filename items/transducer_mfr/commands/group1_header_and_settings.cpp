// Transducer group 1, block header and measurement settings: read and write
// commands addressing the transducer block with a relative index.
#include "fillers.h"
#include "transducer_mfr/commands/commands.h"

namespace {

// Every command of this file addresses the transducer block.
constexpr ItemId kBlock = item::TRD_1;

// What each parameter transfers, in transfer order; records by their members.
const DataItemRow TRD1_BLOCK_OBJECT_items[] = {
    {item::TRD1_BLOCK_OBJECTReserved}, {item::TRD1_BLOCK_OBJECTBlockObject}, {item::TRD1_BLOCK_OBJECTParentClass},
    {item::TRD1_BLOCK_OBJECTClass}, {item::TRD1_BLOCK_OBJECTDDReference}, {item::TRD1_BLOCK_OBJECTDDRevision},
    {item::TRD1_BLOCK_OBJECTProfile}, {item::TRD1_BLOCK_OBJECTProfileRevision},
    {item::TRD1_BLOCK_OBJECTExecutionTime}, {item::TRD1_BLOCK_OBJECTNumberOfParameters},
    {item::TRD1_BLOCK_OBJECTAddressofVIEW_1}, {item::TRD1_BLOCK_OBJECTNumberOfViews}
};
const DataItemRow TRD1_ST_REV_items[] = {{item::TRD1_ST_REV}};
const DataItemRow TRD1_TAG_DESC_items[] = {{item::TRD1_TAG_DESC}};
const DataItemRow TRD1_STRATEGY_items[] = {{item::TRD1_STRATEGY}};
const DataItemRow TRD1_ALERT_KEY_items[] = {{item::TRD1_ALERT_KEY}};
const DataItemRow TRD1_TARGET_MODE_items[] = {{item::TRD1_TARGET_MODE}};
const DataItemRow TRD1_MODE_BLK_items[] = {
    {item::TRD1_MODE_BLKActual}, {item::TRD1_MODE_BLKPermitted}, {item::TRD1_MODE_BLKNormal}
};
const DataItemRow TRD1_ALARM_SUM_items[] = {
    {item::TRD1_ALARM_SUMCurrent}, {item::TRD1_ALARM_SUMUnacknowledged}, {item::TRD1_ALARM_SUMUnreported},
    {item::TRD1_ALARM_SUMDisabled}
};
const DataItemRow TRD1_CALIBR_FACTOR_items[] = {{item::TRD1_CALIBR_FACTOR}};
const DataItemRow TRD1_LOW_FLOW_CUTOFF_items[] = {{item::TRD1_LOW_FLOW_CUTOFF}};
const DataItemRow TRD1_MEASUREMENT_MODE_items[] = {{item::TRD1_MEASUREMENT_MODE}};
const DataItemRow TRD1_FLOW_DIRECTION_items[] = {{item::TRD1_FLOW_DIRECTION}};
const DataItemRow TRD1_ZERO_POINT_items[] = {{item::TRD1_ZERO_POINT}};
const DataItemRow TRD1_ZERO_POINT_ADJUST_items[] = {{item::TRD1_ZERO_POINT_ADJUST}};
const DataItemRow TRD1_ZERO_POINT_UNIT_items[] = {{item::TRD1_ZERO_POINT_UNIT}};
const DataItemRow TRD1_NOMINAL_SIZE_items[] = {{item::TRD1_NOMINAL_SIZE}};
const DataItemRow TRD1_NOMINAL_SIZE_UNITS_items[] = {{item::TRD1_NOMINAL_SIZE_UNITS}};

const CommandRecord read_TRD1_BLOCK_OBJECT{
    .id = item::read_TRD1_BLOCK_OBJECT, .block = kBlock, .index = 0, .operation = CommandOperation::Read, .items = TRD1_BLOCK_OBJECT_items};
const CommandRecord write_TRD1_BLOCK_OBJECT{
    .id = item::write_TRD1_BLOCK_OBJECT, .block = kBlock, .index = 0, .operation = CommandOperation::Write, .items = TRD1_BLOCK_OBJECT_items};
const CommandRecord read_TRD1_ST_REV{
    .id = item::read_TRD1_ST_REV, .block = kBlock, .index = 1, .operation = CommandOperation::Read, .items = TRD1_ST_REV_items};
const CommandRecord write_TRD1_ST_REV{
    .id = item::write_TRD1_ST_REV, .block = kBlock, .index = 1, .operation = CommandOperation::Write, .items = TRD1_ST_REV_items};
const CommandRecord read_TRD1_TAG_DESC{
    .id = item::read_TRD1_TAG_DESC, .block = kBlock, .index = 2, .operation = CommandOperation::Read, .items = TRD1_TAG_DESC_items};
const CommandRecord write_TRD1_TAG_DESC{
    .id = item::write_TRD1_TAG_DESC, .block = kBlock, .index = 2, .operation = CommandOperation::Write, .items = TRD1_TAG_DESC_items};
const CommandRecord read_TRD1_STRATEGY{
    .id = item::read_TRD1_STRATEGY, .block = kBlock, .index = 3, .operation = CommandOperation::Read, .items = TRD1_STRATEGY_items};
const CommandRecord write_TRD1_STRATEGY{
    .id = item::write_TRD1_STRATEGY, .block = kBlock, .index = 3, .operation = CommandOperation::Write, .items = TRD1_STRATEGY_items};
const CommandRecord read_TRD1_ALERT_KEY{
    .id = item::read_TRD1_ALERT_KEY, .block = kBlock, .index = 4, .operation = CommandOperation::Read, .items = TRD1_ALERT_KEY_items};
const CommandRecord write_TRD1_ALERT_KEY{
    .id = item::write_TRD1_ALERT_KEY, .block = kBlock, .index = 4, .operation = CommandOperation::Write, .items = TRD1_ALERT_KEY_items};
const CommandRecord read_TRD1_TARGET_MODE{
    .id = item::read_TRD1_TARGET_MODE, .block = kBlock, .index = 5, .operation = CommandOperation::Read, .items = TRD1_TARGET_MODE_items};
const CommandRecord write_TRD1_TARGET_MODE{
    .id = item::write_TRD1_TARGET_MODE, .block = kBlock, .index = 5, .operation = CommandOperation::Write, .items = TRD1_TARGET_MODE_items};
const CommandRecord read_TRD1_MODE_BLK{
    .id = item::read_TRD1_MODE_BLK, .block = kBlock, .index = 6, .operation = CommandOperation::Read, .items = TRD1_MODE_BLK_items};
const CommandRecord write_TRD1_MODE_BLK{
    .id = item::write_TRD1_MODE_BLK, .block = kBlock, .index = 6, .operation = CommandOperation::Write, .items = TRD1_MODE_BLK_items};
const CommandRecord read_TRD1_ALARM_SUM{
    .id = item::read_TRD1_ALARM_SUM, .block = kBlock, .index = 7, .operation = CommandOperation::Read, .items = TRD1_ALARM_SUM_items};
const CommandRecord write_TRD1_ALARM_SUM{
    .id = item::write_TRD1_ALARM_SUM, .block = kBlock, .index = 7, .operation = CommandOperation::Write, .items = TRD1_ALARM_SUM_items};
const CommandRecord read_TRD1_CALIBR_FACTOR{
    .id = item::read_TRD1_CALIBR_FACTOR, .block = kBlock, .index = 8, .operation = CommandOperation::Read,
    .items = TRD1_CALIBR_FACTOR_items};
const CommandRecord write_TRD1_CALIBR_FACTOR{
    .id = item::write_TRD1_CALIBR_FACTOR, .block = kBlock, .index = 8, .operation = CommandOperation::Write,
    .items = TRD1_CALIBR_FACTOR_items};
const CommandRecord read_TRD1_LOW_FLOW_CUTOFF{
    .id = item::read_TRD1_LOW_FLOW_CUTOFF, .block = kBlock, .index = 9, .operation = CommandOperation::Read,
    .items = TRD1_LOW_FLOW_CUTOFF_items};
const CommandRecord write_TRD1_LOW_FLOW_CUTOFF{
    .id = item::write_TRD1_LOW_FLOW_CUTOFF, .block = kBlock, .index = 9, .operation = CommandOperation::Write,
    .items = TRD1_LOW_FLOW_CUTOFF_items};
const CommandRecord read_TRD1_MEASUREMENT_MODE{
    .id = item::read_TRD1_MEASUREMENT_MODE, .block = kBlock, .index = 10, .operation = CommandOperation::Read,
    .items = TRD1_MEASUREMENT_MODE_items};
const CommandRecord write_TRD1_MEASUREMENT_MODE{
    .id = item::write_TRD1_MEASUREMENT_MODE, .block = kBlock, .index = 10, .operation = CommandOperation::Write,
    .items = TRD1_MEASUREMENT_MODE_items};
const CommandRecord read_TRD1_FLOW_DIRECTION{
    .id = item::read_TRD1_FLOW_DIRECTION, .block = kBlock, .index = 11, .operation = CommandOperation::Read,
    .items = TRD1_FLOW_DIRECTION_items};
const CommandRecord write_TRD1_FLOW_DIRECTION{
    .id = item::write_TRD1_FLOW_DIRECTION, .block = kBlock, .index = 11, .operation = CommandOperation::Write,
    .items = TRD1_FLOW_DIRECTION_items};
const CommandRecord read_TRD1_ZERO_POINT{
    .id = item::read_TRD1_ZERO_POINT, .block = kBlock, .index = 12, .operation = CommandOperation::Read, .items = TRD1_ZERO_POINT_items};
const CommandRecord write_TRD1_ZERO_POINT{
    .id = item::write_TRD1_ZERO_POINT, .block = kBlock, .index = 12, .operation = CommandOperation::Write, .items = TRD1_ZERO_POINT_items};
const CommandRecord read_TRD1_ZERO_POINT_ADJUST{
    .id = item::read_TRD1_ZERO_POINT_ADJUST, .block = kBlock, .index = 13, .operation = CommandOperation::Read,
    .items = TRD1_ZERO_POINT_ADJUST_items};
const CommandRecord write_TRD1_ZERO_POINT_ADJUST{
    .id = item::write_TRD1_ZERO_POINT_ADJUST, .block = kBlock, .index = 13, .operation = CommandOperation::Write,
    .items = TRD1_ZERO_POINT_ADJUST_items};
const CommandRecord read_TRD1_ZERO_POINT_UNIT{
    .id = item::read_TRD1_ZERO_POINT_UNIT, .block = kBlock, .index = 14, .operation = CommandOperation::Read,
    .items = TRD1_ZERO_POINT_UNIT_items};
const CommandRecord write_TRD1_ZERO_POINT_UNIT{
    .id = item::write_TRD1_ZERO_POINT_UNIT, .block = kBlock, .index = 14, .operation = CommandOperation::Write,
    .items = TRD1_ZERO_POINT_UNIT_items};
const CommandRecord read_TRD1_NOMINAL_SIZE{
    .id = item::read_TRD1_NOMINAL_SIZE, .block = kBlock, .index = 15, .operation = CommandOperation::Read, .items = TRD1_NOMINAL_SIZE_items};
const CommandRecord write_TRD1_NOMINAL_SIZE{
    .id = item::write_TRD1_NOMINAL_SIZE, .block = kBlock, .index = 15, .operation = CommandOperation::Write,
    .items = TRD1_NOMINAL_SIZE_items};
const CommandRecord read_TRD1_NOMINAL_SIZE_UNITS{
    .id = item::read_TRD1_NOMINAL_SIZE_UNITS, .block = kBlock, .index = 16, .operation = CommandOperation::Read,
    .items = TRD1_NOMINAL_SIZE_UNITS_items};
const CommandRecord write_TRD1_NOMINAL_SIZE_UNITS{
    .id = item::write_TRD1_NOMINAL_SIZE_UNITS, .block = kBlock, .index = 16, .operation = CommandOperation::Write,
    .items = TRD1_NOMINAL_SIZE_UNITS_items};

}  // namespace

void registerTransducerMfrCommandsGroup1Settings(AttributeTableWriter& w)
{
    w.add(read_TRD1_BLOCK_OBJECT);
    w.add(write_TRD1_BLOCK_OBJECT);
    w.add(read_TRD1_ST_REV);
    w.add(write_TRD1_ST_REV);
    w.add(read_TRD1_TAG_DESC);
    w.add(write_TRD1_TAG_DESC);
    w.add(read_TRD1_STRATEGY);
    w.add(write_TRD1_STRATEGY);
    w.add(read_TRD1_ALERT_KEY);
    w.add(write_TRD1_ALERT_KEY);
    w.add(read_TRD1_TARGET_MODE);
    w.add(write_TRD1_TARGET_MODE);
    w.add(read_TRD1_MODE_BLK);
    w.add(write_TRD1_MODE_BLK);
    w.add(read_TRD1_ALARM_SUM);
    w.add(write_TRD1_ALARM_SUM);
    w.add(read_TRD1_CALIBR_FACTOR);
    w.add(write_TRD1_CALIBR_FACTOR);
    w.add(read_TRD1_LOW_FLOW_CUTOFF);
    w.add(write_TRD1_LOW_FLOW_CUTOFF);
    w.add(read_TRD1_MEASUREMENT_MODE);
    w.add(write_TRD1_MEASUREMENT_MODE);
    w.add(read_TRD1_FLOW_DIRECTION);
    w.add(write_TRD1_FLOW_DIRECTION);
    w.add(read_TRD1_ZERO_POINT);
    w.add(write_TRD1_ZERO_POINT);
    w.add(read_TRD1_ZERO_POINT_ADJUST);
    w.add(write_TRD1_ZERO_POINT_ADJUST);
    w.add(read_TRD1_ZERO_POINT_UNIT);
    w.add(write_TRD1_ZERO_POINT_UNIT);
    w.add(read_TRD1_NOMINAL_SIZE);
    w.add(write_TRD1_NOMINAL_SIZE);
    w.add(read_TRD1_NOMINAL_SIZE_UNITS);
    w.add(write_TRD1_NOMINAL_SIZE_UNITS);
}
