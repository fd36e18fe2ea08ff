"""The run start dialog, the two end-of-run confirmations, the win and lose results, the daily
sign-in calendar and the "no goal" share picture."""
import kit
import shapes as sh
from kit import C, Svg, button, image, label, layout, rrect

OUT = "image/Results/"
GOLD_NUMBERS = "image/Font/Number_font/number_gold.fnt"
WHITE_NUMBERS = "image/Font/Number_font/number_white.fnt"
W = 520  # every dialog here fits a 540-unit screen


def json_path(name):
    return "image/UI_json/%s/%s.json" % (name, name)


def panel(name, h, title_bar=True):
    rel = OUT + "panel_%dx%d.png" % (W, h)
    kit.render_svg(kit.panel_svg(W, h, title_bar), rel)
    return rel


def title(text, h):
    return label("Label_title", (W / 2, h - 51), text, 30, C["white"])


# ---------------------------------------------------------------------------------------------
# small pictures

def voucher_ticket():
    """A gold voucher ticket with notched ends, 96 x 60."""
    s = Svg(96, 60)
    body = ('M8 6 H88 a4 4 0 0 1 4 4 V22 a8 8 0 0 0 0 16 V50 a4 4 0 0 1 -4 4 H8 a4 4 0 0 1 -4 -4 V38 '
            'a8 8 0 0 0 0 -16 V10 a4 4 0 0 1 4 -4 Z')
    s.add('<path d="%s" transform="translate(0 3)" fill="%s"/>' % (body, C["gold_deep"]))
    s.add('<path d="%s" fill="%s" stroke="%s" stroke-width="3"/>'
          % (body, s.lin([(0, C["gold_light"]), (1, C["gold"])]), C["gold_deep"]))
    s.add('<path d="M30 10 V50" stroke="%s" stroke-width="2" stroke-dasharray="4 4"/>' % C["gold_deep"])
    s.text(62, 38, "券", 24, C["red_deep"])
    s.add('<circle cx="17" cy="30" r="7" fill="%s" stroke="%s" stroke-width="2"/>' % (C["red"], C["red_deep"]))
    return s


def cash_pile():
    """Banknotes and a coin stack, 110 x 70."""
    s = Svg(110, 70)
    sh.banknote(s, 48, 40, 0.9, -8)
    sh.banknote(s, 58, 30, 0.9, 6)
    sh.coin_stack(s, 92, 62, 4, 0.8)
    return s


def value_slot(w, h):
    """The sunken slot a number stands in."""
    s = Svg(w, h)
    s.add(rrect(2, 2, w - 4, h - 4, kit.RADIUS_SMALL, C["navy_mid"], 'stroke="%s" stroke-width="3"' % C["gold_deep"]))
    s.add(rrect(6, 6, w - 12, (h - 12) * 0.45, 8, "#ffffff", 'opacity="0.08"'))
    return s


def exchange_buttons():
    """Four small exchange buttons: -10万, -1000, +1000, +10万 (red takes cash back, gold adds)."""
    paths = {}
    for key, caption, style in (("minus_10wan", "-10万", "teal"), ("minus", "-1000", "teal"),
                                ("add", "+1000", "gold"), ("add_10wan", "+10万", "gold")):
        paths[key] = kit.make_button_set(OUT + "btn_%s" % key, 104, 64, style, caption, font_size=24)
    return paths


# ---------------------------------------------------------------------------------------------
# the run start dialog

def start_dialog():
    h = 580
    kit.render_svg(voucher_ticket(), OUT + "voucher.png", quantize=False)
    kit.render_svg(cash_pile(), OUT + "cash.png", quantize=False)
    kit.render_svg(value_slot(230, 64), OUT + "value_slot.png", quantize=False)
    ex = exchange_buttons()
    start = kit.make_button_set(OUT + "btn_kaishi", 220, 84, "gold", "开始")
    cancel = kit.make_button_set(OUT + "btn_quxiao", 220, 84, "teal", "取消")

    def money_row(y, icon, caption, name):
        return [
            image("Image_" + name + "_icon", (70, y), (96, 60) if icon == "voucher" else (110, 70),
                  OUT + icon + ".png"),
            label("Label_" + name + "_caption", (188, y), caption, 26, C["ink"]),
            image("Image_" + name + "_slot", (370, y), (230, 64), OUT + "value_slot.png"),
        ]

    children = [
        kit.dim_panel(),
        image("Image_bg", (360, 480), (W, h), panel("StartDialog", h), children=[
            title("开始新的人生", h),
            label("Label_shuoming", (W / 2, h - 112), "用奖券换取起步资金，1奖券=1元", 22, C["brown"]),
            *money_row(400, "voucher", "奖券", "jiangjuan"),
            label("Label_jiangjuan_num", (370, 400), "0", 32, C["white"], font=GOLD_NUMBERS),
            *money_row(300, "cash", "初始资金", "xianjin"),
            label("Label_chushi_xianjin", (370, 300), "5000", 32, C["white"], font=GOLD_NUMBERS),
            button("Button_minus_xianjin_10wan", (86, 200), (104, 64), ex["minus_10wan"]),
            button("Button_minus_xianjin", (202, 200), (104, 64), ex["minus"]),
            button("Button_add_xianjin", (318, 200), (104, 64), ex["add"]),
            button("Button_add_xianjin_10wan", (434, 200), (104, 64), ex["add_10wan"]),
            label("Label_anzhu", (W / 2, 150), "按住按钮可连续兑换", 20, C["grey_deep"]),
            button("Button_quxiao_youxi", (138, 72), (220, 84), cancel),
            button("Button_kaishi_youxi", (382, 72), (220, 84), start),
        ]),
    ]
    kit.write_json(json_path("StartDialog"), layout(children))


def main():
    start_dialog()


if __name__ == "__main__":
    main()
