"""The eight goods, drawn as SVG groups in a 200 x 200 box, and their market and warehouse
pictures. The drawings are reused by the market news pictures."""
import kit
from kit import C, Svg, rrect

# number -> (picture stem, short description used in the README)
GOODS = {
    1: ("1_feicui_baoshi", "green faceted jade gem on a gold ring"),
    2: ("2_qingdao_daxia", "big orange prawn on a blue plate"),
    3: ("3_wumai_kouzhao", "white smog mask in front of grey haze"),
    4: ("4_zhushui_zhurou", "block of layered pork belly with a water syringe"),
    5: ("5_diandong_qiche", "small teal electric car with a lightning bolt"),
    6: ("6_jinbo_jiu", "white liquor bottle with red label and gold flakes"),
    7: ("7_jinkou_matong", "white imported toilet with sparkles"),
    8: ("8_shuiguo_shouji", "black smartphone showing a cherry"),
}


def sparkle(s, x, y, r, fill="#ffffff", opacity=1):
    s.add('<path d="M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" fill="%s" opacity="%s"/>'
          % (x, y - r, x + r * 0.15, y - r * 0.15, x + r, y, x + r * 0.15, y + r * 0.15, x, y + r,
             x - r * 0.15, y + r * 0.15, x - r, y, x - r * 0.15, y - r * 0.15, x, y - r, fill, opacity))


def gem(s):
    g = s.lin([(0, "#9af2c0"), (1, "#138a52")])
    s.add('<ellipse cx="100" cy="172" rx="52" ry="12" fill="%s" stroke="%s" stroke-width="3"/>'
          % (s.lin([(0, C["gold_light"]), (1, C["gold_deep"])]), C["gold_deep"]))
    s.add('<ellipse cx="100" cy="168" rx="30" ry="6" fill="#8a5208" opacity="0.5"/>')
    # crown and pavilion
    s.add('<polygon points="68,48 132,48 164,82 100,166 36,82" fill="%s" stroke="#0c5a35" stroke-width="4" '
          'stroke-linejoin="round"/>' % g)
    s.add('<polygon points="68,48 132,48 122,82 78,82" fill="#b8ffd8" opacity="0.75"/>')
    s.add('<polygon points="36,82 78,82 100,166" fill="#1fa866" opacity="0.9"/>')
    s.add('<polygon points="164,82 122,82 100,166" fill="#0f7a47" opacity="0.9"/>')
    s.add('<polygon points="78,82 122,82 100,166" fill="#3fd08a" opacity="0.9"/>')
    s.add('<polygon points="68,48 78,82 36,82" fill="#6fe0a6"/>')
    s.add('<polygon points="132,48 122,82 164,82" fill="#27b772"/>')
    s.add('<polyline points="68,48 132,48 164,82 100,166 36,82 68,48" fill="none" stroke="#0c5a35" '
          'stroke-width="4" stroke-linejoin="round"/>')
    sparkle(s, 84, 60, 12)
    sparkle(s, 150, 40, 9, C["gold_light"])
    sparkle(s, 44, 140, 7, C["gold_light"])


