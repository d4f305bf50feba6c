# SPDX-FileCopyrightText: 2026 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the game by ear: Orca reads the game, and the game is played with key presses alone.
One word is found with the arrow keys; three more by a player who knows only what Orca says, with
the letter and neighbour keys; then Help is read line by line and the game left for the
high-score table. The checks are on what was spoken, as the transcript written by
speech-dispatcher gives it; for the first word the game is read through AT-SPI only to know where
the keys should go and when they have arrived. A failed check does not stop the game, so one run
reports every fault it meets. Every wait has a deadline.

Usage: listen.py <game executable> <working folder> <folder with the transcript>
"""

import contextlib
import os
import re
import subprocess
import sys
import time

import pyatspi

import byear
# The AT-SPI test's reading of the game: the application, its windows and the word's spellings.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "atspi"))
from play import (COLUMNS, ROWS, application, find, placements, stop, text_of,  # noqa: E402
                  wait_for, wait_until, window)

problems = []
# How long Orca may take to say what a key brought about, on a loaded machine.
SPEECH = 10


class Transcript:
    """What speech-dispatcher was asked to say, one utterance a line."""

    def __init__(self, path):
        self.path = path
        self.mark = 0

    def lines(self):
        with open(self.path, encoding="utf-8", errors="replace") as f:
            return [line.strip() for line in f if line.strip()]

    def since_mark(self):
        return self.lines()[self.mark:]

    def set_mark(self):
        self.mark = len(self.lines())

    def wait(self, pattern, seconds=30):
        """The first utterances since the mark, joined, that match pattern; None at the deadline."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            said = " ".join(self.since_mark())
            found = re.search(pattern, said)
            if found:
                return found
            time.sleep(0.1)
        return None

    def quiet(self, seconds=1.5, most=15):
        """Waits until nothing new has been said for a while."""
        count, since = len(self.lines()), time.monotonic()
        deadline = since + most
        while time.monotonic() < deadline:
            time.sleep(0.1)
            now = len(self.lines())
            if now != count:
                count, since = now, time.monotonic()
            elif time.monotonic() - since >= seconds:
                return


def seconds_of_speech(utterances):
    """How long espeak-ng, the voice Orca speaks with, takes to say the utterances one after
    another at its usual rate, without the silence before and after."""
    text = " ".join(utterances)
    if not text:
        return 0.0
    wav = subprocess.run(["espeak-ng", "--stdout", text], check=True, capture_output=True,
                         timeout=30).stdout
    rate = int.from_bytes(wav[24:28], "little")
    samples = [int.from_bytes(wav[i:i + 2], "little", signed=True)
               for i in range(44, len(wav) - 1, 2)]
    loud = [i for i, s in enumerate(samples) if abs(s) > 300]
    return (loud[-1] - loud[0]) / rate if loud else 0.0


def check(condition, message, said=None):
    if not condition:
        problems.append(message + ("" if said is None else "; Orca said: %r" % " | ".join(said)))
        print("FAULT: " + problems[-1], flush=True)
    return condition


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60"] + list(names), check=True, timeout=30)


class Grid:
    """The letters as AT-SPI gives them, and the cursor moved with the arrow keys."""

    def __init__(self, table):
        self.table = table
        self.cursor = 0

    def cell(self, index):
        return self.table.getChildAtIndex(index)

    def letters(self):
        return [self.cell(i).name for i in range(ROWS * COLUMNS)]

    def focused(self, index):
        return self.cell(index).getState().contains(pyatspi.STATE_FOCUSED)

    def go(self, index, transcript):
        """Moves the cursor to a cell, and waits until it is there and Orca has had its say."""
        (r0, c0), (r1, c1) = divmod(self.cursor, COLUMNS), divmod(index, COLUMNS)
        moves = (["Down"] * (r1 - r0) if r1 > r0 else ["Up"] * (r0 - r1)) + \
            (["Right"] * (c1 - c0) if c1 > c0 else ["Left"] * (c0 - c1))
        if moves:
            keys(*moves)
            wait_for("the focus on cell %d" % index, lambda: self.focused(index), 20)
            transcript.quiet()
        self.cursor = index


