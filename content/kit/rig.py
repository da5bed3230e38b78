"""Armatures: bones that carry drawings, and movements made of key poses.

Rigs use the drawing's coordinates: y is DOWN, so an actor's feet are at 0 and its head is at a negative y.
"""

import math
from collections import defaultdict

from content.kit import canvas
from content.kit.rules import require

# Our name for each channel, its name in the file, and the value that leaves a bone at rest.
CHANNELS = {
    "x": ("x", 0),
    "y": ("y", 0),
    "r": ("rotation", 0),
    "sx": ("scaleX", 1),
    "sy": ("scaleY", 1),
    "alpha": ("opacity", 1),
    "image": ("image", 0),
    "z": ("z", 0),
}
STEPPED = ("image", "z")
EASINGS = ("linear", "in", "out", "inOut", "back", "hold")
HIDDEN = -1


def P(r=None, **channels):
    """One bone's pose.

    `r` (clockwise degrees), `x` and `y` add to the rest pose, and `sx`, `sy` and `s` (both) multiply it. `alpha`, `z`
    and `image` (a picture's key or index, or HIDDEN) replace it. `squash` widens and flattens by that factor.
    """
    if "s" in channels:
        channels["sx"] = channels["sy"] = channels.pop("s")
    if "squash" in channels:
        squash = channels.pop("squash")
        channels.update(sx=squash, sy=1 / squash)
    return channels if r is None else {"r": r, **channels}


def _as_pose(value):
    """A bare number is a rotation, and a bare string a picture's key."""
    if isinstance(value, dict):
        return P(**value)
    return {"image": value} if isinstance(value, str) else {"r": value}


class Bone:
    def __init__(self, name, parent, rest, additive=None):
        self.name, self.parent, self.additive = name, parent, additive
        self.rest = {channel: neutral for channel, (_, neutral) in CHANNELS.items()} | rest
        self.pictures = {}
        self.box = None
        self.origin = (0, 0)

    def file_value(self, channel, value):
        if channel == "image":
            return list(self.pictures).index(value) if isinstance(value, str) else value
        return -value if channel == "y" else value

    def posed(self, channel, value):
        if channel in ("x", "y", "r"):
            return self.rest[channel] + value
        return self.rest[channel] * value if channel in ("sx", "sy") else value

    def unposed(self, channel):
        return self.rest[channel] if channel in ("alpha", *STEPPED) else CHANNELS[channel][1]

    def to_json(self):
        data = {"name": self.name}
        optional = {"parent": self.parent, "images": list(self.pictures.values()) or None, "additive": self.additive}
        data.update({member: value for member, value in optional.items() if value is not None})
        if self.box:
            x, y, width, height = self.box
            data["box"] = [x, -y - height, width, height]
        for channel, (member, neutral) in CHANNELS.items():
            if self.rest[channel] != neutral:
                data[member] = self.file_value(channel, self.rest[channel])
        return data


