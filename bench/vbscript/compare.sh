#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the same programs in VBScript (our engine), Lua 5.4 and Python 3 and prints the times
# side by side with the ratios. Usage: bench/vbscript/compare.sh [BUILD_DIR]   (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}

if ! command -v lua5.4 >/dev/null; then
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq lua5.4
fi
cmake --build "$build" --target vbscript_bench >/dev/null

json=$(mktemp)
text=$(mktemp)
trap 'rm -f "$json" "$text" "$text.copy"' EXIT
"$build/bin/vbscript_bench" --write-text "$text"
export RV_BENCH_TEXT=$text
"$build/bin/vbscript_bench" --benchmark_format=json >"$json" 2>/dev/null

printf "%-12s %12s %12s %12s %10s %10s\n" program "VBScript ms" "Lua 5.4 ms" "Python 3 ms" "vbs/lua" "vbs/py"
for vbs in "$here"/programs/*.vbs; do
    name=$(basename "$vbs" .vbs)
    v=$(python3 -c 'import json,sys
d=json.load(open(sys.argv[1]))
print(next(b["cpu_time"] for b in d["benchmarks"] if b["name"].startswith(sys.argv[2]+"/")))' "$json" "$name")
    l=$(cd "$here/programs" && lua5.4 ../timing.lua "$name.lua" | cut -d' ' -f1)
    p=$(cd "$here/programs" && python3 ../timing.py "$name.py" | cut -d' ' -f1)
    python3 -c 'import sys
n,v,l,p=sys.argv[1],*map(float,sys.argv[2:])
print("%-12s %12.1f %12.1f %12.1f %10.2f %10.2f" % (n,v,l,p,v/l,v/p))' "$name" "$v" "$l" "$p"
done
