#!/usr/bin/env python3
"""Fails when an #include runs against the folders' layers.

Every #include of every C and C++ file the repository holds is read, quoted or in angle
brackets; a quoted include names a file of the tree from the includer's folder or from the root,
one in angle brackets from the root. Two rules hold between folders:

- The order README.md states. Where a row of its Layout table says a folder's subfolders stand
  "in layers, lowest first:" and lists them (`memory/`, `state/` ...), each of them includes only
  those listed before it: folders listed together "side by side" include none of each other, and
  an entry that names the folder's own files stands for the files directly in it. A sentence of
  the Layout section outside the table that says the same of a list of folders states the order
  of the top level (`base/`, `platform/` ...). Folders that a list leaves out are held by the
  second rule only.
- No circle. At every depth (quarel/ against morvane/, quarel/window/ against quarel/monitor/ ...)
  the folders may not include each other in a circle. A folder's own files count as that folder,
  apart from its subfolders. Of a circle, the includes of the links that end it are named: the
  fewest includes that do.

Each include that breaks a rule is named with its file, its line, the include as written and the
rule.

    scripts/check-layers.py                 checks the whole tree it stands in, from any folder;
                                            fails where README.md states no layers
    scripts/check-layers.py platform        checks, then lists platform/'s folders by layer
"""

import collections
import os
import re
import subprocess
import sys

INCLUDE = re.compile(r'\s*#\s*include\s*("([^"]+)"|<([^>]+)>)')
FOLDER = re.compile(r"`([^`/\s]+)/`")
ORDER_PHRASE = "in layers, lowest first"
OWN_FILES = "own files"
TOP = ""  # the order of the top-level folders

Include = collections.namedtuple("Include", "source line written target")


def is_checkout(root):
    """Whether the folder is the top of a git checkout of its own. A copy unpacked inside another
    repository is not: git would list that repository's files, not the copy's."""
    try:
        done = subprocess.run(["git", "-C", root, "rev-parse", "--show-toplevel"],
                              capture_output=True, text=True)
    except FileNotFoundError:
        return False
    return done.returncode == 0 and os.path.realpath(done.stdout.strip()) == os.path.realpath(root)


def walked_files(root):
    """The files of a copy that is no checkout, less what git would ignore: hidden folders,
    node_modules and build trees (a folder that holds a CMakeCache.txt)."""
    for folder, subfolders, names in os.walk(root):
        subfolders[:] = sorted(
            d for d in subfolders
            if not d.startswith(".") and d != "node_modules"
            and not os.path.exists(os.path.join(folder, d, "CMakeCache.txt"))
            and not (folder == root and d == "build"))
        for name in names:
            yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def tree_files(root, checkout):
    if checkout:
        listed = subprocess.run(
            ["git", "ls-files", "--cached", "--others", "--exclude-standard", "-z"],
            cwd=root, check=True, capture_output=True, text=True).stdout.split("\0")
    else:
        listed = walked_files(root)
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
                quoted, angled = m.group(2), m.group(3)
                if quoted is not None:
                    beside = os.path.normpath(os.path.join(os.path.dirname(f), quoted))
                    target = beside if beside in known else os.path.normpath(quoted)
                else:
                    target = os.path.normpath(angled)
                if target in known:
                    yield Include(f, number, m.group(1), target)


# ---- The orders README.md states


def split_top(text, separator):
    """The pieces of text between the separators that stand outside any parentheses."""
    pieces, depth, start = [], 0, 0
    for i, c in enumerate(text):
        depth += c == "("
        depth -= c == ")"
        if c == separator and depth == 0:
            pieces.append(text[start:i])
            start = i + 1
    pieces.append(text[start:])
    return pieces


def read_order(cell, at):
    """The layers of the list that follows the phrase at `at`, and the folder that owns them
    (None where the phrase stands in no parentheses: the row's own folder)."""
    opened = []
    for i, c in enumerate(cell[:at]):
        if c == "(":
            opened.append(i)
        elif c == ")" and opened:
            opened.pop()
    owner = None
    if opened:
        named = FOLDER.findall(cell[:opened[-1]])
        owner = named[-1] if named else None
    start = cell.find(":", at) + 1
    end, depth = len(cell), 0
    for i in range(start, len(cell)):
        c = cell[i]
        if c == "(":
            depth += 1
        elif c == ")":
            if depth == 0 and opened:
                end = i
                break
            depth -= 1
        elif c == "." and depth == 0 and not opened and (i + 1 == len(cell) or cell[i + 1].isspace()):
            end = i
            break
    listed = cell[start:end]
    separator = ";" if len(split_top(listed, ";")) > 1 else ","
    layers = []
    for piece in split_top(listed, separator):
        named = FOLDER.findall(piece)
        if named:
            layers.append(named)
        elif OWN_FILES in piece:
            layers.append(["."])
    return owner, layers


