"""The main screen (week counter, player, market and warehouse panels, work buttons, bottom bar,
settings) and the buy and sell dialogs: their layouts and pictures."""
import gen_fonts
import kit
import shapes as sh
import ui
from kit import C, Svg, button, image, label, layout, node, rrect

MAIN = "image/MainScene/"
COMMON = "image/Common/"
# Number fonts drawn at their own size (a scaled glyph costs a scaled copy every frame): 26 px
# for the money rows, where even the largest amount a double holds fits; 20 px for the slots.
FONT_DIR = "image/Font/Number_font"
MONEY_FONT = FONT_DIR + "/number_white_26.fnt"
SLOT_GOLD = FONT_DIR + "/number_gold_20.fnt"
SLOT_WHITE = FONT_DIR + "/number_white_20.fnt"


def number_fonts():
    digits = gen_fonts.FONTS["number_white"][1]
    white, gold = gen_fonts.FONTS["number_white"][3:], gen_fonts.FONTS["number_gold"][3:]
    gen_fonts.build("number_white_26", FONT_DIR, digits, 26, *white)
    gen_fonts.build("number_white_20", FONT_DIR, digits, 20, *white)
    gen_fonts.build("number_gold_20", FONT_DIR, digits, 20, *gold)
WEEK_FONT = "image/Font/Main_title_font/main_time_tile.fnt"

COLUMN_W = 520           # the panel column; fits the narrowest screen with room to spare
SLOT_W, SLOT_GAP = 88, 12  # five slots across the column
PIC = 80                 # goods picture shown in a slot
BAR_H = 96               # the bottom bar at 720 units wide (it scales with the width)


def slot_x(i):
    """Centre x of slot i (1..5) in the column's own coordinates."""
    first = (COLUMN_W - 5 * SLOT_W - 4 * SLOT_GAP) / 2 + SLOT_W / 2
    return first + (i - 1) * (SLOT_W + SLOT_GAP)


# ---------------------------------------------------------------------------------------------
# pictures

def background():
    """Night city, 720 x 960, opaque and seamless across its left and right edges: the layout lays
    three copies side by side, so every screen width is covered without scaling a picture."""
    w, h = 720, 960
    s = Svg(w, h)
    s.add('<rect width="%d" height="%d" fill="%s"/>' % (w, h, s.lin([(0, C["navy_deep"]), (0.55, C["navy"]),
                                                                         (1, C["teal_deep"])])))
    sh.stars(s, 10, 10, w - 20, 330, 60, seed=7)
    for x0 in (-w, 0):  # the row that runs off the right edge comes back in on the left
        sh.skyline(s, x0, 500, w, seed=31, color="#17304a", lit=0.25, min_h=120, max_h=340)
    for x0 in (-w, 0):
        sh.skyline(s, x0, h, w, seed=12, color="#10283c", lit=0.35, min_h=180, max_h=460)
    s.add('<rect y="%d" width="%d" height="%d" fill="%s"/>' % (h - 140, w, 140, s.lin([(0, "#0c1e2e", 0),
                                                                                         (1, "#07121d", 0.9)])))
    img = kit.render_svg(s, MAIN + "main_bg.png", quantize=True)
    # No alpha channel at all, so the renderer copies it without blending.
    q = img.convert("RGB").quantize(256, method=kit.Image.Quantize.LIBIMAGEQUANT, dither=kit.Image.Dither.FLOYDSTEINBERG)
    q.save(kit.res_path(MAIN + "main_bg.png"), optimize=True)


def column_panel(name, w, h, title):
    """A dark panel with a gold rim and a teal header strip carrying a baked caption."""
    s = Svg(w, h)
    sh_id = s.shadow(0, 4, 4, 0.5)
    s.add('<g filter="%s">%s</g>' % (sh_id, rrect(4, 4, w - 8, h - 10, 26, "%s" % s.lin(
        [(0, C["navy_mid"]), (1, "#142a44")]), 'stroke="%s" stroke-width="4"' % C["gold"])))
    s.add(rrect(10, 10, w - 20, h - 22, 20, "none", 'stroke="%s" stroke-width="2" opacity="0.55"'
                % C["gold_deep"]))
    if title:
        s.add('<path d="M30 6 h%s a22 22 0 0 1 22 22 v14 h-%s v-14 a22 22 0 0 1 22 -22 z" fill="%s"/>'
              % (w - 104, w - 60, s.lin([(0, C["teal_light"]), (1, C["teal"])])))
        s.add('<rect x="30" y="42" width="%s" height="3" fill="%s"/>' % (w - 60, C["gold_deep"]))
        s.text(56, 35, title, 24, C["white"], anchor="start", stroke=C["teal_deep"], stroke_w=4)
    kit.render_svg(s, MAIN + name, quantize=True)


