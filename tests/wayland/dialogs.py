# SPDX-FileCopyrightText: 2026 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Plays the game on Qt's Wayland platform under weston, with the keyboard and the mouse, and
checks from the client's protocol log (WAYLAND_DEBUG) that each dialog and box names the window
it belongs to as its parent; from the screen that a click on the main window leaves the modal
Word Lists dialog on top of it; that the title bar's minimise and maximise, pressed on that
dialog and on the main window under it, leave both on the screen at their size and the game
answering; and that each dialog and box shows its title whole.

    dialogs.py <game> <play folder>

weston runs on its X11 back end: keys and clicks go to its X window with xdotool, the screen is
read back from the X server, and where each window lies on it is asked of weston-debug."""

import ctypes
import os
import re
import subprocess
import sys
import time

GAME, PLAY = sys.argv[1:3]
WIDTH, HEIGHT = 700, 560  # weston's screen, at the X server's top left corner
# The main window's background in its first colours, which nothing else on the screen shows.
BACK = (0x80, 0x80, 0xFF)
LOG = os.path.join(PLAY, "protocol.log")
failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


# --- the protocol log -------------------------------------------------------------------------

class Toplevel:
    def __init__(self, surface):
        self.surface = surface  # the wl_surface id
        self.title = None
        self.parent = None  # the Toplevel named by set_parent
        self.parent_line = None
        self.alive = True
        self.requests = []  # set_minimized and set_maximized, as asked


class Protocol:
    """What the log says so far: the toplevels in the order they were made, and which surface
    has the keyboard. Object ids are reused once destroyed, so each is resolved as it is read."""

    NEW_SURFACE = re.compile(r"get_xdg_surface\(new id xdg_surface@(\d+), wl_surface@(\d+)\)")
    NEW_TOPLEVEL = re.compile(r"xdg_surface@(\d+)\.get_toplevel\(new id xdg_toplevel@(\d+)\)")
    PARENT = re.compile(r"xdg_toplevel@(\d+)\.set_parent\((?:xdg_toplevel@(\d+)|nil)\)")
    TITLE = re.compile(r'xdg_toplevel@(\d+)\.set_title\("(.*)"\)')
    DESTROY = re.compile(r"xdg_toplevel@(\d+)\.destroy\(\)")
    REQUEST = re.compile(r"xdg_toplevel@(\d+)\.(set_minimized|set_maximized)\(\)")
    ENTER = re.compile(r"wl_keyboard@\d+\.enter\(\d+, wl_surface@(\d+)")
    LEAVE = re.compile(r"wl_keyboard@\d+\.leave\(")
    POPUP = re.compile(r"get_popup\(new id xdg_popup@")
    POPUP_GONE = re.compile(r"xdg_popup@\d+\.destroy\(\)")
    POPUP_SHOWN = re.compile(r"xdg_popup@\d+\.configure\(")
    POPUP_REFUSED = re.compile(r"xdg_popup@\d+\.popup_done\(\)")
    BUTTON = re.compile(r"wl_pointer@\d+\.button\(")

    def __init__(self):
        self.offset = 0
        self.surfaces = {}  # xdg_surface id -> wl_surface id
        self.current = {}  # xdg_toplevel id -> Toplevel
        self.toplevels = []
        self.focus = None
        self.popups = 0  # made so far
        self.open_popups = 0
        self.newest_popup = None  # "made", then "shown" or "refused" by the compositor
        self.buttons = 0

    def read(self):
        with open(LOG, "rb") as log:
            log.seek(self.offset)
            data = log.read()
        end = data.rfind(b"\n") + 1
        self.offset += end
        for line in data[:end].decode("utf-8", "replace").splitlines():
            self.parse(line)

    def parse(self, line):
        if m := self.NEW_SURFACE.search(line):
            self.surfaces[m[1]] = m[2]
        elif m := self.NEW_TOPLEVEL.search(line):
            top = Toplevel(self.surfaces.get(m[1]))
            self.current[m[2]] = top
            self.toplevels.append(top)
        elif m := self.PARENT.search(line):
            top = self.current[m[1]]
            top.parent = self.current.get(m[2]) if m[2] else None
            top.parent_line = line.strip()
        elif m := self.TITLE.search(line):
            self.current[m[1]].title = m[2]
        elif m := self.DESTROY.search(line):
            self.current[m[1]].alive = False
        elif m := self.REQUEST.search(line):
            self.current[m[1]].requests.append(m[2])
        elif m := self.ENTER.search(line):
            self.focus = m[1]
        elif self.LEAVE.search(line):
            self.focus = None
        elif self.POPUP.search(line):
            self.popups += 1
            self.open_popups += 1
            self.newest_popup = "made"
        elif self.POPUP_GONE.search(line):
            self.open_popups -= 1
        elif self.POPUP_SHOWN.search(line):
            if self.newest_popup == "made":
                self.newest_popup = "shown"
        elif self.POPUP_REFUSED.search(line):
            self.newest_popup = "refused"
        elif self.BUTTON.search(line):
            self.buttons += 1

    def window(self, title):
        """The newest live toplevel of that title."""
        for top in reversed(self.toplevels):
            if top.alive and top.title == title:
                return top
        return None

    def state(self):
        """Which windows are open and which has the keyboard, for a failure's message."""
        titles = [repr(top.title) for top in self.toplevels if top.alive]
        keyboard = next((repr(top.title) for top in self.toplevels
                         if top.alive and top.surface == self.focus), "none")
        return (f"open: {', '.join(titles) or 'none'}; keyboard: {keyboard}; "
                f"menus open: {self.open_popups}")

    def focused(self, title):
        top = self.window(title)
        return top if top and top.surface == self.focus else None


