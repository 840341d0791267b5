#include "platform/window/window_bell.h"

namespace chess::platform {

namespace {

constexpr int16_t Amplitude = 4000;

}  // namespace

bool BellTone::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec wanted{};
  wanted.freq = SampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = 512;
  device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  const int halfPeriod = SampleRate / FrequencyHz / 2;
  for (int i = 0; i < Samples; ++i) wave[i] = (i / halfPeriod) % 2 == 0 ? Amplitude : -Amplitude;
  return true;
}

bool BellTone::Play() {
  if (unavailable) return false;
  if (device == 0 && !Open()) {
    unavailable = true;
    return false;
  }
  // A bell while one still sounds starts it again rather than queueing it.
  SDL_ClearQueuedAudio(device);
  if (SDL_QueueAudio(device, wave.data(), sizeof wave) != 0) return false;
  SDL_PauseAudioDevice(device, 0);
  return true;
}

void BellTone::Close() {
  if (device != 0) {
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  device = 0;
  unavailable = false;
}

}  // namespace chess::platform