def prawn(s):
    s.add('<ellipse cx="100" cy="160" rx="84" ry="24" fill="#e8f4fb" stroke="#3b7fb8" stroke-width="4"/>')
    s.add('<ellipse cx="100" cy="156" rx="64" ry="14" fill="#cfe6f5"/>')
    body = s.lin([(0, "#ffb071"), (1, "#e2482c")], 0, 0, 1, 1)
    # antennae
    s.add('<path d="M150 62 Q185 20 196 30" stroke="#c0391f" stroke-width="3" fill="none"/>')
    s.add('<path d="M146 58 Q160 8 180 6" stroke="#c0391f" stroke-width="3" fill="none"/>')
    # curled body as a thick arc
    s.add('<path d="M148 72 C150 128 108 158 62 138" stroke="#a8301a" stroke-width="48" fill="none" '
          'stroke-linecap="round"/>')
    s.add('<path d="M148 72 C150 128 108 158 62 138" stroke="%s" stroke-width="40" fill="none" '
          'stroke-linecap="round"/>' % body)
    for t in (0.22, 0.4, 0.58, 0.76):
        # segment lines across the arc (points sampled from the curve)
        x, y = _bez((148, 72), (150, 128), (108, 158), (62, 138), t)
        x2, y2 = _bez((148, 72), (150, 128), (108, 158), (62, 138), t + 0.02)
        nx, ny = -(y2 - y), (x2 - x)
        n = (nx * nx + ny * ny) ** 0.5 or 1
        nx, ny = nx / n * 19, ny / n * 19
        s.add('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="#b8381c" stroke-width="3" '
              'stroke-linecap="round"/>' % (x - nx, y - ny, x + nx, y + ny))
    # tail fan
    s.add('<path d="M62 138 L28 116 L36 140 L24 158 Z" fill="#ff7a4a" stroke="#a8301a" stroke-width="4" '
          'stroke-linejoin="round"/>')
    # head
    s.add('<ellipse cx="150" cy="70" rx="26" ry="22" fill="%s" stroke="#a8301a" stroke-width="4"/>' % body)
    s.add('<circle cx="160" cy="62" r="5" fill="#2b1d10"/><circle cx="161.5" cy="60.5" r="1.6" fill="#fff"/>')
    s.add('<path d="M120 84 Q140 100 130 110 M126 96 Q140 112 124 124" stroke="#c0391f" stroke-width="3" '
          'fill="none"/>')
    s.add('<path d="M132 64 Q126 90 146 104" stroke="#ffd2b0" stroke-width="5" fill="none" '
          'stroke-linecap="round" opacity="0.7"/>')


def _bez(p0, p1, p2, p3, t):
    u = 1 - t
    return (u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
            u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1])


def mask(s):
    haze = "#9aa4ad"
    for cx, cy, r, op in [(46, 70, 34, 0.55), (92, 50, 40, 0.5), (150, 66, 36, 0.55), (170, 120, 26, 0.4),
                          (30, 124, 26, 0.4)]:
        s.add('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="%s"/>' % (cx, cy, r, haze, op))
    # ear loops
    s.add('<path d="M44 86 C4 80 4 150 46 142" stroke="#7fa6c4" stroke-width="6" fill="none"/>')
    s.add('<path d="M156 86 C196 80 196 150 154 142" stroke="#7fa6c4" stroke-width="6" fill="none"/>')
    face = s.lin([(0, "#ffffff"), (1, "#d8e8f4")])
    s.add('<path d="M40 82 Q100 58 160 82 L162 140 Q100 176 38 140 Z" fill="%s" stroke="#5b88ad" '
          'stroke-width="4" stroke-linejoin="round"/>' % face)
    for y in (98, 114, 130):
        s.add('<path d="M44 %s Q100 %s 156 %s" stroke="#9cbad3" stroke-width="4" fill="none"/>' % (y, y - 14, y))
    s.add('<rect x="92" y="70" width="16" height="8" rx="3" fill="#9cbad3"/>')
    s.add('<circle cx="150" cy="160" r="14" fill="#6fbf73"/><path d="M143 160 l5 5 l9 -10" stroke="#fff" '
          'stroke-width="4" fill="none" stroke-linecap="round"/>')


