"""Interface sprites: panels, buttons, bars, badges, the combo and cleaning pieces, effects and toolbar icons.

Each entry of SPRITES is (relative path, builder, note, nine-slice border or None). Borders are in sprite units as
(left, right, top, bottom), with top meaning the top of the picture as drawn.
"""

import math
import random

import icons
import palette as P
import sneaker
from svgkit import Svg, chevron, clip_to_convex, point_inside, polygon_path, star_points, darker, lighter

# -- panels and buttons -------------------------------------------------------------------------------------------


def soft_shadow(svg, x, y, w, h, r, offset=6, opacity=P.PANEL_SHADOW_OPACITY):
    """Two stacked rectangles approximate a blurred drop shadow without filters."""
    svg.rect(x - 1.5, y + offset - 1, w + 3, h + 3, rx=r + 1.5, fill=P.BLACK, opacity=opacity * 0.45)
    svg.rect(x, y + offset, w, h, rx=r, fill=P.BLACK, opacity=opacity * 0.6)


def panel():
    svg = Svg(100, 104)
    soft_shadow(svg, 2, 0, 96, 96, 18)
    svg.rect(2, 0, 96, 96, rx=18, fill=P.PANEL)
    return svg


def message_panel():
    """The message box: a panel with an accent band along its top edge."""
    svg = Svg(120, 124)
    soft_shadow(svg, 2, 0, 116, 116, 18)
    svg.rect(2, 0, 116, 116, rx=18, fill=P.PANEL)
    svg.path("M2 18 A18 18 0 0 1 20 0 L100 0 A18 18 0 0 1 118 18 L118 22 L2 22 Z", fill=P.BACKGROUND_TOP)
    svg.rect(2, 22, 116, 4, fill=P.PRIMARY)
    return svg


def reward_card():
    """The reward display: a white card framed in gold, under a gold band that carries its title."""
    svg = Svg(140, 144)
    soft_shadow(svg, 2, 0, 136, 136, 22)
    svg.rect(2, 0, 136, 136, rx=22, fill=P.GOLD_EDGE)
    svg.rect(2, 0, 136, 133, rx=22, fill=P.GOLD)
    svg.rect(14, 5, 112, 4, rx=2, fill=P.GOLD_LIGHT, opacity=0.9)
    svg.rect(7, 50, 126, 78, rx=16, fill=P.GOLD_EDGE)
    svg.rect(7, 52, 126, 76, rx=16, fill=P.PANEL)
    return svg


def reward_rays():
    """Pale gold rays behind a reward's picture, fading out towards their ends."""
    svg = Svg(256, 256)
    fade = svg.radial(128, 128, 128, [(0, P.GOLD_LIGHT, 0.95), (0.35, P.GOLD, 0.55), (1, P.GOLD, 0)])
    for ray in range(12):
        a = 2 * math.pi * ray / 12
        half = math.pi / 24
        tips = [(128 + 128 * math.cos(a + side * half), 128 + 128 * math.sin(a + side * half)) for side in (-1, 1)]
        svg.polygon([(128, 128)] + tips, fill=fade)
    glow = svg.radial(128, 128, 72, [(0, P.GOLD_LIGHT, 0.9), (1, P.GOLD_LIGHT, 0)])
    svg.circle(128, 128, 72, fill=glow)
    return svg


def row_panel():
    """Light rounded card for list rows inside a panel (shop, research, achievements)."""
    svg = Svg(80, 80)
    svg.rect(0, 2, 80, 78, rx=14, fill="#D9DEE8")
    svg.rect(0, 0, 80, 76, rx=14, fill="#F3F5F9")
    return svg


def counter_pill():
    """Dark translucent pill behind header numbers (cash, gold bars, boxes); icons sit on its left end."""
    svg = Svg(120, 44)
    svg.rect(0, 0, 120, 44, rx=22, fill=P.BLACK, opacity=0.3)
    svg.rect(2, 2, 116, 40, rx=20, fill="none", stroke=P.WHITE, stroke_width=1.5, opacity=0.12)
    return svg


def price_pill():
    """Opaque navy pill for prices on light cards (skin tiles); the currency icon sits on its left end."""
    svg = Svg(120, 44)
    svg.rect(0, 2, 120, 42, rx=21, fill=P.BACKGROUND_BOTTOM)
    svg.rect(0, 0, 120, 40, rx=20, fill=P.BACKGROUND_TOP)
    return svg


