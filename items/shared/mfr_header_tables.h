// Enumerations of the block parameters in the manufacturer's form (the
// transducer's group 1 and the manufacturer views of the blocks): one English
// section each.
#pragma once

#include "records.h"

// Block object.
inline constexpr EnumRow kMfrBlockObjectTable[] = {
    {1, "|en|PHYSICAL BLOCK"},
    {2, "|en|FUNCTION BLOCK"},
    {3, "|en|TRANSDUCER BLOCK"},
};

// Block modes: the target, actual and normal mode as enumerators, the
// permitted modes as bits.
inline constexpr EnumRow kMfrModeTable[] = {
    {8, "|en|AUTO"},
    {16, "|en|MAN"},
    {128, "|en|OUT OF SERVICE"},
};

// Alarm summary bits; the first row (0) sets no bit.
inline constexpr EnumRow kMfrAlarmSumBits[] = {
    {0, "|en|NO ALARM"},
    {512, "|en|UPPER LIMIT ALARM"},
    {1024, "|en|UPPER LIMIT WARNING"},
    {2048, "|en|LOWER LIMIT ALARM"},
    {4096, "|en|LOWER LIMIT WARNING"},
    {32768, "|en|PARAMETER MODIFICATION"},
};

// Quality and substatus of a status byte (bits 7-2 as a number), ascending:
// bad (0-7), uncertain (16-23), good (32-41; 39 has none). 14 blanks follow
// BAD, 11 follow GOOD, one follows UNCERTAIN but two before NON SPECIFIC.
inline constexpr EnumRow kMfrStatusQualityTable[] = {
    {0, "|en|BAD              NON SPECIFIC"},
    {1, "|en|BAD              CONFIG ERROR"},
    {2, "|en|BAD              NOT CONNECTED"},
    {3, "|en|BAD              DEVICE FAILURE"},
    {4, "|en|BAD              SENSOR FAILURE"},
    {5, "|en|BAD              NO COM LAST VALUE"},
    {6, "|en|BAD              NO COM NO VALUE"},
    {7, "|en|BAD              OUT OF SERVICE"},
    {16, "|en|UNCERTAIN  NON SPECIFIC"},
    {17, "|en|UNCERTAIN LAST VALUE"},
    {18, "|en|UNCERTAIN SUBSTITUTE"},
    {19, "|en|UNCERTAIN INITIAL VALUE"},
    {20, "|en|UNCERTAIN SENSOR CONVERSION"},
    {21, "|en|UNCERTAIN UNIT NOT VALID"},
    {22, "|en|UNCERTAIN SUB NORMAL"},
    {23, "|en|UNCERTAIN CONFIG ERROR"},
    {32, "|en|GOOD           OK"},
    {33, "|en|GOOD           UPDATE EVENT"},
    {34, "|en|GOOD           ADVISORY ALARM"},
    {35, "|en|GOOD           CRITICAL ALARM"},
    {36, "|en|GOOD           UNACK UPDATE"},
    {37, "|en|GOOD           UNACK ADVISORY ALARM"},
    {38, "|en|GOOD           UNACK CRITICAL ALARM"},
    {40, "|en|GOOD           INITIATE FAIL SAFE"},
    {41, "|en|GOOD           MAINTENANCE REQUIRED"},
};

// The limit bits of a status byte (bits 1-0).
inline constexpr EnumRow kMfrStatusLimitTable[] = {
    {0, "|en|OK"},
    {1, "|en|UNDERFLOW"},
    {2, "|en|OVERFLOW"},
    {3, "|en|VALUE CONSTANT"},
};
