// Group 13, system condition: the present and previous condition of the
// device, the method that brings the health header up to date, and the
// assignment of an error class to a diagnosis code with its slot-addressed
// commands. Every read of the present condition refreshes the header and
// re-reads the operating hours.
#include "fillers.h"
#include "item_ids.h"
#include "shared/lock_rules.h"
#include "shared/system_condition_table.h"
#include "transducer_mfr/grp12_to_24_section.h"

namespace {

// CANCEL (61442) comes first. The diagnosis codes follow mostly in falling value order, with
// SENS.SIGNAL (61616) placed between 65506 and 65505. The largest value, 65510 for INITIALIZATION,
// is the maxIndex of TRD13_SUPERVISIONASSIGNDIAGCODE.
constexpr EnumRow kDiagnosisCodeRows[] = {
    {.value = 61442, .text = "|en|CANCEL|de|ABBRECHEN|fr|ANNULER|it|ANNULLA"},
    {.value = 65510, .text = "|en|INITIALIZATION|de|INITIALISIERUNG|fr|INIT|it|INIT"},
    {.value = 65509, .text = "|en|SENSOR SIGNAL ?|de|SENSORSIGNAL ?|fr|SENS. SIGNAL ?|it|SENS. SIGNAL ?"},
    {.value = 65508, .text = "|en|AMBIENT TEMP.|de|UMGEBUNGSTEMP.|fr|AMB.AIR TEMP.|it|AMB.AIR TEMP"},
    {.value = 65507, .text = "|en|ADJUST|de|ABGLEICH|fr|ADJUST|it|ADJUST"},
    {.value = 65506, .text = "|en|MEDIA NOT OK|de|MESSMEDIUM|fr|MEAS.MEDIUM|it|MEAS.MEDIUM"},
    {.value = 61616, .text = "|en|SENS.SIGNAL|de|SENS.SIGNAL|fr|SENS.SIGNAL|it|SENS.SIGNAL"},
    {.value = 65505, .text = "|en|SIM.FAILURE|de|FEHLERSIMULATION|fr|SIM.FAILURE|it|SIM.FAILURE"},
    {.value = 65487, .text = "|en|MEAS.VAL.SIM.|de|WERTE SIMULATION|fr|SIM.VALUE"},
    {.value = 65486, .text = "|en|OUTPUT SIM.|de|AUSG. SIMULATION|fr|SIM.OUT."},
    {.value = 65480, .text = "|en|SIGNAL OUT|de|SIGNALAUSGANG|fr|SIGNAL OUT"},
};
// ALARM (61615) is listed second but is the largest value, so it, not NOTICE MESSAGE, sets the
// error class's maxIndex.
constexpr EnumRow kErrorClassRows[] = {
    {.value = 61440, .text = "|en|OFF|de|AUS|fr|ARRET|it|INATTIVA / A"},
    {.value = 61615, .text = "|en|ALARM|de|ALARM|fr|ALARM|it|ALARM"},
    {.value = 61504, .text = "|en|NOTICE MESSAGE|de|HINWEISMELDUNG|fr|MESSAGE AVERTIS|it|MESSAGIO SEGNAL"},
};

// Only the present condition uses this post-read list. The method record defined below comes
// first, then the two operating-hours reads; the previous condition names no such list.
constexpr ItemId kPresentConditionActions[] = {
    item::actualize_header_status,
    item::read_SUPERVISIONOPERATIONHOURS,
    item::read_SUPERVISIONOPERATIONHOURSSINCERESET,
};

// Enumerated over the shared kSystemConditionTable, with its maxIndex taken from
// kSystemConditionLargestCode so that it follows that table. It starts at 60418 and cannot be
// written. Class bits 9, 10 and 14 are set, whereas the writable items of this file carry bit 14
// alone.
const VariableRecord TRD13_SUPERVISIONPRESENTSYSCONDINDEX{
    .id = item::TRD13_SUPERVISIONPRESENTSYSCONDINDEX,
    .order = VarOrder::Manufacturer,
    .label = "|en|ACTUAL SYS.COND|de|AKT.SYST.ZUSTAND|fr|CONDIT.SYS.ACTU.|it|COND.ATT.SISTEMA",
    .classMask = bit(9) | bit(10) | bit(14),
    .type = {.code = TypeCode::Enumerated,
             .size = 2,
             .maxIndex = kSystemConditionLargestCode,
             .rows = kSystemConditionTable,
             .def = intValue(60418 /* SYSTEM OK */)},
    .handling = readOnly(),
    .postRead = kPresentConditionActions};
// Has the same type, class bits and default as the present condition but no post-read list, so
// reading it triggers none of the actions in kPresentConditionActions.
const VariableRecord TRD13_SUPERVISIONPREVIOUSSYSCONDINDEX{
    .id = item::TRD13_SUPERVISIONPREVIOUSSYSCONDINDEX,
    .order = VarOrder::Manufacturer,
    .label = "|en|PREV.SYS.COND  1|de|ALT.SYST.ZUST  1|fr|COND.SYS. PRE  1|it|COND.SIST.PREC.1",
    .classMask = bit(9) | bit(10) | bit(14),
    .type = {.code = TypeCode::Enumerated,
             .size = 2,
             .maxIndex = kSystemConditionLargestCode,
             .rows = kSystemConditionTable,
             .def = intValue(60418 /* SYSTEM OK */)},
    .handling = readOnly()};
// Neither carries a default value.
const VariableRecord TRD13_SUPERVISIONASSIGNDIAGCODE{
    .id = item::TRD13_SUPERVISIONASSIGNDIAGCODE,
    .order = VarOrder::Manufacturer,
    .label = "|en|ASSIGN DIAG.CODE",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 65510, .rows = kDiagnosisCodeRows},
    .handling = writeWhen(kLockRule)};
