// Rereads of edited transducer variables and the unit-to-bus requests.
#include "method_bodies.h"
#include "method_items.h"

using namespace method_items;

namespace {

// The unit code whose text is "|en|dB".
constexpr DDLong kDecibelUnit = 1383;

}  // namespace

void runMethod_method_reread_trans1_CALIBR_FACTOR(MethodRun& m)
{
    m.sendReadCommand(read_trans1_CALIBR_FACTOR);
    m.saveValues();
}

void runMethod_method_reread_trans1_NOMINAL_SIZE(MethodRun& m)
{
    m.sendReadCommand(read_trans1_NOMINAL_SIZE);
    m.saveValues();
}

void runMethod_set_unit_to_bus_online_post_edit(MethodRun& m)
{
    // Acts only when the online request flag is exactly 1. The flag is cleared after the write, so
    // if an abort is requested during the write command, the flag stays 1 and the request remains
    // pending.
    if (m.getIntValue(PHY1_PHY_SET_UNIT_TO_BUS_ONLINE) != 1) return;
    m.putIntValue(PHY1_PHY_SET_UNIT_TO_BUS, 1);
    m.saveValues();
    m.sendWriteCommand(write_PHY1_PHY_SET_UNIT_TO_BUS);
    m.putIntValue(PHY1_PHY_SET_UNIT_TO_BUS_ONLINE, 0);
    m.saveValues();
}

void runMethod_set_unit_to_bus_offline_post_edit(MethodRun& m)
{
    // All units are read before any out-scale unit is written.
    const DDLong volumeFlowUnit = m.getLongValue(TRD8_SYSUNITVOLFLOW);
    const DDLong flowSpeedUnit = m.getLongValue(TRD8_SYSUNITFLOWSPEED);
    const DDLong decibelUnit = kDecibelUnit;
    const DDLong volumeFlowUnit2 = m.getLongValue(TRD8_SYSUNITVOLFLOW);

    m.putLongValue(func1_ai_OUT_SCALE_unit, volumeFlowUnit);
    // Block 1 always follows the volume-flow unit. Blocks 2 to 4 are updated only when the ident
    // number selector is exactly 1, with flow speed, dB and volume flow respectively.
    if (m.getIntValue(PHY1_IDENT_NUMBER_SELECTOR) == 1) {
        m.putLongValue(func2_ai_OUT_SCALE_unit, flowSpeedUnit);
        m.putLongValue(func3_ai_OUT_SCALE_unit, decibelUnit);
        m.putLongValue(func4_ai_OUT_SCALE_unit, volumeFlowUnit2);
    }
    // The out-scale limits are copied from each block's PV scale limits under the same selector
    // rule.
    m.assignVariable(func1_ai_OUT_SCALE_upper_range_value, func1_ai_PV_SCALE_UPPER_RANGE_VALUE);
    m.assignVariable(func1_ai_OUT_SCALE_lower_range_value, func1_ai_PV_SCALE_LOWER_RANGE_VALUE);
    if (m.getIntValue(PHY1_IDENT_NUMBER_SELECTOR) == 1) {
        m.assignVariable(func2_ai_OUT_SCALE_upper_range_value, func2_ai_PV_SCALE_UPPER_RANGE_VALUE);
        m.assignVariable(func2_ai_OUT_SCALE_lower_range_value, func2_ai_PV_SCALE_LOWER_RANGE_VALUE);
        m.assignVariable(func3_ai_OUT_SCALE_upper_range_value, func3_ai_PV_SCALE_UPPER_RANGE_VALUE);
        m.assignVariable(func3_ai_OUT_SCALE_lower_range_value, func3_ai_PV_SCALE_LOWER_RANGE_VALUE);
        m.assignVariable(func4_ai_OUT_SCALE_upper_range_value, func4_ai_PV_SCALE_UPPER_RANGE_VALUE);
        m.assignVariable(func4_ai_OUT_SCALE_lower_range_value, func4_ai_PV_SCALE_LOWER_RANGE_VALUE);
    }
    // The offline request flag is cleared whatever the selector holds.
    m.putIntValue(PHY1_PHY_SET_UNIT_TO_BUS_OFFLINE, 0);
    m.saveValues();
}
