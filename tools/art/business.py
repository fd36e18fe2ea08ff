"""The business dialogs: the house, car and date lists with their thirty tier pictures, the
ever-bought pictures and the 200 x 200 share pictures, the purchase confirmation, the leisure
dialog with its nine activities, the hold panel and its count dialogs, the investment panel and
the two help pages."""
import math

import kit
import shapes as sh
from kit import C, Svg, button, image, label, layout, node, rrect, shade

YEWU = "image/MainScene/Yewu/"
COMMON = "image/Common/"
GOLD_FONT = "image/Font/Number_font/number_gold.fnt"
PANEL_W = 520  # every dialog fits inside the narrowest screen (540)

# The display names of the tiers, tier 1 first (they are the game's catalogue names).
TIER_NAMES = {
    "fangzi": ["城中村单间", "郊区老破小", "地铁口两居室", "学区房三居室", "市中心江景房",
               "高端小区复式", "湖畔独栋别墅", "CBD顶层豪宅", "海景私人庄园", "环球私家海岛"],
    "chezi": ["二手电动车", "国产小型代步车", "合资家用轿车", "中级SUV越野", "豪华品牌轿车",
              "进口高端商务车", "德系顶级豪车", "英伦手工跑车", "限量版超级跑车", "私人定制飞行汽车"],
    "meizi": ["隔壁工厂女工", "邻家温柔姑娘", "写字楼白领丽人", "大学青春校花", "知性海归硕士",
              "人气网络主播", "当红影视明星", "国际超级名模", "豪门千金小姐", "女神级世界小姐"],
}

LISTS = {
    # kind: (module, title, buy caption, tier picture folder)
    "fangzi": ("MaifangDialog", "选购房子", "购买"),
    "chezi": ("XuancheDialog", "选购车子", "购买"),
    "meizi": ("PaomeiDialog", "约会妹子", "约会"),
}


def panel(w, h):
    rel = YEWU + "panel_%dx%d.png" % (w, h)
    kit.render_svg(kit.panel_svg(w, h, True), rel)
    return rel


# ---------------------------------------------------------------------------------------------
# small drawings for the tiers (SVG coordinates: y down; each about 130 x 100 around (0, 0))

def ground(s, w=120, color="#7cc38a"):
    s.add('<ellipse cx="0" cy="44" rx="%s" ry="10" fill="%s" opacity="0.9"/>' % (w / 2, color))


def water(s, y=40, w=140):
    s.add('<path d="M%s %s q12 -8 24 0 t24 0 t24 0 t24 0 t24 0 t24 0 v18 h-%s z" fill="#5fb8e0" '
          'stroke="#2b7fa8" stroke-width="2"/>' % (-w / 2, y, w))


def palm(s, x, y, k=1.0):
    sh.g_open(s, x, y, k)
    s.add('<path d="M0 0 Q4 -30 -2 -56" stroke="#8a5a2b" stroke-width="7" fill="none" stroke-linecap="round"/>')
    for a in (-150, -110, -70, -30, 10):
        r = math.radians(a)
        ex, ey = -2 + 30 * math.cos(r), -56 + 30 * math.sin(r) + 10
        s.add('<path d="M-2 -56 Q%.1f %.1f %.1f %.1f" stroke="#2fae62" stroke-width="8" fill="none" '
              'stroke-linecap="round"/>' % ((-2 + ex) / 2, -56 - 14 + (ey + 56) / 3, ex, ey))
    sh.g_close(s)


def block(s, x, y, w, h, color, rows, cols, lit=C["gold_light"], roof=None):
    """A building standing on (x, y), w wide and h high, with a window grid."""
    s.add(rrect(x - w / 2, y - h, w, h, 3, color, 'stroke="%s" stroke-width="3"' % shade(color, 0.5)))
    if roof:
        s.add('<rect x="%s" y="%s" width="%s" height="7" fill="%s" stroke="%s" stroke-width="2"/>'
              % (x - w / 2 - 3, y - h - 5, w + 6, roof, shade(roof, 0.6)))
    gw, gh = w / cols, (h - 10) / rows
    for r in range(rows):
        for c in range(cols):
            on = (r * 7 + c * 3) % 5 != 0
            s.add('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s"/>'
                  % (x - w / 2 + c * gw + gw * 0.22, y - h + 6 + r * gh + gh * 0.18, gw * 0.56, gh * 0.56,
                     lit if on else "#9fb6c8"))


