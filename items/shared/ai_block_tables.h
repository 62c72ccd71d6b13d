// Enumerations the four analog-input blocks share.
#pragma once

#include "records.h"

// Linearisation types.
inline constexpr EnumRow kLinTypeTable[] = {
    {0, "No Linearisation  |de|Keine Linearisierung"},
    {1, "Linearisation Table  |de|Linearisierungstabelle"},
    {10, "Square root  |de|Quadratwurzel"},
    {20, "Cylindrical lying container  |de|Zylindrisch, liegendes Gefäß"},
    {21, "Spherical container  |de|Kugeltank"},
    {50, "Equal percentage 1:33  |de|Gleichprozentig 1:33"},
    {51, "Equal percentage inverse (quick opening) 1:33  "
         "|de|Gleichprozentig invers (Schnellöffnen) 1:33"},
    {52, "Equal percentage 1:50  |de|Gleichprozentig 1:50"},
    {53, "Equal percentage inverse (quick opening) 1:50  "
         "|de|Gleichprozentig invers (Schnellöffnen) 1:50"},
    {54, "Equal percentage 1:25  |de|Gleichprozentig 1:25"},
    {55, "Equal percentage inverse (quick opening) 1:25  "
         "|de|Gleichprozentig invers (Schnellöffnen) 1:25"},
    {100, "RTD Pt10 a=0.003850 (IEC 751, DIN 43760, JIS C1604-97, BS1904)"},
    {101, "RTD Pt50 a=0.003850 (IEC 751, DIN 43760, JIS C1604-97, BS1904)"},
    {102, "RTD Pt100 a=0.003850 (IEC 751, DIN 43760, JIS C1604-97, BS1904)"},
    {103, "RTD Pt200 a=0.003850 (IEC 751, DIN 43760, JIS C1604-97, BS1904)"},
    {104, "RTD Pt500 a=0.003850 (IEC 751, DIN 43760, JIS C1604-97, BS1904)"},
    {105, "RTD Pt1000 a=0.003850 (IEC 751, DIN 43760, JIS C1604-97, BS1904)"},
    {106, "RTD Pt10 a=0.003916 (JIS C1604-81)"},
    {107, "RTD Pt50 a=0.003916 (JIS C1604-81)"},
    {108, "RTD Pt100 a=0.003916 (JIS C1604-81)"},
    {109, "RTD Pt10 a=0.003920 (MIL-T-24388)"},
    {110, "RTD Pt50 a=0.003920 (MIL-T-24388)"},
    {111, "RTD Pt100 a=0.003920 (MIL-T-24388)"},
    {112, "RTD Pt200 a=0.003920 (MIL-T-24388)"},
    {113, "RTD Pt500 a=0.003920 (MIL-T-24388)"},
    {114, "RTD Pt1000 a=0.003920 (MIL-T-24388)"},
    {115, "RTD Pt100 a=0.003923 (SAMA RC21-4-1966)"},
    {116, "RTD Pt200 a=0.003923 (SAMA RC21-4-1966)"},
    {117, "RTD Pt100 a=0.003926 (IPTS-68)"},
    {118, "RTD Ni50 a=0.006720 (Edison curve #7)"},
    {119, "RTD Ni100 a=0.006720 (Edison curve #7)"},
    {120, "RTD Ni120 a=0.006720 (Edison curve #7)"},
    {121, "RTD Ni1000 a=0.006720 (Edison curve #7)"},
    {122, "RTD Ni50 a= 0.006180 (DIN 43760)"},
    {123, "RTD Ni100 a= 0.006180 (DIN 43760)"},
    {124, "RTD Ni120 a= 0.006180 (DIN 43760)"},
    {125, "RTD Ni1000 a= 0.006180 (DIN 43760)"},
    {126, "RTD Cu10 a=0.004270"},
    {127, "RTD Cu100 a=0.004270"},
    {128, "TC Type B, Pt30Rh-Pt6Rh (IEC 584, NIST MN 175,DIN 43710, BS 4937, ANSI MC96.1, JIS C1602,NF "
          "C42-321)"},
    {129, "TC Type C (W5), W5-W26Rh (ASTM E 988)"},
    {130, "TC Type D (W3), W3-W25Rh (ASTM E 988)"},
    {131, "TC Type E, Ni10Cr-Cu45Ni (IEC584, NIST MN 175,DIN 43710, BS 4937, ANSI MC96.1, JIS C1602,NF "
          "C42-321)"},
    {132, "TC Type G (W), W-W26Rh (ASTM E 988)"},
    {133, "TC Type J, Fe-Cu45Ni (IEC 584, NIST MN 175, DIN 43710, BS 4937, ANSI MC96.1, JIS C1602, NF "
          "C42-321)"},
    {134, "TC Type K, Ni10Cr-Ni5 (IEC 584, NIST MN 175, DIN 43710, BS 4937, ANSI MC96.1, JIS C1602, NF "
          "C42-321)"},
    {135, "TC Type N, Ni14CrSi-NiSi (IEC 584, NIST MN 175, DIN 43710, BS 4937, ANSI MC96.1, JIS C1602,NF "
          "C42-321)"},
    {136, "TC Type R, Pt13Rh-Pt (IEC 584, NIST MN 175, DIN 43710,BS 4937, ANSI MC96.1, JIS C1602, NF "
          "C42-321)"},
    {137, "TC Type S, Pt10Rh-Pt (IEC 584, NIST MN 175, DIN 43710,BS 4937, ANSI MC96.1, JIS C1602, NF "
          "C42-321)"},
    {138, "TC Type T, Cu-Cu45Ni (IEC 584, NIST MN 175, DIN 43710, BS 4937, ANSI MC96.1, JIS C1602, NF "
          "C42-321)"},
    {139, "TC Type L, Fe-CuNi (DIN 43710)"},
    {140, "TC Type U, Cu-CuNi (DIN 43710)"},
    {141, "TC Type Pt20/Pt40, Pt20Rh-Pt40Rh (ASTM E 1751)"},
    {142, "TC Type Ir/Ir40, Ir-Ir40Rh (ASTM E 1751)"},
    {143, "TC Platinel II"},
    {144, "TC Ni/NiMo"},
    {240, "manuf.specific  |de|Herst.spezifisch"},
    {241, "manuf.specific  |de|Herst.spezifisch"},
    {242, "manuf.specific  |de|Herst.spezifisch"},
    {243, "manuf.specific  |de|Herst.spezifisch"},
    {244, "manuf.specific  |de|Herst.spezifisch"},
    {245, "manuf.specific  |de|Herst.spezifisch"},
    {246, "manuf.specific  |de|Herst.spezifisch"},
    {247, "manuf.specific  |de|Herst.spezifisch"},
    {248, "manuf.specific  |de|Herst.spezifisch"},
    {249, "manuf.specific  |de|Herst.spezifisch"},
    {250, "Not used  |de|Nicht verwendet"},
    {251, "None  |de|Kein"},
    {252, "Unknown  |de|Unbekannt"},
    {253, "Special  |de|Speziell"},
};

