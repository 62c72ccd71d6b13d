// Groups 20 to 23, the service values of the four measuring channels (group
// 19 + n for channel n): time difference, sound velocity, flow velocity and
// signal strength, read only. The channels are alike kind by kind: one shape
// per kind, the items differ only in id. Group 20 opens with an EEPROM-error
// byte; group 24, the amplifier, is its EEPROM-error byte alone.
#include "fillers.h"
#include "item_ids.h"
#include "shared/eeprom_error.h"
#include "shared/system_units.h"
#include "transducer_mfr/grp12_to_24_section.h"

namespace {

// The signal strength has a lower limit alone.
constexpr Range kSignalStrengthRange{.min = doubleValue(0.0)};

// A channel value: a read-only float with class bits 9 and 14 and an own
// format; its unit constant or by the system flow-speed unit.
constexpr VariableRecord channelValue(ItemId id, const char* label, const char* format, Unit unit,
                                      const Range* range = nullptr)
{
    return {.id = id,
            .order = VarOrder::Manufacturer,
            .label = label,
            .classMask = bit(9) | bit(14),
            .type = {.code = TypeCode::Float, .format = format, .range = range, .def = doubleValue(0.0)},
            .handling = readOnly(),
            .unit = unit};
}
constexpr VariableRecord timeDifference(ItemId id)
{
    return channelValue(id, "|en|DELTA T|de|DELTA T|fr|DELTA T|it|DELTA TEMPO", "5.3f", constantUnit("|en|ns"));
}
constexpr VariableRecord soundVelocity(ItemId id)
{
    return channelValue(id, "|en|SOUND VELOCITY|de|SCHALLGESCH.KEIT|fr|SOUND VELOCITY|it|VELOCITA' SUONO", "5.3f", selectedUnit(kSystemFlowSpeedUnit));
}
constexpr VariableRecord flowVelocity(ItemId id)
{
    return channelValue(id, "|en|FLOW VELOCITY|de|DURCHFL.GESCHW.|fr|VITESSE ECOUL.|it|VELOC. DEFLUSSO", "5.3f", selectedUnit(kSystemFlowSpeedUnit));
}
constexpr VariableRecord signalStrength(ItemId id)
{
    return channelValue(id, "|en|SIGNAL STRENGTH|de|SIGNALSTÄRKE|fr|AMPL. SIGNAL|it|INTENSIT.SEGNALE", "5.1f", constantUnit("|en|dB"), &kSignalStrengthRange);
}

const VariableRecord TRD20_SERVICEESONICEPROMERROR = eepromErrorVariable(item::TRD20_SERVICEESONICEPROMERROR);

const VariableRecord TRD20_SERVICESONICDELTAT = timeDifference(item::TRD20_SERVICESONICDELTAT);
const VariableRecord TRD20_SERVICESONICSOUNDVELOCITY = soundVelocity(item::TRD20_SERVICESONICSOUNDVELOCITY);
const VariableRecord TRD20_SERVICESONICFLOWSPEED = flowVelocity(item::TRD20_SERVICESONICFLOWSPEED);
const VariableRecord TRD20_SERVICESONICSIGNALGAIN = signalStrength(item::TRD20_SERVICESONICSIGNALGAIN);

const VariableRecord TRD21_SERVICESONICDELTAT = timeDifference(item::TRD21_SERVICESONICDELTAT);
const VariableRecord TRD21_SERVICESONICSOUNDVELOCITY = soundVelocity(item::TRD21_SERVICESONICSOUNDVELOCITY);
const VariableRecord TRD21_SERVICESONICFLOWSPEED = flowVelocity(item::TRD21_SERVICESONICFLOWSPEED);
const VariableRecord TRD21_SERVICESONICSIGNALGAIN = signalStrength(item::TRD21_SERVICESONICSIGNALGAIN);

const VariableRecord TRD22_SERVICESONICDELTAT = timeDifference(item::TRD22_SERVICESONICDELTAT);
const VariableRecord TRD22_SERVICESONICSOUNDVELOCITY = soundVelocity(item::TRD22_SERVICESONICSOUNDVELOCITY);
const VariableRecord TRD22_SERVICESONICFLOWSPEED = flowVelocity(item::TRD22_SERVICESONICFLOWSPEED);
const VariableRecord TRD22_SERVICESONICSIGNALGAIN = signalStrength(item::TRD22_SERVICESONICSIGNALGAIN);

const VariableRecord TRD23_SERVICESONICDELTAT = timeDifference(item::TRD23_SERVICESONICDELTAT);
const VariableRecord TRD23_SERVICESONICSOUNDVELOCITY = soundVelocity(item::TRD23_SERVICESONICSOUNDVELOCITY);
const VariableRecord TRD23_SERVICESONICFLOWSPEED = flowVelocity(item::TRD23_SERVICESONICFLOWSPEED);
const VariableRecord TRD23_SERVICESONICSIGNALGAIN = signalStrength(item::TRD23_SERVICESONICSIGNALGAIN);

// Writable at all times, and shown with the standard format.
const VariableRecord TRD24_AMPSONICEEPROMERROR{.id = item::TRD24_AMPSONICEEPROMERROR,
                                               .order = VarOrder::Manufacturer,
                                               .label = "|en|",
                                               .classMask = bit(14),
                                               .type = kEepromErrorTypeWithoutOwnFormat,
                                               .handling = readWrite()};

}  // namespace

void registerGrp20To24ChannelService(AttributeTableWriter& w)
{
    w.add(TRD20_SERVICEESONICEPROMERROR);
    w.add(TRD20_SERVICESONICDELTAT);
    w.add(TRD20_SERVICESONICSOUNDVELOCITY);
    w.add(TRD20_SERVICESONICFLOWSPEED);
    w.add(TRD20_SERVICESONICSIGNALGAIN);
    w.add(TRD21_SERVICESONICDELTAT);
    w.add(TRD21_SERVICESONICSOUNDVELOCITY);
    w.add(TRD21_SERVICESONICFLOWSPEED);
    w.add(TRD21_SERVICESONICSIGNALGAIN);
    w.add(TRD22_SERVICESONICDELTAT);
    w.add(TRD22_SERVICESONICSOUNDVELOCITY);
    w.add(TRD22_SERVICESONICFLOWSPEED);
    w.add(TRD22_SERVICESONICSIGNALGAIN);
    w.add(TRD23_SERVICESONICDELTAT);
    w.add(TRD23_SERVICESONICSOUNDVELOCITY);
    w.add(TRD23_SERVICESONICFLOWSPEED);
    w.add(TRD23_SERVICESONICSIGNALGAIN);
    w.add(TRD24_AMPSONICEEPROMERROR);
}
