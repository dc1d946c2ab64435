"""Full-screen pictures and minigame pieces: the background, the loading picture, the app icon, the roulette wheel
and the flight minigame's obstacle."""

import math

import icons
import lettering
import palette as P
import sneaker
from svgkit import Svg, chevron, star_points, darker

SCREEN_W, SCREEN_H = 640, 960
SNEAKER_CENTRE_Y = SCREEN_H * (1 - 0.55)  # the main sneaker sits at 55 % of the height, measured from the bottom


def lace_pattern(svg, width, height, opacity=1.0):
    """Criss-cross lacing in columns, tilted, white at a whisper of opacity: texture, not decoration."""
    svg.open_group(transform=f"rotate(-14 {width / 2} {height / 2})", opacity=opacity)
    for column in range(-2, int(width / 170) + 3):
        cx = 60 + column * 170
        rows = list(range(-200, int(height) + 260, 64))
        for i, y in enumerate(rows[:-1]):
            y2 = rows[i + 1]
            svg.line(cx - 34, y, cx + 34, y2, stroke=P.WHITE, stroke_width=11, stroke_linecap="round",
                     opacity=0.025)
            svg.line(cx + 34, y, cx - 34, y2, stroke=P.WHITE, stroke_width=11, stroke_linecap="round",
                     opacity=0.04)
        for y in rows:
            for x in (cx - 34, cx + 34):
                svg.circle(x, y, 7, fill="none", stroke=P.WHITE, stroke_width=3, opacity=0.05)
    svg.close_group()


def draw_background(svg, glow_y=SNEAKER_CENTRE_Y):
    paint = svg.linear(0, 0, 0, SCREEN_H, [(0, P.BACKGROUND_TOP), (1, P.BACKGROUND_BOTTOM)])
    svg.rect(0, 0, SCREEN_W, SCREEN_H, fill=paint)
    lace_pattern(svg, SCREEN_W, SCREEN_H)
    glow = svg.radial(SCREEN_W / 2, glow_y, 320, [(0, "#6F86D6", 0.35), (0.55, "#6F86D6", 0.12),
                                                   (1, "#6F86D6", 0)])
    svg.circle(SCREEN_W / 2, glow_y, 320, fill=glow)


def background():
    svg = Svg(SCREEN_W, SCREEN_H)
    draw_background(svg)
    return svg


def placed_sneaker(svg, cx, cy, scale, angle, skin=None):
    svg.open_group(transform=f"translate({cx} {cy}) rotate({angle}) scale({scale}) "
                             f"translate({-sneaker.WIDTH / 2} {-sneaker.HEIGHT / 2})")
    sneaker.draw_sneaker(svg, skin)
    svg.close_group()


def loading():
    """The loading picture: title at the top, the sneaker mid-stride, and the band 780..900 from the top left clear
    for the progress text the game draws."""
    svg = Svg(SCREEN_W, SCREEN_H)
    draw_background(svg, glow_y=470)
    for cx, cy, r, opacity in ((120, 330, 16, 0.9), (530, 300, 11, 0.8), (90, 600, 9, 0.6), (560, 620, 14, 0.85),
                               (470, 380, 7, 0.6), (180, 690, 6, 0.5)):
        svg.polygon(star_points(cx, cy, r, r * 0.28, 4), fill=P.WHITE, opacity=opacity)
    # Speed streaks behind the heel, so the shoe reads as running towards the right.
    for y, length, opacity in ((430, 150, 0.35), (470, 110, 0.25), (510, 170, 0.3)):
        svg.line(40, y, 40 + length, y - 20, stroke=P.WHITE, stroke_width=8, stroke_linecap="round",
                 opacity=opacity)
    placed_sneaker(svg, 330, 480, 1.35, -10, {"collar": "#5A6B99"})
    lettering.centred_text(svg, "Tapstride", SCREEN_W / 2, 110, 78, P.WHITE, stroke=22, outline=P.OUTLINE,
                           outline_width=5, shadow=P.PRIMARY, shadow_offset=(0, 9))
    svg.rect(170, 268, 300, 8, rx=4, fill=P.PRIMARY)
    return svg


