// The profile transducer block: the measurement settings (low-flow cut-off,
// measurement mode, flow direction, zero point, nominal size) and the volume
// flow with its status, unit and limits.
#include "shared/response_codes.h"
#include "shared/status_tables.h"
#include "shared/system_units.h"
#include "shared/unit_tables.h"
#include "transducer_profile/transducer_profile_section.h"

namespace {

// ---- measurement settings ----

const VariableRecord trans1_LOW_FLOW_CUTOFF{
    .id = item::trans1_LOW_FLOW_CUTOFF,
    .label = "Low flow cutoff  |de|Schleichmenge",
    .help = "Value can have an hysteresis. If the value has an hysteresis, LOW_FLOW_CUTOFF defines the lower switching point. The unit of this value is the unit of the PV.",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float},
    .handling = readWrite(),
};
// Row values are the codes the device stores and the strings are what the user picks from: 0
// selects "unidirectional" and 1 "bidirectional". The record below therefore caps maxIndex at 1,
// and a new row would need a higher maxIndex.
const EnumRow trans1_MEASUREMENT_MODE_rows[] = {
    {0, "unidirectional"},
    {1, "bidirectional"},
};
// Held in one byte (.size = 1) because its largest row value, 1, fits in a byte. maxIndex equals
// that largest value. The parameter is read and written through index 10 of transducer_block_1.
const VariableRecord trans1_MEASUREMENT_MODE{
    .id = item::trans1_MEASUREMENT_MODE,
    .label = "Measurement mode  |de|Messart",
    .help = "Mode of flow measurement, either unidirectional or bidirectional measurement.",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 1, .rows = trans1_MEASUREMENT_MODE_rows},
    .handling = readWrite(),
};
// Two rows, 0 and 1, shaped like the measurement-mode table. Only the numeric value travels to the
// device; the string is display text and is kept exactly as written.
const EnumRow trans1_FLOW_DIRECTION_rows[] = {
    {0, "positiv"},
    {1, "negativ"},
};
// One-byte enumerated parameter whose maxIndex of 1 matches the two rows above. It is read and
// written at index 11, the slot right after the measurement mode.
const VariableRecord trans1_FLOW_DIRECTION{
    .id = item::trans1_FLOW_DIRECTION,
    .label = "Flow direction|de|Flussrichtung",
    .help = "Assigns an arbitrary positive or negative sign to the measured PV value.",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 1, .rows = trans1_FLOW_DIRECTION_rows},
    .handling = readWrite(),
};
// A command names the items its payload carries through a DataItemRow array. This one names only
// trans1_LOW_FLOW_CUTOFF, a single Float.
const DataItemRow read_trans1_LOW_FLOW_CUTOFF_data[] = {{item::trans1_LOW_FLOW_CUTOFF}};
// The read and write commands of one parameter share block and index, 9 here. Across this file the
// indices run from 9 to 20 in transducer_block_1, one per parameter. If the index of one command
// in a pair changes, the other must change with it.
const CommandRecord read_trans1_LOW_FLOW_CUTOFF{
    .id = item::read_trans1_LOW_FLOW_CUTOFF,
    .block = item::transducer_block_1,
    .index = 9,
    .operation = CommandOperation::Read,
    .items = read_trans1_LOW_FLOW_CUTOFF_data,
    .responseCodes = kReadFailureResponseCodes,
};
// This array is separate from the read command's, although it lists the same item, so each
// command's payload can be changed on its own.
const DataItemRow write_trans1_LOW_FLOW_CUTOFF_data[] = {{item::trans1_LOW_FLOW_CUTOFF}};
// Same block and index 9 as the read command; only .operation differs.
const CommandRecord write_trans1_LOW_FLOW_CUTOFF{
    .id = item::write_trans1_LOW_FLOW_CUTOFF,
    .block = item::transducer_block_1,
    .index = 9,
    .operation = CommandOperation::Write,
    .items = write_trans1_LOW_FLOW_CUTOFF_data,
    .responseCodes = kReadFailureResponseCodes,
};
// Payload of the measurement-mode read: the one-byte enumerated value alone.
const DataItemRow read_trans1_MEASUREMENT_MODE_data[] = {{item::trans1_MEASUREMENT_MODE}};
// Index 10 is shared with write_trans1_MEASUREMENT_MODE below.
const CommandRecord read_trans1_MEASUREMENT_MODE{
    .id = item::read_trans1_MEASUREMENT_MODE,
    .block = item::transducer_block_1,
    .index = 10,
    .operation = CommandOperation::Read,
    .items = read_trans1_MEASUREMENT_MODE_data,
    .responseCodes = kReadFailureResponseCodes,
};
// Same single item as the read payload, kept in its own array.
const DataItemRow write_trans1_MEASUREMENT_MODE_data[] = {{item::trans1_MEASUREMENT_MODE}};
// Writes the selected mode code, 0 or 1, to index 10.
const CommandRecord write_trans1_MEASUREMENT_MODE{
    .id = item::write_trans1_MEASUREMENT_MODE,
    .block = item::transducer_block_1,
    .index = 10,
    .operation = CommandOperation::Write,
    .items = write_trans1_MEASUREMENT_MODE_data,
    .responseCodes = kReadFailureResponseCodes,
};
// Payload for reading the flow-direction code.
const DataItemRow read_trans1_FLOW_DIRECTION_data[] = {{item::trans1_FLOW_DIRECTION}};
// Index 11, shared with the write command that follows.
const CommandRecord read_trans1_FLOW_DIRECTION{
    .id = item::read_trans1_FLOW_DIRECTION,
    .block = item::transducer_block_1,
    .index = 11,
    .operation = CommandOperation::Read,
    .items = read_trans1_FLOW_DIRECTION_data,
    .responseCodes = kReadFailureResponseCodes,
};
// Write payload for the flow direction, kept apart from the read array.
const DataItemRow write_trans1_FLOW_DIRECTION_data[] = {{item::trans1_FLOW_DIRECTION}};
// Writes the direction code to index 11 of transducer_block_1.
const CommandRecord write_trans1_FLOW_DIRECTION{
    .id = item::write_trans1_FLOW_DIRECTION,
    .block = item::transducer_block_1,
    .index = 11,
    .operation = CommandOperation::Write,
    .items = write_trans1_FLOW_DIRECTION_data,
    .responseCodes = kReadFailureResponseCodes,
};

