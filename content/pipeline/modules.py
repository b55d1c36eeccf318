"""Finds the modules that declare assets, and runs them."""
import fnmatch
import functools
import importlib
import json
import pickle
import re
from ast import Import, ImportFrom, parse, walk

from . import cache
from .assets import Assets


def matches(pattern, name):
    """Whether any of a pattern's comma-separated globs occurs in the name."""
    return any(fnmatch.fnmatchcase(name, f'*{part}*') for part in pattern.split(','))


@functools.cache
def _source(name):
    """The text of a module of content/ by its path without suffix, or None."""
    for path in (cache.CONTENT / f'{name}.py', cache.CONTENT / name / '__init__.py'):
        if path.is_file():
            return path.read_text()
    return None


def discover():
    """The modules that have a top-level `build(assets)`, by names such as 'kit/frames'."""
    names = (path.relative_to(cache.CONTENT).with_suffix('').as_posix() for path in cache.CONTENT.rglob('*.py'))
    return sorted(name for name in names if re.search(r'^def build\(', _source(name), re.MULTILINE))


def _named_imports(name):
    """Every path that a module's import statements could mean."""
    try:
        nodes = list(walk(parse(_source(name))))
    except SyntaxError:
        return []  # running it will report the mistake
    dotted = [alias.name for node in nodes if isinstance(node, Import) for alias in node.names]
    package = name.split('/') + (['__init__'] if (cache.CONTENT / name).is_dir() else [])
    for node in nodes:
        if isinstance(node, ImportFrom):
            base = (package[:-node.level] if node.level else []) + ([node.module] if node.module else [])
            dotted += ['.'.join([*base, alias.name]) for alias in node.names]
    return sorted({'/'.join(parts[:n + 1]) for parts in (one.split('.') for one in dotted) for n in range(len(parts))})


@functools.cache
def _imports(name):
    key = cache.digest(name, _source(name), _source('pipeline/modules'))
    if not cache.entry(key, '.imports').exists():
        cache.store(key, '.imports', json.dumps(_named_imports(name)).encode())
    return [found for found in json.loads(cache.entry(key, '.imports').read_bytes()) if _source(found) is not None]


def source_key(name):
    """A key that changes with the module and with everything in content/ that it imports, however indirectly."""
    seen, pending = set(), [name, 'pipeline/assets']
    while pending:
        module = pending.pop()
        if module not in seen:
            seen.add(module)
            pending += _imports(module)
    return cache.digest(name, *(part for module in sorted(seen) for part in (module, _source(module))))


def run(name, key):
    """Runs a module and keeps its manifest in the cache."""
    assets = Assets(key)
    importlib.import_module(name.replace('/', '.')).build(assets)
    cache.store(key, '.manifest', pickle.dumps(assets.manifest))


def has_run(key):
    return cache.entry(key, '.manifest').exists()


def manifest(key):
    return pickle.loads(cache.entry(key, '.manifest').read_bytes())
