#pragma once
// The player's card of the PVP screens as the profile keeps it: the name (the default rider
// name when none is stored), and the avatar and flag indices (0 when none are stored).

#include <string>

namespace dg {

class KeyValueStore;

struct PlayerCard {
  static std::string name(const KeyValueStore& store);
  static int avatarIndex(const KeyValueStore& store);
  static int flagIndex(const KeyValueStore& store);
};

}  // namespace dg
