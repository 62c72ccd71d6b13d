// Enumerations of the standard block header parameters that several profile
// blocks share.
#pragma once

#include "records.h"

// Block modes: the target, actual and normal mode as enumerators, the
// permitted modes as bits.
inline constexpr EnumRow kModeTable[] = {
    {2, "Remote Cascade (RCAS)  |de|Fernkaskade  |fr|Cascade déportée  |it|Cascata remota  |es|Cascada remota "},
    {8, "AUTO"},
    {16, "MAN"},
    {32, "Local Override (LO)  |de|Lokale Überlagerung  |fr|Commande de hevauchement locale prioritaire  |it|Comando locale (il comando locale ha priorità sul comando automatico)  |es|Superposición local"},
    {128, "Out of Service (O/S)  |de|Außer Betrieb  |fr|Hors service  |it|Fuori servizio  |es|Fuera de servicio"},
};

// Block object.
inline constexpr EnumRow kBlockObjectTable[] = {
    {1, "Physical Block  |de|Physical Block  |fr|Bloc physique  |it|Blocco fisico  |es|Bloque físico"},
    {2, "Function Block  |de|Function Block  |fr|Bloc fonctionnel  |it|Blocco funzionale  |es|Bloque de función"},
    {3, "Transducer Block  |de|Transducer Block  |fr|Bloc transducteur  |it|Blocco trasduttore  |es|Bloque transductor"},
    {127, "reserved"},
};

// Profile of the block.
inline constexpr EnumRow kProfileTable[] = {
    {16385, "PROFIBUS PA, Compact Class A  |fr|PROFIBUS PA, Compact Classe A  |it|PROFIBUS PA, Compact Class A  |es|PROFIBUS PA, Compact Class A"},
    {16386, "PROFIBUS PA, Compact Class B  |fr|PROFIBUS PA, Compact Classe B  |it|PROFIBUS PA, Compact Class B  |es|PROFIBUS PA, Compact Class B"},
    {16513, "PROFIBUS PA, Simple Class A  |fr|PROFIBUS PA, Simple Classe A  |it|PROFIBUS PA, Simple ClassA  |es|PROFIBUS PA, Simple Class A"},
    {16514, "PROFIBUS PA, Simple Class B  |fr|PROFIBUS PA, Simple Classe B  |it|PROFIBUS PA, Simple Class B  |es|PROFIBUS PA, Simple Class B"},
};

// Profile revisions 2.90 to 3.0.
inline constexpr EnumRow kProfileRevTable11[] = {
    {602, "2.90"},
    {603, "2.91"},
    {604, "2.92"},
    {605, "2.93"},
    {606, "2.94"},
    {607, "2.95"},
    {608, "2.96"},
    {609, "2.97"},
    {610, "2.98"},
    {611, "2.99"},
    {768, "3.0"},
};

// Alarm sums of the physical and transducer blocks: no alarm and the
// parameter-modification bit.
inline constexpr EnumRow kAlarmSumBits2[] = {
    {0, "No Alarm  |de|Kein Alarm  |fr|Pas d'alarme  |it|Nessun allarme  |es|No alarma"},
    {0x8000, "Parameter modification  |de|Parametersatz-Änderung  |fr|Modification du jeu de paramètres  |it|Modifica set di parametri  |es|Modificación de los parámetros"},
};

// Whether the block is available.
inline constexpr EnumRow kValidityTable[] = {
    {0, "Not available  |de|Nicht verfügbar"},
    {1, "Available  |de|Verfügbar"},
};
