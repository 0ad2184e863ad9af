#pragma once
// Finding and opening the player's profile: one call gives the game its store.
//
// The profile is the file "profile.db" in the profile folder: the folder given on the command
// line if any, else $XDG_DATA_HOME/dunegrit, else $HOME/.local/share/dunegrit. Missing folders
// are created.
//
// The game always gets a working store, and the existing profile is never reset in silence:
// - a profile that opens cleanly is backed up as it opened (ProfileBackups.h: a few
//   generations beside it, a new one only when the values changed since the newest);
// - a damaged file (one that is not a profile, or whose pages, values or hashes do not hold
//   up, or an empty one where backups show a profile was) is kept beside the new one byte for byte
//   as it was, under "profile.db.damaged-YYYYMMDD-HHMMSS" (with its -wal, -shm and -journal
//   companions), and the newest backup that passes the same check is put in its place, or a fresh
//   profile is started when none does; one error line names the file, what is wrong, and which
//   backup came back (what changed since it was kept is lost) or that the profile is new;
// - a sound file that cannot be written is loaded as it is and left untouched: the store then
//   lives in memory, and one error line says the profile will not be saved;
// - when no file can be used at all (no folder, folder not writable, file locked by another
//   process or not readable by this user) the store lives in memory, the file is left as it
//   is, and one error line says the profile will not be saved.
// A new player's first profile is announced with an ordinary line.

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/KeyValueStore.h"

namespace dg {

inline constexpr const char* kProfileFileName = "profile.db";

// The environment variables the profile folder depends on (unset: nullopt).
struct ProfileEnvironment {
  std::optional<std::string> xdgDataHome;
  std::optional<std::string> home;

  static ProfileEnvironment fromProcess();
};

struct ProfileDirectory {
  std::string path;   // empty when no folder could be determined
  std::string error;  // why not
};

// The folder of the profile. An explicit folder wins (an empty one is an error rather than a
// silent switch to the player's real profile); $XDG_DATA_HOME counts only when absolute, as
// the base directory rules say; $HOME must be set and not empty.
ProfileDirectory resolveProfileDirectory(const std::optional<std::string>& explicitDir,
                                         const ProfileEnvironment& env);

// Opens the profile in the given folder, or in the default one when none is given.
std::unique_ptr<KeyValueStore> openProfileStore(const std::optional<std::string>& dir, Log& log);

// Opens the profile kept in the given file, whose folder must exist.
std::unique_ptr<KeyValueStore> openProfileFile(const std::string& file, Log& log);

}  // namespace dg
