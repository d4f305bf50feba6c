# SPDX-FileCopyrightText: 2027 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Goes through the game's dialogs by ear: each case is a few keys and what Orca must say after
each, from where the previous case left off. A failed case does not stop the run, so one run
reports every fault it meets; each case's transcript is printed.

Usage: dialogs.py <game executable> <working folder> <folder with the transcript>
"""

import os
import re
import subprocess
import sys

from listen import Transcript, check, game_under_orca, keys, problems

# How long Orca may take to say what a key brought about, on a loaded machine.
SPEECH = 8


def typed(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True, timeout=30)


def until(key, pattern, most):
    """A step that presses key until pattern is heard, at most `most` times."""
    return ("until", key, pattern, most)


def menu(key, pattern):
    """A step that opens a menu by its access key, until pattern is heard: where the screen
    reader answers late, a menu key has been seen to leave its menu shut, and Escape goes back."""
    return ("menu", key, pattern, 4)


# (case, [(key or ("type", text) or until(...), what Orca must say after it, or None)])
CASES = [
    ("F2 before any list says that none is chosen", [
        ("F2", r"No word list is chosen yet"),
    ]),
    ("An arrow at the grid's edge says so", [
        ("ctrl+Home", None),
        ("Up", r"\bedge\b"),
    ]),
    ("Word Lists: focus names the focused list", [
        ("alt+f", r"Word Lists"),
        ("Return", r"Animals\.vlm, 1 of 2"),
    ]),
    ("Word Lists: a move chooses the list and says so", [
        ("Down", r"Fruit chosen, 30 words"),
    ]),
    ("Word Lists: a move that cannot go on names the list", [
        ("Down", r"Fruit\.vlm, 2 of 2"),
    ]),
    ("Word Lists: a move back chooses the first list", [
        ("Up", r"Animals chosen, 24 words"),
    ]),
    ("Word Lists: the words, focus names the word", [
        ("Tab", r"BADGER, 1 of 24"),
    ]),
    ("Word Lists: Edit Word? says its word", [
        ("space", r"Edit Word\?.*BADGER|BADGER.*Edit Word\?"),
        ("Escape", None),
    ]),
    ("Word Lists: Add Word says the word made", [
        (until("Tab", r"Add Word", 6), None),
        ("space", r"Enter Word"),
        (("type", "zebu"), None),
        ("Return", r"ZEBU added, the list has 25 words"),
    ]),
    ("Word Lists: New List says the list made and that none is chosen", [
        (until("Tab", r"New Word List", 6), None),
        ("space", r"Are You Sure"),
        ("Return", r"Enter Name For List"),
        (("type", "Birds"), None),
        ("Return", r"Word list Birds made, with no words\. No list is chosen\."),
    ]),
    ("Word Lists: a refused name says that no list is chosen", [
        ("space", r"Are You Sure"),
        ("Return", r"Enter Name For List"),
        (("type", "a.b"), None),
        ("Return", r"Not A Valid File Name"),
        ("Return", r"No list is chosen\."),
    ]),
    ("Word Lists: back to the game with Fruit", [
        (until("Tab", r"\.vlm, \d of 3", 6), None),
        (until("Down", r"Fruit chosen, 30 words", 3), None),
        ("Return", r"Find APPLE, 5 letters"),
    ]),
    ("Menu: an option says its state, and a change is confirmed", [
        (menu("alt+o", r"Shapes"), None),
        ("Down", r"Sound"),
        ("Down", r"Direction.*not checked"),
        ("Return", r"Direction checked"),
    ]),
    ("Menu: a level says its state, and a choice is confirmed", [
        (menu("alt+s", r"Level 1"), None),
        ("Down", r"Level 2.*not checked"),
        ("Return", r"Level 2 chosen"),
    ]),
    ("Colors: Set Default says what it did", [
        (menu("alt+o", r"Shapes"), None),
        (until("Down", r"Font Color", 6), None),
        ("Return", r"Font Color"),
        (until("Down", r"standard colours are set", 3), None),
        ("Escape", None),
    ]),
    ("The own-word box is read once and whole", [
        ("Tab", r"XXXXXXXXXXXX|X characters"),
        ("shift+Tab", r"Letters"),
    ]),
    ("Help: a key line is read with its key", [
        (menu("alt+h", r"Contents"), None),
        ("Return", r"Vellumora Help"),
        ("ctrl+End", None),
        (until("Up", r"F2: With a screen reader", 60), None),
        ("Escape", None),
    ]),
]


def run_case(transcript, name, steps):
    print("=== %s" % name, flush=True)
    transcript.set_mark()
    start = transcript.mark
    for step, expected in steps:
        if isinstance(step, tuple) and step[0] in ("until", "menu"):
            kind, key, pattern, most = step
            heard = None
            for _ in range(most):
                transcript.set_mark()
                keys(key)
                # A late answer is heard after the next press: no press is waited for long.
                heard = transcript.wait(pattern, 1.5)
                transcript.quiet(0.5, 5)
                if heard:
                    break
                if kind == "menu":
                    keys("Escape")
                    transcript.quiet(1, 5)
            transcript.mark = start
            if not check(heard, "%s: %s never said /%s/" % (name, key, pattern)):
                break
            continue
        transcript.set_mark()
        if isinstance(step, tuple):
            typed(step[1])
        else:
            keys(step)
        heard = transcript.wait(expected, SPEECH) if expected else None
        transcript.quiet(0.8, 8)
        said = transcript.since_mark()
        transcript.mark = start
        if expected and not check(heard, "%s: after %s expected /%s/" % (name, step, expected),
                                  said):
            break
    said = transcript.lines()[start:]
    for line in said:
        print("    " + line)
    return said


def main():
    game, folder, work = sys.argv[1], sys.argv[2], sys.argv[3]
    transcript = Transcript(os.path.join(work, "spoken"))
    with game_under_orca(game, folder, work, transcript):
        if not transcript.wait(r"row 1, column 1", 60):
            raise SystemExit("FAIL: the grid was not spoken")
        transcript.quiet()
        # VELLUMORA_DIALOG_CASES: the cases whose names begin with one of these, comma-separated.
        only = [c for c in os.environ.get("VELLUMORA_DIALOG_CASES", "").split(",") if c]
        for name, steps in CASES:
            if only and not any(name.startswith(c) for c in only):
                continue
            said = run_case(transcript, name, steps)
            if name.startswith("The own-word box"):
                # Orca 43 reads the selection Qt 6.4 reports for the whole text one character
                # short ("11 X characters selected" for twelve): the count is not checked.
                boxes = [s for s in said if "XXX" in s or "X characters" in s]
                check(len(boxes) == 1, "the own-word box was not read once", said)
            if name.startswith("Help"):
                keys_apart = [s for s in said if re.fullmatch(r"(F2|Tab|Space or Enter)\.?", s)]
                check(not keys_apart, "a key was read on a line of its own", keys_apart)
    if problems:
        raise SystemExit("FAIL: %d fault(s):\n  " % len(problems) + "\n  ".join(problems))
    print("every dialog said where the player is")


if __name__ == "__main__":
    main()
