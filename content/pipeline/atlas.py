"""Packs rectangles into pages that are no larger than they need to be."""

import math

PAGE_SIDE = 2048
LARGEST_SIDE = 4096
# Widths of page to try, to the side of a square that holds the pictures.
RATIOS = (0.8, 1.05, 1.3, 1.7)


def _fill(sizes, width, height):
    """Places what fits, each as high up as a free rectangle allows. Returns {key: (x, y)}."""
    free, places = [(0, 0, width, height)], {}
    smallest_w, smallest_h = (min(sides) for sides in zip(*sizes.values()))
    for key, (w, h) in sizes.items():
        spots = [(top, left) for left, top, right, bottom in free if right - left >= w and bottom - top >= h]
        if not spots:
            continue
        y, x = min(spots)
        places[key] = (x, y)
        kept, cut = [], set()
        for space in free:
            left, top, right, bottom = space
            if x >= right or x + w <= left or y >= bottom or y + h <= top:
                kept.append(space)
            else:
                cut.update([(left, top, x, bottom), (x + w, top, right, bottom)])
                cut.update([(left, top, right, y), (left, y + h, right, bottom)])
        cut = [space for space in cut if space[2] - space[0] >= smallest_w and space[3] - space[1] >= smallest_h]
        free = kept + [space for space in cut if not any(_inside(space, other) for other in cut + kept)]
    return places


def _inside(a, b):
    return a[0] >= b[0] and a[1] >= b[1] and a[2] <= b[2] and a[3] <= b[3] and a != b


def _extent(places, sizes):
    return tuple(max(place[axis] + sizes[key][axis] for key, place in places.items()) for axis in (0, 1))


def arrange(sizes, most_pixels=None):
    """Lays {key: (width, height)} out on pages, yielding ((width, height), {key: (x, y)}) for each.

    With `most_pixels` no page holds more pixels than that, but for one that holds a single larger picture.
    """
    waiting = dict(sorted(sizes.items(), key=lambda item: (-item[1][1], -item[1][0])))
    while waiting:
        shapes = _shapes(waiting, most_pixels) if most_pixels else _shapes_of_one(waiting)
        layouts = [_fill(waiting, width, height) for width, height in shapes]
        best = min(
            layouts, key=lambda places: (len(places) < len(waiting), -_area(places, sizes), _waste(places, sizes))
        )
        yield _extent(best, sizes), best
        waiting = {key: size for key, size in waiting.items() if key not in best}


def _shapes_of_one(waiting):
    """Pages to try that may well take all that waits."""
    widest, tallest = (max(sides) for sides in zip(*waiting.values()))
    square = math.sqrt(_area(waiting, waiting))
    return [
        (width, max(tallest, PAGE_SIDE))
        for width in sorted({max(widest, min(PAGE_SIDE, int(square * ratio))) for ratio in RATIOS})
    ]


def _shapes(waiting, most_pixels):
    """Pages to try of at most `most_pixels`. The tallest picture, which goes first, fits on each."""
    width, height = next(iter(waiting.values()))
    if width * height >= most_pixels:
        return [(width, height)]
    square = math.sqrt(min(_area(waiting, waiting), most_pixels))
    widest = min(max(width, PAGE_SIDE), most_pixels // height)
    widths = sorted({min(widest, max(width, int(square * ratio))) for ratio in RATIOS})
    return [(each, max(height, min(PAGE_SIDE, most_pixels // each))) for each in widths]


def _area(places, sizes):
    return sum(math.prod(sizes[key]) for key in places)


def _waste(places, sizes):
    return math.prod(_extent(places, sizes)) / _area(places, sizes)
