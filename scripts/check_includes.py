#!/usr/bin/env python3
"""Fails when a source file includes against the direction of the dependencies.

platform <- state and table <- the games <- the shell <- the registry and main. A game's state
header (`*_state.h`) is plain data and counts as state. A game includes its own folder's
headers; Gin Rummy may also read the poker analysers. Qt headers belong to the platform layer
(and `main`, which starts it).

The tournaments sit above the poker tables: they include the poker headers and fill the Hold'em
table's hooks, while the poker folder includes no header of the tournament folder (its state
header included) and names none of its routines.
"""
import os
import re
import sys

GAMES = {"poker", "tournament", "gin", "bezique_piquet", "bela_terts", "thousand", "help"}
# The subsystem a game folder belongs to, and what else each may include.
SUBSYSTEM = {}
ALLOWED = {"gin": {"poker"}, "tournament": {"poker"}}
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
    faults.extend(poker_below_tournament(src_root))
    return faults


# A routine a header declares at file scope: `void trn_end(GameState& game);`.
DECLARED = re.compile(r"^(?:[A-Za-z_][\w:<>,]*[\s*&]+)+([A-Za-z_]\w*)\s*\(", re.M)
# A call of a tournament routine by its prefix: not a member, not part of a longer name.
TRN_CALL = re.compile(r"(?<![\w.>:])(trn_\w+)\s*\(")
WORD = re.compile(r"(?<![\w.>:])([A-Za-z_]\w*)")
COMMENTS_AND_TEXTS = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)


def code_only(text):
    """The text with its comments and string and character literals blanked, lines kept."""
    return COMMENTS_AND_TEXTS.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)


def source_files(folder):
    """(path, its lines, its lines with comments and texts blanked) of each source file."""
    for dirpath, _, files in os.walk(folder):
        for name in sorted(files):
            if name.endswith((".h", ".cpp")):
                path = os.path.join(dirpath, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    text = f.read()
                yield path, text.splitlines(), code_only(text).splitlines()


def poker_below_tournament(src_root):
    """Faults of the poker folder that reaches up into the tournaments: the tournaments' state
    header included (their other headers are another game's to the layer check), or one of
    their routines named, called or taken as a pointer."""
    routines = set()
    for path, _, code in source_files(os.path.join(src_root, "tournament")):
        if path.endswith(".h"):
            routines.update(DECLARED.findall("\n".join(code)))
    faults = []
    for path, lines, code in source_files(os.path.join(src_root, "poker")):
        rel = os.path.relpath(path, src_root).replace(os.sep, "/")
        for number, (line, code_line) in enumerate(zip(lines, code), 1):
            where = f"src/{rel}:{number}"
            m = INCLUDE.match(line)
            if m:
                target = m.group(2)
                if target.startswith("tournament/") and layer(target)[0] == 1:
                    faults.append(f"{where}: poker includes the tournament header \"{target}\"")
                continue
            named = {w for w in WORD.findall(code_line) if w in routines}
            for name in sorted(named | set(TRN_CALL.findall(code_line))):
                faults.append(f"{where}: poker names the tournament routine {name}; the tournaments "
                              "fill the Hold'em table's hooks instead")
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
