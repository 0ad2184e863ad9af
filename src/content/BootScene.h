#pragma once
// The first scene of the process. It creates the long-lived services, which then survive every
// later scene load: the profile store, the analytics starter with the remote values, and the
// ad manager; and it shows the start-up screens over itself: the consent panel until the
// player has answered, then the daily rewards screen when a prize is ready. Once both are done
// its "LoadingScene" object is shown, the way on to the next scene.

#include <string_view>

namespace dg {

class Scene;

inline constexpr std::string_view kBootSceneName = "Boot";

void buildBootScene(Scene& scene);

// Whether the start-up screens are done: consent answered (or given before) and no daily
// rewards screen open.
bool bootScreensDone(const Scene& scene);

}  // namespace dg
