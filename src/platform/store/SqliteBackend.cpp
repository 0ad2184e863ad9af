#include "platform/store/SqliteBackend.h"

#include <sqlite3.h>

#include <bit>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "platform/store/ProfileFileCheck.h"
#include "platform/store/ProfileLayout.h"
#include "platform/store/ProfileRows.h"

namespace dg {

namespace layout = profile_layout;

namespace {

constexpr const char* kUpsertSql =
    "INSERT INTO profile_entries(key, kind, value, checksum) VALUES (?1, ?2, ?3, ?4) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value, "
    "checksum = excluded.checksum";
// A key the file holds is updated in place: one look-up, where the upsert takes two.
constexpr const char* kUpdateSql =
    "UPDATE profile_entries SET kind = ?2, value = ?3, checksum = ?4 WHERE key = ?1";
constexpr const char* kDeleteSql = "DELETE FROM profile_entries WHERE key = ?1";
constexpr const char* kSetSizeSql = "UPDATE profile_state SET entries = ?1 WHERE id = 0";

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

void bindText(sqlite3_stmt* statement, int index, std::string_view value) {
  sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

// Runs statements that return no rows, one after the other, stopping at the first failure.
int execAll(sqlite3* db, std::initializer_list<std::string> statements) {
  for (const std::string& sql : statements) {
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return rc;
  }
  return SQLITE_OK;
}

// What a batch does to the rows' hashes: each changed row's new hash (none when deleted), the
// sum of all hashes and the number of rows afterwards. A key changed twice in one batch counts
// once, with its last value.
struct BatchHashes {
  uint64_t total = 0;
  size_t rowCount = 0;
  std::vector<std::pair<std::string_view, std::optional<uint64_t>>> rows;
  std::vector<bool> wasIn;

  BatchHashes(const RowHashes& hashes, uint64_t before, const std::vector<StoreChange>& changes)
      : total(before), rowCount(hashes.size()) {
    for (const StoreChange& change : changes) {
      const std::optional<uint64_t> old = current(hashes, change.key);
      std::optional<uint64_t> now;
      if (change.value) now = rowHash(change.key, *change.value);
      total += now.value_or(0) - old.value_or(0);
      rowCount += static_cast<size_t>(now.has_value()) - static_cast<size_t>(old.has_value());
      rows.emplace_back(change.key, now);
      wasIn.push_back(old.has_value());
    }
  }

  std::optional<uint64_t> hashOf(size_t index) const { return rows[index].second; }
  // Whether the row of change index is in the file before the change.
  bool wasInFile(size_t index) const { return wasIn[index]; }

 private:
  std::optional<uint64_t> current(const RowHashes& hashes, std::string_view key) const {
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
      if (it->first == key) return it->second;
    }
    auto found = hashes.find(key);
    return found == hashes.end() ? std::nullopt : std::optional<uint64_t>(found->second);
  }
};

// Copies database main of source into the file target, replaced, and syncs it.
bool backupInto(sqlite3* source, const std::string& target, std::string& error) {
  sqlite3* out = nullptr;
  int rc =
      sqlite3_open_v2(target.c_str(), &out, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_backup* backup = sqlite3_backup_init(out, "main", source, "main");
    if (backup) {
      rc = sqlite3_backup_step(backup, -1);
      sqlite3_backup_finish(backup);
      if (rc == SQLITE_DONE) rc = SQLITE_OK;
    } else {
      rc = sqlite3_errcode(out);
    }
  }
  if (rc != SQLITE_OK) {
    error = (out ? std::string(sqlite3_errmsg(out)) : std::string(sqlite3_errstr(rc))) + " (" +
            target + ")";
  }
  sqlite3_close_v2(out);
  return rc == SQLITE_OK;
}

// A rollback journal left by a write cut short (only a profile's creation writes one; after it
// the profile keeps a write-ahead log) has to be played back before the file can be read. The
// first read of a writing connection does that, which puts back the last committed state.
bool playBackJournal(const std::string& path) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  if (rc == SQLITE_OK)
    rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
  sqlite3_close_v2(db);
  return rc == SQLITE_OK;
}

}  // namespace

void SqliteBackend::StatementDeleter::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

