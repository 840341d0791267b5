// Where the 640 x 480 picture stands in the window: scaled by a whole factor,
// centred, black around it.
#pragma once

namespace chess::platform {

struct PicturePlace {
  int factor = 1;
  int x = 0, y = 0, width = 0, height = 0;
};

// The largest whole factor (at least 1) at which the picture fits an output
// of width x height pixels, and the picture's place centred in it.
PicturePlace FitPicture(int width, int height);

// The factor of a new window on a desktop whose usable area is width x
// height: the largest whole factor that fits with room for the window's title
// bar, at least 1.
int StartFactor(int width, int height);

}  // namespace chess::platform
