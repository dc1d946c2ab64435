"""Shop upgrade thumbnails (80 x 80): the sneaker business from a lace stand to a global brand.

Each thumbnail is a coloured tile with one object on it, drawn in the shared 128-unit icon space.
"""

import math

import icons
from icons import stroke_attrs
import palette as P
import sneaker
from svgkit import chevron, star_points, darker, lighter

TILE_COLOURS = ["#FFB37F", "#9FD8FF", "#C8B8FF", "#A8E8C4", "#FFD98A", "#FFB0C8", "#B8C4E8"]


def tile(svg, colour):
    paint = svg.linear(0, 0, 0, 128, [(0, lighter(colour, 0.25)), (1, colour)])
    svg.rect(2, 2, 124, 124, rx=24, fill=paint)
    svg.rect(2, 2, 124, 124, rx=24, fill="none", stroke=darker(colour, 0.25), stroke_width=4)


def floor_shadow(svg, cx=64, cy=108, rx=44):
    svg.ellipse(cx, cy, rx, 6, fill=P.BLACK, opacity=0.15)


def spool(svg, x, y, colour, ink):
    svg.rect(x, y, 24, 34, rx=3, fill=colour, **stroke_attrs(ink, 0.8))
    for k in range(1, 4):
        svg.line(x + 2, y + k * 8.5, x + 22, y + k * 8.5 - 3, stroke=darker(colour, 0.2), stroke_width=2)
    svg.rect(x - 4, y - 4, 32, 7, rx=3, fill=P.BOX_LIGHT, **stroke_attrs(ink, 0.8))
    svg.rect(x - 4, y + 31, 32, 7, rx=3, fill=P.BOX_LIGHT, **stroke_attrs(ink, 0.8))


def lace_stand(svg, ink):
    floor_shadow(svg)
    svg.rect(18, 76, 92, 14, rx=4, fill=P.BOX, **stroke_attrs(ink))
    svg.rect(26, 88, 10, 20, fill=P.BOX_EDGE, **stroke_attrs(ink))
    svg.rect(92, 88, 10, 20, fill=P.BOX_EDGE, **stroke_attrs(ink))
    spool(svg, 26, 36, P.PRIMARY, ink)
    spool(svg, 58, 30, P.LEVEL, ink)
    svg.path("M94 42 C104 50 92 60 102 70", fill="none", stroke=P.CASH, stroke_width=6, stroke_linecap="round")
    spool(svg, 84, 40, P.CASH, ink)


def shoe_shine(svg, ink):
    floor_shadow(svg)
    svg.ellipse(50, 90, 34, 12, fill=darker(P.BACKGROUND_TOP, 0.2), **stroke_attrs(ink))
    svg.rect(16, 74, 68, 16, fill=P.BACKGROUND_TOP)
    svg.ellipse(50, 74, 34, 12, fill=P.GOLD, **stroke_attrs(ink))
    svg.line(16, 74, 16, 90, **stroke_attrs(ink))
    svg.line(84, 74, 84, 90, **stroke_attrs(ink))
    svg.ellipse(50, 74, 20, 6, fill=P.GOLD_LIGHT)
    svg.open_group(transform="rotate(-30 86 52)")
    svg.rect(64, 38, 46, 16, rx=6, fill=P.BOX, **stroke_attrs(ink))
    for i in range(6):
        svg.rect(67 + i * 7, 54, 5, 12, rx=2, fill="#F5E6C8", stroke=P.OUTLINE, stroke_width=1.5)
    svg.close_group()
    svg.polygon(star_points(34, 30, 12, 3.5, 4), fill=P.WHITE)
    svg.polygon(star_points(54, 46, 7, 2, 4), fill=P.WHITE)


def insole_lab(svg, ink):
    floor_shadow(svg)
    svg.path("M40 112 C26 112 22 96 24 80 C26 62 30 38 44 24 C54 14 70 16 72 32 C74 48 62 58 62 74 "
             "C62 90 60 112 40 112 Z", fill=P.PRIMARY, **stroke_attrs(ink))
    for cx, cy in ((44, 36), (52, 48), (40, 56), (48, 68), (42, 84), (48, 98)):
        svg.circle(cx, cy, 3, fill=P.PRIMARY_PRESSED)
    svg.path("M34 40 C32 56 30 70 32 86", fill="none", stroke=P.WHITE, stroke_width=4, opacity=0.5,
             stroke_linecap="round")
    svg.path("M84 40 L104 40 M88 40 L88 62 L76 100 C74 106 78 108 82 108 L110 108 C114 108 118 106 116 100 "
             "L104 62 L104 40", fill="#E8F6FF", **stroke_attrs(ink))
    svg.path("M80 88 L112 88 L116 100 C118 106 114 108 110 108 L82 108 C78 108 74 106 76 100 Z", fill=P.CASH)
    svg.path("M88 40 L88 62 L76 100 C74 106 78 108 82 108 L110 108 C114 108 118 106 116 100 L104 62 L104 40",
             fill="none", **stroke_attrs(ink))


