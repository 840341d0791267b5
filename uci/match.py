#!/usr/bin/env python3
"""A short match of chess-uci (UCI) against an xboard engine (CECP).

Every game starts from one of a few short openings, each played twice with
colours exchanged. Both engines play on the same clock (base seconds plus an
increment per move); the script keeps the clocks, checks every move with its
own rules (referee.py) and ends games by mate, stalemate, the fifty-move
rule, threefold repetition, insufficient material or a length limit.

    uci/match.py --uci build/bin/chess-uci --xboard /usr/games/fairymax \
        --games 20 --base 10 --inc 0.1

Prints one line per game and then wins, draws and losses of chess-uci, with
the illegal moves, crashes and time forfeits of each side, the least time
either side had left after a move, the share of its remaining time
chess-uci spent per move, the games drawn by repetition while chess-uci's
own last score was +1.5 or better, the games that reached king and pawn,
queen or rook against king with chess-uci the stronger side (and those of
them drawn), and an Elo estimate from the score.
--concurrency runs that many games at once (at most 4), each with its own
engine processes. --uci-opponent plays a UCI engine instead of the xboard
one (it keeps the label "xboard" in the summary).
"""

import argparse
import concurrent.futures
import io
import math
import os
import queue
import shlex
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import referee  # noqa: E402

OPENINGS = [
    "e2e4 e7e5",
    "d2d4 d7d5",
    "e2e4 c7c5",
    "d2d4 g8f6 c2c4 e7e6",
    "c2c4 e7e5",
    "e2e4 e7e6 d2d4 d7d5",
    "g1f3 d7d5 g2g3",
    "e2e4 c7c6 d2d4 d7d5",
    "d2d4 d7d5 c2c4 c7c6",
    "e2e4 e7e5 g1f3 b8c6 f1b5",
]
MAX_PLIES = 400
# Time a reply may take beyond the clock before it counts as lost on time.
GRACE = 0.0
MAX_CONCURRENCY = 4
CASTLING_WHITE = {"O-O": "e1g1", "O-O-O": "e1c1"}
CASTLING_BLACK = {"O-O": "e8g8", "O-O-O": "e8c8"}
# chess-uci's own score (centipawns) at or above which a repetition draw
# counts as a won game thrown away.
WON_SCORE = 150
MATE_SCORE = 100000


class EngineGone(Exception):
    pass


class Engine:
    """A program on pipes with a reader thread; lines wait in a queue."""

    def __init__(self, command, log):
        self.log = log
        self.process = subprocess.Popen(
            command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, bufsize=1
        )
        self.lines = queue.Queue()
        threading.Thread(target=self.read, daemon=True).start()

    def read(self):
        for line in self.process.stdout:
            self.lines.put(line.rstrip("\n"))
        self.lines.put(None)

    def send(self, text):
        if self.log:
            self.log.write("> " + text + "\n")
        try:
            self.process.stdin.write(text + "\n")
            self.process.stdin.flush()
        except (BrokenPipeError, OSError):
            raise EngineGone()

    def expect(self, test, timeout):
        """The first line for which test is true, or None after timeout."""
        end = time.monotonic() + timeout
        while True:
            left = end - time.monotonic()
            if left <= 0:
                return None
            try:
                line = self.lines.get(timeout=left)
            except queue.Empty:
                return None
            if line is None:
                raise EngineGone()
            if self.log:
                self.log.write("< " + line + "\n")
            if test(line):
                return line

    def close(self):
        try:
            self.process.stdin.close()
        except OSError:
            pass
        try:
            self.process.wait(timeout=2)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


