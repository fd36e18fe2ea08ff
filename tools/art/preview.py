"""Previews of the generated resources, for checking them by eye (output goes to a folder of
your choice, never into res/).

  python3 preview.py OUTDIR           contact sheets of every picture group, every layout,
                                      frame strips of every armature, bitmap-font samples

Layouts are composed the way the game draws them: nodes with position, anchor, size and scale,
pictures stretched to their node size, Panel colours, Label text in the CJK font or a bitmap font.
Armatures are sampled at several times of a movement.
"""
import glob
import json
import math
import os
import sys

from PIL import Image, ImageDraw, ImageFont

import kit

_font_cache = {}


def ttf(size):
    size = max(6, int(round(size)))
    if size not in _font_cache:
        _font_cache[size] = ImageFont.truetype(kit.FONT_FILE, size, index=0)
    return _font_cache[size]


def hex_rgba(h):
    h = h.lstrip("#")
    a = int(h[6:8], 16) if len(h) == 8 else 255
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4)) + (a,)


def load_pic(rel):
    path = kit.res_path(rel)
    if not os.path.exists(path):
        raise FileNotFoundError("missing picture: " + rel)
    return Image.open(path).convert("RGBA")


# ---------------------------------------------------------------------------------------------
# bitmap fonts


def parse_fnt(rel):
    chars, common, page = {}, {}, None
    folder = os.path.dirname(rel)
    for line in open(kit.res_path(rel), encoding="utf-8"):
        parts = line.split()
        if not parts:
            continue
        kv = {}
        for p in parts[1:]:
            if "=" in p:
                k, v = p.split("=", 1)
                kv[k] = v.strip('"')
        if parts[0] == "common":
            common = {k: int(v) for k, v in kv.items()}
        elif parts[0] == "page":
            page = load_pic(os.path.join(folder, kv["file"]))
        elif parts[0] == "char":
            chars[int(kv["id"])] = {k: int(v) for k, v in kv.items()}
    return common, page, chars


def fnt_text(rel, text):
    common, page, chars = parse_fnt(rel)
    w = sum(chars[ord(c)]["xadvance"] for c in text if ord(c) in chars) + 10
    img = Image.new("RGBA", (max(1, w), common["lineHeight"]), (0, 0, 0, 0))
    x = 2
    for c in text:
        g = chars.get(ord(c))
        if not g:
            continue
        cell = page.crop((g["x"], g["y"], g["x"] + g["width"], g["y"] + g["height"]))
        img.alpha_composite(cell, (max(0, x + g["xoffset"]), max(0, g["yoffset"])))
        x += g["xadvance"]
    return img


# ---------------------------------------------------------------------------------------------
# layouts


# texts and pictures the game puts into dialogs, to see them filled in the previews
SAMPLES = {
    "Label_error": {"text": "您的现金不足，无法购买这么多货物！请减少数量或者先卖出一些货物。"},
    "Label_title": {"text": "都市晨报"},
    "Label_neirong": {"text": "姑娘们对男友的收入要求提高百分之25"},
    "Image_id": {"image": "image/MainScene/NewsDialog/newTexts/Meizi_zhangdie1.png"},
}


def _fill(n, samples):
    if samples and n.get("name") in samples:
        n = dict(n, **samples[n["name"]])
    if "children" in n:
        n = dict(n, children=[_fill(c, samples) for c in n["children"]])
    return n


def draw_layout(rel, canvas_w=720, extra=None, boxes=False, transparent=False, samples=None):
    """Composes a layout into a 720 x 960 picture (y up in the file, y down in the picture).
    `extra` is a list of (z, image, centre_x, centre_y) drawn among the root's children by z."""
    data = json.load(open(kit.res_path(rel), encoding="utf-8"))
    W, H = data.get("size", [720, 960])
    canvas = Image.new("RGBA", (canvas_w, H), (0, 0, 0, 0) if transparent else (40, 40, 48, 255))
    dx = (canvas_w - W) / 2
    root = _fill(data["root"], samples)
    items = []
    for i, ch in enumerate(root.get("children", [])):
        items.append((ch.get("z", 0), i, "node", ch))
    for j, (z, im, cx, cy) in enumerate(extra or []):
        items.append((z, 1000 + j, "pic", (im, cx, cy)))
    items.sort(key=lambda t: (t[0], t[1]))
    for z, _, kind, obj in items:
        if kind == "node":
            draw_node(canvas, obj, dx, 0, 1.0, 1.0, H, boxes)
        else:
            im, cx, cy = obj
            canvas.alpha_composite(im, (int(dx + cx - im.width / 2), int(H - cy - im.height / 2)))
    return canvas