def slot_tile(name, h, price_rows):
    """A slot: a cream tile for the picture over dark pills for the numbers below it."""
    w = SLOT_W
    s = Svg(w, h)
    s.add(rrect(2, 2, w - 4, PIC + 8, 16, s.lin([(0, "#fffaf0"), (1, C["cream_dark"])]),
                'stroke="%s" stroke-width="3"' % C["gold_deep"]))
    for r, tag in enumerate(price_rows):
        y = PIC + 16 + r * 34
        s.add(rrect(4, y, w - 8, 28, 12, "#0b1626", 'opacity="0.85" stroke="%s" stroke-width="1.5"'
                    % C["gold_deep"]))
        if tag:
            s.text(13, y + 20, tag, 15, C["gold_light"], anchor="middle")
    kit.render_svg(s, MAIN + name, quantize=False)


def week_ribbon():
    w, h = 250, 62
    s = Svg(w, h)
    s.add('<path d="M6 14 L30 14 L22 31 L30 48 L6 48 Z" fill="%s"/>' % C["red_deep"])
    s.add('<path d="M%s 14 L%s 14 L%s 31 L%s 48 L%s 48 Z" fill="%s"/>'
          % (w - 6, w - 30, w - 22, w - 30, w - 6, C["red_deep"]))
    s.add(rrect(20, 4, w - 40, h - 10, 18, s.lin([(0, C["red"]), (1, C["red_deep"])]),
                'stroke="%s" stroke-width="3"' % C["gold"]))
    # a small calendar sheet on the left
    s.add(rrect(32, 14, 30, 30, 5, "#ffffff", 'stroke="%s" stroke-width="2"' % C["brown_deep"]))
    s.add('<rect x="32" y="14" width="30" height="9" rx="4" fill="%s"/>' % C["gold"])
    s.text(47, 40, "周", 15, C["red_deep"])
    kit.render_svg(s, MAIN + "week_ribbon.png", quantize=False)


def warning_mark():
    s = Svg(34, 34)
    s.add('<circle cx="17" cy="18" r="15" fill="%s"/>' % C["red_deep"])
    s.add('<circle cx="17" cy="16" r="15" fill="%s" stroke="#ffffff" stroke-width="2.5"/>' % C["red"])
    s.text(17, 24, "!", 22, "#ffffff")
    kit.render_svg(s, MAIN + "gantanhao.png", quantize=False)


def status_icon(name, draw):
    s = Svg(34, 34)
    s.add('<g transform="scale(%s)">' % (34 / 44))
    draw(s)
    s.add("</g>")
    kit.render_svg(s, MAIN + name, quantize=False)


def status_icons():
    status_icon("icon_xianjin.png", lambda s: sh.coin(s, 22, 22, 1.0))
    status_icon("icon_cunkuan.png", lambda s: sh.bank(s, 22, 24, 0.27))
    status_icon("icon_xinqing.png", lambda s: sh.face(s, 22, 22, 0.4, mood="happy"))

    def star(s):
        pts = []
        import math
        for i in range(10):
            r = 19 if i % 2 == 0 else 8.5
            a = -math.pi / 2 + i * math.pi / 5
            pts.append("%.1f,%.1f" % (22 + r * math.cos(a), 23 + r * math.sin(a)))
        s.add('<polygon points="%s" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
              % (" ".join(pts), C["gold"], C["gold_deep"]))
    status_icon("icon_mingsheng.png", star)


# icons of the work buttons: fn(svg, cx, cy) drawing about 56 x 48 around the centre

def ic_bank(s, cx, cy):
    sh.bank(s, cx, cy + 2, 0.36)


