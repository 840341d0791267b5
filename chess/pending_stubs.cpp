// Temporary weak definitions of operations whose modules are still being
// written, so that every module links and can be tested on its own. A real
// definition always replaces these. This file goes once all modules exist.
#include <optional>
#include <string>

#include "board/attack.h"
#include "board/captures.h"
#include "board/makemove.h"
#include "board/movegen.h"
#include "board/repetition.h"
#include "control/computermove.h"
#include "control/gameend.h"
#include "control/legality.h"
#include "control/mainloop.h"
#include "control/moveentry.h"
#include "control/record.h"
#include "platform/display.h"
#include "platform/dosfile.h"
#include "platform/keyboard.h"
#include "platform/program_exit.h"
#include "platform/startup.h"
#include "screen/checkposition.h"
#include "screen/diagram.h"
#include "screen/filedialog.h"
#include "screen/gamefile.h"
#include "screen/layout.h"
#include "screen/panel.h"
#include "screen/pictures.h"
#include "screen/positionfile.h"
#include "screen/setup.h"
#include "screen/text.h"
#include "search/search.h"

// The linker lets a normal definition override a weak one instead of reporting a duplicate symbol.
// The parameter types must match the header exactly, because a different signature would be
// another overload and leave the declared function undefined.
#define PENDING __attribute__((weak))

namespace chess {
// Clears the list and both counters, so a caller sees a position without moves and not the results
// of an earlier call.
PENDING void GenerateMoves(MoveList& list, int16_t& count, int16_t& kingMoveCount) {
  list = {};
  count = 0;
  kingMoveCount = 0;
}
PENDING void GenerateCaptures(MoveList& list, int16_t& count) {
  list = {};
  count = 0;
}
PENDING bool IsAttacked(int16_t, uint8_t) { return false; }
// The board is left alone and undo gets defined contents, so a make and unmake pair leaves the
// position unchanged.
PENDING void MakeMove(const Move&, UndoRecord& undo) { undo = {}; }
PENDING void UnmakeMove(const Move&, const UndoRecord&) {}
PENDING bool repeat() { return false; }

PENDING void SetLevel() {}
PENDING void ComputerMove() {}
PENDING void ShiftMainLine() {}
PENDING void ShiftKillers() {}
PENDING void SaveRootState() {}
PENDING void RestoreRootState() {}
PENDING void ShowGameEnd() {}
PENDING void checkmoves() {}
PENDING void TryMove(const Move&) {}
PENDING void UntryMove(const Move&) {}
PENDING void RunProgram() {}
// Returns without reading, so InputLine and the entered squares keep their former contents.
PENDING void InputMove() {}
PENDING int16_t MatchMove(int16_t, int16_t) { return 255; }
PENDING void PlayMove(Move) {}
PENDING void TakeBackMove() {}

PENDING std::optional<int16_t> CheckPosition() { return std::nullopt; }
PENDING void DeriveCastlingRights() {}
PENDING void SaveAsciiDiagram() {}
// Both name dialogs answer with an empty optional, so no file name reaches the caller.
PENDING std::optional<std::string> AskSaveName(std::string_view, std::string_view) { return std::nullopt; }
PENDING std::optional<std::string> AskLoadName(std::string_view, std::string_view) { return std::nullopt; }
PENDING void SaveGame() {}
PENDING void LoadGame() {}
PENDING void SavePosition() {}
PENDING void LoadPosition() {}
PENDING void SetUpPosition() {}
PENDING void InitScreenLayout() {}
// Fills all four characters and adds no terminating zero, so the result must be used with its
// length.
PENDING std::array<char, 4> MoveToText(const Move&) { return {'.', '.', '.', '.'}; }
PENDING void ShowSideToMove(int16_t) {}
PENDING void ShowBranch(const Move&, int16_t) {}
PENDING void ShowScore(int16_t) {}
PENDING void ShowMenu(int16_t) {}
PENDING void ShowLastMove(int16_t) {}
PENDING void ShowMessageAndWait(std::string_view) {}
PENDING void ShowSelectiveSetting() {}
PENDING void LoadScreenData() {}
PENDING void ShowVersion(std::string_view) {}
PENDING void DrawSquare(int16_t) {}
PENDING void DrawBoard() {}
// Returns 15 whatever is passed in, and stores no colour.
PENDING uint8_t SetTextColour(uint8_t) { return 15; }
PENDING void GotoCell(int, int) {}
PENDING void WriteText(std::string_view) {}
PENDING void WriteNumber(int16_t) {}
PENDING void ClearToLineEnd() {}
PENDING void ClearRows(int, int) {}
// Yields an empty line and ignores the size, so the buffer needs room for at least one character.
// AcceptLine refuses such a line, so InputMove keeps asking.
PENDING void ReadLine(char* buffer, int) { buffer[0] = 0; }
PENDING void Beep() {}
// Text cells count from 1, so this and CursorRow report the top left cell.
PENDING int CursorColumn() { return 1; }
PENDING int CursorRow() { return 1; }
PENDING int16_t search(int16_t, int16_t, int16_t, EntryKind) { return 0; }
}  // namespace chess

namespace chess::platform {
PENDING void SetVideoMode() {}
PENDING void PutImage(int, int, const uint8_t*, bool) {}
PENDING void DrawRectangle(int, int, int, int, uint8_t) {}
PENDING void DrawCell(int, int, uint8_t, uint8_t) {}
PENDING void Bell() {}
PENDING bool KeyWaiting() { return false; }
// No key can arrive from this stub, so it leaves by exception. A loop such as the one in
// AskPromotion therefore ends the program with status 0 and does not spin.
PENDING uint8_t ReadKey() { throw ProgramExit{0}; }
// The block and close stubs ignore their handle, so -1 can be passed on to them.
PENDING FileHandle CreateFile(std::string_view) { return -1; }
PENDING FileHandle OpenFile(std::string_view) { return -1; }
// The buffer keeps what the caller had in it; nothing is filled in.
PENDING void ReadBlock(FileHandle, void*, std::size_t) {}
PENDING void WriteBlock(FileHandle, const void*, std::size_t) {}
PENDING void CloseFile(FileHandle) {}
// With this answer FallbackDataPath goes on to search the DataFolders.
PENDING bool FileExists(std::string_view) { return false; }
PENDING void EndProgram(int status) { throw ProgramExit{status}; }
// Has to throw, not return, because DataFileError is marked noreturn and ends with this call. The
// text is dropped and the status is 1.
PENDING void EndProgramWithMessage(std::string_view) { throw ProgramExit{1}; }
// Activates nothing, so ActiveDevice falls back to the headless device while activeDevice is null.
PENDING void StartDefaultDevice() {}
}  // namespace chess::platform
