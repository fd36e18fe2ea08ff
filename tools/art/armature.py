"""Builder for armature exports (the format of platform/Armature.h).

Each bone gets its own picture, drawn by a function into an SVG of the bone's size with the
origin at the picture's centre, so the drawing functions stay independent of where the bone goes.
Bones are listed parent first; z is the depth-first order, so drawing by z and drawing the bone
tree give the same picture."""
import math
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

    def turning_bone(self, name, size, pos, draw, turns, duration, parent="", anchor=(0.5, 0.5), step=1.0):
        """Adds a bone that turns about its anchor as the keys `turns` ("t", "rotation") say, as
        a flip-book: one picture drawn already turned for each `step` degrees it passes, each
        shown while the turn is nearest to it. The software renderer rebuilds a picture turned
        by its bone on every frame, at many times the cost of drawing it upright. Returns the
        pictures' tracks, to add to the movement."""
        angles, spans = _turn_spans(turns, duration, step)
        w, h = size
        px, py = anchor[0] * w, (1 - anchor[1]) * h  # the pivot in the picture (y down)
        xs, ys = [], []
        for angle in angles:
            cs, sn = math.cos(math.radians(angle)), math.sin(math.radians(angle))
            for x, y in ((0, 0), (w, 0), (0, h), (w, h)):
                # counter-clockwise on screen is clockwise in y-down picture coordinates
                xs.append(px + (x - px) * cs + (y - py) * sn)
                ys.append(py - (x - px) * sn + (y - py) * cs)
        left, top = math.floor(min(xs)), math.floor(min(ys))
        canvas = (math.ceil(max(xs)) - left, math.ceil(max(ys)) - top)
        pivot = (px - left, py - top)
        tracks = {}
        for angle in angles:
            bone = "%s_%s" % (name, ("%g" % angle).replace("-", "m").replace(".", "_"))

            def turned(svg, cw, ch, angle=angle):
                svg.add('<g transform="translate(%s %s) rotate(%s %s %s)">' % (-left, -top, -angle, px, py))
                draw(svg, w, h)
                svg.add("</g>")
            self.bone(bone, canvas, pos, turned, parent=parent,
                      anchor=(pivot[0] / canvas[0], 1 - pivot[1] / canvas[1]))
            tracks[bone] = steps(duration, *[(t0, {"opacity": 1 if a == angle else 0}) for t0, a in spans])
        return tracks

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


def _turn_spans(turns, duration, step):
    """The turn of `turns` rounded to `step` degrees over the loop: the angles met and the
    (start time, angle) of every stretch that keeps one angle."""
    turns = sorted(turns, key=lambda k: k["t"])

    def at(t):
        before = [k for k in turns if k["t"] <= t] or turns[:1]
        after = [k for k in turns if k["t"] >= t] or turns[-1:]
        k0, k1 = before[-1], after[0]
        if k1["t"] == k0["t"]:
            return k0["rotation"]
        return k0["rotation"] + (k1["rotation"] - k0["rotation"]) * (t - k0["t"]) / (k1["t"] - k0["t"])

    spans = []
    samples = int(round(duration * 240))
    for i in range(samples):
        t = duration * i / samples
        angle = round(at(t) / step) * step
        angle = round(angle, 3) + 0.0
        if not spans or spans[-1][1] != angle:
            spans.append((round(t, 3), angle))
    return sorted({a for _, a in spans}), spans


def keys(*frames, **common):
    """keys((t, {x:..}), ...) -> list of key dicts."""
    out = []
    for t, values in frames:
        k = {"t": t}
        k.update(common)
        k.update(values)
        out.append(k)
    return out


def pulse(duration, prop, lo, hi, phase=0.0, steps=4, cycles=1):
    """A smooth-ish looping oscillation of one property between lo and hi (linear keys),
    `cycles` times over the duration."""
    out = []
    n = steps * 2 * cycles
    for i in range(n + 1):
        t = duration * i / n
        v = lo + (hi - lo) * (0.5 - 0.5 * math.cos(2 * math.pi * cycles * (i / n) + phase))
        out.append({"t": round(t, 3), prop: round(v, 3)})
    return out


def steps(duration, *frames):
    """steps(D, (t, {..}), ...) -> keys that hold each frame's values from its time until the
    next frame's (the last until D) and then switch at once, as a flip-book does: two keys at
    the same time, the old values then the new ones. A picture that is either fully shown or
    hidden is drawn without fading, which the software renderer does several times faster
    than a fade."""
    held = [f for i, f in enumerate(frames) if i == 0 or f[1] != frames[i - 1][1]]
    out = []
    for i, (t, values) in enumerate(held):
        end = held[i + 1][0] if i + 1 < len(held) else duration
        out.append(dict(values, t=round(t, 3)))
        out.append(dict(values, t=round(end, 3)))
    return out


def flipbook(duration, count, interval, offsets=None):
    """Opacity tracks for `count` pictures shown one at a time, each for `interval` seconds in
    turn; offsets[i] (optional) adds values (say a shift) to the i-th showing of the loop."""
    shows = int(round(duration / interval))
    tracks = []
    for picture in range(count):
        frames = []
        for i in range(shows):
            values = {"opacity": 1 if i % count == picture else 0}
            if offsets:
                values.update(offsets[i % len(offsets)])
            frames.append((interval * i, values))
        tracks.append(steps(duration, *frames))
    return tracks


def merge(*tracks):
    """Merges several single-property key lists that share their times."""
    by_t = {}
    for tr in tracks:
        for k in tr:
            by_t.setdefault(k["t"], {"t": k["t"]}).update(k)
    return [by_t[t] for t in sorted(by_t)]
