// The profile transducer block's unit relations, the collection phy of
// manufacturer variables that its menus and two relations reach as members,
// and the block items that the manufacturer views address.
#include "shared/ident_number_selector.h"
#include "transducer_profile/transducer_profile_section.h"

namespace {

// ---- unit relations of the process values ----

const ItemId UNIT_trans1_VOLUME_FLOW_UNITS_reread[] = {item::trans1_VOLUME_FLOW, item::trans1_VOLUME_FLOW_LO_LIMIT, item::trans1_VOLUME_FLOW_HI_LIMIT};
// The volume-flow unit is not an item of its own here: it is reached through the member named
// copyTRD8_SYSUNITVOLFLOW of collection phy. That string must match a row name in phy_members
// exactly. The reread list names the flow value and its two limits.
const UnitRelationRecord UNIT_trans1_VOLUME_FLOW_UNITS{
    .id = item::UNIT_trans1_VOLUME_FLOW_UNITS,
    .collection = item::phy,
    .member = "copyTRD8_SYSUNITVOLFLOW",
    .reread = UNIT_trans1_VOLUME_FLOW_UNITS_reread,
};
const ItemId UNIT_trans1_MASS_FLOW_UNITS_reread[] = {item::trans1_MASS_FLOW, item::trans1_MASS_FLOW_HI_LIMIT, item::trans1_MASS_FLOW_LO_LIMIT};
// This relation names its unit variable directly through .unit and leaves collection and member
// unset. The density, vortex-frequency, sampling-frequency and temperature relations work the same
// way. Only volume flow and sound velocity go through phy.
const UnitRelationRecord UNIT_trans1_MASS_FLOW_UNITS{
    .id = item::UNIT_trans1_MASS_FLOW_UNITS,
    .unit = item::trans1_MASS_FLOW_UNITS,
    .reread = UNIT_trans1_MASS_FLOW_UNITS_reread,
};
const ItemId UNIT_trans1_DENSITY_UNITS_reread[] = {item::trans1_DENSITY, item::trans1_DENSITY_HI_LIMIT, item::trans1_DENSITY_LO_LIMIT};
const UnitRelationRecord UNIT_trans1_DENSITY_UNITS{
    .id = item::UNIT_trans1_DENSITY_UNITS,
    .unit = item::trans1_DENSITY_UNITS,
    .reread = UNIT_trans1_DENSITY_UNITS_reread,
};
const ItemId UNIT_trans1_VORTEX_FREQ_UNITS_reread[] = {item::trans1_VORTEX_FREQ, item::trans1_VORTEX_FREQ_LO_LIMIT, item::trans1_VORTEX_FREQ_HI_LIMIT};
const UnitRelationRecord UNIT_trans1_VORTEX_FREQ_UNITS{
    .id = item::UNIT_trans1_VORTEX_FREQ_UNITS,
    .unit = item::trans1_VORTEX_FREQ_UNITS,
    .reread = UNIT_trans1_VORTEX_FREQ_UNITS_reread,
};
const ItemId UNIT_trans1_SOUND_VELOCITY_UNITS_reread[] = {item::trans1_SOUND_VELOCITY, item::trans1_SOUND_VELOCITY_LO_LIMIT, item::trans1_SOUND_VELOCITY_HI_LIMIT};
// Sound velocity takes its unit from member copyTRD8_SYSUNITFLOWSPEED of phy. It is the second of
// the two relations reached through the collection, so that row of phy_members must keep this
// exact name.
const UnitRelationRecord UNIT_trans1_SOUND_VELOCITY_UNITS{
    .id = item::UNIT_trans1_SOUND_VELOCITY_UNITS,
    .collection = item::phy,
    .member = "copyTRD8_SYSUNITFLOWSPEED",
    .reread = UNIT_trans1_SOUND_VELOCITY_UNITS_reread,
};
// Sampling frequency has no limit items, so its reread list holds one entry. Each of the other six
// lists holds three: the value and its two limits, in either limit order.
const ItemId UNIT_trans1_SAMPLING_FREQ_UNITS_reread[] = {item::trans1_SAMPLING_FREQ};
const UnitRelationRecord UNIT_trans1_SAMPLING_FREQ_UNITS{
    .id = item::UNIT_trans1_SAMPLING_FREQ_UNITS,
    .unit = item::trans1_SAMPLING_FREQ_UNITS,
    .reread = UNIT_trans1_SAMPLING_FREQ_UNITS_reread,
};
const ItemId UNIT_trans1_TEMPERATURE_UNITS_reread[] = {item::trans1_TEMPERATURE, item::trans1_TEMPERATURE_HI_LIMIT, item::trans1_TEMPERATURE_LO_LIMIT};
const UnitRelationRecord UNIT_trans1_TEMPERATURE_UNITS{
    .id = item::UNIT_trans1_TEMPERATURE_UNITS,
    .unit = item::trans1_TEMPERATURE_UNITS,
    .reread = UNIT_trans1_TEMPERATURE_UNITS_reread,
};

// ---- the collection phy and the block items of the views ----

const MemberRow phy_members[] = {
    {"copyTRD12_SYSPARAINSTALLEDDIRECTION", item::TRD12_SYSPARAINSTALLEDDIRECTION, "Flow direction|de|Flussrichtung"},
    {"copyTRD11_PROCPARALOWFLOWCUTONVAL", item::TRD11_PROCPARALOWFLOWCUTONVAL, "Low flow cutoff  |de|Schleichmenge"},
    {"copyTRD8_SYSUNITNOMINALDIAMETER", item::TRD8_SYSUNITNOMINALDIAMETER, "Nominal Size unit  |de|Einheit Istwert Durchmesser"},
    {"copyTRD8_SYSUNITFLOWSPEED", item::TRD8_SYSUNITFLOWSPEED, "|en|Velocity unit|de|Einheit Geschwindigkeit"},
    {"copyTRD8_SYSUNITVOLFLOW", item::TRD8_SYSUNITVOLFLOW, "Volume flow unit|de|Einheit Volumenfluss"},
};
// phy has five rows, each giving a member name, the item it reaches and a label with a German text
// after |de|. Only the rows copyTRD8_SYSUNITVOLFLOW and copyTRD8_SYSUNITFLOWSPEED are reached by
// the unit relations above.
const CollectionRecord phy{.id = item::phy, .members = phy_members};

// Block numbers count within a block type. The one physical and the one transducer block are each
// number 1, and the function blocks AI_1 to AI_4 take 1 to 4.
const BlockRecord PHY_1{.id = item::PHY_1, .blockType = BlockType::Physical, .number = 1};
const BlockRecord AI_1{.id = item::AI_1, .blockType = BlockType::Function, .number = 1};
const BlockRecord TRD_1{.id = item::TRD_1, .blockType = BlockType::Transducer, .number = 1};
const BlockRecord AI_2{.id = item::AI_2, .blockType = BlockType::Function, .number = 2};
const BlockRecord AI_3{.id = item::AI_3, .blockType = BlockType::Function, .number = 3};
const BlockRecord AI_4{.id = item::AI_4, .blockType = BlockType::Function, .number = 4};
// TOT_1's number depends on kManufacturerIdentNumber: it is 5 when that selector holds and 2
// otherwise.
const BlockRecord TOT_1{
    .id = item::TOT_1,
    .blockType = BlockType::Function,
    .number = 2,
    .numberWhen = &kManufacturerIdentNumber,
    .numberIfTrue = 5,
};
// TOT_2 carries the fixed function-block number 6.
const BlockRecord TOT_2{.id = item::TOT_2, .blockType = BlockType::Function, .number = 6};

}  // namespace

// Adds the seven unit relations first, then phy, then the eight block items.
// registerTransducerProfileSection calls this after the header, measurement, process-value and
// menu groups.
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
