// Totalizer block 1: the block item, the collection of the block's header
// parameters and the header variables (validity, block object, revision, tag,
// strategy, alert key, modes, block-object fields, alarm sums, batch).
#include "fillers.h"
#include "shared/block_header_tables.h"
#include "shared/fb_header_texts.h"
#include "shared/function_block_tables.h"
#include "shared/ident_number_selector.h"
#include "totalizer/tot1_section.h"

namespace {

// The block number follows the physical block's identification-number
// selector: 5 with the manufacturer's number, 2 with the profile's.
const BlockRecord function_block_1_tot{
    .id = item::function_block_1_tot,
    .blockType = 2,
    .number = 2,
    .numberWhen = &kManufacturerIdentNumber,
    .numberIfTrue = 5};

// Names for the block's collection, each pairing a member name with the item it points to. Ten
// header variables appear, in the same order the standard-parameters menus list them. Validity,
// the block-object fields, three of the four alarm sums and the batch variables stay outside it.
const MemberRow kFunc1TotMembers[] = {
    {"blk_object", item::func1_tot_blk_object},
    {"st_rev", item::func1_tot_st_rev},
    {"tag_desc", item::func1_tot_tag_desc},
    {"strategy", item::func1_tot_strategy},
    {"alert_key", item::func1_tot_alert_key},
    {"target_mode", item::func1_tot_target_mode},
    {"actual_mode", item::func1_tot_actual_mode},
    {"permitted_mode", item::func1_tot_permitted_mode},
    {"normal_mode", item::func1_tot_normal_mode},
    {"current_state_alarm_sum", item::func1_tot_current_state_alarm_sum},
};
// Registered as the block's collection; its members come only from kFunc1TotMembers, and the
// array's length is the member count.
const CollectionRecord func1_tot{.id = item::func1_tot, .members = kFunc1TotMembers};

// Validity is the only variable here with class bit 12 instead of bit 14, and the only one that
// sets no handling. Its default of 1 equals its maxIndex of 1, and its rows come from
// kValidityTable.
const VariableRecord func1_tot_validity{
    .id = item::func1_tot_validity,
    .label = kValidityLabel,
    .classMask = bit(12),
    .type = {.code = 4, .size = 1, .maxIndex = 1, .rows = kValidityTable, .def = intValue(1)}};
// Read-only enumeration over kBlockObjectTable with default 2. It is listed first in both the
// collection and the standard-parameters menus, and it appears again in the block-parameters menu,
// read-only in each.
const VariableRecord func1_tot_blk_object{
    .id = item::func1_tot_blk_object,
    .label = kBlkObjectTexts.label,
    .help = kBlkObjectTexts.help,
    .classMask = bit(14),
    .type = {.code = 4, .size = 1, .maxIndex = 127, .rows = kBlockObjectTable, .def = intValue(2)},
    .handling = readOnly()};
// A two-byte value starting at 0. It shares code 3 with strategy, alert key, the reserve, the DD
// fields and the batch values, which differ from it only in size, default and handling.
const VariableRecord func1_tot_st_rev{
    .id = item::func1_tot_st_rev,
    .label = kStRevTexts.label,
    .help = kStRevTexts.help,
    .classMask = bit(14),
    .type = {.code = 3, .size = 2, .def = intValue(0)},
    .handling = readOnly()};
// Text of size 32 whose default, "TOTALIZER 1 BLOCK ", is 18 characters including the trailing
// space. It is one of the few writable header variables, alongside strategy, alert key, target
// mode and the four batch values.
const VariableRecord func1_tot_tag_desc{
    .id = item::func1_tot_tag_desc,
    .label = kTagDescTexts.label,
    .help = kTagDescTexts.help,
    .classMask = bit(14),
    .type = {.code = 7, .size = 32, .def = textValue("TOTALIZER 1 BLOCK ")},
    .handling = readWrite()};
const VariableRecord func1_tot_strategy{
    .id = item::func1_tot_strategy,
    .label = kStrategyTexts.label,
    .help = kStrategyTexts.help,
    .classMask = bit(14),
    .type = {.code = 3, .size = 2, .def = intValue(0)},
    .handling = readWrite()};
// Alert key is a single byte, half the size of strategy, with the same writable handling and zero
// default.
const VariableRecord func1_tot_alert_key{
    .id = item::func1_tot_alert_key,
    .label = kAlertKeyTexts.label,
    .help = kAlertKeyTexts.help,
    .classMask = bit(14),
    .type = {.code = 3, .size = 1, .def = intValue(0)},
    .handling = readWrite()};
// The four mode variables share kModeTable, maxIndex 0 with the DefaultFirst layout, and default
// 8. Only the target mode is writable, and it is the one changed item that func1_sim_refresh in
// tot1_menus.cpp watches.
const VariableRecord func1_tot_target_mode{
    .id = item::func1_tot_target_mode,
    .label = kTargetModeTexts.label,
    .help = kTargetModeTexts.help,
    .classMask = bit(14),
    .type = {.code = 4, .size = 1, .maxIndex = 0, .layout = EnumLayout::DefaultFirst, .rows = kModeTable, .def = intValue(8)},
    .handling = readWrite()};
// Actual mode adds class bit 9 to bit 14 and stays read-only. Its default of 8 differs from the 16
// that kTot1WriteByMode tests, so with default values the total, its quality and its limit status
// are not writable.
const VariableRecord func1_tot_actual_mode{
    .id = item::func1_tot_actual_mode,
    .label = kActualModeTexts.label,
    .help = kActualModeTexts.help,
    .classMask = bit(9) | bit(14),
    .type = {.code = 4, .size = 1, .maxIndex = 0, .layout = EnumLayout::DefaultFirst, .rows = kModeTable, .def = intValue(8)},
    .handling = readOnly()};
// Permitted mode is the only mode variable with code 5, the code the four alarm sums also use with
// their bit table. Target, actual and normal mode use code 4.
const VariableRecord func1_tot_permitted_mode{
    .id = item::func1_tot_permitted_mode,
    .label = kPermittedModeTexts.label,
    .help = kPermittedModeTexts.help,
    .classMask = bit(14),
    .type = {.code = 5, .size = 1, .maxIndex = 0, .layout = EnumLayout::DefaultFirst, .rows = kModeTable, .def = intValue(8)},
    .handling = readOnly()};
// Normal mode repeats the target mode's type field for field, but it is read-only.
const VariableRecord func1_tot_normal_mode{
    .id = item::func1_tot_normal_mode,
    .label = kNormalModeTexts.label,
    .help = kNormalModeTexts.help,
    .classMask = bit(14),
    .type = {.code = 4, .size = 1, .maxIndex = 0, .layout = EnumLayout::DefaultFirst, .rows = kModeTable, .def = intValue(8)},
    .handling = readOnly()};
// From here through the block class come the block-object fields, all read-only and none of them a
// member of func1_tot. MENU_func1_tot_block_par lists most of them, in an order of its own that
// starts with this reserve byte.
const VariableRecord func1_tot_blk_reserve{
    .id = item::func1_tot_blk_reserve,
    .label = kBlkReserveTexts.label,
    .help = kBlkReserveTexts.help,
    .classMask = bit(14),
    .type = {.code = 3, .size = 1, .def = intValue(0)},
    .handling = readOnly()};
// A four-byte value, the widest of the block-object fields; the menu pairs it with the two-byte DD
// revision that follows.
const VariableRecord func1_tot_blk_dd_reference{
    .id = item::func1_tot_blk_dd_reference,
    .label = kBlkDdReferenceTexts.label,
    .help = kBlkDdReferenceTexts.help,
    .classMask = bit(14),
    .type = {.code = 3, .size = 4, .def = intValue(0)},
    .handling = readOnly()};
const VariableRecord func1_tot_blk_dd_rev{
    .id = item::func1_tot_blk_dd_rev,
    .label = kBlkDdRevTexts.label,
    .help = kBlkDdRevTexts.help,
    .classMask = bit(14),
    .type = {.code = 3, .size = 2, .def = intValue(0)},
    .handling = readOnly()};
// Two-byte enumeration over kProfileTable. Its default of 16386 and its maxIndex of 16514 are both
// above 255, so one byte could not hold them.
const VariableRecord func1_tot_blk_profile{
    .id = item::func1_tot_blk_profile,
    .label = kBlkProfileTexts.label,
    .help = kBlkProfileTexts.help,
    .classMask = bit(14),
    .type = {.code = 4, .size = 2, .maxIndex = 16514, .rows = kProfileTable, .def = intValue(16386)},
    .handling = readOnly()};
// Also two bytes, but with the DefaultFirst layout and maxIndex 0 like the mode variables. Its
// default of 769 is above 255 as well.
const VariableRecord func1_tot_blk_profile_rev{
    .id = item::func1_tot_blk_profile_rev,
    .label = kBlkProfileRevTexts.label,
    .help = kBlkProfileRevTexts.help,
    .classMask = bit(14),
    .type = {.code = 4, .size = 2, .maxIndex = 0, .layout = EnumLayout::DefaultFirst, .rows = kFbProfileRevTable, .def = intValue(769)},
    .handling = readOnly()};
const VariableRecord func1_tot_blk_execution_time{
    .id = item::func1_tot_blk_execution_time,
    .label = kBlkExecutionTimeTexts.label,
    .help = kBlkExecutionTimeTexts.help,
    .classMask = bit(14),
    .type = {.code = 3, .size = 1, .def = intValue(0)},
    .handling = readOnly()};
// This field and the next two are the only header variables that set no default, and none of the
// three appears in any menu in tot1_menus.cpp.
const VariableRecord func1_tot_blk_num_parameters{
    .id = item::func1_tot_blk_num_parameters,
    .label = kBlkNumParametersTexts.label,
    .help = kBlkNumParametersTexts.help,
    .classMask = bit(14),
    .type = {.code = 3, .size = 2},
    .handling = readOnly()};
const VariableRecord func1_tot_blk_index_view_1{
    .id = item::func1_tot_blk_index_view_1,
    .label = kBlkIndexView1Texts.label,
    .help = kBlkIndexView1Texts.help,
    .classMask = bit(14),
    .type = {.code = 3, .size = 2},
    .handling = readOnly()};
const VariableRecord func1_tot_blk_num_view_lists{
    .id = item::func1_tot_blk_num_view_lists,
    .label = kBlkNumViewListsTexts.label,
    .help = kBlkNumViewListsTexts.help,
    .classMask = bit(14),
    .type = {.code = 3, .size = 1},
    .handling = readOnly()};
// Parent class looks up kFbParentClassTable with default 5 and maxIndex 128.
const VariableRecord func1_tot_blk_parent_class{
    .id = item::func1_tot_blk_parent_class,
    .label = kBlkParentClassTexts.label,
    .help = kBlkParentClassTexts.help,
    .classMask = bit(14),
    .type = {.code = 4, .size = 1, .maxIndex = 128, .rows = kFbParentClassTable, .def = intValue(5)},
    .handling = readOnly()};
// Block class is the only code 2 variable here: a one-byte value with default 8 and no row table.
const VariableRecord func1_tot_blk_class{
    .id = item::func1_tot_blk_class,
    .label = kBlkClassTexts.label,
    .help = kBlkClassTexts.help,
    .classMask = bit(14),
    .type = {.code = 2, .size = 1, .def = intValue(8)},
    .handling = readOnly()};
// The four alarm sums share one type: code 5, two bytes, the DefaultFirst layout over
// kAlarmSumBits, default 0, read-only, and class bits 9 and 14. They differ only in item and
// texts.
const VariableRecord func1_tot_disabled_state_alarm_sum{
    .id = item::func1_tot_disabled_state_alarm_sum,
    .label = kDisabledStateAlarmSumTexts.label,
    .help = kDisabledStateAlarmSumTexts.help,
    .classMask = bit(9) | bit(14),
    .type = {.code = 5, .size = 2, .maxIndex = 0, .layout = EnumLayout::DefaultFirst, .rows = kAlarmSumBits, .def = intValue(0)},
    .handling = readOnly()};
const VariableRecord func1_tot_unreported_state_alarm_sum{
    .id = item::func1_tot_unreported_state_alarm_sum,
    .label = kUnreportedStateAlarmSumTexts.label,
    .help = kUnreportedStateAlarmSumTexts.help,
    .classMask = bit(9) | bit(14),
    .type = {.code = 5, .size = 2, .maxIndex = 0, .layout = EnumLayout::DefaultFirst, .rows = kAlarmSumBits, .def = intValue(0)},
    .handling = readOnly()};
const VariableRecord func1_tot_unacknowledged_state_alarm_sum{
    .id = item::func1_tot_unacknowledged_state_alarm_sum,
    .label = kUnacknowledgedStateAlarmSumTexts.label,
    .help = kUnacknowledgedStateAlarmSumTexts.help,
    .classMask = bit(9) | bit(14),
    .type = {.code = 5, .size = 2, .maxIndex = 0, .layout = EnumLayout::DefaultFirst, .rows = kAlarmSumBits, .def = intValue(0)},
    .handling = readOnly()};
// Only this alarm sum is a member of func1_tot and an entry of the standard-parameters menus.
// There it is listed without a qualify value, unlike the entries around it.
const VariableRecord func1_tot_current_state_alarm_sum{
    .id = item::func1_tot_current_state_alarm_sum,
    .label = kCurrentStateAlarmSumTexts.label,
    .help = kCurrentStateAlarmSumTexts.help,
    .classMask = bit(9) | bit(14),
    .type = {.code = 5, .size = 2, .maxIndex = 0, .layout = EnumLayout::DefaultFirst, .rows = kAlarmSumBits, .def = intValue(0)},
    .handling = readOnly()};
// The four batch variables are writable with zero defaults. The id takes four bytes and unit,
// operation and phase two each, and MENU_func1_tot_batch lists them in this order.
const VariableRecord func1_tot_batch_id{
    .id = item::func1_tot_batch_id,
    .label = kBatchIdTexts.label,
    .help = kBatchIdTexts.help,
    .classMask = bit(14),
    .type = {.code = 3, .size = 4, .def = intValue(0)},
    .handling = readWrite()};
const VariableRecord func1_tot_batch_unit{
    .id = item::func1_tot_batch_unit,
    .label = kBatchUnitTexts.label,
    .help = kBatchUnitTexts.help,
    .classMask = bit(14),
    .type = {.code = 3, .size = 2, .def = intValue(0)},
    .handling = readWrite()};
const VariableRecord func1_tot_batch_operation{
    .id = item::func1_tot_batch_operation,
    .label = kBatchOperationTexts.label,
    .help = kBatchOperationTexts.help,
    .classMask = bit(14),
    .type = {.code = 3, .size = 2, .def = intValue(0)},
    .handling = readWrite()};
const VariableRecord func1_tot_batch_phase{
    .id = item::func1_tot_batch_phase,
    .label = kBatchPhaseTexts.label,
    .help = kBatchPhaseTexts.help,
    .classMask = bit(14),
    .type = {.code = 3, .size = 2, .def = intValue(0)},
    .handling = readWrite()};

}  // namespace

