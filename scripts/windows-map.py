#!/usr/bin/env python3
"""Writes docs/windows.md: every window of the editor with its title as the user sees it, its class,
its file and the commands that open it, read from the sources (each setWindowTitle call in
src/*/widgets, the function around it, and the functions of other files that make the class).
    python3 scripts/windows-map.py           rewrite docs/windows.md
    python3 scripts/windows-map.py --check   exit 1 when docs/windows.md is not what the sources give
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "docs" / "windows.md"

# A function defined at the start of a line: "Type Class::Name(", "Class::Class(" or "Type Name(".
DEFINITION = re.compile(r"^(?!return\b|namespace\b|using\b|if\b|for\b|while\b|switch\b)"
                        r"(?:[A-Za-z_][\w:<>,*&]*\s+)*?(?:(\w+)::)?(~?\w+)\s*\(", re.M)
TITLE = re.compile(r"setWindowTitle\((.*?)\);", re.S)
LITERAL = re.compile(r'^(?:QStringLiteral|QString|tr|QLatin1String)\(\s*"((?:[^"\\]|\\.)*)"\s*\)$')


def sources():
    for path in sorted((ROOT / "src").rglob("*.cpp")):
        rel = path.relative_to(ROOT)
        if "widgets" in rel.parts and "tests" not in rel.parts:
            yield rel, path.read_text(encoding="utf-8", errors="replace")


def enclosing(text, offset):
    """(class or None, function) of the definition that starts last before offset, or None."""
    found = None
    for m in DEFINITION.finditer(text, 0, offset):
        found = (m.group(1), m.group(2))
    return found


def qualified(where):
    return f"{where[0]}::{where[1]}" if where[0] else where[1]


def title_text(argument):
    m = LITERAL.match(argument.strip())
    if m:
        return '"' + m.group(1).replace('\\"', '"') + '"'
    argument = " ".join(argument.split())
    return "(set at run time: `" + argument.replace("|", "\\|") + "`)"


def main():
    files = list(sources())
    windows = {}  # class -> {"file": rel, "titles": [..]}
    for rel, text in files:
        for m in TITLE.finditer(text):
            where = enclosing(text, m.start())
            if where is None:
                continue
            # this->setWindowTitle in a member builds the class's window; a call on another object
            # (dialog.setWindowTitle) in a function builds a window there.
            on_object = re.search(r"[\w\]\)]\s*(?:\.|->)\s*$", text[max(0, m.start() - 40):m.start()])
            function = where[0] is None or bool(on_object)
            key = qualified(where) if function else where[0]
            entry = windows.setdefault(key, {"file": rel, "titles": [], "function": function})
            t = title_text(m.group(1))
            if t not in entry["titles"]:
                entry["titles"].append(t)
    openers = {}
    for cls, entry in windows.items():
        if entry["function"]:
            use = re.compile(r"\b" + re.escape(cls.split("::")[-1]) + r"\s*\(")
        else:
            use = re.compile(r"(?:\bnew\s+" + re.escape(cls) + r"\b|make_unique<\s*" + re.escape(cls)
                             + r"\s*>|\b" + re.escape(cls) + r"\s+\w+\s*[({;])")
        found = set()
        for rel, text in files:
            for m in use.finditer(text):
                where = enclosing(text, m.start())
                if where is None or where[0] == cls or (entry["function"] and qualified(where) == cls):
                    continue
                found.add(f"`{qualified(where)}` ({rel.name})")
        openers[cls] = sorted(found)
    lines = [
        "# The windows of Quillet",
        "",
        "Made by `python3 scripts/windows-map.py` from the sources (do not edit by hand; the test command",
        "fails when this table is out of date). Each row is a window or dialog: its title as the user",
        "sees it, the class (or function) that builds it, its file, and the functions that open it.",
        "",
        "| title | class | file | opened by |",
        "|---|---|---|---|",
    ]
    for cls, entry in sorted(windows.items(), key=lambda kv: (str(kv[1]["file"]), kv[0])):
        name = cls + "()" if entry["function"] else cls
        opened = "<br>".join(openers[cls]) if openers[cls] else "-"
        lines.append(f"| {'<br>'.join(entry['titles'])} | `{name}` | `{entry['file']}` | {opened} |")
    text = "\n".join(lines) + "\n"
    if "--check" in sys.argv[1:]:
        current = OUT.read_text(encoding="utf-8") if OUT.exists() else ""
        if current != text:
            print(f"{OUT.relative_to(ROOT)} is out of date: run python3 scripts/windows-map.py", file=sys.stderr)
            return 1
        return 0
    OUT.parent.mkdir(exist_ok=True)
    OUT.write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
