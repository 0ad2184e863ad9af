// The PVP screens in a real window (the virtual X server when there is one, else SDL's
// offscreen driver): the race after GO, the two-racer result screen after the finish with the
// winner's card in gold, and the lobby before, during and after the search for an opponent.
// The pictures are kept in the build folder for people to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/data/DataDirectory.h"
#include "launch/HeadlessRide.h"
#include "launch/WindowedGame.h"
#include "platform/app/WindowedRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/HeadlessDriver.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "pvp/AIMultiplayerHandler.h"
#include "pvp/PVPModeLoading.h"
#include "state/Constants.h"
#include "support/FreshRideState.h"
#include "support/WindowShot.h"

namespace dg {
namespace {

using testing::Rgb;

class WindowedPvp : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    DataDirectory::setBuiltInDefault(std::filesystem::path(__FILE__).parent_path() / "../../data");
    const std::filesystem::path dir = state.profileDir();
    LaunchOptions options;
    options.profileDir = dir.string();
    // As a screenshot run: silent, and it never pauses when the window loses focus.
    options.screenshot = (dir / "unused.png").string();
    options.ride = RideChoice{5, 3};
    game = std::make_unique<WindowedGame>(options);
    std::string error;
    ASSERT_TRUE(game->open(error)) << error;
  }
  void TearDown() override { game.reset(); }

  Scene& scene() { return game->engine().scenes().activeScene(); }

  void capture(const std::string& keepAs) { shot.capture(game->runner(), keepAs); }
  Rgb atElement(const std::string& canvasName, const std::string& name, Vec2 offset = {}) {
    return shot.atElement(scene(), canvasName, name, offset);
  }
  static bool gold(const Rgb& c) { return c.r > 150 && c.g > 90 && c.b < c.g - 40; }

  testing::FreshRideState state;  // declared first: it outlives the game
  std::unique_ptr<WindowedGame> game;
  testing::WindowShot shot;
};

TEST_F(WindowedPvp, TheRaceEndsOnTheTwoRacerResultScreen) {
  // The opponent the lobby would have drawn: Forger, under flag 4.
  Constants::OpponentIndex = 2;
  Constants::OpponentFlagIndex = 4;
  std::string error;
  ASSERT_TRUE(game->startRide(error)) << error;
  game->addAutopilot();
  ASSERT_TRUE(game->skipToGo());
  game->runner().runFrames(90, WindowedGame::kFixedFrameSeconds);
  capture("pvp_race_screenshot.png");
  const RideReport report = game->ride().run();
  ASSERT_EQ(report.ended, RideEnd::PlayerFinished);
  const AIMultiplayerHandler& race = *AIMultiplayerHandler::Instance;
  HeadlessDriver driver(game->engine(), WindowedGame::kFixedFrameSeconds);
  ASSERT_TRUE(driver.runUntil([&] { return race.ContinueButton->activeSelf(); }, 30.0f));
  game->runner().runFrames(3, WindowedGame::kFixedFrameSeconds);
  capture("pvp_result_screenshot.png");

  const bool won = race.IsLevelComplete;
  EXPECT_EQ(won, report.playerPlace == 1);
  const Rgb player = atElement("GamePlay_Canvas", "PlayerBG", {-0.4f, -0.4f});
  const Rgb opponent = atElement("GamePlay_Canvas", "OpponentBG", {-0.4f, -0.4f});
  EXPECT_EQ(gold(player), won) << "the player's card " << player;
  EXPECT_EQ(gold(opponent), !won) << "the opponent's card " << opponent;
  EXPECT_EQ(race.PlayerRank->text, won ? "WINNER" : "LOSER");
  EXPECT_EQ(race.OpponentName->text, "Forger");
  EXPECT_FALSE(race.GamePlayUI->activeSelf()) << "the riding panel goes";
}

TEST_F(WindowedPvp, TheLobbyShowsBothCardsAndSettlesOnAnOpponent) {
  ASSERT_TRUE(
      game->engine().scenes().loadScene(Constants::sceneName(Constants::PVPModeLoadingScene)));
  game->runner().runFrames(3, WindowedGame::kFixedFrameSeconds);
  capture("pvp_lobby_screenshot.png");
  const Rgb backdrop = shot.at(4, 4);
  const Rgb avatar = atElement("PVPLobby_Canvas", "Avatar", {0.0f, 0.3f});
  EXPECT_NE(avatar.r + avatar.g + avatar.b, backdrop.r + backdrop.g + backdrop.b)
      << "the player's avatar " << avatar;

  scene().find("FindOpponentButton")->getComponent<Button>()->click();
  game->runner().runFrames(40, WindowedGame::kFixedFrameSeconds);
  capture("pvp_lobby_searching.png");
  EXPECT_FALSE(PVPModeLoading::Instance->NextButton->activeSelf());
  game->runner().runFrames(60, WindowedGame::kFixedFrameSeconds);
  capture("pvp_lobby_settled.png");
  EXPECT_TRUE(PVPModeLoading::Instance->NextButton->activeSelf());
  const Rgb play = atElement("PVPLobby_Canvas", "PlayButton", {0.0f, -0.35f});
  EXPECT_GT(play.g, play.r + 40) << "the green play button " << play;

  scene().find("EditProfileButton")->getComponent<Button>()->click();
  game->runner().runFrames(3, WindowedGame::kFixedFrameSeconds);
  capture("pvp_profile_editor.png");
  const Rgb editor = atElement("PVPLobby_Canvas", "ProfilePanel", {-0.45f, 0.0f});
  EXPECT_LT(editor.r + editor.g + editor.b, 60) << "the editor covers the cards " << editor;
}

}  // namespace
}  // namespace dg
