#pragma once
// The splash ("SplashScreen UI" followed by the interface variant) and the loading scene
// ("Loading Scene UI" and the variant), in the variant's layout:
//   splash   the game's title over the variant's sky, the percentage and the loading dots;
//            its loader (LoadingScene) waits as its variant asks, then builds the menu scene
//   loading  a title, a tip, the bar and percentage of its loader (Loading), the dots and a
//            slowly pulsing shade; it builds Constants::SceneToLoad
// Both show the real progress of the scene being built behind them.

namespace dg {

class Scene;
class SceneManager;

void buildSplashScene(Scene& scene, int variant);
void buildLoadingScene(Scene& scene, int variant);
void registerLoadingScreens(SceneManager& scenes);

}  // namespace dg