protocol = Protocol()
game = None


def wait(condition, what, seconds=20):
    """Reads the log until the condition holds; fails the whole run when it does not in time."""
    deadline = time.monotonic() + seconds
    while True:
        protocol.read()
        result = condition()
        if result:
            return result
        if game.poll() is not None:
            sys.exit(f"FAIL the game ended (status {game.returncode}) waiting for {what}")
        if time.monotonic() > deadline:
            sys.exit(f"FAIL timed out waiting for {what}; {protocol.state()}")
        time.sleep(0.05)


def steady(condition, what):
    """Waits until the condition has held for half a second on end, by when the compositor has
    long done what it was asked before."""
    held = 0

    def holds():
        nonlocal held
        held = held + 1 if condition() else 0
        return held >= 10

    wait(holds, what)


# --- where weston shows each window -----------------------------------------------------------

class View:
    def __init__(self, left, top, right, bottom):
        self.left, self.top, self.right, self.bottom = left, top, right, bottom
        self.size = (right - left, bottom - top)


VIEW = re.compile(r"top-level window '(.*)' of .*\n\s*position: \((-?\d+), (-?\d+)\) -> "
                  r"\((-?\d+), (-?\d+)\)")


def view(title):
    """Where the window of that title is on the screen, or None while weston shows none."""
    graph = subprocess.run(["weston-debug", "scene-graph"], capture_output=True, text=True,
                           timeout=10, check=True).stdout
    for m in VIEW.finditer(graph):
        if m[1] == title:
            return View(*map(int, m.groups()[1:]))
    return None


# Qt's own title bar, where the compositor draws none: 30 pixels high, with a close, maximise and
# minimise button of 18 pixels from its right end, 5 apart and the first 8 from the edge. The
# title is centred over the whole width and cut 5 pixels short of the window icon (22 pixels, 8
# from the left edge) and of the minimise button: it shows from 35 pixels past the left edge to
# 77 short of the right one.
BAR = 30
MAXIMISE, MINIMISE = 1, 2
TITLE_FIRST, TITLE_LAST = 8 + 22 + 5, 8 + 3 * 18 + 2 * 5 + 5

# --- input and the screen ---------------------------------------------------------------------

def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def menu(key, *keys):
    """Opens a menu of the main window with its Alt key, then presses the keys in it. An Alt key
    that weston takes before it has the keyboard's state is sent again. The keys wait until weston
    has shown the menu: a key it takes first makes the menu's grab out of date, and weston then
    closes the menu at once, which leaves the keys to the grid; such a menu is opened again."""
    seen = protocol.popups
    for _ in range(5):
        protocol.read()
        if protocol.open_popups == 0:
            xdotool("key", key)
        try:
            wait(lambda: protocol.popups > seen and protocol.open_popups > 0
                 and protocol.newest_popup != "made", f"the menu of {key}", seconds=2)
        except SystemExit:
            continue
        if protocol.newest_popup == "refused":
            seen = protocol.popups
            continue
        xdotool("key", *keys)
        return
    sys.exit(f"FAIL the menu of {key} did not open")


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


xlib = ctypes.cdll.LoadLibrary("libX11.so.6")
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XDefaultRootWindow.restype = ctypes.c_ulong
xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
xlib.XGetImage.restype = ctypes.POINTER(XImage)
xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                           ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
display = xlib.XOpenDisplay(None)
if not display:
    sys.exit("FAIL no X display")
