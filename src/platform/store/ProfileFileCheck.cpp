/*
 * Reads a whole profile file over a read-only connection and decides whether it can be trusted to
 * load. Missing files and folders are settled first; otherwise one FileCheck opens the file,
 * identifies its layout, reads and hashes the values, compares their number with the stored count
 * and lets SQLite check the pages. The steps share the connection and the caller's two result
 * objects, and the first failure ends the run with its code and reason.
 */
#include "platform/store/ProfileFileCheck.h"

#include <sqlite3.h>

#include <bit>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/store/ProfileLayout.h"
#include "platform/store/ProfileRows.h"

namespace dg {

namespace fs = std::filesystem;
namespace layout = profile_layout;

namespace {

struct Finalize {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Query = std::unique_ptr<sqlite3_stmt, Finalize>;

// Looks at the entry itself without following a link, so a link whose target is gone still counts
// as present and is not taken for a missing profile.
bool entryExists(const std::string& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// A write-ahead log or rollback journal beside the file holds changes its pages may not show.
bool hasCompanions(const std::string& path) {
  return entryExists(path + "-wal") || entryExists(path + "-journal");
}

// "file:///absolute/path" with the characters a URI reserves escaped, and the query.
std::string fileUri(const std::string& path, const char* query) {
  std::error_code ec;
  const fs::path absolute = fs::absolute(path, ec);
  std::string uri = "file://";
  for (const char c : (ec ? fs::path(path) : absolute).lexically_normal().string()) {
    if (c == '%' || c == '?' || c == '#') {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
      uri += escaped;
    } else {
      uri += c;
    }
  }
  return *query ? uri + "?" + query : uri;
}

// One check of one file. It keeps references to the path and both results, so these must outlive
// it. Each step returns false through fail(), which lets run() chain them with &&.
class FileCheck {
 public:
  FileCheck(const std::string& path, CheckedProfile& out, ProfileCheckFailure& failure)
      : path_(path), out_(out), failure_(failure) {}
  // SQLite can hand out a handle even when opening fails, so it is closed here in every case;
  // closing null does nothing.
  ~FileCheck() { sqlite3_close_v2(db_); }
  FileCheck(const FileCheck&) = delete;
  FileCheck& operator=(const FileCheck&) = delete;

  // The values are read before the whole-file check so that a bad value is reported with its
  // key.
  bool run(int busyTimeoutMs) {
    // The order is needed: checkLayout() sets the empty flag and the layout number that the later
    // steps choose by, and checkState() counts the values that readValues() collected. An empty
    // database has no tables to read and goes straight to the integrity check.
    return connect(busyTimeoutMs) && checkLayout() &&
           (out_.empty || (readValues() && checkState())) && checkIntegrity();
  }

 private:
  bool connect(int busyTimeoutMs) {
    const int rc = openProfileToRead(path_, &db_);
    if (rc != SQLITE_OK) {
      // The system's own error tells a refused permission from other reasons why the file would
      // not open.
      const int cause = db_ ? sqlite3_system_errno(db_) : 0;
      failure_.permissionDenied = cause == EACCES || cause == EPERM;
      return fail(rc);
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, busyTimeoutMs);
    return true;
  }

  // Prepares sql and steps it to its first row; row keeps the statement for reading it.
  bool queryRow(const char* sql, Query& row) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db_, sql, -1, &raw, nullptr);
    row.reset(raw);
    if (rc != SQLITE_OK) return fail(rc);
    rc = sqlite3_step(raw);
    // A query without a row fails with SQLITE_DONE, which checkState() uses to tell a missing row
    // from a real error.
    return rc == SQLITE_ROW || fail(rc);
  }

  bool checkLayout() {
    Query query;
    // The outer count(*) makes this give one row even when the schema is empty. Sorting by name
    // fixes the order of the joined texts, so profile_entries comes before profile_state, as in
    // the expected text below. An added index or trigger makes the text differ and is refused.
    if (!queryRow("SELECT (SELECT application_id FROM pragma_application_id), "
                  "(SELECT user_version FROM pragma_user_version), count(*), "
                  "(SELECT group_concat(sql, ';') FROM "
                  "(SELECT sql FROM sqlite_schema ORDER BY name)) FROM sqlite_schema",
                  query)) {
      return false;
    }
    const int applicationId = sqlite3_column_int(query.get(), 0);
    out_.layout = sqlite3_column_int(query.get(), 1);
    const int objects = sqlite3_column_int(query.get(), 2);
    const std::string schema = columnText(query.get(), 3);

    // All three must be zero: a file with a version or an application id but no tables is not
    // taken for a new profile.
    out_.empty = applicationId == 0 && out_.layout == 0 && objects == 0;
    if (out_.empty) return true;
    if (applicationId != layout::kApplicationId) {
      return fail(SQLITE_NOTADB, "not a profile: the file holds another program's tables");
    }
    const std::string expected =
        out_.layout == layout::kFirstVersion ? std::string(layout::kValuesTableSql)
        : out_.layout == layout::kVersion
            ? std::string(layout::kEntriesTableSql) + ";" + layout::kStateTableSql
            : std::string();
    if (expected.empty()) {
      return fail(SQLITE_NOTADB, "profile layout version " + std::to_string(out_.layout) +
                                     " is not one this game reads");
    }
    if (schema != expected) return fail(SQLITE_NOTADB, "unexpected table layout");
    return true;
  }

