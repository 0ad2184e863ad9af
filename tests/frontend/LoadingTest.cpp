// The loading screens: the percentage of a load, the splash's wait by variant, the real
// progress of a staged build shown frame by frame, the bar's loader, the dots and the fader.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/ASyncSceneLoader.h"
#include "frontend/Fader_Script.h"
#include "frontend/Loading.h"
#include "frontend/LoadingIndicator.h"
#include "frontend/LoadingProgress.h"
#include "frontend/LoadingScene.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "state/Constants.h"
#include "support/GameFixture.h"

namespace dg {
namespace {

TEST(LoadingProgressText, ReadsTheBuildAsCompleteAtNineTenths) {
  const std::vector<std::pair<float, std::string>> cases = {
      {0.0f, "0%"},   {0.45f, "50%"}, {0.3f, "33%"}, {0.9f, "100%"},
      {1.0f, "100%"}, {-0.2f, "0%"},  {0.6f, "67%"}};
  for (const auto& [progress, text] : cases) {
    EXPECT_EQ(LoadingProgress::percentText(progress), text) << progress;
  }
  EXPECT_FLOAT_EQ(LoadingProgress::fraction(0.45f), 0.5f);
}

class LoadingScreens : public testing::GameFixture {
 protected:
  // A loading screen scene with the given loader, and a target built in four steps.
  template <class Loader>
  void registerScenes(const std::string& loadingName) {
    engine().scenes().registerScene(loadingName, [](Scene& scene) {
      SceneObject& screen = scene.createObject("Loader");
      Loader& loader = screen.addComponent<Loader>();
      loader.LoadingText = screen.addComponent<Text>();
      // Decided at compile time, so the bar is created and assigned just for Loading.
      if constexpr (std::is_same_v<Loader, Loading>) {
        loader.LoadingBarFG = scene.createObject("Bar", &screen.node()).addComponent<Image>();
      }
    });
    // The build is a coroutine: each co_yield reports progress and gives control back, and the run
    // to the end after the third yield is the fourth step. Loading screens can thus be watched
    // between steps.
    engine().scenes().registerStagedScene(target_, [](Scene& scene) -> SceneBuild {
      for (float p : {0.25f, 0.5f, 0.75f}) {
        scene.createObject("Piece");
        co_yield p;
      }
    });
  }
  template <class Loader>
  Loader& loader() {
    // Looks the loader up by name in the scene now active, so it can be used only while the
    // loading scene stands; the target scene holds nothing but Piece objects.
    return *scene().find("Loader")->getComponent<Loader>();
  }
  std::string activeName() { return engine().scenes().activeSceneName(); }

