// The game as a player starts it, in a real window on the virtual X server: the splash, the
// main menu, mode and level selection, race level 1 to GO in the menu scene itself, the ride
// finished by the autopilot and the way home to the main menu without a scene load, in both
// interface variants; in variant 1 the PVP card then opens the PVP lobby.
// The buttons are pressed through the window's own events (the mouse and a touch in
// variant 1, touches and the keyboard in variant 2), found where the player sees them. A picture of
// every screen is kept in the build folder ("menus_v<variant>_<screen>.png").
//
// Without an X server (DISPLAY unset) the tests are skipped: CI runs them under xvfb-run.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "content/BootScene.h"
#include "content/data/DataDirectory.h"
#include "frontend/UIManager.h"
#include "launch/WindowedGame.h"
#include "levelrun/GamePlayUI_Controller.h"
#include "platform/app/PngFile.h"
#include "platform/app/Window.h"
#include "platform/app/WindowedRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/HeadlessDriver.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "pvp/PositionManager.h"
#include "riding/autopilot/AutopilotRide.h"
#include "state/Constants.h"
#include "state/RunController.h"
#include "support/FreshRideState.h"

namespace dg {
namespace {

constexpr float kFrame = WindowedGame::kFixedFrameSeconds;

class MenusInWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs an X server (runs under xvfb-run)";
    DataDirectory::setBuiltInDefault(std::filesystem::path(__FILE__).parent_path() / "../../data");
  }
  void TearDown() override { game.reset(); }

  // Opens the window on the splash of the variant, for a player who has ridden before.
  void start(int variant) {
    variant_ = variant;
    LaunchOptions options;
    options.profileDir = state.profileDir().string();
    options.uiVariant = variant;
    // As a screenshot run: silent, and it never pauses when the window loses focus.
    options.screenshot = (state.profileDir() / "unused.png").string();
    game = std::make_unique<WindowedGame>(options);
    std::string error;
    ASSERT_TRUE(game->open(error)) << error;
    game->engine().store().setInt(Constants::FirstDayKey, 1);
  }
  // The boot scene's start-up screens, answered as a new player does: the consent, then the
  // day's prize when one is ready. Then on to the splash.
  void answerStartUpScreens(bool byTouch) {
    ASSERT_TRUE(framesUntil([&] { return shown("ACCEPTButton"); }, 30));
    picture("00_consent");
    byTouch ? tap("ACCEPTButton") : click("ACCEPTButton");
    frames(3);
    if (shown("CLAIMButton")) {
      picture("00_daily_prize");
      byTouch ? tap("CLAIMButton") : click("CLAIMButton");
      frames(3);
      if (shown("CLOSEButton")) byTouch ? tap("CLOSEButton") : click("CLOSEButton");
    }
    ASSERT_TRUE(framesUntil([&] { return bootScreensDone(scene()); }, 600));
    std::string error;
    ASSERT_TRUE(game->startMenu(error)) << error;
  }

