#!/usr/bin/env python3
"""Checks that every #include in src/ keeps the layers (src/README.md).

Logic (everything that goes into kettrel_core) is layered: a folder includes
only its own layer and those below it, and the subsystems include each other
only downward in the order below. Logic never includes a window file (of any
folder), platform/, Qt, a generated ui_*.h or the program state.

Window files (platform/, main.cpp and every file named *_window, *_dialog or
*_page, whatever its folder) form one layer above all logic and may include
anything in src/. A header of any other name that declares what only windows
have (the window context or registry, a Qt class) is a window header too, so
that logic cannot reach the windows through a header named otherwise.

Project includes are checked whether written "folder/x.h" or <folder/x.h>,
and however the path is spelt ("./x.h", "folder//x.h", "../folder/x.h",
<../src/folder/x.h>): a quoted path is looked up beside the including file
first, then in src/, as the compiler does; a name without a folder is the
including file's own folder; a path that steps out of src/ and back in names
the file it reaches.

There is no exception: each breach is printed as file:line and the check
fails.

Usage: layer_check.py SRC_DIR
"""
import os
import posixpath
import re
import sys

import source_check

# The logic's folders, lowest first. Folders on one line share a rank and may
# include each other.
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
    ["shell"],
]
RANK = {folder: rank for rank, folders in enumerate(LAYERS) for folder in folders}
WINDOW_FOLDER = "platform"  # window code only
FOLDERS = set(RANK) | {WINDOW_FOLDER}

# The whole program state: handed around by windows only.
PROGRAM_STATE = "shell/program_state.h"

INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')
QT_HEADER = re.compile(r"^(Q[A-Za-z0-9]*|Qt[A-Za-z]+/.*|q[a-z0-9_]+\.h)$")
WINDOW_NAME = re.compile(r"_(window|dialog|page)\.(h|cpp)$")
TEMPLATE = re.compile(r"^ui_[^/]*\.h$")

# What only the window layer declares: its context and registry, and Qt's
# classes. Comments and includes (checked on their own) are left out before
# looking.
WINDOW_DECLARATION = re.compile(r"\b(WindowContext|WindowRegistry|Q[A-Z][a-z][A-Za-z0-9]*)\b")
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/|^\s*#\s*include[^\n]*", re.S | re.M)


class Tree:
    """The source tree under src: which files exist, and which headers
    declare window things (read once each)."""

    def __init__(self, src):
        self.src = src
        self._declares = {}

    def exists(self, rel):
        return os.path.isfile(os.path.join(self.src, *rel.split("/")))

    def within(self, rel):
        """rel (a path from src) normalised against where src really is, so
        that "../src/x.h" is src's own x.h; a path that leaves src keeps its
        leading "../"."""
        root = os.path.abspath(self.src)
        full = os.path.normpath(os.path.join(root, *rel.split("/")))
        return os.path.relpath(full, root).replace(os.sep, "/")

    def declares_window_things(self, rel):
        if not rel.endswith(".h") or not self.exists(rel):
            return False
        if rel not in self._declares:
            with open(os.path.join(self.src, *rel.split("/")), encoding="latin-1") as f:
                code = COMMENT.sub("", f.read())
            self._declares[rel] = bool(WINDOW_DECLARATION.search(code))
        return self._declares[rel]


def is_window(folder, name, tree=None):
    """Whether src/folder/name (folder None: src/name) is window code."""
    if folder in (WINDOW_FOLDER, None) or WINDOW_NAME.search(name):
        return True
    return tree is not None and tree.declares_window_things(f"{folder}/{name}")


def resolve(folder, target, quoted, tree):
    """The path under src an include names, normalised; None when it names
    no file of the tree (a system or library header, or one outside src)."""
    direct = tree.within(target)
    if quoted:
        own = tree.within(posixpath.join(folder or "", target))
        relative = "/" not in target or target.startswith(("./", "../"))
        if tree.exists(own) or (relative and not tree.exists(direct)):
            return own
    return direct


def breach(folder, target, quoted, tree):
    """What is wrong with logic in `folder` including `target`, or None.

    Returns (message, key): the key is the project path of the target."""
    if TEMPLATE.match(posixpath.basename(target)):
        return f"logic includes the window template {posixpath.basename(target)}", target
    if QT_HEADER.match(target):
        return f"logic includes the Qt header {target}", target
    path = resolve(folder, target, quoted, tree)
    if path.startswith(("../", "/")) or path == "..":
        if quoted:
            return f"{target} is outside src", target
        return None  # a system or library header
    if "/" not in path:
        if quoted:
            return f"{target} is in no layer (add its folder to tools/layer_check.py)", target
        return None
    to, name = path.split("/", 1)
    if to not in FOLDERS or "/" in name:
        if quoted:
            return f"{target} is in no layer (add its folder to tools/layer_check.py)", target
        return None  # a system or library header
    target = path
    if is_window(to, name, tree):
        return f"logic includes the window file {target}", target
    if target == PROGRAM_STATE:
        return f"logic includes the program state {target}", target
    if RANK[to] > RANK[folder]:
        return f"{folder} includes {target} from the higher layer {to}", target
    return None


def check_file(path, folder, name, rel, tree):
    """Every breach in one file, as (file:line: message, (rel, target))."""
    problems = []
    window = is_window(folder, name, tree)
    with open(path, encoding="latin-1") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            quoted = m.group(1) is not None
            target = m.group(1) if quoted else m.group(2)
            if window:
                path = resolve(folder, target, quoted, tree)
                to = path.split("/", 1)[0]
                if quoted and "/" in path and to not in FOLDERS:
                    problems.append((f"{rel}:{number}: {target} is in no layer "
                                     "(add its folder to tools/layer_check.py)", None))
                continue
            found = breach(folder, target, quoted, tree)
            if found:
                message, key = found
                problems.append((f"{rel}:{number}: {message}", (rel, key)))
    return problems


def check(src):
    """Every breach in the tree under src."""
    problems = []
    tree = Tree(src)
    for dirpath, dirs, files in os.walk(src):
        dirs.sort()
        rel_dir = os.path.relpath(dirpath, src)
        parts = [] if rel_dir == "." else rel_dir.split(os.sep)
        if len(parts) > 1:
            problems.append(f"src/{rel_dir}: folders nest one level only")
            continue
        folder = parts[0] if parts else None
        if folder is not None and folder not in FOLDERS:
            problems.append(f"src/{folder}: a folder in no layer (add it to tools/layer_check.py)")
            continue
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            rel = "src/" + (f"{folder}/{name}" if folder else name)
            for message, _ in check_file(os.path.join(dirpath, name), folder, name, rel, tree):
                problems.append(message)
    return problems


def main():
    return source_check.main(check, __doc__, "breach(es) of the layers (see src/README.md)")


if __name__ == "__main__":
    sys.exit(main())
