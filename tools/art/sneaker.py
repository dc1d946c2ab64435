"""The sneaker: one side-view drawing (toe to the right) that every skin, the micro shoe and the icons reuse.

Coordinates are the sprite's own 360 x 260 units, y down. A skin is a dict of colours and an optional pattern; the
shape never changes, so a pack of skins reads as one shoe model in different finishes.
"""

import math
import random

import palette as P
from svgkit import (Outline, Svg, all_inside, chevron, clip_to_convex, cubic, ellipse_points, point_inside,
                    polygon_path, rotate, simplify, star_points, darker)

WIDTH, HEIGHT = 360, 260

# -- the fixed shape ----------------------------------------------------------------------------------------------

UPPER = (
    Outline((30, 200))
    .curve((16, 168), (20, 118), (34, 84))
    .curve((38, 72), (48, 64), (62, 66))
    .curve((84, 70), (108, 88), (132, 92))
    .line((150, 90))
    .curve((190, 100), (236, 124), (270, 140))
    .curve((300, 150), (336, 160), (346, 182))
    .curve((350, 192), (344, 202), (332, 204))
    .line((40, 206))
    .curve((34, 206), (31, 204), (30, 200))
)
UPPER_POLYGON = UPPER.polygon()

TONGUE = (
    Outline((124, 104))
    .curve((120, 74), (126, 48), (138, 38))
    .curve((148, 28), (170, 28), (180, 38))
    .curve((186, 48), (186, 74), (194, 108))
)

MIDSOLE = (
    Outline((24, 190))
    .line((318, 190))
    .curve((334, 190), (346, 188), (352, 183))
    .curve((357, 179), (362, 184), (361, 192))
    .curve((360, 204), (352, 210), (338, 212))
    .line((30, 216))
    .curve((18, 216), (12, 206), (16, 197))
    .curve((17, 193), (20, 190), (24, 190))
)

OUTSOLE = (
    Outline((26, 212))
    .line((338, 208))
    .curve((350, 207), (356, 214), (353, 222))
    .curve((349, 230), (339, 232), (326, 232))
    .line((34, 234))
    .curve((22, 234), (16, 226), (20, 218))
    .curve((21, 214), (23, 212), (26, 212))
)

# The lace line runs from the throat down the vamp; eyelets sit just inside it.
LACE_LINE = ((150, 90), (190, 100), (236, 124), (270, 140))
COLLAR = [(44, 73), (62, 70), (84, 76), (106, 86), (130, 93)]

TOE_CAP_WINDOW = ellipse_points(352, 194, 74, 52)
HEEL_WINDOW = ellipse_points(18, 204, 96, 84)
EYESTAY_WINDOW = [(140, 78), (276, 128), (262, 152), (134, 104)]


# The stride mark: two forward-pointing chevrons, the rear one larger.
STRIDE_MARK = [chevron(104, 158, 24, 22, 26), chevron(152, 154, 19, 18, 21)]

DEFAULT_SKIN = {
    "upper": "#FFFFFF",
    "toe": "#E9ECF3",
    "heel": "#E9ECF3",
    "eyestay": "#E9ECF3",
    "stripe": P.PRIMARY,
    "lace": "#FFFFFF",
    "tongue": "#F3F5F9",
    "collar": "#2B3F73",
    "tab": P.PRIMARY,
    "sole": "#FFFFFF",
    "sole_line": P.PRIMARY,
    "outsole": "#3A4258",
    "stitch": "#B9C0CF",
    "pattern": None,
    "pattern_layer": "base",
    "upper_gradient": None,
    "glow": None,
}


def lace_eyelets():
    p0, p1, p2, p3 = LACE_LINE
    out = []
    for t in (0.1, 0.3, 0.5, 0.7, 0.9):
        x, y = cubic(p0, p1, p2, p3, t)
        # Tangent, to push the eyelet a little inside the edge along the normal.
        x2, y2 = cubic(p0, p1, p2, p3, min(1, t + 0.01))
        tx, ty = x2 - x, y2 - y
        length = math.hypot(tx, ty)
        nx, ny = -ty / length, tx / length
        out.append((x + nx * 9, y + ny * 9))
    return out


# -- clipping helpers ---------------------------------------------------------------------------------------------


def clipped(window):
    return clip_to_convex(UPPER_POLYGON, window)


