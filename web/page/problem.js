// Why the page cannot run here, instead of a black page. A classic script:
// opened as a file, the page's modules do not load, so this says at once how
// to serve it; the modules call problem() for the other reasons.
"use strict";

function problem(kind) {
  document.getElementById("loading").hidden = true;
  const box = document.getElementById("problem");
  if (kind === "file") {
    const command = document.createElement("code");
    command.textContent = "python3 -m http.server";
    const address = document.createElement("code");
    address.textContent = "http://localhost:8000/";
    const [before, between, after] = Texts.of("fileUrl");
    box.replaceChildren(before, command, between, address, after);
  } else {
    box.textContent = Texts.of("noIsolation");
  }
  box.hidden = false;
  document.querySelector("main").hidden = true;
}

if (location.protocol === "file:") {
  Texts.apply();
  problem("file");
}
