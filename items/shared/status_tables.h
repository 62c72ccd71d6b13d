// Enumerations of the status byte of a process value: the quality (bits 7-2,
// counted from bit 2) and the limit (bits 1-0).
#pragma once

#include <array>

#include "records.h"

// Every quality with its text, ascending: bad (0-7), uncertain (16-25), good
// (32-41; 39 has none).
inline constexpr EnumRow kStatusQualityTexts[] = {
    {0, "Bad  |de|Schlecht  |fr|Mauvais  |it|Scarto  |es|Malo"},
    {1, "Bad: configuration error  |de|Schlecht: Konfigurationsfehler  |fr|Mauvais : erreur de configuration  |it|Scarto: errore di configurazione  |es|Malo: Error de configuración"},
    {2, "Bad: not connected  |de|Schlecht: keine Verbindung  |fr|Mauvais : pas de liaison  |it|Scarto: nessun collegamento  |es|Malo: sin conexión"},
    {3, "Bad: device failure  |de|Schlecht: Gerätefehler  |fr|Mauvais : erreur de l'appareil  |it|Scarto: errore apparrecchio  |es|Malo: Aparato averiado"},
    {4, "Bad: sensor failure  |de|Schlecht: Sensorfehler  |fr|Mauvais : erreur de détecteur  |it|Scarto: errore trasduttore  |es|Malo: Sensor averiado"},
    {5, "Bad: last usable value (no comm.)  |de|Schlecht: letzter brauchbarer Wert (keine Komm.)  |fr|Mauvais : dernière valeur utilisable (pas de comm.)  |it|Scarto: ultimo valore utilizzabile (nessuna com.)  |es|Malo: último valor utilizable (sin com.)"},
    {6, "Bad: no usable value (no comm.)  |de|Schlecht: kein brauchbarer Wert (keine Komm.)  |fr|Mauvais : pas de valeur utilisable (pas de comm.)  |it|Scarto: nessun valore utilizzabile (nessuna com.)  |es|Malo: ningún valor utilizable (sin com.)"},
    {7, "Bad: out of service  |de|Schlecht: außer Betrieb  |fr|Mauvais : Hors service  |it|Scarto: fuori servizio  |es|Malo: Fuera de servicio"},
    {16, "Uncertain  |de|Unsicher  |fr|Douteux  |it|Incerto  |es|Inseguro"},
    {17, "Uncertain: last usable value  |de|Unsicher: letzter brauchbarer Wert  |fr|Douteux : dernière valeur utilisable  |it|Incerto: ultimo valore utilizzabile  |es|Inseguro: Último valor utilizable"},
    {18, "Uncertain: substitute value  |de|Unsicher: Ersatzwert  |fr|Douteux : valeur de remplacement  |it|Incerto: valore sostitutivo  |es|Inseguro: Valor substitutivo"},
    {19, "Uncertain: initial value  |de|Unsicher: Initialwert  |fr|Douteux : valeur initiale  |it|Incerto: valore iniziale  |es|Inseguro: Valor inicial"},
    {20, "Uncertain: Value uncertain  |de|Unsicher: Wert ungenau  |fr|Douteux : valeur imprécise  |it|Incerto: valore impreciso  |es|Inseguro: valor inexacto"},
    {21, "Uncertain: Range violation  |de|Unsicher: außerhalb Wertebereich  |fr|Douteux : hors plage de valeurs  |it|Incerto: oltre il campo valori  |es|Inseguro: por fuera del margen"},
    {22, "Uncertain: Sub-normal  |de|Unsicher: unnormal  |fr|Douteux : anormal  |it|Incerto: anomalo  |es|Inseguro: anormal"},
    {23, "Uncertain: configuration error  |de|Unsicher: Konfigurationsfehler  |fr|Douteux : erreur de configuration  |it|Incerto: errore di configurazione  |es|Inseguro: Error de configuración"},
    {24, "Uncertain: Simulated value  |de|Unsicher: Simulationswert"},
    {25, "Uncertain: Sensor calibration  |de|Unsicher: Sensorabgleich"},
    {32, "Good  |de|Gut  |fr|Bon  |it|Buono  |es|Bueno "},
    {33, "Good: Update event  |de|Gut: Parametrierung geändert  |fr|Bon : Update event  |it|Buono: Update event  |es|Bueno: Update event"},
    {34, "Good: warning Limit  |de|Gut: Warngrenze  |fr|Bon : limite d'avertissement  |it|Buono: limite avviso  |es|Bueno: Límite de advertencia"},
    {35, "Good: alarm Limit  |de|Gut: Alarmgrenze  |fr|Bon : limite d'alarme  |it|Buono: limite allarme  |es|Bueno: Límite de alarma"},
    {36, "Good: unacknowledged block alarm  |de|Gut: unquittierter Blockalarm  |fr|Bon : bloc d'alarme non validé  |it|Buono: allarme di blocco non confermato  |es|Bueno: Alarma en bloque ignorada"},
    {37, "Good: unacknowledged Warning  |de|Gut: unquittierte Warnung  |fr|Bon : avertissement non validé  |it|Buono: avviso non confermato  |es|Bueno: Advertencia ignorada"},
    {38, "Good: unacknowledged Alarm  |de|Gut: unquittierter Alarm  |fr|Bon : alarme non validée  |it|Buono: allarme non confermato  |es|Bueno: Alarma ignorada"},
    {40, "Good: Initiate fail-safe  |de|Gut: Gehe in Fail-Safe  |fr|Bon : initialiser le disposiif de sécurité  |it|Buono: vai in posizione di sicurezza  |es|Bueno: Pasa a autoprotección"},
    {41, "Good: Maintenance required.  |de|Gut: Wartung erforderlich.  |fr|Bon: Maintenance nécessaire  |it|Buono: manutenzione necessaria.  |es|Bueno: Requiere mantenimiento."},
};

