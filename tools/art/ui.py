"""The shared UI kit (buttons, panels, icons), the message boxes, the news dialog, the numeric
entry box background and the app icon."""
import kit
import shapes as sh
from kit import C, Svg, button, image, label, layout, node, rrect

COMMON = "image/Common/"


# ---------------------------------------------------------------------------------------------
# icons drawn on button faces: fn(svg, cx, cy, scale, fill, stroke)

def icon_gear(s, cx, cy, k, fill, stroke):
    teeth = "".join('<rect x="-7" y="-28" width="14" height="16" rx="3" transform="translate(%s %s) rotate(%s)"/>'
                    % (cx, cy, i * 45) for i in range(8))
    # outline pass, then the face pass, then the hole
    s.add('<g fill="%s" stroke="%s" stroke-width="5">%s<circle cx="%s" cy="%s" r="19"/></g>'
          % (stroke, stroke, teeth, cx, cy))
    s.add('<g fill="%s">%s<circle cx="%s" cy="%s" r="19"/></g>' % (fill, teeth, cx, cy))
    s.add('<circle cx="%s" cy="%s" r="7" fill="none" stroke="%s" stroke-width="4"/>' % (cx, cy, stroke))


def icon_grid(s, cx, cy, k, fill, stroke):
    for dx in (-11, 11):
        for dy in (-11, 11):
            s.add(rrect(cx + dx - 9, cy + dy - 9, 18, 18, 5, fill, 'stroke="%s" stroke-width="3"' % stroke))


def icon_close(s, cx, cy, k, fill, stroke):
    d = "M%s %s L%s %s M%s %s L%s %s" % (cx - 12, cy - 12, cx + 12, cy + 12, cx + 12, cy - 12, cx - 12, cy + 12)
    s.add('<path d="%s" stroke="%s" stroke-width="13" stroke-linecap="round"/>' % (d, stroke))
    s.add('<path d="%s" stroke="%s" stroke-width="7" stroke-linecap="round"/>' % (d, fill))


def icon_play(s, cx, cy, k, fill, stroke):
    s.add('<path d="M%s %s L%s %s L%s %s Z" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
          % (cx - 8, cy - 12, cx + 12, cy, cx - 8, cy + 12, fill, stroke))


def common_kit():
    """Blank buttons in the standard sizes, captioned buttons, round icon buttons and panels."""
    paths = {}
    for style in ("gold", "teal", "red", "green"):
        for w, h in ((320, 100), (220, 84), (160, 68)):
            paths["%s_%dx%d" % (style, w, h)] = kit.make_button_set(
                COMMON + "btn_%s_%dx%d" % (style, w, h), w, h, style)
    paths["queding"] = kit.make_button_set(COMMON + "btn_queding", 220, 84, "gold", "确定")
    paths["quxiao"] = kit.make_button_set(COMMON + "btn_quxiao", 220, 84, "teal", "取消")
    paths["guanbi"] = kit.make_button_set(COMMON + "btn_guanbi", 72, 72, "red", icon=icon_close, radius=30,
                                          disabled=False)
    for name, (w, h, bar) in {"panel_520x320": (520, 320, True), "panel_520x340": (520, 340, True),
                              "panel_600x460": (600, 460, True), "panel_520x460": (520, 460, True),
                              "panel_520x600": (520, 600, True),
                              "panel_580x600": (580, 600, True), "panel_640x820": (640, 820, True),
                              "panel_plain_520x320": (520, 320, False)}.items():
        kit.render_svg(kit.panel_svg(w, h, bar), COMMON + name + ".png")
    return paths


# ---------------------------------------------------------------------------------------------
# message boxes and the news dialog

def message_box(name, w, h, text_box, kit_paths):
    """A message box: title bar "提示", the message area "Label_error" between the title bar and
    the OK button, which sits 76 units above the box bottom."""
    panel = COMMON + "panel_%dx%d.png" % (w, h)
    text_y = 118 + (h - 84 - 118) / 2  # centred between the button top and the title bar
    children = [
        kit.dim_panel(),
        image("Image_bg", (360, 480), (w, h), panel, children=[
            label("Label_tishi", (w / 2, h - 51), "提示", 30, C["white"]),
            label("Label_error", (w / 2, text_y), "", 26, C["ink"], box=text_box),
            button("Button_queding", (w / 2, 76), (220, 84), kit_paths["queding"]),
        ]),
    ]
    kit.write_json("image/UI_json/%s/%s.json" % (name, name), layout(children))