def stated_orders(root):
    """{folder: [[subfolder, ...] per layer, lowest first]} as README.md's Layout section states
    them: its table's rows for their folders, a sentence outside the table for the top level
    (the folder ""); "." stands for a folder's own files."""
    path = os.path.join(root, "README.md")
    if not os.path.exists(path):
        return {}
    with open(path, encoding="utf-8") as readme:
        text = readme.read()
    section = re.search(r"^## Layout\s*$(.*?)(?=^## |\Z)", text, re.S | re.M)
    orders = {}
    prose = []
    for row in section.group(1).splitlines() if section else []:
        if not row.startswith("|"):
            prose.append(row)
            continue
        cells = [c.strip() for c in row.strip().strip("|").split("|")]
        head = re.fullmatch(r"`([^`]+)/`", cells[0]) if len(cells) > 1 else None
        if not head:
            continue
        cell = " | ".join(cells[1:])
        for phrase in re.finditer(re.escape(ORDER_PHRASE), cell):
            owner, layers = read_order(cell, phrase.start())
            orders[head.group(1) + ("/" + owner if owner else "")] = layers
    for paragraph in re.split(r"\n\s*\n", "\n".join(prose)):
        paragraph = " ".join(paragraph.split())
        for phrase in re.finditer(re.escape(ORDER_PHRASE), paragraph):
            # The phrase in quotes is the phrase named, not an order stated.
            if paragraph.count('"', 0, phrase.start()) % 2 == 0:
                orders[TOP] = read_order(paragraph, phrase.start())[1]
    return orders


def label(owner):
    return "the top level" if owner == TOP else f"{owner}/"


def under(owner, path):
    """The part of path below the owner, or None where the path is not in it."""
    if owner == TOP:
        return path
    return path[len(owner) + 1:] if path.startswith(owner + "/") else None


def order_mistakes(orders, files):
    """What the stated orders name that the tree does not hold."""
    mistakes = []
    for owner, layers in sorted(orders.items()):
        if not layers:
            mistakes.append(f"README.md states {label(owner)} in layers but lists none of its folders")
        for name in (n for layer in layers for n in layer):
            held = any(place_in(owner, [[name]], f) for f in files)
            if not held:
                mistakes.append(f"README.md lists {shown(owner, name)} in {label(owner)}'s layers, but the "
                                "tree holds no such file")
    return mistakes


def place_in(order_owner, layers, path):
    """(layer index, name) of a file under the owner whose layer the order states, else None."""
    rest = under(order_owner, path)
    if rest is None:
        return None
    name = rest.split("/")[0] if "/" in rest else "."
    for index, layer in enumerate(layers):
        if name in layer:
            return index, name
    return None


def shown(owner, name):
    if name == ".":
        return f"{label(owner)}'s own files"
    return f"{name}/" if owner == TOP else f"{owner}/{name}/"


def against_order(orders, edge):
    """The rule of a stated order the include breaks, or None."""
    for owner, layers in sorted(orders.items()):
        source = place_in(owner, layers, edge.source)
        target = place_in(owner, layers, edge.target)
        if not source or not target or source[1] == target[1]:
            continue
        rule = f"(README.md, Layout: {label(owner)}'s folders include only those before them)"
        if target[0] > source[0]:
            return f"{shown(owner, source[1])} includes {shown(owner, target[1])}, a layer above it {rule}"
        if target[0] == source[0]:
            return (f"{shown(owner, source[1])} includes {shown(owner, target[1])}, which stands "
                    f"side by side with it {rule}")
    return None


# ---- Circles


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
    """The folders at the depth, what each includes, and the includes of every link."""
    graph = collections.defaultdict(set)
    links = collections.defaultdict(list)
    for edge in edges:
        a, b = folder(edge.source, depth), folder(edge.target, depth)
        graph[a]
        graph[b]
        if a != b:
            graph[a].add(b)
            links[(a, b)].append(edge)
    return graph, links


def graph_of(links):
    graph = collections.defaultdict(set)
    for a, b in links:
        graph[a].add(b)
        graph[b]
    return graph


def shortest_circle(graph):
    """The links of a circle of the fewest folders, or None where there is none."""
    best = None
    for start in sorted(graph):
        came = {start: None}
        queue = collections.deque([start])
        while queue:
            node = queue.popleft()
            if start in graph[node]:
                path = [start]
                while node is not None:
                    path.append(node)
                    node = came[node]
                path.reverse()
                if best is None or len(path) < len(best):
                    best = path
                break
            for nxt in sorted(graph[node]):
                if nxt not in came:
                    came[nxt] = node
                    queue.append(nxt)
    return None if best is None else list(zip(best, best[1:]))