def ic_leisure(s, cx, cy):
    # a cocktail glass with a straw
    s.add('<path d="M%s %s L%s %s L%s %s Z" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
          % (cx - 20, cy - 18, cx + 20, cy - 18, cx, cy + 4, C["pink"], C["brown_deep"]))
    s.add('<path d="M%s %s V%s M%s %s H%s" stroke="%s" stroke-width="4" stroke-linecap="round"/>'
          % (cx, cy + 4, cy + 20, cx - 11, cy + 21, cx + 11, C["brown_deep"]))
    s.add('<path d="M%s %s L%s %s" stroke="%s" stroke-width="3"/>' % (cx + 6, cy - 14, cx + 16, cy - 28,
                                                                       C["brown_deep"]))
    s.add('<circle cx="%s" cy="%s" r="5" fill="%s" stroke="%s" stroke-width="2"/>'
          % (cx - 10, cy - 20, C["green"], C["brown_deep"]))


def ic_holds(s, cx, cy):
    # a stack of crates
    for dx, dy in ((-13, 6), (13, 6), (0, -15)):
        x, y = cx + dx - 12, cy + dy - 10
        s.add(rrect(x, y, 24, 20, 3, "#d79a52", 'stroke="%s" stroke-width="3"' % C["brown_deep"]))
        s.add('<path d="M%s %s L%s %s M%s %s L%s %s" stroke="%s" stroke-width="2"/>'
              % (x, y, x + 24, y + 20, x + 24, y, x, y + 20, C["brown"]))


def ic_house(s, cx, cy):
    sh.house(s, cx, cy + 2, 0.38)


def ic_date(s, cx, cy):
    sh.heart(s, cx, cy, 0.55)


def ic_car(s, cx, cy):
    sh.car(s, cx, cy + 2, 0.36, body=C["red"])


WORK_BUTTONS = [  # node, caption, icon, style
    ("Button_yinhang", "理财", ic_bank, "teal"),
    ("Button_yiyuan", "休闲", ic_leisure, "teal"),
    ("Button_zhongjie", "货仓", ic_holds, "teal"),
    ("Button_kanfangzi", "买房", ic_house, "gold"),
    ("Button_paomeizi", "约会", ic_date, "gold"),
    ("Button_xuanchezi", "买车", ic_car, "gold"),
]
WORK_W, WORK_H = 80, 98


def work_button_set(stem, caption, draw, style):
    """A tall raised button: the icon on the upper face, the caption below it."""
    def face(s, cx, cy, k, fill, stroke):
        draw(s, cx, cy - 14)
        s.text(cx, cy + 36, caption, 22, fill, stroke=stroke, stroke_w=4)
    return kit.make_button_set(MAIN + stem, WORK_W, WORK_H, style, icon=face, radius=22)


def all_pictures():
    background()
    column_panel("panel_player.png", COLUMN_W, 132, None)
    column_panel("panel_market.png", COLUMN_W, 200, "本周行情")
    column_panel("panel_warehouse.png", COLUMN_W, 236, "我的仓库")
    slot_tile("slot_market.png", PIC + 48, [""])
    slot_tile("slot_warehouse.png", PIC + 82, ["价", "×"])
    week_ribbon()
    warning_mark()
    status_icons()
    bar = Svg(720, BAR_H)
    bar.add('<rect y="8" width="720" height="%d" fill="%s"/>' % (BAR_H - 8, bar.lin(
        [(0, "#0b1626", 0.92), (1, "#050b14", 0.98)])))
    bar.add('<rect y="6" width="720" height="4" fill="%s"/>' % C["gold"])
    bar.add('<rect y="10" width="720" height="2" fill="%s" opacity="0.6"/>' % C["gold_deep"])
    kit.render_svg(bar, MAIN + "bottom_bar.png", quantize=False)
    paths = {
        "work": {name: work_button_set("btn_" + name[7:], cap, draw, style)
                 for name, cap, draw, style in WORK_BUTTONS},
        "kaishi": kit.make_button_set(MAIN + "btn_kaishi_youxi", 260, 76, "gold", "开始游戏", 32, disabled=False),
        "shichang": kit.make_button_set(MAIN + "btn_shichang", 260, 76, "green", "下一周", 32, disabled=False),
        "jieshu": kit.make_button_set(MAIN + "btn_jieshu_youxi", 260, 76, "red", "结束游戏", 32, disabled=False),
        "settings": kit.make_button_set(MAIN + "btn_settings", 76, 76, "teal", icon=ui.icon_gear, radius=30,
                                        disabled=False),
        "mairu": kit.make_button_set(MAIN + "BuyItemsDialog/btn_mairu", 220, 84, "gold", "买入"),
        "maichu": kit.make_button_set(MAIN + "SellItemsDialog/btn_maichu", 220, 84, "green", "卖出"),
    }
    return paths


