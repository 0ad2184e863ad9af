#pragma once
// Puts the game's configured outside services into the engine, replacing the offline
// defaults: the analytics log (--analytics-log, else analytics.jsonl in
// $XDG_STATE_HOME/dunegrit or ~/.local/state/dunegrit), the remote values (the address in
// $DUNEGRIT_REMOTE_VALUES_URL, else the data's "remoteAddress"; cached in the profile folder),
// the built-in ad network with the data's units and the game's bikes on its cards, desktop
// notifications (windowed runs) or logged ones (headless), and the daily and timed reward
// tables. Call it after the profile store is set and before the boot scene loads.

#include <filesystem>
#include <optional>
#include <string>

namespace dg {

class Engine;
struct LaunchOptions;

inline constexpr const char* kAnalyticsFileName = "analytics.jsonl";
inline constexpr const char* kRemoteValuesCacheName = "remote_values.json";
inline constexpr const char* kRemoteAddressVariable = "DUNEGRIT_REMOTE_VALUES_URL";

// The analytics log: the given file, else the state folder's (empty when none can be found).
std::optional<std::filesystem::path> analyticsLogFile(
    const std::optional<std::string>& explicitFile, const std::optional<std::string>& xdgStateHome,
    const std::optional<std::string>& home);

void installGameServices(Engine& engine, const LaunchOptions& options);

}  // namespace dg
