#!/usr/bin/env python3
"""The game as a player installs it. Usage: install_test.py <build folder> <check>.

run:      installs into a temporary prefix, makes the prefix read-only, starts
          the installed game headless from another working folder with a
          fresh data folder, waits for the book, ends it as the desktop does
          (SIGTERM), and checks that nothing under the prefix changed, that
          the working folder stayed empty and that the player's files are in
          the data folder; then once more without strings.xml in the prefix.
validate: installs, then checks every file a desktop expects: the launcher
          (desktop-file-validate), the AppStream metadata (appstreamcli),
          the icons' sizes and the manual page (man, warnings are failures).
"""
import hashlib
import os
import signal
import stat
import struct
import subprocess
import sys
import tempfile
import time

EXIT_STATUS = 108  # -100500 as a process status
NOBODY = 65534


def fail(message, log=None):
    print("FAIL: " + message)
    if log and os.path.exists(log):
        lines = open(log, errors="replace").read().splitlines()
        print("the game's last lines:\n  " + "\n  ".join(lines[-25:]))
    sys.exit(1)


def install(build, prefix):
    done = subprocess.run(["cmake", "--install", build, "--prefix", prefix], capture_output=True, text=True)
    if done.returncode != 0:
        fail("cmake --install failed:\n" + done.stdout + done.stderr)


def snapshot(root):
    """Every path under root with its kind, mode and, for files, a digest."""
    seen = {}
    for folder, dirs, files in os.walk(root):
        for name in dirs + files:
            path = os.path.join(folder, name)
            st = os.lstat(path)
            digest = ""
            if stat.S_ISREG(st.st_mode):
                with open(path, "rb") as f:
                    digest = hashlib.sha1(f.read()).hexdigest()
            seen[os.path.relpath(path, root)] = (stat.S_IFMT(st.st_mode), stat.S_IMODE(st.st_mode), digest)
    return seen


def make_read_only(root):
    for folder, dirs, files in os.walk(root, topdown=False):
        for name in files:
            path = os.path.join(folder, name)
            os.chmod(path, os.stat(path).st_mode & ~0o222)
        os.chmod(folder, 0o555)


def make_writable(root):
    for folder, dirs, files in os.walk(root):
        os.chmod(folder, 0o755)
        for name in files:
            path = os.path.join(folder, name)
            os.chmod(path, os.stat(path).st_mode | 0o200)


def as_player():
    """Root writes into read-only folders all the same: the game runs as
    nobody then, as an ordinary player would."""
    if os.geteuid() != 0:
        return {}, lambda path: None
    return {"user": NOBODY, "group": NOBODY, "extra_groups": []}, lambda path: os.chown(path, NOBODY, NOBODY)


