/*
 * Builds the lobby where a player edits a profile, looks for an opponent and starts a race.
 * buildPvpLobbyScene loads the game data, creates the camera, the canvas and the PVPModeLoading
 * component, then has helpers add the top bar, level list, profile editor and the two cards. Each
 * helper stores the elements that the lobby or the editor must update in that component's fields,
 * and buttons call back into it through bind. registerPvpLobbyScenes registers this one builder
 * under several scene names.
 */
#include "content/pvp/PvpLobbyScene.h"

#include <string>

#include "content/data/GameData.h"
#include "content/pvp/PvpPortraits.h"
#include "content/sound/SoundBank.h"
#include "content/uikit/BannerRoom.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "pvp/PVPModeLoading.h"
#include "pvp/PlayerProfile.h"
#include "state/Constants.h"

namespace dg {

namespace {

// The number of scene names to register; the names end in 1 up to this value.
constexpr int kInterfaceVariants = 2;
constexpr int kNameLimit = 16;
const Color kBackdrop = Color::rgb8(24, 30, 44);
const Color kCardColour(0.08f, 0.1f, 0.15f, 0.92f);
const Color kCaption(1.0f, 0.82f, 0.35f, 1.0f);
const Color kFlagFrame(1.0f, 0.85f, 0.3f, 1.0f);
// The top bar sits under the ad banner's strip; the two cards and VS sit between it and the
// search button.
constexpr float kTopRow = -kBannerRoom - 10.0f;
constexpr float kCardsRise = 60.0f;

template <class T>
void bind(Button& button, T& target, void (T::*action)()) {
  const Ref<T> held = target;
  button.onClick.add([held, action] {
    if (held) (held.get()->*action)();
  });
}

// The lobby has no scenery to show, so the camera clears to one colour. The listener sits on the
// same object and is what lets the search sound be heard.
void buildCamera(Scene& scene) {
  SceneObject& view = scene.createObject("LobbyCamera");
  Camera& camera = view.addComponent<Camera>();
  camera.clear = CameraClear::SolidColor;
  camera.backgroundColor = kBackdrop;
  view.addComponent<AudioListener>();
}

void buildTopBar(UiBuilder& ui, Node& canvas, PVPModeLoading& lobby) {
  bind(ui.button(canvas, "BACK", Place::at({0, 1}, {40, kTopRow}, {220, 90})), lobby,
       &PVPModeLoading::BtnBack);
  ui.label(canvas, "PVP RACE", Place::at({0.5f, 1}, {0, kTopRow}, {800, 100}), 76, Color::white(),
           TextAnchor::MiddleCenter, true);
  ui.label(canvas, "CASH", Place::at({1, 1}, {-420, kTopRow}, {160, 40}), 28, kCaption);
  // Amounts stand 40 below their captions, measured down from the top edge, so the offset grows
  // more negative. The 0 shows until the lobby writes the real amount.
  lobby.CashText = &ui.label(canvas, "0", Place::at({1, 1}, {-420, kTopRow - 40}, {160, 50}), 42);
  ui.label(canvas, "GEMS", Place::at({1, 1}, {-220, kTopRow}, {160, 40}), 28, kCaption);
  lobby.GemsText = &ui.label(canvas, "0", Place::at({1, 1}, {-220, kTopRow - 40}, {160, 50}), 42);
}

// Plain pointers that serve only while the scene is being built; what must last is copied into the
// lobby's fields.
struct Card {
  Image* panel;
  Image* avatar;
  Image* flag;
  Text* name;
};

// Lays out one racer's card and leaves name, avatar and flag blank. The caller decides what they
// show and which fields they go to, so both racers share one layout.
Card buildCard(UiBuilder& ui, Node& canvas, const std::string& title, float x) {
  Card card;
  card.panel =
      &ui.panel(canvas, title + "Card", Place::centred({520, 520}, {x, kCardsRise}), kCardColour);
  Node& face = card.panel->node();
  ui.label(face, title, Place::at({0.5f, 1}, {0, -20}, {480, 50}), 34, kCaption);
  card.avatar = &ui.image(face, "Avatar", Place::centred({260, 260}, {0, 40}), nullptr);
  card.flag = &ui.image(face, "Flag", Place::centred({120, 80}, {170, 150}), nullptr);
  card.name = &ui.label(face, "", Place::at({0.5f, 0}, {0, 90}, {480, 70}), 54, Color::white(),
                        TextAnchor::MiddleCenter, true);
  return card;
}

// Takes the finished editor because the EDIT button opens it, so the editor has to be built before
// the cards.
void buildCards(UiBuilder& ui, Node& canvas, PVPModeLoading& lobby, SceneObject& editor) {
  const Card player = buildCard(ui, canvas, "YOU", -420);
  lobby.PlayerAvatarImage = player.avatar;
  lobby.PlayerFlagImage = player.flag;
  lobby.PlayerName = player.name;
  Button& edit = ui.button(player.panel->node(), "EDIT", Place::at({0.5f, 0}, {0, 10}, {200, 70}),
                           {{0.25f, 0.3f, 0.4f, 1}, Color::white(), 34});
  edit.object().setName("EditProfileButton");
  // Captured as a Ref and not as the plain reference, since the click comes long after this
  // function has returned.
  const Ref<SceneObject> panel = editor;
  edit.onClick.add([panel] {
    if (panel) panel->setActive(true);
  });
  const Card rival = buildCard(ui, canvas, "OPPONENT", 420);
  lobby.OpponentAvatarImage = rival.avatar;
  lobby.OpponentFlagImage = rival.flag;
  lobby.OpponentName = rival.name;
  rival.name->text = "?";
  rival.avatar->sprite = PvpPortraits::unknownAvatar();
  rival.flag->sprite = PvpPortraits::unknownFlag();
  ui.label(canvas, "VS", Place::centred({200, 120}, {0, kCardsRise}), 96, Color::white(),
           TextAnchor::MiddleCenter, true);

  // The search and play buttons share one place and size, so only one of them should be active at
  // a time: search is there at first, play starts hidden.
  Button& search = ui.button(canvas, "FIND OPPONENT", Place::at({0.5f, 0}, {0, 230}, {460, 110}));
  Button& play = ui.button(canvas, "PLAY", Place::at({0.5f, 0}, {0, 230}, {460, 110}),
                           {{0.2f, 0.65f, 0.3f, 1}, Color::white(), 56});
  search.object().setName("FindOpponentButton");
  play.object().setName("PlayButton");
  bind(search, lobby, &PVPModeLoading::StartFindingOpponent);
  const Ref<SceneObject> searchButton = search.object();
  // A second listener beside the one that starts the search. It hides the button, so a second
  // click cannot start another search and the place is free for PLAY.
  search.onClick.add([searchButton] {
    if (searchButton) searchButton->setActive(false);
  });
  bind(play, lobby, &PVPModeLoading::BtnNext);
  play.object().setActive(false);
  // Handed over so that the lobby can bring the button up when the race may start.
  lobby.NextButton = play.object();
}

void buildLevelList(UiBuilder& ui, Node& canvas, const PvpLevels& levels, PVPModeLoading& lobby) {
  constexpr float kWidth = 172.0f, kGap = 12.0f;
  const float count = static_cast<float>(levels.levels.size());
  // Centres the row on the canvas: half the full row to the left, then half an entry back to reach
  // the first centre. Five levels make a row of 5 * 172 + 4 * 12 = 908, so the first centre is
  // -454 + 86 = -368 and the next ones follow every 184, up to 368.
  const float left = -(count * kWidth + (count - 1) * kGap) * 0.5f + kWidth * 0.5f;
  for (size_t i = 0; i < levels.levels.size(); ++i) {
    const float x = left + static_cast<float>(i) * (kWidth + kGap);
    Image& entry = ui.panel(canvas, "Level" + std::to_string(i + 1),
                            Place::at({0.5f, 0}, {x, 40}, {kWidth, 150}));
    ui.label(entry.node(), std::to_string(i + 1), Place::at({0.5f, 1}, {0, -8}, {160, 60}), 50,
             Color::white(), TextAnchor::MiddleCenter, true);
    Text& name = ui.label(entry.node(), levels.levels[i].record.Level_Name,
                          Place::at({0.5f, 0}, {0, 10}, {160, 70}), 24);
    // Fits the size of the text to its box, as level names differ in length.
    name.bestFit = true;
    // Added in level order, so an index into LevelEntries is also an index into the level data.
    lobby.LevelEntries.push_back(entry);
  }
}

void buildFlagRow(UiBuilder& ui, Node& panel, PlayerProfile& editor) {
  const std::vector<SpritePtr>& flags = PvpPortraits::flags();
  const float step = 130.0f;
  // Centres the row: with five flags the first lies at -260 and the last at 260.
  const float left = -step * static_cast<float>(flags.size() - 1) * 0.5f;
  for (size_t i = 0; i < flags.size(); ++i) {
    const Place place = Place::at({0.5f, 0}, {left + step * static_cast<float>(i), 170}, {120, 84});
    Image& frame = ui.image(panel, "FlagFrame" + std::to_string(i), place, nullptr, kFlagFrame);
    // One frame for each flag, in the same order, so the index passed to SelectFlag fits this list
    // too. The frame is made before its button and therefore lies behind it.
    editor.HighlitedFlags.push_back(frame.object());
    Button& pick = ui.button(panel, "", place, {Color::white(), Color::white(), 10});
    pick.getComponent<Image>()->sprite = flags[i];
    // The button is made 16 narrower and 14 lower than the frame, so that the frame's colour shows
    // around the flag.
    pick.getComponent<RectTransform>()->sizeDelta = {104, 70};
    const Ref<PlayerProfile> held = editor;
    // Copied into the callback, so each button keeps its own number after the loop has moved on.
    const int index = static_cast<int>(i);
    pick.onClick.add([held, index] {
      if (held) held->SelectFlag(index);
    });
  }
}

SceneObject& buildProfileEditor(UiBuilder& ui, Node& canvas) {
  Image& panel = ui.panel(canvas, "ProfilePanel", Place::centred({1200, 820}), {0, 0, 0, 0.92f});
  Node& face = panel.node();
  PlayerProfile& editor = panel.object().addComponent<PlayerProfile>();
  // The component sits on the very panel it is given as ProfilePanel, so hiding that panel hides
  // the object that carries it as well.
  editor.ProfilePanel = panel.object();
  ui.label(face, "YOUR PROFILE", Place::at({0.5f, 1}, {0, -30}, {900, 80}), 60, kCaption,
           TextAnchor::MiddleCenter, true);
  // The same lists go to the lobby, so an index picks the same picture in the editor and on the
  // cards.
  editor.PlayerAvatars = PvpPortraits::avatars();
  editor.PlayerFlagsSprites = PvpPortraits::flags();
  editor.PlayerAvatarImage =
      &ui.image(face, "Avatar", Place::centred({220, 220}, {-260, 110}), nullptr);
  editor.PlayerFlagImage = &ui.image(face, "Flag", Place::centred({150, 100}, {260, 10}), nullptr);
  // The arrows stand 170 to either side of the avatar's centre at -260, which leaves 15 between
  // each arrow and the picture.
  bind(ui.button(face, "<", Place::centred({90, 90}, {-430, 110})), editor,
       &PlayerProfile::PreviousAvatar);
  bind(ui.button(face, ">", Place::centred({90, 90}, {-90, 110})), editor,
       &PlayerProfile::NextAvatar);
  ui.label(face, "NAME", Place::centred({300, 40}, {260, 200}), 30, kCaption);
  editor.PlayerNameHolder = &ui.inputField(
      face, "PlayerName", Place::centred({440, 90}, {260, 130}), "Your name", kNameLimit);
  buildFlagRow(ui, face, editor);
  Button& save = ui.button(face, "SAVE", Place::at({0.5f, 0}, {0, 40}, {300, 96}));
  save.object().setName("SaveProfileButton");
  bind(save, editor, &PlayerProfile::Save);
  // The editor starts closed; the EDIT button on the player's card opens it.
  panel.object().setActive(false);
  return panel.object();
}

}  // namespace

void buildPvpLobbyScene(Scene& scene) {
  // A local that ends with this function: whatever the scene keeps from the level data has to be
  // copied out of it.
  const GameData data = GameData::load();
  buildCamera(scene);
  UiBuilder ui(scene);
  SceneObject& canvas = ui.canvas("PVPLobby_Canvas");
  SceneObject& lobbyObject = scene.createObject("PVPModeLoading");
  // Created before the helpers run, because each of them that takes the lobby fills its fields or
  // binds buttons to it.
  PVPModeLoading& lobby = lobbyObject.addComponent<PVPModeLoading>();
  lobby.AvatarSprites = PvpPortraits::avatars();
  lobby.FlagsSprites = PvpPortraits::flags();
  AudioSource& searching = lobbyObject.addComponent<AudioSource>();
  searching.clip = SoundBank::shared().countdownBeep;
  lobby.OpponentSearchingSound = searching;
  buildTopBar(ui, canvas.node(), lobby);
  buildLevelList(ui, canvas.node(), data.pvpLevels, lobby);
  SceneObject& editor = buildProfileEditor(ui, canvas.node());
  buildCards(ui, canvas.node(), lobby, editor);
  // The editor draws over the cards.
  editor.node().setSiblingIndex(canvas.node().childCount() - 1);
}

void registerPvpLobbyScenes(SceneManager& scenes) {
  // Counts from 1, so the base name is registered with the endings 1 and 2, and both names open
  // the same lobby.
  for (int variant = 1; variant <= kInterfaceVariants; ++variant) {
    scenes.registerScene(std::string(Constants::PVPModeLoadingScene) + std::to_string(variant),
                         buildPvpLobbyScene);
  }
}

}  // namespace dg
