// A writer process killed at any moment must leave the profile whole: every key of a batch
// from the same batch, and a file that passes SQLite's full integrity check.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "platform/store/KeyValueStore.h"
#include "platform/store/SqliteBackend.h"
#include "support/TempDir.h"

namespace dg {
namespace {

constexpr int kKeysPerBatch = 150;
constexpr int kRounds = 40;
constexpr int kCreationRounds = 5;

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
[[noreturn]] void writeGenerationsUntilKilled(const std::string& file, int readyFd) {
  SqliteBackend::OpenResult opened = SqliteBackend::open(file);
  if (!opened.backend) _exit(2);
  KeyValueStore store(std::move(opened.backend));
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

// Reopens (or creates) the file and returns the one generation all its keys hold (0: no batch
// yet).
int generationFound(const std::string& file) {
  SqliteBackend::OpenResult opened = SqliteBackend::open(file);
  EXPECT_EQ(opened.status, SqliteBackend::OpenStatus::Opened) << opened.error;
  if (!opened.backend) return -1;
  const KeyValueStore store(std::move(opened.backend));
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
void killWriterAfter(const std::string& file, bool waitForFirstBatch,
                     std::chrono::microseconds delay) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ready[0]);
    writeGenerationsUntilKilled(file, ready[1]);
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

TEST(KilledWriter, LeavesEveryKeyOfTheLastWholeBatchAndASoundFile) {
  testing::TempDir dir;
  const std::string file = dir.file("profile.db");
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> micros(0, 15000);
  int lastGeneration = 0;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // The first rounds kill the writer while it may still be creating the file.
    const bool waitForFirstBatch = round >= kCreationRounds;
    const auto delay = std::chrono::microseconds(waitForFirstBatch ? micros(random) : 500 * round);
    killWriterAfter(file, waitForFirstBatch, delay);
    if (HasFatalFailure()) return;

    const int generation = generationFound(file);
    EXPECT_EQ(integrityCheck(file), "ok");
    // Committed batches are never lost to a process kill.
    EXPECT_GE(generation, lastGeneration);
    if (waitForFirstBatch) {
      EXPECT_GT(generation, lastGeneration);
    }
    lastGeneration = generation;
  }
  RecordProperty("last_generation", lastGeneration);
}

}  // namespace
}  // namespace dg
