#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the editor on the real X11 platform (inside xvfb-run and a private session bus) with a
# plug-in whose OnUpdate fails: opens Test > "Just This Plug In" > "Send To (Main Menu)" with
# the keyboard ("Show Errors" is on), answers the error box, does it again, and quits through
# the File menu. Fails when no box shows, or when the editor ends on the way (it used to crash
# as the first box was answered).
#
#   menu_error_box.sh RVPLGEDIT RVPLG
set -euo pipefail
source "$(dirname "$0")/editor_session.sh"
editor=$1
rvplg=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/faulty.json" <<'EOF'
{"PlugInName": "Faulty", "Items": [{"Caption": "Faulty", "OnExecuteEnabled": true,
  "OnExecuteCode": "x = 1", "OnUpdateEnabled": true, "OnUpdateCode": "n = 1 / 0"}]}
EOF
"$rvplg" build "$work/faulty.json" "$work/faulty.rvplg"

log=$work/log
start_editor "$work/faulty.rvplg"
sleep 2

# The box: its title is the program's name as the boxes show it.
box_window() {
  # Nothing found yet is no failure: the caller polls.
  xdotool search --onlyvisible --name '^Rvplgedit$' 2>/dev/null | head -n 1 || true
}

for attempt in 1 2; do
  # Test menu: Show Errors, then the first submenu of "Just This Plug In".
  xdotool windowfocus --sync "$window"
  xdotool key alt+t
  sleep 0.5
  xdotool key Down Right
  box=""
  for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || fail "the editor ended while the menu opened (attempt $attempt)"
    box=$(box_window)
    [ -n "$box" ] && break
    sleep 0.2
  done
  [ -n "$box" ] || fail "no error box (attempt $attempt)"
  xdotool windowfocus --sync "$box"
  xdotool key Return
  sleep 1
  kill -0 "$pid" 2>/dev/null || fail "the editor ended after the box was answered (attempt $attempt)"
done

# File menu: Exit is the last entry; the untouched plug-in closes without a question.
xdotool windowfocus --sync "$window"
exit_editor "$pid" || fail "the editor did not end"
wait "$pid" || fail "the editor ended with status $?"
echo "menu error box test passed"
