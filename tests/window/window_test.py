#!/usr/bin/env python3
"""The game in a real window, played through the window system.

Starts a virtual X server (Xvfb) with a small window manager (evilwm, which
handles fullscreen), starts the windowed game (not --headless) with a script
that only writes a dump of its state every 0.2 s, and plays it the way a child
and a parent would with xdotool: real pointer clicks and keys sent through the
X server. Every step waits on what the dump says, never on a fixed time:

  lobby -> the create screen (Escape is ignored there) -> a click on Mina ->
  the intro -> the main menu; the window made 4:3 and 20:9 and switched to
  fullscreen and back (F11): the camera is fitted again, the top bar stays in
  its corners, every game button and both jars stay in view, clear of the bar;
  a click on a game opens it, Escape returns to the menu, Escape quits.

Screenshots of the window, taken by the window system (ImageMagick's import),
are left in --out for a look.
  tests/window/window_test.py --exe build/pello [--out build/window-test]
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

SCREEN = (1920, 1200)  # a 16:10 monitor, roomy enough for a 20:9 window
TOOLS = ["Xvfb", "xdotool", "import", "xwininfo", "evilwm"]


class Failure(Exception):
    pass


def fit_half_height(aspect):
    """The camera's half-height for a window of this shape (16:9 or wider keeps 3.75)."""
    hh = 3.75
    hw = hh * aspect
    if 0 < hw < 3.75 * 1.776:
        hh = min(hh * (3.75 * 1.776) / hw, 4.8)
    return hh


def find(objects, path):
    name, _, rest = path.partition("/")
    for o in objects:
        if o["name"] == name:
            return find(o["children"], rest) if rest else o
    return None


def fields(obj, type_name):
    for c in obj["components"]:
        if c["type"] == type_name:
            return c.get("fields", {})
    return None


def interface(dump, path):
    for e in dump.get("interface", []):
        if e["path"] == path:
            return e
    return None


class Camera:
    def __init__(self, dump, size):
        cam = find(dump["objects"], "Main Camera")
        if cam is None:
            raise Failure("the dump has no Main Camera")
        self.half_height = fields(cam, "engine::Camera")["halfHeight"]
        self.x, self.y = cam["position"][0], cam["position"][1]
        self.w, self.h = size
        self.ppu = self.h / (2 * self.half_height)

    def to_screen(self, x, y):
        return (self.w / 2 + (x - self.x) * self.ppu, self.h / 2 - (y - self.y) * self.ppu)

    def rect(self, cx, cy, half_w, half_h):
        left, top = self.to_screen(cx - half_w, cy + half_h)
        return [left, top, 2 * half_w * self.ppu, 2 * half_h * self.ppu]


def inside(rect, w, h, slack=1.0):
    x, y, rw, rh = rect
    return x >= -slack and y >= -slack and x + rw <= w + slack and y + rh <= h + slack


