# SPDX-FileCopyrightText: 2026 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Plays the game on Qt's Wayland platform under a compositor (weston, GNOME's mutter or KDE's
kwin), with the keyboard and the mouse, and checks from the client's protocol log
(WAYLAND_DEBUG) that each dialog and box names the window it belongs to as its parent; from the
screen that a click on the main window leaves the modal Word Lists dialog on top of it; that
the title bar's minimise and maximise, pressed on every window, harm none: a window of bounded
size comes back at its size with the keyboard where it had it, Help may be maximised and,
minimised, comes back when chosen again, and High Scores and Help chosen again while open come
to the front with the keyboard; and that each dialog and box shows its title whole.

    dialogs.py <game> <play folder> weston|mutter|kwin

The compositor runs as a window of an X server of its own: keys and clicks go to it with xdotool
and the screen is read back from the X server. Where a window lies on the screen is asked of the
game's own pointer events: the pointer moved onto a screen point, the compositor tells the game
which of its surfaces is there and where in it. kwin draws the title bars itself: there the
test asks kwin, through its scripting interface, which buttons each window's bar offers, and
presses those through it; a modal box minimised there must come back with the keyboard without
being restored as a task bar would."""

import ctypes
import json
import os
import re
import subprocess
import sys
import time

GAME, PLAY, COMPOSITOR = sys.argv[1:4]
WIDTH, HEIGHT = 700, 560  # the compositor's screen, at the X server's top left corner
# Qt draws the title bar itself wherever the compositor draws none.
OWN_BAR = COMPOSITOR != "kwin"
# The main window's background in its first colours, which nothing else on the screen shows.
BACK = (0x80, 0x80, 0xFF)
LOG = os.path.join(PLAY, "protocol.log")
failures = []
# The outcome of every title-bar button on every window: (window, button) -> text.
table = {}


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)
    return ok


# --- the protocol log -------------------------------------------------------------------------

class Toplevel:
    def __init__(self, surface):
        self.surface = surface  # the wl_surface id
        self.title = None
        self.parent = None  # the Toplevel named by set_parent
        self.parent_line = None
        self.alive = True
        self.requests = []  # set_minimized, set_maximized and unset_maximized, as asked
        self.size = None  # its window geometry's, as last set
        self.configured = None  # the size the compositor last asked for, (0, 0) for any
        self.origin = None  # where it was last found on the screen


class Protocol:
    """What the log says so far: the toplevels in the order they were made, which surface has
    the keyboard and which the pointer. Object ids are reused once destroyed, so each is
    resolved as it is read."""

    NEW_SURFACE = re.compile(r"get_xdg_surface\(new id xdg_surface@(\d+), wl_surface@(\d+)\)")
    NEW_TOPLEVEL = re.compile(r"xdg_surface@(\d+)\.get_toplevel\(new id xdg_toplevel@(\d+)\)")
    GEOMETRY = re.compile(r"xdg_surface@(\d+)\.set_window_geometry\(-?\d+, -?\d+, (\d+), (\d+)\)")
    CONFIGURE = re.compile(r"xdg_toplevel@(\d+)\.configure\((\d+), (\d+),")
    PARENT = re.compile(r"xdg_toplevel@(\d+)\.set_parent\((?:xdg_toplevel@(\d+)|nil)\)")
    TITLE = re.compile(r'xdg_toplevel@(\d+)\.set_title\("(.*)"\)')
    DESTROY = re.compile(r"xdg_toplevel@(\d+)\.destroy\(\)")
    REQUEST = re.compile(r"xdg_toplevel@(\d+)\.(set_minimized|set_maximized|unset_maximized)\(\)")
    ENTER = re.compile(r"wl_keyboard@\d+\.enter\(\d+, wl_surface@(\d+)")
    LEAVE = re.compile(r"wl_keyboard@\d+\.leave\(")
    POINTER_ENTER = re.compile(
        r"wl_pointer@\d+\.enter\(\d+, wl_surface@(\d+), (-?[\d.]+), (-?[\d.]+)\)")
    POINTER_MOTION = re.compile(r"wl_pointer@\d+\.motion\(\d+, (-?[\d.]+), (-?[\d.]+)\)")
    POINTER_LEAVE = re.compile(r"wl_pointer@\d+\.leave\(")
    POPUP = re.compile(r"get_popup\(new id xdg_popup@")
    POPUP_GONE = re.compile(r"xdg_popup@\d+\.destroy\(\)")
    POPUP_SHOWN = re.compile(r"xdg_popup@\d+\.configure\(")
    POPUP_REFUSED = re.compile(r"xdg_popup@\d+\.popup_done\(\)")
    BUTTON = re.compile(r"wl_pointer@\d+\.button\(")

    def __init__(self):
        self.offset = 0
        self.surfaces = {}  # xdg_surface id -> wl_surface id
        self.by_xdg_surface = {}  # xdg_surface id -> Toplevel
        self.current = {}  # xdg_toplevel id -> Toplevel
        self.toplevels = []
        self.focus = None
        self.pointer = None  # (wl_surface id, x, y) where the pointer is, or None
        self.pointer_events = 0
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
            self.by_xdg_surface[m[1]] = top
            self.toplevels.append(top)
        elif m := self.GEOMETRY.search(line):
            if top := self.by_xdg_surface.get(m[1]):
                top.size = (int(m[2]), int(m[3]))
        elif m := self.CONFIGURE.search(line):
            self.current[m[1]].configured = (int(m[2]), int(m[3]))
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
        elif m := self.POINTER_ENTER.search(line):
            self.pointer = (m[1], float(m[2]), float(m[3]))
            self.pointer_events += 1
        elif m := self.POINTER_MOTION.search(line):
            if self.pointer:
                self.pointer = (self.pointer[0], float(m[1]), float(m[2]))
            self.pointer_events += 1
        elif self.POINTER_LEAVE.search(line):
            self.pointer = None
            self.pointer_events += 1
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

    def of_surface(self, surface):
        for top in reversed(self.toplevels):
            if top.alive and top.surface == surface:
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


class Timeout(Exception):
    pass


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
            raise Timeout(f"timed out waiting for {what}; {protocol.state()}")
        time.sleep(0.02)


def steady(condition, what):
    """Waits until the condition has held for half a second on end, by when the compositor has
    long done what it was asked before."""
    held = 0

    def holds():
        nonlocal held
        held = held + 1 if condition() else 0
        return held >= 25

    wait(holds, what)


# --- input and the screen ---------------------------------------------------------------------

def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def menu(key, *keys):
    """Opens a menu of the main window with its Alt key, then presses the keys in it. An Alt key
    that the compositor takes before it has the keyboard's state is sent again. The keys wait
    until the compositor has shown the menu: a key it takes first makes the menu's grab out of
    date, and weston then closes the menu at once, which leaves the keys to the grid; such a menu
    is opened again."""
    seen = protocol.popups
    for _ in range(5):
        protocol.read()
        if protocol.open_popups == 0:
            xdotool("key", key)
        try:
            wait(lambda: protocol.popups > seen and protocol.open_popups > 0
                 and protocol.newest_popup != "made", f"the menu of {key}", seconds=2)
        except Timeout:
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
xlib.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
display = xlib.XOpenDisplay(None)
if not display:
    sys.exit("FAIL no X display")
ZPIXMAP = 2


def grab(left, top, width, height):
    """The screen's pixels in that rectangle: rows of blue, green, red and a spare byte each."""
    pointer = xlib.XGetImage(display, xlib.XDefaultRootWindow(display), left, top, width,
                             height, 0xFFFFFFFF, ZPIXMAP)
    image = pointer.contents
    assert image.bits_per_pixel == 32
    raw = ctypes.string_at(image.data, image.bytes_per_line * height)
    xlib.XDestroyImage(pointer)
    return [raw[y * image.bytes_per_line:y * image.bytes_per_line + 4 * width]
            for y in range(height)]