# ---------------------------------------------------------------------------------------------
# layouts
#
# The panel column "Image_1" is 520 x 760 and spans y 190..950 of the 720 x 960 layout; its
# children use the column's own coordinates (origin bottom-left). Screen y of the parts, top down:
# week ribbon 890..952, player 748..876, market 546..740, warehouse 306..536, work buttons 198..302.
# The bottom bar is 96 high at 720 units wide; even at 1707 wide (x 2.37) its button stays below
# the work buttons.

COLUMN_BOTTOM, COLUMN_H = 190, 760


def col_y(screen_y):
    return screen_y - COLUMN_BOTTOM


def slot_parts(top, tile_h):
    """Centres of a slot's picture and number pills, from the tile's top edge."""
    return top - 48, [top - (PIC + 30 + 34 * r) for r in range(2)], top - tile_h / 2


def player_panel():
    w, h = COLUMN_W, 128
    rows = []
    # cash and deposit take whole rows: amounts reach "1000,0000,0000" and beyond
    for i, (icon, cap, name) in enumerate((("icon_xianjin.png", "现金", "Label_xianjin"),
                                           ("icon_cunkuan.png", "存款", "Label_cunkuan"))):
        y = h - 28 - i * 38
        rows += [image(None, (40, y), (34, 34), MAIN + icon),
                 label(None, (90, y), cap, 24, C["gold_light"]),
                 label(name, (325, y), "0", 26, C["white"], box=(370, 34), font=MONEY_FONT, align="left")]
    y = 27
    for x, icon, cap, name, mark in ((40, "icon_xinqing.png", "心情", "Label_jiankang", "Image_gantanhao_xinqing"),
                                     (290, "icon_mingsheng.png", "名声", "Label_mingsheng",
                                      "Image_gantanhao_mingsheng")):
        rows += [image(None, (x, y), (34, 34), MAIN + icon),
                 label(None, (x + 50, y), cap, 24, C["gold_light"]),
                 label(name, (x + 130, y), "100", 26, C["white"], box=(70, 34), font=MONEY_FONT),
                 image(mark, (x + 190, y + 2), (34, 34), MAIN + "gantanhao.png")]
    return image("Panel_player", (w / 2, col_y(812)), (w, h), MAIN + "panel_player.png", children=rows)


def slot_row(h, tile_h, slot_pic, button_stem, blank, pills_of):
    """Five slots: a tile, the goods button on it and the number labels `pills_of(i, x, pill_ys)`."""
    pic_y, pills, tile_y = slot_parts(h - 52, tile_h)
    kids = []
    for i in range(1, 6):
        x = slot_x(i)
        kids.append(image(None, (x, tile_y), (SLOT_W, tile_h), MAIN + slot_pic))
        kids.append(button(button_stem % i, (x, pic_y), (PIC, PIC), {"normal": blank, "pressed": blank}))
        kids.extend(pills_of(i, x, pills))
    return kids


def market_panel():
    w, h = COLUMN_W, 194
    kids = slot_row(h, PIC + 48, "slot_market.png", "Label_huowu_%d_name",
                    "image/MainScene/ItemsPics/Market/m_blank.png",
                    lambda i, x, pills: [label("Label_huowu_%d_price" % i, (x, pills[0]), "", 20, C["gold"],
                                               box=(78, 26), font=SLOT_GOLD)])
    return image("Panel_market", (w / 2, col_y(643)), (w, h), MAIN + "panel_market.png", children=kids)


def warehouse_panel():
    w, h = COLUMN_W, 230
    kids = [label(None, (w - 160, h - 26), "空余/总仓位", 20, C["white"]),
            label("Label_rongliang_zongshu", (w - 60, h - 26), "100/100", 20, C["gold"], box=(100, 26),
                  font=SLOT_GOLD)]
    kids += slot_row(h, PIC + 82, "slot_warehouse.png", "Label_wuhuo_%d_name",
                     "image/MainScene/ItemsPics/Huocang/h_blank.png",
                     lambda i, x, pills: [
                         label("Label_wuhuo_%d_price" % i, (x + 7, pills[0]), "", 20, C["gold"], box=(62, 26),
                               font=SLOT_GOLD),
                         label("Label_wuhuo_%d_cnt" % i, (x + 7, pills[1]), "", 20, C["white"], box=(62, 26),
                               font=SLOT_WHITE)])
    return image("Panel_warehouse", (w / 2, col_y(421)), (w, h), MAIN + "panel_warehouse.png", children=kids)