def overlap(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


class Session:
    def __init__(self, args):
        self.args = args
        self.out = os.path.abspath(args.out)
        os.makedirs(self.out, exist_ok=True)
        self.tmp = tempfile.mkdtemp(prefix="pello-window-")
        self.dump_file = os.path.join(self.tmp, "live.json")
        self.procs = []
        self.scenes = []  # the active scenes in the order the dumps showed them
        self.last = None
        self.display = None
        self.window = None
        self.game = None
        self.game_log = None
        self.started = time.monotonic()

    # -- processes ---------------------------------------------------------------
    def env(self):
        env = dict(os.environ)
        env.pop("SDL_VIDEODRIVER", None)  # the tests' offscreen driver would hide the window
        env["DISPLAY"] = self.display
        env["SDL_AUDIODRIVER"] = "dummy"
        env["HOME"] = self.tmp
        env["XDG_DATA_HOME"] = os.path.join(self.tmp, "share")
        # Under AddressSanitizer: a real window loads the system's X, GL and D-Bus libraries,
        # which leave a few allocations behind at exit that are none of the game's (the
        # headless suites check the game's own leaks); every other check stays on.
        env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS", ""), "detect_leaks=0"]))
        return env

    def start_x(self):
        r, w = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(w), "-screen", "0", "%dx%dx24" % SCREEN, "-nolisten", "tcp", "-noreset"],
            pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=open(os.path.join(self.out, "xvfb.log"), "w"))
        self.procs.append(xvfb)
        os.close(w)
        number = b""
        deadline = time.monotonic() + 30
        while not number.endswith(b"\n"):
            if time.monotonic() > deadline or xvfb.poll() is not None:
                raise Failure("Xvfb did not start (see xvfb.log)")
            chunk = os.read(r, 16)
            if not chunk:
                raise Failure("Xvfb did not say its display")
            number += chunk
        os.close(r)
        self.display = ":" + number.decode().strip()
        self.procs.append(subprocess.Popen(["evilwm"], env=self.env(), stdout=subprocess.DEVNULL,
                                           stderr=open(os.path.join(self.out, "wm.log"), "w")))

    def start_game(self):
        script = os.path.join(self.tmp, "live.pello")
        with open(script, "w") as f:
            # Only dumps: every pointer press and key comes from the X server.
            for _ in range(900):
                f.write("dump %s\nwait 0.2 seconds\n" % self.dump_file)
        self.game_log = open(os.path.join(self.out, "game.log"), "w")
        self.game = subprocess.Popen(
            [self.args.exe, "--data-dir", os.path.join(self.tmp, "save"), "--size", "1280x720", "--seed", "1",
             "--script", script], env=self.env(), stdout=self.game_log, stderr=subprocess.STDOUT)
        self.procs.append(self.game)

    def x(self, *cmd, check=True):
        r = subprocess.run(list(cmd), env=self.env(), capture_output=True, text=True, timeout=30)
        if check and r.returncode != 0:
            raise Failure("%s failed: %s" % (" ".join(cmd), r.stderr.strip()))
        return r.stdout

    def find_window(self):
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline:
            self.check_alive()
            ids = self.x("xdotool", "search", "--name", "^Pello$", check=False).split()
            if ids:
                self.window = ids[0]
                return
            time.sleep(0.2)
        raise Failure("no window named Pello appeared")

    def geometry(self):
        info = self.x("xwininfo", "-id", self.window)
        vals = {}
        for line in info.splitlines():
            k, _, v = line.strip().partition(":")
            vals[k] = v.strip()
        return int(vals["Width"]), int(vals["Height"])

    def screenshot(self, name):
        path = os.path.join(self.out, name + ".png")
        self.x("import", "-window", self.window, path)
        print("  screenshot %s (%dx%d)" % (path, *self.geometry()))

    def click(self, x, y, what):
        self.x("xdotool", "mousemove", "--window", self.window, str(int(round(x))), str(int(round(y))))
        self.x("xdotool", "click", "1")
        print("  clicked %s at %d,%d" % (what, x, y))

    def key(self, name):
        self.x("xdotool", "windowfocus", "--sync", self.window)
        self.x("xdotool", "key", "--clearmodifiers", name)
        print("  pressed %s" % name)

    def check_alive(self):
        if self.game.poll() is not None:
            raise Failure("the game ended early with code %d" % self.game.returncode)

    # -- the dump --------------------------------------------------------------
    def read_dump(self):
        try:
            with open(self.dump_file) as f:
                d = json.load(f)
        except (OSError, ValueError):
            return None  # not there yet, or being written this very moment
        if self.last is None or d["frame"] != self.last["frame"]:
            if not self.scenes or self.scenes[-1] != d["activeScene"]:
                self.scenes.append(d["activeScene"])
            self.last = d
        return d

    def wait(self, what, cond, timeout):
        """The first fresh dump (written after this call) for which cond holds."""
        start_frame = self.last["frame"] if self.last else -1
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            self.check_alive()
            d = self.read_dump()
            if d is not None and d["frame"] > start_frame:
                try:
                    if cond(d):
                        return d
                except (KeyError, TypeError, IndexError):
                    pass
            time.sleep(0.1)
        raise Failure("waited %ds for %s; the last dump shows %s" % (
            timeout, what, self.last["activeScene"] if self.last else "nothing"))

    def settled(self, what, scene, paths, timeout):
        """The scene is active, no other whole scene is loading, and the named objects
        kept their place and size for a second."""
        history = []

        def still(d):
            if d["activeScene"] != scene or "Transition" in d["scenes"]:
                history.clear()
                return False
            objs = [find(d["objects"], p) for p in paths]
            if any(o is None or not o["activeInHierarchy"] for o in objs):
                history.clear()
                return False
            history.append((d["realTime"], [(o["position"], o["scale"]) for o in objs]))
            while history and history[-1][0] - history[0][0] > 1.0:
                if history[0][1] == history[-1][1] and all(h[1] == history[-1][1] for h in history):
                    return True
                history.pop(0)
            return False
        return self.wait(what, still, timeout)

    def stop(self):
        for p in reversed(self.procs):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    p.kill()
        shutil.rmtree(self.tmp, ignore_errors=True)


