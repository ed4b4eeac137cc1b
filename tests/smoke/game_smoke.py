#!/usr/bin/env python3
"""The real game binary on a virtual X display with a window manager, as a
player meets it: it starts, shows the book, a click on the play button shows
a puzzle, closing the window ends it with status 108, and the player's files
exist. Twice: a first start on a 1024x768 display, and a 1024x768 screen
chosen full screen on a 1280x1024 display, which is letterboxed. Usage:
game_smoke.py <baked game folder>. Screenshots go to $KUSOCHKI_SHOTS when
set."""
import os
import sys
import time

import xgame
from xgame import fail


def play(game_folder, width, height, config, tag):
    """One run; config, when given, is the player's earlier screen choice."""
    with xgame.Game(game_folder, width, height, config) as game:
        game.wait_for_book()
        time.sleep(1.0)
        shot = game.grab()
        xgame.save_shot(shot, "smoke_book" + tag)
        if width * 3 != height * 4:
            # A 4:3 screen on a 5:4 display: black bars above and below.
            bars = shot[width // 2, 4] == (0, 0, 0) and shot[width // 2, height - 5] == (0, 0, 0)
            if not bars or shot[width // 2, height // 2] == (0, 0, 0):
                fail("the screen is not letterboxed into the display")

        # The play button sits in the middle of the bottom bar.
        # (On a letterboxed display the screen is scaled: 768 logical rows
        # become 960 window rows, centred.)
        scale = min(width / 1024, height / 768) if width * 3 != height * 4 else 1.0
        bottom = (height + int(768 * scale)) // 2 if scale != 1.0 else height
        game.move(width // 2, bottom - int(50 * scale))
        # A quick click: down and up at once, within one frame.
        xgame.xdotool(game.display, "click", "1")
        xgame.wait_for("no puzzle after the play button", lambda: game.traced("PIECE SYSTEM    Init compleate"), 20)
        time.sleep(3.0)
        xgame.save_shot(game.grab(), "smoke_puzzle" + tag)

        # Keys as xdotool taps them, each down and up at once: Enter closes
        # the help, Escape asks to leave and Enter says yes, once each.
        xgame.xdotool(game.display, "windowactivate", "--sync", game.window)
        for key in ("Return", "Escape", "Return"):
            time.sleep(1.0)
            xgame.xdotool(game.display, "key", key)
        xgame.wait_for("Escape and Enter did not leave the puzzle", lambda: game.traced("Puzzle quit -1"), 10)

        status = game.close()
        if status != xgame.EXIT_STATUS:
            fail(f"exit status {status}, expected {xgame.EXIT_STATUS}")
        for name in ("game.xml", "LC.pzl"):
            if not os.path.isfile(os.path.join(game.profile, name)):
                fail(name + " missing in " + game.profile)
        player = open(os.path.join(game.profile, "LC.pzl"), "rb").read().decode()
        if not os.path.isfile(os.path.join(game.profile, player, "set.bin")):
            fail("set.bin missing for player " + player)
        print("smoke" + tag + ": started, showed the book, started and left a puzzle, closed with", status)


def main():
    if len(sys.argv) != 2:
        fail("usage: game_smoke.py <baked game folder>")
    game_folder = os.path.abspath(sys.argv[1])
    play(game_folder, 1024, 768, None, "_1024x768")
    play(game_folder, 1280, 1024,
         '<?xml version="1.0"?><Config><Main resX="1024" resY="768" support1024="true" FullScreen="true" '
         'Log="false"/></Config>', "_1024x768_on_1280x1024")


if __name__ == "__main__":
    xgame.run(main)
