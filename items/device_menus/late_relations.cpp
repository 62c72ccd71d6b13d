// The late relations: five refresh relations (a change of the changed set
// has the reread set read again) and thirteen unit relations (a change of the
// unit variable has its members read again) of the manufacturer views and
// transducer groups.
#include "device_menus/device_menus_section.h"

namespace {

// ---- refresh relations ------------------------------------------------------

const ItemId PB_IDENTNUMBER_reread[] = {item::PHY1_PHY_IDENTNUMBER};
// Writing PHY1_IDENT_NUMBER_SELECTOR has PHY1_PHY_IDENTNUMBER read again; each refresh record
// pairs a changed array with a reread array, both plain item ids.
const ItemId PB_IDENTNUMBER_changed[] = {item::PHY1_IDENT_NUMBER_SELECTOR};
const RefreshRecord PB_IDENTNUMBER{
    .id = item::PB_IDENTNUMBER,
    .reread = PB_IDENTNUMBER_reread,
    .changed = PB_IDENTNUMBER_changed};
// A change of TRD13_SUPERVISIONSIMMEASVAR rereads TRD13_SUPERVISIONSIMVAL of the same TRD13 group.
const ItemId SuperVisionSimMeasVar_reread[] = {item::TRD13_SUPERVISIONSIMVAL};
const ItemId SuperVisionSimMeasVar_changed[] = {item::TRD13_SUPERVISIONSIMMEASVAR};
const RefreshRecord SuperVisionSimMeasVar{
    .id = item::SuperVisionSimMeasVar,
    .reread = SuperVisionSimMeasVar_reread,
    .changed = SuperVisionSimMeasVar_changed};
// The changed item is in TRD13 but its reread target is in TRD10, so a refresh may cross groups;
// here one changed item yields one reread item.
const ItemId SuperVisionSystemReset_reread[] = {item::TRD10_QUICKSETUPKMEMSTATE};
const ItemId SuperVisionSystemReset_changed[] = {item::TRD13_SUPERVISIONRST};
const RefreshRecord SuperVisionSystemReset{
    .id = item::SuperVisionSystemReset,
    .reread = SuperVisionSystemReset_reread,
    .changed = SuperVisionSystemReset_changed};
// Seven ...EEPROMERROR items, one each for TRD7, 8, 9, 11, 12, 13 and 14; no TRD10 item is listed,
// so none is reread by this relation.
const ItemId SuperVisionTroubleshooting_reread[] = {
    item::TRD7_MEASVAREEPROMERROR,
    item::TRD8_SYSUNITEEPROMERROR,
    item::TRD9_HMIEEPROMERROR,
    item::TRD11_PROCPARAEEPROMERROR,
    item::TRD12_SYSPARAEEPROMERROR,
    item::TRD13_SUPERVISIONEEPROMERROR,
    item::TRD14_VERSIONINFOEEPROMERROR,
};
// One changed item, TRD13_SUPERVISIONRSTFCTBLOCKFAILURE, drives all seven rereads above.
const ItemId SuperVisionTroubleshooting_changed[] = {item::TRD13_SUPERVISIONRSTFCTBLOCKFAILURE};
const RefreshRecord SuperVisionTroubleshooting{
    .id = item::SuperVisionTroubleshooting,
    .reread = SuperVisionTroubleshooting_reread,
    .changed = SuperVisionTroubleshooting_changed};
// TRD8_SYSUNITVOLFLOW is also the unit of UnitRefr_SysUnitVolFlow_Relation below, so one change of
// it triggers both: this relation rereads the two TRD9 HMI items, the unit relation rereads the
// TRD7 and TRD15 items.
const ItemId SysUnitVolFlow_reread[] = {item::TRD9_HMIHUNDREDPERCENTVALLINE2, item::TRD9_HMIHUNDREDPERCENTVAL};
const ItemId SysUnitVolFlow_changed[] = {item::TRD8_SYSUNITVOLFLOW};
const RefreshRecord SysUnitVolFlow{
    .id = item::SysUnitVolFlow,
    .reread = SysUnitVolFlow_reread,
    .changed = SysUnitVolFlow_changed};

// ---- unit relations ---------------------------------------------------------

const ItemId UnitRefr_AI1OUT_SCALE_UnitsIndex_Unit_Relation_reread[] = {
    item::AI1_OUTValue,
    item::AI1_OUT_SCALEEU100,
    item::AI1_OUT_SCALEEU0,
    item::AI1_FSAFE_VALUE,
    item::AI1_ALARM_HYS,
    item::AI1_HI_HI_LIM,
    item::AI1_HI_LIM,
    item::AI1_LO_LIM,
    item::AI1_LO_LO_LIM,
    item::AI1_HI_HI_ALMValue,
    item::AI1_HI_ALMValue,
    item::AI1_LO_ALMValue,
    item::AI1_LO_LO_ALMValue,
};
// A unit relation names one unit item and its members; changing AI1_OUT_SCALEUnitsIndex rereads
// the thirteen AI1 items above, from AI1_OUTValue to the four ...ALMValue items.
const UnitRelationRecord UnitRefr_AI1OUT_SCALE_UnitsIndex_Unit_Relation{
    .id = item::UnitRefr_AI1OUT_SCALE_UnitsIndex_Unit_Relation,
    .unit = item::AI1_OUT_SCALEUnitsIndex,
    .reread = UnitRefr_AI1OUT_SCALE_UnitsIndex_Unit_Relation_reread};
// AI 2 to AI 4 repeat the AI 1 list item for item with their own prefix; keep the four lists
// parallel when a member is added or removed.
const ItemId UnitRefr_AI2OUT_SCALE_UnitsIndex_Unit_Relation_reread[] = {
    item::AI2_OUTValue,
    item::AI2_OUT_SCALEEU100,
    item::AI2_OUT_SCALEEU0,
    item::AI2_FSAFE_VALUE,
    item::AI2_ALARM_HYS,
    item::AI2_HI_HI_LIM,
    item::AI2_HI_LIM,
    item::AI2_LO_LIM,
    item::AI2_LO_LO_LIM,
    item::AI2_HI_HI_ALMValue,
    item::AI2_HI_ALMValue,
    item::AI2_LO_ALMValue,
    item::AI2_LO_LO_ALMValue,
};
const UnitRelationRecord UnitRefr_AI2OUT_SCALE_UnitsIndex_Unit_Relation{
    .id = item::UnitRefr_AI2OUT_SCALE_UnitsIndex_Unit_Relation,
    .unit = item::AI2_OUT_SCALEUnitsIndex,
    .reread = UnitRefr_AI2OUT_SCALE_UnitsIndex_Unit_Relation_reread};
const ItemId UnitRefr_AI3OUT_SCALE_UnitsIndex_Unit_Relation_reread[] = {
    item::AI3_OUTValue,
    item::AI3_OUT_SCALEEU100,
    item::AI3_OUT_SCALEEU0,
    item::AI3_FSAFE_VALUE,
    item::AI3_ALARM_HYS,
    item::AI3_HI_HI_LIM,
    item::AI3_HI_LIM,
    item::AI3_LO_LIM,
    item::AI3_LO_LO_LIM,
    item::AI3_HI_HI_ALMValue,
    item::AI3_HI_ALMValue,
    item::AI3_LO_ALMValue,
    item::AI3_LO_LO_ALMValue,
};
const UnitRelationRecord UnitRefr_AI3OUT_SCALE_UnitsIndex_Unit_Relation{
    .id = item::UnitRefr_AI3OUT_SCALE_UnitsIndex_Unit_Relation,
    .unit = item::AI3_OUT_SCALEUnitsIndex,
    .reread = UnitRefr_AI3OUT_SCALE_UnitsIndex_Unit_Relation_reread};
const ItemId UnitRefr_AI4OUT_SCALE_UnitsIndex_Unit_Relation_reread[] = {
    item::AI4_OUTValue,
    item::AI4_OUT_SCALEEU100,
    item::AI4_OUT_SCALEEU0,
    item::AI4_FSAFE_VALUE,
    item::AI4_ALARM_HYS,
    item::AI4_HI_HI_LIM,
    item::AI4_HI_LIM,
    item::AI4_LO_LIM,
    item::AI4_LO_LO_LIM,
    item::AI4_HI_HI_ALMValue,
    item::AI4_HI_ALMValue,
    item::AI4_LO_ALMValue,
    item::AI4_LO_LO_ALMValue,
};
const UnitRelationRecord UnitRefr_AI4OUT_SCALE_UnitsIndex_Unit_Relation{
    .id = item::UnitRefr_AI4OUT_SCALE_UnitsIndex_Unit_Relation,
    .unit = item::AI4_OUT_SCALEUnitsIndex,
    .reread = UnitRefr_AI4OUT_SCALE_UnitsIndex_Unit_Relation_reread};
// Thirteen members: TRD7_MEASVARFLOWVELOCITY and twelve channel-1 TRD15 items follow
// TRD8_SYSUNITFLOWSPEED.
const ItemId UnitRefr_SYSUNITFLOWSPEED_Unit_Relation_reread[] = {
    item::TRD7_MEASVARFLOWVELOCITY,
    item::TRD15_MAINTSONICFACREFFLOWVELCH1,
    item::TRD15_MAINTSONICUSERREFFLOWVELCH1,
    item::TRD15_MAINTSONICFACREFSOUNDVELCH1,
    item::TRD15_MAINTSONICUSERREFSOUNDVELCH1,
    item::TRD15_MAINTSONICACTFLOWVELCH1,
    item::TRD15_MAINTSONICACTSOUNDVELCH1,
    item::TRD15_MAINTSONICMINFLOWVELCH1,
    item::TRD15_MAINTSONICMAXFLOWVELCH1,
    item::TRD15_MAINTSONICMAXSOUNDVELCH1,
    item::TRD15_MAINTSONICACTDEVFLOWVELCH1,
    item::TRD15_MAINTSONICWARNLEVELFLOWVELCH1,
    item::TRD15_MAINTSONICMINSOUNDVELCH1,
};
// None of these thirteen items appears in a refresh relation in this file, so this unit relation
// is their only reread here.
const UnitRelationRecord UnitRefr_SYSUNITFLOWSPEED_Unit_Relation{
    .id = item::UnitRefr_SYSUNITFLOWSPEED_Unit_Relation,
    .unit = item::TRD8_SYSUNITFLOWSPEED,
    .reread = UnitRefr_SYSUNITFLOWSPEED_Unit_Relation_reread};
// This unit has a single member, TRD16_SENSSONICCABLELENGTH.
const ItemId UnitRefr_SYSUNITNOMINALDIAMETER_Unit_Relation_reread[] = {item::TRD16_SENSSONICCABLELENGTH};
const UnitRelationRecord UnitRefr_SYSUNITNOMINALDIAMETER_Unit_Relation{
    .id = item::UnitRefr_SYSUNITNOMINALDIAMETER_Unit_Relation,
    .unit = item::TRD8_SYSUNITNOMINALDIAMETER,
    .reread = UnitRefr_SYSUNITNOMINALDIAMETER_Unit_Relation_reread};
// Seven members across TRD15, TRD11 and TRD1 share TRD8_SYSUNITTEMPERATURE as their unit.
const ItemId UnitRefr_SYSUNITTEMPERATURE_Unit_Relation_reread[] = {
    item::TRD15_MAINTSONICACTTEMPELECT,
    item::TRD15_MAINTSONICMINTEMPELECT,
    item::TRD15_MAINTSONICMAXTEMPELECT,
    item::TRD15_MAINTSONICWARNLOWETEMPELECT,
    item::TRD15_MAINTSONICWARNHIGHTEMPELECT,
    item::TRD11_PROCPARAREFERENCETEMP,
    item::TRD1_TRD_ELECTRONIC_TEMPERATURE,
};
const UnitRelationRecord UnitRefr_SYSUNITTEMPERATURE_Unit_Relation{
    .id = item::UnitRefr_SYSUNITTEMPERATURE_Unit_Relation,
    .unit = item::TRD8_SYSUNITTEMPERATURE,
    .reread = UnitRefr_SYSUNITTEMPERATURE_Unit_Relation_reread};
// Eight members: TRD7_MEASVARVOLFLOW and seven channel-1 TRD15 items.
const ItemId UnitRefr_SysUnitVolFlow_Relation_reread[] = {
    item::TRD7_MEASVARVOLFLOW,
    item::TRD15_MAINTSONICFACREFVALVOLFLOWCH1,
    item::TRD15_MAINTSONICUSERREFVALVOLFLOWCH1,
    item::TRD15_MAINTSONICACTVALVOLFLOWCH1,
    item::TRD15_MAINTSONICMINVALVOLFLOWCH1,
    item::TRD15_MAINTSONICMAXVALVOLFLOWCH1,
    item::TRD15_MAINTSONICACTDEVVOLFLOWCH1,
    item::TRD15_MAINTSONICWARNLEVELVOLFLOWCH1,
};
// These members overlap neither the SysUnitVolFlow refresh nor any other list in this file.
const UnitRelationRecord UnitRefr_SysUnitVolFlow_Relation{
    .id = item::UnitRefr_SysUnitVolFlow_Relation,
    .unit = item::TRD8_SYSUNITVOLFLOW,
    .reread = UnitRefr_SysUnitVolFlow_Relation_reread};
// func1_tot_TOTAL, shown in the totalizer 1 menu, is reread together with the block's own total,
// preset and limits when TOT1_UNIT_TOT changes; eight members.
const ItemId UnitRefr_TOTUNIT1_TOT_Unit_Relation_reread[] = {
    item::func1_tot_TOTAL,
    item::TOT1_TOTALValue,
    item::TOT1_PRESET_TOT,
    item::TOT1_ALARM_HYS,
    item::TOT1_HI_HI_LIM,
    item::TOT1_HI_LIM,
    item::TOT1_LO_LIM,
    item::TOT1_LO_LO_LIM,
};
// TOT1_UNIT_TOT is hidden in the totalizer menu while TOT1_CHANNEL is 0, but this relation carries
// no such guard.
const UnitRelationRecord UnitRefr_TOTUNIT1_TOT_Unit_Relation{
    .id = item::UnitRefr_TOTUNIT1_TOT_Unit_Relation,
    .unit = item::TOT1_UNIT_TOT,
    .reread = UnitRefr_TOTUNIT1_TOT_Unit_Relation_reread};
// The same eight members for totalizer 2 under TOT2_UNIT_TOT.
const ItemId UnitRefr_TOTUNIT2_TOT_Unit_Relation_reread[] = {
    item::func2_tot_TOTAL,
    item::TOT2_TOTALValue,
    item::TOT2_PRESET_TOT,
    item::TOT2_ALARM_HYS,
    item::TOT2_HI_HI_LIM,
    item::TOT2_HI_LIM,
    item::TOT2_LO_LIM,
    item::TOT2_LO_LO_LIM,
};
const UnitRelationRecord UnitRefr_TOTUNIT2_TOT_Unit_Relation{
    .id = item::UnitRefr_TOTUNIT2_TOT_Unit_Relation,
    .unit = item::TOT2_UNIT_TOT,
    .reread = UnitRefr_TOTUNIT2_TOT_Unit_Relation_reread};
// TRD1_SOUND_VELOCITY_UNITS covers the value and its two limits.
const ItemId UnitRefr_TRDSOUND_VELOCITY_UNITS_Unit_Relation_reread[] = {
    item::TRD1_SOUND_VELOCITYValue,
    item::TRD1_SOUND_VELOCITY_LO_LI,
    item::TRD1_SOUND_VELOCITY_HI_LI,
};
const UnitRelationRecord UnitRefr_TRDSOUND_VELOCITY_UNITS_Unit_Relation{
    .id = item::UnitRefr_TRDSOUND_VELOCITY_UNITS_Unit_Relation,
    .unit = item::TRD1_SOUND_VELOCITY_UNITS,
    .reread = UnitRefr_TRDSOUND_VELOCITY_UNITS_Unit_Relation_reread};
// TRD1_VOLUME_FLOW_UNITS likewise covers the value and its two limits, apart from the
// TRD8_SYSUNITVOLFLOW relation.
const ItemId UnitRefr_TRDVOLUME_FLOW_UNITS_Unit_Relation_reread[] = {
    item::TRD1_VOLUME_FLOWValue,
    item::TRD1_VOLUME_FLOW_LO_LIMIT,
    item::TRD1_VOLUME_FLOW_HI_LIMIT,
};
const UnitRelationRecord UnitRefr_TRDVOLUME_FLOW_UNITS_Unit_Relation{
    .id = item::UnitRefr_TRDVOLUME_FLOW_UNITS_Unit_Relation,
    .unit = item::TRD1_VOLUME_FLOW_UNITS,
    .reread = UnitRefr_TRDVOLUME_FLOW_UNITS_Unit_Relation_reread};
// A unit with one member, TRD1_ZERO_POINT.
const ItemId UnitRefr_TRDZERO_POINT_UNIT_Unit_Relation_reread[] = {item::TRD1_ZERO_POINT};
const UnitRelationRecord UnitRefr_TRDZERO_POINT_UNIT_Unit_Relation{
    .id = item::UnitRefr_TRDZERO_POINT_UNIT_Unit_Relation,
    .unit = item::TRD1_ZERO_POINT_UNIT,
    .reread = UnitRefr_TRDZERO_POINT_UNIT_Unit_Relation_reread};

}  // namespace

