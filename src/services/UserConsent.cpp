/*
 * Decides at start whether to ask for consent, and turns either answer into the same sequence:
 * start ads, store the answer, log it, go on. Both buttons meet in answer(), which differs only by
 * the number and event it is given.
 */
#include "services/UserConsent.h"

#include "platform/core/Application.h"
#include "platform/store/KeyValueStore.h"
#include "services/AdsManagerWrapper.h"
#include "services/AnalyticsInitialization.h"
#include "state/Constants.h"

namespace dg {

namespace {

// With UINumber 1, "User_Consent_Accepted" is sent as "User_Consent_Accepted_With_UI_1"; without
// an analytics instance the event is dropped.
void logEvent(const std::string& event) {
  if (AnalyticsInitialization::instance) {
    AnalyticsInitialization::instance->LogEvent(event + "_With_UI_" +
                                                std::to_string(Constants::UINumber));
  }
}

void startAds(int agree) {
  if (AdsManagerWrapper::Instance) AdsManagerWrapper::Instance->initialize(agree);
}

}  // namespace

void UserConsent::start() {
  // A refusal is stored as 0, the same as no answer yet, so only an acceptance takes this
  // shortcut.
  if (store().getInt(Constants::UserConsentKey, 0) == 1) {
    startAds(1);
    if (LoadingScene) LoadingScene->setActive(true);
    object().setActive(false);
    return;
  }
  object().setActive(true);
  logEvent("UserConsent_PanelOpened");
}

void UserConsent::Ok() {
  answer(1, "User_Consent_Accepted");
}

void UserConsent::No() {
  answer(0, "User_Consent_PrivacyPolicy");
}

void UserConsent::answer(int consent, const std::string& event) {
  startAds(consent);
  store().setInt(Constants::UserConsentKey, consent);
  store().setInt(Constants::IsInitializeKey, consent);
  logEvent(event);
  goOn();
}

void UserConsent::goOn() {
  // Set before the loading object is activated, so the target is in place when that object starts.
  Constants::SceneToLoad = std::string(Constants::MainMenuScene);
  if (LoadingScene) LoadingScene->setActive(true);
  object().setActive(false);
}

void UserConsent::PrivacyPolicy() {
  application().openUrl(policy);
}

}  // namespace dg
