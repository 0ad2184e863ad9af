#pragma once
// The tables of a profile file. The texts are compared letter for letter with the tables found
// in an existing file, so they never change; a new layout gets a new version number.

namespace dg::profile_layout {

// Marks a file as this game's profile (the header's application id reads "DGPF").
inline constexpr int kApplicationId = 0x44475046;

// 1: the values alone. 2: the values and their checksum.
inline constexpr int kFirstVersion = 1;
inline constexpr int kVersion = 2;

// One row per key. The kind column says how the value was stored and the checks keep the two
// in agreement, so nothing is ever read back as another kind. A NaN float is stored as NULL
// (SQLite has no NaN). STRICT keeps the ANY column from converting text that looks numeric.
inline constexpr const char* kValuesTableSql =
    "CREATE TABLE profile_values("
    "key TEXT PRIMARY KEY NOT NULL, "
    "kind TEXT NOT NULL, "
    "value ANY, "
    "CHECK ((kind = 'int' AND typeof(value) = 'integer' "
    "AND value BETWEEN -2147483648 AND 2147483647) "
    "OR (kind = 'float' AND typeof(value) IN ('real', 'null')) "
    "OR (kind = 'string' AND typeof(value) = 'text'))"
    ") STRICT, WITHOUT ROWID";

// One row: the sum of the rows' hashes (ProfileRows.h), as the bits of a signed integer.
inline constexpr const char* kChecksumTableSql =
    "CREATE TABLE profile_checksum("
    "id INTEGER PRIMARY KEY CHECK (id = 0), "
    "total INTEGER NOT NULL"
    ") STRICT";

}  // namespace dg::profile_layout
