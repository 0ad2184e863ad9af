/*
 * Builds the ride's pause, game-over, level-complete and level-failed panels and the gem notice,
 * and fills in the results controller's references to the parts it works with. The panels and the
 * notice start inactive. A RideExits value carries the controller methods for home, restart and
 * next, so the same panels serve a ride that leaves through a loading scene and one that stays in
 * its scene. Button presses go straight to those methods on the controller.
 */
#include "content/hud/RideScreens.h"

#include <functional>
#include <string>

#include "content/hud/HudSprites.h"
#include "content/hud/ProgressionBarView.h"
#include "levelrun/GamePlayUI_Controller.h"
#include "levelrun/ObjectDeactivator_Script.h"
#include "levelrun/ProgressionBar.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

namespace dg {

namespace {

const Color kShade(0.02f, 0.03f, 0.05f, 0.82f);
const Color kCaption(1.0f, 0.82f, 0.35f, 1.0f);
const Color kStar(1.0f, 0.8f, 0.15f, 1.0f);
const ButtonStyle kGoOn{{0.2f, 0.65f, 0.25f, 1}, Color::white(), 44};
const ButtonStyle kLeave{{0.3f, 0.32f, 0.38f, 1}, Color::white(), 44};
constexpr float kGemNoticeSeconds = 3.0f;

using Action = RideExits::Action;

Button& button(UiBuilder& ui, Node& parent, const char* text, const Place& place,
               GamePlayUI_Controller& screen, Action action, const ButtonStyle& style = {}) {
  Button& b = ui.button(parent, text, place, style);
  // The listener outlives this call, so it takes copies of the Ref and the action; an empty Ref
  // makes a press do nothing.
  const Ref<GamePlayUI_Controller> target = screen;
  b.onClick.add([target, action] {
    if (target) (target.get()->*action)();
  });
  return b;
}

// HOME: leaves the ride as the exits say, then runs what follows home.
void homeButton(UiBuilder& ui, Node& parent, const Place& place, GamePlayUI_Controller& screen,
                const RideExits& exits) {
  Button& home = button(ui, parent, "HOME", place, screen, exits.home, kLeave);
  // afterHome may be empty, as throughLoadingScene leaves it, and calling an empty std::function
  // would throw, so it is added only when set. It is added second because leaving the ride must
  // come first.
  if (exits.afterHome) home.onClick.add(exits.afterHome);
}

// A full-screen panel with a title near the top, below the ad banner's strip (96 units high)
// and above the figures, which start 200 units down.
Node& panel(UiBuilder& ui, Node& screen, const char* name, const char* title,
            Color titleColour = Color::white()) {
  Image& p = ui.panel(screen, name, Place::fill(), kShade);
  ui.label(p.node(), title, Place::at({0.5f, 1}, {0, -100}, {1400, 110}), 80, titleColour,
           TextAnchor::MiddleCenter, true);
  p.object().setActive(false);
  return p.node();
}

// x runs from the middle of the bottom edge. At 360 wide, steps of 420 leave 60 units between
// buttons, and the pair at -200 and 200 leaves 40.
Place buttonAt(float x, float y = 70.0f) {
  return Place::at({0.5f, 0}, {x, y}, {360, 110});
}

// A caption over a big value; returns the value.
Text& figure(UiBuilder& ui, Node& parent, const char* caption, Vec2 at, int size = 80) {
  // The caption is fixed text; the value under it starts empty, and the reference returned is what
  // a caller stores for the controller.
  ui.label(parent, caption, Place::at({0.5f, 1}, {at.x, at.y}, {360, 44}), 32, kCaption,
           TextAnchor::MiddleCenter, true);
  return ui.label(parent, "", Place::at({0.5f, 1}, {at.x, at.y - 50}, {400, 100}), size,
                  Color::white(), TextAnchor::MiddleCenter, true);
}

Node& pausePanel(UiBuilder& ui, Node& screen, GamePlayUI_Controller& results,
                 const RideExits& exits) {
  Node& p = panel(ui, screen, "Pause_Panel", "PAUSED");
  button(ui, p, "RESUME", Place::centred({440, 130}, {0, 90}), results,
         &GamePlayUI_Controller::Resume_Func, kGoOn);
  button(ui, p, "RESTART", Place::centred({440, 110}, {0, -60}), results, exits.restart);
  homeButton(ui, p, Place::centred({440, 110}, {0, -190}), results, exits);
  return p;
}

Node& gameOverPanel(UiBuilder& ui, Node& screen, GamePlayUI_Controller& results,
                    const RideExits& exits) {
  Node& p = panel(ui, screen, "GameOver_Panel", "KNOCKED OUT", Color(1.0f, 0.4f, 0.3f, 1));
  ui.label(p, "Three lives are gone: the hurdles won this time.",
           Place::centred({1400, 80}, {0, 60}), 44, Color(0.9f, 0.9f, 0.9f, 1));
  button(ui, p, "RETRY", buttonAt(-200, 120), results, exits.restart, kGoOn);
  homeButton(ui, p, buttonAt(200, 120), results, exits);
  return p;
}

// The name texts are appended top row first, so BikePos_Texts[i] is row i as long as the list was
// empty before. Rows are 84 apart and 72 high, leaving gaps of 12: row index 2 lies at -168.
void resultList(UiBuilder& ui, Node& parent, GamePlayUI_Controller& results) {
  SceneObject& list =
      ui.element(parent, "ResultList", Place::at({0.5f, 1}, {520, -200}, {520, 340}));
  for (int row = 0; row < GamePlayUI_Controller::kResultRows; ++row) {
    const float y = -static_cast<float>(row) * 84.0f;
    Image& background = ui.panel(list.node(), "Row" + std::to_string(row + 1),
                                 Place::at({0.5f, 1}, {0, y}, {520, 72}), Color::white());
    ui.label(background.node(), std::to_string(row + 1), Place::at({0, 0.5f}, {16, 0}, {60, 60}),
             40, Color(0.1f, 0.1f, 0.12f, 1), TextAnchor::MiddleLeft, true);
    Text& name = ui.label(background.node(), "", Place::fill(80, 0, 16, 0), 40,
                          Color(0.1f, 0.1f, 0.12f, 1), TextAnchor::MiddleLeft, true);
    results.BikePos_Texts.push_back(name);
  }
}

void stars(UiBuilder& ui, Node& parent, GamePlayUI_Controller& results) {
  for (int i = 0; i < GamePlayUI_Controller::kStars; ++i) {
    // Index 1 falls at -520, midway between the figure columns at -720 and -320; index 0 gives
    // -670 and index 2 gives -370.
    const float x = -520.0f + 150.0f * static_cast<float>(i - 1);
    Image& star = ui.image(parent, "Star" + std::to_string(i + 1),
                           Place::at({0.5f, 1}, {x, -580}, {130, 130}), HudSprites::disc(), kStar);
    ui.label(star.node(), "*", Place::fill(0, 0, 0, 18), 120, Color(0.6f, 0.35f, 0.0f, 1),
             TextAnchor::MiddleCenter, true);
    // Stored from left to right, so the first n entries are the leftmost n stars.
    results.Stars_OBJ.push_back(star.object());
  }
}

Node& levelCompletePanel(UiBuilder& ui, Node& screen, GamePlayUI_Controller& results,
                         const RideExits& exits) {
  Node& p = panel(ui, screen, "LevelComplete_Panel", "LEVEL COMPLETE", kStar);
  results.CurrentLevel_Text = figure(ui, p, "LEVEL", {-720, -200});
  results.CupPosDisplayer_Text = figure(ui, p, "POSITION", {-320, -200});
  results.Gametime_Text = figure(ui, p, "TIME", {-720, -380});
  results.Cash_Text = figure(ui, p, "CASH", {-320, -380});
  stars(ui, p, results);
  resultList(ui, p, results);
  // The bar comes back inactive, so opening this panel does not by itself show it.
  results.ProgressionBar = buildProgressionBar(ui, p).object();
  homeButton(ui, p, buttonAt(-420), results, exits);
  button(ui, p, "RESTART", buttonAt(0), results, exits.restart);
  // Of the three buttons, NEXT is the one whose object is stored, so the controller can reach it
  // apart from HOME and RESTART.
  results.NextButton = button(ui, p, "NEXT", buttonAt(420), results, exits.next, kGoOn).object();
  return p;
}

Node& levelFailedPanel(UiBuilder& ui, Node& screen, GamePlayUI_Controller& results,
                       const RideExits& exits) {
  Node& p = panel(ui, screen, "LevelFailed_Panel", "NOT THIS TIME", Color(1.0f, 0.55f, 0.35f, 1));
  ui.label(p, "Finish higher up to win the level.", Place::centred({1400, 70}, {0, 250}), 44,
           Color(0.9f, 0.9f, 0.9f, 1));
  // Position and time again, as on the complete panel, but in fields of their own: writing one
  // panel's pair leaves the other's unchanged.
  results.FailedPosition_Text = figure(ui, p, "POSITION", {-250, -360}, 110);
  results.FailedTime_Text = figure(ui, p, "TIME", {250, -360}, 110);
  button(ui, p, "RETRY", buttonAt(-200, 120), results, exits.restart, kGoOn);
  homeButton(ui, p, buttonAt(200, 120), results, exits);
  return p;
}

void gemNotice(UiBuilder& ui, Node& screen, GamePlayUI_Controller& results) {
  Image& notice = ui.panel(screen, "FreeGemsPanel", Place::at({0.5f, 0.5f}, {0, 120}, {760, 150}),
                           Color(0.35f, 0.2f, 0.75f, 0.95f));
  ui.label(notice.node(), "+5 GEMS", Place::fill(0, 40, 0, 0), 72, Color::white(),
           TextAnchor::MiddleCenter, true);
  ui.label(notice.node(), "a bonus for every fourth ride", Place::at({0.5f, 0}, {0, 14}, {740, 40}),
           30, Color(0.9f, 0.85f, 1.0f, 1));
  notice.object().addComponent<ObjectDeactivator_Script>().DeactivationTime = kGemNoticeSeconds;
  notice.object().setActive(false);
  results.freegemspanel = notice.object();
}

}  // namespace

// The last value is empty: nothing is run after NewHome.
RideExits RideExits::throughLoadingScene() {
  return {&GamePlayUI_Controller::NewHome, &GamePlayUI_Controller::NewRestart,
          &GamePlayUI_Controller::NewNextLevel, nullptr};
}

// openMenus becomes afterHome, so a HOME press runs it after Home_Func; it is moved in, as the
// parameter is not used again.
RideExits RideExits::inThisScene(std::function<void()> openMenus) {
  return {&GamePlayUI_Controller::Home_Func, &GamePlayUI_Controller::Restart_Func,
          &GamePlayUI_Controller::Next_Func, std::move(openMenus)};
}

std::vector<Ref<SceneObject>> buildRideScreens(UiBuilder& ui, Node& screen,
                                               GamePlayUI_Controller& results,
                                               const RideExits& exits) {
  // The list's order is pause, game over, level complete, level failed, and it follows the order
  // of the calls below. The gem notice is not in it; that one is reached through the controller's
  // freegemspanel.
  std::vector<Ref<SceneObject>> panels;
  panels.emplace_back(&pausePanel(ui, screen, results, exits).object());
  panels.emplace_back(&gameOverPanel(ui, screen, results, exits).object());
  panels.emplace_back(&levelCompletePanel(ui, screen, results, exits).object());
  panels.emplace_back(&levelFailedPanel(ui, screen, results, exits).object());
  gemNotice(ui, screen, results);
  return panels;
}

}  // namespace dg
