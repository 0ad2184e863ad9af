/*
 * Builds two menu screens by hand for tests, joined to one navigator and one recording run
 * controller. build() starts the profile, then makes those two shared objects, then the mode
 * screen and the level screen, which copy references to them. Both screens start hidden; a test
 * opens one through openModes() or openLevels() and reads the result through mode(), level() and
 * the header's accessors. build() has to run first, because the references are empty until then.
 */
#include "frontend/MenuScreensFixture.h"

#include "frontend/LevelsPanelHandler.h"
#include "frontend/UIManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "state/Constants.h"

namespace dg::testing {

namespace {

SceneObject& hidden(Scene& scene, const std::string& name, Node* parent) {
  SceneObject& o = scene.createObject(name, parent);
  o.setActive(false);
  return o;
}

}  // namespace

void MenuScreensFixture::build() {
  // Static state outlives a test, so it is set again at each build.
  Constants::UINumber = 1;
  startProfile();
  // While the scope lives, new components do not wake, so each screen has its references and
  // buttons in place before its own code runs.
  Scene::ConstructionScope scope(scene());
  run_ = scene().createObject("Run").addComponent<RecordingRun>();
  navigator_ = scene().createObject("MenuRoot").addComponent<UIManager>();
  buildModes();
  buildLevels();
}

void MenuScreensFixture::buildModes() {
  SceneObject& screen = hidden(scene(), "ModeScreen", nullptr);
  ModeSelectionUI_Controller& c = screen.addComponent<ModeSelectionUI_Controller>();
  c.UIManager_Script = navigator_;
  c.GameManager_Script = run_.get();
  const char* names[] = {"FreeMode", "RaceMode", "KnockOutMode", "StuntMode", "PVPMode"};
  // Positions count from 0 but button values from 1: "RaceMode" sits at position 1 with value 2.
  for (int i = 0; i < 5; ++i) {
    ModeButtons_Class b;
    b.Button_Name = names[i];
    b.Button_Value = i + 1;
    SceneObject& button = scene().createObject(b.Button_Name, &screen.node());
    // The first entry gets no ModeBtn; its button is made below and given to FreeModeBtn instead.
    if (i > 0) b.ModeBtn = button.addComponent<Button>();
    b.ButtonLocked = hidden(scene(), "Locked", &button.node());
    b.ButtonSelected = hidden(scene(), "Selected", &button.node());
    c.ModeButton_OBJ.push_back(b);
  }
  // Child 0 is the "FreeMode" object because the loop creates it first under the screen. Creating
  // anything under the screen before the loop would put this button on the wrong object.
  c.FreeModeBtn = screen.node().child(0).object().addComponent<Button>();
  // Starts disabled, so a test that finds it enabled knows the screen did it.
  c.FreeModeBtn->interactable = false;
  c.AdsUnavailableMessage = scene().createObject("NoVideo", &screen.node());
  c.ComingSoonMessage = hidden(scene(), "ComingSoon", &screen.node());
  // Made visible, unlike the overlays, so that a test can see which opening takes it away.
  c.modeunlocktext = scene().createObject("KnockOutHint", &screen.node());
  c.StuntModeUnlockParticle = hidden(scene(), "StuntBurst", &screen.node());
  c.KnockOutModeUnlockPaticle = hidden(scene(), "KnockOutBurst", &screen.node());
  c.CollectionSound = screen.addComponent<AudioSource>();
  auto jingle = std::make_shared<AudioClip>();
  jingle->samples.assign(44100, 0.1f);
  c.CollectionSound->clip = jingle;
  modes_ = c;
}

void MenuScreensFixture::buildLevels() {
  SceneObject& screen = hidden(scene(), "LevelScreen", nullptr);
  LevelSelectionUI_Controller& c = screen.addComponent<LevelSelectionUI_Controller>();
  c.UIManager_Script = navigator_;
  c.GameManager_Script = run_.get();
  c.AdsUnavailableMessage = scene().createObject("NoVideo", &screen.node());
  SceneObject& row = scene().createObject("Row", &screen.node());
  c.content = row.addComponent<RectTransform>();
  for (int n = 1; n <= LevelSelectionUI_Controller::kButtons; ++n) {
    LevelButton_Class b;
    b.Button_Value = n;
    b.Button_Name = "Level" + std::to_string(n);
    SceneObject& button = scene().createObject(b.Button_Name, &row.node());
    button.addComponent<Image>();
    button.addComponent<Button>();
    b.LevelBtn = button;
    b.ButtonSelected = hidden(scene(), "Selected", &button.node());
    b.ButtonLocked = hidden(scene(), "Locked", &button.node());
    b.ButtonVideoLock = hidden(scene(), "VideoLock", &button.node());
    c.LevelButton_Obj.push_back(b);
  }
  for (int mode = 0; mode < 3; ++mode) {
    std::vector<SpritePtr>& pictures =
        mode == 0 ? c.RaceModeImages : (mode == 1 ? c.KnockoutModeImages : c.StuntModeImages);
    // Each picture is a separate blank sprite, so pictures can be told apart by pointer alone.
    for (int i = 0; i < 15; ++i) pictures.push_back(std::make_shared<Sprite>());
  }
  LevelsPanelHandler& sizer = screen.addComponent<LevelsPanelHandler>();
  sizer.Content = c.content;
  sizer.Level15Anchor =
      scene().createObject("Anchor15", &screen.node()).addComponent<RectTransform>();
  // Both anchors keep the same ratio of width to the number in their name: 5550 / 15 and 3700 / 10
  // are both 370.
  sizer.Level15Anchor->sizeDelta = {5550, 400};
  sizer.Level10Anchor =
      scene().createObject("Anchor10", &screen.node()).addComponent<RectTransform>();
  sizer.Level10Anchor->sizeDelta = {3700, 400};
  levels_ = c;
}

void MenuScreensFixture::openModes() {
  modes_->object().setActive(false);
  modes_->object().setActive(true);
}

void MenuScreensFixture::openLevels() {
  levels_->object().setActive(false);
  levels_->object().setActive(true);
}

void MenuScreensFixture::registerScene(std::string_view baseName) {
  // The scene loads empty: being registered under its full name is enough for a test to see it
  // become active.
  engine().scenes().registerScene(Constants::sceneName(baseName), [](Scene&) {});
}

const ModeButtons_Class& MenuScreensFixture::mode(int position) const {
  // The position counts from 0, and at() throws when it is out of range.
  return modes_->ModeButton_OBJ.at(static_cast<size_t>(position));
}

const LevelButton_Class& MenuScreensFixture::level(int number) const {
  // Level numbers count from 1, so level(1) reads element 0. level(0) turns into a huge index,
  // which at() rejects by throwing.
  return levels_->LevelButton_Obj.at(static_cast<size_t>(number - 1));
}

}  // namespace dg::testing
