"""Avatar items (96 x 96): clothes and accessories, drawn as flat objects on a transparent ground."""

import math

import icons
from icons import stroke_attrs
import palette as P
from svgkit import chevron, darker, lighter


def shine(svg, d, width=5):
    svg.path(d, fill="none", stroke=P.WHITE, stroke_width=width, opacity=0.5, stroke_linecap="round")


def cap(svg, w):
    svg.path("M20 78 C18 42 40 26 64 26 C88 26 108 42 106 78 Z", fill=P.PRIMARY, **stroke_attrs(w))
    svg.path("M64 26 C58 40 56 60 58 78", fill="none", stroke=P.PRIMARY_PRESSED, stroke_width=3)
    svg.path("M64 26 C72 40 76 60 76 78", fill="none", stroke=P.PRIMARY_PRESSED, stroke_width=3)
    svg.path("M96 70 C110 68 122 74 124 84 C110 90 96 88 86 84 Z", fill=P.PRIMARY_PRESSED, **stroke_attrs(w))
    svg.rect(16, 76, 94, 12, rx=6, fill=P.BACKGROUND_TOP, **stroke_attrs(w))
    svg.circle(64, 26, 5, fill=P.BACKGROUND_TOP, **stroke_attrs(w, 0.6))
    shine(svg, "M32 56 C34 44 42 36 52 32")


def beanie(svg, w):
    svg.circle(64, 22, 12, fill=P.WHITE, **stroke_attrs(w))
    svg.path("M22 86 C20 48 40 30 64 30 C88 30 108 48 106 86 Z", fill=P.LEVEL, **stroke_attrs(w))
    for x in range(32, 100, 10):
        svg.line(x, 48 if 40 < x < 90 else 60, x, 84, stroke=P.LEVEL_DARK, stroke_width=2.5)
    svg.rect(16, 80, 96, 24, rx=8, fill=P.LEVEL_LIGHT, **stroke_attrs(w))
    for x in range(24, 108, 8):
        svg.line(x, 84, x, 100, stroke=P.LEVEL, stroke_width=2.5)
    shine(svg, "M34 64 C36 52 44 42 54 38")


def sunglasses(svg, w):
    svg.path("M14 50 L114 50", fill="none", **stroke_attrs(w, 1.8))
    for cx in (38, 90):
        svg.path(f"M{cx - 26} 48 L{cx + 26} 48 L{cx + 22} 72 C{cx + 20} 84 {cx - 20} 84 {cx - 22} 72 Z",
                 fill=P.OUTLINE, **stroke_attrs(w))
        svg.path(f"M{cx - 16} 56 L{cx - 4} 56", stroke=P.WHITE, stroke_width=4, opacity=0.6,
                 stroke_linecap="round")
        svg.path(f"M{cx - 18} 64 L{cx - 12} 64", stroke="#3FC6FF", stroke_width=4, opacity=0.7,
                 stroke_linecap="round")
    svg.path("M60 52 C62 46 66 46 68 52", fill="none", **stroke_attrs(w))


def headphones(svg, w):
    svg.path("M22 76 C16 34 44 16 64 16 C84 16 112 34 106 76", fill="none", **stroke_attrs(w, 4.2))
    svg.path("M22 76 C16 34 44 16 64 16 C84 16 112 34 106 76", fill="none", stroke=P.BACKGROUND_TOP,
             stroke_width=w * 2, stroke_linecap="round")
    for x in (14, 92):
        svg.rect(x, 62, 22, 44, rx=10, fill=P.PRIMARY, **stroke_attrs(w))
        svg.rect(x + (16 if x < 64 else -6), 68, 10, 32, rx=4, fill=P.BACKGROUND_TOP, **stroke_attrs(w, 0.7))
    shine(svg, "M20 72 L20 96", 3)


def chain(svg, w):
    for i in range(13):
        t = i / 12
        a = math.pi * (0.1 + 0.8 * t)
        x, y = 64 + 46 * math.cos(a), 30 + 52 * math.sin(a)
        svg.ellipse(x, y, 7, 4.5, fill="none", stroke=P.OUTLINE, stroke_width=7,
                    transform=f"rotate({math.degrees(a) + 90:.1f} {x:.1f} {y:.1f})")
        svg.ellipse(x, y, 7, 4.5, fill="none", stroke=P.GOLD, stroke_width=3.5,
                    transform=f"rotate({math.degrees(a) + 90:.1f} {x:.1f} {y:.1f})")
    svg.path("M64 82 L84 96 L64 118 L44 96 Z", fill=P.GOLD, **stroke_attrs(w))
    svg.path("M64 88 L76 96 L64 110 L52 96 Z", fill=P.GOLD_LIGHT)


def watch(svg, w):
    svg.rect(46, 8, 36, 112, rx=12, fill=P.BACKGROUND_TOP, **stroke_attrs(w))
    for y in (20, 30, 96, 106):
        svg.line(52, y, 76, y, stroke=darker(P.BACKGROUND_TOP, 0.3), stroke_width=3, stroke_linecap="round")
    svg.circle(64, 64, 30, fill=P.GOLD, **stroke_attrs(w))
    svg.circle(64, 64, 23, fill=P.WHITE)
    svg.rect(92, 58, 8, 12, rx=2, fill=P.GOLD, **stroke_attrs(w, 0.7))
    svg.line(64, 64, 64, 48, stroke=P.OUTLINE, stroke_width=4, stroke_linecap="round")
    svg.line(64, 64, 76, 70, stroke=P.PRIMARY, stroke_width=4, stroke_linecap="round")
    svg.circle(64, 64, 3, fill=P.OUTLINE)