# The pointer is moved as a device moves it, through the XTEST extension: mutter's window hears
# of no pointer warped by xdotool.
xtest = ctypes.cdll.LoadLibrary("libXtst.so.6")
xtest.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                       ctypes.c_int, ctypes.c_ulong]
xtest.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                       ctypes.c_ulong]
xlib.XFlush.argtypes = [ctypes.c_void_p]


def move(x, y):
    xtest.XTestFakeMotionEvent(display, -1, x, y, 0)
    xlib.XFlush(display)


def click(x, y):
    move(x, y)
    time.sleep(0.05)
    xtest.XTestFakeButtonEvent(display, 1, True, 0)
    xtest.XTestFakeButtonEvent(display, 1, False, 0)
    xlib.XFlush(display)


def pixel(rows, x, y):
    return rows[y][4 * x:4 * x + 3]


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


# --- where each window shows on the screen ----------------------------------------------------

# Qt's own title bar, where the compositor draws none: 30 pixels high, over a frame of 3 pixels,
# with a close, maximise and minimise button of 18 pixels from its right end, 5 apart and the
# first 8 from the edge. The title is centred over the whole width and cut 5 pixels short of the
# window icon (22 pixels, 8 from the left edge) and of the minimise button: it shows from 35
# pixels past the left edge to 77 short of the right one.
BAR, FRAME = (30, 3) if OWN_BAR else (0, 0)
MAXIMISE, MINIMISE = 1, 2
BUTTON_NAMES = {MINIMISE: "minimise", MAXIMISE: "maximise"}
TITLE_FIRST, TITLE_LAST = 8 + 22 + 5, 8 + 3 * 18 + 2 * 5 + 5
BUTTONS = 8 + 3 * 18 + 2 * 5  # the buttons' span, up to the right edge


