// The manufacturer view of the physical block (items 1116-1177): the
// block-object record field by field, the block header, modes and alarm
// summary, identity and diagnosis, write locking and reset, descriptive
// texts, the GSD selection, error codes, bus address, unit-to-bus settings
// with their two post-edit methods, access code and access state.
//
// Every variable is of the manufacturer order (class, label, handling, data
// type, post-edit actions) with no help and no unit. Most writable ones follow
// the lock rule; five are writable at all times, and the bus address only
// under software addressing.
#include <span>

#include "fillers.h"
#include "shared/lock_rules.h"
#include "shared/mfr_header_tables.h"
#include "shared/system_condition_table.h"
#include "shared/view_tables.h"
#include "views/views.h"

namespace {

// Shared handling for every lock-ruled variable in this view: writes pass only while kLockRule
// holds. Thirteen variables use it, so a change here moves all of them at once. The bus address
// does not use it; it reuses kLockRule inside its own two-part condition.
constexpr Handling kLocked = writeWhen(kLockRule);

// ---- block-object record and block header ----

const EnumRow kParentClassRows[] = {
    {1, "|en|TRANSMITTER"},
};
// Single-row tables: the parent class and the class each offer only the value 1, and their
// maxIndex of 1 matches that row. Throughout this view an enumeration's maxIndex equals the
// largest value among its rows, so a new, larger row goes together with a larger maxIndex.
const EnumRow kClassRows[] = {
    {1, "|en|NOT USED"},
};

// The block-object record is split into twelve read-only fields, from this one down to NUMBER OF
// VIEWS. Their sizes, 1+1+1+1+4+2+2+2+1+2+2+1, add to 20 bytes. Each carries class bit 14 alone,
// and the registration function adds them in this same order.
const VariableRecord PHY1_BLOCK_OBJECTReserved{
    .id = item::PHY1_BLOCK_OBJECTReserved,
    .order = VarOrder::Manufacturer,
    .label = "|en|RESERVED",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 1},
    .handling = readOnly(),
};
// The texts come from the shared kMfrBlockObjectTable, but maxIndex 3 is set here rather than
// taken from that table, so the two have to be kept in step.
const VariableRecord PHY1_BLOCK_OBJECTBlockObject{
    .id = item::PHY1_BLOCK_OBJECTBlockObject,
    .order = VarOrder::Manufacturer,
    .label = "|en|BLOCK OBJECT",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 3, .rows = kMfrBlockObjectTable},
    .handling = readOnly(),
};
const VariableRecord PHY1_BLOCK_OBJECTParentClass{
    .id = item::PHY1_BLOCK_OBJECTParentClass,
    .order = VarOrder::Manufacturer,
    .label = "|en|PARENT CLASS",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 1, .rows = kParentClassRows},
    .handling = readOnly(),
};
const VariableRecord PHY1_BLOCK_OBJECTClass{
    .id = item::PHY1_BLOCK_OBJECTClass,
    .order = VarOrder::Manufacturer,
    .label = "|en|CLASS",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 1, .rows = kClassRows},
    .handling = readOnly(),
};
// Four bytes, the widest field of the record; the fields that follow are two bytes or one.
const VariableRecord PHY1_BLOCK_OBJECTDDReference{
    .id = item::PHY1_BLOCK_OBJECTDDReference,
    .order = VarOrder::Manufacturer,
    .label = "|en|DD REFERENCE",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 4},
    .handling = readOnly(),
};
const VariableRecord PHY1_BLOCK_OBJECTDDRevision{
    .id = item::PHY1_BLOCK_OBJECTDDRevision,
    .order = VarOrder::Manufacturer,
    .label = "|en|DD REVISION",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 2},
    .handling = readOnly(),
};
const VariableRecord PHY1_BLOCK_OBJECTProfile{
    .id = item::PHY1_BLOCK_OBJECTProfile,
    .order = VarOrder::Manufacturer,
    .label = "|en|PROFILE",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 2},
    .handling = readOnly(),
};
// Unlike PROFILE just above, this two-byte field is enumerated over the shared
// kViewProfileRevisionTable, with maxIndex 769. It is a different item from
// PHY1_PHY_PROFILE_REVISION further down, which is a 16-byte string with a default text.
const VariableRecord PHY1_BLOCK_OBJECTProfileRevision{
    .id = item::PHY1_BLOCK_OBJECTProfileRevision,
    .order = VarOrder::Manufacturer,
    .label = "|en|PROFILE REVISION",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 769, .rows = kViewProfileRevisionTable},
    .handling = readOnly(),
};
const VariableRecord PHY1_BLOCK_OBJECTExecutionTime{
    .id = item::PHY1_BLOCK_OBJECTExecutionTime,
    .order = VarOrder::Manufacturer,
    .label = "|en|EXECUTION TIME",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 1},
    .handling = readOnly(),
};
const VariableRecord PHY1_BLOCK_OBJECTNumberOfParameters{
    .id = item::PHY1_BLOCK_OBJECTNumberOfParameters,
    .order = VarOrder::Manufacturer,
    .label = "|en|NUMBER OF PARAMETERS",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 2},
    .handling = readOnly(),
};
const VariableRecord PHY1_BLOCK_OBJECTAddressofVIEW_1{
    .id = item::PHY1_BLOCK_OBJECTAddressofVIEW_1,
    .order = VarOrder::Manufacturer,
    .label = "|en|ADRESS OF VIEW_1",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 2},
    .handling = readOnly(),
};
const VariableRecord PHY1_BLOCK_OBJECTNumberOfViews{
    .id = item::PHY1_BLOCK_OBJECTNumberOfViews,
    .order = VarOrder::Manufacturer,
    .label = "|en|NUMBER OF VIEWS",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 1},
    .handling = readOnly(),
};
// Read-only with default 1; the first of the block-header values that follow the record.
const VariableRecord PHY1_ST_REV{
    .id = item::PHY1_ST_REV,
    .order = VarOrder::Manufacturer,
    .label = "|en|ST REV",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 2, .def = intValue(1)},
    .handling = readOnly(),
};
// The first of the header values the host may write: a 32-byte tag, then a two-byte strategy and a
// one-byte alert key, each under kLocked.
const VariableRecord PHY1_TAG_DESC{
    .id = item::PHY1_TAG_DESC,
    .order = VarOrder::Manufacturer,
    .label = "|en|TAG DESC",
    .classMask = bit(14),
    .type = {.code = TypeCode::String, .size = 32},
    .handling = kLocked,
};
const VariableRecord PHY1_STRATEGY{
    .id = item::PHY1_STRATEGY,
    .order = VarOrder::Manufacturer,
    .label = "|en|STRATEGY",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 2},
    .handling = kLocked,
};
const VariableRecord PHY1_ALERT_KEY{
    .id = item::PHY1_ALERT_KEY,
    .order = VarOrder::Manufacturer,
    .label = "|en|ALERT KEY",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 1},
    .handling = kLocked,
};

