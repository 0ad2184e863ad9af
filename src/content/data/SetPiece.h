#pragma once
// The set piece a ramp of the data carries (its optional field "setPiece"):
//   "jump"  a jump ramp: the bike entering its lip fast enough flies a parabola to the landing
//           while the rider plays a trick (none in stunt mode), under a fixed stunt camera;
//   "flip"  a flip ramp: the bike plays its own flip in slow motion at the lip;
//   "loop"  a loop section: the bike is carried round a loop (loop ramps only);
//   "none"  the ramp is ridden over by the physics alone.

#include <string_view>

namespace dg {

class DataNode;

enum class SetPiece { None, Jump, Flip, Loop };

namespace setpiece {

// Reads the optional field "setPiece" of a ramp: absent gives `fallback`; a name not among
// `allowed` (a bit per SetPiece, see bit()) fails naming the file and field.
SetPiece read(const DataNode& ramp, SetPiece fallback, unsigned allowed);
constexpr unsigned bit(SetPiece p) {
  return 1u << static_cast<unsigned>(p);
}
std::string_view name(SetPiece p);

}  // namespace setpiece
}  // namespace dg
