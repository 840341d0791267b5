// The page: chess on the canvas, endgamebase in the terminal widget, each in
// a worker of its own; drive A: kept in the browser's storage.
"use strict";

const BellHz = 880;
const BellMs = 100;

const $ = (id) => document.getElementById(id);

// ---- loading line and problems ----

function loading(text, fraction = null) {
  $("loading").hidden = false;
  $("loading-text").textContent = text;
  const bar = $("loading-bar");
  if (fraction === null) bar.removeAttribute("value");
  else bar.value = fraction;
}

// Why the page cannot run here, instead of a black page.
function problem(kind) {
  $("loading").hidden = true;
  const box = $("problem");
  if (kind === "file") {
    const command = document.createElement("code");
    command.textContent = "python3 -m http.server";
    const address = document.createElement("code");
    address.textContent = "http://localhost:8000/";
    const [before, between, after] = Texts.of("fileUrl");
    box.replaceChildren(before, command, between, address, after);
  } else {
    box.textContent = Texts.of("noIsolation");
  }
  box.hidden = false;
  document.querySelector("main").hidden = true;
}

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

function chessStatus(text) {
  $("chess-status").textContent = text;
}

function startChess() {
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
function drawFrame() {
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

function fitCanvas() {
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

function listFiles() {
  const select = $("drive-files");
  const chosen = select.value;
  select.replaceChildren(...[...Drive.files.keys()].sort().map((name) => new Option(name, name)));
  if (Drive.files.has(chosen)) select.value = chosen;
}

function download() {
  const name = $("drive-files").value;
  const bytes = Drive.files.get(name);
  if (!bytes) return;
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}

// A change of drive A: for the program's folder; changes wait in the outbox
// until the worker's mailbox is free.
function mail(kind, name, bytes = new Uint8Array(0)) {
  chess.outbox.push({ kind, name, bytes });
  sendMail();
}

function sendMail() {
  const channel = chess.channel;
  if (!chess.running || chess.outbox.length === 0) return;
  if (Atomics.load(channel.control, Channel.MAIL_STATE) !== 0) return;
  const { kind, name, bytes } = chess.outbox.shift();
  const encoded = new TextEncoder().encode(name);
  channel.mailName.set(encoded);
  channel.mail.set(bytes);
  Atomics.store(channel.control, Channel.MAIL_NAME, encoded.length);
  Atomics.store(channel.control, Channel.MAIL_SIZE, bytes.length);
  Atomics.store(channel.control, Channel.MAIL_STATE, kind);
  Channel.wake(channel);
}

async function upload(file) {
  const { name, error } = Drive.nameOf(file.name);
  if (error) {
    chessStatus(Texts.of(error, file.name));
    return;
  }
  if (file.size > Channel.MAIL_BYTES) {
    chessStatus(Texts.of("tooLarge", file.name));
    return;
  }
  if (Drive.files.has(name) && !window.confirm(Texts.of("replace", name))) return;
  const bytes = new Uint8Array(await file.arrayBuffer());
  await Drive.store(name, bytes);
  listFiles();
  $("drive-files").value = name;
  chess.announce.add(name);
  mail(Channel.MAIL_STORE, name, bytes);
}

async function removeFile() {
  const name = $("drive-files").value;
  if (!name || !window.confirm(Texts.of("confirmRemove", name))) return;
  await Drive.remove(name);
  listFiles();
  mail(Channel.MAIL_REMOVE, name);
  chessStatus(Texts.of("removed", name));
}

// A game whose moves were not saved since they were made.
function gameInProgress() {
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

function setUpChess() {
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
  $("drive-files").addEventListener("change", () => chess.canvas.focus());
  $("download").onclick = download;
  $("upload").onclick = () => $("upload-file").click();
  $("upload-file").onchange = (event) => {
    const file = event.target.files[0];
    event.target.value = "";
    if (file) upload(file);
    chess.canvas.focus();
  };
  $("remove").onclick = removeFile;
  $("restart").onclick = () => {
    if (!chess.running) startChess();
  };
  Drive.onOtherTab = (name, bytes) => {
    listFiles();
    mail(bytes ? Channel.MAIL_STORE : Channel.MAIL_REMOVE, name, bytes || undefined);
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

// ---- endgamebase ----

const endgame = {
  terminal: null,
  channel: null,
  worker: null,
  running: false,
  // While the terminal widget is being loaded.
  loading: false,
  encoder: new TextEncoder(),
};

function endgameStatus(text) {
  $("endgamebase-status").textContent = text;
}

function startEndgamebase() {
  if (Offline.stale) {
    location.reload();
    return;
  }
  endgame.channel = Channel.create();
  endgame.worker = new Worker("endgamebase_worker.js");
  const stop = (text) => {
    endgame.running = false;
    endgame.worker.terminate();
    endgameStatus(text);
    $("endgamebase-restart").hidden = false;
  };
  endgame.worker.onmessage = (event) => {
    const message = event.data;
    if (message.type === "output") endgame.terminal.write(message.bytes);
    if (message.type === "exit") stop(Texts.of("ended", "endgamebase"));
  };
  endgame.worker.onerror = (event) => stop(Texts.of("crashed", "endgamebase", event.message));
  endgame.worker.postMessage({ buffer: endgame.channel.buffer, data: DataFiles.tables });
  endgame.running = true;
  endgameStatus("");
  $("endgamebase-restart").hidden = true;
}

function restartEndgamebase() {
  endgame.terminal.reset();
  startEndgamebase();
  endgame.terminal.focus();
}

// The terminal's 80 x 30 cells fitted into its room, at most 16 pixels high;
// monospace cells are about 0.6 of the font size wide and 1.2 high.
function fitTerminal() {
  if (!endgame.terminal || $("endgamebase-view").hidden) return;
  const room = $("terminal");
  const size = Math.floor(Math.min(16, (room.clientWidth - 8) / (80 * 0.6), (room.clientHeight - 8) / (30 * 1.2)));
  const fontSize = Math.max(6, size);
  if (endgame.terminal.options.fontSize !== fontSize) endgame.terminal.options.fontSize = fontSize;
}

// The terminal widget's script and style, loaded when endgamebase is first
// shown.
function loadTerminalWidget() {
  const style = document.createElement("link");
  style.rel = "stylesheet";
  style.href = "xterm.css";
  document.head.append(style);
  return new Promise((resolve, reject) => {
    const script = document.createElement("script");
    script.src = "xterm.js";
    script.onload = resolve;
    script.onerror = () => reject(new Error("xterm.js"));
    document.body.append(script);
  });
}

async function setUpTerminal() {
  endgameStatus(Texts.of("loading", "endgamebase"));
  await loadTerminalWidget();
  endgame.terminal = new Terminal({ cols: 80, rows: 30, convertEol: true, fontSize: 16,
    theme: { background: "#000000", foreground: "#aaaaaa" } });
  // The browser keeps its shortcuts (Control-C copies) and function keys.
  endgame.terminal.attachCustomKeyEventHandler((event) => Keys.ofEvent(event) !== null);
  endgame.terminal.open($("terminal"));
  fitTerminal();
  window.addEventListener("resize", fitTerminal);
  endgame.terminal.onData((data) => {
    if (!endgame.running) {
      restartEndgamebase();
      return;
    }
    Channel.send(endgame.channel, [...endgame.encoder.encode(data)]);
  });
  $("endgamebase-restart").onclick = restartEndgamebase;
  startEndgamebase();
}

// ---- the page ----

async function showView() {
  const endgameShown = location.hash === "#endgamebase";
  $("chess-view").hidden = endgameShown;
  $("endgamebase-view").hidden = !endgameShown;
  if (endgameShown) {
    if (!endgame.terminal) {
      if (endgame.loading) return;
      endgame.loading = true;
      try {
        await setUpTerminal();
      } catch (error) {
        endgameStatus(Texts.of("crashed", "endgamebase", error.message));
        endgame.loading = false;
        return;
      }
    }
    fitTerminal();
    endgame.terminal.focus();
  } else {
    fitCanvas();
    chess.canvas.focus();
  }
}

// The key bar: shown on touch screens unless switched off, and where it was
// switched on.
function setUpPageControls() {
  const toggle = $("keys-toggle");
  const show = (shown) => {
    document.body.classList.toggle("show-keys", shown);
    toggle.setAttribute("aria-pressed", String(shown));
  };
  const chosen = localStorage.getItem("doschess-keys");
  show(chosen === null ? window.matchMedia("(pointer: coarse)").matches : chosen === "1");
  toggle.onclick = () => {
    const shown = !document.body.classList.contains("show-keys");
    localStorage.setItem("doschess-keys", shown ? "1" : "0");
    show(shown);
    chess.canvas.focus();
  };
  // The key is open until it is folded away.
  const help = $("help");
  help.open = localStorage.getItem("doschess-help") !== "closed";
  help.querySelector("summary").addEventListener("click", () => setTimeout(() => chess.canvas.focus()));
  help.addEventListener("toggle", () => localStorage.setItem("doschess-help", help.open ? "open" : "closed"));
}

async function start() {
  Texts.apply();
  loading(Texts.of("loading", "chess"));
  if (!(await Offline.prepare(problem, loading))) return;
  try {
    await Drive.open();
  } catch (error) {
    // Without the storage drive A: lasts as long as the page.
    chess.storageNote = Texts.of("notStored", error);
  }
  listFiles();
  setUpPageControls();
  setUpChess();
  window.addEventListener("hashchange", showView);
  startChess();
  requestAnimationFrame(drawFrame);
  showView();
}

// For the browser test and the curious.
window.doschess = { chess, endgame, Offline, Drive, gameInProgress };
start();
