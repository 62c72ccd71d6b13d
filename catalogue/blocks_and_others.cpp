// Blocks, the value array, methods, collections and relations.
#include "catalogue_lists.h"

// Block rows in increasing id; like every row that is not a variable, they carry type code -1 and
// class mask 0. Build-all defines this list before any other, so blocks reach the item store
// first, and Definer makes each one a CDDBlock constructed with a second argument of 0.
const CatalogueItem kCatalogueBlocks[] = {
    {40, "physical_block", DD_OBJ_BLOCK, -1, 0},
    {152, "function_block_1", DD_OBJ_BLOCK, -1, 0},
    {288, "function_block_2", DD_OBJ_BLOCK, -1, 0},
    {424, "function_block_3", DD_OBJ_BLOCK, -1, 0},
    {560, "function_block_4", DD_OBJ_BLOCK, -1, 0},
    {696, "function_block_1_tot", DD_OBJ_BLOCK, -1, 0},
    {824, "function_block_2_tot", DD_OBJ_BLOCK, -1, 0},
    {951, "transducer_block_1", DD_OBJ_BLOCK, -1, 0},
    {1108, "PHY_1", DD_OBJ_BLOCK, -1, 0},
    {1109, "AI_1", DD_OBJ_BLOCK, -1, 0},
    {1110, "TRD_1", DD_OBJ_BLOCK, -1, 0},
    {1111, "AI_2", DD_OBJ_BLOCK, -1, 0},
    {1112, "AI_3", DD_OBJ_BLOCK, -1, 0},
    {1113, "AI_4", DD_OBJ_BLOCK, -1, 0},
    {1114, "TOT_1", DD_OBJ_BLOCK, -1, 0},
    {1115, "TOT_2", DD_OBJ_BLOCK, -1, 0},
};
// Counted with std::size on the array itself, so adding or removing a row changes the count with
// it; catalogue::blocks builds its span from this array and this count, and both must describe the
// same table.
const std::size_t kCatalogueBlockCount = std::size(kCatalogueBlocks);

// The single array row. Build-all defines arrays right after blocks and before variables, and
// Definer turns this row into a CDDArray.
const CatalogueItem kCatalogueArrays[] = {
    {2219, "TRD13_SUPERVISIONSTATECONTROLBUFFER", DD_OBJ_ARRAY, -1, 0},
};
// The span length catalogue::arrays reports, here 1.
const std::size_t kCatalogueArrayCount = std::size(kCatalogueArrays);

