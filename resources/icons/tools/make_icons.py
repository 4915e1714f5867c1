#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Renders every picture under resources/icons and writes its README.

    python3 resources/icons/tools/make_icons.py [--tango DIR]

DIR is the unpacked Debian package tango-icon-theme (the folder that holds usr/share/icons/Tango);
without it the package is fetched with apt-get download into a scratch folder. Needs
rsvg-convert (Debian package librsvg2-bin). The build itself needs none of this: the rendered
files are part of the source tree.
"""

import argparse
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

from drawings import DRAWINGS

ICONS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

# index, what the picture stands for, source ("tango:<context>/<name>" or "drawn:<name>").
# Entries marked "spare" are used by no command today; they hold pictures that fit commands an
# editor of this kind offers, so that the list has no blanks.
TOOLBAR = [
    (0, "Copy", "tango:actions/edit-copy"),
    (1, "Cut", "tango:actions/edit-cut"),
    (2, "Find...", "tango:actions/edit-find"),
    (3, "Go To...", "tango:actions/go-jump"),
    (4, "Paste", "tango:actions/edit-paste"),
    (5, "spare: Redo", "tango:actions/edit-redo"),
    (6, "Replace...", "tango:actions/edit-find-replace"),
    (7, "Undo", "tango:actions/edit-undo"),
    (8, "Close", "tango:actions/process-stop"),
    (9, "New", "tango:actions/document-new"),
    (10, "Open...; \"Add...\" of the menu images", "tango:actions/document-open"),
    (11, "spare: Print", "tango:actions/document-print"),
    (12, "spare: Print Preview", "tango:actions/document-print-preview"),
    (13, "spare: Help", "tango:apps/help-browser"),
    (14, "spare: Information", "tango:status/dialog-information"),
    (15, "spare: Refresh", "tango:actions/view-refresh"),
    (16, "Delete Item; \"Delete\" of the menu images", "tango:actions/edit-delete"),
    (17, "spare: Add", "tango:actions/list-add"),
    (18, "New Item", "drawn:menu-new-item"),
    (19, "spare: Run", "tango:actions/media-playback-start"),
    (20, "spare: Script console", "tango:apps/utilities-terminal"),
    (21, "spare: Save As", "tango:actions/document-save-as"),
    (22, "spare: Exit", "tango:actions/system-log-out"),
    (23, "spare: Select All", "tango:actions/edit-select-all"),
    (24, "Plug In Properties", "tango:actions/document-properties"),
    (25, "spare: Remove", "tango:actions/list-remove"),
    (26, "spare: Show Errors", "tango:status/dialog-warning"),
    (27, "spare: Send To", "tango:actions/go-next"),
    (28, "Plug In Script Code Preview; Plug In Global Script", "tango:mimetypes/text-x-script"),
    (29, "spare: Settings", "tango:categories/preferences-system"),
    (30, "spare: Plug-ins folder", "tango:places/folder"),
    (31, "spare: Host application", "tango:devices/computer"),
    (32, "spare: Clear", "tango:actions/edit-clear"),
    (33, "Save; \"Export...\" of the menu images", "tango:actions/document-save"),
    (34, "Demote Item", "tango:actions/format-indent-more"),
    (35, "Move Down (items and menu images)", "tango:actions/go-down"),
    (36, "Move Up (items and menu images)", "tango:actions/go-up"),
    (37, "Promote Item", "tango:actions/format-indent-less"),
    (38, "New Sub Item", "drawn:menu-new-sub-item"),
    (39, "Menu Items (the view and every item node of the shortcut list)", "drawn:menu-items"),
    (40, "Menu Images", "tango:mimetypes/image-x-generic"),
    (41, "Scripting Object Model Descriptions", "tango:mimetypes/x-office-address-book"),
]

MENU = [
    (0, "mail recipient", "tango:actions/mail-forward"),
    (1, "folder", "tango:places/folder"),
    (2, "printer", "tango:devices/printer"),
]

APITREE = [
    (0, "library", "tango:mimetypes/package-x-generic"),
    (1, "\"Objects\" group, classes", "drawn:api-classes"),
    (2, "\"Enums\" group, enumerations, enumeration types", "drawn:api-enums"),
    (3, "\"Interfaces\" group, interfaces, interface types", "drawn:api-interface"),
    (4, "\"Methods\" group, methods of another kind", "drawn:api-methods"),
    (5, "procedure", "drawn:api-procedure"),
    (6, "function", "drawn:api-function"),
    (7, "\"Properties\" group, properties of another access", "drawn:api-properties"),
    (8, "read-write property", "drawn:api-property-readwrite"),
    (9, "read-only property", "drawn:api-property-readonly"),
    (10, "write-only property", "drawn:api-property-writeonly"),
    (11, "in parameter", "drawn:api-param-in"),
    (12, "optional in parameter", "drawn:api-param-in-optional"),
    (13, "var parameter (in and out)", "drawn:api-param-var"),
    (14, "optional var parameter", "drawn:api-param-var-optional"),
    (15, "out parameter", "drawn:api-param-out"),
    (16, "optional out parameter", "drawn:api-param-out-optional"),
    (17, "enumeration constant", "drawn:api-constant"),
    (18, "\"Return Type\" header", "drawn:api-return-type"),
    (19, "plain type", "drawn:api-type"),
    (20, "\"Parameters\" header", "drawn:api-parameters"),
]

HICOLOR_SIZES = [16, 32, 48, 64, 128, 256]
HICOLOR = [("apps", "com.corvell.rvplgedit", "app"),
           ("mimetypes", "application-x-rvplg", "mime")]

# The menu pictures end up in a masked image list (a pixel is either drawn or transparent), so
# their soft edges are settled here against the light grey of a menu.
MENU_BACKGROUND = (0xF0, 0xF0, 0xF0)


class Renderer:
    def __init__(self, tango_root, scratch):
        self.scratch = scratch
        self.tango = os.path.join(tango_root, "usr/share/icons/Tango")

    def tango_png(self, name, size):
        return os.path.join(self.tango, f"{size}x{size}", name + ".png")

    def svg(self, text, size, out):
        """Renders an SVG; Tango bitmaps it refers to are taken at the size being rendered."""
        # rsvg-convert reads only files at or below the folder of the SVG, so the bitmaps are
        # copied next to it.
        for name in set(re.findall(r"@TANGO@/([\w/-]+)\.png", text)):
            copy = os.path.join(self.scratch, "tango", name + ".png")
            os.makedirs(os.path.dirname(copy), exist_ok=True)
            shutil.copyfile(self.tango_png(name, size), copy)
        path = os.path.join(self.scratch, "picture.svg")
        with open(path, "w") as f:
            f.write(text.replace("@TANGO@", "tango"))
        os.makedirs(os.path.dirname(out), exist_ok=True)
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", out, path],
                       check=True)

    def source(self, source, size, out):
        kind, name = source.split(":", 1)
        os.makedirs(os.path.dirname(out), exist_ok=True)
        if kind == "tango":
            shutil.copyfile(self.tango_png(name, size), out)
        else:
            self.svg(DRAWINGS[name]().svg(), size, out)


def read_rgba(path):
    """Pixels of an 8-bit RGBA PNG (what rsvg-convert writes) as rows of bytearrays."""
    data = open(path, "rb").read()
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if (depth, colour, body[12]) != (8, 6, 0):
                sys.exit(f"{path}: expected a non-interlaced 8-bit RGBA PNG")
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, stride, rows, prev = zlib.decompress(idat), width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b = prev[i]
            c = prev[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, rows


def write_rgba(path, width, height, rows):
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    raw = b"".join(b"\0" + bytes(r) for r in rows)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def hard_mask(path):
    """Each pixel becomes either opaque (blended onto the menu grey) or fully transparent."""
    width, height, rows = read_rgba(path)
    for row in rows:
        for x in range(width):
            r, g, b, a = row[4 * x:4 * x + 4]
            if a < 128:
                row[4 * x:4 * x + 4] = bytes(4)
            else:
                mix = [(c * a + bg * (255 - a)) // 255 for c, bg in zip((r, g, b), MENU_BACKGROUND)]
                row[4 * x:4 * x + 4] = bytes(mix + [255])
    write_rgba(path, width, height, rows)


def render_list(renderer, folder, table, digits):
    for index, _, source in table:
        base = os.path.join(ICONS, folder, f"{index:0{digits}d}")
        renderer.source(source, 16, base + ".png")
        renderer.source(source, 32, base + "@2x.png")
        if folder == "menu":
            hard_mask(base + ".png")
            hard_mask(base + "@2x.png")


def render_hicolor(renderer):
    for context, name, drawing in HICOLOR:
        scalable = os.path.join(ICONS, "hicolor", "scalable", context, name + ".svg")
        os.makedirs(os.path.dirname(scalable), exist_ok=True)
        with open(scalable, "w") as f:
            f.write(DRAWINGS[drawing]().svg())
        small = DRAWINGS[drawing + "-small"]().svg()
        for size in HICOLOR_SIZES:
            out = os.path.join(ICONS, "hicolor", f"{size}x{size}", context, name + ".png")
            if size <= 32:
                renderer.svg(small, size, out)
            else:
                renderer.svg(open(scalable).read(), size, out)


def source_text(source):
    kind, name = source.split(":", 1)
    if kind == "tango":
        return f"Tango `{name}.png` (16x16 and 32x32)"
    text = f"drawn: `{name}` in `tools/drawings.py`"
    bases = sorted(set(re.findall(r"@TANGO@/([\w/-]+\.png)", DRAWINGS[name]().svg())))
    return text + "".join(f", over Tango `{base}`" for base in bases)


def table_text(table, digits):
    lines = ["| index | stands for | picture |", "|---|---|---|"]
    lines += [f"| {i:0{digits}d} | {meaning} | {source_text(src)} |" for i, meaning, src in table]
    return "\n".join(lines)


README = """# Artwork of the editor

