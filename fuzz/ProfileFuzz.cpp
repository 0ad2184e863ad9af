// fuzz_profile: damages copies of a real profile (a few hundred values of every kind, with a
// backup) the ways files get damaged (bytes changed, pages wiped, the file cut short or grown,
// values edited, rows and tables dropped, a stray log or journal beside it) and starts the
// store on each. Every start must give a working store and keep its promises: a profile that
// still opens holds exactly the values it was written with (damage is never loaded in silence);
// otherwise one error line names the file, the damaged file is found set aside byte for byte,
// and the store holds the backup's values. Anything else, or a crash or sanitizer report, is
// a finding: the damaged files are kept and the run fails.

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzRun.h"
#include "ProfileMutator.h"
#include "platform/core/Log.h"
#include "platform/store/ProfileBackups.h"
#include "platform/store/ProfileStore.h"

namespace dg::fuzz {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "Usage: fuzz_profile [--runs N] [--seconds S] [--seed N] [--findings DIR]\n"
    "Damages copies of a profile and starts the store on each; findings are kept in DIR\n"
    "(default fuzz-findings/).\n";

using Values = std::map<std::string, std::string>;  // key -> value as text, with its kind

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

Values valuesOf(const KeyValueStore& store) {
  Values out;
  for (const std::string& key : store.keys()) {
    out[key] = "i" + std::to_string(store.getInt(key, -7)) + " f" +
               std::to_string(store.getFloat(key, -7.0f)) + " s" + store.getString(key, "?");
  }
  return out;
}

// A temporary folder, removed again.
class Folder {
 public:
  Folder() {
    std::string pattern = (fs::temp_directory_path() / "dunegrit-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }
  fs::path profile() const { return path_ / kProfileFileName; }

 private:
  fs::path path_;
};

struct Start {
  std::unique_ptr<KeyValueStore> store;
  std::vector<std::string> errors;
};

Start startOn(const Folder& folder) {
  Start start;
  Log log;
  log.setSink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) start.errors.emplace_back(line);
  });
  start.store = openProfileStore(folder.path().string(), log);
  return start;
}

// Writes a session of the game's kinds of values; returns them as the store holds them.
Values writeSession(const Folder& folder, int session) {
  Start start = startOn(folder);
  KeyValueStore& s = *start.store;
  for (int k = 0; k < 300; ++k) s.setInt("Bike" + std::to_string(k) + "Unlocked", k * session);
  for (int k = 0; k < 40; ++k) s.setFloat("Volume" + std::to_string(k), 0.01f * k * session);
  for (int k = 0; k < 40; ++k) {
    s.setString("Note" + std::to_string(k), std::string(k * 7, 'a' + k % 26) + "\xc3\xa9");
  }
  s.setInt("Session", session);
  std::string error;
  s.commit(error);
  return valuesOf(s);
}

struct Counts {
  long long opened = 0, restored = 0;
};

// The damaged profile set aside, if any.
std::string asideBytes(const Folder& folder) {
  const std::string prefix = folder.profile().string() + ".damaged-";
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    const std::string name = entry.path().string();
    if (name.starts_with(prefix) && !name.ends_with("-wal") && !name.ends_with("-shm") &&
        !name.ends_with("-journal")) {
      return readFile(entry.path());
    }
  }
  return {};
}

// What a start must do with the damaged folder; the reason it did not, or empty.
std::string judge(const Folder& folder, const Values& latest, const Values& backedUp,
                  const std::string& damaged, Counts& counts) {
  Start start = startOn(folder);
  const Values found = valuesOf(*start.store);
  if (start.errors.empty()) {
    ++counts.opened;
    if (found != latest) return "a damaged profile was loaded without a word";
  } else {
    ++counts.restored;
    if (start.errors.size() != 1) return "more than one error line: " + start.errors[1];
    const std::string& line = start.errors[0];
    if (line.find(folder.profile().string()) == std::string::npos) {
      return "the error does not name the profile: " + line;
    }
    const bool restored = line.find("was put in its place") != std::string::npos;
    if (!restored && line.find("will not be saved") == std::string::npos &&
        line.find("fresh profile") == std::string::npos) {
      return "the error says neither what came back nor that the profile is new: " + line;
    }
    if (restored && found != backedUp) return "the restored values are not the backup's";
    if (line.find("will not be saved") == std::string::npos && asideBytes(folder) != damaged) {
      return "the damaged profile was not kept byte for byte";
    }
  }
  start.store->setInt("AfterTheStart", 1);
  std::string error;
  if (!start.store->commit(error)) return "the store took no commit: " + error;
  return {};
}

int fuzzProfile(const FuzzOptions& options) {
  const Folder pristine;
  const Values backedUp = writeSession(pristine, 1);
  const Values latest = writeSession(pristine, 2);  // the start before it kept a backup
  FuzzRun run("fuzz_profile", options);
  Counts counts;
  while (run.more()) {
    std::mt19937_64& random = run.nextMutant();
    const Folder folder;
    fs::copy(pristine.path(), folder.path(), fs::copy_options::recursive);
    damageProfile(folder.profile(), random);
    const std::string damaged = readFile(folder.profile());
    const Folder kept;  // the damage as it was, for a finding
    fs::copy(folder.path(), kept.path(), fs::copy_options::recursive);
    const std::string why = judge(folder, latest, backedUp, damaged, counts);
    if (!why.empty()) run.finding(why, {kept.path()});
  }
  return run.finish(std::to_string(counts.opened) + " still sound, " +
                    std::to_string(counts.restored) + " set aside");
}

}  // namespace
}  // namespace dg::fuzz

int main(int argc, char** argv) {
  return dg::fuzz::fuzzProfile(dg::fuzz::parseFuzzOptions(argc, argv, dg::fuzz::kUsage));
}
