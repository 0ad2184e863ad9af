#pragma once
// Helpers for physics tests: a fresh engine, a ground plane, bodies and a component that
// records the contact callbacks its object receives.

#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/EngineFixture.h"

namespace dg::testing {

// Records "enter Other", "stay Other", "exit Other" (trigger) and "hit Other",
// "unhit Other" (collision) in order.
class ContactLog : public Component {
 public:
  void onTriggerEnter(Collider& other) override { add("enter", other); }
  void onTriggerStay(Collider& other) override { add("stay", other); }
  void onTriggerExit(Collider& other) override { add("exit", other); }
  void onCollisionEnter(const Collision& c) override {
    add("hit", *c.collider);
    lastCollision = c;
  }
  void onCollisionExit(const Collision& c) override { add("unhit", *c.collider); }

  int count(const std::string& line) const {
    int n = 0;
    for (const auto& e : events) n += e == line;
    return n;
  }

  std::vector<std::string> events;
  Collision lastCollision;

 private:
  void add(const char* kind, Collider& other) {
    events.push_back(std::string(kind) + " " + other.object().name());
  }
};

class PhysicsFixture : public EngineFixture {
 protected:
  PhysicsWorld& world() { return scene().system<PhysicsWorld>(); }

  // A static box whose top face is at height y.
  SceneObject& ground(float y = 0.0f, const std::string& name = "Ground") {
    SceneObject& g = scene().createObject(name);
    g.node().setPosition({0, y - 0.5f, 0});
    g.addComponent<BoxCollider>(Vec3{400, 1, 400});
    return g;
  }

  SceneObject& box(const std::string& name, const Vec3& position, const Vec3& size = Vec3::one(),
                   float mass = 1.0f) {
    SceneObject& o = scene().createObject(name);
    o.node().setPosition(position);
    o.addComponent<BoxCollider>(size);
    o.addComponent<Rigidbody>().setMass(mass);
    return o;
  }

  SceneObject& triggerBox(const std::string& name, const Vec3& position, const Vec3& size) {
    SceneObject& o = scene().createObject(name);
    o.node().setPosition(position);
    o.addComponent<BoxCollider>(size).setTrigger(true);
    return o;
  }

  // Runs whole physics steps (one per frame at the fixture's 50 fps).
  void steps(int n) { step(n); }
};

}  // namespace dg::testing
