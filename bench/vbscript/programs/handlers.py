# SPDX-License-Identifier: GPL-3.0-or-later
class MenuItem:
    """The host object: properties with getters and setters, as a Python host would expose."""

    def __init__(self):
        self._caption, self._hint = "Entry", ""
        self._checked, self._enabled, self._visible = False, True, True

    caption = property(lambda s: s._caption, lambda s, v: setattr(s, "_caption", v))
    hint = property(lambda s: s._hint, lambda s, v: setattr(s, "_hint", v))
    checked = property(lambda s: s._checked, lambda s, v: setattr(s, "_checked", v))
    enabled = property(lambda s: s._enabled, lambda s, v: setattr(s, "_enabled", v))
    visible = property(lambda s: s._visible, lambda s, v: setattr(s, "_visible", v))
    in_context_menu = property(lambda s: True)


def on_update(item):
    item.enabled = len(item.caption) > 4
    item.checked = not item.checked
    if item.in_context_menu:
        item.visible = True


def on_execute(item):
    item.hint = "Send " + item.caption


def run():
    menu_item, count = MenuItem(), 0
    for i in range(100000):
        on_update(menu_item)
        on_execute(menu_item)
        if menu_item.checked:
            count += 1
    return count + len(menu_item.hint)
