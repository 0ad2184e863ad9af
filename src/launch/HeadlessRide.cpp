/*
 * Rides race, knockout, stunt and PVP levels without a window and reports each as a JSON line.
 * rideAndReport loads a level, runs it until ending names a reason, lets runResults play out the
 * results screen and prints the report. HeadlessRide::step advances one fixed frame and then
 * updates the shared flags (set-up checked or failed, GO time, player finished) that run, runToGo
 * and ending rely on. Nothing here clears those flags, so an object serves one ride. When the
 * scene was loaded by other means, attach takes the place of load.
 */
#include "launch/HeadlessRide.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <span>
#include <vector>

#include "content/pvp/PvpPortraits.h"
#include "frontend/SkipBtn.h"
#include "launch/CommandLine.h"
#include "launch/HeadlessFreeRide.h"
#include "launch/HeadlessGame.h"
#include "levelrun/GameManager.h"
#include "levelrun/GamePlayUI_Controller.h"
#include "levelrun/LevelManager_Script.h"
#include "levelrun/StartFinishScript.h"
#include "platform/core/Engine.h"
#include "platform/core/HeadlessDriver.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "pvp/AIMovementScript.h"
#include "pvp/AIMultiplayerHandler.h"
#include "pvp/OpponentDraw.h"
#include "pvp/PositionManager.h"
#include "riding/BikePosManager.h"
#include "riding/SetPieceTally.h"
#include "riding/autopilot/AutopilotRide.h"
#include "riding/autopilot/RideRecorder.h"
#include "riding/camSwitcher.h"
#include "state/Constants.h"
#include "state/PlayerPrefsManager_Script.h"
#include "state/RunController.h"

