#pragma once
// Makes a player bike of a bike model the content built, until the riding team's assembly
// joins the level scene: it holds only what the level run needs so far. The bike gets its
// route counter, showroom mover, rider animation on both figures, sounds and a BikeControl
// that is built but switched off, so the run controller can place, dress, show and hide it
// while the bike itself stays still. Returns the bike's record.

namespace dg {

class BuiltBike;
class PlayerBikes_Class;

PlayerBikes_Class equipStandInPlayerBike(const BuiltBike& bike);

}  // namespace dg
