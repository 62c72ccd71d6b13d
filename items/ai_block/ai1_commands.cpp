// Analog-input block 1: the read and write commands of its parameters, each
// on the block item function_block_1 with its relative index and the block
// commands' response codes.
#include "ai_block/ai1_section.h"
#include "fillers.h"
#include "shared/response_codes.h"

namespace {

// kRead and kWrite are the only two values placed in the operation field of the records below; a
// parameter with both commands gets one record with each, at the same index.
constexpr int kRead = 2;
constexpr int kWrite = 3;

// A command of the block: on function_block_1, with the response codes of
// the block commands.
constexpr CommandRecord command(ItemId id, int operation, DDLong index,
                                std::span<const DataItemRow> items)
{
    // Only id, operation, index and items vary per call; block and responseCodes are fixed here,
    // so every command in this file, read or write, targets function_block_1 and uses
    // kReadFailureResponseCodes, and changing that set changes all of them. Since the function is
    // constexpr and items is a span over a namespace-scope array with static storage, each record
    // is built at compile time and its span stays valid for the whole run.
    return {.id = id,
            .block = item::function_block_1,
            .index = index,
            .operation = operation,
            .items = items,
            .responseCodes = kReadFailureResponseCodes};
}

// Data items, in the order of each record; status quality under 0xFC, status
// limit under 0x03.
constexpr DataItemRow kBlockObjectRecord[] = {
    {item::func1_ai_blk_reserve}, {item::func1_ai_blk_object}, {item::func1_ai_blk_parent_class}, {item::func1_ai_blk_class}, {item::func1_ai_blk_dd_reference}, {item::func1_ai_blk_dd_rev}, {item::func1_ai_blk_profile}, {item::func1_ai_blk_profile_rev}, {item::func1_ai_blk_execution_time}, {item::func1_ai_blk_num_parameters}, {item::func1_ai_blk_index_view_1}, {item::func1_ai_blk_num_view_lists}};
// Single-item arrays tie a parameter to one data item; the multi-item arrays describe structured
// parameters, and reordering their entries changes which item each field of the record lands in.
constexpr DataItemRow kStRevData[] = {{item::func1_ai_st_rev}};
constexpr DataItemRow kTagDescData[] = {{item::func1_ai_tag_desc}};
constexpr DataItemRow kStrategyData[] = {{item::func1_ai_strategy}};
constexpr DataItemRow kAlertKeyData[] = {{item::func1_ai_alert_key}};
constexpr DataItemRow kTargetModeData[] = {{item::func1_ai_target_mode}};
// Used only by read_func1_ai_mode at index 6, which has no write; the target mode is a separate
// single-item parameter at index 5 with its own read and write.
constexpr DataItemRow kModeRecord[] = {{item::func1_ai_actual_mode}, {item::func1_ai_permitted_mode}, {item::func1_ai_normal_mode}};
// Four items, reached only through read_func1_ai_alarm at index 7, so none of them can be written
// by a command in this file.
constexpr DataItemRow kAlarmSumRecord[] = {{item::func1_ai_current_state_alarm_sum}, {item::func1_ai_unacknowledged_state_alarm_sum}, {item::func1_ai_unreported_state_alarm_sum}, {item::func1_ai_disabled_state_alarm_sum}};
// The read and the write at index 8 both pass this array, so a change to it alters both commands
// at once.
constexpr DataItemRow kBatchRecord[] = {{item::func1_ai_batch_id}, {item::func1_ai_batch_unit}, {item::func1_ai_batch_operation}, {item::func1_ai_batch_phase}};
// The value comes first and the two status parts follow; their masks 0xFC and 0x03 share no bit
// and OR to 0xFF, so applied to one byte they split it with no bit left over or counted twice.
constexpr DataItemRow kOutRecord[] = {{item::func1_ai_OUT}, {item::func1_ai_OUT_STATUS_QUALITY, 0xFC}, {item::func1_ai_OUT_STATUS_LIMIT, 0x03}};
// Upper range value before lower; shared by read_func1_ai_PV_SCALE and write_func1_ai_pv at index
// 11.
constexpr DataItemRow kPvScaleRecord[] = {{item::func1_ai_PV_SCALE_UPPER_RANGE_VALUE}, {item::func1_ai_PV_SCALE_LOWER_RANGE_VALUE}};
// Its func1_ai_OUT_SCALE_unit item is the one both unit selectors in ai1_limits.cpp follow, so the
// unit of the fail-safe value, hysteresis and limits is read from this record's index 12.
constexpr DataItemRow kOutScaleRecord[] = {{item::func1_ai_OUT_SCALE_upper_range_value}, {item::func1_ai_OUT_SCALE_lower_range_value}, {item::func1_ai_OUT_SCALE_unit}, {item::func1_ai_OUT_SCALE_decimal_point}};
constexpr DataItemRow kLinTypeData[] = {{item::func1_ai_LIN_TYPE}};
constexpr DataItemRow kChannelData[] = {{item::func1_ai_CHANNEL}};
constexpr DataItemRow kPvFtimeData[] = {{item::func1_ai_PV_FTIME}};
constexpr DataItemRow kFsafeTypeData[] = {{item::func1_ai_FSAFE_TYPE}};
constexpr DataItemRow kFsafeValueData[] = {{item::func1_ai_FSAFE_VALUE}};
constexpr DataItemRow kAlarmHysData[] = {{item::func1_ai_ALARM_HYS}};
constexpr DataItemRow kHiHiLimData[] = {{item::func1_ai_HI_HI_LIM}};
constexpr DataItemRow kHiLimData[] = {{item::func1_ai_HI_LIM}};
constexpr DataItemRow kLoLimData[] = {{item::func1_ai_LO_LIM}};
constexpr DataItemRow kLoLoLimData[] = {{item::func1_ai_LO_LO_LIM}};
// Each of the four alarm records has the same five-item layout, unacknowledged, state, time stamp,
// subcode, value; they sit at indices 30 to 33 and have read commands only.
constexpr DataItemRow kHiHiAlmRecord[] = {{item::func1_ai_HI_HI_ALM_UNACKNOWLEDGED}, {item::func1_ai_HI_HI_ALM_STATE}, {item::func1_ai_HI_HI_ALM_TIME_STAMP}, {item::func1_ai_HI_HI_ALM_SUBCODE}, {item::func1_ai_HI_HI_ALM_VALUE}};
constexpr DataItemRow kHiAlmRecord[] = {{item::func1_ai_HI_ALM_UNACKNOWLEDGED}, {item::func1_ai_HI_ALM_STATE}, {item::func1_ai_HI_ALM_TIME_STAMP}, {item::func1_ai_HI_ALM_SUBCODE}, {item::func1_ai_HI_ALM_VALUE}};
constexpr DataItemRow kLoAlmRecord[] = {{item::func1_ai_LO_ALM_UNACKNOWLEDGED}, {item::func1_ai_LO_ALM_STATE}, {item::func1_ai_LO_ALM_TIME_STAMP}, {item::func1_ai_LO_ALM_SUBCODE}, {item::func1_ai_LO_ALM_VALUE}};
constexpr DataItemRow kLoLoAlmRecord[] = {{item::func1_ai_LO_LO_ALM_UNACKNOWLEDGED}, {item::func1_ai_LO_LO_ALM_STATE}, {item::func1_ai_LO_LO_ALM_TIME_STAMP}, {item::func1_ai_LO_LO_ALM_SUBCODE}, {item::func1_ai_LO_LO_ALM_VALUE}};
// Unlike kOutRecord, the two masked status parts come before the value here, and
// simulation_enabled is last; the masks are the same as for OUT.
constexpr DataItemRow kSimulateRecord[] = {{item::func1_ai_SIMULATE_status_quality, 0xFC}, {item::func1_ai_SIMULATE_status_limit, 0x03}, {item::func1_ai_SIMULATE_value}, {item::func1_ai_SIMULATE_simulation_enabled}};
// Index 35 is a parameter apart from kOutScaleRecord, although the scaling menu lists it among the
// scale items.
constexpr DataItemRow kOutUnitTextData[] = {{item::func1_ai_OUT_UNIT_TEXT}};

// Index 0 reads the whole 12-item block object record; indices 0, 1, 6, 7 and 30 to 33 have a read
// but no write command.
constexpr CommandRecord read_func1_ai_blk =
    command(item::read_func1_ai_blk, kRead, 0, kBlockObjectRecord);
constexpr CommandRecord read_func1_ai_st_rev =
    command(item::read_func1_ai_st_rev, kRead, 1, kStRevData);
constexpr CommandRecord read_func1_ai_tag_desc =
    command(item::read_func1_ai_tag_desc, kRead, 2, kTagDescData);
// The read and write of the tag description pass the same kTagDescData, as every read/write pair
// here does, so the two always carry identical item lists.
constexpr CommandRecord write_func1_ai_tag_desc =
    command(item::write_func1_ai_tag_desc, kWrite, 2, kTagDescData);
constexpr CommandRecord read_func1_ai_strategy =
    command(item::read_func1_ai_strategy, kRead, 3, kStrategyData);
constexpr CommandRecord write_func1_ai_strategy =
    command(item::write_func1_ai_strategy, kWrite, 3, kStrategyData);
constexpr CommandRecord read_func1_ai_alert_key =
    command(item::read_func1_ai_alert_key, kRead, 4, kAlertKeyData);
constexpr CommandRecord write_func1_ai_alert_key =
    command(item::write_func1_ai_alert_key, kWrite, 4, kAlertKeyData);
constexpr CommandRecord read_func1_ai_target_mode =
    command(item::read_func1_ai_target_mode, kRead, 5, kTargetModeData);
constexpr CommandRecord write_func1_ai_target_mode =
    command(item::write_func1_ai_target_mode, kWrite, 5, kTargetModeData);
constexpr CommandRecord read_func1_ai_mode =
    command(item::read_func1_ai_mode, kRead, 6, kModeRecord);
constexpr CommandRecord read_func1_ai_alarm =
    command(item::read_func1_ai_alarm, kRead, 7, kAlarmSumRecord);
constexpr CommandRecord read_func1_ai_batch =
    command(item::read_func1_ai_batch, kRead, 8, kBatchRecord);
constexpr CommandRecord write_func1_ai_batch =
    command(item::write_func1_ai_batch, kWrite, 8, kBatchRecord);
// Index values are not consecutive: 8 is followed by 10, 14 by 16, 19 by 21, the limits step by
// two from 21 to 27, and the alarms start at 30; a new command's index therefore cannot be derived
// from its neighbour and has to be set explicitly.
constexpr CommandRecord read_func1_ai_OUT =
    command(item::read_func1_ai_OUT, kRead, 10, kOutRecord);
constexpr CommandRecord write_func1_ai_OUT =
    command(item::write_func1_ai_OUT, kWrite, 10, kOutRecord);
constexpr CommandRecord read_func1_ai_PV_SCALE =
    command(item::read_func1_ai_PV_SCALE, kRead, 11, kPvScaleRecord);
// write_func1_ai_pv is the write partner of read_func1_ai_PV_SCALE: same index 11, same
// kPvScaleRecord.
constexpr CommandRecord write_func1_ai_pv =
    command(item::write_func1_ai_pv, kWrite, 11, kPvScaleRecord);
constexpr CommandRecord read_func1_ai_out_scale =
    command(item::read_func1_ai_out_scale, kRead, 12, kOutScaleRecord);
constexpr CommandRecord write_func1_ai_OUT_SCALE =
    command(item::write_func1_ai_OUT_SCALE, kWrite, 12, kOutScaleRecord);
constexpr CommandRecord read_func1_ai_LIN_TYPE =
    command(item::read_func1_ai_LIN_TYPE, kRead, 13, kLinTypeData);
constexpr CommandRecord write_func1_ai_LIN_TYPE =
    command(item::write_func1_ai_LIN_TYPE, kWrite, 13, kLinTypeData);
constexpr CommandRecord read_func1_ai_CHANNEL =
    command(item::read_func1_ai_CHANNEL, kRead, 14, kChannelData);
constexpr CommandRecord write_func1_ai_CHANNEL =
    command(item::write_func1_ai_CHANNEL, kWrite, 14, kChannelData);
constexpr CommandRecord read_func1_ai_PV_FTIME =
    command(item::read_func1_ai_PV_FTIME, kRead, 16, kPvFtimeData);
constexpr CommandRecord write_func1_ai_PV_FTIME =
    command(item::write_func1_ai_PV_FTIME, kWrite, 16, kPvFtimeData);
constexpr CommandRecord read_func1_ai_FSAFE_TYPE =
    command(item::read_func1_ai_FSAFE_TYPE, kRead, 17, kFsafeTypeData);
constexpr CommandRecord write_func1_ai_FSAFE_TYPE =
    command(item::write_func1_ai_FSAFE_TYPE, kWrite, 17, kFsafeTypeData);
constexpr CommandRecord read_func1_ai_FSAFE_VALUE =
    command(item::read_func1_ai_FSAFE_VALUE, kRead, 18, kFsafeValueData);
constexpr CommandRecord write_func1_ai_FSAFE_VALUE =
    command(item::write_func1_ai_FSAFE_VALUE, kWrite, 18, kFsafeValueData);
constexpr CommandRecord read_func1_ai_ALARM_HYS =
    command(item::read_func1_ai_ALARM_HYS, kRead, 19, kAlarmHysData);
constexpr CommandRecord write_func1_ai_ALARM_HYS =
    command(item::write_func1_ai_ALARM_HYS, kWrite, 19, kAlarmHysData);
constexpr CommandRecord read_func1_ai_HI_HI_LIM =
    command(item::read_func1_ai_HI_HI_LIM, kRead, 21, kHiHiLimData);
constexpr CommandRecord write_func1_ai_HI_HI_LIM =
    command(item::write_func1_ai_HI_HI_LIM, kWrite, 21, kHiHiLimData);
constexpr CommandRecord read_func1_ai_HI_LIM =
    command(item::read_func1_ai_HI_LIM, kRead, 23, kHiLimData);
constexpr CommandRecord write_func1_ai_HI_LIM =
    command(item::write_func1_ai_HI_LIM, kWrite, 23, kHiLimData);
constexpr CommandRecord read_func1_ai_LO_LIM =
    command(item::read_func1_ai_LO_LIM, kRead, 25, kLoLimData);
constexpr CommandRecord write_func1_ai_LO_LIM =
    command(item::write_func1_ai_LO_LIM, kWrite, 25, kLoLimData);
constexpr CommandRecord read_func1_ai_LO_LO_LIM =
    command(item::read_func1_ai_LO_LO_LIM, kRead, 27, kLoLoLimData);
constexpr CommandRecord write_func1_ai_LO_LO_LIM =
    command(item::write_func1_ai_LO_LO_LIM, kWrite, 27, kLoLoLimData);
constexpr CommandRecord read_func1_ai_HI_HI_ALM =
    command(item::read_func1_ai_HI_HI_ALM, kRead, 30, kHiHiAlmRecord);
constexpr CommandRecord read_func1_ai_HI_ALM =
    command(item::read_func1_ai_HI_ALM, kRead, 31, kHiAlmRecord);
constexpr CommandRecord read_func1_ai_LO_ALM =
    command(item::read_func1_ai_LO_ALM, kRead, 32, kLoAlmRecord);
constexpr CommandRecord read_func1_ai_LO_LO_ALM =
    command(item::read_func1_ai_LO_LO_ALM, kRead, 33, kLoLoAlmRecord);
// Read and write at index 34 share kSimulateRecord, so both carry the two status parts as well as
// the value and the enable item.
constexpr CommandRecord read_func1_ai_SIMULATE =
    command(item::read_func1_ai_SIMULATE, kRead, 34, kSimulateRecord);
constexpr CommandRecord write_func1_ai_SIMULATE =
    command(item::write_func1_ai_SIMULATE, kWrite, 34, kSimulateRecord);
constexpr CommandRecord read_func1_ai_OUT_UNIT_TEXT =
    command(item::read_func1_ai_OUT_UNIT_TEXT, kRead, 35, kOutUnitTextData);
constexpr CommandRecord write_func1_ai_OUT_UNIT_TEXT =
    command(item::write_func1_ai_OUT_UNIT_TEXT, kWrite, 35, kOutUnitTextData);

}  // namespace

