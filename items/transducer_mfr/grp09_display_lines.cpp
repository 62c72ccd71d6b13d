// Group 9: the two-line local display: the display test, what each line
// shows, the number format, and each line's 100% value. What a line can show
// depends on the I/O type, on the GSD selection and, for line 2, on the
// administrator access state: those entries are offered only while their test
// holds. The 100% values take the unit of what their line shows.
#include "transducer_mfr/grp01_to_11_section.h"
#include "shared/ident_number_selector.h"
#include "shared/io_type.h"
#include "shared/lock_rules.h"
#include "shared/system_units.h"

namespace {

const EnumRow TRD9_HMITST_rows[] = {
    {61440, "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO / A"},
    {61441, "|en|ON|de|EIN|fr|MARCHE|it|ATTIVO / A"},
};
const VariableRecord TRD9_HMITST{
    .id = item::TRD9_HMITST,
    .order = VarOrder::Manufacturer,
    .label = "|en|TEST DISPLAY|de|TEST ANZEIGE|fr|TEST AFFICHEUR|it|TEST DISPLAY",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 61441, .rows = TRD9_HMITST_rows, .def = intValue(61440)},
    .handling = writeWhen(kLockRule),
};

// HART: the I/O type is HART; PA: PROFIBUS PA; GSD: the manufacturer-specific
// GSD is selected (analog-input blocks 2 to 4, the second totalizer, the DXC
// value).
const EnumRow TRD9_HMIASSIGNLINE_rows[] = {
    {61440, "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO / A"},
    {61457, "|en|VOLUME FLOW|de|VOLUMENFLUSS|fr|DEBIT VOLUMIQUE|it|PORTATA VOLUMETR"},
    {61959, "|en|VOLUME FLOW IN %|de|VOL.FLUSS IN %|fr|DEBIT VOL. EN %|it|PORTATA VOLUME %"},
    {.value = 61497, .text = "|en|TOTALIZER 1|de|SUMMENZÄHLER 1|fr|TOTALISATEUR 1|it|TOTALIZZATORE1", .when = &kHartIoType},
    {.value = 61498, .text = "|en|TOTALIZER 2|de|SUMMENZÄHLER 2|fr|TOTALISATEUR 2|it|TOTALIZZATORE2", .when = &kHartIoType},
    {.value = 61470, .text = "|en|AI1 - OUT VALUE|de|AI1 - OUT VALUE|fr|AI1 - OUT VALUE|it|AI1-VALOR.USCITA", .when = &kProfibusPaIoType},
    {.value = 61471, .text = "|en|AI2 - OUT VALUE|de|AI2 - OUT VALUE|fr|AI2 - OUT VALUE|it|AI2-VALOR.USCITA", .when = &kManufacturerIdentNumber},
    {.value = 61472, .text = "|en|AI3 - OUT VALUE|de|AI3 - OUT VALUE|fr|AI3 - OUT VALUE|it|AI3-VALOR.USCITA", .when = &kManufacturerIdentNumber},
    {.value = 61473, .text = "|en|AI4 - OUT VALUE|de|AI4 - OUT VALUE|fr|AI4 - OUT VALUE|it|AI4-VALOR.USCITA", .when = &kManufacturerIdentNumber},
    {.value = 61712, .text = "|en|TOTALIZER 1|de|SUMMENZÄHLER 1|fr|TOTALISATEUR 1|it|TOTALIZZATORE1", .when = &kProfibusPaIoType},
    {.value = 61713, .text = "|en|TOTALIZER 2|de|SUMMENZÄHLER 2|fr|TOTALISATEUR 2|it|TOTALIZZATORE2", .when = &kManufacturerIdentNumber},
    {.value = 61970, .text = "|en|DXC DISP VALUE", .when = &kManufacturerIdentNumber},
};
const VariableRecord TRD9_HMIASSIGNLINE{
    .id = item::TRD9_HMIASSIGNLINE,
    .order = VarOrder::Manufacturer,
    .label = "|en|ASSIGN LINE 1|de|ZUORDNUNG ZEILE1|fr|AFFECT.LIGNE 1|it|ASSEGNAZ.LINEA 1",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 61970, .rows = TRD9_HMIASSIGNLINE_rows, .def = intValue(61457)},
    .handling = writeWhen(kLockRule),
};

