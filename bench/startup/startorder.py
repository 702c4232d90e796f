#!/usr/bin/env python3
"""Lists a program's start code, for the linker to lay out together.

The launcher or Jotterly is run under callgrind on a private Xvfb screen in a laid-out
sample folder, from its first instruction until it has been idle for a second after its
first window is drawn (the launcher: after its hidden windows are made and its clock has
ticked); every function of the program file that ran is written, one mangled name a line,
sorted, to the program's start-order.txt (launcher/shell/ or notes/). The linker
(lld, --symbol-ordering-file) puts those functions at the front of the program's code, so
that a start touches a few neighbouring pages of it instead of a page here and there over
the whole file (the kernel maps a file's pages around each one touched, 64 KB at a time,
and all of them count in the program's memory).

Names the code no longer has are passed over by the linker, so a list gone stale costs
memory, never correctness: run this again after start-up changes a lot.

Usage: startorder.py [launcher|jotterly] [BUILD_DIR]
       (a RelWithDebInfo build; valgrind installed; the launcher when none is named)
"""
import glob
import os
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import compare  # noqa: E402  (the same private screen and sample folder)

OUT = {"launcher": os.path.join(compare.ROOT, "launcher", "shell", "start-order.txt"),
       "jotterly": os.path.join(compare.ROOT, "notes", "start-order.txt")}


def functions_of(dump, program):
    """Names of the functions of `program` with any cost in an uncompressed callgrind dump."""
    names, obj, in_program, after_call = set(), None, False, False
    for line in open(dump):
        if line.startswith("ob="):
            obj = line[3:].strip()
        elif line.startswith("fn="):
            in_program = os.path.basename(obj or "") == program
            name = line[3:].strip().split("'")[0]  # callgrind marks recursion as name'2
            if in_program and not name.startswith(("0x", "(")):
                names.add(name)
    return names


def main():
    args = sys.argv[1:]
    key = args.pop(0) if args and args[0] in OUT else "launcher"
    program = compare.PROGRAMS[key]
    build = os.path.abspath(args[0]) if args else os.path.join(compare.ROOT, "build")
    bench = compare.Bench(build)
    try:
        out = os.path.join(bench.tmp, "callgrind.out.%p")
        pid = bench.launch(["valgrind", "--tool=callgrind", "--demangle=no", "--dump-instr=no",
                            "--compress-strings=no", "--compress-pos=no",
                            f"--callgrind-out-file={out}", *bench.ours(program)],
                           bench.prog)[0]
        compare.idle_wait(pid)
        time.sleep(3)  # a few of the clock's ticks
        compare.idle_wait(pid)
        subprocess.run(["callgrind_control", "-d", str(pid)], stdout=subprocess.DEVNULL,
                       stderr=bench.log, check=True)
        names = set()
        for dump in glob.glob(os.path.join(bench.tmp, f"callgrind.out.{pid}*")):
            names |= functions_of(dump, program)
        bench.stop(pid, signal.SIGKILL)
    finally:
        bench.close()
    if not names:
        sys.exit(f"no function of {program} ran: is it a RelWithDebInfo build?")
    with open(OUT[key], "w") as f:
        f.write(f"# {program}'s start code, laid out together: bench/startup/startorder.py\n")
        f.write("".join(n + "\n" for n in sorted(names)))
    print(f"{len(names)} functions written to {OUT[key]}")


if __name__ == "__main__":
    main()
