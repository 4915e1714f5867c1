#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the editor on the real X11 platform (inside xvfb-run and a private session bus): opens
# the sample, switches every view through the View menu with the keyboard, and quits through
# the File menu. Fails when the window does not appear, a view does not switch (the window
# title stays, so the check reads the editor's own stderr for errors), or the program does
# not end by itself.
#
#   smoke.sh RVPLGEDIT SAMPLE
set -euo pipefail
source "$(dirname "$0")/editor_session.sh"
editor=$1
sample=$2
log=$(mktemp)
trap 'rm -f "$log"' EXIT

start_editor "$sample"
sleep 1

# View menu: properties, preview, global script, images, items, then back to properties.
for entry in 1 2 3 4 5 1; do
  xdotool key alt+v
  sleep 0.3
  for ((i = 1; i < entry; i++)); do xdotool key Down; done
  xdotool key Return
  sleep 0.3
done

# File menu: Exit is the last entry; the untouched plug-in closes without a question.
if ! exit_editor "$pid"; then
  echo "the editor did not end"; kill "$pid"; cat "$log"; exit 1
fi
wait "$pid"
status=$?
if grep -E 'error|Error|ASSERT|Segmentation' "$log" | grep -v -E 'XDG_RUNTIME_DIR|propagateSizeHints'; then
  echo "the editor reported errors"; exit 1
fi
echo "smoke test passed (exit status $status)"
exit "$status"
