#!/usr/bin/env python3
"""Prints what a user waits for as a table of ratios, measured in one run.

    bench/realtime/realtime_table.py [--runs 5] BUILD [BUILD ...]

Each BUILD is a build folder of the program (for example an older one beside this
one's, to compare before and after). Every run starts the real-time harness once per
build, one after the other, so each figure and its yardstick come from the same
minutes of the same machine; the table shows the medians of the runs. A store of
19,000 seeded draws is made for each build with its own pentivo-data.
"""

import argparse
import os
import random
import statistics
import subprocess
import sys
import tempfile

BUTTONS = ["frequency", "regression", "conjunction", "overdue", "freqchart", "patterns",
           "skipping", "archives", "entry", "random"]


def make_store(build, folder, csv):
    data = os.path.join(folder, "data")
    os.makedirs(data, exist_ok=True)
    env = dict(os.environ, XDG_DATA_HOME=data, HOME=folder)
    subprocess.run([os.path.join(build, "src/app/pentivo-data"), "import", "--replace", csv],
                   env=env, check=True, stdout=subprocess.DEVNULL)
    for root, _, files in os.walk(data):
        for name in files:
            if name == "draws.lock":
                os.remove(os.path.join(root, name))
    return data


def run_harness(harness, build, reference, store):
    out = subprocess.run(
        [harness, "--program", os.path.join(build, "src/app/pentivo"), "--reference", reference,
         "--store19000", store, "--report", os.path.join(build, "src/app/pentivo-report")],
        check=True, capture_output=True, text=True, timeout=900).stdout
    figures = {}
    for line in out.splitlines():
        name, value = line.split()
        figures[name] = float(value)
    return figures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--harness", default=None,
                        help="the harness binary (default: the last build's)")
    parser.add_argument("builds", nargs="+")
    args = parser.parse_args()
    last = args.builds[-1]
    harness = args.harness or os.path.join(last, "bench/startup/realtime_harness")
    reference = os.path.join(last, "bench/startup/startup_reference")

    work = tempfile.mkdtemp(prefix="pentivo-table-")
    csv = os.path.join(work, "draws19000.csv")
    draws = random.Random(19000)
    with open(csv, "w") as f:
        for _ in range(19000):
            f.write(",".join(map(str, sorted(draws.sample(range(1, 36), 5)))) + "\n")
    stores = [make_store(b, os.path.join(work, "store%d" % i), csv)
              for i, b in enumerate(args.builds)]

    runs = [[] for _ in args.builds]
    for r in range(args.runs):
        for i, build in enumerate(args.builds):
            runs[i].append(run_harness(harness, build, reference, stores[i]))
            print("run %d of %d, %s done" % (r + 1, args.runs, build), file=sys.stderr)

    def med(i, name):
        values = [run[name] for run in runs[i] if name in run and run[name] >= 0]
        return statistics.median(values) if values else float("nan")

    print("| wait | " + " | ".join(args.builds) + " | yardstick | ratio |")
    print("|---|" + "---|" * len(args.builds) + "---|---|")

    def row(label, name, yard_name, yard_label):
        cells = ["%.1f ms" % med(i, name) for i in range(len(args.builds))]
        yards = ["%.1f" % med(i, yard_name) for i in range(len(args.builds))]
        ratios = ["%.2f" % (med(i, name) / med(i, yard_name)) for i in range(len(args.builds))]
        print("| %s | %s | %s: %s ms | %s |" % (label, " | ".join(cells), yard_label,
                                               " / ".join(yards), " / ".join(ratios)))

    row("start to painted main window, delivered history", "start.delivered",
        "start.reference", "minimal Qt program")
    row("start with 19,000 stored draws", "start.19000", "start.reference",
        "minimal Qt program")
    row("  the first start after the store was copied in", "start.19000.first",
        "start.reference", "minimal Qt program")
    cells, yards, ratios = [], [], []
    for i in range(len(args.builds)):
        clicks = [med(i, "click." + b) for b in BUTTONS]
        refs = [med(i, "click.reference." + b) for b in BUTTONS]
        rs = [c / y for c, y in zip(clicks, refs)]
        cells.append("%.1f-%.1f ms" % (min(clicks), max(clicks)))
        yards.append("%.1f-%.1f" % (min(refs), max(refs)))
        ratios.append("%.2f-%.2f" % (min(rs), max(rs)))
    print("| a click that opens a screen (10 buttons) | %s | minimal program's window: %s ms | %s |"
          % (" | ".join(cells), " / ".join(yards), " / ".join(ratios)))
    row("the first Statistics > Chance Check", "chance.first", "click.frequency",
        "Frequency Analyzer's open")
    row("  its first picture (before the lines a worker computes)", "chance.first.shown",
        "click.frequency", "Frequency Analyzer's open")
    row("then \"All Draws\" (whole history), settled", "chance.all", "click.frequency",
        "Frequency Analyzer's open")
    row("  its first picture", "chance.all.shown", "click.frequency",
        "Frequency Analyzer's open")
    row("the first Backtest of Rules, delivered", "backtest.first.delivered", "click.frequency",
        "Frequency Analyzer's open")
    row("the first Backtest of Rules, 19,000 draws", "backtest.first.19000",
        "click.frequency.19000", "Frequency Analyzer's open, 19,000")
    row("a click at scale 3", "click.frequency.scale3", "click.frequency.scale2",
        "the same at scale 2")
    for name, label in (("report.delivered", "`pentivo-report --out DIR`, 820 draws"),
                        ("report.19000", "`pentivo-report --out DIR`, 19,000 draws")):
        print("| %s | %s | | |" % (label, " | ".join("%.0f ms" % med(i, name)
                                                   for i in range(len(args.builds)))))


if __name__ == "__main__":
    main()
