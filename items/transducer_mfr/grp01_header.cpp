// Group 1, the transducer block's parameters in the manufacturer's form: the
// block-object record, the static revision, tag, strategy, alert key, the
// modes and the alarm summary. Tag, strategy, alert key and target mode are
// writable under the lock rule; the rest is read only.
#include "transducer_mfr/grp01_to_11_section.h"
#include "shared/lock_rules.h"
#include "shared/mfr_header_tables.h"

namespace {

// An enumeration row pairs a code with a label in the same "|en|" form as every label in this
// file. This table has one code, 3, and TRD1_BLOCK_OBJECTParentClass sets maxIndex to that same 3.
const EnumRow kParentClassRows[] = {
    {3, "|en|FLOW"},
};
// Five codes, 1 to 5; maxIndex 5 on TRD1_BLOCK_OBJECTClass equals the largest of them.
const EnumRow kBlockClassRows[] = {
    {1, "|en|MAGNETIC"},
    {2, "|en|VORTEX"},
    {3, "|en|CORIOLIS"},
    {4, "|en|THERMAL"},
    {5, "|en|ULTRASONIC"},
};
// Codes 768 and 769 do not fit in one byte, so TRD1_BLOCK_OBJECTProfileRevision uses size 2, and
// its maxIndex of 769 is the larger code.
const EnumRow kProfileRevisionRows[] = {
    {768, "|en|3.0"},
    {769, "|en|3.1"},
};

// The twelve TRD1_BLOCK_OBJECT records are the members of the block-object record. Each id has the
// P<suffix> form that TRD_DATA_ITEM pastes together for the command row TRD1_BLOCK_OBJECT. All
// twelve are readOnly and carry only bit(14) in classMask.
const VariableRecord TRD1_BLOCK_OBJECTReserved{
    .id = item::TRD1_BLOCK_OBJECTReserved,
    .order = VarOrder::Manufacturer,
    .label = "|en|RESERVED",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 1},
    .handling = readOnly(),
};
const VariableRecord TRD1_BLOCK_OBJECTBlockObject{
    .id = item::TRD1_BLOCK_OBJECTBlockObject,
    .order = VarOrder::Manufacturer,
    .label = "|en|BLOCK OBJECT",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 3, .rows = kMfrBlockObjectTable},
    .handling = readOnly(),
};
const VariableRecord TRD1_BLOCK_OBJECTParentClass{
    .id = item::TRD1_BLOCK_OBJECTParentClass,
    .order = VarOrder::Manufacturer,
    .label = "|en|PARENT CLASS",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 3, .rows = kParentClassRows},
    .handling = readOnly(),
};
const VariableRecord TRD1_BLOCK_OBJECTClass{
    .id = item::TRD1_BLOCK_OBJECTClass,
    .order = VarOrder::Manufacturer,
    .label = "|en|CLASS",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 5, .rows = kBlockClassRows},
    .handling = readOnly(),
};
const VariableRecord TRD1_BLOCK_OBJECTDDReference{
    .id = item::TRD1_BLOCK_OBJECTDDReference,
    .order = VarOrder::Manufacturer,
    .label = "|en|DD REFERENCE",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 4},
    .handling = readOnly(),
};
const VariableRecord TRD1_BLOCK_OBJECTDDRevision{
    .id = item::TRD1_BLOCK_OBJECTDDRevision,
    .order = VarOrder::Manufacturer,
    .label = "|en|DD REVISION",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 2},
    .handling = readOnly(),
};
const VariableRecord TRD1_BLOCK_OBJECTProfile{
    .id = item::TRD1_BLOCK_OBJECTProfile,
    .order = VarOrder::Manufacturer,
    .label = "|en|PROFILE",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 2},
    .handling = readOnly(),
};
const VariableRecord TRD1_BLOCK_OBJECTProfileRevision{
    .id = item::TRD1_BLOCK_OBJECTProfileRevision,
    .order = VarOrder::Manufacturer,
    .label = "|en|PROFILE REVISION",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 769, .rows = kProfileRevisionRows},
    .handling = readOnly(),
};
const VariableRecord TRD1_BLOCK_OBJECTExecutionTime{
    .id = item::TRD1_BLOCK_OBJECTExecutionTime,
    .order = VarOrder::Manufacturer,
    .label = "|en|EXECUTION TIME",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 1},
    .handling = readOnly(),
};
const VariableRecord TRD1_BLOCK_OBJECTNumberOfParameters{
    .id = item::TRD1_BLOCK_OBJECTNumberOfParameters,
    .order = VarOrder::Manufacturer,
    .label = "|en|NUMBER OF PARAMETERS",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 2},
    .handling = readOnly(),
};
const VariableRecord TRD1_BLOCK_OBJECTAddressofVIEW_1{
    .id = item::TRD1_BLOCK_OBJECTAddressofVIEW_1,
    .order = VarOrder::Manufacturer,
    .label = "|en|ADRESS OF VIEW_1",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 2},
    .handling = readOnly(),
};
const VariableRecord TRD1_BLOCK_OBJECTNumberOfViews{
    .id = item::TRD1_BLOCK_OBJECTNumberOfViews,
    .order = VarOrder::Manufacturer,
    .label = "|en|NUMBER OF VIEWS",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 1},
    .handling = readOnly(),
};
const VariableRecord TRD1_ST_REV{
    .id = item::TRD1_ST_REV,
    .order = VarOrder::Manufacturer,
    .label = "|en|ST REV",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 2},
    .handling = readOnly(),
};
// The only String record here, 32 bytes wide.
const VariableRecord TRD1_TAG_DESC{
    .id = item::TRD1_TAG_DESC,
    .order = VarOrder::Manufacturer,
    .label = "|en|TAG DESC",
    .classMask = bit(14),
    .type = {.code = TypeCode::String, .size = 32},
    .handling = writeWhen(kLockRule),
};
const VariableRecord TRD1_STRATEGY{
    .id = item::TRD1_STRATEGY,
    .order = VarOrder::Manufacturer,
    .label = "|en|STRATEGY",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 2},
    .handling = writeWhen(kLockRule),
};
const VariableRecord TRD1_ALERT_KEY{
    .id = item::TRD1_ALERT_KEY,
    .order = VarOrder::Manufacturer,
    .label = "|en|ALERT KEY",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 1},
    .handling = writeWhen(kLockRule),
};
// TARGET_MODE and the three MODE_BLK members share kMfrModeTable and maxIndex 128, which is 2^7,
// the top bit of a one-byte value.
const VariableRecord TRD1_TARGET_MODE{
    .id = item::TRD1_TARGET_MODE,
    .order = VarOrder::Manufacturer,
    .label = "|en|TARGET MODE",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 128, .rows = kMfrModeTable},
    .handling = writeWhen(kLockRule),
};
// ACTUAL and the four alarm-sum members add bit(9) to classMask; every other record in this file
// carries only bit(14).
const VariableRecord TRD1_MODE_BLKActual{
    .id = item::TRD1_MODE_BLKActual,
    .order = VarOrder::Manufacturer,
    .label = "|en|ACTUAL",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 128, .rows = kMfrModeTable},
    .handling = readOnly(),
};
// Same table and size as ACTUAL and NORMAL, but BitEnumerated rather than Enumerated, so its one
// byte is read as a set of mode bits rather than a single mode.
const VariableRecord TRD1_MODE_BLKPermitted{
    .id = item::TRD1_MODE_BLKPermitted,
    .order = VarOrder::Manufacturer,
    .label = "|en|PERMITTED",
    .classMask = bit(14),
    .type = {.code = TypeCode::BitEnumerated, .size = 1, .maxIndex = 128, .rows = kMfrModeTable},
    .handling = readOnly(),
};
const VariableRecord TRD1_MODE_BLKNormal{
    .id = item::TRD1_MODE_BLKNormal,
    .order = VarOrder::Manufacturer,
    .label = "|en|NORMAL",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 128, .rows = kMfrModeTable},
    .handling = readOnly(),
};
// The four alarm-sum members share kMfrAlarmSumBits, size 2 and maxIndex 32768, which is 2^15, the
// top bit of a two-byte value.
const VariableRecord TRD1_ALARM_SUMCurrent{
    .id = item::TRD1_ALARM_SUMCurrent,
    .order = VarOrder::Manufacturer,
    .label = "|en|CURRENT",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::BitEnumerated, .size = 2, .maxIndex = 32768, .rows = kMfrAlarmSumBits},
    .handling = readOnly(),
};
const VariableRecord TRD1_ALARM_SUMUnacknowledged{
    .id = item::TRD1_ALARM_SUMUnacknowledged,
    .order = VarOrder::Manufacturer,
    .label = "|en|UNACKNOWLEDGED",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::BitEnumerated, .size = 2, .maxIndex = 32768, .rows = kMfrAlarmSumBits},
    .handling = readOnly(),
};
const VariableRecord TRD1_ALARM_SUMUnreported{
    .id = item::TRD1_ALARM_SUMUnreported,
    .order = VarOrder::Manufacturer,
    .label = "|en|UNREPORTED",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::BitEnumerated, .size = 2, .maxIndex = 32768, .rows = kMfrAlarmSumBits},
    .handling = readOnly(),
};
const VariableRecord TRD1_ALARM_SUMDisabled{
    .id = item::TRD1_ALARM_SUMDisabled,
    .order = VarOrder::Manufacturer,
    .label = "|en|DISABLED",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::BitEnumerated, .size = 2, .maxIndex = 32768, .rows = kMfrAlarmSumBits},
    .handling = readOnly(),
};

}  // namespace

