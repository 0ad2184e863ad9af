#pragma once
// The lock on the mode screen's free-ride button: free ride opens 20 minutes (waitfor
// seconds) after the button was first shown, and stays open from then on. The first showing
// stores its moment ("GameStartTime", Unix seconds in decimal) and schedules a notification
// for when the lock ends; later showings read it back, so the countdown survives a restart.
// While locked the lock overlay shows the time left as "mm:ss" and the button cannot be
// pressed; once the time is up "TimeEnd" is stored as 1 and the behaviour switches itself
// off.
//
// The time left never exceeds waitfor: a clock set back before the stored moment counts as
// no time passed, so it neither opens the button early nor shows more than 20 minutes. A
// stored moment that is not a number is reported and the countdown starts again from now.

#include <chrono>
#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class Button;
class Text;

class FreeModeTimmer : public Behaviour {
 public:
  using Clock = std::chrono::system_clock;
  // The wall clock the lock reads (tests set their own).
  static inline std::function<Clock::time_point()> clock = Clock::now;
  static inline Clock::time_point GameStartTime{};

  static constexpr std::string_view kNotificationTitle = "Dunegrit Motocross Racing";
  static constexpr std::string_view kNotificationText =
      "Freestyle Motocross mode is unlocked! Tap to play";

  int minutes = 0;
  int Seconds = 0;
  float TotalTime = 0.0f;
  Ref<Text> TimeText;
  Ref<SceneObject> TimerLock;
  Ref<Button> FreeModeBtn;
  int waitfor = 1200;

  // "mm:ss" of the whole seconds left.
  static std::string countdownText(float secondsLeft);
  bool locked() const;

  void onEnable() override;

 private:
  void startFirstCountdown();
  bool readStartTime();
  void checkDelay();
  void unlock();
  void showLocked();
  Routine countdown(float secondsLeft);

  RoutineHandle countdown_;
};

}  // namespace dg