def app_icon(size=256):
    svg = Svg(size, size, 256, 256)
    paint = svg.linear(0, 0, 0, 256, [(0, "#3A55A0"), (1, P.BACKGROUND_BOTTOM)])
    svg.rect(0, 0, 256, 256, rx=56, fill=paint)
    glow = svg.radial(128, 128, 120, [(0, "#8FA3E8", 0.45), (1, "#8FA3E8", 0)])
    svg.circle(128, 128, 120, fill=glow)
    for y, length in ((112, 56), (140, 40), (168, 64)):
        svg.line(12, y, 12 + length, y - 8, stroke=P.WHITE, stroke_width=7, stroke_linecap="round", opacity=0.35)
    placed_sneaker(svg, 136, 136, 0.62, -12, {"collar": "#5A6B99"})
    svg.polygon(star_points(206, 56, 16, 4.5, 4), fill=P.WHITE)
    return svg


# -- roulette -------------------------------------------------------------------------------------------------------

ROULETTE_REWARDS = [30, 20, 5, 10, 5, 10]
SEGMENT_COLOURS = [P.PRIMARY, P.LEVEL, P.CASH, "#3FC6FF", "#FF4FA3", P.GOLD_EDGE]


def roulette_wheel():
    """Six 60-degree segments; segment k is centred k x 60 degrees clockwise from the top, so turning the wheel by
    k x 60 degrees counter-clockwise (a positive z rotation in a y-up UI) brings segment k under the top pointer."""
    size, c = 480, 240
    svg = Svg(size, size)
    svg.circle(c, c + 8, 236, fill=P.BLACK, opacity=0.25)
    svg.circle(c, c, 236, fill=P.BACKGROUND_TOP, stroke=P.OUTLINE, stroke_width=3)
    radius = 200
    for k, reward in enumerate(ROULETTE_REWARDS):
        svg.open_group(transform=f"rotate({60 * k} {c} {c})")
        a0, a1 = math.radians(-120), math.radians(-60)
        x0, y0 = c + radius * math.cos(a0), c + radius * math.sin(a0)
        x1, y1 = c + radius * math.cos(a1), c + radius * math.sin(a1)
        colour = SEGMENT_COLOURS[k]
        svg.path(f"M{c} {c} L{x0:.2f} {y0:.2f} A{radius} {radius} 0 0 1 {x1:.2f} {y1:.2f} Z", fill=colour,
                 stroke=P.OUTLINE, stroke_width=3, stroke_linejoin="round")
        inner = radius - 14
        x0i, y0i = c + inner * math.cos(a0 + 0.06), c + inner * math.sin(a0 + 0.06)
        x1i, y1i = c + inner * math.cos(a1 - 0.06), c + inner * math.sin(a1 - 0.06)
        svg.path(f"M{x0i:.2f} {y0i:.2f} A{inner} {inner} 0 0 1 {x1i:.2f} {y1i:.2f}", fill="none",
                 stroke=P.WHITE, stroke_width=5, opacity=0.3, stroke_linecap="round")
        lettering.centred_text(svg, str(reward), c, 70, 50, P.WHITE, stroke=13, outline=P.OUTLINE, outline_width=4,
                               spacing=22)
        svg.open_group(transform=f"translate({c - 32} 126) scale({64 / 128})")
        icons.gold_bar(svg, 3 * 128 / 64)
        svg.close_group()
        svg.close_group()
    for i in range(18):
        a = 2 * math.pi * i / 18
        svg.circle(c + 218 * math.cos(a), c + 218 * math.sin(a), 7, fill=P.GOLD_LIGHT if i % 2 else P.WHITE,
                   stroke=P.OUTLINE, stroke_width=2)
    svg.circle(c, c, 46, fill=P.GOLD, stroke=P.OUTLINE, stroke_width=3)
    svg.circle(c, c, 34, fill=P.GOLD_EDGE)
    for x, h in ((c - 18, 14), (c + 2, 11)):
        svg.polygon(chevron(x, c, h), fill=P.WHITE)
    svg.path(f"M{c - 30} {c - 20} A36 36 0 0 1 {c - 4} {c - 36}", fill="none", stroke=P.WHITE, stroke_width=5,
             opacity=0.5, stroke_linecap="round")
    return svg


