"""Bitmap fonts (AngelCode BMFont text format + one PNG page each), drawn with PIL.

Glyphs are cut from the CJK font with a vertical gradient fill, a dark outline and a small
drop shadow, packed into a single page.
"""
import os

from PIL import Image, ImageDraw, ImageFont

import kit

# name -> (folder under res/, characters, pixel size, gradient top, gradient bottom, outline)
FONTS = {
    "main_time_tile": ("image/Font/Main_title_font", " 0123456789/", 40, "#fffbe8", "#ffc940", "#5a3206"),
    "main_time_tile_red": ("image/Font/Main_title_font", " 0123456789/", 40, "#ffd2c8", "#ff3b2a", "#5a0c06"),
    "number_gold": ("image/Font/Number_font", " 0123456789/.,:+-%万亿元", 32, "#fff6d0", "#f2b632", "#4a2a06"),
    "number_white": ("image/Font/Number_font", " 0123456789/.,:+-%万亿元", 32, "#ffffff", "#d8e6ee", "#13263d"),
}

OUTLINE = 3
SHADOW = 2


def hex_rgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def glyph(ch, font, size, top, bottom, outline):
    """One glyph drawn in a cell of the full line height; returns (image, advance)."""
    ascent, descent = font.getmetrics()
    pad = OUTLINE + SHADOW + 1
    adv = font.getlength(ch)
    w = int(adv) + 2 * pad
    h = ascent + descent + 2 * pad
    fill_mask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(fill_mask).text((pad, pad), ch, font=font, fill=255)
    stroke_mask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(stroke_mask).text((pad, pad), ch, font=font, fill=255, stroke_width=OUTLINE,
                                     stroke_fill=255)
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    shadow = Image.new("RGBA", (w, h), (0, 0, 0, 110))
    img.paste(shadow, (0, SHADOW), stroke_mask)
    img.paste(Image.new("RGBA", (w, h), hex_rgb(outline) + (255,)), (0, 0), stroke_mask)
    grad = Image.new("RGBA", (w, h))
    t, b = hex_rgb(top), hex_rgb(bottom)
    gd = ImageDraw.Draw(grad)
    y0, y1 = pad + int(ascent * 0.25), pad + ascent
    for y in range(h):
        k = min(1.0, max(0.0, (y - y0) / max(1, y1 - y0)))
        gd.line([(0, y), (w, y)], fill=tuple(int(t[i] + (b[i] - t[i]) * k) for i in range(3)) + (255,))
    img.paste(grad, (0, 0), fill_mask)
    return img, adv, pad


def build(name, folder, chars, size, top, bottom, outline):
    font = ImageFont.truetype(kit.FONT_FILE, size, index=0)
    ascent, descent = font.getmetrics()
    glyphs = []
    for ch in chars:
        img, adv, pad = glyph(ch, font, size, top, bottom, outline)
        box = img.getbbox() or (pad, pad, pad + 1, pad + 1)
        glyphs.append((ch, img.crop(box), box, adv, pad))
    # pack in rows on a page of fixed width
    page_w = 256 if size <= 40 else 512
    x = y = row_h = 0
    placed = []
    for ch, im, box, adv, pad in glyphs:
        if x + im.width + 1 > page_w:
            x, y, row_h = 0, y + row_h + 1, 0
        placed.append((ch, im, box, adv, pad, x, y))
        x += im.width + 1
        row_h = max(row_h, im.height)
    page_h = 1
    while page_h < y + row_h + 1:
        page_h *= 2
    page = Image.new("RGBA", (page_w, page_h), (0, 0, 0, 0))
    line_h = ascent + descent
    lines = []
    for ch, im, box, adv, pad, px, py in placed:
        page.paste(im, (px, py))
        xoff = box[0] - pad
        yoff = box[1] - pad
        # digits sit a little tighter than the font's advance, the outline gets room
        xadv = int(round(adv)) + OUTLINE - (2 if ch.isdigit() else 0)
        lines.append("char id=%d x=%d y=%d width=%d height=%d xoffset=%d yoffset=%d xadvance=%d "
                     "page=0 chnl=15" % (ord(ch), px, py, im.width, im.height, xoff, yoff, xadv))
    png_name = name + ".png"
    kit.save_png(page, os.path.join(folder, png_name), quantize=False)
    head = [
        'info face="WenQuanYi Micro Hei" size=%d bold=1 italic=0 charset="" unicode=1 stretchH=100 '
        'smooth=1 aa=1 padding=0,0,0,0 spacing=1,1 outline=%d' % (size, OUTLINE),
        "common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1 packed=0 alphaChnl=0 redChnl=4 "
        "greenChnl=4 blueChnl=4" % (line_h, ascent, page_w, page_h),
        'page id=0 file="%s"' % png_name,
        "chars count=%d" % len(lines),
    ]
    with open(kit.res_path(os.path.join(folder, name + ".fnt")), "w", encoding="utf-8") as f:
        f.write("\n".join(head + lines + ["kernings count=0"]) + "\n")


def main():
    for name, spec in FONTS.items():
        build(name, *spec)


if __name__ == "__main__":
    main()
