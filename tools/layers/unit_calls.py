#!/usr/bin/env python3
"""Which unit of a source folder calls which: reads the functions each .cpp
defines and the functions each body calls, and checks the layering.

    unit_calls.py DIR --frame A.cpp,B.cpp --shared C.cpp,D.cpp [--hooks H.h]
                      [--check] [--local]
    unit_calls.py --self-test

Every .cpp of DIR that is neither frame nor shared is a handler unit. The
rules checked with --check:

  - a handler unit calls the shared layer and the frame, never another
    handler unit;
  - the shared layer calls only the frame;
  - the frame may call any unit (it dispatches);
  - every handler unit and every shared unit is called by some other unit
    (a unit nobody reaches means the parser missed its definitions, or the
    unit is dead).

A call to a virtual operation declared in one of the --hooks headers is a
call into the frame, whichever unit implements it: the frame declares the
hook and the language class answers it. File-local functions (static or in
an anonymous namespace) resolve only inside their own unit. A call through
an object (pl.Take(0), the helpers' way of reaching the class) counts like
an unqualified one; names that only other classes define resolve nowhere. Without --check
the script prints the edges, one line each: caller unit, callee unit, the
functions called. --self-test runs the check on a small fixture that breaks
the rules and fails unless every fault is found. --local lists the member functions that only their own
unit calls (candidates for becoming local to it).

The parser is deliberately small: it strips comments, string and character
literals, follows braces, and takes the name before the first parenthesis
of each top-level block as the function defined. That is enough for code
written in this project's style (one definition per block at namespace
level); anything it cannot read it skips rather than guesses.
"""

import argparse
import os
import re
import sys

KEYWORDS = {
    "if", "for", "while", "switch", "return", "sizeof", "catch", "static_cast",
    "reinterpret_cast", "const_cast", "dynamic_cast", "decltype", "alignof",
    "new", "delete", "throw", "case", "defined", "operator", "noexcept",
}


