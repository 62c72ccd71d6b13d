// Physical block: the block mode (target, actual, permitted, normal), the
// four alarm sums and the device diagnosis with its extension and masks.
#include "fillers.h"
#include "shared/block_header_tables.h"
#include "physical_block/physical_block_section.h"

namespace {

// The diagnosis bits; the mask offers the same bits without the first entry.
const EnumRow kDiagnosisBits[] = {
    {0, "Status OK"
       "  |de|Zustand OK"
       "  |fr|Etat OK"
       "  |it|Stato OK."
       "  |es|Estado OK"},
    {0x01000000, "Hardware failure electronics."
                "  |de|Hardware-Fehler Elektronik."
                "  |fr|Erreur du matériel, électronique"
                "  |it|Errore elettronica hardware."
                "  |es|Error electrónica del hardware."},
    {0x02000000, "Hardware failure mechanics."
                "  |de|Hardware-Fehler Mechanik."
                "  |fr|Erreur du matériel, mécanique"
                "  |it|Errore meccanica hardware."
                "   |es|Error mecánica del hardware."},
    {0x04000000, "Motor temperature too high."
                "  |de|Motortemperatur zu hoch."
                "  |fr|Température moteur trop élevée"
                "  |it|Temperatura motore troppo elevata."
                "  |es|Temperatura excesiva del motor."},
    {0x08000000, "Electronics temperature too high."
                "  |de|Elektroniktemperatur zu hoch."
                "  |fr|Température électronique trop élevée"
                "  |it|Temperatura della parte elettronica troppo elevata."
                "  |es|Temperatura excesiva del sistema electrónico."},
    {0x10000000, "Memory checksum error."
                "  |de|Speicher Prüfsummenfehler."
                "  |fr|Erreur de total de contrôle mémoire."
                "  |it|Errore cumulativo del controllo della memoria."
                "  |es|Error de suma de control de la memoria."},
    {0x20000000,
     "Failure in measurement."
     "  |de|Fehler in Meßwerterfassung."
     "  |fr|Erreur de mesure"
     "  |it|Errore di acquisizione valori di misura."
     "  |es|Error de medición.",
     "  |es|Error de medición. "},
    {0x40000000, "Device not initialized."
                "  |de|Gerät nicht initialisiert."
                "  |fr|Appareil non initialisé"
                "  |it|Apparecchio non inizializzato."
                "  |es|Aparato no inicializado."},
    {bitValue(0x80000000),
     "Selfcalibration failed."
     "  |de|Selbstabgleich fehlerhaft."
     "  |fr|Autocalibrage erroné"
     "  |it|Autocompensazione errata."
     "  |es|Error en la autocompensación. ",
     "  |it|Autocompensazione errata."
     "  |es|Error en la autocompensación."},
    {0x00010000, "Zero point error (limit position)."
                "  |de|Nullpunktfehler (Endlage)."
                "  |fr|Erreur de point zéro (fin de course)"
                "  |it|Errore punto zero (finecorsa)."
                "  |es|Error límite punto cero (posición final)."},
    {0x00020000, "Power supply failed."
                "  |de|Keine Hilfsenergie."
                "  |fr|Pas d'énergie auxiliaire"
                "  |it|Nessuna energia ausiliaria."
                "  |es|Fallo en la fuente de energía."},
    {0x00040000,
     "Configuration not valid."
     "  |de|Konfiguration ungültig."
     "  |fr|Configuration non valide"
     "  |it|Configurazione non valida."
     "  |es|Configuración no válida.",
     "  |es|Configuración no válida. "},
    {0x00080000,
     "New start-up (warm startup) carried out."
     "  |de|Wiederanlauf (Warmstart) ausgeführt."
     "  |fr|Redémarrage (à chaud) effectué"
     "  |it|Riavviamento (avviamento a caldo) eseguito."
     "  |es|Ejecutado reinicio (arranque en caliente) ",
     "  |es|Ejecutado reinicio (arranque en caliente)"},
    {0x00100000, "Restart (cold startup) carried out."
                "  |de|Neuanlauf (Kaltstart) ausgeführt."
                "  |fr|Redémarrage (à froid) effectué"
                "  |it|Nuovo avviamento (avviamento a freddo) eseguito."
                "  |es|Ejecutado reinicio (arranque en frío)"},
    {0x00200000, "Maintenance required."
                "  |de|Wartung erforderlich."
                "  |fr|Maintenance nécessaire"
                "  |it|Manutenzione necessaria."
                "  |es|Requiere mantenimiento."},
    {0x00400000, "Characterization invalid."
                "  |de|Kennlinie ungültig."
                "  |fr|Caractéristique non valide"
                "  |it|Curva caratteristica non valida."
                "  |es|Curva característica no válida. "},
    {0x00800000,
     "Ident Number Violation."
     "  |de|Verletzung der Identnummer."
     "  |fr|Violation du numéro d'identification"
     "  |it|Violazione del numero ID."
     "  |es|Violación del n° de identificación.",
     "Ident Number Violation: Message during cyclical operation, if the   ident number is changed acyclicly."
     "  |de|Identnummer Verletzung: Meldung beim zyklischen Betrieb, wenn die   Identnummer azyklisch geändert wurde."
     "  |fr|Violation du numéro d'identification : message en fonctionnement   cyclique  si le numéro d'identification acyclique a été modifié."
     "   |it|Violazione del numero ID: segnalazione con funzionamento ciclico,   se il numero ID è stato modificato con un comando aciclico."
     "  |es|Violación del n° de identificación: Mensaje que aparece en funcionamiento   cíclico cuando el n° de identificación cambia acíclicamente."},
    {128, "More information available."
         "  |de|Weitere Informationen verfügbar."
         "  |fr|Informations supplémentaires disponibles"
         "  |it|Ulteriori informazioni disponibili."
         "  |es|Más información disponible."},
};

// The four mode items share kModeTable from the shared header, a one-byte size, maxIndex 0, the
// DefaultFirst layout and the default 8. They differ only in type code, class mask and handling.
// The default is repeated as a literal in each record, so a change must be made in all four. This
// record is the only readWrite one in this file, so it is the one mode value the table lets a user
// change.
const VariableRecord phys_target_mode{
    .id = item::phys_target_mode,
    .label = "Target Mode"
             "  |de|Zielmodus"
             "  |fr|Mode cible"
             "  |it|Modo di destinazione"
             "  |es|Modo de destino",
    .help = "Defines the target mode of the block."
            "  |de|Einstellbarer Modus für den Block."
            "  |fr|Mode pouvant être défini pour un bloc."
            "  |it|Modo operativo per il blocco."
            "  |es|Modos de destino: Modo ajustable para el bloque.",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated,
             .size = 1,
             .maxIndex = 0,
             .layout = EnumLayout::DefaultFirst,
             .rows = kModeTable,
             .def = intValue(8)},
    .handling = readWrite()};