def roulette_pointer():
    """Sits over the top of the wheel; its tip is at the bottom centre (32, 78)."""
    svg = Svg(64, 84)
    shape = "M32 78 L6 22 C2 12 8 4 18 4 L46 4 C56 4 62 12 58 22 Z"
    svg.path(shape, fill=darker(P.PRIMARY, 0.35), transform="translate(0 3)")
    svg.path(shape, fill=P.PRIMARY, stroke=P.OUTLINE, stroke_width=3, stroke_linejoin="round")
    svg.path("M16 12 L44 12", stroke=P.WHITE, stroke_width=4, opacity=0.45, stroke_linecap="round")
    svg.circle(32, 24, 7, fill=P.WHITE, stroke=P.OUTLINE, stroke_width=2)
    return svg


# -- flight minigame ------------------------------------------------------------------------------------------------


def flappy_obstacle():
    """A pillar with its cap at the top; drawn sliced, the cap keeps its size and the shaft stretches. The game
    turns the upper pillar upside down, so the cap always faces the gap."""
    svg = Svg(96, 320)
    svg.rect(12, 40, 72, 280, fill=P.LEVEL, stroke=P.OUTLINE, stroke_width=3)
    svg.rect(20, 40, 12, 280, fill=P.LEVEL_LIGHT, opacity=0.7)
    svg.rect(64, 40, 12, 280, fill=P.LEVEL_DARK, opacity=0.8)
    svg.rect(12, 40, 72, 280, fill="none", stroke=P.OUTLINE, stroke_width=3)
    svg.rect(2, 4, 92, 40, rx=10, fill=P.PRIMARY, stroke=P.OUTLINE, stroke_width=3)
    svg.rect(10, 10, 60, 8, rx=4, fill=P.WHITE, opacity=0.35)
    svg.rect(2, 30, 92, 14, fill=P.PRIMARY_PRESSED)
    svg.rect(2, 4, 92, 40, rx=10, fill="none", stroke=P.OUTLINE, stroke_width=3)
    return svg


def flappy_sky():
    """The flight's backdrop, 640 x 960, tiling left to right: the night gradient, the lacing, and two bands of
    rounded hills whose edges meet at both sides so the scroll shows no seam."""
    svg = Svg(SCREEN_W, SCREEN_H)
    paint = svg.linear(0, 0, 0, SCREEN_H, [(0, P.BACKGROUND_TOP), (1, P.BACKGROUND_BOTTOM)])
    svg.rect(0, 0, SCREEN_W, SCREEN_H, fill=paint)
    for (x, y, r) in ((80, 140, 3), (210, 90, 2), (330, 200, 3), (470, 120, 2), (590, 230, 3), (140, 320, 2),
                      (400, 360, 2), (540, 420, 3)):
        svg.circle(x, y, r, fill=P.WHITE, opacity=0.55)
    for base, height, colour, opacity in ((760, 90, "#3A5296", 0.55), (850, 70, "#22336A", 0.85)):
        # Whole waves across the width, so the band ends where it starts.
        points = [f"M0 {SCREEN_H}", f"L0 {base}"]
        waves = 4
        for i in range(waves):
            x0 = i * SCREEN_W / waves
            x1 = x0 + SCREEN_W / waves
            points.append(f"C{x0 + 40} {base - height} {x1 - 40} {base - height} {x1} {base}")
        points.append(f"L{SCREEN_W} {SCREEN_H} Z")
        svg.path(" ".join(points), fill=colour, opacity=opacity)
    return svg


def sprites():
    return [
        ("background.svg", background, "main background, 640 x 960, gradient with a faint lacing pattern", None),
        ("loading.svg", loading, "loading picture, 640 x 960; the title is drawn in; keep the band 780..900 from "
         "the top (60..180 from the bottom) for the progress text", None),
        ("app_icon.svg", app_icon, "app icon, 256 x 256 (app_icon.png is the same at 256 pixels)", None),
        ("minigames/roulette/wheel.svg", roulette_wheel, "roulette wheel, 480 x 480, prizes 30, 20, 5, 10, 5, 10 "
         "gold bars; segment k centred k x 60 degrees clockwise from the top", None),
        ("minigames/roulette/pointer.svg", roulette_pointer, "pointer over the top of the wheel; tip at (32, 78)",
         None),
        ("minigames/flappy/obstacle.svg", flappy_obstacle, "flight obstacle pillar, cap at the top", (14, 14, 46, 6)),
        ("minigames/flappy/sky.svg", flappy_sky, "flight backdrop, 640 x 960, tiles left to right", None),
        ("minigames/flappy/gold_bar.svg", lambda: icons.icon_svg(icons.gold_bar, 60),
         "gold bar to collect in the flight minigame, 60 x 60", None),
    ]
