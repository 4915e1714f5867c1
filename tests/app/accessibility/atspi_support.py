# SPDX-License-Identifier: GPL-3.0-or-later
"""Reading and driving the editor through AT-SPI, as a screen reader does (shared by the tests)."""

import time

import pyatspi

# What a screen reader reads a scroll bar by (its role and orientation) needs no name.
UNNAMED_ROLES = {"scroll bar", "separator", "filler", "panel", "split pane", "layered pane"}


def find_editor(timeout=30):
    """The editor's application node on the accessibility bus."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "rvplgedit":
                return app
        time.sleep(0.3)
    raise SystemExit("the editor does not show on the accessibility bus")


def states(node):
    return {pyatspi.stateToString(s) for s in node.getState().getStates()}


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def do_action(node, name):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == name:
            action.doAction(i)
            time.sleep(0.4)
            return
    raise AssertionError(f"{describe(node)} has no action {name}: {actions(node)}")


def describe(node):
    return f"[{node.getRoleName()}] '{node.name}'"


def showing(node, depth=0):
    """Every node that shows, depth first (the hidden parts of the window are left out)."""
    if node is None or depth > 40:
        return
    if depth > 1 and "showing" not in states(node):
        return
    yield node
    for i in range(node.childCount):
        yield from showing(node.getChildAtIndex(i), depth + 1)


def find(root, name, role=None, timeout=5):
    """The first showing node of that name (and role, or one of a set of roles); waits for it to
    appear."""
    roles = {role} if isinstance(role, str) else role
    deadline = time.time() + timeout
    while True:
        for node in showing(root):
            if node.name == name and (roles is None or node.getRoleName() in roles):
                return node
        if time.time() > deadline:
            raise AssertionError(f"no {role or 'node'} named '{name}' shows")
        time.sleep(0.3)


def main_frame(app):
    for i in range(app.childCount):
        frame = app.getChildAtIndex(i)
        if "Corvell Rivelin Send To Plug In Editor" in frame.name:
            return frame
    raise AssertionError("no editor window")


def choose_view(app, caption):
    """Chooses a view through the View menu's entry, pressed as an accessible action."""
    menu_bar = next(n for n in showing(main_frame(app)) if n.getRoleName() == "menu bar")
    view = next(menu_bar.getChildAtIndex(i) for i in range(menu_bar.childCount)
                if menu_bar.getChildAtIndex(i).name == "View")
    menu = view.getChildAtIndex(0)
    entry = next(menu.getChildAtIndex(i) for i in range(menu.childCount)
                 if menu.getChildAtIndex(i).name == caption)
    do_action(entry, "Press")
