#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time and memory of `rvplg vbs` and of the commands that read a plug-in file (info,
# script) beside a bare Qt Core program (qtpaths6) and Lua, then
# peak memory (maximum resident set, kB) and CPU time of each program run once as a process:
# `rvplg vbs` beside lua5.4, and the start-up floor of each (a hello-world run).
# Usage: bench/vbscript/memory.sh [BUILD_DIR]   (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
rvplg="$build/bin/rvplg"
[ -x /usr/bin/time ] || { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq time; }
cmake --build "$build" --target rvplg vbscript_bench >/dev/null

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# The text file text_file reads, as compare.sh writes it.
"$build/bin/vbscript_bench" --write-text "$tmp/text"
export RV_BENCH_TEXT=$tmp/text
# peak kB and CPU ms (user and system) of one command
measure() {
    /usr/bin/time -f "%M %U %S" -o "$tmp/t" "$@" >/dev/null
    read -r kb user system <"$tmp/t"
    echo "$kb $(python3 -c "print(round(($user + $system) * 1000))")"
}

# the best wall-clock ms of ten runs of one command
wall() {
    local best=999999 i start end ms
    for i in 1 2 3 4 5 6 7 8 9 10; do
        start=$EPOCHREALTIME
        "$@" >/dev/null
        end=$EPOCHREALTIME
        ms=$(((${end/./} - ${start/./}) / 100))
        ((ms < best)) && best=$ms
    done
    printf "%d.%d" $((best / 10)) $((best % 10))
}

echo 'WScript.Echo "Hello"' >"$tmp/hello.vbs"
# Start-up beside a bare Qt Core program and Lua, each run side by side.
printf "%-24s %10s %10s\n" start-up "wall ms" "peak kB"
startup() {
    local name=$1
    shift
    read -r kb _ < <(measure "$@")
    printf "%-24s %10s %10s\n" "$name" "$(wall "$@")" "$kb"
}
sample="$here/../../resources/samples/demo.rvplg"
startup "rvplg info demo.rvplg" "$rvplg" info "$sample"
startup "rvplg script demo.rvplg" "$rvplg" script "$sample"
startup "rvplg vbs hello.vbs" "$rvplg" vbs "$tmp/hello.vbs"
startup "qtpaths6 --version" qtpaths6 --version
startup "lua5.4 hello" lua5.4 -e 'print("Hello")'
echo
printf "%-12s %10s %10s %11s %11s\n" program "vbs kB" "lua kB" "vbs CPU ms" "lua CPU ms"
read -r vk vt < <(measure "$rvplg" vbs "$tmp/hello.vbs")
read -r lk lt < <(measure lua5.4 -e 'print("Hello")')
printf "%-12s %10s %10s %11s %11s\n" hello "$vk" "$lk" "$vt" "$lt"
for vbs in "$here"/programs/*.vbs; do
    name=$(basename "$vbs" .vbs)
    read -r vk vt < <(measure "$rvplg" vbs "$here/host_objects.vbs" "$vbs")
    read -r lk lt < <(cd "$here/programs" && measure lua5.4 -e "dofile('$name.lua') run()")
    printf "%-12s %10s %10s %11s %11s\n" "$name" "$vk" "$lk" "$vt" "$lt"
done