// Adds bit(9) to bit(14), as do the four alarm sums, phys_diagnosis and phys_diagnosis_extension;
// the masks and the other mode items carry bit(14) alone. This value is read-only and uses the
// same kModeTable rows as the target, so the two can be compared row for row.
const VariableRecord phys_actual_mode{
    .id = item::phys_actual_mode,
    .label = "Actual Mode"
             "  |de|Aktueller Modus"
             "  |fr|Mode actuel"
             "  |it|Modo attuale"
             "  |es|Modo actual",
    .help = "The actual mode attribute reflects the mode of operation it is able   to achieve. Comparison of the actual with the target indicates whether   the target was achieved. The actual mode is set by the block."
            "  |de|Der aktuelle Modus zeigt an welcher Betriebsmodus erreicht werden   kann. Der Vergleich des aktuellen Modus mit dem Zielmodus zeigt ob   der Zielmodus erreicht wurde. Der aktuelle Modus wird durch den Block gesetzt."
            "  |fr|Le mode actuel indique le mode de fonctionnement qui peut être réalisé.   La comparaison entre le mode actuel et le mode cible indique si le   mode cible a été atteint. Le mode actuel est activé par le bloc."
            "  |it|Il modo attuale indica il modo operativo in corso. Il confronto tra   modo attuale e modo di destinazione indica se il modo di destinazione   è stato raggiunto. Il modo attuale viene impostato dal gruppo."
            "  |es|El modo actual indica el modo de operación que se puede alcanzar.   La comparación del modo actual con el modo de destino indica si ha   sido alcanzado el modo de destino. El modo actual lo establece el bloque. ",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::Enumerated,
             .size = 1,
             .maxIndex = 0,
             .layout = EnumLayout::DefaultFirst,
             .rows = kModeTable,
             .def = intValue(8)},
    .handling = readOnly()};

