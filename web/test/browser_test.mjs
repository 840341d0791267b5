// The page in headless chromium, driven through the DevTools protocol: the
// canvas shows what the headless device shows after the same keys, a game
// saved to drive A: survives a reload, and endgamebase answers in its
// terminal widget.
// Usage: node browser_test.mjs <site folder> <window_reference> [chromium]
import { spawn, execFileSync } from "node:child_process";
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";

const Usage = "usage: node browser_test.mjs <site folder> <window_reference> [chromium]";
if (process.argv[2] === "--help" || process.argv[2] === "--version") {
  console.log(process.argv[2] === "--help" ? Usage : "browser_test.mjs 1.24");
  process.exit(0);
}
const [siteArgument, referenceArgument, chromium = "/usr/bin/chromium"] = process.argv.slice(2);
if (!siteArgument || !referenceArgument || process.argv.length > 5 || siteArgument.startsWith("-")) {
  console.error(Usage);
  process.exit(2);
}
const site = path.resolve(siteArgument);
const reference = path.resolve(referenceArgument);
const here = path.dirname(fileURLToPath(import.meta.url));
const work = mkdtempSync(path.join(tmpdir(), "web-test-"));
const downloads = path.join(work, "downloads");
mkdirSync(downloads);
const WaitMs = 60000;
// The board of the screen: the squares with their frame and labels.
const Board = { left: 0, top: 0, right: 384, bottom: 304 };

let server = null;
let browser = null;

function fail(message) {
  throw new Error(message);
}

// The address the page is served at, from serve.py on a free port.
function serve() {
  return new Promise((resolve, reject) => {
    server = spawn("python3", [path.join(here, "..", "serve.py"), "--port", "0", "--until-stdin-ends", site], {
      stdio: ["pipe", "pipe", "inherit"],
    });
    server.on("error", reject);
    server.stdout.once("data", (data) => resolve(String(data).trim()));
  });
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

async function main() {
  const address = await serve();
  const args = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--disable-dev-shm-usage", `--user-data-dir=${path.join(work, "profile")}`];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  browser = await puppeteer.launch({ executablePath: chromium, headless: true, pipe: true, args, defaultViewport: null });
  const page = await browser.newPage();
  page.on("pageerror", (error) => console.log(`page error: ${error.message}`));
  await page.setViewport({ width: 1400, height: 1100 });
  await page.goto(address, { waitUntil: "load" });
  if (!(await page.evaluate(() => window.crossOriginIsolated))) fail("the page is not cross-origin isolated");

  const start = expected("");
  await expectScreen(page, start, "the start screen");
  // What the page shows: every screen pixel a sharp 2 x 2 square.
  const box = await page.evaluate(() => {
    const rect = document.getElementById("screen").getBoundingClientRect();
    return { x: rect.x, y: rect.y, width: rect.width, height: rect.height };
  });
  if (box.width !== 1280 || box.height !== 960) fail(`the canvas is shown ${box.width} x ${box.height} in 1400 x 1100`);
  const shot = await page.screenshot({ clip: box, encoding: "base64" });
  const blurred = await scaledDifferences(page, shot, start, 2);
  if (blurred !== 0) fail(`the canvas shown at twice its size differs in ${blurred} pixels from the screen enlarged`);
  console.log("the page shows the start screen at twice its size, pixel for pixel");

  // A move that is not legal is refused with the bell.
  await typeKeys(page, "e7e5\r");
  await page.waitForFunction(() => window.doschess.chess.bells === 1, { timeout: WaitMs });
  console.log("an illegal move rings the bell");

  const move = "s\r1\re2e4\r";
  await typeKeys(page, move);
  await expectScreen(page, expected(move), "level 1, e2e4 and the computer's answer");
  const played = await canvasPng(page);

  // Saved: the record is taken back to its start and written to drive A:,
  // which the page keeps in the browser's storage.
  await typeKeys(page, "h\rtest\r");
  const end = Date.now() + WaitMs;
  let stored = null;
  while (Date.now() < end && !stored) {
    stored = await page.evaluate(async () => {
      const bytes = (await Drive.load(window.doschess.chess.db)).get("test.gam");
      return bytes ? Array.from(bytes) : null;
    });
    if (!stored) await new Promise((resolve) => setTimeout(resolve, 100));
  }
  if (!stored) fail("test.gam did not reach the browser's storage");
  console.log(`test.gam is stored in the browser, ${stored.length} bytes`);
  // The native program reads the same file for the reference below.
  writeFileSync(path.join(work, "test.gam"), Buffer.from(stored));

  await page.reload({ waitUntil: "load" });
  await expectScreen(page, expected(""), "the start screen after the reload");
  const load = "f\rtest\re\r";
  await typeKeys(page, load);
  await expectScreen(page, expected(load), "test loaded and replayed to its end");
  await expectScreen(page, played, "the board as it was before saving", Board);

  // Downloaded from drive A: and uploaded again under another name, the game
  // loads as before.
  const session = await browser.target().createCDPSession();
  await session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
  await page.select("#drive-files", "test.gam");
  await page.click("#download");
  const downloaded = path.join(downloads, "test.gam");
  const until = Date.now() + WaitMs;
  while (Date.now() < until && !existsSync(downloaded)) await new Promise((resolve) => setTimeout(resolve, 100));
  if (!existsSync(downloaded) || !readFileSync(downloaded).equals(Buffer.from(stored))) fail("the download is not test.gam");
  console.log("test.gam downloads as stored");
  const copy = path.join(work, "Kopie.GAM");
  writeFileSync(copy, Buffer.from(stored));
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click("#upload")]);
  await chooser.accept([copy]);
  await page.waitForFunction(() => document.getElementById("chess-status").textContent.includes("kopie.gam"));
  await page.focus("#screen");
  await typeKeys(page, "n\rf\rkopie\re\r");
  await expectScreen(page, expected(load), "the upload kopie.gam loaded and replayed", Board);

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

  // "x" ends the program; a key starts it again.
  await typeKeys(page, "x\r");
  await page.waitForFunction(() => document.getElementById("chess-status").textContent.includes("beendet"));
  await page.keyboard.type(" ");
  await expectScreen(page, expected(""), "the start screen after x and a key");

  await page.goto(address + "#endgamebase", { waitUntil: "load" });
  // UTF-8 from code page 437.
  await expectText(page, "Entsprechende Zifferntaste drücken");
  // A single key without Enter, then lines edited as on a terminal.
  await page.keyboard.type("1");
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
  if (process.exitCode && process.env.WEB_TEST_KEEP) console.error(`kept ${work}`);
  else rmSync(work, { recursive: true, force: true });
}
