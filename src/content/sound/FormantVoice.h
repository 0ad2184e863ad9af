#pragma once
// A small formant speech synthesiser, enough for short spoken words: a glottal pulse train at
// a gliding pitch and a breath noise go through three resonators in a row (the first three
// formants of the vocal tract), and a hiss for consonants like "th", "t" and "g" is added
// beside them, high-passed. A word is a list of targets in time; every parameter glides
// linearly from one target to the next.

#include <cstdint>
#include <vector>

namespace dg {

class FormantVoice {
 public:
  struct Target {
    float time = 0.0f;                     // seconds from the word's start
    float f1 = 500, f2 = 1500, f3 = 2500;  // formant frequencies, Hz
    float pitch = 120.0f;                  // Hz of the voice
    float voice = 0.0f;                    // loudness of the voice, 0..1
    float breath = 0.0f;                   // loudness of noise through the formants (aspiration)
    float hiss = 0.0f;                     // loudness of the consonant hiss beside them
    float hissCutoff = 2500.0f;            // the hiss's high-pass cutoff, Hz
  };

  explicit FormantVoice(int sampleRate = 22050, uint32_t seed = 11)
      : rate_(sampleRate), noise_(seed) {}

  // The samples of a word, up to its last target's time; not normalised.
  std::vector<float> speak(const std::vector<Target>& word);

 private:
  float nextNoise();

  int rate_;
  uint32_t noise_;
};

}  // namespace dg