  bool readValues() {
    const bool hashed = out_.layout == layout::kVersion;
    const char* sql = hashed ? "SELECT key, kind, value, checksum FROM profile_entries"
                             : "SELECT key, kind, value FROM profile_values";
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db_, sql, -1, &raw, nullptr);
    const Query rows(raw);
    if (rc != SQLITE_OK) return fail(rc);
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
      StoreValue value;
      std::string key = columnText(rows.get(), 0);
      if (!decodeRowValue(rows.get(), 1, value)) {
        return fail(SQLITE_CORRUPT, "key \"" + key + "\" holds a value that is not a valid " +
                                        columnText(rows.get(), 1));
      }
      // Computed for layout 1 as well, which has no stored hash to compare with, because the sum
      // and the hashes by key are filled for both layouts.
      const uint64_t hash = rowHash(key, value);
      // SQLite integers are signed, so the same 64 bits are compared: a hash with every bit set is
      // stored as -1.
      if (hashed && std::bit_cast<uint64_t>(sqlite3_column_int64(rows.get(), 3)) != hash) {
        return fail(SQLITE_CORRUPT, "the value of key \"" + key +
                                        "\" does not match its checksum: it was changed "
                                        "outside the game");
      }
      out_.checksum += hash;
      // Must come before the next line, which moves the key away.
      out_.rowHashes.emplace(key, hash);
      out_.values.emplace_back(std::move(key), std::move(value));
    }
    // The loop also ends on a read error; only SQLITE_DONE means that every row was seen.
    return rc == SQLITE_DONE || fail(rc);
  }

  // Rows removed or added outside the game change their number.
  bool checkState() {
    if (out_.layout == layout::kFirstVersion) return true;
    Query row;
    if (!queryRow("SELECT entries, backed_up FROM profile_state WHERE id = 0", row)) {
      if (failure_.code == SQLITE_DONE) {
        return fail(SQLITE_CORRUPT, "the profile's count of values is missing");
      }
      return false;
    }
    const sqlite3_int64 kept = sqlite3_column_int64(row.get(), 0);
    // A removed row leaves the others matching their hashes, so only the count shows it: five
    // values kept and one deleted gives 4 against 5.
    if (kept != static_cast<sqlite3_int64>(out_.values.size())) {
      return fail(SQLITE_CORRUPT, "the profile holds " + std::to_string(out_.values.size()) +
                                      " values where its count says " + std::to_string(kept) +
                                      ": some were added or removed outside the game");
    }
    // NULL leaves backedUp unset, which is different from a noted sum of 0.
    if (sqlite3_column_type(row.get(), 1) == SQLITE_INTEGER) {
      out_.backedUp = std::bit_cast<uint64_t>(sqlite3_column_int64(row.get(), 1));
    }
    return true;
  }

  bool checkIntegrity() {
    Query check;
    // The argument 1 stops the check at the first problem, so the single row read is either "ok"
    // or that problem.
    if (!queryRow("PRAGMA quick_check(1)", check)) return false;
    const std::string verdict = columnText(check.get(), 0);
    if (verdict != "ok") return fail(SQLITE_CORRUPT, "integrity check failed: " + verdict);
    return true;
  }

  bool fail(int code, const std::string& reason = {}) {
    failure_.code = code;
    // A given reason wins. SQLITE_DONE gets its own text because it is not an error SQLite would
    // describe, and without a connection only the code's general text is left.
    failure_.reason = !reason.empty()       ? reason
                      : code == SQLITE_DONE ? std::string("a query found no row")
                      : db_                 ? std::string(sqlite3_errmsg(db_))
                                            : std::string(sqlite3_errstr(code));
    return false;
  }

  const std::string& path_;
  CheckedProfile& out_;
  ProfileCheckFailure& failure_;
  sqlite3* db_ = nullptr;
};

}  // namespace

// Without a log or journal beside it the file alone is the profile: read as it lies, with no
// lock taken and no log made. With them, a read-only connection reads the file through them.
int openProfileToRead(const std::string& path, sqlite3** db) {
  // With immutable=1 SQLite ignores a log or journal, so it is asked for only when neither exists;
  // otherwise changes still held there would be missed.
  const std::string uri = fileUri(path, hasCompanions(path) ? "" : "immutable=1");
  return sqlite3_open_v2(uri.c_str(), db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
}

bool checkProfileFile(const std::string& path, int busyTimeoutMs, CheckedProfile& out,
                      ProfileCheckFailure& failure) {
  // Clears what an earlier check left, since the steps add to the values and the sum.
  out = CheckedProfile{};
  failure = ProfileCheckFailure{};
  if (!entryExists(path)) {
    out.missing = true;
    return true;
  }
  std::error_code ec;
  if (fs::is_directory(path, ec)) {
    failure.code = SQLITE_CANTOPEN;
    failure.reason = "a folder stands where the profile file belongs";
    return false;
  }
  return FileCheck(path, out, failure).run(busyTimeoutMs);
}

}  // namespace dg
