#include "content/level/LevelHud.h"

#include <memory>
#include <string>

#include "levelrun/GamePlayUI_Controller.h"
#include "levelrun/HealthPointDisabler.h"
#include "levelrun/ObjectDeactivator_Script.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "pvp/PositionManager.h"
#include "state/Constants.h"

namespace dg {

namespace {

constexpr int kLives = 3;
constexpr int kCrashPictures = 3;

SceneObject& element(Scene& scene, const std::string& name, Node& parent, Vec2 anchor,
                     Vec2 position, Vec2 size) {
  SceneObject& o = scene.createObject(name, &parent);
  o.addComponent<RectTransform>().place(anchor, position, size);
  return o;
}

Text& label(Scene& scene, const std::string& name, Node& parent, Vec2 anchor, Vec2 position) {
  Text& text = element(scene, name, parent, anchor, position, {320, 80}).addComponent<Text>();
  text.fontSize = 48;
  text.bold = true;
  return text;
}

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

SceneObject& buildLivesPanel(Scene& scene, Node& canvas) {
  SceneObject& panel =
      element(scene, "HurdleHealthPanel", canvas, {0.5f, 1.0f}, {0, -150}, {360, 100});
  SceneObject& lives = element(scene, "Lives", panel.node(), {0.5f, 0.5f}, {0, 0}, {360, 100});
  const AnimatorControllerPtr controller = lifeIconController();
  for (int i = 0; i < kLives; ++i) {
    SceneObject& icon = element(scene, "Life" + std::to_string(i), lives.node(), {0.5f, 0.5f},
                                {-110.0f + 110.0f * static_cast<float>(i), 0}, {90, 90});
    icon.addComponent<Image>().color = {0.9f, 0.15f, 0.15f, 1};
    icon.addComponent<Animator>().controller = controller;
    icon.addComponent<HealthPointDisabler>();
  }
  panel.setActive(false);
  return panel;
}

Node& buildCrashPictures(Scene& scene, Node& canvas) {
  SceneObject& holder = element(scene, "CrashImages", canvas, {0.5f, 0.5f}, {0, 0}, {1920, 1080});
  const Color tints[kCrashPictures] = {
      {1, 0.3f, 0.2f, 0.35f}, {1, 0.6f, 0.1f, 0.35f}, {0.8f, 0.1f, 0.1f, 0.35f}};
  for (int i = 0; i < kCrashPictures; ++i) {
    SceneObject& picture = element(scene, "Crash" + std::to_string(i), holder.node(), {0.5f, 0.5f},
                                   {0, 0}, {1920, 1080});
    picture.addComponent<Image>().color = tints[i];
    picture.addComponent<ObjectDeactivator_Script>().DeactivationTime = 1.5f;
    picture.setActive(false);
  }
  return holder.node();
}

SceneObject& panel(Scene& scene, const std::string& name, Node& canvas,
                   const std::string& message) {
  SceneObject& p = element(scene, name, canvas, {0.5f, 0.5f}, {0, 0}, {900, 400});
  p.addComponent<Image>().color = {0, 0, 0, 0.7f};
  label(scene, name + "Text", p.node(), {0.5f, 0.5f}, {0, 0}).text = message;
  p.setActive(false);
  return p;
}

}  // namespace

LevelHud buildLevelHud(Scene& scene) {
  LevelHud hud;
  SceneObject& canvasObject = scene.createObject("GamePlayCanvas");
  canvasObject.addComponent<Canvas>();
  canvasObject.addComponent<RectTransform>().stretch();
  Node& canvas = canvasObject.node();

  PositionManager& standings = canvasObject.addComponent<PositionManager>();
  standings.PositionDisplayer_Text = label(scene, "Position", canvas, {0, 1}, {200, -60});
  standings.LapDispalyer_Text = label(scene, "Lap", canvas, {0, 1}, {200, -140});
  standings.TimeDisplayer_Text = label(scene, "Time", canvas, {1, 1}, {-200, -60});
  SceneObject& wrongWay =
      element(scene, "WrongDirection", canvas, {0.5f, 0.7f}, {0, 0}, {500, 120});
  wrongWay.addComponent<Image>().color = {1, 0.2f, 0.1f, 0.9f};
  wrongWay.setActive(false);
  standings.WrongDirection_IMGOBJ = wrongWay;
  hud.standings = standings;

  GamePlayUI_Controller& screen = canvasObject.addComponent<GamePlayUI_Controller>();
  screen.GameOver_Panel = panel(scene, "GameOver_Panel", canvas, "KNOCKED OUT");
  hud.screen = screen;
  hud.exitPanel = panel(scene, "ExitPanel", canvas, "QUIT THE RACE?");

  SceneObject& map = element(scene, "MiniMapImage", canvas, {1, 1}, {-200, -330}, {380, 380});
  map.addComponent<Image>().color = {1, 1, 1, 0.85f};
  hud.miniMapImage = map;
  hud.livesPanel = buildLivesPanel(scene, canvas);
  hud.crashPictures = buildCrashPictures(scene, canvas);
  return hud;
}

}  // namespace dg
