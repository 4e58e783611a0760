#!/usr/bin/env bash
# Starts the real program where it has no display: with no DISPLAY at all
# (with and without the X11 platform asked for) and with a DISPLAY that no
# X server answers. Each time it must end with exit code 1 after exactly one
# line on the standard error saying that it needs a graphical display, and
# print nothing else.
# Usage: no_display.sh KETTREL
set -uo pipefail
program="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failed=0
needs="Kettrel needs a graphical display (X11, or Wayland through XWayland), but"

# An X display number that nothing listens on.
free_display=5917
while [ -e "/tmp/.X11-unix/X$free_display" ]; do free_display=$((free_display + 1)); done

check() {  # expected line, then the environment changes for env (-u first)
  local expected="$1"; shift
  local out err code
  out="$(env -u WAYLAND_DISPLAY "$@" timeout 60 "$program" 2>"$work/stderr")"
  code=$?
  err="$(cat "$work/stderr")"
  if [ "$code" -ne 1 ] || [ "$err" != "$expected" ] || [ -n "$out" ]; then
    echo "with $*: exit code $code (1 expected)"
    echo "stderr: $err"
    echo "expected: $expected"
    [ -n "$out" ] && echo "stdout: $out"
    failed=1
  fi
}

check "$needs DISPLAY is not set." -u DISPLAY QT_QPA_PLATFORM=xcb
check "$needs DISPLAY is not set." -u DISPLAY -u QT_QPA_PLATFORM
check "$needs the display \":$free_display\" could not be opened." -u QT_QPA_PLATFORM DISPLAY=":$free_display"
[ "$failed" -eq 0 ] && echo "ok: the program says it needs a display"
exit "$failed"