def sole_factory(svg, ink):
    floor_shadow(svg, rx=54)
    svg.rect(84, 20, 16, 40, fill="#8A93A6", **stroke_attrs(ink))
    for cx, cy, r in ((100, 14, 7), (110, 8, 5)):
        svg.circle(cx, cy, r, fill=P.WHITE, opacity=0.9)
    svg.path("M14 108 L14 54 L38 40 L38 54 L62 40 L62 54 L86 40 L86 54 L114 54 L114 108 Z", fill="#C9D0DE",
             **stroke_attrs(ink))
    for x in (24, 48, 72):
        svg.rect(x, 64, 14, 12, rx=2, fill=P.GOLD_LIGHT, **stroke_attrs(ink, 0.6))
    svg.rect(10, 88, 108, 10, rx=5, fill=P.MUTED, **stroke_attrs(ink))
    svg.path("M26 86 C26 78 34 76 46 76 L98 76 C106 76 108 82 104 86 Z", fill=P.WHITE, **stroke_attrs(ink, 0.8))
    svg.line(30, 82, 96, 82, stroke=P.PRIMARY, stroke_width=3, stroke_linecap="round")


def custom_paint(svg, ink):
    floor_shadow(svg, rx=30)
    svg.rect(40, 44, 40, 64, rx=8, fill=P.LEVEL, **stroke_attrs(ink))
    svg.rect(40, 62, 40, 22, fill=P.WHITE, **stroke_attrs(ink, 0.7))
    for x, h in ((48, 7), (60, 6)):
        svg.polygon(chevron(x, 73, h), fill=P.PRIMARY)
    svg.path("M46 44 C46 32 74 32 74 44 Z", fill="#C9D0DE", **stroke_attrs(ink))
    svg.rect(54, 22, 12, 12, rx=3, fill=P.OUTLINE)
    svg.line(46, 52, 46, 100, stroke=P.WHITE, stroke_width=4, opacity=0.45, stroke_linecap="round")
    for cx, cy, r, colour in ((84, 20, 5, "#FF4FA3"), (96, 28, 4, "#FFD23F"), (90, 12, 3, "#3FC6FF"),
                              (104, 18, 4, "#FF4FA3"), (100, 38, 3, "#3FC6FF"), (110, 30, 3, "#FFD23F")):
        svg.circle(cx, cy, r, fill=colour)


def sneaker_blog(svg, ink):
    floor_shadow(svg, rx=36)
    svg.rect(34, 10, 60, 104, rx=12, fill=P.BACKGROUND_TOP, **stroke_attrs(ink))
    svg.rect(40, 22, 48, 76, rx=4, fill=P.WHITE)
    svg.rect(44, 28, 40, 28, rx=3, fill="#9FD8FF")
    svg.open_group(transform="translate(46 32) scale(0.1)")
    sneaker.draw_sneaker(svg, None, detail="micro", outline_width=30, shadow=False)
    svg.close_group()
    for y, w in ((64, 36), (72, 28), (80, 32)):
        svg.rect(46, y, w, 4, rx=2, fill="#C9D0DE")
    svg.path("M96 60 C96 50 108 48 110 56 C112 48 124 50 124 60 C124 70 110 78 110 80 C110 78 96 70 96 60 Z",
             fill="#FF4FA3", **stroke_attrs(ink))


def pop_up_store(svg, ink):
    floor_shadow(svg, rx=50)
    svg.rect(20, 56, 88, 52, fill=P.WHITE, **stroke_attrs(ink))
    svg.rect(34, 70, 28, 38, fill=P.BOX_LIGHT, **stroke_attrs(ink, 0.8))
    svg.rect(70, 70, 28, 22, fill="#9FD8FF", **stroke_attrs(ink, 0.8))
    stripes = [P.PRIMARY, P.WHITE]
    for i in range(6):
        x = 14 + i * 16.67
        svg.path(f"M{x:.1f} 34 L{x + 16.67:.1f} 34 L{x + 16.67:.1f} 56 C{x + 16.67:.1f} 64 {x:.1f} 64 {x:.1f} 56 Z",
                 fill=stripes[i % 2], **stroke_attrs(ink, 0.8))
    svg.rect(12, 22, 104, 14, rx=4, fill=P.PRIMARY_PRESSED, **stroke_attrs(ink))


