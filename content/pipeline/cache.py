"""Keeps each module's baked result under its fingerprint. Several bakes may share one cache at once."""

import importlib
import json
import os
import shutil
import tempfile
import time
from pathlib import Path

from content.pipeline import sources

MANIFEST = "manifest.json"
SECONDS_KEPT_UNUSED = 1800


class Entry:
    """The place in the cache for a module as its sources now stand."""

    def __init__(self, cache, module):
        self.module = module
        self.folder = Path(cache) / sources.short_name(module) / sources.fingerprint(module)

    def is_ready(self):
        try:
            os.utime(self.folder)  # Marks it as in use.
        except FileNotFoundError:
            return False
        return True

    def manifest(self):
        """{"files": names, "pages": atlas index}"""
        return json.loads((self.folder / MANIFEST).read_bytes())

    def read(self, name):
        return (self.folder / "files" / name).read_bytes()

    def bake(self):
        from content.pipeline.pack import Pack, encode_json  # An up-to-date bake need not load cairo and numpy.

        pack = Pack(sources.short_name(self.module))
        importlib.import_module(self.module).bake(pack)
        files, pages = pack.finish()
        # This runs in a fresh process, so the sources are read anew.
        if sources.fingerprint(self.module) != self.folder.name:
            raise RuntimeError("its sources changed during the bake")

        self.folder.parent.mkdir(parents=True, exist_ok=True)
        self._drop_unused()
        draft = Path(tempfile.mkdtemp(dir=self.folder.parent))
        for name, data in files.items():
            path = draft / "files" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)
        (draft / MANIFEST).write_bytes(encode_json({"files": sorted(files), "pages": pages}))
        try:
            draft.rename(self.folder)
        except OSError:
            shutil.rmtree(draft)
            if not self.is_ready():  # Otherwise another bake got there first, with the same bytes.
                raise

    def _drop_unused(self):
        for other in self.folder.parent.iterdir():
            try:
                if time.time() - other.stat().st_mtime > SECONDS_KEPT_UNUSED:
                    shutil.rmtree(other.rename(other.with_suffix(".old")))
            except OSError:
                continue  # Another bake is dropping it.