// Line 2 also offers the flow direction and the tag name in the administrator
// state. Its HART totalizers carry a blank before the digit in Italian.
const EnumRow TRD9_HMIASSIGNLINE2_rows[] = {
    {61440, "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO / A"},
    {61457, "|en|VOLUME FLOW|de|VOLUMENFLUSS|fr|DEBIT VOLUMIQUE|it|PORTATA VOLUMETR"},
    {61959, "|en|VOLUME FLOW IN %|de|VOL.FLUSS IN %|fr|DEBIT VOL. EN %|it|PORTATA VOLUME %"},
    {61964, "|en|VOL.FLOW BARGR.%|de|VOL.FL. BARGR.%|fr|BARGRAPH% DEBI-V|it|BARG %PORT.VOLUM"},
    {61581, "|en|SOUND VELOCITY|de|SCHALLGESCH.KEIT|fr|SOUND VELOCITY|it|VELOCITA' SUONO"},
    {61580, "|en|FLOW VELOCITY|de|DURCHFL.GESCHW.|fr|VITESSE ECOUL.|it|VELOC. DEFLUSSO"},
    {.value = 62024, .text = "|en|FLOW DIRECTION|de|DURCHFL.RICHTUNG|fr|SENS ECOULEMENT|it|DIREZIONE FLUSSO", .when = &kAdministratorAccess},
    {61582, "|en|SIGNAL STRENGTH|de|SIGNALSTÄRKE|fr|AMPL. SIGNAL|it|INTENSIT.SEGNALE"},
    {61613, "|en|SIG.STRENGTH BAR|de|SIG.STÄRKE BARG|fr|AMPL.SIGNAL BAR|it|B/G INTENS.SEGN."},
    {.value = 61497, .text = "|en|TOTALIZER 1|de|SUMMENZÄHLER 1|fr|TOTALISATEUR 1|it|TOTALIZZATORE 1", .when = &kHartIoType},
    {.value = 61498, .text = "|en|TOTALIZER 2|de|SUMMENZÄHLER 2|fr|TOTALISATEUR 2|it|TOTALIZZATORE 2", .when = &kHartIoType},
    {.value = 61960, .text = "|en|TAG NAME|de|MESSSTELLENBEZNG|fr|NOM REPERE|it|NOME TAG", .when = &kAdministratorAccess},
    {61961, "|en|OPER/SYS.CONDIT.|de|BETR/SYS.ZUSTAND|fr|CONDIT.FONCT.SYS|it|CONDIZ.OPER/SIST"},
    {.value = 61470, .text = "|en|AI1 - OUT VALUE|de|AI1 - OUT VALUE|fr|AI1 - OUT VALUE|it|AI1-VALOR.USCITA", .when = &kProfibusPaIoType},
    {.value = 61471, .text = "|en|AI2 - OUT VALUE|de|AI2 - OUT VALUE|fr|AI2 - OUT VALUE|it|AI2-VALOR.USCITA", .when = &kManufacturerIdentNumber},
    {.value = 61472, .text = "|en|AI3 - OUT VALUE|de|AI3 - OUT VALUE|fr|AI3 - OUT VALUE|it|AI3-VALOR.USCITA", .when = &kManufacturerIdentNumber},
    {.value = 61473, .text = "|en|AI4 - OUT VALUE|de|AI4 - OUT VALUE|fr|AI4 - OUT VALUE|it|AI4-VALOR.USCITA", .when = &kManufacturerIdentNumber},
    {.value = 61712, .text = "|en|TOTALIZER 1|de|SUMMENZÄHLER 1|fr|TOTALISATEUR 1|it|TOTALIZZATORE1", .when = &kProfibusPaIoType},
    {.value = 61713, .text = "|en|TOTALIZER 2|de|SUMMENZÄHLER 2|fr|TOTALISATEUR 2|it|TOTALIZZATORE2", .when = &kManufacturerIdentNumber},
    {.value = 61970, .text = "|en|DXC DISP VALUE", .when = &kManufacturerIdentNumber},
};
const VariableRecord TRD9_HMIASSIGNLINE2{
    .id = item::TRD9_HMIASSIGNLINE2,
    .order = VarOrder::Manufacturer,
    .label = "|en|ASSIGN LINE 2|de|ZUORDNUNG ZEILE2|fr|AFFECT.LIGNE 2|it|ASSEGNAZ.LINEA 2",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 62024, .rows = TRD9_HMIASSIGNLINE2_rows, .def = intValue(61712)},
    .handling = writeWhen(kLockRule),
};

