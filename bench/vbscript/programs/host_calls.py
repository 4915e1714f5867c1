# SPDX-License-Identifier: GPL-3.0-or-later
class Host:
    def __init__(self):
        self.value = 0

    def add(self, n):
        self.value += n

def run():
    host = Host()
    for i in range(1000000):
        host.add(1)
    return host.value
