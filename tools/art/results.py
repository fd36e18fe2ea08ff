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
    return label("Label_biaoti", (W / 2, h - 51), text, 30, C["white"])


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


# ---------------------------------------------------------------------------------------------
# the end-of-run confirmations

def end_confirm(name, h, caption, text, icons, ok_caption, cancel_caption):
    ok = kit.make_button_set(OUT + "btn_%s_ok" % name, 220, 84, "gold", ok_caption)
    cancel = kit.make_button_set(OUT + "btn_%s_cancel" % name, 220, 84, "teal", cancel_caption)
    art = None
    if icons:
        s = Svg(360, 110)
        sh.house(s, 60, 96, 0.55)
        sh.car(s, 180, 92, 0.55)
        sh.heart(s, 300, 62, 0.8)
        kit.render_svg(s, OUT + "goals_row.png", quantize=False)
        art = image("Image_goals", (W / 2, h - 150), (360, 110), OUT + "goals_row.png")
    children = [
        kit.dim_panel(),
        image("Image_bg", (360, 480), (W, h), panel(name, h), children=[c for c in [
            title(caption, h),
            art,
            *[label("Label_neirong%d" % (i + 1), (W / 2, (214 if icons else 217) - 40 * i), line, 26 - 2 * i,
                    C["ink"] if i == 0 else C["brown"]) for i, line in enumerate(text)],
            button("Button_quxiao_youxi", (138, 76), (220, 84), cancel),
            button("Button_jieshu_youxi", (382, 76), (220, 84), ok),
        ] if c]),
    ]
    kit.write_json(json_path(name), layout(children))


# ---------------------------------------------------------------------------------------------
# the win and lose results

def no_goal_picture():
    """The picture of a goal the run did not reach: an empty dashed tile with a question mark."""
    s = Svg(200, 200)
    s.add(rrect(6, 6, 188, 188, 16, s.lin([(0, C["grey_light"]), (1, C["grey"])]),
                'stroke="%s" stroke-width="4"' % C["grey_deep"]))
    s.add(rrect(20, 20, 160, 160, 12, "none", 'stroke="#ffffff" stroke-width="4" stroke-dasharray="12 9" '
                'opacity="0.8"'))
    s.text(100, 122, "?", 96, "#ffffff", stroke=C["grey_deep"], stroke_w=6)
    s.text(100, 168, "未达成", 24, C["grey_deep"])
    kit.render_svg(s, "image/MainScene/SharePic/no.png")


def confetti(s, w, h, n, seed):
    import random
    r = random.Random(seed)
    colours = [C["red"], C["gold_light"], C["green"], C["sky"], C["pink"], C["white"]]
    for _ in range(n):
        x, y = r.random() * w, r.random() * h
        s.add('<rect x="%.1f" y="%.1f" width="%d" height="%d" rx="2" fill="%s" transform="rotate(%d %.1f %.1f)"/>'
              % (x, y, r.choice((8, 10, 12)), r.choice((4, 5, 6)), r.choice(colours), r.randint(0, 180), x, y))


