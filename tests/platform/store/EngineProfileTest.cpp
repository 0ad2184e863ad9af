// The engine with a profile from openProfileStore: its frame and pause commits reach the file.

#include <gtest/gtest.h>

#include "platform/store/ProfileStore.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace dg {
namespace {

class EngineProfile : public testing::EngineFixture {
 protected:
  // What a second look at the file finds, as the next start of the game would.
  int32_t cashInFile() {
    Log quiet;
    quiet.setEnabled(false);
    return openProfileStore(dir.path(), quiet)->getInt("Player_Cash", -1);
  }

  testing::TempDir dir;
};

TEST_F(EngineProfile, FramesAndPausesCommitTheProfileToItsFile) {
  engine().setStore(openProfileStore(dir.path(), engine().log()));
  engine().store().setInt("Player_Cash", 120);
  EXPECT_EQ(cashInFile(), -1);
  step();
  EXPECT_EQ(cashInFile(), 120);

  engine().store().setInt("Player_Cash", 130);
  engine().setPaused(true);
  EXPECT_EQ(cashInFile(), 130);
  EXPECT_FALSE(logged("error:"));
  engine().setStore(std::make_unique<KeyValueStore>());  // closes the file before dir goes
}

}  // namespace
}  // namespace dg
