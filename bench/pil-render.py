#!/usr/bin/python3
"""Draws the pieces of an `abspannwerk-cli layout` trace with Pillow, as the peer of
`abspannwerk-cli render` in the speed comparison (bench/compare-render.sh).

Every piece is drawn in its font file, at its pixel size and colour, without smoothing, with the
top-left corner of its cell at the traced x and y, into a black picture as large as the one
`render` writes (300 pixels wide, down to the end of the last 400-row block the used height
touches), which is then saved as a PNG.

    pil-render.py --write-font-map LAYOUT.json FONTS.json   (once: the font files, by fc-match)
    pil-render.py LAYOUT.json FONTS.json BILD.png
"""

import json
import subprocess
import sys

from PIL import Image, ImageDraw, ImageFont

WIDTH = 300
BLOCK_HEIGHT = 400


def font_key(font):
    return "%s:%s:%s" % (font["name"], "bold" if font["bold"] else "regular",
                         "italic" if font["italic"] else "roman")


def write_font_map(layout_file, map_file):
    """Finds the file of every face the trace uses, as the system's font matching does."""
    with open(layout_file, encoding="utf-8") as file:
        fonts = json.load(file)["fonts"]
    files = {}
    for font in fonts:
        key = font_key(font)
        if key not in files:
            pattern = "%s:weight=%d:slant=%d" % (font["name"], 200 if font["bold"] else 80,
                                                  100 if font["italic"] else 0)
            files[key] = subprocess.run(["fc-match", "-f", "%{file}", pattern], check=True,
                                        capture_output=True, text=True).stdout
    with open(map_file, "w", encoding="utf-8") as file:
        json.dump(files, file)


def truetype(files, font, cache):
    """The face at the traced font's pixel size: a negative height is the em height, a positive
    one the whole cell, which the em is scaled to fit."""
    key = (font_key(font), font["height"])
    if key not in cache:
        path = files[font_key(font)]
        height = font["height"]
        size = max(1, -height if height < 0 else height)
        face = ImageFont.truetype(path, size)
        if height > 0:
            ascent, descent = face.getmetrics()
            face = ImageFont.truetype(path, max(1, height * height // (ascent + descent)))
        cache[key] = face
    return cache[key]


def render(layout_file, map_file, png_file):
    with open(layout_file, encoding="utf-8") as file:
        layout = json.load(file)
    with open(map_file, encoding="utf-8") as file:
        files = json.load(file)
    blocks = (layout["usedHeight"] + BLOCK_HEIGHT - 1) // BLOCK_HEIGHT
    picture = Image.new("RGB", (WIDTH, blocks * BLOCK_HEIGHT), (0, 0, 0))
    draw = ImageDraw.Draw(picture)
    draw.fontmode = "1"  # no smoothing, as the credits picture is drawn
    faces = {}
    for piece in layout["pieces"]:
        font = layout["fonts"][piece["font"]]
        face = truetype(files, font, faces)
        baseline = piece["y"] + face.getmetrics()[0]
        draw.text((piece["x"], baseline), piece["text"], font=face, fill=font["colour"],
                  anchor="ls")
        if font["underline"]:
            draw.line([(piece["x"], baseline + 2), (piece["x"] + piece["width"], baseline + 2)],
                      fill=font["colour"])
        if font["strikeout"]:
            middle = piece["y"] + piece["height"] // 2
            draw.line([(piece["x"], middle), (piece["x"] + piece["width"], middle)],
                      fill=font["colour"])
    picture.save(png_file, "PNG")


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "--write-font-map":
        write_font_map(sys.argv[2], sys.argv[3])
    elif len(sys.argv) == 4:
        render(sys.argv[1], sys.argv[2], sys.argv[3])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
