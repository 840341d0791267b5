// The table of open DOS files, as far as the way out of the program needs it.
#pragma once

namespace chess::platform {

// Closes every open file; files being created are discarded, so their old
// contents stay.
void AbandonOpenFiles();

}  // namespace chess::platform
