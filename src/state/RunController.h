#pragma once
// What every run controller offers the behaviours it shares with the others. A riding scene
// holds one run controller (the level run, the PVP race or the free ride); cameras, the finish
// gate, jump zones, the rider's helmet, the bike, the autopilot and the screens reach its bike
// records, camera rig, level, ray-cast probes, finish, hurdle hits, the player's final place
// and whether a ride is in progress through this contract, so they never include a run
// controller's own header.
//
// Each controller keeps its own typed singleton (GameManager::Instance and the others) as a
// RunControllerSlot: publishing itself there makes it the scene's run controller, which
// empties the other controllers' slots, as only one of them is ever set.

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentTypes.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace dg {

class camSwitcher;
class Node;
class PlayerBikes_Class;

// The fields of the current level's record that behaviours of every ride read.
struct RideLevel {
  int Level_Value = 0;  // the level's number in event names
  int TrackNo = 0;      // the level's track; 0 where the scene has no numbered tracks
};

class RunController : public Behaviour {
 public:
  // Raised once when the player finishes (the finish gate raises it as its
  // StartFinishScript::GameComplete_Event); the run controller, the standings and the
  // results screen listen.
  static inline Event<> GameComplete_Event;

  // The run controller of the loaded scene: the one published last, while it lives.
  static RunController* ofScene() { return published_.get(); }
  // The same for a behaviour that cannot work without one: none ends the operation in progress
  // with an error saying so.
  static RunController& ofSceneOrThrow();

  // One record per player bike of the scene, by bike index.
  virtual std::vector<PlayerBikes_Class>& playerBikes() = 0;
  // The record of bike `index`; an index beyond the records ends the operation in progress
  // with an error naming them.
  PlayerBikes_Class& bikeRecord(int index);
  // The record of the bike being ridden (Constants::Current_Bike) of the scene's run
  // controller; none without a run controller.
  static PlayerBikes_Class* riddenBikeOfScene();
  // The riding camera rig.
  virtual const Ref<camSwitcher>& cameraRig() const = 0;
  // The level being ridden; none in free ride.
  virtual std::optional<RideLevel> rideLevel() const = 0;
  // The ray-cast probes that free ride switches on; none by default.
  virtual const std::vector<Ref<SceneObject>>& rayCastProbes() const;
  // The camera that shows the scene between rides (the menu's view); none by default.
  virtual Ref<SceneObject> menuCamera() const;
  // Releases throttle, hand brake, gear shift and steering and switches the bike's sprays off.
  virtual void ResetBikeAttributes() = 0;
  // Where a rider who has passed the whole route still has to ride to: the stunt course's
  // finish. None where the route runs through its finish gate.
  virtual Ref<Node> finishTarget() const;
  // A hurdle hit costing life healthID; only the level run counts lives, so by default the
  // hit costs nothing.
  virtual void HurdleHit(int healthID);
  // Whether a ride is on now (from its set-up, through its start, to its finish); the ad
  // network shows no interstitial then. False by default.
  virtual bool rideInProgress() const { return false; }
  // Whether a ride without a race start is under way now (past its intro, outside an ad
  // break), so the player may pause it from the keys or the controller. The races answer
  // this by their standings' GO instead, so false by default.
  virtual bool rideUnderWay() const { return false; }
  // The player's final place in the standings of the ride (1 = first); none where the ride has
  // no standings.
  virtual std::optional<int> playerFinalPlace() const;
  // Sets up the ride of Constants::Current_Mode and the current level in this scene (the play
  // buttons of menus in the same scene); a controller whose scene sets its ride up by itself
  // ignores it.
  virtual void SetupGame_Func();
  // Whether the controller serves as the backdrop of menus (its start sequence then starts no
  // ride); only the level run serves as one.
  virtual void setMenuBackdrop(bool on);

 private:
  template <class T>
  friend class RunControllerSlot;

  static inline Ref<RunController> published_;
};

// A run controller's typed singleton: set while the scene's run controller is a T.
template <class T>
class RunControllerSlot {
 public:
  // Publishes the controller as the scene's run controller.
  RunControllerSlot& operator=(T* controller) {
    if (!controller) return *this = nullptr;
    RunController::published_ = controller;
    return *this;
  }
  // Withdraws the scene's run controller if it is a T; another kind stays published.
  RunControllerSlot& operator=(std::nullptr_t) {
    if (get()) RunController::published_ = nullptr;
    return *this;
  }

  T* get() const {
    RunController* run = RunController::ofScene();
    return run ? ComponentTypes::as<T>(run) : nullptr;
  }
  T* operator->() const { return &checked(); }
  T& operator*() const { return checked(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T& checked() const {
    T* controller = get();
    if (!controller) throw MissingReference();
    return *controller;
  }
};

}  // namespace dg
