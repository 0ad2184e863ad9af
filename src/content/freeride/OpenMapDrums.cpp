/*
 * Stands each drum group of the map data beside its road under one holder node, using the
 * context's road helpers for position and heading.
 */
#include <string>

#include "content/freeride/OpenMapContext.h"
#include "content/parts/OilDrums.h"
#include "content/parts/Palette.h"
#include "content/parts/SceneParts.h"
#include "platform/core/Scene.h"

namespace dg::openmap {

void buildDrums(OpenMapContext& c) {
  Node& holder = parts::child(c.scene, "Drums", c.root).node();
  // The paints alternate by group index: 0 and 2 are red, 1 and 3 blue. Inserting a group
  // therefore swaps the colour of those after it.
  const OilDrums::Paint paints[] = {{c.palette.drumRed, c.palette.drumRim},
                                    {c.palette.drumBlue, c.palette.drumRim}};
  for (size_t i = 0; i < c.data.drumGroups.size(); ++i) {
    const OpenMapData::DrumGroup& group = c.data.drumGroups[i];
    SceneObject& drums = OilDrums::standing(c.scene, holder, "DrumGroup_" + std::to_string(i),
                                            group.count, paints[i % std::size(paints)]);
    // Sunk a little, so every drum's foot meets the ground where it slopes.
    drums.node().setPositionAndRotation(c.beside(group.place, group.side, -0.05f),
                                        c.alongRoad(group.place));
  }
}

}  // namespace dg::openmap
