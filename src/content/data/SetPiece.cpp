/*
 * Converts between set pieces and their names in the data. read tries the pieces of kAll that
 * `allowed` permits and compares the text with name(), so both directions share one spelling.
 */
#include "content/data/SetPiece.h"

#include <array>
#include <string>

#include "content/data/DataNode.h"

namespace dg::setpiece {

namespace {

constexpr std::array<SetPiece, 4> kAll{SetPiece::None, SetPiece::Jump, SetPiece::Flip,
                                       SetPiece::Loop};

}  // namespace

std::string_view name(SetPiece p) {
  switch (p) {
    case SetPiece::None:
      return "none";
    case SetPiece::Jump:
      return "jump";
    case SetPiece::Flip:
      return "flip";
    case SetPiece::Loop:
      return "loop";
  }
  return "none";
}

SetPiece read(const DataNode& ramp, SetPiece fallback, unsigned allowed) {
  if (!ramp.has("setPiece")) return fallback;
  const DataNode field = ramp["setPiece"];
  const std::string given = field.asString();
  std::string choices;
  for (SetPiece p : kAll) {
    // With `allowed` = bit(None) | bit(Jump) = 1 | 2 = 3, "flip" is skipped and the failure lists
    // "none, jump".
    if ((allowed & bit(p)) == 0) continue;
    if (given == name(p)) return p;
    choices += (choices.empty() ? "" : ", ") + std::string(name(p));
  }
  field.fail("\"" + given + "\" is no set piece this ramp can carry (" + choices + ")");
}

}  // namespace dg::setpiece
