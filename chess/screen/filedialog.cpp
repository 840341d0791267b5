/*
 * Asks the player for a file name and carries out the file access, reporting failures on the
 * message row. Both name dialogs draw a title, then loop over reading, checking and looking up the
 * name until one is usable or an empty entry cancels. The name they return already has drive and
 * extension, ready to pass to the save or load function.
 */
#include "screen/filedialog.h"

#include <cstdint>

#include "platform/dos/dosfile.h"
#include "platform/keyboard.h"
#include "screen/layout.h"
#include "screen/message.h"
#include "screen/text.h"

namespace chess {

namespace {

constexpr int NameCapacity = 8;

// The dialog's title on the panel row, the rows below it cleared.
void ShowTitle(std::string_view title) {
  GotoCell(2, PanelRow);
  SetTextColour(10);
  WriteText(title);
  SetTextColour(15);
  ClearToLineEnd();
  ClearRows(PanelRow + 1, 3);
}

// Prompts for a name on the row below the title; a full buffer has no NUL.
std::string ReadName() {
  GotoCell(2, PanelRow + 1);
  WriteText("Namen eingeben (ohne Extension): ");
  char buffer[NameCapacity];
  ReadLine(buffer, NameCapacity);
  const std::string_view typed(buffer, NameCapacity);
  // With no NUL in the buffer find returns npos, and substr then keeps all eight characters.
  return std::string(typed.substr(0, typed.find('\0')));
}

// Waits for "j" (true) or "n" (false); every other key is ignored.
bool AskYesNo() {
  for (;;) {
    const uint8_t key = platform::ReadKey();
    if (key == 'j') return true;
    if (key == 'n') return false;
  }
}

}  // namespace

bool IsAcceptableFileName(std::string_view name) {
  if (name.empty() || name.front() == '.') return false;
  for (const char c : name) {
    // Compared unsigned, so letters above 127 pass: byte 0x81 counts as 129, where a signed char
    // would give -127 and fall below 32.
    const auto code = static_cast<uint8_t>(c);
    if (code < 32 || code == 127) return false;
    if (std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) return false;
  }
  return true;
}

std::optional<std::string> AskSaveName(std::string_view title, std::string_view extension) {
  ShowTitle(title);
  for (;;) {
    const std::string typed = ReadName();
    // Must precede the name check, which refuses an empty name as well and would beep instead of
    // cancelling.
    if (typed.empty()) return std::nullopt;
    if (!IsAcceptableFileName(typed)) {
      Beep();
      continue;
    }
    std::string name = "a:" + typed + std::string(extension);
    if (!platform::FileExists(name)) return name;
    Beep();
    GotoCell(2, MessageRow);
    // The literal is split because a hex escape takes every hex digit that follows: unsplit, the
    // "be" would become part of \x9A.
    WriteText(
        "Datei schon vorhanden! \x9A"
        "berschreiben? (j/n)");
    ClearToLineEnd();
    const bool overwrite = AskYesNo();
    GotoCell(2, MessageRow);
    ClearToLineEnd();
    if (overwrite) return name;
  }
}

void SaveOrReport(std::string_view dosName, std::initializer_list<platform::FileBlock> blocks) {
  // A returned string is the failure's message; no value means success.
  if (const std::optional<std::string> failure = platform::SaveFile(dosName, blocks)) FlashMessage(*failure);
}

bool LoadOrReport(std::string_view dosName, std::initializer_list<platform::FileBuffer> buffers) {
  const std::optional<std::string> failure = platform::LoadFile(dosName, buffers);
  if (failure) FlashMessage(*failure);
  return !failure;
}

std::optional<std::string> AskLoadName(std::string_view title, std::string_view extension) {
  ShowTitle(title);
  for (;;) {
    const std::string typed = ReadName();
    // Also removes an earlier "Datei nicht vorhanden!".
    GotoCell(2, MessageRow);
    ClearToLineEnd();
    if (typed.empty()) return std::nullopt;
    if (!IsAcceptableFileName(typed)) {
      Beep();
      continue;
    }
    std::string name = "a:" + typed + std::string(extension);
    if (platform::RegularFileExists(name)) return name;
    Beep();
    GotoCell(2, MessageRow);
    // Stays visible while the next name is typed, since the loop clears the row only after
    // ReadName returns.
    WriteText("Datei nicht vorhanden!");
  }
}

}  // namespace chess