// Decimal places of the display.
const EnumRow TRD9_HMIFORMAT_rows[] = {
    {61965, "|en|xxxxx."},
    {61966, "|en|xxxx.x"},
    {61967, "|en|xxx.xx"},
    {61968, "|en|xx.xxx"},
    {61969, "|en|x.xxxx"},
};
const VariableRecord TRD9_HMIFORMAT{
    .id = item::TRD9_HMIFORMAT,
    .order = VarOrder::Manufacturer,
    .label = "|en|FORMAT|de|FORMAT|fr|FORMAT|it|FORMATO",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 61969, .rows = TRD9_HMIFORMAT_rows, .def = intValue(61968)},
    .handling = writeWhen(kLockRule),
};

// ---- 100% values ----

constexpr TypeSpec kHundredPercentType{.code = TypeCode::Float, .format = "5.4f", .def = doubleValue(0.0)};

// Line 1 shows volume flow in % (61959): the system volume-flow unit.
const UnitCase kLine1UnitCases[] = {
    {61959 /* VOLUME FLOW IN % */, nullptr, &kSystemVolumeFlowUnit},
};
const UnitSelect kLine1Unit{.selector = item::TRD9_HMIASSIGNLINE, .cases = kLine1UnitCases};
const VariableRecord TRD9_HMIHUNDREDPERCENTVAL{
    .id = item::TRD9_HMIHUNDREDPERCENTVAL,
    .order = VarOrder::Manufacturer,
    .label = "|en|100% VALUE LINE1|de|100% WERT ZEILE1|fr|LIGNE VAL. 100%1|it|VALORE100%LINEA1",
    .classMask = bit(14),
    .type = kHundredPercentType,
    .handling = writeWhen(kLockRule),
    .unit = selectedUnit(kLine1Unit),
};
// Line 2: volume flow in % or as a bar graph, or the signal-strength bar graph.
const UnitCase kLine2UnitCases[] = {
    {61959 /* VOLUME FLOW IN % */, nullptr, &kSystemVolumeFlowUnit},
    {61964 /* VOL.FLOW BARGR.% */, nullptr, &kSystemVolumeFlowUnit},
    {61613 /* SIG.STRENGTH BAR */, "|en|dB"},
};
const UnitSelect kLine2Unit{.selector = item::TRD9_HMIASSIGNLINE2, .cases = kLine2UnitCases};
const VariableRecord TRD9_HMIHUNDREDPERCENTVALLINE2{
    .id = item::TRD9_HMIHUNDREDPERCENTVALLINE2,
    .order = VarOrder::Manufacturer,
    .label = "|en|100% VALUE LINE2|de|100% WERT ZEILE2|fr|LIGNE VAL. 100%2|it|VALORE100%LINEA2",
    .classMask = bit(14),
    .type = kHundredPercentType,
    .handling = writeWhen(kLockRule),
    .unit = selectedUnit(kLine2Unit),
};

}  // namespace

void registerGrp09DisplayLines(AttributeTableWriter& w)
{
    w.add(TRD9_HMITST);
    w.add(TRD9_HMIASSIGNLINE);
    w.add(TRD9_HMIASSIGNLINE2);
    w.add(TRD9_HMIFORMAT);
    w.add(TRD9_HMIHUNDREDPERCENTVAL);
    w.add(TRD9_HMIHUNDREDPERCENTVALLINE2);
}