def draw_house(s, tier):
    if tier == 1:  # a shack with a tin roof
        ground(s, 100, "#a8b878")
        s.add('<rect x="-40" y="-4" width="80" height="46" fill="#c9b08a" stroke="%s" stroke-width="3"/>' % C["brown"])
        s.add('<polygon points="-50,-2 -30,-28 46,-24 50,-2" fill="#9aa4ad" stroke="#5c646b" stroke-width="3"/>')
        for i in range(6):
            s.add('<line x1="%s" y1="-26" x2="%s" y2="-3" stroke="#6d7780" stroke-width="2"/>' % (-36 + i * 14, -42 + i * 15))
        s.add('<rect x="-10" y="12" width="20" height="30" fill="%s" stroke="%s" stroke-width="2"/>' % (C["brown"], C["brown_deep"]))
        s.add('<rect x="18" y="8" width="14" height="12" fill="#cfe6f5" stroke="%s" stroke-width="2"/>' % C["brown"])
    elif tier == 2:  # an old walk-up block
        ground(s)
        block(s, 0, 44, 78, 88, "#c7b39a", 4, 3, lit="#fff0c2", roof="#8a7a66")
        s.add('<path d="M-20 -10 l6 10 l-4 8" stroke="%s" stroke-width="2" fill="none"/>' % C["brown_deep"])
    elif tier == 3:  # two rooms by the metro
        ground(s)
        block(s, -12, 44, 72, 96, "#8fb6d8", 5, 3, roof="#4a6f95")
        s.add('<circle cx="44" cy="4" r="14" fill="%s" stroke="#ffffff" stroke-width="3"/>' % C["red"])
        s.add('<text x="44" y="10" font-family="%s" font-size="17" font-weight="bold" text-anchor="middle" '
              'fill="#ffffff">M</text>' % kit.FONT)
        s.add('<rect x="42" y="18" width="4" height="26" fill="#6d7780"/>')
    elif tier == 4:  # three rooms by the school
        ground(s)
        block(s, -16, 44, 66, 100, C["teal_light"], 5, 3, roof=C["teal"])
        s.add('<rect x="26" y="10" width="40" height="34" fill="#f3e2bd" stroke="%s" stroke-width="3"/>' % C["brown"])
        s.add('<polygon points="22,12 46,-6 70,12" fill="%s" stroke="%s" stroke-width="3"/>' % (C["red"], C["red_deep"]))
        s.add('<line x1="46" y1="-6" x2="46" y2="-28" stroke="#5c646b" stroke-width="2"/>')
        s.add('<polygon points="46,-28 60,-23 46,-18" fill="%s"/>' % C["red"])
    elif tier == 5:  # a river-view tower
        block(s, 0, 38, 56, 112, "#6f93c4", 7, 3, roof=C["gold"])
        water(s, 34, 150)
    elif tier == 6:  # a duplex in a fine estate
        ground(s, 130)
        sh.house(s, 0, -6, 0.78, wall="#ffffff", roof=C["navy_mid"])
        s.add('<circle cx="-52" cy="26" r="16" fill="#2fae62"/><circle cx="54" cy="28" r="13" fill="#2fae62"/>')
    elif tier == 7:  # a villa by the lake
        sh.house(s, -8, -12, 0.86, wall="#fff2d6", roof=C["red"])
        water(s, 36, 150)
        palm(s, 50, 36, 0.7)
    elif tier == 8:  # a CBD penthouse
        block(s, -34, 46, 34, 84, "#4a6f95", 6, 2)
        block(s, 34, 46, 30, 70, "#5a7fa5", 5, 2)
        block(s, 0, 46, 44, 118, "#2e4b6e", 8, 3, roof=C["gold"])
        s.add('<polygon points="-22,-72 0,-92 22,-72" fill="%s" stroke="%s" stroke-width="3"/>' % (C["gold"], C["gold_deep"]))
        s.add('<circle cx="0" cy="-96" r="5" fill="%s"/>' % C["gold_light"])
    elif tier == 9:  # a seaside manor
        water(s, 36, 150)
        s.add('<rect x="-60" y="-10" width="120" height="48" fill="#fff6e2" stroke="%s" stroke-width="3"/>' % C["brown"])
        s.add('<polygon points="-66,-8 0,-44 66,-8" fill="%s" stroke="%s" stroke-width="3"/>' % (C["teal"], shade(C["teal"], 0.6)))
        for cx in (-44, -22, 22, 44):
            s.add('<rect x="%s" y="-4" width="8" height="40" fill="#e8eef4" stroke="#6d7c8a" stroke-width="2"/>' % (cx - 4))
        s.add('<rect x="-10" y="10" width="20" height="28" fill="%s"/>' % C["gold"])
        palm(s, -64, 36, 0.6)
        palm(s, 66, 36, 0.6)
    else:  # a private island
        water(s, 20, 156)
        s.add('<ellipse cx="0" cy="24" rx="62" ry="16" fill="#f6dc9a" stroke="#c9a45a" stroke-width="3"/>')
        sh.house(s, -16, -6, 0.5, wall="#ffffff", roof=C["red"])
        palm(s, 26, 22, 0.9)
        s.add('<circle cx="50" cy="-46" r="14" fill="%s"/>' % C["gold_light"])


def wheel(s, x, y, r=13):
    s.add('<circle cx="%s" cy="%s" r="%s" fill="#24303a"/><circle cx="%s" cy="%s" r="%s" fill="#c8d2da"/>'
          % (x, y, r, x, y, r * 0.45))


def car_body(s, path, color, glass, wheels, r=13, badge=None):
    s.add('<ellipse cx="0" cy="40" rx="66" ry="7" fill="#000000" opacity="0.18"/>')
    s.add('<path d="%s" fill="%s" stroke="%s" stroke-width="3.5" stroke-linejoin="round"/>' % (path, color, shade(color, 0.5)))
    s.add('<path d="%s" fill="#cfeff7" stroke="%s" stroke-width="2.5"/>' % (glass, shade(color, 0.5)))
    for x in wheels:
        wheel(s, x, 28, r)
    if badge:
        s.add('<circle cx="8" cy="10" r="5" fill="%s" stroke="%s" stroke-width="1.5"/>' % (C["gold"], C["gold_deep"]))


SEDAN = "M-66 26 Q-68 6 -50 2 L-30 -18 Q-24 -24 -12 -24 L22 -24 Q34 -24 42 -14 L56 2 Q70 4 68 26 Z"
SEDAN_GLASS = "M-36 0 L-22 -16 L-2 -16 L-2 0 Z M6 0 L6 -16 L22 -16 Q30 -16 36 -8 L42 0 Z"
SUV = "M-64 28 L-64 0 Q-62 -8 -52 -8 L-40 -30 L36 -30 Q44 -30 50 -20 L58 -6 Q68 -4 66 28 Z"
SUV_GLASS = "M-40 -8 L-32 -24 L-4 -24 L-4 -8 Z M4 -8 L4 -24 L32 -24 L42 -8 Z"
LONG = "M-70 26 Q-72 8 -54 4 L-34 -14 Q-28 -20 -14 -20 L26 -20 Q38 -20 46 -10 L60 4 Q74 6 72 26 Z"
LONG_GLASS = "M-38 2 L-24 -12 L-2 -12 L-2 2 Z M6 2 L6 -12 L26 -12 Q34 -12 40 -4 L46 2 Z"
VAN = "M-64 28 L-64 -18 Q-64 -32 -48 -32 L30 -32 Q42 -32 50 -18 L62 2 Q70 4 68 28 Z"
VAN_GLASS = "M-54 -4 L-54 -24 L-20 -24 L-20 -4 Z M-12 -4 L-12 -24 L26 -24 Q34 -24 40 -12 L44 -4 Z"
SPORT = "M-70 26 Q-72 12 -56 8 L-28 -6 Q-16 -12 0 -12 L20 -12 Q34 -10 50 2 Q72 6 72 26 Z"
SPORT_GLASS = "M-24 4 L-10 -6 L6 -6 L6 4 Z M12 4 L12 -6 L20 -6 Q30 -4 40 4 Z"


