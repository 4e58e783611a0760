#!/usr/bin/env python3
"""Plants each way of starting a modal dialog outside ExecModal in a small
source tree and runs the dialog check on it: every one must be caught at its
file and line, and the clean tree (dialogs through ExecModal, the word exec
in comments and texts, the program's own loop in main.cpp) must pass."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dialog_check  # noqa: E402
import source_check  # noqa: E402

CHECK = dialog_check.__file__

CLEAN = {
    "platform/running_dialogs.cpp": [
        "int ExecModal(QDialog& dialog, QWidget* owner)",
        "{",
        "    return dialog.exec();",
        "}",
    ],
    "platform/qt_prompts.cpp": [
        "// Never box.exec() here: ExecModal holds the windows.",
        "/* nor QMessageBox::question(owner, ...) */",
        "int Ask(QMessageBox& box, QWidget* owner) { return ExecModal(box, owner); }",
        'const char* kText = "Runs exec() on QFileDialog::getOpenFileName";',
        "const char kQuote = '\"'; int executed = 0; int exec_count = 1'000;",
        'const char* kRaw = R"x(dialog.exec(); "exec")x";',
    ],
    "recipe/recipe_window.cpp": [
        "QMessageBox box(owner);",
        "ExecModal(box, this);",
        "QFileDialog picker(owner);",
        "ExecModal(picker, this);",
    ],
    "main.cpp": [
        "int main(int argc, char** argv)",
        "{",
        "    return QApplication::exec();",
        "}",
    ],
}


def write_file(path, rel, lines):
    with open(path, "w", encoding="utf-8") as f:
        f.write("".join(line + "\n" for line in lines))


class DialogCheckTest(unittest.TestCase):
    def run_check(self, planted=None, command_line=False):
        """Checks the clean tree with `planted` lines put first in their
        files; returns the exit code (0 or 1) and the output."""
        files = {rel: list(lines) for rel, lines in CLEAN.items()}
        for rel, line in (planted or {}).items():
            files[rel] = [line] + files.get(rel, [])
        return source_check.check_tree(files, write_file, dialog_check.check, CHECK, command_line)

    def test_clean_tree_passes(self):
        self.assertEqual(self.run_check(), (0, ""))

    def test_each_modal_loop_outside_the_runner_is_caught_at_its_line(self):
        cases = [
            # (file, planted line, what the check says)
            ("recipe/recipe_window.cpp", "box.exec();", "calls exec(); run a modal dialog through ExecModal"),
            ("recipe/recipe_window.cpp", "if (dialog . exec () == 1) {}", "calls exec()"),
            ("recipe/recipe_window.cpp", "picker->exec();", "calls exec()"),
            ("session/session_page.cpp", "return QDialog::exec();", "calls exec()"),
            ("platform/form_dialog.cpp", "int FormDialog::Run() { return exec(); }", "calls exec()"),
            ("shell/main_window.cpp", "QEventLoop loop; loop.exec();", "calls exec()"),
            ("databases/pick_dialogs.h", "inline int Run(QDialog& d) { return d.exec(); }", "calls exec()"),
            ("recipe/recipe_window.cpp", "auto run = &QDialog::exec;", "takes a pointer to exec"),
            ("recipe/recipe_window.cpp", 'QMetaObject::invokeMethod(&box, "exec");', 'invokes "exec" by name'),
            ("recipe/recipe_window.cpp", "QMessageBox::question(this, t, q);", "calls Qt's static modal dialog"),
            ("recipe/recipe_window.cpp", "QMessageBox::warning(this, t, q);", "calls Qt's static modal dialog"),
            ("recipe/recipe_window.cpp", "QMessageBox::information(this, t, q);", "calls Qt's static modal dialog"),
            ("recipe/recipe_window.cpp", "QMessageBox :: critical(this, t, q);", "calls Qt's static modal dialog"),
            ("recipe/recipe_window.cpp", "QMessageBox::about(this, t, q);", "calls Qt's static modal dialog"),
            ("platform/qt_prompts.cpp", "QFileDialog::getSaveFileName(owner);", "calls Qt's static modal dialog"),
            ("platform/qt_prompts.cpp", "QFileDialog::getExistingDirectory(owner);", "calls Qt's static modal dialog"),
            ("platform/qt_prompts.cpp", "QColorDialog::getColor(c, owner);", "calls Qt's static modal dialog"),
            ("platform/qt_prompts.cpp", "QInputDialog::getText(owner, t, l);", "calls Qt's static modal dialog"),
            ("platform/qt_prompts.cpp", "QFontDialog::getFont(&ok, owner);", "calls Qt's static modal dialog"),
            # The program's own loop belongs to main.cpp alone, and main.cpp
            # runs no dialog either.
            ("shell/main_window.cpp", "return QApplication::exec();", "calls exec()"),
            ("main.cpp", "box.exec();", "calls exec()"),
            # After a comment or a text on the same line.
            ("recipe/recipe_window.cpp", '/* ask */ f("x // y"); box.exec();', "calls exec()"),
        ]
        for rel, line, message in cases:
            with self.subTest(file=rel, line=line):
                code, out = self.run_check({rel: line})
                self.assertEqual(code, 1)
                self.assertEqual(len(out.splitlines()), 1, out)
                self.assertTrue(out.startswith(f"src/{rel}:1: {message}"), out)

    def test_a_breach_after_a_long_comment_keeps_its_line(self):
        code, out = self.run_check({"recipe/recipe_window.cpp": "/* one\ntwo\n*/ box.exec();"})
        self.assertEqual(code, 1)
        self.assertTrue(out.startswith("src/recipe/recipe_window.cpp:3: calls exec()"), out)

    def test_command_line_fails_only_on_a_breach(self):
        self.assertEqual(self.run_check(command_line=True), (0, ""))
        code, out = self.run_check({"recipe/recipe_window.cpp": "box.exec();"}, command_line=True)
        self.assertEqual(code, 1)
        self.assertIn("src/recipe/recipe_window.cpp:1: calls exec()", out)
        self.assertIn("1 modal dialog(s) run outside ExecModal", out)


if __name__ == "__main__":
    unittest.main()