def pork(s):
    s.add('<ellipse cx="96" cy="170" rx="82" ry="12" fill="#000" opacity="0.15"/>')
    # a block of pork belly: top face, front face in layers, side face
    s.add('<polygon points="20,92 140,92 178,70 58,70" fill="#f7c9a4" stroke="#9c4a2f" stroke-width="4" '
          'stroke-linejoin="round"/>')
    layers = [(92, 104, "#e9a77e"), (104, 118, "#fff3ec"), (118, 134, "#e0566c"), (134, 142, "#fff3ec"),
              (142, 166, "#c9405a")]
    for y0, y1, col in layers:
        s.add('<path d="M20 %s L140 %s L140 %s Q80 %s 20 %s Z" fill="%s"/>' % (y0, y0, y1, y1 + 3, y1, col))
    s.add('<polygon points="140,92 178,70 178,142 140,166" fill="#b8384f" stroke="#7a2033" stroke-width="4" '
          'stroke-linejoin="round"/>')
    s.add('<polygon points="140,92 178,70 178,80 140,104" fill="#d98a62"/>')
    s.add('<path d="M20 92 L140 92 L140 166 L20 166 Z" fill="none" stroke="#7a2033" stroke-width="4" '
          'stroke-linejoin="round"/>')
    s.add('<path d="M30 126 Q60 120 90 128" stroke="#ff9aa8" stroke-width="4" fill="none" opacity="0.8"/>')
    # syringe stuck into the top
    s.add('<g transform="translate(4 24) rotate(28 96 60)">'
          '<rect x="84" y="-14" width="28" height="66" rx="5" fill="#e9f6ff" stroke="#4a7da6" stroke-width="4"/>'
          '<rect x="88" y="12" width="20" height="38" rx="3" fill="#59b7ea"/>'
          '<rect x="76" y="-22" width="44" height="9" rx="4" fill="#4a7da6"/>'
          '<rect x="94" y="52" width="8" height="10" fill="#4a7da6"/>'
          '<line x1="98" y1="62" x2="98" y2="84" stroke="#8c9aa6" stroke-width="3"/>'
          '<line x1="90" y1="22" x2="98" y2="22" stroke="#fff" stroke-width="3"/>'
          '<line x1="90" y1="34" x2="98" y2="34" stroke="#fff" stroke-width="3"/></g>')
    for x, y, r in [(30, 176, 6), (160, 172, 7), (186, 158, 5)]:
        s.add('<path d="M%s %s q%s %s 0 %s q-%s -%s 0 -%s z" fill="#59b7ea" stroke="#2f7fb0" stroke-width="2"/>'
              % (x, y - r * 2, r, r * 1.6, r * 2.4, r, r * 0.8, r * 2.4))


def ecar(s):
    s.add('<ellipse cx="100" cy="166" rx="86" ry="10" fill="#000" opacity="0.18"/>')
    body = s.lin([(0, "#5fd0c8"), (1, "#1d7d86")])
    s.add('<path d="M16 138 Q14 108 40 104 L62 72 Q70 62 86 62 L132 62 Q148 62 158 76 L176 104 Q192 108 190 '
          '138 Z" fill="%s" stroke="#0d4a50" stroke-width="4" stroke-linejoin="round"/>' % body)
    s.add('<path d="M70 100 L82 74 L104 74 L104 100 Z" fill="#cfeff7" stroke="#0d4a50" stroke-width="3"/>')
    s.add('<path d="M112 100 L112 74 L132 74 Q140 74 146 84 L156 100 Z" fill="#cfeff7" stroke="#0d4a50" '
          'stroke-width="3"/>')
    s.add('<path d="M76 80 L86 76 L80 96 Z" fill="#fff" opacity="0.7"/>')
    s.add('<rect x="170" y="112" width="16" height="8" rx="3" fill="#fff3b0"/>')
    s.add('<rect x="16" y="114" width="12" height="8" rx="3" fill="#ff8070"/>')
    # lightning bolt
    s.add('<polygon points="104,106 86,128 100,128 92,150 118,122 104,122 112,106" fill="%s" stroke="%s" '
          'stroke-width="2.5" stroke-linejoin="round"/>' % (C["gold"], C["gold_deep"]))
    for cx in (54, 150):
        s.add('<circle cx="%s" cy="144" r="22" fill="#24303a"/><circle cx="%s" cy="144" r="10" fill="#c8d2da"/>'
              '<circle cx="%s" cy="144" r="4" fill="#24303a"/>' % (cx, cx, cx))
    # charge plug and cable
    s.add('<path d="M190 128 Q204 150 186 170" stroke="#2c3a44" stroke-width="5" fill="none"/>')
    s.add('<rect x="178" y="164" width="18" height="14" rx="3" fill="#2c3a44"/>')


