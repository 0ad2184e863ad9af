#include "launch/HeadlessSummary.h"

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "content/BootScene.h"
#include "content/SceneRegistry.h"
#include "launch/CommandLine.h"
#include "launch/GameServices.h"
#include "platform/core/Engine.h"
#include "platform/core/HeadlessDriver.h"
#include "platform/store/ProfileStore.h"
#include "state/PlayerPrefsManager_Script.h"

namespace dg {

namespace {

constexpr int kStartupFrames = 10;
constexpr int kModeCount = 5;

nlohmann::json profileSummary(const PlayerPrefsManager_Script& profile) {
  nlohmann::json modes = nlohmann::json::array();
  nlohmann::json levels = nlohmann::json::object();
  for (int m = 1; m <= kModeCount; ++m) {
    if (profile.GetModeUnlocked_Func(m) != 0) modes.push_back(m);
    levels[std::to_string(m)] = profile.GetLevelsUnlocked_Func(m);
  }
  return {{"cash", profile.GetPlayerCash_Func()},
          {"gems", profile.GetPlayerGems_Func()},
          {"modesUnlocked", modes},
          {"levelsUnlocked", levels}};
}

}  // namespace

int runHeadlessSummary(const LaunchOptions& options, std::ostream& out) {
  Engine engine({options.seed, true});
  engine.setStore(openProfileStore(options.profileDir, engine.log()));
  installGameServices(engine, options);
  registerGameScenes(engine.scenes());
  if (!engine.scenes().loadScene(std::string(kBootSceneName))) return 1;
  HeadlessDriver(engine).step(kStartupFrames);

  const PlayerPrefsManager_Script* profile = PlayerPrefsManager_Script::_Instance.get();
  if (!profile) {
    engine.log().error("The profile store did not start");
    return 1;
  }
  out << profileSummary(*profile).dump() << '\n';
  return 0;
}

}  // namespace dg
