#!/usr/bin/env python3
"""Checks that the folders under src/ include one another only downwards, and that the servers under
server/ include nothing of the game.

Every `#include "..."` line under src/ is read; the including file and the included header are each
mapped to a unit (a layer or a game subsystem, see UNITS), and the include must follow the graph below:
a unit may include itself and whatever its declared units may include. The script also fails when the
graph itself or the includes actually present form a cycle between units, when a folder under src/
belongs to no unit, and when a library header (SDL, SQLite, libcurl) is included outside the layer that
wraps it.

Run from anywhere: python3 tools/check_includes.py [SRC_DIR]. Exit status 0 when clean, 1 otherwise.
"""

import os
import re
import sys

# What each unit may include directly; what those may include comes with them. The order of the entries
# is bottom-up, as the README's layout section draws it.
UNITS = {
    "engine": [],
    "platform": ["engine"],
    "backends": ["platform"],
    "config": ["platform"],
    "persistence": ["config"],
    "collections": ["config"],
    "ads": ["config"],
    "player": ["persistence"],
    # Game widgets, small helpers and sounds: what every screen builds on.
    "ui": ["player"],
    "tapping": ["ui"],
    "minigames": ["tapping"],
    # The prize wheel and the flight minigame, each opened through the minigames' switch; both pay for
    # adverts, and the flight shows the player's skin.
    "minigames/roulette": ["minigames", "ads"],
    "minigames/flappy": ["minigames", "skins", "ads"],
    # The upgrade and research managers, and the screens that show them (a research level shows on the
    # shop's rows, and the research screen is built from the shop's parts).
    "shop": ["ui", "persistence"],
    "tokens": ["shop"],
    "shop/screen": ["tokens"],
    "tokens/screen": ["shop/screen", "ads"],
    "accessories": ["collections", "persistence"],
    "skins": ["accessories"],
    "rewards": ["tokens", "skins", "tapping", "ads"],
    # Redeeming promo codes: the answer, the payment, the advert that doubles it, the reward display, and
    # the save that keeps an accepted reward until it is paid.
    "promo": ["rewards", "save"],
    "achievements": ["rewards"],
    # Above the managers it saves.
    "save": ["tokens", "skins", "rewards", "achievements"],
    # Moving between screens, and the loading screen that hands over to the main scene.
    "ui/navigation": ["tokens/screen", "tapping", "minigames"],
    "ui/loading": ["ui/navigation", "save"],
    # The collection screens open their windows on the navigation's stack.
    "skins/screen": ["skins", "ui/navigation"],
    "accessories/screen": ["accessories", "ui/navigation"],
    "scenes": ["ui/loading", "achievements", "skins/screen", "accessories/screen", "minigames/roulette",
               "minigames/flappy", "promo"],
    "app": ["scenes", "backends"],
}

# Folders that are a unit of their own although they sit inside another unit's folder.
SUBFOLDER_UNITS = (
    "ui/navigation", "ui/loading", "shop/screen", "tokens/screen", "skins/screen", "accessories/screen",
    "minigames/roulette", "minigames/flappy",
)

# Includes that go against the graph today, each for a reason, and each exactly as it stands: any other
# include between the same units still fails. Remove an entry once its include is gone.
KNOWN_CROSSINGS = {
    # The settings registry falls back to the database's settings table when nobody gave it one.
    ("config/Settings.cpp", "persistence/SqlConVarTable.h"),
    # An upgrade's income is multiplied by its research level.
    ("shop/UpgradeManagement.cpp", "tokens/TokensManagement.h"),
    # The combo bar turns the brush on and off; a tap on the sneaker dirties it.
    ("tapping/ComboBar.cpp", "minigames/cleaning/ClearShoe.h"),
    ("tapping/MainKebab.cpp", "minigames/cleaning/DirtCreator.h"),
}

# Library headers and the units that may include them.
LIBRARIES = {
    "SDL": ("backends",),
    "sqlite3": ("persistence", "save"),
    "curl/": ("platform",),
    "libnotify/": ("platform",),
}

QUOTED = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
ANGLED = re.compile(r"^\s*#\s*include\s*<([^>]+)>")


