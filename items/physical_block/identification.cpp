// Identification items: what the device reports of its manufacturer, device
// id and software revision, with their read commands; the module's own
// identity values; placeholders; and the software revision split for its
// numeric form.
#include "fillers.h"
#include "physical_block/physical_block_section.h"

namespace {

// Records of the items whose names hold a double underscore are named
// with single ones (C++ reserves such names).

const char* const kSoftwareRevisionLabel =
    "Software Revision"
    "  |de|Software-Revision"
    "  |fr|Révision logiciel"
    "  |it|Versione software"
    "  |es|Revisión de software";

// One row at value 0; VRX_DD_device_id is a one-byte enumeration with maxIndex 0, so this row is
// the only value it can name.
const EnumRow kVrxDdDeviceIdRows[] = {
    {0, "MARVANTA 47 PBUS"},
};

const EnumRow kVrxSoftwareRevRows[] = {
    {0, "V1.00"},
};

// The only row sits at 5452, which VRX_ident_number also gives as its maxIndex. The two numbers
// are written separately, so a change to one must be made to the other by hand.
const EnumRow kVrxIdentNumberRows[] = {
    {5452, "Marvanta Flow / 47 / PA / V1.00.xx"},
};

// This is the postRead list of VRX_phys_device_man_id, which ties item::set_isOnline to reads of
// that value. It is the only postRead list in this file.
const ItemId kVrxPhysDeviceManIdPostRead[] = {item::set_isOnline};
// A two-byte signed value that read_VRX_phys_device_man_id names as its single data item. It is
// read-only and uses bit(14), where its counterpart VRX_device_man_id uses bit(12).
const VariableRecord VRX_phys_device_man_id{
    .id = item::__VRX__phys_device_man_id,
    .classMask = bit(14),
    .type = {.code = TypeCode::Signed, .size = 2},
    .handling = readOnly(),
    .postRead = kVrxPhysDeviceManIdPostRead};

// It has the same two-byte signed type as the value that is read, but a fixed default of 17. It
// has no handling and no read command of its own.
const VariableRecord VRX_device_man_id{
    .id = item::__VRX__device_man_id,
    .classMask = bit(12),
    .type = {.code = TypeCode::Signed, .size = 2, .def = intValue(17)}};

// A sixteen-byte string filled by read_VRX_phys_device_id. VRX_DD_device_id below holds the
// matching value as a one-row enumeration.
const VariableRecord VRX_phys_device_id{
    .id = item::__VRX__phys_device_id,
    .classMask = bit(14),
    .type = {.code = TypeCode::String, .size = 16},
    .handling = readOnly()};

const VariableRecord VRX_DD_device_id{
    .id = item::__VRX__DD_device_id,
    .classMask = bit(12),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 0, .rows = kVrxDdDeviceIdRows}};

// A five-byte string filled by read_VRX_software_rev. The same block index 8 is also read by
// read_phys_software_rev_numeric into the split items further down.
const VariableRecord VRX_phys_software_rev{
    .id = item::__VRX__phys_software_rev,
    .classMask = bit(14),
    .type = {.code = TypeCode::String, .size = 5},
    .handling = readOnly()};

const VariableRecord VRX_software_rev{
    .id = item::__VRX__software_rev,
    .classMask = bit(12),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 0, .rows = kVrxSoftwareRevRows}};

// The three dummy items differ only in id and width: unsigned 1, 2 and 4 bytes. None has a label,
// handling or rows.
const VariableRecord VRX_dummy_8bit{
    .id = item::__VRX__dummy__8bit,
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 1}};

const VariableRecord VRX_dummy_16bit{
    .id = item::__VRX__dummy__16bit,
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 2}};

const VariableRecord VRX_dummy_32bit{
    .id = item::__VRX__dummy__32bit,
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 4}};

const VariableRecord VRX_ident_number{
    .id = item::__VRX__ident_number,
    .classMask = bit(12),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 5452, .rows = kVrxIdentNumberRows}};

// A two-byte unsigned value with default 0. It uses bit(12), unlike the seven split items that
// share its label, and no read command in this file lists it as a data item.
const VariableRecord phys_software_rev_numeric{
    .id = item::phys_software_rev_numeric,
    .label = kSoftwareRevisionLabel,
    .classMask = bit(12),
    .type = {.code = TypeCode::Unsigned, .size = 2, .def = intValue(0)},
    .handling = readOnly()};

// The first of six one-byte unsigned parts. Each part and phys_software_rev_rest reuse
// kSoftwareRevisionLabel, so all of them show the same text and can be told apart only by id.
const VariableRecord phys_software_rev_000{
    .id = item::phys_software_rev_000,
    .label = kSoftwareRevisionLabel,
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 1},
    .handling = readOnly()};

