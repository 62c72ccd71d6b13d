// The relation order, written as runs of variables. A run {first, last}
// stands for every variable from first to last in increasing id, passing over
// the ids of other kinds of item between them; {first} is that one variable.
#include "relation_order.h"

#include <algorithm>
#include <vector>

#include "catalogue.h"
#include "ddobjects.h"
#include "item_ids.h"

namespace catalogue {

namespace {

// One entry of the relation order, covering the ids from first to last inclusive, of which expand
// keeps only the variables. Zero can mark a missing last because catalogue::find rejects every id
// at or below zero, so no catalogue item is ever looked up by it.
struct VariableRun {
    // The first id is always visited, even in a single-item run; if it is not a variable, the run
    // adds nothing.
    DDLong first;
    DDLong last = 0;  // 0: the run is first alone
};

// Read top to bottom, this table is the relation order itself. expand keeps the order of the runs
// and does no sorting, so runs may jump back in id, as the single TRD9_HMISTATELOCKING run between
// analog-input blocks 1 and 2 does. Nothing removes repeats, so a variable inside the ranges of
// two runs is listed twice. A run whose last id is below its first yields nothing.
constexpr VariableRun kRelationOrder[] = {
    // physical block profile parameters, phys_ident_number to phys_local_operation_enable,
    //   with the identification items __VRX__phys_device_man_id to __VRX__ident_number among them
    {item::phys_ident_number},
    {item::phys_device_man_id, item::phys_write_locking},
    {item::phys_hw_write_protection},
    {item::phys_factory_reset},
    {item::phys_message},
    {item::phys_descriptor},
    {item::phys_install_date},
    {item::__VRX__phys_device_man_id, item::__VRX__ident_number},
    {item::phys_blk_object, item::phys_blk_profile_rev},
    {item::phys_st_rev},
    {item::phys_actual_mode},
    {item::phys_tag_desc},
    {item::phys_software_rev_numeric, item::phys_software_rev_rest},
    {item::phys_software_rev, item::phys_hardware_rev},
    {item::phys_blk_reserve},
    {item::phys_blk_execution_time, item::phys_blk_num_view_lists},
    {item::phys_strategy, item::phys_target_mode},
    {item::phys_permitted_mode, item::phys_disabled_state_alarm_sum},
    {item::phys_local_operation_enable},
    // analog-input block 1, func1_ai_validity to func1_ai_OUT_UNIT_TEXT
    {item::func1_ai_validity, item::func1_ai_normal_mode},
    {item::func1_ai_current_state_alarm_sum},
    {item::func1_ai_blk_reserve},
    {item::func1_ai_blk_parent_class, item::func1_ai_blk_class},
    {item::func1_ai_blk_dd_reference, item::func1_ai_blk_num_view_lists},
    {item::func1_ai_unacknowledged_state_alarm_sum},
    {item::func1_ai_unreported_state_alarm_sum},
    {item::func1_ai_disabled_state_alarm_sum},
    {item::func1_ai_batch_id, item::func1_ai_LO_LO_ALM_VALUE},
    {item::func1_ai_SIMULATE_status_quality, item::func1_ai_SIMULATE_status_limit},
    {item::func1_ai_SIMULATE_value},
    {item::func1_ai_SIMULATE_simulation_enabled, item::func1_ai_OUT_UNIT_TEXT},
    // TRD9_HMISTATELOCKING
    {item::TRD9_HMISTATELOCKING},
    // analog-input block 2, func2_ai_validity to func2_ai_OUT_UNIT_TEXT
    {item::func2_ai_validity, item::func2_ai_normal_mode},
    {item::func2_ai_current_state_alarm_sum},
    {item::func2_ai_blk_reserve},
    {item::func2_ai_blk_parent_class, item::func2_ai_blk_class},
    {item::func2_ai_blk_dd_reference, item::func2_ai_blk_num_view_lists},
    {item::func2_ai_unacknowledged_state_alarm_sum},
    {item::func2_ai_unreported_state_alarm_sum},
    {item::func2_ai_disabled_state_alarm_sum},
    {item::func2_ai_batch_id, item::func2_ai_LO_LO_ALM_VALUE},
    {item::func2_ai_SIMULATE_status_quality, item::func2_ai_SIMULATE_status_limit},
    {item::func2_ai_SIMULATE_value},
    {item::func2_ai_SIMULATE_simulation_enabled, item::func2_ai_OUT_UNIT_TEXT},
    // analog-input block 3, func3_ai_validity to func3_ai_OUT_UNIT_TEXT
    {item::func3_ai_validity, item::func3_ai_normal_mode},
    {item::func3_ai_current_state_alarm_sum},
    {item::func3_ai_blk_reserve},
    {item::func3_ai_blk_parent_class, item::func3_ai_blk_class},
    {item::func3_ai_blk_dd_reference, item::func3_ai_blk_num_view_lists},
    {item::func3_ai_unacknowledged_state_alarm_sum},
    {item::func3_ai_unreported_state_alarm_sum},
    {item::func3_ai_disabled_state_alarm_sum},
    {item::func3_ai_batch_id, item::func3_ai_LO_LO_ALM_VALUE},
    {item::func3_ai_SIMULATE_status_quality, item::func3_ai_SIMULATE_status_limit},
    {item::func3_ai_SIMULATE_value},
    {item::func3_ai_SIMULATE_simulation_enabled, item::func3_ai_OUT_UNIT_TEXT},
    // analog-input block 4, func4_ai_validity to func4_ai_OUT_UNIT_TEXT
    {item::func4_ai_validity, item::func4_ai_normal_mode},
    {item::func4_ai_current_state_alarm_sum},
    {item::func4_ai_blk_reserve},
    {item::func4_ai_blk_parent_class, item::func4_ai_blk_class},
    {item::func4_ai_blk_dd_reference, item::func4_ai_blk_num_view_lists},
    {item::func4_ai_unacknowledged_state_alarm_sum},
    {item::func4_ai_unreported_state_alarm_sum},
    {item::func4_ai_disabled_state_alarm_sum},
    {item::func4_ai_batch_id, item::func4_ai_LO_LO_ALM_VALUE},
    {item::func4_ai_SIMULATE_status_quality, item::func4_ai_SIMULATE_status_limit},
    {item::func4_ai_SIMULATE_value},
    {item::func4_ai_SIMULATE_simulation_enabled, item::func4_ai_OUT_UNIT_TEXT},
    // totalizer block 1, func1_tot_validity to func1_tot_overflow, with PHY1_IDENT_NUMBER_SELECTOR
    //   and TOT1_CHANNEL among them and TOT1_UNIT_TOT and TOT1_MODE_TOT at the end
    {item::func1_tot_validity, item::func1_tot_normal_mode},
    {item::func1_tot_current_state_alarm_sum},
    {item::func1_tot_blk_reserve},
    {item::func1_tot_blk_parent_class, item::func1_tot_blk_class},
    {item::func1_tot_blk_dd_reference, item::func1_tot_blk_num_view_lists},
    {item::func1_tot_unacknowledged_state_alarm_sum},
    {item::func1_tot_unreported_state_alarm_sum},
    {item::func1_tot_disabled_state_alarm_sum},
    {item::PHY1_IDENT_NUMBER_SELECTOR},
    {item::func1_tot_batch_id, item::func1_tot_UNIT_TOT},
    {item::TOT1_CHANNEL},
    {item::func1_tot_CHANNEL, item::func1_tot_overflow},
    {item::TOT1_UNIT_TOT},
    {item::TOT1_MODE_TOT},
    // totalizer block 2, func2_tot_validity to func2_tot_overflow, with TOT2_CHANNEL among them
    //   and TOT2_UNIT_TOT and TOT2_MODE_TOT at the end
    {item::func2_tot_validity, item::func2_tot_normal_mode},
    {item::func2_tot_current_state_alarm_sum},
    {item::func2_tot_blk_reserve},
    {item::func2_tot_blk_parent_class, item::func2_tot_blk_class},
    {item::func2_tot_blk_dd_reference, item::func2_tot_blk_num_view_lists},
    {item::func2_tot_unacknowledged_state_alarm_sum},
    {item::func2_tot_unreported_state_alarm_sum},
    {item::func2_tot_disabled_state_alarm_sum},
    {item::func2_tot_batch_id, item::func2_tot_UNIT_TOT},
    {item::TOT2_CHANNEL},
    {item::func2_tot_CHANNEL, item::func2_tot_overflow},
    {item::TOT2_UNIT_TOT},
    {item::TOT2_MODE_TOT},
    // transducer block profile, trans1_blk_object to trans1_SAMPLING_FREQ_UNITS,
    //   with TRD8_SYSUNITNOMINALDIAMETER after trans1_NOMINAL_SIZE and, at the end,
    //   TRD12_SYSPARAINSTALLEDDIRECTION, TRD11_PROCPARALOWFLOWCUTONVAL, TRD8_SYSUNITFLOWSPEED and
    //   TRD8_SYSUNITVOLFLOW
    {item::trans1_blk_object},
    {item::trans1_validity},
    {item::trans1_st_rev, item::trans1_normal_mode},
    {item::trans1_current_state_alarm_sum},
    {item::trans1_blk_reserve},
    {item::trans1_blk_parent_class, item::trans1_blk_class},
    {item::trans1_blk_dd_reference, item::trans1_blk_num_view_lists},
    {item::trans1_unacknowledged_state_alarm_sum},
    {item::trans1_unreported_state_alarm_sum},
    {item::trans1_disabled_state_alarm_sum},
    {item::trans1_lcl_flow_class, item::trans1_NOMINAL_SIZE},
    {item::TRD8_SYSUNITNOMINALDIAMETER},
    {item::trans1_NOMINAL_SIZE_UNITS, item::trans1_SAMPLING_FREQ_UNITS},
    {item::TRD12_SYSPARAINSTALLEDDIRECTION},
    {item::TRD11_PROCPARALOWFLOWCUTONVAL},
    {item::TRD8_SYSUNITFLOWSPEED},
    {item::TRD8_SYSUNITVOLFLOW},
    // physical-block view, PHY1_BLOCK_OBJECTReserved to PHY1_PHY_STATELOCKING, with onUpload
    //   among them
    {item::PHY1_BLOCK_OBJECTReserved, item::PHY1_HARDWARE_REVISION},
    {item::onUpload},
    {item::PHY1_DEVICE_MAN_ID, item::PHY1_DEVICE_INSTAL_DATE},
    {item::PHY1_HW_WRITE_PROTECTION, item::PHY1_PHY_DEV_BUS_ADDR},
    {item::PHY1_PHY_HW_SW_BUS_ADRESSING},
    {item::PHY1_PHY_SET_UNIT_TO_BUS, item::PHY1_PHY_STATELOCKING},
    // analog-input views 1 to 4, AI1_BLOCK_OBJECTReserved to AI4_OUT_UNIT_TEXT
    {item::AI1_BLOCK_OBJECTReserved, item::AI4_OUT_UNIT_TEXT},
    // totalizer views 1 and 2, TOT1_BLOCK_OBJECTReserved to TOT2_LO_LO_ALMValue, less those
    //   placed in the totalizer blocks
    {item::TOT1_BLOCK_OBJECTReserved, item::TOT1_TOTALStatusLimit},
    {item::TOT1_SET_TOT},
    {item::TOT1_FAIL_TOT, item::TOT2_TOTALStatusLimit},
    {item::TOT2_SET_TOT},
    {item::TOT2_FAIL_TOT, item::TOT2_LO_LO_ALMValue},
    // transducer group 1, TRD1_BLOCK_OBJECTReserved to TRD1_TRD_FLOW_VELOCITY,
    //   then the diagnosis bytes DIAG_STD1 to DIAG_EXT6, _VRXGSD_C1_Timeout,
    //   TRD11_PROCPARAASSIGNLOWFLOW, TRD1_LOW_FLOW_CUTOFF_UNIT, TRD8_SYSUNITTEMPERATURE and
    //   TRD1_TRD_ELECTRONIC_TEMPERATURE_UNIT
    {item::TRD1_BLOCK_OBJECTReserved},
    {item::TRD1_BLOCK_OBJECTBlockObject, item::TRD1_BLOCK_OBJECTNumberOfViews},
    {item::TRD1_MODE_BLKActual, item::TRD1_ALARM_SUMDisabled},
    {item::TRD1_VOLUME_FLOWValue, item::TRD1_VOLUME_FLOWStatusLimit},
    {item::TRD1_SOUND_VELOCITYValue, item::TRD1_SOUND_VELOCITYStatusLimit},
    {item::TRD1_ST_REV, item::TRD1_TARGET_MODE},
    {item::TRD1_CALIBR_FACTOR, item::TRD1_LOW_FLOW_CUTOFF},
    {item::TRD1_MEASUREMENT_MODE, item::TRD1_NOMINAL_SIZE_UNITS},
    {item::TRD1_VOLUME_FLOW_UNITS, item::TRD1_VOLUME_FLOW_HI_LIMIT},
    {item::TRD1_SOUND_VELOCITY_UNITS, item::TRD1_TRD_ELECTRONIC_TEMPERATURE},
    {item::TRD1_TRD_ACCEPTANCE_RATE, item::TRD1_TRD_FLOW_VELOCITY},
    {item::DIAG_STD1, item::DIAG_EXT6},
    {item::_VRXGSD_C1_Timeout},
    {item::TRD11_PROCPARAASSIGNLOWFLOW},
    {item::TRD1_LOW_FLOW_CUTOFF_UNIT},
    {item::TRD8_SYSUNITTEMPERATURE},
    {item::TRD1_TRD_ELECTRONIC_TEMPERATURE_UNIT},
    // transducer groups 7 to 14, TRD7_MEASVAREEPROMERROR to TRD14_VERSIONINFOINPOUTPHWREV, with
    //   isOnline, TRD16_SENSSONICEEPROMERROR, TRD24_AMPSONICEEPROMERROR, TRD20_SERVICEESONICEPROMERROR
    //   and TRD15_MAINSONICHEADEREEPROMERROR among them
    {item::TRD7_MEASVAREEPROMERROR, item::TRD8_SYSUNITEEPROMERROR},
    {item::TRD8_SYSUNITVOL},
    {item::TRD8_SYSUNITCINVISCOSITY},
    {item::TRD9_HMIEEPROMERROR, item::TRD9_HMIPRIVATECODE_backup},
    {item::isOnline},
    {item::TRD9_HMISTATELOCKING_backup, item::TRD9_HMIASSIGNLINE},
    {item::TRD14_VERSIONINFOINPOUTPTYPE},
    {item::TRD9_HMIASSIGNLINE2, item::TRD11_PROCPARAEEPROMERROR},
    {item::TRD11_PROCPARALOWFLOWCUTHYST, item::TRD11_PROCPARAREFERENCETEMP_UNIT},
    {item::TRD11_PROCPARALOWFLOWCUTONVAL_UNIT, item::TRD12_SYSPARAEEPROMERROR},
    {item::TRD12_SYSPARAPOSITIVEZERORETURN, item::TRD13_SUPERVISIONRSTFCTBLOCKFAILURE},
    {item::TRD16_SENSSONICEEPROMERROR},
    {item::TRD24_AMPSONICEEPROMERROR},
    {item::TRD14_VERSIONINFOEEPROMERROR},
    {item::TRD20_SERVICEESONICEPROMERROR},
    {item::TRD15_MAINSONICHEADEREEPROMERROR},
    {item::TRD13_SUPERVISIONPOWERDOWNEEPROMERROR},
    {item::TRD13_SUPERVISIONSTATECONTROLBUFFER_HIST, item::TRD13_SUPERVISIONOPERATIONHOURSSINCERESET_local},
    {item::TRD13_SUPERVISIONPRESENTSYSCONDINDEX, item::TRD13_SUPERVISIONPREVIOUSSYSCONDINDEX},
    {item::TRD14_VERSIONINFODEVICEPRODID, item::TRD14_VERSIONINFOAMPPRODID},
    {item::TRD14_VERSIONINFOINPOUTPHWREV},
    // transducer groups 15, 16 and 20 to 23, TRD15_MAINTSONICFACREFVALSYM to
    //   TRD23_SERVICESONICSIGNALGAIN, then TRD13_SUPERVISIONASSIGNDIAGCODE to
    //   TRD14_VERSIONINFOINPOUTPPRODID
    {item::TRD15_MAINTSONICFACREFVALSYM},
    {item::TRD15_MAINTSONICSELECTREFCONDCH1},
    {item::TRD15_MAINTSONICUSERREFVALSYM, item::TRD15_MAINTSONICWARNLEVELSYM},
    {item::TRD15_MAINTSONICWARNINGMODECH1},
    {item::TRD15_MAINTSONICACTDEVSYM, item::TRD15_MAINTSONICREFCONDUSERCH1},
    {item::TRD15_MAINTSONICACQUSIITIONMODECH1, item::TRD15_MAINTSONICACTDEVACCEPTRATECH1},
    {item::TRD16_SENSSONICPARAZEROPOINT, item::TRD16_SENSSONICCABLELENGTH_UNIT},
    {item::TRD20_SERVICESONICDELTAT, item::TRD23_SERVICESONICSIGNALGAIN},
    {item::TRD13_SUPERVISIONASSIGNDIAGCODE, item::TRD14_VERSIONINFOINPOUTPPRODID},
    // bus-slave parameters, _VRXGSD_SIFlag to _VRXGSD_C2_Timeout
    {item::_VRXGSD_SIFlag, item::_VRXGSD_C2_Timeout},
};

// Turns the runs into a flat list of variable ids. For a run {first, last} it steps through every
// integer id in the range and asks the catalogue for its kind, so methods, commands and ids that
// no item carries are skipped: for a run {10, 13} in which 11 is a method and 12 is unused, the
// output gains 10 and 13.
std::vector<DDLong> expand()
{
    std::vector<DDLong> order;
    // Runs are taken in table order, so moving a run in kRelationOrder moves its variables in the
    // relation order and in the order the relation sets are handed over.
    for (const VariableRun& run : kRelationOrder) {
        // A zero last collapses the run to first alone, so the loop below makes one pass.
        const DDLong last = run.last != 0 ? run.last : run.first;
        // The inclusive bound makes last itself part of the run. The work grows with the width of
        // the id range rather than with the number of variables kept, though each kindOf is one
        // array lookup.
        for (DDLong id = run.first; id <= last; ++id)
            if (kindOf(id) == DD_OBJ_VARIABLE) order.push_back(id);
    }
    // Returned once, by value, into the static in variableRelationOrder.
    return order;
}

}  // namespace

// Built on the first call and kept in a function-local static, so the expansion runs once and
// every caller gets a span over the same vector, valid for the rest of the program. The catalogue
// index it relies on is also a function-local static, created on demand by kindOf, so the order in
// which statics are initialized across files does not matter.
std::span<const DDLong> variableRelationOrder()
{
    // The vector is never changed after expand fills it, so the span's pointer and size stay the
    // same across calls.
    static const std::vector<DDLong> order = expand();
    return order;
}

// How many entries of the relation order make up the first of the two runs of relation sets: every
// variable up to and including TOT2_ALARM_SUMUnreported. The count is computed once and cached,
// like the order itself.
std::size_t relationSetsFirstRun()
{
    // The lambda runs while the static is initialized, so it is called at most once, even when
    // several callers arrive first at the same time.
    static const std::size_t first = [] {
        const std::span<const DDLong> order = variableRelationOrder();
        // The search is over the expanded order, not the table, so the split follows wherever the
        // variable lands after expansion; moving runs ahead of it grows or shrinks the first run.
        const auto last = std::find(order.begin(), order.end(), item::TOT2_ALARM_SUMUnreported);
        // The +1 counts the found variable into the first run: found at index 399, the first run
        // holds 400 entries and the second starts at index 400. When the variable is not in the
        // order, the first run takes the whole order and the second is empty.
        return last == order.end() ? order.size() : static_cast<std::size_t>(last - order.begin()) + 1;
    }();
    return first;
}

}  // namespace catalogue
