// Broken data files: each case breaks one thing in a copy of the data folder and expects the
// load to fail with a DataError naming that file and field, and a level scene built from it to
// be refused without building anything.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "ContentTestData.h"
#include "content/data/DataError.h"
#include "content/parts/Palette.h"
#include "content/track/TrackBuilder.h"
#include "support/EngineFixture.h"

namespace dg::testing {
namespace {

using nlohmann::json;

// One row of the table below. The change is applied to the parsed JSON of file; field must then
// match the error's path exactly, while reason only has to occur somewhere in its text. The name
// also becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct BrokenCase {
  const char* name;
  const char* file;
  std::function<void(json&)> change;
  const char* field;   // expected field path
  const char* reason;  // a piece of the expected reason
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const BrokenCase& c, std::ostream* os) {
  *os << c.name;
}

// Field paths count from 0, while a message may count levels from 1: levels[4] is "level 5". The
// edits lean on the shipped data, for example erase(14) drops the last of 15 levels. Take care
// when the data changes: on a mutable json, operator[] adds a missing key or pads a short array
// with nulls instead of failing, so a stale path breaks something other than intended.
const BrokenCase kCases[] = {
    {"MissingField", "levels/race.json", [](json& d) { d["levels"][3].erase("TrackNo"); },
     "levels[3].TrackNo", "missing"},
    {"WrongType", "levels/knockout.json", [](json& d) { d["levels"][2]["AiCount"] = "four"; },
     "levels[2].AiCount", "whole number"},
    {"UnknownTrack", "levels/race.json", [](json& d) { d["levels"][3]["TrackNo"] = 4; },
     "levels[3].TrackNo", "track 4 does not exist"},
    {"HurdleLayoutOutOfRange", "levels/knockout.json",
     [](json& d) { d["levels"][5]["HurdleValue"] = 9; }, "levels[5].HurdleValue", "does not exist"},
    {"HurdlesOnARaceLevel", "levels/race.json", [](json& d) { d["levels"][0]["HurdleValue"] = 2; },
     "levels[0].HurdleValue", "outside 0..0"},
    {"StartSlotSharedWithAnAIRider", "levels/race.json",
     [](json& d) { d["levels"][6]["PlayerPos"] = 3; }, "levels[6].PlayerPos",
     "also given to AI rider"},
    {"StartSlotBeyondTheGrid", "levels/race.json",
     [](json& d) { d["levels"][0]["PlayerPos"] = 13; }, "levels[0].PlayerPos", "outside 1..12"},
    {"MoreRidersThanAIBikes", "levels/race.json", [](json& d) { d["levels"][14]["AiCount"] = 11; },
     "levels[14].AiCount", "AI bikes"},
    {"HalfLapWithoutHalfFinish", "levels/race.json", [](json& d) { d["levels"][1]["Laps"] = 0.5; },
     "levels[1].Laps", "has none"},
    {"FractionalLaps", "levels/race.json", [](json& d) { d["levels"][0]["Laps"] = 1.5; },
     "levels[0].Laps", "whole numbers"},
    {"UnknownWeather", "levels/stunt.json", [](json& d) { d["levels"][0]["Weather"] = "Rain"; },
     "levels[0].Weather", "unknown weather"},
    {"LevelsOutOfOrder", "levels/stunt.json", [](json& d) { d["levels"][4]["Level_Value"] = 7; },
     "levels[4].Level_Value", "this is level 5"},
    {"TooFewLevels", "levels/knockout.json", [](json& d) { d["levels"].erase(14); }, "levels",
     "exactly 15"},
    {"PvpFractionalLaps", "levels/pvp.json", [](json& d) { d["levels"][2]["Laps"] = 1.5; },
     "levels[2].Laps", "whole numbers"},
    {"PvpRacersOnOneSlot", "levels/pvp.json", [](json& d) { d["levels"][4]["OpponentSlot"] = 1; },
     "levels[4].OpponentSlot", "the player's too"},
    {"PvpMoreThanOneOpponent", "levels/pvp.json", [](json& d) { d["levels"][0]["AiCount"] = 2; },
     "levels[0].AiCount", "outside 1..1"},
    {"PvpTooFewLevels", "levels/pvp.json", [](json& d) { d["levels"].erase(9); }, "levels",
     "exactly 10"},
    {"AiSpeedsInTheWrongOrder", "levels/race.json",
     [](json& d) {
       // The pair runs from slowest to fastest. 15 is below 20, and the error points at the second
       // value, index 1.
       d["levels"][4]["AiSpeed"] = json::array({20, 15});
     },
     "levels[4].AiSpeed[1]", "below the slowest"},
    {"AiSpeedNotAPair", "levels/knockout.json",
     [](json& d) { d["levels"][2]["AiSpeed"] = json::array({20}); }, "levels[2].AiSpeed",
     "exactly 2"},
    {"AiSpeedBeyondTheBike", "levels/race.json",
     [](json& d) {
       // The order is right here, 20 before 60, so it is the limit on the upper speed that has to
       // catch this.
       d["levels"][8]["AiSpeed"] = json::array({20, 60});
     },
     "levels[8].AiSpeed[1]", "outside"},
    {"MudPatchTheTrackLacks", "levels/knockout.json",
     [](json& d) {
       // Patch 0 exists and passes; patch 7 does not, so the path ends in [1].
       d["levels"][0]["MudPatches"] = json::array({0, 7});
     },
     "levels[0].MudPatches[1]", "does not exist"},
    {"MudPatchListedTwice", "levels/race.json",
     [](json& d) {
       // Both entries name an existing patch, so the repeat is the one thing wrong, and it is
       // reported at its second appearance.
       d["levels"][6]["MudPatches"] = json::array({0, 0});
     },
     "levels[6].MudPatches[1]", "listed twice"},
    {"MudPatchPastTheRoadEdge", "tracks/green_valley.json",
     [](json& d) { d["mudZones"][0]["offset"] = -12; }, "mudZones[0].offset",
     "past the road's edge"},
    {"RoadTooNarrowForTheAI", "tracks/green_valley.json",
     [](json& d) { d["controlPoints"][5]["width"] = 8; }, "controlPoints[5].width", "AI riders"},
    {"RoadRunsIntoItself", "tracks/green_valley.json",
     [](json& d) {
       // A road meeting itself is a matter of the whole course, so the expected field is the list
       // and not the point that was moved.
       d["controlPoints"][6]["position"] = json::array({12, 2, 140});
     },
     "controlPoints", "of itself"},
    {"JumpBeyondTheEnd", "tracks/canyon_run.json", [](json& d) { d["jumps"][0]["at"] = 5000; },
     "jumps[0].at", "along the track"},
    {"JumpTooSteep", "tracks/canyon_run.json",
     [](json& d) {
       // Length and height are both set, so the slope does not depend on the shipped length. The
       // height is the field that gets the blame.
       d["jumps"][1]["length"] = 16;
       d["jumps"][1]["height"] = 6;
     },
     "jumps[1].height", "steeper than 30 degrees"},
    {"HurdleBesideTheRoad", "tracks/frost_ridge.json",
     [](json& d) { d["hurdleLayouts"][1]["hurdles"][0]["offset"] = 9; },
     "hurdleLayouts[1].hurdles[0].offset", "beside the road"},
    {"RestrictedAreaOnTheRoad", "tracks/green_valley.json",
     [](json& d) { d["restrictedAreas"][0]["offset"] = 0; }, "restrictedAreas[0].offset",
     "onto the road"},
    {"FewerThanTenStartSlots", "tracks/frost_ridge.json",
     [](json& d) { d["startGrid"]["rows"] = 3; }, "startGrid.rows", "at least 10"},
    {"NoPlayerBike", "bikes/bikes.json", [](json& d) { d["bikes"].erase(4); }, "bikes",
     "exactly 5"},
    {"TooFewAIBikes", "bikes/bikes.json", [](json& d) { d["aiBikes"] = json::array(); }, "aiBikes",
     "9 to 47"},
    {"ForwardReverseGear", "bikes/bikes.json",
     [](json& d) { d["bikes"][2]["setting"]["gears"][0] = 4; }, "bikes[2].setting.gears[0]",
     "outside"},
    {"RidersOfferDifferentSuits", "riders/riders.json",
     [](json& d) { d["riders"][1]["suits"].erase(4); }, "riders[1].suits", "both riders"},
    {"StuntCourseTooShort", "tracks/stunt_arena.json",
     [](json& d) {
       // The right-hand side copies the first checkpoint before the assignment replaces the list,
       // which leaves one where at least 5 are expected.
       d["layouts"][3]["checkpoints"] = json::array({d["layouts"][3]["checkpoints"][0]});
     },
     "layouts[3].checkpoints", "expected 5 to 40"},
    {"RampThroughTheWall", "tracks/stunt_arena.json",
     [](json& d) {
       // The position has two values, and the path names the first, 148, as the one out of bounds.
       d["layouts"][0]["ramps"][1]["position"] = json::array({148, 0});
     },
     "layouts[0].ramps[1].position[0]", "outside"},
    {"FlipOffRollers", "tracks/green_valley.json",
     [](json& d) { d["jumps"][1]["setPiece"] = "flip"; }, "jumps[1].setPiece", "(none)"},
    {"LoopOnATrackJump", "tracks/canyon_run.json",
     [](json& d) { d["jumps"][0]["setPiece"] = "loop"; }, "jumps[0].setPiece",
     "(none, jump, flip)"},
    {"LoopLaneInTheAiRidersWay", "tracks/green_valley.json",
     [](json& d) { d["loops"][0]["offset"] = 5; }, "loops[0].offset", "where the AI riders ride"},
    {"LoopWayOutOffTheRoad", "tracks/canyon_run.json",
     [](json& d) { d["loops"][0]["offset"] = 10; }, "loops[0].offset", "off the road"},
    {"LoopOnABend", "tracks/frost_ridge.json", [](json& d) { d["loops"][0]["at"] = 1500; },
     "loops[0].at", "a loop stands on a straight"},
    {"LoopLaneOntoAJump", "tracks/green_valley.json", [](json& d) { d["loops"][0]["at"] = 820; },
     "loops[0].at", "onto the jump at 780 m"},
    {"HurdleJustPastALoop", "tracks/frost_ridge.json",
     [](json& d) { d["hurdleLayouts"][4]["hurdles"][11]["at"] = 1660; },
     "hurdleLayouts[4].hurdles[11].at", "past its way out"},
    {"HurdleWhereRidersSwingOverToALoop", "tracks/green_valley.json",
     [](json& d) { d["hurdleLayouts"][0]["hurdles"][3]["at"] = 900; },
     "hurdleLayouts[0].hurdles[3].at", "before its run-up"},
    {"MudOnALoopLane", "tracks/green_valley.json", [](json& d) { d["mudZones"][1]["at"] = 940; },
     "mudZones[1].at", "on a loop's lane"},
    {"FlipOffATabletopOfTheArena", "tracks/stunt_arena.json",
     [](json& d) { d["layouts"][0]["ramps"][1]["setPiece"] = "flip"; },
     "layouts[0].ramps[1].setPiece", "no set piece this ramp can carry"},
    {"LoopTooTight", "tracks/stunt_arena.json",
     [](json& d) { d["layouts"][0]["ramps"][3]["radius"] = 1.5; }, "layouts[0].ramps[3].radius",
     "outside"},
    {"TooManyTracks", "content.json",
     [](json& d) {
       // Three shipped tracks and 14 more make 17, one above the limit of 16. Repeating a file
       // that exists keeps the count as the fault. The AI bike case below works alike: it fills
       // the list to 48 where 47 is the most.
       for (int k = 0; k < 14; ++k) d["tracks"].push_back("tracks/green_valley.json");
     },
     "tracks", "1 to 16"},
    {"TooManyAIBikes", "bikes/bikes.json",
     [](json& d) {
       while (d["aiBikes"].size() < 48) d["aiBikes"].push_back(d["aiBikes"][0]);
     },
     "aiBikes", "9 to 47"},
    {"RoadTooLong", "tracks/canyon_run.json",
     [](json& d) {
       // One point thrown far out makes the road too long. Length belongs to the road as a whole,
       // so the expected field is the list, without an index.
       d["controlPoints"][12]["position"] = json::array({4000, 0, 4000});
     },
     "controlPoints", "at most 6000 m"},
    {"RoadTooSteep", "tracks/green_valley.json",
     [](json& d) {
       // The middle value is the height. Raising this one point makes the road beside it too
       // steep, and here the error does name the point.
       d["controlPoints"][2]["position"] = json::array({4, 71, 135});
     },
     "controlPoints[2].position", "every bike can climb"},
    {"FifteenPickupLayouts", "freeride/open_map.json",
     [](json& d) { d["pickupLayouts"].erase(15); }, "pickupLayouts", "expected exactly 16"},
    {"LayoutRunsOffItsRoad", "freeride/open_map.json",
     [](json& d) { d["pickupLayouts"][3]["at"] = 2950; }, "pickupLayouts[3]", "beyond the end"},
    {"PickupInsideAJump", "freeride/open_map.json",
     [](json& d) { d["pickupLayouts"][0]["at"] = 250; }, "pickupLayouts[0]", "lies on jumps[0]"},
    {"MudPoolOnAJump", "freeride/open_map.json", [](json& d) { d["mudPools"][0]["at"] = 295; },
     "mudPools[0]", "lies on jumps[0]"},
    {"MuddyStretchOverAPool", "freeride/open_map.json",
     [](json& d) { d["muddyStretches"][0]["at"] = 220; }, "muddyStretches[0]", "overlaps"},
    {"MudPoolOffItsRoad", "freeride/open_map.json", [](json& d) { d["mudPools"][1]["side"] = 20; },
     "mudPools[1].side", "outside"},
    {"DrumsFarOffTheRoad", "freeride/open_map.json",
     [](json& d) { d["drumGroups"][2]["side"] = 30; }, "drumGroups[2].side", "outside"},
    {"PlaceOnAMissingRoad", "freeride/open_map.json",
     [](json& d) { d["respawnPoints"][2]["road"] = 4; }, "respawnPoints[2].road", "outside"},
    {"RollZoneOutOfReach", "freeride/open_map.json",
     [](json& d) { d["touchBikeStunts"]["rollZones"][1]["lift"] = 40; },
     "touchBikeStunts.rollZones[1].lift", "outside"},
    {"SpiralRampOnAMissingRoad", "freeride/open_map.json",
     [](json& d) { d["touchBikeStunts"]["spiralRamps"][0]["road"] = 9; },
     "touchBikeStunts.spiralRamps[0].road", "outside"},
    {"IndexLeavesTheDataFolder", "content.json",
     [](json& d) { d["tracks"][1] = "../tracks/canyon_run.json"; }, "tracks[1]",
     "inside the data folder"},
};

// WithParamInterface is used rather than TestWithParam because EngineFixture already brings in the
// GoogleTest base class, which must not be inherited twice.
class DataErrorTest : public EngineFixture, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(DataErrorTest, NamesFileAndField) {
  const BrokenCase& c = GetParam();
  // Each case breaks its own copy, so cases cannot disturb one another. The copy is declared
  // outside the try block because the catch block still asks for its folder.
  const ScratchData scratch;
  scratch.edit(c.file, c.change);
  try {
    // There are three ways out: a normal return reaches FAIL, a DataError is checked below, and an
    // exception of another type escapes the test body, which GoogleTest reports as a failure.
    GameData::load(scratch.folder());
    FAIL() << "the broken data loaded";
  } catch (const DataError& e) {
    // file() is compared as a full path inside the scratch folder, which shows that the load read
    // the copy and not the shipped data.
    EXPECT_EQ(e.file(), (scratch.folder() / c.file).string());
    EXPECT_EQ(e.field(), c.field);
    EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.what();
    // The full message must hold file, field and reason in that order, as in "levels/race.json:
    // levels[3].TrackNo: ". It is searched for and not compared whole, since the folder's path may
    // come before it.
    EXPECT_NE(std::string(e.what()).find(std::string(c.file) + ": " + c.field + ": "),
              std::string::npos)
        << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DataErrorTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// For faults of a file as a whole, where there is no field to name, so these tests check the file
// and the reason.
class BrokenFileTest : public EngineFixture {};

TEST_F(BrokenFileTest, MalformedJsonIsReportedWithTheFile) {
  const ScratchData scratch;
  // The text ends right after a colon, so the parser runs out of input in the middle of an object.
  // It goes through write because edit saves a parsed document and could not produce broken JSON.
  scratch.write("levels/race.json", "{ \"levels\": [ {\"Level_Name\": ");
  try {
    GameData::load(scratch.folder());
    FAIL() << "the broken file loaded";
  } catch (const DataError& e) {
    EXPECT_EQ(e.file(), (scratch.folder() / "levels/race.json").string());
    EXPECT_NE(e.reason().find("not valid JSON"), std::string::npos) << e.what();
  }
}

TEST_F(BrokenFileTest, MissingFileIsReportedWithTheFile) {
  const ScratchData scratch;
  // The rest of the copy stays intact, so the error has to come from this one absent file.
  std::filesystem::remove(scratch.folder() / "levels/stunt.json");
  try {
    GameData::load(scratch.folder());
    FAIL() << "loaded without the stunt levels";
  } catch (const DataError& e) {
    EXPECT_EQ(e.file(), (scratch.folder() / "levels/stunt.json").string());
    EXPECT_NE(e.reason().find("cannot be read"), std::string::npos);
  }
}

// A level scene whose data is broken is refused: the scene in place stays and nothing of the
// new one is built.
TEST_F(BrokenFileTest, SceneRefusesToBuildFromBrokenData) {
  const ScratchData scratch;
  // The same fault as the UnknownTrack case, this time met while a scene is being built.
  scratch.edit("levels/race.json", [](json& d) { d["levels"][3]["TrackNo"] = 4; });
  // The scene's builder captures this counter and scratch by reference, so both must live until
  // the load has run.
  int tracksBuilt = 0;
  engine().scenes().registerScene("Broken Level", [&](Scene& scene) {
    // Loading comes before any building. The exception leaves the builder at this line, so the
    // loop below is not reached and the counter stays at 0.
    const GameData data = GameData::load(scratch.folder());
    const Palette palette = Palette::create();
    for (const TrackData& t : data.tracks) {
      TrackBuilder::build(scene, t, TrackBuilder::weatherTextures(), palette);
      ++tracksBuilt;
    }
  });
  // The name is copied before the load is asked for, to have something to compare with afterwards.
  const std::string before = engine().scenes().activeSceneName();
  engine().scenes().loadScene("Broken Level");
  // A frame is run before the checks, so that a load that waits for the next frame has had its
  // turn.
  step();
  EXPECT_EQ(engine().scenes().activeSceneName(), before);
  EXPECT_EQ(tracksBuilt, 0);
  // The error does not reach the test as an exception; it shows up in the log, with file, field
  // and reason together.
  EXPECT_TRUE(logged("race.json: levels[3].TrackNo: track 4 does not exist"));
}

}  // namespace
}  // namespace dg::testing