class UciPlayer:
    def __init__(self, command, log, options):
        self.engine = Engine(shlex.split(command), log)
        self.options = options
        # The last score chess-uci reported, in centipawns from its side.
        self.score = None
        self.engine.send("uci")
        if self.engine.expect(lambda l: l == "uciok", 10) is None:
            raise EngineGone()
        for name, value in options:
            self.engine.send("setoption name %s value %s" % (name, value))

    def new_game(self, opening):
        self.engine.send("ucinewgame")
        self.engine.send("isready")
        if self.engine.expect(lambda l: l == "readyok", 10) is None:
            raise EngineGone()

    def opponent_moved(self, move):
        pass

    def think(self, moves, clocks, inc):
        position = "position startpos" + (" moves " + " ".join(moves) if moves else "")
        self.engine.send(position)
        self.engine.send(
            "go wtime %d btime %d winc %d binc %d" % (clocks[0] * 1000, clocks[1] * 1000, inc * 1000, inc * 1000)
        )
        return lambda timeout: self.parse(self.engine.expect(self.watch, timeout))

    def watch(self, line):
        """Notes the score of an info line; true for the bestmove line."""
        words = line.split()
        if words[:1] == ["info"] and "score" in words:
            at = words.index("score")
            if at + 2 < len(words) and words[at + 1] in ("cp", "mate"):
                try:
                    value = int(words[at + 2])
                except ValueError:
                    return False
                if words[at + 1] == "mate":
                    value = MATE_SCORE if value > 0 else -MATE_SCORE
                self.score = value
        return line.startswith("bestmove")

    @staticmethod
    def parse(line):
        return None if line is None else (line.split() + ["0000"])[1]

    def close(self):
        try:
            self.engine.send("quit")
        except EngineGone:
            pass
        self.engine.close()


class XboardPlayer:
    def __init__(self, command, log, base, inc):
        self.engine = Engine(shlex.split(command), log)
        self.base, self.inc = base, inc
        self.engine.send("xboard")
        self.engine.send("protover 2")
        self.engine.expect(lambda l: "done=1" in l, 10)

    def new_game(self, opening):
        e = self.engine
        e.send("new")
        e.send("easy")
        minutes, seconds = divmod(int(self.base), 60)
        e.send("level 0 %d:%02d %g" % (minutes, seconds, self.inc))
        e.send("force")
        for move in opening:
            e.send(move)
        e.send("ping 1")
        if e.expect(lambda l: l == "pong 1", 10) is None:
            raise EngineGone()

    def opponent_moved(self, move):
        self.engine.send(move)

    def think(self, moves, clocks, inc):
        white = len(moves) % 2 == 0
        own, other = (clocks[0], clocks[1]) if white else (clocks[1], clocks[0])
        self.engine.send("time %d" % max(0, own * 100))
        self.engine.send("otim %d" % max(0, other * 100))
        self.engine.send("go")
        castle = CASTLING_WHITE if white else CASTLING_BLACK
        return lambda timeout: self.parse(self.engine.expect(lambda l: l.startswith("move "), timeout), castle)

    @staticmethod
    def parse(line, castle):
        if line is None:
            return None
        move = line.split()[1]
        # Some engines write castling as in SAN.
        return castle.get(move.replace("0", "O"), move)

    def stop_thinking(self):
        # After its move the engine would go on playing its side: back to force.
        self.engine.send("force")

    def close(self):
        try:
            self.engine.send("quit")
        except EngineGone:
            pass
        self.engine.close()


