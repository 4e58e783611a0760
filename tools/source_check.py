"""What the source checks of tools/ share: the command line that prints each
breach and fails on any, and, for their tests, a check run over a small tree
written for the occasion."""
import os
import subprocess
import sys
import tempfile


def main(check, usage, summary):
    """Runs check(SRC_DIR) on the command line's one argument: each breach
    printed, then `summary` after their count; 1 when there was any."""
    if len(sys.argv) != 2:
        sys.exit(usage)
    problems = check(sys.argv[1])
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} {summary}")
        return 1
    return 0


def check_tree(files, write_file, check, script, command_line=False):
    """Writes each of `files` (path under src: content) by write_file(path,
    content) into a fresh tree and checks it, by `check` or, with
    command_line, by running `script` on it. Returns the exit code (0 or 1)
    and the output."""
    with tempfile.TemporaryDirectory() as root:
        for rel, content in files.items():
            path = os.path.join(root, "src", rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            write_file(path, rel, content)
        src = os.path.join(root, "src")
        if command_line:
            result = subprocess.run([sys.executable, script, src], capture_output=True, text=True)
            return result.returncode, result.stdout
        problems = check(src)
    return int(bool(problems)), "".join(problem + "\n" for problem in problems)
