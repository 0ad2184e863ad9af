/*
 * Checks the particle count of an emitter over game time: emission rate, cap, expiry, stopping and
 * a time scale of zero.
 */
#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "platform/fx/ParticleEffect.h"
#include "support/EngineFixture.h"

namespace dg {
namespace {

class ParticleEffectTest : public testing::EngineFixture {
 protected:
  ParticleEffect& fx = scene().createObject("Dust").addComponent<ParticleEffect>();
};

TEST_F(ParticleEffectTest, EmitsAtItsRateUpToTheCapAndParticlesExpire) {
  fx.emissionRate = 50.0f;
  fx.startLifetime = 0.5f;
  fx.maxParticles = 100;
  runFor(0.2f);
  EXPECT_NEAR(fx.particleCount(), 10, 1);
  runFor(1.0f);
  // 50 a second living half a second each gives 25, well below the cap of 100.
  EXPECT_NEAR(fx.particleCount(), 25, 2);  // rate x lifetime once steady
  fx.maxParticles = 5;
  fx.clear();
  // Uncapped, this would emit about 15 particles, so the cap of 5 is what holds the count.
  runFor(0.3f);
  EXPECT_EQ(fx.particleCount(), 5);
}

TEST_F(ParticleEffectTest, StopLetsParticlesLiveOutTheirTime) {
  fx.emissionRate = 50.0f;
  fx.startLifetime = 0.5f;
  runFor(0.3f);
  fx.stop();
  EXPECT_FALSE(fx.isEmitting());
  EXPECT_TRUE(fx.isPlaying());
  // Longer than the 0.5 second lifetime, so even the last particle emitted has expired.
  runFor(0.6f);
  EXPECT_EQ(fx.particleCount(), 0);
  EXPECT_FALSE(fx.isPlaying());
}

TEST_F(ParticleEffectTest, NothingMovesWhileTheGameIsPaused) {
  fx.emissionRate = 50.0f;
  engine().time().setTimeScale(0.0f);
  runFor(1.0f);
  EXPECT_EQ(fx.particleCount(), 0);
}

}  // namespace
}  // namespace dg
