#include "platform/window/window_device.h"

#include <algorithm>
#include <chrono>

#include "platform/keyboard.h"
#include "platform/program_exit.h"
#include "platform/screen_memory.h"
#include "platform/vga_palette.h"
#include "platform/window/window_keys.h"
#include "platform/window/window_scale.h"

namespace chess::platform {

namespace {

constexpr const char* Title = "chess";
constexpr int MaxTextKeys = 32;
constexpr int ReadWaitMs = 500;

// The palette as pixels of the texture's format (ARGB8888).
constexpr std::array<uint32_t, 16> TexturePalette() {
  std::array<uint32_t, 16> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) {
    colours[i] = 0xFF000000u | static_cast<uint32_t>(vgaPalette[i].red) << 16 |
                 static_cast<uint32_t>(vgaPalette[i].green) << 8 | vgaPalette[i].blue;
  }
  return colours;
}
constexpr std::array<uint32_t, 16> texturePalette = TexturePalette();

long long NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

WindowDevice::~WindowDevice() { Restore(); }

bool WindowDevice::Start(const WindowChoice& choice) {
  for (int i = 0; i < choice.count; ++i) {
    if (!Open(choice.drivers[i])) continue;
    active = true;
    keyStart = keyCount = 0;
    pictureChanged = windowStale = true;
    flashing = false;
    pollCountdown = PollStride;
    lastStride = lastPump = NowNs();
    Activate(*this);
    Present();
    return true;
  }
  return false;
}

// SDL is started for the one driver only, so that it cannot fall back to a
// driver that shows nothing.
bool WindowDevice::Open(const char* driver) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // The software renderer draws exactly what it is given on every driver;
  // a GL one may show a resized window's first picture stretched.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Close();
    return false;
  }
  const char* current = SDL_GetCurrentVideoDriver();
  if (current == nullptr || SDL_strcasecmp(current, driver) != 0) {
    Close();
    return false;
  }
  SDL_Rect usable{0, 0, 2 * ScreenWidth, 2 * ScreenHeight + 100};
  SDL_GetDisplayUsableBounds(0, &usable);
  factor = StartFactor(usable.w, usable.h);
  window = SDL_CreateWindow(Title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ScreenWidth * factor,
                            ScreenHeight * factor, SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
  if (window != nullptr) {
    SDL_SetWindowMinimumSize(window, ScreenWidth, ScreenHeight);
    renderer = SDL_CreateRenderer(window, -1, 0);
  }
  if (renderer != nullptr) {
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, ScreenWidth,
                                ScreenHeight);
  }
  if (texture == nullptr) {
    Close();
    return false;
  }
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  SDL_StartTextInput();
  return true;
}

void WindowDevice::Close() {
  tone.Close();
  if (texture != nullptr) SDL_DestroyTexture(texture);
  if (renderer != nullptr) SDL_DestroyRenderer(renderer);
  if (window != nullptr) SDL_DestroyWindow(window);
  texture = nullptr;
  renderer = nullptr;
  window = nullptr;
  SDL_Quit();
}

void WindowDevice::Restore() {
  if (!active) return;
  active = false;
  Close();
}

void WindowDevice::Present() {
  if (!active) return;
  if (pictureChanged) {
    const uint8_t flip = flashing ? 15 : 0;
    for (std::size_t i = 0; i < frameBuffer.size(); ++i)
      pixels[i] = texturePalette[(frameBuffer[i] ^ flip) & 15];
    SDL_UpdateTexture(texture, nullptr, pixels.data(), ScreenWidth * static_cast<int>(sizeof pixels[0]));
    pictureChanged = false;
  }
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  const PicturePlace place = FitPicture(width, height);
  factor = place.factor;
  const SDL_Rect target{place.x, place.y, place.width, place.height};
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, nullptr, &target);
  SDL_RenderPresent(renderer);
  windowStale = false;
  lastPresent = NowNs();
  ++presents;
}

void WindowDevice::PresentIfDue(long long now, bool idle) {
  if (flashing && now >= flashEnd) {
    flashing = false;
    pictureChanged = true;
  }
  if (!pictureChanged && !windowStale) return;
  if (idle || now - lastPresent >= PresentIntervalNs) Present();
}

void WindowDevice::Bell() {
  if (!active || tone.Play()) return;
  flashing = true;
  flashEnd = NowNs() + FlashNs;
  pictureChanged = true;
}

void WindowDevice::PushKey(const uint8_t* key, int length) {
  if (keyCount + length > static_cast<int>(sizeof keys)) return;  // typed far ahead: dropped
  for (int i = 0; i < length; ++i) keys[(keyStart + keyCount++) % sizeof keys] = key[i];
}

void WindowDevice::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      EndProgram(0);
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) EndProgram(0);
      windowStale = true;
      break;
    case SDL_KEYDOWN: {
      const WindowKey key = KeyOfPress(event.key.keysym.sym, event.key.keysym.mod);
      if (key.isBreak) EndProgram(BreakStatus);
      PushKey(key.bytes, key.length);
      break;
    }
    case SDL_TEXTINPUT: {
      uint8_t typed[MaxTextKeys];
      const int count = KeysOfText(event.text.text, typed, MaxTextKeys);
      PushKey(typed, count);
      break;
    }
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      pictureChanged = windowStale = true;
      break;
    default:
      break;
  }
}

bool WindowDevice::PollEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event);
  return keyCount != 0;
}

bool WindowDevice::KeyWaiting() {
  if (keyCount != 0) return true;
  if (--pollCountdown > 0) return false;
  pollCountdown = PollStride;
  if (!active) return false;
  const long long now = NowNs();
  const bool idle = napWhenIdle && now - lastStride < IdleStrideNs;
  lastStride = now;
  if (!idle && now - lastPump < PumpIntervalNs) return false;
  lastPump = now;
  ++eventPumps;
  PresentIfDue(now, idle);
  if (idle) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, IdleNapMs)) HandleEvent(event);
  }
  PollEvents();
  if (idle) lastStride = NowNs();
  return keyCount != 0;
}

uint8_t WindowDevice::ReadKey() {
  while (keyCount == 0) {
    if (!active) EndProgram(1);
    const long long now = NowNs();
    PresentIfDue(now, true);
    int waitMs = ReadWaitMs;
    if (flashing) waitMs = static_cast<int>(std::clamp((flashEnd - now) / 1'000'000 + 1, 1LL, 1000LL));
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, waitMs)) HandleEvent(event);
    PollEvents();
  }
  const uint8_t key = keys[keyStart];
  keyStart = (keyStart + 1) % static_cast<int>(sizeof keys);
  --keyCount;
  return key;
}

}  // namespace chess::platform
