#pragma once
// The tables of a profile file. The texts are compared letter for letter with the tables found
// in an existing file, so they never change; a new layout gets a new version number.

namespace dg::profile_layout {

// Marks a file as this game's profile (the header's application id reads "DGPF").
inline constexpr int kApplicationId = 0x44475046;

// 1: the values alone, in profile_values. 2: each value with the hash of its row
// (ProfileRows.h) in profile_entries, and their number in profile_state.
inline constexpr int kFirstVersion = 1;
inline constexpr int kVersion = 2;

// Layout 1. One row per key. The kind column says how the value was stored and the checks keep
// the two in agreement, so nothing is ever read back as another kind. A NaN float is stored
// as NULL (SQLite has no NaN). STRICT keeps the ANY column from converting text that looks
// numeric.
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

// Layout 2: the rows of layout 1, each with its hash (the bits of a signed integer). The hash
// sits in the row it guards, so a batch writes no page beyond those of its rows.
inline constexpr const char* kEntriesTableSql =
    "CREATE TABLE profile_entries("
    "key TEXT PRIMARY KEY NOT NULL, "
    "kind TEXT NOT NULL, "
    "value ANY, "
    "checksum INTEGER NOT NULL, "
    "CHECK ((kind = 'int' AND typeof(value) = 'integer' "
    "AND value BETWEEN -2147483648 AND 2147483647) "
    "OR (kind = 'float' AND typeof(value) IN ('real', 'null')) "
    "OR (kind = 'string' AND typeof(value) = 'text'))"
    ") STRICT, WITHOUT ROWID";

// One row: how many rows profile_entries holds (written only by batches that add or remove
// keys), and the sum of the row hashes (ProfileRows.h) of the values the newest backup holds
// (NULL before the first backup), so a start can tell without reading the backup whether the
// profile changed since.
inline constexpr const char* kStateTableSql =
    "CREATE TABLE profile_state("
    "id INTEGER PRIMARY KEY CHECK (id = 0), "
    "entries INTEGER NOT NULL, "
    "backed_up INTEGER"
    ") STRICT";

}  // namespace dg::profile_layout
