#!/usr/bin/env python3
"""Plays a few moves with Orca reading, as a blind player does, and checks what
Orca says, line by line from its own speech log.

Usage: orca_test.py QUIMBEL; run it under an X server and a private AT-SPI bus
(with_xvfb.sh, with_atspi_bus.sh). Exits 77 (skip) where Orca is missing.
QUIMBEL_KEEP_ORCA_LOG=1 keeps Orca's whole log."""

import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_session import SKIP, Missing, NotHeard, OrcaSession  # noqa: E402

failures = []


def check(condition, what, lines):
    print(("ok    " if condition else "FAIL  ") + what)
    if not condition:
        print(f"      Orca said: {lines}")
        failures.append(what)


def told(lines, text):
    """Orca said text as a message of its own (it echoes no keys here)."""
    return any(line.rstrip(".") == text for line in lines)


def first_open_cell(board):
    """Away from the cursor a cell's name is brief: its state and its region's letter."""
    for (x, y), name in sorted(board.items(), key=lambda item: (item[0][1], item[0][0])):
        if name.startswith("leer, ") or name.startswith(f"Zeile {y}, Spalte {x}, leer"):
            return x, y
    return None


def play(session):
    lines = session.spoken()
    check(any("Quimbel" in line for line in lines) and any("korrekte Einträge" in line for line in lines),
          "Orca reads the window and its focused check box at the start", lines)

    lines = session.press("Shift+Tab")[0][1]
    check(any(line.startswith("Zeile 1, Spalte 1, ") for line in lines),
          "Shift+Tab puts Orca on the board's first cell", lines)

    board = session.board()
    cell = first_open_cell(board)
    if not cell:
        check(False, "the board has an empty cell", [])
        return
    x, y = cell
    moves = session.press(*(["Right"] * (x - 1) + ["Down"] * (y - 1)))
    lines = moves[-1][1] if moves else lines
    check(any(line.startswith(f"Zeile {y}, Spalte {x}, leer") for line in lines),
          f"the arrows bring Orca to the empty cell in row {y}, column {x}", lines)

    lines = session.press("2")[0][1]
    check(told(lines, "2"), "a typed 2 is said as the cell's new content", lines)

    lines = session.press("9")[0][1]
    check(told(lines, "nur 1 bis 4"), 'a 9 is refused with "nur 1 bis 4"', lines)

    lines = session.press("g")[0][1]
    check(any(line.startswith("Gebiet ") and f"Zeile {y} Spalte {x} 2" in line for line in lines),
          "G reads the cell's region with the typed 2 in it", lines)

    # Orca's "where am I" must stay Orca's: the board as it was, the cell said.
    before = session.board()
    lines = session.press("KP_Enter")[0][1]
    check(any(f"Zeile {y}, Spalte {x}, 2" in line for line in lines),
          'keypad Enter is Orca\'s "where am I" on the cell', lines)
    check(session.board() == before, "keypad Enter leaves the board as it was", lines)

    # Tab wraps from the board to the check box, "Neues Spiel", "Hilfe geben".
    session.press("Tab", "Tab", "Tab")
    lines = session.press("space")[0][1]
    hint = [m for m in (re.fullmatch(r"Zeile (\d), Spalte (\d), (\d)\.?", line) for line in lines) if m]
    check(bool(hint), "the hint says the cell it filled while its button has the focus", lines)
    if hint:
        row, column, digit = hint[0].groups()
        name = session.board().get((int(column), int(row)), "")
        check(name.startswith(f"{digit}, "),
              f"the cell the hint named holds its digit ({name})", lines)


# A cell away from the cursor, as a whole row's read says it: "leer, C.", "2, falsch, A."
BRIEF = re.compile(r"^(leer|\d)(, korrekt|, falsch)?, [A-Z]+\.$")


