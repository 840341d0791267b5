// The page: chess on the canvas, endgamebase in the terminal widget, each in
// a worker of its own; drive A: kept in the browser's storage.
"use strict";

const Width = 640;
const Height = 480;
const PictureFiles = ["pset.dat", "logo.dat"];
const TableFiles = ["kbk_m_w.dat", "kbk_m_s.dat", "kbk_c_w.dat", "kbk_c_s.dat", "kdk_w.dat", "kdk_s.dat",
  "ktk_w.dat", "ktk_s.dat"];
const BellHz = 880;
const BellMs = 100;

const $ = (id) => document.getElementById(id);

// ---- chess ----

const chess = {
  canvas: $("screen"),
  context: $("screen").getContext("2d", { alpha: false }),
  image: null,
  colours: new Uint32Array(16),
  channel: null,
  worker: null,
  shownSeq: 0,
  paletteKnown: false,
  running: false,
  db: null,
  storageNote: "",
  files: new Map(),
  outbox: [],
  audio: null,
  bells: 0,
};
chess.image = chess.context.createImageData(Width, Height);

function chessStatus(text) {
  $("chess-status").textContent = text;
}

function startChess() {
  // Files still waiting for the mailbox are in chess.files, which the new
  // worker starts with.
  chess.outbox = [];
  chess.channel = Channel.create();
  chess.shownSeq = 0;
  chess.worker = new Worker("chess_worker.js");
  chess.worker.onmessage = (event) => chessMessage(event.data);
  chess.worker.onerror = (event) => {
    chess.running = false;
    chess.worker.terminate();
    chessStatus("chess ist abgebrochen: " + event.message);
  };
  chess.worker.postMessage({ buffer: chess.channel.buffer, files: [...chess.files], data: PictureFiles });
  chess.running = true;
  chessStatus(chess.storageNote);
}

function chessMessage(message) {
  switch (message.type) {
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
      chess.files.set(message.name, message.bytes);
      if (chess.db) Drive.store(chess.db, message.name, message.bytes);
      listFiles();
      break;
    case "removed":
      chess.files.delete(message.name);
      if (chess.db) Drive.remove(chess.db, message.name);
      listFiles();
      break;
    case "received":
      chessStatus(message.name + " liegt auf Laufwerk A:");
      sendMail();
      break;
    case "exit":
      chess.running = false;
      chess.worker.terminate();
      chessStatus((message.message ? message.message + " \u2014 " : "") + "chess ist beendet; eine Taste startet es neu.");
      break;
  }
}

// Shows a new frame when the worker wrote one.
function drawFrame() {
  requestAnimationFrame(drawFrame);
  if (!chess.channel || !chess.paletteKnown) return;
  const seq = Atomics.load(chess.channel.control, Channel.FRAME_SEQ);
  if (seq === chess.shownSeq) return;
  chess.shownSeq = seq;
  const pixels = new Uint32Array(chess.image.data.buffer);
  const frame = chess.channel.frame;
  for (let i = 0; i < frame.length; ++i) pixels[i] = chess.colours[frame[i] & 15];
  chess.context.putImageData(chess.image, 0, 0);
}

