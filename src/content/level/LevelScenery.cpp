#include "content/level/LevelScenery.h"

#include <string>

#include "content/data/GameData.h"
#include "content/level/LevelSetPieces.h"
#include "content/stunt/StuntArenaBuilder.h"
#include "content/track/TrackBuilder.h"
#include "levelrun/CheckPointActivator.h"
#include "levelrun/CheckPointScript.h"
#include "levelrun/GameManager.h"
#include "levelrun/ResetBike_Script.h"
#include "levelrun/RestrictedArea.h"
#include "levelrun/StartFinishScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderSettings.h"
#include "riding/AiJumpSpeedSlowDown.h"
#include "state/Constants.h"
#include "state/LevelInfo_class.h"

namespace dg {

namespace {

// The track behaviours: finish gates, restricted areas, the jump and flip ramps, the computer
// riders' slow-down zones and the reset zones, which report to the standings.
void fitTrack(Scene& scene, const BuiltTrack& track, GameManager& manager) {
  track.finishGate->addComponent<StartFinishScript>();
  const Ref<SceneObject>& halfFinish = track.environment.HalfStartFinishObject;
  if (halfFinish) halfFinish->addComponent<StartFinishScript>();
  for (const Ref<SceneObject>& area : track.restrictedAreas) area->addComponent<RestrictedArea>();
  for (const BuiltTrack::JumpSite& jump : track.jumps) {
    if (jump.aiSlowDown) jump.aiSlowDown->addComponent<AiJumpSpeedSlowDown>();
  }
  LevelSetPieces::fitTrack(scene, track, manager);
  for (const Ref<SceneObject>& zone : track.resetZones) {
    zone->addComponent<ResetBike_Script>().PositionManagerScript_REF = manager.PositionManager_Ref;
  }
}

// Each stunt checkpoint shows the next when ridden through, with a chime, under its
// floating distance marker; the layout's set pieces come alive; each layout ends at its finish
// gate.
void fitStuntLayout(Scene& scene, const BuiltStuntArena::Layout& layout, GameManager& manager) {
  for (size_t i = 0; i < layout.checkpoints.size(); ++i) {
    SceneObject& gate = *layout.checkpoints[i];
    gate.addComponent<AudioSource>();
    CheckPointActivator& checkpoint = gate.addComponent<CheckPointActivator>();
    if (i + 1 < layout.checkpoints.size()) checkpoint.nextwaypoint = layout.checkpoints[i + 1];
  }
  for (const Ref<Node>& marker : layout.distanceMarkers) {
    marker->object().addComponent<CheckPointScript>();
  }
  LevelSetPieces::fit(scene, layout.setPieces, manager);
  layout.finish->addComponent<StartFinishScript>();
  manager.StuntLevels.push_back(layout.root);
  manager.StuntCheckPoints.push_back(layout.checkpointHolder);
  manager.StuntStartPoints.push_back(layout.start);
  manager.StuntFinishPoints.push_back(layout.finish);
}

}  // namespace

void LevelScenery::serve(GameManager& manager, std::shared_ptr<const GameData> data,
                         Palette palette) {
  manager_ = manager;
  data_ = std::move(data);
  palette_ = std::move(palette);
  const size_t tracks = data_->tracks.size();
  manager.EnvironmentClass_OBJ.resize(tracks);
  manager.minimap_Target.resize(tracks);
  manager.TrackNeeded_Event.add(this, &LevelScenery::buildTrack);
  manager.StuntArenaNeeded_Event.add(this, &LevelScenery::buildStuntArena);
}

void LevelScenery::buildFor(int mode, const LevelInfo_class& level) {
  if (mode == ModeNumber::Stunt) {
    if (!manager_->StuntModeEnvironment) buildStuntArena();
    return;
  }
  ensureTrack(level.TrackNo);
}

void LevelScenery::ensureTrack(int track) {
  const auto& built = manager_->EnvironmentClass_OBJ;
  if (track < 1 || track > static_cast<int>(built.size()) ||
      !built[static_cast<size_t>(track - 1)].EnvironmentLevel_OBJ) {
    buildTrack(track);
  }
}

// A number past the data's tracks builds nothing: the controller's set-up then names it.
void LevelScenery::buildTrack(int track) {
  if (track < 1 || track > static_cast<int>(data_->tracks.size())) return;
  if (!textures_.greenRoad) textures_ = TrackBuilder::weatherTextures();
  GameManager& manager = *manager_;
  const BuiltTrack built = TrackBuilder::build(
      scene(), data_->tracks[static_cast<size_t>(track - 1)], textures_, palette_);
  fitTrack(scene(), built, manager);
  manager.EnvironmentClass_OBJ[static_cast<size_t>(track - 1)] = built.environment;
  manager.minimap_Target[static_cast<size_t>(track - 1)] = built.miniMapAnchor;
  if (trackBuilt) trackBuilt(built);
}

void LevelScenery::buildStuntArena() {
  GameManager& manager = *manager_;
  const BuiltStuntArena arena = StuntArenaBuilder::build(scene(), data_->stuntArena, palette_);
  for (const BuiltStuntArena::Layout& layout : arena.layouts)
    fitStuntLayout(scene(), layout, manager);
  manager.StuntModeEnvironment = arena.root;
  // A stunt ride sets no sky of its own: the arena stands under the scene's first one.
  RenderSettings& settings = scene().system<RenderSettings>();
  if (!settings.skybox && !manager.Skyboxes.empty()) settings.skybox = manager.Skyboxes.front();
}

}  // namespace dg