def draw_car(s, tier):
    if tier == 1:  # a used e-bike
        s.add('<ellipse cx="0" cy="40" rx="50" ry="6" fill="#000000" opacity="0.18"/>')
        wheel(s, -34, 26, 15)
        wheel(s, 34, 26, 15)
        s.add('<path d="M-34 26 L-8 26 L14 -8 L34 26" stroke="%s" stroke-width="7" fill="none" stroke-linejoin="round"/>' % C["teal"])
        s.add('<rect x="-24" y="4" width="30" height="14" rx="5" fill="%s" stroke="%s" stroke-width="2"/>' % (C["green"], C["green_deep"]))
        s.add('<path d="M14 -8 L8 -24 L22 -26" stroke="#3b4550" stroke-width="5" fill="none" stroke-linecap="round"/>')
        s.add(rrect(-30, -6, 30, 8, 4, C["brown_deep"]))
        sh.bolt(s, -10, 11, 0.1)
    elif tier == 2:
        sh.g_open(s, 0, 0, 0.8)
        car_body(s, SEDAN, "#7fdc8c", SEDAN_GLASS, (-40, 40), 14)
        sh.g_close(s)
    elif tier == 3:
        car_body(s, SEDAN, "#5aa0e0", SEDAN_GLASS, (-40, 42))
    elif tier == 4:
        car_body(s, SUV, "#e08a3a", SUV_GLASS, (-40, 40), 15)
        s.add('<rect x="-40" y="-36" width="70" height="5" rx="2" fill="#3b4550"/>')
    elif tier == 5:
        car_body(s, LONG, "#2b3440", LONG_GLASS, (-44, 46), badge=True)
    elif tier == 6:
        car_body(s, VAN, "#e8eef4", VAN_GLASS, (-42, 44), 14, badge=True)
    elif tier == 7:
        car_body(s, LONG, "#a3abb4", LONG_GLASS, (-44, 46), badge=True)
        s.add('<circle cx="66" cy="-4" r="7" fill="none" stroke="%s" stroke-width="2.5"/>' % C["gold"])
    elif tier == 8:
        car_body(s, SPORT, "#1c6e4a", SPORT_GLASS, (-44, 46), 13, badge=True)
    elif tier == 9:
        car_body(s, SPORT, C["red"], SPORT_GLASS, (-44, 46), 13, badge=True)
        s.add('<path d="M-56 10 L60 10" stroke="%s" stroke-width="4"/>' % C["gold"])
        for x, y in ((-60, -28), (58, -34)):
            s.add('<path d="M%s %s l4 -10 l4 10 l10 4 l-10 4 l-4 10 l-4 -10 l-10 -4 z" fill="%s"/>' % (x, y, C["gold_light"]))
    else:  # a flying car
        sh.cloud(s, -30, 34, 0.45, "#ffffff", 0.9)
        sh.cloud(s, 34, 38, 0.4, "#ffffff", 0.9)
        s.add('<path d="M-20 -6 L-64 -26 L-56 -8 Z M20 -6 L64 -26 L56 -8 Z" fill="%s" stroke="%s" stroke-width="3"/>'
              % (C["gold"], C["gold_deep"]))
        sh.g_open(s, 0, -6, 0.9)
        car_body(s, SPORT, "#7a4ad0", SPORT_GLASS, (-44, 46), 12, badge=True)
        sh.g_close(s)


def draw_girl(s, tier):
    dresses = ["#5a8fd0", C["pink"], "#6d7780", "#ffffff", "#8a5ad0", "#ff7ab0", C["red"], C["gold"],
               "#e8c4f0", "#ff5c8a"]
    sh.girl(s, 0, -8, 0.72, dress=dresses[tier - 1])
    if tier == 1:  # factory cap
        s.add('<path d="M-24 -50 Q0 -66 24 -50 L30 -44 L-24 -44 Z" fill="#3f73b0" stroke="#254a75" stroke-width="2"/>')
    elif tier == 3 or tier == 5:  # glasses
        s.add('<g fill="none" stroke="#2b1d10" stroke-width="2.5"><circle cx="-8" cy="-20" r="7"/>'
              '<circle cx="8" cy="-20" r="7"/><path d="M-1 -20 h2"/></g>')
    if tier == 4:  # a book
        s.add(rrect(24, 20, 24, 30, 3, C["teal"], 'stroke="%s" stroke-width="2"' % shade(C["teal"], 0.6)))
    elif tier == 5:  # a mortarboard
        s.add('<polygon points="-30,-52 0,-64 30,-52 0,-40" fill="#2b1d10"/>')
        s.add('<path d="M24 -50 v14" stroke="%s" stroke-width="3"/>' % C["gold"])
    elif tier == 6:  # headset and microphone
        s.add('<path d="M-26 -22 Q-26 -60 0 -60 Q26 -60 26 -22" stroke="#2b3440" stroke-width="5" fill="none"/>')
        s.add('<rect x="-32" y="-28" width="10" height="16" rx="4" fill="#2b3440"/><rect x="22" y="-28" width="10" height="16" rx="4" fill="#2b3440"/>')
        s.add('<path d="M-27 -14 Q-20 2 -6 0" stroke="#2b3440" stroke-width="3" fill="none"/>')
    elif tier == 7:  # film-star sunglasses and a star
        s.add('<path d="M-18 -24 h14 v8 q-7 6 -14 0 z M4 -24 h14 v8 q-7 6 -14 0 z" fill="#1f242b"/>')
        s.add('<path d="M44 -40 l4 10 l10 0 l-8 7 l3 10 l-9 -6 l-9 6 l3 -10 l-8 -7 l10 0 z" fill="%s" stroke="%s" stroke-width="1.5"/>'
              % (C["gold_light"], C["gold_deep"]))
    elif tier == 8:  # a runway sparkle
        for x, y in ((-46, -30), (46, -10)):
            s.add('<path d="M%s %s l3 -9 l3 9 l9 3 l-9 3 l-3 9 l-3 -9 l-9 -3 z" fill="%s"/>' % (x, y, C["gold_light"]))
    elif tier == 9:  # pearls and a diamond
        for i in range(9):
            a = math.radians(200 + i * 17.5)
            s.add('<circle cx="%.1f" cy="%.1f" r="3.2" fill="#ffffff" stroke="#c8d2da" stroke-width="1"/>'
                  % (30 * math.cos(a) * -1 * -1, 18 + 10 * math.sin(a) * -1))
        s.add('<polygon points="40,-44 50,-54 60,-44 50,-30" fill="#cfeff7" stroke="#5fb8e0" stroke-width="2"/>')
    elif tier == 10:  # tiara and sash
        s.add('<path d="M-20 -56 L-14 -70 L-6 -58 L0 -74 L6 -58 L14 -70 L20 -56 Z" fill="%s" stroke="%s" stroke-width="2"/>'
              % (C["gold"], C["gold_deep"]))
        s.add('<path d="M-30 22 L30 46" stroke="#ffffff" stroke-width="8" opacity="0.9"/>')
    if tier >= 6:
        sh.heart(s, -52, 24, 0.34)


