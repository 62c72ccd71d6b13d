// The profile transducer block: the process values after the volume flow
// (mass flow, density, temperature, vortex frequency, sound velocity,
// sampling frequency), each with its read command, status, unit code and,
// but for the sampling frequency, its low and high limits.
#include "shared/response_codes.h"
#include "shared/status_tables.h"
#include "transducer_profile/transducer_profile_section.h"

namespace {

// ---- mass flow ----

const DataItemRow read_trans1_MASS_FLOW_data[] = {
    {item::trans1_MASS_FLOW},
    {item::trans1_MASS_FLOW_STATUS_QUALITY, 0xFC},
    {item::trans1_MASS_FLOW_STATUS_LIMIT, 0x03},
};
// Reads the mass-flow value and its status in one request at index 21 of transducer_block_1. Its
// item list names three variables: the float and the two status fields, with 0xFC and 0x03 given
// for the status rows. Those two values share no bit and together cover 0xFF, so ANDing a byte of
// 0x8E with each gives 0x8C and 0x02. The two status variables appear in no other item list in
// this file, so this command is the only one here that lists them.
const CommandRecord read_trans1_MASS_FLOW{
    .id = item::read_trans1_MASS_FLOW,
    .block = item::transducer_block_1,
    .index = 21,
    .operation = CommandOperation::Read,
    .items = read_trans1_MASS_FLOW_data,
    .responseCodes = kReadFailureResponseCodes,
};
// Read-only float for which no write command is defined; it is fetched only through
// read_trans1_MASS_FLOW. It shares bit(9) with its two status fields, while the unit and limit
// records use bit(14). The label keeps the English text first and the German text after the |de|
// tag.
const VariableRecord trans1_MASS_FLOW{
    .id = item::trans1_MASS_FLOW,
    .label = "Mass flow|de|Massefluss",
    .help = "Measuring value, measured mass-flow. Primary Variable (PV) of this device type.",
    .classMask = bit(9),
    .type = {.code = TypeCode::Float},
    .handling = readOnly(),
};
// Quality field listed with 0xFC in read_trans1_MASS_FLOW_data. It is a one-byte enumeration
// resolved through the shared kStatusQualityTable with maxIndex 41. Every quantity in this file
// repeats this record with only the id changed. The label carries five languages, each after its
// |xx| tag.
const VariableRecord trans1_MASS_FLOW_STATUS_QUALITY{
    .id = item::trans1_MASS_FLOW_STATUS_QUALITY,
    .label = "Quality  |de|Qualität  |fr|Qualité  |it|Qualità  |es|Calidad",
    .classMask = bit(9),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 41, .rows = kStatusQualityTable},
    .handling = readOnly(),
};
// Limit field listed with 0x03 in the value read. Its maxIndex of 3 equals the largest number
// those two bits can hold, and its names come from the shared kStatusLimitTable.
const VariableRecord trans1_MASS_FLOW_STATUS_LIMIT{
    .id = item::trans1_MASS_FLOW_STATUS_LIMIT,
    .label = "Status  |de|Status  |fr|Etat  |it|Stato  |es|Status",
    .classMask = bit(9),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 3, .rows = kStatusLimitTable},
    .handling = readOnly(),
};
// Single-row item list: each unit, low-limit and high-limit command below carries exactly one
// variable, unlike the three-row list of the value read.
const DataItemRow read_trans1_MASS_FLOW_UNITS_data[] = {{item::trans1_MASS_FLOW_UNITS}};
// Reads the unit code at index 22, the index right after the value's 21. Each quantity in this
// file takes consecutive indices in the order value, unit, then low and high limit where it has
// them.
const CommandRecord read_trans1_MASS_FLOW_UNITS{
    .id = item::read_trans1_MASS_FLOW_UNITS,
    .block = item::transducer_block_1,
    .index = 22,
    .operation = CommandOperation::Read,
    .items = read_trans1_MASS_FLOW_UNITS_data,
    .responseCodes = kReadFailureResponseCodes,
};
// The write command gets its own item list, naming the same single variable as the read list above
// it.
const DataItemRow write_trans1_MASS_FLOW_UNITS_data[] = {{item::trans1_MASS_FLOW_UNITS}};
// Write counterpart of the unit read, at the same index 22. Only id and operation differ between
// the two, so moving the parameter means changing the index in both records.
const CommandRecord write_trans1_MASS_FLOW_UNITS{
    .id = item::write_trans1_MASS_FLOW_UNITS,
    .block = item::transducer_block_1,
    .index = 22,
    .operation = CommandOperation::Write,
    .items = write_trans1_MASS_FLOW_UNITS_data,
    .responseCodes = kReadFailureResponseCodes,
};
// Unit choices for mass flow. The number is the value held in the 2-byte unit variable and the
// string is its display text.
const EnumRow trans1_MASS_FLOW_UNITS_rows[] = {
    {1322, "kg/s"},
    {1330, "lb/s"},
};
// Writable 2-byte enumeration over trans1_MASS_FLOW_UNITS_rows. Its maxIndex of 1330 equals the
// highest code in that table, so a unit added with a larger code would lie above the declared
// maxIndex unless that is raised as well. Per its help text it is the unit for the value and both
// limits.
const VariableRecord trans1_MASS_FLOW_UNITS{
    .id = item::trans1_MASS_FLOW_UNITS,
    .label = "Mass flow unit|de|Einheit Massefluss",
    .help = "Selected unit code for MASS FLOW, MASS_FLOW_HI_LIMIT and MASS_FLOW_LO_LIMIT parameters.",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 1330, .rows = trans1_MASS_FLOW_UNITS_rows},
    .handling = readWrite(),
};
const DataItemRow read_trans1_MASS_FLOW_LO_LIMIT_data[] = {{item::trans1_MASS_FLOW_LO_LIMIT}};
// Reads the mass-flow low limit at index 23.
const CommandRecord read_trans1_MASS_FLOW_LO_LIMIT{
    .id = item::read_trans1_MASS_FLOW_LO_LIMIT,
    .block = item::transducer_block_1,
    .index = 23,
    .operation = CommandOperation::Read,
    .items = read_trans1_MASS_FLOW_LO_LIMIT_data,
    .responseCodes = kReadFailureResponseCodes,
};
const DataItemRow write_trans1_MASS_FLOW_LO_LIMIT_data[] = {{item::trans1_MASS_FLOW_LO_LIMIT}};
// Writes the low limit at index 23, the same index its read command uses.
const CommandRecord write_trans1_MASS_FLOW_LO_LIMIT{
    .id = item::write_trans1_MASS_FLOW_LO_LIMIT,
    .block = item::transducer_block_1,
    .index = 23,
    .operation = CommandOperation::Write,
    .items = write_trans1_MASS_FLOW_LO_LIMIT_data,
    .responseCodes = kReadFailureResponseCodes,
};
// Writable float with no default value, unlike the sound-velocity limits further down. Its help
// calls it an absolute value, and its unit is the one selected in trans1_MASS_FLOW_UNITS.
const VariableRecord trans1_MASS_FLOW_LO_LIMIT{
    .id = item::trans1_MASS_FLOW_LO_LIMIT,
    .label = "Mass flow low limit|de|Untergrenze Massfluss",
    .help = "Absolute value of lower range value (mass flow) of the sensor.",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float},
    .handling = readWrite(),
};
const DataItemRow read_trans1_MASS_FLOW_HI_LIMIT_data[] = {{item::trans1_MASS_FLOW_HI_LIMIT}};
// Reads the high limit at index 24, the last of the four mass-flow indices 21 to 24.
const CommandRecord read_trans1_MASS_FLOW_HI_LIMIT{
    .id = item::read_trans1_MASS_FLOW_HI_LIMIT,
    .block = item::transducer_block_1,
    .index = 24,
    .operation = CommandOperation::Read,
    .items = read_trans1_MASS_FLOW_HI_LIMIT_data,
    .responseCodes = kReadFailureResponseCodes,
};
const DataItemRow write_trans1_MASS_FLOW_HI_LIMIT_data[] = {{item::trans1_MASS_FLOW_HI_LIMIT}};
// Write counterpart at index 24; the pair must stay on the same index.
const CommandRecord write_trans1_MASS_FLOW_HI_LIMIT{
    .id = item::write_trans1_MASS_FLOW_HI_LIMIT,
    .block = item::transducer_block_1,
    .index = 24,
    .operation = CommandOperation::Write,
    .items = write_trans1_MASS_FLOW_HI_LIMIT_data,
    .responseCodes = kReadFailureResponseCodes,
};
// Same shape as the low limit: a readWrite float in bit(14) with no default.
const VariableRecord trans1_MASS_FLOW_HI_LIMIT{
    .id = item::trans1_MASS_FLOW_HI_LIMIT,
    .label = "Mass flow high limit|de|Obergrenze Massfluss",
    .help = "Absolute value of the upper range value (mass flow) of the sensor.",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float},
    .handling = readWrite(),
};

