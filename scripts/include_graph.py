#!/usr/bin/env python3
"""Include cycles between folders.

Every source file under ROOT belongs to the folder directly below ROOT that
holds it (src/platform/core/engine.cpp belongs to "core"). An #include that
resolves to a file of another folder is an edge between the two folders.
Folders that reach each other through such edges form a cycle; each one is
printed with the include lines that close it.

    scripts/include_graph.py src/platform      # the engine layer's folders
    scripts/include_graph.py src               # the layers of the game

Includes are resolved against the including file's own folder (quoted ones
only), then ROOT, then each folder above ROOT (so "platform/core/engine.h" is
found from src/platform); one that resolves outside ROOT is not an edge.
Exit status: 0 without cycles, 1 with cycles, 2 on a bad argument.
"""

import argparse
import os
import re
import sys
from collections import defaultdict

SOURCE_SUFFIXES = (".h", ".hpp", ".hh", ".inl", ".c", ".cc", ".cpp", ".cxx", ".mm")
INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')


def source_files(root):
    for dirpath, dirnames, filenames in os.walk(root):
        dirnames.sort()
        for name in sorted(filenames):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.join(dirpath, name)


def folder_of(path, root):
    rel = os.path.relpath(path, root)
    parts = rel.split(os.sep)
    # Files lying directly in ROOT form a folder of their own, named ".".
    return parts[0] if len(parts) > 1 else "."


def search_dirs(root):
    dirs = [root]
    here = root
    while True:
        parent = os.path.dirname(here)
        if parent == here:
            break
        dirs.append(parent)
        here = parent
    return dirs


def resolve(include, including_file, dirs):
    own = [os.path.dirname(including_file)] if including_file else []
    for base in own + dirs:
        candidate = os.path.normpath(os.path.join(base, include))
        if os.path.isfile(candidate):
            return candidate
    return None


def build_graph(root):
    """Folder -> folder -> [(file, line number, include)]."""
    root = os.path.abspath(root)
    dirs = search_dirs(root)
    edges = defaultdict(lambda: defaultdict(list))
    folders = set()
    for path in source_files(root):
        source = folder_of(path, root)
        folders.add(source)
        with open(path, encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                quoted, angled = m.group(1), m.group(2)
                # <...> is looked for on the include path only, not beside the file.
                target = resolve(quoted, path, dirs) if quoted else resolve(angled, None, dirs)
                if not target or os.path.commonpath([target, root]) != root:
                    continue  # outside ROOT: a library or another layer
                dest = folder_of(target, root)
                if dest != source:
                    edges[source][dest].append((os.path.relpath(path, root), number, quoted or angled))
    return folders, edges


def strongly_connected(folders, edges):
    """Tarjan's algorithm, iterative; components of more than one folder."""
    index, low, on_stack, stack, result = {}, {}, set(), [], []
    counter = 0
    for start in sorted(folders):
        if start in index:
            continue
        work = [(start, iter(sorted(edges[start])))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            advanced = False
            for child in children:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(edges[child]))))
                    advanced = True
                    break
                if child in on_stack:
                    low[node] = min(low[node], index[child])
            if advanced:
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                if len(component) > 1:
                    result.append(sorted(component))
    return sorted(result)


def main(argv):
    parser = argparse.ArgumentParser(description="Report include cycles between folders.")
    parser.add_argument("root", help="folder whose subfolders are the nodes (e.g. src/platform)")
    parser.add_argument("--edges", action="store_true", help="also print every folder edge")
    args = parser.parse_args(argv)
    if not os.path.isdir(args.root):
        print(f"include_graph: not a folder: {args.root}", file=sys.stderr)
        return 2

    folders, edges = build_graph(args.root)
    if args.edges:
        for source in sorted(edges):
            for dest in sorted(edges[source]):
                print(f"{source} -> {dest} ({len(edges[source][dest])} includes)")

    cycles = strongly_connected(folders, edges)
    if not cycles:
        print(f"No include cycle between the {len(folders)} folders of {args.root}")
        return 0
    for members in cycles:
        print("Cycle: " + " <-> ".join(members))
        inside = set(members)
        for source in members:
            for dest in sorted(edges[source]):
                if dest not in inside:
                    continue
                for path, number, include in edges[source][dest]:
                    print(f"  {source} -> {dest}: {path}:{number} \"{include}\"")
    print(f"{len(cycles)} include cycle(s) between the folders of {args.root}")
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
