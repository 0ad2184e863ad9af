#pragma once
// A menu scene in miniature for the navigator: a UIManager with the seven canvases of its
// table (each a canvas object whose first child is its screen, with two panels), the screen
// record, the menu camera with an animator, the showroom, the skip button and the four mode
// highlights, the profile store and the analytics entry point (whose events go to the log).
// Everything wakes together when build() ends, as a loaded scene does.

#include <array>
#include <string>

#include "frontend/UIReference_Class.h"
#include "platform/core/Ref.h"
#include "support/GameFixture.h"

namespace dg {
class CanvasUI_Controller;
class SceneManager_Script;
class SceneObject;
class UIManager;
}  // namespace dg

namespace dg::testing {

class NavigationFixture : public GameFixture {
 protected:
  // withCameraAnimator false leaves the menu camera without its animator.
  void build(bool withCameraAnimator = true);

  // The canvases whose screens are shown, by name, in table order.
  std::vector<std::string> shownCanvases() const;
  CanvasUI_Controller& canvas(int index) const { return *canvases_[static_cast<size_t>(index)]; }
  UIManager& navigator() const { return *navigator_; }
  SceneManager_Script& screens() const { return *screens_; }
  SceneObject& highlight(int mode) const { return *highlights_[static_cast<size_t>(mode - 1)]; }
  SceneObject& camera() const { return *camera_; }
  SceneObject& showroom() const { return *showroom_; }

 private:
  std::array<Ref<CanvasUI_Controller>, UIReference_Class::kCanvasCount> canvases_;
  std::array<Ref<SceneObject>, 4> highlights_;
  Ref<UIManager> navigator_;
  Ref<SceneManager_Script> screens_;
  Ref<SceneObject> camera_;
  Ref<SceneObject> showroom_;
};

}  // namespace dg::testing
