// Where an image handed to PutImage comes from: the piece image store or the
// title picture of the screen module, or elsewhere.
#pragma once

#include <cstddef>
#include <cstdint>

namespace chess::platform {

// Bytes from image to the end of the store it lies in; SIZE_MAX when it lies
// in no known store (the caller vouches for its size).
std::size_t ImageBytesAvailable(const uint8_t* image);

// Index 0..13 of a piece image: by its address in the piece image store, else
// by comparing its bytes with the images of the store; -1 when it is none.
int PieceImageIndex(const uint8_t* image);

}  // namespace chess::platform
