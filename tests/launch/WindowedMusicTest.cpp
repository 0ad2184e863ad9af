// The game in a real window plays music that is really made: a ride starts one of the
// synthesised riding tracks (made on a worker thread while the ride opens) and hands it to
// the sound device's mix at the music volume.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "content/data/DataDirectory.h"
#include "frontend/SoundManager.h"
#include "launch/WindowedGame.h"
#include "platform/app/WindowedRunner.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/MixSnapshot.h"
#include "platform/core/Engine.h"
#include "support/FreshRideState.h"

namespace dg {
namespace {

TEST(WindowedMusic, ARideInTheWindowPlaysASynthesisedRidingTrackThroughTheMix) {
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  DataDirectory::setBuiltInDefault(std::filesystem::path(__FILE__).parent_path() / "../../data");
  testing::FreshRideState state;
  LaunchOptions options;
  options.profileDir = state.profileDir().string();
  options.screenshot = (state.profileDir() / "unused.png").string();
  WindowedGame game(options);
  std::string error;
  ASSERT_TRUE(game.open(error)) << error;
  ASSERT_TRUE(game.startRide(error)) << error;
  // The first day's introduction scene silences the music while it plays: past it, unseen.
  ASSERT_TRUE(game.skipToGo());

  // The track is made in the background: frames go on meanwhile, for up to a minute.
  const Uint64 giveUp = SDL_GetTicks64() + 60000;
  auto playing = [] {
    const AudioSource* music =
        SoundManager::instance ? SoundManager::instance->MusicSource.get() : nullptr;
    return music && music->isActiveAndEnabled() && music->isPlaying();
  };
  while (!playing() && SDL_GetTicks64() < giveUp) {
    game.runner().runFrames(1, WindowedGame::kFixedFrameSeconds);
    SDL_Delay(5);
  }
  ASSERT_TRUE(playing()) << "no music a minute into the ride";

  const AudioSource& music = *SoundManager::instance->MusicSource;
  const std::set<std::string> riding = {"ThrottleUp", "SandCircuit", "RidgeRunner"};
  EXPECT_TRUE(riding.count(music.clip->name)) << music.clip->name;
  EXPECT_GE(music.clip->length(), 60.0f);
  double sum = 0;
  for (float s : music.clip->samples) sum += static_cast<double>(s) * s;
  EXPECT_GT(std::sqrt(sum / static_cast<double>(music.clip->samples.size())), 0.1) << "not silent";

  bool mixed = false;
  for (const MixVoice& v : MixSnapshot::of(game.engine().scenes()).voices)
    mixed = mixed || (v.clip == music.clip && v.loop && v.gainLeft == music.volume);
  EXPECT_TRUE(mixed) << "the sound device is handed the track, looping, at the music volume";
}

}  // namespace
}  // namespace dg
