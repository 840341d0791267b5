/*
 * Turns three environment values into an ordered driver list: it stays empty without a display,
 * puts X11 before Wayland when no driver is named, and otherwise follows the order of the comma
 * list.
 */
#include "platform/window/window_choice.h"

#include <cctype>
#include <string_view>

namespace chess::platform {

namespace {

constexpr const char* X11 = "x11";
constexpr const char* Wayland = "wayland";

bool IsSet(const char* value) { return value != nullptr && value[0] != '\0'; }

// Only name is lowered, so driver must already be in lower case.
bool SameName(std::string_view name, std::string_view driver) {
  if (name.size() != driver.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(name[i])) != driver[i]) return false;
  }
  return true;
}

// Comparing pointers is enough because callers pass only the two constants above. Dropping repeats
// keeps count within the two slots.
void Add(WindowChoice& choice, const char* driver) {
  for (int i = 0; i < choice.count; ++i) {
    if (choice.drivers[i] == driver) return;
  }
  choice.drivers[choice.count++] = driver;
}

}  // namespace

WindowChoice ChooseWindow(const char* display, const char* waylandDisplay, const char* videoDriver) {
  WindowChoice choice;
  if (!IsSet(display) && !IsSet(waylandDisplay)) return choice;
  if (!IsSet(videoDriver)) {
    if (IsSet(display)) Add(choice, X11);
    if (IsSet(waylandDisplay)) Add(choice, Wayland);
    return choice;
  }
  std::string_view names(videoDriver);
  while (!names.empty()) {
    const std::size_t comma = names.find(',');
    const std::string_view name = names.substr(0, comma);
    if (SameName(name, X11)) {
      Add(choice, X11);
    } else if (SameName(name, Wayland)) {
      Add(choice, Wayland);
    } else if (!name.empty()) {
      // One unknown name discards what was collected before it: x11,dummy gives count 0, while the
      // empty name in x11,,wayland is skipped.
      return WindowChoice{};
    }
    names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 1);
  }
  return choice;
}

}  // namespace chess::platform
