#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the editor on the real X11 platform (inside xvfb-run and a private session bus) with the
# accessibility bus of at-spi2-core, runs one of the AT-SPI test scripts against it (given the
# editor's window and the remaining arguments), and ends the editor. The script's status is the
# test's.
#
#   atspi_run.sh RVPLGEDIT SAMPLE SCRIPT [ARGUMENT...]
set -euo pipefail
here=$(dirname "$0")
source "$here/../x11/editor_session.sh"
editor=$1
sample=$2
script=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Settings, plug-ins folder and recovery copies of this run only.
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
# Qt programs talk to the accessibility bus without a desktop asking for it.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
for _ in $(seq 1 50); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 && break
  sleep 0.1
done

log=$work/log
start_editor "$sample"
sleep 1

status=0
/usr/bin/python3 "$here/$script" "$window" "$@" || status=$?

# The tests change the plug-in; the editor goes without saving.
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
kill "$launcher" 2>/dev/null || true
exit "$status"
