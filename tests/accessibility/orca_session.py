#!/usr/bin/env python3
"""Runs the game with Orca on the private X server and AT-SPI bus around it
(with_xvfb.sh, with_atspi_bus.sh), sends real keys through XTest and returns
what Orca says, read from its debug log's SPEECH OUTPUT lines.

As a tool: orca_session.py QUIMBEL KEY... prints, for each key, the key and
the lines Orca spoke after it. Keys are X keysym names ("Tab", "KP_Enter",
"3"); "+" joins a chord ("Shift+Tab"). Exits 77 where Orca is missing."""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import tty

from x_input import NoDisplay, XKeys

SKIP = 77
# The text, then an optional voice and the voice's settings: 'Tab ' {'established': False}
RELEASED = re.compile(r"^vvvvv PROCESS ATSPI_KEY_RELEASED_EVENT", re.MULTILINE)
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?(?:\{.*\})?$", re.MULTILINE)


class Missing(Exception):
    """Something the session needs is not installed or did not start: a skip."""


class NotHeard(Exception):
    """The game did not show, or Orca did not read it: a failure."""


def _settings():
    # The desktop layout (keypad Enter is "where am I"), speech on but no key
    # echo: Orca logs what it says even where it finds no speech server.
    return {
        "general": {"keyboardLayout": 1, "enableSpeech": True,
                    "enableBraille": False, "enableSound": False, "enableTutorialMessages": False,
                    "enableEchoByWord": False, "enableKeyEcho": False, "speakNumbersAsDigits": False,
                    "firstStart": False, "orcaModifierKeys": ["Insert", "KP_Insert"]},
        "keybindings": {}, "pronunciations": {}, "profiles": {
            "default": {"profile": ["Default", "default"], "keybindings": {}, "pronunciations": {}}},
    }


# Orca's launcher will not start Orca while any other process of the same user
# is called orca, on this machine or in a test running beside this one. This
# Orca has a session bus of its own, so it runs the launcher without that check.
_LAUNCH = """
import runpy, sys
launcher = runpy.run_path(sys.argv[1], run_name="orca_launcher")["main"]
launcher.__globals__["otherOrcas"] = lambda: []
sys.argv[1:2] = []
sys.exit(launcher())
"""


