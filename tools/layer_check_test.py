#!/usr/bin/env python3
"""Plants each kind of bad include in a small source tree and runs the layer
check on it: every one must be caught at its file and line, and the clean tree
(where windows include anything) must pass."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import layer_check  # noqa: E402
import source_check  # noqa: E402

CHECK = layer_check.__file__

# A clean tree: logic includes downward (quoted and with angle brackets), and
# window files of every folder include logic, other windows, the program
# state, platform/, Qt and their templates.
CLEAN = {
    "base/bytes.h": ["<cstdint>"],
    "model/form.h": ['"base/bytes.h"', "<string>", "<sys/types.h>"],
    "model/units.h": ['"form.h"'],
    "recipe/recipe_form.h": ["<model/form.h>", '"base/bytes.h"'],
    "recipe/recipe_calc.cpp": ['"recipe/recipe_form.h"'],
    "recipe/recipe_window.cpp": ['"recipe/recipe_form.h"', '"shell/program_state.h"',
                                 '"session/session_window.h"', '"platform/controls.h"',
                                 "<QWidget>", '"ui_recipe.h"'],
    "session/session_form.cpp": ['"recipe/recipe_form.h"'],
    "session/session_window.h": ["<shell/main_window.h>", "<QtWidgets/QDialog>"],
    "shell/program_state.h": ['"recipe/recipe_form.h"', '"session/session_form.h"'],
    "shell/main_commands.cpp": ['"session/session_form.h"'],
    "shell/main_window.h": ['"shell/program_state.h"', '"recipe/recipe_window.h"'],
    "platform/controls.h": ["<QWidget>", '"shell/program_state.h"', '"recipe/recipe_window.h"'],
    "main.cpp": ['"shell/main_window.h"', '"platform/controls.h"'],
    # Window headers named otherwise, known by what they declare; windows
    # include them. A logic header of such a name, whose comment names a Qt
    # class, stays logic.
    "databases/pick_dialogs.h": ['"model/form.h"'],
    "shell/settings_pages.h": [],
    "recipe/line_edit_dialogs.h": [],
    "model/file_dialogs.h": ['"base/bytes.h"'],
    "session/session_window.cpp": ['"databases/pick_dialogs.h"', '"shell/settings_pages.h"',
                                   '"recipe/line_edit_dialogs.h"'],
    "recipe/recipe_calc.h": ['"model/file_dialogs.h"'],
}

# What the files declare after their includes.
DECLARATIONS = {
    "databases/pick_dialogs.h": "struct WindowContext;\nint PickMalt(const WindowContext& context);\n",
    "shell/settings_pages.h": "class WindowRegistry;\nvoid RegisterSettingsPages(WindowRegistry& registry);\n",
    "recipe/line_edit_dialogs.h": "class QWidget;\nint EditGrainLine(QWidget* owner);\n",
    "model/file_dialogs.h": "// Asked through the prompts, never a QFileDialog.\nint OpenFileDialog(int kind);\n",
}


def write_file(path, rel, includes):
    with open(path, "w", encoding="utf-8") as f:
        f.write("".join(f"#include {include}\n" for include in includes))
        f.write(DECLARATIONS.get(rel, ""))


class LayerCheckTest(unittest.TestCase):
    def run_check(self, planted=None, command_line=False):
        """Checks the clean tree with `planted` includes put first in their
        files; returns the exit code (0 or 1) and the output."""
        files = {rel: list(includes) for rel, includes in CLEAN.items()}
        for rel, include in (planted or {}).items():
            files[rel] = [include] + files.get(rel, [])
        return source_check.check_tree(files, write_file, layer_check.check, CHECK, command_line)

    def test_clean_tree_passes(self):
        code, out = self.run_check()
        self.assertEqual((code, out), (0, ""))

    def test_each_bad_include_is_caught_at_its_line(self):
        cases = [
            # (file, planted include, what the check says)
            ("model/units.h", '"recipe/recipe_form.h"', "model includes recipe/recipe_form.h from the higher layer"),
            ("model/units.h", "<recipe/recipe_form.h>", "model includes recipe/recipe_form.h from the higher layer"),
            ("recipe/recipe_form.h", '"session/session_form.h"', "recipe includes session/session_form.h from the higher layer session"),
            ("recipe/recipe_calc.cpp", '"session/session_window.h"', "logic includes the window file session/session_window.h"),
            ("recipe/recipe_calc.cpp", "<session/session_window.h>", "logic includes the window file session/session_window.h"),
            ("recipe/recipe_calc.cpp", '"recipe_window.h"', "logic includes the window file recipe/recipe_window.h"),
            ("shell/main_commands.cpp", '"shell/main_window.h"', "logic includes the window file shell/main_window.h"),
            ("base/bytes.h", '"platform/controls.h"', "logic includes the window file platform/controls.h"),
            ("base/bytes.h", "<platform/controls.h>", "logic includes the window file platform/controls.h"),
            ("shell/main_commands.cpp", '"shell/program_state.h"', "logic includes the program state"),
            ("shell/main_commands.cpp", '"program_state.h"', "logic includes the program state"),
            ("session/session_form.cpp", "<shell/program_state.h>", "logic includes the program state"),
            ("model/form.h", "<QString>", "logic includes the Qt header QString"),
            ("model/form.h", "<QtCore/QString>", "logic includes the Qt header QtCore/QString"),
            ("model/form.h", "<qglobal.h>", "logic includes the Qt header qglobal.h"),
            ("recipe/recipe_calc.cpp", '"ui_recipe.h"', "logic includes the window template ui_recipe.h"),
            ("recipe/recipe_calc.cpp", "<ui_recipe.h>", "logic includes the window template ui_recipe.h"),
            ("recipe/recipe_calc.cpp", '"widgets/dial.h"', "widgets/dial.h is in no layer"),
            ("recipe/recipe_window.cpp", '"widgets/dial.h"', "widgets/dial.h is in no layer"),
            # Window headers whose names do not say so.
            ("recipe/recipe_calc.cpp", '"databases/pick_dialogs.h"', "logic includes the window file databases/pick_dialogs.h"),
            ("shell/main_commands.cpp", '"settings_pages.h"', "logic includes the window file shell/settings_pages.h"),
            ("recipe/recipe_form.h", "<recipe/line_edit_dialogs.h>", "logic includes the window file recipe/line_edit_dialogs.h"),
            # Paths however they are spelt.
            ("recipe/recipe_calc.cpp", '"./recipe_window.h"', "logic includes the window file recipe/recipe_window.h"),
            ("model/units.h", '"../recipe/recipe_form.h"', "model includes recipe/recipe_form.h from the higher layer"),
            ("model/units.h", '"recipe//recipe_form.h"', "model includes recipe/recipe_form.h from the higher layer"),
            ("model/units.h", '"./../recipe/recipe_form.h"', "model includes recipe/recipe_form.h from the higher layer"),
            ("shell/main_commands.cpp", '"recipe/../shell/program_state.h"', "logic includes the program state"),
            ("base/bytes.h", '"../platform/controls.h"', "logic includes the window file platform/controls.h"),
            ("session/session_form.cpp", "<session/../session/session_window.h>", "logic includes the window file session/session_window.h"),
            ("recipe/recipe_calc.cpp", '"../../outside.h"', "../../outside.h is outside src"),
            # Out of src and back in: the compiler finds src's own file
            # through the include folder.
            ("session/session_form.cpp", "<../src/shell/program_state.h>", "logic includes the program state"),
            ("model/units.h", "<../src/recipe/recipe_form.h>", "model includes recipe/recipe_form.h from the higher layer"),
            ("base/bytes.h", "<./../src/platform/controls.h>", "logic includes the window file platform/controls.h"),
            ("shell/main_commands.cpp", '"../../src/shell/program_state.h"', "logic includes the program state"),
            ("recipe/recipe_calc.cpp", '"../src/session/session_window.h"', "logic includes the window file session/session_window.h"),
        ]
        for rel, include, message in cases:
            with self.subTest(file=rel, include=include):
                code, out = self.run_check({rel: include})
                self.assertEqual(code, 1)
                self.assertEqual(len(out.splitlines()), 1, out)
                self.assertTrue(out.startswith(f"src/{rel}:1: {message}"), out)

    def test_command_line_fails_only_on_a_breach(self):
        self.assertEqual(self.run_check(command_line=True), (0, ""))
        code, out = self.run_check({"model/form.h": "<QString>"}, command_line=True)
        self.assertEqual(code, 1)
        self.assertIn("src/model/form.h:1: logic includes the Qt header QString\n"
                      "1 breach(es) of the layers", out)


if __name__ == "__main__":
    unittest.main()
