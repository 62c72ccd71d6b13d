// The parameters of the manufacturer views, as X-macro lists: one row per
// parameter, in the order of its index, which is also the order of the
// view's read/write command pairs and of the entries of its block menu.
//
// Names: view V, parameter P. A single-valued parameter is the variable
// V_P; a record is one variable per member, V_P<suffix>, shown through its
// record menu VP. The commands are read_V_P and write_V_P.
//
// A row is X(V, P, KIND, AT, LABEL):
//   KIND   ONE for a single variable, or the record kind (the member list
//          VIEW_MEMBERS_<KIND> below);
//   AT     where the pair addresses the parameter, a ViewPairAddress
//          (both(...) when read and write share it);
//   LABEL  the label of the record's menu (unused for ONE).
// clang-format off
#pragma once

#include "fillers.h"
#include "shared/parameter_commands.h"

namespace views {

// Where a pair addresses its parameter (on the view's block item or on a
// slot: onBlock, onSlot), for the read and the write command.
struct ViewPairAddress {
    ParameterAddress read;
    ParameterAddress write;
};
constexpr ViewPairAddress both(ParameterAddress a) { return {a, a}; }
constexpr ViewPairAddress readWrite(ParameterAddress read, ParameterAddress write) { return {read, write}; }

// One analog-input view's own data: its block item, and where its OUT_SCALE
// write command addresses the parameter (on the block like the read, or on
// an absolute slot).
struct AiViewData {
    ItemId block;
    ParameterAddress outScaleWrite;
};
inline constexpr AiViewData kAI1View{.block = item::AI_1, .outScaleWrite = onBlock(item::AI_1, 12)};
inline constexpr AiViewData kAI2View{.block = item::AI_2, .outScaleWrite = onSlot(2, 28)};
inline constexpr AiViewData kAI3View{.block = item::AI_3, .outScaleWrite = onBlock(item::AI_3, 12)};
inline constexpr AiViewData kAI4View{.block = item::AI_4, .outScaleWrite = onBlock(item::AI_4, 12)};

// One totalizer view's block item.
struct TotViewData {
    ItemId block;
};
inline constexpr TotViewData kTOT1View{.block = item::TOT_1};
inline constexpr TotViewData kTOT2View{.block = item::TOT_2};

}  // namespace views

// ---- record kinds: the member suffixes in transfer order, M(V, P, suffix, mask)

#define VIEW_MEMBERS_BLOCK_OBJECT(M, V, P) \
    M(V, P, Reserved, 0) M(V, P, BlockObject, 0) M(V, P, ParentClass, 0) M(V, P, Class, 0) \
    M(V, P, DDReference, 0) M(V, P, DDRevision, 0) M(V, P, Profile, 0) M(V, P, ProfileRevision, 0) \
    M(V, P, ExecutionTime, 0) M(V, P, NumberOfParameters, 0) M(V, P, AddressofVIEW_1, 0) \
    M(V, P, NumberOfViews, 0)
#define VIEW_MEMBERS_MODE(M, V, P) M(V, P, Actual, 0) M(V, P, Permitted, 0) M(V, P, Normal, 0)
#define VIEW_MEMBERS_ALARM_SUM(M, V, P) \
    M(V, P, Current, 0) M(V, P, Unacknowledged, 0) M(V, P, Unreported, 0) M(V, P, Disabled, 0)
#define VIEW_MEMBERS_BATCH(M, V, P) M(V, P, BatchId, 0) M(V, P, RUP, 0) M(V, P, Operation, 0) M(V, P, Phase, 0)
#define VIEW_MEMBERS_VALUE_STATUS(M, V, P) \
    M(V, P, Value, 0) M(V, P, StatusQuality, kStatusQualityMask) M(V, P, StatusLimit, kStatusLimitMask)
#define VIEW_MEMBERS_PV_SCALE(M, V, P) M(V, P, ValueEU100, 0) M(V, P, ValueEU0, 0)
#define VIEW_MEMBERS_OUT_SCALE(M, V, P) M(V, P, EU100, 0) M(V, P, EU0, 0) M(V, P, UnitsIndex, 0) M(V, P, Decimalpoint, 0)
#define VIEW_MEMBERS_ALARM(M, V, P) \
    M(V, P, Unacknowledge, 0) M(V, P, AlarmState, 0) M(V, P, TimeStamp, 0) M(V, P, Subcode, 0) M(V, P, Value, 0)