// ---- density ----

const DataItemRow read_trans1_DENSITY_data[] = {
    {item::trans1_DENSITY},
    {item::trans1_DENSITY_STATUS_QUALITY, 0xFC},
    {item::trans1_DENSITY_STATUS_LIMIT, 0x03},
};
// Density takes indices 25 to 28, starting one past the mass-flow high limit at 24. It reuses the
// three-row pattern, with 0xFC and 0x03 for its two status fields.
const CommandRecord read_trans1_DENSITY{
    .id = item::read_trans1_DENSITY,
    .block = item::transducer_block_1,
    .index = 25,
    .operation = CommandOperation::Read,
    .items = read_trans1_DENSITY_data,
    .responseCodes = kReadFailureResponseCodes,
};
// Read-only float laid out like the mass flow; it is reached only through read_trans1_DENSITY.
const VariableRecord trans1_DENSITY{
    .id = item::trans1_DENSITY,
    .label = "Density|de|Dichte",
    .help = "Measuring value, measured medium density. Secondary Variable (SV) of this device type.",
    .classMask = bit(9),
    .type = {.code = TypeCode::Float},
    .handling = readOnly(),
};
// Density quality field, filled through the 0xFC row of read_trans1_DENSITY_data and resolved by
// the shared quality table.
const VariableRecord trans1_DENSITY_STATUS_QUALITY{
    .id = item::trans1_DENSITY_STATUS_QUALITY,
    .label = "Quality  |de|Qualität  |fr|Qualité  |it|Qualità  |es|Calidad",
    .classMask = bit(9),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 41, .rows = kStatusQualityTable},
    .handling = readOnly(),
};
// Density limit field from the 0x03 row, with values 0 to 3 from kStatusLimitTable.
const VariableRecord trans1_DENSITY_STATUS_LIMIT{
    .id = item::trans1_DENSITY_STATUS_LIMIT,
    .label = "Status  |de|Status  |fr|Etat  |it|Stato  |es|Status",
    .classMask = bit(9),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 3, .rows = kStatusLimitTable},
    .handling = readOnly(),
};
const DataItemRow read_trans1_DENSITY_UNITS_data[] = {{item::trans1_DENSITY_UNITS}};
// Reads the density unit at index 26.
const CommandRecord read_trans1_DENSITY_UNITS{
    .id = item::read_trans1_DENSITY_UNITS,
    .block = item::transducer_block_1,
    .index = 26,
    .operation = CommandOperation::Read,
    .items = read_trans1_DENSITY_UNITS_data,
    .responseCodes = kReadFailureResponseCodes,
};
const DataItemRow write_trans1_DENSITY_UNITS_data[] = {{item::trans1_DENSITY_UNITS}};
// Writes the density unit at the same index 26.
const CommandRecord write_trans1_DENSITY_UNITS{
    .id = item::write_trans1_DENSITY_UNITS,
    .block = item::transducer_block_1,
    .index = 26,
    .operation = CommandOperation::Write,
    .items = write_trans1_DENSITY_UNITS_data,
    .responseCodes = kReadFailureResponseCodes,
};
// Only these two density codes are offered. They are not adjacent numbers, so codes between 1103
// and 1107 have no row here.
const EnumRow trans1_DENSITY_UNITS_rows[] = {
    {1103, "kg/L"},
    {1107, "lb/ft³"},
};
// maxIndex 1107 equals the higher of the two codes in trans1_DENSITY_UNITS_rows.
const VariableRecord trans1_DENSITY_UNITS{
    .id = item::trans1_DENSITY_UNITS,
    .label = "Density unit|de|Einheit Dichte",
    .help = "Selected unit code for DENSITY, DENSITY_HI_LIMIT and DENSITY_LO_LIMIT parameters.",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 1107, .rows = trans1_DENSITY_UNITS_rows},
    .handling = readWrite(),
};
const DataItemRow read_trans1_DENSITY_LO_LIMIT_data[] = {{item::trans1_DENSITY_LO_LIMIT}};
// Reads the density low limit at index 27.
const CommandRecord read_trans1_DENSITY_LO_LIMIT{
    .id = item::read_trans1_DENSITY_LO_LIMIT,
    .block = item::transducer_block_1,
    .index = 27,
    .operation = CommandOperation::Read,
    .items = read_trans1_DENSITY_LO_LIMIT_data,
    .responseCodes = kReadFailureResponseCodes,
};
const DataItemRow write_trans1_DENSITY_LO_LIMIT_data[] = {{item::trans1_DENSITY_LO_LIMIT}};
// Write counterpart at index 27.
const CommandRecord write_trans1_DENSITY_LO_LIMIT{
    .id = item::write_trans1_DENSITY_LO_LIMIT,
    .block = item::transducer_block_1,
    .index = 27,
    .operation = CommandOperation::Write,
    .items = write_trans1_DENSITY_LO_LIMIT_data,
    .responseCodes = kReadFailureResponseCodes,
};
// Writable float with no default; its unit follows trans1_DENSITY_UNITS.
const VariableRecord trans1_DENSITY_LO_LIMIT{
    .id = item::trans1_DENSITY_LO_LIMIT,
    .label = "Density low limit|de|Untergrenze Dichte",
    .help = "Lower range value (density) of the sensor.",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float},
    .handling = readWrite(),
};
const DataItemRow read_trans1_DENSITY_HI_LIMIT_data[] = {{item::trans1_DENSITY_HI_LIMIT}};
// Reads the density high limit at index 28.
const CommandRecord read_trans1_DENSITY_HI_LIMIT{
    .id = item::read_trans1_DENSITY_HI_LIMIT,
    .block = item::transducer_block_1,
    .index = 28,
    .operation = CommandOperation::Read,
    .items = read_trans1_DENSITY_HI_LIMIT_data,
    .responseCodes = kReadFailureResponseCodes,
};
const DataItemRow write_trans1_DENSITY_HI_LIMIT_data[] = {{item::trans1_DENSITY_HI_LIMIT}};
// Write counterpart at index 28.
const CommandRecord write_trans1_DENSITY_HI_LIMIT{
    .id = item::write_trans1_DENSITY_HI_LIMIT,
    .block = item::transducer_block_1,
    .index = 28,
    .operation = CommandOperation::Write,
    .items = write_trans1_DENSITY_HI_LIMIT_data,
    .responseCodes = kReadFailureResponseCodes,
};
// Upper density limit, shaped like the lower one.
const VariableRecord trans1_DENSITY_HI_LIMIT{
    .id = item::trans1_DENSITY_HI_LIMIT,
    .label = "Density high limit|de|Obergrenze Dichte",
    .help = "Upper range value (density) of the sensor.",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float},
    .handling = readWrite(),
};

