"""News pictures: the 28 standard pictures and the 16 market pictures, all 400 x 240.

Rises are red and falls green, as on Chinese market boards."""
import goods
import kit
import shapes as sh
from kit import C, Svg, rrect

W, H = 400, 240
FOLDER = "image/MainScene/NewsDialog/newTexts/"
FOLDER_MARKET = "image/MainScene/NewsDialog/newTexts_shichang/"

MOODS = {
    "good": ("#fff6dc", "#ffd98a"),
    "calm": ("#e6f6f4", "#9fd8d2"),
    "bad": ("#e4e9ee", "#aab6c2"),
    "dark": ("#59616b", "#2b3138"),
    "alert": ("#fff0e4", "#ffb9a0"),
}


def frame(mood):
    s = Svg(W, H)
    top, bottom = MOODS[mood]
    s.add(rrect(2, 2, W - 4, H - 4, 20, s.lin([(0, top), (1, bottom)]), 'stroke="%s" stroke-width="4"'
                % C["gold_deep"]))
    # faint grid of a chart board
    for gy in range(50, H - 20, 40):
        s.add('<line x1="16" y1="%d" x2="%d" y2="%d" stroke="#ffffff" stroke-width="2" opacity="0.35"/>'
              % (gy, W - 16, gy))
    return s


