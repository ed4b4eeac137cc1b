#!/usr/bin/env python3
"""The real game on displays of many sizes, at each logical screen the
resolution window offers there, full screen and with --windowed. Each
combination is checked by the pixels of screenshots, as a player would see
it: the book fills its letterbox (black bars outside), a puzzle started with
the play button shows the table up to the letterbox's inner corners and the
play panel along its bottom edge, a drag from a drawn piece moves it, and
the drawn exit button opens the quit question. One combination reaches its
screen through the settings and resolution windows with the mouse instead
of a prepared game.xml.

Usage: screen_matrix.py <baked game folder> <screenshot folder> [name ...]
Names pick combinations (as printed, e.g. 1024x768@1920x1080-full); none
runs them all. Prints a table; the status is 1 when any check failed."""
import os
import sys
import time

import resolution_smoke as menus
import xgame

DISPLAYS = [(1024, 768), (1280, 1024), (1366, 768), (1920, 1080), (2560, 1440), (3840, 2160)]
CHECKS = ("book", "table", "panel", "drag", "exit")
# A press and release inside one frame count as a release only, and a
# software renderer on a busy machine may take longer than a hand's 100 ms
# for a frame: a click that shows no effect is tried again held longer,
# and the table says so.
HOLDS = (0.1, 0.3, 0.6, 1.2)
TABLE_MARGIN = 50     # the table's inset from the logical screen's edges
BUTTON_ROW = 34       # the play panel's buttons' centres, above the bottom edge
EXIT_X = 306          # the exit button, right of the panel's centre
PANEL_HALF = 380      # half the panel's width, about
PLAY_BUTTON = 50      # the book's play button, above the bottom edge
LOADING = float(os.environ.get("KUSOCHKI_MATRIX_LOADING", "120"))  # seconds


def offered(desktop):
    """The logical screens the resolution window offers on a desktop."""
    sizes = [(1024, 768)]
    for size in ((1440, 900), (1920, 1080)):
        if desktop[0] > size[0] and desktop[1] > size[1]:
            sizes.append(size)
    if desktop not in sizes:
        sizes.append(desktop)
    return sizes


def desktop_screen(desktop):
    """The logical screen of the desktop's own choice: a desktop taller
    than 1200 rows plays at the 1080-row screen of its shape, scaled up."""
    if desktop[1] <= 1200:
        return desktop
    return round(desktop[0] * 1080 / desktop[1]), 1080


def fitting_window(desktop, size):
    """The window --windowed opens: the size when it fits the desktop
    inside its edges, else the largest offered size that does."""
    for s in (size, (1920, 1080), (1440, 900)):
        if s[0] < desktop[0] and s[1] < desktop[1]:
            return s
    return 1024, 768


class Combination:
    def __init__(self, display, screen, mode):
        self.display, self.screen, self.mode = display, screen, mode
        self.name = "%dx%d@%dx%d-%s" % (screen + display + (mode,))

    def logical(self):
        """The logical screen the game should run at."""
        screen = desktop_screen(self.display) if self.screen == self.display else self.screen
        if self.mode == "windowed":
            return fitting_window(self.display, screen)
        return screen


def combinations():
    out = []
    for display in DISPLAYS:
        for screen in offered(display):
            for mode in ("full", "windowed"):
                out.append(Combination(display, screen, mode))
    # The same screen chosen as a player does, on a display that letterboxes it.
    out.append(Combination((1920, 1080), (1440, 900), "clicked"))
    return out


class Letterbox:
    """Where a logical screen is drawn inside an area of the root window:
    one scale, centred."""

    def __init__(self, area, logical):
        self.area, self.logical = area, logical
        ax, ay, aw, ah = area
        self.scale = min(aw / logical[0], ah / logical[1])
        self.w, self.h = int(logical[0] * self.scale), int(logical[1] * self.scale)
        self.x, self.y = ax + (aw - self.w) // 2, ay + (ah - self.h) // 2

    def at(self, lx, ly):
        return int(self.x + lx * self.scale), int(self.y + ly * self.scale)

    def samples(self, shot, box, columns, rows):
        """Pixels of a grid over a logical box; None off the screenshot."""
        x0, y0, x1, y1 = box
        out = []
        for j in range(rows):
            for i in range(columns):
                x, y = self.at(x0 + (x1 - x0) * (i + 0.5) / columns, y0 + (y1 - y0) * (j + 0.5) / rows)
                out.append(pixel(shot, x, y))
        return out


