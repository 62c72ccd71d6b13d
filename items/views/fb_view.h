// What the manufacturer views of the function blocks (the four analog-input
// views and the two totalizer views) have in common: the block-object record,
// the block header, the modes, the alarm summary and the batch record, and
// the four alarm records (five fields each). One description of each, made
// from a view's data; the data holds every way in which one kind of view
// differs from the other.
//
// Every view variable is of the manufacturer order (class, label, handling,
// data type) with no help and no unit.
#pragma once

#include <cstdint>

#include "attribute_table.h"
#include "fillers.h"
#include "shared/lock_rules.h"
#include "shared/mfr_header_tables.h"
#include "shared/view_tables.h"

// clang-format off
// The members of a view's header, the item names less the view's prefix.
#define FB_VIEW_HEADER_MEMBERS(X, P) \
    X(P, BLOCK_OBJECTReserved) X(P, BLOCK_OBJECTBlockObject) X(P, BLOCK_OBJECTParentClass) \
    X(P, BLOCK_OBJECTClass) X(P, BLOCK_OBJECTDDReference) X(P, BLOCK_OBJECTDDRevision) \
    X(P, BLOCK_OBJECTProfile) X(P, BLOCK_OBJECTProfileRevision) X(P, BLOCK_OBJECTExecutionTime) \
    X(P, BLOCK_OBJECTNumberOfParameters) X(P, BLOCK_OBJECTAddressofVIEW_1) X(P, BLOCK_OBJECTNumberOfViews) \
    X(P, ST_REV) X(P, TAG_DESC) X(P, STRATEGY) X(P, ALERT_KEY) X(P, TARGET_MODE) \
    X(P, MODE_BLKActual) X(P, MODE_BLKPermitted) X(P, MODE_BLKNormal) \
    X(P, ALARM_SUMCurrent) X(P, ALARM_SUMUnacknowledged) X(P, ALARM_SUMUnreported) X(P, ALARM_SUMDisabled) \
    X(P, BATCHBatchId) X(P, BATCHRUP) X(P, BATCHOperation) X(P, BATCHPhase)

// Turns one list entry into an ItemId field. P is unused, so the lists are expanded with `_`.
#define FB_VIEW_FIELD(P, m) ItemId m;
// Pastes the prefix onto the member name. For example, FB_VIEW_ID(AI1_, ST_REV) gives `.ST_REV =
// item::AI1_ST_REV,`.
#define FB_VIEW_ID(P, m) .m = item::P##m,

// One ItemId per FB_VIEW_HEADER_MEMBERS entry, 28 in all: twelve block-object fields, five header
// fields, three mode fields, four alarm-summary fields and four batch fields.
struct FbViewHeaderIds {
    // The fields and FB_VIEW_HEADER_IDS come from the same list, so the designated initialiser
    // always names the fields in their declaration order.
    FB_VIEW_HEADER_MEMBERS(FB_VIEW_FIELD, _)
};
// A view's header ids by the catalogue names: FB_VIEW_HEADER_IDS(AI1_).
#define FB_VIEW_HEADER_IDS(P) FbViewHeaderIds{FB_VIEW_HEADER_MEMBERS(FB_VIEW_ID, P)}