// Method rows in increasing id. The ids leave gaps, such as 20 to 35, that belong to items of
// other kinds or to no item. catalogue::find looks ids up across all lists at once, so if two rows
// share an id, the row of the list the index reads later takes its byId slot.
const CatalogueItem kCatalogueMethods[] = {
    {17, "method_phys_factory_reset_params", DD_OBJ_METHOD, -1, 0},
    {18, "method_phys_factory_reset_warm", DD_OBJ_METHOD, -1, 0},
    {19, "method_phys_factory_reset_address", DD_OBJ_METHOD, -1, 0},
    {20, "method_phys_factory_reset_device_specific", DD_OBJ_METHOD, -1, 0},
    {35, "GetNumericSoftwareRevision", DD_OBJ_METHOD, -1, 0},
    {965, "method_reread_trans1_CALIBR_FACTOR", DD_OBJ_METHOD, -1, 0},
    {986, "method_reread_trans1_NOMINAL_SIZE", DD_OBJ_METHOD, -1, 0},
    {1164, "set_unit_to_bus_online_post_edit", DD_OBJ_METHOD, -1, 0},
    {1166, "set_unit_to_bus_offline_post_edit", DD_OBJ_METHOD, -1, 0},
    {2172, "access_method_online", DD_OBJ_METHOD, -1, 0},
    {2173, "access_method_offline", DD_OBJ_METHOD, -1, 0},
    {2174, "access_method2", DD_OBJ_METHOD, -1, 0},
    {2178, "set_isOnline", DD_OBJ_METHOD, -1, 0},
    {2179, "backup_TRD9_HMISTATELOCKING", DD_OBJ_METHOD, -1, 0},
    {2211, "method_INT2FLOAT_a", DD_OBJ_METHOD, -1, 0},
    {2212, "read_SUPERVISIONOPERATIONHOURS", DD_OBJ_METHOD, -1, 0},
    {2213, "read_SUPERVISIONOPERATIONHOURSSINCERESET", DD_OBJ_METHOD, -1, 0},
    {2223, "method_INT2FLOAT_b", DD_OBJ_METHOD, -1, 0},
    {2230, "actualize_header_status", DD_OBJ_METHOD, -1, 0},
    {2968, "pre_upload", DD_OBJ_METHOD, -1, 0},
    {2969, "post_upload", DD_OBJ_METHOD, -1, 0},
    {2971, "check_ident_number", DD_OBJ_METHOD, -1, 0},
    {2972, "pre_download", DD_OBJ_METHOD, -1, 0},
    {2973, "post_download", DD_OBJ_METHOD, -1, 0},
    {3005, "method_change_channel1_offline", DD_OBJ_METHOD, -1, 0},
    {3006, "method_change_channel2_offline", DD_OBJ_METHOD, -1, 0},
    {3007, "method_change_channel3_offline", DD_OBJ_METHOD, -1, 0},
    {3008, "method_change_channel4_offline", DD_OBJ_METHOD, -1, 0},
};
const std::size_t kCatalogueMethodCount = std::size(kCatalogueMethods);

// Collection rows, defined after methods; Definer turns each one into a CDDCollection. For a
// repeated name, catalogue::findByName answers with the first row read, in the order blocks,
// arrays, variables, commands, menus, methods, collections, relations.
const CatalogueItem kCatalogueCollections[] = {
    {130, "func1_ai", DD_OBJ_COLLECTION, -1, 0},
    {266, "func2_ai", DD_OBJ_COLLECTION, -1, 0},
    {402, "func3_ai", DD_OBJ_COLLECTION, -1, 0},
    {538, "func4_ai", DD_OBJ_COLLECTION, -1, 0},
    {674, "func1_tot", DD_OBJ_COLLECTION, -1, 0},
    {791, "tot1phy", DD_OBJ_COLLECTION, -1, 0},
    {802, "func2_tot", DD_OBJ_COLLECTION, -1, 0},
    {919, "tot2phy", DD_OBJ_COLLECTION, -1, 0},
    {929, "trans1", DD_OBJ_COLLECTION, -1, 0},
    {1107, "phy", DD_OBJ_COLLECTION, -1, 0},
};
const std::size_t kCatalogueCollectionCount = std::size(kCatalogueCollections);

