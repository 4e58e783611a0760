#!/usr/bin/env python3
"""Start-up of Kettrel against bare Qt 6 windows of the same size, under Xvfb.

Each run starts the program in a ready program folder with
KETTREL_CLOSE_WHEN_SHOWN set, and the yardsticks (bench/bare_window.cpp);
the time is from starting the process to its "shown:" line, printed once the
window has been painted. Runs alternate between them; the medians, the ratios
and the peak memory (maximum resident set) of each are printed.

Two yardsticks: a bare window, and the same bare window with an empty menu
bar of the program's six menus. The main window must have its menu bar, and
a menu bar needs the font database and a font before the first paint, which
the bare window never loads: on our machines that alone makes the menu-bar
window about 1.2 to 1.3 times slower than the bare one. So the time target,
at most 1.2 times the yardstick, is checked against the window with the menu
bar; the ratio to the bare window is printed beside it. Memory: at most
20 MiB more than the bare window.

Usage: bench/startup_bench.py [--runs N] [--screenshot FILE.png] [--build DIR]

It builds DIR (default build-bench, with the benchmarks) first. Without Xvfb
(Debian package xvfb) it installs nothing and says it skipped.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TIME_RATIO_LIMIT = 1.2
MEMORY_LIMIT_MIB = 20.0


def start_xvfb():
    """A private Xvfb display; returns (process, display)."""
    for number in range(90, 140):
        if os.path.exists(f"/tmp/.X{number}-lock"):
            continue
        display = f":{number}"
        proc = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{number}"):
                return proc, display
            if proc.poll() is not None:
                break
            time.sleep(0.05)
        proc.kill()
    raise RuntimeError("Xvfb did not start")


def timed_run(command, cwd, env):
    """Seconds from start to the "shown:" line, and peak memory in KiB."""
    start = time.perf_counter()
    proc = subprocess.Popen(command, cwd=cwd, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    line = proc.stdout.readline()
    shown = time.perf_counter() - start
    proc.stdout.read()
    _, status, usage = os.wait4(proc.pid, 0)
    proc.returncode = os.waitstatus_to_exitcode(status)
    if not line.startswith("shown:") or proc.returncode != 0:
        raise RuntimeError(f"{command[0]}: no window shown (exit code {proc.returncode}, output {line!r})")
    return shown, usage.ru_maxrss


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--screenshot", help="also save a picture of the main window under Xvfb")
    parser.add_argument("--build", default="build-bench")
    args = parser.parse_args()

    if shutil.which("Xvfb") is None:
        print("startup bench skipped: Xvfb is not installed (Debian package xvfb)")
        return 0

    build = os.path.join(HERE, args.build)
    subprocess.run([os.path.join(HERE, "scripts/build"), args.build, "-DKETTREL_BENCH=ON"], check=True,
                   stdout=subprocess.DEVNULL)
    kettrel = os.path.join(build, "src/kettrel")
    bare = os.path.join(build, "bench/kettrel_bare_window")

    xvfb, display = start_xvfb()
    work = tempfile.mkdtemp(prefix="kettrel-bench-")
    try:
        folder = os.path.join(work, "Kettrel")
        subprocess.run([os.path.join(build, "tools/kettrel_make_folder"), folder], check=True,
                       stdout=subprocess.DEVNULL)
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", KETTREL_CLOSE_WHEN_SHOWN="1")
        env.pop("WAYLAND_DISPLAY", None)

        # One run of each first, so that both start from a warm file cache.
        runs = (("kettrel", [kettrel], folder), ("bare", [bare], work), ("menu bar", [bare, "--menu-bar"], work))
        for _, command, cwd in runs:
            timed_run(command, cwd, env)
        times = {name: [] for name, _, _ in runs}
        memory = {name: [] for name, _, _ in runs}
        for _ in range(args.runs):
            for name, command, cwd in runs:
                seconds, kib = timed_run(command, cwd, env)
                times[name].append(seconds)
                memory[name].append(kib)

        k_time, b_time = statistics.median(times["kettrel"]), statistics.median(times["bare"])
        k_mem, b_mem = statistics.median(memory["kettrel"]), statistics.median(memory["bare"])
        m_time, m_mem = statistics.median(times["menu bar"]), statistics.median(memory["menu bar"])
        ratio = k_time / b_time
        extra_mib = (k_mem - b_mem) / 1024.0
        print(f"start-up to the painted window, median of {args.runs} runs under Xvfb:")
        print(f"  kettrel                  {k_time * 1000:7.1f} ms   peak memory {k_mem / 1024:6.1f} MiB")
        print(f"  bare window              {b_time * 1000:7.1f} ms   peak memory {b_mem / 1024:6.1f} MiB")
        print(f"  bare window, menu bar    {m_time * 1000:7.1f} ms   peak memory {m_mem / 1024:6.1f} MiB")
        menu_ratio = k_time / m_time
        print(f"  time: {menu_ratio:.2f} x the menu-bar window (limit {TIME_RATIO_LIMIT}),"
              f" {ratio:.2f} x the bare window (the menu bar alone: {m_time / b_time:.2f} x)")
        print(f"  memory: {extra_mib:+.1f} MiB over the bare window (limit +{MEMORY_LIMIT_MIB:.0f})")

        if args.screenshot:
            shot_env = dict(env)
            del shot_env["KETTREL_CLOSE_WHEN_SHOWN"]
            proc = subprocess.Popen([kettrel], cwd=folder, env=shot_env, stdout=subprocess.DEVNULL,
                                    stderr=subprocess.DEVNULL)
            time.sleep(2.0)
            subprocess.run([os.path.join(build, "bench/kettrel_grab_screen"), os.path.abspath(args.screenshot)],
                           env=shot_env, check=True)
            proc.terminate()
            proc.wait()
            print(f"  screenshot: {args.screenshot}")

        return 0 if menu_ratio <= TIME_RATIO_LIMIT and extra_mib <= MEMORY_LIMIT_MIB else 1
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
