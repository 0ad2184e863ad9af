// The PVP lobby scene of the game's data, headless: the opponent drawn from the lobby's lists,
// the play button after the search, the stored level resumed on the first visit, and the
// profile editor storing the player's card.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "content/data/DataDirectory.h"
#include "launch/CommandLine.h"
#include "launch/HeadlessGame.h"
#include "platform/core/Engine.h"
#include "platform/core/HeadlessDriver.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "pvp/PVPModeLoading.h"
#include "pvp/PlayerProfile.h"
#include "state/Constants.h"
#include "state/PlayerPrefsManager_Script.h"
#include "support/FreshRideState.h"

namespace dg {
namespace {

// Starts the whole game for each test on a profile of its own. A test opens the lobby, clicks its
// buttons by object name and steps frames to let the result appear.
class PvpLobby : public ::testing::Test {
 protected:
  void SetUp() override {
    // Found from this source file's own path, two folders up, and set before the game starts
    // because the start reads the game's data.
    DataDirectory::setBuiltInDefault(std::filesystem::path(__FILE__).parent_path() / "../../data");
    LaunchOptions options;
    options.headless = true;
    options.profileDir = state.profileDir().string();
    engine = startHeadlessGame(options);
    // A fatal failure in SetUp keeps gtest from running the test body, which would use the null
    // engine.
    ASSERT_TRUE(engine);
  }
  void TearDown() override { engine.reset(); }

  void openLobby() {
    ASSERT_TRUE(engine->scenes().loadScene(Constants::sceneName(Constants::PVPModeLoadingScene)));
    step(0.1f);
    ASSERT_TRUE(PVPModeLoading::Instance);
  }
  // Runs whole 20 ms frames until the level's clock has passed the given time, so 0.05 s takes
  // three frames.
  void step(float seconds) {
    HeadlessDriver driver(*engine, 1.0f / 50.0f);
    const double end = engine->time().timeSinceLevelLoad() + seconds;
    while (engine->time().timeSinceLevelLoad() < end) driver.step();
  }
  // Looked up on every call, because opening the lobby again can put another object behind
  // Instance.
  PVPModeLoading& lobby() { return *PVPModeLoading::Instance; }
  Scene& scene() { return engine->scenes().activeScene(); }
  // Throws on an unknown name, so the test fails with that name in its message instead of
  // following a null pointer.
  Button& button(const char* name) {
    SceneObject* found = scene().find(name);
    if (!found) throw std::runtime_error(std::string("no ") + name);
    return *found->getComponent<Button>();
  }

