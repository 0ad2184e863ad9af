/*
 * Builds the level selection canvas and wires it to its controller. The cards are made in level
 * order, and each one feeds two lists: a button record for the controller and a pair of caption
 * texts for LevelCardTexts, which writes them when the screen opens. Card clicks, video offers and
 * PLAY are passed on to the controller, which holds the level run and the navigator. Locks and
 * offers start hidden here.
 */
#include "content/menu/LevelSelectionScreen.h"

#include <string>

#include "content/data/GameData.h"
#include "content/menu/LevelCardTexts.h"
#include "content/menu/MenuSprites.h"
#include "content/menu/MenuWidgets.h"
#include "content/uikit/MenuMotion.h"
#include "frontend/CanvasUI_Controller.h"
#include "frontend/LevelSelectionUI_Controller.h"
#include "frontend/LevelsPanelHandler.h"
#include "frontend/UIManager.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "state/RunController.h"

namespace dg {

namespace {

using Screen = LevelSelectionUI_Controller;
// Where the first card sits in the row, and the distance from one card to the next (five to
// a page, as the screen's scroll expects).
constexpr float kRowMargin = 20.0f;
// Derived from the controller's own page constants, so the cards stay in step with its pages if
// either changes.
constexpr float kPitch = Screen::kPageWidth / Screen::kButtonsPerPage;
// The variant whose cards are pictures of their tracks.
constexpr int kPictureVariant = 2;

std::vector<SpritePtr> pictures(const std::vector<LevelInfo_class>& levels, bool stunt) {
  std::vector<SpritePtr> made;
  for (const LevelInfo_class& level : levels) {
    // Stunt levels ask for picture 0 whatever their TrackNo says; the others use their own track
    // number.
    made.push_back(MenuSprites::trackPicture(stunt ? 0 : level.TrackNo, level.Weather));
  }
  return made;
}

// Makes an invisible measuring stick as wide as the given number of cards. The object is switched
// off because its rectangle is what the panel handler is given.
RectTransform& sizeAnchor(MenuWidgets& w, Node& parent, const char* name, int levels) {
  SceneObject& anchor = w.ui.element(parent, name, Place::at({0, 0.5f}, {}, {levels * kPitch, 1}));
  anchor.setActive(false);
  return *anchor.getComponent<RectTransform>();
}

// Dresses one card and fills in its record and caption pair, which both belong to the caller. The
// parts are added from the back forwards, with the lock and the video offer after the captions.
void fillCard(MenuWidgets& w, Image& card, int number, bool pictured, LevelButton_Class& record,
              LevelCardTexts::Card& texts, const Ref<Screen>& controller) {
  Node& n = card.node();
  if (pictured) {
    card.type = ImageType::Simple;
    // White leaves the picture's own colours untinted.
    card.color = Color::white();
    Image& band =
        w.ui.panel(n, "Caption", Place{{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 190}}, w.theme.panel);
    // The band is there to make the captions readable over the picture; as a raycast target it
    // would catch clicks meant for the card.
    band.raycastTarget = false;
  }
  Text& big = w.title(n, std::to_string(number), Place::at({0.5f, 1}, {0, -40}, {300, 170}), 150);
  big.color = w.theme.accent;
  // Both captions start empty, as their words depend on the mode and LevelCardTexts writes them.
  texts.name = w.text(n, "", Place::at({0.5f, 0}, {0, 110}, {300, 60}), 36);
  texts.name->bold = true;
  texts.details = w.text(n, "", Place::at({0.5f, 0}, {0, 50}, {300, 60}), 26, true);
  record.ButtonSelected = w.selectionRing(n);
  // Card 3 says "WIN LEVEL 2 TO OPEN"; card 1 has no level before it, so it just says "LOCKED".
  const std::string opener =
      number == 1 ? "LOCKED" : "WIN LEVEL " + std::to_string(number - 1) + " TO OPEN";
  record.ButtonLocked = w.lockOverlay(n, opener);
  record.ButtonLocked->setActive(false);
  // The offer fills the card and has a button of its own, so while it shows, a click asks for the
  // video instead of choosing the level.
  Image& offer = w.ui.panel(n, "VideoLock", Place::fill(), w.theme.lock.withAlpha(0.45f));
  Button& watch = offer.object().addComponent<Button>();
  // No level number is passed, so which level gets unlocked is up to the controller.
  watch.onClick.add([controller] {
    if (controller) controller->UnlockLevel_RV();
  });
  Image& icon = w.ui.image(offer.node(), "Video", Place::at({0.5f, 0.5f}, {0, 30}, {120, 120}),
                           MenuSprites::video(), w.theme.accent);
  icon.raycastTarget = false;
  // The offer's icon blinks white to catch the eye.
  Image& flash =
      w.ui.image(offer.node(), "VideoFlash", Place::at({0.5f, 0.5f}, {0, 30}, {120, 120}),
                 MenuSprites::video(), w.theme.text);
  flash.raycastTarget = false;
  // The flash has the icon's place, size and sprite but another colour, so showing one in place of
  // the other looks like a change of colour.
  flash.object().setActive(false);
  blink(offer.object(), icon.object(), flash.object());
  w.bottomBand(offer.node(), "WATCH A VIDEO TO UNLOCK");
  offer.object().setActive(false);
  record.ButtonVideoLock = offer.object();
}

}  // namespace

LevelSelectionScreen buildLevelSelectionScreen(MenuWidgets& w, const MenuLayout& layout,
                                               const GameData& data, UIManager& navigator,
                                               RunController& levelRun) {
  const MenuLayout::Selection& l = layout.levels;
  LevelSelectionScreen made;
  const MenuWidgets::Screen screen = w.screen("LevelSelection_Canvas", 0.93f);
  made.canvas = screen.canvas;
  Node& root = screen.root->node();
  Screen& c = screen.root->addComponent<Screen>();
  made.controller = c;
  c.UIManager_Script = navigator;
  c.GameManager_Script = &levelRun;
  // The level is ridden here, on the gameplay canvas: by its card alone, or by PLAY after it.
  c.OneTap_Bool = l.oneTap;
  LevelCardTexts& texts = screen.root->addComponent<LevelCardTexts>();
  // The captions keep their own copies of the level lists, in the order the cards are numbered.
  texts.raceLevels = data.raceLevels;
  texts.knockOutLevels = data.knockOutLevels;
  texts.stuntLevels = data.stuntLevels;
  texts.title = w.title(root, "CHOOSE A LEVEL", l.title);

  // The content is as wide as kButtons whole pitches, so every card has its place in the row, and
  // as high as one card.
  ScrollView& row =
      w.ui.scrollView(root, "LevelRow", l.row, {Screen::kButtons * kPitch, l.cardSize.y}, true);
  // Clears the row's background so that the screen behind it shows between the cards.
  row.getComponent<Image>()->color = Color(0, 0, 0, 0);
  c.content = row.content;
  const bool pictured = layout.variant == kPictureVariant;
  const Ref<Screen> controller = c;
  for (int n = 1; n <= Screen::kButtons; ++n) {
    // Numbers start at 1, so card 1 sits at the margin of 20 and card 3 two pitches further on.
    const Place place = Place::at({0, 0.5f}, {kRowMargin + (n - 1) * kPitch, 0}, l.cardSize);
    Image& card = w.card(row.content->node(), "Level" + std::to_string(n) + "_Card", place);
    LevelButton_Class record;
    record.Button_Value = n;
    record.Button_Name = card.object().name();
    record.LevelBtn = card.object();
    // emplace_back adds the caption pair at index n - 1, where LevelCardTexts looks for level n.
    // The reference is used up within this call, before the next card can make the vector move its
    // items.
    fillCard(w, card, n, pictured, record, texts.cards.emplace_back(), controller);
    card.getComponent<Button>()->onClick.add([controller, n] {
      if (controller) controller->SelectLevel_Func(n);
    });
    if (n == 1) made.firstLevel = card.getComponent<Button>();
    // Added after fillCard, because the list takes a copy and later changes to the local record
    // would not reach it.
    c.LevelButton_Obj.push_back(record);
  }
  if (pictured) {
    c.RaceModeImages = pictures(data.raceLevels, false);
    c.KnockoutModeImages = pictures(data.knockOutLevels, false);
    c.StuntModeImages = pictures(data.stuntLevels, true);
    // The cards open with the race pictures. The loop stops at the shorter of the two lists, so
    // cards without a race level keep the image they were made with.
    for (size_t i = 0; i < c.RaceModeImages.size() && i < c.LevelButton_Obj.size(); ++i) {
      c.LevelButton_Obj[i].LevelBtn->getComponent<Image>()->sprite = c.RaceModeImages[i];
    }
  }
  LevelsPanelHandler& sizer = screen.root->addComponent<LevelsPanelHandler>();
  sizer.Content = c.content;
  // The two anchors give the handler the row's width for kButtons cards and for kStuntLevels
  // cards.
  sizer.Level15Anchor = sizeAnchor(w, root, "Level15Anchor", Screen::kButtons);
  sizer.Level10Anchor = sizeAnchor(w, root, "Level10Anchor", Screen::kStuntLevels);
  c.AdsUnavailableMessage =
      w.notice(root, "NoVideo_Notice", "No video is available right now", l.notice);

  // PLAY passes no level either: the card clicks have already told the controller which one
  // through SelectLevel_Func.
  w.backAndPlay(root, l, navigator, "ModeSelection_Canvas", "LevelPlay_Button", [controller] {
    if (controller) controller->Play_Func();
  });
  made.canvas->PanelUIReferencer_OBJ.Panels_Objects = {screen.root};
  return made;
}

}  // namespace dg
