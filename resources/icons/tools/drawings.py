# SPDX-License-Identifier: GPL-3.0-or-later
"""Our own pictures, drawn as SVG in the colours of the Tango palette.

Small pictures are drawn on a 16 by 16 grid (lines on half pixels, so that they stay sharp at 16
and at 32 pixels); the application and file-type icons are drawn on a 48 by 48 grid. A picture
that builds on a Tango bitmap refers to it as "@TANGO@/<context>/<name>.png"; the renderer takes
the bitmap of the size being rendered (16x16 or 32x32).
"""

BUTTER = ("#fce94f", "#edd400", "#c4a000")
ORANGE = ("#fcaf3e", "#f57900", "#ce5c00")
CHOCOLATE = ("#e9b96e", "#c17d11", "#8f5902")
CHAMELEON = ("#8ae234", "#73d216", "#4e9a06")
SKY = ("#729fcf", "#3465a4", "#204a87")
PLUM = ("#ad7fa8", "#75507b", "#5c3566")
SCARLET = ("#ef2929", "#cc0000", "#a40000")
ALUMINIUM = ("#eeeeec", "#d3d7cf", "#babdb6", "#888a85", "#555753", "#2e3436")


class Picture:
    """One SVG document under construction: a body and the gradients it uses."""

    def __init__(self, grid):
        self.grid = grid
        self.defs = []
        self.body = []

    def linear(self, top, bottom, x1, y1, x2, y2):
        gid = f"g{len(self.defs)}"
        self.defs.append(
            f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{x1}" y1="{y1}" '
            f'x2="{x2}" y2="{y2}"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')
        return f"url(#{gid})"

    def radial(self, cx, cy, r, stops):
        gid = f"g{len(self.defs)}"
        parts = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>'
                        for o, c, a in stops)
        self.defs.append(f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" '
                         f'cx="{cx}" cy="{cy}" r="{r}">{parts}</radialGradient>')
        return f"url(#{gid})"

    def add(self, *elements):
        self.body.extend(elements)

    def svg(self):
        g = self.grid
        return (f'<?xml version="1.0" encoding="UTF-8"?>\n'
                f'<svg xmlns="http://www.w3.org/2000/svg" '
                f'xmlns:xlink="http://www.w3.org/1999/xlink" width="{g}" height="{g}" '
                f'viewBox="0 0 {g} {g}">\n<defs>{"".join(self.defs)}</defs>\n'
                + "\n".join(self.body) + "\n</svg>\n")


def shape(tag, geometry, fill, stroke, width=1.0):
    return (tag, geometry, fill, stroke, width)


def emit(shapes, halo=False):
    """SVG text for a list of shapes; with halo, first a white outline around all of them so
    that a badge stands out from the picture below it."""
    out = []
    if halo:
        out += [f'<{t} {g} fill="#ffffff" stroke="#ffffff" stroke-width="{w + 2}" '
                f'stroke-linejoin="round" stroke-linecap="round" opacity="0.9"/>'
                for t, g, _, _, w in shapes]
    out += [f'<{t} {g} fill="{f}" stroke="{s}" stroke-width="{w}" stroke-linejoin="round" '
            f'stroke-linecap="round"/>' for t, g, f, s, w in shapes]
    return "\n".join(out)


def box(p, x, y, w, h, colours, radius=0.0):
    """A raised tile: gradient fill, dark outline and a light inner edge."""
    fill = p.linear(colours[0], colours[1], x, y, x, y + h)
    p.add(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{radius}" fill="{fill}" '
          f'stroke="{colours[2]}"/>',
          f'<rect x="{x + 1}" y="{y + 1}" width="{w - 2}" height="{h - 2}" rx="{radius}" '
          f'fill="none" stroke="#ffffff" stroke-opacity="0.45"/>')


def tango(p, name):
    p.add(f'<image x="0" y="0" width="16" height="16" xlink:href="@TANGO@/{name}.png"/>')


# Badges for the lower right quarter of a 16 grid picture.

