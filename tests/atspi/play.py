# SPDX-FileCopyrightText: 2026 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Plays one word of the game through AT-SPI, as a screen-reader user does: it chooses a word list
in the word-list dialog with the keyboard, reads the current word and the grid of letters, and
finds the word with key presses alone. Every wait has a deadline; the game is stopped at the end.

Usage: play.py <game executable> <working folder>
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi

KEYS = {"Return": 0xFF0D, "Down": 0xFF54, "Right": 0xFF53, "Home": 0xFF50, "space": 0x20,
        "f": 0x66}
MODIFIERS = {"Control": 1 << 2, "Alt": 1 << 3}  # X's ControlMask and Mod1Mask
COLUMNS, ROWS = 15, 12


def fail(message):
    raise SystemExit("FAIL: " + message)


def wait_for(what, probe, seconds=45):
    """Returns probe()'s first true answer, asking again until the deadline."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            answer = probe()
        except Exception:  # an object going away while it is read
            answer = None
        if answer:
            return answer
        time.sleep(0.05)
    fail("timed out waiting for " + what)


def tap(name, *held):
    """Presses and releases a key, with modifiers locked on around it."""
    mask = sum(MODIFIERS[m] for m in held)
    if mask:
        Atspi.generate_keyboard_event(mask, None, Atspi.KeySynthType.LOCKMODIFIERS)
    Atspi.generate_keyboard_event(KEYS[name], None, Atspi.KeySynthType.SYM)
    if mask:
        Atspi.generate_keyboard_event(mask, None, Atspi.KeySynthType.UNLOCKMODIFIERS)
    time.sleep(0.03)


def find(root, name, role=None):
    """The first object below root with this name (and role), depth first."""
    def matches(node):
        return node.name == name and (role is None or node.getRole() == role)
    return pyatspi.findDescendant(root, matches)


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "vellumora":
            return app
    return None


def focus(title):
    """Gives a window the keyboard focus, as a window manager gives it to a window that opens;
    the X server here has no window manager."""
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^%s$" % title,
                    "windowfocus", "--sync"], check=True, timeout=10, stdout=subprocess.DEVNULL)


def window(app, title):
    for frame in app:
        if frame is not None and frame.name == title and \
                frame.getState().contains(pyatspi.STATE_SHOWING):
            return frame
    return None


class Cells:
    """The grid's cells by row and column, in index order among the table's children."""

    def __init__(self, table):
        self.table = table

    def getAccessibleAt(self, row, column):
        return self.table.getChildAtIndex(row * COLUMNS + column)


def placements(letters, word):
    """Every run of cells spelling the word along one of the eight directions."""
    found = []
    steps = [(-1, 0), (1, 0), (0, 1), (0, -1), (-1, 1), (1, -1), (1, 1), (-1, -1)]
    for start in range(ROWS * COLUMNS):
        for dr, dc in steps:
            cells = []
            r, c = divmod(start, COLUMNS)
            for ch in word:
                if not (0 <= r < ROWS and 0 <= c < COLUMNS) or letters[r * COLUMNS + c] != ch:
                    break
                cells.append(r * COLUMNS + c)
                r, c = r + dr, c + dc
            if len(cells) == len(word):
                found.append(cells)
    return found


def stop(process):
    """Ends a process started here: asks it first, then makes it."""
    process.terminate()
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def main():
    game, folder = sys.argv[1], sys.argv[2]
    process = subprocess.Popen([game], cwd=folder)
    try:
        play(process)
    finally:
        stop(process)


def play(process):
    app = wait_for("the game on the AT-SPI bus", application)
    main_window = wait_for("the main window", lambda: window(app, "Vellumora"))
    table = wait_for("the table of letters", lambda: find(main_window, "Letters", pyatspi.ROLE_PANEL))
    grid = Cells(table)
    if table.childCount != ROWS * COLUMNS:
        fail("the table has %d cells" % table.childCount)
    if grid.getAccessibleAt(0, 0).name != "X":
        fail("before the first deal the grid shows X")

    # File, Word Lists by its access key; in the dialog, the one list by Space; Enter is OK.
    focus("Vellumora")
    wait_for("the main window's focus", lambda: main_window.getState().contains(pyatspi.STATE_ACTIVE))
    tap("f", "Alt")
    time.sleep(0.3)
    tap("Return")
    dialog = wait_for("the word-list dialog", lambda: window(app, "Word Lists"))
    focus("Word Lists")
    files = wait_for("the list of word lists", lambda: find(dialog, "Word Lists", pyatspi.ROLE_LIST))
    wait_for("the focus in the dialog", lambda: files.getState().contains(pyatspi.STATE_FOCUSED))
    tap("space")
    words = find(dialog, "Words In Current List", pyatspi.ROLE_LIST)
    wait_for("the list's words", lambda: words.childCount > 0)
    tap("Return")
    wait_for("the dialog to close", lambda: window(app, "Word Lists") is None)
    focus("Vellumora")

    current = find(main_window, "Current word", pyatspi.ROLE_LABEL)
    word = wait_for("a dealt word", lambda: text_of(current)).upper()
    left = find(main_window, "Letters left", pyatspi.ROLE_LABEL)
    score = find(main_window, "Score", pyatspi.ROLE_LABEL)
    if text_of(left) != str(len(word)):
        fail("letters left reads %r for %r" % (text_of(left), word))
    letters = [grid.getAccessibleAt(i // COLUMNS, i % COLUMNS).name for i in range(ROWS * COLUMNS)]
    runs = placements(letters, word)
    if not runs:
        fail("%r is not in the grid %s" % (word, "".join(letters)))

    # The cursor walks to each letter from the first cell; the focused cell is the one it is on.
    for run in runs:
        before = int(text_of(left))
        for cell in run:
            tap("Home", "Control")
            for _ in range(cell // COLUMNS):
                tap("Down")
            for _ in range(cell % COLUMNS):
                tap("Right")
            target = grid.getAccessibleAt(cell // COLUMNS, cell % COLUMNS)
            wait_for("the focus on cell %d" % cell,
                     lambda: target.getState().contains(pyatspi.STATE_FOCUSED), 10)
            tap("space")
            if cell == run[0] and not wait_for_change(left, before):
                break  # the same letters elsewhere: not the hidden word
            if cell != run[-1] and not target.getState().contains(pyatspi.STATE_CHECKED):
                fail("a found letter is checked")
        if wait_for_text(score, "1", 10):
            break
    if text_of(score) != "1":
        fail("the word was not found; the score reads %r" % text_of(score))
    next_word = wait_for("the next word", lambda: text_of(current).upper() != word and text_of(current))
    print("found %s by keyboard; next word %s" % (word, next_word))


def wait_for_change(node, before, seconds=10):
    """Whether the node's text moves away from before by the deadline."""
    return wait_until(lambda: text_of(node) != str(before), seconds)


def wait_for_text(node, text, seconds):
    """Whether the node's text reads text by the deadline."""
    return wait_until(lambda: text_of(node) == text, seconds)


def wait_until(condition, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.05)
    return False


if __name__ == "__main__":
    main()
