/*
 * Advances a state machine and poses nodes from its current clip. Each evaluate call takes at most
 * one transition, moves the state time on, fires the events passed, applies the tracks and last
 * bends the limbs, so limb goals work on top of the clip's pose. Parameters set from outside meet
 * the controller's conditions through value(), and state_ with stateTime_, in seconds, carries
 * playback from one call to the next.
 */
#include "platform/anim/Animator.h"

#include <cmath>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/TwoBoneIK.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace dg {

// A value that was set wins over the controller's default; a name known to neither reads as 0.
float Animator::value(const std::string& name) const {
  auto it = values_.find(name);
  if (it != values_.end()) return it->second;
  if (controller) {
    for (const AnimatorParameter& p : controller->parameters) {
      if (p.name == name) return p.defaultValue;
    }
  }
  return 0.0f;
}

void Animator::play(const std::string& state, float normalizedTime) {
  if (!controller || !controller->findState(state)) {
    Engine::current().log().error("Animator on '" + object().name() + "' has no state '" + state +
                                  "'");
    return;
  }
  enter(state, normalizedTime);
}

// Reads 0 for a state without a clip or with a clip of no length, so a transition waiting for an
// exit time above 0 does not leave such a state.
float Animator::normalizedTime() const {
  const AnimatorState* s = controller ? controller->findState(state_) : nullptr;
  const float length = s && s->clip ? s->clip->length : 0.0f;
  return length > 0.0f ? stateTime_ / length : 0.0f;
}

void Animator::enter(const std::string& state, float normalizedTime) {
  state_ = state;
  const AnimatorState* s = controller ? controller->findState(state) : nullptr;
  // Converts to seconds: 0.5 of a 4 s clip starts at 2.
  stateTime_ = s && s->clip ? normalizedTime * s->clip->length : 0.0f;
}

bool Animator::conditionsHold(const AnimatorTransition& t) const {
  for (const TransitionCondition& c : t.conditions) {
    const float v = value(c.parameter);
    bool ok = false;
    switch (c.mode) {
      case ConditionMode::If:
        ok = v != 0.0f;
        break;
      case ConditionMode::IfNot:
        ok = v == 0.0f;
        break;
      case ConditionMode::Greater:
        ok = v > c.threshold;
        break;
      case ConditionMode::Less:
        ok = v < c.threshold;
        break;
      case ConditionMode::Equals:
        ok = v == c.threshold;
        break;
      case ConditionMode::NotEqual:
        ok = v != c.threshold;
        break;
    }
    if (!ok) return false;
  }
  if (t.hasExitTime && normalizedTime() < t.exitTime) return false;
  return true;
}

// Transitions are tried in the controller's order and the first that holds wins, so their order
// sets priority.
void Animator::takeTransitions() {
  for (const AnimatorTransition& t : controller->transitions) {
    // An any-state transition is skipped when its target is already playing; otherwise a condition
    // that stays true would restart that state on every step.
    const bool fromHere = t.from.empty() ? t.to != state_ : t.from == state_;
    if (!fromHere || !conditionsHold(t)) continue;
    // Triggers are used up by the transition that reads them.
    for (const TransitionCondition& c : t.conditions) {
      // Only parameters declared as triggers are cleared; a bool or number used as a condition
      // keeps its value.
      for (const AnimatorParameter& p : controller->parameters) {
        if (p.name == c.parameter && p.type == ParameterType::Trigger) resetTrigger(p.name);
      }
    }
    enter(t.to, 0.0f);
    return;
  }
}

void Animator::evaluate(float dt) {
  if (!controller) return;
  // An empty state name means the animator was just enabled or has not yet run, so playback starts
  // from the default state.
  if (state_.empty() && !controller->defaultState.empty()) enter(controller->defaultState, 0.0f);
  // Done before time advances, so a state entered here already moves by dt and is posed in this
  // same call.
  takeTransitions();
  const AnimatorState* s = controller->findState(state_);
  if (s && s->clip) {
    const AnimationClip& clip = *s->clip;
    const float from = stateTime_;
    float to = from + dt * speed * s->speed;
    // Once held at the end, later steps have from equal to to, so the final events do not fire
    // again.
    if (!clip.loop) to = std::min(to, clip.length);
    // Must come before the wrap below, as fireEvents recognises a wrap by to reaching the clip's
    // length. On a looping 2 s clip going from 1.9 to 2.1, it fires events after 1.9 and those up
    // to 0.1; the time then becomes 0.1.
    fireEvents(clip, from, to);
    if (clip.loop && clip.length > 0.0f && to >= clip.length) to = std::fmod(to, clip.length);
    stateTime_ = to;
    applyPose(s->clip, stateTime_);
  }
  if (ikPass) solveLimbs();
}

