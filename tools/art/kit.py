"""Shared drawing kit of the resource generators: palette, SVG building, rendering, PNG output.

Every picture of the game is drawn here as SVG and turned into PNG by rsvg-convert, or drawn
with PIL where raster work is simpler. Later generators import this module so that every
screen keeps the same palette, corner radii and button look (see tools/README.md).
"""
import json
import os
import subprocess
import tempfile

from PIL import Image

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
RES = os.path.join(ROOT, "res")
FONT_FILE = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
FONT = "WenQuanYi Micro Hei"

# The palette. Names are used by every generator; README lists the same values.
C = {
    "navy_deep": "#0b1626",
    "navy": "#13263d",
    "navy_mid": "#1c3553",
    "teal_deep": "#0f4450",
    "teal": "#1d6f7a",
    "teal_light": "#3fa3a6",
    "mint": "#8fd6c8",
    "gold_deep": "#b8730f",
    "gold": "#f2b632",
    "gold_light": "#ffd873",
    "gold_pale": "#fff0c2",
    "cream": "#fff6e2",
    "cream_dark": "#f3e2bd",
    "brown": "#5a3a1c",
    "brown_deep": "#3b2410",
    "ink": "#2b1d10",
    "white": "#ffffff",
    "red": "#e2483b",
    "red_deep": "#a8261c",
    "green": "#2fae62",
    "green_deep": "#1c7a41",
    "grey": "#a3abb4",
    "grey_deep": "#6d7780",
    "grey_light": "#d5dade",
    "pink": "#f49bb0",
    "coral": "#f57b5a",
    "sky": "#7fc8f0",
    "purple": "#5a3f7a",
}

# Corner radii and button metrics shared by all screens.
RADIUS_PANEL = 28
RADIUS_BUTTON = 20
RADIUS_SMALL = 12
BUTTON_LIP = 8  # height of the darker bottom edge of a raised button
PRESS_SHIFT = 5  # how far the face moves down when pressed


def res_path(rel):
    return os.path.join(RES, rel)


def ensure_dir(path):
    os.makedirs(os.path.dirname(path), exist_ok=True)


def shade(hex_color, factor):
    """Darkens (factor < 1) or lightens (factor > 1) a colour."""
    h = hex_color.lstrip("#")
    r, g, b = int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16)
    if factor <= 1:
        r, g, b = (int(v * factor) for v in (r, g, b))
    else:
        t = factor - 1
        r, g, b = (int(v + (255 - v) * t) for v in (r, g, b))
    return "#%02x%02x%02x" % (max(0, min(255, r)), max(0, min(255, g)), max(0, min(255, b)))


