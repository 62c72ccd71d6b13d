// The device's diagnosis status bytes (two standard bytes and six
// extension bytes, each a read-only bit enumeration of one byte) with their
// two read commands, and the device health header: the red/green status set
// after every read of the present system condition, the actual system
// condition as a number with its read command, and the menu showing both.
#include "attribute_table.h"
#include "fillers.h"

namespace {

// ---- diagnosis status bytes ---------------------------------------------------

constexpr EnumRow kDiagStd1Bits[] = {
    {1, "Hardware failure electronics   "},
    {2, "Hardware failure mechanics     "},
    {4, "Motor temperature too high     "},
    {8, "Electronic temperature too high"},
    {16, "Memory error                   "},
    {32, "Measurement failure            "},
    {64, "Device not initialized         "},
    {128, "Device initialization failed   "},
};
constexpr EnumRow kDiagStd2Bits[] = {
    {1, "Zero point error"},
    {2, "Power supply failed"},
    {4, "Configuration invalid"},
    {8, "Restart"},
    {16, "Coldstart"},
    {32, "Maintenance required"},
    {64, "Characteristics invalid"},
    {128, "Ident_Number violation"},
};
constexpr EnumRow kDiagExt1Bits[] = {
    {1, "Software Update              284"},
    {2, "Diagnostic active            481"},
    {4, "Initialization               281"},
    {8, "Up-/Download                 411"},
    {16, "Device Failure               001"},
    {32, "Data Storage Amplifier       282"},
    {64, "Data Storage Com             282"},
    {128, "Data Storage K-MEM           282"},
};
constexpr EnumRow kDiagExt2Bits[] = {
    {1, "Memory Content Amplifier     283"},
    {2, "Memory Content Com           283"},
    {4, "Memory Content K-MEM         283"},
    {8, "Software incompatible        242"},
    {16, "Sensor Connection Down CH1   062"},
    {32, "Sensor Connection Up CH1     062"},
    {64, "Sensor Connection Down CH2   062"},
    {128, "Sensor Connection Up CH2     062"},
};
constexpr EnumRow kDiagExt3Bits[] = {
    {1, "Sensor Connection Down CH3   062"},
    {2, "Sensor Connection Up CH3     062"},
    {4, "Sensor Connection Down CH4   062"},
    {8, "Sensor Connection Up CH4     062"},
    {16, "Memory Content Powerfail     283"},
    {32, "Module Connection Com I/O    262"},
    {64, "Amb. Air Temperature Low     823"},
    {128, "Amb. Air Temperature High    823"},
};
constexpr EnumRow kDiagExt4Bits[] = {
    {1, "Sensor Signal Low CH1        881"},
    {2, "Sensor Signal Low CH2        881"},
    {4, "Sensor Signal Low CH3        881"},
    {8, "Sensor Signal Low CH4        881"},
    {16, "Zero Point Adjust Fail Cust. 431"},
    {32, "Zero Point Adjust Fail CH1   431"},
    {64, "Zero Point Adjust Fail CH2   431"},
    {128, "Zero Point Adjust Fail CH3   431"},
};
constexpr EnumRow kDiagExt5Bits[] = {
    {1, "Zero Point Adjust Fail CH4   431"},
    {2, "Meas. Medium Volume Flow     861"},
    {4, "Meas. Medium Flow Velocity   861"},
    {8, "Meas. Medium Signal Strength 861"},
    {16, "Meas. Medium Sound Velocity  861"},
    {32, "Meas. Medium Acceptance Rate 861"},
    {64, "Meas. Medium Profile Factor  861"},
    {128, "Meas. Medium Symmetry        861"},
};
constexpr EnumRow kDiagExt6Bits[] = {
    {1, "Write Backup K-MEM           412"},
    {2, "Read Backup K-MEM            413"},
    {4, "Signal Out Current Adjust    461"},
    {8, "Meas. Value Suppression      453"},
    {16, "Simulation Failure           484"},
    {32, "Simulation Value             485"},
};

// Class bits 9 and 14, read only, one byte of bits.
constexpr VariableRecord diagnosisByte(ItemId id, const char* label, DDLong maxIndex, std::span<const EnumRow> bits)
{
    return {.id = id,
            .order = VarOrder::Manufacturer,
            .label = label,
            .classMask = bit(9) | bit(14),
            .type = {.code = TypeCode::BitEnumerated, .size = 1, .maxIndex = maxIndex, .rows = bits},
            .handling = readOnly()};
}

// The standard bytes are English with blanks filled up to one width (the
// first byte) or as long as their words (the second); an extension bit's
// text ends in the three-digit code of its system condition. The sixth
// extension byte has six bits.
constexpr VariableRecord DIAG_STD1 = diagnosisByte(
    item::DIAG_STD1,
    "Status group 1  |fr|Groupe états 1  |de|Zustandsgruppe 1  |kt|sute-tasu guru-pu1",
    128, kDiagStd1Bits);
constexpr VariableRecord DIAG_STD2 = diagnosisByte(
    item::DIAG_STD2,
    "Status group 2  |fr|Groupe états 2  |de|Zustandsgruppe 2  |kt|sute-tasu guru-pu2",
    128, kDiagStd2Bits);
constexpr VariableRecord DIAG_EXT1 = diagnosisByte(
    item::DIAG_EXT1,
    "Diagnosis Extension 1  |de|Erweiterter Diagnose 1  |fr|Diagnostic étendu 1  |it|Ulteriori comunicazioni di errore 1  |sp|Estado detallado del aparato 1",
    128, kDiagExt1Bits);
constexpr VariableRecord DIAG_EXT2 = diagnosisByte(
    item::DIAG_EXT2,
    "Diagnosis Extension 2  |de|Erweiterter Diagnose 2  |fr|Diagnostic étendu 2  |it|Ulteriori comunicazioni di errore 2  |sp|Estado detallado del aparato 2",
    128, kDiagExt2Bits);
constexpr VariableRecord DIAG_EXT3 = diagnosisByte(
    item::DIAG_EXT3,
    "Diagnosis Extension 3  |de|Erweiterter Diagnose 3  |fr|Diagnostic étendu 3  |it|Ulteriori comunicazioni di errore 3  |sp|Estado detallado del aparato 3",
    128, kDiagExt3Bits);
constexpr VariableRecord DIAG_EXT4 = diagnosisByte(
    item::DIAG_EXT4,
    "Diagnosis Extension 4  |de|Erweiterter Diagnose 4  |fr|Diagnostic étendu 4  |it|Ulteriori comunicazioni di errore 4  |sp|Estado detallado del aparato 4",
    128, kDiagExt4Bits);
constexpr VariableRecord DIAG_EXT5 = diagnosisByte(
    item::DIAG_EXT5,
    "Diagnosis Extension 5  |de|Erweiterter Diagnose 5  |fr|Diagnostic étendu 5  |it|Ulteriori comunicazioni di errore 5  |sp|Estado detallado del aparato 5",
    128, kDiagExt5Bits);
constexpr VariableRecord DIAG_EXT6 = diagnosisByte(
    item::DIAG_EXT6,
    "Diagnosis Extension 6  |de|Erweiterter Diagnose 6  |fr|Diagnostic étendu 6  |it|Ulteriori comunicazioni di errore 6  |sp|Estado detallado del aparato 6",
    32, kDiagExt6Bits);

// Read only, absolutely addressed: the two standard bytes at index 29, the
// six extension bytes at index 30.
constexpr DataItemRow kDiagStdItems[] = {{item::DIAG_STD1}, {item::DIAG_STD2}};
constexpr DataItemRow kDiagExtItems[] = {{item::DIAG_EXT1}, {item::DIAG_EXT2}, {item::DIAG_EXT3},
                                         {item::DIAG_EXT4}, {item::DIAG_EXT5}, {item::DIAG_EXT6}};
constexpr CommandRecord read_DIAG_STD1{
    .id = item::read_DIAG_STD1, .slot = 0, .index = 29, .operation = CommandOperation::Read, .items = kDiagStdItems};
constexpr CommandRecord read_DIAG_EXT1{
    .id = item::read_DIAG_EXT1, .slot = 0, .index = 30, .operation = CommandOperation::Read, .items = kDiagExtItems};

// ---- device health header -------------------------------------------------------

constexpr EnumRow kHeaderStatusTable[] = {{0, "GREEN"}, {1, "RED"}};

// Host-local (class bit 12 alone): no command transfers it; the supervision's
// post-read method writes it.
constexpr VariableRecord header_status{
    .id = item::header_status,
    .order = VarOrder::Manufacturer,
    .label = "RED-GREEN LED",
    .classMask = bit(12),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 1, .rows = kHeaderStatusTable},
    .handling = readWrite(),
};

