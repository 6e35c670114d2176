#!/usr/bin/env python3
"""The monkey: plays a scene the way a careless child does and checks that the
app survives it.

For each scene and seed it writes an automation script of random taps and
drags spread over the whole screen, idle stretches of 5 to 30 seconds and the
back key now and then, and runs the real app headless on it. When the back key
quits the app, the scene is started again with the rest of the script, as a
child opens the app again. A run fails when the app does not end cleanly (a
crash, a non-zero exit, a sanitizer report) or when the number of objects or
routines grows by more than --max-growth above what the same screen had when
it was first seen.

  monkey.py --exe build/pello --scene Lobby                    one scene, seed 1 (the CI case)
  monkey.py --exe build/pello --all --seeds 10 --frames 20000  the long variant: prints a table

Drawing is the costly part of a headless frame, so the monkey draws a smaller
screen and one frame in --draw-every (screenshots and the last frame are always
drawn); simulated time costs little.
"""
import argparse
import concurrent.futures
import json
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

FPS = 60
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "SUMMARY: UndefinedBehaviorSanitizer")


def scenes_in(assets):
    folder = os.path.join(assets, "scenes")
    return sorted(f[:-5] for f in os.listdir(folder) if f.endswith(".json"))


class Plan:
    """The script of one run: its lines and the frames each line takes."""

    def __init__(self):
        self.lines = []   # (text, frames)
        self.actions = 0  # taps and drags

    def add(self, text, frames):
        self.lines.append((text, frames))

    def frames(self):
        return sum(f for _, f in self.lines)


