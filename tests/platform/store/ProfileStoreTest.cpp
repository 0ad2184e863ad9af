/*
 * Opens profiles in temporary folders and checks, for several ways a start can go wrong, the store
 * that comes back, the lines logged and the state of the files. Damaged content is moved aside
 * under a new name and a fresh, saving profile takes its place. A profile that is locked or lacks
 * permissions stays where it is, and the store then works in memory only, as it does when the
 * folder cannot be made. The damaged profiles here come without a backup, so none is restored. The
 * last tests cover which folder is chosen, by argument or by environment.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>

#include "platform/store/ProfileStore.h"
#include "support/TempDir.h"

namespace dg {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using testing::TempDir;

// A log whose lines the test reads; errors carry the "error: " prefix.
struct CapturedLog {
  // The sink holds this, so an object must stay where it was constructed while its log is in use.
  CapturedLog() {
    log.setSink([this](LogLevel level, std::string_view line) {
      (level == LogLevel::Error ? errors : infos).emplace_back(line);
    });
  }
  Log log;
  std::vector<std::string> errors;
  std::vector<std::string> infos;
};

void commitOrFail(KeyValueStore& store) {
  std::string error;
  ASSERT_TRUE(store.commit(error)) << error;
}

// Works on the file without the store. sqlite3_open creates a missing file, which the case with
// another program's tables relies on.
void sql(const std::string& file, const std::string& statements) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* message = nullptr;
  EXPECT_EQ(sqlite3_exec(db, statements.c_str(), nullptr, nullptr, &message), SQLITE_OK) << message;
  sqlite3_free(message);
  sqlite3_close(db);
}

std::string randomBytes(size_t count) {
  // A fixed seed gives the same bytes on each run, so a failure can be repeated.
  std::mt19937 random(7);
  std::string bytes(count, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

// A real profile of a few hundred values, spread over many pages.
void writeRealProfile(const std::string& dir) {
  CapturedLog captured;
  auto store = openProfileStore(dir, captured.log);
  for (int k = 0; k < 400; ++k) {
    // The letter follows the number: Rider3Suit gets 120 times 'd', which the permission test
    // looks for. 400 values of 120 characters are 48,000 bytes of text, so the file has many pages
    // to lose.
    store->setString("Rider" + std::to_string(k) + "Suit", std::string(120, 'a' + k % 26));
  }
  // The store closes at the end of the function, leaving a lone file that callers can damage,
  // compare or lock.
  commitOrFail(*store);
}

// The damaged profiles set aside in dir (their companion files left out).
std::vector<std::string> damagedProfiles(const std::string& dir) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    const bool companion = name.ends_with("-wal") || name.ends_with("-shm");
    // Folders count too: a folder found in the profile's place is set aside under the same kind of
    // name.
    if (name.starts_with("profile.db.damaged-") && !companion) found.push_back(entry.path());
  }
  return found;
}

struct DamageCase {
  const char* name;
  std::function<void(const std::string& dir, const std::string& file)> damage;
  const char* reason;
};

const DamageCase kDamageCases[] = {
    {"random bytes",
     [](const std::string&, const std::string& file) { TempDir::write(file, randomBytes(8192)); },
     "not a database"},
    {"a truncated profile",
     [](const std::string& dir, const std::string& file) {
       writeRealProfile(dir);
       // The first half keeps the SQLite header, so the file still passes for a database and fails
       // only when its contents are checked.
       fs::resize_file(file, fs::file_size(file) / 2);
     },
     "malformed"},
    {"another program's tables",
     [](const std::string&, const std::string& file) {
       sql(file,
           "CREATE TABLE settings(name TEXT, value TEXT); INSERT INTO settings VALUES('a', 'b')");
     },
     "another program's tables"},
    {"an integer too wide for the game",
     [](const std::string& dir, const std::string& file) {
       writeRealProfile(dir);
       sql(file,
           "PRAGMA ignore_check_constraints = ON; "
           "INSERT INTO profile_entries VALUES ('Player_Cash', 'int', 1099511627776, 0)");
     },
     "key \"Player_Cash\""},
    {"a folder in the way",
     [](const std::string&, const std::string& file) {
       fs::create_directory(file);
       TempDir::write(file + "/inside", "kept");
     },
     "a folder stands where"},
};

// The names in dir that start with prefix, each with what follows the prefix.
std::vector<std::string> entriesStartingWith(const std::string& dir, const std::string& prefix) {
  // Compares whole paths, so prefix must include dir. With profile.db and profile.db-wal present,
  // a prefix ending in profile.db gives "" and "-wal"; a lone "" means the file has no companions.
  // The result is sorted because directory order is unspecified.
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string path = entry.path().string();
    if (path.starts_with(prefix)) found.push_back(path.substr(prefix.size()));
  }
  std::sort(found.begin(), found.end());
  return found;
}

TEST(ProfileStore, ADamagedProfileIsKeptAsideAndAFreshOneWorks) {
  for (const DamageCase& c : kDamageCases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string file = dir.file(kProfileFileName);
    c.damage(dir.path(), file);
    const bool wasFolder = fs::is_directory(file);
    const std::string original = wasFolder ? TempDir::read(file + "/inside") : TempDir::read(file);
    ASSERT_EQ(entriesStartingWith(dir.path(), file), std::vector<std::string>{""})
        << "the damaged profile has no companions";

    CapturedLog captured;
    auto store = openProfileStore(dir.path(), captured.log);
    ASSERT_EQ(captured.errors.size(), 1u);
    EXPECT_THAT(captured.errors[0], HasSubstr(file));
    EXPECT_THAT(captured.errors[0], HasSubstr(c.reason));
    EXPECT_THAT(captured.errors[0], HasSubstr("fresh profile was started"));

    const auto aside = damagedProfiles(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_THAT(captured.errors[0], HasSubstr(aside[0]));
    EXPECT_EQ(wasFolder ? TempDir::read(aside[0] + "/inside") : TempDir::read(aside[0]), original);
    EXPECT_EQ(entriesStartingWith(dir.path(), aside[0]), std::vector<std::string>{""})
        << "checking it made nothing beside it (no -wal, no -shm)";

    EXPECT_EQ(store->size(), 0u);
    store->setInt("Player_Cash", 7);
    commitOrFail(*store);
    // Closed first, so the second start reads what was committed to the file, without error this
    // time.
    store.reset();
    CapturedLog again;
    EXPECT_EQ(openProfileStore(dir.path(), again.log)->getInt("Player_Cash"), 7);
    EXPECT_TRUE(again.errors.empty());
  }
}

TEST(ProfileStore, TheWriteAheadLogOfADamagedProfileMovesWithIt) {
  TempDir dir;
  const std::string file = dir.file(kProfileFileName);
  TempDir::write(file, randomBytes(4096));
  // SQLite takes a -wal beside a database as that database's log, so one left behind would end up
  // next to the fresh profile.
  TempDir::write(file + "-wal", "old log");
  CapturedLog captured;
  auto store = openProfileStore(dir.path(), captured.log);
  const auto aside = damagedProfiles(dir.path());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(TempDir::read(aside[0] + "-wal"), "old log");
  // The store is still open and may have a log of its own by this name, so the content is compared
  // rather than the file's absence.
  EXPECT_NE(TempDir::read(file + "-wal"), "old log");
}

// A sound profile the player may not change or read: played from when it can be read, left as
// it is either way, so it comes back whole once its permissions are put right.
struct PermissionCase {
  const char* name;
  mode_t mode;
  bool loaded;
};
// googletest finds this by argument-dependent lookup and prints the case's name instead of its
// bytes.
void PrintTo(const PermissionCase& c, std::ostream* out) {
  *out << c.name;
}

class ProfilePermissions : public ::testing::TestWithParam<PermissionCase> {};

TEST_P(ProfilePermissions, AProfileWithoutPermissionIsLeftAloneAndNotSaved) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
  TempDir dir;
  writeRealProfile(dir.path());
  const std::string file = dir.file(kProfileFileName);
  const std::string before = TempDir::read(file);
  ASSERT_EQ(chmod(file.c_str(), GetParam().mode), 0);
  CapturedLog captured;
  auto store = openProfileStore(dir.path(), captured.log);
  ASSERT_EQ(captured.errors.size(), 1u);
  EXPECT_THAT(captured.errors[0], HasSubstr(file));
  EXPECT_THAT(captured.errors[0], HasSubstr("will not be saved"));
  EXPECT_EQ(store->size(), GetParam().loaded ? 400u : 0u);
  if (GetParam().loaded) {
    EXPECT_EQ(store->getString("Rider3Suit"), std::string(120, 'd'));
  }
  store->setInt("Player_Cash", 3);
  commitOrFail(*store);  // in memory: the game goes on
  // Closing comes before the comparison, so a write at that point would be noticed as well.
  store.reset();
  EXPECT_TRUE(damagedProfiles(dir.path()).empty());
  // Mode 0 would keep the test itself from reading the file.
  ASSERT_EQ(chmod(file.c_str(), 0600), 0);
  EXPECT_EQ(TempDir::read(file), before);
}

INSTANTIATE_TEST_SUITE_P(Modes, ProfilePermissions,
                         ::testing::Values(PermissionCase{"WriteProtected", 0444, true},
                                           PermissionCase{"Unreadable", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProfileStore, AProfileLockedByAnotherProcessIsLeftAloneAndNotSaved) {
  TempDir dir;
  writeRealProfile(dir.path());
  const std::string file = dir.file(kProfileFileName);
  // Read before the lock is taken: closing any descriptor of a file drops the POSIX locks this
  // process holds on it, which would free the profile too early.
  const std::string before = TempDir::read(file);
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
  // A second connection plays the other process. BEGIN EXCLUSIVE takes the lock without waiting
  // for a write, and the exclusive locking mode keeps readers out under write-ahead logging too.
  ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);

  CapturedLog captured;
  auto store = openProfileStore(dir.path(), captured.log);
  sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(holder);

  ASSERT_EQ(captured.errors.size(), 1u);
  EXPECT_THAT(captured.errors[0], HasSubstr(file));
  EXPECT_THAT(captured.errors[0], HasSubstr("will not be saved"));
  EXPECT_TRUE(damagedProfiles(dir.path()).empty());
  EXPECT_EQ(TempDir::read(file), before);
  store->setInt("Player_Cash", 3);
  commitOrFail(*store);  // in memory: the game goes on
}

TEST(ProfileStore, AFolderThatCannotBeMadeGivesAStoreInMemory) {
  TempDir dir;
  // A plain file as parent makes creating the folder fail for root as well, which permissions
  // would not.
  TempDir::write(dir.file("plain-file"), "x");
  CapturedLog captured;
  auto store = openProfileStore(dir.file("plain-file/profiles"), captured.log);
  ASSERT_EQ(captured.errors.size(), 1u);
  EXPECT_THAT(captured.errors[0], HasSubstr(dir.file("plain-file/profiles")));
  EXPECT_THAT(captured.errors[0], HasSubstr("will not be saved"));
  store->setInt("Player_Cash", 3);
  commitOrFail(*store);
  EXPECT_EQ(store->getInt("Player_Cash"), 3);
}

TEST(ProfileStore, AnExplicitFolderIsCreatedAndAnnouncedWhenNew) {
  TempDir dir;
  const std::string nested = dir.file("a/b/c");
  {
    CapturedLog captured;
    auto store = openProfileStore(nested, captured.log);
    EXPECT_TRUE(captured.errors.empty());
    ASSERT_EQ(captured.infos.size(), 1u);
    EXPECT_THAT(captured.infos[0], HasSubstr(nested + "/profile.db"));
    store->setString("Player_Name", "Kit");
    commitOrFail(*store);
  }
  CapturedLog captured;
  EXPECT_EQ(openProfileStore(nested, captured.log)->getString("Player_Name"), "Kit");
  EXPECT_TRUE(captured.infos.empty());
  EXPECT_TRUE(captured.errors.empty());
}

TEST(ProfileStore, WithoutAFolderTheEnvironmentChoosesIt) {
  TempDir dir;
  const char* saved = std::getenv("XDG_DATA_HOME");
  // Copied, because setenv may invalidate the pointer getenv returned.
  const std::optional<std::string> previous =
      saved ? std::optional<std::string>(saved) : std::nullopt;
  setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
  CapturedLog captured;
  // The returned store is dropped at once, so the file is closed again before the variable is put
  // back.
  openProfileStore(std::nullopt, captured.log);
  if (previous) {
    setenv("XDG_DATA_HOME", previous->c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
  EXPECT_TRUE(fs::is_regular_file(dir.file("dunegrit/profile.db")));
}

TEST(ProfileStore, FolderResolution) {
  using Env = ProfileEnvironment;
  const std::optional<std::string> none;
  struct Case {
    const char* what;
    std::optional<std::string> explicitDir;
    // XDG_DATA_HOME first, then HOME. A relative first value is skipped: "data" with "/home/kit"
    // gives /home/kit/.local/share/dunegrit.
    Env env;
    std::string expected;  // empty: no folder
  } cases[] = {
      {"explicit wins", "/games/profile", {"/xdg", "/home/kit"}, "/games/profile"},
      {"explicit may be relative", "run/profile", {none, none}, "run/profile"},
      {"explicit but empty", "", {"/xdg", "/home/kit"}, ""},
      {"xdg", none, {"/xdg/data", "/home/kit"}, "/xdg/data/dunegrit"},
      {"xdg with trailing slash", none, {"/xdg/data/", "/home/kit"}, "/xdg/data/dunegrit"},
      {"xdg without home", none, {"/xdg", none}, "/xdg/dunegrit"},
      {"xdg empty", none, {"", "/home/kit"}, "/home/kit/.local/share/dunegrit"},
      {"xdg relative is ignored", none, {"data", "/home/kit"}, "/home/kit/.local/share/dunegrit"},
      {"xdg unset", none, {none, "/home/kit"}, "/home/kit/.local/share/dunegrit"},
      {"nothing set", none, {none, none}, ""},
      {"home empty", none, {none, ""}, ""},
      {"home empty and xdg relative", none, {"data", ""}, ""},
  };
  for (const Case& c : cases) {
    const ProfileDirectory got = resolveProfileDirectory(c.explicitDir, c.env);
    EXPECT_EQ(got.path, c.expected) << c.what;
    // Path and error exclude each other: an error is set exactly when there is no folder.
    EXPECT_EQ(got.error.empty(), !c.expected.empty()) << c.what << ": " << got.error;
  }
}

}  // namespace
}  // namespace dg
