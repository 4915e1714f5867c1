# SPDX-License-Identifier: GPL-3.0-or-later
class Vec:
    def __init__(self):
        self._x = self._y = 0

    @property
    def x(self):
        return self._x

    @x.setter
    def x(self, v):
        self._x = v

    @property
    def y(self):
        return self._y

    @y.setter
    def y(self, v):
        self._y = v

    def dot(self, other):
        return self._x * other.x + self._y * other.y


def run():
    n = 1000
    items = [Vec() for _ in range(n)]
    for i in range(n):
        items[i].x = i % 17
        items[i].y = i % 23
    total = 0
    for _ in range(200):
        for i in range(n - 1):
            v = items[i]
            v.x = (v.x + 1) % 50
            total += v.dot(items[i + 1])
    return total