def make_plan(scene, seed, width, height, actions=None, frames=None, dump_dir="."):
    """Random play until `actions` taps and drags or `frames` frames are reached."""
    rng = random.Random(f"{scene}:{seed}")
    p = Plan()
    dumps = 0

    def dump():
        nonlocal dumps
        p.add(f"dump {dump_dir}/d{dumps:03d}.json", 1)
        dumps += 1

    def point():
        return rng.randrange(0, width), rng.randrange(0, height)

    p.add("wait 30 frames", 30)
    dump()
    next_idle = rng.randint(400, 700)
    next_dump = 250
    while True:
        if actions is not None and p.actions >= actions:
            break
        if frames is not None and p.frames() >= frames:
            break
        r = rng.random()
        if r < 0.002:
            p.add("back", 1)
            settle = rng.randint(20, 90)
            p.add(f"wait {settle} frames", settle)
        elif r < 0.75:
            x, y = point()
            p.add(f"tap {x} {y}", 2)
            p.actions += 1
        else:
            x, y = point()
            p.add(f"press {x} {y}", 1)
            for _ in range(rng.randint(2, 5)):
                x = min(max(x + rng.randint(-width // 5, width // 5), 0), width - 1)
                y = min(max(y + rng.randint(-height // 5, height // 5), 0), height - 1)
                p.add(f"drag {x} {y}", 1)
            p.add(f"release {x} {y}", 1)
            p.actions += 1
        gap = rng.choice((0, 1, 1, 2, 4))
        if gap:
            p.add(f"wait {gap} frames", gap)
        if p.actions >= next_idle:
            secs = rng.randint(5, 30)
            p.add(f"wait {secs} seconds", secs * FPS)
            next_idle = p.actions + rng.randint(400, 700)
            dump()
        elif p.actions >= next_dump:
            dump()
            next_dump = p.actions + 250
    dump()
    return p


def count_objects(nodes):
    n = 0
    stack = list(nodes)
    while stack:
        o = stack.pop()
        n += 1
        stack.extend(o.get("children", []))
    return n


def run_one(exe, scene, seed, args, keep=False):
    """Plays one scene with one seed. Returns a result dictionary."""
    work = tempfile.mkdtemp(prefix=f"pello-monkey-{scene}-{seed}-")
    plan = make_plan(scene, seed, args.width, args.height, args.actions, args.frames, dump_dir=work)
    lines = plan.lines
    data = os.path.join(work, "data")
    start = 0
    launches = 0
    frames_done = 0
    failure = ""
    outputs = []
    t0 = time.time()
    while start < len(lines) and not failure:
        launches += 1
        if launches > 200:
            failure = "more than 200 re-entries"
            break
        script = os.path.join(work, f"run{launches}.pello")
        with open(script, "w") as f:
            for text, _ in lines[start:]:
                f.write(text + "\n")
        cmd = [exe, "--headless", "--seed", str(seed * 1000 + launches), "--data-dir", data, "--scene", scene,
               "--script", script, "--size", f"{args.width}x{args.height}", "--draw-every", str(args.draw_every)]
        try:
            proc = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=args.timeout)
            out = proc.stdout.decode("utf-8", "replace")
            code = proc.returncode
        except subprocess.TimeoutExpired as e:
            out = (e.stdout or b"").decode("utf-8", "replace")
            code = "timeout"
        outputs.append(out)
        marks = [m for m in SANITIZER_MARKS if m in out]
        quit_at = re.search(r"the app quit at script line (\d+)", out)
        if marks:
            failure = "sanitizer report: " + marks[0]
        elif code != 0:
            failure = f"exit {code}" + (f" (signal {-code})" if isinstance(code, int) and code < 0 else "")
        elif quit_at:
            # The back key quit the app: open it again with the rest of the script.
            done = int(quit_at.group(1))
            frames_done += sum(fr for _, fr in lines[start:start + done])
            start += done
            continue
        else:
            frames_done += sum(fr for _, fr in lines[start:])
            start = len(lines)
    seconds = time.time() - t0

    # Object and routine counts: against the first dump of the same screen.
    growth = 0
    worst = ""
    baseline = {}
    dumps = sorted(f for f in os.listdir(work) if re.match(r"d\d+\.json$", f))
    for name in dumps:
        try:
            with open(os.path.join(work, name)) as f:
                d = json.load(f)
        except (OSError, ValueError):
            continue
        key = (d.get("activeScene"), tuple(sorted(d.get("scenes", []))))
        objects = count_objects(d.get("objects", []))
        routines = d.get("routines", 0)
        routines = routines if isinstance(routines, int) else len(routines)
        if key not in baseline:
            baseline[key] = (objects, routines)
            continue
        g = max(objects - baseline[key][0], routines - baseline[key][1])
        if g > growth:
            growth = g
            worst = f"{key[0]}: {objects} objects, {routines} routines (first seen {baseline[key][0]}, {baseline[key][1]})"
    if not failure and growth > args.max_growth:
        failure = f"grew by {growth} ({worst})"
    if not dumps and not failure:
        failure = "no dump was written"
    result = {
        "scene": scene, "seed": seed, "frames": frames_done, "planned": plan.frames(), "actions": plan.actions,
        "launches": launches, "growth": growth, "seconds": round(seconds, 1), "failure": failure,
    }
    if failure:
        tail = "\n".join("\n".join(o.splitlines()[-40:]) for o in outputs[-1:])
        result["output"] = tail
        result["work"] = work
    if not failure and not keep:
        shutil.rmtree(work, ignore_errors=True)
    return result


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--exe", help="the pello executable")
    ap.add_argument("--assets", default=os.path.join(here, "..", "..", "assets"))
    ap.add_argument("--scene", action="append", help="a scene to play (repeatable)")
    ap.add_argument("--all", action="store_true", help="every scene that --scene accepts")
    ap.add_argument("--seed", type=int, default=1, help="the first seed")
    ap.add_argument("--seeds", type=int, default=1, help="how many seeds from --seed on")
    ap.add_argument("--actions", type=int, help="taps and drags a run (default 3000 unless --frames)")
    ap.add_argument("--frames", type=int, help="frames a run instead of a number of actions")
    ap.add_argument("--size", default="640x360")
    ap.add_argument("--draw-every", type=int, default=6)
    ap.add_argument("--max-growth", type=int, default=300)
    ap.add_argument("--timeout", type=int, default=1800, help="seconds a launch may take")
    ap.add_argument("--jobs", type=int, default=1)
    ap.add_argument("--keep", action="store_true", help="keep the work folders")
    ap.add_argument("--json", help="also write the results to this file (kept up to date while running)")
    ap.add_argument("--table", help="only print the table of a results file written by --json")
    args = ap.parse_args()
    if args.table:
        with open(args.table) as f:
            results = json.load(f)
        return print_table(sorted({r["scene"] for r in results}), sorted(results, key=lambda r: (r["scene"], r["seed"])))
    if not args.exe:
        ap.error("--exe is needed to play")
    if args.actions is None and args.frames is None:
        args.actions = 3000
    args.width, args.height = (int(v) for v in args.size.split("x"))
    scenes = scenes_in(args.assets) if args.all else (args.scene or [])
    if not scenes:
        ap.error("name a --scene or ask for --all")
    # Seed after seed over all scenes, so that a long run stopped early has covered every scene alike.
    jobs = [(s, seed) for seed in range(args.seed, args.seed + args.seeds) for s in scenes]
    results = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        futures = [pool.submit(run_one, args.exe, s, seed, args, args.keep) for s, seed in jobs]
        for fut in concurrent.futures.as_completed(futures):
            r = fut.result()
            results.append(r)
            if args.json:  # kept up to date, so that a long run stopped early still tells
                with open(args.json, "w") as f:
                    json.dump(results, f, indent=1)
            if len(jobs) > 1:
                print(f"  {r['scene']} seed {r['seed']}: {r['frames']} frames, {r['seconds']} s"
                      + (f", FAILED: {r['failure']}" if r["failure"] else ""), flush=True)
    results.sort(key=lambda r: (r["scene"], r["seed"]))
    return print_table(scenes, results)


def print_table(scenes, results):
    # One row a scene: seeds, the fewest frames a seed reached, failures.
    print(f"\n{'scene':<20} {'seeds':>5} {'frames reached (min)':>21} {'launches':>8} {'growth':>6} {'s/seed':>7}  failures")
    for s in scenes:
        rs = [r for r in results if r["scene"] == s]
        if not rs:
            continue
        fails = [r for r in rs if r["failure"]]
        print(f"{s:<20} {len(rs):>5} {min(r['frames'] for r in rs):>21} {max(r['launches'] for r in rs):>8} "
              f"{max(r['growth'] for r in rs):>6} {sum(r['seconds'] for r in rs) / len(rs):>7.1f}  "
              + (", ".join(f"seed {r['seed']}: {r['failure']}" for r in fails) if fails else "0"))
    failed = [r for r in results if r["failure"]]
    for r in failed:
        print(f"\n--- {r['scene']} seed {r['seed']}: {r['failure']} (work folder {r.get('work')})\n{r.get('output', '')}")
    print(f"\n{len(results)} runs, {len(failed)} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
