#!/usr/bin/env python3
"""The real game binary on a virtual X display with a window manager, as a
player meets it: it starts, shows the book, a click on the play button shows
a puzzle, closing the window ends it with status 108, and the player's files
exist. Twice: a first start on a 1024x768 display, and a 1024x768 screen
chosen full screen on a 1280x1024 display, which is letterboxed. Usage:
game_smoke.py <baked game folder>. Screenshots go to $KUSOCHKI_SHOTS when
set."""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

EXIT_STATUS = 108  # -100500 as a process status


LOG = None  # the running game's output, shown when a run fails


def fail(message):
    print("FAIL: " + message)
    if LOG and os.path.exists(LOG):
        lines = open(LOG, errors="replace").read().splitlines()
        print("the game's last lines:\n  " + "\n  ".join(lines[-25:]))
    sys.exit(1)


def start_display(width, height):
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


def grab(display):
    """The root window as rows of (r, g, b)."""
    raw = subprocess.run(["xwd", "-root", "-silent", "-display", display], capture_output=True, check=True).stdout
    fields = struct.unpack(">25I", raw[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    byte_order, bits, line, ncolors = fields[7], fields[11], fields[12], fields[19]
    if bits != 32:
        fail(f"unexpected {bits} bits per pixel")
    data = raw[header_size + ncolors * 12:]
    fmt = "<I" if byte_order == 0 else ">I"
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            p = struct.unpack_from(fmt, data, y * line + x * 4)[0]
            row.append(((p >> 16) & 255, (p >> 8) & 255, p & 255))
        rows.append(row)
    return rows


def save_png(rows, name):
    folder = os.environ.get("KUSOCHKI_SHOTS")
    if not folder:
        return
    os.makedirs(folder, exist_ok=True)
    height, width = len(rows), len(rows[0])
    body = b"".join(b"\0" + bytes(c for px in row for c in px) for row in rows)

    def chunk(kind, payload):
        return struct.pack(">I", len(payload)) + kind + payload + struct.pack(">I", zlib.crc32(kind + payload))

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(body)) + chunk(b"IEND", b"")
    with open(os.path.join(folder, name + ".png"), "wb") as f:
        f.write(png)


def colourful(rows):
    """How many of a coarse grid of points are neither black nor grey."""
    n = 0
    for y in range(0, len(rows), 16):
        for x in range(0, len(rows[0]), 16):
            r, g, b = rows[y][x]
            if max(r, g, b) - min(r, g, b) > 24:
                n += 1
    return n


def xdotool(display, *args):
    return subprocess.run(["xdotool", *args], env=dict(os.environ, DISPLAY=display), capture_output=True,
                          text=True).stdout.strip()


def wait_for(what, test, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if test():
            return
        time.sleep(0.25)
    fail(what)


def play(game_folder, width, height, game_xml, tag):
    """One run; game_xml, when given, is the player's earlier screen choice."""
    work = tempfile.mkdtemp(prefix="kusochki-smoke-")
    data_home = os.path.join(work, "data")
    play = os.path.join(work, "game")
    os.makedirs(data_home)
    os.makedirs(play)
    profile = os.path.join(data_home, "Kusochki", "Kusochki")
    if game_xml:
        os.makedirs(profile)
        with open(os.path.join(profile, "game.xml"), "w") as f:
            f.write(game_xml)
    # The game's own folder stays untouched: it writes what is missing here.
    for name in os.listdir(game_folder):
        if name == "DATA" or name.endswith(".fnt") or name in ("pzls.xml", "config.xml", "resource.xml", "kusochki"):
            os.symlink(os.path.join(game_folder, name), os.path.join(play, name))

    xvfb, display = start_display(width, height)
    wm = subprocess.Popen(["openbox"], env=dict(os.environ, DISPLAY=display), stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL)
    global LOG
    LOG = os.path.join(work, "game.log")
    log = open(LOG, "w")
    # A window mapped while the window manager is still starting may never
    # be mapped, and the game would wait for it for ever.
    wait_for("the window manager never started",
             lambda: xdotool(display, "search", "--class", "Openbox") != "", 30)
    env = dict(os.environ, DISPLAY=display, XDG_DATA_HOME=data_home, SDL_VIDEODRIVER="x11",
               SDL_AUDIODRIVER="dummy")
    # Named, as the executable's own folder would be found first: the link
    # resolves to the build's game folder.
    game = subprocess.Popen(["./kusochki", "--data-dir", "."], cwd=play, env=env, stdout=log, stderr=subprocess.STDOUT)
    try:
        traced = lambda text: text in open(os.path.join(work, "game.log"), errors="replace").read()
        wait_for("the game never finished loading", lambda: traced("Puzzle init ok!"), 120)
        book = []

        def book_shown():
            book[:] = [grab(display)]
            return colourful(book[0]) > 400
        wait_for("the book never showed", book_shown, 20)
        time.sleep(1.0)
        shot = grab(display)
        save_png(shot, "smoke_book" + tag)
        if width * 3 != height * 4:
            # A 4:3 screen on a 5:4 display: black bars above and below.
            bars = shot[4][width // 2] == (0, 0, 0) and shot[height - 5][width // 2] == (0, 0, 0)
            if not bars or shot[height // 2][width // 2] == (0, 0, 0):
                fail("the screen is not letterboxed into the display")

        window = xdotool(display, "search", "--pid", str(game.pid)).split("\n")[0]
        if not window:
            fail("no window of the game")
        # The play button sits in the middle of the bottom bar.
        # (On a letterboxed display the screen is scaled: 768 logical rows
        # become 960 window rows, centred.)
        scale = min(width / 1024, height / 768) if width * 3 != height * 4 else 1.0
        bottom = (height + int(768 * scale)) // 2 if scale != 1.0 else height
        xdotool(display, "mousemove", str(width // 2), str(bottom - int(50 * scale)))
        time.sleep(0.3)
        # A quick click: down and up at once, within one frame.
        xdotool(display, "click", "1")
        wait_for("no puzzle after the play button", lambda: traced("PIECE SYSTEM    Init compleate"), 20)
        time.sleep(3.0)
        save_png(grab(display), "smoke_puzzle" + tag)

        # Keys as xdotool taps them, each down and up at once: Enter closes
        # the help, Escape asks to leave and Enter says yes, once each.
        xdotool(display, "windowactivate", "--sync", window)
        for key in ("Return", "Escape", "Return"):
            time.sleep(1.0)
            xdotool(display, "key", key)
        wait_for("Escape and Enter did not leave the puzzle", lambda: traced("Puzzle quit -1"), 10)

        # The window manager's close, as its title-bar button does: a polite
        # request to the game, not the window torn away.
        xdotool(display, "windowactivate", "--sync", window)
        xdotool(display, "key", "--window", window, "alt+F4")
        try:
            status = game.wait(timeout=20)
        except subprocess.TimeoutExpired:
            fail("the game did not end after its window was closed")
        if status != EXIT_STATUS:
            fail(f"exit status {status}, expected {EXIT_STATUS}")
        for name in ("game.xml", "LC.pzl"):
            if not os.path.isfile(os.path.join(profile, name)):
                fail(name + " missing in " + profile)
        player = open(os.path.join(profile, "LC.pzl"), "rb").read().decode()
        if not os.path.isfile(os.path.join(profile, player, "set.bin")):
            fail("set.bin missing for player " + player)
        print("smoke" + tag + ": started, showed the book, started and left a puzzle, closed with", status)
    finally:
        if game.poll() is None:
            game.kill()
        wm.terminate()
        xvfb.terminate()
        log.close()
        if os.environ.get("KUSOCHKI_KEEP_SMOKE"):
            print("kept", work)
        else:
            shutil.rmtree(work, ignore_errors=True)


def main():
    if len(sys.argv) != 2:
        fail("usage: game_smoke.py <baked game folder>")
    game_folder = os.path.abspath(sys.argv[1])
    play(game_folder, 1024, 768, None, "_1024x768")
    play(game_folder, 1280, 1024,
         '<?xml version="1.0"?><Config><Main resX="1024" resY="768" support1024="true" FullScreen="true" '
         'Log="false"/></Config>', "_1024x768_on_1280x1024")


if __name__ == "__main__":
    main()
