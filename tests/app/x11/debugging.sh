#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Debugging a handler on the real X11 platform (inside xvfb-run and a private session bus),
# with the keyboard alone: F9 on a line of the global code's Sub that the handler calls, F5 to
# turn "Debug Handlers" on, Test > "Send To (Main Menu)" (its OnUpdate's Stop statement stops
# while the menu opens the first time; F5), a click of its entry, F10, a look at the Locals
# pane (in the screenshot), F5 to go on. The title says "[Stopped]" while the script
# waits; at the end Rivelin holds what the handler set. With a third argument the stopped
# editor's screenshot is written there.
#
#   debugging.sh RVPLGEDIT RVPLG [SCREENSHOT.png]
set -euo pipefail
source "$(dirname "$0")/editor_session.sh"
editor=$1
rvplg=$2
screenshot=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/debugged.json" <<'EOF'
{"PlugInName": "Debugged",
 "GlobalCode": "Dim total\r\nSub Greet(name)\r\n\tDim text\r\n\ttext = \"Hello, \" & name\r\n\ttotal = Len(text)\r\n\tStatusText = text & \" (\" & total & \")\"\r\nEnd Sub",
 "Items": [{"Caption": "&Greet", "OnExecuteEnabled": true, "OnExecuteCode": "Greet \"world\"",
   "OnUpdateEnabled": true, "OnUpdateCode": "If StatusText <> \"held\" Then StatusText = \"held\" : Stop"}]}
EOF
"$rvplg" build "$work/debugged.json" "$work/debugged.rvplg"

log=$work/log
start_editor "$work/debugged.rvplg"

# Not --onlyvisible: while a menu holds the pointer that search misses the window.
title_window() {
  xdotool search --name "$1" 2>/dev/null | head -n 1 || true
}

# Waits up to ten seconds for a window whose title matches.
wait_title() {
  for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || fail "the editor ended while waiting for \"$1\""
    [ -n "$(title_window "$1")" ] && return 0
    sleep 0.2
  done
  fail "no window titled \"$1\""
}

# Room for the panes (no window manager places the window).
xdotool windowmove --sync "$window" 0 0 windowsize --sync "$window" 1180 860
xdotool windowfocus --sync "$window"
sleep 2

# View > Plug In Global Script (the third entry) puts the caret into the memo's first line;
# line 4 is "text = ...". The properties panel takes Alt+V (its "&Version Information"): the
# View menu is reached from the File menu.
xdotool key alt+f
sleep 0.3
xdotool key --delay 150 Right Right Down Down Return
sleep 0.5
xdotool key --delay 100 ctrl+Home Down Down Down F9
# F5 with nothing stopped: Debug Handlers on.
xdotool key F5
wait_title '\[Debugging\]$'

# Test > "Send To (Main Menu)": the first time its OnUpdate reaches a Stop statement while the
# menu opens; F5 goes on, the menu opens, Esc closes the menus.
xdotool key alt+t
sleep 0.5
xdotool key --delay 150 Down Right
wait_title '\[Stopped\]$'
xdotool key F5
wait_title '\[Debugging\]$'
sleep 1
xdotool key --delay 200 Escape Escape
sleep 0.5

# Again, and the entry: its OnExecute calls the Sub and stops at the breakpoint.
xdotool windowfocus --sync "$window"
xdotool key alt+t
sleep 0.5
xdotool key --delay 150 Down Right
sleep 1
xdotool key Return
wait_title '\[Stopped\]$'
sleep 0.5
xdotool key F10
sleep 1
[ -n "$(title_window '\[Stopped\]$')" ] || fail "F10 did not stop on the next line"
if [ -n "$screenshot" ]; then
  import -window "$window" "$screenshot"
fi
xdotool key F5
wait_title '\[Debugging\]$'

status=$(dbus-send --session --print-reply --dest=com.corvell.Rivelin /Application \
  org.freedesktop.DBus.Properties.Get string:com.corvell.Rivelin.Application string:StatusText)
echo "$status" | grep -q 'Hello, world (12)' || fail "Rivelin's status text is not the handler's: $status"

xdotool windowfocus --sync "$window"
exit_editor "$pid" || fail "the editor did not end"
wait "$pid" || fail "the editor ended with status $?"
echo "debugging test passed"
