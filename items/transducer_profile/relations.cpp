// The profile transducer block's unit relations, the collection phy of
// manufacturer variables that its menus and two relations reach as members,
// and the block items that the manufacturer views address.
#include "shared/ident_number_selector.h"
#include "transducer_profile.h"

namespace {

// ---- unit relations of the process values ----

const ItemId UNIT_trans1_VOLUME_FLOW_UNITS_reread[] = {991 /* trans1_VOLUME_FLOW */, 999 /* trans1_VOLUME_FLOW_LO_LIMIT */, 1002 /* trans1_VOLUME_FLOW_HI_LIMIT */};
const UnitRelationRecord UNIT_trans1_VOLUME_FLOW_UNITS{
    .id = 1100,
    .name = "UNIT_trans1_VOLUME_FLOW_UNITS",
    .collection = 1107 /* phy */,
    .member = "copyTRD8_SYSUNITVOLFLOW",
    .reread = UNIT_trans1_VOLUME_FLOW_UNITS_reread,
};
const ItemId UNIT_trans1_MASS_FLOW_UNITS_reread[] = {1004 /* trans1_MASS_FLOW */, 1015 /* trans1_MASS_FLOW_HI_LIMIT */, 1012 /* trans1_MASS_FLOW_LO_LIMIT */};
const UnitRelationRecord UNIT_trans1_MASS_FLOW_UNITS{
    .id = 1101,
    .name = "UNIT_trans1_MASS_FLOW_UNITS",
    .unit = 1009 /* trans1_MASS_FLOW_UNITS */,
    .reread = UNIT_trans1_MASS_FLOW_UNITS_reread,
};
const ItemId UNIT_trans1_DENSITY_UNITS_reread[] = {1017 /* trans1_DENSITY */, 1028 /* trans1_DENSITY_HI_LIMIT */, 1025 /* trans1_DENSITY_LO_LIMIT */};
const UnitRelationRecord UNIT_trans1_DENSITY_UNITS{
    .id = 1102,
    .name = "UNIT_trans1_DENSITY_UNITS",
    .unit = 1022 /* trans1_DENSITY_UNITS */,
    .reread = UNIT_trans1_DENSITY_UNITS_reread,
};
const ItemId UNIT_trans1_VORTEX_FREQ_UNITS_reread[] = {1043 /* trans1_VORTEX_FREQ */, 1051 /* trans1_VORTEX_FREQ_LO_LIMIT */, 1054 /* trans1_VORTEX_FREQ_HI_LIMIT */};
const UnitRelationRecord UNIT_trans1_VORTEX_FREQ_UNITS{
    .id = 1103,
    .name = "UNIT_trans1_VORTEX_FREQ_UNITS",
    .unit = 1048 /* trans1_VORTEX_FREQ_UNITS */,
    .reread = UNIT_trans1_VORTEX_FREQ_UNITS_reread,
};
const ItemId UNIT_trans1_SOUND_VELOCITY_UNITS_reread[] = {1056 /* trans1_SOUND_VELOCITY */, 1064 /* trans1_SOUND_VELOCITY_LO_LIMIT */, 1067 /* trans1_SOUND_VELOCITY_HI_LIMIT */};
const UnitRelationRecord UNIT_trans1_SOUND_VELOCITY_UNITS{
    .id = 1104,
    .name = "UNIT_trans1_SOUND_VELOCITY_UNITS",
    .collection = 1107 /* phy */,
    .member = "copyTRD8_SYSUNITFLOWSPEED",
    .reread = UNIT_trans1_SOUND_VELOCITY_UNITS_reread,
};
const ItemId UNIT_trans1_SAMPLING_FREQ_UNITS_reread[] = {1069 /* trans1_SAMPLING_FREQ */};
const UnitRelationRecord UNIT_trans1_SAMPLING_FREQ_UNITS{
    .id = 1105,
    .name = "UNIT_trans1_SAMPLING_FREQ_UNITS",
    .unit = 1074 /* trans1_SAMPLING_FREQ_UNITS */,
    .reread = UNIT_trans1_SAMPLING_FREQ_UNITS_reread,
};
const ItemId UNIT_trans1_TEMPERATURE_UNITS_reread[] = {1030 /* trans1_TEMPERATURE */, 1041 /* trans1_TEMPERATURE_HI_LIMIT */, 1038 /* trans1_TEMPERATURE_LO_LIMIT */};
const UnitRelationRecord UNIT_trans1_TEMPERATURE_UNITS{
    .id = 1106,
    .name = "UNIT_trans1_TEMPERATURE_UNITS",
    .unit = 1035 /* trans1_TEMPERATURE_UNITS */,
    .reread = UNIT_trans1_TEMPERATURE_UNITS_reread,
};

// ---- the collection phy and the block items of the views ----

const MemberRow phy_members[] = {
    {"copyTRD12_SYSPARAINSTALLEDDIRECTION", 2203 /* TRD12_SYSPARAINSTALLEDDIRECTION */, "Flow direction|de|Flussrichtung"},
    {"copyTRD11_PROCPARALOWFLOWCUTONVAL", 2200 /* TRD11_PROCPARALOWFLOWCUTONVAL */, "Low flow cutoff  |de|Schleichmenge"},
    {"copyTRD8_SYSUNITNOMINALDIAMETER", 2163 /* TRD8_SYSUNITNOMINALDIAMETER */, "Nominal Size unit  |de|Einheit Istwert Durchmesser"},
    {"copyTRD8_SYSUNITFLOWSPEED", 2161 /* TRD8_SYSUNITFLOWSPEED */, "|en|Velocity unit|de|Einheit Geschwindigkeit"},
    {"copyTRD8_SYSUNITVOLFLOW", 2158 /* TRD8_SYSUNITVOLFLOW */, "Volume flow unit|de|Einheit Volumenfluss"},
};
const CollectionRecord phy{.id = 1107, .name = "phy", .members = phy_members};

const BlockRecord PHY_1{.id = 1108, .name = "PHY_1", .blockType = 0, .number = 1};
const BlockRecord AI_1{.id = 1109, .name = "AI_1", .blockType = 2, .number = 1};
const BlockRecord TRD_1{.id = 1110, .name = "TRD_1", .blockType = 1, .number = 1};
const BlockRecord AI_2{.id = 1111, .name = "AI_2", .blockType = 2, .number = 2};
const BlockRecord AI_3{.id = 1112, .name = "AI_3", .blockType = 2, .number = 3};
const BlockRecord AI_4{.id = 1113, .name = "AI_4", .blockType = 2, .number = 4};
const BlockRecord TOT_1{
    .id = 1114,
    .name = "TOT_1",
    .blockType = 2,
    .number = 2,
    .numberWhen = &kManufacturerIdentNumber,
    .numberIfTrue = 5,
};
const BlockRecord TOT_2{.id = 1115, .name = "TOT_2", .blockType = 2, .number = 6};

}  // namespace

void registerTransducerProfileRelations(AttributeTableWriter& w)
{
    w.add(UNIT_trans1_VOLUME_FLOW_UNITS);
    w.add(UNIT_trans1_MASS_FLOW_UNITS);
    w.add(UNIT_trans1_DENSITY_UNITS);
    w.add(UNIT_trans1_VORTEX_FREQ_UNITS);
    w.add(UNIT_trans1_SOUND_VELOCITY_UNITS);
    w.add(UNIT_trans1_SAMPLING_FREQ_UNITS);
    w.add(UNIT_trans1_TEMPERATURE_UNITS);
    w.add(phy);
    w.add(PHY_1);
    w.add(AI_1);
    w.add(TRD_1);
    w.add(AI_2);
    w.add(AI_3);
    w.add(AI_4);
    w.add(TOT_1);
    w.add(TOT_2);
}