// ---- temperature ----

const DataItemRow read_trans1_TEMPERATURE_data[] = {
    {item::trans1_TEMPERATURE},
    {item::trans1_TEMPERATURE_STATUS_QUALITY, 0xFC},
    {item::trans1_TEMPERATURE_STATUS_LIMIT, 0x03},
};
// Temperature occupies indices 29 to 32 and starts with the same value-plus-status read at 29.
const CommandRecord read_trans1_TEMPERATURE{
    .id = item::read_trans1_TEMPERATURE,
    .block = item::transducer_block_1,
    .index = 29,
    .operation = CommandOperation::Read,
    .items = read_trans1_TEMPERATURE_data,
    .responseCodes = kReadFailureResponseCodes,
};
// Read-only float reached only through read_trans1_TEMPERATURE.
const VariableRecord trans1_TEMPERATURE{
    .id = item::trans1_TEMPERATURE,
    .label = "Temperature  |de|Temperatur",
    .help = "Measured Sensor Temperature. Tertiary Variable (TV) of this device type.",
    .classMask = bit(9),
    .type = {.code = TypeCode::Float},
    .handling = readOnly(),
};
// Temperature quality field from the 0xFC row.
const VariableRecord trans1_TEMPERATURE_STATUS_QUALITY{
    .id = item::trans1_TEMPERATURE_STATUS_QUALITY,
    .label = "Quality  |de|Qualität  |fr|Qualité  |it|Qualità  |es|Calidad",
    .classMask = bit(9),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 41, .rows = kStatusQualityTable},
    .handling = readOnly(),
};
// Temperature limit field from the 0x03 row.
const VariableRecord trans1_TEMPERATURE_STATUS_LIMIT{
    .id = item::trans1_TEMPERATURE_STATUS_LIMIT,
    .label = "Status  |de|Status  |fr|Etat  |it|Stato  |es|Status",
    .classMask = bit(9),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 3, .rows = kStatusLimitTable},
    .handling = readOnly(),
};
const DataItemRow read_trans1_TEMPERATURE_UNITS_data[] = {{item::trans1_TEMPERATURE_UNITS}};
// Reads the temperature unit at index 30.
const CommandRecord read_trans1_TEMPERATURE_UNITS{
    .id = item::read_trans1_TEMPERATURE_UNITS,
    .block = item::transducer_block_1,
    .index = 30,
    .operation = CommandOperation::Read,
    .items = read_trans1_TEMPERATURE_UNITS_data,
    .responseCodes = kReadFailureResponseCodes,
};
const DataItemRow write_trans1_TEMPERATURE_UNITS_data[] = {{item::trans1_TEMPERATURE_UNITS}};
// Writes the temperature unit at index 30.
const CommandRecord write_trans1_TEMPERATURE_UNITS{
    .id = item::write_trans1_TEMPERATURE_UNITS,
    .block = item::transducer_block_1,
    .index = 30,
    .operation = CommandOperation::Write,
    .items = write_trans1_TEMPERATURE_UNITS_data,
    .responseCodes = kReadFailureResponseCodes,
};
// The only unit table here with three entries. Its codes 1000, 1001 and 1002 are consecutive and
// map to K, °C and °F.
const EnumRow trans1_TEMPERATURE_UNITS_rows[] = {
    {1000, "K"},
    {1001, "°C"},
    {1002, "°F"},
};
// maxIndex 1002 matches the last of the three codes.
const VariableRecord trans1_TEMPERATURE_UNITS{
    .id = item::trans1_TEMPERATURE_UNITS,
    .label = "Temperature unit|de|Einheit Temperatur",
    .help = "Selected unit code for TEMPERATURE, TEMPERATURE_HI_LIMIT and TEMPERATURE_LO_LIMIT parameters.",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 1002, .rows = trans1_TEMPERATURE_UNITS_rows},
    .handling = readWrite(),
};
const DataItemRow read_trans1_TEMPERATURE_LO_LIMIT_data[] = {{item::trans1_TEMPERATURE_LO_LIMIT}};
// Reads the temperature low limit at index 31.
const CommandRecord read_trans1_TEMPERATURE_LO_LIMIT{
    .id = item::read_trans1_TEMPERATURE_LO_LIMIT,
    .block = item::transducer_block_1,
    .index = 31,
    .operation = CommandOperation::Read,
    .items = read_trans1_TEMPERATURE_LO_LIMIT_data,
    .responseCodes = kReadFailureResponseCodes,
};
const DataItemRow write_trans1_TEMPERATURE_LO_LIMIT_data[] = {{item::trans1_TEMPERATURE_LO_LIMIT}};
// Write counterpart at index 31.
const CommandRecord write_trans1_TEMPERATURE_LO_LIMIT{
    .id = item::write_trans1_TEMPERATURE_LO_LIMIT,
    .block = item::transducer_block_1,
    .index = 31,
    .operation = CommandOperation::Write,
    .items = write_trans1_TEMPERATURE_LO_LIMIT_data,
    .responseCodes = kReadFailureResponseCodes,
};
// Writable float with no default; its unit follows trans1_TEMPERATURE_UNITS.
const VariableRecord trans1_TEMPERATURE_LO_LIMIT{
    .id = item::trans1_TEMPERATURE_LO_LIMIT,
    .label = "Temperatue low limit|de|Temperatur Untergrenze",
    .help = "Lower range value (temperature) of the sensor.",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float},
    .handling = readWrite(),
};
const DataItemRow read_trans1_TEMPERATURE_HI_LIMIT_data[] = {{item::trans1_TEMPERATURE_HI_LIMIT}};
// Reads the temperature high limit at index 32.
const CommandRecord read_trans1_TEMPERATURE_HI_LIMIT{
    .id = item::read_trans1_TEMPERATURE_HI_LIMIT,
    .block = item::transducer_block_1,
    .index = 32,
    .operation = CommandOperation::Read,
    .items = read_trans1_TEMPERATURE_HI_LIMIT_data,
    .responseCodes = kReadFailureResponseCodes,
};
const DataItemRow write_trans1_TEMPERATURE_HI_LIMIT_data[] = {{item::trans1_TEMPERATURE_HI_LIMIT}};
// Write counterpart at index 32.
const CommandRecord write_trans1_TEMPERATURE_HI_LIMIT{
    .id = item::write_trans1_TEMPERATURE_HI_LIMIT,
    .block = item::transducer_block_1,
    .index = 32,
    .operation = CommandOperation::Write,
    .items = write_trans1_TEMPERATURE_HI_LIMIT_data,
    .responseCodes = kReadFailureResponseCodes,
};
// Upper temperature limit, a readWrite float in bit(14).
const VariableRecord trans1_TEMPERATURE_HI_LIMIT{
    .id = item::trans1_TEMPERATURE_HI_LIMIT,
    .label = "Temperature high limit|de|Temperatur Obergrenze",
    .help = "Upper range value (temperature) of the sensor.",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float},
    .handling = readWrite(),
};

