"""Currency and item icons, drawn once in a 128 x 128 space and written at the sizes the game shows them.

The outline is 3 units at the size shown, so a 48 icon has a relatively heavier line than its 128 version and both
read as the same family at their own size.
"""

import math

import palette as P
from svgkit import Svg, chevron, star_points, darker, lighter

SPACE = 128


def icon_svg(draw, size):
    svg = Svg(size, size, SPACE, SPACE)
    ink = P.OUTLINE_WIDTH * SPACE / size
    draw(svg, ink)
    return svg


def ground_shadow(svg, cx=64, cy=114, rx=44, ry=7):
    paint = svg.radial(cx, cy, rx, [(0, P.BLACK, 0.3), (1, P.BLACK, 0)])
    svg.ellipse(cx, cy, rx, ry, fill=paint)


def sparkle(svg, cx, cy, r, colour=P.WHITE):
    svg.polygon(star_points(cx, cy, r, r * 0.28, 4), fill=colour)


def stroke_attrs(ink, width_factor=1.0):
    return {"stroke": P.OUTLINE, "stroke_width": ink * width_factor, "stroke_linejoin": "round",
            "stroke_linecap": "round"}


# -- currencies ---------------------------------------------------------------------------------------------------


def gold_bar(svg, ink):
    ground_shadow(svg)
    svg.polygon([(36, 38), (92, 38), (102, 60), (26, 60)], fill=P.GOLD_LIGHT, **stroke_attrs(ink))
    svg.polygon([(26, 60), (102, 60), (116, 104), (12, 104)], fill=P.GOLD, **stroke_attrs(ink))
    svg.polygon([(102, 60), (116, 104), (104, 104), (94, 66)], fill=P.GOLD_EDGE)
    svg.polygon([(26, 60), (12, 104), (24, 104), (34, 66)], fill=P.GOLD_EDGE)
    svg.polygon([(26, 60), (102, 60), (116, 104), (12, 104)], fill="none", **stroke_attrs(ink))
    # Stamped plate and the highlight along the top edge.
    svg.polygon([(40, 72), (88, 72), (94, 94), (34, 94)], fill="none", stroke=P.GOLD_EDGE, stroke_width=3,
                stroke_linejoin="round")
    svg.line(42, 48, 80, 48, stroke=P.WHITE, stroke_width=5, stroke_linecap="round", opacity=0.8)
    sparkle(svg, 102, 30, 12)


def reward_box(svg, ink):
    """The reward box is a shoe box: lid, front with the stride chevrons, and the darker side."""
    ground_shadow(svg, rx=50)
    svg.polygon([(96, 58), (114, 44), (114, 92), (96, 108)], fill=P.BOX_EDGE, **stroke_attrs(ink))
    svg.rect(14, 58, 82, 50, fill=P.BOX, **stroke_attrs(ink))
    # Lid: top face, front band and side band.
    svg.polygon([(10, 44), (30, 28), (118, 28), (100, 44)], fill=P.BOX_LIGHT, **stroke_attrs(ink))
    svg.polygon([(100, 44), (118, 28), (118, 44), (100, 62)], fill=darker(P.BOX_EDGE, 0.1), **stroke_attrs(ink))
    svg.rect(10, 44, 90, 18, fill=P.BOX, **stroke_attrs(ink))
    svg.line(16, 49, 70, 49, stroke=P.WHITE, stroke_width=4, stroke_linecap="round", opacity=0.55)
    for x, scale in ((38, 1.0), (58, 0.8)):
        h = 12 * scale
        t = 9 * scale
        reach = 10 * scale
        svg.polygon(chevron(x, 84, h, t, reach),
                    fill=P.PRIMARY, stroke=P.OUTLINE, stroke_width=2, stroke_linejoin="round")


def cash(svg, ink):
    ground_shadow(svg)
    for dx, dy, angle, colour in ((8, -10, -10, P.CASH_DARK), (0, 0, 0, P.CASH)):
        svg.open_group(transform=f"rotate({angle} 64 66) translate({dx} {dy})")
        svg.rect(12, 36, 104, 62, rx=8, fill=colour, **stroke_attrs(ink))
        svg.close_group()
    svg.rect(20, 44, 88, 46, rx=5, fill="none", stroke=lighter(P.CASH, 0.45), stroke_width=2.5)
    svg.circle(64, 67, 17, fill=lighter(P.CASH, 0.3), stroke=P.CASH_DARK, stroke_width=2.5)
    dollar(svg, 64, 67, 0.42, P.CASH_DARK, 4.5)
    for cx in (31, 97):
        svg.circle(cx, 67, 5, fill=lighter(P.CASH, 0.3))
    svg.line(18, 42, 46, 42, stroke=P.WHITE, stroke_width=3, stroke_linecap="round", opacity=0.6)