// ---- zero point and nominal size ----

const VariableRecord trans1_ZERO_POINT{
    .id = item::trans1_ZERO_POINT,
    .label = "Zero Point|de|Nullpunkt",
    .help = "Offset compensation value for the flow sensor, so that true zero flow value can be indicated during no flow condition (Sensor specific, must not be downloaded).",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(0.0)},
    .handling = readWrite(),
};
// Value 0 is "cancel" and value 1 is "execute". The value written to ZERO_POINT_ADJUST selects
// between them.
const EnumRow trans1_ZERO_POINT_ADJUST_rows[] = {
    {0, "cancel"},
    {1, "execute"},
};
// One-byte enumerated parameter at index 13, directly after ZERO_POINT at index 12. Every
// calibration menu in menus.cpp that lists this entry shows ZERO_POINT just before it and
// ZERO_POINT_UNIT just after it.
const VariableRecord trans1_ZERO_POINT_ADJUST{
    .id = item::trans1_ZERO_POINT_ADJUST,
    .label = "Zero point adjust|de|Nullpunktabgleich",
    .help = "Initiates an device specific adjustment cycle that determines the true ZERO_POINT value during no-flow process conditions. The result is showed in ZERO_POINT.",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 1, .rows = trans1_ZERO_POINT_ADJUST_rows},
    .handling = readWrite(),
};
// There is a single row: code 1062, shown as "mm/s". The variable is read-only and has no write
// command, so the user cannot pick another unit through these records.
const EnumRow trans1_ZERO_POINT_UNIT_rows[] = {
    {1062, "mm/s"},
};
// Uses two bytes (.size = 2) because 1062 is above 255, the largest value one byte holds. maxIndex
// equals that single row value. Because the handling is readOnly, only read_trans1_ZERO_POINT_UNIT
// exists for index 14.
const VariableRecord trans1_ZERO_POINT_UNIT{
    .id = item::trans1_ZERO_POINT_UNIT,
    .label = "Zero point unit|de|Einheit Nullpunkt",
    .help = "Selected unit code for ZERO_POINT parameter.",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 1062, .rows = trans1_ZERO_POINT_UNIT_rows},
    .handling = readOnly(),
};
// Lists the item ids tied to an edit of trans1_NOMINAL_SIZE through .postEdit. The one entry here
// is the reread method record defined below, and both are added in
// registerTransducerProfileMeasurement.
const ItemId trans1_NOMINAL_SIZE_post_edit[] = {item::method_reread_trans1_NOMINAL_SIZE};
// Defaults to 50.0. Its unit comes from selectedUnit(kSystemNominalDiameterUnit); no field of this
// record names trans1_NOMINAL_SIZE_UNITS.
const VariableRecord trans1_NOMINAL_SIZE{
    .id = item::trans1_NOMINAL_SIZE,
    .label = "Nominal size  |de|Istwert Durchmesser",
    .help = "Ideal size of the measuring pipe, or process pipe size for insertion type flow transmitter.",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(50.0)},
    .handling = readWrite(),
    .unit = selectedUnit(kSystemNominalDiameterUnit),
    .postEdit = trans1_NOMINAL_SIZE_post_edit,
};
// Code 1013 is shown as "mm" and 1019 as "inch". The device stores the code, and the text is for
// display.
const EnumRow trans1_NOMINAL_SIZE_UNITS_rows[] = {
    {1013, "mm"},
    {1019, "inch"},
};
// Two bytes, because both codes exceed 255. maxIndex 1019 is the larger of the two row values, so
// a unit added with a higher code must raise maxIndex.
const VariableRecord trans1_NOMINAL_SIZE_UNITS{
    .id = item::trans1_NOMINAL_SIZE_UNITS,
    .label = "Nominal Size unit  |de|Einheit Istwert Durchmesser",
    .help = "Selects the unit for NOMINAL_SIZE parameter.",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 1019, .rows = trans1_NOMINAL_SIZE_UNITS_rows},
    .handling = readWrite(),
};
// Reached through the postEdit list of trans1_NOMINAL_SIZE; no menu in this document lists it. Its
// label is the only text it carries.
const MethodItemRecord method_reread_trans1_NOMINAL_SIZE{
    .id = item::method_reread_trans1_NOMINAL_SIZE,
    .access = 0,
    .accessAt = MethodItemRecord::AccessAt::AfterLabel,
    .label = "REREAD the variable",
};
// The zero-point read carries one Float.
const DataItemRow read_trans1_ZERO_POINT_data[] = {{item::trans1_ZERO_POINT}};
// Index 12, shared with the write command below.
const CommandRecord read_trans1_ZERO_POINT{
    .id = item::read_trans1_ZERO_POINT,
    .block = item::transducer_block_1,
    .index = 12,
    .operation = CommandOperation::Read,
    .items = read_trans1_ZERO_POINT_data,
    .responseCodes = kReadFailureResponseCodes,
};
// Write payload for the zero-point offset, kept in its own array.
const DataItemRow write_trans1_ZERO_POINT_data[] = {{item::trans1_ZERO_POINT}};
// Writes the Float offset to index 12.
const CommandRecord write_trans1_ZERO_POINT{
    .id = item::write_trans1_ZERO_POINT,
    .block = item::transducer_block_1,
    .index = 12,
    .operation = CommandOperation::Write,
    .items = write_trans1_ZERO_POINT_data,
    .responseCodes = kReadFailureResponseCodes,
};
// Reads back the current adjust code.
const DataItemRow read_trans1_ZERO_POINT_ADJUST_data[] = {{item::trans1_ZERO_POINT_ADJUST}};
// Index 13 is shared by the adjust read and write.
const CommandRecord read_trans1_ZERO_POINT_ADJUST{
    .id = item::read_trans1_ZERO_POINT_ADJUST,
    .block = item::transducer_block_1,
    .index = 13,
    .operation = CommandOperation::Read,
    .items = read_trans1_ZERO_POINT_ADJUST_data,
    .responseCodes = kReadFailureResponseCodes,
};
// Write payload carrying the adjust code, 0 or 1.
const DataItemRow write_trans1_ZERO_POINT_ADJUST_data[] = {{item::trans1_ZERO_POINT_ADJUST}};
// Writes the adjust code to index 13.
const CommandRecord write_trans1_ZERO_POINT_ADJUST{
    .id = item::write_trans1_ZERO_POINT_ADJUST,
    .block = item::transducer_block_1,
    .index = 13,
    .operation = CommandOperation::Write,
    .items = write_trans1_ZERO_POINT_ADJUST_data,
    .responseCodes = kReadFailureResponseCodes,
};
// The only command for the zero-point unit; the record is read-only, so it has no write partner.
const DataItemRow read_trans1_ZERO_POINT_UNIT_data[] = {{item::trans1_ZERO_POINT_UNIT}};
// Index 14 of transducer_block_1.
const CommandRecord read_trans1_ZERO_POINT_UNIT{
    .id = item::read_trans1_ZERO_POINT_UNIT,
    .block = item::transducer_block_1,
    .index = 14,
    .operation = CommandOperation::Read,
    .items = read_trans1_ZERO_POINT_UNIT_data,
    .responseCodes = kReadFailureResponseCodes,
};
// One Float, the nominal size.
const DataItemRow read_trans1_NOMINAL_SIZE_data[] = {{item::trans1_NOMINAL_SIZE}};
// Index 15, shared with write_trans1_NOMINAL_SIZE.
const CommandRecord read_trans1_NOMINAL_SIZE{
    .id = item::read_trans1_NOMINAL_SIZE,
    .block = item::transducer_block_1,
    .index = 15,
    .operation = CommandOperation::Read,
    .items = read_trans1_NOMINAL_SIZE_data,
    .responseCodes = kReadFailureResponseCodes,
};
// Write payload for the nominal size.
const DataItemRow write_trans1_NOMINAL_SIZE_data[] = {{item::trans1_NOMINAL_SIZE}};
// Writes the nominal size to index 15; the record's postEdit list names the reread method.
const CommandRecord write_trans1_NOMINAL_SIZE{
    .id = item::write_trans1_NOMINAL_SIZE,
    .block = item::transducer_block_1,
    .index = 15,
    .operation = CommandOperation::Write,
    .items = write_trans1_NOMINAL_SIZE_data,
    .responseCodes = kReadFailureResponseCodes,
};
// Two-byte unit code, either 1013 or 1019.
const DataItemRow read_trans1_NOMINAL_SIZE_UNITS_data[] = {{item::trans1_NOMINAL_SIZE_UNITS}};
// Index 16, one past the nominal size itself.
const CommandRecord read_trans1_NOMINAL_SIZE_UNITS{
    .id = item::read_trans1_NOMINAL_SIZE_UNITS,
    .block = item::transducer_block_1,
    .index = 16,
    .operation = CommandOperation::Read,
    .items = read_trans1_NOMINAL_SIZE_UNITS_data,
    .responseCodes = kReadFailureResponseCodes,
};
// Write payload for the nominal-size unit.
const DataItemRow write_trans1_NOMINAL_SIZE_UNITS_data[] = {{item::trans1_NOMINAL_SIZE_UNITS}};
// Writes the unit code to index 16.
const CommandRecord write_trans1_NOMINAL_SIZE_UNITS{
    .id = item::write_trans1_NOMINAL_SIZE_UNITS,
    .block = item::transducer_block_1,
    .index = 16,
    .operation = CommandOperation::Write,
    .items = write_trans1_NOMINAL_SIZE_UNITS_data,
    .responseCodes = kReadFailureResponseCodes,
};

