#!/usr/bin/env python3
# Fails, one line per include, when a source under src/ includes a header of a folder its own
# folder is not declared over. The graph is the one the build enforces: the dg_add_layer
# declarations of CMakeLists.txt (a folder sees itself and the folders it is declared over,
# directly or through another). Needs no build.
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LAYER = re.compile(r"^\s*dg_add_layer\(\s*(\w+)((?:\s+OVER(?:\s+\w+)+)?)\s*\)", re.M)
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')


def read_layers():
    with open(os.path.join(ROOT, "CMakeLists.txt"), encoding="utf-8") as cmake:
        text = cmake.read()
    sees = {}
    for folder, over in LAYER.findall(text):
        lower = over.split()[1:]
        visible = {folder}
        for name in lower:
            visible |= sees.get(name, {name})
        sees[folder] = visible
    return sees


def check_file(path, folder, sees):
    broken = []
    with open(path, encoding="utf-8", errors="replace") as source:
        for number, line in enumerate(source, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            header = match.group(1)
            where = f"{os.path.relpath(path, ROOT)}:{number}: #include \"{header}\""
            if header.startswith("../") or "/../" in header:
                broken.append(f"{where}: a relative include reaches past {folder}'s include root")
                continue
            target = header.split("/", 1)[0]
            if "/" in header and target in sees and target not in sees[folder]:
                broken.append(f"{where}: {folder} may include only "
                              f"{', '.join(sorted(sees[folder]))}, not {target}")
    return broken


def main():
    sees = read_layers()
    src = os.path.join(ROOT, "src")
    broken = []
    for folder in sorted(sees):
        for directory, _, files in os.walk(os.path.join(src, folder)):
            for name in sorted(files):
                if name.endswith((".h", ".cpp")):
                    broken += check_file(os.path.join(directory, name), folder, sees)
    for line in broken:
        print(f"Layering broken: {line}", file=sys.stderr)
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main())
