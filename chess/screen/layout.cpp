#include "screen/layout.h"

namespace chess {

// The layout values are constants of layout.h; nothing is left to set at run time.
void InitScreenLayout() {}

}  // namespace chess
