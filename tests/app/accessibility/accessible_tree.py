#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the editor's accessibility tree over AT-SPI in each view and checks what a screen reader
needs: every focusable or actionable node has a name, the control kit's controls have their
roles and actions, the Plug In ID is read-only; then adds a menu image, brings an undocked
shortcut list back, and does both through accessible actions alone.

    accessible_tree.py WINDOW_ID"""

import struct
import sys
import tempfile
import time

from gi.repository import GLib

from atspi_support import (UNNAMED_ROLES, actions, choose_view, describe, do_action, find,
                           find_editor, main_frame, showing, states)

VIEWS = ["Plug In Properties", "Plug In Script Code Preview", "Plug In Global Script",
         "Menu Images", "Menu Items"]
PUSH = "Press"

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def check_names(frame, view):
    for node in showing(frame):
        acting = [a for a in actions(node) if a != "SetFocus"]
        if node.getRoleName() in UNNAMED_ROLES or node.name:
            continue
        if "focusable" in states(node) or acting:
            check(False, f"{view}: {describe(node)} is focusable or acts ({acting}) without a name")


def check_control(frame, view, name, roles, wanted_actions=(), wanted_states=()):
    try:
        node = find(frame, name, timeout=2)
        node = find(frame, name, roles, timeout=0)
    except AssertionError as error:
        check(False, f"{view}: {error} (roles {sorted(roles)})")
        return None
    for action in wanted_actions:
        check(action in actions(node), f"{view}: {describe(node)} lacks the action {action}")
    for state in wanted_states:
        check(state in states(node), f"{view}: {describe(node)} lacks the state {state}")
    return node


def check_views(app):
    frame = main_frame(app)
    for view in VIEWS:
        choose_view(app, view)
        check_names(frame, view)
        # Everywhere: the shortcut list, its header and close button, the object model pane.
        check_control(frame, view, "Shortcut List", {"tree", "tree table"})
        check_control(frame, view, "Close Shortcut List", {"push button"}, [PUSH], ["focusable"])
        check_control(frame, view, "Scripting Object Model", {"heading"})
        check_control(frame, view, "Search Members", {"text", "entry"})
        check_control(frame, view, "Object Model", {"tree", "tree table"})
        check_control(frame, view, view, {"tool bar"})  # the view header says the view
    choose_view(app, "Plug In Properties")
    plug_in_id = find(frame, "Plug In ID:", "text")
    check("read only" in states(plug_in_id) and "editable" not in states(plug_in_id),
          f"the Plug In ID is not reported read-only: {sorted(states(plug_in_id))}")
    choose_view(app, "Menu Items")
    check_control(frame, "Menu Items", "Image", {"spin button"}, ["Increase", "Decrease"],
                  ["focusable"])
    for arrow in ("Next Image", "Previous Image"):
        check_control(frame, "Menu Items", arrow, {"push button"}, [PUSH])


def image_rows(frame):
    images = find(frame, "Menu Images", "list")
    return [images.getChildAtIndex(i).name for i in range(images.childCount)]


def add_image(app, picture):
    """Menu Images > Add..., the file chosen in the file dialog, all through AT-SPI."""
    frame = main_frame(app)
    choose_view(app, "Menu Images")
    # The image commands, beside the list (the toolbar has a Move Up and Move Down of its own).
    panel = find(frame, "Menu Images", "list").parent
    for caption in ("Add...", "Export...", "Delete", "Move Up", "Move Down"):
        check_control(panel, "Menu Images", caption, {"push button"}, [PUSH], ["focusable"])
    before = image_rows(frame)
    check(before == [str(i) for i in range(len(before))],
          f"the image rows are not named by their numbers: {before}")
    do_action(find(panel, "Add...", "push button"), PUSH)
    if not wait_for_window(app):
        check(False, "no Add Images dialog")
        return
    dialog = next(app.getChildAtIndex(i) for i in range(app.childCount)
                  if app.getChildAtIndex(i).name == "Add Images")
    name_field = next(n for n in showing(dialog)
                      if n.getRoleName() == "text" and "editable" in states(n) and
                      n.name.startswith("File name"))
    name_field.queryEditableText().setTextContents(picture)
    do_action(find(dialog, "Open", "push button"), PUSH)
    time.sleep(1)
    after = image_rows(frame)
    check(after == [str(i) for i in range(len(before) + 1)],
          f"Add through AT-SPI did not add one named row: {before} -> {after}")


def wait_for_window(app, name="Add Images", timeout=10):
    deadline = time.time() + timeout
    while time.time() < deadline:
        if any(app.getChildAtIndex(i).name == name for i in range(app.childCount)):
            return True
        time.sleep(0.3)
    return False


def undock_and_back(app):
    """Closes the shortcut list, drops it down from the view header, and pins it back."""
    frame = main_frame(app)
    choose_view(app, "Plug In Properties")
    do_action(find(frame, "Close Shortcut List", "push button"), PUSH)
    header = find(frame, "Plug In Properties", "tool bar")
    header = header.getChildAtIndex(0)
    check(header.getRoleName() == "push button" and "expandable" in states(header),
          f"the view header's button {describe(header)} is no expandable push button")
    check("ShowMenu" in actions(header),
          f"the undocked view header {describe(header)} cannot drop the list down: "
          f"{actions(header)}")
    check("focusable" in states(header), f"the view header {describe(header)} takes no focus")
    do_action(header, "ShowMenu")
    pin = find(frame, "Keep Shortcut List Open", "push button")
    check("focusable" in states(pin), "the push pin takes no focus")
    do_action(pin, PUSH)
    find(frame, "Close Shortcut List", "push button")


def write_bitmap(path, size=16):
    """A 24-bit Windows bitmap of two colours: the picture to add."""
    rows = b"".join(b"\x00\x80\xff" if (x // 4 + y // 4) % 2 else b"\xff\xff\xff"
                    for y in range(size) for x in range(size))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(rows), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, size, size, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
    with open(path, "wb") as out:
        out.write(header + info + rows)


def main():
    folder = tempfile.TemporaryDirectory()
    picture = f"{folder.name}/picture.bmp"
    write_bitmap(picture)
    app = find_editor()
    for step in (check_views, lambda app: add_image(app, picture), undock_and_back):
        try:
            step(app)
        except (AssertionError, StopIteration, GLib.Error) as error:
            check(False, f"stopped: {error!r}")
    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(failures)} accessibility problems")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
