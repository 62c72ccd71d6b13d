// One analog-input block's items, built from the block's data
// (ai_block_data.h; the four sets in ai_blocks.h). Each record is a variable
// template over the block's data and is named after the item's member name
// (the item's name less its block prefix), as in AiBlockIds.
#pragma once

#include "ai_block/ai_block_data.h"
#include "attribute_table.h"
#include "fillers.h"
#include "shared/ai_block_tables.h"
#include "shared/block_header_tables.h"
#include "shared/fb_header_texts.h"
#include "shared/function_block_tables.h"
#include "shared/lock_rules.h"
#include "shared/status_tables.h"
#include "shared/unit_code_table.h"
#include "shared/unit_rules.h"
#include "shared/write_rules.h"

namespace ai_block {

// The rules over current values that the block's items follow.
template <const AiBlockData& B>
inline constexpr const Cond& kWriteByMode = kWriteByModeRule<B.ids.validity, B.ids.actual_mode>;
// Unit chosen by the block's CHANNEL value; both PV_SCALE range values use it, so the
// process-value scale never follows OUT_SCALE_unit.
template <const AiBlockData& B>
inline constexpr UnitSelect kProcessValueUnit = processValueUnit(B.ids.CHANNEL);

// The output-scale unit of each group of output-scaled values.
template <const AiBlockData& B>
inline constexpr UnitSelect kOutUnit = outScaleUnit(B.ids.OUT_SCALE_unit, B.selectors.outputValue);
// The selector for the OUT_SCALE upper and lower range values. Every output-scale selector below
// reads the same OUT_SCALE_unit and differs only in the SelectorAt the block data gives its group.
template <const AiBlockData& B>
inline constexpr UnitSelect kRangeValueUnit = outScaleUnit(B.ids.OUT_SCALE_unit, B.selectors.rangeValues);
// One selector shared by FSAFE_VALUE and ALARM_HYS, both placed by
// selectors.failSafeAndHysteresis.
template <const AiBlockData& B>
inline constexpr UnitSelect kFailSafeUnit = outScaleUnit(B.ids.OUT_SCALE_unit, B.selectors.failSafeAndHysteresis);
// Used by HI_HI_LIM and HI_LIM; selectors.highLimits places it before or after the unit code is
// read.
template <const AiBlockData& B>
inline constexpr UnitSelect kHighLimitUnit = outScaleUnit(B.ids.OUT_SCALE_unit, B.selectors.highLimits);
// Used by LO_LIM and LO_LO_LIM, placed by selectors.lowLimits.
template <const AiBlockData& B>
inline constexpr UnitSelect kLowLimitUnit = outScaleUnit(B.ids.OUT_SCALE_unit, B.selectors.lowLimits);
// Used by the VALUE member of all four alarm records (HI_HI, HI, LO, LO_LO).
template <const AiBlockData& B>
inline constexpr UnitSelect kAlarmValueUnit = outScaleUnit(B.ids.OUT_SCALE_unit, B.selectors.alarmValues);
// Used only by SIMULATE_value.
template <const AiBlockData& B>
inline constexpr UnitSelect kSimulationValueUnit = outScaleUnit(B.ids.OUT_SCALE_unit, B.selectors.simulationValue);
// Reached only when B.decimalPointUnit is true; otherwise OUT_SCALE_decimal_point gets an empty
// Unit and this selector goes unused for that block.
template <const AiBlockData& B>
inline constexpr UnitSelect kDecimalPointUnit = outScaleUnit(B.ids.OUT_SCALE_unit, B.selectors.decimalPoint);

// The offline channel change the channel's edit calls for.
template <const AiBlockData& B>
inline constexpr ItemId kChangeChannelOffline[] = {B.ids.changeChannelOffline};

// ---- validity, block header, modes, block-object members, alarm sums, batch;
// the header collection and the block item

template <const AiBlockData& B>
inline constexpr VariableRecord validity{
    .id = B.ids.validity,
    .label = kValidityLabel,
    .classMask = bit(12),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 1, .rows = kValidityTable, .def = intValue(1)},
};

// One-byte read-only enumeration over kBlockObjectTable, up to index 127, default 2; label and
// help come from the shared kBlkObjectTexts, so every block shows the same text.
template <const AiBlockData& B>
inline constexpr VariableRecord blk_object{
    .id = B.ids.blk_object,
    .label = kBlkObjectTexts.label,
    .help = kBlkObjectTexts.help,
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 127, .rows = kBlockObjectTable, .def = intValue(2)},
    .handling = readOnly(),
};

// Two-byte unsigned value, read-only, default 0; it is listed in the header collection and in both
// standard-parameter menus.
template <const AiBlockData& B>
inline constexpr VariableRecord st_rev{
    .id = B.ids.st_rev,
    .label = kStRevTexts.label,
    .help = kStRevTexts.help,
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 2, .def = intValue(0)},
    .handling = readOnly(),
};

// 32-byte text whose default is B.tagDefault, the one header default that differs from block to
// block; it is writable without a condition.
template <const AiBlockData& B>
inline constexpr VariableRecord tag_desc{
    .id = B.ids.tag_desc,
    .label = kTagDescTexts.label,
    .help = kTagDescTexts.help,
    .classMask = bit(14),
    .type = {.code = TypeCode::String, .size = 32, .def = textValue(B.tagDefault)},
    .handling = readWrite(),
};

// Two-byte unsigned value, writable, default 0.
template <const AiBlockData& B>
inline constexpr VariableRecord strategy{
    .id = B.ids.strategy,
    .label = kStrategyTexts.label,
    .help = kStrategyTexts.help,
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 2, .def = intValue(0)},
    .handling = readWrite(),
};

// One-byte unsigned value, writable, default 0.
template <const AiBlockData& B>
inline constexpr VariableRecord alert_key{
    .id = B.ids.alert_key,
    .label = kAlertKeyTexts.label,
    .help = kAlertKeyTexts.help,
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 1, .def = intValue(0)},
    .handling = readWrite(),
};

// The only writable mode item. It is an enumeration over kModeTable with DefaultFirst layout,
// maxIndex 0 and default 8; refresh lists it under changed, paired with actual_mode under reread.
template <const AiBlockData& B>
inline constexpr VariableRecord target_mode{
    .id = B.ids.target_mode,
    .label = kTargetModeTexts.label,
    .help = kTargetModeTexts.help,
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated,
             .size = 1,
             .maxIndex = 0,
             .layout = EnumLayout::DefaultFirst,
             .rows = kModeTable,
             .def = intValue(8)},
    .handling = readWrite(),
};

// Read-only mode over kModeTable; kWriteByMode takes this item's value to decide whether OUT and
// its statuses may be written. It carries bit 9 as well as bit 14.
template <const AiBlockData& B>
inline constexpr VariableRecord actual_mode{
    .id = B.ids.actual_mode,
    .label = kActualModeTexts.label,
    .help = kActualModeTexts.help,
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::Enumerated,
             .size = 1,
             .maxIndex = 0,
             .layout = EnumLayout::DefaultFirst,
             .rows = kModeTable,
             .def = intValue(8)},
    .handling = readOnly(),
};

// Same kModeTable rows and default 8 as the other mode items, but typed BitEnumerated rather than
// Enumerated; read-only.
template <const AiBlockData& B>
inline constexpr VariableRecord permitted_mode{
    .id = B.ids.permitted_mode,
    .label = kPermittedModeTexts.label,
    .help = kPermittedModeTexts.help,
    .classMask = bit(14),
    .type = {.code = TypeCode::BitEnumerated,
             .size = 1,
             .maxIndex = 0,
             .layout = EnumLayout::DefaultFirst,
             .rows = kModeTable,
             .def = intValue(8)},
    .handling = readOnly(),
};

// Read-only enumeration over kModeTable, default 8, shaped like actual_mode but with only bit 14
// in its class mask.
template <const AiBlockData& B>
inline constexpr VariableRecord normal_mode{
    .id = B.ids.normal_mode,
    .label = kNormalModeTexts.label,
    .help = kNormalModeTexts.help,
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated,
             .size = 1,
             .maxIndex = 0,
             .layout = EnumLayout::DefaultFirst,
             .rows = kModeTable,
             .def = intValue(8)},
    .handling = readOnly(),
};

// One-byte read-only unsigned value, default 0; it appears only in MENU_block_par.
template <const AiBlockData& B>
inline constexpr VariableRecord blk_reserve{
    .id = B.ids.blk_reserve,
    .label = kBlkReserveTexts.label,
    .help = kBlkReserveTexts.help,
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 1, .def = intValue(0)},
    .handling = readOnly(),
};

// Four-byte read-only unsigned value, default 0.
template <const AiBlockData& B>
inline constexpr VariableRecord blk_dd_reference{
    .id = B.ids.blk_dd_reference,
    .label = kBlkDdReferenceTexts.label,
    .help = kBlkDdReferenceTexts.help,
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 4, .def = intValue(0)},
    .handling = readOnly(),
};

