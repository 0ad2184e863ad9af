/*
 * Checks that a key-value store kept in an SQLite file holds its values, their kinds and its
 * uncommitted changes through reopening, lock conflicts, failed batches and edits made from
 * outside. A typical test opens a store on a file in its own temporary folder, sets values,
 * commits, drops the store and opens the file again, so the file is what carries the values from
 * one store to the next. Tests that need a rival writer, an older layout or an altered row go
 * around the store with raw sqlite3 calls on the same file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "platform/store/KeyValueStore.h"
#include "platform/store/SqliteBackend.h"
#include "support/TempDir.h"

namespace dg {
namespace {

using ::testing::HasSubstr;
using testing::TempDir;

// Uses EXPECT because gtest's ASSERT macros need a function that returns void. Ownership of the
// backend moves into the store, so a test ends its session on the file by destroying the store.
std::unique_ptr<KeyValueStore> openStore(const std::string& file,
                                         SqliteBackend::Options options = {}) {
  SqliteBackend::OpenResult opened = SqliteBackend::open(file, options);
  EXPECT_EQ(opened.status, SqliteBackend::OpenStatus::Opened) << opened.error;
  return std::make_unique<KeyValueStore>(std::move(opened.backend));
}

// ASSERT leaves this helper and not the calling test, so after a failed commit the test is marked
// as failed but its later lines still run.
void commitOrFail(KeyValueStore& store) {
  std::string error;
  ASSERT_TRUE(store.commit(error)) << error;
}

// A variant holds one alternative at a time, so at most one of these three lookups gives a pointer
// and one setter runs.
void set(KeyValueStore& store, const std::string& key, const StoreValue& value) {
  if (const int32_t* i = std::get_if<int32_t>(&value)) store.setInt(key, *i);
  if (const float* f = std::get_if<float>(&value)) store.setFloat(key, *f);
  if (const std::string* s = std::get_if<std::string>(&value)) store.setString(key, *s);
}

// The key holds exactly this value, and reading it as either other kind gives the default.
void expectHolds(const KeyValueStore& store, const std::string& key, const StoreValue& value) {
  SCOPED_TRACE("key " + key);
  ASSERT_TRUE(store.hasKey(key));
  if (const int32_t* i = std::get_if<int32_t>(&value)) {
    // No value checked through this helper is -7, -7.0f or "default", so getting one of them back
    // shows that the default was used and not a stored value.
    EXPECT_EQ(store.getInt(key, -7), *i);
  } else {
    EXPECT_EQ(store.getInt(key, -7), -7);
  }
  if (const float* f = std::get_if<float>(&value)) {
    const float read = store.getFloat(key, -7.0f);
    // NaN compares unequal even to itself, so a plain equality check would fail on a value that
    // was restored correctly.
    if (std::isnan(*f)) {
      EXPECT_TRUE(std::isnan(read));
    } else {
      EXPECT_EQ(read, *f);
      // -0.0f equals 0.0f in a comparison, so the sign bit is checked separately to notice a
      // negative zero that lost its sign.
      EXPECT_EQ(std::signbit(read), std::signbit(*f));
    }
  } else {
    EXPECT_EQ(store.getFloat(key, -7.0f), -7.0f);
  }
  if (const std::string* s = std::get_if<std::string>(&value)) {
    EXPECT_EQ(store.getString(key, "default"), *s);
  } else {
    EXPECT_EQ(store.getString(key, "default"), "default");
  }
}

// Values picked for being easy to lose: both ends of the int range, the smallest and largest
// floats, negative zero, infinity, NaN, empty text, text that looks like a number, and quotes or
// SQL in both keys and values. The strings with a NUL inside are given their length, 3 and 7,
// because a std::string built from the bare literal would stop at the NUL.
const std::vector<std::pair<std::string, StoreValue>>& sampleValues() {
  static const std::vector<std::pair<std::string, StoreValue>> values = {
      {"Player_Cash", int32_t{1500}},
      {"IntMin", std::numeric_limits<int32_t>::min()},
      {"IntMax", std::numeric_limits<int32_t>::max()},
      {"Zero", int32_t{0}},
      {"Music_Value", 0.35f},
      {"Tiny", std::numeric_limits<float>::denorm_min()},
      {"Huge", std::numeric_limits<float>::max()},
      {"NegativeZero", -0.0f},
      {"Infinite", -std::numeric_limits<float>::infinity()},
      {"NotANumber", std::numeric_limits<float>::quiet_NaN()},
      {"Player_Name", std::string("Zoë \"Dune\" O'Hare")},
      {"Empty", std::string()},
      {"LooksNumeric", std::string("42")},
      {"WithNul", std::string("a\0b", 3)},
      {"Injection", std::string("'); DROP TABLE profile_entries; --")},
      {"Key with 'quotes'; DROP TABLE profile_entries; --", int32_t{3}},
      {std::string("nul\0key", 7), std::string("kept apart from \"nul\"")},
      {"GameStartTime", std::string("638412345678901234")},
  };
  return values;
}

TEST(SqliteBackend, ValuesComeBackAfterAReopenAsTheKindTheyWereStoredAs) {
  TempDir dir;
  const std::string file = dir.file("profile.db");
  {
    auto store = openStore(file);
    for (const auto& [key, value] : sampleValues()) set(*store, key, value);
    commitOrFail(*store);
  }
  auto store = openStore(file);
  // Comparing the counts catches extra or merged rows, which the check of each expected key would
  // not notice.
  EXPECT_EQ(store->size(), sampleValues().size());
  for (const auto& [key, value] : sampleValues()) expectHolds(*store, key, value);
  // Had the key "nul\0key" been cut at its NUL on the way to the file, it would have come back as
  // "nul".
  EXPECT_FALSE(store->hasKey("nul"));
}

TEST(SqliteBackend, OpenedToReadItHandsOverTheValuesAndRefusesToWrite) {
  TempDir dir;
  const std::string file = dir.file("profile.db");
  {
    auto store = openStore(file);
    for (const auto& [key, value] : sampleValues()) set(*store, key, value);
    commitOrFail(*store);
  }
  // Taken after the writing store is gone, so that its closing work on the file is not mistaken
  // for a change made by the read-only session.
  const std::string before = TempDir::read(file);
  SqliteBackend::Options readOnly;
  readOnly.readOnly = true;
  SqliteBackend::OpenResult opened = SqliteBackend::open(file, readOnly);
  ASSERT_EQ(opened.status, SqliteBackend::OpenStatus::Opened) << opened.error;
  SqliteBackend& backend = *opened.backend;
  // The store here is built from the loaded values alone, while the test keeps hold of the backend
  // so that it can call write on it directly.
  KeyValueStore store(backend.loadAll());
  for (const auto& [key, value] : sampleValues()) expectHolds(store, key, value);

  std::string error;
  EXPECT_FALSE(backend.write({{"Player_Cash", StoreValue{int32_t{1}}}}, error));
  EXPECT_THAT(error, HasSubstr(file));
  // The backend goes before the file is read again, so the comparison also covers anything that
  // closing does to the file.
  opened.backend.reset();
  EXPECT_EQ(TempDir::read(file), before);
}

TEST(SqliteBackend, AMissingFileOpenedToReadIsNotCreated) {
  TempDir dir;
  SqliteBackend::Options readOnly;
  readOnly.readOnly = true;
  // Any status other than Opened is accepted; what matters is the check of the disk below, since a
  // plain SQLite open creates a file that is missing.
  EXPECT_NE(SqliteBackend::open(dir.file("profile.db"), readOnly).status,
            SqliteBackend::OpenStatus::Opened);
  EXPECT_FALSE(std::filesystem::exists(dir.file("profile.db")));
}

TEST(SqliteBackend, OverwritesDeletesAndKindChangesSurviveAReopen) {
  TempDir dir;
  const std::string file = dir.file("profile.db");
  {
    auto store = openStore(file);
    store->setInt("Bike2Unlocked", 1);
    store->setInt("Doomed", 5);
    store->setInt("Shifty", 9);
    store->setString("Overwritten", "first");
    commitOrFail(*store);
  }
  {
    // Each block is a session of its own. Shifty goes from the int 9 to text here and to the float
    // 2.5 in the next one, and after each change expectHolds makes sure the earlier kind is no
    // longer readable.
    auto store = openStore(file);
    store->deleteKey("Doomed");
    store->setString("Shifty", "now text");
    store->setString("Overwritten", "second");
    // Set and deleted between two commits, so the key was never in the file and the commit has to
    // cope with a deletion that has no row to remove.
    store->setInt("BornAndGone", 1);
    store->deleteKey("BornAndGone");
    commitOrFail(*store);
  }
  {
    auto store = openStore(file);
    EXPECT_FALSE(store->hasKey("Doomed"));
    EXPECT_FALSE(store->hasKey("BornAndGone"));
    expectHolds(*store, "Shifty", std::string("now text"));
    expectHolds(*store, "Overwritten", std::string("second"));
    expectHolds(*store, "Bike2Unlocked", int32_t{1});
    store->setFloat("Shifty", 2.5f);
    commitOrFail(*store);
  }
  auto store = openStore(file);
  expectHolds(*store, "Shifty", 2.5f);
  // Comparing vectors also checks the order, here alphabetical and not the order in which the keys
  // were set.
  EXPECT_EQ(store->keys(), (std::vector<std::string>{"Bike2Unlocked", "Overwritten", "Shifty"}));
}

TEST(SqliteBackend, DeleteAllEmptiesTheFile) {
  TempDir dir;
  const std::string file = dir.file("profile.db");
  {
    auto store = openStore(file);
    for (const auto& [key, value] : sampleValues()) set(*store, key, value);
    commitOrFail(*store);
    // The commit before this puts the rows in the file first, so the deletion has to reach stored
    // rows and not just drop pending changes.
    store->deleteAll();
    commitOrFail(*store);
  }
  EXPECT_EQ(openStore(file)->size(), 0u);
}

// A second connection to the same file, as another process would hold.
class OtherConnection {
 public:
  explicit OtherConnection(const std::string& file) { sqlite3_open(file.c_str(), &db_); }
  // sqlite3_close refuses to close while a prepared statement is still open, which is why count
  // finalizes its statement before returning.
  ~OtherConnection() { sqlite3_close(db_); }
  void exec(const std::string& sql) {
    char* message = nullptr;
    ASSERT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << message;
  }
  // An aggregate without GROUP BY gives one row even when nothing matches, so a single step is
  // enough and an absent key reads as 0. Parameters are numbered from 1 but result columns from 0.
  // The length -1 makes SQLite read the key up to its first NUL, so this suits keys without one.
  int count(const std::string& key) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db_, "SELECT count(*) FROM profile_entries WHERE key = ?1", -1, &statement,
                       nullptr);
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(statement);
    const int n = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    return n;
  }

 private:
  sqlite3* db_ = nullptr;
};

TEST(SqliteBackend, ACommitBlockedByAnotherWriterKeepsItsChangesForALaterCommit) {
  TempDir dir;
  const std::string file = dir.file("profile.db");
  // A wait of 20 ms keeps the test quick, since two commits have to run out of time against the
  // lock.
  auto store = openStore(file, {.busyTimeoutMs = 20});
  store->setInt("Player_Cash", 100);
  commitOrFail(*store);

  auto other = std::make_unique<OtherConnection>(file);
  // EXCLUSIVE takes the lock at once. A plain BEGIN would wait for its first statement before
  // locking, and the commit below would go through.
  other->exec("BEGIN EXCLUSIVE");
  store->setInt("Player_Cash", 250);
  store->setString("Player_Name", "Rin");
  std::string error;
  EXPECT_FALSE(store->commit(error));
  EXPECT_THAT(error, HasSubstr("locked"));
  EXPECT_THAT(error, HasSubstr(file));
  EXPECT_TRUE(store->hasPendingChanges());
  EXPECT_EQ(store->getInt("Player_Cash"), 250);  // the game keeps seeing its own writes
  // A change made between two failed commits has to join those already waiting; the final check
  // expects 250, "Rin" and 4 together.
  store->setInt("Player_Gem", 4);
  EXPECT_FALSE(store->commit(error));  // the next frame's retry, still locked
  EXPECT_THAT(error, HasSubstr("locked"));

  other->exec("ROLLBACK");
  other.reset();
  commitOrFail(*store);
  EXPECT_FALSE(store->hasPendingChanges());
  store.reset();

  auto reopened = openStore(file);
  EXPECT_EQ(reopened->getInt("Player_Cash"), 250);
  EXPECT_EQ(reopened->getString("Player_Name"), "Rin");
  EXPECT_EQ(reopened->getInt("Player_Gem"), 4);
}

TEST(SqliteBackend, ABatchThatFailsHalfwayLeavesNothingOfItInTheFile) {
  TempDir dir;
  const std::string file = dir.file("profile.db");
  auto store = openStore(file);
  OtherConnection other(file);
  // Refuses one key, so the batch fails after its first rows were already written.
  other.exec(
      "CREATE TRIGGER refuse BEFORE INSERT ON profile_entries WHEN new.key = 'Refused' "
      "BEGIN SELECT RAISE(ABORT, 'refused by test'); END");

  store->setInt("First", 1);
  store->setInt("Second", 2);
  store->setInt("Refused", 3);
  std::string error;
  ASSERT_FALSE(store->commit(error));
  EXPECT_THAT(error, HasSubstr("refused by test"));
  // RAISE(ABORT) undoes the one statement that hit the trigger and leaves the transaction open
  // with its earlier rows. These zeros therefore depend on the backend rolling the whole batch
  // back.
  EXPECT_EQ(other.count("First"), 0);
  EXPECT_EQ(other.count("Second"), 0);

  other.exec("DROP TRIGGER refuse");
  // Nothing is set again after the trigger is dropped, so the rows counted below come from the
  // changes the store kept after its failed commit.
  commitOrFail(*store);
  EXPECT_EQ(other.count("First"), 1);
  EXPECT_EQ(other.count("Refused"), 1);
}

// What one statement on the file gives (a second connection, as a person editing it would).
std::string queryFile(const std::string& file, const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_stmt* statement = nullptr;
  // Prepares just the first statement of the text, so a script of several statements has to go
  // through sqlite3_exec instead.
  sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
  std::string answer = "no row";
  // One step runs an UPDATE to its end without giving a row, so the answer stays "no row". The
  // text belongs to the statement and is copied into the answer before the statement is finalized.
  if (sqlite3_step(statement) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    answer = text ? text : "NULL";
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return answer;
}

// SQLite keeps no checksum of its pages: a value changed by hand, or by a stray write, reads
// back as if the game had written it. The profile's own checksum catches it, and the check
// leaves the file and its folder as they were.
TEST(SqliteBackend, AValueChangedOutsideTheGameIsCaught) {
  TempDir dir;
  const std::string file = dir.file("profile.db");
  {
    auto store = openStore(file);
    for (const auto& [key, value] : sampleValues()) set(*store, key, value);
    commitOrFail(*store);
  }
  // 1500 becomes 1000000, still an integer within the int32 range, so neither its type nor its
  // size gives the change away.
  queryFile(file, "UPDATE profile_entries SET value = 1000000 WHERE key = 'Player_Cash'");
  // Read after the edit, so the later comparison covers what opening does and not the edit itself.
  const std::string before = TempDir::read(file);
  SqliteBackend::OpenResult opened = SqliteBackend::open(file);
  EXPECT_EQ(opened.status, SqliteBackend::OpenStatus::Damaged);
  EXPECT_THAT(opened.error, HasSubstr("checksum"));
  EXPECT_EQ(TempDir::read(file), before);
  // SQLite keeps these two side files next to a database in WAL mode, so finding one would mean
  // the check had left something in the folder.
  EXPECT_FALSE(std::filesystem::exists(file + "-wal"));
  EXPECT_FALSE(std::filesystem::exists(file + "-shm"));
}

// The first profiles kept no checksum: one opens as it is and gets its checksum, after which
// a change made outside the game is caught there too.
TEST(SqliteBackend, AProfileOfTheFirstLayoutOpensAndGetsItsChecksum) {
  TempDir dir;
  const std::string file = dir.file("profile.db");
  const std::string firstLayout =
      std::string(
          "CREATE TABLE profile_values(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value "
          "ANY, "
          "CHECK ((kind = 'int' AND typeof(value) = 'integer' AND value BETWEEN -2147483648 AND "
          "2147483647) OR (kind = 'float' AND typeof(value) IN ('real', 'null')) OR (kind = "
          "'string' AND typeof(value) = 'text'))) STRICT, WITHOUT ROWID; "
          "INSERT INTO profile_values VALUES ('Player_Cash', 'int', 1500), "
          "('Player_Name', 'string', 'Rin'), ('Music_Value', 'float', 0.5); "
          "PRAGMA application_id = ") +
      std::to_string(0x44475046) + "; PRAGMA user_version = 1;";
  // WAL mode is recorded in the file, so setting it through this short connection still holds for
  // the ones that follow.
  queryFile(file, "PRAGMA journal_mode = WAL");
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  ASSERT_EQ(sqlite3_exec(db, firstLayout.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  {
    // No commit is made in this block: opening the file is enough to bring it to the new layout.
    auto store = openStore(file);
    expectHolds(*store, "Player_Cash", int32_t{1500});
    expectHolds(*store, "Player_Name", std::string("Rin"));
    expectHolds(*store, "Music_Value", 0.5f);
  }
  EXPECT_EQ(queryFile(file, "PRAGMA user_version"), "2");
  EXPECT_EQ(openStore(file)->size(), 3u);
  // The rows were inserted into profile_values, so this update finds its row only because the
  // upgrade moved them to profile_entries.
  queryFile(file, "UPDATE profile_entries SET value = 'Ren' WHERE key = 'Player_Name'");
  EXPECT_EQ(SqliteBackend::open(file).status, SqliteBackend::OpenStatus::Damaged);
}

}  // namespace
}  // namespace dg
