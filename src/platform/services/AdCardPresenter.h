#pragma once
// Draws what the built-in ad network shows: full-screen cards (interstitial, rewarded,
// app-open) and banner strips. Called on the main thread.

#include <functional>
#include <string>

#include "platform/render/Sprite.h"
#include "platform/services/AdNetwork.h"

namespace dg {

// What an ad of the built-in network shows: one of the game's own bikes or tracks.
struct AdCreative {
  std::string headline;
  std::string tagline;
  SpritePtr picture;  // may be empty
};

struct AdCard {
  AdFormat format = AdFormat::Interstitial;
  AdCreative creative;
  // Rewarded: seconds to watch for the reward (the card can be closed at any time, for
  // nothing). Interstitial and app-open: seconds before the close button works.
  float countdownSeconds = 5.0f;
  bool personalised = false;
};

class AdCardPresenter {
 public:
  virtual ~AdCardPresenter() = default;
  // Shows the card over the game, with game time paused, until the player closes it;
  // `closed` is told whether the countdown had run out.
  virtual void showCard(const AdCard& card, std::function<void(bool countdownDone)> closed) = 0;
  // Shows a banner; returns its handle for hideBanner.
  virtual int showBanner(const BannerPlacement& placement, const AdCreative& creative) = 0;
  virtual void hideBanner(int handle) = 0;
};

}  // namespace dg
