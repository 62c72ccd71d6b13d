// Totalizer block 1: the read and write commands of its parameters, each
// addressing the block item with the parameter's relative index.
#include "fillers.h"
#include "shared/response_codes.h"
#include "totalizer/tot1_section.h"

namespace {

// The block item every command addresses.
constexpr ItemId kBlock = 696;  // function_block_1_tot

// The variables each parameter transfers, in the order of its record.
// blk_reserve, blk_object, blk_parent_class, blk_class, blk_dd_reference, blk_dd_rev, blk_profile,
// blk_profile_rev, blk_execution_time, blk_num_parameters, blk_index_view_1, blk_num_view_lists
const DataItemRow kBlkItems[] = {{687}, {665}, {697}, {698}, {688}, {689}, {690}, {691}, {692}, {693}, {694}, {695}};
const DataItemRow kStRevItems[] = {{666}};  // st_rev
const DataItemRow kTagDescItems[] = {{667}};  // tag_desc
const DataItemRow kStrategyItems[] = {{668}};  // strategy
const DataItemRow kAlertKeyItems[] = {{669}};  // alert_key
const DataItemRow kTargetModeItems[] = {{670}};  // target_mode
const DataItemRow kModeItems[] = {{671}, {672}, {673}};  // actual_mode, permitted_mode, normal_mode
// current_state_alarm_sum, unacknowledged_state_alarm_sum, unreported_state_alarm_sum, disabled_state_alarm_sum
const DataItemRow kAlarmItems[] = {{702}, {701}, {700}, {699}};
const DataItemRow kBatchItems[] = {{703}, {704}, {705}, {706}};  // batch_id, batch_unit, batch_operation, batch_phase
const DataItemRow kTotalItems[] = {{711}, {712, 0xFC}, {713, 0x03}};  // TOTAL, TOTAL_STATUS_QUALITY, TOTAL_STATUS_LIMIT
const DataItemRow kUnitTotItems[] = {{716}};  // UNIT_TOT
const DataItemRow kChannelItems[] = {{719}};  // CHANNEL
const DataItemRow kSetTotItems[] = {{722}};  // SET_TOT
const DataItemRow kModeTotItems[] = {{725}};  // MODE_TOT
const DataItemRow kFailTotItems[] = {{728}};  // FAIL_TOT
const DataItemRow kPresetTotItems[] = {{731}};  // PRESET_TOT
const DataItemRow kAlarmHysItems[] = {{734}};  // ALARM_HYS
const DataItemRow kHiHiLimItems[] = {{737}};  // HI_HI_LIM
const DataItemRow kHiLimItems[] = {{740}};  // HI_LIM
const DataItemRow kLoLimItems[] = {{743}};  // LO_LIM
const DataItemRow kLoLoLimItems[] = {{746}};  // LO_LO_LIM
// HI_HI_ALM_UNACKNOWLEDGED, HI_HI_ALM_STATE, HI_HI_ALM_TIME_STAMP, HI_HI_ALM_SUBCODE, HI_HI_ALM_VALUE
const DataItemRow kHiHiAlmItems[] = {{748}, {749}, {750}, {751}, {752}};
// HI_ALM_UNACKNOWLEDGED, HI_ALM_STATE, HI_ALM_TIME_STAMP, HI_ALM_SUBCODE, HI_ALM_VALUE
const DataItemRow kHiAlmItems[] = {{754}, {755}, {756}, {757}, {758}};
// LO_ALM_UNACKNOWLEDGED, LO_ALM_STATE, LO_ALM_TIME_STAMP, LO_ALM_SUBCODE, LO_ALM_VALUE
const DataItemRow kLoAlmItems[] = {{760}, {761}, {762}, {763}, {764}};
// LO_LO_ALM_UNACKNOWLEDGED, LO_LO_ALM_STATE, LO_LO_ALM_TIME_STAMP, LO_LO_ALM_SUBCODE, LO_LO_ALM_VALUE
const DataItemRow kLoLoAlmItems[] = {{766}, {767}, {768}, {769}, {770}};
const DataItemRow kOverflowItems[] = {{788}};  // overflow

const CommandRecord read_func1_tot_blk{
    .id = 675,
    .name = "read_func1_tot_blk",
    .block = kBlock,
    .index = 0,
    .operation = 2,
    .items = kBlkItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord read_func1_tot_st_rev{
    .id = 676,
    .name = "read_func1_tot_st_rev",
    .block = kBlock,
    .index = 1,
    .operation = 2,
    .items = kStRevItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord read_func1_tot_tag_desc{
    .id = 677,
    .name = "read_func1_tot_tag_desc",
    .block = kBlock,
    .index = 2,
    .operation = 2,
    .items = kTagDescItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord write_func1_tot_tag_desc{
    .id = 678,
    .name = "write_func1_tot_tag_desc",
    .block = kBlock,
    .index = 2,
    .operation = 3,
    .items = kTagDescItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord read_func1_tot_strategy{
    .id = 679,
    .name = "read_func1_tot_strategy",
    .block = kBlock,
    .index = 3,
    .operation = 2,
    .items = kStrategyItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord write_func1_tot_strategy{
    .id = 680,
    .name = "write_func1_tot_strategy",
    .block = kBlock,
    .index = 3,
    .operation = 3,
    .items = kStrategyItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord read_func1_tot_alert_key{
    .id = 681,
    .name = "read_func1_tot_alert_key",
    .block = kBlock,
    .index = 4,
    .operation = 2,
    .items = kAlertKeyItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord write_func1_tot_alert_key{
    .id = 682,
    .name = "write_func1_tot_alert_key",
    .block = kBlock,
    .index = 4,
    .operation = 3,
    .items = kAlertKeyItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord read_func1_tot_target_mode{
    .id = 683,
    .name = "read_func1_tot_target_mode",
    .block = kBlock,
    .index = 5,
    .operation = 2,
    .items = kTargetModeItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord write_func1_tot_target_mode{
    .id = 684,
    .name = "write_func1_tot_target_mode",
    .block = kBlock,
    .index = 5,
    .operation = 3,
    .items = kTargetModeItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord read_func1_tot_mode{
    .id = 685,
    .name = "read_func1_tot_mode",
    .block = kBlock,
    .index = 6,
    .operation = 2,
    .items = kModeItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord read_func1_tot_alarm{
    .id = 686,
    .name = "read_func1_tot_alarm",
    .block = kBlock,
    .index = 7,
    .operation = 2,
    .items = kAlarmItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord read_func1_tot_batch{
    .id = 707,
    .name = "read_func1_tot_batch",
    .block = kBlock,
    .index = 8,
    .operation = 2,
    .items = kBatchItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord write_func1_tot_batch{
    .id = 708,
    .name = "write_func1_tot_batch",
    .block = kBlock,
    .index = 8,
    .operation = 3,
    .items = kBatchItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord read_func1_tot_TOTAL{
    .id = 709,
    .name = "read_func1_tot_TOTAL",
    .block = kBlock,
    .index = 10,
    .operation = 2,
    .items = kTotalItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord write_func1_tot_TOTAL{
    .id = 710,
    .name = "write_func1_tot_TOTAL",
    .block = kBlock,
    .index = 10,
    .operation = 3,
    .items = kTotalItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord read_func1_tot_UNIT_TOT{
    .id = 714,
    .name = "read_func1_tot_UNIT_TOT",
    .block = kBlock,
    .index = 11,
    .operation = 2,
    .items = kUnitTotItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord write_func1_tot_UNIT_TOT{
    .id = 715,
    .name = "write_func1_tot_UNIT_TOT",
    .block = kBlock,
    .index = 11,
    .operation = 3,
    .items = kUnitTotItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord read_func1_tot_CHANNEL{
    .id = 717,
    .name = "read_func1_tot_CHANNEL",
    .block = kBlock,
    .index = 12,
    .operation = 2,
    .items = kChannelItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord write_func1_tot_CHANNEL{
    .id = 718,
    .name = "write_func1_tot_CHANNEL",
    .block = kBlock,
    .index = 12,
    .operation = 3,
    .items = kChannelItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord read_func1_tot_SET_TOT{
    .id = 720,
    .name = "read_func1_tot_SET_TOT",
    .block = kBlock,
    .index = 13,
    .operation = 2,
    .items = kSetTotItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord write_func1_tot_SET_TOT{
    .id = 721,
    .name = "write_func1_tot_SET_TOT",
    .block = kBlock,
    .index = 13,
    .operation = 3,
    .items = kSetTotItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord read_func1_tot_MODE_TOT{
    .id = 723,
    .name = "read_func1_tot_MODE_TOT",
    .block = kBlock,
    .index = 14,
    .operation = 2,
    .items = kModeTotItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord write_func1_tot_MODE_TOT{
    .id = 724,
    .name = "write_func1_tot_MODE_TOT",
    .block = kBlock,
    .index = 14,
    .operation = 3,
    .items = kModeTotItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord read_func1_tot_FAIL_TOT{
    .id = 726,
    .name = "read_func1_tot_FAIL_TOT",
    .block = kBlock,
    .index = 15,
    .operation = 2,
    .items = kFailTotItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord write_func1_tot_FAIL_TOT{
    .id = 727,
    .name = "write_func1_tot_FAIL_TOT",
    .block = kBlock,
    .index = 15,
    .operation = 3,
    .items = kFailTotItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord read_func1_tot_PRESET_TOT{
    .id = 729,
    .name = "read_func1_tot_PRESET_TOT",
    .block = kBlock,
    .index = 16,
    .operation = 2,
    .items = kPresetTotItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord write_func1_tot_PRESET_TOT{
    .id = 730,
    .name = "write_func1_tot_PRESET_TOT",
    .block = kBlock,
    .index = 16,
    .operation = 3,
    .items = kPresetTotItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord read_func1_tot_ALARM_HYS{
    .id = 732,
    .name = "read_func1_tot_ALARM_HYS",
    .block = kBlock,
    .index = 17,
    .operation = 2,
    .items = kAlarmHysItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord write_func1_tot_ALARM_HYS{
    .id = 733,
    .name = "write_func1_tot_ALARM_HYS",
    .block = kBlock,
    .index = 17,
    .operation = 3,
    .items = kAlarmHysItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord read_func1_tot_HI_HI_LIM{
    .id = 735,
    .name = "read_func1_tot_HI_HI_LIM",
    .block = kBlock,
    .index = 18,
    .operation = 2,
    .items = kHiHiLimItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord write_func1_tot_HI_HI_LIM{
    .id = 736,
    .name = "write_func1_tot_HI_HI_LIM",
    .block = kBlock,
    .index = 18,
    .operation = 3,
    .items = kHiHiLimItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord read_func1_tot_HI_LIM{
    .id = 738,
    .name = "read_func1_tot_HI_LIM",
    .block = kBlock,
    .index = 19,
    .operation = 2,
    .items = kHiLimItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord write_func1_tot_HI_LIM{
    .id = 739,
    .name = "write_func1_tot_HI_LIM",
    .block = kBlock,
    .index = 19,
    .operation = 3,
    .items = kHiLimItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord read_func1_tot_LO_LIM{
    .id = 741,
    .name = "read_func1_tot_LO_LIM",
    .block = kBlock,
    .index = 20,
    .operation = 2,
    .items = kLoLimItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord write_func1_tot_LO_LIM{
    .id = 742,
    .name = "write_func1_tot_LO_LIM",
    .block = kBlock,
    .index = 20,
    .operation = 3,
    .items = kLoLimItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord read_func1_tot_LO_LO_LIM{
    .id = 744,
    .name = "read_func1_tot_LO_LO_LIM",
    .block = kBlock,
    .index = 21,
    .operation = 2,
    .items = kLoLoLimItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord write_func1_tot_LO_LO_LIM{
    .id = 745,
    .name = "write_func1_tot_LO_LO_LIM",
    .block = kBlock,
    .index = 21,
    .operation = 3,
    .items = kLoLoLimItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord read_func1_tot_HI_HI_ALM{
    .id = 747,
    .name = "read_func1_tot_HI_HI_ALM",
    .block = kBlock,
    .index = 22,
    .operation = 2,
    .items = kHiHiAlmItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord read_func1_tot_HI_ALM{
    .id = 753,
    .name = "read_func1_tot_HI_ALM",
    .block = kBlock,
    .index = 23,
    .operation = 2,
    .items = kHiAlmItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord read_func1_tot_LO_ALM{
    .id = 759,
    .name = "read_func1_tot_LO_ALM",
    .block = kBlock,
    .index = 24,
    .operation = 2,
    .items = kLoAlmItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord read_func1_tot_LO_LO_ALM{
    .id = 765,
    .name = "read_func1_tot_LO_LO_ALM",
    .block = kBlock,
    .index = 25,
    .operation = 2,
    .items = kLoLoAlmItems,
    .responseCodes = kReadFailureResponseCodes};
const CommandRecord read_func1_tot_overflow{
    .id = 789,
    .name = "read_func1_tot_overflow",
    .block = kBlock,
    .index = 37,
    .operation = 2,
    .items = kOverflowItems};
const CommandRecord write_func1_tot_overflow{
    .id = 790,
    .name = "write_func1_tot_overflow",
    .block = kBlock,
    .index = 37,
    .operation = 3,
    .items = kOverflowItems};

}  // namespace

void registerTot1Commands(AttributeTableWriter& w)
{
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
    w.add(read_func1_tot_overflow);
    w.add(write_func1_tot_overflow);
}
