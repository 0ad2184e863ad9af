#pragma once
// The built-in ad network's cards and banners, drawn with the interface layer. A card is a
// canvas over everything else in the active scene (so it takes every pointer while shown): the
// creative's picture and texts, an "AD" badge, whether the ad is personalised, a countdown
// and a close button. Game time stands still while a card is up (the time scale is put back
// when it closes, unless the game changed it meanwhile). A rewarded card can be closed at any
// moment, for nothing before its countdown ends; an interstitial or app-open card can be
// closed once its countdown ends. Should the scene change under a card, the card counts as
// closed. With nobody at the window (closeWhenReady) each card's close button is pressed as
// soon as it works, as a player in a hurry would. Banners are strips (or a medium rectangle) in the
// surviving scene, drawn over the game without taking its pointers.

#include <functional>
#include <map>

#include "platform/core/Ref.h"
#include "platform/services/AdCardPresenter.h"

namespace dg {

class Engine;
class SceneObject;

class UiAdCards : public AdCardPresenter {
 public:
  static constexpr int kCardSortingOrder = 1000;
  static constexpr int kBannerSortingOrder = 900;
  // Height of a full-width banner strip, in the units of a canvas scaled from 1920x1080.
  static constexpr float kStripHeight = 96.0f;

  explicit UiAdCards(Engine& engine, bool closeWhenReady = false)
      : engine_(engine), closeWhenReady_(closeWhenReady) {}

  void showCard(const AdCard& card, std::function<void(bool countdownDone)> closed) override;
  int showBanner(const BannerPlacement& placement, const AdCreative& creative) override;
  void hideBanner(int handle) override;

 private:
  Engine& engine_;
  bool closeWhenReady_;
  std::map<int, Ref<SceneObject>> banners_;
  int nextBanner_ = 1;
};

}  // namespace dg
