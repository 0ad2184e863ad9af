#pragma once
// The settings panel's music and sound sliders, each with its label, bound to the scene's
// SoundManager: moving one changes that volume at once, and the panel's close button stores
// both in the profile (SaveSound). The sliders show the stored volumes once the sound
// manager has started (0.2 s into the scene).

#include "platform/ui/UiBuilder.h"

namespace dg {

class Button;
class SoundManager;

struct VolumeSliders {
  Slider* music = nullptr;
  Slider* sound = nullptr;
};

// Lays the two rows out in `area` of the panel, music above sound.
VolumeSliders buildVolumeSliders(UiBuilder& ui, Node& panel, const Place& area,
                                 SoundManager& sounds, Button& closeButton);
// Binds sliders a screen has built itself in the same way.
void bindVolumeSliders(SoundManager& sounds, Slider& music, Slider& sound, Button& closeButton);

}  // namespace dg
