// Group 15, advanced diagnostics: the monitoring controls of channel 1 (user
// reference condition, choice of the reference condition, warning mode,
// acquisition mode, period and manual acquisition, history reset), writable
// while the device is not locked. The factory reference condition is offered
// only with administrator access.
#include "fillers.h"
#include "item_ids.h"
#include "shared/lock_rules.h"
#include "transducer_mfr/grp15_section.h"

namespace {

constexpr EnumRow kOff{.value = 61440, .text = "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO / A"};
constexpr EnumRow kOn{.value = 61441, .text = "|en|ON|de|EIN|fr|MARCHE|it|ATTIVO / A"};
constexpr EnumRow kCancel{.value = 61442, .text = "|en|CANCEL|de|ABBRECHEN|fr|ANNULER|it|ANNULLA"};
constexpr EnumRow kStart{.value = 61443, .text = "|en|START|de|START|fr|DEPART|it|AVVIO"};

constexpr EnumRow kCancelStartRows[] = {kCancel, kStart};
constexpr EnumRow kReferenceConditionRows[] = {
    {.value = 57433, .text = "|en|FACTORY|de|WERK|fr|USINE|it|FABBRICA", .when = &kAdministratorAccess},
    {.value = 65516, .text = "|en|USER|de|ANWENDER|fr|UTILISATEUR|it|USER"},
};
// ON before OFF.
constexpr EnumRow kWarningModeRows[] = {kOn, kOff};
constexpr EnumRow kAcquisitionModeRows[] = {
    kOff,
    {.value = 65515, .text = "|en|PERIODICAL|de|PERIODISCH|fr|PERIODIQUE|it|PERIODICO"},
    {.value = 65514, .text = "|en|SINGLE SHOT|de|MANUELL|fr|MANUEL|it|MODO SINGOLO F.A"},
};
constexpr EnumRow kResetHistoryRows[] = {
    {.value = 61444, .text = "|en|NO|de|NEIN|fr|NON|it|NO"},
    {.value = 61445, .text = "|en|YES|de|JA|fr|OUI|it|SI"},
};

// A control: an enumerated variable of two bytes under the lock rule.
constexpr VariableRecord control(ItemId id, const char* label, std::span<const EnumRow> rows, DDLong maxIndex,
                                 int def)
{
    return {.id = id,
            .order = VarOrder::Manufacturer,
            .label = label,
            .classMask = bit(14),
            .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = maxIndex, .rows = rows, .def = intValue(def)},
            .handling = writeWhen(kLockRule)};
}

const VariableRecord TRD15_MAINTSONICREFCONDUSERCH1 =
    control(item::TRD15_MAINTSONICREFCONDUSERCH1,
            "|en|REF.COND.USER|de|REF.ZUST. ANWEND|fr|COND.REF.UTIL.|it|COND USER RIFER",
            kCancelStartRows, 61443, 61442);
// USER is the default whether or not FACTORY is offered.
const VariableRecord TRD15_MAINTSONICSELECTREFCONDCH1 =
    control(item::TRD15_MAINTSONICSELECTREFCONDCH1,
            "|en|SELECT REF.COND.|de|AUSW REF ZUSTAND|fr|SELECT COND.REF.|it|SELEZ. COND. RIF",
            kReferenceConditionRows, 65516, 65516);
const VariableRecord TRD15_MAINTSONICWARNINGMODECH1 =
    control(item::TRD15_MAINTSONICWARNINGMODECH1,
            "|en|WARNING MODE|de|WARNUNGSMODUS|fr|MODE ALARME|it|MODAL.ATTENZIONE",
            kWarningModeRows, 61441, 61440);
// The largest value is PERIODICAL, not the last enumerator.
const VariableRecord TRD15_MAINTSONICACQUSIITIONMODECH1 =
    control(item::TRD15_MAINTSONICACQUSIITIONMODECH1,
            "|en|ACQUISITION MODE|de|AKQUISITION MOD.|fr|MODE ACQUISITION|it|MODO ACQUISIZION",
            kAcquisitionModeRows, 65515, 61440);
const VariableRecord TRD15_MAINTSONICDOACQUISITIONCH1 =
    control(item::TRD15_MAINTSONICDOACQUISITIONCH1,
            "|en|DO ACQUISITION|de|AKQUISI. MANUELL|fr|ACQUISITION DO|it|ACQUISIZIONE DO",
            kCancelStartRows, 61443, 61442);
const VariableRecord TRD15_MAINTSONICRESETHISTORYCH1 =
    control(item::TRD15_MAINTSONICRESETHISTORYCH1,
            "|en|RESET HISTORY|de|RESET HISTORIE|fr|RAZ HISTORIQUE|it|RESET STORICO",
            kResetHistoryRows, 61445, 61444);

// In seconds, from 0 up.
constexpr Range kAcquisitionPeriodRange{.min = intValue(0)};
const VariableRecord TRD15_MAINTSONICACQUSITIONPERIODECH1{
    .id = item::TRD15_MAINTSONICACQUSITIONPERIODECH1,
    .order = VarOrder::Manufacturer,
    .label = "|en|ACQUISI.PERIODE|de|ACQUISI.PERIODE|fr|PERIODE ACQUISI.|it|PERIODO ACQUISIZ",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .format = "5.1f", .range = &kAcquisitionPeriodRange, .def = doubleValue(3600.0)},
    .handling = writeWhen(kLockRule),
    .unit = constantUnit("|en|s")};

}  // namespace

void registerGrp15MonitoringControls(AttributeTableWriter& w)
{
    w.add(TRD15_MAINTSONICREFCONDUSERCH1);
    w.add(TRD15_MAINTSONICSELECTREFCONDCH1);
    w.add(TRD15_MAINTSONICWARNINGMODECH1);
    w.add(TRD15_MAINTSONICACQUSIITIONMODECH1);
    w.add(TRD15_MAINTSONICACQUSITIONPERIODECH1);
    w.add(TRD15_MAINTSONICDOACQUISITIONCH1);
    w.add(TRD15_MAINTSONICRESETHISTORYCH1);
}