def esc(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


class Svg:
    """A small SVG document builder: body elements plus a <defs> section with unique ids."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._n = 0

    def uid(self, prefix="d"):
        self._n += 1
        return "%s%d" % (prefix, self._n)

    def add(self, s):
        self.body.append(s)
        return self

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1):
        """Linear gradient from stops [(offset, colour[, opacity])]; returns url(#id)."""
        gid = self.uid("lg")
        st = "".join(_stop(s) for s in stops)
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, x1, y1, x2, y2, st))
        return "url(#%s)" % gid

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        gid = self.uid("rg")
        st = "".join(_stop(s) for s in stops)
        f = ""
        if fx is not None:
            f = ' fx="%s" fy="%s"' % (fx, fy)
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s>%s</radialGradient>'
                         % (gid, cx, cy, r, f, st))
        return "url(#%s)" % gid

    def blur(self, std):
        fid = self.uid("bl")
        self.defs.append('<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%">'
                         '<feGaussianBlur stdDeviation="%s"/></filter>' % (fid, std))
        return "url(#%s)" % fid

    def shadow(self, dx=0, dy=4, std=4, opacity=0.35, color="#000000"):
        fid = self.uid("sh")
        self.defs.append(
            '<filter id="%s" x="-30%%" y="-30%%" width="160%%" height="160%%">'
            '<feGaussianBlur in="SourceAlpha" stdDeviation="%s"/>'
            '<feOffset dx="%s" dy="%s" result="o"/>'
            '<feFlood flood-color="%s" flood-opacity="%s"/><feComposite in2="o" operator="in"/>'
            '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
            % (fid, std, dx, dy, color, opacity))
        return "url(#%s)" % fid

    def clip(self, inner):
        cid = self.uid("cp")
        self.defs.append('<clipPath id="%s">%s</clipPath>' % (cid, inner))
        return "url(#%s)" % cid

    def text(self, x, y, s, size, fill, anchor="middle", stroke=None, stroke_w=0, weight="bold",
             extra=""):
        st = ""
        if stroke:
            st = ' stroke="%s" stroke-width="%s" stroke-linejoin="round" paint-order="stroke"' % (
                stroke, stroke_w)
        self.add('<text x="%s" y="%s" font-family="%s" font-size="%s" font-weight="%s" '
                 'text-anchor="%s" fill="%s"%s %s>%s</text>'
                 % (x, y, FONT, size, weight, anchor, fill, st, extra, esc(s)))
        return self

    def to_string(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
                '<defs>%s</defs>%s</svg>' % (self.w, self.h, self.w, self.h, "".join(self.defs),
                                             "".join(self.body)))


def _stop(s):
    op = s[2] if len(s) > 2 else 1
    return '<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (s[0], s[1], op)


def rasterise(svg):
    """An Svg (or SVG text) as an RGBA picture."""
    text = svg.to_string() if isinstance(svg, Svg) else svg
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False, encoding="utf-8") as f:
        f.write(text)
        tmp = f.name
    try:
        raw = tmp + ".png"
        subprocess.run(["rsvg-convert", tmp, "-o", raw], check=True)
        img = Image.open(raw).convert("RGBA")
        os.remove(raw)
    finally:
        os.remove(tmp)
    return img


def render_svg(svg, rel_out, quantize=None):
    """Renders an Svg (or SVG text) to res/<rel_out> and optimises the PNG."""
    img = rasterise(svg)
    save_png(img, rel_out, quantize)
    return img


def render_wide(svg, column, left, right, side):
    """Renders a background wider than the 720-unit design column as three pictures: the column
    and the parts beside it, `side` units wide each (paths under res/). Screens show the side
    parts only on windows wider than the design, so narrower ones never load them. Reduced to
    one palette before it is cut, so the three meet without a seam."""
    img = rasterise(svg)
    q = img.quantize(256, method=Image.Quantize.LIBIMAGEQUANT, dither=Image.Dither.FLOYDSTEINBERG)
    h = img.height
    for rel_out, box in ((column, (side, 0, side + 720, h)), (left, (0, 0, side, h)),
                         (right, (side + 720, 0, side * 2 + 720, h))):
        out = res_path(rel_out)
        ensure_dir(out)
        q.crop(box).save(out, optimize=True)


def side_images(left, right, side):
    """Layout images for the side parts of a wide background (render_wide), beside the column.
    The screens show them only on windows wider than the design."""
    return [image("Image_bg_left", (-side / 2, 480), (side, 960), left),
            image("Image_bg_right", (720 + side / 2, 480), (side, 960), right)]


def save_png(img, rel_out, quantize=None):
    """Writes a PNG. Large pictures are reduced to a 256-colour palette with alpha (dithered),
    which keeps the resource folder small; small ones stay full colour."""
    out = res_path(rel_out)
    ensure_dir(out)
    img = img.convert("RGBA")
    if quantize is None:
        quantize = img.width * img.height >= 200 * 200
    if quantize:
        q = img.quantize(256, method=Image.Quantize.LIBIMAGEQUANT, dither=Image.Dither.FLOYDSTEINBERG)
        q.save(out, optimize=True)
    else:
        img.save(out, optimize=True)


