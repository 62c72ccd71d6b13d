// Enumerations of header parameters of the profile function blocks (the
// analog-input and totalizer blocks).
#pragma once

#include "records.h"

// Profile revisions.
inline constexpr EnumRow kFbProfileRevTable[] = {
    {768, "3.0"},
    {769, "3.01"},
};

// Parent classes (8 and 128 are both reserved).
inline constexpr EnumRow kFbParentClassTable[] = {
    {1, "Input  |de|Eingang  |fr|Entrée  |it|Ingresso  |es|Entrada"},
    {2, "Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida"},
    {3, "Control  |de|Steuerung  |fr|Régulateur de position  |it|Blocco di controllo  |es|Posicionador"},
    {4, "Advanced Control  |de|übergeordnete Steuerung  |fr|Régulateur de position avancé  |it|Regolatore di posizione sovraordinato  |es|Posicionador superior"},
    {5, "Calculation  |de|Berechnung  |fr|Calcul  |it|Calcolo  |es|Cálculo"},
    {6, "Auxiliary  |de|Hilfsgerät  |fr|Auxiliaire  |it|Apparecchio ausiliario  |es|Instrumento auxiliar"},
    {7, "Alert  |de|Meldung"},
    {8, "reserved"},
    {128, "reserved"},
};

// The bits of the four alarm sums: limit alarms and warnings, parameter
// modification.
inline constexpr EnumRow kAlarmSumBits[] = {
    {512, "Upper Limit Alarm  |de|Oberer Alarmgrenzwert  |fr|Limite d'alarme supérieure  |it|Valore limite superiore allarme   |es|Valor límite superior de la alarma"},
    {1024, "Upper Limit Warning  |de|Oberer Warngrenzwert  |fr|Limite d'avertissement supérieure  |it|Valore limite superiore avviso   |es|Valor límite superior de advertencia"},
    {2048, "Lower Limit Alarm  |de|Unterer Alarmgrenzwert  |fr|Limite d'alarme inférieure  |it|Valore limite inferiore allarme   |es|Valor límite inferior de la alarma"},
    {4096, "Lower Limit Warning  |de|Unterer Warngrenzwert  |fr|Limite d'avertissement inférieure  |it|Valore limite inferiore avviso   |es|Valor límite inferior de advertencia"},
    {32768, "Parameter modification  |de|Parametersatz-Änderung  |fr|Modification du jeu de paramètres  |it|Modifica set di parametri  |es|Modificación de los parámetros"},
};
