"""Tutorial pages: the thirteen steps over the main screen and the end page.

Steps 1 and the end page are dialogs (they dim the screen and take every touch). The tap pages
(4, 8 to 13) dim the screen lightly and go on at a tap anywhere ("Button_all_bg"). The waiting
pages (2, 3, 5, 6, 7) take no touch at all: the control they point at stays usable under them,
and their caption sits on the other half of the screen. Markers are placed over the controls of
the main screen's layout when it is there (the game moves the pointer onto the live control in
any case, since the bottom bar scales with the screen width)."""
import json
import os

import kit
import shapes as sh
from kit import C, button, image, label, layout, node, rrect

FOLDER = "image/TeachScene/"
CAPTION_W = 520
GUIDE = "小逆"  # the guide who talks the player through the first run

# Where the controls usually stand (720 x 960 layout), used when a layout cannot be read.
DEFAULT_CONTROLS = {
    "Button_kaishi_youxi": (360, 70),
    "Button_shichang": (360, 70),
    "Label_huowu_1_name": (190, 640),
    "Label_wuhuo_1_name": (190, 330),
    "StartDialog_start": (360, 300),
}


def _load(rel):
    path = kit.res_path(rel)
    if not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def _find_centre(widget, name, origin=(0.0, 0.0), scale=(1.0, 1.0)):
    """World centre of the widget called `name` below `widget`, whose content's bottom-left
    corner lies at `origin` and which is drawn at `scale`."""
    for child in widget.get("children", []):
        px, py = child.get("pos", [0, 0])
        w, h = child.get("size", [0, 0])
        ax, ay = child.get("anchor", [0.5, 0.5])
        s = child.get("scale", 1)
        sx, sy = (s, s) if isinstance(s, (int, float)) else s
        csx, csy = scale[0] * sx, scale[1] * sy
        left = origin[0] + scale[0] * px - ax * w * csx
        bottom = origin[1] + scale[1] * py - ay * h * csy
        if child.get("name") == name:
            return (left + w * csx / 2, bottom + h * csy / 2)
        found = _find_centre(child, name, (left, bottom), (csx, csy))
        if found:
            return found
    return None


def control_positions():
    pos = dict(DEFAULT_CONTROLS)
    main = _load("image/UI_json/MainScene/MainScene.json")
    if main:
        for name in ("Button_kaishi_youxi", "Button_shichang", "Label_huowu_1_name", "Label_wuhuo_1_name"):
            found = _find_centre(main["root"], name)
            if found:
                pos[name] = found
    start = _load("image/UI_json/StartDialog/StartDialog.json")
    if start:
        found = _find_centre(start["root"], "Button_kaishi_youxi")
        if found:
            pos["StartDialog_start"] = found
    return {k: (round(x, 1), round(y, 1)) for k, (x, y) in pos.items()}


# ----------------------------------------------------------------------------------------------
# Pictures


def caption_svg(w, h):
    """The caption panel of the illustrated screens with a gold border, nearly opaque here: it lies
    over the busy panels of the main screen, not over a picture."""
    s = kit.Svg(w, h)
    s.add(rrect(4, 4, w - 8, h - 8, 26, C["navy_deep"], 'opacity="0.94"'))
    s.add(rrect(4, 4, w - 8, h - 8, 26, "none", 'stroke="%s" stroke-width="4"' % C["gold"]))
    s.add(rrect(14, 14, w - 28, h - 28, 18, "none", 'stroke="%s" stroke-width="2" opacity="0.5"' % C["gold_light"]))
    return s


def guide_svg(mood):
    """The guide's head in a gold badge, set on the caption's top-left corner."""
    s = kit.Svg(120, 120)
    s.add('<circle cx="60" cy="60" r="54" fill="%s" stroke="%s" stroke-width="4"/>' % (
        s.lin([(0, C["gold_light"]), (1, C["gold"])]), C["gold_deep"]))
    s.add('<circle cx="60" cy="60" r="44" fill="%s"/>' % C["teal"])
    sh.head(s, 60, 64, 0.82, mood)
    return s


