"""Small SVG writer and 2D geometry helpers for the sprite generators.

The game rasterises sprites with nanosvg, so documents written here keep to what it understands: plain shapes,
linear and radial gradients declared before use, presentation attributes (no CSS), opacity and strokes. Shapes that
have to stay inside another shape (a pattern on the sneaker's upper) are clipped here, in Python, because the
rasteriser has no clip paths.
"""

import math
import os


def num(value):
    """Short, stable number text: two decimals at most, no trailing zeros."""
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def points_text(points):
    return " ".join(f"{num(x)},{num(y)}" for x, y in points)


def polygon_path(points):
    """Closed path through the points; paths keep the file small compared with many polygons."""
    head, *rest = points
    return f"M{num(head[0])} {num(head[1])}" + "".join(f"L{num(x)} {num(y)}" for x, y in rest) + "Z"


class Svg:
    """One SVG document. Gradients go to <defs>, which is written first because nanosvg resolves paint at parse."""

    def __init__(self, width, height, view_width=None, view_height=None):
        self.width = width
        self.height = height
        self.view_width = view_width if view_width is not None else width
        self.view_height = view_height if view_height is not None else height
        self.defs = []
        self.body = []
        self._gradient_count = 0

    # -- paint ---------------------------------------------------------------------------------------------------

    def _stops(self, stops):
        out = []
        for stop in stops:
            offset, colour = stop[0], stop[1]
            opacity = stop[2] if len(stop) > 2 else 1
            extra = f' stop-opacity="{num(opacity)}"' if opacity != 1 else ""
            out.append(f'<stop offset="{num(offset)}" stop-color="{colour}"{extra}/>')
        return "".join(out)

    def linear(self, x1, y1, x2, y2, stops):
        """A user-space linear gradient; returns the paint reference."""
        self._gradient_count += 1
        ident = f"g{self._gradient_count}"
        self.defs.append(
            f'<linearGradient id="{ident}" gradientUnits="userSpaceOnUse" x1="{num(x1)}" y1="{num(y1)}" '
            f'x2="{num(x2)}" y2="{num(y2)}">{self._stops(stops)}</linearGradient>'
        )
        return f"url(#{ident})"

    def radial(self, cx, cy, r, stops):
        self._gradient_count += 1
        ident = f"g{self._gradient_count}"
        self.defs.append(
            f'<radialGradient id="{ident}" gradientUnits="userSpaceOnUse" cx="{num(cx)}" cy="{num(cy)}" '
            f'r="{num(r)}" fx="{num(cx)}" fy="{num(cy)}">{self._stops(stops)}</radialGradient>'
        )
        return f"url(#{ident})"

    # -- shapes --------------------------------------------------------------------------------------------------

    @staticmethod
    def _attrs(attrs):
        out = []
        for key, value in attrs.items():
            if value is None:
                continue
            name = key.rstrip("_").replace("_", "-")
            out.append(f' {name}="{num(value) if isinstance(value, (int, float)) else value}"')
        return "".join(out)

    def element(self, tag, **attrs):
        self.body.append(f"<{tag}{self._attrs(attrs)}/>")

    def open_group(self, **attrs):
        self.body.append(f"<g{self._attrs(attrs)}>")

    def close_group(self):
        self.body.append("</g>")

    def path(self, d, **attrs):
        self.element("path", d=d, **attrs)

    def rect(self, x, y, w, h, rx=0, **attrs):
        self.element("rect", x=x, y=y, width=w, height=h, rx=rx if rx else None, ry=rx if rx else None, **attrs)

    def circle(self, cx, cy, r, **attrs):
        self.element("circle", cx=cx, cy=cy, r=r, **attrs)

    def ellipse(self, cx, cy, rx, ry, **attrs):
        self.element("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **attrs)

    def polygon(self, points, **attrs):
        if len(points) >= 3:
            self.element("polygon", points=points_text(points), **attrs)

    def polyline(self, points, **attrs):
        self.element("polyline", points=points_text(points), fill=attrs.pop("fill", "none"), **attrs)

    def line(self, x1, y1, x2, y2, **attrs):
        self.element("line", x1=x1, y1=y1, x2=x2, y2=y2, **attrs)

    def text(self):
        head = (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(self.width)}" height="{num(self.height)}" '
            f'viewBox="0 0 {num(self.view_width)} {num(self.view_height)}">'
        )
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return head + "\n" + defs + ("\n" if defs else "") + "\n".join(self.body) + "\n</svg>\n"

    def save(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as out:
            out.write(self.text())


# -- geometry ------------------------------------------------------------------------------------------------------


def cubic(p0, p1, p2, p3, t):
    u = 1 - t
    return (
        u * u * u * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t * t * t * p3[0],
        u * u * u * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t * t * t * p3[1],
    )


class Outline:
    """A closed outline of lines and cubic curves, kept both as an exact path and as a dense polygon for clipping."""

    def __init__(self, start):
        self.start = start
        self.segments = []

    def line(self, point):
        self.segments.append(("L", point))
        return self

    def curve(self, c1, c2, point):
        self.segments.append(("C", c1, c2, point))
        return self

    def path(self):
        d = f"M{num(self.start[0])} {num(self.start[1])}"
        for segment in self.segments:
            if segment[0] == "L":
                d += f"L{num(segment[1][0])} {num(segment[1][1])}"
            else:
                _, c1, c2, p = segment
                d += f"C{num(c1[0])} {num(c1[1])} {num(c2[0])} {num(c2[1])} {num(p[0])} {num(p[1])}"
        return d + "Z"

    def polygon(self, steps=20):
        points = [self.start]
        current = self.start
        for segment in self.segments:
            if segment[0] == "L":
                points.append(segment[1])
                current = segment[1]
            else:
                _, c1, c2, p = segment
                points.extend(cubic(current, c1, c2, p, i / steps) for i in range(1, steps + 1))
                current = p
        if math.dist(points[0], points[-1]) < 1e-6:
            points.pop()
        return points


def ellipse_points(cx, cy, rx, ry, count=48, rotation=0.0):
    cos_r, sin_r = math.cos(rotation), math.sin(rotation)
    out = []
    for i in range(count):
        a = 2 * math.pi * i / count
        x, y = rx * math.cos(a), ry * math.sin(a)
        out.append((cx + x * cos_r - y * sin_r, cy + x * sin_r + y * cos_r))
    return out


def signed_area(points):
    return 0.5 * sum(
        points[i][0] * points[(i + 1) % len(points)][1] - points[(i + 1) % len(points)][0] * points[i][1]
        for i in range(len(points))
    )


def clip_to_convex(subject, window):
    """Sutherland-Hodgman: the part of `subject` (any simple polygon) inside the convex polygon `window`."""
    if signed_area(window) < 0:
        window = list(reversed(window))
    output = list(subject)
    for i in range(len(window)):
        a, b = window[i], window[(i + 1) % len(window)]

        def inside(p):
            return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]) >= 0

        def crossing(p, q):
            dx1, dy1 = q[0] - p[0], q[1] - p[1]
            dx2, dy2 = b[0] - a[0], b[1] - a[1]
            denominator = dx1 * dy2 - dy1 * dx2
            if abs(denominator) < 1e-12:
                return q
            t = ((a[0] - p[0]) * dy2 - (a[1] - p[1]) * dx2) / denominator
            return (p[0] + t * dx1, p[1] + t * dy1)

        source, output = output, []
        if not source:
            break
        previous = source[-1]
        for current in source:
            if inside(current):
                if not inside(previous):
                    output.append(crossing(previous, current))
                output.append(current)
            elif inside(previous):
                output.append(crossing(previous, current))
            previous = current
    return output if len(output) >= 3 and abs(signed_area(output)) > 0.5 else []


