"""The real game binary on a private virtual X display with a window manager,
as the smoke tests drive it: a temporary working folder and XDG_DATA_HOME,
screenshots read from the root window, the mouse and keys through xdotool
held as a hand holds them."""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

EXIT_STATUS = 108  # -100500 as a process status


class Failed(Exception):
    """A step that did not happen; the message says which."""


def fail(message):
    raise Failed(message)


def run(main):
    """main(), a failed step printed as FAIL and exit status 1."""
    try:
        main()
    except Failed as e:
        print("FAIL: " + str(e))
        sys.exit(1)


def wait_for(what, test, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if test():
            return
        time.sleep(0.25)
    fail(what)


def start_display(width, height):
    """Xvfb on the first free display number; (process, ":N")."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
                             "-nolisten", "tcp"], pass_fds=(write_end,), stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            fail("Xvfb did not start")
        number += chunk
    os.close(read_end)
    return xvfb, ":" + number.decode().strip()


def xdotool(display, *args):
    return subprocess.run(["xdotool", *args], env=dict(os.environ, DISPLAY=display), capture_output=True,
                          text=True).stdout.strip()


class Shot:
    """A screenshot of the root window, kept as xwd's bytes: a 4K display
    has too many pixels for a list of tuples."""

    def __init__(self, raw):
        fields = struct.unpack(">25I", raw[:100])
        header_size, self.width, self.height = fields[0], fields[4], fields[5]
        byte_order, bits, self.line, ncolors = fields[7], fields[11], fields[12], fields[19]
        # The server may answer 24 or 32 bits a pixel once the game's window
        # has changed.
        if bits not in (24, 32):
            fail(f"unexpected {bits} bits per pixel")
        self.step = bits // 8
        self.little = byte_order == 0
        self.data = raw[header_size + ncolors * 12:]

    def __getitem__(self, xy):
        """(r, g, b) at (x, y)."""
        at = xy[1] * self.line + xy[0] * self.step
        if self.little:
            return self.data[at + 2], self.data[at + 1], self.data[at]
        end = at + self.step
        return self.data[end - 3], self.data[end - 2], self.data[end - 1]

    def row_rgb(self, y):
        row = self.data[y * self.line:y * self.line + self.width * self.step]
        out = bytearray(self.width * 3)
        s = self.step
        if self.little:
            out[0::3], out[1::3], out[2::3] = row[2::s], row[1::s], row[0::s]
        else:
            out[0::3], out[1::3], out[2::3] = row[s - 3::s], row[s - 2::s], row[s - 1::s]
        return bytes(out)

    def save(self, path):
        body = b"".join(b"\0" + self.row_rgb(y) for y in range(self.height))

        def chunk(kind, payload):
            return struct.pack(">I", len(payload)) + kind + payload + struct.pack(">I", zlib.crc32(kind + payload))

        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(body, 3)) + chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(png)

    def colourful(self, box=None, step=16):
        """How many of a coarse grid of points in box (x0, y0, x1, y1; the
        whole screen by default) are neither black nor grey."""
        x0, y0, x1, y1 = box or (0, 0, self.width, self.height)
        n = 0
        for y in range(y0, y1, step):
            for x in range(x0, x1, step):
                r, g, b = self[x, y]
                if max(r, g, b) - min(r, g, b) > 24:
                    n += 1
        return n


def grab(display):
    raw = subprocess.run(["xwd", "-root", "-silent", "-display", display], capture_output=True, check=True).stdout
    return Shot(raw)


def save_shot(shot, name):
    """Into $KUSOCHKI_SHOTS, when set."""
    folder = os.environ.get("KUSOCHKI_SHOTS")
    if folder:
        os.makedirs(folder, exist_ok=True)
        shot.save(os.path.join(folder, name + ".png"))


def game_xml(w, h, full, support1024=False):
    """game.xml as the game writes it (one element a line, a byte-order
    mark): the player's screen choice. support1024 is false on Xvfb, which
    offers no 1024x768 mode besides its own size."""
    return ('\ufeff<?xml version="1.0"?>\n<Config>\n<Main resX="%d" resY="%d" support1024="%s" FullScreen="%s" '
            'Log="false" />\n</Config>\n' % (w, h, str(support1024).lower(), str(full).lower()))


class Game:
    """One run of the game on its own display. Use as a context manager:
    everything it started ends and its folder goes on leaving."""

    def __init__(self, game_folder, width, height, config=None, args=(), env=None):
        self.game_folder = os.path.abspath(game_folder)
        self.width, self.height = width, height
        self.config, self.args = config, list(args)
        # Added to the environment, e.g. the desktop's locale.
        self.env = dict(env or {})
        self.work = tempfile.mkdtemp(prefix="kusochki-smoke-")
        self.data_home = os.path.join(self.work, "data")
        self.folder = os.path.join(self.work, "game")
        self.profile = os.path.join(self.data_home, "Kusochki", "Kusochki")
        self.log_path = os.path.join(self.work, "game.log")
        self.xvfb = self.wm = self.process = self.log = None
        self.window = ""

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, kind, value, traceback):
        if isinstance(value, Failed):
            value.args = (str(value) + self.last_lines(),)
        self.stop()
        return False

    def start(self):
        os.makedirs(self.data_home)
        os.makedirs(self.folder)
        if self.config is not None:
            os.makedirs(self.profile)
            with open(os.path.join(self.profile, "game.xml"), "w", encoding="utf-8") as f:
                f.write(self.config)
        # The game's own folder stays untouched: it writes what is missing here.
        for name in os.listdir(self.game_folder):
            if name == "DATA" or name.endswith(".fnt") or name in ("pzls.xml", "config.xml", "resource.xml",
                                                                   "kusochki", "CREDITS"):
                os.symlink(os.path.join(self.game_folder, name), os.path.join(self.folder, name))
        self.xvfb, self.display = start_display(self.width, self.height)
        self.wm = subprocess.Popen(["openbox"], env=dict(os.environ, DISPLAY=self.display),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.log = open(self.log_path, "w")
        # A window mapped while the window manager is still starting may
        # never be mapped, and the game would wait for it for ever.
        wait_for("the window manager never started",
                 lambda: xdotool(self.display, "search", "--class", "Openbox") != "", 30)
        self.launch()

    def launch(self):
        env = dict(os.environ, DISPLAY=self.display, XDG_DATA_HOME=self.data_home, SDL_VIDEODRIVER="x11",
                   SDL_AUDIODRIVER="dummy", **self.env)
        # Named, as the executable's own folder would be found first: the
        # link resolves to the build's game folder.
        # A restarted game writes on in the same log: only its own lines count.
        self.books_before = self.count("Book shown")
        self.process = subprocess.Popen(["./kusochki", "--data-dir", ".", *self.args], cwd=self.folder, env=env,
                                        stdout=self.log, stderr=subprocess.STDOUT)

    def restart(self):
        """The game started again on the same display, folders and player
        files, once the last run has ended; its log goes on in the same file."""
        self.log.write("\n--- started again ---\n")
        self.log.flush()
        self.launch()

    def stop(self):
        if self.process is not None and self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        for helper in (self.wm, self.xvfb):
            if helper is not None:
                helper.terminate()
                helper.wait()
        if self.log is not None:
            self.log.close()
        if os.environ.get("KUSOCHKI_KEEP_SMOKE"):
            print("kept", self.work)
        else:
            shutil.rmtree(self.work, ignore_errors=True)

    def last_lines(self):
        if not os.path.exists(self.log_path):
            return ""
        lines = open(self.log_path, errors="replace").read().splitlines()
        return "\nthe game's last lines:\n  " + "\n  ".join(lines[-25:])

    def traced(self, text):
        return self.count(text) > 0

    def count(self, text):
        """How often the game's log says text."""
        return open(self.log_path, errors="replace").read().count(text)

    def grab(self):
        return grab(self.display)

    def wait_for_book(self, loading_seconds=120):
        """Until the book shows; its window then."""
        wait_for("the game never finished loading", lambda: self.count("Book shown") > self.books_before,
                 loading_seconds)
        wait_for("the book never showed", lambda: self.grab().colourful() > 400, 20)
        self.window = xdotool(self.display, "search", "--pid", str(self.process.pid)).split("\n")[0]
        if not self.window:
            fail("no window of the game")

    def geometry(self):
        """The game window's inside on the root: x, y, width, height. From
        xwd's header: xdotool counts the window manager's frame twice."""
        raw = subprocess.run(["xwd", "-id", self.window, "-silent", "-display", self.display], capture_output=True,
                             check=True).stdout
        fields = struct.unpack(">25I", raw[:100])
        x, y = (v - (1 << 32) if v >= 1 << 31 else v for v in fields[22:24])
        return x, y, fields[20], fields[21]

    def move(self, x, y, pause=0.3):
        """To (x, y) on the root."""
        xdotool(self.display, "mousemove", str(x), str(y))
        time.sleep(pause)

    def click(self, x, y, settle=0.6, hold=0.1, pause=0.3):
        """Held like a hand holds it: a press and release inside one frame
        count as a release only."""
        self.move(x, y, pause)
        xdotool(self.display, "mousedown", "1")
        time.sleep(hold)
        xdotool(self.display, "mouseup", "1")
        time.sleep(settle)

    def drag(self, start, end, steps=12):
        self.move(*start)
        xdotool(self.display, "mousedown", "1")
        time.sleep(0.2)
        for i in range(1, steps + 1):
            self.move(start[0] + (end[0] - start[0]) * i // steps, start[1] + (end[1] - start[1]) * i // steps,
                      0.05)
        time.sleep(0.2)
        xdotool(self.display, "mouseup", "1")
        time.sleep(0.6)

    def key(self, name, settle=0.6):
        xdotool(self.display, "windowactivate", "--sync", self.window)
        xdotool(self.display, "keydown", name)
        time.sleep(0.1)
        xdotool(self.display, "keyup", name)
        time.sleep(settle)

    def close(self, seconds=20):
        """The window manager's close, as its title-bar button does: a
        polite request to the game, not the window torn away. The status."""
        xdotool(self.display, "windowactivate", "--sync", self.window)
        # Typed as on the keyboard, to the active window: with --window the
        # keys may be sent to the window itself, past the window manager.
        xdotool(self.display, "key", "alt+F4")
        try:
            return self.process.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            fail("the game did not end after its window was closed")
