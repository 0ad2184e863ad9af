/*
 * Walks the laid-out elements of a canvas in order and turns the graphics on them into triangles.
 * paint gathers the button tints, then builds a fresh Painter per visible graphic, which carries
 * output list, transform, clip, texture and colour into the image or text routine. Those routines
 * work in the element's local units; Painter::vertex is where a position becomes pixels. The
 * texture starts out null, so paintImage and paintText set it before their first quad.
 */
#include "platform/ui/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/Font.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"

namespace dg {

namespace {

struct Painter {
  UiDrawList& out;
  UiTransform toPixels;
  const Rect* clip;
  TexturePtr texture;
  Color color;

  UiVertex vertex(Vec2 local, Vec2 uv) const { return {toPixels.apply(local), uv, color}; }

  void quad(const Rect& box, const Rect& uv) const {
    // Empty and negative boxes add nothing, which lets paintSliced pass in cells whose border is
    // zero.
    if (box.width <= 0 || box.height <= 0) return;
    const UiVertex a = vertex(box.min(), uv.min()),
                   b = vertex({box.x, box.yMax()}, {uv.x, uv.yMax()});
    const UiVertex c = vertex(box.max(), uv.max()),
                   d = vertex({box.xMax(), box.y}, {uv.xMax(), uv.y});
    out.addTriangle(texture, clip, a, b, c);
    out.addTriangle(texture, clip, a, c, d);
  }
};

Rect spriteUv(const Image& image) {
  if (!image.sprite || !image.sprite->texture) return {0, 0, 1, 1};
  const Rect px = image.sprite->pixelRect();
  const float w = static_cast<float>(image.sprite->texture->width());
  const float h = static_cast<float>(image.sprite->texture->height());
  return {px.x / w, px.y / h, px.width / w, px.height / h};
}

// The rectangle shrunk to the sprite's proportions, centred.
Rect keepAspect(const Rect& r, const Image& image) {
  if (!image.preserveAspect || !image.sprite) return r;
  const Rect px = image.sprite->pixelRect();
  if (px.width <= 0 || px.height <= 0 || r.width <= 0 || r.height <= 0) return r;
  const float aspect = px.width / px.height;
  // A box wider than the sprite loses width, otherwise height: a square sprite in a 200 by 100 box
  // becomes 100 by 100, moved 50 to the right.
  if (r.width / r.height > aspect) {
    const float w = r.height * aspect;
    return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
  }
  const float h = r.width / aspect;
  return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

// Cuts the box into a 3 by 3 grid with the corners kept at border size and the middle stretched.
// The caller must have checked the sprite, which is dereferenced at once.
void paintSliced(const Painter& p, const Rect& r, const Rect& uv, const Image& image) {
  const Sprite& s = *image.sprite;
  const Rect px = s.pixelRect();
  float l = s.border[0], b = s.border[1], rt = s.border[2], t = s.border[3];
  // Borders wider than the element shrink together.
  const float fitX = l + rt > r.width && l + rt > 0 ? r.width / (l + rt) : 1.0f;
  // Borders of 30 and 30 in a box 40 high shrink to 20 each, leaving the middle row no height. The
  // positive-sum test keeps zero borders out of the division.
  const float fitY = b + t > r.height && b + t > 0 ? r.height / (b + t) : 1.0f;
  const float xs[4] = {r.x, r.x + l * fitX, r.xMax() - rt * fitX, r.xMax()};
  const float ys[4] = {r.y, r.y + b * fitY, r.yMax() - t * fitY, r.yMax()};
  const float us[4] = {uv.x, uv.x + uv.width * l / px.width, uv.xMax() - uv.width * rt / px.width,
                       uv.xMax()};
  const float vs[4] = {uv.y, uv.y + uv.height * b / px.height,
                       uv.yMax() - uv.height * t / px.height, uv.yMax()};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      if (i == 1 && j == 1 && !image.fillCenter) continue;
      p.quad({xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
             {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]});
    }
  }
}

// A clockwise sweep from the origin side, as a fan of triangles from the centre to points on
// the rectangle's edge (corners included, so the edges stay straight).
void paintRadial(const Painter& p, const Rect& r, const Rect& uv, float fill, int origin) {
  // Breaks at the corners between start and end: a fill of 0.5 sweeps 180 degrees over 0, 45, 135
  // and 180, which makes three triangles.
  const float sweep = fill * 360.0f;
  std::vector<float> angles{0.0f};
  for (float corner = 45.0f; corner < sweep; corner += 90.0f) angles.push_back(corner);
  angles.push_back(sweep);
  // Origin counts quarter turns clockwise from the top; the double modulo brings negatives into
  // range, so -1 becomes 3, or 270 degrees.
  const float start = static_cast<float>(((origin % 4) + 4) % 4) * 90.0f;
  auto edgePoint = [&](float degrees, Vec2& at, Vec2& tex) {
    const float a = (degrees + start) * math::kDegToRad;
    const float dx = std::sin(a), dy = std::cos(a);
    // Stretches the direction until its longer part is 1, which puts it on the edge of a square:
    // at 45 degrees both parts are 0.707, k is 1.414 and the point is the upper-right corner.
    const float k = 1.0f / std::max(std::fabs(dx), std::fabs(dy));
    const float fx = 0.5f + 0.5f * dx * k, fy = 0.5f + 0.5f * dy * k;
    at = {r.x + r.width * fx, r.y + r.height * fy};
    tex = {uv.x + uv.width * fx, uv.y + uv.height * fy};
  };
  const UiVertex centre = p.vertex(r.center(), uv.center());
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    Vec2 a, ta, b, tb;
    edgePoint(angles[i], a, ta);
    edgePoint(angles[i + 1], b, tb);
    p.out.addTriangle(p.texture, p.clip, centre, p.vertex(a, ta), p.vertex(b, tb));
  }
}

