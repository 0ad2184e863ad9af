// fuzz_data: mutates copies of the game's data files and loads each mutant as the game does.
// A mutant must either load or be refused with a DataError naming its file (and the field,
// where the file parsed); a loader that accepts it promises the scenes can use it, so a mutant
// that loads is then ridden by the autopilot from the scene's opening for a few seconds and
// must build, ride and log no error. It is ridden in the mode that alone reads the mutated
// file (the free ride's map, a mode's levels), else in a mode drawn from all five. Anything else
// (another exception, an error line, a crash or a sanitizer report) is a finding: its data folder
// is kept and the run fails.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FuzzRun.h"
#include "JsonMutator.h"
#include "content/BootScene.h"
#include "content/SceneRegistry.h"
#include "content/data/DataDirectory.h"
#include "content/data/DataError.h"
#include "content/data/GameData.h"
#include "content/data/ServicesData.h"
#include "launch/HeadlessFreeRide.h"
#include "launch/HeadlessRide.h"
#include "levelrun/StartFinishScript.h"
#include "platform/core/Engine.h"
#include "platform/core/HeadlessDriver.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/PlatformServices.h"
#include "platform/store/KeyValueStore.h"
#include "riding/autopilot/AutopilotRide.h"
#include "state/Constants.h"
#include "state/RunController.h"

namespace dg::fuzz {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "Usage: fuzz_data [--runs N] [--seconds S] [--seed N] [--findings DIR]\n"
    "Mutates copies of the data files (DG_DATA_DIR, else the project's data/) and loads and\n"
    "rides each mutant; findings are kept in DIR (default fuzz-findings/).\n";

constexpr float kRideSeconds = 6.0f;  // of level time, from the scene's opening

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeFile(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

std::vector<std::string> dataFiles(const fs::path& folder) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == ".json") {
      files.push_back(fs::relative(entry.path(), folder).string());
    }
  }
  return files;
}