def play_game(players, opening, base, inc, counts, stats):
    """Plays one game; players[0] has White. Returns (score for White, reason).

    stats gets per label the least time left after a move ("least") and the
    share of its clock spent per move ("spent")."""
    position = referee.Position()
    moves = []
    for move in opening:
        assert position.play(move), move
        moves.append(move)
    for player in players:
        player.new_game(opening)
    clocks = [float(base), float(base)]
    while True:
        result = position.result()
        if result is not None:
            return result
        if len(moves) >= MAX_PLIES:
            return (0.5, "length limit")
        side = 0 if position.white else 1
        player = players[side]
        started = time.monotonic()
        try:
            wait = player.think(moves, [int(c * 1000) / 1000 for c in clocks], inc)
            move = wait(clocks[side] + GRACE + 0.05)
        except EngineGone:
            counts[player.label]["crashes"] += 1
            return (0.0 if side == 0 else 1.0, player.label + " crashed")
        used = time.monotonic() - started
        before = clocks[side]
        clocks[side] -= used
        label = player.label
        stats.setdefault(label, {"least": float("inf"), "spent": []})
        stats[label]["least"] = min(stats[label]["least"], clocks[side])
        if before > 0:
            stats[label]["spent"].append(used / before)
        if move is None or clocks[side] < 0:
            counts[player.label]["forfeits"] += 1
            return (0.0 if side == 0 else 1.0, player.label + " lost on time")
        if isinstance(player, XboardPlayer):
            player.stop_thinking()
        if not position.play(move):
            counts[player.label]["illegal"] += 1
            return (0.0 if side == 0 else 1.0, player.label + " played the illegal move " + move)
        clocks[side] += inc
        moves.append(move)
        ahead = table_ending_side(position)
        if ahead is not None:
            # Who is ahead, from which ply, and whether that side has
            # announced a mate there.
            strong = players[0 if ahead else 1]
            ending = stats.setdefault("table endings", {}).setdefault(strong.label, {"ply": len(moves)})
            if player is strong and isinstance(player, UciPlayer) and player.score is not None:
                ending["mate"] = ending.get("mate", False) or player.score >= MATE_SCORE
        other = players[1 - side]
        try:
            other.opponent_moved(move)
        except EngineGone:
            counts[other.label]["crashes"] += 1
            return (1.0 if side == 0 else 0.0, other.label + " crashed")


def table_ending_side(position):
    """True when White has king and pawn, queen or rook against the lone king, False for Black."""
    pieces = [p for p in position.board if p is not None and p not in "Kk"]
    if len(pieces) != 1 or pieces[0] not in "PQRpqr":
        return None
    return pieces[0].isupper()


def elo(fraction):
    if fraction <= 0.0:
        return float("-inf")
    if fraction >= 1.0:
        return float("inf")
    return -400.0 * math.log10(1.0 / fraction - 1.0)


