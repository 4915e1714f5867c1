#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Walks the editor by keyboard alone (xdotool keys on the real X11 platform) and follows the
focus through AT-SPI, as a screen reader announces it: Tab and Shift+Tab go round every control
of the window and back; the arrows in the shortcut list go through every view; the image
commands, the object model search and the undocked shortcut list work from the keyboard.
A screenshot of the window after every key shows where the focus is.

    keyboard_walk.py WINDOW_ID SCREENSHOT_FOLDER"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from atspi_support import describe, find, find_editor, main_frame, showing, states

VIEWS = ["Plug In Properties", "Plug In Script Code Preview", "Plug In Global Script",
         "Menu Images", "Menu Items"]
# Containers whose focused child (a row) need not be looked for: the container says it.
ROWS_INSIDE = {"tree", "tree table", "list", "table"}
ROW_ROLES = {"table cell", "list item", "tree item"}

failures = []
window = sys.argv[1]
shots = sys.argv[2]
step = 0
os.makedirs(shots, exist_ok=True)
for old in os.listdir(shots):
    os.remove(os.path.join(shots, old))


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message)


class FocusTracker:
    """What has the focus, as the focus events tell a screen reader (a row's list or tree stands
    for it)."""

    def __init__(self, frame):
        self.node = self.search(frame)
        self.renamed = []  # the names that changed, as a screen reader hears of them
        pyatspi.Registry.registerEventListener(self.on_focus, "object:state-changed:focused")
        pyatspi.Registry.registerEventListener(self.on_rename,
                                               "object:property-change:accessible-name")

    def on_rename(self, event):
        self.renamed.append(event.source.name)

    @staticmethod
    def search(frame):
        pending = [frame]
        while pending:
            node = pending.pop()
            if "focused" in states(node) and node is not frame:
                return node
            if node.getRoleName() not in ROWS_INSIDE:
                pending.extend(node.getChildAtIndex(i) for i in reversed(range(node.childCount)))
        return None

    def on_focus(self, event):
        if event.detail1:
            node = event.source
            if node.getRoleName() in ROW_ROLES and node.parent is not None:
                node = node.parent
            self.node = node

    def settle(self, seconds=0.35):
        context = GLib.MainContext.default()
        deadline = time.time() + seconds
        while time.time() < deadline:
            while context.pending():
                context.iteration(False)
            time.sleep(0.02)
        return self.node


tracker = None


def focused(frame):
    return tracker.settle(0.1)


def tab(frame, backwards=False):
    """Tab (or Shift+Tab); where the control takes Tab as text, Ctrl+Tab, and answers the
    focus."""
    before = focused(frame)
    keys = "shift+Tab" if backwards else "Tab"
    node = key(frame, keys)
    if node is not None and node == before and "multi line" in states(node):
        node = key(frame, "ctrl+" + keys)
    return node


def key(frame, *keys):
    """Presses the keys, takes a screenshot, and answers what has the focus."""
    global step
    subprocess.run(["xdotool", "key", "--delay", "150", *keys], check=True)
    step += 1
    node = tracker.settle()
    label = describe(node) if node else "nothing"
    name = os.path.join(shots, f"{step:03d}-{'_'.join(keys).replace('+', '-')}.png")
    subprocess.run(f"xwd -id {window} -silent | convert xwd:- '{name}'", shell=True, check=True)
    print(f"{step:3d} {' '.join(keys):<16} -> {label}")
    return node


def name_of(node):
    return node.name if node else None


def tab_round(frame, start_keys=()):
    """Tab until the focus comes back; then Shift+Tab the same way back."""
    first = name_of(focused(frame))
    forward = [first]
    for _ in range(80):
        node = tab(frame)
        if name_of(node) == first:
            break
        forward.append(name_of(node))
    else:
        check(False, f"Tab does not come back to '{first}': {forward}")
        return forward
    backward = [first]
    for _ in range(len(forward) - 1):
        backward.append(name_of(tab(frame, backwards=True)))
    check(name_of(tab(frame, backwards=True)) == first,
          "Shift+Tab does not come back to the start")
    check(backward[1:] == list(reversed(forward[1:])),
          f"Shift+Tab does not retrace Tab: {forward} / {backward}")
    return forward


def focus_named(frame, name, role=None, limit=80):
    for _ in range(limit):
        node = focused(frame)
        if name_of(node) == name and (role is None or node.getRoleName() == role):
            return
        tab(frame)
    raise AssertionError(f"Tab never reaches '{name}'")


def view_shown(frame):
    return next(n.name for n in showing(frame) if n.getRoleName() == "tool bar" and n.name in VIEWS)


def walk_the_window(frame):
    stops = tab_round(frame)
    for name in ("Name:", "Plug In ID:", "Description:", "Shortcut List", "Close Shortcut List",
                 "Search Members", "Object Model"):
        check(any(s and s.strip() == name for s in stops), f"Tab never reaches '{name}': {stops}")