class Rig:
    """Builds NAME.ExportJson and its pictures. Finish with `save`.

    A bone's `at` is measured from its parent's joint, and its drawing is made round its own joint. With `in_place`
    both, and boxes too, are in the coordinates of the whole figure, as if it were drawn in one go.
    """

    def __init__(self, pack, name, in_place=False, density=2):
        self.pack, self.name, self.in_place, self.density = pack, name, in_place, density
        self.bones = {}
        self.movements = {}
        self._spares = defaultdict(list)

    def picture(self, key, draw, **options):
        """Bakes a picture of this rig's own, once, and returns its name."""
        name = f"{self.name}_{key}.png"
        if name not in self.pack:
            self.pack.image(name, draw, **{"density": self.density, **options})
        return name

    def bone(self, name, draw=None, at=(0, 0), parent=None, additive=None, hidden=False, density=None, **rest):
        """Adds a bone; later ones are drawn in front unless `z` says otherwise.

        `draw` is a drawing function or a baked picture's name, or a list or dict of those to switch between. `rest`
        takes the channels of `P`.
        """
        require(name not in self.bones, self.name, f"bone names are unique ({name})")
        require(parent is None or parent in self.bones, self.name, f"{name} comes after its parent")
        base = self.bones[parent].origin if parent and self.in_place else (0, 0)
        rest = {"x": at[0] - base[0], "y": at[1] - base[1], "image": HIDDEN if hidden else 0, **P(**rest)}
        bone = self.bones[name] = Bone(name, parent, rest, additive)
        bone.origin = at if self.in_place else (0, 0)
        if not isinstance(draw, dict):
            draw = dict(enumerate(draw if isinstance(draw, (list, tuple)) else [draw] if draw else []))
        for key, each in draw.items():
            if callable(each):
                label = name if len(draw) == 1 else f"{name}_{key}"
                each = self.picture(label, _round_joint(each, bone.origin), density=density or self.density)
            bone.pictures[key] = each
        return name

    def box(self, name, x, y, width, height, parent=None, on=True):
        """An undrawn box from its TOP left corner. One that is not `on` waits for a movement's `show`."""
        self.bone(name, parent=parent, hidden=not on)
        self.bones[name].box = (x, y, width, height)

    def body_box(self, name, width, height, lift=0):
        """A box centred above the feet."""
        self.box(name, -width / 2, -height - lift, width, height)

    def movement(self, name, frames, loop=False, blend=0):
        require(name not in self.movements, self.name, f"movement names are unique ({name})")
        self.movements[name] = Movement(self, name, frames, loop, blend)
        return self.movements[name]

    def spare_bone(self, taken, parent, additive, z):
        """A hidden bone that is not among `taken`. Movements share these for their passing sprites."""
        spares = self._spares[parent, additive, z]
        if all(name in taken for name in spares):
            joint = self.bones[parent].origin if parent else (0, 0)
            spares.append(self.bone(f"fx{len(self.bones)}", None, joint, parent, additive, hidden=True, z=z))
        return next(name for name in spares if name not in taken)

    def save(self, loops=None, needs=()):
        """Bakes the file. Exactly the movements in `loops`, if given, loop; the names in `needs` must exist."""
        for name in needs:
            require(name in self.movements or name in self.bones, self.name, f'it has "{name}"')
        for name, movement in self.movements.items() if loops is not None else ():
            verb = "loops" if name in loops else "does not loop"
            require(movement.loop == (name in loops), self.name, f'"{name}" {verb}')
        block, ignore = (self.bones[name].box if name in self.bones else None for name in ("block", "ignore"))
        if block and ignore:
            require(ignore[2] >= block[2] and ignore[3] >= block[3], self.name, '"ignore" is no smaller than "block"')
        bones = [bone.to_json() for bone in self.bones.values()]
        movements = [movement.to_json() for movement in self.movements.values()]
        return self.pack.json(f"{self.name}.ExportJson", {"bones": bones, "movements": movements})


def _round_joint(draw, joint):
    def shifted():
        with canvas.at(-joint[0], -joint[1]):
            draw()

    return shifted