// ---- vortex freq ----

const DataItemRow read_trans1_VORTEX_FREQ_data[] = {
    {item::trans1_VORTEX_FREQ},
    {item::trans1_VORTEX_FREQ_STATUS_QUALITY, 0xFC},
    {item::trans1_VORTEX_FREQ_STATUS_LIMIT, 0x03},
};
// Vortex frequency occupies indices 33 to 36; the value read at 33 again carries the two status
// rows.
const CommandRecord read_trans1_VORTEX_FREQ{
    .id = item::read_trans1_VORTEX_FREQ,
    .block = item::transducer_block_1,
    .index = 33,
    .operation = CommandOperation::Read,
    .items = read_trans1_VORTEX_FREQ_data,
    .responseCodes = kReadFailureResponseCodes,
};
// Read-only float reached only through read_trans1_VORTEX_FREQ.
const VariableRecord trans1_VORTEX_FREQ{
    .id = item::trans1_VORTEX_FREQ,
    .label = "Vortex Frequency|de|Vortex Frequenz",
    .help = "Measured Vortex frequency, proportional to flow velocity. Secondary Variable (SV) of this device type.",
    .classMask = bit(9),
    .type = {.code = TypeCode::Float},
    .handling = readOnly(),
};
// Vortex-frequency quality field from the 0xFC row.
const VariableRecord trans1_VORTEX_FREQ_STATUS_QUALITY{
    .id = item::trans1_VORTEX_FREQ_STATUS_QUALITY,
    .label = "Quality  |de|Qualität  |fr|Qualité  |it|Qualità  |es|Calidad",
    .classMask = bit(9),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 41, .rows = kStatusQualityTable},
    .handling = readOnly(),
};
// Vortex-frequency limit field from the 0x03 row.
const VariableRecord trans1_VORTEX_FREQ_STATUS_LIMIT{
    .id = item::trans1_VORTEX_FREQ_STATUS_LIMIT,
    .label = "Status  |de|Status  |fr|Etat  |it|Stato  |es|Status",
    .classMask = bit(9),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 3, .rows = kStatusLimitTable},
    .handling = readOnly(),
};
const DataItemRow read_trans1_VORTEX_FREQ_UNITS_data[] = {{item::trans1_VORTEX_FREQ_UNITS}};
// Reads the vortex-frequency unit at index 34.
const CommandRecord read_trans1_VORTEX_FREQ_UNITS{
    .id = item::read_trans1_VORTEX_FREQ_UNITS,
    .block = item::transducer_block_1,
    .index = 34,
    .operation = CommandOperation::Read,
    .items = read_trans1_VORTEX_FREQ_UNITS_data,
    .responseCodes = kReadFailureResponseCodes,
};
const DataItemRow write_trans1_VORTEX_FREQ_UNITS_data[] = {{item::trans1_VORTEX_FREQ_UNITS}};
// Writes the vortex-frequency unit at index 34, although the table below offers a single choice.
const CommandRecord write_trans1_VORTEX_FREQ_UNITS{
    .id = item::write_trans1_VORTEX_FREQ_UNITS,
    .block = item::transducer_block_1,
    .index = 34,
    .operation = CommandOperation::Write,
    .items = write_trans1_VORTEX_FREQ_UNITS_data,
    .responseCodes = kReadFailureResponseCodes,
};
// One row only; code 1077 for Hz also appears in the sampling-frequency unit table.
const EnumRow trans1_VORTEX_FREQ_UNITS_rows[] = {
    {1077, "Hz"},
};
// maxIndex 1077 equals the only code in trans1_VORTEX_FREQ_UNITS_rows.
const VariableRecord trans1_VORTEX_FREQ_UNITS{
    .id = item::trans1_VORTEX_FREQ_UNITS,
    .label = "Vortex freq. unit|de|Einheit Vortex Frequenz",
    .help = "Selected unit code for VORTEX_FREQ, VORTEX_FREQ_LO_LIMIT and VORTEX_FREQ_HI_LIMIT parameters.",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 1077, .rows = trans1_VORTEX_FREQ_UNITS_rows},
    .handling = readWrite(),
};
const DataItemRow read_trans1_VORTEX_FREQ_LO_LIMIT_data[] = {{item::trans1_VORTEX_FREQ_LO_LIMIT}};
// Reads the vortex-frequency low limit at index 35.
const CommandRecord read_trans1_VORTEX_FREQ_LO_LIMIT{
    .id = item::read_trans1_VORTEX_FREQ_LO_LIMIT,
    .block = item::transducer_block_1,
    .index = 35,
    .operation = CommandOperation::Read,
    .items = read_trans1_VORTEX_FREQ_LO_LIMIT_data,
    .responseCodes = kReadFailureResponseCodes,
};
const DataItemRow write_trans1_VORTEX_FREQ_LO_LIMIT_data[] = {{item::trans1_VORTEX_FREQ_LO_LIMIT}};
// Write counterpart at index 35.
const CommandRecord write_trans1_VORTEX_FREQ_LO_LIMIT{
    .id = item::write_trans1_VORTEX_FREQ_LO_LIMIT,
    .block = item::transducer_block_1,
    .index = 35,
    .operation = CommandOperation::Write,
    .items = write_trans1_VORTEX_FREQ_LO_LIMIT_data,
    .responseCodes = kReadFailureResponseCodes,
};
// Writable float with no default; its unit follows trans1_VORTEX_FREQ_UNITS.
const VariableRecord trans1_VORTEX_FREQ_LO_LIMIT{
    .id = item::trans1_VORTEX_FREQ_LO_LIMIT,
    .label = "Vortex freq. low limit|de|Vortex Frequenz Untergrenze",
    .help = "Lower range value (vortex frequency) of the sensor.",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float},
    .handling = readWrite(),
};
const DataItemRow read_trans1_VORTEX_FREQ_HI_LIMIT_data[] = {{item::trans1_VORTEX_FREQ_HI_LIMIT}};
// Reads the vortex-frequency high limit at index 36.
const CommandRecord read_trans1_VORTEX_FREQ_HI_LIMIT{
    .id = item::read_trans1_VORTEX_FREQ_HI_LIMIT,
    .block = item::transducer_block_1,
    .index = 36,
    .operation = CommandOperation::Read,
    .items = read_trans1_VORTEX_FREQ_HI_LIMIT_data,
    .responseCodes = kReadFailureResponseCodes,
};
const DataItemRow write_trans1_VORTEX_FREQ_HI_LIMIT_data[] = {{item::trans1_VORTEX_FREQ_HI_LIMIT}};
// Write counterpart at index 36.
const CommandRecord write_trans1_VORTEX_FREQ_HI_LIMIT{
    .id = item::write_trans1_VORTEX_FREQ_HI_LIMIT,
    .block = item::transducer_block_1,
    .index = 36,
    .operation = CommandOperation::Write,
    .items = write_trans1_VORTEX_FREQ_HI_LIMIT_data,
    .responseCodes = kReadFailureResponseCodes,
};
// Upper vortex-frequency limit, shaped like the lower one.
const VariableRecord trans1_VORTEX_FREQ_HI_LIMIT{
    .id = item::trans1_VORTEX_FREQ_HI_LIMIT,
    .label = "Vortex freq. high limit|de|Vortex Frequenz Obergrenze",
    .help = "Upper range value (vortex frequency) of the sensor.",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float},
    .handling = readWrite(),
};