DRAW = {"fangzi": draw_house, "chezi": draw_car, "meizi": draw_girl}


# ---------------------------------------------------------------------------------------------
# the tier buttons, the ever-bought pictures and the share pictures

TILE_W, TILE_H = 440, 124
ICON_BOX = 128


def tier_tile(kind, tier, ever_bought):
    """A tier of the list: the drawing in a round window, the name, and room on the right for
    the price label. Tiers bought in any run turn gold with a ribbon."""
    s = Svg(TILE_W, TILE_H)
    if ever_bought:
        face = s.lin([(0, "#fff0c2"), (1, C["gold"])])
        edge = C["gold_deep"]
    else:
        face = s.lin([(0, "#fffaf0"), (1, C["cream_dark"])])
        edge = shade(C["gold_deep"], 1.2)
    s.add(rrect(4, 8, TILE_W - 8, TILE_H - 12, 16, "#000000", 'opacity="0.15"'))
    s.add(rrect(3, 3, TILE_W - 6, TILE_H - 10, 16, face, 'stroke="%s" stroke-width="3"' % edge))
    cx, cy = 12 + ICON_BOX / 2, (TILE_H - 7) / 2
    s.add('<circle cx="%s" cy="%s" r="52" fill="%s" stroke="%s" stroke-width="3"/>'
          % (cx, cy, s.lin([(0, "#dff3f1"), (1, "#9fd8d2")]), C["teal"]))
    s.add('<g clip-path="%s">' % s.clip('<circle cx="%s" cy="%s" r="51"/>' % (cx, cy)))
    sh.g_open(s, cx, cy, 0.66)
    DRAW[kind](s, tier)
    sh.g_close(s)
    s.add("</g>")
    # the tier number badge
    s.add('<circle cx="%s" cy="%s" r="16" fill="%s" stroke="%s" stroke-width="2.5"/>'
          % (cx - 44, cy - 40, C["teal"], C["navy_deep"]))
    s.text(cx - 44, cy - 33, str(tier), 20, "#ffffff")
    name = TIER_NAMES[kind][tier - 1]
    s.text(160, 48, name, {7: 24, 8: 22}.get(len(name), 28), C["ink"], anchor="start")
    s.text(160, 92, "当前价格", 20, C["brown"], anchor="start", weight="normal")
    if ever_bought:
        s.add('<path d="M%s 3 h74 l-12 18 l12 18 h-74 z" fill="%s" stroke="%s" stroke-width="2"/>'
              % (TILE_W - 100, C["red"], C["red_deep"]))
        s.text(TILE_W - 66, 29, "曾拥有", 18, "#ffffff")
    return s


def tier_drawing_badge(kind, tier, size):
    """The drawing alone on a round badge: the share pictures and the confirmation."""
    s = Svg(size, size)
    c = size / 2
    s.add('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="6"/>'
          % (c, c, c - 5, s.lin([(0, C["teal"]), (1, C["navy"])]), C["gold"]))
    s.add('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="2" opacity="0.7"/>'
          % (c, c, c - 13, C["gold_light"]))
    sh.stars(s, size * 0.2, size * 0.12, size * 0.6, size * 0.25, 6, seed=tier)
    s.add('<g clip-path="%s">' % s.clip('<circle cx="%s" cy="%s" r="%s"/>' % (c, c, c - 9)))
    sh.g_open(s, c, c * 0.92, size / 150)
    DRAW[kind](s, tier)
    sh.g_close(s)
    s.add("</g>")
    return s


def tier_pictures():
    for kind, (module, _, _) in LISTS.items():
        folder = "image/MainScene/%s/" % module
        for tier in range(1, 11):
            kit.render_svg(tier_tile(kind, tier, False), folder + "%s_%d.png" % (kind, tier))
            kit.render_svg(tier_tile(kind, tier, True), folder + "%s_L%d.png" % (kind, tier))
            kit.render_svg(tier_drawing_badge(kind, tier, 200), "image/MainScene/SharePic/%s200/%s_%d.png" % (kind, kind, tier))


def marks():
    # selection: a teal glow around the tile
    s = Svg(TILE_W + 12, TILE_H + 12)
    s.add(rrect(3, 3, TILE_W + 6, TILE_H + 6, 20, "none", 'stroke="%s" stroke-width="6"' % C["teal_light"]))
    s.add(rrect(7, 7, TILE_W - 2, TILE_H - 2, 17, "none", 'stroke="#ffffff" stroke-width="2" opacity="0.8"'))
    kit.render_svg(s, YEWU + "mark_xuanzhong.png")
    # bought in this run: a red stamp
    kit.render_svg(stamp("本年已购", C["red"], C["red_deep"]), YEWU + "mark_yimai.png")
    # done in this run: a green stamp
    kit.render_svg(stamp("已体验", C["green"], C["green_deep"]), YEWU + "mark_yiwan.png")


def stamp(text, color, deep):
    s = Svg(96, 96)
    s.add('<g transform="rotate(-14 48 48)">')
    s.add('<circle cx="48" cy="48" r="42" fill="#ffffff" opacity="0.85" stroke="%s" stroke-width="5"/>' % color)
    s.add('<circle cx="48" cy="48" r="34" fill="none" stroke="%s" stroke-width="2"/>' % deep)
    s.text(48, 56, text, 20 if len(text) > 3 else 24, color, stroke="#ffffff", stroke_w=2)
    s.add("</g>")
    return s


# ---------------------------------------------------------------------------------------------
# layouts

def close_button():
    return {"normal": COMMON + "btn_guanbi.png", "pressed": COMMON + "btn_guanbi_pressed.png"}


def kit_button(name):
    return {"normal": COMMON + name + ".png", "pressed": COMMON + name + "_pressed.png"}


