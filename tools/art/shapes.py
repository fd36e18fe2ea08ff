"""Reusable vector drawings (SVG snippets) for news pictures, the title and the introduction.

Every function draws into an Svg at a centre (x, y) and a scale k, where k = 1 is the drawing's
natural size noted in its docstring."""
import math
import random

from kit import C, rrect, shade


def g_open(s, x, y, k, rot=0):
    s.add('<g transform="translate(%s %s) rotate(%s) scale(%s)">' % (x, y, rot, k))


def g_close(s):
    s.add("</g>")


def house(s, x, y, k=1.0, wall="#fff2d6", roof=None, windows_lit=True):
    """A two-storey house, about 120 wide and 120 high, centred on (x, y)."""
    roof = roof or C["red"]
    g_open(s, x, y, k)
    s.add('<rect x="-50" y="-14" width="100" height="74" fill="%s" stroke="%s" stroke-width="4"/>'
          % (wall, C["brown"]))
    s.add('<polygon points="-64,-10 0,-62 64,-10" fill="%s" stroke="%s" stroke-width="4" '
          'stroke-linejoin="round"/>' % (roof, shade(roof, 0.6)))
    s.add('<rect x="26" y="-58" width="14" height="28" fill="%s" stroke="%s" stroke-width="3"/>'
          % (shade(roof, 0.8), shade(roof, 0.5)))
    lit = C["gold_light"] if windows_lit else "#cfe6f5"
    for wx in (-38, 14):
        s.add('<rect x="%s" y="0" width="24" height="20" fill="%s" stroke="%s" stroke-width="3"/>'
              % (wx, lit, C["brown"]))
    s.add('<rect x="-12" y="26" width="24" height="34" rx="3" fill="%s" stroke="%s" stroke-width="3"/>'
          % (C["teal"], C["brown"]))
    s.add('<circle cx="6" cy="44" r="2.5" fill="%s"/>' % C["gold"])
    g_close(s)


def car(s, x, y, k=1.0, body=None, flip=False):
    """A hatchback seen from the side, about 150 wide and 70 high."""
    body = body or C["red"]
    s.add('<g transform="translate(%s %s) scale(%s %s)">' % (x, y, -k if flip else k, k))
    s.add('<path d="M-72 22 Q-74 -2 -50 -6 L-30 -30 Q-24 -36 -12 -36 L30 -36 Q42 -36 50 -26 L62 -6 '
          'Q76 -4 74 22 Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
          % (body, shade(body, 0.5)))
    s.add('<path d="M-38 -8 L-24 -28 L-2 -28 L-2 -8 Z M6 -8 L6 -28 L28 -28 Q36 -28 42 -20 L50 -8 Z" '
          'fill="#cfeff7" stroke="%s" stroke-width="3"/>' % shade(body, 0.5))
    s.add('<rect x="62" y="2" width="12" height="7" rx="3" fill="#fff3b0"/>')
    for cx in (-42, 44):
        s.add('<circle cx="%s" cy="22" r="16" fill="#24303a"/><circle cx="%s" cy="22" r="7" fill="#c8d2da"/>'
              % (cx, cx))
    g_close(s)