// ---- modes and alarm summary ----

const VariableRecord PHY1_TARGET_MODE{
    .id = item::PHY1_TARGET_MODE,
    .order = VarOrder::Manufacturer,
    .label = "|en|TARGET MODE",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 128, .rows = kMfrModeTable},
    .handling = kLocked,
};
// The actual mode adds class bit 9 to bit 14. So do the four alarm summary fields, the diagnosis
// and its extension, and the two error codes. The permitted and normal modes keep bit 14 alone.
const VariableRecord PHY1_MODE_BLKActual{
    .id = item::PHY1_MODE_BLKActual,
    .order = VarOrder::Manufacturer,
    .label = "|en|ACTUAL",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 128, .rows = kMfrModeTable},
    .handling = readOnly(),
};
// Same kMfrModeTable and maxIndex 128 as ACTUAL and NORMAL, but bit-enumerated. Its one byte can
// set several table bits at once, where the other two each name a single entry.
const VariableRecord PHY1_MODE_BLKPermitted{
    .id = item::PHY1_MODE_BLKPermitted,
    .order = VarOrder::Manufacturer,
    .label = "|en|PERMITTED",
    .classMask = bit(14),
    .type = {.code = TypeCode::BitEnumerated, .size = 1, .maxIndex = 128, .rows = kMfrModeTable},
    .handling = readOnly(),
};
const VariableRecord PHY1_MODE_BLKNormal{
    .id = item::PHY1_MODE_BLKNormal,
    .order = VarOrder::Manufacturer,
    .label = "|en|NORMAL",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 128, .rows = kMfrModeTable},
    .handling = readOnly(),
};

// Shared by the four alarm summary fields. Two bytes give 16 bits, and 32768 is 1 << 15, the top
// one. The bit texts come from kMfrAlarmSumBits.
constexpr TypeSpec kAlarmSumType{.code = TypeCode::BitEnumerated, .size = 2, .maxIndex = 32768, .rows = kMfrAlarmSumBits};

