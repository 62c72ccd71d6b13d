// The unit-code selection variables of the transducer's manufacturer groups:
// host-local enumerated variables (class bit 12) named after a value variable
// with the ending _UNIT, each offering the whole unit-code enumeration. No
// command transfers them and nothing reads them; they differ in their label
// alone, the item's name with an S appended.
#include "fillers.h"
#include "shared/unit_code_table.h"
#include "unitcodes/unitcodes.h"

namespace {

// Enumerated, two bytes; the largest code is the maximum index; no default.
constexpr TypeSpec kUnitCodeSelectionType{.code = TypeCode::Enumerated, .size = 2, .maxIndex = 63259, .rows = kUnitCodeTable};

// Each record here sets the same four fields: id, label, class mask and type. A renamed id
// therefore needs its label renamed with it. All records share kUnitCodeSelectionType, so a change
// to its table, size or maximum index reaches all 46 variables at once. If kUnitCodeTable gains a
// larger code, maxIndex has to follow it.
constexpr VariableRecord TRD1_LOW_FLOW_CUTOFF_UNIT{
    .id = item::TRD1_LOW_FLOW_CUTOFF_UNIT,
    .label = "|en|TRD1_LOW_FLOW_CUTOFF_UNITS",
    .classMask = bit(12),
    .type = kUnitCodeSelectionType};
// Group 1 has two of these variables, named after LOW_FLOW_CUTOFF and TRD_ELECTRONIC_TEMPERATURE.
constexpr VariableRecord TRD1_TRD_ELECTRONIC_TEMPERATURE_UNIT{
    .id = item::TRD1_TRD_ELECTRONIC_TEMPERATURE_UNIT,
    .label = "|en|TRD1_TRD_ELECTRONIC_TEMPERATURE_UNITS",
    .classMask = bit(12),
    .type = kUnitCodeSelectionType};
// Group 7 holds three, named after MEASVARVOLFLOW, MEASVARSOUNDVELOCITY and MEASVARFLOWVELOCITY
// with _UNIT added.
constexpr VariableRecord TRD7_MEASVARVOLFLOW_UNIT{
    .id = item::TRD7_MEASVARVOLFLOW_UNIT,
    .label = "|en|TRD7_MEASVARVOLFLOW_UNITS",
    .classMask = bit(12),
    .type = kUnitCodeSelectionType};
constexpr VariableRecord TRD7_MEASVARSOUNDVELOCITY_UNIT{
    .id = item::TRD7_MEASVARSOUNDVELOCITY_UNIT,
    .label = "|en|TRD7_MEASVARSOUNDVELOCITY_UNITS",
    .classMask = bit(12),
    .type = kUnitCodeSelectionType};
constexpr VariableRecord TRD7_MEASVARFLOWVELOCITY_UNIT{
    .id = item::TRD7_MEASVARFLOWVELOCITY_UNIT,
    .label = "|en|TRD7_MEASVARFLOWVELOCITY_UNITS",
    .classMask = bit(12),
    .type = kUnitCodeSelectionType};
// Group 9 holds two, named after HMIHUNDREDPERCENTVAL and its LINE2 variant.
constexpr VariableRecord TRD9_HMIHUNDREDPERCENTVAL_UNIT{
    .id = item::TRD9_HMIHUNDREDPERCENTVAL_UNIT,
    .label = "|en|TRD9_HMIHUNDREDPERCENTVAL_UNITS",
    .classMask = bit(12),
    .type = kUnitCodeSelectionType};
constexpr VariableRecord TRD9_HMIHUNDREDPERCENTVALLINE2_UNIT{
    .id = item::TRD9_HMIHUNDREDPERCENTVALLINE2_UNIT,
    .label = "|en|TRD9_HMIHUNDREDPERCENTVALLINE2_UNITS",
    .classMask = bit(12),
    .type = kUnitCodeSelectionType};
// Group 11 holds two. The value variable behind the second, TRD11_PROCPARALOWFLOWCUTONVAL, is also
// reachable as the member copyTRD11_PROCPARALOWFLOWCUTONVAL of collection phy. This selection
// variable itself is not a row of that collection.
constexpr VariableRecord TRD11_PROCPARAREFERENCETEMP_UNIT{
    .id = item::TRD11_PROCPARAREFERENCETEMP_UNIT,
    .label = "|en|TRD11_PROCPARAREFERENCETEMP_UNITS",
    .classMask = bit(12),
    .type = kUnitCodeSelectionType};
constexpr VariableRecord TRD11_PROCPARALOWFLOWCUTONVAL_UNIT{
    .id = item::TRD11_PROCPARALOWFLOWCUTONVAL_UNIT,
    .label = "|en|TRD11_PROCPARALOWFLOWCUTONVAL_UNITS",
    .classMask = bit(12),
    .type = kUnitCodeSelectionType};
// Group 13 has a single variable, named after SUPERVISIONSIMVAL.
constexpr VariableRecord TRD13_SUPERVISIONSIMVAL_UNIT{
    .id = item::TRD13_SUPERVISIONSIMVAL_UNIT,
    .label = "|en|TRD13_SUPERVISIONSIMVAL_UNITS",
    .classMask = bit(12),
    .type = kUnitCodeSelectionType};
// Group 15 is the largest, with 27 variables in four sets: a TEMPELECT set of five, a VOLFLOWCH1
// set of eight, a FLOWVELCH1 set of eight and a SOUNDVELCH1 set of six.
constexpr VariableRecord TRD15_MAINTSONICACTTEMPELECT_UNIT{
    .id = item::TRD15_MAINTSONICACTTEMPELECT_UNIT,
    .label = "|en|TRD15_MAINTSONICACTTEMPELECT_UNITS",
    .classMask = bit(12),
    .type = kUnitCodeSelectionType};
constexpr VariableRecord TRD15_MAINTSONICMINTEMPELECT_UNIT{
    .id = item::TRD15_MAINTSONICMINTEMPELECT_UNIT,
    .label = "|en|TRD15_MAINTSONICMINTEMPELECT_UNITS",
    .classMask = bit(12),
    .type = kUnitCodeSelectionType};
// The TEMPELECT set names five values: ACT, MIN, MAX, WARNLOWE and WARNHIGH. The id and the label
// both spell WARNLOWE, and the two must stay spelled alike.
constexpr VariableRecord TRD15_MAINTSONICMAXTEMPELECT_UNIT{
    .id = item::TRD15_MAINTSONICMAXTEMPELECT_UNIT,
    .label = "|en|TRD15_MAINTSONICMAXTEMPELECT_UNITS",
    .classMask = bit(12),
    .type = kUnitCodeSelectionType};
constexpr VariableRecord TRD15_MAINTSONICWARNLOWETEMPELECT_UNIT{
    .id = item::TRD15_MAINTSONICWARNLOWETEMPELECT_UNIT,
    .label = "|en|TRD15_MAINTSONICWARNLOWETEMPELECT_UNITS",
    .classMask = bit(12),
    .type = kUnitCodeSelectionType};
constexpr VariableRecord TRD15_MAINTSONICWARNHIGHTEMPELECT_UNIT{
    .id = item::TRD15_MAINTSONICWARNHIGHTEMPELECT_UNIT,
    .label = "|en|TRD15_MAINTSONICWARNHIGHTEMPELECT_UNITS",
    .classMask = bit(12),
    .type = kUnitCodeSelectionType};
// The VOLFLOWCH1 set has eight variables in this order: FACREF, USERREF, ACT, MIN, MAX, HISTORY,
// WARNLEVEL and ACTDEV.
constexpr VariableRecord TRD15_MAINTSONICFACREFVALVOLFLOWCH1_UNIT{
    .id = item::TRD15_MAINTSONICFACREFVALVOLFLOWCH1_UNIT,
    .label = "|en|TRD15_MAINTSONICFACREFVALVOLFLOWCH1_UNITS",
    .classMask = bit(12),
    .type = kUnitCodeSelectionType};
constexpr VariableRecord TRD15_MAINTSONICUSERREFVALVOLFLOWCH1_UNIT{
    .id = item::TRD15_MAINTSONICUSERREFVALVOLFLOWCH1_UNIT,
    .label = "|en|TRD15_MAINTSONICUSERREFVALVOLFLOWCH1_UNITS",
    .classMask = bit(12),
    .type = kUnitCodeSelectionType};
constexpr VariableRecord TRD15_MAINTSONICACTVALVOLFLOWCH1_UNIT{
    .id = item::TRD15_MAINTSONICACTVALVOLFLOWCH1_UNIT,
    .label = "|en|TRD15_MAINTSONICACTVALVOLFLOWCH1_UNITS",
    .classMask = bit(12),
    .type = kUnitCodeSelectionType};
constexpr VariableRecord TRD15_MAINTSONICMINVALVOLFLOWCH1_UNIT{
    .id = item::TRD15_MAINTSONICMINVALVOLFLOWCH1_UNIT,
    .label = "|en|TRD15_MAINTSONICMINVALVOLFLOWCH1_UNITS",
    .classMask = bit(12),
    .type = kUnitCodeSelectionType};
constexpr VariableRecord TRD15_MAINTSONICMAXVALVOLFLOWCH1_UNIT{
    .id = item::TRD15_MAINTSONICMAXVALVOLFLOWCH1_UNIT,
    .label = "|en|TRD15_MAINTSONICMAXVALVOLFLOWCH1_UNITS",
    .classMask = bit(12),
    .type = kUnitCodeSelectionType};
// The history entry carries _HIST before _UNIT, so its id ends in _HIST_UNIT and its label in
// _HIST_UNITS. The FLOWVELCH1 and SOUNDVELCH1 history entries follow the same pattern.
constexpr VariableRecord TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST_UNIT{
    .id = item::TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST_UNIT,
    .label = "|en|TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST_UNITS",
    .classMask = bit(12),
    .type = kUnitCodeSelectionType};
constexpr VariableRecord TRD15_MAINTSONICWARNLEVELVOLFLOWCH1_UNIT{
    .id = item::TRD15_MAINTSONICWARNLEVELVOLFLOWCH1_UNIT,
    .label = "|en|TRD15_MAINTSONICWARNLEVELVOLFLOWCH1_UNITS",
    .classMask = bit(12),
    .type = kUnitCodeSelectionType};
constexpr VariableRecord TRD15_MAINTSONICACTDEVVOLFLOWCH1_UNIT{
    .id = item::TRD15_MAINTSONICACTDEVVOLFLOWCH1_UNIT,
    .label = "|en|TRD15_MAINTSONICACTDEVVOLFLOWCH1_UNITS",
    .classMask = bit(12),
    .type = kUnitCodeSelectionType};
// The FLOWVELCH1 set mirrors the VOLFLOWCH1 set entry for entry, in the same order.
constexpr VariableRecord TRD15_MAINTSONICFACREFFLOWVELCH1_UNIT{
    .id = item::TRD15_MAINTSONICFACREFFLOWVELCH1_UNIT,
    .label = "|en|TRD15_MAINTSONICFACREFFLOWVELCH1_UNITS",
    .classMask = bit(12),
    .type = kUnitCodeSelectionType};
constexpr VariableRecord TRD15_MAINTSONICUSERREFFLOWVELCH1_UNIT{
    .id = item::TRD15_MAINTSONICUSERREFFLOWVELCH1_UNIT,
    .label = "|en|TRD15_MAINTSONICUSERREFFLOWVELCH1_UNITS",
    .classMask = bit(12),
    .type = kUnitCodeSelectionType};
constexpr VariableRecord TRD15_MAINTSONICACTFLOWVELCH1_UNIT{
    .id = item::TRD15_MAINTSONICACTFLOWVELCH1_UNIT,
    .label = "|en|TRD15_MAINTSONICACTFLOWVELCH1_UNITS",
    .classMask = bit(12),
    .type = kUnitCodeSelectionType};
constexpr VariableRecord TRD15_MAINTSONICMINFLOWVELCH1_UNIT{
    .id = item::TRD15_MAINTSONICMINFLOWVELCH1_UNIT,
    .label = "|en|TRD15_MAINTSONICMINFLOWVELCH1_UNITS",
    .classMask = bit(12),
    .type = kUnitCodeSelectionType};
constexpr VariableRecord TRD15_MAINTSONICMAXFLOWVELCH1_UNIT{
    .id = item::TRD15_MAINTSONICMAXFLOWVELCH1_UNIT,
    .label = "|en|TRD15_MAINTSONICMAXFLOWVELCH1_UNITS",
    .classMask = bit(12),
    .type = kUnitCodeSelectionType};
constexpr VariableRecord TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST_UNIT{
    .id = item::TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST_UNIT,
    .label = "|en|TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST_UNITS",
    .classMask = bit(12),
    .type = kUnitCodeSelectionType};
// WARNLEVEL and ACTDEV appear only in the VOLFLOWCH1 and FLOWVELCH1 sets.
constexpr VariableRecord TRD15_MAINTSONICWARNLEVELFLOWVELCH1_UNIT{
    .id = item::TRD15_MAINTSONICWARNLEVELFLOWVELCH1_UNIT,
    .label = "|en|TRD15_MAINTSONICWARNLEVELFLOWVELCH1_UNITS",
    .classMask = bit(12),
    .type = kUnitCodeSelectionType};
constexpr VariableRecord TRD15_MAINTSONICACTDEVFLOWVELCH1_UNIT{
    .id = item::TRD15_MAINTSONICACTDEVFLOWVELCH1_UNIT,
    .label = "|en|TRD15_MAINTSONICACTDEVFLOWVELCH1_UNITS",
    .classMask = bit(12),
    .type = kUnitCodeSelectionType};
// The SOUNDVELCH1 set stops after HISTORY, so it has six variables, with no WARNLEVEL or ACTDEV
// entry.
constexpr VariableRecord TRD15_MAINTSONICFACREFSOUNDVELCH1_UNIT{
    .id = item::TRD15_MAINTSONICFACREFSOUNDVELCH1_UNIT,
    .label = "|en|TRD15_MAINTSONICFACREFSOUNDVELCH1_UNITS",
    .classMask = bit(12),
    .type = kUnitCodeSelectionType};
constexpr VariableRecord TRD15_MAINTSONICUSERREFSOUNDVELCH1_UNIT{
    .id = item::TRD15_MAINTSONICUSERREFSOUNDVELCH1_UNIT,
    .label = "|en|TRD15_MAINTSONICUSERREFSOUNDVELCH1_UNITS",
    .classMask = bit(12),
    .type = kUnitCodeSelectionType};
constexpr VariableRecord TRD15_MAINTSONICACTSOUNDVELCH1_UNIT{
    .id = item::TRD15_MAINTSONICACTSOUNDVELCH1_UNIT,
    .label = "|en|TRD15_MAINTSONICACTSOUNDVELCH1_UNITS",
    .classMask = bit(12),
    .type = kUnitCodeSelectionType};
constexpr VariableRecord TRD15_MAINTSONICMINSOUNDVELCH1_UNIT{
    .id = item::TRD15_MAINTSONICMINSOUNDVELCH1_UNIT,
    .label = "|en|TRD15_MAINTSONICMINSOUNDVELCH1_UNITS",
    .classMask = bit(12),
    .type = kUnitCodeSelectionType};
constexpr VariableRecord TRD15_MAINTSONICMAXSOUNDVELCH1_UNIT{
    .id = item::TRD15_MAINTSONICMAXSOUNDVELCH1_UNIT,
    .label = "|en|TRD15_MAINTSONICMAXSOUNDVELCH1_UNITS",
    .classMask = bit(12),
    .type = kUnitCodeSelectionType};
constexpr VariableRecord TRD15_MAINTSONICHISTORYSOUNDVELCH1_HIST_UNIT{
    .id = item::TRD15_MAINTSONICHISTORYSOUNDVELCH1_HIST_UNIT,
    .label = "|en|TRD15_MAINTSONICHISTORYSOUNDVELCH1_HIST_UNITS",
    .classMask = bit(12),
    .type = kUnitCodeSelectionType};
// Group 16 has one variable, named after SENSSONICCABLELENGTH.
constexpr VariableRecord TRD16_SENSSONICCABLELENGTH_UNIT{
    .id = item::TRD16_SENSSONICCABLELENGTH_UNIT,
    .label = "|en|TRD16_SENSSONICCABLELENGTH_UNITS",
    .classMask = bit(12),
    .type = kUnitCodeSelectionType};
// Groups 20 to 23 each hold the same pair, SERVICESONICSOUNDVELOCITY then SERVICESONICFLOWSPEED,
// for eight variables in all. They differ only in the group number inside id and label.
constexpr VariableRecord TRD20_SERVICESONICSOUNDVELOCITY_UNIT{
    .id = item::TRD20_SERVICESONICSOUNDVELOCITY_UNIT,
    .label = "|en|TRD20_SERVICESONICSOUNDVELOCITY_UNITS",
    .classMask = bit(12),
    .type = kUnitCodeSelectionType};
constexpr VariableRecord TRD20_SERVICESONICFLOWSPEED_UNIT{
    .id = item::TRD20_SERVICESONICFLOWSPEED_UNIT,
    .label = "|en|TRD20_SERVICESONICFLOWSPEED_UNITS",
    .classMask = bit(12),
    .type = kUnitCodeSelectionType};
constexpr VariableRecord TRD21_SERVICESONICSOUNDVELOCITY_UNIT{
    .id = item::TRD21_SERVICESONICSOUNDVELOCITY_UNIT,
    .label = "|en|TRD21_SERVICESONICSOUNDVELOCITY_UNITS",
    .classMask = bit(12),
    .type = kUnitCodeSelectionType};
constexpr VariableRecord TRD21_SERVICESONICFLOWSPEED_UNIT{
    .id = item::TRD21_SERVICESONICFLOWSPEED_UNIT,
    .label = "|en|TRD21_SERVICESONICFLOWSPEED_UNITS",
    .classMask = bit(12),
    .type = kUnitCodeSelectionType};
constexpr VariableRecord TRD22_SERVICESONICSOUNDVELOCITY_UNIT{
    .id = item::TRD22_SERVICESONICSOUNDVELOCITY_UNIT,
    .label = "|en|TRD22_SERVICESONICSOUNDVELOCITY_UNITS",
    .classMask = bit(12),
    .type = kUnitCodeSelectionType};
constexpr VariableRecord TRD22_SERVICESONICFLOWSPEED_UNIT{
    .id = item::TRD22_SERVICESONICFLOWSPEED_UNIT,
    .label = "|en|TRD22_SERVICESONICFLOWSPEED_UNITS",
    .classMask = bit(12),
    .type = kUnitCodeSelectionType};
constexpr VariableRecord TRD23_SERVICESONICSOUNDVELOCITY_UNIT{
    .id = item::TRD23_SERVICESONICSOUNDVELOCITY_UNIT,
    .label = "|en|TRD23_SERVICESONICSOUNDVELOCITY_UNITS",
    .classMask = bit(12),
    .type = kUnitCodeSelectionType};
// The last record. The anonymous namespace gives every record here internal linkage, so a new one
// reaches the table only if registerUnitCodesSection also adds it.
constexpr VariableRecord TRD23_SERVICESONICFLOWSPEED_UNIT{
    .id = item::TRD23_SERVICESONICFLOWSPEED_UNIT,
    .label = "|en|TRD23_SERVICESONICFLOWSPEED_UNITS",
    .classMask = bit(12),
    .type = kUnitCodeSelectionType};

}  // namespace

