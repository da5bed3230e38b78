"""Packs rectangles into pages that are no larger than they need to be."""

import math

PAGE_SIDE = 2048
LARGEST_SIDE = 4096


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


def arrange(sizes):
    """Lays {key: (width, height)} out on pages, yielding ((width, height), {key: (x, y)}) for each."""
    waiting = dict(sorted(sizes.items(), key=lambda item: (-item[1][1], -item[1][0])))
    while waiting:
        widest, tallest = (max(sides) for sides in zip(*waiting.values()))
        square = math.sqrt(sum(w * h for w, h in waiting.values()))
        widths = sorted({max(widest, min(PAGE_SIDE, int(square * ratio))) for ratio in (0.8, 1.05, 1.3, 1.7)})
        layouts = [_fill(waiting, width, max(tallest, PAGE_SIDE)) for width in widths]
        best = min(layouts, key=lambda places: (len(places) < len(waiting), _waste(places, sizes)))
        yield _extent(best, sizes), best
        waiting = {key: size for key, size in waiting.items() if key not in best}


def _waste(places, sizes):
    return math.prod(_extent(places, sizes)) / sum(math.prod(sizes[key]) for key in places)