def backpack(svg, w):
    svg.path("M40 30 C40 14 88 14 88 30", fill="none", **stroke_attrs(w, 3.2))
    svg.path("M40 30 C40 14 88 14 88 30", fill="none", stroke=P.CASH_DARK, stroke_width=w * 1.3,
             stroke_linecap="round")
    svg.rect(24, 28, 80, 92, rx=22, fill=P.CASH, **stroke_attrs(w))
    svg.rect(36, 72, 56, 38, rx=10, fill=P.CASH_DARK, **stroke_attrs(w))
    svg.line(44, 80, 84, 80, stroke=P.GOLD, stroke_width=3, stroke_linecap="round")
    svg.rect(58, 64, 12, 12, rx=3, fill=P.GOLD, **stroke_attrs(w, 0.6))
    shine(svg, "M34 56 C34 46 38 40 46 36")


def wristband(svg, w):
    svg.ellipse(64, 64, 44, 30, fill=P.PRIMARY_PRESSED, **stroke_attrs(w))
    svg.ellipse(64, 58, 44, 30, fill=P.PRIMARY, **stroke_attrs(w))
    svg.ellipse(64, 58, 30, 17, fill=P.OUTLINE)
    svg.ellipse(64, 61, 30, 15, fill=darker(P.PRIMARY, 0.5))
    svg.path("M26 66 C34 82 94 82 102 66", fill="none", stroke=P.WHITE, stroke_width=5, opacity=0.9)


def garment_body(svg, w, colour, sleeve_length=1.0):
    """Front view of a top: shoulders, sleeves and body; sleeve_length 0.45 makes a tee."""
    y_cuff = 42 + 64 * sleeve_length
    svg.path(f"M40 20 L14 40 L8 {y_cuff:.0f} L28 {y_cuff:.0f} L30 56 L30 118 L98 118 L98 56 L100 {y_cuff:.0f} "
             f"L120 {y_cuff:.0f} L114 40 L88 20 Z", fill=colour, **stroke_attrs(w))


def hoodie(svg, w):
    garment_body(svg, w, P.LEVEL)
    svg.path("M40 20 C40 40 52 50 64 50 C76 50 88 40 88 20 C80 12 48 12 40 20 Z", fill=P.LEVEL_DARK, **stroke_attrs(w))
    svg.rect(42, 84, 44, 22, rx=6, fill=P.LEVEL_DARK, **stroke_attrs(w, 0.7))
    for x in (56, 72):
        svg.line(x, 50, x - 2, 70, stroke=P.WHITE, stroke_width=3, stroke_linecap="round")
    svg.rect(8, 98, 20, 8, fill=P.LEVEL_DARK, **stroke_attrs(w, 0.6))
    svg.rect(100, 98, 20, 8, fill=P.LEVEL_DARK, **stroke_attrs(w, 0.6))
    shine(svg, "M36 64 L36 104")


def bomber_jacket(svg, w):
    garment_body(svg, w, "#3A4A2A")
    svg.path("M40 20 L64 40 L88 20", fill="none", stroke=P.PRIMARY, stroke_width=8, stroke_linejoin="round")
    svg.line(64, 40, 64, 114, stroke=P.GOLD, stroke_width=3, stroke_dasharray="4 3")
    svg.rect(30, 108, 68, 10, fill=P.PRIMARY, **stroke_attrs(w, 0.7))
    svg.rect(8, 98, 20, 8, fill=P.PRIMARY, **stroke_attrs(w, 0.6))
    svg.rect(100, 98, 20, 8, fill=P.PRIMARY, **stroke_attrs(w, 0.6))
    svg.rect(38, 58, 16, 4, rx=2, fill=lighter("#3A4A2A", 0.3))
    shine(svg, "M36 66 L36 100")


def tee(svg, w):
    garment_body(svg, w, P.WHITE, 0.3)
    svg.path("M46 20 C50 30 78 30 82 20", fill="none", **stroke_attrs(w))
    for x, h in ((46, 14), (66, 11)):
        svg.polygon(chevron(x, 74, h), fill=P.PRIMARY, stroke=P.OUTLINE, stroke_width=w * 0.6,
                    stroke_linejoin="round")


def tracksuit(svg, w):
    garment_body(svg, w, P.BACKGROUND_TOP)
    for side in (-1, 1):
        x = 64 + side * 49
        svg.line(64 + side * 35, 28, x + side * 3, 100, stroke=P.WHITE, stroke_width=4)
    svg.path("M48 20 L64 30 L80 20", fill="none", stroke=P.WHITE, stroke_width=6, stroke_linejoin="round")
    svg.line(64, 30, 64, 118, stroke=P.OUTLINE, stroke_width=3)
    svg.rect(60, 40, 8, 10, rx=2, fill=P.GOLD)
    shine(svg, "M38 60 L38 108")


# (name, display name, AccessoryType: CLOTHES or ACCESSORY, drawing)
ACCESSORIES = [
    ("cap", "Snapback Cap", "ACCESSORY", cap),
    ("beanie", "Beanie", "ACCESSORY", beanie),
    ("sunglasses", "Sunglasses", "ACCESSORY", sunglasses),
    ("headphones", "Headphones", "ACCESSORY", headphones),
    ("chain", "Gold Chain", "ACCESSORY", chain),
    ("watch", "Wrist Watch", "ACCESSORY", watch),
    ("backpack", "Backpack", "ACCESSORY", backpack),
    ("wristband", "Sweatband", "ACCESSORY", wristband),
    ("hoodie", "Hoodie", "CLOTHES", hoodie),
    ("bomber_jacket", "Bomber Jacket", "CLOTHES", bomber_jacket),
    ("tee", "Logo Tee", "CLOTHES", tee),
    ("tracksuit", "Tracksuit", "CLOTHES", tracksuit),
]


def accessory_svg(draw, size=96):
    return icons.icon_svg(draw, size)
