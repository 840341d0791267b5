/*
 * Checks a byte ring for keys: that bytes come out in order after many wraps, and that a key is
 * taken whole or not at all.
 */
#include "platform/key_queue.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace chess::platform {
namespace {

TEST(KeyQueue, HandsOutKeysInOrderAcrossTheEndOfTheRing) {
  KeyQueue queue;
  EXPECT_TRUE(queue.Empty());
  // Each round passes two bytes through the queue, 6 * Capacity in all, so the positions wrap
  // while at most two bytes are held.
  for (int round = 0; round < 3 * KeyQueue::Capacity; ++round) {
    const uint8_t key[2] = {0, static_cast<uint8_t>(round)};
    queue.Push(key, 2);
    EXPECT_EQ(queue.Pop(), 0);
    EXPECT_EQ(queue.Pop(), static_cast<uint8_t>(round));
    EXPECT_TRUE(queue.Empty());
  }
}

TEST(KeyQueue, DropsAKeyThatDoesNotFitWholeAndClears) {
  KeyQueue queue;
  const uint8_t letter = 'a';
  for (int i = 0; i < KeyQueue::Capacity - 1; ++i) queue.Push(&letter, 1);
  const uint8_t extended[2] = {0, 72};
  queue.Push(extended, 2);  // one byte left: the key is dropped, not halved
  const uint8_t last = 'z';
  queue.Push(&last, 1);
  for (int i = 0; i < KeyQueue::Capacity - 1; ++i) ASSERT_EQ(queue.Pop(), 'a');
  EXPECT_EQ(queue.Pop(), 'z');
  EXPECT_TRUE(queue.Empty());
  queue.Push(&letter, 1);
  queue.Clear();
  EXPECT_TRUE(queue.Empty());
}

}  // namespace
}  // namespace chess::platform
