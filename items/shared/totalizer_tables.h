// Tables and texts of the totalizer blocks, the same in both of them.
#pragma once

#include <array>
#include <cstddef>

#include "records.h"

// The 22 units of a totalizer unit variable, in the order they are offered
// (not sorted). Each block adds one conditional row of its own after them
// (withRow).
inline constexpr EnumRow kTotUnitTable[] = {
    {1036, "|en|cm³"},
    {1035, "|en|dm³"},
    {1034, "|en|m³"},
    {1040, "|en|ml"},
    {1038, "|en|l"},
    {1041, "|en|hl"},
    {33536, "|en|Ml MEGA"},
    {33537, "|en|cc"},
    {33538, "|en|af"},
    {1043, "|en|ft³"},
    {33539, "|en|oz f"},
    {1048, "|en|US gal"},
    {33548, "|en|US Kgal"},
    {33540, "|en|US Mgal"},
    {1051, "|en|US bbl NORM.FL."},
    {33541, "|en|US bbl BEER"},
    {33542, "|en|US bbl PETROCH."},
    {33543, "|en|US bbl TANK"},
    {1049, "|en|imp.gal"},
    {33544, "|en|imp.Mgal"},
    {33545, "|en|imp.bbl BEER"},
    {33546, "|en|imp.bbl PETROCH."},
};

// The row a totalizer unit variable offers after the fixed units while its
// view channel is off.
inline constexpr DDLong kTotUnitOffValue = 57364;  // 0xE014
// The text half of the off row. Together with kTotUnitOffValue it forms an EnumRow of the shape
// withRow takes as its last argument.
inline constexpr const char* kTotUnitOffText = "|en|";

// The rows followed by one more (a conditional row of a block).
template <std::size_t N>
constexpr std::array<EnumRow, N + 1> withRow(const EnumRow (&rows)[N], EnumRow last)
{
    // Starts with every element value-initialized so the whole array is defined during constant
    // evaluation. The loop and the final assignment then overwrite all N + 1 elements.
    std::array<EnumRow, N + 1> all{};
    // Copies the rows unchanged and in their order into indices 0 to N - 1. For kTotUnitTable, N
    // is 22, so indices 0 to 21 hold the fixed units in the order they are offered.
    for (std::size_t i = 0; i < N; ++i) all[i] = rows[i];
    // The extra row always goes last, at index N. For kTotUnitTable that is index 22 of a 23-row
    // table. N is deduced from the source array's length, so adding a unit row grows the result
    // without any other change.
    all[N] = last;
    return all;
}

// The three values of a totalizer's set selection, 0 to 2, with English and German texts only.
// Unlike the unit rows, the English text has no leading |en| marker.
inline constexpr EnumRow kTotSetTable[] = {
    {0, "TOTALIZE  |de|ZÄHLEN"},
    {1, "RESET  |de|RÜCKSETZEN"},
    {2, "PRESET  |de|VORLADEN"},
};

// Values 0 to 2 choose which sign of values is totalized, and 3 is HOLD.
inline constexpr EnumRow kTotModeTable[] = {
    {0, "Pos. and neg. values  |de|Pos. und neg. Werte"},
    {1, "Positive values only  |de|Nur positive Werte"},
    {2, "Negative values only  |de|Nur negative Werte"},
    {3, "HOLD  |de|HALTEN"},
};

// RUN, HOLD and MEMORY as values 0 to 2. HOLD has value 1 here but value 3 in the mode table, so
// the two tables cannot stand in for each other.
inline constexpr EnumRow kTotFailTable[] = {
    {0, "RUN  |de|LÄUFT"},
    {1, "HOLD  |de|HALTEN"},
    {2, "MEMORY  |de|SPEICHER"},
};

// ---- the alarm records (HI_HI_ALM, HI_ALM, LO_ALM, LO_LO_ALM) ----

// Texts common to the members of all four records.
inline constexpr const char* kTotAlarmUnacknowledgedLabel =
    "Unacknowledged Alarms  |de|Unquittierte Alarme  |fr|Alarme non validée  |it|Allarmi non confermati  |es|Alarmas ignoradas";