  testing::FreshRideState state;  // declared first: it outlives the game
  std::unique_ptr<Engine> engine;
};

// The fifteenth draw is the opponent; the last name ("Texas") and the last flag never come up.
TEST_F(PvpLobby, TheSearchSettlesOnAnOpponentDrawnFromTheListsButTheirLast) {
  std::set<int> names, flags;
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    // Seeded before the lobby loads, so that draws made while it opens are repeatable too.
    engine->random().seed(seed);
    openLobby();
    EXPECT_FALSE(lobby().NextButton->activeSelf());
    button("FindOpponentButton").click();
    // Stops in the middle of the search, with some draws made but not all; the further second
    // below sees it through.
    step(0.75f);
    EXPECT_GT(lobby().Counter, 0);
    EXPECT_LT(lobby().Counter, PVPModeLoading::kDraws);
    EXPECT_FALSE(lobby().NextButton->activeSelf()) << "not while the cards flicker";
    step(1.0f);
    EXPECT_EQ(lobby().Counter, PVPModeLoading::kDraws);
    EXPECT_TRUE(lobby().NextButton->activeSelf());
    const int name = Constants::OpponentIndex, flag = Constants::OpponentFlagIndex;
    EXPECT_GE(name, 0);
    // One less than the usual bound: of ten names, indices 0 to 8 may come up and 9 may not.
    EXPECT_LT(name, static_cast<int>(Constants::OpponentsName.size()) - 1);
    EXPECT_GE(flag, 0);
    EXPECT_LT(flag, static_cast<int>(lobby().FlagsSprites.size()) - 1);
    EXPECT_EQ(lobby().OpponentName->text, Constants::OpponentsName[static_cast<size_t>(name)]);
    // Name and avatar share one index, so their two lists must keep the same order; the flag has
    // an index of its own.
    EXPECT_EQ(lobby().OpponentAvatarImage->sprite,
              lobby().AvatarSprites[static_cast<size_t>(name)]);
    EXPECT_EQ(lobby().OpponentFlagImage->sprite, lobby().FlagsSprites[static_cast<size_t>(flag)]);
    names.insert(name);
    flags.insert(flag);
  }
  // The checks in the loop would also pass if every search gave the same opponent, so twelve seeds
  // must yield at least two names and two flags.
  EXPECT_GT(names.size(), 1u) << "the draw differs between searches";
  EXPECT_GT(flags.size(), 1u);
}

TEST_F(PvpLobby, ThePlayButtonLoadsTheRace) {
  openLobby();
  button("FindOpponentButton").click();
  // Covers the whole search, which the test above finds finished after 1.75 s.
  step(2.0f);
  button("PlayButton").click();
  EXPECT_EQ(Constants::SceneToLoad, Constants::PVPModeScene);
  // Through the loading screen, which builds the race scene a step a frame.
  const std::string race = Constants::sceneName(Constants::PVPModeScene);
  HeadlessDriver driver(*engine, 1.0f / 50.0f);
  // Gives up after 10 s, and then reports the scene it was still in.
  EXPECT_TRUE(driver.runUntil([&] { return engine->scenes().activeSceneName() == race; }, 10.0f))
      << engine->scenes().activeSceneName();
  EXPECT_EQ(Constants::Current_Mode, ModeNumber::PVP);
}

// The first lobby of a run resumes the stored level; after a race the run's own index stays.
TEST_F(PvpLobby, TheFirstVisitResumesTheStoredLevel) {
  // Written before the lobby opens, since the lobby takes up the stored level as it loads.
  engine->store().setInt(Constants::MultiPlayerLevelKey, 6);
  openLobby();
  EXPECT_EQ(Constants::CurrentMultiplayerLevel, 6);
  EXPECT_EQ(lobby().LevelEntries.size(), 10u);
  // Levels are indexed from 0, so 6 marks the seventh of the ten entries; its neighbour serves as
  // the unmarked colour.
  EXPECT_NE(lobby().LevelEntries[6]->color, lobby().LevelEntries[5]->color) << "marked";
  EXPECT_EQ(lobby().CashText->text,
            std::to_string(PlayerPrefsManager_Script::_Instance->GetPlayerCash_Func()));

  // With this flag set the lobby must leave the index alone; resuming again would replace the 2
  // with the stored level.
  Constants::HasPlayedLevel = true;
  Constants::CurrentMultiplayerLevel = 2;
  openLobby();
  EXPECT_EQ(Constants::CurrentMultiplayerLevel, 2);
}

TEST_F(PvpLobby, TheProfileEditorStoresTheCardAndRefreshesIt) {
  openLobby();
  EXPECT_EQ(lobby().PlayerName->text, "Bunny");
  button("EditProfileButton").click();
  PlayerProfile& editor = *scene().findObjectOfType<PlayerProfile>();
  step(0.05f);
  ASSERT_TRUE(editor.ProfilePanel->activeSelf());
  editor.PreviousAvatar();
  EXPECT_EQ(editor.PlayerAvatarIndex, static_cast<int>(editor.PlayerAvatars.size()) - 1)
      << "wraps from the first to the last";
  // The first call wraps from the last avatar to 0, the second moves on to 1, which gives the save
  // below something other than the avatar it began with.
  editor.NextAvatar();
  editor.NextAvatar();
  EXPECT_EQ(editor.PlayerAvatarIndex, 1);
  editor.SelectFlag(3);
  // Selecting a flag must also put out the other highlights, so every one of them is checked.
  for (size_t i = 0; i < editor.HighlitedFlags.size(); ++i)
    EXPECT_EQ(editor.HighlitedFlags[i]->activeSelf(), i == 3);
  editor.PlayerNameHolder->setText("Dune Rat");
  button("SaveProfileButton").click();
  EXPECT_FALSE(editor.ProfilePanel->activeSelf());
  EXPECT_EQ(lobby().PlayerName->text, "Dune Rat");
  // The editor and the lobby hold separate sprite lists, and the saved index has to mean the same
  // picture in both.
  EXPECT_EQ(lobby().PlayerAvatarImage->sprite, lobby().AvatarSprites[1]);
  EXPECT_EQ(lobby().PlayerFlagImage->sprite, lobby().FlagsSprites[3]);
  EXPECT_EQ(engine->store().getInt(Constants::PlayerFlagIndexKey), 3);
  EXPECT_EQ(engine->store().getString(Constants::PlayerNameKey), "Dune Rat");
}

}  // namespace
}  // namespace dg
