#!/usr/bin/env python3
"""Whole-process timing of tarnwick-cli: one small formula, and a 10,000-line batch from
standard input. Each case runs several times; the median wall time (GNU time's own start-up
included, about a millisecond) and the largest peak memory are printed.

    bench/cli_process.py ../build/release/cli/tarnwick-cli [RUNS]
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

SMALL = ["C6H6", "H2O", "CuSO4.5H2O", "(CH3)3COH", "Ph2O",
         "H(Gly)3OH", "NaCl", "C2H5OH", "Fe2(SO4)3", "BocAlaOMe"]


def run(command, stdin_path, runs, folder):
    walls = []
    peak_kib = 0
    report = os.path.join(folder, "time")
    # GNU time forks the program from its own small process: the peak it reads is the
    # program's, not that of this interpreter, which any direct child would inherit.
    timed = ["/usr/bin/time", "-f", "%M", "-o", report] + command
    for _ in range(runs + 1):  # the first run warms the caches and is not counted
        with open(stdin_path, "rb") as stdin:
            start = time.perf_counter()
            status = subprocess.call(timed, stdin=stdin, stdout=subprocess.DEVNULL)
            wall = time.perf_counter() - start
        if status != 0:
            sys.exit(f"{command}: exit status {status}")
        walls.append(wall)
        with open(report) as figures:
            peak_kib = max(peak_kib, int(figures.read().split()[-1]))
    return statistics.median(walls[1:]), peak_kib


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    cli = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 11
    with tempfile.TemporaryDirectory() as folder:
        empty = os.path.join(folder, "empty")
        batch = os.path.join(folder, "batch")
        open(empty, "w").close()
        with open(batch, "w") as out:
            out.write("".join(SMALL[i % len(SMALL)] + "\n" for i in range(10000)))
        cases = [("C6H6", [cli, "C6H6"], empty),
                 ("10,000 lines", [cli], batch)]
        print(f"{runs} runs each, load average {os.getloadavg()[0]:.2f}, {os.cpu_count()} cores")
        for name, command, stdin_path in cases:
            wall, peak = run(command, stdin_path, runs, folder)
            print(f"{name:14} median {wall * 1000:8.1f} ms   peak {peak / 1024:6.1f} MiB")


if __name__ == "__main__":
    main()