// A single blank, not a translated text.
inline constexpr const char* kTotAlarmUnacknowledgedHelp = " ";
// The upper-alarm text, on the state of every record.
inline constexpr const char* kTotAlarmStateHelp =
    "Status: The status for the upper alarm.  |de|Status: Der Status für den oberen Alarmgrenzwert.  |fr|Etat : Etat de la valeur d'alarme supérieure  |it|Stato: stato per il valore limite superiore allarme  |es|Status: El status del valor límite superior de la alarma.";
// Label of the time-stamp member of each of the four records.
inline constexpr const char* kTotAlarmTimeStampLabel =
    "Time Stamp  |de|Zeitpunkt  |fr|Moment  |it|Data e ora  |es|Fecha y hora";
// The help of that member. Its runs of blanks inside sentences are part of the text as written.
inline constexpr const char* kTotAlarmTimeStampHelp =
    "The time of day when a change in limit state was detected that was   unreported.  |de|Der Zeitpunkt einer Änderung des Grenzwertstatus, der ungemeldet war.  |fr|Moment d'une modification d'un état de valeur limite qui n'a pas   été signalé.  |it|Data e ora in cui si è verificato un cambiamento non segnalato dello   stato del valore limite .  |es|La fecha y hora en que se detectó un cambio de estado límite que   no se había declarado. ";
// The cause member shares this label across records, while its help comes from each record's
// subcodeHelp.
inline constexpr const char* kTotAlarmSubcodeLabel = "Cause  |de|Ursache  |fr|Cause  |it|Causa  |es|Causa";

// The upper-cause help, referenced through subcodeHelp by the upper-alarm and upper-warning
// records.
inline constexpr const char* kTotUpperCauseHelp =
    "Cause: The cause of the upper alarm.  |de|Ursache: Die Ursache der Alarmgrenzwert-Überschreitung.  |fr|Cause : cause du dépassement de la valeur limite d'alarme   |it|Causa del superamento verso l'alto del valore limite allarme.  |es|Causa: la causa para haberse sobrepasado el valor límite de alarma   superior.";
// The lower-cause help, referenced by kTotLoLoAlarmTexts.
inline constexpr const char* kTotLowerCauseHelp =
    "Cause: The cause of the lower alarm.  |de|Ursache: Die Ursache der Alarmgrenzwert-Unterschreitung.  |fr|Cause : cause du non dépassement de la valeur limite d'alarme  |it|Causa del superamento verso il basso del valore limite allarme.  |es|Causa: la causa para haber quedado por debajo del valor límite inferior   de alarma. ";
// The upper value help, referenced through valueHelp.
inline constexpr const char* kTotUpperValueHelp =
    "Alarm Output Value: The output value at the time of the upper alarm  |de|Alarm-Ausgangswert: Der Ausgangswert zum Zeitpunkt der Alarmgrenzwert-Überschreitung  |fr|Valeur de sortie d'alarme : valeur de sortie au moment du dépassement   de la valeur limite d'alarme  |it|Valore di uscita allarme: valore di uscita al momento del superamento   verso l'alto del valore limite allarme  |es|Valor inicial de la alarma: el valor de salida en el momento de sobrepasarse   el límite superior de la alarma ";
// The lower value help, referenced by kTotLoLoAlarmTexts.
inline constexpr const char* kTotLowerValueHelp =
    "Alarm Output Value: The output value at the time of the lower alarm  |de|Alarm-Ausgangswert: Ausgangswert zum Zeitpunkt der Alarmgrenzwert-Unterschreitung  |fr|Valeur de sortie d'alarme : valeur de sortie au moment du passage   en dessous de la valeur limite d'alarme  |it|Valore di uscita allarme: valore di uscita al momento del superamento   verso il basso del valore limite d'allarme  |es|Valor inicial de la alarma: valor de salida en el momento que quedar   por debajo del límite inferior de alarma. ";