def button_at(size, button):
    """Where the centre of the title bar's button lies in a window of that size."""
    return size[0] - 8 - 23 * button - 9, BAR // 2


def bar_point(size):
    """A point of the window that shows nothing that answers the pointer's passing: on the title
    bar between its title and its buttons, or the client area's middle."""
    return (size[0] - BUTTONS - 12, BAR // 2) if OWN_BAR else (size[0] // 2, size[1] // 2)


# The screen before the game showed anything: where it still shows so, no window lies.
empty = None
pointer_at = None
# The title bar's row through its buttons' middles, as it shows on a window with the keyboard
# and on one without: "active" and "inactive" -> bytes.
bar_rows = {}


def probe(x, y):
    """The toplevel the screen point shows and the point in it, as the compositor tells the
    game: (toplevel, x, y), or None where no window of the game's is. The compositor tells of a
    move once a frame, and while it shows a window coming or going, at a scale of its own: the
    answer is taken once it has stayed the same a while, at whole pixels."""
    global pointer_at
    if pixel(grab(x, y, 1, 1), 0, 0) == pixel(empty, x, y):
        return None
    if pointer_at == (x, y):  # a pointer that does not move tells nothing new
        move(x - 1 if x else 1, y)
    protocol.read()
    seen, was_on = protocol.pointer_events, protocol.pointer is not None
    move(x, y)
    pointer_at = (x, y)
    start = time.monotonic()
    last = ()
    while time.monotonic() < start + 2:
        time.sleep(0.05)
        protocol.read()
        if protocol.pointer_events == seen:
            # Off the game's surfaces, from off them, the game hears nothing.
            if not was_on and time.monotonic() > start + (0.6 if kwin else 0.25):
                return None
            continue
        now = protocol.pointer
        if now == last and (now is None or (now[1].is_integer() and now[2].is_integer())):
            break
        last = now
    if not protocol.pointer:
        return None
    top = protocol.of_surface(protocol.pointer[0])
    return (top, round(protocol.pointer[1]), round(protocol.pointer[2])) if top else None


def settled_screen():
    """The whole screen, once two looks a tenth of a second apart see the same."""
    rows = grab(0, 0, WIDTH, HEIGHT)
    for _ in range(30):
        time.sleep(0.1)
        rows, before = grab(0, 0, WIDTH, HEIGHT), rows
        if rows == before:
            break
    return rows


def found_at(top, x, y):
    """Whether the screen point shows the toplevel; if so, where its top left corner lies is
    kept with it."""
    hit = probe(x, y)
    if not hit or hit[0] is not top:
        return False
    top.origin = (x - hit[1], y - hit[2])
    return True


def learn_bar(top):
    """Keeps the title bar's row through the buttons of a window just found, for finding the
    next windows by it."""
    if not OWN_BAR:
        return
    state = "active" if top.surface == protocol.focus else "inactive"
    if state in bar_rows:
        return
    left, upper = top.origin
    if left < 0 or upper < 0 or left + top.size[0] > WIDTH:
        return
    row = grab(left + top.size[0] - BUTTONS, upper + BAR // 2, BUTTONS - 8, 1)[0]
    bar_rows[state] = row


def locate(top):
    """Where the toplevel's top left corner lies on the screen, or None where it does not show
    there: the place it was last found, else the places whose title bar row looks like one, else
    every point of the screen that a window covers, in steps."""
    wait(lambda: top.size, f"the size of {top.title!r}")
    point = bar_point(top.size)
    if top.origin and found_at(top, top.origin[0] + point[0], top.origin[1] + point[1]):
        return top.origin
    rows = settled_screen()
    for row in bar_rows.values():
        for y, line in enumerate(rows):
            at = line.find(row)
            while at >= 0:
                if at % 4 == 0:
                    left = at // 4 - (top.size[0] - BUTTONS)
                    upper = y - BAR // 2
                    x, y2 = left + point[0], upper + point[1]
                    if 0 <= x < WIDTH and 0 <= y2 < HEIGHT and found_at(top, x, y2):
                        learn_bar(top)
                        return top.origin
                at = line.find(row, at + 1)
    for y in range(8, HEIGHT, 40):
        for x in range(8, WIDTH, 80):
            if pixel(rows, x, y) != pixel(empty, x, y) and found_at(top, x, y):
                # From the point found to the bar point, which a window over it may cover.
                found_at(top, top.origin[0] + point[0], top.origin[1] + point[1])
                learn_bar(top)
                return top.origin
    return None


def on_screen(title):
    """Where the window lies on the screen, given a few seconds to be drawn there."""
    top = wait(lambda: protocol.window(title), f"{title!r} to open")
    deadline = time.monotonic() + 5
    while (origin := locate(top)) is None and time.monotonic() < deadline:
        time.sleep(0.2)
    return origin


def belongs(top, parent, what):
    return check(top.parent is parent,
                 f"{what} names {parent.title!r} as its parent: "
                 f"{top.parent_line or 'no set_parent'}")


def title_shown_whole(title):
    """Checks on the screen that the window's title shows whole: between the window icon and the
    buttons, where Qt cuts the title, the bar's own colour is left at both ends of the text, and
    the text is centred on the window."""
    if not OWN_BAR:
        return
    top = protocol.window(title)
    origin = locate(top)
    if not check(origin is not None, f"{title!r} shows on the screen"):
        return
    left, upper = origin
    width = top.size[0]
    right = left + width
    move(0, HEIGHT - 1)  # the pointer off the title bar
    first, last = left + TITLE_FIRST, right - TITLE_LAST
    band, before = None, None
    for _ in range(50):  # until it is drawn and stays so
        band = grab(left, upper, width, BAR)
        if band == before:
            break
        before = band
        time.sleep(0.1)
    bar = band[2][4 * (width // 2):4 * (width // 2) + 4]
    ink = [x for x in range(first, last + 1)
           if any(row[4 * (x - left):4 * (x - left) + 4] != bar for row in band[4:26])]
    if not ink:
        check(False, f"the title {title!r} shows on its bar: nothing from x={first} to x={last}")
        return
    centre = (ink[0] + ink[-1]) / 2 - (left + right) / 2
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


def click_in(title, x, y):
    """Clicks the point of the window's client area."""
    top = protocol.window(title)
    left, upper = locate(top)
    click(left + FRAME + x, upper + BAR + y)


# --- the title bar's buttons ------------------------------------------------------------------

class Kwin:
    """kwin's own view of the game's windows, through a script it runs: which buttons their title
    bars offer, and the buttons' actions."""

    def __init__(self):
        self.runs = 0

    def run(self, body, title=None):
        """Runs the script's body in kwin for every window of the game's, or the one of that
        title, named `w`, and gives back what it printed: caption -> the body's value."""
        self.runs += 1
        marker = f"vellumora-{os.getpid()}-{self.runs}"
        script = os.path.join(PLAY, f"{marker}.js")
        with open(script, "w") as out:
            out.write("for (const w of workspace.clientList()) {\n"
                      "  if (w.resourceClass != 'org.vellumora.Vellumora') continue;\n"
                      f"  if ({json.dumps(title)} !== null && w.caption != {json.dumps(title)}) "
                      "continue;\n"
                      f"  print('{marker}\\t' + w.caption + '\\t' + ({body}));\n"
                      "}\n")
        reply = subprocess.run(
            ["dbus-send", "--session", "--print-reply=literal", "--dest=org.kde.KWin",
             "/Scripting", "org.kde.kwin.Scripting.loadScript", f"string:{script}",
             f"string:{marker}"], capture_output=True, text=True, check=True, timeout=10).stdout
        number = reply.split()[-1]
        # Run only by a caller that waits for its reply.
        subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.kde.KWin",
                        f"/{number}", "org.kde.kwin.Script.run"],
                       check=True, timeout=10, stdout=subprocess.DEVNULL)
        lines = []
        deadline = time.monotonic() + 10
        while not lines and time.monotonic() < deadline:
            time.sleep(0.1)
            with open(os.environ["KWIN_LOG"], errors="replace") as log:
                lines = [line.split(marker + "\t", 1)[1].rstrip("\n").split("\t")
                         for line in log if marker + "\t" in line]
        subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.kde.KWin",
                        "/Scripting", "org.kde.kwin.Scripting.unloadScript", f"string:{marker}"],
                       timeout=10, stdout=subprocess.DEVNULL)
        return {caption: value for caption, value in lines}


