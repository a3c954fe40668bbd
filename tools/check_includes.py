#!/usr/bin/env python3
"""Checks src/ and app/ against the library order declared in src/CMakeLists.txt.

Each `zarq_library(<folder> DEPS <folders>...)` line declares one library and
the libraries it links. A file may include headers of its own library and of
the libraries it declares, nothing else: no include goes up or sideways. Every
declared library must be included somewhere (a library links exactly what it
includes), libraries are declared after those they use (so there is no
cycle), and logic libraries (no `ui` in their folder) include no Qt header.
The shell in app/ may include every library; nothing in src/ includes app/.
Project headers are included in quotes, so that none passes as a system header.

Usage: check_includes.py [source root]   (default: the repository root)
"""
import pathlib
import re
import sys

DECLARATION = re.compile(r"^\s*zarq_library\(\s*([\w/]+)((?:\s+DEPS(?:\s+[\w/]+)*)?)\s*\)", re.M)
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]', re.M)
# <QString>, <QtCore/QString>, <QtCore>, the lower-case <qstring.h>, <QtCore/qstring.h>, and
# each of them under the package's folder (<qt6/QtCore/QString>), which the system include path also finds.
QT_HEADER = re.compile(r"(qt\d*/)?(Q[A-Za-z]*(/|$)|q\w*\.h$)")
SHELL = "app"


def read_libraries(cmake_file):
    libraries = {}
    for match in DECLARATION.finditer(cmake_file.read_text(encoding="utf-8")):
        name = match.group(1)
        deps = match.group(2).split()[1:]
        libraries[name] = deps
    return libraries


def library_of(path, libraries):
    """The library a path relative to src/ belongs to, or None."""
    parts = pathlib.PurePosixPath(path).parts
    if len(parts) >= 3 and parts[1] == "ui":
        candidate = parts[0] + "/ui"
    else:
        candidate = parts[0]
    return candidate if candidate in libraries else None


def source_files(folder):
    if not folder.is_dir():
        return []
    return [f for f in sorted(folder.rglob("*")) if f.suffix in (".h", ".cpp") and f.is_file()]


def includes(file):
    """(angle brackets?, header) of every include of the file."""
    for match in INCLUDE.finditer(file.read_text(encoding="utf-8", errors="replace")):
        yield match.group(1) == "<", match.group(2)


def quoted(angle, header):
    return f"<{header}>" if angle else f"\"{header}\""


def is_shell(header):
    return pathlib.PurePosixPath(header).parts[0] == SHELL


def angle_error(root, where, header, libraries):
    """A project header in angle brackets; system, Qt and other package headers pass."""
    if library_of(header, libraries) or is_shell(header) or (root / "src" / header).is_file():
        return [f"{where}: includes project header <{header}> in angle brackets; use \"{header}\""]
    return []


def check(root):
    src = root / "src"
    libraries = read_libraries(src / "CMakeLists.txt")
    errors = []
    if not libraries:
        return ["src/CMakeLists.txt declares no zarq_library"]

    declared = []
    for name, deps in libraries.items():
        for dep in deps:
            if dep not in libraries:
                errors.append(f"{name}: links {dep}, which is not declared")
            elif dep not in declared:
                errors.append(f"{name}: links {dep}, which is declared after it")
            elif not name.endswith("/ui") and dep.endswith("/ui"):
                errors.append(f"{name}: a logic library links the windows of {dep}")
        declared.append(name)

    used = {name: set() for name in libraries}
    for file in source_files(src):
        relative = file.relative_to(src).as_posix()
        owner = library_of(relative, libraries)
        if owner is None:
            errors.append(f"src/{relative}: belongs to no declared library")
            continue
        logic = not owner.endswith("/ui")
        for angle, header in includes(file):
            where = f"src/{relative}"
            if logic and QT_HEADER.match(header):
                errors.append(f"{where}: logic library {owner} includes Qt header {quoted(angle, header)}")
                continue
            if angle:
                errors += angle_error(root, where, header, libraries)
                continue
            if is_shell(header):
                errors.append(f"{where}: {owner} includes \"{header}\" of the shell, which no library may include")
                continue
            target = library_of(header, libraries)
            if target is None:
                if "/" in header:
                    errors.append(f"{where}: includes \"{header}\", which is in no library")
                continue
            if target == owner:
                continue
            if target not in libraries[owner]:
                errors.append(f"{where}: {owner} includes \"{header}\" of {target}, "
                              f"which it does not link")
            used[owner].add(target)

    # The shell links every library and includes any of them, and itself.
    for file in source_files(root / SHELL):
        where = file.relative_to(root).as_posix()
        for angle, header in includes(file):
            if angle:
                errors += angle_error(root, where, header, libraries)
            elif "/" in header and not is_shell(header) and library_of(header, libraries) is None:
                errors.append(f"{where}: includes \"{header}\", which is in no library")

    for name, deps in libraries.items():
        for dep in deps:
            if dep in libraries and dep not in used[name]:
                errors.append(f"{name}: links {dep} but includes nothing of it")
    return errors


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    errors = check(root)
    for error in errors:
        print(error, file=sys.stderr)
    if errors:
        print(f"{len(errors)} include problem(s)", file=sys.stderr)
        return 1
    print("includes follow the library order")
    return 0


if __name__ == "__main__":
    sys.exit(main())