def badge_return():
    return [shape("path", 'd="M14.5,8.5 V12.5 H11.5"', "none", CHAMELEON[2], 1.6),
            shape("polygon", 'points="8.5,12.5 11.8,9.7 11.8,15.3"', CHAMELEON[1],
                  CHAMELEON[2], 0.8)]


def badge_in():
    return [shape("polygon", 'points="8.5,11 11.5,11 11.5,8.5 15.5,12.5 11.5,16.5 11.5,14 8.5,14"',
                  CHAMELEON[0], CHAMELEON[2], 0.9)]


def badge_lock():
    return [shape("path", 'd="M10.5,11.5 V10 A2,2 0 0 1 14.5,10 V11.5"', "none", ALUMINIUM[4], 1.2),
            shape("rect", 'x="9.5" y="11.5" width="6" height="4" rx="0.5"', BUTTER[1], CHOCOLATE[2],
                  1.0)]


def badge_pencil():
    # A pencil from the lower left to the upper right, drawn lying along x and turned.
    turn = 'transform="translate(8.3,15.7) rotate(-45)"'
    return [shape("polygon", f'{turn} points="0,0 2.6,-1.5 2.6,1.5"', CHOCOLATE[0], CHOCOLATE[2],
                  0.7),
            shape("rect", f'{turn} x="2.6" y="-1.5" width="5.2" height="3"', BUTTER[0], BUTTER[2],
                  0.7),
            shape("rect", f'{turn} x="7.8" y="-1.5" width="1.6" height="3"', SCARLET[0],
                  SCARLET[2], 0.7)]


def add_badge(p, shapes):
    p.add(emit(shapes, halo=True))


def star(p, cx, cy):
    """The sparkle that marks something new, as on Tango's document-new."""
    glow = p.radial(cx, cy, 3.8, [(0, "#ffffff", 1), (0.35, BUTTER[0], 1), (1, BUTTER[0], 0)])
    p.add(f'<circle cx="{cx}" cy="{cy}" r="3.8" fill="{glow}"/>',
          f'<path d="M{cx},{cy - 3.5} L{cx + 0.8},{cy - 0.8} L{cx + 3.5},{cy} L{cx + 0.8},'
          f'{cy + 0.8} L{cx},{cy + 3.5} L{cx - 0.8},{cy + 0.8} L{cx - 3.5},{cy} L{cx - 0.8},'
          f'{cy - 0.8} Z" fill="{BUTTER[1]}" stroke="{BUTTER[2]}" stroke-width="0.4"/>')


# Object model pictures.

def diamond(p, cx, cy, r):
    fill = p.linear(PLUM[0], PLUM[1], cx - r / 2, cy - r, cx + r / 2, cy + r)
    i = r - 1.4
    p.add(f'<polygon points="{cx},{cy - r} {cx + r},{cy} {cx},{cy + r} {cx - r},{cy}" '
          f'fill="{fill}" stroke="{PLUM[2]}" stroke-linejoin="round"/>',
          f'<polygon points="{cx},{cy - i} {cx + i},{cy} {cx},{cy + i} {cx - i},{cy}" '
          f'fill="none" stroke="#ffffff" stroke-opacity="0.4" stroke-linejoin="round"/>')


def card(p, x, y, w, h):
    """A property: a named value, drawn as a label with a green name field and a value line."""
    box(p, x, y, w, h, ("#ffffff", ALUMINIUM[1], ALUMINIUM[3]), 1)
    name = p.linear(CHAMELEON[0], CHAMELEON[1], x, y, x, y + h)
    p.add(f'<rect x="{x + 2}" y="{y + 2}" width="3" height="{h - 4}" fill="{name}" '
          f'stroke="{CHAMELEON[2]}" stroke-width="1"/>',
          f'<path d="M{x + 6.5},{y + h / 2 - 1.5} H{x + w - 2} M{x + 6.5},{y + h / 2 + 1.5} '
          f'H{x + w - 3.5}" stroke="{ALUMINIUM[4]}"/>')


