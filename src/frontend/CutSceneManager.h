#pragma once
// Plays a level's introduction: one manager sits on each cut-scene object of the level scene
// (the introductions of race tracks 1 to 3 and of stunt mode), and its object's name sets how
// long the introduction runs (see kLengths). Enabling the object starts it: the ride's
// objects in ToClose and the gameplay camera are hidden, the music is silenced and, 1 s in,
// the scene's bikes; on a repeat viewing of a race track's introduction a skip button shows
// 3 s in. StartGame ends it (by its timer, by the skip button, or by the first-day sequence)
// and puts everything back: the cut scene ends exactly once per enabling.
//
// On the very first ride (the first-day flag still 0) the manager schedules nothing: the
// first-day sequence of the ride's opening ends it instead. The opening learns of the end
// through CutSceneEnded_Event and, in a race, starts the countdown.

#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace dg {

class CutSceneManager : public Behaviour {
 public:
  // The introduction's length by the cut-scene object's name; other names run kDefaultLength.
  struct Length {
    std::string_view objectName;
    float seconds;
  };
  static constexpr Length kLengths[] = {
      {"StuntModeCutScene", 48.0f}, {"Trail Bike Track 02", 46.0f}, {"Track_04", 49.0f}};
  static constexpr float kDefaultLength = 32.5f;
  // Outside race and stunt mode an introduction only covers the opening for a moment.
  static constexpr float kOtherModesLength = 0.5f;
  static constexpr float kBikesHiddenAfter = 1.0f;
  static constexpr float kSkipShownAfter = 3.0f;

  static inline Ref<CutSceneManager> Instance;
  // Raised by StartGame once the introduction has ended and its objects are back.
  static inline Event<> CutSceneEnded_Event;

  Ref<SceneObject> CutSceneObject;
  Ref<SceneObject> PlayerCam;
  Ref<SceneObject> GamePlayUi;
  Ref<SceneObject> BikesP;
  Ref<SceneObject> SkipCanvas;
  std::vector<Ref<SceneObject>> ToClose;
  // The speed bumps of race track 1: absent on the ride after the track's first
  // introduction, present from the next start of the track on.
  Ref<SceneObject> SpeedBrakers;

  // Which race track's introduction has ended in this level run, and whether any has.
  bool CutScene1End = false;
  bool CutScene2End = false;
  bool CutScene3End = false;
  bool CutSceneEnd = false;

  // Ends the introduction (bound to the skip button).
  void StartGame();
  // Hides the bikes 1 s in and offers the skip button 2 s later on a repeat viewing.
  Routine Bikes();

  static float lengthOf(std::string_view objectName);

  void awake() override;
  void start() override;
  void onEnable() override;

 private:
  void clearEndFlags();
  void setToClose(bool shown);
  void silenceMusic();
  void restoreMusic();
  void markTrackEnded(int track);
  void placeSpeedBreakers();
  void logSceneStart() const;
};

}  // namespace dg
