#!/usr/bin/env python3
"""Fails when an #include runs back up between folders.

Every quoted #include of every C and C++ file the repository holds is read; an include names a
file of the tree either from the includer's folder or from the root. Folders must include each
other in layers: at every depth (quarel/ against morvane/, quarel/engine/ against quarel/window/,
platform/windows/ against platform/dialogs/ ...) the folders may not include each other in a
circle. A folder's own files count as that folder, apart from its subfolders.

    scripts/check-layers.py                 checks the whole tree
    scripts/check-layers.py platform        checks, then lists platform/'s folders by layer
"""

import collections
import os
import re
import subprocess
import sys

INCLUDE = re.compile(r'\s*#\s*include\s+"([^"]+)"')


def tree_files(root):
    listed = subprocess.run(
        ["git", "ls-files", "--cached", "--others", "--exclude-standard", "-z"],
        cwd=root, check=True, capture_output=True, text=True).stdout.split("\0")
    return sorted(f for f in listed
                  if f.endswith((".h", ".hpp", ".c", ".cpp")) and os.path.exists(os.path.join(root, f)))


def includes(root, files):
    known = set(files)
    for f in files:
        with open(os.path.join(root, f), encoding="utf-8", errors="replace") as text:
            for number, line in enumerate(text, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                beside = os.path.normpath(os.path.join(os.path.dirname(f), m.group(1)))
                target = beside if beside in known else m.group(1)
                if target in known:
                    yield f, number, target


def folder(path, depth):
    parts = os.path.dirname(path).split("/") if os.path.dirname(path) else []
    return "/".join(parts[:depth]) or "."


def circles(graph):
    """Strongly connected groups of more than one folder (Tarjan, without recursion)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    counter = 0
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(graph[child]))))
                elif child in on_stack:
                    low[node] = min(low[node], index[child])
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                group = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    group.append(member)
                    if member == node:
                        break
                if len(group) > 1:
                    found.append(sorted(group))
    return found


def folder_graph(edges, depth):
    graph = collections.defaultdict(set)
    example = {}
    for source, number, target in edges:
        a, b = folder(source, depth), folder(target, depth)
        graph[a]
        graph[b]
        if a != b:
            graph[a].add(b)
            example.setdefault((a, b), f"{source}:{number} includes {target}")
    return graph, example


def layers(graph, under):
    """The folders right under `under`, lowest layer first, each with the folders it includes."""
    floor = {}
    mine = [f for f in graph if f.startswith(under + "/")]

    def height(node):
        if node not in floor:
            floor[node] = 0  # a circle (told above) stops here
            floor[node] = 1 + max((height(b) for b in graph[node] if b in mine), default=0)
        return floor[node]

    by_floor = collections.defaultdict(list)
    for f in mine:
        by_floor[height(f)].append(f)
    for n in sorted(by_floor):
        for f in sorted(by_floor[n]):
            below = sorted(b for b in graph[f] if b.startswith(under + "/"))
            outside = sorted(b for b in graph[f] if not b.startswith(under + "/"))
            text = f"layer {n}: {f}/"
            if below:
                text += "  includes " + ", ".join(b + "/" for b in below)
            if outside:
                text += "  (and " + ", ".join(b + "/" for b in outside) + ")"
            print(text)


def main():
    root = subprocess.run(["git", "rev-parse", "--show-toplevel"], check=True, capture_output=True,
                          text=True).stdout.strip()
    files = tree_files(root)
    edges = list(includes(root, files))
    deepest = max((len(os.path.dirname(f).split("/")) for f in files if os.path.dirname(f)), default=1)
    failed = False
    told = set()
    for depth in range(1, deepest + 1):
        graph, example = folder_graph(edges, depth)
        for group in circles(graph):
            # The same circle seen again at a greater depth is told once.
            if tuple(group) in told:
                continue
            told.add(tuple(group))
            failed = True
            print(f"circle at depth {depth}: " + ", ".join(g + "/" for g in group))
            members = set(group)
            for (a, b), where in sorted(example.items()):
                if a in members and b in members:
                    print(f"    {a}/ -> {b}/: {where}")
    print(f"{len(edges)} includes between {len(files)} files: "
          + ("some run back up" if failed else "none runs back up between folders"))
    for under in sys.argv[1:]:
        under = under.rstrip("/")
        graph, _ = folder_graph(edges, len(under.split("/")) + 1)
        layers(graph, under)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
