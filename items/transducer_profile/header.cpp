// The profile transducer block: its item, header collection and header
// variables (labels and helps as in the function blocks' headers, but for the
// helps of the parent class and class), the header and calibration-factor
// commands, the flow class, the calibration factor with its re-read method,
// and the parameter menus.
#include "shared/block_header_tables.h"
#include "shared/fb_header_texts.h"
#include "shared/response_codes.h"
#include "transducer_profile/transducer_profile_section.h"

namespace {

// Enumerations of the header variables of this block alone.
const EnumRow trans1_blk_parent_class_rows[] = {
    {1, "Pressure  |de|Druck  |fr|Pression  |it|Pressione  |es|Presión"},
    {2, "Temperature  |de|Temperatur  |fr|Température  |it|Temperatura  |es|Temperatura"},
    {3, "Flow  |de|Durchfluß  |fr|Débit  |it|Portata  |es|Caudal"},
    {4, "Level  |de|Füllstand  |fr|Niveau  |it|Livello di riempimento  |es|Nivel"},
    {5, "Valve  |de|Ventil  |fr|Soupape  |it|Valvola  |es|Válvula"},
    {6, "Binary I/O  |de|Binäre Ein-/Ausgabe  |fr|Entrée/sortie binaire  |it|Ingresso/uscita digitale  |es|Entrada/Salida binaria"},
    {7, "Analyser  |de|Analysentechnik  |fr|Technique d'analyse  |it|Tecnica di analisi  |es|Analizadores"},
    {8, "trans_blk_parent_class_AUXILIARY"},
    {9, "trans_blk_parent_class_ALARM"},
    {10, "reserved"},
    {127, "reserved"},
    {250, "Not used  |de|Nicht verwendet  |fr|Non utilisé  |it|Non utilizzato  |es|No utilizado"},
    {251, "None  |de|Kein  |fr|Aucun  |it|Non previsto  |es|Sin"},
    {252, "Unknown  |de|Unbekannt  |fr|Inconnu  |it|Sconosciuto  |es|Desconocido"},
    {253, "Special  |de|Sonder  |fr|Spécial  |it|Speciale  |es|Especial"},
};
// The only row is 250, and trans1_blk_class points here with maxIndex 0, the DefaultFirst layout
// and a default of 250. That row is therefore both its single choice and its default. Its text
// matches the 250 row of the parent-class table.
const EnumRow trans1_blk_class_rows[] = {
    {250, "Not used  |de|Nicht verwendet  |fr|Non utilisé  |it|Non utilizzato  |es|No utilizado"},
};

// ---- header variables ----

const VariableRecord trans1_blk_object{
    .id = item::trans1_blk_object,
    .label = kBlkObjectTexts.label,
    .help = kBlkObjectTexts.help,
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 127, .rows = kBlockObjectTable},
    .handling = readOnly(),
};
// A two-byte unsigned value with a default of 0, read only. Its own command, read_trans1_st_rev,
// fetches it alone at index 1 of the block.
const VariableRecord trans1_st_rev{
    .id = item::trans1_st_rev,
    .label = kStRevTexts.label,
    .help = kStRevTexts.help,
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 2, .def = intValue(0)},
    .handling = readOnly(),
};
// A 32-byte string and the first writable header variable. read_trans1_tag_desc and
// write_trans1_tag_desc both address index 2, each through its own one-row data table.
const VariableRecord trans1_tag_desc{
    .id = item::trans1_tag_desc,
    .label = kTagDescTexts.label,
    .help = kTagDescTexts.help,
    .classMask = bit(14),
    .type = {.code = TypeCode::String, .size = 32},
    .handling = readWrite(),
};
// A two-byte unsigned value, read and written at index 3. Each writable header variable has a read
// and write command pair on one shared index.
const VariableRecord trans1_strategy{
    .id = item::trans1_strategy,
    .label = kStrategyTexts.label,
    .help = kStrategyTexts.help,
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 2, .def = intValue(0)},
    .handling = readWrite(),
};
// A one-byte unsigned value with a default of 0, read and written at index 4.
const VariableRecord trans1_alert_key{
    .id = item::trans1_alert_key,
    .label = kAlertKeyTexts.label,
    .help = kAlertKeyTexts.help,
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 1, .def = intValue(0)},
    .handling = readWrite(),
};
// This is the only mode variable that is read-write. Its own command pair at index 5 covers it.
// The other three modes are fetched together by read_trans1_mode at index 6.
const VariableRecord trans1_target_mode{
    .id = item::trans1_target_mode,
    .label = kTargetModeTexts.label,
    .help = kTargetModeTexts.help,
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 0, .layout = EnumLayout::DefaultFirst, .rows = kModeTable, .def = intValue(8)},
    .handling = readWrite(),
};
// Same enumeration, size and default 8 as the target mode. It adds bit 9 to its class mask, as the
// four alarm sums do. It is the first of the three items returned by read_trans1_mode.
const VariableRecord trans1_actual_mode{
    .id = item::trans1_actual_mode,
    .label = kActualModeTexts.label,
    .help = kActualModeTexts.help,
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 0, .layout = EnumLayout::DefaultFirst, .rows = kModeTable, .def = intValue(8)},
    .handling = readOnly(),
};
// Unlike the other mode variables, this one is BitEnumerated over kModeTable. Its one-byte value
// is read as a set of bits drawn from the table's rows, not as a single row value.
const VariableRecord trans1_permitted_mode{
    .id = item::trans1_permitted_mode,
    .label = kPermittedModeTexts.label,
    .help = kPermittedModeTexts.help,
    .classMask = bit(14),
    .type = {.code = TypeCode::BitEnumerated, .size = 1, .maxIndex = 0, .layout = EnumLayout::DefaultFirst, .rows = kModeTable, .def = intValue(8)},
    .handling = readOnly(),
};
// It has the same type as actual_mode, but bit 9 is absent from its class mask. It is the third
// and last item of read_trans1_mode.
const VariableRecord trans1_normal_mode{
    .id = item::trans1_normal_mode,
    .label = kNormalModeTexts.label,
    .help = kNormalModeTexts.help,
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 0, .layout = EnumLayout::DefaultFirst, .rows = kModeTable, .def = intValue(8)},
    .handling = readOnly(),
};
// A one-byte unsigned value with no default. It is the first item listed by read_trans1_blk, ahead
// of blk_object, and the first entry of the block-parameter menu.
const VariableRecord trans1_blk_reserve{
    .id = item::trans1_blk_reserve,
    .label = kBlkReserveTexts.label,
    .help = kBlkReserveTexts.help,
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 1},
    .handling = readOnly(),
};
// The only four-byte field in the read_trans1_blk list. The twelve items there declare sizes 1, 1,
// 1, 1, 4, 2, 2, 2, 1, 2, 2 and 1, which add up to 20 bytes.
const VariableRecord trans1_blk_dd_reference{
    .id = item::trans1_blk_dd_reference,
    .label = kBlkDdReferenceTexts.label,
    .help = kBlkDdReferenceTexts.help,
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 4},
    .handling = readOnly(),
};
// A two-byte unsigned value, read only through the index-0 command together with the other block
// fields.
const VariableRecord trans1_blk_dd_rev{
    .id = item::trans1_blk_dd_rev,
    .label = kBlkDdRevTexts.label,
    .help = kBlkDdRevTexts.help,
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 2},
    .handling = readOnly(),
};
// A two-byte enumeration over kProfileTable, with maxIndex 16514 and no default. Unlike the mode
// and profile-revision fields, it uses no DefaultFirst layout.
const VariableRecord trans1_blk_profile{
    .id = item::trans1_blk_profile,
    .label = kBlkProfileTexts.label,
    .help = kBlkProfileTexts.help,
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 16514, .rows = kProfileTable},
    .handling = readOnly(),
};
// This follows the same DefaultFirst pattern as the modes: maxIndex 0 and a default of 768 taken
// from kProfileRevTable11.
const VariableRecord trans1_blk_profile_rev{
    .id = item::trans1_blk_profile_rev,
    .label = kBlkProfileRevTexts.label,
    .help = kBlkProfileRevTexts.help,
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 0, .layout = EnumLayout::DefaultFirst, .rows = kProfileRevTable11, .def = intValue(768)},
    .handling = readOnly(),
};
// A one-byte unsigned value. This and the next three fields form the tail of the read_trans1_blk
// list.
const VariableRecord trans1_blk_execution_time{
    .id = item::trans1_blk_execution_time,
    .label = kBlkExecutionTimeTexts.label,
    .help = kBlkExecutionTimeTexts.help,
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 1},
    .handling = readOnly(),
};
// A two-byte unsigned value, returned only as part of the 20-byte index-0 read.
const VariableRecord trans1_blk_num_parameters{
    .id = item::trans1_blk_num_parameters,
    .label = kBlkNumParametersTexts.label,
    .help = kBlkNumParametersTexts.help,
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 2},
    .handling = readOnly(),
};
// A two-byte unsigned value, returned only as part of the 20-byte index-0 read.
const VariableRecord trans1_blk_index_view_1{
    .id = item::trans1_blk_index_view_1,
    .label = kBlkIndexView1Texts.label,
    .help = kBlkIndexView1Texts.help,
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 2},
    .handling = readOnly(),
};
// A one-byte unsigned value and the last item of the read_trans1_blk list.
const VariableRecord trans1_blk_num_view_lists{
    .id = item::trans1_blk_num_view_lists,
    .label = kBlkNumViewListsTexts.label,
    .help = kBlkNumViewListsTexts.help,
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 1},
    .handling = readOnly(),
};
// maxIndex 253 matches the highest row of trans1_blk_parent_class_rows. Rows 10 and 127 share the
// text "reserved". The help is written out here instead of taken from the shared header texts.
const VariableRecord trans1_blk_parent_class{
    .id = item::trans1_blk_parent_class,
    .label = kBlkParentClassTexts.label,
    .help = "Parent Class: Defines the transducer block parent class (Pressure,   Temperature, Flow etc.).  |de|Hauptklasse: Bestimmt die Hauptklasse des Transducer Blocks, (Druck,   Temperatur, Durchfluß usw.).  |fr|Catégorie principale : définit la catégorie principale du bloc transmetteur   (pression, température, débit, etc.).  |it|Classe principale: determina la classe principale del blocco trasduttore   (pressione, temperatura, portata etc.)  |es|Clase principal: define la clase principal del bloque transductor,   (presión, temperatura, caudal etc.)",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 253, .rows = trans1_blk_parent_class_rows},
    .handling = readOnly(),
};
// The label comes from the shared texts, but the help is inline. The value can only be 250, the
// single row and default of trans1_blk_class_rows.
const VariableRecord trans1_blk_class{
    .id = item::trans1_blk_class,
    .label = kBlkClassTexts.label,
    .help = "Class: Defines the transducer block class (Differential, Absolute, Gage).  |de|Klasse: Bestimmt die Klasse des Transducer Blocks (Differenzdruck,   Absolutdruck, Überdruck).  |fr|Catégorie : définit la catégorie principale du bloc transmetteur   (pression différentielle, pression absolue, pression).  |it|Classe: determina la classe del blocco trasduttore (pressione differenziale,   pressione assoluta, sovrapressione).  |es|Clase: define la clase del bloque transductor (presión diferencial,   presión absoluta, sobrepresión)",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 0, .layout = EnumLayout::DefaultFirst, .rows = trans1_blk_class_rows, .def = intValue(250)},
    .handling = readOnly(),
};
// The four alarm sums share one type: two-byte, bit-enumerated over kAlarmSumBits2, default 0,
// class bits 9 and 14, read only. read_trans1_alarm returns them in the reverse of the order in
// which they are declared here.
const VariableRecord trans1_disabled_state_alarm_sum{
    .id = item::trans1_disabled_state_alarm_sum,
    .label = kDisabledStateAlarmSumTexts.label,
    .help = kDisabledStateAlarmSumTexts.help,
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::BitEnumerated, .size = 2, .maxIndex = 0, .layout = EnumLayout::DefaultFirst, .rows = kAlarmSumBits2, .def = intValue(0)},
    .handling = readOnly(),
};
// Same type as the other three alarm sums. It is the third item of read_trans1_alarm.
const VariableRecord trans1_unreported_state_alarm_sum{
    .id = item::trans1_unreported_state_alarm_sum,
    .label = kUnreportedStateAlarmSumTexts.label,
    .help = kUnreportedStateAlarmSumTexts.help,
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::BitEnumerated, .size = 2, .maxIndex = 0, .layout = EnumLayout::DefaultFirst, .rows = kAlarmSumBits2, .def = intValue(0)},
    .handling = readOnly(),
};
// Same type as the other three alarm sums. It is the second item of read_trans1_alarm.
const VariableRecord trans1_unacknowledged_state_alarm_sum{
    .id = item::trans1_unacknowledged_state_alarm_sum,
    .label = kUnacknowledgedStateAlarmSumTexts.label,
    .help = kUnacknowledgedStateAlarmSumTexts.help,
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::BitEnumerated, .size = 2, .maxIndex = 0, .layout = EnumLayout::DefaultFirst, .rows = kAlarmSumBits2, .def = intValue(0)},
    .handling = readOnly(),
};
// Same type as the other three alarm sums. It is the first item read at index 7, and the only
// alarm sum in the collection and the standard menu.
const VariableRecord trans1_current_state_alarm_sum{
    .id = item::trans1_current_state_alarm_sum,
    .label = kCurrentStateAlarmSumTexts.label,
    .help = kCurrentStateAlarmSumTexts.help,
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::BitEnumerated, .size = 2, .maxIndex = 0, .layout = EnumLayout::DefaultFirst, .rows = kAlarmSumBits2, .def = intValue(0)},
    .handling = readOnly(),
};
// Class bit 12, as trans1_lcl_flow_class has. It is an enumeration of size 1 over kValidityTable
// with maxIndex 1 and a default of 1. No command, collection or menu in this block names it.
const VariableRecord trans1_validity{
    .id = item::trans1_validity,
    .label = kValidityLabel,
    .classMask = bit(12),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 1, .rows = kValidityTable, .def = intValue(1)},
};