def girl(s, x, y, k=1.0, dress=None, mood="happy"):
    """A young woman, head and shoulders, about 110 wide and 140 high."""
    dress = dress or C["pink"]
    g_open(s, x, y, k)
    s.add('<path d="M-52 70 Q-50 24 0 22 Q50 24 52 70 Z" fill="%s" stroke="%s" stroke-width="4"/>'
          % (dress, shade(dress, 0.6)))
    # hair back
    s.add('<path d="M-40 -6 Q-50 -70 0 -72 Q50 -70 40 -6 Q44 30 30 34 L-30 34 Q-44 30 -40 -6 Z" '
          'fill="#3b2410"/>')
    s.add('<rect x="-9" y="6" width="18" height="20" fill="#f6c9a0"/>')
    s.add('<ellipse cx="0" cy="-18" rx="30" ry="34" fill="#f8d2ad" stroke="#c98d5e" stroke-width="3"/>')
    s.add('<path d="M-32 -26 Q-26 -62 6 -56 Q30 -54 32 -24 Q14 -44 -32 -26 Z" fill="#3b2410"/>')
    if mood == "happy":
        s.add('<path d="M-16 -18 q5 -6 10 0 M6 -18 q5 -6 10 0" stroke="#2b1d10" stroke-width="3" fill="none" '
              'stroke-linecap="round"/>')
        s.add('<path d="M-9 0 Q0 9 9 0" stroke="#c0392b" stroke-width="3" fill="#ff8a8a"/>')
    else:
        s.add('<circle cx="-11" cy="-16" r="3.5" fill="#2b1d10"/><circle cx="11" cy="-16" r="3.5" fill="#2b1d10"/>')
        s.add('<path d="M-20 -28 l10 4 M20 -28 l-10 4" stroke="#2b1d10" stroke-width="3" stroke-linecap="round"/>')
        s.add('<path d="M-8 4 Q0 -2 8 4" stroke="#c0392b" stroke-width="3" fill="none"/>')
    s.add('<ellipse cx="-20" cy="-6" rx="6" ry="3.5" fill="#ff9a9a" opacity="0.7"/>'
          '<ellipse cx="20" cy="-6" rx="6" ry="3.5" fill="#ff9a9a" opacity="0.7"/>')
    s.add('<circle cx="-30" cy="-46" r="7" fill="%s"/>' % C["red"])
    g_close(s)