// Channels: the measured quantity a block takes as its input.
inline constexpr EnumRow kAiChannelTable[] = {
    {273, "|en|VOLUME FLOW|de|VOLUMENFLUSS|fr|DEBIT VOLUMIQUE|it|PORTATA VOLUMETR"},
    {293, "|en|SOUND VELOCITY|de|SCHALLGESCH.KEIT|fr|SOUND VELOCITY|it|VELOCITA' SUONO"},
    {315, "|en|FLOW VELOCITY|de|DURCHFL.GESCHW.|fr|VITESSE ECOUL.|it|VELOC. DEFLUSSO"},
    {310, "|en|SIGNAL STRENGTH|de|SIGNALSTÄRKE|fr|AMPL. SIGNAL|it|INTENSIT.SEGNALE"},
    {311, "|en|TEMPRTRE ELECTR.|de|ELEKTRONIK-TEMP.|fr|TEMPRTRE ELECTR.|it|TEMPER. ELETTR."},
    {312, "|en|ACCEPTANCE RATE|de|AKZEPTANZRATE|fr|ACCEPTANCE RATE|it|ACCEPTANCE RATE"},
    {313, "|en|SYMMETRY|de|SYMMETRIE|fr|SYMETRIQUE|it|SIMMETRICO"},
    {314, "|en|REYNOLDS VALUE|de|REYNOLDS WERT|fr|VAL. REYNOLDS|it|VALORE REYNOLDS"},
};

