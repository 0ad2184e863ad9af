#pragma once
// Builds the consent panel: a screen over the first scene that says what the ads do with and
// without consent, with ACCEPT, NO THANKS and PRIVACY POLICY buttons bound to UserConsent.

#include <string>

namespace dg {

class Scene;
class SceneObject;
class UserConsent;

struct ConsentPanel {
  static constexpr int kSortingOrder = 200;
  static UserConsent& build(Scene& scene, const std::string& policy, SceneObject& loadingScene);
};

}  // namespace dg
