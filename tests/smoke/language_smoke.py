#!/usr/bin/env python3
"""The real game binary on a virtual 1024x768 X display, on a Russian
desktop: it speaks Russian; English is picked in the settings window with
the mouse and kept in game.xml; the next start speaks English although the
desktop is still Russian; --lang ru wins over both for one run. Usage:
language_smoke.py <baked game folder>. Screenshots go to $KUSOCHKI_SHOTS
when set."""
import os
import sys
import time

import xgame
from xgame import fail

W, H = 1024, 768
PLAY_FRAME = 112                    # the play button's frame width
BAR = int(0.8 * PLAY_FRAME)         # spacing of the menu bar's buttons
WINDOW_H = 640                      # the settings window


def options_button():
    return int(W / 2 + 2.2 * BAR), H - 56


def english_box():
    # The language row: the Russian box at the middle less 50, the English
    # one after the word "Русский".
    return W // 2 + 118, H // 2 + 96


def ok_in_window():
    return W // 2 - 28, H // 2 + int(WINDOW_H * 0.45)


def main():
    if len(sys.argv) != 2:
        fail("usage: language_smoke.py <baked game folder>")
    russian = {"LANG": "ru_RU.UTF-8", "LANGUAGE": "", "LC_ALL": "", "LC_MESSAGES": ""}
    with xgame.Game(sys.argv[1], W, H, xgame.game_xml(W, H, True), env=russian) as game:
        game_xml = os.path.join(game.profile, "game.xml")
        game.wait_for_book()
        time.sleep(1.0)
        if not game.traced("Texts in ru"):
            fail("a Russian desktop did not get the Russian texts")

        def click(point):
            x, y = game.geometry()[:2]
            game.click(x + point[0], y + point[1], hold=0.15, pause=0.4)

        click(options_button())
        click(english_box())
        xgame.save_shot(game.grab(), "smoke_language_chosen")
        click(ok_in_window())
        xgame.wait_for(f"game.xml never named English: {open(game_xml).read()!r}",
                       lambda: 'language="en"' in open(game_xml).read(), 10)
        if game.close() != xgame.EXIT_STATUS:
            fail("the first run did not end as a closed game does")

        game.restart()
        game.wait_for_book()
        time.sleep(1.0)
        xgame.save_shot(game.grab(), "smoke_language_english_book")
        if game.count("Texts in en") != 1:
            fail("the next start did not speak English")
        if not os.path.isfile(os.path.join(game.folder, "strings_en.xml")):
            fail("the English texts' file was not written with its defaults")
        if game.close() != xgame.EXIT_STATUS:
            fail("the second run did not end as a closed game does")

        game.args = ["--lang", "ru"]
        game.restart()
        game.wait_for_book()
        if game.count("Texts in ru") != 2:
            fail("--lang ru did not win over the saved choice")
        if 'language="en"' not in open(game_xml).read():
            fail("--lang changed the saved choice")
        if game.close() != xgame.EXIT_STATUS:
            fail("the third run did not end as a closed game does")
        print("language smoke: Russian desktop -> English chosen -> English at the next start; --lang ru for a run")


if __name__ == "__main__":
    xgame.run(main)
