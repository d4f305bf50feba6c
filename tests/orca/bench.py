# SPDX-FileCopyrightText: 2027 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Finds words by ear, one board each, and prints the key presses and seconds of speech each
took, with the medians and quartiles, and the median speech of one letter jump and one neighbour
jump. Nothing but the speech is read: the list is chosen and each word learnt from what Orca says.

Usage: bench.py <game executable> <working folder> <folder with the transcript> letters|arrows N
                [LIST]   (the number of the list to play, from 0, in the dialog's order)
       bench.py summary letters|arrows RESULTS.json...   (the figures of several runs together)
"""

import json
import os
import re
import statistics
import sys

import byear
from listen import SPEECH, Transcript, game_under_orca, keys


def quartiles(values):
    if len(values) < 2:
        return values[0], values[0], values[0]
    q = statistics.quantiles(values, n=4, method="inclusive")
    return q[0], statistics.median(values), q[2]


def jump_speech(answers, key):
    """Seconds of the game's own speech after each key that matches key, without the echo."""
    return [byear.spoken_seconds(said, echo=False) for name, said in answers
            if re.fullmatch(key, name)]


def main():
    if sys.argv[1] == "summary":
        results = []
        for path in sys.argv[3:]:
            with open(path) as f:
                results += json.load(f)
        summarise(sys.argv[2], results)
        return
    game, folder, work, kind, count = sys.argv[1:6]
    count = int(count)
    first_list = int(sys.argv[6]) if len(sys.argv) > 6 else 0
    transcript = Transcript(os.path.join(work, "spoken"))
    results = []
    try:
        with game_under_orca(game, folder, work, transcript):
            if not transcript.wait(r"Letters, row|row 1, column 1", 60):
                raise SystemExit("FAIL: the grid was not spoken")
            transcript.quiet()
            # File, Word Lists; the one list by Space; OK by Enter; the word as spoken.
            transcript.set_mark()
            keys("alt+f")
            transcript.wait(r"Word Lists", SPEECH)
            keys("Return")
            transcript.wait(r"List with \d+ items?", SPEECH)
            transcript.quiet()
            keys("space")
            transcript.quiet()
            for _ in range(first_list):
                keys("Down")
                transcript.quiet()
            transcript.set_mark()
            keys("Return")
            told = transcript.wait(r"Find (\S+), \d+ letters", SPEECH)
            if not told:
                raise SystemExit("FAIL: no word to find was spoken")
            transcript.quiet()
            word = told.group(1)
            player_class = byear.LetterPlayer if kind == "letters" else byear.ArrowPlayer
            player = player_class(transcript, keys)
            for _ in range(count):
                player.presses, player.utterances = 0, []
                heard = player.find(word)
                seconds = byear.spoken_seconds(player.utterances)
                echo = seconds - byear.spoken_seconds(player.utterances, echo=False)
                results.append({"word": word, "presses": player.presses, "seconds": seconds,
                                "key echo seconds": echo, "answers": player.answers})
                print("%-12s %4d presses %6.1f s of speech (%.1f s of it key echo)" % (
                    word, player.presses, seconds, echo), flush=True)
                player.answers = []
                if not heard.group(3):
                    break
                word = heard.group(3)
    finally:
        with open(os.environ.get("VELLUMORA_BENCH_OUT", os.path.join(work, "bench.json")),
                  "w") as out:
            json.dump(results, out, indent=1)
    summarise(kind, results)


def summarise(kind, results):
    presses = [r["presses"] for r in results]
    seconds = [r["seconds"] for r in results]
    quiet = [r["seconds"] - r["key echo seconds"] for r in results]
    print("%d words, %s player" % (len(results), kind))
    print("key presses per word: quartiles %.1f, median %.1f, %.1f" % quartiles(presses))
    print("seconds of speech per word: quartiles %.1f, median %.1f, %.1f" % quartiles(seconds))
    print("  without the key echo: quartiles %.1f, median %.1f, %.1f" % quartiles(quiet))
    if kind == "letters":
        answers = [a for r in results for a in r["answers"]]
        for name, key in (("letter", r"[a-z]"), ("neighbour", r"shift\+[a-z]")):
            jumps = jump_speech(answers, key)
            if jumps:
                print("one %s jump: median %.2f s of speech (%d jumps)" % (
                    name, statistics.median(jumps), len(jumps)))

if __name__ == "__main__":
    main()
