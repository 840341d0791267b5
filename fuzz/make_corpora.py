#!/usr/bin/env python3
"""Writes the seed corpora of the harnesses into fuzz/corpus/<harness>/.

The seeds follow the cases of the tests: positions and games in the file
formats, FEN texts, protocol sessions, key scripts in the token form of the
program harness, and endgamebase sessions. Run it again after changing a
format; libFuzzer adds what it finds to the same folders.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "corpus")

EMPTY, PAWN, KNIGHT, BISHOP, ROOK, QUEEN, KING, BORDER = range(8)
WHITE, BLACK, NOCOLOUR = 0, 1, 2
NORMAL, DOUBLE, SHORT, LONG, EP, PQ, PN, PB, PR, SEVENTH = 0, 2, 3, 4, 5, 6, 7, 8, 9, 10
BACK = [ROOK, KNIGHT, BISHOP, QUEEN, KING, BISHOP, KNIGHT, ROOK]


def square(name):
    return 10 * (int(name[1]) + 1) + (ord(name[0]) - ord("a") + 1)


def playing(sq):
    return 21 <= sq <= 98 and 1 <= sq % 10 <= 8


def empty_board():
    return [(EMPTY, NOCOLOUR) if playing(s) else (BORDER, NOCOLOUR) for s in range(120)]


def start_board():
    b = empty_board()
    for f in range(8):
        b[21 + f] = (BACK[f], WHITE)
        b[31 + f] = (PAWN, WHITE)
        b[81 + f] = (PAWN, BLACK)
        b[91 + f] = (BACK[f], BLACK)
    return b


def board_from_fen(placement):
    b = empty_board()
    letters = "pnbrqk"
    rank, file = 8, 1
    for c in placement:
        if c == "/":
            rank, file = rank - 1, 1
        elif c.isdigit():
            file += int(c)
        else:
            kind = letters.index(c.lower()) + 1
            b[10 * (rank + 1) + file] = (kind, WHITE if c.isupper() else BLACK)
            file += 1
    return b


def position_bytes(b, side):
    out = bytearray()
    for kind, colour in b:
        out += bytes([kind, colour])
    out.append(side)
    return bytes(out)


def game_bytes(b, side, moves):
    """moves: (from, to, type); the record entries are filled as PlayMove does."""
    original = list(b)
    b = list(b)
    rights = [0, 0]
    for colour, base in ((WHITE, 20), (BLACK, 90)):
        if b[base + 5] == (KING, colour):
            rights[colour] = (1 if b[base + 8] == (ROOK, colour) else 0) + (2 if b[base + 1] == (ROOK, colour) else 0)
    ep = 0
    entries = [b"\0" * 12] * 201
    pos = 1 if side == BLACK else 0
    mover = side
    for frm, to, kind in moves:
        captured = b[to]
        entries[pos] = struct.pack("<hhBBBBBBh", frm, to, kind, 0, captured[0], captured[1], rights[0], rights[1], ep)
        b[to], b[frm] = b[frm], (EMPTY, NOCOLOUR)
        if kind == SHORT:
            base = 20 if mover == WHITE else 90
            b[base + 6], b[base + 8] = (ROOK, mover), (EMPTY, NOCOLOUR)
        if kind == LONG:
            base = 20 if mover == WHITE else 90
            b[base + 4], b[base + 1] = (ROOK, mover), (EMPTY, NOCOLOUR)
        if kind == EP:
            b[ep] = (EMPTY, NOCOLOUR)
        if kind in (PQ, PN, PB, PR):
            b[to] = ({PQ: QUEEN, PN: KNIGHT, PB: BISHOP, PR: ROOK}[kind], mover)
        ep = to if kind == DOUBLE else 0
        mover = 1 - mover
        base = 20 if mover == WHITE else 90
        if b[base + 5] != (KING, mover):
            rights[mover] = 0
        else:
            if b[base + 8] != (ROOK, mover):
                rights[mover] &= ~1
            if b[base + 1] != (ROOK, mover):
                rights[mover] &= ~2
        pos += 1
    return position_bytes(original, side) + b"".join(entries) + struct.pack("<h", pos)


def write(harness, name, data):
    folder = os.path.join(CORPUS, harness)
    os.makedirs(folder, exist_ok=True)
    if isinstance(data, str):
        data = data.encode("latin-1")
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def moves_of(text, types=None):
    types = types or {}
    out = []
    for i, m in enumerate(text.split()):
        out.append((square(m[:2]), square(m[2:4]), types.get(i, NORMAL)))
    return out


# Position files, with action bytes behind some of them.
start = start_board()
write("position_file", "start", position_bytes(start, WHITE))
write("position_file", "start_black", position_bytes(start, BLACK))
write("position_file", "start_actions", position_bytes(start, WHITE) + bytes([0, 4, 8, 12, 4, 5, 6, 7, 1, 2, 3]))
for i, (placement, side) in enumerate([
        ("4k3/8/8/8/8/8/8/R3K2R", WHITE),
        ("r3k2r/8/8/8/8/8/8/4K3", BLACK),
        ("4k3/1P6/8/8/8/8/8/4K3", WHITE),
        ("3k4/3p4/8/K1P4r/8/8/8/8", BLACK),
        ("4k3/8/8/8/8/8/8/4K2R", WHITE),
        ("7k/5Q2/6K1/8/8/8/8/8", BLACK),
        ("k7/8/1QK5/8/8/8/8/8", BLACK),
        ("4k3/4R3/8/8/8/8/8/4K3", WHITE),
        ("4k3/8/8/8/8/8/8/4K3", WHITE),
        ("4K3/8/8/8/8/8/8/KKKK4", WHITE),
]):
    write("position_file", "pos%d" % i, position_bytes(board_from_fen(placement), side) + bytes([0, 4, 32, 7, 6]))

# Game files: a quiet opening with castling, one with en passant and a
# promotion, one begun by Black.
italian = moves_of("e2e4 e7e5 g1f3 b8c6 f1c4 f8c5 e1g1 g8f6", {0: DOUBLE, 1: DOUBLE, 6: SHORT})
write("game_file", "italian", game_bytes(start, WHITE, italian))
write("game_file", "italian_actions", game_bytes(start, WHITE, italian) + bytes([7, 6, 5, 5, 4, 0, 8, 6]))
passant = moves_of("e2e4 a7a6 e4e5 d7d5 e5d6 c7d6 d1g4 a6a5 g4g7 a5a4 g7h8", {0: DOUBLE, 3: DOUBLE, 4: EP})
write("game_file", "passant", game_bytes(start, WHITE, passant))
promote = moves_of("b7b8 g2g1 b8b1", {0: PQ, 1: PN})
write("game_file", "promotion", game_bytes(board_from_fen("4k3/1P6/8/8/8/8/6p1/4K3"), WHITE, promote))
black = moves_of("e7e5 e2e4 b8c6 g1f3", {0: DOUBLE, 1: DOUBLE})
write("game_file", "black_first", game_bytes(start, BLACK, black))
write("game_file", "empty_record", game_bytes(start, WHITE, []))

# FEN texts.
fens = [
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    "4k3/8/8/2pP4/8/8/8/4K2b w - c6 0 1",
    "4k3/8/8/8/3PpP2/8/8/4K3 b - d3",
    "4k3/1P6/8/8/8/8/8/4K3 w - -",
    "3k4/3p4/8/K1P4r/8/8/8/8 b - - 0 1",
    "QQQQQQQk/QQQQQQQQ/QQQQQQQQ/QQQQQQQQ/QQQQQQQQ/QQQQQQQQ/QQQQQQQQ/QQQQQQQK w - -",
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1 moves e2e4 e7e5 g1f3",
    "4k3/8/8/8/8/8/8/R3K2R w KQ - moves e1g1 e8d8 a1a8",
    "7k/P7/8/8/8/8/8/K7 w - - moves a7a8q",
    "k7/8/8/8/8/8/8/K6R b - -",
]
for i, fen in enumerate(fens):
    write("fen", "fen%d" % i, fen)

# Protocol sessions.
uci = [
    "uci\nisready\nposition startpos moves e2e4 e7e5\ngo depth 2\nquit\n",
    "position fen 4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1 moves e1g1\ngo nodes 500\nd\n",
    "setoption name SelectiveDepth value 2\nsetoption name QuietLimit value 1\nposition startpos\ngo movetime 20\n",
    "position startpos\ngo perft 2\nposition fen 7k/P7/8/8/8/8/8/K7 w - - moves a7a8q\ngo perft 1\n",
    "ucinewgame\nposition startpos moves e2e4\ngo wtime 1000 btime 1000 winc 10 binc 10\n"
    "position startpos moves e2e4 e7e5 g1f3\ngo wtime 1000 btime 1000 movestogo 20\n",
    "position startpos\ngo infinite\nstop\nisready\n",
    "position fen 8/8/8/8/8/8/8/8 w - -\nposition startpos moves e2e5\ngo depth x\nsetoption name Level value 2\n",
    "setoption name Level value 2\nposition fen k7/8/1QK5/8/8/8/8/8 w - -\ngo depth 3\n",
]
for i, lines in enumerate(uci):
    write("uci", "uci%d" % i, lines)

# Key scripts in the program harness's tokens.
def sq(name):
    return (ord(name[0]) - ord("a")) + 8 * (int(name[1]) - 1)


def move(text):
    return bytes([0, sq(text[:2]), sq(text[2:4])])


def command(letter):
    return bytes([4, "nmwzvaehfbpl".index(letter)])


def name(index):
    return bytes([11, index])


def answer(text):
    return bytes([13, ["e", "a", "l", "w", "s"].index(text)])


def setup(colour, piece, at):
    return bytes([10, "ws-".index(colour) + 3 * "bsltdk-".index(piece), sq(at)])


ESC = bytes([9])
game = b"".join(move(m) for m in "e2e4 e7e5 g1f3 b8c6 f1c4 f8c5 e1g1 g8f6".split())
write("program", "monitor_game", command("m") + game + command("z") + command("z") + command("v") +
      command("a") + command("e") + command("h") + name(4) + command("f") + name(4) + command("e"))
write("program", "play_and_escape", move("e2e4") + ESC + move("d2d4") + bytes([8, 2]) + command("w") + ESC)
write("program", "setup", command("b") + answer("l") + setup("w", "k", "e1") + setup("w", "t", "h1") +
      setup("s", "k", "e8") + answer("e") + answer("w") + command("p") + name(3) + bytes([12, 0]) +
      command("l") + name(3))
write("program", "files", command("p") + name(0) + bytes([12, 1]) + name(3) + command("l") + name(1) +
      command("f") + name(2) + command("e") + command("m") + command("w") + bytes([7, 1]) + command("n"))
write("program", "setup_errors", command("b") + setup("w", "k", "e2") + answer("e") + bytes([14, 32]) +
      answer("a") + name(4) + answer("e") + answer("s") + bytes([15, 2, 0x48]) + answer("e") + answer("w"))
write("program", "promotion", command("b") + answer("l") + setup("w", "k", "e1") + setup("w", "b", "b7") +
      setup("s", "k", "h8") + answer("e") + answer("w") + command("m") + move("b7b8") + bytes([14, ord("s")]) +
      command("z") + move("b7b8") + bytes([14, ord("d")]))

# endgamebase sessions: the first byte picks the table set.
endgame = [
    "\x001e1\ne2\ne8\nkd2\n\n",
    "\x001e1\ne2\ne8\ne4\nke7\nkd2\nkd6\n\n\n4",
    "\x002a1\nd1\nh8\nte5\ne5\nkj1\nDe5\nkh7\nKb1\n\n",
    "\x003E4\ne\ne45\nd1\nh8\n\n\n\n4",
    "\x001c6\nc7\na7\nc8\nka6\n\n",
    "\x001d6\ne7\nh7\ne8\n\nxe1\ne2\ne8\n\n",
    "\x011e1\ne2\ne8\ne4\n\n2a1\nd1\nh8\n\n",
    "\x023a1\nb2\nh8\nkb1\nkg8\n",
    "\x032a1\nd1\nh8\n\n",
    "\x043\n",
    "\x05",
    "\x061e1\ne2\ne8\ne4\nke7\n\n",
    "\x071e1\ne2\ne8\n\n3a1\nb1\nc1\n",
]
for i, script in enumerate(endgame):
    write("endgamebase", "session%d" % i, script)
