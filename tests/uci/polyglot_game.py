#!/usr/bin/env python3
"""A short game of chess-uci through Debian's polyglot adapter, which speaks
the xboard protocol to the GUI and UCI to the engine: the handshake, six
plies played by the engine for both sides, quit; then nothing in the
adapter's log may speak of an error or an illegal move.

Usage: polyglot_game.py CHESS_UCI WORK_DIR. Exit status 77 (skip) when
polyglot is not installed."""

import os
import queue
import re
import shutil
import subprocess
import sys
import threading
import time

SKIP = 77
PLIES = 6


def main():
    engine, work = os.path.abspath(sys.argv[1]), sys.argv[2]
    adapter = shutil.which("polyglot") or ("/usr/games/polyglot" if os.path.exists("/usr/games/polyglot") else None)
    if adapter is None:
        print("polyglot is not installed: skipped")
        return SKIP
    os.makedirs(work, exist_ok=True)
    log = os.path.join(work, "polyglot.log")
    if os.path.exists(log):
        os.remove(log)
    ini = os.path.join(work, "chess-uci.ini")
    with open(ini, "w") as f:
        f.write(
            "[PolyGlot]\nEngineDir = %s\nEngineCommand = %s\nLog = true\nLogFile = %s\nBook = false\n[Engine]\n"
            % (work, engine, log)
        )
    process = subprocess.Popen(
        [adapter, ini],
        cwd=work,
        stdin=subprocess.PIPE,
        stdout=subprocess.PIPE,
        stderr=subprocess.STDOUT,
        text=True,
        bufsize=1,
    )
    lines = queue.Queue()

    def read():
        for line in process.stdout:
            lines.put(line.rstrip("\n"))
        lines.put(None)

    threading.Thread(target=read, daemon=True).start()

    def send(text):
        process.stdin.write(text + "\n")
        process.stdin.flush()

    def expect(test, timeout=30):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            try:
                line = lines.get(timeout=max(0.01, end - time.monotonic()))
            except queue.Empty:
                break
            if line is None:
                break
            if test(line):
                return line
        return None

    send("xboard")
    send("protover 2")
    if expect(lambda l: l.strip() == "feature done=1") is None:
        print("no handshake")
        return 1
    send("new")
    send("level 0 1:00 0")
    moves = []
    for _ in range(PLIES):
        send("time 200")
        send("otim 200")
        send("go")
        line = expect(lambda l: l.startswith("move ") or "llegal" in l or "rror" in l)
        if line is None or not line.startswith("move "):
            print("no move:", line)
            return 1
        moves.append(line.split()[1])
        send("force")
    send("quit")
    try:
        status = process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        process.kill()
        print("polyglot did not end")
        return 1
    with open(log, errors="replace") as f:
        # Words, not substrings: the log quotes paths such as build-werror/.
        bad = [l for l in f if re.search(r"\b(error|illegal)\b", l, re.IGNORECASE)]
    print("moves:", " ".join(moves))
    if status != 0 or bad:
        print("status", status, "log lines:", "".join(bad[:5]))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
