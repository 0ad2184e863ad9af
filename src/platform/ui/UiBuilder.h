#pragma once
// Short ways to build interface screens in code: each call makes one element (with its
// RectTransform placed by a Place) under a parent and returns its main component. Panels
// and buttons use a shared rounded-corner picture drawn sliced, so they look finished at
// any size.
//
//   UiBuilder ui(scene);
//   SceneObject& menu = ui.canvas("MenuCanvas");
//   ui.label(menu.node(), "CHOOSE A MODE", Place::at({0.5f, 1}, {0, -60}, {1200, 100}), 64);
//   Button& play = ui.button(menu.node(), "PLAY", Place::at({0.5f, 0}, {0, 80}, {420, 140}));
//   play.onClick.add([] { ... });

#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Text.h"

namespace dg {

class Button;
class Image;
class InputField;
class Node;
class RectTransform;
class Scene;
class SceneObject;
class ScrollView;
class Slider;

// Where an element sits in its parent (see RectTransform).
struct Place {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position;
  Vec2 size{100, 100};

  // Anchored at one point of the parent, with the pivot at the same point of the element
  // (so {1, 0} puts its lower-right corner position away from the parent's).
  static Place at(Vec2 anchor, Vec2 position, Vec2 size) {
    return {anchor, anchor, anchor, position, size};
  }
  static Place centred(Vec2 size, Vec2 offset = {}) { return at({0.5f, 0.5f}, offset, size); }
  // Filling the parent, inset by margins.
  static Place fill(float left = 0, float bottom = 0, float right = 0, float top = 0) {
    return {{0, 0},
            {1, 1},
            {0.5f, 0.5f},
            {(left - right) * 0.5f, (bottom - top) * 0.5f},
            {-(left + right), -(bottom + top)}};
  }
  void applyTo(RectTransform& rect) const;
};

struct ButtonStyle {
  Color color{0.95f, 0.55f, 0.1f, 1};
  Color textColor = Color::white();
  int fontSize = 44;
};

class UiBuilder {
 public:
  explicit UiBuilder(Scene& scene) : scene_(scene) {}

  // A screen overlay scaled from 1920x1080; higher sorting orders draw on top.
  SceneObject& canvas(std::string name, int sortingOrder = 0, float matchWidthOrHeight = 0.5f);
  // A bare element to group others.
  SceneObject& element(Node& parent, std::string name, const Place& place);
  Image& panel(Node& parent, std::string name, const Place& place, Color color = {0, 0, 0, 0.55f});
  Image& image(Node& parent, std::string name, const Place& place, SpritePtr sprite,
               Color color = Color::white());
  Text& label(Node& parent, std::string text, const Place& place, int fontSize = 40,
              Color color = Color::white(), TextAnchor alignment = TextAnchor::MiddleCenter,
              bool bold = false);
  Button& button(Node& parent, std::string text, const Place& place, const ButtonStyle& style = {});
  Slider& slider(Node& parent, std::string name, const Place& place, float minValue = 0,
                 float maxValue = 1, float value = 0);
  InputField& inputField(Node& parent, std::string name, const Place& place,
                         std::string placeholder, int characterLimit = 0);
  // A scroll view whose content (an element of the given size, anchored at the viewport's
  // left or top edge) receives the items.
  ScrollView& scrollView(Node& parent, std::string name, const Place& place, Vec2 contentSize,
                         bool horizontal = true);

  // The shared rounded-rectangle picture (white; tint it with the image colour).
  static SpritePtr roundedSprite();

 private:
  Scene& scene_;
};

}  // namespace dg