void Animator::fireEvents(const AnimationClip& clip, float from, float to) {
  // Events on (from, to]; a looping clip that wraps also fires those at its start.
  for (const AnimationEvent& e : clip.events) {
    const bool passed = (e.time > from && e.time <= to) ||
                        (clip.loop && to >= clip.length && e.time <= to - clip.length);
    // Checked for each event, because the receiver of an earlier one may have destroyed this
    // animator.
    if (!passed || !alive()) continue;
    if (!object().sendMessage(e.message)) {
      Engine::current().log().error("AnimationEvent '" + e.message + "' on '" + object().name() +
                                    "' has no receiver");
    }
  }
}

Node* Animator::nodeAt(const std::string& path) {
  if (path.empty()) return &node();
  auto it = nodes_.find(path);
  // An empty entry does not count as found, so a path that failed before is searched again and a
  // node added later is picked up.
  if (it != nodes_.end() && it->second) return it->second.get();
  Node* found = node().find(path);
  nodes_[path] = found;
  return found;
}

void Animator::applyPose(const AnimationClipPtr& clip, float t) {
  // Slots in trackNodes_ match tracks by index, so a change of clip must clear and resize them
  // before the loop reads them.
  if (clip != posedClip_) {
    posedClip_ = clip;
    trackNodes_.assign(clip->tracks.size(), Ref<Node>());
  }
  for (size_t i = 0; i < clip->tracks.size(); ++i) {
    const AnimationTrack& track = clip->tracks[i];
    if (!trackNodes_[i]) trackNodes_[i] = nodeAt(track.path);
    Node* n = trackNodes_[i].get();
    // A track whose node is not found is skipped, and the rest still apply.
    if (!n) continue;
    const Vec3 v = track.sample(t);
    switch (track.property) {
      case AnimatedProperty::LocalPosition:
        n->setLocalPosition(v);
        break;
      case AnimatedProperty::LocalEulerAngles:
        n->setLocalEulerAngles(v);
        break;
      case AnimatedProperty::LocalScale:
        n->setLocalScale(v);
        break;
      case AnimatedProperty::Active:
        n->object().setActive(v.x > 0.5f);
        break;
    }
  }
}

// Components set their goals first, then the chains are solved. Goals and weights persist between
// calls, so a limb keeps being pulled until its weight is set back to 0.
void Animator::solveLimbs() {
  for (auto& c : object().components()) {
    if (c->isActiveAndEnabled()) c->onAnimatorIK(0);
  }
  for (size_t i = 0; i < goals_.size(); ++i) {
    const IKChain& chain = ikChains[i];
    const Goal& g = goals_[i];
    // A chain missing any of its three nodes is left as the clip posed it.
    if (!chain.upper || !chain.lower || !chain.end) continue;
    solveTwoBoneIK(*chain.upper, *chain.lower, *chain.end, g.position, g.positionWeight);
    if (g.rotationWeight > 0.0f) {
      // Applied after the bend, which may have turned the end node. A weight of 0.25 goes a
      // quarter of the way to the goal's rotation.
      chain.end->setRotation(slerp(chain.end->rotation(), g.rotation, g.rotationWeight));
    }
  }
}

void Animator::onEnable() {
  // Makes the next evaluate enter the default state; parameter values are left as they were.
  state_.clear();
  joinSceneSystems();
}

void Animator::onDisable() {
  leaveSceneSystems();
}

void Animator::joinSceneSystems() {
  scene().system<AnimationSystem>().animators().add(*this);
}
void Animator::leaveSceneSystems() {
  scene().system<AnimationSystem>().animators().remove(*this);
}

}  // namespace dg