// Current, unacknowledged, unreported and disabled differ only in id and label; all four are
// read-only and carry class bits 9 and 14.
const VariableRecord PHY1_ALARM_SUMCurrent{
    .id = item::PHY1_ALARM_SUMCurrent,
    .order = VarOrder::Manufacturer,
    .label = "|en|CURRENT",
    .classMask = bit(9) | bit(14),
    .type = kAlarmSumType,
    .handling = readOnly(),
};
const VariableRecord PHY1_ALARM_SUMUnacknowledged{
    .id = item::PHY1_ALARM_SUMUnacknowledged,
    .order = VarOrder::Manufacturer,
    .label = "|en|UNACKNOWLEDGED",
    .classMask = bit(9) | bit(14),
    .type = kAlarmSumType,
    .handling = readOnly(),
};
const VariableRecord PHY1_ALARM_SUMUnreported{
    .id = item::PHY1_ALARM_SUMUnreported,
    .order = VarOrder::Manufacturer,
    .label = "|en|UNREPORTED",
    .classMask = bit(9) | bit(14),
    .type = kAlarmSumType,
    .handling = readOnly(),
};
const VariableRecord PHY1_ALARM_SUMDisabled{
    .id = item::PHY1_ALARM_SUMDisabled,
    .order = VarOrder::Manufacturer,
    .label = "|en|DISABLED",
    .classMask = bit(9) | bit(14),
    .type = kAlarmSumType,
    .handling = readOnly(),
};

// ---- identity and diagnosis ----

const EnumRow kManufacturerRows[] = {
    {17, "|en|BRENHOLT"},
};

// The diagnosis bits: first the value 0, then the most significant byte's
// bits, the next byte's, and 0x80 of the least significant byte. The mask
// offers the same bits without the first entry.
constexpr EnumRow kDiagnosisBits[] = {
    {0x00000000, "|en|OK"},
    {0x01000000, "|en|HW ELECTR"},
    {0x02000000, "|en|HW MECH"},
    {0x04000000, "|en|TEMP MOTOR"},
    {0x08000000, "|en|TEMP ELECTR"},
    {0x10000000, "|en|MEM CHKSUM"},
    {0x20000000, "|en|MEASUREMENT"},
    {0x40000000, "|en|NOT INIT"},
    {0x00010000, "|en|ZERO ERROR"},
    {0x00020000, "|en|SUPPLY"},
    {0x00040000, "|en|CONF INVAL"},
    {0x00080000, "|en|WARMSTART"},
    {0x00100000, "|en|COLDSTART"},
    {0x00200000, "|en|MAINTENANCE"},
    {0x00400000, "|en|CHARACT"},
    {0x00800000, "|en|IDENT NUMBER VIOLATION"},
    {0x00000080, "|en|EXTENSION AVILABLE"},
};
// subspan(1) drops only the first row, the value 0 with text OK, so the mask offers 16 of the 17
// rows, all of them single bits. This depends on that row staying first: reordering kDiagnosisBits
// would take a real bit out of the mask instead.
constexpr std::span<const EnumRow> kDiagnosisMaskBits = std::span(kDiagnosisBits).subspan(1);