def resell_market(svg, ink):
    floor_shadow(svg, rx=40)
    svg.path("M60 14 L110 14 C114 14 116 16 116 20 L116 70 L66 118 C62 122 58 122 54 118 L12 76 C8 72 8 68 12 64 "
             "Z", fill=P.GOLD, **stroke_attrs(ink))
    svg.circle(98, 32, 7, fill=P.WHITE, **stroke_attrs(ink, 0.8))
    icons.dollar(svg, 60, 70, 0.55, P.OUTLINE, 6)
    svg.path("M60 22 L24 58", stroke=P.WHITE, stroke_width=4, opacity=0.5, stroke_linecap="round")


def design_studio(svg, ink):
    floor_shadow(svg, rx=46)
    svg.open_group(transform="rotate(-6 64 64)")
    svg.rect(16, 20, 90, 84, rx=4, fill=P.WHITE, **stroke_attrs(ink))
    svg.path("M26 84 C26 70 34 66 48 64 L62 50 L76 58 C84 64 96 70 96 80 L96 86 L26 86 Z", fill="none",
             stroke=P.BACKGROUND_TOP, stroke_width=3, stroke_dasharray="6 4", stroke_linejoin="round")
    for y in (34, 42):
        svg.line(26, y, 70, y, stroke="#C9D0DE", stroke_width=3, stroke_linecap="round")
    svg.close_group()
    svg.open_group(transform="rotate(40 90 70)")
    svg.rect(82, 20, 16, 70, fill=P.GOLD, **stroke_attrs(ink))
    svg.rect(82, 20, 16, 10, fill="#FF8FC8", **stroke_attrs(ink))
    svg.polygon([(82, 90), (98, 90), (90, 108)], fill="#F5E6C8", **stroke_attrs(ink))
    svg.polygon([(87, 101), (93, 101), (90, 108)], fill=P.OUTLINE)
    svg.close_group()


def shipping_hub(svg, ink):
    floor_shadow(svg, rx=54)
    svg.rect(10, 40, 66, 56, rx=4, fill=P.WHITE, **stroke_attrs(ink))
    svg.rect(22, 54, 30, 26, fill=P.BOX, **stroke_attrs(ink, 0.8))
    svg.line(37, 54, 37, 80, stroke=P.BOX_EDGE, stroke_width=3)
    svg.path("M76 56 L100 56 L116 74 L116 96 L76 96 Z", fill=P.PRIMARY, **stroke_attrs(ink))
    svg.path("M82 62 L98 62 L108 74 L82 74 Z", fill="#9FD8FF", **stroke_attrs(ink, 0.7))
    for cx in (30, 94):
        svg.circle(cx, 98, 12, fill=P.OUTLINE)
        svg.circle(cx, 98, 5, fill="#C9D0DE")
    for y in (50, 62):
        svg.line(0, y + 20, 6, y + 20, stroke=P.WHITE, stroke_width=3, stroke_linecap="round", opacity=0.8)


def street_team(svg, ink):
    floor_shadow(svg, rx=40)
    svg.path("M28 52 L84 24 L84 104 L28 76 Z", fill=P.PRIMARY, **stroke_attrs(ink))
    svg.rect(14, 50, 18, 28, rx=5, fill=P.BACKGROUND_TOP, **stroke_attrs(ink))
    svg.ellipse(84, 64, 10, 40, fill=P.PRIMARY_PRESSED, **stroke_attrs(ink))
    svg.path("M40 78 L50 106 L62 102 L56 82", fill=P.BACKGROUND_TOP, **stroke_attrs(ink))
    for angle in (-30, 0, 30):
        a = math.radians(angle)
        svg.line(100 + 6 * math.cos(a), 64 + 6 * math.sin(a), 100 + 20 * math.cos(a), 64 + 20 * math.sin(a),
                 stroke=P.OUTLINE, stroke_width=5, stroke_linecap="round")
    svg.line(36, 58, 74, 40, stroke=P.WHITE, stroke_width=4, opacity=0.5, stroke_linecap="round")


