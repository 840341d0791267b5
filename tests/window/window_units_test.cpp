// The window device's pure parts: keys of key presses and typed text, the
// choice between window and terminal, and the picture's scale and place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/window/window_choice.h"
#include "platform/window/window_keys.h"
#include "platform/window/window_scale.h"

namespace chess::platform {
namespace {

// Takes only the first length bytes, so a press that yields no key equals an empty list.
std::vector<int> Bytes(const WindowKey& key) { return std::vector<int>(key.bytes, key.bytes + key.length); }

TEST(WindowKeys, PressesGiveThePcKeys) {
  struct Case {
    SDL_Keycode key;
    uint16_t modifiers;
    std::vector<int> bytes;
  };
  // Cursor and function keys give 0 and a scan code, and keypad keys do so only without Num Lock.
  // Plain letters give nothing here, since they arrive as typed text, which KeysOfText handles.
  // Control with a letter gives its place in the alphabet, 1 for A and 26 for Z, but Control with
  // the right Alt, as AltGr may report itself, gives neither a byte nor a break.
  const Case cases[] = {
      {SDLK_RETURN, 0, {13}},
      {SDLK_KP_ENTER, KMOD_NUM, {13}},
      {SDLK_BACKSPACE, 0, {8}},
      {SDLK_ESCAPE, 0, {27}},
      {SDLK_TAB, 0, {9}},
      {SDLK_UP, 0, {0, 72}},
      {SDLK_DOWN, 0, {0, 80}},
      {SDLK_LEFT, 0, {0, 75}},
      {SDLK_RIGHT, KMOD_SHIFT, {0, 77}},
      {SDLK_HOME, 0, {0, 71}},
      {SDLK_END, 0, {0, 79}},
      {SDLK_PAGEUP, 0, {0, 73}},
      {SDLK_PAGEDOWN, 0, {0, 81}},
      {SDLK_INSERT, 0, {0, 82}},
      {SDLK_DELETE, 0, {0, 83}},
      {SDLK_F1, 0, {0, 59}},
      {SDLK_F10, 0, {0, 68}},
      {SDLK_F11, 0, {0, 133}},
      {SDLK_F12, 0, {0, 134}},
      {SDLK_KP_8, 0, {0, 72}},
      {SDLK_KP_PERIOD, 0, {0, 83}},
      {SDLK_KP_8, KMOD_NUM, {}},
      {SDLK_a, 0, {}},
      {SDLK_a, KMOD_SHIFT, {}},
      {SDLK_LSHIFT, KMOD_SHIFT, {}},
      {SDLK_a, KMOD_LCTRL, {1}},
      {SDLK_z, KMOD_RCTRL, {26}},
      {SDLK_c, KMOD_LCTRL | KMOD_RALT, {}},
  };
  for (const Case& c : cases) {
    const WindowKey key = KeyOfPress(c.key, c.modifiers);
    EXPECT_FALSE(key.isBreak) << SDL_GetKeyName(c.key);
    EXPECT_EQ(Bytes(key), c.bytes) << SDL_GetKeyName(c.key) << " with modifiers " << c.modifiers;
  }
}

// Either Control key turns C into a break, with Shift held or not, and Pause is one with or
// without Control. The last line makes sure that a plain C is none.
TEST(WindowKeys, ControlCAndPauseBreak) {
  EXPECT_TRUE(KeyOfPress(SDLK_c, KMOD_LCTRL).isBreak);
  EXPECT_TRUE(KeyOfPress(SDLK_c, KMOD_RCTRL | KMOD_SHIFT).isBreak);
  EXPECT_TRUE(KeyOfPress(SDLK_PAUSE, 0).isBreak);
  EXPECT_TRUE(KeyOfPress(SDLK_PAUSE, KMOD_LCTRL).isBreak);
  EXPECT_FALSE(KeyOfPress(SDLK_c, 0).isBreak);
}

TEST(WindowKeys, TextBecomesCodePageBytes) {
  struct Case {
    const char* text;
    std::string keys;
  };
  // Each UTF-8 sequence becomes one code page byte, so C3 A4 turns into 84. A character that has
  // no byte is left out while its neighbours stay. The literal with the trailing b is split
  // because the hex escape would otherwise take the b as another digit.
  const Case cases[] = {
      {"e", "e"},
      {"E2e4", "E2e4"},
      {"\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x84\xC3\x96\xC3\x9C\xC3\x9F",
       "\x84\x94\x81\x8E\x99\x9A\xE1"},  // äöüÄÖÜß
      {"\xE2\x82\xAC", ""},              // the euro sign is not in the code page
      {"a\xE2\x82\xAC"
       "b",
       "ab"},
      {"\x7F\x1B\r", ""},  // control characters are no text
      {"\xC3", ""},        // a cut-off sequence
      {"", ""},
  };
  for (const Case& c : cases) {
    uint8_t keys[32];
    const int count = KeysOfText(c.text, keys, 32);
    // The length comes from the returned count, so the test does not rely on a terminating zero.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(keys), count), c.keys) << c.text;
  }
  // With room for two bytes the conversion stops there and keeps the first characters, not the
  // last.
  uint8_t two[2];
  EXPECT_EQ(KeysOfText("abcd", two, 2), 2);
  EXPECT_EQ(two[1], 'b');
}

// Entries of the array from count onwards are not part of the choice and are left out.
std::vector<std::string> Drivers(const WindowChoice& choice) {
  return std::vector<std::string>(choice.drivers.begin(), choice.drivers.begin() + choice.count);
}

TEST(WindowChoice, DesktopVariablesAndTheDriverVariable) {
  struct Case {
    const char* display;
    const char* wayland;
    const char* driver;
    std::vector<std::string> drivers;
  };
  using V = std::vector<std::string>;
  // The two desktop variables decide whether there is a window at all; the driver variable alone
  // opens none. When it is set and not empty, it gives the drivers and their order, in any letter
  // case and with repeats dropped. One unsuitable name empties the whole list, as "x11,dummy"
  // shows.
  const Case cases[] = {
      {nullptr, nullptr, nullptr, V{}},
      {"", "", nullptr, V{}},          // empty DISPLAY: the terminal
      {nullptr, nullptr, "x11", V{}},  // no desktop at all
      {":0", nullptr, nullptr, V{"x11"}},
      {nullptr, "wayland-0", nullptr, V{"wayland"}},
      {":0", "wayland-0", nullptr, V{"x11", "wayland"}},
      {":0", nullptr, "", V{"x11"}},
      {":0", "wayland-0", "wayland", V{"wayland"}},
      {":0", nullptr, "X11", V{"x11"}},
      {":0", "wayland-0", "wayland,x11", V{"wayland", "x11"}},
      {":0", nullptr, "x11,x11", V{"x11"}},
      {":0", nullptr, "dummy", V{}},  // never a driver that shows nothing
      {":0", nullptr, "offscreen", V{}},
      {":0", nullptr, "x11,dummy", V{}},
      {":0", nullptr, "kmsdrm", V{}},
  };
  for (const Case& c : cases) {
    // A null pointer must not be streamed as text, so unset variables print as "-".
    EXPECT_EQ(Drivers(ChooseWindow(c.display, c.wayland, c.driver)), c.drivers)
        << (c.display ? c.display : "-") << " " << (c.wayland ? c.wayland : "-") << " "
        << (c.driver ? c.driver : "-");
  }
}

TEST(WindowScale, LargestWholeFactorCentred) {
  struct Case {
    int width, height;
    PicturePlace place;
  };
  // The tighter side sets the factor: 1279 x 960 misses the width for 2 by one pixel, so it gets 1
  // with x = (1279 - 640) / 2 = 319 and y = (960 - 480) / 2 = 240. For 2000 x 1500 the factor is 3
  // and the margins are 40 and 30.
  const Case cases[] = {
      {640, 480, {1, 0, 0, 640, 480}},       {1280, 960, {2, 0, 0, 1280, 960}},
      {1390, 1000, {2, 55, 20, 1280, 960}},  {1279, 960, {1, 319, 240, 640, 480}},
      {1920, 1080, {2, 320, 60, 1280, 960}}, {2000, 1500, {3, 40, 30, 1920, 1440}},
      {700, 500, {1, 30, 10, 640, 480}},
  };
  for (const Case& c : cases) {
    const PicturePlace place = FitPicture(c.width, c.height);
    EXPECT_EQ(place.factor, c.place.factor) << c.width << " x " << c.height;
    EXPECT_EQ(place.x, c.place.x) << c.width << " x " << c.height;
    EXPECT_EQ(place.y, c.place.y) << c.width << " x " << c.height;
    EXPECT_EQ(place.width, c.place.width) << c.width << " x " << c.height;
    EXPECT_EQ(place.height, c.place.height) << c.width << " x " << c.height;
  }
  // Unlike FitPicture, the starting factor needs height to spare: at 3840 x 1950, factor 4 would
  // take 1920 lines and leave only 30, while 1920 x 1040 keeps 80 beside factor 2. The result is 1
  // even where the picture does not fit.
  EXPECT_EQ(StartFactor(1400, 1100), 2);
  EXPECT_EQ(StartFactor(3840, 2160), 4);
  EXPECT_EQ(StartFactor(3840, 1950), 3);  // 4 would leave no room for the title bar
  EXPECT_EQ(StartFactor(2560, 1440), 2);
  EXPECT_EQ(StartFactor(1920, 1040), 2);
  EXPECT_EQ(StartFactor(1366, 768), 1);
  EXPECT_EQ(StartFactor(1280, 960), 1);  // no room for the title bar
  EXPECT_EQ(StartFactor(600, 400), 1);
}

}  // namespace
}  // namespace chess::platform