namespace dg {

namespace {

constexpr float kFrameSeconds = 1.0f / 50.0f;
// The set-up runs 0.5 s after the scene opens; by this level time it has run.
constexpr float kSetUpCheckTime = 1.0f;
// Level seconds the results may take after the finish: the podium's wait, the panel, the gem
// bonus, all slowed down at most to a fifth.
constexpr float kResultsLimit = 120.0f;
// Frames between looks for an introduction's skip button.
constexpr int kSkipLookEvery = 10;

bool knockedOut() {
  const GamePlayUI_Controller* screen = GamePlayUI_Controller::instance.get();
  return screen && screen->knockedOut();
}

}  // namespace

// The event is static and outlives this object, and the listener captures `this`; the destructor
// has to remove it, or a later finish would call into a destroyed ride.
HeadlessRide::HeadlessRide(Engine& engine) : engine_(engine) {
  finishListener_ = StartFinishScript::GameComplete_Event.add([this] { playerFinished_ = true; });
}

HeadlessRide::~HeadlessRide() {
  StartFinishScript::GameComplete_Event.remove(finishListener_);
}

bool HeadlessRide::load(int mode, int level) {
  const bool pvp = mode == ModeNumber::PVP;
  // Race to Stunt are taken as a run of consecutive mode numbers, with PVP let in separately. The
  // free ride is refused here and has its own runner.
  if ((mode < ModeNumber::Race || mode > ModeNumber::Stunt) && !pvp) {
    engine_.log().error("Mode " + std::to_string(mode) +
                        " has no headless ride (race 2, knockout 3, stunt 4, PVP 5)");
    return false;
  }
  // The choice goes into Constants before the scene loads, because the scene is picked by name
  // only and carries no mode or level of its own in the call.
  Constants::Current_Mode = mode;
  Constants::Current_Level = level;
  // A PVP level is chosen by its index; the opponent is the one Constants holds.
  if (pvp) Constants::CurrentMultiplayerLevel = level - 1;
  if (PlayerPrefsManager_Script::_Instance) {
    Constants::Current_Bike = PlayerPrefsManager_Script::_Instance->GetCurrentBike_Func();
  }
  // The interface variant is fixed on the first run: the stored one, else the first.
  if (Constants::UINumber == 0) {
    Constants::UINumber = engine_.store().getInt(Constants::UIRemoteKey, 1);
  }
  const std::string name =
      Constants::sceneName(pvp ? Constants::PVPModeScene : Constants::GamePlayScene);
  if (!engine_.scenes().loadScene(name) || engine_.scenes().activeSceneName() != name) return false;
  attach(mode);
  return true;
}

// Only notes which mode and level are being ridden; it loads nothing and expects Constants to hold
// the level already.
void HeadlessRide::attach(int mode) {
  mode_ = mode;
  level_ = currentLevel();
}

// Undoes the shift made in load: PVP level 3 is held as index 2 and reported as 3 again.
int HeadlessRide::currentLevel() const {
  return mode_ == ModeNumber::PVP ? Constants::CurrentMultiplayerLevel + 1
                                  : Constants::Current_Level;
}

void HeadlessRide::step() {
  HeadlessDriver(engine_, kFrameSeconds).step();
  const Time& time = engine_.time();
  // Done once per ride. The level is read again here because the set-up may have changed the
  // number that was asked for.
  if (!setUpChecked_ && time.timeSinceLevelLoad() >= kSetUpCheckTime) {
    setUpChecked_ = true;
    setUpFailed_ = !rideSetUp();
    level_ = currentLevel();
  }
  const AIMultiplayerHandler* race = AIMultiplayerHandler::Instance.get();
  // A PVP finish is picked up by polling the race, beside the finish event that the constructor
  // listens to.
  if (race && race->raceFinished()) playerFinished_ = true;
  // Latched on the first frame that sees the race started, so later frames cannot move the zero
  // point of the race times.
  if (!goTime_ && raceStarted()) goTime_ = time.timeSinceLevelLoad();
  // Searching the whole scene for skip buttons is wasted work on most frames, so it is done on
  // every tenth and stops for good once GO is noted.
  if (skipIntroductions && !goTime_ && time.frameCount() % kSkipLookEvery == 0) pressSkipButtons();
}

void HeadlessRide::pressSkipButtons() {
  for (SkipBtn* skip : engine_.scenes().activeScene().findObjectsOfType<SkipBtn>()) {
    if (skip->Skipbtn && skip->Skipbtn->accepts()) skip->Skipbtn->click();
  }
}

bool HeadlessRide::runToGo(float timeLimit) {
  while (!goTime_ && !setUpFailed_ && engine_.time().timeSinceLevelLoad() < timeLimit) step();
  return goTime_.has_value() && !setUpFailed_;
}

RideReport HeadlessRide::run(float timeLimit) {
  RideReport report;
  report.mode = mode_;
  const Time& time = engine_.time();
  // Finishing slows the game down, so allow more frames than the limit takes at full speed.
  const long long frameLimit = static_cast<long long>(timeLimit / kFrameSeconds) * 4;
  std::optional<RideEnd> end;
  // The frame cap ends the loop even if level time hardly moves: a limit of 60 s allows 60 * 50 *
  // 4 = 12000 frames.
  for (long long frame = 0; frame < frameLimit && !end; ++frame) {
    step();
    const double now = time.timeSinceLevelLoad();
    // Comes before ending, so a rider who gets home in this very frame is in the report when
    // ending asks whether all are done.
    if (goTime_) noteFinishers(report, static_cast<float>(now - *goTime_));
    end = ending(report, now, timeLimit);
  }
  // Running out of frames leaves `end` empty and counts as the time limit too.
  report.ended = end.value_or(RideEnd::TimeLimit);
  // The level ridden: a number beyond the mode's levels was brought into range (and logged).
  report.level = level_;
  report.playerFinished = playerFinished_;
  report.simulatedSeconds = time.timeSinceLevelLoad();
  // Counted from GO, not from the scene's opening: GO at 8 s and an end at 95 s give 87 s. A ride
  // that never started has 0.
  report.raceSeconds = goTime_ ? report.simulatedSeconds - *goTime_ : 0.0;
  if (mode_ == ModeNumber::PVP) report.opponent = opponentName();
  fillReport(report);
  return report;
}

std::optional<RideEnd> HeadlessRide::ending(const RideReport& report, double now,
                                            float timeLimit) const {
  // The order sets which reason wins when several hold in one frame. A failed set-up comes first,
  // and a finish on the very frame of the limit still counts as a finish.
  if (setUpFailed_) return RideEnd::SetUpFailed;
  if (playerFinished_) return RideEnd::PlayerFinished;
  if (knockedOut()) return RideEnd::KnockedOut;
  // With a rider on the player's bike the ride goes on after the computer riders are home, since
  // the player may still finish.
  if (goTime_ && !playerRides && allRidersDone(report)) return RideEnd::AiFinished;
  if (now >= timeLimit) return RideEnd::TimeLimit;
  return std::nullopt;
}

// The last step of the set-up shows the riding camera rig: it is up only if every step ran.
bool HeadlessRide::rideSetUp() const {
  const RunController* run = RunController::ofScene();
  return run && run->cameraRig() && run->cameraRig()->object().activeSelf();
}

bool HeadlessRide::raceStarted() const {
  const PositionManager* standings = PositionManager::Instance.get();
  // Without standings in the scene the race counts as not started, so goTime_ stays empty and no
  // finishers are noted.
  return standings && standings->GameGo_Bool;
}

// The computer riders of the ride: the level run's first AiCount, or the PVP opponent.
std::span<const AIBIKES_CLASS> HeadlessRide::computerRiders() const {
  if (const GameManager* manager = GameManager::Instance.get(); manager && manager->LevelManager) {
    // Clamped at both ends: an AiCount of -1 gives no riders, and 6 with only 5 records gives 5,
    // so first() stays within the vector.
    const size_t count = std::min<size_t>(
        static_cast<size_t>(std::max(manager->LevelManager->CurrentLevel_OBJ.AiCount, 0)),
        manager->Ai_Bikes_OBJ.size());
    // The span looks into the manager's own vector, so it must not be kept across a scene change.
    return std::span(manager->Ai_Bikes_OBJ).first(count);
  }
  if (const AIMultiplayerHandler* race = AIMultiplayerHandler::Instance.get()) {
    const int index = Constants::OpponentIndex;
    if (index >= 0 && index < static_cast<int>(race->Ai_Bikes_OBJ.size()))
      return std::span(race->Ai_Bikes_OBJ).subspan(static_cast<size_t>(index), 1);
  }
  return {};
}

// The PVP race's opponent, named as the lobby names it.
std::optional<std::string> HeadlessRide::opponentName() const {
  const int index = Constants::OpponentIndex;
  if (index < 0 || index >= static_cast<int>(Constants::OpponentsName.size())) return std::nullopt;
  return std::string(Constants::OpponentsName[static_cast<size_t>(index)]);
}

// Where the computer riders are home on a half-lap level: the leg of the route that crosses
// the half finish gate. They ride on round the whole lap, so their laps do not tell.
void HeadlessRide::findHalfFinish(const GameManager& manager) {
  // Set before the early returns, so riderHome can dereference it whichever way this ends. An
  // index below zero there means that there is no half finish.
  halfFinish_ = HalfFinish{};
  // An exact comparison works here because 0.5 has an exact float value.
  if (manager.LevelManager->CurrentLevel_OBJ.Laps != 0.5f) return;
  const int track = manager.Environment_Mode_No;
  // The track number is 1-based and the vector 0-based, hence the range test and the minus one
  // below.
  if (track < 1 || track > static_cast<int>(manager.EnvironmentClass_OBJ.size())) return;
  const Environment_Class& e = manager.EnvironmentClass_OBJ[static_cast<size_t>(track - 1)];
  if (!e.HalfStartFinishObject || e.Waypoints.size() < 2) return;
  const Vec3 gate = e.HalfStartFinishObject->node().position();
  auto point = [&](size_t i) { return e.Waypoints[i]->position(); };
  size_t nearest = 0;
  for (size_t i = 1; i < e.Waypoints.size(); ++i) {
    if (distance(point(i), gate) < distance(point(nearest), gate)) nearest = i;
  }
  const size_t count = e.Waypoints.size();
  // The first route point past the gate; the leg to it crosses the gate.
  const Vec3 onward = point((nearest + 1) % count) - point(nearest);
  // The nearest point may lie on either side of the gate. Along a straight leg with the gate at
  // 10, a nearest point at 8 with the next at 20 gives (8 - 10) * 12 < 0, so the point past the
  // gate is the next one. A nearest point at 11 gives a positive product and is itself past.
  const size_t past = dot(point(nearest) - gate, onward) < 0.0f ? nearest + 1 : nearest;
  // Either case would need the leg that joins the route's end to its start. `past - 1` has no
  // valid index for 0, and `past` has none at count, so no half finish is set.
  if (past == 0 || past >= count) return;
  halfFinish_->index = static_cast<int>(past);
  halfFinish_->gate = gate;
  // Points along the leg in riding direction; riderHome uses only the sign of a product with it,
  // so it needs no normalising.
  halfFinish_->direction = point(past) - point(past - 1);
}

// Home once its laps are done or, on a half-lap level, once across the half finish gate.
bool HeadlessRide::riderHome(const AIMovementScript& driver) const {
  // The test for a positive Max_Laps keeps a rider with no lap target from counting as home at
  // zero laps.
  if (driver.Max_Laps > 0.0f && driver.Current_Laps >= driver.Max_Laps) return true;
  const HalfFinish& h = *halfFinish_;
  if (h.index < 0) return false;
  // A completed lap must be asked about as well, because WP_Index may be small again on the next
  // lap although the gate was crossed long ago.
  if (driver.Current_Laps > 0.0f || driver.WP_Index > h.index) return true;
  // On the crossing leg itself the index cannot tell, as the leg starts before the gate. The sign
  // does: with the gate at 10 and riding towards 20, a rider at 9 gives a negative product and is
  // not home, one at 12 is.
  return driver.WP_Index == h.index && dot(driver.node().position() - h.gate, h.direction) >= 0.0f;
}

void HeadlessRide::noteFinishers(RideReport& report, float raceTime) {
  // The half finish is worked out once, on the first call after GO, and kept for the rest of the
  // ride.
  if (!halfFinish_) {
    // A PVP race is ridden in whole laps: no half finish.
    const GameManager* manager = GameManager::Instance.get();
    if (manager && manager->LevelManager)
      findHalfFinish(*manager);
    else
      halfFinish_ = HalfFinish{};
  }
  const std::span<const AIBIKES_CLASS> records = computerRiders();
  // run passes the same report each frame, and resizing to an unchanged count keeps the entries,
  // which is how finish times survive from frame to frame.
  report.riders.resize(records.size());
  for (size_t k = 0; k < records.size(); ++k) {
    const AIBIKES_CLASS& record = records[k];
    RideReport::Rider& rider = report.riders[k];
    rider.name = record.AIBike_Name;
    const AIMovementScript* driver = record.AIMovementScript_REF.get();
    // A record without a driver keeps its name but never gets a finish time, so allRidersDone
    // stays false while it is in the list.
    if (!driver) continue;
    rider.laps = driver->Current_Laps;
    rider.maxLaps = driver->Max_Laps;
    // Only the first frame at home is recorded, so a rider enters finishingOrder once. Riders who
    // get home in the same frame share a time and are listed in record order.
    if (!rider.finishTime && riderHome(*driver)) {
      rider.finishTime = raceTime;
      report.finishingOrder.push_back(rider.name);
    }
  }
}

bool HeadlessRide::allRidersDone(const RideReport& report) const {
  // all_of is true for an empty list, so without this test a ride with no computer riders would
  // end as AiFinished right at GO.
  return !report.riders.empty() &&
         std::all_of(report.riders.begin(), report.riders.end(),
                     [](const RideReport::Rider& r) { return r.finishTime.has_value(); });
}

void HeadlessRide::fillReport(RideReport& report) const {
  const PositionManager* standings = PositionManager::Instance.get();
  if (!standings || !standings->BikePosManager_PlayerREFs) return;
  // The final place and time count once the player has finished; otherwise the report shows the
  // standing at the moment the ride stopped.
  const int place = report.playerFinished ? standings->FinalPosition
                                          : standings->BikePosManager_PlayerREFs->Current_Pos;
  if (place > 0) report.playerPlace = place;  // stunt rides have no place until they finish
  report.playerTime = report.playerFinished ? standings->FinalTime : standings->GameTime;
}

void HeadlessRide::runResults(RideReport& report, const ProfileSnapshot& before) {
  // Other endings have no results to wait for and leave report.result empty. The campaign depends
  // on that: with a result it presses RETRY, without one it restarts from the pause panel.
  if (report.ended != RideEnd::PlayerFinished && report.ended != RideEnd::KnockedOut) return;
  if (AIMultiplayerHandler::Instance) {
    runPvpResults(report, before);
    return;
  }
  const GamePlayUI_Controller* screen = GamePlayUI_Controller::instance.get();
  if (!screen) return;
  const double end = engine_.time().timeSinceLevelLoad() + kResultsLimit;
  // Only a finish is waited out; a knocked-out player's result is read at once. The frames are
  // stepped on the driver directly, so the ride's own flags and level stay as run left them.
  while (report.ended == RideEnd::PlayerFinished && !screen->resultsDone() &&
         engine_.time().timeSinceLevelLoad() < end) {
    HeadlessDriver(engine_, kFrameSeconds).step();
  }
  RideReport::Result result;
  // The screen's win flag alone is not enough: a knocked-out ride is reported as lost, with 0
  // stars, whatever the flag says.
  result.won = screen->GameWin_Bool && report.ended == RideEnd::PlayerFinished;
  result.stars = result.won ? screen->StarsEarned : 0;
  result.gains = ProfileGains::between(
      before, ProfileSnapshot::of(*PlayerPrefsManager_Script::_Instance), mode_);
  report.result = result;
}

// The PVP race's results are done when the result screen offers its continue button.
void HeadlessRide::runPvpResults(RideReport& report, const ProfileSnapshot& before) {
  const AIMultiplayerHandler& race = *AIMultiplayerHandler::Instance;
  const double end = engine_.time().timeSinceLevelLoad() + kResultsLimit;
  auto done = [&race] { return race.ContinueButton && race.ContinueButton->activeSelf(); };
  while (!done() && engine_.time().timeSinceLevelLoad() < end) {
    HeadlessDriver(engine_, kFrameSeconds).step();
  }
  RideReport::Result result;
  // Stars are not set for a PVP race and keep the default of the Result.
  result.won = race.IsLevelComplete;
  result.gains = ProfileGains::between(
      before, ProfileSnapshot::of(*PlayerPrefsManager_Script::_Instance), mode_);
  report.result = result;
  // Read after the results have run, so it shows the level the game has moved to by then, again as
  // a 1-based number.
  report.nextPvpLevel = Constants::CurrentMultiplayerLevel + 1;
}

// These strings are the values of "ended" in the printed JSON line, so changing one changes the
// output format.
std::string_view rideEndText(RideEnd end) {
  switch (end) {
    case RideEnd::PlayerFinished:
      return "player-finished";
    case RideEnd::KnockedOut:
      return "knocked-out";
    case RideEnd::AiFinished:
      return "ai-finished";
    case RideEnd::TimeLimit:
      return "time-limit";
    case RideEnd::SetUpFailed:
      return "set-up-failed";
  }
  return "unknown";
}

std::ostream& operator<<(std::ostream& out, RideEnd end) {
  return out << rideEndText(end);
}

std::string rideReportJson(const RideReport& report) {
  nlohmann::json riders = nlohmann::json::array();
  for (const RideReport::Rider& r : report.riders) {
    nlohmann::json rider = {{"name", r.name}, {"laps", r.laps}, {"maxLaps", r.maxLaps}};
    // An unfinished rider gets an explicit null, so the key is there for every rider.
    rider["finishTime"] = r.finishTime ? nlohmann::json(*r.finishTime) : nlohmann::json();
    riders.push_back(rider);
  }
  // Stays null when fillReport found no standings, which tells "no data" apart from a player
  // without a place.
  nlohmann::json player;
  if (report.playerTime) {
    player = {
        {"place", report.playerPlace ? nlohmann::json(*report.playerPlace) : nlohmann::json()},
        {"time", *report.playerTime},
        {"finished", report.playerFinished}};
  }
  const nlohmann::json line = {{"mode", report.mode},
                               {"level", report.level},
                               {"aiRiders", riders},
                               {"finishingOrder", report.finishingOrder},
                               {"player", player},
                               {"ended", std::string(rideEndText(report.ended))},
                               {"raceSeconds", report.raceSeconds},
                               {"setPieces", report.setPieces}};
  nlohmann::json full = line;
  if (report.opponent) {
    // A winner is named only when the player finished with a place: place 1 gives "player",
    // another place "opponent", and an unfinished race null.
    const bool finished = report.playerFinished && report.playerPlace;
    nlohmann::json pvp = {{"opponent", *report.opponent}};
    pvp["winner"] = finished ? nlohmann::json(*report.playerPlace == 1 ? "player" : "opponent")
                             : nlohmann::json();
    pvp["nextLevel"] =
        report.nextPvpLevel ? nlohmann::json(*report.nextPvpLevel) : nlohmann::json();
    full["pvp"] = pvp;
  }
  if (report.playerRide) {
    const RideReport::PlayerRide& r = *report.playerRide;
    full["autopilot"] = {
        {"crashes", r.crashes}, {"respawns", r.respawns}, {"maxSpeed", r.maxSpeed}};
  }
  if (report.result) {
    const RideReport::Result& r = *report.result;
    full["result"] = {{"won", r.won}, {"stars", r.stars}};
    full["profile"] = {{"cashGained", r.gains.cash},
                       {"gemsGained", r.gains.gems},
                       {"levelsGained", r.gains.levels},
                       {"unlocked", r.gains.unlocked}};
  }
  return full.dump();
}

void drawPvpOpponent(Engine& engine) {
  // The draw takes its numbers from the engine's random source and is bounded by the sizes of the
  // name and flag lists.
  OpponentDraw::draw(engine.random(), Constants::OpponentsName.size(), PvpPortraits::flags().size())
      .choose();
}

namespace {

// Rides one level on the engine and prints its line; none when the level scene did not load.
std::optional<RideEnd> rideAndReport(Engine& engine, const RideChoice& choice,
                                     const LaunchOptions& options, std::ostream& out) {
  HeadlessRide ride(engine);
  const ProfileSnapshot before = ProfileSnapshot::of(*PlayerPrefsManager_Script::_Instance);
  // From the seeded source, so a seeded ride meets the same opponent every time.
  if (choice.mode == ModeNumber::PVP) drawPvpOpponent(engine);
  // The opponent has to be drawn by now, since load leaves Constants' choice alone and the scene
  // is built with it.
  if (!ride.load(choice.mode, choice.level)) return std::nullopt;
  AutopilotRide* pilot = nullptr;
  if (options.autopilot) {
    pilot = &AutopilotRide::ride(engine.scenes().activeScene(), RunController::ofSceneOrThrow());
    // Keeps run from stopping as soon as the computer riders are home.
    ride.playerRides = true;
  }
  RideReport report = ride.run(options.seconds.value_or(HeadlessRide::kDefaultTimeLimit));
  // Tallied before runResults steps the scene further, so the figure belongs to the ride and not
  // to the results sequence.
  report.setPieces = setPiecesRidden(engine.scenes().activeScene());
  if (pilot && pilot->recorder) {
    report.playerRide = RideReport::PlayerRide{pilot->recorder->crashes, pilot->recorder->respawns,
                                               pilot->recorder->maxSpeed};
  }
  ride.runResults(report, before);
  out << rideReportJson(report) << '\n';
  return report.ended;
}

}  // namespace

int runHeadlessRide(const LaunchOptions& options, std::ostream& out) {
  // Decided before an engine is started here, because the free-ride runner starts its own.
  if (options.ride->mode == ModeNumber::FreeRide) return runHeadlessFreeRide(options, out);
  const std::unique_ptr<Engine> game = startHeadlessGame(options);
  if (!game) return 1;
  std::vector<RideChoice> rides{*options.ride};
  rides.insert(rides.end(), options.laterRides.begin(), options.laterRides.end());
  int status = 0;
  for (const RideChoice& choice : rides) {
    const std::optional<RideEnd> end = rideAndReport(*game, choice, options, out);
    // A level that does not load ends the whole run, while a failed set-up only marks the exit
    // status and lets the remaining rides go on. A lost or timed-out ride still leaves the status
    // at 0.
    if (!end) return 1;
    if (*end == RideEnd::SetUpFailed) status = 1;
  }
  return status;
}

}  // namespace dg