def win_banner():
    """A gold trophy on a pedestal under a burst of light and confetti, 480 x 150."""
    w, h = 480, 150
    s = Svg(w, h)
    s.add('<g clip-path="%s">' % s.clip(rrect(0, 0, w, h, 20, "#000")))
    s.add(rrect(0, 0, w, h, 20, s.lin([(0, C["teal"]), (1, C["navy"])])))
    for i in range(12):
        s.add('<path d="M240 120 L%s -40 L%s -40 Z" fill="%s" opacity="0.18" transform="rotate(%d 240 120)"/>'
              % (225, 255, C["gold_light"], i * 30))
    s.add('<circle cx="240" cy="96" r="70" fill="%s" opacity="0.35"/>' % C["gold_light"])
    confetti(s, w, h, 46, 7)
    for sx in (-1, 1):  # laurel branches
        for j in range(5):
            s.add('<ellipse cx="%s" cy="%s" rx="16" ry="7" fill="%s" stroke="%s" stroke-width="2" '
                  'transform="rotate(%d %s %s)"/>' % (240 + sx * (86 - j * 4), 138 - j * 20, C["green"],
                                                      C["green_deep"], sx * (50 - j * 12),
                                                      240 + sx * (86 - j * 4), 138 - j * 20))
    # the cup
    s.add('<path d="M196 26 H284 Q284 96 240 104 Q196 96 196 26 Z" fill="%s" stroke="%s" stroke-width="4"/>'
          % (s.lin([(0, C["gold_light"]), (1, C["gold"])], 0, 0, 1, 0), C["gold_deep"]))
    for sx in (-1, 1):
        s.add('<path d="M%s 36 q%s 4 %s 26 q-4 18 %s 22" fill="none" stroke="%s" stroke-width="8" '
              'stroke-linecap="round"/>' % (240 + sx * 44, sx * 26, 0, -sx * 22, C["gold_deep"]))
    s.add('<rect x="230" y="102" width="20" height="22" fill="%s" stroke="%s" stroke-width="3"/>'
          % (C["gold"], C["gold_deep"]))
    s.add(rrect(204, 120, 72, 20, 6, C["brown"], 'stroke="%s" stroke-width="3"' % C["brown_deep"]))
    s.add('<path d="M212 36 Q214 76 236 92" stroke="#ffffff" stroke-width="7" fill="none" opacity="0.55" '
          'stroke-linecap="round"/>')
    s.text(240, 76, "1", 36, C["gold_deep"], stroke=C["gold_pale"], stroke_w=3)
    s.add("</g>")
    s.add(rrect(2, 2, w - 4, h - 4, 19, "none", 'stroke="%s" stroke-width="4"' % C["gold"]))
    return s


def lose_banner():
    """The hero alone in the rain before a dark city, 480 x 150."""
    w, h = 480, 150
    s = Svg(w, h)
    s.add('<g clip-path="%s">' % s.clip(rrect(0, 0, w, h, 20, "#000")))
    s.add(rrect(0, 0, w, h, 20, s.lin([(0, "#24364a"), (1, C["navy_deep"])])))
    sh.cloud(s, 90, 22, 1.2, "#3a4d63")
    sh.cloud(s, 380, 16, 1.4, "#34475c")
    sh.skyline(s, -10, 150, 500, seed=17, color="#17283c", lit=0.12, min_h=50, max_h=120)
    s.add('<rect x="0" y="134" width="%d" height="16" fill="#0e1c2c"/>' % w)
    s.add('<ellipse cx="240" cy="140" rx="60" ry="7" fill="#5b7896" opacity="0.5"/>')
    sh.person(s, 240, 84, 0.4, "stand", "sad", jacket=C["grey_deep"])
    sh.rain(s, 0, -10, w, h, 70, seed=4, length=16)
    s.add("</g>")
    s.add(rrect(2, 2, w - 4, h - 4, 19, "none", 'stroke="%s" stroke-width="4"' % C["grey"]))
    return s


def goal_card():
    s = Svg(150, 206)
    s.add(rrect(3, 3, 144, 200, 16, s.lin([(0, "#ffffff"), (1, C["cream_dark"])]),
                'stroke="%s" stroke-width="3"' % C["gold_deep"]))
    s.add(rrect(3, 3, 144, 34, 16, C["teal"]))
    s.add('<rect x="3" y="22" width="144" height="15" fill="%s"/>' % C["teal"])
    return s


def rank_panel():
    s = Svg(460, 96)
    s.add(rrect(2, 2, 456, 92, 16, C["navy_mid"], 'stroke="%s" stroke-width="3"' % C["gold_deep"]))
    s.add('<line x1="250" y1="16" x2="250" y2="80" stroke="%s" stroke-width="2" opacity="0.6"/>' % C["gold_deep"])
    return s


def rank_arrow(up):
    s = Svg(40, 44)
    color = C["red"] if up else C["green"]
    d = "M20 4 L36 24 H27 V40 H13 V24 H4 Z" if up else "M20 40 L36 20 H27 V4 H13 V20 H4 Z"
    s.add('<path d="%s" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
          % (d, color, shade_deep(color)))
    return s


def shade_deep(color):
    return C["red_deep"] if color == C["red"] else C["green_deep"]