SqliteBackend::OpenResult SqliteBackend::open(const std::string& path, const Options& options) {
  OpenResult result;
  CheckedProfile checked;
  ProfileCheckFailure failure;
  bool sound = checkProfileFile(path, options.busyTimeoutMs, checked, failure);
  if (!sound && failure.code == SQLITE_READONLY_ROLLBACK && !options.readOnly &&
      playBackJournal(path)) {
    sound = checkProfileFile(path, options.busyTimeoutMs, checked, failure);
  }
  if (!sound) {
    const bool unavailable = failure.permissionDenied || saysNothingAboutTheFile(failure.code);
    result.status = unavailable ? OpenStatus::Unavailable : OpenStatus::Damaged;
    result.error = failure.reason;
    return result;
  }
  if (options.readOnly && checked.missing) {
    result.error = "there is no profile " + path;
    return result;
  }
  if (options.emptyIsDamage && checked.empty) {
    result.status = OpenStatus::Damaged;
    result.error = "the file holds no profile";
    return result;
  }
  std::unique_ptr<SqliteBackend> backend(new SqliteBackend(path));
  backend->loaded_ = std::move(checked.values);
  backend->rowHashes_ = std::move(checked.rowHashes);
  backend->checksum_ = checked.checksum;
  backend->backedUp_ = checked.backedUp;
  backend->readOnly_ = options.readOnly;
  const bool isNew = checked.missing || checked.empty;
  // The file has passed: from here on, trouble is about writing it, not about its contents.
  const bool firstLayout = !isNew && checked.layout == layout::kFirstVersion;
  const bool ok =
      options.readOnly || (backend->connect(options, result) && backend->configureJournal(result) &&
                           (isNew ? backend->createLayout(result) && backend->prepareWrites(result)
                            : firstLayout ? backend->upgradeLayout(result)
                                          : backend->prepareWrites(result)));
  if (!ok) return result;
  result.status = OpenStatus::Opened;
  result.backend = std::move(backend);
  return result;
}

bool SqliteBackend::copy(const std::string& from, const std::string& to, std::string& error) {
  OpenResult source = open(from, {.busyTimeoutMs = 0, .readOnly = true});
  if (source.status != OpenStatus::Opened) {
    error = source.error + " (" + from + ")";
    return false;
  }
  sqlite3* db = nullptr;
  const int rc = openProfileToRead(from, &db);
  const bool ok = rc == SQLITE_OK && backupInto(db, to, error);
  if (rc != SQLITE_OK) error = std::string(sqlite3_errstr(rc)) + " (" + from + ")";
  sqlite3_close_v2(db);
  return ok;
}

SqliteBackend::~SqliteBackend() {
  for (Statement* s : {&begin_, &commit_, &rollback_, &upsert_, &update_, &erase_, &setSize_}) {
    s->reset();
  }
  sqlite3_close_v2(db_);
}

bool SqliteBackend::connect(const Options& options, OpenResult& result) {
  const int rc =
      sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return fail(result, rc);
  sqlite3_extended_result_codes(db_, 1);
  busyTimeoutMs_ = options.busyTimeoutMs;
  sqlite3_busy_timeout(db_, busyTimeoutMs_);
  if (sqlite3_db_readonly(db_, "main") == 1) {
    result.status = OpenStatus::ReadOnly;
    result.error = "the file cannot be written";
    return false;
  }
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
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode = WAL", -1, &raw, nullptr);
  const Statement mode(raw);
  if (rc == SQLITE_OK) rc = sqlite3_step(raw);
  if (rc != SQLITE_ROW) return fail(result, rc);
  const bool wal = columnText(raw, 0) == "wal";
  rc = sqlite3_exec(db_, wal ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = FULL", nullptr,
                    nullptr, nullptr);
  return rc == SQLITE_OK || fail(result, rc);
}

bool SqliteBackend::createLayout(OpenResult& result) {
  const int rc =
      execAll(db_, {"BEGIN IMMEDIATE", layout::kEntriesTableSql, layout::kStateTableSql,
                    "INSERT INTO profile_state(id, entries) VALUES (0, 0)",
                    "PRAGMA application_id = " + std::to_string(layout::kApplicationId),
                    "PRAGMA user_version = " + std::to_string(layout::kVersion), "COMMIT"});
  if (rc == SQLITE_OK) return true;
  if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return fail(result, rc);
}

