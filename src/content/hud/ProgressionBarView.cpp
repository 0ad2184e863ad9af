/*
 * Lays out the bar, its reward boxes and its unlock banners, and gives ProgressionBar the
 * references it works with. Places along the bar come from that class's own step constants, so a
 * change there moves the boxes, the icon and the track's length together. Boxes are made in pairs,
 * unclaimed and claimed, on the same spot, and the three lists are filled in reward order. The bar
 * is returned inactive.
 */
#include "content/hud/ProgressionBarView.h"

#include <memory>
#include <string>

#include "content/hud/HudSprites.h"
#include "content/sound/SoundBank.h"
#include "levelrun/ObjectDeactivator_Script.h"
#include "levelrun/ProgressionBar.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"

namespace dg {

namespace {

// The track is as long as 15 level steps of the icon: the fill reaches its end at level 16.
constexpr float kTrackLength = ProgressionBar::kIconStepPerLevel / ProgressionBar::kFillPerLevel;
constexpr float kTrackHeight = 22.0f;
constexpr float kBoxSide = 86.0f;
// The boxes stand above the track, clear of the icon that rides along it.
constexpr float kBoxRise = 78.0f;
constexpr float kAnnouncementSeconds = 4.0f;

struct Reward {
  int level;
  const char* name;
};
// The position in this table is the index into Unclaimed, RewardAnimation and Claimed. The array's
// size is kStages, so raising that without adding an entry here would leave a null name, which
// rewardBox cannot turn into text.
constexpr Reward kRewards[ProgressionBar::kStages] = {
    {3, "STUNT"}, {5, "5 GEMS"}, {6, "KNOCK\nOUT"}, {8, "HELMET"}, {11, "BIKE"}, {14, "SUIT"}};

// Level 1 stands at kIconStartX and each later level one step farther: level 3 is two steps on.
// The result is in the rail's coordinates, not the track's.
float levelX(int level) {
  return static_cast<float>(level - 1) * ProgressionBar::kIconStepPerLevel +
         ProgressionBar::kIconStartX;
}

// Earned, a box swells and settles twice.
AnimatorControllerPtr pulseController() {
  auto pulse = std::make_shared<AnimationClip>();
  pulse->name = "Reward Earned";
  pulse->length = 2.0f;
  pulse->tracks.push_back({"",
                           AnimatedProperty::LocalScale,
                           {{0.0f, {1, 1, 1}},
                            {0.4f, {1.35f, 1.35f, 1}},
                            {0.9f, {1, 1, 1}},
                            {1.3f, {1.35f, 1.35f, 1}},
                            {2.0f, {1, 1, 1}}}});
  auto controller = std::make_shared<AnimatorController>();
  // One state, and it is the default, so enabling the Animator is what starts the pulse; no
  // trigger is needed.
  controller->states = {{"Pulse", pulse, 1.0f}};
  controller->defaultState = "Pulse";
  return controller;
}

SceneObject& rewardBox(UiBuilder& ui, Node& rail, const Reward& reward, bool claimed) {
  const Color face = claimed ? Color(0.2f, 0.65f, 0.25f, 1) : Color(0.12f, 0.13f, 0.18f, 0.95f);
  Image& box =
      ui.panel(rail, std::string(claimed ? "Claimed_" : "Unclaimed_") + reward.name,
               Place::at({0, 0.5f}, {levelX(reward.level), kBoxRise}, {kBoxSide, kBoxSide}), face);
  // Centres the box on its level's x, and makes the pulse swell it about its middle instead of an
  // edge.
  box.getComponent<RectTransform>()->pivot = {0.5f, 0.5f};
  box.raycastTarget = false;
  ui.label(box.node(), reward.name, Place::fill(4, 20, 4, 4), 22, Color::white(),
           TextAnchor::MiddleCenter, true)
      .bestFit = true;
  ui.label(box.node(), claimed ? "CLAIMED" : "LEVEL " + std::to_string(reward.level),
           Place::at({0.5f, 0}, {0, 4}, {kBoxSide, 20}), 16, Color(1, 0.85f, 0.4f, 1));
  return box.object();
}

SceneObject& announcement(UiBuilder& ui, Node& panel, const char* name, const char* text) {
  Image& banner = ui.panel(panel, name, Place::at({0.5f, 1}, {0, 150}, {900, 90}),
                           Color(0.95f, 0.55f, 0.1f, 0.95f));
  ui.label(banner.node(), text, Place::fill(), 46, Color::white(), TextAnchor::MiddleCenter, true);
  banner.object().addComponent<ObjectDeactivator_Script>().DeactivationTime = kAnnouncementSeconds;
  banner.object().setActive(false);
  return banner.object();
}

}  // namespace

ProgressionBar& buildProgressionBar(UiBuilder& ui, Node& panel) {
  // The extra 80 leaves 40 units at either end of the track, which is why the track starts at x
  // 40.
  SceneObject& root =
      ui.element(panel, "ProgressionBar", Place::at({0.5f, 0}, {0, 170}, {kTrackLength + 80, 150}));
  ProgressionBar& bar = root.addComponent<ProgressionBar>();
  Image& track =
      ui.panel(root.node(), "Track", Place::at({0, 0.5f}, {40, -20}, {kTrackLength, kTrackHeight}),
               Color(0, 0, 0, 0.6f));
  track.raycastTarget = false;
  Image& fill = ui.panel(track.node(), "Fill", Place::fill(), Color(1.0f, 0.75f, 0.2f, 1));
  fill.type = ImageType::Filled;
  fill.fillMethod = FillMethod::Horizontal;
  fill.raycastTarget = false;
  bar.FillImage = fill;
  // The icon and the boxes stand on a rail whose origin is level 1 on the track.
  SceneObject& rail = ui.element(track.node(), "Rail",
                                 Place::at({0, 0.5f}, {-ProgressionBar::kIconStartX, 0}, {0, 0}));
  // One controller serves the unclaimed boxes; each has its own Animator, so they can pulse
  // separately.
  const AnimatorControllerPtr pulse = pulseController();
  for (const Reward& reward : kRewards) {
    SceneObject& unclaimed = rewardBox(ui, rail.node(), reward, false);
    Animator& animation = unclaimed.addComponent<Animator>();
    animation.controller = pulse;
    animation.setEnabled(false);
    bar.Unclaimed.push_back(unclaimed);
    bar.RewardAnimation.push_back(animation);
    SceneObject& claimed = rewardBox(ui, rail.node(), reward, true);
    // Both forms share one place, so the claimed one starts hidden while the unclaimed one shows.
    claimed.setActive(false);
    bar.Claimed.push_back(claimed);
  }
  // On the rail, kIconStartX cancels the rail's own offset of minus kIconStartX, which puts the
  // icon at the track's left end, level 1.
  Image& icon = ui.image(rail.node(), "BikeIcon",
                         Place::at({0, 0.5f}, {ProgressionBar::kIconStartX, 0}, {44, 44}),
                         HudSprites::disc(), Color(0.95f, 0.3f, 0.15f, 1));
  icon.raycastTarget = false;
  bar.Bike = icon.getComponent<RectTransform>();
  bar.StuntModeUnlockPanel =
      announcement(ui, root.node(), "StuntModeUnlockPanel", "STUNT MODE UNLOCKED!");
  bar.KnockOutModeUnlockPanel =
      announcement(ui, root.node(), "KnockOutModeUnlockPanel", "KNOCKOUT MODE UNLOCKED!");
  AudioSource& chime = root.addComponent<AudioSource>();
  chime.clip = SoundBank::shared().coin;
  bar.CollectionSound = chime;
  root.setActive(false);
  return bar;
}

}  // namespace dg
