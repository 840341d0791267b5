/*
 * Shows the screen memory in an SDL window and queues the window's key presses for the program.
 * The drawing calls only widen a range of changed columns per band of rows; Present later reads
 * the pixels themselves, scales them into the window surface and sends the touched rectangles.
 * Window events, delayed presents and the end of a flash are handled inside KeyWaiting and
 * ReadKey, so the window stands still while the program calls neither.
 */
#include "platform/window/window_device.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "platform/image_stores.h"
#include "platform/keyboard.h"
#include "platform/program_exit.h"
#include "platform/screen_memory.h"
#include "platform/stored_image.h"
#include "platform/vga_palette.h"
#include "platform/window/window_keys.h"
#include "platform/window/window_scale.h"
#include "platform/window/window_x_errors.h"

namespace chess::platform {

namespace {

constexpr const char* Title = "chess";
constexpr int MaxTextKeys = 32;
constexpr int ReadWaitMs = 500;

long long NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Draws screen pixels left..right of rows top..bottom into the surface, each
// as a square of place.factor pixels of its colour (colour ^ flip); the
// rectangle lies in the visible part of the picture.
template <int PixelBytes>
void DrawScaled(SDL_Surface* surface, const std::array<uint32_t, 16>& colours, uint8_t flip,
                const PicturePlace& place, int left, int right, int top, int bottom) {
  const int factor = place.factor;
  const std::size_t length = static_cast<std::size_t>(right - left + 1) * factor * PixelBytes;
  for (int y = top; y <= bottom; ++y) {
    uint8_t* row = static_cast<uint8_t*>(surface->pixels) + (place.y + y * factor) * surface->pitch +
                   (place.x + left * factor) * PixelBytes;
    uint8_t* out = row;
    for (int x = left; x <= right; ++x) {
      // A flip of 15 inverts the colour number, not the RGB value: 0 becomes 15 and 1 becomes 14.
      const uint32_t colour = colours[(PixelAt(x, y) ^ flip) & 15];
      for (int i = 0; i < factor; ++i, out += PixelBytes) std::memcpy(out, &colour, PixelBytes);
    }
    // Only the first surface row is built pixel by pixel; the other factor - 1 rows are copies of
    // it.
    for (int i = 1; i < factor; ++i) std::memcpy(row + i * surface->pitch, row, length);
  }
}

// The first and last screen pixel of a range whose squares lie wholly inside
// 0..size-1 of the surface when the picture starts at offset.
void VisibleRange(int offset, int factor, int size, int& first, int& last) {
  // The offset is negative when the picture is larger than the surface. With offset -5, factor 2
  // and size 100, first becomes 3 (its square starts at 1, that of pixel 2 at -1) and last becomes
  // 51, covering 97 and 98.
  first = std::max(first, (-offset + factor - 1) / factor);
  last = std::min(last, (size - offset) / factor - 1);
}

}  // namespace

WindowDevice::~WindowDevice() { Restore(); }

bool WindowDevice::Start(const WindowChoice& choice) {
  for (int i = 0; i < choice.count; ++i) {
    if (!Open(choice.drivers[i])) continue;
    // Present returns at once while active is false, so this must come before the first showing.
    // The null surface below makes that showing map the palette and draw everything.
    active = true;
    keys.Clear();
    surface = nullptr;
    MarkAllChanged();
    windowStale = true;
    flashing = false;
    throttle.Start(NowNs());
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
  // Override priority lets this driver win over an SDL_VIDEODRIVER set in the environment. The
  // hints have to be set before the video subsystem starts.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
  // X11 takes the surface's changed rectangles straight (shared memory); a
  // GL texture in between costs a whole-window redraw for every change.
  // Wayland has only the texture.
  const bool x11 = SDL_strcasecmp(driver, "x11") == 0;
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, x11 ? "0" : "1");
  if (x11) InstallXErrorHandler();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Close();
    return false;
  }
  const char* current = SDL_GetCurrentVideoDriver();
  if (current == nullptr || SDL_strcasecmp(current, driver) != 0) {
    Close();
    return false;
  }
  // These bounds stay in use when SDL cannot tell the usable area of the display.
  SDL_Rect usable{0, 0, 2 * ScreenWidth, 2 * ScreenHeight + 100};
  SDL_GetDisplayUsableBounds(0, &usable);
  factor = StartFactor(usable.w, usable.h);
  window = SDL_CreateWindow(Title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ScreenWidth * factor,
                            ScreenHeight * factor, SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
  // The surface is asked for here as a test, so that a driver that opens a window but cannot give
  // it a surface counts as failed and Start tries the next.
  if (window == nullptr || SDL_GetWindowSurface(window) == nullptr) {
    Close();
    return false;
  }
  SDL_SetWindowMinimumSize(window, ScreenWidth, ScreenHeight);
  SDL_StartTextInput();
  return true;
}

// An X error from here on cannot change the status the program ends with.
void WindowDevice::Close() {
  // The order matters: X errors are ignored before anything is torn down, and the handler goes
  // only after SDL_Quit. The tone closes its device while SDL is still up. The surface belongs to
  // the window, so its pointer is just dropped. Open also calls this after a partial start, when
  // window may be null.
  IgnoreXErrors();
  tone.Close();
  if (window != nullptr) SDL_DestroyWindow(window);
  window = nullptr;
  surface = nullptr;
  SDL_Quit();
  RemoveXErrorHandler();
}

void WindowDevice::Restore() {
  if (!active) return;
  active = false;
  Close();
}

void WindowDevice::MarkChanged(int left, int top, int right, int bottom) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, ScreenWidth - 1);
  bottom = std::min(bottom, ScreenHeight - 1);
  if (left > right || top > bottom) return;
  // A band holds a single range, so separate changes in it merge: columns 0..7 and 600..607 become
  // 0..607. Rows are widened to whole bands when drawn.
  for (int band = top / BandHeight; band <= bottom / BandHeight; ++band) {
    changedLeft[band] = std::min(changedLeft[band], left);
    changedRight[band] = std::max(changedRight[band], right);
  }
  pictureChanged = true;
}

