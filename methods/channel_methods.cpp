// Offline channel change of the four analog-input blocks: the output scale
// follows the block's new measured quantity.
#include "method_bodies.h"
#include "method_items.h"

using namespace method_items;

namespace {

// The item ids of one analog-input block, so that one changeChannelOffline serves all four blocks.
struct AiBlockItems {
    DDLong channel;
    DDLong outScaleUnit;
    DDLong outScaleUpper;
    DDLong outScaleLower;
};

// kBlock1 to kBlock4 give each block's channel, unit, upper and lower items in the field order of
// AiBlockItems.
constexpr AiBlockItems kBlock1{func1_ai_CHANNEL, func1_ai_OUT_SCALE_unit, func1_ai_OUT_SCALE_upper_range_value,
                               func1_ai_OUT_SCALE_lower_range_value};
constexpr AiBlockItems kBlock2{func2_ai_CHANNEL, func2_ai_OUT_SCALE_unit, func2_ai_OUT_SCALE_upper_range_value,
                               func2_ai_OUT_SCALE_lower_range_value};
constexpr AiBlockItems kBlock3{func3_ai_CHANNEL, func3_ai_OUT_SCALE_unit, func3_ai_OUT_SCALE_upper_range_value,
                               func3_ai_OUT_SCALE_lower_range_value};
constexpr AiBlockItems kBlock4{func4_ai_CHANNEL, func4_ai_OUT_SCALE_unit, func4_ai_OUT_SCALE_upper_range_value,
                               func4_ai_OUT_SCALE_lower_range_value};

// Channel codes
constexpr DDLong kVolumeFlow = 273;
constexpr DDLong kSoundVelocity = 293;
constexpr DDLong kSignalStrength = 310;
constexpr DDLong kElectronicsTemperature = 311;
constexpr DDLong kAcceptanceRate = 312;
constexpr DDLong kSymmetry = 313;
constexpr DDLong kReynolds = 314;
constexpr DDLong kFlowVelocity = 315;

// Unit codes: "|en|dB" and the empty unit "|en|".
constexpr DDLong kDecibelUnit = 1383;
constexpr DDLong kNoUnit = 57364;

// Temperature unit codes
constexpr DDLong kKelvin = 1000;
constexpr DDLong kCelsius = 1001;
constexpr DDLong kFahrenheit = 1002;
constexpr DDLong kRankine = 1003;

void putRange(MethodRun& m, const AiBlockItems& block, float upper, float lower)
{
    m.putFloatValue(block.outScaleUpper, upper);
    m.putFloatValue(block.outScaleLower, lower);
}

void changeChannelOffline(MethodRun& m, const AiBlockItems& block)
{
    // Runs only while isOnline is 0; any other value, such as the 1 that runMethod_set_isOnline
    // writes, leaves unit and range untouched.
    if (m.getIntValue(isOnline) != 0) return;

    // Flow and temperature channels copy the unit from the matching system unit variable, and
    // signal strength gets dB. Acceptance rate, symmetry and Reynolds get the empty unit, and an
    // unlisted channel keeps its current unit.
    switch (m.getLongValue(block.channel)) {
    case kVolumeFlow: m.assignVariable(block.outScaleUnit, TRD8_SYSUNITVOLFLOW); break;
    case kSoundVelocity: m.assignVariable(block.outScaleUnit, TRD8_SYSUNITFLOWSPEED); break;
    case kFlowVelocity: m.assignVariable(block.outScaleUnit, TRD8_SYSUNITFLOWSPEED); break;
    case kSignalStrength: m.putLongValue(block.outScaleUnit, kDecibelUnit); break;
    case kElectronicsTemperature: m.assignVariable(block.outScaleUnit, TRD8_SYSUNITTEMPERATURE); break;
    case kAcceptanceRate:
    case kSymmetry:
    case kReynolds: m.putLongValue(block.outScaleUnit, kNoUnit); break;
    default: break;
    }

    // The span from 0 K to 100 K in the temperature unit; 100 to 0 otherwise.
    if (m.getLongValue(block.channel) == kElectronicsTemperature) {
        // Example: in Celsius, 0 K is -273.15 and 100 K is -173.15; in Fahrenheit, 100 K is 100 *
        // 1.8 - 459.67 = -279.67. An unlisted temperature unit leaves the range unchanged, whereas
        // an unlisted channel still gets 100 to 0.
        switch (m.getLongValue(TRD8_SYSUNITTEMPERATURE)) {
        case kKelvin: putRange(m, block, 100.0f, 0.0f); break;
        case kCelsius: putRange(m, block, -173.15f, -273.15f); break;
        case kFahrenheit: putRange(m, block, -279.67f, -459.67f); break;
        case kRankine: putRange(m, block, 180.0f, 0.0f); break;
        default: break;
        }
    } else {
        putRange(m, block, 100.0f, 0.0f);
    }
    // One save covers the unit and both range limits.
    m.saveValues();
}

}  // namespace

// Each entry point binds its own block's item ids, and that is the only difference between the
// four.
void runMethod_method_change_channel1_offline(MethodRun& m) { changeChannelOffline(m, kBlock1); }
void runMethod_method_change_channel2_offline(MethodRun& m) { changeChannelOffline(m, kBlock2); }
void runMethod_method_change_channel3_offline(MethodRun& m) { changeChannelOffline(m, kBlock3); }
void runMethod_method_change_channel4_offline(MethodRun& m) { changeChannelOffline(m, kBlock4); }