def badge():
    """Red dot with an exclamation mark: something on that screen waits for the player."""
    svg = Svg(32, 32)
    svg.circle(16, 17, 15, fill=P.BLACK, opacity=0.25)
    svg.circle(16, 16, 15, fill="#E8463C")
    svg.circle(16, 16, 15, fill="none", stroke=P.WHITE, stroke_width=2)
    svg.rect(14, 7, 4, 12, rx=2, fill=P.WHITE)
    svg.circle(16, 24, 2.2, fill=P.WHITE)
    return svg


def button(face, lip, pressed=False, border=None):
    svg = Svg(200, 76)
    svg.rect(0, 6, 200, 70, rx=20, fill=lip)
    top = 4 if pressed else 0
    svg.rect(0, top, 200, 70, rx=20, fill=face)
    if border:
        svg.rect(1, top + 1, 198, 68, rx=19, fill="none", stroke=border, stroke_width=2)
    if not pressed:
        svg.rect(12, 6, 176, 16, rx=8, fill=P.WHITE, opacity=0.22)
    return svg


def close_button():
    svg = Svg(56, 60)
    svg.circle(28, 32, 26, fill=darker(P.BACKGROUND_TOP, 0.35))
    svg.circle(28, 28, 26, fill=P.BACKGROUND_TOP)
    svg.circle(28, 28, 24, fill="none", stroke=P.WHITE, stroke_width=2, opacity=0.2)
    for a, b in (((19, 19), (37, 37)), ((37, 19), (19, 37))):
        svg.line(a[0], a[1], b[0], b[1], stroke=P.WHITE, stroke_width=6, stroke_linecap="round")
    return svg


def bar_background(light):
    svg = Svg(200, 24)
    if light:
        svg.rect(0, 0, 200, 24, rx=12, fill=P.LIGHT_GREY)
        svg.rect(0, 0, 200, 8, rx=4, fill="#D3D8E3", opacity=0.8)
    else:
        svg.rect(0, 0, 200, 24, rx=12, fill="#0B1230", opacity=0.6)
        svg.rect(1, 1, 198, 22, rx=11, fill="none", stroke=P.WHITE, stroke_width=1.5, opacity=0.15)
    return svg


def bar_fill(colour):
    svg = Svg(200, 24)
    paint = svg.linear(0, 0, 0, 24, [(0, lighter(colour, 0.2)), (1, darker(colour, 0.12))])
    svg.rect(0, 0, 200, 24, rx=12, fill=paint)
    svg.rect(8, 4, 184, 6, rx=3, fill=P.WHITE, opacity=0.35)
    return svg


def combo_fill():
    svg = Svg(200, 24)
    paint = svg.linear(0, 0, 200, 0, [(0, "#3FC6FF"), (0.6, "#7D5CFF"), (1, "#FF4FD8")])
    svg.rect(0, 0, 200, 24, rx=12, fill=paint)
    svg.rect(8, 4, 184, 6, rx=3, fill=P.WHITE, opacity=0.35)
    return svg


def level_badge():
    svg = Svg(72, 72)
    svg.polygon(star_points(36, 38, 34, 30, 12), fill=darker(P.LEVEL, 0.35))
    svg.polygon(star_points(36, 35, 34, 30, 12), fill=P.LEVEL, stroke=P.OUTLINE, stroke_width=3,
                stroke_linejoin="round")
    svg.circle(36, 35, 24, fill=P.LEVEL_DARK)
    svg.circle(36, 35, 24, fill="none", stroke=P.WHITE, stroke_width=2.5, opacity=0.9)
    svg.path("M20 28 A17 17 0 0 1 34 18", fill="none", stroke=P.WHITE, stroke_width=3, opacity=0.5,
             stroke_linecap="round")
    return svg


def pip(full):
    svg = Svg(24, 24)
    if full:
        svg.circle(12, 12, 9.5, fill=P.PRIMARY, stroke=P.OUTLINE, stroke_width=2)
        svg.circle(9, 9, 3, fill=P.WHITE, opacity=0.6)
    else:
        svg.circle(12, 12, 9.5, fill=P.LIGHT_GREY, stroke=P.DISABLED, stroke_width=2)
    return svg