// Adds every record defined above to the writer exactly once: the block record, then the
// collection, then the 29 variables in declaration order. The records sit in an anonymous
// namespace, so this call is their only way into the table. registerTotalizer1 makes it first,
// before the variables, commands and menus.
void registerTot1Header(AttributeTableWriter& w)
{
    // The block record goes in ahead of the collection and the variables that belong to it.
    w.add(function_block_1_tot);
    w.add(func1_tot);
    // Validity is added first among the variables, although it is not a collection member.
    w.add(func1_tot_validity);
    w.add(func1_tot_blk_object);
    w.add(func1_tot_st_rev);
    w.add(func1_tot_tag_desc);
    w.add(func1_tot_strategy);
    w.add(func1_tot_alert_key);
    w.add(func1_tot_target_mode);
    w.add(func1_tot_actual_mode);
    w.add(func1_tot_permitted_mode);
    w.add(func1_tot_normal_mode);
    w.add(func1_tot_blk_reserve);
    w.add(func1_tot_blk_dd_reference);
    w.add(func1_tot_blk_dd_rev);
    w.add(func1_tot_blk_profile);
    w.add(func1_tot_blk_profile_rev);
    w.add(func1_tot_blk_execution_time);
    w.add(func1_tot_blk_num_parameters);
    w.add(func1_tot_blk_index_view_1);
    w.add(func1_tot_blk_num_view_lists);
    w.add(func1_tot_blk_parent_class);
    w.add(func1_tot_blk_class);
    w.add(func1_tot_disabled_state_alarm_sum);
    w.add(func1_tot_unreported_state_alarm_sum);
    w.add(func1_tot_unacknowledged_state_alarm_sum);
    w.add(func1_tot_current_state_alarm_sum);
    w.add(func1_tot_batch_id);
    w.add(func1_tot_batch_unit);
    w.add(func1_tot_batch_operation);
    w.add(func1_tot_batch_phase);
}
