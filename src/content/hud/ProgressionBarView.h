#pragma once
// The progression bar of the race result panel, as ProgressionBar drives it: a dark track
// with its fill, the bike icon riding above it from level 1 to level 16, and the six reward
// boxes standing at the levels that grant them (each a dark box with the reward's name that
// pulses when earned, and its claimed form in green). The two mode announcements sit above
// the bar. Call inside the scene's construction.

namespace dg {

class Node;
class ProgressionBar;
class UiBuilder;

ProgressionBar& buildProgressionBar(UiBuilder& ui, Node& panel);

}  // namespace dg
