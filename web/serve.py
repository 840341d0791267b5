#!/usr/bin/env python3
"""Serves the page on localhost with the two cross-origin isolation headers
that the shared memory between the page and its workers needs.

Usage: serve.py [--port N] [--until-stdin-ends] [folder]   (port 0 picks a free one)
"""
import argparse
import functools
import http.server
import os
import re
import sys
import threading


class IsolatedHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".js": "text/javascript",
        ".wasm": "application/wasm",
    }

    def end_headers(self):
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        pass


def project_version():
    """The project's version, from the project() line of its CMakeLists.txt."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "CMakeLists.txt")
    with open(path, encoding="utf-8") as cmake_lists:
        return re.search(r"project\(doschess VERSION ([0-9.]+)", cmake_lists.read()).group(1)


def main():
    parser = argparse.ArgumentParser(description="Serve the page on localhost.")
    parser.add_argument("--version", action="version", version="serve.py " + project_version())
    parser.add_argument("--port", type=int, default=8000)
    parser.add_argument("--until-stdin-ends", action="store_true",
                        help="stop when standard input ends (the test that started it is gone)")
    parser.add_argument("folder", nargs="?", default="build-web/site")
    arguments = parser.parse_args()
    if not os.path.isdir(arguments.folder):
        parser.error(f"{arguments.folder} is no folder (make web builds build-web/site)")
    handler = functools.partial(IsolatedHandler, directory=arguments.folder)
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", arguments.port), handler)
    except OSError as error:
        print(f"serve.py: cannot serve on port {arguments.port}: {error.strerror}", file=sys.stderr)
        return 1
    with server:
        print(f"http://localhost:{server.server_address[1]}/", flush=True)
        if arguments.until_stdin_ends:
            threading.Thread(target=lambda: (sys.stdin.read(), server.shutdown()), daemon=True).start()
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
