"""Builder for armature exports (the format of platform/Armature.h).

Each bone gets its own picture, drawn by a function into an SVG of the bone's size with the
origin at the picture's centre, so the drawing functions stay independent of where the bone goes.
Bones are listed parent first; z is the depth-first order, so drawing by z and drawing the bone
tree give the same picture."""
import os

import kit
from kit import Svg


class Armature:
    def __init__(self, name, size):
        self.name = name
        self.size = size
        self.bones = []
        self.movements = {}

    @property
    def folder(self):
        return "image/Animation_export/%s/" % self.name

    def bone(self, name, size=None, pos=(0, 0), draw=None, parent="", anchor=(0.5, 0.5), quantize=None):
        """Adds a bone. draw(svg, w, h) paints the picture with (0, 0) at the picture's top-left;
        a bone without `draw` has no picture and only carries its children."""
        b = {"name": name, "parent": parent, "image": "", "size": list(size or (0, 0)),
             "pos": [round(pos[0], 1), round(pos[1], 1)], "anchor": list(anchor)}
        if draw is not None:
            w, h = size
            s = Svg(w, h)
            draw(s, w, h)
            b["image"] = name + ".png"
            kit.render_svg(s, self.folder + b["image"], quantize=quantize)
        self.bones.append(b)
        return name

    def movement(self, name, duration, loop=True, tracks=None):
        self.movements[name] = {"duration": duration, "loop": loop, "tracks": tracks or {}}

    def write(self):
        children = {}
        for b in self.bones:
            children.setdefault(b["parent"], []).append(b)
        order = []

        def walk(parent):
            for b in children.get(parent, []):
                order.append(b)
                walk(b["name"])

        walk("")
        if len(order) != len(self.bones):
            raise ValueError("%s: a bone names a missing parent" % self.name)
        for z, b in enumerate(order):
            b["z"] = z
        for mv in self.movements.values():
            for bone_name, keys in mv["tracks"].items():
                if bone_name not in {b["name"] for b in self.bones}:
                    raise ValueError("%s: track for missing bone %s" % (self.name, bone_name))
                keys.sort(key=lambda k: k["t"])
                _fill_missing(keys)
                for k in keys:
                    for key in list(k):
                        if isinstance(k[key], float):
                            k[key] = round(k[key], 3)
        data = {"name": self.name, "size": list(self.size), "bones": order, "movements": self.movements}
        kit.write_json(os.path.join(self.folder, self.name + ".json"), data)
        # the export folder belongs to this armature: drop pictures of bones that are gone
        used = {b["image"] for b in self.bones if b["image"]}
        folder = kit.res_path(self.folder)
        for f in os.listdir(folder):
            if f.endswith(".png") and f not in used:
                os.remove(os.path.join(folder, f))


def _fill_missing(track):
    """Gives every key of a track every property the track animates, interpolated from the
    neighbouring keys that set it, so players need not guess defaults."""
    props = {p for k in track for p in k if p != "t"}
    for p in props:
        have = [(k["t"], k[p]) for k in track if p in k]
        for k in track:
            if p in k:
                continue
            before = [h for h in have if h[0] <= k["t"]]
            after = [h for h in have if h[0] >= k["t"]]
            if before and after:
                (t0, v0), (t1, v1) = before[-1], after[0]
                k[p] = v0 if t1 == t0 else v0 + (v1 - v0) * (k["t"] - t0) / (t1 - t0)
            else:
                k[p] = (before or after)[-1 if before else 0][1]


def keys(*frames, **common):
    """keys((t, {x:..}), ...) -> list of key dicts."""
    out = []
    for t, values in frames:
        k = {"t": t}
        k.update(common)
        k.update(values)
        out.append(k)
    return out


def pulse(duration, prop, lo, hi, phase=0.0, steps=4):
    """A smooth-ish looping oscillation of one property between lo and hi (linear keys)."""
    import math
    out = []
    n = steps * 2
    for i in range(n + 1):
        t = duration * i / n
        v = lo + (hi - lo) * (0.5 - 0.5 * math.cos(2 * math.pi * (i / n) + phase))
        out.append({"t": round(t, 3), prop: round(v, 3)})
    return out


def merge(*tracks):
    """Merges several single-property key lists that share their times."""
    by_t = {}
    for tr in tracks:
        for k in tr:
            by_t.setdefault(k["t"], {"t": k["t"]}).update(k)
    return [by_t[t] for t in sorted(by_t)]
