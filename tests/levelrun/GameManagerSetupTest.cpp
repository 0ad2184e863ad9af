/*
 * Checks what GameManager has prepared once a level is set up: which objects a mode switches on,
 * where the bikes and the fireworks stand, and how fast the computer riders may go. Each test
 * describes its level with testLevel and lets openLevel run the set-up. Tests that need several
 * set-ups then replace LevelManager's CurrentLevel_OBJ and call ResetGame, which applies the new
 * record at once. Track and rider lists count from 0, while the track numbers and start positions
 * in a level record count from 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "LevelRunFixture.h"
#include "levelrun/CheckPointScript.h"
#include "levelrun/GameManager.h"
#include "levelrun/LevelManager_Script.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "pvp/AIMovementScript.h"
#include "riding/BikeControl.h"
#include "riding/camSwitcher.h"

namespace dg {
namespace {

using testing::LevelTestScene;
using testing::testLevel;

class GameManagerSetup : public testing::LevelRunFixture {};

// The expected outcome of one mode's set-up; mode is the input and the other fields are compared
// with the scene.
struct ModeRow {
  int mode;
  bool trackActive;
  int aiRiders;
  bool hurdleLayoutOn;
  bool hurdlesHolderActive;
  bool livesShown;
  bool miniMapShown;
  bool probesOn;
  float bikePower;  // 0: the bike's own
  float steering;
};

class ModeDifferences : public GameManagerSetup, public ::testing::WithParamInterface<ModeRow> {};

// One level of each mode on track 2 with 4 riders and hurdle layout 1, and what the set-up
// switches for each mode.
TEST_P(ModeDifferences, SetUpSwitchesWhatTheModeNeeds) {
  const ModeRow row = GetParam();
  // The power of a default-constructed setting, which stands for an unchanged bike in the rows
  // that give 0.
  const float ownPower = BikeControl::BikeSetting{}.bikePower;
  // The same record serves each mode, so differences between the rows come from the mode alone.
  GameManager& gm = openLevel(row.mode, 1, {testLevel(1, 2, 4, 5, 1.0f, "Green", 1)});
  Environment_Class& track = gm.EnvironmentClass_OBJ[1];
  EXPECT_EQ(track.EnvironmentLevel_OBJ->activeSelf(), row.trackActive);
  EXPECT_EQ(gm.StuntLevels[0]->activeSelf(), row.mode == 4);
  int active = 0;
  // Goes through all nine riders, so one left on beyond the level's four would be counted as well.
  for (const AIBIKES_CLASS& ai : gm.Ai_Bikes_OBJ) active += ai.AI_Bike->activeSelf() ? 1 : 0;
  EXPECT_EQ(active, row.aiRiders);
  // activeSelf reads an object's own flag and not its parents'. In mode 4 the hurdle holder's flag
  // is on while the track above it is off.
  EXPECT_EQ(track.Hurdles_Parent->object().activeSelf(), row.hurdlesHolderActive);
  // Hurdle value 1 picks child 1, the second layout, as the children count from 0.
  EXPECT_EQ(track.Hurdles_Parent->child(1).object().activeSelf(), row.hurdleLayoutOn);
  EXPECT_EQ(gm.HurdleHealthPanel->activeSelf(), row.livesShown);
  EXPECT_EQ(gm.MinmapImg->activeSelf(), row.miniMapShown);
  EXPECT_EQ(gm.BikeRaycast[0]->activeSelf(), row.probesOn);
  const BikeControl& bike = *gm.Player_Bikes_OBJ[0].BikeControllerScript_REF;
  EXPECT_FLOAT_EQ(bike.bikeSetting.bikePower, row.bikePower == 0.0f ? ownPower : row.bikePower);
  EXPECT_FLOAT_EQ(bike.bikeSetting.maxSteerAngle, row.steering);
  EXPECT_TRUE(gm.Player_Bikes_OBJ[0].Player_Bike->activeSelf());
  EXPECT_TRUE(gm.Camera_SwitcherScript->object().activeSelf());
  EXPECT_EQ(CheckPointScript::target.get(), gm.Player_Bikes_OBJ[0].PlayerBike_Transform.get())
      << "distance markers measure to the ridden bike in every mode";
}

// The last argument names the cases Mode2, Mode3 and Mode4 in the test report. Mode 4 stands
// apart: no track and no computer riders, but probes on and its own power of 140 and steering of
// 13.
INSTANTIATE_TEST_SUITE_P(Modes, ModeDifferences,
                         ::testing::Values(
                             //      mode track ai layout holder lives map probes power steer
                             ModeRow{2, true, 4, false, false, false, true, false, 0.0f, 20.0f},
                             ModeRow{3, true, 4, true, true, true, true, false, 0.0f, 20.0f},
                             ModeRow{4, false, 0, false, true, false, false, true, 140.0f, 13.0f}),
                         [](const auto& info) { return "Mode" + std::to_string(info.param.mode); });

TEST_F(GameManagerSetup, AHalfLapLevelPutsTheFireworksAtTheHalfFinishTurnedAQuarterFurther) {
  // Track 3 is the one track of the test scene with a half finish, and 0.5 laps makes the level
  // end there.
  GameManager& gm = openLevel(2, 1, {testLevel(1, 3, 2, 3, 0.5f)});
  Environment_Class& track = gm.EnvironmentClass_OBJ[2];
  EXPECT_TRUE(track.HalfStartFinishObject->activeSelf());
  EXPECT_TRUE(track.GameWinHalf_OBJ->activeSelf());
  EXPECT_FALSE(track.GameWinCOM_OBJ->activeSelf());
  const Node& fireworks = gm.GameWinParticle_OBJ->node();
  const Vec3 half = track.HalfStartFinishObject->node().position();
  EXPECT_NEAR(distance(fireworks.position(), half), 0.0f, 1e-3f);
  // The half finish is turned by 30 degrees in the test scene, and a quarter turn more gives 120.
  EXPECT_NEAR(fireworks.eulerAngles().y, 120.0f, 1e-3f);
  EXPECT_NEAR(fireworks.eulerAngles().x, 0.0f, 1e-3f);
}

TEST_F(GameManagerSetup, AFullLapPutsTheFireworksAboveTheFinishDecoration) {
  // The same track with two laps, so the half finish must now stay off although the track has one.
  GameManager& gm = openLevel(2, 1, {testLevel(1, 3, 2, 3, 2.0f)});
  Environment_Class& track = gm.EnvironmentClass_OBJ[2];
  EXPECT_FALSE(track.HalfStartFinishObject->activeSelf());
  EXPECT_TRUE(track.GameWinCOM_OBJ->activeSelf());
  // Track 3 is centred at x = 800 and its decoration stands at (60, 0, -2) from there, so the
  // fireworks belong at (860, 3, -2).
  const Vec3 expected = track.GameWinCOM_OBJ->node().position() + Vec3{0, 3, 0};
  EXPECT_NEAR(distance(gm.GameWinParticle_OBJ->node().position(), expected), 0.0f, 1e-3f);
}

// playerPos counts from 1. slotShift is what a rider's index is moved by to leave the first slot
// free for the player.
struct SlotRow {
  int playerPos;
  int slotShift;
};

class StartSlots : public GameManagerSetup, public ::testing::WithParamInterface<SlotRow> {};

// With the player in slot 1 the shift is 1: rider 0 stands on StartPos[1] with Current_Pos 2, and
// rider 4 on StartPos[5] with Current_Pos 6. With the player in slot 6 the shift is 0, so the
// riders fill StartPos[0] to [4] and the player takes StartPos[5].
TEST_P(StartSlots, ComputerRidersLineUpAroundThePlayer) {
  const SlotRow row = GetParam();
  GameManager& gm = openLevel(2, 1, {testLevel(1, 1, 5, row.playerPos, 1.0f)});
  const Environment_Class& track = gm.EnvironmentClass_OBJ[0];
  EXPECT_EQ(gm.playerposprefix, row.slotShift);
  for (int k = 0; k < 5; ++k) {
    const AIBIKES_CLASS& ai = gm.Ai_Bikes_OBJ[static_cast<size_t>(k)];
    const Vec3 slot = track.StartPos[static_cast<size_t>(k + row.slotShift)]->position();
    // The agent stands the bike on the navigation surface, a few centimetres off the slot.
    EXPECT_NEAR(distance(ai.AIBike_Transform->position(), slot), 0.0f, 0.2f) << "rider " << k;
    EXPECT_EQ(ai.AIMovementScript_REF->Current_Pos, k + 1 + row.slotShift) << "rider " << k;
  }
  const Vec3 playerSlot = track.StartPos[static_cast<size_t>(row.playerPos - 1)]->position();
  EXPECT_NEAR(distance(gm.Player_Bikes_OBJ[0].PlayerBike_Transform->position(), playerSlot), 0.0f,
              1e-3f);
}

// Slot 1 is the case that shifts the riders; slots 6 and 2 both leave them at their own index.
INSTANTIATE_TEST_SUITE_P(Cases, StartSlots,
                         ::testing::Values(SlotRow{1, 1}, SlotRow{6, 0}, SlotRow{2, 0}),
                         [](const auto& info) {
                           return "PlayerInSlot" + std::to_string(info.param.playerPos);
                         });

TEST_F(GameManagerSetup, TopSpeedsAreWholeNumbersFrom17To24AndTrackOneRampsFaster) {
  std::set<float> seen;
  GameManager& gm = openLevel(2, 1, {testLevel(1, 1, 9, 10, 1.0f)});
  for (int round = 0; round < 8; ++round) {
    // Even rounds use track 1 and odd rounds track 2. Replacing the record is enough, because
    // ResetGame sets the ride up from it.
    gm.LevelManager->CurrentLevel_OBJ = testLevel(1, 1 + round % 2, 9, 10, 1.0f);
    // Puts the factor back to 2.0 before each set-up. Otherwise the 2.5 from a round on track 1
    // could carry over and blur the result of the next round.
    for (AIBIKES_CLASS& ai : gm.Ai_Bikes_OBJ) ai.AIMovementScript_REF->Speed_Multiplayer = 2.0f;
    gm.ResetGame();
    for (const AIBIKES_CLASS& ai : gm.Ai_Bikes_OBJ) {
      const AIMovementScript& driver = *ai.AIMovementScript_REF;
      EXPECT_EQ(driver.Max_Bike_Speed, std::floor(driver.Max_Bike_Speed));
      EXPECT_GE(driver.Max_Bike_Speed, 17.0f);
      EXPECT_LE(driver.Max_Bike_Speed, 24.0f);
      EXPECT_FLOAT_EQ(driver.Speed_Multiplayer, round % 2 == 0 ? 2.5f : 2.0f);
      seen.insert(driver.Max_Bike_Speed);
    }
  }
  // Eight rounds of nine riders give the 72 draws, and 17 to 24 with both ends holds eight whole
  // numbers.
  EXPECT_EQ(seen.size(), 8u) << "every speed from 17 to 24 turns up in 72 draws";
}

// The level's difficulty: its computer riders' top speeds and the track's mud patches it lays.
TEST_F(GameManagerSetup, TheLevelSetsTheRidersTopSpeedsAndLaysItsMudPatches) {
  GameManager& gm = openLevel(2, 1, {testLevel(1, 1, 9, 10, 1.0f)});
  Environment_Class& track = gm.EnvironmentClass_OBJ[0];
  Scene& scene = gm.object().scene();
  // The test scene's tracks have no mud, so three patches are added here and tied to track 1
  // before the level that names them is set up.
  SceneObject& holder = scene.createObject("MudZones");
  for (int i = 0; i < 3; ++i) scene.createObject("Mud_" + std::to_string(i), &holder.node());
  track.MudPatches_Parent = holder.node();
  LevelInfo_class level = testLevel(1, 1, 9, 10, 1.0f);
  level.AiSpeedMin = 12;
  level.AiSpeedMax = 13;
  // These are child indices under the holder: patches 0 and 2 are laid and patch 1 must be
  // switched off.
  level.MudPatches = {0, 2};
  gm.LevelManager->CurrentLevel_OBJ = level;
  std::set<float> seen;
  for (int round = 0; round < 4; ++round) {
    gm.ResetGame();
    for (const AIBIKES_CLASS& ai : gm.Ai_Bikes_OBJ)
      seen.insert(ai.AIMovementScript_REF->Max_Bike_Speed);
  }
  // Comparing the whole set checks two things over 36 draws: no speed falls outside the level's
  // range, and both ends of the range can be drawn.
  EXPECT_EQ(seen, (std::set<float>{12.0f, 13.0f}));
  EXPECT_TRUE(holder.node().child(0).object().activeSelf());
  EXPECT_FALSE(holder.node().child(1).object().activeSelf());
  EXPECT_TRUE(holder.node().child(2).object().activeSelf());
}

}  // namespace
}  // namespace dg