def tile(p, x, y, w, h):
    box(p, x, y, w, h, BUTTER, 0.5)
    p.add(f'<path d="M{x + 2.5},{y + h / 2} H{x + w - 2.5}" stroke="{BUTTER[2]}"/>')


def arrow(p, direction, cy, height, colours, hollow):
    """A parameter arrow between x 1 and 12: "in" points right, "out" points left."""
    half, shaft = height / 2, height / 4
    head = 6.5 if direction == "in" else 5.5
    if direction == "in":
        pts = [(1.5, cy - shaft), (head, cy - shaft), (head, cy - half), (11.5, cy), (head, cy + half),
               (head, cy + shaft), (1.5, cy + shaft)]
    else:
        pts = [(11.5, cy - shaft), (head, cy - shaft), (head, cy - half), (0.5, cy),
               (head, cy + half), (head, cy + shaft), (11.5, cy + shaft)]
    points = " ".join(f"{x},{y}" for x, y in pts)
    fill = "#ffffff" if hollow else p.linear(colours[0], colours[1], 0, cy - half, 0, cy + half)
    dash = ' stroke-dasharray="2,1"' if hollow else ""
    p.add(f'<polygon points="{points}" fill="{fill}" stroke="{colours[2]}" '
          f'stroke-linejoin="round"{dash}/>')


def method_edge(p):
    """The boundary of the method that a parameter passes."""
    fill = p.linear(ALUMINIUM[1], ALUMINIUM[3], 12, 0, 15, 0)
    p.add(f'<rect x="12.5" y="1.5" width="2" height="13" fill="{fill}" stroke="{ALUMINIUM[4]}"/>')


def parameter(directions, optional):
    p = Picture(16)
    method_edge(p)
    if len(directions) == 1:
        d = directions[0]
        arrow(p, d, 8, 9, CHAMELEON if d == "in" else ORANGE, optional)
    else:
        arrow(p, "in", 4.5, 6, CHAMELEON, optional)
        arrow(p, "out", 11.5, 6, ORANGE, optional)
    return p


def classes():
    p = Picture(16)
    p.add(f'<path d="M8,6 V8.5 M3.5,8.5 H12.5 M3.5,8.5 V10 M12.5,8.5 V10" fill="none" '
          f'stroke="{ALUMINIUM[4]}"/>')
    box(p, 4.5, 0.5, 7, 5.5, ORANGE)
    box(p, 0.5, 10.5, 6, 5, ORANGE)
    box(p, 9.5, 10.5, 6, 5, ORANGE)
    return p


def enums():
    p = Picture(16)
    tile(p, 5.5, 1.5, 10, 6)
    tile(p, 3.5, 5.5, 10, 6)
    tile(p, 0.5, 9.5, 10, 6)
    return p


def constant():
    p = Picture(16)
    tile(p, 2.5, 4.5, 11, 7)
    return p


def interface():
    p = Picture(16)
    fill = p.radial(9, 6, 6, [(0, SKY[0], 1), (1, SKY[1], 1)])
    p.add(f'<path d="M1,8 H6" stroke="{SKY[2]}" stroke-width="2"/>',
          f'<circle cx="10.5" cy="8" r="4.5" fill="{fill}" stroke="{SKY[2]}"/>',
          f'<circle cx="10.5" cy="8" r="3.5" fill="none" stroke="#ffffff" stroke-opacity="0.4"/>')
    return p


def methods_group():
    p = Picture(16)
    diamond(p, 8, 4.5, 4)
    diamond(p, 4, 11.5, 4)
    diamond(p, 12, 11.5, 4)
    return p


def method(badge=None):
    p = Picture(16)
    diamond(p, 8, 8, 6.5)
    if badge:
        add_badge(p, badge())
    return p


def properties_group():
    p = Picture(16)
    card(p, 2.5, 1.5, 13, 9)
    card(p, 0.5, 5.5, 13, 9)
    return p


def prop(badge=None):
    p = Picture(16)
    card(p, 0.5, 3.5, 15, 9)
    if badge:
        add_badge(p, badge())
    return p


