// The unit-code enumeration and the unit-text chain of the analog-input
// blocks' output scales, which holds the same codes.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>

#include "records.h"

// The unit-code enumeration (code, "|en|" and the unit's symbol), ascending:
// the enumerators of every output-scale unit and unit-code selection variable.
inline constexpr EnumRow kUnitCodeTable[] = {
    {251, "|en|"},
    {1000, "|en|K"},
    {1001, "|en|°C"},
    {1002, "|en|°F"},
    {1003, "|en|°R"},
    {1013, "|en|mm"},
    {1019, "|en|\""},
    {1034, "|en|m³"},
    {1035, "|en|dm³"},
    {1036, "|en|cm³"},
    {1038, "|en|l"},
    {1040, "|en|ml"},
    {1041, "|en|hl"},
    {1043, "|en|ft³"},
    {1048, "|en|gal"},
    {1049, "|en|gal"},
    {1051, "|en|bbl"},
    {1054, "|en|s"},
    {1056, "|en|ms"},
    {1057, "|en|us"},
    {1061, "|en|m/s"},
    {1067, "|en|ft/s"},
    {1077, "|en|Hz"},
    {1080, "|en|MHz"},
    {1211, "|en|mA"},
    {1342, "|en|%"},
    {1347, "|en|m³/s"},
    {1348, "|en|m³/min"},
    {1349, "|en|m³/h"},
    {1350, "|en|m³/day"},
    {1351, "|en|l/s"},
    {1352, "|en|l/min"},
    {1353, "|en|l/h"},
    {1354, "|en|l/day"},
    {1355, "|en|Ml/day"},
    {1356, "|en|ft³/s"},
    {1357, "|en|ft³/min"},
    {1358, "|en|ft³/h"},
    {1359, "|en|ft³/day"},
    {1362, "|en|gal/s"},
    {1363, "|en|gal/min"},
    {1364, "|en|gal/h"},
    {1365, "|en|gal/day"},
    {1366, "|en|Mgl/day"},
    {1367, "|en|gal/s"},
    {1368, "|en|gal/min"},
    {1369, "|en|gal/h"},
    {1370, "|en|gal/day"},
    {1371, "|en|bbl/s"},
    {1372, "|en|bbl/min"},
    {1373, "|en|bbl/h"},
    {1374, "|en|bbl/day"},
    {1383, "|en|dB"},
    {1450, "|en|Kgl/s"},
    {1451, "|en|Mgl/s"},
    {1454, "|en|Kgl/min"},
    {1455, "|en|Mgl/min"},
    {1458, "|en|Kgl/h"},
    {1459, "|en|Mgl/h"},
    {1462, "|en|Kgl/day"},
    {1466, "|en|Mgl/s"},
    {1470, "|en|Mgl/min"},
    {1474, "|en|Mgl/h"},
    {1478, "|en|Mgl/day"},
    {1511, "|en|cm³/s"},
    {1512, "|en|cm³/min"},
    {1513, "|en|cm³/h"},
    {1514, "|en|cm³/day"},
    {32768, "|en|dm³/s"},
    {32769, "|en|dm³/min"},
    {32770, "|en|dm³/h"},
    {32771, "|en|dm³/day"},
    {32772, "|en|ml/s"},
    {32773, "|en|ml/min"},
    {32774, "|en|ml/h"},
    {32775, "|en|ml/day"},
    {32776, "|en|hl/s"},
    {32777, "|en|hl/min"},
    {32778, "|en|hl/h"},
    {32779, "|en|hl/day"},
    {32780, "|en|Ml/s"},
    {32781, "|en|Ml/min"},
    {32782, "|en|Ml/h"},
    {32783, "|en|cc/s"},
    {32784, "|en|cc/min"},
    {32785, "|en|cc/h"},
    {32786, "|en|cc/day"},
    {32787, "|en|af/s"},
    {32788, "|en|af/min"},
    {32789, "|en|af/h"},
    {32790, "|en|af/day"},
    {32791, "|en|ozf/s"},
    {32792, "|en|ozf/min"},
    {32793, "|en|ozf/h"},
    {32794, "|en|ozf/day"},
    {32795, "|en|bbl/s"},
    {32796, "|en|bbl/min"},
    {32797, "|en|bbl/h"},
    {32798, "|en|bbl/day"},
    {32799, "|en|bbl/s"},
    {32800, "|en|bbl/min"},
    {32801, "|en|bbl/h"},
    {32802, "|en|bbl/day"},
    {32803, "|en|bbl/s"},
    {32804, "|en|bbl/min"},
    {32805, "|en|bbl/h"},
    {32806, "|en|bbl/day"},
    {32807, "|en|bbl/s"},
    {32808, "|en|bbl/min"},
    {32809, "|en|bbl/h"},
    {32810, "|en|bbl/day"},
    {32811, "|en|bbl/s"},
    {32812, "|en|bbl/min"},
    {32813, "|en|bbl/h"},
    {32814, "|en|bbl/day"},
    {33536, "|en|Ml"},
    {33537, "|en|cc"},
    {33538, "|en|af"},
    {33539, "|en|oz f"},
    {33540, "|en|Mgl"},
    {33541, "|en|bbl"},
    {33542, "|en|bbl"},
    {33543, "|en|bbl"},
    {33544, "|en|Mgl"},
    {33545, "|en|bbl"},
    {33546, "|en|bbl"},
    {33548, "|en|Kgl"},
    {36864, "|en|E7cm³"},
    {36865, "|en|E7dm³"},
    {36866, "|en|E7 m³"},
    {36867, "|en|E7 ml"},
    {36868, "|en|E7 l"},
    {36869, "|en|E7 hl"},
    {36870, "|en|E7 Ml"},
    {36871, "|en|E7 cc"},
    {36872, "|en|E7 af"},
    {36873, "|en|E7ft³"},
    {36874, "|en|E7ozf"},
    {36875, "|en|E7gal"},
    {36876, "|en|E7Mgl"},
    {36877, "|en|E7bbl"},
    {36878, "|en|E7bbl"},
    {36879, "|en|E7bbl"},
    {36880, "|en|E7bbl"},
    {36881, "|en|E7gal"},
    {36882, "|en|E7Mgl"},
    {36883, "|en|E7bbl"},
    {36884, "|en|E7bbl"},
    {36921, "|en|E7Kgl"},
    {57364, "|en|"},
    {57608, "|en|P/s"},
    {63258, "|en|°"},
    {63259, "|en|ns"},
};
// The count is pinned at 153 rows. Lookups go by code, so texts may repeat: 1048 and 1049 both
// read "gal", and many bbl codes share one text. Adding or dropping a row fails this assert. It
// also shifts kOutScaleRows and the chain derived from it.
static_assert(std::size(kUnitCodeTable) == 153);

