// The command line the browser test and benchmark share, the version from
// the project's CMakeLists.txt.
import { readFileSync } from "node:fs";

function projectVersion() {
  const text = readFileSync(new URL("../../CMakeLists.txt", import.meta.url), "utf8");
  return /project\(doschess VERSION ([0-9.]+)/.exec(text)[1];
}

// The arguments <site folder> <native program> [chromium]. --help and
// --version are answered, other arguments than two or three are refused with
// the usage and status 2; both end the process.
export function siteArguments(name, usage) {
  const option = process.argv[2];
  if (option === "--help" || option === "--version") {
    console.log(option === "--help" ? usage : `${name} ${projectVersion()}`);
    process.exit(0);
  }
  const [site, program, chromium = "/usr/bin/chromium"] = process.argv.slice(2);
  if (!site || !program || process.argv.length > 5 || site.startsWith("-")) {
    console.error(usage);
    process.exit(2);
  }
  return [site, program, chromium];
}
