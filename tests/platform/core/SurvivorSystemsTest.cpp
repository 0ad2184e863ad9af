// An object kept across a scene load takes its engine parts along into the survivors' scene:
// they leave the old scene's systems and carry on in the survivors' own, so nothing of them is
// left behind when the old scene goes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"
#include "support/EngineFixture.h"

namespace dg {
namespace {

class EnableCounter : public Behaviour {
 public:
  int enables = 0, disables = 0;
  void onEnable() override { ++enables; }
  void onDisable() override { ++disables; }
};

// Counts the collisions its object reports, by the other side's name.
class HitCounter : public Behaviour {
 public:
  std::vector<std::string> hits;
  void onCollisionEnter(const Collision& c) override { hits.push_back(c.object->name()); }
};

class SurvivorSystemsTest : public testing::EngineFixture {
 protected:
  SurvivorSystemsTest() {
    auto ground = [](Scene& s) {
      s.createObject("Ground").addComponent<BoxCollider>(Vec3(100, 1, 100), Vec3(0, -0.5f, 0));
    };
    engine().scenes().registerScene("Alpha", ground);
    engine().scenes().registerScene("Beta", ground);
    engine().scenes().loadScene("Alpha");
  }
};

TEST_F(SurvivorSystemsTest, AKeptObjectsSoundBodyParticlesAndCameraCarryOnAfterTheLoad) {
  SceneObject& keeper = scene().createObject("Keeper");
  keeper.node().setPosition({0, 30, 0});
  auto clip = std::make_shared<AudioClip>();
  clip->samples.assign(44100, 0.25f);
  AudioSource& music = keeper.addComponent<AudioSource>();
  music.clip = clip;
  music.loop = true;
  music.play();
  keeper.addComponent<Rigidbody>();
  keeper.addComponent<SphereCollider>(0.5f);
  ParticleEffect& sparks = keeper.addComponent<ParticleEffect>();
  sparks.play();
  Camera& camera = keeper.addComponent<Camera>();
  EnableCounter& counter = keeper.addComponent<EnableCounter>();
  step(5);
  const float heightBefore = keeper.node().position().y;
  ASSERT_LT(heightBefore, 30.0f) << "falling in the first scene";

  SceneManager& scenes = engine().scenes();
  scenes.dontDestroyOnLoad(keeper);
  EXPECT_FALSE(scene().system<AudioSystem>().sources().contains(music))
      << "gone from the old scene's mixer";
  EXPECT_FALSE(scene().system<RenderWorld>().cameras().contains(camera));
  scenes.loadScene("Beta");
  Scene& survivors = scenes.persistentScene();
  EXPECT_TRUE(survivors.system<AudioSystem>().sources().contains(music));
  EXPECT_TRUE(survivors.system<RenderWorld>().cameras().contains(camera));

  step(10);
  EXPECT_TRUE(music.isPlaying()) << "the sound plays on";
  EXPECT_TRUE(sparks.isEmitting());
  EXPECT_GT(sparks.particleCount(), 0);
  EXPECT_LT(keeper.node().position().y, heightBefore)
      << "the body falls on in the survivors' world";
  EXPECT_EQ(counter.enables, 1) << "a behaviour sees nothing of the move";
  EXPECT_EQ(counter.disables, 0);

  keeper.destroy();  // its body and collider leave the survivors' world, not the old one
  step(2);
  EXPECT_EQ(survivors.find("Keeper"), nullptr);
}

// Colliders are numbered per world: ones kept from a scene with more colliders than the
// survivors' world has yet still touch and are told of it there.
TEST_F(SurvivorSystemsTest, KeptCollidersTouchEachOtherInTheSurvivorsWorld) {
  for (int k = 0; k < 3; ++k) {
    scene().createObject("Rock" + std::to_string(k)).addComponent<BoxCollider>();
  }
  SceneObject& pad = scene().createObject("Pad");
  pad.node().setPosition({50, 10, 0});
  pad.addComponent<BoxCollider>(Vec3(4, 1, 4));
  SceneObject& ball = scene().createObject("Ball");
  ball.node().setPosition({50, 12, 0});
  ball.addComponent<Rigidbody>();
  ball.addComponent<SphereCollider>(0.5f);
  HitCounter& ballHits = ball.addComponent<HitCounter>();
  HitCounter& padHits = pad.addComponent<HitCounter>();
  engine().scenes().dontDestroyOnLoad(pad);
  engine().scenes().dontDestroyOnLoad(ball);
  engine().scenes().loadScene("Beta");

  step(50);
  EXPECT_EQ(ballHits.hits, std::vector<std::string>{"Pad"});
  EXPECT_EQ(padHits.hits, std::vector<std::string>{"Ball"});
  EXPECT_GT(ball.node().position().y, 10.0f) << "resting on the pad";
  pad.destroy();
  ball.destroy();
  step();
}

// Wakes and, like the game's long-lived services, keeps its object for the next scenes.
class KeepsItself : public Behaviour {
 public:
  bool woke = false;
  void awake() override {
    woke = true;
    scenes().dontDestroyOnLoad(object());
  }
};

TEST_F(SurvivorSystemsTest, EveryObjectOfABuiltSceneWakesWhenEarlierOnesMoveToTheSurvivors) {
  std::vector<KeepsItself*> kept;
  engine().scenes().registerScene("Services", [&kept](Scene& scene) {
    for (const char* name : {"First", "Second", "Third"}) {
      kept.push_back(&scene.createObject(name).addComponent<KeepsItself>());
    }
  });
  ASSERT_TRUE(engine().scenes().loadScene("Services"));
  for (const KeepsItself* k : kept) {
    EXPECT_TRUE(k->woke) << k->object().name();
    EXPECT_EQ(&k->scene(), &engine().scenes().persistentScene()) << k->object().name();
  }
}

}  // namespace
}  // namespace dg
