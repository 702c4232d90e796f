#!/usr/bin/env python3
"""The launcher and Jotterly side by side with the least Qt programs that do the same job.

Each pair runs interleaved (floor, ours, floor, ours, ...) on a private Xvfb screen, so a
machine busy with other work weighs on both alike; every figure is the median of the
rounds, every ratio the median of each round's own ratio, with its spread (lowest and
highest round). Windows are timed by their X events (map, expose, first drawing) through
xwatch, never by polling.

  start   exec to the first window: the launcher and Jotterly against a bare window and
          against a clock label that shows the time at once;
          memory (resident) 2 s after the window showed
  notes   Jotterly's memory (Pss) with 1 and with 51 small notes open: the difference per
          note, and both against a bare window
  idle    the box left alone beside a window whose label a one-second timer sets, both at
          once: wake-ups (context switches of all threads), processor time, and the clock's
          drawings as the X server sees them (interval, place in the second, seconds missed)
  show    the main screen's first showing against 56 buttons shown on a click: click to
          window (X events), and instructions from the click until the program is idle
  exit    instructions of the context menu's Exit, from the key press to the end
  startwork  the start's instructions (callgrind): from exec to the first window's map,
          and to idle, for the programs the start part times and the same two floors;
          free of the noise that timing on a shared machine has

Usage: compare.py [BUILD_DIR] [PART...]   (a RelWithDebInfo build with -DQS_BENCH=ON)
Environment: ROUNDS (15), IDLE_SECONDS (120), CALLGRIND_ROUNDS (3), START_PROGRAMS
(launcher,jotterly: the programs the start part times).
"""
import glob
import os
import random
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
PARTS = ["start", "notes", "idle", "show", "exit", "startwork"]
PROGRAMS = {"launcher": "QuorvelStart", "jotterly": "Jotterly"}
# The start parts' floors: a bare window that draws no text (so loads no fonts at all), and
# the clock label that shows the time from its first showing (the least a program that
# shows any text does: the desktop's font configuration read once).
START_FLOORS = {"bare window": "bench-minimal-window", "clock label": "bench-ticking-label"}
BOX = "Quorvel StratControl Box"


def main():
    args = sys.argv[1:]
    build = os.path.abspath(args.pop(0)) if args and os.path.isdir(args[0]) else os.path.join(ROOT, "build")
    parts = args or PARTS
    rounds = int(os.environ.get("ROUNDS", "15"))
    bench = Bench(build)
    try:
        print(f"# {build}, {rounds} rounds; load at start: {load()}")
        for part in parts:
            getattr(bench, "part_" + part)(rounds)
        print(f"# load at end: {load()}")
    finally:
        bench.close()


def load():
    return open("/proc/loadavg").read().split()[:3]


def spread(values):
    return f"{min(values):.2f}-{max(values):.2f}"


def report(name, ours, floor, unit="", lower=True):
    """Prints medians of both sides and the median of the per-round ratios."""
    pairs = [(o, f) for o, f in zip(ours, floor) if o is not None and f is not None and f > 0]
    if not pairs:
        print(f"{name:44s} no data")
        return
    ratios = [o / f for o, f in pairs]
    mo = statistics.median(o for o, _ in pairs)
    mf = statistics.median(f for _, f in pairs)
    print(f"{name:44s} {mo:10.1f} vs {mf:10.1f} {unit:5s} ratio {statistics.median(ratios):5.2f} x"
          f" (rounds {spread(ratios)}, n={len(pairs)})")