def list_layout(kind, buttons):
    module, title, _ = LISTS[kind]
    w, h = PANEL_W, 820
    bg = panel(w, h)
    inner_h = 10 * (TILE_H + 8) + 8
    tiles = []
    for tier in range(1, 11):
        y = inner_h - 8 - (TILE_H + 8) * (tier - 1) - TILE_H / 2
        tiles.append(button("Button_L%d" % tier, (TILE_W / 2 + 6, y), (TILE_W, TILE_H),
                            {"normal": "image/MainScene/%s/%s_%d.png" % (module, kind, tier),
                             "pressed": "image/MainScene/%s/%s_%d.png" % (module, kind, tier)}, children=[
            label("Label_price%d" % tier, (TILE_W - 20, 34), "", 32, C["white"], align="right", font=GOLD_FONT),
            image("Image_buy_mark_L%d" % tier, (118, 42), (96, 96), YEWU + "mark_yimai.png", visible=False, scale=0.8),
        ]))
        tiles.append(image("Image_xuanzhong%d" % tier, (TILE_W / 2 + 6, y + 3), (TILE_W + 12, TILE_H + 12),
                           YEWU + "mark_xuanzhong.png", visible=False))
    children = [
        kit.dim_panel(),
        image("Image_1", (360, 480), (w, h), bg, children=[
            label("Label_biaoti", (w / 2, h - 51), title, 30, C["white"]),
            node("ScrollView", "ScrollView_13", (w / 2, 450), (TILE_W + 12, 560), inner=[TILE_W + 12, inner_h],
                 direction="vertical", children=tiles),
            label("Label_total_caption", (w / 2, 142), "你的总资金", 22, C["ink"]),
            label("total_money", (w / 2, 112), "", 26, C["brown"]),
            button("Button_goumai", (w / 2, 58), (220, 84), buttons[kind]),
        ]),
        button("Button_likai", (590, 900), (72, 72), close_button()),
    ]
    kit.write_json("image/UI_json/%s/%s.json" % (module, module), layout(children))


def confirmation_pictures():
    folder = "image/MainScene/QuedingDialog/"
    s = Svg(200, 150)
    s.add(rrect(4, 4, 192, 142, 16, s.lin([(0, "#dff3f1"), (1, "#9fd8d2")]), 'stroke="%s" stroke-width="3"' % C["teal"]))
    sh.house(s, 70, 70, 0.62, roof=C["red"])
    sh.car(s, 124, 112, 0.5, body=C["gold"])
    sh.coin_stack(s, 170, 120, 4, 0.7)
    kit.render_svg(s, folder + "dialog_goumai.png")
    s = Svg(200, 150)
    s.add(rrect(4, 4, 192, 142, 16, s.lin([(0, "#ffe6ef"), (1, "#ffb3c8")]), 'stroke="%s" stroke-width="3"' % C["red"]))
    sh.girl(s, 100, 84, 0.72, dress=C["pink"])
    sh.heart(s, 40, 46, 0.5)
    sh.heart(s, 162, 40, 0.38)
    sh.heart(s, 158, 104, 0.3)
    kit.render_svg(s, folder + "dialog_4_zhai_ai_quedingyuehui.png")


def confirm_layout(module, w, h, with_picture):
    bg = panel(w, h)
    body = [label("Label_tishi", (w / 2, h - 51), "确认", 30, C["white"])]
    if with_picture:
        body += [
            image("Image_1", (w / 2, h - 170), (200, 150), "image/MainScene/QuedingDialog/dialog_goumai.png"),
            label("Label_queding", (w / 2, 200), "你确定要购买", 26, C["ink"]),
            label("Label_item_name", (w / 2, 158), "", 30, C["red_deep"]),
        ]
    else:
        body += [label("Label_error", (w / 2, h / 2 + 20), "", 26, C["ink"], box=(w - 80, 120))]
    body += [
        button("Button_queding", (w / 2 - 120, 70), (220, 84), kit_button("btn_queding")),
        button("Button_quxiao", (w / 2 + 120, 70), (220, 84), kit_button("btn_quxiao")),
    ]
    kit.write_json("image/UI_json/%s/%s.json" % (module, module),
                   layout([kit.dim_panel(), image("Image_bg", (360, 480), (w, h), bg, children=body)]))


# ---------------------------------------------------------------------------------------------
# leisure

def mic(s):
    s.add('<path d="M-8 -4 L-30 40" stroke="#3b4550" stroke-width="10" stroke-linecap="round"/>')
    s.add('<circle cx="0" cy="-20" r="20" fill="#c8d2da" stroke="#5c646b" stroke-width="3"/>')
    s.add('<path d="M-14 -28 h28 M-16 -18 h32 M-12 -8 h24" stroke="#8a949e" stroke-width="2"/>')
    for x, y in ((26, -40), (36, -16)):
        s.add('<text x="%s" y="%s" font-size="22" fill="%s" font-family="%s">♪</text>' % (x, y, C["red"], kit.FONT))


def dumbbell(s):
    s.add('<rect x="-36" y="-5" width="72" height="10" fill="#8a949e"/>')
    for x in (-44, -32, 24, 36):
        s.add(rrect(x, -24, 10, 48, 3, "#3b4550"))


def concert(s):
    s.add('<polygon points="-50,40 50,40 36,16 -36,16" fill="#5a3a8a"/>')
    for x, c in ((-34, C["gold_light"]), (0, "#ff7ab0"), (34, "#7fc8f0")):
        s.add('<polygon points="%s,-44 %s,16 %s,16" fill="%s" opacity="0.5"/>' % (x, x - 18, x + 18, c))
    s.add('<circle cx="0" cy="0" r="9" fill="#2b1d10"/><rect x="-6" y="8" width="12" height="10" fill="#2b1d10"/>')


def sauna(s):
    s.add(rrect(-34, 4, 68, 34, 6, "#c9a45a", 'stroke="%s" stroke-width="3"' % C["brown"]))
    for x in (-18, 0, 18):
        s.add('<path d="M%s 0 q-8 -12 0 -22 q8 -10 0 -22" stroke="#ffffff" stroke-width="5" fill="none" '
              'stroke-linecap="round" opacity="0.9"/>' % x)


def golf(s):
    s.add('<ellipse cx="0" cy="34" rx="46" ry="10" fill="#2fae62"/>')
    s.add('<line x1="10" y1="34" x2="10" y2="-40" stroke="#5c646b" stroke-width="3"/>')
    s.add('<polygon points="10,-40 40,-30 10,-20" fill="%s"/>' % C["red"])
    s.add('<circle cx="-20" cy="26" r="7" fill="#ffffff" stroke="#a3abb4" stroke-width="2"/>')