def marker_svg():
    """A soft gold ring that stays on the control while the pointer taps at it."""
    s = kit.Svg(120, 120)
    s.add('<circle cx="60" cy="60" r="52" fill="none" stroke="%s" stroke-width="6" opacity="0.9"/>' % C["gold_light"])
    s.add('<circle cx="60" cy="60" r="44" fill="none" stroke="%s" stroke-width="2" opacity="0.7" '
          'stroke-dasharray="8 8"/>' % C["gold"])
    return s


def dialog_hero_svg():
    """The guide cheering, over the first and the last page's dialog."""
    s = kit.Svg(220, 260)
    s.add('<ellipse cx="110" cy="244" rx="70" ry="12" fill="#000000" opacity="0.2"/>')
    sh.person(s, 110, 116, 0.8, pose="cheer", mood="happy")
    sh.coin(s, 34, 60, 0.7)
    sh.coin(s, 190, 80, 0.55)
    return s


def pictures():
    paths = {}
    for h in (150, 200, 250):
        rel = FOLDER + "caption_%dx%d.png" % (CAPTION_W, h)
        kit.render_svg(caption_svg(CAPTION_W, h), rel)
        paths["caption%d" % h] = rel
    for mood in ("happy", "neutral"):
        rel = FOLDER + "guide_%s.png" % mood
        kit.render_svg(guide_svg(mood), rel)
        paths["guide_" + mood] = rel
    paths["marker"] = FOLDER + "marker.png"
    kit.render_svg(marker_svg(), paths["marker"])
    paths["hero"] = FOLDER + "hero_cheer.png"
    kit.render_svg(dialog_hero_svg(), paths["hero"])
    paths["teach"] = kit.make_button_set(FOLDER + "btn_butaiqingchu", 220, 84, "gold", "不太清楚", disabled=False)
    paths["skip"] = kit.make_button_set(FOLDER + "btn_dangranzhidao", 220, 84, "teal", "当然知道", disabled=False)
    paths["ok"] = kit.make_button_set(FOLDER + "btn_haode", 220, 84, "gold", "好的", disabled=False)
    return paths


# ----------------------------------------------------------------------------------------------
# Texts: what each page teaches

TEXTS = {
    1: ("新手引导", "欢迎来到大都市！\n你只有5000元本钱和52周时间。\n要不要先跟着我玩一遍？"),
    2: ("开始闯荡", "点【开始游戏】，开始你的第一局。"),
    3: ("兑换本钱", "奖券能换本钱，准备好就点【开始】！"),
    4: ("市场", "市场每周从8种货物里列出5种，\n价格每周都在变。\n低价买进、高价卖出就能赚钱！"),
    5: ("买进货物", "点市场第一格的货物，买进一些吧。"),
    6: ("过一周", "点【下一周】过一周，看看价格怎么变。"),
    7: ("卖出货物", "价格涨了！点仓库里的货物卖掉它。\n只有本周市场上有的货物才能卖。"),
    8: ("仓库", "仓库最多放5种货物，\n总数不能超过空闲的货舱。\n货舱不够，可以去中介租或买。"),
    9: ("现金和存款", "钱分现金和存款。存进银行、P2P\n或股票，每周都会涨跌。\n买东西先花现金，不够再扣存款。"),
    10: ("心情和名声", "心情和名声会随机下降，\n心情太低会想不开。\n用休闲活动补回来，每种每局一次。"),
    11: ("三个目标", "人生三件大事：买房、买车、\n追到女友，各有十档可选。\n价格跟着金融市场上下浮动。"),
    12: ("52周", "一局共52周，每按一次【下一周】\n就过一周。52周到了，\n或三件大事都办成，就结算。"),
    13: ("胜负", "三件大事全办成才算赢，\n赢了排名上升、奖券5000；\n输了也有1000奖券。"),
    14: ("引导结束", "这一局只是练习，不算成绩。\n点【好的】，开始你真正的逆袭！"),
}