def pixel(shot, x, y):
    """None off the screenshot: a window may reach past the display."""
    return shot[x, y] if 0 <= x < shot.width and 0 <= y < shot.height else None


def black(p):
    return p is not None and max(p) <= 12


def table_white(p):
    # The default table: white with grey speckles.
    return p is not None and min(p) >= 200 and max(p) - min(p) <= 12


def panel_cream(p):
    return p is not None and all(abs(a - b) <= 14 for a, b in zip(p, (247, 240, 220)))


def teal(p):
    return p is not None and p[0] < 120 and p[1] > 110 and p[2] > 120 and p[2] - p[0] > 50


def exit_red(p):
    # The door's button, not the pieces' reds and oranges.
    return p is not None and 185 <= p[0] <= 240 and 75 <= p[1] <= 140 and 50 <= p[2] <= 120 and p[0] - p[1] >= 70


def dialog_cream(p):
    # The help pages' and questions' paper, not the table's white nor the
    # book's pages.
    return p is not None and 228 <= p[0] and 220 <= p[1] and 196 <= p[2] <= 235 and p[0] - p[2] >= 10


def navy(p):
    return p is not None and p[2] > p[0] + 20 and max(p) < 150


def colourful(p):
    return p is not None and max(p) - min(p) > 40


def share(pixels, test):
    return sum(1 for p in pixels if test(p)) / max(1, len(pixels))


def changed(a, b):
    return a is None or b is None or sum(abs(x - y) for x, y in zip(a, b)) > 60


def centre_box(lb):
    w, h = lb.logical
    return w / 2 - 150, h / 2 - 100, w / 2 + 150, h / 2 + 100


def dialog_shown(lb, shot):
    """A help page or question over the screen's middle."""
    return share(lb.samples(shot, centre_box(lb), 16, 12), dialog_cream) >= 0.4


def ticked(lb, shot, point):
    """An option's box at point shows its tick."""
    x, y = point
    return share(lb.samples(shot, (x - 12, y - 12, x + 12, y + 12), 9, 9), navy) >= 0.1


# ---- the checks: each returns (passed, why) ---------------------------------

def check_book(shot, lb):
    """Black bars outside the letterbox, the book's colours up to near its
    edges inside."""
    ax, ay, aw, ah = lb.area
    if lb.x < 0 or lb.y < 0 or lb.x + lb.w > shot.width or lb.y + lb.h > shot.height:
        return False, (f"the screen at {lb.x},{lb.y} size {lb.w}x{lb.h} reaches past the "
                       f"{shot.width}x{shot.height} display")
    bars = []
    if lb.x - ax >= 4:
        bars += [(ax, ay, lb.x - 2, ay + ah), (lb.x + lb.w + 2, ay, ax + aw, ay + ah)]
    if lb.y - ay >= 4:
        bars += [(ax, ay, ax + aw, lb.y - 2), (ax, lb.y + lb.h + 2, ax + aw, ay + ah)]
    for x0, y0, x1, y1 in bars:
        for j in range(8):
            for i in range(32):
                x, y = x0 + (x1 - x0) * i // 32, y0 + (y1 - y0) * j // 8
                if pixel(shot, x, y) is not None and not black(shot[x, y]):
                    return False, f"the bar at {x},{y} is {shot[x, y]}, not black"
    inset = max(3, int(0.01 * min(lb.w, lb.h)))
    edges = {"top": lambda t: (lb.x + int(t * lb.w), lb.y + inset),
             "bottom": lambda t: (lb.x + int(t * lb.w), lb.y + lb.h - 1 - inset),
             "left": lambda t: (lb.x + inset, lb.y + int(t * lb.h)),
             "right": lambda t: (lb.x + lb.w - 1 - inset, lb.y + int(t * lb.h))}
    for edge, point in edges.items():
        pixels = [pixel(shot, *point((i + 0.5) / 64)) for i in range(64)]
        drawn = sum(1 for p in pixels if p is not None and not black(p))
        if drawn < 0.9 * 64:
            return False, f"the book reaches the {edge} edge at {drawn} of 64 points"
    return True, ""


