#include "platform/window/window_scale.h"

#include <algorithm>

#include "platform/display.h"

namespace chess::platform {

namespace {

// Room left for the title bar and frame a window manager adds.
constexpr int DecorationHeight = 48;

}  // namespace

PicturePlace FitPicture(int width, int height) {
  PicturePlace place;
  place.factor = std::max(1, std::min(width / ScreenWidth, height / ScreenHeight));
  place.width = ScreenWidth * place.factor;
  place.height = ScreenHeight * place.factor;
  place.x = (width - place.width) / 2;
  place.y = (height - place.height) / 2;
  return place;
}

int StartFactor(int width, int height) {
  const int fits = std::min(width / ScreenWidth, (height - DecorationHeight) / ScreenHeight);
  return std::max(fits, 1);
}

}  // namespace chess::platform
