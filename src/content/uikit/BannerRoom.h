#pragma once
// The ad banner's strip stays over the top of the screen during rides and in the lobby, so the
// top rows of those screens start this far down: the strip and a margin, in the units of a
// canvas scaled from 1920x1080.

#include "platform/services/UiAdCards.h"

namespace dg {

constexpr float kBannerRoom = UiAdCards::kStripHeight + 12.0f;

}  // namespace dg
