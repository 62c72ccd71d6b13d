// Group 1: the measurement settings (calibration factor, low-flow cut-off,
// measurement mode, flow direction, zero point, nominal size), all writable
// under the lock rule.
#include "transducer_mfr/grp01_to_11_section.h"
#include "shared/lock_rules.h"
#include "shared/system_units.h"

namespace {

const VariableRecord TRD1_CALIBR_FACTOR{
    .id = item::TRD1_CALIBR_FACTOR,
    .order = VarOrder::Manufacturer,
    .label = "|en|CALIBR_FACTOR",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(1.0)},
    .handling = writeWhen(kLockRule),
};

// The cut-off shows the unit of the quantity it is assigned to (group 11):
// volume flow or flow velocity; off or anything else leaves the unit empty.
const UnitCase kLowFlowCutoffUnitCases[] = {
    {61457 /* VOLUME FLOW */, nullptr, &kSystemVolumeFlowUnit},
    {61580 /* FLOW VELOCITY */, nullptr, &kSystemFlowSpeedUnit},
};
const UnitSelect kLowFlowCutoffUnit{.selector = item::TRD11_PROCPARAASSIGNLOWFLOW, .cases = kLowFlowCutoffUnitCases};
const VariableRecord TRD1_LOW_FLOW_CUTOFF{
    .id = item::TRD1_LOW_FLOW_CUTOFF,
    .order = VarOrder::Manufacturer,
    .label = "|en|LOW FLOW CUTOFF",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(1.0)},
    .handling = writeWhen(kLockRule),
    .unit = selectedUnit(kLowFlowCutoffUnit),
};

const EnumRow TRD1_MEASUREMENT_MODE_rows[] = {
    {0, "|en|UNIDIRECTIONAL"},
    {1, "|en|BIDIRECTIONAL"},
};
const VariableRecord TRD1_MEASUREMENT_MODE{
    .id = item::TRD1_MEASUREMENT_MODE,
    .order = VarOrder::Manufacturer,
    .label = "|en|MEASUREMENT MODE",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 1, .rows = TRD1_MEASUREMENT_MODE_rows},
    .handling = writeWhen(kLockRule),
};
const EnumRow TRD1_FLOW_DIRECTION_rows[] = {
    {0, "|en|FORWARD"},
    {1, "|en|REVERSE"},
};
const VariableRecord TRD1_FLOW_DIRECTION{
    .id = item::TRD1_FLOW_DIRECTION,
    .order = VarOrder::Manufacturer,
    .label = "|en|FLOW DIRECTION",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 1, .rows = TRD1_FLOW_DIRECTION_rows, .def = intValue(0)},
    .handling = writeWhen(kLockRule),
};

// The zero point's unit comes from TRD1_ZERO_POINT_UNIT through a unit relation.
const VariableRecord TRD1_ZERO_POINT{
    .id = item::TRD1_ZERO_POINT,
    .order = VarOrder::Manufacturer,
    .label = "|en|ZERO POINT",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(0.0)},
    .handling = writeWhen(kLockRule),
};
const EnumRow TRD1_ZERO_POINT_ADJUST_rows[] = {
    {0, "|en|CANCEL"},
    {1, "|en|EXECUTE"},
};
const VariableRecord TRD1_ZERO_POINT_ADJUST{
    .id = item::TRD1_ZERO_POINT_ADJUST,
    .order = VarOrder::Manufacturer,
    .label = "|en|ZERO POINT ADJUST",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 1, .rows = TRD1_ZERO_POINT_ADJUST_rows},
    .handling = writeWhen(kLockRule),
};
// One unit code, described by an empty English text.
const EnumRow TRD1_ZERO_POINT_UNIT_rows[] = {
    {1062, "|en|"},
};
const VariableRecord TRD1_ZERO_POINT_UNIT{
    .id = item::TRD1_ZERO_POINT_UNIT,
    .order = VarOrder::Manufacturer,
    .label = "|en|ZERO POINT UNIT",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 1062, .rows = TRD1_ZERO_POINT_UNIT_rows},
    .handling = writeWhen(kLockRule),
};

// The nominal size puts its unit after the data type and default, last.
const VariableRecord TRD1_NOMINAL_SIZE{
    .id = item::TRD1_NOMINAL_SIZE,
    .order = VarOrder::ManufacturerUnitAfterType,
    .label = "|en|NOMINAL SIZE",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(0.0)},
    .handling = writeWhen(kLockRule),
    .unit = selectedUnit(kSystemNominalDiameterUnit),
};
// METER only in the administrator access state.
const EnumRow TRD1_NOMINAL_SIZE_UNITS_rows[] = {
    {1013, "|en|MILLIMETER"},
    {1019, "|en|INCH"},
    {.value = 1010, .text = "|en|METER", .when = &kAdministratorAccess},
};
const VariableRecord TRD1_NOMINAL_SIZE_UNITS{
    .id = item::TRD1_NOMINAL_SIZE_UNITS,
    .order = VarOrder::Manufacturer,
    .label = "|en|NOMINAL SIZE UNITS",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 1019, .rows = TRD1_NOMINAL_SIZE_UNITS_rows, .def = intValue(1013)},
    .handling = writeWhen(kLockRule),
};

}  // namespace

void registerGrp01Measurement(AttributeTableWriter& w)
{
    w.add(TRD1_CALIBR_FACTOR);
    w.add(TRD1_LOW_FLOW_CUTOFF);
    w.add(TRD1_MEASUREMENT_MODE);
    w.add(TRD1_FLOW_DIRECTION);
    w.add(TRD1_ZERO_POINT);
    w.add(TRD1_ZERO_POINT_ADJUST);
    w.add(TRD1_ZERO_POINT_UNIT);
    w.add(TRD1_NOMINAL_SIZE);
    w.add(TRD1_NOMINAL_SIZE_UNITS);
}
