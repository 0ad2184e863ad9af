#pragma once
// What the opening of a ride shows on the gameplay canvas's screen: the black cover, the
// 3-2-1-GO countdown (a holder with one picture per step, child i for step i, that pops in
// on its "GameStart" trigger, and the announcer's voice) and the short fade that covers the
// change to the result panel. Fills the opening's fields; call inside the scene's
// construction.

namespace dg {

class GamePlayLoadingGo;
class Node;
class SceneObject;
class UiBuilder;

// Returns the transition layer, which the results show too.
SceneObject& buildOpeningScreen(UiBuilder& ui, Node& screen, GamePlayLoadingGo& opening);

}  // namespace dg
