// Analog-input block 1: the read and write commands of its parameters, each
// on the block item function_block_1 with its relative index and the block
// commands' response codes.
#include "ai_block/ai1_section.h"
#include "fillers.h"
#include "shared/response_codes.h"

namespace {

constexpr int kRead = 2;
constexpr int kWrite = 3;

// A command of the block: on function_block_1, with the response codes of
// the block commands.
constexpr CommandRecord command(ItemId id, const char* name, int operation, DDLong index,
                                std::span<const DataItemRow> items)
{
    return {.id = id,
            .name = name,
            .block = 152 /* function_block_1 */,
            .index = index,
            .operation = operation,
            .items = items,
            .responseCodes = kReadFailureResponseCodes};
}

// Data items, in the order of each record; status quality under 0xFC, status
// limit under 0x03.
constexpr DataItemRow kBlockObjectRecord[] = {
    {143}, {121}, {153}, {154}, {144}, {145}, {146}, {147}, {148}, {149}, {150}, {151}};
constexpr DataItemRow kStRevData[] = {{122}};
constexpr DataItemRow kTagDescData[] = {{123}};
constexpr DataItemRow kStrategyData[] = {{124}};
constexpr DataItemRow kAlertKeyData[] = {{125}};
constexpr DataItemRow kTargetModeData[] = {{126}};
constexpr DataItemRow kModeRecord[] = {{127}, {128}, {129}};
constexpr DataItemRow kAlarmSumRecord[] = {{158}, {157}, {156}, {155}};
constexpr DataItemRow kBatchRecord[] = {{159}, {160}, {161}, {162}};
constexpr DataItemRow kOutRecord[] = {{167}, {168, 0xFC}, {169, 0x03}};
constexpr DataItemRow kPvScaleRecord[] = {{172}, {173}};
constexpr DataItemRow kOutScaleRecord[] = {{176}, {177}, {178}, {179}};
constexpr DataItemRow kLinTypeData[] = {{182}};
constexpr DataItemRow kChannelData[] = {{185}};
constexpr DataItemRow kPvFtimeData[] = {{188}};
constexpr DataItemRow kFsafeTypeData[] = {{191}};
constexpr DataItemRow kFsafeValueData[] = {{194}};
constexpr DataItemRow kAlarmHysData[] = {{197}};
constexpr DataItemRow kHiHiLimData[] = {{200}};
constexpr DataItemRow kHiLimData[] = {{203}};
constexpr DataItemRow kLoLimData[] = {{206}};
constexpr DataItemRow kLoLoLimData[] = {{209}};
constexpr DataItemRow kHiHiAlmRecord[] = {{211}, {212}, {213}, {214}, {215}};
constexpr DataItemRow kHiAlmRecord[] = {{217}, {218}, {219}, {220}, {221}};
constexpr DataItemRow kLoAlmRecord[] = {{223}, {224}, {225}, {226}, {227}};
constexpr DataItemRow kLoLoAlmRecord[] = {{229}, {230}, {231}, {232}, {233}};
constexpr DataItemRow kSimulateRecord[] = {{237, 0xFC}, {238, 0x03}, {236}, {239}};
constexpr DataItemRow kOutUnitTextData[] = {{242}};

constexpr CommandRecord read_func1_ai_blk =
    command(131, "read_func1_ai_blk", kRead, 0, kBlockObjectRecord);
constexpr CommandRecord read_func1_ai_st_rev =
    command(132, "read_func1_ai_st_rev", kRead, 1, kStRevData);
constexpr CommandRecord read_func1_ai_tag_desc =
    command(133, "read_func1_ai_tag_desc", kRead, 2, kTagDescData);
constexpr CommandRecord write_func1_ai_tag_desc =
    command(134, "write_func1_ai_tag_desc", kWrite, 2, kTagDescData);
constexpr CommandRecord read_func1_ai_strategy =
    command(135, "read_func1_ai_strategy", kRead, 3, kStrategyData);
constexpr CommandRecord write_func1_ai_strategy =
    command(136, "write_func1_ai_strategy", kWrite, 3, kStrategyData);
constexpr CommandRecord read_func1_ai_alert_key =
    command(137, "read_func1_ai_alert_key", kRead, 4, kAlertKeyData);
constexpr CommandRecord write_func1_ai_alert_key =
    command(138, "write_func1_ai_alert_key", kWrite, 4, kAlertKeyData);
constexpr CommandRecord read_func1_ai_target_mode =
    command(139, "read_func1_ai_target_mode", kRead, 5, kTargetModeData);
constexpr CommandRecord write_func1_ai_target_mode =
    command(140, "write_func1_ai_target_mode", kWrite, 5, kTargetModeData);
constexpr CommandRecord read_func1_ai_mode =
    command(141, "read_func1_ai_mode", kRead, 6, kModeRecord);
constexpr CommandRecord read_func1_ai_alarm =
    command(142, "read_func1_ai_alarm", kRead, 7, kAlarmSumRecord);
constexpr CommandRecord read_func1_ai_batch =
    command(163, "read_func1_ai_batch", kRead, 8, kBatchRecord);
constexpr CommandRecord write_func1_ai_batch =
    command(164, "write_func1_ai_batch", kWrite, 8, kBatchRecord);
constexpr CommandRecord read_func1_ai_OUT =
    command(165, "read_func1_ai_OUT", kRead, 10, kOutRecord);
constexpr CommandRecord write_func1_ai_OUT =
    command(166, "write_func1_ai_OUT", kWrite, 10, kOutRecord);
constexpr CommandRecord read_func1_ai_PV_SCALE =
    command(170, "read_func1_ai_PV_SCALE", kRead, 11, kPvScaleRecord);
constexpr CommandRecord write_func1_ai_pv =
    command(171, "write_func1_ai_pv", kWrite, 11, kPvScaleRecord);
constexpr CommandRecord read_func1_ai_out_scale =
    command(174, "read_func1_ai_out_scale", kRead, 12, kOutScaleRecord);
constexpr CommandRecord write_func1_ai_OUT_SCALE =
    command(175, "write_func1_ai_OUT_SCALE", kWrite, 12, kOutScaleRecord);
constexpr CommandRecord read_func1_ai_LIN_TYPE =
    command(180, "read_func1_ai_LIN_TYPE", kRead, 13, kLinTypeData);
constexpr CommandRecord write_func1_ai_LIN_TYPE =
    command(181, "write_func1_ai_LIN_TYPE", kWrite, 13, kLinTypeData);
constexpr CommandRecord read_func1_ai_CHANNEL =
    command(183, "read_func1_ai_CHANNEL", kRead, 14, kChannelData);
constexpr CommandRecord write_func1_ai_CHANNEL =
    command(184, "write_func1_ai_CHANNEL", kWrite, 14, kChannelData);
constexpr CommandRecord read_func1_ai_PV_FTIME =
    command(186, "read_func1_ai_PV_FTIME", kRead, 16, kPvFtimeData);
constexpr CommandRecord write_func1_ai_PV_FTIME =
    command(187, "write_func1_ai_PV_FTIME", kWrite, 16, kPvFtimeData);
constexpr CommandRecord read_func1_ai_FSAFE_TYPE =
    command(189, "read_func1_ai_FSAFE_TYPE", kRead, 17, kFsafeTypeData);
constexpr CommandRecord write_func1_ai_FSAFE_TYPE =
    command(190, "write_func1_ai_FSAFE_TYPE", kWrite, 17, kFsafeTypeData);
constexpr CommandRecord read_func1_ai_FSAFE_VALUE =
    command(192, "read_func1_ai_FSAFE_VALUE", kRead, 18, kFsafeValueData);
constexpr CommandRecord write_func1_ai_FSAFE_VALUE =
    command(193, "write_func1_ai_FSAFE_VALUE", kWrite, 18, kFsafeValueData);
constexpr CommandRecord read_func1_ai_ALARM_HYS =
    command(195, "read_func1_ai_ALARM_HYS", kRead, 19, kAlarmHysData);
constexpr CommandRecord write_func1_ai_ALARM_HYS =
    command(196, "write_func1_ai_ALARM_HYS", kWrite, 19, kAlarmHysData);
constexpr CommandRecord read_func1_ai_HI_HI_LIM =
    command(198, "read_func1_ai_HI_HI_LIM", kRead, 21, kHiHiLimData);
constexpr CommandRecord write_func1_ai_HI_HI_LIM =
    command(199, "write_func1_ai_HI_HI_LIM", kWrite, 21, kHiHiLimData);
constexpr CommandRecord read_func1_ai_HI_LIM =
    command(201, "read_func1_ai_HI_LIM", kRead, 23, kHiLimData);
constexpr CommandRecord write_func1_ai_HI_LIM =
    command(202, "write_func1_ai_HI_LIM", kWrite, 23, kHiLimData);
constexpr CommandRecord read_func1_ai_LO_LIM =
    command(204, "read_func1_ai_LO_LIM", kRead, 25, kLoLimData);
constexpr CommandRecord write_func1_ai_LO_LIM =
    command(205, "write_func1_ai_LO_LIM", kWrite, 25, kLoLimData);
constexpr CommandRecord read_func1_ai_LO_LO_LIM =
    command(207, "read_func1_ai_LO_LO_LIM", kRead, 27, kLoLoLimData);
constexpr CommandRecord write_func1_ai_LO_LO_LIM =
    command(208, "write_func1_ai_LO_LO_LIM", kWrite, 27, kLoLoLimData);
constexpr CommandRecord read_func1_ai_HI_HI_ALM =
    command(210, "read_func1_ai_HI_HI_ALM", kRead, 30, kHiHiAlmRecord);
constexpr CommandRecord read_func1_ai_HI_ALM =
    command(216, "read_func1_ai_HI_ALM", kRead, 31, kHiAlmRecord);
constexpr CommandRecord read_func1_ai_LO_ALM =
    command(222, "read_func1_ai_LO_ALM", kRead, 32, kLoAlmRecord);
constexpr CommandRecord read_func1_ai_LO_LO_ALM =
    command(228, "read_func1_ai_LO_LO_ALM", kRead, 33, kLoLoAlmRecord);
constexpr CommandRecord read_func1_ai_SIMULATE =
    command(234, "read_func1_ai_SIMULATE", kRead, 34, kSimulateRecord);
constexpr CommandRecord write_func1_ai_SIMULATE =
    command(235, "write_func1_ai_SIMULATE", kWrite, 34, kSimulateRecord);
constexpr CommandRecord read_func1_ai_OUT_UNIT_TEXT =
    command(240, "read_func1_ai_OUT_UNIT_TEXT", kRead, 35, kOutUnitTextData);
constexpr CommandRecord write_func1_ai_OUT_UNIT_TEXT =
    command(241, "write_func1_ai_OUT_UNIT_TEXT", kWrite, 35, kOutUnitTextData);

}  // namespace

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
