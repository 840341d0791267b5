// Runs endgamebase in this worker, its tables in /usr/share/doschess of the
// module's file system, its console on the page's terminal widget.
"use strict";
importScripts("channel.js", "data_files.js", "endgamebase.js");

let channel = null;
const entries = new Uint32Array(256);

self.terminalPage = {
  // Copies bytes the widget sent into out, waiting up to timeoutMs (for ever
  // when negative) for the first; returns how many.
  takeInput(out, timeoutMs) {
    let count = Channel.take(channel, entries.subarray(0, out.length));
    if (count === 0) {
      Channel.sleep(channel, timeoutMs);
      count = Channel.take(channel, entries.subarray(0, out.length));
    }
    for (let i = 0; i < count; ++i) out[i] = entries[i];
    return count;
  },
  write(bytes) {
    postMessage({ type: "output", bytes }, [bytes.buffer]);
  },
};

onmessage = async (event) => {
  channel = Channel.views(event.data.buffer);
  const tables = await Promise.all(
    DataFiles.tables.map(async (name) => new Uint8Array(await (await fetch("data/" + name)).arrayBuffer())),
  );
  const module = await createEndgamebase({
    print: (text) => self.terminalPage.write(new TextEncoder().encode(text + "\n")),
    printErr: (text) => self.terminalPage.write(new TextEncoder().encode(text + "\n")),
  });
  const FS = module.FS;
  FS.mkdirTree("/usr/bin");
  FS.mkdirTree("/usr/share/doschess");
  FS.mkdirTree("/home/web");
  FS.symlink("/usr/bin/endgamebase", "/proc/self/exe");
  DataFiles.tables.forEach((name, i) => FS.writeFile("/usr/share/doschess/" + name, tables[i]));
  FS.chdir("/home/web");
  postMessage({ type: "started" });
  const status = module.callMain([]);
  postMessage({ type: "exit", status });
};
