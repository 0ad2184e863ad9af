#pragma once
// Checks a profile file without changing it: nothing is written to it and nothing is created
// beside it (see SqliteBackend.h for what is checked and how the file is read).

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/store/ProfileRows.h"
#include "platform/store/StoreBackend.h"

struct sqlite3;

namespace dg {

// Opens a read-only connection to a profile file as the check reads it: as it lies when
// nothing is beside it, else through its log or journal. Returns SQLite's result code; db is
// set either way (sqlite3_close_v2 it).
int openProfileToRead(const std::string& path, sqlite3** db);

struct CheckedProfile {
  bool missing = false;  // no file: a new profile
  bool empty = false;    // an empty database: a new profile too
  int layout = 0;        // the layout version of a profile found
  std::vector<std::pair<std::string, StoreValue>> values;
  RowHashes rowHashes;
  uint64_t checksum = 0;  // the sum of the row hashes
  // The sum of the row hashes of the newest backup's values, as the profile noted it.
  std::optional<uint64_t> backedUp;
};

struct ProfileCheckFailure {
  int code = 0;  // the SQLite result code that ended the check
  bool permissionDenied = false;
  std::string reason;
};

// True when the file is sound (or missing or empty); otherwise false and why.
bool checkProfileFile(const std::string& path, int busyTimeoutMs, CheckedProfile& out,
                      ProfileCheckFailure& failure);

}  // namespace dg