// Adds each of the 48 records defined above exactly once, in ascending index order with the read
// before the write of the same index; a record defined above but left out of this list would not
// be passed to the writer.
void registerAi1Commands(AttributeTableWriter& w)
{
    w.add(read_func1_ai_blk);
    w.add(read_func1_ai_st_rev);
    w.add(read_func1_ai_tag_desc);
    w.add(write_func1_ai_tag_desc);
    w.add(read_func1_ai_strategy);
    w.add(write_func1_ai_strategy);
    w.add(read_func1_ai_alert_key);
    w.add(write_func1_ai_alert_key);
    w.add(read_func1_ai_target_mode);
    w.add(write_func1_ai_target_mode);
    w.add(read_func1_ai_mode);
    w.add(read_func1_ai_alarm);
    w.add(read_func1_ai_batch);
    w.add(write_func1_ai_batch);
    w.add(read_func1_ai_OUT);
    w.add(write_func1_ai_OUT);
    w.add(read_func1_ai_PV_SCALE);
    w.add(write_func1_ai_pv);
    w.add(read_func1_ai_out_scale);
    w.add(write_func1_ai_OUT_SCALE);
    w.add(read_func1_ai_LIN_TYPE);
    w.add(write_func1_ai_LIN_TYPE);
    w.add(read_func1_ai_CHANNEL);
    w.add(write_func1_ai_CHANNEL);
    w.add(read_func1_ai_PV_FTIME);
    w.add(write_func1_ai_PV_FTIME);
    w.add(read_func1_ai_FSAFE_TYPE);
    w.add(write_func1_ai_FSAFE_TYPE);
    w.add(read_func1_ai_FSAFE_VALUE);
    w.add(write_func1_ai_FSAFE_VALUE);
    w.add(read_func1_ai_ALARM_HYS);
    w.add(write_func1_ai_ALARM_HYS);
    w.add(read_func1_ai_HI_HI_LIM);
    w.add(write_func1_ai_HI_HI_LIM);
    w.add(read_func1_ai_HI_LIM);
    w.add(write_func1_ai_HI_LIM);
    w.add(read_func1_ai_LO_LIM);
    w.add(write_func1_ai_LO_LIM);
    w.add(read_func1_ai_LO_LO_LIM);
    w.add(write_func1_ai_LO_LO_LIM);
    w.add(read_func1_ai_HI_HI_ALM);
    w.add(read_func1_ai_HI_ALM);
    w.add(read_func1_ai_LO_ALM);
    w.add(read_func1_ai_LO_LO_ALM);
    w.add(read_func1_ai_SIMULATE);
    w.add(write_func1_ai_SIMULATE);
    w.add(read_func1_ai_OUT_UNIT_TEXT);
    w.add(write_func1_ai_OUT_UNIT_TEXT);
}
