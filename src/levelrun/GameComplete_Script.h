#pragma once
// The podium after a race: 2.5 s of real time after the finish it shows the podium, the bike
// ridden, the computer riders on the steps the player did not take and, on a top-three
// finish, the player's rider figure with the chosen helmet, with fireworks. The computer
// riders stand in the order they were in at the player's finish (laps, then route points
// passed), each in their own suit. halflap picks
// whether this podium serves half-lap levels or full ones. The last one created is the live
// one; creating another destroys the one before.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"

namespace dg {

class AudioSource;
class GameManager;
class Node;

class GameComplete_Script : public Behaviour {
 public:
  static inline Ref<GameComplete_Script> instance;

  Ref<SceneObject> Podium;
  Ref<SceneObject> Camera_OBJ;
  // One podium bike per bike index.
  std::vector<Ref<SceneObject>> bike;
  // The computer riders' figures, one per podium place (element 0 on the first step).
  std::vector<Ref<SceneObject>> Ai;
  // Per podium place, the suit material of its computer rider figure, and per AI record, the
  // suit picture of that computer rider.
  std::vector<MaterialPtr> AiSuits;
  std::vector<TexturePtr> AiRiderSuits;
  // The player's figures: element 2 * (place - 1) + rider, for places 1 to 3.
  std::vector<Ref<SceneObject>> player;
  // Per rider, the holder of that rider's podium helmets.
  std::vector<Ref<Node>> helmetroots;
  Ref<GameManager> GameManager_REF;
  bool halflap = false;
  Ref<AudioSource> FireWorkBlasts;

  void SetUpGameCompleteScene();
  // Hides the podium and gives the music back.
  void ShutDown();

  void awake() override;
  void onEnable() override;
  void start() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  Routine PodiumRoutine();
  void showPlayerFigure(int place);
  // Notes the computer riders of the ride in the order they stand now, first first.
  void rankComputerRiders();
  void showComputerRiders(int playerPlace);

  std::vector<int> ranking_;  // AI record indices
};

}  // namespace dg