def row_and_board_news(session):
    """Starts on the board's first cell, with "korrekte Einträge" on."""
    lines = session.press("Down")[0][1]
    full = [line for line in lines if line.startswith("Zeile 2, Spalte 1, ")]
    check(len(full) == 1 and " Gebiet " in full[0] and len(lines) == 6
          and all(BRIEF.match(line) for line in lines if line not in full),
          "Down reads the row briefly, the new cell alone with its place and region", lines)

    lines = session.press("z")[0][1]
    check(any(re.fullmatch(r"Zeile 2: [A-Z]+ (leer|\d)(, [A-Z]+ (leer|\d)){5}\.?", line) for line in lines),
          "Z reads the row with each cell's region letter", lines)

    board = session.board()
    cell = next(((x, 2) for x in range(1, 7) if board[(x, 2)].startswith(("leer", "Zeile 2, Spalte 1, leer"))), None)
    if not cell:
        check(False, "row 2 has an empty cell", [])
        return
    session.press(*["Right"] * (cell[0] - 1))
    # One of two digits is wrong there; whichever it is says so.
    for digit in "12":
        lines = session.press(digit)[0][1]
        if told(lines, f"{digit}, falsch"):
            break
    check(told(lines, f"{digit}, falsch") or told(lines, f"{digit}, korrekt"),
          "a typed digit says whether it is right while the highlight is on", lines)
    if told(lines, f"{digit}, falsch"):
        lines = session.press("l")[0][1]
        check(any(re.fullmatch(rf"\d+ Felder leer, 1 falsch: Zeile 2, Spalte {cell[0]}\.?", line) for line in lines),
              "L says where the wrong entry is", lines)

    # The undo brings back what the cell held before the last digit: a right 1 or nothing.
    before = "leer" if digit == "1" else "1, korrekt"
    lines = session.press("Ctrl+z")[0][1]
    check(told(lines, f"Rückgängig: Zeile 2, Spalte {cell[0]}, {before}"), "an undo says what it took back", lines)
    lines = session.press("Ctrl+y")[0][1]
    check(any(line.startswith(f"Wiederholt: Zeile 2, Spalte {cell[0]}, {digit}") for line in lines),
          "a redo says what it did again", lines)

    lines = session.press("h")[0][1]
    hint = [m for m in (re.fullmatch(r"Zeile (\d), Spalte (\d), (\d), korrekt\.?", line) for line in lines) if m]
    check(bool(hint), "H on the board gives a hint and says its cell", lines)
    if hint:
        row, column, _ = hint[0].groups()
        lines = session.press("KP_Enter")[0][1]
        check(any(line.startswith(f"Zeile {row}, Spalte {column}, ") for line in lines),
              "the cursor went to the hint's cell", lines)

    lines = session.press("Return")[0][1]
    check(any(re.fullmatch(r"Neues Spiel, Spielbrett 6 mal 6, \d+ Felder leer, nichts falsch\.?", line)
              for line in lines), "Enter says the new board, its size and what is empty", lines)
    lines = session.press("Ctrl+z")[0][1]
    check(any(re.fullmatch(r"Rückgängig: Spielbrett 6 mal 6, \d+ Felder leer, (\d+|nichts) falsch\.?", line)
              for line in lines), "an undone deal says the board it brought back", lines)

    lines = session.press("Shift+Tab", "BackSpace", "5")[-1][1]
    check(told(lines, "5") and any(line.startswith("Neues Spiel, Spielbrett 5 mal 5, ") for line in lines),
          "a 5 typed into the selector says its value and the new board", lines)


def fast_typing(session):
    """Keys 30 ms apart: Down onto a given, a digit there, Up, a digit, Backspace. Every
    key's news is said, or a later one of the same cell: Orca reads a news line when it
    comes to its event, and skips an event of a line that has a later one waiting."""
    session.spoken()
    board = session.board()
    # At the start every cell that holds a digit is a given.
    above = next(((x, y) for y in range(1, 6) for x in range(1, 7)
                  if board.get((x, y + 1), " ")[0].isdigit() and board[(x, y)].startswith(("leer", "Zeile"))), None)
    if not above:
        check(False, "the board has a given below an empty cell", [])
        return
    x, y = above
    session.press(*(["Right"] * (x - 1) + ["Down"] * (y - 1)))
    for attempt in range(3):
        lines = session.type_fast(["Down", "3", "Up", "1", "BackSpace"])
        # News the game told in one turn come as one line: "vorgegeben. 1. leer."
        news = ". ".join(line.rstrip(".") for line in lines if not line.startswith("Zeile ") and "," not in line)
        check(news.startswith("vorgegeben. ") and news.endswith("leer"),
              f"keys 30 ms apart: the given's refusal and the last digit's news are said (try {attempt + 1})", lines)


def laptop_where_am_i(session):
    session.spoken()
    session.press("Shift+Tab")
    before = session.board()
    lines = session.press("Caps_Lock+Return")[0][1]
    # Orca's own words for the cell's place, which a new deal's focus does not say.
    check(any(line.startswith("Spalte 1 von 6") for line in lines),
          'CapsLock+Return is Orca\'s "where am I" on the laptop layout', lines)
    check(session.board() == before, "CapsLock+Return leaves the board as it was", lines)


def orca_major():
    found = re.search(r"(\d+)\.", subprocess.run(["orca", "--version"], capture_output=True, text=True).stdout)
    return int(found.group(1)) if found else 0


def main(argv):
    try:
        with OrcaSession(argv[1]) as session:
            play(session)
        with OrcaSession(argv[1]) as session:
            session.press("Shift+Tab")
            fast_typing(session)
        with OrcaSession(argv[1]) as session:
            session.press("space", "Shift+Tab")
            row_and_board_news(session)
        # Orca 44 and later take their keys through grabs of their own; on the
        # laptop layout the key then reaches the game too, with or without the
        # window's shortcuts, so the game has nothing to keep from it here.
        if orca_major() < 44:
            with OrcaSession(argv[1], settings=OrcaSession.LAPTOP) as session:
                laptop_where_am_i(session)
        else:
            print("skip  CapsLock+Return on the laptop layout: Orca 44 and later hand the key to the game as well")
    except Missing as missing:
        print(f"SKIP: {missing}")
        return SKIP
    except NotHeard as silence:
        failures.append(str(silence))
        print(f"FAIL  {silence}")
    if failures:
        print(f"{len(failures)} check(s) failed")
        return 1
    print("all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
