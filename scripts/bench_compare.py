#!/usr/bin/env python3
"""Compares the benchmarks of this tree with those of another commit, side by side.

    scripts/bench_compare.py BASE [--filter REGEX] [--rounds N] [--min-time SECONDS]

BASE is checked out in a work tree of its own under build/bench-base/<commit>, and both trees
get a release build of the benchmark program (this tree's in build/release, BASE's in its work
tree's build/release). By default BASE is built with this tree's benchmark sources (bench/), so
that a benchmark added with a change measures the old code too; --base-bench keeps BASE's own.
When this tree's benchmarks do not compile against BASE, BASE's own are used, with a warning.

The two programs then run in turn, round after round (A B, B A, A B, ...: a drift of the machine's
load falls on both alike), each round with the same filter and one measurement of each benchmark.
For each benchmark the table shows the median time of either side, the ratio of the medians
(this tree / BASE: below 1 is faster) and the spread of the per-round ratios (their lower and upper
quartiles). A benchmark whose quartiles both lie on one side of 1 has moved beyond the noise of
the run: it is marked "faster" or "SLOWER". Benchmarks that report counters (a painted area, say)
show this tree's and BASE's values under the table.
"""
import argparse
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ENV = dict(os.environ, QT_QPA_PLATFORM="offscreen",
           DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent/kelvaro-no-bus")


def run(cmd, cwd=None, check=True, quiet=False):
    if not quiet:
        print("+ " + " ".join(cmd), file=sys.stderr, flush=True)
    return subprocess.run(cmd, cwd=cwd, check=check, env=ENV,
                          stdout=subprocess.PIPE if quiet else None,
                          stderr=subprocess.STDOUT if quiet else None, text=True)


def git(*args):
    return subprocess.run(["git", *args], cwd=ROOT, check=True, stdout=subprocess.PIPE,
                          text=True).stdout.strip()


def base_tree(rev):
    """The work tree of BASE, made (or reset) under build/bench-base."""
    commit = git("rev-parse", "--verify", rev + "^{commit}")
    tree = os.path.join(ROOT, "build", "bench-base", commit[:12])
    if not os.path.isdir(os.path.join(tree, ".git")) and not os.path.isfile(
            os.path.join(tree, ".git")):
        os.makedirs(os.path.dirname(tree), exist_ok=True)
        git("worktree", "prune")
        git("worktree", "add", "--detach", tree, commit)
    # Whatever an earlier run laid over the benchmark sources goes back to BASE's own.
    subprocess.run(["git", "checkout", "--force", "--detach", commit], cwd=tree, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    subprocess.run(["git", "clean", "-fdq", "bench"], cwd=tree, check=True)
    return commit, tree


def build(src, jobs):
    # Paths relative to each tree: a file that BASE and this tree share compiles once in ccache.
    ENV["CCACHE_BASEDIR"] = src
    out = os.path.join(src, "build", "release")
    if not os.path.isfile(os.path.join(out, "CMakeCache.txt")):
        run(["cmake", "-S", src, "-B", out, "-DCMAKE_BUILD_TYPE=Release", "-DKV_TESTS=OFF",
             "-DKV_BENCH=ON"], quiet=True)
    r = run(["cmake", "--build", out, "-j", str(jobs), "--target", "kv_bench"], check=False,
            quiet=True)
    if r.returncode != 0:
        return None, r.stdout
    return out, ""


def lay_bench_sources(tree):
    dst = os.path.join(tree, "bench")
    shutil.rmtree(dst, ignore_errors=True)
    shutil.copytree(os.path.join(ROOT, "bench"), dst)


def run_once(build_dir, bench_filter, min_time):
    with tempfile.NamedTemporaryFile(suffix=".json", delete=False) as f:
        out = f.name
    try:
        cmd = [os.path.join(build_dir, "bench", "kv_bench"), "--benchmark_format=console",
               "--benchmark_out_format=json", "--benchmark_out=" + out]
        if bench_filter:
            cmd.append("--benchmark_filter=" + bench_filter)
        if min_time:
            cmd.append("--benchmark_min_time=" + min_time)
        r = subprocess.run(cmd, cwd=build_dir, env=ENV, stdout=subprocess.DEVNULL,
                           stderr=subprocess.PIPE, text=True)
        if r.returncode != 0:
            sys.exit("%s failed:\n%s" % (" ".join(cmd), r.stderr[-4000:]))
        with open(out) as f:
            text = f.read()
        # No benchmark matched the filter: the program writes nothing.
        data = json.loads(text) if text.strip() else {"benchmarks": []}
    finally:
        os.unlink(out)
    times, counters = {}, {}
    skip = {"name", "run_name", "run_type", "repetitions", "repetition_index", "threads",
            "iterations", "real_time", "cpu_time", "time_unit", "family_index",
            "per_family_instance_index", "aggregate_name", "aggregate_unit", "error_occurred",
            "error_message", "label"}
    for b in data["benchmarks"]:
        if b.get("run_type") == "aggregate" or b.get("error_occurred"):
            continue
        scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}[b.get("time_unit", "ns")]
        times[b["name"]] = b["real_time"] * scale  # microseconds
        extra = {k: v for k, v in b.items() if k not in skip and isinstance(v, (int, float))}
        if extra:
            counters[b["name"]] = extra
    return times, counters


def quartiles(xs):
    if len(xs) < 2:
        return xs[0], xs[0]
    q = statistics.quantiles(xs, n=4, method="inclusive")
    return q[0], q[2]


def show_time(us):
    if us >= 1e4:
        return "%.1f ms" % (us / 1e3)
    if us >= 1e3:
        return "%.2f ms" % (us / 1e3)
    if us >= 10:
        return "%.0f us" % us
    return "%.2f us" % us


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("base", help="the commit to compare with (any git revision)")
    ap.add_argument("--filter", default=os.environ.get("BENCH_FILTER", ""),
                    help="benchmark regex for both programs (default: $BENCH_FILTER, or all)")
    ap.add_argument("--rounds", type=int, default=int(os.environ.get("BENCH_ROUNDS", "10")))
    ap.add_argument("--min-time", default=os.environ.get("BENCH_MIN_TIME", "0.1"),
                    help="measuring time of each benchmark in one round (default 0.1, in seconds)")
    ap.add_argument("--jobs", type=int, default=int(os.environ.get("JOBS", os.cpu_count() or 2)))
    ap.add_argument("--base-bench", action="store_true",
                    help="build BASE with its own benchmark sources")
    args = ap.parse_args()

    commit, tree = base_tree(args.base)
    head = git("rev-parse", "--short=12", "HEAD")
    dirty = " (with uncommitted changes)" if git("status", "--porcelain", "--", "src", "bench") else ""

    print("building this tree's benchmarks ...", file=sys.stderr, flush=True)
    cur, log = build(ROOT, args.jobs)
    if not cur:
        sys.exit("this tree's benchmarks do not build:\n" + log[-4000:])
    print("building %s's benchmarks in %s ..." % (commit[:12], os.path.relpath(tree, ROOT)),
          file=sys.stderr, flush=True)
    sources = "its own benchmark sources"
    base, log = None, ""
    if not args.base_bench:
        lay_bench_sources(tree)
        sources = "this tree's benchmark sources"
        # A benchmark file that needs what BASE does not have yet is left out, the others kept.
        dropped = []
        for _ in range(10):
            base, log = build(tree, args.jobs)
            if base:
                break
            bad = sorted(set(re.findall(r"bench/([\w.-]+\.cpp):\d+:\d+: error", log)))
            bad = [f for f in bad if os.path.exists(os.path.join(tree, "bench", f))]
            if not bad:
                break
            for f in bad:
                os.unlink(os.path.join(tree, "bench", f))
            dropped += bad
        if dropped:
            print("warning: left out for %s (they need what it lacks): %s"
                  % (commit[:12], ", ".join(dropped)), file=sys.stderr)
            sources += " but " + ", ".join(dropped)
    else:
        base, log = build(tree, args.jobs)
    if not base and not args.base_bench:
        print("warning: this tree's benchmarks do not build against %s; using its own"
              % commit[:12], file=sys.stderr)
        subprocess.run(["git", "checkout", "--force", "--", "bench"], cwd=tree, check=True)
        subprocess.run(["git", "clean", "-fdq", "bench"], cwd=tree, check=True)
        sources = "its own benchmark sources"
        base, log = build(tree, args.jobs)
    if not base:
        sys.exit("%s's benchmarks do not build:\n%s" % (commit[:12], log[-4000:]))

    sides = {"base": base, "head": cur}
    samples = {"base": {}, "head": {}}
    counters = {"base": {}, "head": {}}
    for r in range(args.rounds):
        order = ("base", "head") if r % 2 == 0 else ("head", "base")
        print("round %d/%d" % (r + 1, args.rounds), file=sys.stderr, flush=True)
        for side in order:
            times, cnt = run_once(sides[side], args.filter, args.min_time)
            for name, t in times.items():
                samples[side].setdefault(name, []).append(t)
            counters[side].update(cnt)

    names = [n for n in samples["head"] if n in samples["base"]]
    only = sorted(set(samples["head"]) ^ set(samples["base"]))
    print("\nbench-compare: HEAD %s%s against BASE %s (%s), %d interleaved rounds, min time %s"
          % (head, dirty, commit[:12], sources, args.rounds, args.min_time))
    print("ratio = HEAD / BASE of the medians; [q1-q3] = quartiles of the per-round ratios\n")
    width = max([len(n) for n in names] + [9])
    print("%-*s %10s %10s %7s  %-15s" % (width, "benchmark", "BASE", "HEAD", "ratio", "spread"))
    for n in names:
        b, h = samples["base"][n], samples["head"][n]
        k = min(len(b), len(h))
        per_round = [h[i] / b[i] for i in range(k) if b[i] > 0]
        mb, mh = statistics.median(b), statistics.median(h)
        ratio = mh / mb if mb > 0 else float("nan")
        lo, hi = quartiles(per_round) if per_round else (ratio, ratio)
        mark = "faster" if hi < 1.0 else "SLOWER" if lo > 1.0 else ""
        print("%-*s %10s %10s %7.2f  [%.2f-%.2f] %s" % (width, n, show_time(mb), show_time(mh),
                                                          ratio, lo, hi, mark))
    shown = [n for n in names if n in counters["head"] or n in counters["base"]]
    if shown:
        print("\ncounters (BASE -> HEAD):")
        for n in shown:
            cb, ch = counters["base"].get(n, {}), counters["head"].get(n, {})
            parts = ["%s %g -> %g" % (k, cb.get(k, float("nan")), ch.get(k, float("nan")))
                     for k in sorted(set(cb) | set(ch))]
            print("  %-*s %s" % (width, n, ", ".join(parts)))
    if only:
        print("\nonly on one side (not compared): " + ", ".join(only))


if __name__ == "__main__":
    main()
