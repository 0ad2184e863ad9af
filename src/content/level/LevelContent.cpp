#include "content/level/LevelContent.h"

#include "state/Environment_Class.h"

namespace dg {

std::vector<Environment_Class> LevelContent::environments() const {
  std::vector<Environment_Class> out(tracks.size());
  for (size_t i = 0; i < tracks.size(); ++i) tracks[i].fillEnvironment(out[i]);
  return out;
}

std::vector<Ref<Node>> LevelContent::miniMapTargets() const {
  std::vector<Ref<Node>> out;
  for (const BuiltTrack& t : tracks) out.push_back(t.miniMapAnchor);
  return out;
}

}  // namespace dg
