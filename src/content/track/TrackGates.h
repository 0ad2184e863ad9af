#pragma once
// The finish gates of a track and their decorations. A gate is an arch over the road whose
// own object carries the trigger volume across road and shoulders (StartFinishScript goes on
// it and turns it about its vertical axis, so the arch is symmetric). The start/finish gate
// stands at distance 0; the half-lap gate where the data puts it. Each gate has a decoration
// (GameWinCOM, GameWinHalf) beside it, inactive until a run switches it on; a track without a
// half finish still has its GameWinHalf (at the line), since ending a ride switches it off.

#include <string>

namespace dg {

struct TrackContext;
class SceneObject;

class TrackGates {
 public:
  static void build(TrackContext& track);

 private:
  static SceneObject& gate(TrackContext& track, const std::string& name, float at);
  static SceneObject& decoration(TrackContext& track, const std::string& name, float at);
};

}  // namespace dg
