/*
 * Reads one variant's JSON file into a MenuLayout and checks the values on the way.
 * MenuLayout::load opens the file and walks through its sections, while the small readers above it
 * each turn one node into a position, a place, a theme or a screen and pass the allowed range down
 * to DataNode. A value that fails its check ends the load with an exception, so the caller gets a
 * whole layout or none.
 */
#include "content/menu/MenuLayout.h"

#include <string>

#include "content/data/DataDirectory.h"
#include "content/data/DataNode.h"

namespace dg {

namespace {

// Canvas units are at most this far from the reference screen's edges in any direction.
constexpr float kMaxOffset = 4000.0f;
// Must equal the number of rows in MainMenuScreen.cpp's kEntries, which takes one position for
// each.
constexpr size_t kMainMenuButtons = 5;
constexpr size_t kModeCards = 5;

// Asking for exactly two elements is what makes the two indexes below valid. The same range holds
// for x and y.
Vec2 vec2(const DataNode& node, float min, float max) {
  const std::vector<DataNode> xy = node.elements(2, 2);
  return {xy[0].asFloat(min, max), xy[1].asFloat(min, max)};
}

// The anchor is a fraction of the parent, from 0 to 1, and a size is at least 1 each way, so an
// element cannot be read as empty.
Place place(const DataNode& node) {
  return Place::at(vec2(node["anchor"], 0.0f, 1.0f),
                   vec2(node["position"], -kMaxOffset, kMaxOffset),
                   vec2(node["size"], 1.0f, kMaxOffset));
}

// The count is both the least and the most that is accepted, so later calls of at() with an index
// below it stay in range.
PlaceList placeList(const DataNode& node, size_t count) {
  PlaceList list;
  list.anchor = vec2(node["anchor"], 0.0f, 1.0f);
  list.size = vec2(node["size"], 1.0f, kMaxOffset);
  for (const DataNode& p : node["positions"].elements(count, count)) {
    list.positions.push_back(vec2(p, -kMaxOffset, kMaxOffset));
  }
  return list;
}

Color withAlpha(Color c, float alpha) {
  c.a = alpha;
  return c;
}

MenuTheme readTheme(const DataNode& node) {
  MenuTheme t;
  t.accent = node.getColor("accent");
  t.accentText = node.getColor("accentText");
  // The panel colour alone takes its alpha from a separate field; code that needs it opaque sets
  // the alpha again.
  t.panel = withAlpha(node.getColor("panel"), node.getFloat("panelAlpha", 0.0f, 1.0f));
  t.card = node.getColor("card");
  t.highlight = node.getColor("highlight");
  t.text = node.getColor("text");
  t.muted = node.getColor("muted");
  t.lock = node.getColor("lock");
  t.skyTop = node.getColor("skyTop");
  t.skyHorizon = node.getColor("skyHorizon");
  return t;
}

IndicatorBehavior dotsBehaviour(const DataNode& node) {
  const std::string name = node.asString();
  if (name == "Pop") return IndicatorBehavior::Pop;
  if (name == "Visibility") return IndicatorBehavior::Visibility;
  // fail throws, so no value is returned for an unknown name. The match is exact: "pop" is
  // refused.
  node.fail("is '" + name + "', not \"Pop\" or \"Visibility\"");
}

// The loading screen has a bar and a tip, the splash a subtitle. The places that do not belong to
// the screen keep their defaults and are not asked for in the file.
MenuLayout::LoadingScreen loadingScreen(const DataNode& node, bool hasBar) {
  MenuLayout::LoadingScreen s;
  s.title = place(node["title"]);
  s.percent = place(node["percent"]);
  s.dots = place(node["dots"]);
  s.dotsBehaviour = dotsBehaviour(node["dotsBehaviour"]);
  if (hasBar) {
    s.bar = place(node["bar"]);
    s.tip = place(node["tip"]);
  } else {
    s.subtitle = place(node["subtitle"]);
  }
  return s;
}

MenuLayout::Selection selection(const DataNode& node) {
  MenuLayout::Selection s;
  s.oneTap = node.getBool("oneTap");
  s.title = place(node["title"]);
  s.back = place(node["back"]);
  s.notice = place(node["notice"]);
  if (node.has("play")) s.play = place(node["play"]);
  // With oneTap false a card is chosen first and then played, which cannot be done without a PLAY
  // button. With oneTap true the place may be left out.
  if (!s.oneTap && !s.play) node.fail("needs a \"play\" place when \"oneTap\" is false");
  return s;
}

MenuLayout::Panel panel(const DataNode& node) {
  return {place(node["panel"]), place(node["back"])};
}

}  // namespace

MenuLayout MenuLayout::load(int variant) {
  return load(DataDirectory::get(), variant);
}

MenuLayout MenuLayout::load(const std::filesystem::path& folder, int variant) {
  const DataNode root = DataNode::load(folder, "ui/variant" + std::to_string(variant) + ".json");
  MenuLayout layout;
  layout.variant = variant;
  layout.theme = readTheme(root["theme"]);
  layout.camera = root["showroom"].getVec3("camera");
  layout.lookAt = root["showroom"].getVec3("lookAt");
  // Both cameras that use these points need a direction between them. A camera at (0, 1, 3)
  // looking at (0, 1, 2.5) is 0.5 away and is refused.
  if (distance(layout.camera, layout.lookAt) < 1.0f) {
    root["showroom"]["lookAt"].fail("is less than a metre from the camera");
  }
  layout.splash = loadingScreen(root["splash"], false);
  layout.loading = loadingScreen(root["loading"], true);

  const DataNode menu = root["mainMenu"];
  layout.mainMenu.shownAtOpen = menu.getBool("shownAtOpen");
  layout.mainMenu.title = place(menu["title"]);
  layout.mainMenu.subtitle = place(menu["subtitle"]);
  layout.mainMenu.wallet = place(menu["wallet"]);
  layout.mainMenu.skip = place(menu["skip"]);
  layout.mainMenu.rateUs = place(menu["rateUs"]);
  layout.mainMenu.buttons = placeList(menu["buttons"], kMainMenuButtons);

  const DataNode modes = root["modeSelection"];
  // selection() reads what both screens share; the cards, and for levels the row and card size,
  // are filled in afterwards.
  layout.modes = selection(modes);
  layout.modes.cards = placeList(modes["cards"], kModeCards);
  const DataNode levels = root["levelSelection"];
  layout.levels = selection(levels);
  layout.levels.row = place(levels["row"]);
  layout.levels.cardSize = vec2(levels["card"]["size"], 1.0f, kMaxOffset);

  layout.settings = panel(root["settings"]);
  layout.comingSoon = panel(root["comingSoon"]);
  return layout;
}

}  // namespace dg
