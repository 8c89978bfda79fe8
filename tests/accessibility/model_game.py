#!/usr/bin/env python3
"""The model game: a whole game played from the keyboard with Orca reading, to
count what a screen-reader player presses and hears.

Usage: model_game.py QUIMBEL CATALOGUE_TOOL SIZE; run it under an X server and a
private AT-SPI bus (with_xvfb.sh, with_atspi_bus.sh). CATALOGUE_TOOL is the built
quimbel-catalogue, whose solver solves the dealt board.

The model knows the solution (it reads the dealt board's regions and givens from
the accessibility tree and has the game's own solver solve it), so that what it
presses depends on the board alone: from the check box to the board (at size 7
or 8 through the size selector), then down the first column, up the second and
so on, typing each open cell's digit as it comes to it. It prints the keys
pressed and the characters Orca spoke after them (its SPEECH OUTPUT lines), in
all and per kind of key. Fails unless Orca says the congratulation at the end;
exits 77 where Orca is missing."""

import collections
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_session import SKIP, Missing, NotHeard, OrcaSession  # noqa: E402

# A cell's region letter in its full name ("..., Gebiet C, 4 Felder") or its brief one ("leer, C").
LETTER = re.compile(r"Gebiet ([A-Z]+)|, ([A-Z]+)$")
# Its digit: the first field after the place, or the first of a brief name.
DIGIT = re.compile(r"^(?:Zeile \d+, Spalte \d+, )?(\d)")


def puzzle_block(board, n):
    """The dealt board as a catalogue block the tool can solve: its walls between
    regions and its givens (at the start every digit is a given); the solution rows
    are placeholders, as the solver works from the givens alone."""
    region = {cell: next(g for g in LETTER.search(name).groups() if g) for cell, name in board.items()}
    lines = ["#%d" % n, "1", "[%d-1" % n]
    for y in range(1, n + 1):
        lines.append("".join(str(x) for x in range(1, n) if region[(x, y)] != region[(x + 1, y)]))
    for x in range(1, n + 1):
        lines.append("".join(str(y) for y in range(1, n) if region[(x, y)] != region[(x, y + 1)]))
    lines += ["1" * n] * n
    for (x, y), name in sorted(board.items()):
        found = DIGIT.match(name)
        if found:
            lines.append("%d%d=%s" % (x, y, found.group(1)))
    lines.append("[")
    return "\n".join(lines) + "\n"


def solve(tool, board, n):
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as block:
        block.write(puzzle_block(board, n))
    try:
        out = subprocess.run([tool, "solve", block.name, "[%d-1" % n], capture_output=True, text=True)
    finally:
        os.unlink(block.name)
    rows = [line for line in out.stdout.splitlines() if re.fullmatch(r"\d{%d}" % n, line)]
    if out.returncode != 0 or len(rows) != n:
        raise NotHeard(f"the solver could not solve the dealt board: {out.stdout}{out.stderr}")
    return {(x, y): int(rows[y - 1][x - 1]) for y in range(1, n + 1) for x in range(1, n + 1)}


def model_keys(board, solution, n):
    """Down the first column, up the next, ..., each open cell's digit as the cursor comes to it."""
    keys = []
    for x in range(1, n + 1):
        rows = range(1, n + 1) if x % 2 else range(n, 0, -1)
        for i, y in enumerate(rows):
            if i:
                keys.append("Down" if x % 2 else "Up")
            if not DIGIT.match(board[(x, y)]):
                keys.append(str(solution[(x, y)]))
        if x < n:
            keys.append("Right")
    return keys


def kind(chord):
    return "digit" if chord.isdigit() else chord


def main(argv):
    if len(argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    game, tool, n = argv[1], argv[2], int(argv[3])
    # From the check box: Shift+Tab reaches the board; twice, the size selector.
    setup = ["Shift+Tab"] if n == 6 else ["Shift+Tab", "Shift+Tab"] + ["Up"] * (n - 6) + ["Tab"]
    try:
        with OrcaSession(game, settle=0.4) as session:
            session.spoken()
            said = session.press(*setup)
            board = session.board()
            if len(board) != n * n:
                raise NotHeard(f"the board is not {n} x {n}")
            solution = solve(tool, board, n)
            said += session.press(*model_keys(board, solution, n))
            # The congratulation comes after the last digit, once its frame is drawn.
            after = []
            for _ in range(10):
                after += session.spoken()
                if any("Gratulation!" in line for line in after):
                    break
            said.append(("(after)", after))
    except Missing as missing:
        print(f"SKIP: {missing}")
        return SKIP
    keys = [chord for chord, _ in said if chord != "(after)"]
    chars = collections.Counter()
    presses = collections.Counter()
    for chord, lines in said:
        chars[kind(chord)] += sum(len(line) for line in lines)
        presses[kind(chord)] += chord != "(after)"
    print(f"{n} x {n}: {len(keys)} keys, {sum(chars.values())} characters of speech")
    for name in sorted(chars, key=lambda k: -chars[k]):
        per = f", {chars[name] / presses[name]:.0f} per key" if presses[name] else ""
        print(f"  {name}: {presses[name]} keys, {chars[name]} characters{per}")
    if os.environ.get("QUIMBEL_MODEL_LINES"):
        for chord, lines in said:
            print(chord, lines)
    if not any("Gratulation!" in line for _, lines in said[-2:] for line in lines):
        print("FAIL: Orca did not say the congratulation after the last digit")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
