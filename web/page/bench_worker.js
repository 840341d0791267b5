// Runs the search benchmark in this worker; its lines go to the page.
"use strict";
importScripts("data_files.js", "search_bench.js");

(async () => {
  const line = (text) => postMessage({ type: "line", text });
  const pictures = DataFiles.pictures;
  const data = await Promise.all(
    pictures.map(async (name) => new Uint8Array(await (await fetch("data/" + name)).arrayBuffer())),
  );
  const module = await createBench({ print: line, printErr: line });
  const FS = module.FS;
  FS.mkdirTree("/usr/bin");
  FS.mkdirTree("/usr/share/doschess");
  FS.symlink("/usr/bin/search_bench", "/proc/self/exe");
  pictures.forEach((name, i) => FS.writeFile("/usr/share/doschess/" + name, data[i]));
  const status = module.callMain([]);
  postMessage({ type: "exit", status });
})();
