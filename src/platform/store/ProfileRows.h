#pragma once
// How one value of the profile is kept in a row of its SQLite file: a kind column ("int",
// "float" or "string") beside a value column that must agree with it. A NaN float is kept as
// NULL (SQLite has no NaN) and comes back as a quiet NaN.
//
// Every row also has a hash, kept in the row: a value changed behind the game's back (SQLite
// keeps no checksum of its own pages) no longer matches it. The sum of a profile's row hashes
// (modulo 2^64, whatever their order) tells two profiles with the same values apart from
// others.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/store/StoreBackend.h"

struct sqlite3_stmt;

namespace dg {

// The text of a column ("" for NULL), NUL bytes included.
std::string columnText(sqlite3_stmt* statement, int column);

// Binds the value's kind to parameter kindIndex and the value to kindIndex + 1.
void bindRowValue(sqlite3_stmt* statement, int kindIndex, const StoreValue& value);

// Reads the value of a row whose kind is in column kindColumn and value in kindColumn + 1;
// false when kind and value disagree or the value does not fit its kind.
bool decodeRowValue(sqlite3_stmt* row, int kindColumn, StoreValue& out);

// The hash of one row as its value reads back (every NaN alike).
uint64_t rowHash(std::string_view key, const StoreValue& value);

// The hash of each row by its key, looked up by any view of the key.
struct RowKeyHash {
  using is_transparent = void;
  size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};
using RowHashes = std::unordered_map<std::string, uint64_t, RowKeyHash, std::equal_to<>>;

}  // namespace dg