MENU_ITEMS = ["Buttons/Game_" + n for n in (
    "Running", "Marbles", "CircularMaze", "Shapes", "Tirachinas", "Carros", "DrawTheWay", "new_MarbleRace",
    "Pacman", "Penalty", "CamelRace", "SubmarineRace")]
TOP_BAR = ["Main/Canvas/Logo", "Main/Canvas/Dropdown/Options", "Main/Canvas/Profile"]


def check_menu_layout(dump, size, reference):
    """What a parent sees after the window changed: everything in view, in its place."""
    w, h = size
    root = interface(dump, "Main/Canvas")["screenRect"]
    if abs(root[2] - w) > 1 or abs(root[3] - h) > 1:
        raise Failure("the interface is laid out for %gx%g in a %dx%d window" % (root[2], root[3], w, h))
    cam = Camera(dump, size)
    want = fit_half_height(w / h)
    if abs(cam.half_height - want) > 1e-3:
        raise Failure("the camera's half-height is %.3f in a %dx%d window, %.3f fits it" % (cam.half_height, w, h, want))
    bar = {}
    for p in TOP_BAR:
        e = interface(dump, p)
        if e is None or not e["active"]:
            raise Failure("%s is not shown at %dx%d" % (p, w, h))
        r = e["screenRect"]
        if not inside(r, w, h):
            raise Failure("%s %s is outside the %dx%d window" % (p, r, w, h))
        ref, ref_size = reference[p]
        side, ref_side = (r[0] + r[2] / 2) / w, (ref[0] + ref[2] / 2) / ref_size[0]
        if abs(side - ref_side) > 0.12 or r[1] + r[3] > 0.3 * h:
            raise Failure("%s moved from %s (at %dx%d) to %s (at %dx%d)" % (p, ref, *ref_size, r, w, h))
        bar[p] = r
    for p in MENU_ITEMS:
        o = find(dump["objects"], p)
        hit = fields(o, "engine::BoxHitArea")
        r = cam.rect(o["position"][0] + hit["offset"][0], o["position"][1] + hit["offset"][1],
                     hit["size"][0] * o["scale"][0] / 2, hit["size"][1] * o["scale"][1] / 2)
        if not inside(r, w, h):
            raise Failure("%s %s is outside the %dx%d window" % (p, [round(v) for v in r], w, h))
        for b, br in bar.items():
            if overlap(r, br):
                raise Failure("%s %s lies under %s %s at %dx%d" % (p, [round(v) for v in r], b, br, w, h))
    for jar in ("PelloJar/Glass", "WolfJar/Glass"):
        o = find(dump["objects"], jar)
        r = cam.rect(o["position"][0], o["position"][1], 0.6, 0.8)
        if not inside(r, w, h):
            raise Failure("%s %s is outside the %dx%d window" % (jar, [round(v) for v in r], w, h))