# Cuts tried before the best one found is taken: a knot of folders that large may be told by
# more includes than the fewest that end it.
CUT_SEARCH_STEPS = 20000


def greedy_cut(inside):
    """Links that end every circle of the links given: the thinnest of a circle left, again and
    again, then those the others make needless left out."""
    cut = []
    while True:
        kept = {k: v for k, v in inside.items() if k not in cut}
        left = circles(graph_of(kept))
        if not left:
            break
        within = [k for k in kept if any(k[0] in g and k[1] in g for g in left)]
        cut.append(min(within, key=lambda k: (len(inside[k]), k)))
    for link in reversed(list(cut)):
        trial = {k: v for k, v in inside.items() if k not in cut or k == link}
        if not circles(graph_of(trial)):
            cut.remove(link)
    return cut


def closing_links(group, links):
    """The links of a circle that, left out, end it: the fewest includes, then the fewest links.
    Every cut holds a link of each circle, so the search tries each link of a shortest circle
    still closed in turn, and leaves it in for the tries after it."""
    inside = {k: v for k, v in links.items() if k[0] in group and k[1] in group}

    def cost(cut):
        return sum(len(inside[k]) for k in cut), len(cut)

    best = greedy_cut(inside)
    steps = 0

    def search(cut, kept):
        nonlocal best, steps
        steps += 1
        if steps > CUT_SEARCH_STEPS or cost(cut) >= cost(best):
            return
        circle = shortest_circle(graph_of({k: v for k, v in inside.items() if k not in cut}))
        if circle is None:
            best = list(cut)
            return
        choices = sorted((k for k in circle if k not in kept), key=lambda k: (len(inside[k]), k))
        for i, link in enumerate(choices):
            search(cut + [link], kept | set(choices[:i]))

    search([], set())
    return sorted(best), inside


def way_back(inside, start, goal):
    """The folders from start to goal along the circle's links."""
    graph = graph_of(inside)
    came = {start: None}
    queue = collections.deque([start])
    while queue:
        node = queue.popleft()
        if node == goal:
            break
        for nxt in sorted(graph[node]):
            if nxt not in came:
                came[nxt] = node
                queue.append(nxt)
    path, node = [], goal
    while node is not None:
        path.append(node)
        node = came.get(node)
    return list(reversed(path))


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
    # The tree this script stands in, wherever it runs from: as git lists it in a checkout, walked
    # in a copy (a bare machine may have no git, and a copy may lie inside another repository).
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    files = tree_files(root, is_checkout(root))
    edges = list(includes(root, files))
    orders = stated_orders(root)
    if not orders:
        # Nothing to check against: a README.md without its Layout, or the wrong tree.
        print(f"{os.path.join(root, 'README.md')} states no folder in layers, lowest first: nothing was checked")
        return 1
    broken = 0

    for mistake in order_mistakes(orders, files):
        print(mistake)
        broken += 1

    # An include against a stated order is told by that order, and left out of the circles.
    in_order = []
    for edge in edges:
        rule = against_order(orders, edge)
        if rule:
            print(f"{edge.source}:{edge.line}: #include {edge.written}: {rule}")
            broken += 1
        else:
            in_order.append(edge)

    named = set()
    deepest = max((len(os.path.dirname(f).split("/")) for f in files if os.path.dirname(f)), default=1)
    for depth in range(1, deepest + 1):
        graph, links = folder_graph(in_order, depth)
        for group in circles(graph):
            cut, inside = closing_links(set(group), links)
            # The same circle seen again at a greater depth is told once.
            if any(e in named for k in inside for e in inside[k]):
                continue
            for a, b in cut:
                circle = " -> ".join(f + "/" for f in [a] + way_back(inside, b, a))
                for edge in inside[(a, b)]:
                    named.add(edge)
                    print(f"{edge.source}:{edge.line}: #include {edge.written}: closes the circle "
                          f"{circle} (folders may not include each other in a circle)")
                    broken += 1

    stated = ", ".join(f"{label(owner)} ({len(layers)} layers)" for owner, layers in sorted(orders.items()))
    print(f"{len(edges)} includes between {len(files)} files, in the layers README.md states for "
          f"{stated or 'no folder'}: "
          + (f"{broken} {'fault' if broken == 1 else 'faults'}" if broken else "none runs against them, and none closes a circle"))
    for under in sys.argv[1:]:
        under = under.rstrip("/")
        graph, _ = folder_graph(edges, len(under.split("/")) + 1)
        layers(graph, under)
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main())
