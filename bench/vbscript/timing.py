# SPDX-License-Identifier: GPL-3.0-or-later
# python3 timing.py PROGRAM.py: the mean milliseconds of three calls of its run().
import runpy
import sys
import time

run = runpy.run_path(sys.argv[1])["run"]
total, result = 0.0, None
for _ in range(3):
    start = time.process_time()
    result = run()
    total += time.process_time() - start
print("%.1f %s" % (total / 3 * 1000, result))
