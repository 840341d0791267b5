/*
 * Flashes a message for its callers; WaitForKey does not consume the key, so the caller's next
 * read gets it.
 */
#include "screen/message.h"

#include "platform/keyboard.h"
#include "screen/layout.h"
#include "screen/text.h"

namespace chess {

void FlashMessage(std::string_view message, RowRest rest) {
  Beep();
  GotoCell(2, MessageRow);
  WriteText(message);
  if (rest == RowRest::Cleared) ClearToLineEnd();
  platform::WaitForKey();
  GotoCell(2, MessageRow);
  ClearToLineEnd();
}

}  // namespace chess
