// Memory and time of endgamebase's line reads for lines of growing length: a
// K+Q position whose answer to the black king's square and a refused White
// move are each followed by N more bytes. The input is generated as it is
// read, so the only memory a long line can cost is the program's.
#include <chrono>
#include <cstdio>
#include <istream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "console.h"
#include "datafolders.h"
#include "peak_memory.h"
#include "program.h"
#include "tables.h"

namespace {

// Texts, each followed by a number of bytes 'x'.
struct Part {
  std::string text;
  long long filler;
};

class GeneratedInput : public std::streambuf {
 public:
  explicit GeneratedInput(std::vector<Part> parts) : parts_(std::move(parts)) {}

 protected:
  int_type underflow() override {
    while (next_ < parts_.size()) {
      Part& part = parts_[next_];
      if (!part.text.empty()) {
        buffer_ = std::move(part.text);
        part.text.clear();
        setg(buffer_.data(), buffer_.data(), buffer_.data() + buffer_.size());
        return traits_type::to_int_type(*gptr());
      }
      if (part.filler > 0) {
        const long long n = std::min<long long>(part.filler, 1 << 16);
        buffer_.assign(static_cast<std::size_t>(n), 'x');
        part.filler -= n;
        setg(buffer_.data(), buffer_.data(), buffer_.data() + buffer_.size());
        return traits_type::to_int_type(*gptr());
      }
      ++next_;
    }
    return traits_type::eof();
  }

 private:
  std::vector<Part> parts_;
  std::size_t next_ = 0;
  std::string buffer_;
};

}  // namespace

int main() {
  endgamebase::SpareTableFolders = endgamebase::InstalledTableFolders();
  std::printf("endgamebase: two lines of N extra bytes (a square answer, a refused move)\n");
  std::printf("%12s %10s %12s %16s\n", "N", "seconds", "ns per byte", "peak memory KB");
  for (const long long extra : {1000LL, 10'000'000LL, 100'000'000LL}) {
    GeneratedInput generated({{"2e4\nd1\nh8", extra}, {"\nKd4", extra}, {"\nKd4\n\n\n\n4", 0}});
    std::istream in(&generated);
    endgamebase::StreamInput input(in);
    std::ostringstream output, errors;
    const auto start = std::chrono::steady_clock::now();
    const int status = endgamebase::RunEndgamebase(input, output, errors, false);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (status != 0 || output.str().find("Stellung: wKd4 wDd1 sKh8") == std::string::npos) {
      std::printf("endgamebase did not take the lines as expected (status %d)\n", status);
      return 1;
    }
    std::printf("%12lld %10.3f %12.3f %16ld\n", extra, seconds, seconds * 1e9 / (2.0 * extra),
                PeakKilobytes());
  }
  return 0;
}