// The only mode item coded BitEnumerated. Its byte is read as a set of flags, one kModeTable row
// per bit, so several modes can be shown at once. Read this way, the default 8 (binary 00001000)
// has a single bit set, while the Enumerated mode items read the same 8 as one table value.
const VariableRecord phys_permitted_mode{
    .id = item::phys_permitted_mode,
    .label = "Permitted Mode"
             "  |de|Erlaubter Modus"
             "  |fr|Mode autorisé"
             "  |it|Modo permesso"
             "  |es|Modo permitido",
    .help = "The permitted mode attribute is the part of the mode parameter that   indicates what mode of operation is allowed for the block."
            "  |de|Dieser Teil des Modusparameters zeigt an, welcher Modus für den Block   möglich ist."
            "  |fr|Cette partie du paramètre de mode indique le mode possible pour le bloc."
            "  |it|Questa parte del parametro indica il modo consentito per il gruppo."
            "  |es|El atributo de modo permitido es la parte del parámetro que indica   cuál de los modos de servicio es compatible con el bloque. ",
    .classMask = bit(14),
    .type = {.code = TypeCode::BitEnumerated,
             .size = 1,
             .maxIndex = 0,
             .layout = EnumLayout::DefaultFirst,
             .rows = kModeTable,
             .def = intValue(8)},
    .handling = readOnly()};

// Coded Enumerated like the target and actual modes, so it names a single mode. It is read-only
// and carries bit(14) only.
const VariableRecord phys_normal_mode{
    .id = item::phys_normal_mode,
    .label = "Normal Mode"
             "  |de|Normalmodus"
             "  |fr|Mode normal"
             "  |it|Modo normale"
             "  |es|Modo normal",
    .help = "To help an operator select the normal mode of operation from those   available, a normal mode attribute is provided in the mode parameter.   This attribute may be used by a human interface application to help   guide the operator in setting the operation mode of a block. The   normal mode is the desired operating mode of the block."
            "  |de|Um dem Operator eine Hilfe bei der Auswahl des normalen Beriebsmodus   geben zu können, wird ein entsprechendes Attribut im Modus-Parameter   zur Verfügung gestellt. Der Normalmodus stellt den gewünschten Betriebsmodus dar."
            "  |fr|Pour assister l'opérateur lors de la sélection du mode de fonctionnement   normal, l'attribut correspondant est fourni dans le paramètre de   mode. Le mode normal représente le mode de fonctionnement souhaité."
            "  |it|Per supportare l'operatore nella scelta del modo operativo normale,   nel parametro di modo viene messo a disposizione un relativo attributo.   Il modo normale rappresenta il modo operativo desiderato."
            "  |es|Para ayudar al operador a seleccionar el modo normal de operación,   en el parámetro de modos se suministra el atributo correspondiente.   El modo normal constituye el modo de operación deseado. ",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated,
             .size = 1,
             .maxIndex = 0,
             .layout = EnumLayout::DefaultFirst,
             .rows = kModeTable,
             .def = intValue(8)},
    .handling = readOnly()};

// The four alarm sums are built alike: two-byte BitEnumerated values over kAlarmSumBits2 from the
// shared header, with default 0, read-only, and bit(9) with bit(14). Only the id, label and help
// differ. Each field is written out in full in every record, so a change to size, table or default
// must be repeated in all four.
const VariableRecord phys_current_state_alarm_sum{
    .id = item::phys_current_state_alarm_sum,
    .label = "Current State Alarm Sum"
             "  |de|Aktueller Summenalarm"
             "  |fr|Etat actuel de l'alarme groupée"
             "  |it|Allarme cumulativo attuale"
             "  |es|Alarma agrupada actual",
    .help = "The alarm sum of the current alarm state."
            "  |de|Summenalarm für Alarmstatus AKTUELL."
            "  |fr|Alarme groupée pour l'état d'alarme ACTUEL"
            "  |it|Allarme cumulativo per lo stato di allarme ATTUALE"
            "  |es|La alarma agrupada para el status de alarma ACTUAL.",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::BitEnumerated,
             .size = 2,
             .maxIndex = 0,
             .layout = EnumLayout::DefaultFirst,
             .rows = kAlarmSumBits2,
             .def = intValue(0)},
    .handling = readOnly()};

