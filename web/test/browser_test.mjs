// The page in headless chromium, driven through the DevTools protocol: the
// canvas shows what the headless device shows after the same keys, a game
// saved to drive A: survives a reload, and endgamebase answers in its
// terminal widget. Then the page as plain files from a server that sends no
// headers: on a phone, in a small window, in two tabs at once, offline once
// the server is gone, and replaced by a new build.
// Usage: node browser_test.mjs <site folder> <window_reference> [chromium]
import { execFileSync } from "node:child_process";
import { cpSync, existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { siteArguments } from "./options.mjs";
import { freePort, launchChromium, serveIsolated, servePlain, waitFor as waitUntil } from "./servers.mjs";

const Usage = "usage: node browser_test.mjs <site folder> <window_reference> [chromium]";
const [siteArgument, referenceArgument, chromium] = siteArguments("browser_test.mjs", Usage);
const site = path.resolve(siteArgument);
const reference = path.resolve(referenceArgument);
const here = path.dirname(fileURLToPath(import.meta.url));
const work = mkdtempSync(path.join(tmpdir(), "web-test-"));
const downloads = path.join(work, "downloads");
mkdirSync(downloads);
// Files to upload, away from the reference program's drive A: (work).
const uploads = path.join(work, "uploads");
mkdirSync(uploads);
const WaitMs = 60000;
// The board of the screen: the squares with their frame and labels.
const Board = { left: 0, top: 0, right: 384, bottom: 304 };

// The board and the two rows of the file dialogs and messages.
const Dialog = { left: 0, top: 19 * 16, right: 640, bottom: 26 * 16 };

let server = null;
let plainServer = null;
let browser = null;
const pageErrors = [];

function fail(message) {
  throw new Error(message);
}

// The address the page is served at, from serve.py on a free port.
async function serve() {
  let address;
  ({ server, address } = await serveIsolated(site));
  return address;
}

// The headless device's screen after keys, as PNG bytes; runs in the work
// folder, so files saved by the keys land there.
function expected(keys) {
  writeFileSync(path.join(work, "keys"), keys, "latin1");
  execFileSync(reference, [path.join(work, "keys"), path.join(work, "expected.png")], { cwd: work });
  return readFileSync(path.join(work, "expected.png")).toString("base64");
}

// Counts the canvas pixels that differ from the PNG, within an optional
// rectangle.
async function differences(page, png, area = null) {
  return page.evaluate(async (png, area) => {
    const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
    const scratch = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = scratch.getContext("2d");
    context.drawImage(bitmap, 0, 0);
    const want = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const canvas = document.getElementById("screen");
    if (canvas.width !== bitmap.width || canvas.height !== bitmap.height) return -1;
    const have = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    const box = area || { left: 0, top: 0, right: canvas.width, bottom: canvas.height };
    let count = 0;
    for (let y = box.top; y < box.bottom; ++y) {
      for (let x = box.left; x < box.right; ++x) {
        const i = 4 * (y * canvas.width + x);
        if (have[i] !== want[i] || have[i + 1] !== want[i + 1] || have[i + 2] !== want[i + 2]) ++count;
      }
    }
    return count;
  }, png, area);
}

async function expectScreen(page, png, what, area = null) {
  const end = Date.now() + WaitMs;
  let count = -1;
  while (Date.now() < end) {
    count = await differences(page, png, area);
    if (count === 0) {
      console.log(`canvas matches: ${what}`);
      return;
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  await page.screenshot({ path: path.join(work, "failed.png") });
  fail(`the canvas does not show ${what}: ${count} pixels differ`);
}

// Counts the pixels of a screenshot of the canvas (PNG, base64) that differ
// from the PNG enlarged by factor, each pixel a square of factor pixels.
async function scaledDifferences(page, shot, png, factor) {
  return page.evaluate(async (shot, png, factor) => {
    const pixels = async (data) => {
      const bytes = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
      const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
      const scratch = new OffscreenCanvas(bitmap.width, bitmap.height);
      scratch.getContext("2d").drawImage(bitmap, 0, 0);
      return { width: bitmap.width, height: bitmap.height,
        data: scratch.getContext("2d").getImageData(0, 0, bitmap.width, bitmap.height).data };
    };
    const have = await pixels(shot);
    const want = await pixels(png);
    if (have.width !== want.width * factor || have.height !== want.height * factor) return -1;
    let count = 0;
    for (let y = 0; y < have.height; ++y) {
      for (let x = 0; x < have.width; ++x) {
        const i = 4 * (y * have.width + x);
        const j = 4 * (Math.floor(y / factor) * want.width + Math.floor(x / factor));
        if (have.data[i] !== want.data[j] || have.data[i + 1] !== want.data[j + 1] || have.data[i + 2] !== want.data[j + 2]) ++count;
      }
    }
    return count;
  }, shot, png, factor);
}

// The canvas as PNG bytes (base64), for comparing two states of the page.
async function canvasPng(page) {
  const url = await page.evaluate(() => document.getElementById("screen").toDataURL("image/png"));
  return url.slice(url.indexOf(",") + 1);
}

// Waits until the board differs from the board of a PNG and stays so for a
// moment (a move is drawn square by square).
async function expectChange(page, png, what) {
  const end = Date.now() + WaitMs;
  while (Date.now() < end) {
    if ((await differences(page, png, Board)) > 0) {
      await new Promise((resolve) => setTimeout(resolve, 200));
      console.log(`the board changed: ${what}`);
      return;
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  fail(`the board did not change: ${what}`);
}

async function typeKeys(page, keys) {
  for (const key of keys) {
    if (key === "\r") await page.keyboard.press("Enter");
    else await page.keyboard.type(key);
  }
}

async function terminalText(page) {
  return page.evaluate(() => {
    // The terminal widget is loaded when endgamebase is first shown.
    if (!window.doschess.endgame.terminal) return "";
    const buffer = window.doschess.endgame.terminal.buffer.active;
    const lines = [];
    for (let i = 0; i < buffer.length; ++i) lines.push(buffer.getLine(i).translateToString(true));
    return lines.join("\n");
  });
}

async function expectText(page, text) {
  const end = Date.now() + WaitMs;
  while (Date.now() < end) {
    if ((await terminalText(page)).includes(text)) {
      console.log(`terminal shows "${text}"`);
      return;
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  fail(`the terminal does not show "${text}":\n${await terminalText(page)}`);
}

function waitFor(check, what) {
  return waitUntil(check, what, WaitMs);
}

async function newPage(viewport = { width: 1400, height: 1100 }) {
  const page = await browser.newPage();
  page.on("pageerror", (error) => pageErrors.push(error.message));
  await page.setViewport(viewport);
  return page;
}

// A file of drive A: as the browser stores it, or null.
async function storedFile(page, name) {
  return page.evaluate(async (name) => {
    const bytes = (await window.doschess.Drive.load()).get(name);
    return bytes ? Array.from(bytes) : null;
  }, name);
}

async function chessStatus(page) {
  return page.evaluate(() => document.getElementById("chess-status").textContent);
}

// The canvas as shown, in CSS pixels of the viewport.
async function canvasBox(page) {
  return page.evaluate(() => {
    const rect = document.getElementById("screen").getBoundingClientRect();
    return { x: rect.x, y: rect.y, width: rect.width, height: rect.height,
      viewWidth: window.innerWidth, viewHeight: window.innerHeight };
  });
}

async function expectWholeScreen(page, what) {
  const box = await canvasBox(page);
  if (box.x < 0 || box.y < 0 || box.x + box.width > box.viewWidth + 0.01 || box.y + box.height > box.viewHeight + 0.01 ||
      Math.abs(box.width * 3 - box.height * 4) > 1) {
    fail(`${what}: the screen is shown at ${JSON.stringify(box)}`);
  }
  console.log(`${what}: the whole screen shows, ${box.width.toFixed(1)} x ${box.height.toFixed(1)}`);
}

// The centre of a square of the board in the viewport.
async function squareCentre(page, name) {
  return page.evaluate((name) => {
    const rect = document.getElementById("screen").getBoundingClientRect();
    const scale = rect.width / 640;
    const file = "abcdefgh".indexOf(name[0]);
    const row = 8 - Number(name[1]);
    return { x: rect.x + (6 + 48 * file + 24) * scale, y: rect.y + (6 + 36 * row + 18) * scale };
  }, name);
}

// The file letters and rank numbers: beside the screen, each centred on its
// file or rank.
async function expectCoordinates(page) {
  const wrong = await page.evaluate(() => {
    const rect = document.getElementById("screen").getBoundingClientRect();
    const scale = rect.width / 640;
    const problems = [];
    const spans = (id) => [...document.getElementById(id).children].map((span) => ({ text: span.textContent, box: span.getBoundingClientRect() }));
    spans("files").forEach(({ text, box }, i) => {
      const centre = rect.x + (6 + 48 * i + 24) * scale;
      if (text !== "abcdefgh"[i] || Math.abs(box.x + box.width / 2 - centre) > 1 || box.bottom > rect.y + 0.5 || box.width === 0) {
        problems.push(`file ${text} at ${box.x}..${box.right}`);
      }
    });
    spans("ranks").forEach(({ text, box }, i) => {
      const centre = rect.y + (6 + 36 * i + 18) * scale;
      if (text !== String(8 - i) || Math.abs(box.y + box.height / 2 - centre) > 1 || box.right > rect.x + 0.5 || box.height === 0) {
        problems.push(`rank ${text} at ${box.y}..${box.bottom}`);
      }
    });
    return problems;
  });
  if (wrong.length) fail(`coordinates out of place: ${wrong.join(", ")}`);
  console.log("a-h and 8-1 stand beside the board's files and ranks");
}

// Which keys the page keeps from the browser: the browser's shortcuts, Tab
// and Control-C reach it; the program's keys do not.
async function expectBrowserKeys(page) {
  const cases = [
    ["F5", {}, false], ["r", { ctrlKey: true }, false], ["l", { ctrlKey: true }, false], ["f", { ctrlKey: true }, false],
    ["F11", {}, false], ["F12", {}, false], ["I", { ctrlKey: true, shiftKey: true }, false], ["c", { ctrlKey: true }, false],
    ["Pause", {}, false], ["Cancel", { ctrlKey: true }, false], ["Tab", {}, false], ["d", { altKey: true }, false],
    ["a", {}, true],
  ];
  const results = await page.evaluate((cases) => cases.map(([key, modifiers]) => {
    const event = new KeyboardEvent("keydown", { key, ...modifiers, bubbles: true, cancelable: true });
    document.getElementById("screen").dispatchEvent(event);
    return event.defaultPrevented;
  }), cases);
  const wrong = cases.filter((item, i) => results[i] !== item[2]).map(([key, modifiers]) => `${JSON.stringify(modifiers)} ${key}`);
  if (wrong.length) fail(`keys kept from the browser or let through wrongly: ${wrong.join(", ")}`);
  // The "a" typed into the program's line goes again.
  await page.keyboard.press("Backspace");
  console.log("reload, address bar, find, full screen, developer tools, copy and Tab reach the browser");
}

async function uploadFiles(page, files) {
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click("#upload")]);
  await chooser.accept(files);
}

// Python's plain file server: no headers of its own.
async function startPlain(folder, port) {
  let address;
  ({ server: plainServer, address } = await servePlain(folder, port));
  return address;
}

async function stopPlain() {
  const stopped = new Promise((resolve) => plainServer.once("exit", resolve));
  plainServer.kill();
  await stopped;
  plainServer = null;
}

// The page on the server with the isolation headers, in a large window.
async function isolatedPage(address) {
  const page = await newPage();
  await page.goto(address, { waitUntil: "load" });
  if (!(await page.evaluate(() => window.crossOriginIsolated))) fail("the page is not cross-origin isolated");

  const start = expected("");
  await expectScreen(page, start, "the start screen");
  // What the page shows: every screen pixel a sharp 2 x 2 square.
  const box = await canvasBox(page);
  if (box.width !== 1280 || box.height !== 960) fail(`the canvas is shown ${box.width} x ${box.height} in 1400 x 1100`);
  const shot = await page.screenshot({ clip: { x: box.x, y: box.y, width: box.width, height: box.height }, encoding: "base64" });
  const blurred = await scaledDifferences(page, shot, start, 2);
  if (blurred !== 0) fail(`the canvas shown at twice its size differs in ${blurred} pixels from the screen enlarged`);
  console.log("the page shows the start screen at twice its size, pixel for pixel");
  await expectCoordinates(page);
  const help = await page.evaluate(() => ({ open: document.getElementById("help").open, text: document.getElementById("help").textContent }));
  for (const words of ["Level 9", "ESC", "Illegaler Zug!", "Ungültige Eingabe!", "Matt in n", "Verwandeln in? (D/T/L/S)"]) {
    if (!help.text.includes(words)) fail(`the English key lacks "${words}"`);
  }
  if (!help.open) fail("the English key is folded on the first visit");
  console.log("the English key is open on the first visit");
  await expectBrowserKeys(page);
  if (await page.evaluate(() => document.querySelector("script[src='xterm.js']") !== null)) fail("xterm.js is loaded for chess");

  // Tab leaves the board and Shift-Tab comes back to it.
  await page.focus("#screen");
  await page.keyboard.press("Tab");
  if (await page.evaluate(() => document.activeElement.id === "screen")) fail("Tab does not leave the board");
  await page.keyboard.down("Shift");
  await page.keyboard.press("Tab");
  await page.keyboard.up("Shift");
  if (!(await page.evaluate(() => document.activeElement.id === "screen"))) fail("Shift-Tab does not come back to the board");
  console.log("Tab leaves the board and comes back");

  // A move that is not legal is refused with the bell.
  await typeKeys(page, "e7e5\r");
  await page.waitForFunction(() => window.doschess.chess.bells === 1, { timeout: WaitMs });
  await expectScreen(page, expected("e7e5\r"), "\"Illegaler Zug!\" for e7e5");
  console.log("an illegal move rings the bell");

  // Pasted text is typed, without its control characters.
  await typeKeys(page, "s\r1\r");
  await page.evaluate(() => {
    const data = new DataTransfer();
    data.setData("text/plain", "e2\u0016e4");
    document.getElementById("screen").dispatchEvent(new ClipboardEvent("paste", { clipboardData: data, bubbles: true, cancelable: true }));
  });
  await page.keyboard.press("Enter");
  const move = "s\r1\re2e4\r";
  await expectScreen(page, expected(move), "level 1, the pasted e2e4 and the computer's answer");
  const played = await canvasPng(page);

  // Control-C copies and leaves the game as it is.
  await page.keyboard.down("Control");
  await page.keyboard.press("c");
  await page.keyboard.up("Control");
  await new Promise((resolve) => setTimeout(resolve, 300));
  if (!(await page.evaluate(() => window.doschess.chess.running))) fail("Control-C ended chess");
  await expectScreen(page, played, "the game after Control-C");
  if (!(await page.evaluate(() => window.doschess.gameInProgress()))) fail("the page sees no game in progress");

  // Leaving with a game in progress asks first.
  let asked = false;
  const onDialog = async (dialog) => {
    if (dialog.type() === "beforeunload") asked = true;
    await dialog.accept();
  };
  page.on("dialog", onDialog);
  await page.reload({ waitUntil: "load" });
  page.off("dialog", onDialog);
  if (!asked) fail("leaving a game in progress does not ask");
  console.log("leaving a game in progress asks first");
  await expectScreen(page, expected(""), "the start screen after the reload");
  await typeKeys(page, move);
  await expectScreen(page, played, "the game played again");

  // Saved: the record is taken back to its start and written to drive A:,
  // which the page keeps in the browser's storage; the page no longer asks.
  await page.evaluate(() => {
    window.persistAsked = 0;
    const persist = navigator.storage.persist.bind(navigator.storage);
    navigator.storage.persist = () => (++window.persistAsked, persist());
  });
  await typeKeys(page, "h\rtest\r");
  const stored = await waitFor(() => storedFile(page, "test.gam"), "test.gam in the browser's storage");
  console.log(`test.gam is stored in the browser, ${stored.length} bytes`);
  if (await page.evaluate(() => window.doschess.gameInProgress())) fail("the saved game still counts as in progress");
  if ((await page.evaluate(() => window.persistAsked)) !== 1) fail("the first save does not ask for persistent storage");
  // The native program reads the same file for the reference below.
  writeFileSync(path.join(work, "test.gam"), Buffer.from(stored));

  await page.reload({ waitUntil: "load" });
  await expectScreen(page, expected(""), "the start screen after the reload");
  const load = "f\rtest\re\r";
  await typeKeys(page, load);
  await expectScreen(page, expected(load), "test loaded and replayed to its end");
  await expectScreen(page, played, "the board as it was before saving", Board);

  // Downloaded from drive A: and uploaded again under another name, the game
  // loads as before; after the clicks the keys go to the board.
  const session = await browser.target().createCDPSession();
  await session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
  await page.select("#drive-files", "test.gam");
  await page.click("#download");
  const downloaded = path.join(downloads, "test.gam");
  await waitFor(() => existsSync(downloaded), "the download");
  if (!readFileSync(downloaded).equals(Buffer.from(stored))) fail("the download is not test.gam");
  if (!(await page.evaluate(() => document.activeElement.id === "screen"))) fail("after a click on the bar the keys do not go to the board");
  console.log("test.gam downloads as stored, and the keys go to the board again");
  const copy = path.join(uploads, "Kopie.GAM");
  writeFileSync(copy, Buffer.from(stored));
  await uploadFiles(page, [copy]);
  await page.waitForFunction(() => document.getElementById("chess-status").textContent.includes("kopie.gam is on drive A:"));
  await typeKeys(page, "n\rf\rkopie\re\r");
  await expectScreen(page, expected(load), "the upload kopie.gam loaded and replayed", Board);

  // Names the program cannot type are refused, saying why; a file of the same
  // name is replaced only when the question is answered yes.
  for (const [name, why] of [["Käse.gam", "only of the letters a-z"], ["langername.pos", "more than 8 characters"],
    ["notes.txt", "only .pos, .gam and .asc"]]) {
    writeFileSync(path.join(uploads, name), "x");
    await uploadFiles(page, [path.join(uploads, name)]);
    await waitFor(async () => (await chessStatus(page)).includes(why), `the refusal of ${name}`);
  }
  if ((await page.evaluate(() => [...window.doschess.Drive.files.keys()].sort().join(" "))) !== "kopie.gam test.gam") {
    fail("a refused upload reached drive A:");
  }
  console.log("uploads of names the program cannot type are refused, saying why");
  const short = path.join(uploads, "kopie.gam");
  writeFileSync(short, "short");
  let question = "";
  const answer = (yes) => async (dialog) => {
    question = dialog.message();
    await (yes ? dialog.accept() : dialog.dismiss());
  };
  const keep = answer(false);
  page.on("dialog", keep);
  await uploadFiles(page, [short]);
  await waitFor(() => question, "the question before replacing kopie.gam");
  page.off("dialog", keep);
  await new Promise((resolve) => setTimeout(resolve, 300));
  if ((await storedFile(page, "kopie.gam")).length !== stored.length) fail("kopie.gam was replaced although the answer was no");
  console.log(`an upload over kopie.gam asks first: "${question}"`);

  // Deleted from the list, the file is gone for the program too.
  const yes = answer(true);
  page.on("dialog", yes);
  await page.select("#drive-files", "kopie.gam");
  await page.click("#remove");
  await waitFor(async () => (await storedFile(page, "kopie.gam")) === null, "kopie.gam deleted");
  page.off("dialog", yes);
  await typeKeys(page, "n\rf\rkopie\r");
  await expectScreen(page, expected("f\rkopie\r"), "\"Datei nicht vorhanden!\" for the deleted kopie.gam", Dialog);
  await typeKeys(page, "\r");

  // ESC reaches the search through its key-waiting test: at level 9, which
  // thinks for minutes on the first move, the computer answers at once, and
  // the page answers all the while.
  await typeKeys(page, "n\rs\r9\r");
  const fresh = await canvasPng(page);
  await typeKeys(page, "e2e4\r");
  await expectChange(page, fresh, "e2e4 on the board");
  await new Promise((resolve) => setTimeout(resolve, 500));
  const thinking = await canvasPng(page);
  const before = Date.now();
  if ((await page.evaluate(() => 6 * 7)) !== 42 || Date.now() - before > 1000) fail("the page does not answer during the search");
  await page.keyboard.press("Escape");
  await expectChange(page, thinking, "the computer's answer after ESC");

  // "x" ends the program; a key starts it again, and so does the button.
  await typeKeys(page, "x\r");
  await page.waitForFunction(() => document.getElementById("chess-status").textContent.includes("has ended"));
  await page.keyboard.type(" ");
  await expectScreen(page, expected(""), "the start screen after x and a key");
  await typeKeys(page, "x\r");
  await page.waitForSelector("#restart:not([hidden])");
  await page.click("#restart");
  await expectScreen(page, expected(""), "the start screen after x and the button");

  // A bad file loaded in the middle of a game keeps the game: a short
  // position and a game whose first move is not legal are refused, the next
  // moves are played, and the game saves and loads again as the same game.
  // (In monitor mode, so that the reference reads no keys while it thinks.)
  const badGame = Buffer.from(stored);
  badGame.writeInt16LE(65, 241 + 2);  // e2-e5
  for (const [name, bytes] of [["short.pos", Buffer.from("short")], ["badmove.gam", badGame]]) {
    writeFileSync(path.join(work, name), bytes);
    writeFileSync(path.join(uploads, name), bytes);
    await uploadFiles(page, [path.join(uploads, name)]);
    await waitFor(async () => (await chessStatus(page)).includes(`${name} is on drive A:`), `the upload of ${name}`);
  }
  let keys = "s\r1\rm\re2e4\re7e5\r";
  await typeKeys(page, keys);
  await expectScreen(page, expected(keys), "level 1, e2e4 and e7e5 before the bad files");
  for (const [more, what] of [["l\rshort\r", "the read error of short.pos"], ["f\rbadmove\r", "the illegal move of badmove.gam"]]) {
    const before = await canvasPng(page);
    keys += more;
    await typeKeys(page, more);
    await waitFor(async () => (await differences(page, before, Dialog)) > 0, what);
    console.log(`the message row shows ${what}`);
  }
  keys += "d2d4\rw\r";
  await typeKeys(page, "d2d4\rw\r");
  await expectScreen(page, expected(keys), "d2d4 and the computer's answer after the failed loads");
  const kept = await canvasPng(page);
  await typeKeys(page, "h\rkept\r");
  await waitFor(() => storedFile(page, "kept.gam"), "kept.gam in the browser's storage");
  await typeKeys(page, "f\rkept\re\r");
  await expectScreen(page, kept, "kept.gam loaded: the game as it was", Board);
  console.log("after the failed loads the game went on, saved and loaded again");

  await page.goto(address + "#endgamebase", { waitUntil: "load" });
  // UTF-8 from code page 437.
  await expectText(page, "Entsprechende Zifferntaste drücken");
  // A single key without Enter, then lines edited as on a terminal; Control-C
  // is the browser's.
  await page.keyboard.type("1");
  await page.keyboard.down("Control");
  await page.keyboard.press("c");
  await page.keyboard.up("Control");
  await page.keyboard.type("e3");
  await page.keyboard.press("Backspace");
  await page.keyboard.type("1");
  await page.keyboard.press("Enter");
  for (const square of ["e2", "e8"]) {
    await page.keyboard.type(square);
    await page.keyboard.press("Enter");
  }
  await expectText(page, "Stellung: wKe1 wBe2 sKe8");
  await expectText(page, "Matt in 22");
  await page.close();
}

// The page as plain files from a server without headers: it isolates itself
// with one reload, keeps every file, and runs on a phone, in a small window
// and in two tabs; then offline, and then replaced by a new build.
async function plainPages() {
  const folder = path.join(work, "site");
  cpSync(site, folder, { recursive: true });
  const port = await freePort();
  const address = await startPlain(folder, port);
  const page = await newPage();
  await page.goto(address, { waitUntil: "load" });
  await page.waitForFunction(() => window.crossOriginIsolated && window.doschess && window.doschess.chess.firstFrame !== null,
    { timeout: WaitMs });
  const start = expected("");
  await expectScreen(page, start, "the start screen from the plain server, after one reload");
  const cache = await waitFor(() => page.evaluate(() => {
    const cache = window.doschess.Offline.cache;
    return cache && cache.cached === cache.total ? cache : null;
  }), "every file in the cache");
  console.log(`the service worker keeps all ${cache.total} files of build ${cache.version}`);
  const session = await page.createCDPSession();
  const { installabilityErrors } = await session.send("Page.getInstallabilityErrors");
  if (installabilityErrors.length) fail(`the page cannot be installed: ${JSON.stringify(installabilityErrors)}`);
  await session.detach();
  console.log("the page can be installed as an app");

  // A phone: the board fits, the level is set with the key bar, a move is
  // made by two taps.
  const phone = await newPage({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  await phone.goto(address, { waitUntil: "load" });
  await expectScreen(phone, start, "the start screen on a phone");
  await expectWholeScreen(phone, "390 x 844");
  await expectCoordinates(phone);
  const small = await phone.evaluate(() => [...document.querySelectorAll("#key-bar button")]
    .filter((button) => button.offsetWidth < 44 || button.offsetHeight < 44).map((button) => button.textContent));
  if (small.length) fail(`keys smaller than 44 px: ${small.join(" ")}`);
  // A position set up with the device's keyboard, the key bar and taps (w,
  // k and a tap on e1 make the command wke1 and its Enter), level 1 set with
  // the key bar, a move made by two taps.
  const tapKeys = async (keys) => {
    for (const key of keys) {
      if (/^[a-h][1-8]$/.test(key)) {
        const { x, y } = await squareCentre(phone, key);
        await phone.touchscreen.tap(x, y);
      } else {
        await phone.tap(`#key-bar button[data-key="${key}"]`);
      }
    }
  };
  // ABC brings up the device's keyboard: what is typed there reaches the program.
  await phone.tap('#key-bar button[data-key="keyboard"]');
  if (!(await phone.evaluate(() => document.activeElement.id === "keyboard"))) fail("ABC does not focus the text field");
  await phone.keyboard.type("b");
  await phone.keyboard.press("Enter");
  await tapKeys(["l", "Enter", "w", "k", "e1", "s", "k", "e8", "w", "b", "e2", "s", "b", "e7", "e", "Enter",
    "w", "Enter", "s", "Enter", "1", "Enter", "e2", "e4"]);
  await expectScreen(phone, expected("b\rl\rwke1\rske8\rwbe2\rsbe7\re\rw\rs\r1\re2e4\r"),
    "a position set up and level 1 by the key bar and taps, e2e4 by two taps");
  // Turned sideways the board fits again.
  await phone.setViewport({ width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  await waitFor(async () => {
    const box = await canvasBox(phone);
    return box.viewWidth === 844 && box.y + box.height <= 390;
  }, "the board refitted sideways");
  await expectWholeScreen(phone, "844 x 390");
  await phone.close();

  // A small window.
  const small600 = await newPage({ width: 600, height: 400 });
  await small600.goto(address, { waitUntil: "load" });
  await expectScreen(small600, start, "the start screen in 600 x 400");
  await expectWholeScreen(small600, "600 x 400");
  await small600.close();

  // Two tabs: a game saved in one is seen by the other at once.
  const other = await newPage();
  await other.goto(address, { waitUntil: "load" });
  await expectScreen(other, start, "the start screen in a second tab");
  const move = "s\r1\re2e4\r";
  // A tab in the background draws no frames.
  await page.bringToFront();
  await typeKeys(page, move);
  await expectScreen(page, expected(move), "e2e4 in the first tab");
  const played = await canvasPng(page);
  await typeKeys(page, "h\rtabs\r");
  await waitFor(() => other.evaluate(() => [...document.getElementById("drive-files").options].some((o) => o.value === "tabs.gam")),
    "tabs.gam in the second tab's list");
  const load = "f\rtabs\re\r";
  await other.bringToFront();
  await typeKeys(other, load);
  await expectScreen(other, played, "the first tab's game loaded in the second", Board);
  writeFileSync(path.join(work, "tabs.gam"), Buffer.from(await storedFile(other, "tabs.gam")));
  await typeKeys(other, "h\rtabs\r");
  await expectScreen(other, expected(load + "h\rtabs\r"), "\"Datei schon vorhanden!\" in the second tab", Dialog);
  await typeKeys(other, "j");
  await other.close();

  // Offline: the server is gone, the page loads and plays from the cache.
  await stopPlain();
  await page.bringToFront();
  // As the reload key does: DevTools' own reload passes by the worker.
  await Promise.all([page.waitForNavigation({ waitUntil: "load" }), page.evaluate(() => location.reload())]);
  await expectScreen(page, start, "the start screen offline");
  await typeKeys(page, move);
  await expectScreen(page, expected(move), "e2e4 and the answer offline");
  await page.goto(address + "#endgamebase", { waitUntil: "load" });
  await expectText(page, "Entsprechende Zifferntaste drücken");
  console.log("offline, chess and endgamebase load from the cache");

  // A new build on the server replaces the cached one at the next visit.
  const index = path.join(folder, "index.html");
  writeFileSync(index, readFileSync(index, "utf8").replace("<head>", '<head>\n<meta name="build" content="new">'));
  const files = (list) => list.map(([name]) => name).join(",");
  const old = readFileSync(path.join(folder, "sw.js"), "utf8");
  const listed = new Function(`${old.slice(0, old.indexOf("\n};") + 3)}; return Site;`)();
  execFileSync("cmake", [`-DSITE=${folder}`, `-DFIRST=${files(listed.first)}`, `-DLATER=${files(listed.later)}`,
    `-DCODE=${path.join(here, "..", "offline", "service_worker.js")}`, `-DOUTPUT=${path.join(folder, "sw.js")}`,
    "-P", path.join(here, "..", "offline", "make_service_worker.cmake")]);
  await startPlain(folder, port);
  page.on("dialog", (dialog) => dialog.accept());
  await page.goto(address + "?next", { waitUntil: "load" });
  await waitFor(async () => {
    try {
      return await page.evaluate(() => document.querySelector('meta[name="build"]') !== null);
    } catch {
      return false;
    }
  }, "the new build");
  await page.waitForFunction(() => window.doschess && window.doschess.chess.firstFrame !== null, { timeout: WaitMs });
  await expectScreen(page, start, "the start screen of the new build");
  const caches = await page.evaluate(async () => (await caches.keys()).join(" "));
  if (caches.split(" ").length !== 1) fail(`caches of two builds: ${caches}`);
  console.log(`the new build took over, one cache left: ${caches}`);
  await page.close();
}

// Opened as a file, the page says how to serve it.
async function filePage() {
  const page = await newPage({ width: 800, height: 600 });
  await page.goto(`file://${path.join(site, "index.html")}`, { waitUntil: "load" });
  const text = await page.evaluate(() => document.getElementById("problem").hidden ? "" : document.getElementById("problem").textContent);
  if (!text.includes("python3 -m http.server")) fail(`opened as a file the page says: "${text}"`);
  console.log(`opened as a file: "${text}"`);
  await page.close();
}

async function main() {
  const address = await serve();
  browser = await launchChromium(chromium, path.join(work, "profile"), { defaultViewport: null });
  await filePage();
  await isolatedPage(address);
  await plainPages();
  if (pageErrors.length) fail(`page errors:\n${pageErrors.join("\n")}`);
  console.log("browser test passed");
}

try {
  await main();
} catch (error) {
  console.error(`FAILED: ${error.message}`);
  process.exitCode = 1;
} finally {
  if (browser) await browser.close();
  if (server) server.kill();
  if (plainServer) plainServer.kill();
  if (process.exitCode && process.env.WEB_TEST_KEEP) console.error(`kept ${work}`);
  else rmSync(work, { recursive: true, force: true });
}
