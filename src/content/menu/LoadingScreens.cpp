#include "content/menu/LoadingScreens.h"

#include <string>

#include "content/hud/HudSprites.h"
#include "content/menu/MenuLayout.h"
#include "content/menu/MenuSprites.h"
#include "content/menu/MenuWidgets.h"
#include "frontend/Fader_Script.h"
#include "frontend/Loading.h"
#include "frontend/LoadingIndicator.h"
#include "frontend/LoadingScene.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/Constants.h"

namespace dg {

namespace {

constexpr int kInterfaceVariants = 2;
constexpr int kDots = 3;
constexpr float kDotSeconds = 0.3f;
constexpr float kShadeAlpha = 0.35f;

const char* const kTips[] = {
    "Nitro is strongest on a straight: save it for the long runs.",
    "Landing on both wheels keeps your speed; hold back the throttle in the air.",
    "In knockout, three hurdle hits are all you have: ride around them.",
    "Finish race level 5 to open knockout mode.",
};

// A camera that only clears the screen: the loading screens have no 3D set.
void clearCamera(Scene& scene, const MenuTheme& theme) {
  Camera& camera = scene.createObject("LoadingCamera").addComponent<Camera>();
  camera.clear = CameraClear::SolidColor;
  camera.backgroundColor = theme.panel.withAlpha(1.0f);
}

Node& backdrop(MenuWidgets& w, const std::string& name) {
  SceneObject& canvas = w.ui.canvas(name);
  Image& sky = w.ui.image(canvas.node(), "Backdrop", Place::fill(),
                          MenuSprites::gradient(w.theme.panel.withAlpha(1.0f), w.theme.skyTop));
  sky.raycastTarget = false;
  return canvas.node();
}

void dots(MenuWidgets& w, Node& parent, const Place& place, IndicatorBehavior behaviour) {
  SceneObject& holder = w.ui.element(parent, "LoadingDots", place);
  LoadingIndicator& indicator = holder.addComponent<LoadingIndicator>();
  indicator.IndicatorBehavior = behaviour;
  indicator.RepeatTime = kDotSeconds;
  for (int i = 0; i < kDots; ++i) {
    const float x = (static_cast<float>(i) - 1.0f) * 70.0f;
    Image& dot = w.ui.image(holder.node(), "Dot" + std::to_string(i),
                            Place::centred({36, 36}, {x, 0}), HudSprites::disc(), w.theme.accent);
    dot.raycastTarget = false;
    indicator.LoadingPoints.push_back(dot.object());
  }
}

Text& percent(MenuWidgets& w, Node& parent, const Place& place) {
  Text& t = w.text(parent, "0%", place, 44);
  t.bold = true;
  return t;
}

}  // namespace

void buildSplashScene(Scene& scene, int variant) {
  const MenuLayout layout = MenuLayout::load(variant);
  MenuWidgets w(scene, layout.theme);
  clearCamera(scene, layout.theme);
  Node& canvas = backdrop(w, "Splash_Canvas");
  const MenuLayout::LoadingScreen& l = layout.splash;
  w.title(canvas, "DUNEGRIT", l.title, 190).color = layout.theme.accent;
  w.title(canvas, "MOTOCROSS RACING", l.subtitle, 70);
  dots(w, canvas, l.dots, l.dotsBehaviour);
  // The loader: a consent panel in front of it would show it once the player has answered.
  SceneObject& loader = scene.createObject("LoadingScene");
  loader.addComponent<LoadingScene>().LoadingText = percent(w, canvas, l.percent);
}

void buildLoadingScene(Scene& scene, int variant) {
  const MenuLayout layout = MenuLayout::load(variant);
  MenuWidgets w(scene, layout.theme);
  clearCamera(scene, layout.theme);
  Node& canvas = backdrop(w, "Loading_Canvas");
  Image& shade = w.ui.image(canvas, "Shade", Place::fill(), nullptr, Color(0, 0, 0, kShadeAlpha));
  shade.raycastTarget = false;
  shade.crossFadeAlpha(0.0f, 0.0f, false);
  shade.object().addComponent<Fader_Script>()._BlackImage = shade;

  const MenuLayout::LoadingScreen& l = layout.loading;
  w.title(canvas, "LOADING", l.title, 110);
  const int tip = Engine::current().random().range(0, static_cast<int>(std::size(kTips)));
  w.text(canvas, kTips[tip], l.tip, 38, true);
  dots(w, canvas, l.dots, l.dotsBehaviour);
  Image& track = w.ui.panel(canvas, "LoadingBar", l.bar, layout.theme.card);
  track.raycastTarget = false;
  Image& fill = w.ui.image(track.node(), "LoadingBarFG", Place::fill(4, 4, 4, 4), nullptr,
                           layout.theme.accent);
  fill.type = ImageType::Filled;
  fill.fillMethod = FillMethod::Horizontal;
  fill.raycastTarget = false;
  Loading& loader = canvas.object().addComponent<Loading>();
  loader.LoadingBarFG = fill;
  loader.LoadingText = percent(w, canvas, l.percent);
}

void registerLoadingScreens(SceneManager& scenes) {
  for (int variant = 1; variant <= kInterfaceVariants; ++variant) {
    const std::string suffix = std::to_string(variant);
    scenes.registerScene(std::string(Constants::SplashScene) + suffix,
                         [variant](Scene& scene) { buildSplashScene(scene, variant); });
    scenes.registerScene(std::string(Constants::LoadingScene) + suffix,
                         [variant](Scene& scene) { buildLoadingScene(scene, variant); });
  }
}

}  // namespace dg