// ---- sound velocity ----

const DataItemRow read_trans1_SOUND_VELOCITY_data[] = {
    {item::trans1_SOUND_VELOCITY},
    {item::trans1_SOUND_VELOCITY_STATUS_QUALITY, 0xFC},
    {item::trans1_SOUND_VELOCITY_STATUS_LIMIT, 0x03},
};
// Sound velocity occupies indices 37 to 40, with the value and status read at 37.
const CommandRecord read_trans1_SOUND_VELOCITY{
    .id = item::read_trans1_SOUND_VELOCITY,
    .block = item::transducer_block_1,
    .index = 37,
    .operation = CommandOperation::Read,
    .items = read_trans1_SOUND_VELOCITY_data,
    .responseCodes = kReadFailureResponseCodes,
};
// The only measured value in this file with a default, set to 0.0 through doubleValue.
const VariableRecord trans1_SOUND_VELOCITY{
    .id = item::trans1_SOUND_VELOCITY,
    .label = "Sound velocity  |de|Schallgeschwindigkeit",
    .help = "Sound velocity of the medium.",
    .classMask = bit(9),
    .type = {.code = TypeCode::Float, .def = doubleValue(0.0)},
    .handling = readOnly(),
};
// Sound-velocity quality field from the 0xFC row.
const VariableRecord trans1_SOUND_VELOCITY_STATUS_QUALITY{
    .id = item::trans1_SOUND_VELOCITY_STATUS_QUALITY,
    .label = "Quality  |de|Qualität  |fr|Qualité  |it|Qualità  |es|Calidad",
    .classMask = bit(9),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 41, .rows = kStatusQualityTable},
    .handling = readOnly(),
};
// Sound-velocity limit field from the 0x03 row.
const VariableRecord trans1_SOUND_VELOCITY_STATUS_LIMIT{
    .id = item::trans1_SOUND_VELOCITY_STATUS_LIMIT,
    .label = "Status  |de|Status  |fr|Etat  |it|Stato  |es|Status",
    .classMask = bit(9),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 3, .rows = kStatusLimitTable},
    .handling = readOnly(),
};
const DataItemRow read_trans1_SOUND_VELOCITY_UNITS_data[] = {{item::trans1_SOUND_VELOCITY_UNITS}};
// Reads the sound-velocity unit at index 38.
const CommandRecord read_trans1_SOUND_VELOCITY_UNITS{
    .id = item::read_trans1_SOUND_VELOCITY_UNITS,
    .block = item::transducer_block_1,
    .index = 38,
    .operation = CommandOperation::Read,
    .items = read_trans1_SOUND_VELOCITY_UNITS_data,
    .responseCodes = kReadFailureResponseCodes,
};
const DataItemRow write_trans1_SOUND_VELOCITY_UNITS_data[] = {{item::trans1_SOUND_VELOCITY_UNITS}};
// Writes the sound-velocity unit at index 38.
const CommandRecord write_trans1_SOUND_VELOCITY_UNITS{
    .id = item::write_trans1_SOUND_VELOCITY_UNITS,
    .block = item::transducer_block_1,
    .index = 38,
    .operation = CommandOperation::Write,
    .items = write_trans1_SOUND_VELOCITY_UNITS_data,
    .responseCodes = kReadFailureResponseCodes,
};
// Two velocity codes are listed, 1061 for m/s and 1067 for ft/s.
const EnumRow trans1_SOUND_VELOCITY_UNITS_rows[] = {
    {1061, "m/s"},
    {1067, "ft/s"},
};
// maxIndex 1067 equals the higher code. Unlike the other unit labels, this label has no |de| text.
const VariableRecord trans1_SOUND_VELOCITY_UNITS{
    .id = item::trans1_SOUND_VELOCITY_UNITS,
    .label = "Sound velocity unit",
    .help = "Selected unit code for SOUND_VELOCITY,SOUND_VELOCITY_LO_LIMIT and SOUND_VELOCITY_HI_LIMIT parameters.",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 1067, .rows = trans1_SOUND_VELOCITY_UNITS_rows},
    .handling = readWrite(),
};
const DataItemRow read_trans1_SOUND_VELOCITY_LO_LIMIT_data[] = {{item::trans1_SOUND_VELOCITY_LO_LIMIT}};
// Reads the sound-velocity low limit at index 39.
const CommandRecord read_trans1_SOUND_VELOCITY_LO_LIMIT{
    .id = item::read_trans1_SOUND_VELOCITY_LO_LIMIT,
    .block = item::transducer_block_1,
    .index = 39,
    .operation = CommandOperation::Read,
    .items = read_trans1_SOUND_VELOCITY_LO_LIMIT_data,
    .responseCodes = kReadFailureResponseCodes,
};
const DataItemRow write_trans1_SOUND_VELOCITY_LO_LIMIT_data[] = {{item::trans1_SOUND_VELOCITY_LO_LIMIT}};
// Write counterpart at index 39.
const CommandRecord write_trans1_SOUND_VELOCITY_LO_LIMIT{
    .id = item::write_trans1_SOUND_VELOCITY_LO_LIMIT,
    .block = item::transducer_block_1,
    .index = 39,
    .operation = CommandOperation::Write,
    .items = write_trans1_SOUND_VELOCITY_LO_LIMIT_data,
    .responseCodes = kReadFailureResponseCodes,
};
// Default of -3.40282e38, just inside the largest magnitude a single-precision float holds, so the
// value fits the Float type. Together with the high limit's +3.40282e38, the default range spans
// nearly the whole float range. This record has no help text.
const VariableRecord trans1_SOUND_VELOCITY_LO_LIMIT{
    .id = item::trans1_SOUND_VELOCITY_LO_LIMIT,
    .label = "Sound velocity low limit",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(-3.40282e38)},
    .handling = readWrite(),
};
const DataItemRow read_trans1_SOUND_VELOCITY_HI_LIMIT_data[] = {{item::trans1_SOUND_VELOCITY_HI_LIMIT}};
// Reads the sound-velocity high limit at index 40.
const CommandRecord read_trans1_SOUND_VELOCITY_HI_LIMIT{
    .id = item::read_trans1_SOUND_VELOCITY_HI_LIMIT,
    .block = item::transducer_block_1,
    .index = 40,
    .operation = CommandOperation::Read,
    .items = read_trans1_SOUND_VELOCITY_HI_LIMIT_data,
    .responseCodes = kReadFailureResponseCodes,
};
const DataItemRow write_trans1_SOUND_VELOCITY_HI_LIMIT_data[] = {{item::trans1_SOUND_VELOCITY_HI_LIMIT}};
// Write counterpart at index 40.
const CommandRecord write_trans1_SOUND_VELOCITY_HI_LIMIT{
    .id = item::write_trans1_SOUND_VELOCITY_HI_LIMIT,
    .block = item::transducer_block_1,
    .index = 40,
    .operation = CommandOperation::Write,
    .items = write_trans1_SOUND_VELOCITY_HI_LIMIT_data,
    .responseCodes = kReadFailureResponseCodes,
};
// Default of +3.40282e38, the mirror of the low limit's default. Like the low limit, it has no
// help text and no German label.
const VariableRecord trans1_SOUND_VELOCITY_HI_LIMIT{
    .id = item::trans1_SOUND_VELOCITY_HI_LIMIT,
    .label = "Sound velocity high limit",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(3.40282e38)},
    .handling = readWrite(),
};