// Two-byte read-only unsigned value, default 0.
template <const AiBlockData& B>
inline constexpr VariableRecord blk_dd_rev{
    .id = B.ids.blk_dd_rev,
    .label = kBlkDdRevTexts.label,
    .help = kBlkDdRevTexts.help,
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 2, .def = intValue(0)},
    .handling = readOnly(),
};

// Two-byte read-only enumeration over kProfileTable, up to index 16514, default 16386.
template <const AiBlockData& B>
inline constexpr VariableRecord blk_profile{
    .id = B.ids.blk_profile,
    .label = kBlkProfileTexts.label,
    .help = kBlkProfileTexts.help,
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 16514, .rows = kProfileTable, .def = intValue(16386)},
    .handling = readOnly(),
};

// Two-byte read-only enumeration over kFbProfileRevTable with DefaultFirst layout, default 769.
template <const AiBlockData& B>
inline constexpr VariableRecord blk_profile_rev{
    .id = B.ids.blk_profile_rev,
    .label = kBlkProfileRevTexts.label,
    .help = kBlkProfileRevTexts.help,
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated,
             .size = 2,
             .maxIndex = 0,
             .layout = EnumLayout::DefaultFirst,
             .rows = kFbProfileRevTable,
             .def = intValue(769)},
    .handling = readOnly(),
};

// One-byte read-only unsigned value, default 0.
template <const AiBlockData& B>
inline constexpr VariableRecord blk_execution_time{
    .id = B.ids.blk_execution_time,
    .label = kBlkExecutionTimeTexts.label,
    .help = kBlkExecutionTimeTexts.help,
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 1, .def = intValue(0)},
    .handling = readOnly(),
};

// Two-byte read-only unsigned value with no default set.
template <const AiBlockData& B>
inline constexpr VariableRecord blk_num_parameters{
    .id = B.ids.blk_num_parameters,
    .label = kBlkNumParametersTexts.label,
    .help = kBlkNumParametersTexts.help,
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 2},
    .handling = readOnly(),
};

// Two-byte read-only unsigned value with no default set; it shows in no menu here.
template <const AiBlockData& B>
inline constexpr VariableRecord blk_index_view_1{
    .id = B.ids.blk_index_view_1,
    .label = kBlkIndexView1Texts.label,
    .help = kBlkIndexView1Texts.help,
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 2},
    .handling = readOnly(),
};

// One-byte read-only unsigned value with no default set.
template <const AiBlockData& B>
inline constexpr VariableRecord blk_num_view_lists{
    .id = B.ids.blk_num_view_lists,
    .label = kBlkNumViewListsTexts.label,
    .help = kBlkNumViewListsTexts.help,
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 1},
    .handling = readOnly(),
};

// One-byte read-only enumeration over kFbParentClassTable, up to index 128, with no default.
template <const AiBlockData& B>
inline constexpr VariableRecord blk_parent_class{
    .id = B.ids.blk_parent_class,
    .label = kBlkParentClassTexts.label,
    .help = kBlkParentClassTexts.help,
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 128, .rows = kFbParentClassTable},
    .handling = readOnly(),
};

// One-byte signed value, read-only, default 1; it is the only Signed header item.
template <const AiBlockData& B>
inline constexpr VariableRecord blk_class{
    .id = B.ids.blk_class,
    .label = kBlkClassTexts.label,
    .help = kBlkClassTexts.help,
    .classMask = bit(14),
    .type = {.code = TypeCode::Signed, .size = 1, .def = intValue(1)},
    .handling = readOnly(),
};

// Two-byte read-only BitEnumerated value over kAlarmSumBits, default 0. The four alarm sums share
// this shape and differ only in id and texts.
template <const AiBlockData& B>
inline constexpr VariableRecord disabled_state_alarm_sum{
    .id = B.ids.disabled_state_alarm_sum,
    .label = kDisabledStateAlarmSumTexts.label,
    .help = kDisabledStateAlarmSumTexts.help,
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::BitEnumerated,
             .size = 2,
             .maxIndex = 0,
             .layout = EnumLayout::DefaultFirst,
             .rows = kAlarmSumBits,
             .def = intValue(0)},
    .handling = readOnly(),
};

// Same shape as the other alarm sums; it appears in no menu and not in the header collection.
template <const AiBlockData& B>
inline constexpr VariableRecord unreported_state_alarm_sum{
    .id = B.ids.unreported_state_alarm_sum,
    .label = kUnreportedStateAlarmSumTexts.label,
    .help = kUnreportedStateAlarmSumTexts.help,
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::BitEnumerated,
             .size = 2,
             .maxIndex = 0,
             .layout = EnumLayout::DefaultFirst,
             .rows = kAlarmSumBits,
             .def = intValue(0)},
    .handling = readOnly(),
};

// Same shape as the other alarm sums; it appears in no menu and not in the header collection.
template <const AiBlockData& B>
inline constexpr VariableRecord unacknowledged_state_alarm_sum{
    .id = B.ids.unacknowledged_state_alarm_sum,
    .label = kUnacknowledgedStateAlarmSumTexts.label,
    .help = kUnacknowledgedStateAlarmSumTexts.help,
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::BitEnumerated,
             .size = 2,
             .maxIndex = 0,
             .layout = EnumLayout::DefaultFirst,
             .rows = kAlarmSumBits,
             .def = intValue(0)},
    .handling = readOnly(),
};

// The only alarm sum that is listed in kHeaderMembers and in both standard-parameter menus.
template <const AiBlockData& B>
inline constexpr VariableRecord current_state_alarm_sum{
    .id = B.ids.current_state_alarm_sum,
    .label = kCurrentStateAlarmSumTexts.label,
    .help = kCurrentStateAlarmSumTexts.help,
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::BitEnumerated,
             .size = 2,
             .maxIndex = 0,
             .layout = EnumLayout::DefaultFirst,
             .rows = kAlarmSumBits,
             .def = intValue(0)},
    .handling = readOnly(),
};

// Four-byte writable unsigned value, default 0; the other three batch items are two bytes each.
template <const AiBlockData& B>
inline constexpr VariableRecord batch_id{
    .id = B.ids.batch_id,
    .label = kBatchIdTexts.label,
    .help = kBatchIdTexts.help,
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 4, .def = intValue(0)},
    .handling = readWrite(),
};

// Two-byte writable unsigned value, default 0, listed in MENU_batch.
template <const AiBlockData& B>
inline constexpr VariableRecord batch_unit{
    .id = B.ids.batch_unit,
    .label = kBatchUnitTexts.label,
    .help = kBatchUnitTexts.help,
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 2, .def = intValue(0)},
    .handling = readWrite(),
};

// Two-byte writable unsigned value, default 0, listed in MENU_batch.
template <const AiBlockData& B>
inline constexpr VariableRecord batch_operation{
    .id = B.ids.batch_operation,
    .label = kBatchOperationTexts.label,
    .help = kBatchOperationTexts.help,
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 2, .def = intValue(0)},
    .handling = readWrite(),
};

// Two-byte writable unsigned value, default 0, the last entry of MENU_batch.
template <const AiBlockData& B>
inline constexpr VariableRecord batch_phase{
    .id = B.ids.batch_phase,
    .label = kBatchPhaseTexts.label,
    .help = kBatchPhaseTexts.help,
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 2, .def = intValue(0)},
    .handling = readWrite(),
};

// The ten members of the header collection, each named by the same string as its variable
// template. Order and content match the first ten entries of both standard-parameter menus.
template <const AiBlockData& B>
inline constexpr MemberRow kHeaderMembers[] = {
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
// Ties the block's collection id to kHeaderMembers<B>; one instance per block data object.
template <const AiBlockData& B>
inline constexpr CollectionRecord collection{.id = B.ids.collection, .members = kHeaderMembers<B>};

// The block item, typed Function, carrying B.number as its number.
template <const AiBlockData& B>
inline constexpr BlockRecord block{.id = B.ids.block, .blockType = BlockType::Function, .number = B.number};

// ---- output value and status, process-value scale, output scale with its unit
// code and decimal point

template <const AiBlockData& B>
inline constexpr VariableRecord OUT{
    .id = B.ids.OUT,
    .label = B.outLabel,
    .help = "The function block parameter TOTAL contains the integrated quantity of the rate parameter "
            "provided by CHANNEL and the associated status.",
    .classMask = bit(9),
    .type = {.code = TypeCode::Float, .def = doubleValue(0.0)},
    .handling = writeWhen(kWriteByMode<B>),
    .unit = selectedUnit(kOutUnit<B>),
};

// OUT's quality, one byte over kStatusQualityTable up to index 41, default 32; writable only under
// kWriteByMode<B>, like OUT.
template <const AiBlockData& B>
inline constexpr VariableRecord OUT_STATUS_QUALITY{
    .id = B.ids.OUT_STATUS_QUALITY,
    .label = "Quality  |de|Qualität  |fr|Qualité  |it|Qualità  |es|Calidad",
    .classMask = bit(9),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 41, .rows = kStatusQualityTable, .def = intValue(32)},
    .handling = writeWhen(kWriteByMode<B>),
};

