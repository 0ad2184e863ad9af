/*
 * Builds ad cards and banners as canvases out of the interface builder's parts. showCard() draws
 * the card, attaches an AdCardCountdown that carries the close callback and the saved time scale,
 * stops game time and returns; the answer comes later through that component. showBanner() draws a
 * canvas that survives scene changes and returns a numbered handle, which hideBanner() uses to
 * find and destroy it.
 */
#include "platform/services/UiAdCards.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/services/AdCardCountdown.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

namespace dg {

namespace {

const Color kCardColor = Color::rgb8(28, 30, 38);
const Color kAccent = Color::rgb8(255, 170, 40);
const Vec2 kCardSize{1200, 820};
const Vec2 kPictureSize{1080, 440};
// In canvas units of the 1920x1080 reference.
constexpr float kStripHeight = UiAdCards::kStripHeight;
const Vec2 kRectangleSize{600, 500};

// The creative's picture, or its headline on a plain panel when it has none.
void picture(UiBuilder& ui, Node& card, const AdCreative& creative, const Place& place) {
  if (creative.picture) {
    Image& image = ui.image(card, "Picture", place, creative.picture);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return;
  }
  ui.panel(card, "Picture", place, Color::rgb8(60, 64, 78)).raycastTarget = false;
}

// Anchors the banner to a screen edge, a corner or the centre. A full-width strip knows two
// places: Top puts y at 1, and each other position gives the bottom edge at 0.
Place bannerPlace(const BannerPlacement& placement) {
  if (placement.size == AdSize::AnchoredAdaptive) {
    const float y = placement.position == AdPosition::Top ? 1.0f : 0.0f;
    return {{0, y}, {1, y}, {0.5f, y}, {0, 0}, {0, kStripHeight}};
  }
  switch (placement.position) {
    case AdPosition::Top:
      return Place::at({0.5f, 1}, {}, kRectangleSize);
    case AdPosition::Bottom:
      return Place::at({0.5f, 0}, {}, kRectangleSize);
    case AdPosition::BottomRight:
      return Place::at({1, 0}, {}, kRectangleSize);
    case AdPosition::Center:
      return Place::centred(kRectangleSize);
    case AdPosition::BottomLeft:
      break;
  }
  return Place::at({0, 0}, {}, kRectangleSize);
}

}  // namespace

void UiAdCards::showCard(const AdCard& card, std::function<void(bool)> closed) {
  UiBuilder ui(engine_.scenes().activeScene());
  SceneObject& canvas = ui.canvas("AdCard", kCardSortingOrder);
  ui.panel(canvas.node(), "Backdrop", Place::fill(), Color(0, 0, 0, 0.85f));
  Node& panel = ui.panel(canvas.node(), "Card", Place::centred(kCardSize), kCardColor).node();
  ui.label(panel, "AD", Place::at({0, 1}, {28, -20}, {90, 50}), 34, kAccent, TextAnchor::MiddleLeft,
           true);
  ui.label(panel, card.personalised ? "Personalised ad" : "Non-personalised ad",
           Place::at({1, 1}, {-28, -20}, {500, 50}), 26, Color(1, 1, 1, 0.6f),
           TextAnchor::MiddleRight);
  // Offsets run down from the card's top edge: the picture spans 80 to 520, and the headline
  // starts at 540.
  picture(ui, panel, card.creative, Place::at({0.5f, 1}, {0, -80}, kPictureSize));
  ui.label(panel, card.creative.headline, Place::at({0.5f, 1}, {0, -540}, {1100, 80}), 56,
           Color::white(), TextAnchor::MiddleCenter, true);
  ui.label(panel, card.creative.tagline, Place::at({0.5f, 1}, {0, -615}, {1100, 60}), 34,
           Color(1, 1, 1, 0.8f));

  auto& countdown = canvas.addComponent<AdCardCountdown>();
  countdown.format = card.format;
  countdown.remaining = card.countdownSeconds;
  countdown.pressCloseWhenReady = closeWhenReady_;
  countdown.closed = std::move(closed);
  countdown.countdownLabel = &ui.label(panel, "", Place::at({0, 0}, {40, 40}, {700, 70}), 36,
                                       Color::white(), TextAnchor::MiddleLeft);
  Button& close =
      ui.button(panel, card.format == AdFormat::Rewarded ? "NO THANKS" : "CLOSE",
                Place::at({1, 0}, {-40, 40}, {360, 100}), ButtonStyle{kAccent, Color::white(), 40});
  // The captured component sits on the same canvas as the button, so the two go together.
  close.onClick.add([&countdown] { countdown.close(); });
  countdown.closeButton = &close;
  countdown.closeLabel = close.getComponentInChildren<Text>();
  // Read before the next line sets the scale to 0, or the old speed would be lost and closing
  // could not bring it back.
  countdown.timeScaleBefore = engine_.time().timeScale();
  engine_.time().setTimeScale(0.0f);
}

int UiAdCards::showBanner(const BannerPlacement& placement, const AdCreative& creative) {
  Scene& scene = engine_.scenes().activeScene();
  UiBuilder ui(scene);
  SceneObject& canvas = ui.canvas("AdBanner", kBannerSortingOrder);
  const Place place = bannerPlace(placement);
  Image& strip = ui.panel(canvas.node(), "Banner", place, kCardColor);
  strip.raycastTarget = false;
  const bool wide = placement.size == AdSize::AnchoredAdaptive;
  if (creative.picture) {
    // On a strip the picture is 84 high (96 - 12) and ends 232 from the left (12 + 220), clear of
    // the text, which starts at 250.
    const Place picturePlace = wide ? Place::at({0, 0.5f}, {12, 0}, {220, kStripHeight - 12})
                                    : Place::at({0.5f, 1}, {0, -20}, {560, 300});
    Image& image = ui.image(strip.node(), "Picture", picturePlace, creative.picture);
    image.preserveAspect = true;
    image.raycastTarget = false;
  }
  const Place text = wide ? Place::fill(250, 0, 20, 0) : Place::at({0.5f, 0}, {0, 40}, {560, 120});
  ui.label(strip.node(), "AD  " + creative.headline, text, wide ? 40 : 36, Color::white(),
           wide ? TextAnchor::MiddleLeft : TextAnchor::MiddleCenter, true);
  // Lets the banner outlive the scene it was made in; cards get no such call and stay tied to the
  // active scene.
  engine_.scenes().dontDestroyOnLoad(canvas);
  // Handles start at 1 and are not reused, so a stale one cannot hide a later banner.
  const int handle = nextBanner_++;
  banners_[handle] = &canvas;
  return handle;
}

void UiAdCards::hideBanner(int handle) {
  const auto it = banners_.find(handle);
  if (it == banners_.end()) return;
  // An empty reference skips the destroy, yet the entry is erased either way, so hiding the same
  // handle twice does nothing more.
  if (it->second) it->second->destroy();
  banners_.erase(it);
}

}  // namespace dg
