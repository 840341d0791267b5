// The servers and the browser the browser test and the benchmark start: the
// page from serve.py (with the isolation headers) or from Python's plain file
// server, and headless chromium with a profile of its own.
import { spawn } from "node:child_process";
import { createServer } from "node:net";
import path from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";

const here = path.dirname(fileURLToPath(import.meta.url));

// Calls check every 100 ms until it answers something true, and returns that;
// throws after timeoutMs.
export async function waitFor(check, what, timeoutMs = 60000) {
  const end = Date.now() + timeoutMs;
  while (Date.now() < end) {
    const value = await check();
    if (value) return value;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  throw new Error(`timed out waiting for ${what}`);
}

// The site from serve.py on a free port: { server, address }.
export function serveIsolated(site) {
  return new Promise((resolve, reject) => {
    const server = spawn("python3", [path.join(here, "..", "serve.py"), "--port", "0", "--until-stdin-ends", site], {
      stdio: ["pipe", "pipe", "inherit"],
    });
    server.on("error", reject);
    server.stdout.once("data", (data) => resolve({ server, address: String(data).trim() }));
  });
}

// A free port of this machine.
export function freePort() {
  return new Promise((resolve, reject) => {
    const probe = createServer();
    probe.on("error", reject);
    probe.listen(0, "127.0.0.1", () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// Python's plain file server, no headers of its own, once it answers:
// { server, address }.
export async function servePlain(folder, port) {
  const server = spawn("python3", ["-m", "http.server", String(port), "--bind", "127.0.0.1", "--directory", folder], {
    stdio: ["ignore", "ignore", "ignore"],
  });
  const address = `http://127.0.0.1:${port}/`;
  await waitFor(async () => {
    try {
      return (await fetch(address)).ok;
    } catch {
      return false;
    }
  }, "the plain server");
  return { server, address };
}

// Headless chromium with its profile in profileDir; options go to puppeteer.
export function launchChromium(chromium, profileDir, options = {}) {
  const args = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--disable-dev-shm-usage", `--user-data-dir=${profileDir}`];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  return puppeteer.launch({ executablePath: chromium, headless: true, pipe: true, args, ...options });
}