def table_edges(shot, lb):
    """Where the drawn table ends, side by side, as (expected, found on
    each of 24 lines across that side): the outermost table pixel of each
    line, or None. Pieces hide the edge on some lines, never on all."""
    w, h = lb.logical
    m = TABLE_MARGIN
    ax, ay, aw, ah = lb.area
    x0, x1 = max(0, ax), min(shot.width, ax + aw)
    y0, y1 = max(0, ay), min(shot.height, ay + ah)
    rows = [lb.at(0, m + (h - 2 * m) * (i + 0.5) / 24)[1] for i in range(24)]
    columns = [lb.at(m + (w - 2 * m) * (i + 0.5) / 24, 0)[0] for i in range(24)]
    edges = {}
    for side, expected in (("left", lb.at(m, 0)[0]), ("right", lb.at(w - m, 0)[0] - 1)):
        lines = []
        for y in rows:
            xs = [x for x in range(x0, x1, 2) if table_white(pixel(shot, x, y))]
            lines.append((min(xs) if side == "left" else max(xs)) if xs else None)
        edges[side] = (expected, lines)
    for side, expected in (("top", lb.at(0, m)[1]), ("bottom", lb.at(0, h - m)[1] - 1)):
        lines = []
        for x in columns:
            ys = [y for y in range(y0, y1, 2) if table_white(pixel(shot, x, y))]
            lines.append((min(ys) if side == "top" else max(ys)) if ys else None)
        edges[side] = (expected, lines)
    return edges


def check_table(shot, lb):
    """The table reaches its place near each edge of the letterbox, which
    puts its corners at the letterbox's inner corners."""
    tolerance = 3 + 0.01 * min(lb.w, lb.h)
    wrong = []
    for side, (expected, lines) in table_edges(shot, lb).items():
        if sum(1 for v in lines if v is not None and abs(v - expected) <= tolerance) < 3:
            seen = sorted(v for v in lines if v is not None)
            wrong.append(f"{side} edge at {seen[len(seen) // 2] if seen else 'none'}, not {expected}")
    return not wrong, "table's " + "; ".join(wrong) if wrong else ""


def panel_box(lb):
    w, h = lb.logical
    return w / 2 - PANEL_HALF, h - 82, w / 2 + PANEL_HALF, h - 6


def exit_point(lb):
    w, h = lb.logical
    return w / 2 + EXIT_X, h - BUTTON_ROW


def check_panel(shot, lb):
    """The panel's paper, its buttons and the red exit door where the
    letterbox puts them along its bottom edge."""
    pixels = lb.samples(shot, panel_box(lb), 48, 8)
    cream, buttons = share(pixels, panel_cream), share(pixels, teal)
    ex, ey = exit_point(lb)
    door = share(lb.samples(shot, (ex - 20, ey - 20, ex + 20, ey + 20), 8, 8), exit_red)
    if cream < 0.2 or buttons < 0.05 or door < 0.05:
        return False, f"along the bottom edge {cream:.0%} panel, {buttons:.0%} buttons, {door:.0%} exit door"
    return True, ""


def find_piece(shot, lb):
    """A point deep inside the drawn pieces on the table, or None: the one
    farthest from the screen's top left corner, where a screen drawn at the
    wrong scale strays most. Deep, as a piece's edge is a few pixels' matter
    between it and its neighbour."""
    w, h = lb.logical
    m = TABLE_MARGIN + 30
    r = max(3, int(8 * lb.scale))
    for ly in range(h - 130, m, -8):
        for lx in range(w - m, m, -8):
            x, y = lb.at(lx, ly)
            if all(colourful(pixel(shot, x + i * r, y + j * r)) for i in range(-2, 3) for j in range(-2, 3)):
                return x, y
    return None


