#pragma once
// A store backend on one SQLite file.
//
// open() checks the file before it writes anything to it: it must be a SQLite database whose
// pages pass the quick integrity check, laid out as this game's profile, with every value of a
// known kind. A file that fails is reported as damaged, with the reason, and is left exactly as
// it was (the caller decides what to do with it); a missing or empty file becomes a new
// profile. Trouble that says nothing about the file (locked by another process, no permission
// to open it, out of memory, disk full) is reported as unavailable instead, and a sound file
// that cannot be written as read-only. Opened with readOnly set, the file is only read: its
// values are checked and handed over, and write() refuses.
//
// write() applies one batch in one transaction: all of it, or nothing and a reason. The file
// stays consistent whenever the process is killed: a reader finds the values before or after
// a batch, never a mix. Integers, floats and strings come back as the kind they were stored
// as; a NaN float comes back as a NaN.

#include <memory>
#include <string>
#include <utility>
#include <vector>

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
  };

  enum class OpenStatus { Opened, Damaged, Unavailable, ReadOnly };

  struct OpenResult {
    OpenStatus status = OpenStatus::Unavailable;
    std::unique_ptr<SqliteBackend> backend;  // set only when opened
    std::string error;                       // why not, otherwise
  };

  static OpenResult open(const std::string& path, const Options& options);
  static OpenResult open(const std::string& path) { return open(path, Options{}); }

  ~SqliteBackend() override;
  SqliteBackend(const SqliteBackend&) = delete;
  SqliteBackend& operator=(const SqliteBackend&) = delete;

  // The values read and checked by open(); handed over once.
  std::vector<std::pair<std::string, StoreValue>> loadAll() override;
  bool write(const std::vector<StoreChange>& changes, std::string& error) override;

  const std::string& path() const { return path_; }

 private:
  struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

  explicit SqliteBackend(std::string path) : path_(std::move(path)) {}

  bool connect(const Options& options, OpenResult& result);
  // Prepares sql and steps it to its first row; row keeps the statement for reading it.
  bool queryRow(const char* sql, Statement& row, OpenResult& result);
  bool checkIntegrity(OpenResult& result);
  bool checkLayout(bool& isNew, OpenResult& result);
  bool configureJournal(OpenResult& result);
  bool createLayout(OpenResult& result);
  bool readValues(OpenResult& result);
  bool prepareWrites(OpenResult& result);
  bool fail(OpenResult& result, int code, const std::string& reason = {});

  bool applyChange(const StoreChange& change);
  void waitForLock(bool wait);
  bool step(sqlite3_stmt* statement);
  std::string lastError() const;

  std::string path_;
  sqlite3* db_ = nullptr;
  std::vector<std::pair<std::string, StoreValue>> loaded_;
  std::string writeError_;  // why the last failed step failed
  int writeErrorCode_ = 0;
  int busyTimeoutMs_ = 0;
  bool readOnly_ = false;
  bool waitingForLock_ = true;
  Statement begin_, commit_, rollback_, upsert_, erase_;
};

}  // namespace dg
