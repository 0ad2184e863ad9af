#include "platform/store/ProfileStore.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/store/ProfileBackups.h"
#include "platform/store/SqliteBackend.h"

namespace dg {

namespace fs = std::filesystem;

namespace {

// The files SQLite keeps beside a database; they belong to it and move with it.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

std::optional<std::string> environmentVariable(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

bool entryExists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

std::string timeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// A name beside file that neither it nor any of its companions uses yet.
std::string asideName(const std::string& file) {
  const std::string stem = file + ".damaged-" + timeStamp();
  for (int n = 1;; ++n) {
    const std::string name = n == 1 ? stem : stem + "." + std::to_string(n);
    bool taken = entryExists(name);
    for (const char* suffix : kCompanionSuffixes) taken = taken || entryExists(name + suffix);
    if (!taken) return name;
  }
}

// Renames file and its companions to a new name beside it and returns that name, or returns
// empty with the reason in error, everything then back where it was. The companions go
// first: a fresh database must never meet the old one's write-ahead log.
std::string moveAside(const std::string& file, std::string& error) {
  const std::string aside = asideName(file);
  std::vector<std::pair<std::string, std::string>> moved;
  std::vector<std::pair<std::string, std::string>> planned;
  for (const char* suffix : kCompanionSuffixes) {
    if (entryExists(file + suffix)) planned.emplace_back(file + suffix, aside + suffix);
  }
  planned.emplace_back(file, aside);
  for (const auto& [from, to] : planned) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) {
      error = ec.message();
      for (const auto& [original, now] : moved) fs::rename(now, original, ec);
      return {};
    }
    moved.emplace_back(from, to);
  }
  return aside;
}

std::unique_ptr<KeyValueStore> unsavedStore(Log& log, const std::string& why) {
  log.error(why + ": the profile will not be saved this session.");
  return std::make_unique<KeyValueStore>();
}

// The store on a profile that opened cleanly, with a backup of it kept as it opened.
std::unique_ptr<KeyValueStore> storeOn(std::unique_ptr<SqliteBackend> backend, Log& log) {
  std::string error;
  if (!keepProfileBackup(*backend, error)) {
    log.error("No backup of the profile could be kept (" + error +
              "); the profile itself is saved as usual.");
  }
  return std::make_unique<KeyValueStore>(std::move(backend));
}

// A start killed after setting a damaged profile aside and before putting its backup in its
// place left the backup ready beside it.
void finishInterruptedRestore(const std::string& file, Log& log) {
  const std::string restored = profileRestoreName(file);
  if (entryExists(file) || !entryExists(restored)) return;
  std::error_code ec;
  fs::rename(restored, file, ec);
  if (!ec) log.error("The profile " + file + " was being restored from its backup: restored.");
}

// A sound profile that cannot be written is played from as it is, and left as it is.
std::unique_ptr<KeyValueStore> readOnlyStore(const std::string& file, Log& log,
                                             SqliteBackend::OpenResult& opened) {
  SqliteBackend::OpenResult readable = SqliteBackend::open(file, {.readOnly = true});
  if (readable.status != SqliteBackend::OpenStatus::Opened) {
    opened = std::move(readable);  // what reading it found decides
    return nullptr;
  }
  log.error("The profile " + file +
            " cannot be written: it is loaded as it is, but the profile will not be saved this "
            "session.");
  return std::make_unique<KeyValueStore>(readable.backend->loadAll());
}

// Sets a damaged profile aside and puts its newest sound backup in its place, or else starts a
// fresh profile.
std::unique_ptr<KeyValueStore> replaceDamaged(const std::string& file, const std::string& problem,
                                              Log& log) {
  const std::optional<PreparedRestore> restore = prepareProfileRestore(file);
  std::string moveError;
  const std::string aside = moveAside(file, moveError);
  std::error_code ec;
  if (aside.empty()) {
    fs::remove(profileRestoreName(file), ec);
    return unsavedStore(log, problem + " and could not be moved aside (" + moveError + ")");
  }
  if (restore) fs::rename(profileRestoreName(file), file, ec);
  const bool restored = restore && !ec;
  SqliteBackend::OpenResult fresh = SqliteBackend::open(file);
  if (fresh.status != SqliteBackend::OpenStatus::Opened) {
    return unsavedStore(log, problem + "; it was kept as " + aside +
                                 " but no profile could be opened in its place (" + fresh.error +
                                 ")");
  }
  if (restored) {
    log.error(problem + "; it was kept as " + aside + " and its backup of " + restore->takenAt +
              " (" + restore->backup + ") was put in its place: what changed since then is lost.");
  } else {
    log.error(problem + "; it was kept as " + aside + " and a fresh profile was started.");
  }
  return storeOn(std::move(fresh.backend), log);
}

}  // namespace

ProfileEnvironment ProfileEnvironment::fromProcess() {
  return {environmentVariable("XDG_DATA_HOME"), environmentVariable("HOME")};
}

ProfileDirectory resolveProfileDirectory(const std::optional<std::string>& explicitDir,
                                         const ProfileEnvironment& env) {
  if (explicitDir) {
    if (explicitDir->empty()) return {{}, "the profile folder given is empty"};
    return {*explicitDir, {}};
  }
  if (env.xdgDataHome && fs::path(*env.xdgDataHome).is_absolute()) {
    return {(fs::path(*env.xdgDataHome) / "dunegrit").string(), {}};
  }
  if (!env.home || env.home->empty()) {
    return {{}, "neither XDG_DATA_HOME (absolute) nor HOME is set"};
  }
  return {(fs::path(*env.home) / ".local" / "share" / "dunegrit").string(), {}};
}

std::unique_ptr<KeyValueStore> openProfileStore(const std::optional<std::string>& dir, Log& log) {
  const ProfileDirectory where = resolveProfileDirectory(dir, ProfileEnvironment::fromProcess());
  if (where.path.empty()) return unsavedStore(log, "No folder for the profile: " + where.error);
  std::error_code ec;
  fs::create_directories(where.path, ec);
  if (ec) {
    return unsavedStore(
        log, "The profile folder " + where.path + " could not be created (" + ec.message() + ")");
  }
  return openProfileFile((fs::path(where.path) / kProfileFileName).string(), log);
}

std::unique_ptr<KeyValueStore> openProfileFile(const std::string& file, Log& log) {
  finishInterruptedRestore(file, log);
  const bool existed = entryExists(file);
  SqliteBackend::OpenResult opened =
      SqliteBackend::open(file, {.emptyIsDamage = profileHasBackups(file)});
  if (opened.status == SqliteBackend::OpenStatus::Opened) {
    if (!existed) log.info("No profile yet: a new one is kept in " + file);
    return storeOn(std::move(opened.backend), log);
  }
  if (opened.status == SqliteBackend::OpenStatus::ReadOnly) {
    if (auto store = readOnlyStore(file, log, opened)) return store;
  }
  const std::string problem = "The profile " + file + " could not be loaded (" + opened.error + ")";
  if (opened.status == SqliteBackend::OpenStatus::Unavailable) return unsavedStore(log, problem);
  return replaceDamaged(file, problem, log);
}

}  // namespace dg
