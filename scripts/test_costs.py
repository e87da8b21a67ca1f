#!/usr/bin/env python3
"""Writes the cost table that scripts/test_groups.py packs ctest entries by: the seconds each
test took, from the GoogleTest reports of a run of the sanitized tree (where tests are slowest).

    cd build/asan/tests && for t in test_*; do ./$t --gtest_output=json:/tmp/costs/$t.json; done
    scripts/test_costs.py /tmp/costs > tests/test_costs.txt

Tests under --least seconds are left out: the grouping takes a test it does not know as short.
Run the programs one at a time (or on an idle machine), or the times measure the crowding.
"""
import argparse
import glob
import json
import os


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("reports", help="folder of <program>.json GoogleTest reports")
    ap.add_argument("--least", type=float, default=0.5)
    args = ap.parse_args()
    rows = []
    for path in sorted(glob.glob(os.path.join(args.reports, "*.json"))):
        program = os.path.basename(path)[:-len(".json")]
        with open(path) as f:
            report = json.load(f)
        for suite in report["testsuites"]:
            for test in suite["testsuite"]:
                seconds = float(test["time"].rstrip("s"))
                if seconds >= args.least:
                    rows.append((program, f"{suite['name']}.{test['name']}", seconds))
    print("# program test seconds (sanitized tree); written by scripts/test_costs.py")
    for program, name, seconds in rows:
        print(f"{program} {name} {seconds:.1f}")


if __name__ == "__main__":
    main()