// Read-only 16-byte string with a default text; the hardware revision below has the same shape.
const VariableRecord PHY1_SOFTWARE_REVISION{
    .id = item::PHY1_SOFTWARE_REVISION,
    .order = VarOrder::Manufacturer,
    .label = "|en|SOFTWARE REVISION",
    .classMask = bit(14),
    .type = {.code = TypeCode::String, .size = 16, .def = textValue("V1.00.00")},
    .handling = readOnly(),
};
const VariableRecord PHY1_HARDWARE_REVISION{
    .id = item::PHY1_HARDWARE_REVISION,
    .order = VarOrder::Manufacturer,
    .label = "|en|HARDWARE_REVISION",
    .classMask = bit(14),
    .type = {.code = TypeCode::String, .size = 16, .def = textValue("V??.??.??")},
    .handling = readOnly(),
};
// Two-byte enumeration with one row, value 17, which maxIndex repeats; any other value read has no
// matching row.
const VariableRecord PHY1_DEVICE_MAN_ID{
    .id = item::PHY1_DEVICE_MAN_ID,
    .order = VarOrder::Manufacturer,
    .label = "|en|DEVICE MAN ID",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 17, .rows = kManufacturerRows},
    .handling = readOnly(),
};
// Its default text is exactly 16 characters long and so fills the whole field.
const VariableRecord PHY1_DEVICE_ID{
    .id = item::PHY1_DEVICE_ID,
    .order = VarOrder::Manufacturer,
    .label = "|en|DEVICE ID",
    .classMask = bit(14),
    .type = {.code = TypeCode::String, .size = 16, .def = textValue("MARVANTA 47 PBUS")},
    .handling = readOnly(),
};
const VariableRecord PHY1_DEVICE_SER_NUM{
    .id = item::PHY1_DEVICE_SER_NUM,
    .order = VarOrder::Manufacturer,
    .label = "|en|DEVICE SER NUM",
    .classMask = bit(14),
    .type = {.code = TypeCode::String, .size = 16, .def = textValue("???????????")},
    .handling = readOnly(),
};
// Four bytes, read over all 17 rows of kDiagnosisBits. The row values sit in the top two bytes,
// plus 0x80 of the lowest byte. For example, a read of 0x00100080 has the COLDSTART bit and the
// 0x80 bit set, and a read of 0 equals the OK row. maxIndex 0x40000000 is the largest row value.
const VariableRecord PHY1_DIAGNOSIS{
    .id = item::PHY1_DIAGNOSIS,
    .order = VarOrder::Manufacturer,
    .label = "|en|DIAGNOSIS",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::BitEnumerated, .size = 4, .maxIndex = 0x40000000, .rows = kDiagnosisBits},
    .handling = readOnly(),
};
// Six bytes typed as a string, so unlike PHY1_DIAGNOSIS above no bit texts are attached; the mask
// extension below has the same type.
const VariableRecord PHY1_DIAGNOSIS_EXT{
    .id = item::PHY1_DIAGNOSIS_EXT,
    .order = VarOrder::Manufacturer,
    .label = "|en|DIAGNOSIS EXTENSION",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::String, .size = 6},
    .handling = readOnly(),
};
// Same width and maxIndex as PHY1_DIAGNOSIS, but over kDiagnosisMaskBits, the rows without the
// value 0.
const VariableRecord PHY1_DIAGNOSIS_MASK{
    .id = item::PHY1_DIAGNOSIS_MASK,
    .order = VarOrder::Manufacturer,
    .label = "|en|DIAGNOSIS MASK",
    .classMask = bit(14),
    .type = {.code = TypeCode::BitEnumerated, .size = 4, .maxIndex = 0x40000000, .rows = kDiagnosisMaskBits},
    .handling = readOnly(),
};
const VariableRecord PHY1_DIAGNOSIS_MASK_EXT{
    .id = item::PHY1_DIAGNOSIS_MASK_EXT,
    .order = VarOrder::Manufacturer,
    .label = "|en|DIAGNOSIS MASK EXTENSION",
    .classMask = bit(14),
    .type = {.code = TypeCode::String, .size = 6},
    .handling = readOnly(),
};
const VariableRecord PHY1_DEVICE_CERTIFICATION{
    .id = item::PHY1_DEVICE_CERTIFICATION,
    .order = VarOrder::Manufacturer,
    .label = "|en|DEVICE CERTIFICATION",
    .classMask = bit(14),
    .type = {.code = TypeCode::String, .size = 32},
    .handling = readOnly(),
};

// ---- write locking, reset, descriptive texts, GSD selection ----

const EnumRow kWriteLockingRows[] = {
    {0, "|en|ON"},
    {2457, "|en|OFF"},
};
const EnumRow kIdentNumberSelectorRows[] = {
    {0, "|en|PROFILE-GSD"},
    {1, "|en|MANUFACTURER SPECIFIC"},
};
const EnumRow kHwWriteProtectionRows[] = {
    {0, "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO / A"},
    {1, "|en|ON|de|EIN|fr|MARCHE|it|ATTIVO / A"},
};

