#!/usr/bin/env python3
"""Checks the layering of src/ by its #include lines.

Each layer may include only itself and the layers below it (the build's
libraries enforce most of this; a relative include would slip past them).
Include cycles between folders are scripts/include_graph.py's to find.
Exits 1 when anything is wrong.

    scripts/check_layers.py [SRC_DIR]
"""
import argparse
import os
import re
import sys

# What each top folder may include besides itself.
ALLOWED = {
    "platform": set(),
    "app": {"platform", "ads"},  # the services are one layer: app and ads
    "ads": {"platform", "app"},
    "racing": {"platform", "app", "ads", "ui"},
    "ui": {"platform"},
    "bike": {"platform", "app", "ads", "racing", "ui"},
    "car": {"platform", "app", "ads", "racing", "ui"},
    "content": {"platform", "app", "ads", "racing", "ui", "bike", "car"},
    "program": {"platform", "app", "ads", "racing"},
    "variants": {"platform", "app", "ads", "racing", "ui", "bike", "car", "content", "program"},
    "main.cpp": {"program"},
}
# Inside content, each variant's folder keeps to its own variant.
CONTENT_VARIANT = {"bike": "car", "car": "bike"}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def main():
    parser = argparse.ArgumentParser(
        description="Checks that every #include of src/ keeps to its layer "
        "(each layer may include only itself and the layers below it).",
        epilog="Exits 1 when an include goes against the layers, 0 otherwise.",
    )
    parser.add_argument(
        "src",
        nargs="?",
        default=os.path.join(os.path.dirname(__file__), "..", "src"),
        help="the source folder to check (default: the repository's src/)",
    )
    src = os.path.normpath(parser.parse_args().src)
    if not os.path.isdir(src):
        # A mistyped folder would otherwise pass: nothing read, nothing wrong.
        parser.error(f"{src} is not a folder")
    problems = []
    for root, _, files in os.walk(src):
        for name in files:
            if not name.endswith((".h", ".cpp", ".c")):
                continue
            path = os.path.join(root, name)
            rel = os.path.relpath(path, src).split(os.sep)
            top = rel[0]
            with open(path, errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = m.group(1)
                    if target.startswith("."):
                        problems.append(f"{path}:{number}: relative include \"{target}\"")
                        continue
                    parts = target.split("/")
                    if len(parts) < 2 or parts[0] not in ALLOWED:
                        continue  # a library's header
                    other = parts[0]
                    if other != top and other not in ALLOWED.get(top, set()):
                        problems.append(f"{path}:{number}: {top}/ may not include {target}")
                    if top == "content" and len(rel) > 2 and rel[1] in CONTENT_VARIANT:
                        if other == CONTENT_VARIANT[rel[1]] or (
                            other == "content" and parts[1] == CONTENT_VARIANT[rel[1]]
                        ):
                            problems.append(f"{path}:{number}: content/{rel[1]}/ may not include {target}")
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} layering problem(s)")
        return 1
    print("layers: every include keeps to its layer")
    return 0


if __name__ == "__main__":
    sys.exit(main())