def write_json(rel_out, data):
    out = res_path(rel_out)
    ensure_dir(out)
    with open(out, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


# ----------------------------------------------------------------------------------------------
# Shapes used across screens


def rrect(x, y, w, h, r, fill, extra=""):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" ry="%s" fill="%s" %s/>' % (
        x, y, w, h, r, r, fill, extra)


BUTTON_STYLES = {
    # face top, face bottom, lip (bottom edge), outline, caption fill, caption stroke
    "gold": ("#ffd76a", "#f0a21f", "#b0660c", "#7a4406", "#ffffff", "#8a4a05"),
    "teal": ("#5cc4c0", "#1f8a8f", "#125a60", "#0b3a40", "#ffffff", "#0d4a50"),
    "red": ("#ff8a6e", "#e2483b", "#9c2418", "#6a160e", "#ffffff", "#80180e"),
    "green": ("#7fdc8c", "#2fae62", "#1a6e3c", "#0f4a26", "#ffffff", "#145a2e"),
    "grey": ("#d5dade", "#a3abb4", "#6d7780", "#4d555c", "#f4f4f4", "#5c646b"),
}


def button_svg(w, h, style="gold", state="normal", caption="", font_size=None, icon=None, radius=None):
    """A raised, pressable button: a face with a glossy top over a darker lip.

    state: "normal", "pressed" (face darker and moved down onto the lip) or "disabled" (grey).
    icon: optional function(svg, cx, cy, scale) drawing a symbol on the face.
    """
    if state == "disabled":
        style = "grey"
    top, bottom, lip, outline, cap_fill, cap_stroke = BUTTON_STYLES[style]
    if state == "pressed":
        top, bottom = shade(top, 0.86), shade(bottom, 0.84)
    r = RADIUS_BUTTON if radius is None else radius
    s = Svg(w, h)
    pad = 3
    face_h = h - BUTTON_LIP - pad * 2
    shift = PRESS_SHIFT if state == "pressed" else 0
    # soft ground shadow
    s.add(rrect(pad, pad + BUTTON_LIP + 1, w - 2 * pad, face_h, r, "#000000", 'opacity="0.18"'))
    # lip
    s.add(rrect(pad, pad + BUTTON_LIP, w - 2 * pad, face_h, r, lip, 'stroke="%s" stroke-width="2"' % outline))
    fy = pad + shift
    grad = s.lin([(0, top), (1, bottom)])
    s.add(rrect(pad, fy, w - 2 * pad, face_h, r, grad, 'stroke="%s" stroke-width="2"' % outline))
    # gloss on the upper half
    gloss = s.lin([(0, "#ffffff", 0.55), (1, "#ffffff", 0.05)])
    s.add(rrect(pad + 6, fy + 4, w - 2 * pad - 12, face_h * 0.42, max(4, r - 6), gloss))
    cy = fy + face_h / 2
    if icon:
        icon(s, w / 2, cy, 1.0, cap_fill, cap_stroke)
    if caption:
        fs = font_size or int(face_h * 0.46)
        s.text(w / 2, cy + fs * 0.36, caption, fs, cap_fill, stroke=cap_stroke, stroke_w=max(3, fs // 8))
    return s


def make_button_set(rel_stem, w, h, style="gold", caption="", font_size=None, icon=None, radius=None,
                    disabled=True):
    """Writes <stem>.png, <stem>_pressed.png and (optionally) <stem>_disabled.png; returns paths
    relative to res/ as the layouts name them."""
    paths = {}
    states = ["normal", "pressed"] + (["disabled"] if disabled else [])
    for st in states:
        suffix = "" if st == "normal" else "_" + st
        rel = "%s%s.png" % (rel_stem, suffix)
        render_svg(button_svg(w, h, style, st, caption, font_size, icon, radius), rel, quantize=False)
        paths[st] = rel
    return paths


def panel_svg(w, h, title_bar=False, style="cream"):
    """A dialog box: cream face with a gold frame and a soft drop shadow."""
    s = Svg(w, h)
    m = 10
    sh = s.shadow(0, 6, 6, 0.45)
    if style == "cream":
        face = s.lin([(0, "#fffaf0"), (1, C["cream_dark"])])
        frame, inner = C["gold"], C["gold_deep"]
    else:  # navy
        face = s.lin([(0, C["navy_mid"]), (1, C["navy"])])
        frame, inner = C["gold"], C["gold_deep"]
    s.add('<g filter="%s">%s</g>' % (sh, rrect(m, m, w - 2 * m, h - 2 * m, RADIUS_PANEL, frame)))
    s.add(rrect(m + 2, m + 2, w - 2 * m - 4, h - 2 * m - 4, RADIUS_PANEL - 2, "none",
                'stroke="%s" stroke-width="2" opacity="0.6"' % shade(frame, 1.5)))
    s.add(rrect(m + 8, m + 8, w - 2 * m - 16, h - 2 * m - 16, RADIUS_PANEL - 8, face,
                'stroke="%s" stroke-width="2"' % inner))
    if title_bar:
        bar = s.lin([(0, C["teal_light"]), (1, C["teal"])])
        bh = 66
        s.add('<path d="M%s %s h%s a%s %s 0 0 1 %s %s v%s h-%s v-%s a%s %s 0 0 1 %s -%s z" fill="%s"/>'
              % (m + 8 + RADIUS_PANEL - 8, m + 8, w - 2 * m - 16 - 2 * (RADIUS_PANEL - 8),
                 RADIUS_PANEL - 8, RADIUS_PANEL - 8, RADIUS_PANEL - 8, RADIUS_PANEL - 8,
                 bh - (RADIUS_PANEL - 8), w - 2 * m - 16, bh - (RADIUS_PANEL - 8),
                 RADIUS_PANEL - 8, RADIUS_PANEL - 8, RADIUS_PANEL - 8, RADIUS_PANEL - 8, bar))
        s.add('<rect x="%s" y="%s" width="%s" height="3" fill="%s"/>' % (m + 8, m + 8 + bh, w - 2 * m - 16,
                                                                         C["gold_deep"]))
    return s


# ----------------------------------------------------------------------------------------------
# Layout JSON helpers (the format of platform/Layout.h)


def node(type_, name=None, pos=None, size=None, **kw):
    n = {"type": type_}
    if name:
        n["name"] = name
    if pos is not None:
        n["pos"] = [round(pos[0], 1), round(pos[1], 1)]
    if size is not None:
        n["size"] = [round(size[0], 1), round(size[1], 1)]
    for k, v in kw.items():
        if v is None:
            continue
        if k == "children":
            n["children"] = v
        else:
            n[k] = v
    return n


def image(name, pos, size, path, **kw):
    return node("Image", name, pos, size, image=path, **kw)


def button(name, pos, size, paths, **kw):
    b = node("Button", name, pos, size, image=paths["normal"], pressed=paths["pressed"], **kw)
    if "disabled" in paths:
        b["disabled"] = paths["disabled"]
    return b


def label(name, pos, text, size=24, color="#ffffff", align="center", box=None, **kw):
    return node("Label", name, pos, box, text=text, fontSize=size, color=color, align=align, **kw)


def layout(children, size=(720, 960)):
    return {"size": list(size), "root": {"type": "Node", "name": "root", "size": list(size),
                                          "anchor": [0, 0], "children": children}}


def dim_panel(name="Panel_dim", opacity_hex="a6"):
    """A full-height panel, wider than any portrait screen, that dims the screen and swallows
    every touch so nothing under a dialog can be tapped."""
    return node("Panel", name, (360, 480), (2400, 960), color="#050b14" + opacity_hex, touch=True,
                swallow=True)
