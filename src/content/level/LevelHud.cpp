#include "content/level/LevelHud.h"

#include <memory>
#include <string>

#include "content/hud/CountdownDisplay.h"
#include "content/hud/HudSprites.h"
#include "content/hud/RideResultPanel.h"
#include "content/hud/RidingPanel.h"
#include "content/hud/RidingScreen.h"
#include "content/level/LevelCameras.h"
#include "frontend/CanvasUI_Controller.h"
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
constexpr int kCrashPictures = 3;
const Color kPanelColour(0.02f, 0.03f, 0.05f, 0.78f);
const Color kCaption(1.0f, 0.82f, 0.35f, 1.0f);

// A life icon: "LifeOut" fades it, and a used-up icon shows the consumed state again.
AnimatorControllerPtr lifeIconController() {
  auto lost = std::make_shared<AnimationClip>();
  lost->name = "Life Out";
  lost->tracks.push_back(
      {"", AnimatedProperty::LocalScale, {{0.0f, {1, 1, 1}}, {0.5f, {0.4f, 0.4f, 1}}}});
  auto controller = std::make_shared<AnimatorController>();
  const std::string consumed(Constants::HealthPointComsumed);
  controller->parameters = {{"LifeOut", ParameterType::Bool, 0.0f}};
  controller->states = {{"Full", nullptr, 1.0f}, {consumed, lost, 1.0f}};
  controller->transitions = {
      {"Full", consumed, {{"LifeOut", ConditionMode::If, 0.0f}}, false, 1.0f},
      {consumed, "Full", {{"LifeOut", ConditionMode::IfNot, 0.0f}}, false, 1.0f}};
  controller->defaultState = "Full";
  return controller;
}

