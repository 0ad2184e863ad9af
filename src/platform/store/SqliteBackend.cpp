#include "platform/store/SqliteBackend.h"

#include <sqlite3.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

namespace dg {

namespace {

// Marks a file as this game's profile (the header's application id reads "DGPF").
constexpr int kApplicationId = 0x44475046;
constexpr int kLayoutVersion = 1;

constexpr const char* kIntKind = "int";
constexpr const char* kFloatKind = "float";
constexpr const char* kStringKind = "string";

// One row per key. The kind column says how the value was stored and the checks keep the two
// in agreement, so nothing is ever read back as another kind. A NaN float is stored as NULL
// (SQLite has no NaN). STRICT keeps the ANY column from converting text that looks numeric.
// This text is compared letter for letter with the table found in an existing file.
constexpr const char* kTableSql =
    "CREATE TABLE profile_values("
    "key TEXT PRIMARY KEY NOT NULL, "
    "kind TEXT NOT NULL, "
    "value ANY, "
    "CHECK ((kind = 'int' AND typeof(value) = 'integer' "
    "AND value BETWEEN -2147483648 AND 2147483647) "
    "OR (kind = 'float' AND typeof(value) IN ('real', 'null')) "
    "OR (kind = 'string' AND typeof(value) = 'text'))"
    ") STRICT, WITHOUT ROWID";

constexpr const char* kUpsertSql =
    "INSERT INTO profile_values(key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kDeleteSql = "DELETE FROM profile_values WHERE key = ?1";

// The file could not be opened because this user may not: it may well be sound.
bool permissionDenied(sqlite3* db) {
  const int cause = sqlite3_system_errno(db);
  return cause == EACCES || cause == EPERM;
}

// Trouble that says nothing about the file itself; every other failure while checking a file
// means the file cannot serve as a profile.
bool saysNothingAboutTheFile(int code) {
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_FULL:
    case SQLITE_INTERRUPT:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return true;
    default:
      return false;
  }
}

std::string text(sqlite3_stmt* statement, int column) {
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : std::string();
}

void bindText(sqlite3_stmt* statement, int index, const std::string& value) {
  sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

void bindValue(sqlite3_stmt* statement, const StoreValue& value) {
  if (const int32_t* i = std::get_if<int32_t>(&value)) {
    sqlite3_bind_text(statement, 2, kIntKind, -1, SQLITE_STATIC);
    sqlite3_bind_int(statement, 3, *i);
  } else if (const float* f = std::get_if<float>(&value)) {
    sqlite3_bind_text(statement, 2, kFloatKind, -1, SQLITE_STATIC);
    if (std::isnan(*f)) {
      sqlite3_bind_null(statement, 3);
    } else {
      sqlite3_bind_double(statement, 3, *f);
    }
  } else {
    sqlite3_bind_text(statement, 2, kStringKind, -1, SQLITE_STATIC);
    bindText(statement, 3, std::get<std::string>(value));
  }
}

// Reads the value of one row (columns: key, kind, value); false when kind and value disagree
// or the value does not fit its kind.
bool decodeValue(sqlite3_stmt* row, StoreValue& out) {
  const std::string kind = text(row, 1);
  const int type = sqlite3_column_type(row, 2);
  if (kind == kIntKind && type == SQLITE_INTEGER) {
    const sqlite3_int64 v = sqlite3_column_int64(row, 2);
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
    const double v = sqlite3_column_double(row, 2);
    if (std::isfinite(v) && std::fabs(v) > FLT_MAX) return false;
    out = static_cast<float>(v);
    return true;
  }
  if (kind == kStringKind && type == SQLITE_TEXT) {
    out = text(row, 2);
    return true;
  }
  return false;
}

}  // namespace

void SqliteBackend::StatementDeleter::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

SqliteBackend::OpenResult SqliteBackend::open(const std::string& path, const Options& options) {
  OpenResult result;
  std::unique_ptr<SqliteBackend> backend(new SqliteBackend(path));
  bool isNew = false;
  // Every check reads only: a file that fails any of them is closed unchanged. The values are
  // read before the whole-file check so that a bad value is reported with its key.
  const bool checked = backend->connect(options, result) && backend->checkLayout(isNew, result) &&
                       (isNew || backend->readValues(result)) && backend->checkIntegrity(result);
  const bool ok = checked && (options.readOnly || (backend->configureJournal(result) &&
                                                   (!isNew || backend->createLayout(result)) &&
                                                   backend->prepareWrites(result)));
  if (!ok) return result;
  result.status = OpenStatus::Opened;
  result.backend = std::move(backend);
  return result;
}

SqliteBackend::~SqliteBackend() {
  begin_.reset();
  commit_.reset();
  rollback_.reset();
  upsert_.reset();
  erase_.reset();
  sqlite3_close_v2(db_);
}

bool SqliteBackend::connect(const Options& options, OpenResult& result) {
  readOnly_ = options.readOnly;
  const int flags = readOnly_ ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  const int rc = sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr);
  if (rc == SQLITE_CANTOPEN && permissionDenied(db_)) {
    fail(result, rc);
    result.status = OpenStatus::Unavailable;
    return false;
  }
  if (rc != SQLITE_OK) return fail(result, rc);
  sqlite3_extended_result_codes(db_, 1);
  busyTimeoutMs_ = options.busyTimeoutMs;
  sqlite3_busy_timeout(db_, busyTimeoutMs_);
  // Closing must not fold a rejected file's write-ahead log into it; turned back on once the
  // file has passed.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (!readOnly_ && sqlite3_db_readonly(db_, "main") == 1) {
    result.status = OpenStatus::ReadOnly;
    result.error = "the file cannot be written";
    return false;
  }
  return true;
}