def work_buttons(paths):
    kids = []
    gap = (COLUMN_W - 6 * WORK_W) / 5
    for i, (name, _cap, _draw, _style) in enumerate(WORK_BUTTONS):
        x = WORK_W / 2 + i * (WORK_W + gap)
        kids.append(button(name, (x, col_y(250)), (WORK_W, WORK_H), paths["work"][name]))
    return kids


def main_layout(paths):
    column = [image(None, (COLUMN_W / 2, col_y(921)), (250, 62), MAIN + "week_ribbon.png"),
              label("Label_shijian", (COLUMN_W / 2 + 16, col_y(919)), "0/52", 40, C["white"], box=(160, 50),
                    font=WEEK_FONT),
              player_panel(), market_panel(), warehouse_panel()] + work_buttons(paths)
    panels = node("Node", "Image_1", (360, COLUMN_BOTTOM + COLUMN_H / 2), (COLUMN_W, COLUMN_H), children=column)
    bar = node("Node", "Panel_bot_buttons", (360, 0), (720, BAR_H), anchor=[0.5, 0], children=[
        image(None, (360, BAR_H / 2), (720, BAR_H), MAIN + "bottom_bar.png"),
        button("Button_kaishi_youxi", (360, 46), (260, 76), paths["kaishi"]),
        button("Button_shichang", (360, 46), (260, 76), paths["shichang"], visible=False),
        button("Button_jieshu_youxi", (360, 46), (260, 76), paths["jieshu"], visible=False),
    ])
    children = [
        image("Image_city_l", (360 - 720, 480), (720, 960), MAIN + "main_bg.png"),
        image("Image_city", (360, 480), (720, 960), MAIN + "main_bg.png"),
        image("Image_city_r", (360 + 720, 480), (720, 960), MAIN + "main_bg.png"),
        bar,  # under the column: on very wide screens the grown bar reaches behind the work buttons
        panels,
        button("Button_settings_main", (680, 920), (76, 76), paths["settings"]),
    ]
    kit.write_json("image/UI_json/MainScene/MainScene.json", layout(children))


# Narrow enough for the narrowest window a player meets (443 units wide on a 540 x 1170 phone).
DIALOG_W, DIALOG_H = 420, 340


def goods_dialog(module, ok_name, ok_paths, verb):
    """The buy or sell dialog: goods name in the title bar, the prompt, the count entry, OK."""
    w, h = DIALOG_W, DIALOG_H
    children = [
        kit.dim_panel(),
        image("Image_bg", (360, 480), (w, h), MAIN + "BuyItemsDialog/panel_goods.png", children=[
            label("Label_xuanzhong_item", (w / 2, h - 51), "", 30, C["white"]),
            label("Label_neirong", (w / 2, 226), "", 26, C["ink"], box=(w - 60, 70)),
            # the entry box lies on the scene at the screen centre, 7 units down: box y 163
            label(None, (w / 2 - 118, 163), verb + "数量", 24, C["brown"]),
            image("Input_num_pos", (w / 2, 163), (100, 40), "image/MainScene/BuyItemsDialog/wuhuo_button_bg.png"),
            button(ok_name, (w / 2, 70), (220, 84), ok_paths),
            button("Button_guanbi", (w - 34, h - 34), (72, 72),
                   {"normal": COMMON + "btn_guanbi.png", "pressed": COMMON + "btn_guanbi_pressed.png"}),
        ]),
    ]
    kit.write_json("image/UI_json/%s/%s.json" % (module, module), layout(children))


def main():
    number_fonts()
    paths = all_pictures()
    kit.render_svg(kit.panel_svg(DIALOG_W, DIALOG_H, True), MAIN + "BuyItemsDialog/panel_goods.png")
    main_layout(paths)
    goods_dialog("BuyItemsDialog", "Button_mairu", paths["mairu"], "买入")
    goods_dialog("SellItemsDialog", "Button_maichu", paths["maichu"], "卖出")


if __name__ == "__main__":
    main()
