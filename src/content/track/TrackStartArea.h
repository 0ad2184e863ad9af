#pragma once
// The crowd at the start: spectators standing in loose rows on both sides of the start
// straight, behind a line of sponsor banners on posts, placed from the data's seed. Everything
// is merged into one mesh coloured per vertex (one drawn part for the whole crowd); none of it
// is solid, since it stands beyond the fences' line, off the riding surface.

namespace dg {

struct TrackContext;

class TrackStartArea {
 public:
  static void build(TrackContext& track);

  static constexpr float kBannerGap = 2.5f;   // between the shoulders and the banners
  static constexpr float kCrowdDepth = 5.0f;  // of the rows behind the banners
};

}  // namespace dg
