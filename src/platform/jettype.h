#pragma once
// The field types of the Jet engine (the values of DAO's DataTypeEnum): what a declared column
// type maps to, and what the table declarations of the schema registry are written in.

namespace velmo::db {

enum class JetType : int {
    Boolean = 1, Byte = 2, Integer = 3, Long = 4, Currency = 5, Single = 6, Double = 7,
    Date = 8, Binary = 9, Text = 10, LongBinary = 11, Memo = 12, Counter = 101, // Counter: autonumber Long
};

} // namespace velmo::db
