"""The four introduction pages (layouts and pictures) and their armatures Login1,
Login1_ZhayanTanqi, Login2, Login3, Login4 and Login3_Huoyan.

The story: a young man stuck in a small town (page 1) wakes up to a thunderclap and decides to
leave (page 2), arrives in the big city with 5,000 yuan (page 3) and sets his goals, a house, a
car and a date, burning with ambition (page 4).

Pages 1 to 3 lie under their armatures, so their layouts carry the full background and the
armatures stay in the middle band (between the chapter ribbon and the caption panel). Page 4's
layout lies above its armatures: its centre is transparent and the fire armature brings the
backdrop. The caption panel is painted into each backdrop, under the layout's caption labels.

Every frame must draw quickly with SDL's software renderer (see "Drawing cost" in
tools/README.md): large lights and the storm's sky fade or flip opaque pictures of the whole
scene, turning heads and arms are flip-books of pictures drawn already turned, and nothing large
is scaled, turned or faded while translucent.

Coordinates: armature bones use the screen centre as origin, y up; backgrounds are SVG (y down).
L(x, y) turns background coordinates into armature coordinates."""
import math
import random

import kit
import shapes as sh
from armature import Armature, flipbook, keys, merge, pulse, steps
from goods import sparkle
from kit import C, Svg, button, image, label, layout, node, rrect

FOLDER = "image/LoginScene/"
GROUND = 680  # background y of the ground line of pages 2 and 3; the caption panel starts below
HERO_K = 1.25
# Backgrounds reach past the 720-unit design column to the widest window (1707 units, made even
# so the column stays centred): SIDE units more of each scene on either side.
WIDE = 1708
SIDE = (WIDE - 720) // 2


def L(x, y):
    return (x - 360, 480 - y)


def centred(fn, k=1.0, dx=0.0, dy=0.0):
    """A bone draw function that paints fn(svg) with its origin at the picture centre."""
    def draw(s, w, h):
        s.add('<g transform="translate(%s %s) scale(%s)">' % (w / 2 + dx, h / 2 + dy, k))
        fn(s)
        s.add("</g>")
    return draw


def cropped(background, x0, y0):
    """A bone draw function that paints the piece of a 720 x 960 background drawing whose
    top-left corner is (x0, y0) in the background."""
    def draw(s, w, h):
        s.add('<g transform="translate(%s %s)">' % (-x0, -y0))
        background(s, 720, 960)
        s.add("</g>")
    return draw


def wide(sides, column):
    """A WIDE x 960 drawing: `sides(s)` paints the whole width in wide coordinates (what shows
    beside the design column on wide windows), then `column` paints the 720 x 960 design column
    over the middle, so the column looks as it always did and the sides carry the scene on."""
    def draw(s, w, h):
        sides(s)
        s.add('<g transform="translate(%s 0)">' % SIDE)
        column(s, 720, 960)
        s.add("</g>")
    return draw


def X(x):
    """A design-column x in wide coordinates."""
    return x + SIDE


def crossfade(track, lo):
    """Opacity keys for a bone that shows a scene lit at full strength over a background lit at
    `lo`: the light of the original track (between lo and 1) becomes the bone's fade.
    Drawing an opaque picture faded costs the software renderer a fraction of drawing a large
    translucent glow faded, and the pixels come out the same."""
    return [dict(k, opacity=round((k["opacity"] - lo) / (1 - lo), 3)) for k in track]


# ---------------------------------------------------------------------------------------------
# the hero in parts (scale 1: torso and legs about 100 x 190, head 84 x 96)

def hero_torso(s, jacket=None, legs=True):
    jacket = jacket or C["teal"]
    if legs:
        s.add('<path d="M-30 40 L-34 140 L-8 140 L0 60 L8 140 L34 140 L30 40 Z" fill="#2c4a6e" '
              'stroke="#1a2c44" stroke-width="4" stroke-linejoin="round"/>')
        s.add('<path d="M-38 138 h32 q4 12 -4 12 h-30 q-6 0 2 -12 Z M6 138 h32 q8 12 2 12 h-30 q-8 0 -4 -12 Z" '
              'fill="#f4f4f4" stroke="#555" stroke-width="3"/>')
    s.add('<rect x="-9" y="-46" width="18" height="20" fill="#f6c9a0"/>')
    s.add('<path d="M-44 50 Q-48 -20 -30 -30 L30 -30 Q48 -20 44 50 Z" fill="%s" stroke="%s" stroke-width="4" '
          'stroke-linejoin="round"/>' % (jacket, kit.shade(jacket, 0.55)))
    s.add('<path d="M0 -28 L0 48" stroke="%s" stroke-width="3"/>' % kit.shade(jacket, 0.6))
    s.add('<path d="M-16 -30 Q0 -12 16 -30" stroke="#f4f4f4" stroke-width="6" fill="none"/>')
    s.add('<rect x="-24" y="14" width="16" height="12" rx="3" fill="%s"/>' % kit.shade(jacket, 0.8))


def hero_arm(s, length=70, jacket=None, fist=True):
    """An arm hanging from the shoulder at (0, 0) downward, `length` long, with a hand."""
    jacket = jacket or C["teal"]
    s.add('<path d="M0 0 L0 %s" stroke="%s" stroke-width="24" stroke-linecap="round"/>'
          % (length, kit.shade(jacket, 0.55)))
    s.add('<path d="M0 0 L0 %s" stroke="%s" stroke-width="18" stroke-linecap="round"/>' % (length, jacket))
    s.add('<circle cx="0" cy="%s" r="%s" fill="#f6c9a0" stroke="#c98d5e" stroke-width="3"/>'
          % (length + 8, 13 if fist else 11))
    if fist:
        s.add('<path d="M-7 %s h14 M-7 %s h14" stroke="#c98d5e" stroke-width="2.5"/>' % (length + 4, length + 10))


def arm_draw(length, k=HERO_K, fist=True):
    """Arm picture with the shoulder at the top centre (anchor (0.5, 1 - 14 / h))."""
    w, h = int(40 * k), int((length + 36) * k)

    def draw(s, w_, h_):
        s.add('<g transform="translate(%s %s) scale(%s)">' % (w_ / 2, 14 * k, k))
        hero_arm(s, length, fist=fist)
        s.add("</g>")
    return (w, h), draw, (0.5, 1 - 14 * k / h)


# ---------------------------------------------------------------------------------------------
# shared page furniture

RIBBON = (280, 905)  # layout position of the chapter ribbon: left of the corner's skip button at 540
RIBBON_SIZE = (360, 70)


def chapter_ribbon():
    w, h = RIBBON_SIZE
    s = Svg(w, h)
    s.add('<polygon points="0,10 30,10 30,64 0,64 14,37" fill="%s"/>' % C["gold_deep"])
    s.add('<polygon points="%s,10 %s,10 %s,64 %s,64 %s,37" fill="%s"/>' % (w, w - 30, w - 30, w, w - 14,
                                                                             C["gold_deep"]))
    s.add(rrect(20, 4, w - 40, 56, 12, s.lin([(0, C["gold_light"]), (1, C["gold"])]),
                'stroke="%s" stroke-width="4"' % C["gold_deep"]))
    kit.render_svg(s, FOLDER + "chapter_ribbon.png", quantize=False)


CAPTION = (360, 190)  # layout position of the caption panel's centre
CAPTION_SIZE = (520, 150)  # inside the narrowest window (540)


def caption_panel(s):
    """The caption panel, painted into each page's backdrop under the page's armatures: nothing
    animated passes behind it, and a large translucent picture would cost every frame."""
    w, h = CAPTION_SIZE
    s.add('<g transform="translate(%s %s)">' % (CAPTION[0] - w / 2, 960 - CAPTION[1] - h / 2))
    s.add(rrect(4, 4, w - 8, h - 8, 26, C["navy_deep"], 'opacity="0.82"'))
    s.add(rrect(4, 4, w - 8, h - 8, 26, "none", 'stroke="%s" stroke-width="4"' % C["gold"]))
    s.add(rrect(14, 14, w - 28, h - 28, 18, "none", 'stroke="%s" stroke-width="2" opacity="0.5"' % C["gold_light"]))
    s.add("</g>")


def backdrop(*layers):
    """A 720 x 960 background drawing made of the given layers and the caption panel on top."""
    def draw(s, w, h):
        for layer in layers:
            layer(s, 720, 960)
        caption_panel(s)
    return draw


def page_dots():
    for page in range(1, 5):
        s = Svg(120, 24)
        for i in range(4):
            on = i + 1 == page
            s.add('<circle cx="%s" cy="12" r="%s" fill="%s" stroke="%s" stroke-width="2"/>'
                  % (15 + i * 30, 9 if on else 7, C["gold"] if on else C["navy_mid"], C["gold_deep"]))
        kit.render_svg(s, FOLDER + "page_dots_%d.png" % page, quantize=False)