// The largest whole factor that fits, in device pixels, so that every
// screen pixel is a square of whole device pixels.
function fitCanvas() {
  const box = $("screen-box");
  const ratio = window.devicePixelRatio || 1;
  const factor = Math.max(1, Math.floor(Math.min((box.clientWidth * ratio) / Width, (box.clientHeight * ratio) / Height)));
  chess.canvas.style.width = (Width * factor) / ratio + "px";
  chess.canvas.style.height = (Height * factor) / ratio + "px";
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

function chessKey(event) {
  if (event.target instanceof HTMLSelectElement || event.target instanceof HTMLButtonElement) {
    if (event.key === "Enter" || event.key === " " || event.key.startsWith("Arrow")) return;
  }
  const entry = Keys.ofEvent(event);
  if (entry === null) return;
  event.preventDefault();
  // Sound needs a key press before it may start.
  if (!chess.audio && window.AudioContext) chess.audio = new AudioContext();
  if (chess.audio && chess.audio.state === "suspended") chess.audio.resume();
  if (!chess.running) {
    startChess();
    return;
  }
  Channel.send(chess.channel, [entry]);
}

function listFiles() {
  const select = $("drive-files");
  const chosen = select.value;
  select.replaceChildren(...[...chess.files.keys()].sort().map((name) => new Option(name, name)));
  if (chess.files.has(chosen)) select.value = chosen;
}

function download() {
  const name = $("drive-files").value;
  const bytes = chess.files.get(name);
  if (!bytes) return;
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}

// Uploaded files wait in the outbox until the worker's mailbox is free.
function sendMail() {
  const channel = chess.channel;
  if (!chess.running || chess.outbox.length === 0) return;
  if (Atomics.load(channel.control, Channel.MAIL_STATE) !== 0) return;
  const { name, bytes } = chess.outbox.shift();
  const encoded = new TextEncoder().encode(name);
  channel.mailName.set(encoded);
  channel.mail.set(bytes);
  Atomics.store(channel.control, Channel.MAIL_NAME, encoded.length);
  Atomics.store(channel.control, Channel.MAIL_SIZE, bytes.length);
  Atomics.store(channel.control, Channel.MAIL_STATE, 1);
  Channel.wake(channel);
}

async function upload(file) {
  const name = Drive.nameOf(file.name);
  if (!name) {
    chessStatus(file.name + ": nur DOS-Namen (8.3) mit .pos, .gam oder .asc");
    return;
  }
  if (file.size > Channel.MAIL_BYTES) {
    chessStatus(file.name + " ist zu gro\u00df");
    return;
  }
  const bytes = new Uint8Array(await file.arrayBuffer());
  chess.files.set(name, bytes);
  if (chess.db) await Drive.store(chess.db, name, bytes);
  listFiles();
  chess.outbox.push({ name, bytes });
  sendMail();
  chess.canvas.focus();
}

// ---- endgamebase ----

const endgame = {
  terminal: null,
  channel: null,
  worker: null,
  running: false,
  encoder: new TextEncoder(),
};

function endgameStatus(text) {
  $("endgamebase-status").textContent = text;
}

function startEndgamebase() {
  endgame.channel = Channel.create();
  endgame.worker = new Worker("endgamebase_worker.js");
  endgame.worker.onmessage = (event) => {
    const message = event.data;
    if (message.type === "output") endgame.terminal.write(message.bytes);
    if (message.type === "exit") {
      endgame.running = false;
      endgame.worker.terminate();
      endgameStatus("endgamebase ist beendet; eine Taste startet es neu.");
    }
  };
  endgame.worker.onerror = (event) => {
    endgame.running = false;
    endgame.worker.terminate();
    endgameStatus("endgamebase ist abgebrochen: " + event.message);
  };
  endgame.worker.postMessage({ buffer: endgame.channel.buffer, data: TableFiles });
  endgame.running = true;
  endgameStatus("");
}

function setUpTerminal() {
  endgame.terminal = new Terminal({ cols: 80, rows: 30, convertEol: true, fontSize: 16,
    theme: { background: "#000000", foreground: "#aaaaaa" } });
  endgame.terminal.open($("terminal"));
  endgame.terminal.onData((data) => {
    if (!endgame.running) {
      endgame.terminal.reset();
      startEndgamebase();
      return;
    }
    Channel.send(endgame.channel, [...endgame.encoder.encode(data)]);
  });
}

// ---- the page ----

function showView() {
  const endgameShown = location.hash === "#endgamebase";
  $("chess-view").hidden = endgameShown;
  $("endgamebase-view").hidden = !endgameShown;
  if (endgameShown) {
    if (!endgame.terminal) {
      setUpTerminal();
      startEndgamebase();
    }
    endgame.terminal.focus();
  } else {
    fitCanvas();
    chess.canvas.focus();
  }
}

async function start() {
  if (!window.crossOriginIsolated) {
    chessStatus("Diese Seite braucht die Kopfzeilen Cross-Origin-Opener-Policy: same-origin und " +
      "Cross-Origin-Embedder-Policy: require-corp (make serve sendet sie).");
    return;
  }
  try {
    chess.db = await Drive.open();
    chess.files = await Drive.load(chess.db);
  } catch (error) {
    // Without the storage drive A: lasts as long as the page.
    chess.db = null;
    chess.storageNote = "Laufwerk A: wird nicht gespeichert: " + error;
  }
  listFiles();
  document.addEventListener("keydown", (event) => {
    if (!$("chess-view").hidden) chessKey(event);
  });
  $("download").onclick = download;
  $("upload").onclick = () => $("upload-file").click();
  $("upload-file").onchange = (event) => {
    const file = event.target.files[0];
    event.target.value = "";
    if (file) upload(file);
  };
  window.addEventListener("resize", fitCanvas);
  window.addEventListener("hashchange", showView);
  startChess();
  requestAnimationFrame(drawFrame);
  showView();
}

// For the browser test and the curious.
window.doschess = { chess, endgame };
start();
