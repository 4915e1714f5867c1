# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the editor's Xvfb tests (sourced). The caller sets `editor` (the program) and `log`
# (a file for the editor's messages); start_editor sets `pid` and `window`.

# Ends the test with a message and the editor's messages, the editor stopped.
fail() {
  echo "$1"
  kill "$pid" 2>/dev/null || true
  cat "$log"
  exit 1
}

# Starts the editor on FILE on the real X11 platform and waits up to 30 seconds for its window,
# which gets the focus directly: no window manager runs under xvfb-run.
#
#   start_editor FILE
start_editor() {
  QT_QPA_PLATFORM=xcb "$editor" "$1" 2>>"$log" &
  pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name 'Plug In Editor$' | head -n 1)
  [ -n "$window" ] || fail "no editor window"
  xdotool windowfocus --sync "$window"
}

# Ends the editor through File > Exit, its last entry, and waits up to ten seconds for the
# process to go; answers whether it went.
#
#   exit_editor PID
exit_editor() {
  xdotool key alt+f
  sleep 0.3
  xdotool key Up Return
  for _ in $(seq 1 50); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.2
  done
  return 1
}
