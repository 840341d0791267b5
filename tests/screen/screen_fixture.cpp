/*
 * Reads single pixels out of stored planar images and brings each screen test to the same starting
 * state.
 */
#include "screen_fixture.h"

#include "control/program_state.h"
#include "platform/headless/headless.h"
#include "screen/pictures.h"
#include "screen/text.h"

namespace screentest {

// After a four-byte header come four bit planes, plane 3 first, each holding all rows. With 36
// rows of 7 bytes, row 1 of plane 2 starts at 4 + (36 + 1) * 7 = 263.
uint8_t ImagePixel(const uint8_t* image, int x, int y) {
  const int rows = image[0] | image[1] << 8;
  const int bytesPerRow = image[2];
  const int byte = x / 8;
  const uint8_t bit = static_cast<uint8_t>(0x80 >> (x % 8));
  uint8_t colour = 0;
  for (int plane = 3; plane >= 0; --plane) {
    const int offset = 4 + ((3 - plane) * rows + y) * bytesPerRow + byte;
    if ((image[offset] & bit) != 0) colour |= static_cast<uint8_t>(1 << plane);
  }
  return colour;
}

void ScreenTest::SetUp() {
  chess::platform::headless::Use();
  chess::ResetProgramState();
  chess::LoadScreenData();
}

}  // namespace screentest