def heart(s, x, y, k=1.0, fill=None, broken=False):
    """A heart about 60 wide."""
    fill = fill or C["red"]
    g_open(s, x, y, k)
    d = "M0 22 C-40 -4 -30 -36 -12 -34 C-4 -33 0 -26 0 -20 C0 -26 4 -33 12 -34 C30 -36 40 -4 0 22 Z"
    s.add('<path d="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (d, fill, shade(fill, 0.55)))
    if broken:
        s.add('<path d="M0 -20 L-6 -8 L4 0 L-4 10 L0 22" stroke="#ffffff" stroke-width="5" fill="none" '
              'stroke-linejoin="round"/>')
    else:
        s.add('<ellipse cx="-14" cy="-20" rx="7" ry="5" fill="#fff" opacity="0.6"/>')
    g_close(s)


def coin(s, x, y, k=1.0, sym="¥"):
    """A gold coin, 40 across."""
    g_open(s, x, y, k)
    s.add('<circle cx="0" cy="3" r="20" fill="%s"/>' % C["gold_deep"])
    s.add('<circle cx="0" cy="0" r="20" fill="%s" stroke="%s" stroke-width="2.5"/>' % (C["gold"], C["gold_deep"]))
    s.add('<circle cx="0" cy="0" r="14" fill="none" stroke="%s" stroke-width="2"/>' % C["gold_light"])
    s.add('<text x="0" y="7" font-family="WenQuanYi Micro Hei" font-size="20" font-weight="bold" '
          'text-anchor="middle" fill="%s">%s</text>' % (C["gold_deep"], sym))
    g_close(s)


def coin_stack(s, x, y, n, k=1.0):
    """n coins stacked, bottom at (x, y)."""
    g_open(s, x, y, k)
    for i in range(n):
        cy = -i * 9
        s.add('<ellipse cx="0" cy="%s" rx="22" ry="8" fill="%s" stroke="%s" stroke-width="2"/>'
              % (cy + 3, C["gold_deep"], shade(C["gold_deep"], 0.7)))
        s.add('<ellipse cx="0" cy="%s" rx="22" ry="8" fill="%s" stroke="%s" stroke-width="2"/>'
              % (cy, C["gold"], C["gold_deep"]))
    g_close(s)


def banknote(s, x, y, k=1.0, rot=0, text="100"):
    """A banknote, 90 x 44."""
    g_open(s, x, y, k, rot)
    s.add(rrect(-45, -22, 90, 44, 5, "#f07a6a", 'stroke="#a8261c" stroke-width="3"'))
    s.add('<circle cx="-22" cy="0" r="12" fill="#ffd1c4"/>')
    s.add('<text x="16" y="7" font-family="WenQuanYi Micro Hei" font-size="18" font-weight="bold" '
          'text-anchor="middle" fill="#fff">%s</text>' % text)
    g_close(s)


def money_bag(s, x, y, k=1.0):
    """A sack of money, about 80 wide and 90 high."""
    g_open(s, x, y, k)
    s.add('<path d="M-14 -34 Q-40 -10 -40 20 Q-40 46 0 46 Q40 46 40 20 Q40 -10 14 -34 Z" fill="#d9a45a" '
          'stroke="%s" stroke-width="4"/>' % C["brown"])
    s.add('<path d="M-18 -34 L-24 -48 Q0 -40 24 -48 L18 -34 Z" fill="#d9a45a" stroke="%s" stroke-width="4" '
          'stroke-linejoin="round"/>' % C["brown"])
    s.add('<rect x="-18" y="-38" width="36" height="7" rx="3" fill="%s"/>' % C["red"])
    s.add('<text x="0" y="26" font-family="WenQuanYi Micro Hei" font-size="36" font-weight="bold" '
          'text-anchor="middle" fill="%s">¥</text>' % C["brown"])
    g_close(s)


def arrow(s, x, y, k=1.0, up=True, color=None, length=120):
    """A thick block arrow centred on (x, y), pointing up or down, `length` long."""
    color = color or (C["red"] if up else C["green"])
    g_open(s, x, y, k, 0 if up else 180)
    h = length / 2
    s.add('<polygon points="0,%s 34,%s 14,%s 14,%s -14,%s -14,%s -34,%s" fill="%s" stroke="%s" '
          'stroke-width="4" stroke-linejoin="round"/>'
          % (-h, -h + 38, -h + 38, h, h, -h + 38, -h + 38, color, shade(color, 0.55)))
    s.add('<polygon points="0,%s 22,%s 8,%s 8,%s -4,%s -4,%s" fill="#ffffff" opacity="0.35"/>'
          % (-h + 8, -h + 32, -h + 32, h - 6, h - 6, -h + 30))
    g_close(s)


def trend_line(s, x0, y0, w, h, points, color, width=6, area=True):
    """A line chart through relative points (0..1, 0..1 from the bottom) inside a box."""
    pts = [(x0 + px * w, y0 + h - py * h) for px, py in points]
    d = "M" + " L".join("%.1f %.1f" % p for p in pts)
    if area:
        s.add('<path d="%s L%.1f %.1f L%.1f %.1f Z" fill="%s" opacity="0.22"/>'
              % (d, pts[-1][0], y0 + h, pts[0][0], y0 + h, color))
    s.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
          'stroke-linecap="round"/>' % (d, color, width))
    ex, ey = pts[-1]
    s.add('<circle cx="%.1f" cy="%.1f" r="%s" fill="%s" stroke="#fff" stroke-width="2"/>' % (ex, ey, width, color))


def candles(s, x0, y0, w, h, seq):
    """Candlestick chart: seq of (open, close) in 0..1; red rises, green falls."""
    n = len(seq)
    cw = w / n
    for i, (o, c) in enumerate(seq):
        col = C["red"] if c >= o else C["green"]
        top, bot = max(o, c), min(o, c)
        cx = x0 + cw * (i + 0.5)
        s.add('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="2"/>'
              % (cx, y0 + h - (top + 0.05) * h, cx, y0 + h - (bot - 0.05) * h, shade(col, 0.7)))
        s.add('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s" stroke="%s" stroke-width="1.5"/>'
              % (cx - cw * 0.3, y0 + h - top * h, cw * 0.6, max(3, (top - bot) * h), col, shade(col, 0.6)))


