/*
 * Runs the whole table browser on one fuzz input: the first byte picks a set of table files, the
 * rest are the keys. The sets are made on the first run and shared by later ones; set 0 is the
 * valid tables beside the executable, the others are damaged copies in a scratch folder. A run
 * fails on an unknown exit status, an error without a message, or a refusal of complete tables.
 */
#include "endgamebase_input.h"

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>
#include <system_error>
#include <vector>

#include "console.h"
#include "endgamebase_build.h"
#include "program.h"
#include "tables.h"

namespace endgamebase::fuzz {

namespace {

namespace fs = std::filesystem;

fs::path scratch;

// Runs at exit, before scratch is destroyed, because exit handlers run in reverse order and
// scratch was constructed before this one was registered.
void RemoveScratch() {
  std::error_code ignored;
  if (!scratch.empty()) fs::remove_all(scratch, ignored);
}

using Bytes = std::vector<char>;

Bytes ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A fixed pseudo-random sequence, so that the damaged sets are the same in
// every run.
uint32_t NextRandom(uint32_t& state) {
  // The product wraps at 2^32. The shift drops the low eight bits, which repeat after at most 256
  // steps, and leaves 24 bits, enough to reach any byte of a table file.
  state = state * 1664525u + 1013904223u;
  return state >> 8;
}

// Set k of the damaged copies, written once into the scratch folder:
// 1 random bytes, 2 valid tables with scattered random bytes, 3 one mate file
// cut short, 4 one mate file missing, 5 a promotion file empty, 6 every value
// 127, 7 every value -128 in the mate files and 1 in the others.
fs::path MakeTableSet(int set, const fs::path& valid) {
  const fs::path folder = scratch / std::to_string(set);
  fs::create_directory(folder);
  // The state runs on from file to file, so the order of TableFiles is part of what makes the sets
  // repeatable.
  uint32_t random = 20240601u + static_cast<uint32_t>(set);
  for (const char* name : build::TableFiles) {
    Bytes bytes = ReadFile(valid / name);
    const std::string_view file = name;
    const bool mate = file.find("_c_") == std::string_view::npos;
    if (set == 1) {
      for (char& byte : bytes) byte = static_cast<char>(NextRandom(random));
    } else if (set == 2) {
      for (int i = 0; i < 4000 && !bytes.empty(); ++i) {
        // The value is drawn before the index, as the right side of an assignment is evaluated
        // first.
        bytes[NextRandom(random) % bytes.size()] = static_cast<char>(NextRandom(random));
      }
    } else if (set == 3 && file == "kdk_s.dat") {
      bytes.resize(100000);
    } else if (set == 4 && file == "ktk_w.dat") {
      // Nothing is written, so the folder holds seven tables and the first load already refuses
      // it, whichever endgame the keys choose.
      continue;
    } else if (set == 5 && file == "kbk_c_s.dat") {
      // The empty file is still written: it passes the check for presence and fails at its first
      // record.
      bytes.clear();
    } else if (set == 6) {
      bytes.assign(bytes.size(), 127);
    } else if (set == 7) {
      bytes.assign(bytes.size(), mate ? static_cast<char>(-128) : 1);
    }
    WriteFile(folder / name, bytes);
  }
  return folder;
}

const std::array<std::string, TableSetCount>& TableSets() {
  static const std::array<std::string, TableSetCount> sets = [] {
    std::array<std::string, TableSetCount> made;
    std::error_code error;
    const fs::path valid = fs::read_symlink("/proc/self/exe", error).parent_path();
    std::string pattern = (fs::temp_directory_path() / "endgamebase-fuzz-XXXXXX").string();
    // mkdtemp writes the final name into pattern, which is why scratch is taken from it
    // afterwards.
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    scratch = pattern;
    std::atexit(RemoveScratch);
    made[0] = valid.string();
    for (int set = 1; set < TableSetCount; ++set) made[set] = MakeTableSet(set, valid).string();
    return made;
  }();
  return sets;
}

}  // namespace

std::string RunEndgamebaseInput(const uint8_t* data, std::size_t size) {
  const int set = size > 0 ? data[0] % TableSetCount : 0;
  const std::string keys = size > 0 ? std::string(reinterpret_cast<const char*>(data) + 1, size - 1) : "";
  TableFolder = TableSets()[set];
  std::istringstream in(keys);
  StreamInput input(in);
  std::ostringstream out;
  std::ostringstream errors;
  const int status = RunEndgamebase(input, out, errors, false);
  TableFolder.clear();
  if (status != 0 && status != 1) return "exit status " + std::to_string(status);
  if (status == 1 && errors.str().empty()) return "a failure without a message";
  // Sets 3 to 5 may end with either status: the short mate file of set 3, for one, is noticed only
  // when the keys choose its endgame.
  const bool complete = set == 0 || set == 1 || set == 2 || set == 6 || set == 7;
  if (complete && status != 0) return "complete tables refused: " + errors.str();
  return {};
}

}  // namespace endgamebase::fuzz