TOKEN_COLOURS = ["#A7AFBF", "#CD7F4A", "#C0C8D6", "#F5C242", "#3CC47C", "#7D5CFF"]


def research_token(level):
    """Research medal for a level 0..5: the ring colour climbs bronze, silver, gold, emerald, violet."""
    svg = Svg(64, 64)
    colour = TOKEN_COLOURS[level]
    svg.circle(32, 34, 28, fill=darker(colour, 0.35))
    svg.circle(32, 32, 28, fill=colour, stroke=P.OUTLINE, stroke_width=3)
    svg.circle(32, 32, 20, fill=darker(colour, 0.2) if level else "#8A93A6")
    face = P.WHITE if level else "#C9CED9"
    for x, h in ((20, 10), (31, 8)):
        t, reach, y = h * 0.75, h * 0.85, 30
        svg.polygon(chevron(x, y, h, t, reach),
                    fill=face, stroke_linejoin="round")
    for i in range(5):
        a = math.radians(90 + (i - 2) * 22)
        svg.circle(32 + 24 * math.cos(a), 32 + 24 * math.sin(a), 2.6,
                   fill=P.WHITE if i < level else darker(colour, 0.45))
    svg.path("M14 24 A20 20 0 0 1 28 12", fill="none", stroke=P.WHITE, stroke_width=3, opacity=0.45,
             stroke_linecap="round")
    return svg


# -- combo mode and cleaning --------------------------------------------------------------------------------------


def soap_button(enabled=True):
    svg = Svg(96, 96)
    face = "#3FC6FF" if enabled else P.DISABLED
    svg.circle(48, 52, 42, fill=darker(face, 0.3))
    svg.circle(48, 48, 42, fill=face, stroke=P.OUTLINE, stroke_width=3)
    svg.circle(48, 48, 36, fill=lighter(face, 0.2))
    svg.open_group(transform="rotate(-18 48 52)")
    svg.rect(24, 40, 48, 28, rx=11, fill="#FF8FC8" if enabled else "#C9CED9", stroke=P.OUTLINE, stroke_width=3)
    svg.rect(30, 44, 28, 7, rx=3.5, fill=P.WHITE, opacity=0.55)
    svg.close_group()
    for cx, cy, r in ((66, 28, 9), (32, 30, 6), (76, 46, 5), (52, 22, 4)):
        svg.circle(cx, cy, r, fill=P.WHITE, opacity=0.85 if enabled else 0.6, stroke=P.OUTLINE, stroke_width=2)
        svg.circle(cx - r * 0.35, cy - r * 0.35, r * 0.3, fill=face, opacity=0.5)
    svg.path("M18 36 A34 34 0 0 1 40 16", fill="none", stroke=P.WHITE, stroke_width=4, opacity=0.5,
             stroke_linecap="round")
    return svg


def brush():
    """The scrubbing brush that follows the finger; bristles point down, the pivot is their centre (48, 80)."""
    svg = Svg(96, 96)
    for i in range(9):
        x = 16 + i * 8
        svg.rect(x - 3, 56, 6, 30, rx=3, fill="#F5E6C8", stroke=P.OUTLINE, stroke_width=1.5)
    svg.rect(8, 44, 80, 18, rx=8, fill=P.BOX, stroke=P.OUTLINE, stroke_width=3)
    svg.path("M28 44 C28 18 36 10 48 10 C60 10 68 18 68 44 Z", fill=P.BOX_EDGE, stroke=P.OUTLINE,
             stroke_width=3, stroke_linejoin="round")
    svg.rect(12, 48, 56, 5, rx=2.5, fill=P.WHITE, opacity=0.35)
    svg.circle(48, 26, 5, fill=P.BOX_LIGHT)
    return svg


def blob(rng, cx, cy, radius, roughness=0.12, count=40):
    """An organic patch: the radius wobbles with a few random low harmonics, so the edge is smooth, not toothed."""
    harmonics = [(k, rng.uniform(0.4, 1.0) * roughness / (k - 1), rng.uniform(0, 2 * math.pi)) for k in (2, 3, 4, 5, 7)]
    points = []
    for i in range(count):
        a = 2 * math.pi * i / count
        r = radius * (1 + sum(amplitude * math.cos(k * a + phase) for k, amplitude, phase in harmonics))
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


