// Group 7: the present measured values (volume flow, sound velocity, flow
// velocity, signal strength), read only, after the group's EEPROM-error byte.
// The volume flow sets no unit text: a unit relation names the system
// volume-flow unit as its unit.
#include "transducer_mfr/grp01_to_11_section.h"
#include "shared/eeprom_error.h"
#include "shared/system_units.h"

namespace {

// "%G", then the own format "5.4f"; default 0.0.
constexpr TypeSpec kMeasuredValue{.code = TypeCode::Float, .format = "5.4f", .def = doubleValue(0.0)};

const VariableRecord TRD7_MEASVAREEPROMERROR = eepromErrorVariable(item::TRD7_MEASVAREEPROMERROR);

const VariableRecord TRD7_MEASVARVOLFLOW{
    .id = item::TRD7_MEASVARVOLFLOW,
    .order = VarOrder::Manufacturer,
    .label = "|en|VOLUME FLOW|de|VOLUMENFLUSS|fr|DEBIT VOLUMIQUE|it|PORTATA VOLUMETR",
    .classMask = bit(9) | bit(14),
    .type = kMeasuredValue,
    .handling = readOnly(),
};
const VariableRecord TRD7_MEASVARSOUNDVELOCITY{
    .id = item::TRD7_MEASVARSOUNDVELOCITY,
    .order = VarOrder::Manufacturer,
    .label = "|en|SOUND VELOCITY|de|SCHALLGESCH.KEIT|fr|SOUND VELOCITY|it|VELOCITA' SUONO",
    .classMask = bit(9) | bit(14),
    .type = kMeasuredValue,
    .handling = readOnly(),
    .unit = selectedUnit(kSystemFlowSpeedUnit),
};
const VariableRecord TRD7_MEASVARFLOWVELOCITY{
    .id = item::TRD7_MEASVARFLOWVELOCITY,
    .order = VarOrder::Manufacturer,
    .label = "|en|FLOW VELOCITY|de|DURCHFL.GESCHW.|fr|VITESSE ECOUL.|it|VELOC. DEFLUSSO",
    .classMask = bit(9) | bit(14),
    .type = kMeasuredValue,
    .handling = readOnly(),
    .unit = selectedUnit(kSystemFlowSpeedUnit),
};
const VariableRecord TRD7_MEASVARSIGNALSTRENGTH{
    .id = item::TRD7_MEASVARSIGNALSTRENGTH,
    .order = VarOrder::Manufacturer,
    .label = "|en|SIGNAL STRENGTH|de|SIGNALSTÄRKE|fr|AMPL. SIGNAL|it|INTENSIT.SEGNALE",
    .classMask = bit(9) | bit(14),
    .type = kMeasuredValue,
    .handling = readOnly(),
    .unit = constantUnit("|en|dB"),
};

}  // namespace

void registerGrp07MeasuredVariables(AttributeTableWriter& w)
{
    w.add(TRD7_MEASVAREEPROMERROR);
    w.add(TRD7_MEASVARVOLFLOW);
    w.add(TRD7_MEASVARSOUNDVELOCITY);
    w.add(TRD7_MEASVARFLOWVELOCITY);
    w.add(TRD7_MEASVARSIGNALSTRENGTH);
}
