#pragma once
// Runs an animator controller on its object: parameters, the current state and its clip
// applied to the nodes below, transitions, animation events (sent as named messages to the
// object), and limb goals. With ikPass set, each evaluation asks the object's components
// (onAnimatorIK) where hands and feet should go and bends the configured two-bone chains
// toward those goals by their weights.
//
// Parameters set before the controller knows them are kept; asking for an unknown one gives
// its type's zero. Disabling the animator freezes the pose; enabling it again restarts the
// default state with the parameters unchanged.

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace dg {

class Node;

enum class IKGoal { LeftHand, RightHand, LeftFoot, RightFoot };

struct IKChain {
  Ref<Node> upper;  // shoulder or hip
  Ref<Node> lower;  // elbow or knee
  Ref<Node> end;    // hand or foot
};

class Animator : public Component {
 public:
  AnimatorControllerPtr controller;
  float speed = 1.0f;
  bool ikPass = false;
  std::array<IKChain, 4> ikChains;  // indexed by IKGoal

  void setFloat(const std::string& name, float value) { values_[name] = value; }
  float getFloat(const std::string& name) const { return value(name); }
  void setInteger(const std::string& name, int value) { values_[name] = static_cast<float>(value); }
  int getInteger(const std::string& name) const { return static_cast<int>(value(name)); }
  void setBool(const std::string& name, bool on) { values_[name] = on ? 1.0f : 0.0f; }
  bool getBool(const std::string& name) const { return value(name) != 0.0f; }
  void setTrigger(const std::string& name) { values_[name] = 1.0f; }
  void resetTrigger(const std::string& name) { values_[name] = 0.0f; }
  bool getTrigger(const std::string& name) const { return value(name) != 0.0f; }

  // Jumps to a state at a normalised time; unknown states are reported and ignored.
  void play(const std::string& state, float normalizedTime = 0.0f);
  const std::string& currentState() const { return state_; }
  bool isInState(const std::string& state) const { return state_ == state; }
  float normalizedTime() const;

  // Limb goals, set from onAnimatorIK.
  void setIKPosition(IKGoal goal, const Vec3& p) { goals_[index(goal)].position = p; }
  void setIKRotation(IKGoal goal, const Quat& r) { goals_[index(goal)].rotation = r; }
  void setIKPositionWeight(IKGoal goal, float w) { goals_[index(goal)].positionWeight = w; }
  void setIKRotationWeight(IKGoal goal, float w) { goals_[index(goal)].rotationWeight = w; }
  float ikPositionWeight(IKGoal goal) const { return goals_[index(goal)].positionWeight; }

  // One step of the state machine and pose (the animation system calls it every frame).
  void evaluate(float dt);

  void onEnable() override;
  void onDisable() override;
  void leaveSceneSystems() override;
  void joinSceneSystems() override;

 private:
  struct Goal {
    Vec3 position;
    Quat rotation;
    float positionWeight = 0.0f;
    float rotationWeight = 0.0f;
  };
  static size_t index(IKGoal g) { return static_cast<size_t>(g); }

  float value(const std::string& name) const;
  bool conditionsHold(const AnimatorTransition& t) const;
  void takeTransitions();
  void enter(const std::string& state, float normalizedTime);
  void fireEvents(const AnimationClip& clip, float from, float to);
  void applyPose(const AnimationClipPtr& clip, float t);
  Node* nodeAt(const std::string& path);
  void solveLimbs();

  std::unordered_map<std::string, float> values_;
  std::unordered_map<std::string, Ref<Node>> nodes_;
  // The nodes of the tracks of the clip posed last, in track order, so a clip played frame
  // after frame finds its nodes without looking up their paths.
  AnimationClipPtr posedClip_;
  std::vector<Ref<Node>> trackNodes_;
  std::string state_;
  float stateTime_ = 0.0f;
  std::array<Goal, 4> goals_{};
};

}  // namespace dg