class OrcaSession:
    """The game and Orca, each with its own log; spoken() gives what Orca said since the last call."""

    # Orca's laptop layout: CapsLock is the Orca key, CapsLock+Return "where am I".
    LAPTOP = {"keyboardLayout": 2, "orcaModifierKeys": ["Caps_Lock", "Shift_Lock"]}

    def __init__(self, game, game_args=(), settle=1.0, settings=None):
        """settings: Orca's general settings to change, such as LAPTOP."""
        if not shutil.which("orca"):
            raise Missing("orca is not installed")
        self.settle = settle
        self.dir = tempfile.mkdtemp(prefix="quimbel-orca-")
        home = os.path.join(self.dir, "home")
        prefs = os.path.join(home, ".local", "share", "orca")
        runtime = os.path.join(self.dir, "runtime")
        os.makedirs(prefs)
        os.makedirs(runtime, mode=0o700)
        with open(os.path.join(prefs, "user-settings.conf"), "w") as out:
            chosen = _settings()
            chosen["general"].update(settings or {})
            json.dump(chosen, out)
        self.log_path = os.path.join(self.dir, "orca.log")
        self._text, self._lock = [], threading.Lock()
        self._terminal = self._log_terminal()
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                   XDG_CACHE_HOME=os.path.join(home, ".cache"), XDG_RUNTIME_DIR=runtime,
                   LANGUAGE="de", LANG="C.UTF-8", LC_ALL="C.UTF-8", GSETTINGS_BACKEND="memory",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   # No speech server: none to reach at this address, none started.
                   SPEECHD_ADDRESS="unix_socket:" + os.path.join(runtime, "no-speech-dispatcher"),
                   SPEECHD_CMD=os.path.join(self.dir, "no-speech-dispatcher"))
        env.pop("NO_AT_BRIDGE", None)
        try:
            self.keys = XKeys()
        except NoDisplay as missing:
            raise Missing(str(missing))
        self.game = subprocess.Popen([game, *game_args], env=env, stdout=subprocess.DEVNULL,
                                     stderr=open(os.path.join(self.dir, "game.log"), "w"))
        self.orca = None
        try:
            self._wait(lambda: self.keys.focus_window("Quimbel"), "the game's window")
            self.orca = subprocess.Popen([sys.executable, "-c", _LAUNCH, shutil.which("orca"), "-u", prefs,
                                          "--debug-file", self._terminal], env=env,
                                         stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)
            self._wait(lambda: "Quimbel" in self._log() and self.game.poll() is None, "Orca reading the game")
            self._read = 0
        except BaseException:
            self.close()
            raise

    def _wait(self, ready, what, seconds=30.0):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if ready():
                return
            if self.game.poll() is not None:
                raise NotHeard(f"the game ended ({self.game.returncode}) before {what}")
            if self.orca is not None and self.orca.poll() is not None:
                raise Missing(f"Orca ended ({self.orca.returncode}) before {what}")
            time.sleep(0.1)
        raise NotHeard(f"no sign of {what} within {seconds:.0f} s")

    def _log_terminal(self):
        """Orca writes its log through a file that Python buffers by the block, but
        by the line when the file is a terminal: a private one, copied to log_path."""
        master, self._slave = os.openpty()
        tty.setraw(self._slave)  # no carriage returns added

        def copy():
            with open(self.log_path, "wb") as log:
                while True:
                    try:
                        chunk = os.read(master, 65536)
                    except OSError:  # the last writer has gone
                        break
                    if not chunk:
                        break
                    log.write(chunk)
                    log.flush()
                    with self._lock:
                        self._text.append(chunk)
            os.close(master)

        self._copier = threading.Thread(target=copy, daemon=True)
        self._copier.start()
        return os.ttyname(self._slave)

    def _log(self):
        with self._lock:
            if len(self._text) > 1:
                self._text[:] = [b"".join(self._text)]
            return self._text[0].decode("utf-8", errors="replace") if self._text else ""

    def log_since(self, mark):
        return self._log()[mark:]

    def mark(self):
        return len(self._log())

    def spoken(self):
        """The SPEECH OUTPUT lines since the last call, once Orca has been quiet for settle seconds."""
        last, quiet_since = self.mark(), time.monotonic()
        while time.monotonic() - quiet_since < self.settle:
            time.sleep(0.1)
            now = self.mark()
            if now != last:
                last, quiet_since = now, time.monotonic()
        text = self._log()
        lines = SPOKEN.findall(text[self._read:])
        self._read = len(text)
        return lines

    def press(self, *chords):
        """Presses each chord in turn and returns what Orca spoke after each: [(chord, [lines])]."""
        said = []
        for chord in chords:
            # On a busy machine Orca may be slow to start on a key: its speech
            # counts as the key's once Orca has logged the key's last release.
            releases = len(RELEASED.findall(self._log()))
            self.keys.press(chord)
            end = time.monotonic() + 10
            while len(RELEASED.findall(self._log())) < releases + len(chord.split("+")) and time.monotonic() < end:
                time.sleep(0.05)
            said.append((chord, self.spoken()))
        return said

    def type_fast(self, chords, delay=0.03):
        """Presses the chords delay seconds apart, as fast as a quick typist (xdotool key
        --delay 30), and returns every line Orca spoke after them."""
        self.spoken()
        for chord in chords:
            self.keys.press(chord)
            time.sleep(delay)
        return self.spoken()

    def board(self):
        """The board's cell names as the AT-SPI bus gives them, {(column, row): name}, from 1."""
        import pyatspi  # Orca's own dependency

        def find(node, role):
            for child in node:
                if child is None:
                    continue
                if child.getRole() == role:
                    return child
                found = find(child, role) if child.getRole() != pyatspi.ROLE_TABLE else None
                if found is not None:
                    return found
            return None

        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "quimbel":
                table = find(app, pyatspi.ROLE_TABLE)
                if table is not None:
                    cells = table.queryTable()
                    return {(c + 1, r + 1): cells.getAccessibleAt(r, c).name
                            for r in range(cells.nRows) for c in range(cells.nColumns)}
        return {}

    def close(self):
        for process in (self.orca, self.game):
            if process is not None and process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        if self._slave is not None:
            os.close(self._slave)  # the copy ends once Orca's end of the terminal has gone too
            self._slave = None
            self._copier.join(2)
        if os.environ.get("QUIMBEL_KEEP_ORCA_LOG"):
            print(f"Orca's log: {self.log_path}", file=sys.stderr)
        else:
            shutil.rmtree(self.dir, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        with OrcaSession(argv[1]) as session:
            print("start:", session.spoken())
            for chord, lines in session.press(*argv[2:]):
                print(f"{chord}: {lines}")
    except Missing as missing:
        print(f"SKIP: {missing}")
        return SKIP
    except NotHeard as silence:
        print(f"FAIL: {silence}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
