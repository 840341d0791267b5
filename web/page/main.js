// The page: chess on the canvas, endgamebase in the terminal widget, each in
// a worker of its own; drive A: kept in the browser's storage. The classic
// scripts before it give Channel (the workers load it too, and the data
// files' list data_files.js), Texts and problem (they run where modules do not load, in a page opened as
// a file).
import { chess, drawFrame, fitCanvas, gameInProgress, loading, setUpChess, startChess } from "./chess_view.js";
import { $ } from "./dom.js";
import { listFiles } from "./drive_view.js";
import { Drive } from "./drive.js";
import { endgame, showEndgamebase } from "./endgame_view.js";
import { Offline } from "./offline.js";

async function showView() {
  const endgameShown = location.hash === "#endgamebase";
  $("chess-view").hidden = endgameShown;
  $("endgamebase-view").hidden = !endgameShown;
  if (endgameShown) {
    await showEndgamebase();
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