def buttons():
    jixu = kit.make_button_set(FOLDER + "btn_jixu", 200, 76, "gold", "继续", 32, disabled=False)
    tiaoguo = kit.make_button_set(FOLDER + "btn_tiaoguo", 120, 56, "teal", "跳过", 26, disabled=False,
                                  radius=16)
    return jixu, tiaoguo


def render_page_bg(drawing, stem):
    """A page's wide background: the column picture FOLDER + stem + ".png" (returned) and its
    side parts beside it."""
    column = FOLDER + stem + ".png"
    kit.render_wide(_svg(WIDE, 960, drawing), column, *side_paths(stem), SIDE)
    return column


def side_paths(stem):
    return FOLDER + stem + "_left.png", FOLDER + stem + "_right.png"


def page_layout(page, chapter, lines, background, extra, jixu, tiaoguo=None):
    """Everything but the background and the skip button stays inside the middle 540 units of
    the design column, so it shows whole on the narrowest window; the skip button sits in the
    top-right corner (the scene keeps it there on any width)."""
    children = kit.side_images(*side_paths("login%d_bg" % page), SIDE)
    if background:
        children.append(image("Image_bg", (360, 480), (720, 960), background))
    children += extra
    cw, ch = CAPTION_SIZE
    # The captions are single lines without a box of their own: a boxed label is laid out afresh
    # in every frame, which the animated pages cannot afford. They must fit their panel.
    children += [
        image("Image_zhangjie", RIBBON, RIBBON_SIZE, FOLDER + "chapter_ribbon.png", children=[
            label("Label_zhangjie", (RIBBON_SIZE[0] / 2, 38), chapter, 28, C["brown_deep"])]),
        # the panel itself is painted into the backdrop
        node("Node", "Image_zimu", CAPTION, CAPTION_SIZE, children=[
            label("Label_zimu_1", (cw / 2, ch / 2 + 24), lines[0], 26, C["white"]),
            label("Label_zimu_2", (cw / 2, ch / 2 - 24), lines[1], 26, C["gold_light"])]),
        image("Image_yeshu", (170, 62), (120, 24), FOLDER + "page_dots_%d.png" % page),
        button("Button_jixu", (520, 62), (200, 76), jixu),
    ]
    if tiaoguo:
        children.append(button("Button_tiaoguo", (650, 905), (120, 56), tiaoguo))
    name = "LoginScene_%d" % page
    return name, layout(children)


# ---------------------------------------------------------------------------------------------
# page 1: the small town room on a rainy night

WINDOW = (60, 130, 320, 430)  # x0, y0, x1, y1 of the window frame
POSTER_X = 548  # centre of the faded poster on the wall
CLOCK = (590, 372)  # the wall clock, under the poster
HEAD1 = (430, 401)  # background position of the hero's head on page 1 (132 k above the desk)
DESK_Y = 566


def bg_room(s, w, h):
    s.add('<rect width="%s" height="%s" fill="%s"/>' % (w, h, s.lin([(0, "#24425f"), (1, "#142438")])))
    for x in range(0, w, 48):
        s.add('<rect x="%s" y="0" width="20" height="%s" fill="#ffffff" opacity="0.025"/>' % (x, h))
    # floor
    s.add('<rect x="0" y="700" width="%s" height="260" fill="%s"/>' % (w, s.lin([(0, "#4a3222"), (1, "#2e1e14")])))
    for y in (740, 800, 870):
        s.add('<line x1="0" y1="%s" x2="%s" y2="%s" stroke="#25170e" stroke-width="3"/>' % (y, w, y))
    s.add('<rect x="0" y="692" width="%s" height="10" fill="#3a2818"/>' % w)
    # window with the rainy town outside
    x0, y0, x1, y1 = WINDOW
    s.add(rrect(x0 - 10, y0 - 10, x1 - x0 + 20, y1 - y0 + 20, 6, "#6b4a2a", 'stroke="#3b2410" stroke-width="4"'))
    s.add('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (x0 + 6, y0 + 6, x1 - x0 - 12, y1 - y0 - 12,
                                                                      s.lin([(0, "#070f1c"), (1, "#1a3350")])))
    sh.skyline(s, x0 + 6, y1 - 8, x1 - x0 - 12, seed=12, color="#0d1b2c", lit=0.18, min_h=30, max_h=90)
    sh.rain(s, x0 + 10, y0 + 10, x1 - x0 - 30, y1 - y0 - 40, 16, color="#5d7fa0", seed=4)
    s.add('<rect x="%s" y="%s" width="10" height="%s" fill="#6b4a2a"/>' % ((x0 + x1) / 2 - 5, y0, y1 - y0))
    s.add('<rect x="%s" y="%s" width="%s" height="10" fill="#6b4a2a"/>' % (x0, (y0 + y1) / 2 - 5, x1 - x0))
    s.add('<rect x="%s" y="%s" width="%s" height="16" fill="#8a6040" stroke="#3b2410" stroke-width="3"/>'
          % (x0 - 22, y1 + 8, x1 - x0 + 44))
    # curtain
    s.add('<path d="M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" fill="%s" opacity="0.9"/>'
          % (x0 - 34, y0 - 24, x0 - 10, y0 + 150, x0 - 30, y1 + 30, x0 + 10, y1 + 30, x0 + 26, y0 + 150, x0 + 14,
             y0 - 24, C["teal_deep"]))
    s.add('<rect x="%s" y="%s" width="%s" height="10" rx="5" fill="#3b2410"/>' % (x0 - 44, y0 - 30, x1 - x0 + 90))
    # a faded poster
    # (inside the middle 540 units, so its word shows whole on the narrowest window)
    px = POSTER_X
    s.add('<g transform="rotate(4 %s 200)">' % px)
    s.add(rrect(px - 70, 110, 140, 180, 4, "#d9c9a0", 'opacity="0.75"'))
    s.add('<rect x="%s" y="124" width="112" height="90" fill="%s" opacity="0.5"/>' % (px - 56, C["coral"]))
    s.text(px, 258, "梦想", 40, "#7a5a3a", extra='opacity="0.8"')
    s.add('<rect x="%s" y="102" width="32" height="14" fill="#f4f0e0" opacity="0.7"/>' % (px - 16))
    s.add('</g>')
    # desk
    s.add('<rect x="150" y="%s" width="560" height="26" rx="4" fill="#9a6a3e" stroke="#4a2a12" stroke-width="4"/>'
          % DESK_Y)
    s.add('<rect x="170" y="%s" width="520" height="110" fill="#6b4224" stroke="#4a2a12" stroke-width="4"/>'
          % (DESK_Y + 26))
    s.add('<rect x="420" y="%s" width="250" height="40" rx="4" fill="#7a4e2c" stroke="#4a2a12" stroke-width="3"/>'
          % (DESK_Y + 46))
    s.add('<circle cx="545" cy="%s" r="6" fill="%s"/>' % (DESK_Y + 66, C["gold"]))
    # lamp on the desk
    s.add('<ellipse cx="230" cy="%s" rx="40" ry="10" fill="#2c3a44"/>' % (DESK_Y - 2))
    s.add('<path d="M230 %s L210 470 L262 440" stroke="#2c3a44" stroke-width="8" fill="none" '
          'stroke-linejoin="round"/>' % (DESK_Y - 6))
    s.add('<path d="M236 418 L300 420 L292 466 L236 450 Z" fill="%s" stroke="#8a4a05" stroke-width="4" '
          'stroke-linejoin="round"/>' % C["gold"])
    # noodle cup, bills and books
    s.add('<path d="M550 %s L590 %s L584 %s L556 %s Z" fill="#fff6e2" stroke="#8a6a40" stroke-width="3"/>'
          % (DESK_Y - 52, DESK_Y - 52, DESK_Y, DESK_Y))
    s.add('<rect x="552" y="%s" width="36" height="14" fill="%s"/>' % (DESK_Y - 40, C["red"]))
    s.add('<ellipse cx="570" cy="%s" rx="22" ry="6" fill="#e8d8b0" stroke="#8a6a40" stroke-width="3"/>'
          % (DESK_Y - 52))
    for i, col in enumerate([C["teal"], C["coral"], C["gold_deep"]]):
        s.add(rrect(612 - i * 4, DESK_Y - 20 - i * 18, 84, 18, 3, col, 'stroke="#3b2410" stroke-width="2"'))
    s.add('<g transform="rotate(-8 300 %s)">' % (DESK_Y - 6))
    s.add(rrect(270, DESK_Y - 12, 74, 10, 2, "#ffffff", 'opacity="0.9"'))
    s.text(307, DESK_Y - 16, "账单", 16, C["red_deep"])
    s.add('</g>')