def draw_node(canvas, n, ox, oy, sx, sy, H, boxes, opacity=1.0):
    if not n.get("visible", True):
        return
    w, h = n.get("size", [0, 0])
    ax, ay = n.get("anchor", [0.5, 0.5])
    px, py = n.get("pos", [0, 0])
    sc = n.get("scale", 1)
    nsx, nsy = (sc, sc) if not isinstance(sc, list) else sc
    sx2, sy2 = sx * nsx, sy * nsy
    # bottom-left of this node's content in canvas units (y up)
    left = ox + px * sx - ax * w * sx2
    bottom = oy + py * sy - ay * h * sy2
    op = opacity * n.get("opacity", 1)
    t = n["type"]
    rect = (int(round(left)), int(round(H - bottom - h * sy2)), int(round(w * sx2)), int(round(h * sy2)))

    def paste(im):
        if rect[2] <= 0 or rect[3] <= 0:
            return
        im = im.resize((rect[2], rect[3]), Image.LANCZOS)
        if op < 1:
            a = im.getchannel("A").point(lambda v: int(v * op))
            im.putalpha(a)
        canvas.alpha_composite(im, (rect[0], rect[1])) if rect[0] >= 0 and rect[1] >= 0 else \
            _paste_clipped(canvas, im, rect[0], rect[1])

    if t == "Image" and n.get("image"):
        paste(load_pic(n["image"]))
    elif t == "Button":
        paste(load_pic(n["image"]))
        load_pic(n["pressed"])
        if n.get("disabled"):
            load_pic(n["disabled"])
        if n.get("text"):
            _text(canvas, n, rect, op)
    elif t == "Panel" and n.get("color"):
        col = hex_rgba(n["color"])
        ov = Image.new("RGBA", canvas.size, (0, 0, 0, 0))
        ImageDraw.Draw(ov).rectangle([rect[0], rect[1], rect[0] + rect[2], rect[1] + rect[3]],
                                     fill=col[:3] + (int(col[3] * op),))
        canvas.alpha_composite(ov)
    elif t == "Label":
        _text(canvas, n, rect, op, anchor_pt=(ox + px * sx, H - (oy + py * sy)))
    if boxes and n.get("name"):
        d = ImageDraw.Draw(canvas)
        d.rectangle([rect[0], rect[1], rect[0] + rect[2], rect[1] + rect[3]], outline=(255, 0, 255, 255))
        d.text((rect[0] + 2, rect[1] + 2), n["name"], fill=(255, 0, 255, 255), font=ttf(12))
    for ch in sorted(n.get("children", []), key=lambda c: c.get("z", 0)):
        draw_node(canvas, ch, left, bottom, sx2, sy2, H, boxes, op)


def _paste_clipped(canvas, im, x, y):
    x0, y0 = max(0, -x), max(0, -y)
    crop = im.crop((x0, y0, im.width, im.height))
    canvas.alpha_composite(crop, (max(0, x), max(0, y)))


def _text(canvas, n, rect, op, anchor_pt=None):
    text = n.get("text", "")
    if not text:
        return
    font = n.get("font", "")
    size = n.get("fontSize", 24)
    col = hex_rgba(n.get("color", "#ffffff"))
    col = col[:3] + (int(col[3] * op),)
    if font.endswith(".fnt"):
        im = fnt_text(font, text)
        cx = rect[0] + rect[2] / 2 if rect[2] else anchor_pt[0]
        cy = rect[1] + rect[3] / 2 if rect[3] else anchor_pt[1]
        canvas.alpha_composite(im, (int(cx - im.width / 2), int(cy - im.height / 2)))
        return
    f = ttf(size)
    lines = wrap(text, f, rect[2]) if rect[2] > 0 else text.split("\n")
    d = ImageDraw.Draw(canvas)
    lh = int(size * 1.3)
    total = lh * len(lines)
    align = n.get("align", "center")
    if rect[2] > 0:
        top = rect[1] + (rect[3] - total) / 2 if rect[3] else rect[1]
    else:
        top = anchor_pt[1] - total / 2
    for i, line in enumerate(lines):
        lw = f.getlength(line)
        if rect[2] > 0:
            x = {"left": rect[0], "right": rect[0] + rect[2] - lw}.get(align, rect[0] + (rect[2] - lw) / 2)
        else:
            ax = n.get("anchor", [0.5, 0.5])[0]
            x = anchor_pt[0] - ax * lw
        d.text((x, top + i * lh + (lh - size) / 2 - size * 0.1), line, font=f, fill=col)


def wrap(text, f, width):
    out = []
    for para in text.split("\n"):
        line = ""
        for ch in para:
            if f.getlength(line + ch) > width and line:
                out.append(line)
                line = ch
            else:
                line += ch
        out.append(line)
    return out