def dollar(svg, cx, cy, scale, colour, width):
    """A dollar sign drawn as strokes (the game draws no SVG text)."""
    def p(x, y):
        return f"{cx + x * scale:.2f} {cy + y * scale:.2f}"

    svg.path(f"M{p(22, -20)} C{p(14, -32)} {p(-24, -32)} {p(-24, -14)} C{p(-24, 2)} {p(24, -2)} {p(24, 14)} "
             f"C{p(24, 32)} {p(-14, 32)} {p(-24, 20)}", fill="none", stroke=colour, stroke_width=width,
             stroke_linecap="round")
    svg.line(cx, cy - 38 * scale, cx, cy + 38 * scale, stroke=colour, stroke_width=width, stroke_linecap="round")


def experience(svg, ink):
    ground_shadow(svg, rx=36)
    svg.polygon(star_points(64, 62, 52, 24), fill=P.LEVEL, **stroke_attrs(ink))
    svg.polygon(star_points(64, 62, 36, 17), fill=P.LEVEL_LIGHT, opacity=0.55)
    svg.line(46, 46, 56, 38, stroke=P.WHITE, stroke_width=5, stroke_linecap="round", opacity=0.8)


# -- rewards and offers -------------------------------------------------------------------------------------------


def boost_cash(svg, ink):
    """Cash income boost offer: the banknote with a rising arrow."""
    cash(svg, ink)
    arrow_badge(svg, 96, 32, ink)


def arrow_badge(svg, cx, cy, ink):
    svg.circle(cx, cy, 24, fill=P.PRIMARY, **stroke_attrs(ink))
    svg.polygon([(cx, cy - 15), (cx + 13, cy), (cx + 5, cy), (cx + 5, cy + 14), (cx - 5, cy + 14), (cx - 5, cy),
                 (cx - 13, cy)], fill=P.WHITE, stroke_linejoin="round")


def stopwatch(svg, ink, face=P.WHITE):
    svg.rect(54, 8, 20, 12, rx=3, fill=P.PRIMARY, **stroke_attrs(ink))
    svg.line(96, 30, 104, 22, **stroke_attrs(ink, 2.6))
    svg.line(96, 30, 104, 22, stroke=P.PRIMARY, stroke_width=ink * 1.2, stroke_linecap="round")
    svg.circle(64, 68, 48, fill=P.SECONDARY_LABEL, **stroke_attrs(ink))
    svg.circle(64, 68, 38, fill=face)
    for i in range(12):
        a = i * math.pi / 6
        inner = 31 if i % 3 == 0 else 34
        svg.line(64 + inner * math.cos(a), 68 + inner * math.sin(a), 64 + 37 * math.cos(a),
                 68 + 37 * math.sin(a), stroke=P.MUTED, stroke_width=3 if i % 3 == 0 else 2, stroke_linecap="round")


def clock(svg, ink):
    ground_shadow(svg, rx=40)
    stopwatch(svg, ink)
    svg.line(64, 68, 64, 42, stroke=P.TEXT_ON_LIGHT, stroke_width=6, stroke_linecap="round")
    svg.line(64, 68, 84, 78, stroke=P.PRIMARY, stroke_width=6, stroke_linecap="round")
    svg.circle(64, 68, 5, fill=P.TEXT_ON_LIGHT)


def boost_time(svg, ink):
    """Time boost offer: the stopwatch with a lightning bolt on its face (income runs double for a while)."""
    ground_shadow(svg, rx=40)
    stopwatch(svg, ink, face=P.GOLD_LIGHT)
    svg.polygon([(70, 36), (48, 72), (62, 72), (56, 100), (80, 62), (66, 62)], fill=P.PRIMARY,
                stroke=P.OUTLINE, stroke_width=ink * 0.8, stroke_linejoin="round")


def taps(svg, ink):
    """The cash of many taps at once: a gloved finger pressing, with the tap's rings and a banknote's green."""
    ground_shadow(svg, cx=70, rx=36)
    for r, opacity in ((28, 0.45), (18, 0.8)):
        svg.circle(61, 32, r, fill="none", stroke=P.CASH, stroke_width=ink * 1.6, opacity=opacity)
    svg.circle(61, 32, 8, fill=P.CASH_DARK)
    hand = stroke_attrs(ink)
    svg.path("M44 74 C36 66 28 70 32 80 L46 102 C52 110 60 114 72 114 L84 114 C96 114 102 104 102 92 "
             "L102 72 C102 64 92 64 92 72 C92 62 80 62 80 70 C80 60 68 60 68 68 L68 34 C68 24 54 24 54 34 "
             "L54 84 Z", fill=P.WHITE, **hand)
    svg.line(80, 70, 80, 82, **stroke_attrs(ink, 0.8))
    svg.line(92, 72, 92, 84, **stroke_attrs(ink, 0.8))
    svg.rect(60, 100, 34, 8, rx=4, fill=P.CASH, opacity=0.9)
    svg.line(58, 34, 58, 56, stroke=P.LIGHT_GREY, stroke_width=4, stroke_linecap="round")


