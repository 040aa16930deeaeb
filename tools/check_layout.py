#!/usr/bin/env python3
"""Checks that the engine's folders include each other only as tools/module_dependencies.txt allows.

Usage: check_layout.py [<source root>]. Prints one line per offending include (file:line: the include and the rule
it breaks) and exits with 1; exits with 0 when every include is allowed.
"""
import os
import re
import sys

SOURCE_SUFFIXES = (".cpp", ".hpp", ".h", ".c", ".inl", ".ipp")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')


def read_table(path):
    allowed, exceptions = {}, {}
    with open(path, encoding="utf-8") as table:
        for number, line in enumerate(table, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            if ":" in line.split()[0]:
                module, _, rest = line.partition(":")
                allowed[module.strip()] = set(rest.split())
            elif " -- " in line and len(line.partition(" -- ")[0].split()) == 2:
                source, header = line.partition(" -- ")[0].split()
                exceptions.setdefault(source, set()).add(header)
            else:
                sys.exit(f"{path}:{number}: neither '<folder>: <folders>' nor '<file> <header> -- <reason>'")
    return allowed, exceptions


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    table = os.path.join(root, "tools", "module_dependencies.txt")
    allowed, exceptions = read_table(table)
    faults = 0
    used = set()
    for module in sorted(allowed):
        for folder, _, files in sorted(os.walk(os.path.join(root, module))):
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(folder, name)
                source = os.path.relpath(path, root)
                with open(path, encoding="utf-8", errors="replace") as text:
                    for number, line in enumerate(text, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        # An include names a file of the tree either from the root or from the including folder.
                        header = match.group(1)
                        if header.startswith("."):
                            header = os.path.relpath(os.path.normpath(os.path.join(folder, header)), root)
                        target = header.split("/")[0]
                        if (target == module or target not in allowed or
                                not os.path.exists(os.path.join(root, header))):
                            continue
                        if target in allowed[module]:
                            continue
                        if header in exceptions.get(source, ()):
                            used.add((source, header))
                            continue
                        print(f"{source}:{number}: {match.group(0).strip()}: {module}/ may not include {target}/ "
                              f"(allowed: {' '.join(sorted(allowed[module])) or 'none'}; see {os.path.relpath(table, root)})")
                        faults += 1
    for source, headers in sorted(exceptions.items()):
        for header in sorted(headers - {h for s, h in used if s == source}):
            print(f"{os.path.relpath(table, root)}: exception '{source} {header}' no longer matches an include: drop it")
            faults += 1
    if faults:
        print(f"{faults} fault(s) in the module layout")
        return 1
    print(f"module layout holds: {len(allowed)} folders checked")
    return 0


if __name__ == "__main__":
    sys.exit(main())
