#!/usr/bin/env bash
# Starts the real program offscreen in a fresh program folder. It must paint
# its main window, close it as a user would (KETTREL_CLOSE_WHEN_SHOWN makes
# it do so once the launch pad is painted), write its window positions and
# end with exit code 0.
# Usage: program_smoke.sh KETTREL KETTREL_MAKE_FOLDER
set -uo pipefail
program="$1"
maker="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
folder="$work/Kettrel"

"$maker" "$folder" >/dev/null || { echo "the program folder could not be prepared"; exit 1; }
cd "$folder" || exit 1

out="$(KETTREL_CLOSE_WHEN_SHOWN=1 QT_QPA_PLATFORM=offscreen timeout 60 "$program" 2>"$work/stderr")"
code=$?
if [ "$code" -ne 0 ]; then
  echo "kettrel ended with code $code"
  cat "$work/stderr"
  exit 1
fi
if [ "$out" != "shown: Kettrel Version 1.8.a" ]; then
  echo "unexpected output: $out"
  cat "$work/stderr"
  exit 1
fi

size() { stat -c %s "$1" 2>/dev/null || echo missing; }
[ "$(size KetWin.pos)" = 17 ] || { echo "KetWin.pos: $(size KetWin.pos)"; exit 1; }
[ "$(size KetGlobalWin.pos)" = 3200 ] || { echo "KetGlobalWin.pos: $(size KetGlobalWin.pos)"; exit 1; }
# Folder tracking is off in a new folder: the default folders are not written.
[ "$(size KetDir.dir)" = missing ] || { echo "KetDir.dir was written"; exit 1; }
echo "ok: $out"
