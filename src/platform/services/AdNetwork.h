#pragma once
// The ad network the game's ad manager talks to: initialisation, then ads of four formats
// made for a unit ID, loaded with a request, shown and destroyed.
//
// Contract:
//  - every event (initialised, loaded, failed to load, closed, reward earned) arrives on a
//    thread of the network's own, never inside the call that caused it, as a real network's
//    do; the listener must hand anything beyond setting a flag to the main thread;
//  - once destroy() is called an ad delivers no more events;
//  - create, load, show and destroy are called on the main thread;
//  - a rewarded ad reports the reward before it reports its close, and only when the player
//    watched it to the end; a full-screen ad that is shown pauses the game until it closes;
//  - the request's "npa" extra ("1") asks for non-personalised ads.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace dg {

enum class AdFormat { Interstitial, Rewarded, Banner, AppOpen };
enum class AdSize { AnchoredAdaptive, MediumRectangle };
enum class AdPosition { Top, Bottom, BottomLeft, BottomRight, Center };

struct AdRequest {
  std::vector<std::pair<std::string, std::string>> extras;
  // The value of an extra, or empty.
  std::string extra(const std::string& key) const;
};

// What the network reports about one ad.
struct AdListener {
  std::function<void()> loaded;
  std::function<void(const std::string& message)> failedToLoad;
  std::function<void()> closed;
  std::function<void()> earnedReward;
};

// Where and how large a banner is.
struct BannerPlacement {
  AdSize size = AdSize::AnchoredAdaptive;
  AdPosition position = AdPosition::Top;
};

class Ad {
 public:
  virtual ~Ad() = default;
  virtual const std::string& unitId() const = 0;
  virtual void load(const AdRequest& request) = 0;
  virtual bool isLoaded() const = 0;
  // Full-screen formats: shows the loaded ad. Banners show themselves once loaded.
  virtual void show() = 0;
  virtual void destroy() = 0;
};

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  virtual void initialize(std::function<void()> done) = 0;
  virtual std::shared_ptr<Ad> createAd(AdFormat format, const std::string& unitId,
                                       AdListener listener, BannerPlacement placement = {}) = 0;
  // The game says whether the player is riding now (no interstitial interrupts a ride).
  virtual void setRideInProgress(bool riding) = 0;
};

}  // namespace dg