def splat(svg, rng, cx, cy, radius):
    svg.path(polygon_path(blob(rng, cx, cy, radius, 0.3)), fill=P.DIRT)
    for _ in range(rng.randint(3, 5)):
        # Splash rays: thin wedges flung out from the patch.
        a = rng.uniform(0, 2 * math.pi)
        length = radius * rng.uniform(1.2, 1.5)
        width = radius * rng.uniform(0.12, 0.2)
        tip = (cx + length * math.cos(a), cy + length * math.sin(a))
        side = (math.cos(a + math.pi / 2) * width, math.sin(a + math.pi / 2) * width)
        base = (cx + radius * 0.5 * math.cos(a), cy + radius * 0.5 * math.sin(a))
        svg.polygon([(base[0] + side[0], base[1] + side[1]), tip, (base[0] - side[0], base[1] - side[1])],
                    fill=P.DIRT, stroke=P.DIRT, stroke_width=2, stroke_linejoin="round")
        svg.circle(tip[0], tip[1], width * 0.9, fill=P.DIRT)
    svg.path(polygon_path(blob(rng, cx + radius * 0.1, cy + radius * 0.05, radius * 0.55, 0.25)),
             fill=darker(P.DIRT, 0.25))
    for _ in range(rng.randint(4, 7)):
        a = rng.uniform(0, 2 * math.pi)
        d = radius * rng.uniform(1.15, 1.5)
        r = radius * rng.uniform(0.05, 0.12)
        svg.circle(cx + d * math.cos(a), cy + d * math.sin(a), r, fill=P.DIRT)
    for _ in range(3):
        svg.circle(cx + rng.uniform(-0.4, 0.4) * radius, cy + rng.uniform(-0.4, 0.4) * radius,
                   radius * 0.06, fill=lighter(P.DIRT, 0.25))


def dirt_blot(seed):
    svg = Svg(96, 96)
    rng = random.Random(seed)
    splat(svg, rng, 48, 48, 28)
    return svg


def dirt_overlay():
    """Mud over the main sneaker, fitted to its outline; DirtCreator fades it in as the image alpha rises."""
    svg = Svg(sneaker.WIDTH, sneaker.HEIGHT)
    rng = random.Random(21)
    shoe = sneaker.UPPER_POLYGON
    sole = sneaker.MIDSOLE.polygon()
    outsole = sneaker.OUTSOLE.polygon()
    # Mud gathers along the sole and splashes up the lower upper; the top of the shoe stays mostly clean.
    spots = [(50, 206, 22), (112, 212, 19), (172, 206, 23), (238, 210, 19), (300, 204, 21), (342, 192, 15),
             (74, 178, 14), (202, 174, 12), (286, 174, 15), (38, 146, 12), (328, 172, 11), (140, 184, 10)]
    for cx, cy, r in spots:
        hull = sneaker.convex_hull(blob(rng, cx, cy, r, 0.08))
        for target, colour in ((shoe, P.DIRT), (sole, P.DIRT), (outsole, darker(P.DIRT, 0.3))):
            piece = clip_to_convex(target, hull)
            if piece:
                svg.path(polygon_path(piece), fill=colour)
        core = sneaker.convex_hull(blob(rng, cx + r * 0.1, cy + r * 0.1, r * 0.5, 0.08))
        for target in (shoe, sole):
            piece = clip_to_convex(target, core)
            if piece:
                svg.path(polygon_path(piece), fill=darker(P.DIRT, 0.25))
    for _ in range(60):
        x, y = rng.uniform(20, 350), rng.uniform(90, 230)
        r = rng.uniform(1.5, 4.5) * (0.6 + (y - 90) / 140)
        if point_inside((x, y), shoe) or point_inside((x, y), sole):
            svg.circle(x, y, r, fill=P.DIRT)
    return svg


# -- hints and effects --------------------------------------------------------------------------------------------


def hint_arrow():
    """Points down at its target; the tip is at the bottom centre (32, 92)."""
    svg = Svg(64, 96)
    shape = [(20, 6), (44, 6), (44, 50), (60, 50), (32, 90), (4, 50), (20, 50)]
    svg.polygon([(x, y + 3) for x, y in shape], fill=darker(P.PRIMARY, 0.35), stroke=darker(P.PRIMARY, 0.35),
                stroke_width=3, stroke_linejoin="round")
    svg.polygon(shape, fill=P.PRIMARY, stroke=P.OUTLINE, stroke_width=3, stroke_linejoin="round")
    svg.line(26, 12, 26, 46, stroke=P.WHITE, stroke_width=4, stroke_linecap="round", opacity=0.55)
    return svg


