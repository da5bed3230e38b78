"""One run of the pipeline."""

import importlib
import json
import sys
import time
import traceback
from concurrent.futures import ProcessPoolExecutor, as_completed

from content.kit.rules import BrokenRule
from content.pipeline import sources
from content.pipeline.cache import Entry
from content.pipeline.checks import BakedPack, check_references

# Records which module baked which file, so that only files of our own are ever removed.
LEDGER = ".baked.json"
# A module that takes this long is named, so that its author sees it.
SLOW_SECONDS = 10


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
    return _attempt(entry.module, entry.bake), time.monotonic() - start


def _bake_changed(entries, jobs):
    if not entries:
        return []
    progress = _Progress(len(entries))
    # A process for each module, so that no result depends on what ran before it.
    with ProcessPoolExecutor(jobs, max_tasks_per_child=1) as pool:
        baking = {pool.submit(_bake_one, entry): entry for entry in entries}
        for done in as_completed(baking):
            fault, seconds = done.result()
            progress.count(sources.short_name(baking[done].module), seconds, fault is not None)
    progress.finish()
    return [fault for fault, _ in (future.result() for future in baking) if fault]


class _Progress:
    """Counts the modules as they are baked and those that failed, on one line that a terminal shows counting up, and
    names the slow ones."""

    def __init__(self, total):
        self.total, self.baked, self.failed, self.slow = total, 0, 0, []
        self.start = time.monotonic()
        self.live = sys.stdout.isatty()

    def count(self, module, seconds, failed):
        if failed:
            self.failed += 1
        else:
            self.baked += 1
        if seconds >= SLOW_SECONDS:
            self.slow.append((seconds, module))
        if self.live:
            print(f"\r{self._tally()}", end="", flush=True)

    def finish(self):
        line = self._tally(f" in {time.monotonic() - self.start:.1f} s")
        print(f"\r{line}" if self.live else line)
        for seconds, module in sorted(self.slow, reverse=True):
            print(f"  {module} took {seconds:.1f} s")
        sys.stdout.flush()

    def _tally(self, duration=""):
        failures = f", {self.failed} failed" if self.failed else ""
        return f"baked {self.baked} of {self.total} modules{duration}{failures}"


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
