// Runs chess in this worker: drive A: is the folder /a of the module's file
// system, filled from the page's store at start; files that change there are
// sent back to the page to be stored, and changes the page mails (uploads,
// deletions, saves of other tabs) are made there.
"use strict";
importScripts("channel.js", "data_files.js");

// Fetched while chess.js loads.
const downloads = Promise.all([
  fetchBytes("chess.wasm", (loaded, total) => postMessage({ type: "progress", loaded, total })),
  ...DataFiles.pictures.map((name) => fetchBytes("data/" + name)),
]);
importScripts("chess.js");

let channel = null;
let module = null;
// Name -> "mtime size" of the files of drive A: as last sent or received.
const known = new Map();

function driveFiles() {
  const files = new Map();
  for (const name of module.FS.readdir("/a")) {
    const path = "/a/" + name;
    const stat = module.FS.stat(path);
    if (module.FS.isFile(stat.mode)) files.set(name, stat.mtime.getTime() + " " + stat.size);
  }
  return files;
}

function receiveMail() {
  const c = channel.control;
  const kind = Atomics.load(c, Channel.MAIL_STATE);
  if (kind === 0) return;
  const name = new TextDecoder().decode(channel.mailName.slice(0, Atomics.load(c, Channel.MAIL_NAME)));
  const path = "/a/" + name;
  if (kind === Channel.MAIL_STORE) {
    module.FS.writeFile(path, channel.mail.slice(0, Atomics.load(c, Channel.MAIL_SIZE)));
    known.set(name, driveFiles().get(name));
  } else {
    if (module.FS.analyzePath(path).exists) module.FS.unlink(path);
    known.delete(name);
  }
  Atomics.store(c, Channel.MAIL_STATE, 0);
  postMessage({ type: "received", name });
}

self.chessPage = {
  setPalette(rgb) {
    postMessage({ type: "palette", rgb });
  },
  present(pixels) {
    channel.frame.set(pixels);
    Atomics.add(channel.control, Channel.FRAME_SEQ, 1);
  },
  takeKeys(out) {
    receiveMail();
    return Channel.take(channel, out);
  },
  sleep(timeoutMs) {
    Channel.sleep(channel, timeoutMs);
  },
  bell() {
    postMessage({ type: "bell" });
  },
  gameState(checksum) {
    Atomics.store(channel.control, Channel.GAME_STATE, checksum);
  },
  storeFiles() {
    const files = driveFiles();
    const game = Atomics.load(channel.control, Channel.GAME_STATE);
    for (const [name, state] of files) {
      if (known.get(name) === state) continue;
      known.set(name, state);
      postMessage({ type: "file", name, bytes: module.FS.readFile("/a/" + name), game });
    }
    for (const name of [...known.keys()]) {
      if (files.has(name)) continue;
      known.delete(name);
      postMessage({ type: "removed", name });
    }
  },
};

// The bytes of a file of the page; with progress, the bytes arrived so far.
async function fetchBytes(url, progress = null) {
  const response = await fetch(url);
  if (!response.ok) throw new Error("cannot load " + url);
  if (!progress || !response.body) return new Uint8Array(await response.arrayBuffer());
  const total = Number(response.headers.get("Content-Length")) || 0;
  const parts = [];
  let loaded = 0;
  for (const reader = response.body.getReader(); ;) {
    const { done, value } = await reader.read();
    if (done) break;
    parts.push(value);
    loaded += value.length;
    progress(loaded, total);
  }
  const bytes = new Uint8Array(loaded);
  let offset = 0;
  for (const part of parts) {
    bytes.set(part, offset);
    offset += part.length;
  }
  return bytes;
}

onmessage = async (event) => {
  const { buffer, files } = event.data;
  channel = Channel.views(buffer);
  const [wasmBinary, ...pictures] = await downloads;
  const output = [];
  module = await createChess({
    wasmBinary,
    print: (text) => output.push(text),
    printErr: (text) => output.push(text),
  });
  const FS = module.FS;
  // The program folder is /usr/bin; its data files lie in /usr/share/doschess.
  FS.mkdirTree("/usr/bin");
  FS.mkdirTree("/usr/share/doschess");
  FS.symlink("/usr/bin/chess", "/proc/self/exe");
  DataFiles.pictures.forEach((name, i) => FS.writeFile("/usr/share/doschess/" + name, pictures[i]));
  FS.mkdir("/a");
  for (const [name, bytes] of files) FS.writeFile("/a/" + name, bytes);
  FS.chdir("/a");
  for (const [name, state] of driveFiles()) known.set(name, state);
  postMessage({ type: "started" });
  const status = module.callMain([]);
  self.chessPage.storeFiles();
  postMessage({ type: "exit", status, message: output.join("\n") });
};