def plain_type():
    p = Picture(16)
    box(p, 2.5, 2.5, 11, 11, (ALUMINIUM[0], ALUMINIUM[2], ALUMINIUM[4]), 1)
    p.add(f'<path d="M5,5 H11 V7 H9 V11 H7 V7 H5 Z" fill="{ALUMINIUM[5]}"/>')
    return p


def folder_with(badge):
    p = Picture(16)
    tango(p, "places/folder")
    add_badge(p, badge())
    return p


# Menu pictures of the toolbar.

def menu_panel(p, x, y, w, h, submenu):
    box(p, x, y, w, h, ("#ffffff", ALUMINIUM[0], ALUMINIUM[3]))
    band = p.linear(SKY[0], SKY[1], 0, y + 4, 0, y + 8)
    right = x + w
    p.add(f'<path d="M{x + 2},{y + 3} H{right - 3}" stroke="{ALUMINIUM[3]}"/>',
          f'<rect x="{x + 0.5}" y="{y + 4.5}" width="{w - 1}" height="4" fill="{band}"/>',
          f'<path d="M{x + 2},{y + 6.5} H{right - 4}" stroke="#ffffff"/>',
          f'<path d="M{x + 2},{y + 10.5} H{right - 4}" stroke="{ALUMINIUM[3]}"/>')
    if submenu:
        p.add(f'<polygon points="{right - 3},{y + 5} {right - 1.2},{y + 6.5} {right - 3},{y + 8}" '
              f'fill="#ffffff"/>')


def menu_items():
    p = Picture(16)
    menu_panel(p, 1.5, 1.5, 13, 13, True)
    return p


def new_item():
    p = Picture(16)
    menu_panel(p, 0.5, 3.5, 12, 12, False)
    star(p, 12.5, 3.5)
    return p


def new_sub_item():
    p = Picture(16)
    menu_panel(p, 0.5, 3.5, 10, 12, True)
    box(p, 9.5, 8.5, 6, 7, ("#ffffff", ALUMINIUM[0], ALUMINIUM[3]))
    p.add(f'<path d="M11,11 H14 M11,13 H13.5" stroke="{ALUMINIUM[3]}"/>')
    star(p, 12.5, 3.5)
    return p


# The application and its file type.

PUZZLE = ("M0,5 H5.5 A3,3 0 1 1 10.5,5 H16 V10.5 A3,3 0 1 1 16,15.5 V21 H0 "
          "V15.5 A3,3 0 1 0 0,10.5 Z")


def puzzle(p, x, y, scale, line):
    fill = p.linear(CHAMELEON[0], CHAMELEON[1], 0, 2, 0, 21)
    p.add(f'<g transform="translate({x},{y}) scale({scale})">'
          f'<path d="{PUZZLE}" fill="{fill}" stroke="{CHAMELEON[2]}" '
          f'stroke-width="{line / scale}" stroke-linejoin="round"/>'
          f'<path d="{PUZZLE}" fill="none" stroke="#ffffff" stroke-opacity="0.45" '
          f'stroke-width="{line / scale}" transform="translate(1.6,1.6) scale(0.85)"/></g>')


def shadow(p, cx, cy, rx, ry):
    fill = p.radial(0, 0, 1, [(0, "#000000", 0.35), (1, "#000000", 0)])
    p.add(f'<ellipse cx="0" cy="0" rx="1" ry="1" fill="{fill}" '
          f'transform="translate({cx},{cy}) scale({rx},{ry})"/>')