def play(s):
    s.start_x()
    s.start_game()
    s.find_window()
    print("window %s on display %s" % (s.window, s.display))

    d = s.settled("the create screen, still", "ProfileMenu", ["CreateScreen/Profiles/Mina"], 90)
    s.screenshot("1-create-screen")
    s.key("Escape")
    s.wait("Escape heard and ignored on the create screen",
           lambda d: any("Back ignored: no profile created yet" in line for line in d["log"]), 15)
    d = s.wait("a dump a moment after Escape", lambda d: True, 5)
    if d["activeScene"] != "ProfileMenu":
        raise Failure("Escape on the create screen left it for %s" % d["activeScene"])

    size = s.geometry()
    cam = Camera(d, size)
    mina = find(d["objects"], "CreateScreen/Profiles/Mina")
    hit = fields(mina, "engine::BoxHitArea")
    s.click(*cam.to_screen(mina["position"][0] + hit["offset"][0], mina["position"][1] + hit["offset"][1]), "Mina")
    s.wait("the intro after creating Mina", lambda d: d["activeScene"] == "AppIntro", 30)
    d = s.settled("the main menu, still", "MenuScene", MENU_ITEMS + ["PelloJar", "WolfJar"], 120)
    profile = d["currentProfile"]
    if profile.get("CharacterProfile") != "Mina" or not profile.get("Created"):
        raise Failure("the menu opened with %s" % profile)
    d = s.wait("the top bar of the menu", lambda d: d["canvas"]["state"] == "ON_MENU" and all(
        interface(d, p)["active"] for p in TOP_BAR), 15)
    path = [x for x in s.scenes if x in ("Lobby", "ProfileMenu", "AppIntro", "MenuScene")]
    if path != ["Lobby", "ProfileMenu", "AppIntro", "MenuScene"]:
        raise Failure("the child's path was %s" % s.scenes)
    print("  path: %s" % " -> ".join(s.scenes))
    reference = {p: (interface(d, p)["screenRect"], size) for p in TOP_BAR}
    check_menu_layout(d, size, reference)
    s.screenshot("2-menu-16x9")

    def shaped(w, h):
        return lambda d: (all(abs(a - b) < 1 for a, b in zip(interface(d, "Main/Canvas")["screenRect"][2:], (w, h)))
                          and abs(Camera(d, (w, h)).half_height - fit_half_height(w / h)) < 1e-3)

    for w, h, name in ((1024, 768, "4x3"), (1600, 720, "20x9")):
        s.x("xdotool", "windowsize", s.window, str(w), str(h))
        s.wait("the window at %dx%d" % (w, h), lambda d: s.geometry() == (w, h), 15)
        d = s.wait("the menu laid out for %dx%d" % (w, h), shaped(w, h), 15)
        d = s.settled("the menu at %dx%d, still" % (w, h), "MenuScene", MENU_ITEMS, 15)
        check_menu_layout(d, (w, h), reference)
        s.screenshot("3-menu-" + name)
        print("  %dx%d: laid out again" % (w, h))

    s.key("F11")
    s.wait("fullscreen", lambda d: s.geometry() == SCREEN, 15)
    d = s.wait("the menu laid out fullscreen", shaped(*SCREEN), 15)
    check_menu_layout(d, SCREEN, reference)
    s.screenshot("4-menu-fullscreen")
    print("  fullscreen %dx%d: laid out again" % SCREEN)
    s.key("F11")
    s.wait("a window again", lambda d: s.geometry() == (1600, 720), 15)
    d = s.wait("the menu laid out for the window again", shaped(1600, 720), 15)
    check_menu_layout(d, (1600, 720), reference)
    print("  back to a 1600x720 window")

    # A click in the re-fitted world still lands on the game under it.
    d = s.settled("the menu, still", "MenuScene", MENU_ITEMS, 15)
    cam = Camera(d, (1600, 720))
    marbles = find(d["objects"], "Buttons/Game_Marbles")
    s.click(*cam.to_screen(marbles["position"][0], marbles["position"][1]), "the Marbles button")
    s.settled("the Marbles game", "Marbles", [], 40)
    s.screenshot("5-marbles")
    s.key("Escape")
    s.settled("the menu after Escape in the game", "MenuScene", MENU_ITEMS, 40)
    s.key("Escape")
    try:
        code = s.game.wait(timeout=20)
    except subprocess.TimeoutExpired:
        raise Failure("Escape on the menu did not quit the game")
    if code != 0:
        raise Failure("the game quit with code %d" % code)
    print("  Escape on the menu quit the game (code 0)")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--exe", required=True)
    ap.add_argument("--out", default="window-test")
    args = ap.parse_args()
    missing = [t for t in TOOLS if shutil.which(t) is None]
    if missing:
        print("window test: missing %s (scripts/install-deps.sh installs them)" % ", ".join(missing))
        return 2
    s = Session(args)
    try:
        play(s)
    except (Failure, subprocess.SubprocessError, OSError) as e:  # a tool that hung or failed counts too
        print("FAILED: %s" % e)
        print("  scenes seen: %s" % " -> ".join(s.scenes))
        if s.window:
            try:
                s.screenshot("failure")
            except Exception:  # the window may be gone
                pass
        s.stop()
        if s.game_log:
            s.game_log.close()
            with open(os.path.join(s.out, "game.log")) as f:
                print("  game log (last lines):\n    " + "\n    ".join(f.read().splitlines()[-15:]))
        return 1
    s.stop()
    print("window test passed in %.0f s" % (time.monotonic() - s.started))
    return 0


if __name__ == "__main__":
    sys.exit(main())
