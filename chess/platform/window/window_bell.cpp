#include "platform/window/window_bell.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace chess::platform {

namespace {

constexpr int16_t Amplitude = 4000;

// Sends the standard error to /dev/null while it lives: the sound libraries
// under SDL write their complaints there when there is no sound device.
class SilencedErrors {
 public:
  SilencedErrors() {
    std::fflush(stderr);
    saved = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~SilencedErrors() {
    std::fflush(stderr);
    if (saved < 0) return;
    dup2(saved, STDERR_FILENO);
    close(saved);
  }
  SilencedErrors(const SilencedErrors&) = delete;
  SilencedErrors& operator=(const SilencedErrors&) = delete;

 private:
  int saved = -1;
};

}  // namespace

bool BellTone::Open() {
  const SilencedErrors silenced;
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
  const SilencedErrors silenced;
  if (device != 0) {
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  device = 0;
  unavailable = false;
}

}  // namespace chess::platform
