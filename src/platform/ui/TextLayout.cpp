/*
 * Turns a UTF-8 string into positioned glyph quads. layOut decodes the text once, then atSize
 * breaks it into lines, measures them and places the quads from the top line down. Glyph measures
 * are in atlas pixels and are multiplied by k, the font size over the atlas's pixel height. With
 * bestFit, the block's extent and wordsSplit flag decide whether layOut repeats the pass at a
 * smaller size.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>

#include "platform/ui/FontAtlas.h"

namespace dg {

namespace {

struct Line {
  size_t begin, end;
  bool splitsWord = false;  // broken inside a word too long for the width
};

int column(TextAnchor a) {
  return static_cast<int>(a) % 3;
}  // 0 left, 1 centre, 2 right
int row(TextAnchor a) {
  return static_cast<int>(a) / 3;
}  // 0 upper, 1 middle, 2 lower

// A character without a glyph counts as zero width; atSize skips it too, so measured and placed
// widths agree.
float advanceOf(const FontAtlas& atlas, uint32_t c, float k) {
  const Glyph* g = atlas.glyph(c);
  return g ? g->advance * k : 0.0f;
}

// The line is a copy, so dropping its trailing spaces leaves the caller's range alone. If they
// counted, centred and right-aligned lines would sit too far left.
float widthOf(const FontAtlas& atlas, const std::vector<uint32_t>& text, Line line, float k) {
  while (line.end > line.begin && text[line.end - 1] == ' ') --line.end;  // trailing spaces
  float w = 0;
  for (size_t i = line.begin; i < line.end; ++i) w += advanceOf(atlas, text[i], k);
  return w;
}

std::vector<Line> breakLines(const FontAtlas& atlas, const std::vector<uint32_t>& text,
                             float maxWidth, float k) {
  std::vector<Line> lines;
  size_t start = 0, lastSpace = SIZE_MAX;
  float x = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const uint32_t c = text[i];
    if (c == '\n') {
      lines.push_back({start, i});
      start = i + 1, x = 0, lastSpace = SIZE_MAX;
      continue;
    }
    const float advance = advanceOf(atlas, c, k);
    if (c == ' ') lastSpace = i;
    // A space may run past the width, since widthOf drops trailing ones. The i > start test gives
    // each wrapped line at least one character, even one wider than the area.
    if (c != ' ' && x + advance > maxWidth && i > start) {
      const bool atSpace = lastSpace != SIZE_MAX && lastSpace > start;
      const size_t cut = atSpace ? lastSpace : i;
      lines.push_back({start, cut, !atSpace});
      start = atSpace ? lastSpace + 1 : i;
      lastSpace = SIZE_MAX;
      // The part of the word already passed moves to the new line. With 10-unit characters and a
      // width of 45, "ab cd" overflows at d: the line is cut after b and x restarts at 10 for the
      // c.
      x = widthOf(atlas, text, {start, i}, k);
    }
    x += advance;
  }
  // Runs even with nothing left, so empty text makes one line and a final newline adds an empty
  // one.
  lines.push_back({start, text.size()});
  return lines;
}

}  // namespace

std::vector<uint32_t> TextLayout::decodeUtf8(std::string_view s) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const int extra = b < 0x80         ? 0
                      : (b >> 5) == 6  ? 1
                      : (b >> 4) == 14 ? 2
                      : (b >> 3) == 30 ? 3
                                       : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
      out.push_back('?');  // a stray or cut-off byte
      ++i;
      continue;
    }
    uint32_t c = extra == 0 ? b : b & (0x3F >> extra);
    bool valid = true;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      valid = valid && (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    out.push_back(valid ? c : '?');
    // After a bad sequence only the lead byte is skipped, so the bytes C3 41 give '?' and then
    // 'A'.
    i += valid ? static_cast<size_t>(extra) + 1 : 1;
  }
  return out;
}

TextBlock TextLayout::atSize(const FontAtlas& atlas, const std::vector<uint32_t>& text,
                             const Rect& area, float fontSize, TextAnchor alignment,
                             float lineSpacing) {
  TextBlock block;
  block.size = fontSize;
  if (atlas.pixelHeight <= 0) return block;
  const float k = fontSize / static_cast<float>(atlas.pixelHeight);
  const std::vector<Line> lines = breakLines(atlas, text, area.width, k);
  const float lineHeight = atlas.lineHeight() * k * lineSpacing;
  block.lines = static_cast<int>(lines.size());
  block.wordsSplit =
      std::any_of(lines.begin(), lines.end(), [](const Line& l) { return l.splitsWord; });
  block.extent.y = lineHeight * static_cast<float>(lines.size());
  // Y grows upward: a 40-unit block in the middle of an area from 0 to 100 has its top at 70.
  const float top = row(alignment) == 0   ? area.yMax()
                    : row(alignment) == 1 ? area.y + (area.height + block.extent.y) * 0.5f
                                          : area.y + block.extent.y;
  float baseline = top - atlas.ascent * k;
  for (const Line& line : lines) {
    const float width = widthOf(atlas, text, line, k);
    block.extent.x = std::max(block.extent.x, width);
    float x = column(alignment) == 0   ? area.x
              : column(alignment) == 1 ? area.x + (area.width - width) * 0.5f
                                       : area.xMax() - width;
    for (size_t i = line.begin; i < line.end; ++i) {
      const Glyph* g = atlas.glyph(text[i]);
      if (!g) continue;
      if (g->x1 > g->x0) {
        block.quads.push_back(
            {{x + g->x0 * k, baseline + g->y0 * k, (g->x1 - g->x0) * k, (g->y1 - g->y0) * k},
             {g->u0, g->v0, g->u1 - g->u0, g->v1 - g->v0}});
      }
      x += g->advance * k;
    }
    baseline -= lineHeight;
  }
  return block;
}

TextBlock TextLayout::layOut(const FontAtlas& atlas, std::string_view text, const Rect& area,
                             float fontSize, TextAnchor alignment, float lineSpacing,
                             bool bestFit) {
  const std::vector<uint32_t> codes = decodeUtf8(text);
  TextBlock block = atSize(atlas, codes, area, fontSize, alignment, lineSpacing);
  // From size 100 the tries are 90, 81, 72.9, 65.6, 59 and 53.1, as the next would fall below 50.
  // The last try is returned even if it does not fit.
  for (float size = fontSize * 0.9f; bestFit && size >= fontSize * 0.5f; size *= 0.9f) {
    // A word broken across lines does not fit either: a smaller size keeps it whole.
    if (block.extent.y <= area.height && block.extent.x <= area.width && !block.wordsSplit) break;
    block = atSize(atlas, codes, area, size, alignment, lineSpacing);
  }
  return block;
}

}  // namespace dg