// One alarm record's five fields, in record order.
struct FbViewAlarmIds {
    // registerAlarmRecord adds the fields in this same order, so the declaration order here
    // matches the table order.
    ItemId Unacknowledge;
    ItemId AlarmState;
    ItemId TimeStamp;
    ItemId Subcode;
    ItemId Value;
};
// A record's ids by the catalogue names: FB_VIEW_ALARM_IDS(AI1_, HI_HI_ALM).
#define FB_VIEW_ALARM_IDS(P, R)                                                                      \
    FbViewAlarmIds{.Unacknowledge = item::P##R##Unacknowledge, .AlarmState = item::P##R##AlarmState, \
                   .TimeStamp = item::P##R##TimeStamp, .Subcode = item::P##R##Subcode,               \
                   .Value = item::P##R##Value}
// clang-format on

// What sets one kind of view's header apart from the other's.
struct FbViewHeaderData {
    // Usually built with FB_VIEW_HEADER_IDS from the view's prefix.
    FbViewHeaderIds ids;
    // The members with `= {}` may be left out of a view's designated initialiser. The three
    // without an initialiser of their own (the label and the two class masks) would then be
    // value-initialised, giving a null pointer or zero.
    Value reservedDefault = {};      // BLOCK_OBJECTReserved
    // Takes the place of a literal label on the read-only one-byte view-count record.
    const char* numberOfViewsLabel;  // BLOCK_OBJECTNumberOfViews
    // Used as the default of the 32-byte TAG_DESC string.
    Value tagDefault = {};           // TAG_DESC
    // Used as the default of TARGET_MODE.
    Value targetModeDefault = {};    // TARGET_MODE
    // Used as MODE_BLKPermitted's class mask as given, whereas MODE_BLKActual always has bits 9
    // and 14.
    std::uint32_t permittedClass;    // MODE_BLKPermitted
    // Likewise used as MODE_BLKNormal's class mask.
    std::uint32_t normalClass;       // MODE_BLKNormal
};

// One alarm record of a view: its ids, the label of its Unacknowledge field
// and the handling of its time stamp.
struct FbViewAlarmData {
    // Usually built with FB_VIEW_ALARM_IDS from the view prefix and the record name.
    FbViewAlarmIds ids;
    // The only per-record label; the other four alarm fields use literals.
    const char* unacknowledgeLabel;
    // The time stamp is the only alarm field whose handling comes from data; the other four fields
    // are always readOnly().
    Handling timeStampHandling;
};

// The four records' order in a view's data.
enum FbViewAlarm : int { kHiHiAlm, kHiAlm, kLoAlm, kLoLoAlm };

namespace fb_view {

// The common handling: writable only when kLockRule allows. ai_view brings it in with a
// using-declaration, so both namespaces share one object.
inline constexpr Handling kLocked = writeWhen(kLockRule);

// ---- the header: template over a view whose data has `header` ----

template <const auto& V>
inline constexpr VariableRecord BLOCK_OBJECTReserved{
    .id = V.header.ids.BLOCK_OBJECTReserved,
    .order = VarOrder::Manufacturer,
    .label = "|en|RESERVED",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 1, .def = V.header.reservedDefault},
    .handling = readOnly(),
};
// Read-only one-byte enumeration over kMfrBlockObjectTable, indices 0 to 3. Templates over `const
// auto& V` accept any view data with a `header` member, provided V has static storage duration.
template <const auto& V>
inline constexpr VariableRecord BLOCK_OBJECTBlockObject{
    .id = V.header.ids.BLOCK_OBJECTBlockObject,
    .order = VarOrder::Manufacturer,
    .label = "|en|BLOCK OBJECT",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 3, .rows = kMfrBlockObjectTable},
    .handling = readOnly(),
};
// Read-only enumeration with indices up to 5.
template <const auto& V>
inline constexpr VariableRecord BLOCK_OBJECTParentClass{
    .id = V.header.ids.BLOCK_OBJECTParentClass,
    .order = VarOrder::Manufacturer,
    .label = "|en|PARENT CLASS",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 5, .rows = kViewFbParentClassTable},
    .handling = readOnly(),
};
// Read-only enumeration with indices up to 8.
template <const auto& V>
inline constexpr VariableRecord BLOCK_OBJECTClass{
    .id = V.header.ids.BLOCK_OBJECTClass,
    .order = VarOrder::Manufacturer,
    .label = "|en|CLASS",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 8, .rows = kViewFbClassTable},
    .handling = readOnly(),
};
// A four-byte read-only unsigned with no default.
template <const auto& V>
inline constexpr VariableRecord BLOCK_OBJECTDDReference{
    .id = V.header.ids.BLOCK_OBJECTDDReference,
    .order = VarOrder::Manufacturer,
    .label = "|en|DD REFERENCE",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 4},
    .handling = readOnly(),
};
// A two-byte read-only unsigned with no default.
template <const auto& V>
inline constexpr VariableRecord BLOCK_OBJECTDDRevision{
    .id = V.header.ids.BLOCK_OBJECTDDRevision,
    .order = VarOrder::Manufacturer,
    .label = "|en|DD REVISION",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 2},
    .handling = readOnly(),
};
// A two-byte read-only unsigned with no default.
template <const auto& V>
inline constexpr VariableRecord BLOCK_OBJECTProfile{
    .id = V.header.ids.BLOCK_OBJECTProfile,
    .order = VarOrder::Manufacturer,
    .label = "|en|PROFILE",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 2},
    .handling = readOnly(),
};
// Two bytes because the largest index, 769, is beyond one byte's 255.
template <const auto& V>
inline constexpr VariableRecord BLOCK_OBJECTProfileRevision{
    .id = V.header.ids.BLOCK_OBJECTProfileRevision,
    .order = VarOrder::Manufacturer,
    .label = "|en|PROFILE REVISION",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 769, .rows = kViewProfileRevisionTable},
    .handling = readOnly(),
};
// One read-only byte with no default.
template <const auto& V>
inline constexpr VariableRecord BLOCK_OBJECTExecutionTime{
    .id = V.header.ids.BLOCK_OBJECTExecutionTime,
    .order = VarOrder::Manufacturer,
    .label = "|en|EXECUTION TIME",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 1},
    .handling = readOnly(),
};
// Two read-only bytes with no default.
template <const auto& V>
inline constexpr VariableRecord BLOCK_OBJECTNumberOfParameters{
    .id = V.header.ids.BLOCK_OBJECTNumberOfParameters,
    .order = VarOrder::Manufacturer,
    .label = "|en|NUMBER OF PARAMETERS",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 2},
    .handling = readOnly(),
};
// Two read-only bytes with no default.
template <const auto& V>
inline constexpr VariableRecord BLOCK_OBJECTAddressofVIEW_1{
    .id = V.header.ids.BLOCK_OBJECTAddressofVIEW_1,
    .order = VarOrder::Manufacturer,
    .label = "|en|ADRESS OF VIEW_1",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 2},
    .handling = readOnly(),
};
// A read-only byte whose label comes from V.header, so each kind of view can name it differently.
template <const auto& V>
inline constexpr VariableRecord BLOCK_OBJECTNumberOfViews{
    .id = V.header.ids.BLOCK_OBJECTNumberOfViews,
    .order = VarOrder::Manufacturer,
    .label = V.header.numberOfViewsLabel,
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 1},
    .handling = readOnly(),
};
// The only read-only header record besides BLOCK_OBJECTReserved that has a default: 0. It carries
// class bit 9 as well as bit 14.
template <const auto& V>
inline constexpr VariableRecord ST_REV{
    .id = V.header.ids.ST_REV,
    .order = VarOrder::Manufacturer,
    .label = "|en|ST REV",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 2, .def = intValue(0)},
    .handling = readOnly(),
};
// A 32-byte string defaulting to the view's tagDefault. It is the first header record, in list
// order, that can be written, and then only when the lock rule allows.
template <const auto& V>
inline constexpr VariableRecord TAG_DESC{
    .id = V.header.ids.TAG_DESC,
    .order = VarOrder::Manufacturer,
    .label = "|en|TAG DESC",
    .classMask = bit(14),
    .type = {.code = TypeCode::String, .size = 32, .def = V.header.tagDefault},
    .handling = kLocked,
};
// Two bytes, default 0, writable under the lock rule.
template <const auto& V>
inline constexpr VariableRecord STRATEGY{
    .id = V.header.ids.STRATEGY,
    .order = VarOrder::Manufacturer,
    .label = "|en|STRATEGY",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 2, .def = intValue(0)},
    .handling = kLocked,
};
// One byte, default 0, writable under the lock rule.
template <const auto& V>
inline constexpr VariableRecord ALERT_KEY{
    .id = V.header.ids.ALERT_KEY,
    .order = VarOrder::Manufacturer,
    .label = "|en|ALERT KEY",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 1, .def = intValue(0)},
    .handling = kLocked,
};
// A one-byte enumeration over kMfrModeTable with indices up to 128. ai_view's output rule compares
// this record's id against 16.
template <const auto& V>
inline constexpr VariableRecord TARGET_MODE{
    .id = V.header.ids.TARGET_MODE,
    .order = VarOrder::Manufacturer,
    .label = "|en|TARGET MODE",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 128, .rows = kMfrModeTable, .def = V.header.targetModeDefault},
    .handling = kLocked,
};
// The actual mode is read-only with fixed class bits 9 and 14 and no default.
template <const auto& V>
inline constexpr VariableRecord MODE_BLKActual{
    .id = V.header.ids.MODE_BLKActual,
    .order = VarOrder::Manufacturer,
    .label = "|en|ACTUAL",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 128, .rows = kMfrModeTable},
    .handling = readOnly(),
};
// Bit-enumerated over the same mode table that Actual and Normal use as a single-value
// enumeration. Its class mask comes from the view data.
template <const auto& V>
inline constexpr VariableRecord MODE_BLKPermitted{
    .id = V.header.ids.MODE_BLKPermitted,
    .order = VarOrder::Manufacturer,
    .label = "|en|PERMITTED",
    .classMask = V.header.permittedClass,
    .type = {.code = TypeCode::BitEnumerated, .size = 1, .maxIndex = 128, .rows = kMfrModeTable},
    .handling = readOnly(),
};
// A single-value enumeration like Actual, but with its class mask taken from the view data.
template <const auto& V>
inline constexpr VariableRecord MODE_BLKNormal{
    .id = V.header.ids.MODE_BLKNormal,
    .order = VarOrder::Manufacturer,
    .label = "|en|NORMAL",
    .classMask = V.header.normalClass,
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 128, .rows = kMfrModeTable},
    .handling = readOnly(),
};

