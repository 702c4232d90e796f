#!/usr/bin/env python3
# Another local user in wait for the user's programs: listens on abstract socket names,
# holds lock files locked and makes folders of its own, then writes down whatever any
# caller tells it. Started by a test as that other user.
#   squatter.py LOG READY abstract:NAME... lock:PATH... folder:PATH...
# READY is created once everything is in place; LOG collects what callers said.
import fcntl
import os
import select
import socket
import sys

log_path, ready_path, *places = sys.argv[1:]
listening, held = [], []
for place in places:
    kind, value = place.split(':', 1)
    if kind == 'abstract':
        s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        s.bind('\0' + value)
        s.listen(8)
        listening.append(s)
    elif kind == 'lock':
        f = open(value, 'a')
        fcntl.flock(f, fcntl.LOCK_EX)
        held.append(f)
    elif kind == 'folder':
        os.makedirs(value, mode=0o700, exist_ok=True)
open(ready_path, 'w').close()

with open(log_path, 'ab', buffering=0) as log:
    while True:
        readable, _, _ = select.select(listening, [], [])
        for s in readable:
            caller, _ = s.accept()
            caller.settimeout(2)
            try:
                while data := caller.recv(4096):
                    log.write(data)
            except OSError:
                pass
            caller.close()