def result_dialog(name, win):
    h = 800
    banner = OUT + ("win_banner.png" if win else "lose_banner.png")
    kit.render_svg(win_banner() if win else lose_banner(), banner)
    kit.render_svg(goal_card(), OUT + "goal_card.png", quantize=False)
    kit.render_svg(rank_panel(), OUT + "rank_panel.png", quantize=False)
    kit.render_svg(rank_arrow(win), OUT + ("rank_up.png" if win else "rank_down.png"), quantize=False)
    again = (kit.make_button_set(OUT + "btn_zailai", 220, 84, "gold", "再来一局") if win else
             kit.make_button_set(OUT + "btn_chongxin", 220, 84, "gold", "重新开始"))
    rest = kit.make_button_set(OUT + "btn_xiuxi", 220, 84, "teal", "休息一下")
    invite = kit.make_button_set(OUT + "btn_yaoqing", 220, 76, "teal", "邀请好友", font_size=30)
    share = kit.make_button_set(OUT + "btn_fenxiang", 220, 76, "green", "分享喜悦", font_size=30)

    cards = []
    for x, kind, caption in ((95, "fangzi", "房子"), (260, "chezi", "车子"), (425, "meizi", "妹子")):
        cards.append(image("Image_card_" + kind, (x, 424), (150, 206), OUT + "goal_card.png", children=[
            label("Label_" + kind + "_caption", (75, 183), caption, 22, C["white"]),
            image("Image_" + kind, (75, 110), (112, 112), "image/MainScene/SharePic/no.png"),
            label("Label_" + kind, (75, 30), "无", 18, C["ink"], box=(144, 46)),
        ]))
    step_name = "Label_paiming_shangsheng" if win else "Label_paiming_xiajiang"
    buttons = ([button("Button_liji_fenxiang", (138, 146), (220, 76), share),
                button("Button_yaoqing_haoyou", (382, 146), (220, 76), invite)] if win else
               [button("Button_yaoqing_haoyou", (W / 2, 146), (220, 76), invite)])
    again_name = "Button_jieshu_youxi" if win else "Button_chongxin_kaishi"
    children = [
        kit.dim_panel(),
        image("Image_bg", (360, 480), (W, h), panel(name, h), children=[
            title("人生赢家！" if win else "人生失意", h),
            image("Image_banner", (W / 2, 636), (480, 150), banner),
            label("Label_shuoming", (W / 2, 546),
                  "房子、车子、妹子全部到手！" if win else "目标没有全部完成，下次再来！", 24, C["brown"]),
            *cards,
            image("Image_rank", (W / 2, 262), (460, 96), OUT + "rank_panel.png", children=[
                label("Label_dangqian_caption", (125, 68), "当前排名", 22, C["gold_light"]),
                label("Label_dangqian_paiming", (125, 32), "0", 32, C["white"], font=WHITE_NUMBERS),
                label("Label_step_caption", (355, 68), "排名上升" if win else "排名下降", 22, C["gold_light"]),
                image("Image_arrow", (310, 32), (40, 44), OUT + ("rank_up.png" if win else "rank_down.png")),
                label(step_name, (375, 32), "0", 32, C["white"], font=WHITE_NUMBERS),
            ]),
            label("Label_jiangli", (W / 2, 198), "奖励奖券 +%d" % (5000 if win else 1000), 24, C["red_deep"]),
            *buttons,
            button("Button_quxiao_youxi", (138, 62), (220, 84), rest),
            button(again_name, (382, 62), (220, 84), again),
        ]),
    ]
    kit.write_json(json_path(name), layout(children))


# ---------------------------------------------------------------------------------------------
# the daily sign-in calendar

def day_tile(day):
    """A calendar sheet: teal header with the day, a pile of vouchers, the reward below."""
    w, h = 140, 132
    s = Svg(w, h)
    s.add(rrect(3, 5, w - 6, h - 8, 16, C["gold_deep"]))
    s.add(rrect(3, 3, w - 6, h - 8, 16, s.lin([(0, "#ffffff"), (1, C["cream_dark"])]),
                'stroke="%s" stroke-width="3"' % C["gold_deep"]))
    s.add('<path d="M3 19 a16 16 0 0 1 16 -16 H%s a16 16 0 0 1 16 16 V36 H3 Z" fill="%s"/>'
          % (w - 19, C["teal"] if day < 9 else C["red"]))
    for x in (36, w - 36):  # the calendar rings
        s.add('<rect x="%s" y="-2" width="8" height="14" rx="4" fill="%s" stroke="%s" stroke-width="2"/>'
              % (x - 4, C["grey_light"], C["grey_deep"]))
    s.text(w / 2, 29, "第%d天" % day + ("+" if day == 9 else ""), 20, C["white"])
    for i in range(min(day, 5)):
        s.add('<g transform="translate(%s %s) rotate(%s)">' % (w / 2 - 8 + i * 4, 74 - i * 4, -10 + i * 5))
        s.add(rrect(-26, -14, 52, 28, 5, s.lin([(0, C["gold_light"]), (1, C["gold"])]),
                  'stroke="%s" stroke-width="2"' % C["gold_deep"]))
        s.add('<text x="4" y="6" font-family="%s" font-size="15" font-weight="bold" text-anchor="middle" '
              'fill="%s">券</text>' % (kit.FONT, C["red_deep"]))
        s.add("</g>")
    s.text(w / 2, 116, "%d万奖券" % day, 20, C["red_deep"])
    return s


