// SystemConditionTable: the device's system-condition codes with their
// messages (numbered with a leading C, F or S), then SYSTEM OK and NO. Rows
// are in the device's order, not by code; several codes share one text, and
// texts that differ only in a blank or a point are different texts. Shared by
// the present and previous system condition of the supervision group and by
// the physical-block view's actual and last error codes.
#pragma once

#include "records.h"

inline constexpr DDLong kSystemConditionLargestCode = 65504;

inline constexpr EnumRow kSystemConditionTable[] = {
    {.value = 57912, .text = "|en|C 284 SW. UPDATE"},
    {.value = 57928, .text = "|en|C 481 DIAG. ACTIVE"},
    {.value = 57920, .text = "|en|C 281 INIT"},
    {.value = 57913, .text = "|en|C 411 UP DOWNLOAD"},
    {.value = 57880, .text = "|en|F 001 DEVICEFAILURE"},
    {.value = 57881, .text = "|en|F 282 DATA MEMORY"},
    {.value = 57889, .text = "|en|F 282 DATA MEMORY"},
    {.value = 57888, .text = "|en|F 283 MEMORY CONTENT"},
    {.value = 57890, .text = "|en|F 283 MEMORY CONTENT"},
    {.value = 57891, .text = "|en|F 282 DATA MEMORY"},
    {.value = 57892, .text = "|en|F 283 MEMORY CONTENT"},
    {.value = 57893, .text = "|en|F 242 SW INCOMP"},
    {.value = 57856, .text = "|en|F 062 -  SENSOR CONNECTION. DOWN"},
    {.value = 57860, .text = "|en|F 062 -  SENSOR CONNECTION UP"},
    {.value = 57857, .text = "|en|F 062 -  SENSOR CONNECTION. DOWN"},
    {.value = 57861, .text = "|en|F 062 -  SENSOR CONNECTION UP"},
    {.value = 57858, .text = "|en|F 062 -  SENSOR CONNECTION. DOWN"},
    {.value = 57862, .text = "|en|F 062 -  SENSOR CONNECTION UP"},
    {.value = 57859, .text = "|en|F 062 -  SENSOR CONNECTION. DOWN"},
    {.value = 57863, .text = "|en|F 062 -  SENSOR CONNECTION UP"},
    {.value = 57894, .text = "|en|F 283 MEMORY CONTENT"},
    {.value = 57895, .text = "|en|F 262 MODULE CONNECT"},
    {.value = 57896, .text = "|en|S 823 AMB. AIR TEMP"},
    {.value = 57897, .text = "|en|S 823 AMB. AIR TEMP."},
    {.value = 57864, .text = "|en|F 881 -  SENS. SIGNAL"},
    {.value = 57865, .text = "|en|F 881 -  SENS. SIGNAL"},
    {.value = 57872, .text = "|en|F 881 -  SENS. SIGNAL"},
    {.value = 57873, .text = "|en|F 881 -  SENS. SIGNAL"},
    {.value = 57879, .text = "|en|C 431 ADJUST"},
    {.value = 57875, .text = "|en|C 431 -  ADJUST ZEROPOINT"},
    {.value = 57876, .text = "|en|C 431 -  ADJUST ZEROPOINT"},
    {.value = 57877, .text = "|en|C 431 -  ADJUST ZEROPOINT"},
    {.value = 57878, .text = "|en|C 431 -  ADJUST ZEROPOINT"},
    {.value = 57960, .text = "|en|S 861 MEAS. MEDIUM"},
    {.value = 57961, .text = "|en|S 861 MEAS. MEDIUM"},
    {.value = 57968, .text = "|en|S 861 MEAS. MEDIUM"},
    {.value = 57969, .text = "|en|S 861 MEAS. MEDIUM"},
    {.value = 57970, .text = "|en|S 861 MEAS.MEDIUM"},
    {.value = 57971, .text = "|en|S 861 MEAS. MEDIUM"},
    {.value = 57972, .text = "|en|S 861 MEAS. MEDIUM"},
    {.value = 57936, .text = "|en|C 413 READ BACKUP"},
    {.value = 57937, .text = "|en|C 412 WRITE BACKUP"},
    {.value = 57929, .text = "|en|C 461 SIGNAL OUT."},
    {.value = 57921, .text = "|en|C 453 FADE OUT VALUES"},
    {.value = 57926, .text = "|en|C 484 SIM. FAILURE"},
    {.value = 57927, .text = "|en|C 485 SIM. VALUE"},
    {.value = 57922, .text = "|en|C 482 SIM. OUT"},
    {.value = 57923, .text = "|en|C 482 SIM. OUT"},
    {.value = 57924, .text = "|en|C 482 SIM. OUT"},
    {.value = 57925, .text = "|en|C 482 SIM. OUT"},
    {.value = 57957, .text = "|en|S 461 SIGNAL OUT"},
    {.value = 57958, .text = "|en|S 461 SIGNAL OUT"},
    {.value = 57959, .text = "|en|S 461 SIGNAL OUT"},
    {.value = 57882, .text = "|en|C 431 ADJUST"},
    {.value = 60418, .text = "|en|SYSTEM OK|de|SYSTEM OK|fr|SYSTEM OK|it|SISTEMA OK"},
    {.value = 65504, .text = "|en|NO|de|NEIN|fr|NON|it|NO"},
};