// ---- sampling freq ----

const DataItemRow read_trans1_SAMPLING_FREQ_data[] = {
    {item::trans1_SAMPLING_FREQ},
    {item::trans1_SAMPLING_FREQ_STATUS_QUALITY, 0xFC},
    {item::trans1_SAMPLING_FREQ_STATUS_LIMIT, 0x03},
};
// Sampling frequency uses only indices 41 and 42. It has no limit records, so its group ends with
// the unit.
const CommandRecord read_trans1_SAMPLING_FREQ{
    .id = item::read_trans1_SAMPLING_FREQ,
    .block = item::transducer_block_1,
    .index = 41,
    .operation = CommandOperation::Read,
    .items = read_trans1_SAMPLING_FREQ_data,
    .responseCodes = kReadFailureResponseCodes,
};
// Read-only float reached only through read_trans1_SAMPLING_FREQ. Its help text marks it as
// sensor-specific.
const VariableRecord trans1_SAMPLING_FREQ{
    .id = item::trans1_SAMPLING_FREQ,
    .label = "Sampling Freq.  |de|Aufnahmerate",
    .help = "Indicates the field frequency of the sensor (Sensor specific, must not be downloaded).",
    .classMask = bit(9),
    .type = {.code = TypeCode::Float},
    .handling = readOnly(),
};
// Sampling-frequency quality field from the 0xFC row.
const VariableRecord trans1_SAMPLING_FREQ_STATUS_QUALITY{
    .id = item::trans1_SAMPLING_FREQ_STATUS_QUALITY,
    .label = "Quality  |de|Qualität  |fr|Qualité  |it|Qualità  |es|Calidad",
    .classMask = bit(9),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 41, .rows = kStatusQualityTable},
    .handling = readOnly(),
};
// Sampling-frequency limit field from the 0x03 row.
const VariableRecord trans1_SAMPLING_FREQ_STATUS_LIMIT{
    .id = item::trans1_SAMPLING_FREQ_STATUS_LIMIT,
    .label = "Status  |de|Status  |fr|Etat  |it|Stato  |es|Status",
    .classMask = bit(9),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 3, .rows = kStatusLimitTable},
    .handling = readOnly(),
};
const DataItemRow read_trans1_SAMPLING_FREQ_UNITS_data[] = {{item::trans1_SAMPLING_FREQ_UNITS}};
// Reads the sampling-frequency unit at index 42, the last index used in this file.
const CommandRecord read_trans1_SAMPLING_FREQ_UNITS{
    .id = item::read_trans1_SAMPLING_FREQ_UNITS,
    .block = item::transducer_block_1,
    .index = 42,
    .operation = CommandOperation::Read,
    .items = read_trans1_SAMPLING_FREQ_UNITS_data,
    .responseCodes = kReadFailureResponseCodes,
};
const DataItemRow write_trans1_SAMPLING_FREQ_UNITS_data[] = {{item::trans1_SAMPLING_FREQ_UNITS}};
// Writes the sampling-frequency unit at index 42.
const CommandRecord write_trans1_SAMPLING_FREQ_UNITS{
    .id = item::write_trans1_SAMPLING_FREQ_UNITS,
    .block = item::transducer_block_1,
    .index = 42,
    .operation = CommandOperation::Write,
    .items = write_trans1_SAMPLING_FREQ_UNITS_data,
    .responseCodes = kReadFailureResponseCodes,
};
// Single Hz row with the same code 1077 as the vortex-frequency table.
const EnumRow trans1_SAMPLING_FREQ_UNITS_rows[] = {
    {1077, "Hz"},
};
// Per its help text, this unit applies only to SAMPLING_FREQ, since no limits exist for this
// quantity.
const VariableRecord trans1_SAMPLING_FREQ_UNITS{
    .id = item::trans1_SAMPLING_FREQ_UNITS,
    .label = "Sampling freq. unit|de|Einheit Aufnahmefrequenz",
    .help = "Selected unit code for SAMPLING_FREQ parameter.",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 1077, .rows = trans1_SAMPLING_FREQ_UNITS_rows},
    .handling = readWrite(),
};

}  // namespace