# ---------------------------------------------------------------------------------------------
# armatures


def load_armature(name):
    rel = "image/Animation_export/%s/%s.json" % (name, name)
    data = json.load(open(kit.res_path(rel), encoding="utf-8"))
    return data, os.path.dirname(rel)


def _mul(a, b):
    return [a[0] * b[0] + a[1] * b[3], a[0] * b[1] + a[1] * b[4], a[0] * b[2] + a[1] * b[5] + a[2],
            a[3] * b[0] + a[4] * b[3], a[3] * b[1] + a[4] * b[4], a[3] * b[2] + a[4] * b[5] + a[5]]


def sample(track, t):
    if not track:
        return {}
    if t <= track[0]["t"]:
        return track[0]
    for k0, k1 in zip(track, track[1:]):
        if k0["t"] <= t <= k1["t"]:
            span = k1["t"] - k0["t"] or 1
            f = (t - k0["t"]) / span
            keys = set(k0) | set(k1)
            out = {}
            for k in keys:
                if k == "t":
                    continue
                d = 1 if k in ("scaleX", "scaleY", "opacity") else 0
                out[k] = k0.get(k, d) + (k1.get(k, d) - k0.get(k, d)) * f
            return out
    return track[-1]


def draw_armature(name, movement, t, canvas=None, centre=None):
    """Draws an armature at time t; rotation in degrees, counterclockwise positive (y up)."""
    data, folder = load_armature(name)
    mv = data["movements"][movement]
    if mv.get("loop"):
        t = t % mv["duration"]
    W, H = data["size"]
    if canvas is None:
        canvas = Image.new("RGBA", (int(W), int(H)), (0, 0, 0, 0))
    cx, cy = centre if centre else (canvas.width / 2, canvas.height / 2)
    bones = {b["name"]: b for b in data["bones"]}
    world = {}

    def transform(b):
        if b["name"] in world:
            return world[b["name"]]
        k = sample(mv["tracks"].get(b["name"], []), t)
        x = b.get("pos", [0, 0])[0] + k.get("x", 0)
        y = b.get("pos", [0, 0])[1] + k.get("y", 0)
        r = math.radians(k.get("rotation", 0))
        sx = b.get("scale", [1, 1])[0] * k.get("scaleX", 1)
        sy = b.get("scale", [1, 1])[1] * k.get("scaleY", 1)
        op = b.get("opacity", 1) * k.get("opacity", 1)
        m = [math.cos(r) * sx, -math.sin(r) * sy, x, math.sin(r) * sx, math.cos(r) * sy, y]
        if b.get("parent"):
            pm, pop = transform(bones[b["parent"]])
            m, op = _mul(pm, m), op * pop
        world[b["name"]] = (m, op)
        return world[b["name"]]

    order = sorted(range(len(data["bones"])), key=lambda i: (data["bones"][i].get("z", 0), i))
    for i in order:
        b = data["bones"][i]
        m, op = transform(b)
        if not b.get("image") or op <= 0.001:
            continue
        pic = load_pic(os.path.join(folder, b["image"]))
        w, h = b["size"]
        pic = pic.resize((int(w), int(h)), Image.LANCZOS) if pic.size != (int(w), int(h)) else pic
        ax, ay = b.get("anchor", [0.5, 0.5])
        # picture pixel (u, v) -> local (u - ax w, h - v - ay h) -> world -> canvas (cx + X, cy - Y)
        a, bb, c, d, e, f = m
        # canvas X = cx + a*(u - ax w) + bb*(h - v - ay h) + c
        # canvas Y = cy - (d*(u - ax w) + e*(h - v - ay h) + f)
        A = [a, -bb, cx + c - a * ax * w + bb * (h - ay * h),
             -d, e, cy - f + d * ax * w - e * (h - ay * h)]
        det = A[0] * A[4] - A[1] * A[3]
        if abs(det) < 1e-9:
            continue
        inv = [A[4] / det, -A[1] / det, 0, -A[3] / det, A[0] / det, 0]
        inv[2] = -(inv[0] * A[2] + inv[1] * A[5])
        inv[5] = -(inv[3] * A[2] + inv[4] * A[5])
        layer = pic.transform(canvas.size, Image.AFFINE, inv, resample=Image.BICUBIC)
        if op < 1:
            layer.putalpha(layer.getchannel("A").point(lambda v: int(v * op)))
        canvas.alpha_composite(layer)
    return canvas