def bank(s, x, y, k=1.0):
    """A bank with columns, about 150 wide and 120 high."""
    g_open(s, x, y, k)
    s.add('<polygon points="-76,-24 0,-64 76,-24" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
          % (C["gold"], C["gold_deep"]))
    s.add('<text x="0" y="-32" font-family="WenQuanYi Micro Hei" font-size="22" font-weight="bold" '
          'text-anchor="middle" fill="%s">银行</text>' % C["brown"])
    s.add('<rect x="-70" y="-24" width="140" height="10" fill="#e8eef4" stroke="#6d7c8a" stroke-width="3"/>')
    for cx in (-52, -18, 18, 52):
        s.add('<rect x="%s" y="-14" width="14" height="58" fill="#f4f7fa" stroke="#6d7c8a" stroke-width="3"/>'
              % (cx - 7))
    s.add('<rect x="-80" y="44" width="160" height="14" fill="#e8eef4" stroke="#6d7c8a" stroke-width="3"/>')
    g_close(s)


def smartphone(s, x, y, k=1.0, screen="#7fc8f0"):
    """A phone, 70 x 130."""
    g_open(s, x, y, k)
    s.add(rrect(-35, -65, 70, 130, 12, "#1f242b", 'stroke="#5a6470" stroke-width="3"'))
    s.add(rrect(-29, -52, 58, 100, 5, screen))
    s.add('<circle cx="0" cy="56" r="4" fill="#4a525c"/>')
    g_close(s)