kwin = Kwin() if COMPOSITOR == "kwin" else None


def press(title, button):
    """Presses a button of the window's title bar. Qt's own is clicked, once its point is seen
    to lie on that window, and what Qt asked the compositor for is given back; kwin's is pressed
    through kwin, where it offers it. None where the button could not be pressed, with why."""
    top = protocol.window(title)
    if kwin:
        action = {MINIMISE: "w.minimizable ? (w.minimized = true, 'pressed') : 'not offered'",
                  MAXIMISE: "w.maximizable ? (w.setMaximize(true, true), 'pressed') : "
                            "'not offered'"}[button]
        return kwin.run(action, title).get(title, "not found")
    origin = locate(top)
    if origin is None:
        return None, f"{title!r} is nowhere on the screen"
    x, y = button_at(top.size, button)
    if not found_at(top, origin[0] + x, origin[1] + y):
        return None, f"the {BUTTON_NAMES[button]} button of {title!r} is covered"
    asked = len(top.requests)
    click(*pointer_at)
    try:
        wait(lambda: len(top.requests) > asked, f"the title bar's button of {title!r}", 5)
    except Timeout:
        return None, f"the {BUTTON_NAMES[button]} button of {title!r} asked for nothing"
    return top.requests[-1], None


def offered(title):
    """The buttons kwin's title bar offers on the window."""
    value = kwin.run("(w.minimizable ? 'minimise ' : '') + (w.maximizable ? 'maximise' : '')")
    return value.get(title, "").split()


