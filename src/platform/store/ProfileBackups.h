#pragma once
// Backups of the player's profile, kept beside it: "profile.db.backup-1" (the newest) to
// "profile.db.backup-3". Each start that opens the profile cleanly keeps one of the profile as
// it opened, unless it holds no values or the newest backup already holds the same ones: the
// generations are the profile as found by the last three starts that found it changed. When
// the profile is found damaged, the newest backup that passes the profile's own check takes
// its place.
//
// A process killed at any step leaves every file usable: a backup is written under a name of
// its own and renamed into place; the generations move up one rename at a time (a generation
// missing in between is skipped); a restored profile is written beside the damaged one and
// renamed into place once the damaged one is set aside, and a start that finds such a restored
// profile where the profile is missing finishes the restore.

#include <optional>
#include <string>

namespace dg {

class SqliteBackend;

inline constexpr int kProfileBackups = 3;

std::string profileBackupName(const std::string& file, int generation);
// Whether any backup of the profile is kept (a profile with values was there).
bool profileHasBackups(const std::string& file);
// Where a restored profile waits for the damaged one to be set aside.
std::string profileRestoreName(const std::string& file);

// Keeps a backup of the profile just opened; false with the reason when it could not.
bool keepProfileBackup(SqliteBackend& profile, std::string& error);

struct PreparedRestore {
  std::string backup;   // the backup restored
  std::string takenAt;  // when it was kept, local time
};
// Copies the newest sound backup of the profile to profileRestoreName(file); none when no
// backup is sound.
std::optional<PreparedRestore> prepareProfileRestore(const std::string& file);

}  // namespace dg
