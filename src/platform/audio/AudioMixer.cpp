/*
 * Plays a changing set of voices. follow matches a snapshot's voices to playing_ by key and clip,
 * and mix adds each playing voice into the buffer, then drops the finished ones. Both change
 * playing_ without a lock, so they must run on the same thread.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace dg {

namespace {
constexpr double kResyncSeconds = 0.2;
}  // namespace

void AudioMixer::follow(MixSnapshot snapshot) {
  // All voices are marked first; those the snapshot still holds are unmarked below.
  for (Playing& p : playing_) p.leaving = true;
  for (MixVoice& v : snapshot.voices) {
    // mixVoice divides by the channel count and reads samples, so such clips must not get in.
    if (!v.clip || v.clip->samples.empty() || v.clip->channels <= 0) continue;
    auto it = std::find_if(playing_.begin(), playing_.end(), [&](const Playing& p) {
      return p.target.key == v.key && p.target.clip == v.clip;
    });
    const double wanted = v.position * v.clip->sampleRate;
    if (it == playing_.end()) {
      Playing p;
      p.cursor = wanted;
      p.left = v.gainLeft, p.right = v.gainRight;
      p.target = std::move(v);
      playing_.push_back(std::move(p));
      continue;
    }
    // For a 44100 Hz clip the tolerance is 8820 frames. Loops keep their own cursor whatever the
    // difference.
    if (std::fabs(it->cursor - wanted) > kResyncSeconds * v.clip->sampleRate && !v.loop)
      it->cursor = wanted;
    it->leaving = false;
    it->target = std::move(v);
  }
}

void AudioMixer::mix(float* out, int frames) {
  std::fill(out, out + static_cast<size_t>(frames) * 2, 0.0f);
  for (Playing& p : playing_) mixVoice(p, out, frames);
  std::erase_if(playing_, [](const Playing& p) { return p.finished; });
}

void AudioMixer::mixVoice(Playing& p, float* out, int frames) const {
  const AudioClip& clip = *p.target.clip;
  const size_t channels = static_cast<size_t>(clip.channels);
  const size_t length = clip.samples.size() / channels;
  // A 44100 Hz clip on a 48000 Hz device moves 0.91875 clip frames per output frame at pitch 1.
  // Negative pitch counts as 0, which holds the cursor still.
  const double step =
      static_cast<double>(clip.sampleRate) / sampleRate_ * std::max(0.0f, p.target.pitch);
  // Gains move to their targets over this buffer; a leaving voice fades to silence.
  const float toLeft = p.leaving ? 0.0f : p.target.gainLeft;
  const float toRight = p.leaving ? 0.0f : p.target.gainRight;
  const float dl = (toLeft - p.left) / static_cast<float>(frames);
  const float dr = (toRight - p.right) / static_cast<float>(frames);
  for (int f = 0; f < frames; ++f) {
    if (p.cursor >= static_cast<double>(length)) {
      if (!p.target.loop || length == 0) {
        p.finished = true;
        break;
      }
      p.cursor = std::fmod(p.cursor, static_cast<double>(length));
    }
    const auto i = static_cast<size_t>(p.cursor);
    const auto frac = static_cast<float>(p.cursor - static_cast<double>(i));
    // At the last frame a loop blends into its first frame, while other clips repeat the last. A
    // cursor of 10.25 takes three quarters of frame 10 and one quarter of frame 11.
    const size_t next = i + 1 < length ? i + 1 : (p.target.loop ? 0 : i);
    const float* a = &clip.samples[i * channels];
    const float* b = &clip.samples[next * channels];
    const float l = a[0] + (b[0] - a[0]) * frac;
    const float r = channels > 1 ? a[1] + (b[1] - a[1]) * frac : l;
    p.left += dl, p.right += dr;
    out[f * 2] += l * p.left;
    out[f * 2 + 1] += r * p.right;
    p.cursor += step;
  }
  // Set exactly, so rounding in the small steps does not carry into the next buffer.
  p.left = toLeft, p.right = toRight;
  if (p.leaving) p.finished = true;
}

}  // namespace dg
