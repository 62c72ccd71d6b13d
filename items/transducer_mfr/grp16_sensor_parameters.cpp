// Group 16, sensor parameters: the sensor type and cable, the calibration and
// correction factors, the two zero points, the nominal diameter (offered by
// sensor type and access level), the pipe standard and the free cable length.
#include "fillers.h"
#include "item_ids.h"
#include "shared/eeprom_error.h"
#include "shared/lock_rules.h"
#include "shared/system_units.h"
#include "transducer_mfr/grp12_to_24_section.h"

namespace {

// Three sensor types, 62096 to 62098; the sensor-type record's maxIndex is 62098, the largest of
// them. 62097 alone, and the pair 62096 and 62098, decide which nominal-diameter rows are offered.
constexpr EnumRow kSensorTypeRows[] = {
    {.value = 62096, .text = "|en|F-INLINE 2 PATH"},
    {.value = 62097, .text = "|en|F-INLINE 3 PATH"},
    {.value = 62098, .text = "|en|F-INLINE 4 PATH"},
};
// Cable choices: COMPACT at 62396 (the cable record's default), five fixed lengths at 62416 to
// 62420, and OTHERS at 62486, the largest value and the record's maxIndex.
constexpr EnumRow kSensorCableRows[] = {
    {.value = 62396, .text = "|en|COMPACT|de|KOMPAKT|fr|COMPACT|it|COMPACT"},
    {.value = 62416, .text = "|en|LEN.5m/15 feet|de|LÄNGE 5m/15 feet|fr|LONG.5m/15 feet|it|LUN. 5m/15 feet"},
    {.value = 62417, .text = "|en|LEN.10m/30 feet|de|LÄNGE 10m/30feet|fr|LONG.10m/30 feet|it|LUN. 10m/30 feet"},
    {.value = 62418, .text = "|en|LEN.15m/45 feet|de|LÄNGE 15m/45feet|fr|LONG.15m/45 feet|it|LUN. 15m/45 feet"},
    {.value = 62419, .text = "|en|LEN.30m/90 feet|de|LÄNGE 30m/90feet|fr|LONG.30m/90 feet|it|LUN. 30m/90 feet"},
    {.value = 62420, .text = "|en|LEN.50m/150 feet|de|LÄNGE 50m/150 feet|fr|LEN.50m/150 feet|it|LEN.50m/150 feet"},
    {.value = 62486, .text = "|en|OTHERS|de|ANDERE|fr|AUTRE|it|ALTRO / I"},
};
// OTHERS first, then descending values.
constexpr EnumRow kPipeStandardRows[] = {
    {.value = 62486, .text = "|en|OTHERS|de|ANDERE|fr|AUTRE|it|ALTRO / I"},
    {.value = 62463, .text = "|en|DIN PN16|de|DIN PN16|fr|DIN PN16|it|DIN PN16"},
    {.value = 62462, .text = "|en|DIN PN40|de|DIN PN40|fr|DIN PN40|it|DIN PN40"},
    {.value = 62461, .text = "|en|ANSI CL.150SHED4|de|ANSI CL.150SHED4|fr|ANSI CL.150SHED4|it|ANSI CL.150SHED4"},
    {.value = 62460, .text = "|en|ANSI CL.300SHED8|de|ANSI CL.300SHED8|fr|ANSI CL.300SHED8|it|ANSI CL.300SHED8"},
    {.value = 62459, .text = "|en|JIIS 20K|de|JIIS 20K|fr|JIIS 20K|it|JIIS 20K"},
    {.value = 62458, .text = "|en|JIIS 40K|de|JIIS 40K|fr|JIIS 40K|it|JIIS 40K"},
};

// ---- nominal diameter: the sizes of the sensor type, the large sizes with
// administrator access, OTHERS with service access or during an upload ----

constexpr Cond kThreePathSensor = test(item::TRD16_SENSSONICPARASENSORTYPE, Op::Eq, 62097);
// Sensor types 62096 and 62098, the two-path and four-path entries. anyOf combines them below, so
// either one offers the same diameter rows.
constexpr Cond kTwoOrFourPathSensorTests[] = {
    test(item::TRD16_SENSSONICPARASENSORTYPE, Op::Eq, 62096),
    test(item::TRD16_SENSSONICPARASENSORTYPE, Op::Eq, 62098),
};
// Example: sensor type 62098 fails the first test and passes the second, so anyOf is true and
// DN80, DN100 and DN150 are offered. With 62097 the three-path rows DN25, DN40 and DN50 apply
// instead, besides any rows that the access level opens.
constexpr Cond kTwoOrFourPathSensor = anyOf(kTwoOrFourPathSensorTests);

// DN40 has the value 62514 (no entry has 62466).
constexpr EnumRow kNominalDiameterRows[] = {
    {.value = 62465, .text = "|en|DN25 / 1\"", .when = &kThreePathSensor},
    {.value = 62514, .text = "|en|DN40/1 1/2\"", .when = &kThreePathSensor},
    {.value = 62467, .text = "|en|DN50 / 2\"", .when = &kThreePathSensor},
    {.value = 62468, .text = "|en|DN80 / 3\"", .when = &kTwoOrFourPathSensor},
    {.value = 62469, .text = "|en|DN100 / 4\"", .when = &kTwoOrFourPathSensor},
    {.value = 62470, .text = "|en|DN150 / 6\"", .when = &kTwoOrFourPathSensor},
    {.value = 62471, .text = "|en|DN200 / 8\"", .when = &kAdministratorAccess},
    {.value = 62472, .text = "|en|DN250 / 10\"", .when = &kAdministratorAccess},
    {.value = 62473, .text = "|en|DN300 / 12\"", .when = &kAdministratorAccess},
    {.value = 62486, .text = "|en|OTHERS|de|ANDERE|fr|AUTRE|it|ALTRO / I", .when = &kServiceAccessAdministratorFirst},
};

// Lower limits built from integers on float variables.
constexpr Range kZeroPointRange{.min = intValue(-1000)};
// Correction factor bounds 0.5 to 2.0 as doubles; the default 1.0 lies inside them.
constexpr Range kCorrectionFactorRange{.min = doubleValue(0.5), .max = doubleValue(2.0)};
// Free cable length from 0.0 to 50, with a double lower bound and an integer upper bound. The
// value is shown in the system nominal-diameter unit.
constexpr Range kCableLengthRange{.min = doubleValue(0.0), .max = intValue(50)};

// The group's EEPROM-error byte: writable at all times, without the own format.
const VariableRecord TRD16_SENSSONICEEPROMERROR{.id = item::TRD16_SENSSONICEEPROMERROR,
                                                .order = VarOrder::Manufacturer,
                                                .label = "|en|",
                                                .classMask = bit(14),
                                                .type = kEepromErrorTypeWithoutOwnFormat,
                                                .handling = readWrite()};
// Zero point, printed with no decimals as 5.0f and bounded below by -1000 with no upper bound. It
// shares kZeroPointRange with the static zero point, but it can be written only under the strict
// lock rule with lock test.
const VariableRecord TRD16_SENSSONICPARAZEROPOINT{
    .id = item::TRD16_SENSSONICPARAZEROPOINT,
    .order = VarOrder::Manufacturer,
    .label = "|en|ZEROPOINT|de|NULLPUNKT|fr|POINT ZERO|it|PUNTO DI ZERO",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .format = "5.0f", .range = &kZeroPointRange, .def = doubleValue(0.0)},
    .handling = writeWhen(kStrictLockRuleWithLockTest)};
