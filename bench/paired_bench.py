#!/usr/bin/env python3
"""One benchmark program of this tree against the same program of an older commit.

The older commit is checked out in a worktree of its own (BASE_DIR, made when
missing), this tree's bench/ sources are copied over its bench/ so that both
programs measure the same things, and both are built the way the benchmarks
are built (Release, -DKETTREL_BENCH=ON). Then the two run in turn, older and
this tree, round after round, each pinned to one core: on a busy machine the
noise of a moment falls on both sides of a round, and the ratio of each round
says more than the ratio of two separate runs.

For each benchmark it prints, per round, this tree's median time over the
older one's (real and CPU time), then the median ratio and its spread.

Usage: bench/paired_bench.py --base COMMIT --base-dir DIR [--rounds N]
           [--repetitions N] [--min-time S] [--cpu N] [--filter REGEX] [--within A/B]...
           BENCH [BENCH...]
e.g.   bench/paired_bench.py --base v1.7 --base-dir ../kettrel-base \\
           session_finalize_bench database_load_bench
"""

import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = "build-bench"


def build(tree, benches):
    targets = []
    for bench in benches:
        targets += ["--target", bench]
    subprocess.run([os.path.join(tree, "scripts/build"), *targets, BUILD, "-DKETTREL_BENCH=ON",
                    "-DKETTREL_FUZZ_SEEDS=OFF", "-DCMAKE_BUILD_TYPE=Release"], check=True, cwd=tree)


def prepare_base(commit, base_dir):
    if not os.path.isdir(base_dir):
        subprocess.run(["git", "-C", HERE, "worktree", "add", "--detach", base_dir, commit], check=True)
    # The same measurements on both sides: this tree's bench sources.
    for name in os.listdir(os.path.join(HERE, "bench")):
        source = os.path.join(HERE, "bench", name)
        if os.path.isfile(source):
            shutil.copy2(source, os.path.join(base_dir, "bench", name))


def run(tree, bench, args):
    """{benchmark name: (median real time, median CPU time, median page faults per iteration or None)},
    times in ms."""
    # The figures go to a file; the program prints as it does when run by
    # hand, so that a paired run is the run one makes by hand.
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        command = [os.path.join(tree, BUILD, "bench", bench), f"--benchmark_out={out.name}",
                   "--benchmark_out_format=json", f"--benchmark_repetitions={args.repetitions}",
                   "--benchmark_report_aggregates_only=true"]
        if args.min_time:
            command.append(f"--benchmark_min_time={args.min_time}")
        if args.filter:
            command.append(f"--benchmark_filter={args.filter}")
        if args.cpu is not None and shutil.which("taskset"):
            command = ["taskset", "-c", str(args.cpu), *command]
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
        report = json.load(out)
    times = {}
    for entry in report["benchmarks"]:
        if entry.get("aggregate_name") != "median":
            continue
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[entry["time_unit"]]
        times[entry["run_name"]] = (entry["real_time"] * scale, entry["cpu_time"] * scale, entry.get("faults"))
    return times


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--base", required=True, help="the older commit")
    parser.add_argument("--base-dir", required=True, help="its worktree (made when missing)")
    parser.add_argument("--rounds", type=int, default=10)
    parser.add_argument("--repetitions", type=int, default=3, help="of each benchmark in each run")
    parser.add_argument("--cpu", type=int, default=None, help="the core both run on")
    parser.add_argument("--filter", default=None)
    parser.add_argument("--min-time", default=None, help="seconds each repetition runs at least")
    parser.add_argument("--within", action="append", default=[], metavar="A/B",
                        help="also the ratio of benchmark A to benchmark B of one program, each round")
    parser.add_argument("--no-build", action="store_true")
    parser.add_argument("benches", nargs="+")
    args = parser.parse_args()

    base_dir = os.path.abspath(args.base_dir)
    if not args.no_build:
        prepare_base(args.base, base_dir)
        build(base_dir, args.benches)
        build(HERE, args.benches)

    for bench in args.benches:
        rounds = []
        for number in range(args.rounds):
            # The order within a round alternates, so that neither side
            # always runs on a machine warmed by the other.
            sides = [("base", base_dir), ("this", HERE)]
            if number % 2:
                sides.reverse()
            result = {side: run(tree, bench, args) for side, tree in sides}
            rounds.append(result)
            print(f"{bench} round {number + 1}/{args.rounds} done", file=sys.stderr)
        report(bench, args, rounds)


def spread(ratios):
    return (f"median {statistics.median(ratios):.2f} (min {min(ratios):.2f}, max {max(ratios):.2f}); rounds "
            + " ".join(f"{ratio:.2f}" for ratio in ratios))


def report(bench, args, rounds):
    print(f"\n{bench}: this tree over {args.base}, {args.rounds} rounds, each the median of {args.repetitions}")
    names = [name for name in rounds[0]["this"] if all(name in r["base"] for r in rounds)]
    for name in names:
        for kind, index in (("real", 0), ("cpu", 1)):
            ratios = [r["this"][name][index] / r["base"][name][index] for r in rounds]
            this_ms = statistics.median(r["this"][name][index] for r in rounds)
            base_ms = statistics.median(r["base"][name][index] for r in rounds)
            print(f"  {name} {kind} {this_ms:.2f} ms over {base_ms:.2f} ms: {spread(ratios)}")
        # A benchmark that counts its page faults: hundreds per iteration on
        # one side mean that side measured its memory coming fresh from the
        # system, not its code, and the ratios above compare the two.
        faults = {side: [r[side][name][2] for r in rounds if r[side][name][2] is not None] for side in ("base", "this")}
        if faults["base"] and faults["this"]:
            print(f"  {name} page faults per iteration: this {statistics.median(faults['this']):.0f}, "
                  f"base {statistics.median(faults['base']):.0f}")
    # One benchmark against another of the same program, round by round.
    for pair in args.within:
        a, b = pair.split("/")
        for side in ("base", "this"):
            if all(a in r[side] and b in r[side] for r in rounds):
                for kind, index in (("real", 0), ("cpu", 1)):
                    ratios = [r[side][a][index] / r[side][b][index] for r in rounds]
                    print(f"  {side}: {a} over {b} {kind}: {spread(ratios)}")


if __name__ == "__main__":
    main()
