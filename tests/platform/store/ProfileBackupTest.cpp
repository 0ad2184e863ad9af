// A profile that cannot be lost: every start that finds the profile changed keeps a backup of
// it, and a damaged profile (silently changed values included) is replaced by the newest sound
// backup, with one error line saying so.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/store/ProfileBackups.h"
#include "platform/store/ProfileStore.h"
#include "platform/store/SqliteBackend.h"
#include "support/TempDir.h"

namespace dg {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using testing::TempDir;

// The result of one start: the open store and the error lines logged while it opened. Lines of
// other levels are dropped, so an empty errors means the start found nothing to complain about.
struct Start {
  std::unique_ptr<KeyValueStore> store;
  std::vector<std::string> errors;
};

// A start of the game on the profile in dir.
Start startIn(const TempDir& dir) {
  Start start;
  Log log;
  log.setSink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) start.errors.emplace_back(line);
  });
  start.store = openProfileStore(dir.path(), log);
  return start;
}

// A session that ends with cash and a name as given.
void playSession(const TempDir& dir, int cash, const std::string& name = "Kit") {
  // The start has to be free of errors, so a session cannot follow damage unnoticed. The store
  // goes out of scope at the end, and the next start opens a profile no session still holds.
  Start start = startIn(dir);
  ASSERT_TRUE(start.errors.empty()) << start.errors.front();
  start.store->setInt("Player_Cash", cash);
  start.store->setString("Player_Name", name);
  start.store->setFloat("Music_Value", 0.25f);
  std::string error;
  ASSERT_TRUE(start.store->commit(error)) << error;
}

// Changes a database through SQLite directly, behind the store's back, so whatever the store keeps
// to recognise its own values is not updated.
void sql(const std::string& file, const std::string& statements) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* message = nullptr;
  EXPECT_EQ(sqlite3_exec(db, statements.c_str(), nullptr, nullptr, &message), SQLITE_OK) << message;
  sqlite3_free(message);
  sqlite3_close(db);
}

std::string profileIn(const TempDir& dir) {
  return dir.file(kProfileFileName);
}

int backupsIn(const TempDir& dir) {
  int count = 0;
  // Looks one generation past the limit, so a backup too many shows up as a wrong count.
  for (int g = 1; g <= kProfileBackups + 1; ++g) {
    count += fs::exists(profileBackupName(profileIn(dir), g)) ? 1 : 0;
  }
  return count;
}

int32_t cashIn(const std::string& file) {
  // Reads through the backend, read-only, instead of starting the game on the file: a start could
  // itself make or replace a backup.
  SqliteBackend::OpenResult opened = SqliteBackend::open(file, {.readOnly = true});
  EXPECT_EQ(opened.status, SqliteBackend::OpenStatus::Opened) << file << ": " << opened.error;
  if (!opened.backend) return -1;
  return KeyValueStore(opened.backend->loadAll()).getInt("Player_Cash", -1);
}

TEST(ProfileBackup, EachStartThatFindsTheProfileChangedKeepsOneOfAFewGenerations) {
  TempDir dir;
  playSession(dir, 100);
  EXPECT_EQ(backupsIn(dir), 0) << "a new profile holds nothing to keep";
  playSession(dir, 200);
  EXPECT_EQ(backupsIn(dir), 1);
  EXPECT_EQ(cashIn(profileBackupName(profileIn(dir), 1)), 100) << "the profile as it opened";
  // Each start keeps what the session before it left: the one that goes on to write 600 finds 500.
  // So generations 1, 2 and 3 end up with 500, 400 and 300.
  for (int cash = 300; cash <= 600; cash += 100) playSession(dir, cash);
  EXPECT_EQ(backupsIn(dir), kProfileBackups);
  EXPECT_EQ(cashIn(profileBackupName(profileIn(dir), 1)), 500);
  EXPECT_EQ(cashIn(profileBackupName(profileIn(dir), 2)), 400);
  EXPECT_EQ(cashIn(profileBackupName(profileIn(dir), 3)), 300);

  const std::string newest = TempDir::read(profileBackupName(profileIn(dir), 1));
  playSession(dir, 600);  // opened as the last session left it: 600, not yet kept
  playSession(dir, 600);  // nothing changed since the newest backup: no new generation
  EXPECT_EQ(cashIn(profileBackupName(profileIn(dir), 1)), 600);
  // Had the second of the two sessions made a backup as well, generation 2 would hold 600 here.
  EXPECT_EQ(cashIn(profileBackupName(profileIn(dir), 2)), 500);
  EXPECT_NE(TempDir::read(profileBackupName(profileIn(dir), 1)), newest);
}

// What can happen to the file between two starts, each caught by the check at the next start.
struct DamageCase {
  const char* name;
  std::function<void(const std::string& file)> damage;
  // Text the start's error line must contain for this damage.
  const char* reason;
};

