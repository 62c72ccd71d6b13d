// The operating-hour conversions and rereads, and the health-header state.
#include "method_bodies.h"
#include "method_items.h"

using namespace method_items;

namespace {

// Seconds to hours, to five significant digits (not 1/3600 itself).
constexpr double kHoursFactor = 0.00027778;

// The present system condition "system OK".
constexpr DDLong kSystemOk = 60418;

}  // namespace

// Example: 36000 from the device becomes 36000 * 0.00027778 = 10.00008, stored as a float. The
// multiplication is done in double before narrowing.
void runMethod_method_INT2FLOAT_a(MethodRun& m)
{
    const DDLong count = m.getLongValue(TRD13_SUPERVISIONOPERATIONHOURS);
    m.putFloatValue(TRD13_SUPERVISIONOPERATIONHOURS_local,
                    static_cast<float>(static_cast<double>(count) * kHoursFactor));
    m.saveValues();
}

// Only reads; unlike the conversions, it does not save values.
void runMethod_read_SUPERVISIONOPERATIONHOURS(MethodRun& m)
{
    m.sendReadCommand(read_TRD13_SUPERVISIONOPERATIONHOURS);
}

void runMethod_read_SUPERVISIONOPERATIONHOURSSINCERESET(MethodRun& m)
{
    // Only the service or administrator lock state triggers the read; every other state returns
    // without touching the device.
    if (m.getLongValue(TRD9_HMISTATELOCKING) != lock_state::kAccessService &&
        m.getLongValue(TRD9_HMISTATELOCKING) != lock_state::kAccessAdministrator)
        return;
    m.sendReadCommand(read_TRD13_SUPERVISIONOPERATIONHOURSSINCERESET);
}

void runMethod_method_INT2FLOAT_b(MethodRun& m)
{
    // The same conversion as runMethod_method_INT2FLOAT_a, applied to the counter since reset.
    const DDLong count = m.getLongValue(TRD13_SUPERVISIONOPERATIONHOURSSINCERESET);
    m.putFloatValue(TRD13_SUPERVISIONOPERATIONHOURSSINCERESET_local,
                    static_cast<float>(static_cast<double>(count) * kHoursFactor));
    m.saveValues();
}

void runMethod_actualize_header_status(MethodRun& m)
{
    const DDLong condition = m.getLongValue(TRD13_SUPERVISIONPRESENTSYSCONDINDEX);
    // Only the exact system-OK code gives 0; every other condition, including unknown codes, gives
    // 1.
    const int state = condition == kSystemOk ? 0 : 1;  // 0 green, 1 red
    m.putIntValue(header_status, state);
    m.saveValues();
}
