/*
 * Builds the rider's animation clips and the state machine that plays them. The rest pose read by
 * capture is the base: each key of a clip is that pose plus the offsets of a move, so the figure
 * must be at rest when it is captured. The controller function turns the moves below into named
 * states and links them through the speed and right values and one trigger per stunt, flip and
 * ending. Bones are matched by their index in RiderSkeleton::bonePaths(), an order that capture
 * and the clips must share.
 */
#include "content/rider/RiderAnimations.h"

#include <map>
#include <utility>
#include <vector>

#include "content/rider/RiderSkeleton.h"
#include "platform/core/Node.h"

namespace dg {

namespace {

// A move: Euler offsets for some bones (by path) and an offset of the hips.
struct Move {
  // Angles are in degrees. A bone not listed stays at its rest angles, and a path that is not in
  // bonePaths() has no effect, as clips look moves up by those paths only.
  std::map<std::string, Vec3> turn;
  Vec3 hips;
};

// Reflects a move across the figure's middle plane: the x angle stays while y and z change sign,
// and the hips shift to the other side. Each capital L or R in a path is swapped, so
// Hips/HipL/KneeL becomes Hips/HipR/KneeR; a bone name with either letter in another role would be
// changed as well.
Move mirrored(const Move& m) {
  Move out;
  out.hips = {-m.hips.x, m.hips.y, m.hips.z};
  for (const auto& [path, e] : m.turn) {
    std::string p = path;
    for (char& c : p) {
      if (c == 'L')
        c = 'R';
      else if (c == 'R')
        c = 'L';
    }
    out.turn[p] = {e.x, -e.y, -e.z};
  }
  return out;
}

// A clip that goes from the rest pose into each move in turn at the given times.
AnimationClipPtr clip(const RiderAnimations::RestPose& rest, const std::string& name, float length,
                      bool loop, const std::vector<std::pair<float, Move>>& keys) {
  auto c = std::make_shared<AnimationClip>();
  c->name = name;
  c->length = length;
  c->loop = loop;
  const auto& paths = RiderSkeleton::bonePaths();
  for (size_t b = 0; b < paths.size(); ++b) {
    // Every bone gets a key at each time, even when the move does not mention it. That brings
    // bones back to rest between moves and makes all clips drive the same set of bones.
    AnimationTrack turn{paths[b], AnimatedProperty::LocalEulerAngles, {}};
    for (const auto& [t, move] : keys) {
      const auto it = move.turn.find(paths[b]);
      turn.keys.push_back({t, rest[b].euler + (it == move.turn.end() ? Vec3() : it->second)});
    }
    c->tracks.push_back(std::move(turn));
  }
  // Only the hips are moved as well as turned, which shifts the whole figure. This relies on the
  // first path being the hips, in both paths and rest.
  AnimationTrack hips{paths[0], AnimatedProperty::LocalPosition, {}};
  for (const auto& [t, move] : keys) hips.keys.push_back({t, rest[0].position + move.hips});
  c->tracks.push_back(std::move(hips));
  return c;
}

// In and out of a move over a clip's length.
AnimationClipPtr once(const RiderAnimations::RestPose& rest, const std::string& name, float length,
                      const Move& move) {
  // The move is reached at a quarter of the length and held until three quarters: a clip of 2
  // seconds would have keys at 0, 0.5, 1.5 and 2. It starts and ends at rest.
  return clip(rest, name, length, false,
              {{0.0f, {}}, {length * 0.25f, move}, {length * 0.75f, move}, {length, {}}});
}

// The head turns back 6 of the spine's 10 degrees, so it stays more upright than the body.
const Move kLeanLeft{{{"Hips/Spine", {0, 0, 10}}, {"Hips/Spine/Chest/Head", {0, 0, -6}}},
                     {-0.06f, 0, 0}};
const Move kIdle{
    {{"Hips/HipL", {25, -15, 25}}, {"Hips/HipL/KneeL", {-45, 0, 0}}, {"Hips/Spine", {-8, 0, 0}}},
    {0.03f, 0.02f, 0}};
const Move kSuperman{{{"Hips/Spine", {35, 0, 0}},
                      {"Hips/HipL", {-75, 0, 0}},
                      {"Hips/HipR", {-75, 0, 0}},
                      {"Hips/HipL/KneeL", {-50, 0, 0}},
                      {"Hips/HipR/KneeR", {-50, 0, 0}}},
                     {0, 0.25f, -0.2f}};
// Left and right arms carry the same x and opposite z angles; change them in pairs to keep the
// pose symmetrical.
const Move kNoHander{{{"Hips/Spine", {-15, 0, 0}},
                      {"Hips/Spine/Chest/ShoulderL", {-40, 0, 70}},
                      {"Hips/Spine/Chest/ShoulderR", {-40, 0, -70}},
                      {"Hips/Spine/Chest/ShoulderL/ElbowL", {-30, 0, 0}},
                      {"Hips/Spine/Chest/ShoulderR/ElbowR", {-30, 0, 0}}},
                     {0, 0.05f, 0}};
const Move kNacNac{
    {{"Hips/Spine", {0, 0, 15}}, {"Hips/HipR", {-35, -70, 0}}, {"Hips/HipR/KneeR", {-40, 0, 0}}},
    {-0.08f, 0.15f, 0}};
const Move kTuck{{{"Hips/Spine", {30, 0, 0}},
                  {"Hips/Spine/Chest/Head", {20, 0, 0}},
                  {"Hips/HipL/KneeL", {15, 0, 0}},
                  {"Hips/HipR/KneeR", {15, 0, 0}}},
                 {0, -0.03f, 0.05f}};
const Move kStand{{{"Hips/Spine", {-20, 0, 0}},
                   {"Hips/Spine/Chest/ShoulderL", {-150, 0, 20}},
                   {"Hips/Spine/Chest/ShoulderR", {-150, 0, -20}},
                   {"Hips/HipL/KneeL", {-40, 0, 0}},
                   {"Hips/HipR/KneeR", {-40, 0, 0}}},
                  {0, 0.25f, -0.05f}};

// The condition alone decides: the false flag means the change does not wait for the clip to reach
// its end.
AnimatorTransition whenFloat(const char* from, const char* to, const char* parameter,
                             ConditionMode mode, float value) {
  return {from, to, {{parameter, mode, value}}, false, 1.0f};
}

}  // namespace

RiderAnimations::RestPose RiderAnimations::capture(const Node& figure) {
  RestPose pose{};
  const auto& paths = RiderSkeleton::bonePaths();
  for (size_t b = 0; b < paths.size(); ++b) {
    const Node* n = figure.find(paths[b]);
    // A bone missing from the figure keeps its default entry, so the indices of the other bones do
    // not shift.
    if (n) pose[b] = {n->localPosition(), n->localEulerAngles()};
  }
  return pose;
}

AnimatorControllerPtr RiderAnimations::controller(const RestPose& rest, const std::string& name) {
  auto c = std::make_shared<AnimatorController>();
  c->parameters = {{"speed", ParameterType::Float}, {"right", ParameterType::Float}};
  const Move bob{{}, {0, 0.012f, 0}};
  // The looping clips begin and end on the same pose, so they repeat without a jump; the leans and
  // Idle simply hold one pose. In the middle of GameEnd the limbs are back at rest while the hips
  // stay at 0.8 of their offset, 0.2 instead of 0.25 up, so the rider keeps rising into the stand
  // and sinking out of it.
  c->states = {
      {"Ride", clip(rest, name + "Ride", 1.0f, true, {{0.0f, {}}, {0.5f, bob}, {1.0f, {}}})},
      {"LeanLeft",
       clip(rest, name + "LeanLeft", 1.0f, true, {{0.0f, kLeanLeft}, {1.0f, kLeanLeft}})},
      {"LeanRight", clip(rest, name + "LeanRight", 1.0f, true,
                         {{0.0f, mirrored(kLeanLeft)}, {1.0f, mirrored(kLeanLeft)}})},
      {"Idle", clip(rest, name + "Idle", 1.0f, true, {{0.0f, kIdle}, {1.0f, kIdle}})},
      {"Stunt1", once(rest, name + "Stunt1", kStuntLength, kSuperman)},
      {"Stunt2", once(rest, name + "Stunt2", kStuntLength, kNoHander)},
      {"Stunt3", once(rest, name + "Stunt3", kStuntLength, kNacNac)},
      {"Flip", once(rest, name + "Flip", kFlipLength, kTuck)},
      {"Flip2", once(rest, name + "Flip2", kFlipLength, kTuck)},
      {"GameEnd", clip(rest, name + "GameEnd", 1.0f, true,
                       {{0.0f, kStand}, {0.5f, {{}, kStand.hips * 0.8f}}, {1.0f, kStand}})}};
  c->defaultState = "Ride";
  // Each name serves as both trigger and state, so it must match a state listed above.
  for (const char* trigger : {"Stunt1", "Stunt2", "Stunt3", "Flip", "Flip2", "GameEnd"}) {
    c->parameters.push_back({trigger, ParameterType::Trigger});
    c->transitions.push_back({"", trigger, {{trigger, ConditionMode::If, 0.0f}}, false, 1.0f});
  }
  // With no condition, these return to Ride once their clip has run through. GameEnd is left out,
  // so it has no such way back.
  for (const char* once : {"Stunt1", "Stunt2", "Stunt3", "Flip", "Flip2"})
    c->transitions.push_back({once, "Ride", {}, true, 1.0f});
  // The limits for entering and leaving a state differ so that a value near one limit does not
  // flicker between two states: at a speed of 2.5 the rider stays in whichever of Ride and Idle he
  // is in. The leans work alike, entered beyond 0.4 and left within 0.3 to either side. Going from
  // one lean to the other, or from Idle to a lean, passes through Ride.
  c->transitions.push_back(whenFloat("Ride", "Idle", "speed", ConditionMode::Less, 2.0f));
  c->transitions.push_back(whenFloat("Idle", "Ride", "speed", ConditionMode::Greater, 3.0f));
  c->transitions.push_back(whenFloat("Ride", "LeanLeft", "right", ConditionMode::Less, -0.4f));
  c->transitions.push_back(whenFloat("LeanLeft", "Ride", "right", ConditionMode::Greater, -0.3f));
  c->transitions.push_back(whenFloat("Ride", "LeanRight", "right", ConditionMode::Greater, 0.4f));
  c->transitions.push_back(whenFloat("LeanRight", "Ride", "right", ConditionMode::Less, 0.3f));
  return c;
}

}  // namespace dg
