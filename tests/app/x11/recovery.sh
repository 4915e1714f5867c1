#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The recovery copy on the real X11 platform (inside xvfb-run and a private session bus): an
# edit is made with the keyboard, the editor is killed (SIGKILL), and the next start on the same
# file offers the changes back; Yes restores them, Ctrl+S saves them, and the file holds them.
#
#   recovery.sh RVPLGEDIT RVPLG SAMPLE
set -euo pipefail
source "$(dirname "$0")/editor_session.sh"
editor=$1
rvplg=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
cp "$3" "$work/plug.rvplg"
log=$work/log
start_editor "$work/plug.rvplg"
sleep 1
# The properties view has the focus in Name: type at its end, then Tab writes it back.
xdotool key End
xdotool type --delay 20 ' Recovered'
xdotool key Tab
copies=$XDG_DATA_HOME/Corvell/rvplgedit/recovery
for _ in $(seq 1 50); do
  compgen -G "$copies/*.rvplg" >/dev/null && break
  sleep 0.2
done
compgen -G "$copies/*.rvplg" >/dev/null || { echo "no recovery copy was written"; exit 1; }
kill -KILL "$pid"
wait "$pid" 2>/dev/null || true

start_editor "$work/plug.rvplg"
# The question box opens over the window; Yes is its default button.
box=$(timeout 30 xdotool search --sync --onlyvisible --name '^Rvplgedit$' | head -n 1)
[ -n "$box" ] || { echo "no recovery question"; exit 1; }
xdotool windowfocus --sync "$box"
xdotool key Return
sleep 1
xdotool windowfocus --sync "$window"
xdotool key ctrl+s
sleep 1
if ! exit_editor "$pid"; then
  echo "the editor did not end"; kill "$pid"; exit 1
fi
"$rvplg" info "$work/plug.rvplg" | grep -q 'Recovered' || {
  echo "the restored change was not saved"; "$rvplg" info "$work/plug.rvplg"; exit 1; }
if compgen -G "$copies/*" >/dev/null; then
  echo "a recovery copy was left after a clean end"; ls "$copies"; exit 1
fi
echo "recovery test passed"
