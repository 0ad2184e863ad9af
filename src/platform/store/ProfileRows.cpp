/*
 * Turns store values into SQLite rows and back, and hashes them. Binding and decoding use the same
 * three kind names and the same rule for NaN, and the hash follows that rule too, so a value
 * hashes alike before it is written and after it is read. A change to one of the three must be
 * matched in the others, or existing rows stop reading back or matching their checksums.
 */
#include "platform/store/ProfileRows.h"

#include <sqlite3.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <limits>

namespace dg {

namespace {

constexpr const char* kIntKind = "int";
constexpr const char* kFloatKind = "float";
constexpr const char* kStringKind = "string";

// 64-bit FNV-1a: fixed for good, as checksums kept in files depend on it.
class RowHasher {
 public:
  void bytes(const void* data, size_t count) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < count; ++i) {
      hash_ ^= p[i];
      hash_ *= 0x100000001b3ull;
    }
  }
  // Little-endian, whatever the machine.
  void number(uint64_t value, int byteCount) {
    // The lowest byte goes first: 0x0102 in four bytes is fed as 02 01 00 00.
    for (int i = 0; i < byteCount; ++i) {
      const unsigned char byte = static_cast<unsigned char>(value >> (8 * i));
      bytes(&byte, 1);
    }
  }
  void text(std::string_view s) {
    // The length marks where a text ends. Without it, key "a" with string "sb" and key "as" with
    // string "b" would both feed "assb", counting the kind letter between them.
    number(s.size(), 8);
    bytes(s.data(), s.size());
  }
  uint64_t value() const { return hash_; }

 private:
  uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace

std::string columnText(sqlite3_stmt* statement, int column) {
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  // The text is fetched before its size, because fetching may convert the column and the size must
  // be that of the converted text.
  return bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : std::string();
}

void bindRowValue(sqlite3_stmt* statement, int kindIndex, const StoreValue& value) {
  const int valueIndex = kindIndex + 1;
  if (const int32_t* i = std::get_if<int32_t>(&value)) {
    sqlite3_bind_text(statement, kindIndex, kIntKind, -1, SQLITE_STATIC);
    sqlite3_bind_int(statement, valueIndex, *i);
  } else if (const float* f = std::get_if<float>(&value)) {
    sqlite3_bind_text(statement, kindIndex, kFloatKind, -1, SQLITE_STATIC);
    if (std::isnan(*f)) {
      sqlite3_bind_null(statement, valueIndex);
    } else {
      sqlite3_bind_double(statement, valueIndex, *f);
    }
  } else {
    const std::string& s = std::get<std::string>(value);
    sqlite3_bind_text(statement, kindIndex, kStringKind, -1, SQLITE_STATIC);
    // SQLITE_STATIC makes no copy, so the value must stay alive and unchanged until the statement
    // has run or is bound anew.
    sqlite3_bind_text(statement, valueIndex, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
  }
}

bool decodeRowValue(sqlite3_stmt* row, int kindColumn, StoreValue& out) {
  const int valueColumn = kindColumn + 1;
  const std::string kind = columnText(row, kindColumn);
  const int type = sqlite3_column_type(row, valueColumn);
  if (kind == kIntKind && type == SQLITE_INTEGER) {
    const sqlite3_int64 v = sqlite3_column_int64(row, valueColumn);
    // Checked before narrowing: 2147483648 would otherwise come back as another number.
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
      return false;
    }
    out = static_cast<int32_t>(v);
    return true;
  }
  if (kind == kFloatKind && type == SQLITE_NULL) {
    out = std::numeric_limits<float>::quiet_NaN();
    return true;
  }
  if (kind == kFloatKind && type == SQLITE_FLOAT) {
    const double v = sqlite3_column_double(row, valueColumn);
    // Infinities pass, as a float can hold them; a finite number such as 1e39 is refused because
    // it does not fit.
    if (std::isfinite(v) && std::fabs(v) > FLT_MAX) return false;
    out = static_cast<float>(v);
    return true;
  }
  if (kind == kStringKind && type == SQLITE_TEXT) {
    out = columnText(row, valueColumn);
    return true;
  }
  return false;
}

uint64_t rowHash(std::string_view key, const StoreValue& value) {
  RowHasher h;
  h.text(key);
  if (const int32_t* i = std::get_if<int32_t>(&value)) {
    // The letter keeps kinds apart: int 0 and float 0.0 both feed four zero bytes after it.
    h.bytes("i", 1);
    h.number(static_cast<uint32_t>(*i), 4);
  } else if (const float* f = std::get_if<float>(&value)) {
    h.bytes("f", 1);
    // NaNs can differ in their bits, and the row keeps only NULL, so all are hashed as the one
    // that decoding returns.
    const float read = std::isnan(*f) ? std::numeric_limits<float>::quiet_NaN() : *f;
    h.number(std::bit_cast<uint32_t>(read), 4);
  } else {
    h.bytes("s", 1);
    h.text(std::get<std::string>(value));
  }
  return h.value();
}

}  // namespace dg