const DamageCase kDamageCases[] = {
    {"a value changed in place",
     [](const std::string& file) {
       // The database stays well formed for SQLite; only the value no longer agrees with its
       // checksum.
       sql(file, "UPDATE profile_entries SET value = 99999 WHERE key = 'Player_Cash'");
     },
     "checksum"},
    {"a value deleted",
     [](const std::string& file) {
       // The rows left are untouched, so the loss cannot be found by looking at their values one
       // by one.
       sql(file, "DELETE FROM profile_entries WHERE key = 'Player_Name'");
     },
     "removed outside the game"},
    {"random bytes over its pages",
     [](const std::string& file) {
       std::string bytes = TempDir::read(file);
       // Starts after SQLite's 100-byte header, so the file still looks like a database and the
       // damage lies in its contents. Every seventh byte is overwritten.
       for (size_t i = 100; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(i * 31);
       TempDir::write(file, bytes);
     },
     ""},
    {"cut short", [](const std::string& file) { fs::resize_file(file, 1000); }, ""},
    {"emptied", [](const std::string& file) { fs::resize_file(file, 0); }, "holds no profile"},
};

TEST(ProfileBackup, ADamagedProfileIsReplacedByItsNewestBackupAndKeptAside) {
  for (const DamageCase& c : kDamageCases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    playSession(dir, 100, "First");
    playSession(dir, 250, "Second");  // kept at the next start
    playSession(dir, 400, "Third");   // lost with the damage
    const std::string file = profileIn(dir);
    c.damage(file);
    const std::string damaged = TempDir::read(file);

    Start start = startIn(dir);
    ASSERT_EQ(start.errors.size(), 1u);
    EXPECT_THAT(start.errors[0], HasSubstr(file));
    EXPECT_THAT(start.errors[0], HasSubstr(c.reason));
    EXPECT_THAT(start.errors[0], HasSubstr(profileBackupName(file, 1)));
    EXPECT_THAT(start.errors[0], HasSubstr("what changed since then is lost"));
    EXPECT_EQ(start.store->getInt("Player_Cash"), 250);
    EXPECT_EQ(start.store->getString("Player_Name"), "Second");
    EXPECT_EQ(start.store->getFloat("Music_Value"), 0.25f);

    int aside = 0;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
      // The prefix matches companion files such as a -wal too, so a count of 1 also shows that
      // none was left beside the damaged profile.
      if (!entry.path().string().starts_with(file + ".damaged-")) continue;
      ++aside;
      EXPECT_EQ(TempDir::read(entry.path()), damaged) << "kept byte for byte";
    }
    EXPECT_EQ(aside, 1);
    start.store->setInt("Player_Cash", 260);
    std::string error;
    EXPECT_TRUE(start.store->commit(error)) << error;
    // Closes the profile before cashIn opens it through a connection of its own.
    start.store.reset();
    EXPECT_EQ(cashIn(file), 260) << "the restored profile is saved to as usual";
  }
}

TEST(ProfileBackup, ADamagedNewestBackupGivesWayToAnOlderOne) {
  TempDir dir;
  // Leaves 300 in the profile, 200 in backup 1 and 100 in backup 2; with the first two damaged,
  // 100 is what must come back.
  for (int cash : {100, 200, 300}) playSession(dir, cash);
  const std::string file = profileIn(dir);
  sql(profileBackupName(file, 1), "UPDATE profile_entries SET value = 7 WHERE key = 'Player_Cash'");
  sql(file, "UPDATE profile_entries SET value = 7 WHERE key = 'Player_Cash'");
  Start start = startIn(dir);
  ASSERT_EQ(start.errors.size(), 1u);
  EXPECT_THAT(start.errors[0], HasSubstr(profileBackupName(file, 2)));
  EXPECT_EQ(start.store->getInt("Player_Cash"), 100);
}

TEST(ProfileBackup, WithoutASoundBackupAFreshProfileIsStarted) {
  TempDir dir;
  playSession(dir, 100);
  playSession(dir, 200);
  const std::string file = profileIn(dir);
  // Two sessions make a single backup, so spoiling it leaves nothing to restore from.
  TempDir::write(profileBackupName(file, 1), "not a profile");
  TempDir::write(file, "not a profile either");
  Start start = startIn(dir);
  ASSERT_EQ(start.errors.size(), 1u);
  EXPECT_THAT(start.errors[0], HasSubstr("a fresh profile was started"));
  EXPECT_EQ(start.store->size(), 0u);
}

// A start killed after setting the damaged profile aside, before the backup took its place.
TEST(ProfileBackup, AnInterruptedRestoreIsFinishedAtTheNextStart) {
  TempDir dir;
  playSession(dir, 100);
  playSession(dir, 200);
  const std::string file = profileIn(dir);
  // Gets the restore ready from the backup, which holds 100; the rename then stands for setting
  // the damaged profile aside. The next start finds no profile but a pending restore.
  ASSERT_TRUE(prepareProfileRestore(file));
  fs::rename(file, file + ".damaged-by-test");
  Start start = startIn(dir);
  ASSERT_EQ(start.errors.size(), 1u);
  EXPECT_THAT(start.errors[0], HasSubstr("restored"));
  EXPECT_EQ(start.store->getInt("Player_Cash"), 100);
  // The pending restore must be used up, or a later start could find it again.
  EXPECT_FALSE(fs::exists(profileRestoreName(file)));
}

}  // namespace
}  // namespace dg
