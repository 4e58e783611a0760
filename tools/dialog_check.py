#!/usr/bin/env python3
"""Checks that every modal dialog in src/ runs through ExecModal.

ExecModal (src/platform/running_dialogs.cpp) holds every window a running
dialog stands on, so that no command ends one under the dialog's event loop.
A dialog started any other way runs unguarded: a window could be deleted
under it. So outside running_dialogs.cpp no code may start a modal event
loop itself:

- no call of anything named exec (`dialog.exec()`, `box->exec()`,
  `QDialog::exec()`, an `exec()` of a dialog's own), no pointer to an exec
  (`&QDialog::exec`) and no exec invoked by name (`"exec"`);
- none of Qt's static modal helpers (`QMessageBox::question`,
  `QFileDialog::getSaveFileName`, `QColorDialog::getColor`, ...), each of
  which runs a dialog of its own.

The one other loop is the program's own, `QApplication::exec()` in main.cpp.

Comments are left out before looking, and so is the text of string literals
(only a literal that is exactly "exec" counts). Each breach is printed as
file:line and the check fails.

Usage: dialog_check.py SRC_DIR
"""
import os
import re
import sys

import source_check

# Where a dialog may be run.
RUNNER = "src/platform/running_dialogs.cpp"
# Where the program's own event loop is run.
MAIN = "src/main.cpp"
APPLICATION_LOOP = re.compile(r"\bQ(?:Core|Gui)?Application\s*::\s*exec\s*\(")

MODAL_LOOPS = [
    (re.compile(r"\bexec\s*\("), "calls exec()"),
    (re.compile(r"::\s*exec\b(?!\s*\()"), "takes a pointer to exec"),
    (re.compile(r'"exec"'), 'invokes "exec" by name'),
    (re.compile(r"\bQ(?:MessageBox\s*::\s*(?:question|warning|information|critical|about|aboutQt)"
                r"|(?:FileDialog|ColorDialog|InputDialog|FontDialog)\s*::\s*get\w*)\b"),
     "calls Qt's static modal dialog"),
]

# A comment, or a string or character literal (raw strings too; a quote after
# a digit is a digit separator).
TOKEN = re.compile(
    r'//[^\n]*'
    r'|/\*.*?\*/'
    r'|R"([^(\s"\\]{0,16})\(.*?\)\1"'
    r'|"(?:\\.|[^"\\\n])*"'
    r"|(?<![0-9A-Fa-f])'(?:\\.|[^'\\\n])*'",
    re.S)


def code_only(text):
    """text with comments and the insides of string literals blanked (kept
    line for line), except a literal that is exactly "exec"."""
    def blank(m):
        token = m.group(0)
        if token == '"exec"':
            return token
        if token.startswith(("//", "/*")):
            kept = ""
        elif token.startswith("'"):
            kept = "''"
        else:
            kept = '""'
        return kept + "\n" * token.count("\n")
    return TOKEN.sub(blank, text)


def check_file(path, rel):
    """Every breach in one file, as file:line: message."""
    if rel == RUNNER:
        return []
    with open(path, encoding="latin-1") as f:
        code = code_only(f.read())
    problems = []
    for number, line in enumerate(code.split("\n"), 1):
        if rel == MAIN:
            line = APPLICATION_LOOP.sub("", line)
        for pattern, what in MODAL_LOOPS:
            if pattern.search(line):
                problems.append(f"{rel}:{number}: {what}; run a modal dialog through ExecModal "
                                "(platform/running_dialogs.h)")
                break
    return problems


def check(src):
    """Every breach in the tree under src."""
    problems = []
    for dirpath, dirs, files in os.walk(src):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            rel = "src/" + os.path.relpath(os.path.join(dirpath, name), src).replace(os.sep, "/")
            problems += check_file(os.path.join(dirpath, name), rel)
    return problems


def main():
    return source_check.main(check, __doc__, "modal dialog(s) run outside ExecModal")


if __name__ == "__main__":
    sys.exit(main())
