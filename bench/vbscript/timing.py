# SPDX-License-Identifier: GPL-3.0-or-later
# python3 timing.py PROGRAM.py: the best CPU milliseconds of five calls of its run(), the least
# disturbed by other work on the machine.
import runpy
import sys
import time

run = runpy.run_path(sys.argv[1])["run"]
best, result = float("inf"), None
for _ in range(5):
    start = time.process_time()
    result = run()
    best = min(best, time.process_time() - start)
print("%.1f %s" % (best * 1000, result))
