#!/usr/bin/python3
"""Writes a 16 x 16, 24-bit Windows bitmap of two colours (a picture for the tests to add)."""

import struct
import sys

SIZE = 16
rows = b"".join(
    b"".join(b"\x00\x80\xff" if (x // 4 + y // 4) % 2 else b"\xff\xff\xff" for x in range(SIZE))
    for y in range(SIZE))
header = struct.pack("<2sIHHI", b"BM", 54 + len(rows), 0, 0, 54)
info = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
with open(sys.argv[1], "wb") as out:
    out.write(header + info + rows)
