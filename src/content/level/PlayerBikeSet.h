#pragma once
// The ride's player bikes made ridable, one per built model of the level content in bike
// order, with what a run controller keeps of them beside their records: each bike's ground
// probe (for the probes it switches on and off) and its rider add-on material. The level
// scene and the PVP race scene set their bikes up through it.

#include <vector>

#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "state/PlayerBikes_Class.h"

namespace dg {

class GameData;
class LevelContent;
class Scene;
class SceneObject;

struct PlayerBikeSet {
  std::vector<PlayerBikes_Class> records;
  std::vector<Ref<SceneObject>> probes;
  std::vector<MaterialPtr> addOns;

  static PlayerBikeSet assemble(Scene& scene, const GameData& data, const LevelContent& content);
};

}  // namespace dg
