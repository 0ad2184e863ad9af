/*
 * Pins down the order in which a scene calls component hooks, and when waking, enabling, starting
 * and destruction take effect. Recorders append each hook to one journal shared by the whole test,
 * so a single comparison checks the order across objects as well as within one. Tests change the
 * scene, step a frame and then take the journal, which also empties it for the next check. The
 * rest covers component lookup through the hierarchy and the reporting of a hook that throws.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Scene.h"
#include "support/EngineFixture.h"

namespace dg {
namespace {

using Journal = std::vector<std::string>;

// Writes every hook it receives into a shared journal, prefixed with its name.
class Recorder : public Behaviour {
 public:
  Recorder(std::shared_ptr<Journal> journal, std::string name)
      : journal_(std::move(journal)), name_(std::move(name)) {}

  void awake() override { note("awake"); }
  void onEnable() override { note("onEnable"); }
  void start() override { note("start"); }
  void fixedUpdate() override { note("fixedUpdate"); }
  void update() override { note("update"); }
  void lateUpdate() override { note("lateUpdate"); }
  void onDisable() override { note("onDisable"); }
  void onDestroy() override { note("onDestroy"); }

 private:
  // Entries read like "a.update", so recorders on different objects can be told apart in one list.
  void note(const char* hook) { journal_->push_back(name_ + "." + hook); }
  std::shared_ptr<Journal> journal_;
  std::string name_;
};

// A component with no per-frame hooks, to check they are opt-in.
class Quiet : public Behaviour {};

class LifecycleTest : public testing::EngineFixture {
 protected:
  // Shared ownership matters at teardown: this member is destroyed before the base fixture, and a
  // recorder still in the scene keeps the journal alive through its own pointer.
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();

  Recorder& addRecorder(SceneObject& o, const std::string& name) {
    return o.addComponent<Recorder>(journal, name);
  }
  // Hands over what was written since the last call and clears it, so each expectation lists only
  // the newest hooks. A bare call throws away entries a test does not care about.
  Journal take() {
    Journal j = *journal;
    journal->clear();
    return j;
  }
};

TEST_F(LifecycleTest, FirstFrameRunsStartBeforeTheFirstUpdates) {
  SceneObject& o = scene().createObject("A");
  addRecorder(o, "a");
  EXPECT_EQ(take(), (Journal{"a.awake", "a.onEnable"}));
  step();
  // One physics step fits in one 20 ms frame.
  EXPECT_EQ(take(), (Journal{"a.start", "a.fixedUpdate", "a.update", "a.lateUpdate"}));
}

TEST_F(LifecycleTest, ConstructionDefersWakingUntilTheBuilderIsDone) {
  {
    // While this scope lives, added components are not woken; its end runs awake and onEnable
    // together.
    Scene::ConstructionScope building(scene());
    SceneObject& o = scene().createObject("A");
    addRecorder(o, "a");
    EXPECT_TRUE(take().empty());
  }
  EXPECT_EQ(take(), (Journal{"a.awake", "a.onEnable"}));
}

TEST_F(LifecycleTest, ObjectUnderInactiveParentWakesWhenTheParentIsActivated) {
  SceneObject& parent = scene().createObject("Parent");
  parent.setActive(false);
  SceneObject& child = scene().createObject("Child", &parent.node());
  addRecorder(child, "c");
  // The child's own flag is still set; the inactive parent is what keeps it asleep, and not even
  // awake has run.
  EXPECT_FALSE(child.activeInHierarchy());
  step();
  EXPECT_TRUE(take().empty());

  parent.setActive(true);
  EXPECT_EQ(take(), (Journal{"c.awake", "c.onEnable"}));
  parent.setActive(false);
  // A second deactivation only disables. Awake belongs to the first activation and does not
  // repeat.
  EXPECT_EQ(take(), (Journal{"c.onDisable"}));
  // Activating the child alone does nothing while its parent is inactive.
  child.setActive(true);
  EXPECT_TRUE(take().empty());
}

TEST_F(LifecycleTest, DisabledComponentIsAwakeButNotEnabled) {
  SceneObject& o = scene().createObject("A");
  Recorder* r = nullptr;
  {
    Scene::ConstructionScope building(scene());
    r = &addRecorder(o, "a");
    // Must happen inside the scope: outside it, adding the component would already have called
    // onEnable.
    r->setEnabled(false);
  }
  EXPECT_EQ(take(), (Journal{"a.awake"}));
  step();
  EXPECT_TRUE(take().empty());
  r->setEnabled(true);
  step();
  // Start was held back until the component was enabled, and comes once, ahead of its first fixed
  // update.
  EXPECT_EQ(take(),
            (Journal{"a.onEnable", "a.start", "a.fixedUpdate", "a.update", "a.lateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
  SceneObject& a = scene().createObject("A");
  SceneObject& b = scene().createObject("B");
  addRecorder(a, "a");
  Recorder& rb = addRecorder(b, "b");
  // A Ref turns false once its target is gone, so it can be tested after the frame, when the plain
  // reference rb must no longer be used.
  Ref<Recorder> refB = rb;
  step();
  take();

  // A destroys B during its update; B still gets this frame's update and late update.
  class Destroyer : public Behaviour {
   public:
    explicit Destroyer(SceneObject& target) : target_(target) {}
    void update() override {
      // The Ref is checked first because the target does not outlive the frame in which it is
      // destroyed.
      if (target_) target_->destroy();
    }
    Ref<SceneObject> target_;
  };
  a.addComponent<Destroyer>(b);
  step();
  // Each phase runs over both objects before the next begins, and the destruction hooks come after
  // the last late update.
  EXPECT_EQ(take(), (Journal{"a.fixedUpdate", "b.fixedUpdate", "a.update", "b.update",
                             "a.lateUpdate", "b.lateUpdate", "b.onDisable", "b.onDestroy"}));
  EXPECT_FALSE(refB);
  EXPECT_EQ(scene().find("B"), nullptr);
}

TEST_F(LifecycleTest, DestroyingAParentDestroysItsChildren) {
  SceneObject& parent = scene().createObject("P");
  SceneObject& child = scene().createObject("C", &parent.node());
  addRecorder(child, "c");
  Ref<SceneObject> childRef = child;
  take();
  // Gets start out of the way, so the journal checked below holds just the frame in which the
  // parent dies.
  step();
  take();
  parent.destroy();
  step();
  // The child was never destroyed directly, yet it finishes the frame and then receives the same
  // closing hooks.
  EXPECT_EQ(take(),
            (Journal{"c.fixedUpdate", "c.update", "c.lateUpdate", "c.onDisable", "c.onDestroy"}));
  EXPECT_FALSE(childRef);
  EXPECT_TRUE(scene().objects().empty());
}

TEST_F(LifecycleTest, ComponentEnabledDuringUpdateStartsNextFrame) {
  SceneObject& o = scene().createObject("A");
  Recorder& late = addRecorder(o, "late");
  late.setEnabled(false);
  class Enabler : public Behaviour {
   public:
    explicit Enabler(Recorder& r) : r_(r) {}
    void update() override { r_->setEnabled(true); }
    Ref<Recorder> r_;
  };
  o.addComponent<Enabler>(late);
  // Drops the awake, onEnable and onDisable entries from the setup above.
  take();
  step();
  // Enabled mid-update: no late update before its start, which comes next frame.
  EXPECT_EQ(take(), (Journal{"late.onEnable"}));
  step();
  EXPECT_EQ(take().front(), "late.start");
}

TEST_F(LifecycleTest, PerFrameHooksAreOptIn) {
  SceneObject& o = scene().createObject("A");
  const Quiet& q = o.addComponent<Quiet>();
  EXPECT_EQ(q.hooks(), 0u);
  const Recorder& r = addRecorder(o, "r");
  // Only the three per-frame hooks have bits here; awake, start and the others that Recorder
  // overrides do not show in the mask.
  EXPECT_EQ(r.hooks(), Component::kFixedUpdate | Component::kUpdate | Component::kLateUpdate);
}

TEST_F(LifecycleTest, ComponentLookupSearchesChildrenAndParents) {
  SceneObject& root = scene().createObject("Root");
  SceneObject& mid = scene().createObject("Mid", &root.node());
  SceneObject& leaf = scene().createObject("Leaf", &mid.node());
  Quiet& q = leaf.addComponent<Quiet>();
  EXPECT_EQ(root.getComponentInChildren<Quiet>(), &q);
  EXPECT_EQ(root.getComponent<Quiet>(), nullptr);
  EXPECT_EQ(leaf.getComponentInParent<Quiet>(), &q);
  Recorder& r = addRecorder(root, "r");
  EXPECT_EQ(leaf.getComponentInParent<Recorder>(), &r);
  mid.setActive(false);
  // Leaf is inactive through Mid, and the search passes over inactive objects unless told
  // otherwise by the argument below.
  EXPECT_EQ(root.getComponentInChildren<Quiet>(), nullptr);
  EXPECT_EQ(root.getComponentInChildren<Quiet>(true), &q);
  // The path is relative to the root's node, and it is followed through Mid although Mid is
  // inactive.
  EXPECT_EQ(root.node().find("Mid/Leaf"), &leaf.node());
}

TEST_F(LifecycleTest, ThrowingHookIsReportedAndTheFrameGoesOn) {
  class Broken : public Behaviour {
   public:
    void update() override {
      Ref<SceneObject> missing;
      // Using an unset Ref throws, which gives this hook a failure to report.
      missing->setActive(false);
    }
  };
  SceneObject& bad = scene().createObject("Bad");
  bad.addComponent<Broken>();
  addRecorder(scene().createObject("Good"), "good");
  step();
  EXPECT_TRUE(logged("error: a reference that is not set"));
  // The log names both the hook and the object, so the failing component can be traced.
  EXPECT_TRUE(logged("update of 'Bad'"));
  // Late update comes after the failed update pass, so this entry shows that the later phase still
  // ran for the other object.
  EXPECT_EQ(take().back(), "good.lateUpdate");
}

}  // namespace
}  // namespace dg
