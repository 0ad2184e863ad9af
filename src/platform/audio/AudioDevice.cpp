/*
 * Carries sound snapshots from the game's thread to SDL's audio thread. publish leaves the newest
 * in pending_, and fill, SDL's callback, takes it out, gives it to the mixer and mixes one buffer.
 */
#include "platform/audio/AudioDevice.h"

#include <SDL.h>

namespace dg {

std::unique_ptr<AudioDevice> AudioDevice::open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("no sound: ") + SDL_GetError();
    return nullptr;
  }
  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &AudioDevice::fill;
  std::unique_ptr<AudioDevice> device(new AudioDevice(want.freq));
  want.userdata = device.get();
  SDL_AudioSpec got{};
  // With no changes allowed, SDL converts for the hardware itself, so the mixer can count on 48000
  // Hz stereo floats.
  device->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
  if (device->device_ == 0) {
    error = std::string("no sound device: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // SDL opens a device paused; the callback starts from here.
  SDL_PauseAudioDevice(device->device_, 0);
  return device;
}

AudioDevice::~AudioDevice() {
  // Closing stops the callback before the mixer it uses is destroyed.
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::publish(MixSnapshot snapshot) {
  // Declared before the lock, so the replaced snapshot is freed after the lock is released.
  auto next = std::make_unique<MixSnapshot>(std::move(snapshot));
  std::lock_guard<std::mutex> lock(exchange_);
  pending_.swap(next);  // an unread older snapshot is dropped here, on the game's thread
}

void AudioDevice::setPaused(bool paused) {
  SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void AudioDevice::fill(void* self, unsigned char* stream, int bytes) {
  auto& device = *static_cast<AudioDevice*>(self);
  std::unique_ptr<MixSnapshot> latest;
  if (device.exchange_.try_lock()) {
    latest.swap(device.pending_);
    device.exchange_.unlock();
  }
  if (latest) device.mixer_.follow(std::move(*latest));
  // A stereo frame is 8 bytes, so 8192 bytes make 1024 frames.
  device.mixer_.mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float) * 2));
}

}  // namespace dg