def room_sides(s):
    """The room goes on beside the column: the same wall and floor, a bookshelf on the left and
    a door on the right."""
    w, h = WIDE, 960
    s.add('<rect width="%s" height="%s" fill="%s"/>' % (w, h, s.lin([(0, "#24425f"), (1, "#142438")])))
    for x in range(SIDE % 48 - 48, w, 48):
        s.add('<rect x="%s" y="0" width="20" height="%s" fill="#ffffff" opacity="0.025"/>' % (x, h))
    s.add('<rect x="0" y="700" width="%s" height="260" fill="%s"/>' % (w, s.lin([(0, "#4a3222"), (1, "#2e1e14")])))
    for y in (740, 800, 870):
        s.add('<line x1="0" y1="%s" x2="%s" y2="%s" stroke="#25170e" stroke-width="3"/>' % (y, w, y))
    s.add('<rect x="0" y="692" width="%s" height="10" fill="#3a2818"/>' % w)
    # bookshelf
    bx, by, bw, bh = X(-330), 330, 190, 370
    s.add(rrect(bx, by, bw, bh, 4, "#6b4224", 'stroke="#3b2410" stroke-width="4"'))
    r = random.Random(9)
    for shelf in range(4):
        sy = by + 20 + shelf * 88
        s.add('<rect x="%s" y="%s" width="%s" height="8" fill="#3b2410"/>' % (bx + 8, sy + 62, bw - 16))
        x = bx + 14
        while x < bx + bw - 30:
            bk_w, bk_h = r.randint(14, 24), r.randint(40, 60)
            col = r.choice([C["teal"], C["coral"], C["gold_deep"], C["navy_mid"], C["red_deep"]])
            s.add('<rect x="%s" y="%s" width="%s" height="%s" fill="%s" stroke="#2b1d10" stroke-width="2"/>'
                  % (x, sy + 62 - bk_h, bk_w, bk_h, col))
            x += bk_w + r.randint(2, 6)
    # door
    dx, dy, dw, dh = X(860), 300, 170, 396
    s.add(rrect(dx - 10, dy - 10, dw + 20, dh + 10, 4, "#3b2410"))
    s.add(rrect(dx, dy, dw, dh, 3, "#7a4e2c", 'stroke="#4a2a12" stroke-width="4"'))
    for px_, py_, pw, ph in ((18, 24, 134, 150), (18, 200, 134, 170)):
        s.add(rrect(dx + px_, dy + py_, pw, ph, 4, "none", 'stroke="#4a2a12" stroke-width="4" opacity="0.7"'))
    s.add('<circle cx="%s" cy="%s" r="8" fill="%s" stroke="#8a4a05" stroke-width="2"/>' % (dx + 148, dy + 210,
                                                                                            C["gold"]))


def rain_window(seed):
    def draw(s, w, h):
        sh.rain(s, 6, 4, w - 16, h - 24, 22, color="#9fc6e0", seed=seed, length=22)
    return draw


def glow(color, opacity=0.55):
    def draw(s, w, h):
        s.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"/>' % (w / 2, h / 2, w / 2, h / 2, s.rad(
            [(0, color, opacity), (0.5, color, opacity * 0.4), (1, color, 0)])))
    return draw


def steam(s, w, h):
    s.add('<path d="M%s %s q-12 -18 0 -36 q12 -18 0 -36" stroke="#ffffff" stroke-width="5" fill="none" '
          'stroke-linecap="round" opacity="0.8"/>' % (w / 2, h - 4))


def clock_face(s, w, h):
    s.add('<circle cx="%s" cy="%s" r="%s" fill="#6b4a2a" stroke="#3b2410" stroke-width="4"/>' % (w / 2, h / 2,
                                                                                            w / 2 - 3))
    s.add('<circle cx="%s" cy="%s" r="%s" fill="#fff6e2"/>' % (w / 2, h / 2, w / 2 - 11))
    for i in range(12):
        s.add('<rect x="%s" y="12" width="3" height="7" fill="#5a3a1c" transform="rotate(%s %s %s)"/>'
              % (w / 2 - 1.5, i * 30, w / 2, h / 2))
    s.add('<path d="M%s %s L%s %s M%s %s L%s %s" stroke="#2b1d10" stroke-width="4" stroke-linecap="round"/>'
          % (w / 2, h / 2, w / 2, h / 2 - 22, w / 2, h / 2, w / 2 + 16, h / 2 + 6))
    s.add('<circle cx="%s" cy="%s" r="4" fill="%s"/>' % (w / 2, h / 2, C["red"]))


def pendulum(s, w, h):
    s.add('<line x1="%s" y1="0" x2="%s" y2="%s" stroke="#8a6040" stroke-width="4"/>' % (w / 2, w / 2, h - 22))
    s.add('<circle cx="%s" cy="%s" r="11" fill="%s" stroke="%s" stroke-width="3"/>' % (w / 2, h - 12, C["gold"],
                                                                                       C["gold_deep"]))


def moth(s, w, h):
    s.add('<ellipse cx="%s" cy="%s" rx="9" ry="6" fill="#e8dcc0" transform="rotate(-20 %s %s)"/>'
          % (w / 2 - 6, h / 2, w / 2, h / 2))
    s.add('<ellipse cx="%s" cy="%s" rx="9" ry="6" fill="#d8ccb0" transform="rotate(20 %s %s)"/>'
          % (w / 2 + 6, h / 2, w / 2, h / 2))
    s.add('<ellipse cx="%s" cy="%s" rx="3" ry="6" fill="#6b5a40"/>' % (w / 2, h / 2))


def seated_body(s):
    """Page 1: the hero's upper body behind the desk, the bottom edge on the desk top, upper arms
    down his sides."""
    hero_torso(s, legs=False)
    for sx in (-1, 1):
        s.add('<path d="M%s -18 L%s 44" stroke="%s" stroke-width="24" stroke-linecap="round"/>'
              % (sx * 38, sx * 50, kit.shade(C["teal"], 0.55)))
        s.add('<path d="M%s -18 L%s 44" stroke="%s" stroke-width="18" stroke-linecap="round"/>'
              % (sx * 38, sx * 50, C["teal"]))


def resting_arms(s):
    """Forearms lying flat on the desk, hands together in front."""
    for sx in (-1, 1):
        s.add('<path d="M%s 0 L%s 8" stroke="%s" stroke-width="24" stroke-linecap="round"/>'
              % (sx * 52, sx * 18, kit.shade(C["teal"], 0.55)))
        s.add('<path d="M%s 0 L%s 8" stroke="%s" stroke-width="18" stroke-linecap="round"/>'
              % (sx * 52, sx * 18, C["teal"]))
        s.add('<ellipse cx="%s" cy="10" rx="13" ry="10" fill="#f6c9a0" stroke="#c98d5e" stroke-width="3"/>'
              % (sx * 10))


LAMP = (262, 470)  # background centre of the desk lamp's glow
LAMP_GLOW = (420, 340)
LAMP_DIM = 0.35  # the glow at the lamp's dimmest flicker: this much is painted into the background


def lamp_light(strength):
    def draw(s, w, h):
        gw, gh = LAMP_GLOW
        s.add('<g opacity="%s" transform="translate(%s %s)">' % (strength, LAMP[0] - gw / 2, LAMP[1] - gh / 2))
        glow(C["gold_light"], 0.5)(s, gw, gh)
        s.add("</g>")
    return draw


