#!/usr/bin/env python3
"""Runs the bench binaries of a build and prints every figure in microseconds and as
a ratio to the PhysicalClear of the same binary and run: the median of the
repetitions, and their least, which a machine busy with other work disturbs least.

With --budget it also checks the paint budget the README states: every whole paint
(`Paint...`) within 6 clears and every in-place refresh (`Refresh...`) within 1, by the
least of the repetitions; it names each figure over its budget and exits with 1.

usage: bench/clears.py BUILD_DIR [--repetitions N] [--min-time S] [--filter REGEX]
                       [--skip NAMES] [--markdown] [--budget]
"""

import argparse
import json
import pathlib
import statistics
import subprocess
import sys

# The most a figure may cost, in clears, by the first word of its name.
BUDGET = {"Paint": 6.0, "Refresh": 1.0}


def run(binary, repetitions, pattern, min_time):
    # The yardstick always runs, whatever the filter, or there is nothing to divide by.
    wanted = f"PhysicalClear|{pattern}" if pattern else "."
    out = subprocess.run(
        [str(binary), "--benchmark_format=json", f"--benchmark_filter={wanted}",
         f"--benchmark_repetitions={repetitions}", f"--benchmark_min_time={min_time}"],
        check=True, capture_output=True, text=True).stdout
    times = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("run_type") == "aggregate":
            continue
        scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}[b["time_unit"]]
        times.setdefault(b["run_name"], []).append(b["real_time"] * scale)
    return {name: (statistics.median(t), min(t)) for name, t in times.items()}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--repetitions", type=int, default=9)
    parser.add_argument("--min-time", type=float, default=0.1, help="seconds per repetition")
    parser.add_argument("--filter", default="")
    parser.add_argument("--markdown", action="store_true")
    parser.add_argument("--skip", default="store", help="comma-separated binaries to leave out")
    parser.add_argument("--budget", action="store_true",
                        help="exit with 1 when a paint or refresh is over its budget")
    args = parser.parse_args()
    skip = {f"bench_{s}_bench" for s in args.skip.split(",") if s}
    rows = []
    for binary in sorted(pathlib.Path(args.build, "bench").glob("bench_*")):
        if binary.name in skip or not binary.is_file():
            continue
        figures = run(binary, args.repetitions, args.filter, args.min_time)
        clear = figures.pop("PhysicalClear", None)
        if not clear:
            print(f"{binary.name}: no PhysicalClear", file=sys.stderr)
            continue
        rows.append((binary.name, "PhysicalClear", clear[0], 1.0, clear[1], 1.0))
        for name, (median, least) in figures.items():
            rows.append((binary.name, name, median, median / clear[0], least, least / clear[1]))
    if args.markdown:
        print("| binary | bench | median µs | clears | least µs | clears |")
        print("|---|---|---|---|---|---|")
        fmt = "| {} | {} | {:.1f} | {:.2f} | {:.1f} | {:.2f} |"
    else:
        print(f"{'binary':28} {'bench':36} {'median µs':>10} {'clears':>7} {'least µs':>10} {'clears':>7}")
        fmt = "{:28} {:36} {:10.1f} {:7.2f} {:10.1f} {:7.2f}"
    for r in rows:
        print(fmt.format(*r))
    if args.budget:
        over = [(b, n, least, limit) for b, n, _, _, _, least in rows
                for word, limit in BUDGET.items() if n.startswith(word) and least > limit]
        for binary, name, least, limit in over:
            print(f"over budget: {binary} {name} takes {least:.2f} clears, at most {limit:g}",
                  file=sys.stderr)
        checked = sum(1 for r in rows if r[1].startswith(tuple(BUDGET)))
        if not checked:
            print("no paint or refresh was measured", file=sys.stderr)
            sys.exit(1)
        if over:
            sys.exit(1)
        print(f"all {checked} paints and refreshes within budget")


if __name__ == "__main__":
    main()