// Sensor type, always writable. The nominal-diameter rows test this item, so changing it changes
// which diameters are offered. With the default 62096, the rows DN80 to DN150 apply.
const VariableRecord TRD16_SENSSONICPARASENSORTYPE{
    .id = item::TRD16_SENSSONICPARASENSORTYPE,
    .order = VarOrder::Manufacturer,
    .label = "|en|SENSOR TYPE|de|SENSORTYP|fr|TYPE CAPTEUR|it|TIPO SENSORE",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 62098, .rows = kSensorTypeRows, .def = intValue(62096)},
    .handling = readWrite()};
// Enumerated cable choice, writable under kLockRule, default COMPACT. The float free length
// further down carries the CABLE LENGTH VAR label.
const VariableRecord TRD16_SENSSONICPARASENSORCABLE{
    .id = item::TRD16_SENSSONICPARASENSORCABLE,
    .order = VarOrder::Manufacturer,
    .label = "|en|CABLE LENGTH|de|KABELLÄNGE|fr|LONGUEUR CABLE|it|LUNGHEZZA CAVI",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 62486, .rows = kSensorCableRows, .def = intValue(62396)},
    .handling = writeWhen(kLockRule)};
// Calibration factor with no format and no range, default 1.0. Like the zero point, it is writable
// only under the strict lock rule with lock test.
const VariableRecord TRD16_SENSSONICPARACALIBRATIONFACTOR{
    .id = item::TRD16_SENSSONICPARACALIBRATIONFACTOR,
    .order = VarOrder::Manufacturer,
    .label = "|en|CAL.FACTOR|de|K-FAKTOR|fr|FACTEUR CALIBRA.|it|FATTORE CALIBRAZ",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(1.0)},
    .handling = writeWhen(kStrictLockRuleWithLockTest)};
