#!/usr/bin/env python3
"""The real game binary on a virtual 1280x1024 X display with a window
manager: from full screen at the display's size to a 1024x768 window and
back, through the settings and resolution windows with the mouse, each
change confirmed. The window's size and game.xml follow each step. Usage:
resolution_smoke.py <baked game folder>. Screenshots go to $KUSOCHKI_SHOTS
when set."""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time

import game_smoke as g

DISPLAY_W, DISPLAY_H = 1280, 1024
# Where things stand on a logical screen of w x h (the layout of the
# menu bar, the settings and resolution windows and the question).
PLAY_FRAME = 112                    # the play button's frame width
BAR = int(0.8 * PLAY_FRAME)         # spacing of the menu bar's buttons
WINDOW_H = 640                      # the settings and resolution windows
QUESTION_H = 400                    # the confirmation


def grab(display):
    """The root window as rows of (r, g, b), from 24 or 32 bits a pixel (the
    server may answer either once the game's window has changed)."""
    raw = subprocess.run(["xwd", "-root", "-silent", "-display", display], capture_output=True, check=True).stdout
    fields = struct.unpack(">25I", raw[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    byte_order, bits, line, ncolors = fields[7], fields[11], fields[12], fields[19]
    step = bits // 8
    data = raw[header_size + ncolors * 12:]
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            at = y * line + x * step
            p = int.from_bytes(data[at:at + step], "little" if byte_order == 0 else "big")
            row.append(((p >> 16) & 255, (p >> 8) & 255, p & 255))
        rows.append(row)
    return rows


def shot(display, name):
    """A screenshot to look at, when asked for."""
    if os.environ.get("KUSOCHKI_SHOTS"):
        g.save_png(grab(display), name)


def options_button(w, h):
    return int(w / 2 + 2.2 * BAR), h - 56


def resolution_button(w, h):
    return w // 2 - 120, h // 2 + WINDOW_H // 4


def ok_in_window(w, h):
    return w // 2 - 28, h // 2 + int(WINDOW_H * 0.45)


def ok_in_question(w, h):
    return w // 2 - 28, h // 2 + QUESTION_H // 2 - 14


def main():
    if len(sys.argv) != 2:
        g.fail("usage: resolution_smoke.py <baked game folder>")
    game_folder = os.path.abspath(sys.argv[1])
    work = tempfile.mkdtemp(prefix="kusochki-res-")
    data_home = os.path.join(work, "data")
    play = os.path.join(work, "game")
    profile = os.path.join(data_home, "Kusochki", "Kusochki")
    os.makedirs(profile)
    os.makedirs(play)
    game_xml = os.path.join(profile, "game.xml")
    with open(game_xml, "w") as f:
        f.write(f'<?xml version="1.0"?><Config><Main resX="{DISPLAY_W}" resY="{DISPLAY_H}" support1024="true" '
                'FullScreen="true" Log="false"/></Config>')
    for name in os.listdir(game_folder):
        if name == "DATA" or name.endswith(".fnt") or name in ("pzls.xml", "config.xml", "resource.xml", "kusochki",
                                                               "CREDITS"):
            os.symlink(os.path.join(game_folder, name), os.path.join(play, name))
    xvfb, display = g.start_display(DISPLAY_W, DISPLAY_H)
    wm = subprocess.Popen(["openbox"], env=dict(os.environ, DISPLAY=display), stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL)
    g.LOG = os.path.join(work, "game.log")
    log = open(g.LOG, "w")
    g.wait_for("the window manager never started",
               lambda: g.xdotool(display, "search", "--class", "Openbox") != "", 30)
    env = dict(os.environ, DISPLAY=display, XDG_DATA_HOME=data_home, SDL_VIDEODRIVER="x11",
               SDL_AUDIODRIVER="dummy")
    # Named, as the executable's own folder would be found first.
    game = subprocess.Popen(["./kusochki", "--data-dir", "."], cwd=play, env=env, stdout=log, stderr=subprocess.STDOUT)
    try:
        traced = lambda text: text in open(g.LOG, errors="replace").read()
        g.wait_for("the game never finished loading", lambda: traced("Puzzle init ok!"), 120)
        g.wait_for("the book never showed", lambda: g.colourful(g.grab(display)) > 400, 20)
        time.sleep(1.0)
        window = g.xdotool(display, "search", "--pid", str(game.pid)).split("\n")[0]
        if not window:
            g.fail("no window of the game")

        def size():
            shell = g.xdotool(display, "getwindowgeometry", "--shell", window)
            values = dict(line.split("=") for line in shell.splitlines() if "=" in line)
            return int(values.get("WIDTH", 0)), int(values.get("HEIGHT", 0))

        def click(point):
            g.xdotool(display, "mousemove", "--window", window, str(point[0]), str(point[1]))
            time.sleep(0.4)
            g.xdotool(display, "mousedown", "1")
            time.sleep(0.15)
            g.xdotool(display, "mouseup", "1")
            time.sleep(0.6)

        def expect(what, w, h, full):
            def settled():
                text = open(game_xml, errors="replace").read()
                return size() == (w, h) and f'resX="{w}"' in text and f'FullScreen="{str(full).lower()}"' in text
            g.wait_for(f"{what}: window {size()}, game.xml {open(game_xml).read()!r}", settled, 10)

        expect("at start", DISPLAY_W, DISPLAY_H, True)
        w, h = DISPLAY_W, DISPLAY_H
        # Full screen to a 1024x768 window.
        click(options_button(w, h))
        click(resolution_button(w, h))
        shot(display, "smoke_resolution_window")
        click((w // 2 + 100, h // 2 + 20))     # 1024x768
        click((w // 2 - 250, h // 2 + 90))     # full screen off
        click(ok_in_window(w, h))
        w, h = 1024, 768
        expect("1024x768 applied", w, h, False)
        time.sleep(1.0)
        shot(display, "smoke_resolution_confirm_1024x768")
        click(ok_in_question(w, h))
        click(ok_in_window(w, h))              # the settings window
        time.sleep(1.0)
        expect("1024x768 kept", w, h, False)
        shot(display, "smoke_resolution_windowed_1024x768")

        # And back to full screen at the display's size.
        click(options_button(w, h))
        click(resolution_button(w, h))
        click((w // 2 + 100, h // 2 + 90))     # the system's size, full screen
        click(ok_in_window(w, h))
        w, h = DISPLAY_W, DISPLAY_H
        expect("full screen applied", w, h, True)
        time.sleep(1.0)
        click(ok_in_question(w, h))
        click(ok_in_window(w, h))
        time.sleep(1.0)
        expect("full screen kept", w, h, True)
        shot(display, "smoke_resolution_full_screen")
        if traced("PUZZLE_RESOLUTION::PUZZLE_RESOLUTION() OK") is False:
            g.fail("the resolution window never opened")

        g.xdotool(display, "windowactivate", "--sync", window)
        g.xdotool(display, "key", "--window", window, "alt+F4")
        try:
            status = game.wait(timeout=20)
        except subprocess.TimeoutExpired:
            g.fail("the game did not end after its window was closed")
        if status != g.EXIT_STATUS:
            g.fail(f"exit status {status}, expected {g.EXIT_STATUS}")
        print("resolution smoke: full screen -> 1024x768 window -> full screen, each confirmed")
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


if __name__ == "__main__":
    main()
