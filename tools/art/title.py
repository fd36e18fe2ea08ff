"""The title screen: its layout and pictures, the title animation MN_biaoti and the
tap-to-continue pointer Dianjijixu.

The title layout lies above the title animation, so the animation carries the backdrop (the sky,
the rays and the city in front) and the logo while the layout carries the buttons. The rays glow
and breathe by an opaque cross-fade of two backdrops (see "Drawing cost" in tools/README.md)."""
import math

import kit
import shapes as sh
from armature import Armature, keys, pulse
from goods import sparkle
from kit import C, button, layout

TITLE = "都市逆袭记"
# The backdrop reaches past the 720-unit design width to the widest window (1707 units, made
# even so the design column stays centred): SIDE units of extra night city on either side.
WIDE = 1708
SIDE = (WIDE - 720) // 2
SIDE_PICTURES = ("image/TitleScene/title_bg_left.png", "image/TitleScene/title_bg_right.png")
SUBTITLE = "5000元闯荡大都市"
FOLDER = "image/TitleScene/"


def backdrop(s, w, h, seed=7):
    """Night sky from navy to teal with stars, a moon and a faint far skyline."""
    s.add('<rect width="%s" height="%s" fill="%s"/>' % (w, h, s.lin([(0, C["navy_deep"]), (0.55, C["navy"]),
                                                                     (1, C["teal_deep"])])))
    sh.stars(s, 0, 0, w, h * 0.55, 90, seed=seed)
    s.add('<circle cx="%s" cy="%s" r="120" fill="%s"/>' % (w * 0.82, h * 0.16, s.rad([(0, C["gold_light"], 0.35),
                                                                                     (1, C["gold_light"], 0)])))
    mx, my = w * 0.82, h * 0.16
    s.add('<circle cx="%s" cy="%s" r="44" fill="%s"/>' % (mx, my, C["gold_pale"]))
    for dx, dy, r in [(-14, -10, 9), (12, 8, 12), (-6, 20, 6), (18, -16, 5)]:
        s.add('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="0.5"/>' % (mx + dx, my + dy, r, C["gold_light"]))
    sh.cloud(s, w * 0.2, h * 0.36, 1.6, fill="#ffffff", opacity=0.06)
    sh.cloud(s, w * 0.78, h * 0.44, 1.3, fill="#ffffff", opacity=0.05)
    s.add('<rect x="0" y="%s" width="%s" height="%s" fill="%s"/>' % (h * 0.45, w, h * 0.55, s.lin(
        [(0, C["gold"], 0), (1, C["gold"], 0.18)])))
    sh.skyline(s, -20, int(h * 0.74), w + 40, seed=seed + 1, color="#1f4a5e", lit=0.12, min_h=120, max_h=300,
               window="#9fd8d2")
    s.add('<rect x="0" y="%s" width="%s" height="%s" fill="#1f4a5e"/>' % (h * 0.74 - 1, w, h * 0.26 + 1))


RAYS_CENTRE = (360, 240)  # in the backdrop (y down): the rays fan out from behind the logo
LOGO_CENTRE = (360, 230)  # centre of the logo picture in the backdrop
LOGO_SIZE = (520, 240)  # inside the narrowest window (540) with a margin


def rays(s, cx, cy, r, opacity=1.0, turn=0.0):
    fill = s.rad([(0, C["gold_light"], 0.45), (0.6, C["gold_light"], 0.12), (1, C["gold_light"], 0)])
    s.add('<g opacity="%s">' % opacity)
    for i in range(12):
        a0 = math.radians(i * 30 - 7 + turn)
        a1 = math.radians(i * 30 + 7 + turn)
        s.add('<polygon points="%s,%s %.1f,%.1f %.1f,%.1f" fill="%s"/>' % (
            cx, cy, cx + r * math.cos(a0), cy + r * math.sin(a0), cx + r * math.cos(a1), cy + r * math.sin(a1),
            fill))
    s.add('</g>')