@contextlib.contextmanager
def game_under_orca(game, folder, work, transcript):
    """Starts openbox and Orca, waits for Orca's first words, then starts the game in the folder;
    gives the game's process, and stops all three when done, however the block ends."""
    with open(os.path.join(work, "orca.log"), "w") as log:
        manager = subprocess.Popen(["openbox"], stdout=log, stderr=subprocess.STDOUT)
        orca = subprocess.Popen(["orca"], stdout=log, stderr=subprocess.STDOUT)
    process = None
    try:
        if not transcript.wait("Screen reader on", 60):
            raise SystemExit("FAIL: Orca did not start speaking")
        transcript.set_mark()
        process = subprocess.Popen([game], cwd=folder)
        yield process
    finally:
        for p in (process, orca, manager):
            if p is not None:
                stop(p)


def main():
    game, folder, work = sys.argv[1], sys.argv[2], sys.argv[3]
    transcript = Transcript(os.path.join(work, "spoken"))
    with game_under_orca(game, folder, work, transcript) as process:
        app, main_window, next_word = play(transcript)
        score = 0
        if next_word:
            score = play_by_ear(next_word, transcript)
        read_help(app, main_window, transcript)
        read_the_high_scores(app, main_window, process, transcript)
        # The table in the play folder has a place for any score but 0.
        if score:
            leave_for_the_high_scores(app, process, transcript, score)
    print("--- what Orca said")
    for line in transcript.lines():
        print("    " + line)
    if problems:
        raise SystemExit("FAIL: %d fault(s):\n  " % len(problems) + "\n  ".join(problems))
    print("heard the whole word, Help and the high scores by ear")


def play(transcript):
    app = wait_for("the game on the AT-SPI bus", application)
    main_window = wait_for("the main window", lambda: window(app, "Vellumora"))
    table = wait_for("the grid of letters", lambda: find(main_window, "Letters", pyatspi.ROLE_PANEL))
    grid = Grid(table)
    wait_for("the grid's focus", lambda: grid.focused(0))
    transcript.quiet()

    # File, Word Lists; the one list by Space; OK by Enter.
    dialog = choose(transcript, "alt+f", "Word Lists", [], lambda: window(app, "Word Lists"))
    files = wait_for("the list of word lists", lambda: find(dialog, "Word Lists", pyatspi.ROLE_LIST))
    wait_for("the focus in the dialog", lambda: files.getState().contains(pyatspi.STATE_FOCUSED))
    transcript.quiet()
    keys("space")
    words = find(dialog, "Words In Current List", pyatspi.ROLE_LIST)
    wait_for("the list's words", lambda: words.childCount > 0)
    transcript.quiet()
    transcript.set_mark()
    keys("Return")
    wait_for("the dialog to close", lambda: window(app, "Word Lists") is None)
    word = wait_for("a dealt word",
                    lambda: text_of(find(main_window, "Current word", pyatspi.ROLE_LABEL))).upper()
    told = transcript.wait(r"Find %s, %d letters" % (word, len(word)), SPEECH)
    check(told, "the word to find was not spoken after the list was chosen",
          transcript.since_mark())
    wait_for("the grid's focus", lambda: grid.focused(grid.cursor))
    transcript.quiet()

    # One move sideways and one down, each heard as its letter and where it is, briefly.
    letters = grid.letters()
    keys("ctrl+Home")
    grid.cursor = 0
    wait_for("the cursor in the first cell", lambda: grid.focused(0), 20)
    transcript.quiet()
    for key, cell, place in (("Right", 1, "column 2"), ("Down", 16, "row 2")):
        transcript.set_mark()
        keys(key)
        wait_for("the focus on cell %d" % cell, lambda: grid.focused(cell), 20)
        heard = transcript.wait(r"\b%s\b.*%s\b" % (letters[cell], place), SPEECH)
        transcript.quiet()
        said = transcript.since_mark()
        check(heard, "%s did not say the letter %s and %s" % (key, letters[cell], place), said)
        spoken_letters = [s for s in said if re.fullmatch(r"[A-Z]\.?", s)]
        check(len(spoken_letters) <= 2, "%s read the whole row" % key, said)
        length = seconds_of_speech(said)
        print("%s: %.2f s of speech: %s" % (key, length, " | ".join(said)), flush=True)
        check(length < 1.5, "%s spoke for %.2f s" % (key, length), said)
        grid.cursor = cell
    return app, main_window, find_word(grid, letters, word, transcript)