void WindowDevice::ImagePut(int x, int y, const uint8_t* image, bool) {
  if (ImageBytesAvailable(image) < 4) return;
  const ImageHeader header = ReadImageHeader(image);
  // An image without rows or bytes gives a right or bottom edge before its left or top one, which
  // MarkChanged ignores.
  MarkChanged(x, y, x + header.bytesPerRow * 8 - 1, y + header.rows - 1);
}

void WindowDevice::RectangleDrawn(int left, int top, int right, int bottom) {
  MarkChanged(left, top, right, bottom);
}

void WindowDevice::CellDrawn(int column, int row) {
  MarkChanged((column - 1) * CellWidth, (row - 1) * CellHeight, column * CellWidth - 1, row * CellHeight - 1);
}

int WindowDevice::DrawChanges(SDL_Surface* target, SDL_Rect* changed) {
  const PicturePlace place = FitPicture(target->w, target->h);
  const uint8_t flip = flashing ? 15 : 0;
  const int pixelBytes = target->format->BytesPerPixel;
  int count = 0;
  for (int band = 0; band < Bands; ++band) {
    int left = changedLeft[band], right = changedRight[band];
    int top = band * BandHeight, bottom = top + BandHeight - 1;
    // These values mark the band as unchanged, and the next mark replaces both through min and
    // max. The band is reset even if nothing of it is visible, because a resized surface has
    // everything marked again.
    changedLeft[band] = ScreenWidth;
    changedRight[band] = -1;
    VisibleRange(place.x, place.factor, target->w, left, right);
    VisibleRange(place.y, place.factor, target->h, top, bottom);
    if (left > right || top > bottom) continue;
    switch (pixelBytes) {
      case 4:
        DrawScaled<4>(target, colours, flip, place, left, right, top, bottom);
        break;
      case 3:
        DrawScaled<3>(target, colours, flip, place, left, right, top, bottom);
        break;
      case 2:
        DrawScaled<2>(target, colours, flip, place, left, right, top, bottom);
        break;
      default:
        DrawScaled<1>(target, colours, flip, place, left, right, top, bottom);
        break;
    }
    // The rectangle is in window pixels: columns 8..15 at factor 2 with place.x 10 start at 26 and
    // are 16 wide.
    changed[count++] = SDL_Rect{place.x + left * place.factor, place.y + top * place.factor,
                                (right - left + 1) * place.factor, (bottom - top + 1) * place.factor};
  }
  pictureChanged = false;
  return count;
}

