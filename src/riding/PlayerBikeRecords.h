#pragma once
// The run controllers' bike records taken from the scene: record k from child k of the player
// bikes' holder (its name, object, node, rigid body, route counter and BikeControl). A holder
// with more children than records ends the call with an error naming the records.

#include <vector>

#include "state/PlayerBikes_Class.h"

namespace dg {

class Node;

void fillPlayerBikeRecords(Node& holder, std::vector<PlayerBikes_Class>& records);

}  // namespace dg
