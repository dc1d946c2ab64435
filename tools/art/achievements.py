"""Achievement tier badges: a rosette per tier, from bronze to diamond, on which the row's icon sits.

Each tier reads apart from the others by colour and by its number of points, so a player who cannot tell the
metals apart still sees the step: the first tier is a plain disc, every later one adds a point to the rim.
"""

import math

import palette as P
from svgkit import Svg, darker, lighter

# (file stem, face colour, note)
TIERS = [
    ("tier_0", "#C7844A", "bronze"),
    ("tier_1", "#AEB8C8", "silver"),
    ("tier_2", P.GOLD, "gold"),
    ("tier_3", "#4FC3C9", "platinum"),
    ("tier_4", P.LEVEL, "diamond"),
]

SIZE = 96


def rosette(face, points):
    svg = Svg(SIZE, SIZE)
    c = SIZE / 2
    rim = darker(face, 0.25)
    if points:
        outer, inner = 46, 38
        steps = []
        for i in range(points * 2):
            radius = outer if i % 2 == 0 else inner
            angle = math.pi * i / points - math.pi / 2
            steps.append((c + radius * math.cos(angle), c + radius * math.sin(angle)))
        svg.polygon(steps, fill=rim)
    svg.circle(c, c + 2, 38, fill=P.BLACK, opacity=0.18)
    svg.circle(c, c, 38, fill=rim)
    svg.circle(c, c, 33, fill=face)
    svg.circle(c, c - 6, 24, fill=lighter(face, 0.25), opacity=0.55)
    svg.circle(c, c, 33, fill="none", stroke=P.OUTLINE, stroke_width=P.OUTLINE_WIDTH, opacity=0.35)
    return svg


def sprites():
    """(path under assets/sprites, builder, note, border) for every achievement sprite."""
    out = []
    for index, (stem, face, note) in enumerate(TIERS):
        points = 0 if index == 0 else 6 + 2 * index
        out.append((f"achievements/{stem}.svg", lambda face=face, points=points: rosette(face, points),
                    f"achievement tier {index + 1} background ({note}); the icon sits in the centre 48", None))
    return out
