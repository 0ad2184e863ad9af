#include "content/cutscene/IntroductionBuilder.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "content/bike/BikeModelBuilder.h"
#include "content/cutscene/CutSceneDirector.h"
#include "content/cutscene/CutSceneShots.h"
#include "content/data/GameData.h"
#include "content/level/LevelContent.h"
#include "content/stunt/BuiltStuntArena.h"
#include "content/track/BuiltTrack.h"
#include "frontend/CutSceneCheck.h"
#include "frontend/CutSceneManager.h"
#include "frontend/SkipBtn.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "state/Constants.h"
#include "state/PlayerPrefsManager_Script.h"

namespace dg {

namespace {

// The introductions' object names, by race track; the name sets each one's length.
const char* const kTrackSets[] = {"Trail Bike Track 01", "Trail Bike Track 02", "Track_04"};
// The size handed to CutSceneShots::stuntArena, which scales both of its camera moves by it.
constexpr float kArenaSize = 260.0f;
constexpr float kBarHeight = 120.0f;
// Drawn over every other camera of the scene.
constexpr float kCameraDepth = 20.0f;
constexpr int kLetterboxOrder = 20;

Camera& filmCamera(Scene& scene, SceneObject& set) {
  SceneObject& eye = scene.createObject("CutSceneCamera", &set.node());
  Camera& camera = eye.addComponent<Camera>();
  camera.depth = kCameraDepth;
  camera.farClipPlane = 1500.0f;
  return camera;
}

// The letterbox bars; returns the canvas's node for the captions.
Node& letterbox(UiBuilder& ui, SceneObject& set) {
  // The canvas is put under the set, so it appears and disappears with it. The bars are no raycast
  // targets, so they do not catch presses meant for the skip button that lies over the lower one.
  SceneObject& canvas = ui.canvas(set.name() + " Letterbox", kLetterboxOrder);
  canvas.node().setParent(&set.node());
  ui.panel(canvas.node(), "TopBar", Place::at({0.5f, 1}, {0, 0}, {4000, kBarHeight}),
           Color(0, 0, 0, 1))
      .raycastTarget = false;
  ui.panel(canvas.node(), "BottomBar", Place::at({0.5f, 0}, {0, 0}, {4000, kBarHeight}),
           Color(0, 0, 0, 1))
      .raycastTarget = false;
  return canvas.node();
}

Ref<SceneObject> titleCard(UiBuilder& ui, Node& canvas, const std::string& title,
                           const std::string& subtitle) {
  // The card's pivot is moved to its lower left corner, so the offset places that corner: 80 from
  // the left and 160 up, which is 40 above the lower bar. It starts hidden, and the director shows
  // it while its shot plays.
  SceneObject& card =
      ui.element(canvas, "TitleCard", Place::at({0, 0}, {80, kBarHeight + 40}, {1200, 200}));
  card.getComponent<RectTransform>()->pivot = {0, 0};
  ui.label(card.node(), title, Place::at({0, 0.5f}, {0, 30}, {1200, 110}), 96, Color::white(),
           TextAnchor::MiddleLeft, true);
  ui.label(card.node(), subtitle, Place::at({0, 0.5f}, {4, -50}, {1200, 50}), 40,
           Color(1.0f, 0.82f, 0.35f, 1), TextAnchor::MiddleLeft, true);
  card.setActive(false);
  return card;
}

// Like the title card, placed by its lower left corner just above the lower bar. The label's own
// object is the caption, so hiding it needs no holder.
Ref<SceneObject> lowerThird(UiBuilder& ui, Node& canvas, const std::string& text) {
  Text& label = ui.label(canvas, text, Place::at({0, 0}, {80, kBarHeight + 30}, {900, 60}), 48,
                         Color::white(), TextAnchor::MiddleLeft, true);
  label.getComponent<RectTransform>()->pivot = {0, 0};
  label.object().setActive(false);
  return label.object();
}

// The skip button, bottom right inside the lower bar; hidden until a repeat viewing.
Ref<SceneObject> skipButton(UiBuilder& ui, Node& canvas, CutSceneManager& manager) {
  // Raised by 14 and 90 high, the button fits in the bar's 120.
  Button& button = ui.button(canvas, "SKIP", Place::at({1, 0}, {-60, 14}, {260, 90}),
                             {{0.2f, 0.2f, 0.24f, 0.9f}, Color::white(), 36});
  SkipBtn& skip = button.object().addComponent<SkipBtn>();
  skip.Skipbtn = button;
  skip.SkipButtonText = button.object().getComponentInChildren<Text>();
  // The handler keeps a Ref of its own and tests it at the press, as the manager parameter is gone
  // from the stack by then.
  const Ref<CutSceneManager> target = manager;
  button.onClick.add([target] {
    if (target) target->StartGame();
  });
  button.object().setActive(false);
  return button.object();
}

// The part that both kinds of introduction share. The riding screen is entered twice, as
// GamePlayUi and in the list ToClose.
CutSceneManager& set(Scene& scene, SceneObject& object, const IntroductionBuilder::Ride& ride) {
  object.addComponent<CutSceneCheck>();
  CutSceneManager& manager = object.addComponent<CutSceneManager>();
  manager.CutSceneObject = object;
  manager.PlayerCam = ride.playerCamera;
  manager.GamePlayUi = ride.hud;
  manager.BikesP = ride.playerBikes;
  manager.ToClose = {ride.hud};
  return manager;
}

}  // namespace

// The ridden bike with the profile's rider, kept still and out of every game rule.
Ref<Node> IntroductionBuilder::standIn(Scene& scene, const LevelContent& content,
                                       const GameData& data) {
  SceneObject& holder = scene.createObject("CutSceneRider");
  // A bike index outside the catalogue is drawn to its nearest end: with five bikes, 7 becomes 4
  // and -1 becomes 0. The catalogue must hold at least one bike.
  const int bike =
      std::clamp(Constants::Current_Bike, 0, static_cast<int>(data.bikes.bikes.size()) - 1);
  const BikeModelBuilder::Riders riders{data.riders, content.riderLooks};
  const BuiltBike built = BikeModelBuilder::build(
      scene, &holder.node(), data.bikes.bikes[static_cast<size_t>(bike)], data.bikes, &riders);
  // The model is built like a ridden bike, so three things take it out of the ride: the common tag
  // replaces its own, a kinematic body is not moved by forces or gravity, and the chassis collider
  // is switched off.
  built.root->setTag(std::string(Constants::CommonTag));
  built.body->setKinematic(true);
  built.chassis->setEnabled(false);
  // Rider 0 shows the male figure and every other number the female one. Without a preferences
  // manager the number is 0. Either figure may be absent from the model.
  const int rider = PlayerPrefsManager_Script::_Instance
                        ? PlayerPrefsManager_Script::_Instance->GetCurrentRider_Func()
                        : 0;
  if (built.male.root) built.male.root->setActive(rider == 0);
  if (built.female.root) built.female.root->setActive(rider != 0);
  holder.setActive(false);
  // The holder is returned, not the bike, so the director moves and switches the holder and the
  // bike follows as its child.
  return holder.node();
}

namespace {

SceneObject& trackIntroduction(Scene& scene, const BuiltTrack& track, const std::string& name,
                               const IntroductionBuilder::Ride& ride, const Ref<Node>& rider) {
  SceneObject& object = scene.createObject(name);
  CutSceneManager& manager = set(scene, object, ride);
  CutSceneDirector& director = object.addComponent<CutSceneDirector>();
  director.camera = filmCamera(scene, object);
  // The length is looked up by the set's name, so the names in kTrackSets must stay those that
  // lengthOf knows.
  director.shots = CutSceneShots::raceTrack(track, CutSceneManager::lengthOf(name));
  director.standIn = rider;
  UiBuilder ui(scene);
  Node& canvas = letterbox(ui, object);
  // The title goes on the first shot, whichever that is, so raceTrack must return at least one.
  director.shots.front().caption =
      titleCard(ui, canvas, track.name, "TRACK " + std::to_string(track.number));
  for (CutSceneDirector::Shot& shot : director.shots) {
    // Found by its name, which has to match the one gridDolly gives in CutSceneShots. If either
    // text changes alone, the shot plays without its caption and nothing reports it.
    if (shot.name == "The grid") shot.caption = lowerThird(ui, canvas, "ON THE GRID");
  }
  manager.SkipCanvas = skipButton(ui, canvas, manager);
  object.setActive(false);
  return object;
}

SceneObject& stuntIntroduction(Scene& scene, const IntroductionBuilder::Ride& ride) {
  SceneObject& object = scene.createObject("StuntModeCutScene");
  CutSceneManager& manager = set(scene, object, ride);
  CutSceneDirector& director = object.addComponent<CutSceneDirector>();
  director.camera = filmCamera(scene, object);
  director.shots = CutSceneShots::stuntArena(BuiltStuntArena::kOrigin, kArenaSize,
                                             CutSceneManager::lengthOf(object.name()));
  UiBuilder ui(scene);
  Node& canvas = letterbox(ui, object);
  director.shots.front().caption = titleCard(ui, canvas, "STUNT ARENA", "RIDE THE COURSE");
  manager.SkipCanvas = skipButton(ui, canvas, manager);
  object.setActive(false);
  return object;
}

}  // namespace

Ref<SceneObject> IntroductionBuilder::track(Scene& scene, const BuiltTrack& track, const Ride& ride,
                                            const Ref<Node>& standIn) {
  // Track numbers start at 1: number 3 gives index 2, the last name, while 0 and 4 fall outside
  // the list and give null.
  const int index = track.number - 1;
  if (index < 0 || index >= static_cast<int>(std::size(kTrackSets))) return nullptr;
  return &trackIntroduction(scene, track, kTrackSets[index], ride, standIn);
}

Ref<SceneObject> IntroductionBuilder::stunt(Scene& scene, const Ride& ride) {
  return &stuntIntroduction(scene, ride);
}

}  // namespace dg
