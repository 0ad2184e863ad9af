/*
 * Checks a clip holder that makes its audio on a worker thread at the first request. get() returns
 * at once, with null until the clip is ready, while wait() blocks for it. A made clip lives only
 * while someone holds it, but one handed over ready is kept.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "platform/audio/DeferredClip.h"

namespace dg {
namespace {

AudioClipPtr clipNamed(const char* name) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->samples.assign(100, 0.25f);
  return clip;
}

TEST(DeferredClip, MakesOnTheFirstRequestWithoutWaitingAndFreesWhenLetGo) {
  // Both values are atomic because the maker runs on the worker while the test reads and writes
  // them.
  std::atomic<int> made{0};
  std::atomic<bool> release{false};
  DeferredClip song("Song", [&] {
    while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ++made;
    return clipNamed("Song");
  });
  EXPECT_FALSE(song.inTheMaking());
  EXPECT_EQ(song.get(), nullptr) << "the first request only starts the making";
  EXPECT_TRUE(song.inTheMaking());
  EXPECT_EQ(song.get(), nullptr) << "a request while it is made does not wait";
  // Until now the worker was held in its loop, which makes the two null results certain; wait()
  // before this line would never return.
  release = true;
  AudioClipPtr held = song.wait();
  ASSERT_TRUE(held);
  EXPECT_EQ(held->name, "Song");
  EXPECT_EQ(song.get(), held) << "made once, shared while held";
  EXPECT_EQ(made, 1);

  held.reset();  // nothing plays it any more: its samples go
  // This request finds the clip gone and starts a second making, so made reaches 2.
  EXPECT_EQ(song.get(), nullptr);
  EXPECT_TRUE(held = song.wait());
  EXPECT_EQ(made, 2);
}

TEST(DeferredClip, AReadyClipIsKeptAndAClipWithoutMakerIsNone) {
  DeferredClip ready(clipNamed("Click"));
  EXPECT_EQ(ready.name(), "Click");
  AudioClipPtr first = ready.get();
  ASSERT_TRUE(first);
  first.reset();
  EXPECT_TRUE(ready.get()) << "kept even when nobody holds it";
  EXPECT_FALSE(ready.inTheMaking());

  // An empty maker leaves nothing to wait for, so both calls return null.
  DeferredClip none("Nothing", {});
  EXPECT_EQ(none.get(), nullptr);
  EXPECT_EQ(none.wait(), nullptr);
}

TEST(DeferredClip, DestroyedWhileMakingWaitsForTheWorker) {
  std::atomic<bool> finished{false};
  {
    DeferredClip slow("Slow", [&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      finished = true;
      return clipNamed("Slow");
    });
    // Starts the worker; the scope then ends during its 20 ms sleep, so the destructor has to
    // wait.
    slow.get();
  }
  EXPECT_TRUE(finished) << "the worker never outlives its clip";
}

}  // namespace
}  // namespace dg