def point_inside(point, polygon):
    x, y = point
    inside = False
    j = len(polygon) - 1
    for i in range(len(polygon)):
        xi, yi = polygon[i]
        xj, yj = polygon[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


def all_inside(points, polygon):
    return all(point_inside(p, polygon) for p in points)


def rotate(points, angle, centre):
    cos_a, sin_a = math.cos(angle), math.sin(angle)
    cx, cy = centre
    return [(cx + (x - cx) * cos_a - (y - cy) * sin_a, cy + (x - cx) * sin_a + (y - cy) * cos_a) for x, y in points]


def chevron(x, y, half_height, thickness=None, reach=None):
    """One forward-pointing chevron, the game's stride mark: back edge at x, centred on y."""
    t = thickness if thickness is not None else half_height * 0.8
    r = reach if reach is not None else half_height * 0.9
    return [(x, y - half_height), (x + t, y - half_height), (x + t + r, y), (x + t, y + half_height),
            (x, y + half_height), (x + r, y)]


def star_points(cx, cy, outer, inner, tips=5, rotation=-math.pi / 2):
    out = []
    for i in range(tips * 2):
        r = outer if i % 2 == 0 else inner
        a = rotation + math.pi * i / tips
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def mix(colour_a, colour_b, t):
    """Blend two #RRGGBB colours; t = 0 gives a, 1 gives b."""
    a = [int(colour_a[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(colour_b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02X}" for x, y in zip(a, b))


def darker(colour, amount=0.25):
    return mix(colour, "#000000", amount)


def lighter(colour, amount=0.25):
    return mix(colour, "#FFFFFF", amount)


def simplify(points, tolerance=0.25):
    """Douglas-Peucker: drops points that lie within `tolerance` of the line through their neighbours."""
    if len(points) < 3:
        return list(points)
    (ax, ay), (bx, by) = points[0], points[-1]
    length = math.hypot(bx - ax, by - ay) or 1e-9
    worst, index = 0.0, 0
    for i in range(1, len(points) - 1):
        px, py = points[i]
        distance = abs((bx - ax) * (ay - py) - (ax - px) * (by - ay)) / length
        if distance > worst:
            worst, index = distance, i
    if worst <= tolerance:
        return [points[0], points[-1]]
    return simplify(points[:index + 1], tolerance)[:-1] + simplify(points[index:], tolerance)
