// Calls of search per second at level 8 on the benchmark positions: the
// native search_bench beside the same benchmark in a worker of the page in
// headless chromium, the fastest of a few rounds of each.
// Usage: node bench.mjs <site folder> <native search_bench> [chromium]
import { spawn, execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";

const Usage = "usage: node bench.mjs <site folder> <native search_bench> [chromium]";
if (process.argv[2] === "--help" || process.argv[2] === "--version") {
  console.log(process.argv[2] === "--help" ? Usage : "bench.mjs 1.24");
  process.exit(0);
}
const [siteArgument, benchArgument, chromium = "/usr/bin/chromium"] = process.argv.slice(2);
if (!siteArgument || !benchArgument || process.argv.length > 5 || siteArgument.startsWith("-")) {
  console.error(Usage);
  process.exit(2);
}
const here = path.dirname(fileURLToPath(import.meta.url));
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

// Runs the benchmark rounds times natively and in the page, one after the
// other, and keeps the fastest round of each: the machine is shared.
async function measure(rounds) {
  const server = spawn("python3", [path.join(here, "..", "serve.py"), "--port", "0", "--until-stdin-ends", path.resolve(siteArgument)], {
    stdio: ["pipe", "pipe", "inherit"],
  });
  const address = await new Promise((resolve) => server.stdout.once("data", (data) => resolve(String(data).trim())));
  const args = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--disable-dev-shm-usage", `--user-data-dir=${path.join(work, "profile")}`];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: chromium, headless: true, pipe: true, args });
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
} catch (error) {
  console.error(`FAILED: ${error.message}`);
  process.exitCode = 1;
} finally {
  rmSync(work, { recursive: true, force: true });
}
