/*
 * Runs the game in a window, for play, for a screenshot or for a measurement. The constructor sets
 * up the engine with its store, services and scenes; run() opens the window on the boot scene,
 * then goes to the main menu or to the chosen ride. Both ways share one engine and one runner, and
 * the scene active in the engine tells how far the start has come. open() must succeed first,
 * because the later steps run frames on the booted scene. Screenshots and frame-rate measurements
 * use a fixed frame length, so drawing speed does not change how much game time a frame covers.
 */
#include "launch/WindowedGame.h"

#include <SDL.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ostream>
#include <vector>

#include "content/BootScene.h"
#include "content/SceneRegistry.h"
#include "frontend/LevelSelectionUI_Controller.h"
#include "frontend/UIManager.h"
#include "launch/GameServices.h"
#include "launch/HeadlessFreeRide.h"
#include "launch/HeadlessRide.h"
#include "launch/InterfaceVariant.h"
#include "launch/StartupBench.h"
#include "launch/StartupClock.h"
#include "platform/app/WindowedRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/store/ProfileStore.h"
#include "riding/autopilot/AutopilotRide.h"
#include "state/Constants.h"
#include "state/RunController.h"

namespace dg {

namespace {

// The boot scene's services start on their first frames.
constexpr int kBootFrames = 2;
// Frames drawn before the timing starts: meshes and textures go up to the driver on first use.
constexpr int kWarmUpFrames = 60;
// Mode 2 (race), level 1: the ride startRide takes when the options name none.
constexpr RideChoice kFirstRace{2, 1};
// Frames the menu waits for the services to fix the interface variant and the consent panel
// to find its stored answer.
constexpr int kConsentFrames = 30;
// The menu scene shows its main menu a second after it opens; a ride chosen there waits it out.
constexpr float kMenuSettleSeconds = 1.2f;
// A start-up measurement that takes longer than this has met a screen that waits.
constexpr double kStartupLimitSeconds = 10.0;

// Real time from an arbitrary starting point, so only differences between two readings mean
// anything.
double secondsNow() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

// Takes its own copy to sort and rounds the position down, without interpolating: of 200 samples,
// 0.5 picks index 99, 0.9 picks 179 and 1.0 the last, 199. The list must not be empty, or size() -
// 1 wraps round.
double percentile(std::vector<double> sorted, double fraction) {
  std::sort(sorted.begin(), sorted.end());
  const size_t i = static_cast<size_t>(fraction * static_cast<double>(sorted.size() - 1));
  return sorted[i];
}

}  // namespace

std::string frameRateJson(const FrameRateReport& r) {
  const nlohmann::json line = {
      {"frames", r.frames},       {"width", r.width},       {"height", r.height},
      {"fps", r.framesPerSecond}, {"medianMs", r.medianMs}, {"slowestTenthMs", r.slowestTenthMs},
      {"slowestMs", r.slowestMs}, {"stepMs", r.stepMs},     {"presentMs", r.presentMs},
      {"drawMs", r.drawMs},       {"cameras", r.cameras},   {"triangles", r.triangles},
      {"drawCalls", r.drawCalls}};
  return line.dump();
}

WindowedGame::WindowedGame(const LaunchOptions& options, double mainSeconds)
    : options_(options), mainSeconds_(mainSeconds) {
  // The engine comes first because everything after it works on it. No window exists yet; open()
  // creates it.
  engine_ = std::make_unique<Engine>(EngineConfig{options_.seed, false});
  if (options_.touchButtons) engine_->input().setTouchScreen(true);
  engine_->setStore(openProfileStore(options_.profileDir, engine_->log()));
  installGameServices(*engine_, options_);
  registerGameScenes(engine_->scenes());
  runner_ = std::make_unique<WindowedRunner>(*engine_);
}

WindowedGame::~WindowedGame() {
  // The ride's listeners and the scene's objects go before the window and the engine.
  ride_.reset();
  freeRide_.reset();
  runner_.reset();
}

bool WindowedGame::open(std::string& error) {
  RunSettings settings;
  // When playing() is false, the run is silent and does not pause when its window loses the focus.
  settings.sound = playing();
  settings.pauseWhenUnfocused = playing();
  // A measurement wants every frame the machine can draw, not the display's refresh.
  settings.window.vsync = options_.benchFrames == 0;
  if (!runner_->open(settings, error)) return false;
  // Taken before the boot scene loads, so the window stage of the start-up report leaves that work
  // out.
  windowSeconds_ = secondsSinceProcessStart();
  if (!engine_->scenes().loadScene(std::string(kBootSceneName))) {
    error = "the boot scene did not load";
    return false;
  }
  runner_->runFrames(kBootFrames, kFixedFrameSeconds);
  return true;
}

// Leaves exactly one of freeRide_ and ride_ set, which skipToGo later uses to tell the two kinds
// of ride apart. The free ride is decided first, so fromMenu has no effect on it.
bool WindowedGame::startRide(std::string& error) {
  const RideChoice choice = options_.ride.value_or(kFirstRace);
  if (choice.mode == ModeNumber::FreeRide) {
    freeRide_ = std::make_unique<HeadlessFreeRide>(*engine_);
    if (freeRide_->load(options_.touchBike)) return true;
    error = "the free-ride scene did not load (see the log)";
    return false;
  }
  ride_ = std::make_unique<HeadlessRide>(*engine_);
  if (options_.fromMenu) return startRideFromMenu(choice, error);
  if (!ride_->load(choice.mode, choice.level)) {
    error = "the level scene of ride " + std::to_string(choice.mode) + ":" +
            std::to_string(choice.level) + " did not load (see the log)";
    return false;
  }
  return true;
}

// The level chosen on the level list of the main menu and played there, in the menu scene.
bool WindowedGame::startRideFromMenu(const RideChoice& choice, std::string& error) {
  // 0 means that no variant has been fixed in this run yet; the stored number is then used, or 1
  // when none is stored.
  if (Constants::UINumber == 0) {
    Constants::UINumber = engine_->store().getInt(Constants::UIRemoteKey, 1);
  }
  Constants::UINumber =
      chooseInterfaceVariant(options_.uiVariant, Constants::UINumber, engine_->log());
  if (!engine_->scenes().loadScene(menuSceneName())) {
    error = "the menu scene '" + menuSceneName() + "' did not load (see the log)";
    return false;
  }
  // The menu settles first: its main menu shows a second after it opens.
  runner_->runFrames(static_cast<int>(kMenuSettleSeconds / kFixedFrameSeconds), kFixedFrameSeconds);
  UIManager* navigator = UIManager::Instance.get();
  // The mode is set before the level list opens and a level is selected, as the level number alone
  // does not say which mode it belongs to.
  Constants::Current_Mode = choice.mode;
  if (navigator) navigator->CanvasTransition_Func("LevelSelection_Canvas");
  LevelSelectionUI_Controller* levels =
      navigator ? navigator->CanvasReferences.LevelSelectionUI_Controller_Script.get() : nullptr;
  // Without a navigator `levels` is null too, so the test stops before it reads CanvasName.
  if (!levels || navigator->CanvasName != "LevelSelection_Canvas") {
    error =
        "the menu scene's level list did not open (a first ride goes through the loading "
        "scene)";
    return false;
  }
  levels->SelectLevel_Func(choice.level);
  // Play_Func is left out when OneTap_Bool is set.
  if (!levels->OneTap_Bool) levels->Play_Func();
  // The ride takes on the scene the menu loaded; load() would load the level a second time.
  ride_->attach(choice.mode);
  return true;
}

bool WindowedGame::consentAnswered() {
  // The consent panel shows the boot scene's way on once it has its answer.
  return engine_->scenes().activeScene().find("LoadingScene") && Constants::UINumber != 0;
}

bool WindowedGame::startMenu(std::string& error) {
  // Steps one frame at a time so the wait ends as soon as the answer is there; if it is there
  // already, no frame is run.
  for (int frame = 0; frame < kConsentFrames && !consentAnswered(); ++frame) {
    runner_->runFrames(1, kFixedFrameSeconds);
  }
  if (!consentAnswered()) {
    error = "the consent panel waits for an answer";
    return false;
  }
  Constants::UINumber =
      chooseInterfaceVariant(options_.uiVariant, Constants::UINumber, engine_->log());
  // Set before the splash loads, as the splash leads on to this scene.
  Constants::SceneToLoad = Constants::MainMenuScene;
  const std::string splash = Constants::sceneName(Constants::SplashScene);
  if (!engine_->scenes().loadScene(splash)) {
    error = "the splash '" + splash + "' did not load (see the log)";
    return false;
  }
  return true;
}

std::string WindowedGame::menuSceneName() const {
  return Constants::sceneName(Constants::MainMenuScene);
}

// Steps frames until the named scene is active; false when the real time runs out or the player
// quits. A caller that has already drawn a frame passes its start as lastFrameStart, so that
// frame's time is counted in the first step.
bool WindowedGame::runUntilScene(const std::string& name, double realSecondsLimit,
                                 std::optional<double> lastFrameStart) {
  const double start = secondsNow();
  double last = lastFrameStart.value_or(start);
  while (engine_->scenes().activeSceneName() != name) {
    const double now = secondsNow();
    if (now - start > realSecondsLimit || engine_->application().quitRequested()) return false;
    // Game time follows real time, but by at most 0.1 s a frame: after a stall of 0.5 s the scene
    // still moves on by only 0.1 s.
    runner_->runFrames(1, static_cast<float>(std::min(now - last, 0.1)));
    last = now;
  }
  return true;
}

// False also when no ride has been started.
bool WindowedGame::skipToGo() {
  if (freeRide_) return freeRide_->runToRiding();
  return ride_ && ride_->runToGo();
}

void WindowedGame::addAutopilot() {
  // Needs the ride's scene to be loaded already, since the run controller is looked up in it and a
  // missing one throws.
  AutopilotRide::ride(engine_->scenes().activeScene(), RunController::ofSceneOrThrow());
  // Otherwise the ride would count as over once the computer riders are home.
  if (ride_) ride_->playerRides = true;
}

// `frames` must be above 0, as the averages divide by it; the callers here check that first.
FrameRateReport WindowedGame::measureFrameRate(int frames) {
  runner_->runFrames(kWarmUpFrames, kFixedFrameSeconds);
  std::vector<double> times;
  times.reserve(static_cast<size_t>(frames));
  FrameTimes spent;
  const double start = secondsNow();
  double last = start;
  for (int i = 0; i < frames; ++i) {
    runner_->runFrames(1, kFixedFrameSeconds);
    const double now = secondsNow();
    // Each sample runs from the end of one frame to the end of the next, so the samples leave no
    // gaps and add up to last - start.
    times.push_back((now - last) * 1000.0);
    last = now;
    const FrameTimes& t = runner_->lastFrameTimes();
    spent.step += t.step;
    spent.present += t.present;
    spent.draw += t.draw;
  }
  FrameRateReport r;
  // Seconds summed over the run become milliseconds per frame: 0.9 s over 300 frames gives 3 ms.
  r.stepMs = spent.step * 1000.0 / frames;
  r.presentMs = spent.present * 1000.0 / frames;
  r.drawMs = spent.draw * 1000.0 / frames;
  r.frames = frames;
  r.width = runner_->window().pixelWidth();
  r.height = runner_->window().pixelHeight();
  // The lower bound keeps the division finite if the clock did not advance.
  r.framesPerSecond = frames / std::max(last - start, 1e-9);
  r.medianMs = percentile(times, 0.5);
  // Nine tenths of the frames are about this fast or faster, so this is where the slowest tenth
  // begins, not its average.
  r.slowestTenthMs = percentile(times, 0.9);
  r.slowestMs = percentile(times, 1.0);
  // Read once after the last frame; unlike the times, these counts are not averaged over the run.
  const RenderStats& stats = runner_->renderer().stats();
  r.cameras = stats.cameras;
  r.triangles = stats.triangles;
  r.drawCalls = stats.drawCalls;
  return r;
}

// Returns the exit status: 0 for a normal end, including a player who quits on the start-up
// screens, and 1 when a step fails.
int WindowedGame::run(std::ostream& out, std::ostream& err) {
  std::string error;
  if (!open(error)) {
    err << "dunegrit: " << error << "\n";
    return 1;
  }
  // A player meets the start-up screens (consent, daily rewards) before anything else.
  if (playing()) {
    // Returns when the start-up screens are done or the player quits, so the quit has to be
    // checked before going on.
    runner_->run([this] { return bootScreensDone(engine_->scenes().activeScene()); });
    if (engine_->application().quitRequested()) return 0;
  }
  if (!options_.ride) return runMenu(out, err);
  if (!startRide(error)) {
    err << "dunegrit: " << error << "\n";
    return 1;
  }
  // Comes before the screenshot test because bench() saves a requested screenshot itself, after
  // measuring.
  if (options_.benchFrames > 0) return bench(out);
  if (options_.screenshot) return screenshot(err);
  if (options_.autopilot) addAutopilot();
  runner_->run();
  return 0;
}

int WindowedGame::runMenu(std::ostream& out, std::ostream& err) {
  if (options_.benchStartup) return benchStartup(out, err);
  std::string error;
  // A plain screenshot may go on without the consent answer and show the panel; a frame-rate
  // measurement may not, since it needs the menu.
  const bool startUpScreenOnly = options_.screenshot && options_.benchFrames == 0;
  if (!startMenu(error) && !startUpScreenOnly) {
    err << "dunegrit: " << error << "\n";
    return 1;
  }
  const bool measuring = options_.screenshot || options_.benchFrames > 0;
  if (!measuring) {
    runner_->run();
    return 0;
  }
  // A new player's screenshot shows the consent panel they meet first.
  if (consentAnswered() && !runUntilScene(menuSceneName())) {
    err << "dunegrit: the main menu did not open (see the log)\n";
    return 1;
  }
  // With both options set, the screenshot shows the menu after the measured frames, and
  // options_.frames is not used.
  if (options_.benchFrames > 0) {
    out << frameRateJson(measureFrameRate(options_.benchFrames)) << '\n';
  } else {
    runner_->runFrames(options_.frames, kFixedFrameSeconds);
  }
  if (!options_.screenshot) return 0;
  if (!runner_->saveScreenshot(*options_.screenshot, error)) {
    err << "dunegrit: " << error << "\n";
    return 1;
  }
  return 0;
}

int WindowedGame::benchStartup(std::ostream& out, std::ostream& err) {
  StartupReport report;
  report.mainSeconds = mainSeconds_;
  report.windowSeconds = windowSeconds_;
  // The limit counts from the start of the process, so time spent before main uses part of it. If
  // it runs out, startMenu below checks the answer again and reports the failure.
  while (!consentAnswered() && secondsSinceProcessStart() < kStartupLimitSeconds) {
    runner_->runFrames(1, kFixedFrameSeconds);
  }
  report.bootSeconds = secondsSinceProcessStart();
  std::string error;
  if (!startMenu(error)) {
    err << "dunegrit: " << error << "\n";
    return 1;
  }
  // Read only now, because startMenu settles the variant.
  report.uiVariant = Constants::UINumber;
  // As in play, the time the splash's first frame takes counts toward its wait.
  const double splashStart = secondsNow();
  runner_->runFrames(1, kFixedFrameSeconds);
  // Presenting at once puts the finished splash frame on the screen before its time is taken,
  // rather than with the next frame.
  runner_->presentNow();
  report.splashFrameSeconds = secondsSinceProcessStart();
  if (!runUntilScene(menuSceneName(), kStartupLimitSeconds, splashStart)) {
    err << "dunegrit: the main menu did not open (see the log)\n";
    return 1;
  }
  // The frame that switched the menu in drew it; it is shown once it is finished.
  report.menuBuiltSeconds = secondsSinceProcessStart();
  runner_->presentNow();
  report.firstMenuFrameSeconds = secondsSinceProcessStart();
  out << startupJson(report) << '\n';
  return 0;
}

int WindowedGame::screenshot(std::ostream& err) {
  // The autopilot is added before GO, so the bike is ridden from the start and the picture shows a
  // ride under way, options_.frames frames after GO.
  addAutopilot();
  if (!skipToGo()) {
    err << "dunegrit: the ride did not reach GO (see the log)\n";
    return 1;
  }
  runner_->runFrames(options_.frames, kFixedFrameSeconds);
  std::string error;
  if (!runner_->saveScreenshot(*options_.screenshot, error)) {
    err << "dunegrit: " << error << "\n";
    return 1;
  }
  return 0;
}

int WindowedGame::bench(std::ostream& out) {
  addAutopilot();
  // The countdown is stepped through first, so the measured frames show riding.
  if (!skipToGo()) return 1;
  out << frameRateJson(measureFrameRate(options_.benchFrames)) << '\n';
  // The JSON line is already written, so a failed save changes only the exit status.
  if (options_.screenshot) {
    std::string error;
    if (!runner_->saveScreenshot(*options_.screenshot, error)) return 1;
  }
  return 0;
}

}  // namespace dg