// Correction factor with format 5.4f, kept within 0.5 to 2.0 and writable under kLockRule.
const VariableRecord TRD16_SENSSONICPARACORRFACTOR{
    .id = item::TRD16_SENSSONICPARACORRFACTOR,
    .order = VarOrder::Manufacturer,
    .label = "|en|CORR.FACTOR|de|KORREKTURFAKTOR|fr|FACTEUR CORRECT.|it|FATTORE CORREZ.",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .format = "5.4f", .range = &kCorrectionFactorRange, .def = doubleValue(1.0)},
    .handling = writeWhen(kLockRule)};
// The default is put whatever was offered, also without OTHERS.
const VariableRecord TRD16_SENSSONICNOMINALDIAMETER{
    .id = item::TRD16_SENSSONICNOMINALDIAMETER,
    .order = VarOrder::Manufacturer,
    .label = "|en|NOMINAL DIAMETER|de|NENNWEITE|fr|DIAMETRE NOMINAL|it|DIAMETRO NOMIN.",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 62514, .rows = kNominalDiameterRows, .def = intValue(62486)},
    .handling = readWrite()};
// Static zero point: the same range, format and default as the zero point above, but writable
// under kLockRule.
const VariableRecord TRD16_SENSSONICZEROPOINTSTAT{
    .id = item::TRD16_SENSSONICZEROPOINTSTAT,
    .order = VarOrder::Manufacturer,
    .label = "|en|ZEROPOINT STAT.|de|NULLPUNKT STAT.|fr|REGLAGE ZERO|it|CORR.STATIC.ZERO",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .format = "5.0f", .range = &kZeroPointRange, .def = doubleValue(0.0)},
    .handling = writeWhen(kLockRule)};
// Pipe standard, always writable. Its default 62463 (DIN PN16) is the second row, after OTHERS,
// and maxIndex 62486 is the OTHERS value.
const VariableRecord TRD16_SENSSONICPIPESTANDARD{
    .id = item::TRD16_SENSSONICPIPESTANDARD,
    .order = VarOrder::Manufacturer,
    .label = "|en|PIPE STANDARD|de|ROHRSTANDARD|fr|STANDARD CONDUIT|it|TUBO STANDARD",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 62486, .rows = kPipeStandardRows, .def = intValue(62463)},
    .handling = readWrite()};
// Float free cable length with format 5.1f, kept within 0.0 to 50 and writable under kLockRule, in
// the selectable system nominal-diameter unit.
const VariableRecord TRD16_SENSSONICCABLELENGTH{
    .id = item::TRD16_SENSSONICCABLELENGTH,
    .order = VarOrder::Manufacturer,
    .label = "|en|CABLE LENGTH VAR|de|KABELLÄNGE VAR.|fr|CABLE LENGTH VAR|it|CABLE LENGTH VAR",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .format = "5.1f", .range = &kCableLengthRange, .def = doubleValue(0.0)},
    .handling = writeWhen(kLockRule),
    .unit = selectedUnit(kSystemNominalDiameterUnit)};

}  // namespace

// Adds the EEPROM-error byte first, then the nine parameters in declaration order.
void registerGrp16SensorParameters(AttributeTableWriter& w)
{
    w.add(TRD16_SENSSONICEEPROMERROR);
    w.add(TRD16_SENSSONICPARAZEROPOINT);
    w.add(TRD16_SENSSONICPARASENSORTYPE);
    w.add(TRD16_SENSSONICPARASENSORCABLE);
    w.add(TRD16_SENSSONICPARACALIBRATIONFACTOR);
    w.add(TRD16_SENSSONICPARACORRFACTOR);
    w.add(TRD16_SENSSONICNOMINALDIAMETER);
    w.add(TRD16_SENSSONICZEROPOINTSTAT);
    w.add(TRD16_SENSSONICPIPESTANDARD);
    w.add(TRD16_SENSSONICCABLELENGTH);
}
