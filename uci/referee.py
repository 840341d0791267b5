"""The rules of chess for the match script: legal moves, game end, draws.

Independent of the engine: the match checks every move of both players here.
Squares are 0..63 (a1 = 0, h8 = 63); moves are coordinate text (e2e4, e7e8q).
"""

KNIGHT = [(1, 2), (2, 1), (2, -1), (1, -2), (-1, -2), (-2, -1), (-2, 1), (-1, 2)]
KING = [(1, 0), (1, 1), (0, 1), (-1, 1), (-1, 0), (-1, -1), (0, -1), (1, -1)]
ROOK = [(1, 0), (0, 1), (-1, 0), (0, -1)]
BISHOP = [(1, 1), (-1, 1), (-1, -1), (1, -1)]


def name(square):
    return "abcdefgh"[square % 8] + str(square // 8 + 1)


def parse(text):
    return "abcdefgh".index(text[0]) + 8 * (int(text[1]) - 1)


class Position:
    def __init__(self):
        back = "RNBQKBNR"
        self.board = [None] * 64
        for f in range(8):
            self.board[f] = back[f]
            self.board[8 + f] = "P"
            self.board[48 + f] = "p"
            self.board[56 + f] = back[f].lower()
        self.white = True
        self.castling = set("KQkq")
        self.ep = None  # square passed over by a double step
        self.halfmoves = 0
        self.seen = {}
        self.remember()

    def own(self, piece, white):
        return piece is not None and piece.isupper() == white

    def key(self):
        return ("".join(p or "." for p in self.board), self.white, "".join(sorted(self.castling)), self.ep)

    def remember(self):
        k = self.key()
        self.seen[k] = self.seen.get(k, 0) + 1

    def attacked(self, square, by_white):
        f, r = square % 8, square // 8

        def at(df, dr):
            nf, nr = f + df, r + dr
            if 0 <= nf < 8 and 0 <= nr < 8:
                return self.board[nf + 8 * nr]
            return "#"

        pawn_rank = -1 if by_white else 1
        for df in (-1, 1):
            if at(df, pawn_rank) == ("P" if by_white else "p"):
                return True
        for df, dr in KNIGHT:
            if at(df, dr) == ("N" if by_white else "n"):
                return True
        for df, dr in KING:
            if at(df, dr) == ("K" if by_white else "k"):
                return True
        for dirs, kinds in ((ROOK, "RQ"), (BISHOP, "BQ")):
            for df, dr in dirs:
                step = 1
                while True:
                    p = at(df * step, dr * step)
                    if p is None:
                        step += 1
                        continue
                    if p != "#" and self.own(p, by_white) and p.upper() in kinds:
                        return True
                    break
        return False

    def king(self, white):
        return self.board.index("K" if white else "k")

    def pseudo(self):
        moves = []
        w = self.white
        for s, p in enumerate(self.board):
            if not self.own(p, w):
                continue
            f, r = s % 8, s // 8
            kind = p.upper()
            if kind == "P":
                d = 1 if w else -1
                last = 7 if w else 0
                t = s + 8 * d
                if 0 <= t < 64 and self.board[t] is None:
                    moves += self.pawn_moves(s, t, last)
                    start = 1 if w else 6
                    if r == start and self.board[t + 8 * d] is None:
                        moves.append(name(s) + name(t + 8 * d))
                for df in (-1, 1):
                    if 0 <= f + df < 8:
                        t = s + 8 * d + df
                        if (self.board[t] is not None and not self.own(self.board[t], w)) or t == self.ep:
                            moves += self.pawn_moves(s, t, last)
            elif kind in "NK":
                for df, dr in KNIGHT if kind == "N" else KING:
                    nf, nr = f + df, r + dr
                    if 0 <= nf < 8 and 0 <= nr < 8 and not self.own(self.board[nf + 8 * nr], w):
                        moves.append(name(s) + name(nf + 8 * nr))
            else:
                dirs = {"R": ROOK, "B": BISHOP, "Q": ROOK + BISHOP}[kind]
                for df, dr in dirs:
                    nf, nr = f + df, r + dr
                    while 0 <= nf < 8 and 0 <= nr < 8:
                        t = nf + 8 * nr
                        if self.own(self.board[t], w):
                            break
                        moves.append(name(s) + name(t))
                        if self.board[t] is not None:
                            break
                        nf, nr = nf + df, nr + dr
        moves += self.castles()
        return moves

    def pawn_moves(self, s, t, last):
        if t // 8 == last:
            return [name(s) + name(t) + c for c in "qrbn"]
        return [name(s) + name(t)]

    def castles(self):
        w = self.white
        base = 0 if w else 56
        rights = "KQ" if w else "kq"
        moves = []
        if self.board[base + 4] != ("K" if w else "k") or self.attacked(base + 4, not w):
            return moves
        if rights[0] in self.castling and self.board[base + 7] == ("R" if w else "r"):
            if self.board[base + 5] is None and self.board[base + 6] is None:
                if not self.attacked(base + 5, not w) and not self.attacked(base + 6, not w):
                    moves.append(name(base + 4) + name(base + 6))
        if rights[1] in self.castling and self.board[base] == ("R" if w else "r"):
            if all(self.board[base + i] is None for i in (1, 2, 3)):
                if not self.attacked(base + 3, not w) and not self.attacked(base + 2, not w):
                    moves.append(name(base + 4) + name(base + 2))
        return moves

    def apply(self, move):
        """Plays move (assumed pseudo-legal); returns the undo data."""
        s, t = parse(move[:2]), parse(move[2:4])
        undo = (list(self.board), self.white, set(self.castling), self.ep, self.halfmoves)
        p = self.board[s]
        capture = self.board[t] is not None
        self.board[t] = p
        self.board[s] = None
        if p.upper() == "P":
            if t == self.ep:
                self.board[t - 8 if self.white else t + 8] = None
                capture = True
            if len(move) == 5:
                self.board[t] = move[4].upper() if self.white else move[4]
        if p.upper() == "K" and abs(t - s) == 2:
            rook_from, rook_to = (s + 3, s + 1) if t > s else (s - 4, s - 1)
            self.board[rook_to] = self.board[rook_from]
            self.board[rook_from] = None
        self.ep = (s + t) // 2 if p.upper() == "P" and abs(t - s) == 16 else None
        for square, right in ((0, "Q"), (7, "K"), (56, "q"), (63, "k"), (4, "KQ"), (60, "kq")):
            if s == square or t == square:
                self.castling -= set(right)
        self.halfmoves = 0 if capture or p.upper() == "P" else self.halfmoves + 1
        self.white = not self.white
        return undo

    def undo(self, data):
        self.board, self.white, self.castling, self.ep, self.halfmoves = data

    def legal(self):
        result = []
        for move in self.pseudo():
            data = self.apply(move)
            if not self.attacked(self.king(not self.white), self.white):
                result.append(move)
            self.undo(data)
        return result

    def play(self, move):
        """Plays a legal move; False (nothing changes) when it is not legal."""
        if move not in self.legal():
            return False
        self.apply(move)
        self.remember()
        return True

    def result(self):
        """None while the game goes on, else (score for White, reason)."""
        if not self.legal():
            if self.attacked(self.king(self.white), not self.white):
                return (0.0 if self.white else 1.0, "checkmate")
            return (0.5, "stalemate")
        if self.halfmoves >= 100:
            return (0.5, "fifty moves")
        if self.seen.get(self.key(), 0) >= 3:
            return (0.5, "threefold repetition")
        pieces = sorted(p.upper() for p in self.board if p is not None and p.upper() != "K")
        if pieces in ([], ["B"], ["N"]):
            return (0.5, "insufficient material")
        return None