// Adds the five refresh records, then the thirteen unit records; the id arrays are reached only
// through these records.
void registerLateRelations(AttributeTableWriter& w)
{
    // The writer receives the records in the order of these calls, starting with the ident-number
    // refresh.
    w.add(PB_IDENTNUMBER);
    w.add(SuperVisionSimMeasVar);
    w.add(SuperVisionSystemReset);
    w.add(SuperVisionTroubleshooting);
    w.add(SysUnitVolFlow);
    // The unit relations follow in the order they are defined above.
    w.add(UnitRefr_AI1OUT_SCALE_UnitsIndex_Unit_Relation);
    w.add(UnitRefr_AI2OUT_SCALE_UnitsIndex_Unit_Relation);
    w.add(UnitRefr_AI3OUT_SCALE_UnitsIndex_Unit_Relation);
    w.add(UnitRefr_AI4OUT_SCALE_UnitsIndex_Unit_Relation);
    w.add(UnitRefr_SYSUNITFLOWSPEED_Unit_Relation);
    w.add(UnitRefr_SYSUNITNOMINALDIAMETER_Unit_Relation);
    w.add(UnitRefr_SYSUNITTEMPERATURE_Unit_Relation);
    w.add(UnitRefr_SysUnitVolFlow_Relation);
    w.add(UnitRefr_TOTUNIT1_TOT_Unit_Relation);
    w.add(UnitRefr_TOTUNIT2_TOT_Unit_Relation);
    w.add(UnitRefr_TRDSOUND_VELOCITY_UNITS_Unit_Relation);
    w.add(UnitRefr_TRDVOLUME_FLOW_UNITS_Unit_Relation);
    w.add(UnitRefr_TRDZERO_POINT_UNIT_Unit_Relation);
}
