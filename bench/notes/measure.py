#!/usr/bin/env python3
"""measure.py OUT CMD...: runs CMD with its output to OUT and prints the wall time and
the processor time (user + system) in seconds, the peak resident memory in KiB and
the exit status of that one process. On a busy machine the processor time is the
steadier figure."""
import os
import subprocess
import sys
import time

out = open(sys.argv[1], "wb")
start = time.monotonic()
proc = subprocess.Popen(sys.argv[2:], stdout=out, stderr=subprocess.DEVNULL)
_, status, usage = os.wait4(proc.pid, 0)
elapsed = time.monotonic() - start
print("%.3f %.3f %d %d" % (elapsed, usage.ru_utime + usage.ru_stime, usage.ru_maxrss,
                          os.waitstatus_to_exitcode(status)))
