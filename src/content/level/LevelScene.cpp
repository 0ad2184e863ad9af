#include "content/level/LevelScene.h"

#include <algorithm>
#include <string>

#include "content/data/GameData.h"
#include "content/level/AiRiderBike.h"
#include "content/level/LevelRunParts.h"
#include "content/level/LevelRunRig.h"
#include "content/level/StandInPlayerBike.h"
#include "content/parts/Palette.h"
#include "content/textures/LiveryTextures.h"
#include "content/track/TrackBuilder.h"
#include "levelrun/GameManager.h"
#include "levelrun/ResetBike_Script.h"
#include "levelrun/RestrictedArea.h"
#include "levelrun/StartFinishScript.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/nav/NavMeshSource.h"
#include "platform/render/MeshRenderer.h"
#include "riding/AiJumpSpeedSlowDown.h"
#include "state/Constants.h"

namespace dg {

namespace {

constexpr int kInterfaceVariants = 2;

// The road and its shoulders are where riders may go; the terrain beyond is not, so the
// computer riders' paths keep to the track.
void markWalkable(Scene& scene, const BuiltTrack& track) {
  for (const char* surface : {"Road", "Shoulders"}) {
    Node* holder = track.root->node().find(surface);
    if (!holder) continue;
    for (Node* piece : holder->children()) {
      if (auto* drawn = piece->object().getComponent<MeshRenderer>()) {
        piece->object().addComponent<NavMeshSource>(drawn->mesh);
      }
    }
  }
}

// The track behaviours that need nothing but the track.
void fitTrack(Scene& scene, const BuiltTrack& track) {
  track.finishGate->addComponent<StartFinishScript>();
  if (track.halfFinishGate) track.halfFinishGate->addComponent<StartFinishScript>();
  for (const Ref<SceneObject>& area : track.restrictedAreas) area->addComponent<RestrictedArea>();
  for (const BuiltTrack::JumpSite& jump : track.jumps) {
    if (jump.aiSlowDown) jump.aiSlowDown->addComponent<AiJumpSpeedSlowDown>();
  }
  markWalkable(scene, track);
}

// Reset zones report to the standings, which exist once the run is wired.
void fitResetZones(const std::vector<BuiltTrack>& tracks, GameManager& manager) {
  for (const BuiltTrack& track : tracks) {
    for (const Ref<SceneObject>& zone : track.resetZones) {
      zone->addComponent<ResetBike_Script>().PositionManagerScript_REF = manager.PositionManager_Ref;
    }
  }
}

int ridersNeeded(const std::vector<LevelInfo_class>& levels, int available) {
  int most = 0;
  for (const LevelInfo_class& level : levels) most = std::max(most, level.AiCount);
  return std::min(most, available);
}

void buildBikes(Scene& scene, const GameData& data, LevelRunParts& parts) {
  SceneObject& players = scene.createObject("PlayerBikes");
  parts.playerBikeHolder = players.node();
  for (int b = 0; b < static_cast<int>(data.bikes.bikes.size()); ++b) {
    parts.playerBikes.push_back(buildStandInPlayerBike(scene, players.node(), b));
  }
  SceneObject& riders = scene.createObject("AIBikes");
  parts.aiBikeHolder = riders.node();
  const int count = ridersNeeded(parts.levels, static_cast<int>(data.bikes.aiBikes.size()));
  for (int k = 0; k < count; ++k) {
    const BikeCatalog::AIBike& look = data.bikes.aiBikes[static_cast<size_t>(k)];
    buildAiRiderBike(scene, riders.node(), k, {look.name, look.primary, look.secondary});
  }
  for (const RiderCatalog::Rider& rider : data.riders.riders) {
    TexturePtr picture;
    if (!rider.addOns.empty()) {
      const RiderCatalog::AddOn& decal = rider.addOns.front();
      picture = LiveryTextures::decal(decal.name, decal.base, decal.mark);
    }
    parts.riderAddOns.push_back(makeMaterial(rider.name + " AddOn", Color::white(), picture));
  }
}

}  // namespace

SceneBuild buildLevelScene(Scene& scene) {
  const GameData data = GameData::load();
  const int mode = Constants::Current_Mode;
  LevelRunParts parts;
  parts.levels = data.levelsForMode(mode);
  if (parts.levels.empty()) {
    throw SceneDataError(scene.name() + ": Constants.Current_Mode " + std::to_string(mode) +
                         " has no level list (race 2, knockout 3, stunt 4)");
  }
  co_yield 0.05f;
  const Palette palette = Palette::create();
  const BuiltTrack::WeatherTextures textures = TrackBuilder::weatherTextures();
  std::vector<BuiltTrack> tracks;
  for (const TrackData& trackData : data.tracks) {
    BuiltTrack& track = tracks.emplace_back(TrackBuilder::build(scene, trackData, textures, palette));
    fitTrack(scene, track);
    Environment_Class environment;
    track.fillEnvironment(environment);
    parts.tracks.push_back(environment);
    parts.miniMapTargets.push_back(track.miniMapAnchor);
    track.root->setActive(false);
    co_yield 0.05f + 0.7f * static_cast<float>(tracks.size()) / static_cast<float>(data.tracks.size());
  }
  buildBikes(scene, data, parts);
  parts.defaultColor = Color::white();
  parts.snowColor = {0.86f, 0.9f, 1.0f, 1.0f};
  co_yield 0.85f;
  GameManager& manager = buildLevelRun(scene, parts);
  fitResetZones(tracks, manager);
}

void registerLevelScenes(SceneManager& scenes) {
  for (int variant = 1; variant <= kInterfaceVariants; ++variant) {
    scenes.registerStagedScene(std::string(Constants::GamePlayScene) + std::to_string(variant),
                               buildLevelScene);
  }
}

}  // namespace dg