// Adds each of the 24 records defined above exactly once: the twelve block-object members, the
// five single variables from ST_REV to TARGET_MODE, the three mode members and the four alarm-sum
// members. A record defined above but left out of this list never reaches the table.
void registerGrp01Header(AttributeTableWriter& w)
{
    // The members of one record are added next to each other, in the order they are defined above.
    w.add(TRD1_BLOCK_OBJECTReserved);
    w.add(TRD1_BLOCK_OBJECTBlockObject);
    w.add(TRD1_BLOCK_OBJECTParentClass);
    w.add(TRD1_BLOCK_OBJECTClass);
    w.add(TRD1_BLOCK_OBJECTDDReference);
    w.add(TRD1_BLOCK_OBJECTDDRevision);
    w.add(TRD1_BLOCK_OBJECTProfile);
    w.add(TRD1_BLOCK_OBJECTProfileRevision);
    w.add(TRD1_BLOCK_OBJECTExecutionTime);
    w.add(TRD1_BLOCK_OBJECTNumberOfParameters);
    w.add(TRD1_BLOCK_OBJECTAddressofVIEW_1);
    w.add(TRD1_BLOCK_OBJECTNumberOfViews);
    w.add(TRD1_ST_REV);
    w.add(TRD1_TAG_DESC);
    w.add(TRD1_STRATEGY);
    w.add(TRD1_ALERT_KEY);
    w.add(TRD1_TARGET_MODE);
    // The mode members go in as Actual, Permitted, then Normal, and the alarm-sum members after
    // them as Current, Unacknowledged, Unreported, then Disabled.
    w.add(TRD1_MODE_BLKActual);
    w.add(TRD1_MODE_BLKPermitted);
    w.add(TRD1_MODE_BLKNormal);
    w.add(TRD1_ALARM_SUMCurrent);
    w.add(TRD1_ALARM_SUMUnacknowledged);
    w.add(TRD1_ALARM_SUMUnreported);
    w.add(TRD1_ALARM_SUMDisabled);
}
