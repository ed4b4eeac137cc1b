#!/usr/bin/env python3
"""The real game binary on a virtual 1280x1024 X display with a window
manager: from full screen at the display's size to a 1024x768 window and
back, through the settings and resolution windows with the mouse, each
change confirmed. The window's size and game.xml follow each step. Usage:
resolution_smoke.py <baked game folder>. Screenshots go to $KUSOCHKI_SHOTS
when set."""
import os
import sys
import time

import xgame
from xgame import fail

DISPLAY_W, DISPLAY_H = 1280, 1024
# Where things stand on a logical screen of w x h (the layout of the
# menu bar, the settings and resolution windows and the question).
PLAY_FRAME = 112                    # the play button's frame width
BAR = int(0.8 * PLAY_FRAME)         # spacing of the menu bar's buttons
WINDOW_H = 640                      # the settings and resolution windows
QUESTION_H = 400                    # the confirmation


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
        fail("usage: resolution_smoke.py <baked game folder>")
    config = ('<?xml version="1.0"?><Config><Main resX="%d" resY="%d" support1024="true" FullScreen="true" '
              'Log="false"/></Config>' % (DISPLAY_W, DISPLAY_H))
    with xgame.Game(sys.argv[1], DISPLAY_W, DISPLAY_H, config) as game:
        game_xml = os.path.join(game.profile, "game.xml")
        game.wait_for_book()
        time.sleep(1.0)

        def size():
            return game.geometry()[2:]

        def click(point):
            # Points are in the window: it sits at the root's corner, full
            # screen or placed there by the window manager.
            x, y = game.geometry()[:2]
            game.click(x + point[0], y + point[1], hold=0.15, pause=0.4)

        def shot(name):
            xgame.save_shot(game.grab(), name)

        def expect(what, w, h, full):
            def settled():
                text = open(game_xml, errors="replace").read()
                return size() == (w, h) and f'resX="{w}"' in text and f'FullScreen="{str(full).lower()}"' in text
            xgame.wait_for(f"{what}: window {size()}, game.xml {open(game_xml).read()!r}", settled, 10)

        expect("at start", DISPLAY_W, DISPLAY_H, True)
        w, h = DISPLAY_W, DISPLAY_H
        # Full screen to a 1024x768 window.
        click(options_button(w, h))
        click(resolution_button(w, h))
        shot("smoke_resolution_window")
        click((w // 2 + 100, h // 2 + 20))     # 1024x768
        click((w // 2 - 250, h // 2 + 90))     # full screen off
        click(ok_in_window(w, h))
        w, h = 1024, 768
        expect("1024x768 applied", w, h, False)
        time.sleep(1.0)
        shot("smoke_resolution_confirm_1024x768")
        click(ok_in_question(w, h))
        click(ok_in_window(w, h))              # the settings window
        time.sleep(1.0)
        expect("1024x768 kept", w, h, False)
        shot("smoke_resolution_windowed_1024x768")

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
        shot("smoke_resolution_full_screen")
        if not game.traced("PUZZLE_RESOLUTION::PUZZLE_RESOLUTION() OK"):
            fail("the resolution window never opened")

        status = game.close()
        if status != xgame.EXIT_STATUS:
            fail(f"exit status {status}, expected {xgame.EXIT_STATUS}")
        print("resolution smoke: full screen -> 1024x768 window -> full screen, each confirmed")


if __name__ == "__main__":
    xgame.run(main)
