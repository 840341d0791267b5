// The published default palettes of common terminals, and how each of them
// shows a colour that a program asks for, in 16 ANSI colours or in 24-bit
// colour. Used to check that text stays legible wherever it is shown.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "platform/vga_palette.h"

namespace chess::platform::testing {

using Palette = std::array<uint32_t, 16>;  // 0xRRGGBB by ANSI number

// How a terminal turns a 24-bit request into what it shows.
enum class TrueColourHandling {
  Exact,             // shown as asked (xterm, VTE)
  Nearest256,        // the nearest of the 256-colour palette, as tmux does for a terminal without RGB
  LinuxConsoleRule,  // the Linux console's reduction to its 16 colours
};

struct TerminalModel {
  std::string_view name;
  Palette palette;
  bool brightBackgrounds;  // false: a bright background (100..107) shows as the normal one
  TrueColourHandling trueColour;
};

inline constexpr TerminalModel terminalModels[] = {
    {"xterm",
     {0x000000, 0xCD0000, 0x00CD00, 0xCDCD00, 0x0000EE, 0xCD00CD, 0x00CDCD, 0xE5E5E5, 0x7F7F7F, 0xFF0000,
      0x00FF00, 0xFFFF00, 0x5C5CFF, 0xFF00FF, 0x00FFFF, 0xFFFFFF},
     true,
     TrueColourHandling::Exact},
    {"VTE built-in",
     {0x000000, 0xC00000, 0x00C000, 0xC0C000, 0x0000C0, 0xC000C0, 0x00C0C0, 0xC0C0C0, 0x3F3F3F, 0xFF3F3F,
      0x3FFF3F, 0xFFFF3F, 0x3F3FFF, 0xFF3FFF, 0x3FFFFF, 0xFFFFFF},
     true,
     TrueColourHandling::Exact},
    {"GNOME Terminal Tango",
     {0x2E3436, 0xCC0000, 0x4E9A06, 0xC4A000, 0x3465A4, 0x75507B, 0x06989A, 0xD3D7CF, 0x555753, 0xEF2929,
      0x8AE234, 0xFCE94F, 0x729FCF, 0xAD7FA8, 0x34E2E2, 0xEEEEEC},
     true,
     TrueColourHandling::Exact},
    {"GNOME Terminal GNOME",
     {0x171421, 0xC01C28, 0x26A269, 0xA2734C, 0x12488B, 0xA347BA, 0x2AA1B3, 0xD0CFCC, 0x5E5C64, 0xF66151,
      0x33D17A, 0xE9AD0C, 0x2A7BDE, 0xC061CB, 0x33C7DE, 0xFFFFFF},
     true,
     TrueColourHandling::Exact},
    {"Linux console",
     {0x000000, 0xAA0000, 0x00AA00, 0xAA5500, 0x0000AA, 0xAA00AA, 0x00AAAA, 0xAAAAAA, 0x555555, 0xFF5555,
      0x55FF55, 0xFFFF55, 0x5555FF, 0xFF55FF, 0x55FFFF, 0xFFFFFF},
     false,
     TrueColourHandling::LinuxConsoleRule},
    {"tmux",
     {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0, 0x808080, 0xFF0000,
      0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF},
     true,
     TrueColourHandling::Nearest256},
};

inline constexpr uint32_t Pack(const Rgb& rgb) {
  return uint32_t(rgb.red) << 16 | uint32_t(rgb.green) << 8 | rgb.blue;
}

// An ANSI colour as the terminal shows it.
inline uint32_t ShownAnsi(const TerminalModel& terminal, int ansi, bool background) {
  if (background && !terminal.brightBackgrounds) ansi &= 7;
  return terminal.palette[ansi & 15];
}

// The 256-colour entry tmux picks for an RGB colour, as its RGB.
inline uint32_t Nearest256(const Rgb& c) {
  constexpr int levels[6] = {0x00, 0x5F, 0x87, 0xAF, 0xD7, 0xFF};
  const auto cube = [](int v) { return v < 48 ? 0 : v < 114 ? 1 : (v - 35) / 40; };
  const int r = levels[cube(c.red)], g = levels[cube(c.green)], b = levels[cube(c.blue)];
  const auto distance = [&](int x, int y, int z) {
    return (x - c.red) * (x - c.red) + (y - c.green) * (y - c.green) + (z - c.blue) * (z - c.blue);
  };
  const int average = (c.red + c.green + c.blue) / 3;
  const int greyIndex = average > 238 ? 23 : (average - 3) / 10;
  const int grey = 8 + 10 * greyIndex;
  if (!(r == c.red && g == c.green && b == c.blue) && distance(grey, grey, grey) < distance(r, g, b))
    return uint32_t(grey) * 0x010101;
  return uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}

// The Linux console keeps 16 colours: a foreground channel counts when it is
// above half the largest, bright when the largest is above 0xAA (a grey up to
// 0x55 becomes bright black); a background channel counts from 0x80, never
// bright.
inline uint32_t LinuxConsoleColour(const TerminalModel& terminal, const Rgb& c, bool background) {
  constexpr int ansiOfVga[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  int vga = 0;
  bool bright = false;
  if (background) {
    vga = (c.red & 0x80 ? 4 : 0) | (c.green & 0x80 ? 2 : 0) | (c.blue & 0x80 ? 1 : 0);
  } else {
    const int largest = std::max({c.red, c.green, c.blue});
    vga = (c.red > largest / 2 ? 4 : 0) | (c.green > largest / 2 ? 2 : 0) | (c.blue > largest / 2 ? 1 : 0);
    if (vga == 7 && largest <= 0x55) {
      vga = 0;
      bright = true;
    } else {
      bright = largest > 0xAA;
    }
  }
  return terminal.palette[ansiOfVga[vga] + (bright ? 8 : 0)];
}

inline uint32_t ShownTrueColour(const TerminalModel& terminal, const Rgb& c, bool background) {
  switch (terminal.trueColour) {
    case TrueColourHandling::Exact:
      return Pack(c);
    case TrueColourHandling::Nearest256:
      return Nearest256(c);
    case TrueColourHandling::LinuxConsoleRule:
      return LinuxConsoleColour(terminal, c, background);
  }
  return Pack(c);
}

// Relative luminance and contrast ratio of two colours, as accessibility
// guidelines define them.
inline double Luminance(uint32_t rgb) {
  const auto linear = [](uint32_t channel) {
    const double v = channel / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(rgb >> 16 & 0xFF) + 0.7152 * linear(rgb >> 8 & 0xFF) + 0.0722 * linear(rgb & 0xFF);
}

inline double ContrastRatio(uint32_t a, uint32_t b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace chess::platform::testing
