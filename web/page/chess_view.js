// chess on the canvas: its worker, the frames it draws, the keys, taps and
// pasted text typed to it, the bell, and the question before a game in
// progress is left.
import { Board } from "./board.js";
import { $ } from "./dom.js";
import { listFiles, sendMail, setUpDriveBar } from "./drive_view.js";
import { Drive } from "./drive.js";
import { Keys } from "./keys.js";
import { Offline } from "./offline.js";
import { Touch } from "./touch.js";

const BellHz = 880;
const BellMs = 100;

// The loading line above the board, until the first frame.
export function loading(text, fraction = null) {
  $("loading").hidden = false;
  $("loading-text").textContent = text;
  const bar = $("loading-bar");
  if (fraction === null) bar.removeAttribute("value");
  else bar.value = fraction;
}

export const chess = {
  canvas: $("screen"),
  context: $("screen").getContext("2d", { alpha: false }),
  image: null,
  colours: new Uint32Array(16),
  channel: null,
  worker: null,
  shownSeq: 0,
  paletteKnown: false,
  running: false,
  // Changes of drive A: waiting for the worker's mailbox: { kind, name, bytes }.
  outbox: [],
  // Uploads whose arrival the bar tells.
  announce: new Set(),
  // The record's checksum when the game was last saved (0: none).
  savedGame: 0,
  storageNote: "",
  audio: null,
  bells: 0,
  // Milliseconds from the start of the page to its first frame.
  firstFrame: null,
};
chess.image = chess.context.createImageData(Board.Width, Board.Height);

export function chessStatus(text) {
  $("chess-status").textContent = text;
}

export function startChess() {
  // What a newer build would bring is not mixed with this page.
  if (Offline.stale) {
    location.reload();
    return;
  }
  // Drive A: as it is now; changes still in the outbox are in it.
  chess.outbox = [];
  chess.channel = Channel.create();
  chess.shownSeq = 0;
  chess.savedGame = 0;
  Touch.lineLength = 0;
  Touch.forgetTap();
  chess.worker = new Worker("chess_worker.js");
  chess.worker.onmessage = (event) => chessMessage(event.data);
  chess.worker.onerror = (event) => {
    chess.running = false;
    chess.worker.terminate();
    ended(Texts.of("crashed", "chess", event.message));
  };
  chess.worker.postMessage({ buffer: chess.channel.buffer, files: [...Drive.files] });
  chess.running = true;
  $("restart").hidden = true;
  chessStatus(chess.storageNote);
}

function ended(text) {
  chessStatus(text);
  $("restart").hidden = false;
}

function chessMessage(message) {
  switch (message.type) {
    case "progress":
      if (chess.firstFrame === null && message.total) loading(Texts.of("loadingProgram"), message.loaded / message.total);
      break;
    case "palette": {
      const rgb = message.rgb;
      const bytes = new Uint8Array(chess.colours.buffer);
      for (let i = 0; i < 16; ++i) bytes.set([rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2], 255], 4 * i);
      // A frame may have come through the shared memory before this message.
      chess.paletteKnown = true;
      chess.shownSeq = -1;
      break;
    }
    case "bell":
      bell();
      break;
    case "file":
      if (message.name.endsWith(".gam")) chess.savedGame = message.game;
      Drive.store(message.name, message.bytes).catch((error) => chessStatus(Texts.of("notStored", error)));
      listFiles();
      break;
    case "removed":
      Drive.remove(message.name);
      listFiles();
      break;
    case "received":
      if (chess.announce.delete(message.name)) chessStatus(Texts.of("stored", message.name));
      sendMail();
      break;
    case "exit":
      chess.running = false;
      chess.worker.terminate();
      ended((message.message ? message.message + " \u2014 " : "") + Texts.of("ended", "chess"));
      break;
  }
}

// Shows a new frame when the worker wrote one.
export function drawFrame() {
  requestAnimationFrame(drawFrame);
  if (!chess.channel || !chess.paletteKnown) return;
  const seq = Atomics.load(chess.channel.control, Channel.FRAME_SEQ);
  if (seq === chess.shownSeq || seq === 0) return;
  chess.shownSeq = seq;
  const pixels = new Uint32Array(chess.image.data.buffer);
  const frame = chess.channel.frame;
  for (let i = 0; i < frame.length; ++i) pixels[i] = chess.colours[frame[i] & 15];
  chess.context.putImageData(chess.image, 0, 0);
  if (chess.firstFrame === null) {
    chess.firstFrame = performance.now();
    $("loading").hidden = true;
    Offline.complete();
  }
}

export function fitCanvas() {
  Board.fit($("board-room"), $("board-frame"), chess.canvas, $("files"), $("ranks"));
}

