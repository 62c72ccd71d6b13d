// A totalizer block: the read and write commands of its parameters, each
// addressing the block item with the parameter's relative index.
#include "fillers.h"
#include "shared/response_codes.h"
#include "totalizer/tot_blocks.h"

namespace {

template <const TotBlockData& B>
struct Commands {
    // The block item every command addresses.
    static constexpr ItemId kBlock = B.ids.block;

    // The variables each parameter transfers, in the order of its record (the
    // block record and the alarm summary in their layout, not in id order).
    static constexpr DataItemRow kBlkItems[] = {
        {B.ids.blk_reserve}, {B.ids.blk_object}, {B.ids.blk_parent_class}, {B.ids.blk_class},
        {B.ids.blk_dd_reference}, {B.ids.blk_dd_rev}, {B.ids.blk_profile}, {B.ids.blk_profile_rev},
        {B.ids.blk_execution_time}, {B.ids.blk_num_parameters}, {B.ids.blk_index_view_1}, {B.ids.blk_num_view_lists}
    };
    static constexpr DataItemRow kStRevItems[] = {{B.ids.st_rev}};
    static constexpr DataItemRow kTagDescItems[] = {{B.ids.tag_desc}};
    static constexpr DataItemRow kStrategyItems[] = {{B.ids.strategy}};
    static constexpr DataItemRow kAlertKeyItems[] = {{B.ids.alert_key}};
    static constexpr DataItemRow kTargetModeItems[] = {{B.ids.target_mode}};
    static constexpr DataItemRow kModeItems[] = {{B.ids.actual_mode}, {B.ids.permitted_mode}, {B.ids.normal_mode}};
    static constexpr DataItemRow kAlarmItems[] = {
        {B.ids.current_state_alarm_sum}, {B.ids.unacknowledged_state_alarm_sum}, {B.ids.unreported_state_alarm_sum},
        {B.ids.disabled_state_alarm_sum}
    };
    static constexpr DataItemRow kBatchItems[] = {
        {B.ids.batch_id}, {B.ids.batch_unit}, {B.ids.batch_operation}, {B.ids.batch_phase}
    };
    static constexpr DataItemRow kTotalItems[] = {
        {B.ids.TOTAL}, {B.ids.TOTAL_STATUS_QUALITY, 0xFC}, {B.ids.TOTAL_STATUS_LIMIT, 0x03}
    };
    static constexpr DataItemRow kUnitTotItems[] = {{B.ids.UNIT_TOT}};
    static constexpr DataItemRow kChannelItems[] = {{B.ids.CHANNEL}};
    static constexpr DataItemRow kSetTotItems[] = {{B.ids.SET_TOT}};
    static constexpr DataItemRow kModeTotItems[] = {{B.ids.MODE_TOT}};
    static constexpr DataItemRow kFailTotItems[] = {{B.ids.FAIL_TOT}};
    static constexpr DataItemRow kPresetTotItems[] = {{B.ids.PRESET_TOT}};
    static constexpr DataItemRow kAlarmHysItems[] = {{B.ids.ALARM_HYS}};
    static constexpr DataItemRow kHiHiLimItems[] = {{B.ids.HI_HI_LIM}};
    static constexpr DataItemRow kHiLimItems[] = {{B.ids.HI_LIM}};
    static constexpr DataItemRow kLoLimItems[] = {{B.ids.LO_LIM}};
    static constexpr DataItemRow kLoLoLimItems[] = {{B.ids.LO_LO_LIM}};
    static constexpr DataItemRow kHiHiAlmItems[] = {
        {B.ids.alarm.HI_HI_ALM.unacknowledged}, {B.ids.alarm.HI_HI_ALM.state}, {B.ids.alarm.HI_HI_ALM.timeStamp},
        {B.ids.alarm.HI_HI_ALM.subcode}, {B.ids.alarm.HI_HI_ALM.value}
    };
    static constexpr DataItemRow kHiAlmItems[] = {
        {B.ids.alarm.HI_ALM.unacknowledged}, {B.ids.alarm.HI_ALM.state}, {B.ids.alarm.HI_ALM.timeStamp},
        {B.ids.alarm.HI_ALM.subcode}, {B.ids.alarm.HI_ALM.value}
    };
    static constexpr DataItemRow kLoAlmItems[] = {
        {B.ids.alarm.LO_ALM.unacknowledged}, {B.ids.alarm.LO_ALM.state}, {B.ids.alarm.LO_ALM.timeStamp},
        {B.ids.alarm.LO_ALM.subcode}, {B.ids.alarm.LO_ALM.value}
    };
    static constexpr DataItemRow kLoLoAlmItems[] = {
        {B.ids.alarm.LO_LO_ALM.unacknowledged}, {B.ids.alarm.LO_LO_ALM.state}, {B.ids.alarm.LO_LO_ALM.timeStamp},
        {B.ids.alarm.LO_LO_ALM.subcode}, {B.ids.alarm.LO_LO_ALM.value}
    };
    static constexpr DataItemRow kOverflowItems[] = {{B.ids.overflow}};

