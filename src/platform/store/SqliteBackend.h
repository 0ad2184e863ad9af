#pragma once
// A store backend on one SQLite file.
//
// open() first checks the file, and the check only reads: it must be a SQLite database whose
// pages pass the quick integrity check, laid out as this game's profile, with every value of a
// known kind matching the hash kept in its row, and as many rows as the profile counts. The
// check writes nothing and creates nothing beside the file: a file with no write-ahead log or
// journal beside it is read as it lies on disk (SQLite's immutable mode), and one with them
// through a read-only connection, which folds nothing in (it may make the log's shared-memory
// index, "-shm", where a log was left without one). A file that fails is reported as damaged,
// with the reason, and is left byte for byte as it was (the caller decides what to do with
// it); a missing or empty file becomes a new profile. Trouble that says nothing about the file
// (locked by another process, no permission to open it, out of memory, disk full) is reported
// as unavailable instead, and a sound file that cannot be written as read-only. Opened with
// readOnly set, the file is only checked: its values are handed over, and write() refuses.
//
// Layouts: 2 keeps each row's hash and the number of rows; 1 (the first profiles, without
// them) is checked without them and moved into the tables of 2, in one transaction, once it
// has passed.
//
// write() applies one batch, with its rows' hashes, in one transaction: all of it, or nothing
// and a reason. The file stays consistent whenever the process is killed: a reader finds the
// values before or after a batch, never a mix. Integers, floats and strings come back as the
// kind they were stored as; a NaN float comes back as a NaN.
//
// copy() and backupTo() write a copy of a profile into another file with SQLite's online
// backup API (a copy that opens as a profile of its own, synced to disk before it returns).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/store/ProfileRows.h"
#include "platform/store/StoreBackend.h"

struct sqlite3;
struct sqlite3_stmt;

namespace dg {

class SqliteBackend final : public StoreBackend {
 public:
  struct Options {
    // How long opening, and a write, wait for another connection's write to finish before
    // they fail. Writes run on the frame, so this stays short. While the file stays locked,
    // the retries of later frames fail at once instead of stalling every frame.
    int busyTimeoutMs = 200;
    bool readOnly = false;
    // An existing file that holds no profile (empty, or a database without tables) is damaged
    // rather than a new profile: set where a profile is known to have been there (its backups
    // are), for SQLite never leaves a profile it wrote that way.
    bool emptyIsDamage = false;
  };

  enum class OpenStatus { Opened, Damaged, Unavailable, ReadOnly };

  struct OpenResult {
    OpenStatus status = OpenStatus::Unavailable;
    std::unique_ptr<SqliteBackend> backend;  // set only when opened
    std::string error;                       // why not, otherwise
  };

  static OpenResult open(const std::string& path, const Options& options);
  static OpenResult open(const std::string& path) { return open(path, Options{}); }

  // Copies the profile in file from into file to (replaced); false with the reason otherwise.
  static bool copy(const std::string& from, const std::string& to, std::string& error);

  ~SqliteBackend() override;
  SqliteBackend(const SqliteBackend&) = delete;
  SqliteBackend& operator=(const SqliteBackend&) = delete;

  // The values read and checked by open(); handed over once.
  std::vector<std::pair<std::string, StoreValue>> loadAll() override;
  bool write(const std::vector<StoreChange>& changes, std::string& error) override;

  const std::string& path() const { return path_; }
  // The sum of the rows' hashes as of the last write: the same for two profiles with the same
  // values.
  uint64_t checksum() const { return checksum_; }
  bool holdsValues() const { return !rowHashes_.empty(); }
  // Copies the profile as it now stands into the file target (replaced).
  bool backupTo(const std::string& target, std::string& error);
  // Whether the newest backup, as the profile last noted it, holds the values it holds now.
  bool backedUp() const { return backedUp_ == checksum_; }
  // Notes in the file that the newest backup holds the values as they are now.
  bool noteBackedUp(std::string& error);

 private:
  struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

  explicit SqliteBackend(std::string path) : path_(std::move(path)) {}

  bool connect(const Options& options, OpenResult& result);
  bool configureJournal(OpenResult& result);
  bool createLayout(OpenResult& result);
  bool upgradeLayout(OpenResult& result);
  bool prepareWrites(OpenResult& result);
  bool fail(OpenResult& result, int code);

  bool applyChange(const StoreChange& change, std::optional<uint64_t> hash, bool inFile);
  void waitForLock(bool wait);
  bool step(sqlite3_stmt* statement);
  std::string lastError() const;

  std::string path_;
  sqlite3* db_ = nullptr;
  std::vector<std::pair<std::string, StoreValue>> loaded_;
  RowHashes rowHashes_;               // of every row in the file
  uint64_t checksum_ = 0;             // their sum
  std::optional<uint64_t> backedUp_;  // the sum the newest backup holds, as the file notes
  std::string writeError_;            // why the last failed step failed
  int writeErrorCode_ = 0;
  int busyTimeoutMs_ = 0;
  bool readOnly_ = false;
  bool waitingForLock_ = true;
  Statement begin_, commit_, rollback_, upsert_, update_, erase_, setSize_;
};

}  // namespace dg