function bell() {
  ++chess.bells;
  if (!chess.audio) return;
  const oscillator = chess.audio.createOscillator();
  const gain = chess.audio.createGain();
  oscillator.type = "square";
  oscillator.frequency.value = BellHz;
  gain.gain.value = 0.1;
  oscillator.connect(gain).connect(chess.audio.destination);
  oscillator.start();
  oscillator.stop(chess.audio.currentTime + BellMs / 1000);
}

// Types entries; while the program is ended, any key starts it again.
function sendEntries(entries) {
  // Sound needs a key press before it may start.
  if (!chess.audio && window.AudioContext) chess.audio = new AudioContext();
  if (chess.audio && chess.audio.state === "suspended") chess.audio.resume();
  if (!chess.running) {
    startChess();
    return;
  }
  Touch.typed(entries);
  Channel.send(chess.channel, entries);
}

// Keys of the controls themselves while one of them has the focus.
const ControlKeys = new Set(["Enter", " ", "Escape", "ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight", "Home", "End"]);

function chessKey(event) {
  const target = event.target;
  if (target === $("keyboard")) {
    // The device's keyboard: text arrives as input; these keys come only here.
    if (!(event.key in Keys.bytes)) return;
  } else if (target.closest && target.closest("button, select, summary, a, input")) {
    if (ControlKeys.has(event.key)) return;
  }
  const entry = Keys.ofEvent(event);
  if (entry === null) return;
  event.preventDefault();
  Touch.forgetTap();
  sendEntries([entry]);
}

// The text field that brings up a phone's keyboard: what is typed into it is
// typed to the program and the field stays empty.
function setUpKeyboardField() {
  const field = $("keyboard");
  const flush = () => {
    const text = field.value;
    field.value = "";
    const entries = Keys.ofText(text);
    if (entries.length) sendEntries(entries);
  };
  field.addEventListener("beforeinput", (event) => {
    const byte = event.inputType.startsWith("delete") ? Keys.bytes.Backspace
      : event.inputType === "insertLineBreak" || event.inputType === "insertParagraph" ? Keys.bytes.Enter : 0;
    if (!byte) return;
    event.preventDefault();
    sendEntries([Keys.entry(Keys.BYTE, byte)]);
  });
  field.addEventListener("input", (event) => {
    if (!event.isComposing) flush();
  });
  field.addEventListener("compositionend", flush);
}

// A game whose moves were not saved since they were made.
export function gameInProgress() {
  if (!chess.running) return false;
  const game = Atomics.load(chess.channel.control, Channel.GAME_STATE);
  return game !== 0 && game !== chess.savedGame;
}

function offerReload(action) {
  chessStatus(Texts.of("newVersion"));
  const button = $("reload");
  button.hidden = false;
  button.onclick = action;
}

export function setUpChess() {
  Board.create($("files"), $("ranks"));
  Touch.create($("key-bar"), $("tap-mark"), $("keyboard"), sendEntries);
  setUpKeyboardField();
  document.addEventListener("keydown", (event) => {
    if (!$("chess-view").hidden) chessKey(event);
  });
  // Pasted text is typed, its printable characters only.
  document.addEventListener("paste", (event) => {
    if ($("chess-view").hidden || event.target === $("keyboard")) return;
    const entries = Keys.ofText(event.clipboardData ? event.clipboardData.getData("text") : "");
    event.preventDefault();
    if (entries.length) sendEntries(entries);
  });
  chess.canvas.addEventListener("click", (event) => {
    chess.canvas.focus();
    const tapped = event.pointerType === "touch" || event.pointerType === "pen" ||
      document.body.classList.contains("show-keys");
    if (!tapped) return;
    const box = chess.canvas.getBoundingClientRect();
    const square = Board.squareAt(event.clientX - box.left, event.clientY - box.top);
    if (!square) return;
    if (chess.running) Touch.tap(square);
    else sendEntries([]);
  });
  $("board-room").addEventListener("click", (event) => {
    if (event.target !== chess.canvas) chess.canvas.focus();
  });
  // After a click on the bar the keys go to the board again.
  $("chess-bar").addEventListener("click", (event) => {
    if (event.target.closest("button")) chess.canvas.focus();
  });
  setUpDriveBar();
  $("restart").onclick = () => {
    if (!chess.running) startChess();
  };
  window.addEventListener("beforeunload", (event) => {
    if (!gameInProgress()) return;
    event.preventDefault();
    event.returnValue = "";
  });
  Offline.onUpdate = (takeCharge) => (gameInProgress() ? offerReload(takeCharge) : takeCharge());
  Offline.onStale = () => (gameInProgress() ? offerReload(() => location.reload()) : location.reload());
  new ResizeObserver(fitCanvas).observe($("board-room"));
  window.addEventListener("resize", fitCanvas);
}
