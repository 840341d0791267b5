// Browser keys as the program's key entries: the kind in the top byte (1 a
// typed character, 2 a PC byte, 3 a PC scan code, 4 a break), the value below.
"use strict";

const Keys = {
  TEXT: 1,
  BYTE: 2,
  EXTENDED: 3,
  BREAK: 4,

  // PC scan codes of the cursor, editing and function keys.
  scanCodes: {
    ArrowUp: 72, ArrowDown: 80, ArrowLeft: 75, ArrowRight: 77,
    Home: 71, End: 79, PageUp: 73, PageDown: 81, Insert: 82, Delete: 83,
    F1: 59, F2: 60, F3: 61, F4: 62, F5: 63, F6: 64, F7: 65, F8: 66, F9: 67, F10: 68,
    F11: 133, F12: 134,
  },
  bytes: { Enter: 13, Backspace: 8, Escape: 27, Tab: 9 },

  entry(kind, value) {
    return ((kind << 24) | value) >>> 0;
  },

  // The entry of a key press, or null for a key the program does not see.
  ofEvent(event) {
    // AltGr arrives as Control with Alt; it types characters.
    const control = event.ctrlKey && !event.altKey;
    if (event.key === "Pause" || (control && event.code === "KeyC")) return this.entry(this.BREAK, 0);
    if (event.key in this.bytes) return this.entry(this.BYTE, this.bytes[event.key]);
    if (event.key in this.scanCodes) return this.entry(this.EXTENDED, this.scanCodes[event.key]);
    if (control && /^Key[A-Z]$/.test(event.code)) return this.entry(this.BYTE, event.code.charCodeAt(3) - 64);
    const points = [...event.key];
    if (points.length === 1 && !control && !event.metaKey) return this.entry(this.TEXT, points[0].codePointAt(0));
    return null;
  },
};