def inside_runs(points, polygon):
    """Splits a polyline into the runs that lie inside the polygon (densely sampled, so edges are clean)."""
    dense = []
    for a, b in zip(points, points[1:]):
        steps = max(1, int(math.dist(a, b) / 2))
        dense.extend((a[0] + (b[0] - a[0]) * i / steps, a[1] + (b[1] - a[1]) * i / steps) for i in range(steps))
    dense.append(points[-1])
    runs, run = [], []
    for p in dense:
        if point_inside(p, polygon):
            run.append(p)
        else:
            if len(run) > 1:
                runs.append(run)
            run = []
    if len(run) > 1:
        runs.append(run)
    return [simplify(run) for run in runs]


def shrink(polygon, amount):
    """A polygon pulled towards its centroid; good enough for keeping strokes off the outline."""
    cx = sum(p[0] for p in polygon) / len(polygon)
    cy = sum(p[1] for p in polygon) / len(polygon)
    out = []
    for x, y in polygon:
        d = math.hypot(x - cx, y - cy)
        k = max(0.0, (d - amount) / d) if d else 0
        out.append((cx + (x - cx) * k, cy + (y - cy) * k))
    return out


UPPER_INNER = shrink(UPPER_POLYGON, 7)

# -- patterns -----------------------------------------------------------------------------------------------------


