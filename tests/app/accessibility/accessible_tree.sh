#!/usr/bin/env bash
# Runs the editor on the real X11 platform (inside xvfb-run and a private session bus) with the
# accessibility bus of at-spi2-core, and checks its accessibility tree over AT-SPI with
# accessible_tree.py. Ends the editor through File > Exit.
#
#   accessible_tree.sh RVPLGEDIT SAMPLE
set -euo pipefail
here=$(dirname "$0")
source "$here/../x11/editor_exit.sh"
source "$here/accessibility_bus.sh"
editor=$1
sample=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Settings, plug-ins folder and recovery copies of this run only.
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
start_accessibility_bus
# A two-colour 16 x 16 bitmap to add as a menu image.
/usr/bin/python3 "$here/write_bitmap.py" "$work/picture.bmp"

QT_QPA_PLATFORM=xcb "$editor" "$sample" 2>"$work/log" &
pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Corvell Rivelin Send To Plug In Editor$' | head -n 1)
[ -n "$window" ] || { echo "no editor window"; kill "$pid"; exit 1; }
xdotool windowfocus --sync "$window"
sleep 1

status=0
/usr/bin/python3 "$here/accessible_tree.py" "$work/picture.bmp" || status=$?

# The added picture made a change: File > Exit asks whether to save it; No.
xdotool windowfocus --sync "$window" || true
if ! exit_editor "$pid"; then
  sleep 0.5
  xdotool key n
  sleep 1
fi
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
exit "$status"