// The status before the value, the reverse of VALUE_STATUS.
#define VIEW_MEMBERS_SIMULATE(M, V, P) \
    M(V, P, SimulateStatusQuality, kStatusQualityMask) M(V, P, SimulateStatusLimit, kStatusLimitMask) \
    M(V, P, SimulateValue, 0) M(V, P, SimulateEnabled, 0)

// A single-valued parameter: the variable itself (the empty suffix).
#define VIEW_MEMBERS_ONE(M, V, P) M(V, P, , 0)

// Whether a kind is a record (shown through its record menu) or ONE.
#define VIEW_FORM_ONE ONE
#define VIEW_FORM_BLOCK_OBJECT RECORD
#define VIEW_FORM_MODE RECORD
#define VIEW_FORM_ALARM_SUM RECORD
#define VIEW_FORM_BATCH RECORD
#define VIEW_FORM_VALUE_STATUS RECORD
#define VIEW_FORM_PV_SCALE RECORD
#define VIEW_FORM_OUT_SCALE RECORD
#define VIEW_FORM_ALARM RECORD
#define VIEW_FORM_SIMULATE RECORD
#define VIEW_CAT_(a, b) a##b
#define VIEW_CAT(a, b) VIEW_CAT_(a, b)
// NAME_ONE or NAME_RECORD by the form of KIND.
#define VIEW_BY_FORM(NAME, KIND) VIEW_CAT(NAME, VIEW_FORM_##KIND)

// ---- the views ----------------------------------------------------------------

#define VIEW_PHY_AT(n) views::both(onBlock(item::PHY_1, n))
#define VIEW_PHY_SLOT0(n) views::both(onSlot(0, n))

// The physical-block view (one view; no copies). The last five pairs are
// addressed on slot 0; STATELOCKING and HW_SW_BUS_ADRESSING share index 89.
#define VIEW_PHY_PARAMETERS(X, V) \
    X(V, BLOCK_OBJECT, BLOCK_OBJECT, VIEW_PHY_AT(0), "BLOCK_OBJECT") \
    X(V, ST_REV, ONE, VIEW_PHY_AT(1), ) \
    X(V, TAG_DESC, ONE, VIEW_PHY_AT(2), ) \
    X(V, STRATEGY, ONE, VIEW_PHY_AT(3), ) \
    X(V, ALERT_KEY, ONE, VIEW_PHY_AT(4), ) \
    X(V, TARGET_MODE, ONE, VIEW_PHY_AT(5), ) \
    X(V, MODE_BLK, MODE, VIEW_PHY_AT(6), "MODE_BLK") \
    X(V, ALARM_SUM, ALARM_SUM, VIEW_PHY_AT(7), "ALARM_SUM") \
    X(V, SOFTWARE_REVISION, ONE, VIEW_PHY_AT(8), ) \
    X(V, HARDWARE_REVISION, ONE, VIEW_PHY_AT(9), ) \
    X(V, DEVICE_MAN_ID, ONE, VIEW_PHY_AT(10), ) \
    X(V, DEVICE_ID, ONE, VIEW_PHY_AT(11), ) \
    X(V, DEVICE_SER_NUM, ONE, VIEW_PHY_AT(12), ) \
    X(V, DIAGNOSIS, ONE, VIEW_PHY_AT(13), ) \
    X(V, DIAGNOSIS_EXT, ONE, VIEW_PHY_AT(14), ) \
    X(V, DIAGNOSIS_MASK, ONE, VIEW_PHY_AT(15), ) \
    X(V, DIAGNOSIS_MASK_EXT, ONE, VIEW_PHY_AT(16), ) \
    X(V, DEVICE_CERTIFICATION, ONE, VIEW_PHY_AT(17), ) \
    X(V, WRITE_LOCKING, ONE, VIEW_PHY_AT(18), ) \
    X(V, FACTORY_RESET, ONE, VIEW_PHY_AT(19), ) \
    X(V, DESCRIPTOR, ONE, VIEW_PHY_AT(20), ) \
    X(V, DEVICE_MESSAGE, ONE, VIEW_PHY_AT(21), ) \
    X(V, DEVICE_INSTAL_DATE, ONE, VIEW_PHY_AT(22), ) \
    X(V, IDENT_NUMBER_SELECTOR, ONE, VIEW_PHY_AT(24), ) \
    X(V, HW_WRITE_PROTECTION, ONE, VIEW_PHY_AT(25), ) \
    X(V, PHY_FEATURE, ONE, VIEW_PHY_AT(26), ) \
    X(V, PHY_ACTUAL_ERROR_CODE, ONE, VIEW_PHY_AT(38), ) \
    X(V, PHY_LAST_ERROR_CODE, ONE, VIEW_PHY_AT(39), ) \
    X(V, PHY_UPDOWN_FEAT_SUPP, ONE, VIEW_PHY_AT(40), ) \
    X(V, PHY_DEV_BUS_ADDR, ONE, VIEW_PHY_AT(43), ) \
    X(V, PHY_SET_UNIT_TO_BUS, ONE, VIEW_PHY_AT(45), ) \
    X(V, PHY_LOCAL_DISPLAY_INPUT, ONE, VIEW_PHY_AT(46), ) \
    X(V, PHY_PROFILE_REVISION, ONE, VIEW_PHY_AT(48), ) \
    X(V, PHY_CLEAR_LAST_ERROR, ONE, VIEW_PHY_AT(49), ) \
    X(V, PHY_IDENTNUMBER, ONE, VIEW_PHY_AT(50), ) \
    X(V, PHY_CHECK_CFG, ONE, VIEW_PHY_AT(51), ) \
    X(V, VERSIONINFOORDERCODE, ONE, VIEW_PHY_AT(53), ) \
    X(V, PHY_DEV_BUS_ADDR_CONFIG, ONE, VIEW_PHY_SLOT0(86), ) \
    X(V, PHY_DEVICETYPESTORED, ONE, VIEW_PHY_SLOT0(87), ) \
    X(V, PHY_ACCESSCODE, ONE, VIEW_PHY_SLOT0(88), ) \
    X(V, PHY_STATELOCKING, ONE, VIEW_PHY_SLOT0(89), ) \
    X(V, PHY_HW_SW_BUS_ADRESSING, ONE, VIEW_PHY_SLOT0(89), )