def badge(s, text, color, x=W - 70, y=40):
    s.add(rrect(x - 54, y - 22, 108, 44, 22, color, 'stroke="#ffffff" stroke-width="3"'))
    size = min(28, 92 // max(1, len(text)))
    s.text(x, y + size * 0.36, text, size, "#ffffff", stroke=kit.shade(color, 0.5), stroke_w=3)


CASES = {1: ("大涨", True, 190, [(0, .1), (.3, .25), (.55, .3), (.75, .6), (1, .95)]),
         2: ("小涨", True, 120, [(0, .3), (.3, .35), (.6, .42), (.8, .45), (1, .55)]),
         3: ("下跌", False, 150, [(0, .8), (.3, .7), (.6, .5), (.8, .35), (1, .15)])}


def price_news(case, draw_subject, words):
    _, up, length, pts = CASES[case]
    word = words[case - 1]
    s = frame("good" if up else "bad")
    col = C["red"] if up else C["green"]
    sh.trend_line(s, 30, 70, 340, 140, pts, col, 6)
    draw_subject(s, up)
    sh.arrow(s, 300, 140 if up else 132, 0.9, up=up, length=length)
    badge(s, word, col, x=W - 66, y=38)
    return s


def subj_house(s, up):
    sh.house(s, 130, 150, 1.15, roof=C["red"] if up else "#8a96a2", windows_lit=up)


def subj_car(s, up):
    sh.car(s, 140, 178, 1.15, body=C["teal"] if up else "#8a96a2")


def subj_girl(s, up):
    sh.girl(s, 110, 160, 0.95, dress=C["pink"], mood="sad" if up else "happy")
    sh.money_bag(s, 196, 186, 0.6)


def bank_news():
    s = frame("calm")
    sh.bank(s, 140, 140, 1.05)
    sh.coin_stack(s, 270, 200, 3)
    sh.coin_stack(s, 318, 200, 5)
    sh.arrow(s, 350, 96, 0.55, up=True, length=90)
    badge(s, "利息", C["teal"], x=80, y=38)
    return s


def p2p_news(case):
    s = frame("bad" if case == 3 else "good")
    sh.smartphone(s, 120, 130, 1.2, screen="#bfe6ff" if case != 3 else "#9aa4ad")
    if case == 3:
        s.add('<path d="M100 80 L124 112 L108 132 L134 170" stroke="#fff" stroke-width="4" fill="none"/>')
        for i, (x, y) in enumerate([(210, 170), (250, 196), (196, 206)]):
            sh.coin(s, x, y, 0.8)
        sh.arrow(s, 320, 130, 0.85, up=False, length=150)
        badge(s, "降低", C["green"], x=80, y=38)
    else:
        n = 4 if case == 1 else 8
        spots = [(196, 110), (228, 80), (206, 60), (248, 120), (180, 70), (238, 50), (270, 90), (214, 140)]
        for x, y in spots[:n]:
            sh.coin(s, x, y, 0.8)
        sh.arrow(s, 330, 130, 0.8 if case == 1 else 1.0, up=True, length=120 if case == 1 else 180)
        badge(s, "增长" if case == 1 else "激增", C["red"], x=80, y=38)
        if case == 2:
            from goods import sparkle
            for x, y, r in [(160, 40, 12), (290, 40, 10), (366, 200, 9)]:
                sparkle(s, x, y, r, C["gold"])
    s.text(120, 134, "P2P", 22, "#13263d")
    return s


def stock_news(case):
    up = case in (1, 2)
    s = frame("good" if up else ("dark" if case == 4 else "bad"))
    seqs = {
        1: [(.1, .2), (.2, .3), (.28, .26), (.26, .45), (.45, .6), (.58, .78), (.76, .92)],
        2: [(.3, .35), (.35, .32), (.32, .42), (.42, .4), (.4, .5), (.5, .56), (.55, .62)],
        3: [(.7, .66), (.66, .68), (.68, .58), (.58, .6), (.6, .5), (.5, .46), (.46, .4)],
        4: [(.85, .8), (.8, .82), (.82, .6), (.6, .4), (.4, .42), (.42, .2), (.2, .08)],
    }
    sh.candles(s, 30, 60, 230, 150, seqs[case])
    words = {1: ("暴增", C["red"]), 2: ("上升", C["red"]), 3: ("下跌", C["green"]), 4: ("狂跌", C["green"])}
    lengths = {1: 190, 2: 120, 3: 120, 4: 190}
    sh.arrow(s, 318, 136, 0.9, up=up, length=lengths[case])
    badge(s, words[case][0], words[case][1], x=84, y=38)
    s.text(145, 228, "Y公司股票", 20, "#ffffff" if case == 4 else C["ink"])
    if case == 4:
        sh.face(s, 360, 60, 0.45, "cry", fill="#d8dde2")
    return s


def health_news(case):
    s = frame("bad")
    if case == 1:
        sh.cloud(s, 200, 60, 0.9, fill="#8f9aa5")
        sh.rain(s, 150, 90, 110, 40, 10, seed=2)
        sh.face(s, 200, 168, 0.9, "sad")
    elif case == 2:
        sh.cloud(s, 200, 56, 1.1, fill="#5d6670")
        sh.bolt(s, 240, 84, 0.45)
        sh.rain(s, 130, 80, 150, 50, 14, seed=3)
        sh.face(s, 200, 172, 0.85, "worried")
    elif case == 3:
        sh.face(s, 170, 130, 1.2, "cry")
        sh.heart(s, 300, 110, 1.1, fill="#e27a8a", broken=True)
        s.add('<rect x="284" y="92" width="34" height="12" rx="4" fill="#fff3dc" transform="rotate(-30 300 98)" '
              'stroke="#c9a46a" stroke-width="2"/>')
    else:
        sh.pear(s, 200, 84, 1.05)
        s.add('<path d="M150 150 h100" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % C["brown"])
        sh.face(s, 200, 190, 0.55, "dizzy")
        for x in (140, 260):
            s.add('<path d="M%s 120 q10 -10 0 -20 q-10 -10 0 -20" stroke="#6d7780" stroke-width="4" fill="none"/>' % x)
        s.text(330, 214, "压力山大", 22, C["ink"])
    badge(s, "心情-1", C["grey_deep"], x=W - 70, y=38)
    return s


def fame_news(case):
    s = frame("bad")
    if case == 1:
        sh.auntie(s, 110, 172, 1.0, C["coral"])
        sh.auntie(s, 270, 176, 0.95, C["purple"], flip=True)
        sh.speech(s, 120, 60, 124, 44, "听说……", tail=(1, 1))
        sh.speech(s, 250, 92, 100, 44, "啧啧！", tail=(1, 1))
    else:
        s.add(rrect(110, 80, 150, 120, 10, "#d9a45a", 'stroke="%s" stroke-width="4"' % C["brown"]))
        s.add('<path d="M110 110 h150 M185 80 v40" stroke="%s" stroke-width="4"/>' % C["brown"])
        s.text(185, 175, "产品", 30, C["brown"])
        s.add('<path d="M120 150 Q160 120 200 160 Q230 190 262 140 L262 200 L116 200 Z" fill="#1e1e22" opacity="0.85"/>')
        s.add('<path d="M140 100 Q190 150 250 120" stroke="#1e1e22" stroke-width="14" fill="none" '
              'stroke-linecap="round" opacity="0.85"/>')
        s.add('<g transform="translate(0 30) rotate(35 300 90)"><rect x="290" y="40" width="18" height="70" rx="4" fill="%s"/>'
              '<rect x="286" y="104" width="26" height="30" rx="4" fill="#1e1e22"/></g>' % C["gold_deep"])
        # thumbs down
        s.add('<g transform="translate(330 190) scale(0.9) rotate(180)"><rect x="-22" y="-6" width="30" height="34" '
              'rx="8" fill="#f6c9a0" stroke="#c98d5e" stroke-width="3"/><rect x="-16" y="-30" width="12" height="30" '
              'rx="6" fill="#f6c9a0" stroke="#c98d5e" stroke-width="3"/><rect x="8" y="-4" width="12" height="34" '
              'rx="3" fill="%s"/></g>' % C["red"])
    badge(s, "名声-1", C["grey_deep"], x=W - 70, y=38)
    return s


def death_news():
    s = frame("dark")
    sh.cloud(s, 120, 50, 0.9, fill="#3c434b")
    sh.cloud(s, 290, 44, 1.0, fill="#353b42")
    sh.rain(s, 30, 60, 340, 120, 26, color="#8a96a2", seed=9)
    s.add('<path d="M10 210 Q200 180 390 210 L390 236 L10 236 Z" fill="#2a3a2e"/>')
    sh.tombstone(s, 200, 150, 1.0)
    sh.wilted_flower(s, 268, 190, 0.8)
    s.add('<rect x="140" y="178" width="10" height="24" fill="#f4f0e0"/>'
          '<path d="M145 170 q5 5 0 9 q-5 -4 0 -9 Z" fill="%s"/>' % C["gold"])
    return s


def risk_alert(case):
    pct = {1: "100%", 2: "20%", 3: "10%"}[case]
    col = {1: C["red"], 2: C["coral"], 3: C["gold"]}[case]
    s = frame("alert")
    sh.warning_sign(s, 110, 124, 1.3, col)
    s.text(270, 130, pct, 64, col, stroke="#ffffff", stroke_w=8)
    s.text(270, 180, "自杀风险", 30, C["ink"])
    sh.face(s, 350, 56, 0.4, "sad")
    return s


def date_alert():
    s = frame("alert")
    sh.girl(s, 130, 150, 0.95, dress=C["pink"], mood="sad")
    sh.heart(s, 260, 120, 1.5, broken=True)
    sh.warning_sign(s, 340, 176, 0.45, C["gold"])
    badge(s, "警告", C["red"], x=W - 66, y=38)
    return s


def market_news(k, up):
    s = frame("good" if up else "bad")
    col = C["red"] if up else C["green"]
    pts = CASES[1 if up else 3][3]
    sh.trend_line(s, 30, 70, 340, 140, pts, col, 6)
    s.add('<ellipse cx="140" cy="210" rx="90" ry="14" fill="#000" opacity="0.12"/>')
    goods.goods_group(s, k, 40, 30, 190)
    sh.arrow(s, 306, 146, 1.0, up=up, length=150)
    badge(s, "涨价" if up else "跌价", col, x=W - 66, y=38)
    return s


def standard():
    pics = {}
    for name, subj, words in [("Fangjia", subj_house, ("大涨", "小涨", "大跌")),
                              ("Chejia", subj_car, ("大涨", "上涨", "降价")),
                              ("Meizi", subj_girl, ("猛增", "提高", "降低"))]:
        for case in (1, 2, 3):
            pics["%s_zhangdie%d" % (name, case)] = price_news(case, subj, words)
    pics["yinhang_change1"] = bank_news()
    for case in (1, 2, 3):
        pics["P2P_change%d" % case] = p2p_news(case)
    for case in (1, 2, 3, 4):
        pics["gupiao_change%d" % case] = stock_news(case)
    for case in (1, 2, 3, 4):
        pics["Jiankang_change%d" % case] = health_news(case)
    for case in (1, 2):
        pics["Mingsheng_change%d" % case] = fame_news(case)
    pics["zisha1"] = death_news()
    for case in (1, 2, 3):
        pics["checkJiankang_PopAlert%d" % case] = risk_alert(case)
    pics["checkMingsheng_PopAlert1"] = date_alert()
    return pics


def main():
    pics = standard()
    assert len(pics) == 28, len(pics)
    for pid, svg in pics.items():
        kit.render_svg(svg, FOLDER + pid + ".png")
    for k in range(1, 9):
        kit.render_svg(market_news(k, False), FOLDER_MARKET + "die_wupin%d.png" % k)
        kit.render_svg(market_news(k, True), FOLDER_MARKET + "zhang_wupin%d.png" % k)


if __name__ == "__main__":
    main()
