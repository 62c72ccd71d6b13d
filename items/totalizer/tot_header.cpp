// A totalizer block: the block item, the collection of the block's header
// parameters and the header variables (validity, block object, revision, tag,
// strategy, alert key, modes, block-object fields, alarm sums, batch).
#include "fillers.h"
#include "shared/block_header_tables.h"
#include "shared/fb_header_texts.h"
#include "shared/function_block_tables.h"
#include "totalizer/tot_blocks.h"

namespace {

// Header<B> holds the header records of one block as static constexpr members, built at compile
// time from the TotBlockData that B refers to. Each block data object gives its own instantiation
// with its own record objects. Only the block item, the tag default and the ids differ between the
// two blocks; every other field below is the same for both.
template <const TotBlockData& B>
struct Header {
    // The number fields are copied from B unchanged. For block 1 the number is 2, or 5 while
    // kManufacturerIdentNumber holds. Block 2 leaves numberWhen null and numberIfTrue at 0, so its
    // number stays 6.
    static constexpr BlockRecord function_block{
        .id = B.ids.block,
        .blockType = BlockType::Function,
        .number = B.number,
        .numberWhen = B.numberWhen,
        .numberIfTrue = B.numberIfTrue};

    // Only these ten header variables are members of the block's collection, under these member
    // names. Validity, the blk_* fields, the other three alarm sums and the batch variables are
    // registered below but are not members.
    static constexpr MemberRow kCollectionMembers[] = {
        {"blk_object", B.ids.blk_object},
        {"st_rev", B.ids.st_rev},
        {"tag_desc", B.ids.tag_desc},
        {"strategy", B.ids.strategy},
        {"alert_key", B.ids.alert_key},
        {"target_mode", B.ids.target_mode},
        {"actual_mode", B.ids.actual_mode},
        {"permitted_mode", B.ids.permitted_mode},
        {"normal_mode", B.ids.normal_mode},
        {"current_state_alarm_sum", B.ids.current_state_alarm_sum},
    };
    // The collection refers to the static array above, so the members live as long as the program
    // and are not rebuilt per call.
    static constexpr CollectionRecord collection{.id = B.ids.collection, .members = kCollectionMembers};

