/*
 * Fills an empty source on enable; later openings find the clip set.
 */
#include "content/menu/SoundOnFirstShow.h"

#include "platform/audio/AudioSource.h"

namespace dg {

void SoundOnFirstShow::onEnable() {
  if (source && !source->clip && clip) source->clip = clip();
}

}  // namespace dg
