/*
 * Lays out the two volume rows and connects their sliders to the SoundManager. buildVolumeSliders
 * makes the rows and passes them to bindVolumeSliders, which a screen with its own sliders calls
 * directly. The returned pointers refer to sliders created through the builder on the panel, so
 * the caller does not delete them.
 */
#include "content/uikit/VolumeSliders.h"

#include "frontend/SoundManager.h"
#include "platform/core/Node.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"

namespace dg {

namespace {

constexpr float kLabelShare = 0.3f;  // of a row's width, the rest is the slider
constexpr float kSliderThickness = 24.0f;

// Top and height are shares of the area's height: top 1.0 with height 0.5 fills 0.5 to 1.0, and
// top 0.5 with the same height fills 0 to 0.5.
Slider& row(UiBuilder& ui, Node& area, const char* title, float top, float height) {
  SceneObject& line = ui.element(area, title, {{0, top - height}, {1, top}, {0.5f, 0.5f}, {}, {}});
  ui.label(line.node(), title, {{0, 0}, {kLabelShare, 1}, {0.5f, 0.5f}, {}, {}}, 44, Color::white(),
           TextAnchor::MiddleLeft, true);
  return ui.slider(line.node(), std::string(title) + "Slider",
                   {{kLabelShare, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {}, {-30, kSliderThickness}}, 0,
                   1, 1);
}

}  // namespace

VolumeSliders buildVolumeSliders(UiBuilder& ui, Node& panel, const Place& area,
                                 SoundManager& sounds, Button& closeButton) {
  SceneObject& box = ui.element(panel, "Volumes", area);
  VolumeSliders made;
  made.music = &row(ui, box.node(), "MUSIC", 1.0f, 0.5f);
  made.sound = &row(ui, box.node(), "SOUND", 0.5f, 0.5f);
  bindVolumeSliders(sounds, *made.music, *made.sound, closeButton);
  return made;
}

void bindVolumeSliders(SoundManager& sounds, Slider& music, Slider& sound, Button& closeButton) {
  // The manager is given the sliders themselves, because the handlers below drop the new value and
  // call it without one.
  sounds.MusicSlider = music;
  sounds.SoundSlider = sound;
  Ref<SoundManager> manager = sounds;
  music.onValueChanged.add([manager](float) {
    if (manager) manager->SetMusicVolume();
  });
  sound.onValueChanged.add([manager](float) {
    if (manager) manager->SetGameVolume();
  });
  // Moving a slider stores nothing here; SaveSound runs on the close button's click.
  closeButton.onClick.add(&sounds, &SoundManager::SaveSound);
}

}  // namespace dg
