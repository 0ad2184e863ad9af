#include "content/menu/ModeSelectionScreen.h"

#include <string>

#include "content/menu/MenuSprites.h"
#include "content/menu/MenuWidgets.h"
#include "content/menu/SoundOnFirstShow.h"
#include "content/sound/SoundBank.h"
#include "freeride/FreeModeTimmer.h"
#include "frontend/CanvasUI_Controller.h"
#include "frontend/ModeSelectionUI_Controller.h"
#include "frontend/TimerAnimaton.h"
#include "frontend/UIManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/RunController.h"

namespace dg {

namespace {

struct ModeCard {
  const char* name;  // the button name the select operations take
  const char* title;
  const char* about;
  const char* lockReason;  // empty: never locked
  Color colour;
};

const ModeCard kCards[] = {
    {"FreeMode", "FREE RIDE", "Roam the open map for coins and gems", "WATCH A VIDEO TO UNLOCK",
     Color::rgb8(90, 190, 90)},
    {"RaceMode", "RACE", "Laps against rival riders", "", Color::rgb8(240, 120, 30)},
    {"KnockOutMode", "KNOCKOUT", "Hurdles on the track and three lives", "WIN RACE LEVEL 5",
     Color::rgb8(220, 60, 60)},
    {"StuntMode", "STUNT", "Checkpoint courses in the stunt arena", "REACH RACE LEVEL 3",
     Color::rgb8(150, 90, 220)},
    {"PVPMode", "PVP", "One rival, head to head", "", Color::rgb8(40, 150, 230)},
};
constexpr size_t kFreeRide = 0;
constexpr size_t kKnockOut = 2;

// Over the showroom's stage, where the menu camera looks.
SceneObject& burst(Scene& scene, const std::string& name, Color colour) {
  SceneObject& o = scene.createObject(name);
  o.node().setPosition({0, 1.5f, 0});
  ParticleEffect& fx = o.addComponent<ParticleEffect>();
  fx.emissionRate = 120.0f;
  fx.startSpeed = 6.0f;
  fx.startLifetime = 1.4f;
  fx.gravityModifier = 0.4f;
  fx.coneAngle = 60.0f;
  fx.startColor = colour;
  o.setActive(false);
  return o;
}

void fillCard(MenuWidgets& w, Image& card, const ModeCard& mode, ModeButtons_Class& record,
              bool wide) {
  Node& n = card.node();
  // Across the card's top edge.
  const Place top{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 26}};
  Image& band = w.ui.panel(n, "Band", top, mode.colour);
  band.raycastTarget = false;
  w.title(n, mode.title, Place::at({0.5f, 1}, {0, wide ? -80.0f : -110.0f}, {300, 90}), 60);
  w.text(n, mode.about,
         Place::at({0.5f, wide ? 0.35f : 0.45f}, {0, 0}, {wide ? 380.0f : 290.0f, 120}), 32, true);
  record.ButtonSelected = w.selectionRing(n);
  if (*mode.lockReason) record.ButtonLocked = w.lockOverlay(n, mode.lockReason);
}

// The free ride's waiting-time lock: a badge in the card's top corner, above the video lock,
// counting down the minutes until the card can be pressed. The timer on the card keeps the
// card unpressable while the stored wait runs, whether or not the video lock is open.
// A wide card's title sits higher, so its badge is slimmer and closer to the top edge.
void addFreeRideTimer(MenuWidgets& w, Image& card, Button& button, bool wide) {
  const Place corner =
      wide ? Place::at({0, 1}, {18, -32}, {170, 52}) : Place::at({0, 1}, {18, -44}, {170, 64});
  Image& badge = w.ui.panel(card.node(), "FreeRideTimer_Lock", corner, w.theme.lock);
  badge.raycastTarget = false;
  // Once the wait is over for good the badge hides itself whenever it is shown.
  badge.object().addComponent<TimerAnimaton>();
  Text& countdown = w.text(badge.node(), "20:00", Place::fill(8, 4, 8, 4), 40);
  countdown.object().setName("FreeRideTimer_Text");
  FreeModeTimmer& timer = card.object().addComponent<FreeModeTimmer>();
  timer.FreeModeBtn = button;
  timer.TimerLock = badge.object();
  timer.TimeText = countdown;
}

}  // namespace

