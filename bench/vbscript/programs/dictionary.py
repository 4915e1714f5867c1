# SPDX-License-Identifier: GPL-3.0-or-later
def run():
    d = {}
    for i in range(1, 100001):
        k = "k" + str(i)
        if k not in d:
            d[k] = i
    for i in range(1, 200001):
        k = "k" + str(i % 100000 + 1)
        d[k] = d[k] + 1
    total = 0
    for k in d.keys():
        total += d[k]
    return total + len(d)
