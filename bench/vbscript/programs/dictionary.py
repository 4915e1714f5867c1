def run():
    d = {}
    for i in range(1, 100001):
        d["k" + str(i)] = i
    total = 0
    for i in range(1, 200001):
        k = "k" + str(i)
        if k in d:
            total += d[k]
    return total + len(d)