// What differs between the records: the state's label and two values, the
// helps of cause and value, the value's label.
struct TotAlarmRecordTexts {
    // Label of the record's state member; unlike the shared labels it has no blanks before the
    // |de| marker.
    const char* stateLabel;
    // Exactly two states: 0 means no alarm or warning, and 1 means the record's limit is active.
    // The fixed length means an aggregate initializer with one row leaves the second row
    // value-initialized.
    EnumRow stateRows[2];
    // Points at one of the shared cause helps, so several records share one string literal.
    const char* subcodeHelp;
    // Label of the record's value member.
    const char* valueLabel;
    // Points at one of the shared value helps.
    const char* valueHelp;
};

// HI_HI, the upper alarm. Its state-1 text is the same text as the 512 row of kAlarmSumBits, but
// here the value is the state 1, not that bit.
inline constexpr TotAlarmRecordTexts kTotHiHiAlarmTexts{
    .stateLabel = "Upper alarm status|de|Status oberer Alarm",
    .stateRows = {{0, "No Alarm  |de|Kein Alarm  |fr|Pas d'alarme  |it|Nessun allarme  |es|No alarma"},
                  {1, "Upper Limit Alarm  |de|Oberer Alarmgrenzwert  |fr|Limite d'alarme supérieure  |it|Valore limite superiore allarme   |es|Valor límite superior de la alarma"}},
    .subcodeHelp = kTotUpperCauseHelp,
    .valueLabel = "Upper alarm output value|de|Ausgangswert oberer Alarm",
    .valueHelp = kTotUpperValueHelp};
// HI, the upper warning. Its state-1 text matches the 1024 row of kAlarmSumBits.
inline constexpr TotAlarmRecordTexts kTotHiAlarmTexts{
    .stateLabel = "Upper warning status|de|Status obere Warnung",
    .stateRows = {{0, "No Warning  |de|Keine Warnung  |fr|Pas de message  |it|Nessun avviso  |es|No advertencia"},
                  {1, "Upper Limit Warning  |de|Oberer Warngrenzwert  |fr|Limite d'avertissement supérieure  |it|Valore limite superiore avviso   |es|Valor límite superior de advertencia"}},
    .subcodeHelp = kTotUpperCauseHelp,
    .valueLabel = "Upper warning output value|de|Ausgangswert obere Warnung",
    .valueHelp = kTotUpperValueHelp};
// LO, the lower warning. Its state-1 text matches the 4096 row of kAlarmSumBits.
inline constexpr TotAlarmRecordTexts kTotLoAlarmTexts{
    .stateLabel = "Lower warning status|de|Status untere Warnung",
    .stateRows = {{0, "No Warning  |de|Keine Warnung  |fr|Pas de message  |it|Nessun avviso  |es|No advertencia"},
                  {1, "Lower Limit Warning  |de|Unterer Warngrenzwert  |fr|Limite d'avertissement inférieure  |it|Valore limite inferiore avviso   |es|Valor límite inferior de advertencia"}},
    .subcodeHelp = kTotUpperCauseHelp,
    .valueLabel = "Lower warning output value|de|Ausgangswert untere Warnung",
    .valueHelp = kTotUpperValueHelp};
// LO_LO, the lower alarm. Its state-1 text matches the 2048 row of kAlarmSumBits.
inline constexpr TotAlarmRecordTexts kTotLoLoAlarmTexts{
    .stateLabel = "Lower alarm status|de|Status unterer Alarm",
    .stateRows = {{0, "No Alarm  |de|Kein Alarm  |fr|Pas d'alarme  |it|Nessun allarme  |es|No alarma"},
                  {1, "Lower Limit Alarm  |de|Unterer Alarmgrenzwert  |fr|Limite d'alarme inférieure  |it|Valore limite inferiore allarme   |es|Valor límite inferior de la alarma"}},
    .subcodeHelp = kTotLowerCauseHelp,
    .valueLabel = "Lower alarm output value|de|Ausgangswert unterer Alarm",
    .valueHelp = kTotLowerValueHelp};
