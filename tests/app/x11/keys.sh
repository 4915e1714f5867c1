#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The editor's keys on the real X11 platform (inside xvfb-run and a private session bus):
# Alt+V opens the View menu in the properties view (no field takes the letter), Ctrl+Z in the
# shortcut list undoes an item dragged with the mouse, and Enter in Description breaks its line,
# which the saved file keeps.
#
#   keys.sh RVPLGEDIT RVPLG SAMPLE
set -euo pipefail
source "$(dirname "$0")/editor_session.sh"
editor=$1
rvplg=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
cp "$3" "$work/plug.rvplg"
# The plug-in without the file name a save records in it.
content() { "$rvplg" dump "$1" | grep -v '"FileNameSaved"'; }
content "$work/plug.rvplg" >"$work/before.json"
log=$work/log
start_editor "$work/plug.rvplg"
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")" # X and Y of the window

# Alt+V: one more window of the editor shows (the menu), and Escape closes it.
shown() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l; }
before=$(shown)
xdotool key alt+v
sleep 0.5
[ "$(shown)" -gt "$before" ] || fail "Alt+V did not open the View menu"
xdotool key Escape Escape # the menu, then the menu bar's highlight
sleep 0.3
xdotool key Down # the field that has the focus takes it; no version number changes

# Drag "Mail Recipient" (the list's sixth row) onto "Folders" (the seventh), then Ctrl+Z.
row() { echo $((Y + 113 + 18 * ($1 - 1))); }
xdotool mousemove $((X + 100)) "$(row 6)" mousedown 1
for step in 4 8 12 16 18; do xdotool mousemove $((X + 100)) $(($(row 6) + step)); sleep 0.1; done
xdotool mouseup 1
sleep 0.5
case "$(xdotool getwindowname "$window")" in
  plug.rvplg\**) ;;
  *) fail "the drag changed nothing: $(xdotool getwindowname "$window")" ;;
esac
xdotool key ctrl+z
sleep 0.5
xdotool key ctrl+s
sleep 0.5
content "$work/plug.rvplg" >"$work/undone.json"
cmp -s "$work/before.json" "$work/undone.json" || {
  diff "$work/before.json" "$work/undone.json" | head -20; fail "Ctrl+Z did not undo the drag"; }

# Description: Alt+S, the end of its text, Enter, a second line, Tab writes it back.
xdotool key ctrl+1 alt+s ctrl+End Return
xdotool type --delay 20 'Second line.'
xdotool key Tab ctrl+s
sleep 0.5
exit_editor "$pid" || fail "the editor did not end"
saved=$("$rvplg" dump "$work/plug.rvplg")
grep -q 'handlers.\\r\\nSecond line."' <<<"$saved" ||
  { grep Description <<<"$saved"; fail "the description lost its line break"; }
grep -q '"VerBuild": 7' <<<"$saved" || fail "a version number changed"
echo "keys test passed"