def walk_the_views(frame):
    focus_named(frame, "Shortcut List")
    key(frame, "Home")
    for view in VIEWS:
        check(view_shown(frame) == view, f"the arrows do not show {view} (shows {view_shown(frame)})")
        check(name_of(focused(frame)) == "Shortcut List", "the arrows move the focus out of the list")
        key(frame, "Down")


def image_commands(frame):
    focus_named(frame, "Shortcut List")
    key(frame, "Home", "Down", "Down", "Down")
    check(view_shown(frame) == "Menu Images", "no Menu Images view")
    stops = tab_round(frame)
    commands = ["Menu Images", "Add...", "Export...", "Delete", "Move Up", "Move Down"]
    check(all(c in stops for c in commands), f"the image commands are not all on the way: {stops}")
    if all(c in stops for c in commands):
        at = [stops.index(c) for c in commands]
        check(at == sorted(at), f"the image commands come out of order: {stops}")
    focus_named(frame, "Menu Images", "list")
    images = focused(frame)
    before = images.childCount
    key(frame, "Delete")
    check(images.childCount == before - 1, f"Delete in the list leaves {images.childCount} of {before}")
    for menu_key in ("shift+F10", "Menu"):
        # The menu's first entry has the focus once an arrow moves into the menu.
        node = key(frame, menu_key, "Down")
        check(node is not None and node.getRoleName() == "menu item" and node.name == "Add...",
              f"{menu_key} shows no menu of the image commands (the focus is on "
              f"{describe(node) if node else 'nothing'})")
        key(frame, "Escape")
    focus_named(frame, "Move Down")
    check(name_of(key(frame, "shift+Tab")) == "Move Up", "Shift+Tab from Move Down")


def object_model_search(frame):
    focus_named(frame, "Search Members")
    subprocess.run(["xdotool", "type", "--delay", "60", "Name"], check=True)
    time.sleep(1)
    node = key(frame, "Tab")
    check(name_of(node) == "Search Results", f"Tab from the search goes to {describe(node)}")
    key(frame, "Down")
    check(name_of(key(frame, "shift+Tab")) == "Search Members", "Shift+Tab back to the search")
    key(frame, "ctrl+a", "BackSpace")


def shortcut_warning(frame):
    """A short cut already taken: the warning beside the field is announced."""
    focus_named(frame, "Shortcut List")
    key(frame, "End")  # the last item, "Archive"
    focus_named(frame, "Short Cut:")
    tracker.renamed.clear()
    key(frame, "ctrl+m")  # "Mail Recipient" has it
    check(any(name.startswith("Also used by") for name in tracker.renamed),
          f"the short cut warning is not announced: {tracker.renamed}")


def undocked_list(frame):
    focus_named(frame, "Shortcut List")
    key(frame, "Home")
    focus_named(frame, "Close Shortcut List")
    key(frame, "space")
    focus_named(frame, "Plug In Properties", "push button")  # the view header's button
    header = focused(frame)
    check(header.getRoleName() == "push button", f"the view header is {describe(header)}")
    node = key(frame, "space")
    check(name_of(node) == "Shortcut List", f"the drop-down gives the focus to {describe(node)}")
    key(frame, "Escape")
    check(name_of(focused(frame)) == "Plug In Properties", "Escape leaves the focus off the header")
    check(find_or_none(frame, "Shortcut List") is None, "Escape does not close the drop-down")
    key(frame, "space")
    node = key(frame, "Down", "Return")
    check(view_shown(frame) == "Plug In Script Code Preview", "Return does not show the view")
    check(find_or_none(frame, "Shortcut List") is None, "Return does not close the drop-down")
    check(name_of(node) == "Script Code Preview", f"Return leaves the focus on {describe(node)}")
    focus_named(frame, "Plug In Script Code Preview", "push button")
    key(frame, "space")
    pin = key(frame, "shift+Tab")
    check(name_of(pin) == "Keep Shortcut List Open", f"Shift+Tab from the list reaches {describe(pin)}")
    key(frame, "space")
    check(find_or_none(frame, "Close Shortcut List") is not None, "the push pin does not dock the list")


def find_or_none(frame, name):
    try:
        return find(frame, name, timeout=0)
    except AssertionError:
        return None


def main():
    global tracker
    frame = main_frame(find_editor())
    tracker = FocusTracker(frame)
    for part in (walk_the_window, walk_the_views, image_commands, object_model_search,
                 shortcut_warning, undocked_list):
        print(f"-- {part.__name__}")
        try:
            part(frame)
        except (AssertionError, StopIteration, GLib.Error) as error:
            check(False, f"{part.__name__} stopped: {error!r}")
    print(f"{len(failures)} keyboard problems; screenshots in {shots}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