// OUT's limit status over kStatusLimitTable up to index 3, with no default; it uses the same write
// condition as OUT.
template <const AiBlockData& B>
inline constexpr VariableRecord OUT_STATUS_LIMIT{
    .id = B.ids.OUT_STATUS_LIMIT,
    .label = "Status  |de|Status  |fr|Etat  |it|Stato  |es|Status",
    .classMask = bit(9),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 3, .rows = kStatusLimitTable},
    .handling = writeWhen(kWriteByMode<B>),
};

// PV scale top, Float, default 100.0, writable without a condition; its unit follows CHANNEL
// through kProcessValueUnit.
template <const AiBlockData& B>
inline constexpr VariableRecord PV_SCALE_UPPER_RANGE_VALUE{
    .id = B.ids.PV_SCALE_UPPER_RANGE_VALUE,
    .label = "PV Scale Upper Range Value  |de|PV Messende",
    .help = "Defines the operational upper range value of the input value (100%)   in engineering units.  "
            "|de|Bestimmt den Betriebsendpunkt der Eingangsgröße (100%) in physikalischer Einheit.  "
            "|fr|Détermine le point final de fonctionnement de la grandeur d'entrée   (100%) en unité "
            "physique.  "
            "|it|Determina il valore finale di esercizio della grandezza di ingresso   (100%) in unità "
            "fisica.  "
            "|es|Define el alcance final de operación del valor de entrada (100%)   en unidades técnicas. ",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(100.0)},
    .handling = readWrite(),
    .unit = selectedUnit(kProcessValueUnit<B>),
};

// PV scale bottom, Float, default 0.0; it uses the same channel-driven unit as the upper value.
template <const AiBlockData& B>
inline constexpr VariableRecord PV_SCALE_LOWER_RANGE_VALUE{
    .id = B.ids.PV_SCALE_LOWER_RANGE_VALUE,
    .label = "PV Scale Lower Range Value  |de|PV Messanfang",
    .help = "Defines the operational lower range value of the input value (0%)   in engineering units.  "
            "|de|Bestimmt den Betriebsanfangspunkt der Eingangsgröße (0%) in physikalischer Einheit.  "
            "|fr|Détermine le point de départ de fonctionnement de la grandeur d'entrée   (0%) en unité "
            "physique.  "
            "|it|Determina il valore iniziale di esercizio della grandezza di ingresso   (0%) in unità "
            "fisica.  "
            "|es|Define el alcance inicial de operación del valor de entrada (0%)   en unidades técnicas. ",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(0.0)},
    .handling = readWrite(),
    .unit = selectedUnit(kProcessValueUnit<B>),
};

// Output scale top, Float, default 100.0, shown in OUT_SCALE_unit through the rangeValues
// selector.
template <const AiBlockData& B>
inline constexpr VariableRecord OUT_SCALE_upper_range_value{
    .id = B.ids.OUT_SCALE_upper_range_value,
    .label = "Out Scale Upper Range Value  |de|Ausgang Oberwert",
    .help = "Upper Value (Output Signal Range): Upper range value of the process   variable (100%) in "
            "engineering units.  "
            "|de|Endwert (Ausgangssignal): Bestimmt den Betriebsendpunkt des Ausgangswertes   (100%) in "
            "physikalischer Einheit.  "
            "|fr|Valeur finale (sortie) : détermine le point final de fonctionnement   de la grandeur de "
            "sortie (100%) en unité physique.  "
            "|it|Valore finale (uscita): Determina il punto finale di esercizio del   valore di uscita "
            "(100%) in unità fisica.  "
            "|es|Valor final (señal de salida): define el alcance final del valor   de salida (100%) en "
            "unidades técnicas. ",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(100.0)},
    .handling = readWrite(),
    .unit = selectedUnit(kRangeValueUnit<B>),
};

// Output scale bottom, Float, default 0.0; it shares kRangeValueUnit with the upper value.
template <const AiBlockData& B>
inline constexpr VariableRecord OUT_SCALE_lower_range_value{
    .id = B.ids.OUT_SCALE_lower_range_value,
    .label = "Out Scale Lower Range Value  |de|Ausgang Unterwert",
    .help = "Lower Value (Output Signal Range): Lower range value of the process   variable (0%) in "
            "engineering units.  "
            "|de|Anfangswert (Ausgangssignal): Bestimmt den Betriebsanfangspunkt des   Ausgangswertes (0%) "
            "in physikalischer Einheit.  "
            "|fr|Valeur initiale (sortie) : détermine le point de départ de fonctionnement   de la Valeur de "
            "sortie (0%) en unité physique.  "
            "|it|Valore iniziale (Uscita): Determina il punto iniziale di esercizio   del valore di uscita "
            "(0%) in unità fisica.  "
            "|es|Valor inicial (señal de salida): define el alcance inicial del valor   de salida (0%) en "
            "unidades técnicas. ",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(0.0)},
    .handling = readWrite(),
    .unit = selectedUnit(kRangeValueUnit<B>),
};

// Two-byte unit code from kUnitCodeTable, up to index 63259, with a per-block default
// (B.outScaleUnitDefault). Every output-scale selector above reads this item, so changing it
// relabels OUT, the range values, limits, fail-safe value, hysteresis, alarm values and the
// simulation value.
template <const AiBlockData& B>
inline constexpr VariableRecord OUT_SCALE_unit{
    .id = B.ids.OUT_SCALE_unit,
    .label = "Unit  |de|Einheit  |fr|Unité  |it|Unità  |es|Unidad",
    .help = "Engineering unit to be displayed with the Digital Value representation,   Minimum Span, Upper "
            "Range Value, Lower Range Value, Lower Sensor   Limit, and Upper Sensor Limit.  "
            "|de|Physikal. Einheit angezeigt mit dem digitalen Wert für min. Meßspanne,   Meßende, "
            "Meßanfang, untere Meßbereichsgrenze und obere Meßbereichsgrenze.  "
            "|fr|Unité physique affichée avec la valeur numérique pour la plage de   mesure min., la fin de "
            "la mesure, le début de la mesure, la limite   de l'étendue de mesure inférieure et la limite de "
            "l'étendue de mesure   supérieure.  "
            "|it|Unità visualizzata con il valore digitale per il campo min. di misurazione,   fine "
            "misurazione, inizio misurazione, soglia inferiore campo di misurazione   e soglia superiore "
            "campo di misurazione.  "
            "|es|Unidad física que se visualiza con el valor digital del alcance mínimo,   inicio y final de "
            "medida, límite inferior y límite superior del rango   de medida.",
    .classMask = bit(11) | bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 63259, .rows = kUnitCodeTable, .def = intValue(B.outScaleUnitDefault)},
    .handling = readWrite(),
};

// One-byte signed digit count, default 0, limited to kDecimalPointValues. Its unit depends on the
// block data: with decimalPointUnit true it shows OUT_SCALE_unit through selectors.decimalPoint;
// with false it gets an empty Unit{}.
template <const AiBlockData& B>
inline constexpr VariableRecord OUT_SCALE_decimal_point{
    .id = B.ids.OUT_SCALE_decimal_point,
    .label = "Decimal Point  "
             "|de|Dezimalpunkt  "
             "|fr|Point décimal  "
             "|it|Punto decimale  "
             "|es|Punto decimal",
    .help = "The number of digits to the right of the decimal point.  "
            "|de|Die Stellenanzahl nach dem Dezimalpunkt.  "
            "|fr|Nombre de positions à droite du point décimal.  "
            "|it|Cifre dopo la virgola.  "
            "|es|El número de dígitos a la derecha del punto decimal. ",
    .classMask = bit(14),
    .type = {.code = TypeCode::Signed, .size = 1, .def = intValue(0), .dedicated = kDecimalPointValues},
    .handling = readWrite(),
    .unit = B.decimalPointUnit ? selectedUnit(kDecimalPointUnit<B>) : Unit{},
};

// ---- linearisation type, channel, filter time, fail-safe type and value, alarm
// hysteresis and the four limits

template <const AiBlockData& B>
inline constexpr VariableRecord LIN_TYPE{
    .id = B.ids.LIN_TYPE,
    .order = VarOrder::HandlingFirst,
    .label = "Linearisation type  |de|Linearisierungstyp",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 253, .rows = kLinTypeTable},
    .handling = readOnly(),
};

// Two-byte enumeration over kAiChannelTable, DefaultFirst, default B.channelDefault. After an
// edit, postEdit runs the block's offline channel-change method, and kProcessValueUnit reads this
// value, so a new channel also changes the unit of both PV scale values.
template <const AiBlockData& B>
inline constexpr VariableRecord CHANNEL{
    .id = B.ids.CHANNEL,
    .order = VarOrder::HandlingFirst,
    .label = "Channel  |de|Kanal",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated,
             .size = 2,
             .maxIndex = 0,
             .layout = EnumLayout::DefaultFirst,
             .rows = kAiChannelTable,
             .def = intValue(B.channelDefault)},
    .handling = readWrite(),
    .postEdit = kChangeChannelOffline<B>,
};