def unit_of(path):
    """The unit of a path relative to src/, or None for a file at the top of src/."""
    for sub in SUBFOLDER_UNITS:
        if path.startswith(sub + "/"):
            return sub
    head, sep, _ = path.partition("/")
    return head if sep else None


def closure(units):
    """For each unit, every unit it may include (itself included)."""
    reach = {}

    def visit(name, trail):
        if name in reach:
            return reach[name]
        if name in trail:
            raise ValueError("the graph has a cycle: " + " -> ".join(trail[trail.index(name):] + [name]))
        below = {name}
        for dep in units[name]:
            if dep not in units:
                raise ValueError(f"{name} is declared to include {dep}, which is no unit")
            below |= visit(dep, trail + [name])
        reach[name] = below
        return below

    for name in units:
        visit(name, [])
    return reach


def find_cycle(edges):
    """A cycle in a graph given as {unit: set of units}, as a list of units, or None."""
    state = {}

    def visit(node, trail):
        state[node] = "open"
        for nxt in sorted(edges.get(node, ())):
            if state.get(nxt) == "open":
                return trail[trail.index(nxt):] + [nxt] if nxt in trail else [node, nxt]
            if nxt not in state:
                found = visit(nxt, trail + [nxt])
                if found:
                    return found
        state[node] = "done"
        return None

    for node in sorted(edges):
        if node not in state:
            found = visit(node, [node])
            if found:
                return found
    return None


def source_files(src):
    for root, dirs, files in os.walk(src):
        dirs.sort()
        for name in sorted(files):
            if name.endswith((".h", ".hpp", ".cpp", ".inl")):
                full = os.path.join(root, name)
                yield os.path.relpath(full, src).replace(os.sep, "/"), full


def check(src):
    errors = []
    try:
        reach = closure(UNITS)
    except ValueError as error:
        return [str(error)]

    edges = {}
    for path, full in source_files(src):
        unit = unit_of(path)
        if unit is None:
            continue
        if unit not in UNITS:
            errors.append(f"{path}: folder {unit}/ is in no unit; add it to UNITS in tools/check_includes.py")
            continue
        with open(full, encoding="utf-8", errors="replace") as lines:
            for number, line in enumerate(lines, 1):
                angled = ANGLED.match(line)
                if angled:
                    header = angled.group(1)
                    for prefix, owners in LIBRARIES.items():
                        if header.startswith(prefix) and unit not in owners:
                            errors.append(f"{path}:{number}: <{header}> belongs to {', '.join(owners)}, not {unit}")
                    continue
                quoted = QUOTED.match(line)
                if not quoted:
                    continue
                header = quoted.group(1)
                target = unit_of(header)
                if target is None or target not in UNITS or target == unit:
                    continue
                edges.setdefault(unit, set()).add(target)
                if target in reach[unit] or (path, header) in KNOWN_CROSSINGS:
                    continue
                errors.append(f"{path}:{number}: {unit} may not include {header} ({target} is above it)")

    # The known crossings are allowed one by one, but they must not close a loop of their own making
    # beyond the pairs they name.
    for path, header in KNOWN_CROSSINGS:
        a, b = unit_of(path), unit_of(header)
        if b in edges.get(a, set()):
            edges[a].discard(b)
    cycle = find_cycle(edges)
    if cycle:
        errors.append("cycle between folders: " + " -> ".join(cycle))
    return errors


def check_servers(servers):
    """Servers beside the game (server/<name>/) share only the protocol's words with it: none of their files
    may include a header of the game's folders, or climb out of its own folder."""
    errors = []
    if not os.path.isdir(servers):
        return errors
    for path, full in source_files(servers):
        with open(full, encoding="utf-8", errors="replace") as lines:
            for number, line in enumerate(lines, 1):
                quoted = QUOTED.match(line)
                if not quoted:
                    continue
                header = quoted.group(1)
                first = header.split("/", 1)[0]
                if ".." in header.split("/") or (first in UNITS and "/" in header):
                    errors.append(f"server/{path}:{number}: a server includes nothing of the game ({header})")
    return errors


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    errors = check(src) + check_servers(os.path.join(os.path.dirname(os.path.abspath(src)), "server"))
    for error in errors:
        print(error, file=sys.stderr)
    if errors:
        print(f"include check: {len(errors)} problem(s)", file=sys.stderr)
        return 1
    print("include check: every include follows the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
