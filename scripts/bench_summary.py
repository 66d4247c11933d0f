#!/usr/bin/env python3
"""Sums up per-puzzle benchmark runs: median and slowest CPU time and each counter per set of puzzles."""
# Usage: build/bench/model_bench --benchmark_filter=Solve --benchmark_format=json | scripts/bench_summary.py
# A set is a benchmark name without its last part (the puzzle number or file), so BM_SolveMinimal/side:15
# and BM_SolveExample/15x15 each give one line.
import json
import statistics
import sys


def main():
    data = json.load(open(sys.argv[1]) if len(sys.argv) > 1 else sys.stdin)
    sets = {}
    for run in data["benchmarks"]:
        if run.get("run_type") != "iteration" or run.get("error_occurred"):
            continue
        parts = run["name"].split("/")
        name = "/".join(parts[:-1]) if len(parts) > 1 else parts[0]
        sets.setdefault(name, []).append(run)
    for name, runs in sets.items():
        unit = runs[0]["time_unit"]
        times = sorted(r["cpu_time"] for r in runs)
        slowest = max(runs, key=lambda r: r["cpu_time"])["name"].split("/")[-1]
        line = f"{name}: {len(runs)} runs, median {statistics.median(times):.1f} {unit}, slowest {times[-1]:.1f} {unit} ({slowest})"
        for counter in ("nodes", "givens"):
            values = [r[counter] for r in runs if counter in r]
            if values:
                line += f", {counter} median {statistics.median(values):.0f} max {max(values):.0f}"
        print(line)


if __name__ == "__main__":
    main()
