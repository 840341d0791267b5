// Input without a hardware keyboard: a tap on a square types its name, and
// Enter after it when that fills the four characters of the program's input
// line: two taps make a move wherever the program waits for one, and w, k
// and a tap a set-up command. The first square stays marked until the next
// key; tapping it again takes it back. The key bar has the keys the
// program's prompts need, and ABC opens the device's own keyboard for names.
import { Board } from "./board.js";
import { Keys } from "./keys.js";

// The characters of a move or a set-up command.
const LineCapacity = 4;

export const Touch = {
  // The key bar: [label, what it types, English hint]. Letters are typed in
  // lower case, as the program's commands; the menu shows them in capitals.
  barKeys: [
    ["Enter", "Enter", "ends a line"],
    ["ESC", "Escape", "stops the computer's thinking"],
    ["\u232b", "Backspace", "Backspace"],
    ["ABC", null, "the device's keyboard, for names"],
    ..."123456789".split("").map((digit) => [digit, digit, "level " + digit]),
    ["M", "m", "monitor mode / back to play"],
    ["N", "n", "new game; no"],
    ["S", "s", "level; knight"],
    ["X", "x", "exit"],
    ["Z", "z", "take back"],
    ["V", "v", "forward"],
    ["A", "a", "to the start"],
    ["E", "e", "to the end"],
    ["W", "w", "switch sides; white"],
    ["B", "b", "set up a position; pawn"],
    ["P", "p", "save the position"],
    ["L", "l", "load a position; bishop"],
    ["H", "h", "save the game"],
    ["F", "f", "load a game"],
    ["J", "j", "yes"],
    ["D", "d", "queen"],
    ["T", "t", "rook"],
    ["K", "k", "king"],
    ["-", "-", "empty square"],
  ],

  // The square of the first tap, while the second is awaited.
  firstTap: null,
  // Characters typed since the last Enter or ESC: the line the program reads.
  lineLength: 0,
  send: null,
  mark: null,

  // Builds the key bar; send(entries) types entries, keyboard is the text
  // field that brings up the device's keyboard.
  create(bar, mark, keyboard, send) {
    this.send = send;
    this.mark = mark;
    for (const [label, key, hint] of this.barKeys) {
      const button = document.createElement("button");
      button.type = "button";
      button.tabIndex = -1;
      button.textContent = label;
      button.title = hint;
      button.dataset.key = key ?? "keyboard";
      bar.append(button);
    }
    // The keys leave the focus where it is, on the board.
    bar.addEventListener("pointerdown", (event) => event.preventDefault());
    bar.addEventListener("click", (event) => {
      const button = event.target.closest("button");
      if (!button) return;
      if (button.dataset.key === "keyboard") {
        keyboard.focus();
        return;
      }
      this.key(button.dataset.key);
    });
  },

  // Types one key: a name of Keys.bytes or a character.
  key(key) {
    this.forgetTap();
    this.send([key in Keys.bytes ? Keys.entry(Keys.BYTE, Keys.bytes[key]) : Keys.ofText(key)[0]]);
  },

  // A tap on square name of the board.
  tap(name) {
    const first = this.firstTap;
    this.forgetTap();
    if (first === name) {
      this.send([Keys.entry(Keys.BYTE, Keys.bytes.Backspace), Keys.entry(Keys.BYTE, Keys.bytes.Backspace)]);
      return;
    }
    const entries = Keys.ofText(name);
    if (this.lineLength + entries.length >= LineCapacity) {
      entries.push(Keys.entry(Keys.BYTE, Keys.bytes.Enter));
    } else {
      this.firstTap = name;
      const box = Board.squareBox(name);
      Object.assign(this.mark.style, { left: box.left + "px", top: box.top + "px", width: box.width + "px", height: box.height + "px" });
      this.mark.hidden = false;
    }
    this.send(entries);
  },

  // Follows the program's line through the entries typed.
  typed(entries) {
    for (const entry of entries) {
      if (entry === Keys.entry(Keys.BYTE, Keys.bytes.Enter) || entry === Keys.entry(Keys.BYTE, Keys.bytes.Escape)) {
        this.lineLength = 0;
      } else if (entry === Keys.entry(Keys.BYTE, Keys.bytes.Backspace)) {
        this.lineLength = Math.max(0, this.lineLength - 1);
      } else if (entry >>> 24 === Keys.TEXT) {
        ++this.lineLength;
      }
    }
  },

  // Any other key ends the wait for a second tap.
  forgetTap() {
    this.firstTap = null;
    if (this.mark) this.mark.hidden = true;
  },
};