// ---- collection and block item ----

const MemberRow trans1_members[] = {
    {"blk_object", item::trans1_blk_object},
    {"st_rev", item::trans1_st_rev},
    {"tag_desc", item::trans1_tag_desc},
    {"strategy", item::trans1_strategy},
    {"alert_key", item::trans1_alert_key},
    {"target_mode", item::trans1_target_mode},
    {"actual_mode", item::trans1_actual_mode},
    {"permitted_mode", item::trans1_permitted_mode},
    {"normal_mode", item::trans1_normal_mode},
    {"current_state_alarm_sum", item::trans1_current_state_alarm_sum},
};
// The collection gathers ten header variables under the names in trans1_members, in the same order
// as the standard-parameter menu, without its last entry. The blk_* fields and three of the alarm
// sums are not members.
const CollectionRecord trans1{.id = item::trans1, .members = trans1_members};
// Each command here names this record's id as its block and adds an index from 0 to 8. Read and
// write commands for one variable share an index.
const BlockRecord transducer_block_1{.id = item::transducer_block_1, .blockType = BlockType::Transducer, .number = 1};

// ---- header and calibration-factor commands ----

const DataItemRow read_trans1_blk_data[] = {
    {item::trans1_blk_reserve},
    {item::trans1_blk_object},
    {item::trans1_blk_parent_class},
    {item::trans1_blk_class},
    {item::trans1_blk_dd_reference},
    {item::trans1_blk_dd_rev},
    {item::trans1_blk_profile},
    {item::trans1_blk_profile_rev},
    {item::trans1_blk_execution_time},
    {item::trans1_blk_num_parameters},
    {item::trans1_blk_index_view_1},
    {item::trans1_blk_num_view_lists},
};
// At index 0, one read returns the twelve block fields in the order of read_trans1_blk_data: 20
// bytes by their declared sizes.
const CommandRecord read_trans1_blk{
    .id = item::read_trans1_blk,
    .block = item::transducer_block_1,
    .index = 0,
    .operation = CommandOperation::Read,
    .items = read_trans1_blk_data,
    .responseCodes = kReadFailureResponseCodes,
};
const DataItemRow read_trans1_st_rev_data[] = {{item::trans1_st_rev}};
// Read only at index 1. st_rev has no write command, which matches its readOnly handling.
const CommandRecord read_trans1_st_rev{
    .id = item::read_trans1_st_rev,
    .block = item::transducer_block_1,
    .index = 1,
    .operation = CommandOperation::Read,
    .items = read_trans1_st_rev_data,
    .responseCodes = kReadFailureResponseCodes,
};
const DataItemRow read_trans1_tag_desc_data[] = {{item::trans1_tag_desc}};
// Reads tag_desc at index 2. The write command below uses the same index.
const CommandRecord read_trans1_tag_desc{
    .id = item::read_trans1_tag_desc,
    .block = item::transducer_block_1,
    .index = 2,
    .operation = CommandOperation::Read,
    .items = read_trans1_tag_desc_data,
    .responseCodes = kReadFailureResponseCodes,
};
const DataItemRow write_trans1_tag_desc_data[] = {{item::trans1_tag_desc}};
// Writes tag_desc at index 2, through its own copy of the data table.
const CommandRecord write_trans1_tag_desc{
    .id = item::write_trans1_tag_desc,
    .block = item::transducer_block_1,
    .index = 2,
    .operation = CommandOperation::Write,
    .items = write_trans1_tag_desc_data,
    .responseCodes = kReadFailureResponseCodes,
};
const DataItemRow read_trans1_strategy_data[] = {{item::trans1_strategy}};
// Reads strategy at index 3.
const CommandRecord read_trans1_strategy{
    .id = item::read_trans1_strategy,
    .block = item::transducer_block_1,
    .index = 3,
    .operation = CommandOperation::Read,
    .items = read_trans1_strategy_data,
    .responseCodes = kReadFailureResponseCodes,
};
const DataItemRow write_trans1_strategy_data[] = {{item::trans1_strategy}};
// Writes strategy at index 3.
const CommandRecord write_trans1_strategy{
    .id = item::write_trans1_strategy,
    .block = item::transducer_block_1,
    .index = 3,
    .operation = CommandOperation::Write,
    .items = write_trans1_strategy_data,
    .responseCodes = kReadFailureResponseCodes,
};
const DataItemRow read_trans1_alert_key_data[] = {{item::trans1_alert_key}};
// Reads alert_key at index 4.
const CommandRecord read_trans1_alert_key{
    .id = item::read_trans1_alert_key,
    .block = item::transducer_block_1,
    .index = 4,
    .operation = CommandOperation::Read,
    .items = read_trans1_alert_key_data,
    .responseCodes = kReadFailureResponseCodes,
};
const DataItemRow write_trans1_alert_key_data[] = {{item::trans1_alert_key}};
// Writes alert_key at index 4.
const CommandRecord write_trans1_alert_key{
    .id = item::write_trans1_alert_key,
    .block = item::transducer_block_1,
    .index = 4,
    .operation = CommandOperation::Write,
    .items = write_trans1_alert_key_data,
    .responseCodes = kReadFailureResponseCodes,
};
const DataItemRow read_trans1_target_mode_data[] = {{item::trans1_target_mode}};
// Reads target_mode at index 5.
const CommandRecord read_trans1_target_mode{
    .id = item::read_trans1_target_mode,
    .block = item::transducer_block_1,
    .index = 5,
    .operation = CommandOperation::Read,
    .items = read_trans1_target_mode_data,
    .responseCodes = kReadFailureResponseCodes,
};
const DataItemRow write_trans1_target_mode_data[] = {{item::trans1_target_mode}};
// Writes target_mode at index 5, the only writable mode.
const CommandRecord write_trans1_target_mode{
    .id = item::write_trans1_target_mode,
    .block = item::transducer_block_1,
    .index = 5,
    .operation = CommandOperation::Write,
    .items = write_trans1_target_mode_data,
    .responseCodes = kReadFailureResponseCodes,
};
// Response order: actual, permitted, normal. It has no target mode, which has its own index 5.
const DataItemRow read_trans1_mode_data[] = {
    {item::trans1_actual_mode},
    {item::trans1_permitted_mode},
    {item::trans1_normal_mode},
};
// A single read at index 6 for the three read-only modes.
const CommandRecord read_trans1_mode{
    .id = item::read_trans1_mode,
    .block = item::transducer_block_1,
    .index = 6,
    .operation = CommandOperation::Read,
    .items = read_trans1_mode_data,
    .responseCodes = kReadFailureResponseCodes,
};
// Current state first, then unacknowledged, unreported and disabled.
const DataItemRow read_trans1_alarm_data[] = {
    {item::trans1_current_state_alarm_sum},
    {item::trans1_unacknowledged_state_alarm_sum},
    {item::trans1_unreported_state_alarm_sum},
    {item::trans1_disabled_state_alarm_sum},
};
// Read only at index 7. There is no write command for the alarm sums, which are all readOnly.
const CommandRecord read_trans1_alarm{
    .id = item::read_trans1_alarm,
    .block = item::transducer_block_1,
    .index = 7,
    .operation = CommandOperation::Read,
    .items = read_trans1_alarm_data,
    .responseCodes = kReadFailureResponseCodes,
};
const DataItemRow read_trans1_CALIBR_FACTOR_data[] = {{item::trans1_CALIBR_FACTOR}};
// Index 8 is the only index past the header that this file addresses. The calibration factor is
// read and written there.
const CommandRecord read_trans1_CALIBR_FACTOR{
    .id = item::read_trans1_CALIBR_FACTOR,
    .block = item::transducer_block_1,
    .index = 8,
    .operation = CommandOperation::Read,
    .items = read_trans1_CALIBR_FACTOR_data,
    .responseCodes = kReadFailureResponseCodes,
};
const DataItemRow write_trans1_CALIBR_FACTOR_data[] = {{item::trans1_CALIBR_FACTOR}};
// The write half of the index-8 pair. Both data tables hold only trans1_CALIBR_FACTOR.
const CommandRecord write_trans1_CALIBR_FACTOR{
    .id = item::write_trans1_CALIBR_FACTOR,
    .block = item::transducer_block_1,
    .index = 8,
    .operation = CommandOperation::Write,
    .items = write_trans1_CALIBR_FACTOR_data,
    .responseCodes = kReadFailureResponseCodes,
};

