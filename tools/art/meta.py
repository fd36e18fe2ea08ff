"""The dialogs around the runs: title-screen and main-screen settings with their music and sound
switches, the achievements screen with its four tabs, the review request and the list of other
games. Every box is at most 520 wide, so it fits the narrowest screen (540)."""
import math

import kit
import shapes as sh
from kit import C, Svg, button, image, label, layout, rrect

SETTINGS = "image/MainScene/SettingsDialog/"
CHENGJIU = "image/MainScene/ChengjiuDialog/"
HAOPING = "image/MainScene/QingqiuhaopingDialog/"
GENGDUO = "image/MainScene/GengduoyouxiDialog/"
COMMON = "image/Common/"

BOX_W = 520
TITLE_Y_FROM_TOP = 51
CLOSE = {"normal": COMMON + "btn_guanbi.png", "pressed": COMMON + "btn_guanbi_pressed.png"}

FANGZI = ["城中村单间", "郊区老破小", "地铁口两居室", "学区房三居室", "市中心江景房",
          "高端小区复式", "湖畔独栋别墅", "CBD顶层豪宅", "海景私人庄园", "环球私家海岛"]
CHEZI = ["二手电动车", "国产小型代步车", "合资家用轿车", "中级SUV越野", "豪华品牌轿车",
         "进口高端商务车", "德系顶级豪车", "英伦手工跑车", "限量版超级跑车", "私人定制飞行汽车"]
MEIZI = ["隔壁工厂女工", "邻家温柔姑娘", "写字楼白领丽人", "大学青春校花", "知性海归硕士",
         "人气网络主播", "当红影视明星", "国际超级名模", "豪门千金小姐", "女神级世界小姐"]

GAMES = ["包租婆大亨", "飙车小能手", "恋爱模拟器", "金币消消乐", "银行家物语",
         "手机大亨", "水果店老板", "火锅店日记", "环游世界", "爱心小镇"]


def box(name, h):
    """A dialog box with a title bar, in this screen's folder."""
    rel = name + "panel_%dx%d.png" % (BOX_W, h)
    kit.render_svg(kit.panel_svg(BOX_W, h, True), rel)
    return rel


def dialog(module, h, title, children, picture_folder):
    """The standard dialog: dim panel, then the box with its title and children."""
    panel = box(picture_folder, h)
    inner = [label("Label_title", (BOX_W / 2, h - TITLE_Y_FROM_TOP), title, 30, C["white"])] + children
    kit.write_json("image/UI_json/%s/%s.json" % (module, module),
                   layout([kit.dim_panel(), image("Image_bg", (360, 480), (BOX_W, h), panel, children=inner)]))


def close_button(name, h):
    """The round close button on the right end of the title bar."""
    return button(name, (BOX_W - 58, h - TITLE_Y_FROM_TOP), (72, 72), CLOSE)


# ---------------------------------------------------------------------------------------------
# settings

def icon_note(s, cx, cy, fill, stroke):
    d = ("M%s %s v-44 l34 -10 v44" % (cx - 14, cy + 16))
    s.add('<path d="%s" fill="none" stroke="%s" stroke-width="11" stroke-linejoin="round"/>' % (d, stroke))
    s.add('<path d="%s" fill="none" stroke="%s" stroke-width="6" stroke-linejoin="round"/>' % (d, fill))
    for x, y in ((cx - 22, cy + 17), (cx + 12, cy + 7)):
        s.add('<ellipse cx="%s" cy="%s" rx="11" ry="9" fill="%s" stroke="%s" stroke-width="3"/>'
              % (x, y, fill, stroke))


def icon_speaker(s, cx, cy, fill, stroke):
    s.add('<path d="M%s %s h12 l16 -14 v44 l-16 -14 h-12 z" fill="%s" stroke="%s" stroke-width="3" '
          'stroke-linejoin="round"/>' % (cx - 26, cy - 8, fill, stroke))
    for r in (12, 22):
        s.add('<path d="M%s %s a%s %s 0 0 1 0 %s" fill="none" stroke="%s" stroke-width="5" '
              'stroke-linecap="round"/>' % (cx + 10, cy - r, r, r, 2 * r, fill))


