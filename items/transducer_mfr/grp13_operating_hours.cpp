// Group 13, supervision: the group's EEPROM-error byte, the alarm delay and
// the two operating-hour counters. The device counts in seconds; after a read
// a counter's post-read method writes it in hours into its host-local float
// copy. The two read methods re-read the counters with the system condition.
#include "fillers.h"
#include "item_ids.h"
#include "shared/eeprom_error.h"
#include "shared/lock_rules.h"
#include "transducer_mfr/grp12_to_24_section.h"

namespace {

constexpr Range kAlarmDelayRange{.min = intValue(0), .max = intValue(100)};

constexpr ItemId kTotalHoursActions[] = {item::method_INT2FLOAT_a};
constexpr ItemId kHoursSinceResetActions[] = {item::method_INT2FLOAT_b};

const VariableRecord TRD13_SUPERVISIONEEPROMERROR = eepromErrorVariable(item::TRD13_SUPERVISIONEEPROMERROR);
const VariableRecord TRD13_SUPERVISIONALARMDELAY{
    .id = item::TRD13_SUPERVISIONALARMDELAY,
    .order = VarOrder::Manufacturer,
    .label = "|en|ALARM DELAY|de|ALARM VERZÖGER.|fr|TEMPORISAT.ALARM|it|RITARDO ALLARME",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .format = "4.0f", .range = &kAlarmDelayRange, .def = doubleValue(0.0)},
    .handling = writeWhen(kLockRule),
    .unit = constantUnit("|en|s")};
// The hour values show two decimals; their edit format stays the standard one.
const VariableRecord TRD13_SUPERVISIONOPERATIONHOURS{
    .id = item::TRD13_SUPERVISIONOPERATIONHOURS,
    .order = VarOrder::Manufacturer,
    .label = "|en|OPERATION HOURS|de|BETRIEBSSTUNDEN|fr|TEMPS DE FONCTI.|it|ORE DI LAVORO",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 4, .format = "7.2f", .formatDisplayOnly = true, .def = intValue(0)},
    .handling = readOnly(),
    .postRead = kTotalHoursActions};
const VariableRecord TRD13_SUPERVISIONOPERATIONHOURS_local{
    .id = item::TRD13_SUPERVISIONOPERATIONHOURS_local,
    .order = VarOrder::Manufacturer,
    .label = "|en|OPERATION HOURS|de|BETRIEBSSTUNDEN|fr|TEMPS DE FONCTI.|it|ORE DI LAVORO",
    .classMask = bit(9) | bit(12),
    .type = {.code = TypeCode::Float, .format = "7.2f", .formatDisplayOnly = true, .def = doubleValue(0.0)},
    .handling = readOnly()};
// Unlike the total counter: class bit 10 as well, and no own format.
const VariableRecord TRD13_SUPERVISIONOPERATIONHOURSSINCERESET{
    .id = item::TRD13_SUPERVISIONOPERATIONHOURSSINCERESET,
    .order = VarOrder::Manufacturer,
    .label = "|en|HRS. SINCE RESET|de|h SEIT AUFSTART.|fr|FONC. DEPUIS RAZ|it|ORE ULTIMO RESET",
    .classMask = bit(9) | bit(10) | bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 4, .def = intValue(0)},
    .handling = readOnly(),
    .postRead = kHoursSinceResetActions};
const VariableRecord TRD13_SUPERVISIONOPERATIONHOURSSINCERESET_local{
    .id = item::TRD13_SUPERVISIONOPERATIONHOURSSINCERESET_local,
    .order = VarOrder::Manufacturer,
    .label = "|en|HRS. SINCE RESET|de|h SEIT AUFSTART.|fr|FONC. DEPUIS RAZ|it|ORE ULTIMO RESET",
    .classMask = bit(9) | bit(12),
    .type = {.code = TypeCode::Float, .format = "7.2f", .formatDisplayOnly = true, .def = doubleValue(0.0)},
    .handling = readOnly()};

// The conversions put their access after the label; the two read methods put
// it first, and share one label.
const MethodItemRecord method_INT2FLOAT_a{.id = item::method_INT2FLOAT_a,
                                          .access = 0,
                                          .accessAt = MethodItemRecord::AccessAt::AfterLabel,
                                          .label = "method_INT2FLOAT_a"};
const MethodItemRecord read_SUPERVISIONOPERATIONHOURS{.id = item::read_SUPERVISIONOPERATIONHOURS,
                                                      .access = 1,
                                                      .accessAt = MethodItemRecord::AccessAt::First,
                                                      .label = "read_operationhours"};
const MethodItemRecord read_SUPERVISIONOPERATIONHOURSSINCERESET{
    .id = item::read_SUPERVISIONOPERATIONHOURSSINCERESET,
    .access = 1,
    .accessAt = MethodItemRecord::AccessAt::First,
    .label = "read_operationhours"};
const MethodItemRecord method_INT2FLOAT_b{.id = item::method_INT2FLOAT_b,
                                          .access = 0,
                                          .accessAt = MethodItemRecord::AccessAt::AfterLabel,
                                          .label = "method_INT2FLOAT_b"};

}  // namespace

void registerGrp13OperatingHours(AttributeTableWriter& w)
{
    w.add(TRD13_SUPERVISIONEEPROMERROR);
    w.add(TRD13_SUPERVISIONALARMDELAY);
    w.add(TRD13_SUPERVISIONOPERATIONHOURS);
    w.add(TRD13_SUPERVISIONOPERATIONHOURS_local);
    w.add(TRD13_SUPERVISIONOPERATIONHOURSSINCERESET);
    w.add(TRD13_SUPERVISIONOPERATIONHOURSSINCERESET_local);
    w.add(method_INT2FLOAT_a);
    w.add(read_SUPERVISIONOPERATIONHOURS);
    w.add(read_SUPERVISIONOPERATIONHOURSSINCERESET);
    w.add(method_INT2FLOAT_b);
}