def run_game(game, args, options, lock, logfile):
    """One game with engines of its own: (game, own score, result, reason, counts, stats, uci score)."""
    log = io.StringIO() if logfile else None
    counts = {label: {"illegal": 0, "crashes": 0, "forfeits": 0} for label in ("chess-uci", "xboard")}
    stats = {}
    opening = OPENINGS[(game // 2) % len(OPENINGS)].split()
    uci_white = game % 2 == 0
    uci = xboard = None
    try:
        uci = UciPlayer(args.uci, log, options)
        uci.label = "chess-uci"
        if args.uci_opponent:
            xboard = UciPlayer(args.uci_opponent, log, [])
        else:
            xboard = XboardPlayer(args.xboard, log, args.base, args.inc)
        xboard.label = "xboard"
        players = [uci, xboard] if uci_white else [xboard, uci]
        score, reason = play_game(players, opening, args.base, args.inc, counts, stats)
    except EngineGone:
        score, reason = 0.5, "an engine went away before the game"
    final = uci.score if uci is not None else None
    for player in (uci, xboard):
        if player is not None:
            player.close()
    if logfile:
        with lock:
            logfile.write("# game %d\n" % (game + 1))
            logfile.write(log.getvalue())
            logfile.flush()
    own = score if uci_white else 1.0 - score
    return game, uci_white, own, score, reason, counts, stats, final


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--uci", default="build/bin/chess-uci")
    parser.add_argument("--xboard", default="/usr/games/fairymax", help="command line of the xboard engine")
    parser.add_argument("--games", type=int, default=20)
    parser.add_argument("--base", type=float, default=10.0, help="seconds per game and side")
    parser.add_argument("--inc", type=float, default=0.1, help="seconds added per move")
    parser.add_argument("--uci-opponent", help="command line of a UCI opponent instead of the xboard engine")
    parser.add_argument("--option", action="append", default=[], help="NAME=VALUE for chess-uci")
    parser.add_argument("--concurrency", type=int, default=1, help="games at once (1 to %d)" % MAX_CONCURRENCY)
    parser.add_argument("--log", help="file for the whole conversation")
    args = parser.parse_args()
    if not 1 <= args.concurrency <= MAX_CONCURRENCY:
        parser.error("--concurrency must be 1 to %d" % MAX_CONCURRENCY)

    logfile = open(args.log, "w") if args.log else None
    lock = threading.Lock()
    options = [tuple(o.split("=", 1)) for o in args.option]
    counts = {label: {"illegal": 0, "crashes": 0, "forfeits": 0} for label in ("chess-uci", "xboard")}
    least = {"chess-uci": float("inf"), "xboard": float("inf")}
    spent = {"chess-uci": [], "xboard": []}
    wins = draws = losses = 0
    thrown = []
    # Games that reached king and pawn, queen or rook against king with
    # chess-uci the stronger side: their scores, and the drawn ones.
    table_scores = []
    table_drawn = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.concurrency) as pool:
        futures = [pool.submit(run_game, g, args, options, lock, logfile) for g in range(args.games)]
        for future in concurrent.futures.as_completed(futures):
            game, uci_white, own, score, reason, game_counts, stats, final = future.result()
            wins, draws, losses = wins + (own == 1.0), draws + (own == 0.5), losses + (own == 0.0)
            for label in counts:
                for key in counts[label]:
                    counts[label][key] += game_counts[label][key]
                if label in stats:
                    least[label] = min(least[label], stats[label]["least"])
                    spent[label] += stats[label]["spent"]
            note = ""
            ending = stats.get("table endings", {}).get("chess-uci")
            if ending is not None:
                table_scores.append(own)
                note += "  (table ending, chess-uci ahead from ply %d%s)" % (
                    ending["ply"], ", mate announced" if ending.get("mate") else "")
                if own == 0.5:
                    table_drawn.append(game + 1)
            if reason == "threefold repetition" and final is not None:
                note += "  (chess-uci's score %+.2f)" % (final / 100.0)
                if final >= WON_SCORE:
                    thrown.append(game + 1)
            print(
                "game %2d  chess-uci %s  %s  %s%s"
                % (
                    game + 1,
                    "white" if uci_white else "black",
                    {1.0: "1-0", 0.5: "1/2", 0.0: "0-1"}[score],
                    reason,
                    note,
                ),
                flush=True,
            )
    games = wins + draws + losses
    fraction = (wins + 0.5 * draws) / games if games else 0.0
    print("chess-uci: %d wins, %d draws, %d losses" % (wins, draws, losses))
    print("chess-uci: score %.1f / %d = %.1f %%, Elo estimate %+.0f" % (wins + 0.5 * draws, games, 100 * fraction, elo(fraction)))
    print(
        "chess-uci: %d games reached a table ending with chess-uci ahead, %.1f points, %d drawn%s"
        % (len(table_scores), sum(table_scores), len(table_drawn),
           (" (games %s)" % ", ".join(map(str, sorted(table_drawn)))) if table_drawn else "")
    )
    for label, c in counts.items():
        print("%s: %d illegal moves, %d crashes, %d time forfeits" % (label, c["illegal"], c["crashes"], c["forfeits"]))
    for label, value in least.items():
        if value != float("inf"):
            print("%s: least time left after a move %.3f s" % (label, value))
    for label, shares in spent.items():
        if shares:
            shares.sort()
            print(
                "%s: share of its remaining time per move: mean %.1f %%, median %.1f %%, largest %.1f %%"
                % (label, 100 * sum(shares) / len(shares), 100 * shares[len(shares) // 2], 100 * shares[-1])
            )
    print(
        "chess-uci: repetition draws at a score of %+.1f or better: %d%s"
        % (WON_SCORE / 100.0, len(thrown), (" (games %s)" % ", ".join(map(str, sorted(thrown)))) if thrown else "")
    )


if __name__ == "__main__":
    main()
