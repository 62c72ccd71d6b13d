// Item records: the data of every item's attributes, one record per item,
// written with designated initializers. The family fillers (fillers.h) turn a
// record into the calls on the item object, in the order its family fixes.
//
// Items refer to other items by their constants (item_ids.h); a record's own
// id is its item's constant, and its name comes from the catalogue.
#pragma once

#include <cstdint>
#include <span>

#include "ddsupport_api.h"
#include "item_codes.h"
#include "item_ids.h"

using ItemId = DDLong;

constexpr std::uint32_t bit(int n) { return 1u << n; }
// A bit of a bit enumeration, given as its 32-bit pattern and passed as the
// long of the same pattern (0x80000000 is -2147483648).
constexpr DDLong bitValue(std::uint32_t pattern) { return static_cast<DDLong>(pattern); }

// A value to build: a default, a range limit.
struct Value {
    enum class Kind : std::uint8_t { None, Int, Double, Text };
    Kind kind = Kind::None;
    DDLong i = 0;
    double d = 0.0;
    const char* s = nullptr;
};
constexpr Value intValue(DDLong v) { return {.kind = Value::Kind::Int, .i = v}; }
constexpr Value doubleValue(double v) { return {.kind = Value::Kind::Double, .d = v}; }
constexpr Value textValue(const char* v) { return {.kind = Value::Kind::Text, .s = v}; }

// ---- conditions over current values ----------------------------------------

enum class Op : std::uint8_t {
    Eq,        // value == k
    Ne,        // value != k
    Excluded,  // !(value == k): == and its negation, never != (the exclusion rules of validity)
    Ge,        // value >= k
};

// A condition: one test, or the tests / conditions of `parts` joined by and
// or or, evaluated left to right and stopped as soon as the outcome is known.
// Every test builds its constant, then reads the value anew (evaluate, in
// current_value.h). The validity rules are conditions too.
struct Cond {
    enum class Kind : std::uint8_t { Test, All, Any };
    Kind kind = Kind::Test;
    ItemId var = 0;
    Op op = Op::Eq;
    int k = 0;
    std::span<const Cond> parts = {};
};
constexpr Cond test(ItemId var, Op op, int k) { return {.kind = Cond::Kind::Test, .var = var, .op = op, .k = k}; }
constexpr Cond allOf(std::span<const Cond> parts) { return {.kind = Cond::Kind::All, .parts = parts}; }
constexpr Cond anyOf(std::span<const Cond> parts) { return {.kind = Cond::Kind::Any, .parts = parts}; }

// ---- variables ----------------------------------------------------------------

// Enumerator or bit enumerator; `when` makes the row conditional (tested at its place).
struct EnumRow {
    DDLong value;
    const char* text;
    const char* help = nullptr;  // null: help ""
    const Cond* when = nullptr;
};

// Dedicated value (put after the default).
struct DedicatedRow {
    int value;
    const char* text;
};

// Unit texts chosen by the current value of a unit-code variable: the value is
// read once, copied into a selector made before or after the read, and
// compared with each case's code in order; the first equal case puts its
// unit, and no equal case leaves the unit as it is.
struct UnitSelect;
struct UnitCase {
    int code;
    const char* text = nullptr;           // the unit put when the case is taken ...
    const UnitSelect* nested = nullptr;   // ... or a selection of its own
};
// Where the selector of a selection is made: before the value is read, or after.
enum class SelectorAt : std::uint8_t { BeforeRead, AfterRead };
struct UnitSelect {
    ItemId selector;
    std::span<const UnitCase> cases;
    SelectorAt selectorAt = SelectorAt::BeforeRead;
};

// A unit chosen by a chain of conditions, tested in order (each reads its
// values anew): the first row whose condition holds puts its unit; a row
// without a condition ends the chain and is taken when no row before it was.
struct UnitChoice {
    const Cond* when = nullptr;           // null: otherwise
    const char* text = nullptr;           // the unit put when the row is taken ...
    const UnitSelect* nested = nullptr;   // ... or a selection of its own
};

struct Unit {
    enum class Kind : std::uint8_t { None, Constant, Select, Chain };
    Kind kind = Kind::None;
    const char* text = nullptr;
    const UnitSelect* select = nullptr;
    std::span<const UnitChoice> chain = {};
};
constexpr Unit constantUnit(const char* text) { return {.kind = Unit::Kind::Constant, .text = text}; }
constexpr Unit selectedUnit(const UnitSelect& s) { return {.kind = Unit::Kind::Select, .select = &s}; }
constexpr Unit chosenUnit(std::span<const UnitChoice> chain) { return {.kind = Unit::Kind::Chain, .chain = chain}; }

// Handling: none (no call at all), read, read and write, or write while a
// condition holds (write then read; read alone otherwise).
struct Handling {
    enum class Kind : std::uint8_t { None, Read, ReadWrite, Rule };
    Kind kind = Kind::None;
    const Cond* writeWhen = nullptr;
};
constexpr Handling readOnly() { return {.kind = Handling::Kind::Read}; }
constexpr Handling readWrite() { return {.kind = Handling::Kind::ReadWrite}; }
constexpr Handling writeWhen(const Cond& c) { return {.kind = Handling::Kind::Rule, .writeWhen = &c}; }