// ---- volume flow: value and status ----

const VariableRecord trans1_VOLUME_FLOW{
    .id = item::trans1_VOLUME_FLOW,
    .label = "Volume flow|de|Volumenfluss",
    .help = "Measuring value, measured volume flow value. Primary Variable (PV) of this device type",
    .classMask = bit(9),
    .type = {.code = TypeCode::Float, .def = doubleValue(0.0)},
    .handling = readOnly(),
};
// Quality text comes from the shared kStatusQualityTexts table, with maxIndex 41 and default 32.
// Its bits are the 0xFC part of the status byte in read_trans1_VOLUME_FLOW_data. The label tags
// five languages, not two.
const VariableRecord trans1_VOLUME_FLOW_STATUS_QUALITY{
    .id = item::trans1_VOLUME_FLOW_STATUS_QUALITY,
    .label = "Quality  |de|Qualität  |fr|Qualité  |it|Qualità  |es|Calidad",
    .classMask = bit(9),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 41, .rows = kStatusQualityTexts, .def = intValue(32)},
    .handling = readOnly(),
};
// maxIndex 3 is the largest value two bits can hold, which matches the 0x03 mask this item gets in
// read_trans1_VOLUME_FLOW_data.
const VariableRecord trans1_VOLUME_FLOW_STATUS_LIMIT{
    .id = item::trans1_VOLUME_FLOW_STATUS_LIMIT,
    .label = "Status  |de|Status  |fr|Etat  |it|Stato  |es|Status",
    .classMask = bit(9),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 3, .rows = kStatusLimitTable},
    .handling = readOnly(),
};
// One read returns the value and its status. The second field of the quality row, 0xFC, and of the
// limit row, 0x03, share no bit and together make 0xFF, so the two items split one byte. For
// example, a byte 0x8E leaves 0x8C under 0xFC and 0x02 under 0x03.
const DataItemRow read_trans1_VOLUME_FLOW_data[] = {
    {item::trans1_VOLUME_FLOW},
    {item::trans1_VOLUME_FLOW_STATUS_QUALITY, 0xFC},
    {item::trans1_VOLUME_FLOW_STATUS_LIMIT, 0x03},
};
// Read only: no command writes index 17, in line with the readOnly handling of all three items it
// returns.
const CommandRecord read_trans1_VOLUME_FLOW{
    .id = item::read_trans1_VOLUME_FLOW,
    .block = item::transducer_block_1,
    .index = 17,
    .operation = CommandOperation::Read,
    .items = read_trans1_VOLUME_FLOW_data,
    .responseCodes = kReadFailureResponseCodes,
};