def liquor(s):
    s.add('<ellipse cx="100" cy="176" rx="70" ry="9" fill="#000" opacity="0.15"/>')
    glass = s.lin([(0, "#ffffff"), (0.6, "#e8eef4"), (1, "#c2ccd6")], 0, 0, 1, 0)
    s.add('<path d="M84 10 L116 10 L116 40 Q150 56 150 96 L150 160 Q150 176 134 176 L66 176 Q50 176 50 160 '
          'L50 96 Q50 56 84 40 Z" fill="%s" stroke="#6d7c8a" stroke-width="4" stroke-linejoin="round"/>' % glass)
    s.add('<rect x="80" y="4" width="40" height="18" rx="4" fill="%s" stroke="%s" stroke-width="3"/>'
          % (C["red"], C["red_deep"]))
    s.add('<rect x="60" y="92" width="80" height="62" rx="8" fill="%s" stroke="%s" stroke-width="3"/>'
          % (C["red"], C["gold"]))
    s.text(100, 138, "酒", 40, C["gold_light"], stroke=C["red_deep"], stroke_w=3)
    s.add('<path d="M62 64 Q58 100 60 150" stroke="#fff" stroke-width="6" fill="none" opacity="0.8" '
          'stroke-linecap="round"/>')
    for x, y, r in [(74, 70, 4), (126, 60, 5), (110, 78, 3), (134, 164, 4), (68, 166, 3), (92, 58, 3)]:
        s.add('<rect x="%s" y="%s" width="%s" height="%s" fill="%s" transform="rotate(30 %s %s)"/>'
              % (x, y, r * 2, r * 1.4, C["gold"], x, y))
    sparkle(s, 160, 40, 10, C["gold_light"])
    sparkle(s, 40, 120, 7, C["gold_light"])


def toilet(s):
    s.add('<ellipse cx="100" cy="178" rx="62" ry="9" fill="#000" opacity="0.15"/>')
    por = s.lin([(0, "#ffffff"), (1, "#cfdbe6")], 0, 0, 1, 1)
    s.add('<rect x="112" y="20" width="60" height="96" rx="12" fill="%s" stroke="#5b7184" stroke-width="4"/>' % por)
    s.add('<rect x="130" y="30" width="24" height="8" rx="4" fill="#9fb2c2"/>')
    s.add('<path d="M72 176 L132 176 L124 136 L82 136 Z" fill="%s" stroke="#5b7184" stroke-width="4" '
          'stroke-linejoin="round"/>' % por)
    s.add('<path d="M22 104 L150 104 Q150 146 104 148 L70 148 Q22 146 22 104 Z" fill="%s" stroke="#5b7184" '
          'stroke-width="4" stroke-linejoin="round"/>' % por)
    s.add('<ellipse cx="86" cy="104" rx="66" ry="14" fill="#eef4f9" stroke="#5b7184" stroke-width="4"/>')
    s.add('<ellipse cx="86" cy="104" rx="44" ry="7" fill="#9fc6e0"/>')
    s.add('<path d="M34 120 Q40 138 70 140" stroke="#fff" stroke-width="5" fill="none" opacity="0.9"/>')
    # import sticker
    s.add('<circle cx="142" cy="76" r="16" fill="%s" stroke="%s" stroke-width="2"/>' % (C["gold"], C["gold_deep"]))
    s.add('<polygon points="142,64 145.5,72 154,72 147,77 150,86 142,80.5 134,86 137,77 130,72 138.5,72" '
          'fill="#fff"/>')
    sparkle(s, 36, 60, 12, "#bfe6ff")
    sparkle(s, 68, 36, 8, "#ffffff")
    sparkle(s, 184, 140, 8, "#bfe6ff")