def face(s, x, y, k=1.0, mood="sad", fill="#ffd36b"):
    """A round face, 100 across; mood: happy, sad, cry, dizzy, worried."""
    g_open(s, x, y, k)
    s.add('<circle cx="0" cy="0" r="50" fill="%s" stroke="%s" stroke-width="4"/>' % (fill, shade(fill, 0.55)))
    ink = "#2b1d10"
    if mood == "happy":
        s.add('<path d="M-24 -10 q8 -10 16 0 M8 -10 q8 -10 16 0" stroke="%s" stroke-width="5" fill="none" '
              'stroke-linecap="round"/>' % ink)
        s.add('<path d="M-22 12 Q0 36 22 12 Z" fill="#c0392b"/>')
    elif mood == "dizzy":
        for cx in (-17, 17):
            s.add('<path d="M%s -20 l12 12 M%s -20 l-12 12" stroke="%s" stroke-width="5" stroke-linecap="round"/>'
                  % (cx - 6, cx + 6, ink))
        s.add('<path d="M-16 24 q8 -8 16 0 q8 8 16 0" stroke="%s" stroke-width="4" fill="none"/>' % ink)
    else:
        s.add('<circle cx="-17" cy="-8" r="6" fill="%s"/><circle cx="17" cy="-8" r="6" fill="%s"/>' % (ink, ink))
        s.add('<path d="M-30 -26 l14 6 M30 -26 l-14 6" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % ink)
        s.add('<path d="M-18 28 Q0 10 18 28" stroke="%s" stroke-width="5" fill="none" stroke-linecap="round"/>'
              % ink)
        if mood == "cry":
            s.add('<path d="M-20 0 q-6 16 0 26 q6 -10 0 -26 Z M20 0 q-6 16 0 26 q6 -10 0 -26 Z" fill="#59b7ea"/>')
        if mood == "worried":
            s.add('<path d="M36 -34 q8 12 0 18 q-8 -6 0 -18 Z" fill="#59b7ea"/>')
    g_close(s)


def cloud(s, x, y, k=1.0, fill="#ffffff", opacity=1.0):
    """A cloud about 140 wide and 70 high."""
    g_open(s, x, y, k)
    s.add('<g opacity="%s" fill="%s"><circle cx="-38" cy="8" r="26"/><circle cx="-6" cy="-12" r="34"/>'
          '<circle cx="34" cy="2" r="28"/><rect x="-60" y="4" width="118" height="30" rx="15"/></g>'
          % (opacity, fill))
    g_close(s)


def rain(s, x0, y0, w, h, n, color="#9fc6e0", seed=1, length=18):
    r = random.Random(seed)
    for _ in range(n):
        x, y = x0 + r.random() * w, y0 + r.random() * h
        s.add('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="2.5" '
              'stroke-linecap="round" opacity="0.8"/>' % (x, y, x - 5, y + length, color))


def bolt(s, x, y, k=1.0, fill=None):
    """A lightning bolt about 60 wide and 130 high."""
    fill = fill or C["gold_light"]
    g_open(s, x, y, k)
    s.add('<polygon points="6,-66 -30,6 -4,6 -18,66 32,-14 6,-14 20,-66" fill="%s" stroke="%s" '
          'stroke-width="4" stroke-linejoin="round"/>' % (fill, C["gold_deep"]))
    g_close(s)


def warning_sign(s, x, y, k=1.0, color=None):
    """A warning triangle about 120 wide."""
    color = color or C["gold"]
    g_open(s, x, y, k)
    s.add('<path d="M0 -56 L62 50 L-62 50 Z" fill="%s" stroke="%s" stroke-width="8" stroke-linejoin="round"/>'
          % (color, shade(color, 0.55)))
    s.add('<rect x="-7" y="-22" width="14" height="42" rx="6" fill="%s"/>' % C["ink"])
    s.add('<circle cx="0" cy="34" r="8" fill="%s"/>' % C["ink"])
    g_close(s)


def tombstone(s, x, y, k=1.0):
    """A gravestone about 90 wide and 110 high, base at y + 55."""
    g_open(s, x, y, k)
    s.add('<path d="M-40 55 L-40 -20 Q-40 -55 0 -55 Q40 -55 40 -20 L40 55 Z" fill="#9aa3ad" stroke="#5d656d" '
          'stroke-width="4"/>')
    s.add('<path d="M-28 52 L-28 -16 Q-28 -42 0 -42" stroke="#c2c9d0" stroke-width="4" fill="none"/>')
    s.add('<path d="M-4 -30 h8 v14 h12 v8 h-12 v30 h-8 v-30 h-12 v-8 h12 z" fill="#6d7780"/>')
    s.add('<rect x="-56" y="50" width="112" height="12" rx="4" fill="#6d7780"/>')
    g_close(s)


def wilted_flower(s, x, y, k=1.0):
    g_open(s, x, y, k)
    s.add('<path d="M0 40 Q4 0 -10 -20 Q-22 -34 -30 -26" stroke="#6f8a4a" stroke-width="5" fill="none"/>')
    s.add('<path d="M2 20 Q18 10 22 20 Q12 28 2 20 Z" fill="#7c9a52"/>')
    for a in range(5):
        ang = math.radians(a * 72 + 20)
        s.add('<ellipse cx="%.1f" cy="%.1f" rx="8" ry="5" fill="#b7a0a8" transform="rotate(%d %.1f %.1f)"/>'
              % (-30 + 9 * math.cos(ang), -22 + 9 * math.sin(ang), a * 72 + 20, -30 + 9 * math.cos(ang),
                 -22 + 9 * math.sin(ang)))
    s.add('<circle cx="-30" cy="-22" r="5" fill="#8a7a50"/>')
    g_close(s)


def auntie(s, x, y, k=1.0, shirt=None, flip=False, mouth_open=True):
    """A gossiping auntie, head and shoulders, about 100 wide and 120 high."""
    shirt = shirt or C["coral"]
    s.add('<g transform="translate(%s %s) scale(%s %s)">' % (x, y, -k if flip else k, k))
    s.add('<path d="M-48 60 Q-46 18 0 16 Q46 18 48 60 Z" fill="%s" stroke="%s" stroke-width="4"/>'
          % (shirt, shade(shirt, 0.6)))
    s.add('<ellipse cx="0" cy="-18" rx="30" ry="32" fill="#f6c9a0" stroke="#c98d5e" stroke-width="3"/>')
    # permed hair
    for cx, cy in [(-26, -38), (-12, -50), (4, -52), (20, -46), (30, -30), (-32, -20)]:
        s.add('<circle cx="%s" cy="%s" r="13" fill="#4a3424"/>' % (cx, cy))
    s.add('<circle cx="10" cy="-20" r="3.5" fill="#2b1d10"/><circle cx="-10" cy="-20" r="3.5" fill="#2b1d10"/>')
    s.add('<path d="M-16 -30 l10 -3 M16 -30 l-10 -3" stroke="#2b1d10" stroke-width="3"/>')
    if mouth_open:
        s.add('<ellipse cx="4" cy="0" rx="9" ry="6" fill="#a8261c"/>')
    else:
        s.add('<path d="M-6 0 q8 5 14 -2" stroke="#a8261c" stroke-width="3" fill="none"/>')
    s.add('<circle cx="-28" cy="-6" r="5" fill="%s"/>' % C["gold"])
    g_close(s)


def speech(s, x, y, w, h, text=None, fill="#ffffff", tail=(-1, 1), size=22, color=None):
    """A speech bubble centred on (x, y) with a tail toward tail (dx, dy sign)."""
    s.add(rrect(x - w / 2, y - h / 2, w, h, min(h / 2, 18), fill, 'stroke="%s" stroke-width="3"' % C["brown"]))
    tx, ty = tail
    bx = x + tx * w * 0.25
    by = y + ty * h / 2
    s.add('<path d="M%s %s L%s %s L%s %s" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
          % (bx - 10, by - ty * 2, bx + tx * 18, by + ty * 20, bx + 10, by - ty * 2, fill, C["brown"]))
    s.add('<rect x="%s" y="%s" width="22" height="6" fill="%s"/>' % (bx - 11, by - ty * 5 - 3, fill))
    if text:
        s.text(x, y + size * 0.36, text, size, color or C["ink"])


def skyline(s, x0, base_y, w, seed=3, color=None, lit=0.35, min_h=80, max_h=260, window=None):
    """A row of tower blocks standing on base_y, with some lit windows."""
    r = random.Random(seed)
    color = color or C["navy_mid"]
    window = window or C["gold_light"]
    x = x0
    while x < x0 + w:
        bw = r.randint(46, 96)
        bh = r.randint(min_h, max_h)
        col = shade(color, 0.85 + r.random() * 0.3)
        s.add('<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>' % (x, base_y - bh, bw, bh + 2, col))
        if r.random() < 0.3:
            s.add('<rect x="%d" y="%d" width="4" height="26" fill="%s"/>' % (x + bw // 2, base_y - bh - 26, col))
            s.add('<circle cx="%d" cy="%d" r="4" fill="%s"/>' % (x + bw // 2 + 2, base_y - bh - 28, C["red"]))
        for wy in range(base_y - bh + 14, base_y - 12, 22):
            for wx in range(x + 8, x + bw - 12, 16):
                if r.random() < lit:
                    s.add('<rect x="%d" y="%d" width="8" height="11" fill="%s" opacity="%.2f"/>'
                          % (wx, wy, window, 0.55 + r.random() * 0.45))
        x += bw + r.randint(2, 10)


def stars(s, x0, y0, w, h, n, seed=5):
    r = random.Random(seed)
    for _ in range(n):
        s.add('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#ffffff" opacity="%.2f"/>'
              % (x0 + r.random() * w, y0 + r.random() * h, 0.8 + r.random() * 1.8, 0.3 + r.random() * 0.7))


def person(s, x, y, k=1.0, pose="stand", mood="neutral", jacket=None):
    """The hero: a young man in a teal hoodie, about 120 wide and 300 high, feet at y + 150.

    pose: stand, cheer (fists up), sit (upper body only, for the desk scene)."""
    jacket = jacket or C["teal"]
    g_open(s, x, y, k)
    skin, skin_line = "#f6c9a0", "#c98d5e"
    if pose != "sit":
        # legs and shoes
        s.add('<path d="M-30 40 L-34 140 L-8 140 L0 60 L8 140 L34 140 L30 40 Z" fill="#2c4a6e" '
              'stroke="#1a2c44" stroke-width="4" stroke-linejoin="round"/>')
        s.add('<path d="M-38 138 h32 q4 12 -4 12 h-30 q-6 0 2 -12 Z M6 138 h32 q8 12 2 12 h-30 q-8 0 -4 -12 Z" '
              'fill="#f4f4f4" stroke="#555" stroke-width="3"/>')
    # body
    s.add('<path d="M-44 50 Q-48 -20 -30 -30 L30 -30 Q48 -20 44 50 Z" fill="%s" stroke="%s" stroke-width="4" '
          'stroke-linejoin="round"/>' % (jacket, shade(jacket, 0.55)))
    s.add('<path d="M0 -28 L0 48" stroke="%s" stroke-width="3"/>' % shade(jacket, 0.6))
    s.add('<path d="M-16 -30 Q0 -12 16 -30" stroke="#f4f4f4" stroke-width="6" fill="none"/>')
    if pose == "cheer":
        for sx in (-1, 1):
            s.add('<path d="M%s -20 Q%s -60 %s -96" stroke="%s" stroke-width="20" fill="none" '
                  'stroke-linecap="round"/>' % (sx * 36, sx * 60, sx * 50, jacket))
            s.add('<circle cx="%s" cy="-104" r="13" fill="%s" stroke="%s" stroke-width="3"/>'
                  % (sx * 50, skin, skin_line))
    elif pose == "stand":
        for sx in (-1, 1):
            s.add('<path d="M%s -18 Q%s 10 %s 40" stroke="%s" stroke-width="20" fill="none" '
                  'stroke-linecap="round"/>' % (sx * 38, sx * 50, sx * 48, jacket))
            s.add('<circle cx="%s" cy="48" r="12" fill="%s" stroke="%s" stroke-width="3"/>'
                  % (sx * 48, skin, skin_line))
    # neck and head
    s.add('<rect x="-9" y="-44" width="18" height="18" fill="%s"/>' % skin)
    head(s, 0, -82, 1.0, mood)
    g_close(s)


def head(s, x, y, k=1.0, mood="neutral", eyes=True):
    """The hero's head, about 84 wide and 96 high, centred on (x, y)."""
    g_open(s, x, y, k)
    skin, skin_line = "#f6c9a0", "#c98d5e"
    s.add('<ellipse cx="-38" cy="6" rx="8" ry="11" fill="%s" stroke="%s" stroke-width="3"/>' % (skin, skin_line))
    s.add('<ellipse cx="38" cy="6" rx="8" ry="11" fill="%s" stroke="%s" stroke-width="3"/>' % (skin, skin_line))
    s.add('<ellipse cx="0" cy="4" rx="38" ry="42" fill="%s" stroke="%s" stroke-width="3"/>' % (skin, skin_line))
    # spiky hair
    s.add('<path d="M-40 0 Q-46 -40 -20 -46 L-26 -58 L-6 -48 L0 -62 L10 -48 L28 -56 L22 -42 Q46 -36 40 0 '
          'Q30 -22 0 -26 Q-26 -24 -40 0 Z" fill="#2b1d10"/>')
    if eyes:
        if mood == "determined":
            s.add('<path d="M-24 -8 l16 5 M24 -8 l-16 5" stroke="#2b1d10" stroke-width="4" stroke-linecap="round"/>')
            s.add('<circle cx="-14" cy="6" r="5" fill="#2b1d10"/><circle cx="14" cy="6" r="5" fill="#2b1d10"/>')
        elif mood == "sad":
            s.add('<path d="M-24 -6 l14 -4 M24 -6 l-14 -4" stroke="#2b1d10" stroke-width="4" stroke-linecap="round"/>')
            s.add('<path d="M-20 8 q6 4 12 0 M8 8 q6 4 12 0" stroke="#2b1d10" stroke-width="4" fill="none" '
                  'stroke-linecap="round"/>')
        else:
            s.add('<circle cx="-14" cy="6" r="5" fill="#2b1d10"/><circle cx="14" cy="6" r="5" fill="#2b1d10"/>')
            s.add('<circle cx="-12.5" cy="4.5" r="1.6" fill="#fff"/><circle cx="15.5" cy="4.5" r="1.6" fill="#fff"/>')
    if mood == "sad":
        s.add('<path d="M-10 30 Q0 24 10 30" stroke="#8a4a2a" stroke-width="4" fill="none" stroke-linecap="round"/>')
    elif mood == "determined":
        s.add('<path d="M-12 26 Q0 34 12 26" stroke="#8a4a2a" stroke-width="4" fill="none" stroke-linecap="round"/>')
    elif mood == "happy":
        s.add('<path d="M-14 24 Q0 40 14 24 Z" fill="#c0392b"/>')
    else:
        s.add('<path d="M-8 28 h16" stroke="#8a4a2a" stroke-width="4" stroke-linecap="round"/>')
    s.add('<ellipse cx="-24" cy="20" rx="6" ry="3.5" fill="#ff9a9a" opacity="0.6"/>'
          '<ellipse cx="24" cy="20" rx="6" ry="3.5" fill="#ff9a9a" opacity="0.6"/>')
    g_close(s)


def suitcase(s, x, y, k=1.0, color=None):
    """A wheeled suitcase about 70 x 100, centred."""
    color = color or C["coral"]
    g_open(s, x, y, k)
    s.add('<path d="M-14 -50 v-16 h28 v16" stroke="#555" stroke-width="5" fill="none"/>')
    s.add(rrect(-35, -50, 70, 92, 10, color, 'stroke="%s" stroke-width="4"' % shade(color, 0.55)))
    for cx in (-16, 0, 16):
        s.add('<line x1="%s" y1="-44" x2="%s" y2="36" stroke="%s" stroke-width="3"/>' % (cx, cx, shade(color, 0.75)))
    s.add('<circle cx="-22" cy="48" r="6" fill="#333"/><circle cx="22" cy="48" r="6" fill="#333"/>')
    s.add(rrect(-22, -30, 20, 14, 3, C["gold_pale"]))
    g_close(s)


def pear(s, x, y, k=1.0):
    """A big pear (the pun on pressure), about 100 wide, 130 high."""
    g_open(s, x, y, k)
    s.add('<path d="M0 -52 Q-22 -52 -22 -22 Q-22 -6 -40 14 Q-56 40 -34 58 Q0 76 34 58 Q56 40 40 14 '
          'Q22 -6 22 -22 Q22 -52 0 -52 Z" fill="#e6d35a" stroke="#9a8a22" stroke-width="4"/>')
    s.add('<path d="M-24 20 Q-34 40 -20 52" stroke="#fff6a8" stroke-width="6" fill="none" stroke-linecap="round"/>')
    s.add('<path d="M0 -52 Q4 -66 12 -70" stroke="#6b4a20" stroke-width="5" fill="none"/>')
    s.add('<path d="M8 -62 Q26 -74 34 -60 Q18 -54 8 -62 Z" fill="#6fae45"/>')
    g_close(s)


def flame(s, x, y, k=1.0, outer=None, inner=None):
    """A flame about 80 wide and 140 high, base at y + 60."""
    outer = outer or "#ff6a2a"
    inner = inner or C["gold_light"]
    g_open(s, x, y, k)
    s.add('<path d="M0 -80 Q18 -40 34 -30 Q52 -12 44 20 Q36 60 0 62 Q-36 60 -44 20 Q-50 -8 -30 -26 '
          'Q-26 -8 -14 -6 Q-20 -44 0 -80 Z" fill="%s"/>' % outer)
    s.add('<path d="M0 -30 Q12 -8 20 2 Q30 20 20 40 Q10 56 0 56 Q-14 56 -22 40 Q-28 22 -14 6 Q-8 16 -2 14 '
          'Q-10 -6 0 -30 Z" fill="%s"/>' % inner)
    g_close(s)
