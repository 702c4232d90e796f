#!/usr/bin/env bash
# The launcher and Jotterly beside the least Qt programs that do the same job: start-up,
# memory, idle wake-ups and processor time, the clock's ticks, the main screen's first
# showing and the cost of Exit. See compare.py for the parts and the environment.
# Usage: bench/startup/run.sh [BUILD_DIR] [PART...] (a RelWithDebInfo build with
# -DQS_BENCH=ON; BUILD_DIR defaults to build/).
exec python3 "$(dirname "$0")/compare.py" "$@"
