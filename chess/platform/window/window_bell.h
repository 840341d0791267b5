// The bell of the window: a short square-wave tone on the default audio
// device, opened on the first bell.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>

namespace chess::platform {

class BellTone {
 public:
  static constexpr int SampleRate = 22050;
  static constexpr int FrequencyHz = 880;
  static constexpr int DurationMs = 100;
  static constexpr int Samples = SampleRate * DurationMs / 1000;

  // Starts the tone; false when there is no audio device to play it on.
  bool Play();
  // Closes the audio device; the next bell opens it again.
  void Close();

 private:
  bool Open();

  SDL_AudioDeviceID device = 0;
  bool unavailable = false;
  std::array<int16_t, Samples> wave{};
};

}  // namespace chess::platform
