// The shared memory between the page and a program's worker: a few counters,
// a ring of input entries and, for chess, the frame buffer and a mailbox that
// carries a change of drive A: (an upload, a deletion, another tab's save).
"use strict";

const Channel = {
  // Int32 slots of the control block.
  INPUT_HEAD: 0,   // entries written (by the page)
  INPUT_TAIL: 1,   // entries taken (by the worker)
  WAKE: 2,         // bumped by the page whenever it sends something
  FRAME_SEQ: 3,    // bumped by the worker after each new frame
  MAIL_STATE: 4,   // MAIL_STORE or MAIL_REMOVE while a change waits, else 0
  MAIL_NAME: 5,    // length of its name
  MAIL_SIZE: 6,    // length of its bytes
  GAME_STATE: 7,   // the worker's checksum of the game record, 0 without moves
  MAIL_STORE: 1,
  MAIL_REMOVE: 2,
  CONTROL_BYTES: 64,
  RING_ENTRIES: 1024,
  FRAME_BYTES: 640 * 480,
  MAIL_NAME_BYTES: 64,
  MAIL_BYTES: 1 << 20,

  create() {
    const size = this.CONTROL_BYTES + 4 * this.RING_ENTRIES + this.FRAME_BYTES + this.MAIL_NAME_BYTES + this.MAIL_BYTES;
    return this.views(new SharedArrayBuffer(size));
  },

  views(buffer) {
    let offset = 0;
    const take = (Type, count) => {
      const view = new Type(buffer, offset, count);
      offset += count * Type.BYTES_PER_ELEMENT;
      return view;
    };
    return {
      buffer,
      control: take(Int32Array, this.CONTROL_BYTES / 4),
      ring: take(Uint32Array, this.RING_ENTRIES),
      frame: take(Uint8Array, this.FRAME_BYTES),
      mailName: take(Uint8Array, this.MAIL_NAME_BYTES),
      mail: take(Uint8Array, this.MAIL_BYTES),
    };
  },

  // Page side: appends entries; false when the ring is full.
  send(channel, entries) {
    const c = channel.control;
    const head = Atomics.load(c, this.INPUT_HEAD);
    const tail = Atomics.load(c, this.INPUT_TAIL);
    if (head - tail + entries.length > this.RING_ENTRIES) return false;
    for (let i = 0; i < entries.length; ++i) channel.ring[(head + i) % this.RING_ENTRIES] = entries[i];
    Atomics.store(c, this.INPUT_HEAD, head + entries.length);
    this.wake(channel);
    return true;
  },

  wake(channel) {
    Atomics.add(channel.control, this.WAKE, 1);
    Atomics.notify(channel.control, this.WAKE);
  },

  // Worker side: moves waiting entries into out; returns how many.
  take(channel, out) {
    const c = channel.control;
    const head = Atomics.load(c, this.INPUT_HEAD);
    let tail = Atomics.load(c, this.INPUT_TAIL);
    let count = 0;
    while (tail !== head && count < out.length) out[count++] = channel.ring[tail++ % this.RING_ENTRIES];
    Atomics.store(c, this.INPUT_TAIL, tail);
    return count;
  },

  pending(channel) {
    const c = channel.control;
    return Atomics.load(c, this.INPUT_HEAD) !== Atomics.load(c, this.INPUT_TAIL) || Atomics.load(c, this.MAIL_STATE) !== 0;
  },

  // Worker side: sleeps until the page sends something or timeoutMs passes
  // (a negative timeout waits for ever).
  sleep(channel, timeoutMs) {
    const wake = Atomics.load(channel.control, this.WAKE);
    if (this.pending(channel)) return;
    Atomics.wait(channel.control, this.WAKE, wake, timeoutMs < 0 ? Infinity : timeoutMs);
  },
};
