#!/usr/bin/env python3
"""split.py BUILD_DIR: the time of every build step in .ninja_log, summed by kind.

With one step per core the sum is the build's processor time; the kinds are the
precompiled headers, moc, compiling, linking and the rest."""
import sys
from collections import defaultdict


def kind(output):
    if output.endswith(('.gch', '.pch')):
        return 'precompiled headers'
    if '_autogen' in output and not output.endswith('.o'):
        return 'moc'
    if output.endswith('mocs_compilation.cpp.o'):
        return 'moc'
    if output.endswith('.o'):
        return 'compiling'
    if output.endswith(('.a', '.so')) or '/' not in output or output.startswith(('bin/', 'tests/', 'bench/', 'fuzz/')):
        return 'linking'
    return 'other'


def main():
    seen = {}
    with open(sys.argv[1] + '/.ninja_log') as log:
        for line in log:
            if line.startswith('#'):
                continue
            start, end, _, output, _ = line.rstrip('\n').split('\t')
            seen[output] = (int(start), int(end))  # the last build of each output counts
    totals = defaultdict(float)
    for output, (start, end) in seen.items():
        totals[kind(output)] += (end - start) / 1000.0
    whole = sum(totals.values())
    for name, secs in sorted(totals.items(), key=lambda kv: -kv[1]):
        print(f'{name:20} {secs:8.1f} s  {100 * secs / whole:5.1f} %')
    print(f'{"all steps":20} {whole:8.1f} s')


if __name__ == '__main__':
    main()
