// The menu layouts of both interface variants read whole, and a broken layout file names its
// file and field.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ContentTestData.h"
#include "content/data/DataDirectory.h"
#include "content/data/DataError.h"
#include "content/menu/MenuLayout.h"

namespace dg::testing {
namespace {

using nlohmann::json;

TEST(MenuLayout, BothVariantsReadWithTheirOwnChoices) {
  const MenuLayout one = MenuLayout::load(1), two = MenuLayout::load(2);
  EXPECT_TRUE(one.modes.oneTap);
  EXPECT_FALSE(one.modes.play) << "a tap plays, so there is no PLAY";
  EXPECT_FALSE(two.modes.oneTap);
  ASSERT_TRUE(two.levels.play);
  EXPECT_FALSE(one.mainMenu.shownAtOpen);
  EXPECT_TRUE(two.mainMenu.shownAtOpen);
  EXPECT_EQ(one.mainMenu.buttons.positions.size(), 5u);
  EXPECT_EQ(two.modes.cards.positions.size(), 5u);
  // A difference in red alone is enough to tell the accents apart, so the other channels may be
  // equal.
  EXPECT_NE(one.theme.accent.r, two.theme.accent.r);
  EXPECT_EQ(one.loading.dotsBehaviour, IndicatorBehavior::Visibility);
  EXPECT_EQ(two.loading.dotsBehaviour, IndicatorBehavior::Pop);
}

// There is no file member, because the test applies each change to the layout of variant 1.
struct BrokenLayout {
  const char* name;
  std::function<void(json&)> change;
  const char* field;
  const char* reason;
};

void PrintTo(const BrokenLayout& c, std::ostream* os) {
  *os << c.name;
}

// A missing key is reported on its parent: with oneTap off, levelSelection needs a "play" entry,
// so the path stops at levelSelection. Copying the camera onto lookAt makes their distance zero,
// well under the metre required.
const BrokenLayout kBroken[] = {
    {"MissingScreen", [](json& d) { d.erase("levelSelection"); }, "levelSelection", "missing"},
    {"AnchorOutsideTheParent",
     [](json& d) {
       // The first value, 0, is accepted; 1.5 lies outside the parent, so the path ends in [1].
       d["mainMenu"]["title"]["anchor"] = json::array({0, 1.5});
     },
     "mainMenu.title.anchor[1]", "outside"},
    {"ShortPosition", [](json& d) { d["modeSelection"]["back"]["position"] = json::array({60}); },
     "modeSelection.back.position", "2"},
    {"FourMenuButtons", [](json& d) { d["mainMenu"]["buttons"]["positions"].erase(4); },
     "mainMenu.buttons.positions", "5"},
    {"UnknownDots", [](json& d) { d["splash"]["dotsBehaviour"] = "Spin"; }, "splash.dotsBehaviour",
     "\"Pop\" or \"Visibility\""},
    {"NoPlayWithoutOneTap", [](json& d) { d["levelSelection"]["oneTap"] = false; },
     "levelSelection", "\"play\""},
    {"CameraOnItsTarget", [](json& d) { d["showroom"]["lookAt"] = d["showroom"]["camera"]; },
     "showroom.lookAt", "less than a metre"},
    {"ColourOutOfRange",
     [](json& d) {
       // Red is the channel out of range, hence index 0; the two zeros pass.
       d["theme"]["accent"] = json::array({300, 0, 0});
     },
     "theme.accent[0]", "outside"},
};

// Reading a layout needs no engine, so plain TestWithParam is enough.
class BrokenLayoutTest : public ::testing::TestWithParam<BrokenLayout> {};

TEST_P(BrokenLayoutTest, NamesTheFileAndTheField) {
  const BrokenLayout& c = GetParam();
  const ScratchData scratch;
  // The file edited here and the variant number given to load must agree, or the test would read
  // an unbroken layout.
  scratch.edit("ui/variant1.json", c.change);
  try {
    MenuLayout::load(scratch.folder(), 1);
    FAIL() << "the broken layout loaded";
  } catch (const DataError& e) {
    EXPECT_EQ(e.file(), (scratch.folder() / "ui/variant1.json").string());
    // The path must match in full, index included, while the reason is searched for as a piece of
    // the text, so its wording may change around that piece.
    EXPECT_EQ(e.field(), c.field);
    EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, BrokenLayoutTest, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dg::testing