// The four alarm-summary fields differ in their labels alone.
template <ItemId Id, const char* const& Label>
inline constexpr VariableRecord kAlarmSumField{
    .id = Id,
    .order = VarOrder::Manufacturer,
    .label = Label,
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::BitEnumerated, .size = 2, .maxIndex = 32768, .rows = kMfrAlarmSumBits},
    .handling = readOnly(),
};
// The labels live in named constexpr pointers because a string literal cannot be a template
// argument. A reference to a static-storage object can be, so kAlarmSumField takes `const char*
// const&`.
inline constexpr const char* kCurrentLabel = "|en|CURRENT";
inline constexpr const char* kUnacknowledgedLabel = "|en|UNACKNOWLEDGED";
inline constexpr const char* kUnreportedLabel = "|en|UNREPORTED";
inline constexpr const char* kDisabledLabel = "|en|DISABLED";
// ALARM_SUMCurrent<V> is a reference to the kAlarmSumField instance for this view's id and label.
// Views with different ids therefore get distinct records.
template <const auto& V>
inline constexpr const VariableRecord& ALARM_SUMCurrent = kAlarmSumField<V.header.ids.ALARM_SUMCurrent, kCurrentLabel>;
// Uses the same field template with the UNACKNOWLEDGED label.
template <const auto& V>
inline constexpr const VariableRecord& ALARM_SUMUnacknowledged =
    kAlarmSumField<V.header.ids.ALARM_SUMUnacknowledged, kUnacknowledgedLabel>;
