#pragma once
// The game's window opened on a ride as a screenshot run opens it (silent, never paused when
// the window loses focus), on the game's data and with the profile in the given folder: the
// virtual X server when there is one, else SDL's offscreen driver.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "launch/WindowedGame.h"

namespace dg::testing {

// Null, with the reason in error, when the window or the ride does not open. The riding
// buttons show as on a touch screen when asked.
std::unique_ptr<WindowedGame> openWindowedRide(const std::filesystem::path& profileDir,
                                               std::optional<RideChoice> ride, std::string& error,
                                               bool touchButtons = false);

}  // namespace dg::testing