def comes_back(title, keyboard, parent, sizes, what):
    """Checks that the window and the others of sizes are on the screen again, at those sizes,
    the window with its parent, and the keyboard with the window named keyboard."""
    others = [each for each in sizes if each != title]
    steady(lambda: all(protocol.window(each) and protocol.window(each).size == size
                       for each, size in sizes.items()) and protocol.focused(keyboard),
           f"{title!r} and the windows with it back, the keyboard with {keyboard!r}, after {what}")
    fine = True
    for each in (title, *others):
        fine &= check(on_screen(each) is not None, f"after {what}, {each!r} shows on the screen")
    if parent:
        fine &= belongs(protocol.window(title), protocol.window(parent),
                        f"after {what}, {title!r}")
    return fine


def comes_back_on_kwin(title, keyboard):
    """Waits for a modal window minimised by kwin to come back unminimised with the keyboard, by
    itself or once the player gives the keyboard to the main window it blocks, as a click there
    does; nothing restores it as a task bar would. Gives back what brought it, or None."""
    def back():
        return (protocol.focused(keyboard)
                and kwin.run("!w.minimized", title).get(title) == "true")

    for how, nudge in (("by itself", None), ("once the main window was clicked", "Vellumora")):
        if nudge:
            kwin.run("(workspace.activeClient = w, 'active')", nudge)
        try:
            wait(back, f"{title!r} back with the keyboard {how}", seconds=5)
        except Timeout:
            continue
        return f"minimised by kwin, back with the keyboard {how}"
    state = kwin.run("w.minimized ? 'minimised' : 'shown'", title).get(title, "gone")
    check(False, f"{title!r} minimised by kwin comes back with the keyboard: it is {state}; "
                 f"{protocol.state()}")
    return None


