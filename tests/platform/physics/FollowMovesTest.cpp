// Every way a collider's node can move, and physics following it at the next step: a unit box
// starts centred at (0, 1, 0), the case moves it to (10, 1, 0), and a ray cast straight down
// must then find it there and no longer where it was.

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "PhysicsFixture.h"
#include "platform/core/SceneManager.h"

namespace dg::testing {
namespace {

const Vec3 kFrom{0, 1, 0};
const Vec3 kTo{10, 1, 0};

// What a case builds and moves. Bodies float (no gravity), so only the move places them.
struct Stage {
  Engine& engine;
  HeadlessDriver& driver;
  SceneObject* moved = nullptr;  // the object the case moves
  SceneObject* other = nullptr;  // a second object some cases need

  SceneObject& object(const char* name, const Vec3& at, SceneObject* parent = nullptr) {
    Node* parentNode = parent ? &parent->node() : nullptr;
    SceneObject& o = engine.scenes().activeScene().createObject(name, parentNode);
    o.node().setLocalPosition(at);
    return o;
  }
  Rigidbody& body(SceneObject& o) {
    Rigidbody& rb = o.addComponent<Rigidbody>();
    rb.setUseGravity(false);
    return rb;
  }
  Collider& box(SceneObject& o) { return o.addComponent<BoxCollider>(Vec3::one()); }
  Collider& trigger(SceneObject& o) {
    Collider& c = box(o);
    c.setTrigger(true);
    return c;
  }
  void keepAcrossALoad(SceneObject& o) {
    engine.scenes().dontDestroyOnLoad(o);
    engine.scenes().loadScene("Next");
    driver.step(1);
    EXPECT_EQ(&o.scene(), &engine.scenes().persistentScene());
  }
};

struct FollowCase {
  const char* what;
  Collider& (*build)(Stage&);  // places the box at kFrom and sets what the move needs
  void (*move)(Stage&);        // brings the box to kTo
};

Collider& staticBox(Stage& s) {
  s.moved = &s.object("Box", kFrom);
  return s.box(*s.moved);
}
Collider& staticTrigger(Stage& s) {
  s.moved = &s.object("Box", kFrom);
  return s.trigger(*s.moved);
}
Collider& bodyBox(Stage& s) {
  s.moved = &s.object("Box", kFrom);
  s.body(*s.moved);
  return s.box(*s.moved);
}
Collider& boxUnderAParent(Stage& s) {
  s.moved = &s.object("Parent", {});
  return s.box(s.object("Box", kFrom, s.moved));
}
// The box on a child of a body, which has no collider of its own (s.other).
Collider& childOfABody(Stage& s) {
  s.other = &s.object("Body", kFrom);
  s.body(*s.other);
  s.moved = &s.object("Box", {}, s.other);
  return s.box(*s.moved);
}
void moveTheNode(Stage& s) {
  s.moved->node().setPosition(kTo);
}
void moveTheParent(Stage& s) {
  s.moved->node().setPosition(kTo - kFrom);
}
// The object moves into the survivors' scene, whose world it then lives in.
void keepAcrossALoadThenMove(Stage& s) {
  s.keepAcrossALoad(*s.moved);
  moveTheNode(s);
}
// Half way, a step, then the rest: what physics followed once it follows again.
void moveTheNodeTwice(Stage& s) {
  s.moved->node().setPosition((kFrom + kTo) * 0.5f);
  s.driver.step(1);
  moveTheNode(s);
}

const FollowCase kCases[] = {
    {"a static collider's node moved", staticBox, moveTheNode},
    {"a static collider's node moved twice", staticBox, moveTheNodeTwice},
    {"a static collider's parent moved", boxUnderAParent, moveTheParent},
    {"a static collider's grandparent turned",
     [](Stage& s) -> Collider& {
       s.moved = &s.object("Grandparent", {5, 0, 0});
       SceneObject& parent = s.object("Parent", {}, s.moved);
       return s.box(s.object("Box", {-5, 1, 0}, &parent));
     },
     [](Stage& s) { s.moved->node().setEulerAngles(Vec3(0, 180, 0)); }},
    {"a trigger's node moved", staticTrigger, moveTheNode},
    {"a trigger's node moved twice", staticTrigger, moveTheNodeTwice},
    {"a trigger on a body's child, the body moved",
     [](Stage& s) -> Collider& {
       s.moved = &s.object("Body", kFrom);
       s.body(*s.moved);
       return s.trigger(s.object("Sensor", {}, s.moved));
     },
     moveTheNode},
    {"a body's node moved", bodyBox, moveTheNode},
    {"a body's node moved twice", bodyBox, moveTheNodeTwice},
    {"a sleeping body's node moved",
     [](Stage& s) -> Collider& {
       Collider& c = bodyBox(s);
       s.moved->getComponent<Rigidbody>()->sleep();
       return c;
     },
     moveTheNode},
    {"a body's parent moved",
     [](Stage& s) -> Collider& {
       s.moved = &s.object("Parent", {});
       SceneObject& box = s.object("Box", kFrom, s.moved);
       s.body(box);
       return s.box(box);
     },
     moveTheParent},
    {"a kinematic body's node moved",
     [](Stage& s) -> Collider& {
       Collider& c = bodyBox(s);
       s.moved->getComponent<Rigidbody>()->setKinematic(true);
       return c;
     },
     moveTheNode},
    {"a body's child collider moved", childOfABody,
     [](Stage& s) { s.moved->node().setLocalPosition(kTo - kFrom); }},
    {"a body's child collider moved twice", childOfABody,
     [](Stage& s) {
       s.moved->node().setLocalPosition((kTo - kFrom) * 0.5f);
       s.driver.step(1);
       s.moved->node().setLocalPosition(kTo - kFrom);
     }},
    {"a body moved and then its child collider", childOfABody,
     [](Stage& s) {
       s.other->node().setPosition(kTo + Vec3{5, 0, 0});
       s.moved->node().setLocalPosition({-5, 0, 0});
     }},
    {"a static collider re-parented, keeping its local values",
     [](Stage& s) -> Collider& {
       s.other = &s.object("Elsewhere", kTo - kFrom);
       return boxUnderAParent(s);
     },
     [](Stage& s) { s.moved->node().child(0).setParent(&s.other->node(), false); }},
    {"a static collider's parent re-parented",
     [](Stage& s) -> Collider& {
       s.other = &s.object("Elsewhere", kTo - kFrom);
       return boxUnderAParent(s);
     },
     [](Stage& s) { s.moved->node().setParent(&s.other->node(), false); }},
    {"a body re-parented, keeping its local values",
     [](Stage& s) -> Collider& {
       s.other = &s.object("Elsewhere", kTo - kFrom);
       return bodyBox(s);
     },
     [](Stage& s) { s.moved->node().setParent(&s.other->node(), false); }},
    {"a static collider kept across a scene load, then moved", staticBox, keepAcrossALoadThenMove},
    {"a body kept across a scene load, then moved", bodyBox, keepAcrossALoadThenMove},
    {"a trigger kept across a scene load, then moved", staticTrigger, keepAcrossALoadThenMove},
};

void PrintTo(const FollowCase& c, std::ostream* out) {
  *out << c.what;
}

class FollowMovesTest : public PhysicsFixture, public ::testing::WithParamInterface<FollowCase> {
 protected:
  FollowMovesTest() {
    engine().scenes().registerScene("Next", [](Scene&) {});
  }

