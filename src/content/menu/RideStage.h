#pragma once
// Switches the menu scene between its menus and a ride, as the navigator goes to the gameplay
// canvas and away from it (an introduction hiding the canvas for a while changes nothing).
// While the gameplay canvas is the current one, the ride's sun and haze light the track as in
// the level scene, the arrows steer the bike instead of moving the menus' choice, and the back
// key asks to quit the ride, and the frame-rate watch may lower the drawing resolution; away
// from it, the menus' sun, sky and haze come back, and the showroom's bike with them, and a slow
// frame of the menus is not held against the ride.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"

namespace dg {

class GameManager;
class QualitySettingsAdjusterScript;
class RenderSettings;
class ShowroomDisplay;
class UIManager;

class RideStage : public Behaviour {
 public:
  // The light of one side: its sun and the scene's sky and haze.
  struct Look {
    Ref<SceneObject> sun;
    MaterialPtr skybox;
    bool fog = false;
    Color fogColor;
    float fogStart = 0.0f;
    float fogEnd = 0.0f;
    bool fogFollowsSky = false;
    Color ambientLight;

    static Look of(const RenderSettings& settings, Ref<SceneObject> sun);
    // The sky is the ride's own choice (each ride picks one), so a ride's look leaves it.
    void apply(RenderSettings& settings, bool withSky) const;
  };

  Look menuLook;
  Look rideLook;
  Ref<UIManager> navigator;
  Ref<GameManager> levelRun;
  Ref<SceneObject> menuExitPanel;
  Ref<SceneObject> rideExitPanel;
  Ref<ShowroomDisplay> showroom;
  Ref<QualitySettingsAdjusterScript> qualityWatch;

  void lateUpdate() override;

 private:
  void toRide();
  void toMenus();

  bool riding_ = false;
};

}  // namespace dg