// Same shape as the current-state sum; only the texts mark it as the unacknowledged one.
const VariableRecord phys_unacknowledged_state_alarm_sum{
    .id = item::phys_unacknowledged_state_alarm_sum,
    .label = "Unacknowledged State Alarm Sum"
             "  |de|Unquittierter Summenalarm"
             "  |fr|Alarme groupée non acquittée"
             "  |it|Allarme cumulativo non confermato"
             "  |es|Alarma agrupada sin confirmar",
    .help = "The alarm sum of the unacknowledged alarm state."
            "  |de|Summenalarm für Alarmstatus UNQUITTIERT."
            "  |fr|Alarme groupée pour l'état d'alarme NON ACQUITTE."
            "  |it|Allarme cumulativo per stato di allarme NON CONFERMATO."
            "  |es|Alarma agrupada para el status IGNORADO.",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::BitEnumerated,
             .size = 2,
             .maxIndex = 0,
             .layout = EnumLayout::DefaultFirst,
             .rows = kAlarmSumBits2,
             .def = intValue(0)},
    .handling = readOnly()};

// Same shape again, for the unreported state.
const VariableRecord phys_unreported_state_alarm_sum{
    .id = item::phys_unreported_state_alarm_sum,
    .label = "Unreported State Alarm Sum"
             "  |de|Ungemeldeter Summenalarm"
             "  |fr|Alarme groupée non signalée"
             "  |it|Allarme cumulativo non segnalato"
             "  |es|Alarma agrupada no declarada",
    .help = "The alarm sum of the unreported alarm state."
            "  |de|Summenalarm für Alarmstatus UNGEMELDET."
            "  |fr|Alarme groupée pour l'état d'alarme NON SIGNALE."
            "  |it|Allarme cumulativo per stato di allarme NON SEGNALATO"
            "  |es|Alarma agrupada para el status de alarma NO DECLARADA.",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::BitEnumerated,
             .size = 2,
             .maxIndex = 0,
             .layout = EnumLayout::DefaultFirst,
             .rows = kAlarmSumBits2,
             .def = intValue(0)},
    .handling = readOnly()};

// The last of the four, for the disabled state, with the same size, table, default and handling.
const VariableRecord phys_disabled_state_alarm_sum{
    .id = item::phys_disabled_state_alarm_sum,
    .label = "Disabled State Alarm Sum"
             "  |de|Deaktivierter Summenalarm"
             "  |fr|Alarme groupée désactivée"
             "  |it|Allarme cumulativo disattivato"
             "  |es|Alarma agrupada desactivada",
    .help = "The alarm sum of the disabled alarm state."
            "  |de|Summenalarm für Alarmstatus DEAKTIVIERT."
            "  |fr|Somme d'alarme pour l'état d'alarme DESACTIVE"
            "  |it|Allarme cumulativo per stato di allarme DISATTIVATO."
            "  |es|Alarma agrupada para el status de alarma DESACTIVADA.",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::BitEnumerated,
             .size = 2,
             .maxIndex = 0,
             .layout = EnumLayout::DefaultFirst,
             .rows = kAlarmSumBits2,
             .def = intValue(0)},
    .handling = readOnly()};

// A four-byte bit set over all of kDiagnosisBits, zero row included, so the default 0 matches the
// first row. The rows cover the upper two bytes bit by bit, from 0x00010000 through 0x80000000,
// plus 128 (0x80) in the lowest byte. For example, 0x01020000 sets 0x01000000 and 0x00020000, the
// hardware electronics row and the power supply row. The top row is written with bitValue; the
// others are plain literals.
const VariableRecord phys_diagnosis{
    .id = item::phys_diagnosis,
    .label = "Diagnosis"
             "  |de|Diagnose"
             "  |fr|Diagnostic de l'appareil"
             "   |it|Stato del dispositivo"
             "  |es|Estado del aparato",
    .help = "Detailed status information about the field device's operating condition.   Health of device (not process)."
            "  |de|Gerätestatus: Betriebszustand des Gerätes. Zustand des Gerätes (nicht Prozeß)."
            "  |fr|Etat de fonctionnement de l'appareil. Etat de l'appareil (sans processus)."
            "  |it|Stato di esercizio del dispositivo. Stato del dispositivo ( non del   processo)."
            "  |es|Status del aparato: estado operativo del aparato. Estado del aparato   (no del proceso).",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::BitEnumerated,
             .size = 4,
             .maxIndex = 0,
             .layout = EnumLayout::DefaultFirst,
             .rows = kDiagnosisBits,
             .def = intValue(0)},
    .handling = readOnly()};

