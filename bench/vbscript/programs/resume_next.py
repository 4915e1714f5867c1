# SPDX-License-Identifier: GPL-3.0-or-later
def run():
    count = 0
    for _ in range(300000):
        try:
            x = "a" - 2  # ("a" * 2 repeats the text in Python)
        except TypeError:
            count += 1
    return count