def logo_plate(s, cx, cy, w, h):
    """A soft dark plate behind the letters of the logo, centred on (cx, cy)."""
    s.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"/>' % (cx, cy + h * 0.02, w * 0.5, h * 0.42, s.rad(
        [(0, C["navy_deep"], 0.55), (1, C["navy_deep"], 0)])))


CITY_TOP = 520  # the city in front stands on the bottom 440 units


def side_city(s):
    """What wide windows show beside the design column: the same sky, haze and road across the
    whole width, with towers and street lamps of their own. Drawn first, so the column's own
    drawing lies over it and only the sides show."""
    w, h = WIDE, 960
    s.add('<rect width="%s" height="%s" fill="%s"/>' % (w, h, s.lin([(0, C["navy_deep"]), (0.55, C["navy"]),
                                                                     (1, C["teal_deep"])])))
    sh.stars(s, 0, 0, w, h * 0.55, 150, seed=17)
    sh.cloud(s, SIDE * 0.35, h * 0.3, 1.5, fill="#ffffff", opacity=0.05)
    sh.cloud(s, WIDE - SIDE * 0.4, h * 0.38, 1.4, fill="#ffffff", opacity=0.05)
    s.add('<rect x="0" y="%s" width="%s" height="%s" fill="%s"/>' % (h * 0.45, w, h * 0.55, s.lin(
        [(0, C["gold"], 0), (1, C["gold"], 0.18)])))
    for x0, seed in ((-20, 61), (SIDE + 700, 62)):
        sh.skyline(s, x0, int(h * 0.74), SIDE + 40, seed=seed, color="#1f4a5e", lit=0.12, min_h=120, max_h=300,
                   window="#9fd8d2")
    s.add('<rect x="0" y="%s" width="%s" height="%s" fill="#1f4a5e"/>' % (h * 0.74 - 1, w, h * 0.26 + 1))
    s.add('<g transform="translate(0 %s)">' % CITY_TOP)
    lamps = [x for x in range(70, WIDE, 220) if not SIDE - 40 < x < SIDE + 720 + 40]
    # the road's dashes keep the column's spacing
    city_front(s, w, h - CITY_TOP, seeds=(71, 84), lamps=lamps, first_dash=(SIDE + 30) % 120 - 120)
    s.add("</g>")


def sky(ray_opacity, ray_reach, ray_turn):
    """The whole still scene in one opaque picture, WIDE across: sky, rays, the logo's plate and
    the city in front. The software renderer copies an opaque picture many times faster than it
    blends a large translucent one, so the rays glow by cross-fading two of these instead of
    turning a picture of their own."""
    def draw(s, w, h):
        side_city(s)
        s.add('<g transform="translate(%s 0)">' % SIDE)
        backdrop(s, 720, 960)
        # The rays fade out before the column's edges: the glowing copy of the sky is only the
        # column wide, so on wide windows nothing of them may reach past it.
        fade = s.lin([(0, "#000000"), (0.14, "#ffffff"), (0.86, "#ffffff"), (1, "#000000")], x2=1, y2=0)
        mask = s.uid("mask")
        s.defs.append('<mask id="%s" maskUnits="userSpaceOnUse" x="0" y="0" width="720" height="960">'
                      '<rect width="720" height="960" fill="%s"/></mask>' % (mask, fade))
        s.add('<g mask="url(#%s)">' % mask)
        rays(s, RAYS_CENTRE[0], RAYS_CENTRE[1], 450 * ray_reach, ray_opacity, ray_turn)
        s.add("</g>")
        logo_plate(s, LOGO_CENTRE[0], LOGO_CENTRE[1], *LOGO_SIZE)
        s.add('<g transform="translate(0 %s)">' % CITY_TOP)
        city_front(s, 720, 960 - CITY_TOP)
        s.add("</g></g>")
    return draw


