#!/usr/bin/env python3
"""Start-up of corvane.exe under Wine on Xvfb, to its first painted window, beside a bare
Qt window built the same way.

    python3 bench/windows/startup.py PROBE_EXE ZIP [RUNS]

PROBE_EXE is corvane-startup-probe.exe of a cross build with the benchmarks on (it starts
as corvane.exe does and prints the time of its first painted window; with --bare it shows
an empty QMainWindow instead); it runs from the folder of the portable ZIP
(dist/corvane-<version>-win64.zip), beside the DLLs a user's corvane.exe loads. The two
run in pairs, RUNS pairs (20 by default) in turns of which goes first, as
bench/window/startup.py runs them on Linux, and the figures are the same: the medians of
the time from just before the process was started to its first painted window, the median
gap of the pairs, the load and the steps on the way. The Wine prefix is fresh, with a
running wineserver, as a Windows session has its system running; the first pair warms the
caches and is dropped.
"""
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from window.startup import compare, start  # noqa: E402
from xvfb import SUPPORT, start_xvfb  # noqa: E402

# wine64 and its wineserver, as the tests and scripts find them.
WINE_TOOLS = subprocess.run([os.path.join(SUPPORT, "wine_tools.sh")], capture_output=True,
                            text=True)
if WINE_TOOLS.returncode != 0:
    sys.exit(WINE_TOOLS.stderr.strip())
WINE, SERVER = WINE_TOOLS.stdout.split("\n")[:2]


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    probe, package = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 20
    work = tempfile.mkdtemp()
    xvfb, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display, WINEPREFIX=os.path.join(work, "prefix"),
               WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=")
    try:
        with zipfile.ZipFile(package) as archive:
            archive.extractall(work)
        folder = glob.glob(os.path.join(work, "corvane-*-win64"))[0]
        shutil.copy(probe, folder)
        os.mkdir(env["WINEPREFIX"])
        subprocess.run([SERVER, "-p"], env=env, check=True)
        subprocess.run([WINE, "wineboot", "-i"], env=env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Wine's own fonts where Windows keeps its fonts: Debian's Wine finds them nowhere else.
        fonts = glob.glob("/usr/share/wine/fonts/*")
        if not fonts:
            sys.exit("Wine's own fonts are missing (Debian package fonts-wine)")
        for font in fonts:
            shutil.copy(font, os.path.join(work, "prefix", "drive_c", "windows", "Fonts"))
        command = [WINE, os.path.join(folder, os.path.basename(probe))]
        print("under Wine:")
        compare(lambda arguments: start(command + arguments, env, timeout=60), runs)
    finally:
        subprocess.run([SERVER, "-k"], env=env, stderr=subprocess.DEVNULL)
        xvfb.terminate()
        xvfb.wait(timeout=10)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
