#pragma once
// The game's music, written out note by note: the main menu's theme and the tracks played
// while riding. Each is a little over a minute long and leads back into its own start.

#include "content/sound/music/Score.h"

namespace dg::music {

Score menuTheme();
Score throttleUp();   // driving rock
Score sandCircuit();  // dance electro
Score ridgeRunner();  // funky and bright

}  // namespace dg::music
