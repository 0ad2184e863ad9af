/*
 * Builds the scene that the level-run tests play in. Tracks, bikes, riders and stunt levels are
 * made first and gathered in a LevelRunParts, which buildLevelRun then wires into a working
 * GameManager. Shapes and positions are simple round numbers so that tests can work out expected
 * places by hand, while bikes and riders come from the game's own data. Tracks, bikes and layouts
 * are left switched off, so whatever a test finds active among them was turned on by the set-up.
 */
#include "LevelTestScene.h"

#include <filesystem>
#include <memory>
#include <string>

#include "content/bike/AIBikeBuilder.h"
#include "content/bike/BikeModelBuilder.h"
#include "content/data/GameData.h"
#include "content/level/AiRider.h"
#include "content/level/LevelRunParts.h"
#include "content/level/LevelRunRig.h"
#include "content/level/StandInPlayerBike.h"
#include "content/rider/RiderLooks.h"
#include "levelrun/GameManager.h"
#include "platform/core/Scene.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshSource.h"
#include "state/Constants.h"

namespace dg::testing {

namespace {

using T = LevelTestScene;

// The game's own bikes and riders, read once.
const GameData& gameData() {
  // A function-local static, so the files are read on the first call and shared by later scenes in
  // the same run. The path starts from this source file's folder and goes two levels up to data.
  static const GameData data =
      GameData::load(std::filesystem::path(__FILE__).parent_path() / "../../data");
  return data;
}

// The position is local to the parent, so parts of a track or the arena are given relative to its
// centre.
SceneObject& child(Scene& scene, const std::string& name, Node& parent, const Vec3& at = {}) {
  SceneObject& o = scene.createObject(name, &parent);
  o.node().setLocalPosition(at);
  return o;
}

// A flat square with sides of 2 * half at height 0. Both triangles are wound the same way, with (b
// - a) x (c - a) pointing up; turning one round would make its face look down.
std::shared_ptr<Mesh> groundMesh(float half) {
  auto mesh = std::make_shared<Mesh>();
  mesh->positions = {{-half, 0, -half}, {half, 0, -half}, {-half, 0, half}, {half, 0, half}};
  mesh->indices = {0, 2, 1, 1, 2, 3};
  return mesh;
}

// The textures differ by name and object, which is enough to tell which one a material was given.
TexturePtr texture(const std::string& name) {
  return std::make_shared<Texture>(name, 2, 2);
}

// Track t: a square loop riding anticlockwise seen from above, centred 400 m apart in x.
Environment_Class buildTrack(Scene& scene, int t, LevelRunParts& parts) {
  Environment_Class track;
  SceneObject& root = scene.createObject("Track" + std::to_string(t));
  // Tracks 1, 2 and 3 stand at x = 0, 400 and 800. Each ground reaches 100 m to either side, so
  // 200 m stay free between neighbours and their walkable surfaces do not touch.
  root.node().setPosition({400.0f * static_cast<float>(t - 1), 0, 0});
  child(scene, "Ground", root.node()).addComponent<NavMeshSource>(groundMesh(100.0f));
  const float s = T::kSquareSide / 2.0f;
  // With s = 60 the route points are the four corners and the four side middles, 60 m apart. Point
  // 0 is the middle of the +x side, and the route leaves it towards +z.
  const Vec3 corners[T::kRoutePoints] = {{s, 0, 0},  {s, 0, s},   {0, 0, s},  {-s, 0, s},
                                         {-s, 0, 0}, {-s, 0, -s}, {0, 0, -s}, {s, 0, -s}};
  for (int i = 0; i < T::kRoutePoints; ++i) {
    track.Waypoints.push_back(
        child(scene, "WP" + std::to_string(i), root.node(), corners[i]).node());
  }
  // Rows of three, 3 m apart sideways and 5 m behind one another, all behind route point 0. Slot 0
  // is at (57, 0, -8), and slot 4 is in the middle of the second row at (60, 0, -13).
  for (int slot = 0; slot < T::kStartSlots; ++slot) {
    const Vec3 at{s + 3.0f * static_cast<float>(slot % 3 - 1), 0,
                  -8.0f - 5.0f * static_cast<float>(slot / 3)};
    track.StartPos.push_back(child(scene, "Start" + std::to_string(slot), root.node(), at).node());
  }
  track.EnvironmentLevel_OBJ = root;
  track.GameWinCOM_OBJ = child(scene, "GameWinCOM", root.node(), {s, 0, -2});
  // Track 3 alone gets a half finish, on the side opposite the start. Its turn of 30 degrees lets
  // a test see whether the fireworks add to that angle or replace it.
  if (t == 3) {
    SceneObject& half = child(scene, "HalfFinish", root.node(), {-s, 0, 0});
    half.node().setLocalEulerAngles({0, 30, 0});
    track.HalfStartFinishObject = half;
    track.GameWinHalf_OBJ = child(scene, "GameWinHalf", root.node(), {-s, 0, 2});
  }
  track.StartCameraAnim_transform = child(scene, "StartCamera", root.node(), {s, 10, -30}).node();
  track.SpecialWaypoint = child(scene, "Special", root.node(), {0, 0, 0}).node();
  track.SpecialWaypoint->object().setActive(false);
  SceneObject& hurdles = child(scene, "Hurdles", root.node());
  for (int layout = 0; layout < 2; ++layout) {
    SceneObject& l = child(scene, "Layout" + std::to_string(layout), hurdles.node());
    // The hurdle stands on the first side after the start, at z = 20 for layout 0 and z = 30 for
    // layout 1.
    child(scene, "Hurdle", l.node(), {s, 0, 20.0f + 10.0f * static_cast<float>(layout)});
    l.setActive(false);
  }
  track.Hurdles_Parent = hurdles.node();
  track.EnvironmentRoad_Mat = makeMaterial("Road" + std::to_string(t), Color::white());
  track.EnvironmentGround_Mat = makeMaterial("Ground" + std::to_string(t), Color::white());
  track.GreenRoad_Tex = texture("green road");
  track.GreenGroundTex = texture("green ground");
  track.DesertRoad_Tex = texture("desert road");
  track.DesertGroundTex = texture("desert ground");
  track.SnowRoad_Tex = texture("snow road");
  track.SnowGroundTex = texture("snow ground");
  // Mini-map targets are kept in the parts and not in the track record, so their order has to
  // match the order in which the tracks are built.
  parts.miniMapTargets.push_back(child(scene, "MiniMap", root.node(), {0, 150, 0}).node());
  // Switched off last, at the root; the children keep their own active flags for when the track is
  // turned on.
  root.setActive(false);
  return track;
}

void buildStunt(Scene& scene, LevelRunParts& parts) {
  SceneObject& arena = scene.createObject("StuntArena");
  // Far enough from track 1, whose ground ends at z = 100, as the arena's own ground covers z =
  // 500 to 700.
  arena.node().setPosition({0, 0, 600});
  child(scene, "Ground", arena.node()).addComponent<NavMeshSource>(groundMesh(100.0f));
  for (int n = 0; n < T::kStuntLevels; ++n) {
    const std::string suffix = std::to_string(n + 1);
    parts.stuntLevels.push_back(child(scene, "StuntLayout" + suffix, arena.node()));
    SceneObject& checkpoints = child(scene, "Checkpoints" + suffix, arena.node());
    for (int c = 0; c < 3; ++c) {
      // Checkpoints lie at z = 20, 40 and 60, before the finish at 80, and each one starts
      // switched off on its own besides its parent.
      child(scene, "CP" + std::to_string(c), checkpoints.node(),
            {0, 0, 20.0f * static_cast<float>(c + 1)})
          .setActive(false);
    }
    parts.stuntCheckPoints.push_back(checkpoints);
    // Layouts, checkpoints, start points and finish points are added once per pass, so the same
    // index in the four lists belongs to the same stunt level.
    parts.stuntStartPoints.push_back(child(scene, "StuntStart" + suffix, arena.node()).node());
    parts.stuntFinishPoints.push_back(
        child(scene, "StuntFinish" + suffix, arena.node(), {0, 0, 80}));
  }
  for (const auto& o : parts.stuntLevels) o->setActive(false);
  for (const auto& o : parts.stuntCheckPoints) o->setActive(false);
  for (const auto& o : parts.stuntFinishPoints) o->setActive(false);
  parts.stuntEnvironment = child(scene, "StuntEnvironment", arena.node());
  parts.stuntEnvironment->setActive(false);
  parts.bikeRaycast.push_back(scene.createObject("BikeRaycast"));
}

}  // namespace

LevelTestScene buildLevelTestScene(Scene& scene, const std::vector<LevelInfo_class>& levels) {
  // Lives until the function returns, so all objects, including those that buildLevelRun makes,
  // are created inside the scope.
  Scene::ConstructionScope building(scene);
  LevelRunParts parts;
  parts.levels = levels;
  for (int t = 1; t <= T::kTracks; ++t) parts.tracks.push_back(buildTrack(scene, t, parts));
  const GameData& data = gameData();
  const RiderLooks looks = RiderLooks::create(data.riders);
  const BikeModelBuilder::Riders riders{data.riders, looks};
  SceneObject& players = scene.createObject("PlayerBikes");
  parts.playerBikeHolder = players.node();
  for (int b = 0; b < T::kPlayerBikes; ++b) {
    const BikeSpec& bikeData = data.bikes.bikes[static_cast<size_t>(b)];
    const BuiltBike bike =
        BikeModelBuilder::build(scene, &players.node(), bikeData, data.bikes, &riders);
    bike.root->setActive(false);
    parts.playerBikes.push_back(equipStandInPlayerBike(bike));
    // Added in step with playerBikes, so index b gives the add-on material of bike b's rider.
    parts.riderAddOns.push_back(bike.addOnMaterial);
  }
  SceneObject& computerRiders = scene.createObject("AIBikes");
  // The parts receive just the holder for the computer riders, not a list, so the riders are found
  // through its children, in the order k in which they are built here.
  parts.aiBikeHolder = computerRiders.node();
  for (int k = 0; k < T::kAiBikes; ++k) {
    const BuiltAIBike bike = AIBikeBuilder::build(scene, &computerRiders.node(), data.bikes, k);
    bike.root->setActive(false);
    equipAiRider(bike);
  }
  buildStunt(scene, parts);
  parts.defaultColor = {0.9f, 0.85f, 0.8f, 1};
  parts.snowColor = {0.8f, 0.85f, 1.0f, 1};
  LevelTestScene made;
  // Wiring comes last because it needs the finished parts. The returned struct holds a plain
  // pointer and does not own the manager.
  made.manager = &buildLevelRun(scene, parts);
  return made;
}

// Fields not set here, such as the riders' speed range and the mud patches, keep the defaults of
// LevelInfo_class; a test that needs others changes the returned record.
LevelInfo_class testLevel(int value, int track, int aiCount, int playerPos, float laps,
                          const char* weather, int hurdles) {
  LevelInfo_class info;
  info.Level_Name = "Test " + std::to_string(value);
  info.Level_Value = value;
  info.TrackNo = track;
  info.AiCount = aiCount;
  info.PlayerPos = playerPos;
  info.Laps = laps;
  info.Weather = weather;
  info.HurdleValue = hurdles;
  return info;
}

}  // namespace dg::testing