// Float, default 0.0, with a fixed unit of "s" instead of a selected one; like the other items
// from LIN_TYPE to LO_LO_LIM, it uses VarOrder::HandlingFirst.
template <const AiBlockData& B>
inline constexpr VariableRecord PV_FTIME{
    .id = B.ids.PV_FTIME,
    .order = VarOrder::HandlingFirst,
    .label = "Filter time|de|Filterzeit",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(0.0)},
    .handling = readWrite(),
    .unit = constantUnit("s"),
};

// One-byte enumeration over kFsafeTypeTable, indices 0 to 2, default 1, writable.
template <const AiBlockData& B>
inline constexpr VariableRecord FSAFE_TYPE{
    .id = B.ids.FSAFE_TYPE,
    .order = VarOrder::HandlingFirst,
    .label = "Failsafe type  |de|Ausfallsicherung Typ",
    .help = "Defines reaction of device, if a fault is detected. The calculated ACTUAL MODE remains in AUTO. "
            "0 = value FSAVE_VALUE is used as OUT Status - Uncertain_Substitute Value, 1 = use of stored "
            "last valid OUT value Status - Uncertain_LastUsableValue if there is no valid value available, "
            "then UNCERTAIN-Inital_Value, OUT value is = Initial value, 2 = OUT has the wrong calculated "
            "value and status Status BAD_* (* as calculated )",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 2, .rows = kFsafeTypeTable, .def = intValue(1)},
    .handling = readWrite(),
};

// Float, default 0.0, in the output-scale unit through kFailSafeUnit; it appears in both the
// configuration menu and the simulation menus.
template <const AiBlockData& B>
inline constexpr VariableRecord FSAFE_VALUE{
    .id = B.ids.FSAFE_VALUE,
    .order = VarOrder::HandlingFirst,
    .label = "Failsafe value  |de|Wert Ausfallsicherung",
    .help = "Default value for the OUT parameter, if sensor or sensor electronic fault is detected. The unit "
            "of this parameter is the same like the OUT one.",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(0.0)},
    .handling = readWrite(),
    .unit = selectedUnit(kFailSafeUnit<B>),
};

// Float, default 0.0; it shares kFailSafeUnit with FSAFE_VALUE, so both always show the same unit.
template <const AiBlockData& B>
inline constexpr VariableRecord ALARM_HYS{
    .id = B.ids.ALARM_HYS,
    .order = VarOrder::HandlingFirst,
    .label = "Alarm hysteresis  |de|Alarmhysterese",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(0.0)},
    .handling = readWrite(),
    .unit = selectedUnit(kFailSafeUnit<B>),
};

// Default 3.40282e38, close to the largest finite 32-bit float; both high limits use
// kHighLimitUnit.
template <const AiBlockData& B>
inline constexpr VariableRecord HI_HI_LIM{
    .id = B.ids.HI_HI_LIM,
    .order = VarOrder::HandlingFirst,
    .label = "Upper alarm limit  |de|Obere Alarmgrenze",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(3.40282e38)},
    .handling = readWrite(),
    .unit = selectedUnit(kHighLimitUnit<B>),
};

// Same default and unit selector as HI_HI_LIM.
template <const AiBlockData& B>
inline constexpr VariableRecord HI_LIM{
    .id = B.ids.HI_LIM,
    .order = VarOrder::HandlingFirst,
    .label = "Upper warning limit  |de|Obere Warngrenze",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(3.40282e38)},
    .handling = readWrite(),
    .unit = selectedUnit(kHighLimitUnit<B>),
};

// Default -3.40282e38, the negative of the high limits' default; both low limits use
// kLowLimitUnit.
template <const AiBlockData& B>
inline constexpr VariableRecord LO_LIM{
    .id = B.ids.LO_LIM,
    .order = VarOrder::HandlingFirst,
    .label = "Lower warning limit  |de|Untere Warngrenze",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(-3.40282e38)},
    .handling = readWrite(),
    .unit = selectedUnit(kLowLimitUnit<B>),
};

// Same default and unit selector as LO_LIM.
template <const AiBlockData& B>
inline constexpr VariableRecord LO_LO_LIM{
    .id = B.ids.LO_LO_LIM,
    .order = VarOrder::HandlingFirst,
    .label = "Lower alarm limit  |de|Untere Alarmgrenze",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(-3.40282e38)},
    .handling = readWrite(),
    .unit = selectedUnit(kLowLimitUnit<B>),
};

// ---- the four alarm records, simulation and the output unit text

template <const AiBlockData& B>
inline constexpr VariableRecord HI_HI_ALM_UNACKNOWLEDGED{
    .id = B.ids.HI_HI_ALM_UNACKNOWLEDGED,
    .label = "Unacknowledged Alarms  "
             "|de|Unquittierte Alarme  "
             "|fr|Alarme non validée  "
             "|it|Allarmi non confermati  "
             "|es|Alarmas ignoradas",
    .help = " ",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 1},
    .handling = readOnly(),
};

// Read-only enumeration with DefaultFirst layout and default 0. Each of the four alarm STATE items
// has its own rows table, here kHiHiAlarmStateRows, while the other alarm elements are alike
// across all four records.
template <const AiBlockData& B>
inline constexpr VariableRecord HI_HI_ALM_STATE{
    .id = B.ids.HI_HI_ALM_STATE,
    .label = "Upper alarm status|de|Status oberer Alarm",
    .help = "Status: The status for the upper alarm.  "
            "|de|Status: Der Status für den oberen Alarmgrenzwert.  "
            "|fr|Etat : Etat de la valeur d'alarme supérieure  "
            "|it|Stato: stato per il valore limite superiore allarme  "
            "|es|Status: El status del valor límite superior de la alarma.",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::Enumerated,
             .size = 1,
             .maxIndex = 0,
             .layout = EnumLayout::DefaultFirst,
             .rows = kHiHiAlarmStateRows,
             .def = intValue(0)},
    .handling = readOnly(),
};

// AlarmTimeStamp type with no size or default set; read-only.
template <const AiBlockData& B>
inline constexpr VariableRecord HI_HI_ALM_TIME_STAMP{
    .id = B.ids.HI_HI_ALM_TIME_STAMP,
    .label = "Time Stamp  |de|Zeitpunkt  |fr|Moment  |it|Data e ora  |es|Fecha y hora",
    .help = "The time of day when a change in limit state was detected that was   unreported.  "
            "|de|Der Zeitpunkt einer Änderung des Grenzwertstatus, der ungemeldet war.  "
            "|fr|Moment d'une modification d'un état de valeur limite qui n'a pas   été signalé.  "
            "|it|Data e ora in cui si è verificato un cambiamento non segnalato dello   stato del valore "
            "limite .  "
            "|es|La fecha y hora en que se detectó un cambio de estado límite que   no se había declarado. ",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::AlarmTimeStamp},
    .handling = readOnly(),
};

// Two-byte read-only unsigned value with no default.
template <const AiBlockData& B>
inline constexpr VariableRecord HI_HI_ALM_SUBCODE{
    .id = B.ids.HI_HI_ALM_SUBCODE,
    .label = "Cause  |de|Ursache  |fr|Cause  |it|Causa  |es|Causa",
    .help = "Cause: The cause of the upper alarm.  "
            "|de|Ursache: Die Ursache der Alarmgrenzwert-Überschreitung.  "
            "|fr|Cause : cause du dépassement de la valeur limite d'alarme   "
            "|it|Causa del superamento verso l'alto del valore limite allarme.  "
            "|es|Causa: la causa para haberse sobrepasado el valor límite de alarma   superior.",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 2},
    .handling = readOnly(),
};

// Read-only Float, default 0.0, shown in the output-scale unit through the alarmValues selector.
template <const AiBlockData& B>
inline constexpr VariableRecord HI_HI_ALM_VALUE{
    .id = B.ids.HI_HI_ALM_VALUE,
    .label = "Upper alarm output value|de|Ausgangswert oberer Alarm",
    .help = "Alarm Output Value: The output value at the time of the upper alarm  "
            "|de|Alarm-Ausgangswert: Der Ausgangswert zum Zeitpunkt der Alarmgrenzwert-Überschreitung  "
            "|fr|Valeur de sortie d'alarme : valeur de sortie au moment du dépassement   de la valeur limite "
            "d'alarme  "
            "|it|Valore di uscita allarme: valore di uscita al momento del superamento   verso l'alto del "
            "valore limite allarme  "
            "|es|Valor inicial de la alarma: el valor de salida en el momento de sobrepasarse   el límite "
            "superior de la alarma ",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(0.0)},
    .handling = readOnly(),
    .unit = selectedUnit(kAlarmValueUnit<B>),
};

