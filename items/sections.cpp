// The sections of item records. Each section registers its records with one
// line here, through its registrar register<Name>Section. A section whose
// records stand in several files lists its parts in a file *_section.cpp, which
// calls the part registrars its *_section.h declares (a section made by one
// description from the data of several blocks calls the description's
// registration once per block); a section of one file registers at that
// file's end. The table refuses a second record for an id, so the order of the
// lines does not matter.
//
// Above each registrar: what the section is and where, under items/, its
// records stand, then the names of its items as patterns over
// catalogue/items.def (* any text, N a block's or view's number) and the files
// that hold their records. Read a section's lines from the top: a line names
// only what the lines above it have not. A record is named after its item, so
// grep on an item's name finds it; where records are made from a description
// and each block's data, grep the name's pattern here.
#include <iterator>

#include "item_sections.h"

void registerPhysicalBlockSection(AttributeTableWriter& w);
void registerTransducerProfileSection(AttributeTableWriter& w);
void registerAiBlocksSection(AttributeTableWriter& w);
void registerTotalizerBlocksSection(AttributeTableWriter& w);
void registerTransducerMfrCommandsSection(AttributeTableWriter& w);
void registerTransducerMfrGroups1To11Section(AttributeTableWriter& w);
void registerTransducerMfrGroups12To24Section(AttributeTableWriter& w);
void registerTransducerMfrGroup15Section(AttributeTableWriter& w);
void registerUnitCodesSection(AttributeTableWriter& w);
void registerDeviceMenusSection(AttributeTableWriter& w);
void registerUploadDownloadListsSection(AttributeTableWriter& w);
void registerPhysicalBlockViewSection(AttributeTableWriter& w);
void registerAiViewsSection(AttributeTableWriter& w);
void registerTotalizerViewsSection(AttributeTableWriter& w);
void registerViewCommandsSection(AttributeTableWriter& w);
void registerViewMenusSection(AttributeTableWriter& w);
void registerDiagnosisAndHealthSection(AttributeTableWriter& w);