def find_free(shot, lb, start):
    """A point of bare table, far enough from start for a piece to leave it."""
    w, h = lb.logical
    m = TABLE_MARGIN + 40
    r = int(30 * lb.scale)
    best = None
    for ly in range(m, h - 140, 20):
        for lx in range(m, w - m, 20):
            x, y = lb.at(lx, ly)
            far = abs(x - start[0]) + abs(y - start[1])
            if far < 140 * lb.scale:
                continue
            if all(table_white(pixel(shot, x + dx, y + dy)) for dx in (-r, 0, r) for dy in (-r, 0, r)):
                if best is None or far < best[0]:
                    best = (far, (x, y))
    return best[1] if best else None


def arrival(before, after, start, end, r, scale):
    """How much of the piece's pixels around start show around end: where
    the pointer let go of them, or a snap's few pixels from there when it
    fits a neighbour."""
    grabbed = around(before, start, r)
    snap, step = int(20 * scale), max(1, int(2 * scale))
    best = 0.0
    for dx in range(-snap, snap + 1, step):
        for dy in range(-snap, snap + 1, step):
            there = around(after, (end[0] + dx, end[1] + dy), r)
            best = max(best, share([not changed(p, q) for p, q in zip(grabbed, there)], bool))
    return best


def around(shot, point, r):
    return [pixel(shot, point[0] + dx, point[1] + dy) for dx in range(-r, r + 1, max(1, r // 3))
            for dy in range(-r, r + 1, max(1, r // 3))]


# ---- one run -----------------------------------------------------------------

class Run:
    def __init__(self, combo, game_folder, shots):
        self.combo, self.game_folder, self.shots = combo, game_folder, shots
        self.results = {c: ("-", "not reached") for c in CHECKS}
        self.notes = []
        self.game = None

    def save(self, shot, step):
        path = os.path.join(self.shots, f"{self.combo.name}_{step}.png")
        shot.save(path)
        return path

    def press(self, point, effect, what, wait=3.0):
        """Clicks at point until effect() holds within wait seconds, held
        longer each time; False when it never did."""
        for hold in HOLDS:
            self.game.click(point[0], point[1], settle=0.2, hold=hold)
            end = time.monotonic() + wait
            while time.monotonic() < end:
                if effect():
                    if hold != HOLDS[0]:
                        self.notes.append(f"{what} answered only when held {hold} s")
                    return True
                time.sleep(0.2)
        return False

    def key_until(self, name, effect, what, wait=3.0):
        """Presses a key until effect() holds within wait seconds, held
        longer each time; False when it never did."""
        for hold in HOLDS:
            xgame.xdotool(self.game.display, "windowactivate", "--sync", self.game.window)
            xgame.xdotool(self.game.display, "keydown", name)
            time.sleep(hold)
            xgame.xdotool(self.game.display, "keyup", name)
            end = time.monotonic() + wait
            while time.monotonic() < end:
                time.sleep(0.2)
                if effect():
                    if hold != HOLDS[0]:
                        self.notes.append(f"{what} answered only when held {hold} s")
                    return True
        return False

    def run(self):
        c = self.combo
        config = None if c.mode == "clicked" else xgame.game_xml(c.screen[0], c.screen[1], True)
        args = ["--windowed"] if c.mode == "windowed" else []
        try:
            with xgame.Game(self.game_folder, c.display[0], c.display[1], config, args) as game:
                self.game = game
                game.wait_for_book(LOADING)
                time.sleep(1.0)
                if c.mode == "clicked":
                    self.choose_screen()
                self.play()
        except xgame.Failed as e:
            self.notes.append(str(e).split("\n")[0])
        return self

    def letterbox(self):
        c = self.combo
        if c.mode == "windowed":
            area = self.game.geometry()
            logical = c.logical()
            if area[2:] != logical:
                self.notes.append(f"window {area[2]}x{area[3]} for a {logical[0]}x{logical[1]} screen")
        else:
            area = (0, 0) + c.display
            logical = c.logical()
        return Letterbox(area, logical)

    def choose_screen(self):
        """From the game's first choice to the combination's screen, through
        the settings and resolution windows, each click seen to take."""
        game, c = self.game, self.combo
        xml = os.path.join(game.profile, "game.xml")
        first = open(xml, encoding="utf-8-sig").read()
        w, h = (1024, 768) if 'resX="1024"' in first else c.display
        lb = Letterbox((0, 0) + c.display, (w, h))

        def step(point, trace, what, wait=3.0):
            n = game.count(trace)
            if not self.press(lb.at(*point), lambda: game.count(trace) > n, what, wait):
                xgame.fail(what + " never answered")

        def step_seen(point, box, what):
            before = game.grab()
            seen = lambda: share([changed(p, q) for p, q in zip(lb.samples(before, box, 12, 12),
                                                                lb.samples(game.grab(), box, 12, 12))], bool) > 0.1
            if not self.press(lb.at(*point), seen, what):
                xgame.fail(what + " never answered")

        step(menus.options_button(w, h), "PUZZLE SETTINGS OK", "the settings button")
        step(menus.resolution_button(w, h), "PUZZLE_RESOLUTION::PUZZLE_RESOLUTION() OK", "the resolution button")
        time.sleep(1.0)
        self.save(game.grab(), "resolution_window")
        dy = {(1440, 900): -50, (1920, 1080): -120, (1024, 768): 20}.get(c.screen, 90)
        option = (w // 2 + 100, h // 2 + dy)
        # The pointer's own dark outline would pass for a tick.
        aside = lb.at(option[0] - 120, option[1])
        seen = lambda: game.move(*aside, 0.3) or ticked(lb, game.grab(), option)
        if not self.press(lb.at(*option), seen, "the screen's option"):
            xgame.fail("the screen's option never showed its tick")
        self.save(game.grab(), "resolution_chosen")
        # A new screen takes a while on a busy machine: no second click on
        # what comes next.
        step(menus.ok_in_window(w, h), "System reset complete", "the resolution window's OK", 15.0)
        time.sleep(1.0)
        w, h = c.screen
        lb = Letterbox((0, 0) + c.display, c.screen)
        self.save(game.grab(), "resolution_question")
        step_seen(menus.ok_in_question(w, h), centre_box(lb), "the question's OK")
        step(menus.ok_in_window(w, h), "Settings off ok", "the settings window's OK")
        # The file the game wrote is the one the other combinations start with.
        text = open(xml, encoding="utf-8").read()
        if text != xgame.game_xml(w, h, True):
            self.notes.append(f"game.xml after the choice is {text!r}, not as the other combinations start")
        time.sleep(1.0)

    def play(self):
        game = self.game
        lb = self.letterbox()
        shot = game.grab()
        self.save(shot, "book")
        self.results["book"] = self.verdict(check_book(shot, lb))
        w, h = lb.logical
        starts = game.count("PIECE SYSTEM    Init compleate")
        if not self.press(lb.at(w / 2, h - PLAY_BUTTON), lambda: game.count("PIECE SYSTEM    Init compleate") > starts,
                          "the play button"):
            for check in CHECKS[1:]:
                self.results[check] = ("FAIL", "no puzzle after the play button")
            return
        # The help on moving pieces shows after a while; Enter closes it.
        park = lb.at(w / 2, 20)  # over the score panel
        game.move(*park, 0.2)
        try:
            # Its delay is counted in game time, which runs slow while a
            # software renderer takes seconds for a 4K frame.
            xgame.wait_for("", lambda: dialog_shown(lb, game.grab()), 60)
            self.save(game.grab(), "help")
            if not self.key_until("Return", lambda: not dialog_shown(lb, game.grab()), "Enter on the help"):
                self.notes.append("the help on moving pieces did not close on Enter")
        except xgame.Failed:
            self.notes.append("no help on moving pieces")
        time.sleep(1.0)
        shot = game.grab()
        self.save(shot, "puzzle")
        self.results["table"] = self.verdict(check_table(shot, lb))
        self.results["panel"] = self.verdict(check_panel(shot, lb))
        self.results["drag"] = self.verdict(self.drag(shot, lb, park))
        self.results["exit"] = self.verdict(self.exit(lb, shot))

    def drag(self, shot, lb, park):
        game = self.game
        piece = find_piece(shot, lb)
        if piece is None:
            return False, "no piece drawn on the table"
        # The first press on a piece shows the help on the pocket; Enter
        # closes it.
        if self.press(piece, lambda: dialog_shown(lb, game.grab()), "a press on a piece"):
            self.save(game.grab(), "pocket_help")
            game.move(*park, 0.3)
            if not self.key_until("Return", lambda: not dialog_shown(lb, game.grab()), "Enter on the pocket help"):
                return False, "the help on the pocket did not close"
        else:
            self.notes.append("no help on the pocket after a press on a piece")
        game.move(*park, 0.8)
        before = game.grab()
        piece = find_piece(before, lb)
        free = find_free(before, lb, piece) if piece else None
        if piece is None or free is None:
            return False, "no piece, or no bare table to drag it to"
        game.drag(piece, free)
        game.move(*park, 1.0)
        after = game.grab()
        self.save(after, "dragged")
        r = max(2, int(3 * lb.scale))
        left = share([changed(p, q) for p, q in zip(around(before, piece, r), around(after, piece, r))], bool)
        arrived = arrival(before, after, piece, free, r, lb.scale)
        if left < 0.5 or arrived < 0.6:
            return False, (f"drag {piece} -> {free}: {left:.0%} changed where it started, "
                           f"{arrived:.0%} of the piece where it ended")
        return True, ""

    def exit(self, lb, shot):
        """A click where the exit button is drawn: only where the letterbox
        puts it counts, as a hand would look for it there."""
        game = self.game
        ex, ey = exit_point(lb)
        door = lb.at(ex, ey)
        drawn = share(lb.samples(shot, (ex - 16, ey - 16, ex + 16, ey + 16), 8, 8), exit_red) >= 0.2 and \
            share(lb.samples(shot, (ex - 47, ey - 30, ex + 47, ey + 30), 12, 8), panel_cream) >= 0.1
        game.move(*door, 1.0)
        answered = self.press(door, lambda: dialog_shown(lb, game.grab()), "the exit button")
        self.save(game.grab(), "quit_question" if answered else "exit_clicked")
        if drawn and answered:
            return True, ""
        if answered:
            return False, f"no exit button drawn at {door}, yet a click there opens the question"
        return False, f"no question after clicks at {door}" + ("" if drawn else ", where no exit button is drawn")

    def verdict(self, result):
        passed, why = result
        return ("pass", "") if passed else ("FAIL", why)


def main():
    if len(sys.argv) < 3:
        xgame.fail("usage: screen_matrix.py <baked game folder> <screenshot folder> [name ...]")
    game_folder, shots = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    wanted = sys.argv[3:]
    chosen = [c for c in combinations() if not wanted or c.name in wanted]
    if not chosen:
        xgame.fail("no combination named " + " ".join(wanted) + "; there are:\n  " +
                   "\n  ".join(c.name for c in combinations()))
    os.makedirs(shots, exist_ok=True)
    runs = []
    for combo in chosen:
        started = time.monotonic()
        run = Run(combo, game_folder, shots).run()
        runs.append(run)
        marks = " ".join(run.results[c][0] for c in CHECKS)
        print(f"{combo.name:28} {marks}  ({time.monotonic() - started:.0f} s)", flush=True)
    print()
    print(f"{'combination':28} " + " ".join(f"{c:5}" for c in CHECKS))
    for run in runs:
        print(f"{run.combo.name:28} " + " ".join(f"{run.results[c][0]:5}" for c in CHECKS))
    print("\nwhy:")
    failed = 0
    for run in runs:
        whys = [f"{c}: {run.results[c][1]}" for c in CHECKS if run.results[c][0] != "pass"]
        failed += bool(whys)
        for line in whys + [f"note: {n}" for n in run.notes]:
            print(f"  {run.combo.name}: {line}")
    print(f"\nscreen matrix: {len(runs) - failed} of {len(runs)} combinations pass every check; screenshots in {shots}")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    xgame.run(main)
