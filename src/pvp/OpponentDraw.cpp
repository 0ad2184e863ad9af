#include "pvp/OpponentDraw.h"

#include "platform/core/Random.h"
#include "state/Constants.h"

namespace dg {

namespace {

// A whole number from 0 to count - 2: the last entry of a list of `count` is never drawn.
int drawAllButLast(Random& random, size_t count) {
  return count < 2 ? 0 : random.range(0, static_cast<int>(count) - 1);
}

}  // namespace

OpponentDraw OpponentDraw::draw(Random& random, size_t names, size_t flags) {
  OpponentDraw d;
  d.opponent = drawAllButLast(random, names);
  d.flag = drawAllButLast(random, flags);
  return d;
}

void OpponentDraw::choose() const {
  Constants::OpponentIndex = opponent;
  Constants::OpponentFlagIndex = flag;
}

}  // namespace dg
