#!/usr/bin/env python3
"""The strength of chess-uci's levels on Stockfish's UCI_Elo scale.

Each level plays games against Stockfish with UCI_LimitStrength at rungs of
UCI_Elo, on the clock of match.py (same openings, referee and rules). The
rung of a level's next game brackets its estimate so far: the rungs just
below and above it, in turn. The Elo of a level is the maximum-likelihood
rating against the rungs it met, with a 95 % interval from the curvature of
the likelihood.

    python3 uci/ladder.py --uci build/bin/chess-uci --levels 1-9 \
        --games 60 --concurrency 4 --results ladder.jsonl

Every finished game is appended to --results as one JSON line;
--summarize FILE prints the table from such a file without playing.
"""

import argparse
import concurrent.futures
import json
import math
import os
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import match  # noqa: E402

STOCKFISH = "/usr/games/stockfish"
RUNGS = [1350, 1500, 1700, 1900, 2100, 2300, 2500]
# Where a level starts before its first result.
START = 1700
# Ratings the estimate may take: far outside the rungs a score of 0 or 1
# says only that the level is below or above them.
LOWEST, HIGHEST = 800, 3000
SCALE = math.log(10) / 400


def expected(own, opponent):
    return 1.0 / (1.0 + 10 ** ((opponent - own) / 400.0))


def estimate(games):
    """Maximum-likelihood rating and its standard error from (rung, score) pairs."""
    if not games:
        return START, None

    def log_likelihood(x):
        total = 0.0
        for rung, score in games:
            p = min(max(expected(x, rung), 1e-12), 1 - 1e-12)
            total += score * math.log(p) + (1 - score) * math.log(1 - p)
        return total

    best = max(range(LOWEST, HIGHEST + 1), key=log_likelihood)
    information = sum(expected(best, rung) * (1 - expected(best, rung)) for rung, _ in games) * SCALE**2
    return best, (1 / math.sqrt(information) if information > 0 else None)


def next_rung(games, played):
    """Alternates between the rungs just below and above the estimate."""
    own, _ = estimate(games)
    below = max([r for r in RUNGS if r <= own], default=RUNGS[0])
    above = min([r for r in RUNGS if r > own], default=RUNGS[-1])
    return below if played % 2 == 0 else above


def play(level, index, rung, args):
    options = [("Level", str(level))] + [tuple(o.split("=", 1)) for o in args.option]
    counts = {label: {"illegal": 0, "crashes": 0, "forfeits": 0} for label in ("chess-uci", "xboard")}
    stats = {}
    opening = match.OPENINGS[(index // 2) % len(match.OPENINGS)].split()
    uci_white = index % 2 == 0
    uci = opponent = None
    try:
        uci = match.UciPlayer(args.uci, None, options)
        uci.label = "chess-uci"
        opponent = match.UciPlayer(
            args.stockfish, None, [("UCI_LimitStrength", "true"), ("UCI_Elo", str(rung))]
        )
        opponent.label = "xboard"
        players = [uci, opponent] if uci_white else [opponent, uci]
        score, reason = match.play_game(players, opening, args.base, args.inc, counts, stats)
    except match.EngineGone:
        score, reason = 0.5, "an engine went away before the game"
    for player in (uci, opponent):
        if player is not None:
            player.close()
    own = score if uci_white else 1.0 - score
    return {
        "level": level,
        "rung": rung,
        "score": own,
        "white": uci_white,
        "reason": reason,
        "forfeits": counts["chess-uci"]["forfeits"],
        "illegal": counts["chess-uci"]["illegal"],
        "crashes": counts["chess-uci"]["crashes"],
    }


def summarize(records, note=""):
    print("| level | games | score | rungs met (UCI_Elo) | Elo | 95 % interval |")
    print("|---|---|---|---|---|---|")
    for level in sorted({r["level"] for r in records}):
        mine = [r for r in records if r["level"] == level]
        games = [(r["rung"], r["score"]) for r in mine]
        own, error = estimate(games)
        points = sum(s for _, s in games)
        rungs = ", ".join(
            "%d: %g/%d" % (rung, sum(s for g, s in games if g == rung), sum(1 for g, _ in games if g == rung))
            for rung in sorted({g for g, _ in games})
        )
        edge = own in (LOWEST, HIGHEST)
        interval = "outside the rungs" if edge or error is None else "%d to %d" % (own - 1.96 * error, own + 1.96 * error)
        print("| %d | %d | %g (%.1f %%) | %s | %s%d | %s |" % (
            level, len(games), points, 100 * points / len(games), rungs, "about " if edge else "", own, interval))
    bad = sum(r["forfeits"] + r["illegal"] + r["crashes"] for r in records)
    print("chess-uci forfeits, illegal moves and crashes: %d%s" % (bad, note))


def parse_levels(text):
    levels = []
    for part in text.split(","):
        first, _, last = part.partition("-")
        levels += range(int(first), int(last or first) + 1)
    return levels


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--uci", default="build/bin/chess-uci")
    parser.add_argument("--stockfish", default=STOCKFISH)
    parser.add_argument("--levels", default="1-9", help="levels to measure, as 1-9 or 2,5,7")
    parser.add_argument("--games", type=int, default=40, help="games per level")
    parser.add_argument("--base", type=float, default=10.0)
    parser.add_argument("--inc", type=float, default=0.1)
    parser.add_argument("--option", action="append", default=[], help="NAME=VALUE for chess-uci")
    parser.add_argument("--concurrency", type=int, default=4, help="games at once (1 to 6)")
    parser.add_argument("--results", help="file the finished games are appended to")
    parser.add_argument("--summarize", help="print the table of a results file and stop")
    args = parser.parse_args()
    if args.summarize:
        with open(args.summarize) as source:
            summarize([json.loads(line) for line in source if line.strip()])
        return
    if not 1 <= args.concurrency <= 6:
        parser.error("--concurrency must be 1 to 6")

    levels = parse_levels(args.levels)
    # Round-robin over the levels, so that a run cut short has all of them.
    schedule = [(level, index) for index in range(args.games) for level in levels]
    results = {level: [] for level in levels}
    records = []
    lock = threading.Lock()
    output = open(args.results, "a") if args.results else None
    load_before = os.getloadavg()[0]
    started = time.time()
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.concurrency) as pool:
        pending = set()
        queued = iter(schedule)

        def submit():
            item = next(queued, None)
            if item is None:
                return
            level, index = item
            with lock:
                rung = next_rung(results[level], index)
            pending.add(pool.submit(play, level, index, rung, args))

        for _ in range(args.concurrency):
            submit()
        while pending:
            done, _ = concurrent.futures.wait(pending, return_when=concurrent.futures.FIRST_COMPLETED)
            for future in done:
                pending.remove(future)
                record = future.result()
                record["load"] = os.getloadavg()[0]
                with lock:
                    results[record["level"]].append((record["rung"], record["score"]))
                    records.append(record)
                if output:
                    output.write(json.dumps(record) + "\n")
                    output.flush()
                print("level %d  UCI_Elo %d  %s  %s" % (
                    record["level"], record["rung"], {1.0: "won", 0.5: "drawn", 0.0: "lost"}[record["score"]],
                    record["reason"]), flush=True)
                submit()
    minutes = (time.time() - started) / 60
    summarize(records, "; load %.1f at the start, %.1f at the end; %.0f minutes" % (
        load_before, os.getloadavg()[0], minutes))


if __name__ == "__main__":
    main()
