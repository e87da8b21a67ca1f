#!/usr/bin/env python3
"""Lists a GoogleTest program's tests and writes the ctest entries that run them in a few
processes, packed by how long each test takes.

Most tests take milliseconds once Qt has started, so a process per test would spend its time
starting Qt; one process per program would leave the cores idle behind the long play-throughs.
The times come from tests/test_costs.txt (seconds each test took in the sanitized tree, where
the tests are slowest; `scripts/test_costs.py` writes it from a run's GoogleTest reports): an
entry holds tests worth up to --budget seconds, a test over the budget has an entry of its own,
and ctest starts the longest entries first so the short ones fill the cores around them. A test
the table does not know yet costs little, unless it matches --solo (the play-throughs and file
mutators), which gives it an entry of its own.

A failing entry's output still names the failing test (GoogleTest's summary), and entries are
named after the suites they hold, so `ctest -R <Suite>` picks them out.
"""
import argparse
import os
import re
import subprocess
import sys

UNKNOWN_COST = 0.1  # seconds a test missing from the table is taken to cost


def cmake_quote(s):
    return "[==[" + s + "]==]"


def list_tests(binary, env):
    out = subprocess.run([binary, "--gtest_list_tests"], capture_output=True, text=True,
                         env=env, check=False)
    if out.returncode != 0:
        sys.stderr.write(out.stdout + out.stderr)
        raise SystemExit(f"{binary} --gtest_list_tests failed with {out.returncode}")
    suites = []  # [(suite, [test, ...])] in the program's order
    for line in out.stdout.splitlines():
        if not line.strip() or line.startswith("Running main()"):
            continue
        if not line.startswith(" "):
            suites.append((line.split("#")[0].strip().rstrip("."), []))
        elif suites:
            suites[-1][1].append(line.split("#")[0].strip())
    return suites


def read_costs(path, program):
    """Seconds per "Suite.Test" of `program` from the cost table."""
    costs = {}
    if not path or not os.path.exists(path):
        return costs
    with open(path) as f:
        for line in f:
            parts = line.split()
            if len(parts) == 3 and not line.startswith("#") and parts[0] == program:
                costs[parts[1]] = float(parts[2])
    return costs


def make_entries(suites, costs, solo, budget, group_size):
    """Returns (name, filter, seconds) for each entry."""
    entries = []
    pending = []  # (suite, [tests]) waiting to fill an entry, in the program's order
    pending_cost = 0.0
    pending_count = 0

    def close():
        nonlocal pending, pending_cost, pending_count
        if not pending:
            return
        labels, patterns = [], []
        for suite, tests, whole in pending:
            labels.append(suite)
            patterns.extend([f"{suite}.*"] if whole else [f"{suite}.{t}" for t in tests])
        name = "+".join(dict.fromkeys(labels))
        if len(name) > 80:
            name = f"{labels[0]}+{len(set(labels)) - 1}more"
        entries.append((name, ":".join(patterns), pending_cost))
        pending, pending_cost, pending_count = [], 0.0, 0

    for suite, tests in suites:
        live = [t for t in tests if not t.startswith("DISABLED_") and not suite.startswith("DISABLED_")]
        cost_of = {}
        for t in live:
            full = f"{suite}.{t}"
            if full in costs:
                cost_of[t] = costs[full]
            else:
                cost_of[t] = budget if solo and solo.search(full) else UNKNOWN_COST
        chunk = []  # this suite's tests in the pending entry
        for t in live:
            c = cost_of[t]
            if c >= budget:
                entries.append((f"{suite}.{t}", f"{suite}.{t}", c))
                continue
            if pending_count and (pending_cost + c > budget or pending_count >= group_size):
                if chunk:
                    pending.append((suite, chunk, False))
                    chunk = []
                close()
            chunk.append(t)
            pending_cost += c
            pending_count += 1
        if chunk:
            # A suite run whole in one entry is named by its suite alone.
            pending.append((suite, chunk, len(chunk) == len(live) == len(tests)))
    close()
    # Entries of one suite in several parts are told apart by their part.
    seen = {}
    named = []
    for name, filt, cost in entries:
        seen[name] = seen.get(name, 0) + 1
    parts = {}
    for name, filt, cost in entries:
        if seen[name] > 1:
            parts[name] = parts.get(name, 0) + 1
            name = f"{name}#{parts[name]}"
        named.append((name, filt, cost))
    return named


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--binary", required=True)
    ap.add_argument("--prefix", required=True, help="entry names start with this")
    ap.add_argument("--out", required=True)
    ap.add_argument("--workdir", required=True)
    ap.add_argument("--costs", default="", help="the cost table (tests/test_costs.txt)")
    ap.add_argument("--solo", default="", help="regex of the tests new to the cost table that "
                    "get an entry of their own")
    ap.add_argument("--budget", type=float, default=25.0,
                    help="sanitized seconds of tests one entry holds")
    ap.add_argument("--group-size", type=int, default=60)
    ap.add_argument("--timeout", type=int, default=600)
    ap.add_argument("--env", action="append", default=[], help="NAME=VALUE for every entry")
    args = ap.parse_args()

    env = dict(os.environ)
    for kv in args.env:
        k, _, v = kv.partition("=")
        env[k] = v
    solo = re.compile(args.solo) if args.solo else None
    program = os.path.basename(args.binary)
    entries = make_entries(list_tests(args.binary, env), read_costs(args.costs, program), solo,
                           args.budget, args.group_size)

    lines = []
    for name, filt, cost in entries:
        full = f"{args.prefix}:{name}"
        lines.append(f"add_test({cmake_quote(full)} {cmake_quote(args.binary)} "
                     f"{cmake_quote('--gtest_filter=' + filt)})")
        props = [f"WORKING_DIRECTORY {cmake_quote(args.workdir)}",
                 f"TIMEOUT {args.timeout}",
                 f"ENVIRONMENT {cmake_quote(';'.join(args.env))}",
                 # Long entries start first, so the short ones fill the cores around them.
                 f"COST {cost:.1f}"]
        lines.append(f"set_tests_properties({cmake_quote(full)} PROPERTIES {' '.join(props)})")
    with open(args.out, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
