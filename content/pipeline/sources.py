"""Which modules there are, and what each one's result depends on."""

import ast
import hashlib
from fnmatch import fnmatchcase
from functools import cache
from importlib.util import resolve_name
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
PACKAGE = ROOT.name
LIBRARIES = ("kit", "pipeline")
BAKER = f"{PACKAGE}.pipeline.pack"


@cache
def files():
    """Every source file, by its full module name."""
    found = {}
    for path in sorted(ROOT.rglob("*.py")):
        parts = path.relative_to(ROOT.parent).with_suffix("").parts
        found[".".join(parts[:-1] if parts[-1] == "__init__" else parts)] = path
    return found


@cache
def _source(module):
    return files()[module].read_text(encoding="utf-8")


def defining(function):
    """The modules that define `function` at their top level."""
    return [
        module
        for module in files()
        if short_name(module).split(".")[0] not in LIBRARIES and f"\ndef {function}(" in "\n" + _source(module)
    ]


def short_name(module):
    return module.removeprefix(PACKAGE + ".")


def matches(module, globs):
    """A glob picks a module by its dotted name or path, or picks a whole folder."""
    name = short_name(module)
    globs = [glob.removesuffix(".py").replace("/", ".").strip(".").removeprefix(PACKAGE + ".") for glob in globs]
    return any(fnmatchcase(name, glob) or fnmatchcase(name, glob + ".*") for glob in globs)


@cache
def _imports(module):
    package = module if files()[module].name == "__init__.py" else module.rpartition(".")[0]
    names = {module.rpartition(".")[0]}
    try:
        nodes = ast.walk(ast.parse(_source(module)))
    except SyntaxError:
        nodes = ()  # Baking the module reports it.
    for node in nodes:
        if isinstance(node, ast.Import):
            names.update(alias.name for alias in node.names)
        elif isinstance(node, ast.ImportFrom):
            base = resolve_name("." * node.level + (node.module or ""), package)
            names.update([base], (f"{base}.{alias.name}" for alias in node.names))
    return names & files().keys()


def fingerprint(module):
    """A hash of the module and of all the content code that it reaches."""
    reached, pending = set(), [module, BAKER]
    while pending:
        name = pending.pop()
        if name not in reached:
            reached.add(name)
            pending.extend(_imports(name))
    digest = hashlib.sha256()
    for name in sorted(reached):
        digest.update(f"{name}\0{_source(name)}\0".encode())
    return digest.hexdigest()[:20]