// Only 0 and 2457 have texts, and maxIndex 2457 is the larger of the two. This variable is itself
// under kLocked, like the values it sits with.
const VariableRecord PHY1_WRITE_LOCKING{
    .id = item::PHY1_WRITE_LOCKING,
    .order = VarOrder::Manufacturer,
    .label = "|en|WRITE LOCKING",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 2457, .rows = kWriteLockingRows},
    .handling = kLocked,
};
// Two-byte unsigned with no rows, range or default; written under the lock rule.
const VariableRecord PHY1_FACTORY_RESET{
    .id = item::PHY1_FACTORY_RESET,
    .order = VarOrder::Manufacturer,
    .label = "|en|FACTORY RESET",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 2},
    .handling = kLocked,
};
// The descriptor and the device message are 32-byte strings, and the installation date is a
// 16-byte one; all three follow kLocked.
const VariableRecord PHY1_DESCRIPTOR{
    .id = item::PHY1_DESCRIPTOR,
    .order = VarOrder::Manufacturer,
    .label = "|en|DESCRIPTOR",
    .classMask = bit(14),
    .type = {.code = TypeCode::String, .size = 32},
    .handling = kLocked,
};
const VariableRecord PHY1_DEVICE_MESSAGE{
    .id = item::PHY1_DEVICE_MESSAGE,
    .order = VarOrder::Manufacturer,
    .label = "|en|DEVICE MESSAGE",
    .classMask = bit(14),
    .type = {.code = TypeCode::String, .size = 32},
    .handling = kLocked,
};
const VariableRecord PHY1_DEVICE_INSTAL_DATE{
    .id = item::PHY1_DEVICE_INSTAL_DATE,
    .order = VarOrder::Manufacturer,
    .label = "|en|DEVICE INSTAL DATE",
    .classMask = bit(14),
    .type = {.code = TypeCode::String, .size = 16},
    .handling = kLocked,
};
// Defaults to 1, the MANUFACTURER SPECIFIC row of kIdentNumberSelectorRows; row 0 carries the
// PROFILE-GSD text.
const VariableRecord PHY1_IDENT_NUMBER_SELECTOR{
    .id = item::PHY1_IDENT_NUMBER_SELECTOR,
    .order = VarOrder::Manufacturer,
    .label = "|en|SELECTION GSD",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 1, .rows = kIdentNumberSelectorRows, .def = intValue(1)},
    .handling = kLocked,
};
// Its rows carry texts in four languages, but its handling is read-only.
const VariableRecord PHY1_HW_WRITE_PROTECTION{
    .id = item::PHY1_HW_WRITE_PROTECTION,
    .order = VarOrder::Manufacturer,
    .label = "|en|HW WRITE PROTECTION",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 1, .rows = kHwWriteProtectionRows},
    .handling = readOnly(),
};
// TypeCode::SizeOnly with size 68 and nothing else: no rows, range or default. The local display
// input further down has the same type with size 6.
const VariableRecord PHY1_PHY_FEATURE{
    .id = item::PHY1_PHY_FEATURE,
    .order = VarOrder::Manufacturer,
    .label = "FEATURE",
    .classMask = bit(14),
    .type = {.code = TypeCode::SizeOnly, .size = 68},
    .handling = readOnly(),
};

// ---- error codes ----

constexpr TypeSpec kErrorCodeType{
    .code = TypeCode::Enumerated, .size = 2, .maxIndex = kSystemConditionLargestCode, .rows = kSystemConditionTable, .def = intValue(0)};

// The actual and the last error code share kErrorCodeType: a two-byte enumeration over
// kSystemConditionTable, with maxIndex kSystemConditionLargestCode and default 0. Changing that
// TypeSpec changes both; the two differ only in id and label.
const VariableRecord PHY1_PHY_ACTUAL_ERROR_CODE{
    .id = item::PHY1_PHY_ACTUAL_ERROR_CODE,
    .order = VarOrder::Manufacturer,
    .label = "ACTUAL ERROR CODE",
    .classMask = bit(9) | bit(14),
    .type = kErrorCodeType,
    .handling = readOnly(),
};
const VariableRecord PHY1_PHY_LAST_ERROR_CODE{
    .id = item::PHY1_PHY_LAST_ERROR_CODE,
    .order = VarOrder::Manufacturer,
    .label = "LAST ERROR CODE",
    .classMask = bit(9) | bit(14),
    .type = kErrorCodeType,
    .handling = readOnly(),
};

// ---- bus address and unit to bus ----

// The bus address is writable only under software addressing (0), and then
// under the lock rule; the lock is not read under hardware addressing.
constexpr Cond kSoftwareAddressingThenUnlocked[] = {test(item::PHY1_PHY_HW_SW_BUS_ADRESSING, Op::Eq, 0), kLockRule};
// allOf requires both entries to hold. With an addressing value of 0 and the lock rule holding,
// the address is writable. With 0 and the rule failing, or with any nonzero value such as 1, it is
// read-only.
constexpr Cond kBusAddressWritable = allOf(kSoftwareAddressingThenUnlocked);

// Shared by the device variable PHY1_PHY_SET_UNIT_TO_BUS and both host-local switches; 0 is OFF
// and 1 is SET UNITS, each in four languages.
const EnumRow kUnitToBusRows[] = {
    {0, "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO / A"},
    {1, "|en|SET UNITS|de|SET EINHEITEN|fr|REGLAGE UNITE|it|SET UNITA'"},
};
// One label for all three unit-to-bus variables, so an edit to it shows in each of them.
constexpr const char* kUnitToBusLabel = "|en|UNIT TO BUS|de|SET UNIT TO BUS|fr|UNIT TO BUS|it|COLL. UNITA'/BUS";
// One-element lists of method item ids, passed to the switches as .postEdit; each id is also
// registered as a MethodItemRecord below.
constexpr ItemId kOnlinePostEdit[] = {item::set_unit_to_bus_online_post_edit};
constexpr ItemId kOfflinePostEdit[] = {item::set_unit_to_bus_offline_post_edit};