def pattern_shapes(pattern):
    """Yields (kind, geometry, attrs) for a pattern, all already confined to the upper."""
    kind = pattern["kind"]
    rng = random.Random(pattern.get("seed", 7))
    opacity = pattern.get("opacity", 1)
    if kind == "dots":
        r, gap = pattern.get("radius", 7), pattern.get("spacing", 26)
        for row, y in enumerate(range(40, 220, gap)):
            for x in range(10 + (row % 2) * gap // 2, 360, gap):
                circle = ellipse_points(x, y, r, r, 20)
                if all_inside(circle, UPPER_INNER):
                    yield "circle", (x, y, r), {"fill": pattern["colour"], "opacity": opacity}
    elif kind == "stripes":
        width, gap = pattern.get("width", 14), pattern.get("spacing", 34)
        angle = math.radians(pattern.get("angle", -30))
        colours = pattern.get("colours", [pattern.get("colour")])
        for i, offset in enumerate(range(-400, 700, gap)):
            band = [(offset, -200), (offset + width, -200), (offset + width, 500), (offset, 500)]
            band = rotate(band, angle, (offset, 150))
            piece = clipped(band)
            if piece:
                yield "polygon", piece, {"fill": colours[i % len(colours)], "opacity": opacity}
    elif kind == "checker":
        size = pattern.get("size", 22)
        for gy, y in enumerate(range(20, 230, size)):
            for gx, x in enumerate(range(0, 360, size)):
                if (gx + gy) % 2 == 0:
                    piece = clipped([(x, y), (x + size, y), (x + size, y + size), (x, y + size)])
                    if piece:
                        yield "polygon", piece, {"fill": pattern["colour"], "opacity": opacity}
    elif kind in ("camo", "splash"):
        colours = pattern["colours"]
        count = pattern.get("count", 26)
        for i in range(count):
            x, y = rng.uniform(20, 340), rng.uniform(40, 200)
            if kind == "camo":
                rx, ry = rng.uniform(14, 30), rng.uniform(9, 18)
                blob = ellipse_points(x, y, rx, ry, 9, rng.uniform(0, math.pi))
                blob = [(px + rng.uniform(-3, 3), py + rng.uniform(-3, 3)) for px, py in blob]
                piece = clipped(convex_hull(blob))
                if piece:
                    yield "polygon", piece, {"fill": colours[i % len(colours)], "opacity": opacity}
            else:
                r = rng.uniform(4, 13)
                piece = clipped(ellipse_points(x, y, r, r, 24))
                if piece:
                    yield "polygon", piece, {"fill": colours[i % len(colours)], "opacity": opacity}
                for _ in range(rng.randint(0, 3)):
                    a = rng.uniform(0, 2 * math.pi)
                    d = r + rng.uniform(4, 10)
                    rr = rng.uniform(1.5, 3.5)
                    drop = ellipse_points(x + math.cos(a) * d, y + math.sin(a) * d, rr, rr, 12)
                    if all_inside(drop, UPPER_INNER):
                        yield "polygon", drop, {"fill": colours[i % len(colours)], "opacity": opacity}
    elif kind == "stars":
        size = pattern.get("size", 9)
        placed = []
        tries = 0
        while len(placed) < pattern.get("count", 16) and tries < 3000:
            tries += 1
            x, y = rng.uniform(20, 340), rng.uniform(40, 200)
            s = size * rng.uniform(0.7, 1.2)
            star = star_points(x, y, s, s * 0.45, 5, -math.pi / 2 + rng.uniform(-0.3, 0.3))
            if all_inside(star, UPPER_INNER) and all(math.dist((x, y), q) > 2.6 * size for q in placed):
                placed.append((x, y))
                yield "polygon", star, {"fill": pattern["colour"], "opacity": opacity}
    elif kind == "zigzag":
        amplitude, length, width = pattern.get("amplitude", 12), pattern.get("length", 24), pattern.get("width", 10)
        colours = pattern.get("colours", [pattern.get("colour")])
        for i, base in enumerate(range(60, 220, pattern.get("spacing", 40))):
            for step in range(-1, 16):
                x0, x1 = step * length, (step + 1) * length
                y0 = base + (amplitude if step % 2 else -amplitude)
                y1 = base + (-amplitude if step % 2 else amplitude)
                quad = [(x0, y0), (x1, y1), (x1, y1 + width), (x0, y0 + width)]
                piece = clipped(quad)
                if piece:
                    yield "polygon", piece, {"fill": colours[i % len(colours)], "opacity": opacity}
    elif kind == "flames":
        colours = pattern["colours"]
        tongues = [
            (350, 196, 290, 32, 0.12), (344, 176, 220, 26, 0.3), (350, 206, 330, 22, 0.02),
            (326, 160, 160, 20, 0.42), (300, 150, 120, 16, 0.5),
        ]
        for layer, colour in enumerate(colours):
            scale = 1 - layer * 0.28
            for x, y, length, width, tilt in tongues:
                flame = teardrop(x, y, length * scale, width * scale, math.pi + tilt)
                piece = clipped(flame)
                if piece:
                    yield "polygon", piece, {"fill": colour, "opacity": opacity}
    elif kind == "lines":
        # Speed lines sweeping from heel to toe: the neon look, a wide faint glow under a thin bright core.
        colour = pattern["colour"]
        for lift in pattern.get("lifts", (0, 22)):
            sweep = [cubic((20, 176 - lift), (120, 170 - lift), (250, 150 - lift * 1.4), (352, 176 - lift * 0.9),
                           i / 40) for i in range(41)]
            for run in inside_runs(sweep, shrink(UPPER_POLYGON, 4)):
                yield "polyline", run, {"stroke": colour, "stroke_width": 9, "opacity": 0.25 * opacity,
                                        "stroke_linecap": "round", "stroke_linejoin": "round", "fill": "none"}
                yield "polyline", run, {"stroke": colour, "stroke_width": 3, "opacity": opacity,
                                        "stroke_linecap": "round", "stroke_linejoin": "round", "fill": "none"}
    elif kind == "marble":
        colour = pattern["colour"]
        for i in range(pattern.get("count", 7)):
            y = rng.uniform(50, 200)
            x = rng.uniform(-40, 120)
            vein = []
            angle = rng.uniform(-0.5, 0.2)
            for _ in range(30):
                vein.append((x, y))
                angle += rng.uniform(-0.35, 0.35)
                x += 9 * math.cos(angle)
                y += 9 * math.sin(angle)
            for run in inside_runs(vein, UPPER_INNER):
                yield "polyline", run, {"stroke": colour, "stroke_width": rng.choice((1.5, 2, 3)),
                                        "opacity": opacity, "fill": "none", "stroke_linecap": "round",
                                        "stroke_linejoin": "round"}
    elif kind == "stitches":
        # Denim-style double top-stitching that follows the upper's shape.
        colour = pattern["colour"]
        for inset in (9, 13):
            ring = shrink(UPPER_POLYGON, inset)
            ring = ring + ring[:1]
            for run in inside_runs(ring, UPPER_POLYGON):
                yield "polyline", run, {"stroke": colour, "stroke_width": 1.6, "stroke_dasharray": "5 4",
                                        "fill": "none", "opacity": opacity}
        for y in range(50, 210, 7):
            for run in inside_runs([(0, y), (360, y - 40)], UPPER_INNER):
                yield "polyline", run, {"stroke": pattern.get("weave", "#FFFFFF"), "stroke_width": 1,
                                        "opacity": 0.12, "fill": "none"}
    else:
        raise ValueError(f"unknown pattern {kind}")


def teardrop(x, y, length, width, direction):
    """Convex flame tongue: a round base of radius `width` at (x, y), pointed `length` away in `direction`."""
    points = ellipse_points(0, 0, width, width, 20) + [(length, 0)]
    cos_d, sin_d = math.cos(direction), math.sin(direction)
    return convex_hull([(x + px * cos_d - py * sin_d, y + px * sin_d + py * cos_d) for px, py in points])


def convex_hull(points):
    points = sorted(set(points))
    if len(points) < 3:
        return points

    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])

    lower, upper = [], []
    for p in points:
        while len(lower) >= 2 and cross(lower[-2], lower[-1], p) <= 0:
            lower.pop()
        lower.append(p)
    for p in reversed(points):
        while len(upper) >= 2 and cross(upper[-2], upper[-1], p) <= 0:
            upper.pop()
        upper.append(p)
    return lower[:-1] + upper[:-1]


