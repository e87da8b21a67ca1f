#!/usr/bin/env python3
"""What starting the program costs: CPU from exec to the start screen, libraries mapped,
resident memory, and whether any multimedia library is mapped while sound is off.

    scripts/startup_cost.py [--runs N] [--xvfb] BUILD_DIR [BUILD_DIR ...]

Each BUILD_DIR holds a built `kelvaro` and its `work` folder. The programs are started in turn
(interleaved, so load on the machine falls on each alike), left until they sit idle at the
start screen, and read from /proc before they are stopped; the figures are medians. The CPU
time counted is the process's whole user and system time up to that point: exec, loading
libraries, building the window and drawing the start screen.
"""
import argparse
import os
import statistics
import subprocess
import time

def cpu_ms(pid):
    # Nanoseconds on the CPU, summed over the threads: finer than /proc/<pid>/stat's ticks.
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                total += int(f.read().split()[0])
        except OSError:
            pass
    return total / 1e6


def rss_mib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024.0
    return 0.0


def libraries(pid):
    libs = set()
    with open(f"/proc/{pid}/maps") as f:
        for line in f:
            path = line.split()[-1] if len(line.split()) >= 6 else ""
            if ".so" in os.path.basename(path):
                libs.add(path)
    return libs


def one_start(build, env, settle):
    build = os.path.abspath(build)
    work = os.path.join(build, "work")
    proc = subprocess.Popen([os.path.join(build, "kelvaro")], cwd=work, env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        # Idle means the CPU count stops moving: the start screen is up and nothing runs.
        last = -1.0
        deadline = time.time() + 20
        time.sleep(settle)
        while time.time() < deadline:
            now = cpu_ms(proc.pid)
            if now == last:
                break
            last = now
            time.sleep(settle)
        return cpu_ms(proc.pid), rss_mib(proc.pid), libraries(proc.pid)
    finally:
        proc.terminate()
        proc.wait()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("builds", nargs="+")
    ap.add_argument("--runs", type=int, default=15)
    # Offscreen, the window is active at once and the name box's caret blinks (a repaint
    # every half second), so idle there is a shorter quiet spell between two blinks.
    ap.add_argument("--settle", type=float, default=None,
                    help="seconds between idle checks (0.5 on Xvfb, 0.2 offscreen)")
    ap.add_argument("--xvfb", action="store_true", help="on a virtual X server, not offscreen")
    args = ap.parse_args()
    if args.settle is None:
        args.settle = 0.5 if args.xvfb else 0.2

    env = dict(os.environ)
    xvfb = None
    if args.xvfb:
        # The server picks a display no other server on the machine uses and says which.
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                 "1280x1024x24", "-nolisten", "tcp"], pass_fds=(write_end,),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as f:
            display = ":" + f.readline().strip()
        env["DISPLAY"] = display
        env["QT_QPA_PLATFORM"] = "xcb"
    else:
        env.setdefault("QT_QPA_PLATFORM", "offscreen")
    results = {b: [] for b in args.builds}
    try:
        for _ in range(args.runs):
            for b in args.builds:
                results[b].append(one_start(b, env, args.settle))
    finally:
        if xvfb:
            xvfb.terminate()
            xvfb.wait()

    base = None
    for b in args.builds:
        cpu = statistics.median(r[0] for r in results[b])
        rss = statistics.median(r[1] for r in results[b])
        libs = results[b][-1][2]
        media = sorted(os.path.basename(l) for l in libs if "ultimedia" in l)
        ratio = f"  {cpu / base:.2f} of the first" if base else ""
        base = base or cpu
        print(f"{b}: CPU {cpu:.0f} ms (median of {args.runs}){ratio}; RSS {rss:.1f} MiB; "
              f"{len(libs)} shared libraries; multimedia mapped: {', '.join(media) or 'none'}")


if __name__ == "__main__":
    main()