class Movement:
    """Key frames and events; every call returns the movement. A key's easing says how the bone ARRIVES at it."""

    def __init__(self, rig, name, frames, loop, blend):
        self.rig, self.name, self.frames, self.loop, self.blend = rig, name, frames, loop, blend
        self.events = []
        self._poses = {}
        self._tracks = {}

    def pose(self, frame, ease="inOut", /, **bones):
        """The whole figure at `frame`: whatever another pose of this movement moves and this one omits is at rest.

        The movement starts at rest unless frame 0 has a pose, and a loop returns to its start.
        """
        self._poses[frame] = (ease, {bone: _as_pose(value) for bone, value in bones.items()})
        return self

    def track(self, bone, **channels):
        """Keys (frame, value) or (frame, value, easing) for single channels of `P`. They overrule poses."""
        for channel, keys in channels.items():
            for frame, value, *ease in keys:
                for each, amount in P(**{channel: value}).items():
                    self._tracks.setdefault((bone, each), {})[frame] = (amount, ease[0] if ease else "linear")
        return self

    def hold(self, **bones):
        """Keeps bones in one pose throughout."""
        for bone, value in bones.items():
            self.track(bone, **{channel: [(0, amount)] for channel, amount in _as_pose(value).items()})
        return self

    def wave(self, bone, cycles=1, phase=0, around=None, **amplitudes):
        """Swings channels by a sine, about the rest pose or the pose `around`. `phase` is in turns."""
        count = min(self.frames, max(4, round(12 * cycles)))
        for channel, amplitude in amplitudes.items():
            middle = (around or {}).get(channel, 0 if channel in ("x", "y", "r") else 1)
            frames = (round(self.frames * i / count) for i in range(count + 1))
            keys = [(f, middle + amplitude * math.sin(math.tau * (cycles * f / self.frames + phase))) for f in frames]
            self.track(bone, **{channel: keys})
        return self

    def show(self, bone, start=0, end=None, image=0):
        """Shows a picture, or switches a box on, from `start` until just before `end`; at rest otherwise."""
        resting = self.rig.bones[bone].rest["image"]
        self._tracks.setdefault((bone, "image"), {}).setdefault(0, (resting, "linear"))
        return self.track(bone, image=[(start, image)] + ([] if end is None else [(end, resting)]))

    def event(self, name, *frames):
        self.events += [(frame, name) for frame in frames]
        return self

    def steps(self, stem, count, start=0, every=2):
        """The numbered events `stem`0, `stem`1 and so on."""
        self.events += [(round(start + i * every), f"{stem}{i}") for i in range(count)]
        return self

    def sprite(self, picture, start, end, ease="out", additive=False, z=50, parent=None, **channels):
        """Shows a baked picture (or a list, as a flip book) from `start` to `end`, on a spare bone.

        Each channel of `P` is one value, a tuple of values passed through evenly (with `ease`, but linearly for
        `alpha`), or a list of keys as for `track`.
        """
        bone = self.rig.spare_bone({name for name, _ in self._tracks}, parent, additive, z)
        end = min(end, self.frames)
        pictures = [picture] if isinstance(picture, str) else picture
        for i, name in enumerate(pictures):
            self.rig.bones[bone].pictures[name] = name
            self.show(bone, start + round((end - start) * i / len(pictures)), image=name)
        if end < self.frames or not self.loop:
            self.track(bone, image=[(end, HIDDEN)])
        for channel, values in channels.items():
            if not isinstance(values, list):
                values = values if isinstance(values, tuple) else (values,)
                span = (end - start) / max(1, len(values) - 1)
                easing = "linear" if channel == "alpha" else ease
                values = [(start + round(span * i), value, easing) for i, value in enumerate(values)]
            self.track(bone, **{channel: values})
        return self

    def _posed_tracks(self):
        poses = {0: ("linear", {}), **self._poses}
        if self.loop:
            poses.setdefault(self.frames, ("inOut", poses[0][1]))
        moved = {(bone, channel): None for _, bones in poses.values() for bone in bones for channel in bones[bone]}
        return {
            (bone, channel): {
                frame: (bones.get(bone, {}).get(channel, self._bone(bone).unposed(channel)), ease)
                for frame, (ease, bones) in poses.items()
            }
            for bone, channel in moved
        }

    def _bone(self, name):
        self._require(name in self.rig.bones, f'the bone "{name}" exists')
        return self.rig.bones[name]

    def _require(self, condition, rule):
        require(condition, f'{self.rig.name} "{self.name}"', rule)

    def _file_keys(self, bone, channel, keys):
        frames = sorted(keys)
        self._require(0 <= frames[0] and frames[-1] <= self.frames, f"the keys of {bone.name} lie within the movement")
        result = []
        for frame, following in zip(frames, frames[1:] + [None]):
            ease = "linear" if following is None or channel in STEPPED else keys[following][1]
            self._require(ease in EASINGS, f'"{ease}" is one of {EASINGS}')
            value = bone.file_value(channel, bone.posed(channel, keys[frame][0]))
            result.append([round(frame), value] + ([] if ease == "linear" else [ease]))
        return result if any(key[1] != result[0][1] for key in result) else [result[0][:2]]

    def to_json(self):
        tracks = defaultdict(dict)
        for (bone, channel), keys in (self._posed_tracks() | self._tracks).items():
            tracks[bone][CHANNELS[channel][0]] = self._file_keys(self._bone(bone), channel, keys)
        self._require(all(0 <= frame <= self.frames for frame, _ in self.events), "events lie within the movement")
        events = sorted(self.events, key=lambda event: event[0])
        timing = {"frames": self.frames, "loop": self.loop, "blend": self.blend}
        return {"name": self.name, **timing, "events": events, "tracks": tracks}
