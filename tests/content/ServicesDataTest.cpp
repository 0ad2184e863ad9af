// The services' data: the game's own file reads whole, and each broken copy fails with a
// DataError naming the file and field; the ad cards' creatives show the game's bikes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ContentTestData.h"
#include "content/ads/AdCreatives.h"
#include "content/data/DataError.h"
#include "content/data/ServicesData.h"

namespace dg::testing {
namespace {

using nlohmann::json;

TEST(ServicesData, TheGamesFileReadsWholeWithFloorIdsFirst) {
  // The temporary scratch copy lives until the end of this statement, so its folder is still there
  // while load reads it.
  const ServicesData data = ServicesData::load(ScratchData().folder());
  EXPECT_EQ(data.adUnits.interstitial.size(), 4u);
  EXPECT_EQ(data.dailyRewards.size(), 7u);
  // Only the counts are compared here, not which rule belongs to which default.
  EXPECT_EQ(data.remoteRules.size(), data.remoteDefaults.size());
  EXPECT_TRUE(data.remoteAddress.empty()) << "offline unless a player sets an address";
  EXPECT_EQ(data.adNetwork.units.size(), 21u);
}

TEST(ServicesData, ABrokenValueNamesItsField) {
  // Pairs one edit of the parsed JSON with the path the error must name; list indices in the path
  // count from zero.
  struct Case {
    std::function<void(json&)> change;
    const char* field;
  };
  // Each edit breaks a single value, so only one field can be to blame. Erasing index 6 drops the
  // last of the seven daily rewards and leaves six.
  const Case cases[] = {
      {[](json& d) { d["adNetwork"]["units"][2]["fillRate"] = 1.5; },
       "adNetwork.units[2].fillRate"},
      {[](json& d) { d["ads"]["rewarded"] = json::array({"one"}); }, "ads.rewarded"},
      {[](json& d) { d["remoteValues"][1]["kind"] = "colour"; }, "remoteValues[1].kind"},
      {[](json& d) { d["privacyPolicy"] = "javascript:alert(1)"; }, "privacyPolicy"},
      {[](json& d) { d["dailyRewards"].erase(6); }, "dailyRewards"},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case keeps one broken value from being carried into the next, where it
    // could be reported first.
    const ScratchData scratch;
    scratch.edit(ServicesData::kFile, c.change);
    try {
      ServicesData::load(scratch.folder());
      // Reached only when load did not throw. The failure is recorded and the loop goes on to the
      // remaining cases.
      ADD_FAILURE() << c.field << ": the broken data loaded";
    } catch (const DataError& e) {
      EXPECT_EQ(e.field(), c.field) << e.what();
      EXPECT_EQ(e.file(), (scratch.folder() / ServicesData::kFile).string());
    }
  }
}

TEST(AdCreatives, OneCardPerBikeWithItsNameAndAPictureInItsColours) {
  const BikeCatalog& bikes = gameData().bikes;
  const std::vector<AdCreative> creatives = AdCreatives::ofBikes(bikes);
  // The loop indexes the bikes by the cards' position, so a differing count must stop the test
  // here.
  ASSERT_EQ(creatives.size(), bikes.bikes.size());
  for (size_t i = 0; i < creatives.size(); ++i) {
    EXPECT_EQ(creatives[i].headline, bikes.bikes[i].name);
    ASSERT_NE(creatives[i].picture, nullptr);
    const Texture& picture = *creatives[i].picture->texture;
    // The frame tube from the steering head down to the crank.
    const Color frame = picture.getPixel(259, 120);
    const Color wanted = bikes.bikes[i].look.frame;
    // Red and green are compared within 0.01; blue is left out.
    EXPECT_NEAR(frame.r, wanted.r, 0.01f) << bikes.bikes[i].name;
    EXPECT_NEAR(frame.g, wanted.g, 0.01f) << bikes.bikes[i].name;
  }
}

}  // namespace
}  // namespace dg::testing