def disco(s):
    s.add('<line x1="0" y1="-46" x2="0" y2="-28" stroke="#5c646b" stroke-width="3"/>')
    s.add('<circle cx="0" cy="0" r="28" fill="#c8d2da" stroke="#5c646b" stroke-width="3"/>')
    for i in range(-2, 3):
        s.add('<line x1="-28" y1="%s" x2="28" y2="%s" stroke="#8a949e" stroke-width="1.5"/>' % (i * 11, i * 11))
        s.add('<line x1="%s" y1="-28" x2="%s" y2="28" stroke="#8a949e" stroke-width="1.5"/>' % (i * 11, i * 11))
    for x, y, c in ((-40, 30, "#ff7ab0"), (40, 26, "#7fc8f0"), (36, -30, C["gold_light"])):
        s.add('<circle cx="%s" cy="%s" r="5" fill="%s"/>' % (x, y, c))


def maldives(s):
    water(s, 20, 130)
    s.add('<rect x="-30" y="-8" width="36" height="24" fill="#d9a45a" stroke="%s" stroke-width="2"/>' % C["brown"])
    s.add('<polygon points="-36,-6 -12,-24 12,-6" fill="#c9a45a" stroke="%s" stroke-width="2"/>' % C["brown"])
    palm(s, 30, 24, 0.7)
    s.add('<circle cx="-34" cy="-38" r="10" fill="%s"/>' % C["gold_light"])


def india(s):
    s.add('<rect x="-40" y="10" width="80" height="30" fill="#fff6e2" stroke="%s" stroke-width="2"/>' % C["brown"])
    s.add('<path d="M-24 10 Q-24 -30 0 -40 Q24 -30 24 10 Z" fill="#fff6e2" stroke="%s" stroke-width="2"/>' % C["brown"])
    s.add('<line x1="0" y1="-40" x2="0" y2="-52" stroke="%s" stroke-width="3"/>' % C["gold_deep"])
    for x in (-36, 36):
        s.add('<rect x="%s" y="-22" width="6" height="32" fill="#fff6e2" stroke="%s" stroke-width="2"/>' % (x - 3, C["brown"]))
    s.add('<rect x="-8" y="20" width="16" height="20" fill="%s"/>' % C["gold"])


def paris(s):
    s.add('<path d="M0 -50 L-8 -10 L-30 40 M0 -50 L8 -10 L30 40 M-8 -10 h16 M-18 14 h36" stroke="#6d5a3a" '
          'stroke-width="5" fill="none" stroke-linejoin="round"/>')
    s.add('<path d="M-16 40 Q0 18 16 40" stroke="#6d5a3a" stroke-width="5" fill="none"/>')
    sh.heart(s, 34, -26, 0.3)


ACTIVITIES = [("KTV", mic), ("健身", dumbbell), ("演唱会", concert), ("桑拿", sauna), ("高尔夫", golf),
              ("夜店", disco), ("马尔代夫", maldives), ("印度朝圣", india), ("巴黎旅游", paris)]
COSTS = [1000, 2000, 3000, 5000, 6000, 7000, 20000, 30000, 50000]
ACT_W, ACT_H = 150, 176


def activity_picture(i, pressed):
    name, draw = ACTIVITIES[i]
    s = Svg(ACT_W, ACT_H)
    shift = kit.PRESS_SHIFT if pressed else 0
    group = i // 3
    tops = [("#dff3f1", "#9fd8d2"), ("#ffe9c2", "#f5c46a"), ("#ffe0ea", "#f59ab8")][group]
    s.add(rrect(4, 10, ACT_W - 8, ACT_H - 14, 16, shade(tops[1], 0.6)))
    face = s.lin([(0, shade(tops[0], 0.9 if pressed else 1)), (1, shade(tops[1], 0.88 if pressed else 1))])
    s.add(rrect(4, 4 + shift, ACT_W - 8, ACT_H - 14, 16, face, 'stroke="%s" stroke-width="3"' % shade(tops[1], 0.5)))
    s.add('<circle cx="%s" cy="%s" r="44" fill="#ffffff" opacity="0.6"/>' % (ACT_W / 2, 66 + shift))
    sh.g_open(s, ACT_W / 2, 66 + shift, 0.9)
    draw(s)
    sh.g_close(s)
    s.text(ACT_W / 2, 138 + shift, name, 24, "#ffffff", stroke=shade(tops[1], 0.45), stroke_w=4)
    return s


def leisure():
    paths = []
    for i in range(9):
        stem = YEWU + "yule_%d" % (i + 1)
        kit.render_svg(activity_picture(i, False), stem + ".png")
        kit.render_svg(activity_picture(i, True), stem + "_pressed.png")
        paths.append({"normal": stem + ".png", "pressed": stem + "_pressed.png"})
    w, h = PANEL_W, 800
    bg = panel(w, h)
    body = [label("Label_biaoti", (w / 2, h - 51), "休闲娱乐", 30, C["white"]),
            label("Label_tip", (w / 2, h - 112), "每项娱乐每年只能体验1次", 22, C["ink"]),
            button("Button_guanbi", (w - 44, h - 44), (72, 72), close_button())]
    for i in range(9):
        row, col = i // 3, i % 3
        x, y = 96 + col * 164, h - 250 - row * 206
        body.append(button("Button_add%d_b%d" % (row + 1, col + 1), (x, y), (ACT_W, ACT_H), paths[i],
                           swallow=False, children=[
            image("Image_yiwan_mark%d" % (i + 1), (ACT_W - 30, ACT_H - 34), (96, 96), YEWU + "mark_yiwan.png",
                  visible=False, scale=0.7)]))
        body.append(label("Label_cost%d" % (i + 1), (x, y - ACT_H / 2 - 14), "¥%d" % COSTS[i], 22, C["brown"]))
    kit.write_json("image/UI_json/YuleDialog/YuleDialog.json",
                   layout([kit.dim_panel(), image("Image_bg", (360, 480), (w, h), bg, children=body)]))


# ---------------------------------------------------------------------------------------------
# holds and investment

def crate(s, x, y, k, color, star=False, crown=False):
    sh.g_open(s, x, y, k)
    s.add(rrect(-26, -22, 52, 44, 5, color, 'stroke="%s" stroke-width="3"' % shade(color, 0.5)))
    s.add('<path d="M-26 -6 h52 M-26 8 h52 M-10 -22 v44 M10 -22 v44" stroke="%s" stroke-width="2.5"/>' % shade(color, 0.6))
    if star:
        s.add('<path d="M0 -14 l4 9 l10 1 l-7 7 l2 10 l-9 -5 l-9 5 l2 -10 l-7 -7 l10 -1 z" fill="%s" stroke="%s" '
              'stroke-width="1.5"/>' % (C["gold_light"], C["gold_deep"]))
    if crown:
        s.add('<path d="M-16 -24 L-12 -38 L-4 -28 L0 -42 L4 -28 L12 -38 L16 -24 Z" fill="%s" stroke="%s" '
              'stroke-width="2"/>' % (C["gold"], C["gold_deep"]))
    sh.g_close(s)


