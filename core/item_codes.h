// The codes of the object model that item records and the item list name:
// each enumeration has the object model's numbers, so a record holds the same
// value it would as a number.
#pragma once

// A variable's data type (enumDDVariableType).
enum class TypeCode : int {
    Float = 0,
    Signed = 2,
    Unsigned = 3,
    Enumerated = 4,
    BitEnumerated = 5,
    String = 7,
    SizeOnly = 10,        // a size and nothing more
    ViewTimeStamp = 15,   // a size and nothing more
    AlarmTimeStamp = 18,  // the code alone
};

// What a command does (enumDDCommandOperationType).
enum class CommandOperation : int { Read = 2, Write = 3 };

// What a block is (enumDDBlockType).
enum class BlockType : int { Physical = 0, Transducer = 1, Function = 2 };

// A variable's two handling rights (enumDDVariableHandlingType).
inline constexpr int kHandlingWrite = 0;
inline constexpr int kHandlingRead = 1;
