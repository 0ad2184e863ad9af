/*
 * Steps two start-up components and checks what they leave behind in the engine or in a static
 * flag. LowMemory acts twice: once stepped, it has turned the log off and activated the crash
 * reporter, and later, when the application raises lowMemory, it reduces the resolution.
 */
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/Scene.h"
#include "services/LowMemory.h"
#include "services/PluginsInitialization.h"
#include "support/GameFixture.h"

namespace dg::testing {
namespace {

class LowMemoryTest : public GameFixture {};

TEST_F(LowMemoryTest, SilencesTheLogStartsTheCrashReporterAndShrinksTheScreenWhenShort) {
  SceneObject& reporter = scene().createObject("CrashReporter");
  reporter.setActive(false);
  LowMemory& low = scene().createObject("LowMemory").addComponent<LowMemory>();
  low.CrashReporter = &reporter;
  step();
  EXPECT_FALSE(engine().log().enabled());
  EXPECT_TRUE(reporter.activeSelf());
  Application& app = engine().application();
  app.reportScreenSize(1920, 1080, true);
  // Both sides shrink to 85 percent: 1920 x 0.85 = 1632 and 1080 x 0.85 = 918.
  app.lowMemory.invoke();
  EXPECT_EQ(app.screenWidth(), 1632);
  EXPECT_EQ(app.screenHeight(), 918);
  EXPECT_FALSE(app.fullScreen());
}

TEST_F(LowMemoryTest, PluginsInitializationSetsItsFlagOnItsFirstFrame) {
  // The flag is static, so a true left from earlier would hide a failure.
  PluginsInitialization::isPluginInitialized = false;
  scene().createObject("Plugins").addComponent<PluginsInitialization>();
  step();
  EXPECT_TRUE(PluginsInitialization::isPluginInitialized);
}

}  // namespace
}  // namespace dg::testing