// Writable under kLockRule, like the diagnosis-code variable. Each of the two has its own data
// item row and its own command index: 174 and 175.
const VariableRecord TRD13_SUPERVISIONERRORCLASS{
    .id = item::TRD13_SUPERVISIONERRORCLASS,
    .order = VarOrder::Manufacturer,
    .label = "|en|ERROR CLASS",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 61615, .rows = kErrorClassRows},
    .handling = writeWhen(kLockRule)};

// A method record with access 0 and accessAt AfterLabel. Unlike the variables, its label is the
// bare identifier rather than a multilingual |en| text. Its id is the first entry of
// kPresentConditionActions.
const MethodItemRecord actualize_header_status{.id = item::actualize_header_status,
                                               .access = 0,
                                               .accessAt = MethodItemRecord::AccessAt::AfterLabel,
                                               .label = "actualize_header_status"};

// Each row list names one variable, so each command pair transfers exactly one value.
constexpr DataItemRow kDiagnosisCodeItems[] = {{item::TRD13_SUPERVISIONASSIGNDIAGCODE}};
constexpr DataItemRow kErrorClassItems[] = {{item::TRD13_SUPERVISIONERRORCLASS}};

// Read and write at slot 13, index 174; the two differ only in id and operation.
const CommandRecord read_TRD13_SUPERVISIONASSIGNDIAGCODE{.id = item::read_TRD13_SUPERVISIONASSIGNDIAGCODE,
                                                         .slot = 13,
                                                         .index = 174,
                                                         .operation = CommandOperation::Read,
                                                         .items = kDiagnosisCodeItems};
const CommandRecord write_TRD13_SUPERVISIONASSIGNDIAGCODE{.id = item::write_TRD13_SUPERVISIONASSIGNDIAGCODE,
                                                          .slot = 13,
                                                          .index = 174,
                                                          .operation = CommandOperation::Write,
                                                          .items = kDiagnosisCodeItems};
// The error-class pair uses index 175, next to the diagnosis code. Neither condition variable has
// a command here.
const CommandRecord read_TRD13_SUPERVISIONERRORCLASS{.id = item::read_TRD13_SUPERVISIONERRORCLASS,
                                                     .slot = 13,
                                                     .index = 175,
                                                     .operation = CommandOperation::Read,
                                                     .items = kErrorClassItems};
const CommandRecord write_TRD13_SUPERVISIONERRORCLASS{.id = item::write_TRD13_SUPERVISIONERRORCLASS,
                                                      .slot = 13,
                                                      .index = 175,
                                                      .operation = CommandOperation::Write,
                                                      .items = kErrorClassItems};

}  // namespace

// Adds nine records: the four variables, the method record, then the four commands.
void registerGrp13SystemCondition(AttributeTableWriter& w)
{
    w.add(TRD13_SUPERVISIONPRESENTSYSCONDINDEX);
    w.add(TRD13_SUPERVISIONPREVIOUSSYSCONDINDEX);
    w.add(TRD13_SUPERVISIONASSIGNDIAGCODE);
    w.add(TRD13_SUPERVISIONERRORCLASS);
    w.add(actualize_header_status);
    w.add(read_TRD13_SUPERVISIONASSIGNDIAGCODE);
    w.add(write_TRD13_SUPERVISIONASSIGNDIAGCODE);
    w.add(read_TRD13_SUPERVISIONERRORCLASS);
    w.add(write_TRD13_SUPERVISIONERRORCLASS);
}
