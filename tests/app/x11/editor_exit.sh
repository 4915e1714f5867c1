# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the editor's Xvfb tests (sourced): ends the editor through File > Exit, its last
# entry, and waits up to ten seconds for the process to go; answers whether it went.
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
