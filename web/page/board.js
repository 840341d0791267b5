// The program's screen on the page: the canvas fitted whole into its room,
// the file letters and rank numbers beside the board, and the square under a
// point of the canvas. The board never turns: a-h left to right, 8 at the top.

export const Board = {
  Width: 640,
  Height: 480,
  // The squares on the screen: 48 x 36 pixels, file a from x 6, rank 8 from y 6.
  OriginX: 6,
  OriginY: 6,
  SquareWidth: 48,
  SquareHeight: 36,
  Files: "abcdefgh",
  // CSS pixels of the column of rank numbers and the row of file letters.
  LabelRoom: 18,
  // A whole number of device pixels per screen pixel is kept while it fills
  // at least this share of the room; below, the screen is scaled smoothly to
  // the largest size that fits.
  SharpShare: 0.8,

  // CSS pixels per screen pixel, as last fitted.
  scale: 1,

  // Builds the labels in their rows.
  create(files, ranks) {
    files.replaceChildren(...[...this.Files].map((letter) => this.label(letter)));
    ranks.replaceChildren(...[..."87654321"].map((digit) => this.label(digit)));
  },

  label(text) {
    const span = document.createElement("span");
    span.textContent = text;
    return span;
  },

  // Sizes and places the canvas (in its holder, with the mark of a tapped
  // square) and the labels inside room.
  fit(room, frame, canvas, files, ranks) {
    const holder = canvas.parentElement;
    const ratio = window.devicePixelRatio || 1;
    const label = Math.round(this.LabelRoom * ratio) / ratio;
    const width = room.clientWidth - label;
    const height = room.clientHeight - label;
    if (width <= 0 || height <= 0) return;
    const fits = Math.min((width * ratio) / this.Width, (height * ratio) / this.Height);
    const whole = Math.floor(fits);
    const sharp = whole >= 1 && whole >= this.SharpShare * fits;
    this.scale = (sharp ? whole : fits) / ratio;
    const shownWidth = this.Width * this.scale;
    const shownHeight = this.Height * this.scale;
    holder.style.width = shownWidth + "px";
    holder.style.height = shownHeight + "px";
    holder.style.left = label + "px";
    holder.style.top = label + "px";
    canvas.classList.toggle("sharp", sharp);
    frame.style.width = label + shownWidth + "px";
    frame.style.height = label + shownHeight + "px";
    // Centred across, at the top; every screen pixel starts on a device pixel.
    frame.style.left = "0px";
    frame.style.top = "0px";
    const at = canvas.getBoundingClientRect();
    const snap = (value) => (Math.round(value * ratio) - value * ratio) / ratio;
    const left = Math.floor(((width - shownWidth) / 2) * ratio) / ratio;
    frame.style.left = left + snap(at.left + left) + "px";
    frame.style.top = snap(at.top) + "px";

    const size = Math.max(10, Math.min(16, this.SquareHeight * this.scale * 0.6));
    files.style.left = label + "px";
    files.style.height = label + "px";
    [...files.children].forEach((span, i) => {
      span.style.left = (this.OriginX + this.SquareWidth * i) * this.scale + "px";
      span.style.width = this.SquareWidth * this.scale + "px";
      span.style.fontSize = size + "px";
    });
    ranks.style.top = label + "px";
    ranks.style.width = label + "px";
    [...ranks.children].forEach((span, i) => {
      span.style.top = (this.OriginY + this.SquareHeight * i) * this.scale + "px";
      span.style.height = this.SquareHeight * this.scale + "px";
      span.style.fontSize = size + "px";
    });
  },

  // The name of the square at a point of the canvas (CSS pixels from its top
  // left corner), or null off the squares.
  squareAt(x, y) {
    const file = Math.floor((x / this.scale - this.OriginX) / this.SquareWidth);
    const row = Math.floor((y / this.scale - this.OriginY) / this.SquareHeight);
    if (file < 0 || file > 7 || row < 0 || row > 7) return null;
    return this.Files[file] + (8 - row);
  },

  // The box of a square on the canvas, in CSS pixels.
  squareBox(name) {
    const file = this.Files.indexOf(name[0]);
    const row = 8 - Number(name[1]);
    return {
      left: (this.OriginX + this.SquareWidth * file) * this.scale,
      top: (this.OriginY + this.SquareHeight * row) * this.scale,
      width: this.SquareWidth * this.scale,
      height: this.SquareHeight * this.scale,
    };
  },
};