// Same shape as HI_HI_ALM_UNACKNOWLEDGED: one-byte read-only unsigned value with a single-space
// help text.
template <const AiBlockData& B>
inline constexpr VariableRecord HI_ALM_UNACKNOWLEDGED{
    .id = B.ids.HI_ALM_UNACKNOWLEDGED,
    .label = "Unacknowledged Alarms  "
             "|de|Unquittierte Alarme  "
             "|fr|Alarme non validée  "
             "|it|Allarmi non confermati  "
             "|es|Alarmas ignoradas",
    .help = " ",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 1},
    .handling = readOnly(),
};

// Like HI_HI_ALM_STATE but over kHiAlarmStateRows.
template <const AiBlockData& B>
inline constexpr VariableRecord HI_ALM_STATE{
    .id = B.ids.HI_ALM_STATE,
    .label = "Upper warning status|de|Status obere Warnung",
    .help = "Status: The status for the upper alarm.  "
            "|de|Status: Der Status für den oberen Alarmgrenzwert.  "
            "|fr|Etat : Etat de la valeur d'alarme supérieure  "
            "|it|Stato: stato per il valore limite superiore allarme  "
            "|es|Status: El status del valor límite superior de la alarma.",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::Enumerated,
             .size = 1,
             .maxIndex = 0,
             .layout = EnumLayout::DefaultFirst,
             .rows = kHiAlarmStateRows,
             .def = intValue(0)},
    .handling = readOnly(),
};

// Same time-stamp shape as in the other three alarm records.
template <const AiBlockData& B>
inline constexpr VariableRecord HI_ALM_TIME_STAMP{
    .id = B.ids.HI_ALM_TIME_STAMP,
    .label = "Time Stamp  |de|Zeitpunkt  |fr|Moment  |it|Data e ora  |es|Fecha y hora",
    .help = "The time of day when a change in limit state was detected that was   unreported.  "
            "|de|Der Zeitpunkt einer Änderung des Grenzwertstatus, der ungemeldet war.  "
            "|fr|Moment d'une modification d'un état de valeur limite qui n'a pas   été signalé.  "
            "|it|Data e ora in cui si è verificato un cambiamento non segnalato dello   stato del valore "
            "limite .  "
            "|es|La fecha y hora en que se detectó un cambio de estado límite que   no se había declarado. ",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::AlarmTimeStamp},
    .handling = readOnly(),
};

// Two-byte read-only unsigned value, shaped like the other alarm subcodes.
template <const AiBlockData& B>
inline constexpr VariableRecord HI_ALM_SUBCODE{
    .id = B.ids.HI_ALM_SUBCODE,
    .label = "Cause  |de|Ursache  |fr|Cause  |it|Causa  |es|Causa",
    .help = "Cause: The cause of the upper alarm.  "
            "|de|Ursache: Die Ursache der Alarmgrenzwert-Überschreitung.  "
            "|fr|Cause : cause du dépassement de la valeur limite d'alarme   "
            "|it|Causa del superamento verso l'alto del valore limite allarme.  "
            "|es|Causa: la causa para haberse sobrepasado el valor límite de alarma   superior.",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 2},
    .handling = readOnly(),
};

// Read-only Float, default 0.0, using the same kAlarmValueUnit as the other alarm values.
template <const AiBlockData& B>
inline constexpr VariableRecord HI_ALM_VALUE{
    .id = B.ids.HI_ALM_VALUE,
    .label = "Upper warning output value|de|Ausgangswert obere Warnung",
    .help = "Alarm Output Value: The output value at the time of the upper alarm  "
            "|de|Alarm-Ausgangswert: Der Ausgangswert zum Zeitpunkt der Alarmgrenzwert-Überschreitung  "
            "|fr|Valeur de sortie d'alarme : valeur de sortie au moment du dépassement   de la valeur limite "
            "d'alarme  "
            "|it|Valore di uscita allarme: valore di uscita al momento del superamento   verso l'alto del "
            "valore limite allarme  "
            "|es|Valor inicial de la alarma: el valor de salida en el momento de sobrepasarse   el límite "
            "superior de la alarma ",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(0.0)},
    .handling = readOnly(),
    .unit = selectedUnit(kAlarmValueUnit<B>),
};

// One-byte read-only unsigned value, shaped like the other alarm records' UNACKNOWLEDGED items.
template <const AiBlockData& B>
inline constexpr VariableRecord LO_ALM_UNACKNOWLEDGED{
    .id = B.ids.LO_ALM_UNACKNOWLEDGED,
    .label = "Unacknowledged Alarms  "
             "|de|Unquittierte Alarme  "
             "|fr|Alarme non validée  "
             "|it|Allarmi non confermati  "
             "|es|Alarmas ignoradas",
    .help = " ",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 1},
    .handling = readOnly(),
};

// Read-only enumeration over kLoAlarmStateRows, DefaultFirst, default 0.
template <const AiBlockData& B>
inline constexpr VariableRecord LO_ALM_STATE{
    .id = B.ids.LO_ALM_STATE,
    .label = "Lower warning status|de|Status untere Warnung",
    .help = "Status: The status for lower warning.  "
            "|de|Status: Der Status für den unteren Warngrenzwert.  "
            "|fr|Etat : Etat de la valeur d'avertissement supérieure  "
            "|it|Stato: stato per il valore limite inferiore avviso  "
            "|es|Status: El status del valor límite inferior de advertencia.",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::Enumerated,
             .size = 1,
             .maxIndex = 0,
             .layout = EnumLayout::DefaultFirst,
             .rows = kLoAlarmStateRows,
             .def = intValue(0)},
    .handling = readOnly(),
};

// Same time-stamp shape as in the other alarm records.
template <const AiBlockData& B>
inline constexpr VariableRecord LO_ALM_TIME_STAMP{
    .id = B.ids.LO_ALM_TIME_STAMP,
    .label = "Time Stamp  |de|Zeitpunkt  |fr|Moment  |it|Data e ora  |es|Fecha y hora",
    .help = "The time of day when a change in limit state was detected that was   unreported.  "
            "|de|Der Zeitpunkt einer Änderung des Grenzwertstatus, der ungemeldet war.  "
            "|fr|Moment d'une modification d'un état de valeur limite qui n'a pas   été signalé.  "
            "|it|Data e ora in cui si è verificato un cambiamento non segnalato dello   stato del valore "
            "limite .  "
            "|es|La fecha y hora en que se detectó un cambio de estado límite que   no se había declarado. ",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::AlarmTimeStamp},
    .handling = readOnly(),
};

// Two-byte read-only unsigned value, shaped like the other alarm subcodes.
template <const AiBlockData& B>
inline constexpr VariableRecord LO_ALM_SUBCODE{
    .id = B.ids.LO_ALM_SUBCODE,
    .label = "Cause  |de|Ursache  |fr|Cause  |it|Causa  |es|Causa",
    .help = "Cause: The cause of the upper alarm.  "
            "|de|Ursache: Die Ursache der Alarmgrenzwert-Überschreitung.  "
            "|fr|Cause : cause du dépassement de la valeur limite d'alarme   "
            "|it|Causa del superamento verso l'alto del valore limite allarme.  "
            "|es|Causa: la causa para haberse sobrepasado el valor límite de alarma   superior.",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 2},
    .handling = readOnly(),
};

// Read-only Float, default 0.0, in the alarm-value unit.
template <const AiBlockData& B>
inline constexpr VariableRecord LO_ALM_VALUE{
    .id = B.ids.LO_ALM_VALUE,
    .label = "Lower warning output value|de|Ausgangswert untere Warnung",
    .help = "Alarm Output Value: The output value at the time of the upper alarm  "
            "|de|Alarm-Ausgangswert: Der Ausgangswert zum Zeitpunkt der Alarmgrenzwert-Überschreitung  "
            "|fr|Valeur de sortie d'alarme : valeur de sortie au moment du dépassement   de la valeur limite "
            "d'alarme  "
            "|it|Valore di uscita allarme: valore di uscita al momento del superamento   verso l'alto del "
            "valore limite allarme  "
            "|es|Valor inicial de la alarma: el valor de salida en el momento de sobrepasarse   el límite "
            "superior de la alarma ",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(0.0)},
    .handling = readOnly(),
    .unit = selectedUnit(kAlarmValueUnit<B>),
};

// One-byte read-only unsigned value, shaped like the other UNACKNOWLEDGED items.
template <const AiBlockData& B>
inline constexpr VariableRecord LO_LO_ALM_UNACKNOWLEDGED{
    .id = B.ids.LO_LO_ALM_UNACKNOWLEDGED,
    .label = "Unacknowledged Alarms  "
             "|de|Unquittierte Alarme  "
             "|fr|Alarme non validée  "
             "|it|Allarmi non confermati  "
             "|es|Alarmas ignoradas",
    .help = " ",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 1},
    .handling = readOnly(),
};