def switch_tile(icon, caption, on):
    """A switch as a tile: lit teal with its symbol when on, grey with a red slash when off."""
    w, h = 200, 128
    s = Svg(w, h)
    face = s.lin([(0, C["teal_light"]), (1, C["teal"])]) if on else s.lin([(0, C["grey_light"]), (1, C["grey"])])
    frame = C["gold"] if on else C["grey_deep"]
    s.add(rrect(4, 8, w - 8, h - 12, 16, "#000000", 'opacity="0.2"'))
    s.add(rrect(4, 4, w - 8, h - 12, 16, face, 'stroke="%s" stroke-width="4"' % frame))
    s.add(rrect(12, 10, w - 24, 34, 10, s.lin([(0, "#ffffff", 0.45), (1, "#ffffff", 0.05)])))
    fill, stroke = (C["white"], C["teal_deep"]) if on else ("#f4f4f4", C["grey_deep"])
    icon(s, w / 2, 50, fill, stroke)
    if not on:
        s.add('<path d="M%s %s L%s %s" stroke="%s" stroke-width="7" stroke-linecap="round"/>'
              % (w / 2 - 30, 22, w / 2 + 30, 78, C["red"]))
    s.text(w / 2, 108, caption + ("：开" if on else "：关"), 24, C["gold_light"] if on else C["white"],
           stroke=C["teal_deep"] if on else C["grey_deep"], stroke_w=4)
    return s


def switches():
    for stem, icon, caption in (("yinyue_B", icon_note, "音乐"), ("yinxiao_B", icon_speaker, "音效")):
        kit.render_svg(switch_tile(icon, caption, True), SETTINGS + stem + ".png", quantize=False)
        kit.render_svg(switch_tile(icon, caption, False), SETTINGS + stem + "_dis.png", quantize=False)


def switch_buttons(y):
    return [
        button("Button_guanbi_yinyue", (BOX_W / 2 - 112, y), (200, 128),
               {"normal": SETTINGS + "yinyue_B.png", "pressed": SETTINGS + "yinyue_B.png"}),
        button("Button_guanbi_shengyin", (BOX_W / 2 + 112, y), (200, 128),
               {"normal": SETTINGS + "yinxiao_B.png", "pressed": SETTINGS + "yinxiao_B.png"}),
    ]


def login_settings():
    h = 380
    children = [close_button("Button_guanbi", h)] + switch_buttons(190) + [
        label("Label_tip", (BOX_W / 2, 70), "点击开关音乐和音效", 22, C["brown"]),
    ]
    dialog("LoginSettingsDialog", h, "设置", children, SETTINGS)


def main_settings():
    h = 800
    leads = [("Button_jieshu_youxi", "btn_jieshu_youxi", "red", "结束游戏"),
             ("Button_chongxin_kaishi", "btn_chongxin_kaishi", "gold", "重新开始"),
             ("Button_youxi_jiaocheng", "btn_youxi_jiaocheng", "teal", "游戏教程"),
             ("Button_dulvar_jilu", "btn_dulvar_jilu", "gold", "成就记录"),
             ("Button_gengduo_youxi", "btn_gengduo_youxi", "teal", "更多游戏")]
    children = [close_button("Button_guanbi", h)] + switch_buttons(h - 176)
    for i, (name, stem, style, caption) in enumerate(leads):
        paths = kit.make_button_set(SETTINGS + stem, 360, 84, style, caption, font_size=34)
        children.append(button(name, (BOX_W / 2, 470 - 96 * i), (360, 84), paths))
    dialog("SettingsDialog", h, "设置", children, SETTINGS)


# ---------------------------------------------------------------------------------------------
# achievements

TABS = [("Button_fangzi", "_0005_fangzi_C", "_0004_fangzi_notC", "房子"),
        ("Button_chezi", "_0001_chezi_C", "_0000_chezi_notC", "车子"),
        ("Button_meizi", "_0003_meizi_C", "_0002_meizi_notC", "美女"),
        ("Button_caifubang", "caifubang_C", "caifubang_notC", "财富榜")]
TAB_W, TAB_H = 116, 68
PAGE_W, PAGE_H = 472, 600
ROW_H = 96


def tier_row_picture(kind, tier):
    """The cream tile of one tier: rank badge on the left, the kind's little drawing on the right."""
    w, h = PAGE_W - 12, ROW_H - 10
    s = Svg(w, h)
    s.add(rrect(2, 2, w - 4, h - 4, 16, s.lin([(0, "#fffaf0"), (1, C["cream_dark"])]),
                'stroke="%s" stroke-width="3"' % C["gold_deep"]))
    gold = s.lin([(0, C["gold_light"]), (1, C["gold"])])
    s.add('<circle cx="44" cy="%s" r="28" fill="%s" stroke="%s" stroke-width="3"/>' % (h / 2, gold, C["gold_deep"]))
    s.text(44, h / 2 + 10, str(tier), 28, C["brown_deep"])
    if kind == "fangzi":
        sh.house(s, w - 120, h / 2, 0.5)
    elif kind == "chezi":
        sh.car(s, w - 120, h / 2 + 2, 0.45)
    else:
        sh.girl(s, w - 120, h / 2 - 6, 0.5)
    return s