def tap_burst():
    svg = Svg(32, 32)
    glow = svg.radial(16, 16, 16, [(0, P.GOLD_LIGHT, 0.9), (0.5, P.GOLD, 0.35), (1, P.GOLD, 0)])
    svg.circle(16, 16, 16, fill=glow)
    svg.polygon(star_points(16, 16, 15, 3.5, 4), fill=P.WHITE)
    svg.polygon(star_points(16, 16, 8, 2.5, 4, rotation=-math.pi / 4), fill=P.WHITE, opacity=0.8)
    return svg


# -- toolbar --------------------------------------------------------------------------------------------------------


def toolbar_background():
    svg = Svg(640, 96)
    paint = svg.linear(0, 0, 0, 96, [(0, "#1E2A52"), (1, P.NIGHT)])
    svg.rect(0, 0, 640, 96, fill=paint)
    svg.rect(0, 0, 640, 3, fill=P.WHITE, opacity=0.1)
    return svg


def toolbar_button(active):
    svg = Svg(64, 64)
    if active:
        svg.rect(0, 3, 64, 61, rx=16, fill=P.PRIMARY_LIP)
        svg.rect(0, 0, 64, 60, rx=16, fill=P.PRIMARY)
        svg.rect(8, 5, 48, 10, rx=5, fill=P.WHITE, opacity=0.25)
    else:
        svg.rect(0, 0, 64, 64, rx=16, fill=P.WHITE, opacity=0.1)
        svg.rect(1, 1, 62, 62, rx=15, fill="none", stroke=P.WHITE, stroke_width=1.5, opacity=0.18)
    return svg


def draw_shop(svg, ink):
    svg.path("M44 40 C44 12 84 12 84 40", fill="none", stroke=P.OUTLINE, stroke_width=ink * 2.6,
             stroke_linecap="round")
    svg.path("M44 40 C44 12 84 12 84 40", fill="none", stroke=P.LIGHT_GREY, stroke_width=ink, stroke_linecap="round")
    svg.path("M22 38 L106 38 L112 114 L16 114 Z", fill=P.PRIMARY, stroke=P.OUTLINE, stroke_width=ink,
             stroke_linejoin="round")
    svg.path("M22 38 L40 38 L36 114 L16 114 Z", fill=P.PRIMARY_PRESSED)
    svg.path("M22 38 L106 38 L112 114 L16 114 Z", fill="none", stroke=P.OUTLINE, stroke_width=ink,
             stroke_linejoin="round")
    for x, h in ((50, 16), (70, 13)):
        svg.polygon(chevron(x, 76, h), fill=P.WHITE)
    svg.line(28, 48, 28, 70, stroke=P.WHITE, stroke_width=4, opacity=0.5, stroke_linecap="round")


def draw_research(svg, ink):
    svg.path("M48 14 L80 14 M54 14 L54 50 L22 104 C18 112 22 116 30 116 L98 116 C106 116 110 112 106 104 L74 50 "
             "L74 14", fill="#E8F6FF", stroke=P.OUTLINE, stroke_width=ink, stroke_linejoin="round",
             stroke_linecap="round")
    svg.path("M39 76 L89 76 L106 104 C110 112 106 116 98 116 L30 116 C22 116 18 112 22 104 Z", fill=P.LEVEL)
    svg.path("M54 14 L54 50 L22 104 C18 112 22 116 30 116 L98 116 C106 116 110 112 106 104 L74 50 L74 14",
             fill="none", stroke=P.OUTLINE, stroke_width=ink, stroke_linejoin="round")
    svg.line(44, 14, 84, 14, stroke=P.OUTLINE, stroke_width=ink * 1.6, stroke_linecap="round")
    for cx, cy, r in ((50, 96, 6), (72, 90, 4), (62, 104, 3.5), (82, 102, 5)):
        svg.circle(cx, cy, r, fill=P.LEVEL_LIGHT)
    svg.circle(86, 40, 7, fill="none", stroke=P.WHITE, stroke_width=3)
    svg.circle(98, 24, 4.5, fill="none", stroke=P.WHITE, stroke_width=2.5)
    svg.line(62, 24, 62, 48, stroke=P.WHITE, stroke_width=4, stroke_linecap="round", opacity=0.7)


