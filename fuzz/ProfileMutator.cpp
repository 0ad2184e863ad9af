/*
 * Damages one profile on disk by drawing a kind of damage from the caller's engine. Byte-level
 * damage is done on a copy read into memory and written back to the same path; the SQL edit works
 * on the file in place, and the stray log or journal leaves the profile itself alone. Each choice
 * comes from that one engine, so its state and the starting bytes settle the outcome within one
 * build.
 */
#include "ProfileMutator.h"

#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <string>

namespace dg::fuzz {

namespace {

namespace fs = std::filesystem;

constexpr size_t kPage = 4096;

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// An index from 0 to n - 1. For an n of 0 it gives 0, as n - 1 would wrap round to the largest
// size_t.
size_t below(std::mt19937_64& random, size_t n) {
  return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(random);
}

std::string randomBytes(std::mt19937_64& random, size_t count) {
  std::string bytes(count, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

// One edit through SQLite, as a person or another program might make it. Each changes what
// the profile holds without putting the hashes or the count right.
void editWithSql(const fs::path& file, std::mt19937_64& random) {
  // An offset past the last row makes the subquery NULL, which equals no key, so the edit then
  // changes nothing.
  const std::string row =
      "(SELECT key FROM profile_entries LIMIT 1 OFFSET " + std::to_string(below(random, 380)) + ")";
  // Every statement is built though one is run, so the draws made here do not depend on the
  // choice. The first three also ask for a kind, and do nothing to a key of another.
  const std::string edits[] = {
      "UPDATE profile_entries SET value = " + std::to_string(random() % 100000) +
          " WHERE key = " + row + " AND kind = 'int'",
      "UPDATE profile_entries SET value = value || 'x' WHERE key = " + row + " AND kind = 'string'",
      "UPDATE profile_entries SET value = value * 2 WHERE key = " + row + " AND kind = 'float'",
      "PRAGMA ignore_check_constraints = ON; UPDATE profile_entries SET kind = 'int' WHERE key = " +
          row,
      "UPDATE profile_entries SET checksum = checksum + 1 WHERE key = " + row,
      "DELETE FROM profile_entries WHERE key = " + row,
      "INSERT INTO profile_entries VALUES ('Stray" + std::to_string(random() % 1000) +
          "', 'int', 5, 0)",
      "UPDATE profile_entries SET key = key || '2' WHERE key = " + row,
      "UPDATE profile_state SET entries = entries + 1",
      "DELETE FROM profile_state",
      "DROP TABLE profile_state",
      "DROP TABLE profile_entries",
      "PRAGMA user_version = " + std::to_string(below(random, 4)),
      "PRAGMA application_id = " + std::to_string(random() % 100),
      "ALTER TABLE profile_entries ADD COLUMN extra INTEGER",
      "CREATE TABLE extra(a)",
  };
  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
    sqlite3_exec(db, edits[below(random, std::size(edits))].c_str(), nullptr, nullptr, nullptr);
  }
  sqlite3_close(db);
}

}  // namespace

void damageProfile(const fs::path& file, std::mt19937_64& random) {
  std::string bytes = readFile(file);
  // Draws 5 and 6 both fall to the default, so an SQL edit comes up twice as often as each other
  // kind.
  switch (below(random, 7)) {
    case 0:  // a few bytes changed anywhere
      for (size_t n = 1 + below(random, 20); n > 0; --n) {
        bytes[below(random, bytes.size())] = static_cast<char>(random());
      }
      writeFile(file, bytes);
      break;
    case 1: {  // a page wiped, with zeros or noise
      // The start of a whole page: 40960 bytes give 10 pages, so 0 to 36864. A file under one page
      // gives 0, and the fill is trimmed to the file's length.
      const size_t page = below(random, bytes.size() / kPage) * kPage;
      const std::string fill = random() % 2 ? std::string(kPage, '\0') : randomBytes(random, kPage);
      bytes.replace(page, std::min(kPage, bytes.size() - page), fill, 0,
                    std::min(kPage, bytes.size() - page));
      writeFile(file, bytes);
      break;
    }
    case 2:  // cut short
      bytes.resize(below(random, bytes.size()));
      writeFile(file, bytes);
      break;
    case 3:  // grown by noise
      writeFile(file, bytes + randomBytes(random, 1 + below(random, 3 * kPage)));
      break;
    case 4:  // a stray log or journal beside it
      writeFile(file.string() + (random() % 2 ? "-wal" : "-journal"),
                randomBytes(random, below(random, 3 * kPage)));
      break;
    default:
      editWithSql(file, random);
      break;
  }
}

}  // namespace dg::fuzz