// Read-only enumeration over kLoLoAlarmStateRows, DefaultFirst, default 0.
template <const AiBlockData& B>
inline constexpr VariableRecord LO_LO_ALM_STATE{
    .id = B.ids.LO_LO_ALM_STATE,
    .label = "Lower alarm status|de|Status unterer Alarm",
    .help = "Status: The status for lower warning.  "
            "|de|Status: Der Status für den unteren Warngrenzwert.  "
            "|fr|Etat : Etat de la valeur d'avertissement supérieure  "
            "|it|Stato: stato per il valore limite inferiore avviso  "
            "|es|Status: El status del valor límite inferior de advertencia.",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::Enumerated,
             .size = 1,
             .maxIndex = 0,
             .layout = EnumLayout::DefaultFirst,
             .rows = kLoLoAlarmStateRows,
             .def = intValue(0)},
    .handling = readOnly(),
};

// Same time-stamp shape as in the other alarm records.
template <const AiBlockData& B>
inline constexpr VariableRecord LO_LO_ALM_TIME_STAMP{
    .id = B.ids.LO_LO_ALM_TIME_STAMP,
    .label = "Time Stamp  |de|Zeitpunkt  |fr|Moment  |it|Data e ora  |es|Fecha y hora",
    .help = "The time of day when a change in limit state was detected that was   unreported.  "
            "|de|Der Zeitpunkt einer Änderung des Grenzwertstatus, der ungemeldet war.  "
            "|fr|Moment d'une modification d'un état de valeur limite qui n'a pas   été signalé.  "
            "|it|Data e ora in cui si è verificato un cambiamento non segnalato dello   stato del valore "
            "limite .  "
            "|es|La fecha y hora en que se detectó un cambio de estado límite que   no se había declarado. ",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::AlarmTimeStamp},
    .handling = readOnly(),
};

// Two-byte read-only unsigned value, shaped like the other alarm subcodes.
template <const AiBlockData& B>
inline constexpr VariableRecord LO_LO_ALM_SUBCODE{
    .id = B.ids.LO_LO_ALM_SUBCODE,
    .label = "Cause  |de|Ursache  |fr|Cause  |it|Causa  |es|Causa",
    .help = "Cause: The cause of the upper alarm.  "
            "|de|Ursache: Die Ursache der Alarmgrenzwert-Überschreitung.  "
            "|fr|Cause : cause du dépassement de la valeur limite d'alarme   "
            "|it|Causa del superamento verso l'alto del valore limite allarme.  "
            "|es|Causa: la causa para haberse sobrepasado el valor límite de alarma   superior.",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 2},
    .handling = readOnly(),
};

// Read-only Float, default 0.0, in the alarm-value unit; last of the four alarm values.
template <const AiBlockData& B>
inline constexpr VariableRecord LO_LO_ALM_VALUE{
    .id = B.ids.LO_LO_ALM_VALUE,
    .label = "Lower alarm output value|de|Ausgangswert unterer Alarm",
    .help = "Alarm Output Value: The output value at the time of the lower alarm  "
            "|de|Alarm-Ausgangswert: Ausgangswert zum Zeitpunkt der Alarmgrenzwert-Unterschreitung  "
            "|fr|Valeur de sortie d'alarme : valeur de sortie au moment du passage   en dessous de la valeur "
            "limite d'alarme  "
            "|it|Valore di uscita allarme: valore di uscita al momento del superamento   verso il basso del "
            "valore limite d'allarme  "
            "|es|Valor inicial de la alarma: valor de salida en el momento que quedar   por debajo del "
            "límite inferior de alarma. ",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(0.0)},
    .handling = readOnly(),
    .unit = selectedUnit(kAlarmValueUnit<B>),
};

// Float, default 0.0, writable with no condition, unlike OUT's writeWhen; shown in the
// output-scale unit through the simulationValue selector, and its class mask carries bit 11 as
// well as bit 14.
template <const AiBlockData& B>
inline constexpr VariableRecord SIMULATE_value{
    .id = B.ids.SIMULATE_value,
    .label = "Simulation Value  "
             "|de|Simulationswert  "
             "|fr|Valeur de simulation  "
             "|it|Valore di simulazione  "
             "|es|Valor de simulación",
    .help = "Simulation Value: Instead of the transmitter output value, the simulation   value is used as "
            "the input to the function block.  "
            "|de|Simulationswert: Anstatt des Meßumformer-Ausgangs wird der Simulationswert   als Eingang "
            "für den Funktionsblock verwendet.  "
            "|fr|Valeur de simulation : la valeur de simulation est utilisée en tant   qu'entrée du bloc "
            "fonctionnel à la place de la sortie du transmetteur.  "
            "|it|Valore di simulazione: Anziché il valore d'uscita del trasduttore   viene utilizzato il "
            "valore di simulazione come ingresso per il blocco   funzionale.  "
            "|es|Valor de simulación: el lugar del valor inicial del transductor de   medida, el valor de "
            "simulación es usa como la entrada al bloque funcional. ",
    .classMask = bit(11) | bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(0.0)},
    .handling = readWrite(),
    .unit = selectedUnit(kSimulationValueUnit<B>),
};

// One-byte enumeration over kStatusQualityTexts with DefaultFirst layout, default 32, whereas
// OUT_STATUS_QUALITY uses kStatusQualityTable. In FB_ITEMS_SIMULATE it carries kStatusQualityMask
// and comes before SIMULATE_value.
template <const AiBlockData& B>
inline constexpr VariableRecord SIMULATE_status_quality{
    .id = B.ids.SIMULATE_status_quality,
    .label = "Simulation Quality  |de|Simulation Qualität",
    .help = "Contains the following states of quality: Good, Uncertain, Bad.  "
            "|de|Enthält folgende Qualtitätszustandsmeldungen: Gut, Unsicher, Schlecht.  "
            "|fr|Contient les messages d'état de qualité suivants : bon, douteux, mauvais.  "
            "|it|Contiene i seguenti messaggi di stato di qualità: buono, incerto, scarto.  "
            "|es|Contiene los siguientes mensajes de estado cualitativo: bueno, inseguro, malo",
    .classMask = bit(11) | bit(14),
    .type = {.code = TypeCode::Enumerated,
             .size = 1,
             .maxIndex = 0,
             .layout = EnumLayout::DefaultFirst,
             .rows = kStatusQualityTexts,
             .def = intValue(32)},
    .handling = readWrite(),
};

// One-byte enumeration over kStatusLimitTable up to index 3, with no default; FB_ITEMS_SIMULATE
// gives it kStatusLimitMask. It is not in either simulation menu.
template <const AiBlockData& B>
inline constexpr VariableRecord SIMULATE_status_limit{
    .id = B.ids.SIMULATE_status_limit,
    .label = "Simulation Status  |de|Simulation Status",
    .help = "Contains the following states of quality: Good, Uncertain, Bad.  "
            "|de|Enthält folgende Qualtitätszustandsmeldungen: Gut, Unsicher, Schlecht.  "
            "|fr|Contient les messages d'état de qualité suivants : bon, douteux, mauvais.  "
            "|it|Contiene i seguenti messaggi di stato di qualità: buono, incerto, scarto.  "
            "|es|Contiene los siguientes mensajes de estado cualitativo: bueno, inseguro, malo",
    .classMask = bit(11) | bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 3, .rows = kStatusLimitTable},
    .handling = readWrite(),
};

// One-byte enumeration over kSimulationEnabledTable, DefaultFirst, default 0, writable.
template <const AiBlockData& B>
inline constexpr VariableRecord SIMULATE_simulation_enabled{
    .id = B.ids.SIMULATE_simulation_enabled,
    .label = "Simulation  |de|Simulation  |fr|Simulation  |it|Simulazione  |es|Simulación",
    .help = "Enable or disable of the Simulation  "
            "|de|Simulation freigeben oder sperren.  "
            "|fr|Libérer ou verrouiller la simulation.  "
            "|it|Abilita o blocca la simulazione.  "
            "|es|Habilitar o inhabilitar la simulación.",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated,
             .size = 1,
             .maxIndex = 0,
             .layout = EnumLayout::DefaultFirst,
             .rows = kSimulationEnabledTable,
             .def = intValue(0)},
    .handling = readWrite(),
};

// 16-byte text with a per-block default (B.outUnitTextDefault); listed in the scaling menu between
// the unit code and the decimal point.
template <const AiBlockData& B>
inline constexpr VariableRecord OUT_UNIT_TEXT{
    .id = B.ids.OUT_UNIT_TEXT,
    .label = "Out unit text  "
             "|de|Benutzerspezifische Einheit  "
             "|fr|Unité spécifique à l'utilisateur  "
             "|it|Unità specificata dall'utente  "
             "|es|Unidad personalizada",
    .help = "If a specific unit of OUT parameter is not in the code list (see   General Requirement) the "
            "user has the possibility to write the specific   text in this parameter. The unit code is then "
            "equal to the 'textual   unit definition'.  "
            "|de|Wenn eine spezielle Einheit für den Ausgang nicht in der Liste der   Einheiten zu finden "
            "ist, hat der Benutzer die Möglichkeit eine Text   für diese Einheit festzulegen. Der "
            "Einheitencode ist dann gleich   'textual unit definition'.  "
            "|fr|Lorsqu'une unité de paramètre de sortie spécifique ne figure pas   sur la liste des unités "
            "(voir General Requirement), l'utilisateur   a la possibilité de définir lui-même le texte de "
            "cette unité. Le   code d'unité est alors le même que la définition textuelle de l'unité   "
            "('textual unit definition')  "
            "|it|Se una determinata unità d'uscita non è presente nell'elenco delle   unità, l'utente può "
            "creare per quest'unità un testo specifico. Il   codice delle unità sarà quindi uguale alla "
            "definizione unitaria testuale.  "
            "|es|El usuario puede complementar textos específicos a los parámetros   de salida en la lista "
            "de códigos (v. General Requirement). El código   de la unidad es 'definición textual de la "
            "unidad'.",
    .classMask = bit(14),
    .type = {.code = TypeCode::String, .size = 16, .def = textValue(B.outUnitTextDefault)},
    .handling = readWrite(),
};

