// One physics step of a track-sized scene: a 61,000-triangle static track, ten bikes (a body
// and two wheel colliders each, riding) and twenty trigger volumes along the road.
//
//   build/bench/bench_physics --benchmark_min_time=2

#include <benchmark/benchmark.h>

#include "TrackScene.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

namespace dg::bench {
namespace {

WheelCollider& addWheel(Scene& scene, SceneObject& bike, float z) {
  SceneObject& o = scene.createObject("WheelCollider", &bike.node());
  o.node().setLocalPosition({0, 0, z});
  WheelCollider& w = o.addComponent<WheelCollider>();
  w.setSuspensionDistance(0.2f);
  w.setSuspensionSpring({35000.0f, 4000.0f, 0.5f});
  w.setRadius(0.3f);
  w.setMass(1000.0f);
  return w;
}

struct Bike {
  Rigidbody* body;
  WheelCollider* front;
  WheelCollider* rear;
};

Bike addBike(Scene& scene, const Vec3& at, const Vec3& heading) {
  SceneObject& bike = scene.createObject("Bike");
  bike.node().setPosition(at + Vec3{0, 0.6f, 0});
  bike.node().setRotation(Quat::lookRotation(heading));
  bike.addComponent<BoxCollider>(Vec3{0.4f, 0.6f, 1.6f}, Vec3{0, 0.4f, 0});
  Rigidbody& body = bike.addComponent<Rigidbody>();
  body.setMass(150.0f);
  body.setCenterOfMass({0, -0.6f, 0});
  body.setConstraints(RigidbodyConstraints::FreezeRotationZ);
  WheelCollider& front = addWheel(scene, bike, 0.7f);
  return {&body, &front, &addWheel(scene, bike, -0.7f)};
}

// What a rider does each step: steer toward the road 11 m ahead (the loop's points lie at
// their own polar angle) and hold about 8 m/s, within what the tyres can put down.
void ride(const std::vector<Bike>& bikes) {
  for (const Bike& b : bikes) {
    const Vec3 p = b.body->position();
    const Vec3 ahead = TrackScene::centre(std::atan2(p.z, p.x) + 0.05f) - p;
    const Vec3 forward = b.body->rotation() * Vec3::forward();
    b.front->setSteerAngle(math::clamp(signedAngle(forward, ahead, Vec3::up()), -25.0f, 25.0f));
    b.rear->setMotorTorque(b.body->velocity().magnitude() < 8.0f ? 150.0f : 0.0f);
  }
}

void BM_PhysicsStepTrack(benchmark::State& state) {
  Engine engine;
  Scene& scene = engine.scenes().activeScene();
  TrackScene track;
  Mesh all = *track.terrain;
  all.append(*track.road);
  scene.createObject("Track").addComponent<MeshCollider>(std::make_shared<Mesh>(all));
  for (size_t i = 0; i < track.route.size() && i < 20; ++i) {
    SceneObject& zone = scene.createObject("RoutePoint");
    zone.node().setPosition(track.route[i] + Vec3{0, 2, 0});
    zone.addComponent<BoxCollider>(Vec3{14, 5, 2}).setTrigger(true);
  }
  std::vector<Bike> bikes;
  for (int i = 0; i < 10; ++i) {
    const float t = 0.01f + 0.1f * i;
    bikes.push_back(addBike(scene, TrackScene::centre(t),
                            TrackScene::centre(t + 0.01f) - TrackScene::centre(t)));
  }
  PhysicsWorld& world = scene.system<PhysicsWorld>();
  for (int i = 0; i < 100; ++i) world.fixedStep(0.02f);  // settle on the suspensions
  for (auto _ : state) {
    ride(bikes);
    world.fixedStep(0.02f);
  }
  state.counters["triangles"] = static_cast<double>(all.triangleCount());
  int grounded = 0;
  for (WheelCollider* w : scene.findObjectsOfType<WheelCollider>()) grounded += w->isGrounded();
  state.counters["wheelsOnGround"] = grounded;
}
BENCHMARK(BM_PhysicsStepTrack)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dg::bench

BENCHMARK_MAIN();