def login1():
    bg = FOLDER + "login1_bg.png"
    render_page_bg(wide(room_sides, backdrop(bg_room, lamp_light(LAMP_DIM))), "login1_bg")
    a = Armature("Login1", (720, 960))
    # the room under the lamp lit at full strength, faded in and out over the dim background;
    # it is opaque, so it lies under everything else that moves
    gw, gh = LAMP_GLOW
    a.bone("lamp_glow", LAMP_GLOW, L(*LAMP),
           cropped(backdrop(bg_room, lamp_light(1.0)), LAMP[0] - gw / 2, LAMP[1] - gh / 2))
    x0, y0, x1, y1 = WINDOW
    wc = L((x0 + x1) / 2, (y0 + y1) / 2)
    ww, wh = x1 - x0 - 12, y1 - y0 - 12
    a.bone("rainA", (ww, wh), wc, rain_window(21))
    a.bone("rainB", (ww, wh), wc, rain_window(22))
    a.bone("steam1", (40, 90), L(562, DESK_Y - 100), steam)
    a.bone("steam2", (40, 90), L(580, DESK_Y - 100), steam)
    a.bone("clock", None, L(*CLOCK))
    a.bone("pendulum", (24, 80), (0, -10), pendulum, parent="clock", anchor=(0.5, 1.0))
    a.bone("clock_face", (80, 80), (0, 0), clock_face, parent="clock")
    k = HERO_K
    a.bone("body", (int(110 * k), int(100 * k)), L(HEAD1[0], DESK_Y), centred(seated_body, k),
           anchor=(0.5, 0.0))
    # the head keeps still: the blinking eyes of Login1_ZhayanTanqi stand on it
    a.bone("head", (int(100 * k), int(130 * k)), L(*HEAD1),
           centred(lambda s: sh.head(s, 0, 0, 1.0, "sad", eyes=False), k, 0, 8 * k),
           anchor=(0.5, 0.5 - 8 / 130))
    a.bone("arms", (int(170 * k), int(50 * k)), L(HEAD1[0], DESK_Y + 4), centred(resting_arms, k))
    a.bone("moth", (30, 22), L(262, 420), moth)
    D = 4.0
    # the rain in the window: two pictures in turn, each a little lower than the last
    rain_a, rain_b = flipbook(D, 2, 0.1, [{"y": -5 * i} for i in range(4)])
    lamp = merge(pulse(D, "opacity", 0.75, 1.0, steps=4))
    lamp = [k_ for k_ in lamp if not (2.0 < k_["t"] < 2.6)] + [{"t": 2.2, "opacity": 0.35},
                                                               {"t": 2.3, "opacity": 0.95},
                                                               {"t": 2.4, "opacity": 0.5}]
    tracks = {
        "rainA": rain_a,
        "rainB": rain_b,
        "lamp_glow": crossfade(sorted(lamp, key=lambda k_: k_["t"]), LAMP_DIM),
        "steam1": keys((0, {"y": 0, "opacity": 0}), (1.0, {"y": 20, "opacity": 0.8}),
                       (2.0, {"y": 40, "opacity": 0}), (D, {"y": 40, "opacity": 0})),
        "steam2": keys((0, {"y": 0, "opacity": 0}), (1.6, {"y": 0, "opacity": 0}),
                       (2.6, {"y": 22, "opacity": 0.7}), (3.6, {"y": 44, "opacity": 0}),
                       (D, {"y": 44, "opacity": 0})),
        "pendulum": keys((0, {"rotation": -14}), (1.0, {"rotation": 14}), (2.0, {"rotation": -14}),
                         (3.0, {"rotation": 14}), (D, {"rotation": -14})),
        "body": pulse(D, "scaleY", 1.0, 1.02, steps=4),
        "moth": [{"t": round(D * i / 8, 3), "x": 50 * _cos(i / 8), "y": 26 * _sin(i / 8) + 10,
                  "rotation": 20 * _sin(2 * i / 8)} for i in range(9)],
    }
    a.movement("Login1", D, True, tracks)
    a.write()
    return bg


def eye(s, w, h):
    s.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#2b1d10"/>' % (w / 2, h / 2, w / 2 - 1, h / 2 - 1))
    s.add('<circle cx="%s" cy="%s" r="%s" fill="#ffffff"/>' % (w / 2 + 2, h / 2 - 2, w * 0.14))


def sigh_puff(s, w, h):
    for cx, cy, r in [(w * 0.3, h * 0.58, h * 0.32), (w * 0.5, h * 0.42, h * 0.38), (w * 0.72, h * 0.56, h * 0.32)]:
        s.add('<circle cx="%s" cy="%s" r="%s" fill="#ffffff" opacity="0.92"/>' % (cx, cy, r))
    s.add(rrect(w * 0.18, h * 0.5, w * 0.64, h * 0.36, h * 0.18, "#ffffff", 'opacity="0.92"'))
    s.text(w / 2, h * 0.64, "唉……", 26, C["navy"])


def sweat(s, w, h):
    s.add('<path d="M%s 2 Q%s %s %s %s Q%s %s %s 2 Z" fill="#8fd0f0" stroke="#3b8ab8" stroke-width="2"/>'
          % (w / 2, w - 2, h * 0.7, w / 2, h - 2, 2, h * 0.7, w / 2))


def tanqi():
    k = HERO_K
    a = Armature("Login1_ZhayanTanqi", (440, 360))
    # the eyes sit where the head drawing has them: (+-14, 6) below the head centre, y down
    a.bone("eyeL", (int(12 * k), int(13 * k)), (-14 * k, -6 * k), eye)
    a.bone("eyeR", (int(12 * k), int(13 * k)), (14 * k, -6 * k), eye)
    a.bone("sweat", (16, 24), (44 * k, 26 * k), sweat)
    a.bone("sigh", (130, 76), (70, -30), sigh_puff)
    D = 4.0
    blink = keys((0, {"scaleY": 1}), (1.0, {"scaleY": 1}), (1.08, {"scaleY": 0.1}), (1.18, {"scaleY": 1}),
                 (2.9, {"scaleY": 1}), (2.98, {"scaleY": 0.1}), (3.06, {"scaleY": 1}), (3.14, {"scaleY": 0.1}),
                 (3.24, {"scaleY": 1}), (D, {"scaleY": 1}))
    tracks = {
        "eyeL": blink,
        "eyeR": [dict(b) for b in blink],
        "sweat": keys((0, {"y": 0, "opacity": 0}), (0.3, {"y": 0, "opacity": 1}), (1.4, {"y": -14, "opacity": 1}),
                      (1.8, {"y": -18, "opacity": 0}), (D, {"y": -18, "opacity": 0})),
        "sigh": keys((0, {"x": 0, "y": 0, "scaleX": 0.3, "scaleY": 0.3, "opacity": 0}),
                     (1.5, {"x": 0, "y": 0, "scaleX": 0.3, "scaleY": 0.3, "opacity": 0}),
                     (2.0, {"x": 20, "y": 30, "scaleX": 0.9, "scaleY": 0.9, "opacity": 1}),
                     (3.2, {"x": 40, "y": 70, "scaleX": 1.05, "scaleY": 1.05, "opacity": 0.9}),
                     (3.7, {"x": 50, "y": 86, "scaleX": 1.1, "scaleY": 1.1, "opacity": 0}),
                     (D, {"x": 50, "y": 86, "scaleX": 1.1, "scaleY": 1.1, "opacity": 0})),
    }
    a.movement("tanqi", D, True, tracks)
    a.write()


# ---------------------------------------------------------------------------------------------
# page 2: the storm over the home town

def bg_storm(s, w, h):
    s.add('<rect width="%s" height="%s" fill="%s"/>' % (w, h, s.lin([(0, "#1a1232"), (0.55, "#2e2a58"),
                                                                     (1, "#1c3553")])))
    for cx, cy, k_, col in [(120, 120, 1.8, "#3a3468"), (420, 90, 2.2, "#332d5e"), (640, 160, 1.6, "#3a3468"),
                            (260, 230, 1.5, "#2a2550"), (560, 280, 1.3, "#2a2550")]:
        sh.cloud(s, cx, cy, k_, fill=col)
    sh.rain(s, 0, 0, w, 640, 70, color="#6d7fa8", seed=8)
    # hills and the home town's low houses
    s.add('<path d="M0 560 Q160 500 340 548 Q520 590 720 520 L720 %s L0 %s Z" fill="#1d2b40"/>' % (h, h))
    r = random.Random(5)
    x = -10
    while x < w:
        bw = r.randint(60, 110)
        bh = r.randint(50, 90)
        base = GROUND - r.randint(0, 20)
        s.add('<rect x="%s" y="%s" width="%s" height="%s" fill="#162236"/>' % (x, base - bh, bw, bh + 30))
        s.add('<polygon points="%s,%s %s,%s %s,%s" fill="#101a2a"/>' % (x - 6, base - bh, x + bw / 2, base - bh - 34,
                                                                        x + bw + 6, base - bh))
        if r.random() < 0.6:
            s.add('<rect x="%s" y="%s" width="16" height="16" fill="%s" opacity="0.8"/>'
                  % (x + bw / 2 - 8, base - bh + 18, C["gold_light"]))
        x += bw + r.randint(4, 20)
    s.add('<rect x="0" y="%s" width="%s" height="%s" fill="#16202e"/>' % (GROUND, w, h - GROUND))
    s.add('<path d="M0 %s Q360 %s 720 %s" stroke="#2a3a50" stroke-width="6" fill="none"/>' % (GROUND + 4, GROUND - 6,
                                                                                             GROUND + 4))
    for i in range(6):
        s.add('<ellipse cx="%s" cy="%s" rx="%s" ry="5" fill="#4a6a8a" opacity="0.5"/>'
              % (60 + i * 120, GROUND + 30 + (i % 2) * 20, 30 + (i % 3) * 10))


