#!/usr/bin/env python3
"""Checks that every #include in src/ keeps the layers (src/README.md).

A folder includes only its own layer and those below it; the subsystems
include each other only downward in the order below. Logic (everything that
goes into kettrel_core: not platform/, not a _window, _dialog or _page file)
never includes platform/, Qt or a generated ui_*.h. Each breach is printed as
file:line and the check fails.

Usage: layer_check.py SRC_DIR
"""
import os
import re
import sys

# Lowest first. Folders on one line share a rank and may include each other.
# platform/ is window code beside the shell: it may include any folder, and any
# window file may include it.
LAYERS = [
    ["base"],
    ["model"],
    ["output"],
    ["databases"],
    ["mash"],
    ["recipe"],
    ["water"],
    ["calculators"],
    ["session"],
    ["reports"],
    ["shell", "platform"],
]
RANK = {folder: rank for rank, folders in enumerate(LAYERS) for folder in folders}
TOP = len(LAYERS)  # main.cpp

SUBSYSTEMS = {"databases", "mash", "recipe", "water", "calculators", "session", "reports"}
# The whole program state lives in the shell. Subsystems still hand it around
# until their logic takes the parts it uses; the layers below never see it.
PROGRAM_STATE = "shell/program_state.h"

PROJECT_INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SYSTEM_INCLUDE = re.compile(r"^\s*#\s*include\s*<([^>]+)>")
QT_HEADER = re.compile(r"^(Q[A-Za-z0-9]*|Qt[A-Za-z]+/.*|q[a-z0-9_]+\.h)$")
WINDOW_FILE = re.compile(r"_(window|dialog|page)\.(h|cpp)$")


def is_logic(folder, name):
    return folder not in ("platform", None) and not WINDOW_FILE.search(name)


def check_file(path, folder, name, rel):
    problems = []
    rank = TOP if folder is None else RANK[folder]
    logic = is_logic(folder, name)
    with open(path, encoding="latin-1") as f:
        for number, line in enumerate(f, 1):
            where = f"{rel}:{number}"
            m = PROJECT_INCLUDE.match(line)
            if m:
                target = m.group(1)
                if "/" not in target:
                    if target.startswith("ui_") and logic:
                        problems.append(f"{where}: logic includes the window template {target}")
                    continue
                to = target.split("/")[0]
                if to not in RANK:
                    problems.append(f"{where}: {target} is in no layer (add its folder to tools/layer_check.py)")
                    continue
                if to == "platform":
                    # Window code of every folder builds on the window layer.
                    if logic:
                        problems.append(f"{where}: logic includes window code {target}")
                elif RANK[to] > rank:
                    if target == PROGRAM_STATE and folder in SUBSYSTEMS:
                        continue
                    problems.append(f"{where}: {folder} includes {target} from the higher layer {to}")
                continue
            m = SYSTEM_INCLUDE.match(line)
            if m and logic and QT_HEADER.match(m.group(1)):
                problems.append(f"{where}: logic includes the Qt header <{m.group(1)}>")
    return problems


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    src = sys.argv[1]
    problems = []
    for dirpath, _, files in os.walk(src):
        rel_dir = os.path.relpath(dirpath, src)
        parts = [] if rel_dir == "." else rel_dir.split(os.sep)
        if len(parts) > 1:
            problems.append(f"src/{rel_dir}: folders nest one level only")
            continue
        folder = parts[0] if parts else None
        if folder is not None and folder not in RANK:
            problems.append(f"src/{folder}: a folder in no layer (add it to tools/layer_check.py)")
            continue
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            rel = "src/" + (f"{folder}/{name}" if folder else name)
            problems += check_file(os.path.join(dirpath, name), folder, name, rel)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} include(s) break the layers (see src/README.md)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
