#!/usr/bin/env python3
"""Start-up of the game beside Palapeli's (KDE's jigsaw game), measured the
same way on one private Xvfb display with openbox: warm runs of the two
alternate, and for each run the script reports the wall time from starting
the process to its first drawn main screen, and the processor time the
process (all its threads) had spent by then.

The main screen is found the same way for both: the root window is read
with xwd again and again from the start; after a few seconds, when the
program has long settled, the last picture is the main screen, and the
first picture from which on every picture looks like it (nearly every point
of a coarse grid the same) is when it was first drawn. The processor time is
read from /proc/<pid>/stat just before that picture was taken. For the game
the time of its "Book shown" trace line is given too.

Palapeli is not a dependency of the game: install it to compare
(apt-get install palapeli). Nothing of the user's is touched: both run with
a temporary HOME and XDG folders.

    scripts/startup-vs-palapeli.py [--game build/game/kusochki] [--runs 7]
        [--size 1024x768] [--settle 4] [--keep-shots DIR]
"""
import argparse
import os
import shutil
import signal
import statistics
import struct
import subprocess
import sys
import tempfile
import threading
import time

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(TOP, "tests", "smoke"))
import xgame  # noqa: E402  (the smoke tests' display and screenshot helpers)

GRID = 8           # every 8th pixel of every 8th row
SAME_SHARE = 0.97  # of the grid's points, for a picture to look like the main screen


def cpu_ms(pid):
    """utime + stime of the whole process, threads that ended included."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
    except OSError:
        return None
    return (int(fields[11]) + int(fields[12])) * 1000.0 / os.sysconf("SC_CLK_TCK")


def root_shot(display):
    raw = subprocess.run(["xwd", "-root", "-silent"], env=dict(os.environ, DISPLAY=display),
                         capture_output=True).stdout
    return xgame.Shot(raw) if len(raw) > 100 else None


def grid(shot):
    """The shot's pixels on the coarse grid, a bytes object a row."""
    rows = []
    for y in range(0, shot.height, GRID):
        row = shot.row_rgb(y)
        rows.append(b"".join(row[x * 3:x * 3 + 3] for x in range(0, shot.width, GRID)))
    return rows


def same_share(a, b):
    same = total = 0
    for ra, rb in zip(a, b):
        for i in range(0, min(len(ra), len(rb)), 3):
            total += 1
            same += ra[i:i + 3] == rb[i:i + 3]
    return same / total if total else 0.0


class Run:
    def __init__(self, name, command, cwd, env, display, settle):
        self.name = name
        self.trace_ms = None
        self.samples = []  # (ms since start, cpu ms, grid, shot)
        start = time.monotonic()
        proc = subprocess.Popen(command, cwd=cwd, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        reader = threading.Thread(target=self._read, args=(proc, start), daemon=True)
        reader.start()
        while time.monotonic() - start < settle and proc.poll() is None:
            cpu = cpu_ms(proc.pid)
            at = (time.monotonic() - start) * 1000.0
            shot = root_shot(display)
            if shot is not None and cpu is not None:
                self.samples.append((at, cpu, grid(shot), shot))
        self.exited_early = proc.poll() is not None
        proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
        reader.join(timeout=2)

    def _read(self, proc, start):
        for line in proc.stdout:
            if self.trace_ms is None and line.rstrip(b"\n") == b"Book shown":
                self.trace_ms = (time.monotonic() - start) * 1000.0

    def main_screen(self):
        """(ms, cpu ms, shot) of the first picture from which on all look
        like the last one; None when there is none."""
        if self.exited_early or not self.samples:
            return None
        last = self.samples[-1][2]
        first = None
        for i in range(len(self.samples) - 1, -1, -1):
            if same_share(self.samples[i][2], last) < SAME_SHARE:
                break
            first = i
        if first is None or first == 0:
            return None  # shown from the first picture on: nothing was measured
        at, cpu, _, shot = self.samples[first]
        return at, cpu, shot


def median(values):
    return statistics.median(values) if values else float("nan")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--game", default=os.path.join(TOP, "build", "game", "kusochki"))
    parser.add_argument("--palapeli", default=shutil.which("palapeli") or "/usr/games/palapeli")
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--size", default="1024x768")
    parser.add_argument("--settle", type=float, default=4.0, help="seconds each run is watched")
    parser.add_argument("--keep-shots", help="folder for each run's first main-screen picture")
    args = parser.parse_args()
    for tool in ("Xvfb", "openbox", "xwd"):
        if shutil.which(tool) is None:
            sys.exit(f"{tool} is missing")
    if not os.path.exists(args.palapeli):
        sys.exit("palapeli is missing (apt-get install palapeli)")
    game = os.path.abspath(args.game)
    if not os.access(game, os.X_OK):
        sys.exit(f"no game at {game}")
    width, height = (int(v) for v in args.size.split("x"))

    home = tempfile.mkdtemp(prefix="kusochki-vs-palapeli-")
    xvfb, display = xgame.start_display(width, height)
    wm = subprocess.Popen(["openbox"], env=dict(os.environ, DISPLAY=display), stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL)
    time.sleep(1.0)
    env = dict(os.environ, DISPLAY=display, HOME=home, XDG_DATA_HOME=os.path.join(home, "data"),
               XDG_CONFIG_HOME=os.path.join(home, "config"), XDG_CACHE_HOME=os.path.join(home, "cache"),
               SDL_VIDEODRIVER="x11")
    env.setdefault("SDL_AUDIODRIVER", "dummy")
    programs = {
        "kusochki": ([game, "--data-dir", "."], os.path.dirname(game)),
        "palapeli": ([args.palapeli], home),
    }
    results = {name: [] for name in programs}
    try:
        for name, (command, cwd) in programs.items():  # the uncounted warm-up
            Run(name, command, cwd, env, display, args.settle)
        for i in range(args.runs):
            for name, (command, cwd) in programs.items():
                run = Run(name, command, cwd, env, display, args.settle)
                found = run.main_screen()
                if found is None:
                    print(f"{name} run {i + 1}: no main screen seen", file=sys.stderr)
                    continue
                at, cpu, shot = found
                results[name].append((at, cpu, run.trace_ms))
                trace = f", 'Book shown' at {run.trace_ms:.0f} ms" if run.trace_ms is not None else ""
                print(f"{name} run {i + 1}: main screen at {at:.0f} ms, cpu {cpu:.0f} ms{trace}", flush=True)
                if args.keep_shots:
                    os.makedirs(args.keep_shots, exist_ok=True)
                    shot.save(os.path.join(args.keep_shots, f"{name}-{i + 1}.png"))
    finally:
        wm.terminate()
        wm.wait()
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(home, ignore_errors=True)
    print(f"medians over {args.runs} alternating warm runs on a {args.size} Xvfb display with openbox:")
    for name, rows in results.items():
        if not rows:
            print(f"  {name}: nothing measured")
            continue
        line = f"  {name}: main screen {median([r[0] for r in rows]):.0f} ms, cpu {median([r[1] for r in rows]):.0f} ms"
        traces = [r[2] for r in rows if r[2] is not None]
        if traces:
            line += f" ('Book shown' trace line {median(traces):.0f} ms)"
        print(line + f", {len(rows)} runs")


if __name__ == "__main__":
    main()