const VariableRecord PHY1_PHY_UPDOWN_FEAT_SUPP{
    .id = item::PHY1_PHY_UPDOWN_FEAT_SUPP,
    .order = VarOrder::Manufacturer,
    .label = "UPDOWN FEAT SUPP",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 1, .def = intValue(0)},
    .handling = readOnly(),
};
// One-byte unsigned with no range; its handling is the two-part condition above rather than
// kLocked.
const VariableRecord PHY1_PHY_DEV_BUS_ADDR{
    .id = item::PHY1_PHY_DEV_BUS_ADDR,
    .order = VarOrder::Manufacturer,
    .label = "|en|FIELDBUS ADDRESS|de|BUS-ADRESSE|fr|ADRESSE BUS|it|INDIRIZZO BUS",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 1},
    .handling = writeWhen(kBusAddressWritable),
};
// The device-side value: class bit 14, maxIndex 1, and no layout or default, unlike the two
// switches that follow.
const VariableRecord PHY1_PHY_SET_UNIT_TO_BUS{
    .id = item::PHY1_PHY_SET_UNIT_TO_BUS,
    .order = VarOrder::Manufacturer,
    .label = kUnitToBusLabel,
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 1, .rows = kUnitToBusRows},
    .handling = kLocked,
};
// The two host-local switches put the maximum index 0 and their default
// before the entries, and run their method after an edit.
const VariableRecord PHY1_PHY_SET_UNIT_TO_BUS_ONLINE{
    .id = item::PHY1_PHY_SET_UNIT_TO_BUS_ONLINE,
    .order = VarOrder::Manufacturer,
    .label = kUnitToBusLabel,
    .classMask = bit(12),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 0, .layout = EnumLayout::DefaultFirst, .rows = kUnitToBusRows,
             .def = intValue(0)},
    .handling = kLocked,
    .postEdit = kOnlinePostEdit,
};
// Identical to the online switch except for its post-edit list. Both carry class bit 12 alone, as
// the host-local header_status does, and both stay under kLocked.
const VariableRecord PHY1_PHY_SET_UNIT_TO_BUS_OFFLINE{
    .id = item::PHY1_PHY_SET_UNIT_TO_BUS_OFFLINE,
    .order = VarOrder::Manufacturer,
    .label = kUnitToBusLabel,
    .classMask = bit(12),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 0, .layout = EnumLayout::DefaultFirst, .rows = kUnitToBusRows,
             .def = intValue(0)},
    .handling = kLocked,
    .postEdit = kOfflinePostEdit,
};
// Both method items carry the offline method's name as their label; they
// differ in the access alone.
const MethodItemRecord set_unit_to_bus_online_post_edit{
    .id = item::set_unit_to_bus_online_post_edit,
    .access = 0,
    .accessAt = MethodItemRecord::AccessAt::AfterLabel,
    .label = "set_unit_to_bus_offline_post_edit",
};
// Access 1 here against 0 on the online item; the label and accessAt are the same.
const MethodItemRecord set_unit_to_bus_offline_post_edit{
    .id = item::set_unit_to_bus_offline_post_edit,
    .access = 1,
    .accessAt = MethodItemRecord::AccessAt::AfterLabel,
    .label = "set_unit_to_bus_offline_post_edit",
};

// ---- access, state locking, bus addressing: constant handling ----

const EnumRow kCheckConfigRows[] = {
    {0, "|en|NOT ACCEPTED"},
    {1, "|en|ACCEPTED"},
};
// The access code shows four digits in range 0 to 9999.
constexpr Range kAccessCodeRange{.min = intValue(0), .max = intValue(9999)};