def send_menu_large(p):
    """A drop-down menu whose highlighted entry opens a submenu: the "Send To" entry."""
    fill = p.linear("#ffffff", ALUMINIUM[1], 0, 4, 0, 41)
    band = p.linear(SKY[0], SKY[1], 0, 19, 0, 27)
    p.add(f'<rect x="3.5" y="3.5" width="30" height="37" rx="1.5" fill="{fill}" '
          f'stroke="{ALUMINIUM[3]}"/>',
          '<rect x="4.5" y="4.5" width="28" height="35" rx="1" fill="none" stroke="#ffffff" '
          'stroke-opacity="0.7"/>',
          f'<path d="M8,10 H25 M8,15 H22" stroke="{ALUMINIUM[3]}" stroke-width="2"/>',
          f'<rect x="5" y="19" width="27" height="8" fill="{band}" stroke="{SKY[2]}"/>',
          '<path d="M8,23 H20" stroke="#ffffff" stroke-width="2"/>',
          '<polygon points="25,20.5 29.5,23 25,25.5" fill="#ffffff"/>',
          f'<path d="M8,31 H20 M8,36 H18" stroke="{ALUMINIUM[3]}" stroke-width="2"/>')


def app_icon():
    p = Picture(48)
    shadow(p, 25, 43.5, 21, 3.5)
    send_menu_large(p)
    puzzle(p, 24, 21, 1.05, 1.0)
    return p


def app_icon_small():
    p = Picture(16)
    menu_panel(p, 0.5, 0.5, 12, 13, True)
    puzzle(p, 7.6, 6.2, 0.4, 1.0)
    return p


def page_large(p):
    fill = p.linear("#ffffff", ALUMINIUM[1], 0, 3, 0, 45)
    p.add(f'<path d="M7.5,2.5 H30.5 L40.5,12.5 V44.5 H7.5 Z" fill="{fill}" '
          f'stroke="{ALUMINIUM[3]}" stroke-linejoin="round"/>',
          '<path d="M8.5,3.5 H30 L39.5,13 V43.5 H8.5 Z" fill="none" stroke="#ffffff" '
          'stroke-opacity="0.8"/>',
          f'<path d="M30.5,2.5 V12.5 H40.5" fill="{ALUMINIUM[1]}" stroke="{ALUMINIUM[3]}" '
          'stroke-linejoin="round"/>',
          f'<path d="M12,9 H26 M12,13 H24" stroke="{ALUMINIUM[2]}" stroke-width="1.5"/>')


def mime_icon():
    p = Picture(48)
    shadow(p, 24, 44.5, 19, 2.5)
    page_large(p)
    puzzle(p, 13, 16.5, 1.1, 1.0)
    return p


def mime_icon_small():
    p = Picture(16)
    fill = p.linear("#ffffff", ALUMINIUM[1], 0, 1, 0, 15)
    p.add(f'<path d="M2.5,0.5 H10.5 L13.5,3.5 V15.5 H2.5 Z" fill="{fill}" '
          f'stroke="{ALUMINIUM[3]}" stroke-linejoin="round"/>',
          f'<path d="M10.5,0.5 V3.5 H13.5" fill="{ALUMINIUM[1]}" stroke="{ALUMINIUM[3]}"/>')
    puzzle(p, 3.7, 4.6, 0.42, 1.0)
    return p


DRAWINGS = {
    "api-classes": classes,
    "api-enums": enums,
    "api-interface": interface,
    "api-methods": methods_group,
    "api-procedure": method,
    "api-function": lambda: method(badge_return),
    "api-properties": properties_group,
    "api-property-readwrite": prop,
    "api-property-readonly": lambda: prop(badge_lock),
    "api-property-writeonly": lambda: prop(badge_pencil),
    "api-param-in": lambda: parameter(["in"], False),
    "api-param-in-optional": lambda: parameter(["in"], True),
    "api-param-var": lambda: parameter(["in", "out"], False),
    "api-param-var-optional": lambda: parameter(["in", "out"], True),
    "api-param-out": lambda: parameter(["out"], False),
    "api-param-out-optional": lambda: parameter(["out"], True),
    "api-constant": constant,
    "api-return-type": lambda: folder_with(badge_return),
    "api-type": plain_type,
    "api-parameters": lambda: folder_with(badge_in),
    "menu-items": menu_items,
    "menu-new-item": new_item,
    "menu-new-sub-item": new_sub_item,
    "app-small": app_icon_small,
    "app": app_icon,
    "mime-small": mime_icon_small,
    "mime": mime_icon,
}
