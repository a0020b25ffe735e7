#!/usr/bin/env python3
"""Checks the resources of a Corvane program for Windows, read back with wrestool (icoutils):

- the program icon holds the images that resources/draw-icons.py draws for Windows, those
  below 256 pixels as 32-bit bitmaps and the 256 pixel one as a PNG of 8-bit red, green, blue and alpha;
- the version information is there, and with --version V it says version V (the fixed
  file and product versions V.0 and the strings FileVersion and ProductVersion V);
- the application manifest runs the program as its invoker, names Windows Vista to 11 as
  supported, allows long paths and leaves the code page to the system; with --windows it
  also makes the program's windows follow each monitor's DPI (per-monitor v2).

    scripts/check-windows-resources.py [--windows] [--version V] PROGRAM.exe
    scripts/check-windows-resources.py --version V --only-version SETUP.exe

Prints what is wrong and exits 1, or exits 0.
"""
import importlib.util
import pathlib
import re
import struct
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

ICON_GROUP, VERSION, MANIFEST = 14, 16, 24


def windows_icon_sizes():
    """The sizes that the artwork script puts into the program's .ico."""
    script = pathlib.Path(__file__).resolve().parent.parent / "resources" / "draw-icons.py"
    found = importlib.util.spec_from_file_location("draw_icons", script)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return sorted(module.WINDOWS_ICON_SIZES)


ICON_SIZES = windows_icon_sizes()
SUPPORTED_OS = {
    "{e2011457-1546-43c5-a5fe-008deee3d3f0}",  # Windows Vista
    "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  # Windows 7
    "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  # Windows 8
    "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  # Windows 8.1
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  # Windows 10 and 11
}
ASM_V1 = "{urn:schemas-microsoft-com:asm.v1}"
ASM_V3 = "{urn:schemas-microsoft-com:asm.v3}"
COMPATIBILITY = "{urn:schemas-microsoft-com:compatibility.v1}"
SETTINGS_2005 = "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}"
SETTINGS_2016 = "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}"
SETTINGS_2019 = "{http://schemas.microsoft.com/SMI/2019/WindowsSettings}"


def resource(program, kind, raw=True):
    """The bytes of the first resource of type kind, or None."""
    args = ["wrestool", "-x", "-t", str(kind), program]
    if raw:
        args.insert(1, "--raw")
    data = subprocess.run(args, capture_output=True, check=True).stdout
    return data or None


def icon_problems(ico):
    """What is wrong with the icon file that wrestool rebuilds from the program's icon."""
    reserved, kind, count = struct.unpack_from("<HHH", ico)
    if reserved != 0 or kind != 1:
        return ["the program icon is not an icon"]
    problems = []
    sizes = []
    for i in range(count):
        width, height, _, _, _, bits, length, offset = struct.unpack_from("<BBBBHHII", ico, 6 + 16 * i)
        size = width or 256
        sizes.append(size)
        image = ico[offset:offset + length]
        if image.startswith(b"\x89PNG\r\n\x1a\n"):
            png_width, png_height, depth, colour = struct.unpack_from(">IIBB", image, 16)
            if (png_width, png_height, depth, colour) != (size, size, 8, 6):
                problems.append(f"the {size} pixel icon is a PNG of {png_width} x {png_height}, bit depth "
                                f"{depth}, colour type {colour}, not {size} x {size} 8-bit RGBA")
        else:
            header_size, bmp_width, bmp_height, _, bmp_bits = struct.unpack_from("<IiiHH", image)
            if header_size != 40 or bmp_width != size or bmp_height != 2 * size or bmp_bits != 32:
                problems.append(f"the {size} pixel icon is a {bmp_width} x {bmp_height // 2} bitmap of "
                                f"{bmp_bits} bits, not {size} x {size} of 32 bits")
        if size == 256 and not image.startswith(b"\x89PNG"):
            problems.append("the 256 pixel icon is not a PNG")
    if sorted(sizes) != ICON_SIZES:
        problems.append(f"the program icon holds the sizes {sorted(sizes)}, not {ICON_SIZES}")
    return problems


def manifest_problems(text, has_windows):
    """What is wrong with the application manifest."""
    try:
        root = ElementTree.fromstring(text)
    except ElementTree.ParseError as error:
        return [f"the manifest is not well-formed XML: {error}"]
    if root.tag != ASM_V1 + "assembly":
        return [f"the manifest's root is {root.tag}, not an assembly"]
    problems = []
    levels = [e.get("level") for e in root.iter(ASM_V3 + "requestedExecutionLevel")]
    if levels != ["asInvoker"]:
        problems.append(f"the manifest asks for the execution levels {levels}, not asInvoker alone")
    systems = {e.get("Id") for e in root.iter(COMPATIBILITY + "supportedOS")}
    if systems != SUPPORTED_OS:
        problems.append(f"the manifest names the systems {sorted(systems)}, not Windows Vista to 11")

    def setting(name):
        return [e.text for e in root.iter(name)]

    if setting(SETTINGS_2016 + "longPathAware") != ["true"]:
        problems.append("the manifest does not allow long paths")
    if setting(SETTINGS_2019 + "activeCodePage"):
        problems.append("the manifest sets the code page")
    dpi = (setting(SETTINGS_2005 + "dpiAware"), setting(SETTINGS_2016 + "dpiAwareness"))
    want = (["true/pm"], ["PerMonitorV2, PerMonitor"]) if has_windows else ([], [])
    if dpi != want:
        problems.append(f"the manifest's DPI awareness is {dpi}, not {want}")
    return problems


def version_problems(info, version):
    """What is wrong with the version that the VS_VERSIONINFO resource info gives."""
    problems = []
    signature = info.find(struct.pack("<I", 0xFEEF04BD))
    if signature < 0:
        return ["the version information has no fixed part"]
    file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<IIII", info, signature + 8)
    want = tuple(int(part) for part in (version + ".0").split(".")[:4])
    for name, ms, ls in (("file", file_ms, file_ls), ("product", product_ms, product_ls)):
        got = (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF)
        if got != want:
            problems.append(f"the fixed {name} version is {'.'.join(map(str, got))}, not {version}.0")
    text = info.decode("utf-16-le", errors="replace")
    for key in ("FileVersion", "ProductVersion"):
        # A string entry: its key, NUL padding to a 32-bit boundary, its value, a NUL.
        found = re.search(key + "\0+([^\0]*)\0", text)
        if not found or found.group(1) != version:
            problems.append(f"{key} is {found.group(1) if found else 'missing'}, not {version}")
    return problems


def main():
    args = sys.argv[1:]
    has_windows = "--windows" in args
    only_version = "--only-version" in args
    version = None
    if "--version" in args:
        at = args.index("--version")
        if at + 1 >= len(args):
            sys.exit(__doc__.strip())
        version = args[at + 1]
        del args[at:at + 2]
    programs = [a for a in args if a not in ("--windows", "--only-version")]
    if len(programs) != 1 or (only_version and not version):
        sys.exit(__doc__.strip())
    program = programs[0]
    problems = []
    if not only_version:
        ico = resource(program, ICON_GROUP, raw=False)
        problems += icon_problems(ico) if ico else ["no program icon"]
    info = resource(program, VERSION)
    if not info:
        problems.append("no version information")
    elif version:
        problems += version_problems(info, version)
    if not only_version:
        manifest = resource(program, MANIFEST)
        problems += manifest_problems(manifest, has_windows) if manifest else ["no application manifest"]
    for problem in problems:
        print(f"{program}: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
