#pragma once
// The state machine an animator runs: named parameters, states that each play a clip, and
// transitions between states (from one state or from any state) taken when all their
// conditions hold and, if they wait for it, when the playing state has reached its exit time.
// A trigger parameter stays set until a transition uses it or it is reset.

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace dg {

enum class ParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  ParameterType type = ParameterType::Float;
  float defaultValue = 0.0f;  // bools and triggers: non-zero is set
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct TransitionCondition {
  std::string parameter;
  ConditionMode mode = ConditionMode::If;
  float threshold = 0.0f;
};

struct AnimatorTransition {
  std::string from;  // empty: from any state
  std::string to;
  std::vector<TransitionCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;  // normalised time of the source state
};

struct AnimatorState {
  std::string name;
  AnimationClipPtr clip;  // may be empty: a state that holds the pose
  float speed = 1.0f;
};

struct AnimatorController {
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::string defaultState;

  const AnimatorState* findState(const std::string& name) const;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace dg