// Reaction to a detected fault.
inline constexpr EnumRow kFsafeTypeTable[] = {
    {0, "Failsafe  |de|Ausfallsicherung"},
    {1, "last valid  |de|letzter gültige"},
    {2, "wrong calculated  |de|falsch berechnet"},
};

// Simulation enabled.
inline constexpr EnumRow kSimulationEnabledTable[] = {
    {0, "Disabled  |de|Gesperrt  |fr|Inhibé  |it|Disabilitato  |es|Inhibido"},
    {1, "Enabled  |de|Freigegeben  |fr|Validé  |it|Abilitato  |es|Habilitado"},
};

// Alarm state of the four alarm records.
inline constexpr EnumRow kHiHiAlarmStateRows[] = {
    {0, "No Alarm  |de|Kein Alarm  |fr|Pas d'alarme  |it|Nessun allarme  |es|No alarma"},
    {1, "Upper Limit Alarm  "
        "|de|Oberer Alarmgrenzwert  "
        "|fr|Limite d'alarme supérieure  "
        "|it|Valore limite superiore allarme   "
        "|es|Valor límite superior de la alarma"},
};
// The state enumeration of the upper warning record (HI), next to the HIHI table above. Value 0
// means no upper warning is reported and value 1 means an upper limit warning. Both texts here
// speak of a warning, while the HIHI and LOLO tables speak of an alarm. Each label is a single
// string that the compiler joins from adjacent literals. The English text comes first with no tag,
// and each other language follows its "|de|", "|fr|", "|it|" or "|es|" marker. So adding a
// language means adding one more marked segment inside the same string, not a new row.
inline constexpr EnumRow kHiAlarmStateRows[] = {
    {0, "No Warning  "
        "|de|Keine Warnung  "
        "|fr|Pas de message  "
        "|it|Nessun avviso  "
        "|es|No advertencia"},
    {1, "Upper Limit Warning  "
        "|de|Oberer Warngrenzwert  "
        "|fr|Limite d'avertissement supérieure  "
        "|it|Valore limite superiore avviso   "
        "|es|Valor límite superior de advertencia"},
};
// The lower warning record (LO), which mirrors the HI table. Its 0 row has exactly the same texts
// as HI's 0 row, and its 1 row reads "Lower Limit Warning" in each language. The "No Warning" row
// is written out separately in each of the two arrays. A change to its wording or to one of its
// translations must therefore be made in both tables, or the two records will show different texts
// for the same quiet state.
inline constexpr EnumRow kLoAlarmStateRows[] = {
    {0, "No Warning  "
        "|de|Keine Warnung  "
        "|fr|Pas de message  "
        "|it|Nessun avviso  "
        "|es|No advertencia"},
    {1, "Lower Limit Warning  "
        "|de|Unterer Warngrenzwert  "
        "|fr|Limite d'avertissement inférieure  "
        "|it|Valore limite inferiore avviso   "
        "|es|Valor límite inferior de advertencia"},
};
// The lower alarm record (LOLO), the last of the four tables. Value 0 means no alarm and value 1
// means a lower limit alarm, and its 0 row repeats the HIHI table's "No Alarm" texts. Across all
// four tables, value 1 means the record's limit is crossed and value 0 means it is not. The outer
// pair (HIHI and LOLO) call that state an alarm, and the inner pair (HI and LO) call it a warning.
// Each table holds exactly these two values and no others.
inline constexpr EnumRow kLoLoAlarmStateRows[] = {
    {0, "No Alarm  |de|Kein Alarm  |fr|Pas d'alarme  |it|Nessun allarme  |es|No alarma"},
    {1, "Lower Limit Alarm  "
        "|de|Unterer Alarmgrenzwert  "
        "|fr|Limite d'alarme inférieure  "
        "|it|Valore limite inferiore allarme   "
        "|es|Valor límite inferior de la alarma"},
};

// Dedicated values of the output-scale decimal points.
inline constexpr DedicatedRow kDecimalPointValues[] = {
    {0, "0"},
    {1, "1"},
    {2, "2"},
    {3, "3"},
    {4, "4"},
    {5, "5"},
    {6, "6"},
    {7, "7"},
};