def draw_skins(svg, ink):
    svg.open_group(transform="translate(4 30) scale(0.34)")
    sneaker.draw_sneaker(svg, {"collar": "#5A6B99"}, detail="micro", outline_width=ink / 0.34, shadow=False)
    svg.close_group()
    # A paint drop: skins are the same shoe in new colours.
    svg.path("M100 12 C92 26 84 36 84 46 C84 56 92 62 100 62 C108 62 116 56 116 46 C116 36 108 26 100 12 Z",
             fill="#FF4FA3", stroke=P.OUTLINE, stroke_width=ink, stroke_linejoin="round")
    svg.circle(95, 46, 4, fill=P.WHITE, opacity=0.6)


def draw_avatar(svg, ink):
    svg.path("M18 118 C18 86 38 72 64 72 C90 72 110 86 110 118 Z", fill=P.CASH, stroke=P.OUTLINE,
             stroke_width=ink, stroke_linejoin="round")
    svg.path("M50 74 L64 92 L78 74", fill="none", stroke=P.OUTLINE, stroke_width=ink * 0.8, stroke_linejoin="round")
    svg.circle(64, 48, 26, fill="#F2C29B", stroke=P.OUTLINE, stroke_width=ink)
    # Cap, worn a little forward.
    svg.path("M38 44 C38 18 90 18 90 44 Z", fill=P.PRIMARY, stroke=P.OUTLINE, stroke_width=ink,
             stroke_linejoin="round")
    svg.path("M86 42 C96 40 108 42 114 46 C104 50 94 50 86 48 Z", fill=P.PRIMARY_PRESSED, stroke=P.OUTLINE,
             stroke_width=ink * 0.8, stroke_linejoin="round")
    svg.circle(70, 54, 3, fill=P.OUTLINE)
    svg.path("M58 64 C64 68 70 68 74 64", fill="none", stroke=P.OUTLINE, stroke_width=3, stroke_linecap="round")


def draw_minigames(svg, ink):
    svg.path("M30 44 L98 44 C114 44 122 62 122 82 C122 100 112 110 102 110 C92 110 86 98 78 92 L50 92 "
             "C42 98 36 110 26 110 C16 110 6 100 6 82 C6 62 14 44 30 44 Z", fill=P.BACKGROUND_TOP, stroke=P.OUTLINE,
             stroke_width=ink, stroke_linejoin="round")
    svg.rect(26, 64, 24, 8, rx=3, fill=P.WHITE)
    svg.rect(34, 56, 8, 24, rx=3, fill=P.WHITE)
    svg.circle(88, 60, 7, fill=P.PRIMARY)
    svg.circle(102, 74, 7, fill=P.CASH)
    svg.circle(74, 74, 7, fill=P.GOLD)
    svg.path("M30 52 L60 52", stroke=P.WHITE, stroke_width=4, opacity=0.35, stroke_linecap="round")


