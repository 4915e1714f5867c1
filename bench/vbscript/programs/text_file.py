# SPDX-License-Identifier: GPL-3.0-or-later
import os


def run():
    path = os.environ["RV_BENCH_TEXT"]
    n = 0
    with open(path, encoding="cp1252", newline="") as source, \
            open(path + ".copy", "w", encoding="cp1252", newline="") as copy:
        for line in source:
            copy.write(line)
            n += 1
    return n