def news_placeholder():
    s = Svg(400, 240)
    s.add(rrect(2, 2, 396, 236, 20, s.lin([(0, "#e6f6f4"), (1, "#9fd8d2")]), 'stroke="%s" stroke-width="4"'
                % C["gold_deep"]))
    # a folded newspaper
    s.add('<g transform="translate(200 124) rotate(-6)">')
    s.add(rrect(-110, -70, 220, 140, 8, "#ffffff", 'stroke="#6d7c8a" stroke-width="4"'))
    s.add('<rect x="-96" y="-56" width="192" height="28" fill="%s"/>' % C["teal"])
    s.text(0, -34, "都市新闻", 22, "#ffffff")
    s.add('<rect x="-96" y="-16" width="80" height="62" fill="%s" opacity="0.6"/>' % C["gold"])
    for i in range(5):
        s.add('<rect x="-6" y="%s" width="102" height="7" rx="3" fill="#b7c2cc"/>' % (-14 + i * 13))
    s.add('</g>')
    return s


def news_dialog(kit_paths):
    kit.render_svg(news_placeholder(), "image/MainScene/NewsDialog/news_placeholder.png")
    w, h = 520, 600  # inside the narrowest window (540)
    children = [
        kit.dim_panel(),
        image("Image_1", (360, 480), (w, h), COMMON + "panel_%dx%d.png" % (w, h), children=[
            label("Label_title", (w / 2, h - 51), "", 30, C["white"]),
            image("Image_id", (w / 2, 368), (400, 240), "image/MainScene/NewsDialog/news_placeholder.png"),
            label("Label_neirong", (w / 2, 200), "", 26, C["ink"], box=(w - 60, 84)),
            button("Button_queding", (w / 2, 82), (220, 84), kit_paths["queding"]),
        ]),
    ]
    kit.write_json("image/UI_json/NewsDialog/NewsDialog.json", layout(children))


def entry_box_bg():
    s = Svg(100, 40)
    s.add(rrect(1, 1, 98, 38, 10, C["gold_deep"]))
    s.add(rrect(3, 3, 94, 34, 8, s.lin([(0, "#e9e0cc"), (0.25, "#ffffff"), (1, "#ffffff")])))
    s.add('<rect x="8" y="31" width="84" height="2" rx="1" fill="%s" opacity="0.5"/>' % C["gold"])
    kit.render_svg(s, "image/MainScene/BuyItemsDialog/wuhuo_button_bg.png", quantize=False)


def app_icon():
    s = Svg(256, 256)
    s.add('<g clip-path="%s">' % s.clip(rrect(0, 0, 256, 256, 52, "#000")))
    s.add(rrect(0, 0, 256, 256, 52, s.lin([(0, C["teal"]), (1, C["navy_deep"])])))
    sh.stars(s, 20, 16, 216, 90, 14, seed=11)
    s.add('<circle cx="128" cy="112" r="74" fill="%s" opacity="0.25"/>' % C["gold_light"])
    sh.skyline(s, -10, 256, 280, seed=21, color="#0e2236", lit=0.45, min_h=60, max_h=120)
    s.add('<g transform="translate(128 112)">')
    s.add('<circle cx="0" cy="6" r="62" fill="%s"/>' % C["gold_deep"])
    s.add('<circle cx="0" cy="0" r="62" fill="%s" stroke="%s" stroke-width="5"/>'
          % (s.lin([(0, C["gold_light"]), (1, C["gold"])]), C["gold_deep"]))
    s.add('<circle cx="0" cy="0" r="48" fill="none" stroke="%s" stroke-width="4"/>' % C["gold_pale"])
    s.add('</g>')
    s.text(128, 140, "¥", 80, C["gold_deep"], stroke=C["gold_pale"], stroke_w=4)
    s.add("</g>")
    s.add(rrect(3, 3, 250, 250, 50, "none", 'stroke="%s" stroke-width="6"' % C["gold"]))
    kit.render_svg(s, "icon.png", quantize=False)


def main():
    paths = common_kit()
    message_box("ErrorDialog", 520, 340, (440, 118), paths)
    # both inside the narrowest window (540)
    message_box("ErrorBigDialog", 520, 460, (460, 240), paths)
    news_dialog(paths)
    entry_box_bg()
    app_icon()


if __name__ == "__main__":
    main()