// ---- the read and write commands of the block's parameters, each on the block
// item with its relative index, from the block's parameter rows
// (AI_BLOCK_PARAMETERS, ai_block_ids.h): read_<READ><B>, write_<WRITE><B>

AI_BLOCK_PARAMETERS(FB_COMMANDS, AiBlockData)

// ---- menus and the mode refresh relation
//
// The lock-twin menus read the operating-state lock once per request: while
// the device is locked every entry marked WhenLocked is qualified.

template <const AiBlockData& B>
inline constexpr MenuEntry kEntries_MENU[] = {
    {.item = B.ids.MENU__Std_par},
    {.item = B.ids.MENU_out_and_simulation},
    {.item = B.ids.MENU_simulation},
    {.item = B.ids.MENU_warnings_and_alarms},
    {.item = B.ids.MENU_configuration},
    {.item = B.ids.MENU_config_scaling},
};
// Top menu with the per-block label and no unlockedWhen; its entries are submenus with no qualify
// set.
template <const AiBlockData& B>
inline constexpr MenuRecord MENU{
    .id = B.ids.MENU,
    .label = B.menuLabel,
    .entries = kEntries_MENU<B>,
};

// Differs from the online top menu only in the standard-parameter and simulation entries, which
// point to their _OFFLINE menus.
template <const AiBlockData& B>
inline constexpr MenuEntry kEntries_MENU_OFFLINE[] = {
    {.item = B.ids.MENU__Std_par_OFFLINE},
    {.item = B.ids.MENU_out_and_simulation},
    {.item = B.ids.MENU_simulation_OFFLINE},
    {.item = B.ids.MENU_warnings_and_alarms},
    {.item = B.ids.MENU_configuration},
    {.item = B.ids.MENU_config_scaling},
};
// Uses the same label as the online top menu and, like it, has no lock rule.
template <const AiBlockData& B>
inline constexpr MenuRecord MENU_OFFLINE{
    .id = B.ids.MENU_OFFLINE,
    .label = B.menuLabel,
    .entries = kEntries_MENU_OFFLINE<B>,
};

// Output value with its quality and limit status, each qualified while the device is locked.
template <const AiBlockData& B>
inline constexpr MenuEntry kEntries_MENU_out_and_simulation[] = {
    {.item = B.ids.OUT, .qualify = Qualify::WhenLocked},
    {.item = B.ids.OUT_STATUS_QUALITY, .qualify = Qualify::WhenLocked},
    {.item = B.ids.OUT_STATUS_LIMIT, .qualify = Qualify::WhenLocked},
};
// One of the lock-twin menus: it reads kLockRule once and applies it to all three entries.
template <const AiBlockData& B>
inline constexpr MenuRecord MENU_out_and_simulation{
    .id = B.ids.MENU_out_and_simulation,
    .label = "Out value  |de|Ausgangswert",
    .unlockedWhen = &kLockRule,
    .entries = kEntries_MENU_out_and_simulation<B>,
};

// Six configuration items; FSAFE_TYPE and FSAFE_VALUE also appear in the simulation menus.
template <const AiBlockData& B>
inline constexpr MenuEntry kEntries_MENU_configuration[] = {
    {.item = B.ids.LIN_TYPE, .qualify = Qualify::WhenLocked},
    {.item = B.ids.CHANNEL, .qualify = Qualify::WhenLocked},
    {.item = B.ids.PV_FTIME, .qualify = Qualify::WhenLocked},
    {.item = B.ids.FSAFE_TYPE, .qualify = Qualify::WhenLocked},
    {.item = B.ids.FSAFE_VALUE, .qualify = Qualify::WhenLocked},
    {.item = B.ids.ALARM_HYS, .qualify = Qualify::WhenLocked},
};
// Lock-twin menu over the configuration items.
template <const AiBlockData& B>
inline constexpr MenuRecord MENU_configuration{
    .id = B.ids.MENU_configuration,
    .label = "Configuration  |de|Konfigurieren",
    .unlockedWhen = &kLockRule,
    .entries = kEntries_MENU_configuration<B>,
};

// Both scales, then the unit code, the free unit text and the decimal point, all qualified while
// locked.
template <const AiBlockData& B>
inline constexpr MenuEntry kEntries_MENU_config_scaling[] = {
    {.item = B.ids.PV_SCALE_UPPER_RANGE_VALUE, .qualify = Qualify::WhenLocked},
    {.item = B.ids.PV_SCALE_LOWER_RANGE_VALUE, .qualify = Qualify::WhenLocked},
    {.item = B.ids.OUT_SCALE_upper_range_value, .qualify = Qualify::WhenLocked},
    {.item = B.ids.OUT_SCALE_lower_range_value, .qualify = Qualify::WhenLocked},
    {.item = B.ids.OUT_SCALE_unit, .qualify = Qualify::WhenLocked},
    {.item = B.ids.OUT_UNIT_TEXT, .qualify = Qualify::WhenLocked},
    {.item = B.ids.OUT_SCALE_decimal_point, .qualify = Qualify::WhenLocked},
};
// Lock-twin menu over the scaling items.
template <const AiBlockData& B>
inline constexpr MenuRecord MENU_config_scaling{
    .id = B.ids.MENU_config_scaling,
    .label = "Scaling  |de|Skalierung",
    .unlockedWhen = &kLockRule,
    .entries = kEntries_MENU_config_scaling<B>,
};

// Nine items: the two modes, fail-safe type and value, three simulation items, then OUT and its
// quality.
template <const AiBlockData& B>
inline constexpr MenuEntry kEntries_MENU_simulation[] = {
    {.item = B.ids.target_mode, .qualify = Qualify::WhenLocked},
    {.item = B.ids.actual_mode, .qualify = Qualify::WhenLocked},
    {.item = B.ids.FSAFE_TYPE, .qualify = Qualify::WhenLocked},
    {.item = B.ids.FSAFE_VALUE, .qualify = Qualify::WhenLocked},
    {.item = B.ids.SIMULATE_value, .qualify = Qualify::WhenLocked},
    {.item = B.ids.SIMULATE_status_quality, .qualify = Qualify::WhenLocked},
    {.item = B.ids.SIMULATE_simulation_enabled, .qualify = Qualify::WhenLocked},
    {.item = B.ids.OUT, .qualify = Qualify::WhenLocked},
    {.item = B.ids.OUT_STATUS_QUALITY, .qualify = Qualify::WhenLocked},
};
// Label comes from B.simulationMenuLabel; the offline twin reuses the same text.
template <const AiBlockData& B>
inline constexpr MenuRecord MENU_simulation{
    .id = B.ids.MENU_simulation,
    .label = B.simulationMenuLabel,
    .unlockedWhen = &kLockRule,
    .entries = kEntries_MENU_simulation<B>,
};

// Same nine items as the online simulation menu, but each is qualified as Always, so the lock
// state does not matter.
template <const AiBlockData& B>
inline constexpr MenuEntry kEntries_MENU_simulation_OFFLINE[] = {
    {.item = B.ids.target_mode, .qualify = Qualify::Always},
    {.item = B.ids.actual_mode, .qualify = Qualify::Always},
    {.item = B.ids.FSAFE_TYPE, .qualify = Qualify::Always},
    {.item = B.ids.FSAFE_VALUE, .qualify = Qualify::Always},
    {.item = B.ids.SIMULATE_value, .qualify = Qualify::Always},
    {.item = B.ids.SIMULATE_status_quality, .qualify = Qualify::Always},
    {.item = B.ids.SIMULATE_simulation_enabled, .qualify = Qualify::Always},
    {.item = B.ids.OUT, .qualify = Qualify::Always},
    {.item = B.ids.OUT_STATUS_QUALITY, .qualify = Qualify::Always},
};
// Has no unlockedWhen, which fits entries that are all qualified as Always.
template <const AiBlockData& B>
inline constexpr MenuRecord MENU_simulation_OFFLINE{
    .id = B.ids.MENU_simulation_OFFLINE,
    .label = B.simulationMenuLabel,
    .entries = kEntries_MENU_simulation_OFFLINE<B>,
};

