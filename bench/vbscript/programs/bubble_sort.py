# SPDX-License-Identifier: GPL-3.0-or-later
def run():
    n, seed = 2000, 12345
    a = [0] * n
    for i in range(n):
        seed = (seed * 1103 + 12345) % 65536
        a[i] = seed
    for i in range(n - 1, 0, -1):
        for j in range(i):
            if a[j] > a[j + 1]:
                a[j], a[j + 1] = a[j + 1], a[j]
    return a[0] + a[n - 1]
