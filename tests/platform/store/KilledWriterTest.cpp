// A game killed at any moment must leave its profile whole: every key of a batch from the
// same batch, nothing committed lost, a file that passes SQLite's full integrity check, and a
// next start that finds nothing damaged. The writer starts as the game does (the profile
// checked, backed up and opened) and then commits batch after batch, so kills land in each of
// those steps.
//
// DG_KILL_ROUNDS sets the number of kills (scripts/soak.sh runs a thousand).

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>
#include <vector>

#include "platform/store/ProfileBackups.h"
#include "platform/store/ProfileStore.h"
#include "support/TempDir.h"

namespace dg {
namespace {

constexpr int kKeysPerBatch = 150;
constexpr int kDefaultRounds = 40;
constexpr int kCreationRounds = 5;

int rounds() {
  const char* asked = std::getenv("DG_KILL_ROUNDS");
  const int n = asked ? std::atoi(asked) : 0;
  return n > 0 ? n : kDefaultRounds;
}

// A start of the game on the profile in dir, its log lines kept.
std::unique_ptr<KeyValueStore> start(const std::string& dir, std::vector<std::string>& lines) {
  Log log;
  log.setSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  return openProfileStore(dir, log);
}

std::string intKey(int k) {
  return "Bike" + std::to_string(k % 5) + "Texture" + std::to_string(k);
}
std::string textKey(int k) {
  return "Note" + std::to_string(k);
}
std::string textFor(int generation) {
  return "generation " + std::to_string(generation) + std::string(40, '.');
}

// Runs in the child: writes batches of generation g, g + 1, ... until it is killed. Writes a
// byte to readyFd once the first batch is in the file.
[[noreturn]] void writeGenerationsUntilKilled(const std::string& dir, int readyFd) {
  std::vector<std::string> lines;
  const std::unique_ptr<KeyValueStore> opened = start(dir, lines);
  KeyValueStore& store = *opened;
  std::string error;
  for (int generation = store.getInt(intKey(0)) + 1;; ++generation) {
    for (int k = 0; k < kKeysPerBatch; ++k) {
      store.setInt(intKey(k), generation);
      store.setString(textKey(k), textFor(generation));
    }
    if (!store.commit(error)) _exit(3);
    if (readyFd >= 0 && ::write(readyFd, "r", 1) == 1) {
      close(readyFd);
      readyFd = -1;
    }
  }
}

std::string integrityCheck(const std::string& file) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
  std::string verdict = "no answer";
  if (sqlite3_step(statement) == SQLITE_ROW) {
    verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return verdict;
}

// Starts on the profile as the next start of the game would and returns the one generation
// all its keys hold (0: no batch yet). The start must find nothing wrong.
int generationFound(const std::string& dir) {
  std::vector<std::string> lines;
  const std::unique_ptr<KeyValueStore> opened = start(dir, lines);
  const KeyValueStore& store = *opened;
  for (const std::string& line : lines) {
    EXPECT_THAT(line, ::testing::StartsWith("No profile yet")) << "the start found trouble";
  }
  if (store.size() == 0) return 0;
  EXPECT_EQ(store.size(), 2u * kKeysPerBatch);
  const int generation = store.getInt(intKey(0), -1);
  int strays = 0;
  for (int k = 0; k < kKeysPerBatch; ++k) {
    strays += store.getInt(intKey(k), -1) != generation;
    strays += store.getString(textKey(k)) != textFor(generation);
  }
  EXPECT_EQ(strays, 0) << "values not of generation " << generation;
  return generation;
}

// Forks a writer, waits for its first batch (or not, for the first rounds, to kill it while
// it creates the file), lets it write for a while and kills it.
void killWriterAfter(const std::string& dir, bool waitForFirstBatch,
                     std::chrono::microseconds delay) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ready[0]);
    writeGenerationsUntilKilled(dir, ready[1]);
  }
  close(ready[1]);
  char byte = 0;
  if (waitForFirstBatch) {
    ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the writer did not start";
  }
  std::this_thread::sleep_for(delay);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(ready[0]);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, code " << WEXITSTATUS(status);
}

// Nothing of the profile was set aside as damaged, and every backup kept is whole.
void expectNothingDamaged(const std::string& dir, const std::string& file) {
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    EXPECT_FALSE(entry.path().string().starts_with(file + ".damaged-")) << entry.path();
  }
  for (int g = 1; g <= kProfileBackups; ++g) {
    const std::string backup = profileBackupName(file, g);
    if (std::filesystem::exists(backup)) {
      EXPECT_EQ(integrityCheck(backup), "ok") << backup;
    }
  }
}

TEST(KilledWriter, LeavesEveryKeyOfTheLastWholeBatchAndASoundFile) {
  testing::TempDir dir;
  const std::string file = dir.file(kProfileFileName);
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> micros(0, 15000);
  std::uniform_int_distribution<int> startMicros(0, 4000);
  int lastGeneration = 0;
  const int kills = rounds();
  for (int round = 0; round < kills; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // The first rounds kill the writer while it may still be creating the file; after them,
    // every third round kills it somewhere in its start (check, backup, opening), the others
    // while it writes.
    const bool inStart = round < kCreationRounds || round % 3 == 0;
    const bool waitForFirstBatch = !inStart;
    const auto delay = std::chrono::microseconds(round < kCreationRounds ? 500 * round
                                                 : inStart               ? startMicros(random)
                                                                         : micros(random));
    killWriterAfter(dir.path(), waitForFirstBatch, delay);
    if (HasFatalFailure()) return;

    const int generation = generationFound(dir.path());
    EXPECT_EQ(integrityCheck(file), "ok");
    expectNothingDamaged(dir.path(), file);
    // Committed batches are never lost to a process kill.
    EXPECT_GE(generation, lastGeneration);
    if (waitForFirstBatch) {
      EXPECT_GT(generation, lastGeneration);
    }
    lastGeneration = generation;
    if (HasFailure()) return;
  }
  RecordProperty("kills", kills);
  RecordProperty("last_generation", lastGeneration);
}

}  // namespace
}  // namespace dg
