#!/usr/bin/env python3
"""Runs the bench binaries of a build and prints every figure in microseconds and as
a ratio to the PhysicalClear of the same binary and run.

usage: bench/clears.py BUILD_DIR [--repetitions N] [--min-time S] [--filter REGEX] [--markdown]
"""

import argparse
import json
import pathlib
import subprocess
import sys


def run(binary, repetitions, pattern, min_time):
    # The yardstick always runs, whatever the filter, or there is nothing to divide by.
    wanted = f"PhysicalClear|{pattern}" if pattern else "."
    out = subprocess.run(
        [str(binary), "--benchmark_format=json", f"--benchmark_filter={wanted}",
         f"--benchmark_repetitions={repetitions}", f"--benchmark_min_time={min_time}",
         "--benchmark_report_aggregates_only=true"],
        check=True, capture_output=True, text=True).stdout
    medians = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("aggregate_name") not in ("median", None):
            continue
        scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}[b["time_unit"]]
        medians[b["run_name"]] = b["real_time"] * scale
    return medians


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--repetitions", type=int, default=5)
    parser.add_argument("--min-time", type=float, default=0.2, help="seconds per repetition")
    parser.add_argument("--filter", default="")
    parser.add_argument("--markdown", action="store_true")
    parser.add_argument("--skip", default="store", help="comma-separated binaries to leave out")
    args = parser.parse_args()
    skip = {f"bench_{s}_bench" for s in args.skip.split(",") if s}
    rows = []
    for binary in sorted(pathlib.Path(args.build, "bench").glob("bench_*")):
        if binary.name in skip or not binary.is_file():
            continue
        medians = run(binary, args.repetitions, args.filter, args.min_time)
        clear = medians.pop("PhysicalClear", None)
        if not clear:
            print(f"{binary.name}: no PhysicalClear", file=sys.stderr)
            continue
        rows.append((binary.name, "PhysicalClear", clear, 1.0))
        for name, us in medians.items():
            rows.append((binary.name, name, us, us / clear))
    fmt = "| {} | {} | {:.2f} | {:.2f} |" if args.markdown else "{:28} {:44} {:12.2f} {:8.2f}"
    if args.markdown:
        print("| binary | bench | µs | clears |\n|---|---|---|---|")
    for r in rows:
        print(fmt.format(*r))


if __name__ == "__main__":
    main()
