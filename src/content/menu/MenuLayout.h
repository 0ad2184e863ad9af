#pragma once
// The layout of every menu screen in one interface variant, read from data/ui/variant<N>.json:
// the theme's colours, where each element of the splash, loading, main menu, mode selection,
// level selection, settings and coming-soon screens sits, and the variant's choices (one tap
// plays a card or PLAY does; the main menu shown when its scene opens; the loading dots'
// style). Reading checks every field and throws DataError naming the file and field.

#include <filesystem>
#include <optional>
#include <vector>

#include "frontend/LoadingIndicator.h"
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/ui/UiBuilder.h"

namespace dg {

class DataNode;

struct MenuTheme {
  Color accent, accentText, panel, card, highlight, text, muted, lock;
  Color skyTop, skyHorizon;
};

// Elements of one size at listed positions around one anchor (mode cards, menu buttons).
struct PlaceList {
  Vec2 anchor;
  Vec2 size;
  std::vector<Vec2> positions;

  Place at(size_t index) const { return Place::at(anchor, positions.at(index), size); }
};

struct MenuLayout {
  int variant = 1;
  MenuTheme theme;
  // Where the menu camera rests and the point it looks at (the bike stands at the origin).
  Vec3 camera;
  Vec3 lookAt;

  struct LoadingScreen {
    Place title, subtitle, bar, percent, dots, tip;
    IndicatorBehavior dotsBehaviour = IndicatorBehavior::Pop;
  };
  LoadingScreen splash;
  LoadingScreen loading;

  struct MainMenu {
    bool shownAtOpen = false;
    Place title, subtitle, wallet, skip, rateUs;
    PlaceList buttons;  // PLAY, GARAGE, RIDER, SETTINGS, EXIT
  } mainMenu;

  struct Selection {
    bool oneTap = true;
    Place title, back, notice;
    std::optional<Place> play;  // only where a card is chosen first and then played
    PlaceList cards;            // the mode cards
    Place row;                  // the level row's viewport
    Vec2 cardSize;              // one level card
  };
  Selection modes;
  Selection levels;

  struct Panel {
    Place panel, back;
  };
  Panel settings;
  Panel comingSoon;

  // The file of a variant: ui/variant<N>.json in the data folder (the game's by default).
  static MenuLayout load(int variant);
  static MenuLayout load(const std::filesystem::path& folder, int variant);
};

}  // namespace dg
