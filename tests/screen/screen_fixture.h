// Shared set-up of the screen tests: the headless device with the picture
// files loaded, and readers for stored images and rows of text.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "support/chess_test_support.h"

namespace screentest {

using namespace chess::testsupport;

// Colour of pixel (x, y) of a stored image.
uint8_t ImagePixel(const uint8_t* image, int x, int y);

// Headless device, pictures loaded, white text, cursor at (1, 1).
class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override;
};

}  // namespace screentest
