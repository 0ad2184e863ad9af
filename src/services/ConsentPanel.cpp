/*
 * Puts up a centred panel over a dark backdrop on a canvas of its own, and adds the UserConsent
 * component to that same canvas. The component gets its policy string and loading scene before the
 * buttons are bound, and each button just forwards its click to it; the panel itself stores no
 * answer.
 */
#include "services/ConsentPanel.h"

#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "services/UserConsent.h"

namespace dg {

namespace {

constexpr const char* kExplanation =
    "Dunegrit Motocross Racing is free because it shows ads. With your consent, the ads you see "
    "may be chosen for you; without it, every ad request asks for ads that are not. Either way "
    "the game plays the same, and what you do in it stays on this device.";

const ButtonStyle kAccept{Color::rgb8(255, 150, 30), Color::white(), 44};
const ButtonStyle kDecline{Color::rgb8(90, 94, 108), Color::white(), 44};
// The background has zero alpha, so this button reads as plain text beside the two filled ones.
const ButtonStyle kPolicy{Color(0, 0, 0, 0), Color::rgb8(255, 190, 90), 34};

}  // namespace

UserConsent& ConsentPanel::build(Scene& scene, const std::string& policy,
                                 SceneObject& loadingScene) {
  UiBuilder ui(scene);
  SceneObject& canvas = ui.canvas("UserConsentCanvas", kSortingOrder);
  // At 0.92 opacity a trace of the scene behind still shows.
  ui.panel(canvas.node(), "Backdrop", Place::fill(), Color(0.02f, 0.02f, 0.04f, 0.92f));
  Node& panel =
      ui.panel(canvas.node(), "ConsentPanel", Place::centred({1300, 760}), Color::rgb8(30, 32, 40))
          .node();
  ui.label(panel, "YOUR PRIVACY", Place::at({0.5f, 1}, {0, -50}, {1200, 90}), 64, Color::white(),
           TextAnchor::MiddleCenter, true);
  Text& body = ui.label(panel, kExplanation, Place::fill(80, 260, 80, 170), 38,
                        Color(1, 1, 1, 0.88f), TextAnchor::UpperLeft);
  body.lineSpacing = 1.15f;

  UserConsent& consent = canvas.addComponent<UserConsent>();
  consent.policy = policy;
  consent.LoadingScene = &loadingScene;
  // The handlers capture consent by reference, which relies on the component living as long as the
  // buttons on its canvas.
  ui.button(panel, "ACCEPT", Place::at({1, 0}, {-70, 110}, {420, 120}), kAccept)
      .onClick.add([&consent] { consent.Ok(); });
  ui.button(panel, "NO THANKS", Place::at({0, 0}, {70, 110}, {420, 120}), kDecline)
      .onClick.add([&consent] { consent.No(); });
  ui.button(panel, "PRIVACY POLICY", Place::at({0.5f, 0}, {0, 20}, {500, 70}), kPolicy)
      .onClick.add([&consent] { consent.PrivacyPolicy(); });
  return consent;
}

}  // namespace dg
