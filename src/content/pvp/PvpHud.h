#pragma once
// The gameplay canvas of the PVP race scene ("GamePlay_Canvas"), on its screen:
//   "GamePlay_Panel"       the riding panel (RidingPanel): riding buttons, pause button,
//                          speedometer, standings (place, lap, clock), wrong-way picture and
//                          rear-view frame; the mini-map frame stays hidden in PVP
//   "123GO"                the countdown (OpeningScreen's)
//   "Pause_Panel"          PAUSED: resume, retry, home
//   "FinalScreen"          the two-racer result: the player's and the opponent's cards side
//                          by side, each with its background (winner or loser), glow, avatar,
//                          flag, name, rank and trophy, and the continue button
//   "LevelComplete_Panel"  YOU WON: race time, cash won, next and home
//   "LevelFailed_Panel"    YOU LOST: retry and home
// Fills the race controller's screen fields and puts the standings on the canvas.
// Call inside the scene's construction.

#include "platform/core/Ref.h"

namespace dg {

class AIMultiplayerHandler;
class PositionManager;
class Scene;
struct LevelCameras;

// Returns the standings.
PositionManager& buildPvpHud(Scene& scene, const LevelCameras& cameras, AIMultiplayerHandler& race);

}  // namespace dg
