/*
 * Fills the boot scene from one load of ServicesData: first the service objects, then the start-up
 * screens. The loading object ties the two functions together, as the builder creates it switched
 * off and hands it to the consent panel, and bootScreensDone later looks for it by name.
 */
#include "content/BootScene.h"

#include "content/data/ServicesData.h"
#include "platform/core/Scene.h"
#include "services/AdsManagerWrapper.h"
#include "services/AnalyticsInitialization.h"
#include "services/ConsentPanel.h"
#include "services/DailyNotification.h"
#include "services/DailyRewardsScreen.h"
#include "services/IntegrationTimedRewards.h"
#include "services/PluginsInitialization.h"
#include "services/RemoteValues.h"
#include "state/Constants.h"
#include "state/PlayerPrefsManager_Script.h"

namespace dg {

namespace {

constexpr std::string_view kLoadingSceneObject = "LoadingScene";
// Must be the name the rewards screen's canvas carries; under another, bootScreensDone would not
// notice that the screen is open.
constexpr std::string_view kRewardsCanvas = "DailyRewardsCanvas";

void addRemoteValues(Scene& scene, const ServicesData& data) {
  RemoteValues& values = scene.createObject("RemoteValues").addComponent<RemoteValues>();
  for (const auto& [key, value] : data.remoteDefaults) {
    // The interface variant's default is handed over on the first run only.
    if (key != Constants::UIRemoteKey) values.defaults.emplace_back(key, value);
  }
}

void addAdManager(Scene& scene, const AdUnitIds& ids) {
  AdsManagerWrapper& ads = scene.createObject("AdsManager").addComponent<AdsManagerWrapper>();
  ads.interStitialadUnitId = ids.interstitial;
  ads.interStitialadUnitIdCP = ids.secondInterstitial;
  ads.RewardedadUnitId = ids.rewarded;
  ads.BanneradUnitId = ids.banner;
  ads.BanneradUnitIdRect = ids.rectangle;
  ads.OpenadUnitId = ids.appOpen;
}

}  // namespace

void buildBootScene(Scene& scene) {
  // A local that ends with this function, so nothing built from it may keep a reference into it.
  const ServicesData data = ServicesData::load();
  scene.createObject("PlayerPrefsManager").addComponent<PlayerPrefsManager_Script>();
  addRemoteValues(scene, data);
  scene.createObject("AnalyticsInitialization").addComponent<AnalyticsInitialization>();
  addAdManager(scene, data.adUnits);
  scene.createObject("PluginsInitialization").addComponent<PluginsInitialization>();
  scene.createObject("DailyNotification").addComponent<DailyNotification>();
  scene.createObject("IntegrationTimedRewards").addComponent<IntegrationTimedRewards>();

  SceneObject& loadingScene = scene.createObject(std::string(kLoadingSceneObject));
  // Switched off before the consent panel is given it, so the scene does not start with the way on
  // already showing.
  loadingScene.setActive(false);
  DailyRewardsScreen::build(scene, data.dailyRewards);
  ConsentPanel::build(scene, data.privacyPolicy, loadingScene);
}

// Keeps no state: each call reads the answer off the scene, and an open rewards canvas makes it
// false even when the loading object is found.
bool bootScreensDone(const Scene& scene) {
  const SceneObject* rewards = scene.find(kRewardsCanvas);
  return scene.find(kLoadingSceneObject) && !rewards;
}

}  // namespace dg