def today_mark():
    """A glowing gold frame around today's sheet."""
    w, h = 152, 144
    s = Svg(w, h)
    s.add(rrect(4, 4, w - 8, h - 8, 20, "none", 'stroke="%s" stroke-width="8" opacity="0.45"' % C["gold_light"]))
    s.add(rrect(6, 6, w - 12, h - 12, 18, "none", 'stroke="%s" stroke-width="4"' % C["gold"]))
    s.add('<path d="M%s 0 l7 12 l13 2 l-10 9 l3 13 l-13 -7 l-13 7 l3 -13 l-10 -9 l13 -2 Z" fill="%s" '
          'stroke="%s" stroke-width="2" transform="translate(0 -2)"/>' % (w - 22, C["gold_light"], C["gold_deep"]))
    return s


def claimed_stamp():
    """A red ink stamp "已领"."""
    s = Svg(96, 96)
    s.add('<g transform="rotate(-18 48 48)" opacity="0.92">')
    s.add('<circle cx="48" cy="48" r="40" fill="#fff6e2" fill-opacity="0.55" stroke="%s" stroke-width="5"/>'
          % C["red"])
    s.add('<circle cx="48" cy="48" r="32" fill="none" stroke="%s" stroke-width="2"/>' % C["red"])
    s.text(48, 58, "已领", 28, C["red"])
    s.add("</g>")
    return s


def qiandao_dialog():
    h = 680
    kit.render_svg(today_mark(), OUT + "qiandao_today.png", quantize=False)
    kit.render_svg(claimed_stamp(), OUT + "qiandao_yiling.png", quantize=False)
    ok = kit.make_button_set(OUT + "btn_shouxia", 220, 84, "gold", "开心收下")
    tiles, today, stamps = [], [], []
    for day in range(1, 10):
        kit.render_svg(day_tile(day), OUT + "qiandao_day%d.png" % day, quantize=False)
        x, y = 110 + 150 * ((day - 1) % 3), 514 - 140 * ((day - 1) // 3)
        tiles.append(image("Image_tile%d" % day, (x, y), (140, 132), OUT + "qiandao_day%d.png" % day))
        today.append(image("Image_day%d" % day, (x, y), (152, 144), OUT + "qiandao_today.png", visible=False))
        stamps.append(image("Image_yiling%d" % day, (x + 22, y - 8), (96, 96), OUT + "qiandao_yiling.png",
                            visible=False))
    children = [
        kit.dim_panel(),
        image("Image_bg", (360, 480), (W, h), panel("QiandaoDialog", h), children=[
            title("每日签到", h),
            *tiles, *today, *stamps,
            label("Label_shuoming", (W / 2, 146), "每天签到奖励更多，断签从第1天重新开始", 20, C["brown"]),
            button("Button_queding", (W / 2, 76), (220, 84), ok),
        ]),
    ]
    kit.write_json(json_path("QiandaoDialog"), layout(children))


def main():
    start_dialog()
    end_confirm("JieShuDialog", 360, "结束本局", ("确定现在结束本局吗？", "将按房子、车子、妹子的完成情况结算"), False,
                "结束本局", "再想想")
    end_confirm("LijiJieShuDialog", 440, "目标全部达成", ("房子、车子、妹子都到手了！", "现在就结束本局，领取胜利奖励吗？"),
                True, "立即结束", "再逛逛")
    no_goal_picture()
    result_dialog("WinDialog", True)
    result_dialog("LoseDialog", False)
    qiandao_dialog()


if __name__ == "__main__":
    main()
