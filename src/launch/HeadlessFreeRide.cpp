/*
 * Rides the free-ride scene without a window and sums the ride up as one JSON line.
 * runHeadlessFreeRide starts the game, snapshots the profile, loads the scene, optionally seats
 * the autopilot, runs for the asked level time and compares the profile with the snapshot.
 * HeadlessFreeRide drives the scene in fixed steps, pressing the skip and continue buttons after
 * each one, and reads its figures from the scene's FreeModeHandler. load must succeed before run
 * or runToRiding, since both watch the time since that load.
 */
#include "launch/HeadlessFreeRide.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>

#include "freeride/FreeModeHandler.h"
#include "freeride/FreeRideBikeStyle.h"
#include "freeride/FreemodeManager.h"
#include "freeride/freemodeondisable.h"
#include "launch/CommandLine.h"
#include "launch/HeadlessGame.h"
#include "platform/core/Engine.h"
#include "platform/core/HeadlessDriver.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "riding/autopilot/AutopilotRide.h"
#include "riding/autopilot/RideRecorder.h"
#include "riding/camSwitcher.h"
#include "state/Constants.h"
#include "state/PlayerPrefsManager_Script.h"
#include "state/RunController.h"

namespace dg {

namespace {

// A fixed step ties the simulation to the frame count and not to the speed of the machine.
constexpr float kFrameSeconds = 1.0f / 50.0f;
// Frames an ad break may take beyond the ride's own: its real-time countdown and the
// interstitial, generously.
constexpr long long kFramesPerAdBreak = 50 * 120;
// By this level time the set-up (0.5 s after the scene opens) has run.
constexpr float kSetUpCheckTime = 1.0f;

// accepts() guards the click, so calling this every frame does nothing while the button is missing
// or not taking presses.
void pressIfShown(const Ref<Button>& button) {
  if (button && button->accepts()) button->click();
}

}  // namespace

bool HeadlessFreeRide::load(bool touchBike) {
  Constants::Current_Mode = ModeNumber::FreeRide;
  Constants::Current_Level = 1;
  if (PlayerPrefsManager_Script::_Instance) {
    Constants::Current_Bike = PlayerPrefsManager_Script::_Instance->GetCurrentBike_Func();
  }
  // Zero means no variant has been chosen yet; then the stored one is used, or 1 when the store
  // has none.
  if (Constants::UINumber == 0) {
    Constants::UINumber = engine_.store().getInt(Constants::UIRemoteKey, 1);
  }
  const std::string name = Constants::sceneName(Constants::FreeModeScene);
  // The name is compared as well, so a load that leaves another scene active also counts as a
  // failure.
  if (!engine_.scenes().loadScene(name) || engine_.scenes().activeSceneName() != name) return false;
  FreeModeHandler* handler = FreeModeHandler::Instance.get();
  // Set between the load and the first step made here, so that the flag is in place before the
  // ride gets under way.
  if (touchBike && handler && handler->BikeStyle) handler->BikeStyle->StartOnTouchBike = true;
  return true;
}

// The handler and its parts are looked up afresh on each call and tested for null, so no pointer
// is kept from one frame to the next.
void HeadlessFreeRide::pressButtons() {
  FreeModeHandler* handler = FreeModeHandler::Instance.get();
  if (!handler) return;
  if (handler->Free_Mode) {
    if (auto* root = handler->Free_Mode->getComponent<freemodeondisable>(); root && root->SkipBtn)
      pressIfShown(root->SkipBtn->getComponent<Button>());
  }
  if (handler->FreeModeManager && handler->FreeModeManager->ContinueButton)
    pressIfShown(handler->FreeModeManager->ContinueButton->getComponent<Button>());
}

void HeadlessFreeRide::step() {
  HeadlessDriver(engine_, kFrameSeconds).step();
  pressButtons();
}

// The last step of the set-up shows the riding camera rig: it is up only if every step ran.
bool HeadlessFreeRide::setUpDone() const {
  const RunController* run = RunController::ofScene();
  return run && run->cameraRig() && run->cameraRig()->object().activeSelf();
}

bool HeadlessFreeRide::runToRiding(float timeLimit) {
  const Time& time = engine_.time();
  while (time.timeSinceLevelLoad() < timeLimit) {
    step();
    // Gives up at once on a failed set-up instead of stepping on to the time limit. Before
    // kSetUpCheckTime a missing camera rig proves nothing, so it is not looked at.
    if (time.timeSinceLevelLoad() >= kSetUpCheckTime && !setUpDone()) return false;
    const FreeModeHandler* handler = FreeModeHandler::Instance.get();
    if (handler && handler->FreeModeManager && handler->FreeModeManager->CanShowTime) return true;
  }
  return false;
}

FreeRideReport HeadlessFreeRide::run(float seconds) {
  FreeRideReport report;
  const Time& time = engine_.time();
  // Level time stands still in an ad break, so a limit in level time alone could leave the loop
  // running forever if a break never ended. The frame cap allows twice the ride's own frames plus
  // 6000 for each expected break and one more: 300 s gives 30000 frames before the ad allowance.
  const long long frameLimit =
      static_cast<long long>(seconds / kFrameSeconds) * 2 +
      kFramesPerAdBreak * (static_cast<long long>(seconds / FreemodeManager::kAdInterval) + 1);
  bool checked = false;
  for (long long frame = 0; frame < frameLimit && time.timeSinceLevelLoad() < seconds; ++frame) {
    step();
    // Checked once, on the first frame at or past one second. setUp turns true nowhere else, so
    // `seconds` has to reach that time for a ride to count as set up.
    if (!checked && time.timeSinceLevelLoad() >= kSetUpCheckTime) {
      checked = true;
      report.setUp = setUpDone();
      if (!report.setUp) break;
    }
  }
  report.simulatedSeconds = time.timeSinceLevelLoad();
  const FreeModeHandler* handler = FreeModeHandler::Instance.get();
  if (handler && handler->FreeModeManager) {
    const FreemodeManager& m = *handler->FreeModeManager;
    report.rideSeconds = m.GameTime;
    report.pickups = m.PickupsTaken;
    report.diamonds = m.Gems_Acquired;
    report.layoutsCompleted = m.SetsCompleted;
    report.layout = m.SequenceIndex;
    report.adBreaks = m.ads_watched;
  }
  if (handler && handler->BikeStyle) {
    const FreeRideBikeStyle& style = *handler->BikeStyle;
    report.touchBikeAtEnd = style.touchBikeRidden();
    report.profileBikeMetres = style.profileBikeMetres();
    report.touchBikeMetres = style.touchBikeMetres();
  }
  return report;
}

// Coins are not counted apart: they are the pickups that were not diamonds, so 12 pickups with 5
// diamonds give 7 coins. The "autopilot" key is present only when playerRide is filled.
std::string freeRideReportJson(const FreeRideReport& report) {
  nlohmann::json line = {
      {"mode", ModeNumber::FreeRide},
      {"level", 1},
      {"ended", report.setUp ? "time-limit" : "set-up-failed"},
      {"simulatedSeconds", report.simulatedSeconds},
      {"rideSeconds", report.rideSeconds},
      {"pickups", report.pickups},
      {"coins", report.pickups - report.diamonds},
      {"diamonds", report.diamonds},
      {"layoutsCompleted", report.layoutsCompleted},
      {"layout", report.layout},
      {"adBreaks", report.adBreaks},
      {"profile", {{"cashGained", report.gains.cash}, {"gemsGained", report.gains.gems}}},
      {"bikeStyles",
       {{"ridingAtEnd", report.touchBikeAtEnd ? "touchBike" : "profileBike"},
        {"profileBikeMetres", report.profileBikeMetres},
        {"touchBikeMetres", report.touchBikeMetres}}}};
  if (report.playerRide) {
    const FreeRideReport::PlayerRide& r = *report.playerRide;
    line["autopilot"] = {
        {"crashes", r.crashes}, {"respawns", r.respawns}, {"maxSpeed", r.maxSpeed}};
  }
  return line.dump();
}

int runHeadlessFreeRide(const LaunchOptions& options, std::ostream& out) {
  const std::unique_ptr<Engine> game = startHeadlessGame(options);
  if (!game) return 1;
  Engine& engine = *game;
  HeadlessFreeRide ride(engine);
  const PlayerPrefsManager_Script& profile = *PlayerPrefsManager_Script::_Instance;
  // Taken before the scene loads, so that the gains cover everything the ride changes in the
  // profile.
  const ProfileSnapshot before = ProfileSnapshot::of(profile);
  if (!ride.load(options.touchBike)) return 1;
  AutopilotRide* pilot = nullptr;
  // The autopilot needs the loaded scene and its run controller, hence after load and before the
  // first step of the ride.
  if (options.autopilot) {
    pilot = &AutopilotRide::ride(engine.scenes().activeScene(), RunController::ofSceneOrThrow());
  }
  FreeRideReport report = ride.run(options.seconds.value_or(HeadlessFreeRide::kDefaultSeconds));
  report.gains = ProfileGains::between(before, ProfileSnapshot::of(profile), ModeNumber::FreeRide);
  if (pilot && pilot->recorder) {
    report.playerRide = FreeRideReport::PlayerRide{
        pilot->recorder->crashes, pilot->recorder->respawns, pilot->recorder->maxSpeed};
  }
  out << freeRideReportJson(report) << '\n';
  return report.setUp ? 0 : 1;
}

}  // namespace dg
