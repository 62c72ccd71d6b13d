// Group 14, version information: the serial number and the product numbers,
// revisions and identifiers of the device's parts, read only but for the
// input/output hardware identifier; the input/output type, which other items
// test for PROFIBUS PA and HART; the slot-addressed commands of the two
// input/output identifiers.
#include "fillers.h"
#include "item_ids.h"
#include "shared/eeprom_error.h"
#include "shared/lock_rules.h"
#include "transducer_mfr/grp12_to_24_section.h"

namespace {

// A version text: a string of 16 characters, with a placeholder default or
// none (def null).
constexpr VariableRecord versionText(ItemId id, const char* label, const char* def, Handling handling = readOnly())
{
    return {.id = id,
            .order = VarOrder::Manufacturer,
            .label = label,
            .classMask = bit(14),
            .type = {.code = TypeCode::String, .size = 16, .def = def != nullptr ? textValue(def) : Value{}},
            .handling = handling};
}

// Not in value order.
constexpr EnumRow kInputOutputTypeRows[] = {
    {.value = 61987, .text = "|en|TYPE UNKNOWN|de|TYP UNBEKANNT|fr|TYPE INCONNU|it|TIPO SCONOSCIUTO"},
    {.value = 63320, .text = "|en|PROFIBUS PA"},
    {.value = 63318, .text = "|en|HART"},
};

// Built whole by the shared eepromErrorVariable from the item id alone, unlike the text records
// that follow.
const VariableRecord TRD14_VERSIONINFOEEPROMERROR = eepromErrorVariable(item::TRD14_VERSIONINFOEEPROMERROR);
// The serial number starts as eleven question marks, like the two product numbers below.
const VariableRecord TRD14_VERSIONINFODEVICEPRODID =
    versionText(item::TRD14_VERSIONINFODEVICEPRODID,
                "|en|SERIAL NUMBER|de|SERIENNUMMER|fr|NUMERO DE SERIE|it|NUMERO SERIE",
                "???????????");
// Sensor product number, read only through the default handling of versionText.
const VariableRecord TRD14_VERSIONINFOSENSPRODID =
    versionText(item::TRD14_VERSIONINFOSENSPRODID,
                "|en|PROD-NO. SENSOR|de|PROD-NR.AUFNEHMR|fr|NO.PROD.CAPTEUR|it|No.PROD. SENSORE",
                "???????????");
const VariableRecord TRD14_VERSIONINFOAMPHWREV =
    versionText(item::TRD14_VERSIONINFOAMPHWREV,
                "|en|HW-REV. AMP.|de|HW-REV. VERSTÄR.|fr|VER. HW AMPLI.|it|REV. HW AMP",
                "V??.??.??");
const VariableRecord TRD14_VERSIONINFOAMPHWID =
    versionText(item::TRD14_VERSIONINFOAMPHWID,
                "|en|HW-IDENT. AMP.|de|HW-IDENT.VERSTÄR|fr|HW-IDENT. AMP.|it|HW-IDENT. AMP.",
                "500?????");
// V1.00.00 is the only default in this group with no question marks.
const VariableRecord TRD14_VERSIONINFOAMPSWREV =
    versionText(item::TRD14_VERSIONINFOAMPSWREV,
                "|en|DEVICE SOFTWARE|de|GERÄTESOFTWARE|fr|SOFT. APPAREIL|it|SOFTWARE STRUM.",
                "V1.00.00");
const VariableRecord TRD14_VERSIONINFOAMPSWID =
    versionText(item::TRD14_VERSIONINFOAMPSWID,
                "|en|SW-IDENT. AMP.|de|SW-IDENT.VERSTÄR|fr|SW-IDENT. AMP.|it|SW-IDENT. AMP.",
                "500?????");
// Amplifier product number, with the same eleven-character placeholder as the serial number.
const VariableRecord TRD14_VERSIONINFOAMPPRODID =
    versionText(item::TRD14_VERSIONINFOAMPPRODID,
                "|en|PROD-NO. AMP.|de|PROD-NR.VERSTÄR.|fr|NO.PROD.AMPLI.|it|No.PROD.AMPLIF.",
                "???????????");
// Not built by versionText but as a read-only two-byte enumeration. Its maxIndex and its default
// are both 63320 (PROFIBUS PA), the largest value even though it is listed second.
const VariableRecord TRD14_VERSIONINFOINPOUTPTYPE{
    .id = item::TRD14_VERSIONINFOINPOUTPTYPE,
    .order = VarOrder::Manufacturer,
    .label = "|en|I/O TYPE|de|A/E TYP|fr|I/O TYPE|it|TIPO I/O",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 63320, .rows = kInputOutputTypeRows, .def = intValue(63320)},
    .handling = readOnly()};