def tier_page(kind, names):
    rows = []
    inner_h = ROW_H * len(names) + 8
    for tier, name in enumerate(names, 1):
        rel = CHENGJIU + "row_%s_%d.png" % (kind, tier)
        kit.render_svg(tier_row_picture(kind, tier), rel, quantize=True)
        y = inner_h - 4 - ROW_H / 2 - ROW_H * (tier - 1)
        rows.append(image("Image_%s_%d" % (kind, tier), (PAGE_W / 2, y), (PAGE_W - 12, ROW_H - 10), rel, children=[
            label("Label_%s_name%d" % (kind, tier), (86, 56), name, 24, C["ink"], align="left", anchor=[0, 0.5]),
            label("Label_%s_tip%d" % (kind, tier), (86, 24), "购买次数", 20, C["brown"], align="left",
                  anchor=[0, 0.5]),
            label("Label_%s_cnt%d" % (kind, tier), (PAGE_W - 40, ROW_H / 2 - 5), "0", 32, C["gold_deep"],
                  align="right", anchor=[1, 0.5]),
        ]))
    return kit.node("ScrollView", "ScrollView_" + kind, (BOX_W / 2, 68 + PAGE_H / 2), (PAGE_W, PAGE_H),
                    inner=[PAGE_W, inner_h], direction="vertical", children=rows)


def trophy():
    w, h = 220, 220
    s = Svg(w, h)
    s.add('<circle cx="110" cy="104" r="100" fill="%s"/>' % s.rad([(0, C["gold_light"], 0.6), (1, C["gold_light"], 0)]))
    gold = s.lin([(0, C["gold_light"]), (1, C["gold"])])
    outline = 'stroke="%s" stroke-width="4" stroke-linejoin="round"' % C["gold_deep"]
    s.add('<path d="M62 50 h96 v26 a48 48 0 0 1 -96 0 z" fill="%s" %s/>' % (gold, outline))
    for side in (-1, 1):
        x = 110 + side * 48
        s.add('<path d="M%s 58 a22 22 0 0 %d %s 40" fill="none" stroke="%s" stroke-width="8"/>'
              % (x, 1 if side > 0 else 0, side * 2, C["gold_deep"]))
    s.add('<rect x="100" y="122" width="20" height="30" fill="%s" %s/>' % (gold, outline))
    s.add(rrect(74, 150, 72, 22, 6, gold, outline))
    s.add(rrect(64, 170, 92, 22, 6, C["brown"], 'stroke="%s" stroke-width="3"' % C["brown_deep"]))
    s.add('<path d="M110 62 l7 14 15 2 -11 10 3 15 -14 -7 -14 7 3 -15 -11 -10 15 -2 z" fill="%s"/>'
          % C["gold_pale"])
    kit.render_svg(s, CHENGJIU + "trophy.png", quantize=True)
    return CHENGJIU + "trophy.png"


def wealth_page():
    picture = trophy()
    card = CHENGJIU + "wealth_card.png"
    s = Svg(420, 110)
    s.add(rrect(2, 2, 416, 106, 16, s.lin([(0, "#fffaf0"), (1, C["cream_dark"])]),
                'stroke="%s" stroke-width="3"' % C["gold_deep"]))
    kit.render_svg(s, card, quantize=False)
    children = [
        image("Image_jiangbei", (PAGE_W / 2, PAGE_H - 130), (220, 220), picture),
        image("Image_mingci", (PAGE_W / 2, 250), (420, 110), card, children=[
            label("Label_mingci_tip", (210, 80), "当前排名", 22, C["brown"]),
            label("Label_dangqian_mingci", (210, 38), "0", 34, C["red_deep"]),
        ]),
        image("Image_chenghao", (PAGE_W / 2, 110), (420, 110), card, children=[
            label("Label_chenghao_tip", (210, 80), "财富称号", 22, C["brown"]),
            label("Label_caifu_chenghao", (210, 38), "", 30, C["teal_deep"], box=(400, 44)),
        ]),
    ]
    return kit.node("ScrollView", "ScrollView_caifubang", (BOX_W / 2, 68 + PAGE_H / 2), (PAGE_W, PAGE_H),
                    inner=[PAGE_W, PAGE_H], direction="vertical", children=children)


def achievements():
    h = 860
    children = [close_button("Button_likai", h)]
    for i, (name, chosen, other, caption) in enumerate(TABS):
        kit.render_svg(kit.button_svg(TAB_W, TAB_H, "gold", caption=caption, font_size=26), CHENGJIU + chosen + ".png",
                       quantize=False)
        kit.render_svg(kit.button_svg(TAB_W, TAB_H, "teal", state="pressed", caption=caption, font_size=26),
                       CHENGJIU + other + ".png", quantize=False)
        picture = CHENGJIU + (chosen if i == 0 else other) + ".png"
        x = BOX_W / 2 + (i - 1.5) * (TAB_W + 4)
        children.append(button(name, (x, h - 124), (TAB_W, TAB_H), {"normal": picture, "pressed": picture}))
    children += [tier_page("fangzi", FANGZI), tier_page("chezi", CHEZI), tier_page("meizi", MEIZI), wealth_page()]
    dialog("ChengjiuDialog", h, "成就记录", children, CHENGJIU)