def title_bar(title, keyboard=None, parent=None, others=()):
    """Presses minimise and maximise on the window in turn. Each leaves the window and the others
    on the screen at their size, the window with its parent, and the keyboard where it was; on
    kwin, whose own bar shows no maximise on a window of fixed size, only the buttons it offers
    are pressed."""
    # A box belongs to the window it blocks; the main window and the windows shown modelessly
    # belong to none.
    modal = parent is not None
    keyboard = keyboard or title
    if kwin:
        buttons = offered(title)
        fixed = title != HELP
        check(not fixed or "maximise" not in buttons,
              f"kwin's bar of {title!r} offers {' and '.join(buttons) or 'no button'}")
    for button in (MINIMISE, MAXIMISE):
        name = BUTTON_NAMES[button]
        what = f"{name} on {title!r}"
        if kwin:
            if name not in buttons:
                table[(title, name)] = "not offered"
                continue
            pressed = press(title, button)
            if button == MAXIMISE:
                kwin.run("(w.setMaximize(false, false), 'restored')", title)
                outcome = "maximised by kwin, restored"
            elif modal:
                outcome = comes_back_on_kwin(title, keyboard)
            else:
                # kwin hides a minimised window with no word to the game; a task bar, which this
                # kwin lacks, brings it back and makes it the active window, as this does.
                kwin.run("(w.minimized = false, workspace.activeClient = w, 'restored')", title)
                outcome = "minimised by kwin, restored as a task bar does"
                if keyboard != title:
                    outcome += f", the keyboard on to {keyboard!r} by itself"
            if outcome is None:
                table[(title, name)] = "FAIL: not back"
                continue
            steady(lambda: protocol.window(title) and protocol.focused(keyboard),
                   f"{title!r} back with the keyboard after {what}")
            fine = check(game.poll() is None and protocol.window(title) is not None,
                         f"after {what} ({pressed}), {title!r} is open and the game runs")
            table[(title, name)] = f"ok: {outcome}" if fine else "FAIL"
            continue
        sizes = {each: protocol.window(each).size for each in (title, *others)}
        asked, why = press(title, button)
        if not check(asked is not None, f"{what} asks for {asked or why}"):
            table[(title, name)] = f"FAIL: {why}"
            continue
        fine = comes_back(title, keyboard, parent, sizes, f"{asked} on {title!r}")
        table[(title, name)] = f"ok: {asked}, shown anew at its size" if fine else "FAIL"


def closes(gone, back_to, what):
    """Waits until the window is gone and the keyboard with the one it goes back to."""
    wait(lambda: gone() and protocol.focused(back_to), what)


def fitted(top):
    """Whether the window has taken the size the compositor last asked for, if it asked for one."""
    return top.size and (not top.configured or top.configured == (0, 0)
                         or top.size == top.configured)