// Adds each of the 46 records exactly once, in the order of their declarations, group by group
// from 1 to 23. A record left out of this list never reaches the table, since no other file can
// name it.
void registerUnitCodesSection(AttributeTableWriter& w)
{
    // The two group-1 variables come first, followed by groups 7, 9, 11 and 13.
    w.add(TRD1_LOW_FLOW_CUTOFF_UNIT);
    w.add(TRD1_TRD_ELECTRONIC_TEMPERATURE_UNIT);
    w.add(TRD7_MEASVARVOLFLOW_UNIT);
    w.add(TRD7_MEASVARSOUNDVELOCITY_UNIT);
    w.add(TRD7_MEASVARFLOWVELOCITY_UNIT);
    w.add(TRD9_HMIHUNDREDPERCENTVAL_UNIT);
    w.add(TRD9_HMIHUNDREDPERCENTVALLINE2_UNIT);
    w.add(TRD11_PROCPARAREFERENCETEMP_UNIT);
    w.add(TRD11_PROCPARALOWFLOWCUTONVAL_UNIT);
    w.add(TRD13_SUPERVISIONSIMVAL_UNIT);
    w.add(TRD15_MAINTSONICACTTEMPELECT_UNIT);
    w.add(TRD15_MAINTSONICMINTEMPELECT_UNIT);
    w.add(TRD15_MAINTSONICMAXTEMPELECT_UNIT);
    w.add(TRD15_MAINTSONICWARNLOWETEMPELECT_UNIT);
    w.add(TRD15_MAINTSONICWARNHIGHTEMPELECT_UNIT);
    // The group-15 sets follow in declaration order: TEMPELECT above, then VOLFLOWCH1, FLOWVELCH1
    // and SOUNDVELCH1.
    w.add(TRD15_MAINTSONICFACREFVALVOLFLOWCH1_UNIT);
    w.add(TRD15_MAINTSONICUSERREFVALVOLFLOWCH1_UNIT);
    w.add(TRD15_MAINTSONICACTVALVOLFLOWCH1_UNIT);
    w.add(TRD15_MAINTSONICMINVALVOLFLOWCH1_UNIT);
    w.add(TRD15_MAINTSONICMAXVALVOLFLOWCH1_UNIT);
    w.add(TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST_UNIT);
    w.add(TRD15_MAINTSONICWARNLEVELVOLFLOWCH1_UNIT);
    w.add(TRD15_MAINTSONICACTDEVVOLFLOWCH1_UNIT);
    w.add(TRD15_MAINTSONICFACREFFLOWVELCH1_UNIT);
    w.add(TRD15_MAINTSONICUSERREFFLOWVELCH1_UNIT);
    w.add(TRD15_MAINTSONICACTFLOWVELCH1_UNIT);
    w.add(TRD15_MAINTSONICMINFLOWVELCH1_UNIT);
    w.add(TRD15_MAINTSONICMAXFLOWVELCH1_UNIT);
    w.add(TRD15_MAINTSONICHISTORYFLOWVELCH1_HIST_UNIT);
    w.add(TRD15_MAINTSONICWARNLEVELFLOWVELCH1_UNIT);
    w.add(TRD15_MAINTSONICACTDEVFLOWVELCH1_UNIT);
    w.add(TRD15_MAINTSONICFACREFSOUNDVELCH1_UNIT);
    w.add(TRD15_MAINTSONICUSERREFSOUNDVELCH1_UNIT);
    w.add(TRD15_MAINTSONICACTSOUNDVELCH1_UNIT);
    w.add(TRD15_MAINTSONICMINSOUNDVELCH1_UNIT);
    w.add(TRD15_MAINTSONICMAXSOUNDVELCH1_UNIT);
    w.add(TRD15_MAINTSONICHISTORYSOUNDVELCH1_HIST_UNIT);
    // The single group-16 variable stands between the group-15 block and the service pairs.
    w.add(TRD16_SENSSONICCABLELENGTH_UNIT);
    // The service pairs close the list, with sound velocity before flow speed in each of groups 20
    // to 23.
    w.add(TRD20_SERVICESONICSOUNDVELOCITY_UNIT);
    w.add(TRD20_SERVICESONICFLOWSPEED_UNIT);
    w.add(TRD21_SERVICESONICSOUNDVELOCITY_UNIT);
    w.add(TRD21_SERVICESONICFLOWSPEED_UNIT);
    w.add(TRD22_SERVICESONICSOUNDVELOCITY_UNIT);
    w.add(TRD22_SERVICESONICFLOWSPEED_UNIT);
    w.add(TRD23_SERVICESONICSOUNDVELOCITY_UNIT);
    w.add(TRD23_SERVICESONICFLOWSPEED_UNIT);
}