const VariableRecord TRD14_VERSIONINFOINPOUTPHWREV =
    versionText(item::TRD14_VERSIONINFOINPOUTPHWREV,
                "|en|HW-REV. I/O|de|HW-REV. A/E|fr|HW-REV. E/S|it|REV. HW I/O",
                "V??.??.??");
// The only item of the group that may be written; it has no default.
const VariableRecord TRD14_VERSIONINFOINPOUTPHWID =
    versionText(item::TRD14_VERSIONINFOINPOUTPHWID,
                "|en|HW-IDENT. I/O|de|HW-IDENT. A/E|fr|HW-IDENT. E/S|it|HW-IDENT. I/O|es|HW-IDENT. E/S",
                nullptr, writeWhen(kLockRule));
// Read only, although a write command exists for it; no default.
const VariableRecord TRD14_VERSIONINFOINPOUTPPRODID =
    versionText(item::TRD14_VERSIONINFOINPOUTPPRODID,
                "|en|PROD-NO. I/O|de|PROD-NR. A/E|fr|NO.PROD.E/S|it|No. PROD. I/O|es|PROD-NO. I/O",
                nullptr);

// Each row list names one identifier, so every command below moves a single 16-character text.
constexpr DataItemRow kInputOutputHardwareIdItems[] = {{item::TRD14_VERSIONINFOINPOUTPHWID}};
constexpr DataItemRow kInputOutputProductIdItems[] = {{item::TRD14_VERSIONINFOINPOUTPPRODID}};

// The read and write of the hardware identifier share slot 14, index 142 and
// kInputOutputHardwareIdItems.
const CommandRecord read_TRD14_VERSIONINFOINPOUTPHWID{.id = item::read_TRD14_VERSIONINFOINPOUTPHWID,
                                                      .slot = 14,
                                                      .index = 142,
                                                      .operation = CommandOperation::Read,
                                                      .items = kInputOutputHardwareIdItems};
// Same slot, index and item list as the read above; only the id and the Write operation differ.
const CommandRecord write_TRD14_VERSIONINFOINPOUTPHWID{.id = item::write_TRD14_VERSIONINFOINPOUTPHWID,
                                                       .slot = 14,
                                                       .index = 142,
                                                       .operation = CommandOperation::Write,
                                                       .items = kInputOutputHardwareIdItems};
// The product identifier's pair sits at slot 14, index 145, three above the hardware identifier's
// index.
const CommandRecord read_TRD14_VERSIONINFOINPOUTPPRODID{.id = item::read_TRD14_VERSIONINFOINPOUTPPRODID,
                                                        .slot = 14,
                                                        .index = 145,
                                                        .operation = CommandOperation::Read,
                                                        .items = kInputOutputProductIdItems};
const CommandRecord write_TRD14_VERSIONINFOINPOUTPPRODID{.id = item::write_TRD14_VERSIONINFOINPOUTPPRODID,
                                                         .slot = 14,
                                                         .index = 145,
                                                         .operation = CommandOperation::Write,
                                                         .items = kInputOutputProductIdItems};

}  // namespace

// Adds sixteen records: the twelve variables in declaration order, then the read and write
// commands of each input/output identifier.
void registerGrp14VersionInfo(AttributeTableWriter& w)
{
    w.add(TRD14_VERSIONINFOEEPROMERROR);
    w.add(TRD14_VERSIONINFODEVICEPRODID);
    w.add(TRD14_VERSIONINFOSENSPRODID);
    w.add(TRD14_VERSIONINFOAMPHWREV);
    w.add(TRD14_VERSIONINFOAMPHWID);
    w.add(TRD14_VERSIONINFOAMPSWREV);
    w.add(TRD14_VERSIONINFOAMPSWID);
    w.add(TRD14_VERSIONINFOAMPPRODID);
    w.add(TRD14_VERSIONINFOINPOUTPTYPE);
    w.add(TRD14_VERSIONINFOINPOUTPHWREV);
    w.add(TRD14_VERSIONINFOINPOUTPHWID);
    w.add(TRD14_VERSIONINFOINPOUTPPRODID);
    w.add(read_TRD14_VERSIONINFOINPOUTPHWID);
    w.add(write_TRD14_VERSIONINFOINPOUTPHWID);
    w.add(read_TRD14_VERSIONINFOINPOUTPPRODID);
    w.add(write_TRD14_VERSIONINFOINPOUTPPRODID);
}
