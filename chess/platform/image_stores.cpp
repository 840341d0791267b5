/*
 * Finds which registered store an image pointer lies in, and from that its remaining bytes or its
 * slot. Registration keeps only views, so the stores must outlive every later query; until then
 * the views are empty and no pointer lies inside them.
 */
#include "platform/image_stores.h"

#include <cstring>
#include <functional>
#include <limits>

#include "platform/stored_image.h"

namespace chess::platform {

namespace {

std::span<const uint8_t> pieceImages;
std::size_t pieceSlotSize = 0;
std::span<const uint8_t> titlePicture;

// Bytes from pointer to the end of store, or 0 when it lies outside.
template <typename Store>
std::size_t BytesLeftIn(const Store& store, const uint8_t* pointer) {
  // The function objects give a total order even for pointers into different arrays, where the
  // built-in < has no specified result.
  std::less_equal<const uint8_t*> notAfter;
  std::less<const uint8_t*> before;
  const uint8_t* begin = store.data();
  const uint8_t* end = begin + store.size();
  if (notAfter(begin, pointer) && before(pointer, end)) return static_cast<std::size_t>(end - pointer);
  return 0;
}

}  // namespace

void RegisterPieceImages(std::span<const uint8_t> store, std::size_t slotSize) {
  pieceImages = store;
  pieceSlotSize = slotSize;
}

void RegisterTitlePicture(std::span<const uint8_t> picture) { titlePicture = picture; }

std::size_t ImageBytesAvailable(const uint8_t* image) {
  if (std::size_t left = BytesLeftIn(pieceImages, image)) return left;
  if (std::size_t left = BytesLeftIn(titlePicture, image)) return left;
  return std::numeric_limits<std::size_t>::max();
}

bool IsTitlePicture(const uint8_t* image) { return !titlePicture.empty() && image == titlePicture.data(); }

int PieceImageIndex(const uint8_t* image) {
  if (pieceSlotSize == 0) return -1;
  if (std::size_t left = BytesLeftIn(pieceImages, image)) {
    std::size_t offset = pieceImages.size() - left;
    // With slots of 100 bytes, offset 300 is slot 3, while offset 350 points into the middle of a
    // slot and gives -1.
    return offset % pieceSlotSize == 0 ? static_cast<int>(offset / pieceSlotSize) : -1;
  }
  // The size from the header is compared first, because memcmp below reads a whole slot's length
  // from image.
  if (ImageSize(ReadImageHeader(image)) != pieceSlotSize) return -1;
  const std::size_t slots = pieceImages.size() / pieceSlotSize;
  for (std::size_t i = 0; i < slots; ++i) {
    if (std::memcmp(image, pieceImages.data() + i * pieceSlotSize, pieceSlotSize) == 0)
      return static_cast<int>(i);
  }
  return -1;
}

}  // namespace chess::platform
