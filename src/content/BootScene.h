#pragma once
// The first scene of the process: it creates the long-lived services (the profile store so
// far), which then survive every later scene load.

#include <string_view>

namespace dg {

class Scene;

inline constexpr std::string_view kBootSceneName = "Boot";

void buildBootScene(Scene& scene);

}  // namespace dg
