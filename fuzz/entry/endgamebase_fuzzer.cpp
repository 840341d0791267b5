/*
 * Hands each libFuzzer input to the table browser harness and reports its verdict.
 */
#include <cstddef>
#include <cstdint>

#include "endgamebase_input.h"
#include "report.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return Report(endgamebase::fuzz::RunEndgamebaseInput(data, size));
}