Every picture here comes from the Tango icon theme as packaged by Debian 12
(`tango-icon-theme` 0.8.90), which is in the public domain (its copyright file is
`COPYING.tango`), or is drawn by us in the Tango palette (`tools/drawings.py`), and then is ours.
Tango's own 16x16 and 32x32 bitmaps are copied unchanged for the 1x and the @2x file, so both are
hand-tuned and sharp. Drawn pictures use a 16 by 16 grid and are rendered at 16 and 32 pixels.

`tools/make_icons.py` renders every file and writes this README; the build only reads the
results. The CMake target `rv_artwork` puts them into the Qt resources under `:/icons/`, so that
`QIcon(":/icons/toolbar/09.png")` takes `09@2x.png` on a high-density screen; `icons/artwork.h`
gives the paths by index. To look them all over, build `rv_artwork_contact_sheet` and run it with
the name of a PNG file to write: it draws every picture at 1x and 2x, magnified and at real size.

## `toolbar/`: the main window's image list (`ImageList_Main`), 42 entries

{toolbar}

## `menu/`: the three built-in menu images (`ImageList_Menu`) of every new plug-in

Each pixel is either opaque or transparent (soft edges are settled against a menu's light grey),
as a masked image list keeps them, and the top-left pixel is transparent.

{menu}

## `apitree/`: the nodes of the scripting object model tree, 21 entries

Colours follow the kind: classes orange, enumerations yellow, interfaces blue, methods purple,
properties green-labelled cards, parameters green (in) and orange (out) arrows at the method's
edge, drawn hollow when optional. A group node shows several of its members; a badge marks a
detail (return value, read only, write only); the two header nodes are folders with a badge.

{apitree}

## `hicolor/`: desktop installation

| file | picture |
|---|---|
| `hicolor/scalable/apps/com.corvell.rvplgedit.svg` | drawn: `app` (a drop-down menu whose highlighted entry opens a submenu, and a plug-in puzzle piece) |
| `hicolor/scalable/mimetypes/application-x-rvplg.svg` | drawn: `mime` (a page with the puzzle piece) |
| `hicolor/{{16x16,32x32}}/*/*.png` | drawn: `app-small`, `mime-small` (the same pictures simplified for small sizes) |
| `hicolor/{{48x48,64x64,128x128,256x256}}/*/*.png` | rendered from the scalable SVGs |

In the resources the application icon also stands as `:/icons/app/rvplgedit.svg`,
`:/icons/app/rvplgedit-<size>.png` and the file-type icon as `:/icons/app/application-x-rvplg.svg`.
"""


def write_readme():
    with open(os.path.join(ICONS, "README.md"), "w") as f:
        f.write(README.format(toolbar=table_text(TOOLBAR, 2), menu=table_text(MENU, 1),
                              apitree=table_text(APITREE, 2)))


def fetch_tango(scratch):
    subprocess.run(["apt-get", "download", "tango-icon-theme"], cwd=scratch, check=True)
    deb = next(f for f in os.listdir(scratch) if f.endswith(".deb"))
    root = os.path.join(scratch, "tango-deb")
    subprocess.run(["dpkg-deb", "-x", os.path.join(scratch, deb), root], check=True)
    return root


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--tango", help="unpacked tango-icon-theme package")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as scratch:
        root = os.path.abspath(args.tango) if args.tango else fetch_tango(scratch)
        shutil.copyfile(os.path.join(root, "usr/share/doc/tango-icon-theme/copyright"),
                        os.path.join(ICONS, "COPYING.tango"))
        renderer = Renderer(root, scratch)
        render_list(renderer, "toolbar", TOOLBAR, 2)
        render_list(renderer, "menu", MENU, 1)
        render_list(renderer, "apitree", APITREE, 2)
        render_hicolor(renderer)
    write_readme()


if __name__ == "__main__":
    main()
