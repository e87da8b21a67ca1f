#!/usr/bin/env python3
"""Lists a GoogleTest program's tests and writes the ctest entries that run them in a few
processes: whole suites grouped together, and each long test in its own entry, started first.

Most tests take milliseconds once Qt has started, so a process per test would spend its time
starting Qt; one process per program would leave the cores idle behind the long play-throughs.
A failing entry's output still names the failing test (GoogleTest's summary), and entries are
named after the suites they hold, so `ctest -R <Suite>` picks them out.
"""
import argparse
import os
import re
import subprocess
import sys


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


def solo_entries(suite, tests):
    """Entries for the long tests of a suite. The instances of one parameterised test are a long
    test split in parts, so each is shorter than a test of its own: a family of up to eight
    runs an instance to an entry, a larger one in eight entries or fewer (a process per
    instance can spend more time starting, under the sanitizers, than testing). The cost
    orders them: single long tests first, the parts of a family after them, a larger family's
    later. Returns (name, filter, cost)."""
    families = {}  # test name before the parameter -> instances, in the program's order
    for t in tests:
        families.setdefault(t.split("/")[0], []).append(t)
    entries = []
    for base, members in families.items():
        per = -(-len(members) // 8)
        for part, i in enumerate(range(0, len(members), per)):
            chunk = members[i:i + per]
            name = f"{suite}.{chunk[0]}" if len(chunk) == 1 else f"{suite}.{base}#{part + 1}"
            cost = 100 + 1000 * len(chunk) // len(members)
            entries.append((name, ":".join(f"{suite}.{t}" for t in chunk), cost))
    return entries


def make_groups(suites, solo, group_size):
    """Returns (name, filter, cost) for each entry."""
    entries = []
    pending = []  # suites (or parts of a suite) waiting to fill a group: (label, patterns)
    pending_count = 0

    def close():
        nonlocal pending, pending_count
        if not pending:
            return
        labels = [label for label, _ in pending]
        name = "+".join(labels)
        if len(name) > 80:
            name = f"{labels[0]}+{len(labels) - 1}more"
        patterns = [p for _, ps in pending for p in ps]
        entries.append((name, ":".join(patterns), pending_count))
        pending, pending_count = [], 0

    for suite, tests in suites:
        live = [t for t in tests if not t.startswith("DISABLED_") and not suite.startswith("DISABLED_")]
        long_ones = [t for t in live if solo and solo.search(f"{suite}.{t}")]
        rest = [t for t in live if t not in long_ones]
        entries.extend(solo_entries(suite, long_ones))
        if not rest:
            continue
        if len(rest) > 2 * group_size:
            # A big suite is run in parts, each naming its tests.
            close()
            for part, i in enumerate(range(0, len(rest), group_size)):
                chunk = rest[i:i + group_size]
                pending = [(f"{suite}#{part + 1}", [f"{suite}.{t}" for t in chunk])]
                pending_count = len(chunk)
                close()
            continue
        if long_ones:
            patterns = [f"{suite}.{t}" for t in rest]
        else:
            patterns = [f"{suite}.*"]
        pending.append((suite, patterns))
        pending_count += len(rest)
        if pending_count >= group_size:
            close()
    close()
    return entries


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--binary", required=True)
    ap.add_argument("--prefix", required=True, help="entry names start with this")
    ap.add_argument("--out", required=True)
    ap.add_argument("--workdir", required=True)
    ap.add_argument("--solo", default="", help="regex of the tests that get an entry of their own")
    ap.add_argument("--group-size", type=int, default=40)
    ap.add_argument("--timeout", type=int, default=600)
    ap.add_argument("--env", action="append", default=[], help="NAME=VALUE for every entry")
    args = ap.parse_args()

    env = dict(os.environ)
    for kv in args.env:
        k, _, v = kv.partition("=")
        env[k] = v
    solo = re.compile(args.solo) if args.solo else None
    entries = make_groups(list_tests(args.binary, env), solo, args.group_size)

    lines = []
    for name, filt, cost in entries:
        full = f"{args.prefix}:{name}"
        lines.append(f"add_test({cmake_quote(full)} {cmake_quote(args.binary)} "
                     f"{cmake_quote('--gtest_filter=' + filt)})")
        props = [f"WORKING_DIRECTORY {cmake_quote(args.workdir)}",
                 f"TIMEOUT {args.timeout}",
                 f"ENVIRONMENT {cmake_quote(';'.join(args.env))}"]
        # Long tests start first, so the short groups fill the cores around them; without
        # times from an earlier run (a fresh build tree), a group's cost is its count of tests.
        props.append(f"COST {cost}")
        lines.append(f"set_tests_properties({cmake_quote(full)} PROPERTIES {' '.join(props)})")
    with open(args.out, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