    static constexpr CommandRecord read_blk{
        .id = B.ids.read.blk,
        .block = kBlock,
        .index = 0,
        .operation = CommandOperation::Read,
        .items = kBlkItems,
        .responseCodes = kReadFailureResponseCodes};
    static constexpr CommandRecord read_st_rev{
        .id = B.ids.read.st_rev,
        .block = kBlock,
        .index = 1,
        .operation = CommandOperation::Read,
        .items = kStRevItems,
        .responseCodes = kReadFailureResponseCodes};
    static constexpr CommandRecord read_tag_desc{
        .id = B.ids.read.tag_desc,
        .block = kBlock,
        .index = 2,
        .operation = CommandOperation::Read,
        .items = kTagDescItems,
        .responseCodes = kReadFailureResponseCodes};
    static constexpr CommandRecord write_tag_desc{
        .id = B.ids.write.tag_desc,
        .block = kBlock,
        .index = 2,
        .operation = CommandOperation::Write,
        .items = kTagDescItems,
        .responseCodes = kReadFailureResponseCodes};
    static constexpr CommandRecord read_strategy{
        .id = B.ids.read.strategy,
        .block = kBlock,
        .index = 3,
        .operation = CommandOperation::Read,
        .items = kStrategyItems,
        .responseCodes = kReadFailureResponseCodes};
    static constexpr CommandRecord write_strategy{
        .id = B.ids.write.strategy,
        .block = kBlock,
        .index = 3,
        .operation = CommandOperation::Write,
        .items = kStrategyItems,
        .responseCodes = kReadFailureResponseCodes};
    static constexpr CommandRecord read_alert_key{
        .id = B.ids.read.alert_key,
        .block = kBlock,
        .index = 4,
        .operation = CommandOperation::Read,
        .items = kAlertKeyItems,
        .responseCodes = kReadFailureResponseCodes};
    static constexpr CommandRecord write_alert_key{
        .id = B.ids.write.alert_key,
        .block = kBlock,
        .index = 4,
        .operation = CommandOperation::Write,
        .items = kAlertKeyItems,
        .responseCodes = kReadFailureResponseCodes};
    static constexpr CommandRecord read_target_mode{
        .id = B.ids.read.target_mode,
        .block = kBlock,
        .index = 5,
        .operation = CommandOperation::Read,
        .items = kTargetModeItems,
        .responseCodes = kReadFailureResponseCodes};
    static constexpr CommandRecord write_target_mode{
        .id = B.ids.write.target_mode,
        .block = kBlock,
        .index = 5,
        .operation = CommandOperation::Write,
        .items = kTargetModeItems,
        .responseCodes = kReadFailureResponseCodes};
    static constexpr CommandRecord read_mode{
        .id = B.ids.read.mode,
        .block = kBlock,
        .index = 6,
        .operation = CommandOperation::Read,
        .items = kModeItems,
        .responseCodes = kReadFailureResponseCodes};
    static constexpr CommandRecord read_alarm{
        .id = B.ids.read.alarm,
        .block = kBlock,
        .index = 7,
        .operation = CommandOperation::Read,
        .items = kAlarmItems,
        .responseCodes = kReadFailureResponseCodes};
    static constexpr CommandRecord read_batch{
        .id = B.ids.read.batch,
        .block = kBlock,
        .index = 8,
        .operation = CommandOperation::Read,
        .items = kBatchItems,
        .responseCodes = kReadFailureResponseCodes};
    static constexpr CommandRecord write_batch{
        .id = B.ids.write.batch,
        .block = kBlock,
        .index = 8,
        .operation = CommandOperation::Write,
        .items = kBatchItems,
        .responseCodes = kReadFailureResponseCodes};
    static constexpr CommandRecord read_TOTAL{
        .id = B.ids.read.TOTAL,
        .block = kBlock,
        .index = 10,
        .operation = CommandOperation::Read,
        .items = kTotalItems,
        .responseCodes = kReadFailureResponseCodes};
    static constexpr CommandRecord write_TOTAL{
        .id = B.ids.write.TOTAL,
        .block = kBlock,
        .index = 10,
        .operation = CommandOperation::Write,
        .items = kTotalItems,
        .responseCodes = kReadFailureResponseCodes};
    static constexpr CommandRecord read_UNIT_TOT{
        .id = B.ids.read.UNIT_TOT,
        .block = kBlock,
        .index = 11,
        .operation = CommandOperation::Read,
        .items = kUnitTotItems,
        .responseCodes = kReadFailureResponseCodes};
    static constexpr CommandRecord write_UNIT_TOT{
        .id = B.ids.write.UNIT_TOT,
        .block = kBlock,
        .index = 11,
        .operation = CommandOperation::Write,
        .items = kUnitTotItems,
        .responseCodes = kReadFailureResponseCodes};
    static constexpr CommandRecord read_CHANNEL{
        .id = B.ids.read.CHANNEL,
        .block = kBlock,
        .index = 12,
        .operation = CommandOperation::Read,
        .items = kChannelItems,
        .responseCodes = kReadFailureResponseCodes};
    static constexpr CommandRecord write_CHANNEL{
        .id = B.ids.write.CHANNEL,
        .block = kBlock,
        .index = 12,
        .operation = CommandOperation::Write,
        .items = kChannelItems,
        .responseCodes = kReadFailureResponseCodes};
    static constexpr CommandRecord read_SET_TOT{
        .id = B.ids.read.SET_TOT,
        .block = kBlock,
        .index = 13,
        .operation = CommandOperation::Read,
        .items = kSetTotItems,
        .responseCodes = kReadFailureResponseCodes};
    static constexpr CommandRecord write_SET_TOT{
        .id = B.ids.write.SET_TOT,
        .block = kBlock,
        .index = 13,
        .operation = CommandOperation::Write,
        .items = kSetTotItems,
        .responseCodes = kReadFailureResponseCodes};
    static constexpr CommandRecord read_MODE_TOT{
        .id = B.ids.read.MODE_TOT,
        .block = kBlock,
        .index = 14,
        .operation = CommandOperation::Read,
        .items = kModeTotItems,
        .responseCodes = kReadFailureResponseCodes};
    static constexpr CommandRecord write_MODE_TOT{
        .id = B.ids.write.MODE_TOT,
        .block = kBlock,
        .index = 14,
        .operation = CommandOperation::Write,
        .items = kModeTotItems,
        .responseCodes = kReadFailureResponseCodes};
    static constexpr CommandRecord read_FAIL_TOT{
        .id = B.ids.read.FAIL_TOT,
        .block = kBlock,
        .index = 15,
        .operation = CommandOperation::Read,
        .items = kFailTotItems,
        .responseCodes = kReadFailureResponseCodes};
    static constexpr CommandRecord write_FAIL_TOT{
        .id = B.ids.write.FAIL_TOT,
        .block = kBlock,
        .index = 15,
        .operation = CommandOperation::Write,
        .items = kFailTotItems,
        .responseCodes = kReadFailureResponseCodes};
    static constexpr CommandRecord read_PRESET_TOT{
        .id = B.ids.read.PRESET_TOT,
        .block = kBlock,
        .index = 16,
        .operation = CommandOperation::Read,
        .items = kPresetTotItems,
        .responseCodes = kReadFailureResponseCodes};
    static constexpr CommandRecord write_PRESET_TOT{
        .id = B.ids.write.PRESET_TOT,
        .block = kBlock,
        .index = 16,
        .operation = CommandOperation::Write,
        .items = kPresetTotItems,
        .responseCodes = kReadFailureResponseCodes};
    static constexpr CommandRecord read_ALARM_HYS{
        .id = B.ids.read.ALARM_HYS,
        .block = kBlock,
        .index = 17,
        .operation = CommandOperation::Read,
        .items = kAlarmHysItems,
        .responseCodes = kReadFailureResponseCodes};
    static constexpr CommandRecord write_ALARM_HYS{
        .id = B.ids.write.ALARM_HYS,
        .block = kBlock,
        .index = 17,
        .operation = CommandOperation::Write,
        .items = kAlarmHysItems,
        .responseCodes = kReadFailureResponseCodes};
    static constexpr CommandRecord read_HI_HI_LIM{
        .id = B.ids.read.HI_HI_LIM,
        .block = kBlock,
        .index = 18,
        .operation = CommandOperation::Read,
        .items = kHiHiLimItems,
        .responseCodes = kReadFailureResponseCodes};
    static constexpr CommandRecord write_HI_HI_LIM{
        .id = B.ids.write.HI_HI_LIM,
        .block = kBlock,
        .index = 18,
        .operation = CommandOperation::Write,
        .items = kHiHiLimItems,
        .responseCodes = kReadFailureResponseCodes};
    static constexpr CommandRecord read_HI_LIM{
        .id = B.ids.read.HI_LIM,
        .block = kBlock,
        .index = 19,
        .operation = CommandOperation::Read,
        .items = kHiLimItems,
        .responseCodes = kReadFailureResponseCodes};
    static constexpr CommandRecord write_HI_LIM{
        .id = B.ids.write.HI_LIM,
        .block = kBlock,
        .index = 19,
        .operation = CommandOperation::Write,
        .items = kHiLimItems,
        .responseCodes = kReadFailureResponseCodes};
    static constexpr CommandRecord read_LO_LIM{
        .id = B.ids.read.LO_LIM,
        .block = kBlock,
        .index = 20,
        .operation = CommandOperation::Read,
        .items = kLoLimItems,
        .responseCodes = kReadFailureResponseCodes};
    static constexpr CommandRecord write_LO_LIM{
        .id = B.ids.write.LO_LIM,
        .block = kBlock,
        .index = 20,
        .operation = CommandOperation::Write,
        .items = kLoLimItems,
        .responseCodes = kReadFailureResponseCodes};
    static constexpr CommandRecord read_LO_LO_LIM{
        .id = B.ids.read.LO_LO_LIM,
        .block = kBlock,
        .index = 21,
        .operation = CommandOperation::Read,
        .items = kLoLoLimItems,
        .responseCodes = kReadFailureResponseCodes};
    static constexpr CommandRecord write_LO_LO_LIM{
        .id = B.ids.write.LO_LO_LIM,
        .block = kBlock,
        .index = 21,
        .operation = CommandOperation::Write,
        .items = kLoLoLimItems,
        .responseCodes = kReadFailureResponseCodes};
    static constexpr CommandRecord read_HI_HI_ALM{
        .id = B.ids.alarm.HI_HI_ALM.read,
        .block = kBlock,
        .index = 22,
        .operation = CommandOperation::Read,
        .items = kHiHiAlmItems,
        .responseCodes = kReadFailureResponseCodes};
    static constexpr CommandRecord read_HI_ALM{
        .id = B.ids.alarm.HI_ALM.read,
        .block = kBlock,
        .index = 23,
        .operation = CommandOperation::Read,
        .items = kHiAlmItems,
        .responseCodes = kReadFailureResponseCodes};
    static constexpr CommandRecord read_LO_ALM{
        .id = B.ids.alarm.LO_ALM.read,
        .block = kBlock,
        .index = 24,
        .operation = CommandOperation::Read,
        .items = kLoAlmItems,
        .responseCodes = kReadFailureResponseCodes};
    static constexpr CommandRecord read_LO_LO_ALM{
        .id = B.ids.alarm.LO_LO_ALM.read,
        .block = kBlock,
        .index = 25,
        .operation = CommandOperation::Read,
        .items = kLoLoAlmItems,
        .responseCodes = kReadFailureResponseCodes};
    static constexpr CommandRecord read_overflow{
        .id = B.ids.read.overflow,
        .block = kBlock,
        .index = 37,
        .operation = CommandOperation::Read,
        .items = kOverflowItems};
    static constexpr CommandRecord write_overflow{
        .id = B.ids.write.overflow,
        .block = kBlock,
        .index = 37,
        .operation = CommandOperation::Write,
        .items = kOverflowItems};