class Bench:
    def __init__(self, build):
        self.build = build
        self.tools = os.path.join(build, "bench")
        self.tmp = tempfile.mkdtemp(prefix="qs-compare-")
        self.running = []
        env = dict(os.environ)
        env["HOME"] = os.path.join(self.tmp, "home")
        env["XDG_RUNTIME_DIR"] = os.path.join(self.tmp, "run")
        env.pop("QT_QPA_PLATFORM", None)
        os.makedirs(env["HOME"])
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
        self.prog = os.path.join(self.tmp, "prog")
        shutil.copytree(os.path.join(build, "bin"), self.prog)
        subprocess.run(["bash", os.path.join(ROOT, "scripts/lay-sample.sh"), self.prog],
                       check=True, stdout=subprocess.DEVNULL)
        env["DISPLAY"] = ":" + self.start_xvfb()
        self.env = env
        self.log = open(os.path.join(self.tmp, "programs.log"), "w")

    def start_xvfb(self):
        # Two Xvfb started at one moment may pick the same display: the loser says nothing.
        # Where another one holds a display whose lock file this machine's /tmp does not
        # show, the free display Xvfb picks is taken after all: a number of its own then.
        for attempt in range(8):
            if attempt < 2:
                r, w = os.pipe()
                self.xvfb = self.xvfb_on(["-displayfd", str(w)], [w])
                os.close(w)
                display = os.read(r, 16).decode().strip()
                os.close(r)
            else:
                display = str(random.randint(100, 999))
                self.xvfb = self.xvfb_on([":" + display], [])
            time.sleep(0.5)  # one that lost a race for its display ends at once
            if display and self.xvfb.poll() is None:
                return display
            self.xvfb.kill()
            self.xvfb.wait()
        raise RuntimeError("Xvfb did not start")

    @staticmethod
    def xvfb_on(where, fds):
        return subprocess.Popen(
            ["Xvfb", *where, "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=fds, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def close(self):
        for pid in self.running:
            self.stop(pid)
        self.xvfb.terminate()
        self.xvfb.wait()
        shutil.rmtree(self.tmp, ignore_errors=True)

    # --- programs -------------------------------------------------------------------
    def xwatch(self, *args, cwd=None):
        out = subprocess.run([os.path.join(self.tools, "xwatch"), *args], env=self.env, cwd=cwd,
                             stdout=subprocess.PIPE, stderr=self.log, text=True, timeout=180)
        return out.stdout.split()

    def launch(self, argv, cwd):
        """Starts a program; returns (pid, map ms, expose ms, paint ms)."""
        for _ in range(3):  # a display still settling answers nothing at first
            f = self.xwatch("start", *argv, cwd=cwd)
            if len(f) == 4:
                break
            time.sleep(1)
        if len(f) != 4:
            raise RuntimeError(f"{argv[0]} showed no window: {f}")
        pid = int(f[0])
        self.running.append(pid)
        return pid, *(float(x) if float(x) >= 0 else None for x in f[1:])

    def stop(self, pid, sig=signal.SIGTERM):
        try:
            os.kill(pid, sig)
        except ProcessLookupError:
            pass
        self.wait_gone(pid, 10)
        if pid in self.running:
            self.running.remove(pid)

    @staticmethod
    def wait_gone(pid, seconds):
        end = time.time() + seconds
        while os.path.exists(f"/proc/{pid}") and time.time() < end:
            time.sleep(0.05)
        if os.path.exists(f"/proc/{pid}"):
            os.kill(pid, signal.SIGKILL)

    def floor(self, name):
        return [os.path.join(self.tools, name)]

    def ours(self, name):
        return [os.path.join(self.prog, name)]

    @staticmethod
    def rss(pid):
        for line in open(f"/proc/{pid}/status"):
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
        return None

    @staticmethod
    def pss(pid):
        """Proportional memory (shared libraries count by their share only), and its
        anonymous part (the heap and stacks: what other programs on the machine leave alone)."""
        fields = {}
        for line in open(f"/proc/{pid}/smaps_rollup"):
            name, _, rest = line.partition(":")
            if name in ("Pss", "Pss_Anon"):
                fields[name] = int(rest.split()[0])
        return fields.get("Pss"), fields.get("Pss_Anon")

    @staticmethod
    def counters(pid):
        """(context switches, processor ns) summed over the process's threads."""
        switches = ns = 0
        for task in glob.glob(f"/proc/{pid}/task/*"):
            try:
                for line in open(task + "/status"):
                    if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                        switches += int(line.split()[1])
                ns += int(open(task + "/schedstat").read().split()[0])
            except OSError:
                pass
        return switches, ns

    def where(self, title):
        for _ in range(100):
            f = self.xwatch("where", title)
            if len(f) == 4:
                return [int(x) for x in f]
            time.sleep(0.1)
        raise RuntimeError(f"no window {title}")

    def callgrind(self, argv, cwd, options=("--instr-atstart=no",)):
        out = os.path.join(self.tmp, "callgrind.out.%p")
        return self.launch(["valgrind", "--tool=callgrind", *options,
                            f"--callgrind-out-file={out}", *argv], cwd)[0]

    def instructions(self, pid, on):
        subprocess.run(["callgrind_control", "-i", "on" if on else "off", str(pid)],
                       stdout=subprocess.DEVNULL, stderr=self.log, check=True)

    def dump_total(self, pid):
        for f in glob.glob(os.path.join(self.tmp, f"callgrind.out.{pid}*")):
            os.remove(f)
        subprocess.run(["callgrind_control", "-d", str(pid)], stdout=subprocess.DEVNULL,
                       stderr=self.log, check=True)
        return total_of(pid, self.tmp)

    def expand_box(self):
        x, y, _, _ = self.where(BOX)
        self.xwatch("press", str(x + 32), str(y + 38))
        time.sleep(1.5)
        return x, y

    # --- parts ----------------------------------------------------------------------
    @staticmethod
    def start_programs():
        return [k for k in os.environ.get("START_PROGRAMS", "launcher,jotterly").split(",")
                if k in PROGRAMS]

    def part_start(self, rounds):
        print("== start: exec to the first window, and resident memory 2 s later")
        chosen = self.start_programs()
        floors = START_FLOORS
        rows = {k: [] for k in list(floors) + chosen}
        for _ in range(rounds):
            for key in chosen:
                sides = [(name, self.floor(tool), self.tools) for name, tool in floors.items()]
                sides.append((key, self.ours(PROGRAMS[key]), self.prog))
                for side, argv, cwd in sides:
                    pid, mapped, exposed, painted = self.launch(argv, cwd)
                    time.sleep(2)
                    rows[side].append((mapped, exposed, painted, self.rss(pid)))
                    self.stop(pid)
        for n, key in enumerate(chosen):
            for name in floors:
                floor = rows[name][n::len(chosen)]
                for i, what, unit in ((0, "map", "ms"), (2, "first drawing", "ms"),
                                      (3, "memory", "KB")):
                    report(f"{key} start: {what} / {name}", [r[i] for r in rows[key]],
                           [r[i] for r in floor], unit)

    def part_startwork(self, rounds):
        print("== startwork: instructions from exec to the first map, and to idle (callgrind)")
        chosen = self.start_programs()
        sides = [(name, self.floor(tool), self.tools) for name, tool in START_FLOORS.items()]
        sides += [(key, self.ours(PROGRAMS[key]), self.prog) for key in chosen]
        rows = {name: [] for name, _, _ in sides}
        for _ in range(int(os.environ.get("CALLGRIND_ROUNDS", "3"))):
            for name, argv, cwd in sides:
                # A dump as the first window is mapped, a second once the program is idle.
                pid = self.callgrind(argv, cwd, ("--dump-before=xcb_map_window",))
                idle_wait(pid)
                subprocess.run(["callgrind_control", "-d", str(pid)], stdout=subprocess.DEVNULL,
                               stderr=self.log, check=True)
                parts = part_totals(pid, self.tmp)
                rows[name].append((parts[0] / 1e6, sum(parts) / 1e6) if parts else (None, None))
                self.stop(pid, signal.SIGKILL)
        for key in chosen:
            for floor in START_FLOORS:
                for i, what in ((0, "to map"), (1, "to idle")):
                    report(f"{key} startwork: {what} / {floor}", [r[i] for r in rows[key]],
                           [r[i] for r in rows[floor]], "M")

    def part_notes(self, rounds):
        print("== notes: Jotterly with 1 and with 51 small notes open (proportional memory)")
        folder = os.path.join(self.tmp, "notes")
        os.makedirs(folder, exist_ok=True)
        files = []
        for i in range(51):
            path = os.path.join(folder, f"note{i:02d}.rtf")
            with open(path, "w") as f:
                f.write("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 "
                        f"Note {i}: buy milk, call Ann at four.\\par}}\n")
            files.append(path)
        one, full, floor = [], [], []
        for _ in range(max(5, rounds // 3)):
            for argv, cwd, out in ((self.floor("bench-minimal-window"), self.tools, floor),
                                   (self.ours("Jotterly") + files[:1], self.prog, one),
                                   (self.ours("Jotterly") + files, self.prog, full)):
                pid = self.launch(argv, cwd)[0]
                time.sleep(1)
                idle_wait(pid)
                out.append(self.pss(pid))
                self.stop(pid)
        for i, what in ((0, "Pss"), (1, "Pss_Anon")):
            per = [(f[i] - o[i]) / 50 for f, o in zip(full, one)]
            print(f"{'memory per small note (' + what + ')':44s} {statistics.median(per):10.1f} KB"
                  f" (rounds {spread(per)}, n={len(per)})")
        report("Jotterly with 1 note: memory (Pss)", [o[0] for o in one], [f[0] for f in floor], "KB")
        report("Jotterly with 51 notes: memory (Pss)", [o[0] for o in full], [f[0] for f in floor],
               "KB")

    def part_idle(self, rounds):
        seconds = float(os.environ.get("IDLE_SECONDS", "120"))
        print(f"== idle: the box beside a ticking label, both at once for {seconds:.0f} s a round")
        ours, theirs, drawings = [], [], []
        for _ in range(rounds):
            fpid = self.launch(self.floor("bench-ticking-label"), self.tools)[0]
            opid = self.launch(self.ours("QuorvelStart"), self.prog)[0]
            time.sleep(3)
            paints = subprocess.Popen(
                [os.path.join(self.tools, "xwatch"), "paints", BOX, str(seconds)], env=self.env,
                stdout=subprocess.PIPE, stderr=self.log, text=True)
            c0 = {p: self.counters(p) for p in (fpid, opid)}
            time.sleep(seconds)
            c1 = {p: self.counters(p) for p in (fpid, opid)}
            drawings.append([float(t) for t in paints.communicate()[0].split()])
            for pid, out in ((fpid, theirs), (opid, ours)):
                out.append(((c1[pid][0] - c0[pid][0]) / seconds, (c1[pid][1] - c0[pid][1]) / 1e6))
            self.stop(opid)
            self.stop(fpid)
        report("idle: wake-ups a second", [o[0] for o in ours], [t[0] for t in theirs], "/s")
        report("idle: processor time", [o[1] for o in ours], [t[1] for t in theirs], "ms")
        clock_ticks(drawings, seconds)

    def part_show(self, rounds):
        print("== show: the main screen's first showing against 56 buttons shown on a click")
        ours, theirs = [], []
        for _ in range(rounds):
            pid = self.launch(self.floor("bench-button-window"), self.tools)[0]
            x, y, w, h = self.where("bench-button-window")
            time.sleep(0.5)
            theirs.append([float(v) for v in self.xwatch("click", str(x + w // 2), str(y + h // 2))])
            self.stop(pid)
            pid = self.launch(self.ours("QuorvelStart"), self.prog)[0]
            x, y = self.expand_box()
            ours.append([float(v) for v in self.xwatch("click", str(x + 66 + 48), str(y + 20))])
            self.stop(pid)
        report("show: click to map", [o[0] for o in ours], [t[0] for t in theirs], "ms")
        report("show: click to first drawing", [o[2] for o in ours], [t[2] for t in theirs], "ms")
        ci, ti = [], []
        for _ in range(int(os.environ.get("CALLGRIND_ROUNDS", "3"))):
            ti.append(self.instructions_of_click(self.floor("bench-button-window"), self.tools, False))
            ci.append(self.instructions_of_click(self.ours("QuorvelStart"), self.prog, True))
        report("show: instructions", [c / 1e6 for c in ci], [t / 1e6 for t in ti], "M")

    def instructions_of_click(self, argv, cwd, box):
        pid = self.callgrind(argv, cwd)
        if box:
            x, y = self.expand_box()
            cx, cy = x + 66 + 48, y + 20
        else:
            x, y, w, h = self.where("bench-button-window")
            cx, cy = x + w // 2, y + h // 2
        idle_wait(pid)
        self.instructions(pid, True)
        self.xwatch("click", str(cx), str(cy))
        idle_wait(pid)
        self.instructions(pid, False)
        total = self.dump_total(pid)
        self.stop(pid, signal.SIGKILL)
        return total

    def part_exit(self, rounds):
        print("== exit: instructions from Exit (or the session's end) to the end of the program")
        for how in ("menu", "session"):
            totals = []
            for _ in range(int(os.environ.get("CALLGRIND_ROUNDS", "3"))):
                totals.append(self.instructions_of_end(how) / 1e6)
            print(f"{'exit by ' + how + ': instructions':44s} {statistics.median(totals):10.1f} M"
                  f" (rounds {spread(totals)}, n={len(totals)})")

    def instructions_of_end(self, how):
        """The context menu's Exit, or a session's end (SIGTERM) with no text ever shown."""
        pid = self.callgrind(self.ours("QuorvelStart"), self.prog)
        x, y, _, _ = self.where(BOX)
        idle_wait(pid)
        if how == "menu":
            self.xwatch("press", str(x + 32), str(y + 38), "3")  # the context menu
            idle_wait(pid)
        self.instructions(pid, True)
        if how == "menu":
            self.xwatch("key", "Up", "Return")  # its last item, Exit
        else:
            os.kill(pid, signal.SIGTERM)
        end = time.time() + 120
        while os.path.exists(f"/proc/{pid}") and time.time() < end:
            time.sleep(0.1)
        self.running.remove(pid)
        pref = os.path.join(self.prog, "quorvel-prefs.ini")
        if os.path.exists(pref):
            os.remove(pref)
        else:
            print(f"   (this end by {how} wrote no position file)")
        return total_of(pid, self.tmp)


def total_of(pid, folder):
    total = 0
    for f in glob.glob(os.path.join(folder, f"callgrind.out.{pid}*")):
        for line in open(f):
            m = re.match(r"(?:summary|totals): (\d+)", line)
            if m:
                total = max(total, int(m.group(1)))
    return total


def part_totals(pid, folder):
    """The instructions of each dump of a callgrind run, in the order they were taken."""
    parts = []
    for f in glob.glob(os.path.join(folder, f"callgrind.out.{pid}.*")):
        for line in open(f):
            m = re.match(r"(?:summary|totals): (\d+)", line)
            if m:
                parts.append((int(f.rsplit(".", 1)[1]), int(m.group(1))))
                break
    return [total for _, total in sorted(parts)]


def idle_wait(pid, quiet=1.0, limit=60):
    """Waits until the process has used (almost) no processor time for `quiet` seconds."""
    end = time.time() + limit
    last = Bench.counters(pid)[1]
    while time.time() < end:
        time.sleep(quiet)
        now = Bench.counters(pid)[1]
        if now - last < 20e6:
            return
        last = now


def clock_ticks(runs, seconds):
    """The box's drawings, wall-clock seconds as xwatch paints saw them."""
    gaps, offsets, missed, doubled = [], [], 0, 0
    for times in runs:
        if len(times) < 2:
            continue
        gaps += [b - a for a, b in zip(times, times[1:])]
        offsets += [(t % 1) * 1000 for t in times]
        seen = [int(t) for t in times]
        missed += sum(1 for s in range(seen[0], seen[-1] + 1) if s not in set(seen))
        doubled += len(seen) - len(set(seen))
    if not gaps:
        print(f"{'clock ticks':44s} no drawings seen")
        return
    print(f"{'clock ticks: interval':44s} median {statistics.median(gaps):.3f} s"
          f" ({min(gaps):.3f}-{max(gaps):.3f}), {len(offsets)} drawings")
    print(f"{'clock ticks: ms past the second':44s} median {statistics.median(offsets):.0f}"
          f" ({min(offsets):.0f}-{max(offsets):.0f})")
    print(f"{'clock ticks: seconds missed / drawn twice':44s} {missed} / {doubled}"
          f" in {len(runs)} x {seconds:.0f} s")


if __name__ == "__main__":
    main()
