# SPDX-License-Identifier: GPL-3.0-or-later
def fib(n):
    if n < 2:
        return n
    return fib(n - 1) + fib(n - 2)

def run():
    return fib(30)
