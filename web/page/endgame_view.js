// endgamebase in the terminal widget, loaded when it is first shown, and its
// worker.
import { $ } from "./dom.js";
import { Keys } from "./keys.js";
import { Offline } from "./offline.js";

export const endgame = {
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
  endgame.worker.postMessage({ buffer: endgame.channel.buffer });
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

// The terminal, set up when it is first shown, fitted and given the keys.
export async function showEndgamebase() {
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
}