def storm_sides(s):
    """The storm over the town beside the column: sky, clouds and rain, the hills, more low
    houses and the wet ground."""
    w, h = WIDE, 960
    s.add('<rect width="%s" height="%s" fill="%s"/>' % (w, h, s.lin([(0, "#1a1232"), (0.55, "#2e2a58"),
                                                                     (1, "#1c3553")])))
    # (clear of the column, whose own clouds would cut them off at its edge)
    for cx, cy, k_, col in [(-380, 140, 2.0, "#332d5e"), (-170, 230, 1.5, "#2a2550"), (-110, 100, 1.4, "#3a3468"),
                            (850, 100, 1.7, "#3a3468"), (940, 240, 1.4, "#2a2550"), (1110, 150, 2.1, "#332d5e")]:
        sh.cloud(s, X(cx), cy, k_, fill=col)
    sh.rain(s, 0, 0, w, 640, 166, color="#6d7fa8", seed=18)
    s.add('<path d="M0 540 Q%s 600 %s 560 L%s %s L0 %s Z" fill="#1d2b40"/>' % (SIDE * 0.5, X(0), X(0), h, h))
    s.add('<path d="M%s 520 Q%s 470 %s 545 L%s %s L%s %s Z" fill="#1d2b40"/>'
          % (X(720), X(720) + SIDE * 0.5, w, w, h, X(720), h))
    r = random.Random(15)
    for x0, x1 in ((-10, X(0)), (X(720), w + 10)):
        x = x0
        while x < x1:
            bw = r.randint(60, 110)
            bh = r.randint(50, 90)
            base = GROUND - r.randint(0, 20)
            s.add('<rect x="%s" y="%s" width="%s" height="%s" fill="#162236"/>' % (x, base - bh, bw, bh + 30))
            s.add('<polygon points="%s,%s %s,%s %s,%s" fill="#101a2a"/>' % (x - 6, base - bh, x + bw / 2,
                                                                            base - bh - 34, x + bw + 6, base - bh))
            if r.random() < 0.6:
                s.add('<rect x="%s" y="%s" width="16" height="16" fill="%s" opacity="0.8"/>'
                      % (x + bw / 2 - 8, base - bh + 18, C["gold_light"]))
            x += bw + r.randint(4, 20)
    s.add('<rect x="0" y="%s" width="%s" height="%s" fill="#16202e"/>' % (GROUND, w, h - GROUND))
    s.add('<path d="M0 %s L%s %s M%s %s L%s %s" stroke="#2a3a50" stroke-width="6" fill="none"/>'
          % (GROUND + 4, X(0), GROUND + 4, X(720), GROUND + 4, w, GROUND + 4))
    for i, x in enumerate((-400, -260, -110, 830, 980, 1130)):
        s.add('<ellipse cx="%s" cy="%s" rx="%s" ry="5" fill="#4a6a8a" opacity="0.5"/>'
              % (X(x), GROUND + 30 + (i % 2) * 20, 30 + (i % 3) * 10))


def bolt_pic(s, w, h):
    pts = "%s,0 %s,%s %s,%s %s,%s %s,%s %s,%s %s,%s" % (
        w * 0.6, w * 0.2, h * 0.42, w * 0.5, h * 0.42, w * 0.3, h, w * 0.85, h * 0.36, w * 0.55, h * 0.36,
        w * 0.9, 0)
    s.add('<polygon points="%s" fill="%s" opacity="0.6" transform="translate(0 0)"/>' % (pts, "#ffffff"))
    s.add('<polygon points="%s" fill="%s" stroke="#ffffff" stroke-width="6" stroke-linejoin="round"/>'
          % (pts, C["gold_pale"]))


def flash_pic(s, w, h):
    s.add('<rect width="%s" height="%s" fill="#eef4ff"/>' % (w, h))


STORM_TOP = 95  # the chapter ribbon's bottom edge
STORM_FLASH_H = 680  # the lightning lights the sky down to here
FLASH_LEVELS = (0.75, 0.5, 0.3, 0.15)


def storm_rain(seed):
    def draw(s, w, h):
        sh.rain(s, 0, 0, 720, 620, 40, color="#a8bde0", seed=seed, length=28)
    return draw


def storm_flash(level):
    def draw(s, w, h):
        if level:
            s.add('<rect width="720" height="%s" fill="#eef4ff" opacity="%s"/>' % (STORM_FLASH_H, level))
    return draw


def bag_pic(s, w, h):
    sh.suitcase(s, w / 2, h / 2, w / 80.0)


def login2():
    bg = FOLDER + "login2_bg.png"
    render_page_bg(wide(storm_sides, backdrop(bg_storm)), "login2_bg")
    a = Armature("Login2", (WIDE, 960))
    k = HERO_K
    # The sky is a flip-book of opaque pictures of the whole stormy scene: rain in three
    # drawings, and the lightning's flash at a few strengths. Fading a large translucent
    # picture costs the software renderer ten times as much as copying an opaque one; a flash
    # that flickers in steps looks like lightning all the same. The pictures start under the
    # chapter ribbon, which the page draws beneath them; a thin white strip flashes over it.
    top, bottom = STORM_TOP, STORM_FLASH_H
    box = (720, bottom - top)
    # On wide windows the sky beside the column flashes too: a white picture over each side,
    # faded like the strip over the ribbon (the flash is a white veil either way). Drawn at its
    # own size (the software renderer scales a faded picture through a copy of the whole box,
    # even off screen), and one picture for both sides. They come first, so the column's opaque
    # pictures cover any pixel where the two meet.
    a.bone("flash_left", (SIDE, bottom), L(-SIDE / 2, bottom / 2), flash_pic)
    a.bone("flash_right", (SIDE, bottom), L(720 + SIDE / 2, bottom / 2))
    a.bones[-1]["image"] = a.bones[-2]["image"]
    scenes = [("rain%d" % (i + 1), seed, 0) for i, seed in enumerate((31, 32, 33))]
    scenes += [("flash%d" % (i + 1), 31, level) for i, level in enumerate(FLASH_LEVELS)]
    for name, seed, level in scenes:
        a.bone(name, box, L(360, (top + bottom) / 2),
               cropped(backdrop(bg_storm, storm_rain(seed), storm_flash(level)), 0, top))
    # a unit short of the column's edges, where the sides' flashes already lie
    a.bone("flash_top", (718, top), L(360, top / 2), flash_pic)
    # the first bolt strikes from under the chapter ribbon, never across it
    a.bone("bolt1", (150, 400), L(170, STORM_TOP + 10 + 200), bolt_pic)
    a.bone("bolt2", (120, 330), L(560, 210), bolt_pic)
    feet = L(380, GROUND - 4)
    a.bone("bag", (int(70 * k), int(100 * k)), L(490, GROUND - 58), bag_pic)
    a.bone("hero", None, feet)
    a.bone("torso", (int(110 * k), int(200 * k)), (0, 0), centred(hero_torso, k, 0, -50 * k + 2),
           parent="hero", anchor=(0.5, 0.0))
    (aw, ah), arm_dn, anc = arm_draw(70)
    a.bone("arm_left", (aw, ah), (-38 * k, 168 * k), arm_dn, parent="hero", anchor=anc)
    (uw, uh), arm_up, anc_up = arm_draw(74)
    a.bone("arm_right", (uw, uh), (38 * k, 168 * k), arm_up, parent="hero", anchor=anc_up)
    D = 3.0
    head_turn = keys((0, {"rotation": 0}), (0.4, {"rotation": 6}), (1.7, {"rotation": 4}), (2.6, {"rotation": 6}),
                     (D, {"rotation": 0}))
    head_tracks = a.turning_bone("head", (int(100 * k), int(130 * k)), (0, 232 * k),
                                 centred(lambda s: sh.head(s, 0, 0, 1.0, "determined"), k, 0, 8 * k), head_turn, D,
                                 parent="hero")
    # which scene shows when: the flash's strengths in steps, else the rain drawings in turn
    flashes = {0.05: 0.75, 0.1: 0.5, 0.14: 0.3, 0.18: 0, 0.26: 0.5, 0.32: 0.3, 0.36: 0.15, 0.4: 0,
               2.12: 0.5, 2.18: 0.3, 2.24: 0.15, 2.3: 0}
    shown, level = [], 0
    marks = sorted(set(flashes) | {round(0.1 * i, 2) for i in range(int(D * 10))})
    for t in marks:
        level = flashes.get(t, level)
        name = "flash%d" % (FLASH_LEVELS.index(level) + 1) if level else "rain%d" % (int(round(t * 10)) % 3 + 1)
        shown.append((t, name, level))
    tracks = {name: steps(D, *[(t, {"opacity": 1 if n == name else 0}) for t, n, _ in shown]) for name, _, _ in scenes}
    tracks["flash_top"] = steps(D, *[(t, {"opacity": lv}) for t, _, lv in shown])
    for name in ("flash_left", "flash_right"):
        tracks[name] = steps(D, *[(t, {"opacity": lv}) for t, _, lv in shown])
    tracks.update({
        # lightning flickers on and off
        "bolt1": steps(D, (0, {"opacity": 0}), (0.04, {"opacity": 1}), (0.16, {"opacity": 0}), (0.24, {"opacity": 1}),
                       (0.42, {"opacity": 0})),
        "bolt2": steps(D, (0, {"opacity": 0}), (2.12, {"opacity": 1}), (2.32, {"opacity": 0})),
        # the fist goes up and pumps twice; rotation in degrees, counterclockwise positive
        "arm_right": keys((0, {"rotation": 20}), (0.4, {"rotation": 165}), (0.8, {"rotation": 150}),
                          (1.1, {"rotation": 168}), (1.4, {"rotation": 150}), (1.7, {"rotation": 168}),
                          (2.6, {"rotation": 165}), (D, {"rotation": 20})),
        "arm_left": keys((0, {"rotation": -8}), (1.5, {"rotation": -14}), (D, {"rotation": -8})),
        "torso": merge(pulse(D, "scaleY", 1.0, 1.02, steps=3)),
        "bag": keys((0, {"y": 0}), (0.3, {"y": 6}), (0.45, {"y": 0}), (D, {"y": 0})),
    })
    tracks.update(head_tracks)
    a.movement("Login2", D, True, tracks)
    a.write()
    return bg


