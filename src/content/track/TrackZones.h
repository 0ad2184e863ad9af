#pragma once
// The trigger volumes beside and under a track:
// - ResetZones: the data's zones where a bike gets stuck, plus "FallCatcher" under the whole
//   ground, so a bike that falls out of the world is put back (ResetBike_Script goes on them);
// - RestrictedAreas: the data's no-go areas beside the road, plus four walls at the edge of the
//   ground (RestrictedArea goes on them);
// - MudZones: "Mud" volumes over stretches of road (the whole road and its shoulders, or the
//   part of it the data gives), each with a patch of mud drawn on it; the holder is the
//   track's MudPatches_Parent, whose patches each level lays or leaves out.

namespace dg {

struct TrackContext;

class TrackZones {
 public:
  static void build(TrackContext& track);

  static constexpr float kZoneHeight = 12.0f;

 private:
  static void buildResetZones(TrackContext& track);
  static void buildRestrictedAreas(TrackContext& track);
  static void buildMud(TrackContext& track);
};

}  // namespace dg
