#pragma once
// A player bike for the level scene until the riding team's assembly joins it: it holds only
// what the level run needs so far. It has the bike's body, collider, route counter, showroom
// mover, rider figures with helmets, add-on material, finish animator, sound holder and a
// BikeControl that is built but switched off, so the run controller can place, dress, show
// and hide it while the bike itself stays still. Returns its record; the bike starts inactive.

namespace dg {

class Node;
class Scene;
class PlayerBikes_Class;

PlayerBikes_Class buildStandInPlayerBike(Scene& scene, Node& holder, int index);

}  // namespace dg
