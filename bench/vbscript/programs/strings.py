# SPDX-License-Identifier: GPL-3.0-or-later
def run():
    s = ""
    for i in range(1, 300001):
        s += "ab" + str(i % 10)
    return len(s)
