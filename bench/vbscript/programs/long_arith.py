# SPDX-License-Identifier: GPL-3.0-or-later
def run():
    h = s = 0
    for i in range(1, 5000001):
        h = (h * 31 + i) % 1000003
        s = (s + h * 3 + 7 - i % 7) % 1000000007
    return h + s
