#!/usr/bin/env python3
"""Fails when a source file includes against the direction of the dependencies.

platform <- state and table <- the games <- the shell <- the registry and main. A game's state
header (`*_state.h`) is plain data and counts as state. A game includes its own folder's
headers; Gin Rummy may also read the poker analysers, and the poker tables and tournaments
form one subsystem. Qt headers belong to the platform layer (and `main`, which starts it).
"""
import os
import re
import sys

GAMES = {"poker", "tournament", "gin", "bezique_piquet", "bela_terts", "thousand", "help"}
# The subsystem a game folder belongs to, and what else each may include.
SUBSYSTEM = {"tournament": "poker"}
ALLOWED = {"gin": {"poker"}}
NAMES = ["platform", "state", "table", "game", "shell", "registry and main"]

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def layer(rel):
    parts = rel.split("/")
    top = parts[0]
    if top == "platform":
        return 0, None
    if top == "state" or parts[-1].endswith("_state.h") or rel == "poker/analis/analis.h":
        return 1, None
    if top == "table":
        return 2, None
    if top in GAMES:
        return 3, SUBSYSTEM.get(top, top)
    if top == "app":
        if rel == "app/main.cpp" or (len(parts) > 1 and parts[1] == "registry"):
            return 5, None
        return 4, None
    return None, None


def check(src_root):
    faults = []
    for dirpath, _, files in os.walk(src_root):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(dirpath, name)
            rel = os.path.relpath(path, src_root).replace(os.sep, "/")
            own_layer, own_game = layer(rel)
            if own_layer is None:
                continue
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    kind, target = m.groups()
                    where = f"src/{rel}:{number}"
                    if kind == "<":
                        if re.match(r"Q[A-Za-z]|Qt", target) and own_layer != 0 and rel != "app/main.cpp":
                            faults.append(f"{where}: includes the Qt header <{target}> outside the platform layer")
                        continue
                    target_layer, target_game = layer(target)
                    if target_layer is None:
                        continue
                    if target_layer > own_layer:
                        faults.append(
                            f"{where}: {NAMES[own_layer]} code includes \"{target}\" ({NAMES[target_layer]})")
                    elif own_layer == 3 and target_layer == 3 and target_game != own_game \
                            and target_game not in ALLOWED.get(own_game, set()):
                        faults.append(f"{where}: {own_game} includes another game's header \"{target}\"")
                    elif own_layer == 1 and target_layer == 1 and rel.startswith("state/") is False \
                            and not target.endswith("_state.h") and not target.startswith("state/") \
                            and target != "poker/analis/analis.h":
                        faults.append(f"{where}: a state header includes \"{target}\"")
    return faults


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src")
    faults = check(root)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) against the direction of the dependencies")
        return 1
    print("includes follow the direction of the dependencies")
    return 0


if __name__ == "__main__":
    sys.exit(main())
