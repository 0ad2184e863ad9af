/*
 * Reads the profile into plain numbers and lists, writes them as JSON, and compares two such
 * readings. A caller takes one snapshot before a ride and one after it, and between() turns the
 * pair into the ride's gains. The snapshots hold copies, so later changes to the profile do not
 * alter them.
 */
#include "launch/ProfileSnapshot.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "state/PlayerPrefsManager_Script.h"

namespace dg {

namespace {

bool has(const std::vector<int>& items, int item) {
  return std::find(items.begin(), items.end(), item) != items.end();
}

// Keeps the order of `after`. An item found only in `before` is not reported, so a loss leaves no
// trace here.
void addNew(const std::vector<int>& before, const std::vector<int>& after, const char* kind,
            std::vector<std::string>& out) {
  for (int item : after) {
    if (!has(before, item)) out.push_back(std::string(kind) + " " + std::to_string(item));
  }
}

}  // namespace

ProfileSnapshot ProfileSnapshot::of(const PlayerPrefsManager_Script& profile) {
  ProfileSnapshot s;
  s.cash = profile.GetPlayerCash_Func();
  s.gems = profile.GetPlayerGems_Func();
  // Modes count from 1, bikes and outfits from 0. A level count is stored even for a locked mode,
  // so that mode m stays at index m - 1.
  for (int m = 1; m <= kModes; ++m) {
    if (profile.GetModeUnlocked_Func(m) != 0) s.modes.push_back(m);
    s.levels.push_back(profile.GetLevelsUnlocked_Func(m));
  }
  for (int b = 0; b < kBikes; ++b) {
    if (profile.GetBikeUnlocked_Func(b) != 0) s.bikes.push_back(b);
  }
  s.helmets.resize(kRiders);
  s.suits.resize(kRiders);
  for (int r = 0; r < kRiders; ++r) {
    for (int o = 0; o < kOutfits; ++o) {
      if (profile.GetHelmetUnlocked_Func(r, o) != 0) s.helmets[static_cast<size_t>(r)].push_back(o);
      if (profile.GetSuitUnlocked_Func(r, o) != 0) s.suits[static_cast<size_t>(r)].push_back(o);
    }
  }
  return s;
}

nlohmann::json ProfileSnapshot::json() const {
  // JSON keys are strings, so index 0 becomes "1". Starting from an explicit object gives {}
  // rather than null when there are no levels.
  nlohmann::json levelsByMode = nlohmann::json::object();
  for (size_t m = 0; m < levels.size(); ++m) levelsByMode[std::to_string(m + 1)] = levels[m];
  return {{"cash", cash},           {"gems", gems},
          {"modesUnlocked", modes}, {"levelsUnlocked", levelsByMode},
          {"bikesOwned", bikes},    {"helmetsOwned", helmets},
          {"suitsOwned", suits}};
}

ProfileGains ProfileGains::between(const ProfileSnapshot& before, const ProfileSnapshot& after,
                                   int mode) {
  ProfileGains g;
  g.cash = after.cash - before.cash;
  g.gems = after.gems - before.gems;
  // Another mode number leaves the level gain at 0. Both snapshots must come from of(), which
  // fills all the lists indexed here.
  if (mode >= 1 && mode <= ProfileSnapshot::kModes) {
    g.levels =
        after.levels[static_cast<size_t>(mode - 1)] - before.levels[static_cast<size_t>(mode - 1)];
  }
  addNew(before.modes, after.modes, "mode", g.unlocked);
  addNew(before.bikes, after.bikes, "bike", g.unlocked);
  // An outfit both riders gain is named once.
  std::vector<int> helmets, suits;
  for (int r = 0; r < ProfileSnapshot::kRiders; ++r) {
    for (int o : after.helmets[static_cast<size_t>(r)])
      if (!has(before.helmets[static_cast<size_t>(r)], o) && !has(helmets, o)) helmets.push_back(o);
    for (int o : after.suits[static_cast<size_t>(r)])
      if (!has(before.suits[static_cast<size_t>(r)], o) && !has(suits, o)) suits.push_back(o);
  }
  // These lists already hold only new outfits, hence the empty `before`.
  addNew({}, helmets, "helmet", g.unlocked);
  addNew({}, suits, "suit", g.unlocked);
  return g;
}

}  // namespace dg
