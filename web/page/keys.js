// Browser keys as the program's key entries: the kind in the top byte (1 a
// typed character, 2 a PC byte, 3 a PC scan code), the value below. The
// browser keeps its own keys: shortcuts with Control, Alt or Meta (copy,
// reload, address bar, find), Tab, Pause and the function keys it uses.

export const Keys = {
  TEXT: 1,
  BYTE: 2,
  EXTENDED: 3,

  // PC scan codes of the cursor, editing and function keys.
  scanCodes: {
    ArrowUp: 72, ArrowDown: 80, ArrowLeft: 75, ArrowRight: 77,
    Home: 71, End: 79, PageUp: 73, PageDown: 81, Insert: 82, Delete: 83,
    F1: 59, F2: 60, F3: 61, F4: 62, F6: 64, F7: 65, F8: 66, F9: 67, F10: 68,
  },
  bytes: { Enter: 13, Backspace: 8, Escape: 27 },

  entry(kind, value) {
    return ((kind << 24) | value) >>> 0;
  },

  // The entries that type text: its printable characters, one each.
  ofText(text) {
    return [...text].filter((c) => c >= " " && c !== "\x7f").map((c) => this.entry(this.TEXT, c.codePointAt(0)));
  },

  // The entry of a key press, or null for a key the program does not see.
  ofEvent(event) {
    // Control or Alt alone makes a shortcut; AltGr arrives as Control with Alt
    // and types characters.
    if (event.ctrlKey !== event.altKey || event.metaKey) return null;
    if (event.key in this.bytes) return this.entry(this.BYTE, this.bytes[event.key]);
    if (event.key in this.scanCodes) return this.entry(this.EXTENDED, this.scanCodes[event.key]);
    const points = [...event.key];
    if (points.length === 1) return this.ofText(event.key)[0] ?? null;
    return null;
  },
};