// The ten header members in kHeaderMembers order, then the block-parameter and batch submenus,
// which carry no qualify.
template <const AiBlockData& B>
inline constexpr MenuEntry kEntries_MENU__Std_par[] = {
    {.item = B.ids.blk_object, .qualify = Qualify::WhenLocked},
    {.item = B.ids.st_rev, .qualify = Qualify::WhenLocked},
    {.item = B.ids.tag_desc, .qualify = Qualify::WhenLocked},
    {.item = B.ids.strategy, .qualify = Qualify::WhenLocked},
    {.item = B.ids.alert_key, .qualify = Qualify::WhenLocked},
    {.item = B.ids.target_mode, .qualify = Qualify::WhenLocked},
    {.item = B.ids.actual_mode, .qualify = Qualify::WhenLocked},
    {.item = B.ids.permitted_mode, .qualify = Qualify::WhenLocked},
    {.item = B.ids.normal_mode, .qualify = Qualify::WhenLocked},
    {.item = B.ids.current_state_alarm_sum, .qualify = Qualify::WhenLocked},
    {.item = B.ids.MENU_block_par},
    {.item = B.ids.MENU_batch},
};
// Lock-twin menu over the standard parameters.
template <const AiBlockData& B>
inline constexpr MenuRecord MENU__Std_par{
    .id = B.ids.MENU__Std_par,
    .label = "Standard Parameters  |de|Standard Parameter",
    .unlockedWhen = &kLockRule,
    .entries = kEntries_MENU__Std_par<B>,
};

// Differs from the online list only in target_mode, qualified as Always here instead of
// WhenLocked.
template <const AiBlockData& B>
inline constexpr MenuEntry kEntries_MENU__Std_par_OFFLINE[] = {
    {.item = B.ids.blk_object, .qualify = Qualify::WhenLocked},
    {.item = B.ids.st_rev, .qualify = Qualify::WhenLocked},
    {.item = B.ids.tag_desc, .qualify = Qualify::WhenLocked},
    {.item = B.ids.strategy, .qualify = Qualify::WhenLocked},
    {.item = B.ids.alert_key, .qualify = Qualify::WhenLocked},
    {.item = B.ids.target_mode, .qualify = Qualify::Always},
    {.item = B.ids.actual_mode, .qualify = Qualify::WhenLocked},
    {.item = B.ids.permitted_mode, .qualify = Qualify::WhenLocked},
    {.item = B.ids.normal_mode, .qualify = Qualify::WhenLocked},
    {.item = B.ids.current_state_alarm_sum, .qualify = Qualify::WhenLocked},
    {.item = B.ids.MENU_block_par},
    {.item = B.ids.MENU_batch},
};
// Keeps kLockRule, so every entry except target_mode still depends on the lock.
template <const AiBlockData& B>
inline constexpr MenuRecord MENU__Std_par_OFFLINE{
    .id = B.ids.MENU__Std_par_OFFLINE,
    .label = "Standard Parameters  |de|Standard Parameter",
    .unlockedWhen = &kLockRule,
    .entries = kEntries_MENU__Std_par_OFFLINE<B>,
};

// Each limit followed by its alarm state and alarm value, from HI_HI down to LO_LO, with
// hysteresis last.
template <const AiBlockData& B>
inline constexpr MenuEntry kEntries_MENU_warnings_and_alarms[] = {
    {.item = B.ids.HI_HI_LIM, .qualify = Qualify::WhenLocked},
    {.item = B.ids.HI_HI_ALM_STATE, .qualify = Qualify::WhenLocked},
    {.item = B.ids.HI_HI_ALM_VALUE, .qualify = Qualify::WhenLocked},
    {.item = B.ids.HI_LIM, .qualify = Qualify::WhenLocked},
    {.item = B.ids.HI_ALM_STATE, .qualify = Qualify::WhenLocked},
    {.item = B.ids.HI_ALM_VALUE, .qualify = Qualify::WhenLocked},
    {.item = B.ids.LO_LIM, .qualify = Qualify::WhenLocked},
    {.item = B.ids.LO_ALM_STATE, .qualify = Qualify::WhenLocked},
    {.item = B.ids.LO_ALM_VALUE, .qualify = Qualify::WhenLocked},
    {.item = B.ids.LO_LO_LIM, .qualify = Qualify::WhenLocked},
    {.item = B.ids.LO_LO_ALM_STATE, .qualify = Qualify::WhenLocked},
    {.item = B.ids.LO_LO_ALM_VALUE, .qualify = Qualify::WhenLocked},
    {.item = B.ids.ALARM_HYS, .qualify = Qualify::WhenLocked},
};
// Label comes from B.warningsMenuLabel; the menu is under the lock rule.
template <const AiBlockData& B>
inline constexpr MenuRecord MENU_warnings_and_alarms{
    .id = B.ids.MENU_warnings_and_alarms,
    .label = B.warningsMenuLabel,
    .unlockedWhen = &kLockRule,
    .entries = kEntries_MENU_warnings_and_alarms<B>,
};

// The block-describing header items; blk_object is listed here as well as in the standard
// parameters.
template <const AiBlockData& B>
inline constexpr MenuEntry kEntries_MENU_block_par[] = {
    {.item = B.ids.blk_reserve, .qualify = Qualify::WhenLocked},
    {.item = B.ids.blk_object, .qualify = Qualify::WhenLocked},
    {.item = B.ids.blk_parent_class, .qualify = Qualify::WhenLocked},
    {.item = B.ids.blk_class, .qualify = Qualify::WhenLocked},
    {.item = B.ids.blk_dd_reference, .qualify = Qualify::WhenLocked},
    {.item = B.ids.blk_dd_rev, .qualify = Qualify::WhenLocked},
    {.item = B.ids.blk_profile, .qualify = Qualify::WhenLocked},
    {.item = B.ids.blk_profile_rev, .qualify = Qualify::WhenLocked},
    {.item = B.ids.blk_execution_time, .qualify = Qualify::WhenLocked},
};
// Reached only as a submenu of the two standard-parameter menus.
template <const AiBlockData& B>
inline constexpr MenuRecord MENU_block_par{
    .id = B.ids.MENU_block_par,
    .label = "Block Parameters  |de|Block Parameter",
    .unlockedWhen = &kLockRule,
    .entries = kEntries_MENU_block_par<B>,
};

// The four batch items, each qualified while locked.
template <const AiBlockData& B>
inline constexpr MenuEntry kEntries_MENU_batch[] = {
    {.item = B.ids.batch_id, .qualify = Qualify::WhenLocked},
    {.item = B.ids.batch_unit, .qualify = Qualify::WhenLocked},
    {.item = B.ids.batch_operation, .qualify = Qualify::WhenLocked},
    {.item = B.ids.batch_phase, .qualify = Qualify::WhenLocked},
};
// Reached only as a submenu of the two standard-parameter menus.
template <const AiBlockData& B>
inline constexpr MenuRecord MENU_batch{
    .id = B.ids.MENU_batch,
    .label = "Batch",
    .unlockedWhen = &kLockRule,
    .entries = kEntries_MENU_batch<B>,
};

// Single-entry list: actual_mode, the item the refresh relation names for rereading.
template <const AiBlockData& B>
inline constexpr ItemId kRefreshReread[] = {B.ids.actual_mode};
// Single-entry list: target_mode, the item the refresh relation names as changed.
template <const AiBlockData& B>
inline constexpr ItemId kRefreshChanged[] = {B.ids.target_mode};
// Registered through AI_BLOCK_VARIABLES, which lists refresh as its last member.
template <const AiBlockData& B>
inline constexpr RefreshRecord refresh{.id = B.ids.refresh, .reread = kRefreshReread<B>,
                                         .changed = kRefreshChanged<B>};


// Hands every record of block B to the table: the variables (and the refresh
// relation), the commands and the menus by the block's item lists
// (ai_block_ids.h), the collection and the block item.
template <const AiBlockData& B>
void registerAiBlock(AttributeTableWriter& w)
{
// Expands each listed member m to w.add(m<B>), so every member of AI_BLOCK_VARIABLES needs a
// variable template of the same name here; a member added without one fails to compile.
#define AI_BLOCK_ADD(N, m) w.add(m<B>);
// Pastes MENU onto each suffix; the empty suffix gives MENU<B>, the top menu.
#define AI_BLOCK_ADD_MENU(N, m) w.add(MENU##m<B>);
    // Adds variables first, then the read and write commands from the parameter rows, then menus.
    AI_BLOCK_VARIABLES(AI_BLOCK_ADD, _)
    AI_BLOCK_PARAMETERS(FB_REGISTER_COMMANDS, _)
    AI_BLOCK_MENUS(AI_BLOCK_ADD_MENU, _)
#undef AI_BLOCK_ADD
#undef AI_BLOCK_ADD_MENU
    w.add(collection<B>);
    // The collection and the block item come after every variable, command and menu.
    w.add(block<B>);
}

}  // namespace ai_block
