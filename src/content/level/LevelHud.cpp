/*
 * Builds the canvas of the level scene and connects its widgets to the scripts that drive them.
 * The riding panel comes first, because the standings, the results screen, the opening and the
 * camera upkeep all take references to its parts. The results screen then puts that panel into the
 * list of panels the canvas controller switches between. The made pieces are collected in a
 * LevelHud as they appear, and some later steps read fields that earlier ones filled, so the order
 * in buildLevelHud matters.
 */
#include "content/level/LevelHud.h"

#include <memory>
#include <string>
#include <vector>

#include "content/hud/HudSprites.h"
#include "content/hud/MessagePanel.h"
#include "content/hud/OpeningScreen.h"
#include "content/hud/RideScreens.h"
#include "content/hud/RidingPanel.h"
#include "content/hud/RidingScreen.h"
#include "content/level/LevelCameras.h"
#include "frontend/CanvasUI_Controller.h"
#include "levelrun/GamePlayLoadingGo.h"
#include "levelrun/GamePlayUI_Controller.h"
#include "levelrun/HealthPointDisabler.h"
#include "levelrun/ObjectDeactivator_Script.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UiSystem.h"
#include "pvp/PositionManager.h"
#include "state/Constants.h"

namespace dg {

namespace {

constexpr int kLives = 3;
// Also the size of the tint list, so a higher count needs a tint for each added picture.
constexpr int kCrashPictures = 3;
const Color kCaption(1.0f, 0.82f, 0.35f, 1.0f);

// A life icon: "LifeOut" fades it, and a used-up icon shows the consumed state again.
AnimatorControllerPtr lifeIconController() {
  auto lost = std::make_shared<AnimationClip>();
  lost->name = "Life Out";
  // Shrinks the icon from full size to 0.4 of its width and height over half a second; the depth
  // scale stays at 1.
  lost->tracks.push_back(
      {"", AnimatedProperty::LocalScale, {{0.0f, {1, 1, 1}}, {0.5f, {0.4f, 0.4f, 1}}}});
  auto controller = std::make_shared<AnimatorController>();
  const std::string consumed(Constants::HealthPointComsumed);
  controller->parameters = {{"LifeOut", ParameterType::Bool, 0.0f}};
  controller->states = {{"Full", nullptr, 1.0f}, {consumed, lost, 1.0f}};
  // The icon follows the flag both ways: setting LifeOut leads to the consumed state, and clearing
  // it brings the full icon back for another try.
  controller->transitions = {
      {"Full", consumed, {{"LifeOut", ConditionMode::If, 0.0f}}, false, 1.0f},
      {consumed, "Full", {{"LifeOut", ConditionMode::IfNot, 0.0f}}, false, 1.0f}};
  controller->defaultState = "Full";
  return controller;
}

SceneObject& buildLivesPanel(UiBuilder& ui, Node& canvas) {
  // Under the standings box, out of the way of the riding view.
  Image& panel = ui.panel(canvas, "HurdleHealthPanel",
                          Place::at({0, 1}, {36, -356 - kBannerRoom}, {300, 84}), {0, 0, 0, 0.45f});
  // Neither the panel nor its icons take pointer hits, so a touch on them can reach what lies
  // beneath.
  panel.raycastTarget = false;
  SceneObject& lives = ui.element(panel.node(), "Lives", Place::fill());
  // One controller is shared by all the icons, but each has its own Animator, so one life can be
  // lost without the others.
  const AnimatorControllerPtr controller = lifeIconController();
  for (int i = 0; i < kLives; ++i) {
    // The centres fall at -90, 0 and 90, which leaves gaps of 30 between icons 60 wide. The row is
    // centred only for three icons; another count needs a new starting offset.
    const Place place = Place::centred({60, 60}, {-90.0f + 90.0f * static_cast<float>(i), 0});
    Image& icon = ui.image(lives.node(), "Life" + std::to_string(i), place, HudSprites::disc(),
                           {0.9f, 0.15f, 0.15f, 1});
    icon.raycastTarget = false;
    icon.object().addComponent<Animator>().controller = controller;
    icon.object().addComponent<HealthPointDisabler>();
  }
  panel.object().setActive(false);
  return panel.object();
}

// Returns the holder, whose child i is crash picture i. The holder stays active while each picture
// starts hidden, so a picture can be shown by activating it alone.
Node& buildCrashPictures(UiBuilder& ui, Node& canvas) {
  SceneObject& holder = ui.element(canvas, "CrashImages", Place::fill());
  const Color tints[kCrashPictures] = {
      {1, 0.3f, 0.2f, 0.35f}, {1, 0.6f, 0.1f, 0.35f}, {0.8f, 0.1f, 0.1f, 0.35f}};
  for (int i = 0; i < kCrashPictures; ++i) {
    Image& picture =
        ui.image(holder.node(), "Crash" + std::to_string(i), Place::fill(), nullptr, tints[i]);
    // The picture fills the whole screen, so as a pointer target it could block the riding
    // buttons.
    picture.raycastTarget = false;
    picture.object().addComponent<ObjectDeactivator_Script>().DeactivationTime = 1.5f;
    picture.object().setActive(false);
  }
  return holder.node();
}

// Shown by the back key: quit the game, or hide the panel and ride on.
SceneObject& buildExitPanel(UiBuilder& ui, Node& canvas) {
  Image& exit = buildMessagePanel(ui, canvas, "ExitPanel", "QUIT THE RACE?");
  Button& quit = ui.button(exit.node(), "QUIT", Place::at({0.5f, 0}, {-200, 86}, {340, 96}));
  Button& stay = ui.button(exit.node(), "KEEP RIDING", Place::at({0.5f, 0}, {200, 86}, {340, 96}));
  // The click handler runs long after this function has returned, so it keeps its own copy of the
  // reference and tests it before use.
  const Ref<SceneObject> panel = exit.object();
  quit.onClick.add([] { Engine::current().application().quit(); });
  stay.onClick.add([panel] {
    if (panel) panel->setActive(false);
  });
  return exit.object();
}

// The riding panel's pause button, beside the standings box.
void buildPauseButton(UiBuilder& ui, const RidingPanel& riding, GamePlayUI_Controller& screen) {
  // A child of the riding panel, so it shows and hides with it.
  Button& pause = ui.button(riding.root->node(), "II", Place::at({0, 1}, {372, -36}, {112, 112}),
                            {{0, 0, 0, 0.5f}, Color::white(), 56});
  pause.object().setName("PauseButton");
  // Captured by value for the later click; an empty reference makes the click do nothing.
  const Ref<GamePlayUI_Controller> target = screen;
  pause.onClick.add([target] {
    if (target) target->Pause_Func();
  });
}

// The line the level-complete panel adds for a rider who finished outside the first three.
SceneObject& buildLevelCompleteDetail(UiBuilder& ui, SceneObject& levelComplete) {
  Text& detail = ui.label(levelComplete.node(), "FINISH IN THE FIRST THREE TO EARN STARS",
                          Place::at({0.5f, 1}, {-520, -700}, {760, 40}), 28, kCaption);
  // Starts hidden, so it stays out of sight even when its panel opens, until it is activated
  // itself.
  detail.object().setActive(false);
  return detail.object();
}

// The results screen over the canvas's screen: the panels it switches, in order (panel 1 is
// the riding panel), and the names of the computer riders its result list shows.
void wireResults(UiBuilder& ui, SceneObject& canvas, Node& screen, const RidingPanel& riding,
                 const std::vector<std::string>& riderNames, const RideExits& exits,
                 LevelHud& hud) {
  // hud.canvas must be set before this function is called, as the panel list and the detail line
  // are stored through it.
  GamePlayUI_Controller& results = canvas.addComponent<GamePlayUI_Controller>();
  std::vector<Ref<SceneObject>> panels = buildRideScreens(ui, screen, results, exits);
  // The screens arrive without the riding panel. Inserting it at 1 leaves the first screen at 0
  // and moves the later ones up by one, so the screen built at index 2 becomes panel 3. There must
  // be at least one screen for this insertion and three for the lookup of panel 3 below.
  panels.insert(panels.begin() + 1, riding.root);
  hud.canvas->PanelUIReferencer_OBJ.Panels_Objects = panels;
  hud.canvas->LevelCompDetail = buildLevelCompleteDetail(ui, *panels[3]);
  results.CanvasUI_REF = hud.canvas;
  results.GameplayUI = riding.root;
  results.AI_Nanme = riderNames;
  buildPauseButton(ui, riding, results);
  hud.screen = results;
}

}  // namespace

// Points the standings at the riding panel's own texts and wrong-way picture, so the panel must be
// built first and outlive their use.
PositionManager& fitStandings(SceneObject& canvas, const RidingPanel& riding) {
  PositionManager& standings = canvas.addComponent<PositionManager>();
  standings.PositionDisplayer_Text = riding.place;
  standings.LapDispalyer_Text = riding.lap;
  standings.TimeDisplayer_Text = riding.clock;
  standings.WrongDirection_IMGOBJ = riding.wrongWay;
  return standings;
}

// Pairs each small camera with the frame on the riding panel that belongs to it. The canvas object
// must already carry its Canvas, and both frames must exist, since their RectTransforms are looked
// up here.
RidingScreen& fitRidingScreen(SceneObject& canvas, const RidingPanel& riding,
                              const LevelCameras& cameras) {
  RidingScreen& upkeep = canvas.addComponent<RidingScreen>();
  upkeep.canvas = canvas.getComponent<Canvas>();
  upkeep.ridingPanel = riding.root;
  upkeep.miniMap = {cameras.miniMapCamera, riding.miniMapFrame->getComponent<RectTransform>()};
  upkeep.rearView = {cameras.rearCamera, riding.rearViewFrame->getComponent<RectTransform>()};
  // Hides the panel once its parts have been looked up; it has to be activated before riding.
  riding.root->setActive(false);
  return upkeep;
}

LevelHud buildLevelHud(Scene& scene, const LevelCameras& cameras, GamePlayLoadingGo& opening,
                       const std::vector<std::string>& riderNames, const RideExits& exits) {
  LevelHud hud;
  UiBuilder ui(scene);
  SceneObject& canvas = ui.canvas("GamePlay_Canvas");
  // Stored at once, because wireResults later reaches the canvas controller through this field.
  hud.canvas = canvas.addComponent<CanvasUI_Controller>();
  Node& screen = ui.element(canvas.node(), "GamePlay_Screen", Place::fill()).node();
  // Arrow keys and the controller's stick steer the bike, not a selection on the screen.
  scene.system<UiSystem>().events().navigation = false;

  // Everything below that shows or switches riding information takes its references from this
  // panel.
  const RidingPanel riding = buildRidingPanel(scene, canvas, screen);
  hud.ridingPanel = riding.root;
  hud.controls = riding.relay;
  hud.miniMapImage = riding.miniMapFrame;
  hud.rearViewFrame = riding.rearViewFrame;
  hud.standings = fitStandings(canvas, riding);
  // Sets hud.screen, which the opening screen's transition layer is stored in further down, so
  // this call can't move below that line.
  wireResults(ui, canvas, screen, riding, riderNames, exits, hud);
  hud.exitPanel = buildExitPanel(ui, screen);

  hud.livesPanel = buildLivesPanel(ui, screen);
  hud.crashPictures = buildCrashPictures(ui, screen);
  // Gives the opening the same riding panel that the results screen and the upkeep hold.
  opening.GamePlayUI = riding.root;
  hud.screen->transitionLayer = buildOpeningScreen(ui, screen, opening);
  // Comes last and leaves the riding panel hidden, so the finished HUD starts without it.
  hud.upkeep = fitRidingScreen(canvas, riding, cameras);
  return hud;
}

}  // namespace dg