    static void add(AttributeTableWriter& w)
    {
        w.add(read_blk);
        w.add(read_st_rev);
        w.add(read_tag_desc);
        w.add(write_tag_desc);
        w.add(read_strategy);
        w.add(write_strategy);
        w.add(read_alert_key);
        w.add(write_alert_key);
        w.add(read_target_mode);
        w.add(write_target_mode);
        w.add(read_mode);
        w.add(read_alarm);
        w.add(read_batch);
        w.add(write_batch);
        w.add(read_TOTAL);
        w.add(write_TOTAL);
        w.add(read_UNIT_TOT);
        w.add(write_UNIT_TOT);
        w.add(read_CHANNEL);
        w.add(write_CHANNEL);
        w.add(read_SET_TOT);
        w.add(write_SET_TOT);
        w.add(read_MODE_TOT);
        w.add(write_MODE_TOT);
        w.add(read_FAIL_TOT);
        w.add(write_FAIL_TOT);
        w.add(read_PRESET_TOT);
        w.add(write_PRESET_TOT);
        w.add(read_ALARM_HYS);
        w.add(write_ALARM_HYS);
        w.add(read_HI_HI_LIM);
        w.add(write_HI_HI_LIM);
        w.add(read_HI_LIM);
        w.add(write_HI_LIM);
        w.add(read_LO_LIM);
        w.add(write_LO_LIM);
        w.add(read_LO_LO_LIM);
        w.add(write_LO_LO_LIM);
        w.add(read_HI_HI_ALM);
        w.add(read_HI_ALM);
        w.add(read_LO_ALM);
        w.add(read_LO_LO_ALM);
        w.add(read_overflow);
        w.add(write_overflow);
    }
};

}  // namespace

template <const TotBlockData& B>
void registerTotCommands(AttributeTableWriter& w)
{
    Commands<B>::add(w);
}
template void registerTotCommands<kTot1Block>(AttributeTableWriter& w);
template void registerTotCommands<kTot2Block>(AttributeTableWriter& w);
