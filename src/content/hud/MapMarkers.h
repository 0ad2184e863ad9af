#pragma once
// The flat marks the mini-maps lay over their pictures: the player's arrow (pointing along +z,
// so a marker turned with the bike points where it heads), a computer rider's disc, and the
// free ride's pickups, a coin's small disc and the diamond's rhombus. Each lies flat, `size`
// metres to a side or so, in one flat colour, drawn with the map's unlit material.

#include <memory>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace dg {

class Node;
class SceneObject;
class Scene;

enum class MapMarker { Player, Rider, Coin, Diamond };

std::shared_ptr<const Mesh> mapMarkerMesh(MapMarker kind, float size);

// The unlit material of every mini-map picture: the meshes carry their colours.
MaterialPtr mapPictureMaterial();

// A marker object under `parent` on `layer`, casting no shadow.
SceneObject& makeMapMarker(Scene& scene, Node& parent, const char* name, MapMarker kind, float size,
                           int layer);

}  // namespace dg
