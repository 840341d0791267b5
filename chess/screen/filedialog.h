// The file-name dialog of every file operation.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dos/dosfile.h"

namespace chess {

// The DOS name "a:" + name + extension, or nothing when cancelled.
std::optional<std::string> AskSaveName(std::string_view title, std::string_view extension);
// A load asks for a plain file: a folder, FIFO or device is not there.
std::optional<std::string> AskLoadName(std::string_view title, std::string_view extension);

// Writes or leaves the file: a failure is flashed with the file layer's
// message, and the game goes on as it was.
void SaveOrReport(std::string_view dosName, std::initializer_list<platform::FileBlock> blocks);
// Reads the file into the buffers; a failure is flashed with the file
// layer's message and answers false.
bool LoadOrReport(std::string_view dosName, std::initializer_list<platform::FileBuffer> buffers);

// Whether a typed name can stand for a file in drive A:'s folder: no path
// separator, drive colon, wildcard, quote, redirection character or control
// character, and no leading dot.
bool IsAcceptableFileName(std::string_view name);

}  // namespace chess
