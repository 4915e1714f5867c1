# SPDX-License-Identifier: GPL-3.0-or-later
def run():
    x = y = 0
    for i in range(1, 3000001):
        x = (x + i * 7) % 1000003
        y = y + (i // 3) - (i % 5)
    return x + y
