/*
 * Chooses a picture of the track for the current track number and weather on each late update,
 * shows it, and moves its markers over the bikes. Pictures are built on first need and kept in
 * pictures_, one per pair of track and weather. shown_ remembers the active root, so show() can
 * switch the old one off before the new one on. The ground is no mesh but the camera's background
 * colour, with the route's bands and the finish strip laid over it.
 */
#include "content/hud/MiniMapPicture.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/hud/MapColours.h"
#include "content/hud/MapMarkers.h"
#include "content/textures/Weather.h"
#include "levelrun/GameManager.h"
#include "levelrun/LevelManager_Script.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace dg {

namespace {

const Color kFinish = Color::white();

void addQuad(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color colour) {
  // a-b along one side, c-d along the other, so (a, b, c) and (c, b, d) face up.
  const auto first = static_cast<uint32_t>(m.positions.size());
  for (const Vec3& p : {a, b, c, d}) {
    m.positions.push_back(p);
    m.colors.push_back(colour);
  }
  m.indices.insert(m.indices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
}

Vec3 flat(Vec3 v) {
  return {v.x, 0.0f, v.z};
}

// A closed band along the points, halfWidth to each side, at height y.
void addBand(Mesh& m, const std::vector<Vec3>& route, float halfWidth, float y, Color colour) {
  const size_t n = route.size();
  // The sideways offset at a point, square to the line from its previous to its next neighbour.
  // Neighbouring quads use the same offset at their shared point, so the band has no gaps at
  // bends. Adding n before subtracting 1 keeps the unsigned index from wrapping below zero: with 5
  // points, point 0 looks back to 4.
  auto side = [&](size_t i) {
    const Vec3 along = flat(route[(i + 1) % n] - route[(i + n - 1) % n]).normalized();
    return Vec3(along.z, 0.0f, -along.x) * halfWidth;
  };
  for (size_t i = 0; i < n; ++i) {
    const size_t j = (i + 1) % n;
    const Vec3 p = flat(route[i]) + Vec3(0, y, 0), q = flat(route[j]) + Vec3(0, y, 0);
    addQuad(m, p - side(i), q - side(j), p + side(i), q + side(j), colour);
  }
}

std::shared_ptr<const Mesh> routeMesh(const std::vector<Vec3>& route, float width,
                                      const MapColours& colours) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "MiniMapRoute";
  // The edge band reaches 3 units past the road on each side: a width of 10 gives half widths of 8
  // and 5. The heights 0, 0.2 and 0.4 stack edge, road and finish, so they never share a plane.
  addBand(*mesh, route, width * 0.5f + 3.0f, 0.0f, colours.edge);
  addBand(*mesh, route, width * 0.5f, 0.2f, colours.road);
  // The finish lies between the last route point and the first.
  const Vec3 a = flat(route.back()), b = flat(route.front());
  const Vec3 along = (b - a).normalized(), across(along.z, 0.0f, -along.x);
  const Vec3 middle = (a + b) * 0.5f + Vec3(0, 0.4f, 0);
  const Vec3 half = across * (width * 0.5f + 3.0f), depth = along * 2.5f;
  addQuad(*mesh, middle - half - depth, middle - half + depth, middle + half - depth,
          middle + half + depth, kFinish);
  return mesh;
}

}  // namespace

void MiniMapPicture::lateUpdate() {
  const GameManager* manager = GameManager::Instance.get();
  Camera* camera = getComponent<Camera>();
  // Without a manager or an enabled camera the picture is hidden, not left at its last state.
  if (!manager || !camera || !camera->enabled()) {
    show(nullptr);
    return;
  }
  const Weather weather = manager->LevelManager
                              ? weatherFromName(manager->LevelManager->CurrentLevel_OBJ.Weather)
                              : Weather::Green;
  camera->backgroundColor = MapColours::of(weather).ground;
  Picture* picture = pictureOf(manager->Environment_Mode_No, weather);
  show(picture ? picture->root.get() : nullptr);
  // The picture hangs at a fixed depth below this node, so it keeps its distance when the node
  // changes height.
  if (picture) follow(*picture, node().position().y - depthBelowCamera);
}

void MiniMapPicture::onDisable() {
  show(nullptr);
}