  Scene& scene() { return game->engine().scenes().activeScene(); }
  std::string sceneName() { return game->engine().scenes().activeSceneName(); }
  void frames(int n) { game->runner().runFrames(n, kFrame); }
  // Draws frames until the condition holds; whether it did within the limit.
  bool framesUntil(const std::function<bool()>& done, int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      frames(1);
    }
    return done();
  }
  bool shown(const std::string& name) {
    const SceneObject* o = scene().find(name);
    return o && o->activeInHierarchy();
  }
  std::string canvas() { return UIManager::Instance ? UIManager::Instance->CanvasName : ""; }

  void picture(const std::string& screen) {
    const std::string file = "menus_v" + std::to_string(variant_) + "_" + screen + ".png";
    std::string error;
    EXPECT_TRUE(game->runner().saveScreenshot(file, error)) << error;
  }

  // Where the named element is drawn, in window coordinates (origin at the top left).
  SDL_Point onScreen(const std::string& name) {
    const SceneObject* element = scene().find(name);
    EXPECT_TRUE(element && element->activeInHierarchy()) << name << " is not on the screen";
    if (!element) return {0, 0};
    const Canvas& canvasOf = *element->getComponentInParent<Canvas>();
    Window& window = game->runner().window();
    const Vec2 screen{static_cast<float>(window.pixelWidth()),
                      static_cast<float>(window.pixelHeight())};
    const Rect r = element->getComponent<RectTransform>()->canvasRect(canvasOf.size(screen));
    const float scale = canvasOf.scaleFactor(screen);
    const Vec2 centre = r.center() * scale;
    return {static_cast<int>(centre.x), window.pixelHeight() - static_cast<int>(centre.y)};
  }
  void push(SDL_Event event) {
    event.common.timestamp = SDL_GetTicks();
    SDL_PushEvent(&event);
  }
  // An ad card over the game (the ad network fills some requests): it is closed as a player
  // closes it, once its countdown lets the button be pressed.
  void dismissAds() {
    if (!shown("AdCard")) return;
    if (!adSeen_) picture("ad_card");
    adSeen_ = true;
    const auto closable = [&] {
      const SceneObject* close = scene().find("CLOSEButton");
      const SceneObject* thanks = scene().find("NO THANKSButton");
      const SceneObject* button = close ? close : thanks;
      return button && button->getComponent<Button>()->interactable;
    };
    const Uint32 start = SDL_GetTicks();
    while (!closable() && SDL_GetTicks() - start < 30000) frames(1);
    pressClose(scene().find("CLOSEButton") ? "CLOSEButton" : "NO THANKSButton");
  }
  void pressClose(const std::string& name) { pointerAt(name); }
  // A click of the left mouse button on the element.
  void click(const std::string& name) {
    dismissAds();
    pointerAt(name);
  }
  void pointerAt(const std::string& name) {
    const SDL_Point at = onScreen(name);
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = game->runner().window().id();
    e.motion.x = at.x, e.motion.y = at.y;
    push(e);
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event b{};
      b.type = type;
      b.button.windowID = game->runner().window().id();
      b.button.button = SDL_BUTTON_LEFT;
      b.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      b.button.clicks = 1;
      b.button.x = at.x, b.button.y = at.y;
      push(b);
      frames(1);
    }
    frames(1);
  }
  // A tap of one finger on the element.
  void tap(const std::string& name) {
    dismissAds();
    const SDL_Point at = onScreen(name);
    Window& window = game->runner().window();
    for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
      SDL_Event f{};
      f.type = type;
      f.tfinger.touchId = 1;
      f.tfinger.fingerId = 7;
      f.tfinger.x = static_cast<float>(at.x) / static_cast<float>(window.pixelWidth());
      f.tfinger.y = static_cast<float>(at.y) / static_cast<float>(window.pixelHeight());
      push(f);
      frames(1);
    }
    frames(1);
  }
  void key(SDL_Scancode code) {
    dismissAds();
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event k{};
      k.type = type;
      k.key.windowID = game->runner().window().id();
      k.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
      k.key.keysym.scancode = code;
      k.key.keysym.sym = SDL_GetKeyFromScancode(code);
      push(k);
      frames(1);
    }
    frames(1);
  }

  std::string chosen() {
    const Button* b = scene().system<UiSystem>().events().selected();
    return b ? b->object().name() : "";
  }
  // Arrow presses (down, then right, by turns) until the named button is chosen.
  bool keyTo(const std::string& name) {
    for (int i = 0; i < 8 && chosen() != name; ++i) {
      key(i % 2 == 0 ? SDL_SCANCODE_DOWN : SDL_SCANCODE_RIGHT);
    }
    return chosen() == name;
  }

  // From the splash to the main menu, its canvas shown and the camera's fly-in over.
  void reachMainMenu() {
    ASSERT_TRUE(framesUntil([&] { return shown("Splash_Canvas"); }, 5));
    picture("01_splash");
    // The splash of variant 2 offers its app-open ad after ten seconds.
    ASSERT_TRUE(framesUntil(
        [&] {
          dismissAds();
          return sceneName() == game->menuSceneName();
        },
        3000))
        << sceneName();
    ASSERT_TRUE(framesUntil([&] { return shown("Play_Button"); }, 120));
    frames(200);
    dismissAds();
    picture("02_main_menu");
  }
  // The ride in the menu scene, on the gameplay canvas: the level's introduction (a first
  // viewing has no skip button), the countdown to GO, then the ride finished by the autopilot
  // (stepped without drawing) and its results, up to the result panel's buttons.
  void rideToTheFinish() {
    ASSERT_EQ(canvas(), "GamePlay_Canvas");
    ASSERT_EQ(sceneName(), game->menuSceneName()) << "no scene is loaded for the ride";
    menuNavigator_ = UIManager::Instance.get();
    AutopilotRide::ride(scene(), RunController::ofSceneOrThrow());
    frames(120);
    picture("08_ride_introduction");
    HeadlessDriver driver(game->engine());
    ASSERT_TRUE(driver.runUntil(
        [] { return PositionManager::Instance && PositionManager::Instance->GameGo_Bool; }, 120.0f))
        << "the countdown reaches GO";
    frames(30);
    picture("08_ride_go");
    const auto resultsDone = [] {
      const GamePlayUI_Controller* results = GamePlayUI_Controller::instance.get();
      return results && results->resultsDone();
    };
    ASSERT_TRUE(driver.runUntil([&] { return resultsDone() || shown("AdCard"); }, 600.0f))
        << "the autopilot finishes the ride";
    // The results may open with an interstitial ad over the game, closed as a player does.
    ASSERT_TRUE(framesUntil(
        [&] {
          dismissAds();
          return resultsDone();
        },
        1200))
        << "the results screen is done";
    frames(5);
    picture("09_ride_result");
  }
  void backAtTheMainMenu() {
    ASSERT_TRUE(framesUntil([&] { return shown("Play_Button"); }, 120));
    EXPECT_EQ(canvas(), "MainMenu_Canvas");
    EXPECT_EQ(UIManager::Instance.get(), menuNavigator_) << "home stays in the menu scene";
    EXPECT_TRUE(shown("MainMenuLiveScene"));
    frames(60);
    dismissAds();
    picture("10_home");
  }

  testing::FreshRideState state;  // declared first: it outlives the game
  std::unique_ptr<WindowedGame> game;
  int variant_ = 1;
  bool adSeen_ = false;
  const UIManager* menuNavigator_ = nullptr;
};

