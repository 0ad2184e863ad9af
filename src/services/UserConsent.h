#pragma once
// The consent panel of the first scene. Until the player has accepted it, it is shown at every
// start; either answer starts the ad manager (which marks every request non-personalised
// unless consent is stored as 1) and goes on to the main menu. A player who accepted once
// never sees it again.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class UserConsent : public Behaviour {
 public:
  // Shown to go on to the next scene (the loading scene's loader).
  Ref<SceneObject> LoadingScene;
  std::string policy;  // the privacy-policy page (project data)

  void start() override;

  void Ok();
  // Declining goes on to the main menu as accepting does, with consent stored as 0.
  void No();
  void PrivacyPolicy();

 private:
  void answer(int consent, const std::string& event);
  void goOn();
};

}  // namespace dg
