/*
 * Tests key input at three levels: scripted keys through the headless device, raw terminal bytes
 * through DecodeKey, and code page bytes to UTF-8 and back. The headless tests queue bytes with
 * PushKeys and read them through the public keyboard functions; the end of the program arrives as
 * a ProgramExit exception, which ExitStatusOf turns into a status. The script and the patience are
 * shared state that headless::Use resets, so each headless test starts with it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/keyboard.h"
#include "platform/program_exit.h"
#include "platform/terminal/key_decoder.h"
#include "platform/utf8.h"

namespace chess::platform {
namespace {

// Gives -1 when the action returns normally, so a missing exit cannot pass for status 0. The
// parameter is a plain function pointer, so the lambdas passed in cannot capture.
int ExitStatusOf(void (*action)()) {
  try {
    action();
  } catch (const ProgramExit& exit) {
    return exit.status;
  }
  return -1;
}

TEST(HeadlessKeys, ScriptIsReadInOrderAndEndsTheProgramWhenUsedUp) {
  headless::Use();
  EXPECT_FALSE(KeyWaiting());
  // The length is given because the script holds a zero byte; built from the literal alone, the
  // string would end after 'a'.
  headless::PushKeys(std::string("a\0H", 3));
  EXPECT_TRUE(KeyWaiting());
  EXPECT_TRUE(KeyWaiting());  // does not consume
  EXPECT_EQ(ReadKey(), 'a');
  EXPECT_EQ(ReadKey(), 0);
  EXPECT_EQ(ReadKey(), 72);
  EXPECT_FALSE(KeyWaiting());
  EXPECT_EQ(ExitStatusOf([] { ReadKey(); }), 0);
}

TEST(HeadlessKeys, WaitingForAKeyLeavesItAndEndsTheProgramWhenUsedUp) {
  headless::Use();
  headless::PushKeys("k");
  WaitForKey();
  EXPECT_EQ(ReadKey(), 'k');
  EXPECT_EQ(ExitStatusOf([] { WaitForKey(); }), 0);
}

TEST(HeadlessKeys, PatienceTypesEscapeAfterIdlePollsInARow) {
  headless::Use();
  headless::EscapeAfterIdlePolls(3);
  headless::PushKeys("k");
  EXPECT_TRUE(KeyWaiting());
  EXPECT_EQ(ReadKey(), 'k');
  // Finding 'k' was no idle poll: two polls come back empty after it and the third delivers the
  // Escape.
  EXPECT_FALSE(KeyWaiting());
  EXPECT_FALSE(KeyWaiting());
  EXPECT_TRUE(KeyWaiting());
  EXPECT_EQ(ReadKey(), KeyEscape);
  EXPECT_FALSE(KeyWaiting());  // the count starts again
  headless::Use();             // and the reset forgets the patience
  for (int poll = 0; poll < 10; ++poll) EXPECT_FALSE(KeyWaiting());
}

TEST(HeadlessKeys, ControlCEndsTheProgramAtOnce) {
  headless::Use();
  headless::PushKeys("x\x03y");
  EXPECT_EQ(ReadKey(), 'x');
  EXPECT_EQ(ExitStatusOf([] { KeyWaiting(); }), BreakStatus);
  headless::Use();
  headless::PushKeys("\x03");
  EXPECT_EQ(ExitStatusOf([] { ReadKey(); }), BreakStatus);
  headless::Use();
  headless::PushKeys(std::string("\0\x03", 2));  // a scan code 3 is no break
  EXPECT_EQ(ReadKey(), 0);
  EXPECT_EQ(ReadKey(), 3);
}

std::vector<uint8_t> DecodeAll(std::string_view text) {
  std::vector<uint8_t> input(text.begin(), text.end()), keys;
  std::size_t at = 0;
  // Passing true marks the rest as final, so a trailing lone ESC is decoded too. Input without a
  // key advances at but adds no bytes; the zero check keeps the loop from running forever.
  while (at < input.size()) {
    const DecodedKey key = DecodeKey(std::span<const uint8_t>(input.data() + at, input.size() - at), true);
    if (key.consumed == 0) break;
    keys.insert(keys.end(), key.bytes, key.bytes + key.length);
    at += key.consumed;
  }
  return keys;
}

TEST(KeyDecoder, TerminalInputBecomesPcKeys) {
  struct Case {
    std::string_view input;
    std::vector<uint8_t> keys;
  };
  // Extended keys are two bytes, 0 and a scan code: ESC [ A gives 0, 72.
  const Case cases[] = {
      {"e2e4\r", {'e', '2', 'e', '4', 13}},
      {"\n", {13}},
      {"\x7f\b", {8, 8}},
      {"\x1b", {27}},
      {"\x1b\x1b", {27, 27}},
      {"\x1bx", {27, 'x'}},
      {"\x1b[A\x1b[B\x1b[D\x1b[C", {0, 72, 0, 80, 0, 75, 0, 77}},
      {"\x1bOA\x1bOD", {0, 72, 0, 75}},
      {"\x1b[H\x1b[F\x1b[1~\x1b[4~\x1bOH\x1bOF", {0, 71, 0, 79, 0, 71, 0, 79, 0, 71, 0, 79}},
      {"\x1b[5~\x1b[6~\x1b[2~\x1b[3~", {0, 73, 0, 81, 0, 82, 0, 83}},
      {"\x1bOP\x1bOS\x1b[15~\x1b[17~\x1b[21~", {0, 59, 0, 62, 0, 63, 0, 64, 0, 68}},
      {"\x1b[[A\x1b[[E", {0, 59, 0, 63}},
      {"\x1b[1;5A", {0, 72}},      // modifiers ignored
      {"\x1b[99~\x1b[Zq", {'q'}},  // unknown sequences dropped
      {"\xc3\xa4\xc3\xb6\xc3\xbc\xc3\x84\xc3\x96\xc3\x9c\xc3\x9f",
       {0x84, 0x94, 0x81, 0x8E, 0x99, 0x9A, 0xE1}},
      {"\xe2\x82\xac!", {'!'}},  // no code page 437 character: dropped
      {"\xff"
       "a",
       {'a'}},
      {std::string_view("\0z", 2), {'z'}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DecodeAll(c.input), c.keys) << ::testing::PrintToString(std::string(c.input));
}

TEST(KeyDecoder, IncompleteSequencesWaitUnlessFinal) {
  // These all stop partway, such as the first two bytes of a three-byte character. Not final, they
  // consume nothing and wait for more; final, they must make progress.
  for (std::string_view start : {"\x1b", "\x1b[", "\x1b[1", "\x1b[1;5", "\x1bO", "\xc3", "\xe2\x94"}) {
    std::vector<uint8_t> bytes(start.begin(), start.end());
    EXPECT_EQ(DecodeKey(bytes, false).consumed, 0u) << ::testing::PrintToString(std::string(start));
    EXPECT_GT(DecodeKey(bytes, true).consumed, 0u);
  }
  const std::vector<uint8_t> escape{27};
  const DecodedKey alone = DecodeKey(escape, true);
  EXPECT_EQ(alone.length, 1);
  EXPECT_EQ(alone.bytes[0], 27);
}

TEST(CodePage, GermanLettersAndBoxCharactersAsUtf8) {
  struct Case {
    uint8_t byte;
    std::string_view utf8;
  };
  const Case cases[] = {
      {0x84, "\xc3\xa4"},     {0x94, "\xc3\xb6"},     {0x81, "\xc3\xbc"}, {0x8E, "\xc3\x84"},
      {0x99, "\xc3\x96"},     {0x9A, "\xc3\x9c"},     {0xE1, "\xc3\x9f"}, {0xC4, "\xe2\x94\x80"},
      {0xB3, "\xe2\x94\x82"}, {0xDA, "\xe2\x94\x8c"}, {'A', "A"},         {0, " "}};
  for (const Case& c : cases) {
    std::string text;
    AppendUtf8(text, CodePageCharacter(c.byte));
    EXPECT_EQ(text, c.utf8) << int(c.byte);
    // Byte 0 is drawn as a space, so its character need not lead back to it; the return trip is
    // checked from 0x80 up.
    if (c.byte >= 0x80) {
      EXPECT_EQ(CodePageByte(CodePageCharacter(c.byte)), c.byte);
    }
  }
}

}  // namespace
}  // namespace chess::platform