// Six bytes, SizeOnly like PHY1_PHY_FEATURE, and read-only.
const VariableRecord PHY1_PHY_LOCAL_DISPLAY_INPUT{
    .id = item::PHY1_PHY_LOCAL_DISPLAY_INPUT,
    .order = VarOrder::Manufacturer,
    .label = "LOCAL DISPLAY INPUT",
    .classMask = bit(14),
    .type = {.code = TypeCode::SizeOnly, .size = 6},
    .handling = readOnly(),
};
const VariableRecord PHY1_PHY_PROFILE_REVISION{
    .id = item::PHY1_PHY_PROFILE_REVISION,
    .order = VarOrder::Manufacturer,
    .label = "PROFILE REVISION",
    .classMask = bit(14),
    .type = {.code = TypeCode::String, .size = 16, .def = textValue("Profile 3.01 ")},
    .handling = readOnly(),
};
// One of five variables with plain readWrite(), so its writes do not pass through kLockRule. The
// other four are the order code, the bus address config, the stored device type and the access
// code.
const VariableRecord PHY1_PHY_CLEAR_LAST_ERROR{
    .id = item::PHY1_PHY_CLEAR_LAST_ERROR,
    .order = VarOrder::Manufacturer,
    .label = "CLEAR LAST ERROR",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 1, .def = intValue(0)},
    .handling = readWrite(),
};
// Its English label matches that of PHY1_DEVICE_ID, but it is a separate item: a six-byte string
// whose default text fills all six bytes.
const VariableRecord PHY1_PHY_IDENTNUMBER{
    .id = item::PHY1_PHY_IDENTNUMBER,
    .order = VarOrder::Manufacturer,
    .label = "|en|DEVICE ID|de|GERÄTE ID|fr|IDENT. APPAREIL|it|IDENTIF.APPAREC.",
    .classMask = bit(14),
    .type = {.code = TypeCode::String, .size = 6, .def = textValue("0x154C")},
    .handling = readOnly(),
};
const VariableRecord PHY1_PHY_CHECK_CFG{
    .id = item::PHY1_PHY_CHECK_CFG,
    .order = VarOrder::Manufacturer,
    .label = "|en|CHECK CONFIG.|de|CHECK CONFIG.|fr|CHECK CONFIG.|it|CONTROL.CONFIGUR",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 1, .rows = kCheckConfigRows},
    .handling = readOnly(),
};
// 24-byte string, writable at all times, with a default text.
const VariableRecord PHY1_VERSIONINFOORDERCODE{
    .id = item::PHY1_VERSIONINFOORDERCODE,
    .order = VarOrder::Manufacturer,
    .label = "ORDER CODE",
    .classMask = bit(14),
    .type = {.code = TypeCode::String, .size = 24, .def = textValue("?????????????????????")},
    .handling = readWrite(),
};
const VariableRecord PHY1_PHY_DEV_BUS_ADDR_CONFIG{
    .id = item::PHY1_PHY_DEV_BUS_ADDR_CONFIG,
    .order = VarOrder::Manufacturer,
    .label = "DEVICE BUS ADDR. CONFIG",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 1},
    .handling = readWrite(),
};
const VariableRecord PHY1_PHY_DEVICETYPESTORED{
    .id = item::PHY1_PHY_DEVICETYPESTORED,
    .order = VarOrder::Manufacturer,
    .label = "DEVICE PIPE STORED",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 2},
    .handling = readWrite(),
};
// The range narrows the two-byte unsigned, which could hold up to 65535, to 9999, the largest
// value the four-digit format "4u" is set for.
const VariableRecord PHY1_PHY_ACCESSCODE{
    .id = item::PHY1_PHY_ACCESSCODE,
    .order = VarOrder::Manufacturer,
    .label = "|en|ACCESS CODE|de|CODE EINGABE|fr|ENTREE CODE|it|CODICE ACCESSO",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 2, .format = "4u", .range = &kAccessCodeRange},
    .handling = readWrite(),
};
// Its maxIndex and default are lock_state constants from the shared header, so they follow that
// header together with kLockStateTable. It is read-only, while the access code above it is
// writable.
const VariableRecord PHY1_PHY_STATELOCKING{
    .id = item::PHY1_PHY_STATELOCKING,
    .order = VarOrder::Manufacturer,
    .label = "|en|STATUS ACCESS|de|ZUSTAND ZUGRIFF|fr|ACCES ETAT FONCT|it|STATO ACCESSO",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = lock_state::kAccessAdministrator, .rows = kLockStateTable,
             .def = intValue(lock_state::kAccessCustomer)},
    .handling = readOnly(),
};
// Read-only, so the host cannot change the addressing mode; this is the value that the bus address
// condition tests against 0.
const VariableRecord PHY1_PHY_HW_SW_BUS_ADRESSING{
    .id = item::PHY1_PHY_HW_SW_BUS_ADRESSING,
    .order = VarOrder::Manufacturer,
    .label = "HW SW BUS ADRESSING",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 1},
    .handling = readOnly(),
};

}  // namespace

