#!/usr/bin/env python3
"""Reads the running game over AT-SPI as a screen reader does: the frame, the
size selector, the board's table and its cells, a press action, and keyboard
play (Shift+Tab to the board, arrows, a typed digit).

Usage: screen_reader_test.py QUIMBEL [--dump]; run it under an X server and a
private AT-SPI bus (with_atspi_bus.sh). --dump prints the tree as it is read.
Exits 77 (skip) without pyatspi."""

import re
import subprocess
import sys
import time

try:
    import gi

    gi.require_version("Atspi", "2.0")
    import pyatspi
except (ImportError, ValueError) as missing:
    print(f"SKIP: python3-pyatspi is not installed ({missing})")
    sys.exit(77)

from x_input import NoDisplay, XKeys  # noqa: E402

failures = []


def check(condition, what):
    print(("ok    " if condition else "FAIL  ") + what)
    if not condition:
        failures.append(what)
    return condition


def wait_for(find, seconds=20.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            found = find()
        except Exception:  # the tree changes under our feet while the game starts
            found = None
        if found:
            return found
        time.sleep(0.1)
    return None


def find_frame():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None:
            continue
        for window in app:
            if window is not None and window.name == "Quimbel" and window.getRole() == pyatspi.ROLE_FRAME:
                return window
    return None


def focus_x_window(title):
    try:
        return XKeys().focus_window(title)
    except NoDisplay:
        return False


def find(root, predicate):
    """Breadth first, not into lists: each child costs a round trip on the bus."""
    queue = [root]
    while queue:
        node = queue.pop(0)
        for child in node:
            if child is None:
                continue
            if predicate(child):
                return child
            if child.getRole() != pyatspi.ROLE_LIST:
                queue.append(child)
    return None


def press_keys(*keys):
    """Keys by their X keysym names, each pressed and released."""
    for key in keys:
        pyatspi.Registry.generateKeyboardEvent(KEYSYMS.get(key) or ord(key), None, pyatspi.KEY_SYM)
        time.sleep(0.1)


KEYSYMS = {"Tab": 0xFF09, "Right": 0xFF53, "Left": 0xFF51, "Up": 0xFF52, "Down": 0xFF54, "Home": 0xFF50, "End": 0xFF57}


def dump(node, depth=0, out=sys.stdout, limit=None):
    state = node.getState()
    marks = [s for s, label in ((pyatspi.STATE_FOCUSED, "focused"), (pyatspi.STATE_SHOWING, "showing"),
                                (pyatspi.STATE_FOCUSABLE, "focusable")) if state.contains(s)]
    labels = {pyatspi.STATE_FOCUSED: "focused", pyatspi.STATE_SHOWING: "showing",
              pyatspi.STATE_FOCUSABLE: "focusable"}
    extra = ""
    try:
        value = node.queryValue()
        extra = f" value {value.currentValue:g} in {value.minimumValue:g}..{value.maximumValue:g}"
    except NotImplementedError:
        pass
    try:
        table = node.queryTable()
        extra += f" table {table.nRows} x {table.nColumns}"
    except NotImplementedError:
        pass
    try:
        action = node.queryAction()
        extra += " actions " + ",".join(action.getName(i) for i in range(action.nActions))
    except NotImplementedError:
        pass
    print(f"{'  ' * depth}[{node.getRoleName()}] \"{node.name}\"{extra} "
          f"({' '.join(labels[m] for m in marks)})", file=out)
    for index, child in enumerate(node):
        if limit is not None and index >= limit:
            print(f"{'  ' * (depth + 1)}... {node.childCount - limit} more", file=out)
            break
        if child is not None:
            dump(child, depth + 1, out, limit)


def find_alert(frame):
    for window in frame.getApplication():
        if window is not None and window.getRole() == pyatspi.ROLE_ALERT:
            return window
    return None


def collect_names(node, names):
    names.append(node.name)
    for child in node:
        if child is not None:
            collect_names(child, names)


# A cell away from the cursor: its state and its region's letter ("leer, C", "2, korrekt, A").
BRIEF = re.compile(r"^(leer|\d)(, korrekt|, falsch)?, [A-Z]+$")


def is_open(cell):
    """Givens have no value to set."""
    try:
        cell.queryValue()
        return True
    except NotImplementedError:
        return False


def solve_with_highlight(frame, board):
    highlight = find(frame, lambda n: n.getRole() == pyatspi.ROLE_CHECK_BOX)
    if not highlight.getState().contains(pyatspi.STATE_CHECKED):
        action = highlight.queryAction()
        names = [action.getName(i).lower() for i in range(action.nActions)]
        action.doAction(names.index("toggle"))
        wait_for(lambda: highlight.getState().contains(pyatspi.STATE_CHECKED), 5)
    table = board.queryTable()
    cells = [table.getAccessibleAt(r, c) for r in range(table.nRows) for c in range(table.nColumns)]
    open_cells = [cell for cell in cells if is_open(cell)]
    for index, cell in enumerate(open_cells):
        if ", korrekt" in cell.name:
            continue
        value = cell.queryValue()
        for digit in range(1, int(value.maximumValue) + 1):
            if find_alert(frame) is not None:
                return
            value.currentValue = digit
            if ", korrekt" in cell.name:
                break


def cell_state(table, row, column, state):
    return table.queryTable().getAccessibleAt(row, column).getState().contains(state)


def main():
    game = subprocess.Popen([sys.argv[1]], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        frame = wait_for(find_frame)
        if not check(frame is not None, 'the game shows a frame "Quimbel" on the AT-SPI bus'):
            return
        board = wait_for(lambda: find(frame, lambda n: n.getRole() == pyatspi.ROLE_TABLE
                                      and n.name == "Spielbrett 6 mal 6" and n.childCount > 0))
        if not check(board is not None, 'the board is a table named "Spielbrett 6 mal 6"'):
            dump(frame, limit=8)
            return
        if "--dump" in sys.argv:
            dump(frame, limit=8)

        selector = find(frame, lambda n: n.getRole() == pyatspi.ROLE_SPIN_BUTTON)
        if check(selector is not None, "the size selector is a spin button"):
            check(selector.name == "Spielfeld", f'the selector is named "Spielfeld" (is "{selector.name}")')
            value = selector.queryValue()
            check((value.currentValue, value.minimumValue, value.maximumValue) == (6, 6, 8),
                  f"the selector reads 6 in 6..8 (reads {value.currentValue:g} in "
                  f"{value.minimumValue:g}..{value.maximumValue:g})")
        rules = find(frame, lambda n: n.name == "Regeln")
        check(rules is not None, 'the rules text is named "Regeln"')
        # The catalogue the game deals from holds the solutions: no tool may read it.
        listed = find(frame, lambda n: n.getRole() in (pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX,
                                                       pyatspi.ROLE_LIST_ITEM))
        check(listed is None, "no list (the hidden catalogue) is exposed"
              + ("" if listed is None else f': found a {listed.getRoleName()} of {listed.childCount} items'))

        table = board.queryTable()
        check((table.nRows, table.nColumns, board.childCount) == (6, 6, 36),
              f"the table has 6 x 6 cells (has {table.nRows} x {table.nColumns}, {board.childCount} children)")
        first = table.getAccessibleAt(0, 0)
        check(first.getRole() == pyatspi.ROLE_TABLE_CELL and BRIEF.match(first.name),
              f'cell (1, 1), away from the board\'s focus, is a table cell named briefly "{first.name}"')
        names = [table.getAccessibleAt(r, c).name for r in range(6) for c in range(6)]
        check(all(BRIEF.match(name) for name in names), "every cell names its state and its region's letter")
        givens = [(r, c) for r in range(6) for c in range(6) if not is_open(table.getAccessibleAt(r, c))]
        check(bool(givens) and all(names[r * 6 + c][0].isdigit() for r, c in givens),
              "the givens, which have no value to set, hold digits")

        # An open cell, pressed as a click raises it.
        open_cells = [(r, c) for r in range(6) for c in range(6) if names[r * 6 + c].startswith("leer, ")]
        if not check(bool(open_cells), "there are empty cells"):
            return
        row, column = open_cells[0]
        cell = table.getAccessibleAt(row, column)
        action = cell.queryAction()
        actions = [action.getName(i) for i in range(action.nActions)]
        check("press" in [a.lower() for a in actions], f"an open cell has a press action ({actions})")
        action.doAction([a.lower() for a in actions].index("press"))
        raised = wait_for(lambda: table.getAccessibleAt(row, column).name.startswith("1, "), 5)
        check(bool(raised), f'press raises the cell to 1: "{table.getAccessibleAt(row, column).name}"')

        # Keyboard play, in the active window, on the last empty cell.
        row, column = open_cells[-1]
        check(focus_x_window("Quimbel"), "the game's window takes the X input focus")
        check(bool(wait_for(lambda: frame.getState().contains(pyatspi.STATE_ACTIVE), 5)),
              "the frame is active")
        # The check box has the focus; Tab runs "Neues Spiel", "Hilfe geben",
        # the selector and then the board.
        press_keys("Tab", "Tab", "Tab")
        check(not cell_state(board, 0, 0, pyatspi.STATE_FOCUSED), "three Tabs do not reach the board")
        press_keys("Tab")
        focused = wait_for(lambda: cell_state(board, 0, 0, pyatspi.STATE_FOCUSED), 5)
        check(bool(focused), "the fourth Tab puts the focus on the board's cell (1, 1)")
        check(table.getAccessibleAt(0, 0).name.startswith("Zeile 1, Spalte 1, ")
              and " Gebiet " in table.getAccessibleAt(0, 0).name,
              f'the focused cell names its place and region: "{table.getAccessibleAt(0, 0).name}"')
        press_keys("Home", *(["Down"] * row), *(["Right"] * column))
        moved = wait_for(lambda: cell_state(board, row, column, pyatspi.STATE_FOCUSED), 5)
        check(bool(moved), f"the arrows move the focused cell to row {row + 1}, column {column + 1}")
        press_keys("3")
        typed = wait_for(lambda: ", 3, " in table.getAccessibleAt(row, column).name, 5)
        check(bool(typed), f'a typed 3 is in the cell: "{table.getAccessibleAt(row, column).name}"')
        if "--dump" in sys.argv:
            print("after the keys:")
            dump(board, limit=3)

        # Solved with the highlight's help, as a player may solve it: each open
        # cell takes digits until it says "korrekt". The congratulation is an alert.
        solve_with_highlight(frame, board)
        alert = wait_for(lambda: find_alert(frame), 5)
        if check(alert is not None, "solving the board shows an alert"):
            texts = []
            collect_names(alert, texts)
            check("Gratulation! Aufgabe wurde erfolgreich gelöst!" in texts,
                  f"the alert holds the congratulation ({texts})")
            ok = find(alert, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON)
            if ok is not None:
                ok.queryAction().doAction(0)
            check(bool(wait_for(lambda: find_alert(frame) is None, 5)), "its button closes the alert")

        # A new size is a new table, read afresh.
        if selector is not None:
            selector.queryValue().currentValue = 7
            grown = wait_for(lambda: board.queryTable().nRows == 7 and board.childCount == 49
                             and BRIEF.match(board.queryTable().getAccessibleAt(6, 6).name)
                             and board.name == "Spielbrett 7 mal 7", 5)
            check(bool(grown), "setting the selector to 7 makes the table 7 x 7, so named, with fresh cells"
                  + ("" if grown else f' (named "{board.name}")'))
    finally:
        game.terminate()
        try:
            game.wait(5)
        except subprocess.TimeoutExpired:
            game.kill()


if __name__ == "__main__":
    main()
    if failures:
        print(f"{len(failures)} check(s) failed")
        sys.exit(1)
    print("all checks passed")
