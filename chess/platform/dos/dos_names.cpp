/*
 * Maps a DOS file name to a file in the current folder, ignoring case. ResolveDosName strips the
 * drive, refuses names with a folder part, converts the rest to lower-case UTF-8 and compares it
 * with the folder's entries in folded form. The result carries an error code or a host path, with
 * flags telling what stands there.
 */
#include "platform/dos/dos_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include "platform/utf8.h"

namespace chess::platform {

namespace {

// Lower case of a code page 437 byte: ASCII and the umlaut capitals.
uint8_t LowerCodePage(uint8_t byte) {
  if (byte >= 'A' && byte <= 'Z') return static_cast<uint8_t>(byte - 'A' + 'a');
  switch (byte) {
    case 0x8E:
      return 0x84;  // Ä
    case 0x99:
      return 0x94;  // Ö
    case 0x9A:
      return 0x81;  // Ü
    default:
      return byte;
  }
}

// Folds a UTF-8 host name for comparison: ASCII capitals and Ä, Ö, Ü lowered.
std::string FoldHostName(std::string_view name) {
  std::string folded;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto byte = static_cast<uint8_t>(name[i]);
    if (byte == 0xC3 && i + 1 < name.size()) {
      const auto next = static_cast<uint8_t>(name[i + 1]);
      // In UTF-8 these capitals are 0xC3 and a second byte whose small letter lies 0x20 higher: Ä
      // is C3 84, ä is C3 A4.
      if (next == 0x84 || next == 0x96 || next == 0x9C) {  // Ä Ö Ü
        folded += static_cast<char>(0xC3);
        folded += static_cast<char>(next + 0x20);
        // The second byte is already written, so the loop must step over it.
        ++i;
        continue;
      }
    }
    folded += (byte >= 'A' && byte <= 'Z') ? static_cast<char>(byte - 'A' + 'a') : static_cast<char>(byte);
  }
  return folded;
}

}  // namespace

std::string LowerCaseHostName(std::string_view name) {
  std::string host;
  for (char c : name) {
    const uint8_t byte = LowerCodePage(static_cast<uint8_t>(c));
    // Bytes below 0x80 are the same in UTF-8; others take several bytes, so 0x81 becomes C3 BC.
    if (byte < 0x80) {
      host += static_cast<char>(byte);
    } else {
      AppendUtf8(host, cp437ToUnicode[byte]);
    }
  }
  return host;
}

HostName ResolveDosName(std::string_view dosName) {
  HostName result;
  std::string_view name = dosName;
  if (name.size() >= 2 && name[1] == ':') {
    // Only drive A: exists: "b:x" gives error 15, while a bare "a:" becomes empty below and gives
    // error 3.
    if (name[0] != 'a' && name[0] != 'A') {
      result.error = 15;
      return result;
    }
    name.remove_prefix(2);
  }
  if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\:") != std::string_view::npos ||
      name.find('\0') != std::string_view::npos) {
    result.error = 3;
    return result;
  }
  result.path = LowerCaseHostName(name);
  const std::string wanted = FoldHostName(result.path);
  // An exact spelling wins; otherwise the first match in name order.
  std::string match;
  if (DIR* folder = opendir(".")) {
    while (const dirent* entry = readdir(folder)) {
      const std::string_view entryName = entry->d_name;
      if (FoldHostName(entryName) != wanted) continue;
      if (entryName == result.path) {
        match = entryName;
        break;
      }
      // readdir promises no order, so the smallest name is taken: for pset.dat, "PSET.dat" wins
      // over "Pset.dat" because 'S' sorts before 's'.
      if (match.empty() || entryName < match) match = entryName;
    }
    closedir(folder);
  }
  // Without a match the lower-case name stays as the path and exists is not set, which is no error
  // here.
  if (!match.empty()) result.path = match;
  struct stat info {};
  if (stat(result.path.c_str(), &info) == 0) {
    result.exists = true;
    result.isDirectory = S_ISDIR(info.st_mode);
    result.isRegular = S_ISREG(info.st_mode);
  }
  return result;
}

}  // namespace chess::platform