def flagship_store(svg, ink):
    floor_shadow(svg, rx=54)
    svg.rect(14, 44, 100, 66, fill=P.WHITE, **stroke_attrs(ink))
    svg.rect(14, 44, 100, 12, fill=P.BACKGROUND_TOP, **stroke_attrs(ink))
    for x in (22, 82):
        svg.rect(x, 66, 24, 22, fill="#9FD8FF", **stroke_attrs(ink, 0.7))
    svg.rect(52, 68, 24, 42, fill=P.PRIMARY, **stroke_attrs(ink, 0.8))
    svg.rect(20, 8, 88, 34, rx=8, fill=P.GOLD, **stroke_attrs(ink))
    svg.open_group(transform="translate(38 10) scale(0.145)")
    sneaker.draw_sneaker(svg, None, detail="micro", outline_width=22, shadow=False)
    svg.close_group()


def sneaker_expo(svg, ink):
    for x, angle in ((24, 20), (104, -20)):
        svg.polygon([(x, 8), (x + 10 * (1 if angle > 0 else -1), 8), (64 + (14 if angle < 0 else -14), 84),
                     (64 + (-2 if angle < 0 else 2), 84)], fill=P.GOLD_LIGHT, opacity=0.55)
    svg.rect(30, 82, 68, 28, rx=3, fill=P.LEVEL, **stroke_attrs(ink))
    svg.rect(22, 104, 84, 12, rx=3, fill=P.LEVEL_DARK, **stroke_attrs(ink))
    svg.polygon(star_points(64, 96, 8, 3.5), fill=P.GOLD)
    svg.open_group(transform="translate(26 44) scale(0.21)")
    sneaker.draw_sneaker(svg, {"upper": "#FFE08A", "toe": P.GOLD, "heel": P.GOLD, "collar": P.OUTLINE},
                         detail="micro", outline_width=15, shadow=False)
    svg.close_group()
    svg.polygon(star_points(104, 40, 9, 2.5, 4), fill=P.WHITE)


def global_brand(svg, ink):
    floor_shadow(svg, rx=40)
    svg.circle(64, 60, 46, fill="#3FC6FF", **stroke_attrs(ink))
    svg.path("M34 36 C44 30 50 40 60 36 C66 46 52 52 46 60 C40 66 30 58 24 52 C24 46 28 40 34 36 Z", fill=P.CASH)
    svg.path("M72 70 C82 64 94 68 100 76 C96 88 86 98 76 100 C72 90 66 80 72 70 Z", fill=P.CASH)
    svg.path("M78 24 C86 26 92 30 96 36 C90 40 82 38 78 32 Z", fill=P.CASH)
    svg.circle(64, 60, 46, fill="none", **stroke_attrs(ink))
    svg.ellipse(64, 60, 20, 46, fill="none", stroke=P.WHITE, stroke_width=2, opacity=0.5)
    svg.line(18, 60, 110, 60, stroke=P.WHITE, stroke_width=2, opacity=0.5)
    for x, h in ((46, 14), (66, 11)):
        svg.polygon(chevron(x, 62, h), fill=P.PRIMARY, stroke=P.OUTLINE, stroke_width=ink * 0.7,
                    stroke_linejoin="round")
    svg.path("M34 30 A40 40 0 0 1 56 18", fill="none", stroke=P.WHITE, stroke_width=5, opacity=0.6,
             stroke_linecap="round")


# (code name, display name, drawing), in catalogue order from the cheapest to the most expensive.
UPGRADES = [
    ("lace_stand", "Lace Stand", lace_stand),
    ("shoe_shine", "Shoe Shine", shoe_shine),
    ("insole_lab", "Insole Lab", insole_lab),
    ("custom_paint", "Custom Paint", custom_paint),
    ("sneaker_blog", "Sneaker Blog", sneaker_blog),
    ("pop_up_store", "Pop-up Store", pop_up_store),
    ("resell_market", "Resell Market", resell_market),
    ("sole_factory", "Sole Factory", sole_factory),
    ("design_studio", "Design Studio", design_studio),
    ("street_team", "Street Team", street_team),
    ("shipping_hub", "Shipping Hub", shipping_hub),
    ("flagship_store", "Flagship Store", flagship_store),
    ("sneaker_expo", "Sneaker Expo", sneaker_expo),
    ("global_brand", "Global Brand", global_brand),
]


def thumbnail(index, draw, size=80):
    def paint(svg, ink):
        tile(svg, TILE_COLOURS[index % len(TILE_COLOURS)])
        draw(svg, ink)
    return icons.icon_svg(paint, size)
