// Totalizer block 1: the read and write commands of its parameters, each
// addressing the block item with the parameter's relative index.
#include "fillers.h"
#include "shared/response_codes.h"
#include "totalizer/tot1_section.h"

namespace {

// The block item every command addresses.
constexpr ItemId kBlock = item::function_block_1_tot;

// The variables each parameter transfers, in the order of its record.
// blk_reserve, blk_object, blk_parent_class, blk_class, blk_dd_reference, blk_dd_rev, blk_profile,
// blk_profile_rev, blk_execution_time, blk_num_parameters, blk_index_view_1, blk_num_view_lists
const DataItemRow kBlkItems[] = {{item::func1_tot_blk_reserve}, {item::func1_tot_blk_object}, {item::func1_tot_blk_parent_class}, {item::func1_tot_blk_class}, {item::func1_tot_blk_dd_reference}, {item::func1_tot_blk_dd_rev}, {item::func1_tot_blk_profile}, {item::func1_tot_blk_profile_rev}, {item::func1_tot_blk_execution_time}, {item::func1_tot_blk_num_parameters}, {item::func1_tot_blk_index_view_1}, {item::func1_tot_blk_num_view_lists}};
// Each single-variable parameter has its own array. The read and the write command of that
// parameter point at the same array, so both move the same variable.
const DataItemRow kStRevItems[] = {{item::func1_tot_st_rev}};  // st_rev
// tag_desc, strategy and alert_key (indices 2 to 4) are one variable each, and each is both read
// and written.
const DataItemRow kTagDescItems[] = {{item::func1_tot_tag_desc}};  // tag_desc
const DataItemRow kStrategyItems[] = {{item::func1_tot_strategy}};  // strategy
const DataItemRow kAlertKeyItems[] = {{item::func1_tot_alert_key}};  // alert_key
// target_mode stands alone at index 5, apart from the three mode variables of index 6.
const DataItemRow kTargetModeItems[] = {{item::func1_tot_target_mode}};  // target_mode
// The mode record carries three variables in one transfer. Only a read command uses this array, so
// no command in this file writes any of the three.
const DataItemRow kModeItems[] = {{item::func1_tot_actual_mode}, {item::func1_tot_permitted_mode}, {item::func1_tot_normal_mode}};  // actual_mode, permitted_mode, normal_mode
// current_state_alarm_sum, unacknowledged_state_alarm_sum, unreported_state_alarm_sum, disabled_state_alarm_sum
const DataItemRow kAlarmItems[] = {{item::func1_tot_current_state_alarm_sum}, {item::func1_tot_unacknowledged_state_alarm_sum}, {item::func1_tot_unreported_state_alarm_sum}, {item::func1_tot_disabled_state_alarm_sum}};
// Batch record: four variables, read and written together at index 8.
const DataItemRow kBatchItems[] = {{item::func1_tot_batch_id}, {item::func1_tot_batch_unit}, {item::func1_tot_batch_operation}, {item::func1_tot_batch_phase}};  // batch_id, batch_unit, batch_operation, batch_phase
// TOTAL and its two status variables travel in one record. The two status rows carry 0xFC and
// 0x03, which share no bit and together cover all eight bits of one byte. The write command at
// index 10 uses this same array, so it sends all three.
const DataItemRow kTotalItems[] = {{item::func1_tot_TOTAL}, {item::func1_tot_TOTAL_STATUS_QUALITY, 0xFC}, {item::func1_tot_TOTAL_STATUS_LIMIT, 0x03}};  // TOTAL, TOTAL_STATUS_QUALITY, TOTAL_STATUS_LIMIT
// UNIT_TOT through PRESET_TOT (indices 11 to 16) each move one variable, for reads and writes
// alike.
const DataItemRow kUnitTotItems[] = {{item::func1_tot_UNIT_TOT}};  // UNIT_TOT
const DataItemRow kChannelItems[] = {{item::func1_tot_CHANNEL}};  // CHANNEL
const DataItemRow kSetTotItems[] = {{item::func1_tot_SET_TOT}};  // SET_TOT
const DataItemRow kModeTotItems[] = {{item::func1_tot_MODE_TOT}};  // MODE_TOT
const DataItemRow kFailTotItems[] = {{item::func1_tot_FAIL_TOT}};  // FAIL_TOT
const DataItemRow kPresetTotItems[] = {{item::func1_tot_PRESET_TOT}};  // PRESET_TOT
// ALARM_HYS and the four limits (indices 17 to 21) are written one variable at a time. The four
// alarm records built below, five variables each, have read commands only.
const DataItemRow kAlarmHysItems[] = {{item::func1_tot_ALARM_HYS}};  // ALARM_HYS
const DataItemRow kHiHiLimItems[] = {{item::func1_tot_HI_HI_LIM}};  // HI_HI_LIM
const DataItemRow kHiLimItems[] = {{item::func1_tot_HI_LIM}};  // HI_LIM
const DataItemRow kLoLimItems[] = {{item::func1_tot_LO_LIM}};  // LO_LIM
const DataItemRow kLoLoLimItems[] = {{item::func1_tot_LO_LO_LIM}};  // LO_LO_LIM
// HI_HI_ALM_UNACKNOWLEDGED, HI_HI_ALM_STATE, HI_HI_ALM_TIME_STAMP, HI_HI_ALM_SUBCODE, HI_HI_ALM_VALUE
const DataItemRow kHiHiAlmItems[] = {{item::func1_tot_HI_HI_ALM_UNACKNOWLEDGED}, {item::func1_tot_HI_HI_ALM_STATE}, {item::func1_tot_HI_HI_ALM_TIME_STAMP}, {item::func1_tot_HI_HI_ALM_SUBCODE}, {item::func1_tot_HI_HI_ALM_VALUE}};
// HI_ALM_UNACKNOWLEDGED, HI_ALM_STATE, HI_ALM_TIME_STAMP, HI_ALM_SUBCODE, HI_ALM_VALUE
const DataItemRow kHiAlmItems[] = {{item::func1_tot_HI_ALM_UNACKNOWLEDGED}, {item::func1_tot_HI_ALM_STATE}, {item::func1_tot_HI_ALM_TIME_STAMP}, {item::func1_tot_HI_ALM_SUBCODE}, {item::func1_tot_HI_ALM_VALUE}};
// LO_ALM_UNACKNOWLEDGED, LO_ALM_STATE, LO_ALM_TIME_STAMP, LO_ALM_SUBCODE, LO_ALM_VALUE
const DataItemRow kLoAlmItems[] = {{item::func1_tot_LO_ALM_UNACKNOWLEDGED}, {item::func1_tot_LO_ALM_STATE}, {item::func1_tot_LO_ALM_TIME_STAMP}, {item::func1_tot_LO_ALM_SUBCODE}, {item::func1_tot_LO_ALM_VALUE}};
// LO_LO_ALM_UNACKNOWLEDGED, LO_LO_ALM_STATE, LO_LO_ALM_TIME_STAMP, LO_LO_ALM_SUBCODE, LO_LO_ALM_VALUE
const DataItemRow kLoLoAlmItems[] = {{item::func1_tot_LO_LO_ALM_UNACKNOWLEDGED}, {item::func1_tot_LO_LO_ALM_STATE}, {item::func1_tot_LO_LO_ALM_TIME_STAMP}, {item::func1_tot_LO_LO_ALM_SUBCODE}, {item::func1_tot_LO_LO_ALM_VALUE}};
// overflow sits at index 37, apart from the other parameters, and its commands give no
// response-code table.
const DataItemRow kOverflowItems[] = {{item::func1_tot_overflow}};  // overflow

// Read commands carry operation 2 and write commands carry 3; block, index and items name what is
// transferred. Index 0 is the block-object record: twelve variables in one read, with no write
// command.
const CommandRecord read_func1_tot_blk{
    .id = item::read_func1_tot_blk,
    .block = kBlock,
    .index = 0,
    .operation = 2,
    .items = kBlkItems,
    .responseCodes = kReadFailureResponseCodes};
// st_rev at index 1 has a read command only.
const CommandRecord read_func1_tot_st_rev{
    .id = item::read_func1_tot_st_rev,
    .block = kBlock,
    .index = 1,
    .operation = 2,
    .items = kStRevItems,
    .responseCodes = kReadFailureResponseCodes};
// From tag_desc on, each writable parameter has a read record and a write record that differ only
// in id and operation. A change to the index or the items must be made in both.
const CommandRecord read_func1_tot_tag_desc{
    .id = item::read_func1_tot_tag_desc,
    .block = kBlock,
    .index = 2,
    .operation = 2,
    .items = kTagDescItems,
    .responseCodes = kReadFailureResponseCodes};
// Writes reuse kReadFailureResponseCodes, the same table as the reads.
const CommandRecord write_func1_tot_tag_desc{
    .id = item::write_func1_tot_tag_desc,
    .block = kBlock,
    .index = 2,
    .operation = 3,
    .items = kTagDescItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord read_func1_tot_strategy{
    .id = item::read_func1_tot_strategy,
    .block = kBlock,
    .index = 3,
    .operation = 2,
    .items = kStrategyItems,
    .responseCodes = kReadFailureResponseCodes};
// Write of strategy, with the same index 3 and items as its read.
const CommandRecord write_func1_tot_strategy{
    .id = item::write_func1_tot_strategy,
    .block = kBlock,
    .index = 3,
    .operation = 3,
    .items = kStrategyItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord read_func1_tot_alert_key{
    .id = item::read_func1_tot_alert_key,
    .block = kBlock,
    .index = 4,
    .operation = 2,
    .items = kAlertKeyItems,
    .responseCodes = kReadFailureResponseCodes};
// Write of alert_key, with the same index 4 and items as its read.
const CommandRecord write_func1_tot_alert_key{
    .id = item::write_func1_tot_alert_key,
    .block = kBlock,
    .index = 4,
    .operation = 3,
    .items = kAlertKeyItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord read_func1_tot_target_mode{
    .id = item::read_func1_tot_target_mode,
    .block = kBlock,
    .index = 5,
    .operation = 2,
    .items = kTargetModeItems,
    .responseCodes = kReadFailureResponseCodes};
// target_mode is the only writable one among the mode parameters; index 6 has no write record.
const CommandRecord write_func1_tot_target_mode{
    .id = item::write_func1_tot_target_mode,
    .block = kBlock,
    .index = 5,
    .operation = 3,
    .items = kTargetModeItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord read_func1_tot_mode{
    .id = item::read_func1_tot_mode,
    .block = kBlock,
    .index = 6,
    .operation = 2,
    .items = kModeItems,
    .responseCodes = kReadFailureResponseCodes};
// Index 7, the four alarm sums, is read-only.
const CommandRecord read_func1_tot_alarm{
    .id = item::read_func1_tot_alarm,
    .block = kBlock,
    .index = 7,
    .operation = 2,
    .items = kAlarmItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord read_func1_tot_batch{
    .id = item::read_func1_tot_batch,
    .block = kBlock,
    .index = 8,
    .operation = 2,
    .items = kBatchItems,
    .responseCodes = kReadFailureResponseCodes};
// The batch write sends all four batch variables together, the same set its read returns.
const CommandRecord write_func1_tot_batch{
    .id = item::write_func1_tot_batch,
    .block = kBlock,
    .index = 8,
    .operation = 3,
    .items = kBatchItems,
    .responseCodes = kReadFailureResponseCodes};
// The indices jump from 8 to 10, and no command in this file uses index 9.
const CommandRecord read_func1_tot_TOTAL{
    .id = item::read_func1_tot_TOTAL,
    .block = kBlock,
    .index = 10,
    .operation = 2,
    .items = kTotalItems,
    .responseCodes = kReadFailureResponseCodes};
// Writing TOTAL sends the whole kTotalItems record, including the two status variables.
const CommandRecord write_func1_tot_TOTAL{
    .id = item::write_func1_tot_TOTAL,
    .block = kBlock,
    .index = 10,
    .operation = 3,
    .items = kTotalItems,
    .responseCodes = kReadFailureResponseCodes};
// UNIT_TOT (index 11) is read and written as a single variable.
const CommandRecord read_func1_tot_UNIT_TOT{
    .id = item::read_func1_tot_UNIT_TOT,
    .block = kBlock,
    .index = 11,
    .operation = 2,
    .items = kUnitTotItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord write_func1_tot_UNIT_TOT{
    .id = item::write_func1_tot_UNIT_TOT,
    .block = kBlock,
    .index = 11,
    .operation = 3,
    .items = kUnitTotItems,
    .responseCodes = kReadFailureResponseCodes};
// CHANNEL (index 12) is one variable, both read and written.
const CommandRecord read_func1_tot_CHANNEL{
    .id = item::read_func1_tot_CHANNEL,
    .block = kBlock,
    .index = 12,
    .operation = 2,
    .items = kChannelItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord write_func1_tot_CHANNEL{
    .id = item::write_func1_tot_CHANNEL,
    .block = kBlock,
    .index = 12,
    .operation = 3,
    .items = kChannelItems,
    .responseCodes = kReadFailureResponseCodes};
// SET_TOT, MODE_TOT and FAIL_TOT (indices 13 to 15) follow the same read/write pairing, one
// variable each.
const CommandRecord read_func1_tot_SET_TOT{
    .id = item::read_func1_tot_SET_TOT,
    .block = kBlock,
    .index = 13,
    .operation = 2,
    .items = kSetTotItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord write_func1_tot_SET_TOT{
    .id = item::write_func1_tot_SET_TOT,
    .block = kBlock,
    .index = 13,
    .operation = 3,
    .items = kSetTotItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord read_func1_tot_MODE_TOT{
    .id = item::read_func1_tot_MODE_TOT,
    .block = kBlock,
    .index = 14,
    .operation = 2,
    .items = kModeTotItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord write_func1_tot_MODE_TOT{
    .id = item::write_func1_tot_MODE_TOT,
    .block = kBlock,
    .index = 14,
    .operation = 3,
    .items = kModeTotItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord read_func1_tot_FAIL_TOT{
    .id = item::read_func1_tot_FAIL_TOT,
    .block = kBlock,
    .index = 15,
    .operation = 2,
    .items = kFailTotItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord write_func1_tot_FAIL_TOT{
    .id = item::write_func1_tot_FAIL_TOT,
    .block = kBlock,
    .index = 15,
    .operation = 3,
    .items = kFailTotItems,
    .responseCodes = kReadFailureResponseCodes};
// PRESET_TOT at index 16 closes the run of one-variable parameters that began at 11.
const CommandRecord read_func1_tot_PRESET_TOT{
    .id = item::read_func1_tot_PRESET_TOT,
    .block = kBlock,
    .index = 16,
    .operation = 2,
    .items = kPresetTotItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord write_func1_tot_PRESET_TOT{
    .id = item::write_func1_tot_PRESET_TOT,
    .block = kBlock,
    .index = 16,
    .operation = 3,
    .items = kPresetTotItems,
    .responseCodes = kReadFailureResponseCodes};
// ALARM_HYS opens the limit group at index 17. The limits follow at 18 to 21 in the order HI_HI,
// HI, LO, LO_LO, the same order as the alarm records at 22 to 25.
const CommandRecord read_func1_tot_ALARM_HYS{
    .id = item::read_func1_tot_ALARM_HYS,
    .block = kBlock,
    .index = 17,
    .operation = 2,
    .items = kAlarmHysItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord write_func1_tot_ALARM_HYS{
    .id = item::write_func1_tot_ALARM_HYS,
    .block = kBlock,
    .index = 17,
    .operation = 3,
    .items = kAlarmHysItems,
    .responseCodes = kReadFailureResponseCodes};
// Each of the four limits at 18 to 21 has a read and a write over its one-variable array.
const CommandRecord read_func1_tot_HI_HI_LIM{
    .id = item::read_func1_tot_HI_HI_LIM,
    .block = kBlock,
    .index = 18,
    .operation = 2,
    .items = kHiHiLimItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord write_func1_tot_HI_HI_LIM{
    .id = item::write_func1_tot_HI_HI_LIM,
    .block = kBlock,
    .index = 18,
    .operation = 3,
    .items = kHiHiLimItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord read_func1_tot_HI_LIM{
    .id = item::read_func1_tot_HI_LIM,
    .block = kBlock,
    .index = 19,
    .operation = 2,
    .items = kHiLimItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord write_func1_tot_HI_LIM{
    .id = item::write_func1_tot_HI_LIM,
    .block = kBlock,
    .index = 19,
    .operation = 3,
    .items = kHiLimItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord read_func1_tot_LO_LIM{
    .id = item::read_func1_tot_LO_LIM,
    .block = kBlock,
    .index = 20,
    .operation = 2,
    .items = kLoLimItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord write_func1_tot_LO_LIM{
    .id = item::write_func1_tot_LO_LIM,
    .block = kBlock,
    .index = 20,
    .operation = 3,
    .items = kLoLimItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord read_func1_tot_LO_LO_LIM{
    .id = item::read_func1_tot_LO_LO_LIM,
    .block = kBlock,
    .index = 21,
    .operation = 2,
    .items = kLoLoLimItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord write_func1_tot_LO_LO_LIM{
    .id = item::write_func1_tot_LO_LO_LIM,
    .block = kBlock,
    .index = 21,
    .operation = 3,
    .items = kLoLoLimItems,
    .responseCodes = kReadFailureResponseCodes};
// Indices 22 to 25 are the alarm records, five variables each (unacknowledged, state, time stamp,
// subcode, value), and they have read commands only.
const CommandRecord read_func1_tot_HI_HI_ALM{
    .id = item::read_func1_tot_HI_HI_ALM,
    .block = kBlock,
    .index = 22,
    .operation = 2,
    .items = kHiHiAlmItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord read_func1_tot_HI_ALM{
    .id = item::read_func1_tot_HI_ALM,
    .block = kBlock,
    .index = 23,
    .operation = 2,
    .items = kHiAlmItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord read_func1_tot_LO_ALM{
    .id = item::read_func1_tot_LO_ALM,
    .block = kBlock,
    .index = 24,
    .operation = 2,
    .items = kLoAlmItems,
    .responseCodes = kReadFailureResponseCodes};
// After LO_LO_ALM at 25, the next index used here is 37.
const CommandRecord read_func1_tot_LO_LO_ALM{
    .id = item::read_func1_tot_LO_LO_ALM,
    .block = kBlock,
    .index = 25,
    .operation = 2,
    .items = kLoLoAlmItems,
    .responseCodes = kReadFailureResponseCodes};
// The overflow pair leaves responseCodes at the CommandRecord default instead of
// kReadFailureResponseCodes, unlike every other record here.
const CommandRecord read_func1_tot_overflow{
    .id = item::read_func1_tot_overflow,
    .block = kBlock,
    .index = 37,
    .operation = 2,
    .items = kOverflowItems};
// Write of overflow, with the same index and items as its read.
const CommandRecord write_func1_tot_overflow{
    .id = item::write_func1_tot_overflow,
    .block = kBlock,
    .index = 37,
    .operation = 3,
    .items = kOverflowItems};

}  // namespace

// Adds the 44 command records to the writer in ascending index order, each parameter's read before
// its write. The records are namespace-scope objects with static storage, so each one outlives the
// call.
void registerTot1Commands(AttributeTableWriter& w)
{
    // The records have internal linkage in the unnamed namespace, so within this program only this
    // function can hand them to the writer. A record defined above but not added here never
    // reaches it.
    w.add(read_func1_tot_blk);
    w.add(read_func1_tot_st_rev);
    w.add(read_func1_tot_tag_desc);
    w.add(write_func1_tot_tag_desc);
    w.add(read_func1_tot_strategy);
    w.add(write_func1_tot_strategy);
    w.add(read_func1_tot_alert_key);
    w.add(write_func1_tot_alert_key);
    w.add(read_func1_tot_target_mode);
    w.add(write_func1_tot_target_mode);
    w.add(read_func1_tot_mode);
    w.add(read_func1_tot_alarm);
    w.add(read_func1_tot_batch);
    w.add(write_func1_tot_batch);
    w.add(read_func1_tot_TOTAL);
    w.add(write_func1_tot_TOTAL);
    w.add(read_func1_tot_UNIT_TOT);
    w.add(write_func1_tot_UNIT_TOT);
    w.add(read_func1_tot_CHANNEL);
    w.add(write_func1_tot_CHANNEL);
    w.add(read_func1_tot_SET_TOT);
    w.add(write_func1_tot_SET_TOT);
    w.add(read_func1_tot_MODE_TOT);
    w.add(write_func1_tot_MODE_TOT);
    w.add(read_func1_tot_FAIL_TOT);
    w.add(write_func1_tot_FAIL_TOT);
    w.add(read_func1_tot_PRESET_TOT);
    w.add(write_func1_tot_PRESET_TOT);
    w.add(read_func1_tot_ALARM_HYS);
    w.add(write_func1_tot_ALARM_HYS);
    w.add(read_func1_tot_HI_HI_LIM);
    w.add(write_func1_tot_HI_HI_LIM);
    w.add(read_func1_tot_HI_LIM);
    w.add(write_func1_tot_HI_LIM);
    w.add(read_func1_tot_LO_LIM);
    w.add(write_func1_tot_LO_LIM);
    w.add(read_func1_tot_LO_LO_LIM);
    w.add(write_func1_tot_LO_LO_LIM);
    w.add(read_func1_tot_HI_HI_ALM);
    w.add(read_func1_tot_HI_ALM);
    w.add(read_func1_tot_LO_ALM);
    w.add(read_func1_tot_LO_LO_ALM);
    // The overflow pair goes last, after the alarm records, matching its index of 37.
    w.add(read_func1_tot_overflow);
    w.add(write_func1_tot_overflow);
}
