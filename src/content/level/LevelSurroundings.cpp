/*
 * Gathers the player bikes and computer riders into LevelRunParts, then dresses a fitted run with
 * what surrounds the ride. The collect functions need no GameManager; the two fit functions do,
 * and follow its links. Scenery, dust and sky become components on the manager's own object. Track
 * introductions are made later, through the scenery's trackBuilt callback, while the stunt
 * introduction is made at once.
 */
#include "content/level/LevelSurroundings.h"

#include <utility>

#include "content/cutscene/IntroductionBuilder.h"
#include "content/data/GameData.h"
#include "content/level/AiRider.h"
#include "content/level/LevelContent.h"
#include "content/level/LevelPodium.h"
#include "content/level/LevelRunParts.h"
#include "content/level/LevelScenery.h"
#include "content/level/PlayerBikeSet.h"
#include "content/level/WeatherDust.h"
#include "content/level/WeatherSky.h"
#include "content/track/BuiltTrack.h"
#include "content/uikit/QualityWatch.h"
#include "levelrun/GameManager.h"
#include "levelrun/GamePlayLoadingGo.h"
#include "levelrun/GamePlayUI_Controller.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "riding/camSwitcher.h"

namespace dg {

namespace {

// What an introduction hides while it plays: the riding camera, the riding screen and the
// player's bikes.
IntroductionBuilder::Ride introductionRide(const GameManager& manager) {
  // Follows these links straight away, so the manager needs its camera switcher, riding screen and
  // bike parent wired before an introduction is fitted.
  return {manager.Camera_SwitcherScript->BikeMainCam->object(),
          manager.GamePlayUI_Controller_Ref->object(), manager.PlayerBike_Parent->object()};
}

// Each track's introduction is made when its track is built.
void fitTrackIntroductions(Scene& scene, const LevelContent& content, const GameData& data,
                           GameManager& manager, LevelScenery& scenery) {
  const IntroductionBuilder::Ride ride = introductionRide(manager);
  // Made once and shared by the introductions of the tracks, instead of one for each track built.
  const Ref<Node> standIn = IntroductionBuilder::standIn(scene, content, data);
  Ref<GamePlayLoadingGo> opening = manager.object().getComponent<GamePlayLoadingGo>();
  // The callback outlives this function: it holds the scene by reference, so the scene must
  // outlast the scenery, and keeps its own copies of the rest. A track built before it is set gets
  // no introduction.
  scenery.trackBuilt = [&scene, ride, standIn, opening](const BuiltTrack& track) {
    // The introduction goes to the slot at track.number - 1, so track 2 fills CutScenetrack2;
    // numbers must run from 1 to 3. With no opening component or no introduction, the slots stay
    // as they were.
    const Ref<SceneObject> introduction = IntroductionBuilder::track(scene, track, ride, standIn);
    if (!opening || !introduction) return;
    Ref<SceneObject>* slots[] = {&opening->CutScenetrack1, &opening->CutScenetrack2,
                                 &opening->CutScenetrack3};
    *slots[track.number - 1] = introduction;
  };
}

}  // namespace

void collectPlayerBikes(Scene& scene, const GameData& data, const LevelContent& content,
                        LevelRunParts& parts) {
  parts.playerBikeHolder = content.playerBikeParent;
  PlayerBikeSet bikes = PlayerBikeSet::assemble(scene, data, content);
  // The set is a local that ends here, so its lists are moved out, replacing whatever the parts
  // held.
  parts.playerBikes = std::move(bikes.records);
  parts.bikeRaycast = std::move(bikes.probes);
  parts.riderAddOns = std::move(bikes.addOns);
  parts.snowColor = {0.86f, 0.9f, 1.0f, 1.0f};
}

// The riders equipped come from the built content, the names from the bike catalogue in its own
// order. Names are appended, so a second call on the same parts would list them twice.
void collectAiRiders(const GameData& data, const LevelContent& content, LevelRunParts& parts) {
  parts.aiBikeHolder = content.aiBikeParent;
  for (const BuiltAIBike& bike : content.aiBikes) equipAiRider(bike);
  for (const BikeCatalog::AIBike& rider : data.bikes.aiBikes)
    parts.aiRiderNames.push_back(rider.name);
}

LevelScenery& fitRideScenery(Scene& scene, GameManager& manager,
                             std::shared_ptr<const GameData> data, const LevelContent& content,
                             Weather weather) {
  LevelScenery& scenery = manager.object().addComponent<LevelScenery>();
  // The data pointer is passed on without being moved from, because the introductions below still
  // read through it.
  scenery.serve(manager, data, content.palette);
  manager.object().addComponent<WeatherDust>().manager = manager;
  manager.object().addComponent<WeatherSky>().follow(manager, weather);
  fitTrackIntroductions(scene, content, *data, manager, scenery);
  return scenery;
}

QualitySettingsAdjusterScript& fitRideExtras(Scene& scene, GameManager& manager,
                                             const GameData& data, const LevelContent& content) {
  manager.StuntModeCutScene = IntroductionBuilder::stunt(scene, introductionRide(manager));
  QualitySettingsAdjusterScript& watch = buildQualityWatch(scene);
  buildLevelPodium(scene, content, data, manager);
  return watch;
}

}  // namespace dg
