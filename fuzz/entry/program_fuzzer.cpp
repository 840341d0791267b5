/*
 * Hands each libFuzzer input to the whole-program chess harness and reports its verdict.
 */
#include <cstddef>
#include <cstdint>

#include "chess_inputs.h"
#include "report.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return Report(chess::fuzz::RunProgramInput(data, size));
}
