/*
 * Builds the race screen and connects it to the race controller in both directions. Buttons call
 * the controller's operations through bind, while the texts, images, panels and sounds it works
 * with are stored in its public fields. buildPvpHud runs the steps: it creates the canvas and
 * screen, builds the riding panel, then lets one helper for each part create its elements and fill
 * the matching fields. The riding panel comes first because the pause button, the speedometer
 * wiring, the camera fitting and the standings all draw on its result.
 */
#include "content/pvp/PvpHud.h"

#include <string>

#include "content/hud/MessagePanel.h"
#include "content/hud/OpeningScreen.h"
#include "content/hud/RidingPanel.h"
#include "content/hud/Speedometer.h"
#include "content/level/LevelCameras.h"
#include "content/level/LevelHud.h"
#include "content/pvp/PvpPortraits.h"
#include "content/sound/SoundBank.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UiSystem.h"
#include "pvp/AIMultiplayerHandler.h"
#include "pvp/PositionManager.h"

namespace dg {

namespace {

const Color kPanelColour(0.02f, 0.03f, 0.05f, 0.82f);
const Color kCaption(1.0f, 0.82f, 0.35f, 1.0f);
const Color kGlow(1.0f, 0.85f, 0.3f, 0.45f);
constexpr Vec2 kCardSize{520, 600};

// A button calling one of the race controller's operations, as long as the controller lives.
void bind(Button& button, AIMultiplayerHandler& race, void (AIMultiplayerHandler::*action)()) {
  // The callback holds a Ref and tests it on each click, so a button that outlives the controller
  // does nothing instead of calling into a dead object.
  const Ref<AIMultiplayerHandler> target = race;
  button.onClick.add([target, action] {
    if (target) (target.get()->*action)();
  });
}

Image& messagePanel(UiBuilder& ui, Node& screen, const std::string& name,
                    const std::string& title) {
  return buildMessagePanel(ui, screen, name, title, {900, 520});
}

// Places a button by its offset from the middle of the panel's bottom edge. Buttons are 300 wide,
// so offsets of -320, 0 and 320 leave 20 between neighbours, and a pair at -170 and 170 leaves 40.
Button& panelButton(UiBuilder& ui, Image& panel, const std::string& text, float x) {
  return ui.button(panel.node(), text, Place::at({0.5f, 0}, {x, 80}, {300, 96}));
}

void buildPausePanel(UiBuilder& ui, Node& screen, AIMultiplayerHandler& race) {
  Image& pause = messagePanel(ui, screen, "Pause_Panel", "PAUSED");
  bind(panelButton(ui, pause, "RESUME", -320), race, &AIMultiplayerHandler::BtnResume);
  bind(panelButton(ui, pause, "RETRY", 0), race, &AIMultiplayerHandler::BtnRetry);
  bind(panelButton(ui, pause, "HOME", 320), race, &AIMultiplayerHandler::BtnHome);
  race.PausePanel = pause.object();
}

// Only the two value texts of the winning panel are handed to the controller; their captions stay
// fixed. The losing panel has nothing to fill in, so the controller gets just the panel itself.
void buildResultPanels(UiBuilder& ui, Node& screen, AIMultiplayerHandler& race) {
  Image& won = messagePanel(ui, screen, "LevelComplete_Panel", "YOU WON");
  ui.label(won.node(), "TIME", Place::at({0.5f, 1}, {-180, -170}, {300, 44}), 32, kCaption);
  // The value sits 60 below its caption in the same column. The text given here is what shows
  // until the controller writes its own.
  race.LevelCompleteTime =
      &ui.label(won.node(), "00:00", Place::at({0.5f, 1}, {-180, -230}, {300, 70}), 60);
  ui.label(won.node(), "CASH", Place::at({0.5f, 1}, {180, -170}, {300, 44}), 32, kCaption);
  race.CashText = &ui.label(won.node(), "0", Place::at({0.5f, 1}, {180, -230}, {300, 70}), 60);
  bind(panelButton(ui, won, "NEXT", -170), race, &AIMultiplayerHandler::BtnNextLevel);
  bind(panelButton(ui, won, "HOME", 170), race, &AIMultiplayerHandler::BtnHome);
  race.LevelCompletePanel = won.object();

  Image& lost = messagePanel(ui, screen, "LevelFailed_Panel", "YOU LOST");
  ui.label(lost.node(), "THE NEXT RACE IS ANOTHER CHANCE",
           Place::at({0.5f, 1}, {0, -200}, {860, 50}), 36, kCaption);
  bind(panelButton(ui, lost, "RETRY", -170), race, &AIMultiplayerHandler::BtnRetry);
  bind(panelButton(ui, lost, "HOME", 170), race, &AIMultiplayerHandler::BtnHome);
  race.LevelFailPanel = lost.object();
}

// One racer's card of the result screen.
struct RacerCard {
  // Carries the parts of one card from buildCard to buildFinalScreen, which copies them into the
  // controller's fields; the struct itself is then dropped.
  Ref<Image> background, avatar, flag;
  Ref<Text> name, rank;
  Ref<SceneObject> glow, trophy;
};

RacerCard buildCard(UiBuilder& ui, Node& parent, const std::string& name, float x) {
  RacerCard card;
  // Made before the card so that it lies behind it, and 60 larger each way, so a rim of 30 shows
  // all round. It is a child of the screen, not of the card: moving or hiding the card alone would
  // leave the glow where it is.
  Image& glow = ui.image(parent, name + "Glow", Place::centred(kCardSize + Vec2{60, 60}, {x, 0}),
                         UiBuilder::roundedSprite(), kGlow);
  // Keeps the glow from catching clicks, as it is there only to be seen.
  glow.raycastTarget = false;
  card.glow = glow.object();
  Image& back =
      ui.image(parent, name + "BG", Place::centred(kCardSize, {x, 0}), PvpPortraits::loser());
  // The card starts with the loser's background and with empty name, rank, avatar and flag. The
  // controller holds references to these and both result pictures, so it can set them once the
  // result is known.
  card.background = back;
  Node& face = back.node();
  card.rank = &ui.label(face, "", Place::at({0.5f, 1}, {0, -30}, {480, 80}), 64, Color::white(),
                        TextAnchor::MiddleCenter, true);
  card.avatar = &ui.image(face, "Avatar", Place::centred({240, 240}, {0, 40}), nullptr);
  card.flag = &ui.image(face, "Flag", Place::centred({120, 80}, {150, 140}), nullptr);
  card.name = &ui.label(face, "", Place::at({0.5f, 0}, {0, 110}, {480, 70}), 52, Color::white(),
                        TextAnchor::MiddleCenter, true);
  Image& trophy =
      ui.image(face, "Trophy", Place::at({0.5f, 0}, {0, 20}, {90, 90}), PvpPortraits::trophy());
  card.trophy = trophy.object();
  return card;
}

void buildFinalScreen(UiBuilder& ui, Node& screen, AIMultiplayerHandler& race) {
  Image& final = ui.panel(screen, "FinalScreen", Place::fill(), kPanelColour);
  ui.label(final.node(), "RACE RESULT", Place::at({0.5f, 1}, {0, -40}, {900, 90}), 64, kCaption,
           TextAnchor::MiddleCenter, true);
  // Centres at -330 and 330 with cards 520 wide leave 140 between them, where the VS text goes.
  const RacerCard player = buildCard(ui, final.node(), "Player", -330);
  const RacerCard opponent = buildCard(ui, final.node(), "Opponent", 330);
  ui.label(final.node(), "VS", Place::centred({160, 120}), 90, Color::white(),
           TextAnchor::MiddleCenter, true);
  Button& next = ui.button(final.node(), "CONTINUE", Place::at({0.5f, 0}, {0, 40}, {360, 100}));
  bind(next, race, &AIMultiplayerHandler::BtnContinue);
  race.ContinueButton = next.object();
  // The same seven fields are copied for both racers; a part added to RacerCard needs a line in
  // each group to reach the controller.
  race.PlayerBG = player.background;
  race.PlayerAvatar = player.avatar;
  race.PlayerFlag = player.flag;
  race.PlayerName = player.name;
  race.PlayerRank = player.rank;
  race.PlayerGlow = player.glow;
  race.PlayerTrophy = player.trophy;
  race.OpponentBG = opponent.background;
  race.OpponentAvatar = opponent.avatar;
  race.OpponentFlag = opponent.flag;
  race.OpponentName = opponent.name;
  race.OpponentRank = opponent.rank;
  race.OpponentGlow = opponent.glow;
  race.OpponentTrophy = opponent.trophy;
  race.FinalScreen = final.object();
  // These lists give the controller the pictures to choose from, since the cards were built
  // without an avatar or flag.
  race.Avatars = PvpPortraits::avatars();
  race.Flags = PvpPortraits::flags();
  race.WinnerSprite = PvpPortraits::winner();
  race.LoserSprite = PvpPortraits::loser();
  // Hidden only after its parts are built and handed over; the controller holds the FinalScreen
  // object and can switch it on.
  final.object().setActive(false);
}

// Needs a finished riding panel: root and speedometer are used here without a test, so both must
// be set.
void wireRidingPanel(UiBuilder& ui, const RidingPanel& riding, AIMultiplayerHandler& race) {
  Button& pause = ui.button(riding.root->node(), "II", Place::at({0, 1}, {372, -36}, {112, 112}),
                            {{0, 0, 0, 0.5f}, Color::white(), 56});
  pause.object().setName("PauseButton");
  bind(pause, race, &AIMultiplayerHandler::BtnPause);
  // The race controller drives the needle and the speed itself.
  race.SpeedNeedle_Transform = riding.speedometer->SpeedNeedle_Transform;
  race.Speedometer_Text = riding.speedometer->Speedometer_Text;
  // The component is switched off after its needle and text have been handed over, so that two
  // writers do not work on the same display.
  riding.speedometer->setEnabled(false);
  race.MinmapImg = riding.miniMapFrame;
  race.GamePlayUI = riding.root;
}

void wireCountdown(UiBuilder& ui, Node& screen, AIMultiplayerHandler& race) {
  CountdownDisplay countdown = buildCountdown(ui, screen);
  race._123GO_Image = countdown.holder;
  // The lists are moved out of the local display, which is not used again after this function; the
  // holder and voice are plain references.
  race._123GO_Sprites = std::move(countdown.pictures);
  race.GameStart321Go_AudioSource = countdown.voice;
  race.GameStart321GO_Clips = std::move(countdown.clips);
}

void wireFinishSound(SceneObject& canvas, AIMultiplayerHandler& race) {
  AudioSource& finish = canvas.addComponent<AudioSource>();
  // Lets the finish sound play even while the listener is paused.
  finish.ignoreListenerPause = true;
  // One source serves both outcomes; the controller gets the two clips separately and picks
  // between them.
  race.FinalAudioSource = finish;
  race.LevelCompleteAudio = SoundBank::shared().fireworks;
  race.LevelFailAudio = SoundBank::shared().countdownBeep;
}

}  // namespace

PositionManager& buildPvpHud(Scene& scene, const LevelCameras& cameras,
                             AIMultiplayerHandler& race) {
  UiBuilder ui(scene);
  SceneObject& canvas = ui.canvas("GamePlay_Canvas");
  Node& screen = ui.element(canvas.node(), "GamePlay_Screen", Place::fill()).node();
  // Arrow keys and the controller's stick steer the bike, not a selection on the screen.
  scene.system<UiSystem>().events().navigation = false;
  // The panels below are added to the same screen after this one, and later children draw over
  // earlier ones, so pause and result panels cover the riding controls. Changing the order of
  // these calls changes what covers what.
  const RidingPanel riding = buildRidingPanel(scene, canvas, screen);
  wireRidingPanel(ui, riding, race);
  wireCountdown(ui, screen, race);
  buildPausePanel(ui, screen, race);
  buildFinalScreen(ui, screen, race);
  buildResultPanels(ui, screen, race);
  wireFinishSound(canvas, race);
  // These last two steps take the canvas and the finished riding panel. The standings are also
  // stored in the controller, so it and the caller work with the same object.
  fitRidingScreen(canvas, riding, cameras);
  PositionManager& standings = fitStandings(canvas, riding);
  race.PositionManager_Ref = standings;
  return standings;
}

}  // namespace dg