def play_once(prefix, work, tag, args=()):
    """Starts the installed game as a player would, from a working folder of
    its own with a fresh data folder, until the book shows; then ends it.
    Returns the game's trace and its folders."""
    identity, give = as_player()
    folders = {}
    for name in ("cwd", "data", "home"):
        folders[name] = os.path.join(work, tag, name)
        os.makedirs(folders[name])
        give(folders[name])
    log = os.path.join(work, tag, "game.log")
    env = dict(os.environ, XDG_DATA_HOME=folders["data"], HOME=folders["home"],
               XDG_CACHE_HOME=os.path.join(folders["home"], ".cache"),
               SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    with open(log, "w") as out:
        game = subprocess.Popen([os.path.join(prefix, "bin", "kusochki"), *args], cwd=folders["cwd"], env=env,
                                stdout=out, stderr=subprocess.STDOUT, **identity)
        end = time.monotonic() + 120
        while "Book shown" not in open(log, errors="replace").read():
            if game.poll() is not None:
                fail(f"{tag}: the game ended with {game.returncode} before the book", log)
            if time.monotonic() > end:
                game.kill()
                fail(f"{tag}: the book never showed", log)
            time.sleep(0.2)
        # A desktop ends a session with SIGTERM; SDL hands it to the game as a close.
        game.send_signal(signal.SIGTERM)
        try:
            status = game.wait(timeout=30)
        except subprocess.TimeoutExpired:
            game.kill()
            fail(f"{tag}: the game did not end after SIGTERM", log)
    if status != EXIT_STATUS:
        fail(f"{tag}: exit status {status}, expected {EXIT_STATUS}", log)
    trace = open(log, errors="replace").read()
    expected_folder = os.path.join(prefix, "share", "kusochki")
    if "Game data folder " + expected_folder not in trace:
        fail(f"{tag}: the data was not read from {expected_folder}", log)
    if os.listdir(folders["cwd"]):
        fail(f"{tag}: files written into the working folder: " + ", ".join(os.listdir(folders["cwd"])))
    return trace, folders


def unchanged(prefix, before, tag):
    after = snapshot(prefix)
    if after != before:
        changed = sorted(set(before.items()) ^ set(after.items()))
        fail(f"{tag}: the prefix changed: " + ", ".join(path for path, _ in changed[:10]))


def run(build):
    work = tempfile.mkdtemp(prefix="kusochki-install-")
    os.chmod(work, 0o755)
    prefix = os.path.join(work, "prefix")
    try:
        install(build, prefix)
        make_read_only(prefix)
        before = snapshot(prefix)
        trace, folders = play_once(prefix, work, "installed")
        unchanged(prefix, before, "installed")
        profile = os.path.join(folders["data"], "Kusochki", "Kusochki")
        for name in ("game.xml", "LC.pzl"):
            if not os.path.isfile(os.path.join(profile, name)):
                fail(name + " missing in " + profile)
        player = open(os.path.join(profile, "LC.pzl"), "rb").read().decode()
        if not os.path.isfile(os.path.join(profile, player, "set.bin")):
            fail("set.bin missing for player " + player)
        print(f"install: started from another folder, showed the book, ended with {EXIT_STATUS}; "
              f"{len(before)} installed paths unchanged; the player's files in the data folder")

        # A default file gone from a folder the game cannot write: the
        # defaults in memory, traced; in each language, whatever the
        # machine's locale.
        for language, name in (("ru", "strings.xml"), ("en", "strings_en.xml")):
            data = os.path.join(prefix, "share", "kusochki")
            if not os.path.isfile(os.path.join(data, name)):
                fail(name + " is not installed")
            make_writable(prefix)
            os.remove(os.path.join(data, name))
            make_read_only(prefix)
            before = snapshot(prefix)
            trace, _ = play_once(prefix, work, "missing_" + language, ("--lang", language))
            unchanged(prefix, before, "missing " + name)
            if name + " not written: the built-in defaults are used" not in trace:
                fail(f"the missing {name} was not traced")
            print(f"install: without {name} it starts with the built-in texts, traced, and writes nothing")
    finally:
        if os.path.exists(prefix):
            make_writable(prefix)
        subprocess.run(["rm", "-rf", work])


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        fail(path + " is not a PNG")
    return struct.unpack(">II", head[16:24])


def checked(what, command):
    # In a locale the machine may lack, man would warn of that and not of the page.
    env = dict(os.environ, LC_ALL="C.UTF-8", LANGUAGE="")
    done = subprocess.run(command, capture_output=True, text=True, env=env)
    if done.returncode != 0 or done.stderr.strip():
        fail(f"{what}: exit {done.returncode}\n{done.stdout}{done.stderr}")
    return done.stdout


def validate(build):
    work = tempfile.mkdtemp(prefix="kusochki-desktop-")
    try:
        install(build, work)
        share = os.path.join(work, "share")
        checked("desktop-file-validate", ["desktop-file-validate", os.path.join(share, "applications", "kusochki.desktop")])
        # The game has no web domain of its own to name its component after.
        checked("appstreamcli validate", ["appstreamcli", "validate", "--no-net",
                                          "--override=cid-desktopapp-is-not-rdns=info",
                                          os.path.join(share, "metainfo", "kusochki.metainfo.xml")])
        for size in (48, 128, 256):
            icon = os.path.join(share, "icons", "hicolor", f"{size}x{size}", "apps", "kusochki.png")
            if png_size(icon) != (size, size):
                fail(f"{icon} is {png_size(icon)}, not {size} x {size}")
        svg = os.path.join(share, "icons", "hicolor", "scalable", "apps", "kusochki.svg")
        if not open(svg).read().startswith("<svg"):
            fail(svg + " is not an SVG")
        page = checked("man", ["man", "--warnings", "-l", os.path.join(share, "man", "man6", "kusochki.6.gz")])
        for option in ("--windowed", "--data-dir", "--help", "--version", "game.xml", "XDG_DATA_HOME"):
            if option not in page:
                fail("the manual page does not mention " + option)
        for name in ("LICENSE", "CREDITS", "copyright"):
            if not os.path.isfile(os.path.join(share, "doc", "kusochki", name)):
                fail(name + " missing in share/doc/kusochki")
        print("desktop files: launcher, metainfo, icons and manual page are valid")
    finally:
        subprocess.run(["rm", "-rf", work])


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in ("run", "validate"):
        fail("usage: install_test.py <build folder> run|validate")
    {"run": run, "validate": validate}[sys.argv[2]](os.path.abspath(sys.argv[1]))


if __name__ == "__main__":
    main()