def cropped(draw, x0, y0):
    """A bone draw function that paints the piece of a WIDE x 960 drawing whose top-left corner
    is (x0, y0)."""
    def paint(s, w, h):
        s.add('<g transform="translate(%s %s)">' % (-x0, -y0))
        draw(s, WIDE, 960)
        s.add("</g>")
    return paint


def logo(s, w, h):
    cx = w / 2
    y = h * 0.68
    size = 92
    grad = s.lin([(0, "#fffbe6"), (0.45, C["gold_light"]), (0.55, C["gold"]), (1, C["gold_deep"])])
    # the dark plate behind the letters lies in the backdrop (sky), so this picture is only letters
    attrs = 'font-family="%s" font-size="%s" font-weight="bold" text-anchor="middle"' % (kit.FONT, size)
    s.add('<text x="%s" y="%s" %s fill="#3b1c04" stroke="#3b1c04" stroke-width="26" stroke-linejoin="round" '
          'letter-spacing="4">%s</text>' % (cx, y + 8, attrs, TITLE))
    s.add('<text x="%s" y="%s" %s fill="%s" stroke="#5a2e06" stroke-width="20" stroke-linejoin="round" '
          'letter-spacing="4">%s</text>' % (cx, y, attrs, "#5a2e06", TITLE))
    s.add('<text x="%s" y="%s" %s fill="%s" stroke="%s" stroke-width="8" stroke-linejoin="round" '
          'letter-spacing="4">%s</text>' % (cx, y, attrs, grad, C["gold_deep"], TITLE))
    s.add('<text x="%s" y="%s" %s fill="%s" letter-spacing="4">%s</text>' % (cx, y, attrs, grad, TITLE))


def ribbon(s, w, h):
    red, deep = C["red"], C["red_deep"]
    s.add('<polygon points="0,%s 40,%s 40,%s 0,%s 16,%s" fill="%s"/>' % (h * 0.3, h * 0.3, h, h, h * 0.65, deep))
    s.add('<polygon points="%s,%s %s,%s %s,%s %s,%s %s,%s" fill="%s"/>' % (
        w, h * 0.3, w - 40, h * 0.3, w - 40, h, w, h, w - 16, h * 0.65, deep))
    s.add(kit.rrect(24, 4, w - 48, h * 0.78, 10, s.lin([(0, "#ff7a62"), (1, red)]),
                    'stroke="%s" stroke-width="4"' % deep))
    s.text(w / 2, h * 0.43 + 12, SUBTITLE, 32, "#ffffff", stroke=deep, stroke_w=5)


def coin_pic(s, w, h):
    sh.coin(s, w / 2, h / 2 - 2, w / 44.0)


def spark_pic(s, w, h):
    s.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (w / 2, h / 2, w / 2, s.rad([(0, "#ffffff", 0.7),
                                                                                      (1, "#ffffff", 0)])))
    sparkle(s, w / 2, h / 2, w * 0.45, "#ffffff")


def city_front(s, w, h, seeds=(31, 44), lamps=(70, 290, 510, 690), first_dash=30):
    """The city in front of the title: dark towers with lit windows, a road with street lamps."""
    s.add('<rect x="0" y="%s" width="%s" height="80" fill="%s"/>' % (h - 250, w, s.lin(
        [(0, C["gold"], 0), (1, C["gold"], 0.25)])))
    sh.skyline(s, -10, h - 110, w + 20, seed=seeds[0], color="#10263a", lit=0.4, min_h=140, max_h=330)
    sh.skyline(s, 20, h - 90, w, seed=seeds[1], color="#0b1a2a", lit=0.3, min_h=60, max_h=160)
    s.add('<rect x="0" y="%s" width="%s" height="%s" fill="#0a1522"/>' % (h - 92, w, 92))
    s.add('<rect x="0" y="%s" width="%s" height="6" fill="%s" opacity="0.7"/>' % (h - 92, w, C["gold_deep"]))
    for x in range(first_dash, w, 120):
        s.add('<rect x="%s" y="%s" width="50" height="6" rx="3" fill="%s" opacity="0.6"/>' % (x, h - 44, C["gold"]))
    for x in lamps:
        s.add('<rect x="%s" y="%s" width="6" height="110" fill="#2a3a4a"/>' % (x, h - 200))
        s.add('<circle cx="%s" cy="%s" r="26" fill="%s"/>' % (x + 3, h - 200, s.rad([(0, C["gold_light"], 0.8),
                                                                                   (1, C["gold_light"], 0)])))
        s.add('<circle cx="%s" cy="%s" r="7" fill="%s"/>' % (x + 3, h - 200, C["gold_pale"]))