def compose_scene(items, width=720, height=960, t=0.0, boxes=False):
    """Draws a scene the way the game stacks it. items: (z, "layout", path) or
    (z, "arm", name, movement, (x, y)) with x, y in scene units (y up); drawn by z, then order."""
    canvas = Image.new("RGBA", (width, height), (0, 0, 0, 255))
    order = sorted(range(len(items)), key=lambda i: (items[i][0], i))
    for i in order:
        it = items[i]
        if it[1] == "layout":
            lay = draw_layout(it[2], width, boxes=boxes, transparent=True)
            canvas.alpha_composite(lay)
        else:
            _, _, name, movement, (x, y) = it
            draw_armature(name, movement, t, canvas, centre=(x + (width - 720) / 2, height - y))
    return canvas


def armature_strip(name, movement, frames=6, scale=0.5, bg=(30, 40, 60, 255)):
    data, _ = load_armature(name)
    mv = data["movements"][movement]
    W, H = data["size"]
    tiles = []
    for i in range(frames):
        t = mv["duration"] * i / frames
        c = Image.new("RGBA", (int(W), int(H)), bg)
        draw_armature(name, movement, t, c)
        tiles.append(c.resize((max(1, int(W * scale)), max(1, int(H * scale)))))
    return sheet(tiles, cols=frames, pad=4, labels=["t=%.2f" % (mv["duration"] * i / frames)
                                                     for i in range(frames)])


# ---------------------------------------------------------------------------------------------
# sheets


def sheet(images, cols=6, pad=8, labels=None, bg=(52, 58, 70, 255), cell=None):
    if not images:
        return Image.new("RGBA", (10, 10), bg)
    cw = cell[0] if cell else max(i.width for i in images)
    ch = cell[1] if cell else max(i.height for i in images)
    lab_h = 16 if labels else 0
    rows = (len(images) + cols - 1) // cols
    out = Image.new("RGBA", (cols * (cw + pad) + pad, rows * (ch + pad + lab_h) + pad), bg)
    d = ImageDraw.Draw(out)
    for i, im in enumerate(images):
        x = pad + (i % cols) * (cw + pad)
        y = pad + (i // cols) * (ch + pad + lab_h)
        if im.width > cw or im.height > ch:
            im = im.copy()
            im.thumbnail((cw, ch))
        out.alpha_composite(im, (x + (cw - im.width) // 2, y + (ch - im.height) // 2))
        if labels:
            d.text((x, y + ch + 1), labels[i][:40], fill=(230, 230, 230, 255), font=ttf(12))
    return out


def group_sheet(pattern, cols=6, bg=(52, 58, 70, 255), cell=None):
    files = sorted(glob.glob(kit.res_path(pattern)))
    ims = [Image.open(f).convert("RGBA") for f in files]
    return sheet(ims, cols, labels=[os.path.basename(f) for f in files], bg=bg, cell=cell)


def main(out):
    os.makedirs(out, exist_ok=True)
    groups = {
        "goods_market": ("image/MainScene/ItemsPics/Market/*.png", 5),
        "goods_huocang": ("image/MainScene/ItemsPics/Huocang/*.png", 5),
        "news": ("image/MainScene/NewsDialog/newTexts/*.png", 4),
        "news_shichang": ("image/MainScene/NewsDialog/newTexts_shichang/*.png", 4),
        "common": ("image/Common/*.png", 6),
        "title": ("image/TitleScene/*.png", 4),
        "login": ("image/LoginScene/*.png", 4),
    }
    for name, (pat, cols) in groups.items():
        s = group_sheet(pat, cols)
        s.convert("RGB").save(os.path.join(out, "sheet_%s.png" % name))
    fonts = sorted(glob.glob(kit.res_path("image/Font/*/*.fnt")))
    samples = [fnt_text(os.path.relpath(f, kit.RES), "45/52 0123456789 1.5万 +12%") for f in fonts]
    sheet(samples, 1, labels=[os.path.basename(f) for f in fonts]).save(os.path.join(out, "fonts.png"))
    for f in sorted(glob.glob(kit.res_path("image/UI_json/*/*.json"))):
        rel = os.path.relpath(f, kit.RES)
        img = draw_layout(rel, samples=SAMPLES)
        img.convert("RGB").save(os.path.join(out, "layout_%s.png" % os.path.basename(f)[:-5]))
    for f in sorted(glob.glob(kit.res_path("image/Animation_export/*/*.json"))):
        data = json.load(open(f, encoding="utf-8"))
        for mv in data["movements"]:
            armature_strip(data["name"], mv, 6, 0.34 if data["size"][1] > 400 else 0.8).convert("RGB").save(
                os.path.join(out, "arm_%s_%s.png" % (data["name"], mv)))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "/tmp/res_preview")
