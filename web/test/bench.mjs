// Calls of search per second at level 8 on the benchmark positions: the
// native search_bench beside the same benchmark in a worker of the page in
// headless chromium, the fastest of a few rounds of each. Then how long the
// page takes to its first frame over a link throttled by the DevTools
// protocol: from make serve's server, and from a plain file server on the
// first visit (the service worker's reload included) and the next.
// Usage: node bench.mjs <site folder> <native search_bench> [chromium]
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { siteArguments } from "./options.mjs";
import { freePort, launchChromium, serveIsolated, servePlain } from "./servers.mjs";

const Usage = "usage: node bench.mjs <site folder> <native search_bench> [chromium]";
const [siteArgument, benchArgument, chromium] = siteArguments("bench.mjs", Usage);
const work = mkdtempSync(path.join(tmpdir(), "web-bench-"));

// Sums the level-8 lines: "<name> level 8 ... nodes <calls> <seconds> s ...".
function level8(output) {
  let calls = 0;
  let seconds = 0;
  for (const line of output.split("\n")) {
    const match = / level 8 .* nodes +(\d+) +([\d.]+) s /.exec(line);
    if (!match) continue;
    calls += Number(match[1]);
    seconds += Number(match[2]);
  }
  if (calls === 0 || seconds === 0) throw new Error(`no level 8 lines in:\n${output}`);
  return { calls, seconds, rate: calls / seconds };
}

// Starts a server of the site: serve.py, or Python's plain file server.
async function startServer(plain) {
  const folder = path.resolve(siteArgument);
  return plain ? servePlain(folder, await freePort()) : serveIsolated(folder);
}

// Runs the benchmark rounds times natively and in the page, one after the
// other, and keeps the fastest round of each: the machine is shared.
async function measure(rounds) {
  const { server, address } = await startServer(false);
  const browser = await launchChromium(chromium, path.join(work, "profile"));
  const fastest = (a, b) => (a === null || b.rate > a.rate ? b : a);
  let native = null;
  let inPage = null;
  try {
    const page = await browser.newPage();
    for (let round = 0; round < rounds; ++round) {
      native = fastest(native, level8(execFileSync(path.resolve(benchArgument), { encoding: "utf8" })));
      await page.goto(address + "bench.html", { waitUntil: "load" });
      await page.waitForFunction(() => window.benchStatus !== undefined, { timeout: 240000, polling: 200 });
      const status = await page.evaluate(() => window.benchStatus);
      const output = await page.evaluate(() => document.getElementById("output").textContent);
      if (status !== 0) throw new Error(`the benchmark in the page ended with status ${status}:\n${output}`);
      inPage = fastest(inPage, level8(output));
    }
  } finally {
    await browser.close();
    server.kill();
  }
  return { native, page: inPage };
}

// Milliseconds from the start of a visit to the page's first frame, the
// page and its service worker throttled to megabits per second with a
// round trip of LatencyMs.
const LatencyMs = 40;
async function firstFrame(browser, address, megabits) {
  const conditions = { offline: false, latency: LatencyMs, downloadThroughput: (megabits * 1e6) / 8,
    uploadThroughput: (megabits * 1e6) / 8 };
  const throttle = async (session) => {
    await session.send("Network.enable");
    await session.send("Network.emulateNetworkConditions", conditions);
  };
  const onTarget = async (target) => {
    if (target.type() === "service_worker") await throttle(await target.createCDPSession()).catch(() => {});
  };
  browser.on("targetcreated", onTarget);
  const page = await browser.newPage();
  await throttle(await page.createCDPSession());
  const start = Date.now();
  await page.goto(address, { waitUntil: "domcontentloaded" });
  await page.waitForFunction(() => window.doschess && window.doschess.chess.firstFrame !== null, { timeout: 60000, polling: 10 });
  const shown = await page.evaluate(() => performance.timeOrigin + window.doschess.chess.firstFrame);
  browser.off("targetcreated", onTarget);
  await page.close();
  return shown - start;
}

async function loadTimes() {
  const rows = [];
  for (const [name, plain, megabits, visits] of [["make serve, first visit", false, 10, 1], ["make serve, first visit", false, 1.6, 1],
    ["plain server, first visit (one reload)", true, 10, 2]]) {
    const { server, address } = await startServer(plain);
    const profile = path.join(work, `profile-${rows.length}`);
    const browser = await launchChromium(chromium, profile);
    try {
      rows.push([name, megabits, await firstFrame(browser, address, megabits)]);
      if (visits > 1) {
        // Until the worker has every file, the next visit may still fetch some.
        await new Promise((resolve) => setTimeout(resolve, 3000));
        rows.push(["plain server, next visit (the cache)", megabits, await firstFrame(browser, address, megabits)]);
      }
    } finally {
      await browser.close();
      server.kill();
    }
  }
  return rows;
}

const Rounds = 3;

try {
  const { native, page } = await measure(Rounds);
  const row = (name, figures) =>
    `${name.padEnd(7)} ${String(figures.calls).padStart(10)} calls  ${figures.seconds.toFixed(3).padStart(7)} s  ` +
    `${Math.round(figures.rate).toString().padStart(9)} calls of search per second`;
  console.log(`level 8 on the benchmark positions, the fastest of ${Rounds} rounds each:`);
  console.log(row("native", native));
  console.log(row("page", page));
  console.log(`page / native: ${(page.rate / native.rate).toFixed(2)} (target: at least 0.50)`);
  console.log(`the page's first frame, throttled by DevTools to a round trip of ${LatencyMs} ms:`);
  for (const [name, megabits, ms] of await loadTimes()) {
    console.log(`${name.padEnd(40)} ${String(megabits).padStart(4)} Mbit/s ${Math.round(ms).toString().padStart(6)} ms`);
  }
  console.log("(target: at most 1000 ms at 10 Mbit/s)");
} catch (error) {
  console.error(`FAILED: ${error.message}`);
  process.exitCode = 1;
} finally {
  rmSync(work, { recursive: true, force: true });
}
