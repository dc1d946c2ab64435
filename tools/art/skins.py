"""Skin packs: each pack is one finish family of the same sneaker; every pack starts with its "default" skin.

Order matters: the first skin of a pack is its shop thumbnail, and the display names here go to the art index.
"""

import palette as P

INK = P.OUTLINE

PACKS = [
    ("classic", "Classic", "Everyday canvas and leather, the shoe every collection starts with.", [
        ("default", "Classic White", {"collar": "#5A6B99"}),
        ("midnight", "Midnight", {
            "upper": "#2B3F73", "toe": "#22335F", "heel": "#22335F", "eyestay": "#22335F", "stripe": "#FFFFFF",
            "tongue": "#34498A", "collar": P.PRIMARY, "tab": P.PRIMARY, "sole_line": "#2B3F73", "stitch": "#5E75B5",
        }),
        ("cherry", "Cherry", {
            "upper": "#E0404A", "toe": "#FFFFFF", "heel": "#FFFFFF", "eyestay": "#C22F3A", "stripe": "#FFFFFF",
            "tongue": "#F2F2F2", "collar": "#8E1F28", "tab": "#8E1F28", "sole": "#FFF6EA", "sole_line": "#E0404A",
            "stitch": "#F28A90",
        }),
        ("mint", "Mint", {
            "upper": "#8FE3C0", "toe": "#FFFFFF", "heel": "#FFFFFF", "eyestay": "#6FCCA6", "stripe": "#2B3F73",
            "lace": "#FFFFFF", "tongue": "#E9FBF3", "collar": "#2B3F73", "tab": "#2B3F73", "sole_line": "#6FCCA6",
            "stitch": "#5BB892",
        }),
        ("gum", "Gum Suede", {
            "upper": "#D9B38C", "toe": "#B98A5E", "heel": "#B98A5E", "eyestay": "#C79E74", "stripe": "#F6EEDF",
            "lace": "#F6EEDF", "tongue": "#E5C6A4", "collar": "#7A5232", "tab": "#7A5232", "sole": "#F1E3C8",
            "sole_line": "#C98B4B", "outsole": "#A0683A", "stitch": "#8E6540",
        }),
        ("polka", "Polka", {
            "upper": "#FFFFFF", "toe": "#2B3F73", "heel": "#2B3F73", "eyestay": "#E9ECF3", "stripe": "#FF7A2F",
            "collar": "#2B3F73", "tab": "#FF7A2F", "stitch": "#7D8CB8",
            "pattern": {"kind": "dots", "colour": "#2B3F73", "radius": 5, "spacing": 22},
        }),
    ]),
    ("street", "Street", "Worn in the city: charcoal, camo, paint and denim.", [
        ("default", "Asphalt", {
            "upper": "#3A3F4B", "toe": "#262A33", "heel": "#262A33", "eyestay": "#2F333D", "stripe": P.PRIMARY,
            "lace": "#FFFFFF", "tongue": "#4A5060", "collar": "#FF7A2F", "tab": "#FF7A2F", "sole": "#F2F2F2",
            "sole_line": "#3A3F4B", "outsole": "#1E2128", "stitch": "#6A7183",
        }),
        ("camo", "Camo", {
            "upper": "#6B7A3A", "toe": "#4A5528", "heel": "#4A5528", "eyestay": "#5A6830", "stripe": "#E8DFC0",
            "lace": "#E8DFC0", "tongue": "#7D8B48", "collar": "#2F3520", "tab": "#2F3520", "sole": "#E8DFC0",
            "sole_line": "#6B7A3A", "outsole": "#5C4A30", "stitch": "#9AA66A",
            "pattern": {"kind": "camo", "colours": ["#4A5528", "#8C8F55", "#2F3520", "#A59A6A"], "count": 60,
                        "seed": 11},
            "pattern_layer": "top",
        }),
        ("graffiti", "Graffiti", {
            "upper": "#FFFFFF", "toe": "#1B1F2A", "heel": "#1B1F2A", "eyestay": "#F0F0F0", "stripe": "#1B1F2A",
            "lace": "#FFE14D", "tongue": "#FFFFFF", "collar": "#FF4FA3", "tab": "#3FC6FF", "sole_line": "#FF4FA3",
            "stitch": "#6B7385",
            "pattern": {"kind": "splash", "colours": ["#FF4FA3", "#FFD23F", "#3FC6FF", "#7D5CFF", "#3CC47C"],
                        "count": 34, "seed": 5},
        }),
        ("checker", "Checkerboard", {
            "upper": "#FFFFFF", "toe": None, "heel": None, "eyestay": "#1B1F2A", "stripe": "#E0404A",
            "lace": "#FFFFFF", "tongue": "#1B1F2A", "collar": "#E0404A", "tab": "#E0404A", "sole_line": "#1B1F2A",
            "stitch": "#6B7385",
            "pattern": {"kind": "checker", "colour": "#1B1F2A", "size": 20}, "pattern_layer": "base",
        }),
        ("denim", "Denim", {
            "upper": "#3E6DB5", "toe": "#2F5899", "heel": "#C98B4B", "eyestay": "#2F5899", "stripe": "#F5C242",
            "lace": "#F6EEDF", "tongue": "#4C7CC4", "collar": "#8E5B2A", "tab": "#C98B4B", "sole": "#F6EEDF",
            "sole_line": "#3E6DB5", "outsole": "#6B4A2B", "stitch": "#F5C242",
            "pattern": {"kind": "stitches", "colour": "#F5C242", "weave": "#FFFFFF"},
        }),
    ]),
    ("neon", "Neon", "Glows after dark: dark uppers and electric lines.", [
        ("default", "Night Runner", {
            "upper": "#1B1F2A", "toe": "#252A38", "heel": "#252A38", "eyestay": "#252A38", "stripe": "#39FF88",
            "lace": "#39FF88", "tongue": "#2A3040", "collar": "#39FF88", "tab": "#39FF88", "sole": "#2A3040",
            "sole_line": "#39FF88", "outsole": "#12151D", "stitch": "#39FF88", "glow": "#39FF88",
            "pattern": {"kind": "lines", "colour": "#39FF88", "lifts": (8,)}, "pattern_layer": "top",
        }),
        ("laser_pink", "Laser Pink", {
            "upper": "#2A1747", "toe": "#361E5C", "heel": "#361E5C", "eyestay": "#361E5C", "stripe": "#FF4FD8",
            "lace": "#FF4FD8", "tongue": "#3B2263", "collar": "#FF4FD8", "tab": "#FF4FD8", "sole": "#3B2263",
            "sole_line": "#FF4FD8", "outsole": "#1A0E2E", "stitch": "#FF4FD8", "glow": "#FF4FD8",
            "pattern": {"kind": "lines", "colour": "#FF4FD8", "lifts": (0, 26)}, "pattern_layer": "top",
        }),
        ("cyber_blue", "Cyber Blue", {
            "upper": "#0E1A3A", "toe": "#13224A", "heel": "#13224A", "eyestay": "#13224A", "stripe": "#3FE6FF",
            "lace": "#3FE6FF", "tongue": "#172A58", "collar": "#3FE6FF", "tab": "#3FE6FF", "sole": "#172A58",
            "sole_line": "#3FE6FF", "outsole": "#08102A", "stitch": "#3FE6FF", "glow": "#3FE6FF",
            "pattern": {"kind": "zigzag", "colours": ["#3FE6FF"], "amplitude": 8, "length": 20, "width": 3,
                        "spacing": 36, "opacity": 0.55},
        }),
        ("sunset", "Sunset", {
            "upper": "#FF7A2F", "upper_gradient": ("#FFB347", "#C2408F"), "toe": "#7D5CFF", "heel": "#7D5CFF",
            "eyestay": "#E85A78", "stripe": "#FFE14D", "lace": "#FFFFFF", "tongue": "#FFC36B",
            "collar": "#5638D6", "tab": "#FFE14D", "sole": "#2A1747", "sole_line": "#FFB347",
            "outsole": "#1A0E2E", "stitch": "#FFE14D", "glow": "#FFE14D",
        }),
        ("volt", "Volt", {
            "upper": "#C8FF3D", "toe": "#1B1F2A", "heel": "#1B1F2A", "eyestay": "#B2EB22", "stripe": "#1B1F2A",
            "lace": "#1B1F2A", "tongue": "#DAFF7A", "collar": "#1B1F2A", "tab": "#1B1F2A", "sole": "#1B1F2A",
            "sole_line": "#C8FF3D", "outsole": "#0D0F15", "stitch": "#5E7A10",
            "pattern": {"kind": "stripes", "colour": "#1B1F2A", "width": 5, "spacing": 26, "angle": -35,
                        "opacity": 0.85},
        }),
    ]),
    ("luxe", "Luxe", "Rare finishes: gold, marble and velvet.", [
        ("default", "Ivory", {
            "upper": "#F4ECDD", "toe": "#E8DCC5", "heel": "#E8DCC5", "eyestay": "#E8DCC5", "stripe": P.GOLD,
            "lace": "#F4ECDD", "tongue": "#FBF6EC", "collar": "#7A5232", "tab": P.GOLD, "sole": "#FFFFFF",
            "sole_line": P.GOLD_EDGE, "outsole": "#7A5232", "stitch": "#C9A86A",
        }),
        ("gold_rush", "Gold Rush", {
            "upper": P.GOLD, "upper_gradient": ("#FFE08A", "#D9A033"), "toe": P.GOLD_EDGE, "heel": P.GOLD_EDGE,
            "eyestay": "#E6B23A", "stripe": "#FFFFFF", "lace": "#FFFFFF", "tongue": "#FFE8A6",
            "collar": "#1B1F2A", "tab": "#1B1F2A", "sole": "#FFFFFF", "sole_line": P.GOLD, "outsole": "#1B1F2A",
            "stitch": "#A8781C",
        }),
        ("marble", "Marble", {
            "upper": "#F7F7F5", "toe": "#ECECEA", "heel": "#ECECEA", "eyestay": "#ECECEA", "stripe": P.GOLD,
            "lace": "#FFFFFF", "tongue": "#FFFFFF", "collar": "#3A3F4B", "tab": P.GOLD, "sole": "#FFFFFF",
            "sole_line": P.GOLD, "outsole": "#3A3F4B", "stitch": "#BFC3CC",
            "pattern": {"kind": "marble", "colour": "#9AA1B0", "count": 9, "seed": 3, "opacity": 0.8},
        }),
        ("royal", "Royal Velvet", {
            "upper": "#5638D6", "toe": "#4428B0", "heel": "#4428B0", "eyestay": "#4A2FC0", "stripe": P.GOLD,
            "lace": P.GOLD_LIGHT, "tongue": "#6A4FE0", "collar": P.GOLD, "tab": P.GOLD, "sole": "#FFFFFF",
            "sole_line": P.GOLD, "outsole": "#2A1A6E", "stitch": P.GOLD,
            "pattern": {"kind": "stars", "colour": P.GOLD, "size": 7, "count": 14, "seed": 4},
        }),
        ("inferno", "Inferno", {
            "upper": "#1B1F2A", "toe": None, "heel": "#262A35", "eyestay": "#262A35", "stripe": "#FFD23F",
            "lace": "#FFFFFF", "tongue": "#2A2F3C", "collar": "#E0404A", "tab": "#FF7A2F", "sole": "#FFFFFF",
            "sole_line": "#E0404A", "outsole": "#1B1F2A", "stitch": "#FF7A2F",
            "pattern": {"kind": "flames", "colours": ["#E0404A", "#FF7A2F", "#FFD23F"]}, "pattern_layer": "top",
        }),
    ]),
]
