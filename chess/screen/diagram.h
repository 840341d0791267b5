// The board as a text diagram "a:" + name + ".asc".
#pragma once

namespace chess {

void SaveAsciiDiagram();

}  // namespace chess
