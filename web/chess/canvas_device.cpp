#include "canvas_device.h"

#include <emscripten.h>

#include <algorithm>

#include "canvas_keys.h"
#include "control/record.h"
#include "platform/keyboard.h"
#include "platform/program_exit.h"
#include "platform/screen_memory.h"
#include "platform/vga_palette.h"

// The worker script (chess_worker.js) provides self.chessPage.
EM_JS(void, PageSetPalette, (const uint8_t* rgb),
      { self.chessPage.setPalette(HEAPU8.slice(rgb, rgb + 48)); });
EM_JS(void, PagePresent, (const uint8_t* pixels, int size),
      { self.chessPage.present(HEAPU8.subarray(pixels, pixels + size)); });
EM_JS(int, PageTakeKeys, (uint32_t * entries, int capacity),
      { return self.chessPage.takeKeys(HEAPU32.subarray(entries >> 2, (entries >> 2) + capacity)); });
EM_JS(void, PageSleep, (double timeoutMs), { self.chessPage.sleep(timeoutMs); });
EM_JS(void, PageStoreFiles, (), { self.chessPage.storeFiles(); });
EM_JS(void, PageBell, (), { self.chessPage.bell(); });
EM_JS(void, PageGameState, (int checksum), { self.chessPage.gameState(checksum); });

namespace chess::web {

using platform::frameBuffer;

namespace {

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
  keyStart = keyCount = 0;
  changed = true;
  lastStride = lastPoll = lastPresent = emscripten_get_now();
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
  lastPresent = emscripten_get_now();
}

void CanvasDevice::TakeKeys() {
  uint32_t entries[64];
  const int count = PageTakeKeys(entries, 64);
  for (int i = 0; i < count; ++i) {
    const PcKey key = KeyOfEntry(entries[i]);
    if (key.isBreak) platform::EndProgram(platform::BreakStatus);
    if (keyCount + key.length > static_cast<int>(sizeof keys)) continue;  // typed far ahead: dropped
    for (int b = 0; b < key.length; ++b) keys[(keyStart + keyCount++) % sizeof keys] = key.bytes[b];
  }
}

void CanvasDevice::Sleep(double timeoutMs) {
  if (changed) Present();
  StoreState();
  PageSleep(timeoutMs);
  TakeKeys();
}

bool CanvasDevice::KeyWaiting() {
  if (keyCount != 0) return true;
  if (--pollCountdown > 0) return false;
  pollCountdown = PollStride;
  const double now = emscripten_get_now();
  const bool idle = now - lastStride < IdleStrideMs;
  lastStride = now;
  if (!idle && now - lastPoll < PollIntervalMs) return false;
  lastPoll = now;
  if (idle) {
    Sleep(IdleNapMs);
    lastStride = emscripten_get_now();
  } else {
    if (changed && now - lastPresent >= PresentIntervalMs) Present();
    TakeKeys();
  }
  return keyCount != 0;
}

void CanvasDevice::WaitForKey() {
  TakeKeys();
  while (keyCount == 0) Sleep(ReadWaitMs);
}

uint8_t CanvasDevice::ReadKey() {
  WaitForKey();
  const uint8_t key = keys[keyStart];
  keyStart = (keyStart + 1) % static_cast<int>(sizeof keys);
  --keyCount;
  return key;
}

}  // namespace chess::web
