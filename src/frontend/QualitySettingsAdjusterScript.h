#pragma once
// Watches the frame rate during a ride and, when the game runs far too slowly (under 5
// frames a second for 5 s on end), draws the 3D view at a lower resolution: 95 %, then 90,
// 85 and 80 % of the size the screen had when the behaviour was made, and no lower. The
// window keeps its size (the view is scaled up to fill it) and full screen stays the
// player's choice on the desktop (F11). It can also restore a stored resolution and show
// an on-screen frame-rate box; nothing in the game calls those.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class Text;

class QualitySettingsAdjusterScript : public Behaviour {
 public:
  enum class SceneType { Mainmenu = 0, Gameplay = 1 };

  static constexpr int FPS_BOX_WIDTH = 420;
  static constexpr int FPS_BOX_HEIGHT = 64;

  SceneType thisSceneType = SceneType::Gameplay;
  // The physics step it sets on its first frame, in seconds.
  float PhysicsStep = 0.0334f;
  // The frame-rate meter: measurements per second, and the running sums of one measurement.
  float updateRate = 1.0f;
  float accum = 0.0f;
  int frames = 0;
  float timeleft = 0.0f;
  float currentFrameRate = 0.0f;
  // Seconds the frame rate must stay low before each step, the time it has been low so far,
  // and the steps taken (0 to 4).
  float timerForFPS_Low = 5.0f;
  float timer = 0.0f;
  int counter = 0;
  // The screen's size when the behaviour was made.
  float screenWidth = 0.0f;
  float screenHeight = 0.0f;

  void awake() override;
  void start() override;
  void update() override;

  void UseOptimalResolution();
  void UseOriginalResolution();
  void QualityChange();
  void ShowFpsInCorner();
  void ResetTimeLeft();
  void StartNewInterval();

 private:
  void measureFrame();
  void AdjustResolution();
  bool restoreStored(std::string_view widthKey, std::string_view heightKey);

  Ref<Text> fpsBox_;
};

}  // namespace dg
