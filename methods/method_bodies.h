// The statements of the methods, one function per method item, each run
// in the frame of method_run.h.
#pragma once

#include "method_run.h"

// Physical-block reset and software revision
void runMethod_method_phys_factory_reset_params(MethodRun& m);
void runMethod_method_phys_factory_reset_warm(MethodRun& m);
void runMethod_method_phys_factory_reset_address(MethodRun& m);
void runMethod_method_phys_factory_reset_device_specific(MethodRun& m);
void runMethod_GetNumericSoftwareRevision(MethodRun& m);

// Reread and unit-to-bus
void runMethod_method_reread_trans1_CALIBR_FACTOR(MethodRun& m);
void runMethod_method_reread_trans1_NOMINAL_SIZE(MethodRun& m);
void runMethod_set_unit_to_bus_online_post_edit(MethodRun& m);
void runMethod_set_unit_to_bus_offline_post_edit(MethodRun& m);

// Access code and lock state
void runMethod_access_method_online(MethodRun& m);
void runMethod_access_method_offline(MethodRun& m);
void runMethod_access_method2(MethodRun& m);
void runMethod_set_isOnline(MethodRun& m);
void runMethod_backup_TRD9_HMISTATELOCKING(MethodRun& m);

// Supervision
void runMethod_method_INT2FLOAT_a(MethodRun& m);
void runMethod_read_SUPERVISIONOPERATIONHOURS(MethodRun& m);
void runMethod_read_SUPERVISIONOPERATIONHOURSSINCERESET(MethodRun& m);
void runMethod_method_INT2FLOAT_b(MethodRun& m);
void runMethod_actualize_header_status(MethodRun& m);

// Upload and download
void runMethod_pre_upload(MethodRun& m);
void runMethod_post_upload(MethodRun& m);
void runMethod_check_ident_number(MethodRun& m);
void runMethod_pre_download(MethodRun& m);
void runMethod_post_download(MethodRun& m);

// Offline channel change
void runMethod_method_change_channel1_offline(MethodRun& m);
void runMethod_method_change_channel2_offline(MethodRun& m);
void runMethod_method_change_channel3_offline(MethodRun& m);
void runMethod_method_change_channel4_offline(MethodRun& m);