#define VIEW_AI_AT(V, n) views::both(onBlock(views::k##V##View.block, n))

// The four analog-input views (V = AI1 .. AI4). OUT_SCALE's write command
// goes where the view's data says; the alarm-summary and simulation menus
// are labelled with the view's prefix.
#define VIEW_AI_PARAMETERS(X, V) \
    X(V, BLOCK_OBJECT, BLOCK_OBJECT, VIEW_AI_AT(V, 0), "BLOCK_OBJECT") \
    X(V, ST_REV, ONE, VIEW_AI_AT(V, 1), ) \
    X(V, TAG_DESC, ONE, VIEW_AI_AT(V, 2), ) \
    X(V, STRATEGY, ONE, VIEW_AI_AT(V, 3), ) \
    X(V, ALERT_KEY, ONE, VIEW_AI_AT(V, 4), ) \
    X(V, TARGET_MODE, ONE, VIEW_AI_AT(V, 5), ) \
    X(V, MODE_BLK, MODE, VIEW_AI_AT(V, 6), "MODE_BLK") \
    X(V, ALARM_SUM, ALARM_SUM, VIEW_AI_AT(V, 7), #V " ALARM_SUM") \
    X(V, BATCH, BATCH, VIEW_AI_AT(V, 8), "BATCH") \
    X(V, OUT, VALUE_STATUS, VIEW_AI_AT(V, 10), "OUT") \
    X(V, PV_SCALE, PV_SCALE, VIEW_AI_AT(V, 11), "PV_SCALE") \
    X(V, OUT_SCALE, OUT_SCALE, \
      views::readWrite(onBlock(views::k##V##View.block, 12), views::k##V##View.outScaleWrite), "OUT_SCALE") \
    X(V, LIN_TYPE, ONE, VIEW_AI_AT(V, 13), ) \
    X(V, CHANNEL, ONE, VIEW_AI_AT(V, 14), ) \
    X(V, PV_FTIME, ONE, VIEW_AI_AT(V, 16), ) \
    X(V, FSAFE_TYPE, ONE, VIEW_AI_AT(V, 17), ) \
    X(V, FSAFE_VALUE, ONE, VIEW_AI_AT(V, 18), ) \
    X(V, ALARM_HYS, ONE, VIEW_AI_AT(V, 19), ) \
    X(V, HI_HI_LIM, ONE, VIEW_AI_AT(V, 21), ) \
    X(V, HI_LIM, ONE, VIEW_AI_AT(V, 23), ) \
    X(V, LO_LIM, ONE, VIEW_AI_AT(V, 25), ) \
    X(V, LO_LO_LIM, ONE, VIEW_AI_AT(V, 27), ) \
    X(V, HI_HI_ALM, ALARM, VIEW_AI_AT(V, 30), "HI_HI_ALM") \
    X(V, HI_ALM, ALARM, VIEW_AI_AT(V, 31), "HI_ALM") \
    X(V, LO_ALM, ALARM, VIEW_AI_AT(V, 32), "LO_ALM") \
    X(V, LO_LO_ALM, ALARM, VIEW_AI_AT(V, 33), "LO_LO_ALM") \
    X(V, SIMULATE, SIMULATE, VIEW_AI_AT(V, 34), #V " SIMULATE") \
    X(V, OUT_UNIT_TEXT, ONE, VIEW_AI_AT(V, 35), )

#define VIEW_TOT_AT(V, n) views::both(onBlock(views::k##V##View.block, n))

// The two totalizer views (V = TOT1, TOT2): the totalizer's own parameters
// follow TOTAL from index 11 without a gap.
#define VIEW_TOT_PARAMETERS(X, V) \
    X(V, BLOCK_OBJECT, BLOCK_OBJECT, VIEW_TOT_AT(V, 0), "BLOCK_OBJECT") \
    X(V, ST_REV, ONE, VIEW_TOT_AT(V, 1), ) \
    X(V, TAG_DESC, ONE, VIEW_TOT_AT(V, 2), ) \
    X(V, STRATEGY, ONE, VIEW_TOT_AT(V, 3), ) \
    X(V, ALERT_KEY, ONE, VIEW_TOT_AT(V, 4), ) \
    X(V, TARGET_MODE, ONE, VIEW_TOT_AT(V, 5), ) \
    X(V, MODE_BLK, MODE, VIEW_TOT_AT(V, 6), "MODE_BLK") \
    X(V, ALARM_SUM, ALARM_SUM, VIEW_TOT_AT(V, 7), "ALARM_SUM") \
    X(V, BATCH, BATCH, VIEW_TOT_AT(V, 8), "BATCH") \
    X(V, TOTAL, VALUE_STATUS, VIEW_TOT_AT(V, 10), "TOTAL") \
    X(V, UNIT_TOT, ONE, VIEW_TOT_AT(V, 11), ) \
    X(V, CHANNEL, ONE, VIEW_TOT_AT(V, 12), ) \
    X(V, SET_TOT, ONE, VIEW_TOT_AT(V, 13), ) \
    X(V, MODE_TOT, ONE, VIEW_TOT_AT(V, 14), ) \
    X(V, FAIL_TOT, ONE, VIEW_TOT_AT(V, 15), ) \
    X(V, PRESET_TOT, ONE, VIEW_TOT_AT(V, 16), ) \
    X(V, ALARM_HYS, ONE, VIEW_TOT_AT(V, 17), ) \
    X(V, HI_HI_LIM, ONE, VIEW_TOT_AT(V, 18), ) \
    X(V, HI_LIM, ONE, VIEW_TOT_AT(V, 19), ) \
    X(V, LO_LIM, ONE, VIEW_TOT_AT(V, 20), ) \
    X(V, LO_LO_LIM, ONE, VIEW_TOT_AT(V, 21), ) \
    X(V, HI_HI_ALM, ALARM, VIEW_TOT_AT(V, 22), "HI_HI_ALM") \
    X(V, HI_ALM, ALARM, VIEW_TOT_AT(V, 23), "HI_ALM") \
    X(V, LO_ALM, ALARM, VIEW_TOT_AT(V, 24), "LO_ALM") \
    X(V, LO_LO_ALM, ALARM, VIEW_TOT_AT(V, 25), "LO_LO_ALM")
// clang-format on