bool SqliteBackend::queryRow(const char* sql, Statement& row, OpenResult& result) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db_, sql, -1, &raw, nullptr);
  row.reset(raw);
  if (rc != SQLITE_OK) return fail(result, rc);
  rc = sqlite3_step(raw);
  return rc == SQLITE_ROW || fail(result, rc);
}

bool SqliteBackend::checkIntegrity(OpenResult& result) {
  Statement check;
  if (!queryRow("PRAGMA quick_check(1)", check, result)) return false;
  const std::string verdict = text(check.get(), 0);
  if (verdict != "ok") return fail(result, SQLITE_CORRUPT, "integrity check failed: " + verdict);
  return true;
}

bool SqliteBackend::checkLayout(bool& isNew, OpenResult& result) {
  Statement query;
  if (!queryRow("SELECT (SELECT application_id FROM pragma_application_id), "
                "(SELECT user_version FROM pragma_user_version), "
                "count(*), group_concat(sql, ';') FROM sqlite_schema",
                query, result)) {
    return false;
  }
  const int applicationId = sqlite3_column_int(query.get(), 0);
  const int version = sqlite3_column_int(query.get(), 1);
  const int objects = sqlite3_column_int(query.get(), 2);
  const std::string schema = text(query.get(), 3);

  isNew = applicationId == 0 && version == 0 && objects == 0;
  if (isNew) return true;
  if (applicationId != kApplicationId) {
    return fail(result, SQLITE_NOTADB, "not a profile: the file holds another program's tables");
  }
  if (version != kLayoutVersion) {
    return fail(
        result, SQLITE_NOTADB,
        "profile layout version " + std::to_string(version) + " is not one this game reads");
  }
  if (schema != kTableSql) return fail(result, SQLITE_NOTADB, "unexpected table layout");
  return true;
}

// Write-ahead log with synchronous=NORMAL. A batch is one transaction appended to the log
// with checksummed frames; a process killed in the middle leaves an incomplete tail that
// the next open ignores, so the file always holds the old or the new batch. NORMAL syncs the
// log at checkpoints rather than at every commit: a process crash loses nothing committed,
// and a power cut can at worst roll back the last few frames' batches, still whole and still
// consistent. FULL would add a disk sync to every frame that changed the profile, a visible
// stall on phone storage, for no gain against the crashes that matter here.
// Where the file system cannot hold a write-ahead log, the rollback journal with FULL keeps
// the same all-or-nothing promise.
bool SqliteBackend::configureJournal(OpenResult& result) {
  Statement mode;
  if (!queryRow("PRAGMA journal_mode = WAL", mode, result)) return false;
  const bool wal = text(mode.get(), 0) == "wal";
  const int rc =
      sqlite3_exec(db_, wal ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = FULL", nullptr,
                   nullptr, nullptr);
  return rc == SQLITE_OK || fail(result, rc);
}

