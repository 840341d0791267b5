// X protocol errors while the window closes. To end a wait for events, SDL
// sends a message to the window through a second X connection; when the
// window is destroyed before the server reads that message, the server
// answers BadWindow, and Xlib's default handler prints it and exits with
// status 1 in place of the status the program is ending with.
#pragma once

namespace chess::platform {

// Puts the program's handler in place. Called before SDL opens the display:
// SDL's own handler then passes errors on to it and puts it back on shutdown.
void InstallXErrorHandler();

// From now until RemoveXErrorHandler every X error is dropped: the window is
// closing and the program ends with the status it has chosen.
void IgnoreXErrors();

// Puts the handler from before InstallXErrorHandler back; X errors are
// reported again.
void RemoveXErrorHandler();

}  // namespace chess::platform