// One range (range number 0) with its limits; a limit of kind None is not put.
struct Range {
    Value min = {};
    Value max = {};
};

enum class EnumLayout : std::uint8_t {
    DefaultLast,   // maximum index, rows, then the default
    DefaultFirst,  // maximum index, the default, then the rows
};

struct TypeSpec {
    TypeCode code;
    int size = -1;                // -1: no putSize
    const char* format = nullptr; // own display (and edit) format, put after the standard ones
    bool formatDisplayOnly = false;
    const Range* range = nullptr; // one range (putMaxRangeNo(0)) instead of none (-1)
    DDLong maxIndex = 0;          // enumerated and bit-enumerated
    EnumLayout layout = EnumLayout::DefaultLast;
    std::span<const EnumRow> rows = {};
    Value def = {};
    std::span<const DedicatedRow> dedicated = {};
};

// The four step orders of variable attribute functions.
enum class VarOrder : std::uint8_t {
    Profile,                    // label, help, class, type (default), handling, actions, unit
    HandlingFirst,              // label, help, class, handling, type (default), actions, unit
    Manufacturer,               // class, label, handling, unit, type (default), actions
    ManufacturerUnitAfterType,  // class, label, handling, type (default), unit, actions
};

struct VariableRecord {
    ItemId id;
    VarOrder order = VarOrder::Profile;
    const char* label = nullptr;   // null: only the empty label is put
    const char* help = nullptr;    // null: no help call at all
    std::uint32_t classMask = 0;
    const Cond* classWhen = nullptr;     // class chosen by a test: classMask if true ...
    std::uint32_t classMaskOtherwise = 0;  // ... else this
    TypeSpec type;
    Handling handling = {};
    Unit unit = {};
    std::span<const ItemId> postRead = {};
    std::span<const ItemId> postEdit = {};
};

// ---- commands ---------------------------------------------------------------

struct DataItemRow {
    ItemId var;
    DDLong mask = 0;
};

struct ResponseCodeRow {
    int code;
    const char* text;
};

struct CommandRecord {
    ItemId id;
    ItemId block = 0;   // block-relative: the block item; 0: absolute slot and index
    DDLong slot = 0;
    DDLong index = 0;
    CommandOperation operation = CommandOperation::Read;
    std::span<const DataItemRow> items = {};
    std::span<const ResponseCodeRow> responseCodes = {};  // empty: none set
};

// ---- menus ------------------------------------------------------------------

enum class Qualify : std::uint8_t { Never, Always, WhenLocked };

struct MenuEntry {
    ItemId item = 0;                 // an item entry, or
    ItemId collection = 0;           // a collection-member entry
    const char* member = nullptr;
    Qualify qualify = Qualify::Never;
    int qualification = 1;           // the qualification put (with true)
    const Cond* when = nullptr;      // the entry is there only while this holds ...
    ItemId elseItem = 0;             // ... else this item is (0: nothing)
    // One of a guarded run: the entry is there exactly when the guarded entry
    // before it was, by that entry's test (no read of its own). With a `when`
    // of its own as well, that test is asked only while the run is listed and
    // decides this entry alone; the run goes on by its guard.
    bool sameGuardAsPrevious = false;
    // An entry its qualify rule leaves plain is tested here, at its place
    // before it is made: while the condition fails it is qualified too.
    const Cond* plainWhen = nullptr;
};

struct MenuRecord {
    ItemId id;
    int access = 1;
    bool accessAfterLabel = false;
    const char* label = nullptr;
    const char* help = nullptr;
    // A lock-state menu tests the lock rule once (before its entries): while
    // the rule holds the device is unlocked; otherwise the entries qualified
    // WhenLocked are qualified too.
    const Cond* unlockedWhen = nullptr;
    std::span<const MenuEntry> entries = {};
    std::span<const ItemId> preRead = {};
    std::span<const ItemId> postRead = {};
    std::span<const ItemId> preWrite = {};
    std::span<const ItemId> postWrite = {};
};

// ---- the small kinds --------------------------------------------------------

struct MethodItemRecord {
    ItemId id;
    int access;
    enum class AccessAt : std::uint8_t { First, BeforeLabel, AfterLabel };
    AccessAt accessAt;
    const char* label;
};

struct BlockRecord {
    ItemId id;
    BlockType blockType;
    int number;
    const Cond* numberWhen = nullptr;  // number chosen by a test: numberIfTrue while it holds
    int numberIfTrue = 0;
};

struct MemberRow {
    const char* name;
    ItemId item;
    const char* description = "";
};

struct CollectionRecord {
    ItemId id;
    std::span<const MemberRow> members;
};

struct RefreshRecord {
    ItemId id;
    std::span<const ItemId> reread;
    std::span<const ItemId> changed;
};

struct UnitRelationRecord {
    ItemId id;
    ItemId unit = 0;                 // the unit variable, or
    ItemId collection = 0;           // a member of a collection
    const char* member = nullptr;
    std::span<const ItemId> reread = {};
};

struct ArrayRecord {
    ItemId id;
    ItemId element;
    int count;
};
