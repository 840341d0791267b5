#include "platform/image_stores.h"

#include <cstring>
#include <functional>
#include <limits>

#include "platform/stored_image.h"
#include "screen/pictures.h"

namespace chess::platform {

namespace {

// Bytes from pointer to the end of store, or 0 when it lies outside.
template <typename Store>
std::size_t BytesLeftIn(const Store& store, const uint8_t* pointer) {
  std::less_equal<const uint8_t*> notAfter;
  std::less<const uint8_t*> before;
  const uint8_t* begin = store.data();
  const uint8_t* end = begin + store.size();
  if (notAfter(begin, pointer) && before(pointer, end)) return static_cast<std::size_t>(end - pointer);
  return 0;
}

}  // namespace

std::size_t ImageBytesAvailable(const uint8_t* image) {
  if (std::size_t left = BytesLeftIn(pieceImages, image)) return left;
  if (std::size_t left = BytesLeftIn(titlePicture, image)) return left;
  return std::numeric_limits<std::size_t>::max();
}

int PieceImageIndex(const uint8_t* image) {
  if (std::size_t left = BytesLeftIn(pieceImages, image)) {
    std::size_t offset = pieceImages.size() - left;
    return offset % PieceImageSize == 0 ? static_cast<int>(offset / PieceImageSize) : -1;
  }
  if (ImageSize(ReadImageHeader(image)) != PieceImageSize) return -1;
  for (int i = 0; i < PieceImageCount; ++i) {
    if (std::memcmp(image, pieceImages.data() + i * PieceImageSize, PieceImageSize) == 0) return i;
  }
  return -1;
}

}  // namespace chess::platform
