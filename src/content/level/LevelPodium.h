#pragma once
// The podium after a race, wired to the podium set the content built: the GameComplete_Script
// with its figures (the player's rider standing on each of the three steps, in both riders'
// looks, the computer riders on every step, one podium bike per bike index) and the music's
// silence while the set is shown. The figures stand on the steps under one holder that the
// podium behaviour hides until a race ends.

namespace dg {

class GameData;
class GameManager;
class LevelContent;
class Scene;

void buildLevelPodium(Scene& scene, const LevelContent& content, const GameData& data,
                      GameManager& manager);

}  // namespace dg