namespace unit_code_table_detail {

// 151 rows. The chain skips entries 0 and 1 of kUnitCodeTable. Those are 251 and 1000 only while
// the table keeps its ascending order, so a code below 1000 added at the front would shift a
// different code out of the chain.
inline constexpr std::size_t kOutScaleRows = std::size(kUnitCodeTable) - 2;

// The unit-code enumeration less its first two codes (251 and 1000), each text
// without its leading "|en|".
constexpr std::array<UnitCase, kOutScaleRows> outScaleUnitTexts()
{
    // Value-initialised, so every element has a defined value during constant evaluation before
    // the loop fills it.
    std::array<UnitCase, kOutScaleRows> rows{};
    // Row i of the chain takes table entry i + 2, and the + 4 steps over the four characters of
    // "|en|". For i = 0, entry 2 is {1001, "|en|°C"}, which gives code 1001 and text "°C". For
    // 57364 the step lands on the terminator, which gives the empty text. Every text in the table
    // starts with "|en|", so no step runs past the end of a string.
    for (std::size_t i = 0; i < kOutScaleRows; ++i)
        rows[i] = {.code = static_cast<int>(kUnitCodeTable[i + 2].value), .text = kUnitCodeTable[i + 2].text + 4};
    // Called in the constexpr initialiser below, so the rows are built at compile time there.
    return rows;
}

}  // namespace unit_code_table_detail

// The unit text of every value in an analog-input block's output scale, chosen
// by the block's output-scale unit code: 1001 "°C" first, 63259 "ns" last;
// 57364 carries the empty text; 251 and 1000 have no row.
inline constexpr std::array<UnitCase, unit_code_table_detail::kOutScaleRows> kOutScaleUnitTexts =
    unit_code_table_detail::outScaleUnitTexts();
// 151 = 153 − 2. Together with the assert on the table, a change to either count, or to the number
// of skipped rows, breaks the build instead of silently shifting the chain.
static_assert(kOutScaleUnitTexts.size() == 151);
