#pragma once
// How one value of the profile is kept in a row of its SQLite file: a kind column ("int",
// "float" or "string") beside a value column that must agree with it. A NaN float is kept as
// NULL (SQLite has no NaN) and comes back as a quiet NaN.
//
// Every row also has a hash, and a profile keeps the sum of its rows' hashes (modulo 2^64) in
// its checksum: a value changed behind the game's back (SQLite keeps no checksum of its own
// pages) no longer adds up. The sum does not depend on the order of the rows, so a batch of
// changes updates it from the old and new hashes of the rows it changes alone.

#include <cstdint>
#include <string>
#include <string_view>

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

}  // namespace dg
