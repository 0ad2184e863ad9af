/*
 * Builds the menu scene in stages as a coroutine and registers it for each interface variant. The
 * order follows what each stage hands on: the showroom gives its camera and stage to the level
 * run, the run goes to the mode and level screens, and the finished canvases go to the navigator,
 * the key controls and MenuRide. Each co_yield reports the share of the work done so far, which
 * lets a loading screen move between stages.
 */
#include "content/menu/MenuScene.h"

#include <memory>
#include <string>

#include "content/data/GameData.h"
#include "content/level/LevelContent.h"
#include "content/level/LevelContentBuilder.h"
#include "content/level/LevelSurroundings.h"
#include "content/menu/ComingSoonScreen.h"
#include "content/menu/LevelSelectionScreen.h"
#include "content/menu/MainMenuScreen.h"
#include "content/menu/MenuCameraFlight.h"
#include "content/menu/MenuLayout.h"
#include "content/menu/MenuRide.h"
#include "content/menu/MenuWidgets.h"
#include "content/menu/ModeSelectionScreen.h"
#include "content/menu/SettingsScreen.h"
#include "content/menu/Showroom.h"
#include "content/menu/ShowroomDisplay.h"
#include "content/uikit/MenuMotion.h"
#include "content/uikit/SceneSound.h"
#include "content/uikit/VolumeSliders.h"
#include "frontend/CanvasUI_Controller.h"
#include "frontend/MainMenuUI_Controller.h"
#include "frontend/MenuControls.h"
#include "frontend/ModeSelectionUI_Controller.h"
#include "frontend/SceneManager_Script.h"
#include "frontend/SelectionRing.h"
#include "frontend/SoundManager.h"
#include "frontend/UIManager.h"
#include "levelrun/GameManager.h"
#include "levelrun/LevelManager_Script.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "state/Constants.h"