# ---------------------------------------------------------------------------------------------
# review request and more games

def stars_row():
    s = Svg(300, 60)
    for i in range(5):
        cx = 30 + i * 60
        pts = []
        for k in range(10):
            a = math.radians(-90 + k * 36)
            r = 26 if k % 2 == 0 else 11
            pts.append("%.1f,%.1f" % (cx + r * math.cos(a), 31 + r * math.sin(a)))
        s.add('<polygon points="%s" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
              % (" ".join(pts), s.lin([(0, C["gold_light"]), (1, C["gold"])]), C["gold_deep"]))
    kit.render_svg(s, HAOPING + "stars.png", quantize=False)
    return HAOPING + "stars.png"


def review_request():
    h = 440
    go = kit.make_button_set(HAOPING + "btn_guoqu_kankan", 220, 84, "gold", "去看看", disabled=False)
    later = kit.make_button_set(HAOPING + "btn_zanshi_buyong", 220, 84, "teal", "暂时不用", disabled=False)
    children = [
        image("Image_stars", (BOX_W / 2, h - 130), (300, 60), stars_row()),
        label("Label_neirong", (BOX_W / 2, 210), "喜欢这个游戏吗？去商店给我们一个好评，立得10000奖券！",
              26, C["ink"], box=(440, 110)),
        button("Button_zanshi_buyong", (BOX_W / 2 - 122, 76), (220, 84), later),
        button("Button_guoqu_kankan", (BOX_W / 2 + 122, 76), (220, 84), go),
    ]
    dialog("QingqiuhaopingDialog", h, "求好评", children, HAOPING)


def game_icon(i):
    colours = [C["coral"], C["teal"], C["pink"], C["gold"], C["navy_mid"], C["purple"], C["green"], C["red"],
               C["sky"], C["teal_light"]]
    s = Svg(96, 96)
    s.add(rrect(3, 3, 90, 90, 20, s.lin([(0, kit.shade(colours[i], 1.3)), (1, colours[i])]),
                'stroke="%s" stroke-width="3"' % C["brown_deep"]))
    s.add(rrect(9, 7, 78, 30, 12, s.lin([(0, "#ffffff", 0.5), (1, "#ffffff", 0.05)])))
    drawings = [lambda: sh.house(s, 48, 52, 0.55), lambda: sh.car(s, 48, 62, 0.38),
                lambda: sh.heart(s, 48, 50, 0.6, fill=C["red"]), lambda: sh.coin(s, 48, 50, 1.4),
                lambda: sh.bank(s, 48, 50, 0.5), lambda: sh.smartphone(s, 48, 50, 0.5),
                lambda: sh.pear(s, 48, 46, 0.45), lambda: sh.flame(s, 48, 64, 0.4),
                lambda: sh.suitcase(s, 48, 52, 0.5), lambda: sh.heart(s, 48, 50, 0.6, fill=C["pink"])]
    drawings[i]()
    rel = GENGDUO + "game%d.png" % (i + 1)
    kit.render_svg(s, rel, quantize=False)
    return rel


def more_games():
    h = 880
    tile = GENGDUO + "tile.png"
    s = Svg(236, 124)
    s.add(rrect(2, 2, 232, 120, 16, s.lin([(0, "#fffaf0"), (1, C["cream_dark"])]),
                'stroke="%s" stroke-width="3"' % C["gold_deep"]))
    kit.render_svg(s, tile, quantize=False)
    download = kit.make_button_set(GENGDUO + "btn_buy_game", 112, 52, "green", "下载", font_size=24, disabled=False)
    ok = {"normal": COMMON + "btn_queding.png", "pressed": COMMON + "btn_queding_pressed.png"}
    children = [button("Button_queding", (BOX_W / 2, 76), (220, 84), ok)]
    for i, name in enumerate(GAMES):
        col, row = i % 2, i // 2
        x = 143 if col == 0 else BOX_W - 143
        y = h - 84 - 78 - row * 132
        icon = game_icon(i)
        children.append(image("Image_game%d" % (i + 1), (x, y), (236, 124), tile, children=[
            button("Button_game%d" % (i + 1), (58, 62), (96, 96), {"normal": icon, "pressed": icon}),
            label("Label_game%d" % (i + 1), (170, 88), name, 21, C["ink"], box=(120, 30)),
            button("Button_buy_game%d" % (i + 1), (172, 40), (112, 52), download),
        ]))
    dialog("GengduoyouxiDialog", h, "更多游戏", children, GENGDUO)


def main():
    switches()
    login_settings()
    main_settings()
    achievements()
    review_request()
    more_games()


if __name__ == "__main__":
    main()