# ---------------------------------------------------------------------------------------------
# page 3: arrival in the big city

def bg_city(s, w, h):
    s.add('<rect width="%s" height="%s" fill="%s"/>' % (w, h, s.lin([(0, "#221a48"), (0.45, "#5a3f7a"),
                                                                     (0.75, "#f57b5a"), (1, "#ffd873")])))
    s.add('<circle cx="520" cy="470" r="90" fill="%s"/>' % s.rad([(0, "#fff0c2", 0.9), (1, "#fff0c2", 0)]))
    sh.stars(s, 0, 0, w, 200, 30, seed=6)
    sh.skyline(s, -10, 560, w + 20, seed=77, color="#3a2a5a", lit=0.25, min_h=160, max_h=380,
               window=C["gold_light"])
    sh.skyline(s, 0, 570, w, seed=78, color="#241a3e", lit=0.35, min_h=80, max_h=220, window=C["gold_light"])
    # a billboard on the tallest tower
    # (signs inside the middle 540 units, so their words show whole on the narrowest window)
    s.add(rrect(100, 240, 170, 80, 8, C["navy_deep"], 'stroke="%s" stroke-width="4"' % C["gold"]))
    s.text(185, 292, "机遇之城", 30, C["gold_light"])
    s.add('<rect x="180" y="320" width="10" height="60" fill="#241a3e"/>')
    # elevated railway and the platform
    s.add('<rect x="0" y="572" width="%s" height="14" fill="#3b3350"/>' % w)
    s.add('<rect x="0" y="586" width="%s" height="6" fill="%s"/>' % (w, C["grey_deep"]))
    for x in range(20, w, 140):
        s.add('<rect x="%s" y="592" width="18" height="%s" fill="#2c2640"/>' % (x, GROUND - 592))
    s.add('<rect x="0" y="%s" width="%s" height="%s" fill="%s"/>' % (GROUND - 10, w, h - GROUND + 10, s.lin(
        [(0, "#8a8fa8"), (0.08, "#5d6280"), (1, "#2c2f44")])))
    s.add('<rect x="0" y="%s" width="%s" height="8" fill="%s"/>' % (GROUND - 10, w, C["gold"]))
    # station sign
    s.add(rrect(420, 600, 200, 48, 8, C["teal"], 'stroke="%s" stroke-width="3"' % C["white"]))
    s.text(520, 634, "大都市站", 26, "#ffffff")
    s.add('<rect x="516" y="648" width="8" height="%s" fill="#555"/>' % (GROUND - 658))


def city_sides(s):
    """The city goes on beside the column: the same sunset sky, more towers, the elevated
    railway and the platform."""
    w, h = WIDE, 960
    s.add('<rect width="%s" height="%s" fill="%s"/>' % (w, h, s.lin([(0, "#221a48"), (0.45, "#5a3f7a"),
                                                                     (0.75, "#f57b5a"), (1, "#ffd873")])))
    sh.stars(s, 0, 0, w, 200, 70, seed=16)
    for x0, x1, seed in ((-10, X(0) + 10, 87), (X(720) - 10, w + 10, 97)):
        sh.skyline(s, x0, 560, x1 - x0, seed=seed, color="#3a2a5a", lit=0.25, min_h=160, max_h=380,
                   window=C["gold_light"])
        sh.skyline(s, x0 + 10, 570, x1 - x0 - 10, seed=seed + 1, color="#241a3e", lit=0.35, min_h=80, max_h=220,
                   window=C["gold_light"])
    s.add('<rect x="0" y="572" width="%s" height="14" fill="#3b3350"/>' % w)
    s.add('<rect x="0" y="586" width="%s" height="6" fill="%s"/>' % (w, C["grey_deep"]))
    for x in range(X(20) % 140 - 140, w, 140):
        s.add('<rect x="%s" y="592" width="18" height="%s" fill="#2c2640"/>' % (x, GROUND - 592))
    s.add('<rect x="0" y="%s" width="%s" height="%s" fill="%s"/>' % (GROUND - 10, w, h - GROUND + 10, s.lin(
        [(0, "#8a8fa8"), (0.08, "#5d6280"), (1, "#2c2f44")])))
    s.add('<rect x="0" y="%s" width="%s" height="8" fill="%s"/>' % (GROUND - 10, w, C["gold"]))


def train_pic(s, w, h):
    body = s.lin([(0, "#ffffff"), (1, "#c8d4de")])
    s.add('<path d="M6 %s L%s %s Q%s %s %s %s L6 %s Z" fill="%s" stroke="#4a5a6a" stroke-width="4"/>'
          % (h - 18, w - 120, h - 18, w - 4, h - 20, w - 60, 14, 14, body))
    s.add('<path d="M%s 24 Q%s 30 %s %s L%s %s Z" fill="#2b3d55"/>' % (w - 110, w - 50, w - 34, h * 0.5, w - 110,
                                                                        h * 0.5))
    for x in range(30, w - 150, 62):
        s.add(rrect(x, 30, 44, 30, 6, "#2b3d55"))
        s.add('<rect x="%s" y="34" width="12" height="22" fill="#ffffff" opacity="0.3"/>' % (x + 6))
    s.add('<rect x="6" y="%s" width="%s" height="10" fill="%s"/>' % (h * 0.62, w - 90, C["teal"]))
    s.add('<rect x="6" y="%s" width="%s" height="4" fill="%s"/>' % (h * 0.62 + 12, w - 100, C["gold"]))


def plane_pic(s, w, h):
    s.add('<path d="M4 %s Q%s %s %s %s Q%s %s 4 %s Z" fill="#f4f7fa" stroke="#6d7c8a" stroke-width="2"/>'
          % (h / 2, w * 0.5, h * 0.3, w - 4, h / 2, w * 0.5, h * 0.7, h / 2))
    s.add('<path d="M%s %s L%s 2 L%s %s Z" fill="#c8d2da" stroke="#6d7c8a" stroke-width="2"/>'
          % (w * 0.4, h / 2, w * 0.62, w * 0.56, h / 2))
    s.add('<path d="M10 %s L4 6 L20 %s Z" fill="%s"/>' % (h / 2, h / 2, C["red"]))
    s.add('<circle cx="%s" cy="%s" r="2" fill="%s"/>' % (w * 0.5, h * 0.62, C["red"]))


def money_bubble(s, w, h):
    s.add('<circle cx="%s" cy="%s" r="%s" fill="#ffffff" stroke="%s" stroke-width="4"/>'
          % (w / 2, h / 2 - 10, h / 2 - 16, C["gold"]))
    s.add('<circle cx="%s" cy="%s" r="8" fill="#ffffff" stroke="%s" stroke-width="3"/>' % (w * 0.3, h - 16, C["gold"]))
    s.add('<circle cx="%s" cy="%s" r="5" fill="#ffffff" stroke="%s" stroke-width="3"/>' % (w * 0.22, h - 5, C["gold"]))
    sh.banknote(s, w / 2 - 4, h / 2 - 26, 0.7, -8, "100")
    sh.banknote(s, w / 2 + 4, h / 2 - 18, 0.7, 6, "100")
    s.text(w / 2, h / 2 + 26, "¥5000", 30, C["red_deep"], stroke="#ffffff", stroke_w=4)


def twinkle(s, w, h):
    s.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (w / 2, h / 2, w / 2, s.rad([(0, C["gold_light"], 0.8),
                                                                                      (1, C["gold_light"], 0)])))
    sparkle(s, w / 2, h / 2, w * 0.45, "#ffffff")