def icon(rel, draw, size=84):
    s = Svg(size, size)
    s.add('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="3"/>'
          % (size / 2, size / 2, size / 2 - 3, s.lin([(0, "#dff3f1"), (1, "#9fd8d2")]), C["teal"]))
    sh.g_open(s, size / 2, size / 2, size / 84)
    draw(s)
    sh.g_close(s)
    kit.render_svg(s, rel)
    return rel


def help_icon(s, cx, cy, k, fill, stroke):
    s.text(cx, cy + 14, "?", 40, fill, stroke=stroke, stroke_w=4)


def hold_panel():
    icons = [
        icon(YEWU + "icon_jiben.png", lambda s: crate(s, 0, 2, 0.9, "#c9a45a")),
        icon(YEWU + "icon_dulvar.png", lambda s: crate(s, 0, 2, 0.9, "#d9a45a", star=True)),
        icon(YEWU + "icon_tuhao.png", lambda s: crate(s, 0, 6, 0.8, C["gold"], crown=True)),
        icon(YEWU + "icon_suoyou.png", lambda s: (crate(s, -12, 10, 0.55, "#c9a45a"), crate(s, 14, 10, 0.55, "#d9a45a"),
                                                 crate(s, 1, -14, 0.55, C["gold"]))),
    ]
    ops = {}
    for name, caption, style in (("zuyong", "租用", "teal"), ("yongjiu_goumai", "永久购买", "gold"),
                                 ("chuzu", "出租", "green"), ("maichu", "永久卖出", "red")):
        ops[name] = kit.make_button_set(YEWU + "btn_" + name, 210, 76, style, caption, font_size=30, disabled=False)
    helpb = kit.make_button_set(YEWU + "btn_help", 72, 72, "teal", icon=help_icon, radius=30, disabled=False)
    w, h = PANEL_W, 720
    bg = panel(w, h)
    rows = [("基本货仓", "每年100个，另加本年租用", "Label_jiben_huocang_num"),
            ("勤攒货仓", "永久拥有，最多100个", "Label_dulvar_huocang_num"),
            ("土豪货仓", "尊贵的永久货仓", "Label_tuhao_huocang_num"),
            ("所有货仓", "本年可用的全部货仓", "Label_suoyou_huocang_num")]
    body = [label("Label_biaoti", (w / 2, h - 51), "货仓中介", 30, C["white"]),
            button("Button_help", (52, h - 44), (72, 72), helpb),
            button("Button_guanbi", (w - 44, h - 44), (72, 72), close_button())]
    for i, (caption, note, name) in enumerate(rows):
        y = h - 140 - i * 96
        body += [image("Image_row%d" % (i + 1), (w / 2, y), (w - 60, 86), YEWU + "row_460x86.png"),
                 image("Image_icon%d" % (i + 1), (74, y), (70, 70), icons[i], scale=0.84),
                 label("Label_caption%d" % (i + 1), (124, y + 14), caption, 26, C["ink"], align="left"),
                 label("Label_note%d" % (i + 1), (124, y - 18), note, 18, C["brown"], align="left"),
                 label(name, (w - 50, y), "", 30, C["brown"], align="right")]
    for i, name in enumerate(("zuyong", "yongjiu_goumai", "chuzu", "maichu")):
        x, y = w / 2 + (-118 if i % 2 == 0 else 118), 186 - (i // 2) * 96
        body.append(button("Button_" + name, (x, y), (210, 76), ops[name]))
    kit.write_json("image/UI_json/KucunDialog/KucunDialog.json",
                   layout([kit.dim_panel(), image("Image_bg", (360, 480), (w, h), bg, children=body)]))
    return helpb


def row_picture():
    s = Svg(460, 86)
    s.add(rrect(2, 2, 456, 82, 16, "#ffffff", 'opacity="0.7" stroke="%s" stroke-width="2"' % shade(C["gold_deep"], 1.3)))
    kit.render_svg(s, YEWU + "row_460x86.png")


def count_dialog(module):
    w, h = PANEL_W, 400
    bg = panel(w, h)
    field = Svg(124, 56)
    field.add(rrect(2, 2, 120, 52, 14, "#ffffff", 'stroke="%s" stroke-width="3"' % C["gold_deep"]))
    kit.render_svg(field, YEWU + "field_124x56.png")
    # the entry box lies 20 left of and 20 above the screen centre: (340, 500) in the layout,
    # (240, 220) in the box
    ex, ey = w / 2 - 20, h / 2 + 20
    body = [label("Label_kucun_caozuo", (w / 2, h - 51), "", 30, C["white"]),
            label("Label_tip", (w / 2, h - 112), "请输入货仓数量", 22, C["brown"]),
            label("Label_shuliang", (ex - 110, ey), "数量", 26, C["ink"]),
            image("Image_field", (ex, ey), (124, 56), YEWU + "field_124x56.png"),
            image("TextField_input", (ex, ey), (100, 40), "image/MainScene/BuyItemsDialog/wuhuo_button_bg.png"),
            label("Label_ge", (ex + 90, ey), "个", 26, C["ink"]),
            label("Label_deshi_neirong", (w / 2, 150), "", 26, C["red_deep"], box=(w - 60, 44)),
            button("Button_queding", (w / 2 - 120, 70), (220, 84), kit_button("btn_queding")),
            button("Button_quxiao", (w / 2 + 120, 70), (220, 84), kit_button("btn_quxiao"))]
    kit.write_json("image/UI_json/%s/%s.json" % (module, module),
                   layout([kit.dim_panel(), image("Image_bg", (360, 480), (w, h), bg, children=body)]))


def help_page(module, title, paragraphs, art):
    w, h = PANEL_W, 760
    bg = panel(w, h)
    body = [label("Label_biaoti", (w / 2, h - 51), title, 30, C["white"]),
            image("Image_art", (w / 2, h - 170), (300, 130), art),
            button("Button_guanbi", (w - 44, h - 44), (72, 72), close_button())]
    y = h - 270
    for i, (head, text, lines) in enumerate(paragraphs):
        body.append(label("Label_head%d" % (i + 1), (40, y), head, 24, C["teal"], align="left"))
        body.append(label("Label_text%d" % (i + 1), (w / 2, y - 18 - lines * 16), text, 21, C["ink"], align="left",
                          box=(w - 80, lines * 32)))
        y -= 44 + lines * 32
    kit.write_json("image/UI_json/%s/%s.json" % (module, module),
                   layout([kit.dim_panel(), image("Image_bg", (360, 480), (w, h), bg, children=body)]))


def hold_help_art():
    s = Svg(300, 130)
    s.add(rrect(2, 2, 296, 126, 16, s.lin([(0, C["navy_mid"]), (1, C["navy"])]), 'stroke="%s" stroke-width="3"' % C["gold"]))
    s.add('<g clip-path="%s">' % s.clip(rrect(4, 4, 292, 122, 14, "#000")))
    sh.skyline(s, 6, 126, 288, seed=8, lit=0.4, min_h=40, max_h=90)
    s.add("</g>")
    for i, (c, kw) in enumerate((("#c9a45a", {}), ("#d9a45a", {"star": True}), (C["gold"], {"crown": True}))):
        crate(s, 80 + i * 70, 84, 1.0, c, **kw)
    kit.render_svg(s, YEWU + "help_kucun.png")
    return YEWU + "help_kucun.png"


def money_help_art():
    s = Svg(300, 130)
    s.add(rrect(2, 2, 296, 126, 16, s.lin([(0, C["navy_mid"]), (1, C["navy"])]), 'stroke="%s" stroke-width="3"' % C["gold"]))
    sh.bank(s, 70, 74, 0.6)
    sh.candles(s, 130, 24, 80, 80, [(0.2, 0.5), (0.5, 0.4), (0.4, 0.7), (0.7, 0.6), (0.6, 0.9)])
    sh.coin_stack(s, 250, 110, 5, 0.9)
    kit.render_svg(s, YEWU + "help_licai.png")
    return YEWU + "help_licai.png"


def licai_panel(helpb):
    icons = [
        icon(YEWU + "icon_yinhang.png", lambda s: sh.bank(s, 0, 6, 0.42)),
        icon(YEWU + "icon_p2p.png", lambda s: (sh.smartphone(s, -10, 4, 0.42), sh.coin(s, 16, 16, 0.6))),
        icon(YEWU + "icon_gupiao.png", lambda s: sh.candles(s, -28, -26, 56, 52,
                                                           [(0.2, 0.5), (0.5, 0.35), (0.35, 0.7), (0.7, 0.9)])),
    ]
    cun = kit.make_button_set(YEWU + "btn_cun", 150, 64, "gold", "全部存入", font_size=24, disabled=False)
    qu = kit.make_button_set(YEWU + "btn_qu", 150, 64, "teal", "全部取出", font_size=24, disabled=False)
    w, h = PANEL_W, 700
    bg = panel(w, h)
    body = [label("Label_biaoti", (w / 2, h - 51), "投资理财", 30, C["white"]),
            button("Button_help", (52, h - 44), (72, 72), helpb),
            button("Button_guanbi", (w - 44, h - 44), (72, 72), close_button()),
            label("Label_tip", (w / 2, h - 110), "所有资金只能投入一种理财方式", 22, C["ink"])]
    kinds = [("yinhang", "银行存款", "稳赚小利"), ("P2P", "P2P借贷", "收益较高，偶有跑路"), ("gupiao", "股票", "大涨大跌，胆大者玩")]
    for i, (key, caption, note) in enumerate(kinds):
        y = h - 220 - i * 170
        body += [image("Image_card%d" % (i + 1), (w / 2, y), (w - 60, 150), YEWU + "card_460x150.png"),
                 image("Image_icon%d" % (i + 1), (80, y + 26), (84, 84), icons[i]),
                 label("Label_caption%d" % (i + 1), (134, y + 44), caption, 26, C["ink"], align="left"),
                 label("Label_note%d" % (i + 1), (134, y + 10), note, 18, C["brown"], align="left"),
                 label("Label_%s_money" % key, (w - 50, y + 30), "0", 32, C["white"], align="right", font=GOLD_FONT),
                 button("Button_%s_cun" % key, (w / 2 - 86, y - 38), (150, 64), cun),
                 button("Button_%s_qu" % key, (w / 2 + 86, y - 38), (150, 64), qu)]
    kit.write_json("image/UI_json/LicaiDialog/LicaiDialog.json",
                   layout([kit.dim_panel(), image("Image_bg", (360, 480), (w, h), bg, children=body)]))


def card_picture():
    s = Svg(460, 150)
    s.add(rrect(2, 2, 456, 146, 16, "#ffffff", 'opacity="0.7" stroke="%s" stroke-width="2"' % shade(C["gold_deep"], 1.3)))
    kit.render_svg(s, YEWU + "card_460x150.png")


def main():
    buttons = {kind: kit.make_button_set(YEWU + "btn_%s" % ("yuehui" if kind == "meizi" else "goumai"), 220, 84,
                                         "gold", caption, disabled=False)
               for kind, (_, _, caption) in LISTS.items()}
    tier_pictures()
    marks()
    for kind in LISTS:
        list_layout(kind, buttons)
    confirmation_pictures()
    confirm_layout("QuedingDialog", PANEL_W, 480, True)
    confirm_layout("QuedingxiaofeiDialog", PANEL_W, 340, False)
    leisure()
    row_picture()
    card_picture()
    helpb = hold_panel()
    for module in ("ShuruDialog", "ZushouDialog"):
        count_dialog(module)
    help_page("KucunHelpDialog", "货仓说明", [
        ("基本货仓", "每年开始时有100个基本货仓。租用的货仓每个1万元，只在本年有效。", 2),
        ("勤攒货仓", "每个100万元永久购买，最多100个，以后每年都能用。", 2),
        ("土豪货仓", "尊贵玩家专享的永久货仓，和勤攒货仓一样每年都能用。", 2),
        ("出租与卖出", "空闲的勤攒货仓和土豪货仓可以出租（每个0.5万元，年末收回）或永久卖出（每个50万元）。先出租或卖出勤攒货仓。", 3),
    ], hold_help_art())
    licai_panel(helpb)
    help_page("LicaiHelpDialog", "理财说明", [
        ("全部投入", "按下“全部存入”，你的现金和已有的存款会全部投入这种理财方式；按下“全部取出”，全部变回现金。", 3),
        ("每周涨跌", "银行存款收益稳定；P2P借贷收益较高，但可能跑路；股票每周大涨大跌。", 2),
        ("自动支付", "买东西时先用现金，现金不够时自动从存款中扣除。", 2),
    ], money_help_art())


if __name__ == "__main__":
    main()