bool SqliteBackend::createLayout(OpenResult& result) {
  const std::string stampSql = "PRAGMA application_id = " + std::to_string(kApplicationId) +
                               "; PRAGMA user_version = " + std::to_string(kLayoutVersion);
  int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db_, kTableSql, nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db_, stampSql.c_str(), nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) return true;
  fail(result, rc);
  // The file was empty: there is nothing in it to set aside.
  result.status = OpenStatus::Unavailable;
  if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

bool SqliteBackend::readValues(OpenResult& result) {
  sqlite3_stmt* raw = nullptr;
  int rc =
      sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM profile_values", -1, &raw, nullptr);
  const Statement rows(raw);
  if (rc != SQLITE_OK) return fail(result, rc);
  while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
    StoreValue value;
    std::string key = text(rows.get(), 0);
    if (!decodeValue(rows.get(), value)) {
      return fail(result, SQLITE_CORRUPT,
                  "key \"" + key + "\" holds a value that is not a valid " + text(rows.get(), 1));
    }
    loaded_.emplace_back(std::move(key), std::move(value));
  }
  return rc == SQLITE_DONE || fail(result, rc);
}

bool SqliteBackend::prepareWrites(OpenResult& result) {
  const std::pair<Statement*, const char*> statements[] = {
      {&begin_, "BEGIN IMMEDIATE"}, {&commit_, "COMMIT"},  {&rollback_, "ROLLBACK"},
      {&upsert_, kUpsertSql},       {&erase_, kDeleteSql},
  };
  for (const auto& [statement, sql] : statements) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    statement->reset(raw);
    if (rc != SQLITE_OK) return fail(result, rc);
  }
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return true;
}

bool SqliteBackend::fail(OpenResult& result, int code, const std::string& reason) {
  result.status = saysNothingAboutTheFile(code) ? OpenStatus::Unavailable : OpenStatus::Damaged;
  result.error = !reason.empty() ? reason : db_ ? lastError() : sqlite3_errstr(code);
  return false;
}

std::vector<std::pair<std::string, StoreValue>> SqliteBackend::loadAll() {
  return std::move(loaded_);
}

bool SqliteBackend::write(const std::vector<StoreChange>& changes, std::string& error) {
  if (changes.empty()) return true;
  if (readOnly_) {
    error = "the profile " + path_ + " was opened only to be read";
    return false;
  }
  bool ok = step(begin_.get());
  for (size_t i = 0; ok && i < changes.size(); ++i) ok = applyChange(changes[i]);
  ok = ok && step(commit_.get());
  waitForLock(ok || (writeErrorCode_ & 0xff) != SQLITE_BUSY);
  if (ok) return true;
  error = writeError_ + " (" + path_ + ")";
  if (!sqlite3_get_autocommit(db_)) {
    sqlite3_step(rollback_.get());
    sqlite3_reset(rollback_.get());
  }
  return false;
}

void SqliteBackend::waitForLock(bool wait) {
  if (wait == waitingForLock_) return;
  waitingForLock_ = wait;
  sqlite3_busy_timeout(db_, wait ? busyTimeoutMs_ : 0);
}

bool SqliteBackend::applyChange(const StoreChange& change) {
  sqlite3_stmt* statement = change.value ? upsert_.get() : erase_.get();
  bindText(statement, 1, change.key);
  if (change.value) bindValue(statement, *change.value);
  return step(statement);
}

bool SqliteBackend::step(sqlite3_stmt* statement) {
  const int rc = sqlite3_step(statement);
  const bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
  if (!ok) {
    writeErrorCode_ = rc;
    writeError_ = lastError();
  }
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return ok;
}

std::string SqliteBackend::lastError() const {
  std::string message = sqlite3_errmsg(db_);
  const int primary = sqlite3_extended_errcode(db_) & 0xff;
  const int systemError = sqlite3_system_errno(db_);
  if ((primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR) && systemError != 0) {
    message += std::string(": ") + std::strerror(systemError);
  }
  return message;
}

}  // namespace dg
