// Enumerations of the manufacturer views of the function blocks (the
// analog-input and totalizer views) that are not the manufacturer-form header
// tables (mfr_header_tables.h). One English section each, unless a text says
// otherwise.
#pragma once

#include "records.h"

// Profile revisions of a view's block-object record.
inline constexpr EnumRow kViewProfileRevisionTable[] = {
    {768, "|en|3.0"},
    {769, "|en|3.1"},
};

// Parent classes and classes of a function block's block-object record, the
// same in the analog-input and totalizer views.
inline constexpr EnumRow kViewFbParentClassTable[] = {
    {1, "|en|INPUT"},
    {5, "|en|CALCULATION"},
};
inline constexpr EnumRow kViewFbClassTable[] = {
    {1, "|en|ANALOG INPUT"},
    {8, "|en|TOTALISER"},
};

// The state of a view's alarm record: value 1 reads the upper-limit text in
// every record, the lower ones too.
inline constexpr EnumRow kViewAlarmStateTable[] = {
    {0, "|en|NO ALARM"},
    {1, "|en|UPPER LIMIT ALARM"},
};

// Analog-input views: the output-scale decimal point, the linearisation, the
// fail-safe mode, the simulated status and the simulation switch.
inline constexpr EnumRow kViewDecimalPointTable[] = {
    {0, "|en|0"}, {1, "|en|1"}, {2, "|en|2"}, {3, "|en|3"}, {4, "|en|4"}, {5, "|en|5"}, {6, "|en|6"}, {7, "|en|7"},
};
inline constexpr EnumRow kViewLinTypeTable[] = {
    {0, "|en|LINEAR"},
};
inline constexpr EnumRow kViewFsafeTypeTable[] = {
    {0, "|en|FAILSAFE VALUE"},
    {1, "|en|LAST GOOD VALUE"},
    {2, "|en|WRONG VALUE"},
};
// The one entry of a simulated status field (an untagged text).
inline constexpr EnumRow kViewSimulateStatusTable[] = {
    {0, "dummy"},
};
inline constexpr EnumRow kViewSimulateEnabledTable[] = {
    {0, "|en|DISABLE"},
    {1, "|en|ENABLE"},
};

// Totalizer views: the channel, the totalizer command, mode and fail-safe mode.
inline constexpr EnumRow kViewTotChannelTable[] = {
    {0, "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO / A"},
    {273, "|en|VOLUME FLOW|de|VOLUMENFLUSS|fr|DEBIT VOLUMIQUE|it|PORTATA VOLUMETR"},
};
inline constexpr EnumRow kViewTotSetTable[] = {
    {0, "|en|TOTALIZE"},
    {1, "|en|RESET"},
    {2, "|en|PRESET"},
};
inline constexpr EnumRow kViewTotModeTable[] = {
    {0, "|en|BALANCE|de|BILANZ|fr|BILAN|it|BILANCIATO AV/IN"},
    {1, "|en|POSITIVE|de|POSITIV|fr|POSITIF|it|POSITIVO"},
    {2, "|en|NEGATIVE|de|NEGATIV|fr|NEGATIF|it|NEGATIVO"},
    {3, "|en|HOLD VALUE|de|LETZTER WERT|fr|BLOCAGE DERN.VAL|it|ULTIMO VALORE"},
};
inline constexpr EnumRow kViewTotFailTable[] = {
    {0, "|en|RUN"},
    {1, "|en|HOLD"},
    {2, "|en|MEMORY"},
};