// Uses the same field template with the UNREPORTED label.
template <const auto& V>
inline constexpr const VariableRecord& ALARM_SUMUnreported =
    kAlarmSumField<V.header.ids.ALARM_SUMUnreported, kUnreportedLabel>;
// Uses the same field template with the DISABLED label.
template <const auto& V>
inline constexpr const VariableRecord& ALARM_SUMDisabled = kAlarmSumField<V.header.ids.ALARM_SUMDisabled, kDisabledLabel>;

// The four batch fields differ in label and size.
template <ItemId Id, const char* const& Label, int Size>
inline constexpr VariableRecord kBatchField{
    .id = Id,
    .order = VarOrder::Manufacturer,
    .label = Label,
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = Size, .def = intValue(0)},
    .handling = kLocked,
};
// Named pointers serve the same reason as the alarm-summary labels: kBatchField takes a reference,
// not a literal.
inline constexpr const char* kBatchIdLabel = "|en|BATCH ID";
inline constexpr const char* kRupLabel = "|en|RUP";
inline constexpr const char* kOperationLabel = "|en|OPERATION";
inline constexpr const char* kPhaseLabel = "|en|PHASE";
// The batch id is four bytes; the other three batch fields are two bytes.
template <const auto& V>
inline constexpr const VariableRecord& BATCHBatchId = kBatchField<V.header.ids.BATCHBatchId, kBatchIdLabel, 4>;
// Two bytes.
template <const auto& V>
inline constexpr const VariableRecord& BATCHRUP = kBatchField<V.header.ids.BATCHRUP, kRupLabel, 2>;
// Two bytes.
template <const auto& V>
inline constexpr const VariableRecord& BATCHOperation = kBatchField<V.header.ids.BATCHOperation, kOperationLabel, 2>;
// Two bytes.
template <const auto& V>
inline constexpr const VariableRecord& BATCHPhase = kBatchField<V.header.ids.BATCHPhase, kPhaseLabel, 2>;