// ---- volume flow: unit and limits ----

const VariableRecord trans1_VOLUME_FLOW_UNITS{
    .id = item::trans1_VOLUME_FLOW_UNITS,
    .label = "Volume flow unit|de|Einheit Volumenfluss",
    .help = "Selected unit code for VOLUME_FLOW, VOLUME_FLOW_LO_LIMIT and VOLUME_FLOW_HI_LIMIT parameters",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 32814, .rows = kVolumeFlowUnitEnumerators},
    .handling = readWrite(),
};
// The default of -3.40282e38 is about the most negative finite single-precision float, so an unset
// lower limit sits at the bottom of the Float range.
const VariableRecord trans1_VOLUME_FLOW_LO_LIMIT{
    .id = item::trans1_VOLUME_FLOW_LO_LIMIT,
    .label = "Vol flow low limit|de|Untergrenze Volumenfluss",
    .help = "Absolute value of the lower range value (volume flow) of the sensor.",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(-3.40282e38)},
    .handling = readWrite(),
};
// The default of 3.40282e38 is about the largest finite single-precision float, mirroring the
// lower limit, so by default the two limits span the whole Float range.
const VariableRecord trans1_VOLUME_FLOW_HI_LIMIT{
    .id = item::trans1_VOLUME_FLOW_HI_LIMIT,
    .label = "Vol flow high limit|de|Obergrenze Volumenfluss",
    .help = "Absolute value of the upper range value (volume flow) of the sensor.",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(3.40282e38)},
    .handling = readWrite(),
};
// Two-byte unit code from kVolumeFlowUnitEnumerators. maxIndex 32814 still fits in two bytes,
// whose maximum is 65535.
const DataItemRow read_trans1_VOLUME_FLOW_UNITS_data[] = {{item::trans1_VOLUME_FLOW_UNITS}};
// Index 18, shared with the write command below.
const CommandRecord read_trans1_VOLUME_FLOW_UNITS{
    .id = item::read_trans1_VOLUME_FLOW_UNITS,
    .block = item::transducer_block_1,
    .index = 18,
    .operation = CommandOperation::Read,
    .items = read_trans1_VOLUME_FLOW_UNITS_data,
    .responseCodes = kReadFailureResponseCodes,
};
// Write payload for the volume-flow unit code.
const DataItemRow write_trans1_VOLUME_FLOW_UNITS_data[] = {{item::trans1_VOLUME_FLOW_UNITS}};
// Writes the unit code to index 18.
const CommandRecord write_trans1_VOLUME_FLOW_UNITS{
    .id = item::write_trans1_VOLUME_FLOW_UNITS,
    .block = item::transducer_block_1,
    .index = 18,
    .operation = CommandOperation::Write,
    .items = write_trans1_VOLUME_FLOW_UNITS_data,
    .responseCodes = kReadFailureResponseCodes,
};
// One Float, the lower limit.
const DataItemRow read_trans1_VOLUME_FLOW_LO_LIMIT_data[] = {{item::trans1_VOLUME_FLOW_LO_LIMIT}};
// Index 19.
const CommandRecord read_trans1_VOLUME_FLOW_LO_LIMIT{
    .id = item::read_trans1_VOLUME_FLOW_LO_LIMIT,
    .block = item::transducer_block_1,
    .index = 19,
    .operation = CommandOperation::Read,
    .items = read_trans1_VOLUME_FLOW_LO_LIMIT_data,
    .responseCodes = kReadFailureResponseCodes,
};
// Write payload for the lower limit.
const DataItemRow write_trans1_VOLUME_FLOW_LO_LIMIT_data[] = {{item::trans1_VOLUME_FLOW_LO_LIMIT}};
// Writes the lower limit to index 19.
const CommandRecord write_trans1_VOLUME_FLOW_LO_LIMIT{
    .id = item::write_trans1_VOLUME_FLOW_LO_LIMIT,
    .block = item::transducer_block_1,
    .index = 19,
    .operation = CommandOperation::Write,
    .items = write_trans1_VOLUME_FLOW_LO_LIMIT_data,
    .responseCodes = kReadFailureResponseCodes,
};
// One Float, the upper limit.
const DataItemRow read_trans1_VOLUME_FLOW_HI_LIMIT_data[] = {{item::trans1_VOLUME_FLOW_HI_LIMIT}};
// Index 20, the last index used in this file.
const CommandRecord read_trans1_VOLUME_FLOW_HI_LIMIT{
    .id = item::read_trans1_VOLUME_FLOW_HI_LIMIT,
    .block = item::transducer_block_1,
    .index = 20,
    .operation = CommandOperation::Read,
    .items = read_trans1_VOLUME_FLOW_HI_LIMIT_data,
    .responseCodes = kReadFailureResponseCodes,
};
// Write payload for the upper limit.
const DataItemRow write_trans1_VOLUME_FLOW_HI_LIMIT_data[] = {{item::trans1_VOLUME_FLOW_HI_LIMIT}};
// Writes the upper limit to index 20.
const CommandRecord write_trans1_VOLUME_FLOW_HI_LIMIT{
    .id = item::write_trans1_VOLUME_FLOW_HI_LIMIT,
    .block = item::transducer_block_1,
    .index = 20,
    .operation = CommandOperation::Write,
    .items = write_trans1_VOLUME_FLOW_HI_LIMIT_data,
    .responseCodes = kReadFailureResponseCodes,
};

}  // namespace