// A new or resized surface is cleared to black and gets the whole picture.
void WindowDevice::Present() {
  if (!active) return;
  // SDL may replace the surface when the window is resized, which makes the old pointer invalid,
  // so it is fetched for each showing. If there is none, the marks stay for the next try.
  SDL_Surface* target = SDL_GetWindowSurface(window);
  if (target == nullptr) return;
  if (target != surface || target->w != surfaceWidth || target->h != surfaceHeight) {
    surface = target;
    surfaceWidth = target->w;
    surfaceHeight = target->h;
    for (std::size_t i = 0; i < colours.size(); ++i)
      colours[i] = SDL_MapRGB(target->format, vgaPalette[i].red, vgaPalette[i].green, vgaPalette[i].blue);
    SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
    MarkAllChanged();
    // The changed rectangles cover only the picture; the black margins reach the window only
    // through a full update.
    windowStale = true;
  }
  factor = FitPicture(target->w, target->h).factor;
  std::array<SDL_Rect, Bands> changed;
  if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
  const int count = DrawChanges(target, changed.data());
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  if (windowStale) {
    SDL_UpdateWindowSurface(window);
  } else if (count > 0) {
    SDL_UpdateWindowSurfaceRects(window, changed.data(), count);
  }
  windowStale = false;
  lastPresent = NowNs();
  ++presents;
}

void WindowDevice::PresentIfDue(long long now, bool idle) {
  if (flashing && now >= flashEnd) {
    flashing = false;
    MarkAllChanged();
  }
  if (!pictureChanged && !windowStale) return;
  // While the program is busy, changes gather until the interval has passed; an idle program has
  // its last picture shown without delay.
  if (idle || now - lastPresent >= PresentIntervalNs) Present();
}

void WindowDevice::Bell() {
  // The picture flashes only when the tone cannot be played. Another such bell during a flash
  // extends it.
  if (!active || tone.Play()) return;
  flashing = true;
  flashEnd = NowNs() + FlashNs;
  MarkAllChanged();
}

void WindowDevice::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      // No break follows, so EndProgram must not return.
      EndProgram(0);
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) EndProgram(0);
      windowStale = true;
      break;
    case SDL_KEYDOWN: {
      // A key that types a character raises both a key press and a text event, and both cases push
      // bytes. KeyOfPress and KeysOfText must therefore never both answer for the same key.
      const WindowKey key = KeyOfPress(event.key.keysym.sym, event.key.keysym.mod);
      if (key.isBreak) EndProgram(BreakStatus);
      keys.Push(key.bytes, key.length);
      break;
    }
    case SDL_TEXTINPUT: {
      uint8_t typed[MaxTextKeys];
      const int count = KeysOfText(event.text.text, typed, MaxTextKeys);
      keys.Push(typed, count);
      break;
    }
    default:
      break;
  }
}

bool WindowDevice::PollEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event);
  return !keys.Empty();
}

bool WindowDevice::KeyWaiting() {
  if (!keys.Empty()) return true;
  // The cheap tests come first: a call within a stride returns before the clock is read or SDL is
  // asked.
  if (!throttle.StrideEnds()) return false;
  if (!active) return false;
  const long long now = NowNs();
  const PollThrottle::Look look = throttle.Due(now, napWhenIdle);
  if (look == PollThrottle::Look::Not) return false;
  const bool idle = look == PollThrottle::Look::Idle;
  ++eventPumps;
  // Changes are shown before the nap below, which would otherwise hold them back.
  PresentIfDue(now, idle);
  if (idle) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, PollThrottle::IdleNapMs)) HandleEvent(event);
  }
  // The wait hands over one event at most; the rest of the queue is emptied here.
  PollEvents();
  if (idle) throttle.Slept(NowNs());
  return !keys.Empty();
}

uint8_t WindowDevice::ReadKey() {
  while (keys.Empty()) {
    // Without a window no further key can arrive, so the program ends instead of waiting forever.
    // Keys already queued are still handed out first, by the loop's test.
    if (!active) EndProgram(1);
    const long long now = NowNs();
    PresentIfDue(now, true);
    int waitMs = ReadWaitMs;
    // The wait is cut short so that the flash ends on time. With 40.5 ms left it is 41 ms; the
    // added 1 makes up for the division rounding down, which would wake the loop too early.
    if (flashing) waitMs = static_cast<int>(std::clamp((flashEnd - now) / 1'000'000 + 1, 1LL, 1000LL));
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, waitMs)) HandleEvent(event);
    PollEvents();
  }
  return keys.Pop();
}

}  // namespace chess::platform