const VariableRecord phys_software_rev_001{
    .id = item::phys_software_rev_001,
    .label = kSoftwareRevisionLabel,
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 1},
    .handling = readOnly()};

const VariableRecord phys_software_rev_002{
    .id = item::phys_software_rev_002,
    .label = kSoftwareRevisionLabel,
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 1},
    .handling = readOnly()};

const VariableRecord phys_software_rev_003{
    .id = item::phys_software_rev_003,
    .label = kSoftwareRevisionLabel,
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 1},
    .handling = readOnly()};

const VariableRecord phys_software_rev_004{
    .id = item::phys_software_rev_004,
    .label = kSoftwareRevisionLabel,
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 1},
    .handling = readOnly()};

const VariableRecord phys_software_rev_005{
    .id = item::phys_software_rev_005,
    .label = kSoftwareRevisionLabel,
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 1},
    .handling = readOnly()};

// A ten-byte string that follows the six single-byte parts in read_phys_software_rev_numeric,
// giving 6 x 1 + 10 = 16 bytes in all.
const VariableRecord phys_software_rev_rest{
    .id = item::phys_software_rev_rest,
    .label = kSoftwareRevisionLabel,
    .classMask = bit(14),
    .type = {.code = TypeCode::String, .size = 10},
    .handling = readOnly()};

// The block item the read commands address.
const ItemId kBlock = item::physical_block;

const DataItemRow kReadVrxPhysDeviceManIdItems[] = {{item::__VRX__phys_device_man_id}};
// Reads block kBlock at index 10 into the manufacturer id.
const CommandRecord read_VRX_phys_device_man_id{
    .id = item::read__VRX__phys_device_man_id,
    .block = kBlock,
    .index = 10,
    .operation = CommandOperation::Read,
    .items = kReadVrxPhysDeviceManIdItems};

const DataItemRow kReadVrxPhysDeviceIdItems[] = {{item::__VRX__phys_device_id}};
const CommandRecord read_VRX_phys_device_id{
    .id = item::read__VRX__phys_device_id,
    .block = kBlock,
    .index = 11,
    .operation = CommandOperation::Read,
    .items = kReadVrxPhysDeviceIdItems};

const DataItemRow kReadVrxSoftwareRevItems[] = {{item::__VRX__phys_software_rev}};
// Reads index 8 into the five-byte revision string. read_phys_software_rev_numeric uses the same
// index with a different item list.
const CommandRecord read_VRX_software_rev{
    .id = item::read__VRX__software_rev,
    .block = kBlock,
    .index = 8,
    .operation = CommandOperation::Read,
    .items = kReadVrxSoftwareRevItems};

// phys_software_rev_000, phys_software_rev_001, phys_software_rev_002, phys_software_rev_003,
// phys_software_rev_004, phys_software_rev_005, phys_software_rev_rest
const DataItemRow kReadPhysSoftwareRevNumericItems[] = {{item::phys_software_rev_000}, {item::phys_software_rev_001}, {item::phys_software_rev_002}, {item::phys_software_rev_003}, {item::phys_software_rev_004}, {item::phys_software_rev_005}, {item::phys_software_rev_rest}};
// Uses the same block and index 8 as read_VRX_software_rev. Its item array instead splits the data
// into six single bytes and then a ten-byte string, in array order.
const CommandRecord read_phys_software_rev_numeric{
    .id = item::read_phys_software_rev_numeric,
    .block = kBlock,
    .index = 8,
    .operation = CommandOperation::Read,
    .items = kReadPhysSoftwareRevNumericItems};

}  // namespace

// Adds each of the 22 records defined above exactly once: the 18 variables first, then the four
// read commands that name them by id.
void registerPhysicalBlockIdentification(AttributeTableWriter& w)
{
    w.add(VRX_phys_device_man_id);
    w.add(VRX_device_man_id);
    w.add(VRX_phys_device_id);
    w.add(VRX_DD_device_id);
    w.add(VRX_phys_software_rev);
    w.add(VRX_software_rev);
    w.add(VRX_dummy_8bit);
    w.add(VRX_dummy_16bit);
    w.add(VRX_dummy_32bit);
    w.add(VRX_ident_number);
    w.add(phys_software_rev_numeric);
    w.add(phys_software_rev_000);
    w.add(phys_software_rev_001);
    w.add(phys_software_rev_002);
    w.add(phys_software_rev_003);
    w.add(phys_software_rev_004);
    w.add(phys_software_rev_005);
    w.add(phys_software_rev_rest);
    w.add(read_VRX_phys_device_man_id);
    w.add(read_VRX_phys_device_id);
    w.add(read_VRX_software_rev);
    w.add(read_phys_software_rev_numeric);
}