// ---- the alarm records: template over a view whose data has `alarms`, and
// the record's place among them

template <const auto& V, int R>
inline constexpr VariableRecord ALMUnacknowledge{
    .id = V.alarms[R].ids.Unacknowledge,
    .order = VarOrder::Manufacturer,
    .label = V.alarms[R].unacknowledgeLabel,
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 1},
    .handling = readOnly(),
};
// A read-only enumeration with indices 0 and 1 of kViewAlarmStateTable.
template <const auto& V, int R>
inline constexpr VariableRecord ALMAlarmState{
    .id = V.alarms[R].ids.AlarmState,
    .order = VarOrder::Manufacturer,
    .label = "|en|ALARM STATE",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 1, .rows = kViewAlarmStateTable},
    .handling = readOnly(),
};
// A ViewTimeStamp of size 1. Its handling is whatever V.alarms[R] supplies, so one record's stamp
// can be handled differently from another's.
template <const auto& V, int R>
inline constexpr VariableRecord ALMTimeStamp{
    .id = V.alarms[R].ids.TimeStamp,
    .order = VarOrder::Manufacturer,
    .label = "|en|TIME STAMP",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::ViewTimeStamp, .size = 1},
    .handling = V.alarms[R].timeStampHandling,
};
// A two-byte read-only unsigned with no default.
template <const auto& V, int R>
inline constexpr VariableRecord ALMSubcode{
    .id = V.alarms[R].ids.Subcode,
    .order = VarOrder::Manufacturer,
    .label = "|en|SUBCODE",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 2},
    .handling = readOnly(),
};
// A read-only float with no default.
template <const auto& V, int R>
inline constexpr VariableRecord ALMValue{
    .id = V.alarms[R].ids.Value,
    .order = VarOrder::Manufacturer,
    .label = "|en|VALUE",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::Float},
    .handling = readOnly(),
};

// Registers the header's records and the four alarm records'.
template <const auto& V>
void registerHeader(AttributeTableWriter& w)
{
// Registers only the header list. The alarm records are added by registerAlarmRecords, which
// registerView calls after its own members.
#define FB_VIEW_ADD(P, m) w.add(m<V>);
    // Expands to 28 adds in FB_VIEW_HEADER_MEMBERS order.
    FB_VIEW_HEADER_MEMBERS(FB_VIEW_ADD, _)
#undef FB_VIEW_ADD
}

// Adds one record's five fields. R indexes V.alarms, so it must lie from 0 to 3; being a constant,
// an index outside that range fails to compile.
template <const auto& V, int R>
void registerAlarmRecord(AttributeTableWriter& w)
{
    w.add(ALMUnacknowledge<V, R>);
    w.add(ALMAlarmState<V, R>);
    w.add(ALMTimeStamp<V, R>);
    w.add(ALMSubcode<V, R>);
    w.add(ALMValue<V, R>);
}

// Adds the four records, 20 fields in all, in FbViewAlarm order from high-high to low-low.
template <const auto& V>
void registerAlarmRecords(AttributeTableWriter& w)
{
    // kHiHiAlm is 0, so V.alarms[0] is registered first.
    registerAlarmRecord<V, kHiHiAlm>(w);
    registerAlarmRecord<V, kHiAlm>(w);
    registerAlarmRecord<V, kLoAlm>(w);
    // kLoLoAlm is 3, the last element of alarms[4].
    registerAlarmRecord<V, kLoLoAlm>(w);
}

}  // namespace fb_view