// The rows come from std::span(kDiagnosisBits).subspan(1). The span takes the array's extent, so
// the mask sees every row except the first (17 of 18), and any row added to the table joins it
// too. This holds only while the zero row stays first; if another row were moved ahead of it, the
// mask would drop a real bit and keep the zero row. maxIndex is bitValue(0x80000000), the largest
// row value. Unlike phys_diagnosis, no layout or default is set. By its help text, a mask of
// 0x01020000 would mark exactly the two bits of the example above as supported.
const VariableRecord phys_diagnosis_mask{
    .id = item::phys_diagnosis_mask,
    .label = "Diagnosis Mask"
             "   |de|Diagnosemaske"
             "  |fr|Masque de diagnostic"
             "  |it|Maschera di diagnostica"
             "  |es|Máscara de diagnóstico",
    .help = "Diagnosis Mask: Definition of supported Diagnosis information bits.   0 = not supported, 1 = supported."
            "  |de|Definition der vom Gerät unterstützten Diagnose-Informationsbits.   0 = nicht unterstützt, 1 = unterstützt."
            "  |fr|Définition des bits d'information de diagnostic pris en charge par   l'appareil. 0 = non pris en charge, 1 = pris en charge."
            "  |it|Definisce i bits di informazione di diagnostica supportati dal dispositivo.   0 = non supportato, 1 = supportato."
            "  |es|Definición de los bits de información de diagnóstico soportados por   el aparato. 0 = no soportado, 1= soportado.",
    .classMask = bit(14),
    .type = {.code = TypeCode::BitEnumerated,
             .size = 4,
             .maxIndex = bitValue(0x80000000),
             .rows = std::span(kDiagnosisBits).subspan(1)},
    .handling = readOnly()};

// Six bytes carried as a String rather than BitEnumerated, so this record attaches no row texts to
// its bits even though its help describes bit coding. Like phys_diagnosis, it carries bit(9)
// together with bit(14).
const VariableRecord phys_diagnosis_extension{
    .id = item::phys_diagnosis_extension,
    .label = "Diagnosis Extension"
             "  |de|Erweiterter Diagnose"
             "  |fr|Diagnostic étendu"
             "  |it|Ulteriori comunicazioni di errore"
             "  |es|Estado detallado del aparato",
    .help = "additional manufacturer-specific information of the device, coded   bit-by-bit. More than one message possible at once."
            "  |de|Zusätzliche herstellerspezifische Information des Gerätes, bitweise   kodiert. Es können mehr als ein Bit gesetzt sein."
            "  |fr|Information supplémentaire spécifique au fabricant, codée bit par   bit. Il est possible de mettre à 1 plus d'un bit."
            "  |it|Informazione supplementare specifica del costruttore, codificata   secondo bit. Può essere impostato più di un bit."
            "  |es|Informaciones adicionales específicas del fabricante sobre el aparato,   codificadas bit a bit. Puede haber más de un bit activado.",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::String, .size = 6},
    .handling = readOnly()};

// Same six-byte String shape as the extension. It pairs with the extension as phys_diagnosis_mask
// pairs with phys_diagnosis, and like that mask it drops bit(9) and keeps bit(14) alone.
const VariableRecord phys_diagnosis_extension_mask{
    .id = item::phys_diagnosis_extension_mask,
    .label = "Extended Diagnosis Mask"
             "  |de|Erweiterte Diagnosemaske"
             "  |fr|Masque de diagnostic étendu"
             "  |it|Maschera dettagliata di diagnostica"
             "   |es|Máscara detallada de diagnóstico",
    .help = "Definition of supported Diagnosis extension bits."
            "  |de|Definition der unterstützten Bits des erweiterten Diagnose."
            "  |fr|Définition des bits pris en charge de l'état étendu de l'appareil."
            "  |it|Definisce i bit supportati dall'apparecchio"
            "  |es|Definición de los bits soportados por el diagnóstico detallado. ",
    .classMask = bit(14),
    .type = {.code = TypeCode::String, .size = 6},
    .handling = readOnly()};

}  // namespace

// Adds all twelve records once each: the modes, then the alarm sums, then the diagnosis items.
// kDiagnosisBits sits in the anonymous namespace, so only the two diagnosis records reach it.
void registerPhysicalBlockModesAndDiagnosis(AttributeTableWriter& w)
{
    w.add(phys_target_mode);
    w.add(phys_actual_mode);
    w.add(phys_permitted_mode);
    w.add(phys_normal_mode);
    w.add(phys_current_state_alarm_sum);
    w.add(phys_unacknowledged_state_alarm_sum);
    w.add(phys_unreported_state_alarm_sum);
    w.add(phys_disabled_state_alarm_sum);
    w.add(phys_diagnosis);
    w.add(phys_diagnosis_mask);
    w.add(phys_diagnosis_extension);
    w.add(phys_diagnosis_extension_mask);
}