def find_word(grid, letters, word, transcript):
    """A miss, then every letter of the word: the next word, as spoken, once it was found."""
    runs = placements(letters, word)
    check(runs, "%s is not on the board" % word)
    if not runs:
        return None

    # A miss: a cell that no spelling of the word uses.
    miss = next(i for i in range(ROWS * COLUMNS) if all(i not in run for run in runs))
    grid.go(miss, transcript)
    transcript.set_mark()
    keys("space")
    check(transcript.wait(r"not in the word", SPEECH), "a miss was not spoken",
          transcript.since_mark())
    transcript.quiet()

    # Every letter of one spelling. Where the word is on the board twice, the first spelling may
    # not be the hidden one: its first letter then says "not in the word", and the next is tried.
    left = len(word)
    for run in runs:
        for number, cell in enumerate(run):
            grid.go(cell, transcript)
            transcript.set_mark()
            keys("space")
            if number < len(run) - 1:
                expected = r"%d left" % (left - 1)
                heard = transcript.wait(expected + "|not in the word", SPEECH)
                if number == 0 and heard and heard.group(0) == "not in the word":
                    break
                check(heard and heard.group(0) != "not in the word",
                      "the hit on %s was not spoken as found" % word[number],
                      transcript.since_mark())
                left -= 1
            else:
                heard = transcript.wait(
                    r"%s found\. Score 1\. Next word (\w+), (\d+) letters?" % word, SPEECH)
                check(heard, "the found word, the score and the next word were not spoken",
                      transcript.since_mark())
                transcript.quiet()
                return heard.group(1) if heard else None
            transcript.quiet()
    check(False, "no spelling of %s on the board was the hidden word" % word)
    return None


def play_by_ear(word, transcript, words=3):
    """Finds words from what Orca says alone, beginning with the one it has just named: the
    score reached."""
    score = 1
    player = byear.LetterPlayer(transcript, keys)
    for _ in range(words):
        player.presses, player.utterances = 0, []
        try:
            heard = player.find(word)
        except byear.Lost as lost:
            check(False, "the player by ear lost %s: %s" % (word, lost))
            return score
        said = " ".join(player.utterances)
        if not check(heard.group(1) == word and heard.group(3),
                     "%s was not found by ear" % word, player.utterances[-6:]):
            return score
        score = int(heard.group(2))
        print("by ear: %s in %d key presses, %.1f s of speech" % (
            word, player.presses, byear.spoken_seconds(player.utterances)), flush=True)
        check("found" in said, "no click on %s was heard as found" % word)
        word = heard.group(3)
    return score


def read_help(app, main_window, transcript):
    """Help's page, read line by line with the arrow keys: each Down says the line it goes to."""
    page = choose(transcript, "alt+h", "Contents", [], lambda: window(app, "Vellumora Help"))
    # The page is the window itself.
    wait_for("Help to be active", lambda: page.getState().contains(pyatspi.STATE_ACTIVE), 20)
    transcript.quiet()
    text = page.queryText()
    for _ in range(3):
        before = text.caretOffset
        transcript.set_mark()
        keys("Down")
        moved = wait_until(lambda: text.caretOffset != before, 10)
        line = text.getTextAtOffset(text.caretOffset, pyatspi.TEXT_BOUNDARY_LINE_START)[0]
        words = " ".join(line.split()[:3])
        heard = moved and words and transcript.wait(re.escape(words), SPEECH)
        transcript.quiet()
        if not check(heard, "Down in Help did not read the next line (%r)" % words,
                     transcript.since_mark()):
            break
    keys("Escape")
    wait_for("Help to close", lambda: window(app, "Vellumora Help") is None, 20)
    wait_for("the main window's focus",
             lambda: main_window.getState().contains(pyatspi.STATE_ACTIVE), 20)
    transcript.quiet()


