#pragma once
// The drum kit of the music's instruments (see Instruments.h).

#include <vector>

#include "content/sound/music/Instruments.h"

namespace dg::music {

std::vector<float> playDrum(Instrument drum, const NoteSound& note, int rate, Noise& noise);

}  // namespace dg::music