def phone(s):
    s.add('<ellipse cx="100" cy="182" rx="56" ry="8" fill="#000" opacity="0.18"/>')
    s.add('<g transform="rotate(-8 100 100)">')
    s.add(rrect(52, 8, 96, 172, 18, "#1f242b", 'stroke="#5a6470" stroke-width="4"'))
    scr = s.lin([(0, "#ffd7e2"), (1, "#7fc8f0")])
    s.add(rrect(60, 24, 80, 140, 8, scr))
    s.add('<rect x="86" y="14" width="28" height="5" rx="2.5" fill="#4a525c"/>')
    s.add('<circle cx="100" cy="172" r="4.5" fill="#4a525c"/>')
    # cherry logo
    s.add('<path d="M92 102 Q96 72 116 64 M108 104 Q108 80 116 64" stroke="#2f7a3a" stroke-width="4" '
          'fill="none" stroke-linecap="round"/>')
    s.add('<path d="M116 64 Q128 62 130 72 Q120 76 116 64 Z" fill="#4caf50"/>')
    s.add('<circle cx="90" cy="112" r="14" fill="%s" stroke="%s" stroke-width="2"/>' % (C["red"], C["red_deep"]))
    s.add('<circle cx="112" cy="114" r="14" fill="%s" stroke="%s" stroke-width="2"/>' % (C["red"], C["red_deep"]))
    s.add('<circle cx="85" cy="106" r="4" fill="#fff" opacity="0.8"/><circle cx="107" cy="108" r="4" '
          'fill="#fff" opacity="0.8"/>')
    for i in range(4):
        s.add(rrect(66 + i * 18, 140, 12, 12, 3, "#ffffff", 'opacity="0.8"'))
    s.add('<path d="M60 40 L90 24 L66 24 Q60 24 60 30 Z" fill="#fff" opacity="0.35"/>')
    s.add('</g>')
    sparkle(s, 168, 40, 10, C["gold_light"])


DRAW = {1: gem, 2: prawn, 3: mask, 4: pork, 5: ecar, 6: liquor, 7: toilet, 8: phone}


def goods_group(s, k, x, y, size):
    """Draws goods k into svg s with its 200-unit box scaled to `size` at (x, y) (top-left)."""
    s.add('<g transform="translate(%s %s) scale(%s)">' % (x, y, size / 200.0))
    DRAW[k](s)
    s.add('</g>')


def market_picture(k):
    s = Svg(160, 160)
    goods_group(s, k, 8, 6, 144)
    return s


def tile(s, w, h, empty=False):
    face = s.lin([(0, "#fffaf0"), (1, C["cream_dark"])])
    s.add(rrect(3, 5, w - 6, h - 6, kit.RADIUS_SMALL + 4, C["gold_deep"]))
    s.add(rrect(3, 3, w - 6, h - 8, kit.RADIUS_SMALL + 4, face, 'stroke="%s" stroke-width="3"' % C["gold"]))
    if empty:
        s.add(rrect(16, 16, w - 32, h - 36, kit.RADIUS_SMALL, "none",
                    'stroke="%s" stroke-width="3" stroke-dasharray="10 8" opacity="0.7"' % C["gold"]))
        s.add('<path d="M%s %s h24 M%s %s v24" stroke="%s" stroke-width="5" stroke-linecap="round" '
              'opacity="0.55"/>' % (w / 2 - 12, h / 2 - 2, w / 2, h / 2 - 14, C["gold"]))


def huocang_picture(k):
    s = Svg(120, 120)
    tile(s, 120, 120)
    goods_group(s, k, 14, 10, 92)
    return s


def blank_huocang():
    s = Svg(120, 120)
    tile(s, 120, 120, empty=True)
    return s


def blank_market():
    s = Svg(160, 160)
    s.add('<circle cx="80" cy="80" r="62" fill="%s" opacity="0.18"/>' % C["gold_pale"])
    s.add('<circle cx="80" cy="80" r="62" fill="none" stroke="%s" stroke-width="4" stroke-dasharray="12 9" '
          'opacity="0.6"/>' % C["gold"])
    s.add('<path d="M64 80 h32 M80 64 v32" stroke="%s" stroke-width="6" stroke-linecap="round" opacity="0.5"/>'
          % C["gold"])
    return s


def main():
    for k, (stem, _) in GOODS.items():
        kit.render_svg(market_picture(k), "image/MainScene/ItemsPics/Market/%s.png" % stem, quantize=False)
        kit.render_svg(huocang_picture(k), "image/MainScene/ItemsPics/Huocang/%s.png" % stem, quantize=False)
    kit.render_svg(blank_huocang(), "image/MainScene/ItemsPics/Huocang/h_blank.png", quantize=False)
    kit.render_svg(blank_market(), "image/MainScene/ItemsPics/Market/m_blank.png", quantize=False)


if __name__ == "__main__":
    main()
