#pragma once
// What a profile holds that rides change, read at one moment: currencies, unlocked modes and
// level counts, owned bikes and the outfits of each rider. The headless summary prints it;
// the headless rides print what one ride added to it (ProfileGains).

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace dg {

class PlayerPrefsManager_Script;

struct ProfileSnapshot {
  static constexpr int kModes = 5;
  static constexpr int kBikes = 5;
  static constexpr int kRiders = 2;
  // Outfit numbers looked at per rider: more than the wardrobe has.
  static constexpr int kOutfits = 10;

  int cash = 0;
  int gems = 0;
  std::vector<int> modes;                 // unlocked mode numbers
  std::vector<int> levels;                // index m - 1: the highest unlocked level of mode m
  std::vector<int> bikes;                 // owned bike numbers
  std::vector<std::vector<int>> helmets;  // per rider, owned helmet numbers
  std::vector<std::vector<int>> suits;    // per rider, owned suit numbers

  static ProfileSnapshot of(const PlayerPrefsManager_Script& profile);
  nlohmann::json json() const;
};

// What a ride added to the profile: cash, gems and levels of its mode, and, by name, every
// mode, bike and outfit that became owned ("mode 4", "bike 1", "helmet 2", "suit 2"; an
// outfit counts once when both riders gain it).
struct ProfileGains {
  int cash = 0;
  int gems = 0;
  int levels = 0;
  std::vector<std::string> unlocked;

  static ProfileGains between(const ProfileSnapshot& before, const ProfileSnapshot& after,
                              int mode);
};

}  // namespace dg
