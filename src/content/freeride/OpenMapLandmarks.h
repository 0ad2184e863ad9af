#pragma once
// The landmarks of the open map, each a solid model of a few simple shapes standing on the
// ground at its place: a water tower, a windmill, a barn, a heap of quarry rocks, a radio
// mast and a lookout tower. Each is one object named after the landmark with a collider of
// its whole shape and one drawn mesh per material.

#include "content/data/OpenMapData.h"

namespace dg {

class Node;
class Palette;
class Scene;
class SceneObject;

namespace openmap {

SceneObject& buildLandmark(Scene& scene, Node& parent, const OpenMapData::Landmark& landmark,
                           float groundHeight, const Palette& palette);

}  // namespace openmap
}  // namespace dg