SceneObject& buildLivesPanel(UiBuilder& ui, Node& canvas) {
  // Under the standings box, out of the way of the riding view.
  Image& panel = ui.panel(canvas, "HurdleHealthPanel", Place::at({0, 1}, {36, -356}, {300, 84}),
                          {0, 0, 0, 0.45f});
  panel.raycastTarget = false;
  SceneObject& lives = ui.element(panel.node(), "Lives", Place::fill());
  const AnimatorControllerPtr controller = lifeIconController();
  for (int i = 0; i < kLives; ++i) {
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

Node& buildCrashPictures(UiBuilder& ui, Node& canvas) {
  SceneObject& holder = ui.element(canvas, "CrashImages", Place::fill());
  const Color tints[kCrashPictures] = {
      {1, 0.3f, 0.2f, 0.35f}, {1, 0.6f, 0.1f, 0.35f}, {0.8f, 0.1f, 0.1f, 0.35f}};
  for (int i = 0; i < kCrashPictures; ++i) {
    Image& picture =
        ui.image(holder.node(), "Crash" + std::to_string(i), Place::fill(), nullptr, tints[i]);
    picture.raycastTarget = false;
    picture.object().addComponent<ObjectDeactivator_Script>().DeactivationTime = 1.5f;
    picture.object().setActive(false);
  }
  return holder.node();
}

// A message panel in the middle of the screen, hidden until the ride needs it.
Image& messagePanel(UiBuilder& ui, Node& canvas, const std::string& name,
                    const std::string& title) {
  Image& p = ui.panel(canvas, name, Place::centred({900, 480}), kPanelColour);
  ui.label(p.node(), title, Place::at({0.5f, 1}, {0, -40}, {860, 100}), 72, Color::white(),
           TextAnchor::MiddleCenter, true);
  p.object().setActive(false);
  return p;
}

Text& hint(UiBuilder& ui, Node& panel, const std::string& text) {
  return ui.label(panel, text, Place::at({0.5f, 0}, {0, 24}, {860, 50}), 30,
                  {0.85f, 0.85f, 0.85f, 1});
}

// Shown by the back key: quit the game, or hide the panel and ride on.
SceneObject& buildExitPanel(UiBuilder& ui, Node& canvas) {
  Image& exit = messagePanel(ui, canvas, "ExitPanel", "QUIT THE RACE?");
  Button& quit = ui.button(exit.node(), "QUIT", Place::at({0.5f, 0}, {-200, 86}, {340, 96}));
  Button& stay = ui.button(exit.node(), "KEEP RIDING", Place::at({0.5f, 0}, {200, 86}, {340, 96}));
  const Ref<SceneObject> panel = exit.object();
  quit.onClick.add([] { Engine::current().application().quit(); });
  stay.onClick.add([panel] {
    if (panel) panel->setActive(false);
  });
  return exit.object();
}

RideResultPanel& buildResultPanel(UiBuilder& ui, SceneObject& canvas, Node& screen) {
  Image& panel = messagePanel(ui, screen, "LevelComplete_Panel", "FINISHED");
  RideResultPanel& result = canvas.addComponent<RideResultPanel>();
  result.panel = panel.object();
  ui.label(panel.node(), "POSITION", Place::at({0.5f, 1}, {-200, -160}, {360, 40}), 30, kCaption);
  ui.label(panel.node(), "TIME", Place::at({0.5f, 1}, {200, -160}, {360, 40}), 30, kCaption);
  result.placeText = ui.label(panel.node(), "", Place::at({0.5f, 1}, {-200, -200}, {360, 80}), 64);
  result.timeText = ui.label(panel.node(), "", Place::at({0.5f, 1}, {200, -200}, {360, 80}), 64);
  Button& again = ui.button(panel.node(), "RIDE AGAIN", Place::at({0.5f, 0}, {0, 86}, {380, 96}));
  const Ref<RideResultPanel> target = result;
  again.onClick.add([target] {
    if (target) target->RideAgain();
  });
  hint(ui, panel.node(), "or press R");
  return result;
}

CountdownDisplay& buildCountdown(UiBuilder& ui, SceneObject& canvas, Node& screen,
                                 const LevelCameras& cameras) {
  CountdownDisplay& count = canvas.addComponent<CountdownDisplay>();
  count.startCamera = cameras.startCamera;
  count.label = ui.label(screen, "", Place::centred({600, 260}, {0, 120}), 200, {1, 0.85f, 0.2f, 1},
                         TextAnchor::MiddleCenter, true);
  count.label->object().setActive(false);
  count.sound = canvas.addComponent<AudioSource>();
  return count;
}

void wireStandings(SceneObject& canvas, const RidingPanel& riding, LevelHud& hud) {
  PositionManager& standings = canvas.addComponent<PositionManager>();
  standings.PositionDisplayer_Text = riding.place;
  standings.LapDispalyer_Text = riding.lap;
  standings.TimeDisplayer_Text = riding.clock;
  standings.WrongDirection_IMGOBJ = riding.wrongWay;
  hud.standings = standings;
}

void wireUpkeep(SceneObject& canvas, const RidingPanel& riding, const LevelCameras& cameras,
                LevelHud& hud) {
  RidingScreen& upkeep = canvas.addComponent<RidingScreen>();
  upkeep.canvas = canvas.getComponent<Canvas>();
  upkeep.ridingPanel = riding.root;
  upkeep.gameOverPanel = hud.screen->GameOver_Panel;
  upkeep.result = hud.result;
  upkeep.miniMap = {cameras.miniMapCamera, riding.miniMapFrame->getComponent<RectTransform>()};
  upkeep.rearView = {cameras.rearCamera, riding.rearViewFrame->getComponent<RectTransform>()};
  riding.root->setActive(false);
  hud.upkeep = upkeep;
}

// The line the level-complete panel adds for a rider who finished outside the first three.
SceneObject& buildLevelCompleteDetail(UiBuilder& ui, const RideResultPanel& result) {
  Text& detail = ui.label(result.panel->node(), "FINISH IN THE FIRST THREE TO EARN STARS",
                          Place::at({0.5f, 1}, {0, -266}, {860, 40}), 28, kCaption);
  detail.object().setActive(false);
  return detail.object();
}

void wirePanels(CanvasUI_Controller& canvas, UiBuilder& ui, Node& screen, const LevelHud& hud) {
  Image& pause = messagePanel(ui, screen, "Pause_Panel", "PAUSED");
  canvas.PanelUIReferencer_OBJ.Panels_Objects = {pause.object(), hud.ridingPanel,
                                                 hud.screen->GameOver_Panel, hud.result->panel};
  canvas.LevelCompDetail = buildLevelCompleteDetail(ui, *hud.result);
  hud.result->canvas = canvas;
}

}  // namespace

LevelHud buildLevelHud(Scene& scene, const LevelCameras& cameras) {
  LevelHud hud;
  UiBuilder ui(scene);
  SceneObject& canvas = ui.canvas("GamePlay_Canvas");
  hud.canvas = canvas.addComponent<CanvasUI_Controller>();
  Node& screen = ui.element(canvas.node(), "GamePlay_Screen", Place::fill()).node();
  // Arrow keys and the controller's stick steer the bike, not a selection on the screen.
  scene.system<UiSystem>().events().navigation = false;

  const RidingPanel riding = buildRidingPanel(scene, canvas, screen);
  hud.ridingPanel = riding.root;
  hud.controls = riding.relay;
  hud.miniMapImage = riding.miniMapFrame;
  wireStandings(canvas, riding, hud);

  GamePlayUI_Controller& controller = canvas.addComponent<GamePlayUI_Controller>();
  Image& gameOver = messagePanel(ui, screen, "GameOver_Panel", "KNOCKED OUT");
  hint(ui, gameOver.node(), "Press R to ride again");
  controller.GameOver_Panel = gameOver.object();
  hud.screen = controller;
  hud.exitPanel = buildExitPanel(ui, screen);

  hud.livesPanel = buildLivesPanel(ui, screen);
  hud.crashPictures = buildCrashPictures(ui, screen);
  buildCountdown(ui, canvas, screen, cameras);
  hud.result = buildResultPanel(ui, canvas, screen);
  wirePanels(*hud.canvas, ui, screen, hud);
  wireUpkeep(canvas, riding, cameras, hud);
  return hud;
}

}  // namespace dg
