// Unit-text tables: unit code and unit text, in the order a chain compares
// them with the current value of a unit-code variable. Where a unit-code
// variable offers the same rows as its enumerators, enumeratorsOf() turns a
// table into enumerator rows (code as value, text as description, empty help).
#pragma once

#include <array>
#include <cstddef>

#include "records.h"
#include "shared/totalizer_tables.h"

template <std::size_t N>
constexpr std::array<EnumRow, N> enumeratorsOf(const UnitCase (&cases)[N])
{
    std::array<EnumRow, N> rows{};
    for (std::size_t i = 0; i < N; ++i) rows[i] = EnumRow{.value = cases[i].code, .text = cases[i].text};
    return rows;
}

// Volume-flow units: 22 volume units, each over s, m(inute), h and d. The
// order is not ascending, and two day codes (1355, 1366) break the numbering
// of their neighbours.
inline constexpr UnitCase kVolumeFlowUnitTexts[] = {
    {1511, "|en|cm³/s"},
    {1512, "|en|cm³/m"},
    {1513, "|en|cm³/h"},
    {1514, "|en|cm³/d"},
    {32768, "|en|dm³/s"},
    {32769, "|en|dm³/m"},
    {32770, "|en|dm³/h"},
    {32771, "|en|dm³/d"},
    {1347, "|en|m³/s"},
    {1348, "|en|m³/m"},
    {1349, "|en|m³/h"},
    {1350, "|en|m³/d"},
    {32772, "|en|ml/s"},
    {32773, "|en|ml/m"},
    {32774, "|en|ml/h"},
    {32775, "|en|ml/d"},
    {1351, "|en|l/s"},
    {1352, "|en|l/m"},
    {1353, "|en|l/h"},
    {1354, "|en|l/d"},
    {32776, "|en|hl/s"},
    {32777, "|en|hl/m"},
    {32778, "|en|hl/h"},
    {32779, "|en|hl/d"},
    {32780, "|en|Ml/s MEGA"},
    {32781, "|en|Ml/m MEGA"},
    {32782, "|en|Ml/h MEGA"},
    {1355, "|en|Ml/d MEGA"},
    {32783, "|en|cc/s"},
    {32784, "|en|cc/m"},
    {32785, "|en|cc/h"},
    {32786, "|en|cc/d"},
    {32787, "|en|af/s"},
    {32788, "|en|af/m"},
    {32789, "|en|af/h"},
    {32790, "|en|af/d"},
    {1356, "|en|ft³/s"},
    {1357, "|en|ft³/m"},
    {1358, "|en|ft³/h"},
    {1359, "|en|ft³/d"},
    {32791, "|en|ozf/s"},
    {32792, "|en|ozf/m"},
    {32793, "|en|ozf/h"},
    {32794, "|en|ozf/d"},
    {1362, "|en|US gal/s"},
    {1363, "|en|US gal/m"},
    {1364, "|en|US gal/h"},
    {1365, "|en|US gal/d"},
    {1450, "|en|US Kgal/s"},
    {1454, "|en|US Kgal/m"},
    {1458, "|en|US Kgal/h"},
    {1462, "|en|US Kgal/d"},
    {1451, "|en|US Mgal/s"},
    {1455, "|en|US Mgal/m"},
    {1459, "|en|US Mgal/h"},
    {1366, "|en|US Mgal/d"},
    {1371, "|en|US bbl/s NORM."},
    {1372, "|en|US bbl/m NORM."},
    {1373, "|en|US bbl/h NORM."},
    {1374, "|en|US bbl/d NORM."},
    {32795, "|en|US bbl/s BEER"},
    {32796, "|en|US bbl/m BEER"},
    {32797, "|en|US bbl/h BEER"},
    {32798, "|en|US bbl/d BEER"},
    {32799, "|en|US bbl/s PETR."},
    {32800, "|en|US bbl/m PETR."},
    {32801, "|en|US bbl/h PETR."},
    {32802, "|en|US bbl/d PETR."},
    {32803, "|en|US bbl/s TANK"},
    {32804, "|en|US bbl/m TANK"},
    {32805, "|en|US bbl/h TANK"},
    {32806, "|en|US bbl/d TANK"},
    {1367, "|en|imp.gal/s"},
    {1368, "|en|imp.gal/m"},
    {1369, "|en|imp.gal/h"},
    {1370, "|en|imp.gal/d"},
    {1466, "|en|imp.Mgal/s"},
    {1470, "|en|imp.Mgal/m"},
    {1474, "|en|imp.Mgal/h"},
    {1478, "|en|imp.Mgal/d"},
    {32807, "|en|imp.bbl/s BEER"},
    {32808, "|en|imp.bbl/m BEER"},
    {32809, "|en|imp.bbl/h BEER"},
    {32810, "|en|imp.bbl/d BEER"},
    {32811, "|en|imp.bbl/s PETR."},
    {32812, "|en|imp.bbl/m PETR."},
    {32813, "|en|imp.bbl/h PETR."},
    {32814, "|en|imp.bbl/d PETR."},
};

// Flow-speed units.
inline constexpr UnitCase kFlowSpeedUnitTexts[] = {
    {1061, "|en|m/s"},
    {1067, "|en|ft/s"},
};

// Temperature units of the analog-input blocks (Celsius first).
inline constexpr UnitCase kAiTemperatureUnitTexts[] = {
    {1001, "|en|°C (CELSIUS)"},
    {1000, "|en|K (KELVIN)"},
    {1002, "|en|°F (FAHRENHEIT)"},
    {1003, "|en|°R (RANKINE)"},
};

// Temperature units of the transducer values (Kelvin first, short texts).
inline constexpr UnitCase kTransducerTemperatureUnitTexts[] = {
    {1000, "|en|K"},
    {1001, "|en|°C"},
    {1002, "|en|°F"},
    {1003, "|en|°R"},
};

// Nominal-diameter units.
inline constexpr UnitCase kNominalDiameterUnitTexts[] = {
    {1013, "|en|mm"},
    {1019, "|en|inch"},
};

// The volume-flow units offered as enumerators by the volume-flow unit-code
// variables.
inline constexpr auto kVolumeFlowUnitEnumerators = enumeratorsOf(kVolumeFlowUnitTexts);

// ---- the enumerations of the system-unit selectors ----

// The flow-speed and temperature selectors offer their chains' rows.
inline constexpr auto kFlowSpeedUnitEnumerators = enumeratorsOf(kFlowSpeedUnitTexts);
inline constexpr auto kAiTemperatureUnitEnumerators = enumeratorsOf(kAiTemperatureUnitTexts);

// Volume units: the 22 volume units the totalizers offer, then 57364 with an
// empty English text.
inline constexpr auto kVolumeUnitEnumerators =
    withRow(kTotUnitTable, {.value = kTotUnitOffValue, .text = kTotUnitOffText});

// Kinematic-viscosity units.
inline constexpr EnumRow kKinematicViscosityUnitEnumerators[] = {
    {1160, "|en|m²/s"},
    {36096, "|en|mm²/s"},
    {1164, "|en|cSt"},
    {1163, "|en|St"},
};

// Length units (the nominal diameter); their chain, kNominalDiameterUnitTexts,
// has short texts.
inline constexpr EnumRow kLengthUnitEnumerators[] = {
    {1013, "|en|MILLIMETER"},
    {1019, "|en|INCH"},
};