// A copy of the data folder, removed again.
class Scratch {
 public:
  explicit Scratch(const fs::path& pristine) {
    std::string pattern = (fs::temp_directory_path() / "dunegrit-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    folder_ = pattern;
    fs::copy(pristine, folder_, fs::copy_options::recursive);
  }
  ~Scratch() {
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  const fs::path& folder() const { return folder_; }

 private:
  fs::path folder_;
};

// The game writes the name of every analytics event it logs to the error log as well; this
// service keeps the names, so the ride's judge tells those lines from real errors.
class EventNames : public AnalyticsService {
 public:
  EventNames(MainThreadQueue& mainThread, std::vector<std::string>& names)
      : mainThread_(mainThread), names_(names) {}
  void checkDependencies(std::function<void(DependencyStatus)> done) override {
    mainThread_.post([done = std::move(done)] { done(DependencyStatus::Available); });
  }
  void setCollectionEnabled(bool) override {}
  void setUiVariant(int) override {}
  void logEvent(std::string_view name) override { names_.emplace_back(name); }

 private:
  MainThreadQueue& mainThread_;
  std::vector<std::string>& names_;
};

// The error lines that are not the names of analytics events.
std::vector<std::string> withoutEventNames(const std::vector<std::string>& errors,
                                           const std::vector<std::string>& events) {
  std::vector<std::string> kept;
  for (const std::string& line : errors) {
    if (std::find(events.begin(), events.end(), line) == events.end()) kept.push_back(line);
  }
  return kept;
}

struct Counts {
  long long refused = 0, ridden = 0;
  long long riddenIn[ModeNumber::PVP + 1] = {};  // by mode number
};

// The mode whose rides alone read the file; the files every mode reads (tracks, bikes,
// riders, the index) are ridden in a mode drawn from all five.
int modeToRide(const std::string& file, std::mt19937_64& random) {
  static const std::pair<std::string_view, int> readers[] = {
      {"freeride/", ModeNumber::FreeRide},
      {"levels/race.json", ModeNumber::Race},
      {"levels/knockout.json", ModeNumber::KnockOut},
      {"levels/stunt.json", ModeNumber::Stunt},
      {"levels/pvp.json", ModeNumber::PVP}};
  for (const auto& [prefix, mode] : readers) {
    if (file.starts_with(prefix)) return mode;
  }
  return ModeNumber::FreeRide + static_cast<int>(random() % ModeNumber::PVP);
}

size_t levelCount(const GameData& data, int mode) {
  if (mode == ModeNumber::FreeRide) return 1;
  if (mode == ModeNumber::PVP) return data.pvpLevels.levels.size();
  return data.levelsForMode(mode).size();
}

// Loads the mode's scene and lets the autopilot ride it from its opening; false when the scene
// did not load.
bool loadAndRide(Engine& engine, int mode, int level) {
  if (mode == ModeNumber::FreeRide) {
    HeadlessFreeRide freeRide(engine);
    if (!freeRide.load()) return false;
    AutopilotRide::ride(engine.scenes().activeScene(), RunController::ofSceneOrThrow());
    freeRide.run(kRideSeconds);
    return true;
  }
  if (mode == ModeNumber::PVP) drawPvpOpponent(engine);
  HeadlessRide headless(engine);
  if (!headless.load(mode, level)) return false;
  AutopilotRide::ride(engine.scenes().activeScene(), RunController::ofSceneOrThrow());
  headless.playerRides = true;
  headless.run(kRideSeconds);
  return true;
}

// Rides a level of the mode on the mutant's data; returns the error lines logged, or why it
// failed.
std::vector<std::string> ride(const fs::path& folder, const GameData& data, int mode,
                              std::mt19937_64& random) {
  setenv("DG_DATA_DIR", folder.c_str(), 1);
  Constants::restoreStartValues();
  RunController::GameComplete_Event.clear();
  std::vector<std::string> errors, events;
  {
    Engine engine({static_cast<uint32_t>(random()), true});
    engine.log().setSink([&](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.emplace_back(line);
    });
    engine.setStore(std::make_unique<KeyValueStore>());
    engine.services().setAnalytics(std::make_unique<EventNames>(engine.mainThread(), events));
    registerGameScenes(engine.scenes());
    engine.scenes().loadScene(std::string(kBootSceneName));
    HeadlessDriver(engine).step(10);
    const size_t levels = levelCount(data, mode);
    const int level = 1 + static_cast<int>(random() % std::max<size_t>(levels, 1));
    if (!loadAndRide(engine, mode, level) && errors.empty()) {
      errors.push_back("the scene of mode " + std::to_string(mode) + " did not load");
    }
  }
  Constants::restoreStartValues();
  RunController::GameComplete_Event.clear();
  return withoutEventNames(errors, events);
}

void judge(const fs::path& folder, int mode, FuzzRun& run, Counts& counts,
           std::mt19937_64& random) {
  GameData data;
  try {
    data = GameData::load(folder);
    ServicesData::load(folder);
  } catch (const DataError& e) {
    ++counts.refused;
    if (!std::string(e.file()).starts_with(folder.string()) || e.reason().empty()) {
      run.finding(std::string("refused without naming the file: ") + e.what(), {folder});
    }
    return;
  } catch (const std::exception& e) {
    run.finding(std::string("the load threw a plain exception: ") + e.what(), {folder});
    return;
  }
  ++counts.ridden;
  ++counts.riddenIn[mode];
  try {
    const std::vector<std::string> errors = ride(folder, data, mode, random);
    if (!errors.empty())
      run.finding("data the loader accepted failed in the ride: " + errors[0], {folder});
  } catch (const std::exception& e) {
    run.finding(std::string("the ride threw: ") + e.what(), {folder});
  }
}

std::string riddenByMode(const Counts& counts) {
  static const char* const names[] = {"", "free ride", "race", "knockout", "stunt", "PVP"};
  std::string text = "(";
  for (int mode = ModeNumber::FreeRide; mode <= ModeNumber::PVP; ++mode) {
    if (mode > ModeNumber::FreeRide) text += ", ";
    text += std::string(names[mode]) + " " + std::to_string(counts.riddenIn[mode]);
  }
  return text + ")";
}

int fuzzData(const FuzzOptions& options) {
  const fs::path pristine = DataDirectory::get();
  const std::vector<std::string> files = dataFiles(pristine);
  FuzzRun run("fuzz_data", options);
  Counts counts;
  while (run.more()) {
    std::mt19937_64& random = run.nextMutant();
    const Scratch scratch(pristine);
    const std::string& name = files[random() % files.size()];
    const fs::path file = scratch.folder() / name;
    const std::string text = readFile(file);
    if (random() % 8 == 0) {
      writeFile(file, mutateText(text, random));
    } else {
      nlohmann::json document = nlohmann::json::parse(text);
      mutateJson(document, random);
      writeFile(file, document.dump(1));
    }
    judge(scratch.folder(), modeToRide(name, random), run, counts, random);
  }
  setenv("DG_DATA_DIR", pristine.c_str(), 1);
  return run.finish(std::to_string(counts.refused) + " refused, " + std::to_string(counts.ridden) +
                    " loaded and ridden " + riddenByMode(counts));
}

}  // namespace
}  // namespace dg::fuzz

int main(int argc, char** argv) {
  const dg::fuzz::FuzzOptions options = dg::fuzz::parseFuzzOptions(argc, argv, dg::fuzz::kUsage);
  dg::DataDirectory::setBuiltInDefault(DG_DATA_DIR);
  return dg::fuzz::fuzzData(options);
}
