# SPDX-License-Identifier: GPL-3.0-or-later
def run():
    total = 0
    for row in range(160):
        y0 = row * 0.0125 - 1.0
        for col in range(240):
            x0 = col * 0.0125 - 2.0
            x = y = 0.0
            n = 0
            while n < 60:
                xx, yy = x * x, y * y
                if xx + yy > 4.0:
                    break
                y = 2.0 * x * y + y0
                x = xx - yy + x0
                n += 1
            total += n
    return total
