#pragma once
// The scenery of the level scene's rides, built as rides need it: a scene builds the track (or
// the stunt arena) of the ride it opens with, and a later ride in the same scene on another
// track (the next level, a ride set up from the menus) has it built when its set-up asks
// (GameManager's TrackNeeded_Event and StuntArenaNeeded_Event). Each piece is built once, with
// its track behaviours, and handed to the run controller's records: a scene never holds the
// meshes, colliders and pictures of rides it does not run.
//
// Sits on the run controller's object, so its handlers go with the scene.

#include <functional>
#include <memory>

#include "content/parts/Palette.h"
#include "content/track/BuiltTrack.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class GameData;
class GameManager;
class LevelInfo_class;

class LevelScenery : public Behaviour {
 public:
  // Starts answering the controller's requests; the data must hold every track and the arena.
  void serve(GameManager& manager, std::shared_ptr<const GameData> data, Palette palette);
  // Builds what a ride of the mode on the level uses, unless it stands already.
  void buildFor(int mode, const LevelInfo_class& level);
  // Builds the track (number, 1-based) unless it stands already.
  void ensureTrack(int track);

  void buildTrack(int track);
  void buildStuntArena();

  // Told of each track once it is built and handed over (the track's introduction is made
  // with it).
  std::function<void(const BuiltTrack&)> trackBuilt;

 private:
  Ref<GameManager> manager_;
  std::shared_ptr<const GameData> data_;
  Palette palette_;
  BuiltTrack::WeatherTextures textures_;
};

}  // namespace dg
