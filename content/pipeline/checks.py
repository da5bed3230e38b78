"""The last stage, which sees the whole pack."""

import json
from fnmatch import fnmatchcase

ANIMATION = ".ExportJson"
PICTURE_MEMBERS = ("image", "pressedImage", "disabledImage")


class BakedPack:
    """The finished pack, as a module's `check(baked)` reads it."""

    def __init__(self, folder, ledger):
        self.folder = folder
        self.files = sorted(name for manifest in ledger.values() for name in manifest["files"])
        self.images = {
            name: entry
            for manifest in ledger.values()
            for page in manifest["pages"]
            for name, entry in page["images"].items()
        }
        self._names = {*self.files, *self.images}

    def __contains__(self, name):
        return name in self._names

    def names(self, glob):
        return sorted(name for name in self._names if fnmatchcase(name, glob))

    def read(self, name):
        return (self.folder / name).read_bytes()

    def json(self, name):
        return json.loads(self.read(name))

    def size_of(self, name):
        entry = self.images[name]
        return tuple(side / entry["density"] for side in entry["rect"][2:])


def check_references(baked):
    """Yields a message for each asset that an animation, font or layout names and the pack lacks."""
    for name in baked.files:
        for wanted in sorted(set(_references(baked, name))):
            if wanted not in baked:
                yield f"{name}: names {wanted}, which nothing bakes"


def _references(baked, name):
    if name.endswith(ANIMATION):
        for bone in baked.json(name)["bones"]:
            yield from bone.get("images", ())
    elif name.endswith(".fnt"):
        yield from (glyph["image"] for glyph in baked.json(name)["glyphs"].values() if "image" in glyph)
    elif name.endswith(".json"):
        root = baked.json(name)
        if isinstance(root, dict) and "type" in root:
            yield from _node_references(root)


def _node_references(node):
    yield from (node[member] for member in (*PICTURE_MEMBERS, "font") if node.get(member))
    if "armature" in node:
        yield node["armature"] + ANIMATION
    for child in node.get("children", ()):
        yield from _node_references(child)
