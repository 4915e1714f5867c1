# SPDX-License-Identifier: GPL-3.0-or-later
def run():
    words = ["word" + str(i % 97) for i in range(5000)]
    total = 0
    for _ in range(150):
        s = " ".join(words)
        s = s.replace("word1", "WORD1")
        parts = s.split(" ")
        total += len(parts)
        p = 0
        while True:
            p = s.find("word42", p)
            if p < 0:
                break
            total += 1
            p += 1
        total += len(s.upper()) + len(s[99:99 + 20000])
    return total
