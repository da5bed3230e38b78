"""One run of the pipeline."""

import importlib
import json
import sys
import time
import traceback
from concurrent.futures import ProcessPoolExecutor

from content.kit.rules import BrokenRule
from content.pipeline import sources
from content.pipeline.cache import Entry
from content.pipeline.checks import BakedPack, check_references

# Records which module baked which file, so that only files of our own are ever removed.
LEDGER = ".baked.json"


def bake_pack(out, cache, only, jobs):
    """Brings the pack in `out` up to date, and returns what went wrong. A failing module keeps its earlier files."""
    modules = sources.defining("bake")
    entries = [Entry(cache, module) for module in modules if not only or sources.matches(module, only)]
    if only and not entries:
        return [f"no module matches {', '.join(only)}"]
    faults = _bake_changed([entry for entry in entries if not entry.is_ready()], jobs)

    before = json.loads((out / LEDGER).read_bytes()) if (out / LEDGER).exists() else {}
    ledger = {module: before[module] for module in modules if module in before}
    ready = [entry for entry in entries if entry.is_ready()]
    ledger.update({entry.module: entry.manifest() for entry in ready})
    ledger = dict(sorted(ledger.items()))
    faults += _clashes(ledger)
    _install(out, ready, before, ledger)

    findings = _check(BakedPack(out, ledger), only)
    if not only:
        return faults + findings
    for finding in findings:  # Part of a pack may well name what the rest would bake.
        print(f"warning: {finding}", file=sys.stderr)
    return faults


def _attempt(module, work):
    try:
        work()
    except BrokenRule as broken:
        return f"{sources.short_name(module)}: {broken}"
    except Exception:
        return f"{sources.short_name(module)} failed:\n{traceback.format_exc()}"
    return None


def _bake_one(entry):
    start = time.monotonic()
    fault = _attempt(entry.module, entry.bake)
    if not fault:
        print(f"baked {sources.short_name(entry.module)} in {time.monotonic() - start:.1f} s", flush=True)
    return fault


def _bake_changed(entries, jobs):
    if not entries:
        return []
    # A process for each module, so that no result depends on what ran before it.
    with ProcessPoolExecutor(jobs, max_tasks_per_child=1) as pool:
        return [fault for fault in pool.map(_bake_one, entries) if fault]


def _clashes(ledger):
    owners, faults = {}, []
    for module, manifest in ledger.items():
        for name in manifest["files"] + [image for page in manifest["pages"] for image in page["images"]]:
            if owners.setdefault(name, module) != module:
                faults.append(f"{name}: baked by both {owners[name]} and {module}")
    return faults


def _install(out, entries, before, ledger):
    for entry in entries:
        for name in ledger[entry.module]["files"]:
            _write_if_changed(out / name, entry.read(name))
    for name in _files(before) - _files(ledger):
        (out / name).unlink(missing_ok=True)
    index = {"pages": [page for manifest in ledger.values() for page in manifest["pages"]]}
    for name, data in (("atlas.json", index), (LEDGER, ledger)):
        _write_if_changed(out / name, json.dumps(data, ensure_ascii=False, separators=(",", ":")).encode())


def _files(ledger):
    return {name for manifest in ledger.values() for name in manifest["files"]}


def _write_if_changed(path, data):
    if not path.exists() or path.read_bytes() != data:
        path.parent.mkdir(parents=True, exist_ok=True)
        draft = path.with_name(path.name + ".part")
        draft.write_bytes(data)
        draft.replace(path)


def _check(baked, only):
    findings = list(check_references(baked))
    for module in sources.defining("check"):
        if not only or sources.matches(module, only):
            findings.append(_attempt(module, lambda: importlib.import_module(module).check(baked)))
    return [finding for finding in findings if finding]