const SectionRegistrar kItemSections[] = {
    // Identification and physical block, in physical_block/:
    //   __VRX__*, read__VRX__*, phys_software_rev_*, read_phys_software_rev_numeric: identification.cpp
    //   phys_blk_*, phys_st_rev, phys_tag_desc, phys_strategy, phys_alert_key: block_header.cpp
    //   phys_*_mode, phys_*_alarm_sum, phys_diagnosis*: modes_and_diagnosis.cpp
    //   phys_*: device_data.cpp (the other block parameters)
    //   read_phys_*, write_phys_*: commands.cpp
    //   Page_*, OnlineDialog_*, Tab_m_ident*, Tab_s_ident, Tab_s_ident_opunit, Tab_s_ident_device, Tab_s_certificates:
    //     menus.cpp
    //   method_phys_*, GetNumericSoftwareRevision, physical_block: methods_and_block.cpp
    registerPhysicalBlockSection,

    // Profile transducer block, in transducer_profile/:
    //   trans1, transducer_block_1, trans1_blk_*, trans1_st_rev, trans1_tag_desc, trans1_strategy, trans1_alert_key,
    //     trans1_*_mode, trans1_*_alarm_sum, trans1_validity, trans1_lcl_flow_class, trans1_CALIBR_FACTOR,
    //     MENU_trans1__Std_par, MENU_trans1_block_par: header.cpp
    //   trans1_LOW_FLOW_CUTOFF, trans1_MEASUREMENT_MODE, trans1_FLOW_DIRECTION, trans1_ZERO_POINT*,
    //     trans1_NOMINAL_SIZE*, trans1_VOLUME_FLOW*: measurement.cpp
    //   trans1_MASS_FLOW*, trans1_DENSITY*, trans1_TEMPERATURE*, trans1_VORTEX_FREQ*, trans1_SOUND_VELOCITY*,
    //     trans1_SAMPLING_FREQ*: process_values.cpp
    //   read_trans1_*, write_trans1_*, method_reread_trans1_*: beside their variables
    //   MENU_trans1*: menus.cpp
    //   UNIT_trans1_*, phy, PHY_1, TRD_1, AI_N, TOT_N: relations.cpp
    registerTransducerProfileSection,

    // The four analog-input blocks, in ai_block/:
    //   funcN_ai*, MENU_funcN_ai*, function_block_N: ai_block_template.h, data in ai_blocks.h
    //   read_funcN_ai_*, write_funcN_ai_*: one row per parameter in ai_block_ids.h (AI_BLOCK_PARAMETERS; the block
    //     header's rows in shared/function_block_commands.h), made in ai_block_template.h
    registerAiBlocksSection,

    // The two totalizer blocks, in totalizer/: one description in four parts, which tot_block.h declares, and each
    // block's data in tot_blocks.h:
    //   funcN_tot, function_block_N_tot, funcN_tot_validity, funcN_tot_blk_*, funcN_tot_st_rev, funcN_tot_tag_desc,
    //     funcN_tot_strategy, funcN_tot_alert_key, funcN_tot_*_mode, funcN_tot_*_alarm_sum, funcN_tot_batch_*:
    //     tot_header.cpp
    //   funcN_tot_[A-Z]*, funcN_tot_overflow: tot_variables.cpp
    //   read_funcN_tot_*, write_funcN_tot_*: one row per parameter in tot_block.h (TOT_PARAMETERS; the block
    //     header's rows in shared/function_block_commands.h), made in tot_commands.cpp
    //   MENU_funcN_tot*, funcN_sim_refresh, totNphy: tot_menus.cpp
    registerTotalizerBlocksSection,

    // Manufacturer transducer commands, in transducer_mfr/commands/ (ten of groups 13 and 14 stand with their
    // variables: see groups 12 to 24):
    //   read_TRD*_*, write_TRD*_*: one row per parameter, one file per table of parameters (group1_*, groups7_to_9,
    //     groups10_to_14, group15_*, groups16_to_24); the rows' shape in command_rows.h; commands_section.h lists the
    //     parts
    registerTransducerMfrCommandsSection,

    // Manufacturer transducer groups 1 and 7 to 11, in transducer_mfr/ (their *_UNIT selections belong to the unit
    // codes):
    //   TRD1_BLOCK_OBJECT*, TRD1_ST_REV, TRD1_TAG_DESC, TRD1_STRATEGY, TRD1_ALERT_KEY, TRD1_TARGET_MODE,
    //     TRD1_MODE_BLK*, TRD1_ALARM_SUM*: grp01_header.cpp
    //   TRD1_CALIBR_FACTOR, TRD1_LOW_FLOW_CUTOFF, TRD1_MEASUREMENT_MODE, TRD1_FLOW_DIRECTION, TRD1_ZERO_POINT*,
    //     TRD1_NOMINAL_SIZE*: grp01_measurement.cpp
    //   TRD1_VOLUME_FLOW*, TRD1_SOUND_VELOCITY*, TRD1_TRD_*: grp01_process_values.cpp
    //   TRD7_*: grp07_measured_variables.cpp
    //   TRD8_*: grp08_system_units.cpp
    //   TRD9_HMISTATELOCKING*, backup_TRD9_HMISTATELOCKING, set_isOnline: grp09_lock_state.cpp
    //   TRD9_HMITST, TRD9_HMIASSIGNLINE*, TRD9_HMIFORMAT, TRD9_HMIHUNDREDPERCENTVAL*: grp09_display_lines.cpp
    //   TRD9_*, access_method*: grp09_display_access.cpp
    //   TRD10_*: grp10_quick_setup.cpp
    //   TRD11_*: grp11_process_parameters.cpp
    registerTransducerMfrGroups1To11Section,

    // Manufacturer transducer groups 12 to 14, 16 and 20 to 24, in transducer_mfr/ (their *_UNIT selections belong to
    // the unit codes):
    //   TRD12_*: grp12_system_parameters.cpp
    //   TRD13_SUPERVISIONEEPROMERROR, TRD13_SUPERVISIONALARMDELAY, TRD13_SUPERVISIONOPERATIONHOURS*,
    //     read_SUPERVISIONOPERATIONHOURS*, method_INT2FLOAT_*: grp13_operating_hours.cpp
    //   TRD13_SUPERVISIONSIM*, read_TRD13_SUPERVISIONSIMFAILSAFEMODE, write_TRD13_SUPERVISIONSIMFAILSAFEMODE:
    //     grp13_simulation.cpp
    //   TRD13_SUPERVISIONRST*, TRD13_SUPERVISIONSTATECONTROLBUFFER*, TRD13_SUPERVISIONPOWERDOWNEEPROMERROR:
    //     grp13_resets.cpp
    //   TRD13_SUPERVISIONPRESENTSYSCONDINDEX, TRD13_SUPERVISIONPREVIOUSSYSCONDINDEX, actualize_header_status,
    //     TRD13_SUPERVISIONASSIGNDIAGCODE, read_TRD13_SUPERVISIONASSIGNDIAGCODE, write_TRD13_SUPERVISIONASSIGNDIAGCODE,
    //     TRD13_SUPERVISIONERRORCLASS, read_TRD13_SUPERVISIONERRORCLASS, write_TRD13_SUPERVISIONERRORCLASS:
    //     grp13_system_condition.cpp
    //   TRD14_*, read_TRD14_VERSIONINFOINPOUTPHWID, write_TRD14_VERSIONINFOINPOUTPHWID,
    //     read_TRD14_VERSIONINFOINPOUTPPRODID, write_TRD14_VERSIONINFOINPOUTPPRODID: grp14_version_info.cpp
    //   TRD16_*: grp16_sensor_parameters.cpp
    //   TRD20_*, TRD21_*, TRD22_*, TRD23_*, TRD24_*: grp20_24_channel_service.cpp
    registerTransducerMfrGroups12To24Section,

    // Manufacturer transducer group 15, advanced diagnostics, in transducer_mfr/; grp15_monitoring_record.h makes the
    // values of each monitoring record (the *_UNIT selections belong to the unit codes):
    //   TRD15_MAINSONICHEADEREEPROMERROR, TRD15_MAINTSONIC*SYM*: grp15_symmetry.cpp
    //   TRD15_MAINTSONIC*TEMPELECT: grp15_electronics_temperature.cpp
    //   TRD15_MAINTSONIC*REYSTAT*: grp15_reynolds_statistics.cpp
    //   TRD15_MAINTSONIC*VOLFLOWCH1*: grp15_volume_flow.cpp
    //   TRD15_MAINTSONIC*FLOWVELCH1*: grp15_flow_velocity.cpp
    //   TRD15_MAINTSONIC*SIGSTRCH1*: grp15_signal_strength.cpp
    //   TRD15_MAINTSONIC*SOUNDVELCH1*: grp15_sound_velocity.cpp
    //   TRD15_MAINTSONIC*ACCEPTRATECH1*: grp15_acceptance_rate.cpp
    //   TRD15_MAINTSONIC*CH1: grp15_monitoring_controls.cpp (the other channel-1 settings)
    registerTransducerMfrGroup15Section,

    // Unit-code selections of the manufacturer transducer groups, in unitcodes/:
    //   TRD*_UNIT (not TRD1_ZERO_POINT_UNIT): unitcodes.cpp
    registerUnitCodesSection,

    // Device menus and what stands beside them, in device_menus/:
    //   menu_*, debug_menu: root_menus.cpp
    //   onUpload, isOnline, pre_upload, post_upload, pre_download, post_download, check_ident_number,
    //     method_change_channel*_offline: transfer_state.cpp
    //   Menu_GroupSelect1*: group_select_menus.cpp
    //   Menu_measVarGroup1*, Menu_sysUnitGroup1*, Menu_quickSetupGroup1*, Menu_operationGroup1*, Menu_displayGroup1*,
    //     Menu_processVarGroup1*, Menu_sysVarGroup1*, Menu_OperationMode1*, Menu_Comm1*: setup_group_menus.cpp
    //   Menu_sensorData1*, Menu_supervisionGroup1*, Menu_simSysGroup1*, Menu_ampVersionGroup1*,
    //     Menu_sensVersionGroup1*, Menu_serviceGroup*, Menu_ServiceAnalysis1*: sensor_group_menus.cpp
    //   Menu_AdvDiagnostic1*, Menu_advDiag*: adv_diagnostic_menus.cpp
    //   Menu_AnalogInputX*, Menu_totPB*: ai_totalizer_group_menus.cpp
    //   menuObserve*: observe_menus.cpp
    //   Menu_Profile*: profile_menus.cpp
    //   Tab_s_*_Online, Tab_s_*_Offline, Tab_s_*_OFFLINE: tab_menus.cpp
    //   UnitRefr_*, PB_IDENTNUMBER, SuperVision*, SysUnitVolFlow: late_relations.cpp
    //   _VRXGSD_Channel*, _VRXGSD_channel_module_setup: channel_module_setup.cpp
    //   _VRXGSD_*: bus_slave_parameters.cpp
    registerDeviceMenusSection,

    // The upload and download lists, in device_menus/:
    //   upload_variables, download_variables: upload_download_lists.cpp
    registerUploadDownloadListsSection,

    // Manufacturer view of the physical block, in views/:
    //   PHY1_*, set_unit_to_bus_*_post_edit: phy_view.cpp
    registerPhysicalBlockViewSection,

    // Manufacturer views of the four analog-input blocks, in views/ai/: one description (ai_view.h lists its
    // families), each view's data in ai_views.cpp:
    //   AIN_OUT[A-Z]*, AIN_PV_SCALE*, AIN_OUT_SCALEEU*: output.h
    //   AIN_OUT_SCALEUnitsIndex: units_index.h
    //   AIN_OUT_SCALEDecimalpoint, AIN_LIN_TYPE, AIN_CHANNEL, AIN_PV_FTIME, AIN_FSAFE_*, AIN_ALARM_HYS, AIN_*_LIM:
    //     processing_and_limits.h
    //   AIN_SIMULATE*, AIN_OUT_UNIT_TEXT: simulation_and_unit_text.h
    //   AIN_*: views/fb_view.h (block object, header and modes, alarm summary and batch, alarm records)
    registerAiViewsSection,

    // Manufacturer views of the two totalizer blocks, in views/:
    //   TOTN_*: tot_view.h (with fb_view.h), data in tot_views.cpp
    registerTotalizerViewsSection,

    // Commands of the manufacturer views, in views/:
    //   read_PHY1_*, write_PHY1_*, read_AIN_*, write_AIN_*, read_TOTN_*, write_TOTN_*: view_commands.cpp, one row per
    //     parameter in viewcmd_lists.h
    registerViewCommandsSection,

    // Menus and refresh relations of the manufacturer views, in views/ (a record menu is named by view and record run
    // together, as AI1OUT_SCALE):
    //   PHY1, AIN, TRD1, TOTN, PHY1[A-Z]*, AIN[A-Z]*, TRD1[A-Z]*, TOTN[A-Z]*, SET_UNIT_TO_BUS_REFRESH,
    //     CHANNELN_refresh: view_menus.cpp, from the parameter lists in viewcmd_lists.h
    registerViewMenusSection,

    // Diagnosis bytes and device health, in views/:
    //   DIAG_*, read_DIAG_*, header_status, DTM_DIAGNOSIS_MENU, ActualSystemCondition, read_ActualSystemCondition:
    //     health_diagnosis.cpp
    registerDiagnosisAndHealthSection,
};
const std::size_t kItemSectionCount = std::size(kItemSections);