ModeSelectionScreen buildModeSelectionScreen(MenuWidgets& w, const MenuLayout& layout,
                                             UIManager& navigator, RunController& levelRun) {
  const MenuLayout::Selection& l = layout.modes;
  ModeSelectionScreen made;
  const MenuWidgets::Screen screen = w.screen("ModeSelection_Canvas", 0.93f);
  made.canvas = screen.canvas;
  Node& root = screen.root->node();
  // Before the screen's controller, which may play the jingle as the screen opens.
  SoundOnFirstShow& jingle = screen.root->addComponent<SoundOnFirstShow>();
  ModeSelectionUI_Controller& c = screen.root->addComponent<ModeSelectionUI_Controller>();
  made.controller = c;
  c.UIManager_Script = navigator;
  c.GameManager_Script = &levelRun;
  c.OneTap_Bool = l.oneTap;
  c.ScreenCanvas = screen.canvas->getComponent<Canvas>();
  w.title(root, "CHOOSE A MODE", l.title);

  const Ref<ModeSelectionUI_Controller> controller = c;
  const bool wide = l.cards.size.x > l.cards.size.y;
  for (size_t i = 0; i < std::size(kCards); ++i) {
    const ModeCard& mode = kCards[i];
    Image& card = w.card(root, std::string(mode.name) + "_Card", l.cards.at(i));
    ModeButtons_Class record;
    record.Button_Name = mode.name;
    record.Button_Value = static_cast<int>(i) + 1;
    fillCard(w, card, mode, record, wide);
    Button& button = *card.getComponent<Button>();
    // Free ride and PVP have no level list: their cards go on at once in every variant.
    const bool goesOn = l.oneTap || i == kFreeRide || i + 1 == std::size(kCards);
    const std::string name = mode.name;
    button.onClick.add([controller, name, goesOn] {
      if (!controller) return;
      if (goesOn) {
        controller->SelectMode(name);
      } else {
        controller->SelectMode_Func(name);
      }
    });
    if (i == kFreeRide) {
      c.FreeModeBtn = button;
      button.interactable = false;
      addFreeRideTimer(w, card, button, wide);
      Button& unlock =
          w.button(record.ButtonLocked->node(), "UnlockFreeRide_Button", "UNLOCK",
                   Place::at({0.5f, 0}, {0, MenuWidgets::kBandHeight + 16}, {240, 76}), true, 34);
      unlock.onClick.add([controller] {
        if (controller) controller->UnlockLevel_RV();
      });
    } else {
      record.ModeBtn = button;
    }
    if (i == 1) made.raceCard = button;
    c.ModeButton_OBJ.push_back(record);
  }
  // The knockout lock's reason (its band, after the padlock) is the hint about opening it.
  c.modeunlocktext = c.ModeButton_OBJ[kKnockOut].ButtonLocked->node().child(1).object();
  c.AdsUnavailableMessage =
      w.notice(root, "NoVideo_Notice", "No video is available right now", l.notice);
  c.ComingSoonMessage =
      w.notice(root, "ComingSoon_Notice", "This mode opens in the next update", l.notice);
  c.StuntModeUnlockParticle = burst(w.scene, "StuntUnlockBurst", Color::rgb8(190, 120, 255));
  c.KnockOutModeUnlockPaticle = burst(w.scene, "KnockOutUnlockBurst", Color::rgb8(255, 90, 70));
  c.CollectionSound = screen.canvas->object().addComponent<AudioSource>();
  jingle.source = c.CollectionSound;
  jingle.clip = [] { return SoundBank::shared().coin; };

  w.backAndPlay(root, l, navigator, "MainMenu_Canvas", "ModePlay_Button", [controller] {
    if (controller) controller->PlayLastSelectedMode();
  });
  made.canvas->PanelUIReferencer_OBJ.Panels_Objects = {screen.root};
  return made;
}

}  // namespace dg