def choose_again(title, keys, what, shown=True):
    """Clicks the main window where it shows, then chooses the window, shown or not, from the
    menu again, and checks that it comes to the front with the keyboard."""
    points = background_pixels()
    top = protocol.window(title)
    origin = locate(top) if shown else None
    if origin:
        right, bottom = origin[0] + top.size[0], origin[1] + top.size[1]
        points = [(x, y) for x, y in points
                  if not (origin[0] <= x < right and origin[1] <= y < bottom)]
    if kwin:
        # Where the pointer finds the windows on kwin is not known: the main window is made the
        # active one as a task bar does.
        kwin.run("(workspace.activeClient = w, 'active')", "Vellumora")
        wait(lambda: protocol.focused("Vellumora"), f"the main window's keyboard over {title!r}")
    elif points:
        x, y = points[len(points) // 2]
        click(x, y)
        wait(lambda: protocol.focused("Vellumora"), f"the main window's keyboard over {title!r}")
    menu(*keys)
    top = wait(lambda: protocol.focused(title), f"{title!r} {what}")
    if kwin:
        # kwin sends the game no pointer events over a window shown anew (High Scores), so
        # where it lies cannot be asked; it has the keyboard, and kwin stacks that one on top.
        shown = kwin.run("w.active && !w.minimized", title).get(title) == "true"
        check(shown, f"{title!r} {what} is kwin's active window, with the keyboard")
        return shown
    origin = on_screen(title)
    shown = origin is not None and all(
        found_at(top, origin[0] + x, origin[1] + y)
        for x, y in (bar_point(top.size), (top.size[0] // 2, top.size[1] // 2)))
    check(shown, f"{title!r} {what} comes to the front with the keyboard")
    return shown


HELP = "Vellumora Help"  # the help window's title, from its file


# --- the play ---------------------------------------------------------------------------------

env = dict(os.environ, QT_QPA_PLATFORM="wayland", WAYLAND_DEBUG="client")
# The compositor takes the pointer from the moment it enters its window, which it was in from
# the start.
move(WIDTH + 10, HEIGHT + 10)
move(WIDTH - 1, HEIGHT - 1)
empty = grab(0, 0, WIDTH, HEIGHT)
for _ in range(50):  # until the compositor has drawn its screen
    time.sleep(0.2)
    empty, before = grab(0, 0, WIDTH, HEIGHT), empty
    if empty == before:
        break
# A table of scores below any, so that leaving the game asks for a name.
with open(os.path.join(PLAY, "scores.dat"), "wb") as scores:
    scores.write(b'"Ada",-1\r\n' * 10)
with open(LOG, "w") as log:
    game = subprocess.Popen([GAME], cwd=PLAY, env=env, stdout=subprocess.DEVNULL, stderr=log)
try:
    main = wait(lambda: protocol.focused("Vellumora"), "the main window")
    check(on_screen("Vellumora") is not None, "the main window shows on the screen")

    menu("alt+h", "Down", "Return")  # Help, About
    about = opens_over(main, "lumenquill", "the About box")
    title_bar("lumenquill", parent="Vellumora", others=("Vellumora",))
    table[("About box", "minimise")] = table.pop(("lumenquill", "minimise"))
    table[("About box", "maximise")] = table.pop(("lumenquill", "maximise"))
    xdotool("key", "Return")
    closes(lambda: not protocol.window("lumenquill"), "Vellumora", "the About box to close")

    menu("alt+o", "Down", "Down", "Down", "Return")  # Options, Font Color
    colors = opens_over(main, "Colors", "the Colors dialog")
    title_bar("Colors", parent="Vellumora", others=("Vellumora",))
    # Choose Color lies 128 and 16 pixels into the client area, 97 x 33.
    click_in("Colors", 128 + 48, 16 + 16)
    opens_over(protocol.window("Colors"), "Select Color", "the colour dialog")
    title_bar("Select Color", parent="Colors", others=("Colors",))
    xdotool("key", "Escape")
    closes(lambda: not protocol.window("Select Color"), "Colors", "the colour dialog to close")
    xdotool("key", "Escape")
    closes(lambda: not protocol.window("Colors"), "Vellumora", "the Colors dialog to close")

    menu("alt+f", "Down", "Return")  # File, High Scores
    wait(lambda: protocol.focused("High Scores"), "the High Scores window")
    title_bar("High Scores")
    choose_again("High Scores", ("alt+f", "Down", "Return"), "chosen again while open")
    xdotool("key", "Escape")
    closes(lambda: not protocol.window("High Scores"), "Vellumora", "the High Scores window to close")

    # Help may be maximised, and minimised it comes back when chosen again.
    menu("alt+h", "Return")  # Help, Contents
    help_window = wait(lambda: protocol.focused(HELP), "the help window")
    if kwin:
        title_bar(HELP)
    else:
        # The compositor may maximise so large a window itself (mutter does): each press of
        # maximise changes the state, and Help takes the size the compositor asks for.
        fine = True
        for _ in range(2):
            asked, why = press(HELP, MAXIMISE)
            fine &= check(asked in ("set_maximized", "unset_maximized"),
                          f"maximise on Help asks for {asked or why}")
            steady(lambda: fitted(help_window) and protocol.focused(HELP),
                   f"Help at the size the compositor gives it after {asked}")
            fine &= check(on_screen(HELP) is not None,
                          f"after {asked}, Help shows at the compositor's {help_window.size}")
        table[(HELP, "maximise")] = "ok: maximised and back" if fine else "FAIL"
        asked, why = press(HELP, MINIMISE)
        fine = check(asked == "set_minimized", f"minimise on Help asks for {asked or why}")
        if fine:
            fine = choose_again(HELP, ("alt+h", "Return"), "chosen again once minimised",
                                shown=False)
        table[(HELP, "minimise")] = ("ok: minimised, back when chosen again" if fine
                                     else "FAIL")
    choose_again(HELP, ("alt+h", "Return"), "chosen again while open")
    xdotool("key", "Escape")
    closes(lambda: not protocol.window(HELP), "Vellumora", "Help to close")

    alone = settled_background()
    menu("alt+f", "Return")  # File, Word Lists
    lists = wait(lambda: protocol.focused("Word Lists"), "the Word Lists dialog")
    belongs(lists, main, "the Word Lists dialog")

    # New Word List, Yes: the name's input box opens right after the question closes. The keys go
    # once the dialog has held the keyboard a while: on a loaded machine, keys sent as the keyboard
    # arrived once opened another box of the game's instead of the question.
    steady(lambda: protocol.focused("Word Lists"), "the Word Lists dialog to keep the keyboard")
    xdotool("key", "Tab", "Tab", "Tab", "Tab", "space")
    opens_over(lists, "Create New Word List", "the question over Word Lists")
    title_bar("Create New Word List", parent="Word Lists", others=("Word Lists",))
    table[("question box", "minimise")] = table.pop(("Create New Word List", "minimise"))
    table[("question box", "maximise")] = table.pop(("Create New Word List", "maximise"))
    xdotool("key", "Return")
    opens_over(lists, "New List", "the input box opened right after the question")
    title_bar("New List", parent="Word Lists", others=("Word Lists",))
    xdotool("key", "Escape")
    closes(lambda: not protocol.window("New List"), "Word Lists", "the input box to close")

    # A click on the main window where it shows beside the dialog.
    covered = settled_background()
    hidden = len(alone) - len(covered)
    check(hidden > 1000, f"the dialog covers part of the main window ({hidden} pixels)")
    x, y = covered[len(covered) // 2]
    clicks = protocol.buttons
    click(x, y)
    wait(lambda: protocol.buttons >= clicks + 2, "the click to reach the main window")
    after = settled_background()
    check(len(after) - len(covered) < hidden // 2,
          f"after a click on the main window the dialog is still on top "
          f"({len(after) - len(covered)} of the {hidden} hidden pixels came to the front)")

    # Pressed on the modal dialog, or on the main window under it, each button leaves both
    # windows on the screen at their size, the dialog over the window it belongs to and with the
    # keyboard.
    title_bar("Word Lists", parent="Vellumora", others=("Vellumora",))
    title_bar("Vellumora", keyboard="Word Lists", others=("Word Lists",))
    table[("main window", "minimise")] = table.pop(("Vellumora", "minimise"))
    table[("main window", "maximise")] = table.pop(("Vellumora", "maximise"))

    # The first list chosen (the list box lies 8 and 24 pixels into the client area), Add Word
    # (152 and 104, 129 x 25) asks for a word.
    click_in("Word Lists", 8 + 32, 24 + 7)
    wait(lambda: protocol.focused("Word Lists"), "the list to be read")
    time.sleep(0.3)
    click_in("Word Lists", 152 + 64, 104 + 12)
    opens_over(protocol.window("Word Lists"), "New Word", "the box asking for a new word")
    title_bar("New Word", parent="Word Lists", others=("Word Lists",))
    xdotool("key", "Escape")
    closes(lambda: not protocol.window("New Word"), "Word Lists", "the new word's box to close")

    # The dialog answers the mouse: OK (304 and 24, 129 x 25) plays the list, it closes, and the
    # main window's menus open again.
    lists = protocol.window("Word Lists")
    click_in("Word Lists", 304 + 64, 24 + 12)
    closes(lambda: not lists.alive, "Vellumora", "Word Lists to close")
    menu("alt+f", "Escape")
    wait(lambda: protocol.open_popups == 0, "the File menu to close")

    # The narrowest box: the application's title over "Where's Your Word?", which Hide Word
    # shows when the own word's box is emptied. Both lie 51 pixels over the client area's bottom
    # edge, the box 444 and the button 568 pixels from its left edge.
    main = protocol.window("Vellumora")
    height = main.size[1] - BAR - 2 * FRAME
    click_in("Vellumora", 444, height - 51)
    xdotool("key", "Delete")
    click_in("Vellumora", 568, height - 51)
    box = wait(lambda: protocol.focused("lumenquill"), "the box asking for a word")
    title_shown_whole("lumenquill")
    xdotool("key", "Return")
    closes(lambda: not box.alive, "Vellumora", "the box to close")

    # Leaving with a score that has a place asks for the player's name.
    menu("alt+f", "Up", "Return")  # File, Exit
    name = opens_over(protocol.window("Vellumora"), "lumenquill", "the box asking for a name")
    title_bar("lumenquill", parent="Vellumora", others=("Vellumora",))
    table[("name box", "minimise")] = table.pop(("lumenquill", "minimise"))
    table[("name box", "maximise")] = table.pop(("lumenquill", "maximise"))
    xdotool("key", "Escape")
    wait(lambda: protocol.focused("High Scores"), "the high scores after the name")
except Timeout as timeout:
    failures.append(str(timeout))
    print(f"FAIL {timeout}")
finally:
    game.terminate()
    try:
        game.wait(timeout=10)
    except subprocess.TimeoutExpired:
        game.kill()

print(f"\ntitle-bar buttons on {COMPOSITOR}:")
for (window, button), outcome in table.items():
    print(f"  {window:22} {button:9} {outcome}")
if failures:
    sys.exit(f"{len(failures)} of the checks failed")
print("every dialog and box belongs to its window, no title-bar button harms a window, and each "
      "title shows whole")
