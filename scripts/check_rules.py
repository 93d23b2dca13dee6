#!/usr/bin/env python3
"""Checks the house rules of the source tree: who may include whom (the table under "Who includes
whom" in ARCHITECTURE.md), no include circle between units (a header and its source) or folders,
and clang-format's style on every C++ file. Prints one line per check passed; exits 1 when any
check fails, after saying what broke it.

    python3 scripts/check_rules.py [ROOT]     # ROOT: the project's folder, by default this one's parent
"""
import os
import re
import subprocess
import sys
from collections import defaultdict

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
TICKED = re.compile(r"`([^`]+)`")
SOURCES = (".h", ".cpp")


def read_rules(root):
    """The rows of the include table: {row: [entries]}. A row ending in / is a folder, any other a
    unit (a header and its source, named without the extension)."""
    with open(os.path.join(root, "ARCHITECTURE.md"), encoding="utf-8") as architecture:
        text = architecture.read()
    section = text.split("\n## Who includes whom\n", 1)[-1].split("\n## ", 1)[0]
    rules = {}
    for line in section.splitlines():
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if not line.startswith("|") or len(cells) < 2 or not cells[0].startswith("`"):
            continue  # prose, the table's heading and its rule line
        rules[TICKED.findall(cells[0])[0]] = TICKED.findall(cells[1])
    if not rules:
        raise SystemExit("check_rules: no include table under '## Who includes whom' in ARCHITECTURE.md")
    return rules


def unit_of(path):
    return os.path.splitext(path)[0]


def folder_of(path):
    return path.rsplit("/", 1)[0] + "/" if "/" in path else ""


def scan_includes(root):
    """Every project include in src/: (file, line number, included path), paths named from src/.
    Includes that do not start with a folder of src/ (Qt's, HarfBuzz's, the system's) are left out;
    generated headers (Version.h in the build folder) stay in, named where their folder is."""
    src = os.path.join(root, "src")
    tops = tuple(name + "/" for name in os.listdir(src) if os.path.isdir(os.path.join(src, name)))
    found = []
    for folder, _, names in os.walk(src):
        for name in sorted(names):
            if not name.endswith(SOURCES):
                continue
            path = os.path.relpath(os.path.join(folder, name), src).replace(os.sep, "/")
            with open(os.path.join(folder, name), encoding="utf-8") as source:
                for number, line in enumerate(source, 1):
                    match = INCLUDE.match(line)
                    if match and match.group(1).startswith(tops):
                        found.append((path, number, match.group(1)))
    return sorted(found)


def rule_for(path, rules):
    """The row that rules a file: its unit's row, else the longest folder row it lies under."""
    if unit_of(path) in rules:
        return unit_of(path)
    folders = [row for row in rules if row.endswith("/") and path.startswith(row)]
    return max(folders, key=len) if folders else None


def allowed(target, entry):
    return target.startswith(entry) if entry.endswith("/") else target == entry


def check_rules(root):
    rules = read_rules(root)
    problems = []
    for path, number, target in scan_includes(root):
        row = rule_for(path, rules)
        if row is None:
            problems.append(f"src/{path}: no row of the include table covers {folder_of(path)}")
        elif folder_of(target) == folder_of(path) and row.endswith("/"):
            continue  # a file may always include the files of its own folder
        elif not any(allowed(target, entry) for entry in rules[row]):
            problems.append(f"src/{path}:{number}: includes {target}, which {row} may not include")
    return problems


def circles(edges):
    """The strongly connected components of more than one node (Tarjan's algorithm)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for to in sorted(edges.get(node, ())):
            if to not in index:
                visit(to)
                low[node] = min(low[node], low[to])
            elif to in on_stack:
                low[node] = min(low[node], index[to])
        if low[node] == index[node]:
            component = set()
            while node not in component:
                component.add(stack.pop())
            on_stack.difference_update(component)
            if len(component) > 1:
                found.append(sorted(component))

    for node in sorted(edges):
        if node not in index:
            visit(node)
    return found


def check_circles(root, name, key):
    """Include circles between the nodes key(path) gives: units or folders."""
    lines = defaultdict(list)  # (from, to) -> the include lines that make that edge
    for path, number, target in scan_includes(root):
        if key(path) != key(target):
            lines[key(path), key(target)].append(f"src/{path}:{number}: includes {target}")
    edges = defaultdict(set)
    for start, end in lines:
        edges[start].add(end)
    problems = []
    for component in circles(edges):
        problems.append(f"include circle between the {name} " + ", ".join(component) + ":")
        for (start, end), made_by in sorted(lines.items()):
            if start in component and end in component:
                problems.extend("    " + line for line in made_by)
    return problems


def check_format(root):
    folders = ["src", "tests", "bench", "tools"]
    try:
        inside_git = subprocess.run(["git", "-C", root, "rev-parse", "--is-inside-work-tree"],
                                    capture_output=True, text=True).stdout.strip() == "true"
    except FileNotFoundError:
        inside_git = False
    if inside_git:
        listed = subprocess.run(["git", "-C", root, "ls-files", "--", *folders], capture_output=True,
                                text=True, check=True).stdout.splitlines()
    else:
        listed = [os.path.relpath(os.path.join(folder, name), root)
                  for top in folders for folder, _, names in os.walk(os.path.join(root, top))
                  for name in names]
    files = sorted(path for path in listed if path.endswith(SOURCES))
    if not files:
        return []  # clang-format without files would read its input
    try:
        run = subprocess.run(["clang-format", "--dry-run", "--Werror", *files], cwd=root,
                             capture_output=True, text=True)
    except FileNotFoundError:
        return ["clang-format is not installed (scripts/setup.sh installs it)"]
    if run.returncode != 0:
        return [line for line in run.stderr.splitlines() if ": error:" in line] or [run.stderr.strip()]
    return []


CHECKS = [
    ("folder rules", "every include keeps its folder's row of ARCHITECTURE.md", check_rules),
    ("unit circles", "no include circle between units (a header and its source)",
     lambda root: check_circles(root, "units", unit_of)),
    ("folder circles", "no include circle between folders",
     lambda root: check_circles(root, "folders", folder_of)),
    ("clang-format", "every C++ file under src/, tests/, bench/ and tools/ is formatted", check_format),
]


def main(argv):
    root = os.path.abspath(argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    failed = []
    for name, promise, check in CHECKS:
        problems = check(root)
        if problems:
            print("\n".join(problems))
            failed.append(name)
        else:
            print(f"ok: {name}: {promise}")
    for name in failed:
        print(f"FAILED: {name}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
