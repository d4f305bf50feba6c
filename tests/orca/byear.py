# SPDX-FileCopyrightText: 2027 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Players who find words by ear: they press keys and know only what the screen reader says.

LetterPlayer uses the letter and neighbour keys: the word's first letter by its key and Space
until a hit is heard, each next letter by Shift and the letter, following the way spoken.
ArrowPlayer has the arrow keys alone: it walks the board row by row, learning each letter as it
is spoken, until a spelling of the word is among the letters heard, then goes to its letters.
Both count their key presses and keep every utterance, for the seconds of speech per word.
"""

import re
import subprocess

COLUMNS, ROWS = 15, 12
# How long the screen reader may take to say what a key brought about, on a loaded machine.
SPEECH = 10

WAYS = ["up", "up and right", "right", "down and right", "down", "down and left", "left",
        "up and left"]
STEPS = {"up": (-1, 0), "up and right": (-1, 1), "right": (0, 1), "down and right": (1, 1),
         "down": (1, 0), "down and left": (1, -1), "left": (0, -1), "up and left": (-1, -1)}
WAY_OF = {step: way for way, step in STEPS.items()}
WAY = "|".join(sorted(WAYS, key=len, reverse=True))

# What a click says.
HIT = r"(\d+) (?:letters? )?left"  # also as the game said it before, for measuring against it
MISS = r"not in the word|already found"
WORD_FOUND = r"(\S+) found\. Score (\d+)\. Next word (\S+), (\d+) letters?|List finished"
CLICK = "%s|%s|%s" % (WORD_FOUND, HIT, MISS)


class Lost(Exception):
    """The player heard something it cannot go on from."""


def xkey(name):
    """The xdotool name of a key that types a letter."""
    return name.lower() if re.fullmatch(r"[A-Za-z]", name) else name


class Player:
    def __init__(self, transcript, press):
        self.transcript = transcript
        self.press = press  # sends one key by its xdotool name
        self.presses = 0
        self.utterances = []  # everything heard while playing the current word
        self.answers = []  # each key pressed, with what was heard after it

    def key(self, name, pattern, seconds=SPEECH, required=True):
        """Presses a key and gives the match of what it made the screen reader say."""
        self.transcript.set_mark()
        self.presses += 1
        self.press(name)
        heard = self.transcript.wait(pattern, seconds)
        self.transcript.quiet(0.25, 5)
        said = self.transcript.since_mark()
        self.utterances += said
        self.answers.append((name, said))
        if not heard and required:
            raise Lost("after %s expected /%s/, heard %r" % (name, pattern,
                                                            self.transcript.since_mark()))
        return heard

    def click(self):
        """Space: 'hit', 'miss' or 'word' with the match."""
        heard = self.key("space", CLICK)
        text = heard.group(0)
        if re.fullmatch(WORD_FOUND, text):
            return "word", heard
        if re.fullmatch(MISS, text):
            return "miss", heard
        return "hit", heard


class LetterPlayer(Player):
    """Finds a word with the letter keys and Shift with a letter. It keeps what it has heard:
    where the cursor is, and the letter of each cell it hit."""

    def __init__(self, transcript, press):
        super().__init__(transcript, press)
        self.cursor = None
        self.hits = {}  # cell: letter, of the current word

    def jump(self, letter):
        """A letter key: the cell (row, column) it went to, or None where the board has none."""
        heard = self.key(xkey(letter), r"No \S+ on the board\.|(?:found, )?row (\d+), column (\d+)")
        if heard.group(0).startswith("No "):
            return None
        self.cursor = int(heard.group(1)) - 1, int(heard.group(2)) - 1
        return self.cursor

    def neighbour(self, letter):
        """Shift with a letter: the way it went, or None where no neighbour holds it."""
        heard = self.key("shift+" + xkey(letter),
                         r"No \S+ next to this cell\.|(?:found, )?(%s)\. Row (\d+), column (\d+)"
                         % WAY)
        if heard.group(0).startswith("No "):
            return None
        self.cursor = int(heard.group(2)) - 1, int(heard.group(3)) - 1
        return heard.group(1)

    def hit(self, letter):
        """Space on the cursor's cell, which holds the letter: the outcome and the match."""
        outcome, heard = self.click()
        if outcome != "miss":
            self.hits[self.cursor] = letter
        return outcome, heard

    def find(self, word):
        """Finds the word; gives what its last letter's click said (the next word)."""
        word = word.upper()
        self.hits = {}
        letter = word[0]
        # The letter to start from: its key and Space until a letter of the word is hit.
        tried = set()
        while True:
            cell = self.jump(letter)
            if cell is None or cell in tried:
                raise Lost("no %s on the board is in %s" % (letter, word))
            tried.add(cell)
            outcome, heard = self.hit(letter)
            if outcome == "word":
                return heard
            if outcome == "hit":
                break
        start = cell
        # A neighbour of the hit that is in the word gives the line the word lies on. Which
        # letters may be next to it: those beside its letter in the word, each tried once.
        beside = []
        for i, c in enumerate(word):
            if c == letter:
                beside += [word[j] for j in (i + 1, i - 1)
                           if 0 <= j < len(word) and word[j] not in beside]
        for other in beside:
            if self.cursor != start:
                self.back_to(letter, start)
            step = self.first_step(other)
            if step is None:
                continue
            outcome, heard = step
            if outcome == "word":
                return heard
            result = self.along(word, start, self.cursor)
            if result is not None:
                return result
        raise Lost("%s could not be followed from row %d, column %d" % ((word,) + start))

    def round(self, letter):
        """Shift with the letter again and again: each way it goes, once round the neighbours
        that hold the letter."""
        heard_ways = []
        while True:
            way = self.neighbour(letter)
            if way is None or way in heard_ways:
                return
            heard_ways.append(way)
            yield way

    def first_step(self, letter):
        """Shift with the letter until a click on a neighbour hits: the click, or None."""
        for _ in self.round(letter):
            outcome, heard = self.hit(letter)
            if outcome != "miss":
                return outcome, heard
        return None

    def along(self, word, first, second):
        """The rest of the word on the line through two cells hit next to each other: each way
        the word can lie there, with its letters where they were hit, until one holds. The click
        of its last letter, or None."""
        step = (second[0] - first[0], second[1] - first[1])
        for place in placings(word, first, step, self.hits):
            result = self.place(word, place)
            if result is not None:
                return result
        return None

    def place(self, word, cells):
        """Clicks the letters of one placing not yet hit, going out from those hit, each by Shift
        with its letter from the cell beside it: the click of the word's last letter, or None
        where one of them is not there or missed."""
        known = [i for i, cell in enumerate(cells) if cell in self.hits]
        order = [(i, i - 1) for i in range(known[-1] + 1, len(word))]
        order += [(i, i + 1) for i in range(known[0] - 1, -1, -1)]
        for i, beside in order:
            target, origin = cells[i], cells[beside]
            if target in self.hits:
                continue
            if self.cursor != origin:
                self.back_to(self.hits[origin], origin)
            way = WAY_OF[(target[0] - origin[0], target[1] - origin[1])]
            # Shift with the letter until it goes that way.
            if way not in self.round(word[i]):
                return None
            outcome, heard = self.hit(word[i])
            if outcome == "word":
                return heard
            if outcome == "miss":
                return None
        return None

    def back_to(self, letter, cell):
        """Shift with the letter where the cell is next to the cursor, else the letter key, until
        the cursor is on the cell."""
        if max(abs(self.cursor[0] - cell[0]), abs(self.cursor[1] - cell[1])) == 1:
            for _ in self.round(letter):
                if self.cursor == cell:
                    break
        for _ in range(COLUMNS * ROWS):
            if self.cursor == cell:
                return
            self.jump(letter)
        raise Lost("the letter key never came back to row %d, column %d" % cell)


