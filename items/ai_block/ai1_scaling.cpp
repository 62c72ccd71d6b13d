// Analog-input block 1: output value and status, process-value scale, output
// scale with its unit code and decimal point.
#include "ai_block/ai1_section.h"
#include "fillers.h"
#include "shared/ai_block_tables.h"
#include "shared/status_tables.h"
#include "shared/unit_rules.h"
#include "shared/unit_code_table.h"
#include "shared/write_rules.h"

namespace {

// Write rule over block 1's validity and actual mode; OUT and both of its status items share it
// through writeWhen, so all three become writable under the same condition.
constexpr const Cond& kAi1WriteByMode = kWriteByModeRule<item::func1_ai_validity, item::func1_ai_actual_mode>;
// Unit selector that reads OUT_SCALE_unit, with AfterRead as its selector position; OUT and both
// OUT_SCALE range values use this one selector, so a change to OUT_SCALE_unit moves all three to
// the new unit together.
constexpr UnitSelect kAi1OutScaleUnit = outScaleUnit(item::func1_ai_OUT_SCALE_unit, SelectorAt::AfterRead);
// Unit selector driven by the CHANNEL item; both PV_SCALE range values take their unit from the
// channel in use rather than from OUT_SCALE_unit.
constexpr UnitSelect kAi1ProcessValueUnit = processValueUnit(item::func1_ai_CHANNEL);

// The block's output value: a value with default 0.0, written only when kAi1WriteByMode holds, and
// shown in the unit that kAi1OutScaleUnit selects.
constexpr VariableRecord func1_ai_OUT{
    .id = item::func1_ai_OUT,
    .label = "|en|Out value AI1|de|Ausgangswert AE1",
    .help = "The function block parameter TOTAL contains the integrated quantity of the rate parameter "
            "provided by CHANNEL and the associated status.",
    .classMask = bit(9),
    .type = {.code = 0, .def = doubleValue(0.0)},
    .handling = writeWhen(kAi1WriteByMode),
    .unit = selectedUnit(kAi1OutScaleUnit),
};

// One-byte quality of OUT, chosen from kStatusQualityTable up to index 41, default 32; it follows
// the same write condition as OUT.
constexpr VariableRecord func1_ai_OUT_STATUS_QUALITY{
    .id = item::func1_ai_OUT_STATUS_QUALITY,
    .label = "Quality  |de|Qualität  |fr|Qualité  |it|Qualità  |es|Calidad",
    .classMask = bit(9),
    .type = {.code = 4, .size = 1, .maxIndex = 41, .rows = kStatusQualityTable, .def = intValue(32)},
    .handling = writeWhen(kAi1WriteByMode),
};

// One-byte limit part of OUT's status, from kStatusLimitTable up to index 3; it sets no default,
// unlike the quality item above it.
constexpr VariableRecord func1_ai_OUT_STATUS_LIMIT{
    .id = item::func1_ai_OUT_STATUS_LIMIT,
    .label = "Status  |de|Status  |fr|Etat  |it|Stato  |es|Status",
    .classMask = bit(9),
    .type = {.code = 4, .size = 1, .maxIndex = 3, .rows = kStatusLimitTable},
    .handling = writeWhen(kAi1WriteByMode),
};

// Process-value scale top (100%), default 100.0; it is read-write with no condition, unlike OUT,
// and its unit follows CHANNEL.
constexpr VariableRecord func1_ai_PV_SCALE_UPPER_RANGE_VALUE{
    .id = item::func1_ai_PV_SCALE_UPPER_RANGE_VALUE,
    .label = "PV Scale Upper Range Value  |de|PV Messende",
    .help = "Defines the operational upper range value of the input value (100%)   in engineering units.  "
            "|de|Bestimmt den Betriebsendpunkt der Eingangsgröße (100%) in physikalischer Einheit.  "
            "|fr|Détermine le point final de fonctionnement de la grandeur d'entrée   (100%) en unité "
            "physique.  "
            "|it|Determina il valore finale di esercizio della grandezza di ingresso   (100%) in unità "
            "fisica.  "
            "|es|Define el alcance final de operación del valor de entrada (100%)   en unidades técnicas. ",
    .classMask = bit(14),
    .type = {.code = 0, .def = doubleValue(100.0)},
    .handling = readWrite(),
    .unit = selectedUnit(kAi1ProcessValueUnit),
};

// Process-value scale bottom (0%), default 0.0; it pairs with the upper value and uses the same
// channel-driven unit.
constexpr VariableRecord func1_ai_PV_SCALE_LOWER_RANGE_VALUE{
    .id = item::func1_ai_PV_SCALE_LOWER_RANGE_VALUE,
    .label = "PV Scale Lower Range Value  |de|PV Messanfang",
    .help = "Defines the operational lower range value of the input value (0%)   in engineering units.  "
            "|de|Bestimmt den Betriebsanfangspunkt der Eingangsgröße (0%) in physikalischer Einheit.  "
            "|fr|Détermine le point de départ de fonctionnement de la grandeur d'entrée   (0%) en unité "
            "physique.  "
            "|it|Determina il valore iniziale di esercizio della grandezza di ingresso   (0%) in unità "
            "fisica.  "
            "|es|Define el alcance inicial de operación del valor de entrada (0%)   en unidades técnicas. ",
    .classMask = bit(14),
    .type = {.code = 0, .def = doubleValue(0.0)},
    .handling = readWrite(),
    .unit = selectedUnit(kAi1ProcessValueUnit),
};

// Output scale top, default 100.0; its unit is the one OUT_SCALE_unit holds, the same selector
// that OUT uses.
constexpr VariableRecord func1_ai_OUT_SCALE_upper_range_value{
    .id = item::func1_ai_OUT_SCALE_upper_range_value,
    .label = "Out Scale Upper Range Value  |de|Ausgang Oberwert",
    .help = "Upper Value (Output Signal Range): Upper range value of the process   variable (100%) in "
            "engineering units.  "
            "|de|Endwert (Ausgangssignal): Bestimmt den Betriebsendpunkt des Ausgangswertes   (100%) in "
            "physikalischer Einheit.  "
            "|fr|Valeur finale (sortie) : détermine le point final de fonctionnement   de la grandeur de "
            "sortie (100%) en unité physique.  "
            "|it|Valore finale (uscita): Determina il punto finale di esercizio del   valore di uscita "
            "(100%) in unità fisica.  "
            "|es|Valor final (señal de salida): define el alcance final del valor   de salida (100%) en "
            "unidades técnicas. ",
    .classMask = bit(14),
    .type = {.code = 0, .def = doubleValue(100.0)},
    .handling = readWrite(),
    .unit = selectedUnit(kAi1OutScaleUnit),
};

// Output scale bottom, default 0.0, in the same output-scale unit as the upper value.
constexpr VariableRecord func1_ai_OUT_SCALE_lower_range_value{
    .id = item::func1_ai_OUT_SCALE_lower_range_value,
    .label = "Out Scale Lower Range Value  |de|Ausgang Unterwert",
    .help = "Lower Value (Output Signal Range): Lower range value of the process   variable (0%) in "
            "engineering units.  "
            "|de|Anfangswert (Ausgangssignal): Bestimmt den Betriebsanfangspunkt des   Ausgangswertes (0%) "
            "in physikalischer Einheit.  "
            "|fr|Valeur initiale (sortie) : détermine le point de départ de fonctionnement   de la Valeur de "
            "sortie (0%) en unité physique.  "
            "|it|Valore iniziale (Uscita): Determina il punto iniziale di esercizio   del valore di uscita "
            "(0%) in unità fisica.  "
            "|es|Valor inicial (señal de salida): define el alcance inicial del valor   de salida (0%) en "
            "unidades técnicas. ",
    .classMask = bit(14),
    .type = {.code = 0, .def = doubleValue(0.0)},
    .handling = readWrite(),
    .unit = selectedUnit(kAi1OutScaleUnit),
};

// Two-byte unit code picked from kUnitCodeTable, up to index 63259, default 1351; its current
// value is what kAi1OutScaleUnit reads, so editing it relabels OUT and both output-scale range
// values. Its class mask carries bit 11 as well as bit 14.
constexpr VariableRecord func1_ai_OUT_SCALE_unit{
    .id = item::func1_ai_OUT_SCALE_unit,
    .label = "Unit  |de|Einheit  |fr|Unité  |it|Unità  |es|Unidad",
    .help = "Engineering unit to be displayed with the Digital Value representation,   Minimum Span, Upper "
            "Range Value, Lower Range Value, Lower Sensor   Limit, and Upper Sensor Limit.  "
            "|de|Physikal. Einheit angezeigt mit dem digitalen Wert für min. Meßspanne,   Meßende, "
            "Meßanfang, untere Meßbereichsgrenze und obere Meßbereichsgrenze.  "
            "|fr|Unité physique affichée avec la valeur numérique pour la plage de   mesure min., la fin de "
            "la mesure, le début de la mesure, la limite   de l'étendue de mesure inférieure et la limite de "
            "l'étendue de mesure   supérieure.  "
            "|it|Unità visualizzata con il valore digitale per il campo min. di misurazione,   fine "
            "misurazione, inizio misurazione, soglia inferiore campo di misurazione   e soglia superiore "
            "campo di misurazione.  "
            "|es|Unidad física que se visualiza con el valor digital del alcance mínimo,   inicio y final de "
            "medida, límite inferior y límite superior del rango   de medida.",
    .classMask = bit(11) | bit(14),
    .type = {.code = 4, .size = 2, .maxIndex = 63259, .rows = kUnitCodeTable, .def = intValue(1351)},
    .handling = readWrite(),
};

// One-byte digit count, default 0, limited to kDecimalPointValues; for block 1 it has no unit of
// its own.
constexpr VariableRecord func1_ai_OUT_SCALE_decimal_point{
    .id = item::func1_ai_OUT_SCALE_decimal_point,
    .label = "Decimal Point  "
             "|de|Dezimalpunkt  "
             "|fr|Point décimal  "
             "|it|Punto decimale  "
             "|es|Punto decimal",
    .help = "The number of digits to the right of the decimal point.  "
            "|de|Die Stellenanzahl nach dem Dezimalpunkt.  "
            "|fr|Nombre de positions à droite du point décimal.  "
            "|it|Cifre dopo la virgola.  "
            "|es|El número de dígitos a la derecha del punto decimal. ",
    .classMask = bit(14),
    .type = {.code = 2, .size = 1, .def = intValue(0), .dedicated = kDecimalPointValues},
    .handling = readWrite(),
};

}  // namespace

// Adds the nine records in the order AI_BLOCK_VARIABLES lists these members; the records sit in an
// unnamed namespace, so this call is the only way they reach the table.
void registerAi1Scaling(AttributeTableWriter& w)
{
    w.add(func1_ai_OUT);
    w.add(func1_ai_OUT_STATUS_QUALITY);
    w.add(func1_ai_OUT_STATUS_LIMIT);
    w.add(func1_ai_PV_SCALE_UPPER_RANGE_VALUE);
    w.add(func1_ai_PV_SCALE_LOWER_RANGE_VALUE);
    w.add(func1_ai_OUT_SCALE_upper_range_value);
    w.add(func1_ai_OUT_SCALE_lower_range_value);
    w.add(func1_ai_OUT_SCALE_unit);
    w.add(func1_ai_OUT_SCALE_decimal_point);
}