def title_scene():
    kaishi = kit.make_button_set(FOLDER + "btn_kaishi", 320, 100, "gold", "开始游戏", 40, disabled=False)
    import ui
    shezhi = kit.make_button_set(FOLDER + "btn_shezhi", 84, 84, "teal", icon=ui.icon_gear, radius=34,
                                 disabled=False)
    gengduo = kit.make_button_set(FOLDER + "btn_gengduo", 84, 84, "teal", icon=ui.icon_grid, radius=34,
                                  disabled=False)
    children = kit.side_images(*SIDE_PICTURES, SIDE) + [
        button("Button_kaishi", (360, 250), (320, 100), kaishi),
        button("Button_shezhi", (670, 900), (84, 84), shezhi),
        button("Button_gengduo", (50, 900), (84, 84), gengduo),
    ]
    kit.write_json("image/UI_json/TitleScene/TitleScene.json", layout(children))


def biaoti():
    a = Armature("MN_biaoti", (720, 960))
    # the column of the wide sky; the title layout carries its side parts
    a.bone("bg", (720, 960), (0, 0))
    a.bones[-1]["image"] = "bg.png"
    wide_sky = kit.Svg(WIDE, 960)
    sky(0.7, 1.0, 0)(wide_sky, WIDE, 960)
    kit.render_wide(wide_sky, a.folder + "bg.png", *SIDE_PICTURES, SIDE)
    # the same sky with brighter, longer rays, turned a little, over the top of the backdrop
    glow_h = 740  # down past the reach of the longer rays
    a.bone("rays", (720, glow_h), (0, 480 - glow_h / 2), cropped(sky(1.0, 1.08, 3), SIDE, 0))
    # pictureless pivots carry the moving groups, so children never depend on a parent's box
    a.bone("logo", None, (0, 250))
    a.bone("logo_text", LOGO_SIZE, (0, 0), logo, parent="logo")
    a.bone("ribbon", (480, 84), (0, -126), ribbon, parent="logo")
    coins = [("coin1", (-120, 160), 60, 0.0), ("coin2", (215, -232), 56, 0.5), ("coin3", (-200, -205), 48, 1.0)]
    for name, pos, size, _ in coins:
        a.bone(name, (size, size), pos, coin_pic, parent="logo")
    sparks = [("spark1", (-200, 40), 56), ("spark2", (190, 60), 48), ("spark3", (60, -40), 40),
              ("spark4", (-60, 90), 36)]
    for name, pos, size in sparks:
        a.bone(name, (size, size), pos, spark_pic, parent="logo")
    D = 6.0
    # The logo only floats: scaling a picture that large costs the software renderer as much
    # as the rest of the screen together.
    tracks = {
        "rays": pulse(D, "opacity", 0, 1, steps=6, cycles=2),
        "logo": pulse(D, "y", -8, 8, steps=8),
    }
    for name, pos, size, phase in coins:
        spin = []
        for i in range(9):
            t = D * i / 8
            spin.append({"t": round(t, 3), "scaleX": [1, 0.15][i % 2],
                         "y": 6 * math.sin(2 * math.pi * i / 8 + phase * 3)})
        tracks[name] = spin
    for i, (name, pos, size) in enumerate(sparks):
        t0 = i * 1.4
        tracks[name] = keys((0, {"opacity": 0, "scaleX": 0.2, "scaleY": 0.2, "rotation": 0}),
                            (t0, {"opacity": 0, "scaleX": 0.2, "scaleY": 0.2, "rotation": 0}),
                            (t0 + 0.4, {"opacity": 1, "scaleX": 1.1, "scaleY": 1.1, "rotation": 45}),
                            (t0 + 0.9, {"opacity": 0, "scaleX": 0.2, "scaleY": 0.2, "rotation": 90}),
                            (D, {"opacity": 0, "scaleX": 0.2, "scaleY": 0.2, "rotation": 90}))
    a.movement("biaoti", D, True, tracks)
    a.write()