namespace dg {

namespace {

constexpr int kInterfaceVariants = 2;
constexpr int kCurtainOrder = 50;  // above every menu canvas
constexpr float kOpeningFadeSeconds = 0.5f;

// The level run of the menu scene, the showroom's backdrop: the player bikes, the profile's
// bike on the showroom's stage from the first frame, and the race levels' list. The rest of
// its ride is built with the first ride (MenuRide).
GameManager& buildShowroomRun(Scene& scene, const std::shared_ptr<const GameData>& data,
                              const Showroom& showroom, MenuRide::Parts& ride) {
  SceneObject& object = scene.createObject("GameManager");
  GameManager& run = object.addComponent<GameManager>();
  LevelManager_Script& levels = object.addComponent<LevelManager_Script>();
  // The race levels are only the starting list; MenuRide puts in those of the chosen mode at each
  // set-up.
  levels.Level_OBJ = data->raceLevels;
  levels.DirectBtnSelect = true;
  run.LevelManager = levels;
  run.Menu = true;
  auto content = std::make_shared<LevelContent>();
  LevelContentBuilder::buildPlayerBikes(scene, *data, *content);
  // The parent is made now and given to the run below, though the computer riders themselves come
  // with the first ride.
  content->aiBikeParent = scene.createObject("AIBike_Parent").node();
  // Fills ride.run from the bikes just built into content, so it must come after buildPlayerBikes
  // and before the lines that read ride.run.
  collectPlayerBikes(scene, *data, *content, ride.run);
  run.PlayerBike_Parent = ride.run.playerBikeHolder;
  run.AIBike_Parent = content->aiBikeParent;
  run.Player_Bikes_OBJ = ride.run.playerBikes;
  run.MainMenuCam = showroom.camera;
  ShowroomDisplay& display = object.addComponent<ShowroomDisplay>();
  display.levelRun = run;
  display.stage = showroom.stage;
  display.liveScene = showroom.liveScene;
  // Shows the stored bike, or bike 0 if none is stored. This comes after the run has its bikes and
  // the display has its run and stage.
  display.show(Engine::current().store().getInt(Constants::CurrentBikeKey, 0));
  ride.data = data;
  // The content is moved away here, so it must not be used below this line.
  ride.content = std::move(content);
  ride.showroom = display;
  ride.menuSun = showroom.sun;
  return run;
}

// Keeps what the screen builders return, so that the wiring steps can pick out the controllers and
// buttons they need.
struct Canvases {
  MainMenuScreen mainMenu;
  ModeSelectionScreen modes;
  LevelSelectionScreen levels;
  SettingsScreen settings;
  ComingSoonScreen garage, wardrobe;
};

Canvases buildCanvases(MenuWidgets& w, const MenuLayout& layout, const GameData& data,
                       UIManager& navigator, GameManager& run) {
  Canvases c;
  c.mainMenu = buildMainMenuScreen(w, layout, navigator);
  c.garage = buildComingSoonScreen(w, layout, navigator, "Bikes_Canvas", "GARAGE",
                                   "Buy bikes, tyres and liveries, and tune your engine.");
  c.wardrobe = buildComingSoonScreen(w, layout, navigator, "Riders_Canvas", "RIDER",
                                     "Dress your rider in new suits and helmets.");
  c.modes = buildModeSelectionScreen(w, layout, navigator, run);
  c.levels = buildLevelSelectionScreen(w, layout, data, navigator, run);
  c.settings = buildSettingsScreen(w, layout, navigator);
  return c;
}

void wireNavigator(UIManager& navigator, const Canvases& c, const Showroom& showroom) {
  UIReference_Class& refs = navigator.CanvasReferences;
  // The position in this list is the canvas's index: main menu 0, garage 1, rider 2, modes 3,
  // levels 4, settings 5. Index 6 is the ride's canvas, which does not exist until a ride is
  // built, so its place is held by a null.
  refs.CanvasUI_Controller_Script = {
      c.mainMenu.canvas, c.garage.canvas, c.wardrobe.canvas, c.modes.canvas, c.levels.canvas,
      c.settings.canvas, nullptr};
  // The main menu's builder returns no controller of this kind, so it is added here; those of the
  // mode and level screens come from their builders.
  refs.MainMenuUI_Controller_Script =
      c.mainMenu.canvas->object().addComponent<MainMenuUI_Controller>();
  refs.ModeSelectionUI_Controller_Script = c.modes.controller;
  refs.LevelSelectionUI_Controller_Script = c.levels.controller;
  navigator.MainMenuCam = showroom.camera;
  navigator.MainMenuLiveScene_OBJ = showroom.liveScene;
  navigator.Skip_Button = c.mainMenu.skip;
  const std::vector<ModeButtons_Class>& modes = c.modes.controller->ModeButton_OBJ;
  // The first four mode buttons are taken by position as free, race, knockout and stunt.
  // Reordering them in the mode screen would point these selecters at the wrong cards.
  navigator.FreeModeSelecter = modes[0].ButtonSelected;
  navigator.RaceModeSelecter = modes[1].ButtonSelected;
  navigator.KnockOutModeSelecter = modes[2].ButtonSelected;
  navigator.StuntModeSelecter = modes[3].ButtonSelected;
  // Until the first-run tutorial answers it, the first ride itself does: the level scene of
  // the chosen mode, through the loading scene.
  navigator.FirstRideShortcut.add([] {
    // The target is set first because the loading scene builds whatever SceneToLoad names.
    Constants::SceneToLoad = Constants::GamePlayScene;
    Engine::current().scenes().loadScene(Constants::sceneName(Constants::LoadingScene));
  });
}

void buildControls(MenuWidgets& w, SceneObject& root, UIManager& navigator, const Canvases& c) {
  MenuControls& controls = root.addComponent<MenuControls>();
  controls.Navigator = navigator;
  controls.ExitPanel = c.mainMenu.exitPanel;
  controls.ExitDefaultButton = c.mainMenu.exitNo;
  controls.MenuPanelName = "MainMenu_Panel";
  // One default button for each canvas, in the same order as the navigator's list, again with a
  // null for the ride's canvas at index 6.
  controls.DefaultButtons = {c.mainMenu.play,  c.garage.back,       c.wardrobe.back,
                             c.modes.raceCard, c.levels.firstLevel, c.settings.back,
                             nullptr};
  // The ring lives on a canvas of its own until it goes on a chosen button.
  SceneObject& holder = w.ui.canvas("SelectionRing_Canvas", 10);
  Image& ring = w.ui.panel(holder.node(), "SelectionRing", Place::fill(), w.theme.highlight);
  // Without its centre the image is just a border, so the button inside the ring stays visible.
  ring.fillCenter = false;
  ring.raycastTarget = false;
  ring.object().setActive(false);
  root.addComponent<SelectionRing>().Ring = ring.object();
}

}  // namespace

// The coroutine keeps its own copy of variant and its locals across the yields, but scene is a
// reference and must outlive the whole build.
SceneBuild buildMenuScene(Scene& scene, int variant) {
  const MenuLayout layout = MenuLayout::load(variant);
  // The data is shared because MenuRide needs it for rides built long after this function has
  // finished; data below is just a shorter way to reach it.
  const auto shared = std::make_shared<const GameData>(GameData::load());
  const GameData& data = *shared;
  co_yield 0.1f;
  const Showroom showroom = buildShowroom(scene, layout);
  co_yield 0.3f;
  // The parts are gathered in steps: buildShowroomRun fills in the data, content, bikes, showroom
  // and sun, and the navigator and exit panel follow once they exist. The move into serve comes
  // last, so ride must not be read after it.
  MenuRide::Parts ride;
  GameManager& run = buildShowroomRun(scene, shared, showroom, ride);
  co_yield 0.6f;
  SceneObject& root = scene.createObject("UIManager");
  UIManager& navigator = root.addComponent<UIManager>();
  root.addComponent<SceneManager_Script>();
  MenuWidgets widgets(scene, layout.theme);
  const Canvases canvases = buildCanvases(widgets, layout, data, navigator, run);
  co_yield 0.85f;
  // The wiring copies references out of the finished canvases, so it has to wait until all of them
  // are built.
  wireNavigator(navigator, canvases, showroom);
  run.ExitPanel = canvases.mainMenu.exitPanel;
  ride.navigator = navigator;
  ride.menuExitPanel = canvases.mainMenu.exitPanel;
  run.object().addComponent<MenuRide>().serve(run, std::move(ride));
  showroom.camera->addComponent<MenuCameraFlight>().skipButton = canvases.mainMenu.skip;
  // A variant with shownAtOpen false gets no canvas activated at this point.
  if (layout.mainMenu.shownAtOpen) canvases.mainMenu.canvas->ActivateSelfCanvas();
  buildControls(widgets, root, navigator, canvases);
  // The scene opens out of black, over everything else.
  SceneObject& curtain = widgets.ui.canvas("Opening_Canvas", kCurtainOrder);
  fadeOutOfBlack(widgets.ui.image(curtain.node(), "Veil", Place::fill(), nullptr, Color::black()),
                 kOpeningFadeSeconds);
  // The sliders are bound at the end because this needs both the sound manager and the settings
  // screen.
  SoundManager& sound = buildSoundManager(scene, SoundManager::kMainMenu);
  const SettingsScreen& settings = canvases.settings;
  bindVolumeSliders(sound, *settings.music, *settings.effects, *settings.back);
}

void registerMenuScenes(SceneManager& scenes) {
  for (int variant = 1; variant <= kInterfaceVariants; ++variant) {
    // The lambda is not a coroutine itself: it passes its variant by value to buildMenuScene,
    // whose frame then holds a copy that does not depend on the lambda staying alive.
    scenes.registerStagedScene(std::string(Constants::MainMenuScene) + std::to_string(variant),
                               [variant](Scene& scene) { return buildMenuScene(scene, variant); });
  }
}

}  // namespace dg
