/*
 * Assembles interface elements from scene objects and components. Each child starts in element,
 * which creates the object and places its RectTransform, and image or label then adds the visible
 * part. Buttons, sliders, input fields and scroll views start from a panel, add their behaviour
 * component to the panel's object and hang their parts below it. The returned references are to
 * components held by scene objects, so callers can adjust them further.
 */
#include "platform/ui/UiBuilder.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"

namespace dg {

// Overwrites all five placement fields, so nothing of an earlier placement remains.
void Place::applyTo(RectTransform& rect) const {
  rect.anchorMin = anchorMin;
  rect.anchorMax = anchorMax;
  rect.pivot = pivot;
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
}

// Built on the first call and then shared: each panel holds the same sprite, so a change to it
// would show in all of them. Tint the image instead.
SpritePtr UiBuilder::roundedSprite() {
  static const SpritePtr sprite = [] {
    constexpr int kSide = 64;
    constexpr float kRadius = 18.0f;
    auto texture = std::make_shared<Texture>("Rounded", kSide, kSide);
    texture->wrap = TextureWrap::Clamp;
    texture->filter = TextureFilter::Bilinear;
    // Made once for the process and uploaded by every window it opens: it keeps its pixels.
    texture->keepPixels = true;
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        // Distance outside the rounded corner's circle, for a one-pixel soft edge.
        const float cx = std::clamp(x + 0.5f, kRadius, kSide - kRadius);
        const float cy = std::clamp(y + 0.5f, kRadius, kSide - kRadius);
        // Negative inside the shape. For the corner pixel (0, 0) the nearest circle centre is (18,
        // 18), so d is about 6.7 and alpha 0; for (0, 32) on the left edge d is -0.5 and alpha 1.
        const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) - kRadius;
        texture->setPixel(x, y, Color(1, 1, 1, std::clamp(0.5f - d, 0.0f, 1.0f)));
      }
    }
    auto s = std::make_shared<Sprite>();
    s->name = "Rounded";
    s->texture = texture;
    // Two pixels more than the radius, so the curve and its soft edge stay in the corners and out
    // of the stretched parts.
    for (float& b : s->border) b = kRadius + 2.0f;
    return s;
  }();
  return sprite;
}

SceneObject& UiBuilder::canvas(std::string name, int sortingOrder, float matchWidthOrHeight) {
  SceneObject& o = scene_.createObject(std::move(name));
  Canvas& c = o.addComponent<Canvas>();
  c.sortingOrder = sortingOrder;
  c.matchWidthOrHeight = matchWidthOrHeight;
  // Keeps its default placement, because canvasRect returns the whole canvas area for an object
  // with a Canvas.
  o.addComponent<RectTransform>();
  return o;
}

SceneObject& UiBuilder::element(Node& parent, std::string name, const Place& place) {
  SceneObject& o = scene_.createObject(std::move(name), &parent);
  // Later steps rely on this component: slider uses the handle's RectTransform without a null
  // check.
  place.applyTo(o.addComponent<RectTransform>());
  return o;
}

Image& UiBuilder::panel(Node& parent, std::string name, const Place& place, Color color) {
  Image& img = image(parent, std::move(name), place, roundedSprite(), color);
  img.type = ImageType::Sliced;
  return img;
}

Image& UiBuilder::image(Node& parent, std::string name, const Place& place, SpritePtr sprite,
                        Color color) {
  Image& img = element(parent, std::move(name), place).addComponent<Image>();
  img.sprite = std::move(sprite);
  img.color = color;
  return img;
}

Text& UiBuilder::label(Node& parent, std::string text, const Place& place, int fontSize,
                       Color color, TextAnchor alignment, bool bold) {
  Text& t = element(parent, "Label", place).addComponent<Text>();
  t.text = std::move(text);
  t.fontSize = fontSize;
  t.color = color;
  t.alignment = alignment;
  t.bold = bold;
  return t;
}

Button& UiBuilder::button(Node& parent, std::string text, const Place& place,
                          const ButtonStyle& style) {
  // The name is built from a copy of the text ("PLAY" gives "PLAYButton"), which must happen
  // before the text is moved into the label below.
  Image& background = panel(parent, text + "Button", place, style.color);
  Button& b = background.object().addComponent<Button>();
  label(background.node(), std::move(text), Place::fill(12, 8, 12, 8), style.fontSize,
        style.textColor, TextAnchor::MiddleCenter, true)
      .bestFit = true;
  return b;
}

Slider& UiBuilder::slider(Node& parent, std::string name, const Place& place, float minValue,
                          float maxValue, float value) {
  Image& track = panel(parent, std::move(name), place, {1, 1, 1, 0.25f});
  Slider& s = track.object().addComponent<Slider>();
  // This is the track's height only if the place has both vertical anchors at one point; for a
  // stretched place it is just the size added to the span. A height of 40 gives a handle of 56.
  const float h = place.size.y;
  Image& fill = panel(track.node(), "Fill", Place::fill(), {0.95f, 0.55f, 0.1f, 1});
  Image& handle = panel(track.node(), "Handle", Place::at({0, 0.5f}, {0, 0}, {h * 1.4f, h * 1.4f}),
                        Color::white());
  // Pointers pass through the fill to what lies behind it; the track and handle keep taking hits.
  fill.raycastTarget = false;
  // Place::at put the pivot on the handle's left edge along with the anchor. Centred, the handle's
  // middle sits on the value.
  handle.getComponent<RectTransform>()->pivot = {0.5f, 0.5f};
  s.fillRect = fill.getComponent<RectTransform>();
  s.handleRect = handle.getComponent<RectTransform>();
  s.minValue = minValue;
  s.maxValue = maxValue;
  // Comes last because it clamps to the range and moves the fill and handle, so all four must
  // already be set. Listeners are not told of the starting value.
  s.setValueWithoutNotify(value);
  return s;
}

InputField& UiBuilder::inputField(Node& parent, std::string name, const Place& place,
                                  std::string placeholder, int characterLimit) {
  Image& box = panel(parent, std::move(name), place, {1, 1, 1, 0.9f});
  InputField& field = box.object().addComponent<InputField>();
  field.characterLimit = characterLimit;
  // Half the box height but at least 16: a height of 80 gives 40, and 20 gives 16.
  const int size = static_cast<int>(std::max(16.0f, place.size.y * 0.5f));
  field.textComponent = &label(box.node(), "", Place::fill(20, 4, 20, 4), size,
                               {0.1f, 0.1f, 0.1f, 1}, TextAnchor::MiddleLeft);
  // Same margins, size and alignment as the text, so typed characters appear where the hint stood.
  field.placeholder = &label(box.node(), std::move(placeholder), Place::fill(20, 4, 20, 4), size,
                             {0.45f, 0.45f, 0.45f, 1}, TextAnchor::MiddleLeft);
  return field;
}

ScrollView& UiBuilder::scrollView(Node& parent, std::string name, const Place& place,
                                  Vec2 contentSize, bool horizontal) {
  Image& viewport = panel(parent, std::move(name), place, {0, 0, 0, 0.3f});
  ScrollView& view = viewport.object().addComponent<ScrollView>();
  view.horizontal = horizontal;
  view.vertical = !horizontal;
  // Anchor and pivot share this point, so a zero position rests the content at the start of the
  // list, where ScrollView also settles content smaller than the viewport.
  const Vec2 edge = horizontal ? Vec2{0, 0.5f} : Vec2{0.5f, 1};
  SceneObject& content = element(viewport.node(), "Content", Place::at(edge, {}, contentSize));
  view.content = content.getComponent<RectTransform>();
  return view;
}

}  // namespace dg
