// Group 15, advanced diagnostics: the electronics-temperature record, five
// values with labels of their own, all in the system temperature unit; the
// two warning limits are writable while the device is not locked.
#include "fillers.h"
#include "item_ids.h"
#include "shared/lock_rules.h"
#include "shared/system_units.h"
#include "transducer_mfr/grp15_monitoring_record.h"
#include "transducer_mfr/grp15_section.h"

namespace {

// A value of the record: measured values carry class bit 9 and are read only,
// the warning limits are writable under the lock rule.
constexpr VariableRecord temperatureValue(ItemId id, const char* label, bool measured, double def = 0.0)
{
    return {.id = id,
            .order = VarOrder::Manufacturer,
            .label = label,
            .classMask = (measured ? bit(9) : 0u) | bit(14),
            .type = {.code = TypeCode::Float, .format = kMonitoringFormat, .def = doubleValue(def)},
            .handling = measured ? readOnly() : writeWhen(kLockRule),
            .unit = selectedUnit(kSystemTemperatureUnit)};
}

const VariableRecord TRD15_MAINTSONICACTTEMPELECT =
    temperatureValue(item::TRD15_MAINTSONICACTTEMPELECT,
                     "|en|TEMPRTRE ELECTR.|de|ELEKTRONIK-TEMP.|fr|TEMPRTRE ELECTR.|it|TEMPER. ELETTR.",
                     true);
const VariableRecord TRD15_MAINTSONICMINTEMPELECT =
    temperatureValue(item::TRD15_MAINTSONICMINTEMPELECT,
                     "|en|MIN T ELECTRONCS|de|MIN T ELEKTRONIK|fr|T MIN ELECTRON.|it|T MIN ELETTRONIC",
                     true);
const VariableRecord TRD15_MAINTSONICMAXTEMPELECT =
    temperatureValue(item::TRD15_MAINTSONICMAXTEMPELECT,
                     "|en|MAX T ELECTRONCS|de|MAX T ELEKTRONIK|fr|T MAX ELECTRON.|it|T MAX ELETTRONIC",
                     true);
const VariableRecord TRD15_MAINTSONICWARNLOWETEMPELECT =
    temperatureValue(item::TRD15_MAINTSONICWARNLOWETEMPELECT,
                     "|en|WARN T ELECTR.LO|de|WARN T ELEKTR.LO|fr|WARN T ELECTR.LO|it|AVV.T ELETT.BASS",
                     false);
const VariableRecord TRD15_MAINTSONICWARNHIGHTEMPELECT =
    temperatureValue(item::TRD15_MAINTSONICWARNHIGHTEMPELECT,
                     "|en|WARN T ELECTR.HI|de|WARN T ELEKTR.HI|fr|WARN T ELECTR.HI|it|AVV.T ELETT.ALTA",
                     false, 100.0);

}  // namespace

void registerGrp15ElectronicsTemperature(AttributeTableWriter& w)
{
    w.add(TRD15_MAINTSONICACTTEMPELECT);
    w.add(TRD15_MAINTSONICMINTEMPELECT);
    w.add(TRD15_MAINTSONICMAXTEMPELECT);
    w.add(TRD15_MAINTSONICWARNLOWETEMPELECT);
    w.add(TRD15_MAINTSONICWARNHIGHTEMPELECT);
}
