#pragma once
// The one place where the game talks to the ad network. It sets the network up after the
// consent answer, keeps one loaded ad of each kind ready, falls back through each list of unit
// IDs when a load fails (once down the list, then idle until the next request), and offers the
// rest of the game: interstitials (two placements), rewarded videos with a reward action, the
// top banner, the rectangle banner, and an app-open ad on return to the game. One instance
// survives scene loads; a later one removes itself. Every operation does nothing until the
// network has finished setting up.
//
// The network's events arrive on its own thread; each is handed to the main thread and handled
// at the start of the next frame. The earned reward only sets isRewarded there, which that
// frame's update consumes to run the reward action once.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/services/AdNetwork.h"

namespace dg {

class AdsManagerWrapper : public Behaviour {
 public:
  static inline Ref<AdsManagerWrapper> Instance;
  // Seconds from initialize() to the set-up.
  static constexpr float kSetUpDelay = 2.0f;

  std::function<void()> RewardHandle;
  std::vector<std::string> interStitialadUnitId;  // floor IDs first (scene data)
  int InterStiitalCount = 0;
  std::vector<std::string> RewardedadUnitId;
  int RewardCount = 0;
  std::string interStitialadUnitIdCP;
  std::vector<std::string> BanneradUnitId;
  int BannerAdCount = 0;
  std::vector<std::string> BanneradUnitIdRect;
  int RectBannerCount = 0;
  std::vector<std::string> OpenadUnitId;
  int OpenAdCount = 0;
  std::shared_ptr<Ad> interstitial, CPinterstitial;
  std::shared_ptr<Ad> rewardedAd;
  std::shared_ptr<Ad> bannerView, RectbannerView;
  bool isRewarded = false;
  bool InitSucceded = false;
  bool Consent = false;
  bool BannerisShowing = false;
  bool BannerHide = false;
  AdSize adaptiveSize = AdSize::AnchoredAdaptive;
  bool AdShown = false;
  std::shared_ptr<Ad> ad;  // the loaded app-open ad

  // Starts the set-up kSetUpDelay seconds later; `agree` is not used (the stored answer is).
  void initialize(int agree);
  void ShowInterstitial();
  void ShowCpinterstitial();
  bool IsInterstitialAvailable();
  bool IsCPInterstitialAvailable();
  bool IsRewardedVideoAvailable() const;
  // Runs `action` on the main thread once the player has earned the reward.
  void ShowRewardedVideo(std::function<void()> action);
  void ShowSmartBanner();
  void ShowRectBanner(AdPosition adPosition, AdSize adsize);
  void HideBanner();
  void ShowOpenAdIfAvailable();

  void awake() override;
  void update() override;
  void onApplicationPause(bool paused) override;
  void onDestroy() override;

 private:
  using Handler = void (AdsManagerWrapper::*)(const std::shared_ptr<Ad>&);
  using FailureHandler = void (AdsManagerWrapper::*)(const std::shared_ptr<Ad>&,
                                                     const std::string& message);
  // What the events of one ad call, on the main thread.
  struct Hooks {
    Handler loaded = nullptr;
    FailureHandler failed = nullptr;
    Handler closed = nullptr;
    Handler earnedReward = nullptr;
  };

  void InitializeHandler();
  void OnInitSuccess();
  AdRequest request() const;
  // An ad whose events reach the hooks on the main thread, while the ad is still held here.
  std::shared_ptr<Ad> make(AdFormat format, const std::string& unitId, Hooks hooks,
                           BannerPlacement placement = {});

  void LoadInterstitial();
  void HandleOnAdFailed(const std::shared_ptr<Ad>& failed, const std::string& message);
  void HandleOnAdClosed(const std::shared_ptr<Ad>& closed);
  void LoadCPInterstitial();
  void CPClosed(const std::shared_ptr<Ad>& closed);
  void LoadRewarded();
  void RewardedClosed(const std::shared_ptr<Ad>& closed);
  void RewardFailedToLoad(const std::shared_ptr<Ad>& failed, const std::string& message);
  void RewardedCompleted(const std::shared_ptr<Ad>& earned);
  void LoadBanner();
  void BannerFailedtoLoad(const std::shared_ptr<Ad>& failed, const std::string& message);
  void BannerLoaded(const std::shared_ptr<Ad>& loaded);
  void LoadRect(AdPosition position, AdSize size);
  void RectFailed(const std::shared_ptr<Ad>& failed, const std::string& message);
  void RectLoaded(const std::shared_ptr<Ad>& loaded);
  void LoadAppOpen();
  void AppOpenLoaded(const std::shared_ptr<Ad>& loaded);
  void AppOpenFailed(const std::shared_ptr<Ad>& failed, const std::string& message);
  void destroyRect();
  // Whether the ad is loaded; when it is not, a load of it starts (false before set-up).
  bool loadedElseLoad(const std::shared_ptr<Ad>& held, void (AdsManagerWrapper::*load)());
  // A full-screen ad the game itself shows (no app-open ad follows the return from it).
  void showFullScreen(Ad& shown);
  // Whether the walk down a unit-ID list goes on after a failed load (the index then points at
  // the next ID), or ends (the index is back at the first).
  static bool nextUnit(int& index, const std::vector<std::string>& ids);
  void logFailure(const std::shared_ptr<Ad>& failed, const std::string& message);
  void updateRidePacing();

  std::shared_ptr<Ad> appOpenLoading_;
};

}  // namespace dg
