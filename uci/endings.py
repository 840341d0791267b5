#!/usr/bin/env python3
"""chess-uci's table endings played out against Stockfish's lone king.

Draws random positions of king and pawn, king and queen or king and rook
against king (either colour stronger, either side to move), keeps those in
which chess-uci announces a mate from its tables, and plays them out with
chess-uci on the stronger side and full-strength Stockfish (movetime per
move) on the lone king, under the referee of match.py. Prints every game
that is not mated within the announced distance, and a summary.

    python3 uci/endings.py --uci build/bin/chess-uci --positions 200
"""

import argparse
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import match  # noqa: E402
import referee  # noqa: E402


def fen_of(board, white):
    rows = []
    for rank in range(7, -1, -1):
        row, empty = "", 0
        for file in range(8):
            piece = board[file + 8 * rank]
            if piece is None:
                empty += 1
                continue
            row += (str(empty) if empty else "") + piece
            empty = 0
        rows.append(row + (str(empty) if empty else ""))
    return "/".join(rows) + (" w" if white else " b") + " - - 0 1"


def random_position(rng):
    """A legal placement of the kings and one piece, as a referee position."""
    while True:
        piece = rng.choice("PQR")
        strong_white = rng.random() < 0.5
        squares = rng.sample(range(64), 3)
        position = referee.Position()
        position.board = [None] * 64
        position.castling = set()
        position.ep = None
        position.white = rng.random() < 0.5
        kings = ("K", "k")
        position.board[squares[0]] = kings[0 if strong_white else 1]
        position.board[squares[1]] = kings[1 if strong_white else 0]
        if piece == "P" and squares[2] // 8 in (0, 7):
            continue
        position.board[squares[2]] = piece if strong_white else piece.lower()
        # The side not to move must not be in check (nor the kings side by side).
        if position.attacked(position.king(not position.white), position.white):
            continue
        if not position.legal():
            continue
        position.seen = {}
        position.remember()
        return position, strong_white


def announced(uci, fen):
    uci.engine.send("position fen " + fen)
    uci.engine.send("go")
    line = uci.engine.expect(uci.watch, 10)
    return line, uci.score


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--uci", default="build/bin/chess-uci")
    parser.add_argument("--stockfish", default="/usr/games/stockfish")
    parser.add_argument("--positions", type=int, default=100)
    parser.add_argument("--movetime", type=int, default=100, help="Stockfish's milliseconds a move")
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    uci = match.UciPlayer(args.uci, None, [])
    lone = match.UciPlayer(args.stockfish, None, [])
    played = mated = within = 0
    for _ in range(args.positions):
        position, strong_white = random_position(rng)
        fen = fen_of(position.board, position.white)
        uci.score = None
        announced(uci, fen)
        if uci.score is None or abs(uci.score) != match.MATE_SCORE:
            continue
        played += 1
        moves, strong_moves, distance = [], 0, None
        while position.result() is None and len(moves) < 200:
            strong = position.white == strong_white
            player = uci if strong else lone
            player.score = None
            player.engine.send("position fen %s moves %s" % (fen, " ".join(moves)) if moves else "position fen " + fen)
            player.engine.send("go movetime %d" % args.movetime if not strong else "go")
            words = []

            def watch(line, words=words):
                if line.startswith("info") and " score mate " in line and "tbhits" in line:
                    words[:] = [line.split(" score mate ")[1].split()[0]]
                return player.watch(line)

            move = match.UciPlayer.parse(player.engine.expect(watch, 10))
            if strong and distance is None and words:
                distance = int(words[0])
            if move is None or not position.play(move):
                print("%s: %s gave the move %s" % (fen, "chess-uci" if strong else "stockfish", move))
                break
            moves.append(move)
            if strong:
                strong_moves += 1
        result = position.result()
        won = result is not None and result[1] == "checkmate"
        mated += won
        # The first announcement of the stronger side counts from its first move.
        ok = won and distance is not None and strong_moves <= distance
        within += ok
        if not ok:
            print("%s  %s after %d moves of chess-uci (announced %s)" % (
                fen, result[1] if result else "no result", strong_moves, distance), flush=True)
    uci.close()
    lone.close()
    print("%d positions announced as mates: %d mated, %d within the announced distance" % (played, mated, within))


if __name__ == "__main__":
    main()