  // The name ends in the variant number. Loaders that add the number themselves therefore reach
  // this scene with UINumber at 2.
  std::string target_ = "Main Menu UI2";
};

TEST_F(LoadingScreens, TheSplashOfVariantTwoStartsTheMenuLoadAfterTenSecondsAndATenth) {
  Constants::UINumber = 2;
  registerScenes<LoadingScene>("SplashScreen UI2");
  engine().scenes().loadScene("SplashScreen UI2");
  // 10.05 s and 10.15 s enclose the wait of 10 + 0.1 s. load() stays null until the load begins.
  runFor(10.05f);
  EXPECT_EQ(loader<LoadingScene>().load(), nullptr);
  runFor(0.1f);
  ASSERT_NE(loader<LoadingScene>().load(), nullptr);
  EXPECT_EQ(loader<LoadingScene>().load()->sceneName(), "Main Menu UI2");
}

TEST_F(LoadingScreens, AnyOtherSceneStartsItsLoadAfterATenthAndShowsTheRealProgress) {
  Constants::UINumber = 2;
  registerScenes<LoadingScene>("SplashScreen UI1");
  // UINumber is 2 as in the test before, but the scene's name is another one, so the ten-second
  // wait does not apply.
  engine().scenes().loadScene("SplashScreen UI1");
  runFor(0.09f);
  EXPECT_EQ(loader<LoadingScene>().load(), nullptr);
  std::vector<std::string> shown;
  for (int frame = 0; frame < 10; ++frame) {
    step();
    // Checked straight after the step, before loader() is used: the frame that finishes the build
    // also replaces this scene and its loader.
    if (activeName() != "SplashScreen UI1") break;
    const std::string text = loader<LoadingScene>().LoadingText->text;
    // Repeated texts are folded into one, so the list holds the order of the changes and not the
    // number of frames each text stayed.
    if (!text.empty() && (shown.empty() || shown.back() != text)) shown.push_back(text);
  }
  // One build step a frame; the frame whose step completes the build already shows the menu.
  EXPECT_EQ(shown, (std::vector<std::string>{"0%", "25%", "50%"}));
  EXPECT_EQ(activeName(), target_);
}

TEST_F(LoadingScreens, TheBarLoaderLoadsTheStoredSceneInItsVariantAndFillsItsBar) {
  Constants::UINumber = 2;
  Constants::SceneToLoad = "Main Menu UI";
  registerScenes<Loading>("Loading Scene UI2");
  engine().scenes().loadScene("Loading Scene UI2");
  Loading& bar = loader<Loading>();
  // The loader's copy of the name has no variant number; that the load ends in target_ shows the
  // number is added on the way.
  EXPECT_EQ(bar.SceneToLoad, "Main Menu UI");
  EXPECT_EQ(bar.LoadingBarFG->fillAmount(), 0.0f);
  std::vector<float> fills;
  for (int frame = 0; frame < 20; ++frame) {
    step();
    // `bar` belongs to the loading scene, so the loop ends before touching it once the menu is
    // active.
    if (activeName() != "Loading Scene UI2") break;
    // Frames of the initial wait have no load and are left out. After that every frame adds an
    // entry, so the expected list also fixes the pace at one build step a frame.
    if (bar.load()) fills.push_back(bar.LoadingBarFG->fillAmount());
  }
  EXPECT_EQ(activeName(), target_);
  EXPECT_EQ(fills, (std::vector<float>{0.0f, 0.25f, 0.5f}));
}

TEST_F(LoadingScreens, ALoadThatCannotBuildSaysSoAndTheLoadingScreenStays) {
  Constants::UINumber = 1;
  // With variant 1 this becomes "Nowhere1", a name that is not registered. The 0.3 s below is
  // enough for the short wait and the failed load.
  Constants::SceneToLoad = "Nowhere";
  registerScenes<LoadingScene>("Loading Scene UI1");
  engine().scenes().loadScene("Loading Scene UI1");
  runFor(0.3f);
  EXPECT_EQ(activeName(), "Loading Scene UI1");
  EXPECT_EQ(loader<LoadingScene>().LoadingText->text, LoadingProgress::kFailedText);
  EXPECT_TRUE(logged("error: Scene 'Nowhere1'"));
}

class Dots : public testing::GameFixture {
 protected:
  LoadingIndicator& make(IndicatorBehavior how) {
    // Mode, period and dots are all set within the scope, before the first step() lets the
    // indicator tick.
    Scene::ConstructionScope scope(scene());
    SceneObject& holder = scene().createObject("Dots");
    LoadingIndicator& dots = holder.addComponent<LoadingIndicator>();
    dots.IndicatorBehavior = how;
    dots.RepeatTime = 0.3f;
    for (int i = 0; i < 3; ++i) {
      dots.LoadingPoints.push_back(scene().createObject("Dot" + std::to_string(i), &holder.node()));
    }
    return dots;
  }
};

// The first tick already moves on from dot 0, so the sequence begins at 1 and wraps from 2 to 0.
TEST_F(Dots, InVisibilityModeOneDotShowsAndMovesOnByOneEachTick) {
  LoadingIndicator& dots = make(IndicatorBehavior::Visibility);
  std::vector<int> visible;
  for (int tick = 0; tick < 5; ++tick) {
    step();
    int shown = 0, which = -1;
    for (int i = 0; i < 3; ++i) {
      if (dots.LoadingPoints[static_cast<size_t>(i)]->activeSelf()) ++shown, which = i;
    }
    EXPECT_EQ(shown, 1) << "tick " << tick;
    visible.push_back(which);
    // Together with the step() above, a turn lasts a frame longer than RepeatTime, so it takes in
    // the next tick.
    runFor(0.3f);
  }
  EXPECT_EQ(visible, (std::vector<int>{1, 2, 0, 1, 2}));
}

TEST_F(Dots, InPopModeTheCurrentDotIsLargestAndTheOneBeforeItNext) {
  LoadingIndicator& dots = make(IndicatorBehavior::Pop);
  step();
  const auto scale = [&](int i) {
    return dots.LoadingPoints[static_cast<size_t>(i)]->node().localScale().x;
  };
  // In this mode the first tick has dot 0 as the current one. The dot before it is found by
  // wrapping round, which gives dot 2 the middle size.
  EXPECT_EQ(scale(0), 1.5f);
  EXPECT_EQ(scale(2), 1.25f);
  EXPECT_EQ(scale(1), 1.0f);
  // One more tick passes each size on by one dot: the largest to 1, the middle one to 0, the plain
  // one to 2.
  runFor(0.31f);
  EXPECT_EQ(scale(1), 1.5f);
  EXPECT_EQ(scale(0), 1.25f);
  EXPECT_EQ(scale(2), 1.0f);
}

class Fader : public testing::GameFixture {};

TEST_F(Fader, PulsesTheBlackPictureEveryTwoPointEightSecondsUntilDisabled) {
  Fader_Script& fader = scene().createObject("Fader").addComponent<Fader_Script>();
  // Disabled until the picture is assigned, so the pulse starts when the fader is enabled again
  // and has a picture to work on.
  fader.setEnabled(false);
  Image& black = scene().createObject("Black").addComponent<Image>();
  // A fade of zero length makes the picture transparent at once, so the full alpha after 0.6 s has
  // to come from the fader.
  black.crossFadeAlpha(0.0f, 0.0f, false);
  fader._BlackImage = black;
  fader.setEnabled(true);
  runFor(0.6f);
  EXPECT_NEAR(black.fadeAlpha(), 1.0f, 1e-3f);
  // Brings the total to 2.5 s: the fade-out is over and the next cycle, due at 2.8 s, has not
  // begun.
  runFor(1.4f + 0.5f);
  EXPECT_NEAR(black.fadeAlpha(), 0.0f, 1e-3f);
  runFor(0.55f);  // 3.05 s: the second cycle half-way into its fade-in
  EXPECT_GT(black.fadeAlpha(), 0.3f);
  EXPECT_LT(black.fadeAlpha(), 0.7f);
  fader.setEnabled(false);
  const float stopped = black.fadeAlpha();
  runFor(3.0f);
  // At least the old value, not equal to it: a fade-in already under way may still run to its end.
  // Three seconds are longer than a whole cycle, so another fade-out would have shown.
  EXPECT_GE(black.fadeAlpha(), stopped) << "no fade-out starts once disabled";
}

class StandAloneLoader : public LoadingScreens {};

TEST_F(StandAloneLoader, ShowsItsCanvasAndSliderThroughTheLoadAndHidesTwoSecondsAfter) {
  // Called for the staged target it registers as well; the loading scene named here is never
  // opened.
  registerScenes<LoadingScene>("Unused");
  // Held by pointer so that the construction can end in the middle of the test, after the
  // references are filled and before loadscene() is called.
  Scene::ConstructionScope* scope = new Scene::ConstructionScope(scene());
  SceneObject& holder = scene().createObject("Loader");
  ASyncSceneLoader& loader = holder.addComponent<ASyncSceneLoader>();
  SceneObject& canvas = scene().createObject("LoaderCanvas", &holder.node());
  // Hidden at first, so that the check after loadscene() shows the loader turning it on.
  canvas.setActive(false);
  loader.canvas1 = canvas;
  loader.slider = scene().createObject("Slider", &canvas.node()).addComponent<Slider>();
  loader.leveltxt = scene().createObject("Text", &canvas.node()).addComponent<Text>();
  delete scope;
  loader.loadscene(target_);
  EXPECT_TRUE(canvas.activeSelf());
  EXPECT_EQ(loader.leveltxt->text, "Level:");
  // The slider starts at 0.1 rather than empty, before any build step has run.
  EXPECT_NEAR(loader.slider->value(), 0.1f, 1e-6f);
  step(2);
  EXPECT_GT(loader.slider->value(), 0.1f);
  while (activeName() != target_) step();
  // Counted from the frame the target became active: 1.9 s and 2.1 s enclose the two seconds.
  // `canvas` can still be used here because the loader's objects outlive the scene they were made
  // in.
  runFor(1.9f);
  EXPECT_TRUE(canvas.activeSelf()) << "it survived the scene change";
  runFor(0.2f);
  EXPECT_FALSE(canvas.activeSelf());
}

}  // namespace
}  // namespace dg