TEST_F(MenusInWindow, VariantOneWithTheMouseAndATouchFromTheSplashToARideAndHome) {
  start(1);
  answerStartUpScreens(false);
  reachMainMenu();

  click("Exit_Button");
  ASSERT_TRUE(shown("Exit_Panel"));
  picture("03_exit_question");
  click("ExitNo_Button");
  ASSERT_FALSE(shown("Exit_Panel"));
  for (const auto& [button, screen] :
       {std::pair{"Settings_Button", "04_settings"}, std::pair{"Garage_Button", "04_garage"},
        std::pair{"Rider_Button", "04_rider"}}) {
    click(button);
    frames(2);
    picture(screen);
    click("Back_Button");
    ASSERT_EQ(canvas(), "MainMenu_Canvas") << screen;
  }

  click("Play_Button");
  ASSERT_EQ(canvas(), "ModeSelection_Canvas");
  picture("05_modes");
  tap("RaceMode_Card");
  ASSERT_EQ(canvas(), "LevelSelection_Canvas");
  EXPECT_EQ(Constants::Current_Mode, 2);
  frames(2);
  picture("06_levels");
  click("Level1_Card");
  EXPECT_EQ(Constants::Current_Level, 1);
  rideToTheFinish();
  click("HOMEButton");
  backAtTheMainMenu();

  // The PVP card opens the PVP lobby.
  click("Play_Button");
  ASSERT_EQ(canvas(), "ModeSelection_Canvas");
  click("PVPMode_Card");
  ASSERT_TRUE(game->runUntilScene(Constants::sceneName(Constants::PVPModeLoadingScene), 20.0))
      << sceneName();
  frames(5);
  picture("11_pvp_lobby");
}

TEST_F(MenusInWindow, VariantTwoWithTheKeyboardFromTheSplashToARideAndHome) {
  start(2);
  answerStartUpScreens(true);
  reachMainMenu();

  key(SDL_SCANCODE_ESCAPE);
  ASSERT_TRUE(shown("Exit_Panel")) << "the back key on the main menu asks to quit";
  picture("03_exit_question");
  key(SDL_SCANCODE_ESCAPE);
  ASSERT_FALSE(shown("Exit_Panel"));
  key(SDL_SCANCODE_RIGHT);  // the first key chooses PLAY, the next ones move on
  EXPECT_EQ(chosen(), "Play_Button");
  key(SDL_SCANCODE_RIGHT);
  key(SDL_SCANCODE_RIGHT);
  EXPECT_EQ(chosen(), "Rider_Button");
  key(SDL_SCANCODE_RETURN);
  ASSERT_EQ(canvas(), "Riders_Canvas");
  picture("04_rider");
  key(SDL_SCANCODE_ESCAPE);
  ASSERT_EQ(canvas(), "MainMenu_Canvas");

  EXPECT_EQ(chosen(), "Play_Button") << "a screen opened from the keys starts on its default";
  picture("02_main_menu_focus");
  key(SDL_SCANCODE_RETURN);
  ASSERT_EQ(canvas(), "ModeSelection_Canvas");
  EXPECT_EQ(chosen(), "RaceMode_Card");
  picture("05_modes");
  key(SDL_SCANCODE_RETURN);  // the race card is chosen first
  EXPECT_EQ(Constants::Current_Mode, 2);
  picture("05_modes_race_chosen");
  ASSERT_TRUE(keyTo("ModePlay_Button"));
  key(SDL_SCANCODE_RETURN);
  ASSERT_EQ(canvas(), "LevelSelection_Canvas");
  frames(2);
  picture("06_levels");
  EXPECT_EQ(chosen(), "Level1_Card") << "the highest unlocked level is chosen first";
  key(SDL_SCANCODE_RETURN);
  EXPECT_EQ(Constants::Current_Level, 1);
  ASSERT_TRUE(keyTo("LevelPlay_Button"));
  key(SDL_SCANCODE_RETURN);
  rideToTheFinish();
  click("HOMEButton");
  backAtTheMainMenu();
}

}  // namespace
}  // namespace dg
