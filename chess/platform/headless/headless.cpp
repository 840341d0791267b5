/*
 * Runs the program without a real screen or keyboard: keys come from a script and the results are
 * read back from screen memory. Use resets everything and makes the device active, so it comes
 * before PushKeys, whose keys it would otherwise erase.
 */
#include "platform/headless/headless.h"

#include "platform/display.h"
#include "platform/dos/open_files.h"
#include "platform/headless/headless_device.h"
#include "platform/keyboard.h"
#include "platform/program_exit.h"
#include "platform/screen_memory.h"

namespace chess::platform {

void HeadlessDevice::Reset() {
  script.clear();
  next = 0;
  scanCodeNext = false;
  bells = 0;
  idleLimit = 0;
  idlePolls = 0;
}

// A 3 that follows a 0 is a scan code, not Control-C, and is left for ReadKey to deliver.
void HeadlessDevice::CheckBreak() {
  if (!scanCodeNext && next < script.size() && static_cast<uint8_t>(script[next]) == KeyBreak) {
    ++next;
    EndProgram(BreakStatus);
  }
}

bool HeadlessDevice::KeyWaiting() {
  CheckBreak();
  if (next < script.size()) {
    idlePolls = 0;
    return true;
  }
  // With a limit of 3, two empty polls answer false and the third adds ESC to the script and
  // answers true.
  if (idleLimit == 0 || ++idlePolls < idleLimit) return false;
  idlePolls = 0;
  script += static_cast<char>(KeyEscape);
  return true;
}

uint8_t HeadlessDevice::ReadKey() {
  CheckBreak();
  if (next >= script.size()) EndProgram(0);
  const uint8_t key = static_cast<uint8_t>(script[next++]);
  // In the pair 0, 0 the second byte is a scan code and does not start another pair.
  scanCodeNext = !scanCodeNext && key == 0;
  return key;
}

// This check counts as a poll too, so it may itself bring on the ESC.
void HeadlessDevice::WaitForKey() {
  if (!KeyWaiting()) EndProgram(0);
}

namespace headless {

void Use() {
  AbandonOpenFiles();
  headlessDevice.Reset();
  ClearScreenMemory();
  MutePixels(false);
  Activate(headlessDevice);
}

void PushKeys(std::string_view keys) { headlessDevice.PushKeys(keys); }

void EscapeAfterIdlePolls(long polls) { headlessDevice.EscapeAfterIdlePolls(polls); }

std::string RowText(int row) {
  std::string text;
  if (row < 1 || row > TextRows) return text;
  for (int column = 1; column <= TextColumns; ++column)
    text += static_cast<char>(TextAt(column, row).character);
  return text;
}

uint8_t CellColour(int column, int row) {
  if (column < 1 || column > TextColumns || row < 1 || row > TextRows) return 0;
  return TextAt(column, row).colour;
}

uint8_t Pixel(int x, int y) {
  if (x < 0 || x >= ScreenWidth || y < 0 || y >= ScreenHeight) return 0;
  return PixelAt(x, y);
}

int BellCount() { return headlessDevice.BellCount(); }

}  // namespace headless

}  // namespace chess::platform