def login3():
    bg = FOLDER + "login3_bg.png"
    render_page_bg(wide(city_sides, backdrop(bg_city)), "login3_bg")
    # as wide as the backdrop, so the train and the plane cross the whole width on wide windows
    a = Armature("Login3", (WIDE, 960))
    k = HERO_K
    a.bone("plane", (90, 36), L(360, 120), plane_pic)
    for i, (x, y) in enumerate([(300, 300), (470, 230), (600, 360)]):
        a.bone("twinkle%d" % (i + 1), (44, 44), L(x, y), twinkle)
    a.bone("train", (900, 96), L(360, 524), train_pic)
    feet = L(300, GROUND - 4)
    a.bone("hero", None, feet)
    a.bone("torso", (int(110 * k), int(200 * k)), (0, 0), centred(hero_torso, k, 0, -50 * k + 2),
           parent="hero", anchor=(0.5, 0.0))
    D = 5.0
    # he looks around, one arm swinging a little: turns drawn as flip-books
    (aw, ah), arm_dn, anc = arm_draw(70)
    turns = a.turning_bone("arm_left", (aw, ah), (-38 * k, 168 * k), arm_dn,
                           keys((0, {"rotation": -10}), (2.5, {"rotation": -16}), (D, {"rotation": -10})), D,
                           parent="hero", anchor=anc, step=0.5)
    turns.update(a.turning_bone("arm_right", (aw, ah), (38 * k, 168 * k), arm_dn, keys((0, {"rotation": 12})), D,
                                parent="hero", anchor=anc))
    turns.update(a.turning_bone("head", (int(100 * k), int(130 * k)), (0, 232 * k),
                                centred(lambda s: sh.head(s, 0, 0, 1.0, "happy"), k, 0, 8 * k),
                                keys((0, {"rotation": 0}), (1.0, {"rotation": 8}), (2.2, {"rotation": 8}),
                                     (2.8, {"rotation": -6}), (4.0, {"rotation": -6}), (D, {"rotation": 0})), D,
                                parent="hero"))
    a.bone("suitcase", (int(70 * k), int(100 * k)), L(420, GROUND - 60), bag_pic)
    a.bone("money", (170, 150), L(470, 300), money_bubble)
    tracks = {
        "train": keys((0, {"x": 1000}), (3.2, {"x": -1000}), (D, {"x": -1000})),
        "plane": keys((0, {"x": -900, "y": 0}), (2.5, {"x": 0, "y": 12}), (D, {"x": 900, "y": 0})),
        "torso": pulse(D, "scaleY", 1.0, 1.02, steps=5),
        "hero": merge(pulse(D, "y", 0, 4, steps=5)),
        "suitcase": keys((0, {"y": 0}), (2.5, {"y": 3}), (D, {"y": 0})),
        "money": merge(pulse(D, "y", -6, 10, steps=5), pulse(D, "scaleX", 0.96, 1.04, steps=5),
                       pulse(D, "scaleY", 0.96, 1.04, steps=5)),
    }
    for i in range(3):
        t0 = 0.6 + i * 1.4
        tracks["twinkle%d" % (i + 1)] = keys(
            (0, {"opacity": 0, "scaleX": 0.3, "scaleY": 0.3}), (t0, {"opacity": 0, "scaleX": 0.3, "scaleY": 0.3}),
            (t0 + 0.4, {"opacity": 1, "scaleX": 1, "scaleY": 1}), (t0 + 0.9, {"opacity": 0, "scaleX": 0.3, "scaleY": 0.3}),
            (D, {"opacity": 0, "scaleX": 0.3, "scaleY": 0.3}))
    tracks.update(turns)
    a.movement("Login3", D, True, tracks)
    a.write()
    return bg


# ---------------------------------------------------------------------------------------------
# page 4: the goals and the fire of ambition

FIRE_FOOT = (0, -200)  # armature position of the fire's foot, just above the caption panel


def fire_backdrop(s, w, h):
    # the fire's light as an ellipse of its own, so on wide windows it fades into the night
    # beside the column instead of stopping at the column's edge
    s.add('<rect width="%s" height="%s" fill="%s"/>' % (w, h, C["navy_deep"]))
    s.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"/>' % (w * 0.5, h * 0.62, w * 0.7, h * 0.7, s.rad(
        [(0, "#7a2a1a"), (0.55, "#3a1830"), (1, C["navy_deep"])])))
    sh.stars(s, 0, 0, w, h * 0.4, 40, seed=14)
    s.add('<ellipse cx="%s" cy="%s" rx="300" ry="60" fill="#1a0e14" opacity="0.7"/>' % (w / 2, 480 - FIRE_FOOT[1]))


def night_sides(s):
    """The night beside the fire's column on wide windows."""
    s.add('<rect width="%s" height="960" fill="%s"/>' % (WIDE, C["navy_deep"]))
    sh.stars(s, 0, 0, WIDE, 384, 95, seed=24)


class Flame:
    """One flame of the fire: its place (dx, dy from the foot), its size at rest, its colours and
    how it sways (scale and lean in degrees, each between two values, with a phase)."""

    def __init__(self, name, offset, size, outer, inner, scale_y, lean=(0, 0), scale_x=(1, 1), phase=0.0):
        self.name, self.offset, self.size = name, offset, size
        self.outer, self.inner = outer, inner
        self.scale_y, self.lean, self.scale_x, self.phase = scale_y, lean, scale_x, phase
        # room for the largest stretch and lean around the foot, which stays at the bottom middle
        self.canvas = (int(size[0] * 1.3), int(size[1] * 1.15))

    def pose(self, f):
        """(scaleX, scaleY, lean) at fraction f of the fire's loop, as a smooth sway."""
        c = 0.5 - 0.5 * math.cos(2 * math.pi * f + self.phase)
        lean_c = 0.5 - 0.5 * math.cos(2 * math.pi * f)

        def between(pair, t):
            return pair[0] + (pair[1] - pair[0]) * t
        return between(self.scale_x, lean_c), between(self.scale_y, c), between(self.lean, lean_c)

    def foot_in_background(self):
        return 360 + FIRE_FOOT[0] + self.offset[0], 480 - FIRE_FOOT[1] - self.offset[1]

    def paint(self, s, foot, pose, outer=None, inner=None):
        """Paints the flame standing on `foot` (SVG coordinates) in the given pose."""
        sx, sy, lean = pose
        k = self.size[0] / 90.0
        s.add('<g transform="translate(%s %s) rotate(%s) scale(%s %s) translate(0 %s)">'
              % (foot[0], foot[1], -lean, sx, sy, -62 * k))
        sh.flame(s, 0, 0, k, outer or self.outer, inner or self.inner)
        s.add("</g>")

    def picture(self, pose, hidden_behind=()):
        """A bone draw function of the flame in one pose; the parts of it that lie behind the
        flames `hidden_behind` (pairs of a Flame and its pose) are cut away, so that it can be
        drawn over a backdrop that has those flames painted in."""
        def draw(s, w, h):
            foot = (w / 2, h)
            mask = ""
            if hidden_behind:
                fx, fy = self.foot_in_background()
                x0, y0 = fx - w / 2, fy - h  # this picture's top-left corner in the background
                cut = Svg(w, h)
                for other, other_pose in hidden_behind:
                    ox, oy = other.foot_in_background()
                    other.paint(cut, (ox - x0, oy - y0), other_pose, "#000000", "#000000")
                mask_id = s.uid("mk")
                s.defs.append('<mask id="%s" maskUnits="userSpaceOnUse" x="0" y="0" width="%s" height="%s">'
                              '<rect width="%s" height="%s" fill="#ffffff"/>%s</mask>'
                              % (mask_id, w, h, w, h, "".join(cut.body)))
                mask = ' mask="url(#%s)"' % mask_id
            s.add("<g%s>" % mask)
            self.paint(s, foot, pose)
            s.add("</g>")
        return draw


def ember(s, w, h):
    s.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (w / 2, h / 2, w / 2, s.rad([(0, C["gold_pale"], 1),
                                                                                      (1, "#ff6a2a", 0)])))


FIRE_D = 1.6
FLAMES = {
    "left": Flame("fire_left", (-150, 0), (200, 330), "#e2482b", "#ffb13a", (0.9, 1.1), (4, -2), phase=2.0),
    "right": Flame("fire_right", (150, 0), (200, 330), "#e2482b", "#ffb13a", (1.1, 0.9), (-4, 2), phase=0.5),
    "back": Flame("fire_back", (0, 10), (300, 500), "#ff6a2a", C["gold_light"], (0.94, 1.08)),
    "front": Flame("fire_front", (0, -10), (220, 340), "#ff8a3a", C["gold_pale"], (1.06, 0.92), (-3, 3), phase=1.0),
}
FIRE_GLOW = ((0, 10), (640, 520))  # armature position and size of the glow behind the flames
FIRE_GLOW_DIM = 0.75  # the glow at its dimmest, painted into the backdrop
FLICKER = 0.1  # seconds each drawing of a flickering flame stays
FLICKER_POSES = 4