// Hands every CommandRecord and VariableRecord defined above to w, 72 in all: 13 for each of the
// five quantities with limits and 7 for the sampling frequency. The records have internal linkage
// in the anonymous namespace, so this function is the only way other files reach them, and a new
// record needs its own w.add line here. The item and unit row arrays are not added themselves; the
// records point to them.
void registerTransducerProfileProcessValues(AttributeTableWriter& w)
{
    // Each group follows the same order: value read command, value, quality and limit, then for
    // the unit, the low limit and the high limit in turn, the read command, the write command and
    // the variable.
    w.add(read_trans1_MASS_FLOW);
    w.add(trans1_MASS_FLOW);
    w.add(trans1_MASS_FLOW_STATUS_QUALITY);
    w.add(trans1_MASS_FLOW_STATUS_LIMIT);
    w.add(read_trans1_MASS_FLOW_UNITS);
    w.add(write_trans1_MASS_FLOW_UNITS);
    w.add(trans1_MASS_FLOW_UNITS);
    w.add(read_trans1_MASS_FLOW_LO_LIMIT);
    w.add(write_trans1_MASS_FLOW_LO_LIMIT);
    w.add(trans1_MASS_FLOW_LO_LIMIT);
    w.add(read_trans1_MASS_FLOW_HI_LIMIT);
    w.add(write_trans1_MASS_FLOW_HI_LIMIT);
    w.add(trans1_MASS_FLOW_HI_LIMIT);
    // Density group, 13 adds in the same order as mass flow.
    w.add(read_trans1_DENSITY);
    w.add(trans1_DENSITY);
    w.add(trans1_DENSITY_STATUS_QUALITY);
    w.add(trans1_DENSITY_STATUS_LIMIT);
    w.add(read_trans1_DENSITY_UNITS);
    w.add(write_trans1_DENSITY_UNITS);
    w.add(trans1_DENSITY_UNITS);
    w.add(read_trans1_DENSITY_LO_LIMIT);
    w.add(write_trans1_DENSITY_LO_LIMIT);
    w.add(trans1_DENSITY_LO_LIMIT);
    w.add(read_trans1_DENSITY_HI_LIMIT);
    w.add(write_trans1_DENSITY_HI_LIMIT);
    w.add(trans1_DENSITY_HI_LIMIT);
    // Temperature group, 13 adds.
    w.add(read_trans1_TEMPERATURE);
    w.add(trans1_TEMPERATURE);
    w.add(trans1_TEMPERATURE_STATUS_QUALITY);
    w.add(trans1_TEMPERATURE_STATUS_LIMIT);
    w.add(read_trans1_TEMPERATURE_UNITS);
    w.add(write_trans1_TEMPERATURE_UNITS);
    w.add(trans1_TEMPERATURE_UNITS);
    w.add(read_trans1_TEMPERATURE_LO_LIMIT);
    w.add(write_trans1_TEMPERATURE_LO_LIMIT);
    w.add(trans1_TEMPERATURE_LO_LIMIT);
    w.add(read_trans1_TEMPERATURE_HI_LIMIT);
    w.add(write_trans1_TEMPERATURE_HI_LIMIT);
    w.add(trans1_TEMPERATURE_HI_LIMIT);
    // Vortex-frequency group, 13 adds.
    w.add(read_trans1_VORTEX_FREQ);
    w.add(trans1_VORTEX_FREQ);
    w.add(trans1_VORTEX_FREQ_STATUS_QUALITY);
    w.add(trans1_VORTEX_FREQ_STATUS_LIMIT);
    w.add(read_trans1_VORTEX_FREQ_UNITS);
    w.add(write_trans1_VORTEX_FREQ_UNITS);
    w.add(trans1_VORTEX_FREQ_UNITS);
    w.add(read_trans1_VORTEX_FREQ_LO_LIMIT);
    w.add(write_trans1_VORTEX_FREQ_LO_LIMIT);
    w.add(trans1_VORTEX_FREQ_LO_LIMIT);
    w.add(read_trans1_VORTEX_FREQ_HI_LIMIT);
    w.add(write_trans1_VORTEX_FREQ_HI_LIMIT);
    w.add(trans1_VORTEX_FREQ_HI_LIMIT);
    // Sound-velocity group, 13 adds, including the two limits that carry defaults.
    w.add(read_trans1_SOUND_VELOCITY);
    w.add(trans1_SOUND_VELOCITY);
    w.add(trans1_SOUND_VELOCITY_STATUS_QUALITY);
    w.add(trans1_SOUND_VELOCITY_STATUS_LIMIT);
    w.add(read_trans1_SOUND_VELOCITY_UNITS);
    w.add(write_trans1_SOUND_VELOCITY_UNITS);
    w.add(trans1_SOUND_VELOCITY_UNITS);
    w.add(read_trans1_SOUND_VELOCITY_LO_LIMIT);
    w.add(write_trans1_SOUND_VELOCITY_LO_LIMIT);
    w.add(trans1_SOUND_VELOCITY_LO_LIMIT);
    w.add(read_trans1_SOUND_VELOCITY_HI_LIMIT);
    w.add(write_trans1_SOUND_VELOCITY_HI_LIMIT);
    w.add(trans1_SOUND_VELOCITY_HI_LIMIT);
    // Sampling-frequency group: only 7 adds, because no limit records exist for it.
    w.add(read_trans1_SAMPLING_FREQ);
    w.add(trans1_SAMPLING_FREQ);
    w.add(trans1_SAMPLING_FREQ_STATUS_QUALITY);
    w.add(trans1_SAMPLING_FREQ_STATUS_LIMIT);
    w.add(read_trans1_SAMPLING_FREQ_UNITS);
    w.add(write_trans1_SAMPLING_FREQ_UNITS);
    w.add(trans1_SAMPLING_FREQ_UNITS);
}