// ---- flow class, calibration factor, its re-read method and the parameter menus ----

const EnumRow trans1_lcl_flow_class_rows[] = {
    {0, "unknown|de|unbekannt"},
    {1, "Elektromagnetic|de|Elektromagnetisch"},
    {2, "Vortex|de|Vortex"},
    {3, "Coriolis|de|Coriolis"},
    {4, "Thermal Mass|de|thermische Masse"},
    {5, "Ultrasonic|de|Ultraschall"},
    {6, "Variable Area|de|Variabler Bereich"},
};
// It defaults to row 0, "unknown", with maxIndex 0 and the DefaultFirst layout, as the modes use.
// Like trans1_validity it carries class bit 12, and no command, collection or menu here lists it.
const VariableRecord trans1_lcl_flow_class{
    .id = item::trans1_lcl_flow_class,
    .label = "",
    .classMask = bit(12),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 0, .layout = EnumLayout::DefaultFirst, .rows = trans1_lcl_flow_class_rows, .def = intValue(0)},
    .handling = readOnly(),
};
// A one-element id list that trans1_CALIBR_FACTOR takes as its postEdit. This ties the re-read
// method to edits of the calibration factor.
const ItemId trans1_CALIBR_FACTOR_post_edit[] = {item::method_reread_trans1_CALIBR_FACTOR};
// A float with no size, range or default given. It is read-write, is addressed by both index-8
// commands, and names the re-read method as its post-edit action.
const VariableRecord trans1_CALIBR_FACTOR{
    .id = item::trans1_CALIBR_FACTOR,
    .label = "Calibration Factor  |de|Kalibrierfaktor",
    .help = "Gain compensation value for the flow sensor, so that flow indication is accurate as specified by the manufacturer (Sensor specific, must not be downloaded).",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float},
    .handling = readWrite(),
    .postEdit = trans1_CALIBR_FACTOR_post_edit,
};
// Access level 0, placed after the label. This record is reachable only through the postEdit list
// of trans1_CALIBR_FACTOR.
const MethodItemRecord method_reread_trans1_CALIBR_FACTOR{
    .id = item::method_reread_trans1_CALIBR_FACTOR,
    .access = 0,
    .accessAt = MethodItemRecord::AccessAt::AfterLabel,
    .label = "REREAD the variable",
};
// The same ten items as trans1_members, in the same order. The last entry opens the
// block-parameter menu as a submenu.
const MenuEntry MENU_trans1__Std_par_entries[] = {
    {.item = item::trans1_blk_object},
    {.item = item::trans1_st_rev},
    {.item = item::trans1_tag_desc},
    {.item = item::trans1_strategy},
    {.item = item::trans1_alert_key},
    {.item = item::trans1_target_mode},
    {.item = item::trans1_actual_mode},
    {.item = item::trans1_permitted_mode},
    {.item = item::trans1_normal_mode},
    {.item = item::trans1_current_state_alarm_sum},
    {.item = item::MENU_trans1_block_par},
};
// The top menu of this block. The block-parameter menu is reached only through its last entry.
const MenuRecord MENU_trans1__Std_par{
    .id = item::MENU_trans1__Std_par,
    .label = "Standard Parameters  |de|Standard Parameter",
    .entries = MENU_trans1__Std_par_entries,
};
// These are the first nine fields of read_trans1_blk_data, in the same order, from blk_reserve to
// blk_execution_time.
const MenuEntry MENU_trans1_block_par_entries[] = {
    {.item = item::trans1_blk_reserve},
    {.item = item::trans1_blk_object},
    {.item = item::trans1_blk_parent_class},
    {.item = item::trans1_blk_class},
    {.item = item::trans1_blk_dd_reference},
    {.item = item::trans1_blk_dd_rev},
    {.item = item::trans1_blk_profile},
    {.item = item::trans1_blk_profile_rev},
    {.item = item::trans1_blk_execution_time},
};
// The submenu named by the last entry of MENU_trans1__Std_par.
const MenuRecord MENU_trans1_block_par{
    .id = item::MENU_trans1_block_par,
    .label = "Block Parameters  |de|Block Parameter",
    .entries = MENU_trans1_block_par_entries,
};

}  // namespace

