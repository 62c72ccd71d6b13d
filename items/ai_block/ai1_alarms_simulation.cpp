// Analog-input block 1: the four alarm records, simulation and the output
// unit text.
#include "ai_block/ai1_section.h"
#include "fillers.h"
#include "shared/ai_block_tables.h"
#include "shared/status_tables.h"
#include "shared/unit_rules.h"

namespace {

// One unit selector for the whole section, built from the OUT_SCALE unit item with
// SelectorAt::BeforeRead. The four alarm output values and the simulation value all take their
// unit through it, so a change here changes all five at once. It has to stand above them, because
// a constexpr record can only name what is already declared.
constexpr UnitSelect kAi1OutScaleUnitSelectorFirst =
    outScaleUnit(item::func1_ai_OUT_SCALE_unit, SelectorAt::BeforeRead);

// HI_HI group, the first of four alarm groups with one shape: unacknowledged, state, time stamp,
// cause and output value. All twenty are read-only with class mask bit(9) | bit(14). Each text is
// an untagged part followed by parts marked |de|, |fr|, |it| and |es|. The designated initializers
// must follow the member order of VariableRecord, and any member left out, such as .unit here,
// takes its default.
constexpr VariableRecord func1_ai_HI_HI_ALM_UNACKNOWLEDGED{
    .id = item::func1_ai_HI_HI_ALM_UNACKNOWLEDGED,
    .label = "Unacknowledged Alarms  "
             "|de|Unquittierte Alarme  "
             "|fr|Alarme non validée  "
             "|it|Allarmi non confermati  "
             "|es|Alarmas ignoradas",
    .help = " ",
    .classMask = bit(9) | bit(14),
    .type = {.code = 3, .size = 1},
    .handling = readOnly(),
};

// A code-4 record whose rows come from kHiHiAlarmStateRows, with maxIndex 0, the DefaultFirst
// layout and a default of 0. The state records of the other three groups differ from it only in
// id, texts and row table. Its label has only the untagged and |de| parts, unlike the
// five-language labels around it.
constexpr VariableRecord func1_ai_HI_HI_ALM_STATE{
    .id = item::func1_ai_HI_HI_ALM_STATE,
    .label = "Upper alarm status|de|Status oberer Alarm",
    .help = "Status: The status for the upper alarm.  "
            "|de|Status: Der Status für den oberen Alarmgrenzwert.  "
            "|fr|Etat : Etat de la valeur d'alarme supérieure  "
            "|it|Stato: stato per il valore limite superiore allarme  "
            "|es|Status: El status del valor límite superior de la alarma.",
    .classMask = bit(9) | bit(14),
    .type = {.code = 4,
             .size = 1,
             .maxIndex = 0,
             .layout = EnumLayout::DefaultFirst,
             .rows = kHiHiAlarmStateRows,
             .def = intValue(0)},
    .handling = readOnly(),
};

// Only .code = 18 is set, so size, maxIndex, layout, rows and default all keep the members'
// defaults. Label and help are the same in all four time stamp records.
constexpr VariableRecord func1_ai_HI_HI_ALM_TIME_STAMP{
    .id = item::func1_ai_HI_HI_ALM_TIME_STAMP,
    .label = "Time Stamp  |de|Zeitpunkt  |fr|Moment  |it|Data e ora  |es|Fecha y hora",
    .help = "The time of day when a change in limit state was detected that was   unreported.  "
            "|de|Der Zeitpunkt einer Änderung des Grenzwertstatus, der ungemeldet war.  "
            "|fr|Moment d'une modification d'un état de valeur limite qui n'a pas   été signalé.  "
            "|it|Data e ora in cui si è verificato un cambiamento non segnalato dello   stato del valore "
            "limite .  "
            "|es|La fecha y hora en que se detectó un cambio de estado límite que   no se había declarado. ",
    .classMask = bit(9) | bit(14),
    .type = {.code = 18},
    .handling = readOnly(),
};

// Code 3 with size 2, where the unacknowledged record uses code 3 with size 1. The same pair of
// sizes repeats in every group, and the cause texts are the same in all four.
constexpr VariableRecord func1_ai_HI_HI_ALM_SUBCODE{
    .id = item::func1_ai_HI_HI_ALM_SUBCODE,
    .label = "Cause  |de|Ursache  |fr|Cause  |it|Causa  |es|Causa",
    .help = "Cause: The cause of the upper alarm.  "
            "|de|Ursache: Die Ursache der Alarmgrenzwert-Überschreitung.  "
            "|fr|Cause : cause du dépassement de la valeur limite d'alarme   "
            "|it|Causa del superamento verso l'alto del valore limite allarme.  "
            "|es|Causa: la causa para haberse sobrepasado el valor límite de alarma   superior.",
    .classMask = bit(9) | bit(14),
    .type = {.code = 3, .size = 2},
    .handling = readOnly(),
};

// Code 0 with default 0.0, and the only record of its group that has a unit, taken from
// kAi1OutScaleUnitSelectorFirst. Like the state record above, its label carries only the untagged
// and |de| parts.
constexpr VariableRecord func1_ai_HI_HI_ALM_VALUE{
    .id = item::func1_ai_HI_HI_ALM_VALUE,
    .label = "Upper alarm output value|de|Ausgangswert oberer Alarm",
    .help = "Alarm Output Value: The output value at the time of the upper alarm  "
            "|de|Alarm-Ausgangswert: Der Ausgangswert zum Zeitpunkt der Alarmgrenzwert-Überschreitung  "
            "|fr|Valeur de sortie d'alarme : valeur de sortie au moment du dépassement   de la valeur limite "
            "d'alarme  "
            "|it|Valore di uscita allarme: valore di uscita al momento del superamento   verso l'alto del "
            "valore limite allarme  "
            "|es|Valor inicial de la alarma: el valor de salida en el momento de sobrepasarse   el límite "
            "superior de la alarma ",
    .classMask = bit(9) | bit(14),
    .type = {.code = 0, .def = doubleValue(0.0)},
    .handling = readOnly(),
    .unit = selectedUnit(kAi1OutScaleUnitSelectorFirst),
};

// HI group: the same five records as HI_HI, built with the HI_ALM item ids. In every group, the
// unacknowledged record's help is a single space rather than an empty string.
constexpr VariableRecord func1_ai_HI_ALM_UNACKNOWLEDGED{
    .id = item::func1_ai_HI_ALM_UNACKNOWLEDGED,
    .label = "Unacknowledged Alarms  "
             "|de|Unquittierte Alarme  "
             "|fr|Alarme non validée  "
             "|it|Allarmi non confermati  "
             "|es|Alarmas ignoradas",
    .help = " ",
    .classMask = bit(9) | bit(14),
    .type = {.code = 3, .size = 1},
    .handling = readOnly(),
};

// Identical to func1_ai_HI_HI_ALM_STATE except for the id, the label and the row table
// kHiAlarmStateRows; the help text is the same word for word.
constexpr VariableRecord func1_ai_HI_ALM_STATE{
    .id = item::func1_ai_HI_ALM_STATE,
    .label = "Upper warning status|de|Status obere Warnung",
    .help = "Status: The status for the upper alarm.  "
            "|de|Status: Der Status für den oberen Alarmgrenzwert.  "
            "|fr|Etat : Etat de la valeur d'alarme supérieure  "
            "|it|Stato: stato per il valore limite superiore allarme  "
            "|es|Status: El status del valor límite superior de la alarma.",
    .classMask = bit(9) | bit(14),
    .type = {.code = 4,
             .size = 1,
             .maxIndex = 0,
             .layout = EnumLayout::DefaultFirst,
             .rows = kHiAlarmStateRows,
             .def = intValue(0)},
    .handling = readOnly(),
};

// Same type and texts as the HI_HI time stamp; only the id differs.
constexpr VariableRecord func1_ai_HI_ALM_TIME_STAMP{
    .id = item::func1_ai_HI_ALM_TIME_STAMP,
    .label = "Time Stamp  |de|Zeitpunkt  |fr|Moment  |it|Data e ora  |es|Fecha y hora",
    .help = "The time of day when a change in limit state was detected that was   unreported.  "
            "|de|Der Zeitpunkt einer Änderung des Grenzwertstatus, der ungemeldet war.  "
            "|fr|Moment d'une modification d'un état de valeur limite qui n'a pas   été signalé.  "
            "|it|Data e ora in cui si è verificato un cambiamento non segnalato dello   stato del valore "
            "limite .  "
            "|es|La fecha y hora en que se detectó un cambio de estado límite que   no se había declarado. ",
    .classMask = bit(9) | bit(14),
    .type = {.code = 18},
    .handling = readOnly(),
};

// Same as func1_ai_HI_HI_ALM_SUBCODE apart from the id.
constexpr VariableRecord func1_ai_HI_ALM_SUBCODE{
    .id = item::func1_ai_HI_ALM_SUBCODE,
    .label = "Cause  |de|Ursache  |fr|Cause  |it|Causa  |es|Causa",
    .help = "Cause: The cause of the upper alarm.  "
            "|de|Ursache: Die Ursache der Alarmgrenzwert-Überschreitung.  "
            "|fr|Cause : cause du dépassement de la valeur limite d'alarme   "
            "|it|Causa del superamento verso l'alto del valore limite allarme.  "
            "|es|Causa: la causa para haberse sobrepasado el valor límite de alarma   superior.",
    .classMask = bit(9) | bit(14),
    .type = {.code = 3, .size = 2},
    .handling = readOnly(),
};

// Differs from the HI_HI output value only in id and label. Its unit follows the same shared
// selector, so both output values always show one unit.
constexpr VariableRecord func1_ai_HI_ALM_VALUE{
    .id = item::func1_ai_HI_ALM_VALUE,
    .label = "Upper warning output value|de|Ausgangswert obere Warnung",
    .help = "Alarm Output Value: The output value at the time of the upper alarm  "
            "|de|Alarm-Ausgangswert: Der Ausgangswert zum Zeitpunkt der Alarmgrenzwert-Überschreitung  "
            "|fr|Valeur de sortie d'alarme : valeur de sortie au moment du dépassement   de la valeur limite "
            "d'alarme  "
            "|it|Valore di uscita allarme: valore di uscita al momento del superamento   verso l'alto del "
            "valore limite allarme  "
            "|es|Valor inicial de la alarma: el valor de salida en el momento de sobrepasarse   el límite "
            "superior de la alarma ",
    .classMask = bit(9) | bit(14),
    .type = {.code = 0, .def = doubleValue(0.0)},
    .handling = readOnly(),
    .unit = selectedUnit(kAi1OutScaleUnitSelectorFirst),
};

// LO group: the same shape again, with the LO_ALM item ids and, for its state, the row table
// kLoAlarmStateRows.
constexpr VariableRecord func1_ai_LO_ALM_UNACKNOWLEDGED{
    .id = item::func1_ai_LO_ALM_UNACKNOWLEDGED,
    .label = "Unacknowledged Alarms  "
             "|de|Unquittierte Alarme  "
             "|fr|Alarme non validée  "
             "|it|Allarmi non confermati  "
             "|es|Alarmas ignoradas",
    .help = " ",
    .classMask = bit(9) | bit(14),
    .type = {.code = 3, .size = 1},
    .handling = readOnly(),
};

// This help text is shared with func1_ai_LO_LO_ALM_STATE but not with the upper two states. The
// two lower states differ only in id, label and row table.
constexpr VariableRecord func1_ai_LO_ALM_STATE{
    .id = item::func1_ai_LO_ALM_STATE,
    .label = "Lower warning status|de|Status untere Warnung",
    .help = "Status: The status for lower warning.  "
            "|de|Status: Der Status für den unteren Warngrenzwert.  "
            "|fr|Etat : Etat de la valeur d'avertissement supérieure  "
            "|it|Stato: stato per il valore limite inferiore avviso  "
            "|es|Status: El status del valor límite inferior de advertencia.",
    .classMask = bit(9) | bit(14),
    .type = {.code = 4,
             .size = 1,
             .maxIndex = 0,
             .layout = EnumLayout::DefaultFirst,
             .rows = kLoAlarmStateRows,
             .def = intValue(0)},
    .handling = readOnly(),
};

// Same type and texts as the other time stamps; only the id differs.
constexpr VariableRecord func1_ai_LO_ALM_TIME_STAMP{
    .id = item::func1_ai_LO_ALM_TIME_STAMP,
    .label = "Time Stamp  |de|Zeitpunkt  |fr|Moment  |it|Data e ora  |es|Fecha y hora",
    .help = "The time of day when a change in limit state was detected that was   unreported.  "
            "|de|Der Zeitpunkt einer Änderung des Grenzwertstatus, der ungemeldet war.  "
            "|fr|Moment d'une modification d'un état de valeur limite qui n'a pas   été signalé.  "
            "|it|Data e ora in cui si è verificato un cambiamento non segnalato dello   stato del valore "
            "limite .  "
            "|es|La fecha y hora en que se detectó un cambio de estado límite que   no se había declarado. ",
    .classMask = bit(9) | bit(14),
    .type = {.code = 18},
    .handling = readOnly(),
};

// Same as the other cause records apart from the id, with code 3 and size 2.
constexpr VariableRecord func1_ai_LO_ALM_SUBCODE{
    .id = item::func1_ai_LO_ALM_SUBCODE,
    .label = "Cause  |de|Ursache  |fr|Cause  |it|Causa  |es|Causa",
    .help = "Cause: The cause of the upper alarm.  "
            "|de|Ursache: Die Ursache der Alarmgrenzwert-Überschreitung.  "
            "|fr|Cause : cause du dépassement de la valeur limite d'alarme   "
            "|it|Causa del superamento verso l'alto del valore limite allarme.  "
            "|es|Causa: la causa para haberse sobrepasado el valor límite de alarma   superior.",
    .classMask = bit(9) | bit(14),
    .type = {.code = 3, .size = 2},
    .handling = readOnly(),
};

// Only id and label set it apart from the HI output value; type, default, handling and unit are
// the same.
constexpr VariableRecord func1_ai_LO_ALM_VALUE{
    .id = item::func1_ai_LO_ALM_VALUE,
    .label = "Lower warning output value|de|Ausgangswert untere Warnung",
    .help = "Alarm Output Value: The output value at the time of the upper alarm  "
            "|de|Alarm-Ausgangswert: Der Ausgangswert zum Zeitpunkt der Alarmgrenzwert-Überschreitung  "
            "|fr|Valeur de sortie d'alarme : valeur de sortie au moment du dépassement   de la valeur limite "
            "d'alarme  "
            "|it|Valore di uscita allarme: valore di uscita al momento del superamento   verso l'alto del "
            "valore limite allarme  "
            "|es|Valor inicial de la alarma: el valor de salida en el momento de sobrepasarse   el límite "
            "superior de la alarma ",
    .classMask = bit(9) | bit(14),
    .type = {.code = 0, .def = doubleValue(0.0)},
    .handling = readOnly(),
    .unit = selectedUnit(kAi1OutScaleUnitSelectorFirst),
};

// LO_LO group, the last of the four: the LO_LO_ALM item ids and, for its state,
// kLoLoAlarmStateRows.
constexpr VariableRecord func1_ai_LO_LO_ALM_UNACKNOWLEDGED{
    .id = item::func1_ai_LO_LO_ALM_UNACKNOWLEDGED,
    .label = "Unacknowledged Alarms  "
             "|de|Unquittierte Alarme  "
             "|fr|Alarme non validée  "
             "|it|Allarmi non confermati  "
             "|es|Alarmas ignoradas",
    .help = " ",
    .classMask = bit(9) | bit(14),
    .type = {.code = 3, .size = 1},
    .handling = readOnly(),
};

// The last of the four state records, one per group. Each has its own row table and a default of
// 0.
constexpr VariableRecord func1_ai_LO_LO_ALM_STATE{
    .id = item::func1_ai_LO_LO_ALM_STATE,
    .label = "Lower alarm status|de|Status unterer Alarm",
    .help = "Status: The status for lower warning.  "
            "|de|Status: Der Status für den unteren Warngrenzwert.  "
            "|fr|Etat : Etat de la valeur d'avertissement supérieure  "
            "|it|Stato: stato per il valore limite inferiore avviso  "
            "|es|Status: El status del valor límite inferior de advertencia.",
    .classMask = bit(9) | bit(14),
    .type = {.code = 4,
             .size = 1,
             .maxIndex = 0,
             .layout = EnumLayout::DefaultFirst,
             .rows = kLoLoAlarmStateRows,
             .def = intValue(0)},
    .handling = readOnly(),
};

// Same type and texts as the other three time stamps; only the id differs.
constexpr VariableRecord func1_ai_LO_LO_ALM_TIME_STAMP{
    .id = item::func1_ai_LO_LO_ALM_TIME_STAMP,
    .label = "Time Stamp  |de|Zeitpunkt  |fr|Moment  |it|Data e ora  |es|Fecha y hora",
    .help = "The time of day when a change in limit state was detected that was   unreported.  "
            "|de|Der Zeitpunkt einer Änderung des Grenzwertstatus, der ungemeldet war.  "
            "|fr|Moment d'une modification d'un état de valeur limite qui n'a pas   été signalé.  "
            "|it|Data e ora in cui si è verificato un cambiamento non segnalato dello   stato del valore "
            "limite .  "
            "|es|La fecha y hora en que se detectó un cambio de estado límite que   no se había declarado. ",
    .classMask = bit(9) | bit(14),
    .type = {.code = 18},
    .handling = readOnly(),
};

// Same as the other cause records apart from the id.
constexpr VariableRecord func1_ai_LO_LO_ALM_SUBCODE{
    .id = item::func1_ai_LO_LO_ALM_SUBCODE,
    .label = "Cause  |de|Ursache  |fr|Cause  |it|Causa  |es|Causa",
    .help = "Cause: The cause of the upper alarm.  "
            "|de|Ursache: Die Ursache der Alarmgrenzwert-Überschreitung.  "
            "|fr|Cause : cause du dépassement de la valeur limite d'alarme   "
            "|it|Causa del superamento verso l'alto del valore limite allarme.  "
            "|es|Causa: la causa para haberse sobrepasado el valor límite de alarma   superior.",
    .classMask = bit(9) | bit(14),
    .type = {.code = 3, .size = 2},
    .handling = readOnly(),
};

// The one output value with a help text of its own. Type, default 0.0, read-only handling and unit
// through the shared selector are as in the other three.
constexpr VariableRecord func1_ai_LO_LO_ALM_VALUE{
    .id = item::func1_ai_LO_LO_ALM_VALUE,
    .label = "Lower alarm output value|de|Ausgangswert unterer Alarm",
    .help = "Alarm Output Value: The output value at the time of the lower alarm  "
            "|de|Alarm-Ausgangswert: Ausgangswert zum Zeitpunkt der Alarmgrenzwert-Unterschreitung  "
            "|fr|Valeur de sortie d'alarme : valeur de sortie au moment du passage   en dessous de la valeur "
            "limite d'alarme  "
            "|it|Valore di uscita allarme: valore di uscita al momento del superamento   verso il basso del "
            "valore limite d'allarme  "
            "|es|Valor inicial de la alarma: valor de salida en el momento que quedar   por debajo del "
            "límite inferior de alarma. ",
    .classMask = bit(9) | bit(14),
    .type = {.code = 0, .def = doubleValue(0.0)},
    .handling = readOnly(),
    .unit = selectedUnit(kAi1OutScaleUnitSelectorFirst),
};

// Simulation records: class mask bit(11) | bit(14) instead of the alarms' bit(9) | bit(14), and
// read-write handling. The value has code 0, default 0.0 and the OUT scale unit, just as the alarm
// output values do.
constexpr VariableRecord func1_ai_SIMULATE_value{
    .id = item::func1_ai_SIMULATE_value,
    .label = "Simulation Value  "
             "|de|Simulationswert  "
             "|fr|Valeur de simulation  "
             "|it|Valore di simulazione  "
             "|es|Valor de simulación",
    .help = "Simulation Value: Instead of the transmitter output value, the simulation   value is used as "
            "the input to the function block.  "
            "|de|Simulationswert: Anstatt des Meßumformer-Ausgangs wird der Simulationswert   als Eingang "
            "für den Funktionsblock verwendet.  "
            "|fr|Valeur de simulation : la valeur de simulation est utilisée en tant   qu'entrée du bloc "
            "fonctionnel à la place de la sortie du transmetteur.  "
            "|it|Valore di simulazione: Anziché il valore d'uscita del trasduttore   viene utilizzato il "
            "valore di simulazione come ingresso per il blocco   funzionale.  "
            "|es|Valor de simulación: el lugar del valor inicial del transductor de   medida, el valor de "
            "simulación es usa como la entrada al bloque funcional. ",
    .classMask = bit(11) | bit(14),
    .type = {.code = 0, .def = doubleValue(0.0)},
    .handling = readWrite(),
    .unit = selectedUnit(kAi1OutScaleUnitSelectorFirst),
};

// A code-4 record over kStatusQualityTexts with the DefaultFirst layout and maxIndex 0. Its
// default is 32, where the other code-4 records here that set a default use 0.
constexpr VariableRecord func1_ai_SIMULATE_status_quality{
    .id = item::func1_ai_SIMULATE_status_quality,
    .label = "Simulation Quality  |de|Simulation Qualität",
    .help = "Contains the following states of quality: Good, Uncertain, Bad.  "
            "|de|Enthält folgende Qualtitätszustandsmeldungen: Gut, Unsicher, Schlecht.  "
            "|fr|Contient les messages d'état de qualité suivants : bon, douteux, mauvais.  "
            "|it|Contiene i seguenti messaggi di stato di qualità: buono, incerto, scarto.  "
            "|es|Contiene los siguientes mensajes de estado cualitativo: bueno, inseguro, malo",
    .classMask = bit(11) | bit(14),
    .type = {.code = 4,
             .size = 1,
             .maxIndex = 0,
             .layout = EnumLayout::DefaultFirst,
             .rows = kStatusQualityTexts,
             .def = intValue(32)},
    .handling = readWrite(),
};

// The only code-4 record here with maxIndex 3. It names neither a layout nor a default, so both
// take the members' defaults. Its rows are kStatusLimitTable, and its help is the same text as the
// quality record's.
constexpr VariableRecord func1_ai_SIMULATE_status_limit{
    .id = item::func1_ai_SIMULATE_status_limit,
    .label = "Simulation Status  |de|Simulation Status",
    .help = "Contains the following states of quality: Good, Uncertain, Bad.  "
            "|de|Enthält folgende Qualtitätszustandsmeldungen: Gut, Unsicher, Schlecht.  "
            "|fr|Contient les messages d'état de qualité suivants : bon, douteux, mauvais.  "
            "|it|Contiene i seguenti messaggi di stato di qualità: buono, incerto, scarto.  "
            "|es|Contiene los siguientes mensajes de estado cualitativo: bueno, inseguro, malo",
    .classMask = bit(11) | bit(14),
    .type = {.code = 4, .size = 1, .maxIndex = 3, .rows = kStatusLimitTable},
    .handling = readWrite(),
};

// Class mask bit(14) alone, unlike the other simulation records. The choice comes from
// kSimulationEnabledTable with default 0.
constexpr VariableRecord func1_ai_SIMULATE_simulation_enabled{
    .id = item::func1_ai_SIMULATE_simulation_enabled,
    .label = "Simulation  |de|Simulation  |fr|Simulation  |it|Simulazione  |es|Simulación",
    .help = "Enable or disable of the Simulation  "
            "|de|Simulation freigeben oder sperren.  "
            "|fr|Libérer ou verrouiller la simulation.  "
            "|it|Abilita o blocca la simulazione.  "
            "|es|Habilitar o inhabilitar la simulación.",
    .classMask = bit(14),
    .type = {.code = 4,
             .size = 1,
             .maxIndex = 0,
             .layout = EnumLayout::DefaultFirst,
             .rows = kSimulationEnabledTable,
             .def = intValue(0)},
    .handling = readWrite(),
};

// A code-7 record of size 16 with the default text "l/s", read-write, with class mask bit(14) only
// and no unit selector.
constexpr VariableRecord func1_ai_OUT_UNIT_TEXT{
    .id = item::func1_ai_OUT_UNIT_TEXT,
    .label = "Out unit text  "
             "|de|Benutzerspezifische Einheit  "
             "|fr|Unité spécifique à l'utilisateur  "
             "|it|Unità specificata dall'utente  "
             "|es|Unidad personalizada",
    .help = "If a specific unit of OUT parameter is not in the code list (see   General Requirement) the "
            "user has the possibility to write the specific   text in this parameter. The unit code is then "
            "equal to the 'textual   unit definition'.  "
            "|de|Wenn eine spezielle Einheit für den Ausgang nicht in der Liste der   Einheiten zu finden "
            "ist, hat der Benutzer die Möglichkeit eine Text   für diese Einheit festzulegen. Der "
            "Einheitencode ist dann gleich   'textual unit definition'.  "
            "|fr|Lorsqu'une unité de paramètre de sortie spécifique ne figure pas   sur la liste des unités "
            "(voir General Requirement), l'utilisateur   a la possibilité de définir lui-même le texte de "
            "cette unité. Le   code d'unité est alors le même que la définition textuelle de l'unité   "
            "('textual unit definition')  "
            "|it|Se una determinata unità d'uscita non è presente nell'elenco delle   unità, l'utente può "
            "creare per quest'unità un testo specifico. Il   codice delle unità sarà quindi uguale alla "
            "definizione unitaria testuale.  "
            "|es|El usuario puede complementar textos específicos a los parámetros   de salida en la lista "
            "de códigos (v. General Requirement). El código   de la unidad es 'definición textual de la "
            "unidad'.",
    .classMask = bit(14),
    .type = {.code = 7, .size = 16, .def = textValue("l/s")},
    .handling = readWrite(),
};

}  // namespace

