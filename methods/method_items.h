// Ids of the items the methods name. The services get each item by the name
// of its definition, looked up anew for every call.
#pragma once

#include "ddsupport_api.h"

namespace method_items {

// Physical block
inline constexpr DDLong phys_software_rev_numeric = 26;
inline constexpr DDLong phys_software_rev_001 = 28;
inline constexpr DDLong phys_software_rev_002 = 29;
inline constexpr DDLong phys_software_rev_003 = 30;
inline constexpr DDLong phys_software_rev_004 = 31;
inline constexpr DDLong phys_software_rev_005 = 32;
inline constexpr DDLong read_phys_software_rev_numeric = 34;
inline constexpr DDLong phys_factory_reset = 76;
inline constexpr DDLong write_phys_factory_reset = 108;

// Analog-input blocks
inline constexpr DDLong func1_ai_PV_SCALE_UPPER_RANGE_VALUE = 172;
inline constexpr DDLong func1_ai_PV_SCALE_LOWER_RANGE_VALUE = 173;
inline constexpr DDLong func1_ai_OUT_SCALE_upper_range_value = 176;
inline constexpr DDLong func1_ai_OUT_SCALE_lower_range_value = 177;
inline constexpr DDLong func1_ai_OUT_SCALE_unit = 178;
inline constexpr DDLong func1_ai_CHANNEL = 185;
inline constexpr DDLong func2_ai_PV_SCALE_UPPER_RANGE_VALUE = 308;
inline constexpr DDLong func2_ai_PV_SCALE_LOWER_RANGE_VALUE = 309;
inline constexpr DDLong func2_ai_OUT_SCALE_upper_range_value = 312;
inline constexpr DDLong func2_ai_OUT_SCALE_lower_range_value = 313;
inline constexpr DDLong func2_ai_OUT_SCALE_unit = 314;
inline constexpr DDLong func2_ai_CHANNEL = 321;
inline constexpr DDLong func3_ai_PV_SCALE_UPPER_RANGE_VALUE = 444;
inline constexpr DDLong func3_ai_PV_SCALE_LOWER_RANGE_VALUE = 445;
inline constexpr DDLong func3_ai_OUT_SCALE_upper_range_value = 448;
inline constexpr DDLong func3_ai_OUT_SCALE_lower_range_value = 449;
inline constexpr DDLong func3_ai_OUT_SCALE_unit = 450;
inline constexpr DDLong func3_ai_CHANNEL = 457;
inline constexpr DDLong func4_ai_PV_SCALE_UPPER_RANGE_VALUE = 580;
inline constexpr DDLong func4_ai_PV_SCALE_LOWER_RANGE_VALUE = 581;
inline constexpr DDLong func4_ai_OUT_SCALE_upper_range_value = 584;
inline constexpr DDLong func4_ai_OUT_SCALE_lower_range_value = 585;
inline constexpr DDLong func4_ai_OUT_SCALE_unit = 586;
inline constexpr DDLong func4_ai_CHANNEL = 593;

// Profile transducer block
inline constexpr DDLong read_trans1_CALIBR_FACTOR = 962;
inline constexpr DDLong read_trans1_NOMINAL_SIZE = 983;

// Physical-block view
inline constexpr DDLong PHY1_IDENT_NUMBER_SELECTOR = 1155;
inline constexpr DDLong PHY1_PHY_SET_UNIT_TO_BUS = 1162;
inline constexpr DDLong PHY1_PHY_SET_UNIT_TO_BUS_ONLINE = 1163;
inline constexpr DDLong PHY1_PHY_SET_UNIT_TO_BUS_OFFLINE = 1165;
inline constexpr DDLong read_PHY1_IDENT_NUMBER_SELECTOR = 1636;
inline constexpr DDLong write_PHY1_PHY_SET_UNIT_TO_BUS = 1651;

// Manufacturer transducer: system units, access control, supervision
inline constexpr DDLong TRD8_SYSUNITVOLFLOW = 2158;
inline constexpr DDLong TRD8_SYSUNITTEMPERATURE = 2160;
inline constexpr DDLong TRD8_SYSUNITFLOWSPEED = 2161;
inline constexpr DDLong TRD9_HMIACCESSCODE = 2168;
inline constexpr DDLong TRD9_HMIACCESSCODE_online_local = 2169;
inline constexpr DDLong TRD9_HMIACCESSCODE_offline_local = 2170;
inline constexpr DDLong TRD9_HMIPRIVATECODE = 2175;
inline constexpr DDLong TRD9_HMIPRIVATECODE_backup = 2176;
inline constexpr DDLong TRD9_HMISTATELOCKING = 2177;
inline constexpr DDLong TRD9_HMISTATELOCKING_backup = 2180;
inline constexpr DDLong TRD13_SUPERVISIONOPERATIONHOURS = 2209;
inline constexpr DDLong TRD13_SUPERVISIONOPERATIONHOURS_local = 2210;
inline constexpr DDLong TRD13_SUPERVISIONOPERATIONHOURSSINCERESET = 2221;
inline constexpr DDLong TRD13_SUPERVISIONOPERATIONHOURSSINCERESET_local = 2222;
inline constexpr DDLong TRD13_SUPERVISIONPRESENTSYSCONDINDEX = 2225;
inline constexpr DDLong header_status = 2226;
inline constexpr DDLong write_TRD9_HMIACCESSCODE = 2535;
inline constexpr DDLong read_TRD9_HMIPRIVATECODE = 2536;
inline constexpr DDLong read_TRD9_HMISTATELOCKING = 2538;
inline constexpr DDLong read_TRD13_SUPERVISIONOPERATIONHOURS = 2586;
inline constexpr DDLong read_TRD13_SUPERVISIONOPERATIONHOURSSINCERESET = 2598;

// Host-local flags
inline constexpr DDLong onUpload = 2932;
inline constexpr DDLong isOnline = 2933;

}  // namespace method_items

// Codes of the lock state TRD9_HMISTATELOCKING.
namespace lock_state {
inline constexpr DDLong kLocked = 61954;
inline constexpr DDLong kAccessCustomer = 61955;
inline constexpr DDLong kAccessService = 61956;
inline constexpr DDLong kAccessAdministrator = 61957;
}  // namespace lock_state
