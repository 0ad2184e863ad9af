#pragma once
// One draw of the PVP lobby's search for an opponent: a name (which is also the avatar and the
// computer rider's index) and a flag, each a whole number from 0 to its list's size - 2, so
// the last name and the last flag of the lists are never drawn. The lobby flickers through
// draws and keeps its last; a headless PVP ride, which has no lobby, keeps one draw of the
// same lists from the same seeded source.

#include <cstddef>

namespace dg {

class Random;

struct OpponentDraw {
  int opponent = 0;
  int flag = 0;

  static OpponentDraw draw(Random& random, size_t names, size_t flags);
  // Makes it the next race's opponent (Constants::OpponentIndex and OpponentFlagIndex).
  void choose() const;
};

}  // namespace dg