    // Validity is the only record here with class bit 12 instead of 14, and it sets no handling.
    // It is an enumeration over kValidityTable with maxIndex 1 and default 1.
    static constexpr VariableRecord validity{
        .id = B.ids.validity,
        .label = kValidityLabel,
        .classMask = bit(12),
        .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 1, .rows = kValidityTable, .def = intValue(1)}};
    // The block object is read only, enumerated over kBlockObjectTable up to index 127, with
    // default 2.
    static constexpr VariableRecord blk_object{
        .id = B.ids.blk_object,
        .label = kBlkObjectTexts.label,
        .help = kBlkObjectTexts.help,
        .classMask = bit(14),
        .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 127, .rows = kBlockObjectTable, .def = intValue(2)},
        .handling = readOnly()};
    static constexpr VariableRecord st_rev{
        .id = B.ids.st_rev,
        .label = kStRevTexts.label,
        .help = kStRevTexts.help,
        .classMask = bit(14),
        .type = {.code = TypeCode::Unsigned, .size = 2, .def = intValue(0)},
        .handling = readOnly()};
    // A 32-byte string whose default is the block's own text, for example "TOTALIZER 1 BLOCK " for
    // block 1. It is the only header default that differs between the blocks.
    static constexpr VariableRecord tag_desc{
        .id = B.ids.tag_desc,
        .label = kTagDescTexts.label,
        .help = kTagDescTexts.help,
        .classMask = bit(14),
        .type = {.code = TypeCode::String, .size = 32, .def = textValue(B.tagDefault)},
        .handling = readWrite()};
    static constexpr VariableRecord strategy{
        .id = B.ids.strategy,
        .label = kStrategyTexts.label,
        .help = kStrategyTexts.help,
        .classMask = bit(14),
        .type = {.code = TypeCode::Unsigned, .size = 2, .def = intValue(0)},
        .handling = readWrite()};
    static constexpr VariableRecord alert_key{
        .id = B.ids.alert_key,
        .label = kAlertKeyTexts.label,
        .help = kAlertKeyTexts.help,
        .classMask = bit(14),
        .type = {.code = TypeCode::Unsigned, .size = 1, .def = intValue(0)},
        .handling = readWrite()};
    // The four mode variables share kModeTable with maxIndex 0 and the DefaultFirst layout, each
    // defaulting to 8. Of the four, only the target mode is writable.
    static constexpr VariableRecord target_mode{
        .id = B.ids.target_mode,
        .label = kTargetModeTexts.label,
        .help = kTargetModeTexts.help,
        .classMask = bit(14),
        .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 0, .layout = EnumLayout::DefaultFirst, .rows = kModeTable, .def = intValue(8)},
        .handling = readWrite()};
    // The actual mode adds class bit 9 to bit 14. The block data's totalWritable conditions test
    // this variable's id against 16.
    static constexpr VariableRecord actual_mode{
        .id = B.ids.actual_mode,
        .label = kActualModeTexts.label,
        .help = kActualModeTexts.help,
        .classMask = bit(9) | bit(14),
        .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 0, .layout = EnumLayout::DefaultFirst, .rows = kModeTable, .def = intValue(8)},
        .handling = readOnly()};
    // The permitted mode is a bit enumeration over the same mode table, so it can hold several
    // modes at once, where the other three each hold a single value.
    static constexpr VariableRecord permitted_mode{
        .id = B.ids.permitted_mode,
        .label = kPermittedModeTexts.label,
        .help = kPermittedModeTexts.help,
        .classMask = bit(14),
        .type = {.code = TypeCode::BitEnumerated, .size = 1, .maxIndex = 0, .layout = EnumLayout::DefaultFirst, .rows = kModeTable, .def = intValue(8)},
        .handling = readOnly()};
    static constexpr VariableRecord normal_mode{
        .id = B.ids.normal_mode,
        .label = kNormalModeTexts.label,
        .help = kNormalModeTexts.help,
        .classMask = bit(14),
        .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 0, .layout = EnumLayout::DefaultFirst, .rows = kModeTable, .def = intValue(8)},
        .handling = readOnly()};
    static constexpr VariableRecord blk_reserve{
        .id = B.ids.blk_reserve,
        .label = kBlkReserveTexts.label,
        .help = kBlkReserveTexts.help,
        .classMask = bit(14),
        .type = {.code = TypeCode::Unsigned, .size = 1, .def = intValue(0)},
        .handling = readOnly()};
    static constexpr VariableRecord blk_dd_reference{
        .id = B.ids.blk_dd_reference,
        .label = kBlkDdReferenceTexts.label,
        .help = kBlkDdReferenceTexts.help,
        .classMask = bit(14),
        .type = {.code = TypeCode::Unsigned, .size = 4, .def = intValue(0)},
        .handling = readOnly()};
    static constexpr VariableRecord blk_dd_rev{
        .id = B.ids.blk_dd_rev,
        .label = kBlkDdRevTexts.label,
        .help = kBlkDdRevTexts.help,
        .classMask = bit(14),
        .type = {.code = TypeCode::Unsigned, .size = 2, .def = intValue(0)},
        .handling = readOnly()};
    // A 2-byte enumeration over kProfileTable with maxIndex 16514 and default 16386. The values
    // are taken as they stand.
    static constexpr VariableRecord blk_profile{
        .id = B.ids.blk_profile,
        .label = kBlkProfileTexts.label,
        .help = kBlkProfileTexts.help,
        .classMask = bit(14),
        .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 16514, .rows = kProfileTable, .def = intValue(16386)},
        .handling = readOnly()};
    // The profile revision uses the DefaultFirst layout over kFbProfileRevTable, with default 769.
    static constexpr VariableRecord blk_profile_rev{
        .id = B.ids.blk_profile_rev,
        .label = kBlkProfileRevTexts.label,
        .help = kBlkProfileRevTexts.help,
        .classMask = bit(14),
        .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 0, .layout = EnumLayout::DefaultFirst, .rows = kFbProfileRevTable, .def = intValue(769)},
        .handling = readOnly()};
    static constexpr VariableRecord blk_execution_time{
        .id = B.ids.blk_execution_time,
        .label = kBlkExecutionTimeTexts.label,
        .help = kBlkExecutionTimeTexts.help,
        .classMask = bit(14),
        .type = {.code = TypeCode::Unsigned, .size = 1, .def = intValue(0)},
        .handling = readOnly()};
    // This record, blk_index_view_1 and blk_num_view_lists are the only header variables given no
    // default value.
    static constexpr VariableRecord blk_num_parameters{
        .id = B.ids.blk_num_parameters,
        .label = kBlkNumParametersTexts.label,
        .help = kBlkNumParametersTexts.help,
        .classMask = bit(14),
        .type = {.code = TypeCode::Unsigned, .size = 2},
        .handling = readOnly()};
    static constexpr VariableRecord blk_index_view_1{
        .id = B.ids.blk_index_view_1,
        .label = kBlkIndexView1Texts.label,
        .help = kBlkIndexView1Texts.help,
        .classMask = bit(14),
        .type = {.code = TypeCode::Unsigned, .size = 2},
        .handling = readOnly()};
    static constexpr VariableRecord blk_num_view_lists{
        .id = B.ids.blk_num_view_lists,
        .label = kBlkNumViewListsTexts.label,
        .help = kBlkNumViewListsTexts.help,
        .classMask = bit(14),
        .type = {.code = TypeCode::Unsigned, .size = 1},
        .handling = readOnly()};
    // The parent class is enumerated up to index 128 over kFbParentClassTable with default 5. The
    // class below it is a plain signed byte defaulting to 8.
    static constexpr VariableRecord blk_parent_class{
        .id = B.ids.blk_parent_class,
        .label = kBlkParentClassTexts.label,
        .help = kBlkParentClassTexts.help,
        .classMask = bit(14),
        .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 128, .rows = kFbParentClassTable, .def = intValue(5)},
        .handling = readOnly()};
    static constexpr VariableRecord blk_class{
        .id = B.ids.blk_class,
        .label = kBlkClassTexts.label,
        .help = kBlkClassTexts.help,
        .classMask = bit(14),
        .type = {.code = TypeCode::Signed, .size = 1, .def = intValue(8)},
        .handling = readOnly()};
    // The four alarm sums are identical apart from id and texts: 2-byte bit enumerations over
    // kAlarmSumBits, default 0, class bits 9 and 14, read only.
    static constexpr VariableRecord disabled_state_alarm_sum{
        .id = B.ids.disabled_state_alarm_sum,
        .label = kDisabledStateAlarmSumTexts.label,
        .help = kDisabledStateAlarmSumTexts.help,
        .classMask = bit(9) | bit(14),
        .type = {.code = TypeCode::BitEnumerated, .size = 2, .maxIndex = 0, .layout = EnumLayout::DefaultFirst, .rows = kAlarmSumBits, .def = intValue(0)},
        .handling = readOnly()};
    static constexpr VariableRecord unreported_state_alarm_sum{
        .id = B.ids.unreported_state_alarm_sum,
        .label = kUnreportedStateAlarmSumTexts.label,
        .help = kUnreportedStateAlarmSumTexts.help,
        .classMask = bit(9) | bit(14),
        .type = {.code = TypeCode::BitEnumerated, .size = 2, .maxIndex = 0, .layout = EnumLayout::DefaultFirst, .rows = kAlarmSumBits, .def = intValue(0)},
        .handling = readOnly()};
    static constexpr VariableRecord unacknowledged_state_alarm_sum{
        .id = B.ids.unacknowledged_state_alarm_sum,
        .label = kUnacknowledgedStateAlarmSumTexts.label,
        .help = kUnacknowledgedStateAlarmSumTexts.help,
        .classMask = bit(9) | bit(14),
        .type = {.code = TypeCode::BitEnumerated, .size = 2, .maxIndex = 0, .layout = EnumLayout::DefaultFirst, .rows = kAlarmSumBits, .def = intValue(0)},
        .handling = readOnly()};
    static constexpr VariableRecord current_state_alarm_sum{
        .id = B.ids.current_state_alarm_sum,
        .label = kCurrentStateAlarmSumTexts.label,
        .help = kCurrentStateAlarmSumTexts.help,
        .classMask = bit(9) | bit(14),
        .type = {.code = TypeCode::BitEnumerated, .size = 2, .maxIndex = 0, .layout = EnumLayout::DefaultFirst, .rows = kAlarmSumBits, .def = intValue(0)},
        .handling = readOnly()};
    // The four batch variables are unsigned, read-write and default to 0. batch_id takes 4 bytes
    // and the other three take 2.
    static constexpr VariableRecord batch_id{
        .id = B.ids.batch_id,
        .label = kBatchIdTexts.label,
        .help = kBatchIdTexts.help,
        .classMask = bit(14),
        .type = {.code = TypeCode::Unsigned, .size = 4, .def = intValue(0)},
        .handling = readWrite()};
    static constexpr VariableRecord batch_unit{
        .id = B.ids.batch_unit,
        .label = kBatchUnitTexts.label,
        .help = kBatchUnitTexts.help,
        .classMask = bit(14),
        .type = {.code = TypeCode::Unsigned, .size = 2, .def = intValue(0)},
        .handling = readWrite()};
    static constexpr VariableRecord batch_operation{
        .id = B.ids.batch_operation,
        .label = kBatchOperationTexts.label,
        .help = kBatchOperationTexts.help,
        .classMask = bit(14),
        .type = {.code = TypeCode::Unsigned, .size = 2, .def = intValue(0)},
        .handling = readWrite()};
    static constexpr VariableRecord batch_phase{
        .id = B.ids.batch_phase,
        .label = kBatchPhaseTexts.label,
        .help = kBatchPhaseTexts.help,
        .classMask = bit(14),
        .type = {.code = TypeCode::Unsigned, .size = 2, .def = intValue(0)},
        .handling = readWrite()};

    // Writes the block item first, then the collection, then the header variables in the order of
    // TOT_VARIABLES from validity to batch_phase. The totalizer's own parameters, such as TOTAL
    // and the limits, are not added here. A header variable added to TOT_VARIABLES gets an id in
    // TotBlockIds but is written only if it is also listed here.
    static void add(AttributeTableWriter& w)
    {
        // The block item, which carries the number chosen from B.number, numberWhen and
        // numberIfTrue.
        w.add(function_block);
        // The collection, whose ten members are among the variables written after it.
        w.add(collection);
        w.add(validity);
        w.add(blk_object);
        w.add(st_rev);
        w.add(tag_desc);
        w.add(strategy);
        w.add(alert_key);
        w.add(target_mode);
        w.add(actual_mode);
        w.add(permitted_mode);
        w.add(normal_mode);
        w.add(blk_reserve);
        w.add(blk_dd_reference);
        w.add(blk_dd_rev);
        w.add(blk_profile);
        w.add(blk_profile_rev);
        w.add(blk_execution_time);
        w.add(blk_num_parameters);
        w.add(blk_index_view_1);
        w.add(blk_num_view_lists);
        w.add(blk_parent_class);
        w.add(blk_class);
        w.add(disabled_state_alarm_sum);
        w.add(unreported_state_alarm_sum);
        w.add(unacknowledged_state_alarm_sum);
        w.add(current_state_alarm_sum);
        w.add(batch_id);
        w.add(batch_unit);
        w.add(batch_operation);
        w.add(batch_phase);
    }
};

}  // namespace

// This entry point is declared in tot_block.h, but its definition lives in this .cpp. Callers
// therefore link only against the instantiations listed at the end of this file.
template <const TotBlockData& B>
void registerTotHeader(AttributeTableWriter& w)
{
    // Forwards to the block's Header instantiation, which holds the records and fixes the order in
    // which they are written.
    Header<B>::add(w);
}
// The explicit instantiation for block 1. A new TotBlockData object needs a line like this one
// before registerTotHeader can be called with it.
template void registerTotHeader<kTot1Block>(AttributeTableWriter& w);
// The explicit instantiation for block 2, whose number is always 6 because it sets no numberWhen.
template void registerTotHeader<kTot2Block>(AttributeTableWriter& w);
