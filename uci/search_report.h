// The info lines of a search, made from what the engine shows on its panel:
// a line per root move searched and a line per score shown.
#pragma once

#include <cstdint>
#include <string>

#include "uci_device.h"

namespace chess::uci {

// "score cp N" or "score mate N" (mate in moves, negative when mated), as
// the panel counts mate distances.
std::string ScoreText(int16_t score);

// Sends the panel's reports of the coming searches to out until StopReports.
void StartReports(const UciDevice& device, const LineSink& out);
void StopReports();

}  // namespace chess::uci
