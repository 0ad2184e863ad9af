#pragma once
// The pieces of a level ride that every scene riding it holds around its level run, shared by
// the level scene and the menu scene: the player bikes' and computer riders' parts the run is
// wired to, and, once the run is fitted, its scenery built as rides need it with the weather's
// dust and sky and the tracks' introductions; then the stunt course's introduction, the quality
// watch and the podium.

#include <memory>

#include "content/textures/Weather.h"

namespace dg {

class GameData;
class GameManager;
class QualitySettingsAdjusterScript;
class LevelContent;
class LevelScenery;
class Scene;
struct LevelRunParts;

// The player bikes of the content, assembled for riding, with their probes and add-ons.
void collectPlayerBikes(Scene& scene, const GameData& data, const LevelContent& content,
                        LevelRunParts& parts);
// The computer riders of the content, equipped, with their names.
void collectAiRiders(const GameData& data, const LevelContent& content, LevelRunParts& parts);

// Call inside the scene's construction, after fitting the run; `weather` is that of the skies
// the run was given.
LevelScenery& fitRideScenery(Scene& scene, GameManager& manager,
                             std::shared_ptr<const GameData> data, const LevelContent& content,
                             Weather weather);
// After the scenery: the stunt introduction, the frame-rate watch (returned) and the podium.
QualitySettingsAdjusterScript& fitRideExtras(Scene& scene, GameManager& manager,
                                             const GameData& data, const LevelContent& content);

}  // namespace dg
