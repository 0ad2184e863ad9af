#pragma once
// The mode and level selection screens in miniature: each on a screen object under a canvas
// (hidden until open() shows it, so every opening runs the screen's own opening steps), with
// its buttons, overlays, notices and a recording run controller, over a fresh profile.
// Scenes named like the loading scene, the free-ride scene and the PVP lobby can be
// registered to see where a choice leads.

#include <string>

#include "frontend/LevelSelectionUI_Controller.h"
#include "frontend/ModeSelectionUI_Controller.h"
#include "frontend/RecordingRun.h"
#include "platform/core/Ref.h"
#include "support/GameFixture.h"

namespace dg {
class UIManager;
}

namespace dg::testing {

class MenuScreensFixture : public GameFixture {
 protected:
  void build();
  // Shows the screen (hiding it first if it was shown).
  void openModes();
  void openLevels();
  void registerScene(std::string_view baseName);

  ModeSelectionUI_Controller& modes() const { return *modes_; }
  LevelSelectionUI_Controller& levels() const { return *levels_; }
  RecordingRun& run() const { return *run_; }
  UIManager& navigator() const { return *navigator_; }
  const ModeButtons_Class& mode(int position) const;
  const LevelButton_Class& level(int number) const;
  bool shown(const Ref<SceneObject>& object) const { return object && object->activeSelf(); }

 private:
  void buildModes();
  void buildLevels();

  Ref<ModeSelectionUI_Controller> modes_;
  Ref<LevelSelectionUI_Controller> levels_;
  Ref<RecordingRun> run_;
  Ref<UIManager> navigator_;
};

}  // namespace dg::testing
