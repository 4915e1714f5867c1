# SPDX-License-Identifier: GPL-3.0-or-later
def quicksort(a, lo, hi):
    i, j = lo, hi
    pivot = a[(lo + hi) // 2]
    while i <= j:
        while a[i] < pivot:
            i += 1
        while a[j] > pivot:
            j -= 1
        if i <= j:
            a[i], a[j] = a[j], a[i]
            i += 1
            j -= 1
    if lo < j:
        quicksort(a, lo, j)
    if i < hi:
        quicksort(a, i, hi)

def run():
    n, seed = 200000, 12345
    data = [0] * n
    for k in range(n):
        seed = (seed * 1103 + 12345) % 65536
        data[k] = seed
    quicksort(data, 0, n - 1)
    return data[0] + data[n - 1]
