#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the same programs in VBScript (our engine), Lua 5.4 and Python 3 and prints the times
# side by side with the ratios. Each figure is the best CPU time of five calls, taken in three
# rounds that alternate the languages, so that a busy spell on the machine does not fall on
# one language alone. Usage: bench/vbscript/compare.sh [BUILD_DIR [PROGRAM...]]
# (default: build, every program)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
shift || true

if ! command -v lua5.4 >/dev/null; then
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq lua5.4
fi
cmake --build "$build" --target vbscript_bench >/dev/null

json=$(mktemp)
text=$(mktemp)
trap 'rm -f "$json" "$text" "$text.copy"' EXIT
"$build/bin/vbscript_bench" --write-text "$text"
export RV_BENCH_TEXT=$text

vbscript_ms() {
    "$build/bin/vbscript_bench" --benchmark_filter="^$1/" --benchmark_format=json >"$json" 2>/dev/null
    python3 -c 'import json,sys
print(min(b["cpu_time"] for b in json.load(open(sys.argv[1]))["benchmarks"]
          if b["run_type"] == "iteration"))' "$json"
}
min() { python3 -c 'import sys; print(min(map(float, sys.argv[1:])))' "$@"; }

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
    for vbs in "$here"/programs/*.vbs; do names+=("$(basename "$vbs" .vbs)"); done
fi
printf "%-14s %12s %12s %12s %10s %10s\n" program "VBScript ms" "Lua 5.4 ms" "Python 3 ms" "vbs/lua" "vbs/py"
for name in "${names[@]}"; do
    vs=() ls=() ps=()
    for _ in 1 2 3; do
        vs+=("$(vbscript_ms "$name")")
        ls+=("$(cd "$here/programs" && lua5.4 ../timing.lua "$name.lua" | cut -d' ' -f1)")
        ps+=("$(cd "$here/programs" && python3 ../timing.py "$name.py" | cut -d' ' -f1)")
    done
    python3 -c 'import sys
n,v,l,p=sys.argv[1],*map(float,sys.argv[2:])
print("%-14s %12.1f %12.1f %12.1f %10.2f %10.2f" % (n,v,l,p,v/l,v/p))' \
        "$name" "$(min "${vs[@]}")" "$(min "${ls[@]}")" "$(min "${ps[@]}")"
done