// A profile of the first layout moves into the tables of the second, its rows with their
// hashes, in one transaction with the new version.
bool SqliteBackend::upgradeLayout(OpenResult& result) {
  int rc = execAll(db_, {"BEGIN IMMEDIATE", layout::kEntriesTableSql, layout::kStateTableSql,
                         "INSERT INTO profile_state(id, entries) VALUES (0, " +
                             std::to_string(loaded_.size()) + ")"});
  if (rc == SQLITE_OK) rc = prepareWrites(result) ? SQLITE_OK : SQLITE_ERROR;
  for (size_t i = 0; rc == SQLITE_OK && i < loaded_.size(); ++i) {
    const auto& [key, value] = loaded_[i];
    rc = applyChange({key, value}, rowHashes_.find(key)->second, false) ? SQLITE_OK
                                                                        : writeErrorCode_;
  }
  if (rc == SQLITE_OK) {
    rc = execAll(db_, {"DROP TABLE profile_values",
                       "PRAGMA user_version = " + std::to_string(layout::kVersion), "COMMIT"});
  }
  if (rc == SQLITE_OK) return true;
  if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return fail(result, rc);
}

bool SqliteBackend::prepareWrites(OpenResult& result) {
  const std::pair<Statement*, const char*> statements[] = {
      {&begin_, "BEGIN IMMEDIATE"}, {&commit_, "COMMIT"},   {&rollback_, "ROLLBACK"},
      {&upsert_, kUpsertSql},       {&update_, kUpdateSql}, {&erase_, kDeleteSql},
      {&setSize_, kSetSizeSql},
  };
  for (const auto& [statement, sql] : statements) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    statement->reset(raw);
    if (rc != SQLITE_OK) return fail(result, rc);
  }
  return true;
}

// Opening for writing comes after the file has passed its check, so a failure here is one to
// write it now and the file is left for the next start.
bool SqliteBackend::fail(OpenResult& result, int code) {
  result.status = OpenStatus::Unavailable;
  result.error = db_ ? lastError() : sqlite3_errstr(code);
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
  const BatchHashes batch(rowHashes_, checksum_, changes);
  bool ok = step(begin_.get());
  for (size_t i = 0; ok && i < changes.size(); ++i) {
    ok = applyChange(changes[i], batch.hashOf(i), batch.wasInFile(i));
  }
  if (ok && batch.rowCount != rowHashes_.size()) {
    sqlite3_bind_int64(setSize_.get(), 1, static_cast<sqlite3_int64>(batch.rowCount));
    ok = step(setSize_.get());
  }
  ok = ok && step(commit_.get());
  waitForLock(ok || (writeErrorCode_ & 0xff) != SQLITE_BUSY);
  if (ok) {
    for (const auto& [key, hash] : batch.rows) {
      auto found = rowHashes_.find(key);
      if (!hash) {
        if (found != rowHashes_.end()) rowHashes_.erase(found);
      } else if (found != rowHashes_.end()) {
        found->second = *hash;
      } else {
        rowHashes_.emplace(std::string(key), *hash);
      }
    }
    checksum_ = batch.total;
    return true;
  }
  error = writeError_ + " (" + path_ + ")";
  if (!sqlite3_get_autocommit(db_)) {
    sqlite3_step(rollback_.get());
    sqlite3_reset(rollback_.get());
  }
  return false;
}

bool SqliteBackend::backupTo(const std::string& target, std::string& error) {
  if (!db_) {
    error = "the profile " + path_ + " was opened only to be read";
    return false;
  }
  return backupInto(db_, target, error);
}

bool SqliteBackend::noteBackedUp(std::string& error) {
  const std::string sql =
      "UPDATE profile_state SET backed_up = " + std::to_string(std::bit_cast<int64_t>(checksum_)) +
      " WHERE id = 0";
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    error = lastError() + " (" + path_ + ")";
    return false;
  }
  backedUp_ = checksum_;
  return true;
}

void SqliteBackend::waitForLock(bool wait) {
  if (wait == waitingForLock_) return;
  waitingForLock_ = wait;
  sqlite3_busy_timeout(db_, wait ? busyTimeoutMs_ : 0);
}

// A row the file is thought to hold is updated; should it be missing after all (another
// connection removed it), it is inserted.
bool SqliteBackend::applyChange(const StoreChange& change, std::optional<uint64_t> hash,
                                bool inFile) {
  if (!change.value) {
    bindText(erase_.get(), 1, change.key);
    return step(erase_.get());
  }
  sqlite3_stmt* statement = inFile ? update_.get() : upsert_.get();
  bindText(statement, 1, change.key);
  bindRowValue(statement, 2, *change.value);
  sqlite3_bind_int64(statement, 4, std::bit_cast<int64_t>(hash.value_or(0)));
  if (!step(statement)) return false;
  return !inFile || sqlite3_changes(db_) == 1 || applyChange(change, hash, false);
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