// Refresh and unit relations share one list, mixed in increasing id. The kind of each row, not the
// list, decides whether Definer makes a CDDRefresh or a CDDUnit: id 1100 gives a CDDUnit and id
// 2080 a CDDRefresh. Build-all defines this list last.
const CatalogueItem kCatalogueRelations[] = {
    {255, "func1_ai_refresh", DD_OBJ_REFRESH, -1, 0},
    {391, "func2_ai_refresh", DD_OBJ_REFRESH, -1, 0},
    {527, "func3_ai_refresh", DD_OBJ_REFRESH, -1, 0},
    {663, "func4_ai_refresh", DD_OBJ_REFRESH, -1, 0},
    {787, "func1_sim_refresh", DD_OBJ_REFRESH, -1, 0},
    {915, "func2_sim_refresh", DD_OBJ_REFRESH, -1, 0},
    {1100, "UNIT_trans1_VOLUME_FLOW_UNITS", DD_OBJ_UNIT, -1, 0},
    {1101, "UNIT_trans1_MASS_FLOW_UNITS", DD_OBJ_UNIT, -1, 0},
    {1102, "UNIT_trans1_DENSITY_UNITS", DD_OBJ_UNIT, -1, 0},
    {1103, "UNIT_trans1_VORTEX_FREQ_UNITS", DD_OBJ_UNIT, -1, 0},
    {1104, "UNIT_trans1_SOUND_VELOCITY_UNITS", DD_OBJ_UNIT, -1, 0},
    {1105, "UNIT_trans1_SAMPLING_FREQ_UNITS", DD_OBJ_UNIT, -1, 0},
    {1106, "UNIT_trans1_TEMPERATURE_UNITS", DD_OBJ_UNIT, -1, 0},
    {2080, "SET_UNIT_TO_BUS_REFRESH", DD_OBJ_REFRESH, -1, 0},
    {2081, "CHANNEL1_refresh", DD_OBJ_REFRESH, -1, 0},
    {2082, "CHANNEL2_refresh", DD_OBJ_REFRESH, -1, 0},
    {2083, "CHANNEL3_refresh", DD_OBJ_REFRESH, -1, 0},
    {2084, "CHANNEL4_refresh", DD_OBJ_REFRESH, -1, 0},
    {2297, "TRD15_MAINTSONICFACREFVALVOLFLOWCH1_UnitRel", DD_OBJ_UNIT, -1, 0},
    {2899, "PB_IDENTNUMBER", DD_OBJ_REFRESH, -1, 0},
    {2900, "SuperVisionSimMeasVar", DD_OBJ_REFRESH, -1, 0},
    {2901, "SuperVisionSystemReset", DD_OBJ_REFRESH, -1, 0},
    {2902, "SuperVisionTroubleshooting", DD_OBJ_REFRESH, -1, 0},
    {2903, "SysUnitVolFlow", DD_OBJ_REFRESH, -1, 0},
    {2904, "UnitRefr_AI1OUT_SCALE_UnitsIndex_Unit_Relation", DD_OBJ_UNIT, -1, 0},
    {2905, "UnitRefr_AI2OUT_SCALE_UnitsIndex_Unit_Relation", DD_OBJ_UNIT, -1, 0},
    {2906, "UnitRefr_AI3OUT_SCALE_UnitsIndex_Unit_Relation", DD_OBJ_UNIT, -1, 0},
    {2907, "UnitRefr_AI4OUT_SCALE_UnitsIndex_Unit_Relation", DD_OBJ_UNIT, -1, 0},
    {2908, "UnitRefr_SYSUNITFLOWSPEED_Unit_Relation", DD_OBJ_UNIT, -1, 0},
    {2909, "UnitRefr_SYSUNITNOMINALDIAMETER_Unit_Relation", DD_OBJ_UNIT, -1, 0},
    {2910, "UnitRefr_SYSUNITTEMPERATURE_Unit_Relation", DD_OBJ_UNIT, -1, 0},
    {2911, "UnitRefr_SysUnitVolFlow_Relation", DD_OBJ_UNIT, -1, 0},
    {2912, "UnitRefr_TOTUNIT1_TOT_Unit_Relation", DD_OBJ_UNIT, -1, 0},
    {2913, "UnitRefr_TOTUNIT2_TOT_Unit_Relation", DD_OBJ_UNIT, -1, 0},
    {2914, "UnitRefr_TRDSOUND_VELOCITY_UNITS_Unit_Relation", DD_OBJ_UNIT, -1, 0},
    {2915, "UnitRefr_TRDVOLUME_FLOW_UNITS_Unit_Relation", DD_OBJ_UNIT, -1, 0},
    {2916, "UnitRefr_TRDZERO_POINT_UNIT_Unit_Relation", DD_OBJ_UNIT, -1, 0},
};
// 37 rows in all, 16 refresh rows and 21 unit rows, and catalogue::relations spans every one of
// them.
const std::size_t kCatalogueRelationCount = std::size(kCatalogueRelations);