ZPIXMAP = 2


def grab(left, top, width, height):
    """The screen's pixels in that rectangle: rows of blue, green, red and a spare byte each."""
    image = xlib.XGetImage(display, xlib.XDefaultRootWindow(display), left, top, width, height,
                           0xFFFFFFFF, ZPIXMAP).contents
    assert image.bits_per_pixel == 32
    raw = ctypes.string_at(image.data, image.bytes_per_line * height)
    return [raw[y * image.bytes_per_line:y * image.bytes_per_line + 4 * width]
            for y in range(height)]


def background_pixels():
    """Where the screen shows the main window's background: the points, row by row."""
    rows = grab(0, 0, WIDTH, HEIGHT)
    want = bytes((BACK[2], BACK[1], BACK[0]))  # blue, green, red in memory
    points = []
    for y, row in enumerate(rows):
        at = row.find(want)
        while at >= 0:
            if at % 4 == 0:
                points.append((at // 4, y))
            at = row.find(want, at + 1)
    return points


def settled_background():
    """The background's points once the screen has stopped changing."""
    last, same = None, 0
    deadline = time.monotonic() + 10
    while same < 3 and time.monotonic() < deadline:
        time.sleep(0.1)
        points = background_pixels()
        same = same + 1 if last is not None and len(points) == len(last) else 0
        last = points
    return last


def belongs(top, parent, what):
    check(top.parent is parent,
          f"{what} names {parent.title!r} as its parent: {top.parent_line or 'no set_parent'}")


def press(title, button):
    """Clicks a button of the window's title bar, and waits until Qt has asked the compositor
    for what it stands for."""
    top = protocol.window(title)
    shown = wait(lambda: view(title), f"{title!r} on the screen")
    asked = len(top.requests)
    xdotool("mousemove", str(shown.right - 8 - 23 * button - 9), str(shown.top + BAR // 2),
            "click", "1")
    wait(lambda: len(top.requests) > asked, f"the title bar's button of {title!r} to be pressed")
    return top.requests[-1]


def title_shown_whole(title):
    """Checks on the screen that the window's title shows whole: between the window icon and the
    buttons, where Qt cuts the title, the bar's own colour is left at both ends of the text, and
    the text is centred on the window."""
    shown = wait(lambda: view(title), f"{title!r} on the screen")
    xdotool("mousemove", "0", str(HEIGHT - 1))  # the pointer off the title bar
    first, last = shown.left + TITLE_FIRST, shown.right - TITLE_LAST
    band, before = None, None
    for _ in range(50):  # until it is drawn and stays so
        band = grab(shown.left, shown.top, shown.size[0], BAR)
        if band == before:
            break
        before = band
        time.sleep(0.1)
    bar = band[2][4 * (shown.size[0] // 2):4 * (shown.size[0] // 2) + 4]
    ink = [x for x in range(first, last + 1)
           if any(row[4 * (x - shown.left):4 * (x - shown.left) + 4] != bar for row in band[4:26])]
    if not ink:
        check(False, f"the title {title!r} shows on its bar: nothing from x={first} to x={last}")
        return
    centre = (ink[0] + ink[-1]) / 2 - (shown.left + shown.right) / 2
    check(ink[0] >= first + 2 and ink[-1] <= last - 2 and abs(centre) <= 3,
          f"the title {title!r} shows whole: its text runs from x={ink[0]} to x={ink[-1]}, "
          f"{centre:+.1f} from the window's centre, where Qt shows from x={first} to x={last}")


def opens_over(parent, title, what):
    """Waits until the window titled so has the focus, checks that it belongs to the parent and
    shows its title whole, and gives it back."""
    top = wait(lambda: protocol.focused(title), what)
    belongs(top, parent, what)
    title_shown_whole(title)
    return top


# --- the play ---------------------------------------------------------------------------------

env = dict(os.environ, QT_QPA_PLATFORM="wayland", WAYLAND_DEBUG="client")
# weston takes the pointer from the moment it enters its window, which it was in from the start.
xdotool("mousemove", str(WIDTH + 10), str(HEIGHT + 10))
xdotool("mousemove", str(WIDTH - 1), str(HEIGHT - 1))
with open(LOG, "w") as log:
    game = subprocess.Popen([GAME], cwd=PLAY, env=env, stdout=subprocess.DEVNULL, stderr=log)
try:
    main = wait(lambda: protocol.focused("Vellumora"), "the main window")

    menu("alt+h", "Down", "Return")  # Help, About
    about = opens_over(main, "lumenquill", "the About box")
    xdotool("key", "Return")
    wait(lambda: not about.alive and protocol.focused("Vellumora"), "the About box to close")

    menu("alt+o", "Down", "Down", "Down", "Return")  # Options, Font Color
    colors = opens_over(main, "Colors", "the Colors dialog")
    xdotool("key", "Escape")
    wait(lambda: not colors.alive and protocol.focused("Vellumora"), "the Colors dialog to close")

    alone = settled_background()
    menu("alt+f", "Return")  # File, Word Lists
    lists = wait(lambda: protocol.focused("Word Lists"), "the Word Lists dialog")
    belongs(lists, main, "the Word Lists dialog")

    # New Word List, Yes: the name's input box opens right after the question closes.
    xdotool("key", "Tab", "Tab", "Tab", "Tab", "space")
    opens_over(lists, "Create New Word List", "the question over Word Lists")
    xdotool("key", "Return")
    name = opens_over(lists, "New List", "the input box opened right after the question")
    xdotool("key", "Escape")
    wait(lambda: not name.alive and protocol.focused("Word Lists"), "the input box to close")

    # A click on the main window where it shows beside the dialog.
    covered = settled_background()
    hidden = len(alone) - len(covered)
    check(hidden > 1000, f"the dialog covers part of the main window ({hidden} pixels)")
    x, y = covered[len(covered) // 2]
    clicks = protocol.buttons
    xdotool("mousemove", str(x), str(y), "click", "1")
    wait(lambda: protocol.buttons >= clicks + 2, "the click to reach the main window")
    after = settled_background()
    check(len(after) - len(covered) < hidden // 2,
          f"after a click on the main window the dialog is still on top "
          f"({len(after) - len(covered)} of the {hidden} hidden pixels came to the front)")

    # Qt's title bar offers minimise and maximise on every window, whatever its flags say.
    # Pressed on the modal dialog, or on the main window under it, each leaves both windows on
    # the screen at their size, the dialog over the window it belongs to and with the keyboard.
    sizes = {title: wait(lambda: view(title), f"{title!r} on the screen").size
             for title in ("Word Lists", "Vellumora")}
    for title, button in (("Word Lists", MINIMISE), ("Word Lists", MAXIMISE),
                          ("Vellumora", MINIMISE), ("Vellumora", MAXIMISE)):
        asked = f"{press(title, button)} on {title!r}"
        steady(lambda: view("Word Lists") and view("Vellumora") and protocol.focused("Word Lists"),
               f"both windows on the screen again and the dialog with the keyboard after {asked}")
        for each, size in sizes.items():
            now = view(each).size
            check(now == size, f"after {asked}, {each!r} is {now[0]} x {now[1]}, as before")
        belongs(protocol.window("Word Lists"), protocol.window("Vellumora"),
                f"after {asked}, the Word Lists dialog")

    # The dialog answers the mouse and the keyboard: the first list clicked (the list box lies 8
    # and 24 pixels into the client area, whose left edge is 3 pixels into the window) and Enter
    # pressed, it closes, and the main window's menus open again.
    lists = protocol.window("Word Lists")
    shown = view("Word Lists")
    xdotool("mousemove", str(shown.left + 3 + 8 + 32), str(shown.top + BAR + 24 + 7), "click", "1")
    xdotool("key", "Return")
    wait(lambda: not lists.alive and protocol.focused("Vellumora"), "Word Lists to close")
    menu("alt+f", "Escape")
    wait(lambda: protocol.open_popups == 0, "the File menu to close")

    # The narrowest box: the application's title over "Where's Your Word?", which Hide Word
    # shows when the own word's box is emptied. Both lie 51 pixels over the client area's bottom
    # edge, the box 444 and the button 568 pixels from its left edge.
    shown = view("Vellumora")
    y = str(shown.bottom - 3 - 51)
    xdotool("mousemove", str(shown.left + 3 + 444), y, "click", "1", "key", "Delete")
    xdotool("mousemove", str(shown.left + 3 + 568), y, "click", "1")
    box = wait(lambda: protocol.focused("lumenquill"), "the box asking for a word")
    title_shown_whole("lumenquill")
    xdotool("key", "Return")
    wait(lambda: not box.alive and protocol.focused("Vellumora"), "the box to close")
finally:
    game.terminate()
    try:
        game.wait(timeout=10)
    except subprocess.TimeoutExpired:
        game.kill()

if failures:
    sys.exit(f"{len(failures)} of the checks failed")
print("every dialog and box belongs to its window, stays on screen at its size and shows its "
      "title whole")
