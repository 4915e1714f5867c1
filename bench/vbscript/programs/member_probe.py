# SPDX-License-Identifier: GPL-3.0-or-later
def run():
    d, none = {}, None
    count = 0
    for _ in range(150000):
        try:
            x = d.Missing
        except AttributeError:
            count += 1
        try:
            x = none.Value
        except AttributeError:
            count += 1
    return count