def fire_scene(strength):
    """The fire's backdrop: the night, the glow at `strength` and the big back flame in the
    matching pose (dimmest glow, squattest flame), with the caption panel on top."""
    back = FLAMES["back"]

    def glow_layer(s, w, h):
        (gx, gy), (gw, gh) = FIRE_GLOW
        s.add('<g opacity="%s" transform="translate(%s %s)">' % (strength, 360 + gx - gw / 2, 480 - gy - gh / 2))
        glow("#ff8a3a", 0.55)(s, gw, gh)
        s.add("</g>")

    def back_flame(s, w, h):
        back.paint(s, back.foot_in_background(), back.pose(0.5 * (strength - FIRE_GLOW_DIM) / (1 - FIRE_GLOW_DIM)))
    return backdrop(fire_backdrop, glow_layer, back_flame)


def huoyan():
    """The fire of page 4. The backdrop holds the dim glow and the back flame at rest; over it a
    piece of the same scene with the full glow and the back flame stretched fades in and out,
    so the light breathes and the big flame heaves. The flames in front flicker through a few
    drawings each, in their own order."""
    a = Armature("Login3_Huoyan", (720, 960))
    # the column of the wide backdrop; page 4's layout carries its side parts
    a.bone("backdrop", (720, 960), (0, 0))
    a.bones[-1]["image"] = "backdrop.png"
    kit.render_wide(_svg(WIDE, 960, wide(night_sides, fire_scene(FIRE_GLOW_DIM))), a.folder + "backdrop.png",
                    *side_paths("login4_bg"), SIDE)
    back = FLAMES["back"]
    (gx, gy), (gw, gh) = FIRE_GLOW
    bx, by = back.foot_in_background()
    left, top = min(360 + gx - gw / 2, bx - back.canvas[0] / 2), min(480 - gy - gh / 2, by - back.canvas[1])
    right, bottom = max(360 + gx + gw / 2, bx + back.canvas[0] / 2), 480 - gy + gh / 2
    box = (int(right - left), int(bottom - top))
    a.bone("glow", box, L(left + box[0] / 2, top + box[1] / 2), cropped(fire_scene(1.0), left, top))
    behind = [(back, back.pose(0)), (back, back.pose(0.5))]
    tracks = {"glow": pulse(FIRE_D, "opacity", 0, 1, steps=4)}
    shows = int(round(FIRE_D / FLICKER))
    for n, key in enumerate(("left", "right", "front")):
        flame = FLAMES[key]
        fx, fy = flame.foot_in_background()
        order, r = [], random.Random(40 + n)
        while len(order) < shows:
            order.append(r.choice([p for p in range(FLICKER_POSES) if not order or p != order[-1]]))
        for p in range(FLICKER_POSES):
            name = "%s%d" % (flame.name, p + 1)
            pose = flame.pose(p / FLICKER_POSES)
            a.bone(name, flame.canvas, L(fx, fy), flame.picture(pose, behind if key != "front" else ()),
                   anchor=(0.5, 0.0))
            tracks[name] = steps(FIRE_D, *[(FLICKER * i, {"opacity": 1 if o == p else 0}) for i, o in enumerate(order)])
    embers = [("ember%d" % i, (x, FIRE_FOOT[1] + 130)) for i, x in enumerate((-170, -60, 40, 130, 210), 1)]
    for name, pos in embers:
        a.bone(name, (18, 18), pos, ember)
    for i, (name, pos) in enumerate(embers):
        off = (i * 0.3) % FIRE_D
        tracks[name] = keys((0, {"y": 0, "x": 0, "opacity": 0}), (off, {"y": 0, "x": 0, "opacity": 0}),
                            (off + 0.2, {"y": 40, "x": 6, "opacity": 1}),
                            (min(FIRE_D, off + 1.2), {"y": 300, "x": -14, "opacity": 0}),
                            (FIRE_D, {"y": 300, "x": -14, "opacity": 0}))
    a.movement("huo", FIRE_D, True, tracks)
    a.write()


def goal_bubble(kind):
    def draw(s, w, h):
        s.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (w / 2, h / 2, w / 2, s.rad([(0, C["gold_light"], 0.55),
                                                                                          (1, C["gold_light"], 0)])))
        s.add('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="5"/>'
              % (w / 2, h / 2, w * 0.36, C["cream"], C["gold"]))
        if kind == "house":
            sh.house(s, w / 2, h / 2 + 6, 0.5)
        elif kind == "car":
            sh.car(s, w / 2, h / 2 + 4, 0.56, body=C["red"])
        else:
            sh.heart(s, w / 2, h / 2 + 4, 0.95)
    return draw


def login4():
    a = Armature("Login4", (720, 960))
    k = HERO_K * 1.1
    a.bone("hero", None, FIRE_FOOT)  # he stands in the fire, above the caption panel
    a.bone("torso", (int(110 * k), int(200 * k)), (0, 0), centred(hero_torso, k, 0, -50 * k + 2),
           parent="hero", anchor=(0.5, 0.0))
    D = 2.4
    # both fists pump twice in the loop (flip-books of the turning arms)
    (aw, ah), arm, anc = arm_draw(74, k)
    pump = [(0, 150), (0.6, 165), (1.2, 150), (1.8, 165), (D, 150)]
    turns = {}
    for name, side in (("arm_left", -1), ("arm_right", 1)):
        turns.update(a.turning_bone(name, (aw, ah), (side * 38 * k, 168 * k), arm,
                                    keys(*[(t, {"rotation": side * r}) for t, r in pump]), D, parent="hero",
                                    anchor=anc))
    a.bone("head", (int(100 * k), int(130 * k)), (0, 232 * k),
           centred(lambda s: sh.head(s, 0, 0, 1.0, "determined"), k, 0, 8 * k), parent="hero")
    # the bubbles stay inside the middle 540 units, so all three goals show on the narrowest window
    goals = [("goal_house", (-185, 240), "house", 0.0), ("goal_car", (0, 300), "car", 2.1),
             ("goal_date", (185, 240), "date", 4.2)]
    for name, pos, kind, _ in goals:
        a.bone(name, (150, 150), pos, goal_bubble(kind))
    tracks = dict(turns)
    tracks.update({
        "hero": keys((0, {"y": 0}), (0.6, {"y": 10}), (1.2, {"y": 0}), (1.8, {"y": 10}), (D, {"y": 0})),
        # the head nods with the fists; the bubbles float (scaling them each frame would cost
        # the software renderer more than drawing them)
        "head": keys((0, {"y": 0}), (0.6, {"y": -4}), (1.2, {"y": 0}), (1.8, {"y": -4}), (D, {"y": 0})),
    })
    for name, pos, kind, phase in goals:
        tracks[name] = pulse(D, "y", -10, 10, phase=phase, steps=4)
    a.movement("Login4", D, True, tracks)
    a.write()


# ---------------------------------------------------------------------------------------------

def _svg(w, h, fn):
    s = Svg(w, h)
    fn(s, w, h)
    return s


def _cos(f):
    return math.cos(2 * math.pi * f)


def _sin(f):
    return math.sin(2 * math.pi * f)


PAGES = {
    1: ("第一章 · 小城之夜", ("毕业三年，我在小县城里一事无成。", "每个雨夜，只能对着窗外发呆……")),
    2: ("第二章 · 一声惊雷", ("轰隆一声惊雷，我猛然惊醒！", "不能再混日子了，去大城市闯一闯！")),
    3: ("第三章 · 初到都市", ("揣着仅有的5000块钱，", "我来到了繁华的大都市。")),
    4: ("第四章 · 立下目标", ("一年52周：买房、买车、追到心仪的她！", "我的逆袭人生，从今天开始！")),
}


def main():
    chapter_ribbon()
    page_dots()
    jixu, tiaoguo = buttons()
    bgs = {1: login1(), 2: login2(), 3: login3(), 4: None}
    tanqi()
    huoyan()
    login4()
    for page in range(1, 5):
        chapter, lines = PAGES[page]
        extra = []
        if page == 1:
            extra.append(node("Node", "AniPos", (HEAD1[0], 960 - HEAD1[1])))
        name, data = page_layout(page, chapter, lines, bgs[page], extra, jixu, tiaoguo if page == 1 else None)
        kit.write_json("image/UI_json/%s/%s.json" % (name, name), data)


if __name__ == "__main__":
    main()