void paintFilled(const Painter& p, Rect r, Rect uv, const Image& image) {
  const float f = image.fillAmount();
  if (f <= 0.0f) return;
  if (image.fillMethod == FillMethod::Radial360) {
    paintRadial(p, r, uv, f, image.fillOrigin);
    return;
  }
  const bool horizontal = image.fillMethod == FillMethod::Horizontal;
  const bool fromFar = image.fillOrigin == 1;
  float& pos = horizontal ? r.x : r.y;
  float& size = horizontal ? r.width : r.height;
  float& uvPos = horizontal ? uv.x : uv.y;
  float& uvSize = horizontal ? uv.width : uv.height;
  // Box and texture window move and shrink together, so the picture is cropped, not squashed:
  // width 100 at 0.25 from the far side starts at 75 and is 25 wide.
  if (fromFar) {
    pos += size * (1.0f - f);
    uvPos += uvSize * (1.0f - f);
  }
  size *= f;
  uvSize *= f;
  p.quad(r, uv);
}

// Keyed by graphic because a button may colour one on another object. When two buttons share a
// target, the later in layout order wins.
std::unordered_map<const Graphic*, Color> buttonTints(const std::vector<LaidOutElement>& layout) {
  std::unordered_map<const Graphic*, Color> tints;
  for (const LaidOutElement& e : layout) {
    const Button* button = e.object->getComponent<Button>();
    if (!button) continue;
    const Graphic* target = button->targetGraphic.get();
    if (!target) target = e.object->getComponent<Graphic>();
    if (target) tints[target] = button->stateColor();
  }
  return tints;
}

void paintImage(Painter& p, const Image& image, const Rect& local) {
  p.texture = image.sprite ? image.sprite->texture : nullptr;
  const Rect r = keepAspect(local, image), uv = spriteUv(image);
  if (image.type == ImageType::Filled) {
    paintFilled(p, r, uv, image);
  } else if (image.type == ImageType::Sliced && image.sprite && image.sprite->texture) {
    paintSliced(p, r, uv, image);
  } else {
    p.quad(r, uv);
  }
}

void paintText(Painter& p, const Text& text, const Rect& local, float scale) {
  Font* font = FontLibrary::shared().face(text.bold);
  if (!font || text.text.empty()) return;
  // Glyphs are drawn at the size they appear on screen.
  const FontAtlas& atlas = font->atlas(static_cast<int>(std::lround(text.fontSize * scale)));
  p.texture = atlas.texture();
  // Layout takes the unscaled font size because quad applies the scale afterwards: size 20 at
  // scale 1.5 uses a 30-pixel atlas yet is laid out at 20 units.
  const TextBlock block =
      TextLayout::layOut(atlas, text.text, local, static_cast<float>(text.fontSize), text.alignment,
                         text.lineSpacing, text.bestFit);
  for (const GlyphQuad& q : block.quads) p.quad(q.box, q.uv);
}

}  // namespace

UiDrawList UiPainter::paint(const Canvas& canvas, Vec2 pixelSize) {
  UiDrawList out;
  const float scale = canvas.scaleFactor(pixelSize);
  const std::vector<LaidOutElement> layout = CanvasLayout::of(canvas, canvas.size(pixelSize));
  // Gathered before drawing, since a button can come later in the layout than the graphic it
  // tints.
  const auto tints = buttonTints(layout);
  for (const LaidOutElement& e : layout) {
    for (const auto& c : e.object->components()) {
      const auto* graphic = dynamic_cast<const Graphic*>(c.get());
      if (!graphic || !graphic->isActiveAndEnabled()) continue;
      Color color = graphic->drawnColor();
      if (auto it = tints.find(graphic); it != tints.end()) color = color * it->second;
      if (color.a <= 0.0f) continue;
      Painter p{out, UiTransform::scaling({scale, scale}) * e.toCanvas, nullptr, nullptr, color};
      // The clip is already in canvas units, so it takes the scale but not toCanvas. The Painter
      // keeps a pointer to it, which is good for this pass of the loop.
      const Rect clip{e.clip.x * scale, e.clip.y * scale, e.clip.width * scale,
                      e.clip.height * scale};
      if (e.clipped) p.clip = &clip;
      if (const auto* image = dynamic_cast<const Image*>(graphic)) paintImage(p, *image, e.local);
      if (const auto* text = dynamic_cast<const Text*>(graphic))
        paintText(p, *text, e.local, scale);
    }
  }
  return out;
}

}  // namespace dg
