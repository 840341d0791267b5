// The keys a device has taken from its host and not yet handed out, in the
// order they were typed.
#pragma once

#include <array>
#include <cstdint>

namespace chess::platform {

class KeyQueue {
 public:
  static constexpr int Capacity = 256;

  bool Empty() const { return count == 0; }
  void Clear() { start = count = 0; }
  // Queues the bytes of one key (two for an extended key); a key typed so far
  // ahead that it does not fit is dropped whole.
  void Push(const uint8_t* key, int length) {
    if (count + length > Capacity) return;
    for (int i = 0; i < length; ++i) keys[(start + count++) % Capacity] = key[i];
  }
  // Precondition: not empty.
  uint8_t Pop() {
    const uint8_t key = keys[start];
    start = (start + 1) % Capacity;
    --count;
    return key;
  }

 private:
  std::array<uint8_t, Capacity> keys{};
  int start = 0;
  int count = 0;
};

}  // namespace chess::platform