def placings(word, first, step, hits):
    """Each way the word can lie along the line through first and one step on: on the board,
    over every cell hit so far, each holding its letter."""
    result = []
    for i in range(len(word)):
        for sign in (1, -1):
            cells = [(first[0] + (j - i) * sign * step[0], first[1] + (j - i) * sign * step[1])
                     for j in range(len(word))]
            if (all(0 <= r < ROWS and 0 <= c < COLUMNS for r, c in cells)
                    and all(cell in cells and word[cells.index(cell)] == letter
                            for cell, letter in hits.items())
                    and cells not in result):
                result.append(cells)
    return result


class ArrowPlayer(Player):
    """Finds a word with the arrow keys alone, as the game allowed before its letter keys."""

    PLACE = (r"(\S+?)\.? (?:found, )?(?:Letters, )?"
             r"(?:row (\d+), column (\d+)|column (\d+)|row (\d+))")

    def __init__(self, transcript, press):
        super().__init__(transcript, press)
        self.letters = {}
        self.cursor = None

    def move(self, key):
        self.note(self.key(key, self.PLACE + r"|edge"))

    def note(self, heard):
        if heard.group(0) == "edge":
            return
        row, column = self.cursor or (0, 0)
        if heard.group(2):
            row, column = int(heard.group(2)) - 1, int(heard.group(3)) - 1
        elif heard.group(4):
            column = int(heard.group(4)) - 1
        else:
            row = int(heard.group(5)) - 1
        self.cursor = (row, column)
        self.letters[self.cursor] = heard.group(1)

    def go(self, cell):
        while self.cursor != cell:
            (r, c), (r1, c1) = self.cursor, cell
            self.move("Down" if r1 > r else "Up" if r1 < r else "Right" if c1 > c else "Left")

    def spellings(self, word):
        """Every run of cells among those heard that spells the word."""
        runs = []
        for (r, c), letter in self.letters.items():
            if letter != word[0]:
                continue
            for dr, dc in STEPS.values():
                run = [(r + i * dr, c + i * dc) for i in range(len(word))]
                if all(self.letters.get(cell) == word[i] for i, cell in enumerate(run)):
                    runs.append(run)
        return runs

    def find(self, word):
        word = word.upper()
        self.letters = {}
        # Ctrl+Home says nothing where the cursor is there already: Ctrl+End first.
        self.key("ctrl+End", self.PLACE, 3, required=False)
        self.note(self.key("ctrl+Home", self.PLACE))
        tried = []
        order = [(r, c if r % 2 == 0 else COLUMNS - 1 - c) for r in range(ROWS)
                 for c in range(COLUMNS)]
        for cell in order:
            self.go(cell)
            for run in self.spellings(word):
                if run in tried:
                    continue
                tried.append(run)
                result = self.click_run(run)
                if result is not None:
                    return result
                self.go(cell)
        raise Lost("%s was not heard on the board" % word)

    def click_run(self, run):
        for number, cell in enumerate(run):
            self.go(cell)
            outcome, heard = self.click()
            if outcome == "word":
                return heard
            if outcome == "miss":
                if number == 0:
                    return None
                raise Lost("a letter of a spelling whose first letter was hit was a miss")
        return None


def seconds_of_speech(utterance, rate=170):
    """How long espeak-ng takes to say the utterance at the rate speech-dispatcher gives it at
    Orca's default rate, without the silence before and after."""
    if not utterance:
        return 0.0
    wav = subprocess.run(["espeak-ng", "-s", str(rate), "--stdout", utterance], check=True,
                         capture_output=True, timeout=30).stdout
    sample_rate = int.from_bytes(wav[24:28], "little")
    samples = memoryview(wav[44:]).cast("h")
    loud = [i for i, s in enumerate(samples) if abs(s) > 300]
    return (loud[-1] - loud[0]) / sample_rate if loud else 0.0


# What the screen reader says of the keys themselves, its key echo: modifiers, Space, Enter and
# the letter typed.
KEY_ECHO = re.compile(r"(left |right )?(shift|control|alt)|space|return|escape|\S")


def spoken_seconds(utterances, echo=True):
    """The seconds of the utterances said one after another, with or without the key echo."""
    return sum(seconds_of_speech(u) for u in utterances if echo or not KEY_ECHO.fullmatch(u))