// Finds the kept picture or builds it. The pointer is used up within the same lateUpdate(), before
// another picture can be added to pictures_.
MiniMapPicture::Picture* MiniMapPicture::pictureOf(int track, Weather weather) {
  for (Picture& p : pictures_) {
    if (p.track == track && p.weather == weather) return &p;
  }
  const GameManager& manager = *GameManager::Instance;
  // Tracks count from 1, so track 1 reads entry 0; a number outside the list yields no picture.
  if (track < 1 || track > static_cast<int>(manager.EnvironmentClass_OBJ.size())) return nullptr;
  std::vector<Vec3> route;
  for (const Ref<Node>& point :
       manager.EnvironmentClass_OBJ[static_cast<size_t>(track - 1)].Waypoints) {
    if (point) route.push_back(point->position());
  }
  // Fewer than three points enclose no loop. Nothing is stored then, so the next update tries
  // again.
  if (route.size() < 3) return nullptr;
  pictures_.push_back(makePicture(track, weather, route));
  return &pictures_.back();
}

MiniMapPicture::Picture MiniMapPicture::makePicture(int track, Weather weather,
                                                    const std::vector<Vec3>& route) {
  Scene& s = scene();
  Picture p;
  p.track = track;
  p.weather = weather;
  SceneObject& root = s.createObject("MiniMapPicture" + std::to_string(track));
  root.setLayer(layer);
  SceneObject& ribbon = s.createObject("Route", &root.node());
  ribbon.setLayer(layer);
  ribbon
      .addComponent<MeshRenderer>(routeMesh(route, roadWidth, MapColours::of(weather)),
                                  mapPictureMaterial())
      .castShadows = false;
  p.root = root;
  p.player = marker(root.node(), "PlayerMarker", true).node();
  // One marker per computer rider present now; follow() checks both counts, as the list may differ
  // later.
  for (size_t k = 0; k < GameManager::Instance->Ai_Bikes_OBJ.size(); ++k) {
    p.riders.push_back(marker(root.node(), "RiderMarker", false).node());
  }
  // Starts hidden, since show() is what activates a picture and records it in shown_.
  root.setActive(false);
  return p;
}

SceneObject& MiniMapPicture::marker(Node& parent, const char* name, bool player) {
  return makeMapMarker(scene(), parent, name, player ? MapMarker::Player : MapMarker::Rider,
                       markerSize, layer);
}

void MiniMapPicture::show(SceneObject* root) {
  // An unchanged root returns early, so the objects are not switched off and on each frame.
  if (shown_.get() == root) return;
  if (shown_) shown_->setActive(false);
  shown_ = root;
  if (root) root->setActive(true);
}

// Each marker over its bike (the player's highest, so it is never hidden); the player's arrow
// turns with the bike, the riders' discs need no turning. The root is only ever lifted, so a
// marker's local position is its ground position with its lift.
void MiniMapPicture::follow(Picture& picture, float height) {
  const GameManager& manager = *GameManager::Instance;
  Node& root = picture.root->node();
  const Vec3 lifted{0.0f, height, 0.0f};
  if (root.localPosition() != lifted) root.setLocalPosition(lifted);
  auto place = [](Node& marker, const Node& bike, float lift) {
    const Vec3 at = bike.position();
    marker.setLocalPosition({at.x, lift, at.z});
  };
  const int index = manager.Player_Bike_Index;
  // The index is checked before use; without a valid bike the arrow is hidden below.
  const bool hasPlayer = index >= 0 && index < static_cast<int>(manager.Player_Bikes_OBJ.size());
  const Node* bike =
      hasPlayer ? manager.Player_Bikes_OBJ[static_cast<size_t>(index)].PlayerBike_Transform.get()
                : nullptr;
  picture.player->object().setActive(bike != nullptr);
  if (bike) {
    place(*picture.player, *bike, 1.0f);
    const Vec3 ahead = bike->forward();
    // The angle is measured from +z towards +x, matching an arrow drawn along +z: a bike heading
    // along +x gives atan2(1, 0), 90 degrees. Its pitch and lean are left out, so the arrow stays
    // flat.
    picture.player->setLocalRotation(
        Quat::angleAxis(std::atan2(ahead.x, ahead.z) * math::kRadToDeg, Vec3::up()));
  }
  for (size_t k = 0; k < picture.riders.size() && k < manager.Ai_Bikes_OBJ.size(); ++k) {
    const AIBIKES_CLASS& rider = manager.Ai_Bikes_OBJ[k];
    const bool riding =
        rider.AI_Bike && rider.AI_Bike->activeInHierarchy() && rider.AIBike_Transform;
    picture.riders[k]->object().setActive(riding);
    // A lift of 0.6 puts the discs above the finish strip at 0.4 and below the player's arrow at
    // 1.
    if (riding) place(*picture.riders[k], *rider.AIBike_Transform, 0.6f);
  }
}

}  // namespace dg
