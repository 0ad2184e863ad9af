/*
 * Checks loading scenes by name: what is replaced, what survives, when the switch happens and how
 * failures are reported. The fixture registers a plain scene, one built in stages and one whose
 * builder throws; Marker counts the wakes and destructions of their objects. Called between
 * frames, loadScene() switches before it returns; called from an update it waits for the frame's
 * end, and loadSceneAsync() moves on as the engine steps.
 */
#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"

namespace dg {
namespace {

class Marker : public Behaviour {
 public:
  // Static, so the counts can be read after the objects are gone; they outlast a test too, so the
  // fixture sets them back to 0.
  static inline int awakes = 0;
  static inline int destroys = 0;
  void awake() override { ++awakes; }
  void onDestroy() override { ++destroys; }
};

class SceneManagerTest : public testing::EngineFixture {
 protected:
  SceneManagerTest() {
    Marker::awakes = Marker::destroys = 0;
    scenes().registerScene("Alpha",
                           [](Scene& s) { s.createObject("AlphaThing").addComponent<Marker>(); });
    scenes().registerStagedScene("Beta", [](Scene& s) -> SceneBuild {
      s.createObject("BetaOne").addComponent<Marker>();
      // Ends a stage and reports the build half done.
      co_yield 0.5f;
      s.createObject("BetaTwo").addComponent<Marker>();
    });
    scenes().registerScene("Broken", [](Scene& s) {
      // Made before the throw, so a wake counted for it would show that a half-built scene had
      // come alive.
      s.createObject("Half").addComponent<Marker>();
      throw SceneDataError("data/tracks.json: tracks[2].width: missing");
    });
  }
  SceneManager& scenes() { return engine().scenes(); }
};

TEST_F(SceneManagerTest, LoadReplacesTheSceneButKeepsSurvivors) {
  scenes().loadScene("Alpha");
  EXPECT_EQ(scenes().activeSceneName(), "Alpha");
  ASSERT_NE(scene().find("AlphaThing"), nullptr);
  SceneObject& keeper = scene().createObject("Keeper");
  scenes().dontDestroyOnLoad(keeper);
  Ref<SceneObject> keeperRef = keeper;

  scenes().loadScene("Beta");
  EXPECT_EQ(scenes().activeSceneName(), "Beta");
  EXPECT_EQ(scene().find("AlphaThing"), nullptr);
  EXPECT_NE(scene().find("BetaTwo"), nullptr);
  EXPECT_TRUE(keeperRef);
  EXPECT_EQ(&keeperRef->scene(), &scenes().persistentScene());
  // Only AlphaThing's marker: Keeper carries none.
  EXPECT_EQ(Marker::destroys, 1);
}

// Whatever the last scene left the time scale at, the next one starts at full speed: the
// level clock runs from its first frame.
TEST_F(SceneManagerTest, ASceneStartsAtTimeScaleOne) {
  for (const float left : {0.0f, 0.2f, 0.5f, 2.0f}) {
    scenes().loadScene("Alpha");
    engine().time().setTimeScale(left);
    scenes().loadScene("Alpha");
    EXPECT_FLOAT_EQ(engine().time().timeScale(), 1.0f) << "left at " << left;
    step(10);
    EXPECT_NEAR(engine().time().timeSinceLevelLoad(), 10 * 0.02f, 1e-4f) << "left at " << left;
  }
}

TEST_F(SceneManagerTest, LoadDuringAFrameHappensAtItsEnd) {
  class Loader : public Behaviour {
   public:
    bool sawOldScene = false;
    void update() override {
      scenes().loadScene("Alpha");
      sawOldScene = scenes().activeSceneName() != "Alpha";
    }
  };
  Loader& l = scene().createObject("L").addComponent<Loader>();
  // Keeps l valid for the checks after its scene has been replaced.
  scenes().dontDestroyOnLoad(l.object());
  step();
  EXPECT_TRUE(l.sawOldScene);
  EXPECT_EQ(scenes().activeSceneName(), "Alpha");
}

TEST_F(SceneManagerTest, BackgroundLoadReportsProgressAndWaitsForActivation) {
  auto load = scenes().loadSceneAsync("Beta");
  load->allowSceneActivation = false;
  step();
  // Building fills the first 0.9 of the progress: 0.5 * 0.9 = 0.45. The rest comes with the
  // switch, so progress rests at 0.9 while activation is held back.
  EXPECT_NEAR(load->progress(), 0.45f, 1e-4f);
  EXPECT_EQ(Marker::awakes, 0);  // nothing of the new scene wakes before it is switched in
  step(3);
  EXPECT_NEAR(load->progress(), 0.9f, 1e-4f);
  EXPECT_FALSE(load->isDone());
  // No named scene was loaded before, so the name is still empty.
  EXPECT_EQ(scenes().activeSceneName(), "");
  load->allowSceneActivation = true;
  step();
  EXPECT_TRUE(load->isDone());
  EXPECT_EQ(load->progress(), 1.0f);
  EXPECT_EQ(scenes().activeSceneName(), "Beta");
  EXPECT_EQ(Marker::awakes, 2);
}

TEST_F(SceneManagerTest, FailedOrUnknownScenesKeepTheCurrentOne) {
  scenes().loadScene("Alpha");
  EXPECT_FALSE(scenes().loadScene("Nowhere"));
  EXPECT_TRUE(logged("Scene 'Nowhere' couldn't be loaded"));
  scenes().loadScene("Broken");
  EXPECT_TRUE(logged("data/tracks.json: tracks[2].width: missing"));
  EXPECT_EQ(scenes().activeSceneName(), "Alpha");
  EXPECT_EQ(Marker::awakes, 1);  // the half-built scene never woke
  auto load = scenes().loadSceneAsync("Broken");
  step();
  EXPECT_TRUE(load->failed());
  EXPECT_EQ(scenes().activeSceneName(), "Alpha");
}

TEST_F(SceneManagerTest, SceneTimeRestartsOnLoad) {
  // Lets time pass first, so that 0 after the load shows a restart.
  runFor(1.0f);
  scenes().loadScene("Alpha");
  EXPECT_NEAR(engine().time().timeSinceLevelLoad(), 0.0f, 1e-6f);
  runFor(0.5f);
  EXPECT_NEAR(engine().time().timeSinceLevelLoad(), 0.5f, 1e-3f);
}

}  // namespace
}  // namespace dg
