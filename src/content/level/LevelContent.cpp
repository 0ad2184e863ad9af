/*
 * Gathers one field from each built track into a new vector, in track order, so both lists share
 * their indices.
 */
#include "content/level/LevelContent.h"

namespace dg {

std::vector<Environment_Class> LevelContent::environments() const {
  std::vector<Environment_Class> out;
  for (const BuiltTrack& t : tracks) out.push_back(t.environment);
  return out;
}

std::vector<Ref<Node>> LevelContent::miniMapTargets() const {
  std::vector<Ref<Node>> out;
  for (const BuiltTrack& t : tracks) out.push_back(t.miniMapAnchor);
  return out;
}

}  // namespace dg
