#include "platform/window/window_keys.h"

#include <cstring>
#include <span>

#include "platform/keyboard.h"
#include "platform/terminal/key_decoder.h"

namespace chess::platform {

namespace {

WindowKey Plain(uint8_t key) { return {false, 1, {key, 0}}; }
WindowKey Extended(uint8_t code) { return {false, 2, {0, code}}; }

// Scan code of a cursor, editing or function key, 0 for any other key.
uint8_t ScanCode(SDL_Keycode key) {
  switch (key) {
    case SDLK_UP:
      return scan::Up;
    case SDLK_DOWN:
      return scan::Down;
    case SDLK_LEFT:
      return scan::Left;
    case SDLK_RIGHT:
      return scan::Right;
    case SDLK_HOME:
      return scan::Home;
    case SDLK_END:
      return scan::End;
    case SDLK_PAGEUP:
      return scan::PageUp;
    case SDLK_PAGEDOWN:
      return scan::PageDown;
    case SDLK_INSERT:
      return scan::Insert;
    case SDLK_DELETE:
      return scan::Delete;
    case SDLK_F11:
      return scan::F11;
    case SDLK_F12:
      return scan::F12;
    default:
      break;
  }
  if (key >= SDLK_F1 && key <= SDLK_F10) return static_cast<uint8_t>(scan::F1 + (key - SDLK_F1));
  return 0;
}

// Scan code of a keypad key with Num Lock off, 0 for any other key.
uint8_t KeypadScanCode(SDL_Keycode key) {
  switch (key) {
    case SDLK_KP_8:
      return scan::Up;
    case SDLK_KP_2:
      return scan::Down;
    case SDLK_KP_4:
      return scan::Left;
    case SDLK_KP_6:
      return scan::Right;
    case SDLK_KP_7:
      return scan::Home;
    case SDLK_KP_1:
      return scan::End;
    case SDLK_KP_9:
      return scan::PageUp;
    case SDLK_KP_3:
      return scan::PageDown;
    case SDLK_KP_0:
      return scan::Insert;
    case SDLK_KP_PERIOD:
      return scan::Delete;
    default:
      return 0;
  }
}

}  // namespace

WindowKey KeyOfPress(SDL_Keycode key, uint16_t modifiers) {
  const bool control = (modifiers & KMOD_CTRL) != 0;
  const bool alt = (modifiers & (KMOD_ALT | KMOD_MODE)) != 0;
  if (key == SDLK_PAUSE || (control && !alt && key == SDLK_c)) return {true, 0, {0, 0}};
  switch (key) {
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER:
      return Plain(KeyEnter);
    case SDLK_BACKSPACE:
      return Plain(KeyBackspace);
    case SDLK_ESCAPE:
      return Plain(KeyEscape);
    case SDLK_TAB:
      return Plain(9);
    default:
      break;
  }
  if (const uint8_t code = ScanCode(key); code != 0) return Extended(code);
  if ((modifiers & KMOD_NUM) == 0) {
    if (const uint8_t code = KeypadScanCode(key); code != 0) return Extended(code);
  }
  // Control with a letter types its control code, as on the PC; the text
  // event carries no control characters.
  if (control && !alt && key >= SDLK_a && key <= SDLK_z) return Plain(static_cast<uint8_t>(key - SDLK_a + 1));
  return {};
}

int KeysOfText(const char* text, uint8_t* keys, int capacity) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text);
  std::span<const uint8_t> rest(bytes, std::strlen(text));
  int count = 0;
  while (!rest.empty()) {
    const DecodedKey key = DecodeKey(rest, true);
    if (key.consumed == 0) break;
    rest = rest.subspan(key.consumed);
    // Control bytes (which the decoder makes Enter or Backspace) are no text.
    if (key.length == 1 && key.bytes[0] >= 0x20 && count < capacity) keys[count++] = key.bytes[0];
  }
  return count;
}

}  // namespace chess::platform