// Adds each of the 62 records declared above exactly once, in declaration order: 60 variables and
// the two method items. AttributeTableWriter receives them in the order of these calls.
void registerPhysicalBlockViewSection(AttributeTableWriter& w)
{
    w.add(PHY1_BLOCK_OBJECTReserved);
    w.add(PHY1_BLOCK_OBJECTBlockObject);
    w.add(PHY1_BLOCK_OBJECTParentClass);
    w.add(PHY1_BLOCK_OBJECTClass);
    w.add(PHY1_BLOCK_OBJECTDDReference);
    w.add(PHY1_BLOCK_OBJECTDDRevision);
    w.add(PHY1_BLOCK_OBJECTProfile);
    w.add(PHY1_BLOCK_OBJECTProfileRevision);
    w.add(PHY1_BLOCK_OBJECTExecutionTime);
    w.add(PHY1_BLOCK_OBJECTNumberOfParameters);
    w.add(PHY1_BLOCK_OBJECTAddressofVIEW_1);
    w.add(PHY1_BLOCK_OBJECTNumberOfViews);
    // Block header: revision, tag, strategy and alert key.
    w.add(PHY1_ST_REV);
    w.add(PHY1_TAG_DESC);
    w.add(PHY1_STRATEGY);
    w.add(PHY1_ALERT_KEY);
    // The target mode, then the actual, permitted and normal modes that share kMfrModeTable.
    w.add(PHY1_TARGET_MODE);
    w.add(PHY1_MODE_BLKActual);
    w.add(PHY1_MODE_BLKPermitted);
    w.add(PHY1_MODE_BLKNormal);
    w.add(PHY1_ALARM_SUMCurrent);
    w.add(PHY1_ALARM_SUMUnacknowledged);
    w.add(PHY1_ALARM_SUMUnreported);
    w.add(PHY1_ALARM_SUMDisabled);
    w.add(PHY1_SOFTWARE_REVISION);
    w.add(PHY1_HARDWARE_REVISION);
    w.add(PHY1_DEVICE_MAN_ID);
    w.add(PHY1_DEVICE_ID);
    w.add(PHY1_DEVICE_SER_NUM);
    // The diagnosis with its extension, then the mask with its extension; the mask reads the rows
    // of kDiagnosisBits after the first.
    w.add(PHY1_DIAGNOSIS);
    w.add(PHY1_DIAGNOSIS_EXT);
    w.add(PHY1_DIAGNOSIS_MASK);
    w.add(PHY1_DIAGNOSIS_MASK_EXT);
    w.add(PHY1_DEVICE_CERTIFICATION);
    w.add(PHY1_WRITE_LOCKING);
    w.add(PHY1_FACTORY_RESET);
    w.add(PHY1_DESCRIPTOR);
    w.add(PHY1_DEVICE_MESSAGE);
    w.add(PHY1_DEVICE_INSTAL_DATE);
    w.add(PHY1_IDENT_NUMBER_SELECTOR);
    w.add(PHY1_HW_WRITE_PROTECTION);
    w.add(PHY1_PHY_FEATURE);
    // Both error codes use kErrorCodeType.
    w.add(PHY1_PHY_ACTUAL_ERROR_CODE);
    w.add(PHY1_PHY_LAST_ERROR_CODE);
    w.add(PHY1_PHY_UPDOWN_FEAT_SUPP);
    // The bus address's condition names PHY1_PHY_HW_SW_BUS_ADRESSING by item id; that record is
    // added last of all.
    w.add(PHY1_PHY_DEV_BUS_ADDR);
    w.add(PHY1_PHY_SET_UNIT_TO_BUS);
    w.add(PHY1_PHY_SET_UNIT_TO_BUS_ONLINE);
    // Each switch is followed by the method item that its .postEdit list names.
    w.add(set_unit_to_bus_online_post_edit);
    w.add(PHY1_PHY_SET_UNIT_TO_BUS_OFFLINE);
    w.add(set_unit_to_bus_offline_post_edit);
    w.add(PHY1_PHY_LOCAL_DISPLAY_INPUT);
    w.add(PHY1_PHY_PROFILE_REVISION);
    w.add(PHY1_PHY_CLEAR_LAST_ERROR);
    w.add(PHY1_PHY_IDENTNUMBER);
    w.add(PHY1_PHY_CHECK_CFG);
    w.add(PHY1_VERSIONINFOORDERCODE);
    w.add(PHY1_PHY_DEV_BUS_ADDR_CONFIG);
    w.add(PHY1_PHY_DEVICETYPESTORED);
    // The access code with its 0 to 9999 range, then the read-only state locking and addressing
    // mode.
    w.add(PHY1_PHY_ACCESSCODE);
    w.add(PHY1_PHY_STATELOCKING);
    w.add(PHY1_PHY_HW_SW_BUS_ADRESSING);
}
