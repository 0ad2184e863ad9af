/*
 * Assembles the widget tree for the daily rewards and wires it to a DailyRewardsPanel component.
 * build() creates the component first, then passes it through the helpers, which store pointers to
 * the widgets it will later drive. The buttons call back into that same component, so the layout
 * code holds no state of its own. The two colour functions are public and depend only on their
 * arguments.
 */
#include "services/DailyRewardsScreen.h"

#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "services/DailyRewardsPanel.h"

namespace dg {

namespace {

constexpr float kTileWidth = 230.0f;
constexpr float kTileGap = 24.0f;
// The same orange that tileColor() gives a ready day, written as a separate literal, so a change
// to one needs the other changed too.
const ButtonStyle kClaimStyle{Color::rgb8(255, 150, 30), Color::white(), 44};
const ButtonStyle kCloseStyle{Color::rgb8(90, 94, 108), Color::white(), 40};

// Only coins show their amount: 500 of unit "Coins" gives "500" above "Coins", while another prize
// shows its unit alone and its number is dropped.
std::string prizeText(const RewardPrize& prize) {
  return prize.unit == "Coins" ? std::to_string(prize.reward) + "\nCoins" : prize.unit;
}

void buildTiles(UiBuilder& ui, Node& panel, const std::vector<RewardPrize>& prizes,
                DailyRewardsPanel& made) {
  const float rowWidth = prizes.size() * kTileWidth + (prizes.size() - 1) * kTileGap;
  for (size_t day = 0; day < prizes.size(); ++day) {
    // Centres the row on the panel. With seven prizes the row is 7 * 230 + 6 * 24 = 1754 wide, so
    // the tile centres run from -762 to 762 in steps of 254 and fit the 1840 panel.
    const float x = -rowWidth / 2 + kTileWidth / 2 + day * (kTileWidth + kTileGap);
    Image& tile =
        ui.panel(panel, "Day" + std::to_string(day + 1), Place::centred({kTileWidth, 300}, {x, 40}),
                 DailyRewardsScreen::tileColor(false, false));
    tile.raycastTarget = false;
    ui.label(tile.node(), "DAY " + std::to_string(day + 1),
             Place::at({0.5f, 1}, {0, -16}, {220, 50}), 34, Color::white(),
             TextAnchor::MiddleCenter, true);
    ui.image(tile.node(), "Prize", Place::centred({110, 110}, {0, 10}), UiBuilder::roundedSprite(),
             DailyRewardsScreen::prizeColor(prizes[day].sprite))
        .raycastTarget = false;
    ui.label(tile.node(), prizeText(prizes[day]), Place::at({0.5f, 0}, {0, 14}, {220, 90}), 28);
    // Pushed in prize order, so DayTiles[i] belongs to prizes[i], although its label and node name
    // count from 1.
    made.DayTiles.push_back(&tile);
  }
}

void buildRewardPanel(UiBuilder& ui, Node& canvas, DailyRewardsPanel& made) {
  Image& panel =
      ui.panel(canvas, "RewardPanel", Place::centred({900, 560}), Color::rgb8(24, 26, 34));
  made.RewardPanel = &panel.object();
  made.RewardImage =
      &ui.image(panel.node(), "RewardImage", Place::at({0.5f, 1}, {0, -50}, {220, 220}),
                UiBuilder::roundedSprite());
  made.RewardMessage = &ui.label(panel.node(), "", Place::at({0.5f, 1}, {0, -320}, {840, 90}), 50,
                                 Color::white(), TextAnchor::MiddleCenter, true);
  // The captured reference names the Image itself, not a local of this function, so the handler
  // stays valid after the return for as long as the panel exists.
  ui.button(panel.node(), "OK", Place::at({0.5f, 0}, {0, 40}, {300, 100}), kClaimStyle)
      .onClick.add([&panel] { panel.object().setActive(false); });
  panel.object().setActive(false);
}

}  // namespace

// Ready is tested first and wins over claimed.
Color DailyRewardsScreen::tileColor(bool ready, bool claimed) {
  if (ready) return Color::rgb8(255, 150, 30);
  return claimed ? Color::rgb8(50, 110, 60) : Color::rgb8(52, 56, 68);
}

// An unlisted sprite name falls back to light grey.
Color DailyRewardsScreen::prizeColor(const std::string& sprite) {
  if (sprite == "coins") return Color::rgb8(250, 200, 40);
  if (sprite == "suit") return Color::rgb8(60, 120, 230);
  if (sprite == "helmet") return Color::rgb8(220, 40, 40);
  return Color::rgb8(200, 200, 200);
}

DailyRewardsPanel& DailyRewardsScreen::build(Scene& scene, const std::vector<RewardPrize>& prizes) {
  SceneObject& holder = scene.createObject("DailyRewards");
  DailyRewardsPanel& made = holder.addComponent<DailyRewardsPanel>();
  UiBuilder ui(scene);
  SceneObject& canvas = ui.canvas("DailyRewardsCanvas", kSortingOrder);
  canvas.node().setParent(&holder.node());
  made.Screen = &canvas;
  ui.panel(canvas.node(), "Backdrop", Place::fill(), Color(0.02f, 0.02f, 0.04f, 0.9f));
  Node& panel = ui.panel(canvas.node(), "DailyRewardsPanel", Place::centred({1840, 860}),
                         Color::rgb8(30, 32, 40))
                    .node();
  ui.label(panel, "DAILY REWARDS", Place::at({0.5f, 1}, {0, -40}, {1200, 90}), 64, Color::white(),
           TextAnchor::MiddleCenter, true);
  made.Message = &ui.label(panel, "", Place::at({0.5f, 1}, {0, -130}, {1600, 60}), 40,
                           Color::rgb8(255, 200, 110));
  buildTiles(ui, panel, prizes, made);
  made.ClaimButton =
      &ui.button(panel, "CLAIM", Place::at({0.5f, 0}, {0, 50}, {420, 120}), kClaimStyle);
  made.ClaimButton->onClick.add([&made] { made.Claim(); });
  ui.button(panel, "CLOSE", Place::at({1, 0}, {-50, 50}, {300, 100}), kCloseStyle)
      .onClick.add([&made] { made.Close(); });
  buildRewardPanel(ui, canvas.node(), made);
  // Only the canvas is switched off. The component sits on the holder above it, which stays active
  // and can show the screen again through made.Screen.
  canvas.setActive(false);
  return made;
}

}  // namespace dg
