/*
 * Averages the frame rate over short intervals and, while it is too low in a gameplay scene, adds
 * up the time until the next cut in drawing resolution is due. The update measures first and
 * judges second, so a cut rests on the latest finished interval. The counter is both the number of
 * cuts made and the index of the next share. Stored sizes go through one checked helper, and
 * QualityChange() starts the steps afresh.
 */
#include "frontend/QualitySettingsAdjusterScript.h"

#include <array>
#include <cmath>
#include <string>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/UiBuilder.h"
#include "state/Constants.h"

namespace dg {

namespace {

// Below this many frames a second the ride is unplayable and the drawing must get cheaper.
constexpr float kTooSlowFrameRate = 5.0f;
// The share of the original size each step draws at.
constexpr std::array<float, 4> kStepFactors = {0.95f, 0.9f, 0.85f, 0.8f};

std::string wholeNumber(float v) {
  return std::to_string(static_cast<long>(std::lround(v)));
}

}  // namespace

void QualitySettingsAdjusterScript::awake() {
  thisSceneType = SceneType::Gameplay;
  timerForFPS_Low = 5.0f;
  // Kept as the base for every later step, so it must be read before any cut is made.
  screenWidth = static_cast<float>(application().screenWidth());
  screenHeight = static_cast<float>(application().screenHeight());
}

void QualitySettingsAdjusterScript::start() {
  // The default of 0.0334 s gives about 30 physics steps a second.
  time().setFixedDeltaTime(PhysicsStep);
}

void QualitySettingsAdjusterScript::update() {
  measureFrame();
  if (thisSceneType != SceneType::Gameplay || !(currentFrameRate < kTooSlowFrameRate)) return;
  timer += time().deltaTime();
  if (timer < timerForFPS_Low) return;
  // Each step gets a full wait of its own, which gives the last cut time to show in the frame
  // rate. After the fourth, counter is 4 and nothing more is cut.
  timer = 0.0f;
  if (counter <= 3) AdjustResolution();
}

void QualitySettingsAdjusterScript::measureFrame() {
  // Frames with no game time (the game paused) say nothing about the frame rate; the
  // measure divides by the frame time, so they are left out.
  const float dt = time().deltaTime();
  if (dt <= 0.0f) return;
  timeleft -= dt;
  // Game time is scaled, so the scale is divided back out: at half speed and 60 real frames a
  // second dt is 1/120, and 0.5 / (1/120) is 60 again.
  accum += time().timeScale() / dt;
  ++frames;
  // timeleft starts at 0, so the first frame with game time closes an interval by itself and gives
  // a rate at once.
  if (timeleft <= 0.0f) StartNewInterval();
}

void QualitySettingsAdjusterScript::StartNewInterval() {
  // The mean of the single frames' rates: one at 10 and one at 30 give 20. With no frames counted
  // the last rate stands.
  if (frames > 0) currentFrameRate = accum / static_cast<float>(frames);
  timeleft = 1.0f / updateRate;
  accum = 0.0f;
  frames = 0;
}

// Restarts only the interval's clock; the sums gathered so far stay in the measurement.
void QualitySettingsAdjusterScript::ResetTimeLeft() {
  timeleft = 1.0f / updateRate;
}

void QualitySettingsAdjusterScript::AdjustResolution() {
  // Each share is taken of the starting size, not of the last step, so cuts do not multiply: at
  // 1920x1080 the fourth step draws 1536x864. The counter must be 0 to 3 here, as at() throws
  // beyond that.
  const float factor = kStepFactors.at(static_cast<size_t>(counter));
  application().setDrawingResolution(static_cast<int>(std::floor(screenWidth * factor)),
                                     static_cast<int>(std::floor(screenHeight * factor)));
  ++counter;
}

// Gives false and leaves the drawing size alone when either side is zero or negative, so callers
// can tell whether the restore took place.
bool QualitySettingsAdjusterScript::restoreStored(std::string_view widthKey,
                                                  std::string_view heightKey) {
  const int width = store().getInt(widthKey);
  const int height = store().getInt(heightKey);
  if (width <= 0 || height <= 0) {
    log().error("The profile's " + std::string(widthKey) + " x " + std::string(heightKey) +
                " is not a screen size (" + std::to_string(width) + " x " + std::to_string(height) +
                "); the resolution stays as it is");
    return false;
  }
  application().setDrawingResolution(width, height);
  return true;
}

void QualitySettingsAdjusterScript::UseOptimalResolution() {
  if (store().hasKey(Constants::ScreenResolutionWidthKey))
    restoreStored(Constants::ScreenResolutionWidthKey, Constants::ScreenResolutionHeightKey);
}

void QualitySettingsAdjusterScript::UseOriginalResolution() {
  if (store().hasKey(Constants::OriginalResolutionKey))
    restoreStored(Constants::OriginalWidthKey, Constants::OriginalHeightKey);
}

void QualitySettingsAdjusterScript::QualityChange() {
  // The reduced size's keys are deleted only once the original size is back in force. The counter
  // and timer restart in either case.
  if (store().hasKey(Constants::OriginalResolutionKey) &&
      restoreStored(Constants::OriginalWidthKey, Constants::OriginalHeightKey)) {
    store().deleteKey(Constants::ScreenResolutionWidthKey);
    store().deleteKey(Constants::ScreenResolutionCounterKey);
  }
  counter = 0;
  timer = 0.0f;
}

void QualitySettingsAdjusterScript::ShowFpsInCorner() {
  // The box is built on the first call only; later calls just rewrite its text, so it shows the
  // values of the last call.
  if (!fpsBox_) {
    UiBuilder ui(scene());
    SceneObject& canvas = ui.canvas("FpsCorner", 1000);
    const Place corner = Place::at({0, 1}, {0, 0}, {FPS_BOX_WIDTH, FPS_BOX_HEIGHT});
    ui.panel(canvas.node(), "FpsBox", corner);
    fpsBox_ = ui.label(canvas.node(), "", corner, 22);
  }
  const Application& app = application();
  fpsBox_->text = wholeNumber(currentFrameRate) + " :  Level " + std::to_string(counter) + " : (" +
                  wholeNumber(screenWidth) + "x" + wholeNumber(screenHeight) +
                  ") : " + std::to_string(app.drawingWidth()) + "x" +
                  std::to_string(app.drawingHeight());
}

}  // namespace dg
