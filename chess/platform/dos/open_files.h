// The table of open DOS files, as far as the way out of the program needs it.
#pragma once

namespace chess::platform {

// Closes every open file; files being created are discarded, so their old
// contents stay.
void AbandonOpenFiles();

// Removes the temporary files of saves in progress, leaving the table as it
// is: for a signal handler that ends the process (async-signal-safe).
void RemoveTemporaryFiles();

}  // namespace chess::platform
