// Where an image handed to PutImage comes from: the piece image store or the
// title picture that the screen module registers, or elsewhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace chess::platform {

// The stores of the screen module: piece images in slots of slotSize bytes,
// and the title picture. Drawing bounds an image by the store it lies in, and
// the terminal recognises piece images by their slot.
void RegisterPieceImages(std::span<const uint8_t> store, std::size_t slotSize);
void RegisterTitlePicture(std::span<const uint8_t> picture);

// Bytes from image to the end of the store it lies in; SIZE_MAX when it lies
// in no known store (the caller vouches for its size).
std::size_t ImageBytesAvailable(const uint8_t* image);

// Whether image is the start of the registered title picture.
bool IsTitlePicture(const uint8_t* image);

// Slot index of a piece image: by its address in the piece image store, else
// by comparing its bytes with the images of the store; -1 when it is none.
int PieceImageIndex(const uint8_t* image);

}  // namespace chess::platform
