/*
 * Builds the two waiting scenes of an interface variant, the splash and the loading screen, and
 * registers both by name for each variant. Each builder reads the variant's MenuLayout, makes
 * MenuWidgets from its theme, puts something behind the text, adds titles and dots, and last hands
 * a percentage text to the component that does the loading. The splash has a lit 3D bike behind a
 * part-transparent shade, while the loading scene has only a camera that clears the screen and a
 * flat backdrop.
 */
#include "content/menu/LoadingScreens.h"

#include <algorithm>
#include <string>

#include "content/bike/BikeModelBuilder.h"
#include "content/data/GameData.h"
#include "content/hud/HudSprites.h"
#include "content/menu/MenuLayout.h"
#include "content/menu/MenuSprites.h"
#include "content/menu/MenuWidgets.h"
#include "content/menu/Showroom.h"
#include "content/menu/Turntable.h"
#include "content/rider/RiderLooks.h"
#include "frontend/Fader_Script.h"
#include "frontend/Loading.h"
#include "frontend/LoadingIndicator.h"
#include "frontend/LoadingScene.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/Constants.h"

namespace dg {

namespace {

// MenuScene.cpp keeps its own count with the same name and value. The two must change together, or
// a variant would have loading screens and no menu scene, or the reverse.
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
  // The theme's panel colour carries panelAlpha as its alpha, so a full alpha is set here to make
  // the clear colour opaque.
  camera.backgroundColor = theme.panel.withAlpha(1.0f);
}

// Makes the canvas the whole loading scene is laid on. The sky goes in first so that what is added
// to the returned node later is drawn over it.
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
    // With three dots, i - 1 runs through -1, 0 and 1, which puts them at x = -70, 0 and 70. The
    // 1.0f is half of kDots - 1: if kDots changes it must follow, or the row is no longer centred
    // in its holder.
    const float x = (static_cast<float>(i) - 1.0f) * 70.0f;
    Image& dot = w.ui.image(holder.node(), "Dot" + std::to_string(i),
                            Place::centred({36, 36}, {x, 0}), HudSprites::disc(), w.theme.accent);
    dot.raycastTarget = false;
    // The indicator gets the dots in the order they are made, from left to right.
    indicator.LoadingPoints.push_back(dot.object());
  }
}

// The text reads "0%" until a loader writes to it; the reference is returned so that the caller
// can give it to one.
Text& percent(MenuWidgets& w, Node& parent, const Place& place) {
  Text& t = w.text(parent, "0%", place, 44);
  t.bold = true;
  return t;
}

// The profile's bike with its rider turning where the menu's showroom will show it, under the
// menu's sky and sun: it also readies the drawing of the menu's lit surfaces while the splash
// waits, so the first frame of the menu does not.
void splashBike(Scene& scene, const MenuLayout& layout) {
  lightMenuSet(scene, layout);
  SceneObject& camera = scene.createObject("SplashCamera");
  // The direction runs from the camera to the point it looks at. MenuLayout::load refuses a layout
  // with the two less than a metre apart, so it has a length.
  camera.node().setPositionAndRotation(layout.camera,
                                       Quat::lookRotation(layout.lookAt - layout.camera));
  camera.addComponent<Camera>().fieldOfView = Showroom::kFieldOfView;
  const GameData data = GameData::load();
  const int chosen = Engine::current().store().getInt(Constants::CurrentBikeKey, 0);
  // The stored index may no longer fit the bike list, so it is held inside it: with four bikes a
  // stored 9 shows bike 3 and a stored -2 shows bike 0.
  const BikeSpec& shownBike = data.bikes.bikes.at(
      static_cast<size_t>(std::clamp<int>(chosen, 0, data.bikes.bikes.size() - 1)));
  SceneObject& stand = scene.createObject("SplashStand");
  stand.node().setLocalPosition({0, Showroom::kStageHeight, 0});
  stand.addComponent<Turntable>();
  const RiderLooks looks = RiderLooks::create(data.riders);
  const BikeModelBuilder::Riders riders{data.riders, looks};
  const BuiltBike bike =
      BikeModelBuilder::build(scene, &stand.node(), shownBike, data.bikes, &riders);
  // The bike comes with a model for both riders, and one of them is hidden. A stored 0, or no
  // stored value, shows the male rider; any other number shows the female one.
  const bool female = Engine::current().store().getInt(Constants::CurrentRiderKey, 0) != 0;
  if (bike.male.root) bike.male.root->setActive(!female);
  if (bike.female.root) bike.female.root->setActive(female);
  // The bike is only on display, so its brake lights are put out; empty references in the list are
  // passed over.
  for (const Ref<Light>& light : bike.brakeLights) {
    if (light) light->setEnabled(false);
  }
}

}  // namespace

// The layout is read before anything is created, so a DataError from it leaves the scene as it
// was.
void buildSplashScene(Scene& scene, int variant) {
  const MenuLayout layout = MenuLayout::load(variant);
  MenuWidgets w(scene, layout.theme);
  splashBike(scene, layout);
  SceneObject& canvasObject = w.ui.canvas("Splash_Canvas");
  Node& canvas = canvasObject.node();
  // The shade's alpha runs from 0.92 to 0.15 across the gradient, which keeps the bike in view
  // through its thinner end.
  Image& shade = w.ui.image(canvas, "Shade", Place::fill(),
                            MenuSprites::gradient(layout.theme.panel.withAlpha(0.92f),
                                                  layout.theme.panel.withAlpha(0.15f)));
  shade.raycastTarget = false;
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
  // A target of 0 over 0 seconds hides the shade at once, so it does not start at its full
  // kShadeAlpha before Fader_Script works on it.
  shade.crossFadeAlpha(0.0f, 0.0f, false);
  shade.object().addComponent<Fader_Script>()._BlackImage = shade;

  const MenuLayout::LoadingScreen& l = layout.loading;
  w.title(canvas, "LOADING", l.title, 110);
  // The bound is the size of kTips, so a tip added to the list joins the draw without a change
  // here.
  const int tip = Engine::current().random().range(0, static_cast<int>(std::size(kTips)));
  w.text(canvas, kTips[tip], l.tip, 38, true);
  dots(w, canvas, l.dots, l.dotsBehaviour);
  Image& track = w.ui.panel(canvas, "LoadingBar", l.bar, layout.theme.card);
  track.raycastTarget = false;
  // The inset of 4 on each side leaves the track visible as a border around the fill. As a
  // horizontally filled image the bar can show progress by its fill amount, with its size
  // unchanged.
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
  // Variants count from 1, as in the layout file names, so the scene names end in "1" and "2".
  for (int variant = 1; variant <= kInterfaceVariants; ++variant) {
    const std::string suffix = std::to_string(variant);
    // The builders run long after this loop has ended, so each lambda takes its own copy of the
    // variant.
    scenes.registerScene(std::string(Constants::SplashScene) + suffix,
                         [variant](Scene& scene) { buildSplashScene(scene, variant); });
    scenes.registerScene(std::string(Constants::LoadingScene) + suffix,
                         [variant](Scene& scene) { buildLoadingScene(scene, variant); });
  }
}

}  // namespace dg
