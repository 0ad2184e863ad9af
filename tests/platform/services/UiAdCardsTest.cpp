/*
 * Shows ad cards and banners on a running engine. A card is opened with a callback, frames are run
 * and its close button is clicked; the tests then look at the bool the callback got, the engine's
 * time scale and the objects left in the scene. A click reports its result at once, while the
 * checks that a card has gone come after a further step.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/core/Scene.h"
#include "platform/services/AdCardCountdown.h"
#include "platform/services/UiAdCards.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace dg::testing {
namespace {

class UiAdCardsTest : public EngineFixture {
 protected:
  // The card must be in the scene as soon as showCard returns, since the search result is
  // dereferenced without a step. The reference points into the scene, so it must not be used once
  // the card is gone.
  AdCardCountdown& show(AdFormat format, float seconds) {
    AdCard card;
    card.format = format;
    card.countdownSeconds = seconds;
    card.creative.headline = "Dune Racer";
    cards.showCard(card, [this](bool done) { closedWith = done; });
    return *scene().findObjectOfType<AdCardCountdown>();
  }

  UiAdCards cards{engine()};
  // Empty while no card has reported, which tells a card still open from one closed with false.
  std::optional<bool> closedWith;
};

TEST_F(UiAdCardsTest, ARewardedCardPausesTheGameAndClosedEarlyEarnsNothing) {
  // 0.8 rather than 1 tells restoring the game's own scale from merely resetting it.
  engine().time().setTimeScale(0.8f);
  AdCardCountdown& card = show(AdFormat::Rewarded, 5.0f);
  step();
  EXPECT_EQ(engine().time().timeScale(), 0.0f);
  EXPECT_EQ(card.closeLabel->text, "NO THANKS");
  EXPECT_TRUE(card.closeButton->interactable) << "it can always be declined";
  runFor(2.0f);
  card.closeButton->click();
  step();
  EXPECT_EQ(closedWith, false);
  EXPECT_EQ(engine().time().timeScale(), 0.8f) << "the game's own time scale is back";
  EXPECT_EQ(scene().findObjectOfType<AdCardCountdown>(), nullptr) << "the card is gone";
}

TEST_F(UiAdCardsTest, ARewardedCardWatchedToTheEndEarnsItsReward) {
  AdCardCountdown& card = show(AdFormat::Rewarded, 3.0f);
  // Runs 0.2 seconds past the countdown of 3, which has to reach its end although a rewarded card
  // holds the time scale at 0.
  runFor(3.2f);
  EXPECT_EQ(card.countdownLabel->text, "Reward earned!");
  card.closeButton->click();
  EXPECT_EQ(closedWith, true);
}

TEST_F(UiAdCardsTest, AnInterstitialClosesOnlyAfterItsCountdown) {
  AdCardCountdown& card = show(AdFormat::Interstitial, 2.0f);
  step();
  EXPECT_FALSE(card.closeButton->interactable);
  card.closeButton->click();
  EXPECT_FALSE(closedWith.has_value());
  runFor(2.1f);
  EXPECT_TRUE(card.closeButton->interactable);
  card.closeButton->click();
  EXPECT_EQ(closedWith, true);
}

// With nobody at the window each card is closed by its own button as soon as it works: an
// interstitial after its countdown (closed as done), never before.
TEST_F(UiAdCardsTest, UnattendedCardsCloseThemselvesOnceTheirButtonWorks) {
  UiAdCards unattended{engine(), true};
  AdCard card;
  card.countdownSeconds = 2.0f;
  unattended.showCard(card, [this](bool done) { closedWith = done; });
  runFor(1.9f);
  EXPECT_FALSE(closedWith.has_value()) << "still counting down";
  EXPECT_NE(scene().findObjectOfType<AdCardCountdown>(), nullptr);
  runFor(0.2f);
  EXPECT_EQ(closedWith, true);
  step();
  EXPECT_EQ(scene().findObjectOfType<AdCardCountdown>(), nullptr) << "the card is gone";
  EXPECT_EQ(engine().time().timeScale(), 1.0f) << "the game goes on";
}

TEST_F(UiAdCardsTest, ACardGoneWithItsSceneCountsAsClosed) {
  // With 10 seconds on the countdown and one step run, only the scene going away can close this
  // card.
  show(AdFormat::Rewarded, 10.0f);
  engine().scenes().registerScene("Other", [](Scene&) {});
  engine().scenes().loadScene("Other");
  step();
  EXPECT_EQ(closedWith, false);
  EXPECT_EQ(engine().time().timeScale(), 1.0f);
}

TEST_F(UiAdCardsTest, BannersSurviveSceneLoadsUntilHidden) {
  // The banner lives in the persistent scene, which loading "Other" does not replace.
  const int handle = cards.showBanner({AdSize::MediumRectangle, AdPosition::BottomLeft}, {});
  engine().scenes().registerScene("Other", [](Scene&) {});
  engine().scenes().loadScene("Other");
  step();
  EXPECT_NE(engine().scenes().persistentScene().find("AdBanner"), nullptr);
  cards.hideBanner(handle);
  step();
  EXPECT_EQ(engine().scenes().persistentScene().find("AdBanner"), nullptr);
}

}  // namespace
}  // namespace dg::testing
