// The command line the page's scripts share: --help and --version answered
// on the standard output, the version from the project's CMakeLists.txt.
import { readFileSync } from "node:fs";

export function projectVersion() {
  const text = readFileSync(new URL("../../CMakeLists.txt", import.meta.url), "utf8");
  return /project\(doschess VERSION ([0-9.]+)/.exec(text)[1];
}

// Answers --help or --version as the first argument and ends the process.
export function answerStandardOptions(name, usage) {
  const option = process.argv[2];
  if (option !== "--help" && option !== "--version") return;
  console.log(option === "--help" ? usage : `${name} ${projectVersion()}`);
  process.exit(0);
}