namespace status_detail {
// Looks up one row of kStatusQualityTexts by its value and returns a copy of it. This lets
// kStatusQualityTable be written as a list of values in its own order while each text is kept in
// one place. The scan starts at the first row and stops at the first equal value. Since all values
// in the table differ, the scan order affects only how long it takes. For example, qualityRow(40)
// passes the 8 bad, 10 uncertain and 7 good rows before it and returns the 26th row, "Good:
// Initiate fail-safe". A value with no row, such as 8 or 39, falls through to the throw.
constexpr EnumRow qualityRow(DDLong value)
{
    // Scans all 27 rows of the built-in array in declaration order. kStatusQualityTable is
    // constexpr, so each of its 25 calls is evaluated at compile time and costs nothing at run
    // time. Each of those 25 values has a row, so each scan returns before the loop ends. The
    // declared size 25 of kStatusQualityTable must match its number of calls. With fewer calls,
    // the trailing elements are value-initialized rows. With more calls, the initializer does not
    // compile.
    for (const EnumRow& row : kStatusQualityTexts)
        if (row.value == value) return row;
    // If constant evaluation reaches a throw expression, the initializer is not a constant
    // expression. So a value inside kStatusQualityTable that kStatusQualityTexts lacks makes
    // compilation fail at that call; no default row is produced. Adding 24 to the list would
    // compile, because 24 has a row, but adding 39 would not. qualityRow is constexpr but not
    // consteval, so a call made at run time with such a value instead throws a const char* string
    // literal.
    throw "no status quality of this value";
}
}  // namespace status_detail

// The qualities most status variables offer: good, uncertain, bad, each
// ascending, without the simulated (24) and sensor-calibration (25) rows.
inline constexpr std::array<EnumRow, 25> kStatusQualityTable = {
    status_detail::qualityRow(32), status_detail::qualityRow(33), status_detail::qualityRow(34), status_detail::qualityRow(35), status_detail::qualityRow(36),
    status_detail::qualityRow(37), status_detail::qualityRow(38), status_detail::qualityRow(40), status_detail::qualityRow(41), status_detail::qualityRow(16),
    status_detail::qualityRow(17), status_detail::qualityRow(18), status_detail::qualityRow(19), status_detail::qualityRow(20), status_detail::qualityRow(21),
    status_detail::qualityRow(22), status_detail::qualityRow(23), status_detail::qualityRow(0), status_detail::qualityRow(1), status_detail::qualityRow(2),
    status_detail::qualityRow(3), status_detail::qualityRow(4), status_detail::qualityRow(5), status_detail::qualityRow(6), status_detail::qualityRow(7),
};

// The limit bits.
inline constexpr EnumRow kStatusLimitTable[] = {
    {0, "OK  |fr|OK  |it|OK  |es|OK"},
    {1, "Limit underflow  |de|Grenzwert unterschritten  |fr|Valeur inférieure non atteinte  |it|Valore limite superato verso il basso  |es|Por debajo del límite inferior"},
    {2, "Limit overflow  |de|Grenzwert überschritten  |fr|Valeur inférieure dépassée  |it|Valore limite superato verso l'alto  |es|Por encima del límite superior"},
    {3, "Value constant  |de|Wert konstant  |fr|Valeur constante  |it|Valore costante  |es|Valor constante"},
};