def read_the_high_scores(app, main_window, game, transcript):
    """File, High Scores: the table reads as a list of ranked lines, one line a Down, and Escape
    closes it."""
    choose(transcript, "alt+f", "Word Lists", ["Down"], lambda: window(app, "High Scores"),
           entry="High Scores")
    check(transcript.wait(r"\b1\.? ANNA 5\b", SPEECH), "the first line of the table was not spoken",
          transcript.since_mark())
    transcript.quiet()
    transcript.set_mark()
    keys("Down")
    check(transcript.wait(r"\b2\.? BO 4\b", SPEECH), "Down did not read the table's second line",
          transcript.since_mark())
    transcript.quiet()
    keys("Escape")
    wait_for("the table to close", lambda: window(app, "High Scores") is None, 20)
    wait_for("the main window's focus",
             lambda: main_window.getState().contains(pyatspi.STATE_ACTIVE), 20)
    check(game.poll() is None, "the game ended as the table closed")
    transcript.quiet()


def leave_for_the_high_scores(app, game, transcript, score):
    """File, Exit with a score that earns a place: the name is asked for, and the new place is
    said with the table; OK ends the game."""
    choose(transcript, "alt+f", "Word Lists", ["Up"], lambda: transcript.wait(r"Enter Your Name", 1),
           entry="Exit")
    name = wait_for("the box for the name", lambda: focused_text(app), 20)
    subprocess.run(["xdotool", "type", "--delay", "60", "ADA"], check=True, timeout=30)
    wait_for("the name typed", lambda: text_of(name) == "ADA", 20)
    transcript.quiet()
    transcript.set_mark()
    keys("Return")
    wait_for("the high-score window", lambda: window(app, "High Scores"), 20)
    check(transcript.wait(r"You are number \d+ with %d\b" % score, SPEECH),
          "the new place was not spoken", transcript.since_mark())
    check(transcript.wait(r"\b1\.? ANNA 5\b", SPEECH),
          "the first line of the table was not spoken after the new place",
          transcript.since_mark())
    transcript.quiet()
    keys("Return")
    check(wait_until(lambda: game.poll() is not None, 15), "OK did not end the game")


def focused_text(app):
    """The text box that has the focus in the application's active window, or None."""
    for frame in app:
        if frame is not None and frame.getState().contains(pyatspi.STATE_ACTIVE):
            return pyatspi.findDescendant(frame, lambda node: node.getRole() == pyatspi.ROLE_TEXT
                                          and node.getState().contains(pyatspi.STATE_FOCUSED))
    return None


def choose(transcript, menu_key, first, moves, opened, entry=None):
    """Opens a menu by its access key, goes to an entry and presses it, and gives what opened()
    gives once it is true. Qt holds each key until the screen reader has seen it, and where the
    screen reader answers late, a menu key has been seen to leave its menu shut: the menu, told
    by its first entry, is then opened again. Enter is pressed only once the entry has been
    heard, so that it never reaches the grid."""
    for _ in range(4):
        transcript.set_mark()
        keys(menu_key)
        heard = transcript.wait(r"\b%s\b" % first, SPEECH)
        if heard and moves:
            keys(*moves)
            heard = transcript.wait(r"\b%s\b" % entry, SPEECH)
        if not heard:
            keys("Escape")
            transcript.quiet()
            continue
        keys("Return")
        return wait_for("the menu entry %s to open its window" % (entry or first), opened, 30)
    raise SystemExit("FAIL: the menu did not open for %s" % menu_key)


if __name__ == "__main__":
    main()
