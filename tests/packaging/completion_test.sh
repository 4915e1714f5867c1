#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Completes rvplg command lines with the bash completion, as bash does at a Tab, in a folder of
# sample files, and compares the candidates.
#
#   completion_test.sh COMPLETION_FILE
set -uo pipefail
completion=$1

source /usr/share/bash-completion/bash_completion
source "$completion"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" && mkdir sub && touch a.rvplg b.json c.vbs d.txt

# complete_line LINE: the sorted candidates for the end of LINE, on one line.
complete_line() {
    COMP_LINE=$1
    COMP_POINT=${#COMP_LINE}
    read -r -a COMP_WORDS <<<"$COMP_LINE"
    [[ $COMP_LINE == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _rvplg rvplg "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd ' ' -
}

cases=(
    "rvplg |build check dump help info menu script vbs"
    "rvplg s|script"
    "rvplg --|--help --version"
    "rvplg info |a.rvplg sub"
    "rvplg info a.rvplg |"
    "rvplg dump |a.rvplg sub"
    "rvplg build |- b.json sub"
    "rvplg build b.json |a.rvplg sub"
    "rvplg build b.json out.rvplg |"
    "rvplg vbs |c.vbs sub"
    "rvplg vbs --|-- --rivelin --timeout"
    "rvplg vbs --timeout |"
    "rvplg vbs c.vbs -- |a.rvplg b.json c.vbs d.txt sub"
    "rvplg menu |a.rvplg sub"
    "rvplg menu --context |a.rvplg sub"
    "rvplg menu a.rvplg --c|--click --context --ctrl"
    "rvplg menu a.rvplg --click |"
    "rvplg menu a.rvplg --click Folders |"
    "rvplg menu a.rvplg |"
    "rvplg check |a.rvplg c.vbs sub"
    "rvplg check a.rvplg --|--db --format --rivelin --werror"
    "rvplg check --format |json sarif text"
    "rvplg unknown |"
)
failures=0
for entry in "${cases[@]}"; do
    line=${entry%%|*} want=${entry#*|}
    got=$(complete_line "$line")
    if [[ $got != "$want" ]]; then
        echo "FAIL: '$line' completes to '$got', expected '$want'" >&2
        failures=$((failures + 1))
    fi
done
echo "${#cases[@]} lines completed, $failures wrong"
((failures == 0))