  // The collider a ray straight down onto the top of a box centred at `at` meets first.
  Collider* foundAt(const Collider& box, const Vec3& at) {
    QueryOptions everything;
    everything.hitTriggers = true;
    RaycastHit hit;
    PhysicsWorld& world = box.scene().system<PhysicsWorld>();
    if (!world.raycast(at + Vec3{0, 10, 0}, Vec3::down(), hit, 20.0f, everything)) return nullptr;
    EXPECT_NEAR(hit.point.y, at.y + 0.5f, 1e-3f);
    return hit.collider;
  }
};

TEST_P(FollowMovesTest, PhysicsFindsTheColliderWhereItsNodeWentAtTheNextStep) {
  Stage stage{engine(), driver()};
  Collider& box = GetParam().build(stage);
  step(2);
  ASSERT_EQ(foundAt(box, kFrom), &box) << "where it was built";
  GetParam().move(stage);
  step(1);
  EXPECT_EQ(foundAt(box, kTo), &box);
  EXPECT_EQ(foundAt(box, kFrom), nullptr);
}

// "a body's node moved" reads ABodysNodeMoved.
std::string caseName(const ::testing::TestParamInfo<FollowCase>& info) {
  std::string name;
  bool wordStart = true;
  for (const char* c = info.param.what; *c; ++c) {
    const auto letter = static_cast<unsigned char>(*c);
    if (std::isalnum(letter)) {
      name += static_cast<char>(wordStart ? std::toupper(letter) : letter);
      wordStart = false;
    } else if (*c == ' ') {
      wordStart = true;
    }
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, FollowMovesTest, ::testing::ValuesIn(kCases), caseName);

}  // namespace
}  // namespace dg::testing
