/*
 * Moves the frame buffer and game state out to the page and brings keys in. Drawing only sets
 * changed; Present hands over the whole buffer and clears the flag. Keys pass from the page
 * through TakeKeys into a queue that ReadKey pops. Sleep joins both directions, showing and
 * storing before it blocks and collecting keys afterwards, so a wait does not hide finished
 * drawing.
 */
#include "canvas_device.h"

#include <emscripten.h>

#include <algorithm>

#include "canvas_keys.h"
#include "control/record.h"
#include "platform/screen_memory.h"
#include "platform/vga_palette.h"

// The worker script (chess_worker.js) provides self.chessPage.
EM_JS(void, PageSetPalette, (const uint8_t* rgb),
      { self.chessPage.setPalette(HEAPU8.slice(rgb, rgb + 48)); });
EM_JS(void, PagePresent, (const uint8_t* pixels, int size),
      { self.chessPage.present(HEAPU8.subarray(pixels, pixels + size)); });
// entries is a byte address, so >> 2 makes it an index of 32-bit words: address 4096 is element
// 1024.
EM_JS(int, PageTakeKeys, (uint32_t * entries, int capacity),
      { return self.chessPage.takeKeys(HEAPU32.subarray(entries >> 2, (entries >> 2) + capacity)); });
EM_JS(void, PageSleep, (double timeoutMs), { self.chessPage.sleep(timeoutMs); });
EM_JS(void, PageStoreFiles, (), { self.chessPage.storeFiles(); });
EM_JS(void, PageBell, (), { self.chessPage.bell(); });
EM_JS(void, PageGameState, (int checksum), { self.chessPage.gameState(checksum); });

namespace chess::web {

using platform::frameBuffer;

namespace {

// The page's clock (milliseconds, in steps of a few microseconds) in
// nanoseconds.
long long NowNs() { return static_cast<long long>(emscripten_get_now() * 1e6); }

// A checksum of the moves of the game record, 0 when it has none: the page
// asks before it is closed while this differs from the game last saved.
int RecordChecksum() {
  if (RecordEnd <= RecordStart) return 0;
  uint32_t sum = 2166136261u;
  const auto mix = [&sum](int value) { sum = (sum ^ static_cast<uint32_t>(value)) * 16777619u; };
  mix(RecordStart);
  mix(RecordEnd);
  for (int i = RecordStart; i < RecordEnd; ++i) {
    const Move& move = GameRecord[i].move;
    mix(move.from);
    mix(move.to);
    mix(move.type);
  }
  // Setting the low bit keeps a record with moves from yielding 0, the value reserved for an empty
  // one: a sum of 8 becomes 9.
  return static_cast<int>(sum | 1);
}

// What the page keeps of the program: the record's checksum and drive A:.
void StoreState() {
  PageGameState(RecordChecksum());
  PageStoreFiles();
}

}  // namespace

void CanvasDevice::Start() {
  uint8_t rgb[48];
  for (int i = 0; i < 16; ++i) {
    rgb[3 * i] = platform::vgaPalette[i].red;
    rgb[3 * i + 1] = platform::vgaPalette[i].green;
    rgb[3 * i + 2] = platform::vgaPalette[i].blue;
  }
  PageSetPalette(rgb);
  keys.Clear();
  changed = true;
  lastPresent = NowNs();
  throttle.Start(lastPresent);
  platform::Activate(*this);
  Present();
}

void CanvasDevice::Restore() {
  if (changed) Present();
  StoreState();
}

void CanvasDevice::Bell() { PageBell(); }

void CanvasDevice::Present() {
  PagePresent(frameBuffer.data(), static_cast<int>(frameBuffer.size()));
  changed = false;
  lastPresent = NowNs();
}

void CanvasDevice::TakeKeys() {
  uint32_t entries[64];
  const int count = PageTakeKeys(entries, 64);
  for (int i = 0; i < count; ++i) {
    const PcKey key = KeyOfEntry(entries[i]);
    keys.Push(key.bytes, key.length);
  }
}

void CanvasDevice::Sleep(double timeoutMs) {
  if (changed) Present();
  StoreState();
  PageSleep(timeoutMs);
  TakeKeys();
}

bool CanvasDevice::KeyWaiting() {
  if (!keys.Empty()) return true;
  // Returns before the clock or the ring is touched; a key already sent is left for a later poll.
  if (!throttle.StrideEnds()) return false;
  const long long now = NowNs();
  switch (throttle.Due(now, true)) {
    case platform::PollThrottle::Look::Not:
      return false;
    case platform::PollThrottle::Look::Idle:
      Sleep(platform::PollThrottle::IdleNapMs);
      // now is stale after the nap, so the clock is read again.
      throttle.Slept(NowNs());
      break;
    case platform::PollThrottle::Look::Busy:
      // A change 10 ms after the last present stays flagged, for a later poll or Sleep to show.
      if (changed && now - lastPresent >= PresentIntervalNs) Present();
      TakeKeys();
      break;
  }
  return !keys.Empty();
}

void CanvasDevice::WaitForKey() {
  // Taking keys first lets one already sent return without sleeping; a Sleep that times out with
  // no key just goes round again.
  TakeKeys();
  while (keys.Empty()) Sleep(ReadWaitMs);
}

uint8_t CanvasDevice::ReadKey() {
  WaitForKey();
  return keys.Pop();
}

}  // namespace chess::web