def advert(svg, ink):
    """Badge for buttons paid by watching an advert: a screen with a play triangle."""
    svg.rect(10, 24, 108, 80, rx=16, fill=P.LEVEL, **stroke_attrs(ink))
    svg.rect(20, 34, 88, 60, rx=9, fill=P.LEVEL_DARK)
    svg.polygon([(54, 46), (84, 64), (54, 82)], fill=P.WHITE, stroke=P.WHITE, stroke_width=6,
                stroke_linejoin="round")
    svg.line(22, 30, 60, 30, stroke=P.WHITE, stroke_width=3, stroke_linecap="round", opacity=0.45)


def gift(svg, ink):
    ground_shadow(svg, rx=46)
    svg.rect(20, 56, 88, 52, rx=4, fill=P.LEVEL, **stroke_attrs(ink))
    svg.rect(12, 40, 104, 22, rx=5, fill=P.LEVEL_LIGHT, **stroke_attrs(ink))
    svg.rect(56, 40, 16, 68, fill=P.GOLD, **stroke_attrs(ink))
    for flip in (-1, 1):
        svg.path(f"M64 40 C{64 + flip * 10} 20 {64 + flip * 34} 14 {64 + flip * 34} 28 "
                 f"C{64 + flip * 34} 38 {64 + flip * 16} 40 64 40 Z", fill=P.GOLD, **stroke_attrs(ink))
    svg.line(18, 46, 48, 46, stroke=P.WHITE, stroke_width=4, stroke_linecap="round", opacity=0.6)


def trophy(svg, ink):
    ground_shadow(svg, rx=36)
    for flip in (-1, 1):
        svg.path(f"M{64 + flip * 30} 30 C{64 + flip * 54} 30 {64 + flip * 52} 66 {64 + flip * 20} 66",
                 fill="none", **stroke_attrs(ink, 2.8))
        svg.path(f"M{64 + flip * 30} 30 C{64 + flip * 54} 30 {64 + flip * 52} 66 {64 + flip * 20} 66",
                 fill="none", stroke=P.GOLD, stroke_width=ink * 1.2, stroke_linecap="round")
    svg.path("M32 20 L96 20 L92 54 C88 74 76 80 64 80 C52 80 40 74 36 54 Z", fill=P.GOLD, **stroke_attrs(ink))
    svg.rect(56, 78, 16, 16, fill=P.GOLD_EDGE, **stroke_attrs(ink))
    svg.rect(38, 92, 52, 18, rx=4, fill=P.BOX_EDGE, **stroke_attrs(ink))
    svg.polygon(star_points(64, 46, 14, 6), fill=P.GOLD_LIGHT)
    svg.line(42, 28, 44, 50, stroke=P.WHITE, stroke_width=4, stroke_linecap="round", opacity=0.7)


def lock(svg, ink):
    svg.path("M40 58 L40 42 C40 14 88 14 88 42 L88 58", fill="none", **stroke_attrs(ink, 4.2))
    svg.path("M40 58 L40 42 C40 14 88 14 88 42 L88 58", fill="none", stroke=P.DISABLED, stroke_width=ink * 2,
             stroke_linecap="round")
    svg.rect(24, 56, 80, 60, rx=12, fill=P.MUTED, **stroke_attrs(ink))
    svg.circle(64, 80, 9, fill=P.OUTLINE)
    svg.rect(60, 82, 8, 18, rx=3, fill=P.OUTLINE)
    svg.line(32, 64, 60, 64, stroke=P.WHITE, stroke_width=4, stroke_linecap="round", opacity=0.4)


def check(svg, ink):
    svg.circle(64, 64, 54, fill=P.CASH, **stroke_attrs(ink))
    svg.polyline([(38, 66), (56, 84), (92, 46)], stroke=P.WHITE, stroke_width=14, stroke_linecap="round",
                 stroke_linejoin="round")


def rating_star(svg, ink, face, shine):
    points = star_points(64, 68, 56, 24, 5)
    svg.polygon(points, fill=face, **stroke_attrs(ink))
    svg.polygon(star_points(56, 56, 14, 6, 5), fill=shine, opacity=0.5)


def star_on(svg, ink):
    rating_star(svg, ink, P.GOLD, P.GOLD_LIGHT)


def star_off(svg, ink):
    rating_star(svg, ink, P.DISABLED_LABEL, P.WHITE)


ICONS = {
    "gold_bar": (gold_bar, "gold bars (premium currency)"),
    "box": (reward_box, "reward box (shoe box, second premium currency)"),
    "cash": (cash, "cash"),
    "experience": (experience, "experience points"),
    "boost_cash": (boost_cash, "cash boost offer"),
    "boost_time": (boost_time, "time boost offer (double income)"),
    "clock": (clock, "research duration / time skip / minutes of income"),
    "taps": (taps, "the cash of many taps at once"),
    "advert": (advert, "paid by watching an advert"),
    "gift": (gift, "free reward / daily reward"),
    "trophy": (trophy, "achievements"),
    "lock": (lock, "locked item"),
    "check": (check, "owned / selected marker"),
    "star_on": (star_on, "a chosen star of the rating"),
    "star_off": (star_off, "a star of the rating not chosen"),
}

LARGE = ("gold_bar", "box", "cash", "experience", "boost_cash", "boost_time", "clock", "taps", "gift", "trophy")
