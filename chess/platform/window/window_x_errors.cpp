/*
 * Swaps an Xlib error handler in and out, dropping errors between IgnoreXErrors and removal;
 * without X11 the calls do nothing.
 */
#include "platform/window/window_x_errors.h"

#ifdef CHESS_HAVE_X11
#include <X11/Xlib.h>
#endif

namespace chess::platform {

#ifdef CHESS_HAVE_X11

namespace {

XErrorHandler previousHandler = nullptr;
bool ignoring = false;

int HandleXError(Display* display, XErrorEvent* error) {
  if (ignoring) return 0;
  return previousHandler(display, error);
}

}  // namespace

void InstallXErrorHandler() {
  // A second install would save HandleXError as its own predecessor, and forwarding an error would
  // recurse without end.
  if (previousHandler != nullptr) return;
  ignoring = false;
  previousHandler = XSetErrorHandler(HandleXError);
}

void IgnoreXErrors() { ignoring = true; }

void RemoveXErrorHandler() {
  if (previousHandler != nullptr) XSetErrorHandler(previousHandler);
  previousHandler = nullptr;
  ignoring = false;
}

#else

void InstallXErrorHandler() {}
void IgnoreXErrors() {}
void RemoveXErrorHandler() {}

#endif

}  // namespace chess::platform