def draw_pattern(svg, pattern):
    for kind, geometry, attrs in pattern_shapes(pattern):
        if kind == "circle":
            svg.circle(*geometry, **attrs)
        elif kind == "polygon":
            svg.path(polygon_path(geometry), **attrs)
        else:
            svg.polyline(geometry, **attrs)


# -- the drawing --------------------------------------------------------------------------------------------------


def draw_sneaker(svg, skin=None, detail="full", outline_width=P.OUTLINE_WIDTH, shadow=True):
    """Draws the sneaker in the current 360 x 260 user space. detail "micro" keeps only what reads when tiny."""
    s = dict(DEFAULT_SKIN)
    s.update(skin or {})
    ink = P.OUTLINE
    w = outline_width
    micro = detail == "micro"

    if shadow:
        soft = svg.radial(186, 240, 170, [(0, P.BLACK, 0.38), (0.7, P.BLACK, 0.18), (1, P.BLACK, 0)])
        svg.ellipse(186, 240, 172, 16, fill=soft)

    svg.path(TONGUE.path(), fill=s["tongue"], stroke=ink, stroke_width=w, stroke_linejoin="round")
    if not micro:
        # The tongue's label: a small tab in the accent colour.
        svg.path("M146 44 C152 40 166 40 172 44 L170 60 C164 57 154 57 148 60 Z", fill=s["tab"],
                 stroke=ink, stroke_width=2, stroke_linejoin="round")

    upper_fill = s["upper"]
    if s["upper_gradient"]:
        top, bottom = s["upper_gradient"]
        upper_fill = svg.linear(0, 60, 0, 200, [(0, top), (1, bottom)])
    svg.path(UPPER.path(), fill=upper_fill)

    if s["pattern"] and s["pattern_layer"] == "base" and not micro:
        draw_pattern(svg, s["pattern"])

    for window, colour in ((HEEL_WINDOW, s["heel"]), (TOE_CAP_WINDOW, s["toe"])):
        piece = clipped(window)
        if piece and colour:
            svg.path(polygon_path(piece), fill=colour, stroke=ink, stroke_width=w * 0.67, stroke_linejoin="round")
    if not micro:
        piece = clipped(EYESTAY_WINDOW)
        if piece and s["eyestay"]:
            svg.path(polygon_path(piece), fill=s["eyestay"], stroke=ink, stroke_width=2, stroke_linejoin="round")
        # Stitching along the toe cap seam.
        seam = ellipse_points(352, 194, 66, 45, 64)
        for run in inside_runs(seam + seam[:1], shrink(UPPER_POLYGON, 5)):
            svg.polyline(run, stroke=s["stitch"], stroke_width=1.6, stroke_dasharray="5 4")

    if s["pattern"] and s["pattern_layer"] == "top" and not micro:
        draw_pattern(svg, s["pattern"])

    for mark in STRIDE_MARK:
        if s["glow"] and not micro:
            svg.path(polygon_path(mark), fill="none", stroke=s["glow"], stroke_width=10, opacity=0.3,
                     stroke_linejoin="round")
        svg.path(polygon_path(mark), fill=s["stripe"], stroke=ink, stroke_width=w * 0.67, stroke_linejoin="round")

    if not micro:
        # The one highlight: light catching the top of the toe box.
        svg.path("M236 132 C270 144 310 150 332 170", fill="none", stroke=P.WHITE, stroke_width=6, opacity=0.45,
                 stroke_linecap="round")

    svg.path(UPPER.path(), fill="none", stroke=ink, stroke_width=w, stroke_linejoin="round")

    # Padded collar and heel pull tab.
    svg.polyline(COLLAR, stroke=ink, stroke_width=16 + w * 1.2, stroke_linecap="round", stroke_linejoin="round")
    svg.polyline(COLLAR, stroke=s["collar"], stroke_width=16, stroke_linecap="round", stroke_linejoin="round")
    if not micro:
        svg.path("M30 58 C28 50 40 46 44 52 L50 78 L36 84 Z", fill=s["tab"], stroke=ink, stroke_width=2,
                 stroke_linejoin="round")

    # Laces: each crossing drawn as an inked bar over its eyelet.
    eyelets = lace_eyelets()
    for x, y in eyelets if not micro else eyelets[::2]:
        end = (x - 12, y - 17)
        svg.line(x + 3, y + 4, end[0], end[1], stroke=ink, stroke_width=11 + w * 0.4, stroke_linecap="round")
        svg.line(x + 3, y + 4, end[0], end[1], stroke=s["lace"], stroke_width=9, stroke_linecap="round")
    if not micro:
        for x, y in eyelets:
            svg.circle(x + 3, y + 4, 3, fill=ink)
        # Bow at the top of the lacing.
        kx, ky = eyelets[0][0] - 12, eyelets[0][1] - 17
        for cx, cy, angle in ((kx - 17, ky - 5, -20), (kx + 12, ky - 13, 40)):
            svg.element("ellipse", cx=cx, cy=cy, rx=17, ry=9, fill="none", stroke=ink, stroke_width=10,
                        transform=f"rotate({angle} {cx} {cy})")
            svg.element("ellipse", cx=cx, cy=cy, rx=17, ry=9, fill="none", stroke=s["lace"], stroke_width=6,
                        transform=f"rotate({angle} {cx} {cy})")
        for end in ((kx - 22, ky + 26), (kx + 2, ky + 32)):
            svg.line(kx, ky, end[0], end[1], stroke=ink, stroke_width=8, stroke_linecap="round")
            svg.line(kx, ky, end[0], end[1], stroke=s["lace"], stroke_width=4, stroke_linecap="round")
        svg.circle(kx, ky, 5.5, fill=s["lace"], stroke=ink, stroke_width=2)

    # Sole: outsole under the midsole, tread notches, and the midsole's accent line.
    svg.path(OUTSOLE.path(), fill=s["outsole"], stroke=ink, stroke_width=w, stroke_linejoin="round")
    if not micro:
        for x in range(44, 330, 20):
            svg.rect(x, 227, 9, 5, rx=1.5, fill=darker(s["outsole"], 0.35))
    svg.path(MIDSOLE.path(), fill=s["sole"], stroke=ink, stroke_width=w, stroke_linejoin="round")
    if not micro:
        svg.path("M34 204 C120 203 240 201 334 198", fill="none", stroke=s["sole_line"], stroke_width=4,
                 stroke_linecap="round")
        if s["glow"]:
            svg.path("M34 204 C120 203 240 201 334 198", fill="none", stroke=s["glow"], stroke_width=10,
                     opacity=0.3, stroke_linecap="round")
        svg.path("M40 194 L300 194", fill="none", stroke=P.WHITE, stroke_width=3, opacity=0.5,
                 stroke_linecap="round")


def sneaker_svg(skin=None, width=WIDTH, height=HEIGHT, **options):
    svg = Svg(width, height, WIDTH, HEIGHT)
    draw_sneaker(svg, skin, **options)
    return svg


def micro_shoe_svg(skin=None, size=64):
    """The tiny sneaker thrown off by taps: the same silhouette with the detail dropped so it reads at 64 units."""
    svg = Svg(size, round(size * HEIGHT / WIDTH), WIDTH, HEIGHT)
    draw_sneaker(svg, skin, detail="micro", outline_width=10, shadow=False)
    return svg