// The present system condition's label, but the number itself.
constexpr VariableRecord ActualSystemCondition{
    .id = item::ActualSystemCondition,
    .order = VarOrder::Manufacturer,
    .label = "|en|ACTUAL SYS.COND|de|AKT.SYST.ZUSTAND|fr|CONDIT.SYS.ACTU.|it|COND.ATT.SISTEMA",
    .classMask = bit(9) | bit(2),
    .type = {.code = TypeCode::Unsigned, .size = 2},
    .handling = readOnly(),
};

constexpr DataItemRow kActualSystemConditionItems[] = {{item::ActualSystemCondition}};

constexpr CommandRecord read_ActualSystemCondition{
    .id = item::read_ActualSystemCondition, .slot = 0, .index = 54, .operation = CommandOperation::Read, .items = kActualSystemConditionItems};

constexpr MenuEntry kDtmDiagnosisEntries[] = {{.item = item::header_status}, {.item = item::ActualSystemCondition}};

// The one label of the module stored in UTF-8: its German section's "ä" is
// the two bytes C3 A4 and goes to the host as they stand (every other text
// is Latin-1).
constexpr MenuRecord DTM_DIAGNOSIS_MENU{
    .id = item::DTM_DIAGNOSIS_MENU,
    .access = 1,
    .label = "|en|Instrument health status|de|Ger\xC3\xA4"
             "testatus",
    .entries = kDtmDiagnosisEntries,
};

}  // namespace

void registerDiagnosisAndHealthSection(AttributeTableWriter& w)
{
    for (const VariableRecord* byte : {&DIAG_STD1, &DIAG_STD2, &DIAG_EXT1, &DIAG_EXT2, &DIAG_EXT3, &DIAG_EXT4,
                                       &DIAG_EXT5, &DIAG_EXT6})
        w.add(*byte);
    w.add(read_DIAG_STD1);
    w.add(read_DIAG_EXT1);
    w.add(read_ActualSystemCondition);
    w.add(header_status);
    w.add(ActualSystemCondition);
    w.add(DTM_DIAGNOSIS_MENU);
}
