// The fixed screen layout: text cells are (column, row), both counted from 1.
#pragma once

namespace chess {

constexpr int BoardOriginX = 6;
constexpr int BoardOriginY = 6;
constexpr int PanelRow = 20;
// The panel's rows: PanelRow .. PanelRow + PanelRows - 1.
constexpr int PanelRows = 4;
constexpr int MessageRow = 25;
constexpr int MenuRow = 27;
constexpr int CountColumn = 46;
constexpr int LevelColumn = 59;
constexpr int LevelRow = 9;
constexpr int RecordColumn = 58;
constexpr int RecordRow = 13;

// The layout values are compile-time constants; kept as the start-up step.
void InitScreenLayout();

}  // namespace chess
