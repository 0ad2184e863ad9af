#pragma once
// Short ways for the menu builders to give their screens sound and motion with the game's
// interface behaviours: entrances, a fade out of black, blinking badges, live currency
// labels, radio-style highlights, a turntable for showroom models, and the click and whoosh
// sounds.

#include <vector>

#include "platform/core/Ref.h"

namespace dg {

class Button;
class Image;
class ImageAlphaAnimator;
class Node;
class ObjectRotationalScript;
class SceneObject;
class SelectedSelecter_Script;
class Text;
class TextsAutoAsigner;
class TweenSoundEffects;
class TwoImageAnimator;
class UIAnimatorScript;

// Each time the element is shown it slides in from the given side (-1, 0 or 1 across and
// up) and, with grow, grows from nothing. It runs in real time, so paused screens move too.
UIAnimatorScript& slideIn(SceneObject& element, int across, int up, bool grow = false);
// The image (a veil over a whole screen, put last so it lies over the rest) turns black and
// fades out when the screen is first shown, catching clicks meanwhile; shown again it stays
// clear (the fade starts from where the last one ended) and only catches clicks as long.
ImageAlphaAnimator& fadeOutOfBlack(Image& veil, float seconds);
// The label keeps showing the player's cash (or gems).
TextsAutoAsigner& showCash(Text& label);
TextsAutoAsigner& showGems(Text& label);
// Button i shows highlight i and hides the rest; the first is shown when the group appears.
SelectedSelecter_Script& highlightGroup(SceneObject& holder,
                                        const std::vector<Ref<SceneObject>>& highlights,
                                        const std::vector<Button*>& buttons);
// The two pictures blink in turn while the holder is shown.
TwoImageAnimator& blink(SceneObject& holder, SceneObject& first, SceneObject& second);
// StartShowOffRotation_Func spins the model from `speed` degrees a step and brings it to
// rest facing the player; with turnsAlways it also turns by `speed` every frame.
ObjectRotationalScript& turntable(SceneObject& holder, Node& model, float speed, bool turnsAlways);
// The button plays the shared click.
void clickSound(Button& button);
// The button plays a whoosh as it is clicked, at the stored effects volume (for buttons that
// slide a new panel in).
TweenSoundEffects& whooshOnClick(Button& button);

}  // namespace dg
