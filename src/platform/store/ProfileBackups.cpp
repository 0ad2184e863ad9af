/*
 * Makes, shifts and restores numbered copies of a profile. A new copy is first written in full
 * under a name of its own; then the older ones move up, it takes number 1, and the profile notes
 * that it was backed up. Restoring walks the same numbers from newest to oldest and stops at the
 * first backup that copies without error.
 */
#include "platform/store/ProfileBackups.h"

#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/store/SqliteBackend.h"

namespace dg {

namespace fs = std::filesystem;

namespace {

// A stale copy from a start killed while writing it (and its journal) makes way.
void removeStale(const std::string& name) {
  std::error_code ec;
  fs::remove(name, ec);
  fs::remove(name + "-journal", ec);
}

std::string modifiedAt(const std::string& file) {
  struct stat info {};
  if (stat(file.c_str(), &info) != 0) return "an unknown time";
  std::tm local{};
  localtime_r(&info.st_mtime, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

// Moves every generation up one, the oldest dropped, and puts fresh in as the newest.
bool rotateIn(const std::string& file, const std::string& fresh, std::string& error) {
  std::error_code ec;
  // Works from the highest number down, so that each rename finds its target free: with three
  // generations, 3 is removed, 2 becomes 3, then 1 becomes 2. The other way round, 1 would replace
  // 2 before 2 had moved.
  fs::remove(profileBackupName(file, kProfileBackups), ec);
  for (int generation = kProfileBackups - 1; generation >= 1; --generation) {
    const std::string older = profileBackupName(file, generation);
    if (!fs::exists(older, ec)) continue;
    fs::rename(older, profileBackupName(file, generation + 1), ec);
    if (ec) {
      error = ec.message() + " (" + older + ")";
      return false;
    }
  }
  fs::rename(fresh, profileBackupName(file, 1), ec);
  if (ec) error = ec.message() + " (" + fresh + ")";
  return !ec;
}

}  // namespace

std::string profileBackupName(const std::string& file, int generation) {
  return file + ".backup-" + std::to_string(generation);
}

bool profileHasBackups(const std::string& file) {
  std::error_code ec;
  for (int generation = 1; generation <= kProfileBackups; ++generation) {
    if (fs::exists(profileBackupName(file, generation), ec)) return true;
  }
  return false;
}

std::string profileRestoreName(const std::string& file) {
  return file + ".restored";
}

bool keepProfileBackup(SqliteBackend& profile, std::string& error) {
  if (!profile.holdsValues() || profile.backedUp()) return true;  // nothing new to keep
  const std::string& file = profile.path();
  const std::string fresh = file + ".backup-new";
  removeStale(fresh);
  // The note comes last: when the copy or the rotation fails, the profile is not marked as backed
  // up.
  return profile.backupTo(fresh, error) && rotateIn(file, fresh, error) &&
         profile.noteBackedUp(error);
}

std::optional<PreparedRestore> prepareProfileRestore(const std::string& file) {
  const std::string target = profileRestoreName(file);
  for (int generation = 1; generation <= kProfileBackups; ++generation) {
    const std::string backup = profileBackupName(file, generation);
    std::error_code ec;
    if (!fs::exists(backup, ec)) continue;
    removeStale(target);
    std::string error;
    // A backup that cannot be copied is passed over for the next older one, and its error is
    // dropped.
    if (SqliteBackend::copy(backup, target, error))
      return PreparedRestore{backup, modifiedAt(backup)};
  }
  removeStale(target);
  return std::nullopt;
}

}  // namespace dg