HAND_TIP = (24, 12)  # fingertip in the hand picture, from its top-left


def hand_pic(s, w, h):
    """A pointing hand drawn upright around the fingertip, then tilted to point up-left."""
    skin, line = "#ffe2c6", "#8a4a2a"
    st = 'stroke="%s" stroke-width="4" stroke-linejoin="round"' % line
    s.add('<g transform="translate(%s %s) rotate(-25)">' % HAND_TIP)
    # cuff, palm with the thumb, then the index finger on top
    s.add(kit.rrect(-22, 128, 96, 26, 8, C["teal"], 'stroke="%s" stroke-width="4"' % C["teal_deep"]))
    s.add('<path d="M-14 52 L66 52 Q80 54 80 70 L78 112 Q74 132 50 132 L0 132 Q-20 130 -24 108 L-30 86 '
          'Q-34 70 -20 68 Z" fill="%s" %s/>' % (skin, st))
    s.add('<path d="M-22 70 Q-40 60 -44 78 Q-44 92 -24 102" fill="%s" %s/>' % (skin, st))
    for i in range(3):
        s.add('<path d="M%s 54 q9 -8 18 0" stroke="%s" stroke-width="3" fill="none"/>' % (14 + i * 20, line))
    s.add(kit.rrect(-13, 0, 26, 76, 13, skin, st))
    s.add('<path d="M-4 10 v30" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.7"/>')
    s.add('</g>')


def ring_pic(s, w, h):
    s.add('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="6"/>' % (w / 2, h / 2, w / 2 - 5,
                                                                                         C["gold_light"]))
    s.add('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="0.5"/>' % (w / 2, h / 2, w / 2 - 12, C["gold_pale"]))


def dianjijixu():
    a = Armature("Dianjijixu", (360, 360))
    a.bone("ring", (90, 90), (0, 0), ring_pic)
    hw, hh = 170, 190
    a.bone("hand", (hw, hh), (6, -6), hand_pic, anchor=(HAND_TIP[0] / hw, 1 - HAND_TIP[1] / hh))
    D = 1.0
    tracks = {
        "ring": keys((0, {"scaleX": 0.2, "scaleY": 0.2, "opacity": 0}),
                     (0.3, {"scaleX": 0.3, "scaleY": 0.3, "opacity": 1}),
                     (0.8, {"scaleX": 1.3, "scaleY": 1.3, "opacity": 0}),
                     (D, {"scaleX": 1.3, "scaleY": 1.3, "opacity": 0})),
        "hand": keys((0, {"x": 22, "y": -22, "scaleX": 1, "scaleY": 1}),
                     (0.3, {"x": 0, "y": 0, "scaleX": 0.92, "scaleY": 0.92}),
                     (0.45, {"x": 0, "y": 0, "scaleX": 0.92, "scaleY": 0.92}),
                     (D, {"x": 22, "y": -22, "scaleX": 1, "scaleY": 1})),
    }
    a.movement("jixu", D, True, tracks)
    a.write()


def main():
    title_scene()
    biaoti()
    dianjijixu()


if __name__ == "__main__":
    main()