// Hands the 25 records to the writer, each once, in the order they are defined: the HI_HI, HI, LO
// and LO_LO groups of five, then four simulation records, then the unit text. The anonymous
// namespace keeps every record inside this file, so a record that is defined but not added here
// reaches no writer.
void registerAi1AlarmsAndSimulation(AttributeTableWriter& w)
{
    // Within each group the order is unacknowledged, state, time stamp, cause, value; moving a
    // line changes the order in which the writer receives the records.
    w.add(func1_ai_HI_HI_ALM_UNACKNOWLEDGED);
    w.add(func1_ai_HI_HI_ALM_STATE);
    w.add(func1_ai_HI_HI_ALM_TIME_STAMP);
    w.add(func1_ai_HI_HI_ALM_SUBCODE);
    w.add(func1_ai_HI_HI_ALM_VALUE);
    w.add(func1_ai_HI_ALM_UNACKNOWLEDGED);
    w.add(func1_ai_HI_ALM_STATE);
    w.add(func1_ai_HI_ALM_TIME_STAMP);
    w.add(func1_ai_HI_ALM_SUBCODE);
    w.add(func1_ai_HI_ALM_VALUE);
    w.add(func1_ai_LO_ALM_UNACKNOWLEDGED);
    w.add(func1_ai_LO_ALM_STATE);
    w.add(func1_ai_LO_ALM_TIME_STAMP);
    w.add(func1_ai_LO_ALM_SUBCODE);
    w.add(func1_ai_LO_ALM_VALUE);
    w.add(func1_ai_LO_LO_ALM_UNACKNOWLEDGED);
    w.add(func1_ai_LO_LO_ALM_STATE);
    w.add(func1_ai_LO_LO_ALM_TIME_STAMP);
    w.add(func1_ai_LO_LO_ALM_SUBCODE);
    w.add(func1_ai_LO_LO_ALM_VALUE);
    // Simulation value, quality, limit status and switch follow the alarm groups.
    w.add(func1_ai_SIMULATE_value);
    w.add(func1_ai_SIMULATE_status_quality);
    w.add(func1_ai_SIMULATE_status_limit);
    w.add(func1_ai_SIMULATE_simulation_enabled);
    // Last record added; it shares class mask bit(14) alone only with the simulation switch.
    w.add(func1_ai_OUT_UNIT_TEXT);
}