def strip_code(text):
    """The text with comments, string and character literals blanked out
    (newlines kept, so that positions keep their lines)."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("".join("\n" if ch == "\n" else " " for ch in text[i:j]))
            i = j
        elif c == '"' or c == "'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(c + " " * max(0, min(j, n) - i - 1) + c)
            i = j + 1
        elif c == "#" and (i == 0 or text[i - 1] == "\n"):
            j = text.find("\n", i)
            i = n if j < 0 else j
        else:
            out.append(c)
            i += 1
    return "".join(out)


DEFINITION = re.compile(r"((?:\w+::)*~?\w+)\s*\($")
CALL = re.compile(r"(?<![\w])((?:\w+::)?\w+)\s*\(")


def definitions(code):
    """(qualified name, body) of every function defined at namespace level,
    and whether it is file-local."""
    found = []
    depth = 0          # braces that are not namespaces
    namespaces = []    # depth at which each open namespace began, and whether anonymous
    start = 0          # where the text of the current top-level declaration began
    i, n = 0, len(code)
    while i < n:
        c = code[i]
        if c == ";" and depth == 0:
            start = i + 1
        elif c == "}" and depth == 0:
            if namespaces:
                namespaces.pop()
            start = i + 1
        elif c == "{" and depth == 0:
            head = code[start:i]
            if re.search(r"\bnamespace\b", head):
                namespaces.append(not re.search(r"\bnamespace\s+\w", head))
                start = i + 1
            else:
                end = matching_brace(code, i)
                name = function_name(head)
                if name:
                    local = any(namespaces) or re.search(r"\bstatic\b", head) is not None
                    if "::" in name:
                        local = False
                    found.append((name, code[i:end + 1], local))
                i = end
                start = i + 1
        i += 1
    return found


def matching_brace(code, i):
    depth = 0
    for j in range(i, len(code)):
        if code[j] == "{":
            depth += 1
        elif code[j] == "}":
            depth -= 1
            if depth == 0:
                return j
    return len(code) - 1


def function_name(head):
    """The name a declaration head defines, when it is a function."""
    if re.search(r"\b(struct|class|enum|union)\b", head) or "=" in head.split("(")[0]:
        return None
    paren = head.find("(")
    if paren < 0:
        return None
    m = DEFINITION.search(head[:paren + 1].rstrip())
    return m.group(1) if m else None


def hook_names(headers):
    names = set()
    for path in headers:
        with open(path, encoding="utf-8") as f:
            code = strip_code(f.read())
        names.update(re.findall(r"\bvirtual\b[^;{(]*?\b(\w+)\s*\(", code))
    return names


def read_units(folder):
    units = {}
    for name in sorted(os.listdir(folder)):
        if name.endswith(".cpp"):
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                units[name] = definitions(strip_code(f.read()))
    return units


def call_graph(units, hooks):
    """{(caller unit, callee unit): set of function names}."""
    members = {}  # bare name -> units that define it as a member
    for unit, defs in units.items():
        for name, _, local in defs:
            if not local:
                members.setdefault(name.split("::")[-1], set()).add(unit)
    edges = {}
    for unit, defs in units.items():
        locals_here = {name for name, _, local in defs if local}
        for _, body, _ in defs:
            for called in CALL.findall(body):
                bare = called.split("::")[-1]
                if bare in KEYWORDS or (called == bare and bare in locals_here):
                    continue
                if bare in hooks and "::" not in called:
                    targets = {"(hooks)"}
                else:
                    targets = members.get(bare, set())
                for target in targets:
                    if target != unit:
                        edges.setdefault((unit, target), set()).add(bare)
    return edges


def single_unit_members(units, edges, hooks):
    used_elsewhere = {name for names in edges.values() for name in names}
    lonely = []
    for unit, defs in units.items():
        for name, _, local in defs:
            bare = name.split("::")[-1]
            if not local and "::" in name and bare not in used_elsewhere and bare not in hooks:
                lonely.append((unit, bare))
    return lonely


def layer_faults(units, edges, frame, shared):
    faults = []
    for (caller, callee), names in sorted(edges.items()):
        if caller in frame or callee in frame or callee in shared:
            continue
        layer = "the shared layer" if caller in shared else "a handler unit"
        faults.append(f"{caller} ({layer}) calls {callee}: {' '.join(sorted(names))}")
    reached = {callee for (caller, callee) in edges if caller != callee}
    for unit in sorted(set(units) - frame - reached):
        faults.append(f"{unit} is called by no other unit")
    return faults


SELF_TEST = {
    "Frame.h": "class SLX {\n  virtual bool Hook(int x);\n};\n",
    "Frame.cpp": "void SLX::Dispatch(int t) {\n  if (Hook(t)) HandleA(t);\n  HandleB(t);\n}\n",
    "Shared.cpp": "namespace {\nint Local(int t) { return t; }\n}  // namespace\n"
                  "int SLX::Lookup(int t) { return Local(t); }\n",
    "A.cpp": "// HandleB( in a comment is no call\nvoid SLX::HandleA(int t) {\n  Lookup(t);\n  Helper(*this, t);\n}\n"
             "namespace {\nvoid Helper(SLX& x, int t) {\n  x.HandleB(t);\n}\n}  // namespace\n",
    "B.cpp": "void SLX::HandleB(int t) {\n  const char* s = \"HandleA(\";\n  Lookup(t);\n}\n"
             "bool SLX::Hook(int t) { return t > 0; }\n",
    "Dead.cpp": "void SLX::Unused(int t) {\n  Lookup(t);\n}\n",
}
SELF_TEST_FAULTS = [
    "A.cpp (a handler unit) calls B.cpp: HandleB",
    "Dead.cpp is called by no other unit",
]


def self_test():
    import tempfile
    with tempfile.TemporaryDirectory() as folder:
        for name, text in SELF_TEST.items():
            with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
                f.write(text)
        units = read_units(folder)
        edges = call_graph(units, hook_names([os.path.join(folder, "Frame.h")]))
        faults = layer_faults(units, edges, {"Frame.cpp", "(hooks)"}, {"Shared.cpp"})
    if faults != SELF_TEST_FAULTS:
        print("unit_calls.py: self-test found", faults, "expected", SELF_TEST_FAULTS, file=sys.stderr)
        return 1
    print("self-test passed")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("folder", nargs="?")
    parser.add_argument("--frame", default="", help="comma-separated frame units")
    parser.add_argument("--shared", default="", help="comma-separated units of the shared lower layer")
    parser.add_argument("--hooks", action="append", default=[], help="header declaring the virtual hooks")
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--local", action="store_true")
    parser.add_argument("--self-test", action="store_true")
    args = parser.parse_args()
    if args.self_test:
        return self_test()
    if not args.folder:
        parser.error("a source folder is needed")

    frame = set(filter(None, args.frame.split(","))) | {"(hooks)"}
    shared = set(filter(None, args.shared.split(",")))
    units = read_units(args.folder)
    for unit in (frame | shared) - {"(hooks)"}:
        if unit not in units:
            sys.exit(f"unit_calls.py: {os.path.join(args.folder, unit)}: no such unit")
    edges = call_graph(units, hook_names(args.hooks))

    if args.local:
        for unit, name in single_unit_members(units, edges, hook_names(args.hooks)):
            print(f"{unit}\t{name}")
        return 0
    if not args.check:
        for (caller, callee), names in sorted(edges.items()):
            print(f"{caller}\t{callee}\t{' '.join(sorted(names))}")
        return 0

    faults = layer_faults(units, edges, frame, shared)
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"unit_calls.py: {len(faults)} faults in the layering of {args.folder}", file=sys.stderr)
        return 1
    print(f"{len(units)} units, {len(edges)} edges, layering kept")
    return 0


if __name__ == "__main__":
    sys.exit(main())
