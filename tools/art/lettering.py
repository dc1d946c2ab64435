"""A small stroke alphabet for the few words and numbers that are part of pictures (the title, the wheel's prizes).

The rasteriser has no text, so these glyphs are centre lines drawn with round caps. Glyph space: the cap height is
100 units from y = 0 (top) to y = 100 (baseline); lower-case letters start at the x-height y = 36; descenders reach
y = 136. Each glyph is (advance width, [path, ...]).
"""

BOWL = "A32 32 0 1 1 64 68 A32 32 0 1 1 0 68"  # a full x-height circle, continued from M0 68

GLYPHS = {
    "T": (72, ["M0 0 L72 0", "M36 0 L36 100"]),
    "a": (64, ["M0 68 " + BOWL, "M64 36 L64 100"]),
    "p": (64, ["M0 68 " + BOWL, "M0 36 L0 136"]),
    "d": (64, ["M0 68 " + BOWL, "M64 0 L64 100"]),
    "e": (64, ["M2 68 L64 68 A32 32 0 1 0 56.5 88.6"]),
    "s": (60, ["M54 44 C48 34 8 32 8 52 C8 70 56 64 56 82 C56 104 10 104 4 90"]),
    "t": (48, ["M20 8 L20 86 C20 98 30 100 44 98", "M2 36 L46 36"]),
    "r": (44, ["M0 36 L0 100", "M0 66 C0 44 18 34 42 38"]),
    "i": (0, ["M0 36 L0 100", "M0 8 L0 8.01"]),
    "x": (56, ["M0 36 L56 100", "M56 36 L0 100"]),
    "0": (64, ["M32 0 A32 50 0 1 1 32 100 A32 50 0 1 1 32 0"]),
    "1": (36, ["M6 20 L32 0 L32 100"]),
    "2": (64, ["M4 24 C8 2 60 -4 60 28 C60 52 22 70 4 100 L62 100"]),
    "3": (64, ["M6 12 C20 -4 60 -2 58 24 C56 44 36 48 26 48 C40 48 62 52 62 74 C62 102 16 106 4 88"]),
    "4": (66, ["M48 100 L48 0 L2 70 L66 70"]),
    "5": (64, ["M58 0 L14 0 L8 44 C22 34 62 32 62 68 C62 104 18 106 4 88"]),
    "6": (64, ["M54 6 C30 -8 4 18 4 62 C4 92 20 100 34 100 C52 100 64 88 64 70 C64 50 50 40 34 40 "
               "C18 40 4 52 4 64"]),
    "7": (62, ["M2 0 L62 0 L22 100"]),
    "8": (64, ["M32 0 A24 24 0 1 1 32 48 A24 24 0 1 1 32 0", "M32 48 A28 26 0 1 1 32 100 A28 26 0 1 1 32 48"]),
    "9": (64, ["M10 94 C34 108 60 82 60 38 C60 8 44 0 30 0 C12 0 0 12 0 30 C0 50 14 60 30 60 "
               "C46 60 60 48 60 36"]),
    "+": (60, ["M0 50 L60 50", "M30 20 L30 80"]),
}


def text_width(text, spacing=28):
    total = 0
    for i, letter in enumerate(text):
        total += GLYPHS[letter][0] + (spacing if i < len(text) - 1 else 0)
    return total


def draw_text(svg, text, x, top, cap_height, colour, stroke=18, outline=None, outline_width=0, spacing=28,
              shadow=None, shadow_offset=(0, 0)):
    """Draws `text` with its cap top at `top`, starting at `x`; sizes are given in the document's units."""
    scale = cap_height / 100
    passes = []
    if shadow:
        passes.append((shadow, stroke + 2 * outline_width, shadow_offset))
    if outline:
        passes.append((outline, stroke + 2 * outline_width, (0, 0)))
    passes.append((colour, stroke, (0, 0)))
    for paint, width, (dx, dy) in passes:
        svg.open_group(transform=f"translate({x + dx:.2f} {top + dy:.2f}) scale({scale:.4f})", fill="none",
                       stroke=paint, stroke_width=f"{width / scale:.2f}", stroke_linecap="round",
                       stroke_linejoin="round")
        cursor = 0
        for letter in text:
            advance, paths = GLYPHS[letter]
            for d in paths:
                svg.body.append(f'<path transform="translate({cursor} 0)" d="{d}"/>')
            cursor += advance + spacing
        svg.close_group()


def centred_text(svg, text, centre_x, top, cap_height, colour, spacing=28, **options):
    width = text_width(text, spacing) * cap_height / 100
    draw_text(svg, text, centre_x - width / 2, top, cap_height, colour, spacing=spacing, **options)