HINT = "点击屏幕继续"


def caption(pos, page, height, paths, mood="happy"):
    """A caption panel centred at pos: the guide's badge, a title and the page's text."""
    title, text = TEXTS[page]
    w = CAPTION_W
    return image("Image_caption", pos, (w, height), paths["caption%d" % height], children=[
        image("Image_guide", (54, height - 14), (120, 120), paths["guide_" + mood]),
        label("Label_title", (w / 2 + 40, height - 40), title, 28, C["gold_light"]),
        label("Label_text", (w / 2 + 20, height / 2 - 22), text, 24, C["white"], box=(w - 80, height - 100)),
    ])


def light_dim():
    return node("Panel", "Panel_dim", (360, 480), (2400, 960), color="#050b1473")


def tap_page(page, paths):
    """Explains and goes on at a tap anywhere; the marker shows where to tap."""
    h, y = 250, 560
    return layout([
        light_dim(),
        node("Button", "Button_all_bg", (360, 480), (2400, 960)),
        caption((360, y), page, h, paths),
        label("Label_jixu", (360, y - h / 2 - 30), HINT, 22, C["gold_light"]),
        image("Image_dianji_pingmu", (360, y - h / 2 - 110), (120, 120), paths["marker"]),
    ])


def waiting_page(page, marker, target, paths):
    """Points at the control it waits for; no node takes a touch, so the control works under it.
    The caption takes the half of the screen the control is not on."""
    h = 250 if "\n" in TEXTS[page][1] else 200
    y = 300 if target[1] > 480 else 720
    if page == 3:
        # Above the start dialog, which opens over the middle of the screen right after.
        h, y = 150, 835
    return layout([
        caption((360, y), page, h, paths, mood="neutral"),
        image(marker, target, (120, 120), paths["marker"]),
    ])


def dialog_page(page, buttons, paths):
    """A dialog with the guide over it; dims the screen and takes every touch."""
    title, text = TEXTS[page]
    w, h = 520, 340
    box = image("Image_kuang", (360, 440), (w, h), "image/Common/panel_520x340.png", children=[
        label("Label_title", (w / 2, h - 51), title, 30, C["ink"]),
        label("Label_text", (w / 2, h / 2 + 10), text, 26, C["ink"], box=(w - 70, 170)),
    ] + buttons(w))
    return layout([
        kit.dim_panel(),
        box,
        image("Image_hero", (360, 440 + h / 2 + 110), (220, 260), paths["hero"]),
    ])


def pages():
    paths = pictures()
    at = control_positions()

    def write(page, data):
        module = "TeachScene_%d" % page if page <= 13 else "TeachScene_jieshu"
        kit.write_json("image/UI_json/%s/%s.json" % (module, module), data)

    write(1, dialog_page(1, lambda w: [
        button("Button_butaiqingchu", (w / 2 - 122, 76), (220, 84), paths["teach"]),
        button("Button_dangranzhidao", (w / 2 + 122, 76), (220, 84), paths["skip"]),
    ], paths))
    waiting = {
        2: ("Image_kaishi_youxi", at["Button_kaishi_youxi"]),
        3: ("Image_kaishi", at["StartDialog_start"]),
        5: ("Image_mairu", at["Label_huowu_1_name"]),
        6: ("Image_shichang_diaoyan", at["Button_shichang"]),
        7: ("Image_maichu", at["Label_wuhuo_1_name"]),
    }
    for page in range(2, 14):
        if page in waiting:
            write(page, waiting_page(page, *waiting[page], paths))
        else:
            write(page, tap_page(page, paths))
    write(14, dialog_page(14, lambda w: [
        button("Button_haode", (w / 2, 76), (220, 84), paths["ok"]),
    ], paths))


def main():
    pages()


if __name__ == "__main__":
    main()