// Adds each of the 46 records defined above exactly once. Row, member, data and menu-entry arrays
// are not added themselves. They reach the writer through the records that point at them. Records
// refer to one another by ItemId, not by address.
void registerTransducerProfileHeader(AttributeTableWriter& w)
{
    w.add(trans1_blk_object);
    w.add(trans1_st_rev);
    w.add(trans1_tag_desc);
    w.add(trans1_strategy);
    w.add(trans1_alert_key);
    w.add(trans1_target_mode);
    w.add(trans1_actual_mode);
    w.add(trans1_permitted_mode);
    w.add(trans1_normal_mode);
    // The collection goes in right after the nine header variables before it. Its tenth member,
    // current_state_alarm_sum, is added further down.
    w.add(trans1);
    // The fourteen commands are added in read/write pairs by index from 0 to 7. The index-8 pair
    // comes near the end.
    w.add(read_trans1_blk);
    w.add(read_trans1_st_rev);
    w.add(read_trans1_tag_desc);
    w.add(write_trans1_tag_desc);
    w.add(read_trans1_strategy);
    w.add(write_trans1_strategy);
    w.add(read_trans1_alert_key);
    w.add(write_trans1_alert_key);
    w.add(read_trans1_target_mode);
    w.add(write_trans1_target_mode);
    w.add(read_trans1_mode);
    w.add(read_trans1_alarm);
    // The remaining header fields follow. read_trans1_blk, added above, already lists them by id.
    w.add(trans1_blk_reserve);
    w.add(trans1_blk_dd_reference);
    w.add(trans1_blk_dd_rev);
    w.add(trans1_blk_profile);
    w.add(trans1_blk_profile_rev);
    w.add(trans1_blk_execution_time);
    w.add(trans1_blk_num_parameters);
    w.add(trans1_blk_index_view_1);
    w.add(trans1_blk_num_view_lists);
    // The block record that every command here names as its block.
    w.add(transducer_block_1);
    // The parent class and class are added after the block record. Both use enumeration tables
    // defined in this file.
    w.add(trans1_blk_parent_class);
    w.add(trans1_blk_class);
    // The alarm sums are added in declaration order, which is the reverse of their order in
    // read_trans1_alarm.
    w.add(trans1_disabled_state_alarm_sum);
    w.add(trans1_unreported_state_alarm_sum);
    w.add(trans1_unacknowledged_state_alarm_sum);
    w.add(trans1_current_state_alarm_sum);
    // The validity value has no command or menu that refers to it. This call is its only use in
    // this file.
    w.add(trans1_validity);
    // The standard menu is added before the submenu its last entry names.
    w.add(MENU_trans1__Std_par);
    w.add(MENU_trans1_block_par);
    // The flow class is added on its own, like validity.
    w.add(trans1_lcl_flow_class);
    // The calibration-factor set closes the list: both index-8 commands, the variable, and the
    // method named by its postEdit.
    w.add(read_trans1_CALIBR_FACTOR);
    w.add(write_trans1_CALIBR_FACTOR);
    w.add(trans1_CALIBR_FACTOR);
    w.add(method_reread_trans1_CALIBR_FACTOR);
}