// The records live in the anonymous namespace, so this function is their only way out of the file,
// and each add hands one record to the writer. All 37 records defined above are added exactly
// once; a new record needs its own add here. For each parameter the read command comes first, then
// the write command if one exists, then the variable.
void registerTransducerProfileMeasurement(AttributeTableWriter& w)
{
    w.add(read_trans1_LOW_FLOW_CUTOFF);
    w.add(write_trans1_LOW_FLOW_CUTOFF);
    w.add(trans1_LOW_FLOW_CUTOFF);
    w.add(read_trans1_MEASUREMENT_MODE);
    w.add(write_trans1_MEASUREMENT_MODE);
    w.add(trans1_MEASUREMENT_MODE);
    w.add(read_trans1_FLOW_DIRECTION);
    w.add(write_trans1_FLOW_DIRECTION);
    w.add(trans1_FLOW_DIRECTION);
    w.add(read_trans1_ZERO_POINT);
    w.add(write_trans1_ZERO_POINT);
    w.add(trans1_ZERO_POINT);
    w.add(read_trans1_ZERO_POINT_ADJUST);
    w.add(write_trans1_ZERO_POINT_ADJUST);
    w.add(trans1_ZERO_POINT_ADJUST);
    // The zero-point unit has a read command but no write, matching its readOnly handling.
    w.add(read_trans1_ZERO_POINT_UNIT);
    w.add(trans1_ZERO_POINT_UNIT);
    w.add(read_trans1_NOMINAL_SIZE);
    w.add(write_trans1_NOMINAL_SIZE);
    w.add(trans1_NOMINAL_SIZE);
    // The reread method follows the variable whose postEdit list names it.
    w.add(method_reread_trans1_NOMINAL_SIZE);
    w.add(read_trans1_NOMINAL_SIZE_UNITS);
    w.add(write_trans1_NOMINAL_SIZE_UNITS);
    w.add(trans1_NOMINAL_SIZE_UNITS);
    // One read command, then the value and both status items that its payload fills.
    w.add(read_trans1_VOLUME_FLOW);
    w.add(trans1_VOLUME_FLOW);
    w.add(trans1_VOLUME_FLOW_STATUS_QUALITY);
    w.add(trans1_VOLUME_FLOW_STATUS_LIMIT);
    w.add(read_trans1_VOLUME_FLOW_UNITS);
    w.add(write_trans1_VOLUME_FLOW_UNITS);
    w.add(trans1_VOLUME_FLOW_UNITS);
    w.add(read_trans1_VOLUME_FLOW_LO_LIMIT);
    w.add(write_trans1_VOLUME_FLOW_LO_LIMIT);
    w.add(trans1_VOLUME_FLOW_LO_LIMIT);
    // The last parameter group, index 20.
    w.add(read_trans1_VOLUME_FLOW_HI_LIMIT);
    w.add(write_trans1_VOLUME_FLOW_HI_LIMIT);
    w.add(trans1_VOLUME_FLOW_HI_LIMIT);
}