def draw_settings(svg, ink):
    teeth = []
    for i in range(32):
        a = 2 * math.pi * i / 32 - math.pi / 32
        r = 54 if (i // 2) % 2 == 0 else 42
        teeth.append((64 + r * math.cos(a), 64 + r * math.sin(a)))
    svg.polygon(teeth, fill="#C9D0DE", stroke=P.OUTLINE, stroke_width=ink, stroke_linejoin="round")
    svg.circle(64, 64, 34, fill="#C9D0DE")
    svg.circle(64, 64, 16, fill=P.BACKGROUND_TOP, stroke=P.OUTLINE, stroke_width=ink)
    svg.path("M36 50 A30 30 0 0 1 52 34", fill="none", stroke=P.WHITE, stroke_width=5, opacity=0.7,
             stroke_linecap="round")


def draw_achievements(svg, ink):
    icons.trophy(svg, ink)


# Settings icons sit on the white settings panel: coloured when on, grey with a dark slash when off.


def off_slash(svg, ink):
    svg.line(22, 22, 106, 106, stroke=P.WHITE, stroke_width=ink * 3.2, stroke_linecap="round")
    svg.line(22, 22, 106, 106, stroke=P.OUTLINE, stroke_width=ink * 1.6, stroke_linecap="round")


def draw_sound(on):
    def draw(svg, ink):
        colour = P.PRIMARY if on else P.DISABLED
        svg.path("M10 48 L32 48 L62 22 L62 106 L32 80 L10 80 Z", fill=colour, stroke=P.OUTLINE, stroke_width=ink,
                 stroke_linejoin="round")
        for r in (18, 34):
            svg.path(f"M{68 + r * 0.3} {64 - r * 0.9} A{r} {r} 0 0 1 {68 + r * 0.3} {64 + r * 0.9}", fill="none",
                     stroke=P.BACKGROUND_TOP if on else P.DISABLED, stroke_width=ink * 1.6, stroke_linecap="round")
        if not on:
            off_slash(svg, ink)
    return draw


def draw_vibration(on):
    def draw(svg, ink):
        screen = P.LIGHT_GREY
        svg.rect(40, 14, 48, 100, rx=10, fill=P.BACKGROUND_TOP if on else P.DISABLED, stroke=P.OUTLINE,
                 stroke_width=ink)
        svg.rect(46, 24, 36, 72, rx=4, fill=screen)
        svg.circle(64, 104, 4, fill=screen)
        for side in (-1, 1):
            x0 = 64 + side * 38
            svg.polyline([(x0, 40), (x0 + side * 8, 50), (x0, 60), (x0 + side * 8, 70), (x0, 80),
                          (x0 + side * 8, 90)], stroke=P.PRIMARY if on else P.DISABLED, stroke_width=ink * 1.3,
                         stroke_linecap="round", stroke_linejoin="round")
        if not on:
            off_slash(svg, ink)
    return draw


def draw_music(on):
    def draw(svg, ink):
        colour = P.LEVEL if on else P.DISABLED
        svg.path("M46 30 L102 18 L102 86", fill="none", stroke=P.OUTLINE, stroke_width=ink * 3.4,
                 stroke_linejoin="round", stroke_linecap="round")
        svg.line(46, 30, 46, 98, stroke=P.OUTLINE, stroke_width=ink * 3.4, stroke_linecap="round")
        svg.path("M46 30 L102 18 L102 86", fill="none", stroke=colour, stroke_width=ink * 1.6,
                 stroke_linejoin="round", stroke_linecap="round")
        svg.line(46, 30, 46, 98, stroke=colour, stroke_width=ink * 1.6, stroke_linecap="round")
        svg.ellipse(34, 98, 16, 12, fill=colour, stroke=P.OUTLINE, stroke_width=ink)
        svg.ellipse(90, 86, 16, 12, fill=colour, stroke=P.OUTLINE, stroke_width=ink)
        if not on:
            off_slash(svg, ink)
    return draw


TOOLBAR_ICONS = {
    "shop": (draw_shop, "shop screen"),
    "research": (draw_research, "research screen"),
    "skins": (draw_skins, "skins screen"),
    "avatar": (draw_avatar, "avatar screen"),
    "minigames": (draw_minigames, "minigames"),
    "settings": (draw_settings, "settings"),
    "achievements": (draw_achievements, "achievements"),
}

SETTINGS_ICONS = {
    "sound_on": (draw_sound(True), "sound switch, on (for white panels)"),
    "sound_off": (draw_sound(False), "sound switch, off"),
    "music_on": (draw_music(True), "music switch, on"),
    "music_off": (draw_music(False), "music switch, off"),
    "vibration_on": (draw_vibration(True), "vibration switch, on"),
    "vibration_off": (draw_vibration(False), "vibration switch, off"),
}


def sprites():
    """(path under assets/sprites, builder, note, border) for every interface sprite."""
    out = [
        ("ui/panel.svg", panel, "window panel, white, radius 18, drop shadow in the bottom 8 units", (22, 22, 22, 30)),
        ("ui/message_panel.svg", message_panel, "message box panel with a navy title band (top 26 units)",
         (22, 22, 30, 30)),
        ("ui/reward_card.svg", reward_card, "reward display card: gold frame, gold title band (top 52 units)",
         (24, 24, 70, 32)),
        ("ui/row_panel.svg", row_panel, "light card for list rows inside panels", (16, 16, 16, 18)),
        ("ui/counter_pill.svg", counter_pill, "translucent pill behind header counters", (22, 22, 21, 21)),
        ("ui/price_pill.svg", price_pill, "opaque navy pill behind prices on light cards", (20, 20, 20, 22)),
        ("ui/badge.svg", badge, "notification badge for a toolbar button's corner", None),
        ("ui/button_primary.svg", lambda: button(P.PRIMARY, P.PRIMARY_LIP), "primary button, normal; label area "
         "is the top 70 units (lip below)", (24, 24, 24, 30)),
        ("ui/button_primary_pressed.svg", lambda: button(P.PRIMARY_PRESSED, P.PRIMARY_LIP, pressed=True),
         "primary button, pressed (face sunk 4 units)", (24, 24, 28, 26)),
        ("ui/button_disabled.svg", lambda: button(P.DISABLED, P.DISABLED_LIP), "button, disabled",
         (24, 24, 24, 30)),
        ("ui/button_secondary.svg", lambda: button(P.SECONDARY, P.SECONDARY_LIP, border="#D5DAE5"),
         "secondary button, normal", (24, 24, 24, 30)),
        ("ui/button_secondary_pressed.svg",
         lambda: button("#EEF1F6", P.SECONDARY_LIP, pressed=True, border="#D5DAE5"), "secondary button, pressed",
         (24, 24, 28, 26)),
        ("ui/button_close.svg", close_button, "close button for the top right of windows", None),
        ("ui/progress_bg_dark.svg", lambda: bar_background(False), "bar background on the dark background",
         (12, 12, 11, 11)),
        ("ui/progress_bg_light.svg", lambda: bar_background(True), "bar background on white panels",
         (12, 12, 11, 11)),
        ("ui/progress_fill_level.svg", lambda: bar_fill(P.LEVEL), "experience bar fill (use as filled horizontal)",
         (12, 12, 11, 11)),
        ("ui/progress_fill_cash.svg", lambda: bar_fill(P.CASH), "shop threshold / research progress fill",
         (12, 12, 11, 11)),
        ("ui/progress_fill_combo.svg", combo_fill, "combo bar fill", (12, 12, 11, 11)),
        ("ui/level_badge.svg", level_badge, "level badge; the level number is drawn by the game in the centre "
         "circle (centre 36, 35 from the top-left, radius 24)", None),
        ("ui/pip_empty.svg", lambda: pip(False), "research level pip, not reached", None),
        ("ui/pip_full.svg", lambda: pip(True), "research level pip, reached", None),
        ("ui/soap_button.svg", lambda: soap_button(True), "combo start button, ready", None),
        ("ui/soap_button_disabled.svg", lambda: soap_button(False), "combo start button while the bar fills", None),
        ("ui/brush.svg", brush, "cleaning brush; bristle centre at (48, 80)", None),
        ("ui/hint_arrow.svg", hint_arrow, "hint arrow pointing down; tip at (32, 92)", None),
        ("effects/tap_burst.svg", tap_burst, "tap burst particle", None),
        ("effects/reward_rays.svg", reward_rays, "rays behind a reward's picture on the reward display", None),
        ("effects/micro_shoe.svg", lambda: sneaker.micro_shoe_svg(), "micro shoe thrown off by taps", None),
        ("effects/dirt_overlay.svg", dirt_overlay, "dirt over the main sneaker (same 360 x 260 frame as the skins)",
         None),
        ("ui/toolbar_background.svg", toolbar_background, "bottom toolbar strip", (0, 0, 8, 0)),
        ("ui/toolbar_button.svg", lambda: toolbar_button(False), "toolbar button, normal (icon 48 centred)",
         (18, 18, 18, 18)),
        ("ui/toolbar_button_active.svg", lambda: toolbar_button(True), "toolbar button, current screen",
         (18, 18, 18, 18)),
    ]
    for seed in range(1, 5):
        out.append((f"effects/dirt_{seed}.svg", lambda seed=seed: dirt_blot(seed * 13), f"dirt blot, variant {seed}",
                    None))
    for level in range(6):
        out.append((f"tokens/token_{level}.svg", lambda level=level: research_token(level),
                    f"research token, level {level}", None))
    for name, (draw, note) in TOOLBAR_ICONS.items():
        out.append((f"ui/icons/{name}.svg", lambda draw=draw: icons.icon_svg(draw, 48), f"toolbar icon: {note}",
                    None))
    for name, (draw, note) in SETTINGS_ICONS.items():
        out.append((f"ui/icons/{name}.svg", lambda draw=draw: icons.icon_svg(draw, 48), f"settings icon: {note}",
                    None))
    return out

